/*
 * Compares the objects of two vector layers through one topology operation and shows the results
 * as a map selection or as a table of pairs. SetupEdits binds the map, restores the stored process
 * and connects its two layer sources to the frames; it has to run before a comparison can. Execute
 * then either runs Compare or leads back from the table to the settings. Compare traces results to
 * their source shapes by layer name and UID. FTupels keeps these references row by row, so that
 * RowSelected can select both shapes of a pair.
 */
#include "gis/ui/tools/agency/TDlgVEZOPlenkCompareLayers.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_CompareOptions.h"
#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/query/TW_VEZO_TSQSource.h"
#include "gis/query/TW_VEZO_TSQSources.h"
#include "gis/query/TW_VEZO_TopoOperation.h"
#include "gis/query/TW_VEZO_TopoOperationParams.h"
#include "gis/query/TW_VEZO_TopoOperations.h"
#include "gis/query/TW_VEZO_TopoProcess.h"
#include "gis/query/TW_VEZO_TopoProcesses.h"
#include "gis/tools/agency/TVEZOPlenkCompareTable.h"
#include "gis/ui/frames/TWFRM_VEZO_TSQLayerSource.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOPlenkCompareLayersDetail {

constexpr uint16_t TextCompareLayers = 12221;
constexpr uint16_t TextComparisonOptions = 4487;
constexpr uint16_t TextSaveLogfile = 8442;
constexpr uint16_t TextClose = 1659;
constexpr uint16_t TextLogFilter = 3736;
constexpr uint16_t TextLayerA = 12550;
constexpr uint16_t TextLayerB = 12551;
constexpr uint16_t TextShowMatching = 12552;
constexpr uint16_t TextShowNotMatching = 12553;
constexpr uint16_t TextOnlyInA = 12554;
constexpr uint16_t TextOnlyInB = 12555;
constexpr uint16_t TextShowAsTable = 12556;
constexpr uint16_t TextHeader = 12557;
constexpr uint16_t TextHeaderHelp = 12558;
constexpr uint16_t TextCompare = 12559;
constexpr uint16_t TextBackToSettings = 12560;
constexpr int EqualsColumnWidth = 20;

QIcon Glyph(CPR_GlyphsImages1 glyph)
{
    const TBorlexImageList* images = GlyphImages();
    // Without an image list the button simply gets an empty icon and keeps its text.
    return images ? images->Icon(int(glyph)) : QIcon();
}

QString AttributeText(const QVariant& value)
{
    // A null attribute becomes an empty text, so the field still takes its place in the row of
    // values.
    return value.isNull() ? QString() : value.toString();
}

} // namespace TDlgVEZOPlenkCompareLayersDetail

