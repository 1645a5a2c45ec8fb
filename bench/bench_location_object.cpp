// Loading and saving one location object as a stream: a borehole with its master data, 150 layers,
// 40 samples and four soundings of 10,000 rows each (about 41,000 records with their object-type
// definitions), against the limit of the same work: the same bytes read into and written from
// flat arrays (BorlexBenchFlatStream.h).
//
// Every repetition loads into a fresh object (the baseline into fresh arrays); what a repetition
// made is freed after its time was taken. The counters give both speeds and their ratio; the goal
// is a ratio of at least 1/3 for loading and 1/2 for saving. The whole comparison runs five times;
// the median counts.
//
// The same borehole (with 30 pipe rows) in a project database, on a SQLite file and (when
// BORLEX_TEST_PG_* name a server, see scripts/dbservers) on PostgreSQL, with the soundings as rows
// and as one blob per sounding: loading it with all tables (OBJECT_LoadData), the edit of one layer
// and its incremental save, the full rewrite of the sounding rows, and the write of a copy as a new
// object (registry row and first save, the writing part of OBJECT_Import). The limit of each is the
// same rows (and blobs) read or written with plain prepared statements in one transaction. It
// prints "ratio = product time / limit time" per work.
#include "BorlexBenchDatabases.h"
#include "database/model/TObjectLOCRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

#include "BorlexBenchFlatStream.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace BenchLocationObjectDetail {

constexpr int LayerCount = 150;
constexpr int SampleCount = 40;
constexpr int SoundingCount = 4;
constexpr int SoundingRows = 10000;

void AddTable(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor, uint16_t tableType,
              const QString& systemName, const QString& invType, int textFields, int numberFields)
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    TWClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetDisplayNameCLDefault(descriptor + u" table"_s);
    description->SetTab_Type(tableType);
    description->SetTab_InvestigationType(invType);
    description->SetIsMainTab(tableType == 1);
    TWClass_FieldDefs* fields = structure->FieldDefs();
    fields->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(), {});
    for (int i = 0; i < textFields; ++i)
        fields->AddTextFieldDef(u"TEXT%1"_s.arg(i), 40, u"Text %1"_s.arg(i));
    for (int i = 0; i < numberFields; ++i)
        fields->AddDoubleFieldDef(u"VALUE%1"_s.arg(i), u"Value %1"_s.arg(i));
    fields->SetFieldCnt();
    definitions.FindObjectType(u"BENCHBH"_s)->TableNames()->AddString(descriptor);
}

// Fills the fields from 2 on of a new record of the table; record ids 1, 2, 3 ...
void AddRecord(TWClass_Table& table, const QStringList& values)
{
    TWClass_Record* record = table.TableData()->AppendRecord(table.RecordCount() + 1, true);
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(i + 2, values[i]);
}

void AddDefinitions(TWClass_ObjectTypeDefinitions& definitions, bool withPipes)
{
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"BENCHBH"_s);
    type->SetDisplayNameCLDefault(u"Benchmark borehole"_s);
    AddTable(definitions, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, 20, 10);
    AddTable(definitions, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, QString(), 8, 4);
    AddTable(definitions, u"BHSAMPLE"_s, 9, u"LOCPRBS"_s, u"PRB"_s, 4, 2);
    AddTable(definitions, u"BHSNDREG"_s, 10, u"SNDREG"_s, u"SND"_s, 2, 0);
    AddTable(definitions, u"BHSNDDAT"_s, 11, u"SNDDATA"_s, QString(), 0, 2);
    if (withPipes)
        AddTable(definitions, u"BHPIPES"_s, 6, u"ASBRTOUR"_s, u"ROH"_s, 4, 2);
    definitions.CheckObjectTypeStructures();
}

void FillBorehole(TWClass_BorlexObject* object);

std::unique_ptr<TWClass_BorlexObject> BuildBorehole()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"BENCH1"_s);
    object->Params()->SetLocationID(17);
    AddDefinitions(*object->ObjectTypeDefinitions(), false);
    FillBorehole(object.get());
    return object;
}

