#include "logs/params/TW_SubLayersW3.h"

#include "foundation/model/TW_Property.h"
#include "logs/params/TW_SubLayersW3Layers.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersW3, TW_Borlex)

void TWClass_SubLayersW3::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SubLayersW3Layers>(PropSubLayersW3Layers, 1);
}

TWClass_SubLayersW3Layers* TWClass_SubLayersW3::SubLayersW3Layers() const
{
    return ChildAs<TWClass_SubLayersW3Layers>(PropSubLayersW3Layers);
}
