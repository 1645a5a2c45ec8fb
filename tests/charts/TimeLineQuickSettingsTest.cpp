/*
 * Checks how small selector objects exchange settings with a chart: Prepare copies the chart's
 * present values into a selector, Apply writes the selector's values back, and a false result says
 * that the selector had nothing to act on. Chart and selectors are created as separate roots, so a
 * value gets from one to the other through these calls. Further tests cover text parameters,
 * calendar variables, the groups that hand out selectors by number, and an assistant with its own
 * PrepareFromChart and ApplyToChart, which refuses a chart until a TPlenkScope exists.
 */
#include "BorlexTestSupport.h"
#include "ChartTestSupport.h"

#include "charts/model/TW_WDChart.h"
#include "RegisteredDatabaseTestSupport.h"
#include "charts/timeline/TW_QVC_TimeLineWizzard.h"
#include "charts/timeline/TW_QVC_TimeLines.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineLeftAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineRightAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineTimeAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleLeft.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "graphics/documents/quickview/TW_QVC_XAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_YAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_YAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_YAxisScale.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Day numbers from GNU date with TZ=UTC (seconds since 30.12.1899 / 86400).
namespace {
// 2020 is a leap year, so its last day lies 365 days after its first: 43831 + 365 = 44196.
// February begins 31 days after 1 January, at 43862.
constexpr double QvJan01_2020 = 43831.0;
constexpr double QvDec31_2020 = 44196.0;
constexpr double QvFeb01_2020 = 43862.0;

// Dereferences both steps without a check, so the chart must already have its time line part, as a
// freshly created TWClass_WDChartParams does. The reference belongs to the chart and must not
// outlive it.
TWClass_WDTimeLineChart& TimeLines(TWClass_WDChartParams& chart)
{
    return *chart.WDChart()->TimeLineChart();
}
} // namespace

TEST(TimeLineQuickSettings, StartRelativeShowsTheLastUnitsUpToNow)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    TWClass_WDTimeAxisRange& range = *TimeLines(*chart).TimeAxis()->AxisRange();
    // Both ends and the rounding start as the opposite of what Apply has to set, so the
    // expectations below cannot be met by values that were there before.
    range.SetStartType(tiaxt_absolut);
    range.SetEndType(tiaxt_absolut);
    range.SetStartRelativeRound(false);
    auto selector = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineStartRelative>();
    // The selector is applied with its defaults, so these values, ten years back, are also the
    // ones expected in the range afterwards.
    EXPECT_EQ(selector->StartRelative(), 10u);
    EXPECT_EQ(selector->StartRelativeType(), tiaxrt_years);
    EXPECT_EQ(selector->StateIndex, -1);
    EXPECT_EQ(selector->HelpClassID(), 3697);
    EXPECT_EQ(selector->GetUserClassName(), u"Time line presentation for the last..."_s);
    ASSERT_TRUE(TimeLineQuickSettings::Apply(*selector, *chart));
    EXPECT_EQ(range.StartType(), tiaxt_relativ);
    EXPECT_EQ(range.StartRelativeType(), tiaxrt_years);
    EXPECT_EQ(range.StartRelative(), 10);
    // Nothing on the selector was set for the rounding or the end of the range; Apply itself turns
    // rounding on and lets the range end now.
    EXPECT_TRUE(range.StartRelativeRound());
    EXPECT_EQ(range.EndType(), tiaxt_now);
}

