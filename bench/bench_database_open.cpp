// Opening a registered project database and listing its projects and their objects, as the object
// manager does when the user expands the database and its projects, on a SQLite file and (when
// BORLEX_TEST_PG_* and BORLEX_TEST_MYSQL_* name servers, see scripts/dbservers) on PostgreSQL and
// MariaDB. The open runs the whole
// sequence: connect, check the system tables, the version, the rights, load the object types and
// the stored definitions of the database, read the project manager in the user's order; then every
// project opens (its stored queries and the registry rows of its objects).
//
// The limit is the same work done plainly: connect, read the columns of every system table, the
// version row, the object-type tables and the definitions, the project rows ordered by name, then
// per project its definitions and its registry rows (by selects prepared once per open). It runs
// through the database's own C interface (sqlite3, libpq, libmariadb), on which the goal is judged, and over
// Qt Sql, printed beside it.
//
// The database holds 50 projects; it grows from 1,000 to 10,000, 50,000 and 100,000 objects and
// every size is measured. Product and limit alternate in each round; the processor time of the
// process counts (the wall time is printed beside), the medians of the rounds' ratios. The growth
// from 50,000 to 100,000 objects is printed for both sides.
//
//   bench_database_open [largest number of objects per project]
#include "BorlexBenchCInterface.h"
#include "BorlexBenchDatabases.h"
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"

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

#include <algorithm>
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
// Rounds of each size: the small opens take a few milliseconds, more rounds steady their median.
int RunsFor(int objectsPerProject)
{
    return objectsPerProject <= 200 ? 15 : 7;
}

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
    BenchClosePlain(db);
    return ok;
}

// One open of the registered database with every project listed and opened; false where a project
// is missing.
bool OpenRegistered(TWClass_Database& database, int objectsPerProject, int64_t& objects, TBenchTime& time)
{
    database.BorlexClose();
    database.ProjectList()->FreeAll();
    database.DatabaseProjectsCache()->FreeAll();
    const TBenchStopwatch watch;
    database.INIT_OpenPhysicalLink(QString(), QString(), true);
    const TWClass_ProjectList& list = *database.ProjectList();
    for (qsizetype p = 0; p < list.Count(); ++p)
        database.PROJECT_Needed(list.Item(p)->PrjID());
    time = watch.Elapsed();
    objects = 0;
    for (int p = 0; p < ProjectCount; ++p)
        for (int o = 1; o <= objectsPerProject; ++o)
            objects += database.ObjectRegistry()->FindObjectLOCRegistryItem(ProjectID(p), o) ? 1 : 0;
    return list.Count() == ProjectCount;
}

// What an open reads before the projects, each select through read(sql): the columns of every
// system table, the version row, the object-type tables, the definitions, the count of projects.
template <class Read> void ReadSystemRows(Read read)
{
    for (const QString& table :
         {u"LOC_LOCREG"_s, u"LOC_FILREG"_s, u"LOC_PRBREG"_s, u"MES_MESREG"_s, u"SYS_LOCTYPES"_s, u"SYS_LOCTABS"_s,
          u"SYS_LOCTABTY"_s, u"SYS_LOCSTRS"_s, u"SYS_PRJDEFS"_s, u"SYS_INVTYPES"_s, u"SYS_INVTABS"_s,
          u"SYS_DATTYPES"_s, u"SYS_STFGRP"_s, u"SYS_MESSTRS"_s, u"SYS_SYSINFO"_s})
        read(u"SELECT * FROM BORLEX_"_s + table + u" WHERE 1 = 0"_s);
    read(u"SELECT * FROM BORLEX_SYS_SYSINFO"_s);
    for (const QString& table : {u"SYS_LOCTYPES"_s, u"SYS_LOCTABS"_s, u"SYS_LOCTABTY"_s, u"SYS_LOCSTRS"_s})
        read(u"SELECT * FROM BORLEX_"_s + table);
    read(u"SELECT OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_OPT, OBJ_OWNER FROM BORLEX_SYS_PRJDEFS WHERE PRJ_ID = 'DBDEF'"_s);
    read(u"SELECT COUNT(PRJ_ID) FROM LOCPRMGR"_s);
}

// The same rows fetched plainly.
TBenchTime OpenPlain(const TBackend& backend, int64_t& objects)
{
    const TBenchStopwatch watch;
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
        ReadSystemRows(read);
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
    BenchClosePlain(db);
    const TBenchTime time = watch.Elapsed();
    benchmark::DoNotOptimize(values);
    return time;
}

// The same rows fetched through the database's own C interface: a new connection, as each open
// makes one.
TBenchTime OpenDirect(const TBackend& backend, int64_t& objects)
{
    const TBenchStopwatch watch;
    int64_t values = 0;
    objects = 0;
    {
        const std::unique_ptr<TBenchPlainStatements> c = BenchOpenCInterface(backend);
        if (!c)
            return watch.Elapsed();
        std::vector<QString> texts;
        const auto readPrepared = [&](int statement, const std::vector<QVariant>& bound) {
            texts.clear();
            c->Read(statement, bound, texts);
            for (const QString& text : texts)
                values += text.size();
        };
        const auto read = [&](const QString& sql) { readPrepared(c->Prepare(sql), {}); };
        ReadSystemRows(read);
        // The project id first, then every column as the Qt side reads them.
        read(u"SELECT PRJ_ID, LOCPRMGR.* FROM LOCPRMGR ORDER BY PRJ_NAME"_s);
        const size_t columns = size_t(std::max(1, c->LastColumnCount()));
        QStringList projects;
        for (size_t i = 0; i < texts.size(); i += columns) {
            projects.append(texts[i]);
            values -= texts[i].size();
        }
        const int definitions =
            c->Prepare(u"SELECT OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_OPT, OBJ_OWNER FROM BORLEX_SYS_PRJDEFS "
                       "WHERE PRJ_ID = ? ORDER BY OBJ_NAME"_s);
        const int registry = c->Prepare(
            u"SELECT LOCTYPE, INVID, OPT_PARAM, PHYSFILE FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = ?"_s);
        for (const QString& project : projects) {
            readPrepared(definitions, {QVariant(project)});
            readPrepared(registry, {QVariant(project)});
            objects += int64_t(texts.size() / 4);
        }
    }
    const TBenchTime time = watch.Elapsed();
    benchmark::DoNotOptimize(values);
    return time;
}

