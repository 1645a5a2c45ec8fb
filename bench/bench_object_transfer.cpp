// "Add objects" of 200 boreholes (master data and 20 layers each) from a SQLite file into
// PostgreSQL (BORLEX_TEST_PG_* naming the server, see scripts/dbservers): what a user waits for
// when a project's objects are brought into another database. The limit is the simplest program
// doing the same copy: each object loaded (OBJECT_LoadData) and imported (OBJECT_Import) in a loop,
// without the transfer's checks, its type mapping and its one unit of work per object. Each side
// copies the objects into a project of its own; the sides alternate, the best of the rounds counts.
// The program prints both times and their ratio (aim: at most 1.3, judged on the time waited), and
// beside them the processor times of the same rounds, which a busy server does not blur.
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"

#include "import/conversion/TW_BorlexObjectTransfer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchObjectTransferDetail {

using namespace BorlexBenchObjects;

constexpr int ObjectCount = 200;
constexpr int LayerCount = 20;
constexpr int Rounds = 3;
constexpr double Aim = 1.3;

void WriteIni(const QString& folder, const TBenchBackend& source, const TBenchBackend& destination)
{
    QFile write(folder + u"/BORLEX.INI"_s);
    write.open(QIODevice::WriteOnly);
    write.write((u"[SystemDataBases]\n1=Source\n2=Destination\n[Source]\nFireDACConnection="_s +
                 source.ConnectionString + u"\n[Destination]\nFireDACConnection="_s +
                 destination.ConnectionString + u"\n[Database]\nUserADODatabases=0\n"_s)
                    .toUtf8());
}

// The database with the borehole type and the projects of the round; the source with its objects.
void Prepare(const TBenchBackend& backend, const QStringList& projects, bool withObjects)
{
    TPJO_Database database(FDC_DataBase, u"Bench"_s);
    database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
    PrepareDatabase(database);
    for (const QString& project : projects)
        RegisterProject(database, project, project);
    TObjectDatabaseAccess access(database);
    for (int id = 1; withObjects && id <= ObjectCount; ++id)
        SaveNewObject(access, *MakeBorehole(database, ProductProject, id, LayerCount));
}

QString ProjectOf(const char* side, int round)
{
    return QString::fromLatin1(side) + QString::number(round).rightJustified(2, u'0');
}

TBenchTime TransferTime(TWClass_Database& source, TWClass_Database& destination, const QString& project)
{
    auto transfer = TW_Borlex::CreateRoot<TWClass_BorlexObjectTransfer>();
    transfer->SetDestination(&destination, project, true);
    transfer->SetCopyMeasurements(false);
    transfer->SetCopyDocuments(false);
    // The list is filled while the user drags; OK starts what is measured.
    for (int id = 1; id <= ObjectCount; ++id)
        transfer->AddObject(source, ProductProject, id, u"Borehole "_s + QString::number(id));
    const TBenchStopwatch watch;
    if (!transfer->PrepareTransfer())
        throw EBorlexError::CreateStr(u"the transfer did not start"_s);
    transfer->TransferObjects();
    return watch.Elapsed();
}

TBenchTime LoopTime(TWClass_Database& source, TWClass_Database& destination, const QString& project)
{
    TObjectDatabaseAccess from(*source.WDODatabase(), &source);
    TObjectDatabaseAccess to(*destination.WDODatabase(), &destination);
    const TBenchStopwatch watch;
    for (int id = 1; id <= ObjectCount; ++id) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        from.OBJECT_LoadData(*object, ProductProject, id);
        to.OBJECT_Import(*object, project, -1,
                         ImportLOCOption(ilo_RemoveLink) | ImportLOCOption(ilo_KeepOriginalData),
                         object->LocRegOptions);
    }
    return watch.Elapsed();
}

} // namespace BenchObjectTransferDetail

int main(int argc, char** argv)
{
    using namespace BenchObjectTransferDetail;
    using namespace BorlexBenchObjects;
    QCoreApplication app(argc, argv);
    PrepareProgram();
    QTemporaryDir dir;
    const TBenchBackend source = BenchSQLiteBackend(dir.filePath(u"source.db"_s));
    std::vector<TBenchBackend> servers;
    BenchAddServerBackend(servers, TSQLDialect::PostgreSQL);
    if (servers.empty()) {
        std::printf("PostgreSQL is not set (BORLEX_TEST_PG_*, scripts/dbservers): nothing measured\n");
        return 1;
    }
    const TBenchBackend& destination = servers.front();
    QStringList projects;
    for (int round = 0; round < Rounds; ++round)
        projects << ProjectOf("TRAN", round) << ProjectOf("PLAI", round);
    TBenchTime transfer;
    TBenchTime loop;
    try {
        Prepare(source, {ProductProject}, true);
        Prepare(destination, projects, false);
        WriteIni(dir.path(), source, destination);
        CreateConfiguration({QString(), dir.path(), false, QString()});
        RefreshConfigDatabase();
        TWClass_Databases& databases = *CreateBorlexApplication().Databases();
        databases.InitConfigDataBases();
        TWClass_Database* from = databases.OpenDB(u"Source"_s, QString(), QString(), true);
        TWClass_Database* to = databases.OpenDB(u"Destination"_s, QString(), QString(), true);
        if (!from || !to) {
            std::printf("the databases do not open\n");
            return 1;
        }
        for (int round = 0; round < Rounds; ++round) {
            TBenchTime t;
            TBenchTime l;
            AlternateSides(
                round, [&] { t = TransferTime(*from, *to, ProjectOf("TRAN", round)); },
                [&] { l = LoopTime(*from, *to, ProjectOf("PLAI", round)); });
            const auto best = [round](TBenchTime& kept, const TBenchTime& now) {
                kept.Wall = round == 0 ? now.Wall : std::min(kept.Wall, now.Wall);
                kept.CPU = round == 0 ? now.CPU : std::min(kept.CPU, now.CPU);
            };
            best(transfer, t);
            best(loop, l);
        }
    } catch (const std::exception& e) {
        std::printf("%s\n", ErrorText(e).c_str());
        return 1;
    }
    const double ratio = transfer.Wall / loop.Wall;
    std::printf("%d boreholes of %d layers, SQLite -> %s, best of %d rounds\n", ObjectCount, LayerCount,
                destination.Name.c_str(), Rounds);
    std::printf("transfer %.3f s   load + import loop (limit) %.3f s   ratio %.2f (aim <= %.1f)  %s\n",
                transfer.Wall, loop.Wall, ratio, Aim, ratio <= Aim ? "MET" : "NOT MET");
    std::printf("processor time beside: transfer %.3f s   loop %.3f s   ratio %.2f\n", transfer.CPU, loop.CPU,
                transfer.CPU / loop.CPU);
    return 0;
}