void FillBorehole(TWClass_BorlexObject* object)
{
    const QString location =
        object->ProjectID() + QString::number(object->ObjectID()).rightJustified(4, u'0');

    QStringList head;
    for (int i = 0; i < 20; ++i)
        head.append(u"Master text %1"_s.arg(i));
    for (int i = 0; i < 10; ++i)
        head.append(QString::number(3512345.25 + i, 'f', 2));
    AddRecord(*object->TABLES_TableNeeded(u"BHHEAD"_s), head);

    TWClass_Table& layers = *object->TABLES_TableNeeded(u"BHLAYER"_s);
    for (int l = 1; l <= LayerCount; ++l)
        AddRecord(layers,
                  {QString::number(l * 0.2, 'f', 2), u"mS"_s, u"fs, u"_s, u"grau"_s, u"steif"_s, u"Auelehm"_s,
                   u"Holozän"_s, u"feucht"_s, u"Layer %1"_s.arg(l), u"1.9"_s, u"2.1"_s, u"35"_s, u"0.4"_s});
    TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    for (int s = 1; s <= SampleCount; ++s)
        AddRecord(samples, {location + u"PRB%1"_s.arg(s, 3, 10, QChar(u'0')),
                            QString::number(s * 0.75, 'f', 2), QString::number(s * 0.75 + 0.5, 'f', 2),
                            u"P%1"_s.arg(s), u"GP"_s, u"Kern"_s, u"Tüte"_s, u"Labor"_s, u"12.5"_s, u"0.3"_s});
    TWClass_Table& register_ = *object->TABLES_TableNeeded(u"BHSNDREG"_s);
    TWClass_Table& soundings = *object->TABLES_TableNeeded(u"BHSNDDAT"_s);
    for (int s = 1; s <= SoundingCount; ++s) {
        AddRecord(register_, {QString::number(s), u"CPT %1"_s.arg(s), u"Drucksonde"_s, u"Gerät 4"_s});
        for (int r = 1; r <= SoundingRows; ++r)
            AddRecord(soundings, {QString::number(s), QString::number(r * 0.002, 'f', 3),
                                  QString::number((r % 977) * 0.013, 'f', 3), QString::number(r % 31),
                                  QString::number(r * 0.0001, 'f', 4)});
    }
    if (object->TABLES_FindStructure(u"BHPIPES"_s)) {
        TWClass_Table& pipes = *object->TABLES_TableNeeded(u"BHPIPES"_s);
        for (int p = 1; p <= 30; ++p)
            AddRecord(pipes,
                      {location + u"ROH%1"_s.arg(p, 3, 10, QChar(u'0')), QString::number(1 + p % 3), u"RO"_s,
                       QString::number(p * 0.5, 'f', 2), QString::number(p * 0.5 + 0.5, 'f', 2), u"50"_s,
                       u"Rohr %1"_s.arg(p), u"PVC"_s, u"DN 50"_s, u"Filter"_s, u"12.5"_s, u"0.3"_s});
    }
}

// The stream header (old class id, identifier, version) stands before the record.
qsizetype HeaderSize(const QByteArray& bytes)
{
    return 4 + qFromLittleEndian<uint16_t>(bytes.constData() + 2) + 2;
}

QByteArray Body(const QByteArray& bytes)
{
    const qsizetype header = HeaderSize(bytes);
    return QByteArray::fromRawData(bytes.constData() + header, bytes.size() - header);
}

struct Fixture
{
    Fixture()
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        Borehole = BuildBorehole();
        Bytes = Borehole->SaveToBytes();
    }
    std::unique_ptr<TWClass_BorlexObject> Borehole;
    QByteArray Bytes;
};

Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

} // namespace BenchLocationObjectDetail

static void BM_SaveLocationObject(benchmark::State& state)
{
    using namespace BenchLocationObjectDetail;
    using namespace BorlexBenchFlatStream;
    Fixture& fixture = SharedFixture();
    RunSaveAgainstFlatWriter(state, Body(fixture.Bytes), fixture.Bytes.size(),
                             [&] { return fixture.Borehole->SaveToBytes(); });
}
BENCHMARK(BM_SaveLocationObject)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

static void BM_LoadLocationObject(benchmark::State& state)
{
    using namespace BenchLocationObjectDetail;
    using namespace BorlexBenchFlatStream;
    Fixture& fixture = SharedFixture();
    RunLoadAgainstFlatReader(state, Body(fixture.Bytes), fixture.Bytes.size(), [&] {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->LoadFromBytes(fixture.Bytes);
        return object;
    });
}
BENCHMARK(BM_LoadLocationObject)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// ---- The borehole in a project database ---------------------------------------------------------

