/*
 * Draws, stores, sizes and edits a polyline or smoothed curve whose points, pen, fill and curve
 * settings are child objects. The knots in PolyPoints define the shape: SetExtention derives ExtR
 * and the basic position and size from them, while CalcWorldCoord and CalcWorldExt derive the
 * real-world values. Screen drawing hands curve type and quality to the point list; export smooths
 * through TWPolySpline first. Node editing shares ActSelPunkt, a one-based knot number with 0 for
 * none, which FoundSelKnoten sets and the other knot methods use. After knots change, SetExtention
 * has to run before CalcWorldExt, which reads the size it stores.
 */
#include "graphics/elements/lines/TW_DrawPolyLine.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/lines/TW_Line.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DrawPolyLine, TWClass_GraphicElementar)

namespace TWDrawPolyLineDetail {

// Number of the localized text that serves as the fallback class name and as the start of the
// object name.
constexpr uint16_t TextPolygon = 1005;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t KnotColor = 0xFF0000;
constexpr uint32_t KnotColorPassive = 0xC0C0C0;
constexpr uint32_t CurvePointColor = 0x0000FF;
constexpr uint32_t DarkGrey = 0x404040;

// Limits a 64-bit value to the int32_t range instead of letting it wrap. The difference of two
// int32_t coordinates can need 33 bits: 3,000,000,000 becomes 2,147,483,647.
int32_t Clamp32(int64_t value)
{
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The edges count as inside, so a point exactly on the group's border is accepted. Left must not
// exceed Right, nor Top exceed Bottom, or no point matches.
bool Contains(const TWRect& r, const QPoint& p)
{
    return p.x() >= r.Left && p.x() <= r.Right && p.y() >= r.Top && p.y() <= r.Bottom;
}

// Plain minimum and maximum of the edges: a rectangle without extent still stretches the result to
// its position.
TWRect Union(const TWRect& a, const TWRect& b)
{
    return TWRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                  std::max(a.Bottom, b.Bottom)};
}

bool Has(TWL_DrawFillOptions options, TWL_DrawFillOption option)
{
    return (options & DrawFillOptionBit(option)) != 0;
}

// A scratch point list of the values, for drawing and export.
std::unique_ptr<TWClass_PolyPoints> ListOf(const TWPolyPointValues& values)
{
    auto list = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    list->SetValues(values);
    return list;
}

// Fills in the positions and leaves the other values at zero and false, so the list suits a
// preview but not the element's own PolyPoints.
std::unique_ptr<TWClass_PolyPoints> ListOf(const std::vector<QPoint>& points)
{
    TWPolyPointValues values;
    values.reserve(points.size());
    for (const QPoint& p : points)
        values.push_back(TWPolyPointValue{p.x(), p.y(), 0, 0, false});
    return ListOf(values);
}

// On a raster device the knots invert what lies below them, so that a second drawing takes them
// away again; other devices draw them plainly.
class TInvertScope
{
public:
    // A painter may be missing, and then the scope does nothing. The raster operation is set just
    // for a QImage target; save() comes first so that the destructor can bring back the previous
    // composition mode. With this operation black inverts the pixel below and white leaves it as
    // it is.
    explicit TInvertScope(TWO_DeviceContext& dc) : FPainter(dc.Painter())
    {
        const QPaintDevice* device = FPainter ? FPainter->device() : nullptr;
        FActive = device && device->devType() == QInternal::Image;
        if (FActive) {
            FPainter->save();
            FPainter->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        }
    }
    // Restores under the same condition as the save, which keeps the painter's save and restore
    // calls paired.
    ~TInvertScope()
    {
        if (FActive)
            FPainter->restore();
    }
    // A copy would restore the painter a second time for a single save.
    TInvertScope(const TInvertScope&) = delete;
    TInvertScope& operator=(const TInvertScope&) = delete;

private:
    QPainter* FPainter;
    bool FActive = false;
};

} // namespace TWDrawPolyLineDetail

// --- Object model ---------------------------------------------------------------------------------------

void TWClass_DrawPolyLine::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 2);
    InitBorlexClass<TWClass_PolyPoints>(PropPolyPoints);
    InitBorlexClass<TWClass_GraphicElementAttributes>(PropAttributes);
    InitBorlexClass<TWClass_PolyCurve>(PropPolyCurve);
    Basic()->SetIdent(WLOT_DrawPolyLine);
}

// ActSelPunkt is runtime state: an element starts with no knot selected.
void TWClass_DrawPolyLine::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    ActSelPunkt = 0;
}

// Sets the identifier and the attribute type again from the class itself, so that values which
// came in with the properties cannot disagree with it. Either child may be absent.
void TWClass_DrawPolyLine::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawPolyLine);
    if (auto* attributes = ChildAs<TWClass_GraphicElementAttributes>(PropAttributes))
        attributes->AttributeType = ATTRIBUTES_GetType();
}

