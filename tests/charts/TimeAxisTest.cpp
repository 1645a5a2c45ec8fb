/*
 * Checks the time axis from its range to the recorded drawing. AxisRange settles start and end,
 * CalculateDrawing derives AxisRounder, Stepper, EndCounter and HelpStep from the span and the
 * wanted divisions, and GetBetterTickDate places a tick and writes its label. HandleCalcAndDraw
 * runs these steps together and either draws or, when given link map items, creates links instead.
 * The drawing tests read a text recording of the device context, so positions can be calculated by
 * hand. Times are day numbers with the time of day as the fraction.
 */
#include "BorlexTestSupport.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "foundation/model/TBorlexStream.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Day numbers of the reference moments, from GNU date with TZ=UTC:
// (date -d '2020-05-17 14:30' +%s minus date -d '1899-12-30' +%s) / 86400.
namespace {
constexpr double May17_1430 = 43968.604166666664;
constexpr double Feb01 = 43862.0;
constexpr double May20 = 43971.0;
// 10:07:30 is 10.125 of 24 hours, which gives the fraction 0.421875. Its seconds are wanted: they
// show whether rounding to minutes takes place.
constexpr double May17_100730 = 43968.421875;
constexpr double May17_1018 = 43968.42916666667;
constexpr double Jan01_2020 = 43831.0;
constexpr double Jan01_2030 = 47484.0;
constexpr double Mar01_1998 = 35855.0;
constexpr double Jan01_1995 = 34700.0;
constexpr double Jan01_1980 = 29221.0;
constexpr double Jan01_1950 = 18264.0;
constexpr double OneMinute = 1.0 / 1440.0;

std::unique_ptr<TWClass_WDTimeLineAxis> NewAxis()
{
    return TW_Borlex::CreateRoot<TWClass_WDTimeLineAxis>();
}
} // namespace

TEST(TimeAxis, NewPartsHoldTheirDefaults)
{
    auto axis = NewAxis();
    TWClass_WDTimeAxisRange* range = axis->AxisRange();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->StartType(), tiaxt_auto);
    EXPECT_EQ(range->EndType(), tiaxt_auto);
    EXPECT_EQ(range->StartRelativeType(), tiaxrt_months);
    EXPECT_EQ(range->StartRelative(), 3);
    EXPECT_EQ(range->EndRelative(), 3);
    EXPECT_FALSE(range->StartRelativeRound());
    // The default absolute range covers the current year, so its length is 365 or 366 depending on
    // when the test runs.
    EXPECT_EQ(range->EndAbsolute() - range->StartAbsolute(), QDate(QDate::currentDate().year(), 1, 1).daysInYear());
    EXPECT_EQ(axis->AxisScale()->AnzahlHaupt(), 10);
    EXPECT_EQ(axis->AxisScale()->AnzahlTeil(), 1);
    TWClass_WDTimeAxisText* text = axis->AxisText();
    EXPECT_TRUE(text->DoDraw());
    EXPECT_EQ(text->DateTimeFormat(), u"DD.MM.YYYY"_s);
    EXPECT_TRUE(text->FinalDrawStartEnd());
    EXPECT_EQ(text->Font()->FontAngle(), 3150);
    EXPECT_FALSE(text->IsLogScale());
    // The text has no scale setting of its own to change here. It answers from the scale of the
    // same axis.
    axis->AxisScale()->SetLogScale(true);
    EXPECT_TRUE(text->IsLogScale());
    EXPECT_EQ(axis->GetUserClassName(), u"Time axis"_s);
    EXPECT_EQ(range->GetUserClassName(), u"Time interval"_s);
    EXPECT_EQ(axis->AxisScale()->GetUserClassName(), u"Axis range"_s);
    EXPECT_EQ(axis->ClassChangeMsg(), 202);
    EXPECT_EQ(range->ClassChangeMsg(), 203);
}

