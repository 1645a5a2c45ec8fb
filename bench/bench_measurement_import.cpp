// The measurement import, on a SQLite file and (when BORLEX_TEST_PG_* name a server, see
// scripts/dbservers) on PostgreSQL:
//
// - BuildImportData of 10,000 source rows that update, found by sample date and time, the 10,000
//   records stored for 100 measuring points. The limit is the simplest program for the same
//   preview: one plain SELECT of the stored records (the register joined with the sample table),
//   a hash of them by measuring point, date and time, and for every source row its record looked
//   up and its values read as numbers and compared.
// - ExecuteImportData of 10,000 new records. The limit is MEASUREMENTS_InsertTable of the same
//   records.
//
// Every repetition runs the limit, then the product; the program prints the best times of both
// and their ratio (product time / limit time).
#include "BorlexBenchDatabases.h"
#include "BorlexBenchIterationTime.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchMeasurementTypes.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurementdata/import/TW_GMesImport.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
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

namespace BenchMeasurementImportDetail {

// Measures the two halves of a TWClass_GMesImport job, each with a data type of its own: BIU keeps
// stored records that Build compares with changed source rows, BIN is emptied before each write in
// Execute. Prepare stores both types and the tables that all repetitions share in a TPrepared, and
// NewJob makes a fresh job that fits the columns of SourceTable. A job must be built before it is
// executed, so Execute calls BuildImportData outside the clock. Times are recorded only after the
// checks of a repetition passed, and PrintRatio reads them by backend, work and side.
constexpr int Parameters = 4;
constexpr int Records = 10'000;
// Record r belongs to point r % 100 and day r / 100, so a point and a date together name exactly
// one record. The import can only find its records if this stays so.
constexpr int MesPoints = 100;
const QString UpdateType = u"BIU"_s;
const QString NewType = u"BIN"_s;

// The index counts from 0 and the number in the INVID from 1: Invid(0) is PRJ0010001GWM001.
QString Invid(int point)
{
    return u"PRJ001"_s + QString::number(point + 1).rightJustified(4, u'0') + u"GWM001"_s;
}

// The name the source rows use for a point. They do not carry the INVID, so both the job and the
// plain preview have to translate W1 into it.
QString PointName(int point)
{
    return u"W"_s + QString::number(point + 1);
}

QString ParameterName(int p)
{
    return u"P"_s + QString::number(p + 1).rightJustified(2, u'0');
}

// The integer division gives 100 records in a row the same day: records 0 to 99 fall on
// 01.01.2020, record 9,999 on day 99, which is 09.04.2020.
QDate RecordDate(int record)
{
    return QDate(2020, 1, 1).addDays(record / MesPoints);
}

// Adds to a description that must already have an investigation type, since the descriptor is
// entered in the first one at the end.
void AddDataType(TWClass_MeasurementDescription& description, const QString& descriptor)
{
    auto* dataType = description.DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(u"Data type "_s + descriptor);
    auto* group =
        dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"G1"_s);
    group->SetDisplayNameCLDefault(u"Group 1"_s);
    for (int p = 0; p < Parameters; ++p) {
        TWClass_FieldDef* field =
            group->ParamDefs()->AddField(ParameterName(p), u"N"_s, 0, QString(), QString(), u"m"_s, u"G1"_s,
                                         QString(), ParameterName(p), 0, static_cast<uint16_t>(p + 1), 2, 12);
        // The ids start again at 1 for each data type; only within one type are they unique.
        field->SetParam_ID(static_cast<uint32_t>(p + 1));
    }
    description.InvTypes()->InvType(0)->DataTypes()->AddString(descriptor);
}

// Throws instead of returning null, so callers can use the reference directly; within Prepare the
// exception becomes the message for the backend.
const TWClass_MeasurementDataType& DatabaseDataType(TPJO_Database& database, const QString& descriptor)
{
    const TWClass_MeasurementDataType* dataType =
        database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(descriptor);
    if (!dataType)
        throw std::runtime_error("the data type is not in the database");
    return *dataType;
}

