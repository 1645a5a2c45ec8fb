#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

// The plausibility rules of a table or measurement data type. Until the measurement data model
// builds the rules, the list keeps what it was loaded with and stores it back unchanged.
class TWClass_Plausibilities : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_Plausibilities)

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }
};
