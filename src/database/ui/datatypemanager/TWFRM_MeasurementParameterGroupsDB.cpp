/*
 * Shows the parameters of one data type as a tree of groups with check boxes, where a tick means
 * that the database has the parameter, and turns changed ticks into adding or removing. FillTree
 * builds the tree from the rows that TParameterGroupsDBRules gives for the chosen program, filter
 * and search text. Ticks are not applied at once: RowChanged collects field names and starts a
 * short timer, and ApplyBatch then asks, changes the database and refills the tree, or RevertBatch
 * puts the ticks back. Setup guards and signal blockers keep changes made by the code itself out
 * of that path. Rows and model are linked by field name and group descriptor, not by pointers.
 */
#include "database/ui/datatypemanager/TWFRM_MeasurementParameterGroupsDB.h"

#include "commands/TW_MessageDialogs.h"
#include "database/datatypemanager/TParameterGroupsDBRules.h"
#include "database/model/TW_Database.h"
#include "database/ui/datatypemanager/TDlgFieldDefMesParamDB.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "gui/BorlexCursors.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TGRF_ManCollection.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/ui/TDlgFieldDefs.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;

namespace TWFRM_MeasurementParameterGroupsDBDetail {

const QString ParamGroupsRegistryKey = u"ChildWindows\\DATATYPEMANAGER"_s;
// These values are stored in colParameter: field name and used state on parameter rows, the
// descriptor on group rows. An empty field name therefore marks a row that is no parameter, and
// RowChanged and UpdateButtons rely on that.
constexpr int ParamFieldNameRole = Qt::UserRole + 1;
constexpr int ParamUsedRole = Qt::UserRole + 2;
constexpr int GroupDescriptorRole = Qt::UserRole + 3;

// "Without filter", "Used parameters", "Unused parameters", "Used parameters with measurements",
// "Used parameters without measurements", "Used parameters without system configuration",
// "Parameter properties differ from system configuration".
constexpr uint16_t ParamFilterTexts[] = {5195, 5190, 5191, 5196, 5197, 5200, 5263};

// The busy cursor while the database changes, restored on every way out.
struct TParamGroupsBusyCursor
{
    TParamGroupsBusyCursor() { QApplication::setOverrideCursor(BorlexCursor(BorlexBusyCursorId)); }
    ~TParamGroupsBusyCursor() { QApplication::restoreOverrideCursor(); }
    // Each override needs exactly one restore, and a copy would restore a second time.
    TParamGroupsBusyCursor(const TParamGroupsBusyCursor&) = delete;
    TParamGroupsBusyCursor& operator=(const TParamGroupsBusyCursor&) = delete;
};

} // namespace TWFRM_MeasurementParameterGroupsDBDetail

using namespace TWFRM_MeasurementParameterGroupsDBDetail;

