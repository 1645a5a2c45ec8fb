/*
 * Shows and edits the measurement records of a tree node or of a start text, with one tab per data
 * type. AcceptWOMClass fills FNode, BuildPages turns it into tabs, and ActivatePage loads a tab's
 * records into FTable and puts a grid on them, or a property panel for a grain-size analysis.
 * Button clicks run in Guarded; steps that need the pending record written first ask
 * CanLeaveRecord, which writes it. FPoster writes, FMesdataData calculates, and the ids of written
 * measuring points gather in FObjectDetailsINVIDs until NotifyObjectsChanged reports them.
 * ReleasePage drops one page, FreePages all of them.
 */
#include "editor/measurementeditor/ui/TMES_Editor.h"

#include "editor/measurementeditor/ui/TMES_PreviewPages.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_MethodIdent.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/measurementeditor/TMesEditCellColours.h"
#include "editor/measurementeditor/TMesEditPageChoice.h"
#include "editor/measurementeditor/TMesEditRecordPoster.h"
#include "editor/measurementeditor/TMesEditRecordRules.h"
#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"
#include "editor/measurementeditor/TW_MesEdit_Options.h"
#include "editor/measurementeditor/ui/TBorlexMesdataTimeLineRuler.h"
#include "editor/measurementeditor/ui/TDlgExtMesDataAllRecords.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_AddRecords.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_CalcFormulas.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_InputOptions.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_MesPointLink.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_RecordMask.h"
#include "editor/measurementeditor/ui/TFrmCompact.h"
#include "editor/measurementeditor/ui/TWFRM_MesValueExtension.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TGRF_Language.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_String.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypeInfoLoader.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/evaluation/TW_MacroParserHooks.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "measurements/model/TW_ShortCut.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace TMES_EditorDetail {

// constinit has the hook built at compile time, so a reader installed from another source file's
// static initialiser finds it ready whatever the initialisation order. The hook belongs to the
// process, not to one window: every editor uses the same reader.
constinit TBorlexFunctionHook<TMES_Editor::TNodeReader> NodeReaderHook(u"TMES_Editor::SetNodeReader");
const TBorlexHookRegistration NodeReaderHookRegistered(NodeReaderHook);
constinit TBorlexFunctionHook<TMES_Editor::TStartTextOpener>
    StartTextOpenerHook(u"TMES_Editor::SetStartTextOpener");
const TBorlexHookRegistration StartTextOpenerHookRegistered(StartTextOpenerHook);

// Text numbers rather than strings: each is looked up with LocalizedString when it is shown, so a
// change of language takes effect the next time a caption is set.
constexpr uint16_t TextCaption = 6210;         // "Measurement data"
constexpr uint16_t TextNoData = 4717;          // "No data to display"
constexpr uint16_t TextNoDataTypes = 5160;     // no data types: add them with the data type manager
constexpr uint16_t TextNoDataTypeMan = 7533;   // the data type manager is disabled
constexpr uint16_t TextEdit = 6188;            // "Edit"
constexpr uint16_t TextStopEditing = 2445;     // "Stop editing"
constexpr uint16_t TextCancelEdits = 2136;     // "Cancel edits"
constexpr uint16_t TextLoseRecordEdits = 7839; // the changes of the record will be lost
constexpr uint16_t TextCannotModify = 2140;    // "This object cannot be modified."
constexpr uint16_t TextDeleteCount = 4746;     // "You are about to delete %d record(s)."
constexpr uint16_t TextDeleteSure = 4747;      // "Are you sure you want to delete these records?"
constexpr uint16_t TextDeleteRecords = 4748;   // "Delete records"
constexpr uint16_t TextShowGraphics = 5285;    // "Diagrams and analysis"
constexpr uint16_t TextMesProgram = 3331;      // "Measurement program"
constexpr uint16_t TextShowGroups = 7821;      // "Parameter groups"
constexpr uint16_t TextShowExtParams = 7865;   // "Additional measurement information"
constexpr uint16_t TextWorkStatusCaption = 6059; // "Additional information"
constexpr uint16_t TextStepOf = 3293;            // step %d of %d
constexpr uint16_t TextSelectRecord = 8828;      // select the record in the grid
constexpr uint16_t TextInputForm = 2279;         // "Input form"
constexpr uint16_t TextEditDataSet = 7435;       // "Edit data set"
constexpr uint16_t TextAddSeveral = 7769;        // "Add several data sets"
constexpr uint16_t TextCreated = 8818;           // "%d data records were created."
constexpr uint16_t TextNoEditorPlugin = 11242;   // no plug-in is registered for the editor
constexpr uint16_t TextRecreateDescription = 3503; // recreate the current layer description?
constexpr uint16_t TextConfirmation = 1732;      // "Confirmation"
constexpr uint16_t TextInformation = 3876;       // "Information"
constexpr uint16_t TextAllParameters = 6568;   // "<all parameters>"
constexpr uint16_t TextUsedParameters = 7775;  // "<used parameters>"
constexpr uint16_t TextLabContract = 6036;     // "<Laboratory contract>"
constexpr uint16_t TextNoProgramFields = 5274; // the programme names no parameters
constexpr uint16_t TextChooseProgram = 4123;   // choose a programme to show the grid
// Used twice and meant to agree: as the minimum height of the preview widget and as the lower
// bound for the stored height in ConnectPreview.
constexpr int MinimumPreviewHeight = 120;
constexpr uint16_t TextConfigFileMissing = 5811; // "The configuration file %s does not exists or is corrupt."
constexpr uint16_t TextTableStructure = 1919;    // "The structural definition of the table %s (%s) is incorrect."
// The grain-size analysis: its class in the registry, its result fields and the property that
// holds its key name.
constexpr uint16_t GrainMainClassNumber = 698;
// The property number SaveGrainSizeResult passes to GetPVString; its text is stored in GRZSOIL
// beside the full analysis in GRZRESULT.
constexpr uint8_t GrainKeyNameProperty = 7;
const QString GrainResultField = u"GRZRESULT"_s;
const QString GrainSoilField = u"GRZSOIL"_s;
constexpr int GrainPropertyPanelWidth = 250;

// One row describes one tool button. Tag is the key under which AddButton files the button, its
// action and its hint, and the value ButtonClicked switches on, so it has to be unique across both
// tables.
struct TButtonSpec
{
    // Passed on unchanged by the clicked connection; a tag without a case in ButtonClicked does
    // nothing.
    int32_t Tag;
    // A plain character pointer instead of a QString, because the tables are constexpr; the
    // constructor converts it to the button's object name.
    const char16_t* Name;
    // Text number that CreateHintsAndTags uses both as the button's text and as its tool tip.
    uint16_t Hint;
    CPR_GlyphsImages1 Glyph;
    bool Checkable;
};

// The rows' order is the order on the bar. A new button needs a row here, a case in ButtonClicked
// and its conditions in SetControlStatus. The edit button is the one checkable entry, and its
// checked state is the editor's edit mode itself: there is no separate flag.
constexpr TButtonSpec EditorButtons[] = {
    {MesTB_Edit, u"TB_Edit", TextEdit, GlyphI_Stift, true},
    {MesTB_Undo, u"TB_Undo", TextCancelEdits, GlyphI_Undo, false},
    {MesTB_Save, u"TB_Save", 2274, GlyphI_Save, false},
    {MesTB_Cut, u"TB_Cut", 1726, GlyphI_Cut, false},
    {MesTB_Copy, u"TB_Copy", 1727, GlyphI_Copy, false},
    {MesTB_Paste, u"TB_Paste", 1728, GlyphI_Paste, false},
    {MesTB_Refresh, u"TB_Refresh", 6200, GlyphI_Refresh, false},
    {MesTB_Help, u"TB_Help", 3005, GlyphI_Help, false},
    {MesTB_Export, u"TB_Export", 2438, GlyphI_SaveAs, false},
    {MesTB_InputLanguage, u"TB_InputLanguage", 1988, GlyphI_Language, false},
};

// The commands for the bar on the right. Several of them are hidden as well as disabled by
// SetControlStatus, depending on the kind of node and on the data type of the page.
constexpr TButtonSpec EditToolButtons[] = {
    {MesTB_InputMask, u"TB_InputMask", 6553, GlyphI_InputMask, false},
    {MesTB_TopDS, u"TB_TopDS", 5155, GlyphI_FirstElement, false},
    {MesTB_PrevDS, u"TB_PrevDS", 5622, GlyphI_NavigateLeft, false},
    {MesTB_NextDS, u"TB_NextDS", 5621, GlyphI_NavigateRight, false},
    {MesTB_BottomDS, u"TB_BottomDS", 5156, GlyphI_LastElement, false},
    {MesTB_InsertLine, u"TB_InsertLine", 5157, GlyphI_Insert, false},
    {MesTB_DuplicateLine, u"TB_DuplicateLine", 2668, GlyphI_Duplicate, false},
    {MesTB_DeleteLine, u"TB_DeleteLine", 5623, GlyphI_DeleteElement, false},
    {MesTB_ExtDataAllRecords, u"TB_ExtDataAllRecords", 6059, GlyphI_Information, false},
    {MesTB_Options, u"TB_Options", 2253, GlyphI_Hammer, false},
    {MesTB_Calculate, u"TB_Calculate", 6295, GlyphI_Calculate, false},
    {MesTB_AddMultiLine, u"TB_AddMultiLine", 7769, GlyphI_AddMultiRecords, false},
    {MesTB_Compact, u"TB_Compact", 7404, GlyphI_PropCompact, false},
    {MesTB_SmpLink, u"TB_SmpLink", 8812, GlyphI_ConnectRecords, false},
    {MesTB_GenDesc, u"TB_GenDesc", 7884, GlyphI_GenerateDescription, false},
    {MesTB_KillDesc, u"TB_KillDesc", 7885, GlyphI_DeleteDescription, false},
    {MesTB_ExecutePlugin, u"TB_ExecutePlugin", TextNoEditorPlugin, GlyphI_Plug, false},
    {MesTB_Import, u"TB_Import", 7125, GlyphI_MesImport, false},
};

// A check box of the page's option panel, taking no focus from the grid.
QCheckBox* AddOptionBox(QHBoxLayout& layout, const QString& name)
{
    // The layout must already be installed on its widget, since the box takes its parent from
    // there.
    auto* box = new QCheckBox(layout.parentWidget());
    box->setObjectName(name);
    // ClickFocus leaves the box out of the Tab chain, so tabbing through the page does not stop at
    // it.
    box->setFocusPolicy(Qt::ClickFocus);
    layout.addWidget(box);
    return box;
}

// The table of a data type's records as the grid shows them: the reserved fields and every
// parameter.
std::unique_ptr<TWClass_Table> RecordTable(const TWClass_MeasurementDataType& dataType)
{
    // Every call builds a new, empty table with a structure of its own, so changing the
    // permissions of one page's table leaves those of other tables alone. ActivatePage takes the
    // insert and delete permissions away again for a start text.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableStructure* structure = table->TableStructure();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*structure->FieldDefs(), dtfltp_CompleteTable);
    if (TWClass_TableDescription* description = structure->Description()) {
        description->SetAllowInsertRecord(true);
        description->SetAllowDeleteRecord(true);
    }
    return table;
}

constexpr uint16_t TextLoadAgain = 6200;
constexpr uint16_t TextRestoreTimeRange = 4411;

} // namespace TMES_EditorDetail

using namespace TMES_EditorDetail;

// The return value is whatever the hook's Install hands back. Without an installed reader
// AcceptWOMClass returns false for a tree node and the window stays on its "no data" message.
TMES_Editor::TNodeReader TMES_Editor::SetNodeReader(TNodeReader reader)
{
    return NodeReaderHook.Install(std::move(reader));
}

// A null node or a missing reader gives a default TMesEditorNode instead of an error, so the
// caller has to look at what the result holds.
TMesEditorNode TMES_Editor::ReadNode(TWOM_Elementar* node)
{
    return node && NodeReaderHook.Current() ? NodeReaderHook.Current()(node) : TMesEditorNode();
}

TMES_Editor::TStartTextOpener TMES_Editor::SetStartTextOpener(TStartTextOpener opener)
{
    return StartTextOpenerHook.Install(std::move(opener));
}

// Only switches the mode and takes over the text; nothing is loaded. It has to run before
// AcceptWOMClass, which branches on the mode. The mode also rules out inserting and deleting
// records, moving them to other points and the time line ruler.
void TMES_Editor::SetStartText(const QString& text)
{
    FMesEditMode = tmemNoWOMSmpid;
    FStartParams.SetText(text);
}

// Builds every widget of the window once. The grid and the grain-size panel are the exceptions:
// they are created per page by ActivatePage and deleted by ReleasePage, while the rest is merely
// shown, hidden and rebound. The captions stay empty until InitMethod fetches them.
TMES_Editor::TMES_Editor(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"TMES_Editor"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tool bars dock around the pages as in a main window; they do not float.
    FDock = new QMainWindow(this);
    // A QMainWindow is a top-level window by default even when it has a parent. Resetting the flag
    // to Qt::Widget embeds it in the layout; without it the dock would open as a window of its
    // own.
    FDock->setWindowFlags(Qt::Widget);
    FDock->setObjectName(u"MesEditDock"_s);
    layout->addWidget(FDock);
    FTBarEditor = new QToolBar(FDock);
    FTBarEditor->setObjectName(u"TBarEditor"_s);
    FTBarEditor->setFloatable(false);
    FDock->addToolBar(Qt::TopToolBarArea, FTBarEditor);
    FTBarInvTyp = new QToolBar(FDock);
    FTBarInvTyp->setObjectName(u"TBarInvTyp"_s);
    FTBarInvTyp->setFloatable(false);
    FTBarInvTyp->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    FDock->addToolBar(Qt::TopToolBarArea, FTBarInvTyp);
    FInvTypes = new QComboBox(FTBarInvTyp);
    FInvTypes->setObjectName(u"CmBInvTypes"_s);
    FInvTypes->setFocusPolicy(Qt::ClickFocus);
    FInvTypAction = FTBarInvTyp->addWidget(FInvTypes);
    FTBarInvTyp->hide();
    FTBarEditTools = new QToolBar(FDock);
    FTBarEditTools->setObjectName(u"TBarEditTools"_s);
    FTBarEditTools->setFloatable(false);
    FDock->addToolBar(Qt::RightToolBarArea, FTBarEditTools);
    for (const TButtonSpec& spec : EditorButtons)
        AddButton(FTBarEditor, spec.Tag, QString::fromUtf16(spec.Name), spec.Hint, spec.Glyph,
                  spec.Checkable);
    for (const TButtonSpec& spec : EditToolButtons)
        AddButton(FTBarEditTools, spec.Tag, QString::fromUtf16(spec.Name), spec.Hint, spec.Glyph,
                  spec.Checkable);

    auto* central = new QWidget(FDock);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    FCaptionPanel = new TBorlexCaptionPanel(central);
    FCaptionPanel->setObjectName(u"CaptionPanel"_s);
    centralLayout->addWidget(FCaptionPanel);
    FPages = new QTabBar(central);
    FPages->setObjectName(u"EditorPages"_s);
    FPages->setExpanding(false);
    // Without a focus policy a click on a tab does not pull the keyboard focus out of the grid,
    // where a cell may still hold typed text that the page change has to check.
    FPages->setFocusPolicy(Qt::NoFocus);
    FPages->hide();
    centralLayout->addWidget(FPages);
    FPageArea = new QWidget(central);
    FPageArea->setObjectName(u"ScrollWin"_s);
    auto* pageLayout = new QVBoxLayout(FPageArea);
    pageLayout->setContentsMargins(5, 5, 5, 5);
    FMessage = new QLabel(FPageArea);
    FMessage->setObjectName(u"LabMessage"_s);
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->setWordWrap(true);
    FTopPanel = new QWidget(FPageArea);
    FTopPanel->setObjectName(u"TopPanel"_s);
    auto* topLayout = new QHBoxLayout(FTopPanel);
    topLayout->setContentsMargins(10, 6, 5, 4);
    FLabelMesProg = new QLabel(FTopPanel);
    FLabelMesProg->setObjectName(u"LabelMesProg"_s);
    topLayout->addWidget(FLabelMesProg);
    topLayout->addSpacing(5);
    FMesProgram = new QComboBox(FTopPanel);
    FMesProgram->setObjectName(u"CBMesProgram"_s);
    FMesProgram->setMinimumWidth(300);
    FMesProgram->setFocusPolicy(Qt::ClickFocus);
    topLayout->addWidget(FMesProgram);
    topLayout->addStretch(1);
    FTopPanel->hide();
    FTimeLineRuler = new TBorlexMesdataTimeLineRuler(FPageArea);
    FTimeLineRuler->hide();
    // The ruler asks before it changes its range, because the change loads the page again and a
    // pending record would be lost. The question itself writes that record, or refuses when it
    // can't be written.
    FTimeLineRuler->OnRangeChangeAllowed = [this] { return CanLeaveRecord(true, true); };
    // The page loads again once the ruler has finished with its change (an earlier or later step
    // marks the range's end as set after it).
    FTimeLineRuler->OnRangeChanged = [this] {
        // With the editor as context object the queued call is dropped if the window is destroyed
        // before the event loop reaches it.
        QMetaObject::invokeMethod(this, [this] { Guarded([this] { TimeLineRulerRangeChanged(); }); },
                                  Qt::QueuedConnection);
    };
    pageLayout->addWidget(FTimeLineRuler);
    pageLayout->addWidget(FTopPanel);
    pageLayout->addWidget(FMessage);
    // The grid above the preview area; the user drags their border.
    FGraphicSplitter = new QSplitter(Qt::Vertical, FPageArea);
    FGraphicSplitter->setObjectName(u"GraphicSplitter"_s);
    // Together with the minimum height of the preview pages this keeps a drag of the border from
    // collapsing either half to nothing; the check box is the way to hide the preview.
    FGraphicSplitter->setChildrenCollapsible(false);
    FMesValuePanel = new QWidget(FGraphicSplitter);
    FMesValuePanel->setObjectName(u"MesValuePanel"_s);
    auto* valueLayout = new QVBoxLayout(FMesValuePanel);
    valueLayout->setContentsMargins(0, 0, 0, 0);
    valueLayout->setSpacing(0);
    FStfGroups = new QTabBar(FMesValuePanel);
    FStfGroups->setObjectName(u"StfGroups"_s);
    // The tabs hang below the grid: ActivatePage inserts each new grid at position 0 of this
    // layout, above the tab bar that stays in it.
    FStfGroups->setShape(QTabBar::RoundedSouth);
    FStfGroups->setExpanding(false);
    FStfGroups->setFocusPolicy(Qt::NoFocus);
    FStfGroups->hide();
    valueLayout->addWidget(FStfGroups);
    FGraphicSplitter->addWidget(FMesValuePanel);
    FPreviewPages = new TMES_PreviewPages(FGraphicSplitter);
    FPreviewPages->setMinimumHeight(MinimumPreviewHeight);
    FGraphicSplitter->addWidget(FPreviewPages);
    FGraphicSplitter->hide();
    pageLayout->addWidget(FGraphicSplitter, 1);
    // The extension of the focused value, above the option panel.
    FExtMesValPanel = new QWidget(FPageArea);
    FExtMesValPanel->setObjectName(u"ExtMesValPanel"_s);
    FExtMesValPanel->setAutoFillBackground(true);
    {
        QPalette palette = FExtMesValPanel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        FExtMesValPanel->setPalette(palette);
    }
    auto* extLayout = new QVBoxLayout(FExtMesValPanel);
    extLayout->setContentsMargins(0, 0, 0, 0);
    FFrameHandler = std::make_unique<TBorlexFrameHandler>();
    FFrameHandler->OnNotify = [this](uint16_t notification, uint16_t param, TW_Borlex*) {
        // Other notifications of the frame are ignored. For a property change, param is the code
        // telling which part of the value's extension was edited, and ValueExtensionChanged tells
        // a value from a qualifier by it.
        if (notification == fnt_PropertyChange)
            ValueExtensionChanged(param);
    };
    FExtMesValFrame = static_cast<TWFRM_MesValueExtension*>(
        FrameClassOf<TWFRM_MesValueExtension>().Create(FExtMesValPanel));
    FExtMesValFrame->SetPropertyClassObject(nullptr, FFrameHandler.get());
    FExtMesValFrame->OnBeforeChange = [this](TWClass_Record* record) {
        // The record is the grid's pending one from the first change on.
        if (FGrid && FGrid->MainView())
            FGrid->MainView()->BeginEditBeside(record);
    };
    // The height is fixed from the frame's design, so the splitter above takes all the spare room
    // when the window grows.
    FExtMesValPanel->setFixedHeight(FExtMesValFrame->DesignHeight());
    extLayout->addWidget(FExtMesValFrame);
    FExtMesValPanel->hide();
    pageLayout->addWidget(FExtMesValPanel);
    FOptionPanel = new QWidget(FPageArea);
    FOptionPanel->setObjectName(u"OptionPanel"_s);
    FOptionPanel->setAutoFillBackground(true);
    {
        QPalette palette = FOptionPanel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        FOptionPanel->setPalette(palette);
    }
    auto* optionLayout = new QHBoxLayout(FOptionPanel);
    optionLayout->setContentsMargins(5, 5, 5, 2);
    FShowStfGroups = AddOptionBox(*optionLayout, u"ShowStfGroups"_s);
    FShowGraphics = AddOptionBox(*optionLayout, u"ShowGraphics"_s);
    FShowExtParams = AddOptionBox(*optionLayout, u"ShowExtParams"_s);
    optionLayout->addStretch(1);
    FOptionPanel->hide();
    pageLayout->addWidget(FOptionPanel);
    centralLayout->addWidget(FPageArea, 1);
    FDock->setCentralWidget(central);
    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(u"MethodStatusBar"_s);
    FStatus0 = new QLabel(statusBar);
    FStatus1 = new QLabel(statusBar);
    statusBar->addWidget(FStatus0, 2);
    statusBar->addWidget(FStatus1, 1);
    layout->addWidget(statusBar);

    // The page changes only when the record being edited may be left.
    connect(FPages, &QTabBar::tabBarClicked, this, [this](int index) { PageChangeRequested(index); });
    // Not wrapped in Guarded here because InvTypeChanged does that itself, after setting its flag
    // against re-entry.
    connect(FInvTypes, &QComboBox::currentIndexChanged, this, [this](int index) { InvTypeChanged(index); });
    // currentIndexChanged also fires when code fills the list. FillProgramCombo therefore blocks
    // the signal and sets FInSettingsChange; otherwise loading a page would fill the list, which
    // would load the page again.
    connect(FMesProgram, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSettingsChange)
            Guarded([this] { MesProgChange(); });
    });
    // tabBarClicked comes before the tab bar switches, unlike currentChanged, so the handler can
    // still refuse to leave the record.
    connect(FStfGroups, &QTabBar::tabBarClicked, this, [this](int index) { StfGroupClicked(index); });
    // clicked is emitted for the user's click and for click(), but not for setChecked().
    // ActivatePage and the Connect methods can therefore restore the three boxes from the stored
    // options without starting the handlers, which would load the page again or write the setting
    // back.
    connect(FShowStfGroups, &QCheckBox::clicked, this, [this] { Guarded([this] { ShowStfGroupsClick(); }); });
    connect(FShowGraphics, &QCheckBox::clicked, this, [this] { Guarded([this] { ShowGraphicsClick(); }); });
    connect(FShowExtParams, &QCheckBox::clicked, this, [this] { Guarded([this] { ShowExtParamsClick(); }); });
    // The preview handlers run without Guarded's refresh of buttons and captions, since a change
    // in the preview area affects neither.
    connect(FPreviewPages, &QTabWidget::currentChanged, this,
            [this](int page) { ApplicationRunGuarded([this, page] { PreviewPageChanged(page); }); });
    connect(FPreviewPages->CompLists(), &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { ListCompareChange(); }); });
    connect(FPreviewPages->CompListGrid(), &QCheckBox::clicked, this,
            [this] { ApplicationRunGuarded([this] { CompListGridClick(); }); });
    connect(FGraphicSplitter, &QSplitter::splitterMoved, this, [this] {
        // Saved only while the preview is visible: the height of a hidden widget is no choice of
        // the user. The value lands in the options object and reaches the registry when the window
        // is destroyed.
        if (FPreviewPages->isVisible())
            FOptions->SetGraphicHeight(static_cast<int16_t>(FPreviewPages->height()));
    });

    // Read once for the life of the window; the pages change this object in memory and the
    // destructor writes it back. The options of a single data type live in FDataTypeOptions, which
    // ActivatePage reads anew each time.
    FOptions = TW_Borlex::CreateRoot<TWClass_MesEdit_Options>();
    FOptions->ReadFromRegistry();
    FMessage->setText(u'<' + LocalizedString(TextNoData) + u'>');
}

