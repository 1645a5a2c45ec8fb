/*
 * Carries a time-line chart's axis, curve and line settings into a group of properties, where they
 * can be changed, and writes them back to the chart in one go. PrepareFromChart belongs before
 * ApplyToChart, because applying assigns the whole working copy of the series to the chart,
 * whatever that copy holds at the time. Both return false before changing anything when the
 * assistant is not offered or a required part is null. The single switches overlap with the
 * working copy; on applying, the switches win because they are written after it.
 */
#include "charts/timeline/TW_QVC_TimeLineWizzard.h"

#include "charts/model/TW_WDChart.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "logs/params/TW_ValueAxisParams.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLine_Wizzard, TWClass_QVC_Elementar)

namespace TWQVCTimeLineWizzardDetail {

// The measured series the assistant reads its switches from, and its two lines it shows or hides.
const QString MeasuredSerie = u"Messwertserie"_s;
// The legends are compared as exact text, so they act as keys rather than display texts. If one is
// translated or reworded, CalculatedLine finds nothing and the matching switch is neither read
// from the chart nor written to it.
const QString GroundLevelLine = u"Geländehöhe"_s;
const QString MaximumLine = u"Maximum"_s;

// The calculated line of the series with that legend text; none without one.
TWClass_WDTimeLineSpecial* CalculatedLine(const TWClass_WDTimeLineSerie& serie, const QString& legendText)
{
    // A null result or another type of line collection makes the cast null, which ends the loop
    // before its first pass. Null entries are skipped, and the first of several equal legends
    // wins.
    const auto* lines = dynamic_cast<const TWClass_WDTimeLineSpecials*>(serie.CalculatedLines());
    for (qsizetype i = 0; lines && i < lines->Count(); ++i)
        if (TWClass_WDTimeLineSpecial* line = lines->Line(i); line && line->LegendText() == legendText)
            return line;
    return nullptr;
}

} // namespace TWQVCTimeLineWizzardDetail

bool TWClass_QVC_TimeLine_Wizzard::Offered()
{
    // A missing configuration or missing special functions count as "not offered".
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    return special && special->NetworkPlenk();
}

void TWClass_QVC_TimeLine_Wizzard::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    // A default is written only where InitProperty returns true, so each setter must stay tied to
    // its own call. BreakCurve and YScale_UserRange get no value of their own here.
    if (InitProperty<TW_PropertyByte>(PropShowSymbols))
        SetShowSymbols(true);
    InitProperty<TW_PropertyByte>(PropBreakCurve);
    // The break value means something only together with its unit; ApplyToChart passes both in one
    // call. The defaults pair 60 with tiaxrt_days.
    if (InitProperty<TW_PropertyWord32>(PropBreakValue))
        SetBreakValue(60);
    if (InitProperty<TW_PropertyByte>(PropBreakTime))
        SetBreakTime(tiaxrt_days);
    InitProperty<TW_PropertyByte>(PropYScale_UserRange);
    if (InitProperty<TW_PropertyReal>(PropYScale_UserStart))
        SetYScale_UserStart(0);
    if (InitProperty<TW_PropertyReal>(PropYScale_UserEnd))
        SetYScale_UserEnd(100);
    if (InitProperty<TW_PropertyReal>(PropYScale_StepValue))
        SetYScale_StepValue(2);
    if (InitProperty<TW_PropertyByte>(PropTimeScale_Auto))
        SetTimeScale_Auto(true);
    // Both user dates start as the moment of creation.
    const double now = Ext_NowDateTime();
    if (InitProperty<TW_PropertyDateTime>(PropTimeScale_UserStart))
        SetTimeScale_UserStart(now);
    if (InitProperty<TW_PropertyDateTime>(PropTimeScale_UserEnd))
        SetTimeScale_UserEnd(now);
    if (InitProperty<TW_PropertyByte>(PropShowGelaendehoehe))
        SetShowGelaendehoehe(true);
    if (InitProperty<TW_PropertyByte>(PropShowMaximum))
        SetShowMaximum(true);
    InitBorlexClass<TWClass_WDTimeLineSeries>(PropSeries);
}

void TWClass_QVC_TimeLine_Wizzard::InitRuntimeFields()
{
    TWClass_QVC_Elementar::InitRuntimeFields();
    // These stay zero until a chart with a left axis has been prepared or applied.
    RT_YScaleVon = RT_YScaleBis = RT_YScaleStep = 0.0;
}

QString TWClass_QVC_TimeLine_Wizzard::GetUserClassName() const
{
    return LocalizedString(5713);
}

TWClass_WDTimeLineSeries* TWClass_QVC_TimeLine_Wizzard::Series() const
{
    return ChildAs<TWClass_WDTimeLineSeries>(PropSeries);
}

// One type serves both ends of the window, so the assistant sets either two automatic or two
// absolute ends, never a mixture.
TTisType TWClass_QVC_TimeLine_Wizzard::TimeScaleType() const
{
    return TimeScale_Auto() ? tiaxt_auto : tiaxt_absolut;
}

// Both lists are cleared first and filled in step, so an index in one fits the other. With fixed
// lines at positions 1 and 3 of the series, they appear at indexes 0 and 1. The objects are plain
// pointers into the working copy, and without a series both lists end up empty.
void TWClass_QVC_TimeLine_Wizzard::GetFreeLines(QStringList& list, QList<TW_Borlex*>* objects) const
{
    list.clear();
    if (objects)
        objects->clear();
    const TWClass_WDTimeLineSeries* series = Series();
    for (qsizetype i = 0; series && i < series->Count(); ++i)
        if (TWClass_WDTimeLineSerie* serie = series->Serie(i); serie && serie->SerieType() == wdtlsFixedLine) {
            list.append(serie->GetUserClassName());
            if (objects)
                objects->append(serie);
        }
}

