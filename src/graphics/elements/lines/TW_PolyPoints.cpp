/*
 * Holds an ordered list of points and derives drawings, extents, regions, smoothed curves,
 * interpolated values, insert positions, clipped parts and export text from it. Many operations
 * first copy the points into plain values and calculate on that copy. Smoothed values are wrapped
 * in a temporary list, so that the same drawing and measuring code serves raw and smoothed points.
 * Interpolation is different: it writes changed coordinates back into the list. The polygon kept
 * in PolyRegion1000 is a snapshot that the editing methods here do not refresh, so it has to be
 * created again after a change.
 */
#include "graphics/elements/lines/TW_PolyPoints.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/GeosHandles.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/lines/TW_PolyPoint.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PolyPoints, TW_Borlex)

namespace TWPolyPointsDetail {

// Bounds of the printer and HTML regions. They must cover the range the coordinates are divided
// into, or PolygonRegion would cut the shape off.
constexpr int32_t RangeLimit = 32000;
// Start value of the nearest-segment search. Two int32 points are at most about 6e9 apart, so the
// first foot found replaces it.
constexpr double NoDistance = 1e27;

QPolygon ToPolygon(const std::vector<QPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const QPoint& p : points)
        polygon.append(p);
    return polygon;
}

// The odd-even region of a polygon, row by row: a pixel belongs to it when its centre lies
// inside. Rows and columns outside the bounds are left out. Built from the rows directly, so that
// the time grows with the rows and edges, not with their square as a region built by unions would.
QRegion PolygonRegion(const std::vector<QPoint>& points, const QRect& bounds)
{
    // An edge runs downwards, Top < Bottom, whatever direction the polygon was drawn in. Example:
    // the square (0,0) (4,0) (4,3) (0,3) leaves two edges, at X 0 and X 4 with slope 0; rows 0 to
    // 2 each cross them at 0 and 4 and yield columns 0 to 3.
    struct TEdge
    {
        double Top;
        double Bottom;
        double X;     // at Top
        double Slope; // x per y
    };
    std::vector<TEdge> edges;
    edges.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint& a = points[i];
        // The index wraps, so the last point is joined to the first. A list that already repeats
        // its first point only adds an edge of no length, which is dropped next.
        const QPoint& b = points[(i + 1) % points.size()];
        // A horizontal edge cannot cross a row centre, and its slope would divide by zero.
        if (a.y() == b.y())
            continue;
        const QPoint& top = a.y() < b.y() ? a : b;
        const QPoint& bottom = a.y() < b.y() ? b : a;
        // Converted to double before subtracting, because the difference of two int32 coordinates
        // may not fit in an int32.
        edges.push_back({double(top.y()), double(bottom.y()), double(top.x()),
                         (double(bottom.x()) - top.x()) / (double(bottom.y()) - top.y())});
    }
    if (edges.empty() || bounds.isEmpty())
        return QRegion();
    // The order by Top lets one moving index admit the edges as the rows go down, and puts the
    // highest starting edge in front.
    std::sort(edges.begin(), edges.end(), [](const TEdge& a, const TEdge& b) { return a.Top < b.Top; });
    double lowest = edges.front().Top;
    double highest = edges.front().Bottom;
    for (const TEdge& edge : edges)
        highest = std::max(highest, edge.Bottom);
    // Rows are limited to the bounds, so a polygon reaching far outside costs no time there.
    // lastRow is exclusive, and the 64-bit type keeps the + 1 from overflowing.
    const int64_t firstRow = std::max<int64_t>(int64_t(std::floor(lowest)), bounds.top());
    const int64_t lastRow = std::min<int64_t>(int64_t(std::ceil(highest)), int64_t(bounds.bottom()) + 1);
    std::vector<QRect> rects;
    std::vector<size_t> active;
    std::vector<double> crossings;
    size_t next = 0;
    for (int64_t row = firstRow; row < lastRow; ++row) {
        // Vertices have whole y values and centres lie at halves, so no centre meets a vertex.
        // Each row therefore crosses the closed outline an even number of times.
        const double centre = double(row) + 0.5;
        while (next < edges.size() && edges[next].Top <= centre)
            active.push_back(next++);
        // Must follow the admission above: when the bounds cut off the upper rows, edges that
        // ended there are admitted and removed again in the same pass.
        std::erase_if(active, [&](size_t e) { return edges[e].Bottom <= centre; });
        crossings.clear();
        for (size_t e : active)
            if (edges[e].Top <= centre)
                crossings.push_back(edges[e].X + (centre - edges[e].Top) * edges[e].Slope);
        std::sort(crossings.begin(), crossings.end());
        // Marks where this row begins in the list. Without it the merging below could widen the
        // last rectangle of the row before.
        const qsizetype rowStart = qsizetype(rects.size());
        // Sorted crossings are taken in pairs: inside from the first to the second, outside up to
        // the third. Where the polygon overlaps itself twice, this leaves a hole.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // A column belongs to the span when its centre is at or right of the left crossing and
            // left of the right one. Crossings 1.2 and 3.6 give ceil(0.7) = 1 and ceil(3.1) = 4,
            // so columns 1 to 3. Neighbouring polygons sharing an edge thus do not share pixels.
            const int64_t left = std::max<int64_t>(int64_t(std::ceil(crossings[k] - 0.5)), bounds.left());
            const int64_t right =
                std::min<int64_t>(int64_t(std::ceil(crossings[k + 1] - 0.5)), int64_t(bounds.right()) + 1);
            // The span is too narrow to hold a pixel centre, or lies outside the bounds.
            if (right <= left)
                continue;
            // Spans that touch are one.
            if (qsizetype(rects.size()) > rowStart && rects.back().right() + 1 >= left) {
                rects.back().setRight(int32_t(right - 1));
                continue;
            }
            rects.emplace_back(int32_t(left), int32_t(row), int32_t(right - left), 1);
        }
    }
    QRegion region;
    // setRects takes the list as it is and needs it ordered by row, then column, with no touching
    // or overlapping rectangles in a row. The loop order and the merging above provide that.
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

