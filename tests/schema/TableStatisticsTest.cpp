/*
 * Tests the statistics a table computes: time series by period, named macros, a formula applied to
 * one field, neighbours in time, and summaries of x and value pairs. MakeSeries turns stamps into
 * day numbers, RunTimeStatistic fills a result table with fixed field positions, and Labels turns
 * the resulting dates back into text for comparison. TMacroFixture supplies a table whose row
 * order differs from its sample-time order, so the macro tests can tell the two apart. Changed
 * format settings are held by a scope object and end with its block.
 */
#include "BorlexTestSupport.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TableStatisticsTest {

// Text fields of the names; the value rows by field index.
std::unique_ptr<TWClass_Table> MakeTable(const QStringList& fieldNames, const QList<QStringList>& rows)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->Description()->SetTab_Desc(u"T"_s);
    for (const QString& name : fieldNames)
        table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 40, QString());
    for (const QStringList& values : rows) {
        TWClass_Record* record = table->AppendRecord();
        // Rows may be shorter than the field list, and an empty row list gives a table with fields
        // but no records, as MakeResultTable needs.
        for (qsizetype i = 0; i < values.size(); ++i)
            record->SetValue(i, values[i]);
    }
    return table;
}

QStringList Column(const TWClass_Table& table, qsizetype field)
{
    QStringList values;
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        values.append(table.GetRecord(i)->GetValue(field));
    return values;
}

// "dd.mm.yyyy hh:nn:ss:zzz" as a day number.
double Stamp(const QString& text)
{
    return Ext_StrToDateTimeDMY(text);
}

// The date field of each result record written back as "dd.mm.yyyy hh:nn:ss:zzz".
QStringList Labels(const TWClass_Table& table)
{
    QStringList labels;
    // The date is stored as a day number in a text field, so it is read as a real number before
    // being formatted. Milliseconds are kept in the label to expose small rounding errors.
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        labels.append(Ext_DateTimeToStrMs(table.GetRecord(i)->GetValueReal(qsizetype(0))));
    return labels;
}

// Result rows: 0 date, 1 value, 2 mean, 3 sum, 4 min, 5 min date, 6 max, 7 max date, 8 median.
std::unique_ptr<TWClass_Table> MakeResultTable()
{
    return MakeTable(
        {u"D"_s, u"V"_s, u"MEAN"_s, u"SUM"_s, u"MIN"_s, u"MINDATE"_s, u"MAX"_s, u"MAXDATE"_s, u"MEDIAN"_s},
        {});
}

// Rows of day number (field 0) and value (field 1).
std::unique_ptr<TWClass_Table> MakeSeries(const QStringList& stamps, const QStringList& values)
{
    QList<QStringList> rows;
    for (qsizetype i = 0; i < stamps.size(); ++i)
        rows.append({QString::number(Stamp(stamps[i]), 'g', 17), values.value(i)});
    return MakeTable({u"D"_s, u"V"_s}, rows);
}

void RunTimeStatistic(const TWClass_Table& table, TStatisticMethods methods, TTimeRange range,
                      TTimeRangePos position, int startMonth, TWClass_Table& result)
{
    // The nine trailing numbers are the field positions in the order MakeResultTable creates them,
    // from 0 for the date to 8 for the median. Changing the order there means changing it here as
    // well.
    table.CalculateTimeStatistic(methods, range, position, startMonth, result, 0, 1, 2, 3, 4, 5, 6, 7, 8);
}

