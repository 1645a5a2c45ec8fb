#pragma once

// A working database (the test's backend: a SQLite file or the PostgreSQL server) and an archive
// database (a SQLite file beside it), both with the object types of the archive exchange and only
// the tables the exchange reads: ABDBKWEP (master data KWEPSTM, the agency tables KWEPST, KWEPSD
// and KWEPVHW) and ABDBSEP3 (master data S3STAMM, layer titles S3SCHTIT, versioned layers
// S3SCHDAT) and KLENHA (master data KLETITBA, layers KLESCHGE, KLESCHS3 and KLEGRWS3) and the
// well KRU2 (master data KRU2STAM, layers, filters KRU2FILT, pipes KRU2ROHR, levels KRU2GRDW) and
// the measuring point MPBORLEX (master data MPSTAMM with coordinates, layers MPSCHDAT) and the
// well MPWELL (filters S3ASBFI, casing S3ASBRO, samples S3PROBE), the mixed sample SMPMIXED and
// the sampled borehole SMPBORE (samples TRMPROBE, members SMPMIXMB).

#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>

#include <map>

namespace AgencyExchangeFixture {

using namespace Qt::StringLiterals;

// The object types of the exchange.
inline std::unique_ptr<TWClass_ObjectTypeDefinitions> ExchangeDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* kwep = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    kwep->SetDescriptor(u"ABDBKWEP"_s);
    kwep->SetDisplayNameCLDefault(u"KWEP borehole"_s);
    TWClass_TableStructure* head = AddObjectTestTable(*definitions, u"ABDBKWEP"_s, u"KWEPSTM"_s, 1, u"LOCHEAD"_s,
                                                      u"BOH"_s, {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    for (const QString& name : {u"DVIDNR"_s, u"ARNUM"_s, u"XCOORD"_s, u"YCOORD"_s})
        head->FieldDefs()->AddDoubleFieldDef(name, name);
    head->FieldDefs()->SetFieldCnt();
    AddObjectTestTable(*definitions, u"ABDBKWEP"_s, u"KWEPST"_s, 16, u"LOCHEADN"_s, QString(), {u"STAND"_s});
    AddObjectTestTable(*definitions, u"ABDBKWEP"_s, u"KWEPSD"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    AddObjectTestTable(*definitions, u"ABDBKWEP"_s, u"KWEPVHW"_s, 16, u"LOCHEADN"_s, QString(), {u"VHW"_s});

    auto* sep3 = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    sep3->SetDescriptor(u"ABDBSEP3"_s);
    sep3->SetDisplayNameCLDefault(u"SEP3 borehole"_s);
    AddObjectTestTable(*definitions, u"ABDBSEP3"_s, u"S3STAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    AddObjectTestTable(*definitions, u"ABDBSEP3"_s, u"S3SCHTIT"_s, 18, u"LOCSVZN"_s, QString(),
                       {u"INTGRUPPE"_s, u"BEARB"_s, u"BEDAT"_s, u"T6"_s, u"T7"_s, u"T8"_s, u"T9"_s, u"T10"_s, u"SVNAME"_s,
                        u"SVSTAT"_s, u"SVTYP"_s, u"BEARBINF"_s, u"SVART"_s});
    AddObjectTestTable(*definitions, u"ABDBSEP3"_s, u"S3SCHDAT"_s, 19, u"LOCDEPNV"_s, QString(),
                       {u"PETRO"_s, u"INTGRUPPE"_s})
        ->Description()
        ->SetLayerHasComponents(true);

    // The SEP1 borehole of the SEP3 conversion: master data with T_ID, layers, their SEP3 codes and
    // groundwater levels.
    auto* klenha = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    klenha->SetDescriptor(u"KLENHA"_s);
    klenha->SetDisplayNameCLDefault(u"SEP1 borehole"_s);
    TWClass_TableStructure* kleHead =
        AddObjectTestTable(*definitions, u"KLENHA"_s, u"KLETITBA"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    kleHead->FieldDefs()->AddDoubleFieldDef(u"T_ID"_s, u"T_ID"_s);
    kleHead->FieldDefs()->SetFieldCnt();
    AddObjectTestTable(*definitions, u"KLENHA"_s, u"KLESCHGE"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    AddObjectTestTable(*definitions, u"KLENHA"_s, u"KLESCHS3"_s, 16, u"LOCHEADN"_s, QString(), {u"S3CODE"_s});
    AddObjectTestTable(*definitions, u"KLENHA"_s, u"KLEGRWS3"_s, 16, u"LOCHEADN"_s, QString(), {u"GWST"_s});

    // The well of the agencies' import by GA_IDENT: master data with the key and heights, layer
    // titles and layers, filters (measuring points), pipes and groundwater levels.
    auto* kru2 = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    kru2->SetDescriptor(u"KRU2"_s);
    kru2->SetDisplayNameCLDefault(u"Well"_s);
    TWClass_TableStructure* kruHead = AddObjectTestTable(*definitions, u"KRU2"_s, u"KRU2STAM"_s, 1, u"LOCHEAD"_s,
                                                         u"BOH"_s, {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    for (const QString& name : {u"GA_IDENT"_s, u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"ZCOORDE"_s})
        kruHead->FieldDefs()->AddDoubleFieldDef(name, name);
    kruHead->FieldDefs()->SetFieldCnt();
    AddObjectTestTable(*definitions, u"KRU2"_s, u"KRU2SVST"_s, 16, u"LOCHEADN"_s, QString(), {u"SVNAME"_s});
    AddObjectTestTable(*definitions, u"KRU2"_s, u"KRU2SVDA"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s, u"PETH1"_s});
    AddObjectTestTable(*definitions, u"KRU2"_s, u"KRU2FILT"_s, 8, u"ASBFILTR"_s, u"FIL"_s, {u"KIND"_s});
    AddObjectTestTable(*definitions, u"KRU2"_s, u"KRU2ROHR"_s, 6, u"ASBRTOUR"_s, u"ROH"_s);
    AddObjectTestTable(*definitions, u"KRU2"_s, u"KRU2GRDW"_s, 16, u"LOCHEADN"_s, QString(), {u"GWST"_s});
    // The measuring point of the archive update by BORLEXGUID: master data with coordinates and
    // layers of its own, which that update never touches.
    auto* point = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    point->SetDescriptor(u"MPBORLEX"_s);
    point->SetDisplayNameCLDefault(u"Measuring point"_s);
    TWClass_TableStructure* pointHead = AddObjectTestTable(*definitions, u"MPBORLEX"_s, u"MPSTAMM"_s, 1,
                                                           u"LOCHEAD"_s, u"BOH"_s,
                                                           {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    for (const QString& name : {u"XCOORD"_s, u"YCOORD"_s})
        pointHead->FieldDefs()->AddDoubleFieldDef(name, name);
    pointHead->FieldDefs()->SetFieldCnt();
    AddObjectTestTable(*definitions, u"MPBORLEX"_s, u"MPSCHDAT"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});

    // The well whose measuring points move: filters S3ASBFI with their casing rows S3ASBRO (keyed
    // by the filter's INVID) and samples S3PROBE.
    auto* well = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    well->SetDescriptor(u"MPWELL"_s);
    well->SetDisplayNameCLDefault(u"Groundwater well"_s);
    AddObjectTestTable(*definitions, u"MPWELL"_s, u"MPWSTAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    AddObjectTestTable(*definitions, u"MPWELL"_s, u"S3ASBFI"_s, 8, u"ASBFILTR"_s, u"FIL"_s);
    AddObjectTestTable(*definitions, u"MPWELL"_s, u"S3ASBRO"_s, 6, u"ASBRTOUR"_s, QString());
    AddObjectTestTable(*definitions, u"MPWELL"_s, u"S3PROBE"_s, 9, u"LOCPRBS"_s, u"PRB"_s);

    // The mixed sample SMPMIXED (its one sample row in TRMPROBE, its members in SMPMIXMB) and the
    // borehole SMPBORE whose samples share TRMPROBE.
    auto* mixed = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    mixed->SetDescriptor(u"SMPMIXED"_s);
    mixed->SetDisplayNameCLDefault(u"Mixed sample"_s);
    AddObjectTestTable(*definitions, u"SMPMIXED"_s, u"SMPSTAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    AddObjectTestTable(*definitions, u"SMPMIXED"_s, u"TRMPROBE"_s, 9, u"LOCPRBS"_s, u"PRB"_s, {u"PART"_s, u"STATUS"_s});
    AddObjectTestTable(*definitions, u"SMPMIXED"_s, u"SMPMIXMB"_s, 16, u"LOCHEADN"_s, QString(), {u"MEMBER"_s});
    auto* sampled = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    sampled->SetDescriptor(u"SMPBORE"_s);
    sampled->SetDisplayNameCLDefault(u"Sampled borehole"_s);
    AddObjectTestTable(*definitions, u"SMPBORE"_s, u"SMPBSTAM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    sampled->TableNames()->AddString(u"TRMPROBE"_s);
    definitions->CheckObjectTypeStructures();
    return definitions;
}

inline void BuildExchangeSchema(TPJO_Database& database, const QStringList& projects)
{
    database.TABLES_CheckSystemTables(true);
    std::unique_ptr<TWClass_ObjectTypeDefinitions> source = ExchangeDefinitions();
    database.LOCTYPE_AddToDatabase(u"ABDBKWEP"_s, *source);
    database.LOCTYPE_AddToDatabase(u"ABDBSEP3"_s, *source);
    database.LOCTYPE_AddToDatabase(u"KLENHA"_s, *source);
    database.LOCTYPE_AddToDatabase(u"KRU2"_s, *source);
    database.LOCTYPE_AddToDatabase(u"MPBORLEX"_s, *source);
    database.LOCTYPE_AddToDatabase(u"MPWELL"_s, *source);
    database.LOCTYPE_AddToDatabase(u"SMPMIXED"_s, *source);
    database.LOCTYPE_AddToDatabase(u"SMPBORE"_s, *source);
    for (const QString& project : projects)
        AddTestProject(database, project);
}

// A stored object of the type with master-data fields and rows of further tables (field name ->
// value per row).
using TRows = QList<std::map<QString, QString>>;
inline int32_t StoreObject(TObjectDatabaseAccess& access, const QString& projectID, int32_t objectID,
                           const QString& objectType, const std::map<QString, QString>& master,
                           const std::map<QString, TRows>& tables = {})
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(access.Database().DatabaseName(), projectID, objectID,
                                               *access.Database().DatabaseOTD(), objectType);
    for (const auto& [field, value] : master)
        object->GENDATA_SetFieldContent(field, value, true);
    for (const auto& [descriptor, rows] : tables) {
        TWClass_Table& table = *object->TABLES_TableNeeded(descriptor);
        for (const auto& row : rows) {
            TWClass_Record& record = *table.AppendObjectRecord(false);
            for (const auto& [field, value] : row)
                record.SetValue(table.TableStructure()->FieldDefs()->FindFieldIndex(field), value);
        }
    }
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_LOCREGCmd(tecmd_insert, *object);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    return objectID;
}

// A SEP3 borehole with its versions: group -> layers (PETRO), numbered from 1 in the order given;
// without BORLEXGUID when guid is empty.
inline void StoreSep3Borehole(TObjectDatabaseAccess& access, const QString& project, int32_t id,
                              const QString& guid, const QList<std::pair<QString, QStringList>>& versions)
{
    TRows titles;
    TRows layers;
    int version = 0;
    for (const auto& [group, petro] : versions) {
        ++version;
        titles.append(std::map<QString, QString>{{u"INTV"_s, QString::number(version)}, {u"INTGRUPPE"_s, group}});
        for (qsizetype i = 0; i < petro.size(); ++i)
            layers.append(std::map<QString, QString>{{u"INTV"_s, QString::number(version)},
                                                     {u"DEPTHFROM"_s, QString::number(i)},
                                                     {u"DEPTHTO"_s, QString::number(i + 1)},
                                                     {u"PETRO"_s, petro[i]}});
    }
    std::map<QString, QString> master{{u"LONGNAME"_s, u"Borehole "_s + guid}};
    if (!guid.isEmpty())
        master[u"BORLEXGUID"_s] = guid;
    StoreObject(access, project, id, u"ABDBSEP3"_s, master, {{u"S3SCHTIT"_s, titles}, {u"S3SCHDAT"_s, layers}});
}

// The column of a table's rows of one object, in record order.
inline QStringList Column(TPJO_Database& database, const QString& table, const QString& field,
                          const QString& projectID, int32_t objectID)
{
    QStringList values;
    const QList<QStringList> rows = database.WDO_ReadBoundRows(
        u"SELECT "_s + field + u" FROM "_s + database.WDO_SQLTableName(database.WDO_GetPrefixTabName(table)) +
            u" WHERE PRJ_ID = ? AND LOCID = ? ORDER BY RECID"_s,
        {projectID, objectID});
    for (const QStringList& row : rows)
        values.append(row.value(0));
    return values;
}

// Working database "Work" on the backend and archive "Archiv" in a SQLite file.
class TAgencyExchangeTest : public RegisteredDatabaseTest
{
protected:
    void TearDown() override
    {
        FWorkAccess.reset();
        FArchiveAccess.reset();
        RegisteredDatabaseTest::TearDown();
    }

    // Builds both and opens them; false (with the reason) when the backend cannot be reached.
    bool OpenBoth(const QStringList& workProjects, const QStringList& archiveProjects, QString& whyNot,
                  const QString& extraIni = QString())
    {
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup)
            return false;
        BuildExchangeSchema(*setup, workProjects);
        setup.reset();
        FArchiveFolder = FDir.filePath(u"archive"_s);
        QDir().mkpath(FArchiveFolder);
        {
            TPJO_Database archiveSetup(FDC_DataBase, u"ArchiveSetup"_s);
            if (!OpenTestConnection(archiveSetup, TTestBackend::SQLite, FArchiveFolder, whyNot))
                return false;
            BuildExchangeSchema(archiveSetup, archiveProjects);
        }
        QString ini = u"[SystemDataBases]\n1=Work\n2=Archiv\n\n[Work]\nFireDACConnection="_s +
                            BackendConnection() + u"\n\n[Archiv]\nFireDACConnection="_s +
                            TestConnectionString(TTestBackend::SQLite, FArchiveFolder) + u"\n"_s;
        if (FWithEmptyDatabase) {
            // A third database "Leer": a SQLite file without any table.
            const QString emptyFolder = FDir.filePath(u"empty"_s);
            QDir().mkpath(emptyFolder);
            TPJO_Database emptySetup(FDC_DataBase, u"EmptySetup"_s);
            if (!OpenTestConnection(emptySetup, TTestBackend::SQLite, emptyFolder, whyNot))
                return false;
            ini.replace(u"2=Archiv\n"_s, u"2=Archiv\n3=Leer\n"_s);
            ini += u"\n[Leer]\nFireDACConnection="_s + TestConnectionString(TTestBackend::SQLite, emptyFolder) + u"\n"_s;
        }
        ini += extraIni;
        TWClass_Databases& databases = Start(ini);
        FWork = databases.OpenDB(u"Work"_s, QString(), QString(), true);
        FArchive = databases.OpenDB(u"Archiv"_s, QString(), QString(), true);
        if (FWithEmptyDatabase)
            FEmpty = databases.OpenDB(u"Leer"_s, QString(), QString(), true);
        if (!FWork || !FArchive || (FWithEmptyDatabase && !FEmpty))
            throw EBorlexError::CreateStr(u"the test databases did not open"_s);
        FWorkAccess = std::make_unique<TObjectDatabaseAccess>(*FWork->WDODatabase(), FWork);
        FArchiveAccess = std::make_unique<TObjectDatabaseAccess>(*FArchive->WDODatabase(), FArchive);
        return true;
    }

    TWClass_Database* FWork = nullptr;
    TWClass_Database* FArchive = nullptr;
    // Set before opening: the empty database "Leer" is registered and opened as FEmpty.
    bool FWithEmptyDatabase = false;
    TWClass_Database* FEmpty = nullptr;
    std::unique_ptr<TObjectDatabaseAccess> FWorkAccess;
    std::unique_ptr<TObjectDatabaseAccess> FArchiveAccess;
    QString FArchiveFolder;
};

#define AGENCY_OPEN_BOTH(work, archive)                                                                      \
    {                                                                                                        \
        QString agencyWhyNot;                                                                                \
        if (!OpenBoth(work, archive, agencyWhyNot))                                                          \
            BORLEX_END_UNREACHABLE(GetParam(), agencyWhyNot);                                                \
    }

} // namespace AgencyExchangeFixture
