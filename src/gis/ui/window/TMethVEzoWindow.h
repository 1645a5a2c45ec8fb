#pragma once

#include "gis/window/TBorlexVEZOExtentHistory.h"
#include "gis/window/TEGIS_Commands.h"
#include "gis/window/TEGIS_Functions.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexMethodForm.h"

#include <QPointer>
#include <QSize>

#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QDropEvent;
class QLabel;
class QMenu;
class QModelIndex;
class QStandardItem;
class TW_GisLayer;
struct TGisExtent;
class QSplitter;
class QStandardItemModel;
class QTabBar;
class QToolButton;
class QTreeView;
class QWidget;
class TBorlexCxNumericEdit;
class TDlgVEZOCrossSectionView;
class TDlgVEZOAttributeTable;
class TDlgVEZODistance;
class TDlgVEZOInfoTool;
class TDlgVEZOPlenkInterpol;
class TDlgVEZOPlenkSubMap;
class TDlgVEZOSetCenterPoint;
class TDlgVEZOPlenkSearchAdress;
class TDlgVEZOSearchInPolygon;
class TDlgVEZOGoogleSearch;
class TBorlexMiniMapPanel;
class TBorlexVEZOScaleBar;
class TW_GisShape;
class TW_GisViewer;
class TW_MapCanvas;
class TWClass_Database;
class TWClass_DocumentItem;
class TWClass_DocumentsOfObject;
class TWClass_VEZO_Behavior;
class TWClass_VEZO_Map;
class TWL_BorlexPortalDisplay;
class TWOM_Elementar;
class TWQ_CommandNode;
struct TMapNodeInfo;

// The map window: one map document of the archive, shown with its legend, a viewer with its
// scale in the status bar, and the commands of the tool bar. The window is started on a map
// document node; it loads that first map and keeps it until it is closed or rebuilt. Every mouse
// gesture on the viewer goes to the function library.
class TMethVEzoWindow : public TBorlexMethodForm
{
public:
    explicit TMethVEzoWindow(QWidget* parent = nullptr);
    ~TMethVEzoWindow() override;

