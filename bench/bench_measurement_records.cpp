// Measurement records of a project database, on a SQLite file and (when BORLEX_TEST_PG_* name a
// server, see scripts/dbservers) on PostgreSQL:
//
// - MEASUREMENTS_InsertTable of 100,000 samples of a small-model data type (one sample-table row
//   of 40 parameters per sample) and of 20,000 samples of a large-model data type (one value row
//   per parameter: 800,000 rows), each under a new block of sample numbers. The limit is the same
//   rows written plainly: one prepared statement per table, executed row by row in one transaction.
// - MEASUREMENTS_LoadDataType of 5,000 INVIDs (two samples of 40 parameters each, some values with
//   a sign, a detection limit or a comment) with their value extensions. The limit is one plain
//   SELECT of the same values (register joined with the value table), read into memory.
//
// Every repetition runs the limit, then the product; the program prints the best times of both
// and their ratio (product time / limit time).
#include "BorlexBenchDatabases.h"
#include "BorlexBenchIterationTime.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchMeasurementTypes.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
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
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMESLoadOption.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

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

namespace BenchMeasurementRecordsDetail {

// Both the data types and the plain statements take their column count from this value, so the two
// sides stay equal when it changes. ParameterName pads to two digits, which keeps names of equal
// width up to 99 parameters.
constexpr int Parameters = 40;
constexpr int SDMSamples = 100'000;
constexpr int LDMSamples = 20'000;
constexpr int LoadINVIDs = 5'000;
// The load data type holds 5,000 * 2 = 10,000 samples, or 400,000 values at 40 parameters; Load
// checks both counts.
constexpr int SamplesPerLoadINVID = 2;
// The insert samples share INVIDs in runs of 20: 100,000 small-model samples spread over 5,000
// INVIDs, 20,000 large-model samples over 1,000.
constexpr int SamplesPerINVID = 20;
// Option bit given to the data types whose values the plain statements write to or read from the
// VAL01 table; a type with options 0 is written to TAB01.
constexpr uint32_t OptLDM = 1u << 2;

const QString SDMType = u"BSD"_s;
const QString LDMType = u"BLD"_s;
// The load has a type of its own because DeleteSamples clears by data type: the insert benchmarks
// can empty BSD and BLD again and again while the samples written once for the load stay.
const QString LoadType = u"BLX"_s;

// Numbers start at 1 in the callers here. SampleTable with two samples per INVID uses 1 to 5,000,
// the same range Load asks for.
QString Invid(int n)
{
    return BenchMeasuringPoint(n);
}

// Takes a zero-based index: 0 gives "P01" and 39 gives "P40". The data type is built with this
// function and PlainInsert uses it for the TAB01 column names, so both must keep using the same
// one.
QString ParameterName(int p)
{
    return u"P"_s + QString::number(p + 1).rightJustified(2, u'0');
}

// A repeatable value, so that both sides write equal data: sample 1000, parameter 3 gives (1000 %
// 997) * 0.25 + 3 = 3.75. The results are quarters no greater than 288, so they fit the six
// significant digits of QString::number and lose nothing when SampleTable turns them into text.
double Value(int sample, int p)
{
    return (sample % 997) * 0.25 + p;
}

// Dates run through 1,000 days and then repeat: sample 999 falls on 26 September 2022, sample 1000
// again on 1 January 2020.
QDate SampleDate(int sample)
{
    return QDate(2020, 1, 1).addDays(sample % 1000);
}

// A root data type of 40 numeric parameters in one group, listed by the investigation type.
void AddDataType(TWClass_MeasurementDescription& description, const QString& descriptor, uint32_t options)
{
    BenchAddNumericDataType(description, descriptor, u"Data type "_s + descriptor, options, Parameters,
                            ParameterName);
}

// Turns a missing type into an exception, so callers can use the reference without a null check.
// Prepare calls it only after all three types have been added, and catches the exception there.
const TWClass_MeasurementDataType& DatabaseDataType(TPJO_Database& database, const QString& descriptor)
{
    const TWClass_MeasurementDataType* dataType =
        database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(descriptor);
    if (!dataType)
        throw std::runtime_error("the data type is not in the database");
    return *dataType;
}

// The samples of the data type as the product takes them: samplesPerINVID samples per INVID, every
// value a number; withExtensions gives every 10th value a sign, every 15th a detection limit and
// every 25th a comment.
std::unique_ptr<TWClass_Table> SampleTable(const TWClass_MeasurementDataType& dataType, int samples,
                                           int samplesPerINVID, bool withExtensions)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The fields must exist before the first record is filled, since the values below are set by
    // field index.
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
    // Parameter p is stored in field start + p; the fields before it describe the sample.
    const int start = TWClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
    for (int s = 0; s < samples; ++s) {
        TWClass_Record* record = table->AppendRecord();
        // Integer division groups consecutive samples: with 20 per INVID, samples 0 to 19 get
        // number 1 and sample 20 gets number 2.
        record->SetValue(0, Invid(s / samplesPerINVID + 1));
        record->SetValue(1, u"GWM"_s);
        // Field 2 is left unset; the inserts that take this table pass msop_NewSMPID.
        record->SetValue(3, u"S"_s + QString::number(s));
        record->SetValue(4, SampleDate(s).toString(u"dd.MM.yyyy"_s));
        for (int p = 0; p < Parameters; ++p) {
            record->SetValue(start + p, QString::number(Value(s, p)));
            if (!withExtensions)
                continue;
            // Numbers the values through the whole table, so the pattern moves on from sample to
            // sample. Sample 3, parameter 30 is 3 * 40 + 30 = 150 and gets a sign, a detection
            // limit and a comment; value 30 gets only the first two.
            const int n = s * Parameters + p;
            // The extension is requested for writing only where something will be set in it, which
            // is 22 of every 150 values.
            if (n % 10 == 0 || n % 15 == 0 || n % 25 == 0) {
                TMEMClass_MesValueExtension* extension = record->GetValueExtWrite(start + p);
                if (n % 10 == 0)
                    extension->SetMesChar(u"<"_s);
                if (n % 15 == 0)
                    extension->SetMesSensib(u"0.05"_s);
                if (n % 25 == 0)
                    extension->SetMesComment(u"checked"_s);
            }
        }
    }
    return table;
}