// The region of the polygon on a device; rows and columns far outside it are left out.
QRegion DeviceRegion(const std::vector<QPoint>& points, const TWRect& viewport)
{
    constexpr int32_t Margin = 64;
    // The viewport's corners may come in either order. Without sorting them the rectangle could
    // count as empty, and PolygonRegion would return nothing.
    const QRect device =
        QRect(QPoint(std::min(viewport.Left, viewport.Right), std::min(viewport.Top, viewport.Bottom)),
              QPoint(std::max(viewport.Left, viewport.Right), std::max(viewport.Top, viewport.Bottom)))
            .adjusted(-Margin, -Margin, Margin, Margin);
    return PolygonRegion(points, device);
}

// A list made from plain values, for drawing and measuring smoothed points.
std::unique_ptr<TWClass_PolyPoints> ListOf(const TWPolyPointValues& values)
{
    // The list is a root owned by the returned pointer. Callers use it within a single statement,
    // after which it is gone, so nothing may keep a pointer to its points.
    auto list = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    list->SetValues(values);
    return list;
}

// The coordinates of a GEOS line or ring as a new point list of the destination; false when the
// part holds no point.
bool AddPart(const TGeosLibrary& geos, GEOSContextHandle_t context, const GEOSGeometry* line, bool ring,
             TW_Borlex& destination)
{
    // The sequence still belongs to the geometry and must not be destroyed here.
    const GEOSCoordSequence* sequence = geos.GetCoordSeq(context, line);
    unsigned int size = 0;
    // Tested before the list is created, so a part without points leaves no empty list in the
    // destination.
    if (!sequence || !geos.CoordSeqGetSize(context, sequence, &size) || size == 0)
        return false;
    // A ring ends where it starts; the closed list draws that edge itself.
    if (ring && size > 1)
        --size;
    auto* part =
        static_cast<TWClass_PolyPoints*>(destination.AddClassToCollection(TWClass_PolyPoints::StaticClass()));
    for (unsigned int i = 0; i < size; ++i) {
        double x = 0;
        double y = 0;
        geos.CoordSeqGetXY(context, sequence, i, &x, &y);
        // Clipped corners can fall between whole units and are rounded. The real coordinates of
        // the new points stay 0.
        part->AddSimplePoint(Ext_RoundEven32(x), Ext_RoundEven32(y));
    }
    return true;
}

