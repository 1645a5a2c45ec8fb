/*
 * Loads the measurement points of a chart element, works out its margins and paints it on a page.
 * CreateElementPictures clears old results, fills one point table per series from the measurement
 * data, runs the closing calculation of the chart type and then the legend. CalcDraw measures the
 * chart's texts and stores the margins in FChartXOffset, FChartYOffset and FTimeLineYTopYOffset.
 * CreateChartWorld turns these margins and the element's position into a mapping from chart
 * coordinates to page coordinates, and IntDrawToDevice paints background, template, series and
 * texts through it. Drawing therefore relies on earlier loading for its points and on earlier
 * measuring for its margins.
 */
#include "charts/element/TW_DrawWDChart.h"

#include "charts/element/TW_ChartTemplates.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_NumberChars.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_TableSelection.h"
#include "logs/params/TW_TickLine.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DrawWDChart, TWClass_GraphicElementar)

namespace TWDrawWDChartDetail {

// Key of the localized text that serves as the object name and as the fallback when the element
// has no name of its own.
constexpr uint16_t TextMeasurementValueGraphic = 1513;

// The world rectangle of a chart type: x from left to right, y from the top edge to the bottom
// edge of the chart area, and whether both directions share one scale.
struct TChartWorldRect
{
    TCTO_DiagrammTyp Type;
    double Left;
    double Top;
    double Right;
    double Bottom;
    // When true, CreateChartWorld shrinks the page area to the world's aspect, so that angles and
    // circles keep their shape. When false, the world is stretched over the whole area inside the
    // margins.
    bool EqualScales;
};

// Searched by type, so the order of the rows does not matter. The Stiff diagram has no row,
// because its rectangle depends on an axis setting. In most rows y grows upwards, with Top greater
// than Bottom; the circle has -1 at the top and 1 at the bottom, so its y grows downwards like the
// page's. The triangle is 1 wide and 0.866 high, the proportions of an equilateral triangle.
constexpr TChartWorldRect ChartWorlds[] = {
    {wdtTri, 0, 0.866, 1, 0, true},
    {wdtGeneseBbg, -0.866, 1, 1, -0.866, true},
    {wdtPiper, -1.02, 1.752, 1.02, 0, true},
    {wdtDurov, -0.866, 1.866, 1, 0, true},
    {wdtCircle, -1, -1, 1, 1, true},
    {wdtXY, 0, 1, 1, 0, false},
    {wdtSingleCharts, 0, 1, 1, 0, false},
    {wdtGrain, 0, 1, 1, 0, false},
    {wdtSchoeller, 0, 1, 1, 0, false},
    {wdtTimeLine, 0, 1, 1, 0, false},
};

// The mirrored (left) and the plain (right) half of a Stiff diagram.
constexpr TChartWorldRect StiffMirrored = {wdtStiff, 0, 1, 2, 0, true};
// Both Stiff rectangles are 2 wide and 1 high, so the fitted page area has the same size either
// way. What differs is where x = 0 lies: at the left edge when mirrored, in the middle here.
constexpr TChartWorldRect StiffPlain = {wdtStiff, -1, 1, 1, 0, true};

// Returns a pointer into the static table, which the caller must not free, or null for a type
// without a row. CreateChartWorld passes the null on as an empty result, and nothing is drawn in
// chart coordinates then.
const TChartWorldRect* WorldOf(TCTO_DiagrammTyp type)
{
    for (const TChartWorldRect& world : ChartWorlds) {
        if (world.Type == type)
            return &world;
    }
    return nullptr;
}

// The point of a pictures record in two of its columns; false when either is no finite number.
bool PicturePoint(const TWClass_Record& record, qsizetype xColumn, qsizetype yColumn, double& x, double& y)
{
    // The cells hold text, which is parsed on each call. The second column is not read once the
    // first has failed, and x may already be set when y fails, so use the outputs only after a
    // true result.
    return Ext_TryCharsToFloat(record.GetValue(xColumn), x) && Ext_TryCharsToFloat(record.GetValue(yColumn), y);
}

// Calls back with the page point of every record whose point is finite (and, for charts with
// value axes, lies on them).
template <class TPaint>
void ForEachChartPoint(const TWClass_Table& pictures, qsizetype xColumn, qsizetype yColumn, bool clipped,
                       const TWO_System& chartWorld, const TPaint& paint)
{
    // Symbols, connecting lines and point labels all run through this loop, so they leave out the
    // same records. Records come in table order, which decides the order in which a connecting
    // line joins its points. A missing record or an unreadable number is skipped and does not end
    // the loop.
    for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
        const TWClass_Record* record = pictures.GetRecord(i);
        double x = 0;
        double y = 0;
        if (!record || !PicturePoint(*record, xColumn, yColumn, x, y))
            continue;
        // Charts with value axes keep their points as fractions of the axes, where 0 and 1 are the
        // axis ends and still count as inside. A point at x = 1 is painted, one at x = 1.01 is
        // dropped.
        if (clipped && !(x >= 0 && x <= 1 && y >= 0 && y <= 1))
            continue;
        // The mapping is linear: if chart x from 0 to 1 lies on page x from 200 to 1200, a point
        // at 0.25 is painted at 450.
        paint(*record, chartWorld.ConWX(x), chartWorld.ConWY(y));
    }
}

// Goes by the chart type and not by which diagram objects exist, so a diagram kept from another
// chart type is not picked up. The result is null for other types and can be null when the
// matching diagram is absent, so callers have to test it.
TWClass_WDChartIonDiagram* IonDiagramOf(const TWClass_WDChart& chart)
{
    switch (chart.ChartType()) {
    case wdtPiper:
        return chart.PiperChart();
    case wdtDurov:
        return chart.DurovChart();
    case wdtGeneseBbg:
        return chart.GeneseChart();
    default:
        return nullptr;
    }
}

} // namespace TWDrawWDChartDetail

using namespace TWDrawWDChartDetail;

TWClass_DrawWDChart::TWClass_DrawWDChart() = default;
TWClass_DrawWDChart::~TWClass_DrawWDChart() = default;

void TWClass_DrawWDChart::InitProperties()
{
    // The base class comes first, because Basic() is used below without a null test.
    TWClass_GraphicElementar::InitProperties();
    // Registers the chart parameters as a child object under this property. WDChartParams() looks
    // them up again through the same property, and the chart, series and template are reached from
    // there.
    InitBorlexClass<TWClass_WDChartParams>(PropWDChartParams, 3);
    Basic()->SetIdent(WLOT_DrawWDChart);
}

void TWClass_DrawWDChart::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    FLegendItems = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    // The margins start at the default so that the axis length and chart world methods have usable
    // values before CalcDraw has measured any text.
    FChartXOffset = DefaultOffset;
    FChartYOffset = DefaultOffset;
    FTimeLineYTopYOffset = DefaultOffset;
}

void TWClass_DrawWDChart::DoneRuntimeFields()
{
    // The legend items belong to this object and are released before the base class clears its own
    // fields, the reverse of the order in InitRuntimeFields.
    FLegendItems.reset();
    TWClass_GraphicElementar::DoneRuntimeFields();
}

void TWClass_DrawWDChart::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // Sets the ident again, so that one brought in with the property values cannot replace the one
    // this class stands for. Unlike in InitProperties, Basic() may be missing here.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawWDChart);
}

void TWClass_DrawWDChart::AfterComplete()
{
    TWClass_GraphicElementar::AfterComplete();
    SetHelpClassID(618);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetHelpClassID(619);
    if (TWClass_WDChartParams* params = WDChartParams())
        params->AssignHelpIds();
}

QString TWClass_DrawWDChart::GetUserClassName() const
{
    // The name given to the element wins. An empty name, or no basic part at all, leads to the
    // general localized text, the same one GetObjName returns.
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName()
                                                    : LocalizedString(TextMeasurementValueGraphic);
}

QString TWClass_DrawWDChart::GetObjName() const
{
    return LocalizedString(TextMeasurementValueGraphic);
}

bool TWClass_DrawWDChart::GetMinElWide(int32_t /*aUserWide*/, int32_t& objXWide, int32_t& objYBeg,
                                       int32_t& objYEnd)
{
    // The requested width plays no part in the answer: the minimum is the same for each chart
    // type.
    objXWide = 400;
    objYBeg = 0;
    objYEnd = 0;
    return true;
}

