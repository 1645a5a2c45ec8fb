// The pages of time-line series through the real main window: a time-line chart (and an XY chart)
// in the frame of a borehole on the installed water-analysis layout, the chart double-clicked and
// the series' nodes picked in the property tree; values typed key by key and left with Tab, then
// the model, the reported change codes and the saved layout are checked.
#include "ChartFrameSupport.h"
#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_ImageCheck.h"
#include "TW_TestObjectFrame.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/ChartPagePictures.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TFRM_Dlg_Date.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartTimeLineSeriesPagesTestDetail {

std::vector<TWClass_DrawWDChart*> ChartsOfLayout(TWClass_Graphic& graphic)
{
    std::vector<TWClass_DrawWDChart*> found;
    TWClass_GraphicObjects::ForEachDeep(graphic.GraphicObjects(),
                                        [&found](TWClass_GraphicElementar& element) {
                                            if (auto* chart = dynamic_cast<TWClass_DrawWDChart*>(&element))
                                                found.push_back(chart);
                                        });
    return found;
}

class ChartTimeLineSeriesPages : public ::testing::Test
{
protected:
    void SetUp() override { ChartFrameSupport::OpenWaterAnalysisLayout(Driver, Steps); }

    // A chart of the type in the borehole's frame, its series made by the caller before it is placed.
    TWClass_DrawWDChart& AddChart(TCTO_DiagrammTyp type,
                                  const std::function<void(TWClass_DrawWDChart&)>& fill)
    {
        if (!Frame.Frame)
            Frame = ChartFrameSupport::AddBoreholeFrame(Steps.Graphic());
        auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
        chart->Basic()->SetLayer(Frame.Layer);
        chart->SetElementPosition(300, 300, 1200, 900);
        chart->WDChart()->SetChartType(type);
        fill(*chart);
        return ChartFrameSupport::AddChartAndCalculate(Frame, std::move(chart), Steps, Driver);
    }

    TWClass_WDTimeLineSeries& SeriesOf(TWClass_DrawWDChart& chart)
    {
        return *chart.WDChartParams()->TimeLineDrawSeries()->Series();
    }

    void ShowPageOf(TWClass_DrawWDChart& chart, const TW_Borlex* object)
    {
        ChartFrameSupport::ShowChartPage(Steps, Driver, chart, object, Noted);
    }

    QStringList Items(const QString& comboName)
    {
        QStringList items;
        if (QComboBox* combo = Steps.ComboBox(comboName))
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
        return items;
    }

    // Noted before the driver goes: it hears the last queued changes on its way out.
    ChartFrameSupport::TNotedCodes Noted;
    std::vector<uint16_t>& Codes = Noted.Codes;
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    ChartFrameSupport::TBoreholeFrame Frame;
};

} // namespace ChartTimeLineSeriesPagesTestDetail

using namespace ChartTimeLineSeriesPagesTestDetail;

// "Nitrate" and two blanks typed into the name: stored without the blanks, reported with 293, the
// tree node renamed; saved and opened again, the layout holds the name.
TEST_F(ChartTimeLineSeriesPages, ASeriesNameIsStoredWithoutTrailingBlanksAndReportedWith293)
{
    // On the layout itself, so that the layout can be saved with it.
    auto& chart = *Steps.Graphic().GraphicObjects()->AddClassToCollection<TWClass_DrawWDChart>();
    chart.Basic()->SetIdent(WLOT_DrawWDChart);
    chart.Basic()->SetLayer(Steps.Graphic().GraphicObjects()->ElementAt(0)->Basic()->Layer());
    chart.SetElementPosition(150, 2000, 900, 600);
    chart.WDChart()->SetChartType(wdtTimeLine);
    SeriesOf(chart).AddSerie(wdtlsData, u"GW"_s);
    Steps.Graphic().CalcAllDraw();
    Steps.Surface().Model().FullScreenRedraw();
    Driver.Settle();
    TWClass_WDTimeLineSerie* serie = SeriesOf(chart).Serie(0);
    ShowPageOf(chart, serie);
    ASSERT_FALSE(HasFatalFailure());
    Steps.TypeAndLeave(Steps.Control(u"EDName"_s), u"Nitrate  "_s);
    EXPECT_EQ(serie->UserCaption(), u"Nitrate"_s);
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 293);
    for (const uint16_t code : Codes)
        EXPECT_EQ(code, 293);
    EXPECT_TRUE(Steps.PageCaptions().contains(u"Nitrate"_s))
        << Steps.PageCaptions().join(u" | "_s).toStdString();

    const QString saved = Driver.Folder() + u"series.WLO"_s;
    Steps.SaveAs(saved);
    ASSERT_TRUE(QFileInfo::exists(saved));
    Steps.OpenFile(saved);
    bool found = false;
    for (TWClass_DrawWDChart* reopened : ChartsOfLayout(Steps.Graphic()))
        if (reopened->WDChart()->ChartType() == wdtTimeLine && SeriesOf(*reopened).Count() == 1)
            found = found || SeriesOf(*reopened).Serie(0)->UserCaption() == u"Nitrate"_s;
    EXPECT_TRUE(found) << "the saved layout holds the trimmed name";
}

