/*
 * Edits one shape of a vector layer at a time, either a polygon built up point by point or an
 * existing shape whose vertices are dragged. CreatePolygon or EditShape begins an edit, and
 * EndEdit or CancelEdit closes it. Changes go straight into the layer's shape, so ending only lets
 * go of it, while cancelling has to undo them. The shape is remembered by layer and uid and looked
 * up for each step, which does nothing when the lookup finds none.
 */
#include "gis/window/TEGIS_ShapeEditor.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"

#include <cmath>
#include <limits>

namespace TEGIS_ShapeEditorDetail {
// Half the width of a vertex's mark, in pixels.
constexpr double VertexMarkSize = 4;
} // namespace TEGIS_ShapeEditorDetail

TW_GisShape* TEGIS_ShapeEditor::Shape() const
{
    return FLayer ? FLayer->ShapeByUid(FUid) : nullptr;
}

void TEGIS_ShapeEditor::Reset()
{
    FLayer = nullptr;
    FUid = -1;
    FCreated = false;
    FDeleted = false;
    FPart = -1;
    FIndex = -1;
    FOriginal.clear();
}

void TEGIS_ShapeEditor::CreatePolygon(TW_GisLayerVector& layer, double x, double y)
{
    // Forgets an edit still open without undoing it; its changes stay in the layer.
    Reset();
    TW_GisShape* shape = layer.CreateShape(TGisShapeType::Polygon);
    shape->AddPart();
    shape->AddPoint(x, y);
    layer.ShapesChanged();
    FLayer = &layer;
    FUid = shape->Uid();
    FCreated = true;
    FMode = gisEditorModeAfterActivePoint;
}

void TEGIS_ShapeEditor::AddPoint(double x, double y)
{
    TW_GisShape* shape = FDeleted ? nullptr : Shape();
    if (!shape)
        return;
    shape->AddPoint(x, y);
    FLayer->ShapesChanged();
}

void TEGIS_ShapeEditor::EditShape(TW_GisLayerVector& layer, TW_GisShape& shape)
{
    Reset();
    FLayer = &layer;
    FUid = shape.Uid();
    // The vertices before the first drag, which CancelEdit puts back.
    FOriginal = shape.Parts();
    FMode = gisEditorModeNearestPoint;
}

// Takes the nearest vertex within the tolerance, which is in the units of x and y. At equal
// distance the first one wins: with tolerance 5 and distances 4, 3 and 3, the second vertex is
// taken. A miss also drops the vertex held before.
bool TEGIS_ShapeEditor::GrabVertex(double x, double y, double tolerance)
{
    FPart = -1;
    FIndex = -1;
    const TW_GisShape* shape = FDeleted ? nullptr : Shape();
    if (!shape)
        return false;
    double best = std::numeric_limits<double>::max();
    const auto& parts = shape->Parts();
    for (size_t p = 0; p < parts.size(); ++p)
        for (size_t i = 0; i < parts[p].size(); ++i) {
            const double distance = std::hypot(parts[p][i].X - x, parts[p][i].Y - y);
            if (distance <= tolerance && distance < best) {
                best = distance;
                FPart = int(p);
                FIndex = int(i);
            }
        }
    return Dragging();
}

void TEGIS_ShapeEditor::DragTo(double x, double y)
{
    TW_GisShape* shape = Dragging() ? Shape() : nullptr;
    if (!shape)
        return;
    std::vector<std::vector<TGisPoint3D>> parts = shape->Parts();
    TGisPoint3D& vertex = parts[size_t(FPart)][size_t(FIndex)];
    vertex.X = x;
    vertex.Y = y;
    shape->SetParts(std::move(parts));
    FLayer->ShapesChanged();
}

void TEGIS_ShapeEditor::Release()
{
    FPart = -1;
    FIndex = -1;
}

void TEGIS_ShapeEditor::DeleteShape()
{
    TW_GisShape* shape = Shape();
    if (!shape || FDeleted)
        return;
    FDeleted = true;
    Release();
    // A polygon made in this edit leaves the layer at once; an existing shape is only hidden, so
    // that CancelEdit can show it again.
    if (FCreated) {
        FLayer->DeleteShape(FUid);
        return;
    }
    shape->Hidden = true;
    FLayer->ShapesChanged();
}

void TEGIS_ShapeEditor::EndEdit()
{
    Reset();
}

void TEGIS_ShapeEditor::CancelEdit()
{
    if (TW_GisShape* shape = Shape()) {
        if (FCreated) {
            FLayer->DeleteShape(FUid);
        } else {
            shape->SetParts(FOriginal);
            shape->Hidden = false;
            FLayer->ShapesChanged();
        }
    }
    Reset();
}

// The pixels hold for the viewer's present view only. Three vertices give three crosses and a line
// of four points, two give an open line, and one gives just its cross.
std::vector<TGisOverlay> TEGIS_ShapeEditor::Overlays(const TW_GisViewer& viewer) const
{
    using namespace TEGIS_ShapeEditorDetail;
    std::vector<TGisOverlay> overlays;
    const TW_GisShape* shape = FDeleted ? nullptr : Shape();
    if (!shape)
        return overlays;
    for (const auto& part : shape->Parts()) {
        QVector<QPointF> outline;
        for (const TGisPoint3D& vertex : part) {
            double px = 0;
            double py = 0;
            viewer.MapToClient(vertex.X, vertex.Y, px, py);
            outline.append(QPointF(px, py));
            overlays.push_back(TGisOverlay::Cross(QPointF(px, py), VertexMarkSize));
        }
        // The ring is shown closed, as the polygon will be.
        if (outline.size() > 2)
            outline.append(outline.front());
        if (outline.size() > 1)
            overlays.push_back(TGisOverlay::Polyline(outline));
    }
    return overlays;
}