TDlgVEZOPlenkCompareLayers::TDlgVEZOPlenkCompareLayers(QWidget* parent) : TBorlexSubForm(parent)
{
    using namespace TDlgVEZOPlenkCompareLayersDetail;
    setObjectName(u"DlgVEZOPlenkCompareLayers"_s);
    setWindowTitle(LocalizedString(TextCompareLayers) + u"..."_s);
    resize(545, 590);
    setModal(false);
    // Only the root of the processes is made here. FTopoProc stays null until the first
    // SetupEdits, which is why other methods test it or go through Operation.
    FProcesses = TW_Borlex::CreateRoot<TWClass_VEZO_TopoProcesses>();

    auto* layout = new QVBoxLayout(this);
    auto* title = new TBorlexLabel(this);
    title->setObjectName(u"LB_Header"_s);
    title->SetCaption(LocalizedString(TextHeader));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* help = new TBorlexLabel(this);
    help->setObjectName(u"LB_HeaderInfo"_s);
    help->setWordWrap(true);
    help->setText(LocalizedString(TextHeaderHelp).replace(u"\r\n"_s, u"\n"_s));
    layout->addWidget(help);

    FSteps = new QStackedWidget(this);
    FSteps->setObjectName(u"Steps"_s);
    layout->addWidget(FSteps, 1);

    auto* settings = new QWidget(FSteps);
    settings->setObjectName(u"Step_Settings"_s);
    auto* settingsLayout = new QVBoxLayout(settings);
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    // The frame parameter is a reference to the member pointer, so each call also fills
    // FSourceA_Frm or FSourceB_Frm. The destructor and SetupEdits use both without a null test.
    const auto sourceGroup = [&](const QString& name, uint16_t caption, TWFRM_VEZO_TSQLayerSource*& frame) {
        auto* group = new TBorlexGroupBox(settings);
        group->setObjectName(name);
        group->setTitle(LocalizedStringColon(caption));
        auto* groupLayout = new QVBoxLayout(group);
        frame =
            static_cast<TWFRM_VEZO_TSQLayerSource*>(FrameClassOf<TWFRM_VEZO_TSQLayerSource>().Create(group));
        frame->setObjectName(name == u"Group_LayerA"_s ? u"LayerSourceA"_s : u"LayerSourceB"_s);
        groupLayout->addWidget(frame);
        settingsLayout->addWidget(group, 1);
    };
    sourceGroup(u"Group_LayerA"_s, TextLayerA, FSourceA_Frm);
    sourceGroup(u"Group_LayerB"_s, TextLayerB, FSourceB_Frm);
    auto* options = new TBorlexGroupBox(settings);
    options->setObjectName(u"Group_Options"_s);
    options->setTitle(LocalizedStringColon(TextComparisonOptions));
    auto* optionsLayout = new QGridLayout(options);
    // The buttons share one parent and therefore exclude each other. They are connected to
    // clicked, which setChecked does not emit, so restoring the stored mode in SetupEdits does not
    // write it back.
    const auto radio = [&](const QString& name, uint16_t caption, int row, int column) {
        auto* button = new TBorlexRadioButton(options);
        button->setObjectName(name);
        button->setText(LocalizedString(caption));
        optionsLayout->addWidget(button, row, column);
        connect(button, &QRadioButton::clicked, this,
                [this] { ApplicationRunGuarded([this] { SetCompareMode(); }); });
        return button;
    };
    FRBShowEqual = radio(u"RB_ShowEqual"_s, TextShowMatching, 0, 0);
    FRBShowNotEqual = radio(u"RB_ShowNotEqual"_s, TextShowNotMatching, 1, 0);
    FRBAOnly = radio(u"RB_AOnly"_s, TextOnlyInA, 2, 0);
    FRBBOnly = radio(u"RB_BOnly"_s, TextOnlyInB, 3, 0);
    FCheckShowMatchTable = new TBorlexCheckBox(options);
    FCheckShowMatchTable->setObjectName(u"Check_ShowMatchTable"_s);
    FCheckShowMatchTable->setText(LocalizedString(TextShowAsTable));
    optionsLayout->addWidget(FCheckShowMatchTable, 0, 1);
    FCheckSaveLogFile = new TBorlexCheckBox(options);
    FCheckSaveLogFile->setObjectName(u"Check_SaveLogFile"_s);
    FCheckSaveLogFile->setText(LocalizedString(TextSaveLogfile));
    optionsLayout->addWidget(FCheckSaveLogFile, 1, 1);
    settingsLayout->addWidget(options);
    FSteps->addWidget(settings);

    FLVMatches = new QTreeWidget(FSteps);
    FLVMatches->setObjectName(u"LV_Matches"_s);
    FLVMatches->setRootIsDecorated(false);
    FLVMatches->setSelectionMode(QAbstractItemView::SingleSelection);
    FLVMatches->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLVMatches->setColumnCount(0);
    connect(FLVMatches, &QTreeWidget::itemSelectionChanged, this,
            [this] { ApplicationRunGuarded([this] { RowSelected(); }); });
    FSteps->addWidget(FLVMatches);

    auto* progressRow = new QHBoxLayout();
    FProgressBar1 = new QProgressBar(this);
    FProgressBar1->setObjectName(u"ProgressBar1"_s);
    FProgressBar1->setRange(0, 100);
    FProgressBar1->setVisible(false);
    FLBPercent = new QLabel(this);
    FLBPercent->setObjectName(u"LB_Percent"_s);
    FLBPercent->setVisible(false);
    progressRow->addWidget(FProgressBar1, 1);
    progressRow->addWidget(FLBPercent);
    layout->addLayout(progressRow);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    FBtnExecute = new TBorlexButton(this);
    FBtnExecute->setObjectName(u"Btn_Execute"_s);
    connect(FBtnExecute, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { Execute(); }); });
    FBtnCancel = new TBorlexButton(this);
    FBtnCancel->setObjectName(u"Btn_Cancel"_s);
    FBtnCancel->setText(LocalizedString(TextClose));
    FBtnCancel->setToolTip(LocalizedString(TextClose).remove(u'&'));
    FBtnCancel->setIcon(Glyph(GlyphI_CloseSmall));
    // Closing only hides the dialog, so ShowVEZOPlenkCompareLayers can find and reuse it;
    // hideEvent stores the settings on the way.
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::hide);
    buttons->addWidget(FBtnExecute);
    buttons->addWidget(FBtnCancel);
    layout->addLayout(buttons);
    // Gives the execute button its first text, hint and icon, which are not set above.
    ShowStep(0);
}

