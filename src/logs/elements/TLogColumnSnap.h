#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

// The snap targets of a layer column on one page: the layer boundaries at the column's left and
// right edge and, with a centre line, at its centre. The nearest target within the editor's snap
// square wins; of targets at equal distance the later one (lower boundary, then right, then centre).
class TLogColumnSnap
{
public:
    int32_t Left = 0;
    int32_t Right = 0;
    bool Boundaries = false;
    bool CentreLine = false;
    // Boundary y values in the order they are visited.
    std::vector<int32_t> Ys;

    // False when no target lies within snapDistance of the mouse in both coordinates.
    bool Snap(const QPoint& mouse, int32_t snapDistance, QPoint& point) const;
};