// Detaches the attribute record when it is empty, after the base has prepared itself. AfterTGStore
// has to follow, as it puts the record back.
void TWClass_DrawPolyLine::BeforeTGStore()
{
    TWClass_GraphicElementar::BeforeTGStore();
    FSavedAttributes.DetachWhenEmpty(*this, PropAttributes);
}

// Runs in the reverse order of BeforeTGStore: the record is back in place before the base
// finishes.
void TWClass_DrawPolyLine::AfterTGStore()
{
    FSavedAttributes.PutBack(*this);
    TWClass_GraphicElementar::AfterTGStore();
}

QString TWClass_DrawPolyLine::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName()
                                                    : LocalizedString(TWDrawPolyLineDetail::TextPolygon);
}

// The localized name with the number of knots, for example "(5)" after the name for five knots; a
// missing point list counts as 0.
QString TWClass_DrawPolyLine::GetObjName() const
{
    const TWClass_PolyPoints* points = PolyPoints();
    return LocalizedString(TWDrawPolyLineDetail::TextPolygon) + u" ("_s +
           QString::number(points ? points->Count() : 0) + u')';
}

// Resets the info to its defaults, so nothing the caller left in it survives.
void TWClass_DrawPolyLine::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                            TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// The curve settings, and the attributes if defined, hang below the outline's node rather than
// directly below the element.
void TWClass_DrawPolyLine::TreeViewUI_CreateChildNodes()
{
    TWClass_GraphicElementar::TreeViewUI_CreateChildNodes();
    TW_Borlex* outline = SignOutLine();
    TreeViewUI_AddChildNode(PolyCurve(), outline);
    if (ATTRIBUTES_Defined())
        TreeViewUI_AddChildNode(Attributes(), outline);
}

// The tree opens on the definitions of the fill sign; without an outline or sign there is no
// default node.
TW_Borlex* TWClass_DrawPolyLine::TreeViewUI_DefaultClass()
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    return outline && outline->Sign() ? outline->Sign()->SignDefs() : nullptr;
}

TW_Borlex* TWClass_DrawPolyLine::SignOutLine() const
{
    return GetChildObject(PropSignOutLine);
}

TW_Borlex* TWClass_DrawPolyLine::OutLine() const
{
    return GetOutLine();
}

TWClass_Line* TWClass_DrawPolyLine::GetOutLine() const
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    return outline ? outline->OutLine() : nullptr;
}

TW_Borlex* TWClass_DrawPolyLine::Attributes() const
{
    return GetChildObject(PropAttributes);
}

TWClass_PolyPoints* TWClass_DrawPolyLine::PolyPoints() const
{
    return ChildAs<TWClass_PolyPoints>(PropPolyPoints);
}

TWClass_PolyCurve* TWClass_DrawPolyLine::PolyCurve() const
{
    return ChildAs<TWClass_PolyCurve>(PropPolyCurve);
}

// Closed is not stored but follows from the fill: it takes at least three points and a sign that
// has a main sign index other than 0 or a background other than white. Three points with index 0
// and a white background are therefore an open line, and choosing a background colour closes it.
// This affects the outline, the extent and the smoothing alike, so a change of fill can change the
// shape.
bool TWClass_DrawPolyLine::IsClosed() const
{
    const TWClass_PolyPoints* points = PolyPoints();
    const TWClass_SignOutLine* outline = GetSignOutLine();
    const TWClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    if (!points || points->Count() <= 2 || !sign)
        return false;
    const bool mainSign = sign->MainSignIndex() != 0;
    // A sign without a colour record counts as uncoloured.
    const bool coloured = sign->Colors() && sign->Colors()->BackColor() != TWDrawPolyLineDetail::White;
    return mainSign || coloured;
}

// Without curve settings the element behaves as a straight-sided polyline, which also spares the
// callers the smoothing.
TBorlexPolyCurveType TWClass_DrawPolyLine::CurrentCurveType() const
{
    const TWClass_PolyCurve* curve = PolyCurve();
    return curve ? curve->PolyCurveType() : twpdt_linear;
}

int32_t TWClass_DrawPolyLine::CurrentCurveQuality() const
{
    const TWClass_PolyCurve* curve = PolyCurve();
    return curve ? curve->CurrentQuality() : 0;
}

// The index is zero-based, unlike ActSelPunkt. An index outside the list leaves p as the caller
// set it, so p needs a value beforehand.
void TWClass_DrawPolyLine::GetPoint(qsizetype ind, QPoint& p) const
{
    const TWClass_PolyPoints* points = PolyPoints();
    const TWClass_PolyPoint* point =
        points && ind >= 0 && ind < points->Count() ? points->PointAt(ind) : nullptr;
    if (point)
        p = QPoint(point->X(), point->Y());
}

