/*
 * Turns mouse events on the map into selecting, panning, measuring and digitising, and stores the
 * digitised outlines in the database. MouseDown, MouseMove and MouseUp choose the action by the
 * map's current method and, for digitising, by its mode; they share the start and last positions,
 * the open path and the overlays. Clicks build or pick a shape in FEditor, and the double click
 * ends the edit, which stores the outline or asks for a new object. For a new object the window is
 * called through OnCreateObject and reports back through two callbacks, first with the new ID and
 * then with the outcome of the creation.
 */
#include "gis/window/TEGIS_Functions.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_DigitizeField.h"
#include "gis/map/TW_VEZO_DigitizeFields.h"
#include "gis/map/TW_VEZO_DigitizeObject.h"
#include "gis/map/TW_VEZO_DigitizeSettings.h"
#include "gis/map/TW_VEZO_Geometry.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QScopeGuard>

#include <utility>

using namespace Qt::StringLiterals;

namespace TEGIS_FunctionsDetail {
// Numbers of localised texts, resolved when the message or exception is made.
constexpr uint16_t TextPolygonInLineLayer = 11260;
constexpr uint16_t TextObjectIdFieldMissing = 11261;
constexpr uint16_t TextAreasOnlyHidden = 11262;
constexpr uint16_t TextNoGeometryRow = 11265;
constexpr uint16_t TextNote = 3189;
constexpr uint16_t TextNoCentroid = 11821;
// How near a press must be to a vertex or shape to take it.
constexpr double PickPixels = 5;
} // namespace TEGIS_FunctionsDetail

// The handler put into the map captures this object, so it is taken off the former map before the
// pointer is replaced. Passing the same map again just installs the handler anew.
void TEGIS_Functions::SetCurrentMap(TWClass_VEZO_Map* map)
{
    // The map a library leaves no longer calls it.
    if (FMap && FMap != map)
        FMap->OnMapLayerRemoving = nullptr;
    FMap = map;
    if (map)
        // The shape being edited goes with its layer: nothing of it is kept or stored.
        map->OnMapLayerRemoving = [this](const TW_GisLayer* layer) {
            // Both sides are compared as pointers to the base class, the type the map reports.
            // EndEdit closes the edit without writing anything to the database.
            if (FEditor.Editing() && static_cast<const TW_GisLayer*>(FEditor.Layer()) == layer) {
                FEditor.EndEdit();
                FOverlays.clear();
                FInDoubleClick = false;
            }
            // With the layer forgotten, a creation still under way finds nothing to store in
            // OnAuskunftIsReady and nothing to put back in RestoreDigitizeShape.
            if (static_cast<const TW_GisLayer*>(FDigitizeLayer) == layer)
                FDigitizeLayer = nullptr;
        };
    if (!map) {
        // The layers went with the map: the edit is dropped, not undone.
        FEditor.EndEdit();
        FDigitizeLayer = nullptr;
        FInDoubleClick = false;
        FOverlays.clear();
        FPath.clear();
        FPathOpen = false;
        FMoved = false;
        FPanning = false;
    }
}

// Starts what the current method does on a press. Point and polygon digitising wait for the
// release in MouseUp; a press matters to digitising just for taking a vertex.
void TEGIS_Functions::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y)
{
    if (!FMap)
        return;
    // A rectangle selection needs a move after this press, so the mark of an earlier drag must not
    // survive.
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
        case TWClass_VEZO_Map::methInfo:
            if (OnInfoPoint)
                OnInfoPoint(x, y);
            break;
        case TWClass_VEZO_Map::methDigitize:
            // A press on a vertex of the shape being edited takes it for the drag.
            if (FMap->DigiMode == TWClass_VEZO_Map::digimode_Edit && FEditor.Editing() && FMap->GISView()) {
                const QPointF at = MapPoint(x, y);
                // Dividing by the zoom turns the pixel distance into map units, which keeps the
                // reach on screen constant: at a zoom of 2 the five pixels are 2.5 map units.
                FEditor.GrabVertex(at.x(), at.y(),
                                   TEGIS_FunctionsDetail::PickPixels / FMap->GISView()->Zoom());
            }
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
        // Reached with any button but the left while measuring, so a right click ends the path.
        EndGISWayPoints();
    }
}

