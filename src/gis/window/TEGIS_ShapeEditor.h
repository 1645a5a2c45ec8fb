#pragma once

#include "gis/kernel/TGisOverlay.h"
#include "gis/kernel/TW_GisShape.h"

#include <cstdint>
#include <vector>

class TW_GisLayerVector;
class TW_GisViewer;

// The shape editor of the map window: it digitises a new polygon of a vector layer vertex by
// vertex, or moves the vertices of an existing shape, in map units. It works on the layer's own
// shape (the viewer draws it as it changes) and shows the shape being edited as an overlay;
// nothing is stored here.
class TEGIS_ShapeEditor
{
public:
    enum TEditorMode : uint8_t
    {
        // Each click adds a vertex after the last one.
        gisEditorModeAfterActivePoint,
        // A press takes the vertex nearest to it, a drag moves it.
        gisEditorModeNearestPoint,
    };

    // A shape is being edited (also one deleted meanwhile, until the edit ends).
    bool Editing() const { return FLayer != nullptr; }
    TEditorMode Mode() const { return FMode; }
    TW_GisLayerVector* Layer() const { return FLayer; }
    // The shape being edited; none when not editing or when it was made here and deleted.
    TW_GisShape* Shape() const;
    int64_t ShapeUid() const { return FUid; }
    // The shape was deleted while it was edited.
    bool Deleted() const { return FDeleted; }
    // The shape was made by this edit.
    bool Created() const { return FCreated; }

    // A new polygon of the layer with its first vertex; the editor adds the following ones.
    void CreatePolygon(TW_GisLayerVector& layer, double x, double y);
    // A vertex after the last one of the shape's last part; nothing when not editing.
    void AddPoint(double x, double y);
    // The existing shape of the layer is edited by moving its vertices.
    void EditShape(TW_GisLayerVector& layer, TW_GisShape& shape);

    // Takes the vertex nearest to the point when it lies within the tolerance (map units); true
    // when one was taken.
    bool GrabVertex(double x, double y, double tolerance);
    bool Dragging() const { return FPart >= 0; }
    // The vertex taken moves to the point.
    void DragTo(double x, double y);
    void Release();

    // The shape being edited is deleted: a shape made by this edit leaves the layer, an existing
    // one is hidden (the layer's source keeps it). The edit goes on until it is ended.
    void DeleteShape();
    // Ends the edit; the shape keeps its vertices.
    void EndEdit();
    // Ends the edit and undoes it: a shape made by it leaves the layer, an existing one gets its
    // vertices back.
    void CancelEdit();

    // The outline and vertices of the shape being edited, in client pixels of the viewer.
    std::vector<TGisOverlay> Overlays(const TW_GisViewer& viewer) const;

private:
    void Reset();

    TW_GisLayerVector* FLayer = nullptr;
    int64_t FUid = -1;
    TEditorMode FMode = gisEditorModeAfterActivePoint;
    bool FCreated = false;
    bool FDeleted = false;
    // The vertex taken: its part and index; -1 when none.
    int FPart = -1;
    int FIndex = -1;
    std::vector<std::vector<TGisPoint3D>> FOriginal;
};
