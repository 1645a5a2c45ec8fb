/*
 * Computes the lines a time series chart derives from its measured series: limit checks against a
 * fixed line, values generated from fitted coefficients, and statistic, macro or trend lines. The
 * generator and the checked fixed line belong to an owner series, take their points from another
 * series through a source link and filter them by the owner's window and the link's exclude slots.
 * The generator then writes points and tolerance bands back, while the checked line only fires
 * events. The calculated lines run in steps: macros are evaluated before they are normalised or
 * written into legends, and trends are fitted before their result tables are normalised.
 */
#include "charts/timeline/TW_WDTimeLineDerived.h"

#include "charts/regression/Ext_CurveFit.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WDTimeLineAggregation, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineStackGraphic, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineFixedLine, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineCheckedFixedLine, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineGenerator, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineSpecial, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineSpecials, TW_Borlex)

namespace TWWDTimeLineDerivedDetail {

// Marks a value that has not been set, such as the generator's constant before assignment or a
// band side that is not shown. It compares unequal to everything, itself included, so test for it
// with std::isnan.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
// Start value for the search in GesamtMacroMinMax. It is used with both signs, so the first macro
// value found normally replaces minimum and maximum alike.
constexpr double NoMinimum = 1.7e38;
// Text numbers for LocalizedString. Those of the line types are in LineTypeText.
constexpr uint16_t TextAggregation = 3427;
constexpr uint16_t TextPresentation = 3167;
constexpr uint16_t TextDefaultLine = 3425;
constexpr uint16_t TextPreferences = 1545;
constexpr uint16_t TextCalculatedLines = 3416;
constexpr uint16_t TextDoubleClick = 3256;
constexpr uint16_t TextAllValues = 3421;
constexpr uint16_t TextInterval = 1148;
constexpr uint16_t TextShownPeriod = 3420;
constexpr uint16_t TextObjectData = 3437;

// A line type without a text of its own gives 0. That includes tlsl_macro, which GetUserClassName
// answers before it gets here.
uint16_t LineTypeText(TtlsLine type)
{
    switch (type) {
    case tlsl_min: return 6152;
    case tlsl_mean: return 6149;
    case tlsl_max: return 6148;
    case tlsl_median: return 6150;
    case tlsl_TrendLinear: return 1425;
    case tlsl_TrendExponentiell: return 1428;
    case tlsl_TrendLogarithmisch: return 1430;
    case tlsl_TrendPolynomisch2: return 1431;
    case tlsl_TrendPolynomisch3: return 1432;
    case tlsl_weightedAvarage: return 4849;
    default: return 0;
    }
}

// The points of a series inside its own time window (both bounds included).
bool InWindow(const TWClass_WDTimeLineSerie* serie, double t)
{
    // No series, no range object or a switched-off range lets every point through. With a range
    // from 10 to 20, the times 10 and 20 pass and 20.5 does not; a NaN time fails an active range
    // because both comparisons are false.
    const TWClass_WDTimeLineSerieTimeRange* range = serie ? serie->TimeRange() : nullptr;
    return !range || !range->UseTimeRange() || (t >= range->StartAbsolute() && t <= range->EndAbsolute());
}

void AddNumericField(TWClass_Table& table, const QString& name)
{
    table.TableStructure()->FieldDefs()->AddField(name, u"N"_s, uint8_t(0), 20);
}

} // namespace TWWDTimeLineDerivedDetail

// --- Aggregation ---

void TWClass_WDTimeLineAggregation::InitProperties()
{
    // Defaults are written only where InitProperty answers true. An aggregation then starts as the
    // mean of points with equal time stamps.
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_IDList>(PropSourceSeries);
    if (InitProperty<TW_PropertyByte>(PropStatisticType))
        SetStatisticType(tsm_Mean);
    if (InitProperty<TW_PropertyByte>(PropAggregationType))
        SetAggregationType(tlago_EqualTimeStamp);
}

QString TWClass_WDTimeLineAggregation::GetUserClassName() const
{
    return LocalizedString(TWWDTimeLineDerivedDetail::TextAggregation);
}

TWClass_IDList* TWClass_WDTimeLineAggregation::SourceSeries() const
{
    return ChildAs<TWClass_IDList>(PropSourceSeries);
}