TEST(TableStatistics, TimeStatisticPeriodLabels)
{
    struct TCase
    {
        const char* Name;
        TTimeRange Range;
        TTimeRangePos Position;
        int StartMonth;
        QStringList Stamps;
        QStringList Labels;
        QStringList Means;
    };
    // The values 1, 3 and 5 fall into periods of two and one record, of one and two, or all into one;
    // a range of one period over all years labels it with day 0.
    const QStringList twoThenOne{u"2.00000000"_s, u"5.00000000"_s};
    // The first period holds 1 alone, the second holds 3 and 5 with mean 4. Means are written with
    // eight decimals, and the texts are compared literally.
    const QStringList oneThenTwo{u"1.00000000"_s, u"4.00000000"_s};
    const QStringList allInOne{u"3.00000000"_s};
    // Day number 0 of this date format is 30.12.1899.
    const QStringList dayZero{u"30.12.1899 00:00:00:000"_s};
    // The stamps sit close to period borders. 08.03.2020 23:00 is a Sunday and still belongs to
    // the week from Monday 02.03.; its middle, three and a half days on, is 05.03. 12:00. The
    // middle of a month is the 15th and that of a year 1 July, whatever the length. With October
    // as start month, 15.09.2020 belongs to the year begun in 2019, and the label is 1 January of
    // that year even for the middle position. An unknown range yields no records.
    const TCase cases[] = {
        {"minutes, middle",
         tiaxrt_minutes,
         tiaxp_middle,
         0,
         {u"05.03.2020 10:15:20:000"_s, u"05.03.2020 10:15:50:000"_s, u"05.03.2020 10:16:05:000"_s},
         {u"05.03.2020 10:15:30:000"_s, u"05.03.2020 10:16:30:000"_s},
         twoThenOne},
        {"hours, beginning",
         tiaxrt_hours,
         tiaxp_begin,
         0,
         {u"05.03.2020 10:15:00:000"_s, u"05.03.2020 10:59:00:000"_s, u"05.03.2020 11:00:00:000"_s},
         {u"05.03.2020 10:00:00:000"_s, u"05.03.2020 11:00:00:000"_s},
         twoThenOne},
        {"days, middle",
         tiaxrt_days,
         tiaxp_middle,
         0,
         {u"05.03.2020 08:00:00:000"_s, u"05.03.2020 20:00:00:000"_s, u"06.03.2020 10:00:00:000"_s},
         {u"05.03.2020 12:00:00:000"_s, u"06.03.2020 12:00:00:000"_s},
         twoThenOne},
        {"weeks from Monday",
         tiaxrt_weeks,
         tiaxp_begin,
         0,
         {u"04.03.2020 10:00:00:000"_s, u"08.03.2020 23:00:00:000"_s, u"09.03.2020 00:00:00:000"_s},
         {u"02.03.2020 00:00:00:000"_s, u"09.03.2020 00:00:00:000"_s},
         twoThenOne},
        {"weeks, middle",
         tiaxrt_weeks,
         tiaxp_middle,
         0,
         {u"04.03.2020 10:00:00:000"_s, u"08.03.2020 23:00:00:000"_s, u"09.03.2020 00:00:00:000"_s},
         {u"05.03.2020 12:00:00:000"_s, u"12.03.2020 12:00:00:000"_s},
         twoThenOne},
        {"months, beginning",
         tiaxrt_months,
         tiaxp_begin,
         0,
         {u"31.01.2020"_s, u"01.02.2020"_s, u"29.02.2020"_s},
         {u"01.01.2020 00:00:00:000"_s, u"01.02.2020 00:00:00:000"_s},
         oneThenTwo},
        {"months, middle",
         tiaxrt_months,
         tiaxp_middle,
         0,
         {u"31.01.2020"_s, u"01.02.2020"_s, u"29.02.2020"_s},
         {u"15.01.2020 00:00:00:000"_s, u"15.02.2020 00:00:00:000"_s},
         oneThenTwo},
        {"years, middle",
         tiaxrt_years,
         tiaxp_middle,
         0,
         {u"31.12.2019"_s, u"01.01.2020"_s, u"31.12.2020"_s},
         {u"01.07.2019 00:00:00:000"_s, u"01.07.2020 00:00:00:000"_s},
         oneThenTwo},
        {"years from October",
         tiaxrt_years,
         tiaxp_middle,
         10,
         {u"15.09.2020"_s, u"15.10.2020"_s, u"15.09.2021"_s},
         {u"01.01.2019 00:00:00:000"_s, u"01.01.2020 00:00:00:000"_s},
         oneThenTwo},
        {"half-years, middle",
         tiaxrt_halfyears,
         tiaxp_middle,
         0,
         {u"30.06.2020"_s, u"01.07.2020"_s, u"31.12.2020"_s},
         {u"01.04.2020 00:00:00:000"_s, u"01.10.2020 00:00:00:000"_s},
         oneThenTwo},
        {"half-years from October stay one across New Year",
         tiaxrt_halfyears,
         tiaxp_begin,
         10,
         {u"15.11.2020"_s, u"15.03.2021"_s, u"15.04.2021"_s},
         {u"01.01.2020 00:00:00:000"_s, u"01.07.2020 00:00:00:000"_s},
         twoThenOne},
        {"one month of every year",
         tiaxrt_singlemonth,
         tiaxp_begin,
         3,
         {u"10.03.2019"_s, u"10.04.2019"_s, u"10.03.2020"_s},
         dayZero,
         allInOne},
        {"first half of years from October",
         tiaxrt_singlehalfyear,
         tiaxp_begin,
         10,
         {u"10.10.2019"_s, u"10.04.2020"_s, u"10.03.2020"_s},
         dayZero,
         allInOne},
        {"all years",
         tiaxrt_allyears,
         tiaxp_begin,
         0,
         {u"10.10.2019"_s, u"10.04.2020"_s, u"10.03.2021"_s},
         dayZero,
         allInOne},
        {"unknown range", static_cast<TTimeRange>(42), tiaxp_begin, 0, {u"10.10.2019"_s}, {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case uses the same three values, so the means show which records were grouped
        // together while the labels show how the period was named.
        auto series = MakeSeries(c.Stamps, {u"1"_s, u"3"_s, u"5"_s});
        auto result = MakeResultTable();
        RunTimeStatistic(*series, StatisticMethodBit(tsm_Mean), c.Range, c.Position, c.StartMonth, *result);
        EXPECT_EQ(Labels(*result), c.Labels);
        EXPECT_EQ(Column(*result, 2), c.Means);
    }
}

TEST(TableStatistics, TimeStatisticValuesAndExtremeDates)
{
    TWFormatSettings settings;
    // The changed separator reaches the date of the maximum, expected below as 05/03/2020.
    settings.DateSeparator = u'/';
    TWFormatSettingsScope scope(settings);
    // One day: the minimum 2 twice, the maximum once; an empty value is a gap, not a 0.
    auto series =
        MakeSeries({u"05.03.2020 01:00:00:000"_s, u"05.03.2020 02:00:00:000"_s, u"05.03.2020 03:00:00:000"_s,
                    u"05.03.2020 04:00:00:000"_s, u"05.03.2020 05:00:00:000"_s, u"07.03.2020 05:00:00:000"_s},
                   {u"4"_s, u"2"_s, u""_s, u"9"_s, u"2"_s, u""_s});
    auto result = MakeResultTable();
    const TStatisticMethods all = StatisticMethodBit(tsm_Mean) | StatisticMethodBit(tsm_Sum) |
                                  StatisticMethodBit(tsm_Min) | StatisticMethodBit(tsm_Max) |
                                  StatisticMethodBit(tsm_Median);
    RunTimeStatistic(*series, all, tiaxrt_days, tiaxp_middle, 0, *result);
    // The series also has a record on 07.03., but its value is empty, so that day must not produce
    // a row.
    ASSERT_EQ(result->RecordCount(), 1);
    const TWClass_Record* row = result->GetRecord(0);
    EXPECT_EQ(Ext_DateTimeToStrMs(row->GetValueReal(qsizetype(0))), u"05.03.2020 12:00:00:000"_s);
    EXPECT_EQ(row->GetValue(1), u"4"_s); // copied from the period's first record
    // Four values count: (4 + 2 + 9 + 2) / 4 = 4.25. Taking the empty one as 0 would give 3.4.
    EXPECT_EQ(row->GetValue(2), u"4.25000000"_s);
    EXPECT_EQ(row->GetValue(3), u"17.00000000"_s);
    EXPECT_EQ(row->GetValue(4), u"2.00000000"_s);
    // The minimum 2 occurs twice, so no single date applies and the number of occurrences is
    // written instead. The maximum occurs once and gets its date.
    EXPECT_EQ(row->GetValue(5), u"2 x"_s);
    EXPECT_EQ(row->GetValue(6), u"9.00000000"_s);
    EXPECT_EQ(row->GetValue(7), u"05/03/2020"_s);
    // The sorted values are 2, 2, 4, 9; with an even count the median is the mean of the middle
    // two, (2 + 4) / 2 = 3.
    EXPECT_EQ(row->GetValue(8), u"3.00000000"_s);

    // Only the requested statistics are written; a result field of -1 is left out.
    auto partial = MakeResultTable();
    // The -1 stands in the position for the date of the maximum, so that field stays empty
    // although the maximum itself is requested.
    series->CalculateTimeStatistic(StatisticMethodBit(tsm_Max), tiaxrt_days, tiaxp_begin, 0, *partial, 0, 1,
                                   2, 3, 4, 5, 6, -1, 8);
    ASSERT_EQ(partial->RecordCount(), 1);
    EXPECT_EQ(partial->GetRecord(0)->GetValue(6), u"9.00000000"_s);
    for (qsizetype field : {2, 3, 4, 5, 7, 8})
        EXPECT_EQ(partial->GetRecord(0)->GetValue(field), QString()) << field;

    auto empty = MakeSeries({}, {});
    // The result table still holds the row from the first run. An empty series must neither add a
    // row nor clear the existing one.
    RunTimeStatistic(*empty, all, tiaxrt_days, tiaxp_begin, 0, *result);
    EXPECT_EQ(result->RecordCount(), 1);
}

// --- Statistic macros ------------------------------------------------------------------------------

// Measurement rows: 4 sample date, 5 sample time, 6 a number with 2 decimals, 7 a date, 8 a text.
class TMacroFixture
{
public:
    TMacroFixture()
    {
        // The rows are deliberately out of time order: the second is the earliest, the third the
        // latest.
        Table = MakeTable({u"INVID"_s, u"INVTYPE"_s, u"SMPID"_s, u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s},
                          {{u""_s, u""_s, u"1"_s, u""_s, u"02.01.2020"_s, u"10:00"_s},
                           {u""_s, u""_s, u"2"_s, u""_s, u"01.01.2020"_s, u"10:00"_s},
                           {u""_s, u""_s, u"3"_s, u""_s, u"03.01.2020"_s, u"10:00"_s}});
        // These fields follow the six created above, so they take the indexes 6 to 9. Field 9
        // never gets a value and serves the case of a number field without data.
        TWClass_FieldDefs* fields = Table->TableStructure()->FieldDefs();
        fields->AddField(u"V"_s, u"N"_s, 2, 10)->SetMesParamNegativeAllowed(true);
        fields->AddDateFieldDef(u"D"_s, QString());
        fields->AddTextFieldDef(u"T"_s, 10, QString());
        fields->AddField(u"NONE"_s, u"N"_s, 2, 10);
        const QStringList numbers{u"4"_s, u"2"_s, u"9"_s};
        // The second record, earliest by sample time, has no date here. A lookup by sample time
        // would therefore give a different first date than one by table order.
        const QStringList dates{u"01.02.2021"_s, u""_s, u"05.03.2021"_s};
        const QStringList texts{u"x"_s, u"y"_s, u"z"_s};
        for (int32_t i = 0; i < 3; ++i) {
            Table->GetRecord(i)->SetValue(6, numbers[i]);
            Table->GetRecord(i)->SetValue(7, dates[i]);
            Table->GetRecord(i)->SetValue(8, texts[i]);
        }
    }

    // The definition and the index are passed together and must belong to the same field; this
    // helper derives the one from the other.
    QString Macro(qsizetype field, const QString& name, const QString& format = QString(),
                  const TWClass_Record* exclude = nullptr) const
    {
        return Table->CalculateStatisticMacro(Table->TableStructure()->FieldDefs()->FieldDef(field), field,
                                              name, format, exclude);
    }

    // Constness of the fixture does not extend through the pointer, so a test can hold a const
    // fixture and still change the records.
    std::unique_ptr<TWClass_Table> Table;
};

TEST(TableStatistics, StatisticMacros)
{
    struct TCase
    {
        qsizetype Field;
        QString Name;
        QString Format;
        QString Expected;
    };
    // Macro names ignore case. For 4, 2, 9 the mean is 5 and the variance (1 + 9 + 16) / 2 = 13,
    // dividing by one less than the count. The decimals come from the field unless a format such
    // as "0.1" sets them. For PERCENTIL the format carries the percentage: 50 works, while 0, 100,
    // 12.5 and an empty text give an empty result. Date and text fields take FIRST and LAST from
    // the table order and return nothing for the other macros tried here.
    const TCase cases[] = {
        // First and last by sample time, not by table order.
        {6, u"FIRST"_s, {}, u"2.00"_s},
        {6, u"LAST"_s, {}, u"9.00"_s},
        {6, u"min"_s, {}, u"2.00"_s},
        {6, u"MAX"_s, {}, u"9.00"_s},
        {6, u"MEAN"_s, {}, u"5.00"_s},
        {6, u"MEAN"_s, u"0.1"_s, u"5.0"_s},
        {6, u"SUM"_s, {}, u"15.00"_s},
        {6, u"COUNT"_s, {}, u"3"_s},
        {6, u"VARIANCE"_s, {}, u"13.00"_s},
        {6, u"FIRSTDATE"_s, {}, u"01.01.2020"_s},
        {6, u"LASTDATE"_s, {}, u"03.01.2020"_s},
        {6, u"MINDATE"_s, {}, u"01.01.2020"_s},
        {6, u"MAXDATE"_s, u"yyyy-mm-dd hh:nn"_s, u"2020-01-03 10:00"_s},
        {6, u"PERCENTIL"_s, u"50"_s, u"4.00"_s},
        {6, u"PERCENTIL"_s, u"100"_s, u""_s},
        {6, u"PERCENTIL"_s, u"0"_s, u""_s},
        {6, u"PERCENTIL"_s, u"12.5"_s, u""_s},
        {6, u"PERCENTIL"_s, u""_s, u""_s},
        {6, u"MEDIANX"_s, {}, u""_s},
        // A numeric field without values.
        {9, u"count"_s, {}, u"0"_s},
        {9, u"MIN"_s, {}, u""_s},
        // Dates of the first and last record.
        {7, u"FIRST"_s, {}, u"01.02.2021"_s},
        {7, u"last"_s, u"yyyy"_s, u"2021"_s},
        {7, u"MIN"_s, {}, u""_s},
        // Texts of the first and last record.
        {8, u"FIRST"_s, {}, u"x"_s},
        {8, u"LAST"_s, {}, u"z"_s},
        {8, u"COUNT"_s, {}, u""_s},
    };
    const TMacroFixture fixture;
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.Name + u' ' + c.Format).toStdString());
        EXPECT_EQ(fixture.Macro(c.Field, c.Name, c.Format), c.Expected);
    }
}