// FreePages comes first because it stores the investigation type last used in FOptions, which is
// written to the registry afterwards. In the other order the last choice would be lost.
TMES_Editor::~TMES_Editor()
{
    FreePages();
    RemoveAdHocProgram();
    if (FOptions)
        FOptions->WriteToRegistry();
}

TBorlexSpeedButton* TMES_Editor::AddButton(QToolBar* bar, int32_t tag, const QString& name, uint16_t hint,
                                           int glyph, bool checkable)
{
    auto* button = new TBorlexSpeedButton(bar);
    button->setObjectName(name);
    button->SetTag(tag);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    button->SetGlyph(static_cast<CPR_GlyphsImages1>(glyph));
    // The action is kept beside the button because SetControlStatus hides a button through its
    // action. All three maps get the same key here, so a tag found in one is found in the others.
    FActions.insert(tag, bar->addWidget(button));
    FButtons.insert(tag, button);
    FHints.insert(tag, hint);
    // The tag is captured by value, so a single handler serves all buttons of both bars.
    connect(button, &QAbstractButton::clicked, this, [this, tag] { ButtonClicked(tag); });
    return button;
}

// The frame for the user's commands: after the handler, the button states and captions are worked
// out afresh from the current page. Handlers may therefore replace the grid, the data type or the
// edit mode without updating a button themselves.
void TMES_Editor::Guarded(const std::function<void()>& handler)
{
    ApplicationRunGuarded(handler);
    SetControlStatus();
    SetControlText();
}

// Sets all texts that depend on the language but not on the page. AddButton files a button and its
// hint under one tag, so the lookup in the loop finds a button for every hint.
void TMES_Editor::CreateHintsAndTags()
{
    for (auto it = FHints.cbegin(); it != FHints.cend(); ++it) {
        TBorlexSpeedButton* button = FButtons.value(it.key());
        button->setText(LocalizedString(it.value()));
        button->setToolTip(LocalizedString(it.value()));
    }
    setWindowTitle(LocalizedString(TextCaption));
    FShowGraphics->setText(LocalizedString(TextShowGraphics));
    FLabelMesProg->setText(LocalizedString(TextMesProgram) + u':');
    FShowStfGroups->setText(LocalizedString(TextShowGroups));
    FShowExtParams->setText(LocalizedString(TextShowExtParams));
    FExtMesValFrame->LanguageChanged();
    FPreviewPages->LanguageChanged();
}

// Sets the texts that follow the focus and the edit mode. It runs at each change of the focused
// record or column, so it only reads; without a grid the two status fields stay empty.
void TMES_Editor::SetControlText()
{
    setWindowTitle(LocalizedString(TextCaption));
    FCaptionPanel->SetCaption(u"  "_s + LocalizedString(TextCaption));
    if (TBorlexSpeedButton* edit = FButtons.value(MesTB_Edit))
        edit->setToolTip(LocalizedString(edit->isChecked() ? TextStopEditing : TextEdit));
    // On a page of the ruler, loading again also restores the range the data type starts with.
    if (TBorlexSpeedButton* refresh = FButtons.value(MesTB_Refresh))
        refresh->setToolTip(FTimeLineRuler->IsConnected()
                                ? LocalizedString(TextLoadAgain) + u'\n' + LocalizedString(TextRestoreTimeRange)
                                : LocalizedString(TextLoadAgain));
    FTimeLineRuler->LanguageChanged();
    FStatus0->clear();
    FStatus1->clear();
    if (!FGrid || !FTable)
        return;
    if (const TWClass_FieldDef* field = FGrid->FocusedFieldDef())
        FStatus0->setText(u' ' + field->Field_Long());
    if (const TWClass_Record* record = FGrid->FocusedRecord()) {
        const QString invid = record->GetValue(MesFld_INVID);
        QString shown = invid;
        // Each line of INVIDNames is an id, a tab and the name. For id "A1" and the line
        // "A1<tab>Well 3" the prefix is three characters long and "Well 3" is shown. The tab in
        // the prefix keeps "A1" from matching the line of "A10". An id without a line is shown as
        // it is.
        if (const TMesEditorInvType* type = CurrentInvType())
            for (const QString& line : type->INVIDNames)
                if (line.startsWith(invid + u'\t'))
                    shown = line.mid(invid.size() + 1);
        FStatus1->setText(u' ' + shown);
    }
}

// True for a page with a grid. It implies that FGrid, FDataType and FTable are set, which is why
// callers use all three after this one test. On a grain-size page it is false.
bool TMES_Editor::HasMethodData() const
{
    return FGrid && FDataType && FTable;
}

// Also true for the property panel of a grain-size analysis. A page whose programme gives no
// columns has neither grid nor panel, so it counts as showing nothing and can't be edited.
bool TMES_Editor::ShowsPageData() const
{
    return HasMethodData() || (FClassPanel && FDataType && FTable);
}

// The checked edit button is the state, combined with a page that shows data. During a click on
// that button it already carries the new state, a detail EndEdit has to allow for.
bool TMES_Editor::IsInEditMode()
{
    const TBorlexSpeedButton* edit = FButtons.value(MesTB_Edit);
    return ShowsPageData() && edit && edit->isChecked();
}

// A page without data counts as read-only, so a caller that found the page writable also knows
// that there is one.
bool TMES_Editor::IsReadOnly() const
{
    // A grain-size analysis is stored on its measuring point only: elsewhere the panel shows it.
    return !ShowsPageData() || FNode.ReadOnly || (FGrainMain && FNode.Kind != TMesEditorNode::nk_MesPoint);
}

// Answers 1 for an enabled button and 0 for a disabled one or an unknown tag; a button's
// visibility is not considered.
int32_t TMES_Editor::GetControlStatus(int32_t tag)
{
    const TBorlexSpeedButton* button = FButtons.value(tag);
    return button && button->isEnabled() ? 1 : 0;
}

// Derives the state of all buttons from the node, the page and the edit mode, with no memory of
// the state before. Any new condition belongs here and not in a handler, since the next refresh
// would overwrite what the handler set.
void TMES_Editor::SetControlStatus()
{
    const bool data = HasMethodData();
    const bool editing = IsInEditMode();
    // The record commands work on the grid; a property panel is only saved.
    const bool gridEditing = editing && data;
    const auto enable = [this](int32_t tag, bool enabled) {
        if (TBorlexSpeedButton* button = FButtons.value(tag))
            button->setEnabled(enabled);
    };
    enable(MesTB_Edit, ShowsPageData() && !IsReadOnly());
    enable(MesTB_Save, editing);
    enable(MesTB_Undo, gridEditing);
    enable(MesTB_Refresh, data);
    for (int32_t tag :
         {MesTB_Cut, MesTB_Copy, MesTB_Paste, MesTB_TopDS, MesTB_PrevDS, MesTB_NextDS, MesTB_BottomDS,
          MesTB_Calculate})
        enable(tag, gridEditing);
    // A start text's measuring points get no new records and lose none.
    for (int32_t tag : {MesTB_InsertLine, MesTB_DuplicateLine, MesTB_DeleteLine})
        enable(tag, gridEditing && FMesEditMode == tmemWOMInvid);
    // A button of a tool bar is shown and hidden through its action: the bar's next layout
    // would show a hidden widget again.
    const auto show = [&](int32_t tag, bool visible) {
        if (QAction* action = FActions.value(tag))
            action->setVisible(visible);
    };
    // Commands that create, combine or move whole records need one measuring point as the node, a
    // page with a grid, no laboratory user and no start text. As data is part of it, a true value
    // also means that FDataType is set, so the condition for the combine button may use it behind
    // the &&.
    const bool pointRecords = FNode.Kind == TMesEditorNode::nk_MesPoint && FMesEditMode == tmemWOMInvid &&
                              !FLaborSolution && data;
    // The record mask; values are shown in the units they are stored in.
    show(MesTB_InputMask, !FLaborSolution);
    enable(MesTB_InputMask, data);
    // The work status of many values, for data types that keep laboratory conditions.
    show(MesTB_ExtDataAllRecords, data && FDataType->Option_LabCondition());
    enable(MesTB_ExtDataAllRecords, gridEditing);
    // Combining records, for the simple data types of one measuring point.
    show(MesTB_Compact, pointRecords && !FDataType->INFO_HasSubDataTypes() && FDataType->INFO_IsRootDataType());
    enable(MesTB_Compact, gridEditing);
    enable(MesTB_Options, data);
    enable(MesTB_Export, data);
    enable(MesTB_Help, true);
    enable(MesTB_InputLanguage, true);
    show(MesTB_AddMultiLine, pointRecords);
    enable(MesTB_AddMultiLine, gridEditing);
    show(MesTB_SmpLink, pointRecords);
    enable(MesTB_SmpLink, gridEditing);
    show(MesTB_Import, pointRecords);
    enable(MesTB_Import, gridEditing);
    // The answer depends on the view that has the focus, since a detail level can have another
    // data type than the page. That is why the focus handler of the grid calls this method too.
    const bool descriptions = data && OffersDescriptions();
    for (int32_t tag : {MesTB_GenDesc, MesTB_KillDesc}) {
        show(tag, descriptions);
        enable(tag, gridEditing);
    }
    // The plug-in command is offered with its name; without one registered the button says so.
    if (TBorlexSpeedButton* plugin = FButtons.value(MesTB_ExecutePlugin)) {
        // The index was looked up in AcceptWOMClass. The range check covers -1 for "none found" as
        // well as a list that has changed since.
        const TW3_MethodReferenz* reference =
            FPluginMethod >= 0 && FPluginMethod < BorlexMethodReferenzes().Count()
                ? BorlexMethodReferenzes().At(FPluginMethod)
                : nullptr;
        const TW3_PluginReferenz* entry = reference ? reference->MethodPlugin.get() : nullptr;
        plugin->setEnabled(data && entry);
        // The plug-in's visible name comes first and its section name stands in when that is
        // empty.
        plugin->setToolTip(entry ? (entry->VisibleName.isEmpty() ? entry->SectionName : entry->VisibleName)
                                 : LocalizedString(TextNoEditorPlugin));
    }
}

void TMES_Editor::InitMethod()
{
    CreateHintsAndTags();
    SetControlStatus();
    SetControlText();
}

// Does the same as the first half of the destructor. Running both is harmless, because FreePages
// finds nothing left to free and the second call of RemoveAdHocProgram ends at its flag.
void TMES_Editor::DoneMethod()
{
    FreePages();
    RemoveAdHocProgram();
}

// The programme made from the start text was put into the system description, which outlives this
// window, so it has to be taken out again. The flag is cleared before the removal and makes any
// further call end at once.
void TMES_Editor::RemoveAdHocProgram()
{
    if (!FAdHocPrepared)
        return;
    FAdHocPrepared = false;
    if (TWClass_MeasurementDescription* system = SystemMeasurementDescription())
        FStartParams.RemoveAdHocProgram(*system);
}

// The combo box and FNode.InvTypes are filled in the same order, so one index serves both. The
// pointer goes into FNode's vector: it is dead as soon as FNode is assigned again. An empty box
// has index -1 and gives null.
const TMesEditorInvType* TMES_Editor::CurrentInvType() const
{
    const int index = FInvTypes->currentIndex();
    if (index < 0 || index >= int(FNode.InvTypes.size()))
        return nullptr;
    return &FNode.InvTypes[size_t(index)];
}

// Takes over the bound node and says whether there is something to show. On false the message
// label tells why, as far as a reason is known. FreePages must run before FNode is reset, because
// it still reads the old investigation type from it to remember the choice.
bool TMES_Editor::AcceptWOMClass()
{
    FreePages();
    FNode = TMesEditorNode();
    FLaborSolution = false;
    FPluginMethod = FindEditorPlugin();
    {
        // Blocked because clearing the box changes its index, and InvTypeChanged would start
        // building pages in the middle of the takeover.
        const QSignalBlocker blocker(FInvTypes);
        FInvTypes->clear();
    }
    FTBarInvTyp->hide();
    FMessage->setText(u'<' + LocalizedString(TextNoData) + u'>');
    FMessage->show();
    if (FMesEditMode == tmemNoWOMSmpid)
        return AcceptStartText();
    TWOM_Elementar* womNode = WOMClass();
    if (!womNode || !NodeReaderHook.Current())
        return false;
    FNode = NodeReaderHook.Current()(womNode);
    // The node may go while the window still holds it: it is told only while it is the bound one.
    if (auto inner = FNode.MeasurementsSaved)
        FNode.MeasurementsSaved = [this, womNode, inner](const QStringList& invids) {
            // Only the address is compared; the node is not accessed here, so the test also works
            // for one that no longer exists.
            if (WOMClass() == womNode)
                inner(invids);
        };
    if (!FNode.ShowsMeasuringPoints() || !FNode.PJODatabase || !FNode.Database)
        return false;
    const TWClass_MeasurementDescription* description = FNode.PJODatabase->MEASUREMENTS_Description();
    // Without data types there can be no tabs. The message depends on whether this database allows
    // the data type manager, since advice to use a disabled tool would not help.
    if (!description || !description->DataTypes() || description->DataTypes()->Count() == 0) {
        FMessage->setText(FNode.PJODatabase->AllowDatTypMan() ? LocalizedString(TextNoDataTypes)
                                                              : LocalizedString(TextNoDataTypeMan));
        return false;
    }
    if (FNode.InvTypes.empty())
        return false;
    // The entry used last is selected, or the first one if none matches. With the entries (X,
    // sample type 0) and (X, sample type 2) and a remembered X with 2, both match and the later
    // one wins, so the exact entry is taken over the general one before it.
    int selected = 0;
    {
        const QSignalBlocker blocker(FInvTypes);
        for (const TMesEditorInvType& type : FNode.InvTypes) {
            FInvTypes->addItem(type.Name);
            if (type.Descriptor.compare(FOptions->LastInvType(), Qt::CaseInsensitive) == 0 &&
                (type.SampleTypeNumber == 0 || type.SampleTypeNumber == FOptions->LastSampleType()))
                selected = FInvTypes->count() - 1;
        }
        FInvTypes->setCurrentIndex(selected);
    }
    // The index InvTypeChanged returns to when the pending record can't be left.
    FLastInvTypeIndex = selected;
    // Any laboratory parameters in the user's rights switch the whole window to laboratory mode,
    // which changes the cell colours, adds an entry to the programme list and hides the commands
    // for whole records.
    FLaborSolution = !FNode.PJODatabase->USERRIGHTS_GetLabParams().isEmpty();
    // Only a location object holds measuring points of several investigation types.
    FTBarInvTyp->setVisible(FNode.Kind == TMesEditorNode::nk_Object);
    return true;
}

