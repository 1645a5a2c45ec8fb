/*
 * Builds the settings tree of a chart and answers questions about its kind. The root holds the
 * chart object, the series, the template and the design, while the chart object holds the parts of
 * the different kinds side by side. A stored type byte selects the part that counts, and it steers
 * the tree nodes, the frame class and the tests for special XY charts. Parts of the kinds not
 * selected remain in place, so their presence says nothing about the chart type. The functions at
 * the end find the type from the root or from an object below it.
 */
#include "charts/model/TW_WDChart.h"
#include "foundation/model/TWHint_Protokoll.h"

#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_UserSymbol.h"
#include "graphics/elements/symbols/TW_UserSymbols.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_TableSelection.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "querymodel/TW_PreSelection.h"
#include "reports/definition/TW_ReportSigns.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WDChartTriangle, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartXY, TW_Borlex)
BORLEX_ABSTRACT_CLASS_IMPL(TWClass_WDChartIonDiagram, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartPiper, TWClass_WDChartIonDiagram)
BORLEX_CLASS_IMPL(TWClass_WDChartDurov, TWClass_WDChartIonDiagram)
BORLEX_CLASS_IMPL(TWClass_WDChartGenese, TWClass_WDChartIonDiagram)
BORLEX_CLASS_IMPL(TWClass_WDChart, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartParams, TW_Borlex)

namespace TWWDChartDetail {

// Chart kinds and parts built elsewhere: kept as they were stored until they are built.
constexpr uint16_t ClassRoseChart = 964;

const TW_MetaClass& ChildClass(uint16_t number)
{
    // The class is found by its number at run time, so a part can be created here without its type
    // being known to this code.
    return TW_ClassRegistry::Current().BorlexClassOrBase(number);
}

bool HasFormula(const TWClass_WDChartParameter* parameter)
{
    // A missing parameter and a formula of nothing but blanks both count as not defined.
    return parameter && !parameter->Formula().trimmed().isEmpty();
}

} // namespace TWWDChartDetail

// --- Triangle ---

void TWClass_WDChartTriangle::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDChartParameter>(PropLeftEdge, 1);
    InitBorlexClass<TWClass_WDChartParameter>(PropUpperEdge, 2);
    InitBorlexClass<TWClass_WDChartParameter>(PropRightEdge, 3);
}

QString TWClass_WDChartTriangle::GetUserClassName() const
{
    return LocalizedString(6643);
}

TWClass_WDChartParameter* TWClass_WDChartTriangle::Edge(uint8_t ident) const
{
    return ChildAs<TWClass_WDChartParameter>(ident);
}

bool TWClass_WDChartTriangle::EdgesDefined() const
{
    using TWWDChartDetail::HasFormula;
    // One edge without a formula is enough to make the whole triangle undefined.
    return HasFormula(Edge(PropLeftEdge)) && HasFormula(Edge(PropUpperEdge)) &&
           HasFormula(Edge(PropRightEdge));
}

void TWClass_WDChartTriangle::GetUsedDatTypes(QStringList& list) const
{
    // Entries the caller already had are dropped here, unlike in
    // TWClass_DiagParams::GetUsedDatTypes, which adds to them.
    list.clear();
    for (const uint8_t ident : {PropLeftEdge, PropRightEdge, PropUpperEdge})
        if (const TWClass_WDChartParameter* edge = Edge(ident))
            edge->GetUsedDatTypes(list);
}

// --- XY ---

void TWClass_WDChartXY::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDChartAxis>(PropXAxis, 1);
    InitBorlexClass<TWClass_WDChartAxis>(PropYAxis, 2);
    InitProperty<TW_PropertyByte>(PropFixedGrid);
}

QString TWClass_WDChartXY::GetUserClassName() const
{
    return LocalizedString(7548);
}

TWClass_WDChartAxis* TWClass_WDChartXY::XAxis() const
{
    return ChildAs<TWClass_WDChartAxis>(PropXAxis);
}

TWClass_WDChartAxis* TWClass_WDChartXY::YAxis() const
{
    return ChildAs<TWClass_WDChartAxis>(PropYAxis);
}

TWClass_WDChartParameter* TWClass_WDChartXY::XParameter() const
{
    // A missing axis is passed on as a missing parameter, so callers need just one null test.
    return XAxis() ? XAxis()->ChartParameter() : nullptr;
}

TWClass_WDChartParameter* TWClass_WDChartXY::YParameter() const
{
    return YAxis() ? YAxis()->ChartParameter() : nullptr;
}

