/*
 * Turns the focused column or one record of a grid into chart values, categories, a title and a
 * value axis. A build clears the old content, asks the grid for its focused table view and fills
 * FIndex and FValues side by side, so that a position in the chart leads back to a record or
 * field. Later focus moves and cell writes adjust this state in place or build it again, then
 * report through OnChanged. Clicks take the opposite way, from a chart position through FIndex to
 * the grid.
 */
#include "editor/grid/TBorlexCxChartView.h"

#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace TBorlexCxChartViewDetail {

constexpr uint16_t TextColumnChartNumericOnly = 5287;
constexpr uint16_t TextRowChartNumericOnly = 5289;
// Start value of the search for the smallest value; if it is still there afterwards, AxisRange
// knows that no value was seen.
constexpr double NoMinimum = 1.7e38;
constexpr int MarkerRowLimit = 100;
constexpr int AxisIntervals = 11;
constexpr int RowsBeforeFocus = 10;

} // namespace TBorlexCxChartViewDetail

TBorlexCxChartView::TBorlexCxChartView(TBorlexCxChartType chartType) : FChartType(chartType) {}

// Setting the state it already has does nothing, so a chart that is already active is refreshed
// through BuildGraph instead.
void TBorlexCxChartView::SetActive(bool active)
{
    if (active == FActive)
        return;
    FActive = active;
    if (FActive)
        BuildGraph();
    else
        ClearGraph();
}

// FRecordIndex is deliberately left alone: BuildGraph clears first, and BuildRowChart then still
// needs the record to chart. The focused row and the first visible category also survive until a
// column chart sets them.
void TBorlexCxChartView::ClearGraph()
{
    FIndex.clear();
    FValues.clear();
    FCategories.clear();
    FHasSeries = false;
    FFieldIndex = -1;
    FBuiltView = nullptr;
    FTitle.clear();
    FTitleText = 0;
    // Line diagrams scale themselves, bar diagrams from zero.
    FAxis = TBorlexCxChartAxis();
    Changed();
}

TBorlexCxTableView* TBorlexCxChartView::FocusedView() const
{
    return BorlexCxGrid ? BorlexCxGrid->FocusedTableView() : nullptr;
}

void TBorlexCxChartView::BuildGraph()
{
    if (!FActive)
        return;
    // ClearGraph reports a change too. With the callback taken out during the build, the window is
    // told once, about the finished chart, and never draws the empty state in between. Without a
    // focused view the chart stays empty, but the change is still reported.
    const std::function<void()> onChanged = std::move(OnChanged);
    OnChanged = nullptr;
    ClearGraph();
    if (TBorlexCxTableView* view = FocusedView()) {
        FBuiltView = view;
        if (FChartType == gcxct_column)
            BuildColumnChart(*view);
        else
            BuildRowChart(*view);
    }
    OnChanged = onChanged;
    Changed();
}

// The sign is tested on the stored value, before the conversion to display units. An empty cell,
// an unreadable number and a forbidden negative one all give no value.
std::optional<double> TBorlexCxChartView::ChartValueOf(const TWClass_Record& record, int fieldIndex,
                                                       const TWClass_FieldDef& field,
                                                       const QString& unitSystemGUID)
{
    if (record.GetValueEmpty(fieldIndex))
        return std::nullopt;
    bool ok = false;
    const double value = record.GetValueReal(fieldIndex, ok);
    if (!ok || (value < 0.0 && !field.MesParamNegativeAllowed()))
        return std::nullopt;
    return field.UnitConvertFromBasic(unitSystemGUID, value);
}

