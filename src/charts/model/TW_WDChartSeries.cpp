/*
 * Builds the parts of a chart series and axis, computes the points' statistics, and supplies the
 * tree nodes and pages that show them. Each part sets up its stored properties and children in
 * InitProperties, and a series adds a runtime table of points that is rebuilt rather than stored
 * by that method. Once that table is filled, the extent, statistic, trend and legend calculations
 * read it and leave their results in the series' own fields, so the summary statistic has to run
 * before the legend texts. The collection repeats these steps series by series. Parameters, axes
 * and data sources choose their names, pages and child nodes by looking up at the chart that
 * contains them.
 */
#include "charts/model/TW_WDChartSeries.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"

#include "charts/model/TW_WDChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_TableSelection.h"
#include "logs/params/TW_TickLine.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "querymodel/TW_PreSelection.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWFrame_DataScourceGrain, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartDataSource, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartXYSeriesParameters, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartPointLabel, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartLineConnection, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartSerie, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartSeries, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartDrawSeries, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartParameter, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartAxis, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_XYChartXAxis, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_StiffChartXAxis, TW_Borlex)

namespace TWWDChartSeriesDetail {

// Classes of other parts of the charts, kept as they were stored until they are built.
constexpr uint16_t ClassGrainConfCurveAreas = 719;
constexpr uint16_t ClassWDChartTriangle = 311;

// Finds a class by its number at run time, so a child can be created here without its declaration.
const TW_MetaClass& ChildClass(uint16_t number)
{
    return TW_ClassRegistry::Current().BorlexClassOrBase(number);
}

// The trailing space is part of the mark: "-> Wells" is a reference to a frame query, while the
// default name "->UTQREP" set for a data source is not.
const QString FrameQueryReference = u"-> "_s;

} // namespace TWWDChartSeriesDetail

QString WDChart_ParameterTreeName(const QString& title, const QString& formula)
{
    if (!title.isEmpty())
        return title;
    if (!formula.isEmpty())
        return formula;
    return LocalizedString(3050);
}

// --- Data source ---

TWClass_PreSelection* TWClass_WDChartDataSource::PreSelection() const
{
    return ChildAs<TWClass_PreSelection>(PropPreSelection);
}

TWClass_TableSelection* TWClass_WDChartDataSource::TableSelection() const
{
    return ChildAs<TWClass_TableSelection>(PropTableSelection);
}

void TWClass_WDChartDataSource::InitProperties()
{
    TW_Borlex::InitProperties();
    // A default is written only when InitProperty returns true; otherwise the value the property
    // already has is kept. The same pattern guards the defaults in the other classes.
    if (InitProperty<TW_PropertyByte>(PropDataSourceType))
        SetDataSourceType(8);
    InitProperty<TW_PropertyString>(PropINVArtenField);
    InitProperty<TW_PropertyString>(PropINVArten);
    if (InitProperty<TW_PropertyByte>(PropINVArtenExcl))
        SetPVBoolean(PropINVArtenExcl, false);
    InitProperty<TW_PropertyWord16>(PropMFrameObjIndex);
    InitBorlexClass<TWClass_PreSelection>(PropPreSelection);
    InitBorlexClass<TWClass_TableSelection>(PropTableSelection);
    if (InitProperty<TW_PropertyString>(PropQueryName))
        SetQueryName(u"->UTQREP"_s);
    InitProperty<TW_PropertyString>(PropNotUsedStringProperty1);
    if (InitProperty<TW_PropertyWord16>(PropSampleNumber))
        SetPVWord16(PropSampleNumber, 1);
    if (InitProperty<TW_PropertyByte>(PropNotUsedByteProperty1))
        SetPVBoolean(PropNotUsedByteProperty1, true);
}

QString TWClass_WDChartDataSource::GetUserClassName() const
{
    return LocalizedString(3141);
}

// --- XY series parameters ---

void TWClass_WDChartXYSeriesParameters::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropXFormula);
    InitProperty<TW_PropertyString>(PropYFormula);
}

QString TWClass_WDChartXYSeriesParameters::GetUserClassName() const
{
    return LocalizedString(3050);
}

// --- Point label ---

