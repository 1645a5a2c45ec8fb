// Summary tables: records of several data types of one INVID joined into rows, with the object
// data of the table that carries the INVID.
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"

#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MesdataListTestSupport;

namespace SummaryTablesTest {

// The samples of the test borehole (PRJ001, location 42).
const QString Sample1 = u"PRJ0010042PRB001"_s;
const QString Sample2 = u"PRJ0010042PRB002"_s;
const QString Location = u"PRJ0010042BOH000"_s;

class SummaryTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Description = NewDescription();
        List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
    }

    // The data types are taken into the list's copy of the description.
    void Initialize() { List->InitalizeMeasurementDescription(*Description, QString()); }

    std::unique_ptr<TWClass_Table> Summary(uint16_t invidType, const QStringList& dataTypes,
                                           const QStringList& invids, TSVO_InterpretationTypes options = {},
                                           TWClass_BorlexObject* object = nullptr)
    {
        auto result = TW_Borlex::CreateRoot<TWClass_Table>();
        List->MakeSummaryTable(object, invidType, QString(), *result, options, QString(), nullptr, dataTypes,
                               invids);
        return result;
    }

    // The borehole with its two samples at 1.5 and 3.5.
    std::unique_ptr<TWClass_BorlexObject> Borehole()
    {
        auto object = TestBorehole();
        TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
        AddTestRecord(samples, {QString(), u"1"_s, Sample1, u"1.5"_s, u"2"_s, u"P1"_s});
        AddTestRecord(samples, {QString(), u"2"_s, Sample2, u"3.5"_s, u"4"_s, u"P2"_s});
        AddTestRecord(*object->TABLES_TableNeeded(u"BHHEAD"_s), {QString(), u"1"_s});
        return object;
    }

    std::unique_ptr<TWClass_MeasurementDescription> Description;
    std::unique_ptr<TWClass_MesdataInvidList> List;
};

TEST_F(SummaryTables, SamplesJoinByNameInTheOrderOfTheDescription)
{
    const TWClass_MeasurementDataType& a = *AddDataType(*Description, u"A"_s, {u"X"_s});
    const TWClass_MeasurementDataType& b = *AddDataType(*Description, u"B"_s, {u"Y"_s});
    Initialize();
    AddLoaded(*List, a, Sample1, u"S1"_s, u"01.02.2020"_s, {{u"X"_s, u"1"_s}});
    AddLoaded(*List, a, Sample1, u"S2"_s, u"01.02.2020"_s, {{u"X"_s, u"2"_s}});
    AddLoaded(*List, b, Sample1, u"S2"_s, u"01.02.2020"_s, {{u"Y"_s, u"20"_s}});
    // Asked for in the other order: the description's order holds.
    const auto summary = Summary(9, {u"B"_s, u"A"_s}, {Sample1});
    EXPECT_EQ(summary->TableStructure()->FieldDefs()->GetFieldName(8), u"A:X"_s);
    EXPECT_EQ(Rows(*summary, {u"A:SMPNAME"_s, u"A:X"_s, u"B:SMPNAME"_s, u"B:Y"_s}),
              (QStringList{u"S1|1||"_s, u"S2|2|S2|20"_s}));
    EXPECT_EQ(summary->TableStructure()->Description()->Tab_Type(), 9);
}

TEST_F(SummaryTables, ARecordJoinsOneRowOnly)
{
    const TWClass_MeasurementDataType& a = *AddDataType(*Description, u"A"_s, {u"X"_s});
    const TWClass_MeasurementDataType& b = *AddDataType(*Description, u"B"_s, {u"Y"_s});
    Initialize();
    AddLoaded(*List, a, Sample1, u"S1"_s, QString(), {{u"X"_s, u"1"_s}});
    AddLoaded(*List, a, Sample1, u"S1"_s, QString(), {{u"X"_s, u"2"_s}});
    AddLoaded(*List, b, Sample1, u"S1"_s, QString(), {{u"Y"_s, u"20"_s}});
    // A row without a link value gets its leading record only, also when another has the same
    // empty name.
    AddLoaded(*List, a, Sample1, QString(), QString(), {{u"X"_s, u"3"_s}});
    AddLoaded(*List, b, Sample1, QString(), QString(), {{u"Y"_s, u"30"_s}});
    EXPECT_EQ(Rows(*Summary(9, {u"A"_s, u"B"_s}, {Sample1}), {u"A:X"_s, u"B:Y"_s}),
              (QStringList{u"1|20"_s, u"2|"_s, u"3|"_s, u"|30"_s}));
}

