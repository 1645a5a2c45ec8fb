#pragma once

#include "gis/layout/TW_VEZO_OverlayManager.h"

#include <QRectF>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class TW_Borlex;
class TW_GisViewer;
class TWClass_VEZO_LayerQuery;
class TWClass_VEZO_Map;

// The overlay control of a map: decides which objects of the map's query layers get the pictures
// of their mini graphics (those in the visible extent, or those asked for by id), hands them to
// the mini graphics and reports the pictures that come and go. On the interactive map it follows
// the viewer and paints the pictures over the map; in a layout the map's overlay manager takes them
// as picture elements.
class TBorlexVEZOOverlayHelper : public IVEZOOverlayControl
{
public:
    explicit TBorlexVEZOOverlayHelper(TWClass_VEZO_Map& map);
    ~TBorlexVEZOOverlayHelper() override;
    TBorlexVEZOOverlayHelper(const TBorlexVEZOOverlayHelper&) = delete;
    TBorlexVEZOOverlayHelper& operator=(const TBorlexVEZOOverlayHelper&) = delete;

    // A control for a map document; none for anything else.
    static std::unique_ptr<TBorlexVEZOOverlayHelper> CreateFromMap(TW_Borlex* document);

    // Subscribed to the map viewer: every change of the viewer rebuilds the overlays.
    bool Active() const { return FListener != 0; }
    void SetActive(bool active);

    int32_t DPI = 96;
    TEGIS_MapMode MapMode = emm_Window;
    TOnOverlayImageEvent OnOverlayImageCreate;
    TOnOverlayImageEvent OnOverlayImageRemove;
    // The extent of a layout's map (map units); the interactive map takes the viewer's.
    void SetDisplayExtent(const QRectF& extent) { FDisplayExtent = extent; }

    // The objects of the ids (each the first feature of that id), or without ids every object
    // inside the extent whose layer shows at the viewer's scale, to every mini graphic of the
    // active query layers. Ignored while a rebuild runs.
    void RebuildOverlays(const QStringList* ids) override;
    // The pictures of the mini graphics at their places on the interactive map.
    void DrawToPosition(QPainter& painter) const;

    // --- IVEZOOverlayControl
    TEGISOverlayObject* FindActiveOverlayObject(const QString& layoutName, const QString& objectID) const override;
    void OverlayDimensionByName(const QString& layoutName, int32_t& x, int32_t& y) const override;
    TPlacementCorner OverlayPlacementByName(const QString& layoutName) const override;
    QRectF DisplayExtent() const override;
    void SetOverlayEvents(TOnOverlayImageEvent onCreate, TOnOverlayImageEvent onRemove) override;
    void ForEachActiveOverlayObject(const TOnOverlayImageEvent& visit) const override;

private:
    // The active query layers with mini graphics, and each layer's mini graphics.
    std::vector<TWClass_VEZO_LayerQuery*> OverlayLayers() const;
    static std::vector<TWClass_VEZO_MiniLayout*> MiniLayoutsOf(const TWClass_VEZO_LayerQuery& layer);
    TWClass_VEZO_MiniLayout* FindMiniLayout(const QString& layoutName) const;
    std::vector<TEGISOverlayRequest> RequestedObjects(TWClass_VEZO_LayerQuery& layer, const QStringList* ids) const;

    TWClass_VEZO_Map& FMap;
    TW_GisViewer* FListenerViewer = nullptr;
    std::weak_ptr<const bool> FListenerViewerAlive;
    int FListener = 0;
    bool FInRebuild = false;
    QRectF FDisplayExtent;
};
