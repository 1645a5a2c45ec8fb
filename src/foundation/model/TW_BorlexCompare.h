#pragma once

#include <cstdint>

class TW_Borlex;

enum TClassCompareState : uint8_t
{
    ccmpst_Unknown,
    ccmpst_SameClass,
    ccmpst_SameClassChildsDifferent,
    ccmpst_SameClassPropsDifferent,
    ccmpst_NewClass,
    ccmpst_NewChildClass,
    ccmpst_MissingClass,
    ccmpst_MissingChildClass,
    ccmpst_DifferentItemsOrder,
};

// What a comparison found for one object: its partner on the other side, the result nodes and
// the state. Owned by the object it describes; the links are not owned.
class TW_BorlexCompare
{
public:
    TW_Borlex* CompareClass = nullptr;
    TW_Borlex* CompareResultClass = nullptr;
    TW_Borlex* OwnResultClass = nullptr;
    TClassCompareState CompareState = ccmpst_Unknown;

    void Assign(const TW_BorlexCompare& source) { *this = source; }
};
