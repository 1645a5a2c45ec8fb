/*
 * Holds the series of a time line chart: their stored settings, the point table a series fills at
 * run time, and the calculations that make the points drawable. A point carries a time stamp, a
 * value and a break mark. Statistics, aggregation and break detection work on stamps in days, so
 * they have to run before NormiereTimeRange overwrites the stamps with fractions of the axis
 * width. Aggregations read the point tables of other series, which they address by 1-based
 * position in the collection. The collection also gathers the common time span and passes queries,
 * formulas and selector changes on to its series.
 */
#include "charts/timeline/TW_WDTimeLineSeries.h"

#include "charts/timeline/TW_TimeLineCalendar.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "charts/model/TW_WDChartSeries.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "charts/model/TW_WDChart.h"
#include "querymodel/TW_PreSelection.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WDTimeLineSerieTimeRange, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineDataSource, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineCalculation, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineGraphic, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineSerie, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineSeries, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineDrawSeries, TW_Borlex)

namespace TWTimeLineSeriesDetail {

// The parameter objects of the series kinds, declared by number: those not built yet are kept as
// stored.
constexpr uint16_t ClassTimeLineSpecials = 393;
constexpr uint16_t ClassTimeLineFixedLine = 394;
constexpr uint16_t ClassTimeLineAggregation = 395;
constexpr uint16_t ClassTimeLineStackGraphic = 538;
constexpr uint16_t ClassMesFrequency = 650;
constexpr uint16_t ClassTimeLineRegression = 1127;
constexpr uint16_t ClassTimeLineGenerator = 1357;
constexpr uint16_t ClassTimeLineCheckedFixedLine = 1359;

// Looks the class up by number at run time, so this code needs no declaration of it. Callers
// therefore get a plain TW_Borlex and have to dynamic_cast before using anything specific to the
// kind.
const TW_MetaClass& ChildClass(uint16_t number)
{
    return TW_ClassRegistry::Current().BorlexClassOrBase(number);
}

// Rounded to four decimals, halves to even.
double RoundTo4(double x)
{
    // Exact halves go to the even neighbour under the default rounding mode: 0.03125 becomes
    // 312.5, then 312, and comes back as 0.0312.
    return std::nearbyint(x * 10000.0) / 10000.0;
}

// Accepts null, so AfterComplete can pass child objects straight from their getters without
// testing each one.
void SetHelp(TW_Borlex* object, int32_t id)
{
    if (object)
        object->SetHelpClassID(id);
}

} // namespace TWTimeLineSeriesDetail

// --- Series time range ---

void TWClass_WDTimeLineSerieTimeRange::InitProperties()
{
    using namespace TWTimeLineSeriesDetail;
    TW_Borlex::InitProperties();
    // The flag gets no default here, while both ends below do. The window is thus stored with
    // usable ends even when it is off, and users of the range must test UseTimeRange before they
    // apply it.
    InitProperty<TW_PropertyByte>(PropUseTimeRange);
    if (InitProperty<TW_PropertyDateTime>(PropStartAbsolute))
        SetStartAbsolute(TimeLineCalendar::FirstOfJanuary(-1));
    if (InitProperty<TW_PropertyDateTime>(PropEndAbsolute))
        SetEndAbsolute(TimeLineCalendar::FirstOfJanuary(1));
}

// --- Data source ---

void TWClass_WDTimeLineDataSource::InitProperties()
{
    using namespace TWTimeLineSeriesDetail;
    TW_Borlex::InitProperties();
    // Here and in the other InitProperties methods a default is assigned only when InitProperty
    // returns true. Keep a new default inside such a test, or it would be assigned on each call
    // regardless of that answer.
    if (InitProperty<TW_PropertyByte>(PropDataSourceType))
        SetDataSourceType(8);
    if (InitProperty<TW_PropertyWord16>(PropINVObjIndex))
        SetINVObjIndex(1);
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitProperty<TW_PropertyString>(PropFormula);
    InitBorlexClass<TWClass_PreSelection>(PropPreSelection);
    if (InitProperty<TW_PropertyString>(PropQueryName))
        SetQueryName(u"->UTQREP"_s);
    // Created through the registry, so the child may be of the base class only. CheckMesFrequency
    // allows for that with a dynamic_cast.
    InitBorlexClass(ChildClass(ClassMesFrequency), PropMesFrequency);
    InitProperty<TW_PropertyByte>(PropNULLNumericToZero);
}

QString TWClass_WDTimeLineDataSource::GetUserClassName() const
{
    return LocalizedString(3583);
}

void TWClass_WDTimeLineDataSource::TreeViewUI_CreateChildNodes()
{
    // The preselection is offered in the tree only for a data source type other than 0; it still
    // exists as a child when it is hidden.
    if (DataSourceType() != 0 && PreSelection())
        TreeViewUI_AddChildClass(PreSelection());
    if (MesFrequency())
        TreeViewUI_AddChildClass(MesFrequency());
}

TW_Borlex* TWClass_WDTimeLineDataSource::GetFrameInfoHandler()
{
    // Hands frame questions to the enclosing graphic element and falls back to this object when
    // there is none, so the result is not null.
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_PreSelection* TWClass_WDTimeLineDataSource::PreSelection() const
{
    return ChildAs<TWClass_PreSelection>(PropPreSelection);
}

// --- Calculation ---

void TWClass_WDTimeLineCalculation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropAxisType);
    InitProperty<TW_PropertyByte>(PropCalcType);
    // These defaults matter only once CalcType is something other than tlca_cData, because
    // CheckCalcStatistic leaves the points alone for that type.
    if (InitProperty<TW_PropertyByte>(PropStatisticType))
        SetStatisticType(tsm_Mean);
    if (InitProperty<TW_PropertyByte>(PropTimeRangeType))
        SetTimeRangeType(tiaxrt_months);
    if (InitProperty<TW_PropertyByte>(PropTimePosType))
        SetTimePosType(tiaxp_middle);
}

QString TWClass_WDTimeLineCalculation::GetUserClassName() const
{
    return LocalizedString(1469);
}

// --- Graphic ---

