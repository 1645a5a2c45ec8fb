/*
 * Computes descriptive statistics (counts, mean, median, spread, extremes, first and last,
 * weighted average) over the measured values of a report table and appends them as rows to a
 * result table. A statistic owns a manual and an automatic parameter list, and Params() decides
 * which one the run works on. Before a run PrepareStatisticFields adds the result columns and
 * returns their start index, and PrepareStatParams binds each parameter to its source columns.
 * AppendValuesFromTable then turns records into dated values held by the parameters, and
 * WriteResults groups them by period and writes one row per group. Values stay in the parameters
 * until ClearParameterRunTimeValues, which also drops the column bindings, so binding has to
 * follow clearing.
 */
#include "reports/calculated/TW_ReportStat.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"
#include "reports/calculated/TWFrame_ReportStatLocData.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ReportStatBlankDataOption, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportStatParam, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportStatParams, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportStatAutoParams, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportStat, TW_Borlex)

namespace TWReportStatDetail {

// One result column: its name, type letter, length, decimals and the number of its caption text.
struct TResultField
{
    const char16_t* Name;
    const char16_t* Type;
    uint8_t Length;
    uint8_t Decimals;
    uint16_t Caption;
};

// The position in this table is the rsf_ offset of the column. Rows are written as start + offset,
// so an entry moved here without moving its rsf_ constant sends results to the wrong column.
constexpr TResultField ResultFields[rsf_FieldCount] = {
    {u"%MESPARAMLONG", u"C", 80, 0, 3712},
    {u"%MESPARAMSHORT", u"C", 80, 0, 3713},
    {u"%MESPARAMUNIT", u"C", 80, 0, 7090},
    {u"%MESPARAMCOUNT", u"N", 20, 0, 4843},
    {u"%MESPARAMMID", u"N", 20, 4, 6149},
    {u"%MESPARAMMAX", u"N", 20, 4, 6148},
    {u"%MESPARAMMIN", u"N", 20, 4, 6152},
    {u"%MESPARAMYEAR", u"C", 20, 0, 3724},
    {u"%MESPARAMMONTH", u"C", 20, 0, 6585},
    {u"%MESPARAMCOUNTNN", u"N", 20, 0, 3725},
    {u"%MESPARAMCOUNTNB", u"N", 20, 0, 3726},
    {u"%MESPARAMCOUNTUN", u"N", 20, 0, 3727},
    {u"%MESPARAMMEDIAN", u"N", 20, 4, 6150},
    {u"%MESPARAMSTDDEV", u"N", 20, 4, 3728},
    {u"%MESPARAMVARIANCE", u"N", 20, 4, 6164},
    {u"%MESPARAMSUM", u"N", 20, 4, 6695},
    {u"%MESPARAMFIRST", u"N", 20, 4, 7415},
    {u"%MESPARAMFIRSTDATE", u"D", 10, 0, 3529},
    {u"%MESPARAMLAST", u"N", 20, 4, 7416},
    {u"%MESPARAMLASTDATE", u"D", 10, 0, 3530},
    {u"%MESPARAMMINIMUMDATE", u"D", 10, 0, 3531},
    {u"%MESPARAMMAXIMUMDATE", u"D", 10, 0, 3532},
    {u"%MESPARAMCOUNTALL", u"N", 20, 0, 4844},
    {u"%MESPARAMWEIGHTEDAVERAGE", u"N", 20, 4, 4849},
};

// Codes that stand in a value cell in place of a reading. They are compared exactly as doubles,
// which works because whole numbers of this size have an exact representation.
constexpr double NotDetectable = -99.0;
constexpr double NotDefinable = -88.0;
constexpr uint16_t TextNotDetectable = 6773;
constexpr uint16_t TextNotDefinable = 6771;
// Written in place of a number when a result has overflowed to infinity or is not a number.
const QString OutOfLimits = u"(>lim)"_s;

// Returns a reference so that SetReportStatToday can replace the stored function. A null function
// means the system clock is used.
TReportStatToday& Today()
{
    static TReportStatToday today = nullptr;
    return today;
}

double TodayDate()
{
    const TReportStatToday today = Today();
    // The floor cuts off the time of day, so values without a date of their own share one
    // whole-day date.
    return std::floor(today ? today() : Ext_NowDateTime());
}

double FirstOf(int year, int month)
{
    double date = 0.0;
    Ext_EncodeDateTime(year, month, 1, 0, 0, 0, 0, date);
    return date;
}

void YearMonth(double dateTime, int& year, int& month)
{
    int day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    // Preset to zero so that the outputs hold a defined value even if decoding assigns nothing.
    year = 0;
    month = 0;
    Ext_DecodeDateTime(dateTime, year, month, day, hour, minute, second, msec);
}

// The time-weighted average of the values at their dates, in group order.
double WeightedAverage(const std::vector<double>& values, std::vector<double> dates)
{
    const size_t n = values.size();
    if (n == 0)
        return 0.0;
    const auto [low, high] = std::minmax_element(dates.begin(), dates.end());
    const double minDate = *low;
    const double maxDate = *high;
    // Scales the dates to the range 0 to 1. Without the test for equal dates this would divide by
    // zero.
    if (n > 1 && minDate != maxDate) {
        for (double& date : dates)
            date = (date - minDate) / (maxDate - minDate);
    }
    double sum = 0.0;
    for (const double value : values)
        sum += value;
    const double mean = sum / double(n);
    if (n == 1)
        return values[0];
    // With two points the trapezoid equals the plain mean. Equal first and last dates would make
    // the final division one by zero, so the mean stands in there too.
    if (n == 2 || dates.front() == dates.back())
        return mean;
    // Returns the common value itself, where the quotient of area and span could differ from it in
    // the last digits.
    if (std::all_of(values.begin(), values.end(), [&](double value) { return value == values[0]; }))
        return values[0];
    double area = 0.0;
    for (size_t i = 0; i + 1 < n; ++i)
        area += (values[i] + values[i + 1]) / 2.0 * (dates[i + 1] - dates[i]);
    return area / (dates[n - 1] - dates[0]);
}

} // namespace TWReportStatDetail

