// The general-data grid of a query: 1,000 objects of one type loaded into the object data
// editor's grid (their general data read, one summary row built per object, the grid bound to the
// rows) on a SQLite file and (when BORLEX_TEST_PG_* name a server, see scripts/dbservers) on
// PostgreSQL.
//
// The limit is loading the same 1,000 objects without a grid: their general data read into fresh
// objects through the object database access, as the editor reads them (registry units, measuring
// points marked as locked). Product and limit alternate over the runs; the
// program prints the median rate of each beside the other, their ratio S and the goal.
//
//   bench_query_mode [objects] [runs]
#include "BorlexBenchObjects.h"

#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/objecteditor/IObjectEditorUI.h"
#include "editor/objecteditor/TObjectEditorQueryMode.h"
#include "schema/objecttypes/TTableTypeSet.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace BorlexBenchObjects;

namespace BenchQueryModeDetail {

struct TResult
{
    std::vector<double> Product;
    std::vector<double> Limit;
};

bool RunBackend(const TBenchBackend& backend, int objectCount, int runs, TResult& result)
{
    TPJO_Database database(FDC_DataBase, u"Bench"_s);
    std::vector<TObjectEditorQueryObject> entries;
    try {
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        PrepareDatabase(database);
        TObjectDatabaseAccess access(database);
        for (int n = 1; n <= objectCount; ++n) {
            const auto [project, id] = BenchObjectKey(ProductProject, n);
            std::unique_ptr<TWClass_BorlexObject> object = MakeBorehole(database, project, id, 0);
            SaveNewObject(access, *object);
            entries.push_back({project, id, u"BH "_s + QString::number(n)});
        }
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
        return false;
    }

    TObjectEditorNode node;
    node.Kind = TObjectEditorNode::nk_Query;
    node.PJODatabase = &database;
    node.ObjectTypeDesc = ObjectType;
    node.QueryObjects = [&entries] { return entries; };
    TObjectEditorMemoryUI ui;
    bool ok = true;
    for (int run = 0; ok && run < runs; ++run) {
        const auto product = [&] {
            const Clock::time_point start = Clock::now();
            try {
                TObjectEditorQueryMode queryMode(ui);
                queryMode.Bind(&node, nullptr);
                queryMode.LoadQueryObjects();
                TBorlexCxGridControl* grid = ui.CreatePageGrid();
                queryMode.ShowGrid(*grid, false);
                if (grid->MainView()->RowCount() != objectCount) {
                    std::printf("%s: the grid shows %d rows\n", backend.Name.c_str(),
                                grid->MainView()->RowCount());
                    ok = false;
                }
                queryMode.FreeGrid();
                ui.FreePageGrid();
            } catch (const std::exception& e) {
                std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
                ok = false;
            }
            result.Product.push_back(double(objectCount) / SecondsSince(start));
        };
        const auto limit = [&] {
            const Clock::time_point start = Clock::now();
            try {
                TObjectDatabaseAccess access(database);
                std::vector<std::unique_ptr<TWClass_BorlexObject>> loaded;
                for (const TObjectEditorQueryObject& entry : entries) {
                    loaded.push_back(TW_Borlex::CreateRoot<TWClass_BorlexObject>());
                    access.OBJECT_LoadData(*loaded.back(), entry.ProjectID, entry.ObjectID,
                                           MakeTableTypeSet({1}), {});
                }
            } catch (const std::exception& e) {
                std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
                ok = false;
            }
            result.Limit.push_back(double(objectCount) / SecondsSince(start));
        };
        // Each side goes first every other run.
        if (run % 2 == 0) {
            product();
            limit();
        } else {
            limit();
            product();
        }
    }
    return ok;
}

} // namespace BenchQueryModeDetail

int main(int argc, char** argv)
{
    using namespace BenchQueryModeDetail;
    // The grid measures its columns with the program's fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int objectCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1'000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    PrepareProgram();
    QTemporaryDir dir;
    std::printf("%d objects of one type in the general-data grid of a query, medians over %d runs\n",
                objectCount, runs);
    for (const TBenchBackend& backend : BenchBackends(dir.filePath(u"bench.db"_s))) {
        TResult result;
        if (!RunBackend(backend, objectCount, runs, result))
            continue;
        PrintRatioLine(backend.Name, "objects into the query grid", Median(result.Product),
                       Median(result.Limit), "objects/s", 0.5);
    }
    return 0;
}