void TWClass_WDChartPointLabel::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawLabel))
        SetPVBoolean(PropDrawLabel, false);
    InitProperty<TW_PropertyString>(PropTextMacro);
    // The size is set only when InitBorlexClass returns true, so a font that is already there
    // keeps its own size. The tick length below follows the same rule.
    if (InitBorlexClass<TWClass_Font>(PropFont, 1))
        ChildAs<TWClass_Font>(PropFont)->SetFontSize(6);
    if (InitBorlexClass<TWClass_TickLine>(PropTickLine, 2))
        ChildAs<TWClass_TickLine>(PropTickLine)->SetTickLength(10);
}

TWClass_Font* TWClass_WDChartPointLabel::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_TickLine* TWClass_WDChartPointLabel::TickLine() const
{
    return ChildAs<TWClass_TickLine>(PropTickLine);
}

QString TWClass_WDChartPointLabel::GetUserClassName() const
{
    return LocalizedString(3315);
}

// --- Line connection ---

void TWClass_WDChartLineConnection::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawConnection);
    InitProperty<TW_PropertyString>(PropSortField);
    // The direct connection (0) is the new property's value.
    InitProperty<TW_PropertyByte>(PropLineConnectionType);
    InitBorlexClass<TWClass_Line>(PropLine, 1);
    InitBorlexClass<TWClass_PolyCurve>(PropPolyCurve, 2);
    InitProperty<TW_PropertyByte>(PropShowInLegend);
}

TWClass_Line* TWClass_WDChartLineConnection::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}

TWClass_PolyCurve* TWClass_WDChartLineConnection::PolyCurve() const
{
    return ChildAs<TWClass_PolyCurve>(PropPolyCurve);
}

QString TWClass_WDChartLineConnection::GetUserClassName() const
{
    return LocalizedString(5840);
}

// --- Series ---

void TWClass_WDChartSerie::InitProperties()
{
    using namespace TWWDChartSeriesDetail;
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropUserCaption);
    InitBorlexClass<TWClass_WDChartDataSource>(PropDataSource);
    InitBorlexClass<TWClass_DataSeqSymbol>(PropSymbol);
    InitBorlexClass<TWClass_WDChartPointLabel>(PropPointLabel);
    InitBorlexClass<TWClass_LegendMacros>(PropLegendMacros);
    InitBorlexClass<TWClass_WDChartLineConnection>(PropWDChartLineConnection);
    // This child is created by class number, so it is reached through GetChildObject or its ident
    // and has no typed accessor in the series.
    InitBorlexClass(ChildClass(ClassGrainConfCurveAreas), PropCurveAreas);
    InitBorlexClass<TWClass_WDTimeLineSpecials>(PropCalculatedLines);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetPVBoolean(PropShowInLegend, true);
    InitBorlexClass<TWClass_WDChartXYSeriesParameters>(PropXYSeriesParameters);
}

TWClass_DataSeqSymbol* TWClass_WDChartSerie::Symbol() const
{
    return ChildAs<TWClass_DataSeqSymbol>(PropSymbol);
}

TWClass_WDTimeLineSpecials* TWClass_WDChartSerie::CalculatedLines() const
{
    return ChildAs<TWClass_WDTimeLineSpecials>(PropCalculatedLines);
}

void TWClass_WDChartSerie::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // The series owns this table through a unique_ptr. It starts without records, which is why the
    // extent methods answer 0 and 0 until points are added.
    FPictures = CreateRoot<TWClass_Table>();
    DataMinValue = 0.0;
    DataMaxValue = 0.0;
    FullStatisticResults = TSummaryStatisticResults();
    RangeStatisticResults = TSummaryStatisticResults();
}

