/*
 * Paints two small pictures with QPainter: a t distribution with its tails marked, and a sample of
 * a stack graphic type. The first builds its fills, outline and marks from one density function
 * and one mapping of t to x, so they line up. The second derives its bars, columns or areas from
 * one fixed set of sample numbers. Both painting functions save and restore the caller's painter;
 * the pixmap function runs the second one on a picture of its own.
 */
#include "charts/ui/ChartPagePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace ChartPagePicturesDetail {

// Student's t density with five degrees of freedom, up to its constant: wide enough tails to show.
double TDensity(double t)
{
    constexpr double freedom = 5;
    // Without the constant the peak is exactly 1 at t = 0, so callers can multiply by a height
    // directly. At t = 2 the result is 1.8 to the power -3, about 0.17.
    return std::pow(1 + t * t / freedom, -(freedom + 1) / 2);
}

// The picture spans -TRange to TRange, so t = 0 falls in the middle of the area; the fills change
// colour at plus and minus TCritical.
constexpr double TRange = 4.2;
constexpr double TCritical = 2.0;
const QColor Curve(0, 0, 128);
const QColor Tail(200, 40, 40);
const QColor Body(220, 228, 245);

// The stacked parts, bottom first.
const std::array<QColor, 3> Parts{QColor(40, 90, 190), QColor(240, 170, 40), QColor(90, 170, 80)};

// The curve from t0 to t1 as points of the rectangle, the density's peak at its top.
QPolygonF CurvePoints(const QRectF& area, double t0, double t1)
{
    QPolygonF points;
    constexpr int steps = 60;
    // Both ends are included, giving 61 points, so neighbouring fills meet exactly at the critical
    // values.
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        const double x = area.left() + (t + TRange) / (2 * TRange) * area.width();
        points << QPointF(x, area.bottom() - TDensity(t) * area.height());
    }
    return points;
}

double XOf(const QRectF& area, double t)
{
    return area.left() + (t + TRange) / (2 * TRange) * area.width();
}

// A closed area under the curve from t0 to t1.
QPolygonF AreaUnder(const QRectF& area, double t0, double t1)
{
    QPolygonF points = CurvePoints(area, t0, t1);
    // The corners follow the curve's direction, right one first; swapped, the outline would cross
    // itself.
    points << QPointF(XOf(area, t1), area.bottom()) << QPointF(XOf(area, t0), area.bottom());
    return points;
}

} // namespace ChartPagePicturesDetail

void ChartPage_PaintTDistribution(QPainter& painter, const QRect& rect)
{
    using namespace ChartPagePicturesDetail;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The margin below is 6 pixels, which leaves room for the 4 pixel axis ticks.
    const QRectF area(rect.left() + 4, rect.top() + 4, rect.width() - 8, rect.height() - 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Body);
    painter.drawPolygon(AreaUnder(area, -TCritical, TCritical));
    painter.setBrush(Tail);
    painter.drawPolygon(AreaUnder(area, -TRange, -TCritical));
    painter.drawPolygon(AreaUnder(area, TCritical, TRange));
    // The curve is drawn after the fills so that they don't cover its line.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Curve, 1.5));
    painter.drawPolyline(CurvePoints(area, -TRange, TRange));
    // The axis with the critical values and the middle marked.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.right(), area.bottom()));
    for (const double t : {-TCritical, 0.0, TCritical}) {
        const double x = XOf(area, t);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
    }
    painter.setPen(QPen(Tail.darker(130), 1, Qt::DashLine));
    for (const double t : {-TCritical, TCritical}) {
        const double x = XOf(area, t);
        painter.drawLine(QPointF(x, area.bottom()),
                         QPointF(x, area.bottom() - TDensity(t) * area.height() - 6));
    }
    painter.restore();
}

void ChartPage_PaintStackType(QPainter& painter, const QRect& rect, TWDTimeLineStackGraphicType type)
{
    using namespace ChartPagePicturesDetail;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int left = rect.left() + 1;
    const int bottom = rect.bottom() - 1;
    // In a 16 pixel high picture this gives 13, so the largest total, 13, maps to one pixel per
    // unit.
    const int height = rect.height() - 3;
    const bool percent = type == wdtsPercent || type == wdtsPercentTrend;
    // Three times with their shares of the parts (of 10); the real totals differ, the percent
    // ones fill the height.
    constexpr std::array<std::array<int, 3>, 3> shares{{{5, 3, 2}, {3, 4, 3}, {2, 2, 6}}};
    constexpr std::array<int, 3> totals{6, 9, 13};
    const auto partHeights = [&](size_t time) {
        std::array<int, 3> heights{};
        const int full = percent ? height : height * totals[time] / 13;
        int used = 0;
        for (size_t part = 0; part < 3; ++part) {
            // The last part takes the remainder, so rounding down loses no pixel: a full height of
            // 13 with shares 5, 3, 2 gives 6, 3 and 4.
            heights[part] = part == 2 ? full - used : full * shares[time][part] / 10;
            used += heights[part];
        }
        return heights;
    };
    painter.setPen(QPen(Qt::black, 1));
    if (type == wdtsBar) {
        // The parts side by side at two times.
        for (int time = 0; time < 2; ++time)
            for (size_t part = 0; part < 3; ++part) {
                // Times 1 and 2 are used, not 0: at height 13 their bars are 2, 3, 4 and 2, 2, 9
                // high.
                const int h = partHeights(size_t(time) + 1)[part];
                painter.setBrush(Parts[part]);
                painter.drawRect(left + time * 10 + int(part) * 3, bottom - h, 3, h);
            }
    } else if (type == wdtsPercent || type == wdtsStack) {
        for (size_t time = 0; time < 3; ++time) {
            int base = bottom;
            const std::array<int, 3> heights = partHeights(time);
            for (size_t part = 0; part < 3; ++part) {
                painter.setBrush(Parts[part]);
                painter.drawRect(left + int(time) * 6, base - heights[part], 5, heights[part]);
                // The next part starts on the top edge of this one, so the two share a border
                // line.
                base -= heights[part];
            }
        }
    } else {
        // Areas: the part boundaries joined from time to time across the picture.
        std::array<std::array<int, 3>, 4> tops{};
        for (size_t time = 0; time < 3; ++time) {
            int base = bottom;
            const std::array<int, 3> heights = partHeights(time);
            for (size_t part = 0; part < 3; ++part) {
                base -= heights[part];
                tops[time][part] = base;
            }
        }
        // The last time is repeated, so the areas run on level to the right edge.
        tops[3] = tops[2];
        const std::array<int, 4> xs{left, left + 6, left + 12, left + 17};
        // Each area reaches down to the bottom, so the top part is painted first and the lower
        // ones cover it; the other order would leave only the top part's colour.
        for (size_t part = 3; part-- > 0;) {
            QPolygon area;
            for (size_t time = 0; time < 4; ++time)
                area << QPoint(xs[time], tops[time][part]);
            area << QPoint(xs[3], bottom) << QPoint(xs[0], bottom);
            painter.setBrush(Parts[part]);
            painter.drawPolygon(area);
        }
    }
    painter.restore();
}

QPixmap ChartPage_StackTypePicture(TWDTimeLineStackGraphicType type)
{
    QPixmap pixmap(20, 16);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    ChartPage_PaintStackType(painter, pixmap.rect(), type);
    // Painting has to end before the pixmap is handed out, as the painter is still alive at the
    // return.
    painter.end();
    return pixmap;
}