// Gathers the settings into a plain value, so the aggregation can work without reaching back into
// this object. The source series are passed as IDs and are not resolved here.
TTimeLineAggregationParams TWClass_WDTimeLineAggregation::AggregationParams() const
{
    TTimeLineAggregationParams params;
    if (const TWClass_IDList* ids = SourceSeries())
        for (qsizetype i = 0; i < ids->Count(); ++i)
            params.SourceSeries.append(int32_t(ids->GetID(i)));
    params.Statistic = StatisticType();
    params.AggregationType = AggregationType();
    // The bar setting is not stored here but comes from the stack graphic of the parent series.
    // Without a parent series or a stack graphic, StackAsBars is false.
    const auto* serie = dynamic_cast<const TWClass_WDTimeLineSerie*>(ParentBorlex());
    const auto* stack = serie ? dynamic_cast<const TWClass_WDTimeLineStackGraphic*>(serie->StackGraphic()) : nullptr;
    params.StackAsBars = stack && stack->StackGraphicType() == wdtsBar;
    return params;
}

// --- Stack graphic ---

void TWClass_WDTimeLineStackGraphic::InitProperties()
{
    // The starting state is a drawn percentage stack with a stack width of 50 and a bar width of
    // 30. PropStackComplete and PropBarSpacing get no explicit default.
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawStack))
        SetPVBoolean(PropDrawStack, true);
    if (InitProperty<TW_PropertyWord16>(PropStackWide))
        SetPVWord16(PropStackWide, 50);
    if (InitProperty<TW_PropertyByte>(PropStackGraphicType))
        SetStackGraphicType(wdtsPercent);
    InitProperty<TW_PropertyByte>(PropStackComplete);
    InitProperty<TW_PropertyInt32>(PropBarSpacing);
    if (InitProperty<TW_PropertyInt32>(PropBarWidth))
        SetPVInt32(PropBarWidth, 30);
}

QString TWClass_WDTimeLineStackGraphic::GetUserClassName() const
{
    return LocalizedString(TWWDTimeLineDerivedDetail::TextPresentation);
}

// --- Fixed line ---

void TWClass_WDTimeLineFixedLine::InitProperties()
{
    // A line is shown and listed in the legend from the start. The axis type and the fixed value
    // get no explicit default, so the value has to be set for the line to mean anything.
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropAxisType);
    InitProperty<TW_PropertyReal>(PropFixedValue);
    InitBorlexClass<TWClass_Line>(PropLine);
    if (InitProperty<TW_PropertyByte>(PropShowLine))
        SetShowLine(true);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetPVBoolean(PropShowInLegend, true);
}

QString TWClass_WDTimeLineFixedLine::GetUserClassName() const
{
    return LocalizedString(TWWDTimeLineDerivedDetail::TextDefaultLine);
}

TWClass_Line* TWClass_WDTimeLineFixedLine::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}

// --- Checked fixed line ---

void TWClass_WDTimeLineCheckedFixedLine::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TimeLineSourceLink>(PropTimeLineSourceLink, 1);
    InitBorlexClass<TWClass_RegressionMesValueEvents>(PropMesValueEvents, 2);
}

QString TWClass_WDTimeLineCheckedFixedLine::GetUserClassName() const
{
    return LocalizedString(TWWDTimeLineDerivedDetail::TextPreferences);
}

void TWClass_WDTimeLineCheckedFixedLine::TreeViewUI_CreateChildNodes()
{
    if (TimeLineSourceLink())
        TreeViewUI_AddChildClass(TimeLineSourceLink());
    if (MesValueEvents())
        TreeViewUI_AddChildClass(MesValueEvents());
}

// The enclosing graphic element answers for the frame; this object does so only when it has no
// such element.
TW_Borlex* TWClass_WDTimeLineCheckedFixedLine::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_TimeLineSourceLink* TWClass_WDTimeLineCheckedFixedLine::TimeLineSourceLink() const
{
    return ChildAs<TWClass_TimeLineSourceLink>(PropTimeLineSourceLink);
}

TWClass_RegressionMesValueEvents* TWClass_WDTimeLineCheckedFixedLine::MesValueEvents() const
{
    return ChildAs<TWClass_RegressionMesValueEvents>(PropMesValueEvents);
}

// Null when the parent is not a series; the calculations then return without doing anything.
TWClass_WDTimeLineSerie* TWClass_WDTimeLineCheckedFixedLine::OwnerSerie() const
{
    return dynamic_cast<TWClass_WDTimeLineSerie*>(ParentBorlex());
}