// What the benchmarks of one backend share. The sample tables are built once, outside the timed
// parts, and reused in each repetition. The benchmarks hold a plain pointer to this object, so its
// owner must keep it until they have run.
struct TPrepared
{
    TBenchBackend Backend;
    std::unique_ptr<TPJO_Database> Database;
    std::unique_ptr<TWClass_Table> SDMTable;
    std::unique_ptr<TWClass_Table> LDMTable;
};

// The system tables and the three data types, the old ones of an earlier run removed; the load's
// samples written once.
std::unique_ptr<TPrepared> Prepare(const TBenchBackend& backend)
{
    auto prepared = std::make_unique<TPrepared>();
    prepared->Backend = backend;
    auto& database = prepared->Database;
    database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Bench"_s);
    try {
        database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
        database->TABLES_CheckSystemTables(true);
        database->MEASUREMENTS_LoadSystemData();
        // The types are first defined in this separate description, then handed one by one to the
        // database, which creates its own from them.
        auto description = BenchMeasuringPointsDescription();
        for (const auto& [descriptor, options] :
             {std::pair{SDMType, 0u}, std::pair{LDMType, OptLDM}, std::pair{LoadType, OptLDM}}) {
            // A server database keeps its types between runs, so an old type of the same name must
            // go before the new one is added.
            if (const TWClass_MeasurementDataType* old =
                    database->MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(descriptor))
                database->MEASUREMENTS_DeleteDataType(*old);
            // Tables can remain even when the description no longer lists their type, so they are
            // looked up by name and dropped independently of the deletion above.
            for (const char16_t* suffix : {u"TAB01", u"TAB02", u"VAL01", u"TXT01", u"DAT01"}) {
                const QString table = database->MES_TableName(descriptor + QString::fromUtf16(suffix));
                if (database->TableInDBExists(table))
                    database->DropTableInDB(table);
            }
            AddDataType(*description, descriptor, options);
            if (!database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(descriptor),
                                                         {}, nullptr, {}))
                throw std::runtime_error("the data type was not added");
        }
        // The types are looked up again in the database's own description; the ones in the local
        // description are only the pattern.
        const TWClass_MeasurementDataType& load = DatabaseDataType(*database, LoadType);
        auto loadTable = SampleTable(load, LoadINVIDs * SamplesPerLoadINVID, SamplesPerLoadINVID, true);
        database->MEASUREMENTS_InsertTable(load, *loadTable, msop_NewSMPID, 6573);
        // No extensions here: the plain statements write bare values, and both sides have to store
        // the same data for the ratio to mean anything.
        prepared->SDMTable =
            SampleTable(DatabaseDataType(*database, SDMType), SDMSamples, SamplesPerINVID, false);
        prepared->LDMTable =
            SampleTable(DatabaseDataType(*database, LDMType), LDMSamples, SamplesPerINVID, false);
    } catch (const std::exception& e) {
        // A backend that fails anywhere in the preparation is reported and left out; the null
        // result tells main to go on with the others.
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return nullptr;
    }
    return prepared;
}

