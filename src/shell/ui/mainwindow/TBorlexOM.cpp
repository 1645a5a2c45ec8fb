/*
 * Sets up the program's roots and builds the main window around them: two object trees, a command
 * list and a command area side by side, with the first two collapsible to a narrow strip. The
 * constructor runs Init_CreateApplication, which makes configuration, application root, images,
 * command windows and tree roots before the widgets that use them. ShowMainWindow then either
 * shows the window, so that showEvent queues FormActivate, or runs Init_FirstActivate itself for a
 * tray or automation start. The trees, labels and icon bar send their raw events through
 * eventFilter, while the buttons call the WOM_ methods directly or through Guarded. Panel changes
 * share the saved widths and FWOM_CloseMode, and FormDestroy takes everything down in an order
 * that lets users of an object go before the object.
 */
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "help/TW_BorlexHelper.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_DefaultDatabase.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionResources.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_UserFolders.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_Forms.h"
#include "gui/TBorlexCommandArea.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTabSheet.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWE_ComCtrlTreeViewHandler.h"
#include "gui/commands/TMethodPlaceHolder.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/start/TW_ProgramDataInstall.h"
#include "shell/start/TW_SystemLibraryLoad.h"
#include "shell/ui/WE_FrameClassRegistration.h"
#include "shell/ui/commands/TBorlexCommandWindows.h"
#include "shell/ui/mainwindow/TSplashForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace TBorlexOMDetail {

// Not owned. The constructor sets it and the destructor clears it, so Current() gives null while
// no main window exists.
TBorlexOM* CurrentWindow = nullptr;

constexpr int StripWidth = 23;
// The limits hold for the open tree panel only; collapsed, it is StripWidth wide, which lies below
// the minimum.
constexpr int ObjectsMinWidth = 150;
constexpr int ObjectsMaxWidth = 800;
// Used until Init_PositionFromRegistry has read the stored width, and as its fallback when none is
// stored.
constexpr int ObjectsDefaultWidth = 280;
constexpr int MethodsDefaultWidth = 159;

// Reading and writing of the panel width and the project history both go through this key; a
// change on one side alone would lose the stored values.
const QString MainWindowKey()
{
    return u"ChildWindows\\BORLEXMAIN"_s;
}

// The drag strip between the tree panel and the command list: it sets the tree panel's width.
class TObjectsSplitter : public QWidget
{
public:
    // The strip knows nothing of the panel it resizes: it asks for the width at the press,
    // proposes a new one on every move and reports the end of the drag. Limits are the business of
    // the resize callback.
    TObjectsSplitter(QWidget* parent, std::function<int()> width, std::function<void(int)> resize,
                     std::function<void()> moved)
        : QWidget(parent), FWidth(std::move(width)), FResize(std::move(resize)), FMoved(std::move(moved))
    {
        setCursor(Qt::SplitHCursor);
        setFixedWidth(4);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Global coordinates are needed because the strip moves along with the panel's edge; a
        // position relative to the strip would shift under the cursor during the drag.
        FStartX = event->globalPosition().toPoint().x();
        FStartWidth = FWidth();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The width is worked out from the start of the drag, not from the last move: pressed at
        // 500 with a width of 280 and moved to 560, it is 280 + 560 - 500 = 340. Pulling past a
        // limit and back therefore leaves no offset between cursor and edge.
        if (event->buttons() & Qt::LeftButton)
            FResize(FStartWidth + event->globalPosition().toPoint().x() - FStartX);
    }
    void mouseReleaseEvent(QMouseEvent*) override { FMoved(); }

private:
    std::function<int()> FWidth;
    std::function<void(int)> FResize;
    std::function<void()> FMoved;
    int FStartX = 0;
    int FStartWidth = 0;
};

// The parent owns the widget. The object name is also a lookup key for findChild, so renaming one
// can break a lookup.
QWidget* NamedWidget(QWidget* parent, const QString& name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

// The parent must not be null, since the icon is taken from its style.
QToolButton* NamedButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(BorlexStandardIcon(parent->style(), icon));
    return button;
}

QLabel* HeadLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Layouts without margins and spacing.
template <class TLayout> TLayout* Tight(QWidget* parent)
{
    // With a parent the layout installs itself on that widget. With nullptr it belongs to nobody
    // until addLayout hands it to an outer layout, which then owns it.
    auto* layout = new TLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The strip that stands in for a collapsed panel: its width and the button that shows the panel
// again; hidden while the panel shows.
QWidget* CollapsedStrip(QWidget* parent, const QString& name, const QString& buttonName, QToolButton*& button)
{
    QWidget* strip = NamedWidget(parent, name);
    strip->setFixedWidth(StripWidth);
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 4, 0, 0);
    // The button goes back through the reference parameter, so that the caller can keep it in a
    // member and connect it later.
    button = NamedButton(strip, buttonName, QStyle::SP_ArrowRight);
    layout->addWidget(button);
    layout->addStretch(1);
    // Both panels start open, so both strips start hidden; the WOM_Show and WOM_Hide methods swap
    // strip and panel.
    strip->setVisible(false);
    return strip;
}

// The heading bar of a panel: the heading label and the button that collapses the panel, with
// whatever comes before the heading.
QHBoxLayout* HeadingBar(QWidget* bar)
{
    bar->setFixedHeight(34);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 0, 2, 0);
    return layout;
}

} // namespace TBorlexOMDetail

using namespace TBorlexOMDetail;

// The physical memory the process holds, in bytes, or 0 when it cannot be determined. Callers have
// to take 0 as unknown.
int64_t BorlexResidentSize()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the resident size in pages, so a line beginning "5000 1200"
    // gives 1200 * 4096 = 4915200 bytes with pages of 4096. simplified() removes the line end and
    // makes single blanks the only separators.
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return 0;
    bool ok = false;
    const qint64 pages = fields.at(1).toLongLong(&ok);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return ok && pageSize > 0 ? pages * pageSize : 0;
}

TBorlexOM::TBorlexOM(const BORLEX_StartInfo& startInfo, QWidget* parent)
    : QMainWindow(parent), FCurrentStartInfo(startInfo)
{
    setObjectName(u"BorlexOM"_s);
    // Set before the initialisation, so that code called from there can already reach the window
    // through Current().
    CurrentWindow = this;
    // Message boxes and dialogs without a better place sit over the main window.
    SetMainForm(this);
    Init_CreateApplication();
}

