// The borehole log in the program's window: fixture borehole B1 and a borehole of 250 m in 500
// layers stored in a SQLite database that is registered and opened through the main window, the
// quick view of the graphics window on the per-object borehole log (the default log's columns in a
// single-object frame, as the borehole-log fault tests install it).
// - From selecting the borehole's node to the painted quick view (the node's click, the log
//   loaded and calculated for it, the surface repainted), against the headless path of
//   bench_log_pdf for the same object: the layout given the object, calculated and drawn into an
//   image of the same size through the same world system.
// - From the print command to the closed PDF (the quick view's print button, the output dialog
//   answered with one PDF file per object into a folder), against the headless path: the same
//   calculation printed into a PDF file through the program's PDF job.
// Each prints ours / limit (medians of interleaved rounds, processor time), aim 1.5 or less. Then
// the longest stall of the main thread while the quick view loads the deep borehole (a timer of
// 1 ms that the event loop serves: the longest gap between its ticks), limit 50 ms, shown again
// and, apart, its first view.
//
//   bench_log_window [rounds]
#include "BoreholeLogFaults.h"
#include "BoreholeLogStore.h"
#include "TBorlexWindowDriver.h"

#include "BorlexEmbeddedTexts.h"
#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "automation/links/TPageInformation.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexGuiApplication.h"
#include "queries/objectqueries/TMeasurementQueryServices.h"
#include "queries/objectqueries/TW_QuerySystemLoader.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include "BorlexBenchLogWindow.h"
#include "BorlexBenchProgram.h"
#include "BorlexBenchTiming.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace BoreholeLogFaults;

namespace BenchLogWindowDetail {

constexpr double Aim = 1.5;
constexpr double StallLimitMs = 50;

struct TObject
{
    const char* Label;
    QString Title;
    int32_t Number;
};

std::unique_ptr<TWClass_WQResult> OneObject(const TObject& object, const QString& databaseName)
{
    return BorlexBenchLogWindow::OneObject(object.Number, object.Title, databaseName);
}

// The limit of the display: the layout given the object, calculated and drawn into an image of the
// surface's page size through the surface's world system.
void DrawHeadless(TWClass_Graphic& layout, TWClass_WQResult& result, TWGPaintForm& surface)
{
    // The single-object frame takes the result's object.
    layout.SetQueryResultToLayout(result.Objects()->Item(0));
    layout.SetGRLPagesC();
    QImage image(surface.PageImage().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TWO_DeviceContext dc(&painter);
    TWL_DrawOptions options;
    InitDrawOptions(layout.ActLayer(), options);
    options.ClipRect = surface.Model().GetVisRectWorld();
    layout.GraphicObjects()->DrawAll(&dc, nullptr, options, surface.Model().ScreenWorld());
}

// The limit of the print: the same calculation printed into a PDF file.
using BorlexBenchLogWindow::PrintHeadless;

// The longest gap between the ticks of a 1 ms timer while the work runs, in milliseconds.
double LongestStallMs(const std::function<void()>& work)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    ticks.start(1);
    clock.start();
    work();
    // The gap that ends with the work counts too.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return double(longest) / 1e6;
}

} // namespace BenchLogWindowDetail

