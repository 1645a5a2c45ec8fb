/*
 * Runs a tabbed graphics window whose menu items, tool buttons and keys all come from one command
 * table. A click or key ends in ExecuteCommand, which asks the command's state, runs its action
 * guarded and refreshes the controls; recent files go straight to LoadFile. Page operations work
 * mostly on the active tab, whose index is also the index into FGRFPages. Surfaces and section
 * tools report back by numbered notices through PostNotice to HandleMWWMessage. Whatever replaces
 * a document first closes the property connection, usually with a TPropConnectionPause, and
 * reopens it afterwards. InitMethod has to run before InitAfterShow, and DoneMethod drops the
 * pages without asking, so the questions belong to CanDestroyMethod.
 */
#include "graphicswindow/ui/TGRF_MAIN.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "documents/TW_DocumentItem.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexOwnedHook.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/WL_OBJ.h"
#include "graphicswindow/hooks/IBorlexArchiveDocuments.h"
#include "graphicswindow/hooks/IBorlexBoundNode.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/IBorlexSectionTools.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_MAIN_Parts.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/surface/TWG_SurfacePrintUI.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TEIO_OpenName.h"
#include "gui/TEIO_SaveName.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// A panel of the status bar: the text before the first tab on the first line, the rest on a
// second line one text height lower.
class TGRF_StatusPanel : public QWidget
{
public:
    TGRF_StatusPanel(QWidget* parent, int width, Qt::Alignment alignment) : QWidget(parent), FAlignment(alignment)
    {
        setFixedWidth(width);
        setFixedHeight(31);
    }
    void SetText(const QString& text)
    {
        // Notices set these texts again and again; an unchanged text causes no repaint.
        if (text == FText)
            return;
        FText = text;
        update();
    }
    const QString& Text() const { return FText; }

protected:
    // Splits at the first tab: "Pos\t12" draws "Pos" on the first line and "12" below it, both
    // with the same horizontal alignment.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Without a tab indexOf gives -1, and the whole text goes on the first line.
        const int tab = static_cast<int>(FText.indexOf(u'\t'));
        const QString first = tab < 0 ? FText : FText.left(tab);
        const int lineHeight = fontMetrics().height();
        const QRect line(2, 1, width() - 4, lineHeight);
        painter.drawText(line, static_cast<int>(FAlignment | Qt::AlignVCenter), first);
        // Further tabs stay inside the second line's text, since the split is made once.
        if (tab >= 0)
            painter.drawText(line.translated(0, lineHeight), static_cast<int>(FAlignment | Qt::AlignVCenter),
                             FText.mid(tab + 1));
    }

private:
    QString FText;
    // Holds the horizontal part; the vertical centring is added when painting.
    Qt::Alignment FAlignment;
};

namespace TGRFMainDetail {

// The next three names together address the stored tool bar state. RestoreToolbars and
// StoreToolbars have to use the same ones, or the places are written where nobody reads them.
const QString WindowKey = u"ChildWindows\\GRFMAIN"_s;
const QString ToolbarsSection = u"Toolbars"_s;
const QString ToolbarsValue = u"State"_s;
const QString GraphicsFolderKey = u"Graphics"_s;

constexpr uint16_t TextWindowCaption = 3606;
constexpr uint16_t TextFileMenu = 1660;
constexpr uint16_t TextViewMenu = 10711;
constexpr uint16_t TextEditMenu = 1666;
constexpr uint16_t TextLayoutListMenu = 1602;
constexpr uint16_t TextOpenFilter = 3084;
constexpr uint16_t TextFilterLayoutList = 1435;
constexpr uint16_t TextFilterGraphic = 1564;
constexpr uint16_t TextFilterLayout = 1407;
constexpr uint16_t TextFilterCollection = 10058;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextSaveGraphicQuery = 1039;
constexpr uint16_t TextSaveLayoutListQuery = 1595;
constexpr uint16_t TextDefaultListMissing = 1591;
constexpr uint16_t TextSaveArchiveAsFile = 2888;
constexpr uint16_t TextPropertiesTitle = 1098;
constexpr int32_t HelpIdGraphics = 33;
constexpr int32_t HelpIdQuickView = 149;
// BuildCommands creates this many history actions and PrepareFileMenu indexes FHistoryActions up
// to the same number, so both loops have to keep using this constant.
constexpr int RecentFilesShown = 10;

// A file name has the extension (letter case aside).
// " " and the name of the document's active layer.
QString ActiveLayerText(const TWClass_Graphic* graphic)
{
    // A missing document or one without layers gives an empty text, which blanks the layer panel.
    const TWClass_Layers* layers = graphic ? graphic->Layers() : nullptr;
    return layers ? u" "_s + layers->NameByNumber(graphic->ActLayer()) : QString();
}

bool HasExtension(const QString& fileName, const QString& extension)
{
    // suffix() is the part after the last dot, without the dot: "list.v2.wll" gives "wll" and
    // matches "WLL", so the extension is passed without a dot.
    return QFileInfo(fileName).suffix().compare(extension, Qt::CaseInsensitive) == 0;
}

QString FilterOf(uint16_t textNumber)
{
    return LocalizedString(textNumber);
}

// The menu's action with that name and the tag of its command.
QAction* AddCommandAction(QMenu* menu, const TGRF_Command& command)
{
    QAction* action = menu->addAction(BorlexListIcon(command.PictureList, command.Picture),
                                      TGRF_Commands::MenuCaption(command));
    action->setObjectName(command.MenuItemName);
    // DoToolButtonClick reads this property to find the command; an action without it does nothing
    // when triggered.
    action->setProperty("Tag", command.Number);
    action->setToolTip(TGRF_Commands::Hint(command));
    action->setStatusTip(TGRF_Commands::Hint(command));
    return action;
}

// The windows' print dialogs: one freed after a wait may have a newer window's standing over it,
// which puts it back when that one closes; it then opens its dialogs over the active window.
TBorlexOwnedHook<IBorlexPrintUI, TWG_SurfacePrintUI>& WindowPrintUIs()
{
    // One holder for all graphics windows, made when the first window asks for it. The callback
    // takes the parent widget from a print UI, so that it does not point at a window that is gone.
    static TBorlexOwnedHook<IBorlexPrintUI, TWG_SurfacePrintUI> printUIs(
        [](TWG_SurfacePrintUI& printUI) { printUI.SetParentWidget(nullptr); });
    return printUIs;
}

} // namespace TGRFMainDetail

using namespace TGRFMainDetail;

// --- Property connection ----------------------------------------------------------------------------

TPropConnectionPause::TPropConnectionPause(TGRF_MAIN& window)
    : FWindow(window), FWasStopped(window.PropConnectionStopped)
{
    // With nested pauses only the outermost one closes and reopens the connection. DoFileSave may
    // reach LoadFile, for example: LoadFile's own pause finds the flag set, remembers that and
    // leaves the connection alone at its end.
    if (!FWasStopped)
        FWindow.ClosePropConnection();
    FWindow.PropConnectionStopped = true;
}

TPropConnectionPause::~TPropConnectionPause()
{
    // The flag goes back first, because CheckPropConnection does nothing while it is set.
    FWindow.PropConnectionStopped = FWasStopped;
    if (!FWasStopped)
        FWindow.CheckPropConnection();
}

void TGRF_MAIN::ClosePropConnection()
{
    // Unlike CheckPropConnection this does not look at PropConnectionStopped, so a page can be
    // removed in the middle of a pause and the handler is still told.
    if (OnPropConnectionClose)
        OnPropConnectionClose();
}

void TGRF_MAIN::CheckPropConnection()
{
    // Inside a pause this is a no-op; the end of the outermost pause makes up for it.
    if (!PropConnectionStopped && OnPropConnectionCheck)
        OnPropConnectionCheck();
}

// --- Window ---------------------------------------------------------------------------------------

TGRF_MAIN::TGRF_MAIN(QWidget* parent)
    : TBorlexMethodForm(parent), FPrintUI(&WindowPrintUIs().Install(std::make_unique<TWG_SurfacePrintUI>()))
{
    setObjectName(u"GRF_MAIN"_s);
    FPrintUI->SetParentWidget(this);
    FSectionTools.Owner = this;
    // The section tools' notices take the same way as those of the surfaces, so both are handled
    // in HandleMWWMessage.
    FSectionTools.Post = [this](int32_t code, int32_t detail) { PostNotice(code, detail); };
    // The order matters: BuildCommands hangs its tool bars on the dock that BuildWindow creates.
    BuildWindow();
    BuildCommands();
    BuildPropertyPanel();
}

TGRF_MAIN::~TGRF_MAIN()
{
    // The filter sees the events of the whole application, so it is taken off before the parts it
    // uses go.
    qApp->removeEventFilter(this);
    DonePropertyPanel();
    IBorlexSectionTools::Current().Release(FSectionTools);
    // The member is null before the panel's destructor runs, so code called from there, such as
    // the document handler set in AddPage, finds no panel instead of a half-destroyed one.
    delete std::exchange(FPropsPanel, nullptr);
    WindowPrintUIs().Remove(FPrintUI);
}