// Compares each point of the linked series with the owner's fixed value and lets the configured
// events react through OnValueCheckEvent. No new points are made, and each run checks all points
// again, so repeated calls can report the same sample again.
void TWClass_WDTimeLineCheckedFixedLine::CalcCheckedFixedLine()
{
    using Col = TWClass_WDTimeLineSerie;
    const TWClass_TimeLineSourceLink* link = TimeLineSourceLink();
    const TWClass_WDTimeLineSerie* source = link ? link->SourceSerie() : nullptr;
    TWClass_WDTimeLineSerie* owner = OwnerSerie();
    // Returns before anything is cleared: with a missing link or owner, the owner's earlier points
    // stay as they are.
    if (!source || !owner)
        return;
    // The owner has no points of its own in this mode. Its table is emptied and the loop below
    // does not refill it.
    owner->ClearPictures();
    // The limit belongs to the owner series, not to this object. Without a fixed line there, the
    // points are compared with 0.0.
    const auto* fixedLine = dynamic_cast<const TWClass_WDTimeLineFixedLine*>(owner->FixedLine());
    const double limit = fixedLine ? fixedLine->FixedValue() : 0.0;
    const TWClass_Table& points = source->Pictures();
    for (int32_t i = 0; i < points.RecordCount(); ++i) {
        const TWClass_Record* point = points.GetRecord(i);
        // The points come from the source series, but the time window applied is the owner's. A
        // window set on the source plays no part in this loop.
        const double t = point->GetValueReal(Col::ColTime);
        if (!TWWDTimeLineDerivedDetail::InWindow(owner, t))
            continue;
        TimeLineCheckDateTime(t);
        if (link->DateTimeInExcludeSlots(t))
            continue;
        // The ID is read as a real number and cut to an integer, so 12.0 becomes 12. Points with
        // ID 0 have no sample to report an event for and are passed over.
        const auto smpid = static_cast<int32_t>(point->GetValueReal(Col::ColSampleID));
        if (smpid == 0)
            continue;
        if (const TWClass_RegressionMesValueEvents* events = MesValueEvents())
            events->CheckAndFireEvents(smpid, limit, point->GetValueReal(Col::ColValue), OnValueCheckEvent);
    }
}

// Answers with the data source type of the series the link points to, or -1 when the link, the
// series or its data source is missing.
int32_t TWClass_WDTimeLineCheckedFixedLine::DestDataSourceType() const
{
    const TWClass_TimeLineSourceLink* link = TimeLineSourceLink();
    const TWClass_WDTimeLineSerie* serie = link ? link->SourceSerie() : nullptr;
    return serie && serie->DataSource() ? serie->DataSource()->DataSourceType() : -1;
}

// --- Generator ---

TWClass_WDTimeLineGenerator::TWClass_WDTimeLineGenerator() = default;
// Defined here, where the table class is fully declared, because destroying the owned work table
// needs its complete type.
TWClass_WDTimeLineGenerator::~TWClass_WDTimeLineGenerator() = default;

void TWClass_WDTimeLineGenerator::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropGeneratorType);
    InitBorlexClass<TWClass_TimeLineSourceLinks>(PropGeneratorSources, 2);
    // NaN means no constant has been assigned yet; 0 could not say so, as it is a possible
    // coefficient. AssignFromRegression or a caller replaces it.
    if (InitProperty<TW_PropertyReal>(PropConstCoefficient))
        SetConstCoefficient(TWWDTimeLineDerivedDetail::Nan);
    InitBorlexClass<TWClass_TimeLineSourceLink>(PropGeneratorMasterSource, 1);
    InitBorlexClass<TWClass_CurveVisualResults>(PropCurveVisualResults, 3);
}

void TWClass_WDTimeLineGenerator::InitRuntimeFields()
{
    // The empty table keeps FWorkTable usable before the first calculation. The field index of -1
    // and the NaN start date mark that no calculation has filled them yet.
    TW_Borlex::InitRuntimeFields();
    FWorkTable = TW_Borlex::CreateRoot<TWClass_Table>();
    FFieldIndex_Date = -1;
    FStartDateTime = TWWDTimeLineDerivedDetail::Nan;
}

