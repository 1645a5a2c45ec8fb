/*
 * Turns the records of one table into the rows and columns of a grid, and carries typed values
 * back into the records through checks. Initialize creates the data source and the columns;
 * RebuildRows then filters, sorts and groups the record indexes into FRows. An edit runs from
 * BeginRecordEdit through ApplyEditValue to PostEdit or CancelEdit, with FEditRecord naming the
 * record in work. The checks share FValidInfo, which holds the latest finding, so a message has to
 * be shown or saved before another check clears it. FSelected, FDataRows and FFocusedRecordIndex
 * hold record indexes and not row numbers, so they must be brought up to date when records come or
 * go.
 */
#include "editor/grid/TBorlexCxTableView.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/grid/IBorlexCxGridUI.h"
#include "editor/grid/TBorlexCxChartView.h"
#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxExport.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/grid/TW_BorlexCxColumns.h"
#include "editor/grid/TW_BorlexCxFilter.h"
#include "editor/grid/TW_BorlexCxFilters.h"
#include "editor/grid/TW_BorlexCxUserView.h"
#include "editor/grid/TW_BorlexCxView.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QObject>
#include <QPalette>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

using namespace Qt::StringLiterals;

// Reports a refused post after the post handling ended (the grid's queued "Borlex-MW3" (75, 2)).
class TBorlexCxTableView::TMessageHandler : public QObject
{
public:
    explicit TMessageHandler(TBorlexCxTableView* view) : FView(view) {}

    // The finding is copied now, because another check may have cleared FValidInfo by the time the
    // queued call runs. The view owns this object, and Qt drops queued calls whose context object
    // is destroyed, so FView is still there when the call runs.
    void PostReport(TWClass_Record* errorRecord, int errorField)
    {
        const QString message = FView->FValidInfo.ErrorMessage;
        const bool warning = FView->FValidInfo.IsWarning;
        const TTW_ValidLayerType layerType = FView->FValidInfo.InLayerValidType;
        QMetaObject::invokeMethod(
            this,
            [this, errorRecord, errorField, message, warning, layerType] {
                // The finding is put back first: FocusInvalidCell and the message it shows read
                // from FValidInfo and take no message as a parameter.
                FView->FValidInfo.ErrorMessage = message;
                FView->FValidInfo.IsWarning = warning;
                FView->FValidInfo.InLayerValidType = layerType;
                FView->FocusInvalidCell(errorRecord, errorField);
            },
            Qt::QueuedConnection);
    }

private:
    TBorlexCxTableView* FView;
};

namespace TBorlexCxTableViewDetail {

const QColor EvenRowColor(255, 255, 255);
const QColor OddRowColor(244, 244, 244);
// These two are for columns of band 0, the fixed ones; the pair above is for the other band.
const QColor FixedEvenRowColor(255, 251, 240);
const QColor FixedOddRowColor(255, 245, 219);
const QColor SelectedRowColor(216, 220, 237);

bool IsNumericKind(TVAL_VType type, const TWClass_FieldDef* field)
{
    // A field without a validation type counts as numeric when its definition says so, so plain
    // number fields sort by value too: 9 before 10.
    return type == VRangeV || type == VRealV || (type == VNoV && field && field->FieldTypeNumeric());
}

bool IsDateKind(TVAL_VType type)
{
    return type == VPxDate || type == VPxDateTime || type == VPxTime;
}

bool IsDisplaySorted(TVAL_VType type)
{
    // The stored value of these types need not be what the cell shows, so SortKey sorts them by
    // the shown text.
    return type == VDictV || type == VDictComboV || type == VLinkV || type == VUserBtn;
}

// Qt's key of a key code stored the Windows way (letters, digits and function keys).
int QtKeyOfStoredKeyCode(uint16_t code)
{
    // The codes 112 to 123 are the keys F1 to F12, which follow one another in Qt as well: 116
    // becomes Qt::Key_F1 + 4, that is F5.
    if (code >= 112 && code <= 123)
        return Qt::Key_F1 + (code - 112);
    // Qt uses the character codes of capital letters and digits as key values, so these pass
    // unchanged. Any other code gives 0, which the caller takes as no key.
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return code;
    return 0;
}

// The places of a format "positive;negative": the literal before the digits and the decimals.
void ParseSummarySection(const QString& section, QString& prefix, int& decimals)
{
    // For "SUM=-0.00" the first digit place is at position 5, so the prefix is "SUM=-"; two places
    // follow the point, so decimals is 2. A section without a digit place is all prefix and has no
    // decimals.
    const qsizetype digits = section.indexOf(QRegularExpression(u"[0#]"_s));
    prefix = digits < 0 ? section : section.left(digits);
    decimals = 0;
    const qsizetype point = section.indexOf(u'.', digits < 0 ? 0 : digits);
    if (digits >= 0 && point >= 0)
        for (qsizetype i = point + 1; i < section.size() && (section[i] == u'0' || section[i] == u'#'); ++i)
            ++decimals;
}

} // namespace TBorlexCxTableViewDetail

using namespace TBorlexCxTableViewDetail;

TBorlexCxTableView::TBorlexCxTableView(TBorlexCxGridControl& grid, TBorlexCxTableView* masterView)
    : FGrid(grid), FMasterView(masterView), FFieldList(TW_Borlex::CreateRoot<TWClass_IDList>()),
      FUserView(TW_Borlex::CreateRoot<TWClass_BorlexCxUserView>()),
      FMessageHandler(std::make_unique<TMessageHandler>(this))
{
    // Grouping by dragging is offered on the top level at first; ResetView goes back to the same
    // setting.
    GroupByBoxVisible = IsTopLevel();
}

// The table may outlive the view or go before it: the view does not touch it here, and the table's
// call-back holds only a weak link to the view.
TBorlexCxTableView::~TBorlexCxTableView() = default;

// ---- Construction ---------------------------------------------------------------------------------

void TBorlexCxTableView::Initialize(TWClass_Table* table, TUnitType displayUnitType,
                                    bool mustPrepareValidationOptions)
{
    // The key indexes of -1 stand for a table that is not linked to a master.
    Initialize(table, -1, -1, displayUnitType, mustPrepareValidationOptions);
}

void TBorlexCxTableView::Initialize(TWClass_Table* table, int masterKeyIndex, int detailKeyIndex,
                                    TUnitType displayUnitType, bool mustPrepareValidationOptions)
{
    DisplayUnitType = displayUnitType;
    // A second call lets go of the first table completely: the open edit is cancelled and the
    // saved views are written before the source is replaced.
    if (FDataSource)
        ReleaseView();
    FDataSource = std::make_unique<TBorlexCxDataSource>(table, masterKeyIndex, detailKeyIndex);
    // This takes effect if the master view was initialized before. Otherwise the link is made
    // later, when the grid's MasterRecordChanged runs for the master and finds both sources.
    if (FMasterView && FMasterView->FDataSource)
        FDataSource->SetMaster(FMasterView->FDataSource.get(), FMasterView->FFocusedRecordIndex);
    FDataSource->OnCanEditCell = [this](const TWClass_Record* record, int fieldIndex) {
        return State_CanEditCell(record, fieldIndex);
    };
    // The old indexes belong to the previous table and would point at unrelated records and
    // fields.
    FFocusedRecordIndex = -1;
    FFocusedFieldIndex = -1;
    FSelected.clear();
    if (table) {
        table->EDIT_PrepareGridFields(*FFieldList, FixedEditCols);
        if (mustPrepareValidationOptions)
            table->TableStructure()->PrepareValidationOptions(displayUnitType);
        const std::weak_ptr<bool> alive = FAlive;
        // The lambda also captures this, so alive has to be tested before a member of the view is
        // touched.
        table->OnGetExtendedValidationInfo = [this, alive](TWClass_Table*, TWClass_Record* record,
                                                           TTW_ValidInfo& validInfo) {
            if (!alive.expired() && OnDictionaryRestriction && record)
                OnDictionaryRestriction(this, record, validInfo.InFieldIndex,
                                        validInfo.InFieldDictionaryRestriction);
        };
    }
    BuildColumns();
    // With another kind of mask registration GridMask stays as it is; the help methods test it
    // before they use it.
    if (table) {
        if (auto* masks =
                dynamic_cast<TWClass_InputMaskRegistration*>(&IBorlexInputMaskRegistration::Current()))
            GridMask = masks->TryLoadGridMask(table->Descriptor());
    }
    // The first shown record gets the focus, which under a filter or sorting need not be record 0.
    // The index is set directly, so no record-change call-back runs while the view is being set
    // up.
    if (FDataSource->RecordCount() > 0 && !FDataRows.empty())
        FFocusedRecordIndex = FDataRows.front();
    NotifyLayout();
}

// Undoes Initialize and does nothing without a data source, so it can be called twice.
void TBorlexCxTableView::ReleaseView()
{
    if (!FDataSource)
        return;
    // The edit is cancelled while the data source still exists, because a new record has to be
    // deleted from it again.
    if (FEditRecord)
        CancelEdit();
    // The views are saved before the columns are cleared, since capturing the automatic view reads
    // them.
    SaveUserViews();
    InBuildColumns = true;
    FColumns.clear();
    FSummaryItems.clear();
    FRows.clear();
    FDataRows.clear();
    FRowOfRecord.clear();
    InBuildColumns = false;
    // The call-back is taken off the table before the source, through which the table is reached,
    // goes away.
    if (FDataSource->Table())
        FDataSource->Table()->OnGetExtendedValidationInfo = nullptr;
    FDataSource.reset();
    FFocusedRecordIndex = -1;
    FSelected.clear();
}

// Replaces the list of shown fields. Without a data source the list is just stored; otherwise the
// columns are built anew, so widths, sorting and grouping set by the user are lost.
void TBorlexCxTableView::ShowFields(const std::vector<int>& fieldIndexes)
{
    FFieldList->Clear();
    for (int field : fieldIndexes)
        FFieldList->AddID(uint32_t(field));
    if (!FDataSource)
        return;
    BuildColumns();
    NotifyLayout();
}

void TBorlexCxTableView::SetViewConfiguration(std::unique_ptr<TW_Borlex> configuration)
{
    FViewConfiguration = std::move(configuration);
}

TWClass_Table* TBorlexCxTableView::BorlexTable() const
{
    return FDataSource ? FDataSource->Table() : nullptr;
}

TBorlexCxEditorKind TBorlexCxTableView::EditorKindOf(TVAL_VType validationType)
{
    switch (validationType) {
    case VRangeV:
    case VRealV:
        return gek_Numeric;
    case VDictV:
        return gek_DictButton;
    case VLinkV:
        return gek_LinkButton;
    case VUserBtn:
        return gek_UserButton;
    case VDictComboV:
        return gek_Combo;
    case VMemoV:
        return gek_Memo;
    case VPxDate:
        return gek_Date;
    case VPxDateTime:
        return gek_DateTime;
    case VPxTime:
        return gek_Time;
    default:
        return gek_Text;
    }
}

void TBorlexCxTableView::BuildColumns()
{
    // While this flag is set, FocusedRecordChanged returns at once and FocusColumn takes a new
    // column without checking the old cell, because the columns are not complete.
    InBuildColumns = true;
    FColumns.clear();
    FSummaryItems.clear();
    const TWClass_Table* table = BorlexTable();
    const TWClass_FieldDefs* fields = table ? table->TableStructure()->FieldDefs() : nullptr;
    for (qsizetype i = 0; fields && i < FFieldList->Count(); ++i) {
        const int fieldIndex = int(FFieldList->GetID(i));
        TWClass_FieldDef* field = fields->FieldDef(fieldIndex);
        if (!field)
            continue;
        TBorlexCxColumn column;
        column.FieldIndex = fieldIndex;
        column.FieldDef = field;
        // The band follows from the position in the field list: with FixedEditCols at 2, positions
        // 0 and 1 go to band 0 and the others to band 1. MoveColumn relies on the columns of one
        // band standing together.
        column.Band = i < FixedEditCols ? 0 : 1;
        column.EditorKind = EditorKindOf(FDataSource->ValidationType(fieldIndex));
        FColumns.push_back(column);
    }
    RefreshHeaderNames();
    InitializeColWidths(false);
    InBuildColumns = false;
    // The rows are built when the columns are complete, because sorting and grouping are read from
    // them. LoadUserViews afterwards reads the stored views without applying one; that is left to
    // ApplyCurrentView.
    RebuildRows();
    LoadUserViews();
}

// ---- Rows -----------------------------------------------------------------------------------------

int TBorlexCxTableView::RecordIndexOfRow(int viewRow) const
{
    // A row outside the range gives -1. Callers take a negative index as a row without a record,
    // as a group row is.
    return viewRow >= 0 && viewRow < RowCount() ? FRows[size_t(viewRow)].RecordIndex : -1;
}

TWClass_Record* TBorlexCxTableView::RecordOfRow(int viewRow) const
{
    return FDataSource ? FDataSource->GetRecord(RecordIndexOfRow(viewRow)) : nullptr;
}

int TBorlexCxTableView::RowOfRecordIndex(int recordIndex) const
{
    // The reverse of RecordIndexOfRow. The answer is -1 for a record that the filter hides or that
    // lies in a collapsed group.
    return recordIndex >= 0 && recordIndex < int(FRowOfRecord.size()) ? FRowOfRecord[size_t(recordIndex)]
                                                                      : -1;
}

TBorlexCxSortKey TBorlexCxTableView::SortKey(const TWClass_Record* record, int fieldIndex) const
{
    TBorlexCxSortKey key;
    // An empty cell gives an empty key, which sorts before others in ascending order.
    if (!record || record->GetValueEmpty(fieldIndex))
        return key;
    const TVAL_VType type = FDataSource->ValidationType(fieldIndex);
    const TWClass_FieldDef* field = FDataSource->FieldDef(fieldIndex);
    if (IsNumericKind(type, field)) {
        bool ok = false;
        const double value = record->GetValueReal(fieldIndex, ok);
        if (ok) {
            key.IsNumber = true;
            // Real values are stored in the basic unit and converted here to the unit on display.
            // ParseKey takes the user's number as typed, so the two can be compared in a filter
            // condition.
            key.Number = type == VRealV && field
                             ? field->UnitConvertFromBasic(FDataSource->UnitSystemGUID(), value)
                             : value;
            return key;
        }
    } else if (IsDateKind(type)) {
        const QVariant value = FDataSource->GetValue(record, fieldIndex);
        // A date value of 0 stands for no readable date. Such a cell falls through to the text key
        // below, as a numeric field does whose content cannot be read as a number.
        if (value.toDouble() != 0.0) {
            key.IsNumber = true;
            key.Number = value.toDouble();
            return key;
        }
    }
    key.Text =
        IsDisplaySorted(type) ? FDataSource->DisplayText(record, fieldIndex) : record->GetValue(fieldIndex);
    return key;
}

// The counterpart of SortKey for a typed or shown text. Both must choose number or text by the
// same rules for a field, or a filter condition would compare a number with a text.
TBorlexCxSortKey TBorlexCxTableView::ParseKey(int fieldIndex, const QString& text) const
{
    TBorlexCxSortKey key;
    if (text.isEmpty() || !FDataSource)
        return key;
    const TVAL_VType type = FDataSource->ValidationType(fieldIndex);
    if (IsNumericKind(type, FDataSource->FieldDef(fieldIndex))) {
        bool ok = false;
        // A decimal comma is accepted: "1,5" becomes 1.5. A text with both signs, such as
        // "1,234.5", turns into "1.234.5", is no number and is compared as text.
        const double value = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
        if (ok) {
            key.IsNumber = true;
            key.Number = value;
            return key;
        }
    } else if (IsDateKind(type)) {
        double value = 0.0;
        if (GridTextToDate(text, type != VPxDate, value) && value != 0.0) {
            key.IsNumber = true;
            key.Number = value;
            return key;
        }
    }
    key.Text = text;
    return key;
}