    // ---- Command window hooks
    bool AcceptWOMClass() override { return true; }
    void LoadWOMClass() override;
    bool ADCLoadDocument(TW_Borlex* adcObject, int32_t extraData) override;
    bool ADCUsedInMethod(const QString& dataBaseName, int32_t adcId) override;
    bool ADCCanDatabaseClose(const QString& dataBaseName) override;
    bool CanDestroyMethod() override;
    void DoneMethod() override;
    void SetControlStatus() override;
    int32_t GetControlStatus(int32_t tag) override;
    void CreateHintsAndTags() override;
    // False while the map takes the position of the object the window stands on; the message
    // asks to close the digitising first.
    bool CanChangeNode(bool showMessage) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // ---- What the window shows
    TWClass_VEZO_Map* Map() const { return FBorlexMap.get(); }
    TW_GisViewer& Viewer() const { return *FViewer; }
    TW_MapCanvas* ViewerCanvas() const { return FCanvas; }
    QTreeView* Legend() const { return FLegend; }
    QLabel* CaptionPanel() const { return FCaption; }
    // The status bar's scale: the number after "1:", typed to set the viewer's scale.
    TBorlexCxNumericEdit* ScaleEdit() const { return FScaleEdit; }
    // The greatest scale number the edit takes: the one of the first view after the load; -1
    // while there is none.
    double ScaleMaximum() const { return FScaleMaximum; }
    TBorlexVEZOScaleBar* ScaleBar() const { return FScaleBar; }
    TBorlexMiniMapPanel* MiniMap() const { return FMiniMap; }
    const TBorlexVEZOExtentHistory& ExtentHistory() const { return FHistory; }
    // The viewer's pop-up menu of views (back and forward), opened by a right click.
    QMenu* HistoryMenu() const { return FHistoryMenu; }
    // The quick search below the legend: the active layer's values of its search field.
    QComboBox* QuickSearchBox() const { return FQuickSearchBox; }
    // Shows the object of the quick search box's entry (selected, centred, flashed as the user's
    // preferences say); nothing for an entry without object.
    void RunQuickSearch(int index);
    QLabel* StatusSelection() const { return FStatusSelection; }
    // The status bar's coordinate system of the viewer.
    QLabel* StatusCoordinateSystem() const { return FStatusCS; }
    // The tool button of the command number; none.
    QToolButton* Button(int32_t number) const;
    QMenu* SelectionMenu() const { return FSelectionMenu; }
    // The digitise button's menu of modes.
    QMenu* DigitizeMenu() const { return FDigitizeMenu; }
    // The object-data button's menu: the commands the active layer offers on its objects, built
    // each time it opens.
    QMenu* ObjectDataMenu() const { return FObjectDataMenu; }
    // Digitising ends: the map goes back to selecting.
    void EndDigitizing();
    // The menu of the button "More tools" and the tool windows it opened.
    QMenu* ToolMenu() const { return FToolMenu; }
    QMenu* AgencyMenu() const { return FAgencyMenu; }
    TDlgVEZOCrossSectionView* CrossSectionView() const { return FCrossSecViewDlg; }
    TDlgVEZOSearchInPolygon* SearchInPolygons() const { return FSearchInPolygonDlg; }
    TDlgVEZOGoogleSearch* AddressSearch() const { return FGoogleSearchDlg; }
    // The distance and go-to windows: made when first asked for, they live with the window.
    TDlgVEZODistance* DistanceWindow() const { return FDistanceDlg; }
    TDlgVEZOSetCenterPoint* GotoWindow() const { return FGotoDlg; }
    TDlgVEZOPlenkSearchAdress* AgencyAddressSearch() const { return FPlenkSearchAdressDlg; }
    TDlgVEZOAttributeTable* AttributeTable() const { return FAttributeTableDlg; }
    TDlgVEZOInfoTool* InformationWindow() const { return FInfoDlg; }
    TDlgVEZOPlenkInterpol* GroundwaterWindow() const { return FPlenkInterpolDlg; }
    TDlgVEZOPlenkSubMap* ObjectMapWindow() const { return FPlenkSubMapDlg; }
    TEGIS_Functions& Functions() { return FFunctions; }
    // The map differs from what was loaded or saved last.
    bool MapChanged();
    bool ReadOnly() const;