TDlgVEZOPlenkCompareLayers::~TDlgVEZOPlenkCompareLayers()
{
    // The frames stop listening to their sources before the process goes.
    FSourceA_Frm->SetPropertyClassObject(nullptr, nullptr);
    // The detaching has to happen in this body: members are destroyed next, and the child frames
    // are deleted only after that, by the QWidget base.
    FSourceB_Frm->SetPropertyClassObject(nullptr, nullptr);
    if (FTopoProc)
        FTopoProc->SaveToUserRegistry();
}

// The dialog works with a single operation, the one at index 0. The result is null before the
// first SetupEdits and while the list is empty, so callers have to test it.
TWClass_VEZO_TopoOperation* TDlgVEZOPlenkCompareLayers::Operation() const
{
    TWClass_VEZO_TopoOperations* operations = FTopoProc ? FTopoProc->VEZO_TopoOperations() : nullptr;
    return operations && operations->Count() > 0 ? operations->Operation(0) : nullptr;
}

// Runs at each showing, not just once: the map may be another one, and the stored settings are
// loaded again. FInSetup keeps SetCompareMode from changing the operation while the controls are
// being filled.
void TDlgVEZOPlenkCompareLayers::SetupEdits(TWClass_VEZO_Map* map)
{
    FInSetup = true;
    // Resets the flag on each way out, an exception included; a flag left at true would make
    // SetCompareMode ignore the user's choices from then on.
    struct TEnd
    {
        bool& Flag;
        ~TEnd() { Flag = false; }
    } end{FInSetup};
    // The frames let go of their sources first, because loading the process or FreeAll below may
    // replace the objects they are bound to.
    FSourceA_Frm->SetPropertyClassObject(nullptr, nullptr);
    FSourceB_Frm->SetPropertyClassObject(nullptr, nullptr);
    FBorlexMap = map;
    FProcesses->ConnectMap(map);
    // The process is added once and reused by later calls; a second one would leave the first
    // behind in FProcesses.
    if (!FTopoProc)
        FTopoProc = FProcesses->AddProcess();
    FTopoProc->LoadFromUserRegistry();
    TWClass_VEZO_TopoOperations* operations = FTopoProc->VEZO_TopoOperations();
    // One operation with exactly the two layer sources A and B, or a new one.
    const auto wellFormed = [operations] {
        // The counts are tested before the sources are touched. A stored process with two
        // operations, or with a source B that is not a layer, fails here and is replaced by one
        // new operation.
        if (operations->Count() != 1)
            return false;
        const TWClass_VEZO_TSQSources* sources = operations->Operation(0)->VEZO_TSQSources();
        if (!sources || sources->Count() != 2)
            return false;
        const TWClass_VEZO_TopoOperation* operation = operations->Operation(0);
        return operation->SourceA()->SourceType() == st_Layer &&
               operation->SourceB()->SourceType() == st_Layer;
    };
    if (!wellFormed()) {
        operations->FreeAll();
        operations->AddOperation();
    }
    // Fetched again, since FreeAll may have removed the operation that was tested above.
    TWClass_VEZO_TopoOperation* operation = Operation();
    operation->SetOperationType(tot_Compare);
    FSourceA = operation->SourceA()->VEZO_TSQLayerSource();
    FSourceB = operation->SourceB()->VEZO_TSQLayerSource();
    // The comparison takes every object on its own.
    FSourceA->AllowMerge = false;
    FSourceB->AllowMerge = false;
    FSourceA_Frm->SetPropertyClassObject(FSourceA, nullptr);
    FSourceA_Frm->RunSetupEdits();
    FSourceB_Frm->SetPropertyClassObject(FSourceB, nullptr);
    FSourceB_Frm->RunSetupEdits();
    const TLayerCompareType type = operation->VEZO_TopoOperationParams()->CompareOptions()->CompareType();
    // The order of these calls does not matter. Going from matching to not matching, Qt ignores
    // the false for the button still checked in its group, and the true for the next button then
    // unchecks it.
    FRBShowEqual->setChecked(type == lct_Match);
    FRBShowNotEqual->setChecked(type == lct_NoMatch);
    FRBAOnly->setChecked(type == lct_MatchAOnly);
    FRBBOnly->setChecked(type == lct_MatchBOnly);
    FCheckShowMatchTable->setEnabled(type == lct_Match);
    // A reused dialog may still stand at the table of an earlier comparison; it reopens at the
    // settings.
    ShowStep(0);
}

