#pragma once

#include "gis/map/TW_VEZO_LayerElementar.h"

#include "gis/kernel/TW_GisShape.h"

#include "documents/IBorlexVEZOMapPrint.h"

#include <QImage>
#include <QRect>

#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TWClass_Database;
class TWClass_VEZO_Behavior;
class TWClass_VEZO_LayerADC;
class TWClass_VEZO_TMSConfig;
class TGisServiceChecks;
class TWClass_VEZO_LayerElementarVector;
class TWClass_VEZO_Layers;
class TWClass_VEZO_MapSettings;
class TWClass_VEZO_MapSearchQuery;
class TWClass_VEZO_LayerCrossSection;
class TWClass_DocumentItems;
class TADC_VEZOMapInfo;
class TWClass_Table;
class TWClass_VEZO_LayerQuery;
class TWQ_CommandNode;
class TBorlexVEZOLegend;
class TBorlexVEZOOverlayHelper;
class TWClass_DocumentItem;

// The selected shapes of one vector layer, remembered for printing.
struct TPrint_LayerSelection
{
    QString Layername;
    std::vector<int32_t> UIDList;
};

// Where a map is shown: its own window, or a picture of a layout (then it is drawn by a viewer
// of its own without a window).
enum TEGIS_MapMode : uint8_t
{
    emm_Window,
    emm_Layout,
};