void TWClass_WDChartSerie::DoneRuntimeFields()
{
    // The table goes before the base class ends its runtime fields. From here on Pictures()
    // returns null, which HasPictures and the extent methods check for.
    FPictures.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_WDChartSerie::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(629);
    // Accepts null, so an absent child is skipped instead of having to be tested at every call.
    const auto help = [](TW_Borlex* item, int32_t id) {
        if (item)
            item->SetHelpClassID(id);
    };
    // The nested parts are asked for through their container, so the container itself must be
    // tested first; the lambda only covers the children.
    if (TWClass_WDChartDataSource* source = DataSource()) {
        help(source, 648);
        help(source->GetChildObject(TWClass_WDChartDataSource::PropPreSelection), 650);
        help(source->GetChildObject(TWClass_WDChartDataSource::PropTableSelection), 656);
    }
    help(XYSeriesParameters(), 8760);
    help(GetChildObject(PropSymbol), 658);
    if (TWClass_WDChartPointLabel* label = PointLabel()) {
        help(label, 660);
        help(label->GetChildObject(TWClass_WDChartPointLabel::PropFont), 665);
        help(label->GetChildObject(TWClass_WDChartPointLabel::PropTickLine), 667);
    }
    help(GetChildObject(PropCalculatedLines), 709);
    help(GetChildObject(PropLegendMacros), 2778);
    if (TWClass_WDChartLineConnection* line = LineConnection()) {
        help(line, 4779);
        help(line->GetChildObject(TWClass_WDChartLineConnection::PropLine), 4781);
        help(line->GetChildObject(TWClass_WDChartLineConnection::PropPolyCurve), 6320);
    }
}

QString TWClass_WDChartSerie::GetUserClassName() const
{
    // The caption is read once, so the test and the returned text come from the same value.
    const QString caption = UserCaption();
    return caption.isEmpty() ? LocalizedString(1746) : caption;
}

void TWClass_WDChartSerie::ResetPictures()
{
    // The assignment frees the former table, so a pointer taken earlier from Pictures(), or a
    // record read through it, must not be used after this call.
    FPictures = CreateRoot<TWClass_Table>();
}

void TWClass_WDChartSerie::CalculateDataMinMax(qsizetype column)
{
    // The fields are cleared before the early return, so a series without points does not keep the
    // extent of an earlier run.
    DataMinValue = 0.0;
    DataMaxValue = 0.0;
    if (!FPictures || FPictures->RecordCount() == 0)
        return;
    // Starting from the opposite ends of the range lets the first value replace both. lowest() is
    // needed because min() of a double is the smallest positive number, which would be wrong for a
    // column of negative values. For -3, 5 and 2 the result is -3 and 5.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (int32_t r = 0; r < FPictures->RecordCount(); ++r) {
        const double value = FPictures->GetRecord(r)->GetValueReal(column);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    DataMinValue = low;
    DataMaxValue = high;
}

