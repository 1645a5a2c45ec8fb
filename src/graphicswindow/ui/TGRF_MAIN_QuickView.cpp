// The graphics window's quick view: the quick-view layout tree picks what the single page shows,
// filled with the objects of the node selected in the object-manager tree; links of the shown
// layout jump to other layouts with a back-and-forward history.

#include "graphicswindow/ui/TGRF_MAIN.h"

#include "commands/TW_MessageDialogs.h"
#include "documents/TW_DocumentHooks.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TTempFileList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TLayoutListReportPDF.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/portal/TPortalResult.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/base/TGO_PortalData.h"
#include "graphics/elements/layouts/WL_OBJ.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/hooks/IBorlexQVSaveDialogs.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_MAIN_Parts.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpeedButton.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace TGRFQuickViewDetail {

// This name ties the command rows to their buttons. AddQuickViewCommands writes it into its rows,
// and BuildQuickViewControls makes a button for each table row that carries it.
const QString QVQuickViewToolBar = u"PNQVGrfTools"_s;

constexpr uint16_t QVTextNotCalculated = 1922;
constexpr uint16_t QVTextCalculateWithF5 = 1926;
constexpr uint16_t QVTextManyObjects = 5816;
constexpr uint16_t QVTextConfirmation = 1732;
constexpr uint16_t QVTextThumbsHint = 3610;
constexpr uint16_t QVTextNoLayouts = 2249;
constexpr uint16_t QVTextSettingsSaved = 3661;
constexpr uint16_t QVTextSave = 2274;
constexpr uint16_t QVTextReadOnlyList = 3571;
constexpr uint16_t QVTextEditDetails = 3562;
constexpr uint16_t QVTextMakeThumb = 3581;
constexpr uint16_t QVTextQuickSettings = 3605;
constexpr uint16_t QVTextPrint = 1704;
constexpr uint16_t QVTextExport = 2438;
constexpr uint16_t QVTextCalculation = 6295;
constexpr uint16_t QVTextRefresh = 2378;
constexpr uint16_t QVTextHistoryPrev = 10900;
constexpr uint16_t QVTextHistoryNext = 10901;
constexpr uint16_t QVTextLinkRefused = 10902;
constexpr uint16_t QVTextRecalculation = 1494;
constexpr uint16_t QVTextNotInLayoutList = 3304;
constexpr uint16_t QVTextGoToPortalPage = 5917;
constexpr uint16_t QVTextPortalReport = 5929;
constexpr uint16_t QVTextNoProgramForType = 5845;
constexpr uint16_t QVTextShowDocument = 2890;
constexpr uint16_t QVTextDocumentWithoutDatabase = 10960;
// The question comes strictly above this number: a node with 100 objects is shown at once, one
// with 101 asks first.
constexpr int32_t QVAskAbove = 100;

bool QVInQuickView(const TGRF_MAIN& window)
{
    return window.QuickView_Visible();
}

// Condition for commands 911 and 916. It fails outside the quick view, and inside it when the
// bound node hides the command; with no bound node the commands stay available.
bool QVLayoutWork(const TGRF_MAIN& window)
{
    if (!window.QuickView_Visible())
        return false;
    const IBorlexQVNode* node = window.BoundQVNode();
    return !node || !node->QVCommandHidden();
}

// The root folder of the tree the layout lies in; none.
const TWClass_QVLayoutFolder* QVRootFolderOf(const TWClass_QVLayout& layout)
{
    const TWClass_QVLayoutFolder* folder = layout.ParentFolder;
    // Climbs from the layout's folder to the topmost one, so a layout in A/B/C yields A. A layout
    // without a folder skips the loop and yields null, which QVGetImmediateCalculate relies on.
    while (folder && folder->Parent())
        folder = folder->Parent();
    return folder;
}

// The layout's folder calculates as soon as the objects change.
bool QVGetImmediateCalculate(const TWClass_QVLayout& layout)
{
    const TWClass_QVLayoutFolder* root = QVRootFolderOf(layout);
    // The setting is kept per root folder, so subfolders share the setting of their root. A layout
    // that lies in no folder counts as calculating at once.
    return !root || TWClass_QVLayoutsConfig::FolderImmediateCalculate(root->SourceName);
}

// Two texts "A" and "B" become "A / B", for buttons whose command covers both.
QString QVJoinedText(uint16_t first, uint16_t second)
{
    return LocalizedString(first) + u" / "_s + LocalizedString(second);
}

QStringList QVStringsOf(const TWClass_StringList* list)
{
    QStringList strings;
    if (!list)
        return strings;
    TBorlexStringList items;
    list->GetItems(items, false);
    for (int i = 0; i < items.Count(); ++i)
        strings.append(items.Strings(i));
    return strings;
}

} // namespace TGRFQuickViewDetail

using namespace TGRFQuickViewDetail;

// --- The quick-view commands ---------------------------------------------------------------------------

void AddQuickViewCommands(std::vector<TGRF_Command>& table)
{
    using P = TBorlexPictureList;
    // A row ends with its condition and its action. Both get the window as an argument, because
    // the table belongs to no particular window.
    auto add = [&table](TGRF_Command command) { table.push_back(std::move(command)); };
    // clang-format off
    add({911, {}, {}, QVQuickViewToolBar, u"SBQV_Work"_s, QVTextEditDetails, QVTextEditDetails, {}, false, P::Glyphs,
         GlyphI_GraphicMain, QVLayoutWork, [](TGRF_MAIN& w) { w.QuickView_QVWork(); }});
    add({912, {}, {}, QVQuickViewToolBar, u"SBQV_MakeThumb"_s, QVTextMakeThumb, QVTextMakeThumb, {}, false, P::Glyphs,
         GlyphI_Foto, QVInQuickView, [](TGRF_MAIN& w) { w.QuickView_QVMakeThumb(); }});
    add({913, {}, {}, QVQuickViewToolBar, u"SBQV_Config"_s, QVTextQuickSettings, QVTextQuickSettings, {}, false, P::Glyphs,
         GlyphI_QVConfig, QVInQuickView, [](TGRF_MAIN& w) { w.QuickView_QVConfig(); }});
    // The number 914 is used again in BuildQuickViewControls, which makes the button checkable,
    // and in SetQuickViewControlStatus, which sets its check mark. Renumber all three together;
    // 915 and 918 likewise have their tooltips chosen by number.
    add({914, {}, {}, QVQuickViewToolBar, u"SBQV_FullScreen"_s, 3666, 3666, {}, false, P::Glyphs,
         GlyphI_FullScreen, QVInQuickView, [](TGRF_MAIN& w) { w.QuickView_ToogleFullScreen(); }});
    add({915, {}, {}, QVQuickViewToolBar, u"SBQV_Print"_s, QVTextPrint, QVTextPrint, {}, false, P::Glyphs,
         GlyphI_Printer,
         [](const TGRF_MAIN& w) {
             // Printing needs a shown layout and at least one object in the quick-view tree. Each
             // pointer is tested before the next is followed, since the tree, its result or the
             // object list may be absent.
             const TWClass_QVLayouts* tree = QVLayoutsRoot();
             return w.QuickView_Visible() && w.CurrentQVLayout() && tree && tree->WOMObjects() &&
                    tree->WOMObjects()->Objects() && tree->WOMObjects()->Objects()->Count() > 0;
         },
         [](TGRF_MAIN& w) { w.QuickView_Print(); }});
    // This runs the same switch as F10 in HandleQuickViewKey. The condition holds in the quick
    // view alone, so the button serves to leave it, while the key works in both directions.
    add({916, {}, {}, QVQuickViewToolBar, u"SBQV_UserEdit"_s, 3556, 3556, {}, false, P::Glyphs,
         GlyphI_Stift, QVLayoutWork, [](TGRF_MAIN& w) { w.QuickView_SwitchMode(); }});
    add({918, {}, {}, QVQuickViewToolBar, u"SBQV_Calculate"_s, QVTextCalculation, QVTextCalculation, {}, false, P::Glyphs,
         GlyphI_Refresh, QVInQuickView, [](TGRF_MAIN& w) { w.QuickView_Calculate(); }});
    // clang-format on
}