TEST(TableStatistics, StatisticMacroEdges)
{
    const TMacroFixture fixture;
    // The last record holds the maximum 9, so leaving it out changes both results: the maximum
    // falls to 4 and the count to 2.
    const TWClass_Record* last = fixture.Table->GetRecord(2);
    EXPECT_EQ(fixture.Macro(6, u"MAX"_s, {}, last), u"4.00"_s);
    EXPECT_EQ(fixture.Macro(6, u"COUNT"_s, {}, last), u"2"_s);
    {
        TWFormatSettings settings;
        settings.DecimalSeparator = u',';
        // The slashes in the format stand for the date separator, so with "-" set the date comes
        // out as 2021-02-01.
        settings.ShortDateFormat = u"yyyy/mm/dd"_s;
        settings.DateSeparator = u'-';
        TWFormatSettingsScope scope(settings);
        EXPECT_EQ(fixture.Macro(6, u"MEAN"_s), u"5,00"_s);
        EXPECT_EQ(fixture.Macro(7, u"FIRST"_s), u"2021-02-01"_s);
    }
    // A first date of an empty value is none; without sample times there is no first value either.
    fixture.Table->GetRecord(0)->SetValue(7, QString());
    // The other records are not searched for a replacement, although the third still has a date:
    // the first record in table order decides.
    EXPECT_EQ(fixture.Macro(7, u"FIRST"_s), QString());
    for (int32_t i = 0; i < 3; ++i) {
        // Fields 4 and 5 hold the sample date and time. Statistics that need no time, such as MEAN
        // and MAX, go on working without them, while the time-based ones return an empty text.
        fixture.Table->GetRecord(i)->SetValue(4, QString());
        fixture.Table->GetRecord(i)->SetValue(5, QString());
    }
    EXPECT_EQ(fixture.Macro(6, u"MEAN"_s), u"5.00"_s);
    EXPECT_EQ(fixture.Macro(6, u"FIRST"_s), QString());
    EXPECT_EQ(fixture.Macro(6, u"FIRSTDATE"_s), QString());
    EXPECT_EQ(fixture.Macro(6, u"MAXDATE"_s), QString());
    EXPECT_EQ(fixture.Macro(6, u"MAX"_s, {}, nullptr), u"9.00"_s);
    // Without a field definition the result is empty, although the index is valid and the field
    // holds values.
    EXPECT_EQ(fixture.Table->CalculateStatisticMacro(nullptr, 6, u"MAX"_s, {}, nullptr), QString());

    // The field has to be numeric, otherwise the empty result could come from its text type and
    // not from the lack of records.
    auto empty = MakeTable({u"V"_s}, {});
    empty->TableStructure()->FieldDefs()->FieldDef(0)->SetField_Type(u"N"_s);
    EXPECT_EQ(empty->CalculateStatisticMacro(empty->TableStructure()->FieldDefs()->FieldDef(0), 0,
                                             u"PERCENTIL"_s, u"50"_s, nullptr),
              QString());
}

