// The value counts of the data type manager, on a SQLite file and (when BORLEX_TEST_PG_* name a
// server, see scripts/dbservers) on PostgreSQL: MEASUREMENTS_CountFieldValues of each of the 300
// parameters of a small-model data type with 10,000 samples, against the limit of one plain
// SELECT COUNT(column) per column through QSqlQuery. Every repetition runs the limit, then the
// product; the program prints the best times of both, their ratio (product / limit) and the goal.
#include "BorlexBenchDatabases.h"
#include "BorlexBenchIterationTime.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchMeasurementTypes.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchDataTypeManagerDetail {

constexpr int Parameters = 300;
constexpr int Samples = 10'000;
// Highest ratio of product time to limit time that still counts as met. It only decides whether
// PrintRatio appends NOT MET; the exit code stays 0 either way.
constexpr double Goal = 1.5;
// Prepare deletes an existing data type with this descriptor and drops its TAB01 table, so the
// name must not belong to data worth keeping on the server used.
const QString Descriptor = u"BDM"_s;

// Turns the zero-based index into a one-based name of three digits: 0 gives P001, 299 gives P300.
// The data type, the INSERT and both ways of counting take their column names from here, so they
// have to agree.
QString ParameterName(int p)
{
    return u"P"_s + QString::number(p + 1).rightJustified(3, u'0');
}

struct TPrepared
{
    TBenchBackend Backend;
    std::unique_ptr<TPJO_Database> Database;
    // The sum of all counts, the same for product and limit.
    qint64 Expected = 0;
};

// Looks the data type up in the database's own description, because the description that Prepare
// builds is local to it and gone by the time Count runs. Throws instead of returning null.
const TWClass_MeasurementDataType& DatabaseDataType(TPJO_Database& database)
{
    const TWClass_MeasurementDataType* dataType =
        database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(Descriptor);
    if (!dataType)
        throw std::runtime_error("the data type is not in the database");
    return *dataType;
}

// The data type of 300 numeric parameters and its samples: parameter p has a value in every
// (p % 7 + 1)th sample, written plainly in one transaction.
std::unique_ptr<TPrepared> Prepare(const TBenchBackend& backend)
{
    auto prepared = std::make_unique<TPrepared>();
    prepared->Backend = backend;
    auto& database = prepared->Database;
    database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Bench"_s);
    // A failure anywhere in the preparation prints the backend's name with the reason and returns
    // null, so main leaves out this backend and still measures the others.
    try {
        database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
        database->TABLES_CheckSystemTables(true);
        database->MEASUREMENTS_LoadSystemData();
        if (const TWClass_MeasurementDataType* old =
                database->MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(Descriptor))
            database->MEASUREMENTS_DeleteDataType(*old);
        // The table is checked separately from the data type, since it can exist without one. It
        // has to go before the data type is added, so that old rows cannot enter the counts.
        const QString tableName = database->MES_TableName(Descriptor + u"TAB01"_s);
        if (database->TableInDBExists(tableName))
            database->DropTableInDB(tableName);
        auto description = BenchMeasuringPointsDescription();
        TWClass_MeasurementDataType* dataType = BenchAddNumericDataType(
            *description, Descriptor, u"Counted values"_s, 0, Parameters, ParameterName);
        if (!database->MEASUREMENTS_ROOT_AddDataType(*dataType, {}, nullptr, {}))
            throw std::runtime_error("the data type was not added");

        QSqlDatabase db = backend.OpenPlain();
        {
            // The order of these five names fixes bind positions 0 to 4 below; parameter p follows
            // at position 5 + p.
            QString columns = u"INVID, INVTYPE, SMPID, SMPNAME, SMPDATE"_s;
            QString marks = u"?, ?, ?, ?, ?"_s;
            for (int p = 0; p < Parameters; ++p) {
                columns += u", "_s + ParameterName(p);
                marks += u", ?"_s;
            }
            db.transaction();
            QSqlQuery row(db);
            row.prepare(u"INSERT INTO "_s + tableName + u" ("_s + columns + u") VALUES ("_s + marks + u')');
            for (int s = 0; s < Samples; ++s) {
                row.bindValue(0, u"PRJ0010001GWM001"_s);
                row.bindValue(1, u"GWM"_s);
                row.bindValue(2, s + 1);
                row.bindValue(3, QString(u"S"_s + QString::number(s)));
                row.bindValue(4, QDate(2020, 1, 1).addDays(s % 1000));
                for (int p = 0; p < Parameters; ++p) {
                    // The divisor runs from 1 to 7 and then repeats. Parameter 0 has a value in
                    // all 10,000 samples, parameter 1 in 5,000, and parameter 6 in 1,429 (samples
                    // 0, 7, up to 9,996). Over all 300 parameters Expected reaches 1,113,561.
                    const bool has = s % (p % 7 + 1) == 0;
                    // A sample without a value gets a null of type double, which SQL COUNT(column)
                    // passes over; a zero would be counted.
                    row.bindValue(5 + p, has ? QVariant(s * 0.5 + p) : QVariant(QMetaType(QMetaType::Double)));
                    if (has)
                        ++prepared->Expected;
                }
                if (!row.exec())
                    throw std::runtime_error(row.lastError().text().toStdString());
            }
            db.commit();
        }
        // The block above has ended, so the query that used this connection is already destroyed
        // when it closes.
        BenchClosePlain(db);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return nullptr;
    }
    return prepared;
}

