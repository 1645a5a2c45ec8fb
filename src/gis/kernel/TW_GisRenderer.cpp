/*
 * Draws a viewer's layers through a QPainter for one world extent, and draws a small sample of a
 * single style. RenderTo and RenderVisible set up a painter and hand over to Render, which works
 * out the world-to-device mapping and walks the layers in index order, so later layers cover
 * earlier ones. Pixel and web layers end in RenderRaster, which needs the mapping split into an
 * unturned part and a turn; vector layers end in RenderVector, which uses the product of both.
 * RenderVector runs once for shapes and once for labels, and each run reads the layer's parameters
 * into a TStyle before it visits shapes.
 */
#include "gis/kernel/TW_GisRenderer.h"

#include "foundation/geo/TW_CoordinateSystems.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerParams.h"
#include "gis/kernel/TW_GisLayerPixel.h"
#include "gis/kernel/TW_GisLayerWeb.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPaintDevice>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWGisRendererDetail {

// Cross and DiagCross consist of strokes only; the others are closed shapes with a fill. Box is
// also what unknown style names become.
enum class TMarker : uint8_t
{
    Box,
    Circle,
    Cross,
    DiagCross,
    TriangleUp,
    TriangleDown,
    TriangleLeft,
    TriangleRight,
};

// A size of the parameters in device pixels: twips when positive, 96-dpi pixels when negative.
double SizeAt(double size, double dpi)
{
    // At 96 dpi, 150 twips give 150 * 96 / 1440 = 10 pixels and -1 gives 1 pixel; at 300 dpi the
    // same values give 31.25 and 3.125.
    return size < 0 ? -size * dpi / 96.0 : size * dpi / 1440.0;
}

// Matches the keyword without regard to case or outer blanks. An empty or unknown text gives a
// solid fill, so a missing key still paints the area.
Qt::BrushStyle Pattern(const QString& text)
{
    const QString p = text.trimmed().toUpper();
    if (p == u"CLEAR"_s || p == u"TRANSPARENT"_s)
        return Qt::NoBrush;
    if (p == u"HORIZONTAL"_s)
        return Qt::HorPattern;
    if (p == u"VERTICAL"_s)
        return Qt::VerPattern;
    if (p == u"FDIAGONAL"_s)
        return Qt::FDiagPattern;
    if (p == u"BDIAGONAL"_s)
        return Qt::BDiagPattern;
    if (p == u"CROSS"_s)
        return Qt::CrossPattern;
    if (p == u"DIAGCROSS"_s)
        return Qt::DiagCrossPattern;
    return Qt::SolidPattern;
}

// Works like Pattern, with a solid line for empty or unknown text.
Qt::PenStyle LineStyle(const QString& text)
{
    const QString p = text.trimmed().toUpper();
    if (p == u"CLEAR"_s)
        return Qt::NoPen;
    if (p == u"DASH"_s)
        return Qt::DashLine;
    if (p == u"DOT"_s)
        return Qt::DotLine;
    if (p == u"DASHDOT"_s)
        return Qt::DashDotLine;
    if (p == u"DASHDOTDOT"_s)
        return Qt::DashDotDotLine;
    return Qt::SolidLine;
}

TMarker MarkerStyle(const QString& text)
{
    const QString p = text.trimmed().toUpper();
    if (p == u"CIRCLE"_s)
        return TMarker::Circle;
    if (p == u"CROSS"_s)
        return TMarker::Cross;
    if (p == u"DIAGCROSS"_s)
        return TMarker::DiagCross;
    if (p == u"TRIANGLEUP"_s)
        return TMarker::TriangleUp;
    if (p == u"TRIANGLEDOWN"_s)
        return TMarker::TriangleDown;
    if (p == u"TRIANGLELEFT"_s)
        return TMarker::TriangleLeft;
    if (p == u"TRIANGLERIGHT"_s)
        return TMarker::TriangleRight;
    return TMarker::Box;
}