// Returns how many lists were added. Collections are taken apart by recursion, so nested ones
// count by their single parts.
int32_t AddParts(const TGeosLibrary& geos, GEOSContextHandle_t context, const GEOSGeometry* geometry,
                 TW_Borlex& destination)
{
    int32_t parts = 0;
    switch (geos.GeomTypeId(context, geometry)) {
    case GEOS_LINESTRING:
        parts += AddPart(geos, context, geometry, false, destination) ? 1 : 0;
        break;
    case GEOS_LINEARRING:
        parts += AddPart(geos, context, geometry, true, destination) ? 1 : 0;
        break;
    case GEOS_POLYGON: {
        // The outer ring comes first and each hole follows as a list of its own, with nothing
        // marking it as a hole: a polygon with two holes adds three lists.
        parts += AddPart(geos, context, geos.GetExteriorRing(context, geometry), true, destination) ? 1 : 0;
        const int holes = geos.GetNumInteriorRings(context, geometry);
        for (int i = 0; i < holes; ++i)
            parts += AddPart(geos, context, geos.GetInteriorRingN(context, geometry, i), true, destination)
                         ? 1
                         : 0;
        break;
    }
    case GEOS_MULTILINESTRING:
    case GEOS_MULTIPOLYGON:
    case GEOS_GEOMETRYCOLLECTION: {
        const int count = geos.GetNumGeometries(context, geometry);
        for (int i = 0; i < count; ++i)
            parts += AddParts(geos, context, geos.GetGeometryN(context, geometry, i), destination);
        break;
    }
    // Other types, such as a single point left where a shape only touches the clip rectangle, add
    // nothing.
    default:
        break;
    }
    return parts;
}

} // namespace TWPolyPointsDetail

void TWClass_PolyPoints::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_PolyPoint::StaticClass());
}

void TWClass_PolyPoints::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_PolyPoint::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 201;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_PolyPoints::GetUserClassName() const
{
    return LocalizedString(3459);
}

// --- Building ------------------------------------------------------------------------------------

TWClass_PolyPoint* TWClass_PolyPoints::AddPoint(int32_t x, int32_t y, double rx, double ry, bool unstetig)
{
    // An index equal to the count takes the appending branch of AddPointAt.
    return AddPointAt(Count(), x, y, rx, ry, unstetig);
}

TWClass_PolyPoint* TWClass_PolyPoints::AddSimplePoint(int32_t x, int32_t y, bool unstetig)
{
    return AddPoint(x, y, 0, 0, unstetig);
}

TWClass_PolyPoint* TWClass_PolyPoints::AddSimplePoint(const QPoint& point, bool unstetig)
{
    return AddPoint(point.x(), point.y(), 0, 0, unstetig);
}

TWClass_PolyPoint* TWClass_PolyPoints::AddSimplePointFirst(int32_t x, int32_t y, bool unstetig)
{
    // On an empty list index 0 equals the count, so this appends as well.
    return AddPointAt(0, x, y, 0, 0, unstetig);
}

TWClass_PolyPoint* TWClass_PolyPoints::AddPointCheckPrevDuplicate(int32_t x, int32_t y, double rx, double ry,
                                                                  bool unstetig)
{
    // Only the page coordinates of the last point are compared. A point that differs just in its
    // real coordinates or its discontinuity is dropped too, and callers must expect null. After
    // (5,5) and (5,6), another (5,5) is added. For an empty list this relies on PointAt giving
    // null for index -1.
    if (const TWClass_PolyPoint* last = PointAt(Count() - 1); last && last->X() == x && last->Y() == y)
        return nullptr;
    return AddPoint(x, y, rx, ry, unstetig);
}

TWClass_PolyPoint* TWClass_PolyPoints::AddSimplePointCheckPrevDuplicate(int32_t x, int32_t y)
{
    return AddPointCheckPrevDuplicate(x, y, 0, 0, false);
}

// The index is clamped: in a list of four points, -3 inserts at the front and 99 appends.
TWClass_PolyPoint* TWClass_PolyPoints::AddPointAt(qsizetype idx, int32_t x, int32_t y, double rx, double ry,
                                                  bool unstetig)
{
    // Appending keeps the order numbers as they are: renumbering the whole list for every point
    // would make building a list of n points take n^2 steps.
    const qsizetype at = std::clamp<qsizetype>(idx, 0, Count());
    auto* point = static_cast<TWClass_PolyPoint*>(
        at == Count() ? AddClassToCollection(TWClass_PolyPoint::StaticClass())
                      : InsertClassToCollection(at, TWClass_PolyPoint::StaticClass()));
    point->SetX(x);
    point->SetY(y);
    point->SetRX(rx);
    point->SetRY(ry);
    point->SetUnstetig(unstetig);
    return point;
}