void Count(benchmark::State& state, TPrepared* prepared)
{
    TPJO_Database& database = *prepared->Database;
    const TWClass_MeasurementDataType& dataType = DatabaseDataType(database);
    const QString tableName = database.MES_TableName(Descriptor + u"TAB01"_s);
    const std::string name = prepared->Backend.Name + " count";
    QSqlDatabase db = prepared->Backend.OpenPlain();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        qint64 plain = 0;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        for (int p = 0; p < Parameters; ++p) {
            // The result starts before its first row, so next() must succeed before value(0) can
            // be read.
            if (!query.exec(u"SELECT COUNT("_s + ParameterName(p) + u") FROM "_s + tableName) || !query.next()) {
                state.SkipWithError(query.lastError().text().toUtf8().constData());
                break;
            }
            plain += query.value(0).toLongLong();
        }
        const qint64 limit = timer.nsecsElapsed();
        // Runs after the limit is read and before the timer restarts, so its own time falls into
        // neither measurement.
        BorlexBenchSettleFreedMemory();
        timer.restart();
        qint64 counted = 0;
        for (int p = 0; p < Parameters; ++p)
            counted += database.MEASUREMENTS_CountFieldValues(dataType, ParameterName(p));
        const qint64 product = timer.nsecsElapsed();
        // Both totals must equal the number of values written, otherwise the loop ends before this
        // repetition's times are recorded. Only the sums over all columns are compared, not each
        // column.
        if (plain != prepared->Expected || counted != prepared->Expected) {
            state.SkipWithError("the counts differ from the values written");
            break;
        }
        // PrintRatio finds the times by these exact names, so the endings must match there.
        BorlexBenchRecordSeconds(state, name + " limit", limit);
        BorlexBenchRecordSeconds(state, name + " product", product);
    }
    BenchClosePlain(db);
}

// Prints nothing if either time is missing, for example when a filter on the command line kept the
// benchmark from running.
void PrintRatio(const std::string& backend)
{
    const auto& results = BorlexBenchNamedBestSeconds();
    const auto product = results.find(backend + " count product");
    const auto limit = results.find(backend + " count limit");
    if (product == results.end() || limit == results.end())
        return;
    const double ratio = product->second / limit->second;
    // The unrounded ratio is compared with the goal: 28 ms against 20 ms gives 1.40 and passes,
    // while 1.504 is shown as 1.50 and still marked NOT MET.
    std::printf("%-10s counts of %d parameters: product %7.1f ms   limit %7.1f ms   ratio %.2f (goal <= %.1f)%s\n",
                backend.c_str(), Parameters, product->second * 1e3, limit->second * 1e3, ratio, Goal,
                ratio <= Goal ? "" : "  NOT MET");
}

} // namespace BenchDataTypeManagerDetail

int main(int argc, char** argv)
{
    using namespace BenchDataTypeManagerDetail;
    BorlexBenchKeepFreedMemory();
    QCoreApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    // Declared before the prepared databases and therefore destroyed after them, so the SQLite
    // file is no longer held by them when the folder is removed.
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TPrepared>> prepared;
    for (const TBenchBackend& backend : BenchBackends(dir.filePath(u"bench.db"_s)))
        if (auto ready = Prepare(backend))
            prepared.push_back(std::move(ready));
    // The benchmark keeps only a raw pointer, which stays valid because the vector owns the object
    // until main returns.
    for (const auto& ready : prepared)
        benchmark::RegisterBenchmark((ready->Backend.Name + "/CountFieldValues").c_str(), Count, ready.get())
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nTimes of the best repetition; ratio = product time / limit time\n");
    for (const auto& ready : prepared)
        PrintRatio(ready->Backend.Name);
    return 0;
}