// Gives one common extent for all parameters of a Schoeller series, since its polylines share a
// single value axis.
void TWClass_WDChartSerie::CalculateDataMinMaxSchoeller(qsizetype column, qsizetype parameterCount)
{
    DataMinValue = 0.0;
    DataMaxValue = 0.0;
    if (!FPictures || FPictures->RecordCount() == 0 || parameterCount <= 0)
        return;
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (int32_t r = 0; r < FPictures->RecordCount(); ++r) {
        for (qsizetype i = 0; i < parameterCount; ++i) {
            // The values lie two columns apart in each record. With column 1 and three parameters
            // the columns 1, 3 and 5 are read, and the ones between them are left out.
            const double value = FPictures->GetRecord(r)->GetValueReal(column + 2 * i);
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    DataMinValue = low;
    DataMaxValue = high;
}

// Replaces whatever X values column 0 held, so an extent or statistic taken over X before this
// call no longer fits the points.
void TWClass_WDChartSerie::CalculateXRecordCategories()
{
    if (!FPictures)
        return;
    // Record numbers start at 0 and categories at 1: three records get 1, 2 and 3. The number is
    // handed over as text.
    for (int32_t r = 0; r < FPictures->RecordCount(); ++r)
        FPictures->GetRecord(r)->SetValue(0, QString::number(r + 1));
}

// Adds to the caller's list without clearing it, so the prefixes of several series can be gathered
// in one list.
void TWClass_WDChartSerie::GetUsedDatTypes(QStringList& list) const
{
    if (const TWClass_WDChartXYSeriesParameters* xy = XYSeriesParameters()) {
        Ext_MacroTablePrefixes(xy->XFormula(), list);
        Ext_MacroTablePrefixes(xy->YFormula(), list);
    }
}

// Needs the table made by InitRuntimeFields or ResetPictures. The result stays in
// FullStatisticResults, where the legend texts and the scaling to the value axis pick it up.
void TWClass_WDChartSerie::CalculateSummaryStatistic()
{
    // The series' X extent is no span of the chart: only the serie's own statistic counts.
    double minX = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    FPictures->CalculateParameterStatistic(0, 1, minX, maxX, FullStatisticResults);
}

// Fills RangeStatisticResults beside the full statistic and leaves the full one untouched. It
// needs the points table just as the summary does.
int32_t TWClass_WDChartSerie::CalculateShowRangeStatistic(bool useNormValues)
{
    return FPictures->CalculateRangeStatistic(0, 1, useNormValues, RangeStatisticResults);
}

// Both statistics go through the same axis settings, so that lines drawn from the full range and
// from the part range share one scale. They have to be calculated before this call.
void TWClass_WDChartSerie::NormiereStatistic(TWClass_ValueAxisParams& valueAxisParams)
{
    valueAxisParams.NormiereStatisticResults(FullStatisticResults);
    valueAxisParams.NormiereStatisticResults(RangeStatisticResults);
}

void TWClass_WDChartSerie::CalculateChartSpecialsLegendText()
{
    TWClass_WDTimeLineSpecials* lines = CalculatedLines();
    if (!lines)
        return;
    // Only a user-defined range needs the range statistic. It is refreshed here over the unscaled
    // X values, hence false; without such a range, RangeStatisticResults is passed on as it
    // stands.
    if (lines->HasTimeRangeUser())
        CalculateShowRangeStatistic(false);
    // FullStatisticResults is not recalculated here, so CalculateSummaryStatistic must have run
    // for the present points, or the texts show the figures of the previous ones.
    lines->CalculateLegendsText(*FPictures, FullStatisticResults, RangeStatisticResults);
}

void TWClass_WDChartSerie::CalculateTrendStatistics()
{
    TWClass_WDTimeLineSpecials* lines = CalculatedLines();
    if (!lines)
        return;
    // Column 0 holds X, so this overwrites DataMinValue and DataMaxValue with the X extent. A
    // caller that needs the extent of the Y values afterwards has to calculate it again for column
    // 1.
    CalculateDataMinMax(0);
    lines->CalculateTrends(*FPictures, DataMinValue, DataMaxValue, true);
}

void TWClass_WDChartSeries::CalculateSummaryStatistic()
{
    // Serie() can return null for an item in the collection, so each result is tested and the
    // remaining series are still processed. The other loops over the collection do the same.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDChartSerie* serie = Serie(i))
            serie->CalculateSummaryStatistic();
}

void TWClass_WDChartSeries::CalculateChartSpecialsLegendText()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDChartSerie* serie = Serie(i))
            serie->CalculateChartSpecialsLegendText();
}

void TWClass_WDChartSeries::CalculateTrendStatistics()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDChartSerie* serie = Serie(i))
            serie->CalculateTrendStatistics();
}

void TWClass_WDChartSeries::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WDChartSerie::StaticClass());
}

QString TWClass_WDChartSeries::GetUserClassName() const
{
    return LocalizedString(3553);
}

void TWClass_WDChartSeries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first; the lines below then replace single entries, so this
    // call has to stay at the top.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_WDChartSerie::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = 3101;
    // The collection may be empty, so code that uses it must not count on a first series.
    options.MinItemCount = 0;
}

TWClass_WDChartSerie* TWClass_WDChartSeries::Serie(qsizetype index) const
{
    // An index below 0 or from Count() upward gives null instead of reaching the collection. With
    // two series, 0 and 1 are valid, and -1 and 2 give null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    // The class is checked before the static_cast, because the cast itself would accept an item of
    // another class without notice.
    return item && item->InheritsFrom(TWClass_WDChartSerie::StaticClass()) ? static_cast<TWClass_WDChartSerie*>(item)
                                                                            : nullptr;
}

TWClass_WDChartSerie* TWClass_WDChartSeries::AddSerie()
{
    return AddClassToCollection<TWClass_WDChartSerie>();
}

void TWClass_WDChartSeries::ClearPictures()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDChartSerie* serie = Serie(i)) {
            // Points and legend texts are dropped together, so that no legend text computed from
            // the old points remains beside an empty table.
            serie->ResetPictures();
            if (auto* legend = serie->ChildAs<TWClass_LegendMacros>(TWClass_WDChartSerie::PropLegendMacros))
                legend->ResetLegendTexts();
        }
}