// The records of the data type as a table in its record layout: `Records` of them, 100 dates at
// each measuring point, every value a number (shifted by `shift`).
std::unique_ptr<TWClass_Table> RecordTable(const TWClass_MeasurementDataType& dataType, double shift)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // Gives the table the data type's complete layout; the positions 0, 1, 4, 5 and from 8 on
    // below refer to it.
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
    for (int r = 0; r < Records; ++r) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, Invid(r % MesPoints));
        record->SetValue(1, u"GWM"_s);
        record->SetValue(4, RecordDate(r).toString(u"dd.MM.yyyy"_s));
        record->SetValue(5, u"10:00"_s);
        // Record 1000 with p = 2 and no shift gets 3 * 0.25 + 2 = 2.75. SourceTable uses the same
        // formula for the same r, so with equal shifts both tables hold the same values.
        for (int p = 0; p < Parameters; ++p)
            record->SetValue(8 + p, QString::number((r % 997) * 0.25 + p + shift));
    }
    return table;
}

// The source rows a reader hands over: measuring point, date, time and the parameters as texts.
std::unique_ptr<TWClass_Table> SourceTable(double shift)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    // NewJob refers to these columns by name, so a renamed column has to be changed there as well.
    for (const QString& column : {u"Point"_s, u"Date"_s, u"Time"_s})
        fields.AddTextFieldDef(column, 40, column);
    for (int p = 0; p < Parameters; ++p)
        fields.AddTextFieldDef(ParameterName(p), 40, ParameterName(p));
    for (int r = 0; r < Records; ++r) {
        TWClass_Record* row = table->AppendRecord();
        row->SetValue(0, PointName(r % MesPoints));
        row->SetValue(1, RecordDate(r).toString(u"dd.MM.yyyy"_s));
        row->SetValue(2, u"10:00"_s);
        // With a shift of 1000 the longest value is 1251.75, which just fits the six digits
        // QString::number writes by default. A larger shift would round the quarters away.
        for (int p = 0; p < Parameters; ++p)
            row->SetValue(3 + p, QString::number((r % 997) * 0.25 + p + shift));
    }
    return table;
}

// The job gets everything but the source rows here: links, measuring points, date format and the
// choice between updating and adding. It is made anew for each repetition, because a job keeps the
// result of its build.
std::unique_ptr<TWClass_GMesImport> NewJob(const QString& descriptor, bool update)
{
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    job->ParameterLink()->SetDataTypeDesc(descriptor);
    // Each link reads target=source column. The measuring point is not among them; it is tied to
    // its column by SetLinkField below.
    QStringList links{u"SMPDATE=Date"_s, u"SMPTIME=Time"_s};
    for (int p = 0; p < Parameters; ++p)
        links.append(ParameterName(p) + u'=' + ParameterName(p));
    job->ParameterLink()->ImportLinks(nullptr, links);
    QStringList points;
    for (int m = 0; m < MesPoints; ++m) {
        // The list names all points as INVID, tab and name, while AddLink ties the same INVID to
        // the name found in the source.
        points.append(Invid(m) + u'\t' + PointName(m));
        job->MesPointLink()->AddLink(Invid(m), PointName(m));
    }
    job->MesPointLink()->SetupMesPoints(points);
    job->MesPointLink()->SetLinkField(u"Point"_s);
    // The import's own notation for the layout that SourceTable writes with Qt's dd.MM.yyyy; the
    // two must describe the same text.
    job->DataSource()->SetDateFormat(u"DD.MM.YYYY"_s);
    // True lets the build look for stored records to update, as Build needs; Execute passes false
    // and has only new records.
    job->Options()->Records()->SetUpdateRecords(update);
    return job;
}

// Everything one backend's two benchmarks share. It owns its database, and the benchmarks hold a
// plain pointer to it, so it must outlive the runs.
struct TPrepared
{
    TBenchBackend Backend;
    std::unique_ptr<TWClass_Database> Database;
    std::unique_ptr<TWClass_Table> UpdateSource;
    std::unique_ptr<TWClass_Table> NewSource;
    std::unique_ptr<TWClass_Table> NewRecords;
};

