// The measurement data the graphics and reports of an object list work on:
//
// - LoadDataGraphic of 2,000 INVIDs with 2 data types of 10 samples each (5 parameters, small data
//   model) from a registered database, on a SQLite file and (when BORLEX_TEST_PG_* name a server,
//   see scripts/dbservers) on PostgreSQL. The limit is one plain SELECT of the same rows (the
//   register joined with both sample tables), read into memory. A second load of the same list
//   must make no statement at all.
// - MakeSummaryTable of 500 INVIDs with 3 data types of 20 samples each, joined on the sample
//   name, from data already loaded. The limit is SQLite joining the same rows, kept in an
//   in-memory database with an index on INVID and sample name, read into memory.
//
// Every repetition runs the limit, then the product; the program prints the best times of both
// and their ratio (product time / limit time).
#include "BorlexBenchDatabases.h"
#include "BorlexBenchIterationTime.h"
#include "BorlexBenchMain.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TW_DatabaseTrace.h"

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

namespace BenchMeasurementGraphicsDetail {

// Makes samples from a fixed value formula and times the same rows through plain SQL and through
// TWClass_MesdataInvidList. main runs Prepare for each backend first, so the registered database
// is filled before LoadDataGraphic asks for it by name; MakeSummaryTable needs no backend and
// builds its own data. Both benchmarks record their times under a key ending in " limit" or "
// product", and PrintRatio finds them by the same endings once all runs are over. A repetition
// whose rows do not add up ends its benchmark with SkipWithError.
constexpr int Parameters = 5;
constexpr int LoadINVIDs = 2'000;
constexpr int LoadSamplesPerType = 10;
constexpr int SummaryINVIDs = 500;
constexpr int SummarySamplesPerType = 20;

// The descriptors also go unquoted into table names and SQL text, so a new one has to be a plain
// identifier.
const QStringList LoadTypes{u"GA1"_s, u"GA2"_s};
const QStringList SummaryTypes{u"GS1"_s, u"GS2"_s, u"GS3"_s};

// Zero padding keeps text order equal to number order up to 9,999: Invid(7) is PRJ0010007PRB001.
QString Invid(int n)
{
    return u"PRJ001"_s + QString::number(n).rightJustified(4, u'0') + u"PRB001"_s;
}

// Turns the index from 0 into a name from P1. The same name serves as field name in the
// description and as column name in the plain SQL, so both sides depend on it.
QString ParameterName(int p)
{
    return u"P"_s + QString::number(p + 1);
}

// Sample 1000 with p = 2 gives 3 * 0.25 + 2 = 2.75. Quarters are exact in binary and the largest
// value, 253, is short, so the default precision of QString::number loses nothing.
double Value(int sample, int p)
{
    return (sample % 997) * 0.25 + p;
}

// A description with the investigation type "PRB" listing root data types of 5 numbers each.
std::unique_ptr<TWClass_MeasurementDescription> Description(const QStringList& descriptors)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(u"PRB"_s);
    invType->SetDisplayNameCLDefault(u"Samples"_s);
    invType->SetOptions(2);
    // The parameter id runs on over the data types and does not restart: the first type gets 1 to
    // 5, the second 6 to 10.
    uint32_t id = 0;
    for (const QString& descriptor : descriptors) {
        auto* dataType = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
        dataType->SetDescriptor(descriptor);
        dataType->SetDisplayNameCLDefault(u"Data type "_s + descriptor);
        auto* group =
            dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
        group->SetDescriptor(u"G1"_s);
        group->SetDisplayNameCLDefault(u"Group 1"_s);
        for (int p = 0; p < Parameters; ++p) {
            TWClass_FieldDef* field = group->ParamDefs()->AddField(
                ParameterName(p), u"N"_s, 0, QString(), QString(), QString(), u"G1"_s, QString(),
                ParameterName(p), 0, static_cast<uint16_t>(p + 1), 2, 20);
            field->SetParam_ID(++id);
        }
        // The investigation type is given its data types by descriptor text, so this must be the
        // same string as the one set on the data type.
        invType->DataTypes()->AddString(descriptor);
    }
    return description;
}