// Converts layout coordinates through the page. An element without a page gets (0, 0), which
// cannot be told from a real position there.
QPointF TWClass_DrawPolyLine::RealOf(int32_t x, int32_t y) const
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    return page ? QPointF(page->GetWX(x), page->GetWY(y)) : QPointF();
}

// --- Drawing ----------------------------------------------------------------------------------------------

QRegion TWClass_DrawPolyLine::GetObjectContureRegion(TWL_DestType outDest, const TWO_System& world,
                                                     int32_t& shadeFactor) const
{
    // Preset so that the caller has a usable factor even when there is no point list. If the list
    // yields no region, the result is an empty one.
    shadeFactor = 1;
    const TWClass_PolyPoints* points = PolyPoints();
    if (!points)
        return QRegion();
    return points->GetDrawRegionExt(outDest, world, CurrentCurveType(), CurrentCurveQuality(), shadeFactor)
        .value_or(QRegion());
}

void TWClass_DrawPolyLine::DrawObjectContureToDevice(TWO_DeviceContext& drawDC, const TWO_System& world,
                                                     TWL_DrawFillOptions options)
{
    using namespace TWDrawPolyLineDetail;
    const TWClass_PolyPoints* points = PolyPoints();
    if (!points)
        return;
    // Forcing closed wins over forcing open if both bits are set; with neither bit the fill
    // decides through IsClosed.
    const bool closed =
        Has(options, WLDT_ForceClosePoly) || (!Has(options, WLDT_ForceOpenPoly) && IsClosed());
    points->DrawExt(drawDC, world, CurrentCurveType(), closed, CurrentCurveQuality());
}

// Exports the outline with its pen and layer. A curve is turned into a polyline of its smoothed
// points first; if it is linear or the smoothing fails, the knots themselves are exported, so the
// element does not vanish from the output.
void TWClass_DrawPolyLine::DrawObjectContureToIO(TWClass_GrfExpGroup* parentClass,
                                                 TWL_DrawFillOptions options)
{
    using namespace TWDrawPolyLineDetail;
    const TWClass_PolyPoints* points = PolyPoints();
    const TWClass_GraphicBasic* basic = Basic();
    if (!parentClass || !points || !basic)
        return;
    const bool closed =
        Has(options, WLDT_ForceClosePoly) || (!Has(options, WLDT_ForceOpenPoly) && IsClosed());
    TWPolyPointValues smoothed;
    if (CurrentCurveType() != twpdt_linear &&
        TWPolySpline(points->Values())
            .Spline_NeedPoly(closed, CurrentCurveQuality(), smoothed, CurrentCurveType())) {
        // The scratch list lives until the end of this statement, so it is valid for the duration
        // of the call and no longer.
        parentClass->AddPolyline(GetOutLine(), basic->Layer(), *ListOf(smoothed), closed);
        return;
    }
    parentClass->AddPolyline(GetOutLine(), basic->Layer(), *points, closed);
}

// Exports the fill in the same way as the outline, with the same fallback to the knots.
void TWClass_DrawPolyLine::DrawObjectHatchToIO(TWClass_GrfExpGroup* parentClass)
{
    using namespace TWDrawPolyLineDetail;
    const TWClass_PolyPoints* points = PolyPoints();
    const TWClass_SignOutLine* outline = GetSignOutLine();
    const TWClass_GraphicBasic* basic = Basic();
    if (!parentClass || !points || !outline || !basic)
        return;
    TWPolyPointValues smoothed;
    // Smoothed as a closed shape whatever IsClosed says, because a hatch needs an area with a
    // boundary.
    if (CurrentCurveType() != twpdt_linear &&
        TWPolySpline(points->Values())
            .Spline_NeedPoly(true, CurrentCurveQuality(), smoothed, CurrentCurveType())) {
        parentClass->AddPolylineHatch(outline->Sign(), basic->Layer(), *ListOf(smoothed));
        return;
    }
    parentClass->AddPolylineHatch(outline->Sign(), basic->Layer(), *points);
}

bool TWClass_DrawPolyLine::CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!TWClass_GraphicElementar::CheckDraw(drawDC, parentClass, world, drawOpt))
        return false;
    // Knot markers are an aid on the device: they are left out when a group collects the drawing
    // for export, and when the base has refused the drawing.
    if (drawOpt.PolyKnoten && drawDC && !parentClass)
        DrawSelKnoten(*drawDC, world, drawOpt);
    return true;
}

// Draws trial positions with the element's own curve type, closing and quality, so that a preview
// has the form of the finished element. The element's points are not changed.
void TWClass_DrawPolyLine::DrawPoints(TWO_DeviceContext& dc, const TWO_System& world,
                                      const std::vector<QPoint>& points) const
{
    TWDrawPolyLineDetail::ListOf(points)->DrawExt(dc, world, CurrentCurveType(), IsClosed(),
                                                  CurrentCurveQuality());
}

