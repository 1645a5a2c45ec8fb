// The stacks of a time line (bars stacked or side by side, stacked areas) and the band curves of
// regressions, generators and trend lines.
#include "charts/element/TW_DrawWDChart.h"

#include "charts/element/TChartBarPainter.h"

#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace TWDrawWDChartStackDetail {

// The x and value of a stack record; false for a record without finite numbers.
bool StackPoint(const TWClass_Record* record, double& x, double& value)
{
    // An empty field is refused before it is read, so it cannot pass as a number. In that case x
    // and value keep what the caller had in them; when a number is not finite they have already
    // been overwritten.
    if (!record || record->GetValueEmpty(qsizetype(0)) || record->GetValueEmpty(qsizetype(1)))
        return false;
    x = record->GetValueReal(qsizetype(0));
    value = record->GetValueReal(qsizetype(1));
    return std::isfinite(x) && std::isfinite(value);
}

// The largest value of a time step (records first .. first + count - 1), from 0; with inChart only
// records whose x lies on the chart count.
double StepMaximum(const TWClass_Table& pictures, int32_t first, int32_t count, bool inChart)
{
    // Starting from 0 means that a step with only empty or negative values gives 0. Both stack
    // methods take 0 as the sign to skip the step, which also keeps the percent division from
    // dividing by zero.
    double maximum = 0;
    for (int32_t i = first; i < first + count && i < pictures.RecordCount(); ++i) {
        double x = 0;
        double value = 0;
        if (StackPoint(pictures.GetRecord(i), x, value) && (!inChart || (x >= 0 && x <= 1)))
            maximum = std::max(maximum, value);
    }
    return maximum;
}

} // namespace TWDrawWDChartStackDetail

using namespace TWDrawWDChartStackDetail;

// Collects the outline of each source series in the order of the aggregation. On false the list is
// empty; on true it has at least one entry, which the callers need because they divide by its
// size.
bool TWClass_DrawWDChart::StackSources(const TWClass_WDTimeLineSerie& serie,
                                       std::vector<const TWClass_SignOutLine*>& outlines) const
{
    outlines.clear();
    const TWClass_WDTimeLineSeries* series = TimeLineSeries();
    const std::optional<TTimeLineAggregationParams> aggregation = serie.AggregationParams();
    if (!series || !aggregation || aggregation->Statistic != tsm_Stack)
        return false;
    for (const int32_t position : aggregation->SourceSeries) {
        const TWClass_WDTimeLineSerie* source = series->SerieAt(position);
        const TWClass_WDTimeLineGraphic* graphic = source ? source->Graphic() : nullptr;
        // A source without an outline still takes its place as null. The position in this list
        // also selects the record within a step, so leaving it out would shift the sources behind
        // it onto wrong values.
        outlines.push_back(graphic ? dynamic_cast<const TWClass_SignOutLine*>(graphic->StackSignOutLine())
                                   : nullptr);
    }
    return !outlines.empty();
}