// --- Controls ---------------------------------------------------------------------------------------------

void TGRF_MAIN::BuildQuickViewControls(QWidget* pagesBox)
{
    // pagesBox must already have a QVBoxLayout. The tool row, the calculation hint and the
    // thumbnail area are appended to it in this order, from top to bottom.
    auto* layout = qobject_cast<QVBoxLayout*>(pagesBox->layout());
    // The history is made before the panel with its buttons, so once UpdateHistoryPanel finds the
    // panel it can use the history without a check of its own.
    FPortalHistory = std::make_unique<TGO_LinkJumpHistory>();

    FQVTools = new QWidget(pagesBox);
    FQVTools->setObjectName(u"PNQVTools"_s);
    auto* toolsLayout = new QHBoxLayout(FQVTools);
    toolsLayout->setContentsMargins(2, 2, 2, 2);
    FQVGrfTools = new QWidget(FQVTools);
    FQVGrfTools->setObjectName(QVQuickViewToolBar);
    auto* buttons = new QHBoxLayout(FQVGrfTools);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (const TGRF_Command& command : TGRF_Commands::Table()) {
        if (command.ToolBar != QVQuickViewToolBar)
            continue;
        auto* action = new QAction(BorlexListIcon(command.PictureList, command.Picture),
                                   TGRF_Commands::Hint(command), FQVGrfTools);
        // The command number travels with the action, because the click handler receives nothing
        // but the action.
        action->setProperty("Tag", command.Number);
        QString hint = TGRF_Commands::Hint(command);
        if (command.Number == 915)
            hint = QVJoinedText(QVTextPrint, QVTextExport);
        else if (command.Number == 918)
            hint = QVJoinedText(QVTextCalculation, QVTextRefresh);
        action->setToolTip(hint);
        // Full screen is a state rather than a single step, so its button keeps a check mark that
        // SetQuickViewControlStatus matches to FQVFullScreen.
        action->setCheckable(command.Number == 914);
        auto* button = new QToolButton(FQVGrfTools);
        button->setObjectName(command.ButtonName);
        button->setDefaultAction(action);
        button->setIconSize(QSize(24, 24));
        buttons->addWidget(button);
        QObject::connect(action, &QAction::triggered, this, [this, action] { DoToolButtonClick(action); });
        FButtonActions.emplace_back(command.Number, action);
    }
    toolsLayout->addWidget(FQVGrfTools);
    FQVToolsLB = new QLabel(FQVTools);
    FQVToolsLB->setObjectName(u"PNQVToolsLB"_s);
    FQVToolsLB->setWordWrap(true);
    // The stretch factor gives the label the spare width while it is shown, which leaves room for
    // a long load error to wrap and keeps the history buttons at the right end.
    toolsLayout->addWidget(FQVToolsLB, 1);
    toolsLayout->addStretch(0);

    FHistoryPanel = new QWidget(FQVTools);
    FHistoryPanel->setObjectName(u"HistoryPanel"_s);
    auto* history = new QHBoxLayout(FHistoryPanel);
    history->setContentsMargins(0, 0, 0, 0);
    FBTHisPrev = new TBorlexSpeedButton(FHistoryPanel);
    FBTHisPrev->setObjectName(u"BTHisPrev"_s);
    FBTHisPrev->BorlexSetup(0, 0, 0, 0, QVTextHistoryPrev, GlyphI_HistoryPrev,
                            [this] { PORTAL_HisPrevClick(); });
    FBTHisNext = new TBorlexSpeedButton(FHistoryPanel);
    FBTHisNext->setObjectName(u"BTHisNext"_s);
    FBTHisNext->BorlexSetup(0, 0, 0, 0, QVTextHistoryNext, GlyphI_HistoryNext,
                            [this] { PORTAL_HisNextClick(); });
    history->addWidget(FBTHisPrev);
    history->addWidget(FBTHisNext);
    toolsLayout->addWidget(FHistoryPanel);
    FHistoryPanel->hide();
    layout->addWidget(FQVTools);
    // The row stays hidden until QuickView_Enter shows it, and QuickView_Off hides it again.
    FQVTools->hide();

    FCalcHint = new QLabel(pagesBox);
    FCalcHint->setObjectName(u"QVCalculationHint"_s);
    FCalcHint->setAlignment(Qt::AlignCenter);
    QFont bold = FCalcHint->font();
    bold.setBold(true);
    FCalcHint->setFont(bold);
    layout->addWidget(FCalcHint);
    FCalcHint->hide();

    FQVThumbsBorder = new QWidget(pagesBox);
    FQVThumbsBorder->setObjectName(u"QVThumbsBorder"_s);
    auto* thumbs = new QVBoxLayout(FQVThumbsBorder);
    thumbs->setContentsMargins(0, 0, 0, 0);
    FQVThumbView = new TQV_ThumbView(FQVThumbsBorder);
    FQVThumbView->setObjectName(u"QVThumbView"_s);
    thumbs->addWidget(FQVThumbView);
    layout->addWidget(FQVThumbsBorder, 1);
    FQVThumbsBorder->hide();
    // Layout and folder are copied out of the item before the selection changes:
    // QuickView_HandleTVChange clears this very thumbnail view, so the item must not be needed any
    // more by then.
    QObject::connect(FQVThumbView, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const TQVThumbObject object = FQVThumbView->ObjectOf(item);
        Guarded([this, object] { QuickView_SelectNode(object.Layout, object.Folder); });
    });
}

// The label's own hidden flag is the state; there is no separate variable. isHidden is asked
// instead of isVisible because isVisible is also false while a parent, such as the window itself,
// is not on screen.
bool TGRF_MAIN::DrawCalculationHint() const
{
    return FCalcHint && !FCalcHint->isHidden();
}

// Does nothing until BuildQuickViewControls has made the label. Both texts are looked up on each
// call, and the label then holds them on two lines.
void TGRF_MAIN::SetCalculationHint(bool on)
{
    if (!FCalcHint)
        return;
    FCalcHint->setText(LocalizedString(QVTextNotCalculated) + u"\n"_s +
                       LocalizedString(QVTextCalculateWithF5));
    FCalcHint->setVisible(on);
}

void TGRF_MAIN::SetQuickViewControlStatus()
{
    UpdateHistoryPanel();
    // setChecked does not emit triggered, so matching the check mark to the flag does not run the
    // full-screen command again.
    if (QAction* fullScreen = ButtonAction(914))
        fullScreen->setChecked(FQVFullScreen);
}

void TGRF_MAIN::UpdateHistoryPanel()
{
    if (!FHistoryPanel)
        return;
    // The panel needs three things at once: the quick view is on, a layout is shown instead of the
    // thumbnails, and at least one jump is recorded. The thumbnail area must therefore be switched
    // before this method is called.
    FHistoryPanel->setVisible(QuickView_Visible() && FQVThumbsBorder->isHidden() &&
                              FPortalHistory->Count() > 0);
    QString hint;
    // CanGoPrev answers whether there is a step back and may fill in a hint for its target; with
    // an empty hint the button keeps its general text.
    FBTHisPrev->setEnabled(FPortalHistory->CanGoPrev(hint));
    FBTHisPrev->setToolTip(hint.isEmpty() ? LocalizedString(QVTextHistoryPrev) : hint);
    // Emptied between the two questions, so that the hint of the previous step cannot appear on
    // the next button.
    hint.clear();
    FBTHisNext->setEnabled(FPortalHistory->CanGoNext(hint));
    FBTHisNext->setToolTip(hint.isEmpty() ? LocalizedString(QVTextHistoryNext) : hint);
}

