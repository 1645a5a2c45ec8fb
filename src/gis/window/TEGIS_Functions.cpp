#include "gis/window/TEGIS_Functions.h"

#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_DigitizeField.h"
#include "gis/map/TW_VEZO_DigitizeFields.h"
#include "gis/map/TW_VEZO_DigitizeSettings.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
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
    if (button != Qt::LeftButton || FMap->CurrentMethod() != TWClass_VEZO_Map::methDigitize)
        return;
    if (FMap->DigiMode == TWClass_VEZO_Map::digimode_Point)
        CreateObjectAtPoint(x, y);
    else if ((FMap->DigiMode == TWClass_VEZO_Map::digiMode_SubSeqDigiPoint ||
              FMap->DigiMode == TWClass_VEZO_Map::digiMode_SubSeqDigiPoly) &&
             OnSubsequentPoint)
        OnSubsequentPoint(x, y);
}

void TEGIS_Functions::SetDigitizeTarget(TWOM_Elementar* databaseNode, const QString& projectID)
{
    FDatabaseNode = databaseNode;
    FProjectID = projectID;
}

bool TEGIS_Functions::CanCreateObject() const
{
    return FDatabaseNode && BorlexMethods().CheckAllowChange(false, true);
}

void TEGIS_Functions::CreateObjectAtPoint(double x, double y)
{
    if (!CanCreateObject() || !FMap->GISView())
        return;
    TW_GisViewer& viewer = *FMap->GISView();
    FDigitizeData = TDigitizeData();
    viewer.ClientToMap(x, y, FDigitizeData.DigXM, FDigitizeData.DigYM);
    FDigitizeData.DigName = LocalizedString(2318);
    FDigitizeData.DigPRJID = FProjectID;
    const TWClass_VEZO_DigitizeSettings* settings = FMap->MapSettings()->DigitizeSettings();
    const TWClass_VEZO_DigitizeFields* fields = settings ? settings->VEZO_DigitizeFields() : nullptr;
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        const TWClass_VEZO_DigitizeField* field = fields->Field(i);
        if (!field)
            continue;
        // A layer that is missing or holds no features gives nothing.
        const auto* layer =
            dynamic_cast<TWClass_VEZO_LayerElementarVector*>(FMap->GetBorlexLayer(field->GISLayerName()));
        if (layer && layer->IsVectorLayer())
            AddDigitizeFieldValue(
                layer->GetFieldValuesAtPoint(FDigitizeData.DigXM, FDigitizeData.DigYM, field->GISFieldName()),
                *field);
    }
    if (viewer.CRS().IsSet())
        FDigitizeData.SetFieldValue(u"EPSG"_s, QString::number(viewer.CRS().EPSG()));
    if (OnCreateObject)
        OnCreateObject(FDatabaseNode, FDigitizeData, x, y);
}

void TEGIS_Functions::AddDigitizeFieldValue(const QString& value, const TWClass_VEZO_DigitizeField& field)
{
    if (value.isEmpty())
        return;
    const QString text = field.FieldValue(value);
    if (!field.BorlexFieldName().isEmpty())
        FDigitizeData.FieldValues.append(field.BorlexFieldName() + u'=' + text);
    if (field.PrjIDGenerator())
        FDigitizeData.DigPRJID = text;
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