void TWClass_WDTimeLineGraphic::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawCurve))
        SetDrawCurve(true);
    InitBorlexClass<TWClass_SignOutLine>(PropCurveSignOutLine);
    InitProperty<TW_PropertyByte>(PropBreakCurve);
    // Value and unit belong together: GetBreakTimeDiff multiplies them, so the defaults mean a
    // limit of one day. They take effect only when BreakCurve is on.
    if (InitProperty<TW_PropertyWord32>(PropBreakCurveValue))
        SetBreakCurveValue(1);
    if (InitProperty<TW_PropertyByte>(PropBreakCurveTime))
        SetBreakCurveTime(tiaxrt_days);
    InitProperty<TW_PropertyByte>(PropDrawBar);
    InitBorlexClass<TWClass_SignOutLine>(PropBarSignOutLine);
    if (InitProperty<TW_PropertyWord16>(PropBarWide))
        SetBarWide(50);
    InitProperty<TW_PropertyByte>(PropBarBreakOnly);
    InitProperty<TW_PropertyByte>(PropDrawSymbols);
    InitBorlexClass<TWClass_DataSeqSymbol>(PropSymbol);
    InitProperty<TW_PropertyByte>(PropSymbolsBreakOnly);
    InitBorlexClass<TWClass_WDChartPointLabel>(PropPointLabel);
    InitProperty<TW_PropertyByte>(PropBarComplete);
    InitBorlexClass<TWClass_SignOutLine>(PropStackSignOutLine);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetShowInLegend(true);
    InitProperty<TW_PropertyByte>(PropDrawStair);
    InitProperty<TW_PropertyByte>(PropDrawToEndOfChart);
    InitProperty<TW_PropertyByte>(PropBreakCurveNULLValues);
}

QString TWClass_WDTimeLineGraphic::GetUserClassName() const
{
    return LocalizedString(3167);
}

void TWClass_WDTimeLineGraphic::TreeViewUI_CreateChildNodes()
{
    // The tree depends on the owning series, for its stack membership and its type, so a graphic
    // with any other parent shows no children.
    const auto* serie = dynamic_cast<const TWClass_WDTimeLineSerie*>(ParentBorlex());
    if (!serie)
        return;
    const auto add = [this](TW_Borlex* child) {
        if (child)
            TreeViewUI_AddChildClass(child);
    };
    // Each style object appears only while the option that uses it is on. Switching an option off
    // hides its object but does not remove it.
    if (DrawCurve())
        add(CurveSignOutLine());
    if (DrawBar())
        add(BarSignOutLine());
    // Being in a stack is not a setting of this graphic. It follows from whether some stack
    // aggregation of the collection names the series as a source.
    if (serie->IsInStack())
        add(StackSignOutLine());
    if (DrawSymbols())
        add(Symbol());
    // The point label is offered only for raw data points; DoDrawLabels tests the same conditions,
    // so the two should be changed together.
    if (serie->SerieType() == wdtlsData && serie->Calculation() && serie->Calculation()->CalcType() == tlca_cData)
        add(PointLabel());
}

// Converts the break limit to days, the unit of the time stamps before they are normalised. 3
// hours give 3 / 24 = 0.125 and 2 years give 730.5. Months, and any unit the switch does not list,
// count as 30.4375 days, a twelfth of 365.25.
double TWClass_WDTimeLineGraphic::GetBreakTimeDiff() const
{
    double unit = 30.4375;
    switch (BreakCurveTime()) {
    case tiaxrt_minutes: unit = 1.0 / 1440.0; break;
    case tiaxrt_hours: unit = 1.0 / 24.0; break;
    case tiaxrt_days: unit = 1.0; break;
    case tiaxrt_years: unit = 365.25; break;
    default: break;
    }
    return BreakCurveValue() * unit;
}

// --- Series ---

TWClass_WDTimeLineSerie::TWClass_WDTimeLineSerie() = default;
TWClass_WDTimeLineSerie::~TWClass_WDTimeLineSerie() = default;

void TWClass_WDTimeLineSerie::InitProperties()
{
    using namespace TWTimeLineSeriesDetail;
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropUserCaption);
    if (InitProperty<TW_PropertyByte>(PropSerieType))
        SetSerieType(wdtlsData);
    InitBorlexClass<TWClass_WDTimeLineDataSource>(PropDataSource);
    InitBorlexClass<TWClass_WDTimeLineCalculation>(PropCalculation);
    InitBorlexClass<TWClass_WDTimeLineGraphic>(PropGraphic);
    // The children created through ChildClass come from the registry by number, the others by
    // their C++ type. Code that reads the numbered ones, such as AggregationParams, has to cope
    // with an object that lacks the expected interface.
    InitBorlexClass(ChildClass(ClassTimeLineSpecials), PropCalculatedLines);
    InitBorlexClass(ChildClass(ClassTimeLineFixedLine), PropFixedLine);
    InitBorlexClass(ChildClass(ClassTimeLineAggregation), PropAggregation);
    InitBorlexClass<TWClass_LegendMacros>(PropLegendMacros);
    InitBorlexClass(ChildClass(ClassTimeLineStackGraphic), PropStackGraphic);
    InitBorlexClass<TWClass_WDTimeLineSerieTimeRange>(PropTimeRange);
    InitBorlexClass(ChildClass(ClassTimeLineRegression), PropRegression);
    InitBorlexClass(ChildClass(ClassTimeLineGenerator), PropGenerator);
    InitBorlexClass(ChildClass(ClassTimeLineCheckedFixedLine), PropCheckedFixedLine);
}

// Creates the state that is not part of the stored properties: the point table, the regression
// window and the special macros. The series owns all three and DoneRuntimeFields releases them, so
// the methods that dereference FPictures may only run between these two calls.
void TWClass_WDTimeLineSerie::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FPictures = NewPictureTable();
    FRegressionTimeRange = TW_Borlex::CreateRoot<TWClass_WDTimeLineSerieTimeRange>();
    FSpecialMacros = TW_Borlex::CreateRoot<TWClass_LegendMacros>();
    // The results are reset first and given their options afterwards, since assigning a fresh
    // object would wipe the options. The full statistic also asks for the normalised weighted
    // average, the range statistic does not.
    FullStatisticResults = TSummaryStatisticResults();
    FullStatisticResults.StatisticOptions =
        TSummaryStatisticOption::tsumsto_WeightedAvarage | TSummaryStatisticOption::tsumsto_NormiereWeightedAvarage;
    RangeStatisticResults = TSummaryStatisticResults();
    RangeStatisticResults.StatisticOptions = TSummaryStatisticOption::tsumsto_WeightedAvarage;
    UseRegressionTimeRange = false;
    ConvertIDIndex = 0;
}

