/*
 * Gives typed access to headline settings stored as numbered properties, with the font and the
 * line as child objects.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Font;
class TWClass_Line;

// The layer headlines of a map legend: shown or not, their font and indentation, and the
// separator line below each.
class TWClass_VEZO_MapLegend_LayerOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapLegend_LayerOptions)

    enum : uint8_t
    {
        // Getters, setters and InitProperties must use the same number for a value, so the numbers
        // have to stay distinct.
        PropDrawSeparatorLine = 1,
        PropFont = 2,
        PropLine = 3,
        PropXShift = 4,
        PropShowLayerNames = 5,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }

    bool DrawSeparatorLine() const { return GetPVBoolean(PropDrawSeparatorLine); }
    void SetDrawSeparatorLine(bool draw) { SetPVBoolean(PropDrawSeparatorLine, draw); }
    TWClass_Font* Font() const;
    TWClass_Line* Line() const;
    int16_t XShift() const { return GetPVInt16(PropXShift); }
    bool ShowLayerNames() const { return GetPVBoolean(PropShowLayerNames); }
    void SetShowLayerNames(bool show) { SetPVBoolean(PropShowLayerNames, show); }

private:
    // Set by InitProperties when the child is newly made, then read and cleared by
    // CheckPropertyValues; neither flag is a property.
    bool FFontCreated = false;
    bool FLineCreated = false;
};
