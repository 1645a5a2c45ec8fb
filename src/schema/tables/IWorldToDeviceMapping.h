#pragma once

#include <cstdint>

// World to device coordinates of a chart or drawing, as the curve calculations of tables need
// them; the graphics subsystem supplies the real mapping.
class IWorldToDeviceMapping
{
public:
    virtual ~IWorldToDeviceMapping() = default;
    virtual double ConWX(double worldX) const = 0;
    virtual double ConWY(double worldY) const = 0;
};

// One point of a chart curve as TWClass_Table::CalculateCurvePoints reads and writes it: X and Y
// (a table's fields 0 and 1) and the break flag of field 4.
struct TChartCurvePoint
{
    double X = 0;
    double Y = 0;
    int32_t Flag = 0;
};