void TWClass_WDTimeLineSerie::DoneRuntimeFields()
{
    // Own objects are released before the base class is taken down, the reverse of the order in
    // InitRuntimeFields. After this HasPictures answers false, because it tests the table pointer
    // first.
    FPictures.reset();
    FRegressionTimeRange.reset();
    FSpecialMacros.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_WDTimeLineSerie::AfterComplete()
{
    using namespace TWTimeLineSeriesDetail;
    TW_Borlex::AfterComplete();
    SetHelpClassID(475);
    // The source and the graphic are tested because their own children are fetched from them. The
    // remaining objects can be passed as they are, since SetHelp skips null.
    if (TWClass_WDTimeLineDataSource* source = DataSource()) {
        SetHelp(source, 523);
        SetHelp(source->PreSelection(), 525);
        SetHelp(source->MesFrequency(), 5797);
    }
    SetHelp(Calculation(), 707);
    if (TWClass_WDTimeLineGraphic* graphic = Graphic()) {
        SetHelp(graphic, 533);
        SetHelp(graphic->CurveSignOutLine(), 539);
        SetHelp(graphic->BarSignOutLine(), 2631);
        SetHelp(graphic->StackSignOutLine(), 5485);
        SetHelp(graphic->Symbol(), 2636);
        SetHelp(graphic->PointLabel(), 535);
    }
    SetHelp(CalculatedLines(), 709);
    SetHelp(Aggregation(), 2639);
    SetHelp(StackGraphic(), 5498);
    SetHelp(FixedLine(), 2640);
    SetHelp(LegendMacros(), 2779);
}

QString TWClass_WDTimeLineSerie::GetUserClassName() const
{
    const QString caption = UserCaption();
    // Without a caption the series shows a localized default name. This is a display name only:
    // SERIES_GetSerieByTypeAndCaption compares the stored caption, so the default name does not
    // find the series.
    return caption.isEmpty() ? LocalizedString(3554) : caption;
}

void TWClass_WDTimeLineSerie::TreeViewUI_CreateChildNodes()
{
    const auto add = [this](TW_Borlex* child) {
        if (child)
            TreeViewUI_AddChildClass(child);
    };
    switch (SerieType()) {
    case wdtlsData:
        // The casts give the braced list one common element type, which the range loop needs,
        // because the getters return different pointer classes.
        for (TW_Borlex* child : {static_cast<TW_Borlex*>(DataSource()), static_cast<TW_Borlex*>(Calculation()),
                                 static_cast<TW_Borlex*>(Graphic()), CalculatedLines(),
                                 static_cast<TW_Borlex*>(LegendMacros())})
            add(child);
        break;
    case wdtlsAggregation: {
        // An aggregation without readable parameters is shown like an ordinary one. A stack has
        // its own graphic object, so it gets that one instead of the calculation, graphic,
        // calculated lines and legend macros.
        const std::optional<TTimeLineAggregationParams> params = AggregationParams();
        add(Aggregation());
        if (params && params->Statistic == tsm_Stack) {
            add(StackGraphic());
            break;
        }
        for (TW_Borlex* child : {static_cast<TW_Borlex*>(Calculation()), static_cast<TW_Borlex*>(Graphic()),
                                 CalculatedLines(), static_cast<TW_Borlex*>(LegendMacros())})
            add(child);
        break;
    }
    case wdtlsFixedLine:
        add(FixedLine());
        add(LegendMacros());
        break;
    case wdtlsRegression:
    case wdtlsGenerator:
        add(SerieType() == wdtlsRegression ? Regression() : Generator());
        add(Calculation());
        add(Graphic());
        add(LegendMacros());
        break;
    case wdtlsCheckedFixedLine:
        // The checked fixed line's own children (its source link and events) come with it.
        add(CheckedFixedLine());
        add(FixedLine());
        add(LegendMacros());
        break;
    }
}

TW_Borlex* TWClass_WDTimeLineSerie::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_WDTimeLineDataSource* TWClass_WDTimeLineSerie::DataSource() const
{
    return ChildAs<TWClass_WDTimeLineDataSource>(PropDataSource);
}

TWClass_WDTimeLineCalculation* TWClass_WDTimeLineSerie::Calculation() const
{
    return ChildAs<TWClass_WDTimeLineCalculation>(PropCalculation);
}

TWClass_WDTimeLineGraphic* TWClass_WDTimeLineSerie::Graphic() const
{
    return ChildAs<TWClass_WDTimeLineGraphic>(PropGraphic);
}

TWClass_LegendMacros* TWClass_WDTimeLineSerie::LegendMacros() const
{
    return ChildAs<TWClass_LegendMacros>(PropLegendMacros);
}

TWClass_WDTimeLineSerieTimeRange* TWClass_WDTimeLineSerie::TimeRange() const
{
    return ChildAs<TWClass_WDTimeLineSerieTimeRange>(PropTimeRange);
}

// The cast answers null both for a missing aggregation object and for one whose class does not
// implement the interface. Either way the result is nullopt, which callers treat as nothing to
// aggregate.
std::optional<TTimeLineAggregationParams> TWClass_WDTimeLineSerie::AggregationParams() const
{
    if (const auto* source = dynamic_cast<const IWDTimeLineAggregationSource*>(Aggregation()))
        return source->AggregationParams();
    return std::nullopt;
}

TWClass_WDTimeLineSeries* TWClass_WDTimeLineSerie::Collection() const
{
    return dynamic_cast<TWClass_WDTimeLineSeries*>(ParentBorlex());
}

// Finds the 1-based place of this series by searching the collection for its own address. 0 means
// it is in no collection, so 0 must not be used as a reference. The position is not stored, so it
// shifts when series are inserted or removed before this one, and source lists or axis ranges that
// hold the number then refer to another series.
int32_t TWClass_WDTimeLineSerie::Position() const
{
    const TWClass_WDTimeLineSeries* series = Collection();
    if (!series)
        return 0;
    for (qsizetype i = 0; i < series->Count(); ++i)
        if (series->Serie(i) == this)
            return static_cast<int32_t>(i + 1);
    return 0;
}

std::unique_ptr<TWClass_Table> TWClass_WDTimeLineSerie::NewPictureTable()
{
    return TWClass_MesdataInvidList::CreateTimeLinePointTable();
}

// Replaces the table object instead of emptying it. References or record pointers taken from the
// old table are dangling afterwards and must be fetched again.
void TWClass_WDTimeLineSerie::ClearPictures()
{
    FPictures = NewPictureTable();
}

bool TWClass_WDTimeLineSerie::HasPictures() const
{
    return FPictures && FPictures->RecordCount() > 0;
}

void TWClass_WDTimeLineSerie::GetUsedDatTypes(QStringList& list) const
{
    // Only data series read a formula, so the other kinds add nothing even if their data source
    // child still holds one.
    if (SerieType() == wdtlsData && DataSource())
        Ext_MacroTablePrefixes(DataSource()->Formula(), list);
}

void TWClass_WDTimeLineSerie::CalculateSummaryStatistic(double& minTimeStamp, double& maxTimeStamp)
{
    // The two stamps are passed on by reference, so that one pair can be handed from series to
    // series and end up covering them all. The series' own figures go to FullStatisticResults.
    FPictures->CalculateParameterStatistic(ColTime, ColValue, minTimeStamp, maxTimeStamp, FullStatisticResults);
}

int32_t TWClass_WDTimeLineSerie::CalculateShowRangeStatistic(bool useNormValues)
{
    // Writes only RangeStatisticResults, so the figures for the full time span stay available
    // beside those for the shown range.
    return FPictures->CalculateRangeStatistic(ColTime, ColValue, useNormValues, RangeStatisticResults);
}

// Maps time stamps in days to fractions of the axis: (stamp - start) / scale. It overwrites the
// time column, so it may run once per filling of the table; a second run would take the fractions
// for day numbers. FullStatisticResults must already hold SerieMinX and SerieMaxX, which are read
// in days and written to separate normalised fields.
void TWClass_WDTimeLineSerie::NormiereTimeRange(const TWClass_WDTimeAxisRange& timeAxisRange,
                                                double fullMinTimeStamp, double fullMaxTimeStamp)
{
    using namespace TWTimeLineSeriesDetail;
    // Fixed lines have no points of their own and are placed by their window alone, so only the
    // other types need a filled table.
    if (!IsFixedLineType() && !HasPictures())
        return;
    const double scale = timeAxisRange.GetOutHorScale(fullMinTimeStamp, fullMaxTimeStamp);
    // Written as a negation so that a NaN scale is turned away as well as zero and negative ones.
    // Everything stays unnormalised in that case.
    if (!(scale > 0.0))
        return;
    double start = 0.0, end = 0.0;
    timeAxisRange.FinalStartEnd(fullMinTimeStamp, fullMaxTimeStamp, start, end);
    if (IsFixedLineType()) {
        const TWClass_WDTimeLineSerieTimeRange* window = TimeRange();
        if (window && window->UseTimeRange()) {
            // With an axis start of day 100 and a scale of 200 days, a window starting at day 150
            // gives 50 / 200 = 0.25. A window that begins before the axis is held at 0. Without a
            // window the line spans the whole axis from 0 to 1.
            FullStatisticResults.NSerieMinX = std::clamp((window->StartAbsolute() - start) / scale, 0.0, 1.0);
            FullStatisticResults.NSerieMaxX = (window->EndAbsolute() - start) / scale;
        } else {
            FullStatisticResults.NSerieMinX = 0.0;
            FullStatisticResults.NSerieMaxX = 1.0;
        }
        return;
    }
    const TWClass_WDTimeLineGraphic* graphic = Graphic();
    const bool breakCurve = graphic && graphic->BreakCurve();
    const double b = graphic ? graphic->GetBreakTimeDiff() : 0.0;
    const int32_t n = FPictures->RecordCount();
    // The stamps are copied first because the loop overwrites record i before it measures the gap
    // from i to i + 1. Gaps have to be measured in days, the unit of the break limit b.
    std::vector<double> stamps(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        stamps[size_t(i)] = FPictures->GetRecord(i)->GetValueReal(ColTime);
    // Starts above the limit, so the first point counts as having a break in front of it. It can
    // then be marked as isolated when the next gap is too long as well.
    double previousGap = b + 1.0;
    for (int32_t i = 0; i < n; ++i) {
        TWClass_Record* record = FPictures->GetRecord(i);
        record->SetValueReal(ColTime, 6, RoundTo4((stamps[size_t(i)] - start) / scale));
        if (!breakCurve)
            continue;
        if (i + 1 < n) {
            const double gap = stamps[size_t(i) + 1] - stamps[size_t(i)];
            // Mark 1 means a break after this point, mark 2 a break on both sides, so the point
            // stands alone. With b = 1 and stamps 0, 5, 5.5, 6, 9 the gaps are 5, 0.5, 0.5, 3: the
            // point at 0 gets 2, the one at 6 gets 1, the others up to there none.
            if (gap > b)
                record->SetValue(ColBreak, previousGap > b ? u"2"_s : u"1"_s);
            // The last point has no gap after it and counts as a break there. In the example above
            // the gap of 3 before it makes it a 2. A table with a single point gets no mark.
            previousGap = gap;
        } else if (n >= 2) {
            record->SetValue(ColBreak, previousGap > b ? u"2"_s : u"1"_s);
        }
    }
    FullStatisticResults.NSerieMinX = (FullStatisticResults.SerieMinX - start) / scale;
    FullStatisticResults.NSerieMaxX = (FullStatisticResults.SerieMaxX - start) / scale;
}

void TWClass_WDTimeLineSerie::CheckMesFrequency()
{
    const TWClass_WDTimeLineDataSource* source = DataSource();
    // A null source, a null frequency and a frequency object of another class all end up as null
    // here, and the points are then left as they are.
    if (const auto* frequency = source ? dynamic_cast<const TWClass_WDMesFrequency*>(source->MesFrequency()) : nullptr)
        frequency->SelectPoints(*FPictures, ColTime);
}

// Removes points without a value and puts a break mark on the point before them, so the curve is
// not drawn across the hole. Values 4, empty, empty, 7 leave 4 and 7 with mark 1 on the 4. Empty
// points at the start vanish without a mark.
void TWClass_WDTimeLineSerie::CheckLineBreakNULL()
{
    int32_t i = 0;
    while (i < FPictures->RecordCount()) {
        if (!FPictures->GetRecord(i)->GetValueEmpty(ColValue)) {
            ++i;
            continue;
        }
        // The index stays where it is after a deletion, because the next record has moved into
        // this place. Advancing would skip the second of two empty points in a row.
        FPictures->DeleteRecord(i);
        if (i > 0)
            FPictures->GetRecord(i - 1)->SetValue(ColBreak, u"1"_s);
    }
}

// Replaces the points by one statistic per time range, as the calculation asks. Raw data and
// aggregations are left alone; the latter get their values from CalcAggregation.
void TWClass_WDTimeLineSerie::CheckCalcStatistic()
{
    const TWClass_WDTimeLineCalculation* calc = Calculation();
    if (SerieType() == wdtlsAggregation || !calc || calc->CalcType() == tlca_cData)
        return;
    const TStatisticMethod method = calc->StatisticType();
    // Routes the chosen statistic into the value column and gives -1 for the others, so the result
    // has the same layout as a raw point table. For tsm_Max only the argument for the maximum is
    // ColValue.
    const auto column = [method](TStatisticMethod m) -> qsizetype { return method == m ? ColValue : -1; };
    auto result = NewPictureTable();
    FPictures->CalculateTimeStatistic(StatisticMethodBit(method), calc->TimeRangeType(), calc->TimePosType(), 0,
                                      *result, ColTime, ColValue, column(tsm_Mean), column(tsm_Sum), column(tsm_Min),
                                      -1, column(tsm_Max), -1, column(tsm_Median));
    // The result is built in a separate table and swapped in only now, since the old table is the
    // input of the calculation.
    FPictures = std::move(result);
}

bool TWClass_WDTimeLineSerie::DoDrawLabels() const
{
    if (SerieType() != wdtlsData || !Calculation() || Calculation()->CalcType() != tlca_cData || !Graphic())
        return false;
    const TW_Borlex* label = Graphic()->PointLabel();
    // Ident 1 of the point label switches the labels on.
    return label && label->GetPVBoolean(1);
}

bool TWClass_WDTimeLineSerie::IsInStack() const
{
    const TWClass_WDTimeLineSeries* series = Collection();
    const int32_t position = Position();
    if (!series || position == 0)
        return false;
    // Membership is recorded on the side of the stack, so every aggregation in the collection is
    // checked for this position. A series outside a collection cannot be in a stack.
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TWClass_WDTimeLineSerie* other = series->Serie(i);
        if (!other || other->SerieType() != wdtlsAggregation)
            continue;
        const std::optional<TTimeLineAggregationParams> params = other->AggregationParams();
        if (params && params->Statistic == tsm_Stack && params->SourceSeries.contains(position))
            return true;
    }
    return false;
}

bool TWClass_WDTimeLineSerie::IsBar() const
{
    // Describes the stack aggregation itself, not its sources: a source series that is drawn
    // within a bar stack answers false here.
    const std::optional<TTimeLineAggregationParams> params = AggregationParams();
    return params && params->Statistic == tsm_Stack && params->StackAsBars;
}

namespace TWTimeLineSeriesDetail {

// The extended ranges of the chart's Y axes (left, then right) that follow the series.
std::vector<TWClass_ExtValueAxisRange*> FollowingRanges(const TWClass_WDTimeLineSerie& serie)
{
    // Each axis contributes at most one range, and only if its range data is switched on and names
    // this series by position. The order is part of the contract: the macro methods below pair
    // texts with ranges by index.
    std::vector<TWClass_ExtValueAxisRange*> ranges;
    const auto* chart = dynamic_cast<const TWClass_WDChartParams*>(
        serie.GetParentClass(TWClass_WDChartParams::StaticClass()));
    const TWClass_WDTimeLineChart* timeLines =
        chart && chart->WDChart() ? chart->WDChart()->TimeLineChart() : nullptr;
    const int32_t position = serie.Position();
    if (!timeLines || position == 0)
        return ranges;
    for (const TWClass_WDTimeLineYAxis* axis : {timeLines->LeftYAxis(), timeLines->RightYAxis()}) {
        TWClass_ExtValueAxisRange* range =
            axis && axis->AxisParams() ? axis->AxisParams()->ExtValueAxisRange() : nullptr;
        if (range && range->RangeData() && range->RangeDataSerie() == position)
            ranges.push_back(range);
    }
    return ranges;
}

bool TakesMacroValue(TRangeDataType type)
{
    return type == TRangeDataType::trdt_MacroAbsolut || type == TRangeDataType::trdt_MacroMax;
}

} // namespace TWTimeLineSeriesDetail

// Adds two macros per following range, upper then lower, to a fresh list. With both axes
// following, indexes 0 and 1 belong to the left axis and 2 and 3 to the right.
// ExtValueAxisRangeFromMacros relies on this layout, so the axis settings must not change between
// the two calls.
void TWClass_WDTimeLineSerie::PrepareSpecialMacros()
{
    FSpecialMacros = TW_Borlex::CreateRoot<TWClass_LegendMacros>();
    for (const TWClass_ExtValueAxisRange* range : TWTimeLineSeriesDetail::FollowingRanges(*this)) {
        FSpecialMacros->AddMacro(range->UpperRangeMacro());
        FSpecialMacros->AddMacro(range->LowerRangeMacro());
    }
}

void TWClass_WDTimeLineSerie::ExtValueAxisRangeFromMacros()
{
    using namespace TWTimeLineSeriesDetail;
    qsizetype macro = 0;
    for (TWClass_ExtValueAxisRange* range : FollowingRanges(*this)) {
        const QString upper = FSpecialMacros->GetLegendText(macro);
        const QString lower = FSpecialMacros->GetLegendText(macro + 1);
        // Advances for each range, even if neither bound takes a macro value, because
        // PrepareSpecialMacros added both macros without looking at the type. Skipping here would
        // shift the texts of the second axis.
        macro += 2;
        // The OK flag records whether the text was a number. Bounds of other types keep both their
        // value and their flag.
        if (TakesMacroValue(range->UpperRangeDataType()))
            range->UpperRangeOK = Ext_TryStrToFloat(upper, range->UpperRange);
        if (TakesMacroValue(range->LowerRangeDataType()))
            range->LowerRangeOK = Ext_TryStrToFloat(lower, range->LowerRange);
    }
}

void TWClass_WDTimeLineSerie::NormiereStatistic(TWClass_ValueAxisParams& valueAxisParams)
{
    // Converts both result sets to the value axis. The originals stay untouched and the normalised
    // figures go to the NRes fields, so this can be repeated after the axis has changed.
    for (TSummaryStatisticResults* results : {&FullStatisticResults, &RangeStatisticResults}) {
        results->NRes_Min = valueAxisParams.NormiereEinzelWert(results->Res_Min);
        results->NRes_Max = valueAxisParams.NormiereEinzelWert(results->Res_Max);
        results->NRes_Mean = valueAxisParams.NormiereEinzelWert(results->Res_Mean);
        results->NRes_Median = valueAxisParams.NormiereEinzelWert(results->Res_Median);
        results->NRes_Sum = valueAxisParams.NormiereEinzelWert(results->Res_Sum);
        results->NRes_WeightedAvarage =
            valueAxisParams.NormiereEinzelWert(static_cast<double>(results->Res_WeightedAvarage));
    }
}

bool TWClass_WDTimeLineSerie::NeedSMPIds() const
{
    const TW_Borlex* graphic = GetParentClass(TWClass_Graphic::StaticClass());
    const auto* config = graphic ? dynamic_cast<const TWClass_GraphicExtConfig*>(
                                       graphic->GetChildObject(TWClass_Graphic::PropGraphicExtConfig))
                                 : nullptr;
    // Each link of the chain may be null, and the answer is then false. Only the parameter value 1
    // switches the ids on.
    const auto* parameters = config ? dynamic_cast<const TWClass_StringList*>(config->GraphicExtParameters()) : nullptr;
    return parameters && parameters->GetValue(u"RegressionEvents"_s).compare(u"1"_s, Qt::CaseInsensitive) == 0;
}

// --- Collection ---

void TWClass_WDTimeLineSeries::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WDTimeLineSerie::StaticClass());
}

