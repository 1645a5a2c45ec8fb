// A calculated layer table brings the values of ordinary layer tables with different layer
// boundaries together over one common depth division.
#include "TextTestPrinters.h"

#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "queries/commands/TW_QueryMethod_CalcLayerSumTables.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "ObjectTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerSummaryTablesTest {

// Sources SRCA (field VALA) and SRCB (VALB), the summary SUMMARY with THICKNESS and THPERCENT;
// all plain layer tables whose depth field is DEPTH (field 2).
class LayerSummaryTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Object->Params()->SetProjectID(u"PRJ001"_s);
        Object->Params()->SetLocationID(3);
        TWClass_ObjectTypeDefinitions& definitions = *Object->ObjectTypeDefinitions();
        definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3HEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
        Summary = AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"SUMMARY"_s, 2, u"LOCDEPTH"_s, QString(),
                                     {u"THICKNESS"_s, u"THPERCENT"_s, u"VALA"_s, u"VALB"_s});
        Summary->Description()->SetIsCalculated(true);
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"SRCA"_s, 2, u"LOCDEPTH"_s, QString(), {u"VALA"_s});
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"SRCB"_s, 2, u"LOCDEPTH"_s, QString(), {u"VALB"_s});
        definitions.CheckObjectTypeStructures();
    }
    void AddLayer(const QString& table, const QString& depth, const QString& value)
    {
        AddTestRecord(*Object->TABLES_TableNeeded(table), {u"3"_s, QString(), depth, value});
    }
    // "depth|thickness|percent|a|b" per summary record.
    QStringList SummaryRows() const
    {
        QStringList rows;
        const TWClass_Table* table = Object->TABLES_FindTable(u"SUMMARY"_s);
        for (int32_t r = 0; table && r < table->RecordCount(); ++r) {
            const TWClass_Record& record = *table->GetRecord(r);
            QStringList cells;
            for (qsizetype f = 2; f <= 6; ++f)
                cells.append(record.GetValue(f));
            rows.append(cells.join(u'|'));
        }
        return rows;
    }

    std::unique_ptr<TWClass_BorlexObject> Object;
    TWClass_TableStructure* Summary = nullptr;
};

TEST_F(LayerSummaryTables, TwoSourcesGiveTheCommonDivision)
{
    AddLayer(u"SRCA"_s, u"2"_s, u"a1"_s);
    AddLayer(u"SRCA"_s, u"5"_s, u"a2"_s);
    AddLayer(u"SRCB"_s, u"3"_s, u"b1"_s);
    ASSERT_TRUE(TWClass_QueryMethod_CalcLayerSumTables::RecalculateObject(*Object));
    EXPECT_EQ(SummaryRows(), (QStringList{u"2|2.00|40.0000|a1|b1"_s, u"3|1.00|20.0000|a2|b1"_s,
                                          u"5|2.00|40.0000|a2|"_s}));
    // A second run replaces the rows.
    ASSERT_TRUE(TWClass_QueryMethod_CalcLayerSumTables::RecalculateObject(*Object));
    EXPECT_EQ(SummaryRows().size(), 3);
}

TEST_F(LayerSummaryTables, EqualNeighboursBecomeOneLayer)
{
    AddLayer(u"SRCA"_s, u"2"_s, u"x"_s);
    AddLayer(u"SRCA"_s, u"5"_s, u"x"_s);
    ASSERT_TRUE(TWClass_QueryMethod_CalcLayerSumTables::RecalculateObject(*Object));
    EXPECT_EQ(SummaryRows(), (QStringList{u"5|5.00|100.0000|x|"_s}));
}

TEST_F(LayerSummaryTables, WithoutSourceRecordsTheTableIsEmptied)
{
    AddTestRecord(*Object->TABLES_TableNeeded(u"SUMMARY"_s), {u"3"_s, QString(), u"4"_s, u"4"_s, u"100"_s});
    EXPECT_TRUE(TWClass_QueryMethod_CalcLayerSumTables::RecalculateObject(*Object)) << "it counts as recalculated";
    EXPECT_EQ(SummaryRows(), QStringList());
}

TEST(LayerSummaryMerge, ListsStartingLaterAndTheirGaps)
{
    // A from 1 to 4, B from 0 to 2 and 2 to 6: A's missing top part comes first, without a value.
    std::vector<TLayerSumIntervals> lists(2);
    lists[0] = {{1.0, 4.0, u"a"_s}};
    lists[1] = {{0.0, 2.0, u"b1"_s}, {2.0, 6.0, u"b2"_s}};
    const std::vector<TLayerSumRow> rows = TWClass_QueryMethod_CalcLayerSumTables::MergeIntervalLists(lists);
    QStringList out;
    for (const TLayerSumRow& row : rows)
        out.append(QString::number(row.Bottom) + u':' + row.Values.join(u','));
    EXPECT_EQ(out, (QStringList{u"1:,b1"_s, u"2:a,b1"_s, u"4:a,b2"_s, u"6:,b2"_s}));
    EXPECT_TRUE(TWClass_QueryMethod_CalcLayerSumTables::MergeIntervalLists({{}, {}}).empty());
}

} // namespace LayerSummaryTablesTest