TEST(TimeLineQuickSettings, PortalParametersAreStoredTogetherOrNotAtAll)
{
    auto relative = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineStartRelative>();
    QStringList captions;
    EXPECT_EQ(relative->GetPortalParameterInfo(&captions), 2);
    EXPECT_EQ(captions, (QStringList{u"Start type"_s, u"Value"_s}));
    // The first text is the number of units and the second the code of the unit: "5" and "3" give
    // the last 5 months.
    relative->AssignPortalParams({u"5"_s, u"3"_s});
    EXPECT_EQ(relative->StartRelative(), 5u);
    EXPECT_EQ(relative->StartRelativeType(), tiaxrt_months);
    // A second parameter that is no number: the error, and the first is not stored either.
    EXPECT_THROW(relative->AssignPortalParams({u"7"_s, u"x"_s}), EBorlexError);
    EXPECT_EQ(relative->StartRelative(), 5u);
    // Above what the byte holds: refused, not wrapped.
    EXPECT_THROW(relative->AssignPortalParams({u"300"_s, u"4"_s}), EBorlexError);
    EXPECT_EQ(relative->StartRelative(), 5u);
    // The unit "4" that came with the refused 300 is dropped as well; months from the first call
    // remain.
    EXPECT_EQ(relative->StartRelativeType(), tiaxrt_months);
    // One or three parameters change nothing; an unknown unit counts as years.
    relative->AssignPortalParams({u"8"_s});
    relative->AssignPortalParams({u"8"_s, u"1"_s, u"2"_s});
    EXPECT_EQ(relative->StartRelative(), 5u);
    // The unit was months until here, so the years seen next must come from this call and its
    // unknown code 9.
    relative->AssignPortalParams({u"2"_s, u"9"_s});
    EXPECT_EQ(relative->StartRelativeType(), tiaxrt_years);
    relative->SetPortalFrameHTML(u"<div/>"_s);
    EXPECT_EQ(relative->GetPortalFrameHTML(), u"<div/>"_s);

    auto window = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineAxisRange>();
    EXPECT_EQ(window->GetPortalName(), u"TimeLineAxisRange"_s);
    EXPECT_EQ(window->GetPortalParameterInfo(&captions), 2);
    // A limit may come as a plain day number or as a date in day.month.year order, and the two
    // forms can be mixed in one call.
    window->AssignPortalParams({u"45000"_s, u"01.02.2020"_s});
    EXPECT_EQ(window->StartAbsolute(), 45000.0);
    EXPECT_EQ(window->EndAbsolute(), QvFeb01_2020);
    // A decimal comma is accepted: 43831,5 is noon on 1 January 2020. The second text is one day
    // after 1 February plus 12.5 of 24 hours, about 43863.5208, and is compared with a margin
    // because that fraction has no exact binary form.
    window->AssignPortalParams({u"43831,5"_s, u"02.02.2020 12:30"_s});
    EXPECT_EQ(window->StartAbsolute(), 43831.5);
    EXPECT_NEAR(window->EndAbsolute(), QvFeb01_2020 + 1 + 12.5 / 24, 1e-9);
    // The first date is valid and the second does not exist. Had the start been stored before the
    // end was parsed, it would now be 43831.0 instead of 43831.5.
    EXPECT_THROW(window->AssignPortalParams({u"01.01.2020"_s, u"31.02.2020"_s}), EBorlexError);
    EXPECT_EQ(window->StartAbsolute(), 43831.5);
    QStringList values;
    // On the way out each parameter is a text of the form name=value, and the time of day set
    // above must survive in it.
    window->GetPortalParams(values);
    ASSERT_EQ(values.size(), 2);
    EXPECT_TRUE(values[0].startsWith(u"Param1="_s));
    EXPECT_TRUE(values[1].endsWith(u" 12:30"_s)) << values[1].toStdString();

    auto left = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineLeftAxisParam>();
    EXPECT_EQ(left->GetPortalName(), u"TimeLineLeftAxisParam"_s);
    EXPECT_EQ(left->GetPortalParameterInfo(&captions), 1);
    left->AssignPortalParams({u"$GWM:WERT$"_s});
    EXPECT_EQ(left->Formula(), u"$GWM:WERT$"_s);
    // An empty parameter list leaves the formula as it is; it does not clear it.
    left->AssignPortalParams({});
    EXPECT_EQ(left->Formula(), u"$GWM:WERT$"_s);
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_QVC_TimeLineRightAxisParam>()->GetPortalName(),
              u"TimeLineRightAxisParam"_s);
}