// Hands back the function that was set before, so a caller can restore it afterwards. Passing null
// returns to the system clock.
TReportStatToday SetReportStatToday(TReportStatToday today)
{
    return std::exchange(TWReportStatDetail::Today(), today);
}

// Orders the keys by their numeric value. The grouping in AppendCalcResults depends on this
// ascending order, as it starts a new group only when the date grows.
int TSortedDateTimeValues::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const double a = key1.ToDouble();
    const double b = key2.ToDouble();
    return a < b ? -1 : (a > b ? 1 : 0);
}

// ---- Blank values

void TWClass_ReportStatBlankDataOption::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is set only when InitProperty reports true, so a value already stored is left
    // alone.
    if (InitProperty<TW_PropertyByte>(PropBlankStatistikData))
        SetBlankStatistikData(repStat_NoBlankData);
    if (InitProperty<TW_PropertyByte>(PropShowZeroCounter))
        SetShowZeroCounter(repStat_ShowEmpty);
}

void TWClass_ReportStatBlankDataOption::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The unsigned cast makes one upper bound enough for the range check. It relies on the named
    // constant being the highest valid value of its enumeration.
    if (uint8_t(BlankStatistikData()) > uint8_t(repStat_NoBlankData))
        SetBlankStatistikData(repStat_NoBlankData);
    if (uint8_t(ShowZeroCounter()) > uint8_t(repStat_DontShow))
        SetShowZeroCounter(repStat_ShowEmpty);
}

QString TWClass_ReportStatBlankDataOption::GetUserClassName() const
{
    return LocalizedString(3970);
}

void TWClass_ReportStatBlankDataOption::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(5071);
}

// ---- Parameter

TWClass_ReportStatParam::TWClass_ReportStatParam() : FValues(std::make_unique<TSortedDateTimeValues>()) {}

TWClass_ReportStatParam::~TWClass_ReportStatParam() = default;

void TWClass_ReportStatParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropParameterName);
    InitProperty<TW_PropertyByte>(PropUseDetectionLimitFactor);
    // With the default of 0.5 a reading of -0.2, meaning below a limit of 0.2, enters the
    // statistic as 0.1 once the factor is switched on.
    if (InitProperty<TW_PropertyReal>(PropDetectionLimitFactor))
        SetDetectionLimitFactor(0.5);
}

void TWClass_ReportStatParam::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // This also resets the column numbers, so the parameter takes no part in a run until
    // PrepareStatParams has bound it again.
    ClearStatValues();
}

void TWClass_ReportStatParam::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(886);
}

QString TWClass_ReportStatParam::GetUserClassName() const
{
    return ParameterName().isEmpty() ? LocalizedString(6157) : GetUIMesParamName();
}

// Asks the enclosing graphic element for the display name, and falls back to the raw parameter
// name when no parent offers that interface.
QString TWClass_ReportStatParam::GetUIMesParamName() const
{
    if (const IBorlexGraphicElementar* element = ParentSupports<IBorlexGraphicElementar>())
        return element->INFO_GetUIGraphicParamName(ParameterName());
    return ParameterName();
}

// Returns the parameter to its unbound state and frees the collected values. A column number of -1
// means there is no such column, and the loops over the parameters skip a parameter whose value
// column is -1.
void TWClass_ReportStatParam::ClearStatValues()
{
    FldNrInSummTab = -1;
    FldNrDate = -1;
    FldNrTime = -1;
    FldDisplayDecimals = 2;
    FldAllowNegative = false;
    FldLong.clear();
    FldName.clear();
    FldUnit.clear();
    FValues->FreeAll();
}

