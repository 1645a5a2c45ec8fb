#pragma once

// A registered database with the borehole type of the object tests and the project P00001, for the
// life-cycle tests of objects and projects.

#include "ObjectDatabaseFixture.h"
#include "ObjectTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "schema/fields/TW_FieldDef.h"

#include <functional>

namespace ObjectLifeCycle {

using namespace Qt::StringLiterals;
using ObjectDatabaseTest::Dump;
using ObjectDatabaseTest::ErrorLines;
using ObjectDatabaseTest::ObjectType;
using ObjectDatabaseTest::SetValues;

inline const QString Project = u"P00001"_s;

inline void AddProject(TPJO_Database& database, const QString& projectID, uint32_t options = 0)
{
    AddTestProject(database, projectID, options);
}

// A test's changes to the borehole type before it goes into the database: the names of further
// object types it adds to the definitions.
using TLifeSchemaExtension = std::function<QStringList(TWClass_ObjectTypeDefinitions&)>;

// The program's tables, the borehole type (master data with history) and the project.
inline void BuildLifeSchema(TPJO_Database& setup, uint32_t projectOptions = 0,
                            const TLifeSchemaExtension& extension = {})
{
    setup.TABLES_CheckSystemTables(true);
    std::unique_ptr<TWClass_ObjectTypeDefinitions> source = ObjectDatabaseTest::SourceDefinitions();
    source->TableStructureByDescriptor(u"BHHEAD"_s)->Description()->SetHasHistory(true);
    const QStringList further = extension ? extension(*source) : QStringList();
    setup.LOCTYPE_AddToDatabase(ObjectType, *source);
    for (const QString& objectType : further)
        setup.LOCTYPE_AddToDatabase(objectType, *source);
    AddProject(setup, Project, projectOptions);
}

inline int32_t RowCount(TPJO_Database& database, const QString& table, const QString& condition = QString())
{
    return database.GetRecordCount(database.WDO_GetPrefixTabName(table), u"*"_s, condition, wod_nodistinct);
}

// A trigger that refuses every deletion of rows of the table, and its removal.
inline void RefuseTestDeletes(TPJO_Database& database, TTestBackend backend, const QString& table)
{
    if (backend == TTestBackend::PostgreSQL) {
        database.ExecuteSQL(u"CREATE OR REPLACE FUNCTION borlex_test_refuse_delete() RETURNS trigger AS "
                            "'BEGIN RAISE EXCEPTION ''deletion refused''; END' LANGUAGE plpgsql"_s);
        database.ExecuteSQL(u"CREATE TRIGGER borlex_test_nodelete BEFORE DELETE ON "_s + table +
                            u" FOR EACH ROW EXECUTE FUNCTION borlex_test_refuse_delete()"_s);
    } else {
        database.ExecuteSQL(u"CREATE TRIGGER borlex_test_nodelete BEFORE DELETE ON "_s + table +
                            u" BEGIN SELECT RAISE(ABORT, 'deletion refused'); END"_s);
    }
}

inline void AllowTestDeletes(TPJO_Database& database, TTestBackend backend, const QString& table)
{
    database.ExecuteSQL(backend == TTestBackend::PostgreSQL
                            ? u"DROP TRIGGER borlex_test_nodelete ON "_s + table
                            : u"DROP TRIGGER borlex_test_nodelete"_s);
}

// An object of the project with master data, three layers, two samples and a filter, registered and
// saved with its history.
inline std::unique_ptr<TWClass_BorlexObject> StoreFullObject(TObjectDatabaseAccess& access, int32_t objectID,
                                                             const QString& projectID = Project)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Life"_s, projectID, objectID,
                                               *access.Database().DatabaseOTD(), ObjectType);
    const QString location = projectID + QString::number(objectID).rightJustified(4, u'0');
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole "_s + QString::number(objectID), true);
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B"_s + QString::number(objectID), true);
    TWClass_Table& layers = *object->TABLES_TableNeeded(u"BHLAYER"_s);
    SetValues(*layers.AppendObjectRecord(false), {{2, u"1.5"_s}, {3, u"Sand"_s}});
    SetValues(*layers.AppendObjectRecord(false), {{2, u"4.25"_s}, {3, u"Clay"_s}});
    SetValues(*layers.AppendObjectRecord(false), {{2, u"9"_s}, {3, u"Rock"_s}});
    TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    SetValues(*samples.AppendObjectRecord(false), {{2, location + u"PRB001"_s}, {3, u"1"_s}, {4, u"1.5"_s}});
    SetValues(*samples.AppendObjectRecord(false), {{2, location + u"PRB002"_s}, {3, u"3"_s}, {4, u"3.5"_s}});
    TWClass_Table& filters = *object->TABLES_TableNeeded(u"BHFILTER"_s);
    SetValues(*filters.AppendObjectRecord(false), {{2, location + u"FIL001"_s}, {3, u"2"_s}, {4, u"6"_s}});
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_LOCREGCmd(tecmd_insert, *object);
    access.OBJECT_SaveData(*object,
                           TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
    return object;
}

class TObjectLifeCycleTest : public RegisteredDatabaseTest
{
protected:
    void TearDown() override
    {
        // The object access goes before the databases it works on.
        FAccess.reset();
        RegisteredDatabaseTest::TearDown();
    }

    // The database "Life" of the backend, opened; iniText registers further databases beside it.
    TWClass_Database& Open(const QString& iniText = QString())
    {
        TWClass_Database* database =
            Start(iniText.isEmpty() ? IniOf(u"Life"_s, BackendConnection()) : iniText)
                .OpenDB(u"Life"_s, QString(), QString(), true);
        if (!database)
            throw EBorlexError::CreateStr(u"the test database did not open"_s);
        return *database;
    }

    // The program's tables, the borehole type and the project built on the clean backend, then the
    // database "Life" opened over them; Access() works on it until the test ends.
    TWClass_Database& OpenLife(TPJO_Database& setup, uint32_t projectOptions = 0,
                               const TLifeSchemaExtension& extension = {}, const QString& iniText = QString())
    {
        BuildLifeSchema(setup, projectOptions, extension);
        TWClass_Database& database = Open(iniText);
        FAccess = std::make_unique<TObjectDatabaseAccess>(*database.WDODatabase(), &database);
        return database;
    }

    TObjectDatabaseAccess& Access() { return *FAccess; }

private:
    std::unique_ptr<TObjectDatabaseAccess> FAccess;
};

} // namespace ObjectLifeCycle
