/*
 * Runs the interpolation of a measurement query in one window, from the input table and the
 * template to the contour map. InitMethod loads the templates, AcceptWOMClass takes the query from
 * a tree node and builds the input, and CalculateClick starts FRun, which reports back through
 * OnEnded and OnFinished. The contour file becomes layer 0 of FViewer, and the canvas, the
 * attribute table and the save menu work on it. FAttributes only borrows that layer, so it is
 * detached before the viewer is cleared. RefreshStatus derives the log and the enabled buttons
 * from FControl.
 */
#include "export/ui/gridding/TMethSurferExport.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "editor/ui/TDlg_TWProp.h"
#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "export/gridding/TW_SurferExportRun.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/tools/TVEZOAttributeTable.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/ui/window/TMethVEzoWindow.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexImageList.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethSurferExportDetail {

// One reader is shared by all windows of this kind. The function-local static is created at the
// first call, so setting it does not depend on the order in which static objects are initialised.
// It starts empty, and AcceptWOMClass refuses every node until a reader is set.
TSurferExportNodeReader& ExportNodeReader()
{
    static TSurferExportNodeReader reader;
    return reader;
}

QString LabelText(uint16_t text)
{
    return LocalizedString(text) + u':';
}

QToolButton* ToolButton(QToolBar* bar, const QString& name, uint16_t hint, int32_t glyph)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setToolTip(LocalizedString(hint));
    button->setIcon(GlyphButtonIcon(glyph));
    bar->addWidget(button);
    return button;
}

QPushButton* ExportButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                          int32_t glyph)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(GlyphButtonIcon(glyph));
    return button;
}

QIcon StateImage(int32_t index)
{
    const TBorlexImageList* images = PropImages();
    return images ? images->Icon(index) : QIcon();
}

// The formats of the save menu (text, format id) and of its map part.
struct TSaveFormat
{
    uint16_t Text;
    int32_t FormatId;
};
constexpr TSaveFormat SaveFormats[] = {{8518, 1152}, {8519, 1153}, {8521, 1154}, {8525, 1105}, {5024, 1156}};
// A subset of SaveFormats with the same pairs: 1152, 1153 and 1105 can also go into the map, while
// 1154 and 1156 are offered for saving only.
constexpr TSaveFormat MapFormats[] = {{8518, 1152}, {8519, 1153}, {8525, 1105}};

} // namespace TMethSurferExportDetail

using namespace TMethSurferExportDetail;

TSurferExportNodeReader TMethSurferExport::SetNodeReader(TSurferExportNodeReader reader)
{
    // Returns the reader that was set before, so that a caller can put it back later.
    return std::exchange(ExportNodeReader(), std::move(reader));
}