TWFRM_MeasurementParameterGroupsDB::TWFRM_MeasurementParameterGroupsDB(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(640, 480);
    AlignClient = true;
    QWidget* panel = FindFramePanel();
    // The labels share this value and are made before the controls, because the left edge is taken
    // from it: an end at 120 puts the controls at 130.
    int labelsEnd = 0;
    const auto label = [panel, &labelsEnd](uint16_t text, int top) {
        auto* l = new TBorlexLabel(panel);
        l->move(8, top);
        l->CaptionCEnd(text, labelsEnd);
        return l;
    };
    label(6124, 10);
    label(5098, 36);
    label(5002, 62);
    const int left = labelsEnd + 10;
    FCBProg = new TBorlexComboBox(panel);
    FCBProg->setObjectName(u"CBProg"_s);
    FCBProg->setGeometry(left, 8, 260, 22);
    FCBFilter = new TBorlexComboBox(panel);
    FCBFilter->setObjectName(u"CBFilter"_s);
    FCBFilter->setGeometry(left, 34, 260, 22);
    // The position in the combo box is the filter mode, since FilterChanged casts the index to
    // TParamFilterMode. Texts and enumeration must keep the same order.
    for (const uint16_t text : ParamFilterTexts)
        FCBFilter->addItem(LocalizedString(text));
    FEDSearch = new TBorlexEdit(panel);
    FEDSearch->setObjectName(u"EDSearch"_s);
    FEDSearch->setGeometry(left, 60, 260, 22);

    const auto button = [this, panel](const QString& name, int x, uint16_t hint, CPR_GlyphsImages1 glyph,
                                      std::function<void()> onClick) {
        auto* b = new TBorlexSpeedButton(panel);
        b->setObjectName(name);
        // Stays empty when no handler is given; a wrapper around an empty function would throw
        // when called.
        std::function<void()> guarded;
        if (onClick)
            guarded = [onClick] { ApplicationRunGuarded(onClick); };
        b->BorlexSetup(x, 86, 0, 0, hint, glyph, guarded);
        return b;
    };
    // FTree is created further down. That works because the handlers read the member at the click,
    // not here.
    FSBExpand = button(u"SB_Expand"_s, 8, 5193, GlyphI_Plus, [this] { FTree->expandAll(); });
    FSBCollapse = button(u"SB_Collapse"_s, 36, 5194, GlyphI_Minus, [this] { FTree->collapseAll(); });
    FSBCount = button(u"SB_Count"_s, 64, 5192, GlyphI_Calculate, [this] { CountClick(); });
    FSBEditParam = button(u"SB_EditParam"_s, 92, 5233, GlyphI_Edit1NData, [this] { EditParamClick(); });
    FSBEditParam->setEnabled(false);
    FSBOrder = button(u"SB_Order"_s, 120, 4600, GlyphI_SortAZ, [this] { OrderClick(); });
    FSBOrder->setEnabled(false);
    FCBQuery = new TBorlexCheckBox(panel);
    FCBQuery->setObjectName(u"CBQuery"_s);
    FCBQuery->setText(LocalizedString(5208));
    FCBQuery->setGeometry(156, 88, 470, 21);

    FTree = new TBorlexCxTreeList(panel);
    FTree->setObjectName(u"ParamTree"_s);
    FTree->setGeometry(8, 116, 624, 330);
    FTree->SetReadOnlyView();
    // The order of these calls has to agree with the col constants by which FillTree writes the
    // cells.
    FTree->AddColumnRes(6462, 220);
    FTree->AddColumnRes(2461, 50);
    FTree->AddColumnRes(5189, 80);
    FTree->AddColumnRes(3470, 110);
    FTree->AddColumnRes(6317, 80);
    FTree->AddColumnRes(2854, 80);
    FLBSys = new TBorlexLabel(panel);
    FLBSys->setObjectName(u"LBSys"_s);
    FLBSys->setGeometry(8, 452, 624, 21);
    FLBSys->hide();

    FCheckStateTimer = new QTimer(this);
    // A tick on a group changes its rows one after another. The delay gathers them into one batch,
    // so the user is asked once and not for each parameter.
    FCheckStateTimer->setSingleShot(true);
    FCheckStateTimer->setInterval(200);
    connect(FCheckStateTimer, &QTimer::timeout, this, [this] { ApplicationRunGuarded([this] { ApplyBatch(); }); });
    // Texts written to other columns report a change as well, such as the value count set in
    // EditParamClick; only the column with the check box can mean a tick.
    connect(FTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (column == colParameter)
            RowChanged(row);
    });
    connect(FTree, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // Follows the state of the button, so the conditions for editing are kept in UpdateButtons
    // alone.
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (FSBEditParam->isEnabled())
            ApplicationRunGuarded([this] { EditParamClick(); });
    });
    connect(FCBFilter, &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { FilterChanged(); }); });
    connect(FCBProg, &QComboBox::currentIndexChanged, this, [this] {
        if (!InSetup())
            ApplicationRunGuarded([this] { FillTree(); });
    });
    connect(FEDSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        // SetupEdits sets the text under its guard, stores the search condition itself and fills
        // the tree once at its end.
        if (InSetup())
            return;
        FSearchCondition = text.trimmed();
        ApplicationRunGuarded([this] { FillTree(); });
    });
}