bool TWClass_WDChartSeries::HasPictures() const
{
    // One series with at least one record is enough; the search ends there.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WDChartSerie* serie = Serie(i); serie && serie->Pictures() &&
                                                           serie->Pictures()->RecordCount() > 0)
            return true;
    return false;
}

void TWClass_WDChartSeries::DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                                       QStringList* list)
{
    using TWWDChartSeriesDetail::FrameQueryReference;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_WDChartSerie* serie = Serie(i);
        TWClass_WDChartDataSource* source = serie ? serie->DataSource() : nullptr;
        // Series without a data source and those that read an ordinary query are neither renamed
        // nor listed.
        if (!source || !source->QueryName().startsWith(FrameQueryReference))
            continue;
        // The whole name is compared, case included. Renaming "Wells" to "Bores" turns "-> Wells"
        // into "-> Bores" and leaves "-> Wells2" alone. An empty old name renames nothing, so the
        // method can be used just to collect the references.
        if (!oldName.isEmpty() && source->QueryName() == FrameQueryReference + oldName)
            source->SetQueryName(FrameQueryReference + newName);
        // Listed after the renaming, so the new name appears. Duplicates are not filtered: two
        // series reading the same query add it twice.
        if (list)
            list->append(source->QueryName());
    }
}

// Changes only the series present at the time of the call. InitProperties gives a data source type
// 8 as its default, so a series added later needs this call again.
void TWClass_WDChartSeries::SetGrainDefaults()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_WDChartSerie* serie = Serie(i); serie && serie->DataSource())
            serie->DataSource()->SetDataSourceType(9);
}

void TWClass_WDChartSeries::GetUsedDatTypes(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_WDChartSerie* serie = Serie(i))
            serie->GetUsedDatTypes(list);
}

void TWClass_WDChartDrawSeries::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDChartSeries>(PropSeries, 1);
}

// --- Chart parameter and axis ---

void TWClass_WDChartParameter::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFormula);
    InitProperty<TW_PropertyString>(PropTitle);
    // By default the axis appears at the left or bottom edge only, and its categories do not come
    // from the records.
    if (InitProperty<TW_PropertyByte>(PropDrawLeftBottom))
        SetPVBoolean(PropDrawLeftBottom, true);
    if (InitProperty<TW_PropertyByte>(PropDrawRightTop))
        SetPVBoolean(PropDrawRightTop, false);
    if (InitProperty<TW_PropertyByte>(PropRecordsBuildXCategories))
        SetPVBoolean(PropRecordsBuildXCategories, false);
    InitProperty<TW_PropertyString>(PropCategoriesLabel);
    InitProperty<TW_PropertyString>(PropDistanceFormula);
    InitProperty<TW_PropertyWord16>(PropFontAngle);
    InitProperty<TW_PropertyString>(PropTitleStiffLeft);
}

QString TWClass_WDChartParameter::GetUserClassName() const
{
    using namespace TWWDChartSeriesDetail;
    QString name = LocalizedString(3050);
    // Only a parameter directly below a triangle is named after a corner. Idents 1 and 2 have
    // texts of their own, and any other ident takes the third.
    if (HasAsDirectParent(ClassWDChartTriangle)) {
        const uint8_t ident = Ident();
        name = LocalizedString(ident == 1 ? 7747 : ident == 2 ? 7749 : 7748);
    }
    // The title is added to the general name and does not replace it: "Parameter" with the title
    // "Ca" becomes "Parameter  (Ca)".
    if (!Title().isEmpty())
        name += u"  ("_s + Title() + u')';
    return name;
}

void TWClass_WDChartParameter::GetUsedDatTypes(QStringList& list) const
{
    Ext_MacroTablePrefixes(Formula(), list);
    // The categories label counts only while the records build the categories; otherwise its
    // tables are not reported, even if a label text is still stored.
    if (RecordsBuildXCategories())
        Ext_MacroTablePrefixes(CategoriesLabel(), list);
}

