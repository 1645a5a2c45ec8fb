/*
 * Condenses the records of a table into statistics, with shared helpers in the detail namespace.
 * CalculateTimeStatistic turns a record's date into a period key, gathers consecutive records of
 * one period and lets EvaluateGroup append a result record for the group. CalculateStatisticMacro
 * answers one named statistic of a field as formatted text, where an empty string stands for no
 * answer. CalculateSimpleParamFormel rewrites a field in place through a formula. The grouping by
 * period depends on records that already stand in ascending date order.
 */
#include "schema/tables/TW_Table.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableData.h"

#include <QDate>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWTableStatisticsDetail {

// The calendar parts of a date down to the minute; false for a date outside the calendar.
struct TDateParts
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;

    bool Decode(double date)
    {
        int second = 0;
        int msec = 0;
        // Seconds and milliseconds are decoded because the call demands them, then dropped:
        // 14:37:52 leaves Hour 14 and Minute 37.
        return Ext_DecodeDateTime(date, Year, Month, Day, Hour, Minute, second, msec);
    }
};

// The label of the period a date belongs to; false for a date outside the calendar.
bool PeriodKey(double date, TTimeRange range, bool middle, int startMonth, double& key)
{
    TDateParts p;
    if (!p.Decode(date))
        return false;
    // Each period is encoded as its start or its middle: in hours, 14:37 gives 14:00 or 14:30.
    // Records of one period must yield the identical double, since CalculateTimeStatistic compares
    // the keys directly.
    switch (range) {
    case tiaxrt_minutes:
        return Ext_EncodeDateTime(p.Year, p.Month, p.Day, p.Hour, p.Minute, middle ? 30 : 0, 0, key);
    case tiaxrt_hours:
        return Ext_EncodeDateTime(p.Year, p.Month, p.Day, p.Hour, middle ? 30 : 0, 0, 0, key);
    case tiaxrt_days:
        return Ext_EncodeDateTime(p.Year, p.Month, p.Day, middle ? 12 : 0, 0, 0, 0, key);
    case tiaxrt_months:
        return Ext_EncodeDateTime(p.Year, p.Month, middle ? 15 : 1, 0, 0, 0, 0, key);
    case tiaxrt_years:
        // A start month of 0 means calendar years, labelled 1 January or 1 July. With another
        // start month the shifted year is labelled 1 January and middle has no effect.
        if (startMonth != 0) {
            Ext_ShiftedYearMonth(startMonth, date, p.Year, p.Month);
            return Ext_EncodeDateTime(p.Year, 1, 1, 0, 0, 0, 0, key);
        }
        return Ext_EncodeDateTime(p.Year, middle ? 7 : 1, 1, 0, 0, 0, 0, key);
    case tiaxrt_halfyears:
        if (startMonth != 0) {
            // The shifted year, so that a half-year across New Year stays one period.
            Ext_ShiftedYearMonth(startMonth, date, p.Year, p.Month);
            // p.Month now counts within the shifted year, so shifted month 8 is labelled 1 July of
            // that year, whatever calendar month it was.
            return Ext_EncodeDateTime(p.Year, p.Month > 6 ? 7 : 1, 1, 0, 0, 0, 0, key);
        }
        // Halves of the calendar year: 20 August gives 1 July or, as the middle, 1 October; 20
        // March gives 1 January or 1 April.
        if (p.Month > 6)
            return Ext_EncodeDateTime(p.Year, middle ? 10 : 7, 1, 0, 0, 0, 0, key);
        return Ext_EncodeDateTime(p.Year, middle ? 4 : 1, 1, 0, 0, 0, 0, key);
    case tiaxrt_weeks: {
        // dayOfWeek runs from 1 for Monday to 7 for Sunday. Sunday 3 March 2024 goes back six days
        // to Monday 26 February, and the middle of that week is Thursday 29 February at noon.
        const QDate day(p.Year, p.Month, p.Day);
        const QDate monday = day.addDays(1 - day.dayOfWeek());
        // Half a week on is Thursday noon.
        const QDate labelDay = middle ? monday.addDays(3) : monday;
        // Year and month come from the label day, not from the record: Wednesday 1 January 2025
        // belongs to the week labelled 30 December 2024.
        return Ext_EncodeDateTime(labelDay.year(), labelDay.month(), labelDay.day(), middle ? 12 : 0, 0, 0, 0,
                                  key);
    }
    // The single ranges have no key of their own; InSinglePeriod decides about them.
    default:
        return false;
    }
}