TEST(TimeLineQuickSettings, TheWindowGivesItsCalendarVariables)
{
    auto window = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineAxisRange>();
    // The window starts on the first and ends on the last day of a month and of a year. Variables
    // 55 to 60 therefore return the window's own limits, while 65 and 66 widen it to whole weeks:
    // Wednesday 43831 goes back 2 days to 43829, Thursday 44196 goes forward 3 days to 44199.
    window->SetStartAbsolute(QvJan01_2020);
    window->SetEndAbsolute(QvDec31_2020);
    TLTO_CalculatedLocTypeVars vars;
    window->AddCalculatedLocTypeVars(vars);
    // date -d: Monday 30 December 2019 43829, Sunday 3 January 2021 44199 (plus 23:59:59.999),
    // 1 January 2020 43831, 31 December 2020 44196.
    EXPECT_DOUBLE_EQ(vars.GetValue(65).toDouble(), 43829.0);
    EXPECT_NEAR(vars.GetValue(66).toDouble(), 44199.0 + 86399.999 / 86400.0, 1e-9);
    // The text needs enough digits to keep the last millisecond of the day. Rounded to a few
    // decimals it would read 44200, which is already the Monday after the window.
    EXPECT_TRUE(vars.GetValue(66).startsWith(u"44199.99999"_s)) << vars.GetValue(66).toStdString();
    EXPECT_DOUBLE_EQ(vars.GetValue(59).toDouble(), 43831.0);
    EXPECT_DOUBLE_EQ(vars.GetValue(60).toDouble(), 44196.0);
    EXPECT_DOUBLE_EQ(vars.GetValue(55).toDouble(), QvJan01_2020);
    EXPECT_DOUBLE_EQ(vars.GetValue(56).toDouble(), QvDec31_2020);
    EXPECT_DOUBLE_EQ(vars.GetValue(57).toDouble(), 43831.0);
    EXPECT_DOUBLE_EQ(vars.GetValue(58).toDouble(), 44196.0);
    EXPECT_FALSE(vars.GetValue(66).contains(u','));
}

