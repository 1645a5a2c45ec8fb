#pragma once

#include "DatabaseTestServers.h"

#include "database/schema/TPJO_Database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

class TWClass_ObjectType;
class TWClass_ObjectTypeDefinitions;
class TWClass_TableStructure;

// Tables of object types built in memory, as the system library or a database holds them.
TWClass_ObjectType* AddTestObjectType(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor);
// A structure with the fields of the system structure its table type asks for (LOCHEAD for type 1,
// LOCDEPTH for 2) and further text fields, listed by the object type when one is given.
TWClass_TableStructure* AddTestTable(TWClass_ObjectTypeDefinitions& definitions, const QString& objectType,
                                     const QString& descriptor, uint16_t tableType, int extraFields = 1);

// The column names of the table in order, upper case.
QStringList TestTableColumns(TWDOBASDatabase& database, const QString& tableName);
// Whether the table exists (name compared without case).
bool TestTableExists(TWDOBASDatabase& database, const QString& tableName);
// The DDL statements of the collected trace lines (CREATE, ALTER, DROP).
QStringList TraceDDLStatements();

class IBorlexDatabaseMeasurementDescription;

// The measurement data model answers what the database layer asks of measurement descriptions for
// the lifetime of the scope (databases opened inside get a description of their own).
class TMeasurementDescriptionScope
{
public:
    TMeasurementDescriptionScope();
    ~TMeasurementDescriptionScope();
    TMeasurementDescriptionScope(const TMeasurementDescriptionScope&) = delete;
    TMeasurementDescriptionScope& operator=(const TMeasurementDescriptionScope&) = delete;

private:
    IBorlexDatabaseMeasurementDescription* FPrevious;
};

// The database tests of the schema, run on a SQLite file and on PostgreSQL.
class ProjectDatabaseTest : public ::testing::TestWithParam<TTestBackend>
{
protected:
    QTemporaryDir FDir;
};

// Opens a project database into `var`, without the tables an earlier test left of the table set.
#define BORLEX_OPEN_PROJECT_DATABASE(var)                                                                    \
    BORLEX_OPEN_TEST_DATABASE_AS(var, TPJO_Database, GetParam(), FDir.path());                               \
    DropTestTables(*var, var->OneTableSetPrefix())

#define BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(Suite) BORLEX_INSTANTIATE_BACKEND_TESTS(Suite)
