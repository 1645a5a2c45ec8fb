#pragma once

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/W3_TC.h"

#include <Qt>

#include <cstdint>

class TWO_System;
class TWClass_GrfExpGroup;

// A pen of a Windows pen style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none,
// 6 inside frame), a width in device pixels and a colour.
TWO_Pen CreatePenSimple(uint32_t style, int32_t width, uint32_t color);
// A pen that draws nothing.
TWO_Pen CreateNullPen();

// The pen description of every drawable thing of the graphics: outlines, tag lines, axis and grid
// lines, report rules. Style is an index into the global line-type palette (0: no line); the width
// is in hundredths of a millimetre (ExtendedPen) or in device pixels. Turns into a device pen for
// a world system and draws on a device context, or, given an export group, adds the same
// geometry to it instead.
class TWClass_Line : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Line)

    enum : uint8_t
    {
        PropStyle = 1,
        PropColor = 2,
        PropExtendedPen = 3,
        PropWidth = 4,
        PropWidthHMM = 5,
    };

    void InitProperties() override;
    // By what the line belongs to: "Outline", "Main division", "Tags" ... or "Line type".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 201; }

    uint8_t Style() const { return GetPVByte(PropStyle); }
    void SetStyle(uint8_t style) { SetPVByte(PropStyle, style); }
    // A colour value 0x00BBGGRR.
    int32_t Color() const { return GetPVInt32(PropColor); }
    void SetColor(int32_t color) { SetPVInt32(PropColor, color); }
    // The width is WidthHMM (true) or Width (false).
    bool ExtendedPen() const { return GetPVBoolean(PropExtendedPen); }
    void SetExtendedPen(bool value) { SetPVBoolean(PropExtendedPen, value); }
    uint8_t Width() const { return GetPVByte(PropWidth); }
    void SetWidth(uint8_t width) { SetPVByte(PropWidth, width); }
    uint16_t WidthHMM() const { return GetPVWord16(PropWidthHMM); }
    void SetWidthHMM(uint16_t width) { SetPVWord16(PropWidthHMM, width); }
    // The Windows pen style of the palette entry at Style; 0 when there is none.
    uint32_t WinStyle() const;
    // Style from a platform pen style: solid 1, dash 2, dot 3, dash-dot 4, dash-dot-dot 5, none 0;
    // any other leaves it.
    void SetDelphiStyle(Qt::PenStyle style);

    // The device pen for the world: none for Style 0; a millimetre width converted by the world
    // (round ends, the palette's dash pattern); a pixel width multiplied by the print factor
    // while printing. Widths are kept within the device's diagonal.
    TWO_Pen CreatePen(const TWO_System& world) const;

    // --- On a device, with the line's pen (nothing for Style 0) ---------------------------------------
    void DrawDCWorld(TWO_DeviceContext& dc, const TWO_System& world, double x1, double y1, double x2,
                     double y2) const;
    // Between device points; the world gives the pen width only.
    void DrawDCDevice(TWO_DeviceContext& dc, const TWO_System& world, int32_t x1, int32_t y1, int32_t x2,
                      int32_t y2) const;
    // The tag line P1-P2, on to P3 when c >= 3, to P4 when c > 3.
    void DrawDCWorldAnstrich(TWO_DeviceContext& dc, const TWO_System& world, int c, double x1, double y1,
                             double x2, double y2, double x3, double y3, double x4, double y4) const;
    // Outlines, not filled.
    void DrawCircle(TWO_DeviceContext& dc, const TWO_System& world, double x, double y, double r) const;
    void DrawRectangle(TWO_DeviceContext& dc, const TWO_System& world, double x1, double y1, double x2,
                       double y2) const;

    // --- Into the export group when one is given, else on the device ----------------------------------
    void DrawExpWorld(TWClass_GrfExpGroup* parentClass, uint8_t layer, int32_t x1, int32_t y1, int32_t x2,
                      int32_t y2) const;
    void DrawWorld(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                   uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    // The tag line as single lines P1-P2, P2-P3 (c >= 3), P3-P4 (c > 3).
    void DrawExpWorldAnstrich(TWClass_GrfExpGroup* parentClass, uint8_t layer, int c, int32_t x1, int32_t y1,
                              int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) const;
    void DrawWorldAnstrich(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                           uint8_t layer, int c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                           int32_t y3, int32_t x4, int32_t y4) const;
    // A circle outline (never filled, whatever forceFill says).
    void DrawCircle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                    uint8_t layer, int32_t x, int32_t y, int32_t r, bool forceFill) const;
    void DrawArcChordPie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         uint8_t layer, TSymDrawType what, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t x3, int32_t y3, int32_t x4, int32_t y4) const;
    // One of the fourteen vertical patterns of the layer column along x1 from y1 to y2 (below
    // y1): lines, dashes, waves, saw-teeth, half circles, dot rows and ladders, par1 the step and
    // par2 the gap (world units), breite the column width. A pattern that fails part-way stays
    // incomplete.
    void DrawWorldSpecial(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                          uint8_t layer, int specialType, int32_t x1, int32_t y1, int32_t y2, int32_t breite,
                          int32_t par1, int32_t par2, bool doppelt, bool welle2Dash) const;

    // --- With whatever pen and brush are selected --------------------------------------------------------
    void MakeLine(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                  uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    // In an export a forced fill adds rings one device pixel apart.
    void MakeCircle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                    uint8_t layer, int32_t x, int32_t y, int32_t r, bool forceFill) const;
    // SymArc, SymChord or SymPie in the box P1-P2 from the ray through P3 to the ray through P4;
    // only arcs are exported.
    void MakeArcChordPie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         uint8_t layer, TSymDrawType what, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t x3, int32_t y3, int32_t x4, int32_t y4) const;
};