namespace BenchLocationObjectDatabaseDetail {

using namespace BenchLocationObjectDetail;

constexpr int32_t ObjectID = 17;
const QString ProjectID = u"BENCH1"_s;

std::map<std::string, double>& BestSeconds()
{
    static std::map<std::string, double> seconds;
    return seconds;
}

void RecordSeconds(benchmark::State& state, const std::string& name, qint64 nanoseconds)
{
    const double seconds = static_cast<double>(nanoseconds) / 1e9;
    state.SetIterationTime(seconds);
    double& best = BestSeconds()[name];
    best = best == 0.0 ? seconds : std::min(best, seconds);
}

// The least processor time of a work over its iterations.
std::map<std::string, double>& BestCPUSeconds()
{
    static std::map<std::string, double> seconds;
    return seconds;
}

void RecordCPUSeconds(const std::string& name, double seconds)
{
    double& best = BestCPUSeconds()[name];
    best = best == 0.0 ? seconds : std::min(best, seconds);
}

// The incremental save of one edited layer costs what its row costs and a small fixed part (the
// lock of the registry row, the checks of rights and tables), whatever else the object holds.
constexpr double EditAim = 2.0;

struct TPrepared
{
    TBenchBackend Backend;
    bool Blobs = false;
    std::string Name;
    std::unique_ptr<TPJO_Database> Database;
    std::unique_ptr<TWClass_BorlexObject> Stored;
};

std::unique_ptr<TWClass_BorlexObject> NewObject(TPJO_Database& database, int32_t objectID)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Bench"_s, ProjectID, objectID, *database.DatabaseOTD(),
                                               u"BENCHBH"_s);
    FillBorehole(object.get());
    object->TABLES_SetAllUpdStatus();
    object->TABLES_CalculateUpdated();
    return object;
}

bool EnsurePrepared(benchmark::State& state, TPrepared* prepared);
void Release(TPrepared* prepared);

void DeleteObjectRows(QSqlDatabase& db, int32_t objectID)
{
    for (const char* table : {"BHHEAD", "BHLAYER", "BHSAMPLE", "BHSNDREG", "BHSNDDAT", "BHPIPES"})
        QSqlQuery(db).exec(u"DELETE FROM BORLEX_LOC_"_s + QString::fromLatin1(table) + u" WHERE LOCID = "_s +
                           QString::number(objectID));
    for (const char* table : {"LOC_LOCREG", "LOC_PRBREG", "LOC_FILREG"})
        QSqlQuery(db).exec(u"DELETE FROM BORLEX_"_s + QString::fromLatin1(table) + u" WHERE LOCID = "_s +
                           QString::number(objectID));
}

// The plain writing of the object's rows (and blobs): one prepared insert per table, in one
// transaction.
void PlainInsert(QSqlDatabase& db, const TWClass_BorlexObject& object, int32_t objectID, bool blobs)
{
    db.transaction();
    QSqlQuery registry(db);
    registry.prepare(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES (?, ?, ?, ?)"_s);
    registry.addBindValue(ProjectID);
    registry.addBindValue(objectID);
    registry.addBindValue(u"BENCHBH"_s);
    registry.addBindValue(
        QString(ProjectID + QString::number(objectID).rightJustified(4, u'0') + u"BOH000"_s));
    registry.exec();
    const TWClass_Tables& tables = *object.DataTables();
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        const TWClass_Table& table = *tables.Table(t);
        const uint16_t type = TWClass_BorlexObject::TABLES_TypeOf(table);
        if (blobs && type == 11)
            continue;
        const TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
        QStringList names{u"PRJ_ID"_s};
        QStringList places{u"?"_s};
        for (qsizetype f = 0; f < fields.Count(); ++f) {
            if (fields.FieldDef(f)->Field_Type() == u"B"_s)
                continue;
            names.append(fields.GetFieldName(f));
            places.append(u"?"_s);
        }
        QSqlQuery insert(db);
        insert.prepare(u"INSERT INTO BORLEX_LOC_"_s + table.Descriptor() + u" ("_s + names.join(u',') +
                       u") VALUES ("_s + places.join(u',') + u')');
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            const TWClass_Record& record = *table.GetRecord(r);
            insert.addBindValue(ProjectID);
            for (qsizetype f = 0; f < fields.Count(); ++f) {
                if (fields.FieldDef(f)->Field_Type() == u"B"_s)
                    continue;
                const QString value = f == 0   ? QString::number(objectID)
                                      : f == 1 ? QString::number(record.RecordID)
                                               : record.GetValue(f);
                insert.addBindValue(value.isEmpty() ? QVariant() : QVariant(value));
            }
            insert.exec();
        }
    }
    if (blobs) {
        // One text per sounding, zipped, into the register rows.
        const TWClass_Table& values = *object.TABLES_FindTable(u"BHSNDDAT"_s);
        for (int32_t s = 1; s <= SoundingCount; ++s) {
            QString text;
            for (int32_t r = 0; r < values.RecordCount(); ++r) {
                const TWClass_Record& record = *values.GetRecord(r);
                if (record.GetValue(2).toInt() == s)
                    text += record.GetValue(3) + u'\t' + record.GetValue(4) + u"\r\n"_s;
            }
            TBorlexStream blob;
            blob.Write(Ext_TextToAnsi(text, 1252));
            ZipStreamInPlace(blob, u"SNDDATA"_s);
            QSqlQuery update(db);
            update.prepare(
                u"UPDATE BORLEX_LOC_BHSNDREG SET SNDDATA = ? WHERE PRJ_ID = ? AND LOCID = ? AND SNDID = ?"_s);
            update.addBindValue(blob.Data());
            update.addBindValue(ProjectID);
            update.addBindValue(objectID);
            update.addBindValue(s);
            update.exec();
        }
    }
    db.commit();
}

