// Saving and loading location objects through the project database (boreholes with master data and
// 20 layers) in databases that hold 1,000, 10,000 and 100,000 such objects on each side, on a SQLite
// file on disk (beside the program's data folder), the same in memory (tmpfs) and (when
// BORLEX_TEST_PG_* and BORLEX_TEST_MYSQL_* name servers, see scripts/dbservers) on PostgreSQL and
// MariaDB. A save registers the new
// object and writes its rows as the program does, one transaction per object; a load reads the
// registry row and every table of the object into a fresh object.
//
// The limit is the same work done plainly on the same tables: the same rows inserted by statements
// prepared once, one transaction per object, and read back by prepared selects, each value as a
// text; once through the database's own C interface (sqlite3_prepare_v2 and sqlite3_step, libpq's
// PQprepare and PQexecPrepared, the MariaDB connector's mysql_stmt_prepare and mysql_stmt_execute),
// on which the goal is judged, and once through Qt's driver, printed
// beside it. Every side works in the same tables (in projects of its own); the objects that fill the
// database up to each size are written by a few statements beforehand. The three sides take turns
// in going first; the program prints the median processor time per object of each (wall time
// beside), their ratio S = limit / ours (the median of the rounds' ratios) and the goal.
//
//   bench_object_database [largest size] [layers]
#include "BorlexBenchCInterface.h"
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"

#include "foundation/model/TW_ClassRegistry.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace BorlexBenchObjects;

