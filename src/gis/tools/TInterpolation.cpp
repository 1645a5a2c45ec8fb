/*
 * Estimates a value at any position from the nearest of a set of measured points. SetCount makes
 * room, AddXYZ fills the points, and EstimateAtPoint finds the neighbours and weights their
 * values. The search uses a grid of buckets that is built on the first search after a change; both
 * filling methods mark it as out of date, and any new code that changes the coordinates must do so
 * too. Without points the result is NaN.
 */
#include "gis/tools/TInterpolation.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TInterpolationDetail {

// About two points per bucket; more buckets than this per side buy nothing.
constexpr int PointsPerBucket = 2;
constexpr int MaxBucketsPerSide = 4096;

// The k best candidates so far, kept sorted.
void Offer(std::vector<TInterpolation::TNeighbor>& best, size_t k, const TInterpolation::TNeighbor& candidate)
{
    // Needs k above 0, since back() is read as soon as the list is full; both searches return
    // earlier for k of 0 or less. With k = 3 and squared distances 1, 4, 9, a candidate at 5
    // pushes out the 9, while one at 12 is dropped.
    if (best.size() == k && !(candidate < best.back()))
        return;
    if (best.size() == k)
        best.pop_back();
    best.insert(std::upper_bound(best.begin(), best.end(), candidate), candidate);
}

} // namespace TInterpolationDetail

TInterpolation::TInterpolation() = default;
TInterpolation::~TInterpolation() = default;

void TInterpolation::SetCount(int count)
{
    const size_t size = static_cast<size_t>(std::max(count, 0));
    // Points already set survive a larger count, and the new ones are 0, 0, 0. They take part in
    // searches until AddXYZ overwrites them, so each index has to be filled.
    FX.resize(size);
    FY.resize(size);
    FZ.resize(size);
    FGridValid = false;
}

void TInterpolation::AddXYZ(int index, double x, double y, double z)
{
    if (index < 0 || index >= Count())
        throw EBorlexError::CreateStr(u"internal Error: interpolation point "_s + QString::number(index) +
                                      u" of "_s + QString::number(Count()));
    const size_t i = static_cast<size_t>(index);
    FX[i] = x;
    FY[i] = y;
    FZ[i] = z;
    FGridValid = false;
}

void TInterpolation::GetMinMaxRange(double& min, double& max) const
{
    // Without points both results stay NaN, which compares unequal to everything, so callers have
    // to test with isnan.
    min = std::numeric_limits<double>::quiet_NaN();
    max = min;
    if (FZ.empty())
        return;
    const auto [low, high] = std::minmax_element(FZ.begin(), FZ.end());
    min = *low;
    max = *high;
}

