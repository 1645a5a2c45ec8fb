// Filling an object-query node: the expansion of a node whose query holds n result objects adds one
// object node per result object (under the progress window, as from 1000 results), beside a loop
// that creates the same number of bare nodes below a node (the limit). Prints the ratio of the two
// (aim: within 2) and the growth from n to 2n of both (linear: about 2), in processor time of the
// fastest of five repetitions.
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchQueryNodesDetail {

// A database node (not connected) with one query node whose executed query holds n objects.
struct TQueryTree
{
    explicit TQueryTree(int n)
    {
        Database = TW_Borlex::CreateRoot<TWClass_Database>();
        Database->SetPVString(1, u"Bench"_s);
        Database->INIT_CreatePhysicalLink(FDC_DataBase, u"Bench"_s);
        Root = TW_Borlex::CreateRoot<TWOMDB_Database>();
        Root->SetDatabase(Database.get());
        Definition = std::make_unique<TPJO_PrjDefObj>();
        Definition->Obj_Ident = 1;
        Definition->Obj_Desc = u"LOCQUERY"_s;
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        TWClass_WQResultObjects* objects = query->QueryResult()->Objects();
        for (int i = 1; i <= n; ++i) {
            auto* object = objects->AddClassToCollection<TWClass_WQResultObject>();
            const QString number = QString::number(i % 10000).rightJustified(4, u'0');
            object->SetObjectIdent(u"P%1%2???000"_s.arg(i / 10000, 5, 10, QChar(u'0')).arg(number));
            object->SetVisName(u"Object "_s + QString::number(i));
        }
        query->Executed = true;
        query->RecCnt = n;
        Definition->Obj_TWData = std::move(query);
        Node = Root->AddClassToCollection<TWOMDB_ObjectQuery>();
        Node->ThePrjDefObj = Definition.get();
    }

    std::unique_ptr<TWClass_Database> Database;
    std::unique_ptr<TWOMDB_Database> Root;
    std::unique_ptr<TPJO_PrjDefObj> Definition;
    TWOMDB_ObjectQuery* Node = nullptr;
};

// The fastest repetition's seconds by bench and size, for the ratios printed at the end.
std::map<std::string, std::map<int, double>>& Timings()
{
    static std::map<std::string, std::map<int, double>> timings;
    return timings;
}

void Record(benchmark::State& state, const std::string& name, int n, const TBenchTime& time)
{
    state.SetIterationTime(time.CPU);
    // The fastest repetition: the others add what the machine does besides.
    double& best = Timings()[name][n];
    const double seconds = time.CPU;
    if (best == 0 || seconds < best)
        best = seconds;
}

void BM_FillQueryNode(benchmark::State& state)
{
    const int n = int(state.range(0));
    TQueryTree tree(n);
    for (auto _ : state) {
        BorlexBenchSettleFreedMemory();
        const TBenchStopwatch watch;
        tree.Node->TreeViewUI_AddChildsOnExpand();
        Record(state, "fill", n, watch.Elapsed());
        if (tree.Node->Count() != n)
            state.SkipWithError("not every object got its node");
        tree.Node->FreeAll();
    }
}

void BM_BareNodes(benchmark::State& state)
{
    const int n = int(state.range(0));
    TQueryTree tree(0);
    for (auto _ : state) {
        BorlexBenchSettleFreedMemory();
        const TBenchStopwatch watch;
        for (int i = 0; i < n; ++i)
            tree.Node->AddClassToCollection<TWOMDB_Object>();
        Record(state, "bare", n, watch.Elapsed());
        tree.Node->FreeAll();
    }
}

} // namespace BenchQueryNodesDetail

int main(int argc, char** argv)
{
    using namespace BenchQueryNodesDetail;
    QCoreApplication app(argc, argv);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QTemporaryDir settings;
    ExtReg_SetRegistryFileName(settings.filePath(u"registry.ini"_s));
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    for (auto [name, run] :
         {std::pair{"FillQueryNode", &BM_FillQueryNode}, std::pair{"BareNodes", &BM_BareNodes}})
        benchmark::RegisterBenchmark(name, run)->Arg(40000)->Arg(80000)->Iterations(5)->UseManualTime()->Unit(
            benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& timings = Timings();
    if (timings["fill"].count(40000) && timings["bare"].count(40000)) {
        const double ratio = timings["fill"][40000] / timings["bare"][40000];
        std::printf("\nfill/bare nodes at 40000 (processor time): %.2f (aim: within 2)  %s\n", ratio,
                    BorlexBenchVerdict(ratio <= 2));
        if (timings["fill"].count(80000) && timings["bare"].count(80000))
            std::printf("growth 80000/40000: fill %.2f  bare %.2f (linear: about 2)\n",
                        timings["fill"][80000] / timings["fill"][40000],
                        timings["bare"][80000] / timings["bare"][40000]);
    }
    return 0;
}