// Whether a date belongs to the one period of the single ranges.
bool InSinglePeriod(double date, TTimeRange range, int startMonth)
{
    // Decided before the date is decoded, so a record with an unusable date still counts here.
    if (range == tiaxrt_allyears)
        return true;
    TDateParts parts;
    if (!parts.Decode(date))
        return false;
    // The year is not compared, so the same month of several years ends up in one group.
    if (range == tiaxrt_singlemonth)
        return parts.Month == startMonth;
    // Shifted months 1 to 6 are the half-year that counts. The shifted year is ignored, so several
    // years merge here too.
    Ext_ShiftedYearMonth(startMonth, date, parts.Year, parts.Month);
    return parts.Month < 7;
}

// Tells EvaluateGroup what to compute and where to put it. The members of type qsizetype are field
// indexes, with -1 for a column that does not exist. The dates of the extremes have no method bit
// of their own; they follow tsm_Min and tsm_Max.
struct TTimeStatisticRequest
{
    TStatisticMethods Methods = 0;
    qsizetype DateField = -1;
    qsizetype ValueField = -1;
    qsizetype Mean = -1;
    qsizetype Sum = -1;
    qsizetype Min = -1;
    qsizetype MinDate = -1;
    qsizetype Max = -1;
    qsizetype MaxDate = -1;
    qsizetype Median = -1;

    bool Wants(TStatisticMethod method) const { return (Methods & StatisticMethodBit(method)) != 0; }
};

void SetNumber(TWClass_Record& record, qsizetype field, double value)
{
    if (field >= 0)
        record.SetValueReal(field, 8, value);
}

// The local date of the record holding the extreme, or how often the extreme occurs.
void SetExtremeDate(TWClass_Record& result, qsizetype field, const TWD_ValueArray& values,
                    const std::vector<const TWClass_Record*>& holders, double extreme, qsizetype dateField)
{
    if (field < 0)
        return;
    // With values 4.1, 2.0 and 2.0 the minimum has no single date, so the field gets the text "2
    // x" instead.
    const int32_t count = Ext_CountEqual(values, extreme);
    if (count > 1) {
        result.SetValue(field, QString::number(count) + u" x"_s);
        return;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        // values and holders run in parallel, so position i leads to the record. The extreme has
        // to equal one of the values exactly, otherwise the field stays as it is.
        if (values[i] == extreme) {
            result.SetValue(field, Ext_DateToLocalText(holders[i]->GetValueReal(dateField)));
            return;
        }
    }
}

// Appends at most one record to resultTable. The usable values are collected first, and a group
// without them returns before AddRecord, so a period made of gaps yields no row. Each value is
// pushed together with its record, which SetExtremeDate needs to find the date.
void EvaluateGroup(const std::vector<const TWClass_Record*>& group, double key,
                   const TTimeStatisticRequest& request, TWClass_Table& resultTable)
{
    TWD_ValueArray values;
    std::vector<const TWClass_Record*> holders;
    for (const TWClass_Record* record : group) {
        // Points without a value (gaps of a series) must not count as 0.
        if (record->GetValueEmpty(request.ValueField))
            continue;
        // The test above catches empty fields, this one contents that do not read as a number.
        bool valid = false;
        const double value = record->GetValueReal(request.ValueField, valid);
        if (!valid)
            continue;
        values.push_back(value);
        holders.push_back(record);
    }
    if (values.empty())
        return;
    TSummaryStatisticResults statistics;
    CalcSummaryStatistics(values, statistics);
    TWClass_Record* result = resultTable.AddRecord(group.front());
    // Ten decimals keep the label exact to the millisecond.
    result->SetValueReal(request.DateField, 10, key);
    if (request.Wants(tsm_Mean))
        SetNumber(*result, request.Mean, statistics.Res_Mean);
    if (request.Wants(tsm_Sum))
        SetNumber(*result, request.Sum, statistics.Res_Sum);
    if (request.Wants(tsm_Median))
        SetNumber(*result, request.Median, statistics.Res_Median);
    if (request.Wants(tsm_Min)) {
        SetNumber(*result, request.Min, statistics.Res_Min);
        SetExtremeDate(*result, request.MinDate, values, holders, statistics.Res_Min, request.DateField);
    }
    if (request.Wants(tsm_Max)) {
        SetNumber(*result, request.Max, statistics.Res_Max);
        SetExtremeDate(*result, request.MaxDate, values, holders, statistics.Res_Max, request.DateField);
    }
}

// Day numbers that were never set stay outside any real series.
bool IsSetDate(double date)
{
    return date != 0 && date != TSummaryStatisticResults::FirstValueDateUnset &&
           date != TSummaryStatisticResults::LastValueDateUnset;
}

