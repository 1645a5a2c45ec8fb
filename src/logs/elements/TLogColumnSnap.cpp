#include "logs/elements/TLogColumnSnap.h"

#include "foundation/util/TW_Geometry.h"

bool TLogColumnSnap::Snap(const QPoint& mouse, int32_t snapDistance, QPoint& point) const
{
    if (!Boundaries && !CentreLine)
        return false;
    bool found = false;
    double best = 0.0;
    const auto offer = [&](const QPoint& candidate) {
        if (!PointInSnapSquare(mouse, candidate, snapDistance))
            return;
        const double distance = PointDistance(mouse, candidate);
        if (!found || distance <= best) {
            found = true;
            best = distance;
            point = candidate;
        }
    };
    for (const int32_t y : Ys) {
        if (Boundaries) {
            offer(QPoint(Left, y));
            offer(QPoint(Right, y));
        }
        if (CentreLine)
            offer(QPoint(Left + (Right - Left) / 2, y));
    }
    return found;
}
