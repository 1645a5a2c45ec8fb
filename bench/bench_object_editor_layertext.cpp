// The layer text editor of the object editor: checking the text of a layer table of 500 lines
// (250 main layers, each with one component) as the user asks for it (F3), in the editor bound to
// the object. The limit is the check of the same lines alone, without the editor (its document,
// caret and selection); the benchmark reports its time as a ratio of that (limit_ratio).
#include "BorlexBenchMain.h"

#include "editor/objecteditor/TLayerTextChecker.h"
#include "editor/objecteditor/TLayerTextEditorController.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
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

#include <QGuiApplication>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchObjectEditorLayerTextDetail {

constexpr int MainLayers = 250;

struct Fixture
{
    // The order matters: the classes are registered before the object is made, the structures are
    // complete before they are checked, and the layers are filled before the editor is bound and
    // its lines are read.
    Fixture()
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        Object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Object->Params()->SetProjectID(u"PRJ001"_s);
        Object->Params()->SetLocationID(1);
        TWClass_ObjectTypeDefinitions& definitions = *Object->ObjectTypeDefinitions();
        auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        type->SetDescriptor(u"BOREHOLE"_s);
        // Each tuple gives a table's descriptor, its type number, the system structure it starts
        // from and the text fields added to it. Only type 1, HEAD, is marked as the main table.
        for (const auto& [descriptor, tableType, system, fields] :
             {std::tuple{u"HEAD"_s, uint16_t(1), u"LOCHEAD"_s, QStringList{u"LONGNAME"_s}},
              std::tuple{u"LAYERS"_s, uint16_t(2), u"LOCDEPTN"_s,
                         QStringList{u"PETRO"_s, u"SART"_s, u"FARBE"_s, u"NOTE"_s}}}) {
            auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
            structure->Description()->SetTab_Desc(descriptor);
            structure->Description()->SetTab_Type(tableType);
            structure->Description()->SetIsMainTab(tableType == 1);
            // The system fields go in before the named text fields. The records below address
            // fields by number, so changing this order or the lists above would put their values
            // into other fields.
            structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(system)->FieldDefs(), {});
            for (const QString& name : fields)
                structure->FieldDefs()->AddTextFieldDef(name, 80, name);
            structure->FieldDefs()->SetFieldCnt();
            type->TableNames()->AddString(descriptor);
        }
        definitions.TableStructureByDescriptor(u"LAYERS"_s)->Description()->SetLayerHasComponents(true);
        definitions.CheckObjectTypeStructures();
        TWClass_Table* layers = Object->TABLES_TableNeeded(u"LAYERS"_s);
        // Main layer 3 gets 3 in field 2, 0 in field 3 and 4 in field 5. Its component repeats the
        // 3, has 1 in field 3, and holds 3.25 and 3.5 in fields 4 and 5, so it lies within the
        // main layer.
        for (int l = 0; l < MainLayers; ++l) {
            TWClass_Record* main = layers->AppendObjectRecord(false);
            for (const auto& [field, value] :
                 {std::pair{2, QString::number(l)}, std::pair{3, u"0"_s}, std::pair{5, QString::number(l + 1)},
                  std::pair{6, u"S,g2,u3"_s}, std::pair{7, u"K"_s}, std::pair{8, u"br"_s}})
                main->SetValue(field, value);
            TWClass_Record* part = layers->AppendObjectRecord(false);
            for (const auto& [field, value] :
                 {std::pair{2, QString::number(l)}, std::pair{3, u"1"_s}, std::pair{4, QString::number(l + 0.25)},
                  std::pair{5, QString::number(l + 0.5)}, std::pair{6, u"G"_s}, std::pair{7, u"B"_s}})
                part->SetValue(field, value);
        }
        Editor = std::make_unique<TLayerTextEditorController>();
        Editor->SetActSV(Object.get(), u"LAYERS"_s, 1);
        // A copy taken once, so the baseline does not pay for fetching the text from the editor.
        Lines = Editor->Lines();
    }

    // Declared before Editor, which is given a raw pointer to it: members are destroyed in reverse
    // order, so the editor goes first.
    std::unique_ptr<TWClass_BorlexObject> Object;
    std::unique_ptr<TLayerTextEditorController> Editor;
    QStringList Lines;
};

Fixture& SharedFixture()
{
    // Built on first use, which must come after Prepare has made the application. The static
    // application is then the older one and outlives the editor at exit.
    static Fixture fixture;
    return fixture;
}

// The least work: the same lines through the check alone.
double BaselineSeconds()
{
    // Measured once per process and then reused, so each later call returns the same limit.
    static const double seconds = [] {
        Fixture& fixture = SharedFixture();
        double best = 1e9;
        for (int repeat = 0; repeat < 5; ++repeat) {
            const auto start = std::chrono::steady_clock::now();
            // A fresh result pair for each repeat keeps findings of one run out of the next;
            // making it is part of the measured time.
            TTW_ValidInfo info;
            TLayerTextFinding finding;
            const bool passed = fixture.Editor->Checker().Check(fixture.Lines, info, finding);
            // The fastest of the five runs counts, which keeps a cold first run or a disturbance
            // from raising the limit.
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(passed);
        }
        return best;
    }();
    return seconds;
}

} // namespace BenchObjectEditorLayerTextDetail

static void BM_LayerTextCheck(benchmark::State& state)
{
    using namespace BenchObjectEditorLayerTextDetail;
    Fixture& fixture = SharedFixture();
    if (fixture.Lines.size() != 2 * MainLayers) {
        state.SkipWithError("the layer text lost lines");
        return;
    }
    // Taken before the loop, so the five baseline runs do not enter the benchmark's own timing.
    const double limit = BaselineSeconds();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool passed = fixture.Editor->CheckSyntax(false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!passed)
            state.SkipWithError(fixture.Editor->ErrorMsg().toStdString().c_str());
    }
    // The mean time per check over the limit: 0.04 s in 20 iterations is 2 ms, which against a
    // limit of 1 ms gives 2.
    state.counters["limit_ratio"] = seconds / static_cast<double>(state.iterations()) / limit;
    state.counters["limit_ms"] = limit * 1000.0;
}
BENCHMARK(BM_LayerTextCheck)->Unit(benchmark::kMillisecond)->Iterations(20);

namespace BenchObjectEditorLayerTextDetail {

// The editor's text document wants an application for its fonts.
void Prepare()
{
    // Set before the application is constructed, because Qt chooses its platform plugin there. It
    // replaces a value from the environment, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static like the application itself.
    static int argc = 1;
    static char name[] = "bench_object_editor_layertext";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

} // namespace BenchObjectEditorLayerTextDetail

BORLEX_BENCHMARK_MAIN_PREPARED(BenchObjectEditorLayerTextDetail::Prepare);