// Builds a node by hand from the start text: one investigation type with the ids the text names.
// From there on BuildPages and ActivatePage work as for a tree node, apart from the places that
// test the mode.
bool TMES_Editor::AcceptStartText()
{
    // A text without measuring points raises 7880; one without investigation or data type shows
    // nothing and says nothing.
    if (!FStartParams.NamesData() || !StartTextOpenerHook.Current())
        return false;
    FNode = StartTextOpenerHook.Current()(WOMDB_Databases, FStartParams);
    FNode.Kind = TMesEditorNode::nk_StartText;
    const TWClass_MeasurementDescription* description =
        FNode.PJODatabase ? FNode.PJODatabase->MEASUREMENTS_Description() : nullptr;
    if (!description || !FNode.Database || !description->InvTypes())
        return false;
    // Both the investigation type and the data type named by the text must be known to the
    // database's description; otherwise there would be no page to build.
    if (description->InvTypes()->GetRegType(FStartParams.InvTyp()) == mprt_Unknown ||
        !description->DATATYPE_ROOT_FindDataType(FStartParams.DatTyp()))
        return false;
    TMesEditorInvType type;
    type.Descriptor = FStartParams.InvTyp();
    type.Name = FStartParams.InvTyp();
    type.INVIDs = FStartParams.ObjIDs();
    // A start text brings no names, so each id is listed as its own name and the status bar shows
    // the id.
    for (const QString& invid : type.INVIDs)
        type.INVIDNames.append(invid + u'\t' + invid);
    FNode.InvTypes = {type};
    {
        const QSignalBlocker blocker(FInvTypes);
        FInvTypes->addItem(type.Name);
        FInvTypes->setCurrentIndex(0);
    }
    FLastInvTypeIndex = 0;
    FLaborSolution = !FNode.PJODatabase->USERRIGHTS_GetLabParams().isEmpty();
    return true;
}

// Called after a successful AcceptWOMClass; running in Guarded, it also brings buttons and
// captions in line with the first page.
void TMES_Editor::LoadWOMClass()
{
    Guarded([this] { BuildPages(); });
}

// Goes from the node to the tabs: collect the data types, create the calculating and writing
// objects that all pages share, fill the tab bar, load one page. It starts by freeing the previous
// set, so it can be called again for another investigation type.
void TMES_Editor::BuildPages()
{
    FreePages();
    const TMesEditorInvType* type = CurrentInvType();
    const TWClass_MeasurementDescription* description =
        FNode.PJODatabase ? FNode.PJODatabase->MEASUREMENTS_Description() : nullptr;
    if (!type || !description)
        return;
    if (FMesEditMode == tmemNoWOMSmpid) {
        // Only the start text's data type, showing the start text's parameters.
        const TWClass_MeasurementDataType* dataType =
            description->DATATYPE_ROOT_FindDataType(FStartParams.DatTyp());
        TWClass_MeasurementDescription* system = SystemMeasurementDescription();
        if (!dataType || !system)
            return;
        FPageDataTypes = QStringList{dataType->Descriptor()};
        // The call stands left of the || so that it runs every time. The old flag is kept if this
        // call reports nothing new, because a programme prepared earlier still has to be removed.
        FAdHocPrepared = FStartParams.PrepareAdHocProgram(*system) || FAdHocPrepared;
    } else {
        TBorlexStringList possible;
        // A location object shows one investigation type at a time, so only the chosen type's data
        // types count. Any other node shows the data types of all its investigation types
        // together.
        if (FNode.Kind == TMesEditorNode::nk_Object) {
            description->INVTYPES_AddPossibleDataTypes(type->Descriptor, possible);
        } else {
            for (const TMesEditorInvType& each : FNode.InvTypes)
                description->INVTYPES_AddPossibleDataTypes(each.Descriptor, possible);
        }
        QStringList possibleList;
        for (int i = 0; i < possible.Count(); ++i)
            possibleList.append(possible.Strings(i));
        // The order of the tabs can be configured per investigation type; without a configuration
        // the entry stays empty.
        QString orderEntry;
        if (const TWClass_BorlexConfig* config = BorlexConfig())
            orderEntry = config->DatTypesOrder().Values(type->Descriptor);
        FPageDataTypes = TMesEditPageChoice::PageDataTypes(*description, possibleList, orderEntry,
                                                           FNode.Kind == TMesEditorNode::nk_MesPoint);
    }
    if (FPageDataTypes.isEmpty())
        return;
    // Created once per set of pages and kept while the user moves between tabs. The poster is
    // given this object, and FreePages lets the poster go first.
    FMesdataData = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    // Formulas and rules that read the location object ($LOCREG.ZCOORDB$) find it in the database.
    FMesdataData->ReadObjectsFromDatabase(*FNode.PJODatabase, FNode.Database);
    FPoster = std::make_unique<TMesEditRecordPoster>(*FNode.PJODatabase, *FMesdataData, FNode.Database);
    int active = 0;
    {
        const QSignalBlocker blocker(FPages);
        for (const QString& descriptor : FPageDataTypes) {
            const TWClass_MeasurementDataType* dataType = description->DATATYPE_ROOT_FindDataType(descriptor);
            FPages->addTab(dataType ? dataType->GetUserClassName() : descriptor);
            // Only tree nodes return to the data type used last. A start text has a single page,
            // and index 0 is right for it.
            if (FMesEditMode == tmemWOMInvid &&
                descriptor.compare(FOptions->LastDataType(), Qt::CaseInsensitive) == 0)
                active = FPages->count() - 1;
        }
        FPages->setCurrentIndex(active);
    }
    FPages->show();
    FMessage->hide();
    // The tab was selected with signals blocked, and tabBarClicked reports real clicks only, so
    // the page has to be loaded explicitly.
    ActivatePage(active);
}

// Ends the whole set of pages. The active page goes first because its grid, ruler and preview use
// the objects freed further down. It can be called with nothing loaded, as on the first
// AcceptWOMClass.
void TMES_Editor::FreePages()
{
    ReleasePage();
    // The investigation type is remembered only if there were pages. A takeover that never got
    // that far leaves the stored choice as it was.
    if (!FPageDataTypes.isEmpty()) {
        if (const TMesEditorInvType* type = CurrentInvType()) {
            FOptions->SetLastInvType(type->Descriptor);
            FOptions->SetLastSampleType(static_cast<int16_t>(type->SampleTypeNumber));
        }
    }
    FPageDataTypes.clear();
    {
        const QSignalBlocker blocker(FPages);
        while (FPages->count() > 0)
            FPages->removeTab(0);
    }
    FPages->hide();
    FPoster.reset();
    ForgetRulerData();
    FMesdataData.reset();
    FMessage->show();
}

// Takes the active page down from the outside in: the preview, the ruler and the extension frame
// let go of grid and records, then the grid is deleted, and the table goes last because the grid's
// views point into it. The poster and the ruler data stay, so an interval chosen on a page is
// still there when the user comes back.
void TMES_Editor::ReleasePage()
{
    // The preview area lets the grid go and waits hidden for the next one.
    FPreviewPages->BindGrid(nullptr, false);
    FTimeLineRuler->DisConnect();
    FTimeLineRuler->hide();
    FGraphicSplitter->hide();
    FPreviewPages->hide();
    FOptionPanel->hide();
    FTopPanel->hide();
    FExtMesValFrame->SetupFrame(nullptr, nullptr, nullptr, -1);
    FExtMesValPanel->hide();
    if (FGrid) {
        // The member is null before the views are released. Callbacks that arrive during the
        // teardown test FGrid and then do nothing instead of touching a half-destroyed grid.
        TBorlexCxGrid* grid = FGrid;
        FGrid = nullptr;
        grid->ReleaseViews();
        delete grid;
    }
    FreeGrainSizePanel();
    // The detail levels' records go with their grid.
    if (FMesdataData)
        FMesdataData->MesdataDataTypes()->UnloadMesdataDataTypes();
    FTable.reset();
    FOriginalRecord.reset();
    FDataTypeOptions.reset();
    FCompareList = nullptr;
    // The data type belongs to the database's description, so the pointer is merely forgotten, not
    // deleted. The same goes for the compare list above.
    FDataType = nullptr;
    FActivePage = -1;
}

// Empty while no page is active.
QString TMES_Editor::ActiveDataType() const
{
    return FDataType ? FDataType->Descriptor() : QString();
}

// Loads a page from nothing, and is therefore also the way to reload one after a change of
// settings or records. The index is passed by value, so ActivatePage(FActivePage) works although
// ReleasePage sets the member to -1. A pending record must have been written before, as the old
// table is thrown away.
void TMES_Editor::ActivatePage(int index)
{
    // Remembered because edit mode should survive a reload: the new grid starts without it, and
    // showPage switches it on again if the page allows editing.
    const bool wasEditing = FButtons.value(MesTB_Edit)->isChecked();
    ReleasePage();
    const TMesEditorInvType* type = CurrentInvType();
    const TWClass_MeasurementDescription* description =
        FNode.PJODatabase ? FNode.PJODatabase->MEASUREMENTS_Description() : nullptr;
    if (!type || !description || index < 0 || index >= FPageDataTypes.size())
        return;
    const TWClass_MeasurementDataType* dataType =
        description->DATATYPE_COMPLEX_FindDataType(FPageDataTypes[index]);
    if (!dataType)
        return;
    FDataType = dataType;
    FActivePage = index;
    FOptions->SetLastDataType(dataType->Descriptor());
    // Read from the registry on every activation. A handler that changes an option and then
    // reloads the page has to write the option to the registry first, or the reload brings the old
    // value back.
    FDataTypeOptions = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    FDataTypeOptions->ReadFromRegistry(*dataType);
    {
        const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
        // The list is needed for colouring cells only, so it stays null while the highlighting is
        // off; the cell callback takes null as "nothing is exceeded".
        FCompareList = FDataTypeOptions->BelowLimitColor() && system
                           ? TMesEditCellColours::ChosenCompareList(
                                 system->DATATYPE_COMPLEX_FindDataType(dataType->Descriptor()),
                                 FDataTypeOptions->CompListName())
                           : nullptr;
    }
    FTable = RecordTable(*dataType);
    const bool startText = FMesEditMode == tmemNoWOMSmpid;
    // The records of every measuring point of the node's investigation type (of the start text).
    QStringList invids;
    // For a location object only the ids of the chosen investigation type are taken, and the
    // addresses can be compared because type points into this same vector. Every other node
    // contributes the ids of all its types.
    for (const TMesEditorInvType& each : FNode.InvTypes)
        if (FNode.Kind != TMesEditorNode::nk_Object || &each == type)
            invids.append(each.INVIDs);
    // Stays null without a ruler, and also when the ruler's load did not complete. In that case
    // FTable is still the empty table created above and the page opens without records.
    TWClass_MesdataDataType* rulerData = nullptr;
    if (!invids.isEmpty()) {
        if (UsesTimeLineRuler(*dataType))
            rulerData = LoadByTimeLineRuler(*dataType, invids);
        else
            FNode.PJODatabase->MEASUREMENTS_LoadDataType(invids, *dataType, nullptr, TextCaption, {}, *FTable);
    }
    // A start text's records are edited only: its measuring points get no new records.
    if (TWClass_TableDescription* tableDescription = FTable->TableStructure()->Description();
        startText && tableDescription) {
        tableDescription->SetAllowInsertRecord(false);
        tableDescription->SetAllowDeleteRecord(false);
    }

    // The page's tab selected, edit mode kept where the page can be edited; the buttons follow the
    // page's data type.
    const auto showPage = [this, index, wasEditing] {
        {
            const QSignalBlocker blocker(FPages);
            FPages->setCurrentIndex(index);
        }
        // Has to come after the grid or the panel exists: IsReadOnly answers true for a page
        // without data, and edit mode would silently be dropped.
        if (wasEditing && !IsReadOnly())
            SetEditMode(true);
        else
            FButtons.value(MesTB_Edit)->setChecked(false);
        SetControlStatus();
    };
    // An analysis object (grain size) is shown in its property panel instead of a grid.
    if (dataType->Option_BorlexClass()) {
        // Returns before the programme list, the preview and the option boxes are set up, so those
        // stay hidden as ReleasePage left them. If the panel can't be built, the exception leaves
        // the page without data.
        BuildGrainSizePanel();
        FMessage->hide();
        showPage();
        return;
    }
    // Must run before the columns are worked out, because it sets a stored programme that no
    // longer exists back to "all parameters".
    FillProgramCombo(*dataType);
    FTopPanel->show();
    FShowStfGroups->setChecked(FDataTypeOptions->ShowParameterGroups());
    // GroupColumns does two things: it reduces the columns to one parameter group and fills the
    // group tabs on the way. The visibility test below relies on that, since the tabs are hidden
    // when no group holds any column.
    const std::vector<int> programColumns =
        FDataTypeOptions->ShowParameterGroups() ? GroupColumns(*dataType, ProgramColumns(*dataType))
                                                : ProgramColumns(*dataType);
    FStfGroups->setVisible(FDataTypeOptions->ShowParameterGroups() && FStfGroups->count() > 0);
    if (programColumns.empty()) {
        // Nothing to show in a grid: the page says why and how to get one.
        FMessage->setText(LocalizedString(TextNoProgramFields) + u'\n' + LocalizedString(TextChooseProgram));
        // FGrid stays null, so the page counts as having no data and the commands are disabled.
        // The panel with the programme list was shown above and remains, which lets the user
        // choose another programme.
        FMessage->show();
        const QSignalBlocker blocker(FPages);
        FPages->setCurrentIndex(index);
        FButtons.value(MesTB_Edit)->setChecked(false);
        return;
    }
    FGrid = new TBorlexCxGrid(FMesValuePanel);
    FGrid->setObjectName(u"EditGrid"_s);
    static_cast<QVBoxLayout*>(FMesValuePanel->layout())->insertWidget(0, FGrid, 1);
    FGrid->UseLocalizedFieldNames = true;
    FGrid->AskDuplicateOptions = false;
    // Wired before Initialize, so that the callbacks for focus, colours and permissions are in
    // place when the view gets its records.
    WireGridEvents(*FGrid->MainView(), dataType);
    // Key events can arrive at the grid itself or at its viewport, which are two widgets, so the
    // filter watches both.
    FGrid->installEventFilter(this);
    FGrid->viewport()->installEventFilter(this);
    FGrid->Initialize(FTable.get());
    // The sample's name, date and time and the programme's parameters; the measuring point where
    // the node holds several and always for a start text.
    std::vector<int> shown;
    // With a single measuring point the id would be the same in every row. Such a page shows the
    // sample's name, date and time, then the parameters; with two or more points the id comes
    // first.
    if (startText || invids.size() > 1)
        shown.push_back(MesFld_INVID);
    for (int field : {MesFld_SMPNAME, MesFld_SMPDATE, MesFld_SMPTIME})
        shown.push_back(field);
    for (int field : programColumns)
        shown.push_back(field);
    FGrid->ShowFields(shown);
    // The records of the sub data types, each a level below its master's records; the page's data
    // type is known to the loaded data as the root of its levels.
    if (FMesdataData)
        FMesdataData->MesdataDataTypes()->NeedMesdataDataType(*dataType, true);
    // Adds the sub data types recursively, each with its own load. It needs the main view to be
    // initialised, because the key column is looked up in that view's table.
    AddDetailLevels(*FGrid->MainView(), *dataType, invids);
    FGrid->RefreshGrid();
    if (startText) {
        TBorlexCxTableView* view = FGrid->MainView();
        // A start text decides for itself how the headers look, with short or long names and with
        // or without units. The column widths are set afterwards, since they depend on the names
        // chosen.
        view->SetHeaderShortNames(!FStartParams.ParamLongnames());
        view->SetHeaderUnits(FStartParams.ParamUnits());
        view->InitializeColWidths(!FStartParams.ParamLongnames());
        // The record of the sample id the text names, exactly as its decimal text.
        if (FStartParams.JumpToSMPID() != -1) {
            const QString wanted = QString::number(FStartParams.JumpToSMPID());
            TWClass_TableData* data = FTable->TableData();
            for (qsizetype row = 0; data && row < data->RecordCount(); ++row)
                if (data->Record(row)->GetValue(MesFld_SMPID) == wanted) {
                    FGrid->SetFocusedRecordIndex(int(row));
                    break;
                }
        }
    } else {
        FGrid->SetHeaderUnits(true);
    }
    FGrid->show();
    FMessage->hide();
    // These two need the finished grid and restore the option boxes of the data type. The ruler
    // follows when there is one, and the edit mode is set last.
    ConnectPreview();
    ConnectValueExtension();
    if (rulerData)
        ConnectTimeLineRuler(*rulerData);
    showPage();
}