    // Loads the map document of the node (a document node of a map); the map shown before is
    // given up.
    void RebuildMap(TWOM_Elementar* node);
    // Runs the command of the number (the click of its button or menu entry).
    void ToolButtonClicked(int32_t number);
    // True when the map may be given up: saved (asked unless silent), unchanged, or read-only;
    // false after Cancel or a failed save.
    bool SaveMapIfChanged(bool silent);
    // The legend column: collapsed to its side bar and opened again at its last width.
    void HideTOC();
    void ShowTOC();
    bool LegendOpen() const { return FTOCOpen; }
    int LegendWidth() const;
    QSplitter* LegendSplitter() const { return FSplitter; }
    // The object details' column on the right (the place of the portal display): folded to its
    // side bar and opened again at its last width, never narrower than 370 pixels.
    void ShowPortalDisplay();
    // With the map settings' automatic object details: the column opens for the selected node.
    void ShowSelectionInPortalDisplay();
    void HidePortalDisplay();
    bool PortalDisplayOpen() const { return FPortalDisplayOpen; }
    TWL_BorlexPortalDisplay* PortalDisplay() const { return FPortalDisplay; }
    int DetailsWidth() const;
    // Applies the enabling rules to every button and menu entry.
    void RefreshControlStatus();
    // The legend in group mode (its second tab): groups with their layers.
    bool LegendInGroupMode() const;
    QTabBar* LegendTabs() const { return FLegendTabs; }
    // The legend's context menu, built for the entry it was opened on; false when it offers nothing.
    bool BuildLegendMenu(const QModelIndex& at);
    QMenu* LegendMenu() const { return FLegendMenu; }
    TEGIS_LegendState LegendState() const;
    // Runs the legend entry of the number (a group's caption or a group name as argument).
    void LegendCommand(int32_t number, const QString& argument = QString());
    // The map's selection as selection nodes of the tree; true when something is selected.
    bool SelectionToObjectManager();
    // The map settings in the class-property dialog.
    void ChooseMapSettings();
    // The user's map preferences in the class-property dialog, kept in the user settings.
    void ChoosePreferences();
    // GIS files chosen by the user become link documents of the map's document set (files it
    // links already keep their documents) and layers of the map.
    void AddFileLayers();
    // The file as a layer of the map and, unless the map's document set links it already, as a
    // new link document with the display setting; false when the file is missing. Other commands
    // hand their finished GIS files over this way.
    bool AddFileLayerToDBAndMap(const QString& fileName, const QString& displaySetting);
    // The same for a file that carries no system of its own: its layer takes the EPSG code and
    // the extent (the raster interpolation's grid, in its source layer's system).
    bool AddFileLayerToDBAndMapGeoRef(const QString& fileName, int32_t epsgCode, const TGisExtent& extent,
                                      const QString& displaySetting);
    // A node dragged from the tree over the viewer or the legend: true when a drop may add it (a
    // query, or a GIS document of the map's document set, of the map's database). It is judged
    // when the drag comes in (entering), which reads the database; its moves take that answer. A
    // refusal that needs a word is told as it comes in, a foreign document once.
    bool GISDragOver(const QDropEvent& event, bool entering);
    // The layer of the node judged as the drag came in added to the map.
    void GISDragDrop(const QDropEvent& event);
    // The last alert of the window's hint and how many were shown.
    const QString& AlertHint() const { return FAlertHint; }
    int AlertHintCount() const { return FAlertHintCount; }

private:
    void BuildTools(QWidget* bar);
    // The print dialog on copies of the map and its document item.
    void PrintMap();
    void RestoreWindowLayout();
    void Splitter_TOCMoved();
    void Splitter_PortalDisplayMoved();
    // The splitter's widths: the legend's as given, the object details' by their state.
    void SetColumnWidths(int legend);
    void HandleNodeChange(TWOM_Elementar* node);
    // The column opens and the portal display shows the node (its history starts anew).
    void ShowNodeInPortalDisplay(TWOM_Elementar* node);
    // The portal display shows the node, in the column as it is (open or folded).
    void NodeToPortalDisplay(TWOM_Elementar* node);
    // The portal display is prepared once, before it first shows or takes a node.
    void PreparePortalDisplay();
    void LoadMapFromDocument(const TMapNodeInfo& info);
    // The window's map, an empty one without document when none is open; false while one loads.
    bool EnsureMap();
    void MapLoaded();
    void MapLoadEnded();
    void FillLegend();
    QStandardItem* LegendLayerItem(TW_GisLayer& layer) const;
    // The full extent of the map with a margin of some pixels.
    void ShowWholeMap();
    void LegendItemChanged(const QModelIndex& index, bool visible);
    void ShowLayerPresentation(const QModelIndex& index);
    void ShowTopLayer();
    void LegendLayerChosen(const QModelIndex& index);
    // The kernel layer of a layer entry; the caption of a group entry; the entry of a layer.
    TW_GisLayer* LegendLayer(const QModelIndex& index) const;
    QString LegendGroup(const QModelIndex& index) const;
    QModelIndex LegendIndexOf(const QString& layerName) const;
    // Asks after the question and, on Yes, removes the active layer.
    void RemoveActiveLayer();
    // A group name, new among the others (own: the group's caption while it is renamed), that
    // take gives to the map; false after Cancel.
    bool AskGroupName(QString& name, const QString& own, const std::function<bool(const QString&)>& take);
    void UpdateStatus();
    void HandleMapSelection();
    TEGIS_ControlState ControlState();
    void FreeMap();
    void FreeToolWindows();
    void ViewerMouseDown(QMouseEvent& event);
    void ViewerMouseMove(QMouseEvent& event);
    void ViewerMouseUp(QMouseEvent& event);
    void ViewerWheel(bool zoomIn, double x, double y);
    void ShowOverlays();
    // What digitising can do for the object the window stands on, read once per node.
    const TWOMNodeDigitizeInfo& DigitizeInfoOfNode();
    // The clicked pixel, after the question, becomes the coordinates of the object the window
    // stands on: in the object's own system where it has one, else in the map's.
    void DigitizeSubsequentPoint(double px, double py);
    // A double click on the viewer ends the shape being edited.
    void ViewerDoubleClick();
    // The function library ended an edit: the map selects again.
    void ShapeEditEnded();
    // The object creation started on the map's database node with the digitised point, placed at
    // the clicked pixel.
    void CreateDigitizedObject(TWOM_Elementar* databaseNode, const TDigitizeData& data, double x, double y);
    // After every change of the viewer: the view recorded in the history (unless the window
    // moves through it or the change is one step of a larger one), the scale bar and status.
    void ViewerChanged();
    void RecordView();
    void ShowHistoryView(bool back);
    void ApplyTypedScale();
    void SetupScaleBar();
    // The viewer takes the user's preferences again (selection outline, scale bar).
    void SetupViewerPanel();
    // What the property dialogs of the map settings, a layer and the preferences report while they
    // are open: the frames' change codes.
    TFrameNotifyHook PropertyChangeHook();
    void HandlePropertyChange(uint16_t code);
    void FillQuickSearch();
    void FillObjectDataMenu();
    // The command of the entry becomes the one a click on an object of the active layer starts.
    void ObjectDataMethodChosen(int32_t number, const QString& caption);
    // The document set that holds the map document, read from the database; none without map.
    std::unique_ptr<TWClass_DocumentsOfObject> MapRootFolder();
    // The document of the set that links the file, or a new link document of it; none for a
    // missing file.
    std::unique_ptr<TWClass_DocumentItem> InsertLayerDocument(TWClass_DocumentsOfObject& set,
                                                              const QString& fileName,
                                                              const QString& displaySetting);
    // The file as a layer document of the map's set and as a layer of the map: with an extent,
    // in the system of the code and that extent.
    bool AddFileLayerDocument(const QString& fileName, const QString& displaySetting, int32_t epsgCode,
                              const TGisExtent* extent);
    TWOM_Elementar* DraggedNode(const QDropEvent& event) const;
    // The document of the node when the map takes it: a GIS file type of the map's document set.
    TWClass_DocumentItem* CanDropDocument(const TMapNodeInfo& info, bool explain);
    void JudgeDrag(const QDropEvent& event);
    void ForgetDrag();
    void ShowAlertHint(const QString& text);
    // The legend and the controls after layers were added.
    void LayersAdded();
    TW_GisShape* QuickSearchShape(int index) const;

