#include "logs/params/TW_SubLayersKWEP.h"

#include "foundation/model/TW_Property.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersKWEPSymbols.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersKWEP, TW_Borlex)

void TWClass_SubLayersKWEP::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SubLayersKWEPSymbols>(PropSubLayersKWEPSymbols, 1);
    InitBorlexClass<TWClass_SubLayersKWEPLayers>(PropSubLayersKWEPLayers, 2);
}

TWClass_SubLayersKWEPSymbols* TWClass_SubLayersKWEP::SubLayersKWEPSymbols() const
{
    return ChildAs<TWClass_SubLayersKWEPSymbols>(PropSubLayersKWEPSymbols);
}

TWClass_SubLayersKWEPLayers* TWClass_SubLayersKWEP::SubLayersKWEPLayers() const
{
    return ChildAs<TWClass_SubLayersKWEPLayers>(PropSubLayersKWEPLayers);
}