TWClass_PolyPoint* TWClass_PolyPoints::PointAt(qsizetype idx) const
{
    // The class is checked before the cast, so a child of another class gives null; the loops here
    // skip such children.
    TW_Borlex* item = CollectionItemClass(idx);
    return item && item->InheritsFrom(TWClass_PolyPoint::StaticClass())
               ? static_cast<TWClass_PolyPoint*>(item)
               : nullptr;
}

TWClass_PolyPoint* TWClass_PolyPoints::HasPoint(int32_t ax, int32_t ay) const
{
    // Compares exactly, without tolerance, and returns the first match in list order.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_PolyPoint* point = PointAt(i); point && point->X() == ax && point->Y() == ay)
            return point;
    return nullptr;
}

void TWClass_PolyPoints::SwitchXY(int32_t yBasePoint)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_PolyPoint* point = PointAt(i)) {
            // x is saved because SetX overwrites it before the new y is worked out. With
            // yBasePoint 100 the point (30,70) becomes (70, 2 * 100 - 30) = (70,170). The sum is
            // made in 64 bits and clamped to the int32 range; real coordinates are not touched.
            const int32_t x = point->X();
            point->SetX(point->Y());
            point->SetY(int32_t(std::clamp<int64_t>(2 * int64_t(yBasePoint) - x, INT32_MIN, INT32_MAX)));
        }
    }
}

// An index into the result equals the index in the collection as long as every child is a point.
// The interpolation's write-back and the insert positions below rely on that.
TWPolyPointValues TWClass_PolyPoints::Values() const
{
    TWPolyPointValues values;
    values.reserve(size_t(Count()));
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_PolyPoint* point = PointAt(i))
            values.push_back({point->X(), point->Y(), point->RX(), point->RY(), point->Unstetig()});
    return values;
}

void TWClass_PolyPoints::SetValues(const TWPolyPointValues& values)
{
    FreeAll();
    for (const TWPolyPointValue& value : values)
        AddPoint(value.X, value.Y, value.RX, value.RY, value.Unstetig);
    // Renumbers once after all points are appended, since appending does not.
    SetSortIDsByOrder();
}

// --- Drawing and geometry --------------------------------------------------------------------------

std::vector<QPoint> TWClass_PolyPoints::DevicePoints(const TWO_System& world) const
{
    std::vector<QPoint> points;
    points.reserve(size_t(Count()));
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_PolyPoint* point = PointAt(i))
            points.emplace_back(world.ConWX(point->X()), world.ConWY(point->Y()));
    return points;
}

void TWClass_PolyPoints::Draw(TWO_DeviceContext& dc, const TWO_System& world, bool closed) const
{
    // A single point makes no line, so nothing is drawn.
    if (Count() < 2)
        return;
    const std::vector<QPoint> points = DevicePoints(world);
    // No pen or brush is selected here; the shape takes those the caller has set on the device.
    if (closed)
        dc.Polygon(points);
    else
        dc.Polyline(points);
}

void TWClass_PolyPoints::DrawExt(TWO_DeviceContext& dc, const TWO_System& world,
                                 TBorlexPolyCurveType curveType, bool closed, int32_t quality) const
{
    if (curveType == twpdt_linear) {
        Draw(dc, world, closed);
        return;
    }
    // Any other curve type draws nothing.
    if (curveType != twpdt_spline && curveType != twpdt_bezier)
        return;
    TWPolyPointValues smoothed;
    // When the smoothing cannot be done, the unsmoothed points are drawn instead of nothing.
    if (!TWPolySpline(Values()).Spline_NeedPoly(closed, quality, smoothed, curveType)) {
        Draw(dc, world, closed);
        return;
    }
    // Smoothing works in page coordinates, and the conversion to device points comes afterwards in
    // Draw.
    TWPolyPointsDetail::ListOf(smoothed)->Draw(dc, world, closed);
}