// Builds the page of a data type stored as one object per measuring point. The analysis is read
// from XML text in the first record's result field, and a second object of the same class keeps
// the state as loaded. Missing configuration, class or field raises an error with the names the
// user knows.
void TMES_Editor::BuildGrainSizePanel()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString configFile = config && config->ConfigSystem() ? config->ConfigSystem()->GrainConfFile() : QString();
    // Tested before anything is created, so this failure leaves nothing to tidy up.
    if (configFile.isEmpty() || !QFileInfo(configFile).isFile())
        throw EBorlexError::CreateResFmt(TextConfigFileMissing, {TWVariant(configFile)});
    try {
        const TW_MetaClass* cls = TW_ClassRegistry::Current().GetBorlexClass(GrainMainClassNumber);
        if (!cls || cls->IsStandIn())
            throw EBorlexError::CreateResFmt(TextTableStructure,
                                             {TWVariant(FDataType->DisplayNameUILocalized()), TWVariant(GrainResultField)});
        FGrainMain = TW_Borlex::CreateRoot(*cls);
        const qsizetype resultField = FTable->TableStructure()->FieldDefs()->FindFieldIndex(GrainResultField);
        // Without the result field there is no place to read the analysis from or write it to, so
        // the page is refused instead of opening empty.
        if (resultField < 0)
            throw EBorlexError::CreateResFmt(TextTableStructure,
                                             {TWVariant(FDataType->DisplayNameUILocalized()), TWVariant(GrainResultField)});
        // A measuring point holds one analysis: the first record's.
        if (FTable->RecordCount() > 0) {
            const QString text = FTable->GetRecord(0)->GetValue(resultField);
            // An empty field, like a point without a record, leaves the new object with its
            // initial values; that is how the first analysis of a point begins.
            if (!text.isEmpty())
                FGrainMain->LoadFromClassXMLString(text);
        }
        FClassPanel = new TBorlexClassEditPanel(FPageArea);
        FClassPanel->setObjectName(u"GrainSizePanel"_s);
        static_cast<QVBoxLayout*>(FPageArea->layout())->insertWidget(0, FClassPanel, 1);
        FClassPanel->SetPropertyPanelWidth(GrainPropertyPanelWidth);
        // FClassPanel, FDataType and FTable are all set by now, so the question comes down to the
        // edit button, which still holds the state from before the page change.
        if (!IsInEditMode())
            FClassPanel->PrepareEditOptions(tprop_ShowDisabled);
        FClassPanel->InitLink(
            [this](uint16_t notification, uint16_t, TW_Borlex*) {
                if (notification == fnt_PropertyChange)
                    SetControlStatus();
            },
            false);
        FClassPanel->InitClassConnection(FGrainMain.get());
        // The panel starts locked; showPage unlocks it afterwards if the window was in edit mode
        // and the node may be written.
        FClassPanel->SetEditMode(false);
        FClassPanel->CheckExpandNode(nullptr);
        FClassPanel->show();
        // The reference SaveGrainSizeResult compares with. It is copied after loading, so values
        // filled in by the load do not count as changes.
        FGrainMainBackup = TW_Borlex::CreateRoot(*cls);
        FGrainMainBackup->AssignClass(FGrainMain.get());
    } catch (...) {
        // Panel, analysis and copy are dropped together, so the page never keeps a panel without
        // its data; the error then goes on to the caller.
        FreeGrainSizePanel();
        throw;
    }
}

void TMES_Editor::FreeGrainSizePanel()
{
    // The panel lets its analysis go before the analysis and its copy go.
    if (FClassPanel) {
        TBorlexClassEditPanel* panel = FClassPanel;
        FClassPanel = nullptr;
        panel->ClearClassConnection();
        delete panel;
    }
    FGrainMain.reset();
    FGrainMainBackup.reset();
}

// Writes the analysis if it differs from the copy, comparing the two as XML text. Leaving an
// unchanged analysis therefore writes nothing, and a point without a record does not get one
// merely because it was looked at.
void TMES_Editor::SaveGrainSizeResult()
{
    if (!FGrainMain || !FGrainMainBackup || !FDataType || !FTable || !FPoster ||
        FNode.Kind != TMesEditorNode::nk_MesPoint)
        return;
    const QString text = FGrainMain->SaveToClassXMLString();
    if (text == FGrainMainBackup->SaveToClassXMLString())
        return;
    const TMesEditorInvType* type = CurrentInvType();
    if (!type || type->INVIDs.isEmpty())
        return;
    TWClass_FieldDefs* fields = FTable->TableStructure()->FieldDefs();
    // A point holds at most one analysis here: with a record present that one is updated,
    // otherwise one is appended and inserted.
    const bool isNew = FTable->RecordCount() == 0;
    TWClass_Record* record = isNew ? FTable->AppendRecord() : FTable->GetRecord(0);
    try {
        if (isNew) {
            // The measuring point's first analysis: named after the point, dated now.
            const QString invid = type->INVIDs.first();
            QString name = invid;
            for (const QString& line : type->INVIDNames)
                if (line.section(u'\t', 0, 0) == invid && !line.section(u'\t', 1).isEmpty())
                    name = line.section(u'\t', 1);
            record->SetValue(MesFld_INVID, invid);
            record->SetValue(MesFld_SMPNAME, name);
            record->SetValueDate(MesFld_SMPDATE, Ext_NowDateTime());
        }
        if (fields->FindFieldIndex(GrainResultField) >= 0)
            record->SetValue(GrainResultField, text);
        if (fields->FindFieldIndex(GrainSoilField) >= 0)
            record->SetValue(GrainSoilField, FGrainMain->GetPVString(GrainKeyNameProperty));
        FPoster->Post(*FDataType, *record, isNew, nullptr);
    } catch (...) {
        // The appended record is taken out again if the write fails. Otherwise the next attempt
        // would find a record, treat it as stored and try to update something the database doesn't
        // have.
        if (isNew)
            FTable->DeleteRecord(FTable->RecordCount() - 1);
        throw;
    }
    // Each measuring point is listed once, however often it is written before the change is
    // reported.
    if (!FObjectDetailsINVIDs.contains(record->GetValue(MesFld_INVID)))
        FObjectDetailsINVIDs.append(record->GetValue(MesFld_INVID));
    // The copy follows what was written, so that leaving the record again writes nothing.
    FGrainMainBackup->AssignClass(FGrainMain.get());
}

// Gives the parameter columns as field indexes, in the order they are to appear. The stored choice
// is either one of the special entries or the name of a programme from the system description. An
// empty result is valid and makes ActivatePage show its hint instead of a grid.
std::vector<int> TMES_Editor::ProgramColumns(const TWClass_MeasurementDataType& dataType)
{
    std::vector<int> columns;
    const int fieldCount = int(FTable->TableStructure()->FieldDefs()->Count());
    const QString program = FDataTypeOptions ? FDataTypeOptions->MesProgram() : QString();
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* systemType =
        system ? system->DATATYPE_COMPLEX_FindDataType(dataType.Descriptor()) : nullptr;
    const bool used = program.compare(TWClass_MesEdit_DatTypOptions::UsedParameters, Qt::CaseInsensitive) == 0;
    if (used || program.compare(TWClass_MesEdit_DatTypOptions::LaboratoryOrder, Qt::CaseInsensitive) == 0) {
        // The parameters some loaded record fills (or orders from the laboratory, -77), in the
        // table's order.
        TBorlexStringList names;
        if (used)
            FTable->GetFieldsWithContent(names, MesFld_FirstParameter);
        else
            FTable->GetUsedFieldsValue(names, u"-77"_s, MesFld_FirstParameter);
        const TWClass_FieldDefs* defs = FTable->TableStructure()->FieldDefs();
        // Names come back as text and are looked up again. Unknown names give -1, and reserved
        // fields lie below MesFld_FirstParameter, so one comparison drops both.
        for (int i = 0; i < names.Count(); ++i)
            if (const qsizetype field = defs->FindFieldIndex(names[i]); field >= MesFld_FirstParameter)
                columns.push_back(int(field));
        return columns;
    }
    const TWClass_MesProgram* programme =
        systemType && program != TWClass_MesEdit_DatTypOptions::AllParameters
            ? systemType->MESPROGRAM_Get(program)
            : nullptr;
    if (!programme) {
        // A programme the data type no longer has shows all parameters, and is forgotten.
        if (program != TWClass_MesEdit_DatTypOptions::AllParameters) {
            TWClass_MesEdit_DatTypOptions::WriteRegistryString(dataType.Descriptor(), u"MesProg"_s,
                                                               TWClass_MesEdit_DatTypOptions::AllParameters);
            FDataTypeOptions->SetMesProgram(TWClass_MesEdit_DatTypOptions::AllParameters);
        }
        for (int field = MesFld_FirstParameter; field < fieldCount; ++field)
            columns.push_back(field);
        return columns;
    }
    // The programme's order; names that are no parameter of the data type are left out.
    TBorlexStringList names;
    programme->GetFields(names);
    TWClass_IDList ids;
    dataType.MESPARAM_DATTYPE_BuildGridFields(names, ids, QString());
    // The ids are field indexes in the programme's order. The range check drops reserved fields
    // and anything beyond this table's fields, which would otherwise be used as a column index.
    for (qsizetype i = 0; i < ids.Count(); ++i) {
        const int field = int(ids.GetID(i));
        if (field >= MesFld_FirstParameter && field < fieldCount)
            columns.push_back(field);
    }
    return columns;
}

// Connects one view, main or detail, with the editor. The data type is captured per view, so a
// detail level validates, posts and calculates under its own type and not under the page's. The
// other state is read from the members at the time of the call and tested for null, since a
// callback can come while a page is being taken down.
void TMES_Editor::WireGridEvents(TBorlexCxTableView& view, const TWClass_MeasurementDataType* dataType)
{
    view.OnCanEditCell = [this](TBorlexCxTableView*, TWClass_Record*, int field, bool& allow) {
        // The callback can only narrow what the grid already allows. The key and link fields are
        // closed in every mode, because they tie a record to its master and its register entry;
        // the measuring point can be changed for a tree node, not for a start text.
        allow = allow && !IsReadOnly() && field != MesFld_SMPID && field != MesFld_INVTYPE &&
                field != MesFld_PARSMPID && field != MesFld_BORLEXGUID &&
                (field != MesFld_INVID || FMesEditMode == tmemWOMInvid);
    };
    view.OnRecordValidate = [this, dataType](TBorlexCxTableView*, TWClass_Record* record,
                                             const TWClass_IDList&, TTW_ValidInfo& info) {
        // Without a poster the info is left as it came, so the record isn't rejected here.
        if (FPoster && dataType && record)
            FPoster->Validate(*dataType, *record, info);
    };
    view.OnRecordPost = [this, dataType](TBorlexCxTableView*, TWClass_Record* record,
                                         TBorlexCxGrid_PostType postType) {
        if (!FPoster || !dataType || !record)
            return;
        // The record is written first, then come the actions its formulas queued. The last
        // argument is the record as it was when focused, so the poster can compare old and new; it
        // is null for a new record.
        FPoster->Post(*dataType, *record, postType == GcxPost_Insert, FOriginalRecord.get());
        FPoster->RunFormulaActions(*dataType, *record);
        for (const QString& invid : FPoster->WrittenINVIDs())
            if (!FObjectDetailsINVIDs.contains(invid))
                FObjectDetailsINVIDs.append(invid);
        FPoster->ClearWrittenINVIDs();
        // After the write the new values are the stored ones. Without this fresh copy a second
        // edit of the same record would be compared with values from before the first.
        FOriginalRecord = TW_Borlex::CreateRoot<TWClass_Record>();
        FOriginalRecord->AssignValues(*record);
        BindValueExtension();
    };
    // A cancelled edit (Esc, the undo button, a new record left empty) or a deleted record takes
    // the actions its calculation queued with it.
    view.OnRecordCancel = [this](TBorlexCxTableView*, TWClass_Record*) {
        if (FPoster)
            FPoster->ForgetFormulaActions();
        // The record's values are its copy from before the edit now.
        QMetaObject::invokeMethod(
            this, [this] { Guarded([this] { BindValueExtension(); }); }, Qt::QueuedConnection);
    };
    view.OnAfterDeleteRecord = [this](TBorlexCxTableView*) {
        if (FPoster)
            FPoster->ForgetFormulaActions();
        // The value-extension panel lets go of a record that went.
        BindValueExtension();
    };
    // A deep copy is taken as soon as a record gets the focus, because the grid edits the record
    // itself and the stored values would be gone at the first keystroke.
    view.OnFocusedRecordChanged = [this](TBorlexCxTableView*, TWClass_Record* record, int) {
        FOriginalRecord.reset();
        if (record) {
            FOriginalRecord = TW_Borlex::CreateRoot<TWClass_Record>();
            FOriginalRecord->AssignValues(*record);
        }
        // The focus may have moved into a view of another data type with buttons of its own.
        SetControlStatus();
        SetControlText();
        RefreshPreview();
        BindValueExtension();
    };
    view.OnFocusedItemChanged = [this](TBorlexCxTableView*, TWClass_Record*, int) {
        SetControlText();
        BindValueExtension();
    };
    // A changed value recalculates the record's formulas (and those of its master and detail
    // records) at once; the grid shows the results.
    view.OnFieldContentChanged = [this, dataType](TBorlexCxTableView*, TWClass_Record* record, int field,
                                                  TWClass_IDList&, TWClass_IDList&, QString&) {
        if (!record || !dataType || !FMesdataData || !FNode.PJODatabase)
            return;
        // A laboratory keeps who changed a value and when; the changed value counts as edited.
        if (dataType->Option_LabCondition() && field >= MesFld_FirstParameter) {
            record->MES_ValueSetEditInfo(field);
            BindValueExtension();
        }
        // Both hold the outcome of the previous calculation. They are emptied so that the formulas
        // page shows this calculation only and no data type counts as done already.
        FMesdataData->CalculatedDataTypes.clear();
        FMesdataData->CalcFormulasResults()->Clear();
        FMesdataData->COMPLEX_CalculateComplexRecord(*FNode.PJODatabase, *dataType, tuc_original, field,
                                                     *record);
        if (FGrid)
            FGrid->viewport()->update();
        // The formulas page shows what this calculation did; the other pages follow the record.
        if (FPreviewPages->isVisible() && FPreviewPages->currentIndex() == TMES_PreviewPages::ppg_Formulas)
            FPreviewPages->ShowFormulas(*FMesdataData->CalcFormulasResults(), dataType->Descriptor(),
                                        dataType->INFO_GetParentDataType() != nullptr);
        else
            RefreshPreview();
    };
    view.OnCellDrawOptions = [this, dataType](TBorlexCxTableView*, TWClass_Record* record,
                                              TWClass_FieldDef* fieldDef, int field, bool oddRow,
                                              QColor& background, QColor& textColor, QString&,
                                              int& fontStyle) {
        if (!record || !fieldDef || !dataType)
            return;
        // Runs for each cell that is painted, so it only gathers facts and leaves the choice of
        // colours to TMesEditCellColours::Decide.
        TMesEditCellFacts facts;
        facts.FieldName = fieldDef->Field_Name();
        facts.OddRow = oddRow;
        const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
        const TWClass_MeasurementDataType* systemType =
            system ? system->DATATYPE_COMPLEX_FindDataType(dataType->Descriptor()) : nullptr;
        // Formulas are looked up in the system description's copy of the data type, while the
        // records come from the database's own one.
        facts.FormulaTarget = systemType && systemType->CalcFormulas() &&
                              systemType->CalcFormulas()->HasDestinationActive(facts.FieldName, tuc_original);
        facts.LaboratoryMode = FLaborSolution;
        // The condition of a value exists for parameters alone, so the reserved fields are not
        // asked for it.
        if (FLaborSolution && field >= MesFld_FirstParameter)
            facts.ValueCondition = record->MES_ValueCondition(field);
        facts.ExceedsCompareList =
            FCompareList && TMesEditCellColours::ExceedsCompareList(FCompareList, *record, *fieldDef, field);
        facts.Numeric = fieldDef->Field_Type() == u"N"_s;
        facts.ValueText = record->GetValue(field);
        TMesEditCellColours::Decide(facts, FDataTypeOptions.get(), background, textColor, fontStyle);
    };
    view.OnCellXColor = [this](TBorlexCxTableView*, TWClass_Record* record, TWClass_FieldDef*, int field,
                               QColor& colour) {
        return record &&
               TMesEditCellColours::CrossColour(FLaborSolution, record->GetValue(field).isEmpty(), colour);
    };
    view.OnBeforeInsertRecord = [this](TBorlexCxTableView*, TWClass_Record*, bool& allow) {
        // Starts from the grid's own answer and adds the editor's: edit mode, a writable page and
        // no start text.
        allow = allow && IsInEditMode() && !IsReadOnly() && FMesEditMode == tmemWOMInvid;
    };
    view.OnDeleteRecords = [this, dataType](TBorlexCxTableView* sender) {
        // The result tells the grid whether records really went; a cancelled question counts as no
        // deletion.
        return sender && dataType && DeleteSelectedRecords(*sender, *dataType);
    };
    view.OnAfterInsertRecord = [this, dataType](TBorlexCxTableView* sender, TWClass_Record* record,
                                                bool duplicated) {
        if (!record || !dataType)
            return;
        TMesEditNewRecordContext context;
        // The position is needed to find the row above, whose values can serve the new record. At
        // index 0, or when the record isn't found (-1), there is no previous record.
        const int index =
            sender->BorlexCxDataSource() ? sender->BorlexCxDataSource()->IndexOfRecord(record) : -1;
        if (index > 0 && sender->BorlexCxDataSource())
            context.Previous = sender->BorlexCxDataSource()->GetRecord(index - 1);
        const TMesEditorInvType* type = CurrentInvType();
        // With several ids the user can see and choose the point in its own column; NodeINVID is
        // the first id of the current investigation type.
        context.INVIDColumnShown = type && type->INVIDs.size() > 1;
        context.NodeINVID = type && !type->INVIDs.isEmpty() ? type->INVIDs.first() : QString();
        context.Duplicated = duplicated;
        // Empty on the main view. On a detail level it is the measuring point of the master
        // record, to which the new record belongs.
        context.MasterINVID = MasterRecordINVID(*sender);
        context.Today = Ext_NowDateTime();
        // A detail level's records take no defaults of the page's data type.
        TMesEditRecordRules::FillNewRecord(
            *dataType, dataType == FDataType ? FDataTypeOptions.get() : nullptr, *record, context);
        // A new record has no stored version. Dropping the copy keeps OnRecordPost from passing
        // the previously focused record as its original.
        FOriginalRecord.reset();
    };
}

// A detail view knows its master by sample id only, so the master's table is searched for that id
// and the record's measuring point returned. The result is empty for the main view, for an empty
// key and for an id not found.
QString TMES_Editor::MasterRecordINVID(const TBorlexCxTableView& view) const
{
    const TBorlexCxTableView* master = view.MasterView();
    const TWClass_Table* table = master ? master->BorlexTable() : nullptr;
    const QString key = view.BorlexCxDataSource() ? view.BorlexCxDataSource()->MasterKey() : QString();
    for (qsizetype i = 0; table && !key.isEmpty() && i < table->RecordCount(); ++i)
        if (const TWClass_Record* record = table->GetRecord(int32_t(i));
            record && record->GetValue(MesFld_SMPID) == key)
            return record->GetValue(MesFld_INVID);
    return {};
}

