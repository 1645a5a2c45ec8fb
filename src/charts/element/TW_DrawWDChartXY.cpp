// The XY chart of the chart element: the totals of its axes and its points as fractions of them,
// and its axes with their frame.
#include "charts/element/TW_DrawWDChart.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWDrawWDChartXYDetail {

// The extent of one column of a pictures table; false without a finite value.
bool ColumnRange(const TWClass_Table& pictures, qsizetype column, double& minValue, double& maxValue)
{
    // The caller's minValue and maxValue are written once a finite value turns up, so on false
    // they keep what they held. The first value sets both bounds instead of being compared with a
    // starting 0: a column of -5 and -2 gives -5 to -2, not -5 to 0.
    bool any = false;
    for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
        const TWClass_Record* record = pictures.GetRecord(i);
        if (!record || record->GetValueEmpty(column))
            continue;
        const double value = record->GetValueReal(column);
        if (!std::isfinite(value))
            continue;
        minValue = any ? std::min(minValue, value) : value;
        maxValue = any ? std::max(maxValue, value) : value;
        any = true;
    }
    return any;
}

} // namespace TWDrawWDChartXYDetail

using namespace TWDrawWDChartXYDetail;

// Works in two passes over the series. The first widens both axes to the values of every series,
// the second turns the same table columns into fractions of those ranges. The passes can't be
// merged, because a series scaled early would miss the extent of a later one. The pictures tables
// are changed in place, so the raw values must be in them again before another run.
void TWClass_DrawWDChart::FinalChartCalculation(TWClass_ValueAxisParams& xAxis, TWClass_ValueAxisParams& yAxis)
{
    const TWClass_WDChartParams* params = WDChartParams();
    TWClass_WDChartSeries* series = params ? params->Series() : nullptr;
    const TWClass_WDChart* chart = WDChart();
    if (!series || !chart)
        return;
    // The ranges are widened series by series below, so without the reset the extent of an earlier
    // run would stay in them.
    xAxis.ResetGesamtMinMax();
    yAxis.ResetGesamtMinMax();
    // A Schoeller point per parameter: columns 2k (x) and 2k + 1 (y).
    const TWClass_WDChartSchoeller* schoeller =
        chart->ChartType() == wdtSchoeller ? chart->SchoellerChart() : nullptr;
    // Charts of other types have one pair, columns 0 and 1. A Schoeller chart with 5 parameters
    // uses columns 0 to 9; with a negative count the column loops do nothing.
    const qsizetype pairs = schoeller ? std::max<qsizetype>(schoeller->ParamCount(), 0) : 1;
    const bool categories = chart->IsXYCategoriesChart();
    const bool distances = chart->IsXYCategoriesDistanceChart();
    // The series with the most points gives the categories; the first one wins a tie.
    TWClass_WDChartSerie* master = nullptr;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_WDChartSerie* serie = series->Serie(i);
        TWClass_Table* pictures = serie ? serie->Pictures() : nullptr;
        if (!pictures || pictures->RecordCount() == 0)
            continue;
        // Runs ahead of ColumnRange, so that an X it puts into the table already counts in the
        // axis range.
        if (categories && !distances)
            serie->CalculateXRecordCategories();
        // With 4, 7 and 7 points the second series becomes master, since an equal count does not
        // replace it. A master always has a table with records, because series without them were
        // skipped above; later code relies on this when it dereferences Pictures().
        if (categories && (!master || pictures->RecordCount() > master->Pictures()->RecordCount()))
            master = serie;
        for (qsizetype k = 0; k < pairs; ++k) {
            double minValue = 0;
            double maxValue = 0;
            // A column without a finite value leaves the axis alone; otherwise the 0 and 0 set
            // above would pull the range towards zero.
            if (ColumnRange(*pictures, 2 * k, minValue, maxValue))
                xAxis.SetGesamtMinMax(minValue, maxValue);
            if (ColumnRange(*pictures, 2 * k + 1, minValue, maxValue))
                yAxis.SetGesamtMinMax(minValue, maxValue);
        }
    }
    // Comes after the last series and before the first NormiereWerte, so every series is scaled
    // with the same finished range.
    xAxis.CheckGesamtMinMax();
    yAxis.CheckGesamtMinMax();
    // Without a master the axis is prepared for 0 categories. This too has to precede the scaling
    // of the X column.
    if (categories)
        xAxis.PrepareAxisCategories(master ? master->Pictures()->RecordCount() : 0, distances);
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_WDChartSerie* serie = series->Serie(i);
        TWClass_Table* pictures = serie ? serie->Pictures() : nullptr;
        if (!pictures || pictures->RecordCount() == 0)
            continue;
        // The order in this branch matters: X is scaled first, the statistic is then taken while Y
        // still holds measured values, and Y is scaled last. With Y scaled earlier, the statistic
        // would be made of fractions and NormiereStatistic would scale it a second time.
        if (chart->ChartType() == wdtXY) {
            xAxis.NormiereWerte(pictures, 0);
            // The range's statistic takes the points on the chart by their X, with their values.
            serie->CalculateShowRangeStatistic(true);
            yAxis.NormiereWerte(pictures, 1);
            // X is now a fraction of the axis, so 0 to 1 spans the whole width of the chart.
            serie->FullStatisticResults.NSerieMinX = 0;
            serie->FullStatisticResults.NSerieMaxX = 1;
            serie->NormiereStatistic(yAxis);
            if (TWClass_WDTimeLineSpecials* lines = serie->CalculatedLines())
                lines->NormiereTrendLines(xAxis, yAxis);
            continue;
        }
        // The parameters of a Schoeller chart share one X and one Y axis, so each pair is scaled
        // by the same two ranges.
        for (qsizetype k = 0; k < pairs; ++k) {
            xAxis.NormiereWerte(pictures, 2 * k);
            yAxis.NormiereWerte(pictures, 2 * k + 1);
        }
    }
    if (!categories)
        return;
    TCategorieLabels* labels = xAxis.CategorieLabels();
    if (!labels)
        return;
    // Cleared before the master is tested, so that labels of an earlier run also vanish when no
    // series has points left.
    labels->FreeAll();
    if (!master)
        return;
    // Each point of the master names its category, at its place on the axis.
    const TWClass_Table& pictures = *master->Pictures();
    for (int32_t i = 0; i < pictures.RecordCount(); ++i)
        if (const TWClass_Record* record = pictures.GetRecord(i))
            labels->AddLabel(record->GetValue(7), record->GetValueReal(qsizetype(0)));
}