// A break unit stored as 7 (no unit of the list) shows "Months"; a break value of 0 typed is
// refused at the field and the stored value kept.
TEST_F(ChartTimeLineSeriesPages, AnUnknownBreakUnitShowsMonthsAndABreakOfZeroIsRefused)
{
    TWClass_DrawWDChart& chart = AddChart(wdtTimeLine, [this](TWClass_DrawWDChart& made) {
        TWClass_WDTimeLineSerie* serie = SeriesOf(made).AddSerie(wdtlsData, u"GW"_s);
        serie->Graphic()->SetPVBoolean(TWClass_WDTimeLineGraphic::PropDrawCurve, true);
        serie->Graphic()->SetPVBoolean(TWClass_WDTimeLineGraphic::PropBreakCurve, true);
        serie->Graphic()->SetPVWord32(TWClass_WDTimeLineGraphic::PropBreakCurveValue, 4);
        serie->Graphic()->SetBreakCurveTime(TTimeRange(7));
    });
    TWClass_WDTimeLineGraphic* graphic = SeriesOf(chart).Serie(0)->Graphic();
    ShowPageOf(chart, graphic);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Steps.ComboBox(u"DRBreakTime"_s)->currentText(), u"Months"_s);
    EXPECT_EQ(Items(u"DRBreakTime"_s),
              (QStringList{u"Minutes"_s, u"Hours"_s, u"Days"_s, u"Months"_s, u"Years"_s}));
    Driver.OnMessageBox([](const QString&) {});
    Steps.TypeAndLeave(Steps.Control(u"EDBreakValue"_s), u"0"_s);
    EXPECT_EQ(graphic->BreakCurveValue(), 4u);
    EXPECT_TRUE(Codes.empty());
    Steps.TypeAndLeave(Steps.Control(u"EDBreakValue"_s), u"12"_s);
    EXPECT_EQ(graphic->BreakCurveValue(), 12u);
    EXPECT_EQ(Codes, std::vector<uint16_t>{203});
    Driver.Choose(Steps.ComboBox(u"DRBreakTime"_s), u"Days"_s);
    EXPECT_EQ(graphic->BreakCurveTime(), tiaxrt_days);
}