bool TBorlexCxTableView::RecordPassesFilter(const TWClass_Record* record) const
{
    if (!record)
        return false;
    // The record being edited stays visible whatever is typed into it; otherwise it could vanish
    // under the user's hands. Once the edit has ended the filter applies to it as well.
    if (record == FEditRecord)
        return true;
    if (State_HasActiveFilter() &&
        !FFilter.Matches([this, record](int fieldIndex) { return SortKey(record, fieldIndex); },
                         [this](int fieldIndex, const QString& text) { return ParseKey(fieldIndex, text); }))
        return false;
    if (OnFilterRecord) {
        // The owner is asked last and just about records that have passed the criteria, so it can
        // hide more records but not bring back one that the criteria refused.
        bool allow = true;
        OnFilterRecord(const_cast<TBorlexCxTableView*>(this), const_cast<TWClass_Record*>(record), allow);
        return allow;
    }
    return true;
}

// Works in three stages: the records that pass the filter go into FDataRows, that list is sorted,
// and FRows is built from it with group rows in between. FRowOfRecord is filled on the way as the
// index from record to row. Nothing is announced here; callers follow with NotifyLayout when the
// screen has to change.
void TBorlexCxTableView::RebuildRows()
{
    FDataRows.clear();
    FRows.clear();
    const int count = FDataSource ? FDataSource->RecordCount() : 0;
    // Sized by the number of records and not of rows, since it is addressed by record index. A
    // record that gets no row keeps the -1.
    FRowOfRecord.assign(size_t(count), -1);
    if (!count)
        return;
    FDataRows.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        if (RecordPassesFilter(FDataSource->GetRecord(i)))
            FDataRows.push_back(i);

    // Grouped columns first (by group index), then the sorted ones (by sort index).
    struct TKeyColumn
    {
        int FieldIndex;
        bool Descending;
        int Order;
    };
    std::vector<TKeyColumn> groups;
    std::vector<TKeyColumn> sorts;
    for (const TBorlexCxColumn& column : FColumns) {
        // A grouped column takes just its direction from the sort order. Without one it is sorted
        // ascending, because records of one group have to stand together in any case.
        if (column.GroupIndex >= 0)
            groups.push_back({column.FieldIndex, column.SortOrder == gcx_soDescending, column.GroupIndex});
        else if (column.SortOrder != gcx_soNone)
            sorts.push_back({column.FieldIndex, column.SortOrder == gcx_soDescending,
                             column.SortIndex < 0 ? 1000 : column.SortIndex});
    }
    auto byOrder = [](const TKeyColumn& a, const TKeyColumn& b) { return a.Order < b.Order; };
    std::stable_sort(groups.begin(), groups.end(), byOrder);
    std::stable_sort(sorts.begin(), sorts.end(), byOrder);
    // The group keys come before the sort keys, so sorting by a column works inside the groups and
    // does not tear them apart.
    std::vector<TKeyColumn> keys = groups;
    keys.insert(keys.end(), sorts.begin(), sorts.end());
    std::vector<std::vector<TBorlexCxSortKey>> groupTexts(groups.size());
    if (!keys.empty()) {
        // The keys are worked out once per record and column. Doing it in the comparison would
        // read and convert the same cells again and again during the sort.
        std::vector<std::vector<TBorlexCxSortKey>> values(keys.size());
        for (size_t k = 0; k < keys.size(); ++k) {
            values[k].resize(size_t(count));
            for (int index : FDataRows)
                values[k][size_t(index)] = SortKey(FDataSource->GetRecord(index), keys[k].FieldIndex);
        }
        // The sort is stable, so records with equal keys stay in the order of the table. The inner
        // vectors are addressed by record index, which is what a and b are.
        std::stable_sort(FDataRows.begin(), FDataRows.end(), [&](int a, int b) {
            for (size_t k = 0; k < keys.size(); ++k) {
                int order = TBorlexCxFilterCriteria::CompareKeys(values[k][size_t(a)], values[k][size_t(b)]);
                // Turning the sign round also moves the empty cells: first when ascending, last
                // when descending.
                if (keys[k].Descending)
                    order = -order;
                if (order != 0)
                    return order < 0;
            }
            return false;
        });
    }

    // Without grouping, row n simply shows the record FDataRows[n].
    if (groups.empty()) {
        FRows.reserve(FDataRows.size());
        for (int index : FDataRows) {
            FRowOfRecord[size_t(index)] = int(FRows.size());
            TBorlexCxRow row;
            row.RecordIndex = index;
            FRows.push_back(row);
        }
        return;
    }
    // Group rows open a group whenever a group value changes at their level or above.
    std::vector<QString> current(groups.size());
    std::vector<int> openGroupRow(groups.size(), -1);
    std::vector<int> openCount(groups.size(), 0);
    // Needed because current starts with empty texts: a first record whose group text is empty
    // would otherwise look unchanged and open no group.
    bool first = true;
    int collapsedLevel = -1; // the shallowest collapsed level of the current groups
    for (int index : FDataRows) {
        const TWClass_Record* record = FDataSource->GetRecord(index);
        // The value groups.size() means that no level changed. Otherwise this is the topmost level
        // that did, and the levels below it open again too. With groups by town and street, going
        // from (Bonn, A) to (Bonn, B) opens level 1; going on to (Ulm, B) opens both levels
        // although the street text is the same.
        size_t changedAt = groups.size();
        std::vector<QString> texts(groups.size());
        for (size_t g = 0; g < groups.size(); ++g) {
            texts[g] = FDataSource->DisplayText(record, groups[g].FieldIndex);
            if (changedAt == groups.size() && (first || texts[g] != current[g]))
                changedAt = g;
        }
        first = false;
        for (size_t g = changedAt; g < groups.size(); ++g) {
            // The old group of this level ends here, and its header row gets the number of records
            // counted for it.
            if (openGroupRow[g] >= 0 && openGroupRow[g] < int(FRows.size()))
                FRows[size_t(openGroupRow[g])].GroupRecordCount = openCount[g];
            current[g] = texts[g];
            openCount[g] = 0;
            openGroupRow[g] = -1;
            // A collapsed level ends when a new group starts at that level or above it. With level
            // 0 collapsed, a change at level 1 leaves it in force and the new subgroup gets no
            // row.
            if (collapsedLevel >= int(g))
                collapsedLevel = -1;
            // The key joins the texts from the top level down to this one, so street A in Bonn and
            // street A in Ulm collapse independently. It does not depend on row numbers and so
            // survives a rebuild.
            QString key;
            for (size_t k = 0; k <= g; ++k)
                key += current[k] + u'\n';
            if (collapsedLevel >= 0)
                continue;
            TBorlexCxRow row;
            row.IsGroup = true;
            row.Level = int(g);
            row.GroupFieldIndex = groups[g].FieldIndex;
            row.GroupText = texts[g];
            row.GroupKey = key;
            // The position is kept so that the count can be written into this row once the group
            // has ended.
            openGroupRow[g] = int(FRows.size());
            FRows.push_back(row);
            if (FCollapsedGroups.contains(key))
                collapsedLevel = int(g);
        }
        // Records are counted even when a collapsed group hides them, so the header of a collapsed
        // group shows its full number.
        for (size_t g = 0; g < groups.size(); ++g)
            ++openCount[g];
        if (collapsedLevel >= 0)
            continue;
        FRowOfRecord[size_t(index)] = int(FRows.size());
        TBorlexCxRow row;
        row.Level = int(groups.size());
        row.RecordIndex = index;
        FRows.push_back(row);
    }
    // No further record follows to close the last groups, so their counts are written here.
    for (size_t g = 0; g < groups.size(); ++g)
        if (openGroupRow[g] >= 0)
            FRows[size_t(openGroupRow[g])].GroupRecordCount = openCount[g];
}

void TBorlexCxTableView::SetGroupExpanded(int viewRow, bool expanded)
{
    if (viewRow < 0 || viewRow >= RowCount() || !FRows[size_t(viewRow)].IsGroup)
        return;
    // The key is copied because RebuildRows replaces the rows it is read from.
    const QString key = FRows[size_t(viewRow)].GroupKey;
    if (expanded)
        FCollapsedGroups.remove(key);
    else
        FCollapsedGroups.insert(key);
    RebuildRows();
    NotifyLayout();
}

bool TBorlexCxTableView::GroupExpanded(int viewRow) const
{
    return viewRow >= 0 && viewRow < RowCount() &&
           !FCollapsedGroups.contains(FRows[size_t(viewRow)].GroupKey);
}

void TBorlexCxTableView::NotifyLayout()
{
    // Between BeginUpdate and EndUpdate of the grid nothing is sent; the last EndUpdate calls this
    // for the table views. The charts hear about the change in the same step.
    if (!FGrid.InUpdate()) {
        FGrid.UI().ViewLayoutChanged(this);
        FGrid.ChartsFollowView(this, true);
    }
}

// Focus changes go out even while layout notices are held back. The false tells the charts that
// the layout is the same and that moving to the record may be enough.
void TBorlexCxTableView::NotifyFocus()
{
    FGrid.UI().FocusChanged(this);
    FGrid.ChartsFollowView(this, false);
}

// ---- Focus and records ------------------------------------------------------------------------------

bool TBorlexCxTableView::SetFocusedBorlexRecordIndex(int recordIndex)
{
    // The answer says whether the focus is where it was asked to be, so an index that is focused
    // already counts as success.
    if (!FDataSource || recordIndex == FFocusedRecordIndex)
        return true;
    // The target is held as a record, because posting can change the indexes. If an untouched new
    // record stands at index 0 and the user goes to index 1, the post removes the new record and
    // the target is then found at index 0.
    TWClass_Record* target = FDataSource->GetRecord(recordIndex);
    if (FEditRecord && FEditRecord != target) {
        // A refused post keeps the focus on the record with the error.
        if (!PostEdit())
            return false;
        recordIndex = FDataSource->IndexOfRecord(target);
    }
    // The selection belongs to the place the focus leaves. With an empty selection the focused
    // record counts as the selected one.
    FSelected.clear();
    FFocusedRecordIndex = recordIndex;
    FocusedRecordChanged();
    return true;
}

void TBorlexCxTableView::FocusedRecordChanged()
{
    // During a rebuild the columns and rows do not fit together yet, so neither the owner nor the
    // details are told.
    if (InBuildColumns)
        return;
    TWClass_Record* record = FocusedBorlexRecord();
    // Set by DoInsert for a record that is appended, and used up by the one change of focus that
    // follows. The owner's call-back and the dictionary lists are left out for it, while details
    // and charts still follow the new record.
    if (SkipSenselessRowChangeAfterAppend) {
        SkipSenselessRowChangeAfterAppend = false;
    } else {
        if (OnDictionaryRestriction)
            RefillDictionaryLists(record, true);
        if (OnFocusedRecordChanged)
            OnFocusedRecordChanged(this, record, FFocusedFieldIndex);
    }
    FGrid.MasterRecordChanged(this);
    NotifyFocus();
}

TWClass_Record* TBorlexCxTableView::FocusedBorlexRecord() const
{
    return FDataSource ? FDataSource->GetRecord(FFocusedRecordIndex) : nullptr;
}

TWClass_Record* TBorlexCxTableView::GetPreviousBorlexRecord(const TWClass_Record* record) const
{
    // The first record has no previous one (its index minus one would read as the focused record).
    const int index = FDataSource ? FDataSource->IndexOfRecord(record) : -1;
    return index > 0 ? FDataSource->GetRecord(index - 1) : nullptr;
}

// Moves the focus without checking the cell that is left, unlike FocusColumn. FocusInvalidCell
// needs that, because a second check on the way would get between the error and its cell.
void TBorlexCxTableView::SetFocusedFieldIndex(int fieldIndex)
{
    if (fieldIndex == -1)
        return;
    for (TBorlexCxColumn& column : FColumns)
        if (column.FieldIndex == fieldIndex && !column.Visible) {
            // A hidden column is shown again, since the focus could not be seen in it.
            column.Visible = true;
            NotifyLayout();
        }
    FFocusedFieldIndex = fieldIndex;
    NotifyFocus();
}

// The change of column made by the user. It returns false when the cell being left does not pass
// its check; the focus has then been put on that cell and the error has been shown.
bool TBorlexCxTableView::FocusColumn(int fieldIndex)
{
    if (fieldIndex == FFocusedFieldIndex)
        return true;
    if (InBuildColumns) {
        FFocusedFieldIndex = fieldIndex;
        return true;
    }
    // DoInsert sets this flag while it moves to the first column of a new record, which has
    // nothing to check yet. It is good for one change of column.
    if (SkipFocusedItemChangedOnNewRecord) {
        SkipFocusedItemChangedOnNewRecord = false;
        FFocusedFieldIndex = fieldIndex;
        NotifyFocus();
        return true;
    }
    TWClass_Record* record = FocusedBorlexRecord();
    // Just the single cell is checked here. The record as a whole is checked when it is posted.
    if (record && FFocusedFieldIndex >= 0 && !CheckCell(record, FFocusedFieldIndex))
        return false;
    FFocusedFieldIndex = fieldIndex;
    if (OnFocusedItemChanged && fieldIndex >= 0)
        OnFocusedItemChanged(this, record, fieldIndex);
    NotifyFocus();
    return true;
}

TWClass_FieldDef* TBorlexCxTableView::FocusedField() const
{
    return FDataSource ? FDataSource->FieldDef(FFocusedFieldIndex) : nullptr;
}

QString TBorlexCxTableView::MasterRecordKey() const
{
    return FDataSource ? FDataSource->MasterKey() : QString();
}

int TBorlexCxTableView::GetSelectedRecords(std::vector<TWClass_Record*>& selected) const
{
    selected.clear();
    if (!FDataSource)
        return 0;
    // Without a selection the focused record stands in for it, so commands such as deleting work
    // on the current record.
    if (FSelected.isEmpty()) {
        if (TWClass_Record* record = FocusedBorlexRecord())
            selected.push_back(record);
        return int(selected.size());
    }
    // Going through FDataRows gives the records in the order shown and leaves out selected ones
    // that the filter hides.
    for (int index : FDataRows)
        if (FSelected.contains(index))
            selected.push_back(FDataSource->GetRecord(index));
    return int(selected.size());
}

int TBorlexCxTableView::SetSelectedRecordsFlag() const
{
    TWClass_Table* table = BorlexTable();
    if (!table)
        return 0;
    // The old marks are taken off first; otherwise records selected at an earlier call would stay
    // marked in the table.
    table->TableData()->UnSelectAll();
    std::vector<TWClass_Record*> selected;
    GetSelectedRecords(selected);
    for (TWClass_Record* record : selected)
        record->RecordSelected = true;
    return int(selected.size());
}

int TBorlexCxTableView::GetFilteredRecords(std::vector<TWClass_Record*>& filtered) const
{
    filtered.clear();
    for (int index : FDataRows)
        filtered.push_back(FDataSource->GetRecord(index));
    return int(filtered.size());
}

