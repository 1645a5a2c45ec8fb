// How saving and loading location objects grow with the database: the project database holds N
// and then 2N boreholes (N = 1,000, 10,000 and 100,000; master data and 3 layers each, spread over
// projects of 1,000 objects), on a SQLite file and (when BORLEX_TEST_PG_* name a server, see
// scripts/dbservers) on PostgreSQL. At each size the program saves a sample of new objects and
// loads a sample of stored ones; the time of N objects at that size is N times the time per
// object, so "2N/N" is twice the time per object at 2N over the time per object at N (2 when the
// work per object does not grow with the database; the aim is at most 2.2). The limit's line beside
// it does the same by plain prepared SQL.
//
// The stored objects are written by plain SQL (the same rows the program writes), so that the
// databases fill quickly.
//
//   bench_object_growth [largest N]
#include "BorlexBenchObjects.h"

#include "foundation/model/TW_ClassRegistry.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace Qt::StringLiterals;
using namespace BorlexBenchObjects;

namespace BenchObjectGrowthDetail {

constexpr int LayerCount = 3;
constexpr int ObjectsPerProject = 1'000;
constexpr int SampleCount = 300;

QString FilledProject(int index)
{
    return u"PRJ"_s + QString::number(index).rightJustified(3, u'0');
}

// Seconds per object of the work over the sample.
struct TCosts
{
    double ProductSave = 0;
    double PlainSave = 0;
    double ProductLoad = 0;
    double PlainLoad = 0;
};

class TGrowth
{
public:
    TGrowth(const TBenchBackend& backend, TPJO_Database& database, QSqlDatabase db)
        : FBackend(backend), FDatabase(database), FDb(db), FPlain(db, database), FAccess(database)
    {
    }

    // Fills the database up to count stored objects, in projects of ObjectsPerProject objects.
    bool FillTo(int count)
    {
        constexpr int perProject = ObjectsPerProject;
        FDb.transaction();
        bool ok = true;
        for (int n = FStored; ok && n < count; ++n) {
            const int project = n / perProject;
            const int objectID = n % perProject + 1;
            const std::unique_ptr<TWClass_BorlexObject> object =
                MakeBorehole(FDatabase, FilledProject(project), objectID, LayerCount);
            ok = FPlain.Save(FPlain.RowsOf(*object, FilledProject(project)), false);
            FKeys.emplace_back(FilledProject(project), objectID);
            if (ok && n % 20'000 == 19'999) {
                ok = FDb.commit();
                FDb.transaction();
            }
        }
        const bool committed = FDb.commit();
        if (!ok || !committed)
            std::printf("%s: %s %s\n", FBackend.Name.c_str(), FPlain.LastError().toUtf8().constData(),
                        FDb.lastError().text().toUtf8().constData());
        ok = ok && committed;
        FStored = count;
        // A server keeps the statistics of its tables up to date by itself; after a bulk fill that
        // is done at once, so that the samples do not meet a planner still working on empty tables.
        // SQLite likewise folds its write-ahead log back into the file from time to time.
        if (ok && FDatabase.ProviderType() == TSQLDialect::PostgreSQL)
            FDatabase.ExecuteSQL(u"ANALYZE"_s);
        if (ok && FDatabase.ProviderType() == TSQLDialect::SQLite)
            QSqlQuery(FDb).exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
        return ok;
    }