TEST(TableStatistics, RecordStatisticValueGoesThroughItsTable)
{
    const TMacroFixture fixture;
    const TWClass_Record* first = fixture.Table->GetRecord(0);
    // The record passed here is the one left out of the statistic, not the one asked. The maximum
    // 9 belongs to it, so 4 remains.
    EXPECT_EQ(first->CalcStatisticValue(6, u"max"_s, fixture.Table->GetRecord(2)), u"4.00"_s);
    EXPECT_EQ(first->CalcStatisticValue(8, u"LAST"_s, nullptr), u"z"_s);
    // Field 42 does not exist, and the answer is an empty text, not the "0" that an existing
    // number field without values gives for COUNT.
    EXPECT_EQ(first->CalcStatisticValue(42, u"COUNT"_s, nullptr), QString());
    // This record belongs to no table, so there is nothing to count over even though its own field
    // holds a value.
    auto loose = TW_Borlex::CreateRoot<TWClass_Record>();
    loose->SetValue(0, u"1"_s);
    EXPECT_EQ(loose->CalcStatisticValue(0, u"COUNT"_s, nullptr), QString());
}

TEST(TableStatistics, SimpleParameterFormulaTakesTheValueAsANumber)
{
    struct TCase
    {
        QString Formula;
        QString Value;
        QString Expected;
    };
    // The placeholder is found in whatever case and at each occurrence: 1,25 + 1,25 gives 2.5,
    // with the comma read as a decimal separator. "1+1" must stay as it is; pasted into the
    // formula as text it would be calculated. The root of -4 fails and leaves -4 in place.
    const TCase cases[] = {
        {u"$param$*2"_s, u"1.5"_s, u"3"_s},
        {u"$PARAM$ + $Param$"_s, u"1,25"_s, u"2.5"_s},
        // A text is no number: no formula is built from it.
        {u"$PARAM$*2"_s, u"abc"_s, u"abc"_s},
        {u"$PARAM$*2"_s, u"1+1"_s, u"1+1"_s},
        {u"$PARAM$*2"_s, u""_s, u""_s},
        // A formula that fails keeps the value.
        {u"sqrt($PARAM$)"_s, u"-4"_s, u"-4"_s},
        {u""_s, u"2"_s, u"2"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.Formula + u" / " + c.Value).toStdString());
        auto table = MakeTable({u"K"_s, u"V"_s}, {{u"k"_s, c.Value}});
        table->CalculateSimpleParamFormel(c.Formula, 1);
        EXPECT_EQ(Column(*table, 1), QStringList{c.Expected});
        // Field 0 must not be touched, since the call names field 1.
        EXPECT_EQ(Column(*table, 0), QStringList{u"k"_s});
    }
}