// Follows the same two passes for a circle chart: column 0 of every series gives one common radius
// range, then the values are converted with it. Column 1 gets no range of its own; it goes into
// the conversion together with angleParam.
void TWClass_DrawWDChart::FinalCircleCalculation(TWClass_ValueAxisParams& radiusAxis,
                                                 const TWClass_AngleParam& angleParam)
{
    const TWClass_WDChartParams* params = WDChartParams();
    TWClass_WDChartSeries* series = params ? params->Series() : nullptr;
    if (!series)
        return;
    radiusAxis.ResetGesamtMinMax();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TWClass_WDChartSerie* serie = series->Serie(i);
        const TWClass_Table* pictures = serie ? serie->Pictures() : nullptr;
        double minValue = 0;
        double maxValue = 0;
        if (pictures && ColumnRange(*pictures, 0, minValue, maxValue))
            radiusAxis.SetGesamtMinMax(minValue, maxValue);
    }
    radiusAxis.CheckGesamtMinMax();
    for (qsizetype i = 0; i < series->Count(); ++i)
        if (TWClass_WDChartSerie* serie = series->Serie(i))
            radiusAxis.NormiereKreisWerte(serie->Pictures(), 0, 1, &angleParam);
}

// Serves both the XY and the grain-size chart. Axis values, ticks and titles are drawn first, then
// the contour lines of the sides that are switched on. If the template, a parameter, the axis
// params, the chart or Basic() is missing, nothing is drawn.
void TWClass_DrawWDChart::DrawXYAchsen(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                       const TWO_System& world, const TWO_System& chartWorld,
                                       const TWL_DrawOptions& drawOpt, const TWClass_WDChartAxis& xAxis,
                                       const TWClass_WDChartAxis& yAxis)
{
    const TWClass_WDChartTemplate* chartTemplate = ChartTemplate();
    const TWClass_WDChartParameter* xParameter = xAxis.ChartParameter();
    const TWClass_WDChartParameter* yParameter = yAxis.ChartParameter();
    TWClass_ValueAxisParams* xParams = xAxis.AxisParams();
    TWClass_ValueAxisParams* yParams = yAxis.AxisParams();
    const TWClass_WDChart* chart = WDChart();
    if (!chartTemplate || !xParameter || !yParameter || !xParams || !yParams || !chart || !Basic())
        return;
    auto* group = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartTemplate"_s))
                              : nullptr;
    // Category labels and their font angle concern the X axis alone; for other charts the null
    // pointer and angle 0 are handed on.
    const TCategorieLabels* categoryLabels = chart->IsXYCategoriesChart() ? xParams->CategorieLabels() : nullptr;
    const uint16_t fontAngle = chart->IsXYCategoriesChart() ? xParameter->FontAngle() : 0;
    // The bottom axis is drawn even when its side is switched off, then with inner ticks but
    // without labels. The tick at zero is requested when the left side is off, as no contour line
    // is drawn at x = 0 in that case.
    uint8_t xOptions = vapdo_Innerticks;
    if (!yParameter->DrawLeftBottom())
        xOptions |= vapdo_DrawNullMainInnerTick;
    xOptions |= xParameter->DrawLeftBottom() ? vapdo_Outerticks : vapdo_WithoutLabels;
    DrawValueAxis(drawDC, group, world, chartWorld, *xParams, xOptions, xParameter->Title(), drawOpt, categoryLabels,
                  fontAngle);
    // The top axis is an extra pass over the same params, with outer ticks and no inner ones,
    // since the bottom pass has drawn those.
    if (xParameter->DrawRightTop())
        DrawValueAxis(drawDC, group, world, chartWorld, *xParams, vapdo_AsTopXAxis | vapdo_Outerticks,
                      xParameter->Title(), drawOpt, categoryLabels, fontAngle);
    // Mirrors the X options: here the bottom side decides about the tick at zero, because its
    // contour line runs along y = 0.
    uint8_t yOptions = vapdo_AsLeftYAxis | vapdo_Innerticks;
    if (!xParameter->DrawLeftBottom())
        yOptions |= vapdo_DrawNullMainInnerTick;
    yOptions |= yParameter->DrawLeftBottom() ? vapdo_Outerticks : vapdo_WithoutLabels;
    DrawValueAxis(drawDC, group, world, chartWorld, *yParams, yOptions, yParameter->Title(), drawOpt);
    if (yParameter->DrawRightTop())
        DrawValueAxis(drawDC, group, world, chartWorld, *yParams, vapdo_AsRightYAxis | vapdo_Outerticks,
                      yParameter->Title(), drawOpt);
    const TWClass_Line* contour = chartTemplate->Contour();
    if (!contour)
        return;
    const uint8_t layer = Basic()->Layer();
    // Takes corners as fractions of the chart, (0, 0) being the origin of both axes and (1, 1) the
    // opposite corner, and converts them through chartWorld.
    const auto line = [&](double x1, double y1, double x2, double y2) {
        contour->DrawWorld(drawDC, group, world, layer, chartWorld.ConWX(x1), chartWorld.ConWY(y1),
                           chartWorld.ConWX(x2), chartWorld.ConWY(y2));
    };
    // Each side has its own switch, so with just the two left/bottom switches on, the contour is
    // an open corner, not a closed frame.
    if (xParameter->DrawLeftBottom())
        line(0, 0, 1, 0);
    if (xParameter->DrawRightTop())
        line(0, 1, 1, 1);
    if (yParameter->DrawLeftBottom())
        line(0, 0, 0, 1);
    if (yParameter->DrawRightTop())
        line(1, 0, 1, 1);
}

