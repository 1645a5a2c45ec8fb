#pragma once

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/util/TW_Geometry.h"

#include <cstdint>
#include <vector>

class TWClass_GrfExpGroup;
class TWClass_SignOutLine;
class TWClass_Table;
class TWO_DeviceContext;
class TWO_System;

// Curves, bands and colour bands drawn from a table of points already in page units: field 0 the
// value (x), field 1 the running direction (y: depth or time), field 2 the other edge of a band,
// field 4 a break code (1 or 2: the record interrupts the curve), field 7 a colour (0x00BBGGRR).
// The clip rectangle bounds x by Left and Right and y by Top and Bottom; fills stand on the base
// line x = Left. Every part is drawn once through a temporary polyline, on the device or, with an
// export group, into it, on the layer. The caller's table is never changed.

// The flag bits of DrawCurveFromTable.
enum TCurveDrawFlag : uint8_t
{
    cdf_MirrorX = 0x01,
    cdf_MirrorY = 0x02,
    cdf_CloseToBase = 0x04,
    // x and y come exchanged: the mirror bits exchange their meaning and every part is turned
    // about the base line before it is drawn.
    cdf_SwapXY = 0x08,
    // At a break the curve runs on to the break record before its part is closed.
    cdf_DrawToBreak = 0x10,
    cdf_NoFillForColours = 0x20,
    cdf_NoFillForBand = 0x40,
    // A logarithmic running axis: the last record carries the axis span L in field 1 (a real).
    cdf_LogY = 0x80,
};

uint8_t CurveDrawFlags(bool mirrorX, bool mirrorY, bool closeToBase, bool noFillForBand,
                       bool noFillForColours, bool drawToBreak, bool swapXY);

// The curve as an outline and, unless the flags or an empty fill sign say otherwise, the area
// between it and the base line as a fill. Nothing for a missing table or fewer than two points.
// Raises 10605 for a logarithmic axis whose span is not a number above 1.
void DrawCurveFromTable(const TWO_System& world, TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                        const TWL_DrawOptions& drawOpt, uint8_t layer, const TWRect& clipRect,
                        const TWClass_Table* table, const TWClass_SignOutLine& signOutLine, uint8_t flags);

// One record of a curve as DrawCurveFromPoints takes it, in page units: X the value, Y the running
// direction, Break where the curve is interrupted (break codes 1 and 2 of a table).
struct TCurvePointRecord
{
    int32_t X = 0;
    int32_t Y = 0;
    bool Break = false;
};

// DrawCurveFromTable over records already read, for curves whose points never are a table. The
// logarithmic running axis takes its span from a table: cdf_LogY is not for point records and is
// left out of the flags.
void DrawCurveFromPoints(const TWO_System& world, TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                         const TWL_DrawOptions& drawOpt, uint8_t layer, const TWRect& clipRect,
                         const std::vector<TCurvePointRecord>& records, const TWClass_SignOutLine& signOutLine,
                         uint8_t flags);

// The band between field 0 and field 2 of consecutive records as a fill, one polygon per run
// between breaks. Nothing for a missing table, fewer than two records, skipFill or an empty fill.
void FillRecordsPolygon(const TWO_System& world, TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                        const TWL_DrawOptions& drawOpt, const TWClass_SignOutLine& signOutLine,
                        const TWClass_Table* table, const TWRect& clipRect, uint8_t layer, bool skipFill,
                        bool swapXY, bool mirrorX);

// The area under the curve in pieces, each filled in the colour of its record: with pairs the
// records (1, 2), (3, 4) ... each make one piece; otherwise every record its piece reaching half
// way to its neighbours. At least two records.
void DrawColouredCurveBands(const TWO_System& world, TWO_DeviceContext* drawDC,
                            TWClass_GrfExpGroup* parentClass, const TWL_DrawOptions& drawOpt,
                            const TWClass_Table* table, const TWRect& clipRect, uint8_t layer, bool pairs,
                            bool swapXY, bool mirrorX);
