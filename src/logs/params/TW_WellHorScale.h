#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The horizontal scale of a well column: the drawing width of a diameter is the diameter divided by
// Scale/10, widened by a percentage for the borehole; or a constant width. Lengths in tenths of a
// millimetre.
class TWClass_WellHorScale : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WellHorScale)

    enum : uint8_t
    {
        PropScale = 1,
        PropUseConstantWide = 2,
        PropConstantWide = 3,
        PropBoreHolePercent = 4,
        PropLastGraphicWidth = 5,
        PropUseCenterAxis = 6,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 80; }
    int32_t ClassChangeMsg() const override { return 212; }

    uint16_t Scale() const { return GetPVWord16(PropScale); }
    void SetScale(uint16_t value) { SetPVWord16(PropScale, value); }
    bool UseConstantWide() const { return GetPVBoolean(PropUseConstantWide); }
    void SetUseConstantWide(bool value) { SetPVBoolean(PropUseConstantWide, value); }
    uint16_t ConstantWide() const { return GetPVWord16(PropConstantWide); }
    void SetConstantWide(uint16_t value) { SetPVWord16(PropConstantWide, value); }
    int16_t BoreHolePercent() const { return GetPVInt16(PropBoreHolePercent); }
    void SetBoreHolePercent(int16_t value) { SetPVInt16(PropBoreHolePercent, value); }
    // The column width after the last change of the settings; -1 before the first.
    int16_t LastGraphicWidth() const { return GetPVInt16(PropLastGraphicWidth); }
    void SetLastGraphicWidth(int16_t value) { SetPVInt16(PropLastGraphicWidth, value); }
    bool UseCenterAxis() const { return GetPVBoolean(PropUseCenterAxis); }
    void SetUseCenterAxis(bool value) { SetPVBoolean(PropUseCenterAxis, value); }

    // Scale/10 (integer): 0 for a scale below 10.
    int32_t GetOutHorScale() const { return Scale() / 10; }
    double GetBlFactor() const { return BoreHolePercent() / 100.0 + 1; }
    // The column width for the largest diameter with the current and with the saved settings.
    int32_t CalculateCurrentWidth(double maxDiameter) const;
    int32_t CalculatePreviousWidth(double maxDiameter) const;
    void SaveParams();
    bool ParamsChanged() const;
    // Any scale gives a width: a scale below 1 (or a constant width of 0) takes the 10-unit width
    // instead of dividing by 0; the borehole factor counts at least 0.01.
    static int32_t ColumnWidth(uint16_t scale, bool useConstantWide, uint16_t constantWide, int16_t percent,
                               double maxDiameter);

    // The settings as SaveParams saved them.
    uint16_t OldScale = 10;
    bool OldUseConstantWide = false;
    uint16_t OldConstantWide = 100;
    int16_t OldBoreHolePercent = 0;
};
