#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

// The measurement programmes of a measurement data type. Until the measurement data model builds
// the programmes, the list keeps what it was loaded with and stores it back unchanged.
class TWClass_MesPrograms : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_MesPrograms)

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }
};
