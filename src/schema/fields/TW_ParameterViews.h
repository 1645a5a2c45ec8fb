#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

// The display units of a field definition per unit system. Until the parameter views are built,
// the list keeps what it was loaded with and stores it back unchanged; its child objects are the
// views.
class TWClass_ParameterViews : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_ParameterViews)

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }

    // The number of views.
    qsizetype ViewCount() const;
};