TBorlexOM::~TBorlexOM()
{
    // Has to come first: it still uses the child widgets, which the base class deletes only after
    // this destructor, and Current() still answers while it runs.
    FormDestroy();
    // Both registrations are taken back only if they still point here; a window that has
    // registered itself since then keeps its own.
    if (CurrentWindow == this)
        CurrentWindow = nullptr;
    if (MainForm() == this)
        SetMainForm(nullptr);
}

TBorlexOM* TBorlexOM::Current()
{
    return CurrentWindow;
}

// Runs once, from the constructor, and its order matters: the trees take their images and root
// nodes from what is made here before Init_WOMDesign, and the command area shows a placeholder
// that belongs to FCommandWindows.
void TBorlexOM::Init_CreateApplication()
{
    // The whole width of the screen, the height of its work area.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect work = screen->availableGeometry();
        setGeometry(0, 0, screen->geometry().width(), work.height());
    }
    // Init_WOMDesign reads both widths for the panels and the grid of the command list, so they
    // need values before it runs.
    FSavedPNWOMSize = ObjectsDefaultWidth;
    FSavedPNMethodSize = MethodsDefaultWidth;

    // Class numbers and text tables are registered by the program before any window exists.
    TBorlexProgramFlags& flags = BorlexProgramFlags();
    flags.StartupComplete = false;
    flags.SessionEnding = false;
    // Makes the first showEvent queue FormActivate.
    FFirstActivate = true;
    // The direction StepPanelState takes when just one of the two panels is open: true closes
    // further, false opens again.
    FWOM_CloseMode = true;
    FInTreeViewOnExpanding = false;

    FStartAsTray = FCurrentStartInfo.StartAsTray;
    // An automation client's start: no window until the client asks for one.
    flags.AutomationStarted = FCurrentStartInfo.StartByAutomation;
    FCOMMethodParams = FCurrentStartInfo.LoadGraphicFile;

    // The hook holds a pointer to this window, so FormDestroy has to replace it with an empty one
    // before the window goes.
    SetBorlexMessageHook([this](const TBorlexMessage& message) { HandleBorlexMessage(message); });
    // The program's cursors are drawn when each is first asked for (BorlexCursor).
    InitHelpHelper();

    // The configuration root; the program-data folder of the command line, else the user's.
    if (!BorlexConfig()) {
        TBorlexConfigFolders folders;
        folders.ProgramFileFolder = QCoreApplication::applicationDirPath();
        folders.ProgramDataFolder = FCurrentStartInfo.AF_Folder.isEmpty()
                                        ? Ext_UserDataFolder() + u"/borlex/"_s
                                        : FCurrentStartInfo.AF_Folder;
        FFirstStart = ProgramDataFolderNeedsInstall(folders.ProgramDataFolder);
        // Kept because Init_InstallFirstStart frees the configuration and needs the same folders
        // to create it again.
        FConfigFolders = folders;
        CreateConfiguration(folders);
        // Marks the configuration as made here. One that existed before the window is left alone
        // by FormDestroy; FOwnsApplication does the same for the application root.
        FOwnsConfiguration = true;
        RefreshConfigDatabase();
    }
    if (!BorlexApplication()) {
        CreateBorlexApplication();
        FOwnsApplication = true;
    }
    // The images must exist before Init_WOMDesign, where both trees are given PropImages().
    if (!PropImages())
        CreateBorlexImages();
    else
        RefreshBorlexPictures();

    // The open-command list over the command windows, the handler's window side and the nodes'
    // way to both.
    FCommandWindows = std::make_unique<TBorlexCommandWindows>();
    // The members own the two roots. The method handler and the tree views work with them as well,
    // which is why FormDestroy clears the trees before it resets the roots and then gives the
    // handler null pointers.
    FDatabasesRoot = TW_Borlex::CreateRoot<TWOMDB_Databases>();
    FSystemRoot = TW_Borlex::CreateRoot<TWOMSY_System>();
    BorlexMethodHandler().SetRootNodes(FDatabasesRoot.get(), FSystemRoot.get());

    // Widgets first, then their texts: Init_SetControlResources uses the labels and buttons
    // without testing them.
    Init_WOMDesign();
    Init_SetControlResources();

    // Made after the texts are set, so that it can take over the finished window title.
    // Init_SetControlResources tests the pointer for this reason.
    FTrayIcon = new QSystemTrayIcon(windowIcon(), this);
    FTrayIcon->setToolTip(windowTitle());
    connect(FTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            BorlexTrayIconDblClick();
    });
}

void TBorlexOM::ShowMainWindow()
{
    // Without a visible window no showEvent arrives, so the first activation that FormActivate
    // would do is started from here.
    if (BorlexProgramFlags().AutomationStarted) {
        Init_FirstActivate(false);
        return;
    }
    if (!FStartAsTray) {
        // The rest follows from showEvent, which queues FormActivate.
        show();
        return;
    }
    // Without a tray to come back from, the window starts minimised instead of invisible.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        FTrayIcon->setVisible(true);
    Init_FirstActivate(false);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        showMinimized();
}

void TBorlexOM::Init_InstallFirstStart()
{
    // The installation makes the folder complete or not at all, with a configuration and
    // application root of its own; the window's own are made again for the installed folder, also
    // when it failed (the window goes on to show the error).
    const QString folder = BorlexConfig()->ConfigSystem()->ProgramDataFolder();
    // The application root goes before the configuration, the reverse of how they are created. The
    // folder name was copied beforehand, since the object it comes from no longer exists after
    // these calls.
    FreeBorlexApplication();
    FreeConfiguration();
    // Serves success and failure alike, and keeps the order of Init_CreateApplication:
    // configuration, its database, then the application root.
    const auto recreate = [this] {
        CreateConfiguration(FConfigFolders);
        RefreshConfigDatabase();
        CreateBorlexApplication();
    };
    try {
        InstallProgramDataFolder(folder, FConfigFolders.ProgramFileFolder,
                                 Ext_PasswordDatabaseEntry().UserName);
    } catch (...) {
        recreate();
        // The error reaches the caller only after the window has its configuration and application
        // root again.
        throw;
    }
    recreate();
}