    // The sample: new objects saved (and removed again), stored objects loaded; product and limit
    // alternate.
    bool Measure(TCosts& costs)
    {
        std::vector<std::unique_ptr<TWClass_BorlexObject>> objects;
        std::vector<TPlainObject> rows;
        for (int i = 1; i <= SampleCount; ++i) {
            objects.push_back(MakeBorehole(FDatabase, ProductProject, i, LayerCount));
            rows.push_back(FPlain.RowsOf(*objects.back()));
        }
        bool ok = true;
        std::vector<double> productSave, plainSave, productLoad, plainLoad;
        constexpr int Slices = 10;
        constexpr int Slice = SampleCount / Slices;
        std::mt19937 random(FStored);
        std::uniform_int_distribution<size_t> pick(0, FKeys.size() - 1);
        std::vector<QString> values;
        for (int s = 0; ok && s < Slices; ++s) {
            const auto ours = [&] {
                Clock::time_point start = Clock::now();
                try {
                    for (int i = s * Slice; i < (s + 1) * Slice; ++i)
                        SaveNewObject(FAccess, *objects[size_t(i)]);
                    productSave.push_back(SecondsSince(start) / Slice);
                    std::vector<std::unique_ptr<TWClass_BorlexObject>> loaded;
                    start = Clock::now();
                    for (int i = 0; i < Slice; ++i) {
                        const auto& [project, objectID] = FKeys[pick(random)];
                        loaded.push_back(TW_Borlex::CreateRoot<TWClass_BorlexObject>());
                        FAccess.OBJECT_LoadData(*loaded.back(), project, objectID);
                    }
                    productLoad.push_back(SecondsSince(start) / Slice);
                } catch (const std::exception& e) {
                    std::printf("%s: %s\n", FBackend.Name.c_str(), ErrorText(e).c_str());
                    ok = false;
                }
            };
            const auto limit = [&] {
                Clock::time_point start = Clock::now();
                for (int i = s * Slice; ok && i < (s + 1) * Slice; ++i)
                    ok = FPlain.Save(rows[size_t(i)]);
                plainSave.push_back(SecondsSince(start) / Slice);
                start = Clock::now();
                for (int i = 0; i < Slice; ++i) {
                    const auto& [project, objectID] = FKeys[pick(random)];
                    FPlain.Load(objectID, values, project);
                }
                plainLoad.push_back(SecondsSince(start) / Slice);
            };
            if (s % 2 == 0) {
                ours();
                limit();
            } else {
                limit();
                ours();
            }
        }
        // The sample leaves the database as it was.
        for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_BHHEAD"_s, u"LOC_BHLAYER"_s}) {
            const QString name = FDatabase.WDO_GetPrefixTabName(table);
            FDatabase.ExecuteSQL(u"DELETE FROM "_s + name + u" WHERE PRJ_ID IN ('BENCH1', 'PLAIN1')"_s);
        }
        costs.ProductSave = Median(productSave);
        costs.PlainSave = Median(plainSave);
        costs.ProductLoad = Median(productLoad);
        costs.PlainLoad = Median(plainLoad);
        return ok;
    }

private:
    const TBenchBackend& FBackend;
    TPJO_Database& FDatabase;
    QSqlDatabase FDb;
    TPlainObjectSQL FPlain;
    TObjectDatabaseAccess FAccess;
    int FStored = 0;
    std::vector<std::pair<QString, int32_t>> FKeys;
};

void PrintGrowth(const std::string& backend, const char* work, int n, double oursN, double ours2N,
                 double limitN, double limit2N)
{
    const double ours = 2 * ours2N / oursN;
    std::printf("%-10s %-5s growth 2N/N, N = %6d: ours %.2f   limit %.2f   (aim <= 2.2)  %s\n",
                backend.c_str(), work, n, ours, 2 * limit2N / limitN, ours <= 2.2 ? "met" : "NOT MET");
}

} // namespace BenchObjectGrowthDetail

int main(int argc, char** argv)
{
    using namespace BenchObjectGrowthDetail;
    QCoreApplication app(argc, argv);
    const int largest = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100'000;
    PrepareProgram();
    QTemporaryDir dir;
    std::printf("boreholes of %d layers; samples of %d objects saved and loaded at each size\n", LayerCount,
                SampleCount);
    for (const TBenchBackend& backend : BenchBackends(dir.filePath(u"bench.db"_s))) {
        TPJO_Database database(FDC_DataBase, u"Bench"_s);
        try {
            database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
            PrepareDatabase(database);
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
            continue;
        }
        QSqlDatabase db = backend.OpenPlain();
        {
            TGrowth growth(backend, database, db);
            for (int n = 1000; n <= largest; n *= 10) {
                TCosts atN, at2N;
                if (!growth.FillTo(n) || !growth.Measure(atN) || !growth.FillTo(2 * n) ||
                    !growth.Measure(at2N))
                    break;
                PrintGrowth(backend.Name, "save", n, atN.ProductSave, at2N.ProductSave, atN.PlainSave,
                            at2N.PlainSave);
                PrintGrowth(backend.Name, "load", n, atN.ProductLoad, at2N.ProductLoad, atN.PlainLoad,
                            at2N.PlainLoad);
                std::fflush(stdout);
            }
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"plain"_s);
    }
    return 0;
}