    std::unique_ptr<TW_GisViewer> FViewer;
    std::unique_ptr<TWClass_VEZO_Map> FBorlexMap;
    std::unique_ptr<TWClass_VEZO_Map> FBorlexMapOld;
    std::unique_ptr<TWClass_DocumentItem> FCurrentMapADC;
    // The user's map preferences (the selection target), read from and written to the user settings.
    std::unique_ptr<TWClass_VEZO_Behavior> FUserSettings;
    TWClass_Database* FDatabase = nullptr;
    TEGIS_Functions FFunctions;
    bool FFirstInit = true;
    bool FOnLoadingData = false;
    bool FLeftMouseDown = false;
    bool FMiddleMouseDown = false;
    // The middle button switched to panning and FOldGISMethod is to come back on its release.
    bool FMiddlePan = false;
    // The tool to come back to after a drag with the middle button.
    uint8_t FOldGISMethod = 0;
    bool FFillingLegend = false;
    bool FLoadEndQueued = false;
    bool FInWOMSelection = false;
    bool FTOCOpen = true;
    int FSavedTOCWidth = 160;
    QWidget* FLegendColumn = nullptr;
    QWidget* FLegendSideBar = nullptr;
    QToolButton* FShowLegend = nullptr;
    QToolButton* FHideLegend = nullptr;
    bool FPortalDisplayOpen = true;
    int FSavedPDWidth = 370;
    QWidget* FDetailsPanel = nullptr;
    QWidget* FDetailsSideBar = nullptr;
    QToolButton* FShowDetails = nullptr;
    TWL_BorlexPortalDisplay* FPortalDisplay = nullptr;
    // The portal display was prepared when the column first opened.
    bool FPortalDisplayPrepared = false;

