#include "logs/params/TW_SubLayersZ1.h"

#include "foundation/model/TW_Property.h"
#include "logs/params/TW_SubLayersZ1Layers.h"
#include "logs/params/TW_SubLayersZ1Symbols.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersZ1, TW_Borlex)

void TWClass_SubLayersZ1::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SubLayersZ1Symbols>(PropSubLayersZ1Symbols, 1);
    InitBorlexClass<TWClass_SubLayersZ1Layers>(PropSubLayersZ1Layers, 2);
}

TWClass_SubLayersZ1Symbols* TWClass_SubLayersZ1::SubLayersZ1Symbols() const
{
    return ChildAs<TWClass_SubLayersZ1Symbols>(PropSubLayersZ1Symbols);
}

TWClass_SubLayersZ1Layers* TWClass_SubLayersZ1::SubLayersZ1Layers() const
{
    return ChildAs<TWClass_SubLayersZ1Layers>(PropSubLayersZ1Layers);
}