void TWClass_WDTimeLineSeries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first, so that the settings below win over its defaults. A
    // minimum of 0 allows the collection to be emptied.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_WDTimeLineSerie::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = 3101;
    options.MinItemCount = 0;
}

QString TWClass_WDTimeLineSeries::GetUserClassName() const
{
    return LocalizedString(3808);
}

// Returns null for an index out of range and for an item of another class, which is why the loops
// in this class test the pointer before they use it.
TWClass_WDTimeLineSerie* TWClass_WDTimeLineSeries::Serie(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return dynamic_cast<TWClass_WDTimeLineSerie*>(item);
}

TWClass_WDTimeLineSerie* TWClass_WDTimeLineSeries::AddSerie(TWDTimeLineSerieType type, const QString& caption)
{
    auto* serie = AddClassToCollection<TWClass_WDTimeLineSerie>();
    serie->SetSerieType(type);
    serie->SetUserCaption(caption);
    return serie;
}

// Clears what is derived from the points together with the points: legend texts and regression
// results would otherwise still describe the old data. Settings stay as they are.
void TWClass_WDTimeLineSeries::ClearPictures()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSerie* serie = Serie(i)) {
            serie->ClearPictures();
            if (TWClass_LegendMacros* macros = serie->LegendMacros())
                macros->ResetLegendTexts();
            if (auto* regression = dynamic_cast<TWClass_WDTimeLineRegression*>(serie->Regression()))
                regression->ClearGraphicResults();
        }
}

