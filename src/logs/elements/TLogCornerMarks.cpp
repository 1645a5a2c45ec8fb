#include "logs/elements/TLogCornerMarks.h"

#include "foundation/graphics/world/TWO_System.h"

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