void TDlgVEZOPlenkCompareLayers::SetCompareMode()
{
    TWClass_VEZO_TopoOperation* operation = Operation();
    if (FInSetup || !operation)
        return;
    // Matching is the fallback: it is taken when none of the other three buttons is checked.
    TLayerCompareType type = lct_Match;
    if (FRBShowNotEqual->isChecked())
        type = lct_NoMatch;
    else if (FRBAOnly->isChecked())
        type = lct_MatchAOnly;
    else if (FRBBOnly->isChecked())
        type = lct_MatchBOnly;
    operation->VEZO_TopoOperationParams()->CompareOptions()->SetCompareType(type);
    // The table pairs an object of A with one of B, so it is offered for matches only. Disabling
    // the box does not uncheck it; Compare allows for that.
    FCheckShowMatchTable->setEnabled(type == lct_Match);
}

// Keeps FCurrentStep, the visible page and the execute button in step. The numbers are the page
// indexes of FSteps in the order the constructor added them: 0 the settings, 1 the table. Changing
// the page anywhere else would make Execute act on the wrong step.
void TDlgVEZOPlenkCompareLayers::ShowStep(int step)
{
    using namespace TDlgVEZOPlenkCompareLayersDetail;
    FCurrentStep = step;
    FSteps->setCurrentIndex(step);
    if (step == 0) {
        FBtnExecute->setText(LocalizedString(TextCompare));
        FBtnExecute->setToolTip(LocalizedString(TextHeader));
        FBtnExecute->setIcon(Glyph(GlyphI_Scales));
    } else {
        FBtnExecute->setText(u"<<"_s);
        FBtnExecute->setToolTip(LocalizedString(TextBackToSettings));
        FBtnExecute->setIcon(Glyph(GlyphI_LeftSmall));
    }
}

void TDlgVEZOPlenkCompareLayers::Execute()
{
    if (FCurrentStep == 1) {
        ShowStep(0);
        return;
    }
    Compare();
}

TWClass_VEZO_LayerElementarVector* TDlgVEZOPlenkCompareLayers::MapLayer(const QString& name) const
{
    if (!FBorlexMap || name.isEmpty())
        return nullptr;
    // A layer is found by its display name or by the name of its kernel layer. The first hit in
    // the map's order wins when several layers share a name.
    for (TWClass_VEZO_LayerElementarVector* layer : FBorlexMap->VEZO_Layers()->VectorLayers())
        if (layer->DisplayName() == name || (layer->TatukLayer() && layer->TatukLayer()->Name() == name))
            return layer;
    return nullptr;
}

// Follows a result shape back to the object it came from: its LayerName and SourceUID attributes
// lead to the map layer and to the shape there, whose attributes are returned as texts. If any
// link is missing, the list is empty and so is layerName. Callers recognise a miss by that empty
// name, since uid may still hold the number read from the result.
QStringList TDlgVEZOPlenkCompareLayers::ResultValues(int index, QString& layerName, int64_t& uid) const
{
    using namespace TDlgVEZOPlenkCompareLayersDetail;
    const TWClass_VEZO_TopoOperation* operation = Operation();
    const TW_GisLayerVector* results = operation ? operation->ResultLayer() : nullptr;
    const TW_GisShape* result = operation ? operation->GetResult(index) : nullptr;
    layerName.clear();
    uid = 0;
    if (!results || !result)
        return {};
    const qsizetype nameField = results->FindField(u"LayerName"_s);
    const qsizetype uidField = results->FindField(u"SourceUID"_s);
    if (nameField < 0 || uidField < 0)
        return {};
    layerName = AttributeText(result->Attribute(nameField));
    uid = result->Attribute(uidField).toLongLong();
    const TWClass_VEZO_LayerElementarVector* layer = MapLayer(layerName);
    const TW_GisLayerVector* kernel = layer ? layer->TatukVectorLayer() : nullptr;
    const TW_GisShape* shape = kernel ? kernel->ShapeByUid(uid) : nullptr;
    if (!shape) {
        layerName.clear();
        return {};
    }
    QStringList values;
    // Deleted fields keep their index in the kernel layer and are passed over: of three fields
    // with the second deleted, the values of the first and the third are returned.
    for (qsizetype field = 0; field < kernel->FieldCount(); ++field)
        if (!kernel->Field(field).Deleted)
            values.append(AttributeText(shape->Attribute(field)));
    return values;
}