TEST(TimeAxis, RelativeEndsCountFromTheOtherEnd)
{
    struct TCase
    {
        const char* Name;
        TTisType StartType;
        TTisType EndType;
        TTimeRange Unit;
        uint8_t Count;
        bool Round;
        double Given;
        double Expected;
    };
    // Rounding widens the range in both directions: a start is cut to the beginning of its unit,
    // and an end is cut and then moved one unit on. So 2 days after 17 May 14:30 is 19 May 14:30,
    // and the rounded end is 20 May 00:00.
    const TCase cases[] = {
        // 17 February 14:30 cut to the first of the month.
        {"3 months before, rounded", tiaxt_relativ, tiaxt_absolut, tiaxrt_months, 3, true, May17_1430, Feb01},
        // 19 May 14:30 cut to 00:00 and one day on.
        {"2 days after, rounded", tiaxt_absolut, tiaxt_relativ, tiaxrt_days, 2, true, May17_1430, May20},
        // 10:17:30 cut to 10:17 and one minute on.
        {"10 minutes after, rounded", tiaxt_absolut, tiaxt_relativ, tiaxrt_minutes, 10, true, May17_100730,
         May17_1018},
        {"2 hours before", tiaxt_relativ, tiaxt_absolut, tiaxrt_hours, 2, false, May17_1430, May17_1430 - 2.0 / 24},
        {"10 years before, rounded", tiaxt_relativ, tiaxt_absolut, tiaxrt_years, 10, true, Jan01_2030 + 40,
         Jan01_2020},
    };
    for (const TCase& c : cases) {
        auto axis = NewAxis();
        TWClass_WDTimeAxisRange* range = axis->AxisRange();
        range->SetStartType(c.StartType);
        range->SetEndType(c.EndType);
        // Both ends get the same unit, count and rounding, and both absolute values the same time.
        // The types alone decide which end is calculated and which one is the given anchor.
        range->SetStartRelativeType(c.Unit);
        range->SetEndRelativeType(c.Unit);
        range->SetStartRelative(c.Count);
        range->SetEndRelative(c.Count);
        range->SetStartRelativeRound(c.Round);
        range->SetEndRelativeRound(c.Round);
        range->SetStartAbsolute(c.Given);
        range->SetEndAbsolute(c.Given);
        double start = 0, end = 0;
        // The measured range is passed as 0 and 0, as neither end is automatic and so neither
        // takes its value from it.
        EXPECT_TRUE(range->FinalStartEnd(0, 0, start, end)) << c.Name;
        const double found = c.StartType == tiaxt_relativ ? start : end;
        // The tolerance of 1e-7 days is about 9 milliseconds, enough for the rounding of the
        // fractions and far below the smallest unit used.
        EXPECT_NEAR(found, c.Expected, 1e-7) << c.Name;
    }
}

TEST(TimeAxis, InvalidRangesComputeNothing)
{
    auto axis = NewAxis();
    TWClass_WDTimeAxisRange* range = axis->AxisRange();
    range->SetStartType(tiaxt_relativ);
    range->SetEndType(tiaxt_relativ);
    double start = -1, end = -1;
    // Two relative ends each wait for the other, so there is no fixed time to count from, not even
    // with a valid measured range.
    EXPECT_FALSE(range->FinalStartEnd(Jan01_2020, Jan01_2030, start, end));
    EXPECT_FALSE(range->CanCalulate(Jan01_2020, Jan01_2030));
    EXPECT_FALSE(axis->CalculateDrawing(Jan01_2020, Jan01_2030));
    // With no ticks to count, a loop over the ticks has nothing to do.
    EXPECT_EQ(axis->EndCounter, 0);
    // An end before the start.
    range->SetStartType(tiaxt_absolut);
    range->SetEndType(tiaxt_absolut);
    range->SetStartAbsolute(Jan01_2030);
    range->SetEndAbsolute(Jan01_2020);
    EXPECT_FALSE(range->CanCalulate(0, 0));
    // The scale is end minus start, here 43831 - 47484 = -3653, and the negative sign shows the
    // reversed order.
    EXPECT_LT(range->GetOutHorScale(0, 0), 0);
    // A unit the pages never store for a relative end (weeks) gives no end.
    range->SetEndType(tiaxt_relativ);
    range->SetEndRelativeType(tiaxrt_weeks);
    EXPECT_FALSE(range->CanCalulate(0, 0));
}