void TBorlexCxTableView::SelectRow(int viewRow, bool selected)
{
    if (viewRow < 0 || viewRow >= RowCount())
        return;
    const TBorlexCxRow& row = FRows[size_t(viewRow)];
    std::vector<int> indexes;
    if (row.IsGroup) {
        // The group's records follow it in the shown records.
        const int first = viewRow + 1 < RowCount() ? viewRow + 1 : viewRow;
        int start = -1;
        for (int r = first; r < RowCount() && start < 0; ++r)
            start = FRows[size_t(r)].RecordIndex;
        const auto at = std::find(FDataRows.begin(), FDataRows.end(), start);
        for (auto it = at; it != FDataRows.end() && int(it - at) < row.GroupRecordCount; ++it)
            indexes.push_back(*it);
    } else {
        indexes.push_back(row.RecordIndex);
    }
    for (int index : indexes) {
        if (selected)
            FSelected.insert(index);
        else
            FSelected.remove(index);
    }
    NotifyLayout();
}

bool TBorlexCxTableView::IsRowSelected(int viewRow) const
{
    const int index = RecordIndexOfRow(viewRow);
    if (index < 0)
        return false;
    // With an empty selection the focused row is reported as selected, which matches what
    // GetSelectedRecords returns.
    return FSelected.isEmpty() ? index == FFocusedRecordIndex : FSelected.contains(index);
}

void TBorlexCxTableView::ClearSelection()
{
    FSelected.clear();
    NotifyLayout();
}

void TBorlexCxTableView::SelectAll()
{
    // Takes the records that pass the filter, including those hidden in collapsed groups.
    for (int index : FDataRows)
        FSelected.insert(index);
    NotifyLayout();
}

// ---- Columns ----------------------------------------------------------------------------------------

int TBorlexCxTableView::ColumnOfField(int fieldIndex) const
{
    // A column's position changes when columns are moved, whereas its field index does not. Code
    // that moves columns has to look the position up again afterwards.
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].FieldIndex == fieldIndex)
            return int(i);
    return -1;
}

// The pointer leads into FColumns and is good until the columns are moved or built again. It is
// null for a field without a column.
const TBorlexCxColumn* TBorlexCxTableView::ColumnByField(int fieldIndex) const
{
    const int column = ColumnOfField(fieldIndex);
    return column >= 0 ? &FColumns[size_t(column)] : nullptr;
}

std::vector<int> TBorlexCxTableView::VisibleFieldIndexes() const
{
    std::vector<int> fields;
    // Grouped columns are left out because their values appear as group rows. The order is that of
    // the grid, which Tab and Shift+Tab follow.
    for (const TBorlexCxColumn& column : FColumns)
        if (column.Visible && column.GroupIndex < 0)
            fields.push_back(column.FieldIndex);
    return fields;
}

void TBorlexCxTableView::GetGridFieldNames(QStringList& list) const
{
    for (const TBorlexCxColumn& column : FColumns)
        if (column.FieldDef)
            list.append(column.FieldDef->Field_Name());
}

void TBorlexCxTableView::SetColumnVisible(const QString& fieldName, bool visible)
{
    for (TBorlexCxColumn& column : FColumns)
        if (column.FieldDef && column.FieldDef->IsField(fieldName)) {
            column.Visible = visible;
            NotifyLayout();
            return;
        }
}

bool TBorlexCxTableView::IsColumnVisible(const QString& fieldName) const
{
    for (const TBorlexCxColumn& column : FColumns)
        if (column.FieldDef && column.FieldDef->IsField(fieldName))
            return column.Visible;
    return false;
}

void TBorlexCxTableView::ColumnApplyBestFit(const QString& fieldName)
{
    for (TBorlexCxColumn& column : FColumns) {
        if (!column.FieldDef || !column.FieldDef->IsField(fieldName))
            continue;
        const QFontMetrics metrics(FGrid.UI().ContentFont());
        // The widest of the caption plus 20 and the cell texts plus 10 decides: a caption of 60
        // pixels and a longest text of 75 give max(80, 85) = 85. All filtered records are
        // measured, so the time grows with their number.
        int width = metrics.horizontalAdvance(column.Caption) + 20;
        for (int index : FDataRows)
            width = std::max(width, metrics.horizontalAdvance(FDataSource->DisplayText(
                                        FDataSource->GetRecord(index), column.FieldIndex)) +
                                        10);
        column.Width = width;
        NotifyLayout();
        return;
    }
}

void TBorlexCxTableView::SetColumnSorting(const QString& fieldName, TBorlexCxSortOrder order)
{
    for (TBorlexCxColumn& column : FColumns)
        if (column.FieldDef && column.FieldDef->IsField(fieldName)) {
            // The sorting of other columns is kept here, whereas SortByColumn removes it.
            column.SortOrder = order;
            column.SortIndex = 0;
            RebuildRows();
            NotifyLayout();
            return;
        }
}

void TBorlexCxTableView::SortByColumn(int fieldIndex, TBorlexCxSortOrder order)
{
    for (TBorlexCxColumn& column : FColumns) {
        // Grouped columns keep their direction; sorting by another column then orders the records
        // inside the groups.
        if (column.GroupIndex >= 0)
            continue;
        const bool target = column.FieldIndex == fieldIndex;
        column.SortOrder = target ? order : gcx_soNone;
        column.SortIndex = target && order != gcx_soNone ? 0 : -1;
    }
    RebuildRows();
    NotifyLayout();
}

// Takes the column out of the grouping, puts it in at the wanted place and numbers the grouped
// columns again from 0. With A at 0 and B at 1, placing C at 1 gives A 0, C 1, B 2. A negative
// index leaves the column ungrouped.
void TBorlexCxTableView::SetColumnGroupIndex(int fieldIndex, int groupIndex)
{
    // The pointers into FColumns stay good, since this method neither adds nor removes a column.
    std::vector<TBorlexCxColumn*> grouped;
    for (TBorlexCxColumn& column : FColumns) {
        if (column.FieldIndex == fieldIndex)
            column.GroupIndex = -1;
        else if (column.GroupIndex >= 0)
            grouped.push_back(&column);
    }
    std::sort(grouped.begin(), grouped.end(), [](const TBorlexCxColumn* a, const TBorlexCxColumn* b) {
        return a->GroupIndex < b->GroupIndex;
    });
    const int column = ColumnOfField(fieldIndex);
    if (column >= 0 && groupIndex >= 0) {
        // An index beyond the end is taken as the last place, so the group numbers have no gaps.
        groupIndex = std::min(groupIndex, int(grouped.size()));
        grouped.insert(grouped.begin() + groupIndex, &FColumns[size_t(column)]);
    }
    for (size_t i = 0; i < grouped.size(); ++i)
        grouped[i]->GroupIndex = int(i);
    RebuildRows();
    NotifyLayout();
}

void TBorlexCxTableView::SetColumnWidth(int fieldIndex, int width)
{
    // Stores the width without sending a layout notice.
    const int column = ColumnOfField(fieldIndex);
    if (column >= 0)
        FColumns[size_t(column)].Width = width;
}

// The position counts inside the column's own band, and a column cannot leave its band. With A and
// B in band 0 and C, D, E in band 1, moving C to position 1 gives A, B, D, C, E; a position of 9
// would put it behind E.
void TBorlexCxTableView::MoveColumn(int fieldIndex, int bandPosition)
{
    const int from = ColumnOfField(fieldIndex);
    if (from < 0)
        return;
    // A copy is taken because the erase destroys the column in its old place.
    const TBorlexCxColumn moved = FColumns[size_t(from)];
    FColumns.erase(FColumns.begin() + from);
    int bandStart = 0;
    while (bandStart < int(FColumns.size()) && FColumns[size_t(bandStart)].Band < moved.Band)
        ++bandStart;
    int bandEnd = bandStart;
    while (bandEnd < int(FColumns.size()) && FColumns[size_t(bandEnd)].Band == moved.Band)
        ++bandEnd;
    // The band limits were found after the erase, so bandEnd is the place just behind the last
    // remaining column of the band.
    const int to = std::clamp(bandStart + std::max(bandPosition, 0), bandStart, bandEnd);
    FColumns.insert(FColumns.begin() + to, moved);
    // ApplyView moves many columns in a row and sends one notice itself at the end.
    if (!InBuildColumns)
        NotifyLayout();
}

void TBorlexCxTableView::AssignColumnWidth(const TBorlexCxTableView& source)
{
    // Columns are matched by field name, as the two views may show different tables with different
    // field indexes.
    for (TBorlexCxColumn& column : FColumns) {
        if (!column.FieldDef)
            continue;
        for (const TBorlexCxColumn& other : source.FColumns)
            if (other.FieldDef && other.FieldDef->Field_Name() == column.FieldDef->Field_Name())
                column.Width = other.Width;
    }
    NotifyLayout();
}

// Estimates a width per column from the field definition, without looking at the records. A number
// of characters is worked out by field type, measured as that many digits and then compared with
// the caption. The limit is the client width less the scroll bar, so no column is made wider than
// the window.
void TBorlexCxTableView::InitializeColWidths(bool useShortNamesForCalculation)
{
    const TWClass_Table* table = BorlexTable();
    if (!table)
        return;
    const QFontMetrics metrics(FGrid.UI().ContentFont());
    const int limit = std::max(0, FGrid.UI().ClientWidth() - FGrid.UI().VerticalScrollBarWidth());
    const bool linkTable = table->TableStructure()->Description()->Tab_Type() == 12;
    for (TBorlexCxColumn& column : FColumns) {
        const TWClass_FieldDef* field = column.FieldDef;
        if (!field)
            continue;
        if (linkTable && (field->IsField(u"INVIDT"_s) || field->IsField(u"LNKINVIDT"_s))) {
            // The division comes first and is done in whole numbers: a limit of 905 gives 100 * 4
            // = 400.
            column.Width = limit / 9 * 4;
            break;
        }
        const QString type = field->Field_Type();
        const TVAL_InpFldType input = field->DictionaryInputType();
        int count = 0;
        if (type == u"N"_s) {
            if (field->EditExponent()) {
                count = 10;
            } else {
                int32_t length = 0;
                int32_t decimals = 0;
                field->GetDisplayUnits(length, decimals);
                // A field with length 6 and 2 decimals takes 6 + 2 + 1 = 9 characters, the last
                // one for the decimal point.
                count = length + decimals + (decimals > 0 ? 1 : 0);
            }
            // Very short numeric fields get one more character.
            if (field->Field_Len() <= 4)
                ++count;
        } else if (field->IsDicField() && (input == TVQK_Single || input == TVQK_SingleNorm ||
                                           input == TVQK_Multi || input == TVKK_NoEditC)) {
            // The field format is read as a number of characters; a text that is no number gives 0
            // and leads to 60.
            count = field->Field_Fmt().trimmed().toInt();
            if (count <= 0)
                count = 60;
        } else if (type == u"C"_s || type == u"M"_s || type == u"@"_s) {
            count = field->Field_Len();
            // Without a format the field length counts, cut to 60 for fields of 80 or more.
            if (field->Field_Fmt().isEmpty()) {
                if (field->Field_Len() >= 80)
                    count = 60;
            } else {
                int format = field->Field_Fmt().trimmed().toInt();
                if (format <= 0)
                    format = 60;
                // Type M takes the format as it stands; the other types are held to their length,
                // so a format of 40 on a field of length 25 gives 25.
                count = type == u"M"_s ? format : std::min(format, int(field->Field_Len()));
            }
            if (field->Field_Name().compare(u"WEMSG"_s, Qt::CaseInsensitive) == 0)
                count = 250;
        } else if (type == u"D"_s || type == u"S"_s) {
            count = UserFormatSettings().DateSeparator != u'.' ? 12 : 11;
            if (type == u"S"_s)
                count += 8;
        } else {
            count = field->Field_Len() ? field->Field_Len() : 20;
        }
        int width = metrics.horizontalAdvance(QString(count, u'8'));
        if (type == u"D"_s || type == u"S"_s)
            width += 17;
        const QString caption = useShortNamesForCalculation ? field->Field_Name() : field->Field_Long();
        // The caption with its 37 pixels is the lower bound: a caption of 100 and digits of 90
        // pixels give a width of 137.
        width = std::max(width, metrics.horizontalAdvance(caption) + 37);
        column.Width = std::min(width, limit);
    }
    NotifyLayout();
}

bool TBorlexCxTableView::HeaderShortNames() const
{
    return FUserView->ViewNeeded()->ShortNamesInHeader();
}

void TBorlexCxTableView::SetHeaderShortNames(bool value)
{
    if (value == HeaderShortNames())
        return;
    // The flag is kept in the current saved view and not in this object, so it changes with the
    // view. PropagateHeaderFlags then carries it into the stored settings.
    FUserView->ViewNeeded()->SetShortNamesInHeader(value);
    RefreshHeaderNames();
    PropagateHeaderFlags();
}

bool TBorlexCxTableView::HeaderUnits() const
{
    return FUserView->ViewNeeded()->FieldUnitsInHeader();
}

void TBorlexCxTableView::SetHeaderUnits(bool value)
{
    if (value == HeaderUnits())
        return;
    FUserView->ViewNeeded()->SetFieldUnitsInHeader(value);
    RefreshHeaderNames();
    PropagateHeaderFlags();
}

QString TBorlexCxTableView::FieldLongName(const TWClass_FieldDef* field) const
{
    if (!field)
        return QString();
    // The localized name is used when the grid asks for it and the field has one; otherwise the
    // long name is the fallback.
    if (FGrid.UseLocalizedFieldNames) {
        const QString localized = field->Field_LocalizedLong();
        if (!localized.isEmpty())
            return localized;
    }
    return field->Field_Long();
}

QString TBorlexCxTableView::ColumnCaption(const TBorlexCxColumn& column) const
{
    const TWClass_FieldDef* field = column.FieldDef;
    if (!field)
        return QString();
    QString caption = HeaderShortNames() ? field->Field_Name() : FieldLongName(field);
    if (HeaderUnits())
        return field->CheckAddFieldUnit(caption, FDataSource ? FDataSource->UnitSystemGUID() : QString());
    // Without units the caption is cut at the bracket: "Length [m]" becomes "Length".
    const qsizetype bracket = caption.indexOf(u'[');
    if (bracket >= 0)
        caption.truncate(bracket);
    return caption.trimmed();
}

void TBorlexCxTableView::RefreshHeaderNames()
{
    for (TBorlexCxColumn& column : FColumns)
        column.Caption = ColumnCaption(column);
    NotifyLayout();
}

// ---- Filter -------------------------------------------------------------------------------------------

void TBorlexCxTableView::SetFilter(const QString& fieldName, TBorlexCxFilterOperator operatorKind,
                                   const QString& displayValue, const QString& operatorValue)
{
    // Replaces the whole filter, conditions on other fields included, by this one condition. An
    // unknown field name leaves the present filter alone.
    for (const TBorlexCxColumn& column : FColumns) {
        if (!column.FieldDef || !column.FieldDef->IsField(fieldName))
            continue;
        TBorlexCxFilterCriteria filter;
        filter.Conditions.push_back(
            {column.FieldIndex, operatorKind, operatorValue.isEmpty() ? displayValue : operatorValue});
        SetFilterCriteria(filter, true);
        return;
    }
}

void TBorlexCxTableView::ClearFilter()
{
    // The empty filter does not enter the list of last filters, so the one just removed can still
    // be chosen there.
    SetFilterCriteria(TBorlexCxFilterCriteria(), false);
}

void TBorlexCxTableView::SetFilterCriteria(const TBorlexCxFilterCriteria& filter, bool active)
{
    // Setting the filter that is already in force, for example to switch it on or off, does not
    // touch the list of last filters.
    if (!filter.IsEmpty() && !(filter == FFilter)) {
        // The last filters used, newest first, each once.
        FMRUFilters.erase(std::remove(FMRUFilters.begin(), FMRUFilters.end(), filter), FMRUFilters.end());
        FMRUFilters.insert(FMRUFilters.begin(), filter);
        if (FMRUFilters.size() > 10)
            FMRUFilters.resize(10);
    }
    FFilter = filter;
    // A filter can be kept while it is inactive and be switched on again later. An empty one does
    // not count as active.
    FFilterActive = active && !filter.IsEmpty();
    RebuildRows();
    NotifyLayout();
}

