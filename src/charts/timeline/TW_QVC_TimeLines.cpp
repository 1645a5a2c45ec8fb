/*
 * Sets up three groups of quick-settings selectors and moves values between a selector and the
 * chart it belongs to. Prepare copies from the chart into the selector, Apply copies the other
 * way, and both find the target by testing the selector's class with dynamic_cast. The time-line
 * pair tells the time axis from the left and right value axes, while the XY and Schoeller pair
 * leaves that choice to AxisOf. In both pairs false means that nothing was changed, and a selector
 * handled by one pair is refused by the other unless its class is tested in both.
 */
#include "charts/timeline/TW_QVC_TimeLines.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/timeline/TW_QVC_TimeLineWizzard.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_AxisParamBase.h"
#include "graphics/documents/quickview/TW_QVC_AxisRangeBase.h"
#include "graphics/documents/quickview/TW_QVC_AxisScale.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineLeftAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineRightAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineTimeAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleLeft.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleRight.h"
#include "graphics/documents/quickview/TW_QVC_XAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_XAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_XAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_YAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_YAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_YAxisScale.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLines, TWClass_QVC_Group)
BORLEX_CLASS_IMPL(TWClass_QVC_XYChart, TWClass_QVC_Group)
BORLEX_CLASS_IMPL(TWClass_QVC_SchoellerChart, TWClass_QVC_Group)

void TWClass_QVC_TimeLines::InitProperties()
{
    TWClass_QVC_Group::InitProperties();
    // The first argument is the property number, the second a separate numbering that does not
    // follow it: property 2 has 4 and property 4 has 2. A new selector needs an unused value in
    // both.
    InitBorlexClass<TWClass_QVC_TimeLineStartRelative>(1, 1);
    InitBorlexClass<TWClass_QVC_TimeLineLeftAxisParam>(2, 4);
    InitBorlexClass<TWClass_QVC_TimeLineRightAxisParam>(3, 6);
    InitBorlexClass<TWClass_QVC_TimeLineAxisRange>(4, 2);
    // The assistant is initialised in either case, so property 5 keeps its meaning; only the
    // second argument changes, from 8 to 0, when it is not offered. Offered() is asked here, while
    // the group sets up its properties, and not again by this group.
    InitBorlexClass<TWClass_QVC_TimeLine_Wizzard>(5, TWClass_QVC_TimeLine_Wizzard::Offered() ? 8 : 0);
    InitBorlexClass<TWClass_QVC_TimeLineYAxisScaleLeft>(6, 5);
    InitBorlexClass<TWClass_QVC_TimeLineYAxisScaleRight>(7, 7);
    InitBorlexClass<TWClass_QVC_TimeLineTimeAxisScale>(8, 3);
}

void TWClass_QVC_TimeLines::InitRuntimeFields()
{
    TWClass_QVC_Group::InitRuntimeFields();
    SetHelpClassID(3692);
}

QString TWClass_QVC_TimeLines::GetUserClassName() const
{
    return LocalizedString(6209);
}

void TWClass_QVC_XYChart::InitProperties()
{
    TWClass_QVC_Group::InitProperties();
    // As in the time-line group, the second number differs from the property number: the X scale
    // is property 5 but has 3, next to the other X selectors.
    InitBorlexClass<TWClass_QVC_XAxisParam>(1, 1);
    InitBorlexClass<TWClass_QVC_XAxisRange>(2, 2);
    InitBorlexClass<TWClass_QVC_YAxisParam>(3, 4);
    InitBorlexClass<TWClass_QVC_YAxisRange>(4, 5);
    InitBorlexClass<TWClass_QVC_XAxisScale>(5, 3);
    InitBorlexClass<TWClass_QVC_YAxisScale>(6, 6);
}

void TWClass_QVC_XYChart::InitRuntimeFields()
{
    TWClass_QVC_Group::InitRuntimeFields();
    SetHelpClassID(4325);
}

QString TWClass_QVC_XYChart::GetUserClassName() const
{
    return LocalizedString(7548);
}