namespace BenchObjectDatabaseDetail {

constexpr int Rounds = 15;
constexpr int ObjectsPerRound = 20;
constexpr double Goal = 0.8;

struct TSizeResult
{
    TBenchSide ProductSave;
    TBenchSide PlainSave;
    TBenchSide ProductLoad;
    TBenchSide PlainLoad;
    TBenchSide CSave;
    TBenchSide CLoad;
};

// Saves and loads Rounds x ObjectsPerRound new objects on each side, numbers first.., and checks that
// every side wrote and read the same rows.
bool MeasureAtSize(const TBenchBackend& backend, TPJO_Database& database, TPlainObjectSQL& plain,
                   TPlainObjectSQL& direct, TObjectDatabaseAccess& access, int first, int layerCount,
                   TSizeResult& result)
{
    bool ok = true;
    std::vector<std::unique_ptr<TWClass_BorlexObject>> objects;
    std::vector<TPlainObject> rows;
    std::vector<TPlainObject> directRows;
    const int count = Rounds * ObjectsPerRound;
    for (int n = first; n < first + count; ++n) {
        const auto [project, id] = BenchObjectKey(ProductProject, n);
        objects.push_back(MakeBorehole(database, project, id, layerCount));
        rows.push_back(plain.RowsOf(*objects.back(), BenchObjectKey(PlainProject, n).first));
        directRows.push_back(direct.RowsOf(*objects.back(), BenchObjectKey(CInterfaceProject, n).first));
    }
    int round = 0;
    const auto product = [&] {
        const TBenchStopwatch watch;
        try {
            for (int i = round * ObjectsPerRound; i < (round + 1) * ObjectsPerRound; ++i)
                SaveNewObject(access, *objects[size_t(i)]);
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
            ok = false;
        }
        result.ProductSave.Add(watch.Elapsed(), ObjectsPerRound);
    };
    // The round's objects saved by one of the limits.
    const auto limitSave = [&](TPlainObjectSQL& sql, const std::vector<TPlainObject>& sideRows, TBenchSide& side) {
        const TBenchStopwatch watch;
        for (int i = round * ObjectsPerRound; i < (round + 1) * ObjectsPerRound; ++i)
            if (!sql.Save(sideRows[size_t(i)])) {
                std::printf("%s: %s\n", backend.Name.c_str(), sql.LastError().toUtf8().constData());
                ok = false;
                break;
            }
        side.Add(watch.Elapsed(), ObjectsPerRound);
    };
    const auto limit = [&] { limitSave(plain, rows, result.PlainSave); };
    const auto directLimit = [&] { limitSave(direct, directRows, result.CSave); };
    for (round = 0; ok && round < Rounds; ++round)
        BorlexBenchRotate(round, {product, limit, directLimit});
    objects.clear();
    // The measured objects of each side, when they lie in one project.
    const auto layerRows = [&](const QString& side) {
        const auto [project, id] = BenchObjectKey(side, first);
        return database.GetRecordCount(database.WDO_GetPrefixTabName(u"LOC_BHLAYER"_s), u"*"_s,
                                       u"PRJ_ID = '"_s + project + u"' AND LOCID >= "_s +
                                           QString::number(id) + u" AND LOCID < "_s +
                                           QString::number(id + count),
                                       wod_nodistinct);
    };
    if (ok && BenchObjectKey(ProductProject, first).first ==
                  BenchObjectKey(ProductProject, first + count - 1).first) {
        const int32_t productRows = layerRows(ProductProject);
        const int32_t plainRows = layerRows(PlainProject);
        const int32_t directRows = layerRows(CInterfaceProject);
        if (productRows != plainRows || productRows != directRows || productRows != count * layerCount) {
            std::printf("%s: the product wrote %d layer rows, the limits %d (Qt) and %d (C interface)\n",
                        backend.Name.c_str(), productRows, plainRows, directRows);
            ok = false;
        }
    }
    std::vector<QString> values;
    std::vector<QString> directValues;
    for (round = 0; ok && round < Rounds; ++round) {
        std::vector<std::unique_ptr<TWClass_BorlexObject>> loaded;
        const int from = first + round * ObjectsPerRound;
        qsizetype plainRead = 0;
        qsizetype directRead = 0;
        const auto productLoad = [&] {
            const TBenchStopwatch watch;
            try {
                for (int n = from; n < from + ObjectsPerRound; ++n) {
                    const auto [project, id] = BenchObjectKey(ProductProject, n);
                    loaded.push_back(TW_Borlex::CreateRoot<TWClass_BorlexObject>());
                    access.OBJECT_LoadData(*loaded.back(), project, id);
                }
            } catch (const std::exception& e) {
                std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
                ok = false;
            }
            result.ProductLoad.Add(watch.Elapsed(), ObjectsPerRound);
        };
        // The round's objects read by one of the limits; the count of the values read.
        const auto limitLoad = [&](TPlainObjectSQL& sql, const QString& side, std::vector<QString>& read,
                                   qsizetype& count, TBenchSide& times) {
            const TBenchStopwatch watch;
            count = 0;
            for (int n = from; n < from + ObjectsPerRound; ++n) {
                const auto [project, id] = BenchObjectKey(side, n);
                count += sql.Load(id, read, project);
            }
            times.Add(watch.Elapsed(), ObjectsPerRound);
        };
        const auto plainLoad = [&] { limitLoad(plain, PlainProject, values, plainRead, result.PlainLoad); };
        const auto directLoad = [&] {
            limitLoad(direct, CInterfaceProject, directValues, directRead, result.CLoad);
        };
        BorlexBenchRotate(round, {productLoad, plainLoad, directLoad});
        // Both limits read the same rows: as many values, and those of the last object alike but
        // for its project (in the key and the registry's INVID). A number may read as another text
        // ("1" and SQLite's "1.0"); Qt's driver reads a NULL number of PostgreSQL as 0.
        const auto alike = [](const QString& qt, const QString& c) {
            bool qtNumber = false;
            bool cNumber = false;
            const double qtValue = qt.toDouble(&qtNumber);
            const double cValue = c.isEmpty() ? 0 : c.toDouble(&cNumber);
            return qt == c || (qtNumber && (cNumber || c.isEmpty()) && qtValue == cValue) ||
                   qt.contains(PlainProject.left(5));
        };
        const auto sameValues = [&] {
            if (values.size() != directValues.size())
                return false;
            for (size_t i = 0; i < values.size(); ++i)
                if (!alike(values[i], directValues[i])) {
                    std::printf("%s: value %zu of the last object: \"%s\" (Qt), \"%s\" (C interface)\n",
                                backend.Name.c_str(), i, values[i].toUtf8().constData(),
                                directValues[i].toUtf8().constData());
                    return false;
                }
            return true;
        };
        if (ok && (plainRead == 0 || plainRead != directRead || !sameValues())) {
            std::printf("%s: the limits read %lld (Qt) and %lld (C interface) values\n", backend.Name.c_str(),
                        static_cast<long long>(plainRead), static_cast<long long>(directRead));
            ok = false;
        }
        if (ok && (loaded.empty() || !loaded.back()->TABLES_FindTable(u"BHLAYER"_s) ||
                   loaded.back()->TABLES_FindTable(u"BHLAYER"_s)->RecordCount() != layerCount)) {
            std::printf("%s: a loaded object lacks layers\n", backend.Name.c_str());
            ok = false;
        }
    }
    return ok;
}

bool RunBackend(const TBenchBackend& backend, const std::vector<int>& sizes, int layerCount)
{
    TPJO_Database database(FDC_DataBase, u"Bench"_s);
    try {
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        PrepareDatabase(database);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
        return false;
    }
    const std::unique_ptr<TBenchPlainStatements> statements = BenchOpenCInterface(backend);
    if (!statements)
        return false;
    QSqlDatabase db = backend.OpenPlain();
    bool ok = true;
    {
        TPlainObjectSQL plain(db, database);
        TPlainObjectSQL direct(*statements, database);
        TObjectDatabaseAccess access(database);
        int filled = 0;
        if (!plain.Fill(1, 10, layerCount,
                        {ProductTailProject, PlainTailProject, CInterfaceTailProject, TailProject})) {
            std::printf("%s: filling failed: %s\n", backend.Name.c_str(),
                        plain.LastError().toUtf8().constData());
            ok = false;
        }
        for (const int size : sizes) {
            if (!ok)
                break;
            // The database holds size objects on each side when the rounds begin.
            const int measured = Rounds * ObjectsPerRound;
            if (size - measured > filled) {
                if (!plain.Fill(filled + 1, size - measured, layerCount,
                                {ProductProject, PlainProject, CInterfaceProject})) {
                    std::printf("%s: filling failed: %s\n", backend.Name.c_str(),
                                plain.LastError().toUtf8().constData());
                    ok = false;
                    break;
                }
                filled = size - measured;
            }
            TSizeResult result;
            ok = MeasureAtSize(backend, database, plain, direct, access, filled + 1, layerCount, result);
            if (!ok)
                break;
            filled += measured;
            const std::string label = backend.Name + " at " + std::to_string(size) + " objects";
            const std::string c = std::string(" (") + BenchCInterfaceName(backend) + ")";
            BorlexBenchPrintSpeed(label + ": save" + c, result.ProductSave, result.CSave, "object", Goal);
            BorlexBenchPrintSpeed(label + ": save (Qt driver)", result.ProductSave, result.PlainSave,
                                  "object", Goal, false);
            BorlexBenchPrintSpeed(label + ": load" + c, result.ProductLoad, result.CLoad, "object", Goal);
            BorlexBenchPrintSpeed(label + ": load (Qt driver)", result.ProductLoad, result.PlainLoad,
                                  "object", Goal, false);
            std::fflush(stdout);
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
    return ok;
}

} // namespace BenchObjectDatabaseDetail

int main(int argc, char** argv)
{
    using namespace BenchObjectDatabaseDetail;
    QCoreApplication app(argc, argv);
    const int largest = argc > 1 ? std::max(1'000, std::atoi(argv[1])) : 100'000;
    const int layerCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    std::vector<int> sizes;
    for (const int size : {1'000, 10'000, 100'000})
        if (size <= largest)
            sizes.push_back(size);
    PrepareProgram();
    const TBenchSQLiteFolders folders;
    std::printf("boreholes of %d layers; %d rounds of %d objects per side at each size; processor time per "
                "object, medians of the rounds\n",
                layerCount, Rounds, ObjectsPerRound);
    int exitCode = 0;
    for (const TBenchBackend& backend :
         BenchBackendsDiskAndMemory(folders, u"bench.db"_s, TBenchServers::PostgreSQLAndMariaDB))
        if (!RunBackend(backend, sizes, layerCount))
            exitCode = 1;
    return exitCode;
}