bool TWClass_WDTimeLineSeries::HasPictures() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WDTimeLineSerie* serie = Serie(i); serie && serie->HasPictures())
            return true;
    return false;
}

void TWClass_WDTimeLineSeries::GetUsedDatTypes(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WDTimeLineSerie* serie = Serie(i))
            serie->GetUsedDatTypes(list);
}

void TWClass_WDTimeLineSeries::CalculateSummaryStatistic()
{
    // Both ends start at marker values, and the series then widen them through the references.
    // Only data and aggregation series take part.
    MinTimeStamp = TSummaryStatisticResults::FirstValueDateUnset;
    MaxTimeStamp = TSummaryStatisticResults::LastValueDateUnset;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WDTimeLineSerie* serie = Serie(i);
        if (serie && (serie->SerieType() == wdtlsData || serie->SerieType() == wdtlsAggregation))
            serie->CalculateSummaryStatistic(MinTimeStamp, MaxTimeStamp);
    }
    // If no series supplied a stamp, the axis still needs a span: from 1 January five years back
    // to 31 December five years ahead. In 2020 that is 1 January 2015 to 31 December 2025.
    if (MinTimeStamp == TSummaryStatisticResults::FirstValueDateUnset) {
        const int year = QDate::currentDate().year();
        MinTimeStamp = TimeLineCalendar::ToDayNumber(QDateTime(QDate(year - 5, 1, 1), QTime(0, 0), Qt::UTC));
        MaxTimeStamp = TimeLineCalendar::ToDayNumber(QDateTime(QDate(year + 5, 12, 31), QTime(0, 0), Qt::UTC));
    }
}