void TWClass_DrawWDChart::DrawXYTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                         const TWO_System& world, const TWO_System& chartWorld,
                                         const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDChartXY* xy = chart ? chart->XYChart() : nullptr;
    if (xy && xy->XAxis() && xy->YAxis())
        DrawXYAchsen(drawDC, parentClass, world, chartWorld, drawOpt, *xy->XAxis(), *xy->YAxis());
}

void TWClass_DrawWDChart::DrawGrainTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                            const TWO_System& world, const TWO_System& chartWorld,
                                            const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDChartGrain* grain = chart ? chart->GrainChart() : nullptr;
    if (grain && grain->XAxis() && grain->YAxis())
        DrawXYAchsen(drawDC, parentClass, world, chartWorld, drawOpt, *grain->XAxis(), *grain->YAxis());
}

// Refills the data sequence table of the loaded object from the first series and the user
// polylines of the design; further series play no part. False means the table was not touched,
// true that it was emptied and handed to the design, even if no record came out of it.
bool TWClass_DrawWDChart::CalculateDataSequence()
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TWClass_WDChartSeries* series = params ? params->Series() : nullptr;
    const TWClass_WDChartSerie* first = series ? series->Serie(0) : nullptr;
    // These conditions are tested before the table is fetched, so existing records are not deleted
    // when there is nothing to calculate from.
    if (!chart || !chart->IsDataSeqXYChart() || !design || !design->UserPolyLines() ||
        design->UserPolyLines()->Count() == 0 || !first || !first->Pictures() || first->Pictures()->RecordCount() == 0)
        return false;
    TWClass_LoadedBorlexObject* loaded = DATA_NeedObject(0);
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    TWClass_Table* table = object ? object->DATASEQ_TableNeeded(GetUserClassName()) : nullptr;
    if (!table)
        return false;
    // Deletes from the end, so the remaining records keep their indexes; three records go in the
    // order 2, 1, 0.
    while (table->RecordCount() > 0)
        table->DeleteRecord(table->RecordCount() - 1);
    design->CalculateDataSequence(*first, *table);
    return true;
}