void TGRF_MAIN::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FCaptionPanel = new QLabel(this);
    FCaptionPanel->setObjectName(u"CaptionPanel"_s);
    layout->addWidget(FCaptionPanel);
    // The tool bars dock around the pages as in a main window.
    FDock = new QMainWindow(this);
    // A QMainWindow is a window of its own by default even with a parent; this flag makes it an
    // embedded child that the layout can hold.
    FDock->setWindowFlags(Qt::Widget);
    FDock->setObjectName(u"GRFDock"_s);
    layout->addWidget(FDock, 1);
    auto* side = new QWidget(FDock);
    side->setObjectName(u"PNGraphicSide"_s);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    FPageCt = new QTabWidget(side);
    FPageCt->setObjectName(u"PageCt"_s);
    FPageCt->setDocumentMode(true);
    sideLayout->addWidget(FPageCt);
    FDock->setCentralWidget(side);
    // FClosingPages is set while AddPage inserts a tab and while DoneMethod empties the window;
    // the tab changes caused by that are no choice of the user and must not run PageChanged.
    QObject::connect(FPageCt, &QTabWidget::currentChanged, this, [this](int) {
        if (!FClosingPages)
            PageChanged();
    });
    FPageCt->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(FPageCt->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The menu's commands act on the active page, so a right click on another tab, or beside
        // the tabs, opens nothing.
        if (IsQuickViewMode() || FPageCt->tabBar()->tabAt(pos) != FPageCt->currentIndex())
            return;
        // The flag has to stand until exec() returns: showing the menu runs PrepareFileMenu once
        // more through aboutToShow, and that call must see it too.
        FilePopupFromTab = true;
        PrepareFileMenu();
        FPUFile->exec(FPageCt->tabBar()->mapToGlobal(pos));
        FilePopupFromTab = false;
    });
    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(u"MethodStatusBar"_s);
    FStatusBar->setSizeGripEnabled(false);
    FStatusBar->setFixedHeight(31);
    // Panel 0 shows the current element's name, 1 to 3 its position, size and fix texts, and 4 the
    // active layer. HandleMWWMessage and SetControlText address the panels by these indexes.
    const int widths[5] = {270, 150, 150, 100, 50};
    for (int i = 0; i < 5; ++i) {
        FStatusPanels[static_cast<size_t>(i)] =
            new TGRF_StatusPanel(FStatusBar, widths[i], i == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        FStatusPanels[static_cast<size_t>(i)]->setObjectName(u"StatusPanel%1"_s.arg(i));
        FStatusBar->addWidget(FStatusPanels[static_cast<size_t>(i)], i == 4 ? 1 : 0);
    }
    layout->addWidget(FStatusBar);
    // The window sees the keys of its controls before they do.
    qApp->installEventFilter(this);
}

void TGRF_MAIN::BuildCommands()
{
    auto* menuBar = new QToolBar(FDock);
    // Qt's saveState and restoreState recognise tool bars by their object names; a renamed bar
    // loses its stored place.
    menuBar->setObjectName(u"GRFTBMenu"_s);
    menuBar->setFloatable(false);
    FDock->addToolBar(Qt::TopToolBarArea, menuBar);
    // The menu bar is one of the tool bars, so the quick view hides it together with them.
    FToolBars.push_back(menuBar);
    // Makes a text button with a drop-down menu. The menu belongs to the window and not to the
    // button, and is returned so that the table's rows can be added to it.
    auto addMenu = [this, menuBar](const QString& buttonName, const QString& menuName, uint16_t text) {
        auto* menu = new QMenu(this);
        menu->setObjectName(menuName);
        auto* button = new QToolButton(menuBar);
        button->setObjectName(buttonName);
        button->setText(LocalizedString(text));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMenu(menu);
        menuBar->addWidget(button);
        return menu;
    };
    FPUFile = addMenu(u"TB_CmdFile"_s, u"PUFile"_s, TextFileMenu);
    QMenu* editMenu = addMenu(u"TB_CmdEdit"_s, u"PUEdit"_s, TextEditMenu);
    FPUView = addMenu(u"TB_CmdView"_s, u"PUView"_s, TextViewMenu);
    BuildCommandMenus(menuBar);
    FPUEditWLL = editMenu->addMenu(LocalizedString(TextLayoutListMenu));
    FPUEditWLL->setObjectName(u"PUEditWLL"_s);
    FPUEditWLL->menuAction()->setObjectName(u"CmdEditWLL"_s);
    // The file menu needs its recent files filled in and some items hidden before it opens; for
    // the two menus below a refresh of the command states is enough.
    QObject::connect(FPUFile, &QMenu::aboutToShow, this, [this] { PrepareFileMenu(); });
    for (QMenu* menu : {FPUView, FPUEditWLL})
        QObject::connect(menu, &QMenu::aboutToShow, this, [this] { SetControlStatus(); });

    // Finds the bar by name or creates it at first use, so the default order of the bars is the
    // order in which the table's rows first name them.
    auto toolBar = [this](const QString& name) -> QToolBar* {
        for (QToolBar* bar : FToolBars)
            if (bar->objectName() == name)
                return bar;
        auto* bar = new QToolBar(FDock);
        bar->setObjectName(name);
        bar->setFloatable(false);
        bar->setIconSize(QSize(24, 24));
        FDock->addToolBar(Qt::TopToolBarArea, bar);
        FToolBars.push_back(bar);
        return bar;
    };
    // A row can give a menu item, a tool button, both or neither, and the order of the rows is the
    // order in the menus and bars. The menus have to exist by now; a row whose menu is not found
    // gets no item.
    for (const TGRF_Command& command : TGRF_Commands::Table()) {
        if (QMenu* menu = command.Menu.isEmpty() ? nullptr : CommandMenu(command.Menu)) {
            if (command.Number == TGRF_Commands::CmdFileWinClose) {
                // The recent files come before the item that closes the window.
                FHistoryBreak = menu->addSeparator();
                FHistoryBreak->setObjectName(u"CmdHistBreak"_s);
                // The actions are created once, empty and hidden, and PrepareFileMenu fills them
                // each time. CmdHist1 to CmdHist10 carry the list indexes 0 to 9.
                for (int i = 1; i <= RecentFilesShown; ++i) {
                    QAction* history = menu->addAction(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Documents),
                                                       QString());
                    history->setObjectName(u"CmdHist%1"_s.arg(i));
                    // All history actions share one tag; HistoryIndex tells DoToolButtonClick
                    // which file is meant.
                    history->setProperty("Tag", TGRF_Commands::CmdHist);
                    history->setProperty("HistoryIndex", i - 1);
                    history->setVisible(false);
                    QObject::connect(history, &QAction::triggered, this, [this, history] { DoToolButtonClick(history); });
                    FHistoryActions.push_back(history);
                }
                menu->addSeparator()->setObjectName(u"N12"_s);
            }
            QAction* action = AddCommandAction(menu, command);
            QObject::connect(action, &QAction::triggered, this, [this, action] { DoToolButtonClick(action); });
            FMenuActions.emplace_back(command.Number, action);
        }
        // A row of PNQVGrfTools gets no button here, because no bar of that name is to be created
        // in the dock.
        if (!command.ToolBar.isEmpty() && command.ToolBar != u"PNQVGrfTools"_s) {
            QToolBar* bar = toolBar(command.ToolBar);
            QAction* action = bar->addAction(BorlexListIcon(command.PictureList, command.Picture),
                                             TGRF_Commands::Hint(command));
            action->setProperty("Tag", command.Number);
            action->setToolTip(TGRF_Commands::Hint(command));
            // The bar makes the button for the action itself, so its name and context menu can be
            // set only after the action is added.
            if (QWidget* button = bar->widgetForAction(action)) {
                button->setObjectName(command.ButtonName);
                // A right click on the section tool's button opens its settings menu.
                if (command.Number == TGRF_EditCommands::CmdSection) {
                    button->setContextMenuPolicy(Qt::CustomContextMenu);
                    QObject::connect(button, &QWidget::customContextMenuRequested, this,
                                     [this] { ShowSectionToolMenu(); });
                }
            }
            QObject::connect(action, &QAction::triggered, this, [this, action] { DoToolButtonClick(action); });
            FButtonActions.emplace_back(command.Number, action);
        }
    }
    FinishCommandMenus();
    // Has to come after the last bar is created, since restoreState places the bars it finds by
    // name. The stored state also holds the visibility of each bar, so all are shown again
    // afterwards.
    RestoreToolbars();
    for (QToolBar* bar : FToolBars)
        bar->setVisible(true);
}

void TGRF_MAIN::RestoreToolbars()
{
    // The state is binary and kept as Base64 text. A missing value gives an empty array, which is
    // skipped below.
    const QByteArray state = QByteArray::fromBase64(
        ExtReg_ReadString(WindowKey, ToolbarsSection, ToolbarsValue, QString()).toLatin1());
    // A damaged value is refused whole and the default places stay.
    if (!state.isEmpty())
        FDock->restoreState(state);
}

void TGRF_MAIN::StoreToolbars() const
{
    try {
        ExtReg_WriteString(WindowKey, ToolbarsSection, ToolbarsValue, QString::fromLatin1(FDock->saveState().toBase64()));
    } catch (const std::exception&) {
        // Positions that cannot be stored are simply not kept.
    }
}

QAction* TGRF_MAIN::MenuAction(int32_t number) const
{
    // Gives the first item with that number. Many commands have no menu item, so callers have to
    // test for null.
    for (const auto& [tag, action] : FMenuActions)
        if (tag == number)
            return action;
    return nullptr;
}

QAction* TGRF_MAIN::ButtonAction(int32_t number) const
{
    // Looks at tool buttons alone; a command that exists only in a menu gives null here.
    for (const auto& [tag, action] : FButtonActions)
        if (tag == number)
            return action;
    return nullptr;
}