void TWClass_WDChartParameter::GetDataSequenceNames(QStringList& list) const
{
    QStringList tokens;
    Ext_ParseMacros(Formula(), tokens, nullptr, false, false, true);
    for (const QString& token : tokens) {
        // Other macros of the formula are passed over; only data sequence tokens count.
        if (!token.startsWith(u">DS:"_s))
            continue;
        // The mark ">DS:" has four characters, so ">DS:Flow" gives "Flow".
        const QString name = token.mid(4);
        // The check covers the caller's whole list, so a name found by an earlier call for another
        // parameter is not added again.
        if (!list.contains(name))
            list.append(name);
    }
}

void TWClass_WDChartAxis::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDChartParameter>(PropChartParameter);
    // The chart defaults are applied only when InitBorlexClass returns true, so axis settings that
    // already exist are not overwritten.
    if (InitBorlexClass<TWClass_ValueAxisParams>(PropAxisParams, 1))
        AxisParams()->PrepareForCharts();
}

namespace TWWDChartSeriesDetail {

// The X axis, or any axis of a Stiff chart (both halves share the values).
bool ShownAsXAxis(const TWClass_WDChartAxis& axis)
{
    // This is the same class number as ClassWDChartStiffChart further down; the two have to stay
    // equal, or the name and icon of an axis would no longer match its page.
    constexpr uint16_t ClassWDChartStiff = 1289;
    return axis.Ident() == 1 || axis.HasAsDirectParent(ClassWDChartStiff);
}

} // namespace TWWDChartSeriesDetail

QString TWClass_WDChartAxis::GetUserClassName() const
{
    return LocalizedString(TWWDChartSeriesDetail::ShownAsXAxis(*this) ? 1279 : 1275);
}

int32_t TWClass_WDChartAxis::ClassImageIndex() const
{
    return TWWDChartSeriesDetail::ShownAsXAxis(*this) ? 124 : 7;
}

TWClass_ValueAxisParams* TWClass_WDChartAxis::AxisParams() const
{
    return ChildAs<TWClass_ValueAxisParams>(PropAxisParams);
}

namespace TWWDChartSeriesDetail {

constexpr uint16_t ClassWDChartXY = 348;
constexpr uint16_t ClassWDChartAxis = 349;
constexpr uint16_t ClassWDChartGrain = 722;
constexpr uint16_t ClassWDChartCircle = 1152;
constexpr uint16_t ClassWDChartStiffChart = 1289;

// The ident of the axis the parameter belongs to in an XY, grain-size or Stiff chart; 0 elsewhere.
uint8_t DrawnAxisIdent(const TWClass_WDChartParameter& parameter)
{
    // The chart kind is tested first because an ident alone says little: a triangle corner or a
    // circle parameter also has one, but must not count as an X or Y axis.
    if (!parameter.HasAsParent(ClassWDChartXY) && !parameter.HasAsParent(ClassWDChartGrain) &&
        !parameter.HasAsParent(ClassWDChartStiffChart))
        return 0;
    // The ident is taken from the axis above, not from the parameter itself. A parameter without
    // such an axis gives 0, which is neither X nor Y.
    const TW_Borlex* axis = parameter.GetParentClass(ClassWDChartAxis);
    return axis ? axis->Ident() : 0;
}

} // namespace TWWDChartSeriesDetail

bool TWClass_WDChartParameter::IsXAxis() const
{
    return TWWDChartSeriesDetail::DrawnAxisIdent(*this) == 1;
}

bool TWClass_WDChartParameter::IsYAxis() const
{
    return TWWDChartSeriesDetail::DrawnAxisIdent(*this) == 2;
}

// Narrower than IsXAxis, which also accepts the X axis of grain-size and Stiff charts.
bool TWClass_WDChartParameter::IsXYChartXAxis() const
{
    return HasAsParent(TWWDChartSeriesDetail::ClassWDChartXY) && IsXAxis();
}

bool TWClass_WDChartParameter::IsCircle() const
{
    return HasAsParent(TWWDChartSeriesDetail::ClassWDChartCircle);
}

