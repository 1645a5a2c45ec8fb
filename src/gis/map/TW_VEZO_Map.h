#pragma once

#include "gis/map/TW_VEZO_LayerElementar.h"

#include "gis/kernel/TW_GisShape.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TWClass_Database;
class TWClass_VEZO_LayerADC;
class TWClass_VEZO_Layers;
class TWClass_VEZO_MapSettings;

// A map document: its layers in drawing order (child 1) and its settings (child 2). A load pass
// turns the layers into kernel layers of a viewer, on worker threads or on the calling thread,
// counts the layers that have reported and, when all have, restores the layer order and the layer
// groups and tells OnMapLoaded.
class TWClass_VEZO_Map : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_Map)

    enum : uint8_t
    {
        PropLayers = 1,
        PropMapSettings = 2,
    };
    static constexpr int CurrentMajorVersion = 4;

    TWClass_VEZO_Map();
    ~TWClass_VEZO_Map() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 165; }
    QString GetDocumentType() const override { return QStringLiteral("WGM"); }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Checks the header; maps of major version 2 or lower keep 8-bit texts.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    void ChangeInternalDocumentLinks(const TW_Borlex& changeInfo) override;

    TWClass_VEZO_Layers* VEZO_Layers() const;
    TWClass_VEZO_MapSettings* MapSettings() const;
    TWClass_VEZO_LayerElementar* GetLayer(qsizetype index) const;
    // The layer of the display name (case-sensitive); none when absent.
    TWClass_VEZO_LayerElementar* GetBorlexLayer(const QString& name) const;
    qsizetype GetBorlexLayerIndexByTatukLayer(const TW_GisLayer* layer) const;
    TWClass_VEZO_LayerElementar* GetBorlexLayerByTatukLayer(const TW_GisLayer* layer) const;
    bool ContainsLayerType(TEGISLayerType type) const;
    bool ContainsErrorLayer() const;

    // The major version the map was read in; the current one for a map never read.
    int InternalVersion() const { return FInternalVersion < 0 ? CurrentMajorVersion : FInternalVersion; }

    // The database the documents of the layers come from.
    TWClass_Database* Database() const { return FCurrentDB; }
    void SetCurrentDB(TWClass_Database* database) { FCurrentDB = database; }

    // --- Adding layers
    // A layer of a GIS file document of the archive; none for a document type that is no GIS file.
    TWClass_VEZO_LayerADC* AddLayerFromDocument(int32_t documentID, const QString& documentType,
                                               const QString& documentName, const QString& params = QString());

    // --- Loading
    // Empties the viewer and builds every layer into it; the map-loaded step runs when all layers
    // have reported (and once more at the end in complete loading).
    void LoadMapSettings(TW_GisViewer* viewer, TEGIS_LoadMode loadMode);
    bool MapInLoadSettings() const { return FInLoadSettings; }
    TW_GisViewer* GISView() const { return FGISView; }
    // Each failed layer's error text, a line of 80 "_" and CR LF before every one but the first.
    void GetMapLoadErrors(QStringList& lines) const;
    // Whether the load pass started and all layers have reported.
    bool LoadPassEnded() const;
    // A worker opens the layer's file; the result comes back to the layer on the main thread unless
    // a new pass started or the map is gone by then.
    void StartLayerLoad(TWClass_VEZO_LayerADC& layer, const QString& fileName, const QString& params);

    // Waits until no worker of any map opens a layer any more (their results may still be queued).
    static void WaitForLoaders();

    std::function<void()> OnMapLoaded;
    std::function<void(int loaded, int total)> OnMapLoadProgress;

    // --- Layer groups (stored as the settings' Hierarchy text)
    QStringList Hierarchy_GetGroupNames() const;
    QString Hierarchy_GetGroupName(const TWClass_VEZO_LayerElementar& layer) const;
    // False without viewer, for the layer's current group and when the group is missing and may
    // not be made.
    bool Hierarchy_MoveLayerToGroup(TWClass_VEZO_LayerElementar& layer, QString groupName, bool createIfMissing);
    // The groups as text: a version line, then name, caption and member layers, tab-separated.
    QString HierarchyText() const;

    // --- Settings back from the kernel
    enum TEGIS_ControlStatusRefreshMode : uint8_t
    {
        scs_AllLayers,
        scs_ActiveLayer,
        scs_NoLayer,
        scs_LayerGroup,
    };
    void GetCurrentMapSettingsFromGIS(std::initializer_list<TEGIS_ControlStatusRefreshMode> modes);

    // --- Extents and scale
    TGisExtent ProjectedExtent() const;
    void FullExtent();
    // The number after "1:" of the viewer's scale; -1 without viewer or number.
    int CurrentScale() const;

private:
    struct TGroup
    {
        QString Name;
        QString Caption;
        QStringList Layers;
    };
    struct TPassToken
    {
        uint64_t Generation = 0;
    };

    void LayerReported(TWClass_VEZO_LayerElementar& layer);
    void RestoreViewerOrder();
    void BuildGroupHierarchy();
    void MapLoadedStep();

    TW_GisViewer* FGISView = nullptr;
    TWClass_Database* FCurrentDB = nullptr;
    int FInternalVersion = -1;
    bool FInLoadSettings = false;
    bool FInitialised = false;
    std::mutex FLock;
    int FActiveLoaders = 0;
    int FLoadedLayers = 0;
    QDateTime FPassStarted;
    QDateTime FPassEnded;
    std::shared_ptr<TPassToken> FPassToken;
    std::vector<TGroup> FGroups;
    // The stored text is kept as it is until the groups change when it is not in our form.
    bool FGroupsChanged = false;
};
