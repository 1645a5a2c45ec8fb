// How the save of one changed row grows with the size of the object's table: a borehole with N
// layers (N = 4,000 to 64,000, doubling) is stored and loaded as the editor loads it; then one
// layer is changed and the object saved, several times. The limit is the same change written by a
// plain UPDATE of that one row, prepared once, in a transaction of its own: through the database's
// own C interface (sqlite3, libpq, libmariadb), on which the aims are judged, and through Qt's
// driver, printed beside it; each limit's row is read back afterwards to check it was written. The
// three take turns in going first. For each N the medians, and per doubling the growth 2N/N of the
// time of one save (1 when the save does not grow with the table; at most 1.5 from 4,000 to 64,000
// rows is the aim). Wall time and the processor time of the process are taken for every side; a
// processor time within 2 of the limit's is the aim of a save. On a SQLite file and (when
// BORLEX_TEST_PG_* and BORLEX_TEST_MYSQL_* name servers, see scripts/dbservers) on PostgreSQL and
// MariaDB.
//
//   bench_object_save_growth [largest N] [saves per N]
#include "BorlexBenchCInterface.h"
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace BorlexBenchObjects;

namespace BenchObjectSaveGrowthDetail {

constexpr int SmallestN = 4'000;
// The layer field the change writes (REMARK).
constexpr int ChangedField = 7;
// A save's processor time against the plain UPDATE's.
constexpr double CPUAim = 2.0;

struct TCost
{
    int N = 0;
    double Ours = 0;
    double Limit = 0;
    double OursCPU = 0;
    double LimitCPU = 0;
    // The limit through Qt's driver.
    double Qt = 0;
    double QtCPU = 0;
};

// The object with N layers stored, loaded, and `saves` single-row changes timed both ways.
bool Measure(const TBenchBackend& backend, TPJO_Database& database, QSqlDatabase db,
             TBenchPlainStatements& direct, int n, int saves, TCost& cost)
{
    TObjectDatabaseAccess access(database);
    const int32_t objectID = n / SmallestN;
    try {
        const std::unique_ptr<TWClass_BorlexObject> made =
            MakeBorehole(database, ProductProject, objectID, n);
        SaveNewObject(access, *made);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
        return false;
    }
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, ProductProject, objectID);
    TWClass_Table& layers = *object->TABLES_FindTable(u"BHLAYER"_s);
    if (layers.RecordCount() != n) {
        std::printf("%s: %d layers loaded, %d stored\n", backend.Name.c_str(), layers.RecordCount(), n);
        return false;
    }
    const QString layerTable = database.WDO_GetPrefixTabName(u"LOC_BHLAYER"_s);
    const QString updateSQL =
        u"UPDATE "_s + layerTable + u" SET REMARK = ? WHERE PRJ_ID = ? AND LOCID = ? AND RECID = ?"_s;
    QSqlQuery update(db);
    update.prepare(updateSQL);
    const int directUpdate = direct.Prepare(updateSQL);
    const int directCheck = direct.Prepare(u"SELECT REMARK FROM "_s + layerTable +
                                           u" WHERE PRJ_ID = ? AND LOCID = ? AND RECID = ?"_s);
    std::vector<double> ours;
    std::vector<double> limit;
    std::vector<double> oursCPU;
    std::vector<double> limitCPU;
    std::vector<double> qt;
    std::vector<double> qtCPU;
    bool ok = true;
    for (int s = 0; s < saves; ++s) {
        // A row in the middle of the table, another each time.
        TWClass_Record* record = layers.GetRecord(n / 2 + s);
        const QString text = u"Changed "_s + QString::number(s);
        const auto product = [&] {
            const Clock::time_point start = Clock::now();
            const double cpu = BorlexBenchCPUSeconds();
            record->SetValue(ChangedField, text);
            record->SetRecordState(trst_update);
            layers.TableData()->WasUpdateC = true;
            access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_History);
            oursCPU.push_back(BorlexBenchCPUSeconds() - cpu);
            ours.push_back(SecondsSince(start));
        };
        const auto plain = [&] {
            const Clock::time_point start = Clock::now();
            const double cpu = BorlexBenchCPUSeconds();
            db.transaction();
            update.bindValue(0, QString(text + u" plain"_s));
            update.bindValue(1, ProductProject);
            update.bindValue(2, objectID);
            update.bindValue(3, int32_t(record->RecordID));
            const bool written = update.exec() && update.numRowsAffected() == 1;
            db.commit();
            qtCPU.push_back(BorlexBenchCPUSeconds() - cpu);
            qt.push_back(SecondsSince(start));
            if (!written) {
                std::printf("%s: %s\n", backend.Name.c_str(), update.lastError().text().toUtf8().constData());
                ok = false;
            }
        };
        const QString directText = text + u" direct"_s;
        const std::vector<QVariant> key = {QVariant(ProductProject), QVariant(objectID),
                                           QVariant(int32_t(record->RecordID))};
        const auto plainC = [&] {
            const Clock::time_point start = Clock::now();
            const double cpu = BorlexBenchCPUSeconds();
            const bool written =
                direct.Begin() &&
                direct.Execute(directUpdate, {QVariant(directText), key[0], key[1], key[2]}) &&
                direct.Commit();
            limitCPU.push_back(BorlexBenchCPUSeconds() - cpu);
            limit.push_back(SecondsSince(start));
            if (!written) {
                std::printf("%s: %s\n", backend.Name.c_str(), direct.LastError().toUtf8().constData());
                ok = false;
            }
        };
        // What the limit through the C interface wrote, read back when the round is over.
        const auto checkC = [&] {
            std::vector<QString> texts;
            if (ok && (!direct.Read(directCheck, key, texts) || texts.size() != 1)) {
                std::printf("%s: the C interface's change is not in the row\n", backend.Name.c_str());
                ok = false;
            }
            return texts;
        };
        try {
            // The C limit's text stays in the row in the rounds it goes last.
            BorlexBenchRotate(s, {product, plain, plainC});
            const std::vector<QString> texts = checkC();
            if (ok && s % 3 == 0 && texts.front() != directText) {
                std::printf("%s: the C interface's change is not in the row\n", backend.Name.c_str());
                ok = false;
            }
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
            return false;
        }
        if (!ok)
            return false;
    }
    cost = {n, Median(ours), Median(limit), Median(oursCPU), Median(limitCPU), Median(qt), Median(qtCPU)};
    return true;
}

} // namespace BenchObjectSaveGrowthDetail