bool TWClass_WDChartXY::AxisDefined() const
{
    using TWWDChartDetail::HasFormula;
    const TWClass_WDChartParameter* x = XParameter();
    // When the records themselves form the categories, the x axis needs no formula and the y
    // formula alone decides.
    if (x && x->RecordsBuildXCategories())
        return HasFormula(YParameter());
    return HasFormula(x) && HasFormula(YParameter());
}

bool TWClass_WDChartXY::UseDataSequenceData() const
{
    const TWClass_WDChartParameter* x = XParameter();
    const TWClass_WDChartParameter* y = YParameter();
    // Both axes must carry the marker. A chart with "$>DS:" on x and "$>DYM:" on y is therefore
    // neither a data sequence chart nor a dynamic measurement chart.
    return x && y && x->Formula().contains(u"$>DS:"_s) && y->Formula().contains(u"$>DS:"_s);
}

bool TWClass_WDChartXY::UseDynamicMeasurementData() const
{
    const TWClass_WDChartParameter* x = XParameter();
    const TWClass_WDChartParameter* y = YParameter();
    return x && y && x->Formula().contains(u"$>DYM:"_s) && y->Formula().contains(u"$>DYM:"_s);
}

void TWClass_WDChartXY::GetUsedDatTypes(QStringList& list) const
{
    // The list is emptied once, before the two axes are asked, and a missing parameter is left
    // out.
    list.clear();
    if (const TWClass_WDChartParameter* x = XParameter())
        x->GetUsedDatTypes(list);
    if (const TWClass_WDChartParameter* y = YParameter())
        y->GetUsedDatTypes(list);
}

// --- Ion diagrams ---

void TWClass_WDChartIonDiagram::InitProperties()
{
    TW_Borlex::InitProperties();
    // The parameter list is set up here for the Piper, Durov and genesis diagrams alike; the
    // derived classes below add just their names.
    InitBorlexClass<TWClass_DiagParams>(PropParams, 1);
}

TWClass_DiagParams* TWClass_WDChartIonDiagram::Params() const
{
    return ChildAs<TWClass_DiagParams>(PropParams);
}

QString TWClass_WDChartPiper::GetUserClassName() const
{
    return LocalizedString(6776);
}

QString TWClass_WDChartDurov::GetUserClassName() const
{
    return LocalizedString(3737);
}

QString TWClass_WDChartGenese::GetUserClassName() const
{
    return LocalizedString(3738);
}

// --- Chart kind ---

void TWClass_WDChart::InitProperties()
{
    using namespace TWWDChartDetail;
    TW_Borlex::InitProperties();
    // The result of InitProperty decides whether the type starts as a time line. Calling
    // SetChartType without this condition would turn every chart into one.
    if (InitProperty<TW_PropertyByte>(PropChartType))
        SetChartType(wdtTimeLine);
    // These parts are set up whatever the chart type is. Changing the type therefore needs no new
    // objects, and the settings of the kind left behind are not removed here.
    InitBorlexClass<TWClass_WDChartTriangle>(PropTriangle);
    InitBorlexClass<TWClass_WDChartXY>(PropXYChart);
    InitBorlexClass<TWClass_WDChartPiper>(PropPiperChart);
    InitBorlexClass<TWClass_WDChartDurov>(PropDurovChart);
    InitBorlexClass<TWClass_WDChartGenese>(PropGeneseChart);
    InitBorlexClass<TWClass_WDTimeLineChart>(PropTimeLineChart);
    InitBorlexClass<TWClass_WDSingleCharts>(PropSingleCharts);
    InitBorlexClass<TWClass_WDChartGrain>(PropGrainChart);
    InitBorlexClass<TWClass_WDChartSchoeller>(PropSchoellerChart);
    // A stored rose chart is kept and written back; a new chart gets none.
    if (LoaderHasClass(PropRoseChart))
        InitBorlexClass(ChildClass(ClassRoseChart), PropRoseChart);
    InitBorlexClass<TWClass_WDChartCircle>(PropCircleChart);
    InitBorlexClass<TWClass_WDChartStiff>(PropStiffChart);
}

QString TWClass_WDChart::GetUserClassName() const
{
    return LocalizedString(6434);
}