// The sample table belongs to this one data type and is emptied as a whole. The register is shared
// by all data types, so only the rows of this one are removed.
void DeleteRecords(TPJO_Database& database, QSqlDatabase& db, const QString& descriptor)
{
    QSqlQuery query(db);
    query.exec(u"DELETE FROM "_s + database.MES_TableName(descriptor + u"TAB01"_s));
    query.exec(u"DELETE FROM "_s + database.WDO_GetPrefixTabName(u"MES_MESREG"_s) + u" WHERE DAT_TYPE = '"_s +
               descriptor + u'\'');
}

int StoredRecords(QSqlDatabase& db, TPJO_Database& database, const QString& descriptor)
{
    QSqlQuery query(db);
    query.exec(u"SELECT COUNT(*) FROM "_s + database.WDO_GetPrefixTabName(u"MES_MESREG"_s) +
               u" WHERE DAT_TYPE = '"_s + descriptor + u'\'');
    // A failed query gives -1, which can never equal the expected count and so counts as an error.
    return query.next() ? query.value(0).toInt() : -1;
}

std::unique_ptr<TPrepared> Prepare(const TBenchBackend& backend)
{
    auto prepared = std::make_unique<TPrepared>();
    prepared->Backend = backend;
    prepared->Database = TW_Borlex::CreateRoot<TWClass_Database>();
    prepared->Database->INIT_CreatePhysicalLink(FDC_DataBase, u"Bench"_s);
    TPJO_Database& database = *prepared->Database->WDODatabase();
    try {
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        database.TABLES_CheckSystemTables(true);
        database.MEASUREMENTS_LoadSystemData();
        auto description = BenchMeasuringPointsDescription();
        // Both types are added to the one local description and from there to the database, after
        // whatever an earlier run left of them was removed.
        for (const QString& descriptor : {UpdateType, NewType}) {
            if (const TWClass_MeasurementDataType* old =
                    database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(descriptor))
                database.MEASUREMENTS_DeleteDataType(*old);
            for (const char16_t* suffix : {u"TAB01", u"TAB02"}) {
                const QString table = database.MES_TableName(descriptor + QString::fromUtf16(suffix));
                if (database.TableInDBExists(table))
                    database.DropTableInDB(table);
            }
            AddDataType(*description, descriptor);
            if (!database.MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(descriptor),
                                                        {}, nullptr, {}))
                throw std::runtime_error("the data type was not added");
        }
        // Only the update type gets stored records. Nothing in this file changes them later, so
        // every repetition of Build meets the same state.
        auto stored = RecordTable(DatabaseDataType(database, UpdateType), 0.0);
        database.MEASUREMENTS_InsertTable(DatabaseDataType(database, UpdateType), *stored, msop_NewSMPID,
                                          6573);
        // A shift of 1000 against the stored 0 makes every value differ, so all 10,000 rows must
        // turn up as changed.
        prepared->UpdateSource = SourceTable(1000.0);
        prepared->NewSource = SourceTable(0.0);
        // The same shift as NewSource, so the plain insert and the import write equal values.
        prepared->NewRecords = RecordTable(DatabaseDataType(database, NewType), 0.0);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return nullptr;
    }
    return prepared;
}

// One stored record of the plain preview.
struct TPlainRecord
{
    int SMPID = 0;
    double Values[Parameters] = {};
};

