#pragma once

#include <cstdint>

// The field type derived from a field's type letter, length and decimals. The ordinals are
// stored and exchanged, so the order is fixed.
enum TBorlexFieldType : uint8_t
{
    brlxft_Text,
    brlxft_Small,
    brlxft_Long,
    brlxft_Double,
    brlxft_Date,
    brlxft_TimeStamp,
    brlxft_Blob,
    brlxft_Memo,
    brlxft_Unknown,
};

// Small, Long and Double.
constexpr bool IsNumericFieldType(TBorlexFieldType type)
{
    return type == brlxft_Small || type == brlxft_Long || type == brlxft_Double;
}
