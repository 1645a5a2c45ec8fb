// The DXF export of a 13-page document (about 500 elements per page: filled rectangles, lines
// and texts) with WriteToDXF (the product) beside the simplest program that writes the same
// entities (the limit): per page a loop that formats the same LWPOLYLINE, HATCH, LINE and MTEXT
// groups with snprintf and writes the text to a file. Both times and the ratio product/limit are
// printed, then whether the aim is met: the whole export under 1 s.
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"

#include "BorlexBenchMain.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

// A frame whose content runs over the 13 pages of the document.
class TBenchThirteenPageRectangle : public TWClass_DrawRectangle
{
    // The override alone makes the document 13 pages long: the frame is an ordinary rectangle that
    // reports 13, so the elements themselves have to be added once.
    BORLEX_CLASS(TBenchThirteenPageRectangle)

    int32_t CALC_GetPageCount() const override { return 13; }
};

BORLEX_CLASS_IMPL(TBenchThirteenPageRectangle, TWClass_DrawRectangle)

namespace BenchDxfOutputDetail {

using Clock = std::chrono::steady_clock;

// Has to agree with CALC_GetPageCount above and with the name "Plan (13).dxf" that the benchmark
// looks for; here it sets how many plain files the limit writes.
constexpr int Pages = 13;
// Document adds this many fills, lines and texts each, so with the frame the document holds 3 *
// 166 + 1 = 499 elements.
constexpr int PerKind = 166;
constexpr double AimMs = 1000;

// The mean export time of the last run, for the verdict after the table.
double LastExportMs = 0;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The initialiser of a function-local static runs once, so main's call does the registration and
// the later call from the benchmark finds it done.
void Prepare()
{
    static const bool registered = [] {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        TW_GraphicsStartup::InitPalettes();
        return true;
    }();
    (void)registered;
}

std::unique_ptr<TWClass_Graphic> Document()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_Layer* layer = graphic->Layers()->AddNewLayer(u"Plan"_s);
    layer->SetVisible(true);
    graphic->Layers()->CreateVisTab();
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    auto* frame = objects->AddClassToCollection<TBenchThirteenPageRectangle>();
    frame->SetElementPosition(10, 10, 2000, 2800);
    for (int i = 0; i < PerKind; ++i) {
        // The elements stand in a grid of ten columns, 200 apart, with rows 160 apart. For i = 37
        // this gives x = 50 + 7 * 200 = 1450 and y = 50 + 3 * 160 = 530.
        const int32_t x = 50 + (i % 10) * 200;
        const int32_t y = 50 + (i / 10) * 160;
        auto* fill = objects->AddClassToCollection<TWClass_DrawRectangle>();
        fill->SetElementPosition(x, y, 150, 60);
        // The colours differ from fill to fill: i ends at 165, so the addition stays within the
        // lowest byte and the rest of the colour is unchanged.
        fill->GetSignOutLine()->SetSolidSingleColor(0x00C000 + uint32_t(i));
        fill->Basic()->SetLayer(layer->Number());
        auto* line = objects->AddClassToCollection<TWClass_DrawLine>();
        line->SetElementRectangle(TWRect{x, y + 70, 150, 0});
        line->Basic()->SetLayer(layer->Number());
        auto* text = objects->AddClassToCollection<TWClass_DrawText>();
        text->TextParams()->SetText(u"B %1 Sand, Kies"_s.arg(i));
        text->Font()->SetFontSize(8);
        text->Basic()->SetXPos(x);
        text->Basic()->SetYPos(y + 80);
        text->Basic()->SetXWide(150);
        text->Basic()->SetLayer(layer->Number());
    }
    graphic->SetGRLPagesC();
    return graphic;
}

// The buffer holds only the group code; the value is appended straight to the output, so its
// length is not bounded by the 64 bytes.
void Pair(QByteArray& out, int code, const char* value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%d\r\n", code);
    out += buffer;
    out += value;
    out += "\r\n";
}

// Writes code and number in one go with three decimals: code 10 with 250 becomes "10", a line
// break, "250.000" and another line break.
void Real(QByteArray& out, int code, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%d\r\n%.3f\r\n", code, value);
    out += buffer;
}

