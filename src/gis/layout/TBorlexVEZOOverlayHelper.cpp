/*
 * Connects a map with the mini graphics that its query layers show over their features. While
 * active, it listens to the map's viewer: a change collects the features in view and hands them to
 * each mini graphic, which keeps the resulting images, and the viewer's overlay hook draws those
 * images in window mode. The layers and mini graphics are looked up afresh on each call, so the
 * current configuration counts. The search methods read what the last rebuild left in the mini
 * graphics.
 */
#include "gis/layout/TBorlexVEZOOverlayHelper.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_LayerQuery.h"

#include "database/model/TW_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "querymodel/TW_WQQuery.h"

#include <QPainter>

#include <cmath>


// The map must outlive the helper: even the destructor asks it for its viewer.
TBorlexVEZOOverlayHelper::TBorlexVEZOOverlayHelper(TWClass_VEZO_Map& map) : FMap(map) {}

TBorlexVEZOOverlayHelper::~TBorlexVEZOOverlayHelper()
{
    // The viewer's callbacks hold this pointer, so they are taken off before ControlGone is told
    // and the members go.
    SetActive(false);
    if (ControlGone)
        ControlGone();
}

// Gives null for a null document or one that is not a map. The helper takes over the viewer's
// resolution as a whole number (95.6 becomes 96) and is not yet active: the caller has to call
// SetActive.
std::unique_ptr<TBorlexVEZOOverlayHelper> TBorlexVEZOOverlayHelper::CreateFromMap(TW_Borlex* document)
{
    auto* map = dynamic_cast<TWClass_VEZO_Map*>(document);
    if (!map)
        return nullptr;
    auto helper = std::make_unique<TBorlexVEZOOverlayHelper>(*map);
    if (const TW_GisViewer* viewer = map->GISView())
        helper->DPI = int32_t(std::lround(viewer->DPI()));
    return helper;
}

void TBorlexVEZOOverlayHelper::SetActive(bool active)
{
    TW_GisViewer* viewer = FMap.GISView();
    // Calling with true again is no waste: it moves the callbacks when the map has got another
    // viewer. Comparing addresses is not enough, because a new viewer can lie where the old one
    // was; the expired Alive token tells them apart.
    if (active == Active() && (!active || (viewer == FListenerViewer && !FListenerViewerAlive.expired())))
        return;
    // A viewer that went first took its listeners with it.
    if (FListener != 0 && FListenerViewer && !FListenerViewerAlive.expired()) {
        FListenerViewer->RemoveListener(FListener);
        FListenerViewer->OnPaintOverlays = nullptr;
    }
    FListener = 0;
    FListenerViewer = nullptr;
    // Without a viewer the helper stays inactive even when asked to be active; a later call can
    // try again.
    if (!active || !viewer)
        return;
    FListenerViewer = viewer;
    FListenerViewerAlive = viewer->Alive();
    // A null id list stands for all features in view. Both callbacks capture this, so they must
    // not stay registered after the helper is gone.
    FListener = viewer->AddListener(
        [this](TW_GisViewer&) { ApplicationRunGuarded([this] { RebuildOverlays(nullptr); }); });
    viewer->OnPaintOverlays = [this](QPainter& painter) { DrawToPosition(painter); };
}

// Follows the chain from query to configuration to mini graphics; a missing link or one of another
// type gives an empty list, and null entries are left out.
std::vector<TWClass_VEZO_MiniLayout*> TBorlexVEZOOverlayHelper::MiniLayoutsOf(const TWClass_VEZO_LayerQuery& layer)
{
    std::vector<TWClass_VEZO_MiniLayout*> layouts;
    const TWClass_WQQuery* query = layer.WQQuery();
    const auto* config = query ? dynamic_cast<const TWClass_VEZO_LayerConfig*>(query->VEZO_LayerConfig()) : nullptr;
    const auto* minis = config ? dynamic_cast<const TWClass_VEZO_MiniLayouts*>(config->MiniLayouts()) : nullptr;
    for (qsizetype i = 0; minis && i < minis->Count(); ++i)
        if (TWClass_VEZO_MiniLayout* mini = minis->MiniLayout(i))
            layouts.push_back(mini);
    return layouts;
}

std::vector<TWClass_VEZO_LayerQuery*> TBorlexVEZOOverlayHelper::OverlayLayers() const
{
    std::vector<TWClass_VEZO_LayerQuery*> layers;
    const TWClass_VEZO_Layers* all = FMap.VEZO_Layers();
    if (!all)
        return layers;
    for (TWClass_VEZO_LayerElementar* layer : all->AllLayers()) {
        auto* query = dynamic_cast<TWClass_VEZO_LayerQuery*>(layer);
        // Layers without mini graphics are dropped here, so callers can loop over the result
        // without testing for that.
        if (query && query->Active() && !MiniLayoutsOf(*query).empty())
            layers.push_back(query);
    }
    return layers;
}

