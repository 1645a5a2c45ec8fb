#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Line;

// The coordinate grid inside a site plan's map: the lines of constant northing (horizontal)
// and easting (vertical), the step in coordinate units, or a number of cells across the shorter
// extent, and the pen of lines and ticks.
class TWClass_SitePlanGrid : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanGrid)

    enum : uint8_t
    {
        PropDrawHorizontalGrid = 1,
        PropDrawVerticalGrid = 2,
        PropGridStep = 3,
        PropGridLine = 4,
        PropUseStepCount = 5,
        PropStepCount = 6,
    };

    void InitProperties() override;
    // "Grid".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 10; }

    bool DrawHorizontalGrid() const { return GetPVBoolean(PropDrawHorizontalGrid); }
    void SetDrawHorizontalGrid(bool value) { SetPVBoolean(PropDrawHorizontalGrid, value); }
    bool DrawVerticalGrid() const { return GetPVBoolean(PropDrawVerticalGrid); }
    void SetDrawVerticalGrid(bool value) { SetPVBoolean(PropDrawVerticalGrid, value); }
    double GridStep() const { return GetPVReal(PropGridStep); }
    void SetGridStep(double value) { SetPVReal(PropGridStep, value); }
    TWClass_Line* GridLine() const;
    bool UseStepCount() const { return GetPVBoolean(PropUseStepCount); }
    void SetUseStepCount(bool value) { SetPVBoolean(PropUseStepCount, value); }
    int16_t StepCount() const { return GetPVInt16(PropStepCount); }
    void SetStepCount(int16_t value) { SetPVInt16(PropStepCount, value); }
};