double TWClass_ReportStatParam::ValueDateTime(const TWClass_Record& record) const
{
    // Without a date column the result is 0.0, which CalcMinMaxDate reads as a date not yet set.
    if (FldNrDate < 0)
        return 0.0;
    double dateTime = record.GetValueTimeStamp(FldNrDate);
    if (FldNrTime >= 0)
        dateTime = Ext_AddTimeText(dateTime, record.GetValue(FldNrTime));
    return dateTime;
}

// Turns one record into a dated value. The caller must have checked that FldNrInSummTab is not
// negative. A negative number normally marks a reading below the detection limit, with its
// magnitude as the limit, unless the field allows real negative values.
std::unique_ptr<TValObj> TWClass_ReportStatParam::MakeMESVal(const TWClass_Record& record,
                                                             TMESTimePeriod period) const
{
    using namespace TWReportStatDetail;
    auto value = std::make_unique<TValObj>();
    const QString text = record.GetValue(FldNrInSummTab);
    double number = 0.0;
    if (!Ext_TryStrToFloat(text, number))
        number = 0.0;
    value->Wert = number;
    // An empty cell ends up as not normal with the value 0.0. AppendCalcResults and FirstLastText
    // recognise blank data by exactly this pair.
    value->IsNormalValue = !text.isEmpty() && (FldAllowNegative || number >= 0.0);
    // Replaces a reading below the limit by a share of that limit and lets it count as normal:
    // -0.4 with factor 0.5 becomes 0.2. The listed codes are left out because they are not limits,
    // and zero because it marks an empty cell.
    if (UseDetectionLimitFactor() && !value->IsNormalValue && number != 0.0 && number != -66.0 &&
        number != -77.0 && number != NotDefinable && number != NotDetectable) {
        value->Wert = DetectionLimitFactor() * std::fabs(number);
        value->IsNormalValue = true;
    }
    // OriDT keeps the real date for the date columns and the weighting, while DT below serves only
    // as the group key.
    value->OriDT = FldNrDate >= 0 ? ValueDateTime(record) : TodayDate();
    int year = 0, month = 0;
    YearMonth(value->OriDT, year, month);
    // Values with the same DT end up in one result row. For 17 May 2023 the key is 1 May 2023 when
    // monthly, 1 January 2023 when annual, and 1 May of year 1 for repStat_MonthYear, so that the
    // Mays of different years fall together. Any other period gives every value the same key and
    // thus a single group.
    switch (period) {
    case repStat_monthly:
        value->DT = FirstOf(year, month);
        break;
    case repStat_annually:
        value->DT = FirstOf(year, 1);
        break;
    case repStat_MonthYear:
        value->DT = FirstOf(1, month);
        break;
    default:
        value->DT = FirstOf(1, 1);
        break;
    }
    return value;
}

// Passes ownership of the values to FValues, whose FreeAll and AtFree release them later. The
// passed vector is empty afterwards.
void TWClass_ReportStatParam::AddMESVals(std::vector<std::unique_ptr<TValObj>>& values)
{
    std::vector<TValObj*> items;
    // Reserving first means push_back need not allocate at a moment when a pointer has been
    // released from its owner but not yet stored.
    items.reserve(values.size());
    for (std::unique_ptr<TValObj>& value : values)
        items.push_back(value.release());
    values.clear();
    FValues->InsertAll(items);
}

// Appends a result row and fills in what does not depend on values: the master fields and the
// names and unit of the parameter. It serves both the groups and the row for a parameter without
// values.
TWClass_Record& TWClass_ReportStatParam::RowStart(TWClass_Table& result, const TWClass_Table* source,
                                                  const TWClass_Record* master, qsizetype start) const
{
    const TWClass_ReportStat* statistic =
        static_cast<const TWClass_ReportStat*>(GetParentClass(TWClass_ReportStat::StaticClass()));
    TWClass_Record& row = *result.AppendRecord();
    // The master fields are copied only when frame objects are kept apart, since a merged row
    // belongs to no single master record.
    if (statistic && !statistic->MergeAllMFrameObjects() && master && source)
        row.AddValuesByName(*master, *source->ReadTableStructure()->FieldDefs());
    row.SetValue(start + rsf_ParamLong, FldLong);
    row.SetValue(start + rsf_ParamShort, FldName);
    row.SetValue(start + rsf_ParamUnit, FldUnit);
    // WriteGroup later overwrites these zeros, except for rsf_Count, which it sets only if there
    // is a normal value. In a group without one, the zero written here is what remains.
    if (statistic && statistic->BlankDataOption()->ShowZeroCounter() == repStat_ShowZero) {
        for (const int field : {rsf_Count, rsf_CountNotDetectable, rsf_CountNotDefinable, rsf_CountUnderLimit})
            row.SetValue(start + field, u"0"_s);
    }
    return row;
}

