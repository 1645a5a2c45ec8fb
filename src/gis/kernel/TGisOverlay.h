#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <cstdint>

// A passing mark over the map picture in client pixels: a rubber band while a rectangle is
// drawn, a line (a distance being measured), a cross at a found position or a flash around a
// shape found by a search, or a marked area (the main view's place in an overview).
struct TGisOverlay
{
    enum class TKind : uint8_t
    {
        Band,
        Line,
        Cross,
        Flash,
        // A filled rectangle with its outline.
        Area,
    };
    TKind Kind = TKind::Band;
    QRectF Rect;           // Band, Area
    QVector<QPointF> Line; // Line
    QPointF Point;         // Cross, Flash
    double Size = 12;      // Cross, Flash: half width in pixels
    QColor Color = QColor(255, 0, 0);

    static TGisOverlay Band(const QRectF& rect) { return TGisOverlay{TKind::Band, rect.normalized(), {}, {}, 0, QColor(0, 0, 0)}; }
    static TGisOverlay Cross(const QPointF& at, double size = 12) { return TGisOverlay{TKind::Cross, {}, {}, at, size}; }
    static TGisOverlay Flash(const QPointF& at, double size = 12) { return TGisOverlay{TKind::Flash, {}, {}, at, size}; }
    // The area filled in the colour at 20 % and outlined in maroon.
    static TGisOverlay Area(const QRectF& rect) { return TGisOverlay{TKind::Area, rect.normalized(), {}, {}, 0, QColor(255, 0, 0)}; }
    static TGisOverlay Polyline(const QVector<QPointF>& points) { return TGisOverlay{TKind::Line, {}, points, {}, 0}; }
};
