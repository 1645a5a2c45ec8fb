// Cross sections: what a user waits for when a section takes its objects.
//
// 1. Gauss-Krueger positions, 10^6 conversions from geographic coordinates and back on the Bessel
//    ellipsoid, against PROJ's transverse Mercator of the same strip (proj_trans, forward and
//    inverse). Aim: at most 2 times PROJ's time.
// 2. 200 objects of a query result added to a section and sorted along it, against reading their
//    200 registry rows alone with one prepared statement over a plain Qt connection (the least a
//    program that adds them must do). Aim: at most 3 times.
// 3. The section of those objects with its four default scenes rebuilt (every object loaded and
//    framed), against reading their rows and loading the 200 objects alone. Aim: at most 3 times.
// 4. A site plan of 2,000 objects started with labels and tag lines, against the same start without
//    them. Aim: at most 4 times; the second check cycle builds again only the labels and tag lines
//    the placement had taken out (no free place), and leaves the graphic's element count as it was.
//
// Processor time, medians of the rounds; each side runs first every other round. A ratio beyond
// its aim is printed "NOT MET".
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
#include "foundation/util/TW_GaussKrueger.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "logs/elements/TLogElementKindsHook.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "sections/hooks/TSectionDispatchHook.h"
#include "sections/hooks/TSectionElementKindsHook.h"
#include "sections/hooks/TSectionExportHook.h"
#include "sections/hooks/TSectionsHook.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanScenes.h"

#include <QGuiApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <proj.h>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchSectionsDetail {

constexpr int Rounds = 7;
constexpr int Conversions = 1'000'000;
constexpr int Objects = 200;
constexpr int PlanObjects = 2000;
// A plan start loads 2,000 objects: fewer rounds keep the run short.
constexpr int PlanRounds = 3;
const QString Project = u"SEC001"_s;

struct TProjDeleter
{
    void operator()(PJ* pj) const { proj_destroy(pj); }
};

// A geographic position of the n-th conversion: a grid over strip 3 (7.5 to 10.5 degrees east).
void PositionOf(int n, double& latitude, double& longitude)
{
    latitude = 47.5 + (n % 1000) * 0.007;
    longitude = 7.5 + (n / 1000 % 1000) * 0.003;
}

// Both sides sum what they compute, so that none of it is left out; both sums must agree.
double OursConversions()
{
    double sum = 0;
    for (int n = 0; n < Conversions; ++n) {
        double latitude = 0;
        double longitude = 0;
        PositionOf(n, latitude, longitude);
        double r = 0;
        double h = 0;
        GeographicToGaussKrueger(latitude, longitude, 9, r, h);
        GaussKruegerToGeographic(r, h, latitude, longitude);
        sum += r + h + latitude + longitude;
    }
    return sum;
}

double ProjConversions(PJ* tmerc)
{
    double sum = 0;
    for (int n = 0; n < Conversions; ++n) {
        double latitude = 0;
        double longitude = 0;
        PositionOf(n, latitude, longitude);
        const PJ_COORD geographic = proj_coord(proj_torad(longitude), proj_torad(latitude), 0, 0);
        const PJ_COORD grid = proj_trans(tmerc, PJ_FWD, geographic);
        const PJ_COORD back = proj_trans(tmerc, PJ_INV, grid);
        sum += grid.xy.x + grid.xy.y + proj_todeg(back.lp.phi) + proj_todeg(back.lp.lam);
    }
    return sum;
}

