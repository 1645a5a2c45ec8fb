/*
 * Measures a path clicked on the map. AddSegmentPoint opens a row, ShowDistanceInfo overwrites the
 * last row's distances as the mouse moves, and EndPath adds the rows up and calls OnFinished.
 * FPoints holds client pixels and FRows map units; both grow and are emptied together.
 */
#include "gis/tools/TVEZODistanceTool.h"

#include "foundation/text/Ext_Numbers.h"
#include "gis/kernel/TW_GisViewer.h"

#include <cmath>

void TVEZODistanceTool::SetupEdits(TW_GisViewer* viewer)
{
    // A later call with another viewer keeps the first one and just clears the rows.
    if (!FViewer)
        FViewer = viewer;
    Clear();
}

void TVEZODistanceTool::Clear()
{
    FPoints.clear();
    FRows.clear();
    FFinished = false;
    FSum = 0;
}

QPointF TVEZODistanceTool::MapPoint(const QPointF& pixel) const
{
    // Without a viewer the pixel coordinates are returned unchanged.
    double x = pixel.x();
    double y = pixel.y();
    if (FViewer)
        FViewer->ClientToMap(pixel.x(), pixel.y(), x, y);
    return {x, y};
}

QString TVEZODistanceTool::NumberText(double value)
{
    return Ext_FloatToStrPrecisionDot(value, 12);
}

QString TVEZODistanceTool::NumberText(const std::optional<double>& value)
{
    return value ? NumberText(*value) : QString();
}

void TVEZODistanceTool::AddSegmentPoint(double x, double y)
{
    if (FFinished)
        Clear();
    FPoints.emplace_back(x, y);
    const QPointF at = MapPoint(FPoints.back());
    TRow row;
    row.X = at.x();
    row.Y = at.y();
    FRows.push_back(row);
}

bool TVEZODistanceTool::ShowDistanceInfo(double x, double y)
{
    const std::optional<QPointF> last = LastPoint();
    if (FRows.empty() || !last)
        return false;
    const QPointF p = MapPoint(*last);
    const QPointF m = MapPoint(QPointF(x, y));
    TRow& row = FRows.back();
    // The parts lose their sign: from (0, 0) to the mouse at (3, -4) the row takes 3, 4 and 5.
    row.DeltaX = std::abs(p.x() - m.x());
    row.DeltaY = std::abs(p.y() - m.y());
    row.DeltaXY = std::hypot(p.x() - m.x(), p.y() - m.y());
    return true;
}

void TVEZODistanceTool::EndPath()
{
    FSum = 0;
    for (const TRow& row : FRows)
        FSum += row.DeltaXY.value_or(0.0);
    FFinished = true;
    // The sum and the flag are set before the call, so the handler can already read SumText.
    if (OnFinished)
        OnFinished();
}

std::optional<QPointF> TVEZODistanceTool::LastPoint() const
{
    if (FPoints.empty())
        return std::nullopt;
    return FPoints.back();
}

QString TVEZODistanceTool::SumText() const
{
    return FFinished ? NumberText(FSum) : QString();
}
