// Layer tables as full text: what the full-text editor and the SEP text of one borehole wait for.
// A table of 2,000 layers (1,000 main layers, each with one component) is turned into its lines,
// written back unchanged and with one line edited; a SEP table of 2,000 layers is exported as SEP
// text and read back into a new object. The limit is the least work the same data need: joining
// the same field values into lines and splitting them back; the benchmark reports its time as a
// ratio of that (limit_ratio).
#include "BorlexBenchMain.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "objects/TSVO_SEPFltrs.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchLayerFullTextDetail {

// Each main layer also gets one component record, so S3SCHDAT holds 2 * 1000 = 2,000 records, the
// number of text lines checked at the end.
constexpr int MainLayers = 1000;
constexpr int SEPLayers = 2000;

// Adds one table structure to the definitions and enters its descriptor in the type's table names.
// Table type 1 also makes it the main table.
void AddStructure(TWClass_ObjectTypeDefinitions& definitions, TWClass_ObjectType& type,
                  const QString& descriptor, uint16_t tableType, const QString& system,
                  const QStringList& fields)
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetTab_Type(tableType);
    structure->Description()->SetIsMainTab(tableType == 1);
    // The system fields go in before the named ones. The fixture writes its values by field
    // number, so a name inserted into a list, or a change of this order, would send them to other
    // fields.
    structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(system)->FieldDefs(), {});
    for (const QString& name : fields)
        structure->FieldDefs()->AddTextFieldDef(name, 80, QString());
    structure->FieldDefs()->SetFieldCnt();
    type.TableNames()->AddString(descriptor);
}

// Holds the data that the baseline and the benchmark share. Object and the objects made by
// NewObject work with Definitions through a raw pointer, so the definitions must outlive them.
struct Fixture
{
    // The order matters: classes are registered before the first CreateRoot, the structures and
    // their flags are complete before they are checked, and the object is made and filled last.
    Fixture()
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        Definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        auto* type = Definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        type->SetDescriptor(u"ABDBSEP3"_s);
        AddStructure(*Definitions, *type, u"HEAD"_s, 1, u"LOCHEAD"_s,
                     {u"KOMMENTAR"_s, u"TK25"_s, u"ARFACH"_s, u"ARNUM"_s, u"LONGNAME"_s});
        AddStructure(*Definitions, *type, u"S3SCHDAT"_s, 2, u"LOCDEPTN"_s,
                     {u"PETRO"_s, u"SART"_s, u"FARBE"_s, u"INTGRUPPE"_s, u"NOTE"_s});
        AddStructure(*Definitions, *type, u"SEPLAY"_s, 2, u"LOCDEPTH"_s,
                     {u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s});
        Definitions->TableStructureByDescriptor(u"S3SCHDAT"_s)->Description()->SetLayerHasComponents(true);
        Definitions->TableStructureByDescriptor(u"SEPLAY"_s)->Description()->SetIsSEP1Compatible(true);
        Definitions->CheckObjectTypeStructures();
        Object = NewObject();
        Object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Bench"_s, true);
        TWClass_Table* components = Object->TABLES_TableNeeded(u"S3SCHDAT"_s);
        // Main layer and component share the number l in field 2 and differ in field 3, with 0 for
        // the main layer and 1 for the component. For l = 0 the main layer has 1 in field 5, and
        // the component has 0.25 and 0.5 in fields 4 and 5.
        for (int l = 0; l < MainLayers; ++l) {
            TWClass_Record* main = components->AppendObjectRecord(false);
            for (const auto& [field, value] :
                 {std::pair{2, QString::number(l)}, std::pair{3, u"0"_s},
                  std::pair{5, QString::number(l + 1)}, std::pair{6, u"S,g2,u3"_s}, std::pair{8, u"br"_s},
                  std::pair{9, u"ERST"_s}})
                main->SetValue(field, value);
            TWClass_Record* part = components->AppendObjectRecord(false);
            for (const auto& [field, value] :
                 {std::pair{2, QString::number(l)}, std::pair{3, u"1"_s},
                  std::pair{4, QString::number(l + 0.25)}, std::pair{5, QString::number(l + 0.5)},
                  std::pair{6, u"G"_s}, std::pair{7, u"B"_s}, std::pair{9, u"ERST"_s},
                  std::pair{10, u"kept"_s}})
                part->SetValue(field, value);
        }
        TWClass_Table* sep = Object->TABLES_TableNeeded(u"SEPLAY"_s);
        for (int l = 0; l < SEPLayers; ++l) {
            TWClass_Record* record = sep->AppendObjectRecord(false);
            record->SetValue(2, QString::number(l + 1));
            // The running number makes the text of each layer different, from mS,fs,u'0' to
            // mS,fs,u'1999'.
            record->SetValue(3, u"mS,fs,u'"_s + QString::number(l) + u"'"_s);
            record->SetValue(4, u"Sand, mittel"_s);
            record->SetValue(6, u"br-gr"_s);
            record->SetValue(7, u"et"_s);
        }
        TSVO_SEPFltr filter;
        filter.HeadDesc = u"ABDBSEP3"_s;
        filter.Entrys = {
            {1, 1, 0, 0, 3}, {2, 1, 4, 0, 4}, {2, 5, 2, 0, 5}, {2, 7, 4, 0, 6}, {2, 14, 20, 0, 7}};
        // The export gets the whole list but the import takes only its front element, so this
        // filter must stay first for the text to be read back by the filter that describes it.
        Filters.Filters.push_back(filter);
    }

    // Makes an object with the shared definitions and fixed IDs. It serves for the source object
    // and for a new import target in each iteration, and needs Definitions to be set already.
    std::unique_ptr<TWClass_BorlexObject> NewObject() const
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->UseExternalObjectTypeDefinitions(Definitions.get());
        object->Params()->SetProjectID(u"BENCH1"_s);
        object->Params()->SetLocationID(1);
        return object;
    }

    // Members are destroyed in reverse order, so Object goes before the Definitions it points to.
    // Keep this order.
    std::unique_ptr<TWClass_ObjectTypeDefinitions> Definitions;
    std::unique_ptr<TWClass_BorlexObject> Object;
    TSVO_SEPFltrs Filters;
};