// Computes where the knots go when the element is moved (corner 0) or sized at a corner, without
// changing them. Corners 1 and 3 move the left side, 1 and 2 the top; the opposite side stays
// fixed. DrawFaks and CornerMove both use it, so preview and result agree. The result is empty if
// the points or the basic data are missing.
std::vector<QPoint> TWClass_DrawPolyLine::TransformedPoints(int32_t actCorner, int32_t byX, int32_t byY) const
{
    std::vector<QPoint> result;
    const TWClass_PolyPoints* points = PolyPoints();
    const TWClass_GraphicBasic* basic = Basic();
    if (!points || !basic)
        return result;
    const double w = basic->XWide();
    const double h = basic->YWide();
    // A side without extent keeps its points where they are.
    const double a = w == 0 ? 1 : (actCorner == 1 || actCorner == 3 ? (w - byX) / w : (w + byX) / w);
    // With a width of 200 and ExtR from 100 to 300, dragging corner 4 by 50 gives a = 1.25, and a
    // knot at x = 200 goes to 100 + 1.25 * 100 = 225. Dragging corner 1 by 50 gives a = 0.75, and
    // the knot at x = 100 goes to 300 - 0.75 * 200 = 150.
    const double b = h == 0 ? 1 : (actCorner == 1 || actCorner == 2 ? (h - byY) / h : (h + byY) / h);
    result.reserve(size_t(points->Count()));
    for (qsizetype i = 0; i < points->Count(); ++i) {
        const TWClass_PolyPoint* p = points->PointAt(i);
        // A move adds the offset directly, without scaling or rounding, and stops at the int32_t
        // limits.
        if (actCorner == 0) {
            result.emplace_back(Ext_AddSaturated32(p->X(), byX), Ext_AddSaturated32(p->Y(), byY));
            continue;
        }
        const int32_t x = actCorner == 1 || actCorner == 3
                              ? Ext_RoundEven32(ExtR.Right - a * (ExtR.Right - p->X()))
                              : Ext_RoundEven32(ExtR.Left + a * (p->X() - ExtR.Left));
        const int32_t y = actCorner == 1 || actCorner == 2
                              ? Ext_RoundEven32(ExtR.Bottom - b * (ExtR.Bottom - p->Y()))
                              : Ext_RoundEven32(ExtR.Top + b * (p->Y() - ExtR.Top));
        result.emplace_back(x, y);
    }
    return result;
}

void TWClass_DrawPolyLine::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                    int32_t actCorner, int32_t byX, int32_t byY)
{
    const TWClass_PolyPoints* points = PolyPoints();
    // The erase mode draws nothing here.
    if (faxMode == fm_erase || !points || points->Count() == 0)
        return;
    DrawPoints(faksDC, world, TransformedPoints(actCorner, byX, byY));
}

