// The statistic of a statistic report: counts by value class, mean, spread, median, sum, first and
// last value and the time-weighted average per parameter and period, over the measurement data
// list's summary of the loaded values.
#include "MesdataListTestSupport.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "reports/calculated/TW_ReportStat.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MesdataListTestSupport;

namespace ReportStatisticTest {

// Used both for loading the values and for asking for the statistic, so the two always mean the
// same sampling point.
const QString Point = u"PRJ0010042BOH000"_s;

// A row of the reference table: its statistics by column name ("-": none).
QHash<QString, QString> ReferenceRow(const QString& reportCase, const QString& year)
{
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/reports/ref/statistic_periods.tsv"));
    // A function that returns a value cannot use the fatal assertion, so a missing file is noted
    // here and the reading goes on with no lines.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The header line loses its first two characters before it is split, so the names line up with
    // the tab-separated fields of the rows.
    const QStringList names = lines.value(0).mid(2).split(u'\t');
    QHash<QString, QString> row;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        // Case and year are the key in fields 0 and 1, which is why the values start at 2. The
        // header line passes through here too and is skipped because it matches no case.
        if (fields.value(0) != reportCase || fields.value(1) != year)
            continue;
        for (qsizetype i = 2; i < fields.size(); ++i)
            row.insert(names.value(i), fields[i]);
    }
    // Without this a mistyped case name would only show up later, as empty expected numbers.
    EXPECT_FALSE(row.isEmpty()) << reportCase.toStdString() << " " << year.toStdString();
    return row;
}

// The reference number with four decimals, empty for none.
QString Fixed4(const QString& reference)
{
    // The reference "4.5" becomes "4.5000", the form that the field's four display decimals give;
    // "-" matches a statistic cell that stays empty.
    return reference == u"-"_s ? QString() : Ext_FloatToStrFixedDot(reference.toDouble(), 4);
}

// A set day in place of the real one, so that no result can change with the calendar.
double FixedToday()
{
    return Ext_StrToDateDMY(u"14.07.2021"_s);
}

