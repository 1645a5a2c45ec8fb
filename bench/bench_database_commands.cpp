// Writing and reading 100,000 rows of a 12-column table through the command sets of the database
// layer, on a SQLite file and (when BORLEX_TEST_PG_* name a server, see scripts/dbservers) on
// PostgreSQL: what users wait for when objects with large tables are saved and loaded. The limit
// is the same work done plainly on the same database: one prepared statement bound row by row in
// one transaction, or one query whose values are read as texts. The program prints the layer's
// rows/s beside the limit's and their ratio (aim: at least 0.5).
#include "BorlexBenchDatabases.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "sql/TWDO_DF_DDLCommandSet.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchDatabaseCommandsDetail {

constexpr int RowCount = 100'000;
constexpr int ColumnCount = 12;
const QString Table = u"BORLEX_BENCH"_s;

// ID, five texts, three doubles, a date, a time stamp and a small integer.
void FillDefinition(TWDO_DF_TabDef& tabDef)
{
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"ID"_s, brlxft_Long, 10, 3, 0, 0));
    for (int i = 1; i <= 5; ++i)
        tabDef.Insert(
            std::make_unique<TWDO_DF_FldEntry>(u"T"_s + QString::number(i), brlxft_Text, 40, 0, 0, 0));
    for (int i = 1; i <= 3; ++i)
        tabDef.Insert(
            std::make_unique<TWDO_DF_FldEntry>(u"V"_s + QString::number(i), brlxft_Double, 20, 0, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"D1"_s, brlxft_Date, 10, 0, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"D2"_s, brlxft_TimeStamp, 20, 0, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"S"_s, brlxft_Small, 5, 0, 0, 0));
}

const QString InsertSQL = u"INSERT INTO BORLEX_BENCH (ID, T1, T2, T3, T4, T5, V1, V2, V3, D1, D2, S) "
                          "VALUES (:P0, :P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8, :P9, :P10, :P11)"_s;
const QString SelectSQL = u"SELECT ID, T1, T2, T3, T4, T5, V1, V2, V3, D1, D2, S FROM BORLEX_BENCH"_s;

// The texts of row i in the forms of the record layer (an empty text is NULL).
QStringList RowValues(int i)
{
    const QString date = QString::number(1 + i % 28).rightJustified(2, u'0') + u'.' +
                         QString::number(1 + i % 12).rightJustified(2, u'0') + u".2026"_s;
    return {QString::number(i + 1),
            u"Borehole "_s + QString::number(i),
            u"Sand, gravelly"_s,
            u"BK"_s + QString::number(i % 97),
            QString(),
            u"Note "_s + QString::number(i % 1000),
            Ext_FloatToStrDot(i * 0.25),
            Ext_FloatToStrDot(1000.0 - i / 8.0),
            Ext_FloatToStrDot(i % 13 * 1.5),
            date,
            date + u" 12:30:15:250"_s,
            QString::number(i % 300)};
}

// The same row as the values a plain loop binds.
QVariantList PlainValues(int i)
{
    const QStringList v = RowValues(i);
    const QString iso = v[9].mid(6, 4) + u'-' + v[9].mid(3, 2) + u'-' + v[9].left(2);
    return {QVariant(v[0].toLongLong()),
            QVariant(v[1]),
            QVariant(v[2]),
            QVariant(v[3]),
            QVariant(QMetaType(QMetaType::QString)),
            QVariant(v[5]),
            QVariant(v[6].toDouble()),
            QVariant(v[7].toDouble()),
            QVariant(v[8].toDouble()),
            QVariant(iso),
            QVariant(iso + u" 12:30:15.250"_s),
            QVariant(v[11].toLongLong())};
}

using TBackend = TBenchBackend;

void Record(benchmark::State& state, const std::string& name, qint64 nanoseconds)
{
    BenchRecordRate(state, name, "rows/s", RowCount, nanoseconds);
}

std::unique_ptr<TWDOBASDatabase> OpenLayer(benchmark::State& state, const TBackend& backend)
{
    return BenchOpenDatabase<TWDOBASDatabase>(state, backend);
}

void RecreateTable(TWDOBASDatabase& database)
{
    if (database.TableInDBExists(Table))
        database.DropTableInDB(Table);
    TWDO_DF_DDLCommandSet set;
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = tddl_Create;
    command->TableName = Table;
    FillDefinition(command->TabDef);
    set.Add(std::move(command));
    database.WDO_DDLCommandSet(set, {});
}

