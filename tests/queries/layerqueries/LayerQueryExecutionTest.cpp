// An operation of a layer query executed over the objects of a query: the execution row, its
// result descriptions and stored definition in the project database, all or nothing.
#include "TextTestPrinters.h"

#include "../QueryDatabaseSupport.h"
#include "GroundDescriptionTestSupport.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "queries/commands/TW_QueryMethod_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/errors/EBorlexError.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "ObjectTestSupport.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace LayerQueryExecutionTest {

// Each test opens its own backend through GetParam, builds a query of objects and a layer query,
// runs TWClass_QueryMethod_LayerQuery and then reads the tables back with SQL. The helpers only
// prepare data and read results. The expectations about commit, cancel and failure stay in the
// tests, because what has to hold is the state of WLQ_EXECUTE, WLQ_RESDESC, WLQ_LAYER and
// SYS_PRJDEFS taken together.
class LayerQueryExecution : public QueryDatabaseTest
{
protected:
    // The three boreholes of PRJ001 (of the default type BOREHOLE) as the objects of a query.
    std::unique_ptr<TWClass_WQQuery> Boreholes()
    {
        AddStandardBoreholes();
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        // Initialising only describes which objects are wanted. The runner below executes that
        // description and fills the query, so ObjectCount means something only after both steps.
        query->InitLocTypeQuery(QString(), Database().OneTableSetPrefix());
        auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
        runner->ExecuteWOMQuery(Database(), *query, nullptr, WQParamsSource(tsqps_DefaultValue));
        return query;
    }
    // The object type made from the source in PRJ001 and a new object 4 of it with the long name.
    std::unique_ptr<TWClass_BorlexObject> NewObjectOfType(TObjectDatabaseAccess& access,
                                                          TWClass_ObjectTypeDefinitions& source,
                                                          const QString& longName)
    {
        // The type name is taken from the first object type of the source, so the caller must have
        // added one before calling.
        const QString type = source.ObjectTypes()->ObjectType(0)->Descriptor();
        // The type is prepared in the project first, because the new object is then initialised
        // from the type definitions of the database under this same name.
        access.OBJECT_PrepareObjectType(type, &source, u"PRJ001"_s,
                                        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // The number 4 is the LOCID by which the tests later pick this object's rows out of
        // WLQ_LAYER.
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, u"PRJ001"_s, 4, *Database().DatabaseOTD(), type);
        // The long name is the text by which a problem line names the object, as in "DUPLIDS:
        // Versions".
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, longName, true);
        return object;
    }
    // Saves the new object; the query of the objects of its type.
    std::unique_ptr<TWClass_WQQuery> SavedAsTheOnlyObjectOfItsType(TObjectDatabaseAccess& access,
                                                                  TWClass_BorlexObject& object)
    {
        object.TABLES_SetAllUpdStatus();
        // The object is registered with an insert before its data is saved; the query made
        // afterwards reads the database and not this object in memory.
        access.OBJECT_LOCREGCmd(tecmd_insert, object);
        access.OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        // Restricting the query to the object's own type is what lets the callers expect exactly
        // one object.
        query->InitLocTypeQuery(object.ObjectDescriptor(), Database().OneTableSetPrefix());
        auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
        runner->ExecuteWOMQuery(Database(), *query, nullptr, WQParamsSource(tsqps_DefaultValue));
        return query;
    }
    // A query of the SEP 3 type with two classifications and a classification of both.
    static std::unique_ptr<TWClass_SVQ_LayerQuery> Sep3Query()
    {
        // Both definitions carry the same condition, which holds for every layer. A layer
        // classified by this query therefore has two results at once, which the run reports as a
        // problem instead of choosing one.
        std::unique_ptr<TWClass_SVQ_LayerQuery> layerQuery =
            ClassifyingQuery(u"ABDBSEP3"_s, {{u"Sand"_s, u"$0:"_s}, {u"Gravel"_s, u"$0:"_s}});
        // Only the text matters here: no such file is opened by these tests, and the first one
        // expects the path back as WLQ_NAME.
        layerQuery->SourceFile = u"/data/SAND.WLQ"_s;
        return layerQuery;
    }
    // A query of the type with the definitions (name, condition) and the classification 1 "Soils"
    // of all of them.
    static std::unique_ptr<TWClass_SVQ_LayerQuery>
    ClassifyingQuery(const QString& type, std::initializer_list<std::pair<QString, QString>> layers)
    {
        auto layerQuery = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        layerQuery->SetObjectTypeDesc(type);
        for (const auto& [name, condition] : layers) {
            // Definitions are numbered from 1 in the order they are added, so the order of the
            // list decides the RES_ID that a stored layer gets.
            auto* layer = layerQuery->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
            layer->SetLayerName(name);
            layer->SetLayerDef(condition);
        }
        // As the first operation added it has the id 1, the number that the calls of Execute pass
        // as the classification to run.
        auto* classification =
            layerQuery->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
        classification->SetOperationName(u"Soils"_s);
        // The id 0 stands for all definitions, so the classification covers the whole list however
        // many layers the caller gave.
        classification->IDs()->AddID(0);
        return layerQuery;
    }
    // A completed execution of classification 1 over the objects of the query.
    struct TRun
    {
        // Receives the objects with problems, one entry for each object even when several of its
        // versions have one.
        std::unique_ptr<TWClass_WQQuery> Group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        // Receives the stored definition of a completed run, in step with the WLQEXEC row of
        // SYS_PRJDEFS.
        std::unique_ptr<TPJO_PrjDefs> Definitions = std::make_unique<TPJO_PrjDefs>();
        // Set by the run to the number of its row in WLQ_EXECUTE; 0 after a run that was cancelled
        // or failed.
        uint16_t WlqID = 0;
        bool Cancelled = false;
        // The return value of Execute. It can be larger than the number of objects in Group, since
        // each version of an object may count.
        int32_t Problems = 0;
    };
    TRun Classify(TWClass_WQQuery& query, TWClass_SVQ_LayerQuery& layerQuery)
    {
        TRun run;
        // Execute reports through its arguments: the number, the group, the definitions and the
        // cancel flag are all written into the run. The option is 0 and the comment is left empty,
        // as the tests that use this helper look at neither.
        run.Problems = TWClass_QueryMethod_LayerQuery().Execute(Database(), nullptr, query, run.WlqID, 0, QString(),
                                                                run.Group.get(), 1, TSVQ_Operation::wlqo_class,
                                                                layerQuery, *run.Definitions, run.Cancelled);
        return run;
    }
    int Rows(const QString& table, const QString& where = QString())
    {
        QStringList values;
        // The name goes through WDO_GetPrefixTabName because the tables carry the prefix of the
        // project database; a bare name would not find them.
        Database().ReadFieldValues(u"SELECT COUNT(*) FROM "_s + Database().WDO_GetPrefixTabName(table) +
                                       (where.isEmpty() ? QString() : u" WHERE "_s + where),
                                   &values, true);
        // If nothing was read, value(0) is an empty text and the count becomes 0.
        return values.value(0).toInt();
    }
    QString Value(const QString& sql)
    {
        QStringList values;
        Database().ReadFieldValues(sql, &values, true);
        // A missing row and an empty field both come back as an empty text. A test that expects an
        // empty value therefore needs a second check that the row exists.
        return values.value(0).trimmed();
    }
};