// Continues what the press began. A pan records positions without shifting the view, which happens
// in one step in EndPan; measuring follows the mouse with no button held.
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
    else if (FMap->CurrentMethod() == TWClass_VEZO_Map::methDigitize && leftDown && FEditor.Dragging()) {
        const QPointF at = MapPoint(x, y);
        FEditor.DragTo(at.x(), at.y());
        UpdateEditOverlays();
    }
}

// Finishes the pan or the rectangle first and then handles the digitising click, which counts on
// release. FMoved is read for the rectangle before it is cleared.
void TEGIS_Functions::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y)
{
    if (!FMap)
        return;
    if ((button == Qt::LeftButton || button == Qt::MiddleButton) && FPanning) {
        // The release position counts even if no move was recorded, as with the middle button,
        // whose moves MouseMove does not note.
        FLast = QPointF(x, y);
        EndPan();
    }
    if (button == Qt::LeftButton && FMap->CurrentMethod() == TWClass_VEZO_Map::methSelect && FMoved)
        DoFinalRectSelect(modifiers);
    FMoved = false;
    if (button != Qt::LeftButton || FMap->CurrentMethod() != TWClass_VEZO_Map::methDigitize)
        return;
    // Kept for CreateObjectFromShape, which runs from the double click and gets no mouse position
    // of its own.
    FLastUp = QPointF(x, y);
    switch (FMap->DigiMode) {
    case TWClass_VEZO_Map::digimode_Point:
        CreateObjectAtPoint(x, y);
        break;
    case TWClass_VEZO_Map::digiMode_SubSeqDigiPoint:
        // The click is the object's position.
        if (OnSubsequentPoint)
            OnSubsequentPoint(x, y);
        break;
    case TWClass_VEZO_Map::digimode_Edit:
        // A release that ends a vertex drag must not also be taken as a click that picks a shape.
        if (FEditor.Dragging()) {
            FEditor.Release();
            UpdateEditOverlays();
        } else {
            EditShapeAtPoint(x, y);
        }
        break;
    case TWClass_VEZO_Map::digimode_Polygon:
    case TWClass_VEZO_Map::digiMode_SubSeqDigiPoly:
        DigitizePolygonPoint(x, y);
        break;
    default:
        break;
    }
}

void TEGIS_Functions::DblClick()
{
    EndEdit();
}

// Without a viewer the client coordinates come back unconverted, so DigitizePolygonPoint and
// EditShapeAtPoint test for the viewer before they rely on the result.
QPointF TEGIS_Functions::MapPoint(double x, double y) const
{
    double mx = x;
    double my = y;
    if (FMap && FMap->GISView())
        FMap->GISView()->ClientToMap(x, y, mx, my);
    return QPointF(mx, my);
}

// The first click creates the polygon in the active layer, later clicks add corners to it.
// Requires a current map, which MouseUp has checked.
void TEGIS_Functions::DigitizePolygonPoint(double x, double y)
{
    TW_GisLayerVector* layer = FMap->ActiveLayer() ? FMap->ActiveLayer()->AsVector() : nullptr;
    if (!layer || !FMap->GISView())
        return;
    if (!layer->SupportsPolygons())
        throw EBorlexError::CreateRes(TEGIS_FunctionsDetail::TextPolygonInLineLayer);
    const QPointF at = MapPoint(x, y);
    // A polygon deleted with Del leaves the editor without a shape: the click begins a new one.
    if (FEditor.Shape() && !FEditor.Deleted()) {
        FEditor.AddPoint(at.x(), at.y());
    } else if (!FInDoubleClick) {
        // The rest of the double click that ended the last polygon starts none. After Del the
        // edit goes on with the new polygon: it was started once.
        const bool going = FEditor.Editing();
        // Whether an edit was running is noted before this call, because afterwards the editor is
        // editing in either case and OnStartEdit could not be limited to the first polygon.
        FEditor.CreatePolygon(*layer, at.x(), at.y());
        if (!going && OnStartEdit)
            OnStartEdit();
    }
    UpdateEditOverlays();
}