void TWClass_WDTimeLineGenerator::DoneRuntimeFields()
{
    FWorkTable.reset();
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_WDTimeLineGenerator::GetUserClassName() const
{
    return LocalizedString(TWWDTimeLineDerivedDetail::TextPreferences);
}

void TWClass_WDTimeLineGenerator::TreeViewUI_CreateChildNodes()
{
    for (TW_Borlex* child : {static_cast<TW_Borlex*>(GeneratorMasterSource()),
                             static_cast<TW_Borlex*>(GeneratorSources()), static_cast<TW_Borlex*>(CurveVisualResults())})
        if (child)
            TreeViewUI_AddChildClass(child);
}

TW_Borlex* TWClass_WDTimeLineGenerator::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_TimeLineSourceLinks* TWClass_WDTimeLineGenerator::GeneratorSources() const
{
    return ChildAs<TWClass_TimeLineSourceLinks>(PropGeneratorSources);
}

TWClass_TimeLineSourceLink* TWClass_WDTimeLineGenerator::GeneratorMasterSource() const
{
    return ChildAs<TWClass_TimeLineSourceLink>(PropGeneratorMasterSource);
}

TWClass_CurveVisualResults* TWClass_WDTimeLineGenerator::CurveVisualResults() const
{
    return ChildAs<TWClass_CurveVisualResults>(PropCurveVisualResults);
}

TWClass_WDTimeLineSerie* TWClass_WDTimeLineGenerator::OwnerSerie() const
{
    return dynamic_cast<TWClass_WDTimeLineSerie*>(ParentBorlex());
}

// Builds one work row per accepted master point, lets the source links add their values to it, and
// computes one owner point per row from the coefficients. The same pass fills the tolerance bands
// and checks the measured master value against them. Without a master series or an owner nothing
// changes, and the earlier points remain.
void TWClass_WDTimeLineGenerator::CalcGeneratorLines()
{
    using namespace TWWDTimeLineDerivedDetail;
    using Col = TWClass_WDTimeLineSerie;
    TWClass_TimeLineSourceLink* master = GeneratorMasterSource();
    const TWClass_WDTimeLineSerie* masterSerie = master ? master->SourceSerie() : nullptr;
    TWClass_WDTimeLineSerie* owner = OwnerSerie();
    if (!masterSerie || !owner)
        return;
    TWClass_TimeLineSourceLinks* sources = GeneratorSources();
    // A new table for each run: the columns are added again below, and an old table would keep its
    // former columns and rows.
    FWorkTable = TW_Borlex::CreateRoot<TWClass_Table>();
    // The order of these calls fixes the column numbers used further down: 0 is the date, 1 the
    // master value and 2 the sample ID. The source links add their columns after these three, so a
    // new column must not be put in front or in between.
    AddNumericField(*FWorkTable, u"DATUM"_s);
    AddNumericField(*FWorkTable, master->GetUserClassName());
    AddNumericField(*FWorkTable, u"SMPID"_s);
    sources->AttachSourceStructuresToTable(*FWorkTable);
    FFieldIndex_Date = 0;
    // Must match the position of the master's column added above.
    master->RegrTableFieldIndex = 1;
    const TWClass_Table& points = masterSerie->Pictures();
    for (int32_t i = 0; i < points.RecordCount(); ++i) {
        const TWClass_Record* point = points.GetRecord(i);
        const double t = point->GetValueReal(Col::ColTime);
        if (!InWindow(owner, t))
            continue;
        TimeLineCheckDateTime(t);
        if (master->DateTimeInExcludeSlots(t))
            continue;
        TWClass_Record* row = FWorkTable->AppendRecord();
        row->SetValueReal(0, t);
        // Value and ID are copied as stored instead of being read as real numbers, so a missing
        // measurement stays recognisable when measuredOK is determined below.
        row->SetValue(1, point->GetValue(Col::ColValue));
        row->SetValue(2, point->GetValue(Col::ColSampleID));
    }
    // Merging comes after the master rows are in the table and before the dates are shifted, so
    // the links still meet absolute times.
    for (qsizetype i = 0; i < sources->Count(); ++i)
        sources->Link(i)->Merge2Series(*FWorkTable);
    // Dates are turned into distances from the first row, which keeps the numbers in the formula
    // small. Rows at 45000.25 and 45001.25 become 0 and 1, and FStartDateTime keeps 45000.25. With
    // fewer than two rows the start is 0 and the date stays absolute.
    FStartDateTime = 0.0;
    if (FWorkTable->RecordCount() >= 2) {
        FStartDateTime = FWorkTable->GetRecord(0)->GetValueReal(0);
        for (int32_t r = 0; r < FWorkTable->RecordCount(); ++r) {
            TWClass_Record* row = FWorkTable->GetRecord(r);
            // Row 0 is overwritten in the first pass, so the start must be held in FStartDateTime
            // and not be read from the table again.
            row->SetValueReal(0, row->GetValueReal(0) - FStartDateTime);
        }
    }
    // Runs after the shift, so the preparation sees the relative dates that the generator formula
    // uses as well.
    sources->DoPrepareInputValues(*FWorkTable);
    // The old points go only now, after the master's points have been copied into the work table.
    // The loop below only appends, so without this each run would add to the last one.
    owner->ClearPictures();
    TWClass_CurveVisualResults* results = CurveVisualResults();
    // The band tables are likewise only appended to in the loop, so the displays are cleared once
    // beforehand.
    if (results)
        results->ClearDisplays();
    for (int32_t r = 0; r < FWorkTable->RecordCount(); ++r) {
        const TWClass_Record* row = FWorkTable->GetRecord(r);
        // Undoes the shift for the drawn point, while the formula below reads the relative date
        // from the row. In the example above, the second point is computed with 1 but placed at
        // 45001.25.
        const double t = row->GetValueReal(0) + FStartDateTime;
        const double v = sources->GetGeneratorValue(*row, FFieldIndex_Date, ConstCoefficient());
        // A master point without a measured value still gets its computed point, but there is
        // nothing to check against the bands.
        bool measuredOK = false;
        const double measured = row->GetValueReal(1, measuredOK);
        TWClass_Record* point = owner->Pictures().AppendRecord();
        point->SetValueReal(Col::ColTime, t);
        point->SetValueReal(Col::ColValue, v);
        for (qsizetype k = 0; results && k < results->Count(); ++k) {
            TWClass_CurveVisualResult* result = results->Result(k);
            // Only shown tolerance bands are handled here; results with another calculation mode
            // get no band records from this loop.
            if (!result || !result->ShowLine() || result->CalculationMode() != clm_ToleranceBand)
                continue;
            // The distance is the same for every point, so both bands run parallel to the
            // generated line. A value of 20 with a level of 1.5 gives a high band of 21.5 and a
            // low band of 18.5.
            const double d = result->LevelValue();
            // A side that is not shown stays NaN. The two flags passed to the events tell which
            // limits count, so the NaN must not be used as a limit.
            double high = Nan;
            double low = Nan;
            if (result->ShowHighBand()) {
                high = v + d;
                TWClass_Record* band = result->TABLE_HighBand()->AppendRecord();
                band->SetValueReal(0, t);
                band->SetValueReal(1, high);
            }
            if (result->ShowLowBand()) {
                low = v - d;
                TWClass_Record* band = result->TABLE_LowBand()->AppendRecord();
                band->SetValueReal(0, t);
                band->SetValueReal(1, low);
            }
            // The measured master value is tested against the band around the computed value, so
            // the event reports how far the measurement departs from the model.
            if (measuredOK && result->HasMesValueEvents())
                if (const auto* events = dynamic_cast<const TWClass_RegressionMesValueEvents*>(result->MesValueEvents()))
                    events->CheckAndFireEvents(int32_t(row->GetValueReal(2)), result->ShowHighBand(),
                                               result->ShowLowBand(), low, high, measured,
                                               OnToleranceCheckEvent);
        }
    }
}

// Takes over a finished regression by name: its sources with their fits, its constant, its master
// link and the calculation settings of its series. Nothing changes when no regression of that name
// is found. The points are not recalculated here; CalcGeneratorLines does that.
void TWClass_WDTimeLineGenerator::AssignFromRegression(const QString& regressionName)
{
    TWClass_WDTimeLineSerie* owner = OwnerSerie();
    const TWClass_WDTimeLineSeries* series = owner ? owner->Collection() : nullptr;
    const auto* regression =
        series ? dynamic_cast<const TWClass_WDTimeLineRegression*>(series->SERIES_GetRegression(regressionName)) : nullptr;
    if (!regression)
        return;
    // The links have to be copied first, since the loop below pairs them with the regression's
    // links by position. It stops at the shorter list.
    GeneratorSources()->AssignClass(regression->RegressionSources());
    // The coefficients and fits are run-time values of the links: they follow the copy.
    for (qsizetype i = 0; i < GeneratorSources()->Count() && i < regression->RegressionSources()->Count(); ++i)
        GeneratorSources()->Link(i)->FFittingResults = regression->RegressionSources()->Link(i)->FFittingResults;
    SetConstCoefficient(regression->RegrResult_KonstCoeff());
    GeneratorMasterSource()->AssignClass(regression->RegressionMasterSource());
    // The calculation settings belong to the series and not to the generator, so they are copied
    // between the two owners, and only if both have them.
    const TWClass_WDTimeLineSerie* regressionSerie = regression->OwnerSerie();
    if (regressionSerie && regressionSerie->Calculation() && owner->Calculation())
        owner->Calculation()->AssignClass(regressionSerie->Calculation());
}

void TWClass_WDTimeLineGenerator::GetAllRegressionSeriesNames(QStringList& list) const
{
    // Cleared first, so a generator without an owner or collection gives an empty list and no
    // leftovers of the caller.
    list.clear();
    const TWClass_WDTimeLineSerie* owner = OwnerSerie();
    if (const TWClass_WDTimeLineSeries* series = owner ? owner->Collection() : nullptr)
        series->SERIES_GetNamesByType(wdtlsRegression, list);
}

void TWClass_WDTimeLineGenerator::GetAllDataSeriesNames(QStringList& list) const
{
    list.clear();
    const TWClass_WDTimeLineSerie* owner = OwnerSerie();
    if (const TWClass_WDTimeLineSeries* series = owner ? owner->Collection() : nullptr)
        series->SERIES_GetNamesByType(wdtlsData, list);
}

// Built from the same links and constant that CalcGeneratorLines computes with, so the text
// describes the drawn line.
QString TWClass_WDTimeLineGenerator::GeneratorFormula() const
{
    return GeneratorSources()->GetRegressionFormula(ConstCoefficient());
}

// The master link decides the type; the other sources are not asked. The answer is -1 when the
// master, its series or the data source is missing.
int32_t TWClass_WDTimeLineGenerator::DestDataSourceType() const
{
    const TWClass_TimeLineSourceLink* master = GeneratorMasterSource();
    const TWClass_WDTimeLineSerie* serie = master ? master->SourceSerie() : nullptr;
    return serie && serie->DataSource() ? serie->DataSource()->DataSourceType() : -1;
}

// --- Calculated line ---

TWClass_WDTimeLineSpecial::TWClass_WDTimeLineSpecial() = default;
TWClass_WDTimeLineSpecial::~TWClass_WDTimeLineSpecial() = default;

void TWClass_WDTimeLineSpecial::InitProperties()
{
    // A line starts as the mean over the shown range, visible and listed in the legend. Because
    // the range starts as tlslo_show, such a line also makes HasTimeRangeUser answer true.
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropSLineType))
        SetSLineType(tlsl_mean);
    if (InitProperty<TW_PropertyByte>(PropCalcTimeRange))
        SetCalcTimeRange(tlslo_show);
    InitBorlexClass<TWClass_Line>(PropLine);
    InitProperty<TW_PropertyString>(PropMacro);
    InitProperty<TW_PropertyString>(PropLegendText);
    if (InitProperty<TW_PropertyByte>(PropShowLine))
        SetShowLine(true);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetPVBoolean(PropShowInLegend, true);
    InitBorlexClass<TWClass_CurveVisualResults>(PropCurveVisualResults);
    InitBorlexClass<TWClass_RegressionTextResults>(PropRegressionTextResults);
}