QStringList TBorlexCxTableView::FilterValues(int fieldIndex) const
{
    QStringList values;
    if (!FDataSource)
        return values;
    // Leaves out the conditions on this field, so its list still offers the values that its own
    // filter hides. The conditions on the other fields stay and shorten the list to values that
    // can occur together with them.
    TBorlexCxFilterCriteria others = FFilter;
    others.RemoveField(fieldIndex);
    QSet<QString> seen;
    for (int i = 0; i < FDataSource->RecordCount(); ++i) {
        const TWClass_Record* record = FDataSource->GetRecord(i);
        if (FFilterActive &&
            !others.Matches([this, record](int f) { return SortKey(record, f); },
                            [this](int f, const QString& text) { return ParseKey(f, text); }))
            continue;
        const QString text = FDataSource->DisplayText(record, fieldIndex);
        if (!seen.contains(text)) {
            seen.insert(text);
            values.append(text);
        }
    }
    // The texts are compared as keys of the field, so numbers appear as 2, 10 and not as 10, 2,
    // and dates in order of time.
    std::sort(values.begin(), values.end(), [this, fieldIndex](const QString& a, const QString& b) {
        return TBorlexCxFilterCriteria::CompareKeys(ParseKey(fieldIndex, a), ParseKey(fieldIndex, b)) < 0;
    });
    return values;
}

QString TBorlexCxTableView::FilterText() const
{
    return FFilter.FilterText([this](int fieldIndex) {
        const TBorlexCxColumn* column = ColumnByField(fieldIndex);
        // A condition on a field without a column shows the field index instead of a caption.
        return column ? column->Caption : QString::number(fieldIndex);
    });
}

// ---- Footer -------------------------------------------------------------------------------------------

void TBorlexCxTableView::AddFooterSummary(int fieldIndex, TBorlexCxSummaryKind kind)
{
    // A request without a kind, or for a field without a column, is ignored.
    if (kind != gcx_skNone && ColumnOfField(fieldIndex) >= 0)
        FSummaryItems.push_back({fieldIndex, kind});
}

// Builds a format with a positive and a negative section. A real field with 2 decimals and the
// kind sum gives "SUM=0.00;SUM=-0.00". FormatSummaryValue picks the section by the sign of the
// value.
QString TBorlexCxTableView::FooterSummaryFormat(const TBorlexCxSummaryItem& item) const
{
    const TWClass_FieldDef* field = FDataSource ? FDataSource->FieldDef(item.FieldIndex) : nullptr;
    if (!field || !field->FieldTypeNumeric())
        return u"0"_s;
    QString base;
    const TWClass_FieldValidate* options = field->ValidateOptions();
    if (FDataSource->ValidationType(item.FieldIndex) == VRealV && options)
        base = u"0."_s + QString(options->ValidateFloatMaxDec(), u'0');
    else
        base = item.Kind == gcx_skAverage ? u"0.00"_s : u"0"_s;
    // A real field with no decimals would end in a bare point, which is cut off here.
    if (base == u"0."_s)
        base = u"0"_s;
    switch (item.Kind) {
    case gcx_skSum:
        return u"SUM="_s + base + u";SUM=-"_s + base;
    case gcx_skMin:
        return u"MIN="_s + base + u";MIN=-"_s + base;
    case gcx_skMax:
        return u"MAX="_s + base + u";MAX=-"_s + base;
    case gcx_skAverage:
        return u"AVG="_s + base + u";AVG=-"_s + base;
    default:
        return u"0"_s;
    }
}

// Works on the filtered records, including those in collapsed groups. The return value says
// whether there is something to show; for false the footer cell stays empty.
bool TBorlexCxTableView::CalculateSummary(const TBorlexCxSummaryItem& item, double& value) const
{
    value = 0.0;
    if (!FDataSource)
        return false;
    int count = 0;
    double sum = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    for (int index : FDataRows) {
        const QVariant cell = FDataSource->GetValue(FDataSource->GetRecord(index), item.FieldIndex);
        // Cells without a value neither count nor enter the average: 2, 4 and an empty cell give
        // 3.
        if (cell.isNull())
            continue;
        bool ok = true;
        const double number = cell.toDouble(&ok);
        // A content that is no number is passed over for calculations, but it does count as an
        // entry for the kind count.
        if (!ok && item.Kind != gcx_skCount)
            continue;
        // The first number sets both limits. Starting from 0 would give 0 as the minimum of 5 and
        // 7.
        if (count == 0)
            minimum = maximum = number;
        minimum = std::min(minimum, number);
        maximum = std::max(maximum, number);
        sum += number;
        ++count;
    }
    switch (item.Kind) {
    case gcx_skSum:
        value = sum;
        break;
    case gcx_skMin:
        value = minimum;
        break;
    case gcx_skMax:
        value = maximum;
        break;
    case gcx_skCount:
        value = count;
        // A count of 0 is a result worth showing, while a sum or an average of no values is not.
        return true;
    case gcx_skAverage:
        value = count ? sum / count : 0.0;
        break;
    default:
        return false;
    }
    return count > 0;
}

// With "SUM=0.00;SUM=-0.00" the value -3.456 takes the second section: the prefix is "SUM=-", and
// the value without its sign is rounded to 3.46, which gives "SUM=-3.46". With one section the
// number keeps its own sign.
QString TBorlexCxTableView::FormatSummaryValue(const QString& format, double value)
{
    const QStringList sections = format.split(u';');
    const bool negative = value < 0 && sections.size() > 1;
    QString prefix;
    int decimals = 0;
    ParseSummarySection(negative ? sections[1] : sections[0], prefix, decimals);
    const double shown = negative ? -value : value;
    QString digits = QString::number(shown, 'f', decimals);
    if (UserFormatSettings().DecimalSeparator != u'.')
        digits.replace(u'.', UserFormatSettings().DecimalSeparator);
    return prefix + digits;
}

QString TBorlexCxTableView::FooterSummaryText(const TBorlexCxSummaryItem& item) const
{
    double value = 0.0;
    if (!CalculateSummary(item, value))
        return QString();
    return FormatSummaryValue(FooterSummaryFormat(item), value);
}

// ---- Notifications ----------------------------------------------------------------------------------

void TBorlexCxTableView::DataChanged()
{
    if (!FDataSource)
        return;
    // The focus follows the record and not its number, because records may have been added or
    // removed before it.
    TWClass_Record* focused = FocusedBorlexRecord();
    FDataSource->DataChanged();
    int index = FDataSource->IndexOfRecord(focused);
    if (index < 0 && FDataSource->RecordCount() > 0)
        index = std::clamp(FFocusedRecordIndex, 0, FDataSource->RecordCount() - 1);
    FFocusedRecordIndex = index;
    // The selection holds indexes of the old record list, which could now mean other records.
    FSelected.clear();
    RebuildRows();
    // The details read the focused index, so they are refilled once it has its new value.
    FGrid.MasterRecordChanged(this);
    NotifyLayout();
}

void TBorlexCxTableView::LanguageChanged()
{
    RefreshHeaderNames();
    // The false asks for the lists to be filled again even where the owner gives no restriction,
    // because their texts depend on the language.
    RefillDictionaryLists(FocusedBorlexRecord(), false);
}

void TBorlexCxTableView::UnitSystemChanged()
{
    // The table structure and the data source switch first. Captions with units and the sort keys,
    // which are converted to the unit system, are worked out from them afterwards.
    if (TWClass_Table* table = BorlexTable())
        table->TableStructure()->UnitSystemChanged();
    if (FDataSource)
        FDataSource->UnitSystemChanged();
    RefreshHeaderNames();
    DataChanged();
}

// ---- Drawing ----------------------------------------------------------------------------------------

QColor TBorlexCxTableView::GreyTextColor()
{
    // A palette exists just in a program with a QGuiApplication. Without one, for example in a
    // console program, a fixed grey is used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    return QColor(128, 128, 128);
}

// The appearance is built up in layers, each able to replace the one before: colour of the band
// and row, selection, text colour by edit rights, then the owner's choices. The owner's frame
// colour, cross colour and comment marker are added for rows with a record.
TBorlexCxCellDrawInfo TBorlexCxTableView::CellDrawInfo(int viewRow, int fieldIndex) const
{
    TBorlexCxCellDrawInfo info;
    TWClass_Record* record = RecordOfRow(viewRow);
    const TBorlexCxColumn* column = ColumnByField(fieldIndex);
    const bool odd = viewRow % 2 == 1;
    if (column && column->Band == 0)
        info.BackgroundColor = odd ? FixedOddRowColor : FixedEvenRowColor;
    else
        info.BackgroundColor = odd ? OddRowColor : EvenRowColor;
    if (IsRowSelected(viewRow))
        info.BackgroundColor = SelectedRowColor;
    // Outside data-edit mode the whole text is grey; in the mode just the cells that cannot be
    // edited are.
    info.TextColor = FDataEditMode ? QColor(Qt::black) : GreyTextColor();
    if (record && !State_CanEditCell(record, fieldIndex))
        info.TextColor = GreyTextColor();
    if (record && OnCellDrawOptions) {
        // The owner works on a copy of the background, so that a comparison afterwards shows
        // whether it chose a colour of its own. The result goes to the drawing code as
        // OwnerBackground.
        QColor background = info.BackgroundColor;
        OnCellDrawOptions(const_cast<TBorlexCxTableView*>(this), record, column ? column->FieldDef : nullptr,
                          fieldIndex, odd, background, info.TextColor, info.FontName, info.FontStyle);
        info.OwnerBackground = background != info.BackgroundColor;
        info.BackgroundColor = background;
    }
    if (record) {
        // A field without a column still gets its definition, taken from the data source.
        TWClass_FieldDef* field = column ? column->FieldDef : FDataSource->FieldDef(fieldIndex);
        auto* self = const_cast<TBorlexCxTableView*>(this);
        QColor color;
        if (OnCellFrameColor && OnCellFrameColor(self, record, field, fieldIndex, color))
            info.FrameColor = color;
        if (OnCellXColor && OnCellXColor(self, record, field, fieldIndex, color))
            info.XColor = color;
        info.CommentMarker = (HandleExtMesValComments && !record->GetValueExtComment(fieldIndex).isEmpty()) ||
                             (HandleExtMesValText && !record->GetValueExtText(fieldIndex).isEmpty());
        info.Text = FDataSource->DisplayText(record, fieldIndex);
    } else if (viewRow >= 0 && viewRow < RowCount() && FRows[size_t(viewRow)].IsGroup) {
        info.Text = FRows[size_t(viewRow)].GroupText;
    }
    return info;
}

// The first hint found wins: an error from loading the field's dictionary, then the comment in the
// marked corner, then the owner's hint and at last the text of a memo.
QString TBorlexCxTableView::CellHint(int viewRow, int fieldIndex, QPoint pointInCell, int cellWidth) const
{
    TWClass_Record* record = RecordOfRow(viewRow);
    const TWClass_FieldDef* field = FDataSource ? FDataSource->FieldDef(fieldIndex) : nullptr;
    if (!record || !field)
        return QString();
    if (const TWClass_DictionaryRegistration* registration = DictionaryRegistration()) {
        const QString error =
            field->IsDicField() ? registration->DatabaseLoadError(field->Field_Dic()) : QString();
        if (!error.isEmpty())
            return error;
    }
    // The corner is the 8 by 8 pixels at the upper right: in a cell 100 wide it begins behind x =
    // 92 and ends above y = 8. Where both kinds are switched on, the comment is taken and not the
    // text.
    if ((HandleExtMesValComments || HandleExtMesValText) && pointInCell.x() > cellWidth - 8 &&
        pointInCell.y() < 8) {
        const QString hint = HandleExtMesValComments ? record->GetValueExtComment(fieldIndex)
                                                     : record->GetValueExtText(fieldIndex);
        if (!hint.isEmpty())
            return hint;
    }
    if (OnCellHint) {
        QString hint;
        OnCellHint(const_cast<TBorlexCxTableView*>(this), record, fieldIndex, hint);
        if (!hint.isEmpty())
            return hint;
    }
    if (FDataSource->ValidationType(fieldIndex) == VMemoV)
        return record->GetValue(fieldIndex);
    return QString();
}

void TBorlexCxTableView::CellClick(int viewRow, int fieldIndex, const QRect& cellRect, bool doubleClick)
{
    TWClass_Record* record = RecordOfRow(viewRow);
    // Clicks on group rows or outside the rows have no record and are not passed on.
    if (!record)
        return;
    if (doubleClick ? bool(OnCellDblClick) : bool(OnCellClick))
        (doubleClick ? OnCellDblClick : OnCellClick)(this, record, fieldIndex, cellRect);
}

// ---- Saved views --------------------------------------------------------------------------------------

namespace TBorlexCxTableViewDetail {

// The three parts of a settings name "path|section|value"; false unless all three are there.
bool SplitViewSettingsName(const QString& name, QStringList& parts)
{
    parts = name.split(u'|');
    return parts.size() == 3 &&
           std::none_of(parts.begin(), parts.end(), [](const QString& p) { return p.isEmpty(); });
}

} // namespace TBorlexCxTableViewDetail

void TBorlexCxTableView::LoadUserViews()
{
    QStringList parts;
    // A view without a full settings name is not stored at all; its saved views live as long as
    // the view.
    if (!SplitViewSettingsName(ViewSettingsName, parts))
        return;
    // The stored value is read into a new object, which replaces the present one just when reading
    // has succeeded. If nothing is stored, the present views remain.
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexCxUserView>();
    try {
        if (loaded->LoadBorlexClassFromStreamRegistry(parts[0], parts[1], parts[2]))
            FUserView = std::move(loaded);
    } catch (const std::exception&) {
        // A damaged value leaves the views empty.
        FUserView = TW_Borlex::CreateRoot<TWClass_BorlexCxUserView>();
    }
}

void TBorlexCxTableView::SaveUserViews()
{
    QStringList parts;
    if (!SplitViewSettingsName(ViewSettingsName, parts))
        return;
    // An empty name means the automatic view, which remembers how the user left the grid. A named
    // view is not touched by closing and changes just when it is saved on purpose.
    if (FGrid.CurrentUserViewName().isEmpty())
        CaptureView(*FUserView->DefaultViewNeeded());
    try {
        FUserView->SaveBorlexClassToStreamRegistry(parts[0], parts[1], parts[2]);
    } catch (const std::exception&) {
        // Settings that cannot be written are not worth a message when a window closes.
    }
}

