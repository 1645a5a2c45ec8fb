#pragma once

#include "documents/TADC_Types.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "gui/TBorlexMethodForm.h"
#include "graphicswindow/ui/IBorlexSectionTools.h"
#include "graphicswindow/ui/TGRF_Pages.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TWNode_QVLayouts;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolBar;
class IBorlexPrintUI;
class TGRF_StatusPanel;
struct TADCAddGraphic;
class TWG_SurfacePrintUI;
class TWClass_DocumentItem;
class TWClass_Graphic;
class TWClass_LayoutReferenceList;
class TWGPaintForm;
class TRU_Palette;
class QKeyEvent;
struct TWRect;
class IBorlexQVNode;
class QSplitter;
class TGO_LinkJumpHistory;
class TGO_LinkJumpItem;
class TGRF_PanelHost;
class TQV_ThumbView;
class TWClass_QVLayout;
class TWClass_QVLayoutFolder;
class TWClass_QVLayouts;
class TWClass_QVLayoutsConfig;
class TWGPropertyPanel;
class TBorlexSpeedButton;


// The graphics window: any number of pages, each a tab with the drawing surface of one graphic
// document (a free graphic, a layout, or one from the document archive). It is the command window
// of command 53; at most one exists. The menus and tool bars come from TGRF_Commands; the
// documents and surfaces report to it through queued notices ("Borlex-MWW"), the property panel
// through "Borlex-WClassPropertyChange".
class TGRF_MAIN : public TBorlexMethodForm
{
public:
    explicit TGRF_MAIN(QWidget* parent = nullptr);
    ~TGRF_MAIN() override;

    // ---- State
    bool StartWithQV = true;
    QString LoadOnStartFile;
    bool PropConnectionStopped = false;
    bool PropChangeInWork = false;
    bool QVCalculationStopped = false;
    // A node of the quick-view tree is being shown: the panel's notices of its tree wait.
    bool QVNodeChanging = false;
    bool FilePopupFromTab = false;

    TGRF_Pages& GRFPages() { return FGRFPages; }
    const TGRF_Pages& GRFPages() const { return FGRFPages; }
    QTabWidget* PageCt() const { return FPageCt; }
    QMainWindow* Dock() const { return FDock; }
    TGRF_Page* GetActGRFPage() const;
    // The surface of the active page; none.
    TWGPaintForm* ActSurface() const;
    // The quick-view look: tool bars, pages and status bar hidden (the hidden status bar is the
    // mode's flag).
    bool IsQuickViewMode() const;
    // Leaves the quick-view look: tool bars, pages and status bar shown.
    void ShowFullGraphic();
    // The text of a status panel (0 .. 4).
    QString StatusText(int panel) const;
    QString CaptionText() const;

    // ---- Pages and documents
    void DoFileNew(bool insertPage);
    // Begins the master cross section (site plan) of the active page: a layout list gets an empty
    // page after it; from the object manager the bound node's objects are added afterwards
    // (queued notice 35, or 37 for the site plan).
    void DoGeoProfil(bool callFromWOM);
    void DoLageplan(bool callFromWOM);
    // Shows the file: a page showing it already is only activated. Raises the load failure after
    // removing the page opened for it.
    void LoadFile(const QString& fileName, bool useActPage, bool insertPage, bool showLoadException);
    void DoFileOpen();
    // The active page shows the layout list of the file; the default list opens at its stored
    // layout, any other at its first.
    void LoadLayoutListPage(const QString& fileName);
    void DoFileClose();
    void RemoveGraphicPage(int32_t index);
    void RemoveActGraphicPage();
    // The next page, or the previous one, wrapping round; false with one page only.
    bool WechsleGRFPage(bool goBack);
    // Asks for every page from the last to the first and removes all but the first; false when
    // the user cancelled (the pages not yet asked for stay).
    bool TryRemoveAllPages();
    int32_t FindADCPage(const QString& databaseName, int32_t adcId) const;
    // The archive of the database changed: each page's document hears it (pictures of the archive
    // are read again).
    void ADCDataChanged(TW_Borlex* database);
    // Shows the archive document on a page (an empty graphic page is reused); none when a page
    // shows it already or its database is not registered. extra: a document made elsewhere.
    TWGPaintForm* LoadADCDocument(const TWClass_DocumentItem& item, std::unique_ptr<TWClass_Graphic> extra);
    // A document made elsewhere on a new page at the end.
    void ShowGraphicInstance(std::unique_ptr<TWClass_Graphic> graphic);
    // Files of the recent-files list, newest first.
    static QStringList RecentFiles();