// Builds the row from left to right in the order of the addWidget calls: trees, splitter, command
// list, command area. Only the command area has a stretch factor, so it takes the width that the
// others leave or release.
void TBorlexOM::Init_WOMDesign()
{
    auto* window = NamedWidget(this, u"PN_Window"_s);
    setCentralWidget(window);
    auto* windowLayout = Tight<QVBoxLayout>(window);
    auto* topBevel = NamedWidget(window, u"TopBevel"_s);
    topBevel->setFixedHeight(2);
    windowLayout->addWidget(topBevel);
    auto* row = Tight<QHBoxLayout>(nullptr);
    windowLayout->addLayout(row, 1);

    // ---- Trees
    FPN_WOMObjects = NamedWidget(window, u"PN_WOMObjects"_s);
    auto* objectsLayout = Tight<QHBoxLayout>(FPN_WOMObjects);
    FPN_WOM_Left = CollapsedStrip(FPN_WOMObjects, u"PN_WOM_Left"_s, u"BT_ShowWOM"_s, FBT_ShowWOM);
    objectsLayout->addWidget(FPN_WOM_Left);

    FPN_WOM_Right = NamedWidget(FPN_WOMObjects, u"PN_WOM_Right"_s);
    auto* rightLayout = Tight<QVBoxLayout>(FPN_WOM_Right);
    auto* pageTop = NamedWidget(FPN_WOM_Right, u"PN_PageControlTop"_s);
    QHBoxLayout* pageTopLayout = HeadingBar(pageTop);
    FHLbFile = HeadLabel(pageTop, u"HLbFile"_s);
    pageTopLayout->addWidget(FHLbFile);
    FBT_Filemenu = NamedButton(pageTop, u"BT_Filemenu"_s, QStyle::SP_ArrowDown);
    pageTopLayout->addWidget(FBT_Filemenu);
    pageTopLayout->addStretch(1);
    FHLbObj = HeadLabel(pageTop, u"HLbObj"_s);
    // A QLabel has no clicked signal; eventFilter watches for the mouse release and collapses the
    // panel. The heading of the command list works the same way.
    FHLbObj->installEventFilter(this);
    pageTopLayout->addWidget(FHLbObj);
    FBT_HideWOM = NamedButton(pageTop, u"BT_HideWOM"_s, QStyle::SP_ArrowLeft);
    pageTopLayout->addWidget(FBT_HideWOM);
    rightLayout->addWidget(pageTop);

    FMainPageControl = new TBorlexPageControl(FPN_WOM_Right);
    FMainPageControl->setObjectName(u"MainPageControl"_s);
    FPageDatabases = FMainPageControl->AddPage(QString());
    FPageDatabases->setObjectName(u"PageDatabases"_s);
    FPageSystem = FMainPageControl->AddPage(QString());
    FPageSystem->setObjectName(u"PageSystem"_s);
    rightLayout->addWidget(FMainPageControl, 1);
    // Makes one tree with its pop-up menu and handlers, the same for both pages. The menu is a
    // child of the tree and goes back through the reference parameter.
    const auto makeTree = [this](QWidget* page, const QString& name, QMenu*& popup) {
        auto* layout = Tight<QVBoxLayout>(page);
        auto* tree = new TBorlexTreeView(page);
        tree->setObjectName(name);
        tree->setFrameShape(QFrame::NoFrame);
        tree->setHeaderHidden(true);
        tree->SetImages(PropImages());
        tree->setDragEnabled(true);
        tree->setMouseTracking(true);
        // The right button is handled in eventFilter at the press, so the tree must not open a
        // context menu by itself.
        tree->setContextMenuPolicy(Qt::NoContextMenu);
        // Mouse and tool-tip events go to the viewport and key events to the tree itself, so the
        // filter has to be installed on both.
        tree->viewport()->installEventFilter(this);
        // The keys of the pop-up menu and of the node's default command.
        tree->installEventFilter(this);
        layout->addWidget(tree);
        popup = new QMenu(tree);
        popup->setObjectName(name + u"Popup"_s);
        // The hint of a command that is not part of this version shows on its entry.
        popup->setToolTipsVisible(true);
        tree->CanChangeCurrent = [this](QTreeWidgetItem*, QTreeWidgetItem*) {
            return WOM_TreeViewCanChange();
        };
        // The tree is in the middle of its own work when these arrive: an error is shown once it
        // has finished.
        connect(tree, &QTreeWidget::currentItemChanged, this,
                [this, tree](QTreeWidgetItem* current, QTreeWidgetItem*) {
                    // The inner lambda refers to the parameters of this handler, so GuardedLater
                    // must run it before it returns; only the showing of an error may wait.
                    GuardedLater([&] { WOM_TreeViewOnChange(tree, current); });
                });
        connect(tree, &QTreeWidget::itemExpanded, this,
                [this](QTreeWidgetItem* item) { GuardedLater([&] { WOM_TreeViewOnExpanding(item); }); });
        connect(tree, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem* item, int) { GuardedLater([&] { WOM_TreeViewOnDblClick(item); }); });
        return tree;
    };
    FDB_TreeView = makeTree(FPageDatabases, u"DB_TreeView"_s, FDBPopup);
    FSY_TreeView = makeTree(FPageSystem, u"SY_TreeView"_s, FSYPopup);
    // Connected after both pages and trees exist, so that a page change caused by adding the tabs
    // does not run WOM_MainPageChange too early.
    connect(FMainPageControl, &QTabWidget::currentChanged, this,
            [this](int) { Guarded([this] { WOM_MainPageChange(); }); });
    if (FDatabasesRoot)
        FDatabasesRoot->TreeViewUI_AddRootClassNode(FDB_TreeView->TreeViewHandler());
    if (FSystemRoot)
        FSystemRoot->TreeViewUI_AddRootClassNode(FSY_TreeView->TreeViewHandler());

    auto* toolPanel = NamedWidget(FPN_WOM_Right, u"ToolPanel"_s);
    auto* toolLayout = new QHBoxLayout(toolPanel);
    toolLayout->setContentsMargins(4, 4, 4, 4);
    FTB_Start = NamedButton(toolPanel, u"TB_Start"_s, QStyle::SP_MediaPlay);
    FTB_Start->setFixedWidth(63);
    FTB_Start->setAutoFillBackground(true);
    QPalette startColours = FTB_Start->palette();
    startColours.setColor(QPalette::Button, QColor(0x04, 0x37, 0x49));
    FTB_Start->setPalette(startColours);
    toolLayout->addWidget(FTB_Start);
    toolLayout->addStretch(1);
    FTB_Graph = NamedButton(toolPanel, u"TB_Graph"_s, QStyle::SP_FileDialogDetailedView);
    FTB_QV = NamedButton(toolPanel, u"TB_QV"_s, QStyle::SP_FileDialogContentsView);
    toolLayout->addWidget(FTB_Graph);
    toolLayout->addWidget(FTB_QV);
    rightLayout->addWidget(toolPanel);
    objectsLayout->addWidget(FPN_WOM_Right, 1);
    row->addWidget(FPN_WOMObjects);

    // During the drag ApplyObjectsWidth keeps the width within its limits; only the release stores
    // it in FSavedPNWOMSize. WOM_ShowWOM and the registry therefore get the width the drag ended
    // with.
    FSplitterObjectsMethods = new TObjectsSplitter(
        window, [this] { return FPN_WOMObjects->width(); }, [this](int width) { ApplyObjectsWidth(width); },
        [this] { FSavedPNWOMSize = FPN_WOMObjects->width(); });
    FSplitterObjectsMethods->setObjectName(u"SplitterObjectsMethods"_s);
    row->addWidget(FSplitterObjectsMethods);

    // ---- Command list
    FPN_WOMMethods = NamedWidget(window, u"PN_WOMMethods"_s);
    // Fixed because this panel has no splitter; WOM_ShowMethodList returns to the same saved
    // value.
    FPN_WOMMethods->setFixedWidth(FSavedPNMethodSize);
    auto* methodsLayout = Tight<QHBoxLayout>(FPN_WOMMethods);
    FPN_ML_Left = CollapsedStrip(FPN_WOMMethods, u"PN_ML_Left"_s, u"BT_ShowMethodList"_s, FBT_ShowMethodList);
    methodsLayout->addWidget(FPN_ML_Left);
    FPN_ML_Right = NamedWidget(FPN_WOMMethods, u"PN_ML_Right"_s);
    auto* mlRightLayout = Tight<QVBoxLayout>(FPN_ML_Right);
    auto* methodsTop = NamedWidget(FPN_ML_Right, u"PNAMTB"_s);
    QHBoxLayout* methodsTopLayout = HeadingBar(methodsTop);
    FHLbMeth = HeadLabel(methodsTop, u"HLbMeth"_s);
    FHLbMeth->installEventFilter(this);
    methodsTopLayout->addWidget(FHLbMeth);
    methodsTopLayout->addStretch(1);
    FBT_HideMethodList = NamedButton(methodsTop, u"BT_HideMethodList"_s, QStyle::SP_ArrowLeft);
    methodsTopLayout->addWidget(FBT_HideMethodList);
    mlRightLayout->addWidget(methodsTop);
    auto* shadow = NamedWidget(FPN_ML_Right, u"PN_MethodShadow"_s);
    auto* shadowLayout = new QVBoxLayout(shadow);
    shadowLayout->setContentsMargins(0, 0, 0, 1);
    FMethodListView = new QListWidget(shadow);
    FMethodListView->setObjectName(u"MethodListView"_s);
    FMethodListView->setViewMode(QListView::IconMode);
    FMethodListView->setFlow(QListView::TopToBottom);
    // Together with the flow from top to bottom this keeps the commands in a single column that
    // scrolls, whatever the height of the window.
    FMethodListView->setWrapping(false);
    FMethodListView->setMovement(QListView::Static);
    FMethodListView->setResizeMode(QListView::Adjust);
    FMethodListView->setIconSize(QSize(48, 48));
    FMethodListView->setWordWrap(true);
    // With the default width of 159 a cell is 159 - 24 = 135 wide, which leaves room for the
    // scroll bar and the frame of the panel.
    FMethodListView->setGridSize(QSize(FSavedPNMethodSize - 24, 100));
    FMethodListView->setFrameShape(QFrame::NoFrame);
    connect(FMethodListView, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Guarded([&] { WOM_MethodListDblClick(item); }); });
    shadowLayout->addWidget(FMethodListView);
    mlRightLayout->addWidget(shadow, 1);
    methodsLayout->addWidget(FPN_ML_Right, 1);
    row->addWidget(FPN_WOMMethods);
    // Half of what remains beside the scroll bar and 32 pixels, less 2: with a scroll bar of 15
    // this is (159 - 15 - 32) / 2 - 2 = 54.
    FMethIconLeft = (FSavedPNMethodSize - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 32) / 2 - 2;

    // ---- Command area with the bar of open commands
    FPN_MethodActive = NamedWidget(window, u"PN_MethodActive"_s);
    auto* activeLayout = Tight<QHBoxLayout>(FPN_MethodActive);
    FPN_MethodActiveLeft = NamedWidget(FPN_MethodActive, u"PN_MethodActiveLeft"_s);
    FPN_MethodActiveLeft->setFixedWidth(2);
    activeLayout->addWidget(FPN_MethodActiveLeft);
    auto* activeColumn = Tight<QVBoxLayout>(nullptr);
    activeLayout->addLayout(activeColumn, 1);
    auto* topList = NamedWidget(FPN_MethodActive, u"MethodPanelTopList"_s);
    topList->setFixedHeight(56);
    auto* topListLayout = new QHBoxLayout(topList);
    topListLayout->setContentsMargins(2, 0, 2, 0);
    topListLayout->setSpacing(2);
    FPNLeft = NamedWidget(topList, u"PNLeft"_s);
    auto* leftLayout = Tight<QHBoxLayout>(FPNLeft);
    FBT_MaximizeMethodWindow =
        NamedButton(FPNLeft, u"BT_MaximizeMethodWindow"_s, QStyle::SP_TitleBarMaxButton);
    FBT_MinimizeMethodWindow =
        NamedButton(FPNLeft, u"BT_MinimizeMethodWindow"_s, QStyle::SP_TitleBarNormalButton);
    FLBActMeth = HeadLabel(FPNLeft, u"LBActMeth"_s);
    leftLayout->addWidget(FBT_MaximizeMethodWindow);
    leftLayout->addWidget(FBT_MinimizeMethodWindow);
    leftLayout->addWidget(FLBActMeth);
    topListLayout->addWidget(FPNLeft);
    auto* scroll = NamedWidget(topList, u"PNMethodScroll"_s);
    auto* scrollLayout = Tight<QHBoxLayout>(scroll);
    FBTMethLeft = NamedButton(scroll, u"BTMethLeft"_s, QStyle::SP_ArrowLeft);
    FBTMethRight = NamedButton(scroll, u"BTMethRight"_s, QStyle::SP_ArrowRight);
    FPNMethodScrollBound = NamedWidget(scroll, u"PNMethodScrollBound"_s);
    // On a resize the event filter pulls a scrolled icon panel back into the space gained.
    FPNMethodScrollBound->installEventFilter(this);
    FMethodIconPanel = NamedWidget(FPNMethodScrollBound, u"MethodIconPanel"_s);
    // Placed by hand and in no layout, because scrolling works by giving it a negative x inside
    // FPNMethodScrollBound, which cuts off what sticks out. It starts empty and hidden.
    FMethodIconPanel->setGeometry(0, 0, 0, 54);
    FMethodIconPanel->setVisible(false);
    scrollLayout->addWidget(FBTMethLeft);
    scrollLayout->addWidget(FPNMethodScrollBound, 1);
    scrollLayout->addWidget(FBTMethRight);
    topListLayout->addWidget(scroll, 1);
    auto* pnRight = NamedWidget(topList, u"PNRight"_s);
    auto* pnRightLayout = Tight<QHBoxLayout>(pnRight);
    FBT_CloseAllMethods = NamedButton(pnRight, u"BT_CloseAllMethods"_s, QStyle::SP_DialogCloseButton);
    FBT_CloseAllMethods->setEnabled(false);
    pnRightLayout->addWidget(FBT_CloseAllMethods);
    topListLayout->addWidget(pnRight);
    auto* pnHelp = NamedWidget(topList, u"PNHelp"_s);
    auto* pnHelpLayout = Tight<QHBoxLayout>(pnHelp);
    // These two buttons are kept in no member. Init_SetControlResources finds them by object name,
    // and a changed name would quietly cost them their tool tips.
    pnHelpLayout->addWidget(NamedButton(pnHelp, u"BT_Help"_s, QStyle::SP_DialogHelpButton));
    pnHelpLayout->addWidget(NamedButton(pnHelp, u"BT_Info"_s, QStyle::SP_MessageBoxInformation));
    topListLayout->addWidget(pnHelp);
    activeColumn->addWidget(topList);

    FCommandArea = new TBorlexCommandArea(FPN_MethodActive);
    FCommandArea->setObjectName(u"CommandArea"_s);
    FCommandArea->setAutoFillBackground(true);
    QPalette areaColours = FCommandArea->palette();
    areaColours.setColor(QPalette::Window, QColor(0xDE, 0xDB, 0xCB));
    FCommandArea->setPalette(areaColours);
    TBorlexCommandArea::Install(FCommandArea);
    FCommandArea->ShowForm(FCommandWindows->OpenMethods().PlaceHolder(), btr_Blend, true);
    // A node dragged from a tree onto the placeholder starts its default command.
    TMethodPlaceHolder::SetDraggedNodeResolver([this](const QDropEvent& event) -> TWOM_Elementar* {
        // The source of the drag tells which tree it came from, and that tree's current item
        // counts as the dragged node. A drag from elsewhere, or an item whose data is no
        // TWOM_Elementar, gives null.
        for (TBorlexTreeView* tree : {FDB_TreeView, FSY_TreeView}) {
            if (event.source() == tree)
                return dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(tree->currentItem()));
        }
        return nullptr;
    });
    activeColumn->addWidget(FCommandArea, 1);
    row->addWidget(FPN_MethodActive, 1);

    // ---- Buttons
    connect(FBT_ShowWOM, &QToolButton::clicked, this, [this] { WOM_ShowWOM(); });
    connect(FBT_HideWOM, &QToolButton::clicked, this, [this] { WOM_HideWOM(); });
    connect(FBT_ShowMethodList, &QToolButton::clicked, this, [this] { WOM_ShowMethodList(); });
    connect(FBT_HideMethodList, &QToolButton::clicked, this, [this] { WOM_HideMethodList(); });
    // Enlarging the command area means collapsing both panels, and restoring it means opening
    // both, hence the pairing of these buttons with WOM_HideFull and WOM_ShowFull.
    connect(FBT_MaximizeMethodWindow, &QToolButton::clicked, this, [this] { WOM_HideFull(); });
    connect(FBT_MinimizeMethodWindow, &QToolButton::clicked, this, [this] { WOM_ShowFull(); });
    connect(FBT_CloseAllMethods, &QToolButton::clicked, this,
            [this] { Guarded([this] { BT_CloseAllMethodsClick(); }); });
    connect(FTB_Start, &QToolButton::clicked, this, [this] { Guarded([this] { TB_StartClick(); }); });
    connect(FTB_Graph, &QToolButton::clicked, this, [this] { Guarded([this] { WOM_StartGraphics(false, {}); }); });
    connect(FTB_QV, &QToolButton::clicked, this, [this] { Guarded([this] { WOM_StartGraphics(true, {}); }); });
    connect(FBTMethLeft, &QToolButton::clicked, this, [this] {
        // One click moves the icons by 75 pixels, the same step eventFilter uses on a resize. The
        // arrows are brought up to date after every move.
        FMethodIconPanel->move(FMethodIconPanel->x() - 75, 0);
        WOM_CheckIconScoller();
    });
    connect(FBTMethRight, &QToolButton::clicked, this, [this] {
        // The bound of 0 keeps the first icon at the left edge: from -75 the panel goes to 0, and
        // a further click leaves it there.
        FMethodIconPanel->move(std::min(0, FMethodIconPanel->x() + 75), 0);
        WOM_CheckIconScoller();
    });

    Init_Menus();
    setAcceptDrops(true);
    // Gives the tree panel its first width; until this call it has none of its own. The two calls
    // after it set the buttons to match the panels just built.
    ApplyObjectsWidth(FSavedPNWOMSize);
    WOM_MinMaxMethodWindowState();
    WOM_CheckIconScoller();
}