    QLabel* FCaption = nullptr;
    QSplitter* FSplitter = nullptr;
    QTabBar* FLegendTabs = nullptr;
    QTreeView* FLegend = nullptr;
    QStandardItemModel* FLegendModel = nullptr;
    TW_MapCanvas* FCanvas = nullptr;
    TBorlexCxNumericEdit* FScaleEdit = nullptr;
    QLabel* FScaleIcon = nullptr;
    double FScaleMaximum = -1;
    TBorlexVEZOScaleBar* FScaleBar = nullptr;
    TBorlexMiniMapPanel* FMiniMap = nullptr;
    TBorlexVEZOExtentHistory FHistory;
    // The view is being set from the history, or in steps: nothing is recorded meanwhile.
    bool FNavigating = false;
    // The viewer's size when the view shown was recorded.
    QSize FRecordedSize;
    int FViewerListener = 0;
    QMenu* FHistoryMenu = nullptr;
    QComboBox* FQuickSearchBox = nullptr;
    // The quick-search values must be fetched again (another active layer, another map).
    bool FQuickSearchLayerChanged = true;
    std::vector<TW_GisShape*> FQuickSearchShapes;
    QLabel* FStatusMouse = nullptr;
    QLabel* FStatusCS = nullptr;
    QLabel* FStatusSelection = nullptr;
    QMenu* FSelectionMenu = nullptr;
    QMenu* FLegendMenu = nullptr;
    QMenu* FToolMenu = nullptr;
    // The customer's tools of the agency button.
    QMenu* FAgencyMenu = nullptr;
    QMenu* FDigitizeMenu = nullptr;
    QMenu* FObjectDataMenu = nullptr;
    TWOM_Elementar* FDigitizeInfoNode = nullptr;
    bool FDigitizeInfoRead = false;
    TWOMNodeDigitizeInfo FDigitizeInfo;
    bool FDigitizeInfoOfMeasuringPoint = false;
    // The tool windows, made when first asked for (children of the window).
    TDlgVEZOCrossSectionView* FCrossSecViewDlg = nullptr;
    TDlgVEZOSearchInPolygon* FSearchInPolygonDlg = nullptr;
    TDlgVEZOGoogleSearch* FGoogleSearchDlg = nullptr;
    TDlgVEZODistance* FDistanceDlg = nullptr;
    TDlgVEZOSetCenterPoint* FGotoDlg = nullptr;
    TDlgVEZOPlenkSearchAdress* FPlenkSearchAdressDlg = nullptr;
    TDlgVEZOAttributeTable* FAttributeTableDlg = nullptr;
    TDlgVEZOInfoTool* FInfoDlg = nullptr;
    TDlgVEZOPlenkInterpol* FPlenkInterpolDlg = nullptr;
    TDlgVEZOPlenkSubMap* FPlenkSubMapDlg = nullptr;
    // The document of another set whose refusal was told last.
    int32_t FDraggedDoc = -1;
    // The drag judged as it came in: whether a drop adds its node, and what it adds (the node's
    // query, read once, or its document, owned by the tree).
    bool FDragAccepted = false;
    TWOM_Elementar* FDragNode = nullptr;
    std::unique_ptr<TWQ_CommandNode> FDragQuery;
    TWClass_DocumentItem* FDragDocument = nullptr;
    // A dropped folder: the map's document set, which holds its documents.
    std::unique_ptr<TWClass_DocumentsOfObject> FDragFolderSet;
    std::vector<const TWClass_DocumentItem*> FDragFolderDocuments;
    QString FAlertHint;
    int FAlertHintCount = 0;
    std::map<int32_t, QToolButton*> FButtons;
    std::map<int32_t, QAction*> FMenuEntries;
};
