// Saving and loading location objects through the project database: 10,000 boreholes (master data
// and 20 layers each) on a SQLite file and (when BORLEX_TEST_PG_* name a server, see
// scripts/dbservers) on PostgreSQL. A save registers the new object and writes its rows as the
// program does; a load reads the registry row and every table of the object into a fresh object.
//
// The limit is the same work done plainly on the same tables: the same rows inserted by statements
// prepared once, one transaction per object, and read back by prepared selects, each value as a
// text. Product and limit alternate in batches of 250 objects; the program prints the median rate
// of each beside the other, their ratio S and the goal.
//
//   bench_object_database [objects] [layers]
#include "BorlexBenchObjects.h"

#include "foundation/model/TW_ClassRegistry.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace BorlexBenchObjects;

namespace BenchObjectDatabaseDetail {

constexpr int BatchSize = 250;

struct TResult
{
    std::vector<double> ProductSave;
    std::vector<double> PlainSave;
    std::vector<double> ProductLoad;
    std::vector<double> PlainLoad;
};

bool RunBackend(const TBenchBackend& backend, int objectCount, int layerCount, TResult& result)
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
        const int batches = (objectCount + BatchSize - 1) / BatchSize;
        for (int b = 0; ok && b < batches; ++b) {
            const int first = b * BatchSize + 1;
            const int last = std::min(objectCount, first + BatchSize - 1);
            std::vector<std::unique_ptr<TWClass_BorlexObject>> objects;
            std::vector<TPlainObject> rows;
            for (int n = first; n <= last; ++n) {
                const auto [project, id] = BenchObjectKey(ProductProject, n);
                objects.push_back(MakeBorehole(database, project, id, layerCount));
                rows.push_back(plain.RowsOf(*objects.back(), BenchObjectKey(PlainProject, n).first));
            }
            const auto product = [&] {
                const Clock::time_point start = Clock::now();
                try {
                    for (auto& object : objects)
                        SaveNewObject(access, *object);
                } catch (const std::exception& e) {
                    std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
                    ok = false;
                }
                result.ProductSave.push_back(double(objects.size()) / SecondsSince(start));
            };
            const auto limit = [&] {
                const Clock::time_point start = Clock::now();
                for (const TPlainObject& object : rows)
                    if (!plain.Save(object)) {
                        std::printf("%s: %s\n", backend.Name.c_str(), plain.LastError().toUtf8().constData());
                        ok = false;
                        break;
                    }
                result.PlainSave.push_back(double(rows.size()) / SecondsSince(start));
            };
            AlternateSides(b, product, limit);
        }
        const int32_t productRows =
            database.GetRecordCount(database.WDO_GetPrefixTabName(u"LOC_BHLAYER"_s), u"*"_s,
                                    u"PRJ_ID LIKE 'BENCH%'"_s, wod_nodistinct);
        const int32_t plainRows = database.GetRecordCount(database.WDO_GetPrefixTabName(u"LOC_BHLAYER"_s),
                                                          u"*"_s, u"PRJ_ID LIKE 'PLAIN%'"_s, wod_nodistinct);
        if (ok && (productRows != plainRows || productRows != objectCount * layerCount)) {
            std::printf("%s: the product wrote %d layer rows, the limit %d\n", backend.Name.c_str(),
                        productRows, plainRows);
            ok = false;
        }
        std::vector<QString> values;
        for (int b = 0; ok && b < (objectCount + BatchSize - 1) / BatchSize; ++b) {
            const int first = b * BatchSize + 1;
            const int last = std::min(objectCount, first + BatchSize - 1);
            std::vector<std::unique_ptr<TWClass_BorlexObject>> loaded;
            ok = LoadBatchBothWays(backend.Name, b, first, last, access, plain, loaded, values,
                                   result.ProductLoad, result.PlainLoad);
            if (ok && loaded.back()->TABLES_FindTable(u"BHLAYER"_s)->RecordCount() != layerCount) {
                std::printf("%s: a loaded object lacks layers\n", backend.Name.c_str());
                ok = false;
            }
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
    const int objectCount = argc > 1 ? std::max(BatchSize, std::atoi(argv[1])) : 10'000;
    const int layerCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    PrepareProgram();
    QTemporaryDir dir;
    std::printf("%d boreholes of %d layers, batches of %d, medians over the batches\n", objectCount,
                layerCount, BatchSize);
    for (const TBenchBackend& backend : BenchBackends(dir.filePath(u"bench.db"_s))) {
        TResult result;
        if (!RunBackend(backend, objectCount, layerCount, result))
            continue;
        const double goalSave = backend.Name == "SQLite" ? 0.7 : 0.7;
        const double goalLoad = backend.Name == "SQLite" ? 0.6 : 0.7;
        PrintRatioLine(backend.Name, "object save", Median(result.ProductSave), Median(result.PlainSave),
                       "objects/s", goalSave);
        PrintRatioLine(backend.Name, "object load", Median(result.ProductLoad), Median(result.PlainLoad),
                       "objects/s", goalLoad);
    }
    return 0;
}