void TDlgVEZOPlenkCompareLayers::Compare()
{
    TWClass_VEZO_TopoOperation* operation = Operation();
    if (!FBorlexMap || !operation)
        return;
    // Stored before the run, so the settings are kept even if the comparison throws.
    FTopoProc->SaveToUserRegistry();
    // Both controls are asked because a disabled box can still be checked: tick the table for
    // matches, switch to not matching, and the result must go to the map selection instead.
    const bool table = FRBShowEqual->isChecked() && FCheckShowMatchTable->isChecked();
    if (!table)
        FBorlexMap->ClearSelection();
    operation->SetOperationType(tot_Compare);
    operation->OnProgress = [this](int percent) {
        FProgressBar1->setValue(percent);
        FLBPercent->setText(QString::number(percent) + u" %"_s);
    };
    FProgressBar1->setValue(0);
    FLBPercent->setText(u"0 %"_s);
    FProgressBar1->setVisible(true);
    FLBPercent->setVisible(true);
    // Ends the progress display on each way out, also when Execute throws, and removes the
    // callback, which holds a pointer to this dialog. The operation is looked up again instead of
    // being kept, so a removed one is not touched.
    struct THideProgress
    {
        TDlgVEZOPlenkCompareLayers* Dialog;
        ~THideProgress()
        {
            Dialog->FProgressBar1->setVisible(false);
            Dialog->FLBPercent->setVisible(false);
            if (TWClass_VEZO_TopoOperation* done = Dialog->Operation())
                done->OnProgress = nullptr;
        }
    } hide{this};
    operation->Execute();
    bool selected = false;
    for (int i = 0; i < operation->ResultCount(); ++i) {
        QString layerName;
        int64_t uid = 0;
        // Only the name and the UID are wanted here, so the returned values are dropped. A shape
        // that cannot be found gives an empty name, for which MapLayer returns null.
        ResultValues(i, layerName, uid);
        // A result of a layer the map does not hold is left out.
        if (TWClass_VEZO_LayerElementarVector* layer = MapLayer(layerName)) {
            layer->SelectShapeByID(uid, true);
            selected = true;
        }
    }
    if (!table) {
        // The map is told once, after the whole loop, instead of for each shape.
        if (selected)
            FBorlexMap->FireMapSelectionChanged();
        return;
    }
    ShowStep(1);
    BuildMatchTable();
}

