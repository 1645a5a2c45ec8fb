// Filling an object-query node: the expansion of a node whose query holds n result objects adds one
// object node per result object (under the progress window, as from 1000 results), beside a loop
// that creates the same number of bare nodes below a node (the limit). Both sides run interleaved
// at 40,000 and 80,000 objects; prints the ratio of the medians of their processor time per node
// (aim: within 2) and the growth per node from n to 2n of both (linear: the same per node). The
// fill of 40,000 runs once more under the program's own progress window, which takes every object
// as a step with its name and polls its Cancel button for every object, against the same limit.
//
//   bench_query_nodes [rounds]
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gui/TWAction.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// One fill of the query node's n objects; false when not every object got its node.
bool FillOnce(TQueryTree& tree, int n, TBenchSide& side)
{
    BorlexBenchSettleFreedMemory();
    const TBenchStopwatch watch;
    tree.Node->TreeViewUI_AddChildsOnExpand();
    side.Add(watch.Elapsed(), n / 1000.0);
    const bool complete = tree.Node->Count() == n;
    tree.Node->FreeAll();
    return complete;
}

// The same fill while the program's progress window serves the progress hooks (made and gone outside
// the time, as the program keeps one).
bool FillUnderTheWindowOnce(TQueryTree& tree, int n, TBenchSide& side)
{
    TWAction window;
    return FillOnce(tree, n, side);
}

// The limit: n bare object nodes created below the query node.
void BareOnce(TQueryTree& tree, int n, TBenchSide& side)
{
    BorlexBenchSettleFreedMemory();
    const TBenchStopwatch watch;
    for (int i = 0; i < n; ++i)
        tree.Node->AddClassToCollection<TWOMDB_Object>();
    side.Add(watch.Elapsed(), n / 1000.0);
    tree.Node->FreeAll();
}

} // namespace BenchQueryNodesDetail

int main(int argc, char** argv)
{
    using namespace BenchQueryNodesDetail;
    // The progress window is a widget: an offscreen application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BorlexBenchKeepFreedMemory();
    QTemporaryDir settings;
    ExtReg_SetRegistryFileName(settings.filePath(u"registry.ini"_s));
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 11;
    constexpr int N = 40000;
    TQueryTree treeN(N);
    TQueryTree tree2N(2 * N);
    TQueryTree bareTree(0);
    TBenchSide fillN;
    TBenchSide fill2N;
    TBenchSide fillWindowN;
    TBenchSide bareN;
    TBenchSide bare2N;
    bool complete = true;
    // A warm-up of both sides outside the timing: the first fill makes the query's names and the
    // allocator's pools.
    {
        TBenchSide warm;
        complete = FillOnce(treeN, N, warm) && complete;
        complete = FillUnderTheWindowOnce(treeN, N, warm) && complete;
        BareOnce(bareTree, N, warm);
    }
    // Both sizes of both sides in every round, each side first every other round: the machine's
    // load, as it changes, meets both alike.
    BorlexBenchInterleave(
        rounds,
        [&] {
            complete = FillOnce(treeN, N, fillN) && complete;
            complete = FillOnce(tree2N, 2 * N, fill2N) && complete;
        },
        [&] {
            BareOnce(bareTree, N, bareN);
            BareOnce(bareTree, 2 * N, bare2N);
        });
    // The fill under the progress window in rounds of its own, with its own limit rounds.
    TBenchSide bareWindowN;
    BorlexBenchInterleave(
        rounds, [&] { complete = FillUnderTheWindowOnce(treeN, N, fillWindowN) && complete; },
        [&] { BareOnce(bareTree, N, bareWindowN); });
    if (!complete) {
        std::printf("not every object got its node\n");
        return 1;
    }
    std::printf("filling a query node against creating the bare nodes, processor time, medians of %d "
                "interleaved rounds\n",
                rounds);
    BorlexBenchPrintCost("fill 40000 against bare nodes", fillN, bareN, "1000 nodes", 2);
    BorlexBenchPrintCost("fill 80000 against bare nodes", fill2N, bare2N, "1000 nodes", 2);
    BorlexBenchPrintCost("fill 40000, progress window", fillWindowN, bareWindowN, "1000 nodes", 2);
    // Per node: a linear fill costs the same per node at both sizes, as the bare nodes do.
    BorlexBenchPrintGrowth("fill 40000 -> 80000 per node", fillN, fill2N, bareN, bare2N, 1.2);
    return 0;
}
