#pragma once

#include "foundation/text/TBorlexFieldType.h"

#include <QString>

#include <array>
#include <cstdint>

// What a field type is made of: the type letter stored in a field definition, the length and
// decimals a new field of the type gets, and the greatest length the type allows.
struct TBorlexFieldTypeDef
{
    char16_t TypeChar;
    int32_t DefaultLength;
    int32_t MaxLength;
    int32_t DefaultDecimals;
};

// One entry per TBorlexFieldType, indexed by its ordinal.
inline constexpr std::array<TBorlexFieldTypeDef, 9> FieldTypeDefTable{{
    {u'C', 50, 254, 0}, // brlxft_Text
    {u'N', 4, 4, 0},    // brlxft_Small
    {u'N', 10, 10, 0},  // brlxft_Long
    {u'N', 20, 20, 4},  // brlxft_Double
    {u'D', 10, 10, 0},  // brlxft_Date
    {u'S', 20, 20, 10}, // brlxft_TimeStamp
    {u'B', 0, 0, 0},    // brlxft_Blob
    {u'M', 0, 0, 0},    // brlxft_Memo
    {u'U', 0, 0, 0},    // brlxft_Unknown
}};

// The entry of a type; brlxft_Unknown for an ordinal outside the enumeration.
const TBorlexFieldTypeDef& FieldTypeDef(TBorlexFieldType type);
// The name users see for the type: the localized type text, "?" for brlxft_Unknown.
QString FieldTypeDefName(TBorlexFieldType type);