TEST(TimeLineQuickSettings, AxisSelectorsFollowTheSeriesOnTheirAxis)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    TWClass_WDTimeLineSeries* series = chart->TimeLineDrawSeries()->Series();
    TWClass_WDTimeLineSerie* right = series->AddSerie(wdtlsData, u"Temperatur"_s);
    // This is the chart's one series. Putting it on the right axis leaves the left axis empty,
    // which the first check below relies on.
    right->Calculation()->SetAxisType(tlca_aRight);
    right->DataSource()->SetFormula(u"$TMP:GRAD$"_s);
    TimeLines(*chart).RightYAxis()->SetTitle(u"°C"_s);

    // No series on the left axis: the left selector keeps its own values.
    auto left = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineLeftAxisParam>();
    left->SetFormula(u"$GWM:WERT$"_s);
    EXPECT_FALSE(TimeLineQuickSettings::Prepare(*left, *chart));
    EXPECT_EQ(left->Formula(), u"$GWM:WERT$"_s);

    auto rightSelector = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineRightAxisParam>();
    // Prepare gathers from two places: the formula comes from the data source of the series on the
    // axis, the label from the title of the axis itself.
    ASSERT_TRUE(TimeLineQuickSettings::Prepare(*rightSelector, *chart));
    EXPECT_EQ(rightSelector->Formula(), u"$TMP:GRAD$"_s);
    EXPECT_EQ(rightSelector->AxisLabel(), u"°C"_s);
    rightSelector->SetFormula(u"$TMP:MAX$"_s);
    rightSelector->SetUserRange(true);
    rightSelector->SetUserVon(-5);
    rightSelector->SetUserBis(35);
    rightSelector->SetDecimals(1);
    // Apply divides the values again: the formula goes back to the series, the range and the
    // decimals go to the parameters of the right axis.
    ASSERT_TRUE(TimeLineQuickSettings::Apply(*rightSelector, *chart));
    EXPECT_EQ(right->DataSource()->Formula(), u"$TMP:MAX$"_s);
    TWClass_ValueAxisParams* params = TimeLines(*chart).RightYAxis()->AxisParams();
    EXPECT_TRUE(params->UserRange());
    EXPECT_EQ(params->UserVon(), -5.0);
    EXPECT_EQ(params->UserBis(), 35.0);
    EXPECT_EQ(params->Decimals(), 1);

    auto window = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineAxisRange>();
    window->SetStartAbsolute(QvJan01_2020);
    window->SetEndAbsolute(QvDec31_2020);
    // Applying a window also switches the range to absolute limits; without that switch the two
    // dates would be stored but not be what the range shows.
    ASSERT_TRUE(TimeLineQuickSettings::Apply(*window, *chart));
    TWClass_WDTimeAxisRange& range = *TimeLines(*chart).TimeAxis()->AxisRange();
    EXPECT_EQ(range.StartType(), tiaxt_absolut);
    EXPECT_EQ(range.EndAbsolute(), QvDec31_2020);
    auto again = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineAxisRange>();
    // A second, untouched selector reads the window back, so the start date must really have
    // passed through the chart.
    ASSERT_TRUE(TimeLineQuickSettings::Prepare(*again, *chart));
    EXPECT_EQ(again->StartAbsolute(), QvJan01_2020);

    auto scale = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineTimeAxisScale>();
    ASSERT_TRUE(TimeLineQuickSettings::Prepare(*scale, *chart));
    EXPECT_EQ(scale->MainTick(), 10);
    // 13 differs from the 10 that Prepare has just read from the chart, so an Apply that wrote
    // nothing would be noticed. MainTick goes to AnzahlHaupt and HelpTick to AnzahlTeil.
    scale->SetMainTick(13);
    scale->SetHelpTick(3);
    ASSERT_TRUE(TimeLineQuickSettings::Apply(*scale, *chart));
    EXPECT_EQ(TimeLines(*chart).TimeAxis()->AxisScale()->AnzahlHaupt(), 13);
    EXPECT_EQ(TimeLines(*chart).TimeAxis()->AxisScale()->AnzahlTeil(), 3);

    auto yScale = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineYAxisScaleLeft>();
    yScale->SetMainTick(6);
    yScale->SetUseMainTick(true);
    yScale->SetStep(2.5);
    // The left axis still has no series. The scale belongs to the axis and not to a series, so
    // this selector succeeds where the left parameter selector could not be prepared.
    ASSERT_TRUE(TimeLineQuickSettings::Apply(*yScale, *chart));
    EXPECT_EQ(TimeLines(*chart).LeftYAxis()->AxisParams()->AnzahlHaupt(), 6);
    EXPECT_EQ(TimeLines(*chart).LeftYAxis()->AxisParams()->Step(), 2.5);
    // A selector of another chart kind is none of these.
    EXPECT_FALSE(TimeLineQuickSettings::Apply(*TW_Borlex::CreateRoot<TWClass_QVC_XAxisParam>(), *chart));
}