// Renders the date as text with milliseconds first and then applies the picture. An unset date and
// one that raises EBorlexError both give an empty string; other exceptions pass through.
QString FormatDate(double date, const QString& optionalFormat)
{
    if (!IsSetDate(date))
        return QString();
    const QString picture = optionalFormat.isEmpty() ? UserFormatSettings().ShortDateFormat : optionalFormat;
    try {
        return Ext_FormatDMYDateTime(Ext_DateTimeToStrMs(date), picture);
    } catch (const EBorlexError&) {
        // A date outside the calendar has no text.
        return QString();
    }
}

QString FormatNumber(const TWClass_FieldDef& fieldDef, double value, const QString& optionalFormat)
{
    return Ext_FormatNumberTextOpt(fieldDef.GetRealFormatEString(value), optionalFormat, 0);
}

// Expects the name in upper case, because the comparisons are exact. optionalFormat is a date
// picture for the names ending in DATE and a number format for the other figures, while COUNT
// ignores it. Unknown names give an empty string.
QString NumericStatistic(const TWClass_FieldDef& fieldDef, const TSummaryStatisticResults& results,
                         const QString& name, const QString& optionalFormat)
{
    // Answered before the test for no values, so an empty field reports 0 here and an empty string
    // for the rest.
    if (name == u"COUNT"_s)
        return QString::number(results.Res_Count);
    if (results.Res_Count == 0)
        return QString();
    // First and last values are those of the earliest and latest sample time; without any time
    // there are none.
    const bool hasTimes = IsSetDate(results.FirstValueDate);
    if (name == u"FIRST"_s)
        return hasTimes ? FormatNumber(fieldDef, results.FirstValue, optionalFormat) : QString();
    if (name == u"LAST"_s)
        return hasTimes ? FormatNumber(fieldDef, results.LastValue, optionalFormat) : QString();
    if (name == u"FIRSTDATE"_s)
        return FormatDate(results.FirstValueDate, optionalFormat);
    if (name == u"LASTDATE"_s)
        return FormatDate(results.LastValueDate, optionalFormat);
    if (name == u"MINDATE"_s)
        return FormatDate(results.MinValueDate, optionalFormat);
    if (name == u"MAXDATE"_s)
        return FormatDate(results.MaxValueDate, optionalFormat);
    // Figures that need no check of a date share this lookup.
    const struct
    {
        QString Name;
        double Value;
    } numbers[] = {
        {u"MIN"_s, results.Res_Min},
        {u"MAX"_s, results.Res_Max},
        {u"MEAN"_s, results.Res_Mean},
        {u"SUM"_s, results.Res_Sum},
        {u"STDDEV"_s, results.Res_StdDev},
        {u"VARIANCE"_s, results.Res_Variance},
        {u"VARIANCECOEFF"_s, results.Res_VarianceCoefficient},
    };
    for (const auto& number : numbers) {
        if (name == number.Name)
            return FormatNumber(fieldDef, number.Value, optionalFormat);
    }
    return QString();
}

} // namespace TWTableStatisticsDetail

