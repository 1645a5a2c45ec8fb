/*
 * Builds the object editor's window in code and connects it to the controller, which makes the
 * decisions. Button clicks, previewed keys, tab changes and framework calls go to the controller,
 * the user's actions through Guarded, and ControlsChanged then reads visibility, enabling, down
 * states and texts back from it. In the other direction the controller creates and frees the mask
 * editor, class panel, grid and layer text editor through the window's interface methods. These
 * views share the space below the caption, so showing one hides another, and freeing it brings the
 * scroll window back unless a message or another view takes its place.
 */
#include "editor/objecteditor/ui/TBAS_EDITOR.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "database/ui/TDlgSelLInv.h"
#include "foundation/hooks/TBorlexHook.h"

#include "editor/objecteditor/IObjectEditorMapPreview.h"
#include "editor/objecteditor/TObjectEditorPageGrid.h"
#include "editor/objecteditor/TWellPageController.h"
#include "editor/objecteditor/ui/TBorlexVEZOGeometriePanel.h"
#include "editor/objecteditor/ui/TDELMO_Erfassungsmaske.h"
#include "editor/objecteditor/ui/TDlgGetAusbau.h"
#include "editor/objecteditor/ui/TFrmLinkInvid.h"
#include "editor/objecteditor/ui/TGeometryPanelMapPreview.h"
#include "editor/objecteditor/ui/TLayerPreviewCxGrid.h"
#include "editor/objecteditor/ui/TSynLayerEdit.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "editor/ui/TDlgSelIInv.h"
#include "editor/ui/TDlgSelMaske.h"
#include "editor/ui/TGRF_Language.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TDlgSelDesc.h"
#include "objects/TW_BorlexObject.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TBAS_EDITORDetail {

// Holds the function that translates a bound node into the editor's own node description.
// AcceptWOMClass asks for it at each binding, so a reader installed later takes effect from the
// next node on.
constinit TBorlexFunctionHook<TBAS_EDITOR::TNodeReader> NodeReaderHook(u"TBAS_EDITOR::SetNodeReader");
const TBorlexHookRegistration NodeReaderHookRegistered(NodeReaderHook);

// Where the toolbars' dock positions are kept.
const QString ToolbarsKey = u"Toolbars"_s;
const QString ToolbarsSection = u"TBAS_EDITOR"_s;
const QString ToolbarsValue = u"State"_s;

// One row per button. The tag is the key under which the button, its toolbar action and its hint
// are stored, and it is also what the controller receives on a click, so a tag may occur only once
// over all the tables below. The hint is the number of a localized text.
struct TButtonSpec
{
    int32_t Tag;
    const char16_t* Name;
    uint16_t Hint;
    bool Checkable;
    CPR_GlyphsImages1 Glyph;
};

// The order of the rows is the order on the toolbar. A checkable row needs a line in
// SetControlStatus that sets its down state, because a click alone toggles it whatever the
// controller decided.
constexpr TButtonSpec MainButtons[] = {
    {TB_Stamm, u"TB_Stamm", 2142, true, GlyphI_EditGeneralData},
    {TB_SVZ, u"TB_SVZ", 2155, true, GlyphI_EditLayerData},
    {TB_PBM, u"TB_PBM", 2165, true, GlyphI_DrawSamples},
    {TB_ASB, u"TB_ASB", 2164, true, GlyphI_DrawWellDesign},
    {TB_SND, u"TB_SND", 2171, true, GlyphI_DrawDataSequence},
    {TB_Link, u"TB_Link", 2223, true, GlyphI_EditObjectLink},
    {TB_HExt, u"TB_HExt", 2299, true, GlyphI_Edit1NData},
    {TB_HNM, u"TB_HNM", 2762, true, GlyphI_EditPumpV},
    {TB_DMD, u"TB_DMD", 8875, true, GlyphI_Calculate},
    {TB_Edit, u"TB_Edit", 2138, true, GlyphI_Stift},
    {TB_Save, u"TB_Save", 2274, false, GlyphI_Save},
    {TB_Undo, u"TB_Undo", 2136, false, GlyphI_Undo},
    {TB_Cut, u"TB_Cut", 1726, false, GlyphI_Cut},
    {TB_Copy, u"TB_Copy", 1727, false, GlyphI_Copy},
    {TB_Paste, u"TB_Paste", 1728, false, GlyphI_Paste},
    {TB_Layout, u"TB_Layout", 2234, false, GlyphI_GraphicMain},
    {TB_NewLoc, u"TB_NewLoc", 2318, false, GlyphI_NewObject},
    {TB_Docs, u"TB_Docs", 2843, false, GlyphI_Documents},
    {TB_Export, u"TB_Export", 2438, false, GlyphI_Excel},
    {TB_InputLanguage, u"TB_InputLanguage", 1988, false, GlyphI_Language},
    {TB_JumpToObject, u"TB_JumpToObject", 3333, false, GlyphI_JumpToObject},
    {TB_PrevMap, u"TB_PrevMap", 10209, true, GlyphI_WorldFolder},
    {TB_ShortCuts, u"TB_ShortCuts", 2947, false, GlyphI_Key},
    {TB_Help, u"TB_Help", 3005, false, GlyphI_Help},
};

