#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "foundation/graphics/TWPolySpline.h"
#include "graphics/elements/lines/TW_StoredAttributes.h"

class TWClass_Line;
class TWClass_PolyCurve;
class TWClass_PolyPoints;

// A polyline of a layout through its points (page units), drawn with the fill and outline of its
// sign outline and, with a curve type, smoothed into a spline or Bezier curve. It is a polygon as
// soon as it has more than two points and a fill. Besides moving and sizing like every element,
// the editor selects, moves, inserts and deletes single points (knots) of it; ActSelPunkt is the
// 1-based index of the active knot, 0 for none.
class TWClass_DrawPolyLine : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawPolyLine)

    enum : uint8_t
    {
        PropSignOutLine = 2,
        PropPolyPoints = 3,
        PropAttributes = 4,
        PropPolyCurve = 5,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void CheckPropertyValues() override;
    // An empty attribute record is not stored.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    // The position's element name, else "Polygon".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 17; }
    // "Polygon (n)" with the number of points.
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The base nodes; the curve and defined attributes under the sign outline's node.
    void TreeViewUI_CreateChildNodes() override;
    // The property tree opens on the fill's sign definitions.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    TW_Borlex* SignOutLine() const override;
    TW_Borlex* OutLine() const override;
    TW_Borlex* Attributes() const override;
    // 1 (area) when closed, else 2 (line).
    int32_t ATTRIBUTES_GetType() const override { return IsClosed() ? 1 : 2; }

    TWClass_PolyPoints* PolyPoints() const;
    TWClass_PolyCurve* PolyCurve() const;
    TWClass_Line* GetOutLine() const;
    // More than two points and a fill: a main sign, or a background other than white.
    bool IsClosed() const;
    TBorlexPolyCurveType CurrentCurveType() const;
    int32_t CurrentCurveQuality() const;
    // The page point of the 0-based index; p unchanged when there is none.
    void GetPoint(qsizetype ind, QPoint& p) const;

    // Run-time: the active knot, 1-based, 0 for none.
    qsizetype ActSelPunkt = 0;

    // --- Drawing --------------------------------------------------------------------------------------
    QRegion GetObjectContureRegion(TWL_DestType outDest, const TWO_System& world,
                                   int32_t& shadeFactor) const override;
    // Closed by WLDT_ForceClosePoly, open by WLDT_ForceOpenPoly, else as IsClosed.
    void DrawObjectContureToDevice(TWO_DeviceContext& drawDC, const TWO_System& world,
                                   TWL_DrawFillOptions options) override;
    // One export polyline, through the smoothed points of a curve.
    void DrawObjectContureToIO(TWClass_GrfExpGroup* parentClass, TWL_DrawFillOptions options) override;
    void DrawObjectHatchToIO(TWClass_GrfExpGroup* parentClass) override;
    // The knots too when the options ask for them.
    bool CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                   const TWL_DrawOptions& drawOpt) override;
    void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world, int32_t actCorner,
                  int32_t byX, int32_t byY) override;
    void DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world) override;
    void DRAW_GetElementList(TW_Borlex* elementList, const TWO_System& world, uint8_t layer) override;

    // --- Extent, moving and sizing --------------------------------------------------------------------
    // From the points; a side below the least extent becomes that wide, about XPos or YPos.
    void SetExtention() override;
    // The base, then every point's real coordinates from the page (0 without one).
    void CalcWorldCoord() override;
    // While a new polyline is digitised, the segment locks to horizontal, vertical or 45 degrees.
    void ShiftKorr(int32_t actCorner, bool drawNewPoly, int32_t& byX, int32_t& byY) override;
    void MoveBy(int32_t byX, int32_t byY) override;
    void CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed, int32_t byX, int32_t byY,
                    int32_t world2) override;
    void ScaleToNewGroupSize(const TWRect& newRect) override;
    bool KeepInSectionBreakOff() const override;
    // The point nearest to the mouse within the snap distance; a later point wins a tie.
    bool SnapPoint(TWClass_GraphicPage* thePage, const QPoint& mousePnt, QPoint& sPoint) const override;
    // The real position and size from the page.
    void CalcWorldExt();

    // --- Node editing ---------------------------------------------------------------------------------
    // The first point within the marker size becomes active and the mouse point is moved onto it.
    bool FoundSelKnoten(QPoint& mousePnt, const TWO_System& world);
    void MoveKnoten(int32_t byX, int32_t byY);
    // A point at the mouse where it fits best, made active; updateRect the area to repaint.
    void InsertKnoten(const QPoint& mousePnt, TWRect& updateRect);
    // Only with more than two points.
    void DeleteActKnoten(TWRect& updateRect);
    // The base correction of a move; an active knot stays in the group.
    void KorrPolyEdit(int32_t& byX, int32_t& byY);
    // The rubber band of the active knot moved, with the current pen.
    void KnotenFaks(TWO_DeviceContext& faksDC, const TWO_System& world, int32_t byX, int32_t byY);
    // The last segment while a new polyline is digitised.
    void DrawNewTeil(TWO_DeviceContext& drawDC, const TWO_System& world);
    // The knots as squares, the active one black (hollow at a discontinuity), and the computed
    // points of a curve as small red squares. On a raster device they are inverted (drawn twice
    // they are gone again).
    void DrawSelKnoten(TWO_DeviceContext& drawDC, const TWO_System& world, const TWL_DrawOptions& drawOpt);
    // The points replaced by the smoothed points of the curve (nothing for straight lines or when
    // smoothing gives none); the caller then makes the element straight.
    void CheckSplinePoints(const TWClass_PolyCurve& polyCurve);

private:
    // The points as the rubber band of a move (corner 0) or a resize at the corner shows them.
    std::vector<QPoint> TransformedPoints(int32_t actCorner, int32_t byX, int32_t byY) const;
    void DrawPoints(TWO_DeviceContext& dc, const TWO_System& world, const std::vector<QPoint>& points) const;
    // The real coordinates of a page point (0 without a page).
    QPointF RealOf(int32_t x, int32_t y) const;

    TW_StoredAttributes FSavedAttributes;
};
