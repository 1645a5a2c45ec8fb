/*
 * Turns what a QPainter draws into calls on a metafile recorder, in device units and with
 * transparency mixed into white for shapes and text. The painter reports changed settings through
 * updateState, which keeps the transform, pen, brush, opacity and clip that the drawing calls read
 * later. Shapes meet in DrawShape, which writes fill and outline as one record where it can and
 * otherwise runs Fill and then Stroke. Hatches, textures, computed dashes and clips of odd shape
 * are first broken down into plain polygons or lines. Text and pictures take their own way to the
 * recorder.
 */
#include "foundation/graphics/TBorlexMetafileEngine.h"

#include "foundation/graphics/TMetafileRecorder.h"

#include <QFontMetricsF>
#include <QGradient>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace TBorlexMetafileEngineDetail {

// The most pieces a pattern fill or a dashed line becomes; beyond it they are drawn plain.
constexpr qsizetype MostPieces = 100000;

// The mean scale of a transform, from the area it gives a unit square: 2 across and 8 down give 4.
// The absolute value keeps a mirroring transform positive. A transform that flattens everything
// gives 0, which the pattern fills test before they divide by it.
double Scale(const QTransform& transform)
{
    return std::sqrt(std::abs(transform.determinant()));
}

// The formats have no alpha: a colour is mixed with the white of the page.
QRgb Opaque(const QColor& color, qreal opacity)
{
    // Opaque black at opacity 0.5 gives 0 * 0.5 + 255 * 0.5 = 127.5 in each channel, rounded to
    // 128. The clamp keeps the channels within 0 to 255.
    const double alpha = std::clamp(color.alphaF() * opacity, 0.0, 1.0);
    const auto mix = [alpha](int channel) { return int(std::lround(channel * alpha + 255 * (1 - alpha))); };
    return qRgb(mix(color.red()), mix(color.green()), mix(color.blue()));
}

// Chooses between a path record, which is handed the curves as they are, and polygons or
// polylines, for which toSubpathPolygons would flatten each curve into short straight pieces.
bool HasCurves(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isCurveTo())
            return true;
    return false;
}

// True when a figure ends away from its start. DrawShape then keeps fill and outline apart, since
// the outline of a filled polygon includes its closing edge and the pen would draw a side that the
// path lacks. A move without a line after it is no figure. Control points of a curve also pass
// through last, but the curve's end point follows them and decides.
bool HasOpenFigures(const QPainterPath& path)
{
    QPointF start;
    QPointF last;
    bool figure = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (figure && last != start)
                return true;
            start = last = e;
            figure = false;
        } else {
            last = e;
            figure = true;
        }
    }
    return figure && last != start;
}

// The colour a gradient shows on average.
QColor GradientColor(const QGradient& gradient)
{
    const QGradientStops stops = gradient.stops();
    if (stops.isEmpty())
        return Qt::black;
    double red = 0, green = 0, blue = 0, alpha = 0;
    // The stops count equally wherever they lie: black at 0 and white at 0.1 still give a middle
    // grey.
    for (const QGradientStop& stop : stops) {
        red += stop.second.redF();
        green += stop.second.greenF();
        blue += stop.second.blueF();
        alpha += stop.second.alphaF();
    }
    const double n = double(stops.size());
    return QColor::fromRgbF(float(red / n), float(green / n), float(blue / n), float(alpha / n));
}

// A style without a counterpart, such as a custom dash, comes back as Solid. StrokeOf takes that
// as the sign that the dashes have to be computed.
TMetafilePen::TDash DashOf(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine:
        return TMetafilePen::Dash;
    case Qt::DotLine:
        return TMetafilePen::Dot;
    case Qt::DashDotLine:
        return TMetafilePen::DashDot;
    case Qt::DashDotDotLine:
        return TMetafilePen::DashDotDot;
    default:
        return TMetafilePen::Solid;
    }
}

