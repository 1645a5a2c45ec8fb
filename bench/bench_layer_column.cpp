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
#include "BorlexBenchMain.h"
#include "LayerTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchLayerColumnDetail {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

constexpr double LayerThickness = 0.5;
constexpr double BreakEvery = 20.0;
constexpr int32_t Scale = 100;
constexpr int32_t ColumnX = 50;
constexpr int32_t ColumnY = 100;
constexpr int32_t ColumnWide = 1400;
// A page of 20 m at 1:100 is 2,000 units high.
constexpr int32_t ColumnHigh = 2100;

const QStringList Codes{u"Mu"_s, u"fS,u"_s, u"G,s"_s, u"U,t"_s, u"T"_s, u"fS"_s, u"G"_s};

// The dictionary, the sign libraries and a borehole of the layers in a frame, its layer column the
// frame's master.
class TColumn
{
public:
    explicit TColumn(int layers)
    {
        using LayerTestSupport::TLayerDictionaries;
        FDictionaries.Add(u"B1SOIL"_s, u","_s, [](TWClass_Dictionary& d) {
            TLayerDictionaries::AddSignCode(d, u"Mu"_s, u"Mudde"_s, u"Mu"_s, 10, 12);
            TLayerDictionaries::AddSignCode(d, u"fS"_s, u"Feinsand"_s, u"fS"_s, 10, 6);
            TLayerDictionaries::AddSignCode(d, u"G"_s, u"Kies"_s, u"G"_s, 10, 1);
            TLayerDictionaries::AddSignCode(d, u"U"_s, u"Schluff"_s, u"U"_s, 10, 9);
            TLayerDictionaries::AddSignCode(d, u"T"_s, u"Ton"_s, u"T"_s, 10, 10);
            TLayerDictionaries::AddSignCode(d, u"u"_s, u"schluffig"_s, u"u"_s, 5, 9);
            TLayerDictionaries::AddSignCode(d, u"s"_s, u"sandig"_s, u"s"_s, 5, 5);
            TLayerDictionaries::AddSignCode(d, u"t"_s, u"tonig"_s, u"t"_s, 5, 16);
            TLayerDictionaries::AddNumber(d, 5, 30);
        });
        // The default library's signs under the names the DIN translation type draws with.
        for (const auto& [source, target] : {std::pair{u"BRLXDEF.SGN"_s, u"DIN4023.SGN"_s},
                                             std::pair{u"BRLXDEF.SYM"_s, u"SLAYSYMB.SYM"_s}}) {
            QFile::remove(FSigns.Folder() + target);
            QFile::copy(FSigns.Folder() + source, FSigns.Folder() + target);
        }
        LayerTestSupport::TLayerObject& borehole = FBorehole;
        borehole.AddTable(u"BHLAYER"_s, 2, {u"PETRO"_s});
        borehole.SetDictionary(u"BHLAYER"_s, u"PETRO"_s, u"B1SOIL"_s, {1});
        borehole.Check();
        TWClass_Table& table = borehole.Table(u"BHLAYER"_s);
        for (int layer = 0; layer < layers; ++layer) {
            TWClass_Record& record = *table.AppendObjectRecord(false);
            record.SetValue(2, Ext_FloatToStrFixed((layer + 1) * LayerThickness, 2));
            record.SetValue(3, Codes[layer % Codes.size()]);
        }
        Depth = layers * LayerThickness;

        FGraphic = TW_FakeGraphic::Create();
        FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        FFrame->SetElementPosition(ColumnX, ColumnY, ColumnWide, ColumnHigh);
        TWClass_ScaleParams* scale = FFrame->Scale();
        scale->SetAutoScale(false);
        scale->SetScale(Scale);
        scale->SetAutoRange(false);
        scale->SetRangeFrom(0);
        scale->SetRangeTo(Depth);
        scale->SetUserBreak(true);
        scale->SetUserBreakBy(BreakEvery);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(&borehole.Object(), false, QString());
        loaded->SetHoldBorlexObjectInstance(false);
        FFrame->SetFirstObject(std::move(loaded));
        FFrame->ObjectCount = 1;
        Log = FFrame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
        Log->SetElementPosition(ColumnX, ColumnY, ColumnWide, ColumnHigh);
        Log->LogParams()->LogDataSource()->SetDataSource(u"BHLAYER"_s);
        TWClass_LogTextMacro* macro = Log->LogParams()->LogText()->LogTextMacro();
        macro->SetTextType(TWB_WhatText::UserDef);
        macro->SetTextMacro(u"$PETRO$"_s);
        // Neighbouring layers differ in their codes; nothing is merged.
        macro->SetReduce(false);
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
    LayerTestSupport::TLayerDictionaries FDictionaries;
    TW_SignRegistriesScope FSigns;
    LayerTestSupport::TLayerObject FBorehole{u"BHLOG"_s};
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

int main(int argc, char** argv)
{
    BorlexBenchKeepFreedMemory();
    // Texts are measured in the shipped fonts: the application's font database, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