// The samples of the data type: samplesPerINVID per INVID, named S1, S2, ... within each INVID.
std::unique_ptr<TWClass_Table> SampleTable(const TWClass_MeasurementDataType& dataType, int invids,
                                           int samplesPerINVID)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The columns come from the data type in its complete layout and have to exist before the
    // first record. The fixed positions used below hold for this layout only.
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
    const int start = TWClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
    // The records of one INVID lie next to each other, sample s of INVID i at i * samplesPerINVID
    // + s. MakeSummaryTable relies on this order when it picks the records of an INVID by index.
    for (int i = 0; i < invids; ++i) {
        for (int s = 0; s < samplesPerINVID; ++s) {
            TWClass_Record* record = table->AppendRecord();
            // Values are set by column position: 0 is the INVID, 1 the investigation type, 3 the
            // sample name and 4 the date. Position 2 is left unset.
            record->SetValue(0, Invid(i + 1));
            record->SetValue(1, u"PRB"_s);
            record->SetValue(3, u"S"_s + QString::number(s + 1));
            record->SetValue(4, QDate(2020, 1, 1).addDays(s).toString(u"dd.MM.yyyy"_s));
            // The sample number given to Value counts through all INVIDs: with 10 samples each,
            // the fourth sample of the third INVID is number 23 and gets 5.75 + p.
            for (int p = 0; p < Parameters; ++p)
                record->SetValue(start + p, QString::number(Value(i * samplesPerINVID + s, p)));
        }
    }
    return table;
}

// What one backend's benchmark needs. Database is borrowed from the application's list of
// databases, so it must not be used after FreeBorlexApplication.
struct TPrepared
{
    TBenchBackend Backend;
    QString DatabaseName;
    TPJO_Database* Database = nullptr;
};

// A registered database of the application over the backend with the two data types and their
// samples, those of an earlier run removed.
std::unique_ptr<TPrepared> Prepare(const TBenchBackend& backend)
{
    auto prepared = std::make_unique<TPrepared>();
    prepared->Backend = backend;
    prepared->DatabaseName = QString::fromStdString(backend.Name);
    TWClass_Databases& databases = *BorlexApplication()->Databases();
    // The backend's name becomes the registered name. LoadDataGraphic passes the same string to
    // the list, which is how the list gets to this database.
    const qsizetype index = databases.AddDatabase(FDC_DataBase, prepared->DatabaseName, QString(), true);
    TPJO_Database& database = *databases.Item(index)->WDODatabase();
    prepared->Database = &database;
    try {
        // The order matters: the system tables need the open connection, and the description
        // searched in the loop below is there only after the system data was loaded.
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        database.TABLES_CheckSystemTables(true);
        database.MEASUREMENTS_LoadSystemData();
        const auto description = Description(LoadTypes);
        for (const QString& descriptor : LoadTypes) {
            // Matters for a database that outlives the run; adding the type again needs the old
            // one gone.
            if (const TWClass_MeasurementDataType* old =
                    database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(descriptor))
                database.MEASUREMENTS_DeleteDataType(*old);
            // Sample tables can be left behind although the description no longer knows their
            // type, so they are looked for by name and dropped separately.
            for (const char16_t* suffix : {u"TAB01", u"TAB02"}) {
                const QString table = database.MES_TableName(descriptor + QString::fromUtf16(suffix));
                if (database.TableInDBExists(table))
                    database.DropTableInDB(table);
            }
            if (!database.MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(descriptor),
                                                        {}, nullptr, {}))
                throw std::runtime_error("the data type was not added");
            // Looked up again in the database's description, so that the samples follow the layout
            // the database holds and not that of the local description.
            const TWClass_MeasurementDataType& dataType =
                *database.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(descriptor);
            auto samples = SampleTable(dataType, LoadINVIDs, LoadSamplesPerType);
            if (!database.MEASUREMENTS_InsertTable(dataType, *samples, msop_NewSMPID, 6573))
                throw std::runtime_error("the samples were not stored");
        }
    } catch (const std::exception& e) {
        // A backend that cannot be prepared is reported and left out by main; the others still
        // run.
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return nullptr;
    }
    return prepared;
}

