#include "logs/params/TW_SubLayersR1.h"

#include "foundation/model/TW_Property.h"
#include "logs/params/TW_SubLayersR1Layers.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersR1, TW_Borlex)

void TWClass_SubLayersR1::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SubLayersR1Layers>(PropSubLayersR1Layers);
}

TWClass_SubLayersR1Layers* TWClass_SubLayersR1::SubLayersR1Layers() const
{
    return ChildAs<TWClass_SubLayersR1Layers>(PropSubLayersR1Layers);
}
