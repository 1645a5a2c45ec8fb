#pragma once

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TW_GisViewer;

// The measuring of a path on the map: the clicked points (client pixels) and, per point, the
// distance to the next one in map units. The last row follows the mouse until the next click; the
// end of the path sums the rows. A click after the end starts a new path.
class TVEZODistanceTool
{
public:
    struct TRow
    {
        // The clicked point in map units.
        double X = 0;
        double Y = 0;
        // The distance to the next point or to the mouse in map units, none until the mouse moved.
        std::optional<double> DeltaX;
        std::optional<double> DeltaY;
        std::optional<double> DeltaXY;
    };

    // Binds the viewer the first time; the rows are cleared each time.
    void SetupEdits(TW_GisViewer* viewer);
    void Clear();
    // A click of the path: after a finished path the rows are cleared first.
    void AddSegmentPoint(double x, double y);
    // The mouse at the client pixel: the last row takes the distance from its point; false when
    // there is no row to change.
    bool ShowDistanceInfo(double x, double y);
    // The path ends: the "delta XY" of every row is summed (a row without one counts 0).
    void EndPath();

    std::optional<QPointF> LastPoint() const;
    const std::vector<TRow>& Rows() const { return FRows; }
    bool Finished() const { return FFinished; }
    double Sum() const { return FSum; }
    // The sum as shown; empty before the path ends.
    QString SumText() const;
    // A number as the tool writes it: general format, 12 significant digits, "."; none is empty.
    static QString NumberText(double value);
    static QString NumberText(const std::optional<double>& value);

    std::function<void()> OnFinished;

private:
    QPointF MapPoint(const QPointF& pixel) const;

    TW_GisViewer* FViewer = nullptr;
    std::vector<QPointF> FPoints;
    std::vector<TRow> FRows;
    bool FFinished = false;
    double FSum = 0;
};
