// The time line of the chart element: loading its series from the frame objects, turning them into
// fractions of the time and value axes, its margins, and drawing its axes and series.
#include "charts/element/TW_DrawWDChart.h"

#include "charts/element/TChartBarPainter.h"
#include "charts/element/TW_ChartTemplates.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/regression/TW_RegressionTextResult.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TWPolyLineCurves.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "objects/TW_BorlexObject.h"
#include "foundation/text/TRecordValueView.h"
#include "schema/tables/IWorldToDeviceMapping.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWDrawWDChartTimeLineDetail {

// Lengths are in page units, the same units chartWorld delivers. A label starts 30 from the axis
// and a main tick reaches 20, so 10 units stay free between tick end and text; a longer tick needs
// a larger LabelDistance as well.
constexpr int32_t MainTickLength = 20;
constexpr int32_t HelpTickLength = 10;
constexpr int32_t LabelDistance = 30;
// Text alignment words: top-left 0, bottom-right 10, bottom-left 8, top-centre 6, bottom-centre 14.
constexpr uint16_t AlignBottomRight = 10;
constexpr uint16_t AlignBottomLeft = 8;
constexpr uint16_t AlignTopCentre = 6;
constexpr uint16_t AlignBottomCentre = 14;

// The chart world as the curve-point calculation of the tables asks for it.
class TChartWorldMapping : public IWorldToDeviceMapping
{
public:
    // Keeps a reference and copies nothing, so the world passed in must outlive the mapping.
    // IntDrawCurve builds it as a temporary for a single call, while its chartWorld parameter is
    // still alive.
    explicit TChartWorldMapping(const TWO_System& world) : FWorld(world) {}
    double ConWX(double worldX) const override { return FWorld.ConWX(worldX); }
    double ConWY(double worldY) const override { return FWorld.ConWY(worldY); }

private:
    const TWO_System& FWorld;
};

// A position on an axis rounded to four decimals, halves to the even neighbour.
double RoundPosition(double position)
{
    // The rounding absorbs the noise of the tick arithmetic before the comparisons with 0 and 1 in
    // DrawValueAxis. A last tick computed as 1.0000000002 becomes exactly 1 and is drawn, and
    // -0.00001 becomes a zero that passes the test q >= 0 and equals 0.0. Without it, ticks at the
    // ends of an axis could vanish.
    return std::nearbyint(position * 10000.0) / 10000.0;
}

// Negative digits round to tens, hundreds and so on: with -1 the factor is 0.1, so 123 becomes
// 12.3, then 12, then 120. The clamp to 15 places either way keeps the power of ten from
// overflowing or shrinking to zero.
double RoundToDigits(double value, int32_t digits)
{
    const double factor = std::pow(10.0, std::clamp(digits, -15, 15));
    return std::nearbyint(value * factor) / factor;
}

// Bars, symbols, labels, lines and texts of a time line stand on the fractions of the time axis,
// mirrored with it; the curves take the chart's world for their clip and are mirrored by their
// painter.
TWO_System TimeFractionWorld(const TWO_System& chartWorld, bool mirrorTime)
{
    // The mirrored world swaps the ends of its x range, from 1 to 0, and leaves the y range as it
    // is. Fraction 0 then lands on the right edge and 1 on the left, so 0.25 stands where 0.75
    // would stand unmirrored. Callers go on passing plain fractions and must not mirror them a
    // second time.
    return mirrorTime ? TWO_System(1, 0, 0, 1, chartWorld.ConWX(0), chartWorld.ConWY(0), chartWorld.ConWX(1),
                                   chartWorld.ConWY(1), false, UnFit)
                      : chartWorld;
}

// Position is a fraction of the axis before mirroring and may lie outside 0 to 1. DrawValueAxis
// does not draw such a tick itself but still starts subdivisions from it.
struct TAxisTick
{
    double Position = 0;
    QString Text;
};

// The main ticks of a calculated axis: positions (unmirrored) and labels.
std::vector<TAxisTick> MainTicks(const TWClass_ValueAxisParams& axis, double scale,
                                 const TCategorieLabels* categoryLabels)
{
    // Four ways lead to the ticks: given category labels win over everything else, then come
    // logarithmic axes by decades, logarithmic axes by a fixed step, and linear axes. The axis
    // must have gone through CalculateDrawing first, because the counters and the step value are
    // read here as they stand.
    std::vector<TAxisTick> ticks;
    if (categoryLabels) {
        for (qsizetype i = 0; i < categoryLabels->Count(); ++i)
            if (const TCategorieLabel* label = categoryLabels->At(i))
                ticks.push_back({label->LabelPosition, label->LabelCaption});
        return ticks;
    }
    const int32_t first = axis.StartCounter;
    // The cap bounds the loops below, so a huge EndCounter cannot produce an endless list of
    // ticks.
    const int32_t last = std::min(axis.EndCounter, first + TWClass_ValueAxisParams::MaxRounds);
    if (axis.LogScale()) {
        // NormiereWert mirrors already; the ticks are mirrored once where they are drawn.
        const auto position = [&](double value) {
            // Undoing the mirroring here gives log ticks the same unmirrored meaning as linear
            // ones. DrawValueAxis mirrors every tick once in finalPosition; without this step a
            // log axis would be mirrored twice and come out unmirrored.
            const double p = axis.NormiereWert(scale, value);
            return axis.Spiegel() ? 1.0 - p : p;
        };
        if (axis.UseAnzahlHaupt()) {
            // One tick for each power of ten, with j as the exponent, running one past the last
            // counter. Counter 0 stands for the start of the axis and carries the start value as
            // its label.
            for (int32_t j = first; j <= last + 1; ++j) {
                if (j == 0) {
                    ticks.push_back({0.0, AxisValueText(axis.StartValue, axis)});
                    continue;
                }
                // The value is the power of ten divided by LogMulti, where 0 counts as 1 to avoid
                // a division by zero. A start value of 0 or less has no logarithm, so the position
                // is then taken from the exponent alone: with scale 3, the tick for 100 (j = 2)
                // stands at 2 / 3.
                const double value = std::pow(10.0, j) / (axis.LogMulti == 0 ? 1.0 : axis.LogMulti);
                ticks.push_back({axis.StartValue <= 0 ? j / scale : position(value), AxisValueText(value, axis)});
            }
            return ticks;
        }
        const double step = axis.Step() > 0 ? axis.Step() : 1.0;
        // n counts the whole steps in the range, and the first and last tick are pinned to the
        // ends of the axis. From 10 to 55 with step 10, n is 4: ticks come at 10, 20, 30 and 40,
        // and the fifth shows 55 at position 1 rather than 50. A range shorter than one step gives
        // n = 0 and just the start tick.
        const int32_t n = int32_t(std::clamp((axis.EndValue - axis.StartValue) / step, 0.0,
                                             double(TWClass_ValueAxisParams::MaxRounds)));
        for (int32_t j = 0; j <= n; ++j) {
            if (j == 0) {
                ticks.push_back({0.0, AxisValueText(axis.StartValue, axis)});
            } else if (j == n) {
                ticks.push_back({1.0, AxisValueText(axis.EndValue, axis)});
            } else {
                const double value = step * j + axis.StartValue;
                ticks.push_back({position(value), AxisValueText(value, axis)});
            }
        }
        return ticks;
    }
    // An axis not calculated yet has no step: no ticks rather than all on one place.
    if (!(axis.StepValue > 0) || !(scale != 0))
        return ticks;
    // The loop begins one step before the first counter and ends one after the last, so that the
    // partly visible intervals at both ends get their subdivisions. The main ticks out there fall
    // outside 0 to 1 and are filtered by the drawing.
    for (int32_t d = first - 1; d <= last + 1; ++d) {
        if (axis.UseAnzahlHaupt()) {
            // With a given number of main divisions the ticks count from the start value. Rounding
            // comes before the position is computed, so label and tick agree and a sum such as
            // 0.30000000000000004 does not reach the text.
            const double value = RoundToDigits(d * axis.StepValue + axis.StartValue, axis.RoundToRange);
            ticks.push_back({(value - axis.StartValue) / scale, AxisValueText(value, axis)});
        } else {
            // Here the ticks sit on multiples of the step, whatever the start value is. With start
            // 7, step 5 and scale 20, d = 2 gives the value 10 at (10 - 7) / 20 = 0.15, while d =
            // 1 gives 5 at -0.1, outside the axis.
            const double value = d * axis.StepValue;
            ticks.push_back({(value - axis.StartValue) / scale, AxisValueText(value, axis)});
        }
    }
    return ticks;
}