// The bar spacing shows the stored tenths as millimetres; "3,5" typed stores 35 tenths, "3,55" is
// refused.
TEST_F(ChartTimeLineSeriesPages, TheBarSpacingShowsTheStoredTenthsAsMillimetres)
{
    TWClass_DrawWDChart& chart = AddChart(wdtTimeLine, [this](TWClass_DrawWDChart& made) {
        SeriesOf(made).AddSerie(wdtlsData, u"A"_s);
        TWClass_WDTimeLineSerie* sum = SeriesOf(made).AddSerie(wdtlsAggregation, u"Sum"_s);
        dynamic_cast<TWClass_WDTimeLineAggregation*>(sum->Aggregation())->SetStatisticType(tsm_Stack);
        TW_Borlex* stack = sum->StackGraphic();
        stack->SetPVBoolean(TWClass_WDTimeLineStackGraphic::PropDrawStack, true);
        stack->SetPVByte(TWClass_WDTimeLineStackGraphic::PropStackGraphicType, wdtsBar);
        stack->SetPVInt32(TWClass_WDTimeLineStackGraphic::PropBarSpacing, 25);
    });
    auto* stack = dynamic_cast<TWClass_WDTimeLineStackGraphic*>(SeriesOf(chart).Serie(1)->StackGraphic());
    ASSERT_NE(stack, nullptr);
    ShowPageOf(chart, stack);
    ASSERT_FALSE(HasFatalFailure());
    auto* spacing = dynamic_cast<TBorlexSpinEdit*>(Steps.Control(u"EDBarSpacing"_s));
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->Text(), u"2.5"_s);
    EXPECT_TRUE(spacing->isEnabled());
    EXPECT_FALSE(Steps.Control(u"EDStackWide"_s)->isEnabled()) << "a bar stack has no column width";
    Steps.TypeAndLeave(spacing, u"3,5"_s);
    EXPECT_EQ(stack->BarSpacing(), 35);
    EXPECT_EQ(Codes, std::vector<uint16_t>{201});

    // A second decimal holds in no whole number of tenths: refused at the field, and the stored
    // and the shown value stay.
    {
        TMessageDialogRecorder messages;
        Steps.TypeAndLeave(spacing, u"3,55"_s);
        // The message box may break the line.
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(messages.Texts().front().simplified(), u"Numbers can only be entered here with maximum 1 decimal places."_s);
    }
    EXPECT_EQ(stack->BarSpacing(), 35);
    EXPECT_EQ(spacing->Text(), u"3.5"_s);
    EXPECT_EQ(Codes, std::vector<uint16_t>{201});

    // Each type radio shows the picture of its type; together they match their reviewed image.
    const std::pair<const char*, TWDTimeLineStackGraphicType> types[] = {
        {"RdB_Percent", wdtsPercent},
        {"RdB_Stack", wdtsStack},
        {"RdB_PercentTrend", wdtsPercentTrend},
        {"RdB_StackTrend", wdtsStackTrend},
        {"rdb_Bar", wdtsBar}};
    QImage pictures(5 * 24, 16, QImage::Format_RGB32);
    pictures.fill(Qt::white);
    QPainter painter(&pictures);
    for (size_t i = 0; i < std::size(types); ++i) {
        auto* radio = qobject_cast<QAbstractButton*>(Steps.Control(QString::fromLatin1(types[i].first)));
        ASSERT_NE(radio, nullptr) << types[i].first;
        ASSERT_FALSE(radio->icon().isNull()) << types[i].first;
        EXPECT_EQ(
            radio->icon().pixmap(20, 16).toImage().convertToFormat(QImage::Format_ARGB32),
            ChartPage_StackTypePicture(types[i].second).toImage().convertToFormat(QImage::Format_ARGB32))
            << types[i].first;
        painter.drawPixmap(int(i) * 24 + 2, 0, radio->icon().pixmap(20, 16));
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(pictures, u"charts_stack_types"_s));
}

// Within a time-line series the calculated line offers the weighted average and the object value;
// below an XY series it offers neither. Choosing "Minimum" stores it.
TEST_F(ChartTimeLineSeriesPages, ACalculatedLineOfAnXYSeriesLacksWeightedAverageAndObjectData)
{
    TWClass_DrawWDChart& timeLine = AddChart(wdtTimeLine, [this](TWClass_DrawWDChart& made) {
        TWClass_WDTimeLineSerie* serie = SeriesOf(made).AddSerie(wdtlsData, u"GW"_s);
        serie->CalculatedLines()->AddClassToCollection<TWClass_WDTimeLineSpecial>()->SetSLineType(tlsl_max);
    });
    auto* lines = dynamic_cast<TWClass_WDTimeLineSpecials*>(SeriesOf(timeLine).Serie(0)->CalculatedLines());
    ASSERT_NE(lines, nullptr);
    ShowPageOf(timeLine, lines->Line(0));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList full = Items(u"DRType"_s);
    EXPECT_EQ(full.size(), 11);
    EXPECT_TRUE(full.contains(u"Weighted average"_s));
    EXPECT_TRUE(full.contains(u"Object data"_s));
    EXPECT_EQ(Steps.ComboBox(u"DRType"_s)->currentText(), u"Maximum"_s);
    Driver.Choose(Steps.ComboBox(u"DRType"_s), u"Minimum"_s);
    Driver.Settle();
    EXPECT_EQ(lines->Line(0)->SLineType(), tlsl_min);
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 203);

    TWClass_DrawWDChart& xy = AddChart(wdtXY, [](TWClass_DrawWDChart& made) {
        TWClass_WDChartSerie* serie = made.WDChartParams()->Series()->AddSerie();
        serie->CalculatedLines()->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    });
    const TWClass_WDTimeLineSpecial* xyLine =
        xy.WDChartParams()->Series()->Serie(0)->CalculatedLines()->Line(0);
    ASSERT_NE(xyLine, nullptr);
    Driver.Settle();
    Steps.ShowProperties(xy);
    ShowPageOf(xy, xyLine);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList offered = Items(u"DRType"_s);
    EXPECT_EQ(offered.size(), 9);
    EXPECT_FALSE(offered.contains(u"Weighted average"_s));
    EXPECT_FALSE(offered.contains(u"Object data"_s));
    EXPECT_EQ(Steps.ComboBox(u"DRType"_s)->currentText(), u"Mean value"_s);
}