TEST(TimeAxis, OneMeasuringDaySpansAMonth)
{
    auto axis = NewAxis();
    double start = 0, end = 0;
    // With both ends automatic and only one measured day, the span would be zero and nothing could
    // be scaled. The range is therefore widened by 15 days to each side.
    ASSERT_TRUE(axis->AxisRange()->FinalStartEnd(Jan01_2020, Jan01_2020, start, end));
    EXPECT_EQ(start, Jan01_2020 - 15);
    EXPECT_EQ(end, Jan01_2020 + 15);
    EXPECT_EQ(axis->AxisRange()->GetOutHorScale(Jan01_2020, Jan01_2020), 30.0);
}

TEST(TimeAxis, TheEndNowFollowsTheClock)
{
    auto axis = NewAxis();
    TWClass_WDTimeAxisRange* range = axis->AxisRange();
    range->SetStartType(tiaxt_relativ);
    range->SetStartRelativeType(tiaxrt_years);
    range->SetStartRelative(10);
    range->SetStartRelativeRound(true);
    range->SetEndType(tiaxt_now);
    // The fixed clock is static and applies to every axis. It has to be cleared again, or later
    // tests would go on seeing this time. The check in between is an EXPECT and not an ASSERT, so
    // the clearing line is reached even if it fails.
    TWClass_WDTimeAxisRange::SetNowForTesting(May17_1430);
    double start = 0, end = 0;
    EXPECT_TRUE(range->FinalStartEnd(0, 0, start, end));
    TWClass_WDTimeAxisRange::ClearNowForTesting();
    EXPECT_EQ(end, May17_1430);
    // 17 May 2010 14:30 cut to 1 January 2010: date -d 2010-01-01.
    EXPECT_EQ(start, 40179.0);
}

TEST(TimeAxis, TheRounderFollowsTheWantedStep)
{
    struct TCase
    {
        double Span;
        uint8_t Divisions;
        TTimeAxisRounder Rounder;
        int32_t Stepper;
        int32_t EndCounter;
    };
    // The wanted step is the span divided by the divisions less one. The rounder is the largest
    // unit not above that step, and Stepper tells how many whole units fit into it. EndCounter is
    // the number of whole main steps in the span plus one: 100 days in steps of 11 give 9 + 1 =
    // 10.
    const TCase cases[] = {
        // 3653 / 9 = 405.9 days: the year (365) is the first step below; 10 main steps and the end.
        {Jan01_2030 - Jan01_2020, 10, tar_Year, 1, 11},
        // 100 / 9 = 11.1 days: below the month and half-month rows, 11 days a step.
        {100, 10, tar_Day, 11, 10},
        // 0 divisions: the whole span; 100 days are 3 months of 30 days.
        {100, 0, tar_Month, 3, 2},
        // A stored single division counts as 0.
        {100, 1, tar_Month, 3, 2},
        // 40 years / 4 = 3652 days: just above ten years of 3650.
        {14610, 5, tar_Years10, 1, 5},
        // 6 hours / 5 = 72 minutes.
        {0.25, 6, tar_Hour, 1, 7},
        // 20 minutes / 19 = 63 seconds.
        {20 * OneMinute, 20, tar_Minute, 1, 21},
    };
    for (const TCase& c : cases) {
        auto axis = NewAxis();
        axis->AxisScale()->SetAnzahlHaupt(c.Divisions);
        ASSERT_TRUE(axis->CalculateDrawing(Jan01_2020, Jan01_2020 + c.Span)) << c.Span;
        EXPECT_EQ(axis->AxisRounder, c.Rounder) << c.Span << " " << int(c.Divisions);
        EXPECT_EQ(axis->Stepper, c.Stepper) << c.Span << " " << int(c.Divisions);
        EXPECT_EQ(axis->EndCounter, c.EndCounter) << c.Span << " " << int(c.Divisions);
        const double rowStep = TimeAxisRounderTable[c.Rounder].Step;
        // The scale keeps its default of one subdivision, which cuts a main step in half: a step
        // of 11 days gives a HelpStep of 5.5.
        EXPECT_DOUBLE_EQ(axis->HelpStep, c.Stepper * rowStep / 2);
    }
    // In relative text mode the unit of the labels decides.
    auto axis = NewAxis();
    axis->AxisText()->SetTextMode(tatm_relative);
    axis->AxisText()->SetRelativeMode(tiaxrt_weeks);
    // The default of 10 divisions gives 90 / 9 = 10 days as the wanted step. Although the labels
    // count in weeks, the step is held in days.
    ASSERT_TRUE(axis->CalculateDrawing(Jan01_2020, Jan01_2020 + 90));
    EXPECT_EQ(axis->AxisRounder, tar_Day);
    EXPECT_EQ(axis->Stepper, 10);
}