constexpr TButtonSpec EditButtons[] = {
    {TB_SelectTable, u"TB_SelectTable", 2139, false, GlyphI_TableSelection2},
    {TB_SelectInputMask, u"TB_SelectInputMask", 2279, false, GlyphI_InputMask},
    {TB_FullTextEditor, u"TB_FullTextEditor", 2233, false, GlyphI_TextEditor},
    {TB_PrevGraph, u"TB_PrevGraph", 2657, true, GlyphI_PreviewBorehole},
    {TB_PrevDIN, u"TB_PrevDIN", 2658, false, GlyphI_PreviewDIN},
    {TB_SVZTIT, u"TB_SVZTIT", 2308, true, GlyphI_EditLayerGeneral},
    {TB_SVZDAT, u"TB_SVZDAT", 2155, true, GlyphI_EditLayerData},
    {TB_SVZMain, u"TB_SVZMain", 2297, true, GlyphI_MainLayer},
    {TB_SVZSub, u"TB_SVZSub", 2298, true, GlyphI_SubLayer},
    {TB_HOMPCopyLayers, u"TB_HOMPCopyLayers", 4148, false, GlyphI_Import},
    {TB_CheckSyntax, u"TB_CheckSyntax", 1635, false, GlyphI_CheckInput},
    {TB_StammDef, u"TB_StammDef", 2210, true, GlyphI_MaskDefaults},
    {TB_TopDS, u"TB_TopDS", 5155, false, GlyphI_FirstElement},
    {TB_PrevDS, u"TB_PrevDS", 5622, false, GlyphI_NavigateLeft},
    {TB_NextDS, u"TB_NextDS", 5621, false, GlyphI_NavigateRight},
    {TB_BottomDS, u"TB_BottomDS", 5156, false, GlyphI_LastElement},
    {TB_InsertLine, u"TB_InsertLine", 5157, false, GlyphI_Insert},
    {TB_DeleteLine, u"TB_DeleteLine", 5623, false, GlyphI_DeleteElement},
    {TB_CopyLine, u"TB_CopyLine", 2668, false, GlyphI_Duplicate},
};

// The well-construction page's toolbar; the title button moves by the version mode.
constexpr TButtonSpec WellButtons[] = {
    {TB_ASBStm, u"TB_ASBStm", 2598, true, GlyphI_EditWellGeneral},
    {TB_ASBBl, u"TB_ASBBl", 2166, true, GlyphI_WellBorehole},
    {TB_ASBSp, u"TB_ASBSp", 2261, true, GlyphI_WellFlushing},
    {TB_ASBVf, u"TB_ASBVf", 2167, true, GlyphI_WellBackfill},
    {TB_ASBRo, u"TB_ASBRo", 2168, true, GlyphI_WellTubes},
    {TB_ASBFi, u"TB_ASBFi", 2169, true, GlyphI_WellFilter},
    {TB_ASBSe, u"TB_ASBSe", 2170, true, GlyphI_WellSpecTubes},
    {TB_ASBGet, u"TB_ASBGet", 3282, false, GlyphI_WellCopy},
    {TB_ASBFUMT, u"TB_ASBFUMT", 2279, false, GlyphI_InputMask},
};

// The pumping-test page: title data or steps.
constexpr TButtonSpec PumpingTestButtons[] = {
    {TB_HNMTIT, u"TB_HNMTIT", 2763, true, GlyphI_EditPumpGeneral},
    {TB_HNMSUB, u"TB_HNMSUB", 2764, true, GlyphI_EditPumpDetails},
};

} // namespace TBAS_EDITORDetail

using namespace TBAS_EDITORDetail;

TBAS_EDITOR::TNodeReader TBAS_EDITOR::SetNodeReader(TNodeReader reader)
{
    return NodeReaderHook.Install(std::move(reader));
}

