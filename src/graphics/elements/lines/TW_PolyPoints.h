#pragma once

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"
#include "foundation/graphics/TWPolySpline.h"

#include <QPoint>
#include <QPolygon>
#include <QRegion>
#include <QStringList>

#include <cstdint>
#include <optional>

class TWO_DeviceContext;
class TWO_System;
struct TWO_Extent;
class TWClass_PolyPoint;

// The point list of every polyline and polygon of the graphics: integer page coordinates with
// real coordinates in the user's units beside them. It draws itself open or closed, smoothed as
// spline or Bezier curve of a quality (steps per segment), computes its extent and fill region,
// reads values along its curve, finds where a new point belongs, clips itself against a
// rectangle and writes the ungenerate text.
class TWClass_PolyPoints : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PolyPoints)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Polygon points".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 201; }

    // --- Building ------------------------------------------------------------------------------------
    TWClass_PolyPoint* AddPoint(int32_t x, int32_t y, double rx, double ry, bool unstetig);
    TWClass_PolyPoint* AddSimplePoint(int32_t x, int32_t y, bool unstetig = false);
    TWClass_PolyPoint* AddSimplePoint(const QPoint& point, bool unstetig = false);
    TWClass_PolyPoint* AddSimplePointFirst(int32_t x, int32_t y, bool unstetig = false);
    // Appends unless the last point has the same page coordinates; none then.
    TWClass_PolyPoint* AddPointCheckPrevDuplicate(int32_t x, int32_t y, double rx, double ry, bool unstetig);
    TWClass_PolyPoint* AddSimplePointCheckPrevDuplicate(int32_t x, int32_t y);
    TWClass_PolyPoint* AddPointAt(qsizetype idx, int32_t x, int32_t y, double rx, double ry, bool unstetig);
    TWClass_PolyPoint* PointAt(qsizetype idx) const;
    // The first point with exactly these page coordinates.
    TWClass_PolyPoint* HasPoint(int32_t ax, int32_t ay) const;
    // Every point becomes (Y, 2 * yBasePoint - X); the real coordinates stay.
    void SwitchXY(int32_t yBasePoint);
    // The points as plain values, and back (the list's points replaced).
    TWPolyPointValues Values() const;
    void SetValues(const TWPolyPointValues& values);

    // --- Drawing and geometry, with the selected pen and brush ----------------------------------------
    // A filled polygon (closed) or an open line; nothing for fewer than two points.
    void Draw(TWO_DeviceContext& dc, const TWO_System& world, bool closed) const;
    // As Draw through the smoothed points of the curve type; the points themselves when smoothing
    // declines or fails.
    void DrawExt(TWO_DeviceContext& dc, const TWO_System& world, TBorlexPolyCurveType curveType, bool closed,
                 int32_t quality) const;
    // Least and greatest x and y; all zero for an empty list.
    void CalculateExtention(TWRect& extR) const;
    void CalculateExtentionExt(bool closed, TBorlexPolyCurveType curveType, int32_t quality,
                               TWRect& extR) const;
    // The fill region in device coordinates, none for no points, empty for two. On the printer and
    // in HTML the region is built in page units divided by shadeFactor (which keeps every
    // coordinate within +-32000; the caller scales it back); all points equal give none there.
    std::optional<QRegion> GetDrawRegion(TWL_DestType outDest, const TWO_System& world,
                                         int32_t& shadeFactor) const;
    // The same over the smoothed closed curve.
    std::optional<QRegion> GetDrawRegionExt(TWL_DestType outDest, const TWO_System& world,
                                            TBorlexPolyCurveType curveType, int32_t quality,
                                            int32_t& shadeFactor) const;
    // The polygon of the real coordinates times 1000 (more than two points), against which real
    // values times 1000 are tested (QPolygon::containsPoint, odd-even).
    void CreatePolyRegion1000();
    void FreePolyRegion1000() { PolyRegion1000.reset(); }
    std::optional<QPolygon> PolyRegion1000;

    // --- Smoothing and interpolation ---------------------------------------------------------------------
    // The smoothed points into resultPoints (replaced); false when the plain points are to be used.
    bool Spline_NeedPoly(bool closed, int32_t splineQuality, TWClass_PolyPoints& resultPoints,
                         TBorlexPolyCurveType splineType) const;
    // The y at x = ax / the x at y = ay of the curve through the points (see TWPolySpline); the
    // list's equal neighbouring coordinates are made distinct.
    double GetValueY(double ax, int interpolType, int32_t aQuality, int32_t splineQuality);
    double GetValueX(double ay, int interpolType, int32_t aQuality, int32_t splineQuality);

    // --- Where a new point belongs -------------------------------------------------------------------------
    // The end index of the segment whose perpendicular foot is nearest; -1 when none lies on a
    // segment or there are fewer than two points.
    qsizetype FindBestVerticalIntersection(int32_t x, int32_t y) const;
    qsizetype FindBadAddPolyPoint(int32_t x, int32_t y) const;
    qsizetype FindBestAddPolyPoint(int32_t x, int32_t y) const;

    // --- Clipping
    // -------------------------------------------------------------------------------------------- The parts
    // of the line (polygon when closed) inside the extent (page coordinates), each added to the destination
    // collection as a new point list; the number of parts, 0 when nothing is inside.
    int32_t GIS_Intersection(const TWO_Extent& clipRect, bool closed, TW_Borlex& destinationPolyPoints) const;

    // --- Ungenerate text
    // ------------------------------------------------------------------------------------ The block: ident,
    // "x y" per point (real or page coordinates, five decimals), the first point again when closed, "END".
    void AddToUngenerate(QStringList& list, int32_t ident, bool useWorldCoords, bool closed) const;
    // A file of one block, closed by one more "END" (CR LF line ends, written atomically).
    void SaveToUngenerate(const QString& fileName, bool useWorldCoords, bool closed) const;

private:
    std::vector<QPoint> DevicePoints(const TWO_System& world) const;
};
