#pragma once

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QPoint>

#include <cstdint>

class TWClass_GraphicSign;
class TWClass_GrfExpGroup;
class TWClass_Line;
class TWClass_PolyPoints;
class TWO_System;

// The fill and outline of every closed shape: a fill sign (a plain brush or vector signs of a sign
// library, with their colours) and an outline pen. It draws the primitives with them on a device,
// or, given an export group, adds them to it as export items; and it draws the groundwater marks.
//
// The Make operations draw with the pen and brush the device holds; the Draw operations select
// this object's pen and brush first and put the device's back afterwards, also when drawing fails.
// One selection at a time: every SelectPenAndBrush is released before the next.
class TWClass_SignOutLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SignOutLine)

    enum : uint8_t
    {
        PropSign = 1,
        PropOutLine = 2,
    };

    void InitProperties() override;
    int32_t ClassChangeMsg() const override { return 201; }
    // The closed-shape picture below circles, ellipses, polylines and rectangles.
    int32_t ClassImageIndex() const override;
    // By what the fill belongs to: "Background", "Curve", "1. Filling pattern", "Frame" ...
    QString GetUserClassName() const override;
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // Only a pasted sign outline replaces this one; below a graphic symbol the outline is taken
    // and the fill only when it is a plain brush.
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;

    TWClass_GraphicSign* Sign() const;
    TWClass_Line* OutLine() const;

    // --- Setters ------------------------------------------------------------------------------------
    // The fill of a symbol: main sign 1, transparent.
    void PrepareSymbolSignOutLine();
    // A plain fill of the brush style in the colour on white.
    void SetBrushSign(int32_t brushType, uint32_t color);
    // The solid brush and the outline in one colour.
    void SetSolidSingleColor(uint32_t color);

    // --- The device's pen and brush -----------------------------------------------------------------
    void SelectPenAndBrush(TWO_DeviceContext& dc, const TWO_System& world) const;
    void ReleasePenAndBrush(TWO_DeviceContext& dc) const;

    // --- Primitives (page units) ------------------------------------------------------------------
    void MakeRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                       uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool forceFill) const;
    void MakeRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                       uint8_t layer, const QPoint& p1, const QPoint& p2, bool forceFill) const;
    void MakeRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                       uint8_t layer, const TWRect& rect, bool forceFill) const;
    void DrawRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                       uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool forceFill) const;
    void DrawRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                       uint8_t layer, const TWRect& rect, bool forceFill) const;
    // A triangle with its apex at (x1, y1), half base x2 and height y2; orient as the world's.
    void MakeDreieck(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                     uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int orient,
                     bool forceFill) const;
    void DrawDreieck(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                     uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int orient,
                     bool forceFill) const;
    void MakeHalfDreieck(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool forceFill) const;
    // Exported as an outline only.
    void MakeEllipse(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                     uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool forceFill) const;
    void MakeEllipse(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                     uint8_t layer, const QPoint& p1, const QPoint& p2, bool forceFill) const;
    void MakeCircle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                    uint8_t layer, int32_t x, int32_t y, int32_t r, bool forceFill) const;
    void DrawCircle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                    uint8_t layer, int32_t x, int32_t y, int32_t r, bool forceFill) const;
    // Closed and filled when forceFill, else an open line.
    void MakePoly(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                  uint8_t layer, const TWClass_PolyPoints& polyPoints, bool forceFill) const;
    void DrawPoly(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                  uint8_t layer, const TWClass_PolyPoints& polyPoints, bool forceFill) const;
    // The pie of the box P1-P2 from the ray through P3 to the ray through P4.
    void MakePie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                 uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                 int32_t x4, int32_t y4) const;
    void DrawPie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                 uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                 int32_t x4, int32_t y4) const;

    // An open arrow head with the outline alone: its tip at (wohinX, wohinY) pointing down
    // (toDown) or up; with unten the whole head lies below wohinY. Small (15 deep, 20 wide) for
    // drawTRC 4, else 30 by 30.
    void DrawPfeil(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                   uint8_t layer, int32_t drawTRC, int32_t wohinY, int32_t wohinX, bool toDown,
                   bool unten) const;
    // The groundwater mark of the type with its water level at (sx, sy): triangles, level lines,
    // seepage lines and arrows by type and style (drawTRC 2 level lines, 4 seepage), and for the
    // legend (legendSymbol) the longer forms. Types 8, 9 and above 18 draw nothing.
    void DrawGW(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                uint8_t layer, int32_t drawTRC, uint8_t gwType, int32_t sx, int32_t sy,
                bool legendSymbol) const;

private:
    // Valid only between SelectPenAndBrush and ReleasePenAndBrush.
    mutable TWO_Pen FOldPen;
    mutable TWO_Brush FOldBrush;
    mutable uint32_t FOldBKC = 0;
    mutable uint32_t FOldTextC = 0;
    mutable bool FStyleBrush = false;
};
