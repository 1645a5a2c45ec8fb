#include "logs/elements/TLogMoveFeedback.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/groups/TW_GraphicPage.h"

#include <QPoint>

void DrawLogCornerMarks(TWO_DeviceContext& dc, const TWO_System& world, const TWRect& r)
{
    constexpr int32_t Arm = 5;
    for (const QPoint& corner : {QPoint(r.Left, r.Top), QPoint(r.Right, r.Top), QPoint(r.Left, r.Bottom),
                                 QPoint(r.Right, r.Bottom)}) {
        const int32_t dx = corner.x() == r.Left ? Arm : -Arm;
        const int32_t dy = corner.y() == r.Top ? Arm : -Arm;
        world.Line(dc, corner.x(), corner.y(), corner.x() + dx, corner.y());
        world.Line(dc, corner.x(), corner.y(), corner.x(), corner.y() + dy);
    }
}

void DrawLogMoveFeedback(TWO_DeviceContext& dc, TWL_FaxMode faxMode, const TWO_System& world, const TWRect& outer,
                         const TWRect& inner, int32_t byX, int32_t byY)
{
    if (faxMode == fm_erase)
        return;
    const auto moved = [byX, byY](const TWRect& r) {
        return TWRect{Ext_AddSaturated32(r.Left, byX), Ext_AddSaturated32(r.Top, byY),
                      Ext_AddSaturated32(r.Right, byX), Ext_AddSaturated32(r.Bottom, byY)};
    };
    DrawLogCornerMarks(dc, world, moved(outer));
    world.Rectangle(dc, moved(inner));
}

void DrawLogPositionFeedback(TWO_DeviceContext& dc, const TWO_System& world, const TWL_ObjPKoord& point, int32_t dx,
                             int32_t dy, const TLogPositionInner& inner)
{
    const auto draw = [&](int32_t pointX, int32_t pointY, int32_t wide, int32_t high) {
        const int32_t x = Ext_AddSaturated32(pointX, -dx);
        const int32_t y = Ext_AddSaturated32(pointY, -dy);
        const TWRect outer{x, y, Ext_AddSaturated32(x, wide), Ext_AddSaturated32(y, high)};
        DrawLogCornerMarks(dc, world, outer);
        world.Rectangle(dc, inner(outer));
    };
    if (point.ChangeStatus == 1 || point.ChangeStatus == 2)
        draw(point.OldNewPointX1, point.OldNewPointY1, point.OldNewPointX2, point.OldNewPointY2);
    if (point.ChangeStatus == 0 || point.ChangeStatus == 1)
        draw(point.NewPointX1, point.NewPointY1, point.NewPointX2, point.NewPointY2);
}

void ShiftLogPositionPoint(TWClass_GraphicPage& page, int32_t dx, int32_t dy)
{
    TWL_ObjPKoord& point = page.ObjPosPoint;
    point.ObjPointX1 = Ext_AddSaturated32(point.ObjPointX1, dx);
    point.ObjPointY1 = Ext_AddSaturated32(point.ObjPointY1, dy);
    point.ObjPointWX1 = page.GetWX(point.ObjPointX1);
    point.ObjPointWY1 = page.GetWY(point.ObjPointY1);
}