// Group rows get no chart position, so chart positions and grid rows differ: with the rows group,
// A, B, group, C the values of A, B and C stand at 0, 1 and 2, though their rows are 1, 2 and 4.
// FIndex keeps the record index for each of them.
void TBorlexCxChartView::BuildColumnChart(TBorlexCxTableView& view)
{
    using namespace TBorlexCxChartViewDetail;
    const int fieldIndex = view.FocusedFieldIndex();
    const TWClass_FieldDef* field =
        view.BorlexCxDataSource() ? view.BorlexCxDataSource()->FieldDef(fieldIndex) : nullptr;
    if (!field || !field->FieldTypeNumeric()) {
        FTitleText = TextColumnChartNumericOnly;
        FTitle = LocalizedString(FTitleText);
        return;
    }
    FFieldIndex = fieldIndex;
    FNegativeAllowed = field->MesParamNegativeAllowed();
    const QString unitSystem = view.BorlexCxDataSource()->UnitSystemGUID();
    // The limits start crossed over, so the first value found replaces both.
    double minimum = NoMinimum;
    double maximum = -NoMinimum;
    FHasSeries = true;
    const int focused = view.FocusedBorlexRecordIndex();
    FDataRowIndex = -1;
    for (int row = 0; row < view.RowCount(); ++row) {
        if (view.Row(row).IsGroup)
            continue;
        const int recordIndex = view.RecordIndexOfRow(row);
        const TWClass_Record* record = view.RecordOfRow(row);
        // The size before the append is the position this row's value is about to get, so this
        // test has to come before the push_back.
        if (recordIndex == focused)
            FDataRowIndex = static_cast<int>(FValues.size());
        FIndex.push_back(recordIndex);
        const std::optional<double> value =
            record ? ChartValueOf(*record, fieldIndex, *field, unitSystem) : std::nullopt;
        // An empty value is stored as well; leaving it out would shift the later values against
        // FIndex.
        FValues.push_back(value);
        if (value) {
            minimum = std::min(minimum, *value);
            maximum = std::max(maximum, *value);
        }
    }
    FMarkers = FValues.size() < size_t(MarkerRowLimit);
    // Focused position 25 starts the view at 15; position 4, or -1 for no focused row, starts it
    // at 0.
    FFirstVisible = std::max(0, FDataRowIndex - RowsBeforeFocus);
    FAxis = AxisRange(minimum, maximum, FNegativeAllowed);
}

// Needs a record index from SetBorlexRecordIndex; while that is negative or finds no record, the
// chart stays cleared, without series or title.
void TBorlexCxChartView::BuildRowChart(TBorlexCxTableView& view)
{
    using namespace TBorlexCxChartViewDetail;
    const TWClass_Table* table = view.BorlexTable();
    const TWClass_Record* record = table && FRecordIndex >= 0 ? table->GetRecord(FRecordIndex) : nullptr;
    if (!record)
        return;
    const TBorlexCxDataSource* source = view.BorlexCxDataSource();
    const QString unitSystem = source->UnitSystemGUID();
    FHasSeries = true;
    for (const int fieldIndex : view.VisibleFieldIndexes()) {
        const TWClass_FieldDef* field = source->FieldDef(fieldIndex);
        if (!field || !field->FieldTypeNumeric())
            continue;
        FIndex.push_back(fieldIndex);
        // A value that is empty or refused by ChartValueOf is charted as 0, so its category keeps
        // a bar position.
        FValues.push_back(ChartValueOf(*record, fieldIndex, *field, unitSystem).value_or(0.0));
        if (ParameterShortNames)
            FCategories.append(field->Field_Name());
        else if (BorlexCxGrid && BorlexCxGrid->UseLocalizedFieldNames)
            FCategories.append(field->Field_LocalizedLong());
        else
            FCategories.append(field->Field_Long());
    }
    if (FValues.empty()) {
        FTitleText = TextRowChartNumericOnly;
        FTitle = LocalizedString(FTitleText);
    }
    // Bars start at zero.
    FAxis = TBorlexCxChartAxis();
}

TBorlexCxChartAxis TBorlexCxChartView::AxisRange(double minimum, double maximum, bool negativeAllowed)
{
    using namespace TBorlexCxChartViewDetail;
    TBorlexCxChartAxis axis;
    if (minimum >= NoMinimum)
        return axis;
    // A single value has no span to divide: 200 becomes 190 to 210. The absolute amount keeps the
    // limits in order for negative values too, so -200 becomes -210 to -190.
    if (minimum == maximum) {
        minimum -= std::fabs(minimum) * 0.05;
        maximum += std::fabs(maximum) * 0.05;
        // Zero has no 5 %: one unit each side.
        if (minimum == maximum) {
            minimum -= 1.0;
            maximum += 1.0;
        }
    }
    double step = 1.0;
    int digits = 1;
    CalcAxisStep(AxisIntervals, step, digits, minimum, maximum);
    minimum = RoundTo(minimum - step, digits);
    maximum = RoundTo(maximum + step, digits);
    // The limit at 0 comes after the widening, because a minimum of 0 less one step would
    // otherwise show a negative range.
    if (!negativeAllowed && minimum < 0.0)
        minimum = 0.0;
    axis.Automatic = false;
    axis.Minimum = minimum;
    axis.Maximum = maximum;
    return axis;
}