int32_t TWClass_DrawWDChart::CALC_GetPageCount() const
{
    const TWClass_WDChart* chart = WDChart();
    // Single charts take one page per result record, so a table with 12 records gives 12 pages and
    // a missing or empty table gives 0. The count is thus meaningful only after the results have
    // been calculated. Other chart types fill exactly one page.
    if (chart && chart->ChartType() == wdtSingleCharts) {
        const TWClass_WDSingleCharts* single = chart->SingleCharts();
        const TWClass_Table* results = single ? single->ResultTable() : nullptr;
        return results ? results->RecordCount() : 0;
    }
    return 1;
}

// Picks the object the tree view opens with, depending on the chart type. A missing node falls
// back to this element, so the result is not null.
TW_Borlex* TWClass_DrawWDChart::TreeViewUI_DefaultClass()
{
    TWClass_WDChartParams* params = WDChartParams();
    TWClass_WDChart* chart = params ? params->WDChart() : nullptr;
    if (!chart)
        return this;
    TW_Borlex* node = nullptr;
    switch (chart->ChartType()) {
    case wdtTimeLine:
        // Time line charts keep their series in a draw series object of their own, one level
        // deeper than the ordinary series used in the default case.
        if (TWClass_WDTimeLineDrawSeries* timeLines = params->TimeLineDrawSeries())
            node = timeLines->Series();
        break;
    case wdtSingleCharts:
        node = chart->SingleCharts();
        break;
    case wdtStiff:
        node = chart->StiffChart();
        break;
    default:
        node = params->Series();
        break;
    }
    return node ? node : this;
}

QString TWClass_DrawWDChart::GetProtokoll() const
{
    const TWClass_WDChart* chart = WDChart();
    if (!chart)
        return QString();
    // Schoeller and Stiff charts carry the log text themselves, the ion diagrams keep it in their
    // parameters. Other chart types have none and return an empty string.
    switch (chart->ChartType()) {
    case wdtSchoeller:
        return chart->SchoellerChart() ? chart->SchoellerChart()->Protokoll : QString();
    case wdtStiff:
        return chart->StiffChart() ? chart->StiffChart()->Protokoll : QString();
    default:
        break;
    }
    const TWClass_WDChartIonDiagram* ionDiagram = TWDrawWDChartDetail::IonDiagramOf(*chart);
    const TWClass_DiagParams* params = ionDiagram ? ionDiagram->Params() : nullptr;
    return params ? params->Protokoll() : QString();
}

TWClass_WDChartParams* TWClass_DrawWDChart::WDChartParams() const
{
    return ChildAs<TWClass_WDChartParams>(PropWDChartParams);
}

TWClass_WDChart* TWClass_DrawWDChart::WDChart() const
{
    // Null when either the parameters or the chart is missing. A chart obtained here therefore
    // proves that WDChartParams() is not null, which IntDrawToDevice relies on.
    const TWClass_WDChartParams* params = WDChartParams();
    return params ? params->WDChart() : nullptr;
}

// --- Margins ---------------------------------------------------------------------------------------

namespace TWDrawWDChartDetail {

constexpr uint16_t TextRecalculation = 1494;

// The columns every point table holds: up to three points and the label (ion diagrams), the
// depth, sort value and category label of XY points.
constexpr int PictureColumns = 8;

// A chart parameter as the measurement list reads an axis of an XY series.
class TChartParameterAxis : public IMesdataChartAxis
{
public:
    // Borrows the parameter without owning it, so the adapter must not outlive it. Its users
    // create it on the stack for a single builder call. A null parameter is allowed and reads as
    // empty formulas and labels.
    explicit TChartParameterAxis(const TWClass_WDChartParameter* parameter) : FParameter(parameter) {}
    QString Formula() const override { return FParameter ? FParameter->Formula() : QString(); }
    bool RecordsBuildXCategories() const override { return FParameter && FParameter->RecordsBuildXCategories(); }
    QString CategoriesLabel() const override { return FParameter ? FParameter->CategoriesLabel() : QString(); }
    QString DistanceFormula() const override { return FParameter ? FParameter->DistanceFormula() : QString(); }

private:
    const TWClass_WDChartParameter* FParameter;
};

// The angle formula of a circle chart, for the series builder.
class TAngleParamAxis : public IMesdataChartAxis
{
public:
    // An angle offers nothing but a formula, so the remaining axis questions are left to the
    // defaults of the interface. The pointer is borrowed and may be null.
    explicit TAngleParamAxis(const TWClass_AngleParam* angle) : FAngle(angle) {}
    QString Formula() const override { return FAngle ? FAngle->Formula() : QString(); }

private:
    const TWClass_AngleParam* FAngle;
};

void PreparePictures(TWClass_WDChartSerie& serie, int columns)
{
    // The reset has to come before the table reference is taken. The table then gets text columns
    // C0, C1 and so on; coordinates are stored as text too and are turned back into numbers by
    // PicturePoint. Because it starts the table afresh, this must not run between two objects that
    // add to the same series.
    serie.ResetPictures();
    TWClass_Table& pictures = *serie.Pictures();
    for (int i = 0; i < columns; ++i)
        pictures.TableStructure()->FieldDefs()->AddTextFieldDef(u"C"_s + QString::number(i), 40, QString());
}


} // namespace TWDrawWDChartDetail

void TWClass_DrawWDChart::ClearElementPictures()
{
    // The results of all chart kinds below are cleared whatever the present type is, so that
    // changing the type leaves none of them behind.
    if (TWClass_WDChartParams* params = WDChartParams(); params && params->Series())
        params->Series()->ClearPictures();
    // The casts to the common base are needed because the element type of a braced list is
    // deduced, and three different pointer types would not compile. Each diagram may be missing,
    // and so may its parameters.
    if (const TWClass_WDChart* chart = WDChart())
        for (TWClass_WDChartIonDiagram* diagram :
             {static_cast<TWClass_WDChartIonDiagram*>(chart->PiperChart()),
              static_cast<TWClass_WDChartIonDiagram*>(chart->DurovChart()),
              static_cast<TWClass_WDChartIonDiagram*>(chart->GeneseChart())})
            if (diagram && diagram->Params())
                diagram->Params()->ClearProtokoll();
    if (TWClass_WDChartParams* params = WDChartParams(); params && params->TimeLineDrawSeries())
        if (TWClass_WDTimeLineSeries* timeLines = params->TimeLineDrawSeries()->Series())
            timeLines->ClearPictures();
    ClearSingleChartsResults();
    if (const TWClass_WDChart* chart = WDChart(); chart && chart->StiffChart())
        chart->StiffChart()->ClearResultTable();
}

void TWClass_DrawWDChart::CreateElementPictures()
{
    // Loading sits in a method of its own because it returns early at many points. The legend
    // calculation after it is reached in each of these cases, also when the chart is incomplete
    // and has no points.
    CreateChartPictures();
    // Also after a cancelled load: the legend shows what was loaded.
    LEGEND_FinalCalculation();
}

