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
// BORLEX_TEST_PG_* and BORLEX_TEST_MYSQL_* name servers, see scripts/dbservers) on PostgreSQL and
// MariaDB, with the soundings as rows and as one blob per sounding: loading it with all tables
// (OBJECT_LoadData), the edit of one layer and its incremental save, the full rewrite of the
// sounding rows, and the write of a copy as a new object (registry row and first save, the writing
// part of OBJECT_Import). The limit of each is the same rows (and blobs) read or written with plain
// statements, each prepared once for the work's rounds, in one transaction: through the database's
// own C interface (sqlite3, libpq, libmariadb), on which the aim is judged, and through Qt's driver,
// printed beside it. The load's limit reads every table's rows as texts, and with blobs unzips each
// sounding's blob into the records of its text; the edit's updates the one layer's row; the
// rewrite's deletes and writes the same 40,000 sounding rows (under another object number, checked
// by a count after each round); the copy's writes the copy's rows. Product and limits take turns in
// going first; the program prints the medians of their processor times (wall time beside), ours /
// limit (the median of the rounds' ratios) and the aim.
#include "BorlexBenchCInterface.h"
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

#include <array>
#include <functional>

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
    // The class numbers are registered by main before any benchmark runs.
    Fixture()
    {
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

// The processor times of each side of a work over the rounds, by "<mode> <work> <side>".
std::map<std::string, TBenchSide>& Sides()
{
    static std::map<std::string, TBenchSide> sides;
    return sides;
}

// The incremental save of one edited layer costs what its row costs and a small fixed part (the
// lock of the registry row, the checks of rights and tables), whatever else the object holds; the
// load, the rewrite and the copy are held to the same aim against their plain statements.
constexpr double Aim = 2.0;

const char* const ObjectTables[] = {"BHHEAD", "BHLAYER", "BHSAMPLE", "BHSNDREG", "BHSNDDAT", "BHPIPES"};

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

void DeleteObjectRows(TBenchPlainStatements& db, int32_t objectID)
{
    for (const char* table : ObjectTables)
        db.Run(u"DELETE FROM BORLEX_LOC_"_s + QString::fromLatin1(table) + u" WHERE LOCID = "_s +
               QString::number(objectID));
    for (const char* table : {"LOC_LOCREG", "LOC_PRBREG", "LOC_FILREG"})
        db.Run(u"DELETE FROM BORLEX_"_s + QString::fromLatin1(table) + u" WHERE LOCID = "_s +
               QString::number(objectID));
}

// One limit of the mode: the same work by plain statements over one connection, each statement
// prepared once for the work's rounds. "Qt driver" runs over QSqlQuery, the other over the
// database's own C interface.
struct TLimit
{
    std::string Side;
    std::unique_ptr<TBenchPlainStatements> Statements;
};

// Both limits of the backend; none when the C interface does not connect.
std::vector<TLimit> Limits(const TBenchBackend& backend)
{
    std::vector<TLimit> limits;
    std::unique_ptr<TBenchPlainStatements> direct = BenchOpenCInterface(backend);
    if (!direct)
        return limits;
    limits.push_back({BenchCInterfaceName(backend), std::move(direct)});
    limits.push_back({"Qt driver", std::make_unique<TBenchQtStatements>(backend.OpenPlain())});
    return limits;
}

// The rounds of a work: ours and every limit, each first in turn; a side returns false when it
// failed; before (not timed) readies the database and the object for each side's turn, after (not
// timed) checks what a side wrote, given the limit or nullptr for ours, and returns false when the
// work is not there. The processor time of each goes to Sides() under "<mode> <work> <side>".
bool RunRounds(benchmark::State& state, TPrepared* prepared, const char* work, std::vector<TLimit>& limits,
               const std::function<bool()>& ours, const std::function<bool(TLimit&)>& limit,
               const std::function<void()>& before = {}, const std::function<bool(TLimit*)>& after = {})
{
    const std::string key = prepared->Name + " " + work + " ";
    int round = 0;
    bool ok = true;
    for (auto _ : state) {
        std::vector<std::function<void()>> sides;
        double productWall = 0;
        sides.push_back([&] {
            if (before)
                before();
            const TBenchStopwatch watch;
            ok = ours() && ok;
            const TBenchTime time = watch.Elapsed();
            Sides()[key + "product"].Add(time);
            productWall = time.Wall;
            if (after)
                ok = after(nullptr) && ok;
        });
        for (TLimit& each : limits)
            sides.push_back([&] {
                if (before)
                    before();
                const TBenchStopwatch watch;
                ok = limit(each) && ok;
                Sides()[key + each.Side].Add(watch.Elapsed());
                if (after)
                    ok = after(&each) && ok;
            });
        BorlexBenchRotate(round++, sides);
        state.SetIterationTime(productWall);
        if (!ok) {
            state.SkipWithError("a side failed");
            break;
        }
    }
    return ok;
}

// The statements of the plain writing of the object's rows (and blobs): one insert per table.
struct TInsertStatements
{
    int Registry = -1;
    std::vector<int> Tables;
    int Blob = -1;
};

TInsertStatements PrepareInserts(TBenchPlainStatements& db, const TWClass_BorlexObject& object, bool blobs)
{
    TInsertStatements statements;
    statements.Registry =
        db.Prepare(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES (?, ?, ?, ?)"_s);
    const TWClass_Tables& tables = *object.DataTables();
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        const TWClass_Table& table = *tables.Table(t);
        const TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
        QStringList names{u"PRJ_ID"_s};
        QStringList places{u"?"_s};
        for (qsizetype f = 0; f < fields.Count(); ++f) {
            if (fields.FieldDef(f)->Field_Type() == u"B"_s)
                continue;
            names.append(fields.GetFieldName(f));
            places.append(u"?"_s);
        }
        statements.Tables.push_back(db.Prepare(u"INSERT INTO BORLEX_LOC_"_s + table.Descriptor() + u" ("_s +
                                               names.join(u',') + u") VALUES ("_s + places.join(u',') + u')'));
    }
    if (blobs)
        statements.Blob = db.Prepare(
            u"UPDATE BORLEX_LOC_BHSNDREG SET SNDDATA = ? WHERE PRJ_ID = ? AND LOCID = ? AND SNDID = ?"_s);
    return statements;
}

// The plain writing of the object's rows (and blobs) in one transaction; false when a statement failed.
bool PlainInsert(TBenchPlainStatements& db, const TInsertStatements& statements,
                 const TWClass_BorlexObject& object, int32_t objectID, bool blobs)
{
    bool ok = db.Begin();
    ok = ok && db.Execute(statements.Registry,
                          {QVariant(ProjectID), QVariant(objectID), QVariant(u"BENCHBH"_s),
                           QVariant(ProjectID + QString::number(objectID).rightJustified(4, u'0') + u"BOH000"_s)});
    const TWClass_Tables& tables = *object.DataTables();
    std::vector<QVariant> values;
    for (qsizetype t = 0; ok && t < tables.Count(); ++t) {
        const TWClass_Table& table = *tables.Table(t);
        const uint16_t type = TWClass_BorlexObject::TABLES_TypeOf(table);
        if (blobs && type == 11)
            continue;
        const TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
        for (int32_t r = 0; ok && r < table.RecordCount(); ++r) {
            const TWClass_Record& record = *table.GetRecord(r);
            values.clear();
            values.push_back(ProjectID);
            for (qsizetype f = 0; f < fields.Count(); ++f) {
                if (fields.FieldDef(f)->Field_Type() == u"B"_s)
                    continue;
                // Keys as integers, numbers as numbers, texts as texts, as the product binds them.
                if (f == 0 || f == 1) {
                    values.push_back(f == 0 ? objectID : int32_t(record.RecordID));
                    continue;
                }
                const QString value = record.GetValue(f);
                values.push_back(value.isEmpty()                    ? QVariant()
                                 : fields.FieldDef(f)->IsNumeric() ? QVariant(value.toDouble())
                                                                   : QVariant(value));
            }
            ok = db.Execute(statements.Tables[size_t(t)], values);
        }
    }
    if (ok && blobs) {
        // One text per sounding, zipped, into the register rows.
        const TWClass_Table& soundings = *object.TABLES_FindTable(u"BHSNDDAT"_s);
        for (int32_t s = 1; ok && s <= SoundingCount; ++s) {
            QString text;
            for (int32_t r = 0; r < soundings.RecordCount(); ++r) {
                const TWClass_Record& record = *soundings.GetRecord(r);
                if (record.GetValue(2).toInt() == s)
                    text += record.GetValue(3) + u'\t' + record.GetValue(4) + u"\r\n"_s;
            }
            TBorlexStream blob;
            blob.Write(Ext_TextToAnsi(text, 1252));
            ZipStreamInPlace(blob, u"SNDDATA"_s);
            ok = db.Execute(statements.Blob, {QVariant(blob.Data()), QVariant(ProjectID), QVariant(objectID), QVariant(s)});
        }
    }
    if (!ok) {
        db.Rollback();
        return false;
    }
    return db.Commit();
}

// What a plain load read: the values that are not empty, and the sounding records the blobs hold.
struct TPlainLoaded
{
    int64_t Values = 0;
    // Per sounding record: its sounding (the number of its register row), depth and value, as the
    // text of its blob gives them.
    std::vector<std::array<QString, 3>> SoundingRecords;
};

// The selects of every table of the object, prepared once for the rounds.
std::vector<int> PrepareSelects(TBenchPlainStatements& db)
{
    std::vector<int> selects;
    for (const char* table : ObjectTables)
        selects.push_back(db.Prepare(u"SELECT * FROM BORLEX_LOC_"_s + QString::fromLatin1(table) +
                                     u" WHERE PRJ_ID = ? AND LOCID = ?"_s));
    return selects;
}

// The plain reading of every table of the object, values as texts; with blobs the register rows
// are read as bytes and each blob unzipped into the records of its text, as a load makes them.
bool PlainLoad(TBenchPlainStatements& db, const std::vector<int>& selects, bool blobs, TPlainLoaded& loaded)
{
    loaded = {};
    std::vector<QString> texts;
    std::vector<QByteArray> bytes;
    const std::vector<QVariant> key = {QVariant(ProjectID), QVariant(ObjectID)};
    bool ok = db.Begin();
    for (size_t t = 0; ok && t < selects.size(); ++t) {
        if (blobs && QLatin1StringView(ObjectTables[t]) == "BHSNDREG"_L1) {
            bytes.clear();
            ok = db.ReadBytes(selects[t], key, bytes);
            // The blob is the register's last column; its sounding id the fourth (PRJ_ID, LOCID, RECID, SNDID).
            const size_t columns = size_t(std::max(1, db.LastColumnCount()));
            for (size_t row = 0; ok && row + columns <= bytes.size(); row += columns) {
                for (size_t c = 0; c + 1 < columns; ++c)
                    loaded.Values += bytes[row + c].isEmpty() ? 0 : 1;
                TBorlexStream blob(bytes[row + columns - 1]);
                if (blob.Size() == 0)
                    continue;
                UnzipStreamInPlace(blob);
                const QString text = Ext_AnsiToWide(blob.Data(), 1252);
                const QString id = QString::number(row / columns + 1);
                for (const QStringView line : QStringView(text).split(u"\r\n"_s, Qt::SkipEmptyParts)) {
                    const qsizetype tab = line.indexOf(u'\t');
                    loaded.SoundingRecords.push_back(
                        {id, line.left(tab).toString(), line.mid(tab + 1).toString()});
                }
            }
            continue;
        }
        texts.clear();
        ok = db.Read(selects[t], key, texts);
        for (const QString& text : texts)
            loaded.Values += text.isEmpty() ? 0 : 1;
    }
    return db.Commit() && ok;
}

void RunLoad(benchmark::State& state, TPrepared* prepared)
{
    if (!EnsurePrepared(state, prepared))
        return;
    TObjectDatabaseAccess access(*prepared->Database);
    std::vector<TLimit> limits = Limits(prepared->Backend);
    if (limits.empty()) {
        state.SkipWithError("the C interface does not connect");
        return;
    }
    std::map<std::string, std::vector<int>> selects;
    std::map<std::string, int64_t> values;
    for (TLimit& limit : limits)
        selects[limit.Side] = PrepareSelects(*limit.Statements);
    const int32_t expectedSoundings = prepared->Blobs ? SoundingCount * SoundingRows : 0;
    RunRounds(
        state, prepared, "load", limits,
        [&] {
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            access.OBJECT_LoadData(*object, ProjectID, ObjectID);
            return object->TABLES_FindTable(u"BHSNDDAT"_s)->RecordCount() == SoundingCount * SoundingRows;
        },
        [&](TLimit& limit) {
            TPlainLoaded loaded;
            const bool read = PlainLoad(*limit.Statements, selects[limit.Side], prepared->Blobs, loaded);
            values[limit.Side] = loaded.Values;
            if (read && int32_t(loaded.SoundingRecords.size()) == expectedSoundings && loaded.Values > 0)
                return true;
            std::printf("%s load (%s): %lld values, %zu sounding records\n", prepared->Name.c_str(),
                        limit.Side.c_str(), static_cast<long long>(loaded.Values), loaded.SoundingRecords.size());
            return false;
        });
    if (values.size() == 2 && values.begin()->second != values.rbegin()->second) {
        std::printf("%s load: the limits read %lld and %lld values\n", prepared->Name.c_str(),
                    static_cast<long long>(values.begin()->second), static_cast<long long>(values.rbegin()->second));
        state.SkipWithError("the limits read different values");
    }
}

void RunEditLayer(benchmark::State& state, TPrepared* prepared)
{
    if (!EnsurePrepared(state, prepared))
        return;
    TObjectDatabaseAccess access(*prepared->Database);
    std::vector<TLimit> limits = Limits(prepared->Backend);
    if (limits.empty()) {
        state.SkipWithError("the C interface does not connect");
        return;
    }
    std::map<std::string, int> updates;
    for (TLimit& limit : limits)
        updates[limit.Side] = limit.Statements->Prepare(
            u"UPDATE BORLEX_LOC_BHLAYER SET TEXT0 = ? WHERE PRJ_ID = ? AND LOCID = ? AND RECID = ?"_s);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, ProjectID, ObjectID);
    TWClass_Table& layers = *object->TABLES_FindTable(u"BHLAYER"_s);
    TWClass_Record& layer = *layers.FindRecordByRecordID(75);
    const qsizetype field = layers.TableStructure()->FieldDefs()->FindFieldIndex(u"TEXT0"_s);
    TBenchPlainStatements& checker = *limits.front().Statements;
    const int stored = checker.Prepare(
        u"SELECT TEXT0 FROM BORLEX_LOC_BHLAYER WHERE PRJ_ID = ? AND LOCID = ? AND RECID = 75"_s);
    int edits = 0;
    RunRounds(
        state, prepared, "edit", limits,
        [&] {
            layer.SetValue(field, u"edited %1"_s.arg(++edits));
            layer.SetRecordState(trst_update);
            access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
            return true;
        },
        [&](TLimit& limit) {
            TBenchPlainStatements& db = *limit.Statements;
            const bool ok = db.Begin() &&
                            db.Execute(updates[limit.Side], {QVariant(u"edited %1 plain"_s.arg(++edits)),
                                                             QVariant(ProjectID), QVariant(ObjectID), QVariant(75)}) &&
                            db.Commit();
            if (!ok)
                std::printf("%s edit (%s): %s\n", prepared->Name.c_str(), limit.Side.c_str(),
                            db.LastError().toUtf8().constData());
            return ok;
        },
        {},
        [&](TLimit* limit) {
            if (limit)
                return true;
            // Our save is there when the layer's row holds the text just edited.
            std::vector<QString> text;
            if (checker.Read(stored, {QVariant(ProjectID), QVariant(ObjectID)}, text) && text.size() == 1 &&
                text.front() == u"edited %1"_s.arg(edits))
                return true;
            std::printf("%s edit (product): the layer does not hold \"edited %d\"\n", prepared->Name.c_str(),
                        edits);
            return false;
        });
}

