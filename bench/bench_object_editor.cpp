// The object data editor opened on a borehole with 150 layers and 40 samples, from binding its
// node to the general-data page ready to edit (the object loaded, the primary mask built and
// showing the master data). The limit is the least the same work needs: loading the same object
// from the project database alone. The program's window runs off screen on a SQLite project made
// as the window tests make theirs; the counter "time/limit" is the ratio of the two.
#include "ObjectEditorTestSupport.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "gui/TBorlexGuiApplication.h"
#include "gui/TBorlexTreeView.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/objectqueries/TMeasurementQueryServices.h"
#include "queries/objectqueries/TW_QuerySystemLoader.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "shell/objectmanager/TWOMDB_Object.h"

#include "BorlexBenchMain.h"
#include "BorlexBenchProgram.h"
#include "BorlexEmbeddedTexts.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace BenchObjectEditorDetail {

constexpr int Layers = 150;
constexpr int Samples = 40;

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// The program's window on a project with the borehole, its node in the tree.
struct TFixture
{
    TFixture()
    {
        auto object = Site.Stored(1);
        TWClass_Table* layers = object->TABLES_TableNeeded(u"BHLAYER"_s);
        for (int i = 0; i < Layers; ++i) {
            TWClass_Record* record = layers->AppendObjectRecord(false);
            record->SetValue(2, QString::number(0.5 * (i + 1), 'f', 2));
            record->SetValue(3, u"Sand"_s);
            record->SetValue(7, u"Layer %1 of the bench borehole"_s.arg(i + 1));
        }
        TWClass_Table* samples = object->TABLES_TableNeeded(u"BHSAMPLE"_s);
        const QString location = object->INVID_GetLocationINVID().left(10);
        for (int i = 0; i < Samples; ++i) {
            TWClass_Record* record = samples->AppendObjectRecord(false);
            record->SetValue(2, location + u"PRB%1"_s.arg(i + 1, 3, 10, QChar(u'0')));
            record->SetValue(3, QString::number(i + 0.5, 'f', 2));
            record->SetValue(4, QString::number(i + 1.0, 'f', 2));
            record->SetValue(5, u"S%1"_s.arg(i + 1));
        }
        TObjectDatabaseAccess(*Site.Physical, Site.Database)
            .OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        const QStringList path = Site.ObjectPath(1);
        Node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(Site.Driver.Node(path)));
        if (!Node)
            throw std::runtime_error("no node of the borehole");
        auto check = Site.Stored(1);
        const TWClass_Table* storedLayers = check->TABLES_FindTable(u"BHLAYER"_s);
        const TWClass_Table* storedSamples = check->TABLES_FindTable(u"BHSAMPLE"_s);
        if (!storedLayers || !storedSamples || storedLayers->RecordCount() != Layers ||
            storedSamples->RecordCount() != Samples)
            throw std::runtime_error("the borehole was not stored whole");
    }
    TEditorSite Site;
    TWOMDB_Object* Node = nullptr;
};

// Made on first use and freed before the application ends, while its databases can still close.
std::unique_ptr<TFixture>& FixtureHolder()
{
    static std::unique_ptr<TFixture> fixture;
    return fixture;
}

TFixture& SharedFixture()
{
    if (!FixtureHolder())
        FixtureHolder() = std::make_unique<TFixture>();
    return *FixtureHolder();
}

// The editor bound to the node up to its general-data page.
double OpenEditor(TFixture& fixture)
{
    const TClock::time_point start = TClock::now();
    auto form = std::unique_ptr<TBAS_EDITOR>(CreateBorlexForm<TBAS_EDITOR>());
    form->MShowType = CWS_NoModal;
    form->InitMethod();
    if (!form->TreeViewChange(fixture.Node))
        throw std::runtime_error("the editor does not take the node");
    if (form->HandleWOMObjectOnBringToFront())
        form->LoadWOMClass();
    if (!form->MaskEditor() ||
        form->Controller().BorlexObject()->TABLES_FindTable(u"BHLAYER"_s)->RecordCount() != Layers)
        throw std::runtime_error("the general-data page is not ready");
    const double seconds = Seconds(start);
    form->RunDoneMethod();
    form.reset();
    return seconds;
}

// The least the same work needs: the object loaded.
double LoadObject(TFixture& fixture)
{
    const TClock::time_point start = TClock::now();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess(*fixture.Site.Physical, fixture.Site.Database)
        .OBJECT_LoadData(*object, ProjectID, 1);
    if (object->TABLES_FindTable(u"BHSAMPLE"_s)->RecordCount() != Samples)
        throw std::runtime_error("the object did not load whole");
    return Seconds(start);
}

} // namespace BenchObjectEditorDetail

static void BM_ObjectEditorOpen(benchmark::State& state)
{
    using namespace BenchObjectEditorDetail;
    TFixture& fixture = SharedFixture();
    double product = 0;
    double limit = 0;
    for (auto _ : state) {
        product += OpenEditor(fixture);
        limit += LoadObject(fixture);
        BorlexBenchSettleFreedMemory();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["editor_s"] = product / iterations;
    state.counters["limit_s"] = limit / iterations;
    state.counters["time/limit"] = limit > 0 ? product / limit : 0;
}
BENCHMARK(BM_ObjectEditorOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

namespace {

// As the program starts: the class numbers, the text tables in English and the loading steps of the
// system library.
void PrepareApplication()
{
    static QTemporaryDir settings;
    BorlexBenchStartProgram(settings.filePath(QStringLiteral("registry.ini")));
}

} // namespace

// The benchmark main, with the program's window ended before the application.
int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // The widget application, off screen without a display; it ends before the libraries' statics.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TBorlexGuiApplication application(argc, argv);
    PrepareApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchObjectEditorDetail::FixtureHolder().reset();
    DoneStringResources();
    return 0;
}
