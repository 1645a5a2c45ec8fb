// Running object queries, what users wait for when they open a query node of the object tree or a
// graphic shows a frame query for one object after the other, on a SQLite file and (when
// BORLEX_TEST_PG_* name a server, see scripts/dbservers) on PostgreSQL. Each work is set against
// its limit, the same SELECT written by hand and read plainly through QSqlQuery into a list of
// object idents and names:
//
// - a project's all-objects query over its 2,000 objects (aim: at most 2 times the limit);
// - two single queries of one query over 40,000 locations against one hand-written UNION
//   (at most 2.5 times);
// - an INTREE condition on 10,000 layer rows with a code tree of 2,000 codes against SQL IN over
//   the expanded codes (at most 3 times);
// - a frame query for 500 objects against one prepared SELECT bound 500 times (at most 1.5
//   times), and a second pass answered from the frame cache (at least 50 times faster than the
//   first).
//
// The program prints the times of each pair and their ratio.
#include "BorlexBenchDatabases.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchObjects.h"
#include "TW_FakeDictionaries.h"

#include "BorlexEmbeddedTexts.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/objectqueries/sql/TW_WQFrameQuery.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchObjectQueriesDetail {

// Measures object queries in pairs: a function that runs the program's query classes and one that
// reads the same data with handwritten SQL. PrepareTables fills the tables once per backend, and
// the constants and ident helpers here fix both the stored rows and the counts the runs check
// against. The functions of a pair file their rates under names made of backend, work and side,
// and PrintRatio finds them again by those names after the benchmarks have run. A changed name or
// fill pattern therefore has to be changed on both sides.
constexpr int ProjectCount = 20;
constexpr int ObjectsPerProject = 2'000;
// Must not exceed ObjectsPerProject: the layers belong to the first boreholes of project 0, and a
// layer without a register row would drop out of the join.
constexpr int LayerBoreholes = 1'000;
constexpr int LayersPerBorehole = 10;
// The layers use twice as many codes, so half of the codes they hold lie outside the tree.
constexpr int TreeCodes = 2'000;
constexpr int FrameObjects = 500;
constexpr int SamplesPerObject = 3;

const QString LocReg = u"BORLEX_LOC_LOCREG"_s;
const QString Layers = u"BORLEX_LOC_BHLAYER"_s;
const QString Samples = u"BORLEX_LOC_PRBREG"_s;

// Project 0 is "PRJ000", which ProjectPlain spells out in its SQL. The idents stay six characters
// long up to project 999.
QString ProjectID(int project)
{
    return u"PRJ"_s + QString::number(project).rightJustified(3, u'0');
}

// Number 7 gives "C0007". Four digits are enough for the 2 * TreeCodes codes in use, C0000 to
// C3999.
QString Code(int number)
{
    return u"C"_s + QString::number(number).rightJustified(4, u'0');
}

using TBackend = TBenchBackend;

// The name is the key under which PrintRatio and main look the rate up. Both sides of a pair must
// pass the same number of units, or the quotient of their rates is no longer a ratio of times.
void Record(benchmark::State& state, const std::string& name, double units, qint64 nanoseconds)
{
    BenchRecordRate(state, name, "per s", units, nanoseconds);
}

