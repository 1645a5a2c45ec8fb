#pragma once

#include "foundation/model/TW_Borlex.h"

class TBorlexStream;

// The bytes of a picture or icon file of a solution design.
class TWClass_SolutionData : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SolutionData)

    enum : uint8_t
    {
        DataIdent = 1,
    };

    void InitProperties() override;

    // The file bytes; none while no data was ever stored.
    TBorlexStream* Data() const { return GetStreamProperty(DataIdent); }
    // Empties the data stream, or creates an empty one; returns it.
    TBorlexStream* PrepareData() { return PrepareStreamProperty(DataIdent); }
};
