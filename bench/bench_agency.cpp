// "Archivbestand aktualisieren" over 1,000 boreholes of a working database into an archive (both
// SQLite files): what an agency waits for when its edited boreholes go into the archive. The limit
// is the simplest program doing the same: each source borehole and its archive borehole loaded
// (the archive's ids known beforehand), the master data and agency tables assigned and the archive
// borehole saved, without the key lookup by DVIDNR and the protocol. The sides alternate, the best
// of the rounds counts; the ratio is printed (aim: at most 1.5).
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/exchange/TKWEPImportStep.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchAgencyDetail {

using namespace BorlexBenchObjects;

constexpr int ObjectCount = 1000;
constexpr int LayerCount = 10;
constexpr int Rounds = 3;
constexpr double Aim = 1.5;
const QString WorkProject = u"W00001"_s;
const QString ArchiveProject = u"TK5917"_s;
const QString Type = u"ABDBKWEP"_s;

std::unique_ptr<TWClass_ObjectTypeDefinitions> KWEPDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"ABDBKWEP"_s);
    type->SetDisplayNameCLDefault(u"KWEP borehole"_s);
    AddTable(*definitions, u"KWEPSTM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
             {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s, u"REMARK"_s},
             {u"DVIDNR"_s, u"ARNUM"_s, u"XCOORD"_s, u"YCOORD"_s}, Type);
    AddTable(*definitions, u"KWEPST"_s, 16, u"LOCHEADN"_s, QString(), {u"STAND"_s}, {}, Type);
    AddTable(*definitions, u"KWEPSD"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s, u"FARBE"_s}, {}, Type);
    AddTable(*definitions, u"KWEPVHW"_s, 16, u"LOCHEADN"_s, QString(), {u"VHW"_s}, {}, Type);
    definitions->CheckObjectTypeStructures();
    return definitions;
}

// The database with the type, the project and its boreholes; the archive's ids are 5000 above.
void Prepare(const TBenchBackend& backend, const QString& project, int32_t firstID, const QString& name)
{
    TPJO_Database database(FDC_DataBase, u"Bench"_s);
    database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
    PrepareEmptyDatabase(database);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> source = KWEPDefinitions();
    TObjectDatabaseAccess access(database);
    access.OBJECT_PrepareObjectType(u"ABDBKWEP"_s, source.get(), project,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    RegisterProject(database, project, project);
    for (int n = 1; n <= ObjectCount; ++n) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Bench"_s, project, firstID + n, *database.DatabaseOTD(),
                                                   u"ABDBKWEP"_s);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, name + QString::number(n), true);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B"_s + QString::number(n), true);
        object->GENDATA_SetFieldContent(u"DVIDNR"_s, QString::number(100000 + n), true);
        object->GENDATA_SetFieldContent(u"ARNUM"_s, QString::number(n), true);
        object->TABLES_TableNeeded(u"KWEPST"_s)->AppendObjectRecord(false)->SetValue(3, name + u"state"_s);
        TWClass_Table& layers = *object->TABLES_TableNeeded(u"KWEPSD"_s);
        for (int l = 1; l <= LayerCount; ++l) {
            TWClass_Record* record = layers.AppendObjectRecord(false);
            record->SetValue(2, QString::number(l * 0.5, 'f', 2));
            record->SetValue(3, name + u"S"_s);
            record->SetValue(4, u"grau"_s);
        }
        object->TABLES_SetAllUpdStatus();
        SaveNewObject(access, *object);
    }
}

const QStringList AgencyTables{u"KWEPST"_s, u"KWEPSD"_s, u"KWEPVHW"_s};

std::vector<TAgencyExchangeObject> Objects()
{
    std::vector<TAgencyExchangeObject> objects;
    for (int n = 1; n <= ObjectCount; ++n)
        objects.push_back({WorkProject, n, u"B"_s + QString::number(n)});
    return objects;
}

TBenchTime RunTime(TWClass_Database& work, TWClass_Database& archive)
{
    const std::vector<TAgencyExchangeObject> objects = Objects();
    const TBenchStopwatch watch;
    TAgencyExchangeRun run(work);
    TKWEPImportStep step(archive, true);
    const TAgencyRunResult result = run.Run(objects, step);
    if (result.Failed || result.Processed != ObjectCount)
        throw EBorlexError::CreateStr(result.Lines.join(u'\n'));
    return watch.Elapsed();
}