// The first match in layer order wins, ignoring case. Inactive mini graphics are found too, unlike
// in FindActiveOverlayObject.
TWClass_VEZO_MiniLayout* TBorlexVEZOOverlayHelper::FindMiniLayout(const QString& layoutName) const
{
    for (TWClass_VEZO_LayerQuery* layer : OverlayLayers())
        for (TWClass_VEZO_MiniLayout* mini : MiniLayoutsOf(*layer))
            if (mini->GetUserClassName().compare(layoutName, Qt::CaseInsensitive) == 0)
                return mini;
    return nullptr;
}

QRectF TBorlexVEZOOverlayHelper::DisplayExtent() const
{
    if (MapMode == emm_Layout)
        return FDisplayExtent;
    const TW_GisViewer* viewer = FMap.GISView();
    if (!viewer || viewer->VisibleExtent().Empty)
        return QRectF();
    const TGisExtent& visible = viewer->VisibleExtent();
    // In map units Y grows upwards, so top() is the smallest Y and bottom() the largest: Y from 50
    // to 150 gives top 50 and bottom 150. RequestedObjects relies on this when it turns the
    // rectangle back into an extent.
    return QRectF(visible.XMin, visible.YMin, visible.Width(), visible.Height());
}

// Has two modes. With ids it looks up exactly those features, wherever they lie and at whatever
// scale; without ids it takes the features in the shown extent that carry an id. A layer without
// the id field gives nothing in either mode.
std::vector<TEGISOverlayRequest> TBorlexVEZOOverlayHelper::RequestedObjects(TWClass_VEZO_LayerQuery& layer,
                                                                            const QStringList* ids) const
{
    std::vector<TEGISOverlayRequest> requested;
    const TW_GisLayerVector* vector = layer.TatukVectorLayer();
    const qsizetype field = vector ? vector->FindField(layer.GetObjIDFieldname()) : -1;
    if (!vector || field < 0)
        return requested;
    const TW_GisViewer* viewer = FMap.GISView();
    const auto request = [&](TW_GisShape& shape, const QString& id) {
        // Without a viewer the screen point stays at (0, 0).
        TEGISOverlayRequest item{id, &shape, QPointF()};
        if (viewer) {
            const TGisPoint3D centre = shape.Centroid();
            double px = 0;
            double py = 0;
            viewer->MapToClient(centre.X, centre.Y, px, py);
            item.ScreenPoint = QPointF(px, py);
        }
        requested.push_back(item);
    };
    if (ids) {
        // The result follows the order of the list: an unknown id is left out, and an id listed
        // twice is requested twice.
        for (const QString& id : *ids) {
            // The first feature of the id, compared as the kernel's condition field = 'id' does.
            vector->ForEachShape(nullptr, TGisExtent(), [&](TW_GisShape& shape) {
                if (vector->ValueText(shape, field) != id)
                    return true;
                // Returning false ends the walk at the first hit, while true goes on to the next
                // shape.
                request(shape, id);
                return false;
            });
        }
        return requested;
    }
    const QRectF shown = DisplayExtent();
    if (shown.isEmpty())
        return requested;
    const int32_t mapEPSG = viewer ? viewer->CRS().EPSG() : 0;
    // The features are searched in the layer's own system, so the shown extent is converted from
    // the map's system first.
    const TGisExtent extent = TW_GisViewer::ConvertExtent(
        TGisExtent::Of(shown.left(), shown.top(), shown.right(), shown.bottom()), mapEPSG, vector->CRS().EPSG());
    const double scale = viewer ? viewer->ScaleNumber() : 0;
    // The first section's scale range decides for the whole layer. Without sections or without a
    // positive scale no test is made.
    if (scale > 0 && vector->Params().SectionCount() > 0 && !vector->Params().SectionAppliesAt(0, scale))
        return requested;
    vector->ForEachShape(nullptr, extent, [&](TW_GisShape& shape) {
        const QString id = vector->ValueText(shape, field);
        if (!id.isEmpty())
            request(shape, id);
        return true;
    });
    return requested;
}