// --- TBorlexMethodForm --------------------------------------------------------------------------------

void TGRF_MAIN::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TextWindowCaption));
}

void TGRF_MAIN::InitMethod()
{
    // StartWithQV and LoadOnStartFile are reset here and read in InitAfterShow, so a different
    // start has to be set between the two calls.
    StartWithQV = true;
    LoadOnStartFile.clear();
    PropConnectionStopped = false;
    PropChangeInWork = false;
    QVCalculationStopped = false;
    SetQuickViewLook(true);
    // DoneMethod leaves no page behind, so a window that is started again gets its first blank
    // page here. Other code counts on at least one page being there.
    if (FGRFPages.Count() == 0)
        AddPage(0);
}

void TGRF_MAIN::DoneMethod()
{
    DonePropertyPanel();
    // saveState records hidden bars as hidden, and the quick view hides them all; they are shown
    // first so that this does not get into the stored state.
    for (QToolBar* bar : FToolBars)
        bar->setVisible(true);
    StoreToolbars();
    // Keeps PageChanged from running for each neighbour that becomes active while the pages go.
    FClosingPages = true;
    // Works on FGRFPages directly, because RemoveGraphicPage would put a blank page in place of
    // the last one and the loop would not end.
    while (FGRFPages.Count() > 0)
        FGRFPages.DeleteGRFPage(FGRFPages.Count() - 1, *FPageCt);
    FClosingPages = false;
}

