#pragma once

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodIdent.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "shell/start/BORLEX_StartInfo.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QSystemTrayIcon;
class QToolButton;
class QTreeWidgetItem;
class TBorlexCommandArea;
class TBorlexMethodForm;
class TBorlexPageControl;
class TBorlexTreeView;
class TBorlexCommandWindows;
class TSplashForm;
class TW3_Methods;
class TW_Borlex;
class TWOM_Elementar;
struct TBorlexMessage;

// The main window: the object manager with the trees of the databases side and the system side on
// two pages, the list of commands the selected node offers, and the command area with the bar of
// the open command windows above it. It creates and frees the program-wide objects of the desktop
// program (configuration root, application root, system library, image lists), loads the system
// library at its first activation and works off the program's deferred commands, which reach it as
// main-window messages (codes with an argument).
//
// Controls carry the object names of their roles ("MainPageControl", "PageDatabases", "HLbObj",
// "PN_WOMObjects", ...), so that the program's own tools and tests find them.
class TBorlexOM : public QMainWindow
{
public:
    // Creation (Init_CreateApplication): the configuration root for the program-data folder of the
    // start record, the application root, image lists, trees and tray icon. A program-data folder
    // that is missing or empty (or left unfinished) is installed at the first activation: the
    // default system library, the main INI file and the default database, all or nothing.
    explicit TBorlexOM(const BORLEX_StartInfo& startInfo, QWidget* parent = nullptr);
    ~TBorlexOM() override;

    // The one main window; none while none exists.
    static TBorlexOM* Current();

    // ---- Start-up
    // Shows the window (its first activation follows). A tray start runs the first activation at
    // once and leaves the window hidden behind the tray icon, or minimised where there is no tray.
    void ShowMainWindow();
    // The first activation (runs once): checks the main INI file, reads the window settings, shows
    // the splash (visibleForm), loads the system library, registers frames and commands, queues the
    // start-up commands, then sets StartupComplete. An error ends the first activation: it is shown
    // (visibleForm) and the program is told to quit; StartupComplete stays false.
    void Init_FirstActivate(bool visibleForm);
    // True when the program-data folder was missing, empty or left unfinished by an earlier first
    // start at creation: the first activation installs it.
    bool FirstStart() const { return FFirstStart; }
    // The error that ended the first activation; empty when none did.
    const QString& StartupError() const { return FStartupError; }
    // Shortest time the splash stays up from its creation (7 ticks of 500 ms).
    int SplashMinimumMs = 3500;
    // Resident size of the process when the start-up completed, in bytes (the baseline of memory
    // figures; 0 until then).
    int64_t StartResidentSize() const { return FStartResidentSize; }
    // Called when the start-up completed (after StartupComplete is set).
    std::function<void()> OnStartupComplete;
    // Called when the first activation failed, with the error text.
    std::function<void(const QString& message)> OnStartupFailed;
    void Init_SetControlResources();
    void Init_RebuildMethodClasses();
    // Posts the first queued start-up command; nothing when the queue is empty.
    void SysStart_CheckStartUpMethods();
    // The tray start hid the window: a double click on the tray icon shows it again.
    void BorlexTrayIconDblClick();
    void BringApplicationToFront();
    QSystemTrayIcon* BorlexTrayIcon() const { return FTrayIcon; }
    bool StartAsTray() const { return FStartAsTray; }

    // ---- Messages (codes 1 to 83; others are ignored)
    void HandleBorlexMessage(const TBorlexMessage& message);
    // Parameter text of the codes 16, 43, 45, 58 and 60.
    const QString& COMMethodParams() const { return FCOMMethodParams; }
    // Files dropped on the window (local files only); returns the number of databases added.
    int WOM_CheckDragDropFromExplorer(const QStringList& fileNames);
    QPoint GetCenterPos() const;

    // ---- Trees and command list
    TBorlexTreeView* DB_TreeView() const { return FDB_TreeView; }
    // The roots of the two trees (databases side, system side); none while not built.
    TWOM_Elementar* DatabasesRoot() const { return FDatabasesRoot.get(); }
    TWOM_Elementar* SystemRoot() const { return FSystemRoot.get(); }
    TBorlexTreeView* SY_TreeView() const { return FSY_TreeView; }
    TBorlexPageControl* MainPageControl() const { return FMainPageControl; }
    QListWidget* MethodListView() const { return FMethodListView; }
    // The tree of the active page.
    TBorlexTreeView* ActiveTreeView() const;
    bool DatabasesPageActive() const;
    // The selected node of the active tree; none.
    QTreeWidgetItem* WOM_GetSelectedNode() const;
    // The object-manager node of the selected node of the active tree; none.
    TWOM_Elementar* SelectedWOMNode() const;
    QPoint WOM_GetSelNodePos() const;
    QPoint WOM_GetSelMethodPos() const;
    // Shows the commands of the selected node in the command list and the active tree's popup
    // menu, made anew where they differ from the commands shown.
    void WOM_ShowMethods();
    // Starts a command for the node its tree gives; true when a command window exists afterwards.
    // The graphics window: in its quick-view look or with the full graphic, loading the file
    // when one is given; an open one comes to the front.
    void WOM_StartGraphics(bool quickView, const QString& file);
    bool WOM_StartMethod(TMethodIdent type, int32_t globalIndex, const QPoint& position, TEW_PosType posType,
                         const std::function<void(TBorlexMethodForm*)>& onCreate, TW_Borlex* methodParams);
    void WOM_SetFocus();
    // Closes the open databases whose server has ended the connection (run after an error was
    // shown); returns how many.
    int WOM_CloseLostDatabases();
    // The open databases whose server has ended the connection.
    QStringList WOM_LostDatabaseNames() const;
    void WOM_ExpandDataBases();
    void WOM_ExpandSystem();
    void TB_StartClick();
    QMenu* TreePopupMenu(const TBorlexTreeView* tree) const;

