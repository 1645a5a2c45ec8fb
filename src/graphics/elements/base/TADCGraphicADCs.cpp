#include "graphics/elements/base/TADCGraphicADCs.h"

#include "documents/TW_DocumentItems.h"
#include "foundation/model/TW_Borlex.h"

TADCGraphicADCs::TADCGraphicADCs() : ADCList(TW_Borlex::CreateRoot<TWClass_DocumentItems>()) {}

TADCGraphicADCs::~TADCGraphicADCs() = default;