void TBorlexCxTableView::CaptureView(TWClass_BorlexCxView& view)
{
    // Both flags are read from the current saved view, and that may be the very one Reset clears
    // next. They are written back below.
    const bool shortNames = HeaderShortNames();
    const bool units = HeaderUnits();
    view.Reset();
    // Positions are counted per band, as MoveColumn expects them: A and B in band 0 with C and D
    // in band 1 are stored as 0, 1, 0, 1.
    std::map<int, int> bandPositions;
    for (const TBorlexCxColumn& column : FColumns) {
        const int position = bandPositions[column.Band]++;
        if (!column.FieldDef)
            continue;
        auto* saved = view.Columns()->AddClassToCollection<TWClass_BorlexCxColumn>();
        saved->SetFieldName(column.FieldDef->Field_Name());
        saved->SetColIndex(position);
        saved->SetVisible(column.Visible);
        saved->SetWidth(column.Width);
        saved->SetGroupIndex(column.GroupIndex);
        saved->SetSortOrder(column.SortOrder);
        saved->SetSortIndex(column.SortIndex);
    }
    view.SetShortNamesInHeader(shortNames);
    view.SetFieldUnitsInHeader(units);
    // ApplyView restores the filter from the hex form; the readable text beside it is not read
    // back there.
    view.Filter()->SetFilterHex(FFilter.IsEmpty() ? QString() : FFilter.ToHex());
    view.Filter()->SetFilterText(FilterText());
    view.SetFilterActive(FFilterActive);
    for (const TBorlexCxFilterCriteria& filter : FMRUFilters) {
        auto* saved = view.MRUFilters()->AddClassToCollection<TWClass_BorlexCxFilter>();
        saved->SetFilterHex(filter.ToHex());
        saved->SetFilterText(filter.FilterText([this](int f) {
            const TBorlexCxColumn* column = ColumnByField(f);
            return column ? column->Caption : QString::number(f);
        }));
    }
    view.SetFooterVisible(FooterVisible);
    view.SetGroupByBoxVisible(GroupByBoxVisible);
    // The summaries are stored on the saved columns and therefore come after those have been
    // added. A summary whose field has no saved column is left out.
    for (const TBorlexCxSummaryItem& item : FSummaryItems) {
        const TBorlexCxColumn* column = ColumnByField(item.FieldIndex);
        if (!column || !column->FieldDef)
            continue;
        if (TWClass_BorlexCxColumn* saved = view.Columns()->FindColumn(column->FieldDef->Field_Name()))
            saved->SetFooterSummaryKind(item.Kind);
    }
}

void TBorlexCxTableView::ApplyView(const TWClass_BorlexCxView& view)
{
    // Keeps MoveColumn from sending a layout notice for each column; one follows at the end.
    InBuildColumns = true;
    const TWClass_BorlexCxColumns* saved = view.Columns();
    // CaptureView stored the columns from left to right, and they are put in place in that order,
    // so a column already placed is not pushed away by a later one. From A, B, C with C, A, B
    // saved, moving C to 0 gives the saved order at once, and the other moves change nothing.
    for (qsizetype i = 0; i < saved->Count(); ++i) {
        const TWClass_BorlexCxColumn* savedColumn = saved->Column(i);
        if (!savedColumn)
            continue;
        int fieldIndex = -1;
        for (const TBorlexCxColumn& column : FColumns)
            if (column.FieldDef && column.FieldDef->IsField(savedColumn->FieldName()))
                fieldIndex = column.FieldIndex;
        if (fieldIndex < 0)
            continue; // the field has gone
        MoveColumn(fieldIndex, savedColumn->ColIndex());
        // The column is looked up after the move, because moving shifts the elements of FColumns.
        TBorlexCxColumn& column = FColumns[size_t(ColumnOfField(fieldIndex))];
        column.Visible = savedColumn->Visible();
        // A width of -1 means that none was stored, so the calculated one stays.
        if (savedColumn->Width() != -1)
            column.Width = savedColumn->Width();
        column.GroupIndex = savedColumn->GroupIndex();
        column.SortOrder = savedColumn->SortOrder();
        column.SortIndex = savedColumn->SortIndex();
        if (savedColumn->FooterSummaryKind() != gcx_skNone)
            AddFooterSummary(fieldIndex, savedColumn->FooterSummaryKind());
    }
    for (const TBorlexCxColumn& column : FColumns)
        if (column.FieldDef && column.FieldDef->IsField(u"INVID"_s)) {
            // This field goes to the front of its band whatever the saved view says. The loop has
            // to end here, since the move changes the vector it runs over.
            MoveColumn(column.FieldIndex, 0);
            break;
        }
    TBorlexCxFilterCriteria filter;
    if (filter.FromHex(view.Filter()->FilterHex()))
        FFilter = filter;
    FFilterActive = view.FilterActive() && !FFilter.IsEmpty();
    for (qsizetype i = 0; i < view.MRUFilters()->Count(); ++i) {
        TBorlexCxFilterCriteria mru;
        if (view.MRUFilters()->Filter(i) && mru.FromHex(view.MRUFilters()->Filter(i)->FilterHex()))
            FMRUFilters.push_back(mru);
    }
    FooterVisible = view.FooterVisible();
    GroupByBoxVisible = view.GroupByBoxVisible();
    InBuildColumns = false;
    RefreshHeaderNames();
    RebuildRows();
    NotifyLayout();
}

void TBorlexCxTableView::ApplyCurrentView()
{
    if (const TWClass_BorlexCxView* view = FUserView->FindView(FGrid.CurrentUserViewName()))
        ApplyView(*view);
}

void TBorlexCxTableView::ResetView()
{
    InBuildColumns = true;
    // The present columns are put back into the order of the field list, which is the order
    // BuildColumns started with. They are copied and not built anew, so their fields, bands and
    // editor kinds are kept.
    std::vector<TBorlexCxColumn> columns;
    for (qsizetype i = 0; i < FFieldList->Count(); ++i) {
        const int column = ColumnOfField(int(FFieldList->GetID(i)));
        if (column >= 0)
            columns.push_back(FColumns[size_t(column)]);
    }
    for (TBorlexCxColumn& column : columns) {
        column.Visible = true;
        column.GroupIndex = -1;
        column.SortOrder = gcx_soNone;
        column.SortIndex = -1;
    }
    FColumns = columns;
    InitializeColWidths(false);
    FSummaryItems.clear();
    FFilter.Clear();
    FFilterActive = false;
    FMRUFilters.clear();
    FooterVisible = false;
    GroupByBoxVisible = IsTopLevel();
    InBuildColumns = false;
    // The reset look is stored as the automatic view at once. Without that, the next time the
    // automatic view is applied the old look would come back.
    CaptureView(*FUserView->DefaultViewNeeded());
    FUserView->SetLastView(QString());
    RefreshHeaderNames();
    RebuildRows();
    NotifyLayout();
}

void TBorlexCxTableView::PropagateHeaderFlags()
{
    const TWClass_Table* table = BorlexTable();
    // Just tables of this type share their header settings across windows.
    if (!table || table->TableStructure()->Description()->Tab_Type() != 17)
        return;
    const QString path = u"ChildWindows\\MesEdit\\"_s + table->TableStructure()->Description()->Tab_Desc();
    const QString section = u"ViewSettings"_s;
    QStringList names;
    // Each name under the section is a stored set of views. The flags are written into all that
    // can be read, so grids opened later show the same kind of captions.
    Ext_RegReadSection(path, section, names);
    const bool shortNames = HeaderShortNames();
    const bool units = HeaderUnits();
    for (const QString& name : names) {
        // The try block stands inside the loop, so one value that cannot be read does not stop the
        // others from being changed.
        try {
            auto stored = TW_Borlex::CreateRoot<TWClass_BorlexCxUserView>();
            if (!stored->LoadBorlexClassFromStreamRegistry(path, section, name))
                continue;
            // The empty name finds the automatic view. Named views keep the header flags they were
            // saved with.
            TWClass_BorlexCxView* automatic = stored->FindView(QString());
            if (!automatic)
                continue;
            automatic->SetShortNamesInHeader(shortNames);
            automatic->SetFieldUnitsInHeader(units);
            stored->SaveBorlexClassToStreamRegistry(path, section, name);
        } catch (const std::exception&) {
            // A damaged value stays as it is.
        }
    }
}

// ---- Editing ------------------------------------------------------------------------------------------

void TBorlexCxTableView::SetDataEditMode(bool value)
{
    FDataEditMode = value;
    NotifyLayout();
}

QString TBorlexCxTableView::EmptyViewText() const
{
    QString text = u'<' + LocalizedString(4717) + u'>';
    if (FDataEditMode)
        text += u'\n' + LocalizedString(5162);
    return text;
}

bool TBorlexCxTableView::State_CanEditCell(const TWClass_Record* record, int fieldIndex) const
{
    const TWClass_Table* table = BorlexTable();
    // A negative field index asks about the record as a whole and depends on the mode alone,
    // before the owner has its say.
    bool allow = FDataEditMode && (fieldIndex < 0 || (table && table->EDIT_CanEditField(fieldIndex)));
    // The owner receives the answer reached so far and may turn it either way, so it can also open
    // a cell that the table locks.
    if (record && OnCanEditCell)
        OnCanEditCell(const_cast<TBorlexCxTableView*>(this), const_cast<TWClass_Record*>(record), fieldIndex,
                      allow);
    return allow;
}

bool TBorlexCxTableView::State_CanAddRecord(bool showFilterMessage) const
{
    // The filter stops a new record just for callers that ask for the message: under a filter the
    // new record could disappear as soon as it is posted.
    if (showFilterMessage && State_HasActiveFilter()) {
        MessageBoxRes(4738, 4737, mtInformation);
        return false;
    }
    const TWClass_Table* table = BorlexTable();
    // Table options 4 and 7 each rule out new records.
    return FDataEditMode && table && !table->TableStructure()->HasTableOption(4) &&
           !table->TableStructure()->HasTableOption(7);
}

bool TBorlexCxTableView::State_CanDeleteRecord() const
{
    const TWClass_Table* table = BorlexTable();
    // AllowDeleting opens the deletion outside data-edit mode; the description of the table can
    // still forbid it.
    if (!table || !(FDataEditMode || AllowDeleting))
        return false;
    const TWClass_TableDescription* description = table->TableStructure()->Description();
    return description->AllowEdit() && description->AllowDeleteRecord();
}

// Marks the record as being edited and takes a copy of its values for CancelEdit. A new record
// needs no copy, since cancelling deletes it. The call has to come before the first write, or the
// copy would hold the new value.
void TBorlexCxTableView::BeginRecordEdit(TWClass_Record* record, bool inserting)
{
    FEditRecord = record;
    FEditInserting = inserting;
    FEditModified = false;
    FEditSnapshot.reset();
    if (!inserting && record) {
        FEditSnapshot = TW_Borlex::CreateRoot<TWClass_Record>();
        FEditSnapshot->AssignValues(*record);
    }
}

void TBorlexCxTableView::BeginEditBeside(TWClass_Record* record)
{
    if (!record)
        return;
    // A repeated call for the same record keeps the first copy, so cancelling goes back to the
    // state before the first change. The edit counts as modified from the start, because the
    // change is made outside the grid's own editor.
    if (FEditRecord != record)
        BeginRecordEdit(record, false);
    FEditModified = true;
}

// Just forgets the edit. It neither checks nor restores anything, so callers have done that before
// or are about to delete the record.
void TBorlexCxTableView::EndRecordEdit()
{
    FEditRecord = nullptr;
    FEditInserting = false;
    FEditModified = false;
    FEditSnapshot.reset();
}

TWClass_Record* TBorlexCxTableView::InsertRecordCommand()
{
    if (!State_CanAddRecord(true))
        return nullptr;
    // Tells DoInsert that this is an insertion by command, for which the owner's record-change
    // call-back is to run.
    InsertingRecord = true;
    // The new record goes in front of the focused one; without a focused record it is appended.
    return DoInsert(false, FocusedBorlexRecord());
}

TWClass_Record* TBorlexCxTableView::AppendRecordCommand()
{
    if (!State_CanAddRecord(true))
        return nullptr;
    return DoInsert(true, nullptr);
}

TWClass_Record* TBorlexCxTableView::DoInsert(bool append, const TWClass_Record* before)
{
    // The flag is read and cleared at once, so that none of the early returns below leaves it set
    // for a later insertion.
    const bool remembered = InsertingRecord;
    InsertingRecord = false;
    if (!FDataSource)
        return nullptr;
    // There is one edit at a time: an open one has to be posted first, and if it is refused no new
    // record is made.
    if (FEditRecord && !PostEdit())
        return nullptr;
    if (!State_CanAddRecord(false))
        return nullptr;
    TWClass_Record* focused = FocusedBorlexRecord();
    bool allow = true;
    if (OnBeforeInsertRecord)
        OnBeforeInsertRecord(this, focused, allow);
    if (!allow)
        return nullptr;
    SkipSenselessRowChangeAfterAppend = !remembered;
    BorlexTable()->Edit_BeforeInsertRecord(focused);
    TWClass_Record* record =
        append || !before ? FDataSource->AppendRecord() : FDataSource->InsertRecord(before);
    if (!record) {
        // Cleared again because no change of focus follows. Left set, it would swallow the
        // call-back of the next real change.
        SkipSenselessRowChangeAfterAppend = false;
        return nullptr;
    }
    // Set by DuplicateRecord for the time of its run. The table can adjust the copied values
    // afterwards, before the owner sees the record.
    if (DuplicateRecordSource) {
        record->AssignValues(*DuplicateRecordSource);
        BorlexTable()->Edit_AfterRecordDuplicate(record);
    }
    if (OnAfterInsertRecord)
        OnAfterInsertRecord(this, record, DuplicateRecordSource != nullptr);
    record->RecordReadOnlyType = rroyt_NotCalculated;
    // The edit starts before the rows are rebuilt, because the record being edited passes the
    // filter. In the other order an empty new record could be filtered out at once.
    BeginRecordEdit(record, true);
    RebuildRows();
    const std::vector<int> visible = VisibleFieldIndexes();
    const int first = visible.empty() ? -1 : visible.front();
    // The move to the first column would otherwise check a cell of a record that nothing has been
    // typed into.
    if (first >= 0 && FFocusedFieldIndex != first)
        SkipFocusedItemChangedOnNewRecord = true;
    FSelected.clear();
    FFocusedRecordIndex = FDataSource->IndexOfRecord(record);
    FocusedRecordChanged();
    if (first >= 0)
        FocusColumn(first);
    // Cleared in case FocusColumn did not use it up; otherwise a later change of column would go
    // unchecked.
    SkipFocusedItemChangedOnNewRecord = false;
    NotifyLayout();
    return record;
}

bool TBorlexCxTableView::BeforePost()
{
    TWClass_Record* record = FEditRecord;
    if (!record)
        return true;
    // A view that has lost the focus reports its error without record and field, so the message
    // appears but the focus is not pulled back to the old cell.
    const bool focusedView = FGrid.FocusedTableView() == this;
    if (IsRecordInvalid(record, -1)) {
        FMessageHandler->PostReport(focusedView ? record : nullptr,
                                    focusedView ? FValidInfo.InFieldIndex : -1);
        return false;
    }
    // Plausibility errors are reported and do not stop the post, unlike the record check above.
    if (FGrid.CheckPlausibilitiesOnPost && HasPlausibilityErrors(record))
        FMessageHandler->PostReport(nullptr, -1);
    if (OnRecordPost)
        OnRecordPost(this, record, FEditInserting ? GcxPost_Insert : GcxPost_Update);
    return true;
}

bool TBorlexCxTableView::UntouchedNewRecord() const
{
    // Text in an open editor counts too, even though it has not reached the record yet.
    return IsInserting() && !FEditModified && !FGrid.UI().EditorModified();
}

// Returns true when no edit is open any more, whether it was posted or an empty new record was
// dropped. False means that the check refused the record: in the focused view the edit stays open
// so the user can correct it, while another view cancels it.
bool TBorlexCxTableView::PostEdit()
{
    if (!FEditRecord)
        return true;
    // A new record nothing was typed into (left by Tab in the last cell or by the insert button)
    // goes without a check, as it goes when the user leaves it.
    if (UntouchedNewRecord()) {
        CancelEdit();
        return true;
    }
    // A new record has its key once its posted values are taken over: its detail levels follow.
    const bool inserted = FEditInserting;
    bool posted = false;
    try {
        posted = BeforePost();
    } catch (...) {
        // A view without the focus cannot keep an open edit that the user no longer sees, so it is
        // given up before the exception goes on.
        if (FGrid.FocusedTableView() != this)
            CancelEdit();
        throw;
    }
    if (!posted) {
        if (FGrid.FocusedTableView() != this)
            CancelEdit();
        return false;
    }
    // The edit ends before the rows are rebuilt, so the filter applies to the record again and may
    // now hide it.
    EndRecordEdit();
    if (inserted)
        FGrid.MasterRecordChanged(this);
    // The shown rows move only where values decide them (filter, sorting, grouping).
    if (RowsDependOnValues())
        RebuildRows();
    NotifyLayout();
    return true;
}