// Picks the shape to edit. Once one is being edited further clicks change nothing here, so another
// shape can be taken only after the edit has ended.
void TEGIS_Functions::EditShapeAtPoint(double x, double y)
{
    TW_GisLayerVector* layer = FMap->ActiveLayer() ? FMap->ActiveLayer()->AsVector() : nullptr;
    if (FEditor.Editing() || FInDoubleClick || !layer || !FMap->GISView())
        return;
    const QPointF at = MapPoint(x, y);
    TW_GisShape* shape =
        layer->Locate(at.x(), at.y(), TEGIS_FunctionsDetail::PickPixels / FMap->GISView()->Zoom());
    if (!shape)
        return;
    FEditor.EditShape(*layer, *shape);
    UpdateEditOverlays();
    if (OnStartEdit)
        OnStartEdit();
}

// Closes the edit and, while digitising, hands the result on by mode: an edited shape is stored in
// its query layer, a new polygon may become an object, and a subsequent polygon becomes the
// outline of an existing object. If the method is no longer digitising, the edit is closed and
// nothing is stored.
void TEGIS_Functions::EndEdit()
{
    if (!FMap || !FEditor.Editing())
        return;
    // Layer, identifier and deletion mark are read now because the editor is closed before the
    // polygon modes use them. The shape is later looked up again by its identifier.
    TW_GisLayerVector* layer = FEditor.Layer();
    const int64_t uid = FEditor.ShapeUid();
    const bool deleted = FEditor.Deleted();
    const bool digitizing = FMap->CurrentMethod() == TWClass_VEZO_Map::methDigitize;
    FOverlays.clear();
    // The window goes back to selecting also when storing fails.
    const auto ended = qScopeGuard([this] {
        if (OnEndEdit)
            OnEndEdit();
    });
    // Storing comes before FEditor.EndEdit here, since the editor can take back the changes only
    // while the edit is open. The polygon modes below store after the edit is closed.
    if (digitizing && FMap->DigiMode == TWClass_VEZO_Map::digimode_Edit) {
        try {
            StoreQueryLayerGeometry(*layer, uid, deleted);
        } catch (...) {
            // What was not stored is not shown: the outline goes back to its stored corners.
            FEditor.CancelEdit();
            FInDoubleClick = true;
            throw;
        }
    }
    FEditor.EndEdit();
    // Qt sends one more release after a double click. This flag keeps that release from starting a
    // new polygon or picking a shape again.
    FInDoubleClick = digitizing;
    if (!digitizing)
        return;
    if (FMap->DigiMode == TWClass_VEZO_Map::digimode_Polygon) {
        const TWClass_VEZO_LayerElementar* active = FMap->ActiveBorlexLayer();
        const TWClass_VEZO_LayerBasic* basic = active ? active->LayerBasic() : nullptr;
        const TWClass_VEZO_DigitizeObject* target = basic ? basic->DigitizeObject() : nullptr;
        // Without a digitising target that asks for a database object, the polygon stays a plain
        // shape of the layer.
        if (target && target->CreateBorlexDBObject())
            CreateObjectFromShape(*layer, uid, target->ObjectTypeDescriptor());
    } else if (FMap->DigiMode == TWClass_VEZO_Map::digiMode_SubSeqDigiPoly) {
        StoreSubsequentGeometry(*layer, uid, deleted);
    }
}

// Removes the shape but leaves the edit open. In the modes that store an outline, EndEdit then
// passes the deletion mark on and StorableShape answers with a message, so the stored outline is
// left as it is.
void TEGIS_Functions::DoDelete()
{
    if (!FMap || FMap->CurrentMethod() != TWClass_VEZO_Map::methDigitize || !FEditor.Shape())
        return;
    FEditor.DeleteShape();
    UpdateEditOverlays();
    if (FMap->GISView())
        FMap->GISView()->NotifyChanged();
}