bool TWClass_QVC_TimeLine_Wizzard::PrepareFromChart(const TWClass_WDChartParams& chart)
{
    using namespace TWQVCTimeLineWizzardDetail;
    const TWClass_WDTimeLineChart* timeLines = chart.WDChart() ? chart.WDChart()->TimeLineChart() : nullptr;
    const TWClass_WDTimeLineSeries* chartSeries =
        chart.TimeLineDrawSeries() ? chart.TimeLineDrawSeries()->Series() : nullptr;
    // All required parts are tested before the first setter, so a false result leaves the
    // assistant's previous values intact. The axes are optional: a missing one only skips its own
    // block.
    if (!Offered() || !timeLines || !chartSeries || !Series())
        return false;
    // Each preparation goes back to the automatic scale; the chart's own start and end types are
    // not read. Applying without a further change therefore sets both ends to tiaxt_auto.
    SetTimeScale_Auto(true);
    if (const TWClass_ValueAxisParams* left = timeLines->LeftYAxis() ? timeLines->LeftYAxis()->AxisParams() : nullptr) {
        SetYScale_UserRange(left->UserRange());
        SetYScale_StepValue(left->Step());
        SetYScale_UserStart(left->UserVon());
        SetYScale_UserEnd(left->UserBis());
        // Here the run-time values come from GesamtMin and GesamtMax, whereas ApplyToChart
        // replaces them with the axis' StartValue and EndValue.
        RT_YScaleVon = left->GesamtMin;
        RT_YScaleBis = left->GesamtMax;
        RT_YScaleStep = left->StepValue;
    }
    if (const TWClass_WDTimeAxisRange* range = timeLines->TimeAxis() ? timeLines->TimeAxis()->AxisRange() : nullptr) {
        SetTimeScale_UserStart(range->StartAbsolute());
        SetTimeScale_UserEnd(range->EndAbsolute());
    }
    // Symbols and breaks are read from this one series, although ApplyToChart hands them to the
    // whole series list. Without the series, or without one of its two lines, the switches
    // concerned keep their previous values.
    if (const TWClass_WDTimeLineSerie* measured = chartSeries->SERIES_GetSerieByTypeAndCaption(wdtlsData, MeasuredSerie)) {
        if (const TWClass_WDTimeLineGraphic* graphic = measured->Graphic()) {
            SetShowSymbols(graphic->DrawSymbols());
            SetBreakCurve(graphic->BreakCurve());
            SetBreakValue(graphic->BreakCurveValue());
            SetBreakTime(graphic->BreakCurveTime());
        }
        if (const TWClass_WDTimeLineSpecial* line = CalculatedLine(*measured, GroundLevelLine))
            SetShowGelaendehoehe(line->ShowLine());
        if (const TWClass_WDTimeLineSpecial* line = CalculatedLine(*measured, MaximumLine))
            SetShowMaximum(line->ShowLine());
    }
    Series()->AssignClass(chartSeries);
    return true;
}

bool TWClass_QVC_TimeLine_Wizzard::ApplyToChart(TWClass_WDChartParams& chart)
{
    using namespace TWQVCTimeLineWizzardDetail;
    TWClass_WDTimeLineChart* timeLines = chart.WDChart() ? chart.WDChart()->TimeLineChart() : nullptr;
    TWClass_WDTimeLineSeries* chartSeries = chart.TimeLineDrawSeries() ? chart.TimeLineDrawSeries()->Series() : nullptr;
    if (!Offered() || !timeLines || !chartSeries || !Series())
        return false;
    // This must come first: it assigns the working copy as a whole, and a symbol, break or line
    // switch written earlier would be overwritten by the state in that copy.
    chartSeries->AssignClass(Series());
    chartSeries->ShowSymbols(ShowSymbols());
    TWClass_ValueAxisParams* left = timeLines->LeftYAxis() ? timeLines->LeftYAxis()->AxisParams() : nullptr;
    if (left) {
        left->SetDecimals(2);
        // The main tick count is in use exactly when the user range is not. With a user range of 0
        // to 100 and step 2 the flag is false; without a user range it is true, though step and
        // limits are still stored.
        left->SetUseAnzahlHaupt(!YScale_UserRange());
        left->SetUserRange(YScale_UserRange());
        left->SetStep(YScale_StepValue());
        left->SetUserVon(YScale_UserStart());
        left->SetUserBis(YScale_UserEnd());
    }
    if (TWClass_WDTimeAxisRange* range = timeLines->TimeAxis() ? timeLines->TimeAxis()->AxisRange() : nullptr) {
        range->SetStartType(TimeScaleType());
        range->SetEndType(TimeScaleType());
        // The dates are stored in automatic mode too; only the two types tell whether they are
        // meant to apply.
        range->SetStartAbsolute(TimeScale_UserStart());
        range->SetEndAbsolute(TimeScale_UserEnd());
    }
    chartSeries->BreakCurves(BreakCurve(), BreakValue(), BreakTime());
    // The series is looked up after the assignment, so the line switches reach the lines the chart
    // holds now.
    if (TWClass_WDTimeLineSerie* measured = chartSeries->SERIES_GetSerieByTypeAndCaption(wdtlsData, MeasuredSerie)) {
        if (TWClass_WDTimeLineSpecial* line = CalculatedLine(*measured, GroundLevelLine))
            line->SetShowLine(ShowGelaendehoehe());
        if (TWClass_WDTimeLineSpecial* line = CalculatedLine(*measured, MaximumLine))
            line->SetShowLine(ShowMaximum());
    }
    if (left) {
        RT_YScaleVon = left->StartValue;
        RT_YScaleBis = left->EndValue;
        RT_YScaleStep = left->StepValue;
    }
    return true;
}