TEST(TimeLineQuickSettings, TheChartGroupsAndTheirSelectors)
{
    auto timeLines = TW_Borlex::CreateRoot<TWClass_QVC_TimeLines>();
    EXPECT_EQ(timeLines->GetUserClassName(), u"Time series"_s);
    EXPECT_EQ(timeLines->HelpClassID(), 3692);
    // Children are fetched by number. The dynamic_cast gives null for a child of another class, so
    // each check covers both the number and the type behind it.
    EXPECT_NE(dynamic_cast<TWClass_QVC_TimeLineStartRelative*>(timeLines->GetChildObject(1)), nullptr);
    EXPECT_NE(dynamic_cast<TWClass_QVC_TimeLineAxisRange*>(timeLines->GetChildObject(4)), nullptr);
    EXPECT_NE(dynamic_cast<TWClass_QVC_TimeLineTimeAxisScale*>(timeLines->GetChildObject(8)), nullptr);
    EXPECT_EQ(timeLines->GetChildObject(6)->GetUserClassName(), u"Axis range left Y-Axis"_s);
    EXPECT_EQ(timeLines->GetChildObject(8)->HelpClassID(), 8992);

    auto xy = TW_Borlex::CreateRoot<TWClass_QVC_XYChart>();
    EXPECT_EQ(xy->GetUserClassName(), u"XY-diagram"_s);
    EXPECT_EQ(xy->ClassImageIndex(), 123);
    // The names stand in the order of the child numbers, which start at 1: child 3 is compared
    // with xyNames[2], "Y-Axis parameter". A new child must be added here and in the loop's upper
    // limit.
    const char16_t* xyNames[] = {u"X-Axis parameter", u"X-Axis range", u"Y-Axis parameter",
                                 u"Y-Axis range",     u"Axis scale X-Axis", u"Axis scale Y-Axis"};
    for (uint8_t ident = 1; ident <= 6; ++ident) {
        // The assertion ends the test before a null child is dereferenced in the next line. The
        // cast to int makes the message show a number, since a uint8_t would be printed as a
        // character.
        ASSERT_NE(xy->GetChildObject(ident), nullptr) << int(ident);
        EXPECT_EQ(xy->GetChildObject(ident)->GetUserClassName(), QString::fromUtf16(xyNames[ident - 1]));
    }
    EXPECT_EQ(xy->GetChildObject(1)->HelpClassID(), 4329);
    auto schoeller = TW_Borlex::CreateRoot<TWClass_QVC_SchoellerChart>();
    EXPECT_EQ(schoeller->GetUserClassName(), u"Schoeller diagram"_s);
    // A child number has a meaning only within its group: 1 is the Y range here, but the X-axis
    // parameter in the XY group above.
    EXPECT_NE(dynamic_cast<TWClass_QVC_YAxisRange*>(schoeller->GetChildObject(1)), nullptr);
    EXPECT_NE(dynamic_cast<TWClass_QVC_YAxisScale*>(schoeller->GetChildObject(2)), nullptr);

    // A fresh quick-settings tree holds both chart groups, and none of them offers a copy.
    auto tree = TW_Borlex::CreateRoot<TWClass_QVConfigTree>();
    EXPECT_NE(dynamic_cast<TWClass_QVC_TimeLines*>(tree->GetChildObject(5)), nullptr);
    EXPECT_NE(dynamic_cast<TWClass_QVC_XYChart*>(tree->GetChildObject(7)), nullptr);
    EXPECT_NE(dynamic_cast<TWClass_QVC_SchoellerChart*>(tree->GetChildObject(8)), nullptr);
    for (const uint8_t ident : {5, 7, 8}) {
        TTW_ClipboardInfo info;
        // The 99 is there to be overwritten: the 0 expected below proves that GetClipboardInfo
        // wrote the field and did not just leave it.
        info.ItemsChangeMsg = 99;
        tree->GetChildObject(ident)->GetClipboardInfo(nullptr, info);
        EXPECT_EQ(info.ItemsChangeMsg, 0) << int(ident);
        EXPECT_EQ(info.ClassChangeMsg, 0) << int(ident);
    }
    // The addresses are compared, so the registry must return the very class object of the type
    // and not merely one with an equal name.
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(541), &TWClass_QVC_XYChart::StaticClass());
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(902), &TWClass_QVC_SchoellerChart::StaticClass());
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(468), &TWClass_QVC_TimeLines::StaticClass());
}