// The product rewrites the sounding rows of the stored object; each limit deletes and writes the
// same 40,000 rows under another object number (written once before the rounds).
void RunRewriteSoundings(benchmark::State& state, TPrepared* prepared)
{
    if (!EnsurePrepared(state, prepared))
        return;
    TObjectDatabaseAccess access(*prepared->Database);
    std::vector<TLimit> limits = Limits(prepared->Backend);
    if (limits.empty()) {
        state.SkipWithError("the C interface does not connect");
        return;
    }
    constexpr int32_t LimitObject = 99;
    auto source = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*source, ProjectID, ObjectID);
    const TWClass_Table& soundings = *source->TABLES_FindTable(u"BHSNDDAT"_s);
    const TWClass_FieldDefs& fields = *soundings.TableStructure()->FieldDefs();
    struct TStatements
    {
        int Delete = -1;
        int Insert = -1;
        int Count = -1;
    };
    std::map<std::string, TStatements> statements;
    const auto writeRows = [&](TBenchPlainStatements& db, const TStatements& prepared_) {
        bool ok = true;
        std::vector<QVariant> values;
        for (int32_t r = 0; ok && r < soundings.RecordCount(); ++r) {
            const TWClass_Record& record = *soundings.GetRecord(r);
            values = {QVariant(ProjectID), QVariant(LimitObject), QVariant(static_cast<int32_t>(record.RecordID))};
            for (qsizetype f = 2; f < fields.Count() && f < 6; ++f)
                values.push_back(fields.FieldDef(f)->IsNumeric() ? QVariant(record.GetValue(f).toDouble())
                                                                 : QVariant(record.GetValue(f)));
            ok = db.Execute(prepared_.Insert, values);
        }
        return ok;
    };
    const QString limitRows = u" FROM BORLEX_LOC_BHSNDDAT WHERE PRJ_ID = ? AND LOCID = ?"_s;
    for (TLimit& limit : limits) {
        TBenchPlainStatements& db = *limit.Statements;
        TStatements& each = statements[limit.Side];
        each.Delete = db.Prepare(u"DELETE"_s + limitRows);
        each.Insert = db.Prepare(u"INSERT INTO BORLEX_LOC_BHSNDDAT (PRJ_ID, LOCID, RECID, SNDID, DEPTH, VALUE0, "
                                 "VALUE1) VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
        each.Count = db.Prepare(u"SELECT COUNT(*)"_s + limitRows);
    }
    // The rows each limit deletes in its first round.
    {
        TBenchPlainStatements& db = *limits.front().Statements;
        const TStatements& each = statements[limits.front().Side];
        db.Begin();
        db.Execute(each.Delete, {QVariant(ProjectID), QVariant(LimitObject)});
        writeRows(db, each);
        db.Commit();
    }
    std::unique_ptr<TWClass_BorlexObject> object;
    RunRounds(
        state, prepared, "rewrite", limits,
        [&] {
            access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_ExtractDSBlobs);
            return true;
        },
        [&](TLimit& limit) {
            TBenchPlainStatements& db = *limit.Statements;
            const TStatements& each = statements[limit.Side];
            bool ok = db.Begin() && db.Execute(each.Delete, {QVariant(ProjectID), QVariant(LimitObject)}) &&
                      writeRows(db, each);
            ok = ok ? db.Commit() : (db.Rollback() && false);
            if (!ok)
                std::printf("%s rewrite (%s): %s\n", prepared->Name.c_str(), limit.Side.c_str(),
                            db.LastError().toUtf8().constData());
            return ok;
        },
        [&] {
            // The object loaded afresh, its sounding rows marked to be written anew.
            object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            access.OBJECT_LoadData(*object, ProjectID, ObjectID);
            TWClass_Table& values = *object->TABLES_FindTable(u"BHSNDDAT"_s);
            values.TableData()->DuplRecIDsLoaded = true;
            values.TableData()->WasUpdateC = true;
        },
        [&](TLimit* limit) {
            // Ours rewrote the stored object's rows, each limit those of its own object.
            TLimit& reader = limit ? *limit : limits.front();
            std::vector<QString> count;
            if (reader.Statements->Read(statements[reader.Side].Count,
                                        {QVariant(ProjectID), QVariant(limit ? LimitObject : ObjectID)},
                                        count) &&
                count.size() == 1 && count.front().toInt() == SoundingCount * SoundingRows)
                return true;
            std::printf("%s rewrite (%s): the rows are not all there\n", prepared->Name.c_str(),
                        limit ? limit->Side.c_str() : "product");
            return false;
        });
}
// The product writes a copy as a new object (registry row and first save); each limit writes the
// same rows under the same number. The rows are deleted before each side's turn (not timed).
void RunWriteCopy(benchmark::State& state, TPrepared* prepared)
{
    if (!EnsurePrepared(state, prepared))
        return;
    TObjectDatabaseAccess access(*prepared->Database);
    std::vector<TLimit> limits = Limits(prepared->Backend);
    if (limits.empty()) {
        state.SkipWithError("the C interface does not connect");
        return;
    }
    constexpr int32_t CopyObject = 40;
    const std::unique_ptr<TWClass_BorlexObject> plain = NewObject(*prepared->Database, CopyObject);
    std::map<std::string, TInsertStatements> inserts;
    for (TLimit& limit : limits)
        inserts[limit.Side] = PrepareInserts(*limit.Statements, *plain, prepared->Blobs);
    TBenchPlainStatements& cleaner = *limits.front().Statements;
    const int registered =
        cleaner.Prepare(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = ? AND LOCID = ?"_s);
    std::unique_ptr<TWClass_BorlexObject> copy;
    RunRounds(
        state, prepared, "copy", limits,
        [&] {
            try {
                prepared->Database->WDO_RunInTransaction([&] {
                    access.OBJECT_LOCREGCmd(tecmd_insert, *copy);
                    access.OBJECT_SaveData(*copy, {});
                });
            } catch (const std::exception& e) {
                std::printf("%s: %s\n", prepared->Name.c_str(), e.what());
                return false;
            }
            return true;
        },
        [&](TLimit& limit) {
            if (PlainInsert(*limit.Statements, inserts[limit.Side], *plain, CopyObject, prepared->Blobs))
                return true;
            std::printf("%s copy (%s): %s\n", prepared->Name.c_str(), limit.Side.c_str(),
                        limit.Statements->LastError().toUtf8().constData());
            return false;
        },
        [&] {
            DeleteObjectRows(cleaner, CopyObject);
            copy = NewObject(*prepared->Database, CopyObject);
        },
        [&](TLimit* limit) {
            if (limit)
                return true;
            std::vector<QString> count;
            if (cleaner.Read(registered, {QVariant(ProjectID), QVariant(CopyObject)}, count) &&
                count.size() == 1 && count.front().toInt() == 1)
                return true;
            std::printf("%s copy (product): the copy is not registered once\n", prepared->Name.c_str());
            return false;
        });
    DeleteObjectRows(cleaner, CopyObject);
    limits.clear();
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
    const auto add = [&](const char* what, void (*run)(benchmark::State&, TPrepared*), int rounds) {
        benchmark::RegisterBenchmark((prepared->Name + "/" + what).c_str(), run, prepared)
            ->Iterations(rounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("LoadData", RunLoad, 5);
    add("EditOneLayer", RunEditLayer, 9);
    if (!prepared->Blobs)
        add("RewriteSoundings", RunRewriteSoundings, 3);
    add("WriteCopy", RunWriteCopy, 3);
}

// The work's line against the C interface (judged) and against Qt's driver (beside).
void PrintRatio(const TPrepared& prepared, const char* work)
{
    const auto& sides = Sides();
    const std::string key = prepared.Name + " " + work + " ";
    const auto product = sides.find(key + "product");
    const auto direct = sides.find(key + BenchCInterfaceName(prepared.Backend));
    const auto qt = sides.find(key + "Qt driver");
    if (product == sides.end() || direct == sides.end() || qt == sides.end())
        return;
    const std::string label = prepared.Name + " " + work;
    BorlexBenchPrintCost(label + " (" + BenchCInterfaceName(prepared.Backend) + ")", product->second,
                         direct->second, "run", Aim);
    BorlexBenchPrintCost(label + " (Qt driver)", product->second, qt->second, "run", Aim, false);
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
        for (const TBenchBackend& backend : BenchBackends(
                 dir.filePath(blobs ? u"blobs.db"_s : u"records.db"_s), TBenchServers::PostgreSQLAndMariaDB))
            prepared.push_back(Prepare(backend, blobs));
    for (const auto& ready : prepared)
        RegisterPrepared(ready.get());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nProcessor time of the process, medians of interleaved rounds; ours / limit\n");
    for (const auto& ready : prepared)
        for (const char* work : {"load", "edit", "rewrite", "copy"})
            PrintRatio(*ready, work);
    return 0;
}