    // ---- Saving and printing
    void DoFileSave();
    void DoFileSaveAs();
    bool SaveActPage();
    // Writes the active page; false only when the archive did not take the update.
    bool SaveGraph(const QString& fileName, TChangeFileFormatTo format);
    bool SaveGraphAs();
    void SaveCopyAndReload(const QString& fileName, TChangeFileFormatTo format);
    // The question before a changed page goes; false means cancel.
    bool SaveGraphQuery(TGRF_Page* page);
    bool SaveFreeGraphQuery(TGRF_Page* page);
    void NotifyLayoutSaved(const QString& absoluteName);
    // The printer dialog, then the active document to the printer or, printing to a file, a PDF.
    void DoFilePrint();
    // The active report of the page's layout list printed for the bound node's objects.
    void DoReportPrint();
    // The bound node as the frames of the documents take it; none.
    TW_Borlex* BoundNodeObject() const;
    // Prints with the parameters of section "PrintOptions" of the INI text ("ShowPrintDialog",
    // "PrintDevice", "PrintFileName"); in the quick view the shown layout for its objects. False,
    // with the reason in message, without a page, in the quick view while the thumbnails show or
    // without objects, and for a print file the portal's folders do not take (a ".." step, no
    // ".pdf", a place outside); nothing is printed then.
    bool Print_COMPrint(const QString& comParam, QString* message = nullptr);
    TGRFADCAddType ADCGetGRFDocType() const;
    // The archive's request to add the shown graphic: the record is reset, its type set from the
    // page and, when the database's type rules allow adding, filled by the surface. True when it
    // holds the graphic.
    bool ADCCanAddGrafik(const QString& databaseName, TADCAddGraphic& grafikData);
    // Layout collections: edit a file, or create one and edit it.
    void DoEditLayoutCollection();
    // Layout lists: the standard list on a new page (1591 when its file is missing), a layout
    // chosen in the selection dialog, the previous or next layout of the active report, and the
    // switch of the page to a layout of its list.
    void ShowDefaultLayoutList();
    void ChooseListLayout();
    void StepReportLayout(bool next);
    // The bound node's objects go into the new layout when assignWOMData is set.
    bool SetNewLayoutListLayout(TGRF_Page* page, int32_t layoutNumber, bool assignWOMData = true);
    // The layout list of the active page as a layout collection file.
    void DoConvertLayoutList();
    // A new layout collection: the file is written when its dialog is confirmed.
    void DoNewLayoutCollection();
    void EditWLC(const QString& fileName);
    // The collection in the class-property dialog; saved to the file on OK.
    void EditLayoutCollection(TWClass_LayoutReferenceList& list, const QString& fileName);

    // ---- Messages
    // "Borlex-MWW": code and detail of a notice of the active page's document or surface.
    void HandleMWWMessage(int32_t code, int32_t detail);
    // "Borlex-WClassPropertyChange" of the property panel; dropped while one is handled.
    void HandlePropertyChange(int32_t code, int32_t detail);
    // How the property panel follows the selection: told when a connection ends and restarts.
    // The panel installs them; without a panel nothing happens.
    std::function<void()> OnPropConnectionClose;
    std::function<void()> OnPropConnectionCheck;
    void ClosePropConnection();
    // The section work of DoGeoProfil and DoLageplan; the bound node's objects for notices 35/37.
    void StartMasterWork(bool sitePlan, bool callFromWOM);
    void AddBoundNodeToMaster(bool sitePlan);
    // The tool windows of sections and site plans float over this window; their notices come here.
    const TSectionToolsHost& SectionToolsHost() const { return FSectionTools; }
    // The tool windows follow the property tree's selected node (none: they hide).
    void SectionTools_HandleTVChange();
    void CheckPropConnection();
    // How often a notice reached the window (for the tests and the panel).
    int32_t HandledNotices() const { return FHandledNotices; }