void TWClass_DrawWDChart::CreateChartPictures()
{
    using namespace TWDrawWDChartDetail;
    // Clearing comes before the tests, so a chart that is not fully defined ends up empty and does
    // not keep the points of its former settings.
    ClearElementPictures();
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDChartParams* params = WDChartParams();
    TWClass_WDChartSeries* series = params ? params->Series() : nullptr;
    if (!chart || !series)
        return;
    // Collects the measurement data types needed by the formulas and axes before the first object
    // is read, so that the same list can be handed to the loading of each object.
    QStringList dataTypes;
    const TCTO_DiagrammTyp type = chart->ChartType();
    if (type == wdtTimeLine) {
        // Each series names the frame object it reads; all are loaded at once.
        CalculateTimeLineSeries();
        if (TWClass_WDTimeLineSeries* timeLines =
                params->TimeLineDrawSeries() ? params->TimeLineDrawSeries()->Series() : nullptr) {
            // The order matters here: first the statistics over all series, then those of the
            // derived series, then the legend texts, which are built from the full and range
            // results of each series.
            timeLines->CalculateSummaryStatistic();
            for (qsizetype i = 0; i < timeLines->Count(); ++i) {
                TWClass_WDTimeLineSerie* serie = timeLines->Serie(i);
                if (!serie || serie->IsFixedLineType())
                    continue;
                // Derived series keep out of the chart's time span but have statistics of their own.
                if (serie->SerieType() == wdtlsRegression || serie->SerieType() == wdtlsGenerator) {
                    // The limits are fresh, unset locals for each derived series and are dropped
                    // after the call. This is how the dates of a regression or generator series
                    // are kept away from the time span of the chart.
                    double minTime = TSummaryStatisticResults::FirstValueDateUnset;
                    double maxTime = TSummaryStatisticResults::LastValueDateUnset;
                    serie->CalculateSummaryStatistic(minTime, maxTime);
                }
                // The cast also yields null when the series has no calculated lines or holds lines
                // of another class; such a series simply gets no legend text.
                if (auto* lines = dynamic_cast<TWClass_WDTimeLineSpecials*>(serie->CalculatedLines()))
                    lines->CalculateLegendsText(serie->Pictures(), serie->FullStatisticResults,
                                                serie->RangeStatisticResults);
            }
        }
        FinalTimeLineCalculation();
        return;
    }
    TWClass_WDChartXY* xy = chart->XYChart();
    if (type == wdtXY) {
        // CalculateChartSerie uses the XY chart without testing it, so an incomplete chart has to
        // be turned away here. The same holds for the tests of the other chart types in this
        // chain.
        if (!xy || !xy->AxisDefined() || !xy->XAxis() || !xy->YAxis() || !xy->XAxis()->AxisParams() ||
            !xy->YAxis()->AxisParams())
            return;
        // Charts of the object's own data sequences or dynamic data read no measurement tables.
        if (!chart->IsBasedOnBorlexObjectChart()) {
            // The series are asked as well as the axes, because a series can bring formulas of its
            // own that need data types the axes do not mention.
            xy->GetUsedDatTypes(dataTypes);
            series->GetUsedDatTypes(dataTypes);
        }
    } else if (type == wdtSchoeller) {
        const TWClass_WDChartSchoeller* schoeller = chart->SchoellerChart();
        if (!schoeller || !schoeller->XAxis() || !schoeller->YAxis())
            return;
        schoeller->GetUsedDatTypes(dataTypes);
    } else if (type == wdtSingleCharts) {
        if (!chart->SingleCharts() || !chart->SingleCharts()->DataSource())
            return;
        GetSingleChartsDatTypes(dataTypes);
    } else if (type == wdtStiff) {
        const TWClass_WDChartStiff* stiff = chart->StiffChart();
        if (!stiff || !stiff->DataSource() || !stiff->AxisX() || !stiff->AxisX()->AxisParams())
            return;
        stiff->GetUsedDatTypes(dataTypes);
    } else if (type == wdtGrain) {
        const TWClass_WDChartGrain* grain = chart->GrainChart();
        if (!grain || !grain->XAxis() || !grain->YAxis() || !grain->XAxis()->AxisParams() ||
            !grain->YAxis()->AxisParams())
            return;
        // Each series names the frame object whose sample analysis it shows: loaded once.
        CalculateGrainSeries();
        FinalChartCalculation(*grain->XAxis()->AxisParams(), *grain->YAxis()->AxisParams());
        return;
    } else if (type == wdtCircle) {
        // The radius axis, its parameters and the angle are dereferenced without a test in the
        // circle branch of CalculateChartSerie and in the last lines of this method. Loosening
        // this condition would mean adding tests there.
        const TWClass_WDChartCircle* circle = chart->CircleChart();
        if (!circle || !circle->RadiusAxis() || !circle->RadiusAxis()->AxisParams() || !circle->AngleParam())
            return;
        circle->GetUsedDatTypes(dataTypes);
    } else if (type == wdtTri) {
        // EdgesDefined is the condition under which CalculateChartSerie may read the formulas of
        // the three edges without null tests.
        if (!chart->Triangle() || !chart->Triangle()->EdgesDefined())
            return;
        chart->Triangle()->GetUsedDatTypes(dataTypes);
    } else if (const TWClass_WDChartIonDiagram* diagram = IonDiagramOf(*chart); diagram && diagram->Params()) {
        diagram->Params()->GetUsedDatTypes(dataTypes);
    } else {
        return;
    }
    // Loads one object into the chart. Stiff and single charts are calculated as a whole, the
    // others series by series, and a series without a data source is passed over. The lambda
    // captures dataTypes by reference and is used after the list has been completed.
    const auto loadEvery = [&](int32_t objectIndex) {
        if (type == wdtStiff) {
            CalculateStiffChart(objectIndex, dataTypes);
            return;
        }
        if (type == wdtSingleCharts) {
            CalculateSingleCharts(objectIndex, dataTypes);
            return;
        }
        for (qsizetype i = 0; i < series->Count(); ++i)
            if (TWClass_WDChartSerie* serie = series->Serie(i); serie && serie->DataSource())
                CalculateChartSerie(objectIndex, dataTypes, *serie->DataSource(), *serie);
    };
    // Outside such a frame there is a single object and -1 says so: PrepareSeriesSource then skips
    // the object filter and reads index 0. Inside a frame without objects nothing is loaded, yet
    // the final step below still runs.
    if (!INFO_IsPartOfMFrame()) {
        loadEvery(-1);
    } else if (const int32_t count = DATA_ObjectCount(); count > 0) {
        TProgressActionScope progress(TextRecalculation, count, true);
        // The loop counts from 0 while object names are asked for from 1, so index 2 shows the
        // name of object 3.
        for (int32_t objectIndex = 0; objectIndex < count; ++objectIndex) {
            // A cancel keeps what was loaded; the chart draws it.
            if (UserAbortRequested())
                break;
            // One step per object, whatever its series load.
            ProgressAction_SetActionTxtInc(DATA_GetObjectName(objectIndex + 1));
            loadEvery(objectIndex);
        }
    }
    // These steps also run after a cancel, because the loaded values still have to be brought into
    // the form that is drawn. Triangle and ion diagrams have no step here: their points are drawn
    // with the coordinates the series builders stored.
    if (type == wdtXY)
        FinalXYCalculation();
    else if (type == wdtSchoeller)
        FinalChartCalculation(*chart->SchoellerChart()->XAxis(), *chart->SchoellerChart()->YAxis());
    else if (type == wdtStiff)
        FinalStiffCalculation();
    else if (type == wdtCircle)
        FinalCircleCalculation(*chart->CircleChart()->RadiusAxis()->AxisParams(), *chart->CircleChart()->AngleParam());
}

void TWClass_DrawWDChart::FinalXYCalculation()
{
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDChartParams* params = WDChartParams();
    TWClass_WDChartSeries* series = params ? params->Series() : nullptr;
    TWClass_WDChartXY* xy = chart ? chart->XYChart() : nullptr;
    if (!series || !xy || !xy->XAxis() || !xy->YAxis() || !xy->XAxis()->AxisParams() || !xy->YAxis()->AxisParams())
        return;
    // The calculated lines work on the values, before they become fractions of the axes.
    series->CalculateSummaryStatistic();
    series->CalculateChartSpecialsLegendText();
    series->CalculateTrendStatistics();
    FinalChartCalculation(*xy->XAxis()->AxisParams(), *xy->YAxis()->AxisParams());
}

// Describes for one object where the points of a series come from. False means that this object
// adds nothing to the series; the caller then leaves the table as it is, and source may be only
// partly filled.
bool TWClass_DrawWDChart::PrepareSeriesSource(int32_t objectIndex, const QStringList& dataTypes,
                                              const TWClass_WDChartDataSource& dataSource,
                                              TMesdataSeriesSource& source)
{
    // The object number in the data source counts from 1, and 0 accepts each object. With number
    // 3, index 2 passes and the others are refused. An index of -1 skips the test altogether.
    if (objectIndex >= 0 && dataSource.MFrameObjIndex() != 0 && dataSource.MFrameObjIndex() != objectIndex + 1)
        return false;
    // Turns the -1 of an element outside a frame into the first object.
    const int32_t index = std::max(objectIndex, 0);
    TWClass_LoadedBorlexObject* loaded = DATA_NeedObject(index);
    // Two things can be missing, the entry for the index or the object inside it, and either one
    // ends the preparation.
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return false;
    source.BorlexObject = object;
    bool isMesPoint = false;
    DATA_GetMesPointState(index, isMesPoint, source.ActFrameObjectID);
    source.ActFrameObjectType = isMesPoint ? tmofot_mespoint : tmofot_location;
    source.DATTYPESList = dataTypes;
    source.PreSelection = dataSource.PreSelection();
    source.TableSelectionString = dataSource.TableSelection() ? dataSource.TableSelection()->Expression() : QString();
    // A non-zero type selects records by their identifiers: the list is built first, because the
    // loading call takes it as input together with the data types. Type 0 reads a named query
    // instead, and a name that finds no query makes the object unusable for this series.
    if (dataSource.DataSourceType() != 0) {
        source.INVIDType = dataSource.DataSourceType();
        DATA_GetINVIDList(index, source.INVIDType, dataSource.INVArtenExcl(), dataSource.INVArtenField(),
                          dataSource.INVArten(), source.INVIDList);
        DATA_LoadMessData(source.INVIDList, dataTypes);
    } else {
        source.SourceSingleQuery = DATA_GetSourceQuery(dataSource.QueryName());
        if (!source.SourceSingleQuery)
            return false;
    }
    return true;
}