// A map document: its layers in drawing order (child 1) and its settings (child 2). A load pass
// turns the layers into kernel layers of a viewer, on worker threads or on the calling thread,
// counts the layers that have reported and, when all have, restores the layer order and the layer
// groups and tells OnMapLoaded.
class TWClass_VEZO_Map : public TW_Borlex, public IBorlexVEZOMapPrint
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
    // What the last load pass took: one row per layer in map order (its display name, the short
    // description of its type and the milliseconds of its build, 0 while it is not built), and the
    // whole pass as "hh:mm:ss:zzz" (0 while it has not ended).
    struct TMapLoadInfo
    {
        QString LayerName;
        QString LayerType;
        qint64 LoadTimeMs = 0;
    };
    QString GetMapLoadInfos(std::vector<TMapLoadInfo>& infos) const;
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
    // Whether a document of this type (the file extension) can be shown as a layer.
    static bool IsGISFileType(const QString& documentType);
    TWClass_VEZO_LayerADC* AddLayerFromDocument(int32_t documentID, const QString& documentType,
                                               const QString& documentName, const QString& params = QString());
    // The layer of a GIS file document, named after it, with the display setting (the kernel's
    // layer parameter text, or empty) and built into the viewer at once; none for no document or
    // a document type that is no GIS file. The parameter text and an EPSG code of 0 or more, when
    // given, go to the layer before it is built.
    TWClass_VEZO_LayerADC* PrepareLayerFromDoc(const TWClass_DocumentItem* document, const QString& displaySetting,
                                               const QString& params = QString(), int32_t epsgCode = -1);
    // The same for a file that carries no system of its own (a grid the program computed): the
    // layer keeps the EPSG code and the extent (as "XMIN", "YMIN", "XMAX", "YMAX" of its parameter
    // text), and its kernel layer takes that system.
    TWClass_VEZO_LayerADC* AddLayerFromDoc(const TWClass_DocumentItem* document, int32_t epsgCode,
                                           const TGisExtent& extent, const QString& displaySetting);

    // A layer of a WMS server: the service address, display name, image format (none: the
    // server's default) and the technical layer name, asked in the map's system; built at once.
    TWClass_VEZO_LayerADC* PrepareWMSLayer(const QString& url, const QString& displayName, const QString& format,
                                           const QString& layerName);
    // A layer of the objects of the node's query, named after the node, restricted to the query's
    // object and built at once; none when the node has no query. A query of several single
    // queries that are not run in sequence raises 4858 and adds nothing.
    TWClass_VEZO_LayerQuery* PrepareBorlexQueryLayerFromWOMNode(TWQ_CommandNode& node);
    // A layer of the table's rows ("XCOORD", "YCOORD", "EPSG", "INVID"), built at once; the rows
    // are in the system of the code, or each in the one it names when the code is 0.
    TWClass_VEZO_LayerQuery* PrepareBorlexQueryLayerFromTable(TWClass_Table& table, uint32_t epsgCode);
    // A layer of the tile service, named after it; built in the load mode.
    TWClass_VEZO_LayerADC* PrepareTMSLayer(const TWClass_VEZO_TMSConfig& config, TEGIS_LoadMode loadMode);
    // A cross-section layer of the graphic document ("WGF"), named after it; none for another type.
    TWClass_VEZO_LayerCrossSection* PrepareCrossSectionFromDoc(const TWClass_DocumentItem* document);
    // A cross-section layer "Cross sections" of the graphic documents, one reference each in order.
    TWClass_VEZO_LayerCrossSection* PrepareCrossSectionFromMultiDoc(const std::vector<const TWClass_DocumentItem*>& documents);
    // Informational texts of the layers (a graphic without a usable line among several).
    std::function<void(const QString&)> OnMapMessage;
    // Some layer is a WMS or tile layer.
    bool HasWebLayer() const;
    // The answers of the map services the layers of the current load pass asked (each load pass
    // asks again); a dialog that read a server's capabilities notes its answer here.
    TGisServiceChecks& ServiceChecks() const;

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

    // A worker does the layer's work; done follows on the main thread, unless a new pass started or
    // the map is gone by then (a layer removed meanwhile is only counted). What the work needs it
    // holds itself: it may outlive the layer.
    void StartLayerWork(TWClass_VEZO_LayerElementar& layer, std::function<void()> work, std::function<void()> done);

    // Waits until no worker of any map opens a layer any more (their results may still be queued).
    static void WaitForLoaders();

    std::function<void()> OnMapLoaded;
    std::function<void(int loaded, int total)> OnMapLoadProgress;

    // --- Layer groups (stored as the settings' Hierarchy text)
    QStringList Hierarchy_GetGroupNames() const;
    QString Hierarchy_GetGroupName(const TWClass_VEZO_LayerElementar& layer) const;
    // False without viewer, for a name that is empty once its "&" and outer blanks are gone, for
    // the layer's current group and when the group is missing and may not be made.
    bool Hierarchy_MoveLayerToGroup(TWClass_VEZO_LayerElementar& layer, QString groupName, bool createIfMissing);
    // The members of the group of the caption (ignoring case), in order: the display names of
    // its layers.
    QStringList Hierarchy_GetGroupMembers(const QString& caption) const;
    // The map's layers of those members (display names ignoring case; a name given twice stands
    // for two layers of that name), each once, in order.
    std::vector<TWClass_VEZO_LayerElementar*> Hierarchy_GetGroupLayers(const QString& caption) const;
    // A layer given another display name stays in its group.
    void Hierarchy_RenameLayer(const QString& oldName, const QString& newName);
    // A new empty group of the name and caption (every "&" removed); false for an empty name or
    // one a group has.
    bool Hierarchy_AddGroup(QString name);
    // The group of the caption under the new name, with its layers in their order; false when
    // there is no such group or another one has the new name.
    bool Hierarchy_RenameGroup(const QString& caption, QString newName);
    // The group of the caption with every member that is a map layer removed from the map; false
    // when there is no such group.
    bool Hierarchy_RemoveGroup(const QString& caption);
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

    // --- Selection and mouse tools
    enum TEGIS_SelectionMode : uint8_t
    {
        selModeNew,
        selModeAdd,
        selModeRem,
    };
    enum TEGIS_CurrentMethod : uint8_t
    {
        methSelect,
        methInfo,
        methZoom,
        methDigitize,
        methPan,
        methHotlink,
        methDistance,
        methShowCrossSection,
    };
    // What a click of the digitising method does.
    enum TEGIS_DigiMode : uint8_t
    {
        digimode_Point,
        digimode_Polygon,
        digimode_Edit,
        // The position (or the outline) of an object that has none yet.
        digiMode_SubSeqDigiPoint,
        digiMode_SubSeqDigiPoly,
    };
    struct TCoordString
    {
        QString X;
        QString Y;
    };
    TEGIS_SelectionMode SelectionMode = selModeNew;
    TEGIS_DigiMode DigiMode = digimode_Point;
    bool Shift = false;
    QPointF MouseDownPos;
    QRectF MouseSelRect;
    TEGIS_CurrentMethod CurrentMethod() const { return FCurrentMethod; }
    // A value outside the tools changes nothing.
    void SetCurrentMethod(int method);
    TWClass_VEZO_Behavior* GISUserSettings() const { return FUserSettings; }
    void InitUserSettings(TWClass_VEZO_Behavior* settings) { FUserSettings = settings; }
    TW_GisLayer* ActiveLayer() const { return FActiveLayer; }
    void SetActiveLayer(TW_GisLayer* layer);
    TWClass_VEZO_LayerElementar* ActiveBorlexLayer() const { return GetBorlexLayerByTatukLayer(FActiveLayer); }
    TWClass_VEZO_LayerElementarVector* ActiveBorlexLayerVector() const;

    // A click at the client point: the layers the tool and the target mode name select there.
    void DoSelect(bool shift, double x, double y);
    // A drawn rectangle of the client area; one of a single point does nothing.
    void DoSelectRect(bool shift, const QRectF& rect);
    void FireMapSelectionChanged();
    bool GetSelectionFlag(const TW_GisShape& shape) const;
    void ClearSelection();
    void ClearSelectionIfNessesary();
    // The selected ids by kind: objects, measuring points, archive documents.
    void GetSelectedObjectIDs(QStringList& objectIDs, QStringList& measuringPointIDs, QStringList& documentIDs) const;
    // The client point in map units, with the map's coordinate decimals.
    TCoordString GetMouse(double x, double y) const;
    TCoordString GetCenter() const;

    std::function<void()> OnMapSelectionChanged;
    std::function<void()> OnMapActiveLayerChanged;
    // Called before a layer leaves the map's viewer (and is freed with it).
    std::function<void(const TW_GisLayer*)> OnMapLayerRemoving;

    // --- Drawing in layouts
    // With an archive item as options: the map belongs to it and is shown in layouts. The first
    // call builds a viewer of its own and loads every layer into it (raising 4957 when a layer
    // could not be made); every call connects the item's map placement and applies the north
    // arrow's turn and the print selection.
    void PrepareDrawBorlexClass(TW_Borlex* options, TW_Borlex* documentSource = nullptr) override;
    // With a map placement as options: the placement's display extent fitted centred into the
    // destination, drawn where the clip rectangle meets it; with the screen buffer the picture is
    // kept and drawn again while the clip size and extent stay. False for other options and for
    // a map with layers that could not be made (what loaded is drawn all the same).
    bool DrawBorlexClass(TWO_DeviceContext& dc, int32_t pixelsPerInch, TW_BorlexDrawOptions* options, const QRect& clip,
                         const QRect& destination) override;
    TWO_Extent PRINT_MapExtent() const override;
    QString PRINT_MapUnits() const override;
    // Remembers the selected shapes of each vector layer of the viewer that has any.
    void PRINT_AssignMapSelection(const TW_GisViewer& viewer);
    std::vector<TPrint_LayerSelection>& PrintSelection() { return FPrintSelection; }
    TEGIS_MapMode MapMode = emm_Window;
    TWO_Extent PrintExtent;
    TWClass_DocumentItem* CurrentDocument() const { return FCurrentDocument; }
    // The legend of the map's layers that layouts show; none before the map is prepared for one.
    TBorlexVEZOLegend* LegendBuilder() const { return FLegend.get(); }
    // The map is shown in a print preview: mini graphics give their objects without pictures.
    bool InPrintPreview = false;
    // The control of the mini graphics' pictures; made with the first load pass.
    TBorlexVEZOOverlayHelper* OverlayHelper() const { return FOverlayHelper.get(); }
    // Every mini graphic's objects made anew for the view, and the viewer repainted.
    void OVERLAY_RefreshAll();
    // The active map layer's stored settings go to its kernel layer again where they differ (a
    // property frame changed them), and the viewer is repainted.
    void RefreshActiveLayerParams();
    // The layer built anew, completely, in its place in the viewer; with askFirst only when the
    // layer agrees (a query layer asks for its parameters again). False when it did not.
    bool RefreshLayer(TWClass_VEZO_LayerElementar& layer, bool askFirst);
    // RefreshLayer of the active map layer, then the view shows its extent; false without one.
    bool RefreshActiveLayer(bool askFirst);
    // How often the map was printed into a picture or device (the screen buffer saves the rest).
    int PrintCount() const { return FPrintCount; }

    // --- Search
    // The map's search, made with the map (not stored with it).
    TWClass_VEZO_MapSearchQuery* MapSearchQuery() const;

    // --- Extents and scale
    TGisExtent ProjectedExtent() const;
    void FullExtent();
    // The settings' start view: the full extent, or the stored centre at the stored scale.
    void ShowStartExtent();
    // The active layer's extent; a layer of one point becomes the centre at scale 1:1. Nothing for
    // a layer with load errors.
    void ZoomToLayer();
    // The extent of the active vector layer's selected shapes, a little wider (zoom × 0.95);
    // nothing without an active vector layer or a selected shape.
    void ZoomToSelection();
    // The wheel: 1.25 in, 0.8 out, about the client point; handled stays as it is on an empty viewer.
    void Zoom(bool zoomIn, double x, double y, bool& handled);
    // Takes the layer out of the viewer and the map.
    void RemoveVEZOLayer(qsizetype index);
    // Asks whether the active layer is to be deleted from the map and, on Yes, removes it; false
    // without an active layer and on No.
    bool RemoveActiveLayer();
    // The number after "1:" of the viewer's scale; -1 without viewer or number.
    int CurrentScale() const;

