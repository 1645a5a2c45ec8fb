/*
 * Draws point lists through a single polyline element, which the constructor creates and each Draw
 * refills. Layer and sign outline stay on the element between calls, so a caller sets up
 * SignOutLine() once and then draws part after part. DrawFill is Draw with the options for a
 * closed fill.
 */
#include "graphics/elements/lines/TScratchPolyLine.h"

#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

TScratchPolyLine::TScratchPolyLine(const TWO_System& world, TWO_DeviceContext* drawDC,
                                   TWClass_GrfExpGroup* parentClass, const TWL_DrawOptions& drawOpt,
                                   uint8_t layer, bool swapXY, int32_t swapBase)
    : FWorld(world), FDrawDC(drawDC), FParent(parentClass), FDrawOpt(drawOpt), FSwapXY(swapXY),
      FSwapBase(swapBase), FElement(TW_Borlex::CreateRoot<TWClass_DrawPolyLine>())
{
    FElement->Basic()->SetLayer(layer);
}

// Defined here, where TWClass_DrawPolyLine is a complete type, because the unique_ptr member has
// to delete it.
TScratchPolyLine::~TScratchPolyLine() = default;

TWClass_SignOutLine& TScratchPolyLine::SignOutLine()
{
    return *FElement->GetSignOutLine();
}

void TScratchPolyLine::Draw(const std::vector<QPoint>& points, TWL_DrawFillOptions options)
{
    // The points of the previous list are reused: a drawing of many parts creates each point
    // object once.
    TWClass_PolyPoints* list = FElement->PolyPoints();
    const auto n = qsizetype(points.size());
    while (list->Count() > n)
        list->AtFree(list->Count() - 1);
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint& p = points[size_t(i)];
        if (i < list->Count()) {
            TWClass_PolyPoint* point = list->PointAt(i);
            point->SetX(p.x());
            point->SetY(p.y());
        } else {
            list->AddSimplePoint(p);
        }
    }
    // Both coordinates of each point were just written anew, so the turn does not add up over
    // several calls.
    if (FSwapXY)
        list->SwitchXY(FSwapBase);
    FElement->SimpleSignOutLineOut(FDrawDC, FParent, FWorld, FDrawOpt, options);
}

void TScratchPolyLine::DrawFill(const std::vector<QPoint>& points)
{
    if (points.size() >= 3)
        Draw(points, DrawFillOptionBit(WLDT_BackFill) | DrawFillOptionBit(WLDT_ForceClosePoly));
}