// Gives up the changes without storing. Unlike EndEdit it does not call OnEndEdit, so a caller
// that needs the window to leave editing has to see to that itself.
void TEGIS_Functions::CancelEdit()
{
    if (!FEditor.Editing())
        return;
    FEditor.CancelEdit();
    FOverlays.clear();
    if (FMap && FMap->GISView())
        FMap->GISView()->NotifyChanged();
}

// Does nothing outside an edit and so does not remove old overlays; EndEdit and CancelEdit clear
// them on their own.
void TEGIS_Functions::UpdateEditOverlays()
{
    if (FEditor.Editing() && FMap && FMap->GISView())
        FOverlays = FEditor.Overlays(*FMap->GISView());
}

// Returns the layer's own shape, or null after telling the user that a deleted outline is not
// removed from the database. Callers treat null as handled and just return.
const TW_GisShape* TEGIS_Functions::StorableShape(const TW_GisLayerVector& layer, int64_t uid, bool deleted)
{
    using namespace TEGIS_FunctionsDetail;
    const TW_GisShape* shape = layer.ShapeByUid(uid);
    if (deleted || !shape) {
        MessageBoxRes(TextAreasOnlyHidden, TextNote, mtInformation);
        return nullptr;
    }
    return shape;
}

// Finds the row to write from the shape itself: the query names the ID field and the geometry
// table, and the shape's value in that field names the object. Layers that are not query layers
// are passed over silently.
void TEGIS_Functions::StoreQueryLayerGeometry(TW_GisLayerVector& layer, int64_t uid, bool deleted)
{
    using namespace TEGIS_FunctionsDetail;
    const TW_GisShape* shape = StorableShape(layer, uid, deleted);
    if (!shape)
        return;
    auto* query = dynamic_cast<TWClass_VEZO_LayerQuery*>(FMap->GetBorlexLayerByTatukLayer(&layer));
    if (!query || !query->IsBorlexQueryLayer())
        return;
    const QString field = query->ObjIDFldName();
    // A query without an ID field name ends in the same exception as a name the layer does not
    // have, as both give -1.
    const qsizetype index = field.isEmpty() ? -1 : layer.FindField(field);
    if (index < 0)
        throw EBorlexError::CreateResFmt(TextObjectIdFieldMissing, {TWVariant::FromString(field)});
    const QString objectID = layer.ValueText(*shape, index).trimmed();
    const QString table = query->GetBlobTableName();
    // A shape that belongs to no object yet has an empty ID and is left unstored without a
    // message.
    if (objectID.isEmpty() || table.isEmpty())
        return;
    StoreShapeGeometry(*shape, table, objectID);
}