// The plain preview: the stored records in one SELECT, hashed by point, date and time; each
// source row's record found, its values read and compared. The number of rows that would change.
int PlainPreview(TPJO_Database& database, QSqlDatabase& db, const TWClass_Table& source, bool& ok)
{
    // Four register columns come first, so the parameters are read from position 4 on.
    QString columns = u"R.SMPID, R.INVID, R.SMPDATE, R.SMPTIME"_s;
    for (int p = 0; p < Parameters; ++p)
        columns += u", T."_s + ParameterName(p);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Success is reported apart from the result, because 0 is also a valid number of changed rows.
    ok = query.exec(u"SELECT "_s + columns + u" FROM "_s + database.WDO_GetPrefixTabName(u"MES_MESREG"_s) +
                    u" R JOIN "_s + database.MES_TableName(UpdateType + u"TAB01"_s) +
                    u" T ON T.SMPID = R.SMPID WHERE R.DAT_TYPE = '"_s + UpdateType + u'\'');
    if (!ok) {
        std::printf("%s\n", query.lastError().text().toUtf8().constData());
        return 0;
    }
    QHash<QString, TPlainRecord> stored;
    while (query.next()) {
        TPlainRecord record;
        record.SMPID = query.value(0).toInt();
        for (int p = 0; p < Parameters; ++p)
            record.Values[p] = query.value(4 + p).toDouble();
        // The key is INVID, date without dots and time, such as "PRJ0010001GWM001 20200101 10:00".
        // The lookup below has to build exactly the same text.
        stored.insert(query.value(1).toString() + u' ' + query.value(2).toDate().toString(u"yyyyMMdd"_s) +
                          u' ' + query.value(3).toString(),
                      record);
    }
    QHash<QString, QString> points;
    // Names are case-folded on both sides, so that w1 in a source would still find W1.
    for (int m = 0; m < MesPoints; ++m)
        points.insert(PointName(m).toCaseFolded(), Invid(m));
    int changed = 0;
    for (int r = 0; r < source.RecordCount(); ++r) {
        const TWClass_Record& row = *source.GetRecord(r);
        const QString date = row.GetValue(1);
        // The date is rearranged by cutting the text instead of parsing it: 09.04.2020 gives 2020,
        // 04 and 09, together 20200409. This holds only for the two-digit day and month that
        // SourceTable writes. An unknown point yields an empty INVID and thus no match.
        const auto found =
            stored.constFind(points.value(row.GetValue(0).toCaseFolded()) + u' ' + date.mid(6, 4) +
                             date.mid(3, 2) + date.left(2) + u' ' + row.GetValue(2));
        if (found == stored.constEnd())
            continue;
        for (int p = 0; p < Parameters; ++p) {
            // Comparing doubles exactly works here because all values are multiples of 0.25. The
            // break counts a row once, however many of its values differ.
            if (row.GetValue(3 + p).toDouble() != found->Values[p]) {
                ++changed;
                break;
            }
        }
    }
    return changed;
}

void Build(benchmark::State& state, TPrepared* prepared)
{
    TPJO_Database& database = *prepared->Database->WDODatabase();
    const std::string name = prepared->Backend.Name + " build";
    QSqlDatabase db = prepared->Backend.OpenPlain();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bool ok = false;
        const int changed = PlainPreview(database, db, *prepared->UpdateSource, ok);
        const qint64 limit = timer.nsecsElapsed();
        // Demands that each source row found its record and differs from it; one missing row is
        // enough to stop.
        if (!ok || changed != Records) {
            state.SkipWithError("the plain preview did not find every record");
            break;
        }
        // Made outside the clock. The build is a preview only: had it written the new values,
        // PlainPreview would count no changed rows in the next repetition.
        auto job = NewJob(UpdateType, true);
        BorlexBenchSettleFreedMemory();
        timer.restart();
        job->BuildImportData(*prepared->Database, prepared->UpdateSource.get(), nullptr);
        const qint64 product = timer.nsecsElapsed();
        if (job->UpdatedRecordCount() != Records) {
            state.SkipWithError("the build did not find every record");
            break;
        }
        // Both times are recorded together at the end, so a repetition that failed a check leaves
        // neither.
        BorlexBenchRecordSeconds(state, name + " limit", limit);
        BorlexBenchRecordSeconds(state, name + " product", product);
        job.reset();
        BorlexBenchSettleFreedMemory();
    }
    // Close, drop the handle, then remove the connection, as removeDatabase must not find it in
    // use. The next benchmark opens its plain connection afresh.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
}