void TWClass_PolyPoints::CalculateExtention(TWRect& extR) const
{
    // A list without points yields the zero rectangle.
    extR = TWRect{};
    bool first = true;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_PolyPoint* point = PointAt(i);
        if (!point)
            continue;
        // The first point sets all four sides. Growing from the zero rectangle would pull the
        // origin in: (10,10) and (20,30) would give 0,0,20,30 instead of 10,10,20,30.
        if (first) {
            extR = TWRect{point->X(), point->Y(), point->X(), point->Y()};
            first = false;
            continue;
        }
        extR.Left = std::min(extR.Left, point->X());
        extR.Right = std::max(extR.Right, point->X());
        extR.Top = std::min(extR.Top, point->Y());
        extR.Bottom = std::max(extR.Bottom, point->Y());
    }
}

void TWClass_PolyPoints::CalculateExtentionExt(bool closed, TBorlexPolyCurveType curveType, int32_t quality,
                                               TWRect& extR) const
{
    if (curveType == twpdt_linear) {
        CalculateExtention(extR);
        return;
    }
    // For other curve types extR keeps what the caller passed in.
    if (curveType != twpdt_spline && curveType != twpdt_bezier)
        return;
    TWPolyPointValues smoothed;
    if (!TWPolySpline(Values()).Spline_NeedPoly(closed, quality, smoothed, curveType)) {
        CalculateExtention(extR);
        return;
    }
    // Measured on the smoothed points, because a curve can swing out beyond the points it is made
    // from.
    TWPolyPointsDetail::ListOf(smoothed)->CalculateExtention(extR);
}

std::optional<QRegion> TWClass_PolyPoints::GetDrawRegion(TWL_DestType outDest, const TWO_System& world,
                                                         int32_t& shadeFactor) const
{
    using namespace TWPolyPointsDetail;
    // Set before any return, so the caller gets a usable divisor even without a region.
    shadeFactor = 1;
    if (Count() == 0)
        return std::nullopt;
    // Two points enclose no area: the answer is an empty region, as distinct from nullopt, which
    // says there is none.
    if (Count() == 2)
        return QRegion();
    // For these destinations the region is in page coordinates divided by shadeFactor, not in
    // device pixels, so the caller has to multiply by the factor again.
    if (outDest == WLDT_Printer || outDest == WLDT_HTML) {
        const TWPolyPointValues values = Values();
        // The factor must be final before any point is divided. One divisor for all points and
        // both axes keeps the shape's proportions.
        for (const TWPolyPointValue& value : values) {
            TWO_System::EnsureRangeDivisor(value.X, shadeFactor);
            TWO_System::EnsureRangeDivisor(value.Y, shadeFactor);
        }
        std::vector<QPoint> points;
        points.reserve(values.size());
        // With a factor of 2, for instance, 40000 becomes 20000. The integer division drops the
        // remainder.
        for (const TWPolyPointValue& value : values)
            points.emplace_back(value.X / shadeFactor, value.Y / shadeFactor);
        // Points that were equal, or that became equal through the division, leave nothing to
        // fill.
        if (std::all_of(points.begin(), points.end(),
                        [&points](const QPoint& p) { return p == points.front(); }))
            return std::nullopt;
        // Every coordinate lies within +-32000 now.
        return PolygonRegion(points, QRect(QPoint(-RangeLimit, -RangeLimit), QPoint(RangeLimit, RangeLimit)));
    }
    // Other destinations get device pixels, and shadeFactor stays 1.
    return DeviceRegion(DevicePoints(world), world.ViewPortRectangle());
}

std::optional<QRegion> TWClass_PolyPoints::GetDrawRegionExt(TWL_DestType outDest, const TWO_System& world,
                                                            TBorlexPolyCurveType curveType, int32_t quality,
                                                            int32_t& shadeFactor) const
{
    TWPolyPointValues smoothed;
    // Smoothed as a closed curve, since a region needs an enclosed area. A refused smoothing falls
    // back to the raw points.
    if (curveType == twpdt_linear ||
        !TWPolySpline(Values()).Spline_NeedPoly(true, quality, smoothed, curveType))
        return GetDrawRegion(outDest, world, shadeFactor);
    // The divisor is worked out anew from the smoothed points, which can reach further than the
    // original ones.
    return TWPolyPointsDetail::ListOf(smoothed)->GetDrawRegion(outDest, world, shadeFactor);
}