class ReportStatistic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Description = NewDescription();
        Water = AddDataType(*Description, u"WAN"_s, {u"NO3"_s});
        TWClass_FieldDef* nitrate = Water->MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s);
        nitrate->SetField_Unit(u"mg/l"_s);
        nitrate->SetField_Long(u"Nitrate"_s);
        // Four display decimals.
        nitrate->SetField_Fmt(u"20.4"_s);
        ASSERT_EQ(nitrate->GetDisplayDecimals(), 4);
        // With negative values ruled out, a stored -0.5 is read as a value below a detection limit
        // of 0.5. The counts and the "<0.5000" in the tests depend on this.
        nitrate->SetMesParamNegativeAllowed(false);
        auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        system->AssignClass(Description.get());
        // The description in force is copied before the new one takes its place, so TearDown can
        // put an equal one back. If there was none, FPrevious stays null and null is what gets
        // restored.
        if (SystemMeasurementDescription()) {
            FPrevious = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
            FPrevious->AssignClass(SystemMeasurementDescription());
        }
        SetSystemMeasurementDescription(std::move(system));
        List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*Description, QString());
        Statistic = TW_Borlex::CreateRoot<TWClass_ReportStat>();
        // Makes the statistic use the hand-made list, to which the next line adds its single
        // parameter.
        Statistic->SetParameterSourceType(pms_Manuell);
        Param = Statistic->ManuellParams()->AddParam(u"WAN:NO3"_s);
        FPreviousToday = SetReportStatToday(&FixedToday);
    }

    // Today's function and the system description are process-wide, so both are handed back for
    // the tests that follow.
    void TearDown() override
    {
        SetReportStatToday(FPreviousToday);
        SetSystemMeasurementDescription(std::move(FPrevious));
    }

    void LoadTestTwosValues()
    {
        // Numbers the samples S1 to S5. In 2019 there are 4.0, a value below the limit 0.5, and
        // 6.0; in 2020 there is -99, which the statistic counts as not detectable and shows as
        // "n.d.", and then 5.0.
        int sample = 0;
        for (const auto& [date, value] :
             {std::pair{u"05.03.2019"_s, u"4.0"_s}, std::pair{u"01.06.2019"_s, u"-0.5"_s},
              std::pair{u"10.09.2019"_s, u"6.0"_s}, std::pair{u"15.02.2020"_s, u"-99"_s},
              std::pair{u"20.04.2020"_s, u"5.0"_s}})
            AddLoaded(*List, *Water, Point, u"S%1"_s.arg(++sample), date, {{u"NO3"_s, value}});
    }

    // The result rows through the measurement data list, and where the statistic fields start.
    std::unique_ptr<TWClass_Table> Calculate()
    {
        // Each call fills a table of its own, so a test can change the settings and calculate
        // again over the same loaded values.
        auto result = TW_Borlex::CreateRoot<TWClass_Table>();
        List->CalcStatistic(nullptr, 1, {Point}, {u"WAN"_s}, nullptr, QString(), *Statistic, *result);
        return result;
    }

    // The named statistic fields of every row, joined by "|".
    static QStringList Fields(const TWClass_Table& result, const QList<TReportStatField>& fields)
    {
        // The statistic fields are numbered from this one on. Looking up its position makes the
        // access independent of how many date and time fields stand before it.
        const qsizetype start = result.ReadTableStructure()->FieldDefs()->FindFieldIndex(u"%MESPARAMLONG"_s);
        EXPECT_GE(start, 0);
        QStringList rows;
        for (int32_t r = 0; r < result.RecordCount(); ++r) {
            QStringList cells;
            for (const TReportStatField field : fields)
                cells.append(result.GetRecord(r)->GetValue(start + field));
            rows.append(cells.join(u'|'));
        }
        return rows;
    }

    std::unique_ptr<TWClass_MeasurementDescription> Description;
    // Belongs to Description, as Param below belongs to Statistic; neither pointer may outlive its
    // owner.
    TWClass_MeasurementDataType* Water = nullptr;
    std::unique_ptr<TWClass_MesdataInvidList> List;
    std::unique_ptr<TWClass_ReportStat> Statistic;
    TWClass_ReportStatParam* Param = nullptr;

private:
    std::unique_ptr<TWClass_MeasurementDescription> FPrevious;
    TReportStatToday FPreviousToday = nullptr;
};

// The 24 result fields follow the sample date and time of each data type the parameters name.
TEST_F(ReportStatistic, TheResultFieldsFollowTheSampleFieldsOfTheDataTypes)
{
    Statistic->ManuellParams()->AddParam(u"WAN:CA"_s);
    Statistic->ManuellParams()->AddParam(u"GWS:LEVEL"_s);
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    const qsizetype start = Statistic->PrepareStatisticFields(*result);
    const TWClass_FieldDefs& fields = *result->ReadTableStructure()->FieldDefs();
    // WAN is named by two parameters but gets its date and time only once; with GWS that makes two
    // types of two fields each, so the statistic starts at index 4.
    ASSERT_EQ(start, 4);
    ASSERT_EQ(fields.Count(), 4 + rsf_FieldCount);
    QStringList names;
    for (qsizetype i = 0; i < fields.Count(); ++i)
        names.append(fields.FieldDef(i)->Field_Name());
    EXPECT_EQ(names.mid(0, 4), (QStringList{u"WAN:SMPDATE"_s, u"WAN:SMPTIME"_s, u"GWS:SMPDATE"_s, u"GWS:SMPTIME"_s}));
    EXPECT_EQ(names.value(start + rsf_Mean), u"%MESPARAMMID"_s);
    EXPECT_EQ(names.value(start + rsf_WeightedAverage), u"%MESPARAMWEIGHTEDAVERAGE"_s);
    EXPECT_EQ(fields.FieldDef(start + rsf_Mean)->Field_Long(), u"Mean value"_s);
    QStringList queryFields;
    Statistic->AddQueryFieldNames(queryFields);
    // Unlike the sample fields, the query names are listed per parameter, so WAN appears twice,
    // and they join type and parameter with a dot in place of the colon.
    EXPECT_EQ(queryFields, (QStringList{u"WAN.NO3"_s, u"WAN.CA"_s, u"GWS.LEVEL"_s}));
}

