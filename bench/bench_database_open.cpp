// Opening a registered project database of 20 projects with 2,000 objects each and reading its
// project list, on a SQLite file and (when BORLEX_TEST_PG_* name a server, see scripts/dbservers)
// on PostgreSQL. The open runs the whole sequence: connect, check the system tables, the version,
// the rights, load the object types and the stored definitions of the database, then read the
// project manager in the user's order.
//
// The limit is the same work done plainly over Qt Sql: connect, read the columns of every system
// table, the version row, the object-type tables and the definitions, then the project rows ordered
// by name. The program prints the rate of the open beside the limit's and their ratio.
#include "BorlexBenchDatabases.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_ClassRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchDatabaseOpenDetail {

constexpr int ProjectCount = 20;
constexpr int ObjectsPerProject = 2'000;

QString ProjectID(int project)
{
    return u"PRJ"_s + QString::number(project).rightJustified(3, u'0');
}

using TBackend = TBenchBackend;

void Record(benchmark::State& state, const std::string& name, qint64 nanoseconds)
{
    BenchRecordRate(state, name, "opens per s", 1.0, nanoseconds);
}

// The system tables, the project manager with its projects and the object registry, once per backend.
bool PrepareDatabase(const TBackend& backend)
{
    try {
        TPJO_Database database(FDC_DataBase, u"Bench"_s);
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        QStringList names;
        database.GetTableNames(names, false);
        for (const QString& name : names)
            if (name.startsWith(u"BORLEX_"_s, Qt::CaseInsensitive) ||
                name.compare(u"LOCPRMGR"_s, Qt::CaseInsensitive) == 0)
                database.DropTableInDB(name);
        database.TABLES_CheckSystemTables(true);
        database.PRJMAN_Prepare();
        for (int p = 0; p < ProjectCount; ++p) {
            auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
            QString message;
            database.PRJMAN_PrepareProjectParams(*params, ProjectID(p), message, false, QString(), QString(),
                                                 QString(), QString(), QString(), QString(), QString(),
                                                 QString(), u"bench"_s,
                                                 u"Project "_s + QString::number(ProjectCount - p));
            database.PRJMAN_HandleProjectParams(tecmd_insert, *params);
        }
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return false;
    }
    QSqlDatabase db = backend.OpenPlain();
    bool ok = true;
    {
        QSqlQuery query(db);
        db.transaction();
        query.prepare(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES (?, ?, ?, ?)"_s);
        ok = BenchInsertLocations(query, ProjectCount, ObjectsPerProject, ProjectID, false);
        if (!ok)
            std::printf("%s: %s\n", backend.Name.c_str(), query.lastError().text().toUtf8().constData());
        db.commit();
    }
    db.close();
    QSqlDatabase::removeDatabase(u"plain"_s);
    return ok;
}

void OpenRegistered(benchmark::State& state, const TBackend& backend)
{
    TWClass_Database* database =
        BorlexApplication()->Databases()->FindDataBaseItem(QString::fromStdString(backend.Name));
    if (!database) {
        state.SkipWithError("not registered");
        return;
    }
    for (auto _ : state) {
        database->BorlexClose();
        database->ProjectList()->FreeAll();
        QElapsedTimer timer;
        timer.start();
        database->INIT_OpenPhysicalLink(QString(), QString(), true);
        Record(state, backend.Name + " open", timer.nsecsElapsed());
        if (database->ProjectList()->Count() != ProjectCount)
            state.SkipWithError("the project list was not read");
    }
    database->BorlexClose();
}

void OpenPlain(benchmark::State& state, const TBackend& backend)
{
    const QStringList systemTables = {
        u"LOC_LOCREG"_s,  u"LOC_FILREG"_s,   u"LOC_PRBREG"_s,  u"MES_MESREG"_s,  u"SYS_LOCTYPES"_s,
        u"SYS_LOCTABS"_s, u"SYS_LOCTABTY"_s, u"SYS_LOCSTRS"_s, u"SYS_PRJDEFS"_s, u"SYS_INVTYPES"_s,
        u"SYS_INVTABS"_s, u"SYS_DATTYPES"_s, u"SYS_STFGRP"_s,  u"SYS_MESSTRS"_s, u"SYS_SYSINFO"_s};
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        int64_t values = 0;
        {
            QSqlDatabase db = backend.OpenPlain();
            QSqlQuery query(db);
            query.setForwardOnly(true);
            const auto read = [&](const QString& sql) {
                query.exec(sql);
                while (query.next())
                    for (int i = 0; i < query.record().count(); ++i)
                        values += query.value(i).toString().size();
            };
            for (const QString& table : systemTables)
                read(u"SELECT * FROM BORLEX_"_s + table + u" WHERE 1 = 0"_s);
            read(u"SELECT * FROM BORLEX_SYS_SYSINFO"_s);
            for (const QString& table :
                 {u"SYS_LOCTYPES"_s, u"SYS_LOCTABS"_s, u"SYS_LOCTABTY"_s, u"SYS_LOCSTRS"_s})
                read(u"SELECT * FROM BORLEX_"_s + table);
            read(
                u"SELECT OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_OPT, OBJ_OWNER FROM BORLEX_SYS_PRJDEFS WHERE PRJ_ID = 'DBDEF'"_s);
            read(u"SELECT COUNT(PRJ_ID) FROM LOCPRMGR"_s);
            read(u"SELECT * FROM LOCPRMGR ORDER BY PRJ_NAME"_s);
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(u"plain"_s);
        Record(state, backend.Name + " plain", timer.nsecsElapsed());
        benchmark::DoNotOptimize(values);
    }
}

} // namespace BenchDatabaseOpenDetail

int main(int argc, char** argv)
{
    using namespace BenchDatabaseOpenDetail;
    QCoreApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    QTemporaryDir dir;
    const std::vector<TBackend> backends = BenchBackends(dir.filePath(u"bench.db"_s));
    std::vector<TBackend> prepared;
    QString ini = u"[SystemDataBases]\n"_s;
    for (const TBackend& backend : backends) {
        if (!PrepareDatabase(backend))
            continue;
        prepared.push_back(backend);
        ini += QString::number(prepared.size()) + u'=' + QString::fromStdString(backend.Name) + u'\n';
    }
    for (const TBackend& backend : prepared)
        ini += u"["_s + QString::fromStdString(backend.Name) + u"]\nFireDACConnection="_s +
               backend.ConnectionString + u"\n"_s;
    ini += u"[Database]\nUserADODatabases=0\n"_s;
    {
        QFile write(dir.filePath(u"BORLEX.INI"_s));
        write.open(QIODevice::WriteOnly);
        write.write(ini.toUtf8());
    }
    CreateConfiguration({QString(), dir.path(), false, QString()});
    RefreshConfigDatabase();
    CreateBorlexApplication().Databases()->InitConfigDataBases();
    for (const TBackend& backend : prepared) {
        for (const auto& [what, run] : {std::pair{"Open", &OpenRegistered}, std::pair{"Plain", &OpenPlain}})
            benchmark::RegisterBenchmark((backend.Name + "/" + what).c_str(), run, backend)
                ->Iterations(10)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    for (const TBackend& backend : prepared) {
        const auto& results = BenchBestRates();
        const auto open = results.find(backend.Name + " open");
        const auto plain = results.find(backend.Name + " plain");
        if (open != results.end() && plain != results.end())
            std::printf("%-10s open %8.1f /s   limit %8.1f /s   open/limit rate %.2f\n", backend.Name.c_str(),
                        open->second, plain->second, open->second / plain->second);
    }
    FreeBorlexApplication();
    FreeConfiguration();
    return 0;
}
