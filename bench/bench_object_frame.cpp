// A multi-object frame connected to 1,000 boreholes of a registered SQLite database, aligning their
// ground levels: the frame loads every object through its loaded-object cache and takes the
// highest ground level.
//
// The limit is the least the same work takes: the same 1,000 objects loaded through the
// loaded-object cache alone and the maximum of their ground levels taken in a plain loop. Both
// sides start with an empty cache in every round; product and limit alternate, the processor time
// counts, the median of the rounds' ratios is printed.
//
//   bench_object_frame [objects]
#include "BorlexBenchDatabases.h"
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "graphics/documents/document/TW_MObjectFrameElevation.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace BenchObjectFrameDetail {

// Fills a temporary SQLite database with boreholes, opens it through a configuration written for
// the run and lets two sides look for the same highest ground level. PrepareDatabase stores the
// levels that GroundLevel computes, and main works out the expected maximum from the same
// function, so the check does not rest on what the database returns. The frame and the plain cache
// loop both clear one shared flag on a wrong maximum, and that flag decides the exit code.
constexpr int Rounds = 7;
const QString Project = u"P00001"_s;

// The levels lie between 40.00 and 49.99 and do not rise with the number: 1 gives 40.37, 27 gives
// 49.99 (27 * 37 = 999) and 1000 gives 40.00. As 37 and 1000 share no factor, the numbers 1 to
// 1000 give 1,000 different levels, so with the default count the maximum is unique and lies
// neither at the first nor at the last object.
double GroundLevel(int number)
{
    return 40.0 + (number * 37 % 1000) / 100.0;
}

// Works in two stages: TPJO_Database prepares the system tables, the borehole type and the project
// and is gone at the end of the try block; then a plain connection writes the rows. An exception
// or the first failed insert gives false, and main then ends with exit code 1.
bool PrepareDatabase(const TBenchBackend& backend, int objects)
{
    try {
        TPJO_Database database(FDC_DataBase, u"Bench"_s);
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        database.TABLES_CheckSystemTables(true);
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
        database.LOCTYPE_AddToDatabase(u"BOREHOLE"_s, *definitions);
        TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
            u"BOREHOLE"_s, definitions.get(), Project,
            TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        BorlexBenchObjects::RegisterProject(database, Project, u"Site"_s);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return false;
    }
    QSqlDatabase db = backend.OpenPlain();
    bool ok = true;
    {
        QSqlQuery registry(db);
        QSqlQuery head(db);
        // One transaction spans the inserts into both tables, so that SQLite does not commit after
        // every row.
        db.transaction();
        registry.prepare(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) "
                         "VALUES (?, ?, 'BOREHOLE', ?, ?)"_s);
        head.prepare(u"INSERT INTO BORLEX_LOC_BHHEAD (PRJ_ID, LOCID, RECID, LONGNAME, ZCOORDB) "
                     "VALUES (?, ?, 1, ?, ?)"_s);
        for (int number = 1; ok && number <= objects; ++number) {
            const QString name = u"B"_s + QString::number(number);
            registry.bindValue(0, Project);
            registry.bindValue(1, number);
            // Number 27 becomes "P000010027BOH000". The padding does not cut longer numbers, so
            // from 10,000 objects on the ident is one character longer.
            registry.bindValue(
                2, QString(Project + QString::number(number).rightJustified(4, u'0') + u"BOH000"_s));
            registry.bindValue(3, name);
            head.bindValue(0, Project);
            head.bindValue(1, number);
            head.bindValue(2, name);
            head.bindValue(3, GroundLevel(number));
            ok = registry.exec() && head.exec();
        }
        db.commit();
    }
    // The block above has ended both queries by now; Qt expects a connection's queries to be gone
    // before the connection is removed.
    BenchClosePlain(db);
    return ok;
}

// An element that shows all objects of the frame.
class TBenchAllObjectsElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TBenchAllObjectsElement)