void TWClass_WDTimeLineSpecial::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Holds the fitted curve. X is column 0 and Y column 1, and NormiereTrendLine relies on that
    // order.
    FCalcResultPictures = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *FCalcResultPictures->TableStructure()->FieldDefs();
    fields.AddDoubleFieldDef(u"X"_s, QString());
    fields.AddDoubleFieldDef(u"Y"_s, QString());
    TrendLineInfo = TTrendLineInfo();
    LegendMakroText.clear();
    MacroValue = 0.0;
    NMacroValue = 0.0;
    // MacroValue counts only while this is true. Its 0.0 alone does not show whether a macro gave
    // zero or nothing.
    MacroValueOK = false;
}

void TWClass_WDTimeLineSpecial::DoneRuntimeFields()
{
    FCalcResultPictures.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_WDTimeLineSpecial::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // The same class serves two kinds of charts, so the help topic depends on where the object
    // sits.
    SetHelpClassID(BelowXYSeries() ? 10349 : 711);
}

// Line type followed by its range in brackets: a mean over all values joins text 6149 with text
// 3421. A macro line has only its own text, because its value comes from no range. The limited
// range is worded differently below an XY series.
QString TWClass_WDTimeLineSpecial::GetUserClassName() const
{
    using namespace TWWDTimeLineDerivedDetail;
    if (SLineType() == tlsl_macro)
        return LocalizedString(TextObjectData);
    const uint16_t range =
        CalcTimeRange() == tlslo_full ? TextAllValues : (BelowXYSeries() ? TextInterval : TextShownPeriod);
    return LocalizedString(LineTypeText(SLineType())) + u" ("_s + LocalizedString(range) + u")"_s;
}

