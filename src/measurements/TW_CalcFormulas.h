#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

// The calculation formulas of a table or measurement data type. Until the measurement data model
// builds the formulas, the list keeps what it was loaded with and stores it back unchanged.
class TWClass_CalcFormulas : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_CalcFormulas)

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }
};
