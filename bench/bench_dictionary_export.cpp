// Exporting 100 dictionaries of 2,000 codes each into a new SQLite file and (when BORLEX_TEST_PG_*
// name a server, see scripts/dbservers) into PostgreSQL: a code table and a sign table per
// dictionary. The limit is the same rows written plainly: the two tables created, one prepared
// statement per table bound row by row, all in one transaction. The program prints the export's
// rows/s beside the limit's and their ratio.
#include "BorlexBenchDatabases.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryExport.h"
#include "schema/sql/TWDOBASDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchDictionaryExportDetail {

// Both sides loop over these two counts, so changing one keeps the comparison fair; RowCount
// follows and stands at 2 x 100 x 2,000 = 400,000 rows per pass.
constexpr int DictionaryCount = 100;
constexpr int CodeCount = 2'000;
// A code row and a sign row per code.
constexpr double RowCount = 2.0 * DictionaryCount * CodeCount;

// The descriptor serves as the code table's name, and a trailing D gives the sign table: for d =
// 7, BENCHDIC7 and BENCHDIC7D. DropTables and PlainExport both build their names by this rule.
QString Descriptor(int d)
{
    return u"BENCHDIC"_s + QString::number(d);
}

std::vector<std::unique_ptr<TWClass_Dictionary>> MakeDictionaries()
{
    // The dictionaries differ in descriptor and display name alone; each holds the same codes, C0
    // to C1999.
    std::vector<std::unique_ptr<TWClass_Dictionary>> dictionaries;
    for (int d = 0; d < DictionaryCount; ++d) {
        auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
        dictionary->Description()->SetDescriptor(Descriptor(d));
        dictionary->Description()->SetDisplayName(u"Bench "_s + QString::number(d));
        dictionary->Description()->SetClassLanguage(1);
        for (int c = 0; c < CodeCount; ++c) {
            TWClass_DictionaryCode* code = dictionary->Codes()->AddCode(u"C"_s + QString::number(c));
            code->SetDefaultLong(u"Code text "_s + QString::number(c));
            // The texts and signs repeat, 50 texts and 300 sign numbers: code 325 gets N25 and
            // sign 25. PlainExport binds values by the same formulas, so a change here must be
            // made there too.
            code->SetDefaultNormText(u"N"_s + QString::number(c % 50));
            code->DefaultCodeDef()->Sign()->SetSign1(static_cast<uint16_t>(c % 300));
        }
        dictionary->Codes()->PrepareRuntimes();
        dictionaries.push_back(std::move(dictionary));
    }
    return dictionaries;
}

const std::vector<std::unique_ptr<TWClass_Dictionary>>& Dictionaries()
{
    // The static is built on the first call and shared by the later ones. LayerExport calls this
    // before its timer starts, so building the codes does not count as export time.
    static const auto dictionaries = MakeDictionaries();
    return dictionaries;
}

void DropTables(TWDOBASDatabase& database)
{
    for (int d = 0; d < DictionaryCount; ++d) {
        // The explicit QString gives both list elements one type, which the braced list needs even
        // where + yields a string builder expression.
        for (const QString& table : {Descriptor(d), QString(Descriptor(d) + u'D')}) {
            if (database.TableInDBExists(table))
                database.DropTableInDB(table);
        }
    }
}

void Record(benchmark::State& state, const std::string& name, qint64 nanoseconds)
{
    // The time is taken as that of one full pass, all RowCount rows. The name is the key by which
    // PrintRatio finds the rate again, so its ending must agree with the strings used there.
    BenchRecordRate(state, name, "rows/s", RowCount, nanoseconds);
}

void LayerExport(benchmark::State& state, const TBenchBackend& backend)
{
    // Without a database the benchmark ends here and records no rate, and PrintRatio then leaves
    // the backend out.
    auto database = BenchOpenDatabase<TWDOBASDatabase>(state, backend);
    if (!database)
        return;
    const auto& dictionaries = Dictionaries();
    for (auto _ : state) {
        // The old tables go before the timer starts, so the export begins without them and their
        // removal is not measured.
        DropTables(*database);
        TWClass_DictionaryExport exporter;
        QElapsedTimer timer;
        timer.start();
        for (const auto& dictionary : dictionaries)
            exporter.ExportDictionaryToDatabase(*dictionary, *database);
        Record(state, backend.Name + " export layer", timer.nsecsElapsed());
    }
}