// The own time interval: ticking it enables the two dates (203); entering the start opens the date
// dialog, and cancelling it changes nothing. Another type brings the nodes of its kind.
TEST_F(ChartTimeLineSeriesPages, ACancelledDateChangesNothingAndTheTypeBringsItsNodes)
{
    TWClass_DrawWDChart& chart = AddChart(wdtTimeLine, [this](TWClass_DrawWDChart& made) {
        TWClass_WDTimeLineSerie* serie = SeriesOf(made).AddSerie(wdtlsData, u"GW"_s);
        serie->TimeRange()->SetPVTDateTime(TWClass_WDTimeLineSerieTimeRange::PropStartAbsolute, 45413);
    });
    TWClass_WDTimeLineSerie* serie = SeriesOf(chart).Serie(0);
    ShowPageOf(chart, serie);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Steps.Control(u"EdVon"_s)->isEnabled());
    Steps.CheckButton(u"CBUseRange"_s);
    EXPECT_TRUE(serie->TimeRange()->UseTimeRange());
    EXPECT_TRUE(Steps.Control(u"EdVon"_s)->isEnabled());
    EXPECT_EQ(Codes, std::vector<uint16_t>{203});

    Codes.clear();
    bool opened = false;
    Driver.OnWindow<TFRM_Dlg_Date>([&](TFRM_Dlg_Date& dialog) {
        opened = true;
        Driver.Dismiss(dialog);
    });
    auto* start = Steps.Control(u"EdVon"_s);
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(10, start->height() / 2));
    Driver.Settle();
    EXPECT_TRUE(opened) << "entering the start opens the date dialog";
    EXPECT_DOUBLE_EQ(serie->TimeRange()->StartAbsolute(), 45413);
    EXPECT_TRUE(Codes.empty()) << "a cancelled date reports nothing";
    Driver.ExpectAllWindowsSeen();

    Steps.CheckButton(u"RBAgg"_s);
    EXPECT_EQ(serie->SerieType(), wdtlsAggregation);
    ASSERT_NE(serie->Aggregation(), nullptr);
    EXPECT_NE(Steps.PickPageOf(serie->Aggregation()), nullptr) << "the aggregation's node is there";
}

// The generator takes its links from the regression series chosen in its list: the button waits
// for a choice, then the generator's sources are the regression's, 203 reported.
TEST_F(ChartTimeLineSeriesPages, TheGeneratorTakesItsSettingsFromTheChosenRegression)
{
    TWClass_DrawWDChart& chart = AddChart(wdtTimeLine, [this](TWClass_DrawWDChart& made) {
        TWClass_WDTimeLineSeries& series = SeriesOf(made);
        series.AddSerie(wdtlsData, u"GW"_s);
        series.AddSerie(wdtlsData, u"P"_s);
        TWClass_WDTimeLineSerie* regression = series.AddSerie(wdtlsRegression, u"Fit"_s);
        auto* model = dynamic_cast<TWClass_WDTimeLineRegression*>(regression->Regression());
        model->RegressionMasterSource()->SetSourceSeriesName(u"GW"_s);
        model->RegressionSources()->AddLink(u"P"_s);
        series.AddSerie(wdtlsGenerator, u"Generated"_s);
    });
    TWClass_WDTimeLineSerie* owner =
        SeriesOf(chart).SERIES_GetSerieByTypeAndCaption(wdtlsGenerator, u"Generated"_s);
    auto* generator = dynamic_cast<TWClass_WDTimeLineGenerator*>(owner->Generator());
    ASSERT_NE(generator, nullptr);
    ShowPageOf(chart, generator);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Items(u"CBDropDownList_SourceSerie"_s), QStringList{u"Fit"_s});
    auto* assign = qobject_cast<QAbstractButton*>(Steps.Control(u"Btn_AssignFromRegression"_s));
    ASSERT_NE(assign, nullptr);
    EXPECT_FALSE(assign->isEnabled()) << "no regression chosen yet";
    EXPECT_EQ(assign->toolTip(), u"Assign setting from regression series"_s);
    EXPECT_FALSE(assign->icon().isNull());
    Driver.Choose(Steps.ComboBox(u"CBDropDownList_SourceSerie"_s), u"Fit"_s);
    Driver.Settle();
    ASSERT_TRUE(assign->isEnabled());
    Driver.Click(assign);
    Driver.Settle();
    EXPECT_EQ(generator->GeneratorMasterSource()->SourceSeriesName(), u"GW"_s);
    ASSERT_EQ(generator->GeneratorSources()->Count(), 1);
    EXPECT_EQ(generator->GeneratorSources()->Link(0)->SourceSeriesName(), u"P"_s);
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 203);
}