// The registers, the default borehole type and its layers, filled once per backend: 20 projects
// of 2,000 boreholes; ten layers of each of the first 1,000 boreholes of PRJ000 (codes C0000 to
// C3999 in turn) and three samples of each of its first 500.
bool PrepareTables(const TBackend& backend)
{
    auto database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Bench"_s);
    try {
        database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
        // A server keeps the tables of an earlier run: the table set starts empty.
        BorlexBenchObjects::PrepareSystemBoreholeType(*database, ProjectID(0));
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), GetErrorTextSingleLine(e).toUtf8().constData());
        return false;
    }
    bool ok = true;
    {
        QSqlDatabase db = backend.OpenPlain();
        QSqlQuery query(db);
        // The 40,000 register rows, 10,000 layers and 1,500 samples go into one transaction, which
        // spares a commit per row.
        db.transaction();
        query.prepare(
            u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES (?, ?, ?, ?, ?)"_s);
        // The flag is tested in both loops, so the first failed insert ends the whole fill. LOCID
        // starts again at 1 in every project; only PRJ_ID and LOCID together name a borehole.
        for (int p = 0; ok && p < ProjectCount; ++p)
            for (int o = 1; ok && o <= ObjectsPerProject; ++o) {
                query.bindValue(0, ProjectID(p));
                query.bindValue(1, o);
                query.bindValue(2, u"BOREHOLE"_s);
                query.bindValue(
                    3, QString(ProjectID(p) + QString::number(o).rightJustified(4, u'0') + u"BOH000"_s));
                query.bindValue(4, QString(u"Borehole "_s + QString::number(o)));
                ok = query.exec();
            }
        query.prepare(
            u"INSERT INTO BORLEX_LOC_BHLAYER (PRJ_ID, LOCID, RECID, DEPTH, SOIL) VALUES (?, ?, ?, ?, ?)"_s);
        // One index gives borehole and layer: i = 25 is layer 6 of borehole 3, at depth 6.0.
        for (int i = 0; ok && i < LayerBoreholes * LayersPerBorehole; ++i) {
            query.bindValue(0, ProjectID(0));
            query.bindValue(1, i / LayersPerBorehole + 1);
            query.bindValue(2, i % LayersPerBorehole + 1);
            query.bindValue(3, double(i % LayersPerBorehole + 1));
            // As 7 and 4,000 share no factor, the codes pass through all 4,000 values before one
            // repeats: i = 1 gives C0007 and i = 572 gives C0004 (4004 - 4000). TreeBoreholes
            // repeats this formula to know the expected count, so the two must change together.
            query.bindValue(4, Code(i * 7 % (2 * TreeCodes)));
            ok = query.exec();
        }
        query.prepare(
            u"INSERT INTO BORLEX_LOC_PRBREG (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
        // Here i = 4 is sample 2 of borehole 2, with INVZBEG 2.0 and INVZEND 2.5.
        for (int i = 0; ok && i < FrameObjects * SamplesPerObject; ++i) {
            const int object = i / SamplesPerObject + 1;
            const int sample = i % SamplesPerObject + 1;
            query.bindValue(0, ProjectID(0));
            query.bindValue(1, object);
            query.bindValue(2, sample);
            // That sample gets "PRJ0000002PRB002": the first ten characters are those of its
            // borehole's INVID, the rest tells the sample apart.
            query.bindValue(3, QString(ProjectID(0) + QString::number(object).rightJustified(4, u'0') +
                                       u"PRB"_s + QString::number(sample).rightJustified(3, u'0')));
            query.bindValue(4, double(sample));
            query.bindValue(5, sample + 0.5);
            query.bindValue(6, QString(u"S"_s + QString::number(sample)));
            ok = query.exec();
        }
        if (!ok)
            std::printf("%s: %s\n", backend.Name.c_str(), query.lastError().text().toUtf8().constData());
        db.commit();
    }
    // The connection object and its query ended with the block above; Qt requires that before a
    // connection is removed. The name is free again for the next OpenPlain.
    QSqlDatabase::removeDatabase(u"plain"_s);
    return ok;
}

// The database object of a run: connected, with the borehole type registered as an opened database
// has it.
std::unique_ptr<TPJO_Database> OpenDatabase(benchmark::State& state, const TBackend& backend)
{
    // Callers get null when the database could not be opened or the type not registered, and
    // return before their measuring loop. They own the object otherwise, so each benchmark run
    // works on its own connected database.
    std::unique_ptr<TPJO_Database> database = BenchOpenDatabase<TPJO_Database>(state, backend);
    if (!database)
        return nullptr;
    try {
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
        database->DatabaseOTD()->AddObjectType(*definitions, u"BOREHOLE"_s, false, false);
    } catch (const std::exception& e) {
        state.SkipWithError(GetErrorTextSingleLine(e).toUtf8().constData());
        return nullptr;
    }
    return database;
}

// The limit: the statement read plainly, every row an ident and a name.
qint64 PlainRead(benchmark::State& state, const TBackend& backend, const QString& sql, int expected)
{
    // The clock starts after the connection is open and stops when the last row is in the list, so
    // it covers execution, reading and building the strings. The statement must return project,
    // LOCID and name in this order, as the columns are read by position. If it fails, no row is
    // read and the count check fails too.
    qint64 nanoseconds = 0;
    {
        QSqlDatabase db = backend.OpenPlain();
        QSqlQuery query(db);
        // Forward-only reading spares Qt from keeping rows for going back, which keeps the limit
        // low.
        query.setForwardOnly(true);
        QElapsedTimer timer;
        timer.start();
        if (!query.exec(sql))
            state.SkipWithError(query.lastError().text().toUtf8().constData());
        QStringList objects;
        while (query.next())
            objects.append(query.value(0).toString() + query.value(1).toString().rightJustified(4, u'0') +
                           u"???000|"_s + query.value(2).toString());
        nanoseconds = timer.nsecsElapsed();
        if (objects.size() != expected)
            state.SkipWithError("the limit found another number of objects");
    }
    QSqlDatabase::removeDatabase(u"plain"_s);
    return nanoseconds;
}

// Runs the query through the object-tree runner.
qint64 LayerRun(benchmark::State& state, TPJO_Database& database, TWClass_WQQuery& query,
                const TWClass_ProjectParams* project, int expected)
{
    // Only ExecuteWOMQuery is timed; the runner is made before the clock starts. The objects found
    // end up in the query itself, which is why its ObjectCount is checked afterwards. Callers pass
    // a null project when the query is to cover all projects.
    auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    QElapsedTimer timer;
    timer.start();
    runner->ExecuteWOMQuery(database, query, project, WQParamsSource(tsqps_DefaultValue));
    const qint64 nanoseconds = timer.nsecsElapsed();
    if (query.ObjectCount() != expected) {
        const std::string message = "the query found " + std::to_string(query.ObjectCount()) +
                                    " objects, not " + std::to_string(expected);
        state.SkipWithError(message.c_str());
    }
    return nanoseconds;
}

void ProjectQuery(benchmark::State& state, const TBackend& backend)
{
    auto database = OpenDatabase(state, backend);
    if (!database)
        return;
    auto project = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    // The project narrows the query to PRJ000, 2,000 of the 40,000 registered objects.
    project->SetPrjID(ProjectID(0));
    for (auto _ : state) {
        // The query is built anew for each iteration, because a run leaves its result objects in
        // it.
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->InitLocTypeQuery(QString(), database->OneTableSetPrefix());
        Record(state, backend.Name + " project layer", ObjectsPerProject,
               LayerRun(state, *database, *query, project.get(), ObjectsPerProject));
    }
}

void ProjectPlain(benchmark::State& state, const TBackend& backend)
{
    // The DISTINCT removes nothing here, since PRJ_ID and LOCID already differ from row to row; it
    // is part of the work the statement stands for, as is the sorting by name.
    for (auto _ : state)
        Record(state, backend.Name + " project plain", ObjectsPerProject,
               PlainRead(
                   state, backend,
                   u"SELECT DISTINCT PRJ_ID, LOCID, LONGNAME FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = 'PRJ000' "
                   "ORDER BY LONGNAME"_s,
                   ObjectsPerProject));
}

void UnionQuery(benchmark::State& state, const TBackend& backend)
{
    auto database = OpenDatabase(state, backend);
    if (!database)
        return;
    const int all = ProjectCount * ObjectsPerProject;
    for (auto _ : state) {
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->InitLocTypeQuery(QString(), database->OneTableSetPrefix());
        // This single query joins the one the query already has from InitLocTypeQuery, so the
        // runner has two results to unite.
        TWClass_WQSingleQuery* firstHalf = query->SingleQueries()->AddSingleQuery();
        firstHalf->InitLocRegQuery(database->OneTableSetPrefix());
        // The condition matches 1,000 boreholes in each of the 20 projects, and the other single
        // query finds those 20,000 as well. The expected count stays 40,000, so the run also
        // checks that duplicates are merged.
        firstHalf->Where()->AddOr()->AddAnd(LocReg + u".LOCID"_s, u"<=1000"_s, true);
        Record(state, backend.Name + " union layer", all, LayerRun(state, *database, *query, nullptr, all));
    }
}

void UnionPlain(benchmark::State& state, const TBackend& backend)
{
    const int all = ProjectCount * ObjectsPerProject;
    // UNION drops the 20,000 rows that both SELECTs return. With UNION ALL the list would hold
    // 60,000 entries and the count check would fail.
    for (auto _ : state)
        Record(
            state, backend.Name + " union plain", all,
            PlainRead(
                state, backend,
                u"SELECT PRJ_ID, LOCID, LONGNAME FROM BORLEX_LOC_LOCREG UNION SELECT PRJ_ID, LOCID, LONGNAME "
                "FROM BORLEX_LOC_LOCREG WHERE LOCID <= 1000"_s,
                all));
}

// The boreholes whose layers hold a code of the tree (every second code of the layers).
int TreeBoreholes()
{
    // Works the count out from the fill formula without asking a database, so it can check both
    // tree runs. Borehole index 28 counts, as its first code is 1960; index 29 does not, as its
    // codes run from 2030 to 2093, all outside the tree. With the present constants 528 of the
    // 1,000 boreholes count.
    int count = 0;
    for (int b = 0; b < LayerBoreholes; ++b) {
        bool found = false;
        for (int l = 0; l < LayersPerBorehole && !found; ++l)
            found = (b * LayersPerBorehole + l) * 7 % (2 * TreeCodes) < TreeCodes;
        count += found ? 1 : 0;
    }
    return count;
}

void TreeQuery(benchmark::State& state, const TBackend& backend)
{
    auto database = OpenDatabase(state, backend);
    if (!database)
        return;
    TW_FakeDictionaries dictionaries;
    TW_FakeDictionary& soil = dictionaries.AddDictionary(u"DINBODEN"_s);
    soil.AddCode(u"ROOT"_s, u"Root"_s);
    soil.AddTreeNode(QString(), u"ROOT"_s);
    // All 4,000 codes go into the dictionary, but only the first 2,000 are hung below ROOT. The
    // others are known codes that INTREE ('ROOT') must leave out.
    for (int c = 0; c < 2 * TreeCodes; ++c) {
        soil.AddCode(Code(c), Code(c));
        if (c < TreeCodes)
            soil.AddTreeNode(u"ROOT"_s, Code(c));
    }
    // Declared after the dictionaries, so it ends before they do and the registration does not
    // outlive them.
    const TBorlexDictionaryRegistrationScope scope(dictionaries);
    const int expected = TreeBoreholes();
    for (auto _ : state) {
        TWClass_WQSingleQuery* single = nullptr;
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->SetQueryResultType(wqqrt_loc);
        single = query->SingleQueries()->AddSingleQuery();
        single->Tables()->AddTables({LocReg, Layers});
        // The join needs PRJ_ID as well as LOCID: borehole 1 exists in all 20 projects, and by
        // LOCID alone a layer of PRJ000 would match 20 register rows.
        single->TemplateDef()->TemplateJoin()->SetFrom(
            LocReg + u" INNER JOIN "_s + Layers + u" ON ("_s + LocReg + u".PRJ_ID = "_s + Layers +
            u".PRJ_ID) AND ("_s + LocReg + u".LOCID = "_s + Layers + u".LOCID)"_s);
        // The fields come from the register although the condition is on the layers, because the
        // result consists of boreholes and not of layers.
        single->SetDefaultTemplateFieldsToTable(LocReg, templateFields_Where);
        single->SetDefaultTemplateFieldsToTable(LocReg, templateFields_Dest);
        single->Where()->AddOr()->AddAnd(Layers + u".SOIL"_s, u"INTREE ('ROOT')"_s, true);
        // The units are the 10,000 layer rows searched, not the boreholes found; TreePlain counts
        // the same way.
        Record(state, backend.Name + " tree layer", LayerBoreholes * LayersPerBorehole,
               LayerRun(state, *database, *query, nullptr, expected));
    }
}

void TreePlain(benchmark::State& state, const TBackend& backend)
{
    // The list is expanded before any clock runs, so the limit does not pay for walking a tree.
    // ROOT itself is left out, as no layer holds it.
    QStringList codes;
    for (int c = 0; c < TreeCodes; ++c)
        codes.append(u'\'' + Code(c) + u'\'');
    // DISTINCT is needed because a borehole with several matching layers would otherwise appear
    // once for each of them.
    const QString sql =
        u"SELECT DISTINCT L.PRJ_ID, L.LOCID, L.LONGNAME FROM BORLEX_LOC_LOCREG L INNER JOIN "
        "BORLEX_LOC_BHLAYER B ON (L.PRJ_ID = B.PRJ_ID) AND (L.LOCID = B.LOCID) WHERE B.SOIL IN ("_s +
        codes.join(u',') + u')';
    const int expected = TreeBoreholes();
    for (auto _ : state)
        Record(state, backend.Name + " tree plain", LayerBoreholes * LayersPerBorehole,
               PlainRead(state, backend, sql, expected));
}

void FrameQuery(benchmark::State& state, const TBackend& backend)
{
    auto database = OpenDatabase(state, backend);
    if (!database)
        return;
    for (auto _ : state) {
        TWClass_WQSingleQuery* single = nullptr;
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->SetQueryResultType(wqqrt_mes);
        single = query->SingleQueries()->AddSingleQuery();
        single->Tables()->AddTable(Samples);
        single->TemplateDef()->TemplateJoin()->SetFrom(Samples);
        single->SetDefaultTemplateFieldsToTable(Samples, templateFields_Dest);
        // A new frame query object for each iteration makes the first pass start without cached
        // results. The second pass below uses the same object and the same idents, so it can be
        // answered from the cache.
        auto frames = TW_Borlex::CreateRoot<TWClass_WQFrameQuery>();
        QStringList ids;
        for (int o = 1; o <= FrameObjects; ++o)
            ids.append(ProjectID(0) + QString::number(o).rightJustified(4, u'0') + u"???000"_s);
        int rows = 0;
        QElapsedTimer timer;
        timer.start();
        // Reading the record count makes sure each result table is there, and the sum is checked
        // against 500 * 3 = 1,500 rows once both passes are over.
        for (const QString& id : ids)
            rows += frames->CurrentFrameResultNeeded(*database, *single, tmofot_location, id, nullptr, false)
                        ->ResultTable->RecordCount();
        Record(state, backend.Name + " frame layer", FrameObjects, timer.nsecsElapsed());
        timer.restart();
        for (const QString& id : ids)
            frames->CurrentFrameResultNeeded(*database, *single, tmofot_location, id, nullptr, false);
        Record(state, backend.Name + " frame cached", FrameObjects, timer.nsecsElapsed());
        if (rows != FrameObjects * SamplesPerObject)
            state.SkipWithError("the frame query found another number of rows");
    }
}

void FramePlain(benchmark::State& state, const TBackend& backend)
{
    for (auto _ : state) {
        {
            QSqlDatabase db = backend.OpenPlain();
            QSqlQuery query(db);
            query.setForwardOnly(true);
            QElapsedTimer timer;
            timer.start();
            // Preparing is inside the measured time but happens once; the loop then only binds and
            // executes.
            query.prepare(u"SELECT * FROM BORLEX_LOC_PRBREG WHERE (PRJ_ID = ?) AND (LOCID = ?)"_s);
            int rows = 0;
            for (int o = 1; o <= FrameObjects; ++o) {
                query.bindValue(0, ProjectID(0));
                query.bindValue(1, o);
                query.exec();
                // Each object gets its own table with every column as text, since a frame query
                // also delivers whole rows and not just idents.
                std::vector<QStringList> table;
                while (query.next()) {
                    QStringList row;
                    for (int c = 0; c < query.record().count(); ++c)
                        row.append(query.value(c).toString());
                    table.push_back(std::move(row));
                    ++rows;
                }
            }
            Record(state, backend.Name + " frame plain", FrameObjects, timer.nsecsElapsed());
            if (rows != FrameObjects * SamplesPerObject)
                state.SkipWithError("the limit found another number of rows");
        }
        // This stands outside the inner block, so that the query and the connection object are
        // gone before the connection is removed.
        QSqlDatabase::removeDatabase(u"plain"_s);
    }
}

void RegisterBackend(const TBackend& backend)
{
    // With manual time the library takes the time the benchmark reports, so building queries and
    // opening connections stay out of it. The iteration count is fixed at 3 because the library
    // would otherwise choose it itself.
    const auto add = [&](const char* what, void (*run)(benchmark::State&, const TBackend&)) {
        benchmark::RegisterBenchmark((backend.Name + "/" + what).c_str(), run, backend)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("ProjectQuery", ProjectQuery);
    add("ProjectPlain", ProjectPlain);
    add("UnionQuery", UnionQuery);
    add("UnionPlain", UnionPlain);
    add("TreeQuery", TreeQuery);
    add("TreePlain", TreePlain);
    add("FrameQuery", FrameQuery);
    add("FramePlain", FramePlain);
}

// Times are compared: the layer's time as a multiple of the limit's.
void PrintRatio(const std::string& backend, const char* work, const char* limit, double aim)
{
    // The rates are units per second, so dividing the limit's rate by the layer's gives the
    // layer's time as a multiple of the limit's: 50,000 against 20,000 per second is 2.50. If
    // either rate is missing, for instance after a failed run, nothing is printed.
    const auto& rates = BenchBestRates();
    const auto layer = rates.find(backend + " " + work + " layer");
    const auto plain = rates.find(backend + " " + work + " " + limit);
    if (layer == rates.end() || plain == rates.end())
        return;
    std::printf("%-10s %-8s layer %10.0f per s   %-6s %10.0f per s   time ratio %.2f (aim <= %.2f)\n",
                backend.c_str(), work, layer->second, limit, plain->second, plain->second / layer->second,
                aim);
}

} // namespace BenchObjectQueriesDetail

int main(int argc, char** argv)
{
    using namespace BenchObjectQueriesDetail;
    BorlexBenchKeepFreedMemory();
    QCoreApplication app(argc, argv);
    // The field names of the system tables come from the text tables.
    BorlexBenchObjects::PrepareProgram();
    TWClass_StringResources::SetUserLanguage(9);
    // Opened databases get the measurement description of the measurement data model, as in the
    // program.
    IBorlexDatabaseMeasurementDescription::Install(&TMeasurementDatabaseDescriptionHook::Instance());
    // This fills the tables, registers the benchmarks and runs them; the rates can be read only
    // after it returns.
    const std::vector<TBackend> backends = BenchRunOnBackends(argc, argv, PrepareTables, RegisterBackend);
    for (const TBackend& backend : backends) {
        PrintRatio(backend.Name, "project", "plain", 2.0);
        PrintRatio(backend.Name, "union", "plain", 2.5);
        PrintRatio(backend.Name, "tree", "plain", 3.0);
        // This compares the first frame pass with the limit; the cached pass has its own line
        // below.
        PrintRatio(backend.Name, "frame", "plain", 1.5);
        const auto& rates = BenchBestRates();
        // Both passes count 500 objects, so the quotient of their rates is directly how many times
        // faster the second one is.
        const auto cached = rates.find(backend.Name + " frame cached");
        const auto first = rates.find(backend.Name + " frame layer");
        if (cached != rates.end() && first != rates.end())
            std::printf("%-10s cached frame pass %.0f times faster than the first (aim >= 50)\n",
                        backend.Name.c_str(), cached->second / first->second);
    }
    DoneStringResources();
    // A missed aim shows only in the printed lines; the exit code stays 0.
    return 0;
}