// The limit: the same two tables per dictionary and their rows, plainly.
void PlainExport(benchmark::State& state, const TBenchBackend& backend)
{
    {
        // This connection serves to clear the tables and is released at the end of the scope,
        // before OpenPlain opens the one that is measured. The DROP statements in the timed part
        // then find nothing to remove in the single iteration.
        auto database = BenchOpenDatabase<TWDOBASDatabase>(state, backend);
        if (!database)
            return;
        DropTables(*database);
    }
    QString signColumns;
    QString signPlaceholders;
    // Each suffix adds a column and a placeholder, both with a leading comma, so the nine can
    // follow SIGNCODE directly: ", L1_OPT1 INTEGER" and so on, with VARCHAR(80) for REPL and
    // FORMEL. The order here must match the values array below.
    for (const char* suffix : {"OPT1", "OPT2", "OPT3", "REPL", "SNO", "FCOL", "BCOL", "PROZ", "FORMEL"}) {
        const bool text = QLatin1StringView(suffix) == "REPL"_L1 || QLatin1StringView(suffix) == "FORMEL"_L1;
        signColumns += u", L1_"_s + QLatin1StringView(suffix) + (text ? u" VARCHAR(80)"_s : u" INTEGER"_s);
        signPlaceholders += u", ?"_s;
    }
    for (auto _ : state) {
        QSqlDatabase db = backend.OpenPlain();
        {
            // The queries live in this inner scope so that they are destroyed before the
            // connection is closed.
            QElapsedTimer timer;
            timer.start();
            // One transaction spans all 100 dictionaries. Without it each insert would be
            // committed on its own, and the limit would measure commits instead of rows.
            db.transaction();
            QSqlQuery query(db);
            for (int d = 0; d < DictionaryCount; ++d) {
                const QString table = Descriptor(d);
                query.exec(u"DROP TABLE IF EXISTS "_s + table);
                query.exec(u"DROP TABLE IF EXISTS "_s + table + u'D');
                query.exec(
                    u"CREATE TABLE "_s + table +
                    u" (CODE_INP VARCHAR(80), CODE_DB VARCHAR(80), CODE_OPT INTEGER, CODE_L1 VARCHAR(254))"_s);
                query.exec(u"CREATE TABLE "_s + table + u"D (SIGNCODE VARCHAR(80)"_s + signColumns + u')');
                // A table name cannot be bound as a parameter, so each dictionary prepares its own
                // two statements and then reuses them for its 2,000 codes.
                QSqlQuery codes(db);
                codes.prepare(u"INSERT INTO "_s + table + u" VALUES (?, ?, ?, ?)"_s);
                QSqlQuery signs(db);
                signs.prepare(u"INSERT INTO "_s + table + u"D VALUES (?"_s + signPlaceholders + u')');
                for (int c = 0; c < CodeCount; ++c) {
                    const QString code = u"C"_s + QString::number(c);
                    codes.bindValue(0, code);
                    codes.bindValue(1, QString());
                    codes.bindValue(2, 0);
                    codes.bindValue(3, QString(u"Code text "_s + QString::number(c)));
                    signs.bindValue(0, code);
                    // The values stand in the order of the suffixes: for code 325 the fourth,
                    // REPL, is N25 and the fifth, SNO, is 25. Placeholder 0 is SIGNCODE, hence the
                    // 1 + v below.
                    const QVariant values[9] = {
                        0, 0, 0, QString(u"N"_s + QString::number(c % 50)), c % 300, 0, 0, 0, QString()};
                    for (int v = 0; v < 9; ++v)
                        signs.bindValue(1 + v, values[v]);
                    if (!codes.exec() || !signs.exec()) {
                        state.SkipWithError(db.lastError().text().toUtf8().constData());
                        break;
                    }
                }
            }
            // The commit comes before the time is taken, so writing the data out counts as part of
            // the limit.
            db.commit();
            Record(state, backend.Name + " export plain", timer.nsecsElapsed());
        }
        db.close();
    }
    // Qt wants no QSqlDatabase or query of a connection alive when it is removed; db went out of
    // scope with the loop body.
    QSqlDatabase::removeDatabase(u"plain"_s);
}

void PrintRatio(const std::string& backend)
{
    const auto& results = BenchBestRates();
    const auto layer = results.find(backend + " export layer");
    const auto plain = results.find(backend + " export plain");
    // A side that recorded nothing leaves no ratio to form.
    if (layer == results.end() || plain == results.end())
        return;
    // The ratio is one of rates, not times: 1.00 means as fast as the plain loop, 0.50 means twice
    // its time.
    std::printf(
        "%-10s dictionary export %10.0f rows/s   plain loop (limit) %10.0f rows/s   export/plain rate %.2f\n",
        backend.c_str(), layer->second, plain->second, layer->second / plain->second);
}

} // namespace BenchDictionaryExportDetail

int main(int argc, char** argv)
{
    using namespace BenchDictionaryExportDetail;
    QCoreApplication app(argc, argv);
    // The folder holds the SQLite file and deletes it when main returns, so it has to outlive all
    // the benchmark runs.
    QTemporaryDir dir;
    const std::vector<TBenchBackend> backends = BenchBackends(dir.filePath(u"export.db"_s));
    for (const TBenchBackend& backend : backends) {
        // One iteration is a whole pass over all dictionaries. Manual time replaces the loop's own
        // clock, which would also count dropping tables and opening connections.
        benchmark::RegisterBenchmark((backend.Name + "/ExportLayer").c_str(), LayerExport, backend)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((backend.Name + "/ExportPlain").c_str(), PlainExport, backend)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    for (const TBenchBackend& backend : backends)
        PrintRatio(backend.Name);
    return 0;
}