// The figures cut into the dashes of the pattern (lengths in device units, dash first); false
// when they would become too many pieces.
bool Dashed(const QList<QPolygonF>& figures, QList<qreal> pattern, qreal offset, QList<QPolygonF>& dashes)
{
    // Dashes and gaps must alternate across the repeat, so an odd pattern is doubled: 3, 1, 2
    // becomes 3, 1, 2, 3, 1, 2, where the second 3 is a gap.
    if (pattern.size() % 2 != 0)
        pattern.append(pattern);
    qreal total = 0;
    for (qreal length : pattern)
        total += std::max(length, 0.0);
    if (pattern.size() < 2 || total <= 0)
        return false;
    // Each length above nothing, so that the walk goes on.
    for (qreal& length : pattern)
        length = std::max(length, total * 1e-4);
    const qsizetype n = pattern.size();
    dashes.clear();
    for (const QPolygonF& figure : figures) {
        if (figure.size() < 2)
            continue;
        qsizetype index = 0;
        bool on = true;
        qreal left = pattern[0];
        // Moves the start into the pattern, anew for each figure. With the pattern 4, 2 and an
        // offset of 5, the dash of 4 is used up, 1 is left to skip, and the figure begins in the
        // gap with 1 unit of it to go.
        for (qreal skip = std::fmod(std::max(offset, 0.0), total); skip > 0;) {
            if (skip < left) {
                left -= skip;
                break;
            }
            skip -= left;
            index = (index + 1) % n;
            left = pattern[index];
            on = !on;
        }
        QPolygonF current;
        if (on)
            current.append(figure[0]);
        for (qsizetype i = 1; i < figure.size(); ++i) {
            const QPointF a = figure[i - 1];
            const QPointF b = figure[i];
            const qreal length = QLineF(a, b).length();
            qreal at = 0;
            // With the pattern 4, 2 a segment of length 10 gives a dash from 0 to 4, a gap to 6
            // and a dash from 6 to 10. That last dash is still open when the loop ends, because
            // the test is strict.
            while (length - at > left) {
                at += left;
                const QPointF p = a + (b - a) * (at / length);
                if (on) {
                    current.append(p);
                    dashes.append(current);
                    current.clear();
                } else {
                    current = QPolygonF{p};
                }
                on = !on;
                index = (index + 1) % n;
                left = pattern[index];
                if (dashes.size() > MostPieces)
                    return false;
            }
            // The unused rest of the dash or gap carries over to the next segment, so the pattern
            // runs round corners and a dash gains the corner as a point. The loop above ends with
            // at most left remaining, so left does not drop below zero.
            left -= length - at;
            if (on)
                current.append(b);
        }
        if (on && current.size() >= 2)
            dashes.append(current);
    }
    return true;
}

// The part of the segment inside the rectangle (Liang and Barsky); false when none is.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& rectangle)
{
    const QPointF from = a;
    const QPointF delta = b - a;
    // The segment is a + t * delta with t from 0 to 1; a negative p means it enters across that
    // side, a positive one that it leaves. From (-5, 5) to (15, 5) in a rectangle from 0 to 10,
    // the left side gives t = -5 / -20 = 0.25 and the right 15 / 20 = 0.75, so the part from (0,
    // 5) to (10, 5) remains.
    const double p[4] = {-delta.x(), delta.x(), -delta.y(), delta.y()};
    const double q[4] = {from.x() - rectangle.left(), rectangle.right() - from.x(),
                         from.y() - rectangle.top(), rectangle.bottom() - from.y()};
    double t0 = 0;
    double t1 = 1;
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: the segment lies wholly within it or wholly beyond it, and
        // dividing by p is not possible.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
    }
    a = from + delta * t0;
    b = from + delta * t1;
    return true;
}

// Cuts each polyline into the parts inside the rectangle. One that leaves and comes back becomes
// several, so that no line is drawn between the exit and the next entry.
QList<QPolygonF> ClipLines(const QList<QPolygonF>& lines, const QRectF& rectangle)
{
    QList<QPolygonF> clipped;
    for (const QPolygonF& line : lines) {
        QPolygonF current;
        const auto flush = [&] {
            if (current.size() >= 2)
                clipped.append(current);
            current.clear();
        };
        for (qsizetype i = 1; i < line.size(); ++i) {
            QPointF a = line[i - 1];
            QPointF b = line[i];
            if (!ClipSegment(a, b, rectangle)) {
                flush();
                continue;
            }
            if (current.isEmpty() || current.back() != a) {
                flush();
                current.append(a);
            }
            current.append(b);
            // The end was moved, so the line left the rectangle here and the part is complete.
            if (b != line[i])
                flush();
        }
        flush();
    }
    return clipped;
}