// Runs a prepared query with its bound values. The error text is printed here, so callers only
// need to stop on false.
bool Exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    std::printf("%s\n", query.lastError().text().toUtf8().constData());
    return false;
}

// Removes the samples of the data type from the register and its tables.
void DeleteSamples(TPJO_Database& database, QSqlDatabase& db, const QString& descriptor)
{
    QSqlQuery query(db);
    // One list serves both storage models, as names without a table are skipped.
    for (const char16_t* suffix : {u"TAB01", u"TAB02", u"VAL01", u"TXT01", u"DAT01"}) {
        const QString table = database.MES_TableName(descriptor + QString::fromUtf16(suffix));
        if (database.TableInDBExists(table))
            query.exec(u"DELETE FROM "_s + table);
    }
    query.exec(u"DELETE FROM "_s + database.WDO_GetPrefixTabName(u"MES_MESREG"_s) + u" WHERE DAT_TYPE = '"_s +
               descriptor + u'\'');
}

// The maximum is taken over the whole register, not one data type, because the load's samples stay
// in it and their numbers must not be reused. On an empty register MAX returns one row holding
// NULL, which toInt reads as 0, so numbering starts at 1.
int FirstFreeSMPID(QSqlDatabase& db, TPJO_Database& database)
{
    QSqlQuery query(db);
    query.exec(u"SELECT MAX(SMPID) FROM "_s + database.WDO_GetPrefixTabName(u"MES_MESREG"_s));
    return query.next() ? query.value(0).toInt() + 1 : 1;
}