// Run in a sanitizer build, the benchmark keeps the sanitizer's checks but not its bookkeeping.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=0";
}

int main(int argc, char** argv)
{
    using namespace BenchObjectSaveGrowthDetail;
    QCoreApplication app(argc, argv);
    const int largest = argc > 1 ? std::max(SmallestN, std::atoi(argv[1])) : 64'000;
    const int saves = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    PrepareProgram();
    QTemporaryDir dir;
    std::printf("one changed layer saved %d times per size; medians in milliseconds\n", saves);
    for (const TBenchBackend& backend :
         BenchBackends(dir.filePath(u"bench.db"_s), TBenchServers::PostgreSQLAndMariaDB)) {
        TPJO_Database database(FDC_DataBase, u"Bench"_s);
        try {
            database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
            PrepareDatabase(database);
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
            continue;
        }
        const std::unique_ptr<TBenchPlainStatements> direct = BenchOpenCInterface(backend);
        if (!direct)
            continue;
        const char* cName = BenchCInterfaceName(backend);
        QSqlDatabase db = backend.OpenPlain();
        std::vector<TCost> costs;
        for (int n = SmallestN; n <= largest; n *= 2) {
            TCost cost;
            if (!Measure(backend, database, db, *direct, n, saves, cost))
                break;
            costs.push_back(cost);
            std::printf("%-10s N = %6d   ours %8.2f ms   limit %6.2f ms   ratio %6.1f", backend.Name.c_str(),
                        n, cost.Ours * 1000, cost.Limit * 1000, cost.Ours / cost.Limit);
            if (costs.size() > 1) {
                const TCost& half = costs[costs.size() - 2];
                std::printf("   growth 2N/N ours %.2f limit %.2f", cost.Ours / half.Ours,
                            cost.Limit / half.Limit);
            }
            std::printf("\n");
            std::printf("%-10s            CPU  ours %8.2f ms   limit %6.2f ms   ratio %6.1f", "", cost.OursCPU * 1000,
                        cost.LimitCPU * 1000, cost.OursCPU / cost.LimitCPU);
            if (costs.size() > 1) {
                const TCost& half = costs[costs.size() - 2];
                std::printf("   growth 2N/N ours %.2f limit %.2f", cost.OursCPU / half.OursCPU,
                            cost.LimitCPU / half.LimitCPU);
            }
            std::printf("   (against %s, aim <= %.1f)  %s\n", cName, CPUAim,
                        BorlexBenchVerdict(cost.OursCPU <= CPUAim * cost.LimitCPU));
            std::printf("%-10s            CPU  ours %8.2f ms   Qt's driver %6.2f ms   ratio %6.1f (beside)\n",
                        "", cost.OursCPU * 1000, cost.QtCPU * 1000, cost.OursCPU / cost.QtCPU);
        }
        if (costs.size() > 1) {
            const double growth = costs.back().Ours / costs.front().Ours;
            std::printf("%-10s N = %d to %d: ours %.2f   limit %.2f   (aim <= 1.5)  %s\n",
                        backend.Name.c_str(), costs.front().N, costs.back().N, growth,
                        costs.back().Limit / costs.front().Limit, growth <= 1.5 ? "met" : "NOT MET");
            const double growthCPU = costs.back().OursCPU / costs.front().OursCPU;
            std::printf("%-10s N = %d to %d: CPU ours %.2f   limit %.2f   (aim <= 1.5)  %s\n", backend.Name.c_str(),
                        costs.front().N, costs.back().N, growthCPU,
                        costs.back().LimitCPU / costs.front().LimitCPU, BorlexBenchVerdict(growthCPU <= 1.5));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"plain"_s);
    }
    return 0;
}