// The plain reading of every table of the object (and the blobs), values as texts.
int64_t PlainLoad(QSqlDatabase& db, bool blobs)
{
    int64_t values = 0;
    db.transaction();
    for (const char* table : {"BHHEAD", "BHLAYER", "BHSAMPLE", "BHSNDREG", "BHSNDDAT", "BHPIPES"}) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.exec(u"SELECT * FROM BORLEX_LOC_"_s + QString::fromLatin1(table) +
                   u" WHERE PRJ_ID = 'BENCH1' AND LOCID = "_s + QString::number(ObjectID));
        while (query.next()) {
            const int columns = query.record().count();
            for (int c = 0; c < columns; ++c) {
                const QVariant value = query.value(c);
                if (value.typeId() == QMetaType::QByteArray && blobs) {
                    TBorlexStream blob(value.toByteArray());
                    if (blob.Size() > 0) {
                        UnzipStreamInPlace(blob);
                        values += Ext_AnsiToWide(blob.Data(), 1252).count(u'\n');
                    }
                } else {
                    values += value.toString().size() > 0;
                }
            }
        }
    }
    db.commit();
    return values;
}

void RunLoad(benchmark::State& state, TPrepared* prepared)
{
    if (!EnsurePrepared(state, prepared))
        return;
    TObjectDatabaseAccess access(*prepared->Database);
    QSqlDatabase db = prepared->Backend.OpenPlain();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(PlainLoad(db, prepared->Blobs));
        RecordSeconds(state, prepared->Name + " load limit", timer.nsecsElapsed());
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        timer.restart();
        access.OBJECT_LoadData(*object, ProjectID, ObjectID);
        RecordSeconds(state, prepared->Name + " load product", timer.nsecsElapsed());
    }
    db.close();
}

void RunEditLayer(benchmark::State& state, TPrepared* prepared)
{
    if (!EnsurePrepared(state, prepared))
        return;
    TObjectDatabaseAccess access(*prepared->Database);
    QSqlDatabase db = prepared->Backend.OpenPlain();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, ProjectID, ObjectID);
    int round = 0;
    for (auto _ : state) {
        const QString text = u"edited %1"_s.arg(++round);
        QElapsedTimer timer;
        timer.start();
        double cpu = BorlexBenchCPUSeconds();
        db.transaction();
        QSqlQuery update(db);
        update.prepare(
            u"UPDATE BORLEX_LOC_BHLAYER SET TEXT0 = ? WHERE PRJ_ID = ? AND LOCID = ? AND RECID = ?"_s);
        update.addBindValue(QString(text + u" plain"_s));
        update.addBindValue(ProjectID);
        update.addBindValue(ObjectID);
        update.addBindValue(75);
        update.exec();
        db.commit();
        RecordSeconds(state, prepared->Name + " edit limit", timer.nsecsElapsed());
        RecordCPUSeconds(prepared->Name + " edit limit", BorlexBenchCPUSeconds() - cpu);
        TWClass_Table& layers = *object->TABLES_FindTable(u"BHLAYER"_s);
        TWClass_Record& layer = *layers.FindRecordByRecordID(75);
        layer.SetValue(layers.TableStructure()->FieldDefs()->FindFieldIndex(u"TEXT0"_s), text);
        layer.SetRecordState(trst_update);
        timer.restart();
        cpu = BorlexBenchCPUSeconds();
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        RecordSeconds(state, prepared->Name + " edit product", timer.nsecsElapsed());
        RecordCPUSeconds(prepared->Name + " edit product", BorlexBenchCPUSeconds() - cpu);
    }
    db.close();
}