// The plain writing of the samples: the register row and the sample-table row (small model) or
// one value row per parameter (large model) of every sample, prepared statements, one transaction.
bool PlainInsert(TPJO_Database& database, QSqlDatabase& db, const QString& descriptor, int samples,
                 bool largeModel)
{
    const int first = FirstFreeSMPID(db, database);
    // One transaction spans all rows. Without it each statement would commit by itself, and the
    // limit would measure commits instead of writing.
    db.transaction();
    QSqlQuery registerRow(db);
    registerRow.prepare(u"INSERT INTO "_s + database.WDO_GetPrefixTabName(u"MES_MESREG"_s) +
                        u" (SMPID, INVID, SMPNAME, SMPDATE, INV_TYPE, DAT_TYPE) VALUES (?, ?, ?, ?, ?, ?)"_s);
    QSqlQuery sampleRow(db);
    QSqlQuery valueRow(db);
    QStringList paramDescs;
    if (largeModel) {
        valueRow.prepare(u"INSERT INTO "_s + database.MES_TableName(descriptor + u"VAL01"_s) +
                         u" (INVID, SMPID, PARAM_DESC, MESVALUE) VALUES (?, ?, ?, ?)"_s);
        // Large-model rows name their parameter by descriptor and five-digit number, from
        // "BLD00001" to "BLD00040". The texts are built once, so the row loop does not pay for
        // them.
        for (int p = 0; p < Parameters; ++p)
            paramDescs.append(descriptor + QString::number(p + 1).rightJustified(5, u'0'));
    } else {
        // Five sample columns and 40 parameter columns make 45 placeholders. They are bound by
        // position below, so the order here and the bindValue indexes must change together.
        QString columns = u"INVID, INVTYPE, SMPID, SMPNAME, SMPDATE"_s;
        QString marks = u"?, ?, ?, ?, ?"_s;
        for (int p = 0; p < Parameters; ++p) {
            columns += u", "_s + ParameterName(p);
            marks += u", ?"_s;
        }
        sampleRow.prepare(u"INSERT INTO "_s + database.MES_TableName(descriptor + u"TAB01"_s) + u" ("_s +
                          columns + u") VALUES ("_s + marks + u')');
    }
    bool ok = true;
    // The first failed statement clears ok, which ends both this loop and the inner parameter
    // loop.
    for (int s = 0; ok && s < samples; ++s) {
        const QString invid = Invid(s / SamplesPerINVID + 1);
        const QString name = u"S"_s + QString::number(s);
        const int smpid = first + s;
        registerRow.bindValue(0, smpid);
        registerRow.bindValue(1, invid);
        registerRow.bindValue(2, name);
        registerRow.bindValue(3, SampleDate(s));
        registerRow.bindValue(4, u"GWM"_s);
        registerRow.bindValue(5, descriptor);
        ok = Exec(registerRow);
        if (largeModel) {
            for (int p = 0; ok && p < Parameters; ++p) {
                valueRow.bindValue(0, invid);
                valueRow.bindValue(1, smpid);
                valueRow.bindValue(2, paramDescs[p]);
                valueRow.bindValue(3, Value(s, p));
                ok = Exec(valueRow);
            }
        } else if (ok) {
            sampleRow.bindValue(0, invid);
            sampleRow.bindValue(1, u"GWM"_s);
            sampleRow.bindValue(2, smpid);
            sampleRow.bindValue(3, name);
            sampleRow.bindValue(4, SampleDate(s));
            for (int p = 0; p < Parameters; ++p)
                sampleRow.bindValue(5 + p, Value(s, p));
            ok = Exec(sampleRow);
        }
    }
    // The commit runs only if all rows went in, and its own failure also gives false. It lies
    // inside the caller's timed part, so the limit includes making the data permanent.
    return ok && db.commit();
}

int StoredSamples(QSqlDatabase& db, TPJO_Database& database, const QString& descriptor)
{
    QSqlQuery query(db);
    query.exec(u"SELECT COUNT(*) FROM "_s + database.WDO_GetPrefixTabName(u"MES_MESREG"_s) +
               u" WHERE DAT_TYPE = '"_s + descriptor + u'\'');
    // -1 can never equal an expected sample count, so a failed query is treated as a failed write.
    return query.next() ? query.value(0).toInt() : -1;
}

