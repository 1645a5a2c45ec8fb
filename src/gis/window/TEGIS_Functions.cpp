#include "gis/window/TEGIS_Functions.h"

#include "gis/map/TW_VEZO_Map.h"

void TEGIS_Functions::SetCurrentMap(TWClass_VEZO_Map* map)
{
    FMap = map;
    if (!map) {
        FOverlays.clear();
        FPath.clear();
        FPathOpen = false;
        FMoved = false;
    }
}

void TEGIS_Functions::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y)
{
    if (!FMap)
        return;
    FMoved = false;
    const auto method = FMap->CurrentMethod();
    if (button == Qt::LeftButton) {
        switch (method) {
        case TWClass_VEZO_Map::methSelect:
        case TWClass_VEZO_Map::methHotlink:
        case TWClass_VEZO_Map::methShowCrossSection:
            DoGISSelect(modifiers, x, y);
            break;
        case TWClass_VEZO_Map::methDistance:
            DoGISWayPoint(x, y);
            break;
        default:
            break;
        }
    } else if (method == TWClass_VEZO_Map::methDistance) {
        EndGISWayPoints();
    }
}

void TEGIS_Functions::MouseMove(Qt::KeyboardModifiers, double x, double y, bool leftDown)
{
    if (!FMap)
        return;
    if (FMap->CurrentMethod() == TWClass_VEZO_Map::methSelect && leftDown)
        DoRectSelect(x, y);
    else if (FMap->CurrentMethod() == TWClass_VEZO_Map::methDistance)
        DoGISWayPointMove(x, y);
}

void TEGIS_Functions::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double, double)
{
    if (!FMap)
        return;
    if (button == Qt::LeftButton && FMap->CurrentMethod() == TWClass_VEZO_Map::methSelect && FMoved)
        DoFinalRectSelect(modifiers);
    FMoved = false;
}

void TEGIS_Functions::DoGISSelect(Qt::KeyboardModifiers modifiers, double x, double y)
{
    FStart = FLast = QPointF(x, y);
    FMap->DoSelect(modifiers.testFlag(Qt::ShiftModifier), x, y);
}

void TEGIS_Functions::DoRectSelect(double x, double y)
{
    FMoved = true;
    FLast = QPointF(x, y);
    // The band from the start to the mouse, drawn anew over the kept picture: nothing is drawn
    // in exclusive-or, so the band of the last move simply goes.
    TGisOverlay band = TGisOverlay::Band(QRectF(FStart, FLast));
    band.Color = QColor(255, 0, 0);
    FOverlays = {band};
}

void TEGIS_Functions::DoFinalRectSelect(Qt::KeyboardModifiers modifiers)
{
    const QRectF rect = QRectF(FStart, FLast).normalized();
    FOverlays.clear();
    FMap->DoSelectRect(modifiers.testFlag(Qt::ShiftModifier), rect);
}

void TEGIS_Functions::DoGISWayPoint(double x, double y)
{
    if (!FPathOpen)
        FPath.clear();
    FLast = QPointF(x, y);
    FPath.push_back(FLast);
    FPathOpen = true;
    DoGISWayPointMove(x, y);
}

void TEGIS_Functions::DoGISWayPointMove(double x, double y)
{
    if (!FPathOpen || FPath.empty())
        return;
    QVector<QPointF> line(FPath.begin(), FPath.end());
    line.append(QPointF(x, y));
    TGisOverlay overlay = TGisOverlay::Polyline(line);
    overlay.Color = DistanceColor();
    FOverlays = {overlay};
}

void TEGIS_Functions::EndGISWayPoints()
{
    FPathOpen = false;
    FOverlays.clear();
}
