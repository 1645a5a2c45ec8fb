#pragma once

#include "foundation/model/TW_Borlex.h"

// The frame key under which the frame registry finds the simple vector-sign frame: the fills of
// layer queries and symbols are edited there.
class TWFrame_SimpleVectorSign : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_SimpleVectorSign)
};