// The lines of a hatch over the bounds as strips one pattern pixel wide, eight pixels apart,
// anchored at the page's origin as a brush's pattern is.
QPainterPath HatchStrips(Qt::BrushStyle style, const QRectF& bounds, double pixel)
{
    QPainterPath strips;
    // The strips of the cross patterns overlap; with the odd-even rule their crossings would
    // become holes.
    strips.setFillRule(Qt::WindingFill);
    const double spacing = 8 * pixel;
    // Rounds down to a multiple of the spacing, so neighbouring shapes share one grid. With a
    // pixel of 2 the spacing is 16, and an area starting at 20 gets its first strip at 16; what
    // lies outside the area is cut off by FillHatched.
    const auto first = [spacing](double from) { return std::floor(from / spacing) * spacing; };
    const double l = bounds.left();
    const double r = bounds.right();
    if (style == Qt::HorPattern || style == Qt::CrossPattern)
        for (double y = first(bounds.top()); y < bounds.bottom(); y += spacing)
            strips.addRect(QRectF(l, y, bounds.width(), pixel));
    if (style == Qt::VerPattern || style == Qt::CrossPattern)
        for (double x = first(l); x < r; x += spacing)
            strips.addRect(QRectF(x, bounds.top(), pixel, bounds.height()));
    // "\": y = x + c; "/": y = c - x.
    if (style == Qt::FDiagPattern || style == Qt::DiagCrossPattern)
        for (double c = first(bounds.top() - r); c < bounds.bottom() - l; c += spacing)
            strips.addPolygon(
                QPolygonF{{l, l + c}, {r, r + c}, {r, r + c + pixel}, {l, l + c + pixel}, {l, l + c}});
    if (style == Qt::BDiagPattern || style == Qt::DiagCrossPattern)
        for (double c = first(bounds.top() + l); c < bounds.bottom() + r; c += spacing)
            strips.addPolygon(
                QPolygonF{{l, c - l}, {r, c - r}, {r, c - r + pixel}, {l, c - l + pixel}, {l, c - l}});
    return strips;
}

} // namespace TBorlexMetafileEngineDetail

using namespace TBorlexMetafileEngineDetail;

// AllFeatures makes the painter hand over transforms, patterns, gradients and opacity as they are
// instead of emulating them, so the methods below have to deal with each. The recorder is held by
// reference and must outlive the engine.
TBorlexMetafileEngine::TBorlexMetafileEngine(TMetafileRecorder& recorder)
    : QPaintEngine(QPaintEngine::AllFeatures), FRecorder(recorder)
{
}

TBorlexMetafileEngine::~TBorlexMetafileEngine() = default;

bool TBorlexMetafileEngine::begin(QPaintDevice*)
{
    FTransform = QTransform();
    FPen = QPen();
    FBrush = QBrush();
    FClipOn = false;
    FClip = QPainterPath();
    return true;
}

// Nothing is written here; the bytes are completed by the recorder's Finish, which the device
// calls.
bool TBorlexMetafileEngine::end()
{
    return true;
}

QPaintEngine::Type TBorlexMetafileEngine::type() const
{
    return QPaintEngine::User;
}

void TBorlexMetafileEngine::updateState(const QPaintEngineState& state)
{
    // Settings whose flag is not set are left as they are, since the state object vouches for the
    // flagged ones. The transform has to be taken over before UpdateClip runs, because that maps
    // the painter's clip with it.
    const DirtyFlags flags = state.state();
    if (flags & DirtyTransform)
        FTransform = state.transform();
    if (flags & DirtyPen)
        FPen = state.pen();
    if (flags & DirtyBrush)
        FBrush = state.brush();
    if (flags & DirtyBackground)
        FBackground = state.backgroundBrush();
    if (flags & DirtyBackgroundMode)
        FBackgroundMode = state.backgroundMode();
    if (flags & DirtyOpacity)
        FOpacity = state.opacity();
    if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
        UpdateClip();
}

void TBorlexMetafileEngine::UpdateClip()
{
    const QPainter* p = painter();
    FClipOn = p && p->hasClipping();
    FClip = QPainterPath();
    FClipBounds = QRectF();
    FClipIsRectangle = false;
    if (FClipOn) {
        // The painter combines the clips it was given; in device units, merged into outlines.
        FClip = FTransform.map(p->clipPath()).simplified();
        FClipBounds = FClip.boundingRect();
        QRectF rectangle;
        FClipIsRectangle = TMetafileRecorder::IsRectangle(FClip, rectangle);
    }
    // The recorder hears of the clip when it differs from the last one passed on, which saves
    // repeated records when the painter reports the same clip again. An empty path is sent both
    // for no clip and for a clip that leaves nothing, hence the ClippedAway tests in the drawing
    // methods.
    const QPainterPath recorded = FClipOn ? FClip : QPainterPath();
    if (recorded != FRecordedClip) {
        FRecorder.Clip(recorded);
        FRecordedClip = recorded;
    }
}

// Tells a clip that leaves nothing from no clip at all; FClip is empty in both cases, and FClipOn
// makes the difference.
bool TBorlexMetafileEngine::ClippedAway() const
{
    return FClipOn && FClip.isEmpty();
}

// True means the drawing needs no cutting. For a rectangular clip the comparison of two rectangles
// is enough and spares the costlier path test.
bool TBorlexMetafileEngine::InsideClip(const QRectF& bounds) const
{
    if (!FClipOn)
        return true;
    return FClipIsRectangle ? FClipBounds.contains(bounds) : FClip.contains(bounds);
}

