// The two caches of a project database that the object manager asks on every node, on a SQLite
// file and (when BORLEX_TEST_PG_* name a server, see scripts/dbservers) on PostgreSQL:
//
// - filling the object-details cache (INFO_PrepareObjectDetails) from 200,000 rows of the sample
//   registry MES_MESREG (100,000 INVIDs, each with two data types). The limit is the same work
//   done plainly: one forward-only query of the distinct INVIDs, read as texts and sorted.
// - 10,000 random look-ups in the object-registry cache holding the 40,000 objects of LOC_LOCREG.
//   The limit is a hash table of the same items keyed by project id and object number.
//
// The program prints the cache's rate beside the limit's and their ratio, "cache/plain rate": the
// rows (look-ups) per second of the cache divided by those of the plain work (aim: at least 0.5).
#include "BorlexBenchDatabases.h"
#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_ObjectDetails.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchProjectDatabaseDetail {

// The sizes depend on each other: 200,000 rows in pairs give 100,000 INVIDs, spread over 20 *
// 2,000 = 40,000 objects. The checks in PrepareDetailsCache and RegistryCache compare with these
// constants.
constexpr int SampleRows = 200'000;
constexpr int ProjectCount = 20;
constexpr int ObjectsPerProject = 2'000;
constexpr int LookUps = 10'000;

QString ProjectID(int project)
{
    // Three digits padded with zero, so project 7 is PRJ007 and all the ids have the same length.
    return u"PRJ"_s + QString::number(project).rightJustified(3, u'0');
}

// Sample i: 20 projects of 2,000 objects, the object itself and two measuring points each (100,000
// INVIDs), every INVID with two data types.
QString SampleINVID(int i)
{
    // Rows 2n and 2n + 1 share one INVID. For i = 100,003: invid is 50,001, the project 1, the
    // object 2,500 % 2,000 + 1 = 501 and the point 1, which gives PRJ0010501BRG001.
    const int invid = i / 2;
    const int project = invid % ProjectCount;
    const int object = invid / ProjectCount % ObjectsPerProject + 1;
    // The point steps up after each 40,000 INVIDs: 0 up to 39,999, 1 up to 79,999, and 2 from
    // 80,000 to 99,999, which reaches objects 1 to 1,000 of each project.
    const int point = invid / (ProjectCount * ObjectsPerProject) % 3;
    return ProjectID(project) + QString::number(object).rightJustified(4, u'0') +
           (point == 0 ? u"LOC000"_s : u"BRG"_s + QString::number(point).rightJustified(3, u'0'));
}

using TBackend = TBenchBackend;

// PrintRatio looks the rates up by this name, so the texts given here (backend, work, then "cache"
// or "plain") must stay the same as the ones put together there.
void Record(benchmark::State& state, const std::string& name, double units, qint64 nanoseconds)
{
    BenchRecordRate(state, name, "per s", units, nanoseconds);
}

// Callers have to test the result for null and leave the benchmark, as PrepareDetailsCache does.
std::unique_ptr<TPJO_Database> OpenDatabase(benchmark::State& state, const TBackend& backend)
{
    return BenchOpenDatabase<TPJO_Database>(state, backend);
}

// The system tables with the sample and object registries filled, once per backend.
bool PrepareTables(const TBackend& backend)
{
    auto database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Bench"_s);
    try {
        database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
        // A server keeps its tables between runs. Dropping them first keeps old rows from adding
        // to the new ones, which would upset the exact counts checked later; the table check that
        // follows has to provide them again before the inserts.
        for (const QString& table : {u"BORLEX_MES_MESREG"_s, u"BORLEX_LOC_LOCREG"_s})
            if (database->TableInDBExists(table))
                database->DropTableInDB(table);
        database->TABLES_CheckSystemTables(true);
    } catch (const std::exception& e) {
        // A backend that fails here is reported and left out by main; the others are still
        // measured.
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return false;
    }
    QSqlDatabase db = backend.OpenPlain();
    bool ok = true;
    {
        QSqlQuery query(db);
        // One transaction around all the inserts. Without it each of the 240,000 rows would be
        // committed by itself, which is very slow on a SQLite file.
        db.transaction();
        query.prepare(u"INSERT INTO BORLEX_MES_MESREG (SMPID, INVID, DAT_TYPE) VALUES (?, ?, ?)"_s);
        for (int i = 0; ok && i < SampleRows; ++i) {
            query.bindValue(0, i + 1);
            query.bindValue(1, SampleINVID(i));
            // The two rows of a pair differ only in SMPID and data type: rows 6 and 7 both belong
            // to INVID number 3, one as SPT and one as GRN.
            query.bindValue(2, i % 2 == 0 ? u"SPT"_s : u"GRN"_s);
            ok = query.exec();
        }
        if (!ok)
            std::printf("%s: %s\n", backend.Name.c_str(), query.lastError().text().toUtf8().constData());
        query.prepare(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM) "
                      "VALUES (?, ?, ?, ?, ?)"_s);
        // Runs only if the sample rows went in. The query is prepared again for the other table,
        // with the five values in the order of its column list.
        ok = ok && BenchInsertLocations(query, ProjectCount, ObjectsPerProject, ProjectID, true);
        if (!ok)
            std::printf("%s: %s\n", backend.Name.c_str(), query.lastError().text().toUtf8().constData());
        db.commit();
    }
    db.close();
    QSqlDatabase::removeDatabase(u"plain"_s);
    return ok;
}

