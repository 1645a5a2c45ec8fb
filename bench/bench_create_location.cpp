// Creating objects through the new-object command: boreholes are created in the program's window as
// start parameters create them, without the window showing (the command binds its node, inserts the
// object with its master-data values, shows its node in the query of the objects created today and
// selects it); the limit is the same number of bare OBJECT_AddNew calls into another project of the
// same SQLite database. Product and limit alternate in batches of 50; the program prints the median
// processor time per object of each (wall time beside), their ratio (aim: at most 1.5) and how the
// cost of the product's last 100 objects compares with its first 100 (aim: at most 1.2, the same
// cost whatever the project holds), the limit's beside.
//
//   bench_create_location [objects]
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "BorlexEmbeddedTexts.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodIdent.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "gui/TBorlexGuiApplication.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/objectqueries/TMeasurementQueryServices.h"
#include "queries/objectqueries/TW_QuerySystemLoader.h"

#include "BorlexBenchProgram.h"
#include "BorlexBenchTiming.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchCreateLocationDetail {

constexpr int BatchSize = 50;
constexpr double Aim = 1.5;
constexpr double GrowthAim = 1.2;

int32_t RegistryRows(TPJO_Database& physical, const QString& projectID)
{
    return physical.GetRecordCount(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"*"_s,
                                   physical.GetSQLPrjID(projectID), wod_nodistinct);
}

// The processor time per object of the batches from first to last (medians of each half's batches
// would hide the growth: the mean of the batches counts).
double MeanOf(const std::vector<TBenchTime>& batches, size_t first, size_t last)
{
    double sum = 0;
    for (size_t i = first; i <= last && i < batches.size(); ++i)
        sum += batches[i].CPU;
    return sum / double(last - first + 1) / BatchSize;
}

} // namespace BenchCreateLocationDetail

using namespace BenchCreateLocationDetail;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TBorlexGuiApplication app(argc, argv);
    QTemporaryDir settings;
    BorlexBenchStartProgram(settings.filePath(u"registry.ini"_s));
    const int objects = argc > 1 ? std::max(4 * BatchSize, std::atoi(argv[1]) / BatchSize * BatchSize) : 500;

    int exitCode = 0;
    {
        TBorlexWindowDriver driver;
        driver.Start();
        CreateDatabaseWithProject(driver, u"Bench"_s, driver.Folder() + u"bench.db"_s, u"Product"_s,
                                  u"PRODUC"_s);
        CreateProject(driver, {u"Databases"_s, u"Bench"_s}, u"Limit"_s, u"Ann Field"_s, u"LIMIT1"_s);
        driver.ExpectAllWindowsSeen();
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Bench"_s);
        TPJO_Database& physical = *database->WDODatabase();
        TObjectDatabaseAccess access(physical, database);
        driver.SelectNode({u"Databases"_s, u"Bench"_s});
        const QString params = u"[Params]\nApplyFieldValues=1\nXCOORD=3500000.5\nYCOORD=5700000.25\n"
                               u"PRJID=PRODUC\nName=Borehole\nObjectType=BOREHOLE\n"_s;
        TBenchSide product;
        TBenchSide limit;
        std::vector<TBenchTime> productBatches;
        std::vector<TBenchTime> limitBatches;
        bool ok = true;
        for (int done = 0; ok && done < objects; done += BatchSize) {
            const auto runProduct = [&] {
                const int32_t before = RegistryRows(physical, u"PRODUC"_s);
                const TBenchStopwatch watch;
                for (int i = 0; i < BatchSize; ++i) {
                    // The message runs the command from the event loop, as the program's; what
                    // it posts in turn (the editor request, the bar of open commands) is handled
                    // too, without the waits of the window tests.
                    PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc, params});
                    for (int turn = 0; turn < 3; ++turn) {
                        QCoreApplication::sendPostedEvents();
                        QCoreApplication::processEvents();
                    }
                }
                productBatches.push_back(watch.Elapsed());
                product.Add(productBatches.back(), BatchSize);
                ok = ok && RegistryRows(physical, u"PRODUC"_s) == before + BatchSize;
            };
            const auto runLimit = [&] {
                const TBenchStopwatch watch;
                for (int i = 0; i < BatchSize; ++i)
                    access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"LIMIT1"_s);
                limitBatches.push_back(watch.Elapsed());
                limit.Add(limitBatches.back(), BatchSize);
            };
            if ((done / BatchSize) % 2 == 0) {
                runProduct();
                runLimit();
            } else {
                runLimit();
                runProduct();
            }
        }
        if (!ok || !driver.UnexpectedWindows().isEmpty()) {
            std::printf("the product did not create every object without a window\n");
            exitCode = 1;
        } else {
            std::printf("%d objects, batches of %d, processor time per object\n", objects, BatchSize);
            BorlexBenchPrintCost("new-object command against OBJECT_AddNew", product, limit, "object", Aim);
            const size_t batches = productBatches.size();
            const size_t hundred = 100 / BatchSize;
            const double oursFirst = MeanOf(productBatches, 0, hundred - 1);
            const double oursLast = MeanOf(productBatches, batches - hundred, batches - 1);
            const double limitFirst = MeanOf(limitBatches, 0, hundred - 1);
            const double limitLast = MeanOf(limitBatches, batches - hundred, batches - 1);
            const double growth = oursFirst > 0 ? oursLast / oursFirst : 0;
            std::printf(
                "last 100 against the first 100 objects: ours %.1f / %.1f us = %.2f   limit %.1f / %.1f us "
                "= %.2f   aim ours <= %.1f  %s\n",
                oursLast * 1e6, oursFirst * 1e6, growth, limitLast * 1e6, limitFirst * 1e6,
                limitFirst > 0 ? limitLast / limitFirst : 0, GrowthAim,
                BorlexBenchVerdict(growth <= GrowthAim));
        }
        driver.Stop();
    }
    DoneStringResources();
    return exitCode;
}