public:
    // The boreholes are numbered from 1, so 0 matches none of them; it stands for the whole
    // result.
    void MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers) override { objectNumbers.push_back(0); }
};
BORLEX_CLASS_IMPL(TBenchAllObjectsElement, TWClass_GraphicElementar)

} // namespace BenchObjectFrameDetail

int main(int argc, char** argv)
{
    using namespace BenchObjectFrameDetail;
    QCoreApplication app(argc, argv);
    // Text that is no number becomes 0 in atoi and is raised to 1, so there is at least one object
    // to take a maximum of.
    const int objects = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1'000;
    BorlexBenchObjects::PrepareProgram();
    QTemporaryDir dir;
    const TBenchBackend backend = BenchSQLiteBackend(dir.filePath(u"bench.db"_s));
    if (!PrepareDatabase(backend, objects))
        return 1;
    {
        // The end of this block closes the file and so flushes it before CreateConfiguration is
        // given the directory. The entry 1=One names the section with the connection string;
        // OpenDB, the result and the project parameters use the same alias.
        QFile write(dir.filePath(u"BORLEX.INI"_s));
        write.open(QIODevice::WriteOnly);
        write.write((u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s + backend.ConnectionString +
                     u"\n[Database]\nUserADODatabases=0\n"_s)
                        .toUtf8());
    }
    CreateConfiguration({QString(), dir.path(), false, QString()});
    RefreshConfigDatabase();
    TWClass_Databases& databases = *CreateBorlexApplication().Databases();
    databases.InitConfigDataBases();
    TWClass_Database* database = databases.OpenDB(u"One"_s, QString(), QString(), true);
    if (!database) {
        std::printf("the database does not open\n");
        return 1;
    }
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    for (int number = 1; number <= objects; ++number)
        result->Objects()->AddLocationObject(Project, number, u"B"_s + QString::number(number));
    result->CheckAddProject(Project, u"One"_s);
    // The start value lies far below 40, so the first level replaces it; the limit's loop starts
    // from the same value.
    double expected = -1.7e38;
    for (int number = 1; number <= objects; ++number)
        expected = std::max(expected, GroundLevel(number));

    auto frame = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
    frame->FrameElevation()->SetAlignElevation(true);
    frame->Add(TW_Borlex::CreateRoot<TBenchAllObjectsElement>());
    auto projectParams = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    projectParams->SetPrjID(Project);
    projectParams->SetPrjDatabaseName(u"One"_s);

    TBenchSide product;
    TBenchSide limit;
    bool ok = true;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            TBenchTime time = BorlexBenchMeasure([&] {
                // The frame is kept over the rounds, so connecting the result again is part of the
                // measured work.
                frame->DATA_ConnectDataClass(result.get(), nullptr, 0);
                double elevation = 0;
                frame->CalcFrameElevation(elevation);
                // The doubles are compared exactly, as a level is expected back from the database
                // unchanged. ElevationFound tells a level that was found from one that was not.
                ok = ok && frame->ElevationFound() && elevation == expected;
            });
            product.Add(time, objects);
        },
        [&] {
            // The cache is made and released outside the measured part. One kept from the round
            // before would already hold the objects, and the loop would no longer measure loading.
            auto cache = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObjects>();
            TBenchTime time = BorlexBenchMeasure([&] {
                double highest = -1.7e38;
                for (int number = 1; number <= objects; ++number) {
                    const TWClass_LoadedBorlexObject* loaded =
                        cache->LoadBorlexObjectToGraphic(*database, *projectParams, number, QString());
                    highest = std::max(highest, loaded->Elevation());
                }
                ok = ok && highest == expected;
            });
            limit.Add(time, objects);
        });
    std::printf("%d boreholes on SQLite; processor time, medians of %d rounds\n", objects, Rounds);
    BorlexBenchPrintCost("frame elevation over all objects", product, limit, "object", 1.2);
    if (!ok)
        std::printf("a run did not find the highest ground level\n");
    // The frame was connected to objects of a database that belongs to the application, so it goes
    // before the application does.
    frame.reset();
    FreeBorlexApplication();
    FreeConfiguration();
    return ok ? 0 : 1;
}
