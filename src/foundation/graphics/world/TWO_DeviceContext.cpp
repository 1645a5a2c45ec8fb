/*
 * Turns drawing calls in integer coordinates into QPainter calls and, when a recording list is
 * given, into lines of text. Painter and list are each optional: a drawing method records first
 * and then returns if there is no painter. Pen, brush, font, colours, position and clip live in
 * FState; a shape method hands pen, brush and background to the painter just before it draws, so
 * changes to them take effect at the next shape. A new clip goes to the painter at once instead.
 * The constructor saves the painter's state and the destructor restores it, so the painter has to
 * outlive this object.
 */
#include "foundation/graphics/world/TWO_DeviceContext.h"

#include "foundation/graphics/TW_FontResolver.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace TWODeviceContextDetail {

// The result is fully opaque, which PatternTile relies on for its foreground pixels.
QColor ToQColor(uint32_t color)
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    Ext_ColorToRGB(color, red, green, blue);
    return QColor(red, green, blue);
}

// InsideFrame is drawn as a plain solid line; the box is not shrunk by the pen width for it.
Qt::PenStyle ToQtPenStyle(TWO_PenStyle style)
{
    switch (style) {
    case TWO_PenStyle::Dash:
        return Qt::DashLine;
    case TWO_PenStyle::Dot:
        return Qt::DotLine;
    case TWO_PenStyle::DashDot:
        return Qt::DashDotLine;
    case TWO_PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case TWO_PenStyle::Null:
        return Qt::NoPen;
    case TWO_PenStyle::Solid:
    case TWO_PenStyle::InsideFrame:
        break;
    }
    return Qt::SolidLine;
}

// ApplyPenAndBrush handles Pattern and Null itself before it calls this, so the solid result for
// Pattern does not show there.
Qt::BrushStyle ToQtBrushStyle(TWO_BrushStyle style)
{
    switch (style) {
    case TWO_BrushStyle::Null:
        return Qt::NoBrush;
    case TWO_BrushStyle::Horizontal:
        return Qt::HorPattern;
    case TWO_BrushStyle::Vertical:
        return Qt::VerPattern;
    case TWO_BrushStyle::ForwardDiagonal:
        return Qt::FDiagPattern;
    case TWO_BrushStyle::BackwardDiagonal:
        return Qt::BDiagPattern;
    case TWO_BrushStyle::Cross:
        return Qt::CrossPattern;
    case TWO_BrushStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    case TWO_BrushStyle::Solid:
    case TWO_BrushStyle::Pattern:
        break;
    }
    return Qt::SolidPattern;
}

// Device coordinates beyond this lie far off any device. Qt's integer rectangles overflow near the
// ends of the int range, so the edges of a box are kept within it: what is cut off is never seen.
constexpr int32_t DeviceLimit = 1 << 29;

// A box as given (either corner first) with its right and bottom edge left out: the pixels it
// covers as a Qt rectangle whose stroke (one pixel) lies on its outermost pixels.
QRect CoveredBox(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Clamping comes before the subtraction: with both edges within 2^29 of zero the width is at
    // most 2^30, which still fits an int32_t.
    const auto onDevice = [](int32_t v) { return std::clamp(v, -DeviceLimit, DeviceLimit); };
    const int32_t l = onDevice(std::min(left, right));
    const int32_t t = onDevice(std::min(top, bottom));
    const int32_t w = onDevice(std::max(left, right)) - l;
    const int32_t h = onDevice(std::max(top, bottom)) - t;
    // Qt strokes a rectangle of width w over w + 1 pixels, hence the 1 taken off. The box 10, 10,
    // 20, 15 becomes QRect(10, 10, 9, 4) and covers columns 10 to 19 and rows 10 to 14. The lower
    // bound of 0 matters when both edges lie beyond the same limit and clamp to one value.
    return QRect(l, t, std::max(w - 1, 0), std::max(h - 1, 0));
}

// The angle (degrees, counter-clockwise from the x axis, y downward on the device) at which the
// ray from the box's centre through the point meets the ellipse, as Qt measures ellipse angles.
double EllipseAngle(const QRectF& box, int32_t x, int32_t y)
{
    // Dividing by the half axes turns the ray's angle into the parameter angle of the ellipse. In
    // a box of 200 by 100 at the origin, the point 200, 0 gives dx 100 and dy 50, so atan2(1, 1)
    // is 45 degrees, though the ray itself rises by about 27. The minimum of 1 for the axes avoids
    // a division by zero in a flat box.
    const QPointF centre = box.center();
    const double a = std::max(box.width(), 1.0) / 2.0;
    const double b = std::max(box.height(), 1.0) / 2.0;
    const double dx = x - centre.x();
    const double dy = centre.y() - y;
    if (dx == 0 && dy == 0)
        return 0;
    return std::atan2(dy / b, dx / a) * 180.0 / std::numbers::pi;
}

