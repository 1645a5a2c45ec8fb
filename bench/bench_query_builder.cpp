// Apply in the query builder: a query of three sub-queries over a project's 2,000 objects is run
// and its definition row written, what the user waits for after each change. On a SQLite file and
// (when BORLEX_TEST_PG_* name a server, see scripts/dbservers) on PostgreSQL. The limit is the same
// three SELECTs written by hand and read plainly through QSqlQuery into a list of object idents and
// names, plus one UPDATE of the definition row with the same stream. The program prints the times
// of both and their ratio (aim: at most 2 times the limit).
#include "BorlexBenchDatabases.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchObjects.h"

#include "BorlexEmbeddedTexts.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/commands/TWQ_QueryBuilderController.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchQueryBuilderDetail {

// The conditions below split exactly this range without overlap: 700, 700 and 600 objects. Both
// benchmarks check for 2,000 hits, so a change here needs new limits there.
constexpr int Objects = 2'000;
const QString Project = u"PRJ000"_s;
const QString LocReg = u"BORLEX_LOC_LOCREG"_s;
// The three sub-queries: a third of the objects each.
const char16_t* const Conditions[3] = {u"<= 700", u"BETWEEN 701 AND 1400", u">= 1401"};

using TBackend = TBenchBackend;

// The query the builder applies: three sub-queries over the location register.
std::unique_ptr<TWClass_WQQuery> BuiltQuery(const QString& prefix)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(QString(), prefix);
    // Clears the sub-queries the query may have after its initialisation, so that it holds exactly
    // the three added below.
    query->SingleQueries()->FreeAll();
    query->SetQueryName(u"Three parts"_s);
    query->SetQueryType(wqwqt_User);
    for (const char16_t* condition : Conditions) {
        // Each condition gets a sub-query of its own rather than an OR in a shared one, so
        // applying the query has three parts to run, like the three SELECTs of ApplyPlain.
        TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
        single->InitLocRegQuery(prefix);
        single->SetQueryName(QString::fromUtf16(condition));
        single->Where()->AddOr()->AddAnd(LocReg + u".LOCID"_s, QString::fromUtf16(condition), true);
    }
    return query;
}

// The system tables, the borehole type, the project's objects and the stored query, once per
// backend.
bool PrepareTables(const TBackend& backend)
{
    auto database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Bench"_s);
    try {
        database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
        // The system tables and the borehole type have to be there before the query is stored and
        // before the plain inserts below.
        BorlexBenchObjects::PrepareSystemBoreholeType(*database, Project);
        // Only needed for the call; OpenDatabase reads the stored definition back from the
        // database.
        TPJO_PrjDefs stored;
        database->PRJDEF_AddQuery(*BuiltQuery(database->OneTableSetPrefix()), Project, stored);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), GetErrorTextSingleLine(e).toUtf8().constData());
        return false;
    }
    bool ok = true;
    {
        // The connection and its query live in this block only. Qt wants no handle of a connection
        // left when removeDatabase is called, so the removal stands after the block.
        QSqlDatabase db = backend.OpenPlain();
        QSqlQuery query(db);
        db.transaction();
        query.prepare(
            u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES (?, ?, ?, ?, ?)"_s);
        // Stops at the first row that fails; the backend is then reported as not prepared.
        for (int o = 1; ok && o <= Objects; ++o) {
            query.bindValue(0, Project);
            query.bindValue(1, o);
            query.bindValue(2, u"BOREHOLE"_s);
            query.bindValue(3, QString(Project + QString::number(o).rightJustified(4, u'0') + u"BOH000"_s));
            // Project, four-digit number and a fixed ending: object 42 becomes PRJ0000042BOH000.
            query.bindValue(4, QString(u"Borehole "_s + QString::number(o)));
            ok = query.exec();
        }
        if (!ok)
            std::printf("%s: %s\n", backend.Name.c_str(), query.lastError().text().toUtf8().constData());
        db.commit();
    }
    QSqlDatabase::removeDatabase(u"plain"_s);
    return ok;
}

// The database as the program has it open, with the stored definitions of the project read.
struct TOpenDatabase
{
    // Owns everything the builder's setup points to, so it has to outlive each controller made
    // from it.
    std::unique_ptr<TWClass_Database> Database;
    TPJO_PrjDefs Definitions;
    std::unique_ptr<TWClass_ProjectParams> ProjectParams;
};