TEST_F(SummaryTables, AStateIsAttachedByTheLatestDateNotAfterTheRow)
{
    const TWClass_MeasurementDataType& a = *AddDataType(*Description, u"A"_s, {u"X"_s});
    const TWClass_MeasurementDataType& state = *AddDataType(*Description, u"Z"_s, {u"V:C"_s}, OptState);
    Initialize();
    AddLoaded(*List, state, Location, QString(), u"01.01.2020"_s, {{u"V"_s, u"January"_s}});
    AddLoaded(*List, state, Location, QString(), u"01.06.2020"_s, {{u"V"_s, u"June"_s}});
    for (const QString& date : {u"15.03.2020"_s, u"16.03.2020"_s, u"01.06.2020"_s, u"31.12.2019"_s})
        AddLoaded(*List, a, Location, QString(), date, {{u"X"_s, u"1"_s}});
    EXPECT_EQ(Rows(*Summary(1, {u"A"_s, u"Z"_s}, {Location}), {u"A:SMPDATE"_s, u"Z:V"_s}),
              (QStringList{u"15.03.2020|January"_s, u"16.03.2020|January"_s, u"01.06.2020|June"_s,
                           u"31.12.2019|"_s}));
}

TEST_F(SummaryTables, OffsetRowsAreOrderedAlongTheSample)
{
    const TWClass_MeasurementDataType& profile =
        *AddDataType(*Description, u"P"_s, {u"OFS:O"_s, u"DEPTH"_s, u"V"_s});
    const TWClass_MeasurementDataType& a = *AddDataType(*Description, u"A"_s, {u"X"_s});
    Initialize();
    auto object = Borehole();
    // The depths as the load computed them from the sample's top.
    AddLoaded(*List, profile, Sample1, u"S1"_s, QString(),
              {{u"OFS"_s, u"150"_s}, {u"DEPTH"_s, u"3"_s}, {u"V"_s, u"1"_s}});
    AddLoaded(*List, profile, Sample1, u"S1"_s, QString(),
              {{u"OFS"_s, u"0"_s}, {u"DEPTH"_s, u"1.5"_s}, {u"V"_s, u"2"_s}});
    // A data type without offset joins no offset row: it stays a row of its own.
    AddLoaded(*List, a, Sample1, u"S1"_s, QString(), {{u"X"_s, u"9"_s}});
    const auto summary = Summary(9, {u"P"_s, u"A"_s}, {Sample1}, {}, object.get());
    EXPECT_EQ(Rows(*summary, {u"___:%BEG+OFF"_s, u"P:V"_s, u"A:X"_s, u"INVID"_s}),
              (QStringList{u"||9|"_s + Sample1, u"1.5|2||"_s + Sample1, u"3|1||"_s + Sample1}));
}

TEST_F(SummaryTables, EmptyRowsOnlyForLoadedInvids)
{
    const TWClass_MeasurementDataType& a = *AddDataType(*Description, u"A"_s, {u"X"_s});
    Initialize();
    auto object = Borehole();
    MarkLoaded(*List, a, Sample1);
    const auto summary = Summary(9, {u"A"_s}, {Sample1, Sample2}, tsvo_AddEmptyMesDS, object.get());
    // The sample never loaded gives nothing; the loaded one without records its object data.
    EXPECT_EQ(Rows(*summary, {u"A:X"_s, u"___:%BEG+OFF"_s, u"INVID"_s, u"INVNAME"_s}),
              (QStringList{u"|1.5|"_s + Sample1 + u"|P1"_s}));
    // Without the option no row.
    EXPECT_EQ(Summary(9, {u"A"_s}, {Sample1, Sample2}, {}, object.get())->RecordCount(), 0);
    // The sample table of the object carries the description fields, empty.
    EXPECT_GE(summary->TableStructure()->FieldDefs()->FindFieldIndex(u"INVZBEG"_s), 0);
}