// Each repetition reads the rows with plain SQL, loads them into a new list and then loads that
// same list once more under a trace. Only the first two are timed.
void LoadDataGraphic(benchmark::State& state, TPrepared* prepared)
{
    TPJO_Database& database = *prepared->Database;
    QStringList invids;
    for (int i = 1; i <= LoadINVIDs; ++i)
        invids.append(Invid(i));
    QStringList selects;
    for (const QString& descriptor : LoadTypes) {
        QString columns = u"R.INVID, R.SMPID, R.SMPNAME, R.SMPDATE"_s;
        // The parameters follow the four register columns, which makes the 4 + Parameters = 9
        // columns read back below.
        for (int p = 0; p < Parameters; ++p)
            columns += u", T."_s + ParameterName(p);
        selects.append(u"SELECT "_s + columns + u" FROM "_s + database.WDO_GetPrefixTabName(u"MES_MESREG"_s) +
                       u" R JOIN "_s + database.MES_TableName(descriptor + u"TAB01"_s) +
                       u" T ON T.SMPID = R.SMPID WHERE R.DAT_TYPE = '"_s + descriptor + u'\'');
    }
    // UNION ALL spares the database a search for duplicates, which cannot occur between two data
    // types. The sort is by INVID and then by sample date, the first and fourth column.
    const QString sql = selects.join(u" UNION ALL "_s) + u" ORDER BY 1, 4"_s;
    const std::string name = prepared->Backend.Name + " load";
    // 2,000 INVIDs * 10 samples * 2 data types = 40,000 rows.
    const int expected = LoadINVIDs * LoadSamplesPerType * int(LoadTypes.size());
    QSqlDatabase db = prepared->Backend.OpenPlain();
    for (auto _ : state) {
        {
            // The rows and the query live in a block of their own, so they are freed before the
            // product is timed and the two results are not in memory together.
            std::vector<QStringList> rows;
            QElapsedTimer timer;
            timer.start();
            QSqlQuery query(db);
            // Forward-only lets the driver hand out rows without keeping those already read, which
            // keeps the limit low.
            query.setForwardOnly(true);
            if (!query.exec(sql)) {
                // SkipWithError only marks the benchmark as failed; the break is what leaves the
                // loop, and the cleanup after it still runs.
                state.SkipWithError(query.lastError().text().toUtf8().constData());
                break;
            }
            while (query.next()) {
                QStringList row;
                for (int c = 0; c < 4 + Parameters; ++c)
                    row.append(query.value(c).toString());
                rows.push_back(std::move(row));
            }
            // The clock covers the query and the conversion of each value to text, but not the
            // check of the row count.
            BorlexBenchRecordSeconds(state, name + " limit", timer.nsecsElapsed());
            if (rows.size() != size_t(expected)) {
                state.SkipWithError("the plain read did not find every sample");
                break;
            }
        }
        BorlexBenchSettleFreedMemory();
        // A new list for each repetition, because a list that has loaded these INVIDs once has
        // nothing left to load and would time an empty call.
        auto list = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
        QElapsedTimer timer;
        timer.start();
        list->LoadDataGraphic(prepared->DatabaseName, invids, QString(), {}, LoadTypes);
        const qint64 product = timer.nsecsElapsed();
        BorlexBenchRecordSeconds(state, name + " product", product);
        int loaded = 0;
        // A sample check on the first and last INVID instead of all 2,000: 2 INVIDs * 2 data types
        // * 10 samples must give 40 records.
        for (const QString& invid : {invids.first(), invids.last()})
            for (const QString& descriptor : LoadTypes)
                loaded += list->GetInvidMesdataData(invid)
                              ->MesdataDataTypes()
                              ->FindLoadedMesdataDataType(descriptor)
                              ->LoadedDataTypeTable->RecordCount();
        if (loaded != 4 * LoadSamplesPerType) {
            state.SkipWithError("the samples were not loaded");
            break;
        }
        // The second load finds everything loaded.
        DatabaseTraceStart();
        list->LoadDataGraphic(prepared->DatabaseName, invids, QString(), {}, LoadTypes);
        // Without trace lines the pointer may be null, which counts as no statement. The count is
        // taken before the trace is stopped.
        const qsizetype traced = DatabaseTraceLines() ? DatabaseTraceLines()->size() : 0;
        DatabaseTraceStop();
        if (traced != 0) {
            state.SkipWithError("the second load went to the database");
            break;
        }
        // The list is released before the memory is settled, so that its freed blocks are part of
        // it and do not weigh on the next repetition.
        list.reset();
        BorlexBenchSettleFreedMemory();
    }
    // The handle is overwritten with an empty one because removeDatabase must not meet a
    // QSqlDatabase still using the connection. Removing the name lets the next backend open its
    // own plain connection.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
}