// Draws the steps of a stack series one after the other, with a segment or a bar for each source.
// The picture table is read as consecutive blocks, one block per step and one record per source.
void TWClass_DrawWDChart::IntDrawStack(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                       const TWO_System& world, const TWO_System& chartWorld,
                                       const TWL_DrawOptions& drawOpt, const TWClass_WDTimeLineSerie& serie)
{
    const auto* stack = dynamic_cast<const TWClass_WDTimeLineStackGraphic*>(serie.StackGraphic());
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_WDTimeLineChart* timeLine = TimeLineChart();
    std::vector<const TWClass_SignOutLine*> outlines;
    if (!stack || !basic || !timeLine || !StackSources(serie, outlines))
        return;
    const TWClass_ValueAxisParams* leftAxis = timeLine->LeftYAxis() ? timeLine->LeftYAxis()->AxisParams() : nullptr;
    // With a mirrored axis a height of 0.25 is drawn at 0.75, so the base lies at the other end of
    // the chart.
    const bool mirrored = leftAxis && leftAxis->Spiegel();
    const TWDTimeLineStackGraphicType type = stack->StackGraphicType();
    const auto n = int32_t(outlines.size());
    const TWClass_Table& pictures = serie.Pictures();
    // Only whole steps count: 14 records with 4 sources give 3 steps, and the last 2 records are
    // not drawn.
    const int32_t steps = pictures.RecordCount() / n;
    // The two ends are sorted because position 0 may lie to the right of position 1. The clamp
    // further down needs its lower bound first; with swapped bounds its behaviour is undefined.
    const int32_t chartLeft = std::min(chartWorld.ConWX(0), chartWorld.ConWX(1));
    const int32_t chartRight = std::max(chartWorld.ConWX(0), chartWorld.ConWX(1));
    // World y grows upwards from the base; a mirrored axis stacks down from its top.
    const auto deviceY = [&](double y) { return chartWorld.ConWY(mirrored ? 1.0 - y : y); };
    TChartBarPainter painter(drawDC, group, world, drawOpt, basic->Layer());
    for (int32_t step = 0; step < steps; ++step) {
        // Records off the chart count here too, unlike in IntDrawStackFull, which passes true.
        const double maximum = StepMaximum(pictures, step * n, n, false);
        if (maximum == 0)
            continue;
        double base = 0;
        // For 3 sources, step 2 covers records 6 to 8: k = 0 reads record 8 and k = 2 reads record
        // 6. Skipped records leave base alone, so the next segment starts where the last counted
        // one ended.
        for (int32_t k = 0; k < n; ++k) {
            double x = 0;
            double h = 0;
            // The aggregation writes a step's sources last first; stacks hold the running totals.
            if (!StackPoint(pictures.GetRecord(step * n + (n - 1 - k)), x, h) || x < 0 || x > 1)
                continue;
            // The largest running total becomes the full height: totals of 2, 5 and 10 turn into
            // 0.2, 0.5 and 1.
            if (type == wdtsPercent)
                h /= maximum;
            if (h < 0)
                continue;
            int32_t x1 = 0;
            int32_t x2 = 0;
            const int32_t centre = chartWorld.ConWX(x);
            if (type == wdtsBar) {
                // The bars of a step are centred as a group. With 3 bars of width 10, spacing 2
                // and a centre of 100, the group is 34 wide, so the bars start at 83, 95 and 107
                // and the last ends at 117.
                const int32_t start = centre - (stack->BarWidth() * n + stack->BarSpacing() * (n - 1)) / 2;
                x1 = start + k * (stack->BarWidth() + stack->BarSpacing());
                x2 = x1 + stack->BarWidth();
            } else {
                // Each side gets the halved width rounded down, so an odd width of 15 is drawn 14
                // wide but stays centred.
                x1 = centre - int32_t(stack->StackWide()) / 2;
                x2 = centre + int32_t(stack->StackWide()) / 2;
            }
            // Only the centre was checked against the chart, so a wide bar near the edge can stick
            // out. Unless complete stacks are wanted it is trimmed here, down to no width if it
            // lies wholly outside.
            if (!stack->StackComplete()) {
                x1 = std::clamp(x1, chartLeft, chartRight);
                x2 = std::clamp(x2, chartLeft, chartRight);
            }
            const double bottom = type == wdtsBar ? 0.0 : base;
            // A total below the one before gives a segment without height, not one running
            // backwards. Totals of 0.2, 0.5 and 0.4 give segments from 0 to 0.2, 0.2 to 0.5 and
            // 0.5 to 0.5.
            const double top = type == wdtsBar ? h : std::max(h, base);
            // The base moves on before the outline is checked, so a source that is not drawn
            // leaves a gap of its size and the segments above keep their places.
            if (type != wdtsBar)
                base = top;
            const TWClass_SignOutLine* outline = outlines[size_t(k)];
            // A segment starting above the chart top shows nothing; one reaching above it is cut there.
            if (!outline || bottom >= 1)
                continue;
            // A segment from 0.8 to 1.3 is drawn from 0.8 to 1.0, and the painter is told that its
            // top was cut.
            const bool cut = top > 1;
            painter.DrawBar(*outline, x1, x2, deviceY(bottom), deviceY(cut ? 1.0 : top), cut);
        }
    }
}