void TWClass_WDTimeLineSpecial::TreeViewUI_CreateChildNodes()
{
    // The visual and text results get nodes only for trend lines below an XY series; any other
    // line stays without children in the tree.
    if (!IsTrendLine() || !BelowXYSeries())
        return;
    if (CurveVisualResults())
        TreeViewUI_AddChildClass(CurveVisualResults());
    if (RegressionTextResults())
        TreeViewUI_AddChildClass(RegressionTextResults());
}

TW_Borlex* TWClass_WDTimeLineSpecial::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_Line* TWClass_WDTimeLineSpecial::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}

TWClass_CurveVisualResults* TWClass_WDTimeLineSpecial::CurveVisualResults() const
{
    return ChildAs<TWClass_CurveVisualResults>(PropCurveVisualResults);
}

TWClass_RegressionTextResults* TWClass_WDTimeLineSpecial::RegressionTextResults() const
{
    return ChildAs<TWClass_RegressionTextResults>(PropRegressionTextResults);
}

// Has the macro text translated and reads the answer as a number. It must run before the legend,
// normalising and minimum-maximum steps, which all rely on MacroValue and MacroValueOK.
void TWClass_WDTimeLineSpecial::CalculateMacro(const std::function<QString(const QString&)>& translate)
{
    if (SLineType() != tlsl_macro)
        return;
    QString text = translate ? translate(Macro()) : QString();
    // The number is parsed with a decimal point, so "3,5" is turned into "3.5" first.
    text.replace(u',', u'.');
    double value = 0.0;
    // Infinite and NaN results count as no value, as they would spoil the axis range that
    // GesamtMacroMinMax helps to find.
    MacroValueOK = Ext_TryStrToFloat(text, value) && std::isfinite(value);
    MacroValue = MacroValueOK ? value : 0.0;
}

