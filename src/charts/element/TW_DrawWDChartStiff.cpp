// The Stiff diagram of the chart element: the values of its rows for one sample, their places on
// the mirrored left and the plain right half, and the two halves drawn in their own worlds.
#include "charts/element/TW_DrawWDChart.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "schema/tables/TW_Table.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace TWDrawWDChartStiffDetail {

// Mirrors an axis for as long as it lives, whatever passes.
class TMirroredAxis
{
public:
    // The axis is held by reference and changed at once, so it must outlive this object, and
    // everything that uses it in the meantime sees it mirrored.
    explicit TMirroredAxis(TWClass_ValueAxisParams& axis) : FAxis(axis) { FAxis.SetSpiegel(true); }
    // The axis is set to plain, not to an earlier state, so this suits only an axis that is meant
    // to be plain outside the scope.
    ~TMirroredAxis() { FAxis.SetSpiegel(false); }
    // A copy would end the mirroring with its own destructor while the first object still counts
    // on it.
    TMirroredAxis(const TMirroredAxis&) = delete;
    TMirroredAxis& operator=(const TMirroredAxis&) = delete;

private:
    TWClass_ValueAxisParams& FAxis;
};

} // namespace TWDrawWDChartStiffDetail

using namespace TWDrawWDChartStiffDetail;

// Lets the measurement data list work out the values of the sample. Their places on the axis are a
// later step, done by FinalStiffCalculation on the two result tables. If the source cannot be
// prepared, the chart object is not touched.
void TWClass_DrawWDChart::CalculateStiffChart(int32_t objectIndex, const QStringList& dataTypes)
{
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDChartStiff* stiff = chart ? chart->StiffChart() : nullptr;
    TWClass_MesdataInvidList* list = DATA_GetMesData();
    if (!stiff || !stiff->DataSource() || !list)
        return;
    TMesdataSeriesSource source;
    if (!PrepareSeriesSource(objectIndex, dataTypes, *stiff->DataSource(), source))
        return;
    list->MakeStiffChart(source, *stiff);
}

// Turns the values of both halves into places on the one x axis they share. It needs the values
// already calculated, since the range may come from the largest of them.
void TWClass_DrawWDChart::FinalStiffCalculation()
{
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDChartStiff* stiff = chart ? chart->StiffChart() : nullptr;
    TWClass_ValueAxisParams* x = stiff && stiff->AxisX() ? stiff->AxisX()->AxisParams() : nullptr;
    if (!stiff || !x || !stiff->ResultTableLeft() || !stiff->ResultTableRight())
        return;
    x->ResetGesamtMinMax();
    // Without a user range the axis runs from 0 to the largest x value. Both halves use this same
    // range, so equal values are equally far from the centre.
    if (!x->UserRange())
        x->SetGesamtMinMax(0.0, stiff->GetMaxXValue());
    x->CheckGesamtMinMax();
    // The right half is scaled with a plain axis, so the flag is set outright and does not depend
    // on what ran before.
    x->SetSpiegel(false);
    x->NormiereWerte(stiff->ResultTableRight(), 0);
    // The guard is created only after the right table is done and lasts to the end of the method,
    // so just the left table is scaled mirrored and the axis is plain again on return.
    const TMirroredAxis mirrored(*x);
    x->NormiereWerte(stiff->ResultTableLeft(), 0);
}

// Draws the left and then the right half with the same axis object, each in a chart world made for
// the state the axis has at that moment.
void TWClass_DrawWDChart::IntDrawStiff(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* templateGroup,
                                       const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDChartStiff* stiff = chart ? chart->StiffChart() : nullptr;
    TWClass_ValueAxisParams* x = stiff && stiff->AxisX() ? stiff->AxisX()->AxisParams() : nullptr;
    if (!x)
        return;
    {
        // The enclosing block ends the mirroring before the right world is created. Without it the
        // right half would be built and drawn with a mirrored axis.
        const TMirroredAxis mirrored(*x);
        // The world is created after the guard so that it belongs to the mirrored axis. If there
        // is none, only this half is left out.
        if (const std::optional<TWO_System> left = CreateChartWorld()) {
            DrawStiffTemplateLeft(drawDC, templateGroup, world, *left, drawOpt);
            DrawChartDesignPolys(drawDC, templateGroup, world, *left, drawOpt);
        }
    }
    if (const std::optional<TWO_System> right = CreateChartWorld()) {
        DrawStiffTemplateRight(drawDC, templateGroup, world, *right, drawOpt);
        DrawChartDesignPolys(drawDC, templateGroup, world, *right, drawOpt);
    }
}

