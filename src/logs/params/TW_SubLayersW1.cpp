#include "logs/params/TW_SubLayersW1.h"

#include "foundation/model/TW_Property.h"
#include "logs/params/TW_SubLayersW1Interbedding.h"
#include "logs/params/TW_SubLayersW1Layers.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersW1, TW_Borlex)

void TWClass_SubLayersW1::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SubLayersW1Layers>(PropSubLayersW1Layers);
    InitBorlexClass<TWClass_SubLayersW1Interbedding>(PropSubLayersW1Interbedding);
}

TWClass_SubLayersW1Layers* TWClass_SubLayersW1::SubLayersW1Layers() const
{
    return ChildAs<TWClass_SubLayersW1Layers>(PropSubLayersW1Layers);
}

TWClass_SubLayersW1Interbedding* TWClass_SubLayersW1::SubLayersW1Interbedding() const
{
    return ChildAs<TWClass_SubLayersW1Interbedding>(PropSubLayersW1Interbedding);
}