bool TBorlexMetafileEngine::OutsideClip(const QRectF& bounds) const
{
    // QRectF finds no intersection with a rectangle of zero width or height, so without the half
    // unit added on each side a level or upright line would count as outside. The test uses the
    // clip's bounds: false does not yet mean that something is visible.
    return FClipOn && !FClipBounds.intersects(bounds.adjusted(-0.5, -0.5, 0.5, 0.5));
}

double TBorlexMetafileEngine::PatternPixel() const
{
    // A hatch is drawn as the screen shows it: its pixels 1/96 inch.
    const QPaintDevice* device = paintDevice();
    // At 2540 units per inch a pattern pixel is 2540 / 96, about 26.5 units. The brush's own
    // transform scales it but the painter's does not, so a hatch keeps its density when the
    // drawing is zoomed.
    const double dpi = device && device->logicalDpiX() > 0 ? device->logicalDpiX() : 96.0;
    return dpi / 96.0 * Scale(FBrush.transform());
}

// --- Shapes ------------------------------------------------------------------------------------

void TBorlexMetafileEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode)
{
    if (!points || pointCount < 2)
        return;
    QPainterPath path;
    path.moveTo(points[0]);
    for (int i = 1; i < pointCount; ++i)
        path.lineTo(points[i]);
    // A polyline stays open and unfilled; the other modes close the figure, so the pen also draws
    // the edge back to the first point.
    if (mode != PolylineMode)
        path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    DrawShape(path, mode != PolylineMode);
}

void TBorlexMetafileEngine::drawPath(const QPainterPath& path)
{
    DrawShape(path, true);
}

void TBorlexMetafileEngine::DrawShape(const QPainterPath& path, bool fill)
{
    if (path.isEmpty() || ClippedAway())
        return;
    // From here on everything is in device units, and the methods called below must not apply
    // FTransform to the shape again.
    const QPainterPath device = FTransform.map(path);
    const bool filled = fill && FBrush.style() != Qt::NoBrush && FBrush.color().alpha() > 0 && FOpacity > 0;
    const TStroke stroke = StrokeOf(FPen);
    // A plain fill outlined by a plain pen, inside the clip, is one record.
    const double reach = stroke.Width / 2 + 1;
    const QRectF bounds = device.boundingRect().adjusted(-reach, -reach, reach, reach);
    // Each condition guards something the single record would get wrong: computed dashes need
    // separate lines, a dashed pen on an opaque background needs its gaps painted first, an open
    // figure would gain an edge, and a shape across the clip has to be cut.
    if (filled && !stroke.Null && stroke.Dashes.isEmpty() && FBrush.style() == Qt::SolidPattern &&
        (FPen.style() == Qt::SolidLine || FBackgroundMode == Qt::TransparentMode) &&
        !HasOpenFigures(device) && InsideClip(bounds)) {
        FRecorder.SelectPen(MetafilePen(FPen, stroke));
        FRecorder.SelectBrush(TMetafileBrush{false, Opaque(FBrush.color(), FOpacity)});
        if (HasCurves(device))
            FRecorder.Path(device, true, true);
        else
            FRecorder.Polygons(device.toSubpathPolygons(), device.fillRule());
        return;
    }
    // The fill comes first so that the inner half of the outline lies on top of it.
    if (filled)
        Fill(device);
    if (!stroke.Null)
        Stroke(device);
}

void TBorlexMetafileEngine::Fill(const QPainterPath& area)
{
    switch (FBrush.style()) {
    case Qt::NoBrush:
        return;
    case Qt::HorPattern:
    case Qt::VerPattern:
    case Qt::CrossPattern:
    case Qt::BDiagPattern:
    case Qt::FDiagPattern:
    case Qt::DiagCrossPattern:
        FillHatched(area);
        return;
    case Qt::TexturePattern:
        FillTextured(area);
        return;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern:
        FillSolid(area,
                  Opaque(FBrush.gradient() ? GradientColor(*FBrush.gradient()) : FBrush.color(), FOpacity));
        return;
    default:
        // Besides solid brushes the dense patterns land here and are filled plain in the brush's
        // colour.
        FillSolid(area, Opaque(FBrush.color(), FOpacity));
        return;
    }
}