// Fills the list with one row for each pair and FTupels with the matching references. Both must
// keep the same order, because RowSelected uses the row number as the index into FTupels.
void TDlgVEZOPlenkCompareLayers::BuildMatchTable()
{
    using namespace TDlgVEZOPlenkCompareLayersDetail;
    // Clearing the list can change its selection, which would call RowSelected while FTupels is
    // being rebuilt.
    const QSignalBlocker blocker(FLVMatches);
    FLVMatches->clear();
    FTupels.clear();
    const TWClass_VEZO_TopoOperation* operation = Operation();
    const int count = operation ? operation->ResultCount() : 0;
    QStringList fieldsA;
    QStringList fieldsB;
    if (const TWClass_VEZO_LayerElementarVector* layer = FSourceA->GetSourceLayer())
        layer->GetFieldNames(fieldsA);
    if (const TWClass_VEZO_LayerElementarVector* layer = FSourceB->GetSourceLayer())
        layer->GetFieldNames(fieldsB);
    const QStringList columns = TVEZOPlenkCompareTable::Columns(fieldsA, fieldsB);
    FLVMatches->setColumnCount(static_cast<int>(columns.size()));
    FLVMatches->setHeaderLabels(columns);
    const int equals = static_cast<int>(fieldsA.size());
    FLVMatches->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The narrow column follows directly after the fields of A: with three fields in A it has
    // index 3. It is fixed at its width while the others fit their contents. The test keeps the
    // index inside the header.
    if (equals < columns.size()) {
        FLVMatches->header()->setSectionResizeMode(equals, QHeaderView::Fixed);
        FLVMatches->header()->resizeSection(equals, EqualsColumnWidth);
    }
    // Results come in pairs, A then B.
    if (count < 2)
        return;
    QList<QStringList> values;
    // Steps over two results at a time and leaves out a last one without a partner: five results
    // give the pairs 0 with 1 and 2 with 3. A source that is not found still adds an empty list,
    // so pair k always sits at values 2k and 2k + 1.
    for (int i = 0; i + 1 < count; i += 2) {
        TShapeTupel tupel;
        values.append(ResultValues(i, tupel.LayerA, tupel.ShpPointer1));
        values.append(ResultValues(i + 1, tupel.LayerB, tupel.ShpPointer2));
        FTupels.push_back(tupel);
    }
    // RowSelected relies on Rows returning one row for each pair, in the order of values.
    const QList<QStringList> rows = TVEZOPlenkCompareTable::Rows(values);
    for (const QStringList& row : rows)
        FLVMatches->addTopLevelItem(new QTreeWidgetItem(row));
    if (!FCheckSaveLogFile->isChecked())
        return;
    QString fileName;
    // The log is made from the same headings and rows as the list. Cancelling the file dialog
    // skips the log and leaves the table as it is.
    if (ExecuteSaveFileDialog(LocalizedString(TextLogFilter), fileName, u"ExportLog"_s))
        TVEZOPlenkCompareTable::SaveLog(fileName, TVEZOPlenkCompareTable::LogText(columns, rows));
}

void TDlgVEZOPlenkCompareLayers::RowSelected()
{
    QTreeWidgetItem* item = FLVMatches->currentItem();
    const int row = item ? FLVMatches->indexOfTopLevelItem(item) : -1;
    // No current item gives row -1, and a row beyond FTupels has no pair; in both cases the map
    // selection stays as it was.
    if (!FBorlexMap || row < 0 || row >= static_cast<int>(FTupels.size()))
        return;
    const TShapeTupel& tupel = FTupels[static_cast<size_t>(row)];
    FBorlexMap->ClearSelection();
    // Row 1, for example, selects the sources of results 2 and 3. The layers are looked up by name
    // again at each click, so one that has since left the map is passed over while its partner is
    // still selected.
    if (TWClass_VEZO_LayerElementarVector* layer = MapLayer(tupel.LayerA))
        layer->SelectShapeByID(tupel.ShpPointer1, true);
    if (TWClass_VEZO_LayerElementarVector* layer = MapLayer(tupel.LayerB))
        layer->SelectShapeByID(tupel.ShpPointer2, true);
    FBorlexMap->FireMapSelectionChanged();
}

void TDlgVEZOPlenkCompareLayers::hideEvent(QHideEvent* event)
{
    // Hiding is how the dialog normally ends, long before its destructor runs, so the settings are
    // stored here as well. The process is missing if SetupEdits never ran.
    if (FTopoProc)
        FTopoProc->SaveToUserRegistry();
    TBorlexSubForm::hideEvent(event);
}

TDlgVEZOPlenkCompareLayers* ShowVEZOPlenkCompareLayers(TWClass_VEZO_Map* map, QWidget* mapWindow)
{
    // By its C++ type: without a meta object of its own, findChild would take any dialog.
    TDlgVEZOPlenkCompareLayers* dialog = nullptr;
    // The dialog is a child of its map window, so each map window has its own to reuse. Without a
    // map window there is nowhere to search, and each call makes a new dialog.
    if (mapWindow)
        for (QObject* child : mapWindow->children())
            if ((dialog = dynamic_cast<TDlgVEZOPlenkCompareLayers*>(child)))
                break;
    if (!dialog) {
        dialog = new TDlgVEZOPlenkCompareLayers(mapWindow);
        dialog->setWindowFlag(Qt::Window);
    }
    // Also run for a reused dialog, and before it is shown: it binds the map passed in, which may
    // differ from the last one, and returns to the settings page.
    dialog->SetupEdits(map);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}
