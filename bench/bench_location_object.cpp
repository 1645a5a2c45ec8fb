// Loading and saving one location object as a stream: a borehole with its master data, 150 layers,
// 40 samples and four soundings of 10,000 rows each (about 41,000 records with their object-type
// definitions), against the limit of the same work: the same bytes read into and written from
// flat arrays (BorlexBenchFlatStream.h).
//
// Every repetition loads into a fresh object (the baseline into fresh arrays); what a repetition
// made is freed after its time was taken. The counters give both speeds and their ratio; the goal
// is a ratio of at least 1/3 for loading and 1/2 for saving. The whole comparison runs five times;
// the median counts.
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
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

#include "BorlexBenchFlatStream.h"
#include "BorlexBenchMain.h"

#include <benchmark/benchmark.h>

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

std::unique_ptr<TWClass_BorlexObject> BuildBorehole()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"BENCH1"_s);
    object->Params()->SetLocationID(17);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"BENCHBH"_s);
    type->SetDisplayNameCLDefault(u"Benchmark borehole"_s);
    AddTable(definitions, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, 20, 10);
    AddTable(definitions, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, QString(), 8, 4);
    AddTable(definitions, u"BHSAMPLE"_s, 9, u"LOCPRBS"_s, u"PRB"_s, 4, 2);
    AddTable(definitions, u"BHSNDREG"_s, 10, u"SNDREG"_s, u"SND"_s, 2, 0);
    AddTable(definitions, u"BHSNDDAT"_s, 11, u"SNDDATA"_s, QString(), 0, 2);
    definitions.CheckObjectTypeStructures();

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
        AddRecord(samples, {u"BENCH10017PRB%1"_s.arg(s, 3, 10, QChar(u'0')),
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
    return object;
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

BORLEX_BENCHMARK_MAIN()
