/*
 * Declares a parameter object with a single value, the number of circle segments, stored as a byte
 * property.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The plain division of a circle into segments.
class TWClass_SimpleSegmentDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SimpleSegmentDef)

    enum : uint8_t
    {
        PropSegmentCount = 1,
    };

    void InitProperties() override;
    // "Circle segments".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 261; }

    uint8_t SegmentCount() const { return GetPVByte(PropSegmentCount); }
    // The type limits the count to 0 to 255, and 0 is stored like any other value, so code that
    // divides by it must check first.
    void SetSegmentCount(uint8_t value) { SetPVByte(PropSegmentCount, value); }
};