void TWClass_DrawWDChart::CalculateChartSerie(int32_t objectIndex, const QStringList& dataTypes,
                                              const TWClass_WDChartDataSource& dataSource,
                                              TWClass_WDChartSerie& serie)
{
    using namespace TWDrawWDChartDetail;
    TMesdataSeriesSource source;
    TWClass_MesdataInvidList* list = DATA_GetMesData();
    const TWClass_WDChart* chart = WDChart();
    if (!list || !chart || !PrepareSeriesSource(objectIndex, dataTypes, dataSource, source))
        return;
    // The label macro is passed on only when labels are drawn. Otherwise TextMacro keeps its
    // initial value.
    if (const TWClass_WDChartPointLabel* label = serie.PointLabel(); label && label->DrawLabel())
        source.TextMacro = label->TextMacro();
    auto* legendMacros = serie.ChildAs<TWClass_LegendMacros>(TWClass_WDChartSerie::PropLegendMacros);
    // Declared outside the if because source keeps only a pointer to it. The expansion has to live
    // until the series builder has returned.
    std::optional<TLegendMacrosExpansion> legend;
    if (legendMacros) {
        legend.emplace(*legendMacros);
        source.LegendMacros = &*legend;
    }
    // Several objects add their points to the one table of the series.
    // A Schoeller point per parameter and analysis: a pair of columns each.
    const int columns = chart->ChartType() == wdtSchoeller && chart->SchoellerChart()
                            ? std::max(PictureColumns, int(2 * chart->SchoellerChart()->ParamCount() + 1))
                            : PictureColumns;
    // The table is set up anew only when it is missing or too narrow, since doing so for each
    // object would lose the points already added. For a Schoeller chart with 5 parameters 2 * 5 +
    // 1 = 11 columns are needed; with 3 parameters the sum is 7 and the usual minimum of 8
    // applies.
    if (!serie.Pictures() || serie.Pictures()->ReadTableStructure()->FieldDefs()->Count() < columns)
        PreparePictures(serie, columns);
    TWClass_Table& pictures = *serie.Pictures();
    switch (chart->ChartType()) {
    case wdtTri: {
        // The chart and its edges are used without tests, here and in the other branches.
        // CreateChartPictures has made sure they exist before it calls this method.
        const TWClass_WDChartTriangle& triangle = *chart->Triangle();
        list->MakeTriangleSerie(source, triangle.Edge(TWClass_WDChartTriangle::PropLeftEdge)->Formula(),
                                triangle.Edge(TWClass_WDChartTriangle::PropUpperEdge)->Formula(),
                                triangle.Edge(TWClass_WDChartTriangle::PropRightEdge)->Formula(), pictures);
        break;
    }
    case wdtPiper:
        list->MakePiperSerie(source, chart->PiperChart()->Params(), pictures);
        break;
    case wdtDurov:
        list->MakeDurovSerie(source, chart->DurovChart()->Params(), pictures);
        break;
    case wdtGeneseBbg:
        list->MakeGeneseSerie(source, chart->GeneseChart()->Params(), pictures);
        break;
    case wdtSchoeller:
        list->MakeSchoellerSerie(source, *chart->SchoellerChart(), pictures);
        break;
    case wdtXY: {
        const TWClass_WDChartXY& xy = *chart->XYChart();
        // The builder receives the addresses of these adapters, which therefore have to stay in
        // scope until MakeXYSerie returns.
        const TChartParameterAxis xAxis(xy.XParameter());
        const TChartParameterAxis yAxis(xy.YParameter());
        const TWClass_WDChartXYSeriesParameters* own = serie.XYSeriesParameters();
        // The series' own formulas, else the axes'.
        const QString xFormula = own && !own->XFormula().isEmpty() ? own->XFormula() : xAxis.Formula();
        // X and y are decided separately. A series with only a y formula of its own is drawn
        // against the x formula of the axis.
        const QString yFormula = own && !own->YFormula().isEmpty() ? own->YFormula() : yAxis.Formula();
        // The sort field is stored with the line connection and is used even when the connecting
        // line itself is switched off. Without a connection it is empty.
        const TWClass_WDChartLineConnection* connection = serie.LineConnection();
        list->MakeXYSerie(source, &xAxis, &yAxis, xFormula, yFormula, connection ? connection->SortField() : QString(),
                          chart->IsDataSeqXYChart(), chart->IsDynamicMeasurementDataXYChart(), INFO_UnitSystem(),
                          pictures);
        break;
    }
    case wdtCircle: {
        const TWClass_WDChartCircle& circle = *chart->CircleChart();
        // The radius is taken from the chart parameter of its axis, which may be null and then
        // reads as an empty formula. The axis itself must exist.
        const TChartParameterAxis radius(circle.RadiusAxis()->ChartParameter());
        const TAngleParamAxis angle(circle.AngleParam());
        const TWClass_WDChartLineConnection* connection = serie.LineConnection();
        list->MakeCircleSerie(source, radius, angle, connection ? connection->SortField() : QString(), pictures);
        break;
    }
    default:
        break;
    }
}

void TWClass_DrawWDChart::CalculateGrainSeries()
{
    using namespace TWDrawWDChartDetail;
    TWClass_MesdataInvidList* list = DATA_GetMesData();
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDChartGrain* grain = chart ? chart->GrainChart() : nullptr;
    TWClass_WDChartParams* params = WDChartParams();
    TWClass_WDChartSeries* series = params ? params->Series() : nullptr;
    if (!list || !grain || !series)
        return;
    // Grain series do not go through the object loop of CreateChartPictures. Each one names its
    // own object, so it is filled in a single pass and a failure affects that series alone.
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_WDChartSerie* serie = series->Serie(i);
        const TWClass_WDChartDataSource* dataSource = serie ? serie->DataSource() : nullptr;
        // Sample number 0 means that no sample has been chosen, and the series stays empty.
        if (!dataSource || dataSource->SampleNumber() == 0)
            continue;
        // Sample numbers count from 1 and object indexes from 0, so sample 2 reads index 1.
        const int32_t objectIndex = int32_t(dataSource->SampleNumber()) - 1;
        TWClass_LoadedBorlexObject* loaded = DATA_NeedObject(objectIndex);
        TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
        if (!object)
            continue;
        bool isMesPoint = false;
        QString invid;
        DATA_GetMesPointState(objectIndex, isMesPoint, invid);
        auto* legendMacros = serie->ChildAs<TWClass_LegendMacros>(TWClass_WDChartSerie::PropLegendMacros);
        // Kept outside the if so that the pointer handed to MakeGrainSerie stays valid during the
        // call. Without macros the builder gets null.
        std::optional<TLegendMacrosExpansion> legend;
        if (legendMacros)
            legend.emplace(*legendMacros);
        if (!serie->Pictures() || serie->Pictures()->ReadTableStructure()->FieldDefs()->Count() < PictureColumns)
            PreparePictures(*serie, PictureColumns);
        TWClass_WDChartLineConnection* connection = serie->LineConnection();
        // Besides the point table the builder gets the curve areas of the series and the curve
        // object of its line connection. The latter is null when the series has no connection.
        list->MakeGrainSerie(object, DATA_DatabaseName(), invid, QString(), legend ? &*legend : nullptr,
                             *serie->Pictures(), serie->GetChildObject(TWClass_WDChartSerie::PropCurveAreas),
                             connection ? connection->GetChildObject(TWClass_WDChartLineConnection::PropPolyCurve) : nullptr,
                             grain->DrawSum());
    }
}