// --- Bound records, parameter and range statistics, data preparation --------------------------------

TEST(TableStatistics, BoundRecordsOfOneInvestigation)
{
    // The rows are almost in time order. Records 3 and 4 share one moment, record 6 has a date
    // without a time, and record 7 is earlier than record 6.
    auto table = MakeTable({u"INVID"_s, u"SMPDATE"_s, u"SMPTIME"_s}, {{u"A"_s, u"04.03.2020"_s, u"10:00"_s},
                                                                      {u"A"_s, u"05.03.2020"_s, u"09:00"_s},
                                                                      {u"B"_s, u"05.03.2020"_s, u"09:30"_s},
                                                                      {u"A"_s, u"05.03.2020"_s, u"10:00"_s},
                                                                      {u"A"_s, u"05.03.2020"_s, u"10:00"_s},
                                                                      {u"B"_s, u"05.03.2020"_s, u"10:30"_s},
                                                                      {u"A"_s, u"06.03.2020"_s, u""_s},
                                                                      {u"A"_s, u"05.03.2020"_s, u"11:00"_s}});
    struct TCase
    {
        QString Invid;
        QString Search;
        int Before;
        int Exact;
        int After;
    };
    // The numbers are row indexes, -1 meaning none. For A at 10:00 the exact match is 4, the later
    // of the two equal rows. The record after is 6, the first later one in table order, although 7
    // is nearer in time. Rows of other investigations are skipped, so B finds 2 and 5 as its
    // neighbours.
    const TCase cases[] = {
        {u"A"_s, u"05.03.2020 10:00:00:000"_s, 1, 4, 6},
        {u"B"_s, u"05.03.2020 10:00:00:000"_s, 2, -1, 5},
        {u"A"_s, u"01.01.2020 00:00:00:000"_s, -1, -1, 0},
        {u"C"_s, u"05.03.2020 10:00:00:000"_s, -1, -1, -1},
    };
    // Translates a row index into the expected pointer, with a negative index standing for a null
    // pointer.
    auto at = [&table](int index) { return index < 0 ? nullptr : table->GetRecord(index); };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.Invid + u' ' + c.Search).toStdString());
        // The outputs start on a real record so that the test notices when a missing neighbour is
        // not reset to null.
        TWClass_Record* before = table->GetRecord(0);
        TWClass_Record* exact = table->GetRecord(0);
        TWClass_Record* after = table->GetRecord(0);
        table->FindBoundRecords(Stamp(c.Search), c.Invid, before, exact, after);
        EXPECT_EQ(before, at(c.Before));
        EXPECT_EQ(exact, at(c.Exact));
        EXPECT_EQ(after, at(c.After));
    }
}

