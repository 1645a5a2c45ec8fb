// Saving and loading location objects through the project database (boreholes with master data and
// 20 layers) in databases that hold 1,000, 10,000 and 100,000 such objects on each side, on a SQLite
// file on disk (beside the program's data folder), the same in memory (tmpfs) and (when
// BORLEX_TEST_PG_* name a server, see scripts/dbservers) on PostgreSQL. A save registers the new
// object and writes its rows as the program does, one transaction per object; a load reads the
// registry row and every table of the object into a fresh object.
//
// The limit is the same work done plainly on the same tables: the same rows inserted by statements
// prepared once, one transaction per object, and read back by prepared selects, each value as a
// text. Both sides work in the same tables (in projects of their own); the objects that fill the
// database up to each size are written by a few statements beforehand. Product and limit alternate
// in rounds; the program prints the median processor time per object of each (wall time beside),
// their ratio S = limit / ours (the median of the rounds' ratios) and the goal.
//
//   bench_object_database [largest size] [layers]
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
};

// Saves and loads Rounds x ObjectsPerRound new objects on each side, numbers first.., and checks that
// both sides wrote the same rows.
bool MeasureAtSize(const TBenchBackend& backend, TPJO_Database& database, TPlainObjectSQL& plain,
                   TObjectDatabaseAccess& access, int first, int layerCount, TSizeResult& result)
{
    bool ok = true;
    std::vector<std::unique_ptr<TWClass_BorlexObject>> objects;
    std::vector<TPlainObject> rows;
    const int count = Rounds * ObjectsPerRound;
    for (int n = first; n < first + count; ++n) {
        const auto [project, id] = BenchObjectKey(ProductProject, n);
        objects.push_back(MakeBorehole(database, project, id, layerCount));
        rows.push_back(plain.RowsOf(*objects.back(), BenchObjectKey(PlainProject, n).first));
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
    const auto limit = [&] {
        const TBenchStopwatch watch;
        for (int i = round * ObjectsPerRound; i < (round + 1) * ObjectsPerRound; ++i)
            if (!plain.Save(rows[size_t(i)])) {
                std::printf("%s: %s\n", backend.Name.c_str(), plain.LastError().toUtf8().constData());
                ok = false;
                break;
            }
        result.PlainSave.Add(watch.Elapsed(), ObjectsPerRound);
    };
    for (round = 0; ok && round < Rounds; ++round)
        AlternateSides(round, product, limit);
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
        if (productRows != plainRows || productRows != count * layerCount) {
            std::printf("%s: the product wrote %d layer rows, the limit %d\n", backend.Name.c_str(),
                        productRows, plainRows);
            ok = false;
        }
    }
    std::vector<QString> values;
    for (round = 0; ok && round < Rounds; ++round) {
        std::vector<std::unique_ptr<TWClass_BorlexObject>> loaded;
        const int from = first + round * ObjectsPerRound;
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
        const auto plainLoad = [&] {
            const TBenchStopwatch watch;
            qsizetype read = 0;
            for (int n = from; n < from + ObjectsPerRound; ++n) {
                const auto [project, id] = BenchObjectKey(PlainProject, n);
                read += plain.Load(id, values, project);
            }
            result.PlainLoad.Add(watch.Elapsed(), ObjectsPerRound);
            benchmark::DoNotOptimize(read);
        };
        AlternateSides(round, productLoad, plainLoad);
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
    QSqlDatabase db = backend.OpenPlain();
    bool ok = true;
    {
        TPlainObjectSQL plain(db, database);
        TObjectDatabaseAccess access(database);
        int filled = 0;
        if (!plain.Fill(1, 10, layerCount, {ProductTailProject, PlainTailProject, TailProject})) {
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
                if (!plain.Fill(filled + 1, size - measured, layerCount)) {
                    std::printf("%s: filling failed: %s\n", backend.Name.c_str(),
                                plain.LastError().toUtf8().constData());
                    ok = false;
                    break;
                }
                filled = size - measured;
            }
            TSizeResult result;
            ok = MeasureAtSize(backend, database, plain, access, filled + 1, layerCount, result);
            if (!ok)
                break;
            filled += measured;
            const std::string label = backend.Name + " at " + std::to_string(size) + " objects";
            BorlexBenchPrintSpeed(label + ": save", result.ProductSave, result.PlainSave, "object", Goal);
            BorlexBenchPrintSpeed(label + ": load", result.ProductLoad, result.PlainLoad, "object", Goal);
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
    for (const TBenchBackend& backend : BenchBackendsDiskAndMemory(folders, u"bench.db"_s))
        if (!RunBackend(backend, sizes, layerCount))
            exitCode = 1;
    return exitCode;
}
