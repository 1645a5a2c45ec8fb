#include "geotechnics/grainsize/TW_GrainCalculation.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_GrainCalculation, TW_Borlex)

void TWClass_GrainCalculation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropCode);
    InitProperty<TW_PropertyReal>(PropU);
}