TWFRM_MeasurementParameterGroupsDB::~TWFRM_MeasurementParameterGroupsDB()
{
    // The tree is deleted by the base class destructor, after the members of this class. Its
    // signals must not reach RowChanged or UpdateButtons by then.
    disconnect(FTree, nullptr, this, nullptr);
}

TWClass_MeasurementParameterGroups* TWFRM_MeasurementParameterGroupsDB::Groups() const
{
    return dynamic_cast<TWClass_MeasurementParameterGroups*>(GetPropertyClassObject());
}

void TWFRM_MeasurementParameterGroupsDB::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The rules were made for the previous collection. They go before the checks, so that an
    // object of another class leaves none behind.
    FRules.reset();
    TWClass_MeasurementParameterGroups* groups = Groups();
    if (!groups)
        return;
    const auto* description = static_cast<const TWClass_MeasurementDescription*>(
        groups->GetParentClass(TWClass_MeasurementDescription::StaticClass()));
    const auto* owner = description ? dynamic_cast<TWClass_Database*>(description->ParentDatabase) : nullptr;
    // The database may be null here; ApplyBatch tests for it before it changes anything.
    FRules = std::make_unique<TParameterGroupsDBRules>(*groups, owner ? owner->WDODatabase() : nullptr);
}

void TWFRM_MeasurementParameterGroupsDB::SetupEdits()
{
    if (!FRules || !FRules->DataType())
        return;
    // Without the guard each assignment to the combo boxes and the search edit would start a fill
    // of its own.
    TSetupGuard guard(this);
    FCBProg->clear();
    // This entry carries no data, so FillTree reads a null program from it.
    FCBProg->addItem(LocalizedString(6568));
    // The programs come from the system data type, not from the one in the database; without it
    // the combo box keeps its first entry alone.
    if (const TWClass_MeasurementDataType* system = FRules->SysDataType(); system && system->MesPrograms()) {
        const TWClass_MesPrograms* programs = system->MesPrograms();
        for (qsizetype i = 0; i < programs->Count(); ++i) {
            auto* program = dynamic_cast<TWClass_MesProgram*>(programs->CollectionItemClass(i));
            // The pointer is stored as void*, so FillTree has to cast it back to this same class.
            // The combo box does not own the program, which has to live as long as the entry is
            // used.
            if (program)
                FCBProg->addItem(program->GetUserClassName(), QVariant::fromValue(static_cast<void*>(program)));
        }
    }
    FCBProg->setCurrentIndex(0);
    FCBFilter->setCurrentIndex(0);
    // Set by hand, because the guard keeps FilterChanged from following the combo box.
    FFilterMode = 0;
    // Left by a double click on a parameter in the list of data types. It is cleared once read, so
    // the next opening starts without this search.
    const QString jump = ExtReg_ReadString(ParamGroupsRegistryKey, QString(), u"JumpToParam"_s, QString());
    if (!jump.isEmpty()) {
        ExtReg_WriteString(ParamGroupsRegistryKey, QString(), u"JumpToParam"_s, QString());
        FEDSearch->setText(jump);
        FSearchCondition = jump.trimmed();
    }
    FillTree();
    const TWClass_MeasurementDataType* type = FRules->DataType();
    const bool system = type->Option_System();
    // Disabling the tree shuts off ticks, selection and double click together for a system data
    // type that may not be changed.
    FTree->setEnabled(!system || type->CanChangeSystemDT());
    FCBQuery->setVisible(!system);
    FLBSys->setVisible(system);
    if (system)
        FLBSys->SetCaption(LocalizedStringFmt(6008, {TWVariant(type->DisplayNameUILocalized())}));
}

// The name must not be empty, because group rows and the data type row have no field name and
// would match it. Case is ignored.
QTreeWidgetItem* TWFRM_MeasurementParameterGroupsDB::ParameterRow(const QString& fieldName) const
{
    for (QTreeWidgetItem* row : FTree->AllNodes()) {
        if (row->data(colParameter, ParamFieldNameRole).toString().compare(fieldName, Qt::CaseInsensitive) == 0)
            return row;
    }
    return nullptr;
}