void TWClass_WDTimeLineSeries::CalcAggregation(TWClass_WDTimeLineSerie& aggSerie)
{
    if (const std::optional<TTimeLineAggregationParams> params = aggSerie.AggregationParams())
        CalcAggregation(aggSerie, *params);
}

// Joins the points of the source series by time stamp and writes one value per stamp, or one per
// source for a stack, into the table of aggSerie. The sources are read as they stand, so an
// aggregation used as a source must have been calculated before, and none of them may be
// normalised yet.
void TWClass_WDTimeLineSeries::CalcAggregation(TWClass_WDTimeLineSerie& aggSerie,
                                               const TTimeLineAggregationParams& params)
{
    using Col = TWClass_WDTimeLineSerie;
    aggSerie.ClearPictures();
    const int32_t ownPosition = aggSerie.Position();
    // A stack that names itself stays empty, because the old points are already gone. The other
    // statistics merely leave out their own series in the loop below.
    if (params.Statistic == tsm_Stack && params.SourceSeries.contains(ownPosition))
        return;
    std::vector<const TWClass_WDTimeLineSerie*> sources;
    for (const int32_t id : params.SourceSeries) {
        const TWClass_WDTimeLineSerie* source = SerieAt(id);
        if (!source || source == &aggSerie ||
            (source->SerieType() != wdtlsData && source->SerieType() != wdtlsAggregation))
            continue;
        sources.push_back(source);
    }
    if (sources.empty())
        return;
    // A regression can impose its own window at run time, which then takes precedence over the
    // stored one. Both ends are inclusive, and the window is applied to stamps in days.
    const TWClass_WDTimeLineSerieTimeRange* window =
        aggSerie.UseRegressionTimeRange ? &aggSerie.RegressionTimeRange() : aggSerie.TimeRange();
    const bool windowed = window && window->UseTimeRange();
    // The work rows: the time stamp text and the value text of each source (empty: none), in the
    // order the stamps were first met.
    struct TWorkRow
    {
        QString Stamp;
        std::vector<QString> Values;
    };
    std::vector<TWorkRow> rows;
    // Maps a stamp to an index and not to a pointer, since the rows move in memory while the
    // vector grows.
    std::map<QString, size_t> rowOfStamp;
    const size_t k = sources.size();
    for (size_t column = 0; column < k; ++column) {
        const TWClass_Table& pictures = sources[column]->Pictures();
        for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
            const TWClass_Record* point = pictures.GetRecord(i);
            const double t = point->GetValueReal(Col::ColTime);
            if (windowed && (t < window->StartAbsolute() || t > window->EndAbsolute()))
                continue;
            // Stamps are matched by their text, not as numbers, so points fall into one row only
            // if both tables write the time in the same way.
            const QString stamp = point->GetValue(Col::ColTime);
            auto found = rowOfStamp.find(stamp);
            if (found == rowOfStamp.end()) {
                // The index is taken before the row is appended, so rows.size() is exactly the
                // place the new row will get.
                found = rowOfStamp.emplace(stamp, rows.size()).first;
                rows.push_back({stamp, std::vector<QString>(k)});
            }
            // If one source has two points with the same stamp, the later one replaces the
            // earlier. A point without a value still creates the row but leaves its cell empty.
            rows[found->second].Values[column] = point->GetValue(Col::ColValue);
        }
    }
    // Fetched after ClearPictures, which has put a new table in place of the old one.
    TWClass_Table& result = aggSerie.Pictures();
    const auto append = [&](const QString& stamp, double value) {
        TWClass_Record* record = result.AppendRecord();
        record->SetValue(Col::ColTime, stamp);
        record->SetValueReal(Col::ColValue, 6, value);
    };
    const auto qualifies = [&](const TWorkRow& row) {
        // With tlago_AllValues incomplete rows take part too; otherwise a stamp counts only if
        // every source has a value for it. The sources skipped above do not count as missing.
        return params.AggregationType == tlago_AllValues ||
               std::all_of(row.Values.begin(), row.Values.end(), [](const QString& v) { return !v.isEmpty(); });
    };
    // In time order; records of one time stamp keep the order they are made in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TWorkRow& a, const TWorkRow& b) { return a.Stamp.toDouble() < b.Stamp.toDouble(); });
    for (const TWorkRow& row : rows) {
        if (!qualifies(row))
            continue;
        if (params.Statistic == tsm_Stack) {
            std::vector<double> values(k);
            double total = 0.0;
            for (size_t c = 0; c < k; ++c) {
                // A source without a value adds 0, so each stamp still yields exactly k records
                // and the layers of the stack stay aligned from stamp to stamp.
                values[c] = row.Values[c].isEmpty() ? 0.0 : row.Values[c].toDouble();
                total += values[c];
            }
            // Goes from the last source to the first and peels the running total. Values 2, 3, 5
            // give the records 10, 5, 2, the upper edge of each layer with the top one first. As
            // bars the single heights 5, 3, 2 are written in the same order.
            for (size_t c = k; c-- > 0;) {
                append(row.Stamp, params.StackAsBars ? values[c] : total);
                total -= values[c];
            }
            continue;
        }
        std::vector<double> values;
        for (const QString& v : row.Values)
            if (!v.isEmpty())
                values.push_back(v.toDouble());
        // A row can consist of empty cells alone under tlago_AllValues. Skipping it keeps the mean
        // from dividing by zero and min and max from dereferencing the end.
        if (values.empty())
            continue;
        double value = 0.0;
        switch (params.Statistic) {
        case tsm_Sum:
        case tsm_Mean:
            for (const double v : values)
                value += v;
            if (params.Statistic == tsm_Mean)
                value /= double(values.size());
            break;
        case tsm_Min: value = *std::min_element(values.begin(), values.end()); break;
        case tsm_Max: value = *std::max_element(values.begin(), values.end()); break;
        // Subtracts the later sources from the first one that has a value: 10, 3, 2 give 5. The
        // order of SourceSeries therefore matters. If the first source is empty at a stamp, the
        // next one takes its role there.
        case tsm_Diff:
            value = values.front();
            for (size_t i = 1; i < values.size(); ++i)
                value -= values[i];
            break;
        default:
            // The median is not offered for aggregations: the mean stands for it.
            for (const double v : values)
                value += v;
            value /= double(values.size());
            break;
        }
        append(row.Stamp, value);
    }
}