void TBorlexOM::Init_SetControlResources()
{
    FHLbObj->setText(LocalizedString(1408));
    FHLbMeth->setText(LocalizedString(1412));
    FLBActMeth->setText(LocalizedString(1387) + u':');
    // Has to follow setText, because the size hint comes from the new text. With the label at 0
    // and a text 80 wide the panel becomes 0 + 80 + 10 + 52 = 142, where 52 is the room for two
    // buttons of 26.
    FPNLeft->setFixedWidth(FLBActMeth->x() + FLBActMeth->sizeHint().width() + 10 + 2 * 26);
    FMainPageControl->setTabText(0, LocalizedString(2424));
    FMainPageControl->setTabText(1, LocalizedString(2461));
    FBT_HideMethodList->setToolTip(LocalizedString(1293));
    FBT_ShowMethodList->setToolTip(LocalizedString(1299));
    FBT_HideWOM->setToolTip(LocalizedString(1286));
    FBT_ShowWOM->setToolTip(LocalizedString(1291));
    FBT_CloseAllMethods->setToolTip(LocalizedString(1234));
    FBT_MaximizeMethodWindow->setToolTip(LocalizedString(1271));
    FBT_MinimizeMethodWindow->setToolTip(LocalizedString(1283));
    FBTMethLeft->setToolTip(LocalizedString(1388));
    FBTMethRight->setToolTip(LocalizedString(1388));
    FTB_Graph->setProperty("Hint", LocalizedString(1001));
    FTB_QV->setProperty("Hint", LocalizedString(3557));
    FTB_Graph->setToolTip(LocalizedString(1001));
    FTB_QV->setToolTip(LocalizedString(3557));
    // An ampersand marks the shortcut letter in a menu text; in this label and in a tool tip it
    // would show as a character, so it is taken out.
    FHLbFile->setText(LocalizedString(1660).remove(u'&'));
    FHLbFile->setVisible(true);
    // The picture buttons of the page head, the tool bar and the help panel.
    FBT_Filemenu->setToolTip(LocalizedString(1660).remove(u'&'));
    FTB_Start->setToolTip(LocalizedString(10576));
    if (auto* help = findChild<QToolButton*>(u"BT_Help"_s))
        help->setToolTip(LocalizedString(2684).remove(u'&'));
    if (auto* info = findChild<QToolButton*>(u"BT_Info"_s))
        info->setToolTip(LocalizedString(1697).remove(u'&'));

    QString caption = u"Borlex 8.3"_s;
    if (const TWClass_SolutionDesign* design = ActiveSolutionDesign()) {
        // An empty caption counts as none and leaves the built-in title in place.
        const QString solutionCaption = design->Resources()->BorlexCaption();
        if (!solutionCaption.isEmpty())
            caption = solutionCaption;
    }
    setWindowTitle(caption);
    // Null on the first call from Init_CreateApplication, which makes the icon afterwards with the
    // title set here.
    if (FTrayIcon)
        FTrayIcon->setToolTip(caption);
    // The names of the root nodes are display texts too and have to follow when the texts are set
    // again.
    if (FDatabasesRoot)
        FDatabasesRoot->TreeViewUI_RefreshNodeName();
    if (FSystemRoot)
        FSystemRoot->TreeViewUI_RefreshNodeName();
}

