// The layer column of a borehole log: a 250 m borehole of 500 coded layers on 13 pages (breaks
// every 20 m at 1:100), and 10,000 layers of the same kind, calculated as a log page asks for it.
// The borehole is built in memory (no database), its codes in a test dictionary with the signs of
// the default library, its texts from the macro "$PETRO$".
//
// The limit is a bare loop doing the same work with the simplest correct code: each layer's page
// and Y on the page by the scale, its text broken into lines with QFontMetrics at the room for
// texts, and its fill rectangle; the benchmark reports the calculation of the column (CalcDraw,
// then every page laid out on a device that paints nothing: the Y of its layers, their fills, the
// measuring and placing of their texts) as a ratio of that (limit_ratio). The pictures and texts are
// built from the layer table before (CreateElementPictures, the code translation included): their
// time is reported on its own (pictures_ms), and for 10,000 layers the whole (total_ms).
#include "BorlexBenchLayerColumn.h"
#include "BorlexBenchMain.h"
#include "TW_FakeGraphic.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogText.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchLayerColumnDetail {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

using namespace BorlexBenchLayerColumn;

// The borehole in a frame of a test graphic, its layer column the frame's master.
class TColumn
{
    TLayerBorehole FBorehole;

public:
    explicit TColumn(int layers) : FBorehole(layers), Depth(FBorehole.Depth)
    {
        FGraphic = TW_FakeGraphic::Create();
        FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Log = BuildColumn(*FFrame, FBorehole);
    }
    ~TColumn()
    {
        // The frame's loaded object goes before the borehole it shows.
        FGraphic.reset();
    }

    // Pictures and texts from the layer table.
    void CreatePictures()
    {
        Log->CreateElementPictures();
        FFrame->CALC_SetMasterElement();
    }
    void Calculate()
    {
        TWO_DeviceContext information(nullptr);
        Log->CalcDraw(information);
    }
    // With page breaks the calculation counts the pages; each page's layers, texts and fills are
    // placed when it is drawn: here on a device that paints nothing.
    void LayOutPages()
    {
        const TWO_System world = TWO_System::CreatePage(2100, 2970);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Printer;
        for (int32_t page = 1; page <= Log->CALC_GetPageCount(); ++page) {
            FGraphic->Page()->PageInformation.CurrentPage = page;
            TWO_DeviceContext dc(nullptr);
            Log->DrawToDevice(&dc, nullptr, world, options);
        }
    }

    TWClass_DrawLog* Log = nullptr;
    double Depth = 0;

private:
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    TW_TestObjectFrame* FFrame = nullptr;
};

// One layer as the bare loop sees it: its depths and its text.
struct TPlainLayer
{
    double Top = 0;
    double Bottom = 0;
    QString Text;
};

// The same layers (and the texts the column made) calculated by the simplest correct code: the
// page of each layer, its Y on the page by the scale, its text broken into lines at the room for
// texts, and its fill rectangle.
double BaselineSeconds(const std::vector<TPlainLayer>& layers, const QFont& font, int32_t textRoom,
                       int32_t columnWide)
{
    double best = 1e9;
    for (int repeat = 0; repeat < 5; ++repeat) {
        const auto start = Clock::now();
        const QFontMetrics metrics(font);
        const int32_t unitsPerMetre = 10000 / Scale;
        std::vector<QRect> fills;
        fills.reserve(layers.size());
        int64_t textHigh = 0;
        for (const TPlainLayer& layer : layers) {
            const int page = int(std::floor(layer.Top / BreakEvery));
            const double pageTop = page * BreakEvery;
            const int32_t yTop = int32_t(std::lround((layer.Top - pageTop) * unitsPerMetre));
            const int32_t yBottom =
                int32_t(std::lround((std::min(layer.Bottom, pageTop + BreakEvery) - pageTop) * unitsPerMetre));
            const QRect lines = metrics.boundingRect(QRect(0, 0, textRoom, 0), Qt::TextWordWrap, layer.Text);
            textHigh += lines.height();
            fills.emplace_back(0, yTop, columnWide, yBottom - yTop);
        }
        best = std::min(best, Seconds(start, Clock::now()));
        benchmark::DoNotOptimize(fills.data());
        benchmark::DoNotOptimize(textHigh);
    }
    return best;
}

std::vector<TPlainLayer> PlainLayers(const TWClass_DrawLog& log)
{
    std::vector<TPlainLayer> layers;
    for (int32_t i = 0; i < log.PictCount(); ++i)
        layers.push_back({log.PictHG(i), log.PictLG(i), log.GetLayerText(i)});
    return layers;
}

void Run(benchmark::State& state, int layers, int32_t expectedPages)
{
    double pictureSeconds = 0;
    double calcSeconds = 0;
    double limit = 0;
    for (auto _ : state) {
        TColumn column(layers);
        BorlexBenchSettleFreedMemory();
        const auto start = Clock::now();
        column.CreatePictures();
        const auto created = Clock::now();
        column.Calculate();
        column.LayOutPages();
        const auto calculated = Clock::now();
        pictureSeconds += Seconds(start, created);
        calcSeconds += Seconds(created, calculated);
        TWClass_DrawLog& log = *column.Log;
        if (!log.CalcOK || log.PictCount() != layers || log.CALC_GetPageCount() != expectedPages ||
            log.GetLayerText(0).isEmpty()) {
            state.SkipWithError("the column was not calculated on its pages");
            return;
        }
        if (limit == 0) {
            QFont font;
            log.LogParams()->LogText()->Schriftart()->GetFontParams(font);
            const int32_t room = log.WideForText() * 96 / 254;
            limit = BaselineSeconds(PlainLayers(log), font, room, log.TRCBSWide);
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["limit_ratio"] = calcSeconds / iterations / limit;
    state.counters["limit_ms"] = limit * 1000.0;
    state.counters["ms"] = calcSeconds / iterations * 1000.0;
    state.counters["pictures_ms"] = pictureSeconds / iterations * 1000.0;
    state.counters["total_ms"] = (pictureSeconds + calcSeconds) / iterations * 1000.0;
}

} // namespace BenchLayerColumnDetail

static void BM_FiveHundredLayersOnThirteenPages(benchmark::State& state)
{
    BenchLayerColumnDetail::Run(state, 500, 13);
}
BENCHMARK(BM_FiveHundredLayersOnThirteenPages)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_TenThousandLayers(benchmark::State& state)
{
    // 5,000 m in breaks of 20 m.
    BenchLayerColumnDetail::Run(state, 10000, 250);
}
BENCHMARK(BM_TenThousandLayers)->Unit(benchmark::kMillisecond)->Iterations(3);

BORLEX_BENCHMARK_MAIN_WIDGETS()