// Answers with the formula of the first series on the axis, whereas SetFormula writes to all of
// them. After SetFormula the two agree, but before that the series of an axis may differ.
QString TWClass_WDTimeLineSeries::FindFormula(Ttlca_axis axis) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WDTimeLineSerie* serie = Serie(i);
            serie && serie->Calculation() && serie->Calculation()->AxisType() == axis && serie->DataSource())
            return serie->DataSource()->Formula();
    return QString();
}

void TWClass_WDTimeLineSeries::SetFormula(Ttlca_axis axis, const QString& formula)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSerie* serie = Serie(i);
            serie && serie->Calculation() && serie->Calculation()->AxisType() == axis && serie->DataSource())
            serie->DataSource()->SetFormula(formula);
}

void TWClass_WDTimeLineSeries::ShowSymbols(bool flag)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSerie* serie = Serie(i); serie && serie->Graphic())
            serie->Graphic()->SetDrawSymbols(flag);
}

// Sets limit and unit even when the flag is false, so the values are in place once breaking is
// switched on again.
void TWClass_WDTimeLineSeries::BreakCurves(bool flag, uint32_t breakValue, TTimeRange breakTime)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSerie* serie = Serie(i); serie && serie->Graphic()) {
            serie->Graphic()->SetBreakCurve(flag);
            serie->Graphic()->SetBreakCurveValue(breakValue);
            serie->Graphic()->SetBreakCurveTime(breakTime);
        }
}