// The time and value fraction of a pictures record; false for a record without both, with a value
// that is no finite number or, when a break flag is asked for, with another flag.
bool TimeLinePoint(const TWClass_Record* record, int32_t breakFlag, double& x, double& y)
{
    // x and y may already be overwritten when the result is false, so callers must use them only
    // after true.
    if (!record)
        return false;
    // Both values read where they are held, without building their texts: a curve reads every
    // record of its series.
    static constexpr uint16_t Fields[] = {0, 1};
    TRecordValueView views[2];
    record->GetValueViews(Fields, 2, views);
    // An empty field is a missing point and is refused, unlike a text that is no number, which
    // counts as 0 below.
    if (views[0].IsEmpty() || views[1].IsEmpty())
        return false;
    // As GetValueReal reads them: a value that is no number counts as 0.
    if (!views[0].ToNumber(x))
        x = 0;
    if (!views[1].ToNumber(y))
        y = 0;
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    // Flag 0 asks for no particular break state and accepts any record. The bars pass 1 and the
    // symbols pass 2 when they are limited to breaks, so the two pick different records of the
    // same series.
    return breakFlag == 0 || record->GetValueInt(TWClass_WDTimeLineSerie::ColBreak) == breakFlag;
}

// A device coordinate of the curve rows as a point table would give it back: one beyond 32 bits
// reads as 0.
// A point far outside the page stays on its side (the clip cuts it), instead of jumping to 0.
int32_t CurveDeviceCoordinate(double value)
{
    // This test must come before the clamp: std::clamp hands a NaN through, and converting a NaN
    // to an integer is undefined. Other values are cut to the 32-bit limits, so 3e9 becomes
    // 2147483647 and keeps its sign and side; fractions are truncated towards zero.
    if (std::isnan(value))
        return 0;
    return int32_t(std::clamp(value, double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

// A null child and a child of another class both give null, so the callers need a single test for
// either case.
template <class T> T* ChildOf(TW_Borlex* child)
{
    return dynamic_cast<T*>(child);
}

// True for the series types whose points in Pictures are normalised and drawn. Fixed lines answer
// false and take their own branches, and an unlisted type is skipped by both the calculation and
// the drawing.
bool IsValueSerie(const TWClass_WDTimeLineSerie& serie)
{
    switch (serie.SerieType()) {
    case wdtlsData:
    case wdtlsAggregation:
    case wdtlsRegression:
    case wdtlsGenerator:
        return true;
    default:
        return false;
    }
}

} // namespace TWDrawWDChartTimeLineDetail

using namespace TWDrawWDChartTimeLineDetail;

// --- Calculation -----------------------------------------------------------------------------------

TWClass_WDChartTemplate* TWClass_DrawWDChart::ChartTemplate() const
{
    const TWClass_WDChartParams* params = WDChartParams();
    return params ? params->ChartTemplate() : nullptr;
}

TWClass_WDTimeLineChart* TWClass_DrawWDChart::TimeLineChart() const
{
    const TWClass_WDChart* chart = WDChart();
    return chart ? chart->TimeLineChart() : nullptr;
}

// The series come from the chart parameters, not from the time line chart that supplies the axes,
// so one can be present while the other is null. Callers check the two separately.
TWClass_WDTimeLineSeries* TWClass_DrawWDChart::TimeLineSeries() const
{
    const TWClass_WDChartParams* params = WDChartParams();
    return params && params->TimeLineDrawSeries() ? params->TimeLineDrawSeries()->Series() : nullptr;
}

TWClass_ValueAxisParams* TWClass_DrawWDChart::TimeLineAxisOf(const TWClass_WDTimeLineSerie& serie) const
{
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    if (!timeLine)
        return nullptr;
    // A fixed line names its side in its own FixedLine child, other series in their Calculation. A
    // missing child, or any side other than right, falls back to the left axis. The null result
    // covers a missing chart, axis or parameter set, and the callers then skip the series.
    bool right = false;
    if (serie.IsFixedLineType()) {
        const auto* fixed = ChildOf<TWClass_WDTimeLineFixedLine>(serie.FixedLine());
        right = fixed && fixed->AxisType() == tlca_aRight;
    } else {
        right = serie.Calculation() && serie.Calculation()->AxisType() == tlca_aRight;
    }
    const TWClass_WDTimeLineYAxis* axis = right ? timeLine->RightYAxis() : timeLine->LeftYAxis();
    return axis ? axis->AxisParams() : nullptr;
}

void TWClass_DrawWDChart::CalculateTimeLineSeries()
{
    TWClass_WDTimeLineSeries* series = TimeLineSeries();
    if (!series || !DATA_GetMesData())
        return;
    const qsizetype count = series->Count();
    // The regressions go first because LoadTimeLineSerieData reads UseRegressionTimeRange and the
    // time range of a series to decide which rows to take. Ranges settled after the loading would
    // no longer influence it.
    for (qsizetype i = 0; i < count; ++i)
        if (TWClass_WDTimeLineSerie* serie = series->Serie(i); serie && serie->SerieType() == wdtlsRegression)
            if (auto* regression = ChildOf<TWClass_WDTimeLineRegression>(serie->Regression()))
                regression->SetDependentSeriesTimeRanges();
    for (qsizetype i = 0; i < count; ++i)
        if (TWClass_WDTimeLineSerie* serie = series->Serie(i); serie && serie->SerieType() == wdtlsData)
            LoadTimeLineSerieData(*serie);
    // Derived series only once every data series holds its points.
    for (qsizetype i = 0; i < count; ++i) {
        TWClass_WDTimeLineSerie* serie = series->Serie(i);
        if (!serie)
            continue;
        switch (serie->SerieType()) {
        case wdtlsAggregation:
            series->CalcAggregation(*serie);
            break;
        case wdtlsRegression:
            if (auto* regression = ChildOf<TWClass_WDTimeLineRegression>(serie->Regression()))
                regression->CalcRegression();
            break;
        case wdtlsGenerator:
            if (auto* generator = ChildOf<TWClass_WDTimeLineGenerator>(serie->Generator()))
                generator->CalcGeneratorLines();
            break;
        case wdtlsCheckedFixedLine:
            if (auto* checked = ChildOf<TWClass_WDTimeLineCheckedFixedLine>(serie->CheckedFixedLine()))
                checked->CalcCheckedFixedLine();
            break;
        default:
            break;
        }
        // Covers plain and checked fixed lines, and stands after the switch so that a checked line
        // has been calculated before its legend is written.
        if (serie->IsFixedLineType())
            ExpandFixedLineLegend(*serie);
    }
}

void TWClass_DrawWDChart::ExpandFixedLineLegend(TWClass_WDTimeLineSerie& serie)
{
    // A fixed line reads no rows: its legend texts come from the general data of the first object.
    TWClass_LegendMacros* macros = serie.LegendMacros();
    if (!macros)
        return;
    // Object 0 is used whatever the series' data source says. Without a loaded object the macro
    // text itself becomes the legend text, so the entry still shows something instead of keeping a
    // former expansion.
    TWClass_LoadedBorlexObject* loaded = DATA_NeedObject(0);
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    for (qsizetype i = 0; i < macros->Count(); ++i) {
        TWClass_LegendMacro* macro = macros->Macro(i);
        if (!macro)
            continue;
        macro->LegendText = object ? object->TRANSLATE_GeneralData(macro->Macro(), loaded->GetLanguageID(),
                                                                   TSVO_TransOpts())
                                   : macro->Macro();
    }
}

void TWClass_DrawWDChart::LoadTimeLineSerieData(TWClass_WDTimeLineSerie& serie)
{
    // Loads one data series in two steps: first it settles where the rows come from, either an
    // INVID list or a named query, then it lets the list object calculate the points into the
    // series' Pictures. Each early return leaves before that calculation, so the series keeps
    // whatever points it had.
    TWClass_MesdataInvidList* list = DATA_GetMesData();
    const TWClass_WDTimeLineDataSource* dataSource = serie.DataSource();
    if (!list || !dataSource)
        return;
    // Outside a multi-object frame every source reads the element's own object.
    const int32_t index = INFO_IsPartOfMFrame() && dataSource->MFrameObjIndex() > 0
                              ? int32_t(dataSource->MFrameObjIndex()) - 1
                              : 0;
    TWClass_LoadedBorlexObject* loaded = DATA_NeedObject(index);
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return;
    QStringList dataTypes;
    serie.GetUsedDatTypes(dataTypes);
    bool isMesPoint = false;
    QString frameObjectId;
    // Delivers the id of the frame object and whether it is a measuring point; the type derived
    // from that goes to CalcDataTimeLine together with the id.
    DATA_GetMesPointState(index, isMesPoint, frameObjectId);
    const TWQResultObjectType frameObjectType = isMesPoint ? tmofot_mespoint : tmofot_location;
    const TWClass_WQSingleQuery* query = nullptr;
    QString invid;
    const uint16_t invidType = dataSource->DataSourceType();
    if (invidType != 0) {
        QStringList invids;
        DATA_GetINVIDList(index, invidType, invids);
        // The position in the INVID list counts from 1, so 2 picks invids.at(1). Both 0 and a
        // position past the end leave the function, which keeps the at() below within the list.
        const uint16_t which = dataSource->INVObjIndex();
        if (which == 0 || invids.size() < which)
            return;
        invid = invids.at(which - 1);
        // The measured data of this INVID is requested for the used data types before the time
        // line is calculated from it. The query branch has no such step.
        DATA_LoadMessData(invid, dataTypes);
    } else {
        query = DATA_GetSourceQuery(dataSource->QueryName());
        if (!query)
            return;
        // On the query path the id of the frame object takes the place of the INVID. Exactly one
        // path sets the query pointer, so a null query together with a type other than 0 marks the
        // INVID path for the call below.
        invid = frameObjectId;
    }
    // Has to precede the expansion object built from SpecialMacros() further down, which goes into
    // the calculation with the macros as they are prepared here.
    serie.PrepareSpecialMacros();
    const TWClass_WDTimeLineSerieTimeRange* ownRange = serie.TimeRange();
    // The series' own time range applies only when no regression time range is in force for it.
    // With useRange false the two limits are passed as 0.0 and carry no meaning.
    const bool useRange = !serie.UseRegressionTimeRange && ownRange && ownRange->UseTimeRange();
    const TWClass_WDTimeLineGraphic* graphic = serie.Graphic();
    // The flag is used twice: it requests points for NULL values from the calculation and later
    // triggers CheckLineBreakNULL. Both uses must stay tied to the same flag, since the second
    // step is meant for rows produced with the first.
    const bool breakNull = graphic && graphic->BreakCurveNULLValues();
    TTimeLineCalculationOptions options = tlcop_SortResultByTime;
    if (dataSource->NULLNumericToZero())
        options |= tlcop_NULLNumericToZero;
    if (serie.NeedSMPIds())
        options |= tlcop_AddSMPIDs;
    if (breakNull)
        options |= tlcop_AddNULLValuePoints;
    const TWClass_WDChartPointLabel* label =
        graphic ? dynamic_cast<TWClass_WDChartPointLabel*>(graphic->PointLabel()) : nullptr;
    // A label that is missing or switched off yields an empty macro, so no label text is asked
    // for.
    const QString textMacro = label && label->DrawLabel() ? label->TextMacro() : QString();
    // Optional because a series may have no legend macros; the call below then gets a null
    // pointer. Both expansion objects live in this scope and so stay valid for the whole
    // calculation.
    std::optional<TLegendMacrosExpansion> legend;
    if (serie.LegendMacros())
        legend.emplace(*serie.LegendMacros());
    TLegendMacrosExpansion special(serie.SpecialMacros());
    list->CalcDataTimeLine(object, query, frameObjectType, invidType, invid, dataTypes,
                           dataSource->PreSelection(), useRange, useRange ? ownRange->StartAbsolute() : 0.0,
                           useRange ? ownRange->EndAbsolute() : 0.0, dataSource->Formula(), textMacro,
                           legend ? &*legend : nullptr, &special, serie.Pictures(), options);
    // From here on the steps work on the result of CalcDataTimeLine and therefore must stay behind
    // it. The statistic check comes last, after the line breaks and the frequency have been dealt
    // with.
    serie.ExtValueAxisRangeFromMacros();
    if (breakNull)
        serie.CheckLineBreakNULL();
    serie.CheckMesFrequency();
    serie.CheckCalcStatistic();
}

void TWClass_DrawWDChart::FinalTimeLineCalculation()
{
    TWClass_WDTimeLineSeries* series = TimeLineSeries();
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    const TWClass_WDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
    const TWClass_WDTimeAxisRange* range = timeAxis ? timeAxis->AxisRange() : nullptr;
    TWClass_ValueAxisParams* left =
        timeLine && timeLine->LeftYAxis() ? timeLine->LeftYAxis()->AxisParams() : nullptr;
    TWClass_ValueAxisParams* right =
        timeLine && timeLine->RightYAxis() ? timeLine->RightYAxis()->AxisParams() : nullptr;
    if (!series || !range || !left || !right)
        return;
    // The work takes two passes over the series. The first turns times into fractions and collects
    // the extremes for each value axis; the second turns values into fractions of the finished
    // axes. They cannot be merged, because a later series may still widen the axis on which an
    // earlier one is measured.
    const double minTime = series->MinTimeStamp;
    const double maxTime = series->MaxTimeStamp;
    double start = 0;
    double end = 0;
    // Without a usable start and end of the time axis nothing is touched: the extremes are not
    // reset and the rows keep their values.
    if (!range->FinalStartEnd(minTime, maxTime, start, end))
        return;
    // Clears the collected extremes, so that a repeated calculation does not carry over the range
    // of the previous data.
    left->ResetGesamtMinMax();
    right->ResetGesamtMinMax();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_WDTimeLineSerie* serie = series->Serie(i);
        TWClass_ValueAxisParams* axis = serie ? TimeLineAxisOf(*serie) : nullptr;
        if (!axis)
            continue;
        if (IsValueSerie(*serie)) {
            // The times must be fractions before the statistic of the shown range is taken,
            // because that statistic depends on which points fall inside the time axis.
            serie->NormiereTimeRange(*range, minTime, maxTime);
            const int32_t used = serie->CalculateShowRangeStatistic(true);
            // A hidden series, or one without a point in the shown range, does not stretch the
            // axis. Its statistic is calculated all the same, as the special lines may draw from
            // it.
            if (used >= 1 && serie->Graphic() && serie->Graphic()->IsVisible())
                axis->AlignGesamtMinMax(serie->RangeStatisticResults.Res_Min,
                                        serie->RangeStatisticResults.Res_Max);
            double macroMin = 0;
            double macroMax = 0;
            // Macro lines extend the axis independently of the test above, so they count even when
            // the curve of their series is hidden.
            if (auto* lines = ChildOf<TWClass_WDTimeLineSpecials>(serie->CalculatedLines());
                lines && lines->GesamtMacroMinMax(macroMin, macroMax))
                axis->AlignGesamtMinMax(macroMin, macroMax);
        } else if (serie->IsFixedLineType()) {
            const auto* fixed = ChildOf<TWClass_WDTimeLineFixedLine>(serie->FixedLine());
            if (!fixed || !fixed->ShowLine())
                continue;
            serie->NormiereTimeRange(*range, minTime, maxTime);
            // A fixed line has one value, given as both minimum and maximum. With data from 2 to 8
            // and a limit of 10 the axis then has to cover 2 to 10, and the limit is visible. A
            // line that is not shown has been skipped before this and does not affect the axis.
            axis->AlignGesamtMinMax(fixed->FixedValue(), fixed->FixedValue());
        }
    }
    // Both ranges are checked after the last series has reported and before the first value is
    // normalised; changing an axis later would leave the fractions below out of step with it.
    left->CheckGesamtMinMax();
    right->CheckGesamtMinMax();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_WDTimeLineSerie* serie = series->Serie(i);
        TWClass_ValueAxisParams* axis = serie ? TimeLineAxisOf(*serie) : nullptr;
        if (!axis || !IsValueSerie(*serie))
            continue;
        // From this point the value column is read as a fraction of the axis: TimeLinePoint and
        // the painters expect 0 at the bottom and 1 at the top. Anything that needs measured
        // values has to run earlier.
        axis->NormiereWerte(&serie->Pictures(), TWClass_WDTimeLineSerie::ColValue);
        if (auto* lines = ChildOf<TWClass_WDTimeLineSpecials>(serie->CalculatedLines())) {
            // The trends are calculated from rows that are already fractions, over 0 to 1, so
            // their curves need no normalising of their own. Macro values come in axis units and
            // are converted in the next step.
            lines->CalculateTrends(serie->Pictures(), 0.0, 1.0, false);
            lines->NormiereMacros(*axis);
        }
        // Supplies the normalised statistic values that IntDrawLineSpecials uses for the minimum,
        // mean, maximum and median lines.
        serie->NormiereStatistic(*axis);
        TWClass_CurveVisualResults* visual = nullptr;
        if (serie->SerieType() == wdtlsRegression) {
            if (auto* regression = ChildOf<TWClass_WDTimeLineRegression>(serie->Regression()))
                visual = regression->CurveVisualResults();
        } else if (serie->SerieType() == wdtlsGenerator) {
            if (auto* generator = ChildOf<TWClass_WDTimeLineGenerator>(serie->Generator()))
                visual = generator->CurveVisualResults();
        }
        if (visual)
            visual->NormiereDisplayYResults(*axis);
    }
}

