#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// Where the horizontal scale bar of a section lies: the section's scale and the bar's ends
// relative to the first and last object, its shortest length and its place within the element.
class TWClass_SectionHorScalePosition : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionHorScalePosition)

    enum : uint8_t
    {
        PropSectionHorScale = 1,
        PropStartOffsetX = 2,
        PropEndOffsetX = 3,
        PropMinWidth = 4,
        PropRelativeHorPosition = 5,
    };

    void InitProperties() override;

    double SectionHorScale() const { return GetPVReal(PropSectionHorScale); }
    void SetSectionHorScale(double value) { SetPVReal(PropSectionHorScale, value); }
    int16_t StartOffsetX() const { return GetPVInt16(PropStartOffsetX); }
    void SetStartOffsetX(int16_t value) { SetPVInt16(PropStartOffsetX, value); }
    int16_t EndOffsetX() const { return GetPVInt16(PropEndOffsetX); }
    void SetEndOffsetX(int16_t value) { SetPVInt16(PropEndOffsetX, value); }
    int16_t MinWidth() const { return GetPVInt16(PropMinWidth); }
    void SetMinWidth(int16_t value) { SetPVInt16(PropMinWidth, value); }
    // Percent of the free width of the element left of the bar.
    int16_t RelativeHorPosition() const { return GetPVInt16(PropRelativeHorPosition); }
    void SetRelativeHorPosition(int16_t value) { SetPVInt16(PropRelativeHorPosition, value); }
};