TEST(TimeAxis, TicksLieOnTheirCalendarGrid)
{
    struct TCase
    {
        TTimeAxisRounder Rounder;
        int32_t Stepper;
        double Start;
        int32_t I;
        double Expected;
    };
    // The start is first cut to the grid of the rounder and the steps are then counted from there.
    // For 1998, a grid of 5 years gives 1995, one of 20 years 1980 and one of 50 years 1950. The
    // index may be negative, which gives ticks before the start: two years back from 1998 is 1996,
    // and 11 days back from 17 May is 6 May.
    const TCase cases[] = {
        {tar_Years5, 1, Mar01_1998, 0, Jan01_1995},
        {tar_Years20, 1, Mar01_1998, 0, Jan01_1980},
        {tar_Years50, 1, Mar01_1998, 0, Jan01_1950},
        // 1998 + 5: 2003 lies on 2000 (date -d 2000-01-01).
        {tar_Years5, 1, Mar01_1998, 1, 36526.0},
        {tar_Year, 2, Mar01_1998, -1, 35065.0}, // 1 January 1996
        // 17 May plus two months: 1 July 2020.
        {tar_Month, 2, May17_1430, 1, 44013.0},
        {tar_Day, 11, May17_1430, -1, 43957.0},
        // The half-month ticks: day 1, then day 15 (k = 0 for i = 1).
        {tar_HalfMonth, 1, May17_1430, 0, 43952.0},
        {tar_HalfMonth, 1, May17_1430, 1, 43966.0},
        {tar_HalfMonth, 1, May17_1430, 2, 43983.0},
        {tar_HalfDay, 1, May17_1430, 0, 43968.5},
        {tar_HalfDay, 1, May17_1430, 3, 43969.0},
        {tar_Hour, 3, May17_1430, 1, 43968.0 + 17.0 / 24},
        {tar_HalfHour, 1, May17_1430, 0, 43968.0 + 14.5 / 24},
        {tar_Minute, 5, May17_100730, 1, 43968.0 + (10 * 60 + 12) * OneMinute},
    };
    for (const TCase& c : cases) {
        auto axis = NewAxis();
        // These fields are normally results of CalculateDrawing. Setting them directly tests each
        // rounder without having to find a span that leads to it.
        axis->AxisRounder = c.Rounder;
        axis->Stepper = c.Stepper;
        axis->StartValue = c.Start;
        QString text;
        // The tolerance of 1e-8 days is below one millisecond, so a tick in the wrong minute
        // cannot pass.
        EXPECT_NEAR(axis->GetBetterTickDate(c.I, text), c.Expected, 1e-8) << int(c.Rounder) << " " << c.I;
    }
}

TEST(TimeAxis, LabelsAreDatesOrElapsedUnits)
{
    auto axis = NewAxis();
    axis->AxisRounder = tar_Years5;
    axis->StartValue = Mar01_1998;
    QString text;
    axis->GetBetterTickDate(0, text);
    // The label shows the grid date of the tick, not the start of the axis, which is 1 March 1998.
    EXPECT_EQ(text, u"01.01.1995"_s);
    axis->AxisText()->SetTextMode(tatm_relative);
    axis->AxisText()->SetDecimals(1);
    axis->AxisRounder = tar_Day;
    axis->Stepper = 3;
    axis->GetBetterTickDate(2, text);
    // 6 days after 1 March 1998 00:00.
    // With the decimal separator of the format settings.
    EXPECT_TRUE(text == u"6.0"_s || text == u"6,0"_s) << text.toStdString();
    axis->AxisRounder = tar_HalfDay;
    axis->GetBetterTickDate(5, text);
    // A half-day tick is labelled with a whole number, without the one decimal set above.
    EXPECT_EQ(text, u"2"_s);
}

