// Creating objects through the new-object command (goal: within 1.5 times the limit): boreholes
// are created in the program's window as start parameters create them, without the window showing
// (the command binds its node, inserts the object with its master-data values, refreshes the query
// of the project's objects and selects the new node); the limit is the same number of bare
// OBJECT_AddNew calls into another project of the same SQLite database. Product and limit
// alternate in batches of 50; the program prints the median rate of each, their ratio S and the
// goal.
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

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchCreateLocationDetail {

constexpr int BatchSize = 50;
constexpr double Goal = 1.5;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int32_t RegistryRows(TPJO_Database& physical, const QString& projectID)
{
    return physical.GetRecordCount(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"*"_s,
                                   physical.GetSQLPrjID(projectID), wod_nodistinct);
}

} // namespace BenchCreateLocationDetail

using namespace BenchCreateLocationDetail;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TBorlexGuiApplication app(argc, argv);
    QTemporaryDir settings;
    ExtReg_SetRegistryFileName(settings.filePath(u"registry.ini"_s));
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        RegisterEmbeddedTextTable(table.Name, table.Record);
    InitStringResources();
    RegisterMeasurementSystemLibraryLoader();
    InstallMeasurementQueryServices();
    RegisterObjectQuerySystemLibraryStep();
    TWClass_StringResources::SetUserLanguage(9);
    RegisterDictionarySystemLibraryStep();
    const int objects = argc > 1 ? std::max(BatchSize, std::atoi(argv[1])) : 1000;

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
        std::vector<double> product;
        std::vector<double> limit;
        bool ok = true;
        for (int done = 0; ok && done < objects; done += BatchSize) {
            const auto runProduct = [&] {
                QElapsedTimer timer;
                timer.start();
                const int32_t before = RegistryRows(physical, u"PRODUC"_s);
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
                product.push_back(BatchSize / (timer.nsecsElapsed() / 1e9));
                ok = ok && RegistryRows(physical, u"PRODUC"_s) == before + BatchSize;
            };
            const auto runLimit = [&] {
                QElapsedTimer timer;
                timer.start();
                for (int i = 0; i < BatchSize; ++i)
                    access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"LIMIT1"_s);
                limit.push_back(BatchSize / (timer.nsecsElapsed() / 1e9));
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
            const double productRate = Median(product);
            const double limitRate = Median(limit);
            const double ratio = productRate > 0 ? limitRate / productRate : 0;
            std::printf("objects %d: product %.1f objects/s, limit (OBJECT_AddNew) %.1f objects/s\n", objects,
                        productRate, limitRate);
            std::printf("S = %.2f (goal: at most %.1f) %s\n", ratio, Goal, ratio <= Goal ? "met" : "NOT met");
        }
        driver.Stop();
    }
    DoneStringResources();
    return exitCode;
}