TEST(ChartAxisQuickSettings, XYAndSchoellerSelectorsActOnTheirAxes)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    // The chart type decides which selectors are accepted, so it has to be set before the first
    // Prepare. The same chart changes its type twice in this test, and the order of the blocks
    // matters for that reason.
    chart->WDChart()->SetChartType(wdtXY);
    TWClass_WDChartXY* xy = chart->WDChart()->XYChart();
    xy->XAxis()->ChartParameter()->SetFormula(u"$LAB:CA$"_s);
    xy->XAxis()->ChartParameter()->SetTitle(u"Calcium"_s);
    // Formula and title are kept in ChartParameter, the decimals in AxisParams; Prepare has to
    // read both to fill one selector.
    xy->XAxis()->AxisParams()->SetDecimals(3);

    auto xParam = TW_Borlex::CreateRoot<TWClass_QVC_XAxisParam>();
    ASSERT_TRUE(ChartAxisQuickSettings::Prepare(*xParam, *chart));
    EXPECT_EQ(xParam->Formula(), u"$LAB:CA$"_s);
    EXPECT_EQ(xParam->AxisLabel(), u"Calcium"_s);
    EXPECT_EQ(xParam->Decimals(), 3);
    xParam->SetFormula(u"$LAB:MG$"_s);
    xParam->SetAxisLabel(u"Magnesium"_s);
    ASSERT_TRUE(ChartAxisQuickSettings::Apply(*xParam, *chart));
    EXPECT_EQ(xy->XAxis()->ChartParameter()->Formula(), u"$LAB:MG$"_s);
    EXPECT_EQ(xy->XAxis()->ChartParameter()->Title(), u"Magnesium"_s);
    // The Y axis is untouched by the X selector.
    EXPECT_EQ(xy->YAxis()->ChartParameter()->Formula(), QString());

    auto yRange = TW_Borlex::CreateRoot<TWClass_QVC_YAxisRange>();
    // This selector is applied without a Prepare, so it carries the values set here and its own
    // defaults. The check on the X axis further down shows that the range did not land on the
    // wrong axis.
    yRange->SetUserRange(true);
    yRange->SetUserVon(1);
    yRange->SetUserBis(1000);
    ASSERT_TRUE(ChartAxisQuickSettings::Apply(*yRange, *chart));
    EXPECT_TRUE(xy->YAxis()->AxisParams()->UserRange());
    EXPECT_EQ(xy->YAxis()->AxisParams()->UserBis(), 1000.0);
    EXPECT_FALSE(xy->XAxis()->AxisParams()->UserRange());

    // A Schoeller chart: the Y range and scale act on its value axis; its X and parameter
    // selectors are none of its.
    chart->WDChart()->SetChartType(wdtSchoeller);
    auto yScale = TW_Borlex::CreateRoot<TWClass_QVC_YAxisScale>();
    yScale->SetMainTick(4);
    yScale->SetHelpTick(9);
    yScale->SetUseMainTick(true);
    yScale->SetStep(0.5);
    ASSERT_TRUE(ChartAxisQuickSettings::Apply(*yScale, *chart));
    // The Y axis of a Schoeller chart is the parameter object itself; there is no AxisParams step
    // in between as with the XY axes.
    TWClass_ValueAxisParams* schoeller = chart->WDChart()->SchoellerChart()->YAxis();
    EXPECT_EQ(schoeller->AnzahlHaupt(), 4);
    EXPECT_EQ(schoeller->AnzahlTeil(), 9);
    EXPECT_TRUE(schoeller->UseAnzahlHaupt());
    EXPECT_EQ(schoeller->Step(), 0.5);
    auto back = TW_Borlex::CreateRoot<TWClass_QVC_YAxisScale>();
    ASSERT_TRUE(ChartAxisQuickSettings::Prepare(*back, *chart));
    EXPECT_EQ(back->HelpTick(), 9);
    // The same xParam was accepted while the chart was an XY chart. The present type of the chart
    // decides, not the selector's earlier use.
    EXPECT_FALSE(ChartAxisQuickSettings::Apply(*xParam, *chart));
    EXPECT_FALSE(ChartAxisQuickSettings::Apply(*TW_Borlex::CreateRoot<TWClass_QVC_YAxisParam>(), *chart));
    // Other chart kinds take none of them.
    chart->WDChart()->SetChartType(wdtTimeLine);
    // yScale was applied to this chart a moment ago, under its former type.
    EXPECT_FALSE(ChartAxisQuickSettings::Apply(*yScale, *chart));
}