// The 8 x 8 tile of a pattern brush in brush and background colour (clear when transparent).
QImage PatternTile(const std::array<uint8_t, 8>& rows, uint32_t color, uint32_t background, bool transparent)
{
    // The highest bit of a row is its leftmost pixel: a row of 0xF0 has its left four pixels in
    // the brush colour and the right four in the background.
    QImage tile(8, 8, QImage::Format_ARGB32);
    const QRgb fore = ToQColor(color).rgb();
    const QRgb back = transparent ? qRgba(0, 0, 0, 0) : ToQColor(background).rgb();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, (rows[size_t(y)] & (0x80u >> x)) ? fore : back);
    return tile;
}

// The size of a tile pixel, 1/96 inch, in the painter's coordinates.
double TilePixelSize(const QPainter& painter)
{
    // On a device of 600 dpi this gives 6.25 units without scaling and 3.125 under a world scale
    // of 2. The scale is the length of the transformed x unit, so a rotation does not change it. A
    // missing device counts as 96 dpi.
    const QPaintDevice* device = painter.device();
    const double dpi = device && device->logicalDpiX() > 0 ? device->logicalDpiX() : 96.0;
    const QTransform& t = painter.worldTransform();
    const double scale = std::hypot(t.m11(), t.m12());
    return scale > 0 ? dpi / 96.0 / scale : 1.0;
}

QString Coordinates(std::initializer_list<int32_t> values)
{
    QString text;
    for (int32_t v : values)
        text += u' ' + QString::number(v);
    return text;
}

// Joins x and y with a comma to keep the points apart, as in "Polyline 0,0 10,5".
QString PointList(const std::vector<QPoint>& points)
{
    QString text;
    for (const QPoint& p : points)
        text += u' ' + QString::number(p.x()) + u',' + QString::number(p.y());
    return text;
}

} // namespace TWODeviceContextDetail

TWO_DeviceContext::TWO_DeviceContext(QPainter* painter, QStringList* recording)
    : FPainter(painter), FRecording(recording)
{
    if (FPainter) {
        FPainter->save();
        // Pixel-exact output, as the element code computes it.
        FPainter->setRenderHint(QPainter::Antialiasing, false);
    }
}

// Pops the save made by the constructor, which takes back the clip, pen, brush and render hint set
// meanwhile. Any other save on the same painter has to be restored before this runs.
TWO_DeviceContext::~TWO_DeviceContext()
{
    if (FPainter)
        FPainter->restore();
}

// Replaces the whole state but passes on just the clip, and that only when it differs, because the
// rest is read at the next drawing call. Nothing is recorded here.
void TWO_DeviceContext::SetState(const TState& state)
{
    // Has to be worked out before FState is overwritten. Two unclipped states count as equal
    // whatever their Clip holds.
    const bool clipChanged = state.Clipped != FState.Clipped || (state.Clipped && state.Clip != FState.Clip);
    FState = state;
    if (!clipChanged || !FPainter)
        return;
    if (FState.Clipped)
        FPainter->setClipRegion(FState.Clip);
    else
        FPainter->setClipping(false);
}

void TWO_DeviceContext::SetClipRegion(const QRegion& region)
{
    FState.Clipped = true;
    FState.Clip = region;
    // Just the bounding box is recorded, so regions of different shape with equal bounds give the
    // same line. QRect::right() is the last column inside, hence the + 1: a region of 10 by 10 at
    // the origin reads 0 0 10 10.
    if (FRecording)
        Record(u"ClipRegion"_s +
               TWODeviceContextDetail::Coordinates({region.boundingRect().left(), region.boundingRect().top(),
                                                    region.boundingRect().right() + 1,
                                                    region.boundingRect().bottom() + 1}));
    if (FPainter)
        FPainter->setClipRegion(region);
}

void TWO_DeviceContext::RemoveClipRegion()
{
    FState.Clipped = false;
    FState.Clip = QRegion();
    if (FRecording)
        Record(u"ClipRemoved"_s);
    if (FPainter)
        FPainter->setClipping(false);
}