void TGRF_MAIN::InitAfterShow()
{
    // Pages that were added before the window was shown are connected now.
    for (int32_t i = 0; i < FGRFPages.Count(); ++i)
        FGRFPages.Page(i)->ConnectDocument();
    if (StartWithQV) {
        Guarded([this] { QuickView_Enter(); });
    } else {
        ShowFullGraphic();
        if (!LoadOnStartFile.isEmpty()) {
            // The name is taken and cleared before loading, so a file that fails is not tried
            // again at the next call.
            const QString file = LoadOnStartFile;
            LoadOnStartFile.clear();
            Guarded([this, file] { LoadFile(file, true, true, false); });
        }
    }
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::SetQuickViewLook(bool on)
{
    FDock->setVisible(true);
    for (QToolBar* bar : FToolBars)
        bar->setVisible(!on);
    FPageCt->setVisible(!on);
    FStatusBar->setVisible(!on);
}

bool TGRF_MAIN::IsQuickViewMode() const
{
    // The hidden status bar is itself the mark of the quick-view mode; hiding it for another
    // reason would switch the mode. isHidden() is used because it also answers correctly while the
    // window itself is not yet shown, when isVisible() would be false in both modes.
    return FStatusBar->isHidden();
}

void TGRF_MAIN::ShowFullGraphic()
{
    QuickView_Off(false);
    StartWithQV = false;
    SetQuickViewLook(false);
    SetControlStatus();
    SetControlText();
}

int32_t TGRF_MAIN::GetHelpID() const
{
    if (IsQuickViewMode())
        return HelpIdQuickView;
    // While the panel shows a page, the help is that of the page's node; a node without a help
    // page of its own leaves the window's.
    if (Props_PageActive()) {
        // Only a number above 0 counts as a help page of the node.
        const int32_t node = FPropsPanel->FrameHandler().GetHelpID();
        if (node > 0)
            return node;
    }
    return HelpIdGraphics;
}

bool TGRF_MAIN::AcceptWOMClass()
{
    // The pages keep their documents whatever node is chosen.
    return true;
}

void TGRF_MAIN::LoadWOMClass()
{
    // The pages' refill reports what fails, as the window's commands do: the node stays chosen.
    Guarded([this] { ApplyNodeToPages(); });
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::RemoveObjFromMethod()
{
    // The node is forgotten first: the frames and the quick view lose its objects, instead of
    // loading and drawing them once more just before the next node's come.
    ReleaseWOMClass();
    TBorlexMethodForm::RemoveObjFromMethod();
    Guarded([this] { ApplyNodeToPages(); });
    SetControlStatus();
    SetControlText();
}

bool TGRF_MAIN::CanDestroyMethod()
{
    if (FQVPrinting) {
        // Not now, inside the print's loop: the print stops at its next object and the window
        // closes then, without a half-written file.
        FCloseAfterPrint = true;
        // Asks the running print to stop; FCloseAfterPrint, set just before, remembers that the
        // window wants to close.
        BorlexProgramFlags().ActionCancelRequested = true;
        return false;
    }
    return TryRemoveAllPages();
}

// --- Texts and status -------------------------------------------------------------------------------

void TGRF_MAIN::SetControlText()
{
    // Without a page only the caption is cleared; the tabs and status panels keep what they show.
    TGRF_Page* page = GetActGRFPage();
    if (!page) {
        FCaptionPanel->clear();
        return;
    }
    const TWClass_Graphic* graphic = page->GRFWin()->Model().Graphic();
    const QString description = graphic ? graphic->Description() : QString();
    ShowPageTabCaption(FPageCt->currentIndex());
    const QString file = page->GRFWin()->Model().GetGraphicFullFileName();
    const QString inBrackets = file.isEmpty() ? QString() : u"("_s + file + u")"_s;
    // A description "Plan" with the file "/a/plan.grf" gives "  Plan    (/a/plan.grf)"; without a
    // description it is "  (/a/plan.grf)", and a document without a file shows no brackets.
    FCaptionPanel->setText(description.isEmpty() ? QString(u"  "_s + inBrackets)
                                                 : QString(u"  "_s + description + u"    "_s + inBrackets));
    FCaptionPanel->setToolTip(LocalizedString(TextPropertiesTitle));
    FStatusPanels[4]->SetText(ActiveLayerText(graphic));
}

void TGRF_MAIN::ShowPageTabCaption(int32_t index)
{
    // A layout list page has its name in angle brackets, as in "<name>". An index without a page
    // changes nothing.
    if (TGRF_Page* page = FGRFPages.Page(index))
        FPageCt->setTabText(index, page->GRFWin()->Model().IsLayoutListPage() ? u"<"_s + page->GetShortName() + u">"_s
                                                                              : page->GetShortName());
}

QString TGRF_MAIN::StatusText(int panel) const
{
    // A panel number outside 0 to 4 gives an empty text.
    return panel >= 0 && panel < 5 ? FStatusPanels[static_cast<size_t>(panel)]->Text() : QString();
}

QString TGRF_MAIN::CaptionText() const
{
    return FCaptionPanel->text();
}

void TGRF_MAIN::SetControlStatus()
{
    // Each command is asked anew, in the buttons and then in the menus, so a command with both
    // gets the same answer twice and no state is kept between calls.
    for (const auto& [tag, action] : FButtonActions)
        action->setEnabled(GetControlStatus(tag) != 0);
    for (const auto& [tag, action] : FMenuActions)
        action->setEnabled(GetControlStatus(tag) != 0);
    if (TWGPaintForm* surface = ActSurface()) {
        // The page count is appended to the tool tips of both page buttons, so it has to be
        // renewed whenever the states are.
        const QString hint = surface->Model().PageCountHint();
        if (QAction* next = ButtonAction(TGRF_Commands::CmdNextPage))
            next->setToolTip(LocalizedString(1385) + hint);
        if (QAction* previous = ButtonAction(TGRF_Commands::CmdPrevPage))
            previous->setToolTip(LocalizedString(1386) + hint);
    }
    UpdateCommandStates();
}

int32_t TGRF_MAIN::GetControlStatus(int32_t tag)
{
    // Without a page no command is available, the recent files included.
    if (!GetActGRFPage())
        return 0;
    const TGRF_Command* command = TGRF_Commands::Find(tag);
    // The recent files share a number that has no row in the table; apart from them an unknown
    // number counts as disabled.
    if (!command)
        return tag == TGRF_Commands::CmdHist ? 1 : 0;
    // A row without an Enabled function is disabled as well, so a new command has to bring one.
    return command->Enabled && command->Enabled(*this) ? 1 : 0;
}

void TGRF_MAIN::DoToolButtonClick(QObject* sender)
{
    if (!sender)
        return;
    const QVariant tag = sender->property("Tag");
    // A sender without a tag, or with the tag -1, stands for no command.
    if (!tag.isValid() || tag.toInt() == -1)
        return;
    if (tag.toInt() == TGRF_Commands::CmdHist) {
        const int index = sender->property("HistoryIndex").toInt();
        // The list is read again at the click and may be shorter than when the menu was filled,
        // hence the range check below.
        const QStringList files = RecentFiles();
        if (index >= 0 && index < files.size())
            Guarded([this, file = files[index]] { LoadFile(file, false, true, true); });
        return;
    }
    ExecuteCommand(tag.toInt());
}

void TGRF_MAIN::ExecuteCommand(int32_t number)
{
    // The state is worked out again here and not read from the action, so a caller that did not
    // look first still cannot run a disabled command.
    if (GetControlStatus(number) == 0)
        return;
    const TGRF_Command* command = TGRF_Commands::Find(number);
    if (!command || !command->Action)
        return;
    // A command may end with the window gone (it closed it, or a close waited for its loop).
    const QPointer<TGRF_MAIN> alive(this);
    Guarded([this, command] { command->Action(*this); });
    // The pointer turns null when the window was destroyed by the command; the refresh would then
    // touch freed members.
    if (alive)
        SetControlStatus();
}

void TGRF_MAIN::RequestWindowClose()
{
    // The close is requested by a message with this window's ident and not carried out here, where
    // a command of the window may still be running.
    PostBorlexMessage({bmc_TryCloseMethod, MIdent, {}});
}

void TGRF_MAIN::PrepareFileMenu()
{
    SetControlStatus();
    const QStringList files = RecentFiles();
    // Opened from a tab, the menu is about that page: new, open, closing the window and the recent
    // files are left out.
    const bool fromTab = FilePopupFromTab;
    for (int32_t number : {TGRF_Commands::CmdFileNew, TGRF_Commands::CmdFileOpen, TGRF_Commands::CmdFileWinClose})
        if (QAction* action = MenuAction(number))
            action->setVisible(!fromTab);
    // The separator would stand alone without recent files, so it shows only together with them.
    FHistoryBreak->setVisible(!fromTab && !files.isEmpty());
    for (int i = 0; i < RecentFilesShown; ++i) {
        QAction* action = FHistoryActions[static_cast<size_t>(i)];
        // Actions beyond the length of the list are hidden: with three files, actions 0 to 2 show
        // and 3 to 9 do not.
        const bool shown = !fromTab && i < files.size();
        action->setVisible(shown);
        if (shown) {
            // The file "/a/plan.grf" at index 0 reads "1 - plan.grf"; the tool tip gives the whole
            // path to tell files of the same name apart.
            action->setText(u"%1 - %2"_s.arg(i + 1).arg(QFileInfo(files[i]).fileName()));
            action->setToolTip(files[i]);
        }
    }
}

QStringList TGRF_MAIN::RecentFiles()
{
    TWClass_BorlexConfig* config = BorlexConfig();
    // Without a configuration there are no recent files, and the menu leaves out their block.
    return config ? config->GraphicHistoryList() : QStringList();
}

// The leading :: calls the free function of the same name; without it the method would call itself
// without end.
void TGRF_MAIN::AddToRecentFiles(const QString& fileName)
{
    ::AddToRecentFiles(fileName);
}

bool TGRF_MAIN::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the application and sees every event of the program, so the
    // cheapest test that sorts out nearly all of them comes first.
    if (event->type() != QEvent::KeyPress || !isVisible())
        return TBorlexMethodForm::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys meant for other windows and dialogs pass untouched; isAncestorOf counts only children
    // within the same window.
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return TBorlexMethodForm::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Other modifiers, such as the one Qt sets for the numeric keypad, are dropped so that these
    // keys match the table too.
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // The quick view gets each key first, in both modes; the command keys below work in the full
    // window alone.
    if (HandleQuickViewKey(key->key(), modifiers))
        return true;
    // Combinations with Alt are left to the controls and menus.
    if (IsQuickViewMode() || (modifiers & Qt::AltModifier))
        return TBorlexMethodForm::eventFilter(watched, event);
    if (HandleCommandKey(watched, key))
        return true;
    // Key and modifiers have to match exactly: with Ctrl and Shift held, an entry for Ctrl alone
    // is not taken. The first matching entry decides.
    for (const TGRF_Key& entry : TGRF_Commands::Keys()) {
        if (entry.Key != key->key() || entry.Modifiers != modifiers)
            continue;
        if (GetControlStatus(entry.Command) == 0)
            return false; // passes on (one page only: Ctrl+Tab is the controls' own)
        ExecuteCommand(entry.Command);
        // The key is used up. The command may have closed the window, so no member is touched from
        // here on.
        return true;
    }
    return TBorlexMethodForm::eventFilter(watched, event);
}

void TGRF_MAIN::Guarded(const std::function<void()>& handler)
{
    ApplicationRunGuarded(handler);
}

// --- Pages --------------------------------------------------------------------------------------------

TGRF_Page* TGRF_MAIN::GetActGRFPage() const
{
    // The tab index serves directly as the page index, so tabs and FGRFPages have to stay in the
    // same order. With no tab the index is -1 and there is no page.
    const int index = FPageCt->currentIndex();
    return index < 0 ? nullptr : FGRFPages.Page(index);
}

TWGPaintForm* TGRF_MAIN::ActSurface() const
{
    TGRF_Page* page = GetActGRFPage();
    return page ? page->GRFWin() : nullptr;
}

TGRF_Page* TGRF_MAIN::AddPage(int32_t atIdx)
{
    // A tab inserted into an empty tab widget becomes current at once, and PageChanged would run
    // on a page that is still being built. Callers therefore refresh states and texts themselves.
    FClosingPages = true;
    // The page's surface reports through this callback; PostNotice decides whether the notice is
    // handled now or later.
    TGRF_Page* page = FGRFPages.AddGRFPage(atIdx, *FPageCt, [this](int32_t code, int32_t detail) {
        PostNotice(code, detail);
    });
    FClosingPages = false;
    // The panel and the section tools let the document of their surface go before it is
    // replaced: they never hold an element of a freed document.
    if (TWGPaintForm* surface = page ? page->GRFWin() : nullptr)
        surface->SetDocumentGoingHandler([this, surface] {
            // The panel may be working on another page's surface, and then this document's going
            // does not concern it.
            if (!FPropsPanel || !FPanelHost || FPanelHost->Surface() != surface)
                return;
            // Only what belongs to the document goes with it (the quick view's tree stays).
            const TWClass_Graphic* going = surface->Model().Graphic();
            TW_Borlex* shown = FPropsPanel->PropertyObject();
            // The object for a multiple selection is compared directly; any other object belongs
            // to the document if the walk up its parents below reaches the document.
            bool ofDocument = shown && going && shown == static_cast<const TW_Borlex*>(going->W4_MultiSelected());
            for (const TW_Borlex* object = shown; object && going && !ofDocument; object = object->ParentBorlex())
                ofDocument = object == going;
            // The connection is closed while the document still exists, so the panel can let go of
            // its object in an orderly way.
            if (ofDocument)
                FPropsPanel->ClosePropsElementConnection();
        });
    return page;
}

void TGRF_MAIN::PostNotice(int32_t code, int32_t detail)
{
    // Code 1, a change of the current element, is handled at once inside the caller. The other
    // codes wait for the event loop, so that they do not replace tools or documents under the code
    // that sent them; Qt drops them if the window is destroyed before.
    if (code == 1) {
        HandleMWWMessage(code, detail);
        return;
    }
    QMetaObject::invokeMethod(this, [this, code, detail] { HandleMWWMessage(code, detail); }, Qt::QueuedConnection);
}

void TGRF_MAIN::PostMainWindowRefresh() const
{
    PostBorlexMessage({6, MIdent, {}});
}

void TGRF_MAIN::PageChanged()
{
    // The page now shown starts without an active tool or selection, whatever it had when it was
    // left.
    if (TWGPaintForm* surface = ActSurface()) {
        surface->SetObjectType(TWGPaintForm::ToolNull);
        surface->Model().SetSelectionToThisElement(nullptr);
    }
    // The panel follows the new page once the change is complete.
    QMetaObject::invokeMethod(this, [this] { CheckPropConnection(); }, Qt::QueuedConnection);
    SetControlStatus();
    SetControlText();
    PostMainWindowRefresh();
}

// Opens a blank page. LoadFile and LoadADCDocument take the active page right after this call, so
// they depend on the new page being the one shown.
void TGRF_MAIN::DoFileNew(bool insertPage)
{
    if (TWGPaintForm* surface = ActSurface())
        surface->SetObjectType(TWGPaintForm::ToolNull);
    ClosePropConnection();
    // With page 1 of four pages active, inserting gives position 2 and appending gives position 4.
    const int32_t position = insertPage ? FPageCt->currentIndex() + 1 : FPageCt->count();
    AddPage(position);
    // Does nothing when a caller such as LoadFile holds a pause; the connection then comes back
    // when that pause ends.
    CheckPropConnection();
    SetControlStatus();
    SetControlText();
    PostMainWindowRefresh();
}

// A file that is already open is just shown. Otherwise it goes into the active page or a new one;
// if loading fails, that page is removed and the error passed on.
void TGRF_MAIN::LoadFile(const QString& fileName, bool useActPage, bool insertPage, bool showLoadException)
{
    TPropConnectionPause pause(*this);
    // Refreshes the controls on every way out, early returns and exceptions included. Being
    // declared after the pause, it is destroyed before it, so the states and texts are renewed
    // before the connection reopens.
    struct TRefresh
    {
        TGRF_MAIN& Window;
        ~TRefresh()
        {
            Window.SetControlStatus();
            Window.SetControlText();
        }
    } refresh{*this};
    // This comes before any page is added, so opening a file twice leaves no blank page; it also
    // applies when the active page was to be used.
    const int32_t shown = FGRFPages.GetGRFPage(fileName);
    if (shown >= 0) {
        FPageCt->setCurrentIndex(shown);
        return;
    }
    if (!useActPage)
        DoFileNew(insertPage);
    TGRF_Page* page = GetActGRFPage();
    if (!page)
        return;
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    try {
        // The extension WLL decides for a layout list straight away; any other file is first tried
        // as a graphic and then as a list.
        if (HasExtension(absolute, u"WLL"_s)) {
            LoadLayoutListPage(absolute);
        } else {
            try {
                page->GRFWin()->Model().LoadGraphFromFile(absolute);
            } catch (const std::exception& first) {
                // A file that is no graphic may be a layout list; when it is none either, the
                // first failure is the one the user hears.
                QStringList lines;
                // The messages are kept now, because by the time the second attempt has failed
                // they are needed in a new exception.
                GetErrorMessages(first, lines);
                try {
                    LoadLayoutListPage(absolute);
                } catch (const std::exception&) {
                    throw EBorlexError::CreateList(lines);
                }
            }
        }
        page->ConnectDocument();
    } catch (...) {
        // Holds for the active page too when it was used for loading. If it is the only one,
        // RemoveGraphicPage puts a blank page in its place.
        RemoveGraphicPage(FGRFPages.IndexOf(page));
        throw;
    }
    // Reached only after a successful load, so a file that fails does not enter the recent files.
    AddToRecentFiles(QFileInfo(fileName).absoluteFilePath());
    PostMainWindowRefresh();
    ShowPageTabCaption(FGRFPages.IndexOf(page));
    if (showLoadException) {
        TWClass_Graphic* graphic = page->GRFWin()->Model().Graphic();
        // Here the document did load, but noted problems on the way. The list is emptied before it
        // is thrown, so it is reported once, and the throw stands outside the try block above, so
        // the page stays open.
        if (graphic && !graphic->ExceptionStack.isEmpty()) {
            const QStringList lines = graphic->ExceptionStack;
            graphic->ExceptionStack.clear();
            throw EBorlexError::CreateList(lines);
        }
    }
}

void TGRF_MAIN::LoadLayoutListPage(const QString& fileName)
{
    TGRF_Page* page = GetActGRFPage();
    if (!page)
        return;
    GraphicsWindowSettings().TakeWrittenDefaultLayoutList();
    const TGraphicsWindowSettings& settings = GraphicsWindowSettings().Values();
    // The default layout list opens at the layout stored for it, every other list at layout 0.
    const int32_t layoutNr = TGRF_Pages::SameFileName(settings.DefaultLayoutList, fileName) ? settings.DefaultLayoutIndex : 0;
    page->GRFWin()->Model().InitLayoutListPage(fileName, nullptr, layoutNr);
    page->ConnectDocument();
}

void TGRF_MAIN::DoFileOpen()
{
    // A tool still in progress is ended before the modal dialog opens.
    if (TWGPaintForm* surface = ActSurface())
        surface->SetObjectType(TWGPaintForm::ToolNull);
    TEIO_OpenName dialog;
    dialog.Filters = QStringList{FilterOf(TextOpenFilter), FilterOf(TextFilterGraphic), FilterOf(TextFilterLayout),
                                 FilterOf(TextFilterLayoutList)};
    dialog.BorlexRegKey = GraphicsFolderKey;
    if (!dialog.Execute())
        return;
    LoadFile(dialog.FileName, false, true, true);
}

// Removes a page without asking about unsaved changes; callers that must ask do so first. An index
// without a page is ignored.
void TGRF_MAIN::RemoveGraphicPage(int32_t index)
{
    TGRF_Page* page = FGRFPages.Page(index);
    if (!page)
        return;
    // The document is told before anything is taken down, since it goes with its page.
    if (TWClass_Graphic* graphic = page->GRFWin()->Model().Graphic())
        graphic->AddGraphicState(gsta_InRemoveFromUI);
    ClosePropConnection();
    // The window is not left without a page. For the last one a blank page is appended at index 1,
    // and the old page, still at index 0, is deleted below.
    if (FGRFPages.Count() == 1) {
        DoFileNew(false);
        index = 0;
    }
    FGRFPages.DeleteGRFPage(index, *FPageCt);
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::RemoveActGraphicPage()
{
    RemoveGraphicPage(FPageCt->currentIndex());
}

void TGRF_MAIN::DoFileClose()
{
    TGRF_Page* page = GetActGRFPage();
    // Unfinished section work is settled first, because finishing it can change the document and
    // so the answer to whether it needs saving.
    if (!page || !FinishSectionWork(page))
        return;
    // The user is asked only if the page says it cannot simply close; a cancelled or failed save
    // keeps it open.
    if (!page->GRFWin()->Model().CanClosePage() && !SaveGraphQuery(page))
        return;
    if (TWClass_Graphic* graphic = page->GRFWin()->Model().Graphic())
        graphic->AddGraphicState(gsta_InRemoveFromUI);
    // Set after the questions, so a page that stays open keeps its property connection untouched.
    TPropConnectionPause pause(*this);
    if (FGRFPages.Count() == 1) {
        AddPage(FGRFPages.Count());
        FPageCt->setCurrentIndex(0);
    }
    // The index is looked up at this point, after the tabs may have changed.
    FGRFPages.DeleteGRFPage(FGRFPages.IndexOf(page), *FPageCt);
    SetControlStatus();
    SetControlText();
    PostMainWindowRefresh();
}

bool TGRF_MAIN::WechsleGRFPage(bool goBack)
{
    const int32_t count = FGRFPages.Count();
    const int32_t active = FPageCt->currentIndex();
    if (count <= 1 || active < 0)
        return false;
    // Steps around in a ring: with three pages, going back from 0 gives (0 + 3 - 1) % 3 = 2 and
    // going forward from 2 gives 0. Adding count first keeps the left side from being negative.
    const int32_t next = goBack ? (active + count - 1) % count : (active + 1) % count;
    if (next == active)
        return false;
    // Closed while the old page is still active; PageChanged queues the check that opens it for
    // the new one.
    ClosePropConnection();
    FPageCt->setCurrentIndex(next);
    return true;
}

// True means the caller may go on, which is also the answer when there is no document or no
// unfinished section work.
bool TGRF_MAIN::FinishSectionWork(TGRF_Page* page)
{
    TWClass_Graphic* graphic = page ? page->GRFWin()->Model().Graphic() : nullptr;
    if (!graphic || !graphic->SECTION_MustShowFinishDialog())
        return true;
    // The window comes to the front first, so the finish dialog does not appear over something
    // else when the whole program is closing.
    raise();
    activateWindow();
    return graphic->SECTION_Finish(IBorlexSectionTools::Current().FinishDialog());
}

// Tells beforehand whether CheckClosePage would have something to ask, without asking it, so that
// TryRemoveAllPages brings only such pages to the front.
bool TGRF_MAIN::PageNeedsCloseCheck(TGRF_Page* page) const
{
    if (!page)
        return false;
    const TWClass_Graphic* graphic = page->GRFWin()->Model().Graphic();
    return (graphic && graphic->SECTION_MustShowFinishDialog()) || !page->GRFWin()->Model().CanClosePage();
}

bool TGRF_MAIN::CheckClosePage(TGRF_Page* page)
{
    if (!FinishSectionWork(page))
        return false;
    // Asked after the section work, whose end may have changed the document.
    if (page->GRFWin()->Model().CanClosePage())
        return true;
    raise();
    return SaveGraphQuery(page);
}

// Asks page by page and stops at the first refusal. With three pages, 2 and 1 are removed in turn
// while page 0 is only checked and stays; a refusal at page 1 comes when page 2 is already gone.
bool TGRF_MAIN::TryRemoveAllPages()
{
    // Going down keeps the indexes of the pages still to be visited right while others are
    // removed.
    for (int32_t i = FGRFPages.Count() - 1; i >= 0; --i) {
        TGRF_Page* page = FGRFPages.Page(i);
        if (PageNeedsCloseCheck(page)) {
            FPageCt->setCurrentIndex(i);
            if (!CheckClosePage(page))
                return false;
        }
        if (TWClass_Graphic* graphic = page->GRFWin()->Model().Graphic())
            graphic->AddGraphicState(gsta_InRemoveFromUI);
        // Removing page 0 would only bring a blank page in its place; DoneMethod deletes it later.
        if (i > 0)
            RemoveGraphicPage(i);
    }
    return true;
}

int32_t TGRF_MAIN::FindADCPage(const QString& databaseName, int32_t adcId) const
{
    return FGRFPages.FindADCPage(databaseName, adcId);
}

void TGRF_MAIN::ADCDataChanged(TW_Borlex* database)
{
    // Goes to the document of every page, also those that did not come from an archive, and leaves
    // it to the document whether the change concerns it.
    for (int32_t i = 0; i < FGRFPages.Count(); ++i) {
        const TGRF_Page* page = FGRFPages.Page(i);
        TWClass_Graphic* graphic = page && page->GRFWin() ? page->GRFWin()->Model().Graphic() : nullptr;
        if (graphic)
            graphic->ADCDataChanged(database);
    }
}

bool TGRF_MAIN::ADCUsedInMethod(const QString& dataBaseName, int32_t adcId)
{
    return FindADCPage(dataBaseName, adcId) >= 0;
}

// Returns the surface only when a document was loaded by this call. Null also comes back when the
// document is already open, in which case its page is shown, and when its database is not
// registered.
TWGPaintForm* TGRF_MAIN::LoadADCDocument(const TWClass_DocumentItem& item, std::unique_ptr<TWClass_Graphic> extra)
{
    TPropConnectionPause pause(*this);
    struct TRefresh
    {
        TGRF_MAIN& Window;
        ~TRefresh()
        {
            Window.SetControlStatus();
            Window.SetControlText();
        }
    } refresh{*this};
    const int32_t shown = FindADCPage(item.ADCLink_DatabaseName(), item.ADC_ID());
    if (shown >= 0) {
        FPageCt->setCurrentIndex(shown);
        return nullptr;
    }
    TGRF_Page* page = GetActGRFPage();
    if (!page)
        return nullptr;
    const TWClass_Graphic* current = page->GRFWin()->Model().Graphic();
    const bool hasElements = current && current->GraphicObjects() && current->GraphicObjects()->Count() > 0;
    // The active page is reused only if it holds a new document without elements and no archive
    // item; otherwise the document gets a page of its own.
    if (hasElements || page->IsADCPage() || !page->GRFWin()->Model().IsNewGraphic()) {
        DoFileNew(false);
        page = GetActGRFPage();
    }
    try {
        // The page keeps its own copy, so it does not depend on how long the caller's item lives.
        page->ADCObject.reset(static_cast<TWClass_DocumentItem*>(item.CreateCopy().release()));
        IBorlexArchiveDocuments& archive = IBorlexArchiveDocuments::Current();
        // The page then stays with its archive item and a caption, but without the document's
        // content.
        if (!archive.DatabaseRegistered(item.ADCLink_DatabaseName())) {
            ShowPageTabCaption(FGRFPages.IndexOf(page));
            return nullptr;
        }
        const QString fileName = archive.DocumentFileName(item.ADCLink_DatabaseName(), item.GetStoredFileName());
        TWG_SurfaceModel& model = page->GRFWin()->Model();
        // A document that is handed over ready replaces reading the item's data; its ownership
        // passes to the model.
        if (extra) {
            model.AssignGraphicInstance(std::move(extra), fileName);
        } else if (item.ADC_TYPE().compare(u"WLL"_s, Qt::CaseInsensitive) == 0) {
            // Missing data is an error that ends in the handler below, which takes the page away
            // again.
            if (!item.ADC_DATA)
                throw EBorlexError::CreateRes(1631);
            TBorlexStream stream(item.ADC_DATA->Data());
            // The list comes from the stream and not from a file, so the file name is empty here
            // and the names are set in the next two lines.
            model.InitLayoutListPage(QString(), &stream, 0);
            model.SetLayoutListFileName(fileName);
            model.SetLayoutListADCName(item.ADC_NAME());
        } else {
            auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
            if (!item.ADC_DATA)
                throw EBorlexError::CreateRes(1631);
            TBorlexStream stream(item.ADC_DATA->Data());
            graphic->LoadBorlexClassFromStream(stream);
            // What comes out of an archive is an existing document and must not be treated like
            // one just created.
            graphic->IsNewGraph = false;
            graphic->IsBadGraph = false;
            model.AssignGraphicInstance(std::move(graphic), fileName);
        }
        page->ConnectDocument();
        ShowPageTabCaption(FGRFPages.IndexOf(page));
        PostMainWindowRefresh();
    } catch (...) {
        RemoveGraphicPage(FGRFPages.IndexOf(page));
        throw;
    }
    return page->GRFWin();
}

bool TGRF_MAIN::ADCLoadDocument(TW_Borlex* adcObject, int32_t /*extraData*/)
{
    // An object that is no document item is refused with false, and so is null.
    auto* item = dynamic_cast<TWClass_DocumentItem*>(adcObject);
    if (!item)
        return false;
    // False therefore also means that the document was already open, not just that it could not be
    // loaded.
    return LoadADCDocument(*item, nullptr) != nullptr;
}

// Closes the pages of one database before it goes and returns false as soon as the user keeps one
// open; pages closed until then stay closed.
bool TGRF_MAIN::ADCCanDatabaseClose(const QString& dataBaseName)
{
    TPropConnectionPause pause(*this);
    bool allWent = true;
    // The index moves on only past pages that stay, because after a removal the next page stands
    // at the same index.
    for (int32_t i = 0; i < FGRFPages.Count();) {
        TGRF_Page* page = FGRFPages.Page(i);
        // ADCObject is read only after the page is known to come from an archive.
        if (!page->IsADCPage() ||
            page->ADCObject->ADCLink_DatabaseName().compare(dataBaseName, Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        FPageCt->setCurrentIndex(i);
        if (!CheckClosePage(page)) {
            allWent = false;
            break;
        }
        RemoveGraphicPage(i);
        // The only page left is a blank or free one, possibly the one RemoveGraphicPage just put
        // in place of the last, so nothing more can match.
        if (FGRFPages.Count() == 1 && !FGRFPages.Page(0)->IsADCPage())
            break;
    }
    SetControlStatus();
    SetControlText();
    PostMainWindowRefresh();
    return allWent;
}

// The pages of a deleted project go without a question about changes. Database names are compared
// regardless of letter case, project ids exactly.
void TGRF_MAIN::ADCProjectDelete(const QString& dataBaseName, const QString& projectId)
{
    TPropConnectionPause pause(*this);
    for (int32_t i = 0; i < FGRFPages.Count();) {
        TGRF_Page* page = FGRFPages.Page(i);
        if (page->IsADCPage() &&
            page->ADCObject->ADCLink_DatabaseName().compare(dataBaseName, Qt::CaseInsensitive) == 0 &&
            page->ADCObject->ADCLink_PRJID() == projectId) {
            RemoveGraphicPage(i);
            continue;
        }
        ++i;
    }
    SetControlStatus();
    SetControlText();
    PostMainWindowRefresh();
}

void TGRF_MAIN::ShowGraphicInstance(std::unique_ptr<TWClass_Graphic> graphic)
{
    TPropConnectionPause pause(*this);
    TGRF_Page* page = AddPage(FGRFPages.Count());
    // The page takes ownership of the document, which has no file name yet.
    page->GRFWin()->Model().AssignGraphicInstance(std::move(graphic), QString());
    page->ConnectDocument();
    SetControlStatus();
    SetControlText();
}

// --- Saving -------------------------------------------------------------------------------------------

void TGRF_MAIN::DoFileSave()
{
    if (!GetActGRFPage())
        return;
    TPropConnectionPause pause(*this);
    struct TRefresh
    {
        TGRF_MAIN& Window;
        ~TRefresh() { Window.SetControlText(); }
    } refresh{*this};
    SaveActPage();
}

void TGRF_MAIN::DoFileSaveAs()
{
    if (!GetActGRFPage())
        return;
    // Saving can replace the active page's document, for instance when a copy is opened, so the
    // property connection is closed for the whole time.
    TPropConnectionPause pause(*this);
    struct TRefresh
    {
        TGRF_MAIN& Window;
        ~TRefresh() { Window.SetControlText(); }
    } refresh{*this};
    // A page showing a quick-view layout has its own way of saving under another name.
    if (PageQVLayout(GetActGRFPage()))
        SaveQVGraphAs();
    else
        SaveGraphAs();
}

bool TGRF_MAIN::SaveActPage()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page)
        return false;
    // A quick-view layout goes back where it comes from: its layout list or its file.
    if (PageQVGraphic(page)) {
        SaveOverQVSource(*page);
        return true;
    }
    // A free document that was never saved has no file name and has to ask for one. Layout lists
    // and archive pages already have a place to go back to.
    if (!page->GRFWin()->Model().IsLayoutListPage() && page->GRFWin()->Model().IsNewGraphic() && !page->IsADCPage())
        return SaveGraphAs();
    return SaveGraph(page->GRFWin()->Model().GetGraphicFullFileName(), SaveTo_SaveOriginal);
}

// Stores the active page by its origin: layout list, archive database, archive file or plain file.
// False means that nothing was stored there, and callers must then keep the page open.
bool TGRF_MAIN::SaveGraph(const QString& fileName, TChangeFileFormatTo format)
{
    TGRF_Page* page = GetActGRFPage();
    if (!page)
        return false;
    struct TRefresh
    {
        TGRF_MAIN& Window;
        ~TRefresh()
        {
            Window.SetControlStatus();
            Window.SetControlText();
        }
    } refresh{*this};
    TWG_SurfaceModel& model = page->GRFWin()->Model();
    TWClass_Graphic* graphic = model.Graphic();
    if (!graphic)
        return false;
    const bool listPage = model.IsLayoutListPage();
    // A layout list or an archive document does not turn into a single graphic or layout; a copy
    // is written and opened instead, and the page keeps its place of origin.
    if ((listPage || page->IsADCPage()) && (format == SaveTo_Grafik || format == SaveTo_Layout)) {
        SaveCopyAndReload(fileName, format);
        return true;
    }
    if (page->IsADCPage()) {
        if (format == SaveTo_Grafik || format == SaveTo_Layout) {
            SaveCopyAndReload(fileName, format);
            return true;
        }
        const TWClass_DocumentItem& item = *page->ADCObject;
        if (item.StoredInDB()) {
            IBorlexArchiveDocuments& archive = IBorlexArchiveDocuments::Current();
            // Nothing can be stored without the document's database: the changes stay, the page
            // stays open, and the user is offered to keep the work as a file.
            if (!archive.DatabaseRegistered(item.ADCLink_DatabaseName())) {
                // Even if the user saves a copy here the result stays false, since the archive
                // document itself was not stored.
                if (MessageDialogRes(TextSaveArchiveAsFile, TextConfirmation, {mbYes, mbNo}, mbYes, mtConfirmation) == mrYes)
                    SaveCopyAndReload(QString(), SaveTo_SaveOriginal);
                return false;
            }
            QByteArray data;
            // For a list page the whole list goes into the database, not just the layout on show.
            if (listPage) {
                TBorlexStream stream;
                model.StoreLayoutListToStream(stream);
                data = stream.Data();
            } else {
                data = model.StoreGraphToStream();
            }
            if (!archive.UpdateDocumentData(item.ADCLink_DatabaseName(), item.ADC_ID(), data))
                return false;
            // The mark of unsaved changes is dropped only after the database took the data; a
            // failed update leaves it, and the user can try again.
            model.SetGraphicUnchanged();
            archive.DocumentChanged(item.ADCLink_DatabaseName(), item.ADC_ID());
            return true;
        }
        if (listPage)
            model.StoreLayoutList(fileName);
        else
            model.SaveGraph(fileName);
        return true;
    }
    if (listPage) {
        model.StoreLayoutList(fileName);
        return true;
    }
    // The kind is part of the document and has to be changed before it is written. It is
    // remembered so that a failed save leaves the open document the kind it was.
    const bool wasLayout = graphic->IsLayout();
    if (format == SaveTo_Grafik)
        graphic->SetIsLayout(false);
    else if (format == SaveTo_Layout)
        graphic->SetIsLayout(true);
    try {
        model.SaveGraph(fileName);
    } catch (...) {
        graphic->SetIsLayout(wasLayout);
        throw;
    }
    // Only a save under the original format tells the other pages and the quick-view tree to look
    // at this file again.
    if (format == SaveTo_SaveOriginal)
        NotifyLayoutSaved(fileName);
    return true;
}

bool TGRF_MAIN::SaveGraphAs()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page)
        return false;
    TWClass_Graphic* graphic = page->GRFWin()->Model().Graphic();
    if (!graphic)
        return false;
    const bool listPage = page->GRFWin()->Model().IsLayoutListPage();
    TEIO_SaveName dialog;
    dialog.Filters = QStringList{FilterOf(TextFilterGraphic), FilterOf(TextFilterLayout)};
    if (listPage)
        dialog.Filters.prepend(FilterOf(TextFilterLayoutList));
    // The dialog counts filters from 1, so 2 preselects the layout filter; a list page starts with
    // its own filter at 1.
    dialog.FilterIndex = !listPage && graphic->IsLayout() ? 2 : 1;
    dialog.BorlexRegKey = GraphicsFolderKey;
    if (!dialog.Execute())
        return false;
    // On a list page the filters are list, graphic, layout, and the choices 1, 2, 3 become 0, 1,
    // 2; elsewhere they are graphic and layout with 1 and 2. So 1 means graphic and 2 layout in
    // both cases.
    const int chosen = listPage ? dialog.FilterIndex - 1 : dialog.FilterIndex;
    TChangeFileFormatTo format = SaveTo_SaveOriginal;
    if (listPage && chosen == 0)
        format = SaveTo_LayoutList;
    else if (chosen == 1)
        format = SaveTo_Grafik;
    else if (chosen == 2)
        format = SaveTo_Layout;
    else
        return false;
    const QString fileName = QFileInfo(dialog.FileName).absoluteFilePath();
    // Another page may have the target file open. It is found before saving and kept as a pointer,
    // because indexes and file names can change with the save.
    int32_t other = FGRFPages.GetGRFPage(fileName);
    if (other == FGRFPages.IndexOf(page))
        other = -1;
    TGRF_Page* otherPage = FGRFPages.Page(other);
    if (!SaveGraph(fileName, format))
        return false;
    AddToRecentFiles(fileName);
    if (otherPage) {
        // That page shows the content the file had before it was overwritten, so it is closed
        // without asking; then the page that now has the file is brought up.
        RemoveGraphicPage(FGRFPages.IndexOf(otherPage));
        const int32_t nowShowing = FGRFPages.GetGRFPage(fileName);
        if (nowShowing >= 0)
            FPageCt->setCurrentIndex(nowShowing);
    }
    ShowPageTabCaption(FPageCt->currentIndex());
    return true;
}