// Adds one level per sub data type and calls itself for each new level, ending at data types
// without groups. Levels are joined by sample ids: a detail record appears under the master whose
// SMPID equals its PARSMPID. A master with SMPID 17 gets all the records with PARSMPID 17.
void TMES_Editor::AddDetailLevels(TBorlexCxTableView& master, const TWClass_MeasurementDataType& dataType,
                                  const QStringList& invids)
{
    const TWClass_MeasurementDataTypeGroups* groups = dataType.MeasurementDataTypeGroups();
    const TWClass_Table* masterTable = master.BorlexTable();
    if (!groups || !masterTable || !FNode.PJODatabase || !FMesdataData)
        return;
    // Records without a sample id of their own have no detail records.
    const int masterKey = int(masterTable->TableStructure()->FieldDefs()->FindFieldIndex(u"SMPID"_s));
    if (masterKey < 0)
        return;
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        const TWClass_MeasurementDataTypes* types =
            groups->Group(g) ? groups->Group(g)->MeasurementDataTypes() : nullptr;
        for (qsizetype t = 0; types && t < types->Count(); ++t) {
            const TWClass_MeasurementDataType* sub = types->DataType(t);
            if (!sub)
                continue;
            // The level's records are the loaded records of the sub data type: deleting a master
            // record finds them there, and so do the formulas.
            TWClass_Table* table =
                FMesdataData->MesdataDataTypes()->NeedMesdataDataType(*sub, true)->LoadedDataTypeTable.get();
            // Inserting and deleting are allowed first, and the start text's restriction is
            // applied after the load further down.
            if (TWClass_TableDescription* description = table->TableStructure()->Description()) {
                description->SetAllowInsertRecord(true);
                description->SetAllowDeleteRecord(true);
            }
            const int detailKey = int(table->TableStructure()->FieldDefs()->FindFieldIndex(u"PARSMPID"_s));
            // A sub data type without its master's sample id has no level; the ones after it have
            // theirs.
            if (detailKey < 0)
                continue;
            // Nor has one without a field to show: its records are not read.
            TWClass_IDList fields;
            sub->EDIT_PrepareSubDataTypeFields(*table->TableStructure(), fields);
            if (fields.Count() == 0)
                continue;
            // The records for all measuring points are read in one go, and the view sorts them
            // under their masters by the two key fields.
            if (!invids.isEmpty())
                FNode.PJODatabase->MEASUREMENTS_LoadDataType(invids, *sub, nullptr, TextCaption, {}, *table);
            // A start text's records are edited only, on every level.
            if (TWClass_TableDescription* description = table->TableStructure()->Description();
                FMesEditMode == tmemNoWOMSmpid && description) {
                description->SetAllowInsertRecord(false);
                description->SetAllowDeleteRecord(false);
            }
            TBorlexCxTableView* level = FGrid->AddDetailView(&master);
            level->Initialize(table, masterKey, detailKey, tuc_original, true);
            std::vector<int> shown;
            for (qsizetype i = 0; i < fields.Count(); ++i)
                shown.push_back(int(fields.GetID(i)));
            level->ShowFields(shown);
            level->SetHeaderUnits(true);
            // The sub data type is passed on, so that this level's callbacks post and calculate
            // under it.
            WireGridEvents(*level, sub);
            AddDetailLevels(*level, *sub, invids);
        }
    }
}

// Asks first, with "No" as the default, and leaves the deletion to the poster. The result is true
// only if the poster did not refuse and at least one record went.
bool TMES_Editor::DeleteSelectedRecords(TBorlexCxTableView& view, const TWClass_MeasurementDataType& dataType)
{
    std::vector<TWClass_Record*> selected;
    view.GetSelectedRecords(selected);
    if (selected.empty() || !FPoster)
        return false;
    const QString question =
        LocalizedStringFmt(TextDeleteCount, {TWVariant(static_cast<int32_t>(selected.size()))}) +
        u"\r\n\r\n"_s + LocalizedString(TextDeleteSure);
    if (MessageDialogText(question, LocalizedString(TextDeleteRecords), {mbYes, mbNo}, mbNo, mtWarning) !=
        mrYes)
        return false;
    // The touched measuring points are collected even when the deletion was refused, and the
    // poster's list is emptied so that the next command does not report them again.
    const TMesEditDeletion deletion = FPoster->DeleteSelectedRecords(dataType, selected);
    for (const QString& invid : FPoster->WrittenINVIDs())
        if (!FObjectDetailsINVIDs.contains(invid))
            FObjectDetailsINVIDs.append(invid);
    FPoster->ClearWrittenINVIDs();
    if (!deletion.Message.isEmpty())
        MessageDialogText(deletion.Message, LocalizedString(TextDeleteRecords), {mbOK}, mbOK, mtInformation);
    return !deletion.Refused && deletion.Deleted > 0;
}

// Changes the page if the record may be left. Afterwards FActivePage says which tab is right:
// going from tab 0 to tab 2, it is 2 after a success and still 0 after a refusal, so the same
// lambda serves both outcomes.
void TMES_Editor::PageChangeRequested(int index)
{
    if (index < 0 || index == FActivePage)
        return;
    Guarded([this, index] {
        if (!CanLeaveRecord(true, true))
            return;
        ActivatePage(index);
    });
    // A refusal keeps the page. The tab bar selects the clicked tab after telling of the click, so
    // the active page's tab is selected again once it did.
    const auto keepActiveTab = [this] {
        const QSignalBlocker blocker(FPages);
        FPages->setCurrentIndex(FActivePage);
    };
    keepActiveTab();
    // A zero timer runs once the click has been handled completely, when the tab bar has made its
    // own selection.
    QTimer::singleShot(0, this, keepActiveTab);
}

// The box already shows the new entry when this is called, so a refusal has to put back the
// previous index. The flag stops a second change from starting while the first is still building
// pages.
void TMES_Editor::InvTypeChanged(int index)
{
    if (FInSettingsChange)
        return;
    FInSettingsChange = true;
    Guarded([this, index] {
        if (!CanLeaveRecord(true, true)) {
            const QSignalBlocker blocker(FInvTypes);
            FInvTypes->setCurrentIndex(FLastInvTypeIndex);
            return;
        }
        FLastInvTypeIndex = index;
        BuildPages();
    });
    FInSettingsChange = false;
}

// The gate before anything that leaves the current record, and more than a question: it writes the
// pending record or analysis. False means that the user has to stay. With onlyWhenEditing it
// returns true at once outside edit mode. Exceptions end here as false, shown or not according to
// showMessage.
bool TMES_Editor::CanLeaveRecord(bool showMessage, bool onlyWhenEditing)
{
    if (onlyWhenEditing && !IsInEditMode())
        return true;
    if (FClassPanel) {
        try {
            // A value the frames refuse keeps the user at it; a valid analysis is written.
            if (!FClassPanel->FrameHandler().CheckValid()) {
                if (showMessage)
                    FClassPanel->FrameHandler().ShowValidMsg(true);
                return false;
            }
            SaveGrainSizeResult();
            return true;
        } catch (const std::exception& error) {
            if (showMessage)
                ApplicationShowException(error);
            return false;
        }
    }
    if (!FGrid)
        return true;
    try {
        // Text typed into a cell may not be a valid value yet. It is checked before posting, so
        // that the message concerns the input and not the record.
        if (FGrid->FocusedCellInvalid(0)) {
            if (showMessage)
                FGrid->ShowInputError();
            return false;
        }
        FGrid->PostDataEdit();
        // A record its rules refuse stays pending: the user is kept at it.
        const TBorlexCxTableView* view = FGrid->FocusedTableView();
        // Posting can end without an exception and still leave the record pending, so the view is
        // asked whether it is still editing.
        return !(view && view->IsEditing());
    } catch (const std::exception& error) {
        if (showMessage)
            ApplicationShowException(error);
        return false;
    }
}

// The one place where tags become actions. It runs in Guarded, so the methods called here may
// throw and need not refresh the buttons.
void TMES_Editor::ButtonClicked(int32_t tag)
{
    Guarded([this, tag] {
        switch (tag) {
        case MesTB_Edit:
            // A checkable button has already toggled when clicked arrives: checked means that the
            // user wants to start editing.
            if (FButtons.value(MesTB_Edit)->isChecked())
                BeginEdit();
            else
                EndEdit(true);
            break;
        case MesTB_Save:
            Save();
            break;
        case MesTB_Undo:
            Undo();
            break;
        case MesTB_Refresh:
            Reload();
            break;
        case MesTB_TopDS:
        case MesTB_BottomDS:
        case MesTB_PrevDS:
        case MesTB_NextDS:
            // The record is written before the focus moves, so a refused record keeps the focus.
            // GoTo takes 0 for the first record, 1 for the last, 2 for the previous and 3 for the
            // next.
            if (FGrid && CanLeaveRecord(true, true))
                FGrid->GoTo(tag == MesTB_TopDS ? 0 : tag == MesTB_BottomDS ? 1 : tag == MesTB_PrevDS ? 2 : 3);
            break;
        case MesTB_Cut:
        case MesTB_Copy:
        case MesTB_Paste:
            // On the text of the cell being typed into.
            if (FGrid && IsInEditMode())
                FGrid->ClipboardCommand(tag == MesTB_Cut    ? clpcm_Cut
                                        : tag == MesTB_Copy ? clpcm_Copy
                                                            : clpcm_Paste);
            break;
        case MesTB_InsertLine:
            if (FGrid && IsInEditMode())
                FGrid->InsertRecord();
            break;
        case MesTB_DuplicateLine:
            if (FGrid && IsInEditMode())
                FGrid->DuplicateRecord();
            break;
        case MesTB_DeleteLine:
            if (FGrid && IsInEditMode())
                FGrid->DeleteRecords();
            break;
        case MesTB_InputMask:
            EditRecordInMask();
            break;
        case MesTB_AddMultiLine:
            AddRecordsAtIntervals();
            break;
        case MesTB_Options:
            EditInputOptions();
            break;
        case MesTB_Help:
            CallHelp();
            break;
        case MesTB_Export:
            ExportView();
            break;
        case MesTB_InputLanguage:
            ChooseInputLanguage();
            break;
        case MesTB_ExtDataAllRecords:
            ExtendAllRecords();
            break;
        case MesTB_Compact:
            CompactRecords();
            break;
        case MesTB_SmpLink:
            LinkToMeasuringPoint();
            break;
        case MesTB_Import:
            ImportMeasurementData();
            break;
        case MesTB_Calculate:
            CalculateRecords();
            break;
        case MesTB_GenDesc:
            GenerateDescription();
            break;
        case MesTB_KillDesc:
            DeleteDescription();
            break;
        case MesTB_ExecutePlugin:
            ExecutePlugin();
            break;
        default:
            break;
        }
    });
}

// A sender that is no TBorlexSpeedButton makes the cast give null and is ignored.
void TMES_Editor::DoToolButtonClick(QObject* sender)
{
    if (auto* button = dynamic_cast<TBorlexSpeedButton*>(sender))
        ButtonClicked(button->Tag());
}

// The button is already down when this runs, so each way out without edit mode has to release it
// again; it is the state the rest of the window reads.
void TMES_Editor::BeginEdit()
{
    TBorlexSpeedButton* edit = FButtons.value(MesTB_Edit);
    if (!ShowsPageData() || IsReadOnly()) {
        edit->setChecked(false);
        return;
    }
    try {
        SetEditMode(true);
    } catch (const EBorlexError& error) {
        edit->setChecked(false);
        // The original reason stays in front and the general sentence follows on a second line, so
        // the user sees why the object can't be changed.
        throw EBorlexError::CreateStr(error.Message() + u"\r\n"_s + LocalizedString(TextCannotModify));
    }
}

// Switches grid or panel and button together. On a read-only page the button ends up released even
// when editing was asked for. It does not write a pending record, so callers go through
// CanLeaveRecord or cancel the edit beforehand.
void TMES_Editor::SetEditMode(bool editMode)
{
    if (FGrid && !IsReadOnly()) {
        if (editMode) {
            FGrid->BeginDataEdit();
            // Setting the focus in a window that isn't shown is left out; edit mode works without
            // it.
            if (isVisible())
                FGrid->setFocus();
        } else {
            FGrid->EndDataEdit();
        }
    }
    if (FClassPanel)
        FClassPanel->SetEditMode(editMode && !IsReadOnly());
    FButtons.value(MesTB_Edit)->setChecked(editMode && !IsReadOnly());
    // The extension frame has an edit state of its own, which depends on the button set just
    // before.
    BindValueExtension();
    SetControlStatus();
    SetControlText();
}

void TMES_Editor::EndEdit(bool buttonUpEvent)
{
    if (!ShowsPageData())
        return;
    // A click has already released the button, so IsInEditMode is false and CanLeaveRecord(true,
    // true) would return true without writing. Passing false for buttonUpEvent = true forces the
    // check. Called without a click the button is still down and the usual test holds.
    if (CanLeaveRecord(true, !buttonUpEvent)) {
        SetEditMode(false);
        NotifyObjectsChanged();
    } else {
        // The record could not be written, so the button goes down again and edit mode continues.
        FButtons.value(MesTB_Edit)->setChecked(true);
    }
}

void TMES_Editor::Action_EditEnd(bool buttonUpEvent)
{
    Guarded([this, buttonUpEvent] { EndEdit(buttonUpEvent); });
}

// CanLeaveRecord does the writing; what is left is to report the changed measuring points. Edit
// mode stays on, unlike after EndEdit.
void TMES_Editor::Save()
{
    if (IsInEditMode() && CanLeaveRecord(true, true))
        NotifyObjectsChanged();
}

