#include "charts/element/TChartBarPainter.h"

#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

TChartBarPainter::TChartBarPainter(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                   const TWO_System& world, const TWL_DrawOptions& drawOpt, uint8_t layer)
    : FDrawDC(drawDC), FGroup(group), FWorld(world), FLayer(layer),
      FScratch(world, drawDC, group, drawOpt, layer)
{
}

void TChartBarPainter::Use(const TWClass_SignOutLine& outline)
{
    // The bars of one series share their outline: it is copied once, not for every bar.
    if (FUsed == &outline)
        return;
    FScratch.SignOutLine().AssignClass(&outline);
    FUsed = &outline;
}

void TChartBarPainter::DrawBar(const TWClass_SignOutLine& outline, int32_t x1, int32_t x2, int32_t base,
                               int32_t top, bool cutAtTop)
{
    Use(outline);
    const std::vector<QPoint> corners{{x1, base}, {x1, top}, {x2, top}, {x2, base}};
    FScratch.Draw(corners, DrawFillOptionBit(WLDT_BackFill) | DrawFillOptionBit(WLDT_ForceClosePoly));
    const TWClass_Line* line = outline.OutLine();
    if (!line || line->Style() == 0)
        return;
    if (cutAtTop) {
        line->DrawWorld(FDrawDC, FGroup, FWorld, FLayer, x1, base, x1, top);
        line->DrawWorld(FDrawDC, FGroup, FWorld, FLayer, x2, base, x2, top);
        return;
    }
    FScratch.Draw(corners, DrawFillOptionBit(WLDT_OutLine) | DrawFillOptionBit(WLDT_ForceOpenPoly));
}

void TChartBarPainter::Fill(const TWClass_SignOutLine& outline, const std::vector<QPoint>& points)
{
    Use(outline);
    FScratch.DrawFill(points);
}