// Gives the text for the first and last cells, which may show a value that is not normal. A
// reading of -0.5 with two decimals becomes <0.50.
QString TWClass_ReportStatParam::FirstLastText(const TValObj& value) const
{
    using namespace TWReportStatDetail;
    if (value.IsNormalValue)
        return Ext_FloatToStrFixed(value.Wert, FldDisplayDecimals);
    // The codes have to be tested before the sign is replaced, or -99 would appear as <99.
    if (value.Wert == NotDetectable)
        return LocalizedString(TextNotDetectable);
    if (value.Wert == NotDefinable)
        return LocalizedString(TextNotDefinable);
    if (value.Wert == 0.0)
        return QString();
    return Ext_FloatToStrFixed(value.Wert, FldDisplayDecimals).replace(u'-', u'<');
}

// Writes the result row for one group of values sharing the same DT. The group only borrows its
// pointers from FValues and must be in collection order, as the first and last cells are taken
// from its ends.
void TWClass_ReportStatParam::WriteGroup(TWClass_Table& result, const TWClass_Table* source,
                                         const TWClass_Record* master, qsizetype start,
                                         const std::vector<TValObj*>& group) const
{
    using namespace TWReportStatDetail;
    if (group.empty())
        return;
    // Used without a null test because AppendCalcResults has already returned if there is no
    // enclosing statistic.
    const TWClass_ReportStat* statistic =
        static_cast<const TWClass_ReportStat*>(GetParentClass(TWClass_ReportStat::StaticClass()));
    const TMESTimePeriod period = statistic->TimePeriod();
    TWClass_Record& row = RowStart(result, source, master, start);
    if (group.front()->DT != 0.0) {
        int year = 0, month = 0;
        YearMonth(group.front()->DT, year, month);
        if (period != repStat_none)
            row.SetValue(start + rsf_Year, QString::number(year));
        // The month is padded to two digits, so May becomes 05 and the text sorts in calendar
        // order.
        if (period == repStat_monthly || period == repStat_MonthYear)
            row.SetValue(start + rsf_Month, QString::number(month).rightJustified(2, u'0'));
    }
    // Both vectors are filled together, so values[i] and dates[i] always belong to the same
    // reading. Only normal values enter them; the others are just counted.
    std::vector<double> values;
    std::vector<double> dates;
    int notDetectable = 0;
    int notDefinable = 0;
    int underLimit = 0;
    for (const TValObj* value : group) {
        if (value->IsNormalValue) {
            values.push_back(value->Wert);
            dates.push_back(value->OriDT);
        } else if (value->Wert == NotDetectable) {
            ++notDetectable;
        } else if (value->Wert == NotDefinable) {
            ++notDefinable;
        } else {
            ++underLimit;
        }
    }
    const size_t n = values.size();
    row.SetValue(start + rsf_CountNotDetectable, QString::number(notDetectable));
    row.SetValue(start + rsf_CountNotDefinable, QString::number(notDefinable));
    row.SetValue(start + rsf_CountUnderLimit, QString::number(underLimit));
    row.SetValue(start + rsf_CountAll, QString::number(qsizetype(n) + notDetectable + notDefinable + underLimit));
    const int decimals = FldDisplayDecimals;
    const auto number = [decimals](double value) { return Ext_FloatToStrFixedDot(value, decimals); };
    // Without a normal value the cells for mean, extremes, median, sum and weighted average stay
    // empty, which also avoids dividing by zero.
    if (n > 0) {
        double sum = 0.0;
        for (const double value : values)
            sum += value;
        const double mean = sum / double(n);
        row.SetValue(start + rsf_Count, QString::number(n));
        row.SetValue(start + rsf_Mean, number(mean));
        size_t maxAt = 0;
        size_t minAt = 0;
        // The strict comparisons keep the first of several equal extremes. For 3, 7, 7 the maximum
        // date is that of the second value.
        for (size_t i = 1; i < n; ++i) {
            if (values[i] > values[maxAt])
                maxAt = i;
            if (values[i] < values[minAt])
                minAt = i;
        }
        row.SetValue(start + rsf_Max, number(values[maxAt]));
        row.SetValue(start + rsf_MaxDate, Ext_DateToStrDMY(dates[maxAt]));
        row.SetValue(start + rsf_Min, number(values[minAt]));
        row.SetValue(start + rsf_MinDate, Ext_DateToStrDMY(dates[minAt]));
        // With fewer than two values there is no spread: both cells stay empty.
        if (n >= 2) {
            double squares = 0.0;
            for (const double value : values)
                squares += (value - mean) * (value - mean);
            // Divides by n - 1, the sample variance. For 2, 4, 9 the mean is 5 and the squares add
            // up to 26, giving a variance of 13 and a deviation of about 3.61.
            const double variance = squares / double(n - 1);
            const double deviation = std::sqrt(variance);
            const bool finite = std::isfinite(variance) && std::isfinite(deviation);
            row.SetValue(start + rsf_StdDev, finite ? number(deviation) : OutOfLimits);
            row.SetValue(start + rsf_Variance, finite ? number(variance) : OutOfLimits);
        }
        // Sorts a copy, because the weighted average below still needs the values in step with
        // their dates.
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        // An even count takes the middle of the two central values: 1, 3, 5, 10 gives 4.
        const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
        row.SetValue(start + rsf_Median, number(median));
        row.SetValue(start + rsf_Sum, std::isfinite(sum) ? number(sum) : OutOfLimits);
        const double weighted = WeightedAverage(values, dates);
        row.SetValue(start + rsf_WeightedAverage, std::isfinite(weighted) ? number(weighted) : OutOfLimits);
    }
    // First and last refer to the whole group, including values that are not normal, so they can
    // differ from the ends of the values vector.
    row.SetValue(start + rsf_First, FirstLastText(*group.front()));
    row.SetValue(start + rsf_FirstDate, Ext_DateToStrDMY(group.front()->OriDT));
    row.SetValue(start + rsf_Last, FirstLastText(*group.back()));
    row.SetValue(start + rsf_LastDate, Ext_DateToStrDMY(group.back()->OriDT));
}