TEST(TimeLineChart, TheChartHoldsItsAxesAndKeepsThemInItsFile)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChart>();
    TWClass_WDTimeLineChart* timeLines = chart->TimeLineChart();
    ASSERT_NE(timeLines, nullptr);
    EXPECT_EQ(timeLines->GetUserClassName(), u"Time series"_s);
    ASSERT_NE(timeLines->TimeAxis(), nullptr);
    ASSERT_NE(timeLines->LeftYAxis(), nullptr);
    EXPECT_TRUE(timeLines->LeftYAxis()->DrawTicks());
    // The right axis is drawn by default but has no ticks, unlike the left one.
    EXPECT_FALSE(timeLines->RightYAxis()->DrawTicks());
    EXPECT_TRUE(timeLines->RightYAxis()->DrawAxis());
    EXPECT_EQ(timeLines->LeftYAxis()->GetUserClassName(), u"Left Y-axis"_s);
    EXPECT_EQ(timeLines->RightYAxis()->GetUserClassName(), u"Right Y-axis"_s);
    EXPECT_EQ(timeLines->LeftYAxis()->ClassImageIndex(), 7);
    EXPECT_EQ(timeLines->RightYAxis()->ClassImageIndex(), 135);
    ASSERT_NE(timeLines->LeftYAxis()->AxisParams(), nullptr);

    // The values differ from the defaults, for example 7 instead of 3 for the relative start. A
    // field lost while saving or loading would otherwise come back with its default and go
    // unnoticed.
    TWClass_WDTimeAxisRange* range = timeLines->TimeAxis()->AxisRange();
    range->SetStartType(tiaxt_relativ);
    range->SetStartRelative(7);
    range->SetEndType(tiaxt_absolut);
    range->SetEndAbsolute(May17_1430);
    // A single division counts as 0 in the calculation, but it has to be stored as 1.
    timeLines->TimeAxis()->AxisScale()->SetAnzahlHaupt(1);
    timeLines->TimeAxis()->SetTitle(u"Zeit"_s);
    timeLines->LeftYAxis()->SetTitle(u"Wasserstand"_s);

    TBorlexStream saved;
    chart->SaveBorlexClassToStream(saved);
    TBorlexStream stored;
    // The saved bytes are read through a stream of their own, so loading does not depend on where
    // writing left the first one.
    stored.SetData(saved.Data());
    auto loaded = TW_Borlex::CreateRoot<TWClass_WDChart>();
    loaded->LoadBorlexClassFromStream(stored);
    TWClass_WDTimeLineChart* back = loaded->TimeLineChart();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->TimeAxis()->AxisRange()->StartType(), tiaxt_relativ);
    EXPECT_EQ(back->TimeAxis()->AxisRange()->StartRelative(), 7);
    EXPECT_EQ(back->TimeAxis()->AxisRange()->EndAbsolute(), May17_1430);
    EXPECT_EQ(back->TimeAxis()->AxisScale()->AnzahlHaupt(), 1);
    EXPECT_EQ(back->TimeAxis()->Title(), u"Zeit"_s);
    EXPECT_EQ(back->LeftYAxis()->Title(), u"Wasserstand"_s);
    TBorlexStream written;
    loaded->SaveBorlexClassToStream(written);
    // Saving the loaded chart must give the same bytes. This also covers the properties that are
    // not compared one by one above.
    EXPECT_EQ(written.Data(), saved.Data());

    // The time window of a Stiff chart is the same range.
    ASSERT_NE(chart->StiffChart(), nullptr);
    // The child is fetched by its property and checked by its dynamic type. The cast gives null
    // for a missing child as well as for one of another class.
    EXPECT_NE(dynamic_cast<TWClass_WDTimeAxisRange*>(
                  chart->StiffChart()->GetChildObject(TWClass_WDChartStiff::PropWDTimeAxisRange)),
              nullptr);
}

