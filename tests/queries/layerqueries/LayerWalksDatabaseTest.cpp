// The walks that rewrite stored objects over the objects of a query: the NEN 5104 classification
// and the layer summary tables, each object loaded, changed and saved back into the project
// database, on SQLite, PostgreSQL and MariaDB.
#include "TextTestPrinters.h"

#include "../QueryDatabaseSupport.h"
#include "ObjectTestSupport.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TW_QueryMethod_CalcLayerSumTables.h"
#include "queries/commands/TW_QueryMethod_CalcNEN.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace LayerWalksDatabaseTest {

const QString Project = u"PRJ001"_s;
const QString NenType = u"NLBSGRCL"_s;
const QString SumType = u"SUMBORE"_s;

class LayerWalksDatabase : public QueryDatabaseTest
{
protected:
    // The NEN type (layers NLGCLAAG with inputs and results) and the summary type (sources SRCA,
    // SRCB and the calculated SUMMARY) registered in the database.
    void PrepareTypes()
    {
        {
            auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
            definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(NenType);
            AddObjectTestTable(*definitions, NenType, u"NLHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                               {u"SHORTNAME"_s, u"LONGNAME"_s});
            AddObjectTestTable(*definitions, NenType, u"NLGCLAAG"_s, 2, u"LOCDEPTH"_s, QString(),
                               {u"P002"_s, u"P063"_s, u"VVERWERING"_s, u"GRSOORT"_s, u"TOEVOEG"_s, u"GROEP"_s,
                                u"KODE"_s, u"TOEVVERWER"_s});
            TObjectDatabaseAccess(Database()).OBJECT_PrepareObjectType(
                NenType, definitions.get(), Project, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries,
                {}, {});
        }
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(SumType);
        AddObjectTestTable(*definitions, SumType, u"SUMHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"SHORTNAME"_s, u"LONGNAME"_s});
        AddObjectTestTable(*definitions, SumType, u"SUMMARY"_s, 2, u"LOCDEPTH"_s, QString(),
                           {u"THICKNESS"_s, u"THPERCENT"_s, u"VALA"_s, u"VALB"_s})
            ->Description()
            ->SetIsCalculated(true);
        AddObjectTestTable(*definitions, SumType, u"SRCA"_s, 2, u"LOCDEPTH"_s, QString(), {u"VALA"_s});
        AddObjectTestTable(*definitions, SumType, u"SRCB"_s, 2, u"LOCDEPTH"_s, QString(), {u"VALB"_s});
        TObjectDatabaseAccess(Database()).OBJECT_PrepareObjectType(
            SumType, definitions.get(), Project, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {},
            {});
    }
    // A new object of the type, registered; fill() adds its records before it is saved.
    void Store(const QString& type, int32_t id, const std::function<void(TWClass_BorlexObject&)>& fill)
    {
        TObjectDatabaseAccess access(Database());
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, id, *Database().DatabaseOTD(), type);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, type + u' ' + QString::number(id), true);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"O"_s + QString::number(id), true);
        fill(*object);
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
    static void AddLayer(TWClass_BorlexObject& object, const QString& table, const QString& depth,
                         const std::map<QString, QString>& values)
    {
        TWClass_Record& record = *object.TABLES_TableNeeded(table)->AppendObjectRecord(false);
        record.SetValue(2, depth);
        for (const auto& [name, value] : values)
            record.SetValue(name, value);
    }
    // The stored objects of the type, in the order of the query.
    std::unique_ptr<TWClass_WQQuery> ObjectsOf(const QString& type)
    {
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->InitLocTypeQuery(type, Database().OneTableSetPrefix());
        auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
        runner->ExecuteWOMQuery(Database(), *query, nullptr, WQParamsSource(tsqps_DefaultValue));
        return query;
    }
    // "depth|field=value ..." of every record of the stored object's table, the fields as named.
    QStringList StoredRows(int32_t id, const QString& table, const QStringList& fields)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        TObjectDatabaseAccess(Database()).OBJECT_LoadData(*object, Project, id, {}, {});
        QStringList rows;
        const TWClass_Table* found = object->TABLES_FindTable(table);
        for (int32_t r = 0; found && r < found->RecordCount(); ++r) {
            const TWClass_Record& record = *found->GetRecord(r);
            QStringList cells{record.GetValue(2)};
            for (const QString& name : fields)
                cells.append(record.GetValue(name));
            rows.append(cells.join(u'|'));
        }
        return rows;
    }
    void StoreNenObjects()
    {
        Store(NenType, 1, [](TWClass_BorlexObject& object) {
            AddLayer(object, u"NLGCLAAG"_s, u"1.5"_s, {{u"P002"_s, u"8"_s}, {u"P063"_s, u"20"_s}});
            AddLayer(object, u"NLGCLAAG"_s, u"4"_s, {{u"P002"_s, u"25"_s}, {u"TOEVOEG"_s, u"old"_s}});
        });
        Store(NenType, 2, [](TWClass_BorlexObject& object) {
            AddLayer(object, u"NLGCLAAG"_s, u"3"_s, {{u"VVERWERING"_s, u"V3"_s}});
        });
    }
    const QStringList NenFields{u"GRSOORT"_s, u"TOEVOEG"_s, u"GROEP"_s, u"KODE"_s, u"TOEVVERWER"_s};
};

