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

// The display filters of the compare windows.
enum TClassCompareDisplay : uint8_t
{
    ccmpstd_All,
    ccmpstd_AllDiffs,
    ccmpstd_Diffs,
    ccmpstd_New,
};

// What a comparison found for one object. On a compared object: its partner on the other side
// (CompareClass), the partner's result node (CompareResultClass) and its own result node
// (OwnResultClass). On a result node: the compared object of the other side and the partner node
// in the other result tree. Owned by the object it describes; the links are not owned.
class TW_BorlexCompare
{
public:
    TW_Borlex* CompareClass = nullptr;
    TW_Borlex* CompareResultClass = nullptr;
    TW_Borlex* OwnResultClass = nullptr;
    TClassCompareState CompareState = ccmpst_Unknown;

    void Assign(const TW_BorlexCompare& source) { *this = source; }
};