void TWClass_PolyPoints::CreatePolyRegion1000()
{
    // Dropped first, so that a list of two points or fewer ends without a polygon rather than with
    // an outdated one.
    PolyRegion1000.reset();
    if (Count() <= 2)
        return;
    // Built from the real coordinates in thousandths, so 1.5 is held as 1500. Whatever is tested
    // against the polygon must be scaled the same way.
    std::vector<QPoint> points;
    for (const TWPolyPointValue& value : Values())
        points.emplace_back(Ext_RoundEven32(value.RX * 1000.0), Ext_RoundEven32(value.RY * 1000.0));
    PolyRegion1000 = TWPolyPointsDetail::ToPolygon(points);
}

// --- Smoothing and interpolation ---------------------------------------------------------------------

bool TWClass_PolyPoints::Spline_NeedPoly(bool closed, int32_t splineQuality, TWClass_PolyPoints& resultPoints,
                                         TBorlexPolyCurveType splineType) const
{
    TWPolyPointValues smoothed;
    const bool done = TWPolySpline(Values()).Spline_NeedPoly(closed, splineQuality, smoothed, splineType);
    // resultPoints keeps its content when the smoothing fails. Since the smoothing runs on a copy,
    // the list itself may be passed as the result.
    if (done)
        resultPoints.SetValues(smoothed);
    return done;
}

double TWClass_PolyPoints::GetValueY(double ax, int interpolType, int32_t aQuality, int32_t splineQuality)
{
    TWPolyPointValues values = Values();
    const double result = TWPolySpline::GetValueY(ax, values, interpolType, aQuality, splineQuality);
    // The interpolation may adjust X values in the copy, and these are taken over here, so asking
    // for a value can change the list. Y and the real coordinates are not written back.
    for (size_t i = 0; i < values.size(); ++i)
        if (TWClass_PolyPoint* point = PointAt(qsizetype(i)))
            point->SetX(values[i].X);
    return result;
}

double TWClass_PolyPoints::GetValueX(double ay, int interpolType, int32_t aQuality, int32_t splineQuality)
{
    TWPolyPointValues values = Values();
    const double result = TWPolySpline::GetValueX(ay, values, interpolType, aQuality, splineQuality);
    // Mirrors GetValueY: here the Y values are written back.
    for (size_t i = 0; i < values.size(); ++i)
        if (TWClass_PolyPoint* point = PointAt(qsizetype(i)))
            point->SetY(values[i].Y);
    return result;
}

// --- Where a new point belongs -----------------------------------------------------------------------

qsizetype TWClass_PolyPoints::FindBestVerticalIntersection(int32_t x, int32_t y) const
{
    // Looks for the segment whose perpendicular foot is nearest and returns the index to insert
    // at, or -1 when no segment has a foot. For (0,0) (10,0) (10,10) and the new point (9,4) the
    // feet are (9,0) at distance 4 and (10,4) at distance 1; the second segment wins and the
    // answer is 2, between its ends. The edge that closes a polygon is not looked at.
    const TWPolyPointValues values = Values();
    if (values.size() < 2)
        return -1;
    double best = TWPolyPointsDetail::NoDistance;
    qsizetype result = -1;
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        double fx = 0;
        double fy = 0;
        if (!PerpendicularFootOnSegment(fx, fy, values[i].X, values[i].Y, values[i + 1].X, values[i + 1].Y, x,
                                        y))
            continue;
        const double distance = std::hypot(fx - x, fy - y);
        // At equal distance the earlier segment is kept.
        if (distance < best) {
            best = distance;
            result = qsizetype(i + 1);
        }
    }
    return result;
}

// Goes by the nearest point instead of the nearest segment, so it has an answer for every list; an
// empty one gives 0.
qsizetype TWClass_PolyPoints::FindBadAddPolyPoint(int32_t x, int32_t y) const
{
    const TWPolyPointValues values = Values();
    if (values.empty())
        return 0;
    size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < values.size(); ++i) {
        const double distance = std::hypot(double(values[i].X) - x, double(values[i].Y) - y);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    if (nearest == 0)
        return 1;
    if (nearest + 1 == values.size())
        return qsizetype(nearest);
    double fx = 0;
    double fy = 0;
    const TWPolyPointValue& previous = values[nearest - 1];
    const TWPolyPointValue& point = values[nearest];
    // Before the nearest point when the foot falls on the segment leading to it, otherwise after
    // it. Coming from FindBestAddPolyPoint no segment has a foot, so an inner point then gets the
    // new one behind it.
    return PerpendicularFootOnSegment(fx, fy, previous.X, previous.Y, point.X, point.Y, x, y)
               ? qsizetype(nearest)
               : qsizetype(nearest + 1);
}