using namespace BenchLogWindowDetail;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TBorlexGuiApplication app(argc, argv);
    QTemporaryDir settings;
    BorlexBenchStartProgram(settings.filePath(u"registry.ini"_s));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    int exitCode = 0;
    {
        TBorlexWindowDriver driver;
        const TObject objects[] = {{"B1", u"B 1"_s, 1}, {"250 m, 500 layers", u"DEEP"_s, 2}};
        const TLogSite site = StartOnFixtureDatabase(
            driver, {LayerColumnFixture::ReadFixture(u"B1.tsv"_s), DeepBorehole(u"DEEP"_s, 250, 500)});
        QStringList nodes[2];
        for (int i = 0; i < 2; ++i) {
            SelectBorehole(driver, site, objects[i].Title);
            nodes[i] = driver.SelectedPath();
        }
        // The quick view opens on B1, so that the deep borehole's first view is a node change.
        driver.SelectNode(nodes[0]);
        TGRF_MAIN* window = OpenBoreholeLogQuickView(driver);
        if (!window || !driver.UnexpectedWindows().isEmpty()) {
            std::printf("the quick view did not show the borehole log\n");
            return 1;
        }
        TWGPaintForm& surface = *window->ActSurface();
        const QString layoutFile = driver.ProgramDataFolder() + u"LAYOUTS/"_s + PerObjectLog;
        const std::unique_ptr<TWClass_Graphic> headless = LoadLayoutForObjects(layoutFile, nullptr);
        QTemporaryDir output;
        int printNumber = 0;
        bool ok = true;
        // The deep borehole's first view, its texts never measured before.
        driver.Settle();
        const double firstStall = LongestStallMs([&] {
            driver.SelectNode(nodes[1]);
            driver.Settle();
        });
        driver.SelectNode(nodes[0]);
        driver.Settle();
        std::printf("%d rounds each; processor time, medians\n", rounds);
        for (int i = 0; i < 2; ++i) {
            const TObject& object = objects[i];
            const QStringList& other = nodes[1 - i];
            auto result = OneObject(object, site.DatabaseName);
            // Warm-up: the object's first load and the layout's first calculation.
            driver.SelectNode(other);
            driver.SelectNode(nodes[i]);
            DrawHeadless(*headless, *result, surface);

            TBenchSide oursShow, limitShow, oursPrint, limitPrint;
            BorlexBenchInterleave(
                rounds,
                [&] {
                    driver.SelectNode(other);
                    driver.Settle();
                    oursShow.Add(BorlexBenchMeasure([&] {
                        driver.SelectNode(nodes[i]);
                        surface.viewport()->repaint();
                    }));
                },
                [&] { limitShow.Add(BorlexBenchMeasure([&] { DrawHeadless(*headless, *result, surface); })); });
            ok = ok && window->CurrentQVLayout() &&
                 window->CurrentQVLayout()->WGraphic()->Page()->PageInformation.QVPrint_ValidWOMObjects == 1;
            BorlexBenchInterleave(
                rounds,
                [&] {
                    const QString folder = output.filePath(u"window%1/"_s.arg(++printNumber));
                    QDir().mkpath(folder);
                    oursPrint.Add(BorlexBenchMeasure([&] { PrintQuickViewToFolder(driver, *window, folder, 1); }));
                    ok = ok && QDir(folder).entryList({u"*.PDF"_s}, QDir::Files).size() == 1;
                },
                [&] {
                    const QString file = output.filePath(u"headless%1.PDF"_s.arg(++printNumber));
                    limitPrint.Add(BorlexBenchMeasure([&] { ok = ok && PrintHeadless(*headless, *result, file) > 0; }));
                });
            std::printf("%s\n", object.Label);
            BorlexBenchPrintCost("  node selected to painted quick view", oursShow, limitShow, "view", Aim);
            BorlexBenchPrintCost("  print command to closed PDF", oursPrint, limitPrint, "PDF", Aim);
            std::printf("  (wall: view %.1f ms, limit %.1f ms; PDF %.1f ms, limit %.1f ms)\n",
                        oursShow.Wall() * 1000, limitShow.Wall() * 1000, oursPrint.Wall() * 1000,
                        limitPrint.Wall() * 1000);
        }
        // The stall: the deep borehole's quick view loaded from the other node.
        driver.SelectNode(nodes[0]);
        driver.Settle();
        const double stall = LongestStallMs([&] {
            driver.SelectNode(nodes[1]);
            driver.Settle();
        });
        std::printf("longest main-thread stall while the quick view loads the deep borehole: %.1f ms  "
                    "limit %.0f ms  ratio %.2f  %s\n",
                    stall, StallLimitMs, stall / StallLimitMs, BorlexBenchVerdict(stall <= StallLimitMs));
        std::printf("  (its first view: %.1f ms  ratio %.2f  %s)\n", firstStall, firstStall / StallLimitMs,
                    BorlexBenchVerdict(firstStall <= StallLimitMs));
        if (!ok || !driver.UnexpectedWindows().isEmpty()) {
            std::printf("a quick view or a print did not give what was expected\n");
            exitCode = 1;
        }
        driver.Stop();
    }
    DoneStringResources();
    return exitCode;
}