void TWClass_DrawWDChart::CalcDraw(TWO_DeviceContext& calcDC)
{
    // The margins have to go back to the default on each call. The diagram branch only ever raises
    // them with std::max, so without the reset a margin once widened for a long title would stay
    // after the title became shorter.
    FChartXOffset = DefaultOffset;
    FChartYOffset = DefaultOffset;
    FTimeLineYTopYOffset = DefaultOffset;
    const TWClass_WDChart* chart = WDChart();
    if (chart) {
        const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        // Circle and single charts have no branch of their own and keep the default margins.
        switch (chart->ChartType()) {
        case wdtTri:
        case wdtGeneseBbg:
        case wdtPiper:
        case wdtDurov:
            CalcDiagramOffsets(page);
            break;
        case wdtXY:
        case wdtGrain:
        case wdtSchoeller:
        case wdtStiff:
            CalcAxisOffsets(page);
            break;
        case wdtTimeLine:
            CalcTimeLineOffsets(page);
            break;
        default:
            break;
        }
    }
    // The base class follows last, when the margins for this measurement are settled.
    TWClass_GraphicElementar::CalcDraw(calcDC);
}

void TWClass_DrawWDChart::CalcDiagramOffsets(const TWO_System& page)
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChartTemplate* chartTemplate = params ? params->ChartTemplate() : nullptr;
    const TWClass_WDChart* chart = WDChart();
    if (!chartTemplate || !chart)
        return;
    const TWClass_TextDrawOption* labels = chartTemplate->Labels();
    const TWClass_TextDrawOption* names = chartTemplate->Parameters();
    int32_t height = 0;
    int32_t width = 0;
    // Both margins at least as wide and high as the text, plus the default.
    auto widenBoth = [&](const TWClass_TextDrawOption* option, const QString& text) {
        ChartPageTextSize(option, page, text, height, width);
        FChartXOffset = std::max(FChartXOffset, width + DefaultOffset);
        FChartYOffset = std::max(FChartYOffset, height + DefaultOffset);
    };
    // For texts that need room above or below the diagram; their width leaves the side margins
    // alone.
    auto widenVertical = [&](const TWClass_TextDrawOption* option, const QString& text) {
        ChartPageTextSize(option, page, text, height, width);
        FChartYOffset = std::max(FChartYOffset, height + DefaultOffset);
    };
    switch (chart->ChartType()) {
    case wdtTri: {
        const TWClass_WDChartTriangle* triangle = chart->Triangle();
        if (ChartTextDraws(names) && triangle) {
            // Edges are numbered from 1. The titles of edges 1 and 3 count with their width
            // towards the side margins, the title of edge 2 with its height towards the vertical
            // margins. Empty titles take no room.
            for (uint8_t edge : {uint8_t(1), uint8_t(3)}) {
                const TWClass_WDChartParameter* parameter = triangle->Edge(edge);
                if (!parameter || parameter->Title().isEmpty())
                    continue;
                ChartPageTextSize(names, page, parameter->Title(), height, width);
                FChartXOffset = std::max(FChartXOffset, width + DefaultOffset);
            }
            const TWClass_WDChartParameter* upper = triangle->Edge(2);
            if (upper && !upper->Title().isEmpty())
                widenVertical(names, upper->Title());
        }
        if (ChartTextDraws(labels))
            widenVertical(labels, QStringLiteral("50%"));
        break;
    }
    case wdtGeneseBbg:
        // The quoted texts in these branches are samples, measured in place of the texts the
        // template draws. If the template gets a longer text, the sample has to grow with it or
        // the margin becomes too small.
        if (ChartTextDraws(names))
            widenBoth(names, QStringLiteral("NaHCO3"));
        if (ChartTextDraws(labels))
            widenBoth(labels, QStringLiteral("50%"));
        break;
    case wdtPiper:
        if (ChartTextDraws(names))
            widenBoth(names, QStringLiteral("Ca+Fe"));
        if (ChartTextDraws(labels))
            widenVertical(labels, QStringLiteral("50%"));
        break;
    case wdtDurov:
        if (ChartTextDraws(names))
            widenBoth(names, QStringLiteral("Mg"));
        break;
    default:
        break;
    }
}

// Builds one margin from the axis labels and titles and uses it for both directions. Taking D for
// DefaultOffset, label heights of 30, end values 80 wide on x and 60 on y, and titles 40 high give
// 80 + 10 + D + 40 + D = 130 + 2D.
void TWClass_DrawWDChart::CalcAxisOffsets(const TWO_System& page)
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChartTemplate* chartTemplate = params ? params->ChartTemplate() : nullptr;
    const TWClass_WDChart* chart = WDChart();
    if (!chartTemplate || !chart)
        return;
    const TWClass_ValueAxisParams* xAxis = nullptr;
    const TWClass_ValueAxisParams* yAxis = nullptr;
    QString xTitle;
    QString yTitle;
    // For charts whose axes carry a chart parameter as the source of the title. A missing axis
    // leaves its pointer null and its title empty, and the label part below is then skipped.
    auto fromChartAxes = [&](const TWClass_WDChartAxis* x, const TWClass_WDChartAxis* y) {
        xAxis = x ? x->AxisParams() : nullptr;
        yAxis = y ? y->AxisParams() : nullptr;
        xTitle = x && x->ChartParameter() ? x->ChartParameter()->Title() : QString();
        yTitle = y && y->ChartParameter() ? y->ChartParameter()->Title() : QString();
    };
    switch (chart->ChartType()) {
    case wdtXY:
        if (const TWClass_WDChartXY* xy = chart->XYChart()) {
            // A fixed grid fills the whole element. The early return also leaves the title
            // distances set at the end of this method as they were.
            if (xy->FixedGrid()) {
                FChartXOffset = 0;
                FChartYOffset = 0;
                return;
            }
            fromChartAxes(xy->XAxis(), xy->YAxis());
        }
        break;
    case wdtStiff:
        if (const TWClass_WDChartStiff* stiff = chart->StiffChart())
            fromChartAxes(stiff->AxisX(), stiff->AxisY());
        break;
    case wdtSchoeller:
        if (const TWClass_WDChartSchoeller* schoeller = chart->SchoellerChart()) {
            // The Schoeller chart holds its axis parameters and titles directly, so the lambda
            // above does not fit.
            xAxis = schoeller->XAxis();
            yAxis = schoeller->YAxis();
            xTitle = schoeller->XAxisLabel();
            yTitle = schoeller->YAxisLabel();
        }
        break;
    case wdtGrain:
        if (const TWClass_WDChartGrain* grain = chart->GrainChart())
            fromChartAxes(grain->XAxis(), grain->YAxis());
        break;
    default:
        break;
    }
    const TWClass_TextDrawOption* labels = chartTemplate->Labels();
    const TWClass_TextDrawOption* names = chartTemplate->Parameters();
    int32_t m = 0;
    int32_t xEndHeight = 0;
    int32_t yEndWidth = 0;
    if (ChartTextDraws(labels) && xAxis && yAxis) {
        int32_t height = 0;
        int32_t width = 0;
        // The start values count with their height only, the end values with height and width. The
        // height of the last x label and the width of the last y label are kept aside for the
        // title distances below.
        ChartPageTextSize(labels, page, AxisValueText(xAxis->UserVon(), *xAxis), height, width);
        m = std::max(m, height);
        ChartPageTextSize(labels, page, AxisValueText(yAxis->UserVon(), *yAxis), height, width);
        m = std::max(m, height);
        ChartPageTextSize(labels, page, AxisValueText(xAxis->UserBis(), *xAxis), height, width);
        m = std::max({m, height, width});
        xEndHeight = height;
        ChartPageTextSize(labels, page, AxisValueText(yAxis->UserBis(), *yAxis), height, width);
        m = std::max({m, height, width});
        yEndWidth = width;
        m += 10;
    }
    m += DefaultOffset;
    if (ChartTextDraws(names)) {
        int32_t xHeight = 0;
        int32_t yHeight = 0;
        int32_t width = 0;
        // Only the heights of the titles matter; width is overwritten and not used. The higher
        // title decides for both axes.
        ChartPageTextSize(names, page, xTitle, xHeight, width);
        ChartPageTextSize(names, page, yTitle, yHeight, width);
        m += std::max(xHeight, yHeight);
    }
    m += DefaultOffset;
    const bool withLabels = ChartTextDraws(labels);
    // Distances made up of the default, the label extent plus 10, and the default again. With a
    // label height of 30 on x and a width of 60 on y they are 40 and 70, each plus twice
    // DefaultOffset. When labels are switched off, only the two defaults remain.
    FXAxParamTextAbst = DefaultOffset + (withLabels ? xEndHeight + 10 : 0) + DefaultOffset;
    FLYAxParamTextAbst = DefaultOffset + (withLabels ? yEndWidth + 10 : 0) + DefaultOffset;
    FRYAxParamTextAbst = FLYAxParamTextAbst;
    FChartXOffset = m;
    FChartYOffset = m;
}