// The same entities, written as plainly as possible.
void WritePlain(const QString& fileName)
{
    QByteArray out;
    Pair(out, 0, "SECTION");
    Pair(out, 2, "ENTITIES");
    // One round more than the triples in Document makes up for the frame: 167 rounds of four
    // entities each.
    for (int i = 0; i < PerKind + 1; ++i) {
        const double x = 50 + (i % 10) * 200;
        const double y = 50 + (i / 10) * 160;
        Pair(out, 0, "LWPOLYLINE");
        Pair(out, 8, "Plan");
        Pair(out, 90, "4");
        // The loop has to write as many vertices as the 4 given under code 90 just before. The y
        // values are negated because DXF counts y upwards.
        for (int c = 0; c < 4; ++c)
            Real(out, 10, x + c * 10), Real(out, 20, -y - c * 10);
        Pair(out, 0, "HATCH");
        Pair(out, 8, "Plan");
        // Four edges with a start and an end point each, so 16 number groups; this is the largest
        // part of the text formatted per round.
        for (int c = 0; c < 4; ++c)
            Real(out, 10, x), Real(out, 20, -y), Real(out, 11, x + 150), Real(out, 21, -y);
        Pair(out, 0, "LINE");
        Pair(out, 8, "Plan");
        Real(out, 10, x), Real(out, 20, -y - 70), Real(out, 11, x + 150), Real(out, 21, -y - 70);
        Pair(out, 0, "MTEXT");
        Pair(out, 8, "Plan");
        Real(out, 10, x), Real(out, 20, -y - 80), Real(out, 40, 20);
        Pair(out, 1, "\\fArial|b0|i0|c0|p0;B 1 Sand, Kies");
    }
    Pair(out, 0, "ENDSEC");
    Pair(out, 0, "EOF");
    QFile file(fileName);
    // The whole file goes out in one write. A short write counts as a failure too, since a
    // truncated file would make the limit look faster than it is.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        throw std::runtime_error("cannot write the plain file");
}

} // namespace BenchDxfOutputDetail

static void BM_DxfOf13Pages(benchmark::State& state)
{
    using namespace BenchDxfOutputDetail;
    Prepare();
    auto graphic = Document();
    QTemporaryDir folder;
    double productSeconds = 0;
    double limitSeconds = 0;
    for (auto _ : state) {
        // The files of the previous iteration are deleted before the clock starts, so an old "Plan
        // (13).dxf" cannot pass the check below and deleting is not timed.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(folder.filePath(name));
        BorlexBenchSettleFreedMemory();
        const Clock::time_point t0 = Clock::now();
        graphic->WriteToDXF(folder.filePath(u"Plan.dxf"_s));
        // This one reading ends the product's time and starts the limit's.
        const Clock::time_point t1 = Clock::now();
        for (int page = 1; page <= Pages; ++page)
            WritePlain(folder.filePath(u"plain %1.dxf"_s.arg(page)));
        const Clock::time_point t2 = Clock::now();
        // The export is given one name and numbers the pages itself, so the file of the last page
        // shows that it got to the end. Returning here leaves LastExportMs at 0, and main then
        // prints no verdict.
        if (!QFile::exists(folder.filePath(u"Plan (13).dxf"_s))) {
            state.SkipWithError("the 13th page was not written");
            return;
        }
        productSeconds += Seconds(t0, t1);
        limitSeconds += Seconds(t1, t2);
        // Only the product's time is reported as the benchmark's time; the limit shows up in the
        // counters alone.
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["elements_per_page"] = double(graphic->GraphicObjects()->Count());
    // The mean in milliseconds: 2.4 s summed over 3 iterations gives 800.
    LastExportMs = productSeconds / double(state.iterations()) * 1e3;
    state.counters["export_ms"] = LastExportMs;
    state.counters["limit_ms"] = limitSeconds / double(state.iterations()) * 1e3;
    state.counters["product/limit"] = productSeconds / limitSeconds;
}
BENCHMARK(BM_DxfOf13Pages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    BorlexBenchKeepFreedMemory();
    // Texts are measured in the shipped fonts: the application's font database, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it.
    // A value already in the environment is kept.
    QGuiApplication app(argc, argv);
    BenchDxfOutputDetail::Prepare();
    // Takes the flags it knows out of argv, so what is left afterwards is reported as
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Still 0 when the benchmark failed or was filtered out on the command line. The verdict is
    // only printed: a missed aim leaves the exit code at 0.
    if (BenchDxfOutputDetail::LastExportMs > 0)
        std::printf("DXF of 13 pages %.0f ms   aim < %.0f ms   %s\n", BenchDxfOutputDetail::LastExportMs,
                    BenchDxfOutputDetail::AimMs,
                    BenchDxfOutputDetail::LastExportMs < BenchDxfOutputDetail::AimMs ? "met" : "NOT MET");
    TW_GraphicsStartup::DonePalettes();
    return 0;
}