// Writes the outline as a blob into the object's existing row. If there is no such row,
// addMissingRow may create it and the write is tried once more; without that function, or if the
// row is still missing, an exception names table and object.
void TEGIS_Functions::StoreShapeGeometry(const TW_GisShape& shape, const QString& table, const QString& objectID,
                                         const std::function<void()>& addMissingRow)
{
    using namespace TEGIS_FunctionsDetail;
    TWClass_Database* database = FMap->Database();
    TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    if (!physical)
        return;
    auto geometry = TW_Borlex::CreateRoot<TWClass_VEZO_Geometry>();
    geometry->SetGeometryType(gbt_polygon);
    // The layer shows the stored vertices as they are: they go back the same way.
    ShapeToWorldPoints3D(&shape, geometry.get(), 0, 0);
    // The geometry is serialised before the transaction starts, and both attempts write the same
    // stream.
    TBorlexStream blob;
    geometry->SaveBorlexClassToStream(blob);
    physical->WDO_RunInTransaction([&] {
        // An update of no row writes nothing and fails nothing: the rows it met tell an object
        // without its row in the geometry table. A driver that cannot count, or counts only the
        // rows it changed (MySQL through ODBC, for an outline stored again unchanged), is asked.
        const auto store = [&] {
            const int written =
                physical->WDO_PutBlobData(table, u"EGISCLSDAT"_s, u"INVID"_s, objectID, brlxft_Blob, blob);
            if (written > 0)
                return true;
            // Asked only when the write reported no row. If the driver returns 0 but the count is
            // 1, the outline counts as stored; a count of 0 means the row is missing. The ID is
            // bound as a parameter, while the table name, which cannot be bound, goes through
            // WDO_SQLName.
            const QList<QStringList> rows = physical->WDO_ReadBoundRows(
                u"SELECT COUNT(*) FROM "_s + physical->WDO_SQLName(table) + u" WHERE INVID=?"_s, {objectID});
            return !rows.isEmpty() && !rows.front().isEmpty() && rows.front().front().toLongLong() > 0;
        };
        bool found = store();
        if (!found && addMissingRow) {
            addMissingRow();
            // The second attempt is needed because the inserted row does not hold the outline yet.
            found = store();
        }
        if (!found)
            throw EBorlexError::CreateResFmt(TextNoGeometryRow,
                                             {TWVariant::FromString(table), TWVariant::FromString(objectID)});
    });
}

// Stores the polygon for the object named by FSubsequentInvID, not for an object of the layer. Its
// table is found through the object's type, so the active layer need not be a query layer.
void TEGIS_Functions::StoreSubsequentGeometry(TW_GisLayerVector& layer, int64_t uid, bool deleted)
{
    using namespace TEGIS_FunctionsDetail;
    const TW_GisShape* shape = StorableShape(layer, uid, deleted);
    if (!shape)
        return;
    TWClass_Database* database = FMap->Database();
    TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    QString projectID;
    int objectID = 0;
    // The ID must split into project and object number; if it does not, or the database has no
    // type definitions, nothing is written.
    if (!physical || !physical->DatabaseOTD() || !SplitSVObjectID(FSubsequentInvID, projectID, objectID))
        return;
    // The registry names the object's type, whose geometry table takes the outline; the object
    // itself is not read.
    TObjectDatabaseAccess access(*physical, database);
    const TObjectLOCRegistryItem* object = access.OBJECT_LOCRegistryItemNeeded(projectID, objectID);
    // A type another program added since the database was opened is read in first.
    if (object)
        access.OBJECT_PrepareObjectType(object->ObjectType, nullptr, projectID,
                                        TObjectTypeRegisterOption::otrop_MustExist, {}, {});
    const TWClass_TableStructure* structure =
        object ? physical->DatabaseOTD()->TableStructureByType(34, false, -1, object->ObjectType) : nullptr;
    if (!structure || !structure->Description())
        return;
    // The function passed below refers to these locals. That works because StoreShapeGeometry
    // calls it before returning.
    const QString objectType = object->ObjectType;
    const QString invid = object->INVID;
    // An object older than its type's geometry table gets its row there first.
    StoreShapeGeometry(
        *shape,
        physical->WDO_GetOwnerPrefixTabName(u"LOC_"_s + structure->Description()->Tab_Desc()).trimmed(),
        FSubsequentInvID, [&] { access.InsertVEZOKeyRows(objectType, projectID, objectID, invid); });
}