// --- Axis lengths ----------------------------------------------------------------------------------

bool TWClass_DrawWDChart::POSITION_CanChangeAxisLength() const
{
    const TWClass_WDChart* chart = WDChart();
    // Both types stretch their world over the area, so each axis can take a length of its own. In
    // a chart with equal scales the two lengths depend on each other.
    return chart && (chart->ChartType() == wdtXY || chart->ChartType() == wdtTimeLine);
}

void TWClass_DrawWDChart::POSITION_GetAxisLenghts(int32_t& xLength, int32_t& yLength) const
{
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_WDChart* chart = WDChart();
    xLength = 0;
    yLength = 0;
    if (!basic || !chart)
        return;
    // An element 1000 wide with a margin of 60 has an x axis of 1000 - 2 * 60 = 880. The result
    // follows the margins of the last CalcDraw and can change when labels or titles change.
    xLength = basic->XWide() - 2 * FChartXOffset;
    // The time line chart has a separate top margin: 800 high with 60 below and 100 above leaves
    // 640.
    yLength = chart->ChartType() == wdtTimeLine ? basic->YWide() - FChartYOffset - FTimeLineYTopYOffset
                                                : basic->YWide() - 2 * FChartYOffset;
}

void TWClass_DrawWDChart::POSITION_SetAxisLenghts(int32_t xLength, int32_t yLength)
{
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_WDChart* chart = WDChart();
    if (!basic || !chart)
        return;
    const int32_t storedX = basic->XWide();
    const int32_t storedY = basic->YWide();
    // The reverse of POSITION_GetAxisLenghts: an axis of 880 with a margin of 60 asks for an
    // element width of 1000. Both methods have to use the same margins, or a length read and set
    // again would change.
    basic->SetXWide(xLength + 2 * FChartXOffset);
    basic->SetYWide(chart->ChartType() == wdtTimeLine ? yLength + FChartYOffset + FTimeLineYTopYOffset
                                                      : yLength + 2 * FChartYOffset);
    SetPosPoint(1, 0, 0, 0);
    basic->SetXWide(storedX);
    basic->SetYWide(storedY);
}

// --- Chart world -----------------------------------------------------------------------------------

std::optional<TWO_System> TWClass_DrawWDChart::CreateChartWorld() const
{
    // The mapping is built anew on each call from the element's current position, size and
    // margins, so it must not be kept across a change of any of them. It is empty when the chart,
    // the basic part or a world for the type is missing.
    const TWClass_WDChart* chart = WDChart();
    const TWClass_GraphicBasic* basic = Basic();
    if (!chart || !basic)
        return std::nullopt;
    const TCTO_DiagrammTyp type = chart->ChartType();
    const TChartWorldRect* world = nullptr;
    if (type == wdtStiff) {
        const TWClass_WDChartStiff* stiff = chart->StiffChart();
        const TWClass_WDChartAxis* xAxis = stiff ? stiff->AxisX() : nullptr;
        const TWClass_ValueAxisParams* xParams = xAxis ? xAxis->AxisParams() : nullptr;
        // A missing axis or missing axis parameters count as not mirrored.
        world = xParams && xParams->Spiegel() ? &StiffMirrored : &StiffPlain;
    } else {
        world = WorldOf(type);
    }
    if (!world)
        return std::nullopt;
    const int32_t left = basic->XPos() + FChartXOffset;
    const int32_t right = basic->XPos() + basic->XWide() - FChartXOffset;
    // Page y grows downwards, so the top is the smaller number. Only the time line chart has its
    // own top margin; the bottom uses FChartYOffset for each type.
    const int32_t top = basic->YPos() + (type == wdtTimeLine ? FTimeLineYTopYOffset : FChartYOffset);
    const int32_t bottom = basic->YPos() + basic->YWide() - FChartYOffset;
    // Equal scales: the area shrinks to the world's aspect, centred (in thousandths of the world).
    TWRect area{left, top, right, bottom};
    // The height is passed before the width. The triangle gives 866 and 1000, so a free area of
    // 600 by 600 shrinks to 600 wide and about 520 high, centred in the old one. The factor 1000
    // keeps three decimals of the world's size in the whole numbers of the call.
    if (world->EqualScales)
        WorldFitRect(int32_t(std::lround(std::fabs(world->Top - world->Bottom) * 1000)),
                     int32_t(std::lround(std::fabs(world->Right - world->Left) * 1000)), Center, area);
    // The world's first corner (left, bottom) maps onto the area's left bottom.
    return TWO_System(world->Left, world->Bottom, world->Right, world->Top, area.Left, area.Bottom, area.Right,
                      area.Top, false, UnFit);
}

// --- Drawing ---------------------------------------------------------------------------------------

void TWClass_DrawWDChart::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                       const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    EMFDrawToDevice(drawDC, parentClass, world, drawOpt);
}

bool TWClass_DrawWDChart::BackGroundOpaque() const
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChart* chart = params ? params->WDChart() : nullptr;
    if (!chart)
        return false;
    // The single charts' own template is kept as stored and has no background of its own here.
    if (chart->ChartType() == wdtSingleCharts)
        return false;
    const TWClass_WDChartTemplate* chartTemplate = params->ChartTemplate();
    return chartTemplate && chartTemplate->BackGroundOpaque();
}

void TWClass_DrawWDChart::DrawBackGround(TWO_DeviceContext* drawDC, const TWO_System& world) const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!drawDC || !basic || !BackGroundOpaque())
        return;
    // Puts the former pen and brush back when the method ends, so the parts drawn next are not
    // affected.
    TWO_DeviceContextState keep(*drawDC);
    drawDC->SetPen(TWO_Pen(TWO_PenStyle::Null, 0, 0));
    drawDC->SetBrush(TWO_Brush(TWO_BrushStyle::Solid, 0xFFFFFF));
    // Covers the whole element including its margins, without an outline because of the null pen.
    world.Rectangle(*drawDC, basic->XPos(), basic->YPos(), basic->XPos() + basic->XWide(),
                    basic->YPos() + basic->YWide());
}

