// From a property page's change of a borehole log's layer column to the repainted drawing
// surface, on a layer column of 500 coded layers (250 m at 1:100, breaks every 20 m) shown on the
// surface widget offscreen, zoomed to the page:
// - change code 202 (the element calculated again: here its drawing type switched between column
//   and table), aim under 100 ms;
// - change code 203 (the element's pictures built again from its data, then calculated: here its
//   text macro changed), aim under 200 ms;
// each the property set, the surface's property-change dispatch (TWG_PropChangeDispatch) and a
// repaint of the view. The limit is the simplest program doing the same work: the same property
// set, the same element calculated directly (PropertyChangeCalcDraw, or PropertyChangeCalcDrawPict
// for 203) and painted alone through the same world system into a fresh image of the view's size.
// Each prints its time per change, its aim and the ratio against that limit.
#include "BorlexBenchLayerColumn.h"
#include "BorlexBenchMain.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "logs/params/TW_LogGraphic.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchLogPagesDetail {

using namespace BorlexBenchLayerColumn;
using Clock = std::chrono::steady_clock;

constexpr int Layers = 500;
constexpr int ChangesPerIteration = 4;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The layer column in an object frame of a layout shown on the surface, selected as a click on it
// selects it before its page opens.
class TLogSurface
{
    // First, so that the document with the frame and its loaded object goes before it.
    TLayerBorehole FBorehole{Layers};

public:
    TLogSurface()
    {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->SetIsLayout(true);
        auto* frame = graphic->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        Log = BuildColumn(*frame, FBorehole);
        // On the layer a new element of the editor gets, shown and editable.
        frame->Basic()->SetLayer(1);
        Log->Basic()->SetLayer(1);
        Log->CreateElementPictures();
        frame->CALC_SetMasterElement();
        graphic->CALC_Initialization();
        Form.resize(800, 600);
        Form.show();
        Form.Model().AssignGraphicInstance(std::move(graphic), QString());
        Form.Model().ZoomToPage();
        Form.Model().SetSelectionToThisElement(Log);
        QCoreApplication::processEvents();
        Form.PageImage();
    }

    bool Calculated() const
    {
        return Log->CalcOK && Log->PictCount() == Layers && !Log->GetLayerText(0).isEmpty();
    }

    // What the page's control writes, the n-th time; the object the page edits.
    TW_Borlex* SetProperty(int32_t code, int n)
    {
        if (code == 202) {
            TWClass_LogGraphic* shape = Log->LogParams()->LogGraphic();
            shape->SetDrawType(n % 2 == 1 ? TLogDrawType::dlogdt_table : TLogDrawType::dlogdt_Borhole);
            return shape;
        }
        TWClass_LogTextMacro* macro = Log->LogParams()->LogText()->LogTextMacro();
        macro->SetTextMacro(n % 2 == 1 ? u"[$PETRO$]"_s : u"$PETRO$"_s);
        return macro;
    }

    // The page's change reported to the surface, and the view painted again.
    void ChangeThroughSurface(int32_t code, int n)
    {
        TW_Borlex* sender = SetProperty(code, n);
        Form.Dispatch().DoPropChange(sender, sender, code, 0);
        Form.viewport()->repaint();
    }

    // The same change with the element calculated and painted directly.
    void ChangeDirectly(int32_t code, int n)
    {
        TW_Borlex* sender = SetProperty(code, n);
        TWO_DeviceContext calcDC(nullptr);
        if (code == 202)
            Log->PropertyChangeCalcDraw(calcDC, sender);
        else
            Log->PropertyChangeCalcDrawPict(calcDC);
        QImage plain(Form.viewport()->size(), QImage::Format_RGB32);
        plain.fill(Qt::white);
        {
            QPainter painter(&plain);
            TWO_DeviceContext dc(&painter);
            TWL_DrawOptions options;
            InitDrawOptions(Form.Model().Graphic()->ActLayer(), options);
            options.ClipRect = Form.Model().GetVisRectWorld();
            Log->DrawToDevice(&dc, nullptr, Form.Model().ScreenWorld(), options);
        }
        benchmark::DoNotOptimize(plain.constBits());
    }

    TWGPaintForm Form;
    TWClass_DrawLog* Log = nullptr;
};

void Run(benchmark::State& state, int32_t code, double aimMs)
{
    TLogSurface surface;
    if (!surface.Calculated()) {
        state.SkipWithError("the layer column was not calculated");
        return;
    }
    // The change reaches the page: its pixels differ between the two values of the property.
    surface.ChangeThroughSurface(code, 1);
    const QImage one = surface.Form.PageImage().copy();
    surface.ChangeThroughSurface(code, 2);
    if (surface.Form.PageImage() == one) {
        state.SkipWithError("the change did not reach the surface");
        return;
    }
    double product = 0;
    double limit = 0;
    int n = 2;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < ChangesPerIteration; ++i)
            surface.ChangeThroughSurface(code, ++n);
        const Clock::time_point t1 = Clock::now();
        for (int i = 0; i < ChangesPerIteration; ++i)
            surface.ChangeDirectly(code, ++n);
        const Clock::time_point t2 = Clock::now();
        product += Seconds(t0, t1);
        limit += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1) / ChangesPerIteration);
        if (!surface.Calculated()) {
            state.SkipWithError("the layer column lost its layers");
            return;
        }
    }
    const double changes = double(state.iterations()) * ChangesPerIteration;
    state.counters["ms_per_change"] = product / changes * 1e3;
    state.counters["aim_ms"] = aimMs;
    state.counters["direct_ms"] = limit / changes * 1e3;
    state.counters["ratio"] = limit > 0 ? product / limit : 0;
}

} // namespace BenchLogPagesDetail

static void BM_Code202RecalculatesTheLayerColumn(benchmark::State& state)
{
    BenchLogPagesDetail::Run(state, 202, 100);
}
BENCHMARK(BM_Code202RecalculatesTheLayerColumn)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

static void BM_Code203RebuildsTheLayerPictures(benchmark::State& state)
{
    BenchLogPagesDetail::Run(state, 203, 200);
}
BENCHMARK(BM_Code203RebuildsTheLayerPictures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BORLEX_BENCHMARK_MAIN_WIDGETS()
