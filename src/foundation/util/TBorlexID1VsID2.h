#pragma once

#include "foundation/util/TBorlexSortedIDIndexCollection.h"

#include <cstdint>

// A two-way map between two kinds of id numbers. Every id occurs at most once on its side, so
// both directions always agree.
class TBorlexID1VsID2
{
public:
    TBorlexID1VsID2();

    // Adds the pair to both directions; false, and nothing added, when ID1 or ID2 is already mapped.
    bool Insert(int32_t id1, int32_t id2);

    // -1 when the id is not mapped.
    int32_t GetID2(int32_t id1) const;
    int32_t GetID1(int32_t id2) const;

    const TBorlexSortedIDIndexCollection& ID1ID2() const { return FID1ID2; }
    const TBorlexSortedIDIndexCollection& ID2ID1() const { return FID2ID1; }

private:
    TBorlexSortedIDIndexCollection FID1ID2;
    TBorlexSortedIDIndexCollection FID2ID1;
};