bool TBorlexCxTableView::RowsDependOnValues() const
{
    if (State_HasActiveFilter() || OnFilterRecord)
        return true;
    return std::any_of(FColumns.begin(), FColumns.end(), [](const TBorlexCxColumn& column) {
        return column.GroupIndex >= 0 || column.SortOrder != gcx_soNone;
    });
}

void TBorlexCxTableView::CancelEdit()
{
    if (!FEditRecord)
        return;
    // Kept in a local variable, because EndRecordEdit clears FEditRecord before the record is
    // deleted.
    TWClass_Record* record = FEditRecord;
    if (FEditInserting) {
        CancelInsertedRecord = true;
        // The index has to be taken before the deletion. Afterwards the record is no longer found.
        const int index = FDataSource->IndexOfRecord(record);
        EndRecordEdit();
        FDataSource->DeleteRecord(record);
        // If the new record was the last of 5 at index 4, the focus goes to min(4, 3) = 3. If it
        // was inserted at 2, the index stays 2 and now means the record that had moved down. With
        // no record left the result is -1.
        if (FFocusedRecordIndex >= FDataSource->RecordCount() || FFocusedRecordIndex == index)
            FFocusedRecordIndex = std::min(index, FDataSource->RecordCount() - 1);
        RebuildRows();
        CancelInsertedRecord = false;
        // The focus is back on a record of the table: its detail levels show that record's.
        FGrid.MasterRecordChanged(this);
        if (OnAfterDeleteRecord)
            OnAfterDeleteRecord(this);
    } else {
        if (FEditSnapshot)
            record->AssignValues(*FEditSnapshot);
        EndRecordEdit();
        RebuildRows();
    }
    if (TWClass_Record* focused = FocusedBorlexRecord(); focused && OnRecordCancel) {
        focused->RecordReadOnlyType = rroyt_NotCalculated;
        OnRecordCancel(this, focused);
    }
    NotifyLayout();
}

bool TBorlexCxTableView::ExecuteDuplicateRecordDialog(bool showDetails, bool& asLast, bool& withDetails)
{
    return FGrid.UI().ExecuteDuplicateRecordDialog(showDetails, asLast, withDetails);
}

void TBorlexCxTableView::DuplicateRecord()
{
    // The destructor clears the source on each way out of this method, also when a call throws. A
    // source left behind would turn the next inserted record into a copy.
    struct TClearSource
    {
        TBorlexCxTableView* View;
        ~TClearSource() { View->DuplicateRecordSource = nullptr; }
    } clearSource{this};
    if (!FDataEditMode || !State_CanAddRecord(true))
        return;
    TWClass_Record* source = FocusedBorlexRecord();
    if (!source)
        return;
    DuplicateRecordSource = source;
    // A record with errors is not copied; the faulty cell gets the focus and the message instead.
    if (!CheckRecord(source, -1))
        return;
    // These are the answers used when the grid does not ask: the copy goes to the end and without
    // its details.
    bool asLast = true;
    bool withDetails = false;
    if (FGrid.AskDuplicateOptions &&
        !ExecuteDuplicateRecordDialog(!FGrid.DetailViewsOf(this).empty(), asLast, withDetails))
        return;
    if (FEditRecord && !PostEdit())
        return;
    TWClass_Record* duplicate = nullptr;
    if (asLast) {
        duplicate = DoInsert(true, nullptr);
    } else {
        // For a copy beside the original, the next shown record is looked for, passing over group
        // rows, and the copy is inserted before it. If none follows, the copy is appended.
        const int row = RowOfRecordIndex(FDataSource->IndexOfRecord(source));
        TWClass_Record* next = nullptr;
        for (int r = row + 1; r > 0 && r < RowCount() && !next; ++r)
            next = RecordOfRow(r);
        duplicate = next ? DoInsert(false, next) : DoInsert(true, nullptr);
    }
    if (!duplicate)
        return;
    // A copy nobody has typed into would count as an untouched new record, and PostEdit would
    // remove it again.
    FEditModified = true;
    PostEdit();
    FSelected.clear();
    // Copying the detail records is left to the owner, which learns from withDetails whether the
    // user wanted it.
    if (OnAfterDuplicateRecord)
        OnAfterDuplicateRecord(this, FocusedBorlexRecord(), source, withDetails);
}

bool TBorlexCxTableView::ConfirmDeleteRecords(int count)
{
    const QString text =
        LocalizedStringFmt(4746, {TWVariant::FromInt32(count)}) + u"\n\n"_s + LocalizedString(4747);
    return MessageDialogText(text, LocalizedString(4748), {mbYes, mbNo}, mbNo, mtWarning) == mrYes;
}

// Asks about a single record. A locked one is refused with a message that names the reason;
// otherwise the owner may refuse.
bool TBorlexCxTableView::CanDeleteRecordOf(TWClass_Record* record)
{
    if (!record)
        return false;
    if (record->RecordLockType != rlockt_None) {
        const uint16_t what = record->RecordLockType == rlockt_HasMeasurements ? 2441 : 2857;
        MessageBoxResFmt(2682, {TWVariant(LocalizedString(what))}, 2159, mtInformation);
        return false;
    }
    bool allow = true;
    if (OnBeforeDeleteRecord)
        OnBeforeDeleteRecord(this, record, allow);
    return allow;
}

// Deletes the records after one question for all of them. DeleteLoopStart, DeleteSelected and
// DeleteDeleted keep the state of the run: with 3 records the first sets the number to 3 and asks,
// the others are not asked about, and the third sets DeleteLoopStart again for the next run. The
// return value says whether anything was deleted.
bool TBorlexCxTableView::DeleteRecordsByComponent(std::vector<TWClass_Record*> records)
{
    // The records are asked for one by one and go together at the end: the table and its views
    // are rebuilt once, not once per record.
    std::vector<TWClass_Record*> deleted;
    const auto deleteAsked = [&] {
        if (deleted.empty())
            return false;
        FDataSource->DeleteRecords(deleted);
        // The list is emptied before AfterDelete runs the owner's call-backs. If one of them
        // throws, the list holds no records that have already gone.
        deleted.clear();
        AfterDelete();
        return true;
    };
    // Ends the run early and makes the next one ask again. Records agreed to before the break are
    // still deleted by the last line of the method.
    const auto abortDeletion = [this] {
        if (DeleteSelected > 1)
            FSelected.clear();
        DeleteLoopStart = true;
    };
    try {
        for (TWClass_Record* record : records) {
            if (!State_CanDeleteRecord()) {
                abortDeletion();
                break;
            }
            if (DeleteLoopStart) {
                DeleteSelected = int(records.size());
                DeleteLoopStart = DeleteSelected <= 1;
                DeleteDeleted = 0;
                if (!ConfirmDeleteRecords(DeleteSelected)) {
                    abortDeletion();
                    break;
                }
            }
            if (!CanDeleteRecordOf(record)) {
                abortDeletion();
                break;
            }
            if (DeleteSelected > 1 && ++DeleteDeleted >= DeleteSelected)
                DeleteLoopStart = true;
            // The edit is dropped without a check, because a record about to be deleted need not
            // be valid.
            if (record == FEditRecord)
                EndRecordEdit();
            deleted.push_back(record);
        }
    } catch (...) {
        // What was agreed to before the failure is deleted, as it would have been one by one.
        deleteAsked();
        throw;
    }
    return deleteAsked();
}

void TBorlexCxTableView::AfterDelete()
{
    FSelected.clear();
    // The focus keeps its index and so lands on the record that moved up; behind the end it goes
    // to the last one, and to -1 when none is left.
    if (FFocusedRecordIndex >= FDataSource->RecordCount())
        FFocusedRecordIndex = FDataSource->RecordCount() - 1;
    // The rows are rebuilt before the call-backs, which may ask the view for its rows.
    RebuildRows();
    if (OnAfterDeleteRecord)
        OnAfterDeleteRecord(this);
    FocusedRecordChanged();
    NotifyLayout();
}

void TBorlexCxTableView::DeleteRecordsCommand()
{
    if (!State_CanDeleteRecord() || !FDataSource)
        return;
    // A new record that has not been posted is given up by cancelling, which deletes it from the
    // data source and puts the focus right.
    if (IsInserting()) {
        if (ConfirmDeleteRecords(1))
            CancelEdit();
        return;
    }
    if (!OnDeleteRecords) {
        std::vector<TWClass_Record*> records;
        GetSelectedRecords(records);
        DeleteRecordsByComponent(records);
        return;
    }
    // With an owner that deletes by itself, layout notices are held back until its work is
    // complete. EndUpdate has to be reached on both ways, or the grid would stay silent from then
    // on.
    FGrid.BeginUpdate();
    try {
        if (OnDeleteRecords(this)) {
            DataChanged();
            FSelected.clear();
        }
    } catch (...) {
        // The owner may have deleted some records before it failed, so the data is read again in
        // this case too.
        DataChanged();
        FSelected.clear();
        FGrid.EndUpdate();
        throw;
    }
    FGrid.EndUpdate();
}

// Asks once for the whole selection and then passes over records that are locked or refused,
// whereas DeleteRecordsByComponent stops at the first of them. The table data deletes the records;
// this method rebuilds no rows itself.
bool TBorlexCxTableView::DeleteSelectedRecords()
{
    std::vector<TWClass_Record*> records;
    if (!GetSelectedRecords(records) || !ConfirmDeleteRecords(int(records.size())))
        return false;
    std::vector<TWClass_Record*> deleted;
    for (TWClass_Record* record : records) {
        // A locked record stays: deleting it would orphan its measurement values or documents.
        if (!CanDeleteRecordOf(record))
            continue;
        if (record == FEditRecord)
            EndRecordEdit();
        deleted.push_back(record);
    }
    BorlexTable()->TableData()->DeleteRecords(deleted);
    return true;
}

// Goes from the focused row to the next one with a record, passing over group rows. The step must
// not be 0, as the loop would then not get off a group row. The result says whether the focus
// moved or a record was appended.
bool TBorlexCxTableView::MoveFocusedRow(int step)
{
    if (!FDataSource)
        return false;
    int row = FocusedRow();
    for (int r = row + step; r >= 0 && r < RowCount(); r += step)
        if (RecordIndexOfRow(r) >= 0)
            return SetFocusedBorlexRecordIndex(RecordIndexOfRow(r));
    // Moving down past the last record appends a new one where that is allowed. This is how Down
    // and Tab lead on to a new record.
    if (step > 0 && State_CanAddRecord(false))
        return AppendRecordCommand() != nullptr;
    return false;
}

// Returns true when the key has been dealt with, even if nothing moved, so that the caller does
// not handle it a second time. False leaves the key to the editor or the window.
bool TBorlexCxTableView::HandleKey(int key, Qt::KeyboardModifiers modifiers, bool inEditor)
{
    // Other modifiers, such as the one Qt sets for keys of the number pad, are masked out so that
    // the comparisons below still match.
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const std::vector<int> visible = VisibleFieldIndexes();
    const auto position = std::find(visible.begin(), visible.end(), FFocusedFieldIndex);
    const int column = position == visible.end() ? -1 : int(position - visible.begin());
    // Taken before a key acts, because changing the cell or the row alters the answer.
    const bool untouchedNewRecord = UntouchedNewRecord();
    const int row = FocusedRow();
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        if (column >= 0 && column + 1 < int(visible.size())) {
            FocusColumn(visible[size_t(column) + 1]);
            return true;
        }
        // Trailing group rows, as a collapsed last group has them, do not count as the end of the
        // records.
        int lastRecordRow = RowCount() - 1;
        while (lastRecordRow >= 0 && RecordIndexOfRow(lastRecordRow) < 0)
            --lastRecordRow;
        if (row == lastRecordRow && untouchedNewRecord)
            return true; // an empty new record is never followed by a second one
        if (!MoveFocusedRow(1))
            return true;
        // If a record was appended, DoInsert has already put the focus on its first column.
        if (!visible.empty() && !IsInserting())
            FocusColumn(visible.front());
        return true;
    }
    // Qt reports Shift+Tab as Key_Backtab on most systems; both forms are accepted.
    if ((key == Qt::Key_Backtab || key == Qt::Key_Tab) && mods == Qt::ShiftModifier) {
        if (column > 0) {
            FocusColumn(visible[size_t(column) - 1]);
            return true;
        }
        int firstRecordRow = 0;
        while (firstRecordRow < RowCount() && RecordIndexOfRow(firstRecordRow) < 0)
            ++firstRecordRow;
        // In the first cell of the first record there is nowhere to go back to, so the key is used
        // up without effect.
        if (row == firstRecordRow)
            return true;
        if (MoveFocusedRow(-1) && !visible.empty())
            FocusColumn(visible.back());
        return true;
    }
    // Down is taken with or without modifiers. On an untouched new record it does nothing, so
    // empty records do not pile up.
    if (key == Qt::Key_Down) {
        if (untouchedNewRecord)
            return true;
        MoveFocusedRow(1);
        return true;
    }
    if (key == Qt::Key_Up && mods == Qt::NoModifier) {
        MoveFocusedRow(-1);
        return true;
    }
    if ((key == Qt::Key_End || key == Qt::Key_Home) && mods == Qt::ControlModifier) {
        FGrid.GoTo(key == Qt::Key_End ? 1 : 0);
        return true;
    }
    // Esc outside a cell editor gives up the record's edit (the cell editor takes the first Esc
    // for its own text).
    if (key == Qt::Key_Escape && mods == Qt::NoModifier && !inEditor && FEditRecord) {
        CancelEdit();
        return true;
    }
    if (key == Qt::Key_Insert && mods == Qt::NoModifier) {
        InsertRecordCommand();
        return true;
    }
    if (key == Qt::Key_Delete && mods == Qt::ControlModifier) {
        DeleteRecordsCommand();
        return true;
    }
    // Delete alone does nothing outside an editor, so a record cannot go by accident; Ctrl+Delete
    // is the command for it. Inside an editor the key is passed on to edit the text.
    if (key == Qt::Key_Delete && mods == Qt::NoModifier && !inEditor)
        return true;
    if (key == Qt::Key_A && mods == Qt::ControlModifier) {
        SelectAll();
        return true;
    }
    if (key == Qt::Key_D && mods == Qt::ControlModifier) {
        DuplicateRecord();
        return true;
    }
    if (key == Qt::Key_F3 && mods == Qt::NoModifier) {
        // The 1 asks for an answer in both cases, so the user also hears that the cell is in
        // order.
        ValidateFocusedCellReport(1);
        return true;
    }
    if (mods == Qt::ControlModifier && BorlexConfig() && BorlexConfig()->ConfigSystem()) {
        // The help key is kept in the configuration. A code that cannot be translated gives 0, and
        // no key matches.
        const int helpKey = QtKeyOfStoredKeyCode(BorlexConfig()->ConfigSystem()->LongHelpShortCut());
        if (helpKey && key == helpKey) {
            ShowFieldLongHelp();
            return true;
        }
    }
    return false;
}

