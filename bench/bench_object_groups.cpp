// The group window's drop of a large query: the objects of a query node with N result objects are
// added to a stored group that holds N/2 of them already (AddWOMNode, members skipped), then Apply
// writes the group's definition row. On a SQLite file and (when BORLEX_TEST_PG_* name a server, see
// scripts/dbservers) on PostgreSQL, for N = 5,000 and 10,000. The limit is the simplest correct
// program for the same work: the same keys inserted into a QSet (new ones appended to a list) and
// the same stream written with one UPDATE. The program prints the times of both, their ratio (aim:
// at most 3 times the limit) and the growth of each from 5,000 to 10,000 objects (linear: about 2).
#include "BorlexBenchDatabases.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchObjects.h"

#include "BorlexEmbeddedTexts.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "queries/commands/TWQ_ObjectGroupController.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchObjectGroupsDetail {

const QString Project = u"PRJ000"_s;
const QString DatabaseName = u"Bench"_s;
constexpr int Sizes[2] = {5'000, 10'000};

using TBackend = TBenchBackend;

QString ObjectName(int id)
{
    return u"Borehole "_s + QString::number(id);
}

// A query of the project whose result holds the objects 1 .. count.
std::unique_ptr<TWClass_WQQuery> QueryOf(int count, bool group)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryExecuteType(group ? wqqet_group : wqqet_sqlselect);
    query->SetQueryResultType(wqqrt_loc);
    query->SetQueryType(wqwqt_User);
    query->SetQueryName(group ? u"Half"_s : u"All"_s);
    query->QueryResult()->CheckAddProject(Project, DatabaseName);
    for (int id = 1; id <= count; ++id)
        query->QueryResult()->Objects()->AddLocationObject(Project, id, ObjectName(id));
    query->Executed = true;
    return query;
}

// The group's node: a query node of the project.
class TGroupNode : public TWQ_CommandNode
{
public:
    TKind Kind() const override { return TKind::ObjectQuery; }
    QString ProjectID() const override { return Project; }
    QString DatabaseName() const override { return BenchObjectGroupsDetail::DatabaseName; }
};

// The dropped query node: its result objects of the project are added one by one, as the tree's
// query nodes add them.
class TQueryNode : public TGroupNode
{
public:
    explicit TQueryNode(TWClass_WQQuery& query) : FQuery(query) {}
    bool IsSameNode(const TWQ_CommandNode& other) const override { return this == &other; }
    bool AddObjectsToResult(TWClass_WQResult& result, TWQResultObjectTypes,
                            const QString& onlyFromProject) override
    {
        bool added = false;
        for (qsizetype i = 0; i < FQuery.ObjectCount(); ++i) {
            const TWClass_WQResultObject* object = FQuery.ObjectAt(i);
            if (!onlyFromProject.isEmpty() && onlyFromProject != object->PRJID())
                continue;
            if (FQuery.AddResultObject(*object, result))
                added = true;
        }
        return added;
    }

private:
    TWClass_WQQuery& FQuery;
};

bool PrepareTables(const TBackend& backend)
{
    auto database = std::make_unique<TPJO_Database>(FDC_DataBase, DatabaseName);
    try {
        database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
        BorlexBenchObjects::PrepareSystemTables(*database);
        // One stored group per size.
        TPJO_PrjDefs stored;
        for (int size : Sizes)
            database->PRJDEF_AddQuery(*QueryOf(size / 2, true), Project, stored);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), GetErrorTextSingleLine(e).toUtf8().constData());
        return false;
    }
    return true;
}

void Record(benchmark::State& state, const std::string& name, int size, qint64 nanoseconds)
{
    BenchRecordRate(state, name + " " + std::to_string(size), "objects per s", size, nanoseconds);
}

void AddLayer(benchmark::State& state, const TBackend& backend, int sizeIndex)
{
    const int size = Sizes[sizeIndex];
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->SetPVString(1, DatabaseName);
    database->INIT_CreatePhysicalLink(FDC_DataBase, DatabaseName);
    TPJO_Database& physical = *database->WDODatabase();
    TPJO_PrjDefs definitions;
    try {
        physical.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        physical.PRJDEF_LoadInfo(Project, QString(), true, definitions);
    } catch (const std::exception& e) {
        state.SkipWithError(GetErrorTextSingleLine(e).toUtf8().constData());
        return;
    }
    auto source = QueryOf(size, false);
    TQueryNode sourceNode(*source);
    TGroupNode groupNode;
    for (auto _ : state) {
        // The stored group as the node has it: its half of the objects.
        TPJO_PrjDefObj* row = definitions.GetDefObjByIdent(sizeIndex + 1, QString());
        if (!row) {
            state.SkipWithError("the stored group is missing");
            return;
        }
        row->Obj_TWData = QueryOf(size / 2, true);
        TWQ_ObjectGroupController::TSetup setup;
        setup.Database = database.get();
        setup.PrjDef = row;
        setup.PrjDefs = &definitions;
        setup.PrjDefsPool = Project;
        setup.NodeQuery = row->Query();
        setup.Node = &groupNode;
        TWQ_ObjectGroupController controller(setup);
        QElapsedTimer timer;
        timer.start();
        try {
            controller.AddWOMNode(sourceNode);
            controller.Apply(u"All of them"_s);
        } catch (const std::exception& e) {
            state.SkipWithError(GetErrorTextSingleLine(e).toUtf8().constData());
            return;
        }
        const qint64 nanoseconds = timer.nsecsElapsed();
        if (row->Query()->ObjectCount() != size)
            state.SkipWithError("the group holds another number of objects");
        Record(state, backend.Name + " group layer", size, nanoseconds);
    }
}

