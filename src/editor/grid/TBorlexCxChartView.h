#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TBorlexCxGridControl;
class TBorlexCxTableView;
class TWClass_FieldDef;
class TWClass_Record;

enum TBorlexCxChartType : uint8_t
{
    gcxct_column = 0, // the values of the focused column over the shown rows, as a line
    gcxct_row = 1,    // the visible numeric values of the focused record, as bars
};

// A value axis: scaled by the drawing, or fixed limits.
struct TBorlexCxChartAxis
{
    bool Automatic = true;
    double Minimum = 0.0;
    double Maximum = 0.0;
};

// What one value chart beside a data grid shows, without its window: the series (an empty point is
// a gap), the categories of the row chart, the title and the value axis. It follows the focused table
// view of its grid; a window draws it and passes clicks back.
class TBorlexCxChartView
{
public:
    explicit TBorlexCxChartView(TBorlexCxChartType chartType);
    TBorlexCxChartView(const TBorlexCxChartView&) = delete;
    TBorlexCxChartView& operator=(const TBorlexCxChartView&) = delete;

    TBorlexCxChartType ChartType() const { return FChartType; }
    // The grid whose focused table view feeds the chart (set by the owner).
    TBorlexCxGridControl* BorlexCxGrid = nullptr;
    // Row-chart categories named by field names, else by long names.
    bool ParameterShortNames = false;

    bool Active() const { return FActive; }
    // True builds the chart, false clears it.
    void SetActive(bool active);
    void BuildGraph();
    void ClearGraph();

    // The column chart's focused row (its chart index).
    int DataRowIndex() const { return FDataRowIndex; }
    void SetDataRowIndex(int rowIndex);
    // The row chart's record (a record index of the table); rebuilds.
    int BorlexRecordIndex() const { return FRecordIndex; }
    void SetBorlexRecordIndex(int recordIndex);
    // The column chart shows this field of this view.
    bool Shows(const TBorlexCxTableView* view, int fieldIndex) const
    {
        return FBuiltView == view && FFieldIndex >= 0 && FFieldIndex == fieldIndex;
    }
    // The column chart's focused row becomes the one of the record.
    void FollowRecord(int recordIndex);
    // A cell value was written.
    void RecordValueCange(const TWClass_Record* record, const TWClass_FieldDef* fieldDef, int fieldIndex);
    // A shown title is set again in the current language.
    void LanguageChanged();

    // ---- What the chart shows
    bool HasSeries() const { return FHasSeries; }
    const std::vector<std::optional<double>>& Values() const { return FValues; }
    // The row chart's category texts; empty for the column chart.
    const QStringList& Categories() const { return FCategories; }
    const QString& Title() const { return FTitle; }
    // Square markers on the line; none from 100 values on, where a rectangle marks the focused value.
    bool Markers() const { return FMarkers; }
    const TBorlexCxChartAxis& Axis() const { return FAxis; }
    // The charted field of the column chart; -1 without one.
    int ChartedFieldIndex() const { return FFieldIndex; }
    // The field of a row-chart category; -1 without one.
    int FieldIndexOfCategory(int category) const;
    // The first category shown of the column chart (the focused row less 10).
    int FirstVisibleCategory() const { return FFirstVisible; }

    // The hint of a value: the row chart's category, ": " and the value, the column chart's value
    // alone; empty for an empty point.
    QString ValueHint(int index) const;
    // A click on a value: the row chart focuses its field's column in the grid's main view, the
    // column chart focuses its record (without scrolling the chart).
    void ValueClick(int index);

    // The chart's content changed: the window draws it again.
    std::function<void()> OnChanged;

    // The axis of the values seen (minimum 1.7e38 or more: none seen, the axis scales itself):
    // equal limits are widened by 5 % each, then by one step of eleven intervals each side, rounded
    // to the step's digits; without negative values allowed the minimum is at least 0.
    static TBorlexCxChartAxis AxisRange(double minimum, double maximum, bool negativeAllowed);
    // The chart value of a record field: the real value converted to the display units, valid when
    // it is not negative or negative values are allowed; 0 and not valid otherwise.
    static std::optional<double> ChartValueOf(const TWClass_Record& record, int fieldIndex,
                                              const TWClass_FieldDef& field, const QString& unitSystemGUID);

private:
    TBorlexCxTableView* FocusedView() const;
    void BuildColumnChart(TBorlexCxTableView& view);
    void BuildRowChart(TBorlexCxTableView& view);
    void ExtendAxisRange(double value);
    void Changed();

    TBorlexCxChartType FChartType;
    bool FActive = false;
    bool FMoveView = true;
    bool FHasSeries = false;
    bool FMarkers = true;
    bool FNegativeAllowed = false;
    int FDataRowIndex = -1;
    int FRecordIndex = -1;
    int FFieldIndex = -1;
    int FFirstVisible = 0;
    TBorlexCxTableView* FBuiltView = nullptr;
    uint16_t FTitleText = 0;
    QString FTitle;
    std::vector<std::optional<double>> FValues;
    QStringList FCategories;
    // Column chart: the record index of each value; row chart: the field index of each category.
    std::vector<int> FIndex;
    TBorlexCxChartAxis FAxis;
};