// Both sides write the same 10,000 records into the same tables, each time emptied first, so
// neither has to insert beside the rows of the other.
void Execute(benchmark::State& state, TPrepared* prepared)
{
    TPJO_Database& database = *prepared->Database->WDODatabase();
    const TWClass_MeasurementDataType& dataType = DatabaseDataType(database, NewType);
    const std::string name = prepared->Backend.Name + " execute";
    QSqlDatabase db = prepared->Backend.OpenPlain();
    for (auto _ : state) {
        // Also clears what a repetition that stopped early may have left.
        DeleteRecords(database, db, NewType);
        auto records = TW_Borlex::CreateRoot<TWClass_Table>();
        // The insert works on a copy made before the clock starts, so the shared NewRecords stay
        // as they were for the next repetition.
        records->AssignClass(prepared->NewRecords.get());
        BorlexBenchSettleFreedMemory();
        QElapsedTimer timer;
        timer.start();
        database.MEASUREMENTS_InsertTable(dataType, *records, msop_NewSMPID, 6573);
        const qint64 limit = timer.nsecsElapsed();
        // Counted over the second connection, which sees the rows only once the insert has been
        // committed.
        if (StoredRecords(db, database, NewType) != Records) {
            state.SkipWithError("the records were not inserted");
            break;
        }
        DeleteRecords(database, db, NewType);
        records.reset();
        auto job = NewJob(NewType, false);
        // Execution needs the built job, but building is measured elsewhere, so it stays outside
        // the clock. The same source table is passed to both steps.
        job->BuildImportData(*prepared->Database, prepared->NewSource.get(), nullptr);
        BorlexBenchSettleFreedMemory();
        timer.restart();
        job->ExecuteImportData(prepared->NewSource.get(), nullptr);
        const qint64 product = timer.nsecsElapsed();
        if (StoredRecords(db, database, NewType) != Records) {
            state.SkipWithError("the import did not write every record");
            break;
        }
        BorlexBenchRecordSeconds(state, name + " limit", limit);
        BorlexBenchRecordSeconds(state, name + " product", product);
        job.reset();
        BorlexBenchSettleFreedMemory();
    }
    // Reached after a break as well, so a database server is not left with the inserted rows.
    DeleteRecords(database, db, NewType);
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
}

void RegisterBackend(TPrepared* prepared)
{
    // Build and Execute share one signature, so a function pointer is enough. Manual time is
    // needed because a pass also holds deletes, checks and both sides of the comparison.
    const auto add = [&](const char* what, void (*run)(benchmark::State&, TPrepared*), int iterations) {
        benchmark::RegisterBenchmark((prepared->Backend.Name + "/" + what).c_str(), run, prepared)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("BuildImportData", Build, 3);
    add("ExecuteImportData", Execute, 3);
}

// work must be the word that Build or Execute puts into its keys, "build" or "execute". If either
// time is missing, the line is left out without a message.
void PrintRatio(const std::string& backend, const char* work)
{
    const auto& results = BorlexBenchNamedBestSeconds();
    const auto product = results.find(backend + " " + work + " product");
    const auto limit = results.find(backend + " " + work + " limit");
    if (product == results.end() || limit == results.end())
        return;
    std::printf("%-10s %-8s product %9.0f ms   limit %9.0f ms   ratio %.2f\n", backend.c_str(), work,
                product->second * 1e3, limit->second * 1e3, product->second / limit->second);
}

} // namespace BenchMeasurementImportDetail

int main(int argc, char** argv)
{
    using namespace BenchMeasurementImportDetail;
    // Keeps freed memory in the process: blocks under 32 MiB come from the heap, which is trimmed
    // only above 1 GiB of free space. Later repetitions then do not pay again for fresh pages.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QCoreApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    // The measuring points of a job live in the in-memory dictionary of the current registration.
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    // Makes the registration current for as long as this object lives. It is declared before the
    // jobs and databases, so it is destroyed after them.
    const TBorlexDictionaryRegistrationScope dictionaries(*registration);
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TPrepared>> prepared;
    // A backend whose preparation failed is skipped. The vector holds pointers, so growing it does
    // not move the objects handed to the benchmarks.
    for (const TBenchBackend& backend : BenchBackends(dir.filePath(u"bench.db"_s)))
        if (auto ready = Prepare(backend))
            prepared.push_back(std::move(ready));
    for (const auto& ready : prepared)
        RegisterBackend(ready.get());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nTimes of the best repetition; ratio = product time / limit time\n");
    // The two words must match the keys recorded by Build and Execute.
    for (const auto& ready : prepared)
        for (const char* work : {"build", "execute"})
            PrintRatio(ready->Backend.Name, work);
    // Destroys the databases while the temporary directory with the SQLite file still exists.
    prepared.clear();
    return 0;
}