// Filters the collected values, splits them into period groups and has each written as a row. The
// filter removes values from FValues for good.
void TWClass_ReportStatParam::AppendCalcResults(TWClass_Table& result, const TWClass_Table* source,
                                                const TWClass_Record* master, qsizetype start, double earliest,
                                                double /*latest*/)
{
    const TWClass_ReportStat* statistic =
        static_cast<const TWClass_ReportStat*>(GetParentClass(TWClass_ReportStat::StaticClass()));
    if (!statistic)
        return;
    const TWClass_ReportStatBlankDataOption& blank = *statistic->BlankDataOption();
    // A parameter that collected nothing still gets a row with its names, unless zero counters are
    // hidden or blank data is wanted.
    if (FValues->Count() == 0 && blank.ShowZeroCounter() != repStat_DontShow &&
        blank.BlankStatistikData() == repStat_NoBlankData)
        RowStart(result, source, master, start);
    int earliestYear = 0, month = 0;
    TWReportStatDetail::YearMonth(earliest, earliestYear, month);
    // Runs backwards because freeing an entry shifts those behind it, which a forward loop would
    // then skip.
    for (qsizetype i = FValues->Count() - 1; i >= 0; --i) {
        const TValObj* value = FValues->At(i);
        bool drop = false;
        // A monthly statistic covers a single calendar year, the one of the earliest date. If that
        // date lies in November 2021, a value from February 2022 is dropped. The earliest date is
        // taken over all parameters of the table, so they share the same year.
        if (statistic->TimePeriod() == repStat_monthly) {
            int year = 0;
            TWReportStatDetail::YearMonth(value->DT, year, month);
            drop = year != earliestYear;
        }
        if (blank.BlankStatistikData() == repStat_NoBlankData && !value->IsNormalValue && value->Wert == 0.0)
            drop = true;
        if (drop)
            FValues->AtFree(i);
    }
    std::vector<TValObj*> group;
    for (TValObj* value : *FValues) {
        // The values arrive in ascending order of DT, so a larger DT means that the current group
        // is complete.
        if (!group.empty() && value->DT > group.back()->DT) {
            WriteGroup(result, source, master, start, group);
            group.clear();
        }
        group.push_back(value);
    }
    // The last group has no successor to close it and is written here. If no value was left, the
    // group is empty and WriteGroup adds no row.
    WriteGroup(result, source, master, start, group);
}

// ---- Parameter lists

void TWClass_ReportStatParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ReportStatParam::StaticClass());
}

void CalculatedParamListInfo(TCollectionOptions& options, const TW_MetaClass& itemClass)
{
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &itemClass;
    options.PropsMsg = 203;
    options.HintRes = 3256;
    // An empty list is permitted.
    options.MinItemCount = 0;
}

// The base class fills the options first, so that the settings made here win.
void TWClass_ReportStatParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    CalculatedParamListInfo(options, TWClass_ReportStatParam::StaticClass());
}

QString TWClass_ReportStatParams::GetUserClassName() const
{
    return LocalizedString(3700);
}

TWClass_ReportStatParam* TWClass_ReportStatParams::Param(qsizetype index) const
{
    return CalculatedParamOf<TWClass_ReportStatParam>(*this, index);
}

