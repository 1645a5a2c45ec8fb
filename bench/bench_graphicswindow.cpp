// The drawing surface of the graphics window on an A4 page of 400 calculated elements, offscreen:
// - a repaint of the whole view from the cached page image (aim: under 16 ms), against copying the
//   same image onto the screen buffer alone;
// - one overlay step of a selection drag, mouse move and repaint (aim: under 4 ms), against the
//   repaint from the cache alone;
// - a zoom step to 8x with the page drawn again (aim: under 100 ms), against drawing the same
//   elements through the same world system into a fresh image.
// Each prints its time per step, its aim and the ratio against the simplest program doing the work.
// The quick-view model, on a list of 200 layouts and a folder of 200 layout files:
// - building the tree (aim: under 1 s), against loading the list and listing the folder;
// - the thumbnails of the folder's layouts through the loader threads: the first ready (aim:
//   300 ms), all ready (aim: 5 s), and the longest stall of the main thread meanwhile (aim: 50 ms),
//   against loading, preparing and drawing the same files one after the other on one thread.
// The graphics window with 10 open pages of that A4 page:
// - switching to another page and repainting the window (aim: under 16 ms each switch; the first
//   visit of a page, which draws its page image, is printed on its own), against a QTabWidget of
//   10 plain widgets that paint the same page image. The change (the tab, the window's page
//   handling and the queued notices, with the paint the event loop does) and the repaint of the
//   whole window afterwards are printed apart.
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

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

namespace BenchQuickViewDetail {

using namespace Qt::StringLiterals;
using BenchGraphicsWindowDetail::Clock;
using BenchGraphicsWindowDetail::Seconds;

constexpr int Layouts = 200;
constexpr int ElementsPerLayout = 40;

// A one-page layout of rectangles and ellipses with the description.
std::unique_ptr<TWClass_Graphic> SmallLayout(const QString& description)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(description);
    for (int i = 0; i < ElementsPerLayout; ++i) {
        TWClass_GraphicElementar* element =
            i % 2 ? static_cast<TWClass_GraphicElementar*>(
                        graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawEllipse>())
                  : graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(100 + (i % 8) * 220, 100 + (i / 8) * 300, 180, 240);
        element->Basic()->SetLayer(1);
    }
    graphic->SetGRLPagesC();
    return graphic;
}

// The list "Layouts.WLL" of 200 layouts and the folder "folder" of 200 layout files.
struct TQuickViewFiles
{
    TQuickViewFiles()
    {
        QDir(Dir.path()).mkpath(u"folder"_s);
        auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        for (int i = 0; i < Layouts; ++i) {
            const QString name = u"Layout %1"_s.arg(i, 3, 10, QChar(u'0'));
            list->AddLayout(*SmallLayout(name));
            SmallLayout(name)->SaveToFile(Folder + u"/"_s + name + u".WLO"_s);
        }
        list->SaveToFileExt(List);
    }
    QTemporaryDir Dir;
    QString List = Dir.filePath(u"Layouts.WLL"_s);
    QString Folder = Dir.filePath(u"folder"_s);
};

// The thumbnail view's item of one entry: its thumbnail is drawn when the loader says it is ready.
class TBenchListItem : public IQVListItem
{
public:
    void SetCaption(const QString&) override {}
    void Repaint() override
    {
        if (Entry && Entry->ThumbNeeded())
            ReadyAt = Clock::now();
        Done = true;
    }
    TWClass_QVLayout* Entry = nullptr;
    bool Done = false;
    Clock::time_point ReadyAt{};
};

// The longest time the main thread's event loop did not come round, measured by a timer of 1 ms.
class TStallMeter
{
public:
    TStallMeter()
    {
        FTimer.setTimerType(Qt::PreciseTimer);
        FTimer.setInterval(1);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            Longest = std::max(Longest, double(FClock.nsecsElapsed()) * 1e-9);
            FClock.restart();
        });
        FClock.start();
        FTimer.start();
    }
    void Stop()
    {
        FTimer.stop();
        Longest = std::max(Longest, double(FClock.nsecsElapsed()) * 1e-9);
    }
    double Longest = 0;

private:
    QTimer FTimer;
    QElapsedTimer FClock;
};

} // namespace BenchQuickViewDetail