    // ---- Commands
    void ExecuteCommand(int32_t number);
    // Asks the main window to close the graphics window (it asks CanDestroyMethod first).
    void RequestWindowClose();
    // The action of the menu item or tool button of the command; none.
    QAction* MenuAction(int32_t number) const;
    QAction* ButtonAction(int32_t number) const;
    QMenu* FileMenu() const { return FPUFile; }
    // The File menu as it is when it opens (recent files filled in).
    void PrepareFileMenu();

    // ---- TBorlexMethodForm
    void CreateHintsAndTags() override;
    void SetControlText() override;
    int32_t GetHelpID() const override;
    void SetControlStatus() override;
    void InitMethod() override;
    void DoneMethod() override;
    void InitAfterShow() override;
    bool CanDestroyMethod() override;
    bool AcceptWOMClass() override;
    // In quick view always; else only while the master cross section has no objects and no work.
    bool CrossSection_CanShowMethod() override;
    void LoadWOMClass() override;
    bool ADCUsedInMethod(const QString& dataBaseName, int32_t adcId) override;
    bool ADCCanDatabaseClose(const QString& dataBaseName) override;
    void ADCProjectDelete(const QString& dataBaseName, const QString& projectId) override;
    bool ADCLoadDocument(TW_Borlex* adcObject, int32_t extraData) override;
    void RemoveObjFromMethod() override;
    int32_t GetControlStatus(int32_t tag) override;
    void DoToolButtonClick(QObject* sender) override;

    // --- Automation and archive
    // The automation request of section "Method" of the INI text: "Name" "ZoomCrossSection" (any
    // letter case) frames the section cut-out on the active page's document and zooms to the
    // frame. False, with the reason in message, without a document, for another name or when the
    // document refuses the request; nothing changes then.
    bool COM_OpenGraphicFile(const QString& params, QString* message = nullptr);
    // Start parameters of automation (a text): a cut-out request is carried out on the page shown.
    void AssignStartParams(TW_Borlex* params) override;
    // --- Property panel and quick view
    // The property panel beside the pages (hidden at start); it follows the active page's
    // selection through OnPropConnectionClose / OnPropConnectionCheck.
    TWGPropertyPanel* PropsPanel() const { return FPropsPanel; }
    bool Props_PageActive() const;
    void Props_Show();
    void Props_Close();
    void Props_SwitchVisible();
    // Object properties (115): the pointer tool, then the panel shown.
    void DoShowObjectProperties();
    // Page layout (1007) and the drawing layers (210): the pointer tool, nothing selected, the
    // panel shown on the document with the node of its page parameters, or of its layers, chosen.
    void Props_SelectDocumentNode(bool pageParams);
    // The same with the node of any object of the document's tree (none: the document's).
    void Props_SelectDocumentTreeNode(TW_Borlex* node);
    // The panel's notices of the page (double click 25, data refresh 26, tree rebuild 27,
    // coordinates 3 with detail 1) and the link click (30); true when handled.
    bool HandlePanelNotice(int32_t code, int32_t detail);
    // A notification of the panel's frame handler (100 property change, 101 node change, 102
    // double click): in the quick view the quick view's handling, else the surface's.
    void HandlePanelNotification(uint16_t code, uint16_t detail, TW_Borlex* sender);