// Throws the pending changes away and leaves edit mode. The question appears only if a record is
// being edited or inserted. The extension frame cancels first because it edits the same record as
// the grid. Records posted earlier are not taken back.
void TMES_Editor::Undo()
{
    if (!FGrid || !HasMethodData())
        return;
    if (FGrid->IsEditingOrInserting() &&
        MessageDialogRes(TextLoseRecordEdits, TextCancelEdits, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    FExtMesValFrame->CancelEdit();
    FGrid->CancelDataEdit(false);
    SetEditMode(false);
}

// Writes the pending record, then reads the page again from the database. Dropping the ruler data
// makes the next load build a new loader, and the full-range reset clears the interval the system
// data type remembered.
void TMES_Editor::Reload()
{
    if (!HasMethodData() || !CanLeaveRecord(true, true))
        return;
    // Loaded again from the start: the remembered ruler ranges of the data type are forgotten.
    if (FDataType) {
        const QString descriptor = FDataType->Descriptor();
        ForgetRulerData(descriptor);
        if (TWClass_MeasurementDescription* system = SystemMeasurementDescription())
            system->GUI_FullTimeRulerReset(system->DATATYPE_COMPLEX_FindDataType(descriptor));
    }
    ActivatePage(FActivePage);
}

// LoadByTimeLineRuler dereferences the database and the data type options without asking again, so
// both are tested here.
bool TMES_Editor::UsesTimeLineRuler(const TWClass_MeasurementDataType& dataType) const
{
    return FMesEditMode == tmemWOMInvid && FNode.Database && dataType.INFO_SupportsTimeLineRuler() &&
           FDataTypeOptions && FDataTypeOptions->CurrentUserUseRuler();
}

// Loads only the records within the ruler's interval and moves them into FTable. One entry per
// data type stays in FRulerData with its loader, so a page entered again keeps its interval. It
// returns null if the load did not complete, with FTable untouched; otherwise the pointer is good
// until ForgetRulerData drops the entry.
TWClass_MesdataDataType* TMES_Editor::LoadByTimeLineRuler(const TWClass_MeasurementDataType& dataType,
                                                          const QStringList& invids)
{
    std::shared_ptr<TWClass_MesdataDataType>& slot = FRulerData[dataType.Descriptor()];
    if (!slot)
        slot = TW_Borlex::CreateRoot<TWClass_MesdataDataType>();
    TWClass_MesdataDataType& data = *slot;
    // A new table for each load, since the previous one was moved into FTable at the end of the
    // last call.
    data.LoadedDataTypeTable = RecordTable(dataType);
    // No loader yet means that this data type's ruler is used for the first time since the entry
    // was created; only then is a remembered interval offered.
    const bool fresh = !data.DataTypeInfoLoader;
    bool taken = false;
    if (fresh) {
        // The range the user chose last: for every data type, or for this one.
        double minDate = -1.0;
        double maxDate = -1.0;
        bool maxDateSet = false;
        const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
        const TWClass_MeasurementDataType* known =
            system ? system->DATATYPE_COMPLEX_FindDataType(dataType.Descriptor()) : nullptr;
        // The interval shared by all data types comes first, if that option is on and both ends
        // are set; -1.0 stands for "not set". Otherwise the data type's own interval is used when
        // it is kept between measuring points. With neither, both dates stay at -1.0.
        if (FOptions->SaveRulerRangeBetweenDataType() && system && system->LastUserRulerMinDate != -1.0 &&
            system->LastUserRulerMaxDate != -1.0) {
            minDate = system->LastUserRulerMinDate;
            maxDate = system->LastUserRulerMaxDate;
            maxDateSet = system->LastUserRulerMaxDateSet;
        } else if (FDataTypeOptions->SaveRulerRangeBetweenMesPoints() && known) {
            minDate = known->LastUserRulerMinDate;
            maxDate = known->LastUserRulerMaxDate;
            maxDateSet = known->LastUserRulerMaxDateSet;
        }
        data.InitDataTypeInfoLoader(dataType, *FNode.Database, invids);
        data.DataTypeInfoLoader->Initalize();
        taken = data.DataTypeInfoLoader->CheckAssignLastUserRulerInterval(minDate, maxDate, maxDateSet);
    }
    TWClass_MesdataDataTypeInfoLoader* loader = data.DataTypeInfoLoader.get();
    TWClass_MesdataDataTypeInfo* info = loader->DataTypeInfo();
    // Entering the page again loads what the range holds now (records added since included); a
    // changed range keeps the records of exactly that range.
    const bool rangeChanged = !fresh && FRulerRangeChanged;
    // The flag is used up here, so a later visit to the page counts as an ordinary load and not as
    // another change of the range.
    FRulerRangeChanged = false;
    data.LoadDataType(*FNode.Database, dataType, invids,
                      rangeChanged ? TMESLoadOptions{mlopt_IntervalChanged} : TMESLoadOptions{});
    if (!data.StateLoaded || !data.DataTypeInfoLoader) {
        // Removing the entry ends the life of the object behind slot and data, so nothing may use
        // either reference after this line.
        FRulerData.remove(dataType.Descriptor());
        return nullptr;
    }
    // Cuts the table to the interval in the two cases where the user's own range applies: just
    // changed on the ruler, or taken over from an earlier visit.
    if (rangeChanged || taken)
        data.ReduceToRange(info->RulerRangeMinDate, info->RulerRangeMaxDate);
    // On a first load without a remembered interval the loaded records determine the information.
    // In the other cases only the facts about the loaded range are updated, and not even those
    // when the information builds a frequency.
    if (fresh && !taken)
        info->AssignLoadedDataInfo(*data.LoadedDataTypeTable);
    else if (!info->BuildMesFrequency)
        info->AssignRulerRangeLoadedDataInfo(*data.LoadedDataTypeTable);
    if (fresh && info->BuildMesFrequency)
        loader->ReadInfos();
    // The page edits the loaded records in its own table.
    FTable = std::move(data.LoadedDataTypeTable);
    // The entry gets an empty table in place of the one moved away, so its pointer is never null
    // between two loads.
    data.LoadedDataTypeTable = TW_Borlex::CreateRoot<TWClass_Table>();
    return &data;
}

// Shows the ruler with the information of this page's loader. It runs after the grid is ready, and
// FTable already holds the records at that point.
void TMES_Editor::ConnectTimeLineRuler(TWClass_MesdataDataType& rulerData)
{
    if (!rulerData.DataTypeInfoLoader)
        return;
    FTimeLineRuler->SetRulerRangeEditType(FOptions->RulerRangeEditType());
    TWClass_MesdataDataTypeInfoLoader* loader = rulerData.DataTypeInfoLoader.get();
    FTimeLineRuler->Connect(loader->DataTypeInfo());
    FTimeLineRuler->ShowLoadError(loader->LastLoadError);
    // A window that fails later is told on the ruler while it shows this page's information.
    loader->OnLoadError = [this, loader](const QString& text) {
        // A late failure is shown only if the ruler still displays this loader's information,
        // since the user may have gone to another page. The captured loader holds this callback
        // itself, so it exists as long as the callback does.
        if (FTimeLineRuler->Geometry().Info() == loader->DataTypeInfo())
            FTimeLineRuler->ShowLoadError(text);
    };
    // Counted in FTable because the table in the ruler data is empty after the move.
    FTimeLineRuler->SetLoadedRecordCount(int32_t(FTable->TableData()->RecordCount()));
    FTimeLineRuler->show();
}

// Arrives through the event queue, so the page may have changed in the meantime; without ruler
// data for the active type there is nothing to do. It stores the new interval for later pages and
// loads the page again with it.
void TMES_Editor::TimeLineRulerRangeChanged()
{
    if (!FDataType)
        return;
    // A copy of the shared pointer, so the information stays alive during the reload even if the
    // entry were removed from the map.
    const std::shared_ptr<TWClass_MesdataDataType> data = FRulerData.value(FDataType->Descriptor());
    if (!data || !data->DataTypeInfoLoader)
        return;
    TWClass_MesdataDataTypeInfo* info = data->DataTypeInfoLoader->DataTypeInfo();
    info->AdjustLoadMode();
    // The range is remembered for the next measuring points when the page keeps it, and always for
    // the next data type.
    if (TWClass_MeasurementDescription* system = SystemMeasurementDescription()) {
        if (TWClass_MeasurementDataType* known = system->DATATYPE_COMPLEX_FindDataType(FDataType->Descriptor());
            known && FDataTypeOptions && FDataTypeOptions->SaveRulerRangeBetweenMesPoints()) {
            known->LastUserRulerMinDate = info->RulerRangeMinDate;
            known->LastUserRulerMaxDate = info->RulerRangeMaxDate;
            known->LastUserRulerMaxDateSet = info->RulerRangeMaxDateSet;
        }
        system->LastUserRulerMinDate = info->RulerRangeMinDate;
        system->LastUserRulerMaxDate = info->RulerRangeMaxDate;
        system->LastUserRulerMaxDateSet = info->RulerRangeMaxDateSet;
    }
    // Tells LoadByTimeLineRuler that this reload comes from a changed interval. That method clears
    // the flag, and the line after the reload clears it again for the case that the load never got
    // there.
    FRulerRangeChanged = true;
    ActivatePage(FActivePage);
    FRulerRangeChanged = false;
}

// Drops the loaders and with them the intervals, for one data type or, with an empty descriptor,
// for all. It disconnects the ruler in either case, so callers that keep the page activate it
// again.
void TMES_Editor::ForgetRulerData(const QString& descriptor)
{
    // The ruler lets go of the information first.
    FTimeLineRuler->DisConnect();
    for (auto it = FRulerData.begin(); it != FRulerData.end();) {
        if (!descriptor.isEmpty() && it.key() != descriptor) {
            ++it;
            continue;
        }
        // The loader is cancelled before its entry is erased, so that it does not go on reading
        // for a page that is gone.
        if (it.value() && it.value()->DataTypeInfoLoader)
            it.value()->DataTypeInfoLoader->Cancel();
        it = FRulerData.erase(it);
    }
}

// Reports the data as changed and passes on the ids collected since the last report. The list is
// emptied at the end in any case, so no point is reported twice for the same write.
void TMES_Editor::NotifyObjectsChanged()
{
    ObjDataChanged();
    if (FNode.MeasurementsSaved && !FObjectDetailsINVIDs.isEmpty())
        FNode.MeasurementsSaved(FObjectDetailsINVIDs);
    FObjectDetailsINVIDs.clear();
}

void TMES_Editor::ClearMethod()
{
    FreePages();
    TBorlexMethodForm::ClearMethod();
}

// Pages are cleared before the base class lets go of the object, since they were built from it.
void TMES_Editor::RemoveObjFromMethod()
{
    if (HasMethodData())
        ClearMethod();
    TBorlexMethodForm::RemoveObjFromMethod();
}

// Finds the page whose data type has the pressed key as its shortcut, or -1. Ctrl or Alt is
// required, so plain typing in a cell never changes the page. The shortcuts come from the system
// description, and the index is valid for FPageDataTypes and the tab bar alike.
int TMES_Editor::ShortCutPage(int key, Qt::KeyboardModifiers modifiers) const
{
    // Only letters switch pages; digits never do.
    if (key < Qt::Key_A || key > Qt::Key_Z || !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return -1;
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    if (!system || FPageDataTypes.isEmpty())
        return -1;
    auto pressed = TW_Borlex::CreateRoot<TWClass_ShortCut>();
    // Qt's codes for Key_A to Key_Z equal the capital letters' character codes, so the key can be
    // turned into its letter directly.
    pressed->SetFromKeyPress(modifiers, key, QString(QChar(key)));
    for (int index = 0; index < FPageDataTypes.size(); ++index) {
        const TWClass_MeasurementDataType* dataType =
            system->DATATYPE_ROOT_FindDataType(FPageDataTypes[index]);
        const TWClass_ShortCut* shortCut = dataType ? dataType->ShortCut() : nullptr;
        if (shortCut && !shortCut->Letter().isEmpty() && shortCut->IsSameShortCut(*pressed))
            return index;
    }
    return -1;
}

// A key arrives in two steps. Qt first sends ShortcutOverride; accepting that makes it deliver the
// key as an ordinary KeyPress instead of starting a shortcut. The second event does the work and
// returns true, so the grid does not see the key as input.
bool TMES_Editor::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && HasMethodData()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // F4 shows or hides the value-extension panel and F5 the preview area, as their check
        // boxes do. Both are the page's, not the program's.
        if ((key->key() == Qt::Key_F4 || key->key() == Qt::Key_F5) && FGrid &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return false;
            }
            // click() toggles the box and emits clicked, so the key takes the same path as the
            // mouse, including saving the option.
            if (key->key() == Qt::Key_F5 && FShowGraphics->isEnabled())
                FShowGraphics->click();
            if (key->key() == Qt::Key_F4 && FShowExtParams->isEnabled())
                FShowExtParams->click();
            return true;
        }
        const int index = ShortCutPage(key->key(), key->modifiers());
        if (index >= 0) {
            if (event->type() == QEvent::ShortcutOverride) {
                // The page's key wins over the program's shortcuts.
                event->accept();
                return false;
            }
            // The grid that has the key goes with the page: the switch comes after the key.
            if (index != FActivePage)
                QTimer::singleShot(0, this, [this, index] { PageChangeRequested(index); });
            return true;
        }
    }
    return TBorlexMethodForm::eventFilter(watched, event);
}

// The system description's version of the active data type. Compare lists and the preview's
// options are taken from it, while records and fields follow FDataType. Null if there is no page
// or the system doesn't know the type.
const TWClass_MeasurementDataType* TMES_Editor::SystemDataType() const
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    return system && FDataType ? system->DATATYPE_COMPLEX_FindDataType(FDataType->Descriptor()) : nullptr;
}

// Restores the preview area from the stored options. FInSettingsChange and the signal blockers
// keep the handlers from taking the restored values for the user's choices and writing them back.
void TMES_Editor::ConnectPreview()
{
    if (!FGrid || !FDataTypeOptions || !FDataType)
        return;
    FInSettingsChange = true;
    const QSignalBlocker blockPages(FPreviewPages);
    const QSignalBlocker blockLists(FPreviewPages->CompLists());
    FPreviewPages->BindGrid(FGrid, FGrid->MainView() && FGrid->MainView()->HeaderShortNames());
    FPreviewPages->setCurrentIndex(TMES_PreviewPages::ppg_ColumnChart);
    const TWClass_MeasurementDataType* system = SystemDataType();
    QComboBox* lists = FPreviewPages->CompLists();
    lists->clear();
    const bool listCompare = system && system->Option_ListCompare();
    if (listCompare && system->CompareLists()) {
        QStringList entries;
        const TWClass_CompListGroups* groups = system->CompareLists();
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            const TWClass_CompListGroup* group = groups->Group(g);
            TBorlexStringList names;
            if (group)
                group->COMPLIST_GetListNames(names);
            // The list of names stays empty for a null group, so the body never reaches the
            // dereference.
            for (int n = 0; n < names.Count(); ++n)
                entries.append(group->GroupName() + u": "_s + names[n]);
        }
        entries.sort(Qt::CaseInsensitive);
        lists->addItems(entries);
        // A stored list that no longer exists gives -1, which leaves the box without a selection.
        lists->setCurrentIndex(int(entries.indexOf(FDataTypeOptions->CompListName())));
    }
    FPreviewPages->CompListGrid()->setChecked(FDataTypeOptions->BelowLimitColor());
    FPreviewPages->SetPageShown(TMES_PreviewPages::ppg_ListCompare, listCompare);
    FPreviewPages->SetPageShown(TMES_PreviewPages::ppg_IonBalance, system && system->Option_ShowIonBalance());
    // The stored page is opened only if it exists and is offered for this data type; otherwise the
    // column chart selected above stays.
    const int stored = FDataTypeOptions->GraphicPageIndex();
    if (stored >= 0 && stored < FPreviewPages->count() && FPreviewPages->PageShown(stored))
        FPreviewPages->setCurrentIndex(stored);
    // The stored height, at least the area's smallest.
    const int height = std::max<int>(FOptions->GraphicHeight(), MinimumPreviewHeight);
    FGraphicSplitter->show();
    // The preview gets its stored height and the grid the rest. With 600 pixels in all and 200
    // stored that is 400 and 200. If the splitter is lower than the preview's height, the grid's
    // share is held at 1 instead of going negative.
    FGraphicSplitter->setSizes({std::max(FGraphicSplitter->height() - height, 1), height});
    FShowGraphics->setChecked(FDataTypeOptions->ShowGraphics());
    FShowGraphics->setEnabled(true);
    FPreviewPages->setVisible(FDataTypeOptions->ShowGraphics());
    FOptionPanel->show();
    FInSettingsChange = false;
    // Called last because it does nothing while the preview is hidden, and its visibility is set a
    // few lines above.
    RefreshPreview();
}

// Restores the extension panel from the data type's options and binds it to the focused value;
// FInSettingsChange marks the change as the program's own.
void TMES_Editor::ConnectValueExtension()
{
    if (!FGrid || !FDataTypeOptions || !FDataType)
        return;
    FInSettingsChange = true;
    FExtMesValFrame->SetDataType(FDataType);
    FShowExtParams->setChecked(FDataTypeOptions->ShowExtMesValues());
    FShowExtParams->setEnabled(true);
    FExtMesValPanel->setVisible(FDataTypeOptions->ShowExtMesValues());
    FInSettingsChange = false;
    BindValueExtension();
}

// Points the extension panel at the focused value. It is called after anything that moves the
// focus, replaces values or switches the edit mode. Only the main view's parameters have an
// extension here: for a detail level, a reserved field or no grid the frame gets no field and
// index -1.
void TMES_Editor::BindValueExtension()
{
    TWClass_Record* record = nullptr;
    const TWClass_FieldDef* field = nullptr;
    int fieldIndex = -1;
    if (FGrid && FGrid->FocusedTableView() == FGrid->MainView() && FGrid->MainView()) {
        record = FGrid->FocusedRecord();
        fieldIndex = FGrid->MainView()->FocusedFieldIndex();
        field = fieldIndex >= MesFld_FirstParameter ? FGrid->FocusedFieldDef() : nullptr;
    }
    if (!field)
        fieldIndex = -1;
    FExtMesValFrame->SetupFrame(FNode.PJODatabase, record, field, fieldIndex);
    // The frame may be edited under the same conditions as the cell itself. The tests for record
    // and index come first, so FGrid is used only when there is one.
    const bool editing = FButtons.value(MesTB_Edit)->isChecked() && !IsReadOnly();
    FExtMesValFrame->SetupEditMode(editing && record && fieldIndex >= 0 &&
                                   FGrid->CanEditCell(record, fieldIndex));
}

void TMES_Editor::ShowExtParamsClick()
{
    if (FInSettingsChange || !FDataType || !FDataTypeOptions)
        return;
    // The panel needs a grid, but the choice is stored either way and so holds for the next page
    // of this data type.
    FExtMesValPanel->setVisible(FShowExtParams->isChecked() && FGrid);
    FDataTypeOptions->SetShowExtMesValues(FShowExtParams->isChecked());
    TWClass_MesEdit_DatTypOptions::WriteRegistryBool(FDataType->Descriptor(), u"ShowExtMesValues"_s,
                                                     FShowExtParams->isChecked());
}

// The frame has already changed the record; this marks it as changed so that it gets written, and
// repaints the grid. Codes other than value and qualifier are ignored.
void TMES_Editor::ValueExtensionChanged(uint16_t code)
{
    if (!FGrid || !FButtons.value(MesTB_Edit)->isChecked())
        return;
    TWClass_Record* record = FExtMesValFrame->CurrentRecord();
    if (!record ||
        (code != TWFRM_MesValueExtension::ChangeValue && code != TWFRM_MesValueExtension::ChangeQualifier))
        return;
    record->SetRecordState(trst_update);
    // A qualifier changes what the record's formulas take for the value.
    if (code == TWFRM_MesValueExtension::ChangeQualifier && FDataType && FMesdataData && FNode.PJODatabase) {
        // Leftovers of the previous calculation are removed first. The field index tells the
        // calculation where the change was made.
        FMesdataData->CalculatedDataTypes.clear();
        FMesdataData->CalcFormulasResults()->Clear();
        FMesdataData->COMPLEX_CalculateComplexRecord(*FNode.PJODatabase, *FDataType, tuc_original,
                                                     FExtMesValFrame->FieldIndex(), *record);
    }
    FGrid->viewport()->update();
}

// Commands work on the focused view, which can be a detail level. Its table's description names
// the data type, which is then looked up in the description that holds the page's type. If that
// fails the page's type is returned, so callers can test for a detail level by comparing with
// FDataType.
const TWClass_MeasurementDataType* TMES_Editor::ViewDataType(const TBorlexCxTableView& view) const
{
    // A detail view's records are of its own data type.
    const TWClass_Table* table = view.BorlexTable();
    if (view.IsTopLevel() || !table || !table->TableStructure())
        return FDataType;
    const TWClass_MeasurementDescription* description = FDataType ? FDataType->HoldingDescription() : nullptr;
    const TWClass_MeasurementDataType* detail =
        description ? description->DATATYPE_COMPLEX_FindDataType(table->TableStructure()->Description()->Tab_Desc())
                    : nullptr;
    return detail ? detail : FDataType;
}

// The pending record is written first, so the exported view holds what the user sees. The view
// with the focus is exported, which may be a detail level.
void TMES_Editor::ExportView()
{
    if (!HasMethodData() || !CanLeaveRecord(true, true))
        return;
    if (TBorlexCxTableView* view = FGrid->FocusedTableView())
        view->ExecuteExportView(u"ExportMeasurementView"_s);
}

void TMES_Editor::ChooseInputLanguage()
{
    if (!CanLeaveRecord(true, true))
        return;
    TBorlexSpeedButton* button = FButtons.value(MesTB_InputLanguage);
    // The dialog opens at the lower left corner of the button, or at the mouse pointer if there is
    // no button.
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos();
    if (ExecuteLanguageDialog(at, false, QString(), this))
        LanguageChanged();
}

// The dialog changes the option objects directly. The values that matter are copied beforehand and
// compared afterwards, so only what changed is refreshed: a reload for the ruler or a reset, a
// repaint for colours.
void TMES_Editor::EditInputOptions()
{
    if (!HasMethodData() || !FDataTypeOptions || !CanLeaveRecord(true, true))
        return;
    const bool belowLimit = FDataTypeOptions->BelowLimitColor();
    QStringList colours;
    if (const TWClass_StringList* list = FDataTypeOptions->ColorList())
        for (qsizetype i = 0; i < list->Count(); ++i)
            colours.append(list->GetString(i));
    const TMesEditRulerRangeEditType editType = FOptions->RulerRangeEditType();
    const bool useRuler = FDataTypeOptions->CurrentUserUseRuler();
    bool ok = false;
    // Two answers: ok tells whether the dialog was confirmed, the return value whether the ruler
    // is to start afresh.
    const bool reset = ExecuteInputOptionsDialog(this, *FOptions, *FDataTypeOptions, *FDataType, ok);
    if (!ok)
        return;
    if (FOptions->RulerRangeEditType() != editType)
        FTimeLineRuler->SetRulerRangeEditType(FOptions->RulerRangeEditType());
    QStringList changedColours;
    if (const TWClass_StringList* list = FDataTypeOptions->ColorList())
        for (qsizetype i = 0; i < list->Count(); ++i)
            changedColours.append(list->GetString(i));
    // Turning the ruler on or off changes which records are loaded, so repainting would not be
    // enough.
    if (reset || useRuler != FDataTypeOptions->CurrentUserUseRuler()) {
        if (reset)
            ForgetRulerData(FDataType->Descriptor());
        ActivatePage(FActivePage);
    } else if (belowLimit != FDataTypeOptions->BelowLimitColor() || colours != changedColours) {
        FGrid->viewport()->update();
    }
}