// Writes a copy of the active document and opens it in another page. With an empty name the user
// is asked for one, and the filter chosen there replaces the format passed in.
void TGRF_MAIN::SaveCopyAndReload(const QString& fileName, TChangeFileFormatTo format)
{
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin()->Model().Graphic())
        return;
    QString target = fileName;
    if (target.isEmpty()) {
        TEIO_SaveName dialog;
        dialog.Filters = QStringList{FilterOf(TextFilterLayout), FilterOf(TextFilterGraphic)};
        dialog.BorlexRegKey = GraphicsFolderKey;
        if (!dialog.Execute())
            return;
        target = dialog.FileName;
        // The layout filter stands first in this dialog, unlike in SaveGraphAs, so here index 2
        // means graphic.
        format = dialog.FilterIndex == 2 ? SaveTo_Grafik : SaveTo_Layout;
    }
    // The first argument is false only for a plain graphic, so every other format,
    // SaveTo_SaveOriginal included, makes the copy with true.
    std::unique_ptr<TWClass_Graphic> copy =
        page->GRFWin()->Model().Graphic()->GetCopyOfGraphic(format != SaveTo_Grafik, true);
    copy->SaveToFile(target);
    LoadFile(target, false, true, true);
}

bool TGRF_MAIN::SaveGraphQuery(TGRF_Page* page)
{
    // SaveQVGraphQuery is given no page, so it is used only when the page in question is the
    // active one.
    if (PageQVGraphic(page) && page == GetActGRFPage())
        return SaveQVGraphQuery();
    return SaveFreeGraphQuery(page);
}