void TBorlexCxTableView::ShowFieldLongHelp()
{
    const TWClass_FieldDef* field = FocusedField();
    const TWClass_MaskItem_Edit* item =
        GridMask && field ? GridMask->FindItem_Edit(field->Field_Name()) : nullptr;
    const TWClass_LocalizeStrings* help = item ? item->LongHelpLocalizeStrings() : nullptr;
    QString text = help ? help->BuildUIString(UserLanguage(), QString()) : QString();
    if (text.isEmpty())
        return;
    // The help text can hold macros whose wording depends on the unit type of this view, so they
    // are replaced before it is shown.
    text = Ext_ReplaceDUMacro(text, DisplayUnitType == tuc_metric);
    MessageDialogText(text, FieldLongName(field), {mbOK}, mbOK, mtInformation);
}

QString TBorlexCxTableView::FieldShortHelp() const
{
    const TWClass_FieldDef* field = FocusedField();
    const TWClass_MaskItem_Edit* item =
        GridMask && field ? GridMask->FindItem_Edit(field->Field_Name()) : nullptr;
    const TWClass_LocalizeStrings* help = item ? item->ShortHelpLocalizeStrings() : nullptr;
    const QString text = help ? help->BuildUIString(UserLanguage(), QString()) : QString();
    return text.isEmpty() ? QString() : u' ' + Ext_ReplaceDUMacro(text, DisplayUnitType == tuc_metric);
}

void TBorlexCxTableView::ShowInputTree(const QString& editorText)
{
    const TWClass_FieldDef* field = FocusedField();
    if (!FDataEditMode || !field || !field->IsDicField())
        return;
    const QString text = Ext_TrimRightBlanks(editorText);
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(field->Field_Dic());
    // The code tree opens for a typed code in a dictionary that is loaded and of this kind;
    // otherwise the user gets a message.
    if (text.isEmpty() || !dictionary || !dictionary->Description()->IsSEP3()) {
        MessageBoxRes(4049, 4048, mtInformation);
        return;
    }
    IBorlexDictionaryInputUI::Current().ShowSEP3CodeTree(field->Field_Dic(), text);
}

// Runs the dictionary query for the focused cell. The text and its selection go in through the
// helper and come back through the parameters, so the open editor can show the result. False means
// that nothing was chosen or that the query could not start.
bool TBorlexCxTableView::DictionaryButtonClick(QString& editorText, int& selStart, int& selLength)
{
    TWClass_Record* record = FocusedBorlexRecord();
    TWClass_FieldDef* field = FocusedField();
    if (!FDataEditMode || !record || !field)
        return false;
    auto* dictionary = dynamic_cast<TWClass_Dictionary*>(field->DICT_GetDictionary());
    if (!dictionary && field->IsDicField()) {
        // A dictionary that did not load says why.
        try {
            TWClass_DictionaryRegistration* registration = DictionaryRegistration();
            dictionary = registration ? registration->LoadDictionary(field->Field_Dic(), nullptr) : nullptr;
            // Thrown and caught in the same method, so that a missing dictionary and one that
            // failed to load lead to the same message.
            if (!dictionary)
                throw EBorlexError::CreateResFmt(1745, {TWVariant(field->Field_Dic())});
        } catch (const EBorlexError& error) {
            MessageDialogText(error.Message(), LocalizedString(2787), {mbOK}, mbOK, mtError);
            return false;
        }
    }
    if (!dictionary)
        return false;
    TDictionaryQueryHelper helper;
    helper.EditText = editorText;
    helper.EditSelStart = selStart;
    helper.EditSelLength = selLength;
    helper.InpFldType = field->DictionaryInputType();
    helper.IsSEPCompatible = false;
    helper.SEPDefWB = 0;
    helper.FieldData = record->GetValue(FFocusedFieldIndex);
    if (OnDictionaryRestriction)
        OnDictionaryRestriction(this, record, FFocusedFieldIndex, helper.Restriction);
    if (!ExecuteDictionaryQuery(dictionary, helper))
        return false;
    if (helper.QK_MultiChanged) {
        record->SetValue(FFocusedFieldIndex, helper.FieldData);
        record->SetRecordState(trst_update);
    }
    editorText = helper.EditText;
    selStart = helper.EditSelStart;
    selLength = helper.EditSelLength;
    if (!FEditRecord)
        BeginRecordEdit(record, false);
    FEditModified = true;
    // A choice of several entries has its field data in the record already. A single entry is
    // treated like typed text and passes through the checks of ApplyEditValue.
    if (!helper.QK_MultiChanged)
        ApplyEditValue(record, FFocusedFieldIndex, editorText);
    // The value has reached the record by now, so the data source is told to pass over the next
    // SetValue.
    FDataSource->SkipNextSetValue = true;
    return true;
}

bool TBorlexCxTableView::LinkButtonClick(QString& editorText)
{
    TWClass_Record* record = FocusedBorlexRecord();
    TWClass_FieldDef* field = FocusedField();
    if (!OnSelectLinkID || !record || !field)
        return false;
    // Picks one of two field pairs: a click in INVIDT sets INVID and INVIDT, a click elsewhere
    // sets LNKINVID and LNKINVIDT. The id and its text are written together so that they keep
    // matching.
    const bool own = field->IsField(u"INVIDT"_s);
    QString text = editorText;
    QString id = record->GetValue(own ? u"INVID"_s : u"LNKINVID"_s);
    if (!OnSelectLinkID(this, !own, text, id))
        return false;
    // The edit starts before the writes, so the copy for CancelEdit still holds the old link.
    if (!FEditRecord)
        BeginRecordEdit(record, false);
    record->SetValue(own ? u"INVID"_s : u"LNKINVID"_s, id);
    record->SetValue(own ? u"INVIDT"_s : u"LNKINVIDT"_s, text);
    record->SetRecordState(trst_update);
    FEditModified = true;
    editorText = text;
    FDataSource->SkipNextSetValue = true;
    return true;
}

bool TBorlexCxTableView::UserButtonClick(QString& editorText)
{
    TWClass_Record* record = FocusedBorlexRecord();
    if (!OnUserBtnContent || !record || FFocusedFieldIndex < 0)
        return false;
    QString content = record->GetValue(FFocusedFieldIndex);
    if (!OnUserBtnContent(this, record, FFocusedFieldIndex, content))
        return false;
    // As with a link, the copy of the record has to be taken before the new content is written.
    if (!FEditRecord)
        BeginRecordEdit(record, false);
    record->SetValue(FFocusedFieldIndex, content);
    record->SetRecordState(trst_update);
    FEditModified = true;
    editorText = content;
    FDataSource->SkipNextSetValue = true;
    return true;
}

void TBorlexCxTableView::RefillDictionaryLists(TWClass_Record* record, bool restricted)
{
    for (const TBorlexCxColumn& column : FColumns)
        if (FDataSource && FDataSource->ValidationType(column.FieldIndex) == VDictComboV)
            RefillDictionaryList(record, column.FieldIndex, restricted);
}

// The list belongs to the field's validation options and not to a cell, so one list serves all
// rows. Where the owner restricts it by record, it has to be filled again when the focus moves to
// another record.
void TBorlexCxTableView::RefillDictionaryList(TWClass_Record* record, int fieldIndex, bool restricted)
{
    TWClass_FieldDef* field = FDataSource ? FDataSource->FieldDef(fieldIndex) : nullptr;
    if (!field || !field->ValidateOptions())
        return;
    TDictionaryQueryRestriction restriction;
    // With restricted set, the list is filled just when the owner names a restriction for this
    // record; otherwise the present one stays. Without it, the list is filled in any case and a
    // restriction is used if there is one.
    if (restricted) {
        if (!record || !OnDictionaryRestriction ||
            !OnDictionaryRestriction(this, record, fieldIndex, restriction))
            return;
    } else if (record && OnDictionaryRestriction) {
        OnDictionaryRestriction(this, record, fieldIndex, restriction);
    }
    const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    const TWClass_Dictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(field->Field_Dic()) : nullptr;
    if (!dictionary)
        return;
    const TDictionaryBuildListOptions options = TDictionaryBuildListOption::dicblo_AddEmptyEntry |
                                                TDictionaryBuildListOption::dicblo_DefineListLanguage;
    TBorlexStringList list;
    dictionary->GetDefaultLongs(list, options, EffectiveLanguageID(), &restriction);
    if (!restriction.InputCategory.isEmpty()) {
        restriction.InputCategory.clear();
        TBorlexStringList all;
        dictionary->GetDefaultLongs(all, options, EffectiveLanguageID(), &restriction);
        field->ValidateOptions()->SetDictionaryLongItems(all);
    } else {
        field->ValidateOptions()->SetDictionaryLongItems(list);
    }
    NotifyLayout();
}

// ---- Checks of entered values ------------------------------------------------------------------------

bool TBorlexCxTableView::GridTextToDate(const QString& text, bool withTime, double& value)
{
    value = 0.0;
    const QString trimmed = text.trimmed();
    // An empty text is a valid answer with the value 0, which callers take as no date.
    if (trimmed.isEmpty())
        return true;
    // Three readings are tried in turn: the user's own format, then day, month and year, then the
    // local form. The first that succeeds wins, so a text that fits more than one follows the
    // user's format.
    if (Ext_TryUserTextToDateTime(trimmed, value))
        return true;
    if (Ext_TryStrToDateTimeDMY(trimmed, value))
        return true;
    try {
        // The local reading answers 0 for what it cannot read.
        value = withTime ? Ext_StrToDateTimeLocal(trimmed) : Ext_StrToDateLocal(trimmed);
        return value != 0.0;
    } catch (const std::exception&) {
        value = 0.0;
        return false;
    }
}

void TBorlexCxTableView::ShowMessageText(const QString& text, uint16_t caption, int dialogType)
{
    MessageDialogText(text, LocalizedString(caption), {mbOK}, mbOK, TMsgDlgType(dialogType));
}

// The way a typed value takes into its record: dates are read, the table and then the owner check
// the value, and after that the edit is opened and the content written. A refusal returns false
// before the record is touched and leaves its reason in FValidInfo. A cell that cannot be edited
// gives true, as there is nothing to refuse.
bool TBorlexCxTableView::ApplyEditValue(TWClass_Record* record, int fieldIndex, const QString& value)
{
    TWClass_Table* table = BorlexTable();
    TWClass_FieldDef* field = FDataSource ? FDataSource->FieldDef(fieldIndex) : nullptr;
    if (!record || !table || !field || !State_CanEditCell(record, fieldIndex))
        return true;
    FValidInfo.Clear();
    QString text = value;
    double cellDate = 0.0;
    const TWClass_FieldValidate* options = field->ValidateOptions();
    // Times are texts the field check reads; dates and time stamps become their values.
    if (options && options->IsCxDateValidation() && options->ValidateType() != VPxTime && !text.isEmpty()) {
        double date = 0.0;
        if (!GridTextToDate(text, options->ValidateType() != VPxDate, date)) {
            FValidInfo.IsValid = false;
            FValidInfo.InFieldIndex = fieldIndex;
            FValidInfo.InvalidClass = record;
            FValidInfo.ErrorMessage = LocalizedStringColon(5896) + u' ' + FieldLongName(field) + u'\n' +
                                      LocalizedStringColon(4716) + u' ' + text + u"\n\n"_s +
                                      LocalizedStringFmt(1645, {TWVariant(text)}) + u'\n' +
                                      LocalizedStringFmt(10310, {TWVariant(Ext_UserDateForm())});
            return false;
        }
        // A text that stands for no date is treated as an emptied cell; otherwise the value goes
        // on in cellDate beside the text.
        if (date == 0.0)
            text.clear();
        else
            cellDate = date;
    }
    table->TableStructure()->PrepareValidationInfo(fieldIndex, FValidInfo);
    FValidInfo.InvalidClass = record;
    QString content = text;
    // While the user is still choosing or typing, the value is written without the checks, which
    // follow when the cell is left.
    if (!IgnoreValidImmediateChange) {
        // The table's check gets a copy that it may rewrite, and the rewritten form is what is
        // stored. If it comes back empty, the typed text is used below.
        QString proposed = text;
        table->Edit_ValidateFieldContent(record, FValidInfo, proposed);
        if (!FValidInfo.IsValid)
            return false;
        content = proposed;
    }
    if (content.isEmpty())
        content = text;
    if (!IgnoreValidImmediateChange && OnCellValidate) {
        OnCellValidate(this, record, fieldIndex, content, cellDate, FValidInfo);
        if (!FValidInfo.IsValid)
            return false;
    }
    // An edit open on another record has to be posted first; if that is refused, this value is not
    // written either. BeginRecordEdit then copies the record before its first change.
    if (FEditRecord != record) {
        if (FEditRecord && !PostEdit())
            return false;
        BeginRecordEdit(record, false);
    }
    // From here on a new record no longer counts as untouched and will be checked when it is
    // posted.
    FEditModified = true;
    auto calculated = TW_Borlex::CreateRoot<TWClass_IDList>();
    table->Edit_ContentFromControl(record, fieldIndex, content, cellDate, calculated.get());
    QString message;
    // The table may work out other fields from the new value; it collects them in calculated, and
    // the owner receives that list below.
    table->Edit_FieldContentChanged(record, fieldIndex, *calculated, message);
    if (!message.isEmpty())
        ShowMessageText(message, 3876, mtInformation);
    // Whether the record can be edited may depend on the new value, so it has to be worked out
    // again.
    record->RecordReadOnlyType = rroyt_NotCalculated;
    if (OnFieldContentChanged) {
        auto refresh = TW_Borlex::CreateRoot<TWClass_IDList>();
        QString calculationMessage;
        OnFieldContentChanged(this, record, fieldIndex, *calculated, *refresh, calculationMessage);
        // The owner names fields whose choices depend on this value; their lists are filled again
        // for this record.
        for (qsizetype i = 0; i < refresh->Count(); ++i)
            RefillDictionaryList(record, int(refresh->GetID(i)), true);
        if (!calculationMessage.isEmpty())
            ShowMessageText(calculationMessage, 3876, mtInformation);
    }
    const int row = FDataSource->IndexOfRecord(record);
    if (row >= 0)
        Q_EMIT FDataSource->dataChanged(FDataSource->index(row, 0),
                                        FDataSource->index(row, std::max(0, FDataSource->columnCount() - 1)));
    // The value charts take the written value.
    if (FGrid.FocusedTableView() == this) {
        for (TBorlexCxChartView* chart : {FGrid.ColumnValuesChartView, FGrid.RowValuesChartView}) {
            if (chart)
                chart->RecordValueCange(record, FDataSource->FieldDef(fieldIndex), fieldIndex);
        }
    }
    return true;
}

void TBorlexCxTableView::RefuseEditorValue()
{
    // The refusal is noted as it stands before the message is shown.
    const TToldRefusal refusal = CurrentRefusal();
    ShowValidationMessage();
    // The window's own check of the cell in the same step (the run of a button that took the
    // focus from the editor) finds the refusal told; the next step tells it again.
    FToldRefusal = refusal;
    // The call is queued and so runs when control is back in the event loop, after the step that
    // is still going on.
    QMetaObject::invokeMethod(
        FMessageHandler.get(), [this] { FToldRefusal = {}; }, Qt::QueuedConnection);
}

bool TBorlexCxTableView::EditorValidate(const QString& editorText)
{
    TWClass_Record* record = FocusedBorlexRecord();
    if (!record || FFocusedFieldIndex < 0)
        return true;
    // The user leaves the cell again: a refusal is told again.
    FToldRefusal = {};
    if (!ApplyEditValue(record, FFocusedFieldIndex, editorText)) {
        RefuseEditorValue();
        return false;
    }
    FDataSource->SkipNextSetValue = true;
    return true;
}