// Prepares a new object from a finished polygon: the centroid becomes its position and the
// features within the polygon's extent supply its field values. The outline itself is stored
// later, in OnAuskunftIsReady, when the object has an ID.
void TEGIS_Functions::CreateObjectFromShape(TW_GisLayerVector& layer, int64_t uid, const QString& objectType)
{
    using namespace TEGIS_FunctionsDetail;
    const TW_GisShape* shape = layer.ShapeByUid(uid);
    // A polygon deleted before it was finished makes no object.
    if (!shape || !CanCreateObject())
        return;
    // Only the values of the last object are dropped. Resetting the whole structure, as
    // CreateObjectAtPoint does, would also lose the name and project that are carried over.
    FDigitizeData.FieldValues.clear();
    FDigitizeData.Invid.clear();
    if (shape->PointCount() == 0)
        throw EBorlexError::CreateRes(TextNoCentroid);
    const TGisPoint3D centroid = shape->Centroid();
    FDigitizeData.DigXM = centroid.X;
    FDigitizeData.DigYM = centroid.Y;
    // The shape is remembered by layer and identifier rather than by pointer, and looked up afresh
    // each time it is needed.
    FDigitizeLayer = &layer;
    FDigitizeUid = uid;
    FDigitizeShapeChanged = false;
    // Name and project stay those of the last digitised object.
    if (FDigitizeData.DigName.isEmpty())
        FDigitizeData.DigName = LocalizedString(2318);
    if (FDigitizeData.DigPRJID.isEmpty())
        FDigitizeData.DigPRJID = FProjectID;
    FDigitizeData.ObjectTypeDescriptor = objectType;
    const TWClass_VEZO_LayerElementar* active = FMap->ActiveBorlexLayer();
    const TWClass_VEZO_DigitizeObject* target =
        active && active->LayerBasic() ? active->LayerBasic()->DigitizeObject() : nullptr;
    const TWClass_VEZO_DigitizeFields* fields = target ? target->VEZO_DigitizeFields() : nullptr;
    // The search area is the bounding extent, not the polygon's own outline.
    const TGisExtent extent = shape->Extent();
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        const TWClass_VEZO_DigitizeField* field = fields->Field(i);
        const auto* source = field ? dynamic_cast<TWClass_VEZO_LayerElementarVector*>(
                                         FMap->GetBorlexLayer(field->GISLayerName()))
                                   : nullptr;
        TW_GisLayerVector* vector = source && source->IsVectorLayer() ? source->TatukVectorLayer() : nullptr;
        const qsizetype index = vector ? vector->FindField(field->GISFieldName()) : -1;
        if (index < 0)
            continue;
        QStringList values;
        vector->ForEachShape(nullptr, extent, [&](TW_GisShape& found) {
            // The new polygon lies in its own extent and must not supply a value to itself. The
            // layer is compared too, because another layer may use the same identifier for a
            // different shape.
            if (found.Uid() != uid || vector != &layer)
                values.append(vector->ValueText(found, index));
            return true;
        });
        // Several features give one text: A and B become "A,B". If none was found the text is
        // empty and the call adds nothing.
        AddDigitizeFieldValue(values.join(u','), *field);
    }
    FDigitizeData.OnDigitizeReady = [this](const TDigitizeData& data) { OnAuskunftIsReady(data); };
    FDigitizeData.OnDigitizeEnded = [this](bool committed) { OnDigitizeEnded(committed); };
    if (OnCreateObject)
        OnCreateObject(FDatabaseNode, FDigitizeData, FLastUp.x(), FLastUp.y());
}

