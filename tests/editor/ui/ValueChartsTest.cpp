// The value charts beside a data grid: what they show as the grid's focus moves, their value axis,
// and clicks on their values.
#include "../grid/GridTestSupport.h"

#include "editor/grid/TBorlexCxChartView.h"
#include "editor/ui/TBorlexCxChart.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"

#include <QHBoxLayout>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ValueChartsTestDetail {

// Fields: NAME (text), DEPTH (real, no negative values), TEMP (real, negative values allowed).
std::unique_ptr<TWClass_Table> ChartTable(const std::vector<QStringList>& rows)
{
    auto table = NewGridTable();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(u"NAME"_s, 20, u"Name"_s);
    fields->AddDoubleFieldDef(u"DEPTH"_s, u"Depth"_s);
    fields->AddDoubleFieldDef(u"TEMP"_s, u"Temperature"_s)->SetMesParamNegativeAllowed(true);
    for (const QStringList& row : rows)
        AddGridRow(*table, row);
    return table;
}

// A grid with its two charts on tab pages beside it, as an owner shows them.
struct TChartWindow
{
    explicit TChartWindow(TWClass_Table* table)
    {
        Window.resize(900, 400);
        auto* layout = new QHBoxLayout(&Window);
        Grid = new TBorlexCxGrid(&Window);
        layout->addWidget(Grid, 2);
        auto* tabs = new QTabWidget(&Window);
        layout->addWidget(tabs, 1);
        ColumnChart = new TBorlexCxChart(tabs, gcxct_column);
        RowChart = new TBorlexCxChart(tabs, gcxct_row);
        tabs->addTab(ColumnChart, u"Column"_s);
        tabs->addTab(RowChart, u"Row"_s);
        Grid->MainView()->Initialize(table, tuc_original, true);
        Grid->RefreshGrid();
        ColumnChart->BindGrid(Grid);
        RowChart->BindGrid(Grid);
        Window.show();
    }

    // A click on the cell of the shown row and field.
    void ClickCell(int row, int field)
    {
        const QModelIndex index = Grid->model()->index(row, Grid->MainView()->ColumnOfField(field));
        QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Grid->visualRect(index).center());
    }

    QWidget Window;
    TBorlexCxGrid* Grid = nullptr;
    TBorlexCxChart* ColumnChart = nullptr;
    TBorlexCxChart* RowChart = nullptr;
};

std::vector<QStringList> ChartRows(int count, const std::function<QString(int)>& depth)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({u"B%1"_s.arg(i), depth(i), u"-1.5"_s});
    return rows;
}

} // namespace ValueChartsTestDetail

using namespace ValueChartsTestDetail;