void TInterpolation::BuildGrid() const
{
    using namespace TInterpolationDetail;
    FGridValid = true;
    const int n = Count();
    FColumns = 0;
    FRows = 0;
    FCellStart.clear();
    FCellPoints.clear();
    if (n == 0)
        return;
    const auto [xLow, xHigh] = std::minmax_element(FX.begin(), FX.end());
    const auto [yLow, yHigh] = std::minmax_element(FY.begin(), FY.end());
    FGridX0 = *xLow;
    FGridY0 = *yLow;
    const double width = *xHigh - *xLow;
    const double height = *yHigh - *yLow;
    // 200 points on an area of 20 by 10 ask for 100 buckets: sqrt(100 * 20 / 10) rounds up to 15
    // columns and 100 / 15 to 7 rows, so the buckets come out nearly square.
    const double buckets = std::max(1.0, double(n) / PointsPerBucket);
    // Clamped while still doubles: nearly collinear points give ratios far beyond any int.
    const auto side = [](double count) { return int(std::clamp(std::ceil(count), 1.0, double(MaxBucketsPerSide))); };
    if (width > 0 && height > 0) {
        FColumns = side(std::sqrt(buckets * width / height));
        FRows = side(buckets / FColumns);
    } else {
        // All points on a line: the buckets go along it.
        FColumns = width > 0 ? side(buckets) : 1;
        FRows = height > 0 ? side(buckets) : 1;
    }
    // Without extent in a direction the size is 1, which keeps the divisions below and in
    // NearestPoints from dividing by 0.
    FCellWidth = width > 0 ? width / FColumns : 1;
    FCellHeight = height > 0 ? height / FRows : 1;
    const auto cellOf = [this](double x, double y) {
        // A point on the upper edge computes to FColumns, one too far, and is put into the last
        // bucket.
        const int column = std::clamp(int(std::floor((x - FGridX0) / FCellWidth)), 0, FColumns - 1);
        const int row = std::clamp(int(std::floor((y - FGridY0) / FCellHeight)), 0, FRows - 1);
        return row * FColumns + column;
    };
    // A counting sort keeps the points of each bucket in index order.
    FCellStart.assign(size_t(FColumns) * size_t(FRows) + 1, 0);
    std::vector<int> cells(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        cells[size_t(i)] = cellOf(FX[size_t(i)], FY[size_t(i)]);
        // Counted one slot further on, so that the running sum turns counts into start positions:
        // buckets with 2, 0 and 3 points give 0, 2, 2, 5. Bucket c then runs from FCellStart[c] up
        // to but not including FCellStart[c + 1].
        ++FCellStart[size_t(cells[size_t(i)]) + 1];
    }
    for (size_t c = 1; c < FCellStart.size(); ++c)
        FCellStart[c] += FCellStart[c - 1];
    // A copy serves as the write positions, because FCellStart itself must keep the starts for the
    // searches.
    std::vector<int> next(FCellStart.begin(), FCellStart.end() - 1);
    FCellPoints.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        FCellPoints[size_t(next[size_t(cells[size_t(i)])]++)] = i;
}

void TInterpolation::NearestPoints(double x, double y, int k, std::vector<TNeighbor>& best) const
{
    using namespace TInterpolationDetail;
    best.clear();
    k = std::min(k, Count());
    if (k <= 0)
        return;
    if (!FGridValid)
        BuildGrid();
    // A position outside the points' area starts from the border bucket closest to it.
    const int ci = std::clamp(int(std::floor((x - FGridX0) / FCellWidth)), 0, FColumns - 1);
    const int cj = std::clamp(int(std::floor((y - FGridY0) / FCellHeight)), 0, FRows - 1);
    best.reserve(size_t(k) + 1);
    const auto visit = [&](int column, int row) {
        const size_t cell = size_t(row) * size_t(FColumns) + size_t(column);
        for (int p = FCellStart[cell]; p < FCellStart[cell + 1]; ++p) {
            const int index = FCellPoints[size_t(p)];
            const double dx = FX[size_t(index)] - x;
            const double dy = FY[size_t(index)] - y;
            Offer(best, size_t(k), {dx * dx + dy * dy, index});
        }
    };
    // Ring r holds the buckets exactly r steps away from the start bucket, cut off at the grid's
    // edge; each pass visits only the new ring.
    for (int r = 0;; ++r) {
        const int rowLow = std::max(cj - r, 0);
        const int rowHigh = std::min(cj + r, FRows - 1);
        const int columnLow = std::max(ci - r, 0);
        const int columnHigh = std::min(ci + r, FColumns - 1);
        for (int row = rowLow; row <= rowHigh; ++row) {
            // The outer rows of the ring are visited in full, the rows between them only at their
            // left and right ends, so no bucket is visited twice.
            if (row == cj - r || row == cj + r) {
                for (int column = columnLow; column <= columnHigh; ++column)
                    visit(column, row);
            } else {
                if (ci - r >= 0)
                    visit(ci - r, row);
                if (r > 0 && ci + r < FColumns)
                    visit(ci + r, row);
            }
        }
        // The nearest a bucket outside the block of rings 0 .. r can come: each side of the
        // block beyond which buckets remain.
        double bound = std::numeric_limits<double>::infinity();
        bool more = false;
        if (ci - r - 1 >= 0) {
            // With buckets 10 wide from 0 and x = 23, the start bucket is 2 and ring 0 leaves 3 to
            // the left and 7 to the right: an unseen point is at least 3 away. After ring 1 the
            // distances are 13 and 17.
            bound = std::min(bound, x - (FGridX0 + (ci - r) * FCellWidth));
            more = true;
        }
        if (ci + r + 1 < FColumns) {
            bound = std::min(bound, FGridX0 + (ci + r + 1) * FCellWidth - x);
            more = true;
        }
        if (cj - r - 1 >= 0) {
            bound = std::min(bound, y - (FGridY0 + (cj - r) * FCellHeight));
            more = true;
        }
        if (cj + r + 1 < FRows) {
            bound = std::min(bound, FGridY0 + (cj + r + 1) * FCellHeight - y);
            more = true;
        }
        // The block covers the whole grid, so the list is final; this also ends the loop when the
        // distance test below never succeeds.
        if (!more)
            break;
        // A point at the bound itself may tie with the last one found and win by its index, and
        // the squares are rounded: the walk stops only with room to spare.
        if (best.size() == size_t(k) && bound > 0 && best.back().Distance2 < bound * bound * (1 - 1e-9))
            break;
    }
}