TEST_P(LayerQueryExecution, ObjectsOfAnotherTypeAreTheProblemsOfACompletedRun)
{
    BORLEX_OPEN_QUERY_DATABASE();
    std::unique_ptr<TWClass_WQQuery> query = Boreholes();
    // The later numbers rest on these three objects, so the test stops here if they were not
    // found.
    ASSERT_EQ(query->ObjectCount(), 3);
    std::unique_ptr<TWClass_SVQ_LayerQuery> layerQuery = Sep3Query();
    auto group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    auto definitions = std::make_unique<TPJO_PrjDefs>();
    uint16_t wlqID = 0;
    // Starts as true so that the expectation below shows that Execute itself clears the flag.
    bool cancelled = true;
    TWClass_QueryMethod_LayerQuery method;
    // The boreholes have the default type while the layer query is for ABDBSEP3. None of them can
    // be classified, yet the run completes and returns 3, one problem for each object.
    const int32_t problems = method.Execute(Database(), nullptr, *query, wlqID, 0, u"First run"_s, group.get(), 1,
                                            TSVQ_Operation::wlqo_class, *layerQuery, *definitions, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(problems, 3);
    EXPECT_EQ(wlqID, 1);
    EXPECT_EQ(Rows(u"WLQ_EXECUTE"_s), 1);
    // Kept for the single-row reads below, which need no condition as long as the table holds just
    // this execution.
    const QString execute = Database().WDO_GetPrefixTabName(u"WLQ_EXECUTE"_s);
    EXPECT_EQ(Value(u"SELECT WLQ_NAME FROM "_s + execute), u"/data/SAND.WLQ"_s);
    EXPECT_EQ(Value(u"SELECT OP_NAME FROM "_s + execute), u"Soils"_s);
    EXPECT_EQ(Value(u"SELECT OP_COMMENT FROM "_s + execute), u"First run"_s);
    EXPECT_EQ(Value(u"SELECT OP_TYPE FROM "_s + execute), u"1"_s);
    // One description for each definition, here Sand and Gravel, written although no layer was
    // classified.
    EXPECT_EQ(Rows(u"WLQ_RESDESC"_s, u"WLQ_ID = 1"_s), 2);
    EXPECT_EQ(Rows(u"WLQ_LAYER"_s), 0);
    // The definition is stored twice over: as a row in the database and as an entry of the list
    // that the caller holds. Both have to show one.
    EXPECT_EQ(Rows(u"SYS_PRJDEFS"_s, u"OBJ_DESC = 'WLQEXEC'"_s), 1);
    EXPECT_EQ(definitions->Count(), 1);
    const QStringList lines = ResultLines(*group);
    ASSERT_EQ(lines.size(), 3);
    // Each line must give the object type as the reason, not merely name the object.
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(u"|LOCTYPE: "_s)) << line.toStdString();

    // A single condition made in memory: no file, the option 1; the next number.
    layerQuery->SourceFile.clear();
    // The same method object runs again, now without a group, which is optional. The number still
    // holds 1 from the first run and has to be replaced by 2.
    ASSERT_EQ(method.Execute(Database(), nullptr, *query, wlqID, 1, QString(), nullptr, 1, TSVQ_Operation::wlqo_class,
                             *layerQuery, *definitions, cancelled),
              3);
    EXPECT_EQ(wlqID, 2);
    EXPECT_EQ(Value(u"SELECT WLQ_NAME FROM "_s + execute + u" WHERE WLQ_ID = 2"_s), QString());
    // Also shows that row 2 exists, which the empty WLQ_NAME above cannot tell by itself.
    EXPECT_EQ(Value(u"SELECT OP_OPT FROM "_s + execute + u" WHERE WLQ_ID = 2"_s), u"1"_s);
}