// Empties the active page before it gets another drawing or before the shown entry is replaced.
// The order matters: the notify sink is cut while the model still leads to the drawing, then the
// model is reset, then the page is connected to the new state.
void TGRF_MAIN::ResetActSurface()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page)
        return;
    TWG_SurfaceModel& model = page->GRFWin()->Model();
    // A quick layout belongs to the quick-view tree and outlives the page: it stops reporting here.
    if (TWClass_Graphic* shown = model.Graphic(); shown && shown->IsQuickLayout())
        shown->SetNotifySink(nullptr);
    model.ResetGraph();
    page->ConnectDocument();
}

// --- The bound node -----------------------------------------------------------------------------------

const IBorlexQVNode* TGRF_MAIN::BoundQVNode() const
{
    // The node is looked up on each call and not stored, so it follows the current class of the
    // window. The result may be null, and the users in this file allow for that.
    return IBorlexQVNode::OfNode(WOMClass());
}

// Brings the objects of the bound node into whatever the window shows: in the quick view through
// QuickView_HandleWOMChange, otherwise into the first frames of the layout-list pages. Other pages
// keep their contents.
void TGRF_MAIN::ApplyNodeToPages()
{
    const IBorlexQVNode* node = BoundQVNode();
    if (QuickView_Visible()) {
        // With Ctrl held down the quick view keeps its present objects, although another node is
        // bound now.
        if (GetActGRFPage() && !(QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
            QuickView_HandleWOMChange(node, true, true);
    } else {
        // Every layout-list page shows the node's objects in its first object frames: a multi-object
        // frame all of them, a single-object frame the first.
        auto objects = TW_Borlex::CreateRoot<TWClass_WQResult>();
        if (node)
            node->AddQVObjects(*objects);
        // An empty result is passed on as null, so no node and a node without objects have the
        // same effect on the frames.
        TWClass_WQResultObjects* list = objects->Objects();
        TW_Borlex* nodeObjects = list && list->Count() > 0 ? objects.get() : nullptr;
        for (int32_t i = 0; i < FGRFPages.Count(); ++i) {
            TWGPaintForm* surface = FGRFPages.Page(i)->GRFWin();
            TWClass_Graphic* graphic = surface->Model().Graphic();
            if (!surface->Model().IsLayoutListPage() || !graphic)
                continue;
            // The property panel is connected to the active page. Its connection is closed before
            // the objects in the frames change and checked again afterwards, so the panel holds
            // nothing from the frames during the exchange; the other pages need no such step.
            const bool active = surface == ActSurface();
            if (active)
                ClosePropConnection();
            graphic->SetObjectToFirstFrame(nodeObjects);
            surface->Model().FullScreenRedraw();
            if (active)
                CheckPropConnection();
        }
    }
    SetControlStatus();
    SetControlText();
}

// --- Switching the mode ---------------------------------------------------------------------------------

void TGRF_MAIN::QuickView_Enter()
{
    // Errors are gathered instead of thrown at once, so one unreadable layout list does not leave
    // the window halfway between the two modes.
    QStringList errors;
    {
        // The pause covers the inner block alone. It has ended by the time the selected node is
        // shown below, so that step runs with the property connection working again.
        TPropConnectionPause pause(*this);
        if (GetActGRFPage()) {
            SetQuickViewLook(true);
            FPageCt->tabBar()->hide();
            // The settings are read once, on the first entry, and the object is then kept. Later
            // entries use it with what has been changed since, including the last start index.
            if (!FQVConfig) {
                FQVConfig = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
                FQVConfig->REGRestore(QVLConfigRegOption::CRG_FullSave);
            }
            CreateQVLayouts(QVStringsOf(FQVConfig->LayoutLists()), QVStringsOf(FQVConfig->LayoutFolders()),
                            errors);
            FQVTools->show();
            try {
                // The objects count as newly assigned, which also clears the jump history. No
                // panel refresh is asked for, because the panel changes its mode right after this.
                QuickView_HandleWOMChange(BoundQVNode(), true, false);
            } catch (const std::exception& e) {
                errors.append(GetErrorMessageText(e, false));
            }
            if (FPropsPanel) {
                // The panel's settings are written before it changes mode, while they still
                // describe the normal one. QuickView_Off hands the same set of values to
                // LeaveQuickViewMode.
                FPropsPanel->Props_WriteRegEntries(GraphicsWindowSettings().Values());
                FPropsPanel->EnterQuickViewMode();
            }
            Props_Show();
        }
        SetControlStatus();
        SetControlText();
    }
    if (TWClass_QVLayouts* tree = QVLayoutsRoot(); tree && GetActGRFPage()) {
        // A selection the tree already has is kept; the default node is chosen when neither a
        // layout nor a folder is selected.
        if (!tree->SelectedLayout && !tree->SelectedFolder)
            tree->CheckSelectDefaultNode();
        QuickView_HandleTVChange();
    }
    // Thrown last, when the view is complete: the user sees the messages and still has a working
    // quick view.
    if (!errors.isEmpty())
        throw EBorlexError::CreateList(errors);
}

void TGRF_MAIN::QuickView_On()
{
    // Both tests are needed. If the mode is on but its tool row is not visible, the code goes on
    // to QuickView_Enter, skipping the removal of pages below.
    if (QuickView_Visible() && FQVTools->isVisible())
        return;
    {
        TPropConnectionPause pause(*this);
        if (!QuickView_Visible()) {
            // The normal pages have to go before the quick view takes over. If their removal is
            // refused, the method returns with the mode unchanged.
            if (!TryRemoveAllPages())
                return;
            RemoveActGraphicPage();
        }
    }
    QuickView_Enter();
}

// Leaves the quick view. With workWithLayout, as from QuickView_QVWork, the shown layout stays on
// the page as an editable copy; without it, or when no drawing is shown, the page is emptied.
void TGRF_MAIN::QuickView_Off(bool workWithLayout)
{
    if (!QuickView_Visible())
        return;
    TPropConnectionPause pause(*this);
    if (TWGPaintForm* surface = ActSurface()) {
        TWClass_Graphic* shown = FCurrentQVLayout ? FCurrentQVLayout->WGraphic() : nullptr;
        if (workWithLayout && shown) {
            // The shown layout becomes an editable document of its own on the page.
            std::unique_ptr<TWClass_Graphic> work = shown->GetCopyOfGraphic(true, false);
            // A copy still marked as a quick layout would have its notify sink cut by the next
            // ResetActSurface, although it now belongs to the page as a document of its own.
            work->SetIsQuickLayout(false);
            // The copy holds the layout without the objects shown in it: its frames get the quick
            // view's objects again, so that the editor shows the log the user chose to edit.
            if (TWClass_QVLayouts* tree = QVLayoutsRoot(); tree && tree->WOMObjects()) {
                // The names are an output the call requires and are not used here. Passing the
                // layout's start index gives the copy the same stretch of objects that the quick
                // view was showing.
                QString names;
                work->AssignWOMObjects(nullptr, tree->WOMObjects(), names, false,
                                       FCurrentQVLayout->ObjectStartIndex);
                work->IsBadGraph = false;
            }
            ResetActSurface();
            // The model takes over the copy, so work is empty from here on and the drawing is
            // reached through Model().Graphic(), as the next step does.
            surface->Model().AssignGraphicInstance(std::move(work), FCurrentQVLayout->LayoutFileName());
            // Saved, the edited layout goes back where it comes from.
            GetActGRFPage()->SetQVSource(FCurrentQVLayout, surface->Model().Graphic());
            GetActGRFPage()->ConnectDocument();
        } else {
            ResetActSurface();
        }
        // Cleared after its file name, source link and start index have been used above. Just the
        // full-screen flag is reset here: QuickView_SwitchMode and QuickView_QVWork leave full
        // screen beforehand, which brings the panel back.
        FCurrentQVLayout = nullptr;
        FQVFullScreen = false;
        FQVTools->hide();
        FQVThumbsBorder->hide();
        FHistoryPanel->hide();
        SetCalculationHint(false);
        FPageCt->tabBar()->show();
        SetQuickViewLook(false);
        if (FPropsPanel)
            FPropsPanel->LeaveQuickViewMode(GraphicsWindowSettings().Values());
    }
    StartWithQV = false;
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::QuickView_SwitchMode()
{
    if (QuickView_Visible()) {
        if (FQVFullScreen)
            QuickView_ToogleFullScreen();
        QuickView_Off(false);
    } else {
        QuickView_On();
    }
}

// Full screen means here that the property panel is closed and the drawing gets its room; the
// window's own size is not touched. Without a panel there is nothing to switch, and the flag stays
// as it is.
void TGRF_MAIN::QuickView_ToogleFullScreen()
{
    if (!FPropsPanel)
        return;
    FQVFullScreen = !FQVFullScreen;
    if (FQVFullScreen)
        Props_Close();
    else
        Props_Show();
    SetQuickViewControlStatus();
}

// --- The quick-view tree -------------------------------------------------------------------------------

void TGRF_MAIN::QuickView_SelectNode(TWClass_QVLayout* layout, TWClass_QVLayoutFolder* folder)
{
    TWClass_QVLayouts* tree = QVLayoutsRoot();
    if (!tree)
        return;
    tree->SelectedLayout = layout;
    // At most one of the two is selected afterwards, and a layout wins over a folder. With both
    // null, QuickView_HandleTVChange shows the thumbnails of the whole tree.
    tree->SelectedFolder = layout ? nullptr : folder;
    QuickView_HandleTVChange();
}

// Shows what the tree has selected: a layout's drawing on the page, the reason when the layout has
// no drawing, or the thumbnails of a folder or of the whole tree. It first takes the former layout
// off the page, so it can also be called to show the same layout afresh.
void TGRF_MAIN::QuickView_HandleTVChange()
{
    TWGPaintForm* surface = ActSurface();
    if (!surface)
        return;
    // The destructor updates the controls and restores QVNodeChanging on each way out, exceptions
    // included. It puts back the former value instead of false, so a nested call does not end the
    // outer call's changing state.
    struct TRefresh
    {
        TGRF_MAIN& Window;
        bool Changing;
        ~TRefresh()
        {
            Window.QVNodeChanging = Changing;
            Window.SetControlStatus();
            Window.SetControlText();
        }
    } refresh{*this, std::exchange(QVNodeChanging, true)};
    ResetActSurface();
    FCurrentQVLayout = nullptr;
    FQVThumbView->ClearQVObject();
    SetCalculationHint(false);
    TWClass_QVLayouts* tree = QVLayoutsRoot();
    if (tree && tree->SelectedLayout) {
        TWClass_QVLayout* layout = tree->SelectedLayout;
        FCurrentQVLayout = layout;
        tree->LastLayout.Object = layout;
        // GraphicNeeded stands first so that it runs even without a panel; the drawing is fetched
        // after it. With the operands exchanged, a window without a panel would skip the call.
        if (layout->GraphicNeeded() && FPropsPanel)
            FPropsPanel->RefreshPropsTree();
        TWClass_Graphic* graphic = layout->WGraphic();
        FQVThumbsBorder->hide();
        // Page and command buttons go together and the label is their counterpart: a drawing shows
        // the first two, a missing drawing shows the label with the message.
        FPageCt->setVisible(graphic != nullptr);
        FQVGrfTools->setVisible(graphic != nullptr);
        FQVToolsLB->setVisible(graphic == nullptr);
        if (graphic) {
            // Marked before the page gets it, because ResetActSurface recognises by this flag the
            // drawings whose notify sink it has to cut.
            graphic->SetIsQuickLayout(true);
            surface->Model().SetQuickLayout(graphic);
            GetActGRFPage()->ConnectDocument();
            surface->Model().ZoomToPage();
            // During a link jump the flag is set and no objects are assigned here;
            // PORTAL_AfterLayoutJump does that according to the link's request. Otherwise the
            // bound node's objects are filled in without counting as new, so the jump history
            // survives a change of layout.
            if (!QVCalculationStopped)
                QuickView_HandleWOMChange(BoundQVNode(), false, false);
        } else {
            // A layout that could not be read shows its name and why.
            QFont font = FQVToolsLB->font();
            font.setBold(true);
            FQVToolsLB->setFont(font);
            FQVToolsLB->setText(layout->LoadException.isEmpty()
                                    ? layout->GetUserClassName()
                                    : layout->GetUserClassName() + u"\n"_s + layout->LoadException);
        }
    } else {
        FPageCt->hide();
        FQVGrfTools->hide();
        FQVToolsLB->show();
        FQVThumbsBorder->show();
        if (tree && tree->SelectedFolder)
            FQVThumbView->SetQVObject(tree->SelectedFolder);
        else if (tree)
            FQVThumbView->SetQVObject(tree);
        // The hint about the thumbnails also appears over an empty view, as long as the tree is
        // not limited to favoured layouts. With no thumbnails and that limit set, or with no tree
        // at all, the bold text about missing layouts appears instead.
        const bool any = FQVThumbView->count() > 0 || (tree && !tree->OnlyFavouredLayoutsAllowed);
        QFont font = FQVToolsLB->font();
        font.setBold(!any);
        FQVToolsLB->setFont(font);
        FQVToolsLB->setText(LocalizedString(any ? QVTextThumbsHint : QVTextNoLayouts));
    }
    // Done after the surface was reset and filled again, so the page has already let go of the
    // former layout.
    if (tree)
        tree->RemoveJumpLayouts();
    // Restored ahead of the destructor, so that the panel tree is synchronised with the flag as it
    // was before this call. The destructor then sets the same value once more.
    QVNodeChanging = refresh.Changing;
    QuickView_SyncPanelTree();
    SetQuickViewControlStatus();
}

// Gives the shown layout the objects of a node. newAssignFromWOM stands for a newly selected node:
// the history is cleared, a large number of objects is confirmed and the tree may select another
// layout. Without it the same node is shown again, as after a change of layout or a jump.
void TGRF_MAIN::QuickView_HandleWOMChange(const IBorlexQVNode* node, bool newAssignFromWOM, bool refreshFrame)
{
    if (!QuickView_Visible())
        return;
    if (newAssignFromWOM)
        FPortalHistory->Clear();
    SetCalculationHint(false);
    const int32_t count = node ? node->QVObjectCount() : 0;
    // No is the default answer, and any answer but Yes returns before the tree or the shown layout
    // gets the new objects.
    if (newAssignFromWOM && count > QVAskAbove &&
        MessageDialogResFmt(QVTextManyObjects, {count}, QVTextConfirmation, {mbYes, mbNo}, mbNo,
                            mtConfirmation) != mrYes)
        return;
    TWClass_QVLayouts* tree = QVLayoutsRoot();
    QStringList errors;
    bool autoFullScreen = false;
    bool selectionChanged = false;
    if (newAssignFromWOM && tree) {
        // The selection is remembered because both calls below may change it: the favoured layouts
        // of the node and the tree's handling of the new objects.
        TWClass_QVLayout* layoutBefore = tree->SelectedLayout;
        TWClass_QVLayoutFolder* folderBefore = tree->SelectedFolder;
        if (node)
            tree->HandleFavouredLayouts(node->QVFavouredLayouts(),
                                        FQVConfig ? uint8_t(FQVConfig->AutoFullScreenType()) : uint8_t(0),
                                        errors, autoFullScreen);
        tree->QVLayoutsHandleDataFromWOMObject(node, false);
        selectionChanged = tree->SelectedLayout != layoutBefore || tree->SelectedFolder != folderBefore;
    }
    // selectionChanged can be true only when there is a tree, so the tree needs no further test.
    // QuickView_HandleTVChange calls this method again with newAssignFromWOM false;
    // selectionChanged then stays false, so the nesting ends there.
    if (selectionChanged && FCurrentQVLayout != tree->SelectedLayout) {
        // The node's start layout: the tree's selection shows it with the new objects.
        QuickView_HandleTVChange();
    } else if (FCurrentQVLayout) {
        if (QVGetImmediateCalculate(*FCurrentQVLayout)) {
            // Goes on at the start index stored by the last assignment: if the former layout began
            // at object 8, this one does too. Without settings it begins at 0.
            FCurrentQVLayout->ObjectStartIndex = FQVConfig ? FQVConfig->LastObjectStartIndex() : 0;
            QuickView_AssignWOMObjects();
        } else {
            // The layout's folder does not calculate by itself. The objects wait, and the hint
            // stays until QuickView_Calculate runs, for example through F5.
            SetCalculationHint(true);
            if (TWGPaintForm* surface = ActSurface())
                surface->Model().FullScreenRedraw();
        }
    }
    if (newAssignFromWOM)
        QuickView_SyncPanelTree();
    if (refreshFrame && FPropsPanel)
        FPropsPanel->RefreshPropsData(0);
    // The call toggles, so the flag is tested first; otherwise a window already in full screen
    // would be thrown out of it.
    if (autoFullScreen && Props_PageActive() && !FQVFullScreen)
        QuickView_ToogleFullScreen();
    // The messages come at the very end, when layout, panel and full screen are already up to
    // date.
    if (!errors.isEmpty())
        throw EBorlexError::CreateList(errors);
}

// Carries out a change reported from the property panel. Actions 280 to 285 concern the quick view
// itself; any other number is passed to the surface as a quick setting of the drawing.
void TGRF_MAIN::QuickView_HandlePropChange(int32_t action)
{
    struct TRefresh
    {
        TGRF_MAIN& Window;
        ~TRefresh()
        {
            Window.SetControlStatus();
            Window.SetControlText();
        }
    } refresh{*this};
    TWGPaintForm* surface = ActSurface();
    switch (action) {
    // Starts again at the first object, while 281 keeps the start index. PORTAL_GotoQuickViewPage
    // therefore sets the index itself and then uses 281.
    case 280:
        if (FCurrentQVLayout)
            FCurrentQVLayout->ObjectStartIndex = 0;
        QuickView_AssignWOMObjects();
        break;
    case 281:
        QuickView_AssignWOMObjects();
        break;
    case 282:
        // The selected object of the multi-object frames changed: their series are redrawn and
        // the surface repaints what they changed.
        if (FCurrentQVLayout)
            FCurrentQVLayout->RedrawAllMFrameDataSequences();
        if (surface)
            surface->Model().GraphicUpdRectNewRedraw();
        break;
    case 283:
        QuickView_Print();
        break;
    case 284:
        // The check also guarantees that a current layout and its drawing exist, so both can be
        // dereferenced directly afterwards.
        if (QuickView_CheckQVWorking(QVTextQuickSettings)) {
            FCurrentQVLayout->SaveQVWork(*FCurrentQVLayout->WGraphic(), false);
            MessageBoxRes(QVTextSettingsSaved, QVTextSave, mtInformation);
            if (FPropsPanel)
                FPropsPanel->RefreshPropsData(4);
        }
        break;
    case 285: {
        // Page and FCurrentQVLayout let go of the layout before the tree handles its favoured
        // layouts, so neither refers to a layout while the tree changes. The history goes as well,
        // as its jumps started from there.
        TPropConnectionPause pause(*this);
        FPortalHistory->Clear();
        if (surface)
            ResetActSurface();
        FCurrentQVLayout = nullptr;
        if (TWClass_QVLayouts* tree = QVLayoutsRoot()) {
            QStringList errors;
            bool autoFullScreen = false;
            tree->HandleFavouredLayouts(nullptr, 0, errors, autoFullScreen);
        }
        break;
    }
    default:
        if (surface && FPropsPanel) {
            TBorlexFrameHandler& handler = FPropsPanel->FrameHandler();
            // A layout page hosted without a tree node of its own has no selected class: the
            // quick setting that sent the change stands for it.
            TW_Borlex* selected = handler.FrameSelectedClass();
            surface->Dispatch().DoQPropChange(selected ? selected : handler.FrameSenderClass,
                                              handler.FrameSenderClass, action);
            FPropsPanel->RefreshPropsData(4);
        }
        break;
    }
}

void TGRF_MAIN::QuickView_AssignWOMObjects()
{
    if (!FCurrentQVLayout)
        return;
    // The next layout or node starts at the objects shown now.
    if (FQVConfig)
        FQVConfig->SetLastObjectStartIndex(FCurrentQVLayout->ObjectStartIndex);
    // Objects first, then the panel, then the drawing: the panel and the repaint both read what
    // this call has assigned. The start index was stored just before, so it is remembered even if
    // the assignment fails.
    FCurrentQVLayout->AssignQVWOMObjects(false);
    if (FPropsPanel)
        FPropsPanel->RefreshPropsData(3);
    SetCalculationHint(false);
    if (TWGPaintForm* surface = ActSurface())
        surface->Model().FullScreenRedraw();
}

// Calculation on request, from the first object on. The 0 set here is also stored by
// QuickView_AssignWOMObjects as the start index for the next layout.
void TGRF_MAIN::QuickView_Calculate()
{
    SetCalculationHint(false);
    if (!FCurrentQVLayout)
        return;
    FCurrentQVLayout->ObjectStartIndex = 0;
    QuickView_AssignWOMObjects();
    // Set after the assignment, so a failed one does not count as calculated.
    // QuickView_CheckCalculate reads the flag, and the panel is refreshed once more below because
    // its last refresh came before this change.
    FCurrentQVLayout->ManualDataCalculated = true;
    if (FPropsPanel)
        FPropsPanel->RefreshPropsData(3);
}

void TGRF_MAIN::QuickView_CheckCalculate()
{
    // Used before printing. A layout that calculates by itself already has its data, and one
    // calculated by hand is not done again, which also keeps the start index the user has chosen.
    if (FCurrentQVLayout && !QVGetImmediateCalculate(*FCurrentQVLayout) &&
        !FCurrentQVLayout->ManualDataCalculated)
        QuickView_Calculate();
}

void TGRF_MAIN::QuickView_Print()
{
    QuickView_ExecutePrint(true, QString(), QString());
}

void TGRF_MAIN::QuickView_ExecutePrint(bool doShowDialogs, const QString& printDevice,
                                       const QString& printFileName)
{
    if (!FCurrentQVLayout)
        return;
    // A second print request that arrives while one is running is dropped.
    if (FQVPrinting)
        return;
    FQVPrinting = true;
    // Runs on each way out, including an error that is passed on. The printing flag is cleared
    // before a postponed close is asked for, and exchange takes the request out so that it acts
    // once; panel and drawing are then refreshed to show the state after the print.
    struct TAfter
    {
        TGRF_MAIN& Window;
        ~TAfter()
        {
            Window.FQVPrinting = false;
            if (std::exchange(Window.FCloseAfterPrint, false))
                Window.RequestWindowClose();
            if (Window.FPropsPanel)
                Window.FPropsPanel->RefreshPropsData(3);
            if (TWGPaintForm* surface = Window.ActSurface())
                surface->Model().FullScreenRedraw();
        }
    } after{*this};
    // A print the user cancelled (or a close that waited for it) ends quietly, wherever in an
    // object's page the cancel was seen; the files written so far stay.
    try {
        QuickView_CheckCalculate();
        FCurrentQVLayout->Print(doShowDialogs, printDevice, printFileName);
    } catch (const std::exception& e) {
        // Any other error goes on to the caller unchanged.
        if (!IsUserCancelledError(e))
            throw;
    }
}

// Tells whether the shown layout may be changed and saved. True also promises an active page, a
// current layout and its drawing, which the callers then use without a test. A layout from a
// system layout list is refused with a message under the given caption.
bool TGRF_MAIN::QuickView_CheckQVWorking(uint16_t captionText)
{
    if (!GetActGRFPage() || !FCurrentQVLayout || !FCurrentQVLayout->WGraphic())
        return false;
    if (const TWClass_LayoutList* list = FCurrentQVLayout->ParentWLL(); list && BorlexConfig()) {
        for (const QString& file : BorlexConfig()->SystemLayoutLists()) {
            // Both paths are made absolute and compared without regard to case, so "lists/a.x"
            // matches "/data/Lists/A.x" when the working directory is /data. A relative entry in
            // the configuration is therefore recognised too.
            if (QFileInfo(file).absoluteFilePath().compare(
                    QFileInfo(list->ClassFileName()).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
                MessageBoxRes(QVTextReadOnlyList, captionText, mtWarning);
                return false;
            }
        }
    }
    return true;
}

void TGRF_MAIN::QuickView_QVWork()
{
    if (!QuickView_CheckQVWorking(QVTextEditDetails))
        return;
    // Full screen ends first, so the property panel is open again when QuickView_Off switches it
    // back to its normal mode.
    if (FQVFullScreen)
        QuickView_ToogleFullScreen();
    QuickView_Off(true);
}

void TGRF_MAIN::QuickView_QVMakeThumb()
{
    if (!QuickView_CheckQVWorking(QVTextMakeThumb))
        return;
    TWClass_Graphic& graphic = *FCurrentQVLayout->WGraphic();
    // Saved only when the dialog reports a new picture; a cancelled one leaves the layout as it
    // was. The tree in the panel is refreshed after the save so that it reads the stored state.
    if (IBorlexQVSaveDialogs::Current().MakeThumb(graphic, mapToGlobal(rect().center()))) {
        FCurrentQVLayout->SaveQVWork(graphic, false);
        if (FPropsPanel)
            FPropsPanel->RefreshPropsTree();
    }
}

void TGRF_MAIN::QuickView_QVConfig()
{
    if (!QuickView_CheckQVWorking(QVTextQuickSettings))
        return;
    TWClass_Graphic& graphic = *FCurrentQVLayout->WGraphic();
    TW_Borlex* settings = graphic.QVClasses();
    if (!settings)
        return;
    // The pages change the live selectors: each change goes to the drawing at once, as from the
    // property panel. A cancelled dialog gives the drawing the values it had.
    TWClass_QVConfigs* live = graphic.QVLiveSelectors();
    // The copy is taken before the dialog opens, since the dialog works on the live selectors.
    // Without live selectors it stays null and restore does nothing.
    const std::unique_ptr<TW_Borlex> before = live ? live->CreateCopy() : nullptr;
    // Only the selectors' changes: the list of offered classes is no element of the drawing.
    const TFrameNotifyHook notify = [this](uint16_t code, uint16_t detail, TW_Borlex* sender) {
        // The surface is looked up on each notification and not captured once, as the hook remains
        // in use for as long as the dialog is open.
        TWGPaintForm* surface = ActSurface();
        if (surface && code == fnt_PropertyChange && sender && surface->Dispatch().IsQuickViewObject(*sender))
            surface->Dispatch().DoPropChange(sender, sender, detail, 0);
    };
    const auto restore = [this, &graphic, live, &before] {
        // Copy and live selectors are matched by position. If the drawing has other selectors by
        // now, or their number has changed, the positions no longer correspond and nothing is
        // written back.
        if (!before || live != graphic.QVLiveSelectors() || before->Count() != live->Count())
            return;
        bool restored = false;
        for (qsizetype i = 0; i < live->Count(); ++i) {
            TWClass_QVC_Elementar* selector = live->Selector(i);
            TW_Borlex* was = before->CollectionItemClass(i);
            // Unchanged selectors are skipped. If the second of three was altered, that one alone
            // gets its old value and informs the drawing, followed by a single redraw at the end.
            if (!selector || !was || selector->Compare_ClassIdenticalWith(was))
                continue;
            selector->AssignClass(was);
            graphic.QView_DoPropChange(*selector, selector->ClassChangeMsg());
            restored = true;
        }
        if (TWGPaintForm* surface = ActSurface(); restored && surface)
            surface->Model().FullScreenRedraw();
    };
    bool accepted = false;
    // An error in the dialog is treated like a cancel: the old values return first, then the error
    // goes on.
    try {
        accepted = ExecuteClassPropertiesDialog(settings, LocalizedString(QVTextQuickSettings), nullptr,
                                                mapToGlobal(rect().center()), ewpt_Center, {}, -1, -1, -1,
                                                notify, this);
    } catch (...) {
        restore();
        throw;
    }
    if (!accepted) {
        restore();
        return;
    }
    FCurrentQVLayout->SaveQVWork(graphic, false);
    if (FPropsPanel)
        FPropsPanel->RefreshPropsTree();
}

// Selects what the parameter names, which may be a layout or a report folder. False means that
// neither was found and the selection has not been touched. PORTAL_HistoryJump uses this to return
// to the layout where the jumps began.
bool TGRF_MAIN::QuickView_COMLayoutNeeded(const QString& comParam)
{
    TWClass_QVLayouts* tree = QVLayoutsRoot();
    if (!tree)
        return false;
    TWClass_QVLayoutFolder* reportFolder = nullptr;
    TWClass_QVLayout* layout = tree->COMLayoutNeeded(comParam, reportFolder);
    if (!layout && !reportFolder)
        return false;
    QuickView_SelectNode(layout, reportFolder);
    return true;
}

// --- Saving a changed quick-view layout -----------------------------------------------------------

TWClass_QVLayout* TGRF_MAIN::PageQVLayout(const TGRF_Page* page) const
{
    if (!page)
        return nullptr;
    // In the quick view the active page shows the current layout directly. Any other page answers
    // with the source it was given by QuickView_Off or by saving under a new name, or with null if
    // it has none.
    if (QuickView_Visible() && page == GetActGRFPage())
        return FCurrentQVLayout;
    return page->QVSource();
}

TWClass_Graphic* TGRF_MAIN::PageQVGraphic(const TGRF_Page* page) const
{
    TWClass_QVLayout* layout = PageQVLayout(page);
    if (!layout)
        return nullptr;
    // Must be chosen by the same test as in PageQVLayout. In the quick view the layout's own
    // drawing is the one being changed; an editing page works on a copy, and the layout's drawing
    // does not have those changes.
    return QuickView_Visible() && page == GetActGRFPage() ? layout->WGraphic() : page->GRFWin()->Model().Graphic();
}

void TGRF_MAIN::SaveOverQVSource(TGRF_Page& page)
{
    TWClass_QVLayout* layout = PageQVLayout(&page);
    TWClass_Graphic* graphic = PageQVGraphic(&page);
    if (!layout || !graphic)
        return;
    // In the quick view the page shows the very drawing the save replaces, so that case takes the
    // way that empties the page first.
    if (QuickView_Visible() && &page == GetActGRFPage()) {
        QuickView_SaveOverSource();
        return;
    }
    // The page's own document, edited after "Edit details": stored over the layout, whose entry
    // in the quick view then shows it.
    layout->SaveQVWork(*graphic, true);
    NotifyLayoutSaved(layout->LayoutFileName());
}

// Asks what to do with the changes and tells the caller whether to go on. False comes from a
// cancelled question or from a file save that did not take place; a page with no quick-view layout
// has nothing to ask and gives true.
bool TGRF_MAIN::SaveQVGraphQuery()
{
    TGRF_Page* page = GetActGRFPage();
    TWClass_QVLayout* layout = PageQVLayout(page);
    TWClass_Graphic* graphic = PageQVGraphic(page);
    // A layout is found only for an existing page, so page needs no test of its own from here on.
    if (!layout || !graphic)
        return true;
    QString newName;
    const int32_t answer = IBorlexQVSaveDialogs::Current().SaveQVLayout(
        qvldt_save, *layout, mapToGlobal(rect().center()), newName);
    switch (answer) {
    case qvlsa_Cancel:
        return false;
    case qvlsa_SaveOver:
        SaveOverQVSource(*page);
        return true;
    case qvlsa_SaveAsNewName:
        if (TWClass_QVLayout* added = layout->SaveQVWorkAs(*graphic, newName)) {
            if (QuickView_Visible()) {
                // The new layout is selected first, so the page no longer shows the source's
                // drawing when that is prepared again below.
                QuickView_SelectNode(added, nullptr);
                // The edits went to the new layout: the source shows what its file holds again.
                layout->PrepareQVGraphic();
            } else {
                // The page keeps its drawing and merely changes where it belongs: the next save
                // goes to the new layout.
                page->SetQVSource(added, graphic);
            }
        }
        return true;
    case qvlsa_SaveAsFile:
        return SaveGraphAs();
    default:
        return true;
    }
}

void TGRF_MAIN::QuickView_SaveOverSource()
{
    TWClass_QVLayout* layout = FCurrentQVLayout;
    TWClass_Graphic* graphic = layout ? layout->WGraphic() : nullptr;
    if (!graphic)
        return;
    // The refreshed entry replaces the graphic the page shows: the page lets it go first, and
    // shows the entry again also when the save fails.
    ResetActSurface();
    // The drawing can still be used after the page was emptied, because it belongs to the layout
    // and not to the page.
    try {
        layout->SaveQVWork(*graphic, true);
    } catch (...) {
        QuickView_SelectNode(layout, nullptr);
        throw;
    }
    QuickView_SelectNode(layout, nullptr);
    NotifyLayoutSaved(layout->LayoutFileName());
}

void TGRF_MAIN::SaveQVGraphAs()
{
    TGRF_Page* page = GetActGRFPage();
    TWClass_QVLayout* layout = PageQVLayout(page);
    TWClass_Graphic* graphic = PageQVGraphic(page);
    if (!layout || !graphic)
        return;
    QString newName;
    const int32_t answer = IBorlexQVSaveDialogs::Current().SaveQVLayout(
        qvldt_saveas, *layout, mapToGlobal(rect().center()), newName);
    if (answer == qvlsa_SaveAsNewName) {
        if (TWClass_QVLayout* added = layout->SaveQVWorkAs(*graphic, newName)) {
            // A layout without a file name of its own is not entered in the list of recent files.
            if (!added->LayoutFileName().isEmpty())
                ::AddToRecentFiles(added->LayoutFileName());
            if (QuickView_Visible()) {
                QuickView_SelectNode(added, nullptr);
                layout->PrepareQVGraphic();
            } else {
                page->SetQVSource(added, graphic);
            }
        }
    } else if (answer == qvlsa_SaveAsFile && SaveGraphAs()) {
        // The page shows a file of its own now.
        if (QuickView_Visible())
            FCurrentQVLayout = nullptr;
        // With the source removed here and the current layout cleared above, PageQVLayout gives
        // null in either mode, and a later save no longer goes to the old layout.
        page->SetQVSource(nullptr, nullptr);
    }
}

// --- Links -------------------------------------------------------------------------------------------------

void TGRF_MAIN::PORTAL_DoJumpToLink()
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    const TWClass_LinkMapItem* found = graphic ? graphic->LinkMapItems()->FoundedItem : nullptr;
    if (!found)
        return;
    TGO_LinkJumpItem jump;
    // The request is worked out now, into a jump item of its own, and the call below captures a
    // copy. The link item belongs to the drawing, which the jump may replace.
    graphic->PORTAL_ClientPrepareRequest(*found, jump);
    Guarded([this, jump] { PORTAL_ExecuteJumpToLink(jump, true); });
}

void TGRF_MAIN::PORTAL_ExecuteJumpToLink(const TGO_LinkJumpItem& destination, bool addHistory)
{
    using namespace TGRFQuickViewDetail;
    // A link that merely turns to another page of the present drawing is finished here, without
    // history, progress display or refresh.
    if (TWGPaintForm* surface = ActSurface(); surface && surface->Model().PORTAL_CheckGotoPageOnly(destination))
        return;
    // The pause is held to the end of the method, but outside the quick view alone. As it is
    // declared before refresh, it is destroyed after it, so the controls are updated while the
    // connection is still paused.
    std::optional<TPropConnectionPause> pause;
    if (!QuickView_Visible())
        pause.emplace(*this);
    struct TRefresh
    {
        TGRF_MAIN& Window;
        ~TRefresh()
        {
            Window.SetControlStatus();
            Window.SetControlText();
        }
    } refresh{*this};
    switch (destination.LinkType) {
    case glinkt_GetPortalPage: {
        if (destination.URL.isEmpty())
            return;
        const TProgressActionScope progress(QVTextRecalculation, 50, false);
        // Two steps: find and show the target, then give it the objects the link asks for. Without
        // a page the second step is left out.
        if (TGRF_Page* page = PORTAL_JumpToLayout(destination, addHistory))
            PORTAL_AfterLayoutJump(*page, destination);
        break;
    }
    case glinkt_GoToURL:
        // Only web and mail addresses go to the desktop; files, desktop entries and programs never.
        if (!TWGPaintForm::OpenLinkAddress(destination.URL))
            MessageBoxFmt(LocalizedString(QVTextLinkRefused), {destination.URL},
                          LocalizedString(QVTextConfirmation), mtWarning);
        break;
    case glinkt_GetPortalReport:
        PORTAL_ShowLayoutListReport(destination);
        break;
    case glinkt_ShowDocument:
        if (TWGPaintForm* surface = ActSurface(); surface && !surface->Model().PORTAL_ShowDocument(destination))
            MessageBoxFmt(LocalizedString(QVTextDocumentWithoutDatabase), {destination.URL},
                          LocalizedString(QVTextShowDocument), mtWarning);
        break;
    case glinkt_GetPortalData:
        if (TWGPaintForm* surface = ActSurface(); surface && surface->Model().Graphic()) {
            TPortalResult result;
            surface->Model().Graphic()->PORTAL_ProduceData(destination.RequestParams.join(u"\r\n"_s), true,
                                                           result);
        }
        break;
    default:
        break;
    }
}

// Shows the layout a link names and returns its page, or null when there is none. The place to
// search depends on the window: the quick-view tree, the layout list of the active page, or else a
// file with the link's address as its name.
TGRF_Page* TGRF_MAIN::PORTAL_JumpToLayout(const TGO_LinkJumpItem& destination, bool addHistory)
{
    using namespace TGRFQuickViewDetail;
    if (QuickView_Visible()) {
        if (!FCurrentQVLayout)
            return nullptr;
        TWClass_QVLayouts* tree = QVLayoutsRoot();
        TWClass_QVLayout* found =
            tree ? tree->PortalLayoutNeeded(*FCurrentQVLayout, destination.URL) : nullptr;
        if (!found)
            return nullptr;
        if (addHistory) {
            // The first jump also records where it began. Going from A to B stores A and B, and
            // going on to C adds one entry, so A can be reached by stepping back. The start is
            // marked glinkt_None and keeps its COM parameter as address, which PORTAL_HistoryJump
            // relies on.
            if (FPortalHistory->Count() == 0) {
                TGO_LinkJumpItem origin;
                origin.LinkType = glinkt_None;
                origin.URL = FCurrentQVLayout->GetCOMParameter();
                origin.Hint = FCurrentQVLayout->GetUserClassName();
                FPortalHistory->AddJump(origin);
            }
            TGO_LinkJumpItem jump = destination;
            jump.Hint = found->GetUserClassName();
            FPortalHistory->AddJump(jump);
        }
        // Set while the target is being shown, so that it is not filled with the bound node's
        // objects first and with the requested ones right after. The local guard clears the flag
        // if showing the layout throws.
        QVCalculationStopped = true;
        struct TRestart
        {
            bool& Flag;
            ~TRestart() { Flag = false; }
        } restart{QVCalculationStopped};
        QuickView_SelectNode(found, nullptr);
        // Waiting events are handled while the flag is still set, so a change of selection among
        // them does not start a calculation either.
        QApplication::processEvents();
        tree->RemoveJumpLayouts();
        QVCalculationStopped = false;
        return GetActGRFPage();
    }
    TGRF_Page* page = GetActGRFPage();
    if (page && page->GRFWin()->Model().IsLayoutListPage()) {
        // A link of a list's layout names another layout of the same list.
        const int32_t id = page->GRFWin()->Model().TrySetLayoutByName(u"LAYOUT:"_s + destination.URL);
        // Zero is a valid layout number; a negative one means that the list has no layout of that
        // name. The address "Depth" is searched as "LAYOUT:Depth".
        if (id < 0) {
            MessageBoxFmt(LocalizedString(QVTextNotInLayoutList), {destination.URL},
                          LocalizedString(QVTextGoToPortalPage), mtWarning);
            return nullptr;
        }
        SetNewLayoutListLayout(page, id, false);
        return page;
    }
    LoadFile(destination.URL, false, false, false);
    return GetActGRFPage();
}

void TGRF_MAIN::PORTAL_AfterLayoutJump(TGRF_Page& page, const TGO_LinkJumpItem& destination)
{
    TWG_SurfaceModel& model = page.GRFWin()->Model();
    TWClass_Graphic* graphic = model.Graphic();
    if (!graphic)
        return;
    // The request parameters become one text with a line for each, the form in which it is both
    // examined for objects and queries and compared with the selected object.
    const QString request = destination.RequestParams.join(u"\r\n"_s);
    TGO_PortalData asked;
    asked.InitFromRequestString(request);
    // A link that asks for the object selected in the object manager, or names no objects or
    // queries at all, gives the layout the node's objects again; a request without any would
    // only empty the frames (or, naming no database, fail).
    if ((asked.ObjectIDs.isEmpty() && asked.PortalQueries.isEmpty()) ||
        graphic->PORTAL_ObjectIsSelectedWOMObject(request)) {
        if (QuickView_Visible()) {
            // Not counted as newly assigned, because that would clear the history to which this
            // jump has just been added.
            QuickView_HandleWOMChange(BoundQVNode(), false, false);
        } else {
            ClosePropConnection();
            graphic->SetObjectToFirstFrame(BoundNodeObject());
            model.FullScreenRedraw();
            CheckPropConnection();
        }
        return;
    }
    // The link names objects or queries of its own, so its request fills the layout and the bound
    // node is left aside.
    model.PORTAL_ClientExecuteRequest(destination.RequestParams);
}

void TGRF_MAIN::PORTAL_ShowLayoutListReport(const TGO_LinkJumpItem& destination)
{
    using namespace TGRFQuickViewDetail;
    QString fileName;
    if (!ProduceLayoutListReportPDF(destination, false, fileName))
        return;
    if (ShowDocumentItem(fileName, false)) {
        // The desktop's program may still read the file: it goes when the program ends.
        TempFilesToDelete().Add(fileName);
        return;
    }
    // No program has taken the file, so it can be removed at once instead of waiting in the list
    // of temporary files.
    QFile::remove(fileName);
    MessageBoxFmt(LocalizedString(QVTextNoProgramForType), {u".PDF"_s}, LocalizedString(QVTextPortalReport),
                  mtWarning);
}

void TGRF_MAIN::PORTAL_GotoQuickViewPage(int32_t pageNumber)
{
    // A link to another page of a tiled quick layout: that page's objects into the frames.
    if (!QuickView_Visible() || !FCurrentQVLayout || pageNumber < 1)
        return;
    // Pages count from 1 and objects from 0: with 4 objects to a page, page 3 starts at 4 * (3 -
    // 1) = 8 and page 1 at 0.
    FCurrentQVLayout->ObjectStartIndex = FCurrentQVLayout->PageObjectCount() * (pageNumber - 1);
    QuickView_HandlePropChange(281);
}

// Goes to an entry of the history. The starting layout is selected by its COM parameter, other
// entries repeat their link. The link is run without adding history, since GoPrev or GoNext has
// already moved the position.
void TGRF_MAIN::PORTAL_HistoryJump(const TGO_LinkJumpItem& destination)
{
    if (destination.LinkType == glinkt_None)
        QuickView_COMLayoutNeeded(destination.URL);
    else
        PORTAL_ExecuteJumpToLink(destination, false);
    SetQuickViewControlStatus();
}

void TGRF_MAIN::PORTAL_HisPrevClick()
{
    if (TGO_LinkJumpItem* item = FPortalHistory->GoPrev())
        Guarded([this, jump = *item] { PORTAL_HistoryJump(jump); });
}

void TGRF_MAIN::PORTAL_HisNextClick()
{
    if (TGO_LinkJumpItem* item = FPortalHistory->GoNext())
        Guarded([this, jump = *item] { PORTAL_HistoryJump(jump); });
}

// --- Keys
// -----------------------------------------------------------------------------------------------------

bool TGRF_MAIN::HandleQuickViewKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Any modifier, even Shift, leaves the key to others; false means that it was not used here.
    if (modifiers != Qt::NoModifier)
        return false;
    if (key == Qt::Key_F10) {
        Guarded([this] { QuickView_SwitchMode(); });
        return true;
    }
    // F5 is taken over only while a layout is shown. Over the thumbnails or outside the quick view
    // it is reported as unused.
    if (key == Qt::Key_F5 && QuickView_Visible() && FCurrentQVLayout) {
        Guarded([this] { QuickView_Calculate(); });
        return true;
    }
    return false;
}