void TWClass_QVC_SchoellerChart::InitProperties()
{
    TWClass_QVC_Group::InitProperties();
    // These are the same two classes the XY group uses for its Y axis, under other property
    // numbers. The class alone therefore does not name the axis; AxisOf also looks at the chart
    // type.
    InitBorlexClass<TWClass_QVC_YAxisRange>(1, 1);
    InitBorlexClass<TWClass_QVC_YAxisScale>(2, 2);
}

void TWClass_QVC_SchoellerChart::InitRuntimeFields()
{
    TWClass_QVC_Group::InitRuntimeFields();
    SetHelpClassID(4325);
}

QString TWClass_QVC_SchoellerChart::GetUserClassName() const
{
    return LocalizedString(5610);
}

// --- Time-line selectors and the chart ---

namespace TimeLineQuickSettings {

namespace {

// The two parts are found independently, so either can be null while the other is set. Callers
// test Chart before using it, and Series only where a formula is involved.
struct TParts
{
    TWClass_WDTimeLineChart* Chart = nullptr;
    TWClass_WDTimeLineSeries* Series = nullptr;
};

// Takes a const chart but returns pointers that allow changes, which lets Prepare and Apply share
// the lookup. Only Apply writes through them.
TParts PartsOf(const TWClass_WDChartParams& chart)
{
    TParts parts;
    parts.Chart = chart.WDChart() ? chart.WDChart()->TimeLineChart() : nullptr;
    parts.Series = chart.TimeLineDrawSeries() ? chart.TimeLineDrawSeries()->Series() : nullptr;
    return parts;
}

// A null list, null entries and series without a calculation all count as not being on the axis. A
// true result thus also proves that the list exists, which Prepare relies on before it calls
// FindFormula.
bool HasSerieOn(const TWClass_WDTimeLineSeries* series, Ttlca_axis axis)
{
    for (qsizetype i = 0; series && i < series->Count(); ++i)
        if (const TWClass_WDTimeLineSerie* serie = series->Serie(i);
            serie && serie->Calculation() && serie->Calculation()->AxisType() == axis)
            return true;
    return false;
}

// The chart must have been tested for null already. Any value other than tlca_aLeft yields the
// right axis, and the returned axis may itself be null.
TWClass_WDTimeLineYAxis* YAxis(const TParts& parts, Ttlca_axis axis)
{
    return axis == tlca_aLeft ? parts.Chart->LeftYAxis() : parts.Chart->RightYAxis();
}

} // namespace

// Each branch returns as soon as its class matches, and each false is returned before the first
// setter, so a refused selector keeps its values.
bool Prepare(TWClass_QVC_Elementar& selector, const TWClass_WDChartParams& chart)
{
    const TParts parts = PartsOf(chart);
    // The time axis is required for value-axis selectors as well: without it even a left-axis
    // parameter is refused.
    if (!parts.Chart || !parts.Chart->TimeAxis())
        return false;
    TWClass_WDTimeLineAxis& timeAxis = *parts.Chart->TimeAxis();
    if (auto* range = dynamic_cast<TWClass_QVC_TimeLineAxisRange*>(&selector)) {
        range->SetStartAbsolute(timeAxis.AxisRange()->StartAbsolute());
        range->SetEndAbsolute(timeAxis.AxisRange()->EndAbsolute());
        return true;
    }
    if (auto* scale = dynamic_cast<TWClass_QVC_TimeLineTimeAxisScale*>(&selector)) {
        scale->SetMainTick(timeAxis.AxisScale()->AnzahlHaupt());
        scale->SetHelpTick(timeAxis.AxisScale()->AnzahlTeil());
        return true;
    }
    // The chart's start type is not consulted, so the selector shows the stored relative start
    // even while the chart uses an absolute or automatic window.
    if (auto* relative = dynamic_cast<TWClass_QVC_TimeLineStartRelative*>(&selector)) {
        relative->SetStartRelativeType(timeAxis.AxisRange()->StartRelativeType());
        relative->SetStartRelative(timeAxis.AxisRange()->StartRelative());
        return true;
    }
    // The concrete class decides the side, and the base class further down decides what is copied.
    // A new value-axis selector must be added to one of these tests, here and in Apply, or it is
    // refused.
    const bool left = dynamic_cast<TWClass_QVC_TimeLineLeftAxisParam*>(&selector) ||
                      dynamic_cast<TWClass_QVC_TimeLineYAxisScaleLeft*>(&selector);
    const bool right = dynamic_cast<TWClass_QVC_TimeLineRightAxisParam*>(&selector) ||
                       dynamic_cast<TWClass_QVC_TimeLineYAxisScaleRight*>(&selector);
    if (!left && !right)
        return false;
    const Ttlca_axis axis = left ? tlca_aLeft : tlca_aRight;
    TWClass_WDTimeLineYAxis* yAxis = YAxis(parts, axis);
    TWClass_ValueAxisParams* params = yAxis ? yAxis->AxisParams() : nullptr;
    if (!params)
        return false;
    if (auto* parameter = dynamic_cast<TWClass_QVC_AxisParamBase*>(&selector)) {
        // Without a series on this axis there is no formula to show, so the selector is left as it
        // was. This test also keeps the next line from using a null series list.
        if (!HasSerieOn(parts.Series, axis))
            return false;
        parameter->SetFormula(parts.Series->FindFormula(axis));
        parameter->SetDecimals(params->Decimals());
        parameter->SetUserRange(params->UserRange());
        parameter->SetUserVon(params->UserVon());
        parameter->SetUserBis(params->UserBis());
        parameter->SetAxisLabel(yAxis->Title());
        return true;
    }
    // Scale selectors need no series, so they are filled from an axis that carries none.
    if (auto* scale = dynamic_cast<TWClass_QVC_AxisScale*>(&selector)) {
        scale->SetMainTick(params->AnzahlHaupt());
        scale->SetHelpTick(params->AnzahlTeil());
        scale->SetUseMainTick(params->UseAnzahlHaupt());
        scale->SetStep(params->Step());
        return true;
    }
    return false;
}

// Mirrors Prepare branch by branch; a value added to one must be added to the other, or the
// selector shows something it does not set. Each false is returned before the chart is changed.
bool Apply(const TWClass_QVC_Elementar& selector, TWClass_WDChartParams& chart)
{
    const TParts parts = PartsOf(chart);
    if (!parts.Chart || !parts.Chart->TimeAxis())
        return false;
    TWClass_WDTimeLineAxis& timeAxis = *parts.Chart->TimeAxis();
    TWClass_WDTimeAxisRange& range = *timeAxis.AxisRange();
    if (const auto* relative = dynamic_cast<const TWClass_QVC_TimeLineStartRelative*>(&selector)) {
        // A relative start also fixes the other end: the window runs from the relative start to
        // now, replacing an absolute or automatic end the chart had before.
        range.SetStartType(tiaxt_relativ);
        range.SetStartRelativeType(relative->StartRelativeType());
        // The limit has to be applied before the cast to eight bits. A value of 300 becomes 255,
        // while the cast alone would keep only the low byte and give 44.
        range.SetStartRelative(static_cast<uint8_t>(std::min<uint32_t>(relative->StartRelative(), 255)));
        range.SetStartRelativeRound(true);
        range.SetEndType(tiaxt_now);
        return true;
    }
    if (const auto* window = dynamic_cast<const TWClass_QVC_TimeLineAxisRange*>(&selector)) {
        // Both types are set along with the dates, because the chart may still be on the relative
        // or automatic window left by another selector.
        range.SetStartType(tiaxt_absolut);
        range.SetEndType(tiaxt_absolut);
        range.SetStartAbsolute(window->StartAbsolute());
        range.SetEndAbsolute(window->EndAbsolute());
        return true;
    }
    if (const auto* scale = dynamic_cast<const TWClass_QVC_TimeLineTimeAxisScale*>(&selector)) {
        timeAxis.AxisScale()->SetAnzahlHaupt(scale->MainTick());
        timeAxis.AxisScale()->SetAnzahlTeil(scale->HelpTick());
        return true;
    }
    const bool left = dynamic_cast<const TWClass_QVC_TimeLineLeftAxisParam*>(&selector) ||
                      dynamic_cast<const TWClass_QVC_TimeLineYAxisScaleLeft*>(&selector);
    const bool right = dynamic_cast<const TWClass_QVC_TimeLineRightAxisParam*>(&selector) ||
                       dynamic_cast<const TWClass_QVC_TimeLineYAxisScaleRight*>(&selector);
    if (!left && !right)
        return false;
    // Left and right were tested by class above, so when left is false at this point the selector
    // is one for the right axis.
    const Ttlca_axis axis = left ? tlca_aLeft : tlca_aRight;
    TWClass_WDTimeLineYAxis* yAxis = YAxis(parts, axis);
    TWClass_ValueAxisParams* params = yAxis ? yAxis->AxisParams() : nullptr;
    if (!params)
        return false;
    if (const auto* parameter = dynamic_cast<const TWClass_QVC_AxisParamBase*>(&selector)) {
        // Unlike Prepare, this does not ask for a series on the axis. Without a series list only
        // the formula is skipped; decimals, range and title are still set and the result is true.
        if (parts.Series)
            parts.Series->SetFormula(axis, parameter->Formula());
        params->SetDecimals(parameter->Decimals());
        params->SetUserRange(parameter->UserRange());
        params->SetUserVon(parameter->UserVon());
        params->SetUserBis(parameter->UserBis());
        yAxis->SetTitle(parameter->AxisLabel());
        return true;
    }
    if (const auto* scale = dynamic_cast<const TWClass_QVC_AxisScale*>(&selector)) {
        params->SetAnzahlHaupt(scale->MainTick());
        params->SetAnzahlTeil(scale->HelpTick());
        // The flag comes straight from the selector here. Applying the time-line assistant sets it
        // again for the left axis, as the opposite of its user range.
        params->SetUseAnzahlHaupt(scale->UseMainTick());
        params->SetStep(scale->Step());
        return true;
    }
    return false;
}

} // namespace TimeLineQuickSettings