// The order matters in several places: the toolbars must exist before their stored state is
// restored, the preview's container before SetMapPreview fills it, and the controller before
// anything that may call it. The application-wide event filter comes last, when every widget it
// may touch has been built.
TBAS_EDITOR::TBAS_EDITOR(QWidget* parent) : TBorlexMethodForm(parent)
{
    FController = std::make_unique<TObjectEditorController>(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The toolbars dock around the page as in a main window; they are not floatable.
    FDock = new QMainWindow(this);
    // A main window is a top-level window of its own unless told otherwise.
    FDock->setWindowFlags(Qt::Widget);
    FDock->setObjectName(u"BASDock"_s);
    layout->addWidget(FDock);
    FTBMain = new QToolBar(FDock);
    // Qt finds a toolbar in a saved state by its object name, so changing one of these names loses
    // the place stored for that toolbar.
    FTBMain->setObjectName(u"BASTBMain"_s);
    FTBMain->setFloatable(false);
    FDock->addToolBar(Qt::TopToolBarArea, FTBMain);
    FTBEdit = new QToolBar(FDock);
    FTBEdit->setObjectName(u"BASTBEDIT"_s);
    FTBEdit->setFloatable(false);
    FDock->addToolBar(Qt::RightToolBarArea, FTBEdit);
    for (const TButtonSpec& spec : MainButtons)
        AddButton(FTBMain, spec.Tag, QString::fromUtf16(spec.Name), spec.Hint, spec.Checkable)
            ->SetGlyph(spec.Glyph);
    for (const TButtonSpec& spec : EditButtons)
        AddButton(FTBEdit, spec.Tag, QString::fromUtf16(spec.Name), spec.Hint, spec.Checkable)
            ->SetGlyph(spec.Glyph);
    FTBASB = new QToolBar(FDock);
    FTBASB->setObjectName(u"BASTBASB"_s);
    FTBASB->setFloatable(false);
    FDock->addToolBar(Qt::TopToolBarArea, FTBASB);
    for (const TButtonSpec& spec : WellButtons) {
        // The separator is kept because it has two uses later: it is hidden together with the
        // takeover button, and it marks the place of the title button when that one follows the
        // table buttons.
        if (spec.Tag == TB_ASBGet)
            FSepASBGet = FTBASB->addSeparator();
        AddButton(FTBASB, spec.Tag, QString::fromUtf16(spec.Name), spec.Hint, spec.Checkable)
            ->SetGlyph(spec.Glyph);
    }
    FTBASB->hide();
    auto* pumpingTests = new QToolBar(FDock);
    pumpingTests->setObjectName(u"BASTBHNM"_s);
    pumpingTests->setFloatable(false);
    FDock->addToolBar(Qt::TopToolBarArea, pumpingTests);
    for (const TButtonSpec& spec : PumpingTestButtons)
        AddButton(pumpingTests, spec.Tag, QString::fromUtf16(spec.Name), spec.Hint, spec.Checkable)
            ->SetGlyph(spec.Glyph);

    auto* client = new QWidget(FDock);
    client->setObjectName(u"ScrollWinComponentBorder"_s);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(2, 2, 2, 2);
    FCaptionPanel = new QLabel(client);
    FCaptionPanel->setObjectName(u"CaptionPanel"_s);
    clientLayout->addWidget(FCaptionPanel);
    FLabMessage = new QLabel(client);
    FLabMessage->setObjectName(u"LabMessage"_s);
    FLabMessage->setAlignment(Qt::AlignCenter);
    FLabMessage->setWordWrap(true);
    FLabMessage->hide();
    // On a query node the label is the link that loads the objects.
    FLabMessage->installEventFilter(this);
    clientLayout->addWidget(FLabMessage);
    FScrollWin = new QScrollArea(client);
    FScrollWin->setObjectName(u"ScrollWin"_s);
    // The scroll area leaves the size of its content alone; MaskEditorReady computes it, so a mask
    // larger than the view can be scrolled.
    FScrollWin->setWidgetResizable(false);
    clientLayout->addWidget(FScrollWin, 1);
    FClassArea = new QWidget(client);
    FClassArea->setObjectName(u"ClassEditBevel"_s);
    auto* classLayout = new QVBoxLayout(FClassArea);
    classLayout->setContentsMargins(0, 0, 0, 0);
    FClassArea->hide();
    clientLayout->addWidget(FClassArea, 1);
    FFullTextPanel = new QWidget(client);
    FFullTextPanel->setObjectName(u"FullTextPanel"_s);
    auto* pageLayout = new QVBoxLayout(FFullTextPanel);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    FFullTextPanel->hide();
    // The data-sequence page's side panel stands left of the page's grid.
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(BuildSequencePanel(client));
    pageRow->addWidget(FFullTextPanel, 1);
    clientLayout->addLayout(pageRow, 1);
    FTourTabSet = new QTabBar(client);
    FTourTabSet->setObjectName(u"TourTabSet"_s);
    FTourTabSet->setShape(QTabBar::RoundedSouth);
    // The labels run from 1 to 9 while the tab indexes, which the page controller works with, run
    // from 0 to 8.
    for (int tab = 1; tab <= 9; ++tab)
        FTourTabSet->addTab(QString::number(tab));
    FTourTabSet->setContentsMargins(3, 0, 3, 3);
    FTourTabSet->hide();
    // Connected after the tabs were added, because a tab bar makes its first tab current by itself
    // and reports that as a change. The result of the tab change is not needed here: after a
    // refusal ControlsChanged sets the bar back to the tab the controller still holds.
    connect(FTourTabSet, &QTabBar::currentChanged, this, [this](int tab) {
        // SetWellPageControls selects the tab in code, which raises this signal too; the flag
        // keeps that from being taken for a choice of the user.
        if (FUpdatingButtons)
            return;
        Guarded([&] { FController->WellPage().TourTabSetChange(tab); });
        ControlsChanged();
    });
    clientLayout->addWidget(FTourTabSet);
    FLayerPreview = new TLayerPreviewCxGrid(client);
    FLayerPreview->setObjectName(u"LayerPreview"_s);
    FLayerPreview->setMinimumHeight(80);
    FLayerPreview->hide();
    // When the controller raises, the value passed in by the grid stays as it was.
    FLayerPreview->OnPreviewCanFocus = [this](TLayerPreviewCxGrid*, TWClass_Record*, bool& allow) {
        Guarded([&] { allow = FController->CanFocusPreviewRecord(); });
    };
    FLayerPreview->OnPreviewFocusChanged = [this](TLayerPreviewCxGrid*, TWClass_Record* record) {
        Guarded([&] { FController->OnPreviewRecordFocused(record); });
        ControlsChanged();
    };
    clientLayout->addWidget(FLayerPreview);
    FPNMapPreview = new QWidget(client);
    FPNMapPreview->setObjectName(u"PNMapPreview"_s);
    auto* mapLayout = new QVBoxLayout(FPNMapPreview);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    FPNMapPreview->setMinimumHeight(40);
    FPNMapPreview->hide();
    clientLayout->addWidget(FPNMapPreview);
    FDock->setCentralWidget(client);

    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(u"MethodStatusBar"_s);
    statusBar->setSizeGripEnabled(false);
    FStatus0 = new QLabel(statusBar);
    FStatus0->setObjectName(u"StatusPanel0"_s);
    FStatus0->setMinimumWidth(80);
    FStatus1 = new QLabel(statusBar);
    FStatus1->setObjectName(u"StatusPanel1"_s);
    FStatus1->setMinimumWidth(50);
    statusBar->addWidget(FStatus0);
    statusBar->addWidget(FStatus1, 1);
    layout->addWidget(statusBar);
    RestoreToolbars();
    // The map geometry panel is the preview until someone puts another one in its place.
    auto* mapPanel = new TBorlexVEZOGeometriePanel(FPNMapPreview);
    mapPanel->setObjectName(u"VEZOGeometriePanel"_s);
    mapPanel->setMinimumHeight(160);
    // The window owns this adapter, which works on the panel. The plain pointer is read before the
    // move, since ownPreview is empty afterwards, and the member is set first so that
    // SetMapPreview recognises the preview as its own and keeps it.
    auto ownPreview = std::make_unique<TGeometryPanelMapPreview>(*mapPanel);
    IObjectEditorMapPreview* preview = ownPreview.get();
    FOwnMapPreview = std::move(ownPreview);
    SetMapPreview(mapPanel, preview);
    // The window sees the keys of its controls before they do.
    qApp->installEventFilter(this);
}

// The filter on the application object goes first, so that no event reaches a half-destroyed
// window. The views are deleted here in the body, while the controller and the container widgets
// that the Free methods touch still exist.
TBAS_EDITOR::~TBAS_EDITOR()
{
    qApp->removeEventFilter(this);
    // The sequence list empties itself when it is freed: no selection events then.
    if (FSndList)
        FSndList->blockSignals(true);
    // From here on the map preview calls of the window do nothing, should freeing the views lead
    // to one.
    FMapPreview = nullptr;
    FreeMaskEditor();
    FreeClassPanel();
    FreePageGrid();
    FreeLayerTextEditor();
}

// Installed on the whole application as well as on the message label, so it sees events of every
// widget and has to pass on quickly what is not its own. Returning true ends the event; the target
// widget then never gets it.
bool TBAS_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    // The label reacts to a click only while a query node is bound; in other states it is plain
    // text.
    if (watched == FLabMessage && event->type() == QEvent::MouseButtonRelease &&
        FController->ValidVAVClass == validgc_ObjectQuery) {
        Guarded([this] { FController->StartQueryGrid(); });
        ControlsChanged();
        return true;
    }
    // While a key is being handled, further key presses go straight to their widgets. A dialog
    // opened by the handler can therefore be typed into without the editor reading its keys.
    if (event->type() != QEvent::KeyPress || FInKeyPreview)
        return TBorlexMethodForm::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt's ancestor test holds only within one window, so keys typed in a separate dialog whose
    // parent is this form are left alone too.
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return TBorlexMethodForm::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    bool consumed = false;
    FInKeyPreview = true;
    Guarded([&] { consumed = FController->KeyDown(key->key(), key->modifiers()); });
    FInKeyPreview = false;
    if (consumed) {
        // A key may have changed the page, the record or the edit mode, so the buttons are
        // refreshed as after a click.
        ControlsChanged();
        return true;
    }
    return TBorlexMethodForm::eventFilter(watched, event);
}