bool TGRF_MAIN::SaveFreeGraphQuery(TGRF_Page* page)
{
    // Without a page there is nothing to lose, so the caller may go on.
    if (!page)
        return true;
    const bool listPage = page->GRFWin()->Model().IsLayoutListPage();
    const int answer = MessageDialogResFmt(listPage ? TextSaveLayoutListQuery : TextSaveGraphicQuery,
                                           {page->GetShortName()}, TextConfirmation,
                                           {mbYes, mbNo, mbCancel}, mbYes, mtConfirmation);
    if (answer == mrYes) {
        const int32_t index = FGRFPages.IndexOf(page);
        // SaveGraph and SaveGraphAs work on the active page, so the page that was asked about has
        // to become active first.
        if (index != FPageCt->currentIndex())
            FPageCt->setCurrentIndex(index);
        if (!listPage && page->GRFWin()->Model().IsNewGraphic() && !page->IsADCPage())
            return SaveGraphAs();
        try {
            return SaveGraph(page->GRFWin()->Model().GetGraphicFullFileName(), SaveTo_SaveOriginal);
        } catch (const std::exception& error) {
            // The page stays with its changes; the user hears why.
            ApplicationShowException(error);
            return false;
        }
    }
    if (answer == mrNo) {
        // "No" drops the mark of unsaved changes but does not bring the earlier content back.
        page->GRFWin()->Model().SetGraphicUnchanged();
        return true;
    }
    // Cancel, or closing the question in another way, keeps the page open.
    return false;
}