TCTO_DiagrammTyp TWClass_WDChart::ChartType() const
{
    const uint8_t stored = ChartTypeByte();
    // A byte above wdtStiff is no known kind and reads as unknown, so the switches on the type do
    // not meet a value outside the list. The bound relies on wdtStiff being the highest value: a
    // kind added after it would read as unknown until the bound is moved.
    return stored <= wdtStiff ? static_cast<TCTO_DiagrammTyp>(stored) : wdtUnknown;
}

TWClass_WDTimeLineChart* TWClass_WDChart::TimeLineChart() const
{
    // This getter and those after it return the part whether or not it belongs to the current
    // chart type; ChartType tells which one is in use.
    return ChildAs<TWClass_WDTimeLineChart>(PropTimeLineChart);
}

TWClass_WDChartSchoeller* TWClass_WDChart::SchoellerChart() const
{
    return ChildAs<TWClass_WDChartSchoeller>(PropSchoellerChart);
}

TWClass_WDSingleCharts* TWClass_WDChart::SingleCharts() const
{
    return ChildAs<TWClass_WDSingleCharts>(PropSingleCharts);
}

TWClass_WDChartGrain* TWClass_WDChart::GrainChart() const
{
    return ChildAs<TWClass_WDChartGrain>(PropGrainChart);
}

TWClass_WDChartCircle* TWClass_WDChart::CircleChart() const
{
    return ChildAs<TWClass_WDChartCircle>(PropCircleChart);
}

TWClass_WDChartStiff* TWClass_WDChart::StiffChart() const
{
    return ChildAs<TWClass_WDChartStiff>(PropStiffChart);
}

void TWClass_WDChart::TreeViewUI_CreateChildNodes()
{
    // Nodes are made just for a chart below the root. The same test guarantees that the root
    // fetched further down, which is used without a null test, is there.
    if (!GetParentClass(TWClass_WDChartParams::StaticClass()))
        return;
    const TCTO_DiagrammTyp type = ChartType();
    TW_Borlex* kind = nullptr;
    switch (type) {
    case wdtTri:
        kind = Triangle();
        break;
    case wdtXY:
        kind = XYChart();
        break;
    case wdtGeneseBbg:
        kind = GeneseChart();
        break;
    case wdtPiper:
        kind = PiperChart();
        break;
    case wdtDurov:
        kind = DurovChart();
        break;
    case wdtGrain:
        kind = GrainChart();
        break;
    case wdtSchoeller:
        kind = SchoellerChart();
        break;
    case wdtCircle:
        kind = CircleChart();
        break;
    case wdtStiff:
        kind = StiffChart();
        break;
    case wdtTimeLine:
        kind = TimeLineChart();
        break;
    case wdtSingleCharts:
        // Single charts carry a template of their own, so this case returns before the shared
        // template of the root would be added.
        if (SingleCharts())
            TreeViewUI_AddChildClass(SingleCharts());
        return;
    default:
        // Unknown and rose charts show nothing.
        return;
    }
    if (!kind)
        return;
    TreeViewUI_AddChildClass(kind);
    const auto* params =
        static_cast<const TWClass_WDChartParams*>(GetParentClass(TWClass_WDChartParams::StaticClass()));
    // The template belongs to the root but is shown under the node of the chart kind, so it
    // appears together with the kind it applies to.
    if (TWClass_WDChartTemplate* chartTemplate = params->ChartTemplate())
        kind->TreeViewUI_AddChildClass(chartTemplate);
}

bool TWClass_WDChart::IsDataSeqXYChart() const
{
    // The type is tested first because the XY part also exists for other kinds, and formulas left
    // in it must not count there.
    return ChartType() == wdtXY && XYChart() && XYChart()->UseDataSequenceData();
}

bool TWClass_WDChart::IsDynamicMeasurementDataXYChart() const
{
    return ChartType() == wdtXY && XYChart() && XYChart()->UseDynamicMeasurementData();
}

bool TWClass_WDChart::IsBasedOnBorlexObjectChart() const
{
    // True for an XY chart whose two axes both read data sequences or both read dynamic
    // measurements.
    return IsDataSeqXYChart() || IsDynamicMeasurementDataXYChart();
}

bool TWClass_WDChart::IsXYCategoriesChart() const
{
    // The parameter is fetched before the type is known, so a missing XY part has to give null
    // here and not be followed.
    const TWClass_WDChartParameter* x = XYChart() ? XYChart()->XParameter() : nullptr;
    return ChartType() == wdtXY && x && x->RecordsBuildXCategories();
}