void AddPlain(benchmark::State& state, const TBackend& backend, int sizeIndex)
{
    const int size = Sizes[sizeIndex];
    // The stream the program writes, made before the clock runs.
    const QByteArray stream = QueryOf(size, true)->SaveToBytes();
    struct TKey
    {
        QString ProjectID;
        int Id;
        QString Name;
    };
    std::vector<TKey> dropped;
    for (int id = 1; id <= size; ++id)
        dropped.push_back({Project, id, ObjectName(id)});
    {
        QSqlDatabase db = backend.OpenPlain();
        for (auto _ : state) {
            QSet<QString> members;
            std::vector<const TKey*> list;
            for (int id = 1; id <= size / 2; ++id) {
                members.insert(Project + u'|' + QString::number(id));
                list.push_back(&dropped[static_cast<size_t>(id - 1)]);
            }
            QElapsedTimer timer;
            timer.start();
            for (const TKey& key : dropped) {
                const QString text = key.ProjectID + u'|' + QString::number(key.Id);
                if (!members.contains(text)) {
                    members.insert(text);
                    list.push_back(&key);
                }
            }
            db.transaction();
            QSqlQuery update(db);
            update.prepare(
                u"UPDATE BORLEX_SYS_PRJDEFS SET OBJ_NAME = ?, OBJ_DATA = ? WHERE PRJ_ID = ? AND OBJ_ID = ?"_s);
            update.bindValue(0, u"All of them"_s);
            update.bindValue(1, stream);
            update.bindValue(2, Project);
            update.bindValue(3, sizeIndex + 1);
            if (!update.exec())
                state.SkipWithError(update.lastError().text().toUtf8().constData());
            db.commit();
            const qint64 nanoseconds = timer.nsecsElapsed();
            if (static_cast<int>(list.size()) != size)
                state.SkipWithError("the limit holds another number of objects");
            Record(state, backend.Name + " group plain", size, nanoseconds);
        }
    }
    QSqlDatabase::removeDatabase(u"plain"_s);
}

void RegisterBackend(const TBackend& backend)
{
    for (int index = 0; index < 2; ++index) {
        const auto add = [&](const char* what, void (*run)(benchmark::State&, const TBackend&, int)) {
            benchmark::RegisterBenchmark(
                (backend.Name + "/" + what + "/" + std::to_string(Sizes[index])).c_str(), run, backend, index)
                ->Iterations(5)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        };
        add("AddAndApply", AddLayer);
        add("AddAndApplyPlain", AddPlain);
    }
}

void PrintRatio(const std::string& backend, double aim)
{
    const auto& rates = BenchBestRates();
    const auto rate = [&](const std::string& kind, int size) {
        const auto found = rates.find(backend + " group " + kind + " " + std::to_string(size));
        return found == rates.end() ? 0.0 : found->second;
    };
    for (int size : Sizes) {
        const double layer = rate("layer", size);
        const double plain = rate("plain", size);
        if (layer <= 0 || plain <= 0)
            continue;
        std::printf(
            "%-10s %6d objects   group %10.0f objects per s   plain %10.0f objects per s   time ratio "
            "%.2f (aim <= %.2f)\n",
            backend.c_str(), size, layer, plain, plain / layer, aim);
    }
    // Rates are objects per second: the time grows by twice the rate's ratio for twice the objects.
    const auto growth = [&](const std::string& kind) {
        const double small = rate(kind, Sizes[0]);
        const double large = rate(kind, Sizes[1]);
        return small > 0 && large > 0 ? 2.0 * small / large : 0.0;
    };
    std::printf("%-10s time growth 5,000 -> 10,000 objects: group %.2f, plain %.2f (linear: about 2)\n",
                backend.c_str(), growth("layer"), growth("plain"));
}

} // namespace BenchObjectGroupsDetail

int main(int argc, char** argv)
{
    using namespace BenchObjectGroupsDetail;
    BorlexBenchKeepFreedMemory();
    QCoreApplication app(argc, argv);
    BorlexBenchObjects::PrepareProgram();
    TWClass_StringResources::SetUserLanguage(9);
    const std::vector<TBackend> backends = BenchRunOnBackends(argc, argv, PrepareTables, RegisterBackend);
    for (const TBackend& backend : backends)
        PrintRatio(backend.Name, 3.0);
    DoneStringResources();
    return 0;
}