// Needs a painter; callers check that first. Pen and brush are both set on every call, to NoPen or
// NoBrush if need be, because the painter still holds those of the shape before.
void TWO_DeviceContext::ApplyPenAndBrush(bool outline, bool fill)
{
    using namespace TWODeviceContextDetail;
    if (outline && FState.Pen.Style != TWO_PenStyle::Null) {
        QPen pen(ToQColor(FState.Pen.Color));
        pen.setStyle(ToQtPenStyle(FState.Pen.Style));
        // Width 0 is one pixel of the device, also under a scaled painter.
        const int32_t width = std::max(FState.Pen.Width, 0);
        pen.setWidth(width);
        pen.setCosmetic(width == 0);
        pen.setCapStyle(FState.Pen.Geometric ? Qt::RoundCap : Qt::FlatCap);
        pen.setJoinStyle(FState.Pen.Geometric ? Qt::RoundJoin : Qt::MiterJoin);
        if (!FState.Pen.Dashes.empty()) {
            // Qt takes dashes in pen widths, each above 0, in pairs.
            QList<qreal> pattern;
            const double unit = std::max(width, 1);
            for (int32_t length : FState.Pen.Dashes)
                pattern.append(std::max(double(length), 0.01) / unit);
            // At width 4 the lengths 12, 8, 12 become 3, 2, 3; the last is then repeated as the
            // closing gap, giving 3, 2, 3, 3.
            if (pattern.size() % 2 != 0)
                pattern.append(pattern.back());
            // This switches the pen to a custom dash style, so Dashes override the Style of the
            // pen. It has to follow setStyle, which would discard the pattern.
            pen.setDashPattern(pattern);
        }
        FPainter->setPen(pen);
    } else {
        FPainter->setPen(Qt::NoPen);
    }
    if (fill && FState.Brush.Style == TWO_BrushStyle::Pattern) {
        QBrush brush(PatternTile(FState.Brush.Pattern, FState.Brush.Color, FState.BackgroundColor,
                                 FState.BackgroundMode == TWO_BackgroundMode::Transparent));
        // Keeps the tile at 8/96 inch on any device: at 600 dpi its 8 pixels span 50 device pixels
        // rather than 8.
        const double size = TilePixelSize(*FPainter);
        brush.setTransform(QTransform::fromScale(size, size));
        FPainter->setBrush(brush);
    } else if (fill && FState.Brush.Style != TWO_BrushStyle::Null)
        FPainter->setBrush(QBrush(ToQColor(FState.Brush.Color), ToQtBrushStyle(FState.Brush.Style)));
    else
        FPainter->setBrush(Qt::NoBrush);
    // Decides whether the gaps of dashed lines and hatched brushes show the background colour or
    // what lies beneath. The pattern tile already carries its own background.
    FPainter->setBackgroundMode(FState.BackgroundMode == TWO_BackgroundMode::Opaque ? Qt::OpaqueMode
                                                                                    : Qt::TransparentMode);
    FPainter->setBackground(QBrush(ToQColor(FState.BackgroundColor)));
}

// Callers ask FRecording first: the line's text is built only when a test records the calls.
void TWO_DeviceContext::Record(const QString& line)
{
    FRecording->append(line);
}

// Neither draws nor records; the point shows up as the start of the next LineTo.
void TWO_DeviceContext::MoveTo(int32_t x, int32_t y)
{
    FState.Position = QPoint(x, y);
}

// The position moves on even without a painter, so the starting points are right when calls are
// only recorded.
void TWO_DeviceContext::LineTo(int32_t x, int32_t y)
{
    const QPoint from = FState.Position;
    FState.Position = QPoint(x, y);
    if (FRecording)
        Record(u"Line"_s + TWODeviceContextDetail::Coordinates({from.x(), from.y(), x, y}));
    if (!FPainter)
        return;
    ApplyPenAndBrush(true, false);
    FPainter->drawLine(from, FState.Position);
}

// Fewer than two points are recorded but not drawn. The current position is neither used nor
// moved.
void TWO_DeviceContext::Polyline(const std::vector<QPoint>& points)
{
    if (FRecording)
        Record(u"Polyline"_s + TWODeviceContextDetail::PointList(points));
    if (!FPainter || points.size() < 2)
        return;
    ApplyPenAndBrush(true, false);
    FPainter->drawPolyline(points.data(), int(points.size()));
}

