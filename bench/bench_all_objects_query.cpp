// The object query "All objects" of a database (every object of every project, as the database's
// objects folder runs it) over 1,000, 10,000 and 100,000 objects in projects of 100 objects each,
// on a SQLite file and (when BORLEX_TEST_PG_* and BORLEX_TEST_MYSQL_* name servers, see
// scripts/dbservers) on PostgreSQL and MariaDB.
// The limit is the same SELECT written by hand and read plainly into a list of object idents and
// names: through the database's own C interface (sqlite3, libpq, libmariadb; the statement prepared
// once), on which the aim is judged, and through QSqlQuery, printed beside it. The sides take turns
// in going first; the program prints the median processor time per object of each (wall time
// beside), their ratio ours / limit (the median of the rounds' ratios) and the aim of at most 1.25.
//
//   bench_all_objects_query [largest size]
#include "BorlexBenchCInterface.h"
#include "BorlexBenchDatabases.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"

#include "BorlexEmbeddedTexts.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchAllObjectsQueryDetail {

constexpr int ObjectsPerProject = 100;
constexpr int Rounds = 7;
constexpr double Aim = 1.25;

QString ProjectID(int project)
{
    return u"P"_s + QString::number(project).rightJustified(5, u'0');
}

// The registry rows of the objects from up to count (the rows of earlier sizes stay).
bool Fill(const TBenchBackend& backend, int from, int count)
{
    bool ok = true;
    QSqlDatabase db = backend.OpenPlain();
    {
        QSqlQuery query(db);
        db.transaction();
        query.prepare(
            u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES (?, ?, ?, ?, ?)"_s);
        for (int n = from; ok && n < count; ++n) {
            const QString project = ProjectID(n / ObjectsPerProject);
            const int object = n % ObjectsPerProject + 1;
            query.bindValue(0, project);
            query.bindValue(1, object);
            query.bindValue(2, u"BOREHOLE"_s);
            query.bindValue(3,
                            QString(project + QString::number(object).rightJustified(4, u'0') + u"BOH000"_s));
            // Names in another order than the projects, as users name their objects.
            query.bindValue(4, QString(u"Borehole "_s + QString::number((n * 7919) % 1000003)));
            ok = query.exec();
        }
        if (!ok)
            std::printf("%s: %s\n", backend.Name.c_str(), query.lastError().text().toUtf8().constData());
        db.commit();
    }
    BenchClosePlain(db);
    return ok;
}

std::unique_ptr<TPJO_Database> Prepare(const TBenchBackend& backend)
{
    auto database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Bench"_s);
    try {
        database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
        BorlexBenchObjects::PrepareSystemBoreholeType(*database, ProjectID(0));
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), GetErrorTextSingleLine(e).toUtf8().constData());
        return nullptr;
    }
    return database;
}

bool RunBackend(const TBenchBackend& backend, const std::vector<int>& sizes)
{
    std::unique_ptr<TPJO_Database> database = Prepare(backend);
    if (!database)
        return false;
    int filled = 0;
    for (const int size : sizes) {
        if (!Fill(backend, filled, size))
            return false;
        filled = size;
        TBenchSide ours;
        TBenchSide limit;
        TBenchSide direct;
        bool ok = true;
        const std::unique_ptr<TBenchPlainStatements> statements = BenchOpenCInterface(backend);
        if (!statements)
            return false;
        const int select = statements->Prepare(
            u"SELECT DISTINCT PRJ_ID, LOCID, LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s);
        QSqlDatabase db = backend.OpenPlain();
        const auto runOurs = [&] {
            auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
            query->InitLocTypeQuery(QString(), database->OneTableSetPrefix());
            auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
            const TBenchStopwatch watch;
            try {
                runner->ExecuteWOMQuery(*database, *query, nullptr, WQParamsSource(tsqps_DefaultValue));
            } catch (const std::exception& e) {
                std::printf("%s: %s\n", backend.Name.c_str(), GetErrorTextSingleLine(e).toUtf8().constData());
                ok = false;
            }
            ours.Add(watch.Elapsed(), size);
            if (ok && query->ObjectCount() != size) {
                std::printf("%s: the query found %lld objects, not %d\n", backend.Name.c_str(),
                            static_cast<long long>(query->ObjectCount()), size);
                ok = false;
            }
        };
        const auto runLimit = [&] {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            const TBenchStopwatch watch;
            if (!query.exec(
                    u"SELECT DISTINCT PRJ_ID, LOCID, LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s)) {
                std::printf("%s: %s\n", backend.Name.c_str(), query.lastError().text().toUtf8().constData());
                ok = false;
            }
            QStringList objects;
            while (query.next())
                objects.append(query.value(0).toString() + query.value(1).toString().rightJustified(4, u'0') +
                               u"???000|"_s + query.value(2).toString());
            limit.Add(watch.Elapsed(), size);
            if (ok && objects.size() != size) {
                std::printf("%s: the limit found %lld objects\n", backend.Name.c_str(),
                            static_cast<long long>(objects.size()));
                ok = false;
            }
        };
        std::vector<QString> texts;
        const auto runDirect = [&] {
            const TBenchStopwatch watch;
            texts.clear();
            if (!statements->Read(select, {}, texts)) {
                std::printf("%s: %s\n", backend.Name.c_str(), statements->LastError().toUtf8().constData());
                ok = false;
            }
            QStringList objects;
            for (size_t i = 0; i + 2 < texts.size(); i += 3)
                objects.append(texts[i] + texts[i + 1].rightJustified(4, u'0') + u"???000|"_s + texts[i + 2]);
            direct.Add(watch.Elapsed(), size);
            if (ok && objects.size() != size) {
                std::printf("%s: the C interface found %lld objects\n", backend.Name.c_str(),
                            static_cast<long long>(objects.size()));
                ok = false;
            }
        };
        for (int round = 0; ok && round < Rounds; ++round)
            BorlexBenchRotate(round, {runOurs, runLimit, runDirect});
        BenchClosePlain(db);
        if (!ok)
            return false;
        const std::string label = backend.Name + " all objects of " + std::to_string(size);
        BorlexBenchPrintCost(label + " (" + BenchCInterfaceName(backend) + ")", ours, direct, "object", Aim);
        BorlexBenchPrintCost(label + " (Qt driver)", ours, limit, "object", Aim, false);
        std::fflush(stdout);
    }
    return true;
}

} // namespace BenchAllObjectsQueryDetail

int main(int argc, char** argv)
{
    using namespace BenchAllObjectsQueryDetail;
    BorlexBenchKeepFreedMemory();
    QCoreApplication app(argc, argv);
    BorlexBenchObjects::PrepareProgram();
    TWClass_StringResources::SetUserLanguage(9);
    IBorlexDatabaseMeasurementDescription::Install(&TMeasurementDatabaseDescriptionHook::Instance());
    const int largest = argc > 1 ? std::max(1'000, std::atoi(argv[1])) : 100'000;
    std::vector<int> sizes;
    for (const int size : {1'000, 10'000, 100'000})
        if (size <= largest)
            sizes.push_back(size);
    std::printf(
        "\"All objects\" of the database, %d objects per project; %d rounds per side; processor time per "
        "object, medians\n",
        ObjectsPerProject, Rounds);
    QTemporaryDir dir;
    int exitCode = 0;
    for (const TBenchBackend& backend :
         BenchBackends(dir.filePath(u"bench.db"_s), TBenchServers::PostgreSQLAndMariaDB))
        if (!RunBackend(backend, sizes))
            exitCode = 1;
    DoneStringResources();
    return exitCode;
}