// --- Margins ---------------------------------------------------------------------------------------

void TWClass_DrawWDChart::CalcTimeLineOffsets(const TWO_System& page)
{
    const TWClass_WDChartTemplate* chartTemplate = ChartTemplate();
    const TWClass_WDTimeLineChart* timeLine = TimeLineChart();
    const TWClass_WDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
    const TWClass_WDTimeLineYAxis* leftAxis = timeLine ? timeLine->LeftYAxis() : nullptr;
    const TWClass_WDTimeLineYAxis* rightAxis = timeLine ? timeLine->RightYAxis() : nullptr;
    if (!chartTemplate || !timeAxis || !leftAxis || !rightAxis || !leftAxis->AxisParams() ||
        !rightAxis->AxisParams())
        return;
    const TWClass_WDTimeLineSeries* series = TimeLineSeries();
    // Builds a single margin m and uses it for both directions, so it must satisfy the largest
    // need of either one. Example: time text 40 high, labels 30 high, upper label 80 wide and
    // titles 35 high give 80 + 10 + 35, plus DefaultOffset twice. If an axis is missing, the
    // function returns earlier and the former offsets stay.
    const double minTime = series ? series->MinTimeStamp : 0.0;
    const double maxTime = series ? series->MaxTimeStamp : 0.0;
    const TWClass_TextDrawOption* labels = chartTemplate->Labels();
    const TWClass_TextDrawOption* names = chartTemplate->Parameters();
    const bool withTimeText = timeAxis->AxisText() && timeAxis->AxisText()->DoDraw();
    const bool withLabels = ChartTextDraws(labels);
    FTimeLineYTopYOffset = DefaultOffset;
    int32_t m = 0;
    int32_t timeTextHeight = 0;
    if (withTimeText) {
        int32_t width = 0;
        // GetTextExtend fills the width first and the height second, while ChartPageTextSize below
        // takes the height first. Swapping them compiles without complaint, as both are plain
        // integers.
        timeAxis->GetTextExtend(page, minTime, maxTime, width, timeTextHeight);
        m = timeTextHeight;
    }
    const TWClass_ValueAxisParams& leftParams = *leftAxis->AxisParams();
    const TWClass_ValueAxisParams& rightParams = *rightAxis->AxisParams();
    if (withLabels) {
        int32_t height = 0;
        int32_t width = 0;
        ChartPageTextSize(labels, page, AxisValueText(leftParams.UserVon(), leftParams), height, width);
        m = std::max(m, height);
        ChartPageTextSize(labels, page, AxisValueText(rightParams.UserVon(), rightParams), height, width);
        m = std::max(m, height);
        ChartPageTextSize(labels, page, AxisValueText(leftParams.UserBis(), leftParams), height, width);
        // For the upper ends of the value axes the width counts as well as the height, because
        // labels beside the axis need horizontal room and the margin serves both directions.
        m = std::max({m, height, width});
        ChartPageTextSize(labels, page, AxisValueText(rightParams.UserBis(), rightParams), height, width);
        m = std::max({m, height, width});
        // height still holds the result of the last measurement, the upper label of the right
        // axis. Reordering the four measurements would change the space kept at the top.
        FTimeLineYTopYOffset += height;
    }
    if (withTimeText || withLabels)
        m += 10;
    m += DefaultOffset;
    if (ChartTextDraws(names)) {
        int32_t height = 0;
        int32_t width = 0;
        int32_t highest = 0;
        ChartPageTextSize(names, page, timeAxis->Title(), height, width);
        highest = std::max(highest, height);
        // The title of a value axis counts only when that axis is drawn; the title of the time
        // axis has been counted already. Only the highest title is added, since the same margin is
        // applied on each side.
        for (const TWClass_WDTimeLineYAxis* axis : {leftAxis, rightAxis}) {
            if (!axis->DrawAxis())
                continue;
            ChartPageTextSize(names, page, axis->Title(), height, width);
            highest = std::max(highest, height);
        }
        m += highest;
    }
    m += DefaultOffset;
    FChartXOffset = m;
    FChartYOffset = m;
    // Distance from the lower edge to the time axis title, past the time texts. With texts 40 high
    // it is 50 plus DefaultOffset twice; without time texts just the two offsets remain. Drawing
    // reads this and the two distances below, so the offsets must be calculated before an axis is
    // drawn.
    FXAxParamTextAbst = DefaultOffset + (withTimeText ? timeTextHeight + 10 : 0) + DefaultOffset;
    const auto valueTextWidth = [&](const TWClass_ValueAxisParams& axis) {
        if (!withLabels)
            return 0;
        int32_t height = 0;
        int32_t startWidth = 0;
        int32_t endWidth = 0;
        // The wider of the start and end label stands for the whole axis. Labels between them are
        // not measured.
        ChartPageTextSize(labels, page, AxisValueText(axis.StartValue, axis), height, startWidth);
        ChartPageTextSize(labels, page, AxisValueText(axis.EndValue, axis), height, endWidth);
        return std::max(startWidth, endWidth) + 10;
    };
    FLYAxParamTextAbst = DefaultOffset + valueTextWidth(leftParams) + DefaultOffset;
    FRYAxParamTextAbst = DefaultOffset + valueTextWidth(rightParams) + DefaultOffset;
}