void RunRewriteSoundings(benchmark::State& state, TPrepared* prepared)
{
    if (!EnsurePrepared(state, prepared))
        return;
    TObjectDatabaseAccess access(*prepared->Database);
    QSqlDatabase db = prepared->Backend.OpenPlain();
    for (auto _ : state) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, ProjectID, ObjectID);
        TWClass_Table& values = *object->TABLES_FindTable(u"BHSNDDAT"_s);
        QElapsedTimer timer;
        timer.start();
        db.transaction();
        QSqlQuery(db).exec(u"DELETE FROM BORLEX_LOC_BHSNDDAT WHERE PRJ_ID = 'BENCH1' AND LOCID = 99"_s);
        QSqlQuery insert(db);
        insert.prepare(
            u"INSERT INTO BORLEX_LOC_BHSNDDAT (PRJ_ID, LOCID, RECID, SNDID, DEPTH, VALUE0, VALUE1) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
        const TWClass_FieldDefs& fields = *values.TableStructure()->FieldDefs();
        for (int32_t r = 0; r < values.RecordCount(); ++r) {
            const TWClass_Record& record = *values.GetRecord(r);
            insert.addBindValue(ProjectID);
            insert.addBindValue(99);
            insert.addBindValue(static_cast<int32_t>(record.RecordID));
            for (qsizetype f = 2; f < fields.Count() && f < 6; ++f)
                insert.addBindValue(record.GetValue(f));
            insert.exec();
        }
        db.commit();
        RecordSeconds(state, prepared->Name + " rewrite limit", timer.nsecsElapsed());
        QSqlQuery(db).exec(u"DELETE FROM BORLEX_LOC_BHSNDDAT WHERE PRJ_ID = 'BENCH1' AND LOCID = 99"_s);
        values.TableData()->DuplRecIDsLoaded = true;
        values.TableData()->WasUpdateC = true;
        timer.restart();
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_ExtractDSBlobs);
        RecordSeconds(state, prepared->Name + " rewrite product", timer.nsecsElapsed());
    }
    db.close();
}

void RunWriteCopy(benchmark::State& state, TPrepared* prepared)
{
    if (!EnsurePrepared(state, prepared))
        return;
    TObjectDatabaseAccess access(*prepared->Database);
    QSqlDatabase db = prepared->Backend.OpenPlain();
    for (auto _ : state) {
        DeleteObjectRows(db, 40);
        auto plain = NewObject(*prepared->Database, 40);
        QElapsedTimer timer;
        timer.start();
        PlainInsert(db, *plain, 40, prepared->Blobs);
        RecordSeconds(state, prepared->Name + " copy limit", timer.nsecsElapsed());
        DeleteObjectRows(db, 40);
        auto copy = NewObject(*prepared->Database, 40);
        timer.restart();
        try {
            prepared->Database->WDO_RunInTransaction([&] {
                access.OBJECT_LOCREGCmd(tecmd_insert, *copy);
                access.OBJECT_SaveData(*copy, {});
            });
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", prepared->Name.c_str(), e.what());
            state.SkipWithError("the copy could not be written");
            break;
        }
        RecordSeconds(state, prepared->Name + " copy product", timer.nsecsElapsed());
    }
    DeleteObjectRows(db, 40);
    db.close();
    db = QSqlDatabase();
    Release(prepared);
}