// A saved layout can be used as a snippet in other documents; these and the quick-view tree check
// whether they contain the file and have to follow.
void TGRF_MAIN::NotifyLayoutSaved(const QString& absoluteName)
{
    if (absoluteName.isEmpty())
        return;
    TGRF_Page* active = GetActGRFPage();
    for (int32_t i = 0; i < FGRFPages.Count(); ++i) {
        TGRF_Page* page = FGRFPages.Page(i);
        // The active page is the one that just saved, and list pages are left out.
        if (page == active || page->GRFWin()->Model().IsLayoutListPage())
            continue;
        if (TWClass_Graphic* graphic = page->GRFWin()->Model().Graphic())
            graphic->LAYOUTSNIPPETS_CheckChanges(absoluteName, true);
    }
    if (TWClass_QVLayouts* tree = QVLayoutsRoot()) {
        tree->CheckLayoutSnippets(absoluteName);
        // The redraw is needed only while the quick view is on show.
        if (TWGPaintForm* surface = QuickView_Visible() ? ActSurface() : nullptr)
            surface->Model().FullScreenRedraw();
    }
}

// --- Printing -----------------------------------------------------------------------------------------

void TGRF_MAIN::DoFilePrint()
{
    TWGPaintForm* surface = ActSurface();
    if (!surface || !surface->Model().Graphic())
        return;
    // The tool is ended before printing, so no half-finished action stays open behind the dialog.
    surface->SetObjectType(TWGPaintForm::ToolNull);
    // The printer dialog; printing to a file writes a PDF of the document.
    surface->Model().ExecutePrint(true, QString(), QString());
}

TW_Borlex* TGRF_MAIN::BoundNodeObject() const
{
    return IBorlexBoundNode::ObjectOfNode(WOMClass());
}

void TGRF_MAIN::DoReportPrint()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin()->Model().Graphic())
        return;
    SelectPointerTool();
    {
        // The report's layouts take turns on the page while it prints.
        TPropConnectionPause pause(*this);
        // The page is connected again on both ways out, after a failure as after a finished print,
        // because another document may have stood on it meanwhile. This happens before the pause
        // ends and the property connection comes back.
        try {
            page->GRFWin()->Model().DoPrintReport(BoundNodeObject());
        } catch (...) {
            page->ConnectDocument();
            throw;
        }
        page->ConnectDocument();
    }
    SetControlText();
    SetControlStatus();
}

TGRFADCAddType TGRF_MAIN::ADCGetGRFDocType() const
{
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin()->Model().Graphic())
        return grfad_unknown;
    // Asked before the kind of the graphic, so a list page counts as a list even when the layout
    // on show would answer for itself.
    if (page->GRFWin()->Model().IsLayoutListPage())
        return page->IsADCPage() ? grfad_dblayoutlist : grfad_layoutlist;
    if (page->GRFWin()->Model().Graphic()->IsLayout())
        return page->IsADCPage() ? grfad_dblayout : grfad_layout;
    return page->IsADCPage() ? grfad_dbgrafik : grfad_grafik;
}