// Runs of product and both limits on the database as it is, each first in turn, each side's
// processor time per open; false where a run did not list every object.
bool Measure(const TBackend& backend, int64_t expectedObjects, TBenchSide& product, TBenchSide& plain,
             TBenchSide& direct)
{
    TWClass_Database* database =
        BorlexApplication()->Databases()->FindDataBaseItem(QString::fromStdString(backend.Name));
    if (!database)
        return false;
    bool ok = true;
    const int runs = RunsFor(int(expectedObjects / ProjectCount));
    const std::function<void()> productRun = [&] {
        int64_t objects = 0;
        TBenchTime time;
        if (OpenRegistered(*database, int(expectedObjects / ProjectCount), objects, time) &&
            objects == expectedObjects) {
            product.Add(time);
        } else {
            std::printf("%s: the open listed %lld objects\n", backend.Name.c_str(), (long long)objects);
            ok = false;
        }
    };
    const std::function<void()> plainRun = [&] {
        int64_t objects = 0;
        const TBenchTime time = OpenPlain(backend, objects);
        if (objects == expectedObjects)
            plain.Add(time);
        else
            ok = false;
    };
    const std::function<void()> directRun = [&] {
        int64_t objects = 0;
        const TBenchTime time = OpenDirect(backend, objects);
        if (objects == expectedObjects) {
            direct.Add(time);
        } else {
            std::printf("%s: the C interface listed %lld objects\n", backend.Name.c_str(),
                        (long long)objects);
            ok = false;
        }
    };
    for (int round = 0; ok && round < runs; ++round)
        BorlexBenchRotate(round, {productRun, plainRun, directRun});
    database->BorlexClose();
    return ok && !product.Empty() && !plain.Empty() && !direct.Empty();
}

} // namespace BenchDatabaseOpenDetail

int main(int argc, char** argv)
{
    using namespace BenchDatabaseOpenDetail;
    QCoreApplication app(argc, argv);
    const int largest = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2'000;
    const int startObjects = std::min(largest, 20);
    PrepareProgram();
    QTemporaryDir dir;
    const TBenchSQLiteFolders folders;
    const std::vector<TBackend> backends =
        BenchBackendsDiskAndMemory(folders, u"bench.db"_s, TBenchServers::PostgreSQLAndMariaDB);
    std::vector<TBackend> prepared;
    QString ini = u"[SystemDataBases]\n"_s;
    for (const TBackend& backend : backends) {
        if (!PrepareDatabase(backend) || !AddObjects(backend, 1, startObjects))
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
    std::printf("%d projects; open, list the projects and open each with its object list; processor time, "
                "medians of %d to %d rounds\n",
                ProjectCount, RunsFor(largest), RunsFor(20));
    bool allMet = true;
    for (const TBackend& backend : prepared) {
        // Objects per project of the sizes measured; the last two give the growth line.
        std::vector<int> sizes{20, 200, largest / 2, largest};
        std::erase_if(sizes, [&](int size) { return size > largest; });
        std::sort(sizes.begin(), sizes.end());
        sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
        int present = startObjects;
        struct TSides
        {
            TBenchSide Product;
            TBenchSide Plain;
            TBenchSide Direct;
        };
        std::map<int, TSides> sides;
        for (const int size : sizes) {
            if (size < present)
                continue;
            if (size > present && !AddObjects(backend, present + 1, size))
                break;
            present = size;
            TSides& measured = sides[size];
            if (!Measure(backend, int64_t(ProjectCount) * size, measured.Product, measured.Plain,
                         measured.Direct))
                break;
            const std::string label =
                backend.Name + ": open + list " + std::to_string(ProjectCount * size) + " objects";
            allMet = BorlexBenchPrintSpeed(label + " (" + BenchCInterfaceName(backend) + ")",
                                           measured.Product, measured.Direct, "open", 0.8) &&
                     allMet;
            BorlexBenchPrintSpeed(label + " (Qt driver)", measured.Product, measured.Plain, "open", 0.8,
                                  false);
        }
        const int half = largest / 2;
        if (sides.count(half) && sides.count(largest) && half > 200)
            BorlexBenchPrintGrowth(backend.Name + ": open + list " + std::to_string(ProjectCount * half) +
                                       " -> " + std::to_string(ProjectCount * largest),
                                   sides[half].Product, sides[largest].Product, sides[half].Direct,
                                   sides[largest].Direct, 1.1);
    }
    if (!allMet)
        std::printf("NOT MET: an open and list above stays under its goal\n");
    FreeBorlexApplication();
    FreeConfiguration();
    return 0;
}