// --- XY and Schoeller selectors and the chart ---

namespace ChartAxisQuickSettings {

namespace {

// Params decides whether an axis was found at all. Parameter may be null beside valid Params, as
// it is for a Schoeller chart, and then only range and scale selectors can work.
struct TAxis
{
    TWClass_WDChartParameter* Parameter = nullptr;
    TWClass_ValueAxisParams* Params = nullptr;
};

// The axis the selector stands for in the chart; none for another kind.
TAxis AxisOf(const TWClass_QVC_Elementar& selector, const TWClass_WDChartParams& chart)
{
    const TWClass_WDChart* kind = chart.WDChart();
    if (!kind)
        return {};
    // Exactly the classes named here are accepted, so the time-line selectors end up with an empty
    // result even when they share a base class with these.
    const bool x = dynamic_cast<const TWClass_QVC_XAxisParam*>(&selector) ||
                   dynamic_cast<const TWClass_QVC_XAxisRange*>(&selector) ||
                   dynamic_cast<const TWClass_QVC_XAxisScale*>(&selector);
    // The Y parameter is kept apart because it is valid for an XY chart but not for a Schoeller
    // chart.
    const bool yParam = dynamic_cast<const TWClass_QVC_YAxisParam*>(&selector) != nullptr;
    const bool y = yParam || dynamic_cast<const TWClass_QVC_YAxisRange*>(&selector) ||
                   dynamic_cast<const TWClass_QVC_YAxisScale*>(&selector);
    // The chart type and the matching part must both be there. An X scale on an XY chart gives the
    // X axis with its parameter; a missing axis object gives the empty result.
    if (kind->ChartType() == wdtXY && (x || y) && kind->XYChart()) {
        const TWClass_WDChartAxis* axis = x ? kind->XYChart()->XAxis() : kind->XYChart()->YAxis();
        return axis ? TAxis{axis->ChartParameter(), axis->AxisParams()} : TAxis{};
    }
    // A Y range on a Schoeller chart gives its value axis with a null Parameter, whereas a Y
    // parameter or any X selector falls through to the empty result.
    if (kind->ChartType() == wdtSchoeller && y && !yParam && kind->SchoellerChart())
        return TAxis{nullptr, kind->SchoellerChart()->YAxis()};
    return {};
}

} // namespace

bool Prepare(TWClass_QVC_Elementar& selector, const TWClass_WDChartParams& chart)
{
    const TAxis axis = AxisOf(selector, chart);
    if (!axis.Params)
        return false;
    TWClass_ValueAxisParams& params = *axis.Params;
    if (auto* parameter = dynamic_cast<TWClass_QVC_AxisParamBase*>(&selector)) {
        // Formula and title live in the chart parameter, not in the axis parameters, so the
        // selector cannot be filled without it. Testing first avoids a half-filled selector.
        if (!axis.Parameter)
            return false;
        parameter->SetFormula(axis.Parameter->Formula());
        parameter->SetAxisLabel(axis.Parameter->Title());
        parameter->SetUserRange(params.UserRange());
        parameter->SetUserVon(params.UserVon());
        parameter->SetUserBis(params.UserBis());
        parameter->SetDecimals(params.Decimals());
        return true;
    }
    // The four values are the same ones the parameter selector reads. Parameter and range of one
    // axis are two views of one state, and a change made through one shows in the other only after
    // that one is prepared again.
    if (auto* range = dynamic_cast<TWClass_QVC_AxisRangeBase*>(&selector)) {
        range->SetUserRange(params.UserRange());
        range->SetUserVon(params.UserVon());
        range->SetUserBis(params.UserBis());
        range->SetDecimals(params.Decimals());
        return true;
    }
    if (auto* scale = dynamic_cast<TWClass_QVC_AxisScale*>(&selector)) {
        scale->SetMainTick(params.AnzahlHaupt());
        scale->SetHelpTick(params.AnzahlTeil());
        scale->SetUseMainTick(params.UseAnzahlHaupt());
        scale->SetStep(params.Step());
        return true;
    }
    return false;
}

bool Apply(const TWClass_QVC_Elementar& selector, TWClass_WDChartParams& chart)
{
    const TAxis axis = AxisOf(selector, chart);
    if (!axis.Params)
        return false;
    TWClass_ValueAxisParams& params = *axis.Params;
    if (const auto* parameter = dynamic_cast<const TWClass_QVC_AxisParamBase*>(&selector)) {
        // Tested before the first write, so that range and decimals are not changed while formula
        // and title are refused.
        if (!axis.Parameter)
            return false;
        axis.Parameter->SetFormula(parameter->Formula());
        axis.Parameter->SetTitle(parameter->AxisLabel());
        params.SetUserRange(parameter->UserRange());
        params.SetUserVon(parameter->UserVon());
        params.SetUserBis(parameter->UserBis());
        params.SetDecimals(parameter->Decimals());
        return true;
    }
    if (const auto* range = dynamic_cast<const TWClass_QVC_AxisRangeBase*>(&selector)) {
        // Formula and title stay untouched here. As the parameter selector writes these four
        // values too, whichever of the two is applied last determines them.
        params.SetUserRange(range->UserRange());
        params.SetUserVon(range->UserVon());
        params.SetUserBis(range->UserBis());
        params.SetDecimals(range->Decimals());
        return true;
    }
    // Tick counts, flag and step are all stored, whichever of them is in use, so switching the
    // flag later finds the other values still there.
    if (const auto* scale = dynamic_cast<const TWClass_QVC_AxisScale*>(&selector)) {
        params.SetAnzahlHaupt(scale->MainTick());
        params.SetAnzahlTeil(scale->HelpTick());
        params.SetUseAnzahlHaupt(scale->UseMainTick());
        params.SetStep(scale->Step());
        return true;
    }
    return false;
}

} // namespace ChartAxisQuickSettings