// A constant coefficient of 1e20 is shown with its twenty decimals and kept when the field is
// left; a 22-digit value typed is taken whole.
TEST_F(ChartTimeLineSeriesPages, ACoefficientOfTwentyDecimalsIsShownAndKeptWhole)
{
    TWClass_DrawWDChart& chart = AddChart(wdtTimeLine, [this](TWClass_DrawWDChart& made) {
        SeriesOf(made).AddSerie(wdtlsData, u"GW"_s);
        TWClass_WDTimeLineSerie* owner = SeriesOf(made).AddSerie(wdtlsGenerator, u"Generated"_s);
        dynamic_cast<TWClass_WDTimeLineGenerator*>(owner->Generator())->SetConstCoefficient(1e20);
    });
    auto* generator = dynamic_cast<TWClass_WDTimeLineGenerator*>(
        SeriesOf(chart).SERIES_GetSerieByTypeAndCaption(wdtlsGenerator, u"Generated"_s)->Generator());
    ASSERT_NE(generator, nullptr);
    ShowPageOf(chart, generator);
    ASSERT_FALSE(HasFatalFailure());
    auto* field = dynamic_cast<TBorlexSpinEdit*>(Steps.Control(u"SpinEdit_X0Coefficient"_s));
    ASSERT_NE(field, nullptr);
    const QString shown = field->Text();
    EXPECT_GT(shown.size(), 16) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(u"100000000000000000000"_s)) << shown.toStdString();
    field->Editor()->setFocus();
    QTest::keyClick(field->Editor(), Qt::Key_Tab);
    Driver.Settle();
    EXPECT_EQ(generator->ConstCoefficient(), 1e20);
    Steps.TypeAndLeave(field, u"98765432109876543210,5"_s);
    // python3: float('98765432109876543210.5')
    EXPECT_EQ(generator->ConstCoefficient(), 9.876543210987654e19);
}

// A stack turned from real values to 100 % takes the percent scale on the Y axis first; turned
// back, the axis gets its own scale again.
TEST_F(ChartTimeLineSeriesPages, APercentStackTakesThePercentScaleAndGivesItBack)
{
    TWClass_DrawWDChart& chart = AddChart(wdtTimeLine, [this](TWClass_DrawWDChart& made) {
        TWClass_ValueAxisParams* left = made.WDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
        left->SetDrawAxis(true);
        left->SetUserRange(true);
        left->SetUserVon(5);
        left->SetUserBis(25);
        SeriesOf(made).AddSerie(wdtlsData, u"A"_s);
        TWClass_WDTimeLineSerie* sum = SeriesOf(made).AddSerie(wdtlsAggregation, u"Sum"_s);
        dynamic_cast<TWClass_WDTimeLineAggregation*>(sum->Aggregation())->SetStatisticType(tsm_Stack);
        TW_Borlex* stack = sum->StackGraphic();
        stack->SetPVBoolean(TWClass_WDTimeLineStackGraphic::PropDrawStack, true);
        stack->SetPVByte(TWClass_WDTimeLineStackGraphic::PropStackGraphicType, wdtsStack);
    });
    const TWClass_ValueAxisParams& left = *chart.WDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    auto* stack = dynamic_cast<TWClass_WDTimeLineStackGraphic*>(SeriesOf(chart).Serie(1)->StackGraphic());
    ShowPageOf(chart, stack);
    ASSERT_FALSE(HasFatalFailure());
    Steps.CheckButton(u"RdB_Percent"_s);
    EXPECT_EQ(stack->StackGraphicType(), wdtsPercent);
    EXPECT_EQ(left.UserVon(), 0);
    EXPECT_EQ(left.UserBis(), 100);
    EXPECT_TRUE(Steps.Control(u"EDStackWide"_s)->isEnabled());
    Steps.CheckButton(u"RdB_Stack"_s);
    EXPECT_EQ(stack->StackGraphicType(), wdtsStack);
    EXPECT_EQ(left.UserVon(), 5);
    EXPECT_EQ(left.UserBis(), 25);
    EXPECT_EQ(Codes, (std::vector<uint16_t>{203, 203}));
}
