#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_ColorPalette;

// The coloured division of a circle: a number of segments whose colours run through a gradient
// of source colours.
class TWClass_ColoredSegmentDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ColoredSegmentDef)

    enum : uint8_t
    {
        PropSegmentCount = 1,
        PropSourceColors = 2,
    };

    TWClass_ColoredSegmentDef();
    ~TWClass_ColoredSegmentDef() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // "Segment display".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 387; }

    int32_t SegmentCount() const { return GetPVInt32(PropSegmentCount); }
    void SetSegmentCount(int32_t value) { SetPVInt32(PropSegmentCount, value); }
    TWClass_ColorPalette* SourceColors() const;
    // The colours of the segments of the last calculation; never stored.
    TWClass_ColorPalette* GradienColors() const { return FGradienColors.get(); }
    // One colour per segment, blended between the source colours in order. With fewer than two
    // source colours raises "internal Error: 5253/310510" and leaves no segment colour.
    void CalculateGradient();

private:
    std::unique_ptr<TWClass_ColorPalette> FGradienColors;
};