// Paints from back to front: background, design polygons and symbols, template, series, and the
// design texts last. Changing the order changes what covers what.
void TWClass_DrawWDChart::IntDrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                          const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_WDChart* chart = WDChart();
    if (!basic || !chart || basic->XWide() <= 0 || basic->YWide() <= 0)
        return;
    // A chart whose margins leave no area draws nothing.
    if (2 * FChartXOffset >= basic->XWide() || 2 * FChartYOffset >= basic->YWide())
        return;
    // A parent group means that the drawing is exported as a tree of blocks. Without one the group
    // is null and the parts are simply drawn. The template block is opened here, while the chart
    // series open a block of their own from parentClass.
    auto* templateGroup = parentClass
                              ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartTemplate"_s))
                              : nullptr;
    // Comes before the chart world is tested, so a chart without a world still gets its
    // background.
    DrawBackGround(drawDC, world);
    const std::optional<TWO_System> chartWorld = CreateChartWorld();
    if (!chartWorld)
        return;
    const TCTO_DiagrammTyp type = chart->ChartType();
    // These types get the design polygons and symbols beneath the chart and the design texts on
    // top. Single charts draw all three after their own content, and the Stiff diagram draws none
    // of them here.
    const bool withDesign = type == wdtTri || type == wdtGeneseBbg || type == wdtPiper || type == wdtDurov ||
                            type == wdtXY || type == wdtGrain || type == wdtSchoeller || type == wdtTimeLine ||
                            type == wdtCircle;
    if (withDesign) {
        DrawChartDesignPolys(drawDC, templateGroup, world, *chartWorld, drawOpt);
        DrawChartDesignSymbols(drawDC, templateGroup, world, *chartWorld, drawOpt);
    }
    switch (type) {
    case wdtTri:
    case wdtGeneseBbg:
    case wdtPiper:
    case wdtDurov:
        DrawDiagramTemplate(drawDC, templateGroup, world, *chartWorld, drawOpt);
        IntDrawChartSeries(drawDC, parentClass, world, *chartWorld, drawOpt);
        break;
    case wdtXY:
        // Both axes are checked before the template is drawn, so that the template and the series
        // after it work with the same axis state. The Schoeller branch does the same.
        if (const TWClass_WDChartXY* xy = chart->XYChart())
            for (const TWClass_WDChartAxis* axis : {xy->XAxis(), xy->YAxis()})
                if (axis && axis->AxisParams())
                    axis->AxisParams()->CheckGesamtMinMax();
        DrawXYTemplate(drawDC, parentClass, world, *chartWorld, drawOpt);
        IntDrawChartSeries(drawDC, parentClass, world, *chartWorld, drawOpt);
        break;
    case wdtCircle:
        if (TWClass_WDChartCircle* circle = chart->CircleChart(); circle && WDChartParams()->ChartTemplate()) {
            // The outer circle on the page (the spokes come with the chart).
            if (const TWClass_Line* contour = WDChartParams()->ChartTemplate()->Contour()) {
                // The radius is the page distance between chart x = 0 and x = 1. With the centre
                // at 500 and x = 1 at 800 it is 300.
                const int32_t centreX = chartWorld->ConWX(0);
                contour->DrawCircle(drawDC, templateGroup, world, basic->Layer(), centreX, chartWorld->ConWY(0),
                                    std::abs(chartWorld->ConWX(1) - centreX), false);
            }
            circle->IntDrawCircleChart(drawDC, parentClass, world, *chartWorld, drawOpt, *this,
                                       *WDChartParams()->ChartTemplate(), *WDChartParams()->Series());
        }
        break;
    case wdtGrain:
        DrawGrainTemplate(drawDC, parentClass, world, *chartWorld, drawOpt);
        IntDrawChartSeries(drawDC, parentClass, world, *chartWorld, drawOpt);
        break;
    case wdtSchoeller:
        if (const TWClass_WDChartSchoeller* schoeller = chart->SchoellerChart())
            for (TWClass_ValueAxisParams* axis : {schoeller->XAxis(), schoeller->YAxis()})
                if (axis)
                    axis->CheckGesamtMinMax();
        DrawSchoellerTemplate(drawDC, parentClass, world, *chartWorld, drawOpt);
        IntDrawSchoellerSeries(drawDC, parentClass, world, *chartWorld, drawOpt);
        break;
    case wdtStiff:
        IntDrawStiff(drawDC, templateGroup, world, drawOpt);
        break;
    case wdtSingleCharts:
        if (TWClass_WDSingleCharts* single = chart->SingleCharts()) {
            // Each kind other than a bar chart is drawn as a pie.
            if (single->ChartType() == wdbar)
                IntDrawBar(drawDC, parentClass, world, drawOpt, *single);
            else
                IntDrawPie(drawDC, parentClass, world, drawOpt, *single);
        }
        DrawChartDesignPolys(drawDC, templateGroup, world, *chartWorld, drawOpt);
        DrawChartDesignSymbols(drawDC, templateGroup, world, *chartWorld, drawOpt);
        DrawChartDesignTexts(drawDC, templateGroup, world, *chartWorld, drawOpt);
        break;
    case wdtTimeLine:
        DrawTimeLineTemplate(drawDC, templateGroup, world, *chartWorld, drawOpt);
        IntDrawTimeLineSeries(drawDC, parentClass, templateGroup, world, *chartWorld, drawOpt);
        break;
    default:
        break;
    }
    if (withDesign)
        DrawChartDesignTexts(drawDC, templateGroup, world, *chartWorld, drawOpt);
}

void TWClass_DrawWDChart::DrawDiagramTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* templateGroup,
                                              const TWO_System& world, const TWO_System& chartWorld,
                                              const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChartTemplate* chartTemplate = params ? params->ChartTemplate() : nullptr;
    const TWClass_WDChart* chart = WDChart();
    const TWClass_GraphicBasic* basic = Basic();
    if (!chartTemplate || !chart || !basic)
        return;
    // Contour, divisions and texts of these diagrams come from a fixed description in chart
    // coordinates. Types without such a description draw nothing here.
    const TChartDiagramTemplate* diagram = ChartDiagramTemplate(chart->ChartType());
    if (!diagram)
        return;
    const uint8_t layer = basic->Layer();
    // Converts one segment to the page and draws it. A template without this line style just
    // leaves the lines out.
    auto line = [&](const TWClass_Line* style, const TChartSegment& segment) {
        if (!style)
            return;
        style->DrawWorld(drawDC, templateGroup, world, layer, chartWorld.ConWX(segment.X1),
                         chartWorld.ConWY(segment.Y1), chartWorld.ConWX(segment.X2), chartWorld.ConWY(segment.Y2));
    };
    for (const TChartDivisionFamily& family : diagram->Families) {
        // Nine inner lines cut each family into ten parts. The middle one, step 5, takes the main
        // style, and the outer limits belong to the contour.
        for (int step = 1; step <= 9; ++step)
            line(step == 5 ? chartTemplate->MainDivisions() : chartTemplate->HelpDivisions(),
                 ChartDivisionLine(family, step));
    }
    // Drawn after the divisions, so that the contour lies over their ends.
    for (const TChartSegment& segment : diagram->Contour)
        line(chartTemplate->Contour(), segment);

    // When own is given it replaces the texts of the items by index, without a length test, and so
    // must hold at least as many strings as there are items. Empty texts are skipped, positions
    // and alignment come from the items in both cases.
    const auto texts = [&](const TWClass_TextDrawOption* option, std::span<const TChartTemplateText> items,
                           const QString* own) {
        if (!ChartTextDraws(option) || items.empty())
            return;
        auto writer = TW_Borlex::CreateRoot<TWClass_DrawText>();
        writer->PrepareSimpleText(this, layer, option->Font());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString text = own ? own[i] : QString::fromLatin1(items[i].Text);
            if (text.isEmpty())
                continue;
            writer->AlignedTextOut(drawDC, templateGroup, false, text, chartWorld.ConWY(items[i].Y),
                                   chartWorld.ConWX(items[i].X), false, items[i].Align, drawOpt, world);
        }
    };
    // The triangle shows the titles of the user's own parameters at its edges, while the other
    // diagrams have fixed parameter names in their description.
    if (chart->ChartType() == wdtTri) {
        texts(chartTemplate->Labels(), diagram->Labels, nullptr);
        const TWClass_WDChartTriangle* triangle = chart->Triangle();
        QString titles[3];
        for (uint8_t edge = 1; edge <= 3; ++edge) {
            const TWClass_WDChartParameter* parameter = triangle ? triangle->Edge(edge) : nullptr;
            // Edges count from 1 and the array from 0. An edge without a parameter leaves an empty
            // title, which is not drawn.
            titles[edge - 1] = parameter ? parameter->Title() : QString();
        }
        texts(chartTemplate->Parameters(), ChartTriangleEdgeTitles, titles);
        return;
    }
    texts(chartTemplate->Parameters(), diagram->Parameters, nullptr);
    texts(chartTemplate->Labels(), diagram->Labels, nullptr);
}