// --- Value axes ------------------------------------------------------------------------------------

void TWClass_DrawWDChart::DrawValueAxis(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                        const TWO_System& world, const TWO_System& chartWorld,
                                        TWClass_ValueAxisParams& axis, uint8_t options, const QString& title,
                                        const TWL_DrawOptions& drawOpt,
                                        const TCategorieLabels* categoryLabels, uint16_t categoryFontAngle)
{
    const TWClass_WDChartTemplate* chartTemplate = ChartTemplate();
    const TWClass_GraphicBasic* basic = Basic();
    if (!chartTemplate || !basic)
        return;
    const uint8_t layer = basic->Layer();
    // The side is chosen by precedence: left, then right, then top, and the bottom when no side
    // bit is set. The code below relies on this order, so conflicting bits still give one definite
    // axis.
    const bool leftY = options & vapdo_AsLeftYAxis;
    const bool rightY = options & vapdo_AsRightYAxis;
    const bool topX = !leftY && !rightY && (options & vapdo_AsTopXAxis);
    const bool isY = leftY || rightY;
    const bool withLabels = !(options & vapdo_WithoutLabels);
    // Without labels the tick lengths become 0, and the tick helper draws nothing for a length of
    // 0. Grid lines do not depend on the length and remain.
    const int32_t mainLength = withLabels ? MainTickLength : 0;
    const int32_t helpLength = withLabels ? HelpTickLength : 0;
    const TWClass_TextDrawOption* labels = chartTemplate->Labels();

    auto writer = TW_Borlex::CreateRoot<TWClass_DrawText>();
    writer->PrepareSimpleText(this, layer, labels ? labels->Font() : nullptr);
    if (writer->Font())
        writer->Font()->SetFontAngle(categoryFontAngle);
    int32_t lineHeight = 0;
    // The height of a digit serves as line height for the label shift; it is measured in the page
    // world, like the positions it is added to. Without a font it stays 0 and the labels are not
    // shifted.
    if (writer->Font()) {
        int32_t width = 0;
        writer->Font()->GetTextExtend(&world, u"8"_s, lineHeight, width);
    }
    // Must run before the scale is taken and before MainTicks, which read the start, end, step and
    // counters of the axis.
    axis.CalculateDrawing();
    const double scale = axis.GetOutHorScale(axis.StartValue, axis.EndValue, 1);

    // chartWorld turns fractions into page positions, and world carries these on to the device or
    // the export. Positions below are therefore converted by chartWorld exactly once and then
    // handed over with world.
    const int32_t leftEdge = chartWorld.ConWX(0);
    const int32_t rightEdge = chartWorld.ConWX(1);
    const int32_t bottomEdge = chartWorld.ConWY(0);
    const int32_t topEdge = chartWorld.ConWY(1);
    // Mirroring comes first and rounding second, so the comparisons with 0 and 1 see the final
    // place on the page: 0.3 on a mirrored axis becomes 0.7.
    const auto finalPosition = [&axis](double p) { return RoundPosition(axis.Spiegel() ? 1.0 - p : p); };
    // A tick of the length outwards at the position, and a grid line across with its style.
    const auto tick = [&](double q, int32_t length, const TWClass_Line* style) {
        if (!style || length <= 0)
            return;
        if (isY) {
            const int32_t y = chartWorld.ConWY(q);
            const int32_t x = leftY ? leftEdge : rightEdge;
            style->DrawWorld(drawDC, parentClass, world, layer, x, y, leftY ? x - length : x + length, y);
        } else {
            // Page y grows downwards, so a tick on the lower edge points outwards with plus and
            // one on the upper edge with minus.
            const int32_t x = chartWorld.ConWX(q);
            const int32_t y = topX ? topEdge : bottomEdge;
            style->DrawWorld(drawDC, parentClass, world, layer, x, y, x, topX ? y - length : y + length);
        }
    };
    const auto grid = [&](double q, const TWClass_Line* style) {
        if (!style)
            return;
        if (isY)
            style->DrawWorld(drawDC, parentClass, world, layer, leftEdge, chartWorld.ConWY(q), rightEdge,
                             chartWorld.ConWY(q));
        else
            style->DrawWorld(drawDC, parentClass, world, layer, chartWorld.ConWX(q), bottomEdge,
                             chartWorld.ConWX(q), topEdge);
    };
    const uint8_t verticalAlign = writer->Font() ? writer->Font()->SpecialVerAlign() : 0;
    // Moves labels beside a value axis down by half a line or a whole one, depending on the
    // vertical alignment of the font. With a line height of 30 that is 15 for alignment 1 and 30
    // for 2. Labels of horizontal axes do not use it.
    const int32_t labelShift = verticalAlign == 1 ? lineHeight / 2 : verticalAlign == 2 ? lineHeight : 0;
    const uint8_t subDivisions = axis.AnzahlTeil();
    for (const TAxisTick& main : MainTicks(axis, scale, categoryLabels)) {
        const double q = finalPosition(main.Position);
        // Only the main tick itself is bound to the visible range. The subdivision code after this
        // block runs for ticks outside as well, which fills the partial interval before the first
        // visible main tick.
        if (q >= 0.0 && q <= 1.0) {
            tick(q, mainLength, chartTemplate->MainOuterLine());
            if (withLabels && ChartTextDraws(labels) && !main.Text.isEmpty()) {
                // AlignedTextOut takes the vertical position before the horizontal one, the
                // reverse of DrawWorld. The alignment word makes the text grow away from the chart
                // on each side.
                if (leftY)
                    writer->AlignedTextOut(drawDC, parentClass, false, main.Text,
                                           chartWorld.ConWY(q) + labelShift, leftEdge - LabelDistance, false,
                                           AlignBottomRight, drawOpt, world);
                else if (rightY)
                    writer->AlignedTextOut(drawDC, parentClass, false, main.Text,
                                           chartWorld.ConWY(q) + labelShift, rightEdge + LabelDistance, false,
                                           AlignBottomLeft, drawOpt, world);
                else if (topX)
                    writer->AlignedTextOut(drawDC, parentClass, false, main.Text, topEdge - LabelDistance,
                                           chartWorld.ConWX(q), false, AlignBottomCentre, drawOpt, world);
                else
                    writer->AlignedTextOut(drawDC, parentClass, false, main.Text, bottomEdge + LabelDistance,
                                           chartWorld.ConWX(q), false, AlignTopCentre, drawOpt, world);
            }
            // The grid line at position 0 would lie on the edge of the chart, so it appears only
            // when asked for. The test uses the mirrored position: on a mirrored axis it is the
            // end value that stands there.
            if ((options & vapdo_Innerticks) && (q != 0.0 || (options & vapdo_DrawNullMainInnerTick)))
                grid(q, chartTemplate->MainDivisions());
        }
        // A log axis divides only its decades.
        if (categoryLabels || subDivisions == 0 || (axis.LogScale() && !axis.UseAnzahlHaupt()))
            continue;
        // Adds the subdivisions after each main tick, still unmirrored. With 4 of them, a linear
        // step of 10 and scale 100 puts them 0.02 apart. On a log axis the same 4 stand at 2, 4, 6
        // and 8 times the decade: with scale 3 the first lies log10(2) / 3, about 0.1, beyond the
        // main tick.
        for (int32_t i = 1; i <= subDivisions; ++i) {
            double p = main.Position;
            if (axis.LogScale())
                p += std::log10(i * 10.0 / (subDivisions + 1)) / scale;
            else
                p += i * (axis.StepValue / (subDivisions + 1)) / scale;
            const double sub = finalPosition(p);
            // Positions outside the chart and the one on its edge are left out. This removes the
            // surplus subdivisions of the extra main ticks that MainTicks adds at both ends.
            if (sub == 0.0 || sub < 0.0 || sub > 1.0)
                continue;
            // The outer tick option governs the subdivision ticks alone; main ticks depend on the
            // labels being on.
            if (options & vapdo_Outerticks)
                tick(sub, helpLength, chartTemplate->HelpOuterLine());
            if (options & vapdo_Innerticks)
                grid(sub, chartTemplate->HelpDivisions());
        }
    }
    const TWClass_TextDrawOption* names = chartTemplate->Parameters();
    if (!withLabels || !ChartTextDraws(names) || title.isEmpty())
        return;
    auto titleWriter = TW_Borlex::CreateRoot<TWClass_DrawText>();
    titleWriter->PrepareSimpleText(this, layer, names->Font());
    if (isY) {
        if (titleWriter->Font())
            titleWriter->Font()->SetFontAngle(900);
        // The title is centred on the axis, at fraction 0.5. Its distance comes from the
        // measurement in CalcTimeLineOffsets, which is what keeps it clear of the labels drawn
        // above.
        const int32_t y = chartWorld.ConWY(0.5);
        if (leftY)
            titleWriter->AlignedTextOut(drawDC, parentClass, false, title, y, leftEdge - FLYAxParamTextAbst,
                                        false, AlignBottomRight, drawOpt, world);
        else
            titleWriter->AlignedTextOut(drawDC, parentClass, false, title, y, rightEdge + FRYAxParamTextAbst,
                                        false, AlignBottomLeft, drawOpt, world);
    } else if (topX) {
        titleWriter->AlignedTextOut(drawDC, parentClass, false, title, topEdge - FXAxParamTextAbst,
                                    chartWorld.ConWX(0.5), false, AlignBottomCentre, drawOpt, world);
    } else {
        titleWriter->AlignedTextOut(drawDC, parentClass, false, title, bottomEdge + FXAxParamTextAbst,
                                    chartWorld.ConWX(0.5), false, AlignTopCentre, drawOpt, world);
    }
}