// Annual rows against python3's statistics: without the detection-limit factor the value below the
// limit is counted apart, with factor 0.5 it counts as 0.25; the first value of a year is the one
// collected first, the year's latest record.
TEST_F(ReportStatistic, AnnualRowsAgreeWithThePythonReference)
{
    LoadTestTwosValues();
    Statistic->SetTimePeriod(repStat_annually);
    struct TCase
    {
        // Also the key of the row in the reference table, so a case cannot be renamed without
        // renaming it there.
        const char* Name;
        bool Factor;
        QStringList Counts; // year|count|not detectable|under limit|all|first|first date|last
    };
    // In 2019 the plain case counts 4.0 and 6.0 and sets one value apart, three in all. With the
    // factor, 0.5 times 0.5 gives 0.25, so all three count and the number under the limit drops to
    // 0. The -99 of 2020 stays apart in both cases, as the factor does not apply to it.
    const TCase cases[] = {
        {"plain", false,
         {u"2019|2|0|1|3|6.0000|10.09.2019|4.0000"_s, u"2020|1|1|0|2|5.0000|20.04.2020|n.d."_s}},
        {"factor", true,
         {u"2019|3|0|0|3|6.0000|10.09.2019|4.0000"_s, u"2020|1|1|0|2|5.0000|20.04.2020|n.d."_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The flag alone decides: the factor 0.5 is set in both cases and has no effect in the
        // plain one.
        Param->SetUseDetectionLimitFactor(c.Factor);
        Param->SetDetectionLimitFactor(0.5);
        const std::unique_ptr<TWClass_Table> result = Calculate();
        EXPECT_EQ(Fields(*result, {rsf_Year, rsf_Count, rsf_CountNotDetectable, rsf_CountUnderLimit,
                                   rsf_CountAll, rsf_First, rsf_FirstDate, rsf_Last}),
                  c.Counts);
        QStringList expected;
        for (const QString year : {u"2019"_s, u"2020"_s}) {
            const QHash<QString, QString> ref = ReferenceRow(QString::fromLatin1(c.Name), year);
            expected.append(QStringList{Fixed4(ref[u"mean"_s]), Fixed4(ref[u"stddev"_s]),
                                        Fixed4(ref[u"variance"_s]), Fixed4(ref[u"sum"_s]),
                                        Fixed4(ref[u"median"_s]), Fixed4(ref[u"weighted"_s])}
                                .join(u'|'));
        }
        EXPECT_EQ(Fields(*result, {rsf_Mean, rsf_StdDev, rsf_Variance, rsf_Sum, rsf_Median, rsf_WeightedAverage}),
                  expected);
        // Only the row of 2019 is looked at. A value below the limit takes no part in the minimum
        // unless the factor turns it into a number: then 0.25 of 1 June replaces 4.0 of 5 March.
        EXPECT_EQ(Fields(*result, {rsf_ParamLong, rsf_ParamShort, rsf_ParamUnit, rsf_Max, rsf_MaxDate, rsf_Min,
                                   rsf_MinDate})
                      .value(0),
                  c.Factor ? u"Nitrate|NO3|mg/l|6.0000|10.09.2019|0.2500|01.06.2019"_s
                           : u"Nitrate|NO3|mg/l|6.0000|10.09.2019|4.0000|05.03.2019"_s);
    }
}

// A value below the detection limit as first or last value reads as its limit after "<".
TEST_F(ReportStatistic, AValueBelowTheLimitReadsAsLessThanItsLimit)
{
    AddLoaded(*List, *Water, Point, u"S1"_s, u"05.03.2019"_s, {{u"NO3"_s, u"4.0"_s}});
    AddLoaded(*List, *Water, Point, u"S2"_s, u"01.06.2019"_s, {{u"NO3"_s, u"-0.5"_s}});
    const std::unique_ptr<TWClass_Table> result = Calculate();
    // No period is set, so everything falls into one row with an empty year. The later sample
    // comes first, hence "<0.5000" before 4.0. Only 4.0 is counted, and a single value has no
    // standard deviation, so that cell is empty.
    EXPECT_EQ(Fields(*result, {rsf_Year, rsf_Count, rsf_First, rsf_Last, rsf_StdDev}),
              QStringList{u"|1|<0.5000|4.0000|"_s});
}

// Without any value a parameter shows its names only, with zero counters when asked, or nothing.
TEST_F(ReportStatistic, AParameterWithoutValuesShowsItsNamesOrNothing)
{
    // The table has the parameter's fields but no record, which gives a known parameter without a
    // value.
    auto data = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& dataFields = *data->TableStructure()->FieldDefs();
    dataFields.AddDateFieldDef(u"WAN:SMPDATE"_s, QString());
    dataFields.AddDoubleFieldDef(u"WAN:NO3"_s, u"Nitrate"_s)->SetField_Unit(u"mg/l"_s);
    struct TCase
    {
        TNoDataDisplayType Show;
        QStringList Rows;
    };
    // Zero display fills the four counters only; the mean stays empty because there is nothing to
    // average.
    const TCase cases[] = {
        {repStat_ShowEmpty, {u"Nitrate|NO3|mg/l|||||"_s}},
        {repStat_ShowZero, {u"Nitrate|NO3|mg/l|0|0|0|0|"_s}},
        {repStat_DontShow, {}},
    };
    for (const TCase& c : cases) {
        Statistic->BlankDataOption()->SetShowZeroCounter(c.Show);
        auto result = TW_Borlex::CreateRoot<TWClass_Table>();
        // Fixes the columns of the result and tells where the statistic starts, which WriteResults
        // needs further down.
        const qsizetype start = Statistic->PrepareStatisticFields(*result);
        // The same statistic serves all three cases, so what the parameters gathered in the
        // previous round is dropped before they are prepared again.
        Statistic->ClearParameterRunTimeValues();
        Statistic->PrepareStatParams(dataFields);
        Statistic->AppendValuesFromTable(*data);
        Statistic->WriteResults(*result, data.get(), start, nullptr);
        EXPECT_EQ(Fields(*result, {rsf_ParamLong, rsf_ParamShort, rsf_ParamUnit, rsf_Count, rsf_CountNotDetectable,
                                   rsf_CountNotDefinable, rsf_CountUnderLimit, rsf_Mean}),
                  c.Rows)
            << int(c.Show);
    }
}

// A monthly statistic covers the year of the earliest value; the months of all years together
// join every January in one row, its year 1.
TEST_F(ReportStatistic, MonthlyRowsKeepTheEarliestYearAndMonthsOfAllYearsJoin)
{
    AddLoaded(*List, *Water, Point, u"S1"_s, u"10.01.2019"_s, {{u"NO3"_s, u"1"_s}});
    AddLoaded(*List, *Water, Point, u"S2"_s, u"20.01.2019"_s, {{u"NO3"_s, u"3"_s}});
    AddLoaded(*List, *Water, Point, u"S3"_s, u"05.02.2019"_s, {{u"NO3"_s, u"2"_s}});
    AddLoaded(*List, *Water, Point, u"S4"_s, u"15.01.2020"_s, {{u"NO3"_s, u"8"_s}});
    Statistic->SetTimePeriod(repStat_monthly);
    // January 2019 has 1 and 3, mean 2; February has the single 2. January 2020 is left out, and
    // months without a value give no row.
    EXPECT_EQ(Fields(*Calculate(), {rsf_Year, rsf_Month, rsf_Count, rsf_Mean}),
              (QStringList{u"2019|01|2|2.0000"_s, u"2019|02|1|2.0000"_s}));
    Statistic->SetTimePeriod(repStat_MonthYear);
    // January now joins 1, 3 and 8 of both years: three values, mean 12 / 3 = 4. February is
    // unchanged.
    EXPECT_EQ(Fields(*Calculate(), {rsf_Year, rsf_Month, rsf_Count, rsf_Mean}),
              (QStringList{u"1|01|3|4.0000"_s, u"1|02|1|2.0000"_s}));
}

// A new statistic builds its list itself; one stored before that choice existed keeps its
// hand-made list.
TEST_F(ReportStatistic, AnOldStatisticKeepsItsHandMadeList)
{
    auto fresh = TW_Borlex::CreateRoot<TWClass_ReportStat>();
    EXPECT_EQ(fresh->ParameterSourceType(), pms_Auto);
    EXPECT_EQ(fresh->BlankDataOption()->BlankStatistikData(), repStat_NoBlankData);
    EXPECT_EQ(fresh->BlankDataOption()->ShowZeroCounter(), repStat_ShowEmpty);
    EXPECT_FALSE(fresh->UsesManualParams());
    // Saved and loaded again, a statistic is what it was, byte for byte.
    Statistic->SetTimePeriod(repStat_annually);
    auto copy = TW_Borlex::CreateRoot<TWClass_ReportStat>();
    // Going through bytes and comparing bytes again covers every stored setting, not just the
    // period checked by name.
    copy->LoadFromBytes(Statistic->SaveToBytes());
    EXPECT_EQ(copy->TimePeriod(), repStat_annually);
    EXPECT_EQ(copy->SaveToBytes(), Statistic->SaveToBytes());
    // Stored before the choice existed: the list is the hand-made one.
    fresh->ManuellParams()->AddParam(u"WAN:NO3"_s);
    // Removes the stored choice itself, so the bytes saved next lack it just as an old stream
    // does.
    fresh->FreeObject(TWClass_ReportStat::PropParameterSourceType);
    auto old = TW_Borlex::CreateRoot<TWClass_ReportStat>();
    old->LoadFromBytes(fresh->SaveToBytes());
    // The missing choice loads as the manual list although a new statistic starts with the
    // automatic one. Loading with the default of a new object would set the stored parameters
    // aside.
    EXPECT_EQ(old->ParameterSourceType(), pms_Manuell);
    ASSERT_EQ(old->Params()->Count(), 1);
    EXPECT_EQ(old->Params()->Param(0)->ParameterName(), u"WAN:NO3"_s);
}

// Stored choices this program does not know load as the defaults.
TEST_F(ReportStatistic, UnknownStoredChoicesLoadAsTheDefaults)
{
    // Names the object as well as the item, because the choices are spread over the statistic and
    // its option for blank data.
    struct TCase
    {
        TW_Borlex* Object;
        uint8_t Ident;
    };
    const TCase cases[] = {
        {Statistic.get(), TWClass_ReportStat::PropTimePeriod},
        {Statistic.get(), TWClass_ReportStat::PropMergeMethod},
        {Statistic.get(), TWClass_ReportStat::PropParameterSourceType},
        {Statistic->BlankDataOption(), TWClass_ReportStatBlankDataOption::PropBlankStatistikData},
        {Statistic->BlankDataOption(), TWClass_ReportStatBlankDataOption::PropShowZeroCounter},
    };
    // The number is written straight into the stored property, past the typed setters. None of the
    // five choices knows 200.
    for (const TCase& c : cases)
        c.Object->SetPVByte(c.Ident, 200);
    auto loaded = TW_Borlex::CreateRoot<TWClass_ReportStat>();
    loaded->LoadFromBytes(Statistic->SaveToBytes());
    EXPECT_EQ(loaded->TimePeriod(), repStat_none);
    EXPECT_EQ(loaded->MergeMethodValue(), repStat_NoMerge);
    // An unknown source is treated like a missing one and falls back to the manual list, not to
    // the automatic source of a new statistic.
    EXPECT_EQ(loaded->ParameterSourceType(), pms_Manuell);
    EXPECT_EQ(loaded->BlankDataOption()->BlankStatistikData(), repStat_NoBlankData);
    EXPECT_EQ(loaded->BlankDataOption()->ShowZeroCounter(), repStat_ShowEmpty);
    // One unknown choice does not spoil the rest: the parameter list still loads from the same
    // stream.
    EXPECT_EQ(loaded->Params()->Param(0)->ParameterName(), u"WAN:NO3"_s);
}

} // namespace ReportStatisticTest