// Enters the button in the three maps that SetControlStatus, CreateHintsAndTags and SetControlText
// work through. Those look up fixed tags partly without a null check, so each tag used there has
// to be created here.
TBorlexSpeedButton* TBAS_EDITOR::AddButton(QToolBar* bar, int32_t tag, const QString& name, uint16_t hint,
                                           bool checkable)
{
    auto* button = new TBorlexSpeedButton(bar);
    button->setObjectName(name);
    button->SetTag(tag);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    // A widget on a toolbar shows and hides through its action.
    FActions.insert(tag, bar->addWidget(button));
    FButtons.insert(tag, button);
    FHints.insert(tag, hint);
    connect(button, &QAbstractButton::clicked, this, [this, tag] { ButtonClicked(tag); });
    return button;
}

// The common way for user actions into the controller. After a failure the controls are read
// again, because the handler may have stopped halfway and the buttons should show the state the
// controller was left in. Callers that refresh anyway simply do it once more.
void TBAS_EDITOR::Guarded(const std::function<void()>& handler)
{
    if (!ApplicationRunGuarded(handler))
        ControlsChanged();
}

// A checkable button has already toggled when its click arrives, so the state passed on is the one
// the user wants, not the one before. If the controller does not follow, the refresh at the end
// puts the button back.
void TBAS_EDITOR::ButtonClicked(int32_t tag)
{
    if (FUpdatingButtons)
        return;
    TBorlexSpeedButton* button = FButtons.value(tag);
    const bool down = button && button->isChecked();
    // The help is the window's own.
    if (tag == TB_Help) {
        Guarded([&] { CallHelp(); });
        return;
    }
    Guarded([&] { FController->ExecuteToolButtonClick(tag, down); });
    ControlsChanged();
}

// Takes the same path as a real click for a caller that only has the button object. Any other
// sender is ignored.
void TBAS_EDITOR::DoToolButtonClick(QObject* sender)
{
    if (auto* button = dynamic_cast<TBorlexSpeedButton*>(sender))
        ButtonClicked(button->Tag());
}

// ---- Framework hooks ------------------------------------------------------------------------------

void TBAS_EDITOR::CreateHintsAndTags()
{
    // Gives every button its fixed text and hint. Hints that depend on the page or object are
    // written by SetControlText, so ControlsChanged has to run after this method or those buttons
    // keep the general hint.
    for (auto it = FHints.cbegin(); it != FHints.cend(); ++it) {
        TBorlexSpeedButton* button = FButtons.value(it.key());
        button->setText(LocalizedString(it.value()));
        button->setToolTip(LocalizedString(it.value()));
    }
    setWindowTitle(LocalizedString(2314));
}

void TBAS_EDITOR::SetControlText()
{
    FCaptionPanel->setText(FController->CaptionText());
    FStatus0->setText(FController->StatusText(0));
    FStatus1->setText(FController->StatusText(1));
    if (TBorlexSpeedButton* edit = FButtons.value(TB_Edit))
        edit->setToolTip(FController->EditButtonHint());
    // The fixed hint goes along as the starting value, and the controller decides which text the
    // button shows for the current page.
    for (int32_t tag : {TB_PrevDS, TB_NextDS, TB_TopDS, TB_BottomDS, TB_InsertLine, TB_CopyLine,
                        TB_DeleteLine, TB_SelectTable}) {
        if (TBorlexSpeedButton* button = FButtons.value(tag))
            button->setToolTip(FController->ButtonHintText(tag, FHints.value(tag)));
    }
    for (int32_t tag : {TB_SVZ, TB_SVZMain, TB_SVZSub})
        if (TBorlexSpeedButton* button = FButtons.value(tag))
            button->setToolTip(LocalizedString(FController->LayerButtonHint(tag)));
    // The title button has one hint when it leads the toolbar and another when it follows the
    // table buttons, matching its place set in SetWellPageControls.
    if (TBorlexSpeedButton* title = FButtons.value(TB_ASBStm))
        title->setToolTip(LocalizedString(FController->WellPage().TitleButtonHint()));
    if (TBorlexSpeedButton* defaults = FButtons.value(TB_StammDef))
        defaults->setToolTip(LocalizedString(FController->DefaultValuesBorlexObject() ? 2446 : 2210));
}

// The object type is tested before the page: an object of the type named here has one help topic
// for all its pages. Pages without a topic of their own get the general one, as does the state
// without a page.
int32_t TBAS_EDITOR::GetHelpID() const
{
    if (const TWClass_BorlexObject* object = FController->BorlexObject();
        object && object->ObjectDescriptor().compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0)
        return 2099;
    switch (FController->GBActEditor) {
    case TITEditor:
        return 145;
    case SCHEditor:
        return 337;
    case SEDEditor:
        return 147;
    case ASBEditor:
        return 148;
    case SNDEditor:
        return 412;
    default:
        return 144;
    }
}