void TWO_DeviceContext::Polygon(const std::vector<QPoint>& points)
{
    if (FRecording)
        Record(u"Polygon"_s + TWODeviceContextDetail::PointList(points));
    if (!FPainter || points.size() < 2)
        return;
    ApplyPenAndBrush(true, true);
    // Qt joins the last point to the first. Under the odd-even rule an area enclosed twice stays
    // empty, such as the middle of a five-pointed star drawn in one stroke.
    FPainter->drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
}

void TWO_DeviceContext::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (FRecording)
        Record(u"Rectangle"_s + TWODeviceContextDetail::Coordinates({left, top, right, bottom}));
    // An empty box is recorded but not painted; CoveredBox would turn it into a rectangle of width
    // or height 0, which Qt still strokes. Swapped corners pass, as CoveredBox sorts them.
    if (!FPainter || left == right || top == bottom)
        return;
    ApplyPenAndBrush(true, true);
    FPainter->drawRect(TWODeviceContextDetail::CoveredBox(left, top, right, bottom));
}

void TWO_DeviceContext::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (FRecording)
        Record(u"Ellipse"_s + TWODeviceContextDetail::Coordinates({left, top, right, bottom}));
    if (!FPainter || left == right || top == bottom)
        return;
    ApplyPenAndBrush(true, true);
    FPainter->drawEllipse(TWODeviceContextDetail::CoveredBox(left, top, right, bottom));
}

void TWO_DeviceContext::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                  int32_t cornerWidth, int32_t cornerHeight)
{
    if (FRecording)
        Record(u"RoundRect"_s +
               TWODeviceContextDetail::Coordinates({left, top, right, bottom, cornerWidth, cornerHeight}));
    if (!FPainter || left == right || top == bottom)
        return;
    ApplyPenAndBrush(true, true);
    // The corner sizes are full diameters while Qt takes radii: a corner width of 20 becomes 10. A
    // negative size counts like a positive one.
    FPainter->drawRoundedRect(TWODeviceContextDetail::CoveredBox(left, top, right, bottom),
                              std::abs(cornerWidth) / 2.0, std::abs(cornerHeight) / 2.0, Qt::AbsoluteSize);
}

void TWO_DeviceContext::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3,
                            int32_t x4, int32_t y4)
{
    ArcShape(TArcKind::Arc, left, top, right, bottom, x3, y3, x4, y4);
}

void TWO_DeviceContext::Chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3,
                              int32_t y3, int32_t x4, int32_t y4)
{
    ArcShape(TArcKind::Chord, left, top, right, bottom, x3, y3, x4, y4);
}

void TWO_DeviceContext::Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3,
                            int32_t x4, int32_t y4)
{
    ArcShape(TArcKind::Pie, left, top, right, bottom, x3, y3, x4, y4);
}

// The points x3, y3 and x4, y4 need not lie on the ellipse: each stands for the ray from the
// centre through it, and the arc runs from the first ray to the second.
void TWO_DeviceContext::ArcShape(TArcKind kind, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 int32_t x3, int32_t y3, int32_t x4, int32_t y4)
{
    using namespace TWODeviceContextDetail;
    const QString name = kind == TArcKind::Arc ? u"Arc"_s : kind == TArcKind::Chord ? u"Chord"_s : u"Pie"_s;
    if (FRecording)
        Record(name + Coordinates({left, top, right, bottom, x3, y3, x4, y4}));
    if (!FPainter || left == right || top == bottom)
        return;
    const QRect box = CoveredBox(left, top, right, bottom);
    const double start = EllipseAngle(box, x3, y3);
    // Around the centre 50, 50 of a circle, a start at 100, 50 is 0 degrees and an end at 50, 0 is
    // 90, so the span is 90. With the points swapped it is -90, which the loop turns into 270.
    double span = EllipseAngle(box, x4, y4) - start;
    // Counter-clockwise from the first point to the second; equal points make the whole ellipse.
    while (span <= 0)
        span += 360.0;
    // Qt takes angles in sixteenths of a degree: 90 degrees is 1440.
    const int qtStart = int(std::lround(start * 16.0));
    const int qtSpan = int(std::lround(span * 16.0));
    // An arc is an open line and gets no brush; chord and pie are closed and filled.
    ApplyPenAndBrush(true, kind != TArcKind::Arc);
    switch (kind) {
    case TArcKind::Arc:
        FPainter->drawArc(box, qtStart, qtSpan);
        break;
    case TArcKind::Chord:
        FPainter->drawChord(box, qtStart, qtSpan);
        break;
    case TArcKind::Pie:
        FPainter->drawPie(box, qtStart, qtSpan);
        break;
    }
}