TEST(TableStatistics, ParameterStatisticTakesTheSeriesEndsFromFirstAndLastRecord)
{
    auto table = MakeTable({u"X"_s, u"V"_s}, {{u"2"_s, u"1"_s}, {u"5"_s, u"2"_s}, {u"3"_s, u"6"_s}});
    TSummaryStatisticResults results;
    double globalMin = 10;
    double globalMax = 0;
    // The series bounds are the x values of the first and last record, here 2 and 3, not the
    // extremes; the 5 in between has no effect. Callers therefore need records sorted by x for the
    // bounds to span the series.
    table->CalculateParameterStatistic(0, 1, globalMin, globalMax, results);
    EXPECT_EQ(results.SerieMinX, 2);
    EXPECT_EQ(results.SerieMaxX, 3);
    // The starting bounds 10 and 0 are narrower than any series, so the first call replaces them
    // by 2 and 3.
    EXPECT_EQ(globalMin, 2);
    EXPECT_EQ(globalMax, 3);
    EXPECT_EQ(results.Res_Count, 3);
    EXPECT_EQ(results.Res_Sum, 9);
    // The x values are kept in record order, one for each value used.
    EXPECT_EQ(results.WeightedAvarageX, (TWD_ValueArray{2, 5, 3}));

    // Global bounds only widen.
    globalMin = 1;
    globalMax = 4;
    table->CalculateParameterStatistic(0, 1, globalMin, globalMax, results);
    EXPECT_EQ(globalMin, 1);
    EXPECT_EQ(globalMax, 4);

    auto empty = MakeTable({u"X"_s, u"V"_s}, {});
    // The results object still holds the previous series; an empty table must reset the count and
    // clear the x values.
    empty->CalculateParameterStatistic(0, 1, globalMin, globalMax, results);
    EXPECT_EQ(results.Res_Count, 0);
    EXPECT_TRUE(results.WeightedAvarageX.empty());
}

