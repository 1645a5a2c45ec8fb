#pragma once

#include <QPoint>

#include <vector>

// The shares of the parameters of a pie or bar chart and where their slices and bars end: the
// calculation of the single charts, on plain values.
struct TSingleChartShare
{
    double Value = 0.0;
    double PercentValue = 0.0;
    double Angle = 0.0;
    // Start and end point of the slice or bar in device units.
    QPoint Start;
    QPoint End;
};

class TSingleChartShares
{
public:
    // Percentages of the positive values and their angles in whole degrees; the largest angle
    // takes up one degree of rounding. With no positive value everything stays 0.
    static void CalculatePercentages(std::vector<TSingleChartShare>& shares);
    // The slices from twelve o'clock counter-clockwise, each by its `Angle`.
    static void RecalcCoordinatesPie(std::vector<TSingleChartShare>& shares, int centreX, int radius, int centreY);
    // Bars side by side from (x, baseY), `width` shared between them, the largest value `height`
    // high (every bar 0 high when no value is above 0). The bar values are taken from `Angle`.
    static void RecalcCoordinatesBar(std::vector<TSingleChartShare>& shares, int x, int baseY, int width, int height);
};