// Draws stacked areas: for each pair of neighbouring steps, one band per source between its own
// running total and that of the source below.
void TWClass_DrawWDChart::IntDrawStackFull(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                           const TWO_System& world, const TWO_System& chartWorld,
                                           const TWL_DrawOptions& drawOpt, const TWClass_WDTimeLineSerie& serie)
{
    const auto* stack = dynamic_cast<const TWClass_WDTimeLineStackGraphic*>(serie.StackGraphic());
    const TWClass_GraphicBasic* basic = Basic();
    std::vector<const TWClass_SignOutLine*> outlines;
    if (!stack || !basic || !StackSources(serie, outlines))
        return;
    const bool percent = stack->StackGraphicType() == wdtsPercentTrend;
    const auto n = int32_t(outlines.size());
    const TWClass_Table& pictures = serie.Pictures();
    const int32_t steps = pictures.RecordCount() / n;
    // An area needs two steps to span, so a single step draws nothing.
    if (steps < 2)
        return;
    TChartBarPainter painter(drawDC, group, world, drawOpt, basic->Layer());
    // Source k's running total, written last source first by the aggregation.
    const auto value = [&](int32_t step, int32_t k, double maximum, double& x, double& y) {
        // The division by the maximum relies on the loop below having skipped steps whose maximum
        // is 0. The result is false for points off the chart as well as for unusable records.
        if (!StackPoint(pictures.GetRecord(step * n + (n - 1 - k)), x, y))
            return false;
        if (percent)
            y /= maximum;
        return x >= 0 && x <= 1;
    };
    // The last pass starts at the step before the last, so 4 steps give 3 strips.
    for (int32_t a = 0; a + 1 < steps; ++a) {
        // Only records on the chart count for the maximum, matching the points that value lets
        // through. A step with 0 interrupts the areas on both of its sides.
        const double maxA = StepMaximum(pictures, a * n, n, true);
        const double maxB = StepMaximum(pictures, (a + 1) * n, n, true);
        if (maxA == 0 || maxB == 0)
            continue;
        for (int32_t k = 0; k < n; ++k) {
            double xa = 0;
            double xb = 0;
            double upperA = 0;
            double upperB = 0;
            double lowerA = 0;
            double lowerB = 0;
            // Both ends must be usable and on the chart. A band that crosses the chart edge is
            // left out whole, not cut there.
            if (!value(a, k, maxA, xa, upperA) || !value(a + 1, k, maxB, xb, upperB))
                continue;
            // The lowest source stands on 0, each other one on the total of the source before it.
            // If that total is missing at either step, this band is dropped too, since its lower
            // edge is unknown.
            if (k > 0) {
                double ignored = 0;
                if (!value(a, k - 1, maxA, ignored, lowerA) || !value(a + 1, k - 1, maxB, ignored, lowerB))
                    continue;
            }
            const TWClass_SignOutLine* outline = outlines[size_t(k)];
            if (!outline)
                continue;
            const QPoint la(chartWorld.ConWX(xa), chartWorld.ConWY(lowerA));
            const QPoint ua(chartWorld.ConWX(xa), chartWorld.ConWY(upperA));
            const QPoint lb(chartWorld.ConWX(xb), chartWorld.ConWY(lowerB));
            const QPoint ub(chartWorld.ConWX(xb), chartWorld.ConWY(upperB));
            // The crossing quadrilateral covers the triangles at both sides, the eight points the
            // whole band under either fill rule.
            painter.Fill(*outline, {la, ua, lb, ub});
            painter.Fill(*outline, {la, ua, lb, ub, la, lb, ua, ub});
        }
    }
}

// Draws the high and low band tables of each result as curves, as symbols or as both. The tables
// hold x in field 0 and the value in field 1, already scaled to the range 0 to 1 of the chart.
void TWClass_DrawWDChart::IntDrawVisResultsTables(TWClass_CurveVisualResults& results, TWO_DeviceContext* drawDC,
                                                  TWClass_GrfExpGroup* group, const TWO_System& world,
                                                  const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt,
                                                  bool mirrorTime)
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    for (qsizetype i = 0; i < results.Count(); ++i) {
        TWClass_CurveVisualResult* result = results.Result(i);
        if (!result)
            continue;
        std::vector<const TWClass_Table*> bands;
        if (result->ShowHighBand() && result->HasHighBandTable())
            bands.push_back(result->TABLE_HighBand());
        if (result->ShowLowBand() && result->HasLowBandTable())
            bands.push_back(result->TABLE_LowBand());
        for (const TWClass_Table* band : bands) {
            if (!band)
                continue;
            // The curve is drawn before the symbols of the same band, so the symbols lie on top of
            // it.
            if (result->ShowLine() && result->CurveLine())
                IntDrawCurve(drawDC, group, world, chartWorld, drawOpt, *band, *result->CurveLine(), false, false,
                             mirrorTime, false);
            const TWClass_DataSeqSymbol* symbol = result->CurveSymbol();
            TWClass_GraphicSymbol* drawn = symbol ? symbol->Symbol() : nullptr;
            if (!result->ShowSymbol() || !drawn)
                continue;
            const int32_t w = symbol->XWide();
            const int32_t h = symbol->YWide();
            for (int32_t r = 0; r < band->RecordCount(); ++r) {
                double x = 0;
                double y = 0;
                // StackPoint has to run first because it fills x and y for the range test. Points
                // outside the chart are left out, so no symbol is centred beyond its edge.
                if (!StackPoint(band->GetRecord(r), x, y) || !(x >= 0 && x <= 1 && y >= 0 && y <= 1))
                    continue;
                // Mirroring turns 0.2 into 0.8. The result stays within 0 to 1, so the range test
                // above also holds for the mirrored place.
                const double shown = mirrorTime ? 1.0 - x : x;
                drawn->DrawSymbolToWorld(drawDC, group, world, basic->Layer(), chartWorld.ConWX(shown) - w / 2,
                                         chartWorld.ConWY(y) - h / 2, w, h);
            }
        }
    }
}