// Creates a series of records in a table of their own, which the dialog fills, calculates each and
// inserts them together. The page's table is not touched; the reload at the end shows the new
// records with the sample ids they were given.
void TMES_Editor::AddRecordsAtIntervals()
{
    if (!HasMethodData() || FNode.Kind != TMesEditorNode::nk_MesPoint || !IsInEditMode() || !FPoster ||
        !CanLeaveRecord(true, true))
        return;
    TBorlexCxTableView* view = FGrid->FocusedTableView();
    const TWClass_MeasurementDataType* dataType = view ? ViewDataType(*view) : nullptr;
    const TMesEditorInvType* type = CurrentInvType();
    if (!view || !dataType || !type || type->INVIDs.isEmpty())
        return;
    // A sub data type's records belong to the focused master record.
    const bool detail = dataType != FDataType;
    // Without a sample id of the master the new detail records would belong to no one, so the
    // command ends before the dialog opens.
    const QString masterKey = detail ? view->MasterRecordKey() : QString();
    if (detail && masterKey.isEmpty())
        return;
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
    if (!ExecuteAddRecordsDialog(this, *dataType, type->INVIDs.first(), *table, TextAddSeveral))
        return;
    TWClass_TableData* records = table->TableData();
    for (qsizetype i = 0; i < records->RecordCount(); ++i) {
        TWClass_Record* record = records->Record(i);
        // The link to the master is set before the calculation and the insert, so the record is
        // complete by then.
        if (detail)
            record->SetValue(MesFld_PARSMPID, masterKey);
        if (FMesdataData && FNode.PJODatabase)
            FMesdataData->COMPLEX_CalculateSingleRecord(*FNode.PJODatabase, *dataType, false, false, tuc_original,
                                                        -1, *record);
    }
    // The records and their master's calculation are one unit of work; the sample register is
    // claimed first, so that two writers never number their records alike.
    FNode.PJODatabase->WDO_RunClaimingTable(
        FNode.PJODatabase->WDO_GetPrefixTabName(u"MES_MESREG"_s), u"SMPID"_s, [&] {
            FNode.PJODatabase->MEASUREMENTS_InsertTable(*dataType, *table, msop_NewSMPID, TextAddSeveral);
            if (detail && FMesdataData)
                FMesdataData->COMPLEX_CalculateMasterRecords(*FNode.PJODatabase, *dataType, tuc_original,
                                                             masterKey);
        });
    // A cancelled insert wrote the records it numbered, and only those are told.
    int32_t written = 0;
    // A positive sample id marks a record that was written. If ten were planned and the insert was
    // cancelled after four, four records carry an id and the message says four.
    for (qsizetype i = 0; i < records->RecordCount(); ++i)
        if (records->Record(i)->GetValueInt(MesFld_SMPID) > 0)
            ++written;
    if (!FObjectDetailsINVIDs.contains(type->INVIDs.first()))
        FObjectDetailsINVIDs.append(type->INVIDs.first());
    NotifyObjectsChanged();
    // The page shows the records as the database holds them.
    ActivatePage(FActivePage);
    MessageBoxResFmt(TextCreated, {TWVariant(written)}, TextAddSeveral, mtInformation);
}

// The mask works on a copy, so cancelling it leaves the grid's record alone. Values flow back only
// if the mask was confirmed in edit mode and the copy's state says that something changed.
void TMES_Editor::EditRecordInMask()
{
    if (!HasMethodData() || !CanLeaveRecord(true, true))
        return;
    TBorlexCxTableView* view = FGrid->FocusedTableView();
    TWClass_Record* record = view ? view->FocusedBorlexRecord() : nullptr;
    if (!view || !record) {
        MessageBoxRes(TextSelectRecord, TextInputForm, mtInformation);
        return;
    }
    const TWClass_MeasurementDataType* dataType = ViewDataType(*view);
    QString groupText;
    // The tab's caption tells the mask which group to open; the ampersand that marks a keyboard
    // shortcut is removed from it first.
    if (FStfGroups->isVisible() && FStfGroups->currentIndex() >= 0)
        groupText = FStfGroups->tabText(FStfGroups->currentIndex()).remove(u'&');
    auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
    copy->AssignValues(*record);
    // A record whose condition makes it read-only still opens in the mask, for viewing only.
    const bool editMode = IsInEditMode() && !IsReadOnly() &&
                          !(FMesdataData && FNode.PJODatabase &&
                            FMesdataData->RecordHasReadOnlyCondition(*FNode.PJODatabase, dataType, *record));
    if (!ExecuteRecordMaskDialog(this, *dataType, *copy, &view->FieldList(), groupText, TextEditDataSet, editMode) ||
        !editMode || copy->RecordState() != trst_update)
        return;
    // The record is the view's pending one: leaving it writes it, Undo restores it.
    view->BeginEditBeside(record);
    record->AssignValues(*copy);
    record->SetRecordState(trst_update);
    if (FMesdataData && FNode.PJODatabase) {
        FMesdataData->CalculatedDataTypes.clear();
        FMesdataData->CalcFormulasResults()->Clear();
        FMesdataData->COMPLEX_CalculateComplexRecord(*FNode.PJODatabase, *dataType, tuc_original, -1, *record);
    }
    FGrid->viewport()->update();
    BindValueExtension();
    RefreshPreview();
}

// Sets a work status on one value, a row, a column or all values. The choice is split in two:
// first the fields, then the records, so the writing loop is the same for all four.
void TMES_Editor::ExtendAllRecords()
{
    if (!HasMethodData() || !FDataType->Option_LabCondition() || !FPoster || !IsInEditMode() ||
        !CanLeaveRecord(true, true))
        return;
    // The statuses are written under the page's data type: the main view's records only.
    TBorlexCxTableView* view = FGrid->FocusedTableView();
    if (!view || !view->IsTopLevel()) {
        MessageBoxRes(8809, TextWorkStatusCaption, mtInformation);
        return;
    }
    QString code;
    TMesWorkStatusScope scope = mwss_Row;
    if (!ExecuteWorkStatusDialog(this, code, scope))
        return;
    const int32_t condition = code.toInt();
    // A column and a value: the focused field alone; all and a row: the fields the view shows.
    auto fields = TW_Borlex::CreateRoot<TWClass_IDList>();
    if (scope == mwss_Column || scope == mwss_Value) {
        // The focused field must be a parameter, because reserved fields such as name or date
        // carry no status.
        if (view->FocusedFieldIndex() < MesFld_FirstParameter)
            return;
        fields->AddID(uint32_t(view->FocusedFieldIndex()));
    } else {
        for (const int field : view->VisibleFieldIndexes())
            if (field >= MesFld_FirstParameter)
                fields->AddID(uint32_t(field));
    }
    std::vector<TWClass_Record*> records;
    if (scope == mwss_All || scope == mwss_Column) {
        // Rows without a record of their own give null and are skipped.
        for (int row = 0; row < view->RowCount(); ++row)
            if (TWClass_Record* record = view->RecordOfRow(row))
                records.push_back(record);
    } else if (TWClass_Record* record = view->FocusedBorlexRecord()) {
        records.push_back(record);
    }
    {
        // Every record is its own write: a cancel keeps what was written.
        std::unique_ptr<TProgressActionScope> progress;
        // A progress display, and with it the chance to cancel, comes only with scopes that run
        // over many records.
        if (scope == mwss_All || scope == mwss_Column)
            progress =
                std::make_unique<TProgressActionScope>(TextWorkStatusCaption, int32_t(records.size()), true);
        int32_t done = 0;
        for (TWClass_Record* record : records) {
            if (progress && ProgressAction_Shown())
                ProgressAction_SetActionTxtInc(
                    LocalizedString(TextWorkStatusCaption) + u"...\r\n"_s +
                    LocalizedStringFmt(TextStepOf,
                                       {TWVariant(done + 1), TWVariant(int32_t(records.size()))}));
            ++done;
            // Tested before the write, so the record at which the user cancels stays as it was.
            if (progress && UserAbortRequested())
                break;
            FPoster->SetValueCondition(*FDataType, *record, *fields, condition);
        }
    }
    NotifyObjectsChanged();
    FGrid->viewport()->update();
    BindValueExtension();
}

// Combines groups of records into one each. Since the combining removes records the grid points
// at, the page is taken down first and built again from the database afterwards.
void TMES_Editor::CompactRecords()
{
    if (!HasMethodData() || !FPoster || !FTable || FNode.Kind != TMesEditorNode::nk_MesPoint ||
        !IsInEditMode() || !CanLeaveRecord(true, true))
        return;
    QStringList groups;
    if (!ExecuteCompactDialog(this, groups, *FTable) || groups.isEmpty())
        return;
    // The page lets go of its records while they are combined and is loaded again afterwards,
    // also after a failure.
    const TWClass_MeasurementDataType* dataType = FDataType;
    // Page index and data type are kept in locals because ReleasePage resets both members. The
    // data type object itself belongs to the description and stays.
    const int page = FActivePage;
    // Moved out before ReleasePage, which would otherwise destroy the table the poster is about to
    // work on.
    const std::unique_ptr<TWClass_Table> table = std::move(FTable);
    ReleasePage();
    FPoster->ClearWrittenINVIDs();
    const auto reload = [this, page] {
        // The poster survives ReleasePage, so its list of written points can still be read here.
        // The page is reloaded after a failure as well, as part of the work may have been written.
        for (const QString& invid : FPoster->WrittenINVIDs())
            if (!FObjectDetailsINVIDs.contains(invid))
                FObjectDetailsINVIDs.append(invid);
        FPoster->ClearWrittenINVIDs();
        NotifyObjectsChanged();
        ActivatePage(page);
    };
    TMesEditCompaction result;
    try {
        result = FPoster->CompactRecords(*dataType, *table, groups);
    } catch (...) {
        reload();
        throw;
    }
    reload();
    if (!result.Message.isEmpty())
        MessageBoxText(result.Message, LocalizedString(7404), mtInformation);
}