// --- Time-line template ----------------------------------------------------------------------------

void TWClass_DrawWDChart::DrawTimeLineTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* templateGroup,
                                               const TWO_System& world, const TWO_System& chartWorld,
                                               const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChartTemplate* chartTemplate = ChartTemplate();
    const TWClass_WDTimeLineChart* timeLine = TimeLineChart();
    const TWClass_WDTimeLineYAxis* leftAxis = timeLine ? timeLine->LeftYAxis() : nullptr;
    const TWClass_WDTimeLineYAxis* rightAxis = timeLine ? timeLine->RightYAxis() : nullptr;
    if (!chartTemplate || !leftAxis || !rightAxis || !Basic())
        return;
    // An axis without values (or with one) gets a range to draw.
    for (const TWClass_WDTimeLineYAxis* axis : {leftAxis, rightAxis})
        if (axis->AxisParams())
            axis->AxisParams()->CheckGesamtMinMax();
    // The grid belongs to one value axis. The left axis draws it when it has ticks, and the right
    // one takes over otherwise; two grids with different steps would run through each other.
    const bool leftTicks = leftAxis->DrawTicks() && leftAxis->AxisParams();
    if (leftTicks)
        DrawValueAxis(drawDC, templateGroup, world, chartWorld, *leftAxis->AxisParams(),
                      vapdo_AsLeftYAxis | vapdo_Outerticks | vapdo_Innerticks, leftAxis->Title(), drawOpt);
    if (rightAxis->DrawTicks() && rightAxis->AxisParams())
        DrawValueAxis(drawDC, templateGroup, world, chartWorld, *rightAxis->AxisParams(),
                      uint8_t(vapdo_AsRightYAxis | vapdo_Outerticks | (leftTicks ? 0 : vapdo_Innerticks)),
                      rightAxis->Title(), drawOpt);
    DrawTimeLineAxis(drawDC, templateGroup, world, chartWorld, drawOpt);
    const TWClass_WDTimeLineAxis* timeAxis = timeLine->TimeAxis();
    // The upper line is drawn here as part of the template. The base line and the sides come later
    // from DrawTimeLineContour, after the curves.
    if (timeAxis && timeAxis->DrawUpperAxis() && chartTemplate->Contour())
        chartTemplate->Contour()->DrawWorld(drawDC, templateGroup, world, Basic()->Layer(),
                                            chartWorld.ConWX(0), chartWorld.ConWY(1), chartWorld.ConWX(1),
                                            chartWorld.ConWY(1));
}