TEST_P(LayerQueryExecution, ACancelLeavesNothingOfTheExecution)
{
    BORLEX_OPEN_QUERY_DATABASE();
    std::unique_ptr<TWClass_WQQuery> query = Boreholes();
    std::unique_ptr<TWClass_SVQ_LayerQuery> layerQuery = Sep3Query();
    auto group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    auto definitions = std::make_unique<TPJO_PrjDefs>();
    // The cancel comes when the third object is about to be read.
    int asked = 0;
    // The hook is asked once for each object. It answers no at 1 and 2 and yes at 3, and would go
    // on saying yes, so the count of 3 checked below also shows that the run stops asking after
    // the first yes.
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([&asked] { return ++asked >= 3; });
    // A value that no run here would give, so that the 0 expected below must come from the
    // cancelled run.
    uint16_t wlqID = 7;
    bool cancelled = false;
    TWClass_QueryMethod_LayerQuery method;
    const int32_t problems = method.Execute(Database(), nullptr, *query, wlqID, 0, QString(), group.get(), 1,
                                            TSVQ_Operation::wlqo_class, *layerQuery, *definitions, cancelled);
    // Put back before the checks: the hook refers to the local counter and must not outlive this
    // test.
    SetUserAbortRequestedHook(previous);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(asked, 3);
    // The first two objects were already problems when the cancel came; the cancelled run reports
    // none of them.
    EXPECT_EQ(problems, 0);
    EXPECT_EQ(wlqID, 0);
    // The four tables are checked together because the execution writes to all of them as one
    // unit. A row left in any one would refer to an execution that does not exist.
    EXPECT_EQ(Rows(u"WLQ_EXECUTE"_s), 0);
    EXPECT_EQ(Rows(u"WLQ_RESDESC"_s), 0);
    EXPECT_EQ(Rows(u"WLQ_LAYER"_s), 0);
    EXPECT_EQ(Rows(u"SYS_PRJDEFS"_s, u"OBJ_DESC = 'WLQEXEC'"_s), 0);
    EXPECT_EQ(definitions->Count(), 0);
    EXPECT_EQ(group->ObjectCount(), 0) << "problems of a run that did not complete are not recorded";
}