// The setup builds each data type's samples once and puts them both into a SQLite table and into
// the list, so the loop compares two joins of equal rows. None of the setup is timed.
void MakeSummaryTable(benchmark::State& state)
{
    const auto description = Description(SummaryTypes);
    auto list = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
    // The list takes the description first, since the data types are looked up in the list's own
    // MesDescription further down.
    list->InitalizeMeasurementDescription(*description, QString());
    QStringList invids;
    for (int i = 1; i <= SummaryINVIDs; ++i)
        invids.append(Invid(i));
    // The same rows in memory for both: the loaded data of the list and three SQLite tables.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"summary"_s);
    // An in-memory SQLite database belongs to its connection and is gone when that closes, so
    // filling and timing both go through db.
    db.setDatabaseName(u":memory:"_s);
    db.open();
    {
        QSqlQuery query(db);
        for (const QString& descriptor : SummaryTypes) {
            QString columns = u"INVID TEXT, SMPNAME TEXT"_s;
            for (int p = 0; p < Parameters; ++p)
                columns += u", "_s + ParameterName(p) + u" TEXT"_s;
            query.exec(u"CREATE TABLE "_s + descriptor + u" ("_s + columns + u')');
            // The index covers exactly the two join columns, so each joined row is a lookup and
            // not a scan of 10,000 rows.
            query.exec(u"CREATE INDEX "_s + descriptor + u"_LINK ON "_s + descriptor +
                       u" (INVID, SMPNAME)"_s);
            const TWClass_MeasurementDataType& dataType =
                *list->MesDescription()->DATATYPE_ROOT_FindDataType(descriptor);
            auto samples = SampleTable(dataType, SummaryINVIDs, SummarySamplesPerType);
            // One transaction around all the inserts of a table, so that SQLite does not commit
            // after each row.
            db.transaction();
            QSqlQuery insert(db);
            // The seven placeholders are INVID, sample name and five parameters; a change of
            // Parameters has to be followed here.
            insert.prepare(u"INSERT INTO "_s + descriptor + u" VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
            for (int32_t r = 0; r < samples->RecordCount(); ++r) {
                const TWClass_Record& record = *samples->GetRecord(r);
                insert.bindValue(0, record.GetValue(0));
                insert.bindValue(1, record.GetValue(3));
                // The 8 must agree with MESPARAM_DATATYPE_ParameterStart(), the position from
                // which SampleTable writes the parameters.
                for (int p = 0; p < Parameters; ++p)
                    insert.bindValue(2 + p, record.GetValue(8 + p));
                insert.exec();
            }
            db.commit();
            for (int i = 0; i < SummaryINVIDs; ++i) {
                TWClass_MesdataDataType* loaded = list->NeedInvidMesdataData(Invid(i + 1))
                                                      .MesdataDataTypes()
                                                      ->NeedMesdataDataType(dataType, true);
                // Set by hand, because the records come from memory and no database load will mark
                // them as present.
                loaded->StateLoaded = true;
                // Picks the block of this INVID: for i = 2 and s = 3 it is record 2 * 20 + 3 = 43.
                for (int s = 0; s < SummarySamplesPerType; ++s)
                    loaded->LoadedDataTypeTable->AddRecord(samples->GetRecord(i * SummarySamplesPerType + s));
            }
        }
    }
    QString columns;
    // Three aliases with seven columns each give the 21 columns that the timed loop reads by
    // number.
    for (const char* alias : {"A", "B", "C"})
        for (const QString& field : QStringList{u"INVID"_s, u"SMPNAME"_s, ParameterName(0), ParameterName(1),
                                                ParameterName(2), ParameterName(3), ParameterName(4)})
            columns += (columns.isEmpty() ? QString() : u", "_s) + QString::fromLatin1(alias) + u'.' + field;
    // The left joins keep every row of the first table. A sample name occurs once within an INVID,
    // so each row finds one partner per join and the result does not grow. Sorting by rowid gives
    // the order of insertion.
    const QString sql = u"SELECT "_s + columns + u" FROM "_s + SummaryTypes[0] + u" A LEFT JOIN "_s +
                        SummaryTypes[1] + u" B ON B.INVID = A.INVID AND B.SMPNAME = A.SMPNAME LEFT JOIN "_s +
                        SummaryTypes[2] +
                        u" C ON C.INVID = A.INVID AND C.SMPNAME = A.SMPNAME ORDER BY A.rowid"_s;
    // 500 INVIDs * 20 samples = 10,000 rows, the same before and after the join.
    const int expected = SummaryINVIDs * SummarySamplesPerType;
    for (auto _ : state) {
        {
            std::vector<QStringList> rows;
            QElapsedTimer timer;
            timer.start();
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(sql);
            while (query.next()) {
                QStringList row;
                for (int c = 0; c < 21; ++c)
                    row.append(query.value(c).toString());
                rows.push_back(std::move(row));
            }
            BorlexBenchRecordSeconds(state, "memory summary limit", timer.nsecsElapsed());
            // A query that failed ends up here too, since next() then yields no row and the count
            // is 0.
            if (rows.size() != size_t(expected)) {
                state.SkipWithError("the plain join did not find every row");
                break;
            }
        }
        BorlexBenchSettleFreedMemory();
        // A new result table for each repetition, created before the clock starts.
        auto summary = TW_Borlex::CreateRoot<TWClass_Table>();
        QElapsedTimer timer;
        timer.start();
        list->MakeSummaryTable(nullptr, 9, QString(), *summary, {}, QString(), nullptr, SummaryTypes, invids);
        const qint64 product = timer.nsecsElapsed();
        BorlexBenchRecordSeconds(state, "memory summary product", product);
        // Stays null for an empty summary; the condition below tests it before reading any value
        // from it.
        const TWClass_Record* last =
            summary->RecordCount() > 0 ? summary->GetRecord(summary->RecordCount() - 1) : nullptr;
        // The row count alone would also hold if nothing had been joined. Equal sample names of
        // the third and first type in the last row show that the join reached the last table and
        // the last record.
        if (summary->RecordCount() != expected || !last ||
            last->GetValue(u"GS3:SMPNAME"_s) != last->GetValue(u"GS1:SMPNAME"_s)) {
            state.SkipWithError("the summary did not join every row");
            break;
        }
        summary.reset();
        BorlexBenchSettleFreedMemory();
    }
    // Same order as after the load: close, let go of the handle, then remove the connection by
    // name.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"summary"_s);
}

// Prints nothing when one of the two times is missing, as after a filter on the command line or a
// run that stopped early. The goal is only printed, not compared: 0.3 s against 0.2 s shows as
// ratio 1.50 whatever the goal says.
void PrintRatio(const std::string& key, const char* goal)
{
    const auto& results = BorlexBenchNamedBestSeconds();
    const auto product = results.find(key + " product");
    const auto limit = results.find(key + " limit");
    if (product == results.end() || limit == results.end())
        return;
    std::printf("%-22s product %8.1f ms   limit %8.1f ms   ratio %.2f (goal at most %s)\n", key.c_str(),
                product->second * 1e3, limit->second * 1e3, product->second / limit->second, goal);
}

} // namespace BenchMeasurementGraphicsDetail