// Brings every button in line with the controller. The flag is up during the whole run, since
// changes made here in code, above all to the tab set, would otherwise come back as user actions.
void TBAS_EDITOR::SetControlStatus()
{
    FUpdatingButtons = true;
    for (auto it = FButtons.cbegin(); it != FButtons.cend(); ++it) {
        TBorlexSpeedButton* button = it.value();
        // Visibility is set on the toolbar's action, because the toolbar shows or hides an
        // embedded widget by its action and would not keep a state set on the button itself.
        FActions.value(it.key())->setVisible(FController->GetControlVisible(it.key()));
        button->setEnabled(FController->GetControlStatus(it.key()));
    }
    FButtons.value(TB_Edit)->setChecked(FController->InEditMode());
    FButtons.value(TB_StammDef)->setChecked(FController->DefaultValuesBorlexObject() != nullptr);
    FButtons.value(TB_PrevMap)->setChecked(FController->PrevMapDown());
    FButtons.value(TB_PrevGraph)->setChecked(FController->Settings().GraphicPreview);
    // These buttons form pairs, and both halves are derived from one value, so exactly one of them
    // is down. A layer id of -1 stands for the main layers; with any other id the sub-layer button
    // is down.
    FButtons.value(TB_SVZTIT)->setChecked(FController->LayerVersionTitleDown);
    FButtons.value(TB_SVZDAT)->setChecked(!FController->LayerVersionTitleDown);
    FButtons.value(TB_SVZMain)->setChecked(FController->ActLayerID == -1);
    FButtons.value(TB_SVZSub)->setChecked(FController->ActLayerID != -1);
    SetWellPageControls();
    SetSequencePanelControls();
    FButtons.value(TB_HNMTIT)->setChecked(!FController->PumpingTestSteps);
    FButtons.value(TB_HNMSUB)->setChecked(FController->PumpingTestSteps);
    // The page buttons act as one group. Each is compared with the button of the current page, so
    // a click on the button already down, which toggles it up, is undone by this loop.
    const int32_t page = TObjectEditorController::PageButtonOf(FController->GBActEditor);
    for (GBEditorType kind : {TITEditor, LNKEditor, HEXTEditor, SCHEditor, SEDEditor, ASBEditor, SNDEditor,
                              HNMEditor, DMDEditor}) {
        const int32_t tag = TObjectEditorController::PageButtonOf(kind);
        FButtons.value(tag)->setChecked(tag == page);
    }
    FUpdatingButtons = false;
}

void TBAS_EDITOR::ControlsChanged()
{
    SetControlStatus();
    SetControlText();
}

// The order is needed: the controller has to be set up before it is asked for states, and the
// general hints have to be in place before ControlsChanged replaces some of them.
void TBAS_EDITOR::InitMethod()
{
    FController->InitMethod();
    CreateHintsAndTags();
    ControlsChanged();
}

void TBAS_EDITOR::DoneMethod()
{
    // The views show the object's data and go before the object does.
    FreeMaskEditor();
    FreeClassPanel();
    FreePageGrid();
    FreeLayerTextEditor();
    FController->DoneMethod();
    // Stored when the window's work ends, not at each move of a toolbar; the constructor reads the
    // value back for the next window.
    StoreToolbars();
}

// Describes the bound node for the controller and returns whether the controller accepts it.
// Without a bound node the controller gets an empty description.
bool TBAS_EDITOR::AcceptWOMClass()
{
    TObjectEditorNode node;
    if (TWOM_Elementar* womNode = WOMClass()) {
        // The kind stays at this value when no reader is installed. With one, its result replaces
        // the whole description, this kind included.
        node.Kind = TObjectEditorNode::nk_Other;
        if (NodeReaderHook.Current())
            node = NodeReaderHook.Current()(womNode);
        // The node may go while the editor still holds its binding: calls reach it only while it
        // is the bound node.
        if (auto inner = node.ObjectNameChanged)
            node.ObjectNameChanged = [this, womNode, inner](TWClass_BorlexObject& object) {
                if (WOMClass() == womNode)
                    inner(object);
            };
        if (auto inner = node.ClearJustCreated)
            node.ClearJustCreated = [this, womNode, inner] {
                if (WOMClass() == womNode)
                    inner();
            };
        // When the node is no longer bound the answer is an empty list, as if the query had found
        // nothing.
        if (auto inner = node.QueryObjects)
            node.QueryObjects = [this, womNode, inner] {
                return WOMClass() == womNode ? inner() : std::vector<TObjectEditorQueryObject>();
            };
        if (auto inner = node.AddToQueryResult)
            node.AddToQueryResult = [this, womNode, inner](const TObjectEditorQueryObject& object) {
                if (WOMClass() == womNode)
                    inner(object);
            };
        if (auto inner = node.ObjectDeleted)
            node.ObjectDeleted = [this, womNode, inner](const QString& projectID, int32_t objectID) {
                if (WOMClass() == womNode)
                    inner(projectID, objectID);
            };
        // For a node that is gone the answer is false: no object node was selected.
        if (auto inner = node.SelectObjectNode)
            node.SelectObjectNode = [this, womNode, inner](const QString& projectID, int32_t objectID) {
                return WOMClass() == womNode && inner(projectID, objectID);
            };
    }
    return FController->PrepareNode(node);
}

void TBAS_EDITOR::LoadWOMClass()
{
    FController->ShowNodeData();
    ControlsChanged();
}

void TBAS_EDITOR::ClearMethod()
{
    FController->ClearMethod();
    TBorlexMethodForm::ClearMethod();
}

void TBAS_EDITOR::Action_EditEnd(bool buttonUpEvent)
{
    FController->Action_EditEnd(buttonUpEvent);
    ControlsChanged();
}

void TBAS_EDITOR::RemoveObjFromMethod()
{
    // Without a bound node the node is going away with its database.
    if (!WOMClass())
        FController->ForgetNode();
    else
        FController->RemoveObjFromMethod();
    TBorlexMethodForm::RemoveObjFromMethod();
}

void TBAS_EDITOR::HandleObjDataChange(TMethodIdent senderType)
{
    Guarded([&] { FController->HandleObjDataChange(senderType); });
    ControlsChanged();
}

// The fixed texts come first and the controller's own update second; the final refresh restores
// the hints that depend on the page, which the first step has overwritten.
void TBAS_EDITOR::LanguageChanged()
{
    CreateHintsAndTags();
    FController->LanguageChanged();
    ControlsChanged();
}

// Does nothing on pages without a mask editor.
void TBAS_EDITOR::SetFocusToEditElement()
{
    if (TMaskEditorController* note = FController->EditNote())
        note->FocusFirstEditEntry();
}