private:
    // The first group entry of the display name goes (groups name their layers by display name).
    void Hierarchy_TakeOutMember(const QString& name);
    struct TGroup
    {
        QString Name;
        QString Caption;
        QStringList Layers;
    };
    struct TPassToken
    {
        uint64_t Generation = 0;
        TWClass_VEZO_Map* Map = nullptr;
    };

    void LayerReported();
    void RestoreViewerOrder();
    void BuildGroupHierarchy();
    void MapLoadedStep();

    uint8_t TargetMode() const;
    QString CoordText(double value) const;

    void PrepareLayout(TADC_VEZOMapInfo& info);
    // Each object-query layer gets the map object link of its name from the layout of the current
    // document, when that layout needs portal information; none otherwise.
    void BindMapObjectLinks();
    // The legend of the layout shown beside the map, rebuilt for the resolution.
    void ConnectLayoutLegend(TADC_VEZOMapInfo& info, double dpi);
    // The overlay control set for the shown extent and resolution, connected to the layout's
    // overlay manager, and its objects made: the ones the layout kept, or those in the extent.
    void ConnectLayoutOverlays(TADC_VEZOMapInfo& info, double dpi);

    TW_GisViewer* FGISView = nullptr;
    // The viewer without a window the map is drawn by in layouts.
    std::unique_ptr<TW_GisViewer> FLayoutViewer;
    std::unique_ptr<TBorlexVEZOLegend> FLegend;
    std::unique_ptr<TBorlexVEZOOverlayHelper> FOverlayHelper;
    TWClass_DocumentItem* FCurrentDocument = nullptr;
    std::vector<TPrint_LayerSelection> FPrintSelection;
    QImage FScreenBuffer;
    QRect FBufferClip;
    TGisExtent FBufferWorld;
    int FPrintCount = 0;
    TEGIS_CurrentMethod FCurrentMethod = methSelect;
    TWClass_VEZO_Behavior* FUserSettings = nullptr;
    TW_GisLayer* FActiveLayer = nullptr;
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
    mutable std::shared_ptr<TGisServiceChecks> FServiceChecks;
    mutable std::unique_ptr<TWClass_VEZO_MapSearchQuery> FMapSearchQuery;
    std::vector<TGroup> FGroups;
    // The stored text is kept as it is until the groups change when it is not in our form.
    bool FGroupsChanged = false;
};
