/*
 * Draws an overview map and lets the user move the main view by dragging a rectangle on it.
 * BuildMiniMap fills the panel's own viewer with layer copies, and MiniMapRefresh turns the main
 * view's extent into the one overlay of the canvas. The mouse handlers shift that overlay in
 * pixels and report the new centre through OnCenter; they do not touch the main view themselves.
 */
#include "gis/ui/window/TBorlexMiniMapPanel.h"

#include "gis/map/VEZOMiniMapLayers.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/ui/TW_MapCanvas.h"

#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TBorlexMiniMapPanel::TBorlexMiniMapPanel(QWidget* parent) : QWidget(parent), FViewer(std::make_unique<TW_GisViewer>())
{
    setObjectName(u"Panel_MiniMap"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FCanvas = new TW_MapCanvas(this);
    FCanvas->setObjectName(u"MiniMap"_s);
    layout->addWidget(FCanvas);
    FCanvas->SetViewer(FViewer.get());
    FCanvas->OnMouseDown = [this](QMouseEvent& event) { ApplicationRunGuarded([&] { MouseDown(event); }); };
    FCanvas->OnMouseMove = [this](QMouseEvent& event) { ApplicationRunGuarded([&] { MouseMove(event); }); };
    FCanvas->OnMouseUp = [this](QMouseEvent& event) { ApplicationRunGuarded([&] { MouseUp(event); }); };
}

TBorlexMiniMapPanel::~TBorlexMiniMapPanel()
{
    // The canvas is a child widget and outlives the member FViewer, so it is detached before the
    // viewer is destroyed.
    FCanvas->SetViewer(nullptr);
}

void TBorlexMiniMapPanel::BuildMiniMap(TWClass_VEZO_Map* map)
{
    FMap = map;
    // A drag under way and the old area belong to the previous map, so both are dropped before the
    // layers. Without a new map the panel stays empty and the mouse handlers return early.
    FMoving = false;
    FCanvas->ClearOverlays();
    FViewer->Clear();
    if (!map)
        return;
    // Code 0 means that no coordinate system is set here.
    if (const uint32_t epsg = map->MapSettings()->EPSGCode())
        FViewer->SetCRS(TW_GisCRS::FromEPSG(int32_t(epsg)));
    for (std::unique_ptr<TW_GisLayer>& copy : VEZO_MiniMapLayerCopies(*map))
        FViewer->Add(std::move(copy));
    if (FViewer->LayerCount() == 0)
        return;
    FViewer->FullExtentView();
    MiniMapRefresh();
}

void TBorlexMiniMapPanel::MiniMapRefresh()
{
    if (!FMap || FViewer->LayerCount() == 0 || !FMap->GISView())
        return;
    const TGisExtent& visible = FMap->GISView()->VisibleExtent();
    if (visible.Empty)
        return;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    // Map y grows upwards and client y downwards, so the top left corner is XMin with YMax. For x
    // 0 to 100 and y 0 to 50 the corners are (0, 50) and (100, 0).
    FViewer->MapToClient(visible.XMin, visible.YMax, x1, y1);
    FViewer->MapToClient(visible.XMax, visible.YMin, x2, y2);
    FCanvas->SetOverlays({TGisOverlay::Area(QRectF(QPointF(x1, y1), QPointF(x2, y2)))});
}

void TBorlexMiniMapPanel::PlaceArea(double px, double py)
{
    if (FCanvas->Overlays().empty())
        return;
    // The area keeps its size and only its centre moves: 40 by 20 pixels placed at (100, 60)
    // starts at (80, 50).
    QRectF area = FCanvas->Overlays().front().Rect;
    area.moveCenter(QPointF(px, py));
    FCanvas->SetOverlays({TGisOverlay::Area(area)});
}

void TBorlexMiniMapPanel::MouseDown(QMouseEvent& event)
{
    if (FViewer->LayerCount() == 0 || !FMap)
        return;
    // The press alone does not move the area; the next move or the release does.
    if (event.button() == Qt::LeftButton || event.button() == Qt::MiddleButton)
        FMoving = true;
}

void TBorlexMiniMapPanel::MouseMove(QMouseEvent& event)
{
    if (FViewer->LayerCount() == 0 || !FMap)
        return;
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    if (FMoving || control)
        PlaceArea(event.position().x(), event.position().y());
    // With Ctrl the move ends as a release would.
    if (control)
        MouseUp(event);
}

void TBorlexMiniMapPanel::MouseUp(QMouseEvent& event)
{
    if (FViewer->LayerCount() == 0 || !FMap)
        return;
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    // A release without a drag begun here, such as that of the right button, is ignored unless
    // Ctrl is held.
    if (!FMoving && !control)
        return;
    PlaceArea(event.position().x(), event.position().y());
    // Cleared before the callback, so that Moving() is already false when OnCenter runs.
    FMoving = false;
    double x = 0;
    double y = 0;
    FViewer->ClientToMap(event.position().x(), event.position().y(), x, y);
    if (OnCenter)
        OnCenter(x, y);
}