bool CompareConversions()
{
    std::unique_ptr<PJ, TProjDeleter> tmerc(
        proj_create(PJ_DEFAULT_CTX, "+proj=tmerc +lat_0=0 +lon_0=9 +k=1 +x_0=3500000 +y_0=0 +ellps=bessel"));
    if (!tmerc) {
        std::printf("PROJ does not make the transverse Mercator\n");
        return false;
    }
    TBenchSide ours;
    TBenchSide limit;
    double oursSum = 0;
    double limitSum = 0;
    BorlexBenchInterleave(
        Rounds, [&] { ours.Add(BorlexBenchMeasure([&] { oursSum = OursConversions(); }), Conversions); },
        [&] {
            limit.Add(BorlexBenchMeasure([&] { limitSum = ProjConversions(tmerc.get()); }), Conversions);
        });
    std::printf("%d Gauss-Krueger conversions there and back; processor time, medians of %d rounds\n",
                Conversions, Rounds);
    BorlexBenchPrintCost("Gauss-Krueger against PROJ tmerc", ours, limit, "position", 2.0);
    // The ellipsoids differ in the tenth digit of the flattening: a tenth of a millimetre a
    // position at most.
    const bool agree = std::fabs(oursSum - limitSum) < Conversions * 1e-4;
    if (!agree)
        std::printf("the two sums disagree: %.6f against %.6f\n", oursSum, limitSum);
    return agree;
}

bool PrepareDatabase(const TBenchBackend& backend)
{
    try {
        TPJO_Database database(FDC_DataBase, u"Bench"_s);
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        BorlexBenchObjects::PrepareSystemBoreholeType(database, Project);
        BorlexBenchObjects::RegisterProject(database, Project, u"Sections"_s);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return false;
    }
    QSqlDatabase db = backend.OpenPlain();
    bool ok = true;
    {
        QSqlQuery registry(db);
        db.transaction();
        registry.prepare(
            u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, XCOORD, YCOORD, ZCOORDB, "
            "ZCOORDE, SHORTNAME, LONGNAME) VALUES (?, ?, 'BOREHOLE', ?, ?, ?, ?, ?, ?, ?)"_s);
        // The section's objects first, the plan's further ones spread over 50 x 6 km after them.
        for (int number = 1; ok && number <= PlanObjects; ++number) {
            const int spread = number <= Objects ? Objects : PlanObjects;
            registry.bindValue(0, Project);
            registry.bindValue(1, number);
            registry.bindValue(
                2, QString(Project + QString::number(number).rightJustified(4, u'0') + u"BOH000"_s));
            registry.bindValue(3, 3500000.0 + (number * 7919 % spread) * 25.0);
            registry.bindValue(4, 5800000.0 + number * 3.0);
            registry.bindValue(5, 40.0 + number % 10);
            registry.bindValue(6, 10.0);
            registry.bindValue(7, QString(u"B"_s + QString::number(number)));
            registry.bindValue(8, QString(u"Borehole "_s + QString::number(number)));
            ok = registry.exec();
        }
        db.commit();
    }
    BenchClosePlain(db);
    return ok;
}

// The registry rows alone: one prepared statement, one row per object.
int ReadRegistryRows(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.prepare(
        u"SELECT XCOORD, YCOORD, ZCOORDB, ZCOORDE, SHORTNAME, LONGNAME, EPSG FROM BORLEX_LOC_LOCREG "
        "WHERE PRJ_ID = ? AND LOCID = ?"_s);
    int read = 0;
    for (int number = 1; number <= Objects; ++number) {
        query.bindValue(0, Project);
        query.bindValue(1, number);
        if (query.exec() && query.next() && query.value(0).toDouble() != 0)
            ++read;
    }
    return read;
}

// A graphic whose master section holds the objects of the result projected onto a line along the
// eastings, with its default scenes (log, name, both depth scales).
std::unique_ptr<TWClass_Graphic> SectionOfObjects(TWClass_WQResult& result)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* section = static_cast<TWClass_Section*>(graphic->MasterCross());
    section->SectionScenes()->CheckDefaultScenes();
    section->AddQueryResultObjects(result);
    auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    auto* polyline = elements->AddClassToCollection<TWClass_DrawPolyLine>();
    polyline->PolyPoints()->AddPoint(0, 0, 3499990, 5800300, false);
    polyline->PolyPoints()->AddPoint(0, 0, 3505010, 5800300, false);
    section->LoadSectionLine(*elements);
    TWClass_SectionObjects* objects = section->SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (objects->Object(i)->PositionType() == TSectionPositionType::spt_none)
            section->CheckVerticalIntersection(*objects->Object(i));
    section->WorkStarted = true;
    return graphic;
}