void TBorlexOM::Init_PositionFromRegistry()
{
    // The stored number is kept as it is and limited only when applied: 1000 in the registry opens
    // the panel with 800. If the trees are collapsed, the value waits for WOM_ShowWOM.
    FSavedPNWOMSize = ExtReg_ReadInteger(MainWindowKey(), QString(), u"ObjectsWidth"_s, ObjectsDefaultWidth);
    if (TreesShown())
        ApplyObjectsWidth(FSavedPNWOMSize);
}

// Loads histories, graphics settings and layout types into the configuration; without a
// configuration it does nothing. One try block covers all steps, so an error skips those still to
// come and keeps what was read before it.
void TBorlexOM::Init_ReadRegConfig()
{
    try {
        TWClass_BorlexConfig* config = BorlexConfig();
        if (!config)
            return;
        ExtReg_ReadStringList(MainWindowKey(), u"ProjectHistory"_s, u"H"_s, 5, config->ProjectHistoryList());
        ExtReg_ReadStringList(u"ChildWindows\\GRFMAIN"_s, u"GraphicHistory"_s, u"H"_s, 10,
                              config->GraphicHistoryList());
        // The editor options with the graphics window's own settings.
        GraphicsWindowSettings().Read(CurrentGraphicsWindowFolders());
        // Read into a local list first, so an error while reading leaves the list in the
        // configuration untouched. On success the old list is replaced, not extended.
        QStringList layoutTypes;
        ReadRegistrySection(u"ChildWindows\\GRFMAIN"_s, u"LayoutTypes"_s, layoutTypes);
        config->LayoutTypesList() = layoutTypes;
        // absolutePath() ends without a slash, so one is added: an ini file in /data/borlex gives
        // "/data/borlex/".
        ExtReg_WriteString(QString(), u"System\\"_s, u"RootDir"_s,
                           QFileInfo(config->BorlexIniFileName()).absolutePath() + u'/');
        ExtReg_WriteString(QString(), u"System\\"_s, u"Build"_s, QCoreApplication::applicationVersion());
    } catch (const std::exception&) {
        // Settings that cannot be read leave the defaults.
    }
}