// The common end of the fills, and of outlines turned into areas by StrokeWith. The area is in
// device units and the colour already mixed by Opaque. This is where the area is cut to the clip,
// so callers may pass shapes that reach beyond it.
void TBorlexMetafileEngine::FillSolid(const QPainterPath& area, QRgb color)
{
    const QRectF bounds = area.boundingRect();
    if (area.isEmpty() || OutsideClip(bounds))
        return;
    const QPainterPath clipped = InsideClip(bounds) ? area : area.intersected(FClip);
    if (clipped.isEmpty())
        return;
    // Without this the pen of an earlier stroke would stay selected and outline the area.
    FRecorder.SelectPen(TMetafilePen{});
    FRecorder.SelectBrush(TMetafileBrush{false, color});
    if (HasCurves(clipped))
        FRecorder.Path(clipped, true, false);
    else
        FRecorder.Polygons(clipped.toSubpathPolygons(), clipped.fillRule());
}

void TBorlexMetafileEngine::FillHatched(const QPainterPath& area)
{
    // On an opaque background the space between the hatch lines shows the background colour, so it
    // is laid down before the strips.
    if (FBackgroundMode == Qt::OpaqueMode && FBackground.style() != Qt::NoBrush)
        FillSolid(area, Opaque(FBackground.color(), FOpacity));
    QRectF bounds = area.boundingRect();
    // Limits the strips to the visible part, which also keeps a huge shape under a small clip
    // below the piece limit.
    if (FClipOn)
        bounds &= FClipBounds;
    const double pixel = PatternPixel();
    if (bounds.isEmpty() || pixel <= 0)
        return;
    const QRgb color = Opaque(FBrush.color(), FOpacity);
    // Width plus height over the spacing estimates the number of strips. A page of 21000 by 29700
    // units with a pixel of 26.5 gives 50700 / 212, about 239, far below the limit.
    if ((bounds.width() + bounds.height()) / (8 * pixel) > MostPieces) {
        FillSolid(area, color);
        return;
    }
    FillSolid(area.intersected(HatchStrips(FBrush.style(), bounds, pixel)), color);
}

void TBorlexMetafileEngine::FillTextured(const QPainterPath& area)
{
    // In this format every scan line is an array of QRgb values with colour not premultiplied by
    // alpha, as the cast and fromRgba below require.
    const QImage tile = FBrush.textureImage().convertToFormat(QImage::Format_ARGB32);
    QRectF bounds = area.boundingRect();
    if (FClipOn)
        bounds &= FClipBounds;
    // Brush transform first, then the painter's. What is used of the result is its origin and mean
    // scale, so the tile's cells are upright rectangles made of square pixels.
    const QTransform placed = FBrush.transform() * FTransform;
    const double pixel = Scale(placed);
    if (tile.isNull() || bounds.isEmpty() || pixel <= 0) {
        FillSolid(area, Opaque(FBrush.color(), FOpacity));
        return;
    }
    const QPointF origin = placed.map(QPointF(0, 0));
    const double cellW = tile.width() * pixel;
    const double cellH = tile.height() * pixel;
    // The cells that touch the bounds, end exclusive. With cells 16 wide from an origin of 0,
    // bounds from 20 to 50 give floor(1.25) = 1 and ceil(3.125) = 4, so columns 1 to 3.
    const int64_t col0 = int64_t(std::floor((bounds.left() - origin.x()) / cellW));
    const int64_t col1 = int64_t(std::ceil((bounds.right() - origin.x()) / cellW));
    const int64_t row0 = int64_t(std::floor((bounds.top() - origin.y()) / cellH));
    const int64_t row1 = int64_t(std::ceil((bounds.bottom() - origin.y()) / cellH));
    // The runs of one colour in each row of the tile: start, end, row.
    struct TRun
    {
        int From;
        int To;
        int Row;
    };
    // Grouping by colour lets each colour be filled with one call, and equal neighbours in a row
    // share one rectangle: a row A A B gives the runs 0 to 2 and 2 to 3.
    std::map<QRgb, std::vector<TRun>> runs;
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < tile.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        for (int x = 0; x < tile.width();) {
            int end = x + 1;
            while (end < tile.width() && line[end] == line[x])
                ++end;
            const QColor color = QColor::fromRgba(line[x]);
            const QRgb opaque = Opaque(color, 1);
            // The sums are weighted by run length for the average colour. Fully transparent pixels
            // count as white here but get no run, so the page shows through them when the cells
            // are drawn.
            red += qRed(opaque) * (end - x);
            green += qGreen(opaque) * (end - x);
            blue += qBlue(opaque) * (end - x);
            if (color.alpha() > 0)
                runs[opaque].push_back(TRun{x, end, y});
            x = end;
        }
    }
    int64_t pieces = 0;
    for (const auto& [color, list] : runs)
        pieces += int64_t(list.size());
    // The count is runs per tile times cells. A tile of 64 runs may repeat 1562 times (99968
    // pieces); one cell more gives 100032 and falls back to the average.
    pieces *= (col1 - col0) * (row1 - row0);
    if (pieces > MostPieces) {
        // Too fine to draw cell by cell: the colour the pattern shows on average.
        const double n = double(tile.width()) * tile.height();
        FillSolid(area, qRgb(int(red / n), int(green / n), int(blue / n)));
        return;
    }
    QRectF rectangle;
    // For a rectangular area each cell is trimmed by itself, which avoids intersecting two paths
    // that may hold thousands of rectangles.
    const bool rectangular = TMetafileRecorder::IsRectangle(area, rectangle);
    for (const auto& [color, list] : runs) {
        QPainterPath cells;
        for (int64_t j = row0; j < row1; ++j)
            for (int64_t i = col0; i < col1; ++i)
                for (const TRun& run : list) {
                    QRectF cell(origin.x() + i * cellW + run.From * pixel,
                                origin.y() + j * cellH + run.Row * pixel, (run.To - run.From) * pixel, pixel);
                    if (rectangular)
                        cell &= rectangle;
                    if (!cell.isEmpty())
                        cells.addRect(cell);
                }
        FillSolid(rectangular ? cells : area.intersected(cells), Opaque(QColor(color), FOpacity));
    }
}