// Expects the x axis to be mirrored already and the chart world to have been made in that state,
// as IntDrawStiff arranges; nothing is switched here.
void TWClass_DrawWDChart::DrawStiffTemplateLeft(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                                const TWO_System& world, const TWO_System& chartWorld,
                                                const TWL_DrawOptions& drawOpt)
{
    DrawStiffTemplateHalf(drawDC, parentClass, world, chartWorld, drawOpt, true);
}

void TWClass_DrawWDChart::DrawStiffTemplateRight(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                                 const TWO_System& world, const TWO_System& chartWorld,
                                                 const TWL_DrawOptions& drawOpt)
{
    DrawStiffTemplateHalf(drawDC, parentClass, world, chartWorld, drawOpt, false);
}

// Draws the axes of one half, and for the right half also the frame. The flag chooses labels,
// title and the side of the y axis, but not the mirroring, which is up to the caller.
void TWClass_DrawWDChart::DrawStiffTemplateHalf(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                                const TWO_System& world, const TWO_System& chartWorld,
                                                const TWL_DrawOptions& drawOpt, bool leftHalf)
{
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDChartStiff* stiff = chart ? chart->StiffChart() : nullptr;
    const TWClass_WDChartParameter* parameter =
        stiff && stiff->AxisX() ? stiff->AxisX()->ChartParameter() : nullptr;
    TWClass_ValueAxisParams* x = stiff && stiff->AxisX() ? stiff->AxisX()->AxisParams() : nullptr;
    TWClass_ValueAxisParams* y = stiff && stiff->AxisY() ? stiff->AxisY()->AxisParams() : nullptr;
    const TWClass_WDChartTemplate* chartTemplate = ChartTemplate();
    if (!parameter || !x || !y || !Basic())
        return;
    auto* group = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartTemplate"_s))
                              : nullptr;
    // Both halves share one y axis object, so the labels for this half are prepared before they
    // are read from it for the drawing below.
    if (leftHalf)
        stiff->PrepareCategoriesLabelsLeft();
    else
        stiff->PrepareCategoriesLabelsRight();
    const QString title = leftHalf ? stiff->TitleStiffLeft() : parameter->Title();
    if (parameter->DrawRightTop())
        DrawValueAxis(drawDC, group, world, chartWorld, *x, vapdo_AsTopXAxis | vapdo_Outerticks | vapdo_Innerticks,
                      title, drawOpt);
    if (parameter->DrawLeftBottom())
        DrawValueAxis(drawDC, group, world, chartWorld, *x, vapdo_Outerticks | vapdo_Innerticks, title, drawOpt);
    // The y axis has no title and takes the category labels instead. Combining the flags gives an
    // int, hence the cast back to uint8_t.
    DrawValueAxis(drawDC, group, world, chartWorld, *y,
                  uint8_t((leftHalf ? vapdo_AsLeftYAxis : vapdo_AsRightYAxis) | vapdo_Outerticks | vapdo_Innerticks),
                  QString(), drawOpt, y->CategorieLabels());
    // Only the right half has frame lines, and the centre line between the halves.
    const TWClass_Line* contour = chartTemplate ? chartTemplate->Contour() : nullptr;
    // The right half is drawn last, so its lines come after the axes of both halves and each line
    // is drawn only once.
    if (leftHalf || !contour)
        return;
    const uint8_t layer = Basic()->Layer();
    // In the right half's world 0 is the centre and 1 the outer edge, so -1 reaches across the
    // left half and one line spans both. The top and bottom lines depend on their settings; the
    // centre line is drawn regardless.
    for (const auto& [x1, y1, x2, y2, drawn] :
         {std::tuple{-1.0, 1.0, 1.0, 1.0, parameter->DrawRightTop()},
          std::tuple{-1.0, 0.0, 1.0, 0.0, parameter->DrawLeftBottom()}, std::tuple{0.0, 0.0, 0.0, 1.0, true}})
        if (drawn)
            contour->DrawWorld(drawDC, group, world, layer, chartWorld.ConWX(x1), chartWorld.ConWY(y1),
                               chartWorld.ConWX(x2), chartWorld.ConWY(y2));
}