    // ---- Bar of open commands
    void WOM_RefreshActiveMethodList();
    void WOM_HighlightActiveMethod(int32_t method);
    QToolButton* WOM_FindMethodButton(int32_t method) const;
    void WOM_ShowF8ActiveMethod(bool previous);
    void WOM_CheckIconScoller();
    QWidget* MethodIconPanel() const { return FMethodIconPanel; }
    TBorlexCommandArea* CommandArea() const { return FCommandArea; }

    // ---- Panel states
    void WOM_ShowWOM();
    void WOM_HideWOM();
    void WOM_ShowMethodList();
    void WOM_HideMethodList();
    void WOM_ShowFull();
    void WOM_HideFull();
    bool TreesShown() const;
    bool MethodListShown() const;
    bool WOM_CloseMode() const { return FWOM_CloseMode; }
    // F9: steps through the four panel states.
    void StepPanelState();
    // Width of the tree panel to restore (stored as "ObjectsWidth" at the end).
    int SavedPNWOMSize() const { return FSavedPNWOMSize; }
    // Sets the tree panel's width as the splitter does (150 to 800).
    void SetObjectsWidth(int width);

    // ---- Menus (rebuilt each time they open)
    QMenu* FilePopup() const { return FFilePopup; }
    QMenu* InfoPopup() const { return FInfoPopup; }
    void WOM_FileMenuPopup();
    void WOM_InfoMenuPopup();
    // Opens the database and the project of the history entry (0-based) and selects the project.
    void FileMenuHistClick(qsizetype index);
    // Switches the user interface to the language of the Windows primary language identifier
    // (7 German, 9 English, 10 Spanish, ...), which is stored as "UserLId", and re-labels the
    // trees, the command windows and the program's controls.
    void FileMenuLanguageClick(int32_t languageTag);
    // The unit system at the index of the unit-systems list becomes the user's current one.
    void FileMenuUnitSystemClick(qsizetype index);
    // The help of the active command window (the notice that the help is not installed).
    void InfoMenuHelpClick();
    // The information window, modal.
    void InfoMenuInfoToClick();
    // Starts the SQL protocol after asking, or shows and stops the running one.
    void InfoMenuLogClick();

    // The close query: the open command windows may save, refuse or close.
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The command list and the pop-up menu made anew for the node's commands (none: empty), and
    // the parts of WOM_ShowMethods that follow the node either way.
    void ShowMethodItems(const TW3_Methods* nodeMethods, QMenu* popup, const QString& prefix);
    void FinishShowMethods(TWOM_Elementar* node);
    // Whether the list and the menu hold what ShowMethodItems made last.
    bool MethodItemsAsShown(const QMenu* popup) const;
    // What the command list and the pop-up menu were last made for (see WOM_ShowMethods), and
    // what they held then (the list's captions and states, the menu's number of entries).
    std::optional<QString> FShownMethods;
    std::vector<std::pair<QString, Qt::ItemFlags>> FShownMethodItems;
    qsizetype FShownPopupActions = 0;

    // Creation
    void Init_CreateApplication();
    void Init_WOMDesign();
    void Init_Menus();
    void BT_FilemenuClick();
    void BT_InfoClick();
    void Init_UIEvents();
    void Init_PositionFromRegistry();
    void Init_ReadRegConfig();
    void Done_WriteRegConfig();
    void Init_InstallFirstStart();
    void FormActivate();
    void FormDestroy();
    void FinishStartup();
    void WOM_MinMaxMethodWindowState();
    void ApplyObjectsWidth(int width);

    // Start-up command handlers
    void SysStart_InstallLoctypes();
    void SysStart_DoSysUpdate();

    // Messages
    void DispatchCode(const TBorlexMessage& message);
    void RunWhenStarted(const TBorlexMessage& message);

