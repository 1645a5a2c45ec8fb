/*
 * Turns chart values into percentages, whole-degree angles and the device points of pie slices or
 * bars. For a pie, CalculatePercentages derives Angle from Value and RecalcCoordinatesPie then
 * adds the angles up around the circle. The bar function takes its heights from Angle as well, so
 * Angle must be filled before either coordinate function runs.
 */
#include "charts/model/TSingleChartShares.h"

#include <cmath>
#include <numbers>

namespace TSingleChartSharesDetail {

// Rounded to the nearest integer, halves to even.
double Nearest(double value)
{
    return std::nearbyint(value);
}

int NearestInt(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace TSingleChartSharesDetail

void TSingleChartShares::CalculatePercentages(std::vector<TSingleChartShare>& shares)
{
    using namespace TSingleChartSharesDetail;
    double sum = 0.0;
    for (const TSingleChartShare& share : shares)
        if (share.Value > 0.0)
            sum += share.Value;
    double angles = 0.0;
    TSingleChartShare* largest = nullptr;
    for (TSingleChartShare& share : shares) {
        share.PercentValue = 0.0;
        share.Angle = 0.0;
        if (share.Value <= 0.0 || sum == 0.0)
            continue;
        share.PercentValue = share.Value * 100.0 / sum;
        share.Angle = std::max(0.0, Nearest(share.PercentValue * 360.0 / 100.0));
        angles += share.Angle;
        // With equal angles the later share wins and takes the correction below. Values 3, 3 and 1
        // give 154, 154 and 51 degrees, together 359, so the second share becomes 155.
        if (!largest || share.Angle >= largest->Angle)
            largest = &share;
    }
    // Without a positive value there is nothing to round: no slice is drawn from nothing.
    if (!largest)
        return;
    if (angles < 360.0)
        largest->Angle += 1.0;
    else if (angles > 360.0)
        largest->Angle -= 1.0;
}

void TSingleChartShares::RecalcCoordinatesPie(std::vector<TSingleChartShare>& shares, int centreX, int radius,
                                              int centreY)
{
    using namespace TSingleChartSharesDetail;
    QPoint previous(centreX, centreY - radius);
    double angle = 0.0;
    for (TSingleChartShare& share : shares) {
        share.Start = previous;
        // The remainder brings a full turn of 360 back to 0, so the last slice ends exactly where
        // the first began. Subtracting the sine moves to the left: 90 degrees ends at (centreX -
        // radius, centreY).
        angle = std::fmod(Nearest(angle + share.Angle), 360.0);
        const double radians = angle * std::numbers::pi / 180.0;
        share.End = QPoint(centreX - NearestInt(std::sin(radians) * radius),
                           centreY - NearestInt(radius * std::cos(radians)));
        previous = share.End;
    }
}

void TSingleChartShares::RecalcCoordinatesBar(std::vector<TSingleChartShare>& shares, int x, int baseY, int width,
                                              int height)
{
    using namespace TSingleChartSharesDetail;
    // An empty list has to leave here, since the bar width is divided by the number of shares.
    if (shares.empty())
        return;
    double largest = 0.0;
    for (const TSingleChartShare& share : shares)
        largest = std::max(largest, share.Angle);
    // Whole-number division: a width of 100 for three bars gives 33 each and leaves one unit free
    // on the right.
    const int barWidth = width / static_cast<int>(shares.size());
    int start = x;
    for (TSingleChartShare& share : shares) {
        share.Start = QPoint(start, baseY);
        const int top = largest > 0.0 ? baseY - NearestInt(height * share.Angle / largest) : baseY;
        share.End = QPoint(start + barWidth, top);
        start += barWidth;
    }
}