const TW_MetaClass& TWClass_WDChartAxis::GetFrameClass(const TW_Borlex* referenceType) const
{
    using namespace TWWDChartSeriesDetail;
    // The Stiff chart is tested before the ident, so its axes get this page whatever their ident
    // is.
    if (HasAsParent(ClassWDChartStiffChart))
        return TWFrame_StiffChartXAxis::StaticClass();
    if (Ident() == 1 && HasAsParent(ClassWDChartXY))
        return TWFrame_XYChartXAxis::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

// --- Tree nodes and frame information ---

namespace TWWDChartSeriesDetail {

TW_Borlex* OwningElement(TW_Borlex& item)
{
    // Falls back to the item itself when no graphic element lies above it, so the frame
    // information handlers that use this always have an object to return.
    TW_Borlex* element = item.GetParentGraphicElementar();
    return element ? element : &item;
}

} // namespace TWWDChartSeriesDetail

TW_Borlex* TWClass_WDChartDataSource::GetFrameInfoHandler()
{
    return TWWDChartSeriesDetail::OwningElement(*this);
}

const TW_MetaClass& TWClass_WDChartDataSource::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (WDChart_TypeAbove(*this) == wdtGrain)
        return TWFrame_DataScourceGrain::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

TW_Borlex* TWClass_WDChartXYSeriesParameters::GetFrameInfoHandler()
{
    return TWWDChartSeriesDetail::OwningElement(*this);
}

TW_Borlex* TWClass_WDChartPointLabel::GetFrameInfoHandler()
{
    return TWWDChartSeriesDetail::OwningElement(*this);
}

QString TWClass_WDChartLineConnection::GetUISortFieldName() const
{
    // The display name is known only to the element that owns the line, so the stored field name
    // is the fallback outside one.
    if (const IBorlexGraphicElementar* element = ParentSupports<IBorlexGraphicElementar>())
        return element->INFO_GetUIGraphicParamName(SortField());
    return SortField();
}

TW_Borlex* TWClass_WDChartLineConnection::GetFrameInfoHandler()
{
    return TWWDChartSeriesDetail::OwningElement(*this);
}

TW_Borlex* TWClass_WDChartParameter::GetFrameInfoHandler()
{
    return TWWDChartSeriesDetail::OwningElement(*this);
}

void TWClass_WDChartDataSource::TreeViewUI_CreateChildNodes()
{
    // A grain-size source gets no filter nodes, in step with GetFrameClass, which gives it a
    // separate page.
    if (WDChart_TypeAbove(*this) == wdtGrain)
        return;
    for (const uint8_t ident : {PropPreSelection, PropTableSelection})
        if (TW_Borlex* child = GetChildObject(ident))
            TreeViewUI_AddChildClass(child);
}

void TWClass_WDChartSerie::TreeViewUI_CreateChildNodes()
{
    // Without chart settings above it the series adds no child nodes at all.
    if (!WDChart_ParamsAbove(*this))
        return;
    const TCTO_DiagrammTyp type = WDChart_TypeAbove(*this);
    const auto add = [this](TW_Borlex* child) {
        if (child)
            TreeViewUI_AddChildClass(child);
    };
    // The order of the calls is the order of the nodes in the tree. The lambda skips parts that do
    // not exist.
    add(DataSource());
    if (type == wdtXY)
        add(XYSeriesParameters());
    add(GetChildObject(PropSymbol));
    if (type == wdtXY || type == wdtCircle)
        add(LineConnection());
    if (type == wdtXY)
        add(CalculatedLines());
    // Here the line itself is added in place of the connection, so its other settings have no node
    // in these charts. The connection is tested first because its child is asked for directly.
    if ((type == wdtGrain || type == wdtSchoeller) && LineConnection())
        add(LineConnection()->GetChildObject(TWClass_WDChartLineConnection::PropLine));
    if (type != wdtGrain && type != wdtSchoeller)
        add(PointLabel());
    add(GetChildObject(PropLegendMacros));
}

void TWClass_WDChartAxis::TreeViewUI_CreateChildNodes()
{
    // All of these conditions must hold for the settings to be left out. The Y axis of the same
    // chart, the X axis of a grain-size chart and an X axis with ordinary values all keep their
    // node.
    const bool xyCategories = Ident() == 1 && WDChart_TypeAbove(*this) == wdtXY && ChartParameter() &&
                              ChartParameter()->RecordsBuildXCategories() &&
                              GetParentClass(TWClass_WDChartXY::StaticClass());
    if (!xyCategories && AxisParams())
        TreeViewUI_AddChildClass(AxisParams());
}
