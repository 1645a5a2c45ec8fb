// The drawing surface of the graphics window on an A4 page of 400 calculated elements, offscreen:
// - a repaint of the whole view from the cached page image (aim: under 16 ms), against copying the
//   same image onto the screen buffer alone;
// - one overlay step of a selection drag, mouse move and repaint (aim: under 4 ms), against the
//   repaint from the cache alone;
// - a zoom step to 8x with the page drawn again (aim: under 100 ms), against drawing the same
//   elements through the same world system into a fresh image.
// Each prints its time per step, its aim and the ratio against the simplest program doing the work.
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"

#include "BorlexBenchMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

namespace BenchGraphicsWindowDetail {

using Clock = std::chrono::steady_clock;

constexpr int Elements = 400;
constexpr int Steps = 20;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

std::unique_ptr<TWClass_Graphic> Page()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    for (int i = 0; i < Elements; ++i) {
        TWClass_GraphicElementar* element =
            i % 2 ? static_cast<TWClass_GraphicElementar*>(
                        graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawEllipse>())
                  : graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(60 + (i % 20) * 100, 60 + (i / 20) * 140, 80, 110);
        element->Basic()->SetLayer(1);
        element->SetExtention();
    }
    graphic->CALC_Initialization();
    return graphic;
}

struct TSurface
{
    TSurface()
    {
        Form.resize(1000, 800);
        Form.show();
        Form.Model().AssignGraphicInstance(Page(), QString());
        QCoreApplication::processEvents();
        Form.PageImage();
    }
    TWGPaintForm Form;
};

void Report(benchmark::State& state, double product, double limit, double aimMs, int stepsPerIteration)
{
    const double steps = double(state.iterations()) * stepsPerIteration;
    state.counters["ms_per_step"] = product / steps * 1e3;
    state.counters["aim_ms"] = aimMs;
    state.counters["product/limit"] = limit > 0 ? product / limit : 0;
}

} // namespace BenchGraphicsWindowDetail

static void BM_RepaintFromCache(benchmark::State& state)
{
    using namespace BenchGraphicsWindowDetail;
    TSurface surface;
    QImage screen(surface.Form.viewport()->size(), QImage::Format_RGB32);
    double product = 0;
    double limit = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < Steps; ++i)
            surface.Form.viewport()->repaint();
        const Clock::time_point t1 = Clock::now();
        for (int i = 0; i < Steps; ++i) {
            QPainter painter(&screen);
            painter.drawImage(0, 0, surface.Form.PageImage());
        }
        const Clock::time_point t2 = Clock::now();
        product += Seconds(t0, t1);
        limit += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1));
    }
    Report(state, product, limit, 16, Steps);
}
BENCHMARK(BM_RepaintFromCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_OverlayStep(benchmark::State& state)
{
    using namespace BenchGraphicsWindowDetail;
    TSurface surface;
    QWidget* view = surface.Form.viewport();
    double product = 0;
    double limit = 0;
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), view->mapToGlobal(QPointF(20, 20)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        surface.Form.MouseTimerTick();
        const Clock::time_point t0 = Clock::now();
        for (int i = 1; i <= Steps; ++i) {
            const QPointF at(20 + i * 3, 20 + i * 2);
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(view, &move);
            view->repaint();
        }
        const Clock::time_point t1 = Clock::now();
        for (int i = 1; i <= Steps; ++i)
            view->repaint();
        const Clock::time_point t2 = Clock::now();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), view->mapToGlobal(QPointF(20, 20)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &release);
        product += Seconds(t0, t1);
        limit += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1));
    }
    Report(state, product, limit, 4, Steps);
}
BENCHMARK(BM_OverlayStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_ZoomStepToEight(benchmark::State& state)
{
    using namespace BenchGraphicsWindowDetail;
    TSurface surface;
    TWG_SurfaceModel& model = surface.Form.Model();
    TWClass_Graphic& graphic = *model.Graphic();
    double product = 0;
    double limit = 0;
    for (auto _ : state) {
        model.ZoomToPage();
        surface.Form.PageImage();
        const Clock::time_point t0 = Clock::now();
        model.SetZoom(1050, 1485, 8, 0, 0);
        const QImage& page = surface.Form.PageImage();
        benchmark::DoNotOptimize(page.constBits());
        const Clock::time_point t1 = Clock::now();
        QImage plain(page.size(), QImage::Format_RGB32);
        plain.fill(Qt::white);
        {
            QPainter painter(&plain);
            TWO_DeviceContext dc(&painter);
            TWL_DrawOptions options;
            InitDrawOptions(graphic.ActLayer(), options);
            options.ClipRect = model.GetVisRectWorld();
            graphic.GraphicObjects()->DrawAll(&dc, nullptr, options, model.ScreenWorld());
        }
        benchmark::DoNotOptimize(plain.constBits());
        const Clock::time_point t2 = Clock::now();
        product += Seconds(t0, t1);
        limit += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1));
    }
    Report(state, product, limit, 100, 1);
}
BENCHMARK(BM_ZoomStepToEight)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The widgets need an application that outlives them and ends before the program's exit handlers
// run (mouse events leave input devices that must go with it).
int main(int argc, char** argv)
{
    BorlexBenchKeepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