// Accepts a decimal comma as well as a point: "1,5" reads as 1.5. Text with both, such as
// "1,234.5", becomes "1.234.5", fails to parse and yields the fallback, as does the empty text
// that a missing key returns.
double Number(const QString& text, double fallback)
{
    bool ok = false;
    const double value = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

// One label to draw: its text, anchor and placement.
struct TLabel
{
    QString Text;
    // In device pixels, already mapped and turned; the text itself is drawn level even on a turned
    // map.
    QPointF Anchor;
    // A vertical word followed by a horizontal one, such as MIDRIGHT; DrawLabel tests only the
    // start and the end.
    QString Position;
    QFont Font;
    QColor Color;
    QColor Halo;
    bool HasHalo = false;
    // Gap in device pixels between anchor and text. It counts only in a direction where the label
    // is moved off the anchor, not where it is centred.
    double Offset = 0;
};

// Places the text box from its position keyword, then draws the halo and the text over it. It
// leaves its own pen, brush and font set on the painter, so callers have to set theirs again
// before drawing shapes.
void DrawLabel(QPainter& painter, const TLabel& label)
{
    // Measured for the painter's device, so that the box fits the text as this device will draw
    // it.
    const QFontMetricsF metrics(label.Font, painter.device());
    const double w = metrics.horizontalAdvance(label.Text);
    const double h = metrics.height();
    const QString p = label.Position.toUpper();
    // Start centred on the anchor in both directions; the tests below replace x or y only when the
    // keyword asks for a side. MIDCENTER matches none of them and stays centred.
    double x = label.Anchor.x() - w / 2;
    double y = label.Anchor.y() - h / 2;
    if (p.endsWith(u"RIGHT"_s))
        x = label.Anchor.x() + label.Offset;
    else if (p.endsWith(u"LEFT"_s))
        x = label.Anchor.x() - label.Offset - w;
    if (p.startsWith(u"UP"_s))
        y = label.Anchor.y() - label.Offset - h;
    else if (p.startsWith(u"DOWN"_s))
        y = label.Anchor.y() + label.Offset;
    // Qt places text by its baseline, while y is the top of the box, so the ascent is added.
    const QPointF baseline(x, y + metrics.ascent());
    if (label.HasHalo) {
        QPainterPath path;
        path.addText(baseline, label.Font, label.Text);
        // The stroke is centred on the glyph edges, so half its width shows outside the letters
        // and the text drawn next covers the inner half. A text 18 pixels high gets a stroke of 3,
        // thus a rim of 1.5.
        painter.setPen(QPen(label.Halo, std::max(1.0, h / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    // Written as text, so that a PDF keeps it as text.
    painter.setFont(label.Font);
    painter.setPen(label.Color);
    painter.drawText(baseline, label.Text);
}

} // namespace TWGisRendererDetail

// The style of one layer at the scale, read once before its shapes are drawn.
struct TW_GisRenderer::TStyle
{
    // Fills FSections first, because each Value call below searches it. With onlySection at 0 or
    // above, only that section is consulted; otherwise the sections that apply at the scale are.
    TStyle(const TW_GisLayerParams& params, double scale, double dpi, qsizetype onlySection = -1)
        : FParams(params)
    {
        using namespace TWGisRendererDetail;
        if (onlySection >= 0) {
            FSections.push_back(onlySection);
        } else {
            // Runs from the last section down, so that later sections override earlier ones. With
            // sections 0, 1 and 2 of which 2 does not apply, FSections becomes {1, 0}.
            for (qsizetype s = params.SectionCount() - 1; s >= 0; --s) {
                // Section 0 goes in untested, as the base for keys the others lack; Render tests
                // its range itself and drops the whole layer. A scale of 0 or less means no scale
                // is known and lets every section in.
                if (s == 0 || scale <= 0 || params.SectionAppliesAt(s, scale))
                    FSections.push_back(s);
            }
        }
        // The member MarkerStyle hides the function of the same name here, hence the full
        // qualification.
        MarkerStyle = TWGisRendererDetail::MarkerStyle(Value(u"Marker.Style"_s));
        // Sizes and widths are turned into device pixels here once, so the drawing code needs no
        // further conversion by dpi for them.
        MarkerSize = SizeAt(Number(Value(u"Marker.Size"_s), 150), dpi);
        // Each Color call also sets the flag passed as its last argument, which tells whether the
        // colour comes from the shape's attribute instead.
        MarkerColor = Color(u"Marker.Color"_s, QColor(128, 128, 128), MarkerRender);
        MarkerOutline = Color(u"Marker.OutlineColor"_s, Qt::black, MarkerOutlineRender);
        MarkerOutlineWidth = SizeAt(Number(Value(u"Marker.OutlineWidth"_s), -1), dpi);
        MarkerPattern = Pattern(Value(u"Marker.Pattern"_s));
        LineColor = Color(u"Line.Color"_s, Qt::black, LineRender);
        LineWidth = SizeAt(Number(Value(u"Line.Width"_s), -1), dpi);
        LinePenStyle = LineStyle(Value(u"Line.Style"_s));
        AreaColor = Color(u"Area.Color"_s, QColor(128, 128, 128), AreaRender);
        AreaOutline = Color(u"Area.OutlineColor"_s, Qt::black, AreaOutlineRender);
        AreaOutlineWidth = SizeAt(Number(Value(u"Area.OutlineWidth"_s), -1), dpi);
        AreaPattern = Pattern(Value(u"Area.Pattern"_s));
        AreaOutlineStyle = LineStyle(Value(u"Area.OutlineStyle"_s));

        RenderField = Value(u"Render.Expression"_s).trimmed();
        // Without both keys the range is 0 to 0, which RenderColor treats as no range at all and
        // answers with the default colour.
        RenderMin = Number(Value(u"Render.MinVal"_s), 0);
        RenderMax = Number(Value(u"Render.MaxVal"_s), 0);
        // At least one zone, because RenderColor clamps to 0 .. RenderZones - 1 and that range
        // must not be empty.
        RenderZones = std::max(1, static_cast<int>(Number(Value(u"Render.Zones"_s), 1)));
        if (!TW_GisLayerParams::ParseColor(Value(u"Render.StartColor"_s), RenderStart))
            RenderStart = Qt::white;
        if (!TW_GisLayerParams::ParseColor(Value(u"Render.EndColor"_s), RenderEnd))
            RenderEnd = Qt::black;
        if (!TW_GisLayerParams::ParseColor(Value(u"Render.ColorDefault"_s), RenderDefault))
            RenderDefault = QColor(128, 128, 128);

        LabelField = Value(u"Label.Field"_s).trimmed();
        const QString labelVisible = Value(u"Label.Visible"_s).trimmed().toUpper();
        // A label field is enough to show labels: a missing Label.Visible counts as visible, and
        // only NO or FALSE turns them off.
        LabelsShown = !LabelField.isEmpty() && labelVisible != u"NO"_s && labelVisible != u"FALSE"_s;
        if (!TW_GisLayerParams::ParseColor(Value(u"Label.Font.Color"_s), LabelColor))
            LabelColor = Qt::black;
        // Label.Color is the halo's colour, while the text takes Label.Font.Color. There is no
        // fallback here: without a readable colour the label has no halo.
        LabelHalo = TW_GisLayerParams::ParseColor(Value(u"Label.Color"_s), LabelHaloColor);
        LabelFont = QFont(u"Liberation Sans"_s);
        const QString family = Value(u"Label.Font.Name"_s).trimmed();
        if (!family.isEmpty())
            LabelFont.setFamily(family);
        // The font size is in points, unlike the twips of the other sizes: 8 points at 96 dpi give
        // 10.67, rounded to 11 pixels. Setting pixels ties the text to the dpi passed in rather
        // than to the device's own. Qt needs a pixel size above 0, hence the minimum of 1.
        LabelFont.setPixelSize(std::max(1, static_cast<int>(std::lround(Number(Value(u"Label.Font.Size"_s), 8) * dpi / 72.0))));
        LabelPosition = Value(u"Label.Position"_s).trimmed();
    }

    // The value of the key in the last section that applies and holds it, else in the first.
    QString Value(const QString& key) const
    {
        // FSections is already in order of precedence, so the first hit wins.
        for (qsizetype s : FSections) {
            if (FParams.HasValue(key, s))
                return FParams.Value(key, s);
        }
        // Empty text sends Number, Pattern, LineStyle and MarkerStyle to their defaults.
        return QString();
    }

    // Reads a colour and reports through render whether the key says RENDER. The flag is written
    // on each call, and where it is set the drawing code puts the shape's own colour in place of
    // the returned one.
    QColor Color(const QString& key, const QColor& fallback, bool& render) const
    {
        const QString text = Value(key).trimmed();
        render = text.compare(u"RENDER"_s, Qt::CaseInsensitive) == 0;
        QColor color;
        return TW_GisLayerParams::ParseColor(text, color) ? color : fallback;
    }

    // Tells RenderVector whether the attribute field has to be looked up at all.
    bool AnyRender() const
    {
        return MarkerRender || MarkerOutlineRender || LineRender || AreaRender || AreaOutlineRender;
    }

    // The colour of the value's zone between start and end colour; the default outside the range.
    QColor RenderColor(const TW_GisLayerVector& layer, const TW_GisShape& shape, qsizetype field) const
    {
        if (field < 0)
            return RenderDefault;
        bool ok = false;
        const double v = shape.Attribute(field).toDouble(&ok);
        // The test on RenderMax also keeps the division below from dividing by zero. Both ends of
        // the range belong to it.
        if (!ok || !(RenderMax > RenderMin) || v < RenderMin || v > RenderMax)
            return RenderDefault;
        Q_UNUSED(layer);
        // With a range of 0 to 100 and 5 zones, 45 gives 2.25 and so zone 2. The value 100 gives
        // 5, which the clamp brings back to the last zone, 4.
        const int zone = std::clamp(static_cast<int>((v - RenderMin) / (RenderMax - RenderMin) * RenderZones), 0,
                                    RenderZones - 1);
        // Spreads the zones so that the first has exactly the start colour and the last exactly
        // the end colour: zone 2 of 5 gives 2 / 4 = 0.5. A single zone takes the start colour,
        // which also avoids dividing by zero.
        const double t = RenderZones > 1 ? static_cast<double>(zone) / (RenderZones - 1) : 0.0;
        return QColor::fromRgbF(RenderStart.redF() + (RenderEnd.redF() - RenderStart.redF()) * t,
                                RenderStart.greenF() + (RenderEnd.greenF() - RenderStart.greenF()) * t,
                                RenderStart.blueF() + (RenderEnd.blueF() - RenderStart.blueF()) * t);
    }

    // Held by reference, so the parameters must outlive the style.
    const TW_GisLayerParams& FParams;
    // Section indexes in search order, highest precedence first.
    std::vector<qsizetype> FSections;

    TWGisRendererDetail::TMarker MarkerStyle = TWGisRendererDetail::TMarker::Box;
    double MarkerSize = 10;
    QColor MarkerColor;
    QColor MarkerOutline;
    double MarkerOutlineWidth = 1;
    Qt::BrushStyle MarkerPattern = Qt::SolidPattern;
    // The Render flags mark colours that RenderVector takes from the shape's attribute and
    // DrawSample replaces by the start colour.
    bool MarkerRender = false;
    bool MarkerOutlineRender = false;
    QColor LineColor;
    double LineWidth = 1;
    Qt::PenStyle LinePenStyle = Qt::SolidLine;
    bool LineRender = false;
    QColor AreaColor;
    QColor AreaOutline;
    double AreaOutlineWidth = 1;
    Qt::BrushStyle AreaPattern = Qt::SolidPattern;
    Qt::PenStyle AreaOutlineStyle = Qt::SolidLine;
    bool AreaRender = false;
    bool AreaOutlineRender = false;

    QString RenderField;
    double RenderMin = 0;
    double RenderMax = 0;
    int RenderZones = 1;
    QColor RenderStart;
    QColor RenderEnd;
    QColor RenderDefault;

    QString LabelField;
    bool LabelsShown = false;
    QColor LabelColor;
    // Meaningful only while LabelHalo is true.
    QColor LabelHaloColor;
    bool LabelHalo = false;
    QFont LabelFont;
    // Empty when not set; RenderVector then picks a position by shape type.
    QString LabelPosition;
};

namespace TWGisRendererDetail {

// Draws with the pen and brush the caller has set. The size is the full width and height, centred
// on the point; device y grows downwards, so the tip of TriangleUp lies at y - r.
void DrawMarker(QPainter& painter, const QPointF& at, TMarker style, double size)
{
    const double r = size / 2;
    switch (style) {
    case TMarker::Circle:
        painter.drawEllipse(at, r, r);
        break;
    case TMarker::Box:
        painter.drawRect(QRectF(at.x() - r, at.y() - r, size, size));
        break;
    case TMarker::Cross:
        painter.drawLine(QPointF(at.x() - r, at.y()), QPointF(at.x() + r, at.y()));
        painter.drawLine(QPointF(at.x(), at.y() - r), QPointF(at.x(), at.y() + r));
        break;
    case TMarker::DiagCross:
        painter.drawLine(QPointF(at.x() - r, at.y() - r), QPointF(at.x() + r, at.y() + r));
        painter.drawLine(QPointF(at.x() - r, at.y() + r), QPointF(at.x() + r, at.y() - r));
        break;
    case TMarker::TriangleUp: {
        const QPointF p[] = {{at.x(), at.y() - r}, {at.x() + r, at.y() + r}, {at.x() - r, at.y() + r}};
        painter.drawPolygon(p, 3);
        break;
    }
    case TMarker::TriangleDown: {
        const QPointF p[] = {{at.x() - r, at.y() - r}, {at.x() + r, at.y() - r}, {at.x(), at.y() + r}};
        painter.drawPolygon(p, 3);
        break;
    }
    case TMarker::TriangleLeft: {
        const QPointF p[] = {{at.x() - r, at.y()}, {at.x() + r, at.y() - r}, {at.x() + r, at.y() + r}};
        painter.drawPolygon(p, 3);
        break;
    }
    case TMarker::TriangleRight: {
        const QPointF p[] = {{at.x() + r, at.y()}, {at.x() - r, at.y() + r}, {at.x() - r, at.y() - r}};
        painter.drawPolygon(p, 3);
        break;
    }
    }
}

// Such markers have no area to fill, so callers draw them with a pen in the marker colour instead
// of the outline colour.
bool IsLineMarker(TMarker style)
{
    return style == TMarker::Cross || style == TMarker::DiagCross;
}

} // namespace TWGisRendererDetail

TW_GisRenderer::TW_GisRenderer(const TW_GisViewer& viewer) : FViewer(viewer) {}

// Splits the mapping in two: plain fits the world into the target, centred, with equal scale on
// both axes and y flipped; turn rotates the result in device coordinates. Both stay identity when
// the world or the target has no area, and Render relies on this to detect that case.
void TW_GisRenderer::Transforms(const QRectF& target, const TGisExtent& world, QTransform& plain, QTransform& turn) const
{
    plain = QTransform();
    turn = QTransform();
    if (world.Empty || !(world.Width() > 0) || !(world.Height() > 0) || target.isEmpty())
        return;
    // The smaller ratio keeps the whole world extent in view. For a world of 0..100 by 0..50 on a
    // 200 by 200 target the scale is min(2, 4) = 2, dx is 0 and dy is 150, so the map fills x
    // 0..200 and y 50..150.
    const double scale = std::min(target.width() / world.Width(), target.height() / world.Height());
    const double dx = target.center().x() - world.CenterX() * scale;
    const double dy = target.center().y() + world.CenterY() * scale;
    plain = QTransform(scale, 0, 0, -scale, dx, dy);
    if (FViewer.Rotation() != 0) {
        // The pivot is mapped first because the turn works on device coordinates; the rotation
        // point therefore keeps its place on the device.
        const QPointF pivot = plain.map(QPointF(FViewer.RotationPointX(), FViewer.RotationPointY()));
        // Counter-clockwise on the map is clockwise in device coordinates (y down).
        turn.translate(pivot.x(), pivot.y());
        // Qt applies the last call to a point first: the pivot moves to the origin, the turn
        // follows, then the pivot moves back.
        turn.rotate(-FViewer.Rotation());
        turn.translate(-pivot.x(), -pivot.y());
    }
}

// Qt multiplies from left to right, so plain acts before turn; swapping the factors would turn the
// world coordinates about a pivot given in pixels.
QTransform TW_GisRenderer::WorldToDevice(const QRectF& target, const TGisExtent& world) const
{
    QTransform plain;
    QTransform turn;
    Transforms(target, world, plain, turn);
    return plain * turn;
}

// Draws the visible layers into the target and restores the painter's state at the end. An empty
// world or target or a dpi of 0 or less draws nothing.
void TW_GisRenderer::Render(QPainter& painter, const QRectF& target, const TGisExtent& world, double dpi) const
{
    if (world.Empty || target.isEmpty() || dpi <= 0)
        return;
    QTransform plain;
    QTransform turn;
    Transforms(target, world, plain, turn);
    const QTransform transform = plain * turn;
    // Identity is what Transforms leaves for an extent without area. A real mapping mirrors y and
    // so can never be the identity.
    if (!transform.isInvertible() || transform.isIdentity())
        return;
    // What of the map the target shows (larger than the world extent when the map is turned).
    TGisExtent shown;
    const QPolygonF corners = transform.inverted().map(QPolygonF(target));
    for (const QPointF& p : corners)
        shown.Add(p.x(), p.y());
    const double scaleFactor = std::abs(transform.m11()) + std::abs(transform.m21());
    // The scale number of the drawing: metres of the world per metre of the device.
    const double scaleNumber = scaleFactor > 0 ? (1.0 / scaleFactor) / (0.0254 / dpi) : 0;

    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    std::vector<const TW_GisLayerVector*> labelled;
    for (qsizetype i = 0; i < FViewer.LayerCount(); ++i) {
        const TW_GisLayer* layer = FViewer.Layer(i);
        if (!layer->IsVisible())
            continue;
        // A vector layer outside the scale range of its first section is left out, labels and all.
        if (const auto* v = layer->AsVector();
            v && scaleNumber > 0 && v->Params().SectionCount() > 0 && !v->Params().SectionAppliesAt(0, scaleNumber))
            continue;
        // Despite its name the value works as opacity in percent: 100 draws solid, 25 gives 0.25
        // and 0 hides the layer. Values outside 0 to 100 are clamped.
        painter.setOpacity(std::clamp(static_cast<int>(layer->Transparency), 0, 100) / 100.0);
        if (const TW_GisLayerPixel* pixel = layer->AsPixel())
            RenderPixel(painter, *pixel, plain, turn, target);
        else if (const TW_GisLayerWeb* web = layer->AsWeb())
            RenderRaster(painter, plain, turn, target, nullptr, [web, this](const TGisExtent& world, int width, int height) {
                return web->Image(world, width, height, FViewer.CRS());
            });
        else if (const TW_GisLayerVector* vector = layer->AsVector()) {
            // Shapes first, so that the labels of this layer are not covered by its own shapes.
            RenderVector(painter, *vector, transform, shown, dpi, scaleNumber, false);
            // Labels on top wait for every layer's shapes; the others go on their own shapes now.
            if (layer->LabelsOnTop)
                labelled.push_back(vector);
            else
                RenderVector(painter, *vector, transform, shown, dpi, scaleNumber, true);
        }
    }
    painter.setOpacity(1.0);
    // Labels on top come after every layer's shapes.
    for (const TW_GisLayerVector* vector : labelled) {
        // The painter no longer has this layer's opacity when the postponed labels are drawn, so
        // it is set again for each.
        painter.setOpacity(std::clamp(static_cast<int>(vector->Transparency), 0, 100) / 100.0);
        RenderVector(painter, *vector, transform, shown, dpi, scaleNumber, true);
    }
    painter.restore();
}

// Makes one pass over the layer's shapes in the shown extent, drawing only labels when labels is
// true and only shapes otherwise. The label pass ends early if labels are off or their field is
// not found.
void TW_GisRenderer::RenderVector(QPainter& painter, const TW_GisLayerVector& layer, const QTransform& transform,
                                  const TGisExtent& worldShown, double dpi, double scale, bool labels) const
{
    using namespace TWGisRendererDetail;
    const TStyle style(layer.Params(), scale, dpi);
    if (labels && !style.LabelsShown)
        return;
    const qsizetype renderField = style.AnyRender() ? layer.FindField(style.RenderField) : -1;
    const qsizetype labelField = style.LabelsShown ? layer.FindField(style.LabelField) : -1;
    if (labels && labelField < 0)
        return;
    const int32_t from = layer.CRS().EPSG();
    const int32_t to = FViewer.CRS().EPSG();
    // Coordinates are converted only when both systems have a code and the codes differ; otherwise
    // they are used as they stand.
    const bool convert = from > 0 && to > 0 && from != to;
    TGisExtent query = worldShown;
    if (convert) {
        // The shown part in the layer's system, for the spatial index.
        double xs[] = {worldShown.XMin, worldShown.XMax, worldShown.XMin, worldShown.XMax};
        double ys[] = {worldShown.YMin, worldShown.YMin, worldShown.YMax, worldShown.YMax};
        query = TGisExtent();
        try {
            // This goes from the viewer's system to the layer's, the reverse of the conversion in
            // toDevice, because the query is matched against the layer's own coordinates.
            VEZOCoordConvertArray(to, from, xs, ys, nullptr, 4);
            for (int c = 0; c < 4; ++c) {
                if (std::isfinite(xs[c]) && std::isfinite(ys[c]))
                    query.Add(xs[c], ys[c]);
            }
        } catch (const std::exception&) {
            // A conversion that throws leaves no corners behind, so the query is an empty extent.
            query = TGisExtent();
        }
    }
    const QColor selection = FViewer.SelectionColor;
    const bool outlineOnly = FViewer.SelectionOutlineOnly;
    // Two pixels at 96 dpi, growing with the resolution: 300 dpi gives 6.25.
    const double selectionWidth = std::max(2.0, 2.0 * dpi / 96.0);
    // These buffers are shared by every shape of the pass; toDevice overwrites them, so their
    // contents hold only until its next call.
    std::vector<double> xs;
    std::vector<double> ys;
    QPolygonF polygon;
    QPainterPath path;

    // Maps one part to device pixels, converting between systems first where needed. If the
    // conversion throws, out is left empty, and the callers then draw nothing for that part.
    const auto toDevice = [&](const std::vector<TGisPoint3D>& part, QPolygonF& out) {
        out.resize(static_cast<qsizetype>(part.size()));
        if (!convert) {
            for (size_t k = 0; k < part.size(); ++k)
                out[static_cast<qsizetype>(k)] = transform.map(QPointF(part[k].X, part[k].Y));
            return;
        }
        xs.resize(part.size());
        ys.resize(part.size());
        for (size_t k = 0; k < part.size(); ++k) {
            xs[k] = part[k].X;
            ys[k] = part[k].Y;
        }
        try {
            VEZOCoordConvertArray(from, to, xs.data(), ys.data(), nullptr, static_cast<qsizetype>(part.size()));
        } catch (const std::exception&) {
            out.clear();
            return;
        }
        for (size_t k = 0; k < part.size(); ++k)
            out[static_cast<qsizetype>(k)] = transform.map(QPointF(xs[k], ys[k]));
    };

    // The pens and brushes that are the same for all unselected shapes are built once; those with
    // a selection or attribute colour are made per shape.
    const QPen linePen(style.LineColor, style.LineWidth, style.LinePenStyle, Qt::RoundCap, Qt::RoundJoin);
    const QPen areaPen(style.AreaOutline, style.AreaOutlineWidth, style.AreaOutlineStyle, Qt::FlatCap, Qt::MiterJoin);
    const QBrush areaBrush(style.AreaColor, style.AreaPattern);
    const QPen markerPen(style.MarkerOutline, style.MarkerOutlineWidth);
    const QBrush markerBrush(style.MarkerColor, style.MarkerPattern);
    // Line markers take the marker colour, with a width of at least 1 pixel.
    const QPen markerLinePen(style.MarkerColor, std::max(style.MarkerOutlineWidth, 1.0));
    painter.setPen(linePen);
    painter.setBrush(Qt::NoBrush);

    layer.ForEachShape(nullptr, query, [&](TW_GisShape& shape) {
        // The label anchor below reads the first part, so a shape without parts has to be passed
        // over here.
        if (shape.Parts().empty())
            return true;
        const bool selected = shape.Selected;
        const QColor renderColor =
            renderField >= 0 ? style.RenderColor(layer, shape, renderField) : QColor();
        if (labels) {
            const QString text = layer.ValueText(shape, labelField);
            if (text.isEmpty())
                return true;
            // A polygon is labelled at its centroid. Points use the first point of the first part,
            // so a multipoint gets one label, not one per point.
            TGisPoint3D anchor = shape.ShapeType() == TGisShapeType::Polygon ? shape.Centroid()
                                                                             : shape.Parts().front().front();
            if (shape.ShapeType() == TGisShapeType::Arc) {
                const std::vector<TGisPoint3D>& first = shape.Parts().front();
                // A line is labelled at the middle vertex of its first part, counted by vertices
                // and not by length: with 5 vertices it is the third.
                anchor = first[first.size() / 2];
            }
            polygon.resize(1);
            toDevice({anchor}, polygon);
            // Empty when the anchor could not be converted; there is then no place for the label.
            if (polygon.isEmpty())
                return true;
            TLabel label;
            label.Text = text;
            label.Anchor = polygon.front();
            const bool point =
                shape.ShapeType() == TGisShapeType::Point || shape.ShapeType() == TGisShapeType::MultiPoint;
            // By default a point's text goes beside its marker and other labels are centred on
            // their anchor.
            label.Position = style.LabelPosition.isEmpty() ? (point ? u"MIDRIGHT"_s : u"MIDCENTER"_s)
                                                           : style.LabelPosition;
            // Clears the marker: half its size plus 2 pixels at 96 dpi, so a 10 pixel marker keeps
            // the text 7 pixels from its centre.
            label.Offset = point ? style.MarkerSize / 2 + 2 * dpi / 96.0 : 0;
            label.Font = style.LabelFont;
            label.Color = style.LabelColor;
            label.Halo = style.LabelHaloColor;
            label.HasHalo = style.LabelHalo;
            DrawLabel(painter, label);
            return true;
        }
        switch (shape.ShapeType()) {
        case TGisShapeType::Point:
        case TGisShapeType::MultiPoint: {
            const bool lines = IsLineMarker(style.MarkerStyle);
            QColor fill = style.MarkerRender ? renderColor : style.MarkerColor;
            // Selection comes before attribute colours. A line marker is stroked in the selection
            // colour; a filled one gets either a selection outline without fill or its usual
            // outline with a solid selection fill.
            if (selected) {
                painter.setPen(lines || outlineOnly ? QPen(selection, selectionWidth) : markerPen);
                painter.setBrush(outlineOnly || lines ? QBrush(Qt::NoBrush) : QBrush(selection));
            } else if (lines) {
                painter.setPen(style.MarkerRender ? QPen(fill, markerLinePen.widthF()) : markerLinePen);
                painter.setBrush(Qt::NoBrush);
            } else {
                painter.setPen(style.MarkerOutlineRender ? QPen(renderColor, style.MarkerOutlineWidth) : markerPen);
                painter.setBrush(style.MarkerRender ? QBrush(fill, style.MarkerPattern) : markerBrush);
            }
            for (const std::vector<TGisPoint3D>& part : shape.Parts()) {
                toDevice(part, polygon);
                for (const QPointF& p : polygon)
                    DrawMarker(painter, p, style.MarkerStyle, style.MarkerSize);
            }
            break;
        }
        case TGisShapeType::Arc: {
            // A selected line is solid whatever its style, and never thinner than the selection
            // width.
            if (selected)
                painter.setPen(QPen(selection, std::max(style.LineWidth, selectionWidth), Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
            else if (style.LineRender)
                painter.setPen(QPen(renderColor, style.LineWidth, style.LinePenStyle, Qt::RoundCap, Qt::RoundJoin));
            else
                painter.setPen(linePen);
            painter.setBrush(Qt::NoBrush);
            for (const std::vector<TGisPoint3D>& part : shape.Parts()) {
                toDevice(part, polygon);
                if (polygon.size() > 1)
                    painter.drawPolyline(polygon);
            }
            break;
        }
        case TGisShapeType::Polygon: {
            path.clear();
            // With the odd-even rule a ring inside another becomes a hole, whichever way its
            // points run. This works only because all parts go into one path; drawn one by one,
            // the holes would be filled.
            path.setFillRule(Qt::OddEvenFill);
            for (const std::vector<TGisPoint3D>& part : shape.Parts()) {
                toDevice(part, polygon);
                // A ring needs three points to enclose an area; this also leaves out parts whose
                // conversion failed.
                if (polygon.size() > 2)
                    path.addPolygon(polygon);
            }
            // Leaves the switch, not the pass: the next shape still follows.
            if (path.isEmpty())
                break;
            if (selected) {
                painter.setPen(QPen(selection, selectionWidth));
                painter.setBrush(outlineOnly ? QBrush(Qt::NoBrush) : QBrush(selection));
            } else {
                painter.setPen(style.AreaOutlineRender ? QPen(renderColor, style.AreaOutlineWidth, style.AreaOutlineStyle)
                                                       : areaPen);
                painter.setBrush(style.AreaRender ? QBrush(renderColor, style.AreaPattern) : areaBrush);
            }
            painter.drawPath(path);
            break;
        }
        case TGisShapeType::Unknown:
            break;
        }
        return true;
    });
}

// Brings the raster's extent into the viewer's system, so that RenderRaster can compare it with
// the shown area before it asks for a picture. If this conversion throws, the layer is not drawn.
void TW_GisRenderer::RenderPixel(QPainter& painter, const TW_GisLayerPixel& layer, const QTransform& plain,
                                 const QTransform& turn, const QRectF& target) const
{
    // Only the part the raster covers is read.
    TGisExtent layerExtent = layer.Extent();
    if (layer.CRS().IsSet() && FViewer.CRS().IsSet() && layer.CRS() != FViewer.CRS()) {
        double xs[] = {layerExtent.XMin, layerExtent.XMax, layerExtent.XMin, layerExtent.XMax};
        double ys[] = {layerExtent.YMin, layerExtent.YMin, layerExtent.YMax, layerExtent.YMax};
        try {
            VEZOCoordConvertArray(layer.CRS().EPSG(), FViewer.CRS().EPSG(), xs, ys, nullptr, 4);
            // The corners are already copied to xs and ys, so the extent can be emptied and
            // rebuilt as the box around the converted ones.
            layerExtent = TGisExtent();
            for (int c = 0; c < 4; ++c)
                layerExtent.Add(xs[c], ys[c]);
        } catch (const std::exception&) {
            return;
        }
    }
    RenderRaster(painter, plain, turn, target, &layerExtent,
                 [&layer, this](const TGisExtent& world, int width, int height) {
                     return layer.Image(world, width, height, FViewer.CRS());
                 });
}

// Asks picture for an image of the world area behind the target and draws it. A null covered means
// the extent is unknown and the picture is requested without a test.
void TW_GisRenderer::RenderRaster(QPainter& painter, const QTransform& plain, const QTransform& turn,
                                  const QRectF& target, const TGisExtent* covered,
                                  const std::function<QImage(const TGisExtent&, int, int)>& picture) const
{
    // The picture is made for the target's pixels unturned (the whole target seen through the
    // inverse turn), then drawn turned with the map.
    const QRect pixels = turn.inverted().mapRect(target).toAlignedRect();
    if (pixels.isEmpty())
        return;
    // The world extent comes from the rounded pixels, not from the target, so that image and
    // extent match exactly.
    const QTransform inverse = plain.inverted();
    const QPointF topLeft = inverse.map(QPointF(pixels.left(), pixels.top()));
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to reach the outer
    // edge: 200 pixels from 0 have right() at 199.
    const QPointF bottomRight = inverse.map(QPointF(pixels.right() + 1, pixels.bottom() + 1));
    // Device y runs against world y, so the top left corner has the larger world y; min and max
    // put the bounds in order.
    const TGisExtent world = TGisExtent::Of(std::min(topLeft.x(), bottomRight.x()), std::min(topLeft.y(), bottomRight.y()),
                                            std::max(topLeft.x(), bottomRight.x()), std::max(topLeft.y(), bottomRight.y()));
    if (covered && !covered->Intersects(world))
        return;
    const QImage image = picture(world, pixels.width(), pixels.height());
    painter.save();
    // Combined with the transform already on the painter instead of replacing it. The surrounding
    // save and restore keep the turn away from the layers that follow.
    painter.setTransform(turn, true);
    // An unturned picture matches the pixels one to one and stays sharp without smoothing; a
    // turned one has to be resampled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, FViewer.Rotation() != 0);
    painter.drawImage(pixels.topLeft(), image);
    painter.restore();
}

// Fills the whole device at its own logical dpi and paints no background. The result tells only
// whether painting could begin: it is true even when Render had nothing to draw.
bool TW_GisRenderer::RenderTo(QPaintDevice& device, const TGisExtent& world) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    Render(painter, QRectF(0, 0, device.width(), device.height()), world, device.logicalDpiX());
    painter.end();
    return true;
}

QImage TW_GisRenderer::RenderVisible() const
{
    QImage image(FViewer.PixelWidth(), FViewer.PixelHeight(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and Render does not clear the target, so the background
    // has to be set first.
    image.fill(Qt::white);
    QPainter painter(&image);
    Render(painter, QRectF(image.rect()), FViewer.VisibleExtent(), FViewer.DPI());
    painter.end();
    return image;
}

// Draws one marker, line or triangle in the style of the given section, without any shape or
// layer. Only this section's values count, with the built-in defaults for the rest; a negative
// section takes all sections into account.
void TW_GisRenderer::DrawSample(QPainter& painter, const QRectF& rect, const TW_GisLayerParams& params, qsizetype section,
                                TGisShapeType type, double dpi)
{
    using namespace TWGisRendererDetail;
    const TStyle style(params, 0, dpi, section);
    // The sample's 9 x 9 box.
    const auto at = [&](double x, double y) {
        // Maps box units to the rectangle with y counted upwards from the bottom. In an 18 by 18
        // rectangle at the origin, at(1, 2) gives the point (2, 14).
        return QPointF(rect.left() + x / 9.0 * rect.width(), rect.bottom() - y / 9.0 * rect.height());
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(rect, Qt::IntersectClip);
    switch (type) {
    case TGisShapeType::Point:
    case TGisShapeType::MultiPoint:
        if (IsLineMarker(style.MarkerStyle)) {
            // There is no attribute value to choose a zone by, so a RENDER colour is shown by its
            // start colour; lines and areas below do the same.
            painter.setPen(QPen(style.MarkerRender ? style.RenderStart : style.MarkerColor,
                                std::max(style.MarkerOutlineWidth, 1.0)));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(QPen(style.MarkerOutline, style.MarkerOutlineWidth));
            painter.setBrush(QBrush(style.MarkerRender ? style.RenderStart : style.MarkerColor, style.MarkerPattern));
        }
        // The marker keeps its real size up to the width of the box, and larger ones are reduced
        // to it.
        DrawMarker(painter, at(4.5, 4.5), style.MarkerStyle, std::min(style.MarkerSize, rect.width()));
        break;
    case TGisShapeType::Arc:
        painter.setPen(QPen(style.LineRender ? style.RenderStart : style.LineColor, style.LineWidth, style.LinePenStyle,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(at(1, 2), at(8, 8));
        break;
    case TGisShapeType::Polygon: {
        painter.setPen(QPen(style.AreaOutline, style.AreaOutlineWidth, style.AreaOutlineStyle));
        painter.setBrush(QBrush(style.AreaRender ? style.RenderStart : style.AreaColor, style.AreaPattern));
        const QPointF triangle[] = {at(1, 1), at(8, 8), at(8, 1)};
        painter.drawPolygon(triangle, 3);
        break;
    }
    case TGisShapeType::Unknown:
        break;
    }
    painter.restore();
}