namespace {

// A chart world of 1000 x 400 device units: x 0..1 from 100 to 1100, y 0..1 from 500 up to 100.
TWO_System ChartWorld()
{
    // The device y values fall from 500 to 100 as the world y rises, so the axis lies at device y
    // 500 and its marks and labels have larger y values.
    return TWO_System(0, 0, 1, 1, 100, 500, 1100, 100, false, LeftLower);
}

// Keeps the order of the recording, so the first and last entries of the result can be compared
// with the drawing order.
QStringList Lines(const QStringList& recording, const QString& prefix)
{
    QStringList found;
    for (const QString& line : recording)
        if (line.startsWith(prefix))
            found.append(line);
    return found;
}

} // namespace

TEST(TimeAxisDrawing, TicksGridAndLabelsOfAYearByMonths)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    auto axis = NewAxis();
    // 13 divisions mean 12 steps over the year. Without subdivisions every recorded mark belongs
    // to a main tick.
    axis->AxisScale()->SetAnzahlHaupt(13);
    axis->AxisScale()->SetAnzahlTeil(0);
    QStringList recording;
    {
        TWO_DeviceContext dc(nullptr, &recording);
        // 2020: 366 / 12 = 30.5 days a step, one month.
        axis->HandleCalcAndDraw(dc, chart->ChartTemplate(), ChartWorld(), Jan01_2020, Jan01_2020 + 366, nullptr);
    }
    EXPECT_EQ(axis->AxisRounder, tar_Month);
    EXPECT_EQ(axis->Stepper, 1);
    const QStringList texts = Lines(recording, u"TextOut"_s);
    // The start and end labels, then the first of every month from February to December (the
    // ticks on the start and the end are those labels).
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(texts[0].endsWith(u" 01.01.2020"_s)) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].endsWith(u" 01.01.2021"_s)) << texts[1].toStdString();
    EXPECT_EQ(texts.size(), 2 + 11);
    EXPECT_TRUE(texts[2].endsWith(u" 01.02.2020"_s)) << texts[2].toStdString();
    // 1 December at 100 + 1000 * 335 / 366 = 1015, 85 units before the end.
    EXPECT_TRUE(texts.last().startsWith(u"TextOut 1015 530"_s)) << texts.last().toStdString();
    EXPECT_TRUE(texts.last().endsWith(u" 01.12.2020"_s)) << texts.last().toStdString();
    // 1 February lies 31 of 366 days along: device x 100 + 1000 * 31 / 366 = 185; its label 30
    // units below the axis at 500.
    EXPECT_TRUE(texts[2].startsWith(u"TextOut 185 530"_s)) << texts[2].toStdString();
    // A tick mark of 20 units and a full-height grid line per main tick.
    EXPECT_TRUE(recording.contains(u"Line 185 500 185 520"_s)) << recording.join(u'\n').toStdString();
    EXPECT_TRUE(recording.contains(u"Line 185 500 185 100"_s));

    // On an axis of 200 units, 1 December (at 283) and 1 November (at 267) lie 17 and 33 units
    // before the end: their labels are dropped, their tick marks stay; 1 October (250) keeps its.
    recording.clear();
    {
        TWO_DeviceContext dc(nullptr, &recording);
        const TWO_System narrow(0, 0, 1, 1, 100, 500, 300, 100, false, LeftLower);
        axis->HandleCalcAndDraw(dc, chart->ChartTemplate(), narrow, Jan01_2020, Jan01_2020 + 366, nullptr);
    }
    const QStringList narrowTexts = Lines(recording, u"TextOut"_s);
    // Of the 11 labels of the wide axis the last two are missing. October stays, as its distance
    // of 50 units from the end is more than the gap of 40.
    EXPECT_EQ(narrowTexts.size(), 2 + 9);
    EXPECT_TRUE(narrowTexts.last().endsWith(u" 01.10.2020"_s)) << narrowTexts.last().toStdString();
    EXPECT_TRUE(recording.contains(u"Line 283 500 283 520"_s));
    EXPECT_TRUE(recording.contains(u"Line 267 500 267 520"_s));
}