// On failure the benchmark is already marked with the error text, and the caller only has to
// return.
bool OpenDatabase(benchmark::State& state, const TBackend& backend, TOpenDatabase& open)
{
    open.Database = TW_Borlex::CreateRoot<TWClass_Database>();
    open.Database->SetPVString(1, u"Bench"_s);
    // Creates the physical database that WDODatabase() hands out on the next line, so it has to
    // come first.
    open.Database->INIT_CreatePhysicalLink(FDC_DataBase, u"Bench"_s);
    TPJO_Database& physical = *open.Database->WDODatabase();
    try {
        physical.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        // The path starting with a colon is a Qt resource, built into the program, so no file has
        // to be installed beside it.
        definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
        physical.DatabaseOTD()->AddObjectType(*definitions, u"BOREHOLE"_s, false, false);
        // Loading goes in two steps: first the list of stored definitions, then the data of the
        // one entry. The count is checked in between, since At(0) here and in ApplyBuilder relies
        // on exactly one.
        physical.PRJDEF_LoadInfo(Project, QString(), true, open.Definitions);
        if (open.Definitions.Count() != 1)
            throw EBorlexError::CreateStr(u"The stored query is missing."_s);
        physical.PRJDEF_LoadData(Project, *open.Definitions.At(0), u"Borlex30-LOCMESQUERY"_s);
    } catch (const std::exception& e) {
        state.SkipWithError(GetErrorTextSingleLine(e).toUtf8().constData());
        return false;
    }
    open.ProjectParams = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    open.ProjectParams->SetPrjID(Project);
    open.ProjectParams->SetPrjDatabaseName(u"Bench"_s);
    return true;
}

void Record(benchmark::State& state, const std::string& name, qint64 nanoseconds)
{
    // Both sides record the same 2,000 objects, so their rates compare directly as times.
    BenchRecordRate(state, name, "objects per s", Objects, nanoseconds);
}

void ApplyBuilder(benchmark::State& state, const TBackend& backend)
{
    TOpenDatabase open;
    if (!OpenDatabase(state, backend, open))
        return;
    // Points into open.Definitions and is used by all passes; the stored definition is loaded
    // once, not for each pass.
    TPJO_PrjDefObj* definition = open.Definitions.At(0);
    for (auto _ : state) {
        // A new controller for each pass, made before the clock starts. Only the save is timed:
        // running the query and writing the definition.
        TWQ_QueryBuilderController::TSetup setup;
        setup.Database = open.Database.get();
        setup.PrjDef = definition;
        setup.PrjDefs = &open.Definitions;
        setup.PrjDefsPool = Project;
        setup.NodeQuery = definition->Query();
        setup.ProjectParams = open.ProjectParams.get();
        setup.NodeHasChildren = true;
        TWQ_QueryBuilderController builder(setup);
        // An edit of the work copy: the next save runs the query again and stores it.
        builder.Changed();
        QElapsedTimer timer;
        timer.start();
        // An exception must not leave the benchmark function, so it ends this benchmark with its
        // text and the remaining ones still run.
        try {
            builder.Save(wqsqs_NoSort, false, u"Three parts"_s);
        } catch (const std::exception& e) {
            state.SkipWithError(GetErrorTextSingleLine(e).toUtf8().constData());
            return;
        }
        // The clock is read before the check, so counting the objects is not timed.
        const qint64 nanoseconds = timer.nsecsElapsed();
        // A run that found too few or too many objects would make the comparison with the plain
        // side worthless.
        if (builder.WorkQuery().ObjectCount() != Objects)
            state.SkipWithError("the builder's run found another number of objects");
        Record(state, backend.Name + " apply layer", nanoseconds);
    }
}