// Sets up the tables and the stored object of the mode; the server's tables are shared by both
// modes, so each mode sets them up again at its first benchmark.
bool EnsurePrepared(benchmark::State& state, TPrepared* prepared)
{
    if (prepared->Database)
        return true;
    auto database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Bench"_s);
    try {
        database->WDO_OpenConnection(prepared->Backend.ConnectionString, QString(), true);
        {
            QSqlDatabase db = prepared->Backend.OpenPlain();
            for (const QString& table : db.tables()) {
                if (table.startsWith(u"BORLEX_"_s, Qt::CaseInsensitive))
                    QSqlQuery(db).exec(u"DROP TABLE "_s + table);
            }
            db.close();
        }
        database->TABLES_CheckSystemTables(true);
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        AddDefinitions(*definitions, true);
        TWClass_TableStructure* soundings = definitions->TableStructureByDescriptor(u"BHSNDREG"_s);
        soundings->Description()->SetIsMainTab(prepared->Blobs);
        if (prepared->Blobs) {
            // The register keeps each sounding's rows in a blob column of its own.
            soundings->FieldDefs()->AddMemoFieldDef(u"SNDDATA"_s, u"SNDDATA"_s)->SetField_Type(u"B"_s);
            soundings->FieldDefs()->SetFieldCnt();
        }
        TObjectDatabaseAccess access(*database);
        access.OBJECT_PrepareObjectType(u"BENCHBH"_s, definitions.get(), QString(),
                                        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        prepared->Stored = NewObject(*database, ObjectID);
        database->WDO_RunInTransaction([&] {
            access.OBJECT_LOCREGCmd(tecmd_insert, *prepared->Stored);
            access.OBJECT_SaveData(*prepared->Stored, {});
        });
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", prepared->Name.c_str(), e.what());
        state.SkipWithError("the object could not be stored");
        return false;
    }
    prepared->Database = std::move(database);
    return true;
}

std::unique_ptr<TPrepared> Prepare(const TBenchBackend& backend, bool blobs)
{
    auto prepared = std::make_unique<TPrepared>();
    prepared->Backend = backend;
    prepared->Blobs = blobs;
    prepared->Name = backend.Name + (blobs ? " blob" : " record");
    return prepared;
}

// The next mode on the same server gives up its tables.
void Release(TPrepared* prepared)
{
    prepared->Stored.reset();
    prepared->Database.reset();
    QSqlDatabase::removeDatabase(u"plain"_s);
}

void RegisterPrepared(TPrepared* prepared)
{
    const auto add = [&](const char* what, void (*run)(benchmark::State&, TPrepared*), int iterations) {
        benchmark::RegisterBenchmark((prepared->Name + "/" + what).c_str(), run, prepared)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("LoadData", RunLoad, 3);
    add("EditOneLayer", RunEditLayer, 5);
    if (!prepared->Blobs)
        add("RewriteSoundings", RunRewriteSoundings, 1);
    add("WriteCopy", RunWriteCopy, 2);
}

void PrintRatio(const std::string& name, const char* work)
{
    const auto& results = BestSeconds();
    const auto product = results.find(name + " " + work + " product");
    const auto limit = results.find(name + " " + work + " limit");
    if (product == results.end() || limit == results.end())
        return;
    std::printf("%-18s %-8s product %9.1f ms   limit %9.1f ms   ratio %.2f\n", name.c_str(), work,
                product->second * 1e3, limit->second * 1e3, product->second / limit->second);
    const auto& cpu = BestCPUSeconds();
    const auto productCPU = cpu.find(name + " " + work + " product");
    const auto limitCPU = cpu.find(name + " " + work + " limit");
    if (productCPU == cpu.end() || limitCPU == cpu.end() || limitCPU->second <= 0)
        return;
    const double ratio = productCPU->second / limitCPU->second;
    std::printf("%-18s %-8s CPU product %5.2f ms   limit %5.2f ms   ratio %.2f   aim <= %.1f  %s\n", name.c_str(),
                work, productCPU->second * 1e3, limitCPU->second * 1e3, ratio, EditAim,
                BorlexBenchVerdict(ratio <= EditAim));
}

} // namespace BenchLocationObjectDatabaseDetail

int main(int argc, char** argv)
{
    using namespace BenchLocationObjectDatabaseDetail;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QCoreApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TPrepared>> prepared;
    for (const bool blobs : {false, true})
        for (const TBenchBackend& backend :
             BenchBackends(dir.filePath(blobs ? u"blobs.db"_s : u"records.db"_s)))
            prepared.push_back(Prepare(backend, blobs));
    for (const auto& ready : prepared)
        RegisterPrepared(ready.get());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nTimes of the best repetition (wall; processor time of the process below the edit);\n"
                "ratio = product time / limit time\n");
    for (const auto& ready : prepared)
        for (const char* work : {"load", "edit", "rewrite", "copy"})
            PrintRatio(ready->Name, work);
    return 0;
}
