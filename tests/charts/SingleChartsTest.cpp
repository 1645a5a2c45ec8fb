/*
 * Checks how a pie chart turns parameter values into shares, angles and arc points. One test feeds
 * a single record through SetValuesFromRecord, AttachResultsToRecord and RecalcCoordinatesPie, in
 * that order, since each step works on the result of the one before. The other lets
 * PrepareStatisticTable condense all source records into one result record by the aggregates named
 * in the formulas. Both reach the calculation through the IMesdataSingleChartParams interface and
 * read the results back from the parameters and the result table.
 */
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SingleCharts, SharesOfARecordAndTheirSlices)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChart>();
    TWClass_WDSingleCharts* single = chart->SingleCharts();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->ChartType(), wdpie);
    for (const QString& field : {u"CA"_s, u"MG"_s, u"NA"_s})
        single->Params()->AddParam(u'$' + field + u'$', field);

    auto source = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const QString& field : {u"CA"_s, u"MG"_s, u"NA"_s})
        source->TableStructure()->FieldDefs()->AddField(field, u"N"_s, 2, 10);
    TWClass_Record* record = source->AppendRecord();
    record->SetValue(0, u"1"_s);
    record->SetValue(1, u"1"_s);
    record->SetValue(2, u"2"_s);

    IMesdataSingleChartParams& builder = *single;
    builder.SetValuesFromRecord(*record, *source->TableStructure()->FieldDefs());
    // The values 1, 1 and 2 add up to 4, so the shares are 1/4, 1/4 and 2/4, and the angles are
    // those shares of 360 degrees.
    const double percent[] = {25, 25, 50};
    const double angles[] = {90, 90, 180};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(single->Params()->Param(i)->PercentValue, percent[i]) << i;
        EXPECT_EQ(single->Params()->Param(i)->Angle, angles[i]) << i;
    }

    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const QString& field : {u"A1"_s, u"A2"_s, u"A3"_s})
        result->TableStructure()->FieldDefs()->AddTextFieldDef(field, 20, QString());
    TWClass_Record& angleRecord = *result->AppendRecord();
    // The angles go into the record by position and as text with four decimals, so the result
    // table needs one text field for each parameter.
    builder.AttachResultsToRecord(angleRecord);
    EXPECT_EQ(angleRecord.GetValue(2), u"180.0000"_s);

    single->RecalcCoordinatesPie(angleRecord, 500, 100, 500);
    // The points lie 100 away from (500, 500). The first slice starts at (500, 400), each 90
    // degree slice moves on by a quarter circle, and the last one covers 180 degrees and ends
    // where the first began.
    const int ends[][2] = {{400, 500}, {500, 600}, {500, 400}};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(single->Params()->Param(i)->xp2, ends[i][0]) << i;
        EXPECT_EQ(single->Params()->Param(i)->yp2, ends[i][1]) << i;
    }
    EXPECT_EQ(single->Params()->Param(0)->xp1, 500);
    EXPECT_EQ(single->Params()->Param(0)->yp1, 400);

    // No positive value: no share, nothing drawn.
    record->SetValue(0, u"0"_s);
    record->SetValue(1, u"-3"_s);
    record->SetValue(2, u"0"_s);
    // The second call must overwrite the angles 90, 90 and 180 left by the first one.
    builder.SetValuesFromRecord(*record, *source->TableStructure()->FieldDefs());
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(single->Params()->Param(i)->Angle, 0.0) << i;
}

TEST(SingleCharts, StatisticsOverTheWholeSource)
{
    auto single = TW_Borlex::CreateRoot<TWClass_WDSingleCharts>();
    auto source = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const QString& field : {u"CA"_s, u"MG"_s, u"NA"_s})
        source->TableStructure()->FieldDefs()->AddField(field, u"N"_s, 2, 10);
    const QStringList rows[] = {{u"1"_s, u"1"_s, u"4"_s}, {u"3"_s, u"1"_s, u"4"_s}};
    for (const QStringList& row : rows) {
        TWClass_Record* record = source->AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(i, row[i]);
    }
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const QString& field : {u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s})
        result->TableStructure()->FieldDefs()->AddTextFieldDef(field, 20, QString());
    IMesdataSingleChartParams& builder = *single;

    // The first formula names no aggregate: nothing.
    single->Params()->AddParam(u"$CA$"_s, QString());
    EXPECT_FALSE(builder.PrepareStatisticTable(*source, *result));
    EXPECT_EQ(result->RecordCount(), 0);

    // Mean of CA 2, sum of MG 2, NA without its own aggregate takes the mean: 4; a field the
    // source does not have counts 0.
    single->Params()->Param(0)->SetFormula(u"$CA@MEAN()$"_s);
    single->Params()->AddParam(u"$MG@sum()$"_s, QString());
    single->Params()->AddParam(u"$NA$"_s, QString());
    single->Params()->AddParam(u"$XX@MAX()$"_s, QString());
    ASSERT_TRUE(builder.PrepareStatisticTable(*source, *result));
    ASSERT_EQ(result->RecordCount(), 1);
    const double values[] = {2, 2, 4, 0};
    // The values 2, 2, 4 and 0 add up to 8, so 2 gives 2/8 of 360 degrees. The unknown field keeps
    // its place in the record with a zero angle.
    const QStringList angles{u"90.0000"_s, u"90.0000"_s, u"180.0000"_s, u"0.0000"_s};
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(single->Params()->Param(i)->Value, values[i]) << i;
        EXPECT_EQ(result->GetRecord(0)->GetValue(i), angles[i]) << i;
    }
}