// The server ends the program's session while the second object is read: the run fails and the
// server takes its transaction back, so the tables hold what a completed run left before.
TEST_P(LayerQueryExecution, AServerThatGoesAwayLeavesTheTablesAsBefore)
{
    // Skipped before the database is opened, since the rest depends on a server that can end one
    // session from another.
    if (GetParam() == TTestBackend::SQLite)
        GTEST_SKIP() << "a database file has no server session to end";
    const bool pg = GetParam() == TTestBackend::PostgreSQL;
    BORLEX_OPEN_QUERY_DATABASE();
    std::unique_ptr<TWClass_WQQuery> query = Boreholes();
    std::unique_ptr<TWClass_SVQ_LayerQuery> layerQuery = Sep3Query();
    auto definitions = std::make_unique<TPJO_PrjDefs>();
    uint16_t wlqID = 0;
    bool cancelled = false;
    TWClass_QueryMethod_LayerQuery method;
    // A completed run first, so that the later comparison is with filled tables: one that wrongly
    // emptied them would also be noticed.
    ASSERT_EQ(method.Execute(Database(), nullptr, *query, wlqID, 0, u"Kept"_s, nullptr, 1,
                             TSVQ_Operation::wlqo_class, *layerQuery, *definitions, cancelled),
              3);
    ASSERT_EQ(wlqID, 1);
    QString whyNot;
    // A second connection to the same database with a session of its own. It both ends the
    // program's session and counts the rows afterwards, when the first connection can no longer be
    // used.
    std::unique_ptr<TWDOBASDatabase> observer = OpenTestDatabase(GetParam(), FDir.path(), whyNot);
    ASSERT_TRUE(observer) << whyNot.toStdString();
    // Counts through the observer; Database() supplies only the prefixed table names, so this also
    // works once its session is gone.
    const auto counts = [&] {
        QStringList out;
        for (const QString& table : {u"WLQ_EXECUTE"_s, u"WLQ_RESDESC"_s, u"WLQ_LAYER"_s, u"SYS_PRJDEFS"_s})
            out.append(QString::number(observer->GetRecordCount(Database().WDO_GetPrefixTabName(table), u"*"_s,
                                                                 QString(), wod_nodistinct)));
        return out;
    };
    const QStringList before = counts();
    // One execution, two result descriptions, no layers because all objects had the wrong type,
    // and one stored definition.
    EXPECT_EQ(before, (QStringList{u"1"_s, u"2"_s, u"0"_s, u"1"_s}));

    // Both functions report the session that asks, so the question has to go through Database()
    // and not through the observer.
    const QString session =
        Database().GetFieldValueUserSQL(pg ? u"SELECT pg_backend_pid()"_s : u"SELECT CONNECTION_ID()"_s);
    ASSERT_FALSE(session.isEmpty());
    int asked = 0;
    // The hook serves only as a point in the middle of the run. It returns false each time, so the
    // run is not cancelled and has to fail by itself on its next access to the database.
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([&] {
        // Compared with == and not >=, so the session is ended once even if the run asks again
        // before it notices.
        if (++asked == 2) {
            if (pg) {
                QStringList ended;
                // pg_terminate_backend answers with a boolean, which arrives as text; anything but
                // true means that the session is still there and the test would check nothing.
                observer->GetValueListUserSQL(u"SELECT pg_terminate_backend("_s + session + u")"_s, ended);
                EXPECT_EQ(ended, QStringList{u"true"_s}) << "the program's session was not ended";
            } else {
                observer->ExecuteSQL(u"KILL "_s + session);
            }
        }
        return false;
    });
    EXPECT_THROW(method.Execute(Database(), nullptr, *query, wlqID, 0, u"Lost"_s, nullptr, 1,
                                TSVQ_Operation::wlqo_class, *layerQuery, *definitions, cancelled),
                 EBorlexError);
    // Reached also when the run throws, because EXPECT_THROW catches the exception.
    SetUserAbortRequestedHook(previous);
    EXPECT_GE(asked, 2);
    // Held 1 from the kept run. The failed run sets it to 0 although it leaves by an exception, so
    // a caller cannot take the old number for a new one.
    EXPECT_EQ(wlqID, 0);
    // A lost connection is an error and must not look like a cancel by the user.
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(definitions->Count(), 1) << "the lost run registers no definition";
    EXPECT_EQ(counts(), before);
}