// The counterpart of Init_ReadRegConfig, with the same keys and value names. It runs on the way
// out of the destructor, where an escaping exception would end the program, so errors stop here.
void TBorlexOM::Done_WriteRegConfig()
{
    try {
        TWClass_BorlexConfig* config = BorlexConfig();
        if (!config)
            return;
        ExtReg_WriteStringList(MainWindowKey(), u"ProjectHistory"_s, u"H"_s, config->ProjectHistoryList());
        ExtReg_WriteStringList(u"ChildWindows\\GRFMAIN"_s, u"GraphicHistory"_s, u"H"_s,
                               config->GraphicHistoryList());
        // An empty list is not written, so a section stored earlier stays as it is.
        if (!config->LayoutTypesList().isEmpty())
            WriteRegistrySection(u"ChildWindows\\GRFMAIN"_s, u"LayoutTypes"_s, config->LayoutTypesList());
        GraphicsWindowSettings().Write();
    } catch (const std::exception&) {
        // The window goes away all the same.
    }
}

// The teardown, in an order that matters: first the callbacks into this window, then the command
// windows, the trees and their nodes, and last the application root and the configuration.
void TBorlexOM::FormDestroy()
{
    if (FDestroyed)
        return;
    // Set before any work, so that a second call, also one made during the teardown, returns at
    // once.
    FDestroyed = true;
    SetBorlexMessageHook({});
    DoneHelpHelper();
    try {
        WriteRegistryInteger(u"System\\"_s, QString(), u"Handle"_s, 0);
        // The saved width and not the current one, because a collapsed panel is only as wide as
        // its strip and would come back that narrow next time.
        ExtReg_WriteInteger(MainWindowKey(), QString(), u"ObjectsWidth"_s, FSavedPNWOMSize);
    } catch (const std::exception&) {
        // Settings that cannot be written are lost, nothing else.
    }
    TMethodPlaceHolder::SetDraggedNodeResolver({});
    // Command windows let go of their nodes before the trees go.
    if (FCommandWindows)
        FCommandWindows->OpenMethods().CloseAllBorlexMethods();
    // The tree items refer to the nodes, so they are cleared and the roots' connections cut before
    // the roots are destroyed.
    FDB_TreeView->TreeViewHandler()->Clear();
    FSY_TreeView->TreeViewHandler()->Clear();
    if (FDatabasesRoot)
        FDatabasesRoot->TreeViewUI_ClearConnection();
    if (FSystemRoot)
        FSystemRoot->TreeViewUI_ClearConnection();
    FDatabasesRoot.reset();
    FSystemRoot.reset();
    // Needs the configuration and has to stay ahead of FreeConfiguration.
    Done_WriteRegConfig();
    if (FSystemLibraryLoaded)
        FreeSystemLibrary();
    DoneSolutionDesign();
    BorlexMethodHandler().StartupMethods().clear();
    BorlexMethodHandler().SetRootNodes(nullptr, nullptr);
    UnRegisterMethodClasses();
    FCommandWindows.reset();
    // Only what this window created is freed, the application root first, as it was created last.
    if (FOwnsApplication)
        FreeBorlexApplication();
    if (FOwnsConfiguration)
        FreeConfiguration();
    BorlexProgramFlags().StartupComplete = false;
}