// --- Layout collections ---------------------------------------------------------------------------------

void TGRF_MAIN::EditWLC(const QString& fileName)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    list->LoadFromFileExt(fileName);
    EditLayoutCollection(*list, fileName);
}

void TGRF_MAIN::EditLayoutCollection(TWClass_LayoutReferenceList& list, const QString& fileName)
{
    // The runtime layouts have to be ready before the properties dialog works on the list.
    list.PrepareRuntimeLayouts();
    const QPoint centre = mapToGlobal(rect().center());
    // A cancelled dialog writes nothing, so the file stays as it was.
    if (ExecuteClassPropertiesDialog(&list, QString(), nullptr, centre, ewpt_Center, {}, 700, 500, 300, {}, this))
        list.SaveToFile(fileName);
}

void TGRF_MAIN::ShowDefaultLayoutList()
{
    GraphicsWindowSettings().TakeWrittenDefaultLayoutList();
    const QString fileName = GraphicsWindowSettings().Values().DefaultLayoutList;
    // A missing setting and a file that is gone are reported alike, with the name that was looked
    // for.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        throw EBorlexError::CreateResFmt(TextDefaultListMissing, {fileName});
    LoadFile(fileName, false, true, true);
}

bool TGRF_MAIN::SetNewLayoutListLayout(TGRF_Page* page, int32_t layoutNumber, bool assignWOMData)
{
    if (!page)
        return false;
    {
        TPropConnectionPause pause(*this);
        // Without assignWOMData the layout is set with no object of the bound node.
        page->GRFWin()->Model().SetNewLayout(layoutNumber, assignWOMData ? BoundNodeObject() : nullptr);
        page->ConnectDocument();
    }
    SetControlStatus();
    SetControlText();
    return true;
}

void TGRF_MAIN::ChooseListLayout()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin()->Model().IsLayoutListPage())
        return;
    // The choice opens at the tool button if one of the bars has it, otherwise in the middle of
    // the surface. widgetForAction gives null for the bars that do not hold the action.
    QPoint position = page->GRFWin()->ScreenCenter();
    if (QAction* action = ButtonAction(TGRF_Commands::CmdEditWLLSelect))
        for (QToolBar* bar : FToolBars)
            if (QWidget* button = bar->widgetForAction(action))
                position = button->mapToGlobal(QPoint(0, 0));
    const int32_t chosen = page->GRFWin()->CallLayoutListManager(position);
    // -1 means that no layout was chosen; the page keeps the one it has.
    if (chosen == -1) {
        page->GRFWin()->Model().CheckEmptyReport();
        SetControlStatus();
        return;
    }
    SetNewLayoutListLayout(page, chosen);
}

void TGRF_MAIN::StepReportLayout(bool next)
{
    TGRF_Page* page = GetActGRFPage();
    if (!page)
        return;
    const int32_t layout = page->GRFWin()->Model().ChangeReportLayout(next);
    // -1 stands for no layout to step to, and the page stays unchanged.
    if (layout != -1)
        SetNewLayoutListLayout(page, layout);
}

void TGRF_MAIN::DoConvertLayoutList()
{
    TWGPaintForm* surface = ActSurface();
    TWClass_LayoutList* list = surface ? surface->Model().LayoutList() : nullptr;
    if (!list)
        return;
    TEIO_SaveName dialog;
    dialog.Filters = QStringList{FilterOf(TextFilterCollection)};
    dialog.BorlexRegKey = u"ExportWLL"_s;
    // Suggests a name beside the list's own file: "/a/list.wll" becomes "/a/list.WLC". A list
    // without a file leaves the suggestion empty.
    const QFileInfo listFile(surface->Model().GetGraphicFullFileName());
    if (!listFile.fileName().isEmpty())
        dialog.FileName = listFile.path() + u'/' + listFile.completeBaseName() + u".WLC"_s;
    if (!dialog.Execute())
        return;
    list->SaveTOWLR(dialog.FileName);
}

void TGRF_MAIN::DoEditLayoutCollection()
{
    TEIO_OpenName dialog;
    dialog.Filters = QStringList{FilterOf(TextFilterCollection)};
    if (!dialog.Execute())
        return;
    EditWLC(dialog.FileName);
}

void TGRF_MAIN::DoNewLayoutCollection()
{
    TEIO_SaveName dialog;
    dialog.Filters = QStringList{FilterOf(TextFilterCollection)};
    if (!dialog.Execute())
        return;
    // Written only when the dialog is confirmed: a cancelled collection leaves no file (and an
    // existing one chosen for it as it was).
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    // The list gets its file name before it is edited, although no file is written until the
    // dialog is confirmed.
    list->SetClassFileName(QFileInfo(dialog.FileName).absoluteFilePath());
    EditLayoutCollection(*list, dialog.FileName);
}

// --- Messages -------------------------------------------------------------------------------------------

void TGRF_MAIN::HandleMWWMessage(int32_t code, int32_t detail)
{
    // Notices apply to the page that is active when they are handled, not to the one that sent
    // them; queued ones can arrive after a page change. Without a surface that can paint they are
    // dropped.
    TWGPaintForm* surface = ActSurface();
    if (!surface || !surface->Model().CanPaint())
        return;
    // Counts the notices that were handled; the default branch takes the count back for a code
    // nobody knows.
    ++FHandledNotices;
    TWG_SurfaceModel& model = surface->Model();
    TWClass_Graphic* graphic = model.Graphic();
    switch (code) {
    case 1:
        FStatusPanels[0]->SetText(graphic->CurrentElementName);
        // Code 1 arrives without delay, so the panel follows the selection while the sender is
        // still at work.
        CheckPropConnection();
        break;
    case 2:
        surface->SetObjectType(TWGPaintForm::ToolNull);
        break;
    case 3:
        // Details 1 to 3 fill the position, size and fix panels; any other value blanks them.
        if (detail >= 1 && detail <= 3) {
            FStatusPanels[1]->SetText(graphic->GetStatusPanelPosText());
            FStatusPanels[2]->SetText(graphic->GetStatusPanelSizeText());
            FStatusPanels[3]->SetText(model.GetStatusPanelFixText());
        } else {
            for (int i = 1; i <= 3; ++i)
                FStatusPanels[static_cast<size_t>(i)]->SetText(QString());
        }
        break;
    case 4:
        SetControlStatus();
        break;
    case 5:
        FStatusPanels[4]->SetText(ActiveLayerText(graphic));
        break;
    case 16:
        model.FullScreenRedraw();
        break;
    case 22:
        // A zoom or pan step between picks, or an end of the choice: the section tool comes back
        // with its picks, unless another tool has ended it meanwhile.
        if (graphic->SectionToolStarted())
            SelectSectionTool();
        break;
    case 23:
        Guarded([surface] { surface->SectionToolEnd(); });
        break;
    case 31:
        // Detail 1 switches panning on, every other value ends it.
        surface->SetObjectType(detail == 1 ? TWGPaintForm::ToolPan : TWGPaintForm::ToolNull);
        break;
    case 33:
        Guarded([this, detail] { PORTAL_GotoQuickViewPage(detail); });
        break;
    case 34:
        model.ZoomToPage();
        break;
    case 35:
    case 37:
        // Both codes add the bound node; 37 passes true and 35 false.
        AddBoundNodeToMaster(code == 37);
        break;
    case 36:
    case 38:
        // A tool window switched to another tool of its section: the tree selects its node, which
        // shows that tool or page.
        if (TW_Borlex* node = IBorlexSectionTools::Current().ToolNode(FSectionTools, code, detail);
            node && Props_PageActive())
            FPropsPanel->FrameHandler().DoTVSelectNodeByObject(node);
        break;
    default:
        // Codes not handled above are offered to the property panel's handler before they count as
        // unknown.
        if (HandlePanelNotice(code, detail))
            break;
        // The other codes belong to parts of the window that are not there yet (property panel,
        // quick view, sections, media player); they are ignored.
        --FHandledNotices;
        break;
    }
}

void TGRF_MAIN::HandlePropertyChange(int32_t code, int32_t detail)
{
    // A change can itself trigger further change messages; those that arrive while one is being
    // handled are ignored, which stops an endless loop. The small struct below clears the flag on
    // every way out.
    if (PropChangeInWork)
        return;
    PropChangeInWork = true;
    struct TClear
    {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{PropChangeInWork};
    TWGPaintForm* surface = ActSurface();
    if (!surface || !surface->Model().Graphic())
        return;
    // In the quick view only code 100 means something, and its detail goes there as the action.
    if (IsQuickViewMode()) {
        if (code == 100)
            QuickView_HandlePropChange(detail);
        return;
    }
    int32_t action = code;
    int32_t lParam = detail;
    // Code 100 carries the action in its detail, while 101 and 102 are actions themselves: (100,
    // 295) becomes action 295 with parameter 0, and (101, 5) becomes action 101 with parameter 5.
    // Other codes are ignored.
    if (code == 100) {
        action = detail;
        lParam = 0;
    } else if (code != 101 && code != 102) {
        return;
    }
    surface->Dispatch().DoPropChange(nullptr, nullptr, action, lParam);
    // After action 295 the caption, the tab and the layer panel are written again.
    if (code == 100 && detail == 295)
        SetControlText();
}