// The tick length (20), the label distance (30) and the gap before the end label (40) are lengths
// on the page: on a device of 2, 0.5 or 0.25 page units a point they span 10/15, 40/60 and 80/120
// points, and at 160 points the gap drops the label of 1 December, 85 points before the end.
TEST(TimeAxisDrawing, TickLabelDistanceAndEndGapAreLengthsOnThePage)
{
    struct TCase
    {
        double UnitsPerPoint;
        int32_t Tick;
        int32_t Label;
        qsizetype Labels;
    };
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    auto axis = NewAxis();
    axis->AxisScale()->SetAnzahlHaupt(13);
    axis->AxisScale()->SetAnzahlTeil(0);
    // Each length is divided by the units per point: at 2.0 the tick of 20 becomes 10 and the
    // label distance of 30 becomes 15. At 0.5 the gap of 40 spans 80 points, just less than the 85
    // before the end, so December stays. At 0.25 it spans 160 points and only December goes, as
    // November lies 167 points before the end.
    for (const TCase& item : {TCase{2.0, 10, 15, 13}, TCase{0.5, 40, 60, 13}, TCase{0.25, 80, 120, 12}}) {
        SCOPED_TRACE(item.UnitsPerPoint);
        const double size = 1000 * item.UnitsPerPoint;
        // The page is as many units wide as 1000 device points need at this ratio, so the size
        // alone sets the units per point.
        const TWO_System page(0, size, size, 0, 0, 1000, 1000, 0, false, UnFit);
        QStringList recording;
        {
            TWO_DeviceContext dc(nullptr, &recording);
            axis->HandleCalcAndDraw(dc, chart->ChartTemplate(), ChartWorld(), Jan01_2020, Jan01_2020 + 366,
                                    nullptr, &page);
        }
        // 1 February at device x 185 on the axis at 500.
        EXPECT_TRUE(recording.contains(u"Line 185 500 185 %1"_s.arg(500 + item.Tick)))
            << recording.join(u'\n').toStdString();
        const QStringList texts = Lines(recording, u"TextOut"_s);
        // The blank after the y value ends the number, so that a y of 60 does not match one that
        // only starts with 60.
        EXPECT_FALSE(texts.filter(u"TextOut 185 %1 "_s.arg(500 + item.Label)).filter(u" 01.02.2020"_s).isEmpty())
            << texts.join(u'\n').toStdString();
        EXPECT_EQ(texts.size(), item.Labels) << texts.join(u'\n').toStdString();
    }
}

TEST(TimeAxisDrawing, NothingForAnInvalidRangeOrWithoutPortalLinks)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    auto axis = NewAxis();
    // Two relative ends give no range, so the drawing has to stop before its first output, even
    // though the measured range is valid.
    axis->AxisRange()->SetStartType(tiaxt_relativ);
    axis->AxisRange()->SetEndType(tiaxt_relativ);
    QStringList recording;
    {
        TWO_DeviceContext dc(nullptr, &recording);
        axis->HandleCalcAndDraw(dc, chart->ChartTemplate(), ChartWorld(), Jan01_2020, Jan01_2030, nullptr);
    }
    EXPECT_TRUE(recording.isEmpty()) << recording.join(u'\n').toStdString();

    // Link-map mode of an axis without portal links: no item, nothing drawn.
    auto plain = NewAxis();
    // Passing an items list switches to link creation. An empty list is recognised by its first
    // item being null.
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    {
        TWO_DeviceContext dc(nullptr, &recording);
        plain->HandleCalcAndDraw(dc, chart->ChartTemplate(), ChartWorld(), Jan01_2020, Jan01_2030, items.get());
    }
    EXPECT_EQ(items->Item(0), nullptr);
    EXPECT_TRUE(recording.isEmpty());
}