// Known axes: equal values are widened by 5 % and a step each side; a minimum that the step
// would make negative starts at 0 without negative values, and stays below 0 with them.
TEST(ValueCharts, TheValueAxisOfKnownRanges)
{
    struct TCase
    {
        const char* Name;
        double Minimum;
        double Maximum;
        bool Negative;
        double AxisMinimum;
        double AxisMaximum;
    };
    const TCase cases[] = {
        {"all values 10", 10.0, 10.0, false, 9.4, 10.6},
        {"0.2 to 10 without negatives", 0.2, 10.0, false, 0.0, 10.9},
        {"0.2 to 10 with negatives", 0.2, 10.0, true, -0.7, 10.9},
        {"-5 to 5", -5.0, 5.0, true, -6.0, 6.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TBorlexCxChartAxis axis = TBorlexCxChartView::AxisRange(c.Minimum, c.Maximum, c.Negative);
        EXPECT_FALSE(axis.Automatic);
        EXPECT_NEAR(axis.Minimum, c.AxisMinimum, 1e-9);
        EXPECT_NEAR(axis.Maximum, c.AxisMaximum, 1e-9);
    }
    EXPECT_TRUE(TBorlexCxChartView::AxisRange(1.7e38, -1.7e38, false).Automatic);
}

// The column chart follows the focused column and row; a column of equal values gets its fixed
// axis, a text column the title 5287; the row chart shows the numeric values of the record.
TEST(ValueCharts, TheChartsFollowTheClickedCell)
{
    auto table = ChartTable(ChartRows(3, [](int) { return u"10"_s; }));
    TChartWindow window(table.get());
    window.ClickCell(1, 1);
    const TBorlexCxChartView& column = window.ColumnChart->View();
    ASSERT_TRUE(column.HasSeries());
    EXPECT_EQ(column.Values().size(), 3u);
    EXPECT_EQ(column.DataRowIndex(), 1);
    EXPECT_TRUE(column.Markers());
    EXPECT_NEAR(column.Axis().Minimum, 9.4, 1e-9);
    EXPECT_NEAR(column.Axis().Maximum, 10.6, 1e-9);
    EXPECT_TRUE(column.Title().isEmpty());

    const TBorlexCxChartView& row = window.RowChart->View();
    EXPECT_EQ(row.Categories(), (QStringList{u"Depth"_s, u"Temperature"_s}));
    ASSERT_EQ(row.Values().size(), 2u);
    EXPECT_EQ(*row.Values()[1], -1.5);
    EXPECT_EQ(row.ValueHint(0), u"Depth: 10"_s);

    window.ClickCell(2, 0);
    EXPECT_EQ(column.Title(), LocalizedString(5287));
    EXPECT_FALSE(column.HasSeries());
    EXPECT_EQ(row.BorlexRecordIndex(), 2);
}

// A record without visible numeric columns gives the row chart the title 5289.
TEST(ValueCharts, ARowWithoutNumericColumnsShowsItsTitle)
{
    auto table = ChartTable(ChartRows(2, [](int i) { return QString::number(i); }));
    TChartWindow window(table.get());
    window.Grid->MainView()->SetColumnVisible(u"DEPTH"_s, false);
    window.Grid->MainView()->SetColumnVisible(u"TEMP"_s, false);
    window.ClickCell(0, 0);
    EXPECT_EQ(window.RowChart->View().Title(), LocalizedString(5289));
    EXPECT_TRUE(window.RowChart->View().Values().empty());
}

// 99 rows have square markers; from 100 rows on there are none, and the focused value is framed.
TEST(ValueCharts, MarkersUpTo99RowsAndAFrameFromThereOn)
{
    for (const int count : {99, 100}) {
        SCOPED_TRACE(count);
        auto table = ChartTable(ChartRows(count, [](int i) { return QString::number(i % 7); }));
        TChartWindow window(table.get());
        window.ClickCell(0, 1);
        window.Grid->MainView()->SetFocusedBorlexRecordIndex(5);
        const TBorlexCxChartView& column = window.ColumnChart->View();
        EXPECT_EQ(column.Values().size(), size_t(count));
        EXPECT_EQ(column.DataRowIndex(), 5);
        EXPECT_EQ(column.Markers(), count < 100);

        window.ColumnChart->resize(400, 300);
        const QImage image = window.ColumnChart->grab().toImage();
        const QPointF at = window.ColumnChart->ValuePosition(5);
        // The marker of the focused value is filled red; the frame leaves its inside alone and is black.
        const QColor centre = image.pixelColor(at.toPoint());
        const QColor frame = image.pixelColor(QPoint(int(at.x()) - 5, int(at.y())));
        if (count < 100) {
            EXPECT_EQ(centre, QColor(Qt::red));
        } else {
            EXPECT_NE(centre, QColor(Qt::black));
            EXPECT_EQ(frame, QColor(Qt::black));
        }
    }
}

// A click on a value of the column chart focuses its record; a click on a bar of the row chart
// focuses its column.
TEST(ValueCharts, AClickOnAValueFocusesItInTheGrid)
{
    auto table = ChartTable(ChartRows(5, [](int i) { return QString::number(i + 1); }));
    TChartWindow window(table.get());
    window.ClickCell(0, 1);
    window.ColumnChart->resize(400, 300);
    QTest::mouseClick(window.ColumnChart, Qt::LeftButton, {}, window.ColumnChart->ValuePosition(3).toPoint());
    EXPECT_EQ(window.Grid->MainView()->FocusedBorlexRecordIndex(), 3);
    EXPECT_EQ(window.ColumnChart->View().DataRowIndex(), 3);

    window.RowChart->resize(400, 300);
    QTest::mouseClick(window.RowChart, Qt::LeftButton, {}, window.RowChart->ValuePosition(1).toPoint());
    EXPECT_EQ(window.Grid->MainView()->FocusedFieldIndex(), 2);
}