void Insert(benchmark::State& state, TPrepared* prepared, bool largeModel)
{
    TPJO_Database& database = *prepared->Database;
    const QString descriptor = largeModel ? LDMType : SDMType;
    const TWClass_MeasurementDataType& dataType = DatabaseDataType(database, descriptor);
    TWClass_Table& table = largeModel ? *prepared->LDMTable : *prepared->SDMTable;
    const int samples = largeModel ? LDMSamples : SDMSamples;
    // This name plus " limit" or " product" is the key under which PrintRatio finds the times; its
    // wording must match the list in main.
    const std::string name = prepared->Backend.Name + (largeModel ? " LDM insert" : " SDM insert");
    QSqlDatabase db = prepared->Backend.OpenPlain();
    for (auto _ : state) {
        // Clearing is done before the timer starts, here and again before the product, so both
        // sides write into tables without samples of this type.
        DeleteSamples(database, db, descriptor);
        QElapsedTimer timer;
        timer.start();
        if (!PlainInsert(database, db, descriptor, samples, largeModel)) {
            state.SkipWithError("the plain insert failed");
            break;
        }
        const qint64 limit = timer.nsecsElapsed();
        DeleteSamples(database, db, descriptor);
        BorlexBenchSettleFreedMemory();
        timer.restart();
        database.MEASUREMENTS_InsertTable(dataType, table, msop_NewSMPID, 6573);
        const qint64 product = timer.nsecsElapsed();
        // Checked after the time is taken, so the count costs the product nothing. The times are
        // recorded only once both writes have succeeded.
        if (StoredSamples(db, database, descriptor) != samples) {
            state.SkipWithError("the samples were not written");
            break;
        }
        BorlexBenchRecordSeconds(state, name + " limit", limit);
        BorlexBenchRecordSeconds(state, name + " product", product);
    }
    DeleteSamples(database, db, descriptor);
    db.close();
    // Qt requires that no QSqlDatabase object still refers to a connection when it is removed, so
    // the handle is emptied first. Removing it lets the next benchmark open the connection under
    // the same name.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
}

// The registration takes functions with exactly these two parameters, so the model flag is fixed
// in a wrapper.
void InsertSDM(benchmark::State& state, TPrepared* prepared)
{
    Insert(state, prepared, false);
}

void InsertLDM(benchmark::State& state, TPrepared* prepared)
{
    Insert(state, prepared, true);
}

// One loaded value of the plain read.
struct TPlainValue
{
    // The members stand in the order of the SELECT list in Load, which fills them by position; a
    // new column must go to the same place in both. The sample fields repeat in all 40 values of a
    // sample.
    QString INVID;
    int SMPID = 0;
    QString SMPNAME;
    QDate SMPDATE;
    QString PARAM_DESC;
    QString MESCHAR;
    double MESVALUE = 0;
    double MESSENSIB = 0;
    QString MESCOMMENT;
};