TBenchTime LoopTime(TWClass_Database& work, TWClass_Database& archive)
{
    TObjectDatabaseAccess from(*work.WDODatabase(), &work);
    TObjectDatabaseAccess to(*archive.WDODatabase(), &archive);
    const TBenchStopwatch watch;
    for (int n = 1; n <= ObjectCount; ++n) {
        auto source = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        from.OBJECT_LoadData(*source, WorkProject, n, MakeTableTypeSet({1, 2, 16, 18, 19}), {});
        auto target = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        to.OBJECT_LoadData(*target, ArchiveProject, 5000 + n);
        target->TABLES_AssignGENDATA(*source);
        for (const QString& table : AgencyTables)
            target->TABLES_AssignDataByFieldName(*source, table, table, nullptr);
        to.OBJECT_SaveData(*target, {});
    }
    return watch.Elapsed();
}

} // namespace BenchAgencyDetail

int main(int argc, char** argv)
{
    using namespace BenchAgencyDetail;
    using namespace BorlexBenchObjects;
    QCoreApplication app(argc, argv);
    PrepareProgram();
    QTemporaryDir dir;
    const TBenchBackend work = BenchSQLiteBackend(dir.filePath(u"work.db"_s));
    const TBenchBackend archive = BenchSQLiteBackend(dir.filePath(u"archive.db"_s));
    TBenchTime product;
    TBenchTime limit;
    try {
        Prepare(work, WorkProject, 0, u"Edited "_s);
        Prepare(archive, ArchiveProject, 5000, u"Archive "_s);
        QFile ini(dir.filePath(u"BORLEX.INI"_s));
        ini.open(QIODevice::WriteOnly);
        ini.write((u"[SystemDataBases]\n1=Work\n2=Archiv\n[Work]\nFireDACConnection="_s + work.ConnectionString +
                   u"\n[Archiv]\nFireDACConnection="_s + archive.ConnectionString +
                   u"\n[Database]\nUserADODatabases=0\n"_s)
                      .toUtf8());
        ini.close();
        CreateConfiguration({QString(), dir.path(), false, QString()});
        RefreshConfigDatabase();
        TWClass_Databases& databases = *CreateBorlexApplication().Databases();
        databases.InitConfigDataBases();
        TWClass_Database* from = databases.OpenDB(u"Work"_s, QString(), QString(), true);
        TWClass_Database* to = databases.OpenDB(u"Archiv"_s, QString(), QString(), true);
        if (!from || !to) {
            std::printf("the databases do not open\n");
            return 1;
        }
        for (int round = 0; round < Rounds; ++round) {
            TBenchTime p;
            TBenchTime l;
            AlternateSides(
                round, [&] { p = RunTime(*from, *to); }, [&] { l = LoopTime(*from, *to); });
            const auto best = [round](TBenchTime& kept, const TBenchTime& now) {
                kept.Wall = round == 0 ? now.Wall : std::min(kept.Wall, now.Wall);
                kept.CPU = round == 0 ? now.CPU : std::min(kept.CPU, now.CPU);
            };
            best(product, p);
            best(limit, l);
        }
    } catch (const std::exception& e) {
        std::printf("%s\n", ErrorText(e).c_str());
        return 1;
    }
    const double ratio = product.Wall / limit.Wall;
    std::printf("%d boreholes (master data, %d layers, agency tables), SQLite -> SQLite, best of %d rounds\n",
                ObjectCount, LayerCount, Rounds);
    std::printf("archive exchange %.3f s   load + assign + save loop (limit) %.3f s   ratio %.2f (aim <= %.1f)  %s\n",
                product.Wall, limit.Wall, ratio, Aim, ratio <= Aim ? "MET" : "NOT MET");
    std::printf("processor time beside: exchange %.3f s   loop %.3f s   ratio %.2f\n", product.CPU, limit.CPU,
                product.CPU / limit.CPU);
    return 0;
}