// Unlike DrawXYAchsen, this asks for no side switches: the bottom and left axes are drawn, the top
// and right ones never.
void TWClass_DrawWDChart::DrawSchoellerTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                                const TWO_System& world, const TWO_System& chartWorld,
                                                const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDChartSchoeller* schoeller = chart ? chart->SchoellerChart() : nullptr;
    const TWClass_WDChartTemplate* chartTemplate = ChartTemplate();
    TWClass_ValueAxisParams* xAxis = schoeller ? schoeller->XAxis() : nullptr;
    TWClass_ValueAxisParams* yAxis = schoeller ? schoeller->YAxis() : nullptr;
    // A non-null xAxis implies that chart and schoeller exist, so they need no test of their own.
    if (!xAxis || !yAxis || !chartTemplate || !Basic())
        return;
    auto* group = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartTemplate"_s))
                              : nullptr;
    // Must precede the X axis, which is given the category labels right after.
    schoeller->PrepareCategoriesLabels();
    DrawValueAxis(drawDC, group, world, chartWorld, *xAxis, vapdo_Outerticks | vapdo_Innerticks,
                  schoeller->XAxisLabel(), drawOpt, xAxis->CategorieLabels());
    DrawValueAxis(drawDC, group, world, chartWorld, *yAxis, vapdo_AsLeftYAxis | vapdo_Outerticks | vapdo_Innerticks,
                  schoeller->YAxisLabel(), drawOpt);
    if (const TWClass_Line* contour = chartTemplate->Contour()) {
        const uint8_t layer = Basic()->Layer();
        contour->DrawWorld(drawDC, group, world, layer, chartWorld.ConWX(0), chartWorld.ConWY(0), chartWorld.ConWX(1),
                           chartWorld.ConWY(0));
        contour->DrawWorld(drawDC, group, world, layer, chartWorld.ConWX(0), chartWorld.ConWY(0), chartWorld.ConWX(0),
                           chartWorld.ConWY(1));
    }
}

// Expects the pictures as FinalChartCalculation leaves them, with columns 2k and 2k + 1 as
// fractions of the axes. Each record becomes one connected line with a symbol at each of its
// points.
void TWClass_DrawWDChart::IntDrawSchoellerSeries(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                                 const TWO_System& world, const TWO_System& chartWorld,
                                                 const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChartSeries* series = params ? params->Series() : nullptr;
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDChartSchoeller* schoeller = chart ? chart->SchoellerChart() : nullptr;
    if (!series || !schoeller || !Basic() || !series->HasPictures())
        return;
    auto* group = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartSeries"_s))
                              : nullptr;
    const uint8_t layer = Basic()->Layer();
    const qsizetype pairs = schoeller->ParamCount();
    for (qsizetype s = 0; s < series->Count(); ++s) {
        const TWClass_WDChartSerie* serie = series->Serie(s);
        const TWClass_Table* pictures = serie ? serie->Pictures() : nullptr;
        if (!pictures)
            continue;
        const TWClass_WDChartLineConnection* connection = serie->LineConnection();
        const TWClass_DataSeqSymbol* symbol = serie->Symbol();
        const TWClass_GraphicSymbol* drawn = symbol ? symbol->Symbol() : nullptr;
        for (int32_t r = 0; r < pictures->RecordCount(); ++r) {
            const TWClass_Record* record = pictures->GetRecord(r);
            if (!record)
                continue;
            // One analysis: its parameters' points on the chart, in parameter order.
            std::vector<QPoint> points;
            for (qsizetype k = 0; k < pairs; ++k) {
                // A parameter lacking X or Y is left out without breaking the line: if the second
                // of three is empty, the first and third become neighbours in points.
                if (record->GetValueEmpty(2 * k) || record->GetValueEmpty(2 * k + 1))
                    continue;
                const double x = record->GetValueReal(2 * k);
                const double y = record->GetValueReal(2 * k + 1);
                // Points beyond the axes are dropped, not moved to the edge: 1 is still drawn, 1.2
                // is not. A NaN fails these comparisons and is dropped as well.
                if (x >= 0 && x <= 1 && y >= 0 && y <= 1)
                    points.emplace_back(chartWorld.ConWX(x), chartWorld.ConWY(y));
            }
            // A Schoeller chart always connects an analysis' points: unlike the XY chart it has no
            // switch for it, only the connection's line (like the grain-size chart).
            if (connection)
                DrawConnectLine(drawDC, group, world, drawOpt, *connection, points);
            if (!drawn)
                continue;
            // Half the size is subtracted to centre the symbol on its point: a width of 10 at x =
            // 200 starts at 195. Reading symbol here is covered by the test of drawn, which is
            // null whenever symbol is.
            for (const QPoint& point : points)
                drawn->DrawSymbolToWorld(drawDC, group, world, layer, point.x() - symbol->XWide() / 2,
                                         point.y() - symbol->YWide() / 2, symbol->XWide(), symbol->YWide());
        }
    }
}
