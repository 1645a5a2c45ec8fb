#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_IntPoint2D;

// The points of a draw command, in order.
class TWClass_IntPoints2D : public TW_Borlex
{
    BORLEX_CLASS(TWClass_IntPoints2D)

    void InitProperties() override;
    // Every editing button and no least number of points.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_IntPoint2D* AddPoint(int32_t x, int32_t y);
    // None when the index is out of range.
    TWClass_IntPoint2D* Point(qsizetype index) const;
    // 0 for an index out of range.
    int32_t GetX(qsizetype index) const;
    int32_t GetY(qsizetype index) const;
    // Nothing for an index out of range.
    void SetX(qsizetype index, int32_t value);
    void SetY(qsizetype index, int32_t value);
};