static void BM_QuickViewTreeBuild(benchmark::State& state)
{
    using namespace BenchQuickViewDetail;
    const TQuickViewFiles files;
    double product = 0;
    double limit = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        {
            TWClass_QVLayouts tree;
            QStringList errors;
            tree.PrepareFromConfig({files.List}, {files.Folder}, errors);
            benchmark::DoNotOptimize(tree.LayoutCount);
            TQVLoader::WaitForAll();
        }
        const Clock::time_point t1 = Clock::now();
        {
            // The simplest program: the list loaded, each layout copied once, the folder listed.
            auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
            list->LoadFromFileExt(files.List);
            std::vector<std::unique_ptr<TW_Borlex>> copies;
            for (qsizetype i = 0; i < list->Layouts()->Count(); ++i)
                copies.push_back(list->Layouts()->At(i)->AsBorlex()->CreateCopy());
            const QStringList names = QDir(files.Folder).entryList({u"*.WLO"_s}, QDir::Files, QDir::Name);
            benchmark::DoNotOptimize(names.size());
        }
        const Clock::time_point t2 = Clock::now();
        product += Seconds(t0, t1);
        limit += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1));
    }
    const double runs = double(state.iterations());
    const double buildMs = product / runs * 1e3;
    state.counters["build_ms"] = buildMs;
    state.counters["aim_ms"] = 1000;
    state.counters["product/limit"] = limit > 0 ? product / limit : 0;
    std::printf("quick-view tree of 200 list layouts and 200 layout files: %.0f ms, aim 1000 ms, %.2f times "
                "the limit  %s\n",
                buildMs, limit > 0 ? product / limit : 0, BorlexBenchVerdict(buildMs <= 1000));
}
BENCHMARK(BM_QuickViewTreeBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_QuickViewThumbnails(benchmark::State& state)
{
    using namespace BenchQuickViewDetail;
    const TQuickViewFiles files;
    double first = 0;
    double all = 0;
    double stall = 0;
    double requests = 0;
    double limit = 0;
    for (auto _ : state) {
        TWClass_QVLayouts tree;
        QStringList errors;
        tree.PrepareFromConfig({}, {files.Folder}, errors);
        std::vector<TWClass_QVLayout*> entries;
        for (const auto& root : tree.LayoutFolders())
            root->CollectLayouts(entries);
        std::vector<TBenchListItem> items(entries.size());
        TStallMeter meter;
        const Clock::time_point t0 = Clock::now();
        for (size_t i = 0; i < entries.size(); ++i) {
            items[i].Entry = entries[i];
            entries[i]->ExecuteGraphicLoader(&items[i]);
        }
        requests += Seconds(t0, Clock::now());
        const auto allDone = [&items] {
            return std::all_of(items.begin(), items.end(),
                               [](const TBenchListItem& item) { return item.Done; });
        };
        QElapsedTimer guard;
        guard.start();
        while (!allDone() && guard.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        meter.Stop();
        Clock::time_point firstAt = Clock::time_point::max();
        Clock::time_point lastAt = t0;
        for (const TBenchListItem& item : items) {
            if (item.ReadyAt == Clock::time_point{})
                continue;
            firstAt = std::min(firstAt, item.ReadyAt);
            lastAt = std::max(lastAt, item.ReadyAt);
        }
        const double allSeconds = allDone() ? Seconds(t0, lastAt) : 60;
        first += firstAt == Clock::time_point::max() ? 60 : Seconds(t0, firstAt);
        all += allSeconds;
        stall = std::max(stall, meter.Longest);
        TQVLoader::WaitForAll();

        // The simplest program: each file loaded, prepared and drawn in turn on one thread.
        const Clock::time_point s0 = Clock::now();
        for (const TWClass_QVLayout* entry : entries) {
            auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
            graphic->LoadFromFileExt(entry->FileName, nullptr);
            graphic->QView_PrepareGraphic();
            benchmark::DoNotOptimize(graphic->QView_CallThumbNeeded());
        }
        limit += Seconds(s0, Clock::now());
        state.SetIterationTime(allSeconds);
    }
    const double runs = double(state.iterations());
    state.counters["first_thumb_ms"] = first / runs * 1e3;
    state.counters["first_aim_ms"] = 300;
    state.counters["all_thumbs_ms"] = all / runs * 1e3;
    state.counters["all_aim_ms"] = 5000;
    state.counters["longest_stall_ms"] = stall * 1e3;
    state.counters["stall_aim_ms"] = 50;
    // The 200 requests of a filled thumbnail view, in one go on the main thread.
    state.counters["requests_ms"] = requests / runs * 1e3;
    state.counters["product/limit"] = limit > 0 ? all / limit : 0;
    std::printf("thumbnails of 200 layout files: first %.0f ms (aim 300 ms) %s, all %.0f ms (aim 5000 ms) %s, "
                "longest main-thread stall %.1f ms (limit 50 ms, ratio %.2f) %s\n",
                first / runs * 1e3, BorlexBenchVerdict(first / runs <= 0.3), all / runs * 1e3,
                BorlexBenchVerdict(all / runs <= 5), stall * 1e3, stall * 1e3 / 50, BorlexBenchVerdict(stall <= 0.05));
}
BENCHMARK(BM_QuickViewThumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

namespace BenchWindowPagesDetail {

using BenchGraphicsWindowDetail::Clock;
using BenchGraphicsWindowDetail::Seconds;

constexpr int OpenPages = 10;
constexpr int Rounds = 5;

// The simplest program: a plain widget that paints the page image.
class TImagePage : public QWidget
{
public:
    explicit TImagePage(const QImage& image) : FImage(image) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, FImage);
    }

private:
    const QImage& FImage;
};

// The parts of the switches measured so far: the page change with its notices, and the paint.
struct TSwitchParts
{
    std::vector<double> Change;
    std::vector<double> Paint;
};

// One switch: the page becomes the current tab, its notices are handled and the window repaints.
double SwitchSeconds(QTabWidget& tabs, QWidget& window, int index, TSwitchParts* parts = nullptr)
{
    const Clock::time_point t0 = Clock::now();
    tabs.setCurrentIndex(index);
    QCoreApplication::processEvents();
    const Clock::time_point t1 = Clock::now();
    window.repaint();
    const Clock::time_point t2 = Clock::now();
    if (parts) {
        parts->Change.push_back(Seconds(t0, t1));
        parts->Paint.push_back(Seconds(t1, t2));
    }
    return Seconds(t0, t2);
}

} // namespace BenchWindowPagesDetail

static void BM_WindowPageSwitch(benchmark::State& state)
{
    using namespace BenchGraphicsWindowDetail;
    using namespace BenchWindowPagesDetail;
    TGRF_MAIN window;
    window.resize(1200, 900);
    window.InitMethod();
    window.ShowFullGraphic();
    window.show();
    for (int i = 0; i < OpenPages; ++i)
        window.ShowGraphicInstance(Page());
    window.RemoveGraphicPage(0);
    QCoreApplication::processEvents();

    QTabWidget plain;
    plain.resize(window.size());
    plain.show();
    QCoreApplication::processEvents();

    std::vector<double> firstVisits;
    std::vector<double> switches;
    std::vector<double> plainSwitches;
    TSwitchParts parts;
    for (auto _ : state) {
        // The first visit of every page draws its page image.
        for (int i = 1; i <= OpenPages; ++i)
            firstVisits.push_back(SwitchSeconds(*window.PageCt(), window, i % OpenPages));
        const QImage image = window.ActSurface()->PageImage();
        if (plain.count() == 0)
            for (int i = 0; i < OpenPages; ++i)
                plain.addTab(new TImagePage(image), QString::number(i + 1));
        double product = 0;
        for (int round = 0; round < Rounds; ++round)
            for (int i = 1; i <= OpenPages; ++i) {
                const double seconds = SwitchSeconds(*window.PageCt(), window, (i + round) % OpenPages, &parts);
                switches.push_back(seconds);
                product += seconds;
                plainSwitches.push_back(SwitchSeconds(plain, plain, (i + round) % OpenPages));
            }
        state.SetIterationTime(product);
        // The plain widgets keep a reference to the image of this iteration.
        while (plain.count() > 0) {
            QWidget* page = plain.widget(0);
            plain.removeTab(0);
            delete page;
        }
    }
    const double median = BorlexBenchMedian(switches);
    const double plainMedian = BorlexBenchMedian(plainSwitches);
    state.counters["switch_ms"] = median * 1e3;
    state.counters["longest_ms"] = *std::max_element(switches.begin(), switches.end()) * 1e3;
    state.counters["change_ms"] = BorlexBenchMedian(parts.Change) * 1e3;
    state.counters["paint_ms"] = BorlexBenchMedian(parts.Paint) * 1e3;
    state.counters["first_visit_ms"] = BorlexBenchMedian(firstVisits) * 1e3;
    state.counters["aim_ms"] = 16;
    state.counters["product/limit"] = plainMedian > 0 ? median / plainMedian : 0;
    window.DoneMethod();
}
BENCHMARK(BM_WindowPageSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

BORLEX_BENCHMARK_MAIN_WIDGETS()
