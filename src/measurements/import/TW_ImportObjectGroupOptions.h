#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The options of an object-group import.
class TWClass_ImportObjectGroupOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ImportObjectGroupOptions)

    enum : uint8_t
    {
        PropMatchCaseSensitive = 1,
    };

    void InitProperties() override;

    bool MatchCaseSensitive() const { return GetPVBoolean(PropMatchCaseSensitive); }
    void SetMatchCaseSensitive(bool value) { SetPVBoolean(PropMatchCaseSensitive, value); }
};
