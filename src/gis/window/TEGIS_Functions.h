#pragma once

#include "commands/TDigitizeData.h"
#include "gis/kernel/TGisOverlay.h"
#include "gis/window/TEGIS_ShapeEditor.h"

#include <QPointF>
#include <Qt>

#include <QString>

#include <functional>
#include <vector>

class TW_GisLayerVector;
class TWClass_Database;
class TWClass_VEZO_DigitizeField;
class TWClass_VEZO_Map;
class TWOM_Elementar;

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
// into measured paths, and in the digitising modes of shapes into polygons drawn vertex by vertex or
// vertices moved (its shape editor), stored where the layer keeps geometries. What it draws over
// the map picture (the red rubber band, the measuring line, the shape being edited) it keeps as
// overlays in client pixels; the window shows them after each gesture.
class TEGIS_Functions
{
public:
    // The map the gestures work on (not owned); none: every gesture does nothing.
    void SetCurrentMap(TWClass_VEZO_Map* map);
    TWClass_VEZO_Map* CurrentMap() const { return FMap; }

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void MouseMove(Qt::KeyboardModifiers modifiers, double x, double y, bool leftDown);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);

    // A double click: it ends the shape being edited.
    void DblClick();

    // Ends the shape being digitised or edited and stores it as the digitising mode says (also
    // the window's "Stop editing"). Afterwards InDoubleClick holds until ClearDoubleClick (the
    // window's timer of 300 ms), so that the rest of a double click starts nothing new.
    void EndEdit();
    // Deletes the shape being digitised or edited (the viewer's Del key); ending the edit then
    // stores nothing.
    void DoDelete();
    // Gives the edit up: nothing is stored, the shape is as it was before.
    void CancelEdit();
    bool InDoubleClick() const { return FInDoubleClick; }
    void ClearDoubleClick() { FInDoubleClick = false; }
    const TEGIS_ShapeEditor& Editor() const { return FEditor; }
    // An edit starts (the window shows the command that stops it) and ends (the window goes back
    // to selecting).
    std::function<void()> OnStartEdit;
    std::function<void()> OnEndEdit;
    // The overlays of the shape being edited made anew, after the view changed.
    void UpdateEditOverlays();

    // A click of the modes that take the position of an existing object (or of the object of a
    // measuring point): the client pixel, for the window to convert and store.
    std::function<void(double x, double y)> OnSubsequentPoint;

    // Where new objects digitised on the map go: the node of the map's database (not owned; none:
    // a click that digitises a point does nothing) and the project of the map's document.
    void SetDigitizeTarget(TWOM_Elementar* databaseNode, const QString& projectID);
    TWOM_Elementar* CurrentWOMDB() const { return FDatabaseNode; }
    // A click that digitises a point, once the tree may change: the database node and the data of
    // the new object (its point in map units, name, project and the values the digitising fields
    // read from the layers there), with the client pixel, for the window to start the object's
    // creation.
    std::function<void(TWOM_Elementar* databaseNode, const TDigitizeData& data, double x, double y)>
        OnCreateObject;
    // The data of the last digitised point or polygon.
    const TDigitizeData& DigitizeData() const { return FDigitizeData; }
    // The object creation made the object of a digitised polygon (its Invid the new object's):
    // the polygon, still in its layer, takes the object's id and its outline is stored.
    void OnAuskunftIsReady(const TDigitizeData& data);
    // The creation's transaction ended: committed, the polygon is done; rolled back, its shape
    // takes back the new object's id for the next try.
    void OnDigitizeEnded(bool committed);
    void RestoreDigitizeShape();

    // The object of the node the window stands on, whose outline the mode of existing objects'
    // outlines stores (project id, object number and the rest of its investigation id).
    void SetSubsequentObject(const QString& invID) { FSubsequentInvID = invID; }

    // Whether the object of the id (project id and object number) in the database can take its
    // position from the map: it has coordinate fields; done when they hold a position (not both
    // 0). Without coordinate fields, an object type with a geometry table takes an outline: done
    // when the table holds one for the id. An id that names no object, or an object that cannot
    // be read, is not possible.
    static TWOMNodeDigitizeInfo Digitize_CollectWOMObjectInfo(TWClass_Database& database,
                                                              const QString& invID);

    // What is drawn over the map now.
    const std::vector<TGisOverlay>& Overlays() const { return FOverlays; }
    // The points of the measuring path (client pixels); open while measuring.
    const std::vector<QPointF>& PathPoints() const { return FPath; }
    bool PathOpen() const { return FPathOpen; }
    // The measuring path for the distance window: a click adds a point, the mouse moves while the
    // path is open, and the path ends (client pixels).
    std::function<void(double x, double y)> OnWayPoint;
    std::function<void(double x, double y)> OnWayPointMove;
    std::function<void()> OnWayPointsEnd;
    // A click of the information tool (client pixels), for its window to show the shape there.
    std::function<void(double x, double y)> OnInfoPoint;
    // The measuring path is given up without ending it (its window hid); its line goes.
    void EndMeasuring();
    // The colour of the measuring line (238, 14, 0).
    static QColor DistanceColor() { return QColor(238, 14, 0); }
    // While the pan method drags the map (with the left button, or the middle one): how far the kept picture
    // is moved (client pixels); the view itself moves once, when the button is let go.
    bool Panning() const { return FPanning; }
    QPointF PanOffset() const { return FPanning ? FLast - FStart : QPointF(); }