void TWFRM_MeasurementParameterGroupsDB::FillTree()
{
    if (!FRules || !FRules->DataType())
        return;
    TSetupGuard guard(this);
    // Setting the check states below reports a change for each row, which would look like ticks
    // made by the user.
    const QSignalBlocker blocker(FTree);
    FTree->clear();
    // Clearing drops the selection while the signals are blocked, so UpdateButtons does not run
    // and the buttons are disabled here.
    FSBEditParam->setEnabled(false);
    FSBOrder->setEnabled(false);
    const auto* program = static_cast<const TWClass_MesProgram*>(FCBProg->currentData().value<void*>());
    const std::vector<TParameterGroupsDBGroup> groups =
        FRules->Rows(static_cast<TParamFilterMode>(FFilterMode), program, FSearchCondition);
    TWClass_MeasurementDataType* type = FRules->DataType();
    auto* typeNode = new TBorlexListViewItem(type, type->DisplayNameUILocalized());
    FTree->addTopLevelItem(typeNode);
    // A tick on the data type node reaches every row only while every row is shown.
    Qt::ItemFlags typeFlags = typeNode->flags() | Qt::ItemIsUserCheckable;
    if (FSearchCondition.isEmpty())
        typeFlags |= Qt::ItemIsAutoTristate;
    typeNode->setFlags(typeFlags);
    // Qt draws a check box only for an item with a check state. With the tristate flag the state
    // shown then follows the rows below.
    typeNode->setCheckState(colParameter, Qt::Unchecked);
    for (const TParameterGroupsDBGroup& group : groups) {
        auto* groupNode = new QTreeWidgetItem(typeNode, {group.Caption});
        // A caption without a group behind it gets an empty descriptor, so OrderedGroup finds
        // nothing and the row cannot be sorted.
        groupNode->setData(colParameter, GroupDescriptorRole, group.Group ? group.Group->Descriptor() : QString());
        // No check state is set, because Qt derives it from the children: with two of three
        // parameters ticked the group shows the partial state.
        groupNode->setFlags(groupNode->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        for (const TParameterGroupsDBParam& param : group.Params) {
            auto* row = new QTreeWidgetItem(groupNode);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setText(colParameter, param.Field->Field_LongDisplay());
            row->setData(colParameter, ParamFieldNameRole, param.Field->Field_Name());
            // Keeps the state in the database at the time of the fill, from which RevertBatch
            // restores the tick.
            row->setData(colParameter, ParamUsedRole, param.Used);
            row->setCheckState(colParameter, param.Used ? Qt::Checked : Qt::Unchecked);
            // Comparison with the system and value count apply to used parameters; for the others
            // these cells stay blank and have no hints.
            if (param.Used) {
                row->setText(colSystem, param.DiffersFromSystem ? u"1"_s : u"0"_s);
                // "Parameters used in the database and present in the system configuration" or
                // "... but not present in the system configuration".
                row->setToolTip(colParameter, LocalizedString(param.SystemField ? 5198 : 5199));
                row->setToolTip(colSystem, LocalizedString(param.DiffersFromSystem ? 5235 : 5234));
                // A negative count leaves the cell blank, whereas 0 is shown as "0".
                if (param.Field->ValueCount >= 0)
                    row->setText(colValues, QString::number(param.Field->ValueCount));
            }
            row->setText(colFieldName, param.Field->Field_Name());
            row->setText(colUnit, param.Field->Field_Unit());
            row->setText(colType, param.Field->FieldTypeName());
        }
    }
    // A narrowed view is opened completely so that the hits can be seen. The full view opens just
    // the data type and shows its groups closed, unless there is a single group.
    if (FFilterMode != 0 || FCBProg->currentIndex() > 0 || !FSearchCondition.isEmpty() || groups.size() == 1)
        FTree->expandAll();
    else
        typeNode->setExpanded(true);
}

void TWFRM_MeasurementParameterGroupsDB::UpdateButtons()
{
    QTreeWidgetItem* row = FTree->GetSingleSelectedNode();
    const TWClass_MeasurementDataType* type = FRules ? FRules->DataType() : nullptr;
    // The field name has to be tested as well as the tick, since a group row is checked too when
    // all its parameters are.
    FSBEditParam->setEnabled(row && type && !type->Option_System() && row->checkState(colParameter) == Qt::Checked &&
                             !row->data(colParameter, ParamFieldNameRole).toString().isEmpty());
    // The data type is the one top-level row, so index 0 stands for sorting the groups; child rows
    // give -1 and need a group of their own to sort its parameters.
    FSBOrder->setEnabled(row && (FTree->indexOfTopLevelItem(row) == 0 || OrderedGroup(row)));
}

// Looks the group up again by its descriptor. The data type row and parameter rows carry no
// descriptor and give null.
TWClass_MeasurementParameterGroup* TWFRM_MeasurementParameterGroupsDB::OrderedGroup(QTreeWidgetItem* row) const
{
    const QString descriptor = row ? row->data(colParameter, GroupDescriptorRole).toString() : QString();
    TWClass_MeasurementParameterGroups* groups = Groups();
    return descriptor.isEmpty() || !groups ? nullptr : groups->GROUPS_FindGroup(descriptor);
}

void TWFRM_MeasurementParameterGroupsDB::OrderClick()
{
    QTreeWidgetItem* row = FTree->GetSingleSelectedNode();
    TWClass_MeasurementParameterGroups* groups = Groups();
    if (!row || !groups || !FRules || !FSBOrder->isEnabled())
        return;
    const QPoint at = FSBOrder->mapToGlobal(QPoint(FSBOrder->width(), FSBOrder->height()));
    TWClass_MeasurementParameterGroup* group = OrderedGroup(row);
    // A group row sorts the fields of that group, the data type row the groups themselves.
    TW_Borlex* ordered = group ? static_cast<TW_Borlex*>(group->ParamDefs()) : groups;
    if (!ordered)
        return;
    // The dialog works on the collection itself, so the earlier order has to be copied before it
    // opens; the write methods receive that copy.
    const std::unique_ptr<TW_Borlex> before = ordered->CreateCopy();
    if (!EditCollectionDialog(ordered, at, 400, 400))
        return;
    try {
        if (group)
            FRules->WriteParameterOrder(*group, *before);
        else
            FRules->WriteGroupOrder(*before);
    } catch (...) {
        // After a failed write the tree is filled again too, so it shows the order the collection
        // now has before the exception travels on.
        FillTree();
        throw;
    }
    FillTree();
}

void TWFRM_MeasurementParameterGroupsDB::EditParamClick()
{
    QTreeWidgetItem* row = FTree->GetSingleSelectedNode();
    if (!row || !FRules || !FSBEditParam->isEnabled())
        return;
    const QString fieldName = row->data(colParameter, ParamFieldNameRole).toString();
    TWClass_FieldDef* field = FRules->DatabaseField(fieldName);
    TWClass_MeasurementDataType* type = FRules->DataType();
    if (!field || !type)
        return;
    const std::vector<QString> names{fieldName};
    // Limits the count to this one parameter. If it fails, the dialog is not opened.
    if (!FRules->CountValues(&names))
        return;
    // Filled in here because RefreshParameterRow leaves the value column as it is.
    if (row->text(colValues).isEmpty() && field->ValueCount >= 0)
        row->setText(colValues, QString::number(field->ValueCount));
    TWClass_MeasurementDataType* system = FRules->SysDataType();
    try {
        TDlgFieldDefMesParamDB::ExecuteFieldDefMesParamDB(
            *type, *field, system ? system->MESPARAM_DATTYPE_FindFieldDef(fieldName) : nullptr, FRules->Database());
    } catch (...) {
        // The field can already be changed when the dialog throws, so the row is brought up to
        // date on both ways out.
        RefreshParameterRow(fieldName);
        throw;
    }
    RefreshParameterRow(fieldName);
}

// Updates a single row in place, which keeps the selection and the expanded groups that FillTree
// would lose. The row is searched by name, and without a row or a database field nothing happens.
void TWFRM_MeasurementParameterGroupsDB::RefreshParameterRow(const QString& fieldName)
{
    QTreeWidgetItem* row = ParameterRow(fieldName);
    const TWClass_FieldDef* field = FRules ? FRules->DatabaseField(fieldName) : nullptr;
    if (!row || !field)
        return;
    // The dialog may have added the parameter or its data type to the system library.
    if (const TWClass_FieldDef* system = FRules->SystemField(fieldName)) {
        const bool differs = field->MES_DiffSysConfig(system);
        const QSignalBlocker blocker(FTree);
        row->setText(colSystem, differs ? u"1"_s : u"0"_s);
        row->setToolTip(colParameter, LocalizedString(5198));
        row->setToolTip(colSystem, LocalizedString(differs ? 5235 : 5234));
    }
    // A new text in colParameter reports a change of that column, which RowChanged would collect
    // as if the parameter had been ticked.
    const QSignalBlocker blocker(FTree);
    row->setText(colParameter, field->Field_LongDisplay());
    row->setText(colUnit, field->Field_Unit());
    row->setText(colType, field->FieldTypeName());
}

void TWFRM_MeasurementParameterGroupsDB::CountClick()
{
    if (!FRules)
        return;
    // Without names the count is not limited to single parameters. The tree is refilled afterwards
    // because the filters with and without measurements can now select other rows.
    FRules->CountValues();
    FillTree();
}

void TWFRM_MeasurementParameterGroupsDB::FilterChanged()
{
    if (InSetup() || !FRules)
        return;
    FFilterMode = FCBFilter->currentIndex();
    const auto mode = static_cast<TParamFilterMode>(FFilterMode);
    // These two filters depend on value counts, so the values are counted first.
    if (mode == TParamFilterMode::dispmo_usedwithmes || mode == TParamFilterMode::dispmo_usedwithoutmes) {
        if (!FRules->CountValues()) {
            // If the count fails, the filter falls back to the first entry. The guard keeps the
            // changed index from calling this method again, and the fill below runs once.
            TSetupGuard guard(this);
            FCBFilter->setCurrentIndex(0);
            FFilterMode = 0;
        }
    }
    FillTree();
}

void TWFRM_MeasurementParameterGroupsDB::RowChanged(QTreeWidgetItem* row)
{
    if (InSetup() || !row)
        return;
    const QString fieldName = row->data(colParameter, ParamFieldNameRole).toString();
    // Group rows and the data type row report changes as well, but their parameters report for
    // themselves.
    if (fieldName.isEmpty())
        return;
    // A running timer is not restarted, so the batch closes 200 ms after its first tick even if
    // more follow.
    if (!FCheckStateTimer->isActive())
        FCheckStateTimer->start();
    // A parameter ticked and unticked within the same batch is listed once.
    if (!FCheckParameters.contains(fieldName))
        FCheckParameters.append(fieldName);
    // One state serves the whole batch; a tick on a group gives its rows the same one.
    FCheckState = row->checkState(colParameter) == Qt::Checked;
}

// Restores the ticks from the state kept at the last fill and skips names whose row is not shown.
// The blocker keeps this from starting a new batch.
void TWFRM_MeasurementParameterGroupsDB::RevertBatch()
{
    const QSignalBlocker blocker(FTree);
    for (const QString& name : FCheckParameters) {
        if (QTreeWidgetItem* row = ParameterRow(name))
            row->setCheckState(colParameter, row->data(colParameter, ParamUsedRole).toBool() ? Qt::Checked : Qt::Unchecked);
    }
}

bool TWFRM_MeasurementParameterGroupsDB::ConfirmRemove()
{
    std::vector<QString> names(FCheckParameters.begin(), FCheckParameters.end());
    // With a failed count it is unknown whether values would be lost, so the answer is no and the
    // caller puts the ticks back.
    if (!FRules->CountValues(&names))
        return false;
    // The dialog gets copies, so the fields of the database model stay out of its reach.
    auto batch = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    bool holdsValues = false;
    for (const QString& name : FCheckParameters) {
        if (const TWClass_FieldDef* field = FRules->DatabaseField(name)) {
            batch->AddClassCopyToCollection(field);
            holdsValues = holdsValues || TParameterGroupsDBRules::HoldsValues(*field);
        }
    }
    if (batch->Count() == 0)
        return false;
    // The check box spares the dialog for a single parameter. Without values it is removed
    // unasked, with values a short warning remains, where No is the default. Two or more
    // parameters bring up the dialog in spite of the check box.
    if (FCBQuery->isChecked() && batch->Count() == 1) {
        if (!holdsValues)
            return true;
        const QString text = LocalizedString(5203) + u' ' + LocalizedString(5204) + u"\r\n\r\n"_s +
                             LocalizedString(2102) + u"\r\n\r\n"_s + LocalizedString(5172);
        return MessageDialogText(text, LocalizedString(6942), {mbYes, mbNo}, mbNo, mtWarning) == mrYes;
    }
    return ExecuteFieldDefsDialog(FRules->DataType(), batch.get(), TDlgFieldDefs::fdm_Removed);
}

bool TWFRM_MeasurementParameterGroupsDB::ConfirmAdd()
{
    // Adding loses no values, so with the check box set a single parameter needs no question at
    // all.
    if (FCBQuery->isChecked() && FCheckParameters.size() == 1)
        return true;
    auto batch = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // The fields come from the system library, because the database does not have these parameters
    // yet.
    for (const QString& name : FCheckParameters) {
        if (const TWClass_FieldDef* field = FRules->SystemField(name))
            batch->AddClassCopyToCollection(field);
    }
    return ExecuteFieldDefsDialog(FRules->DataType(), batch.get(), TDlgFieldDefs::fdm_Added);
}

void TWFRM_MeasurementParameterGroupsDB::ApplyBatch()
{
    // A call that does not come from the timer would otherwise leave it running for a second
    // round.
    FCheckStateTimer->stop();
    // Empties the batch on every way out, also after an exception, so that old names do not join
    // the next ticks. It refers to the member, so the list assigned below is covered too.
    struct TEmptied
    {
        QStringList& Batch;
        ~TEmptied() { Batch.clear(); }
    } emptied{FCheckParameters};
    if (FCheckParameters.isEmpty() || !FRules || !FRules->DataType() || !FRules->Database())
        return;
    // Only what changes: a parameter ticked that the database has, or unticked that it lacks, stays.
    QStringList changing;
    for (const QString& name : FCheckParameters) {
        const bool inDatabase = FRules->DatabaseField(name) != nullptr;
        if (inDatabase != FCheckState)
            changing.append(name);
    }
    // The names left out need no reverting, since their tick already agrees with the database.
    FCheckParameters = changing;
    if (FCheckParameters.isEmpty())
        return;
    const bool adding = FCheckState;
    // New parameters are taken from the system data type; without it there is nothing to add and
    // the ticks go back.
    if (adding && !FRules->SysDataType()) {
        RevertBatch();
        return;
    }
    if (!(adding ? ConfirmAdd() : ConfirmRemove())) {
        RevertBatch();
        return;
    }
    // The confirming methods keep their batches to themselves, so the fields are collected again
    // for the change.
    auto batch = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    for (const QString& name : FCheckParameters) {
        const TWClass_FieldDef* field = adding ? FRules->SystemField(name) : FRules->DatabaseField(name);
        if (field)
            batch->AddClassCopyToCollection(field);
    }
    try {
        // The cursor lives inside the try block, so it is restored before the ticks are reverted
        // or a message is shown.
        const TParamGroupsBusyCursor busy;
        if (adding)
            FRules->Add(*batch);
        else
            FRules->Remove(*batch);
    } catch (...) {
        // The names are still in the batch at this point, as it is emptied only when the method is
        // left.
        RevertBatch();
        throw;
    }
    if (TWClass_MeasurementParameterGroups* groups = Groups())
        groups->TreeViewUI_RefreshChildNodes(false);
    // The refill also renews the used state kept in the rows, from which a later revert starts.
    FillTree();
    // Only a removal can leave the data type without parameters. The message follows the refill,
    // so the tree behind it is already current.
    if (!adding && FRules->DataType()->MESPARAM_DATATYPE_Count() == 0)
        MessageDialogText(LocalizedString(5207), LocalizedString(6942), {mbOK}, mbOK, mtInformation);
}
