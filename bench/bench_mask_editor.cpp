// The mask editor's controller without a window, on a borehole's layer table: binding a layer mask
// to the table 1,000 times, and stepping through 1,000 layers with one typed value and one commit
// each. The limit is the least the same work needs: a plain loop setting the same values into the
// records. The counters give both times, their ratio and the time of one keystroke check.
#include "ObjectTestSupport.h"

#include "editor/masks/IMaskEditorUI.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include "BorlexBenchMain.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace BenchMaskEditorDetail {

// Drives the mask editor's controller through its in-memory interface and compares it with direct
// access to the same records. A fixture holds one borehole, its layer table and one mask, which
// both sides of a benchmark share. The binding benchmark charges the controller's whole set-up to
// the product, while the stepping benchmark sets the controller up before its clock starts and
// times only focusing, typing, committing and moving on. Stepping ends with a check of the
// position and of the last stored value.
constexpr int Bindings = 1000;
constexpr int Layers = 1000;

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// The layer mask: depth and petrography on the first page, every further field on a second.
std::unique_ptr<TWClass_Mask> LayerMask(const TWClass_TableStructure& structure)
{
    // Fields 0 and 1 get no item. Fields 2 and 3 go to the first page and the rest to the second.
    auto mask = TW_Borlex::CreateRoot<TWClass_Mask>();
    mask->SetDescriptor(u"BHLAYER"_s);
    mask->SetWidth(500);
    mask->SetHeight(300);
    mask->MaskType = gmaskt_LayerData;
    TWClass_MaskPage* first = mask->MaskPages()->AddPage();
    TWClass_MaskPage* second = mask->MaskPages()->AddPage();
    const TWClass_FieldDefs& fields = *structure.FieldDefs();
    for (qsizetype i = 2; i < fields.Count(); ++i) {
        TWClass_MaskPage* page = i < 4 ? first : second;
        auto* edit = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Edit>();
        edit->SetFieldName(fields.GetFieldName(i));
        // The remainder keeps the second argument between 10 and 220, below the mask height of
        // 300. Field 3 gets 10 + 90 = 100.
        edit->Position()->SetBounds(120, 10 + 30 * static_cast<int>(i % 8), 150, 21);
    }
    return mask;
}

// Owns the borehole and the mask, while Table is a plain pointer obtained from the borehole and is
// not freed here. Members are destroyed in reverse order, so the mask goes before the borehole. A
// controller is given raw pointers to both and has to be gone before the fixture.
struct TFixture
{
    TFixture() : Object(TestBorehole())
    {
        // The order matters: the field index and the mask are both derived from the table's
        // structure, so the table must be fetched first.
        Table = Object->TABLES_TableNeeded(u"BHLAYER"_s);
        Petro = static_cast<int32_t>(Table->TableStructure()->FieldDefs()->FindFieldIndex(u"PETRO"_s));
        Mask = LayerMask(*Table->TableStructure());
    }
    void FillLayers()
    {
        // Only tops the table up, so layers the borehole already has are kept and counted. The
        // count is read after appending: the record that becomes the fifth gets the value 5 in
        // field 2.
        while (Table->RecordCount() < Layers) {
            TWClass_Record* record = Table->AppendRecord();
            record->SetValue(2, QString::number(Table->RecordCount()));
        }
    }
    std::unique_ptr<TWClass_BorlexObject> Object;
    TWClass_Table* Table = nullptr;
    int32_t Petro = -1;
    std::unique_ptr<TWClass_Mask> Mask;
};

// Neighbouring numbers give different values, which the stepping benchmark uses to make every
// typed value a real change.
QString ValueOf(int layer)
{
    return layer % 2 ? u"fS"_s : u"mS"_s;
}

} // namespace BenchMaskEditorDetail

