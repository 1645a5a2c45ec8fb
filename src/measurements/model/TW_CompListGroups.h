#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

// The comparison (limit) lists of a measurement data type, in their groups. Until the measurement
// data model builds the lists, the groups keep what they were loaded with and store it back
// unchanged.
class TWClass_CompListGroups : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_CompListGroups)

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }
};