void PrepareDetailsCache(benchmark::State& state, const TBackend& backend)
{
    auto database = OpenDatabase(state, backend);
    if (!database)
        return;
    for (auto _ : state) {
        // Reset before the clock starts, so that each pass begins from the same state and the
        // reset itself is not timed.
        database->ResetParams();
        QElapsedTimer timer;
        timer.start();
        database->INFO_PrepareObjectDetails();
        // Counts the 200,000 table rows, as the plain side does, although only 100,000 distinct
        // INVIDs come out. With the same number on both sides the ratio of the rates is purely one
        // of times.
        Record(state, backend.Name + " details cache", SampleRows, timer.nsecsElapsed());
        // Guards against a good rate from a run that read nothing or only a part: all 20 projects
        // must be present.
        if (!database->ObjectDetailsMeasurements()->Initialized ||
            database->ObjectDetailsMeasurements()->ProjectCount() != ProjectCount)
            state.SkipWithError("the sample registry was not read");
    }
}

// The connection is opened and closed outside the clock; timed are the query, the reading of the
// texts and the sort.
void PrepareDetailsPlain(benchmark::State& state, const TBackend& backend)
{
    for (auto _ : state) {
        QSqlDatabase db = backend.OpenPlain();
        {
            QSqlQuery query(db);
            // Forward-only lets the driver hand out rows without keeping those already read, so
            // the limit does not pay for a result cache.
            query.setForwardOnly(true);
            QElapsedTimer timer;
            timer.start();
            query.exec(u"SELECT DISTINCT INVID FROM BORLEX_MES_MESREG"_s);
            std::vector<QString> invids;
            while (query.next())
                invids.push_back(query.value(0).toString());
            std::sort(invids.begin(), invids.end());
            Record(state, backend.Name + " details plain", SampleRows, timer.nsecsElapsed());
            benchmark::DoNotOptimize(invids.data());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(u"plain"_s);
}

// The registry rows of the database, as the object loader reads them.
std::vector<TObjectLOCRegistry> ReadRegistry(const TBackend& backend)
{
    std::vector<TObjectLOCRegistry> rows;
    QSqlDatabase db = backend.OpenPlain();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // The column order must match the indexes 0 to 4 read below. If the query fails the list
        // stays empty, which RegistryCache notices by the number of rows.
        query.exec(u"SELECT PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM FROM BORLEX_LOC_LOCREG"_s);
        while (query.next()) {
            TObjectLOCRegistry row;
            row.PRJ_ID = query.value(0).toString();
            row.LOCID = query.value(1).toInt();
            row.LOCTYPE = query.value(2).toString();
            row.INVID = query.value(3).toString();
            row.OPT_PARAM = query.value(4).toInt();
            rows.push_back(std::move(row));
        }
    }
    db.close();
    QSqlDatabase::removeDatabase(u"plain"_s);
    return rows;
}

std::vector<std::pair<QString, int32_t>> RandomKeys()
{
    // The fixed seed gives RegistryCache and RegistryPlain the same 10,000 keys in the same order.
    // Both ends of the ranges are included, so projects run from 0 to 19 and objects from 1 to
    // 2,000; a key may occur more than once.
    std::mt19937 random(18);
    std::uniform_int_distribution<int> project(0, ProjectCount - 1);
    std::uniform_int_distribution<int> object(1, ObjectsPerProject);
    std::vector<std::pair<QString, int32_t>> keys;
    for (int i = 0; i < LookUps; ++i)
        keys.emplace_back(ProjectID(project(random)), object(random));
    return keys;
}

void RegistryCache(benchmark::State& state, const TBackend& backend)
{
    const std::vector<TObjectLOCRegistry> rows = ReadRegistry(backend);
    // All 40,000 objects must be there, or the look-ups would be timed on a smaller cache.
    if (rows.size() != static_cast<size_t>(ProjectCount * ObjectsPerProject)) {
        state.SkipWithError("the object registry was not read");
        return;
    }
    // Filled once before the loop, so only the look-ups are timed.
    auto cache = TW_Borlex::CreateRoot<TWClass_ObjectRegistry>();
    for (const TObjectLOCRegistry& row : rows)
        cache->AddObjectLOCRegistryItem(row);
    const auto keys = RandomKeys();
    for (auto _ : state) {
        int64_t found = 0;
        QElapsedTimer timer;
        timer.start();
        // A null result means the object is not in the cache and adds nothing. The sum gives the
        // look-ups a result that is used, so the compiler cannot drop them.
        for (const auto& [projectID, objectID] : keys)
            if (const TObjectLOCRegistryItem* item = cache->FindObjectLOCRegistryItem(projectID, objectID))
                found += item->ObjectOpt;
        Record(state, backend.Name + " registry cache", LookUps, timer.nsecsElapsed());
        benchmark::DoNotOptimize(found);
    }
}

void RegistryPlain(benchmark::State& state, const TBackend& backend)
{
    const std::vector<TObjectLOCRegistry> rows = ReadRegistry(backend);
    QHash<QString, TObjectLOCRegistryItem> table;
    for (const TObjectLOCRegistry& row : rows) {
        TObjectLOCRegistryItem item;
        item.ObjectID = row.LOCID;
        item.INVID = row.INVID;
        item.ObjectType = row.LOCTYPE;
        item.ObjectOpt = row.OPT_PARAM;
        // The slash keeps project id and number apart in one key, such as PRJ007/42. The look-up
        // below has to build its key in exactly the same way.
        table.insert(row.PRJ_ID + u'/' + QString::number(row.LOCID), item);
    }
    const auto keys = RandomKeys();
    for (auto _ : state) {
        int64_t found = 0;
        QElapsedTimer timer;
        timer.start();
        for (const auto& [projectID, objectID] : keys) {
            // Putting the key text together is inside the clock and so belongs to the cost of the
            // limit.
            const auto at = table.constFind(projectID + u'/' + QString::number(objectID));
            if (at != table.constEnd())
                found += at->ObjectOpt;
        }
        Record(state, backend.Name + " registry plain", LookUps, timer.nsecsElapsed());
        benchmark::DoNotOptimize(found);
    }
}

void RegisterBackend(const TBackend& backend)
{
    // Manual time means that only what a benchmark measures itself counts, not opening connections
    // or filling tables. The number of passes is fixed, since the library would otherwise repeat
    // the costly set-up to find one.
    const auto add = [&](const char* what, void (*run)(benchmark::State&, const TBackend&), int iterations) {
        benchmark::RegisterBenchmark((backend.Name + "/" + what).c_str(), run, backend)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("DetailsCache", PrepareDetailsCache, 3);
    add("DetailsPlain", PrepareDetailsPlain, 3);
    add("RegistryCache", RegistryCache, 5);
    add("RegistryPlain", RegistryPlain, 5);
}

// Prints nothing if one of the two rates is missing, for example when a filter on the command line
// left out a benchmark or it ended early. 600,000 rows per s against 1,000,000 of the plain work
// gives 0.60, which meets the aim.
void PrintRatio(const std::string& backend, const char* work, const char* unit)
{
    const auto& results = BenchBestRates();
    const auto cache = results.find(backend + " " + work + " cache");
    const auto plain = results.find(backend + " " + work + " plain");
    if (cache == results.end() || plain == results.end())
        return;
    std::printf(
        "%-10s %-8s cache %12.0f %s/s   plain (limit) %12.0f %s/s   cache/plain rate %.2f (aim >= 0.50)\n",
        backend.c_str(), work, cache->second, unit, plain->second, unit, cache->second / plain->second);
}

} // namespace BenchProjectDatabaseDetail

int main(int argc, char** argv)
{
    using namespace BenchProjectDatabaseDetail;
    // Must exist before the first connection is opened, since Qt's database drivers are loaded as
    // plugins.
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::vector<TBackend> backends = BenchBackends(dir.filePath(u"bench.db"_s));
    std::vector<TBackend> prepared;
    for (const TBackend& backend : backends)
        if (PrepareTables(backend))
            prepared.push_back(backend);
    // The benchmarks are known only at run time, one set for each prepared backend, so they have
    // to be registered before RunSpecifiedBenchmarks.
    for (const TBackend& backend : prepared)
        RegisterBackend(backend);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    for (const TBackend& backend : prepared) {
        PrintRatio(backend.Name, "details", "rows");
        PrintRatio(backend.Name, "registry", "look-ups");
    }
    return 0;
}