    // The bound node as the quick view sees it; none when it is no data node.
    const IBorlexQVNode* BoundQVNode() const;
    bool NodeIsDataNode() const { return BoundQVNode() != nullptr; }
    // The bound node's objects to the pages: in the quick view (Ctrl not held) a new assignment;
    // else into the first object frame of every layout-list page.
    void ApplyNodeToPages();

    bool QuickView_Visible() const { return IsQuickViewMode(); }
    void QuickView_On();
    void QuickView_Off(bool workWithLayout);
    void QuickView_SwitchMode();
    void QuickView_ToogleFullScreen();
    bool QuickView_FullScreen() const { return FQVFullScreen; }
    // The quick-view tree's selection: a layout, or a folder (none of both: the tree's root).
    void QuickView_SelectNode(TWClass_QVLayout* layout, TWClass_QVLayoutFolder* folder);
    void QuickView_HandleTVChange();
    // The node the user picked in the panel's quick-view tree is shown (a layout, or a folder's
    // thumbnails); a tree that no longer shows the quick-view model is built again.
    void QuickView_PanelNodeChanged();
    // The panel's quick-view tree follows the model: built again when the model changed, else its
    // node of the model's selection selected.
    void QuickView_SyncPanelTree();
    // The root of the quick-view tree the property panel shows; none while the panel shows
    // something else or the window has no quick-view model.
    TWNode_QVLayouts* QuickView_PanelTreeRoot() const;
    void QuickView_HandleWOMChange(const IBorlexQVNode* node, bool newAssignFromWOM, bool refreshFrame);
    void QuickView_HandlePropChange(int32_t action);
    void QuickView_AssignWOMObjects();
    void QuickView_Calculate();
    void QuickView_CheckCalculate();
    void QuickView_Print();
    void QuickView_ExecutePrint(bool doShowDialogs, const QString& printDevice, const QString& printFileName);
    bool QuickView_CheckQVWorking(uint16_t captionText);
    void QuickView_QVWork();
    void QuickView_QVMakeThumb();
    void QuickView_QVConfig();
    // Automation: the layout of the identifying text is selected in the tree; false when not found.
    bool QuickView_COMLayoutNeeded(const QString& comParam);
    TWClass_QVLayout* CurrentQVLayout() const { return FCurrentQVLayout; }
    TWClass_QVLayoutsConfig* QVConfig() const { return FQVConfig.get(); }
    bool DrawCalculationHint() const;
    // The save question of a changed quick-view layout (through IBorlexQVSaveDialogs); false:
    // cancel.
    bool SaveQVGraphQuery();
    // The shown quick-view layout stored over its source (its layout list, or its file), then
    // shown again; the layouts that embed a saved file take its new content.
    void QuickView_SaveOverSource();
    // The quick-view layout the page shows (in the quick view) or was taken from ("Edit
    // details"), and the document that is saved over it; none for a page of its own.
    TWClass_QVLayout* PageQVLayout(const TGRF_Page* page) const;
    TWClass_Graphic* PageQVGraphic(const TGRF_Page* page) const;
    // The page's quick-view document stored over its layout's source.
    void SaveOverQVSource(TGRF_Page& page);
    // Save As of a quick-view page: a new layout beside the source (it is then shown), or a file
    // (the page then shows no quick-view layout).
    void SaveQVGraphAs();

    // Links of the shown layout.
    void PORTAL_DoJumpToLink();
    void PORTAL_ExecuteJumpToLink(const TGO_LinkJumpItem& destination, bool addHistory);
    void PORTAL_HistoryJump(const TGO_LinkJumpItem& destination);
    void PORTAL_HisPrevClick();
    void PORTAL_HisNextClick();
    // Code 33 of the surface: a link to page n of a tiled quick layout shows that page's objects.
    void PORTAL_GotoQuickViewPage(int32_t pageNumber);
    TGO_LinkJumpHistory& PortalHistory() const { return *FPortalHistory; }
    // The history panel's state (command 917).
    void UpdateHistoryPanel();

