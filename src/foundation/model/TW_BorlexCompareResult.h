#pragma once

#include "foundation/model/TW_Borlex.h"

// The root of one result tree of a comparison; its single item is the result node of the
// compared object, which mirrors that object and everything below it.
class TWClass_BorlexCompareResult : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexCompareResult)

    // None before a comparison.
    TW_Borlex* ResultNode() const { return CollectionItemClass(0); }
};