TEST(TimeLineAssistant, OnlyWithTheSpecialFunctionItCopiesAndSetsTheSeries)
{
    auto wizard = TW_Borlex::CreateRoot<TWClass_QVC_TimeLine_Wizzard>();
    EXPECT_TRUE(wizard->ShowSymbols());
    EXPECT_EQ(wizard->BreakValue(), 60u);
    EXPECT_EQ(wizard->YScale_UserEnd(), 100.0);
    EXPECT_EQ(wizard->YScale_StepValue(), 2.0);
    // Start and end are equal until a chart or the user supplies a real time range.
    EXPECT_EQ(wizard->TimeScale_UserStart(), wizard->TimeScale_UserEnd());
    EXPECT_EQ(wizard->TimeScaleType(), tiaxt_auto);
    EXPECT_EQ(wizard->GetUserClassName(), u"Time line assistant"_s);

    auto chart = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    TWClass_WDTimeLineSeries* series = chart->TimeLineDrawSeries()->Series();
    TWClass_WDTimeLineSerie* measured = series->AddSerie(wdtlsData, u"Messwertserie"_s);
    // Breaking is switched on with 14, unlike the default of 60, so the value read later is known
    // to come from this series.
    measured->Graphic()->SetBreakCurve(true);
    measured->Graphic()->SetBreakCurveValue(14);
    series->AddSerie(wdtlsFixedLine, u"Grenzwert"_s);
    // Without the special function nothing is prepared or applied.
    EXPECT_FALSE(wizard->PrepareFromChart(*chart));
    // A refused call must not leave half a copy behind: the assistant's series list stays empty.
    EXPECT_EQ(wizard->Series()->Count(), 0);

    // The special function is on while this object exists. It has to be created before the next
    // call and stay alive to the end, because the group made at the bottom depends on it too.
    ChartTestSupport::TPlenkScope plenk;
    ASSERT_TRUE(wizard->PrepareFromChart(*chart));
    EXPECT_TRUE(wizard->BreakCurve());
    EXPECT_EQ(wizard->BreakValue(), 14u);
    EXPECT_FALSE(wizard->ShowSymbols());
    ASSERT_EQ(wizard->Series()->Count(), 2);
    QStringList lines;
    QList<TW_Borlex*> objects;
    // Lines and objects run in parallel: entry 0 names the fixed line, and its object is the
    // assistant's own copy, Serie(1), not the series in the chart. The measured series is not
    // listed.
    wizard->GetFreeLines(lines, &objects);
    EXPECT_EQ(lines, QStringList{u"Grenzwert"_s});
    EXPECT_EQ(objects.value(0), wizard->Series()->Serie(1));

    wizard->SetShowSymbols(true);
    // The automatic scale has to be off for the two dates to be taken as an absolute range.
    wizard->SetTimeScale_Auto(false);
    wizard->SetTimeScale_UserStart(QvJan01_2020);
    wizard->SetTimeScale_UserEnd(QvDec31_2020);
    wizard->SetYScale_UserRange(true);
    wizard->SetYScale_UserStart(40);
    wizard->SetYScale_UserEnd(50);
    wizard->Series()->Serie(0)->SetUserCaption(u"Messwertserie"_s);
    // The third series is added to the assistant alone; the chart has two until ApplyToChart
    // brings it to three.
    wizard->Series()->AddSerie(wdtlsData, u"Zweite"_s);
    ASSERT_TRUE(wizard->ApplyToChart(*chart));
    ASSERT_EQ(series->Count(), 3);
    EXPECT_TRUE(series->Serie(0)->Graphic()->DrawSymbols());
    EXPECT_TRUE(series->Serie(2)->Graphic()->DrawSymbols());
    // The new series had no break value set. It gets the 14 that the assistant read from the
    // measured series, so these settings apply across the data series.
    EXPECT_EQ(series->Serie(2)->Graphic()->BreakCurveValue(), 14u);
    TWClass_WDTimeAxisRange& range = *chart->WDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    EXPECT_EQ(range.StartType(), tiaxt_absolut);
    EXPECT_EQ(range.EndAbsolute(), QvDec31_2020);
    TWClass_ValueAxisParams* left = chart->WDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    EXPECT_TRUE(left->UserRange());
    EXPECT_FALSE(left->UseAnzahlHaupt());
    EXPECT_EQ(left->UserVon(), 40.0);
    EXPECT_EQ(left->Decimals(), 2);

    // With the special function the quick-settings group places the assistant last.
    auto group = TW_Borlex::CreateRoot<TWClass_QVC_TimeLines>();
    ASSERT_NE(dynamic_cast<TWClass_QVC_TimeLine_Wizzard*>(group->GetChildObject(5)), nullptr);
    // Child number and place are separate: the assistant is fetched as child 5 but sorted at 8.
    EXPECT_EQ(group->GetChildObject(5)->SortID, 8);
}