TEST_P(LayerWalksDatabase, TheNenWalkStoresTheClassesOfEveryObject)
{
    BORLEX_OPEN_QUERY_DATABASE();
    PrepareTypes();
    StoreNenObjects();
    std::unique_ptr<TWClass_WQQuery> query = ObjectsOf(NenType);
    ASSERT_EQ(query->ObjectCount(), 2);
    bool cancelled = true;
    TWClass_QueryMethod_CalcNEN nen;
    EXPECT_EQ(nen.Execute(Database(), nullptr, *query, cancelled), 2);
    EXPECT_FALSE(cancelled);
    // The classes of the unit tests' cases: Zs3, Ks3 (the old addition replaced) and Vm.
    const QStringList first{u"1.5|Z|s3|40|Zs3|"_s, u"4|K|s3|60|Ks3|"_s};
    EXPECT_EQ(StoredRows(1, u"NLGCLAAG"_s, NenFields), first);
    const QStringList second{u"3|V|m|70|Vm|III"_s};
    EXPECT_EQ(StoredRows(2, u"NLGCLAAG"_s, NenFields), second);
    // A second walk stores the same records.
    EXPECT_EQ(nen.Execute(Database(), nullptr, *query, cancelled), 2);
    EXPECT_EQ(StoredRows(1, u"NLGCLAAG"_s, NenFields), first);
    EXPECT_EQ(StoredRows(2, u"NLGCLAAG"_s, NenFields), second);
}

TEST_P(LayerWalksDatabase, ACancelEndsTheNenWalkAfterTheObjectAtHand)
{
    BORLEX_OPEN_QUERY_DATABASE();
    PrepareTypes();
    StoreNenObjects();
    std::unique_ptr<TWClass_WQQuery> query = ObjectsOf(NenType);
    ASSERT_EQ(query->ObjectCount(), 2);
    const QStringList untouched = StoredRows(2, u"NLGCLAAG"_s, NenFields);
    // The cancel comes when the second object is about to be read.
    int asked = 0;
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([&asked] { return ++asked >= 2; });
    bool cancelled = false;
    const int32_t done = TWClass_QueryMethod_CalcNEN().Execute(Database(), nullptr, *query, cancelled);
    SetUserAbortRequestedHook(previous);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(StoredRows(1, u"NLGCLAAG"_s, NenFields), (QStringList{u"1.5|Z|s3|40|Zs3|"_s, u"4|K|s3|60|Ks3|"_s}));
    EXPECT_EQ(StoredRows(2, u"NLGCLAAG"_s, NenFields), untouched);
    EXPECT_EQ(untouched, (QStringList{u"3|||||"_s}));
}

TEST_P(LayerWalksDatabase, TheSummaryWalkStoresTheCommonDivision)
{
    BORLEX_OPEN_QUERY_DATABASE();
    PrepareTypes();
    Store(SumType, 1, [](TWClass_BorlexObject& object) {
        AddLayer(object, u"SRCA"_s, u"2"_s, {{u"VALA"_s, u"a1"_s}});
        AddLayer(object, u"SRCA"_s, u"5"_s, {{u"VALA"_s, u"a2"_s}});
        AddLayer(object, u"SRCB"_s, u"3"_s, {{u"VALB"_s, u"b1"_s}});
    });
    // Without source records a summary of an earlier run goes.
    Store(SumType, 2, [](TWClass_BorlexObject& object) {
        AddLayer(object, u"SUMMARY"_s, u"4"_s, {{u"THICKNESS"_s, u"4.00"_s}, {u"THPERCENT"_s, u"100.0000"_s}});
    });
    ASSERT_EQ(StoredRows(2, u"SUMMARY"_s, {}).size(), 1);
    std::unique_ptr<TWClass_WQQuery> query = ObjectsOf(SumType);
    ASSERT_EQ(query->ObjectCount(), 2);
    bool cancelled = true;
    TWClass_QueryMethod_CalcLayerSumTables summary;
    EXPECT_EQ(summary.Execute(Database(), nullptr, *query, cancelled), 2);
    EXPECT_FALSE(cancelled);
    const QStringList fields{u"THICKNESS"_s, u"THPERCENT"_s, u"VALA"_s, u"VALB"_s};
    const QStringList expected{u"2|2.00|40.0000|a1|b1"_s, u"3|1.00|20.0000|a2|b1"_s, u"5|2.00|40.0000|a2|"_s};
    EXPECT_EQ(StoredRows(1, u"SUMMARY"_s, fields), expected);
    EXPECT_EQ(StoredRows(2, u"SUMMARY"_s, fields), QStringList());
    // A second walk replaces the rows with the same ones.
    EXPECT_EQ(summary.Execute(Database(), nullptr, *query, cancelled), 2);
    EXPECT_EQ(StoredRows(1, u"SUMMARY"_s, fields), expected);
    EXPECT_EQ(RowCount(Database().WDO_GetPrefixTabName(u"LOC_SUMMARY"_s)), 3);
}

BORLEX_INSTANTIATE_QUERY_BACKEND_TESTS(LayerWalksDatabase);

} // namespace LayerWalksDatabaseTest