void TBorlexVEZOOverlayHelper::RebuildOverlays(const QStringList* ids)
{
    // Events raised during a rebuild can lead back here through the viewer's listener. Such a call
    // is dropped, not queued.
    if (FInRebuild)
        return;
    FInRebuild = true;
    // Clears the flag on every way out, also when an exception leaves the loop; otherwise all
    // later rebuilds would return at once.
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FInRebuild};
    const QString database = FMap.Database() ? FMap.Database()->DatabaseName() : QString();
    for (TWClass_VEZO_LayerQuery* layer : OverlayLayers()) {
        // Collected once per layer and shared by its mini graphics, since the search walks the
        // layer's shapes.
        const std::vector<TEGISOverlayRequest> objects = RequestedObjects(*layer, ids);
        for (TWClass_VEZO_MiniLayout* mini : MiniLayoutsOf(*layer)) {
            // Resolution, mode and preview state are set before ProcessOverlays runs, so that it
            // works with the current values. Inactive mini graphics are processed as well; only
            // drawing and searching skip them.
            mini->SetDPI(DPI);
            mini->SetMapMode(MapMode);
            mini->SetInPrintPreview(FMap.InPrintPreview);
            // Each mini graphic takes its own copy: ProcessOverlays keeps only the new ids.
            std::vector<TEGISOverlayRequest> request = objects;
            // The remove event comes before the create event here, the reverse of
            // SetOverlayEvents. Both have the same type, so the compiler does not notice a swap.
            mini->ProcessOverlays(database, request, OnOverlayImageRemove, OnOverlayImageCreate);
        }
    }
}

void TBorlexVEZOOverlayHelper::DrawToPosition(QPainter& painter) const
{
    // In the other modes nothing is painted through the viewer's hook.
    if (MapMode != emm_Window)
        return;
    for (TWClass_VEZO_LayerQuery* layer : OverlayLayers())
        for (TWClass_VEZO_MiniLayout* mini : MiniLayoutsOf(*layer)) {
            if (!mini->Active())
                continue;
            // Images of later layers and mini graphics cover earlier ones where they overlap.
            for (const auto& object : mini->OverlayObjects())
                if (!object->AlphaImage.isNull())
                    painter.drawImage(mini->DrawPosition(*object), object->AlphaImage);
        }
}

// When a matching mini graphic does not have the object, the search goes on to the next one of
// that name. The object belongs to its mini graphic, so the pointer should not be kept across a
// rebuild.
TEGISOverlayObject* TBorlexVEZOOverlayHelper::FindActiveOverlayObject(const QString& layoutName,
                                                                      const QString& objectID) const
{
    for (TWClass_VEZO_LayerQuery* layer : OverlayLayers())
        for (TWClass_VEZO_MiniLayout* mini : MiniLayoutsOf(*layer))
            if (mini->Active() && mini->GetUserClassName().compare(layoutName, Qt::CaseInsensitive) == 0)
                if (TEGISOverlayObject* object = mini->GetOverlayObjectByID(objectID))
                    return object;
    return nullptr;
}

// The visitor runs while the list is being walked, so it must not add or remove objects, for
// instance by starting a rebuild.
void TBorlexVEZOOverlayHelper::ForEachActiveOverlayObject(const TOnOverlayImageEvent& visit) const
{
    for (TWClass_VEZO_LayerQuery* layer : OverlayLayers())
        for (TWClass_VEZO_MiniLayout* mini : MiniLayoutsOf(*layer))
            if (mini->Active())
                for (const std::unique_ptr<TEGISOverlayObject>& object : mini->OverlayObjects())
                    if (object)
                        visit(mini->GetUserClassName(), *object);
}

// For an unknown name x and y keep their values, so the caller has to set them beforehand.
void TBorlexVEZOOverlayHelper::OverlayDimensionByName(const QString& layoutName, int32_t& x, int32_t& y) const
{
    if (const TWClass_VEZO_MiniLayout* mini = FindMiniLayout(layoutName)) {
        x = mini->LayoutSizeX_CMM();
        y = mini->LayoutSizeY_CMM();
    }
}

TPlacementCorner TBorlexVEZOOverlayHelper::OverlayPlacementByName(const QString& layoutName) const
{
    const TWClass_VEZO_MiniLayout* mini = FindMiniLayout(layoutName);
    // An unknown name gives the same answer as a mini graphic placed at the top left.
    return mini ? mini->PlacementCorner() : pc_TopLeft;
}

// Only stores the events; they first take effect at the next rebuild, and images that already
// exist are not reported afterwards.
void TBorlexVEZOOverlayHelper::SetOverlayEvents(TOnOverlayImageEvent onCreate, TOnOverlayImageEvent onRemove)
{
    OnOverlayImageCreate = std::move(onCreate);
    OnOverlayImageRemove = std::move(onRemove);
}