TEST_F(SummaryTables, MastersGiveOneRowPerMatchingDetail)
{
    TWClass_MeasurementDataType& master = *AddDataType(*Description, u"CHE"_s, {u"PH"_s});
    AddSubDataType(master, u"CHS"_s, {u"NA"_s});
    Initialize();
    const TWClass_MeasurementDataType& root = *List->MesDescription()->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    const TWClass_MeasurementDataType& detail =
        *List->MesDescription()->DATATYPE_COMPLEX_FindDataType(u"CHS"_s);
    AddLoaded(*List, root, Location, u"M1"_s, QString(), {{u"SMPID"_s, u"1"_s}, {u"PH"_s, u"7"_s}});
    AddLoaded(*List, root, Location, u"M2"_s, QString(), {{u"SMPID"_s, u"2"_s}, {u"PH"_s, u"8"_s}});
    AddLoaded(*List, detail, Location, u"D"_s, QString(),
              {{u"SMPID"_s, u"3"_s}, {u"PARSMPID"_s, u"1"_s}, {u"NA"_s, u"10"_s}});
    AddLoaded(*List, detail, Location, u"D"_s, QString(),
              {{u"SMPID"_s, u"4"_s}, {u"PARSMPID"_s, u"1"_s}, {u"NA"_s, u"11"_s}});
    // Naming the detail selects its master too.
    EXPECT_EQ(Rows(*Summary(1, {u"CHS"_s}, {Location}), {u"CHE:SMPNAME"_s, u"CHE:PH"_s, u"CHS:NA"_s}),
              (QStringList{u"M1|7|10"_s, u"M1|7|11"_s, u"M2|8|"_s}));
}

TEST_F(SummaryTables, LargePartsLinkAsSmallOnes)
{
    // Above 200 records a part finds its link values through an index: the rows are the same.
    const TWClass_MeasurementDataType& a = *AddDataType(*Description, u"A"_s, {u"X"_s});
    const TWClass_MeasurementDataType& b = *AddDataType(*Description, u"B"_s, {u"Y"_s});
    const TWClass_MeasurementDataType& state = *AddDataType(*Description, u"Z"_s, {u"V"_s}, OptState);
    Initialize();
    constexpr int Count = 250;
    const auto date = [](int day) { return QDate(2020, 1, 1).addDays(day).toString(u"dd.MM.yyyy"_s); };
    for (int i = 0; i < Count; ++i) {
        // Every name twice in A; B holds each once, in the reverse order.
        AddLoaded(*List, a, Location, u"N"_s + QString::number(i % 125), date(i),
                  {{u"X"_s, QString::number(i)}});
        AddLoaded(*List, b, Location, u"N"_s + QString::number(Count - 1 - i), date(i),
                  {{u"Y"_s, QString::number(Count - 1 - i)}});
        // A state every other day.
        AddLoaded(*List, state, Location, QString(), date(2 * i), {{u"V"_s, QString::number(2 * i)}});
    }
    // Linked by name (samples): the first A of each name takes the B of that name.
    const QStringList byName = Rows(*Summary(9, {u"A"_s, u"B"_s}, {Location}), {u"A:X"_s, u"B:Y"_s});
    ASSERT_EQ(byName.size(), 375);
    EXPECT_EQ(byName[0], u"0|0"_s);
    EXPECT_EQ(byName[124], u"124|124"_s);
    EXPECT_EQ(byName[125], u"125|"_s);
    EXPECT_EQ(byName[249], u"249|"_s);
    EXPECT_EQ(byName[250], u"|249"_s);
    // Linked by date (locations): each A row takes the state of its day or the day before.
    const QStringList byDate = Rows(*Summary(1, {u"A"_s, u"Z"_s}, {Location}), {u"A:X"_s, u"Z:V"_s});
    ASSERT_EQ(byDate.size(), Count);
    EXPECT_EQ(byDate[0], u"0|0"_s);
    EXPECT_EQ(byDate[1], u"1|0"_s);
    EXPECT_EQ(byDate[2], u"2|2"_s);
    EXPECT_EQ(byDate[249], u"249|248"_s);
}

TEST_F(SummaryTables, AnInvidTypeWithoutObjectTableGivesNoFields)
{
    const TWClass_MeasurementDataType& a = *AddDataType(*Description, u"A"_s, {u"X"_s});
    Initialize();
    AddLoaded(*List, a, Sample1, u"S1"_s, QString(), {{u"X"_s, u"1"_s}});
    const auto summary = Summary(5, {u"A"_s}, {Sample1});
    EXPECT_EQ(summary->TableStructure()->FieldDefs()->Count(), 0);
    EXPECT_EQ(summary->RecordCount(), 0);
    // Unknown descriptors are skipped.
    EXPECT_EQ(Rows(*Summary(9, {u"XYZ"_s, u"A"_s}, {Sample1}), {u"A:X"_s}), QStringList{u"1"_s});
}

} // namespace SummaryTablesTest