// The name is expected as data type and field joined by a colon, such as AB:PH, because the
// statistic later splits it there.
TWClass_ReportStatParam* TWClass_ReportStatParams::AddParam(const QString& name)
{
    TWClass_ReportStatParam* param = AddClassToCollection<TWClass_ReportStatParam>();
    param->SetParameterName(name);
    return param;
}

void TWClass_ReportStatAutoParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ReportStatParams>(PropParams);
}

TWClass_ReportStatParams* TWClass_ReportStatAutoParams::Params() const
{
    return static_cast<TWClass_ReportStatParams*>(GetChildObject(PropParams));
}

// ---- Statistic

void TWClass_ReportStat::InitProperties()
{
    TW_Borlex::InitProperties();
    // The result is kept because it tells a newly created statistic from a stored one, which
    // decides the default parameter source below.
    const bool fresh = InitProperty<TW_PropertyByte>(PropMergeAllMFrameObjects);
    if (InitProperty<TW_PropertyByte>(PropTimePeriod))
        SetTimePeriod(repStat_none);
    InitBorlexClass<TWClass_ReportStatParams>(PropManuellParams);
    if (InitProperty<TW_PropertyByte>(PropMergeMethod))
        SetMergeMethod(repStat_NoMerge);
    // A statistic stored before the automatic list existed keeps its hand-made list.
    if (InitProperty<TW_PropertyByte>(PropParameterSourceType))
        SetParameterSourceType(fresh ? pms_Auto : pms_Manuell);
    InitProperty<TW_PropertyString>(PropParameterSource);
    InitProperty<TW_PropertyString>(PropDatType);
    InitBorlexClass<TWClass_ReportStatAutoParams>(PropAutoParams);
    InitBorlexClass<TWClass_ReportStatBlankDataOption>(PropBlankDataOption);
}

void TWClass_ReportStat::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (uint8_t(TimePeriod()) > uint8_t(repStat_MonthYear))
        SetTimePeriod(repStat_none);
    if (uint8_t(MergeMethodValue()) > uint8_t(repStat_MergeINVsOfLocation))
        SetMergeMethod(repStat_NoMerge);
    // An invalid source falls back to the manual list, although a new statistic starts with the
    // automatic one. This way the hand-made parameters stay in use.
    if (uint8_t(ParameterSourceType()) > uint8_t(pms_Manuell))
        SetParameterSourceType(pms_Manuell);
}

// The parameter list appears in the tree only when it is the manual one; the automatic list is
// generated and not shown.
void TWClass_ReportStat::TreeViewUI_CreateChildNodes()
{
    if (UsesManualParams())
        TreeViewUI_AddChildClass(Params());
    TreeViewUI_AddChildClass(BlankDataOption());
}

QString TWClass_ReportStat::GetUserClassName() const
{
    return LocalizedString(6687);
}

TWClass_ReportStatParams* TWClass_ReportStat::ManuellParams() const
{
    return static_cast<TWClass_ReportStatParams*>(GetChildObject(PropManuellParams));
}

TWClass_ReportStatAutoParams* TWClass_ReportStat::AutoParams() const
{
    return static_cast<TWClass_ReportStatAutoParams*>(GetChildObject(PropAutoParams));
}

TWClass_ReportStatBlankDataOption* TWClass_ReportStat::BlankDataOption() const
{
    return static_cast<TWClass_ReportStatBlankDataOption*>(GetChildObject(PropBlankDataOption));
}

