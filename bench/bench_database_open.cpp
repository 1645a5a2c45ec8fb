// Opening a registered project database and listing its projects and their objects, as the object
// manager does when the user expands the database and its projects, on a SQLite file and (when
// BORLEX_TEST_PG_* name a server, see scripts/dbservers) on PostgreSQL. The open runs the whole
// sequence: connect, check the system tables, the version, the rights, load the object types and
// the stored definitions of the database, read the project manager in the user's order; then every
// project opens (its stored queries and the registry rows of its objects).
//
// The limit is the same work done plainly over Qt Sql: connect, read the columns of every system
// table, the version row, the object-type tables and the definitions, the project rows ordered by
// name, then per project its definitions and its registry rows.
//
// The database holds 50 projects of 2,000 objects (100,000); the same runs on half of them, so that
// the growth from N to 2N objects is printed. Product and limit alternate; medians count.
//
//   bench_database_open [objects per project]
#include "BorlexBenchDatabases.h"
#include "BorlexBenchObjects.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/model/TW_Databases.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_ClassRegistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace BorlexBenchObjects;

namespace BenchDatabaseOpenDetail {

constexpr int ProjectCount = 50;
constexpr int Runs = 7;

QString ProjectID(int project)
{
    return u"PRJ"_s + QString::number(project).rightJustified(3, u'0');
}

using TBackend = TBenchBackend;

// The system tables and the project manager with its projects, once per backend.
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
    return true;
}