TEST(TableStatistics, RangeStatisticCountsTheRecordsUsed)
{
    auto table = MakeTable(
        {u"X"_s, u"V"_s},
        {{u"-0.1"_s, u"1"_s}, {u"0"_s, u"2"_s}, {u"0.5"_s, u"3"_s}, {u"1"_s, u"4"_s}, {u"1.2"_s, u"5"_s}});
    TSummaryStatisticResults results;
    // With true, the records with x from 0 to 1 are used, both ends included: 2 + 3 + 4 = 9. The
    // values -0.1 and 1.2 fall outside.
    EXPECT_EQ(table->CalculateRangeStatistic(0, 1, true, results), 3);
    EXPECT_EQ(results.Res_Sum, 9);
    EXPECT_EQ(results.WeightedAvarageX, (TWD_ValueArray{0, 0.5, 1}));
    // With false the x value is no filter, so the five records sum to 15.
    EXPECT_EQ(table->CalculateRangeStatistic(0, 1, false, results), 5);
    EXPECT_EQ(results.Res_Sum, 15);

    auto outside = MakeTable({u"X"_s, u"V"_s}, {{u"2"_s, u"1"_s}});
    // No record qualifies, and the reused results must go back to 0 and not keep the 15.
    EXPECT_EQ(outside->CalculateRangeStatistic(0, 1, true, results), 0);
    EXPECT_EQ(results.Res_Count, 0);
    EXPECT_EQ(results.Res_Sum, 0);
}