// Fits the curve of the chosen type through columns 0 (x) and 1 (y) and stores its description and
// its points. Lines that are not trends are left alone.
void TWClass_WDTimeLineSpecial::CalculateTrends(TWClass_Table& sourcePictures, double minXValue, double maxXValue,
                                                bool reSortX)
{
    if (!IsTrendLine())
        return;
    // Declared outside the block because points still refers to the copy during the fit. Sorting a
    // copy leaves the row order of the caller's table untouched, which the other lines of the
    // collection receive as well.
    std::unique_ptr<TW_Borlex> sortedCopy;
    TWClass_Table* points = &sourcePictures;
    if (reSortX) {
        sortedCopy = sourcePictures.CreateCopy();
        points = dynamic_cast<TWClass_Table*>(sortedCopy.get());
        if (!points)
            return;
        points->SortByField(0, u'N');
    }
    // Only tlslo_show applies the x limits; for a line over all values the fit is told not to
    // restrict itself to them.
    const bool restricted = CalcTimeRange() == tlslo_show;
    TCurveFitCalculator fit(*points, 0, 1, restricted, minXValue, maxXValue);
    switch (SLineType()) {
    case tlsl_TrendExponentiell: fit.CalcFit_ExponentialWithNegValues(); break;
    case tlsl_TrendLogarithmisch: fit.CalcFit_Log(); break;
    case tlsl_TrendPolynomisch2: fit.CalcFit_Parabol(); break;
    case tlsl_TrendPolynomisch3: fit.CalcFit_Polynom(3); break;
    // Covers tlsl_TrendLinear, the one trend type without a case of its own.
    default: fit.CalcFit_Linear(); break;
    }
    // A failing fit leaves the line as it was.
    if (fit.FitError())
        return;
    TrendLineInfo.Formula = fit.Text_Formula();
    TrendLineInfo.CorrCoeff = fit.Text_CorrCoeff();
    TrendLineInfo.FitQuality = fit.Text_FitQuality();
    TrendLineInfo.FStatistic = fit.Text_FStatistic();
    fit.CalcFitResultTable(*FCalcResultPictures, CurveVisualResults());
}

// Puts the line's value into its legend text. Trend lines and an empty source table leave
// LegendMakroText as it was. For macro lines CalculateMacro must have run before.
void TWClass_WDTimeLineSpecial::CalculateLegendText(const TWClass_Table& sourcePictures,
                                                    const TSummaryStatisticResults& full,
                                                    const TSummaryStatisticResults& range)
{
    if (sourcePictures.RecordCount() == 0 || IsTrendLine())
        return;
    // Both statistics are passed in ready made; the line only picks the one that fits its own
    // range setting.
    const TSummaryStatisticResults& statistic = CalcTimeRange() == tlslo_full ? full : range;
    double value = -1.0;
    switch (SLineType()) {
    case tlsl_min: value = statistic.Res_Min; break;
    case tlsl_mean: value = statistic.Res_Mean; break;
    case tlsl_max: value = statistic.Res_Max; break;
    case tlsl_median: value = statistic.Res_Median; break;
    case tlsl_weightedAvarage: value = static_cast<double>(statistic.Res_WeightedAvarage); break;
    case tlsl_macro: value = MacroValueOK ? MacroValue : -1.0; break;
    default: break;
    }
    if (value == -1.0)
        return;
    // Starts from the stored LegendText each time, so the placeholder is still there when the
    // value changes and the text is built again.
    LegendMakroText = LegendText();
    LegendMakroText.replace(u"$%TRENDFORMULA$"_s, Ext_FloatToStrGeneral(value), Qt::CaseInsensitive);
}