void TWClass_Table::CalculateTimeStatistic(TStatisticMethods methods, TTimeRange timeRange,
                                           TTimeRangePos timeRangePos, int startMonth,
                                           TWClass_Table& resultTable, qsizetype dateField,
                                           qsizetype valueField, qsizetype resultFieldMean,
                                           qsizetype resultFieldSum, qsizetype resultFieldMin,
                                           qsizetype resultFieldMinDate, qsizetype resultFieldMax,
                                           qsizetype resultFieldMaxDate, qsizetype resultFieldMedian) const
{
    using namespace TWTableStatisticsDetail;
    const TWClass_TableData* data = TableData();
    // Taken before anything is appended, in case the result table is this one.
    std::vector<const TWClass_Record*> records;
    records.reserve(static_cast<size_t>(data->RecordCount()));
    for (qsizetype i = 0; i < data->RecordCount(); ++i)
        records.push_back(data->Record(i));
    if (records.empty())
        return;
    TTimeStatisticRequest request;
    request.Methods = methods;
    request.DateField = dateField;
    request.ValueField = valueField;
    request.Mean = resultFieldMean;
    request.Sum = resultFieldSum;
    request.Min = resultFieldMin;
    request.MinDate = resultFieldMinDate;
    request.Max = resultFieldMax;
    request.MaxDate = resultFieldMaxDate;
    request.Median = resultFieldMedian;

    std::vector<const TWClass_Record*> group;
    // The single ranges collect matching records in any order. There is no period to label, so the
    // key is 0, which IsSetDate treats as unset.
    if (timeRange == tiaxrt_singlemonth || timeRange == tiaxrt_singlehalfyear ||
        timeRange == tiaxrt_allyears) {
        for (const TWClass_Record* record : records) {
            if (InSinglePeriod(record->GetValueReal(dateField), timeRange, startMonth))
                group.push_back(record);
        }
        if (!group.empty())
            EvaluateGroup(group, 0, request, resultTable);
        return;
    }
    // Lets through the ranges PeriodKey can label. A new range has to be added in both places, or
    // it ends here without a result.
    switch (timeRange) {
    case tiaxrt_minutes:
    case tiaxrt_hours:
    case tiaxrt_days:
    case tiaxrt_months:
    case tiaxrt_years:
    case tiaxrt_halfyears:
    case tiaxrt_weeks:
        break;
    default:
        return;
    }
    const bool middle = timeRangePos == tiaxp_middle;
    // The start value is harmless: at the first record the group is still empty, so nothing is
    // evaluated and groupKey is taken from that record, even if its key is negative.
    double previousKey = 0;
    double groupKey = 0;
    for (const TWClass_Record* record : records) {
        double key = 0;
        // A date outside the calendar belongs to no period.
        if (!PeriodKey(record->GetValueReal(dateField), timeRange, middle, startMonth, key))
            continue;
        // A group closes when the key rises. Keys 10, 10, 11 evaluate two records under label 10
        // and then open a group for 11.
        if (key > previousKey) {
            if (!group.empty())
                EvaluateGroup(group, groupKey, request, resultTable);
            group.clear();
        }
        if (group.empty())
            groupKey = key;
        group.push_back(record);
        previousKey = key;
    }
    // No later key closes the last group, so it is evaluated here.
    if (!group.empty())
        EvaluateGroup(group, groupKey, request, resultTable);
}

QString TWClass_Table::CalculateStatisticMacro(const TWClass_FieldDef* fieldDef, qsizetype fieldIndex,
                                               const QString& statisticName, const QString& optionalFormat,
                                               const TWClass_Record* excludeRecord) const
{
    using namespace TWTableStatisticsDetail;
    if (!fieldDef)
        return QString();
    const QString name = Ext_UpperCaseAZ(statisticName);
    const TWClass_TableData* data = TableData();
    // Tests a prefix, so longer spellings match too. The percentage arrives in optionalFormat:
    // "90" is accepted, while "0", "100" and "12.5" give an empty string.
    if (name.startsWith(u"PERCENTIL"_s)) {
        if (data->RecordCount() == 0)
            return QString();
        bool whole = false;
        const int percent = optionalFormat.trimmed().toInt(&whole);
        if (!whole || percent <= 0 || percent >= 100)
            return QString();
        return FormatNumber(*fieldDef, CalculatePercentil(fieldIndex, percent), optionalFormat);
    }
    if (fieldDef->FieldTypeNumeric()) {
        TSummaryStatisticResults results;
        CalculateFieldStatistic(fieldIndex, fieldDef->MesParamNegativeAllowed(), excludeRecord, results);
        return NumericStatistic(*fieldDef, results, name, optionalFormat);
    }
    // For fields that are not numeric, FIRST and LAST go by position in the table, not by sample
    // time.
    if (data->RecordCount() == 0 || (name != u"FIRST"_s && name != u"LAST"_s))
        return QString();
    const TWClass_Record* record = data->Record(name == u"FIRST"_s ? 0 : data->RecordCount() - 1);
    if (fieldDef->Field_TypeC() == u'D')
        return FormatDate(record->GetValueDate(fieldIndex), optionalFormat);
    return record->GetValue(fieldIndex);
}

// Overwrites each usable value with the formula's result, so a second run works on the results of
// the first: a doubling formula turns 5 into 10 and then 20. Empty, unreadable and non-finite
// values are skipped, and a formula that fails leaves the value as it was.
void TWClass_Table::CalculateSimpleParamFormel(const QString& formel, qsizetype paramField)
{
    if (formel.isEmpty())
        return;
    const TWClass_TableData* data = TableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        TWClass_Record* record = data->Record(i);
        if (record->GetValueEmpty(paramField))
            continue;
        bool valid = false;
        const double parameter = record->GetValueReal(paramField, valid);
        if (!valid || !std::isfinite(parameter))
            continue;
        // The value goes in as a typed operand, so no stored text can change the formula.
        TFormulaOperands operands;
        operands.AddNumber(u"$PARAM$"_s, parameter);
        double result = 0;
        if (CalculateFormulaValue(formel, result, operands))
            record->SetValueReal(paramField, result);
    }
}