    // Trees
    void WOM_TreeViewOnChange(TBorlexTreeView* tree, QTreeWidgetItem* node);
    bool WOM_TreeViewCanChange();
    void WOM_TreeViewOnExpanding(QTreeWidgetItem* node);
    void WOM_TreeViewOnDblClick(QTreeWidgetItem* node);
    void WOM_TreeViewOnMouseDown(TBorlexTreeView* tree, const QPoint& position);
    // The Menu key and Shift+F10 open the selected node's pop-up menu below it; Enter starts its
    // default command as a double click does. True when the key was taken.
    bool WOM_TreeViewOnKey(TBorlexTreeView* tree, const QKeyEvent& key);
    void WOM_MainPageChange();
    void WOM_MethodListDblClick(QListWidgetItem* item);
    void WOM_ActiveMethodClick(int32_t tag);
    void WOM_MethodPopupClick(qsizetype methodIndex);
    // Runs a handler of a control event; an error goes to the error dialog instead of the loop.
    void Guarded(const std::function<void()>& handler);
    // The same for events that arrive while a control is in the middle of its own work (the
    // trees' selection, expansion and double click): the error dialog shows once the control has
    // finished.
    void GuardedLater(const std::function<void()>& handler);
    void BT_CloseAllMethodsClick();
    // The tree node of a newly registered database (the databases root opens first when it never
    // did); none when the tree does not show it.
    QTreeWidgetItem* AddDatabaseNode(const QString& databaseName);
    // Refreshes the dictionaries node of the system tree, with all the data-types and object-types
    // nodes too; each only when present.
    void RefreshSystemNodes(bool dictionariesOnly);

    BORLEX_StartInfo FCurrentStartInfo;
    // The folders the window's configuration root was made for (made again after the install).
    TBorlexConfigFolders FConfigFolders;
    bool FFirstActivate = true;
    bool FFirstStart = false;
    bool FStartAsTray = false;
    bool FWOM_CloseMode = true;
    bool FInTreeViewOnExpanding = false;
    bool FInNodeChange = false;
    bool FOwnsConfiguration = false;
    bool FOwnsApplication = false;
    bool FSystemLibraryLoaded = false;
    bool FDestroyed = false;
    int FMethIconLeft = 0;
    int FSavedPNWOMSize = 280;
    int FSavedPNMethodSize = 159;
    qsizetype FStartUpMethodsCount = 0;
    int64_t FStartResidentSize = 0;
    QString FCOMMethodParams;
    QString FStartupError;
    std::vector<TBorlexMessage> FWaitingForStartup;

    std::unique_ptr<TWOM_Elementar> FDatabasesRoot;
    std::unique_ptr<TWOM_Elementar> FSystemRoot;
    std::unique_ptr<TBorlexCommandWindows> FCommandWindows;

    QWidget* FPN_WOMObjects = nullptr;
    QWidget* FPN_WOM_Right = nullptr;
    QWidget* FPN_WOM_Left = nullptr;
    QWidget* FSplitterObjectsMethods = nullptr;
    QWidget* FPN_WOMMethods = nullptr;
    QWidget* FPN_ML_Right = nullptr;
    QWidget* FPN_ML_Left = nullptr;
    QWidget* FPN_MethodActiveLeft = nullptr;
    QWidget* FPN_MethodActive = nullptr;
    QWidget* FPNLeft = nullptr;
    QWidget* FPNMethodScrollBound = nullptr;
    QWidget* FMethodIconPanel = nullptr;
    QLabel* FHLbObj = nullptr;
    QLabel* FHLbMeth = nullptr;
    QLabel* FLBActMeth = nullptr;
    QLabel* FHLbFile = nullptr;
    TBorlexPageControl* FMainPageControl = nullptr;
    QWidget* FPageDatabases = nullptr;
    QWidget* FPageSystem = nullptr;
    TBorlexTreeView* FDB_TreeView = nullptr;
    TBorlexTreeView* FSY_TreeView = nullptr;
    QMenu* FDBPopup = nullptr;
    QMenu* FFilePopup = nullptr;
    QMenu* FInfoPopup = nullptr;
    QMenu* FSYPopup = nullptr;
    QListWidget* FMethodListView = nullptr;
    QToolButton* FTB_Start = nullptr;
    QToolButton* FTB_Graph = nullptr;
    QToolButton* FTB_QV = nullptr;
    QToolButton* FBT_HideWOM = nullptr;
    QToolButton* FBT_ShowWOM = nullptr;
    QToolButton* FBT_HideMethodList = nullptr;
    QToolButton* FBT_ShowMethodList = nullptr;
    QToolButton* FBT_MaximizeMethodWindow = nullptr;
    QToolButton* FBT_MinimizeMethodWindow = nullptr;
    QToolButton* FBT_CloseAllMethods = nullptr;
    QToolButton* FBTMethLeft = nullptr;
    QToolButton* FBTMethRight = nullptr;
    QToolButton* FBT_Filemenu = nullptr;
    TBorlexCommandArea* FCommandArea = nullptr;
    QSystemTrayIcon* FTrayIcon = nullptr;
    QPointer<TSplashForm> FSplash;
};

// The resident size of the process in bytes (from /proc/self/statm); 0 when it cannot be read.
int64_t BorlexResidentSize();