TEST(TimeAxisDrawing, PortalLabelsBecomeLinkItemsWithTheirDates)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    auto axis = NewAxis();
    // With 0 divisions the whole span of 3653 days is the wanted step. Ten years count as 3650
    // days and fit once, which gives two ticks.
    axis->AxisScale()->SetAnzahlHaupt(0);
    // The labels of start and end are turned off, so the items come from the ticks alone.
    axis->AxisText()->SetDoDrawStartEnd(false);
    TWClass_WLConditionLink* condition = axis->ConditionLinks()->AddConditionLink();
    TWClass_WLLink* link = condition->WLLink();
    ASSERT_NE(link, nullptr);
    link->SetLinkType(TWLinkType::glinkt_GoToURL);
    // The macro is replaced anew for each tick, so the two items carry different dates from one
    // link definition.
    link->LinkGoToURL()->SetURLMacro(u"day=$%PORTAL_TIMEAXIS_TICKDATETIME$"_s);
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    QStringList recording;
    {
        TWO_DeviceContext dc(nullptr, &recording);
        // Ten years, one step over the whole span: the ticks of 2020 and 2030 (ten years a step).
        axis->HandleCalcAndDraw(dc, chart->ChartTemplate(), ChartWorld(), Jan01_2020, Jan01_2030, items.get());
    }
    // In link mode the same call creates items only. Neither marks nor texts reach the device
    // context.
    EXPECT_TRUE(Lines(recording, u"Line"_s).isEmpty());
    EXPECT_TRUE(Lines(recording, u"TextOut"_s).isEmpty());
    ASSERT_NE(items->Item(0), nullptr);
    // Link macros give dates as day numbers (days since 30.12.1899).
    EXPECT_EQ(items->Item(0)->URLParams(), u"day=43831"_s);
    ASSERT_NE(items->Item(1), nullptr);
    EXPECT_EQ(items->Item(1)->URLParams(), u"day=47484"_s);
    EXPECT_EQ(items->Item(2), nullptr);
}

TEST(TimeAxisDrawing, ALogarithmicAxisLabelsPowersOfTen)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    for (const bool mirrored : {false, true}) {
        auto axis = NewAxis();
        axis->AxisScale()->SetLogScale(true);
        axis->AxisScale()->SetSpiegel(mirrored);
        // Two divisions make the whole 1000 days the wanted step. Two years of 365 days are the
        // most that fit, and 1000 / 730 holds one whole step, plus one for the end.
        axis->AxisScale()->SetAnzahlHaupt(2);
        axis->AxisScale()->SetAnzahlTeil(0);
        axis->AxisText()->SetDoDrawStartEnd(false);
        QStringList recording;
        {
            TWO_DeviceContext dc(nullptr, &recording);
            // 1000 days: two-year steps, two main steps; ticks 10, 100, 1000 at thirds of the axis.
            axis->HandleCalcAndDraw(dc, chart->ChartTemplate(), ChartWorld(), Jan01_2020, Jan01_2020 + 1000,
                                    nullptr);
        }
        const QStringList texts = Lines(recording, u"TextOut"_s);
        // Checked with an ASSERT so that a wrong count shows the recording and ends the test
        // before the lists are compared.
        ASSERT_EQ(texts.size(), 3) << recording.join(u'\n').toStdString();
        // The ticks lie at 1/3, 2/3 and 3/3 of the 1000 units, which gives 433, 767 and 1100.
        // Mirroring measures the same parts from the right end, so 10 moves to 1100 - 333 = 767
        // and 1000 to 100. The order of drawing stays 10, 100, 1000 in both cases.
        const QStringList expected = mirrored
                                         ? QStringList{u"TextOut 767 530 3150 10"_s, u"TextOut 433 530 3150 100"_s,
                                                       u"TextOut 100 530 3150 1000"_s}
                                         : QStringList{u"TextOut 433 530 3150 10"_s, u"TextOut 767 530 3150 100"_s,
                                                       u"TextOut 1100 530 3150 1000"_s};
        EXPECT_EQ(texts, expected);
    }
}