// The hooks of the sections and the log elements, as the program installs them, while it lives.
struct TProgramHooks
{
    TProgramHooks()
    {
        TSectionsHook::Install();
        TSectionExportHook::Install();
        TSectionDispatchHook::Install();
        TSectionElementKindsHook::Install();
        TLogElementKindsHook::Install();
    }
    ~TProgramHooks()
    {
        TLogElementKindsHook::Remove();
        TSectionElementKindsHook::Remove();
        TSectionDispatchHook::Remove();
        TSectionExportHook::Remove();
        TSectionsHook::Remove();
    }
    TProgramHooks(const TProgramHooks&) = delete;
    TProgramHooks& operator=(const TProgramHooks&) = delete;
};

// The project of the bench's database "One".
std::unique_ptr<TWClass_ProjectParams> ProjectOfDatabase()
{
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    params->SetPrjID(Project);
    params->SetPrjDatabaseName(u"One"_s);
    return params;
}

// A query result of the objects 1 to count of the project.
std::unique_ptr<TWClass_WQResult> ResultOfObjects(int count)
{
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    for (int number = 1; number <= count; ++number)
        result->Objects()->AddLocationObject(Project, number, u"Borehole "_s + QString::number(number));
    result->CheckAddProject(Project, u"One"_s);
    return result;
}

// 3. The section rebuilt with every object (each loaded from the database and drawn with the four
//    scenes), against reading the objects' rows and loading the objects alone.
bool CompareRecalculation(TWClass_WQResult& result, TWClass_Database& database, QSqlDatabase& db)
{
    bool ok = true;
    const std::unique_ptr<TWClass_ProjectParams> projectParams = ProjectOfDatabase();
    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            std::unique_ptr<TWClass_Graphic> graphic = SectionOfObjects(result);
            auto* section = static_cast<TWClass_Section*>(graphic->MasterCross());
            ours.Add(BorlexBenchMeasure([&] {
                         section->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
                     }),
                     Objects);
            qsizetype framed = 0;
            for (qsizetype i = 0; i < section->SectionObjects()->Count(); ++i)
                framed += section->SectionObjects()->Object(i)->ObjectFrame ? 1 : 0;
            ok = ok && framed == Objects;
        },
        [&] {
            auto cache = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObjects>();
            limit.Add(BorlexBenchMeasure([&] {
                          int loaded = ReadRegistryRows(db);
                          for (int number = 1; number <= Objects; ++number)
                              loaded += cache->LoadBorlexObjectToGraphic(database, *projectParams, number, QString())
                                            ? 1
                                            : 0;
                          ok = ok && loaded == 2 * Objects;
                      }),
                      Objects);
        });
    BorlexBenchPrintCost("section of 4 scenes rebuilt against loading its objects", ours, limit, "object", 3.0);
    if (!ok)
        std::printf("a rebuild did not frame, or the limit did not load, every object\n");
    return ok;
}