// ---- Panel states

bool TBorlexOM::TreesShown() const
{
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false while
    // the whole window is not on screen, as in a tray start, and the panels would then seem
    // collapsed.
    return !FPN_WOM_Right->isHidden();
}

bool TBorlexOM::MethodListShown() const
{
    return !FPN_ML_Right->isHidden();
}

// Equal minimum and maximum make the width fixed for the layout. Values outside the limits are
// moved to the nearest one: 100 becomes 150 and 900 becomes 800.
void TBorlexOM::ApplyObjectsWidth(int width)
{
    const int bounded = std::clamp(width, ObjectsMinWidth, ObjectsMaxWidth);
    FPN_WOMObjects->setMinimumWidth(bounded);
    FPN_WOMObjects->setMaximumWidth(bounded);
}

void TBorlexOM::SetObjectsWidth(int width)
{
    if (!TreesShown())
        return;
    ApplyObjectsWidth(width);
    // Takes the limited value from the minimum width, since width() may follow only when the
    // layout is next worked out.
    FSavedPNWOMSize = FPN_WOMObjects->minimumWidth();
}

// Does nothing if the trees are already open. The width comes from FSavedPNWOMSize, which
// collapsing leaves alone, so the panel returns as it was.
void TBorlexOM::WOM_ShowWOM()
{
    if (TreesShown())
        return;
    FPN_WOM_Left->setVisible(false);
    ApplyObjectsWidth(FSavedPNWOMSize);
    FSplitterObjectsMethods->setVisible(true);
    FPN_WOM_Right->setVisible(true);
    WOM_MinMaxMethodWindowState();
}

void TBorlexOM::WOM_HideWOM()
{
    if (!TreesShown())
        return;
    FPN_WOM_Right->setVisible(false);
    // Set directly, because ApplyObjectsWidth would raise the 23 of the strip to its minimum of
    // 150.
    FPN_WOMObjects->setMinimumWidth(StripWidth);
    FPN_WOMObjects->setMaximumWidth(StripWidth);
    FPN_WOM_Left->setVisible(true);
    // A collapsed panel must not be dragged wider, so the splitter goes with the trees.
    FSplitterObjectsMethods->setVisible(false);
    WOM_MinMaxMethodWindowState();
}

void TBorlexOM::WOM_ShowMethodList()
{
    if (MethodListShown())
        return;
    FPN_ML_Left->setVisible(false);
    FPN_WOMMethods->setFixedWidth(FSavedPNMethodSize);
    FPN_ML_Right->setVisible(true);
    FPN_MethodActiveLeft->setVisible(true);
    WOM_MinMaxMethodWindowState();
}

void TBorlexOM::WOM_HideMethodList()
{
    if (!MethodListShown())
        return;
    FPN_ML_Right->setVisible(false);
    FPN_WOMMethods->setFixedWidth(StripWidth);
    FPN_ML_Left->setVisible(true);
    // The narrow gap beside the command area is shown only together with the open list.
    FPN_MethodActiveLeft->setVisible(false);
    WOM_MinMaxMethodWindowState();
}

// Collapses both panels; nothing happens if both are collapsed already. The two calls skip a panel
// that is closed, so it also works from a half-open state.
void TBorlexOM::WOM_HideFull()
{
    if (!TreesShown() && !MethodListShown())
        return;
    FWOM_CloseMode = false;
    WOM_HideMethodList();
    WOM_HideWOM();
    WOM_MinMaxMethodWindowState();
}

void TBorlexOM::WOM_ShowFull()
{
    if (TreesShown() && MethodListShown())
        return;
    FWOM_CloseMode = true;
    WOM_ShowWOM();
    WOM_ShowMethodList();
    WOM_MinMaxMethodWindowState();
}