// Recalculates the selected or all rows of the focused view with the formulas chosen in the
// dialog, and stores the results. The poster writes the records; this method picks them, asks,
// reports and refreshes.
void TMES_Editor::CalculateRecords()
{
    constexpr uint16_t TextCalculation = 6295; // "Calculation"
    if (!HasMethodData() || !FPoster || !IsInEditMode() || !CanLeaveRecord(true, true))
        return;
    TBorlexCxTableView* view = FGrid->FocusedTableView();
    const TWClass_MeasurementDataType* dataType = view ? ViewDataType(*view) : nullptr;
    if (!view || !dataType)
        return;
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    auto systemFormulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    int mode = 0;
    const int choice = ExecuteCalcFormulasDialog(this, *dataType, *formulas, *systemFormulas, mode);
    // 0 means cancelled, 2 the selected records, and any other answer all rows of the view.
    if (choice == 0)
        return;
    std::vector<TWClass_Record*> records;
    if (choice == 2) {
        view->GetSelectedRecords(records);
    } else {
        for (int row = 0; row < view->RowCount(); ++row)
            if (TWClass_Record* record = view->RecordOfRow(row))
                records.push_back(record);
    }
    if (records.empty()) {
        MessageBoxRes(8829, TextCalculation, mtInformation);
        return;
    }
    const QString question = LocalizedStringFmt(8830, {TWVariant(int32_t(records.size()))}) + u"\r\n\r\n"_s +
                             LocalizedString(8831) + u' ' + LocalizedString(2102) + u"\r\n\r\n"_s +
                             LocalizedString(5172);
    if (MessageDialogText(question, LocalizedString(TextCalculation), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    TWClass_Record* focused = view->FocusedBorlexRecord();
    FPoster->ClearWrittenINVIDs();
    TMesEditCalculation result;
    const auto takeWritten = [this] {
        for (const QString& invid : FPoster->WrittenINVIDs())
            if (!FObjectDetailsINVIDs.contains(invid))
                FObjectDetailsINVIDs.append(invid);
        FPoster->ClearWrittenINVIDs();
    };
    const auto finish = [&] {
        takeWritten();
        view->DataChanged();
        // The master records' calculation is one unit of work.
        if (dataType != FDataType && FMesdataData && !view->MasterRecordKey().isEmpty())
            FNode.PJODatabase->WDO_RunInTransaction([&] {
                FMesdataData->COMPLEX_CalculateMasterRecords(*FNode.PJODatabase, *dataType, tuc_original,
                                                             view->MasterRecordKey());
            });
        NotifyObjectsChanged();
        FGrid->viewport()->update();
        BindValueExtension();
        RefreshPreview();
    };
    try {
        // The records are those of the view, so the grid holds the new values in memory as soon as
        // this returns. Mode 2 of the dialog is passed on as a flag.
        result = FPoster->CalculateRecords(*dataType, records, *formulas, *systemFormulas, mode == 2, focused);
    } catch (...) {
        // The failed record's write was undone, its detail records' with it, though they keep
        // their new values in memory: the page is read again as stored. Nothing is calculated
        // from the values that were not stored, and the error goes on as it was raised.
        takeWritten();
        NotifyObjectsChanged();
        ActivatePage(FActivePage);
        throw;
    }
    finish();
    // A failure reported in the result, unlike an exception, still ends with the count of the
    // records calculated.
    if (result.Failed)
        MessageBoxText(result.Message, LocalizedString(TextCalculation), mtError);
    MessageBoxResFmt(8832, {TWVariant(result.Calculated)}, TextCalculation, mtInformation);
}

// Bound to one data type by its descriptor, and to the poster having a generator installed. It
// looks at the focused view, so the buttons appear and disappear as the focus moves between
// levels.
bool TMES_Editor::OffersDescriptions() const
{
    const TBorlexCxTableView* view = FGrid ? FGrid->FocusedTableView() : nullptr;
    const TWClass_MeasurementDataType* dataType = view ? ViewDataType(*view) : nullptr;
    return dataType && dataType->Descriptor() == u"L21"_s && FPoster && FPoster->DescriptionsInstalled();
}

// The common end of generating and deleting a description. -1 stands in place of a changed field,
// as the record is calculated as a whole; then everything that shows its values is refreshed.
void TMES_Editor::RecalculateRecord(const TWClass_MeasurementDataType& dataType, TBorlexCxTableView& view,
                                    TWClass_Record& record)
{
    if (FMesdataData && FNode.PJODatabase) {
        FMesdataData->CalculatedDataTypes.clear();
        FMesdataData->CalcFormulasResults()->Clear();
        FMesdataData->COMPLEX_CalculateComplexRecord(*FNode.PJODatabase, dataType, tuc_original, -1, record);
    }
    view.DataChanged();
    FGrid->viewport()->update();
    BindValueExtension();
    RefreshPreview();
}

void TMES_Editor::GenerateDescription()
{
    if (!HasMethodData() || !FPoster || !IsInEditMode() || !CanLeaveRecord(true, true))
        return;
    TBorlexCxTableView* view = FGrid->FocusedTableView();
    TWClass_Record* record = view ? view->FocusedBorlexRecord() : nullptr;
    const TWClass_MeasurementDataType* dataType = view ? ViewDataType(*view) : nullptr;
    const TWClass_Table* table = view ? view->BorlexTable() : nullptr;
    if (!record || !dataType || !table || !table->TableStructure())
        return;
    const TWClass_TableStructure& structure = *table->TableStructure();
    const int32_t field = TMesEditRecordPoster::DescriptionField(structure);
    if (field < 0)
        return;
    // Existing text is replaced only after a question; an empty field is filled without one.
    if (!record->GetValueEmpty(field) &&
        MessageDialogRes(TextRecreateDescription, TextConfirmation, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    // The record is the view's pending one: leaving it writes it, Undo restores it.
    view->BeginEditBeside(record);
    // False means that no description came about; the record is then not marked as changed.
    if (!FPoster->GenerateDescription(*record, structure))
        return;
    record->SetRecordState(trst_update);
    RecalculateRecord(*dataType, *view, *record);
}

// Like GenerateDescription it makes the record pending before changing it, so Undo can bring the
// text back. No question is asked for that reason.
void TMES_Editor::DeleteDescription()
{
    if (!HasMethodData() || !IsInEditMode() || !CanLeaveRecord(true, true))
        return;
    TBorlexCxTableView* view = FGrid->FocusedTableView();
    TWClass_Record* record = view ? view->FocusedBorlexRecord() : nullptr;
    const TWClass_MeasurementDataType* dataType = view ? ViewDataType(*view) : nullptr;
    const TWClass_Table* table = view ? view->BorlexTable() : nullptr;
    if (!record || !dataType || !table || !table->TableStructure())
        return;
    // The field the description is generated into, whichever of its names the data type uses.
    const int32_t field = TMesEditRecordPoster::DescriptionField(*table->TableStructure());
    if (field < 0)
        return;
    view->BeginEditBeside(record);
    record->SetValue(field, QString());
    record->SetRecordState(trst_update);
    RecalculateRecord(*dataType, *view, *record);
}

// Takes the first registered method whose plug-in asks to be called from this editor; the result
// is its index in the list, or -1. AcceptWOMClass looks it up once per node.
int32_t TMES_Editor::FindEditorPlugin()
{
    const TW3_MethodReferenzes& references = BorlexMethodReferenzes();
    for (qsizetype i = 0; i < references.Count(); ++i) {
        const TW3_PluginReferenz* plugin = references.At(i)->MethodPlugin.get();
        if (plugin && plugin->CallMesEdit)
            return int32_t(i);
    }
    return -1;
}

// Hands the focused record to the plug-in as a text of data type, sample id, field name and value.
// The record is written first, so the plug-in finds the same values in the database.
void TMES_Editor::ExecutePlugin()
{
    if (!HasMethodData() || FPluginMethod < 0 || !CanLeaveRecord(true, true))
        return;
    TBorlexCxTableView* view = FGrid->FocusedTableView();
    const TWClass_MeasurementDataType* dataType = view ? ViewDataType(*view) : nullptr;
    if (!dataType)
        return;
    const TWClass_Record* record = view->FocusedBorlexRecord();
    if (!record) {
        MessageBoxRes(TextSelectRecord, TextInformation, mtInformation);
        return;
    }
    const TWClass_FieldDef* field = view->FocusedField();
    // With no field focused, name and value are both empty and the plug-in gets the record alone.
    const QString fieldName = field ? field->Field_Name() : QString();
    const QString text = TMesEditRecordPoster::PluginParameterText(
        dataType->Descriptor(), record->GetValue(MesFld_SMPID), fieldName,
        fieldName.isEmpty() ? QString() : record->GetValue(fieldName));
    // The text goes to the plug-in as the command's parameter, never on a command line.
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    params->SetStringValue(text);
    ShowBorlexMethod(CWT_ExecutePIFunc, FPluginMethod, mapToGlobal(rect().center()), ewpt_Center, WOMClass(), {},
                     params.get());
}

// Starts the import for the focused view's data type. The parameter list serves both ways: it
// carries the target to the import, and its EXECUTE entry is read afterwards, where "1" means that
// the page has to be loaded again.
void TMES_Editor::ImportMeasurementData()
{
    if (!HasMethodData() || FNode.Kind != TMesEditorNode::nk_MesPoint || !IsInEditMode() || !FGrid ||
        !CanLeaveRecord(true, true))
        return;
    TBorlexCxTableView* view = FGrid->FocusedTableView();
    const TWClass_MeasurementDataType* dataType = view ? ViewDataType(*view) : nullptr;
    if (!dataType)
        return;
    auto params = TW_Borlex::CreateRoot<TWClass_StringList>();
    params->SetValue(u"DATATYPE"_s, dataType->Descriptor());
    params->SetValue(u"Name"_s, dataType->DisplayNameUILocalized());
    if (dataType != FDataType) {
        // A sub data type's records belong to the focused master record.
        const QString masterKey = view->MasterRecordKey();
        if (masterKey.isEmpty())
            return;
        params->SetValue(u"PARSMPID"_s, masterKey);
    }
    ShowBorlexMethod(CWT_ImportMeasurementData, -1, mapToGlobal(rect().center()), ewpt_Center, WOMClass(), {},
                     params.get());
    // The imported records are shown: the page is loaded again, its records saved before.
    if (params->GetValue(u"EXECUTE"_s) == u"1"_s)
        ActivatePage(FActivePage);
}

// Moves or copies the selected records to another measuring point of the same query. Points whose
// investigation type lacks the data type are not offered, since the records could not be shown
// there.
void TMES_Editor::LinkToMeasuringPoint()
{
    constexpr uint16_t TextLinkCaption = 6520; // "Location point link"
    if (!HasMethodData() || !FPoster || !FTable || FNode.Kind != TMesEditorNode::nk_MesPoint ||
        !IsInEditMode() || !CanLeaveRecord(true, true))
        return;
    TBorlexCxTableView* view = FGrid->FocusedTableView();
    if (!view || !view->IsTopLevel()) {
        MessageBoxRes(8809, TextLinkCaption, mtInformation);
        return;
    }
    const QStringList points = FNode.QueryMesPoints ? FNode.QueryMesPoints() : QStringList();
    // A query with a single point has no other one to link to, which can be said before asking for
    // a selection.
    if (points.size() == 1) {
        MessageBoxRes(8810, TextLinkCaption, mtInformation);
        return;
    }
    std::vector<TWClass_Record*> selected;
    view->GetSelectedRecords(selected);
    if (selected.empty()) {
        MessageBoxRes(8811, TextLinkCaption, mtInformation);
        return;
    }
    // The other measuring points of the query whose investigation type has the data type.
    const QString own = selected.front()->GetValue(MesFld_INVID);
    const TWClass_MeasurementDescription* description = FNode.PJODatabase->MEASUREMENTS_Description();
    QStringList invids;
    QStringList names;
    for (const QString& point : points) {
        // Each point is an id, a tab and a name. The id's characters 11 to 13 hold the
        // investigation type: "ABCDEFGHIJGWM001".mid(10, 3) is "GWM".
        const QString invid = point.section(u'\t', 0, 0);
        if (invid == own || !description || !description->InvTypes() ||
            !description->InvTypes()->InvTypeHasDataType(invid.mid(10, 3), FDataType->Descriptor()))
            continue;
        // Both lists grow together, so the index the dialog returns for a name also finds the id.
        invids.append(invid);
        names.append(point.section(u'\t', 1));
    }
    // No other point to take the records: said, not an empty list whose OK never enables.
    if (invids.isEmpty()) {
        MessageBoxRes(8810, TextLinkCaption, mtInformation);
        return;
    }
    int mode = 0;
    const int chosen = ExecuteMesPointLinkDialog(this, names, mode);
    if (chosen < 0 || chosen >= invids.size())
        return;
    const bool copy = mode == 1;
    // Kept in locals for use after the page was reloaded. The selected records belong to the
    // page's table and are gone after ActivatePage, so only the counts in the result are used from
    // then on.
    const TWClass_MeasurementDataType* dataType = FDataType;
    const int page = FActivePage;
    FPoster->ClearWrittenINVIDs();
    TMesEditLink result;
    const auto takeWritten = [this] {
        for (const QString& invid : FPoster->WrittenINVIDs())
            if (!FObjectDetailsINVIDs.contains(invid))
                FObjectDetailsINVIDs.append(invid);
        FPoster->ClearWrittenINVIDs();
        NotifyObjectsChanged();
    };
    try {
        result = FPoster->LinkRecords(*dataType, selected, invids[chosen], copy);
    } catch (...) {
        takeWritten();
        ActivatePage(page);
        throw;
    }
    takeWritten();
    if (result.Refused) {
        MessageBoxRes(2550, copy ? 8816 : 8814, mtInformation);
        // A refused move may have moved some records already. Those no longer belong to this page,
        // so it is loaded again.
        if (!copy && result.Records > 0)
            ActivatePage(page);
        return;
    }
    // A copy leaves this point's records as they were; only a move takes them away and needs the
    // reload.
    if (!copy)
        ActivatePage(page);
    MessageBoxText(
        LocalizedStringFmt(copy ? 8817 : 8815, {TWVariant(result.Records), TWVariant(names[chosen])}),
        LocalizedString(8812), mtInformation);
}

// Shows or hides the preview and stores the choice for the data type. When hidden, the pages are
// emptied, as they are no longer kept up to date.
void TMES_Editor::ShowGraphicsClick()
{
    if (FInSettingsChange || !FDataType || !FDataTypeOptions)
        return;
    const bool shown = FShowGraphics->isChecked() && FGrid;
    FPreviewPages->setVisible(shown);
    FDataTypeOptions->SetShowGraphics(FShowGraphics->isChecked());
    TWClass_MesEdit_DatTypOptions::WriteRegistryBool(FDataType->Descriptor(), u"ShowGraphics"_s,
                                                     FShowGraphics->isChecked());
    if (shown)
        RefreshPreview();
    else
        FPreviewPages->ClearPreview();
}

// Fills the visible preview page, and only that one, for the focused record. Pages are filled when
// they are opened or the focus moves, so a hidden preview costs nothing. No focused record gives
// empty pages.
void TMES_Editor::RefreshPreview()
{
    if (!FGrid || !FDataType || !FPreviewPages->isVisible())
        return;
    const int page = FPreviewPages->currentIndex();
    TWClass_Record* record = FGrid->FocusedRecord();
    switch (page) {
    case TMES_PreviewPages::ppg_ColumnChart:
    case TMES_PreviewPages::ppg_RowChart:
        FPreviewPages->ActivateCharts(page);
        break;
    case TMES_PreviewPages::ppg_Plausibilities:
        if (record && FMesdataData && FNode.PJODatabase)
            FPreviewPages->ShowPlausibilities(
                FMesdataData->RecordPlausibilityFindings(*FNode.PJODatabase, *FDataType, *record),
                FDataType->Descriptor());
        else
            FPreviewPages->ShowPlausibilities({}, QString());
        break;
    case TMES_PreviewPages::ppg_ListCompare: {
        std::vector<TMesEditListExcess> excesses;
        const TWClass_CompList* list = TMesEditCellColours::ChosenCompareList(
            SystemDataType(), FPreviewPages->CompLists()->currentText());
        const TWClass_FieldDefs* fields = FTable ? FTable->TableStructure()->FieldDefs() : nullptr;
        const TBorlexCxTableView* view = FGrid->MainView();
        // The conditions in the loop's head end it at once if list, record, fields or view is
        // missing, so the page is then filled with no entries.
        for (int field = MesFld_FirstParameter; list && record && fields && view && field < int(fields->Count());
             ++field) {
            // Only columns visible in the grid are compared. A parameter left out by the programme
            // or by the chosen group is not listed, even if it exceeds its limit.
            const int column = view->ColumnOfField(field);
            if (column < 0 || FGrid->isColumnHidden(column))
                continue;
            const TWClass_FieldDef* fieldDef = fields->FieldDef(field);
            const TWClass_CompListField* limit = fieldDef ? list->FIELD_Get(fieldDef->Field_Name()) : nullptr;
            // The comparison returns its findings in a scratch record, by position 0 to 6; false
            // means that there is nothing to report for this field.
            auto result = TW_Borlex::CreateRoot<TWClass_Record>();
            if (!limit || !TWClass_CompListGroup::LISTCOMPARE_CalculateField(*record, *fieldDef, *result, *limit, field))
                continue;
            excesses.push_back({result->GetValue(0), result->GetValue(1), result->GetValueReal(2), result->GetValue(3),
                                result->GetValueReal(4), result->GetValueReal(5), result->GetValueReal(6), field});
        }
        FPreviewPages->ShowListExcesses(excesses);
        break;
    }
    case TMES_PreviewPages::ppg_IonBalance: {
        // The check's protocol says what is missing, estimated or contradictory, and the error.
        QStringList protocol;
        if (record && FTable)
            IMacroIonBalance::Current().CheckIonBalance(*FTable->TableStructure()->FieldDefs(), *record, protocol);
        FPreviewPages->ShowIonBalance(protocol);
        break;
    }
    default:
        // The formulas page is filled by the calculations only.
        break;
    }
}

// The old content is cleared in any case, also when the program itself changes the page. The rest
// is for the user's choice: fill the page and remember it.
void TMES_Editor::PreviewPageChanged(int page)
{
    FPreviewPages->ClearPreview();
    if (FInSettingsChange || !FDataType || !FDataTypeOptions || !FGrid)
        return;
    RefreshPreview();
    // Set first, because GraphicsPage() below turns the stored index into the text written to the
    // registry.
    FDataTypeOptions->SetGraphicPageIndex(page);
    TWClass_MesEdit_DatTypOptions::WriteRegistryString(FDataType->Descriptor(), u"GraphicPage"_s,
                                                       FDataTypeOptions->GraphicsPage());
}

// The list chosen serves the comparison page in any case, but colours the grid only while the
// highlighting is on; FCompareList stays null otherwise.
void TMES_Editor::ListCompareChange()
{
    if (FInSettingsChange || !FDataType || !FDataTypeOptions)
        return;
    const QString entry = FPreviewPages->CompLists()->currentText();
    FDataTypeOptions->SetCompListName(entry);
    TWClass_MesEdit_DatTypOptions::WriteRegistryString(FDataType->Descriptor(), u"CompareList"_s, entry);
    FCompareList = FDataTypeOptions->BelowLimitColor()
                       ? TMesEditCellColours::ChosenCompareList(SystemDataType(), entry)
                       : nullptr;
    RefreshPreview();
    if (FGrid && FPreviewPages->CompListGrid()->isChecked())
        FGrid->viewport()->update();
}

// Switches the highlighting in the grid. A repaint is enough, since the cell callback reads
// FCompareList anew for each cell.
void TMES_Editor::CompListGridClick()
{
    if (FInSettingsChange || !FDataType || !FDataTypeOptions)
        return;
    const bool highlight = FPreviewPages->CompListGrid()->isChecked();
    FDataTypeOptions->SetBelowLimitColor(highlight);
    TWClass_MesEdit_DatTypOptions::WriteRegistryBool(FDataType->Descriptor(), u"BelowLimitColor"_s, highlight);
    FCompareList = highlight ? TMesEditCellColours::ChosenCompareList(
                                   SystemDataType(), FPreviewPages->CompLists()->currentText())
                             : nullptr;
    if (FGrid)
        FGrid->viewport()->update();
}

// Offers the special entries and the data type's programmes. Each entry is a pair of the text
// shown and the tag stored: special entries have a localised text and a fixed tag, a programme
// uses its name for both.
void TMES_Editor::FillProgramCombo(const TWClass_MeasurementDataType& dataType)
{
    FInSettingsChange = true;
    const QSignalBlocker blocker(FMesProgram);
    FMesProgram->clear();
    std::vector<std::pair<QString, QString>> entries{
        {LocalizedString(TextAllParameters), TWClass_MesEdit_DatTypOptions::AllParameters},
        {LocalizedString(TextUsedParameters), TWClass_MesEdit_DatTypOptions::UsedParameters}};
    if (FLaborSolution)
        entries.emplace_back(LocalizedString(TextLabContract), TWClass_MesEdit_DatTypOptions::LaboratoryOrder);
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    if (const TWClass_MeasurementDataType* systemType =
            system ? system->DATATYPE_COMPLEX_FindDataType(dataType.Descriptor()) : nullptr) {
        TBorlexStringList names;
        systemType->MESPROGRAMS_GetList(names);
        for (int i = 0; i < names.Count(); ++i)
            if (names[i] != TWClass_MesEdit_DatTypOptions::AdHocProgram || FMesEditMode == tmemNoWOMSmpid)
                entries.emplace_back(names[i], names[i]);
    }
    // Sorted by the text shown, without regard to case; entries with equal texts keep the order
    // they were added in.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& [text, tag] : entries)
        FMesProgram->addItem(text, tag);
    const QString stored = FDataTypeOptions ? FDataTypeOptions->MesProgram() : QString();
    int selected = -1;
    for (int i = 0; i < FMesProgram->count() && selected < 0; ++i) {
        const QString tag = FMesProgram->itemData(i).toString();
        const bool special = tag == TWClass_MesEdit_DatTypOptions::AllParameters ||
                             tag == TWClass_MesEdit_DatTypOptions::UsedParameters ||
                             tag == TWClass_MesEdit_DatTypOptions::LaboratoryOrder;
        // Special entries are compared by tag, because their texts change with the language.
        // Programmes are compared by their exact name.
        if (special ? tag.compare(stored, Qt::CaseInsensitive) == 0 : FMesProgram->itemText(i) == stored)
            selected = i;
    }
    if (selected < 0) {
        // A programme that no longer exists shows all parameters, and is forgotten.
        selected = FMesProgram->findData(TWClass_MesEdit_DatTypOptions::AllParameters);
        if (FDataTypeOptions && stored != TWClass_MesEdit_DatTypOptions::AllParameters) {
            TWClass_MesEdit_DatTypOptions::WriteRegistryString(dataType.Descriptor(), u"MesProg"_s,
                                                               TWClass_MesEdit_DatTypOptions::AllParameters);
            FDataTypeOptions->SetMesProgram(TWClass_MesEdit_DatTypOptions::AllParameters);
        }
    }
    // The signal is still blocked, so this selection does not count as a choice of the user and
    // does not load the page again.
    FMesProgram->setCurrentIndex(selected);
    FInSettingsChange = false;
}

// The box already shows the new programme. If the record can't be left, filling the list again
// selects the stored programme, which has not been overwritten yet.
void TMES_Editor::MesProgChange()
{
    if (!FDataType || !FDataTypeOptions)
        return;
    const int page = FActivePage;
    const QString descriptor = FDataType->Descriptor();
    if (!CanLeaveRecord(true, true)) {
        // The record stays where it is, and so does the programme.
        FillProgramCombo(*FDataType);
        return;
    }
    const QString tag = FMesProgram->currentData().toString();
    // Written to the registry and not to FDataTypeOptions, since ActivatePage creates those
    // options anew and reads them from there.
    TWClass_MesEdit_DatTypOptions::WriteRegistryString(descriptor, u"MesProg"_s, tag);
    ActivatePage(page);
}

// Reduces the columns to those of one parameter group and rebuilds the group tabs. Only groups
// that hold at least one of the columns get a tab. If none does, all columns are returned
// unchanged and the tab bar stays empty, which ActivatePage takes as the sign to hide it.
std::vector<int> TMES_Editor::GroupColumns(const TWClass_MeasurementDataType& dataType,
                                           const std::vector<int>& columns)
{
    const TWClass_MeasurementParameterGroups* groups = dataType.MeasurementParameterGroups();
    const TWClass_FieldDefs* defs = FTable->TableStructure()->FieldDefs();
    // The selected tab counts before the stored group, which is used when no tab is selected. It
    // has to be read before the tabs are removed below.
    const QString previous = FStfGroups->currentIndex() >= 0
                                 ? FStfGroups->tabData(FStfGroups->currentIndex()).toString()
                                 : FDataTypeOptions->ParameterGroup();
    const QSignalBlocker blocker(FStfGroups);
    while (FStfGroups->count() > 0)
        FStfGroups->removeTab(0);
    if (!groups)
        return columns;
    // One tab per group that holds a column, sorted by caption.
    std::vector<std::pair<QString, QString>> tabs;
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        const TWClass_MeasurementParameterGroup* group = groups->Group(g);
        if (!group)
            continue;
        // A field belongs to the group found for its name, so the test compares that group's
        // address with the current one.
        const bool holds = std::any_of(columns.begin(), columns.end(), [&](int field) {
            return groups->GROUPS_FindGroupByFieldName(defs->FieldDef(field)->Field_Name()) == group;
        });
        if (holds)
            tabs.emplace_back(group->DisplayNameUILocalized(), group->Descriptor());
    }
    if (tabs.empty())
        return columns;
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    int selected = 0;
    for (const auto& [caption, descriptor] : tabs) {
        const int index = FStfGroups->addTab(caption);
        FStfGroups->setTabData(index, descriptor);
        // Matched by descriptor because captions are localised. If the previous group has no tab
        // any more, the first tab is taken.
        if (descriptor.compare(previous, Qt::CaseInsensitive) == 0)
            selected = index;
    }
    FStfGroups->setCurrentIndex(selected);
    const QString descriptor = FStfGroups->tabData(selected).toString();
    FDataTypeOptions->SetParameterGroup(descriptor);
    TWClass_MesEdit_DatTypOptions::WriteRegistryString(dataType.Descriptor(), u"ParameterGroup"_s, descriptor);
    std::vector<int> inGroup;
    // The order of the programme is kept within the group; fields without a group appear on no
    // tab.
    for (int field : columns)
        if (const TWClass_MeasurementParameterGroup* group =
                groups->GROUPS_FindGroupByFieldName(defs->FieldDef(field)->Field_Name());
            group && group->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0)
            inGroup.push_back(field);
    return inGroup;
}

// Switches to another parameter group by loading the page again with that group's columns. The
// current index is read before Guarded, while the tab bar still shows the old tab.
void TMES_Editor::StfGroupClicked(int index)
{
    const int current = FStfGroups->currentIndex();
    if (index < 0 || !FDataType)
        return;
    Guarded([this, index, current] {
        if (index == current)
            return;
        if (!CanLeaveRecord(true, true)) {
            // The tab bar selects the clicked tab after this: the group stays as it was.
            QTimer::singleShot(0, this, [this, current] {
                const QSignalBlocker blocker(FStfGroups);
                FStfGroups->setCurrentIndex(current);
            });
            return;
        }
        // The same record stays focused in the new group's columns.
        const int record = FGrid ? FGrid->FocusedRecordIndex() : -1;
        {
            const QSignalBlocker blocker(FStfGroups);
            // Must happen before ActivatePage, because GroupColumns takes the wanted group from
            // the selected tab.
            FStfGroups->setCurrentIndex(index);
        }
        ActivatePage(FActivePage);
        // The reload reads the same records, so the row index found before still leads to the same
        // record.
        if (FGrid && record >= 0)
            FGrid->SetFocusedRecordIndex(record);
    });
}

// The box has already toggled, so a refusal turns it back; setChecked emits no clicked signal and
// the handler is not entered again. The option goes to the registry first because the reload reads
// it from there.
void TMES_Editor::ShowStfGroupsClick()
{
    if (FInSettingsChange || !FDataType)
        return;
    const bool shown = FShowStfGroups->isChecked();
    if (!CanLeaveRecord(true, true)) {
        FShowStfGroups->setChecked(!shown);
        return;
    }
    TWClass_MesEdit_DatTypOptions::WriteRegistryBool(FDataType->Descriptor(), u"ShowStfGrp"_s, shown);
    ActivatePage(FActivePage);
}