// The fixture is built on the first call. If its constructor throws, the static counts as not
// initialised and the next call tries again.
Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

// The least work: the shown values of every layer joined into a line and split back, for the
// component table twice (unchanged and edited) and the SEP table twice (out and in).
double BaselineSeconds()
{
    // The static keeps the result, so the three repeats run once per process and later calls
    // return the same limit.
    static const double seconds = [] {
        Fixture& fixture = SharedFixture();
        double best = 1e9;
        for (int repeat = 0; repeat < 3; ++repeat) {
            const auto start = std::chrono::steady_clock::now();
            qsizetype parts = 0;
            for (int pass = 0; pass < 2; ++pass) {
                // Four values are taken from each S3SCHDAT record and six from each SEPLAY record.
                // With 2,000 records in each table and two passes, that makes 2 * (2,000 * 4 +
                // 2,000 * 6) = 40,000 values.
                for (const auto& [descriptor, first, last] :
                     {std::tuple{u"S3SCHDAT"_s, 4, 7}, std::tuple{u"SEPLAY"_s, 2, 7}}) {
                    const TWClass_Table* table = fixture.Object->TABLES_FindTable(descriptor);
                    for (int32_t r = 0; r < table->RecordCount(); ++r) {
                        QStringList values;
                        for (int f = first; f <= last; ++f)
                            values.append(table->GetRecord(r)->GetValue(f));
                        // split keeps empty parts by default, so an empty field still counts as
                        // one. The sum is handed to DoNotOptimize below so that the compiler
                        // cannot drop the work.
                        parts += values.join(u'/').split(u'/').size();
                    }
                }
            }
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(parts);
        }
        return best;
    }();
    return seconds;
}

} // namespace BenchLayerFullTextDetail

static void BM_LayerFullTextAndSEP(benchmark::State& state)
{
    using namespace BenchLayerFullTextDetail;
    // A pointer, because a reference could not be set inside the try block and used after it. An
    // EBorlexError from building the fixture is reported as the benchmark's error.
    Fixture* shared = nullptr;
    try {
        shared = &SharedFixture();
    } catch (const EBorlexError& error) {
        state.SkipWithError(error.Message().toStdString().c_str());
        return;
    }
    Fixture& fixture = *shared;
    // Taken before the loop, so the baseline is not part of the measured time and reads the layers
    // before the updates below run.
    const double limit = BaselineSeconds();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TBorlexStringList text;
        bool components = false;
        // The same pair of definitions goes to CreateFullTextEditor and then to both updates, so
        // the lines are written back with the definitions they were created with.
        auto mainDef = TW_Borlex::CreateRoot<TWClass_TableStructure>();
        auto subDef = TW_Borlex::CreateRoot<TWClass_TableStructure>();
        fixture.Object->LAYERS_CreateFullTextEditor(u"S3SCHDAT"_s, text, u'.', components, mainDef.get(),
                                                    subDef.get());
        bool written =
            fixture.Object->LAYERS_UpdateFullTextComponents(u"S3SCHDAT"_s, *mainDef, *subDef, text, nullptr);
        // Edits the component of the first layer: its depths were 0.25 to 0.5 and become 0.3 to
        // 0.5. The number of lines stays the same, so the count check below still holds.
        text.SetString(1, u"  >0.3-0.5/X/C"_s);
        // The call stands to the left of &&, so the second update runs even when the first one
        // returned false, and both results count.
        written = fixture.Object->LAYERS_UpdateFullTextComponents(u"S3SCHDAT"_s, *mainDef, *subDef, text,
                                                                  nullptr) &&
                  written;
        QStringList sep;
        fixture.Object->EXPORT_WriteSEPToStrings(fixture.Filters, sep);
        // A new object for each iteration, so the record count checked below comes from this
        // import alone.
        auto imported = fixture.NewObject();
        const int32_t read =
            imported->IMPORT_ReadSEP1(sep, fixture.Filters.Filters.front(), 0, QString(), QString());
        // The clock stops before the checks and before the imported object is freed, so neither is
        // part of the ratio.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (text.Count() != 2 * MainLayers || !written || read != 0 ||
            imported->TABLES_GetRecordCount(u"SEPLAY"_s) != SEPLayers)
            state.SkipWithError("the full text or the SEP text lost layers");
        // Freed before the memory is settled, so that this object's memory is already released at
        // that point.
        imported.reset();
        BorlexBenchSettleFreedMemory();
    }
    // A total of 0.6 s over 3 iterations is 0.2 s each; with a limit of 0.02 s the ratio is 10.
    state.counters["limit_ratio"] = seconds / static_cast<double>(state.iterations()) / limit;
    state.counters["limit_ms"] = limit * 1000.0;
}
// The time the library itself reports covers the whole loop body, including the checks and the
// settling of memory. Only the counters rest on the narrower clock.
BENCHMARK(BM_LayerFullTextAndSEP)->Unit(benchmark::kMillisecond)->Iterations(3);

BORLEX_BENCHMARK_MAIN();