void TWClass_DrawWDChart::DrawTimeLineAxis(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                           const TWO_System& world, const TWO_System& chartWorld,
                                           const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChartTemplate* chartTemplate = ChartTemplate();
    const TWClass_WDTimeLineChart* timeLine = TimeLineChart();
    TWClass_WDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
    const TWClass_WDTimeLineSeries* series = TimeLineSeries();
    if (!chartTemplate || !timeAxis || !series || !Basic())
        return;
    if (drawDC) {
        // The axis draws on the device directly: its world maps the fractions onto device points.
        const TWO_System deviceChart(0, 0, 1, 1, world.ConWX(chartWorld.ConWX(0)),
                                     world.ConWY(chartWorld.ConWY(0)), world.ConWX(chartWorld.ConWX(1)),
                                     world.ConWY(chartWorld.ConWY(1)), false, UnFit);
        // The page world goes along as well, although deviceChart already contains it: the corners
        // were sent through chartWorld and then world, so fraction 0 and 1 map straight to device
        // points.
        timeAxis->HandleCalcAndDraw(*drawDC, chartTemplate, deviceChart, series->MinTimeStamp,
                                    series->MaxTimeStamp, nullptr, &world);
    } else if (parentClass) {
        // Exported, the ticks and labels become elements of the template group on the page.
        TTimeAxisExport exportTo;
        // The export structure points to drawOpt, the group and this element without copying them,
        // and is used just for the call below.
        exportTo.Group = parentClass;
        exportTo.Owner = this;
        exportTo.Layer = Basic()->Layer();
        exportTo.DrawOptions = &drawOpt;
        // The axis wants a device context by reference even when there is no device, so one
        // without a handle is passed. The chart world is given here instead of deviceChart, since
        // the exported elements are placed in page positions.
        TWO_DeviceContext information(nullptr);
        timeAxis->HandleCalcAndDraw(information, chartTemplate, chartWorld, series->MinTimeStamp,
                                    series->MaxTimeStamp, nullptr, &world, &exportTo);
    }
    const TWClass_TextDrawOption* names = chartTemplate->Parameters();
    if (!ChartTextDraws(names) || timeAxis->Title().isEmpty())
        return;
    auto writer = TW_Borlex::CreateRoot<TWClass_DrawText>();
    writer->PrepareSimpleText(this, Basic()->Layer(), names->Font());
    // The title is written by the same call for the device and for the export, as AlignedTextOut
    // receives both the context and the group.
    writer->AlignedTextOut(drawDC, parentClass, false, timeAxis->Title(),
                           chartWorld.ConWY(0) + FXAxParamTextAbst, chartWorld.ConWX(0.5), false,
                           AlignTopCentre, drawOpt, world);
}

void TWClass_DrawWDChart::DrawTimeLineContour(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* templateGroup,
                                              const TWO_System& world, const TWO_System& chartWorld)
{
    const TWClass_WDChartTemplate* chartTemplate = ChartTemplate();
    const TWClass_WDTimeLineChart* timeLine = TimeLineChart();
    const TWClass_Line* contour = chartTemplate ? chartTemplate->Contour() : nullptr;
    if (!contour || !timeLine || !Basic())
        return;
    const uint8_t layer = Basic()->Layer();
    const auto line = [&](double x1, double y1, double x2, double y2) {
        contour->DrawWorld(drawDC, templateGroup, world, layer, chartWorld.ConWX(x1), chartWorld.ConWY(y1),
                           chartWorld.ConWX(x2), chartWorld.ConWY(y2));
    };
    // The base line is drawn whatever the axis settings are; the sides appear only for value axes
    // that are drawn.
    line(0, 0, 1, 0);
    if (timeLine->LeftYAxis() && timeLine->LeftYAxis()->DrawAxis())
        line(0, 0, 0, 1);
    if (timeLine->RightYAxis() && timeLine->RightYAxis()->DrawAxis())
        line(1, 0, 1, 1);
}

// --- Time-line series ------------------------------------------------------------------------------