// A SEP 3 type whose layers are versioned: every stored version that holds layers is classified,
// each main layer one row; a version without layers gives none.
TEST_P(LayerQueryExecution, EveryStoredVersionOfAVersionedLayerTableIsEvaluated)
{
    BORLEX_OPEN_QUERY_DATABASE();
    const QString type = u"ABDBSEP3"_s;
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
    // The object needs three tables: the header with its names, the list of versions and the
    // versioned layers. They are built in memory here and brought into the project by
    // NewObjectOfType.
    AddObjectTestTable(*source, type, u"S3HEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"SHORTNAME"_s, u"LONGNAME"_s});
    AddObjectTestTable(*source, type, u"S3TITLES"_s, 18, u"LOCSVZN"_s, QString(), {u"AUTHOR"_s});
    AddObjectTestTable(*source, type, u"S3LAYERV"_s, 19, u"LOCDEPNV"_s, QString(), {u"PETRO"_s})
        ->Description()
        ->SetLayerHasComponents(true);
    TObjectDatabaseAccess access(Database());
    std::unique_ptr<TWClass_BorlexObject> object = NewObjectOfType(access, *source, u"Versions"_s);
    // All three versions are entered, so version 3 exists for the run and is told from the others
    // only by its lack of layers.
    for (const QString& version : {u"1"_s, u"2"_s, u"3"_s})
        object->TABLES_TableNeeded(u"S3TITLES"_s)->AppendObjectRecord(false)->SetValue(2, version);
    // Fields from 2 on: version, layer id, counter, from, to, petrography. Version 3 has no layers.
    const QStringList layers[] = {{u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"2"_s, u"S"_s},
                                  {u"1"_s, u"2"_s, u"0"_s, u"2"_s, u"5"_s, u"G"_s},
                                  {u"2"_s, u"1"_s, u"0"_s, u"0"_s, u"4.5"_s, u"S"_s}};
    // The values start at field 2: the first, the version, goes to field 2 and the sixth, the
    // petrography, to field 7. The counter 0 makes each record a main layer.
    for (const QStringList& values : layers) {
        TWClass_Record& record = *object->TABLES_TableNeeded(u"S3LAYERV"_s)->AppendObjectRecord(false);
        for (qsizetype f = 0; f < values.size(); ++f)
            record.SetValue(2 + f, values[f]);
    }
    std::unique_ptr<TWClass_WQQuery> query = SavedAsTheOnlyObjectOfItsType(access, *object);
    ASSERT_EQ(query->ObjectCount(), 1);
    const TRun run = Classify(*query, *Sep3Query());
    // Both definitions hold for every layer: each version is one problem of layers of more than one
    // result, and the object is in the group once.
    EXPECT_EQ(run.Problems, 2);
    const QStringList lines = ResultLines(*run.Group);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().endsWith(u"|DUPLIDS: Versions"_s)) << lines.first().toStdString();
    QStringList bottoms;
    // No condition on the version, so the rows of all versions come back mixed and sorted by
    // depth.
    Database().ReadFieldValues(u"SELECT DEPTHTO FROM "_s + Database().WDO_GetPrefixTabName(u"WLQ_LAYER"_s) +
                                   u" WHERE LOCID = 4 ORDER BY DEPTHTO"_s,
                               &bottoms, true);
    // Turned into a number and back, so that a column delivered with trailing zeros compares equal
    // on each backend.
    for (QString& bottom : bottoms)
        bottom = QString::number(bottom.toDouble());
    // Two layers of version 1, with the bottoms 2 and 5, and one of version 2 with 4.5 between
    // them; version 3 adds nothing.
    EXPECT_EQ(bottoms, (QStringList{u"2"_s, u"4.5"_s, u"5"_s}));
}

