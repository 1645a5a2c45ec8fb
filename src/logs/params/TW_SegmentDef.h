#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_ColoredSegmentDef;
class TWClass_SimpleSegmentDef;

// The segment division of an angle: a plain count and a coloured division.
class TWClass_SegmentDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SegmentDef)

    enum : uint8_t
    {
        PropSimpleSegmentDef = 1,
        PropColoredSegmentDef = 2,
    };

    void InitProperties() override;

    TWClass_SimpleSegmentDef* SimpleSegmentDef() const;
    TWClass_ColoredSegmentDef* ColoredSegmentDef() const;
};
