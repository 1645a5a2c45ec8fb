#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

// The field-dependency definitions of a table. Until the location objects build the
// dependencies, the list keeps what it was loaded with and stores it back unchanged.
class TWClass_FieldDependencyDefs : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_FieldDependencyDefs)

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }
};