// An object type whose layer table is a ground description: the execution classifies the layers of
// the object's described borehole, each main layer from the bottom of the one above.
TEST_P(LayerQueryExecution, TheLayersOfAGroundDescriptionAreClassified)
{
    BORLEX_OPEN_QUERY_DATABASE();
    const QString type = u"GDTYPE"_s;
    const QString groundTable = u"GDESC"_s;
    InstallGroundDescriptions();
    // The configurations are shared by the whole process, so those of an earlier test are dropped
    // before this one is added under the name of the ground table.
    TUGLConfigs::Current()->ClearUGLConfigs();
    TUGLConfigs::Current()->AddUGL(groundTable, MinimalGroundConfiguration());
    // Clears the configurations in its destructor, so that they also go when an ASSERT leaves the
    // test early.
    struct TConfigsCleared
    {
        ~TConfigsCleared() { TUGLConfigs::Current()->ClearUGLConfigs(); }
    } configsCleared;
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
    AddObjectTestTable(*source, type, u"GDHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"SHORTNAME"_s, u"LONGNAME"_s});
    TWClass_TableStructure* ground = AddObjectTestTable(*source, type, groundTable, 2, u"LOCDEPTN"_s, QString());
    // Marks the table as one whose content is held by a class object. That is why the layers below
    // are added to TableClassData and not as records.
    ground->Description()->SetIsClassData(true);
    ground->Description()->SetLayerHasComponents(true);
    TObjectDatabaseAccess access(Database());
    std::unique_ptr<TWClass_BorlexObject> object = NewObjectOfType(access, *source, u"Described"_s);
    // The cast gives null if the table has some other class data; the test then ends before using
    // it.
    auto* description =
        dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(object->TABLES_TableNeeded(groundTable)->TableClassData());
    ASSERT_NE(description, nullptr);
    auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
    borehole->SetStandardGUID(1);
    // A layer is given only by its bottom, so the tops that the test expects have to be worked out
    // by the run. Clay and silt share the ground type 2, so only the soil text can keep the silt
    // out of the second definition.
    const struct
    {
        double Bottom;
        uint16_t GroundType;
        const char16_t* Soil;
    } described[] = {{1.5, 1, u"sand"}, {4.25, 2, u"clay"}, {6.0, 1, u"sand"}, {7.5, 2, u"silt"}};
    for (const auto& layer : described)
        AddDescribedLayer(*borehole, layer.Bottom, layer.GroundType, QString::fromUtf16(layer.Soil));
    std::unique_ptr<TWClass_WQQuery> query = SavedAsTheOnlyObjectOfItsType(access, *object);
    ASSERT_EQ(query->ObjectCount(), 1);
    // Definition 1 the sands, 2 the clays; the silt is neither.
    const TRun run = Classify(*query, *ClassifyingQuery(type, {{u"sand"_s, u"$UGL_0001_0001$ = 'sand'"_s},
                                                              {u"clay"_s, u"$UGL_0001_0001$ = 'clay'"_s}}));
    // The silt matches no definition and still is no problem: only more than one result for a
    // layer would count here.
    EXPECT_EQ(run.Problems, 0) << ResultLines(*run.Group).join(u'\n').toStdString();
    EXPECT_FALSE(run.Cancelled);
    // The read below is limited to WLQ_ID 1 and would find nothing under another number.
    ASSERT_EQ(run.WlqID, 1);
    // An empty table with the structure of the stored layers, so that the values can be fetched by
    // field name.
    std::unique_ptr<TWClass_Table> stored = TPJO_Database::CreateTableFromSystemStr(u"WLQLAYER"_s);
    Database().ReadTableContent(u"SELECT * FROM "_s + Database().WDO_GetPrefixTabName(u"WLQ_LAYER"_s) +
                                    u" WHERE LOCID = 4 AND WLQ_ID = 1 ORDER BY DEPTHTO"_s,
                                *stored, {});
    QStringList read;
    for (int32_t r = 0; r < stored->RecordCount(); ++r) {
        QStringList row;
        // Numbers are normalised as text without trailing zeros. The second layer gives the row
        // "1.5 4.25 2.75 2 0": top, bottom, thickness 4.25 - 1.5, definition 2, no error.
        for (const QString& field : {u"DEPTHFROM"_s, u"DEPTHTO"_s, u"THICKNESS"_s, u"RES_ID"_s, u"RES_ERR"_s})
            row.append(QString::number(stored->GetRecord(r)->GetValue(field).trimmed().toDouble()));
        read.append(row.join(u' '));
    }
    // Tops from the bottoms above, thicknesses their differences; the silt gets no definition.
    EXPECT_EQ(read, (QStringList{u"0 1.5 1.5 1 0"_s, u"1.5 4.25 2.75 2 0"_s, u"4.25 6 1.75 1 0"_s,
                                 u"6 7.5 1.5 0 0"_s}));
}

// A TEST_P body runs only when its suite is instantiated; this supplies the backends that GetParam
// returns.
BORLEX_INSTANTIATE_QUERY_BACKEND_TESTS(LayerQueryExecution);

} // namespace LayerQueryExecutionTest