bool TWClass_WDChart::IsXYCategoriesDistanceChart() const
{
    // The first test has already shown that the XY part and its x parameter exist, so the order of
    // the two conditions is what makes the access valid.
    return IsXYCategoriesChart() && !XYChart()->XParameter()->DistanceFormula().isEmpty();
}

// --- Root ---

void TWClass_WDChartParams::InitProperties()
{
    using namespace TWWDChartDetail;
    TW_Borlex::InitProperties();
    // Both kinds of series are set up side by side: PropDrawSeries serves most chart types,
    // PropTimeLineDrawSeries just the time line.
    InitBorlexClass<TWClass_WDChartDrawSeries>(PropDrawSeries);
    InitBorlexClass<TWClass_WDChart>(PropWDChart);
    InitBorlexClass<TWClass_WDChartTemplate>(PropChartTemplate);
    InitBorlexClass<TWClass_WDTimeLineDrawSeries>(PropTimeLineDrawSeries);
    InitBorlexClass<TWClass_WDChartDesign>(PropChartDesign);
}

const TW_MetaClass& TWClass_WDChartParams::GetFrameClass(const TW_Borlex* referenceType) const
{
    // The kinds listed here get the frame class with the protocol. A root without a chart object
    // counts as unknown and takes the frame class of the base.
    switch (WDChart() ? WDChart()->ChartType() : wdtUnknown) {
    case wdtGeneseBbg:
    case wdtPiper:
    case wdtDurov:
    case wdtSchoeller:
    case wdtStiff:
        return TWHint_Protokoll::StaticClass();
    default:
        return TW_Borlex::GetFrameClass(referenceType);
    }
}

QString TWClass_WDChartParams::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_WDTimeLineDrawSeries* TWClass_WDChartParams::TimeLineDrawSeries() const
{
    return ChildAs<TWClass_WDTimeLineDrawSeries>(PropTimeLineDrawSeries);
}

TWClass_WDChartDrawSeries* TWClass_WDChartParams::DrawSeries() const
{
    return ChildAs<TWClass_WDChartDrawSeries>(PropDrawSeries);
}

TWClass_WDChartTemplate* TWClass_WDChartParams::ChartTemplate() const
{
    return ChildAs<TWClass_WDChartTemplate>(PropChartTemplate);
}

TWClass_WDChartDesign* TWClass_WDChartParams::ChartDesign() const
{
    return ChildAs<TWClass_WDChartDesign>(PropChartDesign);
}

TWClass_WDChartSeries* TWClass_WDChartParams::Series() const
{
    // These are the series of the general charts; those of a time line are reached through
    // TimeLineDrawSeries.
    return DrawSeries() ? DrawSeries()->Series() : nullptr;
}

void TWClass_WDChartParams::TreeViewUI_CreateChildNodes()
{
    TWClass_WDChart* chart = WDChart();
    if (!chart)
        return;
    // The order of the calls is the order of the nodes: the chart, then its series, then the
    // design.
    TreeViewUI_AddChildClass(chart);
    switch (chart->ChartType()) {
    // These types get no series node. A single chart, for example, shows just the chart and the
    // design here.
    case wdtUnknown:
    case wdtSingleCharts:
    case wdtRose:
    case wdtStiff:
        break;
    case wdtTimeLine:
        // A time line keeps its series in its own object, so the general series would be the wrong
        // ones to show.
        if (TWClass_WDTimeLineDrawSeries* drawSeries = TimeLineDrawSeries();
            drawSeries && drawSeries->Series())
            TreeViewUI_AddChildClass(drawSeries->Series());
        break;
    default:
        // Every type not named above shares the general series, and so would a type added later
        // without a case of its own.
        if (Series())
            TreeViewUI_AddChildClass(Series());
        break;
    }
    if (ChartDesign())
        TreeViewUI_AddChildClass(ChartDesign());
}