// Gives the new object's ID to the polygon and stores the outline under it. After
// CreateObjectAtPoint there is no digitised layer, so the call returns at once.
void TEGIS_Functions::OnAuskunftIsReady(const TDigitizeData& data)
{
    TW_GisLayerVector* layer = FDigitizeLayer;
    if (!FMap || !layer || data.Invid.isEmpty())
        return;
    auto* query = dynamic_cast<TWClass_VEZO_LayerQuery*>(FMap->GetBorlexLayerByTatukLayer(layer));
    TW_GisShape* shape = layer->ShapeByUid(FDigitizeUid);
    if (!query || !query->IsBorlexQueryLayer() || !query->LayerBasic() ||
        !query->LayerBasic()->DigitizePossible() || !shape) {
        // Forgetting the layer here also leaves a later OnDigitizeEnded with nothing to restore.
        FDigitizeLayer = nullptr;
        return;
    }
    // This runs in the new object's transaction, which may still fail after the outline is stored
    // (at its commit): the shape is put back when it rolls back, and the polygon stays the one to
    // store until the creation is committed.
    RestoreDigitizeShape();
    // The former state is read after the restore above; otherwise the ID of a failed earlier
    // attempt would be remembered as the original one.
    FDigitizeFormerEditable = shape->Editable;
    FDigitizeIDIndex = query->ObjIDFldName().isEmpty() ? -1 : layer->FindField(query->ObjIDFldName());
    FDigitizeFormerID = FDigitizeIDIndex >= 0 ? shape->Attribute(FDigitizeIDIndex) : QVariant();
    // Set before the first change, so that a failure in storing can be undone by
    // RestoreDigitizeShape.
    FDigitizeShapeChanged = true;
    shape->Editable = true;
    if (FDigitizeIDIndex >= 0)
        shape->SetAttribute(FDigitizeIDIndex, data.Invid);
    try {
        // StoreQueryLayerGeometry reads the object's ID back from the shape, which is why the
        // attribute had to be set first.
        StoreQueryLayerGeometry(*layer, FDigitizeUid, false);
    } catch (...) {
        RestoreDigitizeShape();
        throw;
    }
}

// After a rollback the layer and identifier stay, so a repeated creation can store the same
// polygon. After a commit they are forgotten and the shape keeps its new ID.
void TEGIS_Functions::OnDigitizeEnded(bool committed)
{
    if (!committed) {
        RestoreDigitizeShape();
        return;
    }
    FDigitizeShapeChanged = false;
    FDigitizeLayer = nullptr;
}

void TEGIS_Functions::RestoreDigitizeShape()
{
    // The exchange clears the mark even if the method returns here, so a second call does nothing.
    // That happens when storing fails: the catch in OnAuskunftIsReady restores, and
    // OnDigitizeEnded(false) may follow.
    if (!std::exchange(FDigitizeShapeChanged, false) || !FDigitizeLayer)
        return;
    TW_GisShape* shape = FDigitizeLayer->ShapeByUid(FDigitizeUid);
    if (!shape)
        return;
    shape->Editable = FDigitizeFormerEditable;
    if (FDigitizeIDIndex >= 0)
        shape->SetAttribute(FDigitizeIDIndex, FDigitizeFormerID);
}

// Sets where new objects go. A null node switches the creation off through CanCreateObject; the
// project is the default that a digitised field may replace.
void TEGIS_Functions::SetDigitizeTarget(TWOM_Elementar* databaseNode, const QString& projectID)
{
    FDatabaseNode = databaseNode;
    FProjectID = projectID;
}

bool TEGIS_Functions::CanCreateObject() const
{
    return FDatabaseNode && BorlexMethods().CheckAllowChange(false, true);
}

// Prepares a new object at the clicked position. The field list comes from the map's settings
// here, whereas CreateObjectFromShape takes it from the active layer.
void TEGIS_Functions::CreateObjectAtPoint(double x, double y)
{
    if (!CanCreateObject() || !FMap->GISView())
        return;
    TW_GisViewer& viewer = *FMap->GISView();
    FDigitizeData = TDigitizeData();
    // No layer means no outline: the callbacks set below then find nothing to store or restore.
    FDigitizeLayer = nullptr;
    FDigitizeShapeChanged = false;
    // Writes the map coordinates straight into the data; the field lookups below use them, so the
    // conversion has to come first.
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
    // A viewer without a coordinate system adds no entry, while EPSG 4326 is passed as the text
    // "4326".
    if (viewer.CRS().IsSet())
        FDigitizeData.SetFieldValue(u"EPSG"_s, QString::number(viewer.CRS().EPSG()));
    FDigitizeData.OnDigitizeReady = [this](const TDigitizeData& data) { OnAuskunftIsReady(data); };
    FDigitizeData.OnDigitizeEnded = [this](bool committed) { OnDigitizeEnded(committed); };
    if (OnCreateObject)
        OnCreateObject(FDatabaseNode, FDigitizeData, x, y);
}