// Registry rows of the objects from..to (1-based) of every project.
bool AddObjects(const TBackend& backend, int from, int to)
{
    QSqlDatabase db = backend.OpenPlain();
    bool ok = true;
    {
        QSqlQuery query(db);
        db.transaction();
        query.prepare(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES (?, ?, ?, ?)"_s);
        for (int p = 0; ok && p < ProjectCount; ++p)
            for (int o = from; ok && o <= to; ++o) {
                query.bindValue(0, ProjectID(p));
                query.bindValue(1, o);
                query.bindValue(2, u"W1BORLOG"_s);
                query.bindValue(
                    3, QString(ProjectID(p) + QString::number(o).rightJustified(4, u'0') + u"LOC000"_s));
                ok = query.exec();
            }
        if (!ok)
            std::printf("%s: %s\n", backend.Name.c_str(), query.lastError().text().toUtf8().constData());
        db.commit();
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
    return ok;
}

// One open of the registered database with every project listed and opened; seconds, or -1.
double OpenRegistered(TWClass_Database& database, int objectsPerProject, int64_t& objects)
{
    database.BorlexClose();
    database.ProjectList()->FreeAll();
    database.DatabaseProjectsCache()->FreeAll();
    const Clock::time_point start = Clock::now();
    database.INIT_OpenPhysicalLink(QString(), QString(), true);
    const TWClass_ProjectList& list = *database.ProjectList();
    for (qsizetype p = 0; p < list.Count(); ++p)
        database.PROJECT_Needed(list.Item(p)->PrjID());
    const double seconds = SecondsSince(start);
    objects = 0;
    for (int p = 0; p < ProjectCount; ++p)
        for (int o = 1; o <= objectsPerProject; ++o)
            objects += database.ObjectRegistry()->FindObjectLOCRegistryItem(ProjectID(p), o) ? 1 : 0;
    if (list.Count() != ProjectCount)
        return -1;
    return seconds;
}

// The same rows fetched plainly; seconds.
double OpenPlain(const TBackend& backend, int64_t& objects)
{
    const QStringList systemTables = {
        u"LOC_LOCREG"_s,  u"LOC_FILREG"_s,   u"LOC_PRBREG"_s,  u"MES_MESREG"_s,  u"SYS_LOCTYPES"_s,
        u"SYS_LOCTABS"_s, u"SYS_LOCTABTY"_s, u"SYS_LOCSTRS"_s, u"SYS_PRJDEFS"_s, u"SYS_INVTYPES"_s,
        u"SYS_INVTABS"_s, u"SYS_DATTYPES"_s, u"SYS_STFGRP"_s,  u"SYS_MESSTRS"_s, u"SYS_SYSINFO"_s};
    const Clock::time_point start = Clock::now();
    int64_t values = 0;
    objects = 0;
    QSqlDatabase db = backend.OpenPlain();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        const auto readAll = [&]() {
            const int columns = query.record().count();
            int64_t rows = 0;
            while (query.next()) {
                ++rows;
                for (int i = 0; i < columns; ++i)
                    values += query.value(i).toString().size();
            }
            return rows;
        };
        const auto read = [&](const QString& sql) {
            query.exec(sql);
            return readAll();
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
        QStringList projects;
        query.exec(u"SELECT * FROM LOCPRMGR ORDER BY PRJ_NAME"_s);
        const int idColumn = query.record().indexOf(u"PRJ_ID"_s);
        while (query.next()) {
            projects.append(query.value(idColumn).toString());
            for (int i = 0; i < query.record().count(); ++i)
                values += query.value(i).toString().size();
        }
        QSqlQuery definitions(db);
        definitions.setForwardOnly(true);
        definitions.prepare(u"SELECT OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_OPT, OBJ_OWNER FROM BORLEX_SYS_PRJDEFS "
                            "WHERE PRJ_ID = ? ORDER BY OBJ_NAME"_s);
        QSqlQuery registry(db);
        registry.setForwardOnly(true);
        registry.prepare(
            u"SELECT LOCTYPE, INVID, OPT_PARAM, PHYSFILE FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = ?"_s);
        for (const QString& project : projects) {
            definitions.bindValue(0, project);
            definitions.exec();
            while (definitions.next())
                values += definitions.value(2).toString().size();
            registry.bindValue(0, project);
            registry.exec();
            while (registry.next()) {
                ++objects;
                for (int i = 0; i < 4; ++i)
                    values += registry.value(i).toString().size();
            }
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
    benchmark::DoNotOptimize(values);
    return SecondsSince(start);
}

// Medians of alternating runs: the rates of product and limit (opens per second).
bool Measure(const TBackend& backend, int64_t expectedObjects, double& product, double& plain)
{
    TWClass_Database* database =
        BorlexApplication()->Databases()->FindDataBaseItem(QString::fromStdString(backend.Name));
    if (!database)
        return false;
    std::vector<double> products;
    std::vector<double> plains;
    for (int run = 0; run < Runs; ++run) {
        int64_t objects = 0;
        const auto ours = [&] {
            const double seconds = OpenRegistered(*database, int(expectedObjects / ProjectCount), objects);
            if (seconds > 0 && objects == expectedObjects)
                products.push_back(1 / seconds);
            else
                std::printf("%s: the open listed %lld objects\n", backend.Name.c_str(), (long long)objects);
        };
        const auto limit = [&] {
            const double seconds = OpenPlain(backend, objects);
            if (objects == expectedObjects)
                plains.push_back(1 / seconds);
        };
        if (run % 2 == 0) {
            ours();
            limit();
        } else {
            limit();
            ours();
        }
    }
    database->BorlexClose();
    if (products.empty() || plains.empty())
        return false;
    product = Median(products);
    plain = Median(plains);
    return true;
}

} // namespace BenchDatabaseOpenDetail

int main(int argc, char** argv)
{
    using namespace BenchDatabaseOpenDetail;
    QCoreApplication app(argc, argv);
    const int objectsPerProject = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2'000;
    PrepareProgram();
    QTemporaryDir dir;
    const std::vector<TBackend> backends = BenchBackends(dir.filePath(u"bench.db"_s));
    std::vector<TBackend> prepared;
    QString ini = u"[SystemDataBases]\n"_s;
    for (const TBackend& backend : backends) {
        if (!PrepareDatabase(backend) || !AddObjects(backend, 1, objectsPerProject / 2))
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
    std::printf(
        "%d projects; open, list the projects and open each with its object list; medians of %d runs\n",
        ProjectCount, Runs);
    for (const TBackend& backend : prepared) {
        const int half = objectsPerProject / 2;
        double productN = 0, plainN = 0, product2N = 0, plain2N = 0;
        if (!Measure(backend, int64_t(ProjectCount) * half, productN, plainN) ||
            !AddObjects(backend, half + 1, 2 * half) ||
            !Measure(backend, int64_t(ProjectCount) * 2 * half, product2N, plain2N))
            continue;
        const std::string work = "open + list " + std::to_string(ProjectCount * 2 * half) + " objects";
        PrintRatioLine(backend.Name, work.c_str(), product2N, plain2N, "opens/s", 0.8);
        std::printf("%-10s open growth 2N/N (%d -> %d objects): ours %.2f   limit %.2f   (aim <= 2.2)\n",
                    backend.Name.c_str(), ProjectCount * half, ProjectCount * 2 * half, productN / product2N,
                    plainN / plain2N);
    }
    FreeBorlexApplication();
    FreeConfiguration();
    return 0;
}
