#pragma once

#include "graphics/elements/lines/TScratchPolyLine.h"

#include <QPoint>

#include <cstdint>
#include <vector>

class TWClass_GrfExpGroup;
class TWClass_SignOutLine;
class TWO_DeviceContext;
class TWO_System;

// The bars and filled bands of a chart (time-line bars, stacked bars and areas), in device points
// of the page world, through one scratch polyline on the element's layer.
class TChartBarPainter
{
public:
    TChartBarPainter(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                     const TWL_DrawOptions& drawOpt, uint8_t layer);

    // A bar between x1 and x2 from its base up to its top, filled with the outline's sign; its
    // outline (when the line is visible) runs up the left side, across the top and down the right
    // one. A bar cut at the chart top shows only its two sides.
    void DrawBar(const TWClass_SignOutLine& outline, int32_t x1, int32_t x2, int32_t base, int32_t top,
                 bool cutAtTop);
    // The polygon filled with the outline's sign, without its outline.
    void Fill(const TWClass_SignOutLine& outline, const std::vector<QPoint>& points);

private:
    void Use(const TWClass_SignOutLine& outline);

    TWO_DeviceContext* FDrawDC;
    TWClass_GrfExpGroup* FGroup;
    const TWO_System& FWorld;
    uint8_t FLayer;
    TScratchPolyLine FScratch;
    const TWClass_SignOutLine* FUsed = nullptr;
};