void TWClass_DrawWDChart::IntDrawTimeLineSeries(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                                TWClass_GrfExpGroup* templateGroup, const TWO_System& world,
                                                const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDTimeLineSeries* series = TimeLineSeries();
    const TWClass_WDTimeLineChart* timeLine = TimeLineChart();
    const TWClass_WDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
    const TWClass_WDTimeAxisRange* range = timeAxis ? timeAxis->AxisRange() : nullptr;
    // Without a calculable time range the stored positions cannot be used, so an empty frame is
    // drawn and no series.
    if (!series || !range || !range->CanCalulate(series->MinTimeStamp, series->MaxTimeStamp)) {
        DrawTimeLineContour(drawDC, templateGroup, world, chartWorld);
        return;
    }
    // On a device without an export group this stays null, and the drawing methods work with the
    // context alone.
    auto* group = parentClass
                      ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartSeries"_s))
                      : nullptr;
    const bool mirrorTime = timeAxis->AxisScale() && timeAxis->AxisScale()->Spiegel();
    // Two worlds are in use from here. Bars, symbols, labels, fixed lines and texts get timeWorld,
    // which has the mirroring built in; curves get chartWorld together with the mirrorTime flag.
    // Giving a curve timeWorld plus the flag would mirror it twice.
    const TWO_System timeWorld = TimeFractionWorld(chartWorld, mirrorTime);
    const auto fixedLine = [&](const TWClass_WDTimeLineSerie& serie) {
        const auto* fixed = ChildOf<TWClass_WDTimeLineFixedLine>(serie.FixedLine());
        TWClass_ValueAxisParams* axis = TimeLineAxisOf(serie);
        if (!fixed || !fixed->ShowLine() || !axis)
            return;
        // The line spans the time range of its series. A limit outside the axis normalises to a
        // value below 0 or above 1 and is dropped by IntDrawHorizontalLine.
        IntDrawHorizontalLine(drawDC, group, world, timeWorld, serie.FullStatisticResults.NSerieMinX,
                              serie.FullStatisticResults.NSerieMaxX,
                              axis->NormiereEinzelWert(fixed->FixedValue()), fixed->Line());
    };
    const auto specialLines = [&](const TWClass_WDTimeLineSerie& serie) {
        if (const auto* lines = ChildOf<TWClass_WDTimeLineSpecials>(serie.CalculatedLines()))
            IntDrawLineSpecials(*lines, drawDC, group, world, chartWorld, drawOpt, serie.FullStatisticResults,
                                serie.RangeStatisticResults);
    };
    // Curves and bars first, then the frame over them, lines, symbols and labels on top.
    const int passes[] = {0, -1, 3, 4, 5, 1, 2};
    // The passes form the outer loop and the series the inner one, so one layer is finished for
    // all series before the next begins. With the loops exchanged, the curve of a later series
    // would cover the symbols of an earlier one. Pass -1 draws the frame once and visits no
    // series.
    for (const int pass : passes) {
        if (pass == -1) {
            DrawTimeLineContour(drawDC, templateGroup, world, chartWorld);
            continue;
        }
        for (qsizetype i = 0; i < series->Count(); ++i) {
            const TWClass_WDTimeLineSerie* serie = series->Serie(i);
            if (!serie)
                continue;
            // Fixed lines are handled before the test for a graphic, because they are drawn with
            // the line of their own FixedLine child and need no graphic.
            if (serie->SerieType() == wdtlsCheckedFixedLine || serie->SerieType() == wdtlsFixedLine) {
                if (pass == 3)
                    fixedLine(*serie);
                continue;
            }
            if (!IsValueSerie(*serie))
                continue;
            const TWClass_WDTimeLineGraphic* graphic = serie->Graphic();
            if (!graphic)
                continue;
            switch (pass) {
            case 0: {
                // A stack replaces both curve and bars of its series, even when the stack itself
                // is switched off: the break leaves pass 0 without looking at DrawCurve or
                // DrawBar. The other passes still treat the series like the rest.
                const std::optional<TTimeLineAggregationParams> aggregation = serie->AggregationParams();
                // Stacks are drawn from their aggregation's sources; their own points are no curve.
                if (serie->SerieType() == wdtlsAggregation && aggregation &&
                    aggregation->Statistic == tsm_Stack) {
                    const auto* stack = ChildOf<TWClass_WDTimeLineStackGraphic>(serie->StackGraphic());
                    if (!stack || !stack->DrawStack())
                        break;
                    if (stack->StackGraphicType() == wdtsPercentTrend || stack->StackGraphicType() == wdtsStackTrend)
                        IntDrawStackFull(drawDC, group, world, timeWorld, drawOpt, *serie);
                    else
                        IntDrawStack(drawDC, group, world, timeWorld, drawOpt, *serie);
                    break;
                }
                if (graphic->DrawCurve())
                    if (const auto* outline =
                            dynamic_cast<const TWClass_SignOutLine*>(graphic->CurveSignOutLine()))
                        IntDrawCurve(drawDC, group, world, chartWorld, drawOpt, serie->Pictures(), *outline,
                                     graphic->DrawStair(), graphic->DrawToEndOfChart(), mirrorTime, false);
                if (graphic->DrawBar())
                    IntDrawBalken(drawDC, group, world, timeWorld, drawOpt, *serie);
                break;
            }
            case 1:
                if (graphic->DrawSymbols())
                    IntDrawTimeLineSymbols(drawDC, group, world, timeWorld, *serie);
                break;
            case 2:
                if (const auto* label = dynamic_cast<const TWClass_WDChartPointLabel*>(graphic->PointLabel());
                    label && serie->DoDrawLabels())
                    IntDrawPointLabels(drawDC, group, world, timeWorld, serie->Pictures(), 0, 1,
                                       TWClass_WDTimeLineSerie::ColLabel,
                                       dynamic_cast<const TWClass_DataSeqSymbol*>(graphic->Symbol()), *label, drawOpt);
                break;
            case 3:
                specialLines(*serie);
                break;
            case 4:
                if (serie->SerieType() == wdtlsRegression)
                    if (auto* regression = ChildOf<TWClass_WDTimeLineRegression>(serie->Regression())) {
                        // The curves of a regression take chartWorld with the mirror flag, while
                        // its texts take timeWorld, following the split between the two worlds
                        // above.
                        if (regression->CurveVisualResults())
                            IntDrawVisResultsTables(*regression->CurveVisualResults(), drawDC, group, world,
                                                    chartWorld, drawOpt, mirrorTime);
                        if (regression->RegressionTextResults())
                            IntDrawRegressionTexts(*regression->RegressionTextResults(), drawDC, group, world,
                                                   timeWorld, drawOpt);
                    }
                break;
            case 5:
                if (serie->SerieType() == wdtlsGenerator)
                    if (auto* generator = ChildOf<TWClass_WDTimeLineGenerator>(serie->Generator());
                        generator && generator->CurveVisualResults())
                        IntDrawVisResultsTables(*generator->CurveVisualResults(), drawDC, group, world, chartWorld,
                                                drawOpt, mirrorTime);
                break;
            default:
                break;
            }
        }
    }
}

void TWClass_DrawWDChart::IntDrawLineSpecials(const TWClass_WDTimeLineSpecials& lines, TWO_DeviceContext* drawDC,
                                              TWClass_GrfExpGroup* group, const TWO_System& world,
                                              const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt,
                                              const TSummaryStatisticResults& full,
                                              const TSummaryStatisticResults& range)
{
    using namespace TWDrawWDChartTimeLineDetail;
    // The x values are fractions of the time axis, so a series that starts at or after 1, or ends
    // at or before 0, lies wholly outside and gets no lines.
    if (full.NSerieMinX >= 1 || full.NSerieMaxX <= 0)
        return;
    // Only a time line runs its x along a time axis that may be mirrored.
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDTimeLineChart* timeLine = chart && chart->ChartType() == wdtTimeLine ? TimeLineChart() : nullptr;
    const TWClass_WDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
    const bool mirrorTime = timeAxis && timeAxis->AxisScale() && timeAxis->AxisScale()->Spiegel();
    const TWO_System lineWorld = TimeFractionWorld(chartWorld, mirrorTime);
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const TWClass_WDTimeLineSpecial* line = lines.Line(i);
        if (!line || !line->ShowLine())
            continue;
        if (line->IsTrendLine()) {
            if (const TWClass_Line* style = line->Line()) {
                // IntDrawCurve expects a SignOutLine, but a trend has a plain line. A temporary
                // outline takes over its style; it is needed just for this call and is released at
                // the end of the block.
                auto outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
                if (outline->OutLine())
                    outline->OutLine()->AssignClass(style);
                IntDrawCurve(drawDC, group, world, chartWorld, drawOpt, line->CalcResultPictures(), *outline, false,
                             false, mirrorTime, false);
            }
            if (line->CurveVisualResults())
                IntDrawVisResultsTables(*line->CurveVisualResults(), drawDC, group, world, chartWorld, drawOpt,
                                        mirrorTime);
            if (line->RegressionTextResults())
                IntDrawRegressionTexts(*line->RegressionTextResults(), drawDC, group, world, lineWorld, drawOpt);
            continue;
        }
        // The statistic comes from the full series or from the shown range, as the line demands.
        // The length of the line follows the full series in both cases, cut to the chart when it
        // is drawn.
        const TSummaryStatisticResults& statistic = line->CalcTimeRange() == tlslo_full ? full : range;
        // -1 means that there is no value. IntDrawHorizontalLine refuses values below 0, so an
        // unknown line type or a macro without a valid value draws nothing and needs no test of
        // its own here.
        double value = -1;
        switch (line->SLineType()) {
        case tlsl_min:
            value = statistic.NRes_Min;
            break;
        case tlsl_mean:
            value = statistic.NRes_Mean;
            break;
        case tlsl_max:
            value = statistic.NRes_Max;
            break;
        case tlsl_median:
            value = statistic.NRes_Median;
            break;
        case tlsl_weightedAvarage:
            value = statistic.NRes_WeightedAvarage;
            break;
        case tlsl_macro:
            value = line->MacroValueOK ? line->NMacroValue : -1;
            break;
        default:
            break;
        }
        IntDrawHorizontalLine(drawDC, group, world, lineWorld, full.NSerieMinX, full.NSerieMaxX, value, line->Line());
    }
}

