#pragma once

#include "gis/map/TEGISLayerType.h"

#include "foundation/model/TW_Borlex.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class TW_GisLayer;
class TW_GisLayerVector;
class TW_GisViewer;
class TWClass_VEZO_LayerBasic;
class TWClass_VEZO_Layers;
class TWClass_VEZO_Map;

// How a layer is built: on the map's load pass or for a layout.
enum TVEZOLoadMode : uint8_t
{
    elm_Map,
    elm_Layout,
};

// How a map's load pass builds its layers: each on a worker thread reporting later, or all on the
// calling thread.
enum TEGIS_LoadMode : uint8_t
{
    UseThreadLoading,
    UseCompleteLoading,
};

// The base of every map layer: its settings (child 1), the kernel layer it builds into the map's
// viewer, the error lines of its last build, and the exchange of settings with the kernel layer.
class TWClass_VEZO_LayerElementar : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_LayerElementar)

    enum : uint8_t
    {
        PropLayerBasic = 1,
    };

    TWClass_VEZO_LayerElementar();
    ~TWClass_VEZO_LayerElementar() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override { return DisplayName(); }
    QString GetUniqueCollectionItemName() const override { return DisplayName(); }
    void SetUniqueCollectionItemName(const QString& name) override { SetDisplayName(name); }
    int32_t ClassImageIndex() const override { return 210; }
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    void TreeViewUI_CreateChildNodes() override;

    TWClass_VEZO_LayerBasic* LayerBasic() const;
    QString DisplayName() const;
    void SetDisplayName(const QString& name);
    bool Active() const;
    void SetActive(bool on);
    TEGISLayerType LayerType() const;

    // The kernel layer (owned by the viewer); none until built.
    TW_GisLayer* TatukLayer() const { return FTatukLayer; }
    TW_GisViewer* GISView() const { return FGISView; }
    // The layer list the layer belongs to; none outside one.
    TWClass_VEZO_Layers* ParentLayers() const;
    // The map of that layer list; none outside one.
    TWClass_VEZO_Map* ParentMap() const;
    std::function<void(TWClass_VEZO_LayerElementar&)> OnLayerLoaded;
    // How the next build runs; layers that build on the calling thread only ignore it.
    TEGIS_LoadMode LoadType = UseCompleteLoading;
    QStringList& ErrorStack() { return FErrorStack; }
    QString ErrorText() const { return FErrorStack.join(u"\r\n"); }
    // Text 4876 with the display name.
    QString MsgLoadError() const;
    bool HasLoadErrors() const { return !FErrorStack.isEmpty(); }
    // The kernel layer is visible by its parameters, active, and its objects may be selected.
    bool CanSelect() const;
    bool LoadedFromStream() const { return FLoadedFromStream; }
    int32_t CurrentHotlinkMethodID() const { return FCurrentHotlinkMethodID; }
    int32_t CurrentHotlinkCursorID() const { return FCurrentHotlinkCursorID; }
    void SetCurrentHotlinkCursorID(int32_t id) { FCurrentHotlinkCursorID = id; }
    const QDateTime& BuildStarted() const { return FBuildStarted; }
    const QDateTime& BuildEnded() const { return FBuildEnded; }

    bool IsVectorLayer() const { return IsVectorLayerType(LayerType()); }
    bool IsBorlexQueryLayer() const { return LayerType() == lt_BorlexQuery; }
    bool IsCrossSectionLayer() const { return LayerType() == lt_BorlexWGF; }
    // The kernel layer when it is a vector layer.
    TW_GisLayerVector* AsVectorLayer() const;

    // Takes the viewer of the parent list, gives the list's layers distinct names, then builds
    // (nothing for an inactive layer of a layout).
    void BuildLayer(TVEZOLoadMode mode);
    // Re-applies the stored parameter text when it differs from the kernel's (letter case of ASCII
    // letters not counted).
    void ReloadLayerParams();

    // --- Slots of the layer classes
    // Builds the kernel layer into GISView and reports with DoLayerLoaded.
    virtual void DoBuildLayer(TVEZOLoadMode mode) = 0;
    // End of a build: a stored layer that failed keeps an empty, inactive kernel layer with its
    // caption; then the settings go to the kernel layer and OnLayerLoaded is told.
    virtual void DoLayerLoaded(TWClass_VEZO_LayerElementar* sender);
    // Settings to the kernel layer.
    virtual void AssignLayerParams();
    virtual void SetCurrentHotlinkMethodID(int32_t id) { FCurrentHotlinkMethodID = id; }
    // The kernel layer's settings back into the stored ones.
    virtual void GetLayerParamsFromGIS();
    virtual bool BeforeRefresh() { return false; }
    virtual void OnDoVisibleExtentChange(TW_GisViewer* /*sender*/) {}
    // Object-query layers answer these (their query delivers a geometry blob; it may ask for the
    // visible data only).
    virtual bool DeliversGeometryBlob() const { return false; }
    virtual bool QueryCanRequestVisibleDataOnly() const { return false; }

protected:
    // Hands a built kernel layer to the viewer; the layer keeps a pointer to it.
    TW_GisLayer* TakeKernelLayer(std::unique_ptr<TW_GisLayer> layer);

private:

    TW_GisLayer* FTatukLayer = nullptr;
    TW_GisViewer* FGISView = nullptr;
    QStringList FErrorStack;
    int32_t FCurrentHotlinkMethodID = -1;
    int32_t FCurrentHotlinkCursorID = -1;
    bool FLoadedFromStream = false;
    QDateTime FBuildStarted;
    QDateTime FBuildEnded;
};
