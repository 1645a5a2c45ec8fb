#include "gis/window/TEGIS_Functions.h"

#include "database/model/TW_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TTableTypeSet.h"

using namespace Qt::StringLiterals;

void TEGIS_Functions::SetCurrentMap(TWClass_VEZO_Map* map)
{
    FMap = map;
    if (!map) {
        FOverlays.clear();
        FPath.clear();
        FPathOpen = false;
        FMoved = false;
        FPanning = false;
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
        case TWClass_VEZO_Map::methPan:
            StartPan(x, y);
            break;
        default:
            break;
        }
    } else if (button == Qt::MiddleButton && method == TWClass_VEZO_Map::methPan) {
        StartPan(x, y);
    } else if (method == TWClass_VEZO_Map::methDistance) {
        EndGISWayPoints();
    }
}

void TEGIS_Functions::MouseMove(Qt::KeyboardModifiers, double x, double y, bool leftDown)
{
    if (!FMap)
        return;
    if (FPanning && leftDown) {
        FMoved = true;
        FLast = QPointF(x, y);
    } else if (FMap->CurrentMethod() == TWClass_VEZO_Map::methSelect && leftDown)
        DoRectSelect(x, y);
    else if (FMap->CurrentMethod() == TWClass_VEZO_Map::methDistance)
        DoGISWayPointMove(x, y);
}

void TEGIS_Functions::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y)
{
    if (!FMap)
        return;
    if ((button == Qt::LeftButton || button == Qt::MiddleButton) && FPanning) {
        FLast = QPointF(x, y);
        EndPan();
    }
    if (button == Qt::LeftButton && FMap->CurrentMethod() == TWClass_VEZO_Map::methSelect && FMoved)
        DoFinalRectSelect(modifiers);
    FMoved = false;
    if (button == Qt::LeftButton && FMap->CurrentMethod() == TWClass_VEZO_Map::methDigitize &&
        FMap->DigiMode == TWClass_VEZO_Map::digiMode_SubSeqDigiPoint && OnSubsequentPoint)
        OnSubsequentPoint(x, y);
}

TWOMNodeDigitizeInfo TEGIS_Functions::Digitize_CollectWOMObjectInfo(TWClass_Database& database, const QString& invID)
{
    TWOMNodeDigitizeInfo info;
    QString projectID;
    int objectID = 0;
    if (!database.WDODatabase() || !SplitSVObjectID(invID, projectID, objectID))
        return info;
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    try {
        TObjectDatabaseAccess access(*database.WDODatabase(), &database);
        access.OBJECT_LoadData(*object, projectID, objectID, MakeTableTypeSet({1}), {});
    } catch (const EBorlexError&) {
        return info;
    }
    if (!object->GENDATA_HasField(u"XCOORD"_s) || !object->GENDATA_HasField(u"YCOORD"_s))
        return info;
    info.Kind = TWOMNodeDigitizeInfo::CoordinateFields;
    info.Possible = true;
    // An object at 0 / 0 has never been placed: it is the one to digitise.
    info.Done = object->GENDATA_GetFieldContentReal(u"XCOORD"_s) != 0 ||
                object->GENDATA_GetFieldContentReal(u"YCOORD"_s) != 0;
    return info;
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

void TEGIS_Functions::StartPan(double x, double y)
{
    FStart = FLast = QPointF(x, y);
    FPanning = FMap->GISView() != nullptr;
}

void TEGIS_Functions::EndPan()
{
    const QPointF offset = FLast - FStart;
    FPanning = false;
    TW_GisViewer* viewer = FMap->GISView();
    if (!viewer || offset.isNull())
        return;
    // The point under the mouse stays under it: the centre moves against the drag.
    double x = 0;
    double y = 0;
    viewer->ClientToMap(viewer->PixelWidth() / 2.0 - offset.x(), viewer->PixelHeight() / 2.0 - offset.y(), x, y);
    viewer->SetCenter(x, y);
}

void TEGIS_Functions::EndGISWayPoints()
{
    FPathOpen = false;
    FOverlays.clear();
}