TWClass_WDTimeLineSerie* TWClass_WDTimeLineSeries::SERIES_GetSerieByTypeAndCaption(TWDTimeLineSerieType type,
                                                                                  const QString& caption) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSerie* serie = Serie(i);
            serie && serie->SerieType() == type && serie->UserCaption() == caption)
            return serie;
    return nullptr;
}

void TWClass_WDTimeLineSeries::SERIES_GetNamesByType(TWDTimeLineSerieType type, QStringList& list) const
{
    SERIES_GetNamesByTypes({type}, list);
}

void TWClass_WDTimeLineSeries::SERIES_GetNamesByTypes(const QList<TWDTimeLineSerieType>& types,
                                                      QStringList& list) const
{
    // The list is replaced, not extended, unlike in GetUsedDatTypes. The entries are display
    // names, so series without a caption share the same default text.
    list.clear();
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WDTimeLineSerie* serie = Serie(i); serie && types.contains(serie->SerieType()))
            list.append(serie->GetUserClassName());
}

TW_Borlex* TWClass_WDTimeLineSeries::SERIES_GetRegression(const QString& caption) const
{
    const TWClass_WDTimeLineSerie* serie = SERIES_GetSerieByTypeAndCaption(wdtlsRegression, caption);
    return serie ? serie->Regression() : nullptr;
}

// Renames references to a frame query and reports the names in use. An empty old name only lists,
// and a null list only renames. The comparison covers the whole name after the prefix, so renaming
// A leaves AB alone.
void TWClass_WDTimeLineSeries::DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                                          QStringList* list)
{
    const QString prefix = u"-> "_s;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WDTimeLineSerie* serie = Serie(i);
        TWClass_WDTimeLineDataSource* source = serie ? serie->DataSource() : nullptr;
        // The prefix includes the blank after the arrow. Names without that blank, such as the
        // default of the data source, are neither renamed nor listed.
        if (!source || !source->QueryName().startsWith(prefix))
            continue;
        if (!oldName.isEmpty() && source->QueryName() == prefix + oldName)
            source->SetQueryName(prefix + newName);
        // Appended after the renaming, so the list holds the new name. A query used by two series
        // appears twice.
        if (list)
            list->append(source->QueryName());
    }
}

bool TWClass_WDTimeLineSeries::HasBar() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WDTimeLineSerie* serie = Serie(i); serie && serie->IsBar())
            return true;
    return false;
}

bool TWClass_WDTimeLineSeries::HasQVSelectors(std::vector<std::pair<QString, TWClass_Selector*>>* list) const
{
    bool found = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WDTimeLineSerie* serie = Serie(i);
        const TWClass_PreSelection* preSelection =
            serie && serie->DataSource() ? serie->DataSource()->PreSelection() : nullptr;
        if (preSelection && preSelection->HasQVSelectors(list)) {
            // Without a list the first hit settles the answer. With a list the loop has to go on,
            // so that the selectors of the remaining series are collected too.
            if (!list)
                return true;
            found = true;
        }
    }
    return found;
}

bool TWClass_WDTimeLineSeries::HasChangedQVSelectors(const QString& selectorName, const QString& selectorParam)
{
    bool changed = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WDTimeLineSerie* serie = Serie(i);
        TWClass_PreSelection* preSelection = serie && serie->DataSource() ? serie->DataSource()->PreSelection() : nullptr;
        // No early exit after a hit: the call goes to the preselection of each series, so one
        // match does not keep the later ones from receiving the selector parameter.
        if (preSelection && preSelection->HasChangedQVSelectors(selectorName, selectorParam))
            changed = true;
    }
    return changed;
}

// --- Draw series ---

void TWClass_WDTimeLineDrawSeries::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDTimeLineSeries>(PropSeries);
}

TWClass_WDTimeLineSeries* TWClass_WDTimeLineDrawSeries::Series() const
{
    return ChildAs<TWClass_WDTimeLineSeries>(PropSeries);
}

// The first series on the axis that has both a calculation and a data source decides. 0 is
// returned if there is none, which a caller cannot tell from a stored type of 0.
uint8_t TWClass_WDTimeLineDrawSeries::FindDataSourceType(Ttlca_axis axis) const
{
    const TWClass_WDTimeLineSeries* series = Series();
    for (qsizetype i = 0; series && i < series->Count(); ++i)
        if (const TWClass_WDTimeLineSerie* serie = series->Serie(i);
            serie && serie->Calculation() && serie->Calculation()->AxisType() == axis && serie->DataSource())
            return serie->DataSource()->DataSourceType();
    return 0;
}

QString TWClass_WDTimeLineDrawSeries::GetFrameQueryName() const
{
    const TWClass_WDTimeLineSeries* series = Series();
    const TWClass_WDTimeLineSerie* first = series ? series->Serie(0) : nullptr;
    // Only the first series is looked at. If it has no data source the name is empty, even when
    // later series have a query.
    return first && first->DataSource() ? first->DataSource()->QueryName() : QString();
}
