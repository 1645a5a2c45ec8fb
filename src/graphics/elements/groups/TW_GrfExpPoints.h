#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The coordinates of an export item as one flat list X0, Y0, X1, Y1, ... in page units.
class TWClass_GrfExpPoints : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrfExpPoints)

    void InitProperties() override;

    void AddPoint(int32_t value);
    // 0 when the index is out of range.
    int32_t GetPointValue(qsizetype idx) const;
};