void TBAS_EDITOR::keyPressEvent(QKeyEvent* event)
{
    // The window's own keys were seen by the key preview already. On the general-data page a key the
    // mask editor did not see goes to it.
    if (FMaskEditor && FController->GBActEditor == TITEditor && !FMaskEditor->isAncestorOf(focusWidget())) {
        // Stays false when the mask editor raises, and the key then goes on to the base class like
        // one it did not want.
        bool handled = false;
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        Guarded([&] {
            handled = FMaskEditor->Controller().EditorKey(event->key(), modifiers.testFlag(Qt::ShiftModifier),
                                                          modifiers.testFlag(Qt::ControlModifier),
                                                          modifiers.testFlag(Qt::AltModifier));
        });
        if (handled) {
            event->accept();
            return;
        }
    }
    TBorlexMethodForm::keyPressEvent(event);
}

// ---- Well-construction page --------------------------------------------------------------------------

void TBAS_EDITOR::SetWellPageControls()
{
    // Called from SetControlStatus after the loop over all buttons. It relies on that order,
    // because the separator below follows the visibility the loop has just given the takeover
    // button, and on the flag set there.
    const TWellPageController& page = FController->WellPage();
    const bool shown = FController->GBActEditor == ASBEditor && FController->BorlexObject();
    FTBASB->setVisible(shown);
    const int32_t down = page.DownTag();
    // Runs over the tags from TB_ASBStm to TB_ASBSe, 160 to 166, and so needs them to stay
    // consecutive. The two buttons after them are commands without a down state.
    for (int32_t tag = TB_ASBStm; tag <= TB_ASBSe; ++tag)
        FButtons.value(tag)->setChecked(shown && tag == down);
    // With versions the title leads; without, it follows the table buttons.
    QAction* title = FActions.value(TB_ASBStm);
    QAction* before = page.TitleButtonFirst() ? FActions.value(TB_ASBBl) : FSepASBGet;
    // Moves the title only when it is not already directly before its anchor. At first it has
    // index 0 and TB_ASBBl index 1, which fits the version mode. Without versions the anchor is
    // the separator at index 7, so the title is taken out and put in at 6; at the next call 6 + 1
    // equals 7 and nothing moves.
    if (FTBASB->actions().indexOf(title) + 1 != FTBASB->actions().indexOf(before)) {
        FTBASB->removeAction(title);
        FTBASB->insertAction(before, title);
    }
    FSepASBGet->setVisible(FActions.value(TB_ASBGet)->isVisible());
    // The tab set belongs to the casing grid, so the page's wish alone is not enough: without a
    // grid it stays hidden.
    const bool tabs = shown && page.TourTabSetShown && FGrid;
    FTourTabSet->setVisible(tabs);
    if (tabs) {
        FTourTabSet->setCurrentIndex(page.TourTabIndex);
        // The image number of each tab is renewed at every refresh, since entering or deleting
        // records can change which categories hold data.
        for (int tab = 0; tab < FTourTabSet->count(); ++tab)
            FTourTabSet->setTabData(tab, page.TourTabImageIndex(tab));
    }
}

std::unique_ptr<TWClass_BorlexObject>
TBAS_EDITOR::GetWellConstructionSource(TWClass_Database& database, const QString& projectID, int32_t objectID)
{
    return ExecuteGetAusbauDialog(database, projectID, objectID, this);
}

bool TBAS_EDITOR::LinkWellInvids(TWClass_BorlexObject& target, TWClass_BorlexObject& source,
                                 QStringList& links, QStringList& recordIDs)
{
    return ExecuteLinkInvidDialog(target, source, links, recordIDs, this);
}

bool TBAS_EDITOR::ConstructionMask(TWClass_BorlexObject& object, bool editMode)
{
    return ExecuteDELMOMask(object, editMode, this);
}

// ---- Toolbars ---------------------------------------------------------------------------------------

void TBAS_EDITOR::RestoreToolbars()
{
    // The state is binary, while the settings store holds text, so it is kept in Base64. A missing
    // value gives an empty state and leaves the places set in the constructor.
    const QByteArray state = QByteArray::fromBase64(
        ExtReg_ReadString(ToolbarsKey, ToolbarsSection, ToolbarsValue, QString()).toLatin1());
    // A damaged value is refused whole and the default places stay.
    if (!state.isEmpty() && !FDock->restoreState(state)) {
        FDock->addToolBar(Qt::TopToolBarArea, FTBMain);
        FDock->addToolBar(Qt::RightToolBarArea, FTBEdit);
    }
}

void TBAS_EDITOR::StoreToolbars() const
{
    // Runs while the window is closing, so a failure to write must not stop the rest of the
    // shutdown.
    try {
        ExtReg_WriteString(ToolbarsKey, ToolbarsSection, ToolbarsValue,
                           QString::fromLatin1(FDock->saveState().toBase64()));
    } catch (const std::exception&) {
        // Positions that cannot be stored are simply not kept.
    }
}

// ---- IObjectEditorUI ------------------------------------------------------------------------------

TMaskEditorController* TBAS_EDITOR::CreateMaskEditor()
{
    // Only one mask editor exists at a time. The new one has no parent and is not visible yet; the
    // controller fills it first and then calls MaskEditorReady, which puts it into the scroll
    // window.
    FreeMaskEditor();
    FMaskEditor = new TBorlexMaskEditor();
    FMaskEditor->setObjectName(u"EditNote"_s);
    return &FMaskEditor->Controller();
}

void TBAS_EDITOR::FreeMaskEditor()
{
    if (!FMaskEditor)
        return;
    TBorlexMaskEditor* editor = FMaskEditor;
    // The member is cleared before the deletion, so that a key or a nested call arriving meanwhile
    // finds no editor.
    FMaskEditor = nullptr;
    // A scroll area owns the widget set in it. Taking the editor out first hands the ownership
    // back, so that it is deleted once, here.
    if (FScrollWin && FScrollWin->widget() == editor)
        FScrollWin->takeWidget();
    delete editor;
}