// Adds the value as NAME=text and, if the field generates the project ID, also takes it as the
// project. A field may do both. With several such fields the last one that has a value decides; an
// empty value leaves the project as it was.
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

// Tells whether an object can take its position from the map and already has one. A missing
// database, an ID that does not split, an object that cannot be loaded or lacks either coordinate
// field all give the info as constructed.
TWOMNodeDigitizeInfo TEGIS_Functions::Digitize_CollectWOMObjectInfo(TWClass_Database& database,
                                                                    const QString& invID)
{
    TWOMNodeDigitizeInfo info;
    QString projectID;
    int objectID = 0;
    if (!database.WDODatabase() || !SplitSVObjectID(invID, projectID, objectID))
        return info;
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // An EBorlexError while loading is an ordinary answer here, not a failure to report; other
    // exceptions pass through.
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

// Selects at the press itself and notes the start for a possible rectangle. In the methSelect
// method a drag that follows leads to a second selection, by rectangle, on release.
void TEGIS_Functions::DoGISSelect(Qt::KeyboardModifiers modifiers, double x, double y)
{
    FStart = FLast = QPointF(x, y);
    FMap->DoSelect(modifiers.testFlag(Qt::ShiftModifier), x, y);
}

void TEGIS_Functions::DoRectSelect(double x, double y)
{
    // Tells MouseUp that a rectangle was drawn; without it the release leaves the selection made
    // by the press.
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
    // A drag up or to the left gives negative sizes: from (100, 80) to (40, 20) the normalised
    // rectangle starts at (40, 20) and measures 60 by 60.
    const QRectF rect = QRectF(FStart, FLast).normalized();
    FOverlays.clear();
    FMap->DoSelectRect(modifiers.testFlag(Qt::ShiftModifier), rect);
}

void TEGIS_Functions::DoGISWayPoint(double x, double y)
{
    // The points of a finished path stay in FPath until the next one begins, which is here.
    if (!FPathOpen)
        FPath.clear();
    FLast = QPointF(x, y);
    FPath.push_back(FLast);
    FPathOpen = true;
    if (OnWayPoint)
        OnWayPoint(x, y);
    // Draws the path right after the click; until the mouse moves, the last two points of the line
    // coincide.
    DoGISWayPointMove(x, y);
}

void TEGIS_Functions::DoGISWayPointMove(double x, double y)
{
    if (!FPathOpen || FPath.empty())
        return;
    QVector<QPointF> line(FPath.begin(), FPath.end());
    // The mouse position is added to a copy, so three way points give a line of four points and
    // FPath still holds three.
    line.append(QPointF(x, y));
    TGisOverlay overlay = TGisOverlay::Polyline(line);
    overlay.Color = DistanceColor();
    FOverlays = {overlay};
    if (OnWayPointMove)
        OnWayPointMove(x, y);
}

void TEGIS_Functions::StartPan(double x, double y)
{
    FStart = FLast = QPointF(x, y);
    // Without a viewer no pan begins, so MouseUp does not call EndPan.
    FPanning = FMap->GISView() != nullptr;
}

void TEGIS_Functions::EndPan()
{
    // A press at (100, 100) and a release at (130, 90) give an offset of (30, -10) pixels; a click
    // without movement gives zero.
    const QPointF offset = FLast - FStart;
    FPanning = false;
    if (TW_GisViewer* viewer = FMap->GISView())
        viewer->PanByPixels(offset);
}

// Drops an open measurement without calling OnWayPointsEnd. If none is open the overlays stay, as
// they may belong to something else.
void TEGIS_Functions::EndMeasuring()
{
    if (!FPathOpen)
        return;
    FPathOpen = false;
    FOverlays.clear();
}

void TEGIS_Functions::EndGISWayPoints()
{
    // Read before the flag is cleared, so a second right click after the end of the path does not
    // call OnWayPointsEnd again.
    const bool wasOpen = FPathOpen;
    FPathOpen = false;
    FOverlays.clear();
    if (wasOpen && OnWayPointsEnd)
        OnWayPointsEnd();
}