// The axis grows but never shrinks here: with limits 0 to 100, the value 130 gives the axis of 0
// to 130, while 50 changes nothing. The old limits already include their extra step and get
// another one. An automatic axis stays automatic.
void TBorlexCxChartView::ExtendAxisRange(double value)
{
    if (FAxis.Automatic || (value >= FAxis.Minimum && value <= FAxis.Maximum))
        return;
    FAxis = AxisRange(std::min(FAxis.Minimum, value), std::max(FAxis.Maximum, value), FNegativeAllowed);
}

// Takes a position in the chart, not a grid row; -1 means that no value is focused.
void TBorlexCxChartView::SetDataRowIndex(int rowIndex)
{
    if (FChartType != gcxct_column || !BorlexCxGrid)
        return;
    FDataRowIndex = rowIndex;
    if (FMoveView)
        FFirstVisible = std::max(0, rowIndex - TBorlexCxChartViewDetail::RowsBeforeFocus);
    Changed();
}

void TBorlexCxChartView::FollowRecord(int recordIndex)
{
    const auto at = std::find(FIndex.begin(), FIndex.end(), recordIndex);
    SetDataRowIndex(at == FIndex.end() ? -1 : int(at - FIndex.begin()));
}

// The index is kept even while the chart is inactive, when BuildGraph returns at once; the next
// activation then charts this record.
void TBorlexCxChartView::SetBorlexRecordIndex(int recordIndex)
{
    if (FChartType != gcxct_row || !BorlexCxGrid)
        return;
    FRecordIndex = recordIndex;
    BuildGraph();
}

// The record is not compared with the charted one. The row chart finds the place by field, the
// column chart writes to the focused position, so the caller must pass the focused record and move
// the focus before reporting a write.
void TBorlexCxChartView::RecordValueCange(const TWClass_Record* record, const TWClass_FieldDef* fieldDef,
                                          int fieldIndex)
{
    if (!FHasSeries || !record || !fieldDef || !FBuiltView || !FBuiltView->BorlexCxDataSource())
        return;
    const QString unitSystem = FBuiltView->BorlexCxDataSource()->UnitSystemGUID();
    if (FChartType == gcxct_row) {
        const auto at = std::find(FIndex.begin(), FIndex.end(), fieldIndex);
        if (at == FIndex.end())
            return;
        const size_t category = size_t(at - FIndex.begin());
        if (record->GetValueEmpty(fieldIndex))
            FValues[category] = std::nullopt;
        else
            FValues[category] = ChartValueOf(*record, fieldIndex, *fieldDef, unitSystem).value_or(0.0);
    } else {
        if (fieldIndex != FFieldIndex || FDataRowIndex < 0 || size_t(FDataRowIndex) >= FValues.size())
            return;
        const std::optional<double> value = ChartValueOf(*record, fieldIndex, *fieldDef, unitSystem);
        FValues[size_t(FDataRowIndex)] = value;
        if (value)
            ExtendAxisRange(*value);
    }
    Changed();
}

void TBorlexCxChartView::LanguageChanged()
{
    // The text number is kept beside the title so that it can be looked up again; 0 means that no
    // title is shown.
    if (FTitleText != 0) {
        FTitle = LocalizedString(FTitleText);
        Changed();
    }
}

int TBorlexCxChartView::FieldIndexOfCategory(int category) const
{
    if (FChartType != gcxct_row || category < 0 || size_t(category) >= FIndex.size())
        return -1;
    return FIndex[size_t(category)];
}

QString TBorlexCxChartView::ValueHint(int index) const
{
    if (index < 0 || size_t(index) >= FValues.size() || !FValues[size_t(index)])
        return QString();
    // Fifteen significant digits hide the rounding noise of binary numbers: 0.1 + 0.2 reads as
    // 0.3.
    const QString value = QLocale().toString(*FValues[size_t(index)], 'g', 15);
    if (FChartType == gcxct_row && index < FCategories.size())
        return FCategories[index] + QStringLiteral(": ") + value;
    return value;
}

void TBorlexCxChartView::ValueClick(int index)
{
    if (!BorlexCxGrid || index < 0 || size_t(index) >= FIndex.size())
        return;
    if (FChartType == gcxct_row) {
        if (TBorlexCxTableView* main = BorlexCxGrid->MainView())
            main->FocusColumn(FIndex[size_t(index)]);
        return;
    }
    if (!FBuiltView)
        return;
    // The chart stays where it is while the grid follows the click.
    FMoveView = false;
    // FMoveView holds back only the scrolling: a SetDataRowIndex reached during this call still
    // moves the focused position.
    FBuiltView->SetFocusedBorlexRecordIndex(FIndex[size_t(index)]);
    FMoveView = true;
}

void TBorlexCxChartView::Changed()
{
    if (OnChanged)
        OnChanged();
}