void TBAS_EDITOR::MaskEditorReady()
{
    if (!FMaskEditor)
        return;
    int horizontal = 0;
    int vertical = 0;
    // The editor lays itself out for the visible area and reports the size it needs. It can only
    // grow by this: at a width of 640 it becomes 900 when 900 is needed and stays at 640 when 400
    // is enough.
    FMaskEditor->DoResize(FScrollWin->viewport()->width(), FScrollWin->viewport()->height(), horizontal,
                          vertical);
    FMaskEditor->resize(std::max(FMaskEditor->width(), horizontal),
                        std::max(FMaskEditor->height(), vertical));
    FScrollWin->setWidget(FMaskEditor);
    // The scroll bars may still stand where the previous mask was left, so a new mask is shown
    // from its top left corner.
    FScrollWin->horizontalScrollBar()->setValue(0);
    FScrollWin->verticalScrollBar()->setValue(0);
    FMaskEditor->show();
}

// A call without data just removes the panel shown so far and reports false. Otherwise the
// callback and the options are set before the data is connected, and the panel takes the place of
// the scroll window.
bool TBAS_EDITOR::ShowClassPanel(TW_Borlex* classData, bool disabled)
{
    FreeClassPanel();
    if (!classData)
        return false;
    FClassPanel = new TBorlexClassEditPanel(FClassArea);
    FClassPanel->setObjectName(u"EditClass"_s);
    FClassPanel->InitLink(
        [this](uint16_t notification, uint16_t param, TW_Borlex*) {
            Guarded([&] { FController->OnClassPropertyChange(notification, param); });
        },
        true);
    FClassPanel->PrepareEditOptions(disabled ? TPropertyEditOptions(tprop_ShowDisabled)
                                             : TPropertyEditOptions());
    FClassPanel->InitClassConnection(classData);
    FClassPanel->CheckExpandNode(classData);
    FClassPanel->SetPropertyPanelWidth(340);
    FClassArea->layout()->addWidget(FClassPanel);
    FScrollWin->hide();
    FClassArea->show();
    return true;
}

void TBAS_EDITOR::FreeClassPanel()
{
    if (!FClassPanel)
        return;
    TBorlexClassEditPanel* panel = FClassPanel;
    FClassPanel = nullptr;
    // The panel lets go of the shown data before it is deleted. The member is already null by
    // then, so calls that come back during this step find no panel.
    panel->ClearClassConnection();
    delete panel;
    if (FClassArea)
        FClassArea->hide();
    // The scroll window returns only if no message is being shown, because the message label
    // stands in its place.
    if (FScrollWin)
        FScrollWin->setVisible(FLabMessage->text().isEmpty());
}

void TBAS_EDITOR::ClassPanelEditMode(bool editMode)
{
    if (FClassPanel)
        FClassPanel->SetEditMode(editMode);
}

// No panel counts as valid, so the controller can ask without knowing whether one is open. The
// user sees the message only on request, which allows a silent check.
bool TBAS_EDITOR::ClassPanelValid(bool showMessage)
{
    if (!FClassPanel)
        return true;
    const bool valid = FClassPanel->FrameHandler().CheckValid();
    if (!valid && showMessage)
        FClassPanel->FrameHandler().ShowValidMsg(true);
    return valid;
}

bool TBAS_EDITOR::ChooseInputLanguage(const QString& objectType)
{
    // The language list opens at its toolbar button, or at the mouse pointer if there is no such
    // button.
    TBorlexSpeedButton* button = FButtons.value(TB_InputLanguage);
    return ExecuteLanguageDialog(button ? button->PopupPos() : QCursor::pos(), false, objectType, this);
}

TWClass_Mask* TBAS_EDITOR::SelectInputMask(const QStringList& masks, TBorlexMaskType maskType,
                                           const QString& inputCategoryName)
{
    return ExecuteSelectMaskDialog(masks, maskType, inputCategoryName, this);
}

// Start parameters are accepted only as a string object with this one value, which loads the
// objects of a query as a click on the message label does. Anything else, null included, is
// ignored.
void TBAS_EDITOR::AssignStartParams(TW_Borlex* params)
{
    const auto* text = dynamic_cast<const TWClass_String*>(params);
    if (!text || text->GetStringValue() != u"BaseEditQuery"_s)
        return;
    Guarded([this] { FController->StartQueryGrid(); });
    ControlsChanged();
}

bool TBAS_EDITOR::SelectLinkedInvestigation(TWClass_Database* database,
                                            const TWClass_TableStructure& structure, int32_t objectID,
                                            QString& text, QString& id)
{
    // Any investigation of the database's other objects may be linked.
    return database && SelectLinkInvID(*database, &structure, objectID, u"???"_s, id, text);
}

bool TBAS_EDITOR::SelectInvestigation(const QStringList& investigations, const QString& kindName, QString& id,
                                      QString& text)
{
    return ExecuteSelectInvidDialog(investigations, kindName, id, text, this);
}

// The text is also kept in a member, as the tooltip itself disappears after five seconds.
void TBAS_EDITOR::ShowBalloonHint(const QString& text)
{
    FBalloonHint = text;
    QToolTip::showText(FCaptionPanel->mapToGlobal(FCaptionPanel->rect().center()), text, FCaptionPanel,
                       QRect(), 5000);
}

// True means that no such window is open and the caller may go on. An open one is not closed here;
// the user is told its title and has to close it.
bool TBAS_EDITOR::RequireWindowClosed(int32_t methodIdent, uint16_t captionId)
{
    const TBorlexMethodForm* form = BorlexMethods().FindMethodForm(static_cast<TMethodIdent>(methodIdent));
    if (!form)
        return true;
    MessageBoxFmt(LocalizedString(1466), {TWVariant(form->windowTitle())}, LocalizedString(captionId),
                  mtWarning);
    return false;
}

void TBAS_EDITOR::ShowLabelMessage(const QString& text)
{
    FLabMessage->setText(text);
    FLabMessage->setVisible(!text.isEmpty());
    // The page panel is tested relative to this window. A plain visibility test would also be
    // false while the window itself is hidden, and the scroll window would then appear beside the
    // grid.
    FScrollWin->setVisible(text.isEmpty() && !FFullTextPanel->isVisibleTo(this));
}

// ---- Grid and layer text pages ----------------------------------------------------------------------

void TBAS_EDITOR::ShowPagePanel(QWidget* widget)
{
    // Grid and layer text editor share this panel, which replaces the scroll window; HidePagePanel
    // is the way back.
    FFullTextPanel->layout()->addWidget(widget);
    FScrollWin->hide();
    FFullTextPanel->show();
    widget->show();
}