private:
    // There is a database node, and the tree may change (no open command refuses).
    bool CanCreateObject() const;
    void CreateObjectAtPoint(double x, double y);
    // The field's text of a layer value: a field value line, or the project id.
    void AddDigitizeFieldValue(const QString& value, const TWClass_VEZO_DigitizeField& field);
    void DoGISSelect(Qt::KeyboardModifiers modifiers, double x, double y);
    void DoRectSelect(double x, double y);
    void DoFinalRectSelect(Qt::KeyboardModifiers modifiers);
    void DoGISWayPoint(double x, double y);
    void DoGISWayPointMove(double x, double y);
    void EndGISWayPoints();
    // Map units of the client pixel.
    QPointF MapPoint(double x, double y) const;
    void DigitizePolygonPoint(double x, double y);
    void EditShapeAtPoint(double x, double y);
    // The geometry of the query layer's shape into the layer's geometry table, in the row of the
    // shape's object; a deleted shape gives the note and stores nothing.
    void StoreQueryLayerGeometry(TW_GisLayerVector& layer, int64_t uid, bool deleted);
    // The shape of the uid to store; a deleted or missing one gives the note that areas are not
    // removed here, and none.
    static const TW_GisShape* StorableShape(const TW_GisLayerVector& layer, int64_t uid, bool deleted);
    // The finished polygon becomes a new object of the type: its centroid, and the values the
    // digitising fields of the active map layer read from the shapes within its extent.
    void CreateObjectFromShape(TW_GisLayerVector& layer, int64_t uid, const QString& objectType);
    // The finished polygon as the outline of the object the window stands on, in the geometry
    // table of its object type.
    void StoreSubsequentGeometry(TW_GisLayerVector& layer, int64_t uid, bool deleted);
    // The shape's vertices as a stored geometry into the table's row of the investigation id, in
    // one transaction; an id without its row is refused, unless addMissingRow makes it.
    void StoreShapeGeometry(const TW_GisShape& shape, const QString& table, const QString& invID,
                            const std::function<void()>& addMissingRow = {});
    void StartPan(double x, double y);
    void EndPan();

    TWClass_VEZO_Map* FMap = nullptr;
    TWOM_Elementar* FDatabaseNode = nullptr;
    QString FProjectID;
    TDigitizeData FDigitizeData;
    // The layer and id of the polygon whose object is being created; none.
    TW_GisLayerVector* FDigitizeLayer = nullptr;
    int64_t FDigitizeUid = -1;
    // What the shape held before the new object's id was set in it, until the creation is
    // committed or rolled back.
    bool FDigitizeShapeChanged = false;
    bool FDigitizeFormerEditable = false;
    qsizetype FDigitizeIDIndex = -1;
    QVariant FDigitizeFormerID;
    QString FSubsequentInvID;
    // Where the last click let go (client pixels): the creation of a polygon's object opens there.
    QPointF FLastUp;
    QPointF FStart;
    QPointF FLast;
    bool FMoved = false;
    bool FPathOpen = false;
    bool FPanning = false;
    std::vector<QPointF> FPath;
    std::vector<TGisOverlay> FOverlays;
    TEGIS_ShapeEditor FEditor;
    bool FInDoubleClick = false;
};
