#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

// The calculation formulas of a table or measurement data type. Until the measurement data model
// builds the formulas, the list keeps what it was loaded with and stores it back unchanged.
class TWClass_CalcFormulas : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_CalcFormulas)

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }

    // No formula of the list is evaluated any more: bit 2 ("active") of each formula's option
    // word (item 4) is cleared. A data type copied into another description starts so.
    void DeaktivateAll();
};