static void BM_MaskBinding(benchmark::State& state)
{
    using namespace BenchMaskEditorDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    TFixture fixture;
    fixture.FillLayers();
    double productSeconds = 0;
    double limitSeconds = 0;
    for (auto _ : state) {
        auto start = TClock::now();
        for (int i = 0; i < Bindings; ++i) {
            // The values a bound mask shows: every field of the record read once.
            const TWClass_Record* record = fixture.Table->GetRecord(i % Layers);
            qsizetype length = 0;
            for (qsizetype f = 0; f < fixture.Table->TableStructure()->FieldDefs()->Count(); ++f)
                length += record->GetValue(f).size();
            // Without a use of the sum the compiler could drop the reading loop, and the limit
            // would shrink to nothing.
            benchmark::DoNotOptimize(length);
        }
        limitSeconds += Seconds(start);
        BorlexBenchSettleFreedMemory();
        start = TClock::now();
        for (int i = 0; i < Bindings; ++i) {
            // A new controller for each pass, so creating and destroying it is part of the
            // measured binding. The mask is the same one each time.
            TMaskEditorController controller;
            controller.Initalize(fixture.Object.get(), MSKEdLayerData, true, fixture.Mask.get(), QString(),
                                 u"BHLAYER"_s);
            // The controller counts records from 1, GetRecord from 0. Pass 0 thus shows the same
            // record that the limit read in its pass 0.
            controller.SetCurrentRecordIndex(i % Layers + 1);
            controller.ShowData(true);
        }
        productSeconds += Seconds(start);
        BorlexBenchSettleFreedMemory();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["limit_ms"] = limitSeconds / iterations * 1e3;
    state.counters["product_ms"] = productSeconds / iterations * 1e3;
    state.counters["ratio"] = productSeconds / limitSeconds;
}
BENCHMARK(BM_MaskBinding)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

static void BM_LayerStepping(benchmark::State& state)
{
    using namespace BenchMaskEditorDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    TFixture fixture;
    fixture.FillLayers();
    double productSeconds = 0;
    double limitSeconds = 0;
    double keystrokeSeconds = 0;
    for (auto _ : state) {
        auto start = TClock::now();
        // The limit writes the value for i + 1 and the editor later types the value for i. Record
        // 0 gets fS here and mS from the editor, so no typed value equals what is already stored.
        for (int i = 0; i < Layers; ++i)
            fixture.Table->GetRecord(i)->SetValue(fixture.Petro, ValueOf(i + 1));
        limitSeconds += Seconds(start);
        BorlexBenchSettleFreedMemory();

        TMaskEditorController controller;
        controller.Initalize(fixture.Object.get(), MSKEdLayerData, true, fixture.Mask.get(), QString(),
                             u"BHLAYER"_s);
        controller.ShowData(true);
        TMaskEditorMemoryUI& ui = *controller.MemoryUI();
        TWClass_MaskItem_Edit* petro = fixture.Mask->FindItem_Edit(u"PETRO"_s);
        double keys = 0;
        // The clock is restarted here, so the controller's set-up, the first display and the
        // search for the item stay out of the stepping time.
        start = TClock::now();
        for (int i = 0; i < Layers; ++i) {
            ui.FocusControl(petro);
            // The inner clock covers the typing alone. Its readings fall inside the outer span and
            // so add slightly to the product time.
            const auto key = TClock::now();
            ui.SetControlText(petro, ValueOf(i));
            keys += Seconds(key);
            ui.PostControl(petro);
            // No move follows the last layer: 999 moves lead from record 1 to record 1000, the
            // position checked below.
            if (i + 1 < Layers)
                controller.Navigate(engd_GotoNext);
        }
        productSeconds += Seconds(start);
        // Stores the mean of one keystroke, not the sum: 0.05 s for 1,000 keys adds 0.00005 s,
        // shown as 0.05 ms.
        keystrokeSeconds += keys / Layers;
        BorlexBenchSettleFreedMemory();
        // The limit left mS in the last record and the editor should have replaced it with fS, so
        // the value test cannot pass on the limit's own writing.
        if (controller.CurrentRecordIndex() != Layers ||
            fixture.Table->GetRecord(Layers - 1)->GetValue(fixture.Petro) != ValueOf(Layers - 1))
            throw std::runtime_error("the editor did not step through every layer");
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["limit_ms"] = limitSeconds / iterations * 1e3;
    state.counters["product_ms"] = productSeconds / iterations * 1e3;
    state.counters["ratio"] = productSeconds / limitSeconds;
    state.counters["keystroke_ms"] = keystrokeSeconds / iterations * 1e3;
}
BENCHMARK(BM_LayerStepping)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BORLEX_BENCHMARK_MAIN();