// --- Lines --------------------------------------------------------------------------------------

TBorlexMetafileEngine::TStroke TBorlexMetafileEngine::StrokeOf(const QPen& pen) const
{
    // Returned as it is, the default stroke stands for no line at all; callers test Null before
    // they draw.
    TStroke stroke;
    if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush || pen.color().alpha() == 0 ||
        FOpacity <= 0)
        return stroke;
    stroke.Null = false;
    const bool cosmetic = pen.isCosmetic();
    // A cosmetic pen keeps its width under any transform; another grows with the mean scale, so a
    // width of 3 under a scale of 4 becomes 12 units.
    stroke.Width = cosmetic ? pen.widthF() : pen.widthF() * Scale(FTransform);
    // A thin cosmetic pen in a named dash style leaves Dashes empty and passes the style on
    // through MetafilePen. Custom dashes and wider pens get computed lengths instead.
    const bool deviceDash = cosmetic && pen.widthF() <= 1 && DashOf(pen.style()) != TMetafilePen::Solid;
    if (pen.style() != Qt::SolidLine && !deviceDash) {
        // Dashes are given in pen widths (a width of 0 counts as 1).
        const double unit = std::max(stroke.Width, 1.0);
        // The pattern 3, 2 of a pen 10 units wide becomes 30, 20; the offset is scaled alike so
        // that it fits the lengths.
        for (qreal length : pen.dashPattern())
            stroke.Dashes.append(length * unit);
        stroke.DashOffset = pen.dashOffset() * unit;
    }
    return stroke;
}

TMetafilePen TBorlexMetafileEngine::MetafilePen(const QPen& pen, const TStroke& stroke) const
{
    TMetafilePen result;
    if (stroke.Null)
        return result;
    result.Null = false;
    result.Color = Opaque(pen.color(), FOpacity);
    result.Cosmetic = pen.isCosmetic() && pen.widthF() <= 1;
    // A line that is not thin and cosmetic is at least 1 unit wide, as 0.3 would otherwise round
    // to 0, the value used for cosmetic pens.
    result.Width = result.Cosmetic ? 0 : std::max(1, int(std::lround(stroke.Width)));
    // When the dashes are computed the pen has to be solid, or each piece would be dashed once
    // more.
    result.DashStyle = result.Cosmetic && stroke.Dashes.isEmpty() ? DashOf(pen.style()) : TMetafilePen::Solid;
    result.Cap = pen.capStyle();
    result.Join = pen.joinStyle();
    return result;
}

void TBorlexMetafileEngine::Stroke(const QPainterPath& line)
{
    const TStroke stroke = StrokeOf(FPen);
    if (stroke.Null)
        return;
    // The gaps of a dashed line on an opaque background show the background colour.
    if (FBackgroundMode == Qt::OpaqueMode && FPen.style() != Qt::SolidLine &&
        FBackground.style() != Qt::NoBrush) {
        QPen background = FPen;
        background.setStyle(Qt::SolidLine);
        background.setColor(FBackground.color());
        // Made anew for the solid copy, so it carries no dashes and covers the whole length; the
        // dashed line then goes on top.
        const TStroke solid = StrokeOf(background);
        StrokeWith(line, solid, MetafilePen(background, solid));
    }
    StrokeWith(line, stroke, MetafilePen(FPen, stroke));
}

