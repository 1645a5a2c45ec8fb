#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/lines/TW_StoredAttributes.h"

class TWClass_Line;
class TWClass_OutLine;

// A straight line of a layout from P1 = (XPos, YPos) to P2 = (XPos + XWide, YPos + YWide), drawn
// with the pen of its outline. P1 is kept as the upper end, or the left end of a horizontal line
// (RotateWell), so that a line drawn in any direction is stored the same way. It is hit along the
// segment, shows a handle at each end, snaps to its ends and, dragged with Shift, locks to
// horizontal, vertical or 45 degrees. The editor drags P1 as corner 1 and P2 as corner 4.
class TWClass_DrawLine : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawLine)

    enum : uint8_t
    {
        PropLineOutLine = 2,
        PropAttributes = 3,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // An empty attribute record is not stored.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    // The position's element name, else "Line".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 13; }
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The base nodes; defined attributes under the outline's node.
    void TreeViewUI_CreateChildNodes() override;
    // The property tree opens on the pen.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    TW_Borlex* OutLine() const override;
    TW_Borlex* Attributes() const override;
    int32_t ATTRIBUTES_GetType() const override { return 2; }

    TWClass_OutLine* LineOutLine() const;
    TWClass_Line* GetOutLine() const;
    QPoint P1() const;
    QPoint P2() const;

    // Takes the rectangle as P1 and vector, then RotateWell.
    void SetElementRectangle(const TWRect& packed) override;
    // P1 the upper end, or the left end of a horizontal line.
    void RotateWell();

    // Within selWide (strictly, in x and in y) of the foot of the perpendicular, which must lie on
    // the segment.
    bool CheckSelectableOnPoint(const QPoint& mousePos, int32_t selWide) const override;
    // A handle at each end not covered by the position point or an anchor point.
    void SelectionOutline(TWO_DeviceContext& drawDC, const TWO_System& world, int32_t selRWide,
                          const QPoint* positionPoint, const std::vector<QPoint>& anchorPoints) override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    // The segment moved (corner 0), with P1 (corner 1) or P2 (corner 4) moved; other corners nothing.
    void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world, int32_t actCorner,
                  int32_t byX, int32_t byY) override;
    void DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world) override;
    // From P1 to P2; an axis-parallel line is widened to twice the least extent across.
    void SetExtention() override;
    // The real-world vector points the way the page's projection runs.
    void CalcWorldCoord() override;
    // Locks the dragged end to horizontal, vertical or 45 degrees.
    void ShiftKorr(int32_t actCorner, bool drawNewPoly, int32_t& byX, int32_t& byY) override;
    // The dragged part stays in the group, and an end dragged onto the other is pushed world2 past it.
    void CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shiftPressed, int32_t world2, int32_t& byX,
                     int32_t& byY) override;
    void CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed, int32_t byX, int32_t byY,
                    int32_t world2) override;
    void ScaleToNewGroupSize(const TWRect& newRect) override;
    // P1, then P2, within the snap distance.
    bool SnapPoint(TWClass_GraphicPage* thePage, const QPoint& mousePnt, QPoint& sPoint) const override;
    // The position point as two points.
    void SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY) override;

private:
    TW_StoredAttributes FSavedAttributes;
};