void TBAS_EDITOR::HidePagePanel()
{
    // The panel stays as long as one of its two views exists. The Free methods therefore clear
    // their member before calling this; otherwise the panel would never be hidden.
    if (FGrid || FSynEdit)
        return;
    FFullTextPanel->hide();
    FScrollWin->setVisible(FLabMessage->text().isEmpty() && !FClassPanel);
}

TBorlexCxGridControl* TBAS_EDITOR::CreatePageGrid()
{
    // The grid is created without being shown. The controller sets it up and then calls
    // PageGridReady, which applies the layout and brings it into view.
    FreePageGrid();
    FGrid = new TBorlexCxGrid(FFullTextPanel);
    FGrid->setObjectName(u"GGrid"_s);
    return FGrid;
}

void TBAS_EDITOR::FreePageGrid()
{
    if (!FGrid)
        return;
    TBorlexCxGrid* grid = FGrid;
    FGrid = nullptr;
    delete grid;
    HidePagePanel();
}

void TBAS_EDITOR::PageGridReady(const TObjectEditorPageGridLayout& layout)
{
    if (!FGrid)
        return;
    // A size of 0 or less means that the grid keeps the font it has.
    if (layout.FontSize > 0) {
        QFont font = FGrid->font();
        font.setPointSize(layout.FontSize);
        FGrid->setFont(font);
    }
    FGrid->setContentsMargins(layout.GridMargins);
    FGrid->RefreshGrid();
    ShowPagePanel(FGrid);
}

TLayerTextEditorController* TBAS_EDITOR::CreateLayerTextEditor(bool allowEdit)
{
    FreeLayerTextEditor();
    FSynEdit = new TSynLayerEdit(FFullTextPanel, allowEdit);
    FSynEdit->setObjectName(u"FullTextEditor"_s);
    // Unlike the grid, the text editor is shown at once, before the controller has filled it.
    ShowPagePanel(FSynEdit);
    return &FSynEdit->Controller();
}

void TBAS_EDITOR::FreeLayerTextEditor()
{
    if (!FSynEdit)
        return;
    TSynLayerEdit* editor = FSynEdit;
    FSynEdit = nullptr;
    delete editor;
    HidePagePanel();
}

void TBAS_EDITOR::LayerPreview(TWClass_BorlexObject* object, const QString& table, TWClass_Record* record)
{
    // No object means that the preview is emptied; its visibility is controlled separately by
    // LayerPreviewVisible.
    if (!object) {
        FLayerPreview->ClearPreview();
        return;
    }
    // The preview is set up again only when another table is to be drawn, while the records are
    // passed on at every call.
    if (FLayerPreview->DrawTableDescriptor() != table)
        FLayerPreview->InitLayerPreview(object, table);
    FLayerPreview->ShowLayerTable(object, table, record);
}

void TBAS_EDITOR::LayerPreviewVisible(bool visible)
{
    FLayerPreview->setVisible(visible);
}

bool TBAS_EDITOR::SelectTable(const QStringList& tables, uint16_t captionId, QString& descriptor)
{
    bool changed = false;
    // Confirming the dialog with the table already chosen counts as no selection, so the caller
    // does not rebuild the page for nothing.
    return SelectDescriptionDialog(tables, captionId, descriptor, changed) && changed;
}

bool TBAS_EDITOR::WindowActive() const
{
    return isActiveWindow();
}

void TBAS_EDITOR::BringToFront()
{
    BringMeToFront();
}

// Pages are numbered from 1 in the order of this list: page 4 gives the entry at index 3,
// ASBEditor. Numbers outside 1 to 6 are refused before the list is read.
bool TBAS_EDITOR::COMSwitchToEditor(int32_t page)
{
    static constexpr GBEditorType Pages[] = {TITEditor, SCHEditor, SEDEditor,
                                             ASBEditor, SNDEditor, HEXTEditor};
    if (page < 1 || page > 6)
        return false;
    return FController->ActivateEditor(Pages[page - 1]);
}

// Takes over the panel, which is deleted when another one replaces it, but not the preview, which
// stays with its owner. A preview set earlier must still exist at this call, because its callback
// is removed first.
void TBAS_EDITOR::SetMapPreview(QWidget* panel, IObjectEditorMapPreview* preview)
{
    if (FMapPreview && FMapPreview != preview)
        FMapPreview->OnCoordinateChanged = nullptr;
    FMapPreview = preview;
    // The window's own adapter refers to the panel deleted below, so it has to go before that
    // panel does.
    if (FOwnMapPreview && FOwnMapPreview.get() != preview)
        FOwnMapPreview.reset();
    if (FMapPanel != panel) {
        delete FMapPanel;
        FMapPanel = panel;
        if (panel)
            FPNMapPreview->layout()->addWidget(panel);
    }
    // Without a preview the other map methods do nothing, and MapPreviewVisible keeps the area
    // hidden.
    if (!FMapPreview)
        return;
    FMapPreview->OnCoordinateChanged = [this](int32_t epsgCode, double y, double x) {
        // A coordinate picked on the map enters the controller like any user action, so an error
        // while it is applied is reported and does not run back into the map panel.
        Guarded([&] { FController->OnCoordinateChanged(epsgCode, y, x); });
    };
    // The page shown now: its object and edit mode.
    if (FController->EditNote())
        FMapPreview->SetupEdits(FController->BorlexObject());
    FMapPreview->SetInputEnabled(FController->InEditMode());
    FPNMapPreview->setVisible(FController->MapPreviewShown());
}

void TBAS_EDITOR::MapPreviewObject(TWClass_BorlexObject* object)
{
    if (FMapPreview)
        FMapPreview->SetupEdits(object);
}

void TBAS_EDITOR::MapPreviewInput(bool enabled)
{
    if (FMapPreview)
        FMapPreview->SetInputEnabled(enabled);
}

void TBAS_EDITOR::MapPreviewVisible(bool visible)
{
    FPNMapPreview->setVisible(visible && FMapPreview);
}

void TBAS_EDITOR::MapPreviewContentChanged()
{
    if (FMapPreview)
        FMapPreview->ContentChanged();
}
