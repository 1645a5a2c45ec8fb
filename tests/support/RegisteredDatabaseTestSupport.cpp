/*
 * Builds the configuration and application roots for a test from INI text and takes them down
 * afterwards. Start configures first and then creates the application, whose databases it returns;
 * CleanBackend opens a separate connection to empty the backend.
 */
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Databases.h"
#include "foundation/config/TW_BorlexConfig.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

void RegisteredDatabaseTest::TearDown()
{
    // The reverse order of Start: the application goes before the configuration. The configuration
    // database is refreshed after each change of the configuration, here once it is freed.
    FreeBorlexApplication();
    FreeConfiguration();
    RefreshConfigDatabase();
    ::testing::TestWithParam<TTestBackend>::TearDown();
}

QString RegisteredDatabaseTest::BackendConnection() const
{
    return TestConnectionString(GetParam(), FDir.path());
}

TWClass_Databases& RegisteredDatabaseTest::Start(const QString& iniText, bool readDatabases)
{
    // EXPECT rather than ASSERT, because ASSERT cannot leave a function that returns a reference.
    EXPECT_TRUE(ConfigureFromMainIni(FDir.path(), iniText));
    RefreshConfigDatabase();
    TWClass_Databases& databases = *CreateBorlexApplication().Databases();
    if (readDatabases)
        databases.InitConfigDataBases();
    return databases;
}

QString RegisteredDatabaseTest::IniOf(const QString& name, const QString& connection,
                                      const QString& extraLines)
{
    // The extra lines come last and so fall into the section of the database.
    return u"[SystemDataBases]\n1="_s + name + u"\n\n["_s + name + u"]\nFireDACConnection="_s + connection +
           u"\n"_s + extraLines;
}

std::unique_ptr<TPJO_Database> RegisteredDatabaseTest::CleanBackend(QString& whyNot)
{
    // The file is removed before the connection below opens it.
    if (GetParam() == TTestBackend::SQLite)
        QFile::remove(FDir.filePath(u"test.db"_s));
    auto database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Setup"_s);
    if (!OpenTestConnection(*database, GetParam(), FDir.path(), whyNot))
        return nullptr;
    DropTestTables(*database, database->OneTableSetPrefix());
    DropTestTable(*database, u"LOCPRMGR"_s);
    return database;
}