namespace TWWDChartDetail {

// The id on the object; a part the settings lack is passed over.
void SetHelpId(TW_Borlex* object, int32_t id)
{
    if (object)
        object->SetHelpClassID(id);
}

void AssignChartKindHelpIds(TWClass_WDChart& chart)
{
    // Help ids go to the parts of every kind that is present and not just to the selected one, so
    // a later change of the type needs no new assignment.
    if (TWClass_WDTimeLineChart* timeLine = chart.TimeLineChart()) {
        timeLine->SetHelpClassID(683);
        if (TWClass_WDTimeLineAxis* axis = timeLine->TimeAxis()) {
            axis->SetHelpClassID(702);
            SetHelpId(axis->AxisScale(), 706);
            SetHelpId(axis->AxisRange(), 704);
            if (TWClass_WDTimeAxisText* text = axis->AxisText()) {
                text->SetHelpClassID(1669);
                SetHelpId(text->Font(), 1671);
            }
        }
        // The first number of each pair is for the axis and the second for its parameters: the
        // left axis gets 694 and its parameters 700.
        const std::pair<TWClass_WDTimeLineYAxis*, std::pair<int32_t, int32_t>> yAxes[] = {
            {timeLine->LeftYAxis(), {694, 700}}, {timeLine->RightYAxis(), {695, 698}}};
        for (const auto& [yAxis, ids] : yAxes) {
            if (!yAxis)
                continue;
            yAxis->SetHelpClassID(ids.first);
            SetHelpId(yAxis->AxisParams(), ids.second);
        }
    }
    if (TWClass_WDChartXY* xy = chart.XYChart()) {
        xy->SetHelpClassID(682);
        if (TWClass_WDChartAxis* x = xy->XAxis()) {
            x->SetHelpClassID(685);
            // The axis parameters can be missing although the axis is there, which is why they go
            // through SetHelpId while the axis is set directly.
            SetHelpId(x->AxisParams(), 687);
        }
        if (TWClass_WDChartAxis* y = xy->YAxis()) {
            y->SetHelpClassID(686);
            SetHelpId(y->AxisParams(), 688);
        }
    }
    if (TWClass_WDChartTriangle* triangle = chart.Triangle()) {
        triangle->SetHelpClassID(643);
        SetHelpId(triangle->Edge(TWClass_WDChartTriangle::PropLeftEdge), 676);
        SetHelpId(triangle->Edge(TWClass_WDChartTriangle::PropUpperEdge), 677);
        SetHelpId(triangle->Edge(TWClass_WDChartTriangle::PropRightEdge), 678);
    }
    // The pointers are of the common base class, so one loop serves the three diagrams. The first
    // number is for the diagram, the second for its parameter list: 638 and 639 for Piper.
    const struct
    {
        TWClass_WDChartIonDiagram* Diagram;
        int32_t Id;
        int32_t ParamsId;
    } ionDiagrams[] = {
        {chart.PiperChart(), 638, 639}, {chart.DurovChart(), 623, 631}, {chart.GeneseChart(), 626, 617}};
    for (const auto& ion : ionDiagrams) {
        if (!ion.Diagram)
            continue;
        ion.Diagram->SetHelpClassID(ion.Id);
        SetHelpId(ion.Diagram->Params(), ion.ParamsId);
    }
    if (TWClass_WDChartCircle* circle = chart.CircleChart()) {
        circle->SetHelpClassID(8637);
        SetHelpId(circle->RadiusAxis(), 8703);
        SetHelpId(circle->AngleParam(), 8702);
    }
    if (TWClass_WDChartStiff* stiff = chart.StiffChart()) {
        stiff->SetHelpClassID(10784);
        SetHelpId(stiff->AxisX(), 10790);
        SetHelpId(stiff->TimeAxisRange(), 10794);
        SetHelpId(stiff->Rows(), 10801);
        SetHelpId(stiff->SignOutLine(), 10807);
    }
    if (TWClass_WDSingleCharts* single = chart.SingleCharts()) {
        single->SetHelpClassID(5465);
        SetHelpId(single->Params(), 5484);
        // The data source has to be tested itself, because its two selections are reached through
        // it.
        if (TWClass_WDChartDataSource* source = single->DataSource()) {
            source->SetHelpClassID(5466);
            SetHelpId(source->PreSelection(), 5472);
            SetHelpId(source->TableSelection(), 5473);
        }
        // This is the template of the single charts; the one of the root gets its ids in
        // AssignHelpIds.
        if (TWClass_WDChartTemplateSingleCharts* pieLayout = single->ChartTemplate()) {
            pieLayout->SetHelpClassID(5506);
            SetHelpId(pieLayout->Contour(), 5508);
        }
    }
    SetHelpId(chart.GrainChart(), 6297);
    // The rose chart has no help of its own.
}

} // namespace TWWDChartDetail