void TWClass_DrawWDChart::IntDrawCurve(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                       const TWO_System& world, const TWO_System& chartWorld,
                                       const TWL_DrawOptions& drawOpt, const TWClass_Table& pictures,
                                       const TWClass_SignOutLine& signOutLine, bool drawStair,
                                       bool drawToEndOfChart, bool mirrorX, bool mirrorY)
{
    const TWClass_GraphicBasic* basic = Basic();
    // A curve needs two points. The test is repeated after the calculation because unusable
    // records are dropped in between.
    if (!basic || pictures.RecordCount() < 2)
        return;
    // Points that are no finite number never reach the painter. The points stay plain lists from
    // the series to the painter: a time line may hold many thousand of them.
    std::vector<TChartCurvePoint> finite;
    finite.reserve(size_t(pictures.RecordCount()));
    for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
        const TWClass_Record* record = pictures.GetRecord(i);
        double x = 0;
        double y = 0;
        // Break flag 0 accepts records of any break state, and the flag travels with the point, so
        // that the curve can still be interrupted there. Points outside 0 to 1 are kept as well:
        // they determine the slope of the line up to the edge, and the clip cuts the rest.
        if (TimeLinePoint(record, 0, x, y))
            finite.push_back({x, y, record->GetValueInt(TWClass_WDTimeLineSerie::ColBreak)});
    }
    std::vector<TChartCurvePoint> rows;
    TWClass_Table::CalculateCurvePoints(TChartWorldMapping(chartWorld), finite, rows, drawStair, drawToEndOfChart);
    if (rows.size() < 2)
        return;
    std::vector<TCurvePointRecord> points;
    points.reserve(rows.size());
    // Only row flags 1 and 2 mark a break for the painter; other values count as an ordinary
    // point.
    for (const TChartCurvePoint& row : rows)
        points.push_back(
            {CurveDeviceCoordinate(row.X), CurveDeviceCoordinate(row.Y), row.Flag == 1 || row.Flag == 2});
    // The value runs across the table's x, upwards from the base line; the painter turns it back.
    const int32_t base = chartWorld.ConWY(0);
    // The clip is given in the swapped coordinates, with the value direction mirrored at the base
    // line. With the base at 2000 and the top at 500 it reaches from 2000 to 2 * 2000 - 500 =
    // 3500, which is the chart height of 1500. It must match the SwapXY flag below, or the curve
    // would be cut in the wrong place.
    const TWRect clip{base, chartWorld.ConWX(0), 2 * base - chartWorld.ConWY(1), chartWorld.ConWX(1)};
    DrawCurveFromPoints(world, drawDC, group, drawOpt, basic->Layer(), clip, points, signOutLine,
                        uint8_t(CurveDrawFlags(mirrorX, mirrorY, false, false, false, false, false) |
                                cdf_SwapXY | cdf_DrawToBreak));
}

void TWClass_DrawWDChart::IntDrawBalken(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                        const TWO_System& world, const TWO_System& chartWorld,
                                        const TWL_DrawOptions& drawOpt, const TWClass_WDTimeLineSerie& serie)
{
    const TWClass_WDTimeLineGraphic* graphic = serie.Graphic();
    const auto* outline =
        graphic ? dynamic_cast<const TWClass_SignOutLine*>(graphic->BarSignOutLine()) : nullptr;
    const TWClass_GraphicBasic* basic = Basic();
    if (!outline || !basic)
        return;
    // Limiting the bars to breaks takes effect only if the curve has breaks at all; otherwise each
    // usable point gets a bar.
    const bool breakOnly = graphic->BarBreakOnly() && graphic->BreakCurve();
    // Integer halves keep the bar symmetric around its point: a width of 15 gives 7 on each side,
    // so 14 in total.
    const int32_t half = int32_t(graphic->BarWide()) / 2;
    // On a mirrored time axis the chart's start lies on the right.
    const int32_t left = std::min(chartWorld.ConWX(0), chartWorld.ConWX(1));
    const int32_t right = std::max(chartWorld.ConWX(0), chartWorld.ConWX(1));
    const int32_t base = chartWorld.ConWY(0);
    const int32_t top = chartWorld.ConWY(1);
    TChartBarPainter painter(drawDC, group, world, drawOpt, basic->Layer());
    const TWClass_Table& pictures = serie.Pictures();
    for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
        const TWClass_Record* record = pictures.GetRecord(i);
        double x = 0;
        double y = 0;
        // A point outside the time axis or below the base line gets no bar. A value above 1 is let
        // through, since its bar is visible up to the top edge.
        if (!TimeLinePoint(record, breakOnly ? 1 : 0, x, y) || x < 0 || x > 1 || y < 0)
            continue;
        const int32_t centre = chartWorld.ConWX(x);
        int32_t x1 = centre - half;
        int32_t x2 = centre + half;
        // Unless complete bars are wanted, a bar at the border is cut to the chart. With the left
        // edge at 100, a point on it and a width of 40, the bar runs from 100 to 120 instead of
        // from 80.
        if (!graphic->BarComplete()) {
            x1 = std::clamp(x1, left, right);
            x2 = std::clamp(x2, left, right);
        }
        // Tells the painter that the bar ends at the chart edge and not at its value.
        const bool cut = y > 1;
        painter.DrawBar(*outline, x1, x2, base, cut ? top : chartWorld.ConWY(y), cut);
    }
}

void TWClass_DrawWDChart::IntDrawTimeLineSymbols(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                                 const TWO_System& world, const TWO_System& chartWorld,
                                                 const TWClass_WDTimeLineSerie& serie)
{
    const TWClass_WDTimeLineGraphic* graphic = serie.Graphic();
    const auto* symbol = graphic ? dynamic_cast<const TWClass_DataSeqSymbol*>(graphic->Symbol()) : nullptr;
    TWClass_GraphicSymbol* drawn = symbol ? symbol->Symbol() : nullptr;
    const TWClass_GraphicBasic* basic = Basic();
    if (!drawn || !basic)
        return;
    const bool breakOnly = graphic->SymbolsBreakOnly() && graphic->BreakCurve();
    const int32_t w = symbol->XWide();
    const int32_t h = symbol->YWide();
    const TWClass_Table& pictures = serie.Pictures();
    for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
        const TWClass_Record* record = pictures.GetRecord(i);
        double x = 0;
        double y = 0;
        // Symbols are not clipped, so the point itself has to lie inside the chart in both
        // directions; points exactly on an edge count as inside. A symbol there may reach over the
        // edge by half its size.
        if (!TimeLinePoint(record, breakOnly ? 2 : 0, x, y) || !(x >= 0 && x <= 1 && y >= 0 && y <= 1))
            continue;
        // The position passed is the corner of the symbol, so half the width and height are taken
        // off to centre it on the point.
        drawn->DrawSymbolToWorld(drawDC, group, world, basic->Layer(), chartWorld.ConWX(x) - w / 2,
                                 chartWorld.ConWY(y) - h / 2, w, h);
    }
}

void TWClass_DrawWDChart::IntDrawHorizontalLine(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                                const TWO_System& world, const TWO_System& chartWorld,
                                                double left, double right, double value,
                                                const TWClass_Line* line)
{
    // Callers rely on this test to drop lines without a value, passed as -1, and lines outside the
    // axis. A NaN is refused by the finite test.
    if (!line || !Basic() || !std::isfinite(value) || value < 0 || value > 1)
        return;
    const double from = std::max(left, 0.0);
    const double to = std::min(right, 1.0);
    // After the cut to 0 and 1 a series outside the chart has its start behind its end. The
    // negated form also returns when a limit is NaN, because a comparison with NaN is false. On a
    // mirrored axis the fractions are still in order here; only the world swaps them.
    if (!(from <= to))
        return;
    line->DrawWorld(drawDC, group, world, Basic()->Layer(), chartWorld.ConWX(from), chartWorld.ConWY(value),
                    chartWorld.ConWX(to), chartWorld.ConWY(value));
}

void TWClass_DrawWDChart::IntDrawRegressionTexts(const TWClass_RegressionTextResults& results,
                                                 TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                                 const TWO_System& world, const TWO_System& chartWorld,
                                                 const TWL_DrawOptions& drawOpt)
{
    if (!Basic())
        return;
    for (qsizetype i = 0; i < results.Count(); ++i) {
        const TWClass_RegressionTextResult* result = results.Result(i);
        if (!result)
            continue;
        const double x = result->RxPos();
        const double y = result->RyPos();
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        // Clipping is a choice of the single text: without it the text may stand in the margin
        // beside the chart, so positions outside 0 to 1 are valid there.
        if (result->ClipText() && !(x >= 0 && x <= 1 && y >= 0 && y <= 1))
            continue;
        const QString text = result->DisplayText();
        if (text.isEmpty())
            continue;
        // A new writer for each text, since each result brings its own font. PointTextOut takes
        // the vertical position before the horizontal one, like AlignedTextOut.
        auto writer = TW_Borlex::CreateRoot<TWClass_DrawText>();
        writer->PrepareSimpleText(this, Basic()->Layer(), result->Font());
        writer->PointTextOut(drawDC, group, text, chartWorld.ConWY(y), chartWorld.ConWX(x), drawOpt, world);
    }
}