qsizetype TWClass_PolyPoints::FindBestAddPolyPoint(int32_t x, int32_t y) const
{
    const qsizetype best = FindBestVerticalIntersection(x, y);
    return best != -1 ? best : FindBadAddPolyPoint(x, y);
}

// --- Clipping ------------------------------------------------------------------------------------------

int32_t TWClass_PolyPoints::GIS_Intersection(const TWO_Extent& clipRect, bool closed,
                                             TW_Borlex& destinationPolyPoints) const
{
    const TWPolyPointValues values = Values();
    // An area needs three points, a line two; with fewer, nothing is added to the destination.
    const size_t needed = closed ? 3 : 2;
    if (values.size() < needed)
        return 0;
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    // GEOS wants a ring to end on its first coordinate, so a closed list needs one more: a
    // triangle takes four.
    const unsigned int size = unsigned(values.size() + (closed ? 1 : 0));
    GEOSCoordSequence* sequence = geos.CoordSeqCreate(context, size, 2);
    if (!sequence)
        return 0;
    for (size_t i = 0; i < values.size(); ++i)
        geos.CoordSeqSetXY(context, sequence, unsigned(i), values[i].X, values[i].Y);
    if (closed)
        geos.CoordSeqSetXY(context, sequence, unsigned(values.size()), values.front().X, values.front().Y);
    // The geometries take the sequence and the ring over.
    TGeosGeometryPtr shape;
    if (closed) {
        GEOSGeometry* ring = geos.CreateLinearRing(context, sequence);
        shape.reset(ring ? geos.CreatePolygon(context, ring, nullptr, 0) : nullptr);
        if (ring && !shape)
            geos.GeomDestroy(context, ring);
    } else {
        shape.reset(geos.CreateLineString(context, sequence));
    }
    if (!shape)
        return 0;
    // The rectangle is compared with X and Y and must therefore be in page units, not in real
    // coordinates.
    const TGeosGeometryPtr clipped(
        geos.ClipByRect(context, shape.get(), clipRect.XMin, clipRect.YMin, clipRect.XMax, clipRect.YMax));
    // IsEmpty answers 1 for empty and 2 for an error; comparing with 0 stops on both.
    if (!clipped || geos.IsEmpty(context, clipped.get()) != 0)
        return 0;
    // The parts are added to whatever the destination already holds.
    return TWPolyPointsDetail::AddParts(geos, context, clipped.get(), destinationPolyPoints);
}

// --- Ungenerate ------------------------------------------------------------------------------------------

void TWClass_PolyPoints::AddToUngenerate(QStringList& list, int32_t ident, bool useWorldCoords,
                                         bool closed) const
{
    // Writes one block: the number, a line per point, END. Ident 7 with (1,2) and (3,4), closed,
    // gives 7, 1.00000 2.00000, 3.00000 4.00000, 1.00000 2.00000, END.
    list.append(QString::number(ident));
    const TWPolyPointValues values = Values();
    auto line = [&list, useWorldCoords](const TWPolyPointValue& value) {
        const double x = useWorldCoords ? value.RX : double(value.X);
        const double y = useWorldCoords ? value.RY : double(value.Y);
        list.append(Ext_FloatToStrFixedDot(x, 5) + u' ' + Ext_FloatToStrFixedDot(y, 5));
    };
    for (const TWPolyPointValue& value : values)
        line(value);
    // The format has no closed flag, so the first point is repeated; an empty list has none to
    // repeat.
    if (closed && !values.empty())
        line(values.front());
    list.append(u"END"_s);
}

void TWClass_PolyPoints::SaveToUngenerate(const QString& fileName, bool useWorldCoords, bool closed) const
{
    QStringList list;
    AddToUngenerate(list, 1, useWorldCoords, closed);
    // A second END closes the file, after the one that ended the block. Code that collects several
    // blocks with AddToUngenerate has to add it once itself.
    list.append(u"END"_s);
    TSafeFileWriter::WriteFile(fileName, (list.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
}