// Each button is enabled as long as it has something to do. With one panel open and one collapsed
// both are enabled. Every method that changes a panel ends with this call.
void TBorlexOM::WOM_MinMaxMethodWindowState()
{
    FBT_MaximizeMethodWindow->setEnabled(TreesShown() || MethodListShown());
    FBT_MinimizeMethodWindow->setEnabled(!TreesShown() || !MethodListShown());
}

// Moves one step through the panel states. From both open the steps are: list closed, trees
// closed, trees open, list open, and so round again. "Only the trees open" occurs twice in this
// cycle, and FWOM_CloseMode tells the way down from the way up.
void TBorlexOM::StepPanelState()
{
    const bool trees = TreesShown();
    const bool methods = MethodListShown();
    if (trees && methods) {
        WOM_HideMethodList();
        FWOM_CloseMode = true;
    } else if (trees && !methods) {
        if (FWOM_CloseMode) {
            WOM_HideWOM();
            FWOM_CloseMode = false;
        } else {
            WOM_ShowMethodList();
            FWOM_CloseMode = true;
        }
    } else if (!trees && !methods) {
        WOM_ShowWOM();
        FWOM_CloseMode = false;
    } else if (FWOM_CloseMode) {
        // Reached only with the trees collapsed and the list open, a state outside the normal
        // cycle that the hide button of the trees can produce. Depending on the mode the list
        // closes too, or the trees open again; both lead back into the cycle.
        WOM_HideMethodList();
        FWOM_CloseMode = false;
    } else {
        WOM_ShowWOM();
        FWOM_CloseMode = true;
    }
}

// ---- Window events

void TBorlexOM::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Queued, so that showing the window is finished before the long start work begins. Several
    // shows can queue several calls, which is why FormActivate tests the flag again.
    if (FFirstActivate)
        QMetaObject::invokeMethod(
            this, [this] { FormActivate(); }, Qt::QueuedConnection);
}

void TBorlexOM::FormActivate()
{
    if (!FFirstActivate)
        return;
    Init_FirstActivate(true);
    // The start command runs by itself only when the start went through and no start-up commands
    // were counted.
    if (BorlexProgramFlags().StartupComplete && FStartUpMethodsCount == 0)
        TB_StartClick();
}

void TBorlexOM::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// Asks in two stages, first the pending change and then all open commands, and closes nothing
// until both agree. A refusal therefore leaves every command window open.
bool TBorlexOM::FormCloseQuery()
{
    TBorlexMethods& methods = BorlexMethods();
    bool allowed = true;
    try {
        allowed = methods.CheckAllowChange(false, true);
    } catch (const std::exception&) {
        // A check that fails with an exception counts as consent; otherwise an error there could
        // keep the window from ever closing.
        allowed = true;
    }
    if (allowed) {
        // Stays CWT_Unknown if no particular window is named as refusing, and then no message is
        // posted.
        TMethodIdent refusing = CWT_Unknown;
        methods.AllowAllClosing(allowed, refusing);
        // The refusing window comes to the front, so that the user sees why.
        if (!allowed && refusing != CWT_Unknown)
            PostBorlexMessage({2, refusing, {}});
    }
    if (allowed) {
        methods.CloseAllBorlexMethods();
        WOM_RefreshActiveMethodList();
        return true;
    }
    // After a refusal the window must be in sight, also when the request to close came while it
    // was minimised.
    if (isMinimized())
        showNormal();
    else
        raise();
    return false;
}

// Returning true consumes the event, so the watched widget does not see it. Events that are only
// observed, such as the resize of the icon bar, go on to the base class.
bool TBorlexOM::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == FHLbObj) {
            WOM_HideWOM();
            return true;
        }
        if (watched == FHLbMeth) {
            WOM_HideMethodList();
            return true;
        }
        if (watched == FHLbFile) {
            Guarded([this] { BT_FilemenuClick(); });
            return true;
        }
    }
    if (watched == FPNMethodScrollBound && event->type() == QEvent::Resize) {
        // Moves the scrolled icons back while a whole step still fits. With x = -150, a width of
        // 300 and 240 visible, -150 + 300 + 75 = 225 fits and x becomes -75; then -75 + 300 + 75 =
        // 300 is too wide and the loop ends.
        while (FMethodIconPanel->x() < 0 &&
               FMethodIconPanel->x() + FMethodIconPanel->width() + 75 <= FPNMethodScrollBound->width())
            FMethodIconPanel->move(FMethodIconPanel->x() + 75, 0);
        WOM_CheckIconScoller();
    }
    if (event->type() == QEvent::ToolTip) {
        for (TBorlexTreeView* tree : {FDB_TreeView, FSY_TreeView}) {
            if (watched != tree->viewport())
                continue;
            auto* help = static_cast<QHelpEvent*>(event);
            QTreeWidgetItem* item = tree->itemAt(help->pos());
            tree->LastHintNode = item;
            const auto* node = dynamic_cast<const TWOM_Elementar*>(TBorlexTreeView::NodeData(item));
            const QString hint = node ? node->GetHint() : QString();
            // A tip left over from another node would otherwise stay up over one without a hint.
            if (hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), hint, tree->viewport());
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        for (TBorlexTreeView* tree : {FDB_TreeView, FSY_TreeView}) {
            // Consumed only if WOM_TreeViewOnKey has used the key; the others, such as those for
            // moving about, go on to the tree.
            if (watched == tree && WOM_TreeViewOnKey(tree, *static_cast<QKeyEvent*>(event)))
                return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            for (TBorlexTreeView* tree : {FDB_TreeView, FSY_TreeView}) {
                if (watched == tree->viewport()) {
                    // The position is relative to the viewport, which received the event.
                    // Consuming the press keeps the tree from reacting to it as well, so this call
                    // alone decides what a right click does.
                    WOM_TreeViewOnMouseDown(tree, mouse->position().toPoint());
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QPoint TBorlexOM::GetCenterPos() const
{
    // For a window at x = 100 with a width of 800 the centre is 100 + 400 = 500; odd sizes are
    // rounded down.
    return {x() + width() / 2, y() + height() / 2};
}