// Through one execute command with one record per row; the records are filled before the clock runs.
void LayerInsert(benchmark::State& state, const TBackend& backend)
{
    auto database = OpenLayer(state, backend);
    if (!database)
        return;
    for (auto _ : state) {
        RecreateTable(*database);
        TWDO_DF_ExecuteCommandSet set;
        auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
        command->SQLCmd.SQLCmd = InsertSQL;
        FillDefinition(command->TabDef);
        for (int i = 0; i < RowCount; ++i) {
            TWDO_DF_DataRecord* record = command->AppendRecord();
            const QStringList values = RowValues(i);
            for (int f = 0; f < ColumnCount; ++f)
                record->SetStringValue(f, values[f]);
        }
        set.Add(std::move(command));
        QElapsedTimer timer;
        timer.start();
        database->WDO_ExecuteCommandSet(set);
        Record(state, backend.Name + " insert layer", timer.nsecsElapsed());
    }
}

// The limit of the insert: the statement prepared once, bound row by row in one transaction.
void PlainInsert(benchmark::State& state, const TBackend& backend)
{
    auto database = OpenLayer(state, backend);
    if (!database)
        return;
    for (auto _ : state) {
        RecreateTable(*database);
        std::vector<QVariantList> rows;
        rows.reserve(RowCount);
        for (int i = 0; i < RowCount; ++i)
            rows.push_back(PlainValues(i));
        QSqlDatabase db = backend.OpenPlain();
        {
            QSqlQuery query(db);
            QElapsedTimer timer;
            timer.start();
            db.transaction();
            query.prepare(InsertSQL);
            for (const QVariantList& row : rows) {
                for (int f = 0; f < ColumnCount; ++f)
                    query.bindValue(f, row[f]);
                if (!query.exec()) {
                    state.SkipWithError(query.lastError().text().toUtf8().constData());
                    break;
                }
            }
            db.commit();
            Record(state, backend.Name + " insert plain", timer.nsecsElapsed());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(u"plain"_s);
}

// Through a read command: every row becomes a data record of texts in the record layer's forms.
void LayerRead(benchmark::State& state, const TBackend& backend)
{
    auto database = OpenLayer(state, backend);
    if (!database)
        return;
    for (auto _ : state) {
        TWDO_DF_ReadCommandSet set;
        auto owned = std::make_unique<TWDO_DF_ReadCommand>();
        TWDO_DF_ReadCommand& command = *set.Add(std::move(owned));
        command.SQLCmd.SQLCmd = SelectSQL;
        FillDefinition(command.TabDef);
        command.ReadColumns = ColumnCount;
        QElapsedTimer timer;
        timer.start();
        database->WDO_ReadCommandSet(set);
        Record(state, backend.Name + " read layer", timer.nsecsElapsed());
        if (command.DataRecords.Count() != RowCount)
            state.SkipWithError("rows missing (run the insert first)");
    }
}

// The limit of the read: one forward-only query, every value taken as a text.
void PlainRead(benchmark::State& state, const TBackend& backend)
{
    for (auto _ : state) {
        QSqlDatabase db = backend.OpenPlain();
        {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            QElapsedTimer timer;
            timer.start();
            query.exec(SelectSQL);
            std::vector<QStringList> rows;
            rows.reserve(RowCount);
            while (query.next()) {
                QStringList row;
                row.reserve(ColumnCount);
                for (int f = 0; f < ColumnCount; ++f)
                    row.append(query.value(f).toString());
                rows.push_back(std::move(row));
            }
            Record(state, backend.Name + " read plain", timer.nsecsElapsed());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(u"plain"_s);
}

void RegisterBackend(const TBackend& backend)
{
    const auto add = [&](const char* what, void (*run)(benchmark::State&, const TBackend&), int iterations) {
        benchmark::RegisterBenchmark((backend.Name + "/" + what).c_str(), run, backend)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    // Both reads read the same rows, those of the plain insert.
    add("InsertLayer", LayerInsert, 1);
    add("InsertPlain", PlainInsert, 1);
    add("ReadLayer", LayerRead, 3);
    add("ReadPlain", PlainRead, 3);
}

void PrintRatio(const std::string& backend, const char* work)
{
    const auto& results = BenchBestRates();
    const auto layer = results.find(backend + " " + work + " layer");
    const auto plain = results.find(backend + " " + work + " plain");
    if (layer == results.end() || plain == results.end())
        return;
    std::printf("%-10s %-6s layer %10.0f rows/s   plain loop (limit) %10.0f rows/s   layer/plain rate %.2f "
                "(aim >= 0.50)\n",
                backend.c_str(), work, layer->second, plain->second, layer->second / plain->second);
}

} // namespace BenchDatabaseCommandsDetail

int main(int argc, char** argv)
{
    using namespace BenchDatabaseCommandsDetail;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::vector<TBackend> backends = BenchBackends(dir.filePath(u"bench.db"_s));
    for (const TBackend& backend : backends)
        RegisterBackend(backend);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    for (const TBackend& backend : backends) {
        PrintRatio(backend.Name, "insert");
        PrintRatio(backend.Name, "read");
    }
    return 0;
}