void ApplyPlain(benchmark::State& state, const TBackend& backend)
{
    // The same stream the program writes, made before the clock runs.
    auto query = BuiltQuery(u"BORLEX"_s);
    // The definition is turned into bytes only once, so the limit pays for writing the stream but
    // not for making it.
    const QByteArray stream = query->SaveToBytes();
    {
        QSqlDatabase db = backend.OpenPlain();
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            // The list starts empty in each pass and collects the rows of all three SELECTs, so
            // its size can be checked against 2,000.
            QStringList objects;
            QSqlQuery select(db);
            // The rows are read once from first to last, so the driver need not keep them.
            select.setForwardOnly(true);
            for (const char16_t* condition : Conditions) {
                // The condition is a constant of this program and becomes part of the statement
                // text, so the statement is prepared anew for each part; the project is bound as a
                // value.
                select.prepare(
                    u"SELECT DISTINCT PRJ_ID, LOCID, LONGNAME FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = ? "
                    "AND LOCID "_s +
                    QString::fromUtf16(condition) + u" ORDER BY LONGNAME"_s);
                select.bindValue(0, Project);
                if (!select.exec())
                    state.SkipWithError(select.lastError().text().toUtf8().constData());
                while (select.next())
                    objects.append(select.value(0).toString() +
                                   select.value(1).toString().rightJustified(4, u'0') + u"???000|"_s +
                                   select.value(2).toString());
            }
            // The transaction holds only the UPDATE. Its commit lies before the clock is read, so
            // the time includes the write being made permanent.
            db.transaction();
            QSqlQuery update(db);
            update.prepare(
                u"UPDATE BORLEX_SYS_PRJDEFS SET OBJ_NAME = ?, OBJ_DATA = ? WHERE PRJ_ID = ? AND OBJ_ID = ?"_s);
            update.bindValue(0, u"Three parts"_s);
            update.bindValue(1, stream);
            update.bindValue(2, Project);
            update.bindValue(3, 1);
            if (!update.exec())
                state.SkipWithError(update.lastError().text().toUtf8().constData());
            db.commit();
            const qint64 nanoseconds = timer.nsecsElapsed();
            if (objects.size() != Objects)
                state.SkipWithError("the limit found another number of objects");
            Record(state, backend.Name + " apply plain", nanoseconds);
        }
    }
    // After the block, when the connection and the queries using it are gone.
    QSqlDatabase::removeDatabase(u"plain"_s);
}

void RegisterBackend(const TBackend& backend)
{
    // Five passes for each side, with the time taken from the benchmark's own clock, so opening
    // the database and loading the definition do not count.
    const auto add = [&](const char* what, void (*run)(benchmark::State&, const TBackend&)) {
        benchmark::RegisterBenchmark((backend.Name + "/" + what).c_str(), run, backend)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("ApplyBuilder", ApplyBuilder);
    add("ApplyPlain", ApplyPlain);
}

// Divides the plain rate by the builder's, which is the builder's time over the plain time since
// both count the same objects. With 20,000 objects per s against 40,000, the ratio is 2.00, just
// within the aim. Nothing is printed if either rate is missing.
void PrintRatio(const std::string& backend, double aim)
{
    const auto& rates = BenchBestRates();
    const auto layer = rates.find(backend + " apply layer");
    const auto plain = rates.find(backend + " apply plain");
    if (layer == rates.end() || plain == rates.end())
        return;
    std::printf("%-10s apply   builder %10.0f objects per s   plain %10.0f objects per s   time ratio %.2f "
                "(aim <= %.2f)\n",
                backend.c_str(), layer->second, plain->second, plain->second / layer->second, aim);
}

} // namespace BenchQueryBuilderDetail

int main(int argc, char** argv)
{
    using namespace BenchQueryBuilderDetail;
    // Called first, before the program and the benchmarks allocate in earnest.
    BorlexBenchKeepFreedMemory();
    QCoreApplication app(argc, argv);
    BorlexBenchObjects::PrepareProgram();
    TWClass_StringResources::SetUserLanguage(9);
    // The hooks are installed before any backend is prepared, because PrepareTables and the
    // benchmarks already work with databases that use them.
    IBorlexDatabaseMeasurementDescription::Install(&TMeasurementDatabaseDescriptionHook::Instance());
    // The databases run their queries through the object-tree runner, as in the program.
    InstallQueryExecution();
    // PrepareTables and RegisterBackend are handed over as functions; the ratios below are printed
    // for the backends that come back.
    const std::vector<TBackend> backends = BenchRunOnBackends(argc, argv, PrepareTables, RegisterBackend);
    for (const TBackend& backend : backends)
        PrintRatio(backend.Name, 2.0);
    // Comes last, after the runs and the printing are done.
    DoneStringResources();
    return 0;
}