void TInterpolation::NearestPointsBruteForce(double x, double y, int k, std::vector<TNeighbor>& best) const
{
    using namespace TInterpolationDetail;
    best.clear();
    k = std::min(k, Count());
    if (k <= 0)
        return;
    best.reserve(size_t(k) + 1);
    // Looks at every point with the same distance and the same Offer as NearestPoints, but needs
    // no grid; the time grows with the number of points.
    for (int i = 0; i < Count(); ++i) {
        const double dx = FX[size_t(i)] - x;
        const double dy = FY[size_t(i)] - y;
        Offer(best, size_t(k), {dx * dx + dy * dy, i});
    }
}

double TInterpolation::Estimate(TWeightMode mode, const std::vector<double>& distances,
                                std::vector<double>& values)
{
    // Distances and values belong together by position and must have the same length; the count is
    // taken from the values alone.
    const size_t k = values.size();
    if (k == 0)
        return std::numeric_limits<double>::quiet_NaN();
    switch (mode) {
    case wmAverage: {
        double sum = 0;
        for (const double value : values)
            sum += value;
        return sum / double(k);
    }
    case wmMedian:
        // The second argument is the last index, k - 1, not the count.
        return Ext_Median(values, int32_t(k) - 1);
    case wmGauss:
    default: {
        double mean = 0;
        for (const double distance : distances)
            mean += distance;
        mean /= double(k);
        // All neighbours on the node: every weight becomes 1.
        if (mean == 0)
            mean = 0.001;
        double weights = 0;
        double weighted = 0;
        for (size_t i = 0; i < k; ++i) {
            // Dividing by the mean distance makes the weights independent of the unit of length.
            // For distances 1 and 3 the mean is 2 and the ratios are 0.5 and 1.5; were GaussKernel
            // 1, the weights would be about 0.78 and 0.11, and values 10 and 20 would give about
            // 11.2.
            const double t = GaussKernel * distances[i] / mean;
            const double weight = std::exp(-(t * t));
            weights += weight;
            weighted += weight * values[i];
        }
        return weighted / weights;
    }
    }
}

double TInterpolation::EstimateAtPoint(double x, double y) const
{
    TEstimateBuffer buffer;
    // The buffer lives for this call only; callers with many positions can pass their own to the
    // other overload and reuse its memory.
    return EstimateAtPoint(x, y, buffer);
}

double TInterpolation::EstimateAtPoint(double x, double y, TEstimateBuffer& buffer) const
{
    NearestPoints(x, y, std::min(NearestNeighbors, MaxNeighbors), buffer.Neighbors);
    if (buffer.Neighbors.empty())
        return std::numeric_limits<double>::quiet_NaN();
    buffer.Distances.clear();
    buffer.Values.clear();
    for (const TNeighbor& neighbor : buffer.Neighbors) {
        // The search compares squared distances, and the root is taken only for the neighbours
        // that were kept.
        buffer.Distances.push_back(std::sqrt(neighbor.Distance2));
        buffer.Values.push_back(FZ[size_t(neighbor.Index)]);
    }
    return Estimate(WeightingMode, buffer.Distances, buffer.Values);
}
