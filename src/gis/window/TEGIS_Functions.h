#pragma once

#include "gis/kernel/TGisOverlay.h"

#include <QPointF>
#include <Qt>

#include <QString>

#include <functional>
#include <vector>

class TWClass_Database;
class TWClass_VEZO_Map;

// What digitising can do for an object that lies on no map yet.
struct TWOMNodeDigitizeInfo
{
    enum TKind : uint8_t
    {
        // The object keeps its position in coordinate fields of its master data.
        CoordinateFields,
        // The object keeps an outline in a geometry field.
        GeometryField,
    };
    TKind Kind = CoordinateFields;
    // It has its position (or outline) already.
    bool Done = false;
    bool Possible = false;
};

// The mouse logic of the map window: the window hands every gesture on the viewer to it, and it
// turns them, by the map's current method, into selections at a point or in a drawn rectangle and
// into measured paths. What it draws over the map picture (the red rubber band, the measuring
// line) it keeps as overlays in client pixels; the window shows them after each gesture.
class TEGIS_Functions
{
public:
    // The map the gestures work on (not owned); none: every gesture does nothing.
    void SetCurrentMap(TWClass_VEZO_Map* map);
    TWClass_VEZO_Map* CurrentMap() const { return FMap; }

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void MouseMove(Qt::KeyboardModifiers modifiers, double x, double y, bool leftDown);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);

    // A click of the mode that takes the position of an existing object: the client pixel, for
    // the window to convert and store.
    std::function<void(double x, double y)> OnSubsequentPoint;

    // Whether the object of the id (project id and object number) in the database can take its
    // position from the map: it has coordinate fields; done when they hold a position (not both
    // 0). An id that names no object, or an object that cannot be read, is not possible.
    static TWOMNodeDigitizeInfo Digitize_CollectWOMObjectInfo(TWClass_Database& database, const QString& invID);

    // What is drawn over the map now.
    const std::vector<TGisOverlay>& Overlays() const { return FOverlays; }
    // The points of the measuring path (client pixels); open while measuring.
    const std::vector<QPointF>& PathPoints() const { return FPath; }
    bool PathOpen() const { return FPathOpen; }
    // The colour of the measuring line (238, 14, 0).
    static QColor DistanceColor() { return QColor(238, 14, 0); }
    // While the pan method drags the map (with the left button, or the middle one): how far the kept picture is moved (client pixels); the
    // view itself moves once, when the button is let go.
    bool Panning() const { return FPanning; }
    QPointF PanOffset() const { return FPanning ? FLast - FStart : QPointF(); }

private:
    void DoGISSelect(Qt::KeyboardModifiers modifiers, double x, double y);
    void DoRectSelect(double x, double y);
    void DoFinalRectSelect(Qt::KeyboardModifiers modifiers);
    void DoGISWayPoint(double x, double y);
    void DoGISWayPointMove(double x, double y);
    void EndGISWayPoints();
    void StartPan(double x, double y);
    void EndPan();

    TWClass_VEZO_Map* FMap = nullptr;
    QPointF FStart;
    QPointF FLast;
    bool FMoved = false;
    bool FPathOpen = false;
    bool FPanning = false;
    std::vector<QPointF> FPath;
    std::vector<TGisOverlay> FOverlays;
};