void TWO_DeviceContext::FillRegion(const QRegion& region)
{
    const QRect bounds = region.boundingRect();
    if (FRecording)
        Record(u"FillRegion"_s + TWODeviceContextDetail::Coordinates(
                                     {bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1}));
    if (!FPainter || region.isEmpty())
        return;
    // Called for the brush alone: fillPath below reads it back from the painter, so patterns,
    // hatches and the null brush work as they do for shapes. No outline is drawn.
    ApplyPenAndBrush(false, true);
    QPainterPath path;
    path.addRegion(region);
    FPainter->fillPath(path, FPainter->brush());
}

// --- Text ----------------------------------------------------------------------------------------

const TWO_FontFace& TWO_DeviceContext::SelectedFace() const
{
    if (FState.Font.Face)
        return *FState.Font.Face;
    // Resolved once, at the first call without a selected face, and kept until the program ends,
    // so the returned reference stays valid. A reference to the face in FState should not be kept
    // across a change of state.
    static const TWO_FontFacePtr fallback = TW_FontResolver::DefaultFace();
    return *fallback;
}

// Measures with the font face alone, so it works without a painter. The escapement is left out:
// the size is that of the unrotated text.
QSize TWO_DeviceContext::TextExtent(const QString& text) const
{
    const TWO_FontFace& face = SelectedFace();
    return QSize(face.TextWidth(text), face.Height);
}

TWO_TextMetrics TWO_DeviceContext::TextMetrics() const
{
    const TWO_FontFace& face = SelectedFace();
    return TWO_TextMetrics{face.Height, face.Ascent, face.Descent, face.ExternalLeading};
}

void TWO_DeviceContext::TextOut(int32_t x, int32_t y, const QString& text)
{
    if (FRecording)
        Record(u"TextOut"_s + TWODeviceContextDetail::Coordinates({x, y, FState.Font.Escapement}) + u' ' +
               text);
    if (!FPainter || text.isEmpty())
        return;
    const TWO_FontFace& face = SelectedFace();
    const double advance = face.Metrics.horizontalAdvance(text);
    double dx = 0;
    // Compared under the whole Center mask, because the bits of Right are part of it and a plain
    // bit test would take centred text for right-aligned.
    if ((FState.TextAlign & TWO_TextAlignCenter) == TWO_TextAlignCenter)
        dx = -advance / 2.0;
    else if ((FState.TextAlign & TWO_TextAlignCenter) == TWO_TextAlignRight)
        dx = -advance;
    // The base line below the reference point.
    double baseline = face.Ascent;
    // With an ascent of 12 and a descent of 3, the text spans 0 to 15 below the reference point by
    // default, -12 to 3 when aligned to the baseline and -15 to 0 when aligned to the bottom.
    if ((FState.TextAlign & TWO_TextAlignBaseline) == TWO_TextAlignBaseline)
        baseline = 0;
    else if (FState.TextAlign & TWO_TextAlignBottom)
        baseline = -face.Descent;
    // The shift, rotation, font and pen below are for this text only; the restore at the end keeps
    // them from the next shape.
    FPainter->save();
    FPainter->translate(x, y);
    // The escapement counts tenths of a degree counter-clockwise while Qt turns clockwise, hence
    // the minus: 900 becomes -90 and the text runs upward. Rotating after the translation makes
    // the reference point the pivot.
    if (FState.Font.Escapement % 3600 != 0)
        FPainter->rotate(-FState.Font.Escapement / 10.0);
    // Filled in the rotated coordinates, so the background turns with the text, and before
    // drawText, so that it lies beneath the glyphs.
    if (FState.BackgroundMode == TWO_BackgroundMode::Opaque)
        FPainter->fillRect(QRectF(dx, baseline - face.Ascent, advance, face.Height),
                           TWODeviceContextDetail::ToQColor(FState.BackgroundColor));
    FPainter->setFont(face.Font);
    FPainter->setPen(TWODeviceContextDetail::ToQColor(FState.TextColor));
    // The background is already painted at the height of the face; in opaque mode Qt would add a
    // box of its own.
    FPainter->setBackgroundMode(Qt::TransparentMode);
    FPainter->drawText(QPointF(dx, baseline), text);
    FPainter->restore();
}