TEST(TableStatistics, PrepareDataForCalculationFiltersACopy)
{
    auto source = MakeTable({u"INVID"_s, u"F"_s}, {{u"A"_s, u"apple"_s},
                                                   {u"B"_s, u"avocado"_s},
                                                   {u"C"_s, u"cherry"_s},
                                                   {u"A"_s, u"apricot"_s},
                                                   {u"C"_s, u"almond"_s}});
    // Samples: records of other investigations go.
    source->TableStructure()->Description()->SetTab_Type(8);
    // The number field has no values; its type alone makes the comparison with 'x' an error.
    source->TableStructure()->FieldDefs()->AddField(u"N"_s, u"N"_s, 0, 4);
    // Leaves out investigation B, whose "avocado" would otherwise pass the first condition line.
    const TBorlexStringList invids(QStringList{u"A"_s, u"C"_s});
    // Starts without fields or records; the structure is taken over from the source, so field 1
    // can be read afterwards.
    auto table = MakeTable({}, {});
    // The second line compares a number with a text and is skipped; the empty one changes nothing.
    table->PrepareDataForCalulation(*source, &invids, QString(),
                                    u"$F$ LIKE 'a%'\r\n$N$ = 'x'\n\n$F$ <> 'almond'"_s);
    // Conditions are applied line by line, each narrowing the result further, with both kinds of
    // line break accepted. The first leaves apple, apricot and almond; the last removes almond.
    EXPECT_EQ(Column(*table, 1), (QStringList{u"apple"_s, u"apricot"_s}));
    // The filtering works on a copy, so the source keeps its five records.
    EXPECT_EQ(source->RecordCount(), 5);

    // The second call starts again from the source: "cherry" was removed by the first call and
    // would be missing if the earlier result were narrowed further.
    table->PrepareDataForCalulation(*source, u"$F$ LIKE '%y'"_s);
    EXPECT_EQ(Column(*table, 1), (QStringList{u"cherry"_s}));
}

} // namespace TableStatisticsTest