    QLabel* QVToolsLabel() const { return FQVToolsLB; }
    QWidget* QVToolsPanel() const { return FQVTools; }
    QWidget* QVButtonPanel() const { return FQVGrfTools; }
    QWidget* QVThumbsBorder() const { return FQVThumbsBorder; }
    TQV_ThumbView* QVThumbView() const { return FQVThumbView; }
    QWidget* HistoryPanel() const { return FHistoryPanel; }
    QLabel* CalculationHintLabel() const { return FCalcHint; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void BuildCommands();
    void RestoreToolbars();
    void StoreToolbars() const;
    TGRF_Page* AddPage(int32_t atIdx);
    // A notice of a page's document or surface: code 1 at once, the others queued.
    void PostNotice(int32_t code, int32_t detail);
    void PostMainWindowRefresh() const;
    void PageChanged();
    bool CheckClosePage(TGRF_Page* page);
    bool PageNeedsCloseCheck(TGRF_Page* page) const;
    // A running cross section of the page that must ask whether its objects stay linked asks it
    // now, the window in front; false when the user cancelled.
    bool FinishSectionWork(TGRF_Page* page);
    void ShowPageTabCaption(int32_t index);
    void Guarded(const std::function<void()>& handler);
    void SetQuickViewLook(bool on);
    void AddToRecentFiles(const QString& fileName);

    // --- Property panel and quick view (TGRF_MAIN_Panel.cpp, TGRF_MAIN_QuickView.cpp)
    void BuildPropertyPanel();
    void DonePropertyPanel();
    void BuildQuickViewControls(QWidget* pagesBox);
    void SetQuickViewControlStatus();
    void SetCalculationHint(bool on);
    // The active page shows an empty document, connected to the window.
    void ResetActSurface();
    // Steps of entering the mode after the pages are gone (also the window's start in it).
    void QuickView_Enter();
    // F5 and F10 of the quick view; true when the key was the quick view's.
    bool HandleQuickViewKey(int key, Qt::KeyboardModifiers modifiers);
    // Link jumps (TGRF_MAIN_QuickView.cpp): the page the layout jump shows, none when it found no
    // layout; the node's objects again or the request executed on that page; a layout list's
    // report as a PDF shown by the desktop.
    TGRF_Page* PORTAL_JumpToLayout(const TGO_LinkJumpItem& destination, bool addHistory);
    void PORTAL_AfterLayoutJump(TGRF_Page& page, const TGO_LinkJumpItem& destination);
    void PORTAL_ShowLayoutListReport(const TGO_LinkJumpItem& destination);
    bool FPropsPrepared = false;
    std::unique_ptr<TGRF_PanelHost> FPanelHost;
    TSectionToolsHost FSectionTools;
    TWGPropertyPanel* FPropsPanel = nullptr;
    QSplitter* FPropsHorSplitter = nullptr;
    QWidget* FQVTools = nullptr;
    QWidget* FQVGrfTools = nullptr;
    QLabel* FQVToolsLB = nullptr;
    QWidget* FQVThumbsBorder = nullptr;
    TQV_ThumbView* FQVThumbView = nullptr;
    QWidget* FHistoryPanel = nullptr;
    TBorlexSpeedButton* FBTHisPrev = nullptr;
    TBorlexSpeedButton* FBTHisNext = nullptr;
    QLabel* FCalcHint = nullptr;
    std::unique_ptr<TGO_LinkJumpHistory> FPortalHistory;
    std::unique_ptr<TWClass_QVLayoutsConfig> FQVConfig;
    TWClass_QVLayout* FCurrentQVLayout = nullptr;
    bool FQVFullScreen = false;
    // A quick-view print runs (its loop handles events: the user may ask to close the window);
    // a close asked meanwhile cancels the print and closes the window once the print has ended.
    bool FQVPrinting = false;
    bool FCloseAfterPrint = false;

    TGRF_Pages FGRFPages;
    QMainWindow* FDock = nullptr;
    QTabWidget* FPageCt = nullptr;
    QLabel* FCaptionPanel = nullptr;
    QStatusBar* FStatusBar = nullptr;
    std::array<TGRF_StatusPanel*, 5> FStatusPanels{};
    std::vector<QToolBar*> FToolBars;
    QMenu* FPUFile = nullptr;
    QMenu* FPUView = nullptr;
    QMenu* FPUEditWLL = nullptr;
    std::vector<QAction*> FHistoryActions;
    QAction* FHistoryBreak = nullptr;
    std::vector<std::pair<int32_t, QAction*>> FMenuActions;
    std::vector<std::pair<int32_t, QAction*>> FButtonActions;
    // Kept by the windows' print dialogs hook (TGRF_MAIN.cpp), beyond this window when another
    // stands over it.
    TWG_SurfacePrintUI* FPrintUI = nullptr;
    int32_t FHandledNotices = 0;
    bool FClosingPages = false;
    // --- Commands (edit, view, tools, Extras)
public:
    // The command menus by name ("PUFile", "PUEdit", "PUView", "PUArange", "PUOptions",
    // "PUExtras", "PUEditWLL", "PUExport"); none.
    QMenu* CommandMenu(const QString& name) const;
    // An edit of the active document: the pointer tool first when asked, the property connection
    // paused when asked, then the changed area painted again and the selection reported.
    void EditActiveGraphic(bool pointerTool, bool pause,
                           const std::function<void(TWClass_Graphic&, TWRect&)>& operation);
    void DoUndoRedo(bool redo);
    // The picture export: format dialog, then the file name, then the surface writes the file.
    void ExportActPageImage();
    // The reports of the layout's frames into a workbook, one sheet per report.
    void ExportActPageReports();
    void DoSnapPreferences();
    void DoGraphicPreferences();
    // The settings of the section tool, centred on the window.
    void DoSectionToolConfig();
    // The pop-up menu of the section tool's button ("PUTools"), below the button.
    void ShowSectionToolMenu();
    // The projection of the active page: switched on or off with the status coordinates following,
    // or its parameters edited on a copy that OK takes over (one undo step).
    bool ProjectionIsOn() const;
    void ToggleProjection();
    void DoProjectionParams();
    // Polylines of an ungenerate file into the active document (one undo step when any were
    // added), and the document's lines written to such a file.
    void DoImportPolylines();
    void DoExportPolylines();
    // Layer boundaries laid into the document's cross section (one undo step when added).
    void DoImportLayerBoundaries();
    void DoAttribution();
    void ToggleAllLayers();
    void ConfigureActLayoutList();
    // The palette window on or off; its messages (code 22: 1 closed, 2 apply).
    void TogglePalette();
    void MsgFromPalette(int32_t wp, int32_t lp);
    TRU_Palette* Palette() const;
    // Tool buttons: a click, the pointer and pan tools, releasing a group, the surface tool.
    void ToolButtonClicked(int32_t number);
    void SelectPointerTool();
    void SelectPanTool();
    void SelectSectionTool();
    void ReleaseToolButtons(int group);
    void SetDrawObjekt(int32_t tag);
    // A text field of the window has the keyboard focus (its keys are its own).
    bool EditFieldActive() const;

private:
    void BuildCommandMenus(QToolBar* menuBar);
    void FinishCommandMenus();
    void UpdateCommandStates();
    bool HandleCommandKey(QObject* receiver, QKeyEvent* key);
    bool IsEditField(const QObject* object) const;
    QPointer<TRU_Palette> FPalette;
};

// Stops the property panel following the selection while documents are replaced or removed; the
// connection is re-checked when the pause ends, also when an error ends the operation.
class TPropConnectionPause
{
public:
    explicit TPropConnectionPause(TGRF_MAIN& window);
    ~TPropConnectionPause();
    TPropConnectionPause(const TPropConnectionPause&) = delete;
    TPropConnectionPause& operator=(const TPropConnectionPause&) = delete;

private:
    TGRF_MAIN& FWindow;
    bool FWasStopped;
};