void TWClass_WDChartParams::AssignHelpIds()
{
    using namespace TWWDChartDetail;
    SetHelpClassID(621);
    // Missing parts are skipped one by one, so a root without a chart object still gets the ids of
    // its series and its template.
    if (TWClass_WDChart* chart = WDChart()) {
        chart->SetHelpClassID(622);
        AssignChartKindHelpIds(*chart);
    }
    // Series gives null when the drawing object is missing, and SetHelpId passes over that.
    SetHelpId(Series(), 633);
    // The time line series hang on a separate object, which is tested before it is followed.
    if (TWClass_WDTimeLineDrawSeries* timeLines = TimeLineDrawSeries())
        SetHelpId(timeLines->Series(), 484);
    if (TWClass_WDChartTemplate* chartTemplate = ChartTemplate()) {
        chartTemplate->SetHelpClassID(630);
        SetHelpId(chartTemplate->Labels(), 669);
        SetHelpId(chartTemplate->Parameters(), 670);
        SetHelpId(chartTemplate->Contour(), 673);
        SetHelpId(chartTemplate->MainDivisions(), 674);
        SetHelpId(chartTemplate->HelpDivisions(), 675);
    }
}

QString TWClass_WDChartParams::GetFrameQueryName() const
{
    const TWClass_WDChartSeries* series = Series();
    const TWClass_WDChartSerie* first = series ? series->Serie(0) : nullptr;
    // The first series alone names the query. The name is empty when there is no series or when
    // the first one has no data source, even if a later one has.
    return first && first->DataSource() ? first->DataSource()->QueryName() : QString();
}

void TWClass_WDChartParams::LoadSgnSymTabs(const QString& changeBRLXDEF) const
{
    const TWClass_WDChartDesign* design = ChartDesign();
    if (!design)
        return;
    const TWClass_UserPolyLines* polyLines = design->UserPolyLines();
    // The null test sits in the loop condition, so a design without lines skips the loop and still
    // goes on to the symbols.
    for (qsizetype i = 0; polyLines && i < polyLines->Count(); ++i) {
        const TWClass_UserPolyLine* polyLine = polyLines->Area(i);
        // Each link of the chain may be missing and then gives null. The loader is called for such
        // an entry too, with null as its sign.
        const TWClass_SignOutLine* outline = polyLine ? polyLine->SignOutLine() : nullptr;
        // A chart area's fill loads like a report's.
        ReportLoadSignLibrary(outline ? outline->Sign() : nullptr, changeBRLXDEF);
    }
    const TWClass_UserSymbols* symbols = design->UserSymbols();
    for (qsizetype i = 0; symbols && i < symbols->Count(); ++i) {
        const TWClass_UserSymbol* symbol = symbols->Symbol(i);
        const TWClass_GraphicSymbol* graphicSymbol = symbol ? symbol->Symbol() : nullptr;
        const TWClass_SingleSymbol* defs = graphicSymbol ? graphicSymbol->SymbolDefs() : nullptr;
        // A library is loaded just when there is a registry and the symbol names a table; an entry
        // without one is passed over. The text given in changeBRLXDEF plays no part for symbols.
        if (TSGN_SymReg* registry = SymbolRegistry(); registry && defs && !defs->SymbTab().isEmpty())
            registry->LoadSymbolLib(defs->SymbTab(), true);
    }
}

TCTO_DiagrammTyp TWDChartTypeSource::GetChartType(const TW_Borlex& chartParams) const
{
    // The argument comes as the common base type, so its class is tested before the cast; an
    // object of another class reads as unknown.
    if (!chartParams.InheritsFrom(TWClass_WDChartParams::StaticClass()))
        return wdtUnknown;
    const TWClass_WDChart* chart = static_cast<const TWClass_WDChartParams&>(chartParams).WDChart();
    return chart ? chart->ChartType() : wdtUnknown;
}

const TWClass_WDChartParams* WDChart_ParamsAbove(const TW_Borlex& item)
{
    // Without a root above the item the result is null, since the cast leaves a null pointer as it
    // is. Callers have to test it.
    return static_cast<const TWClass_WDChartParams*>(
        item.GetParentClass(TWClass_WDChartParams::StaticClass()));
}

TCTO_DiagrammTyp WDChart_TypeAbove(const TW_Borlex& item)
{
    // Starts from an item below the root, where GetChartType expects the root itself. No root or
    // no chart object gives wdtUnknown, so callers need no null test of their own.
    const TWClass_WDChartParams* params = WDChart_ParamsAbove(item);
    const TWClass_WDChart* chart = params ? params->WDChart() : nullptr;
    return chart ? chart->ChartType() : wdtUnknown;
}
