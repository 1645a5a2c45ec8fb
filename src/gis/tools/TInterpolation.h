#pragma once

#include <cstdint>
#include <vector>

// How the values of the nearest points make the estimate.
enum TWeightMode : uint8_t
{
    wmGauss = 0,
    wmAverage = 1,
    wmMedian = 2,
};

// A table of points (x, y) with a value each and the estimate at a position from its k nearest
// points. The neighbours are found through a grid of buckets over the points, which gives exactly
// the points a walk over all of them gives: the k smallest distances, a tie going to the lower
// index.
class TInterpolation
{
public:
    // The numerical kit's cap on k.
    static constexpr int MaxNeighbors = 100;
    // The width of the Gauss kernel, in mean distances of the neighbours.
    static constexpr double GaussKernel = 1.4;

    TInterpolation();
    ~TInterpolation();

    int Count() const { return static_cast<int>(FX.size()); }
    // Resizes the table; new entries are (0, 0) with the value 0, and 0 empties it.
    void SetCount(int count);
    // Stores point number index (0 .. Count - 1); an index outside the table is refused.
    void AddXYZ(int index, double x, double y, double z);

    TWeightMode WeightingMode = wmGauss;
    int NearestNeighbors = 4;

    // The estimate at (x, y); not a number for an empty table.
    double EstimateAtPoint(double x, double y) const;
    // The smallest and largest value of the table; both not a number for an empty one.
    void GetMinMaxRange(double& min, double& max) const;

    // A neighbour found: its squared distance and its index.
    struct TNeighbor
    {
        double Distance2;
        int Index;
        bool operator<(const TNeighbor& other) const
        {
            return Distance2 < other.Distance2 || (Distance2 == other.Distance2 && Index < other.Index);
        }
        bool operator==(const TNeighbor& other) const = default;
    };
    // What one estimate needs besides the table; kept by a caller that estimates many positions,
    // so that a grid allocates once.
    struct TEstimateBuffer
    {
        std::vector<TNeighbor> Neighbors;
        std::vector<double> Distances;
        std::vector<double> Values;
    };
    double EstimateAtPoint(double x, double y, TEstimateBuffer& buffer) const;

    // The k nearest points, nearest first (equal distances by index), through the grid; and the
    // same by a walk over every point, as the estimate must find them. found is emptied first.
    void NearestPoints(double x, double y, int k, std::vector<TNeighbor>& found) const;
    void NearestPointsBruteForce(double x, double y, int k, std::vector<TNeighbor>& found) const;

    // The estimate of the weighting mode from the neighbours' distances and values, nearest first;
    // values is reordered by the median.
    static double Estimate(TWeightMode mode, const std::vector<double>& distances,
                           std::vector<double>& values);

private:
    void BuildGrid() const;

    std::vector<double> FX;
    std::vector<double> FY;
    std::vector<double> FZ;
    // The buckets: the points of each cell, row by row from the south-west, made again after a
    // change of the table.
    mutable bool FGridValid = false;
    mutable double FGridX0 = 0;
    mutable double FGridY0 = 0;
    mutable double FCellWidth = 1;
    mutable double FCellHeight = 1;
    mutable int FColumns = 0;
    mutable int FRows = 0;
    mutable std::vector<int> FCellStart;
    mutable std::vector<int> FCellPoints;
};