void TBorlexMetafileEngine::StrokeWith(const QPainterPath& line, const TStroke& stroke,
                                       const TMetafilePen& pen)
{
    // Half the width lies on each side of the centre line, and 1 unit more allows for rounding: a
    // width of 10 reaches 6 units beyond the path.
    const double reach = stroke.Width / 2 + 1;
    const QRectF bounds = line.boundingRect().adjusted(-reach, -reach, reach, reach);
    if (OutsideClip(bounds))
        return;
    const bool inside = InsideClip(bounds);
    // The plain case keeps curves as curves. Past this point the line is flattened into polylines,
    // because dashing and cutting work on straight segments.
    if (stroke.Dashes.isEmpty() && inside) {
        FRecorder.SelectPen(pen);
        FRecorder.SelectBrush(TMetafileBrush{});
        if (HasCurves(line))
            FRecorder.Path(line, false, true);
        else
            FRecorder.Polylines(line.toSubpathPolygons());
        return;
    }
    QList<QPolygonF> lines = line.toSubpathPolygons();
    QList<QPolygonF> dashes;
    // When Dashed gives up, the lines stay whole and the line is drawn solid, whatever part of the
    // dashes was already built.
    if (!stroke.Dashes.isEmpty() && Dashed(lines, stroke.Dashes, stroke.DashOffset, dashes))
        lines = dashes;
    if (!inside && !FClipIsRectangle) {
        // Cut the outline of the line to the clip and fill it in the pen's colour.
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(stroke.Width, 1.0));
        stroker.setCapStyle(FPen.capStyle());
        stroker.setJoinStyle(FPen.joinStyle());
        QPainterPath centre;
        for (const QPolygonF& l : lines)
            centre.addPolygon(l);
        QPainterPath outline = stroker.createStroke(centre);
        // A line that crosses itself, or dashes that touch, stay filled where they overlap; the
        // odd-even rule would leave gaps there.
        outline.setFillRule(Qt::WindingFill);
        FillSolid(outline.simplified(), pen.Color);
        return;
    }
    // Against a rectangular clip the centre line is cut, so the result remains a line with a pen
    // instead of a filled area.
    if (!inside)
        lines = ClipLines(lines, FClipBounds);
    if (lines.isEmpty())
        return;
    FRecorder.SelectPen(pen);
    FRecorder.SelectBrush(TMetafileBrush{});
    FRecorder.Polylines(lines);
}

// --- Text ---------------------------------------------------------------------------------------

void TBorlexMetafileEngine::drawTextItem(const QPointF& point, const QTextItem& textItem)
{
    const QString text = textItem.text();
    // Text takes its colour from the pen, so without a pen there is nothing to draw.
    if (text.isEmpty() || ClippedAway() || FPen.style() == Qt::NoPen)
        return;
    const QFont font = textItem.font();
    // A text outside the clip is left out; the players clip one across its edge.
    const QRectF logical(point.x(), point.y() - textItem.ascent(), textItem.width(),
                         textItem.ascent() + textItem.descent());
    if (OutsideClip(FTransform.mapRect(logical)))
        return;
    const QPointF baseline = FTransform.map(point);
    const double angle = std::atan2(FTransform.m12(), FTransform.m11());
    // The lengths of the mapped unit vectors: alongX stretches the advances, alongY the height, so
    // unequal scales are kept apart.
    const double alongX = std::hypot(FTransform.m11(), FTransform.m12());
    const double alongY = std::hypot(FTransform.m21(), FTransform.m22());
    const QPaintDevice* device = paintDevice();
    // The pixel size is -1 for a font set in points. A 10 point font on a device of 2540 dots per
    // inch then gives 10 * 2540 / 72, about 353 units.
    const double em = font.pixelSize() > 0 ? font.pixelSize()
                                           : font.pointSizeF() * (device ? device->logicalDpiY() : 96) / 72.0;
    TMetafileFont metafileFont;
    metafileFont.Family = font.family();
    metafileFont.Height = std::max(1, int(std::lround(em * alongY)));
    // Tenths of a degree, counter-clockwise, while the painter's angles grow clockwise as y points
    // down. A turn by 90 gives -900; the remainder keeps the sign, so 3600 is added and 2700
    // results.
    int escapement = int(std::lround(-angle * 1800.0 / std::numbers::pi)) % 3600;
    metafileFont.Escapement = escapement < 0 ? escapement + 3600 : escapement;
    metafileFont.Weight = std::clamp(int(font.weight()), 1, 1000);
    metafileFont.Italic = font.italic();
    // Each character advances as far as the painter laid it out.
    const QFontMetricsF metrics(font);
    std::vector<double> advances(size_t(text.size()), 0.0);
    double laid = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // Measuring the text up to and including each character, and taking the difference to the
        // previous measure, lets kerning with the characters before it enter the advance.
        const double next = metrics.horizontalAdvance(text.left(i + units));
        // There is one entry for each UTF-16 unit. A surrogate pair is measured as one character:
        // its first unit takes the advance and its second keeps 0.
        advances[size_t(i)] = next - laid;
        laid = next;
        i += units;
    }
    // The metrics may be at another resolution than the layout, so the advances are scaled to add
    // up to the item's width: 50 measured against 1000 laid out gives a factor of 20. Text that
    // measures nothing keeps factor 1.
    const double fit = laid > 0 ? textItem.width() / laid : 1.0;
    for (double& advance : advances)
        advance *= fit * alongX;
    FRecorder.Text(baseline, text, advances, metafileFont, Opaque(FPen.color(), FOpacity));
}

