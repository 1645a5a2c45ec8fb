// The single charts of the chart element: the shares of the parameters per analysed sample, one
// sample per page, drawn as a pie or as bars in page units.
#include "charts/element/TW_DrawWDChart.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/text/Ext_Macros.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Gathers the table prefixes used by the parameter formulas. The list is not cleared here, so
// whatever the caller put in before stays the caller's concern. A missing chart or parameter list
// ends the loop before its first pass.
void TWClass_DrawWDChart::GetSingleChartsDatTypes(QStringList& dataTypes) const
{
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDSingleCharts* single = chart ? chart->SingleCharts() : nullptr;
    const TWClass_SingleChartParams* params = single ? single->Params() : nullptr;
    for (qsizetype i = 0; params && i < params->Count(); ++i)
        if (const TWClass_SingleChartParam* param = params->Param(i))
            Ext_MacroTablePrefixes(param->Formula(), dataTypes);
}

// Makes the result table ready for a new calculation: the records go, the fields stay. Fields are
// only added and never removed, so a table that once served more parameters keeps its surplus
// columns.
void TWClass_DrawWDChart::ClearSingleChartsResults()
{
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDSingleCharts* single = chart ? chart->SingleCharts() : nullptr;
    TWClass_Table* results = single ? single->ResultTable() : nullptr;
    if (!results)
        return;
    results->TableData()->ClearRecords();
    // One field per parameter for its angle.
    const qsizetype count = single->Params() ? single->Params()->Count() : 0;
    TWClass_FieldDefs& fields = *results->TableStructure()->FieldDefs();
    // The name is built from the count before the add, so numbering goes on without a gap: with
    // two fields present and four parameters the loop adds P3 and P4.
    while (fields.Count() < count)
        fields.AddTextFieldDef(u"P"_s + QString::number(fields.Count() + 1), 40, QString());
}

// Fills the result table through the measurement data list. It empties nothing itself;
// ClearSingleChartsResults does that and sets up the fields. A missing part or a source that
// cannot be prepared returns early and leaves the table as it was.
void TWClass_DrawWDChart::CalculateSingleCharts(int32_t objectIndex, const QStringList& dataTypes)
{
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDSingleCharts* single = chart ? chart->SingleCharts() : nullptr;
    TWClass_MesdataInvidList* list = DATA_GetMesData();
    if (!single || !single->DataSource() || !single->ResultTable() || !list)
        return;
    TMesdataSeriesSource source;
    if (!PrepareSeriesSource(objectIndex, dataTypes, *single->DataSource(), source))
        return;
    list->CalculateSingleChartsValues(source, *single, *single->ResultTable());
}

// Picks the record both drawing methods use for the current page. With null they draw nothing at
// all, which happens for a page beyond the records when there are several of them, and for an
// empty table.
const TWClass_Record* TWClass_DrawWDChart::SingleChartsPageRecord() const
{
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDSingleCharts* single = chart ? chart->SingleCharts() : nullptr;
    const TWClass_Table* results = single ? single->ResultTable() : nullptr;
    if (!results)
        return nullptr;
    const int32_t page = GetGraphActPage();
    // Pages count from 1 and records from 0, so page 3 of a table with five records reads record
    // 2, while page 6 falls through to the rule for a single sample.
    if (page >= 1 && page <= results->RecordCount())
        return results->GetRecord(page - 1);
    // One sample shows on every page.
    return results->RecordCount() == 1 ? results->GetRecord(0) : nullptr;
}

// Draws one sector per parameter and then the outline circle. Without a record for the page it
// returns before either, so such a page has no empty circle.
void TWClass_DrawWDChart::IntDrawPie(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, const TWL_DrawOptions& drawOpt,
                                     TWClass_WDSingleCharts& single)
{
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_Record* record = SingleChartsPageRecord();
    TWClass_SingleChartParams* params = single.Params();
    if (!basic || !record || !params)
        return;
    const int32_t centreX = basic->XPos() + basic->XWide() / 2;
    const int32_t centreY = basic->YPos() + basic->YWide() / 2;
    // Half the shorter side keeps the circle inside the element: a box of 400 by 300 gives a
    // radius of 150. DrawPieTemplate works out the same centre and radius again, so a change has
    // to be made in both.
    const int32_t radius = std::min(basic->XWide(), basic->YWide()) / 2;
    // The loop below reads its sector points from the parameters, so they are worked out for this
    // page's record first. Otherwise the points of another page could still be in place.
    single.RecalcCoordinatesPie(*record, centreX, radius, centreY);
    auto* group = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartSeries"_s))
                              : nullptr;
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TWClass_SingleChartParam* param = params->Param(i);
        // A parameter with an angle of 0 has no sector, and one without a sign-out line has
        // nothing to be drawn with.
        if (!param || param->Angle == 0 || !param->SignOutLine())
            continue;
        param->SignOutLine()->DrawPie(drawDC, group, world, basic->Layer(), centreX - radius, centreY - radius,
                                      centreX + radius, centreY + radius, param->xp1, param->yp1, param->xp2,
                                      param->yp2);
    }
    // The circle comes last so that its line lies over the edges of the filled sectors.
    DrawPieTemplate(drawDC, parentClass, world, drawOpt);
}

void TWClass_DrawWDChart::DrawPieTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                          const TWO_System& world, const TWL_DrawOptions& /*drawOpt*/)
{
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_WDChartTemplate* chartTemplate = ChartTemplate();
    const TWClass_Line* contour = chartTemplate ? chartTemplate->Contour() : nullptr;
    if (!basic || !contour)
        return;
    auto* group = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartTemplate"_s))
                              : nullptr;
    // The halves are integer divisions: a box at 100 with a width of 301 has its centre at 250.
    contour->DrawCircle(drawDC, group, world, basic->Layer(), basic->XPos() + basic->XWide() / 2,
                        basic->YPos() + basic->YWide() / 2, std::min(basic->XWide(), basic->YWide()) / 2, false);
}

// Draws one rectangle per parameter for the page's sample. It shares the record choice and the
// skipping of zero angles with the pie, but draws no template afterwards.
void TWClass_DrawWDChart::IntDrawBar(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, const TWL_DrawOptions& /*drawOpt*/,
                                     TWClass_WDSingleCharts& single)
{
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_Record* record = SingleChartsPageRecord();
    TWClass_SingleChartParams* params = single.Params();
    if (!basic || !record || !params)
        return;
    // The base handed over is YPos + YWide, the edge opposite YPos, with the full width and height
    // as the room for the bars. As for the pie, this has to precede the loop that reads xp1 to
    // yp2.
    single.RecalcCoordinatesBar(*record, basic->XPos(), basic->YPos() + basic->YWide(), basic->XWide(),
                                basic->YWide());
    auto* group = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartSeries"_s))
                              : nullptr;
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TWClass_SingleChartParam* param = params->Param(i);
        if (!param || param->Angle == 0 || !param->SignOutLine())
            continue;
        param->SignOutLine()->DrawRectangle(drawDC, group, world, basic->Layer(), param->xp1, param->yp1, param->xp2,
                                            param->yp2, true);
    }
}