void TWClass_DrawWDChart::IntDrawChartSeries(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                             const TWO_System& world, const TWO_System& chartWorld,
                                             const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChartSeries* series = params ? params->Series() : nullptr;
    const TWClass_WDChart* chart = WDChart();
    const TWClass_GraphicBasic* basic = Basic();
    if (!series || !chart || !basic || !series->HasPictures())
        return;
    auto* group = parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, u"ChartSeries"_s))
                              : nullptr;
    const TCTO_DiagrammTyp type = chart->ChartType();
    const bool threeTimes = type == wdtPiper || type == wdtDurov;
    // For these types a point outside the range from 0 to 1 lies beyond an axis end and is left
    // out. The other diagrams have worlds that reach outside this range, and a clip would drop
    // valid points.
    const bool clipped = type == wdtXY || type == wdtGrain || type == wdtSchoeller || type == wdtTimeLine;
    const uint8_t layer = basic->Layer();
    // The column pairs each analysis is shown at.
    std::vector<std::pair<qsizetype, qsizetype>> columns{{0, 1}};
    // Piper and Durov diagrams show each analysis at three places. Column 2 holds the label text,
    // which is why the further pairs start at column 3.
    if (threeTimes) {
        columns.emplace_back(3, 4);
        columns.emplace_back(5, 6);
    }
    const auto forEachPoint = [&](const TWClass_Table& pictures, qsizetype xColumn, qsizetype yColumn,
                                  const auto& paint) {
        ForEachChartPoint(pictures, xColumn, yColumn, clipped, chartWorld, paint);
    };
    // Two passes over the series: lines and symbols first, labels in the second, so that the
    // symbols of a later series do not cover the labels of an earlier one.
    for (qsizetype s = 0; s < series->Count(); ++s) {
        const TWClass_WDChartSerie* serie = series->Serie(s);
        const TWClass_Table* pictures = serie ? serie->Pictures() : nullptr;
        if (!pictures)
            continue;
        const TWClass_WDChartLineConnection* connection = serie->LineConnection();
        // Comes before the symbols, which then lie on top of the line. A grain curve is its line,
        // so the switch for drawing the connection counts only for XY charts.
        if (connection && (type == wdtGrain || (type == wdtXY && connection->DrawConnection())))
            IntDrawConnectPoints(drawDC, group, world, chartWorld, drawOpt, *pictures, 0, 1, *connection);
        const TWClass_DataSeqSymbol* symbol = serie->Symbol();
        if (const TWClass_GraphicSymbol* drawn = symbol ? symbol->Symbol() : nullptr) {
            const int32_t w = symbol->XWide();
            const int32_t h = symbol->YWide();
            for (const auto& [xColumn, yColumn] : columns)
                forEachPoint(*pictures, xColumn, yColumn, [&](const TWClass_Record&, int32_t px, int32_t py) {
                    // Centres the symbol on the point. The halves are whole numbers, so a symbol
                    // 21 wide at page x 500 starts at 490.
                    drawn->DrawSymbolToWorld(drawDC, group, world, layer, px - w / 2, py - h / 2, w, h);
                });
        }
        // Uses the statistics made by FinalXYCalculation while the table still held the measured
        // values. A series without points has no calculated lines to show.
        if (type == wdtXY && pictures->RecordCount() > 0)
            if (const TWClass_WDTimeLineSpecials* lines = serie->CalculatedLines())
                IntDrawLineSpecials(*lines, drawDC, group, world, chartWorld, drawOpt, serie->FullStatisticResults,
                                    serie->RangeStatisticResults);
    }
    for (qsizetype s = 0; s < series->Count(); ++s) {
        const TWClass_WDChartSerie* serie = series->Serie(s);
        const TWClass_WDChartPointLabel* label = serie ? serie->PointLabel() : nullptr;
        const TWClass_Table* pictures = serie ? serie->Pictures() : nullptr;
        if (!label || !label->DrawLabel() || !pictures)
            continue;
        // Each place of an analysis gets the same label, read from column 2.
        for (const auto& [xColumn, yColumn] : columns)
            IntDrawPointLabels(drawDC, group, world, chartWorld, *pictures, xColumn, yColumn, 2, serie->Symbol(),
                               *label, drawOpt);
    }
}

void TWClass_DrawWDChart::IntDrawConnectPoints(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                               const TWO_System& world, const TWO_System& chartWorld,
                                               const TWL_DrawOptions& drawOpt, const TWClass_Table& pictures,
                                               qsizetype xColumn, qsizetype yColumn,
                                               const TWClass_WDChartLineConnection& connection)
{
    using namespace TWDrawWDChartDetail;
    const TWClass_WDChart* chart = WDChart();
    if (!chart)
        return;
    const TCTO_DiagrammTyp type = chart->ChartType();
    const bool clipped = type == wdtXY || type == wdtGrain || type == wdtSchoeller || type == wdtTimeLine;
    std::vector<QPoint> points;
    // Skipped points are not collected, so the line joins the neighbours on both sides directly
    // and leaves no gap at an axis limit.
    ForEachChartPoint(pictures, xColumn, yColumn, clipped, chartWorld,
                      [&](const TWClass_Record&, int32_t px, int32_t py) { points.emplace_back(px, py); });
    DrawConnectLine(drawDC, group, world, drawOpt, connection, points);
}

void TWClass_DrawWDChart::DrawConnectLine(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                          const TWO_System& world, const TWL_DrawOptions& drawOpt,
                                          const TWClass_WDChartLineConnection& connection,
                                          const std::vector<QPoint>& points)
{
    const TWClass_GraphicBasic* basic = Basic();
    // A line needs at least two points. A connection without a line style draws nothing.
    if (!basic || !connection.Line() || points.size() < 2)
        return;
    // The points are drawn by a temporary polyline that takes over layer, line style and, where
    // both sides have one, the curve setting. It is set up completely before the single output
    // call and is gone when the method ends.
    auto polyLine = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>();
    polyLine->Basic()->SetLayer(basic->Layer());
    polyLine->GetSignOutLine()->OutLine()->AssignClass(connection.Line());
    if (connection.PolyCurve() && polyLine->PolyCurve())
        polyLine->PolyCurve()->AssignClass(connection.PolyCurve());
    for (const QPoint& point : points)
        polyLine->PolyPoints()->AddSimplePoint(point);
    // Keeps the polyline open, so that the last point is not joined back to the first.
    polyLine->SimpleSignOutLineOut(drawDC, group, world, drawOpt,
                                   DrawFillOptionBit(WLDT_OutLine) | DrawFillOptionBit(WLDT_ForceOpenPoly));
}

void TWClass_DrawWDChart::IntDrawPointLabels(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                             const TWO_System& world, const TWO_System& chartWorld,
                                             const TWClass_Table& pictures, qsizetype xColumn, qsizetype yColumn,
                                             qsizetype textColumn, const TWClass_DataSeqSymbol* symbol,
                                             const TWClass_WDChartPointLabel& label, const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChart* chart = WDChart();
    const TWClass_GraphicBasic* basic = Basic();
    if (!chart || !basic)
        return;
    const TCTO_DiagrammTyp type = chart->ChartType();
    const bool clipped = type == wdtXY || type == wdtGrain || type == wdtSchoeller || type == wdtTimeLine;
    const uint8_t layer = basic->Layer();
    // The absolute value keeps the label to the right of and above the point even for a symbol
    // with a negative size. Without a symbol the distance is measured from the point itself.
    const int32_t halfW = symbol ? std::abs(symbol->XWide()) / 2 : 0;
    const int32_t halfH = symbol ? std::abs(symbol->YWide()) / 2 : 0;
    const TWClass_TickLine* tick = label.TickLine();
    // Without a tick the length is 0 and the text starts directly beside the symbol. A tick that
    // has a length but no line still moves the text by that length.
    const int32_t t = tick ? tick->TickLength() : 0;
    auto writer = TW_Borlex::CreateRoot<TWClass_DrawText>();
    writer->PrepareSimpleText(this, layer, label.Font());
    ForEachChartPoint(pictures, xColumn, yColumn, clipped, chartWorld,
                      [&](const TWClass_Record& record, int32_t px, int32_t py) {
                          const QString text = record.GetValue(textColumn);
                          // A record without text gets no tick either.
                          if (text.isEmpty())
                              return;
                          // Right of and above the symbol, then the tick up to the right, the text
                          // at its end.
                          const int32_t x0 = px + halfW + 5;
                          // For a point at 500/300 with a symbol of 20 by 20 and a tick of 15, the
                          // tick starts at 515/285 and ends at 530/270, where the text is placed.
                          // Smaller y values are higher on the page.
                          const int32_t y0 = py - halfH - 5;
                          if (tick && tick->Line())
                              tick->Line()->DrawWorld(drawDC, group, world, layer, x0, y0, x0 + t, y0 - t);
                          writer->AlignedTextOut(drawDC, group, false, text, y0 - t, x0 + t, false, 8, drawOpt,
                                                 world);
                      });
}