// --- Pictures -----------------------------------------------------------------------------------

void TBorlexMetafileEngine::drawPixmap(const QRectF& rectangle, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(rectangle, pixmap.toImage(), source);
}

void TBorlexMetafileEngine::drawImage(const QRectF& rectangle, const QImage& image, const QRectF& source,
                                      Qt::ImageConversionFlags)
{
    if (image.isNull() || rectangle.isEmpty() || ClippedAway())
        return;
    // A null source means the whole picture. A part is rounded outwards to whole pixels, so no
    // partly covered pixel at its edge is lost.
    QImage picture = source.isNull() || source.toAlignedRect() == image.rect()
                         ? image
                         : image.copy(source.toAlignedRect());
    if (picture.isNull())
        return;
    QRectF target;
    if (FTransform.type() <= QTransform::TxScale) {
        target = FTransform.mapRect(rectangle);
        // mapRect gives an upright rectangle even for a negative scale, so the mirroring has to be
        // carried out on the pixels.
        picture = picture.mirrored(FTransform.m11() < 0, FTransform.m22() < 0);
    } else {
        // Turned or sheared: the picture drawn upright into its bounds, at its own resolution.
        target = FTransform.map(QPolygonF(rectangle)).boundingRect();
        // Picture pixels per device unit, at most 4096 pixels a side.
        const double alongX = std::hypot(FTransform.m11(), FTransform.m12());
        // A picture 100 pixels wide over 100 device units has density 1. If its turned bounds are
        // 8000 units long, the limit of 4096 / 8000 = 0.512 applies instead.
        const double density = std::min(picture.width() / std::max(rectangle.width() * alongX, 1e-9),
                                        4096.0 / std::max({target.width(), target.height(), 1.0}));
        QImage upright(std::max(1, int(std::ceil(target.width() * density))),
                       std::max(1, int(std::ceil(target.height() * density))),
                       QImage::Format_ARGB32_Premultiplied);
        upright.fill(Qt::transparent);
        QPainter painter(&upright);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Painter transforms work in reverse order of the calls: a point first goes through
        // FTransform, then moves so that the bounds start at 0, and is scaled to pixels last.
        painter.scale(density, density);
        painter.translate(-target.topLeft());
        painter.setTransform(FTransform, true);
        painter.drawImage(rectangle, picture);
        painter.end();
        picture = upright;
    }
    if (OutsideClip(target))
        return;
    if (!InsideClip(target)) {
        // Cut to the clip: a rectangle crops the picture, another shape leaves the rest transparent.
        const QRectF shown = target & FClipBounds;
        const double sx = picture.width() / target.width();
        const double sy = picture.height() / target.height();
        const QRect pixels = QRectF((shown.left() - target.left()) * sx, (shown.top() - target.top()) * sy,
                                    shown.width() * sx, shown.height() * sy)
                                 .toAlignedRect()
                                 .intersected(picture.rect());
        picture = picture.copy(pixels);
        // The crop was rounded outwards to whole pixels, so the target is worked out again from
        // it, or the picture would be stretched. With 50 pixels over 100 units and a clip from 25
        // to 75, pixels 12.5 to 37.5 become 12 to 38 and the target runs from 24 to 76.
        target = QRectF(target.left() + pixels.left() / sx, target.top() + pixels.top() / sy,
                        pixels.width() / sx, pixels.height() / sy);
        if (!FClipIsRectangle && !picture.isNull()) {
            QImage masked(picture.size(), QImage::Format_ARGB32_Premultiplied);
            masked.fill(Qt::transparent);
            QPainter painter(&masked);
            // Takes device units to pixels of the cropped picture: it first subtracts the new
            // target's corner and then scales. The corner must therefore be updated before this.
            QTransform toPicture;
            toPicture.scale(sx, sy);
            toPicture.translate(-target.left(), -target.top());
            painter.setClipPath(toPicture.map(FClip));
            painter.drawImage(0, 0, picture);
            painter.end();
            picture = masked;
        }
    }
    // The crop may have left no pixels, and then there is nothing to record.
    if (!picture.isNull() && !target.isEmpty())
        FRecorder.Image(target, picture);
}