// Offers the special editing frame under the same report condition that forces the manual list in
// UsesManualParams. The two tests should change together.
const TW_MetaClass& TWClass_ReportStat::GetFrameClass(const TW_Borlex* referenceType) const
{
    const auto* report = static_cast<const TWClass_Report*>(GetParentClass(TWClass_Report::StaticClass()));
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (source && source->IsReportBaseAndQueryStatistic())
        return TWFrame_ReportStatLocData::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

// A report with a base and query statistic uses the manual list whatever source type is stored. A
// statistic outside a report goes by its stored type alone.
bool TWClass_ReportStat::UsesManualParams() const
{
    const auto* report = static_cast<const TWClass_Report*>(GetParentClass(TWClass_Report::StaticClass()));
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    return (source && source->IsReportBaseAndQueryStatistic()) || ParameterSourceType() == pms_Manuell;
}

// The run methods all fetch their list here. A change of source between binding and writing would
// make them work on a list that was never bound.
TWClass_ReportStatParams* TWClass_ReportStat::Params() const
{
    return UsesManualParams() ? ManuellParams() : AutoParams()->Params();
}

// Both outputs are filled in any case; the result tells whether the stored source type is the
// automatic one.
bool TWClass_ReportStat::GetMesProgram(QString& dataType, QString& programme) const
{
    dataType = GetPVString(PropDatType);
    programme = GetPVString(PropParameterSource);
    return ParameterSourceType() == pms_Auto;
}

// Only stores the choice. The automatic list follows when CheckAutoParams is called.
bool TWClass_ReportStat::SetMesProgram(const QString& dataType, const QString& programme)
{
    SetPVString(PropDatType, dataType);
    SetPVString(PropParameterSource, programme);
    return true;
}

// Rebuilds the automatic list from the fields the enclosing element reports for the data type and
// program. The old parameters are freed, so pointers to them and their collected values are lost,
// and binding has to come afterwards.
void TWClass_ReportStat::CheckAutoParams()
{
    if (UsesManualParams())
        return;
    TWClass_ReportStatParams& params = *AutoParams()->Params();
    params.FreeAll();
    const QString dataType = GetPVString(PropDatType);
    // Leaves the list empty, as it has already been cleared above.
    if (ParameterSourceType() != pms_Auto || dataType.isEmpty())
        return;
    const IBorlexGraphicElementar* element = ParentSupports<IBorlexGraphicElementar>();
    if (!element)
        return;
    QStringList names;
    element->INFO_GetMesProgramFieldNames(dataType, GetPVString(PropParameterSource), false, names);
    for (const QString& name : names)
        params.AddParam(dataType + u':' + name);
}

// Collects the part before the colon, in order of first appearance and without duplicates: AB:PH
// and AB:CL add AB once. A name without a colon adds nothing.
void TWClass_ReportStat::AddUsedDataTypes(QStringList& list) const
{
    const TWClass_ReportStatParams& params = *Params();
    for (qsizetype i = 0; i < params.Count(); ++i) {
        const TWClass_ReportStatParam* param = params.Param(i);
        if (!param)
            continue;
        const QString name = param->ParameterName();
        const qsizetype colon = name.indexOf(u':');
        const QString dataType = colon < 0 ? QString() : name.left(colon);
        if (!dataType.isEmpty() && !list.contains(dataType))
            list.append(dataType);
    }
}

void TWClass_ReportStat::AddQueryFieldNames(QStringList& list) const
{
    const TWClass_ReportStatParams& params = *Params();
    for (qsizetype i = 0; i < params.Count(); ++i) {
        if (const TWClass_ReportStatParam* param = params.Param(i)) {
            // Works on a copy, so the stored name keeps its colon while the query gets AB.PH.
            const QString name = QString(param->ParameterName()).replace(u':', u'.');
            if (!list.contains(name))
                list.append(name);
        }
    }
}

bool TWClass_ReportStat::HasParams() const
{
    return Params()->Count() > 0;
}

// An offset outside the result columns gives a null string, so callers may pass any index.
QString TWClass_ReportStat::ResultFieldName(qsizetype offset)
{
    return offset >= 0 && offset < rsf_FieldCount
               ? QString::fromUtf16(TWReportStatDetail::ResultFields[offset].Name)
               : QString();
}

void TWClass_ReportStat::BuildReportStatParameters(TWClass_BorlexTree& tree)
{
    TWClass_BorlexTreeNode* node = tree.AddNameDescriptorNode(nullptr, uint16_t(3722), nullptr, 133, u"CALCPARS"_s);
    std::vector<std::pair<uint16_t, QString>> fields;
    for (const TWReportStatDetail::TResultField& field : TWReportStatDetail::ResultFields)
        fields.emplace_back(field.Caption, QString::fromUtf16(field.Name));
    tree.AddNodesByCaption(node, fields, 46);
}

uint16_t TWClass_ReportStat::ResultFieldCaption(qsizetype offset)
{
    return offset >= 0 && offset < rsf_FieldCount ? TWReportStatDetail::ResultFields[offset].Caption : 0;
}

// Adds a date and a time column for each data type in use, then the calculated columns. The
// returned index is the start that WriteResults needs.
qsizetype TWClass_ReportStat::PrepareStatisticFields(TWClass_Table& result)
{
    TWClass_FieldDefs& fields = *result.TableStructure()->FieldDefs();
    QStringList dataTypes;
    AddUsedDataTypes(dataTypes);
    for (const QString& dataType : dataTypes) {
        fields.AddDateFieldDef(dataType + u":SMPDATE"_s, QString());
        fields.AddTextFieldDef(dataType + u":SMPTIME"_s, 5, QString());
    }
    // Must be read after the date and time columns and before the calculated ones, as every rsf_
    // offset counts from here.
    const qsizetype start = fields.Count();
    AppendCalculatedFields(fields);
    return start;
}

// Adds the columns as one unbroken block in table order, which is what makes start + offset valid.
void TWClass_ReportStat::AppendCalculatedFields(TWClass_FieldDefs& fields)
{
    for (const TWReportStatDetail::TResultField& field : TWReportStatDetail::ResultFields)
        fields.AddField(QString::fromUtf16(field.Name), QString::fromUtf16(field.Type), field.Caption, 0, 0,
                        field.Decimals, field.Length);
}

// Call this before a new evaluation, since AppendValuesFromTable adds to the values already held
// and does not replace them.
void TWClass_ReportStat::ClearParameterRunTimeValues()
{
    const TWClass_ReportStatParams& params = *Params();
    for (qsizetype i = 0; i < params.Count(); ++i) {
        if (TWClass_ReportStatParam* param = params.Param(i))
            param->ClearStatValues();
    }
}

// Looks up the columns of each parameter in the given fields and copies the display settings. The
// column numbers are valid only for tables with the same field order.
void TWClass_ReportStat::PrepareStatParams(const TWClass_FieldDefs& fields)
{
    const TWClass_ReportStatParams& params = *Params();
    for (qsizetype i = 0; i < params.Count(); ++i) {
        TWClass_ReportStatParam* param = params.Param(i);
        if (!param)
            continue;
        const QString name = param->ParameterName();
        const qsizetype index = fields.FindFieldIndex(name);
        const TWClass_FieldDef* field = index >= 0 ? fields.FieldDef(index) : nullptr;
        if (!field) {
            // Excludes the parameter from collecting and writing, so a parameter without a field
            // produces no row at all, not even an empty one.
            param->FldNrInSummTab = -1;
            continue;
        }
        param->FldNrInSummTab = index;
        param->FldAllowNegative = field->MesParamNegativeAllowed();
        param->FldDisplayDecimals = field->GetDisplayDecimals();
        param->FldLong = field->Field_Long();
        const QString fieldName = field->Field_Name();
        const qsizetype fieldColon = fieldName.indexOf(u':');
        // Drops the data type prefix for display: AB:PH becomes PH.
        param->FldName = fieldColon < 0 ? fieldName : fieldName.mid(fieldColon + 1);
        param->FldUnit = field->Field_Unit();
        const qsizetype colon = name.indexOf(u':');
        const QString dataType = colon < 0 ? QString() : name.left(colon);
        // Date and time belong to the data type, so parameters of one type share these columns. A
        // missing column gives a negative index, which ValueDateTime handles.
        param->FldNrDate = fields.FindFieldIndex(dataType + u":SMPDATE"_s);
        param->FldNrTime = fields.FindFieldIndex(dataType + u":SMPTIME"_s);
    }
}

void TWClass_ReportStat::CalcMinMaxDate(const TWClass_ReportStatParam& param, const TWClass_Record& record)
{
    const double dateTime = param.ValueDateTime(record);
    // Zero means not yet set. The first date falls through to the comparisons below, where it also
    // becomes the latest: 45000 sets both, and a following 44990 lowers only the earliest.
    if (FEarliest == 0.0)
        FEarliest = dateTime;
    if (dateTime < FEarliest)
        FEarliest = dateTime;
    else if (dateTime > FLatest)
        FLatest = dateTime;
}

// Reads every record once for each bound parameter. The date range starts anew with each call, so
// it describes only the table passed last.
void TWClass_ReportStat::AppendValuesFromTable(const TWClass_Table& table)
{
    FEarliest = 0.0;
    FLatest = 0.0;
    const TWClass_ReportStatParams& params = *Params();
    const TMESTimePeriod period = TimePeriod();
    // The values of the table go into each parameter's sorted collection at once, in the order
    // taking them one after the other gives.
    std::vector<std::vector<std::unique_ptr<TValObj>>> values(size_t(params.Count()));
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const TWClass_Record& record = *table.GetRecord(r);
        for (qsizetype i = 0; i < params.Count(); ++i) {
            TWClass_ReportStatParam* param = params.Param(i);
            // A skipped parameter keeps its empty slot in values, so the index still matches the
            // parameter list in the second loop.
            if (!param || param->FldNrInSummTab < 0)
                continue;
            values[size_t(i)].push_back(param->MakeMESVal(record, period));
            CalcMinMaxDate(*param, record);
        }
    }
    for (qsizetype i = 0; i < params.Count(); ++i)
        if (TWClass_ReportStatParam* param = params.Param(i); param && !values[size_t(i)].empty())
            param->AddMESVals(values[size_t(i)]);
}

// Needs the date range left by AppendValuesFromTable and the start index from
// PrepareStatisticFields. Rows come out parameter by parameter, with the periods of each one
// together.
void TWClass_ReportStat::WriteResults(TWClass_Table& result, const TWClass_Table* source, qsizetype start,
                                      const TWClass_Record* master)
{
    const TWClass_ReportStatParams& params = *Params();
    for (qsizetype i = 0; i < params.Count(); ++i) {
        TWClass_ReportStatParam* param = params.Param(i);
        if (param && param->FldNrInSummTab >= 0)
            param->AppendCalcResults(result, source, master, start, FEarliest, FLatest);
    }
}