TMethSurferExport::TMethSurferExport(QWidget* parent)
    : TBorlexMethodForm(parent), FViewer(std::make_unique<TW_GisViewer>()), FRun(new TSurferExportRun(this))
{
    setObjectName(u"TMethSurferExport"_s);
    setWindowTitle(LocalizedString(3757));
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(u"ToolBar"_s);
    FBtnSave = ToolButton(toolBar, u"TBtn_Save"_s, 8155, GlyphI_Save);
    FBtnSave->setPopupMode(QToolButton::InstantPopup);
    FPopupSave = new QMenu(FBtnSave);
    FPopupSave->setObjectName(u"FPopup_Save"_s);
    FBtnSave->setMenu(FPopupSave);
    FBtnChooseParam = ToolButton(toolBar, u"TBtn_ChooseParam"_s, 2514, GlyphI_Hammer);
    FBtnCalculate = ToolButton(toolBar, u"TBtn_Calculate"_s, 3526, GlyphI_Play);
    FBtnStop = ToolButton(toolBar, u"TBtn_Stop"_s, 1560, GlyphI_Stop);
    FBtnHelp = ToolButton(toolBar, u"TBtn_Help"_s, 3297, GlyphI_Help);
    layout->addWidget(toolBar);

    auto* top = new QHBoxLayout();
    auto* inputColumn = new QVBoxLayout();
    auto* lb1 = new QLabel(LabelText(8147), this);
    lb1->setObjectName(u"LB1"_s);
    inputColumn->addWidget(lb1);
    FInputGrid = new QTableWidget(this);
    FInputGrid->setObjectName(u"Panel_InputGrid"_s);
    FInputGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FInputGrid->verticalHeader()->hide();
    inputColumn->addWidget(FInputGrid);
    top->addLayout(inputColumn, 3);

    auto* templateColumn = new QVBoxLayout();
    auto* lb2 = new QLabel(LabelText(4873), this);
    lb2->setObjectName(u"LB2"_s);
    templateColumn->addWidget(lb2);
    FCbxTemplates = new QComboBox(this);
    FCbxTemplates->setObjectName(u"CbxTemplates"_s);
    FCbxTemplates->setToolTip(LocalizedString(4873));
    templateColumn->addWidget(FCbxTemplates);
    FMemoScriptDescription = new QPlainTextEdit(this);
    FMemoScriptDescription->setObjectName(u"Memo_ScriptDescription"_s);
    FMemoScriptDescription->setReadOnly(true);
    templateColumn->addWidget(FMemoScriptDescription, 1);
    FButtonEditScripts = ExportButton(this, u"Button_EditScripts"_s, LocalizedString(4960) + u"..."_s,
                                      LocalizedString(4960), GlyphI_Hammer);
    templateColumn->addWidget(FButtonEditScripts);
    top->addLayout(templateColumn, 2);
    layout->addLayout(top, 2);

    auto* lbResult = new QLabel(LabelText(1749), this);
    lbResult->setObjectName(u"LB_Result"_s);
    layout->addWidget(lbResult);
    auto* result = new QSplitter(Qt::Horizontal, this);
    result->setObjectName(u"Panel_Preview"_s);
    FCanvas = new TW_MapCanvas(result);
    FCanvas->setObjectName(u"GIS"_s);
    FCanvas->SetViewer(FViewer.get());
    FDBGrid = new QTableView(result);
    FDBGrid->setObjectName(u"DBGrid1"_s);
    FDBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FAttributes = new TVEZOAttributeTable(FDBGrid);
    FDBGrid->setModel(FAttributes);
    result->addWidget(FCanvas);
    result->addWidget(FDBGrid);
    result->setStretchFactor(0, 3);
    result->setStretchFactor(1, 2);
    layout->addWidget(result, 3);

    auto* bottom = new QHBoxLayout();
    FLog = new QListWidget(this);
    FLog->setObjectName(u"LV_Log"_s);
    FLog->setMaximumHeight(110);
    bottom->addWidget(FLog, 1);
    auto* buttons = new QVBoxLayout();
    FAnimate = new QProgressBar(this);
    FAnimate->setObjectName(u"Animate1"_s);
    // An equal minimum and maximum turn a QProgressBar into a busy indicator that shows movement
    // but no percentage.
    FAnimate->setRange(0, 0);
    FAnimate->setTextVisible(false);
    FAnimate->hide();
    buttons->addWidget(FAnimate);
    FButtonCalculate =
        ExportButton(this, u"Button_Calculate"_s, LocalizedString(3526), LocalizedString(3526), GlyphI_Play);
    FButtonStop =
        ExportButton(this, u"Button_Stop"_s, LocalizedString(1560), LocalizedString(1560), GlyphI_Stop);
    FButtonStop->hide();
    FButtonHelp =
        ExportButton(this, u"ButtonHelp"_s, LocalizedString(2684), LocalizedString(3297), GlyphI_Help);
    FButtonCancel = ExportButton(this, u"ButtonCancel"_s, LocalizedString(1659), LocalizedString(1659),
                                 GlyphI_CancelWork);
    for (QPushButton* button : {FButtonCalculate, FButtonStop, FButtonHelp, FButtonCancel})
        buttons->addWidget(button);
    buttons->addStretch(1);
    bottom->addLayout(buttons);
    layout->addLayout(bottom);

    // Wraps a member function so that it runs inside ApplicationRunGuarded. The resulting lambda
    // takes no arguments, and Qt then drops those of the signal, such as the checked flag of
    // clicked or the index of currentIndexChanged, so one wrapper fits all these connections.
    const auto guarded = [this](void (TMethSurferExport::*handler)()) {
        return [this, handler] { ApplicationRunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(FBtnCalculate, &QToolButton::clicked, this, guarded(&TMethSurferExport::CalculateClick));
    connect(FButtonCalculate, &QPushButton::clicked, this, guarded(&TMethSurferExport::CalculateClick));
    connect(FBtnStop, &QToolButton::clicked, this, guarded(&TMethSurferExport::StopClick));
    connect(FButtonStop, &QPushButton::clicked, this, guarded(&TMethSurferExport::StopClick));
    connect(FBtnChooseParam, &QToolButton::clicked, this, guarded(&TMethSurferExport::ChooseParamClick));
    connect(FButtonEditScripts, &QPushButton::clicked, this, guarded(&TMethSurferExport::EditScriptsClick));
    connect(FPopupSave, &QMenu::aboutToShow, this, guarded(&TMethSurferExport::BuildSaveMenu));
    connect(FCbxTemplates, &QComboBox::currentIndexChanged, this,
            guarded(&TMethSurferExport::TemplateChanged));
    connect(FBtnHelp, &QToolButton::clicked, this, [this] { CallHelp(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] {
        // Cancel asks for the closing through a message with the window's own ident; it does not
        // close the window itself.
        PostBorlexMessage({bmc_TryCloseMethod, MIdent, QString()});
    });

    FRun->OnEnded = [this] { RunEnded(); };
    FRun->OnFinished = [this](const QString& contourFile) { RunFinished(contourFile); };
}

TMethSurferExport::~TMethSurferExport()
{
    // The canvas goes with the widgets; it must not paint a viewer that is gone.
    if (FCanvas)
        FCanvas->SetViewer(nullptr);
    // FViewer is a member and is destroyed before the QWidget base deletes its children. Without
    // this step the table model would outlive the layer it points to.
    FAttributes->SetLayer(nullptr);
}

void TMethSurferExport::InitMethod()
{
    FInSetup = true;
    FRun->SelectedParam = TSurferExportControl::ReadUserParameter();
    FInSetup = false;
    FInterpol = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    try {
        FInterpol->Prepare();
    } catch (const std::exception&) {
        // A damaged or refused template file: the window opens with an empty set and says why.
        FillTemplateList();
        // The error goes on to the caller. The list is filled before that because the call after
        // the try block is not reached in this case.
        throw;
    }
    FillTemplateList();
}

void TMethSurferExport::DoneMethod()
{
    // Counterpart of the read in InitMethod, so that the parameter chosen last is there again when
    // the window is next set up.
    TSurferExportControl::WriteUserParameter(FRun->SelectedParam);
    FAttributes->SetLayer(nullptr);
    FViewer->Clear();
}

const QString& TMethSurferExport::SelectedParam() const
{
    return FRun->SelectedParam;
}

bool TMethSurferExport::AcceptWOMClass()
{
    RefreshStatus();
    const TSurferExportNodeReader& reader = ExportNodeReader();
    if (!reader)
        return false;
    const TSurferExportNode node = reader(WOMClass());
    // A node is accepted only with a measurement query that has at least one single query. On
    // refusal FQuery, FDatabase and the input keep their former values.
    if (!node.MesQuery || !node.Query || !node.Query->SingleQueries() ||
        node.Query->SingleQueries()->Count() == 0)
        return false;
    FQuery = node.Query;
    FDatabase = node.Database;
    BuildInput();
    RefreshStatus();
    return true;
}

TWClass_CommandScript* TMethSurferExport::ChosenScript() const
{
    // The combo index serves directly as script index, so the list must hold the scripts in their
    // own order. An empty combo box has the index -1, which the range test turns into null, as it
    // does for an index beyond a list that has become shorter.
    const TWClass_SurferScriptContainer* container = FInterpol ? FInterpol->ScriptContainer() : nullptr;
    const TWClass_CommandScripts* scripts = container ? container->Scripts() : nullptr;
    const int index = FCbxTemplates->currentIndex();
    return scripts && index >= 0 && index < scripts->ScriptCount() ? scripts->Script(index) : nullptr;
}

void TMethSurferExport::FillTemplateList()
{
    // Clearing and filling the box could emit currentIndexChanged and run TemplateChanged on a
    // half-filled list. With the signals blocked it is called once at the end, also for an empty
    // list, where it clears the description.
    const QSignalBlocker blocker(FCbxTemplates);
    FCbxTemplates->clear();
    const TWClass_SurferScriptContainer* container = FInterpol ? FInterpol->ScriptContainer() : nullptr;
    FCbxTemplates->addItems(TSurferExportControl::TemplateNames(container ? container->Scripts() : nullptr));
    if (FCbxTemplates->count() > 0)
        FCbxTemplates->setCurrentIndex(0);
    TemplateChanged();
}

void TMethSurferExport::TemplateChanged()
{
    const TWClass_CommandScript* script = ChosenScript();
    FMemoScriptDescription->setPlainText(script ? script->DescriptionText() : QString());
    RefreshStatus();
}

void TMethSurferExport::RefreshStatus()
{
    if (FInSetup)
        return;
    const TWClass_SurferScriptContainer* container = FInterpol ? FInterpol->ScriptContainer() : nullptr;
    // FControl gets all its values before it is asked for anything, because the status lines and
    // the enabled states come from it. Missing parts count as plain values: no container gives an
    // empty path, no input table gives 0 records, and no query counts as 1 single query.
    FControl.TemplateChosen = ChosenScript() != nullptr;
    FControl.ScripterPath = container ? container->ScripterPath() : QString();
    const TWClass_Table* input = FRun->InputTable();
    FControl.InputRecords = input ? input->TableData()->RecordCount() : 0;
    FControl.SingleQueries = FQuery && FQuery->SingleQueries() ? FQuery->SingleQueries()->Count() : 1;
    FControl.ViewerEmpty = FViewer->LayerCount() == 0;
    FControl.Running = FRun->Running();
    FLog->clear();
    for (const TSurferExportStatusLine& line : FControl.StatusLines())
        new QListWidgetItem(StateImage(line.ImageIndex), line.Text, FLog);
    const bool calculate = FControl.CalculateEnabled();
    FButtonCalculate->setEnabled(calculate);
    FBtnCalculate->setEnabled(calculate);
    FBtnStop->setEnabled(FControl.StopEnabled());
    FBtnSave->setEnabled(FControl.SaveEnabled());
}

void TMethSurferExport::BuildInput()
{
    if (!FQuery)
        return;
    FAttributes->SetLayer(nullptr);
    FRun->BuildInput(FQuery->QueryResult(), *FQuery, ChosenScript());
    ShowInputTable();
}

void TMethSurferExport::ShowInputTable()
{
    FInputGrid->clear();
    const TWClass_Table* table = FRun->InputTable();
    const TWClass_TableStructure* structure = table ? table->ReadTableStructure() : nullptr;
    // clear() leaves the row and column counts as they were, so without a structure both are set
    // to zero to remove the old grid.
    if (!structure) {
        FInputGrid->setRowCount(0);
        FInputGrid->setColumnCount(0);
        return;
    }
    const TWClass_FieldDefs* fields = structure->FieldDefs();
    const TWClass_TableData* data = table->TableData();
    FInputGrid->setColumnCount(int(fields->Count()));
    QStringList captions;
    for (qsizetype f = 0; f < fields->Count(); ++f) {
        const TWClass_FieldDef* field = fields->FieldDef(f);
        // The long name wins, and the short one stands in when it is empty. A missing definition
        // still adds an empty caption, because captions and cells are matched by the field index
        // alone and the later columns would otherwise shift.
        captions.append(!field                          ? QString()
                        : field->Field_Long().isEmpty() ? field->Field_Name()
                                                        : field->Field_Long());
    }
    FInputGrid->setHorizontalHeaderLabels(captions);
    FInputGrid->setRowCount(int(data->RecordCount()));
    for (qsizetype r = 0; r < data->RecordCount(); ++r)
        for (qsizetype f = 0; f < fields->Count(); ++f)
            FInputGrid->setItem(int(r), int(f), new QTableWidgetItem(data->Record(r)->GetValue(f)));
}

void TMethSurferExport::CalculateClick()
{
    TWClass_CommandScript* script = ChosenScript();
    if (!FControl.CalculateEnabled() || !script)
        return;
    // The old result goes before the new run starts, the table first because it shows a layer of
    // the viewer. This also keeps the viewer down to one layer, which ResultLayer relies on.
    FAttributes->SetLayer(nullptr);
    FViewer->Clear();
    FRun->Run(*FInterpol, *script);
    // The running look is taken on only while a run is in progress; otherwise the window would
    // show a Stop button with nothing to stop.
    if (!FRun->Running())
        return;
    SetRunningLook(true);
    FLog->clear();
    for (const TSurferExportStatus& status : FRun->Status())
        new QListWidgetItem(StateImage(status.ImageIndex), status.Text, FLog);
}

void TMethSurferExport::StopClick()
{
    FRun->Stop();
}

// The large buttons take turns in being visible, while the tool buttons stay in place and are only
// enabled or disabled. These states are provisional after a run: RunEnded calls RefreshStatus
// next, which sets them by the full rules.
void TMethSurferExport::SetRunningLook(bool running)
{
    FAnimate->setVisible(running);
    FDBGrid->setVisible(!running);
    FButtonCalculate->setVisible(!running);
    FButtonStop->setVisible(running);
    FBtnCalculate->setEnabled(!running);
    FBtnStop->setEnabled(running);
}

void TMethSurferExport::RunEnded()
{
    SetRunningLook(false);
    RefreshStatus();
}

void TMethSurferExport::RunFinished(const QString& contourFile)
{
    if (!contourFile.isEmpty()) {
        FViewer->Add(TW_GisFiles::Open(contourFile));
        // The pixel size is set before the view is fitted to the full extent. A canvas that has no
        // width or height yet counts as 1 pixel, so the viewer never gets a size of zero here.
        FViewer->SetPixelSize(std::max(FCanvas->width(), 1), std::max(FCanvas->height(), 1));
        FViewer->FullExtentView();
        FViewer->NotifyChanged();
        FAttributes->SetLayer(ResultLayer());
    }
    RefreshStatus();
}

TW_GisLayerVector* TMethSurferExport::ResultLayer() const
{
    // Layer 0 is the result because CalculateClick clears the viewer before a run and RunFinished
    // adds one file. Null means that there is no layer yet or that it is not a vector layer; the
    // save menu is then disabled.
    return FViewer->LayerCount() > 0 ? dynamic_cast<TW_GisLayerVector*>(FViewer->Layer(0)) : nullptr;
}

void TMethSurferExport::ChooseParamClick()
{
    if (FRun->InputReport() &&
        TSurferExportControl::CanChooseParameter(FQuery ? FRun->InputMacros(*FQuery).size() : 0)) {
        // The dialog works on a copy, so a cancelled edit leaves the selected parameter as it was.
        // After a confirmed one the input is built anew with the new parameter.
        QString macro = FRun->SelectedParam;
        if (EditMacroText(FRun->InputReport(), 0, LocalizedString(7308), mapToGlobal(rect().center()), macro,
                          tedmt_makro)) {
            FRun->SelectedParam = TSurferExportControl::ParameterFromMacroText(macro);
            BuildInput();
        }
    }
    RefreshStatus();
}

void TMethSurferExport::EditScriptsClick()
{
    if (!FInterpol)
        return;
    // A cancelled dialog returns before the template file is written.
    if (!ExecuteClassPropertiesDialog(FInterpol.get(), LocalizedString(4960), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft,
                                      TPropertyEditOptions(trpop_EffectDesign)))
        return;
    FInterpol->UpdateToFile();
    RefreshStatus();
    // Scripts may have been added, renamed or removed, so the list is read again; the choice goes
    // back to the first template.
    FillTemplateList();
}

void TMethSurferExport::BuildSaveMenu()
{
    // Built anew each time the menu opens, so that the enabled states follow the current result
    // layer and whether a map window is open.
    FPopupSave->clear();
    const bool vector = ResultLayer() != nullptr;
    QMenu* save = FPopupSave->addMenu(LocalizedString(1374));
    save->setEnabled(vector);
    for (const TSaveFormat& format : SaveFormats) {
        QAction* action = save->addAction(LocalizedString(format.Text) + u"..."_s);
        const int32_t id = format.FormatId;
        connect(action, &QAction::triggered, this,
                [this, id] { ApplicationRunGuarded([this, id] { SaveLayer(id, false); }); });
    }
    QMenu* intoMap = FPopupSave->addMenu(LocalizedString(10010));
    intoMap->setEnabled(vector && BorlexMethods().FindMethodForm(CWT_VEZO) != nullptr);
    for (const TSaveFormat& format : MapFormats) {
        QAction* action = intoMap->addAction(LocalizedString(format.Text) + u"..."_s);
        const int32_t id = format.FormatId;
        connect(action, &QAction::triggered, this,
                [this, id] { ApplicationRunGuarded([this, id] { SaveLayer(id, true); }); });
    }
}

void TMethSurferExport::SaveLayer(int32_t formatId, bool intoMap)
{
    const TW_GisLayerVector* layer = ResultLayer();
    if (!layer)
        return;
    QString fileName;
    // The conversion runs in both cases; intoMap only decides whether the file is added to the map
    // afterwards.
    if (!ConvertGISLayer(*layer, formatId, fileName, 0) || !intoMap)
        return;
    // The map window is looked up again, since the one found when the menu was built may have been
    // closed in the meantime. Without it the converted file is not added anywhere.
    if (auto* map = dynamic_cast<TMethVEzoWindow*>(BorlexMethods().FindMethodForm(CWT_VEZO)))
        map->AddFileLayerToDBAndMap(fileName, QString());
}