void Load(benchmark::State& state, TPrepared* prepared)
{
    TPJO_Database& database = *prepared->Database;
    const TWClass_MeasurementDataType& dataType = DatabaseDataType(database, LoadType);
    QStringList ids;
    for (int i = 1; i <= LoadINVIDs; ++i)
        ids.append(Invid(i));
    const std::string name = prepared->Backend.Name + " load";
    // The join gives one row per stored value, not per sample.
    const QString sql =
        u"SELECT R.INVID, R.SMPID, R.SMPNAME, R.SMPDATE, V.PARAM_DESC, V.MESCHAR, V.MESVALUE, "
        "V.MESSENSIB, V.MESCOMMENT FROM "_s +
        database.WDO_GetPrefixTabName(u"MES_MESREG"_s) + u" R JOIN "_s +
        database.MES_TableName(LoadType + u"VAL01"_s) + u" V ON V.SMPID = R.SMPID WHERE R.DAT_TYPE = '"_s +
        LoadType + u"' ORDER BY R.INVID, R.SMPID"_s;
    QSqlDatabase db = prepared->Backend.OpenPlain();
    for (auto _ : state) {
        std::vector<TPlainValue> values;
        {
            // The inner block ends the query before the product runs, so no open result set is
            // left on the plain connection.
            QElapsedTimer timer;
            timer.start();
            QSqlQuery query(db);
            // Must be set before exec. It lets the driver hand over rows without keeping earlier
            // ones for moving back, so the limit pays for one pass only.
            query.setForwardOnly(true);
            if (!query.exec(sql)) {
                state.SkipWithError(query.lastError().text().toUtf8().constData());
                break;
            }
            while (query.next())
                values.push_back(
                    {query.value(0).toString(), query.value(1).toInt(), query.value(2).toString(),
                     query.value(3).toDate(), query.value(4).toString(), query.value(5).toString(),
                     query.value(6).toDouble(), query.value(7).toDouble(), query.value(8).toString()});
            // The time includes fetching and converting all rows, not just the execution of the
            // statement.
            BorlexBenchRecordSeconds(state, name + " limit", timer.nsecsElapsed());
        }
        if (values.size() != static_cast<size_t>(LoadINVIDs * SamplesPerLoadINVID * Parameters)) {
            state.SkipWithError("the plain read did not find every value");
            break;
        }
        values = {};
        BorlexBenchSettleFreedMemory();
        auto result = TW_Borlex::CreateRoot<TWClass_Table>();
        QElapsedTimer timer;
        timer.start();
        database.MEASUREMENTS_LoadDataType(ids, dataType, nullptr, 6573, mlopt_LoadExtMesVal, *result);
        const qint64 product = timer.nsecsElapsed();
        // The product returns one record per sample with the parameters as fields, so 10,000
        // records are expected here against 400,000 rows in the plain read.
        if (result->RecordCount() != LoadINVIDs * SamplesPerLoadINVID) {
            state.SkipWithError("the samples were not loaded");
            break;
        }
        BorlexBenchRecordSeconds(state, name + " product", product);
        // The loaded table is released outside the timed part, before the next repetition begins
        // its plain read.
        result.reset();
        BorlexBenchSettleFreedMemory();
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
}

// Registers the work under names such as the backend name followed by "/InsertSDM". The iteration
// counts are fixed, since one pass takes long and the library would otherwise choose the number
// itself; manual time keeps the clearing and checking out of the reported figures.
void RegisterBackend(TPrepared* prepared)
{
    const auto add = [&](const char* what, void (*run)(benchmark::State&, TPrepared*), int iterations) {
        benchmark::RegisterBenchmark((prepared->Backend.Name + "/" + what).c_str(), run, prepared)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("InsertSDM", InsertSDM, 2);
    add("InsertLDM", InsertLDM, 2);
    add("LoadDataType", Load, 3);
}

// Prints nothing if either time is absent, as when a filter on the command line left the benchmark
// out or it failed before recording. A product time of 3 s against a limit of 2 s prints 3000 ms,
// 2000 ms and ratio 1.50.
void PrintRatio(const std::string& backend, const char* work)
{
    const auto& results = BorlexBenchNamedBestSeconds();
    const auto product = results.find(backend + " " + work + " product");
    const auto limit = results.find(backend + " " + work + " limit");
    if (product == results.end() || limit == results.end())
        return;
    std::printf("%-10s %-10s product %9.0f ms   limit %9.0f ms   ratio %.2f\n", backend.c_str(), work,
                product->second * 1e3, limit->second * 1e3, product->second / limit->second);
}

} // namespace BenchMeasurementRecordsDetail

int main(int argc, char** argv)
{
    using namespace BenchMeasurementRecordsDetail;
    // Blocks below 32 MiB come from the heap instead of separate mappings, and up to 1 GiB of free
    // memory at its top is kept. This must precede the large allocations, so that repetitions can
    // reuse memory instead of fetching it from the system again.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QCoreApplication app(argc, argv);
    // The classes are registered before Prepare creates its first objects through CreateRoot.
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    // Declared before the prepared databases and therefore destroyed after them, so the SQLite
    // file is closed by the time its folder is removed.
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TPrepared>> prepared;
    for (const TBenchBackend& backend : BenchBackends(dir.filePath(u"bench.db"_s)))
        if (auto ready = Prepare(backend))
            prepared.push_back(std::move(ready));
    // The benchmarks get plain pointers into this vector's objects, so it must stay alive and keep
    // its entries until RunSpecifiedBenchmarks returns.
    for (const auto& ready : prepared)
        RegisterBackend(ready.get());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nTimes of the best repetition; ratio = product time / limit time\n");
    for (const auto& ready : prepared)
        for (const char* work : {"SDM insert", "LDM insert", "load"})
            PrintRatio(ready->Backend.Name, work);
    return 0;
}