void TWClass_WDTimeLineSpecial::NormiereTrendLine(TWClass_ValueAxisParams& xAxisParams,
                                                   TWClass_ValueAxisParams& yAxisParams)
{
    // Curve and band tables share one layout, x in column 0 and y in column 1, so one helper
    // serves them all. A missing table is skipped.
    const auto normiere = [&](TWClass_Table* table) {
        if (!table)
            return;
        xAxisParams.NormiereWerte(table, 0);
        yAxisParams.NormiereWerte(table, 1);
    };
    normiere(FCalcResultPictures.get());
    TWClass_CurveVisualResults* results = CurveVisualResults();
    // The bands have to go through the same two axes as the curve, or they would no longer lie
    // around it. Tables of hidden bands are left out.
    for (qsizetype i = 0; results && i < results->Count(); ++i)
        if (TWClass_CurveVisualResult* result = results->Result(i)) {
            if (result->ShowHighBand())
                normiere(result->TABLE_HighBand());
            if (result->ShowLowBand())
                normiere(result->TABLE_LowBand());
        }
}

// --- Calculated lines ---

void TWClass_WDTimeLineSpecials::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WDTimeLineSpecial::StaticClass());
}

void TWClass_WDTimeLineSpecials::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first, so the settings below take precedence. A minimum of 0
    // allows the collection to be empty.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_WDTimeLineSpecial::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = TWWDTimeLineDerivedDetail::TextDoubleClick;
    options.MinItemCount = 0;
}

QString TWClass_WDTimeLineSpecials::GetUserClassName() const
{
    return LocalizedString(TWWDTimeLineDerivedDetail::TextCalculatedLines);
}

// Null for an index outside the collection or an item of another class, which is why the loops
// below test each line.
TWClass_WDTimeLineSpecial* TWClass_WDTimeLineSpecials::Line(qsizetype index) const
{
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_WDTimeLineSpecial*>(CollectionItemClass(index))
                                         : nullptr;
}

void TWClass_WDTimeLineSpecials::CalculateMacros(const std::function<QString(const QString&)>& translate)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSpecial* line = Line(i))
            line->CalculateMacro(translate);
}

// Lines without a valid macro keep their old NMacroValue, so readers must check MacroValueOK
// before using it. CalculateMacros has to come first.
void TWClass_WDTimeLineSpecials::NormiereMacros(TWClass_ValueAxisParams& valueAxisParams)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSpecial* line = Line(i); line && line->SLineType() == tlsl_macro && line->MacroValueOK)
            line->NMacroValue = valueAxisParams.NormiereEinzelWert(line->MacroValue);
}

// Range of the macro values, for lines that are shown and have a valid number. Values of 3.5 and 8
// give 3.5 and 8. If none qualifies the result is false and the outputs keep their start values,
// with the minimum above the maximum, so they must not be used.
bool TWClass_WDTimeLineSpecials::GesamtMacroMinMax(double& minValue, double& maxValue) const
{
    minValue = TWWDTimeLineDerivedDetail::NoMinimum;
    maxValue = -TWWDTimeLineDerivedDetail::NoMinimum;
    bool found = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WDTimeLineSpecial* line = Line(i);
        if (!line || line->SLineType() != tlsl_macro || !line->MacroValueOK || !line->ShowLine())
            continue;
        minValue = std::min(minValue, line->MacroValue);
        maxValue = std::max(maxValue, line->MacroValue);
        found = true;
    }
    return found;
}

void TWClass_WDTimeLineSpecials::CalculateTrends(TWClass_Table& sourcePictures, double minXValue, double maxXValue,
                                                 bool reSortX)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSpecial* line = Line(i))
            line->CalculateTrends(sourcePictures, minXValue, maxXValue, reSortX);
}

void TWClass_WDTimeLineSpecials::CalculateLegendsText(const TWClass_Table& sourcePictures,
                                                      const TSummaryStatisticResults& full,
                                                      const TSummaryStatisticResults& range)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSpecial* line = Line(i))
            line->CalculateLegendText(sourcePictures, full, range);
}

// Needs CalculateTrends to have run, because it works on the result tables filled there.
void TWClass_WDTimeLineSpecials::NormiereTrendLines(TWClass_ValueAxisParams& xAxisParams,
                                                    TWClass_ValueAxisParams& yAxisParams)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDTimeLineSpecial* line = Line(i); line && line->IsTrendLine())
            line->NormiereTrendLine(xAxisParams, yAxisParams);
}

// Tells whether some line depends on the shown range, whatever its type or visibility. One such
// line is enough, and an empty collection gives false.
bool TWClass_WDTimeLineSpecials::HasTimeRangeUser() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WDTimeLineSpecial* line = Line(i); line && line->CalcTimeRange() == tlslo_show)
            return true;
    return false;
}