// Previews the rectangles held in the page's position point, mapping the knots from the current
// box into them. ChangeStatus chooses what is drawn: 0 the new rectangle, 1 the old and then the
// new, 2 the old one alone.
void TWClass_DrawPolyLine::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    const TWClass_PolyPoints* points = PolyPoints();
    const TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_GraphicBasic* basic = Basic();
    if (!points || points->Count() == 0 || !page || !basic)
        return;
    const TWL_ObjPKoord& p = page->ObjPosPoint;
    // The second pair is an extent, not a corner. With XPos and ExtR.Left at 100 and a width of
    // 200, a target of x1 = 150 and x2 = 100 gives sx = 0.5, and a knot at 300 goes to 200 * 0.5 +
    // 100 + 50 = 250, the right edge of the target. A side without extent is shifted but not
    // scaled, which avoids a division by zero.
    const auto mapped = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        const double sx = basic->XWide() == 0 ? 1 : double(x2) / basic->XWide();
        const double sy = basic->YWide() == 0 ? 1 : double(y2) / basic->YWide();
        std::vector<QPoint> result;
        for (qsizetype i = 0; i < points->Count(); ++i) {
            const TWClass_PolyPoint* point = points->PointAt(i);
            result.emplace_back(Ext_RoundEven32((double(point->X()) - ExtR.Left) * sx + ExtR.Left +
                                                (double(x1) - basic->XPos())),
                                Ext_RoundEven32((double(point->Y()) - ExtR.Top) * sy + ExtR.Top +
                                                (double(y1) - basic->YPos())));
        }
        DrawPoints(faksDC, world, result);
    };
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        mapped(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        mapped(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

// Adds a copy of the element to the list, which takes ownership of it. The layer is set on this
// element before the copy is made, so the copy carries it and this element keeps it too.
void TWClass_DrawPolyLine::DRAW_GetElementList(TW_Borlex* elementList, const TWO_System& /*world*/,
                                               uint8_t layer)
{
    if (!elementList)
        return;
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetLayer(layer);
    std::unique_ptr<TW_Borlex> copy = CreateCopy();
    copy->SetParentBorlex(elementList);
    elementList->Insert(std::move(copy));
}

// --- Extent, moving and sizing
// -------------------------------------------------------------------------------

void TWClass_DrawPolyLine::SetExtention()
{
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_PolyPoints* points = PolyPoints();
    if (!basic || !points) {
        TWClass_GraphicElementar::SetExtention();
        return;
    }
    TWRect r;
    points->CalculateExtentionExt(IsClosed(), CurrentCurveType(), CurrentCurveQuality(), r);
    ExtR = r;
    basic->SetXPos(r.Left);
    basic->SetYPos(r.Top);
    // Subtracted in 64 bits and then limited, as the box may span more than an int32_t can hold.
    basic->SetXWide(TWDrawPolyLineDetail::Clamp32(int64_t(r.Right) - r.Left));
    basic->SetYWide(TWDrawPolyLineDetail::Clamp32(int64_t(r.Bottom) - r.Top));
    const int32_t m = W2Pix;
    // A vertical line would have no width to hit or to scale by. With W2Pix = 10 and the line at x
    // = 500, XWide becomes 10 and ExtR runs from 490 to 510, while XPos stays at 500.
    if (basic->XWide() < m) {
        basic->SetXWide(m);
        ExtR.Left = Ext_SubSaturated32(basic->XPos(), m);
        ExtR.Right = Ext_AddSaturated32(basic->XPos(), m);
    }
    if (basic->YWide() < m) {
        basic->SetYWide(m);
        ExtR.Top = Ext_SubSaturated32(basic->YPos(), m);
        ExtR.Bottom = Ext_AddSaturated32(basic->YPos(), m);
    }
    // Comes last, when ExtR has its final values.
    CalculateScreenRefreshRectangle();
}

void TWClass_DrawPolyLine::CalcWorldCoord()
{
    TWClass_GraphicElementar::CalcWorldCoord();
    TWClass_PolyPoints* points = PolyPoints();
    if (!points)
        return;
    // The real-world coordinates are derived anew from the layout coordinates of the knots, so
    // whatever they held before is overwritten.
    for (qsizetype i = 0; i < points->Count(); ++i) {
        TWClass_PolyPoint* p = points->PointAt(i);
        const QPointF real = RealOf(p->X(), p->Y());
        p->SetRX(real.x());
        p->SetRY(real.y());
    }
}

// Applies the Shift lock. A plain move (corner 0) stays free, and sizing is left to the base;
// while a new polyline is drawn, the segment locks to horizontal, vertical or 45 degrees.
void TWClass_DrawPolyLine::ShiftKorr(int32_t actCorner, bool drawNewPoly, int32_t& byX, int32_t& byY)
{
    if (actCorner == 0)
        return;
    if (!drawNewPoly) {
        TWClass_GraphicElementar::ShiftKorr(actCorner, drawNewPoly, byX, byY);
        return;
    }
    // The absolute value is taken in 64 bits, because that of the smallest int32_t does not fit an
    // int32_t. After the limit, -c can be formed as well.
    const int32_t ax = TWDrawPolyLineDetail::Clamp32(std::llabs(int64_t(byX)));
    const int32_t ay = TWDrawPolyLineDetail::Clamp32(std::llabs(int64_t(byY)));
    const int32_t c = std::max(ax, ay);
    // The offset counts as diagonal while neither part is below a third of the other. (100, 40)
    // becomes (100, 100), as 40 is at least 33; (100, 20) becomes (100, 0), and (20, 100) becomes
    // (0, 100).
    if (ay >= ax / 3 && ax >= ay / 3) {
        byX = byX <= 0 ? -c : c;
        byY = byY <= 0 ? -c : c;
    } else if (ay < ax / 3) {
        byY = 0;
    } else {
        byX = 0;
    }
}

// Shifts the knots along with the base's position; moving just one of them would tear the shape
// from its box.
void TWClass_DrawPolyLine::MoveBy(int32_t byX, int32_t byY)
{
    if (TWClass_PolyPoints* points = PolyPoints()) {
        for (qsizetype i = 0; i < points->Count(); ++i) {
            TWClass_PolyPoint* p = points->PointAt(i);
            p->SetX(Ext_AddSaturated32(p->X(), byX));
            p->SetY(Ext_AddSaturated32(p->Y(), byY));
        }
    }
    TWClass_GraphicElementar::MoveBy(byX, byY);
}

// The knots are scaled before the base call, since TransformedPoints works from the size and ExtR
// as they were before the drag. All new positions are computed before the first one is written.
void TWClass_DrawPolyLine::CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed,
                                      int32_t byX, int32_t byY, int32_t world2)
{
    if (TWClass_PolyPoints* points = PolyPoints()) {
        const std::vector<QPoint> moved = TransformedPoints(actCorner, byX, byY);
        for (qsizetype i = 0; i < points->Count() && size_t(i) < moved.size(); ++i) {
            points->PointAt(i)->SetX(moved[size_t(i)].x());
            points->PointAt(i)->SetY(moved[size_t(i)].y());
        }
    }
    TWClass_GraphicElementar::CornerMove(calcDC, actCorner, ctrlPressed, byX, byY, world2);
}

// Carries the knots from the group's present rectangle to newRect. Without a group rectangle or
// points nothing happens, not even the base call.
void TWClass_DrawPolyLine::ScaleToNewGroupSize(const TWRect& newRect)
{
    TWRect r;
    TWClass_PolyPoints* points = PolyPoints();
    if (!GroupINFO_ExtRectangle(r) || !points)
        return;
    const double width = double(r.Right) - r.Left;
    const double height = double(r.Bottom) - r.Top;
    // A group without width or height gives no scale: the element stays as it is.
    if (width == 0 || height == 0)
        return;
    // A group from 0 to 200 that becomes 100 to 200 gives sx = 0.5: a knot at 50 goes to 25 + 100
    // = 125.
    const double sx = (double(newRect.Right) - newRect.Left) / width;
    const double sy = (double(newRect.Bottom) - newRect.Top) / height;
    for (qsizetype i = 0; i < points->Count(); ++i) {
        TWClass_PolyPoint* p = points->PointAt(i);
        p->SetX(Ext_AddSaturated32(Ext_RoundEven32(sx * (double(p->X()) - r.Left)), newRect.Left));
        p->SetY(Ext_AddSaturated32(Ext_RoundEven32(sy * (double(p->Y()) - r.Top)), newRect.Top));
    }
    TWClass_GraphicElementar::ScaleToNewGroupSize(newRect);
    // After the base call, so that box and size come from the scaled knots; the real-world values
    // follow from those.
    SetExtention();
    CalcWorldCoord();
}

bool TWClass_DrawPolyLine::KeepInSectionBreakOff() const
{
    const TWClass_PolyPoints* points = PolyPoints();
    return points && points->Count() > 1;
}

// Finds the nearest knot among those whose snap square holds the mouse. sPoint is written only on
// success.
bool TWClass_DrawPolyLine::SnapPoint(TWClass_GraphicPage* /*thePage*/, const QPoint& mousePnt,
                                     QPoint& sPoint) const
{
    const TWClass_PolyPoints* points = PolyPoints();
    if (!points)
        return false;
    const int32_t distance = GraphicEditorOptions().SnapDistance;
    bool found = false;
    double best = 0;
    for (qsizetype i = 0; i < points->Count(); ++i) {
        const TWClass_PolyPoint* p = points->PointAt(i);
        const QPoint point(p->X(), p->Y());
        if (!PointInSnapSquare(mousePnt, point, distance))
            continue;
        const double d = std::hypot(double(point.x()) - mousePnt.x(), double(point.y()) - mousePnt.y());
        // Of two knots equally far away the later one wins.
        if (!found || d <= best) {
            best = d;
            sPoint = point;
            found = true;
        }
    }
    return found;
}

void TWClass_DrawPolyLine::CalcWorldExt()
{
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_ProjectionParams* projection = page ? page->GetProjectionParams() : nullptr;
    // The projection is obtained through the page, so a projection that is present implies a page.
    if (!basic || !projection)
        return;
    // Positions go through the page's full conversion, extents through the scale alone, as an
    // offset must not enter a length.
    basic->SetRXPos(page->GetWX(basic->XPos()));
    basic->SetRYPos(page->GetWY(basic->YPos()));
    basic->SetRXWide(basic->XWide() * projection->ScaleX());
    basic->SetRYWide(basic->YWide() * projection->ScaleY());
}

// --- Node editing
// -----------------------------------------------------------------------------------------------

bool TWClass_DrawPolyLine::FoundSelKnoten(QPoint& mousePnt, const TWO_System& world)
{
    ActSelPunkt = 0;
    const TWClass_PolyPoints* points = PolyPoints();
    if (!points)
        return false;
    // The marker size is a device measure and is converted to layout units, which makes the catch
    // area match the marker at any zoom. The sign of the conversion is dropped.
    const int32_t tolerance = std::abs(Ext_RoundEven32(world.ConToW(GraphicEditorOptions().MarkerWide)));
    for (qsizetype i = 0; i < points->Count(); ++i) {
        const TWClass_PolyPoint* p = points->PointAt(i);
        const QPoint point(p->X(), p->Y());
        if (PointInSnapSquare(mousePnt, point, tolerance)) {
            ActSelPunkt = i + 1;
            mousePnt = point;
            return true;
        }
    }
    return false;
}

// Moves the selected knot, with its real-world values, and does nothing without a valid selection.
// The offset is taken as it is; KorrPolyEdit is what limits it to the group.
void TWClass_DrawPolyLine::MoveKnoten(int32_t byX, int32_t byY)
{
    TWClass_PolyPoints* points = PolyPoints();
    if (!points || ActSelPunkt < 1 || ActSelPunkt > points->Count())
        return;
    TWClass_PolyPoint* p = points->PointAt(ActSelPunkt - 1);
    p->SetX(Ext_AddSaturated32(p->X(), byX));
    p->SetY(Ext_AddSaturated32(p->Y(), byY));
    const QPointF real = RealOf(p->X(), p->Y());
    p->SetRX(real.x());
    p->SetRY(real.y());
    SetExtention();
    // SetExtention has to come first: it recalculates the refresh rectangle that is reported here.
    AddRectToUpdNew(ScreenRefreshRectangle);
    CalcWorldExt();
}

// Adds a knot at the mouse position and selects it. At least two knots are needed, and in a group
// the point must lie within its rectangle. updateRect is left alone if these checks fail.
void TWClass_DrawPolyLine::InsertKnoten(const QPoint& mousePnt, TWRect& updateRect)
{
    TWClass_PolyPoints* points = PolyPoints();
    if (!points || points->Count() < 2)
        return;
    if (TWRect group; GroupINFO_ExtRectangle(group) && !TWDrawPolyLineDetail::Contains(group, mousePnt))
        return;
    updateRect = ExtR;
    const qsizetype index = points->FindBestAddPolyPoint(mousePnt.x(), mousePnt.y());
    if (index < 0)
        return;
    const QPointF real = RealOf(mousePnt.x(), mousePnt.y());
    points->AddPointAt(index, mousePnt.x(), mousePnt.y(), real.x(), real.y(), false);
    // The list index is zero-based, the selection one-based: a knot inserted at index 2 is
    // selected as 3.
    ActSelPunkt = index + 1;
    SetExtention();
    // Covers the box before and after the change, so the old outline is repainted as well as the
    // new.
    updateRect = TWDrawPolyLineDetail::Union(updateRect, ExtR);
    CalcWorldExt();
}

// Removes the selected knot unless just two are left, the least that still makes a line.
void TWClass_DrawPolyLine::DeleteActKnoten(TWRect& updateRect)
{
    TWClass_PolyPoints* points = PolyPoints();
    if (!points || ActSelPunkt < 1 || ActSelPunkt > points->Count() || points->Count() <= 2)
        return;
    updateRect = ExtR;
    points->AtFree(ActSelPunkt - 1);
    // The selection passes to the knot that moved up into the place. If the last of five is
    // deleted, it falls back from 5 to 4, the new last one.
    if (ActSelPunkt > points->Count())
        --ActSelPunkt;
    SetExtention();
    updateRect = TWDrawPolyLineDetail::Union(updateRect, ExtR);
    CalcWorldExt();
}

// Limits a knot's drag: the base correction first, then the group's rectangle. Without a selected
// knot or a group the base correction stands alone.
void TWClass_DrawPolyLine::KorrPolyEdit(int32_t& byX, int32_t& byY)
{
    BasicByXByY(0, byX, byY);
    const TWClass_PolyPoints* points = PolyPoints();
    TWRect group;
    if (!points || ActSelPunkt < 1 || ActSelPunkt > points->Count() || !GroupINFO_ExtRectangle(group))
        return;
    const TWClass_PolyPoint* p = points->PointAt(ActSelPunkt - 1);
    // The target is limited and turned back into an offset: in a group from 0 to 1000, a knot at
    // 950 dragged by 100 gets byX = 50. The inner maximum keeps the bounds in order, which
    // std::clamp requires.
    byX = TWDrawPolyLineDetail::Clamp32(
        std::clamp<int64_t>(int64_t(p->X()) + byX, group.Left, std::max(group.Left, group.Right)) - p->X());
    byY = TWDrawPolyLineDetail::Clamp32(
        std::clamp<int64_t>(int64_t(p->Y()) + byY, group.Top, std::max(group.Top, group.Bottom)) - p->Y());
}

// Preview of a knot being dragged. For straight sides it draws the segments next to the knot and
// leaves the rest; a selection one past the end stands for a point still to be added.
void TWClass_DrawPolyLine::KnotenFaks(TWO_DeviceContext& faksDC, const TWO_System& world, int32_t byX,
                                      int32_t byY)
{
    const TWClass_PolyPoints* points = PolyPoints();
    if (!points || ActSelPunkt < 1 || points->Count() == 0)
        return;
    const qsizetype count = points->Count();
    const auto at = [&](qsizetype i) { return QPoint(points->PointAt(i)->X(), points->PointAt(i)->Y()); };
    const QPoint by(byX, byY);
    // One knot can alter the course of a curve beyond its neighbours, so the whole curve is drawn
    // with the knot shifted.
    if (CurrentCurveType() != twpdt_linear) {
        if (ActSelPunkt > count)
            return;
        std::vector<QPoint> moved;
        for (qsizetype i = 0; i < count; ++i)
            moved.push_back(i == ActSelPunkt - 1 ? at(i) + by : at(i));
        DrawPoints(faksDC, world, moved);
        return;
    }
    const auto line = [&](const QPoint& a, const QPoint& b) {
        world.Line(faksDC, a.x(), a.y(), b.x(), b.y());
    };
    if (ActSelPunkt > count) {
        // A new point being digitised after the last one.
        line(at(count - 1), at(count - 1) + by);
        return;
    }
    const qsizetype i = ActSelPunkt - 1;
    // Tested after the case of a new point, which needs just one existing knot; the cases below
    // need a neighbour.
    if (count < 2)
        return;
    if (i == count - 1) {
        line(at(i) + by, at(i - 1));
    } else if (i == 0) {
        line(at(0) + by, at(1));
    } else {
        line(at(i) + by, at(i + 1));
        line(at(i) + by, at(i - 1));
    }
}

// Draws the segment between the last two knots as a straight line, whatever the curve type.
void TWClass_DrawPolyLine::DrawNewTeil(TWO_DeviceContext& drawDC, const TWO_System& world)
{
    const TWClass_PolyPoints* points = PolyPoints();
    if (!points || points->Count() < 2)
        return;
    const TWClass_PolyPoint* a = points->PointAt(points->Count() - 2);
    const TWClass_PolyPoint* b = points->PointAt(points->Count() - 1);
    world.Line(drawDC, a->X(), a->Y(), b->X(), b->Y());
}

// Draws a square at each knot, the selected one in black and hollow if it is marked Unstetig. For
// a curve, smaller squares show the smoothed points between the knots.
void TWClass_DrawPolyLine::DrawSelKnoten(TWO_DeviceContext& drawDC, const TWO_System& world,
                                         const TWL_DrawOptions& drawOpt)
{
    using namespace TWDrawPolyLineDetail;
    const TWClass_PolyPoints* points = PolyPoints();
    if (!points)
        return;
    // Declared before the invert scope and so destroyed after it: the painter is restored first,
    // then the state of the device context.
    const TWO_DeviceContextState keep(drawDC);
    const TInvertScope invert(drawDC);
    const int32_t w = GraphicEditorOptions().MarkerWide;
    const TWO_Pen pen(TWO_PenStyle::Solid, 0, drawOpt.PolyKnoten ? KnotColor : KnotColorPassive);
    const TWO_Brush brush = TWClass_BrushStylePalette::CreateSolidBrush(DarkGrey);
    for (qsizetype i = 0; i < points->Count(); ++i) {
        const TWClass_PolyPoint* p = points->PointAt(i);
        const int32_t x = world.ConWX(p->X());
        const int32_t y = world.ConWY(p->Y());
        if (i == ActSelPunkt - 1) {
            drawDC.SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, 0x000000));
            drawDC.SetBrush(p->Unstetig() ? TWClass_BrushStylePalette::CreateHollowBrush()
                                          : TWClass_BrushStylePalette::CreateSolidBrush(0x000000));
        } else {
            drawDC.SetPen(pen);
            drawDC.SetBrush(brush);
        }
        drawDC.Rectangle(x - w, y - w, x + w, y + w);
    }
    if (CurrentCurveType() == twpdt_linear)
        return;
    TWPolyPointValues smoothed;
    if (!TWPolySpline(points->Values())
             .Spline_NeedPoly(IsClosed(), CurrentCurveQuality(), smoothed, CurrentCurveType()))
        return;
    drawDC.SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, CurvePointColor));
    for (const TWPolyPointValue& s : smoothed) {
        // A smoothed point on a knot is skipped, because with inverting output a second square
        // would undo part of the knot's marker.
        if (points->HasPoint(s.X, s.Y))
            continue;
        const int32_t x = world.ConWX(s.X);
        const int32_t y = world.ConWY(s.Y);
        drawDC.Rectangle(x - 2, y - 2, x + 3, y + 3);
    }
}

// Turns the smoothed points into the element's knots, replacing the former ones. The curve passed
// in sets type and quality, not the element's own child. A linear curve, a failed smoothing or an
// empty result leaves the knots as they are.
void TWClass_DrawPolyLine::CheckSplinePoints(const TWClass_PolyCurve& polyCurve)
{
    TWClass_PolyPoints* points = PolyPoints();
    if (!points || polyCurve.PolyCurveType() == twpdt_linear)
        return;
    TWPolyPointValues smoothed;
    if (TWPolySpline(points->Values())
            .Spline_NeedPoly(IsClosed(), polyCurve.SplineQuality(), smoothed, polyCurve.PolyCurveType()) &&
        !smoothed.empty())
        points->SetValues(smoothed);
}