void TBorlexCxTableView::ImmediateChange(const QString& editorText)
{
    TWClass_Record* record = FocusedBorlexRecord();
    if (!record || FFocusedFieldIndex < 0)
        return;
    // The flag holds just for this one call. A text that cannot be read as a date is still turned
    // away, but without a message.
    IgnoreValidImmediateChange = true;
    ApplyEditValue(record, FFocusedFieldIndex, editorText);
    IgnoreValidImmediateChange = false;
}

// Checks the focused cell and its record; bit 2 of options adds the other filtered records. True
// means that nothing was found or that the view is not in data-edit mode. On false the finding is
// in FValidInfo for the caller to show.
bool TBorlexCxTableView::ValidateFocusedCell(int options)
{
    if (!FDataEditMode)
        return true;
    TWClass_Record* record = FocusedBorlexRecord();
    TWClass_Table* table = BorlexTable();
    if (record && table) {
        FValidInfo.Clear();
        table->TableStructure()->PrepareValidationInfo(FFocusedFieldIndex, FValidInfo);
        FValidInfo.InvalidClass = record;
        // Text that is still in the editor is not in the record yet, so it is checked first on its
        // own.
        if (FGrid.UI().EditorOpen() && FGrid.UI().EditorModified()) {
            QString content = FGrid.UI().EditorText();
            table->Edit_ValidateFieldContent(record, FValidInfo, content);
            if (!FValidInfo.IsValid)
                return false;
            if (OnCellValidate) {
                QString cellText = FGrid.UI().EditorText();
                OnCellValidate(this, record, FValidInfo.InFieldIndex, cellText, 0.0, FValidInfo);
                if (!FValidInfo.IsValid)
                    return false;
            }
            // The value goes in with the cell's whole check; a refused one keeps the editor open.
            FGrid.UI().PostEditor();
            // An editor that is still open with a changed text has kept its value because it was
            // refused.
            if (FGrid.UI().EditorOpen() && FGrid.UI().EditorModified())
                return false;
        }
        // A new record nothing was typed into is let go, not checked.
        const bool letGo = record == FEditRecord && UntouchedNewRecord();
        if (!letGo && IsRecordInvalid(record, FValidInfo.InFieldIndex))
            return false;
    }
    if (!(options & 2))
        return true;
    FValidInfo.Clear();
    for (int index : FDataRows) {
        TWClass_Record* other = FDataSource->GetRecord(index);
        // This record has been checked above, including the text of its editor.
        if (other == record)
            continue;
        if (!ValidateRecord(other)) {
            // Names the faulty record, so that FocusInvalidCell can lead the user to it.
            FValidInfo.InvalidClass = other;
            return false;
        }
    }
    return true;
}

bool TBorlexCxTableView::ValidateFocusedCellReport(int options)
{
    // The user asked for the check (F3): its answer is told whatever was told before.
    if (options & 1)
        FToldRefusal = {};
    if (!ValidateFocusedCell(options)) {
        FocusInvalidCell(static_cast<TWClass_Record*>(dynamic_cast<TWClass_Record*>(FValidInfo.InvalidClass)),
                         FValidInfo.InFieldIndex);
        return false;
    }
    // Just a check that the user asked for also reports success; checks run by the program stay
    // silent.
    if (options & 1)
        MessageBoxRes(1642, 1635, mtInformation);
    return true;
}

// Checks the cells of the record that can be edited, first by the rules of the table and then by
// the owner. Locked cells are left out, because the user could not correct them.
bool TBorlexCxTableView::ValidateRecord(TWClass_Record* record)
{
    TWClass_Table* table = BorlexTable();
    if (!record || !table)
        return true;
    FValidInfo.Clear();
    // ShowValidationMessage chooses its dialog by this value; a leftover from a dictionary check
    // would bring up the wrong one.
    FValidInfo.InLayerValidType = TTW_ValidLayerType::rt_standard;
    FValidInfo.InvalidClass = record;
    auto fields = TW_Borlex::CreateRoot<TWClass_IDList>();
    for (const TBorlexCxColumn& column : FColumns)
        if (State_CanEditCell(record, column.FieldIndex))
            fields->AddID(uint32_t(column.FieldIndex));
    table->EDIT_ValidateRecordContent(record, *fields, FValidInfo);
    if (!FValidInfo.IsValid)
        return false;
    if (!OnRecordValidate)
        return true;
    // The owner starts with an empty finding. That also clears the record, which is therefore
    // entered again after the call.
    FValidInfo.Clear();
    OnRecordValidate(this, record, *fields, FValidInfo);
    FValidInfo.InvalidClass = record;
    return FValidInfo.IsValid;
}

// Checks the stored content of a cell, as opposed to the text in an editor. A cell that cannot be
// edited counts as valid, so the user is not held in it.
bool TBorlexCxTableView::ValidateStaticCell(TWClass_Record* record, int fieldIndex)
{
    TWClass_Table* table = BorlexTable();
    if (!table || !State_CanEditCell(record, fieldIndex))
        return true;
    FValidInfo.Clear();
    table->TableStructure()->PrepareValidationInfo(fieldIndex, FValidInfo);
    FValidInfo.InvalidClass = record;
    // A stored text that is no date came from the database (a typed one is refused): it stays as
    // it is, and the cell may be left, until the user changes it.
    const TWClass_FieldDef* field = FDataSource ? FDataSource->FieldDef(fieldIndex) : nullptr;
    const TWClass_FieldValidate* options = field ? field->ValidateOptions() : nullptr;
    // This exception does not hold for tables of type 1, whose dates go on to the check below.
    if (options && (options->ValidateType() == VPxDate || options->ValidateType() == VPxDateTime) &&
        !record->GetValueEmpty(fieldIndex) && table->TableStructure()->Description() &&
        table->TableStructure()->Description()->Tab_Type() != 1)
        return true;
    table->Edit_ValidateStaticFieldContent(record, FValidInfo);
    return FValidInfo.IsValid;
}

bool TBorlexCxTableView::IsRecordInvalid(TWClass_Record* record, int fieldIndex)
{
    // Outside data-edit mode nothing is invalid, so a caller that wants the check has to run it
    // before the mode ends.
    if (!FDataEditMode || !record)
        return false;
    // The single cell comes first, so its own error is the one reported. An index of -1 leaves
    // this step out.
    if (fieldIndex != -1 && !ValidateStaticCell(record, fieldIndex))
        return true;
    return !ValidateRecord(record);
}

bool TBorlexCxTableView::HasPlausibilityErrors(TWClass_Record* record)
{
    TWClass_Table* table = BorlexTable();
    if (!record || !table)
        return false;
    FValidInfo.Clear();
    FValidInfo.InLayerValidType = TTW_ValidLayerType::rt_standard;
    FValidInfo.InvalidClass = record;
    // Errors of this check are about how values fit together and have no say in whether a record
    // is posted; see BeforePost.
    table->Edit_ValidateTablePlausibilities(record, FValidInfo, TWClass_Table::pt_Message);
    return !FValidInfo.IsValid;
}

bool TBorlexCxTableView::CheckRecord(TWClass_Record* record, int fieldIndex)
{
    if (IsRecordInvalid(record, fieldIndex)) {
        // The field named by the finding is preferred; if the check named none, the caller's field
        // gets the focus.
        FocusInvalidCell(record, FValidInfo.InFieldIndex >= 0 ? FValidInfo.InFieldIndex : fieldIndex);
        return false;
    }
    return true;
}

bool TBorlexCxTableView::CheckCell(TWClass_Record* record, int fieldIndex)
{
    if (!ValidateStaticCell(record, fieldIndex)) {
        FocusInvalidCell(record, fieldIndex);
        return false;
    }
    return true;
}

void TBorlexCxTableView::FocusInvalidCell(TWClass_Record* record, int fieldIndex)
{
    // Moving the focus runs call-backs that may start other checks and overwrite FValidInfo, so
    // the message is kept and put back before it is shown.
    const QString message = FValidInfo.ErrorMessage;
    const int index = FDataSource ? FDataSource->IndexOfRecord(record) : -1;
    if (index >= 0 && index != FFocusedRecordIndex) {
        // The index is set directly, since SetFocusedBorlexRecordIndex would post the open edit
        // first and could run into the same error again.
        FFocusedRecordIndex = index;
        FocusedRecordChanged();
    }
    if (fieldIndex != -1)
        SetFocusedFieldIndex(fieldIndex);
    FValidInfo.ErrorMessage = message;
    ShowValidationMessage();
}

void TBorlexCxTableView::FocusLastInvalidCell()
{
    FocusInvalidCell(dynamic_cast<TWClass_Record*>(FValidInfo.InvalidClass), FValidInfo.InFieldIndex);
}

void TBorlexCxTableView::ShowInputError()
{
    FocusLastInvalidCell();
}

// A refusal is made up of the record, the field, the message and the text in the editor. If the
// user types something else, it is a new refusal and is told again.
TBorlexCxTableView::TToldRefusal TBorlexCxTableView::CurrentRefusal() const
{
    TToldRefusal refusal;
    refusal.Told = true;
    refusal.Record = FocusedBorlexRecord();
    refusal.FieldIndex = FFocusedFieldIndex;
    refusal.Message = FValidInfo.ErrorMessage;
    if (FGrid.UI().EditorOpen())
        refusal.EditorText = FGrid.UI().EditorText();
    return refusal;
}

void TBorlexCxTableView::ShowValidationMessage()
{
    if (FToldRefusal.Told && CurrentRefusal() == FToldRefusal)
        return;
    // Findings from a dictionary check carry more than one text and have a dialog of their own.
    if (FValidInfo.InLayerValidType != TTW_ValidLayerType::rt_standard) {
        IBorlexDictionaryInputUI::Current().ShowSEP3InputCheck(FValidInfo);
    } else if (!FValidInfo.ErrorMessage.isEmpty()) {
        // An owner that refused a value with a message of its own leaves the text empty.
        const TMsgDlgType type = FValidInfo.IsWarning ? mtWarning : mtError;
        if (FGrid.UI().EditorOpen()) {
            // With an open editor the message appears at the cell, 5 pixels right of and below the
            // corner given by the window.
            const QPoint at = FGrid.UI().FocusedCellScreenCorner() + QPoint(5, 5);
            MessageDialogTextAt(FValidInfo.ErrorMessage, LocalizedString(1635), {mbOK}, mbOK, type, at.x(),
                                at.y(), ewpt_TopLeft);
        } else {
            MessageDialogText(FValidInfo.ErrorMessage, LocalizedString(1635), {mbOK}, mbOK, type);
        }
    }
}

void TBorlexCxTableView::SetColumnEditorKind(int fieldIndex, TBorlexCxEditorKind kind)
{
    const int column = ColumnOfField(fieldIndex);
    if (column >= 0)
        FColumns[size_t(column)].EditorKind = kind;
}

// ---- Export -----------------------------------------------------------------------------------------

std::vector<TBorlexCxRow> TBorlexCxTableView::RowsForExport(bool expand)
{
    if (!expand || FCollapsedGroups.isEmpty())
        return FRows;
    // The collapsed groups are forgotten for one rebuild, the full list is copied, and the second
    // rebuild brings back the rows the user sees. No layout notice is sent in between, so the
    // screen does not show the expanded state.
    const QSet<QString> collapsed = FCollapsedGroups;
    FCollapsedGroups.clear();
    RebuildRows();
    std::vector<TBorlexCxRow> rows = FRows;
    FCollapsedGroups = collapsed;
    RebuildRows();
    return rows;
}

namespace TBorlexCxTableViewDetail {

// The export writes through the grid's focused view.
TBorlexCxTableView& ExportedView(TBorlexCxTableView& view)
{
    // The grid's focused view is what the user means by an export, even when the command came to
    // another level. Without data in it, the view that was called is written.
    TBorlexCxTableView* focused = view.Grid().FocusedTableView();
    return focused && focused->BorlexCxDataSource() ? *focused : view;
}

void ExportGrid(TBorlexCxTableView& view, TBorlexCxExportType type, const QString& fileName, bool expand)
{
    TBorlexCxTableView& exported = ExportedView(view);
    // While writing, number columns use the spin editor (native values); the numeric editors come
    // back afterwards, also when writing fails.
    struct TEditorScope
    {
        TBorlexCxTableView& View;
        std::vector<int> Fields;
        ~TEditorScope()
        {
            for (int field : Fields)
                View.SetColumnEditorKind(field, gek_Numeric);
            View.Grid().EndUpdate();
        }
    } scope{exported, {}};
    // Nothing stands between the scope object and this call, because the scope's destructor calls
    // EndUpdate on each way out and needs its counterpart.
    exported.Grid().BeginUpdate();
    for (const TBorlexCxColumn& column : exported.Columns())
        if (column.EditorKind == gek_Numeric) {
            // The field is noted before its editor is changed, so the destructor gives it back the
            // numeric editor even if a later step throws.
            scope.Fields.push_back(column.FieldIndex);
            exported.SetColumnEditorKind(column.FieldIndex, gek_Spin);
        }
    TBorlexCxExport(exported, type, expand).Write(fileName);
}

} // namespace TBorlexCxTableViewDetail

void TBorlexCxTableView::ExportViewToXLSX(const QString& fileName, bool expand)
{
    ExportGrid(*this, gcxet_XLSX, fileName, expand);
}

void TBorlexCxTableView::ExportViewToXLS(const QString& fileName, bool expand)
{
    ExportGrid(*this, gcxet_XLS, fileName, expand);
}

void TBorlexCxTableView::ExportViewToXML(const QString& fileName, bool expand)
{
    ExportGrid(*this, gcxet_XML, fileName, expand);
}

void TBorlexCxTableView::ExportViewToHTML(const QString& fileName, bool expand)
{
    ExportGrid(*this, gcxet_HTML, fileName, expand);
}

void TBorlexCxTableView::ExportViewToText(const QString& fileName, bool expand)
{
    ExportGrid(*this, gcxet_Text, fileName, expand);
}

void TBorlexCxTableView::ExportView(const QString& fileName, bool expand)
{
    // The file extension decides the format, in capitals or not: "list.xlsx" goes to
    // ExportViewToXLSX. An extension outside this list writes nothing.
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == u"XLSX"_s)
        ExportViewToXLSX(fileName, expand);
    else if (extension == u"XLS"_s)
        ExportViewToXLS(fileName, expand);
    else if (extension == u"XML"_s)
        ExportViewToXML(fileName, expand);
    else if (extension == u"HTML"_s)
        ExportViewToHTML(fileName, expand);
    else if (extension == u"TXT"_s)
        ExportViewToText(fileName, expand);
}

void TBorlexCxTableView::AddExportFilters(QStringList& filters)
{
    filters.append(LocalizedString(8844));
    // XLS files are written by LibreOffice; without it the format is not offered.
    if (!TBorlexCxExport::XlsConverterProgram().isEmpty())
        filters.append(LocalizedString(4704));
    filters.append(LocalizedString(8845));
    filters.append(LocalizedString(8846));
    filters.append(LocalizedString(8847));
}

void TBorlexCxTableView::ExecuteExportView(const QString& fileSaveRegKey)
{
    QStringList filters;
    AddExportFilters(filters);
    QString fileName;
    if (!FGrid.UI().ExecuteSaveDialog(filters, fileName, fileSaveRegKey))
        return;
    {
        // The inner block ends the progress display before the question about opening the file
        // appears.
        TProgressActionScope progress(2438, 1, false);
        ProgressAction_SetActionTxtInc(LocalizedStringEllipsis(2438));
        // The true has collapsed groups written with their records.
        ExportView(fileName, true);
    }
    if (MessageDialogRes(8848, 2438, {mbYes, mbNo}, mbYes, mtConfirmation) == mrYes)
        TBorlexCxExport::OpenFile(fileName);
}