int main(int argc, char** argv)
{
    using namespace BenchMeasurementGraphicsDetail;
    // Blocks below 32 MiB now come from the heap, and the heap is given back only when more than 1
    // GiB is free at its top. Repetitions thus reuse memory already mapped instead of paying for
    // new pages each time. It has to be set before the large allocations start.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QCoreApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    // Has to come before Prepare, which registers its database with BorlexApplication().
    CreateBorlexApplication();
    // Holds the SQLite file and deletes it when it goes out of scope, so it must live as long as
    // the databases are in use.
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TPrepared>> prepared;
    for (const TBenchBackend& backend : BenchBackends(dir.filePath(u"bench.db"_s)))
        if (auto ready = Prepare(backend))
            prepared.push_back(std::move(ready));
    // The benchmark keeps the raw pointer, so prepared must stay filled until the runs are over.
    // Manual time is used because one pass holds two timed parts and untimed checks, and its total
    // would say nothing.
    for (const auto& ready : prepared)
        benchmark::RegisterBenchmark((ready->Backend.Name + "/LoadDataGraphic").c_str(), LoadDataGraphic,
                                     ready.get())
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MakeSummaryTable", MakeSummaryTable)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // The benchmark options are read only now, after the data was prepared; a filter saves the
    // runs but not the preparation.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nTimes of the best repetition; ratio = product time / limit time\n");
    // The key must be put together exactly as in LoadDataGraphic, backend name plus " load".
    for (const auto& ready : prepared)
        PrintRatio(ready->Backend.Name + " load", "1.5");
    PrintRatio("memory summary", "2");
    // The entries point into the application's databases, so they go before the application does.
    prepared.clear();
    FreeBorlexApplication();
    return 0;
}