// 4. A layout's overview plan of 2,000 objects started with its four default scenes (frame,
//    symbol, tag line and label: every label placed), against the same start with the tag-line and
//    label scenes hidden; a second check cycle builds again only the labels the placement took out.
bool CompareSitePlan()
{
    const std::unique_ptr<TWClass_WQResult> result = ResultOfObjects(PlanObjects);
    TBenchSide ours;
    TBenchSide limit;
    bool ok = true;
    const auto start = [&](bool labels) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        auto* plan = static_cast<TWClass_SitePlan*>(graphic->MasterSitePlan());
        TWClass_SitePlanScenes* scenes = plan->SitePlanScenes();
        for (qsizetype i = 0; i < scenes->Count(); ++i) {
            const uint8_t kind = scenes->Scene(i)->SceneType();
            if (kind == TWClass_SitePlanScene::KindText || kind == TWClass_SitePlanScene::KindLine)
                scenes->Scene(i)->SetVisible(labels);
        }
        plan->SetUseInLayoutOverview(true);
        plan->SitePlanStartStop();
        const TBenchTime time = BorlexBenchMeasure([&] { plan->ObjectsFromLayoutOverview(result.get()); });
        ok = ok && plan->SitePlanObjects()->Count() == PlanObjects;
        // A label that found no place was taken out with its tag line; every full cycle builds
        // them again for the placement, which takes them out again. Those are the only elements a
        // second cycle may make, and the graphic holds as many elements after it as before.
        qsizetype removedLabels = 0;
        for (qsizetype i = 0; i < plan->SitePlanObjects()->Count(); ++i)
            removedLabels += plan->SitePlanObjects()->Object(i)->HasRemovedGraphicElements ? 1 : 0;
        const qsizetype elements = graphic->GraphicObjects()->Count();
        const int64_t created = plan->CreatedElements;
        plan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SitePlanStart);
        const int64_t again = plan->CreatedElements - created;
        const int64_t rebuilt = labels ? 2 * int64_t(removedLabels) : 0;
        if (again != rebuilt || graphic->GraphicObjects()->Count() != elements) {
            std::printf("the second check cycle of a plan %s labels created %lld elements (%lld for labels "
                        "without a place) and left %lld of %lld elements  aim: no other  NOT MET\n",
                        labels ? "with" : "without", static_cast<long long>(again), static_cast<long long>(rebuilt),
                        static_cast<long long>(graphic->GraphicObjects()->Count()),
                        static_cast<long long>(elements));
            ok = false;
        } else if (labels) {
            std::printf("the second check cycle built again only the %lld labels and tag lines of the %lld "
                        "objects without a free place, and left the %lld elements as many\n",
                        static_cast<long long>(rebuilt), static_cast<long long>(removedLabels),
                        static_cast<long long>(elements));
        }
        return time;
    };
    BorlexBenchInterleave(
        PlanRounds, [&] { ours.Add(start(true), PlanObjects); }, [&] { limit.Add(start(false), PlanObjects); });
    std::printf("%d objects of a site plan on SQLite; processor time, medians of %d rounds\n", PlanObjects,
                PlanRounds);
    BorlexBenchPrintCost("site plan with labels against without", ours, limit, "object", 4.0);
    if (!ok)
        std::printf("a start did not take every object or its second cycle made elements\n");
    return ok;
}

bool CompareAdding(const QString& folder)
{
    const TBenchBackend backend = BenchSQLiteBackend(folder + u"/bench.db"_s);
    if (!PrepareDatabase(backend))
        return false;
    TWClass_Database* database = BorlexBenchObjects::OpenRegisteredDatabase(folder, backend);
    if (!database)
        return false;
    std::unique_ptr<TWClass_WQResult> result = ResultOfObjects(Objects);
    QSqlDatabase db = backend.OpenPlain();

    TBenchSide ours;
    TBenchSide limit;
    bool ok = true;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
            auto* section = static_cast<TWClass_Section*>(graphic->MasterCross());
            ours.Add(
                BorlexBenchMeasure([&] { ok = section->AddQueryResultObjects(*result) == Objects && ok; }),
                Objects);
            ok = ok && section->SectionObjects()->Count() == Objects;
        },
        [&] { limit.Add(BorlexBenchMeasure([&] { ok = ReadRegistryRows(db) == Objects && ok; }), Objects); });
    std::printf("%d objects on SQLite; processor time, medians of %d rounds\n", Objects, Rounds);
    BorlexBenchPrintCost("objects added and sorted against their rows", ours, limit, "object", 3.0);
    if (!ok)
        std::printf("a run did not add or read every object\n");
    {
        const TProgramHooks hooks;
        ok = CompareRecalculation(*result, *database, db) && ok;
        ok = CompareSitePlan() && ok;
    }
    BenchClosePlain(db);
    result.reset();
    FreeBorlexApplication();
    FreeConfiguration();
    return ok;
}

} // namespace BenchSectionsDetail

int main(int argc, char** argv)
{
    using namespace BenchSectionsDetail;
    // The frames measure their texts: the font system needs the application of a screen.
    QGuiApplication app(argc, argv);
    BorlexBenchObjects::PrepareProgram();
    const bool conversions = CompareConversions();
    QTemporaryDir folder;
    const bool adding = CompareAdding(folder.path());
    return conversions && adding ? 0 : 1;
}
