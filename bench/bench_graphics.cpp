// The drawing of every graphic converts each point from world to device coordinates. 10^7
// conversions (ConWX and ConWY in turn) are compared with the simplest correct loop: multiply,
// add, round halves to even. The conversions must not allocate; the counter of this program's
// allocations checks it. The ratio ours / plain loop is printed; the aim is at most 1.5.
//
// Texts of charts and logs are measured one by one: 10,000 GetTextExtend (a face built once, then
// taken from the resolver's cache) against QFontMetrics::horizontalAdvance on one font; aim below
// 40 ms and within 2x. A 2,000-character text wrapped at 40 mm against a greedy wrap that measures
// every word once; aim below 5 ms. 5,000 DXF export items written against the same group-code
// lines written with QTextStream from plain values; aim below 100 ms and within 2x.
//
// Sign libraries: loading the default "BRLXDEF.SGN" against reading its records into the object
// model's plain record tree (aim below 2 ms, within 3x); compiling a text table of 500 signs
// against splitting the same lines and converting their numbers (aim below 30 ms, within 3x); a
// LoadSignLib of a loaded library against a case-insensitive look-up in a list of the same names
// (aim below 1 microsecond, within 3x).
//
// Pattern fills: FillWithHatch of one layer column (300 x 2970 units; sand dominant over gravel,
// silt as sub sign, a humic mark) into a 300-dpi raster, against QPainter::fillRect with a
// texture brush of one cell over the same area; placements (drawn sign primitives) per second,
// aim at least 100,000, and the ratio (expected at most 25x). A page of 5 columns x 40 layers
// through the layer fill into a 300-dpi raster (aim below 60 ms) and into a 1200-dpi PDF (aim
// below 250 ms); the same page recorded as a QPicture and replayed (aim below 16 ms).
//
// Labels: 1,000 short labels written through AlignedTextOut of one temporary text element (measure,
// align, draw) into a 96-dpi raster, against QPainter::drawText of the same texts at the same
// device points in the same font; the ratio is printed, the aim is within 3x.
//
// Portal: a link map of 10,000 areas written by GetHTML (no encoding) against the same lines
// appended to a QString; a report of 50 one-page layouts, A4 and A3 in turn, through the portal
// report printer into one PDF against 50 empty pages of the same papers through TBorlexPdfJob.
// The ratios are printed; the aim is within 2x.
//
// Sign pickers: a 20 x 20 grid of BRLXDEF sign cells (40 x 30 pixels, the signs in their own
// colours) painted through the pickers' cell delegate, against the same cells filled by
// QPainter::fillRect with a texture brush of each sign's cell drawn once; the ratio is printed,
// the aim is within 25x. Scrolling a sign box of 8 columns by one row and repainting it, per
// frame; the aim is below 16 ms.
#include "BorlexBenchMain.h"
#include "TW_FakeGraphic.h"

#include "documents/TW_DocumentItems.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/IBorlexSignCells.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/TDrawSign.h"
#include "foundation/util/TLayerSign.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TGrfDxfStream.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpElement.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/layouts/TFlexPages.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TWPolyLineCurves.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/portal/TW_PortalReportPrinter.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "gui/TSgnDrawGrid.h"
#include "gui/TSignBox.h"
#include "gui/TSignCellDelegate.h"
#include "logdata/TW_ScaleParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPicture>
#include <QPixmap>
#include <QRegion>

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextStream>

#include <malloc.h>

#include <QImageReader>
#include <atomic>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace BenchGraphicsDetail {

// Raised by the replaced operator new forms below, for the whole program and not just for the
// timed code, so a reader takes the difference of two loads. It is atomic because other threads
// may allocate at the same time, and its constant initialisation makes it ready for allocations
// made before main. Aligned forms of new are not replaced and so not counted.
std::atomic<long> Allocations{0};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The product's and the baseline's times over a benchmark's iterations, each iteration doing per
// units of work (rounds, calls); the product's time per unit is the iteration time.
class TProductBaseline
{
public:
    // per is the number of work units in one iteration and is used as a divisor, so it must be at
    // least 1. The default suits a benchmark whose iteration is one unit.
    explicit TProductBaseline(int per = 1) : FPer(per) {}

    // t0 to t1 the product, t1 to t2 the baseline.
    void Add(benchmark::State& state, Clock::time_point t0, Clock::time_point t1, Clock::time_point t2)
    {
        // The middle reading t1 closes the product's span and opens the baseline's, so whatever a
        // caller does between its two parts is charged to the baseline. Setup and checks belong
        // before t0 or after t2.
        FProduct += Seconds(t0, t1);
        FBaseline += Seconds(t1, t2);
        // Google Benchmark shows this value as the time of the iteration. With per = 200, an
        // iteration whose product part took 2 ms is reported as 10 microseconds.
        state.SetIterationTime(Seconds(t0, t1) / FPer);
    }
    // The undivided sum over the iterations added so far; a caller that wants a rate must bring
    // its own count of work done in that time.
    double ProductSeconds() const { return FProduct; }

    // The time per unit of each side, in milliseconds (scale 1e3) or microseconds (1e6): the
    // product's as productCounter, the baseline's as "<baseline>_ms" ("_us"), and their ratio as
    // "ours/<baseline>".
    void Report(benchmark::State& state, const char* productCounter, const std::string& baseline,
                double scale = 1e3) const
    {
        // Call this after the loop, when the iteration count is final. Five iterations of 200
        // rounds are 1,000 units; a product sum of 0.5 s then gives 0.5 ms per unit at the scale
        // 1e3.
        const double units = double(state.iterations()) * FPer;
        state.counters[productCounter] = FProduct / units * scale;
        // The suffix follows from the exact value 1e6; another scale is labelled as milliseconds.
        // The caller words productCounter itself, so its unit has to agree with the scale passed.
        state.counters[baseline + (scale == 1e6 ? "_us" : "_ms")] = FBaseline / units * scale;
        // Made from the sums, not from a mean of the ratios of single iterations, so long
        // iterations weigh more. Units and scale cancel out.
        state.counters["ours/" + baseline] = FProduct / FBaseline;
    }

private:
    int FPer;
    double FProduct = 0;
    double FBaseline = 0;
};

// Must stay even: the loops step by two and read the element i + 1.
constexpr int Conversions = 10000000;

// World values spread over a page, with fractions.
std::vector<double> WorldValues()
{
    // The table is built before any clock runs, so the loops time conversion and memory reading
    // but no value generation. It takes 80 MB. Index 29,699 gives 2969.9 + 5 * 0.013 = 2969.965;
    // the first part starts again at 0 with the next index, so all values stay between 0 and 2970.
    std::vector<double> values(Conversions);
    for (int i = 0; i < Conversions; ++i)
        values[size_t(i)] = (i % 29700) * 0.1 + (i % 7) * 0.013;
    return values;
}

} // namespace BenchGraphicsDetail

// Replaces the allocation of the whole program; the default array form ends up here as well. Since
// the memory comes from malloc, each delete form below has to give it back with free.
void* operator new(std::size_t size)
{
    ++BenchGraphicsDetail::Allocations;
    // malloc(0) may return null, which would be taken here for exhausted memory, while new has to
    // return a usable address for a size of 0. Asking for one byte avoids that.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// The library's temporary buffers (std::stable_sort) take memory with the nothrow form and give it
// back with the sized delete above: both forms come from malloc, or the address sanitizer stops the
// run at the first sort.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Counted like the throwing form, so a check on the counter also notices library code that
    // takes its buffers this way. Failure is reported as null and not by an exception.
    ++BenchGraphicsDetail::Allocations;
    return std::malloc(size ? size : 1);
}

// The counterpart of the nothrow form above. The language calls it when a constructor throws after
// a nothrow new.
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

// The size is not needed, because free finds the block by its address; the form exists so that
// sized deletes reach free too.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

static void BM_WorldToDevice(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    const std::vector<double> values = WorldValues();
    // An A4 page fitted into a window of 1000 x 700 pixels.
    const TWO_System world(0, 2970, 2100, 0, 0, 700, 1000, 0, true, Center);
    // The plain loop's line equation. A device value is (v - WorldX1) / WorldXS + WorldVX1,
    // rewritten as v * ax + bx so that the loop needs one multiplication and one addition. With a
    // scale of 4, a world origin of 0 and a device origin of 100, the value 400 becomes 400 * 0.25
    // + 100 = 200.
    const double ax = 1.0 / world.WorldXS;
    const double bx = world.WorldVX1 - world.WorldX1 / world.WorldXS;
    const double ay = 1.0 / world.WorldYS;
    const double by = world.WorldVY1 - world.WorldY1 / world.WorldYS;
    TProductBaseline times;
    long allocations = 0;
    for (auto _ : state) {
        // Ten million device values of a few hundred each add up to some thousand million, which
        // is past the range of 32 bits.
        int64_t ours = 0;
        // Read before t0 and again after t1, so that the counter covers the product's loop alone
        // and its two loads are not timed.
        const long before = Allocations.load();
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < Conversions; i += 2) {
            ours += world.ConWX(values[size_t(i)]);
            ours += world.ConWY(values[size_t(i) + 1]);
        }
        const Clock::time_point t1 = Clock::now();
        allocations += Allocations.load() - before;
        int64_t plain = 0;
        for (int i = 0; i < Conversions; i += 2) {
            // nearbyint follows the current rounding mode, which is to nearest with halves to even
            // by default: 2.5 becomes 2 and 3.5 becomes 4.
            plain += int32_t(std::nearbyint(values[size_t(i)] * ax + bx));
            plain += int32_t(std::nearbyint(values[size_t(i) + 1] * ay + by));
        }
        const Clock::time_point t2 = Clock::now();
        // Without a use of the two sums the compiler could drop both loops and the times would
        // mean nothing.
        benchmark::DoNotOptimize(ours);
        benchmark::DoNotOptimize(plain);
        times.Add(state, t0, t1, t2);
    }
    // Differences of all iterations are added up, so a single allocation in any of them marks the
    // benchmark as failed.
    if (allocations != 0)
        state.SkipWithError("the conversions allocated memory");
    times.Report(state, "ms_per_1e7", "plain_loop");
}
// UseManualTime makes the library take the seconds handed to SetIterationTime, which are the
// product's alone. The fixed count of 10 iterations keeps the library from repeating the run until
// a time limit is reached.
BENCHMARK(BM_WorldToDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

namespace BenchGraphicsDetail {

constexpr int TextCount = 10000;

// The index becomes a depth with one decimal: 1234 gives "123.4 m". The texts run from "0.0 m" to
// "999.9 m" and no two are alike, so remembering the width of a whole text would not help either
// side.
std::vector<QString> ShortTexts()
{
    std::vector<QString> texts;
    texts.reserve(TextCount);
    for (int i = 0; i < TextCount; ++i)
        texts.push_back(QStringLiteral("%1.%2 m").arg(i / 10).arg(i % 10));
    return texts;
}

// About 2,000 characters of words of varied length.
QString LongText()
{
    // One round of the twelve words takes 79 characters with its spaces. After 25 rounds the text
    // has 1,974 characters, and four more words bring it to exactly 2,000, which ends the loop at
    // 304 words. Words are parted by one space with none at either end, so splitting at spaces
    // yields no empty word.
    static const char16_t* const words[] = {u"fine",   u"sand,", u"silty",   u"gravelly",
                                            u"medium", u"dense", u"grey",    u"with",
                                            u"shells", u"and",   u"organic", u"inclusions"};
    QString text;
    for (int i = 0; text.size() < 2000; ++i) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::fromUtf16(words[i % 12]);
    }
    return text;
}

// The simplest correct wrap: every word measured once, lines filled greedily.
int GreedyWrap(const QFontMetricsF& metrics, const QString& text, double width)
{
    const QStringList words = text.split(u' ');
    const double space = metrics.horizontalAdvance(u' ');
    int lines = 1;
    double used = 0;
    for (const QString& word : words) {
        const double w = metrics.horizontalAdvance(word);
        // The test for used > 0 lets a word wider than the line stand on the line just opened,
        // without counting an empty line before it.
        if (used > 0 && used + space + w > width) {
            ++lines;
            used = w;
        } else {
            used += (used > 0 ? space : 0) + w;
        }
    }
    return lines;
}

// The same item as given to the export group, kept as plain numbers. X and Y hold four corners for
// every kind: a line uses the first two, a polyline all four and a text just the first. Y grows
// downwards as on the page; the sign is turned when the item is written.
struct TDxfPlainItem
{
    int Kind; // 0 line, 1 polyline, 2 text
    double X[4];
    double Y[4];
};

// The number of decimals is not set here but on the stream by the caller. With fixed notation and
// 3 decimals, code 10 and value 120 give the two lines "10" and "120.000".
void PlainReal(QTextStream& out, int code, double value)
{
    out << code << "\r\n" << value << "\r\n";
}

void PlainString(QTextStream& out, int code, const QString& value)
{
    out << code << "\r\n" << value << "\r\n";
}

// Code and value are both written in the base the stream has at that moment, so the stream must be
// back in decimal before this is called.
void PlainInt(QTextStream& out, int code, qint64 value)
{
    out << code << "\r\n" << value << "\r\n";
}

} // namespace BenchGraphicsDetail

static void BM_TextExtent(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    const std::vector<QString> texts = ShortTexts();
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontSize(10);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // The metrics are built from the face that the product's font resolves to for this world, so
    // both sides measure with one font. Resolving it here also builds the face before the first
    // timed call.
    const QFontMetrics metrics(font->BuildDeviceFont(&world, false).Face->Font);
    TProductBaseline times;
    for (auto _ : state) {
        int64_t ours = 0;
        const Clock::time_point t0 = Clock::now();
        for (const QString& text : texts) {
            int32_t y = 0;
            int32_t x = 0;
            // The out parameters come as y before x. Only the width is summed, because the plain
            // side measures an advance and no height.
            font->GetTextExtend(&world, text, y, x);
            ours += x;
        }
        const Clock::time_point t1 = Clock::now();
        int64_t plain = 0;
        for (const QString& text : texts)
            plain += metrics.horizontalAdvance(text);
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(ours);
        benchmark::DoNotOptimize(plain);
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "ms_per_10000", "plain_loop");
}
BENCHMARK(BM_TextExtent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_WrapLongText(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    const QString text = LongText();
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontSize(10);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // Resolved once before the clocks start: both sides then wrap with the same face, and the
    // times hold the wrapping without the search for a font.
    const TWO_FontFacePtr face = font->BuildDeviceFont(&world, false).Face;
    // 40 mm on the page.
    const int32_t width = world.ConWS(400);
    TProductBaseline times;
    qsizetype lines = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        // Declared outside the loop because the count goes out as a counter at the end. It is the
        // product's count; the plain one serves to keep its loop alive.
        lines = TWClass_Font::WrapLines(*face, text, width).size();
        const Clock::time_point t1 = Clock::now();
        const int plain = GreedyWrap(face->Metrics, text, width);
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(plain);
        times.Add(state, t0, t1, t2);
    }
    state.counters["lines"] = double(lines);
    times.Report(state, "ms", "greedy_wrap");
}
BENCHMARK(BM_WrapLongText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_DxfItems(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    constexpr int ItemCount = 5000;
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    auto points = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    std::vector<TDxfPlainItem> plain;
    plain.reserve(ItemCount);
    for (int i = 0; i < ItemCount; ++i) {
        // Steps of 37 and 53 spread the items over the page. Item 100 is of kind 1 and starts at
        // 3700 % 2100 = 1600 and 5300 % 2970 = 2330, so its corners reach to 1720 and 2370.
        const int32_t x = (i * 37) % 2100;
        const int32_t y = (i * 53) % 2970;
        TDxfPlainItem item{i % 3,
                           {double(x), double(x + 120), double(x + 120), double(x)},
                           {double(y), double(y), double(y + 40), double(y + 40)}};
        if (item.Kind == 0) {
            group->AddLine(line.get(), 1, x, y, x + 120, y);
        } else if (item.Kind == 1) {
            // One point list serves all polylines, so it is emptied before each; otherwise the
            // second polyline would carry eight points.
            points->FreeAll();
            for (int k = 0; k < 4; ++k)
                points->AddSimplePoint(int32_t(item.X[k]), int32_t(item.Y[k]));
            group->AddPolyline(line.get(), 1, *points, true);
        } else {
            group->AddText(font.get(), 1, x, y, QStringLiteral("Layer %1").arg(i));
        }
        plain.push_back(item);
    }
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // The height of the plain texts is derived from the same font and world as the product's, but
    // once and before the clocks, so the baseline writes it as a ready number.
    const double height = world.ConToW(font->GetLineHighPixels(&world)) / 1.7;
    const TWClass_GrfExpElements* elements = group->Elements();
    TProductBaseline times;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        TGrfDxfStream f;
        // Numbering starts anew in each iteration and at the same value on both sides. On the
        // plain side the first item gets 20 and the eleventh 2A in hexadecimal.
        uint32_t handle = 0x20;
        // The collection hands out its members under a common base type; the cast relies on this
        // group holding export elements and nothing else, as filled above.
        for (qsizetype i = 0; i < elements->Count(); ++i)
            static_cast<const TWClass_GrfExpElement*>(elements->CollectionItemClass(i))
                ->DXF_Write(QStringLiteral("0"), world, handle, f);
        const Clock::time_point t1 = Clock::now();
        QByteArray text;
        {
            // QTextStream buffers its output. This block ends its life before t2, so the flush
            // into text is timed and text.size() sees all the bytes.
            QTextStream out(&text);
            out.setRealNumberNotation(QTextStream::FixedNotation);
            out.setRealNumberPrecision(3);
            qint64 plainHandle = 0x20;
            for (int i = 0; i < ItemCount; ++i) {
                const TDxfPlainItem& item = plain[size_t(i)];
                // The rows stand in the order of TDxfPlainItem::Kind, which is used as the index:
                // entity name first, then the name of its subclass.
                const char* names[][2] = {
                    {"LINE", "AcDbLine"}, {"LWPOLYLINE", "AcDbPolyline"}, {"MTEXT", "AcDbMText"}};
                PlainString(out, 0, QString::fromLatin1(names[item.Kind][0]));
                // Only the handle is hexadecimal. Qt::dec must follow at once, since the stream
                // keeps its base: the next code and value, 62 and 7, would otherwise be written as
                // 3E and 7.
                out << 5 << "\r\n" << Qt::hex << Qt::uppercasedigits << plainHandle++ << Qt::dec << "\r\n";
                PlainString(out, 100, QStringLiteral("AcDbEntity"));
                PlainString(out, 8, QStringLiteral("0"));
                PlainInt(out, 62, 7);
                PlainString(out, 100, QString::fromLatin1(names[item.Kind][1]));
                if (item.Kind == 0) {
                    PlainString(out, 6, QStringLiteral("CONTINUOUS"));
                    PlainInt(out, 370, 9);
                    PlainReal(out, 10, item.X[0]);
                    // Page y grows downwards and DXF y upwards, so a point 40 units below the top
                    // edge is written as -40.000.
                    PlainReal(out, 20, -item.Y[0]);
                    PlainReal(out, 11, item.X[1]);
                    PlainReal(out, 21, -item.Y[1]);
                } else if (item.Kind == 1) {
                    PlainString(out, 6, QStringLiteral("CONTINUOUS"));
                    PlainInt(out, 370, 9);
                    // Group 90 announces the number of vertices and has to agree with the four
                    // pairs of codes 10 and 20 written below.
                    PlainInt(out, 90, 4);
                    PlainInt(out, 70, 1);
                    for (int k = 0; k < 4; ++k) {
                        PlainReal(out, 10, item.X[k]);
                        PlainReal(out, 20, -item.Y[k]);
                    }
                } else {
                    PlainReal(out, 10, item.X[0]);
                    PlainReal(out, 20, -item.Y[0]);
                    PlainReal(out, 40, height);
                    PlainInt(out, 71, 1);
                    PlainInt(out, 50, 0);
                    PlainString(out, 1, QStringLiteral("\\fArial|b0|i0|c0|p0;Layer %1").arg(i));
                }
            }
        }
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(f.Text().size());
        benchmark::DoNotOptimize(text.size());
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "ms_per_5000", "textstream");
}
BENCHMARK(BM_DxfItems)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

namespace BenchGraphicsDetail {

// Reads from the resources built into the program. A failed opening and an empty resource both
// give an empty array, so callers have one case to test for.
QByteArray DefaultSignLibraryBytes()
{
    QFile file(QStringLiteral(":/syslib/BRLXDEF.SGN"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 500 signs of the kinds of the default table, each with its header and three commands.
QStringList SignTableLines()
{
    // Four lines per sign make 2,000 lines. A single arg call fills every %1 of its string, so
    // sign 10 gets the header "Sign 10#10", a circle ending in 2 (10 % 9 + 1), the line
    // "-5,10,5,10" and a polyline ending in 3. The remainders vary the shapes while the numbers
    // stay small.
    QStringList lines;
    for (int i = 1; i <= 500; ++i) {
        lines.append(QStringLiteral("[Sign %1#%1][TYP1A][99FFFF][100,100][000000]").arg(i));
        lines.append(QStringLiteral("Circle=0,0,%1").arg(i % 9 + 1));
        lines.append(QStringLiteral("Line=-5,%1,5,%1").arg(i % 11));
        lines.append(QStringLiteral("PolyLine=-10,0,-5,-6,0,0,5,6,10,%1").arg(i % 7));
    }
    return lines;
}

} // namespace BenchGraphicsDetail

static void BM_LoadDefaultSignLibrary(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    const QByteArray bytes = DefaultSignLibraryBytes();
    if (bytes.isEmpty()) {
        state.SkipWithError("the program carries no BRLXDEF.SGN");
        return;
    }
    constexpr int Rounds = 200;
    TProductBaseline times(Rounds);
    qsizetype signs = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < Rounds; ++i) {
            // Creating and destroying the library belongs to each round, just as the baseline
            // makes and frees its tree in each round.
            auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
            library->LoadFromBytes(bytes);
            signs = library->SignCount();
        }
        const Clock::time_point t1 = Clock::now();
        for (int i = 0; i < Rounds; ++i) {
            TBorlexStream stream(bytes);
            // Load begins where the reader stands. The plain reading therefore has to pass the
            // first 21 bytes and then take one byte through the reader before the record tree can
            // be read.
            stream.SetPosition(21);
            TSReader reader(stream);
            reader.ReadByte();
            auto loaded = std::make_unique<TW_BorlexLoaded>();
            loaded->Load(reader);
            benchmark::DoNotOptimize(loaded->Count());
        }
        const Clock::time_point t2 = Clock::now();
        times.Add(state, t0, t1, t2);
    }
    state.counters["signs"] = double(signs);
    times.Report(state, "ms_per_load", "record_tree");
}
BENCHMARK(BM_LoadDefaultSignLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CompileSignTable(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    const QStringList lines = SignTableLines();
    TProductBaseline times;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        // The creation is timed. The destruction falls at the end of the iteration, after t2, and
        // is not.
        auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
        int32_t line = 0;
        library->CreateFromASCII(lines, line);
        const Clock::time_point t1 = Clock::now();
        int64_t sum = 0;
        for (const QString& text : lines) {
            // Sign headers contain no equals sign and are passed over, which leaves 1,500 of the
            // 2,000 lines. Their values are 3, 4 and 10 per sign, so 8,500 numbers are converted;
            // "Circle=0,0,2" adds 2 to the sum.
            const qsizetype equals = text.indexOf(u'=');
            if (equals < 0)
                continue;
            for (const QStringView value : QStringView(text).mid(equals + 1).split(u','))
                sum += value.trimmed().toInt();
        }
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(library->SignCount());
        benchmark::DoNotOptimize(sum);
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "ms_per_500_signs", "split_convert");
}
BENCHMARK(BM_CompileSignTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_CachedLoadSignLib(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("BRLXDEF.SGN")));
    // Writing an empty array returns 0, so the test for <= 0 also catches a program without the
    // library, not just a failing disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(DefaultSignLibraryBytes()) <= 0) {
        state.SkipWithError("the default library cannot be written");
        return;
    }
    // QFile buffers its writes. Closing it puts the whole library on disk before the registry
    // opens the file by its name.
    file.close();
    TSGN_SgnReg registry(dir.path() + u'/');
    // This first call reads the file, outside the clocks, so that the timed calls ask for a
    // library that is there already.
    registry.LoadSignLib(QStringLiteral("BRLXDEF"), false);
    for (const char* name : {"TEMPSGND", "DIN4023", "KAB"})
        registry.RefreshSignLib(QString::fromLatin1(name), TW_Borlex::CreateRoot<TWClass_SignLib>());
    // The asked name is second in this list, so the plain look-up makes two comparisons per call.
    // It is asked in small letters, which makes both sides ignore case for the match.
    const QStringList names{QStringLiteral("$TSISYTB"), QStringLiteral("BRLXDEF"), QStringLiteral("TEMPSGND"),
                            QStringLiteral("DIN4023"), QStringLiteral("KAB")};
    constexpr int Calls = 1000000;
    const QString asked = QStringLiteral("brlxdef");
    TProductBaseline times(Calls);
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < Calls; ++i)
            registry.LoadSignLib(asked, true);
        const Clock::time_point t1 = Clock::now();
        int found = 0;
        for (int i = 0; i < Calls; ++i) {
            for (const QString& name : names) {
                if (name.compare(asked, Qt::CaseInsensitive) == 0) {
                    ++found;
                    break;
                }
            }
        }
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(found);
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "us_per_call", "name_lookup", 1e6);
}
BENCHMARK(BM_CachedLoadSignLib)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

namespace BenchGraphicsDetail {

// MainSignC and AddSignC tell how many entries of the arrays count, so they must be raised
// together with the entries. Reset comes first to clear everything not set here.
TDrawSign ColumnSign()
{
    TDrawSign sign;
    sign.Reset();
    sign.MainSign[0] = TSignQ{5, 2};
    sign.MainSign[1] = TSignQ{1, 4};
    sign.MainSignC = 2;
    sign.SubSign = TSignQ{9, 1};
    sign.AddSign[0] = 17;
    sign.AddSignC = 1;
    sign.BackColor = 0x99FFFF;
    return sign;
}

// The 200 layers of a page: five columns of 40 layers, the signs changing from layer to layer.
void DrawPage(const TSGN_SgnReg& registry, TWO_DeviceContext& dc, const TWO_System& world)
{
    // Columns are 300 wide at steps of 400 and layers 70 high without gaps, so the fill ends at
    // 2000 and 2900, inside a page of 2100 x 2970. Column 3, layer 20 covers 1300 to 1600 by 1500
    // to 1570, with the main signs 1 + 23 % 15 = 9 and 1 + 60 % 9 = 7.
    for (int32_t column = 0; column < 5; ++column) {
        for (int32_t layer = 0; layer < 40; ++layer) {
            TLayerSign sign;
            // Only the first entries are filled below, so the others need the reset state; the two
            // counts tell how many entries are in use.
            sign.Reset();
            sign.MainSigns[0] = TCodeSignRef{1 + (layer + column) % 15, 2, 0x99FFFF, 0, 0, 0};
            sign.MainSigns[1] = TCodeSignRef{1 + (layer * 3) % 9, 4, 0x99FFFF, 0, 0, 0};
            sign.MainSignsC = 2;
            sign.SubSigns[0] = TCodeSignRef{9, 20, 0xFFFFFF, 0, 0, 0};
            sign.SubSignsC = 1;
            const int32_t x = 100 + column * 400;
            const int32_t y = 100 + layer * 70;
            // The rectangle is in page units for every target. The world passed in turns it into
            // pixels of the raster, dots of the PDF or units of the recorded picture, so all three
            // draw the same page.
            registry.DINFillRect(&dc, nullptr, world, 0, QString(), false, TWRect{x, y, x + 300, y + 70},
                                 QStringLiteral("BRLXDEF"), sign, 0, nullptr, nullptr, true, false, true,
                                 dlogst_merge, 100);
        }
    }
}

// Returns null when the library cannot be written, and the callers test for it. The registry works
// on the folder of dir, so dir has to be declared before the registry in order to outlive it.
std::unique_ptr<TSGN_SgnReg> DefaultRegistry(QTemporaryDir& dir)
{
    QFile file(dir.filePath(QStringLiteral("BRLXDEF.SGN")));
    if (!file.open(QIODevice::WriteOnly) || file.write(DefaultSignLibraryBytes()) <= 0)
        return nullptr;
    file.close();
    auto registry = std::make_unique<TSGN_SgnReg>(dir.path() + u'/');
    registry->LoadSignLib(QStringLiteral("BRLXDEF"), false);
    return registry;
}

} // namespace BenchGraphicsDetail

static void BM_FillWithHatchColumn(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    QTemporaryDir dir;
    const auto registry = DefaultRegistry(dir);
    if (!registry) {
        state.SkipWithError("the default library cannot be written");
        return;
    }
    const TWClass_SignLib* library = registry->FindSignLib(QStringLiteral("BRLXDEF"));
    const TDrawSign sign = ColumnSign();
    // The region is in page units of a tenth of a millimetre. At 300 dots per inch 30 mm are 354.3
    // dots and 297 mm are 3507.9, which rounded up gives the image size below.
    const QRegion region(0, 0, 300, 2970);
    // 300 x 2970 units at 300 dpi.
    QImage image(355, 3508, QImage::Format_RGB32);
    QStringList recording;
    {
        // A dry run without a painter: the context writes what it would draw into the string list,
        // and the number of entries is taken as the number of placements. It runs once, before the
        // clocks, because the count is the same for each iteration's fill.
        TWO_DeviceContext counter(nullptr, &recording);
        library->FillWithHatch(&counter, TWO_System::CreatePage(300, 2970), region, sign, false, false, 0, 1,
                               300, nullptr);
    }
    const double placements = double(recording.size());
    int32_t rastV = 0;
    int32_t rastH = 0;
    const TWO_System cellWorld(0, 0, 300, 2970, 0, 0, 355, 3508, false, UnFit);
    // One cell of the same sign at the same resolution, drawn before the clocks start, so the
    // baseline times the tiling alone.
    const QImage tile = registry->CreateSignBitmap(cellWorld, rastV, rastH, 300, false, false, sign,
                                                   QStringLiteral("BRLXDEF"));
    TProductBaseline times;
    for (auto _ : state) {
        image.fill(Qt::white);
        const Clock::time_point t0 = Clock::now();
        {
            // The block ends the painter before t1 is read, so all of its work is timed. It also
            // frees the image, on which the baseline's painter could not begin while this one is
            // active.
            QPainter painter(&image);
            const TWO_System world =
                PrepareWorldDrawDestination(painter, wdd_Raster, 300, 300, 2970, image.rect());
            TWO_DeviceContext dc(&painter);
            library->FillWithHatch(&dc, world, region, sign, false, false, 0, 1, 300, nullptr);
        }
        const Clock::time_point t1 = Clock::now();
        {
            QPainter painter(&image);
            painter.fillRect(image.rect(), QBrush(tile));
        }
        const Clock::time_point t2 = Clock::now();
        times.Add(state, t0, t1, t2);
    }
    const double iterations = double(state.iterations());
    state.counters["placements"] = placements;
    // The placements of one fill times the number of fills, over the product's seconds: 8,000
    // placements in 10 iterations taking 0.4 s together would be 200,000 per second.
    state.counters["placements_per_s"] = placements * iterations / times.ProductSeconds();
    times.Report(state, "ms_per_column", "texture_fill");
}
BENCHMARK(BM_FillWithHatchColumn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_LayerFillPage(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    QTemporaryDir dir;
    const auto registry = DefaultRegistry(dir);
    if (!registry) {
        state.SkipWithError("the default library cannot be written");
        return;
    }
    // A4 at 300 dpi.
    QImage image(2480, 3508, QImage::Format_RGB32);
    double rasterSeconds = 0;
    double pdfSeconds = 0;
    double replaySeconds = 0;
    // Recorded once before the loop, in page units and without a resolution, so the replay below
    // has to scale it to the raster itself.
    QPicture picture;
    {
        QPainter painter(&picture);
        TWO_DeviceContext dc(&painter);
        DrawPage(*registry, dc, TWO_System::CreatePage(2100, 2970));
    }
    for (auto _ : state) {
        image.fill(Qt::white);
        const Clock::time_point t0 = Clock::now();
        {
            QPainter painter(&image);
            const TWO_System world =
                PrepareWorldDrawDestination(painter, wdd_Raster, 300, 2100, 2970, image.rect());
            TWO_DeviceContext dc(&painter);
            DrawPage(*registry, dc, world);
        }
        const Clock::time_point t1 = Clock::now();
        {
            // The order matters: the page size is set before BeginDoc, the canvas is taken after
            // it, and the inner block ends the device context before EndDoc closes the document.
            // Creating the job and finishing the file both count as PDF time.
            TBorlexPdfJob job;
            job.SetFileName(dir.filePath(QStringLiteral("page.pdf")));
            job.SetPageParams(2100, 2970);
            job.BeginDoc();
            const TWO_System world =
                PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), 2100, 2970, {});
            {
                TWO_DeviceContext dc(job.Canvas());
                DrawPage(*registry, dc, world);
            }
            job.EndDoc();
        }
        const Clock::time_point t2 = Clock::now();
        {
            QPainter painter(&image);
            // The picture is in tenths of a millimetre, 254 to the inch, and the image has 300
            // dots to the inch. A page width of 2100 units becomes 2100 * 300 / 254 = 2480 pixels.
            painter.scale(300 / 254.0, 300 / 254.0);
            painter.drawPicture(0, 0, picture);
        }
        const Clock::time_point t3 = Clock::now();
        rasterSeconds += Seconds(t0, t1);
        pdfSeconds += Seconds(t1, t2);
        replaySeconds += Seconds(t2, t3);
        // The time shown for the benchmark is the raster fill alone. PDF and replay appear in the
        // counters, which are means over the iterations.
        state.SetIterationTime(Seconds(t0, t1));
    }
    const double iterations = double(state.iterations());
    state.counters["raster_300dpi_ms"] = rasterSeconds / iterations * 1e3;
    state.counters["pdf_1200dpi_ms"] = pdfSeconds / iterations * 1e3;
    state.counters["picture_replay_ms"] = replaySeconds / iterations * 1e3;
}
BENCHMARK(BM_LayerFillPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A log of the frame benchmark: its pictures are depth intervals, placed without texts.
class BenchFrameLog : public TWClass_GraphicElementar
{
    BORLEX_CLASS(BenchFrameLog)

public:
    // Top and base depth of each picture in metres. The pictures must be added from top to bottom,
    // because GetMaxTiefe takes the base of the last one as the greatest depth.
    std::vector<std::pair<double, double>> Pictures;

    void InitProperties() override
    {
        // The base class sets its values first, so that the ident assigned after it is the one
        // that stays.
        TWClass_GraphicElementar::InitProperties();
        Basic()->SetIdent(WLOT_DrawLog);
    }
    bool HasPict() const override { return !Pictures.empty(); }
    int32_t PictCount() const override { return int32_t(Pictures.size()); }
    // nr counts from 0 and is not checked; callers must keep below PictCount.
    double PictHG(int32_t nr) const override { return Pictures[size_t(nr)].first; }
    double PictLG(int32_t nr) const override { return Pictures[size_t(nr)].second; }
    double GetMaxTiefe() const override { return Pictures.empty() ? 0 : Pictures.back().second; }
    void GetSumAndMae(double& sumM, double& maecht) const override
    {
        // The total comes from the pictures, while the thickness is the fixed 0.5 m at which the
        // benchmark spaces them. Another spacing needs this number changed as well.
        sumM = GetMaxTiefe();
        maecht = 0.5;
    }
    // Agrees at once without measuring, so the benchmark's time goes into the calculation of
    // frames and pages and not into fitting texts.
    bool CalculatePlace(TWO_DeviceContext&, const TWO_System&, int32_t, double, QString&) override
    {
        return true;
    }
    void CalcDraw(TWO_DeviceContext& calcDC) override { DoCalculation(calcDC, false); }
};
BORLEX_CLASS_IMPL(BenchFrameLog, TWClass_GraphicElementar)

// An object frame of the benchmark with scale parameters of its own (1:100, pages broken at depths).
class BenchObjectFrame : public TWClass_GraphicGroup
{
    BORLEX_CLASS(BenchObjectFrame)

public:
    void CheckPropertyValues() override
    {
        // The scale parameters are made once, on the first call. The test for null lets later
        // calls keep the existing object with the settings that the benchmark has put into it.
        TWClass_GraphicGroup::CheckPropertyValues();
        Basic()->SetIdent(WLOT_SObjectFrame);
        if (!Scale) {
            Scale = CreateRoot<TWClass_ScaleParams>();
            Scale->SetParentBorlex(this);
        }
    }
    TWClass_ScaleParams* INFO_GetScaleParams() const override { return Scale.get(); }
    TWClass_ScaleParams* INFO_GetScaleParams() override { return Scale.get(); }
    // The children are freed in the body, while Scale and this class's overrides still exist.
    // Members are destroyed only after the body, so children may still ask their frame for its
    // scale on the way out.
    ~BenchObjectFrame() override { FreeAll(); }

    // Owned by the frame. The benchmark uses it directly after the frame is created and added,
    // without a test for null, so CheckPropertyValues must have run by then.
    std::unique_ptr<TWClass_ScaleParams> Scale;
};
BORLEX_CLASS_IMPL(BenchObjectFrame, TWClass_GraphicGroup)

static void BM_GroupOfFramesWithDepthPaging(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    // Each log is 200 * 0.5 = 100 m long. At 25 m per page the first frame therefore needs four
    // plain pages.
    constexpr int Frames = 4;
    constexpr int PicturesPerLog = 200;
    constexpr double PictureMetres = 0.5;
    constexpr int32_t LogHeight = 2500; // 25 m per page at 1:100
    auto group = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    group->SetElementPosition(0, 0, 2100, 2970);
    std::vector<BenchObjectFrame*> frames;
    for (int f = 0; f < Frames; ++f) {
        // The group takes ownership and hands back a plain pointer. The pointers kept in frames
        // are valid as long as the group lives.
        BenchObjectFrame* frame = group->Add(TW_Borlex::CreateRoot<BenchObjectFrame>());
        frame->SetElementPosition(f * 500, 0, 500, 2970);
        // The automatic scale and range are turned off so that the fixed scale holds and the page
        // height stays at the 25 m that the plain loop also uses.
        frame->Scale->SetScale(100);
        frame->Scale->SetAutoScale(false);
        frame->Scale->SetAutoRange(false);
        frame->Scale->SetAutoBreak(true);
        BenchFrameLog* log = frame->Add(TW_Borlex::CreateRoot<BenchFrameLog>());
        log->SetElementPosition(f * 500 + 50, 100, 400, LogHeight);
        // Every frame's pictures end f centimetres deeper than the next one begins, so the frames
        // differ. In frame 1 picture 49 reaches from 24.5 to 25.01 m and crosses the page end at
        // 25 m; in frame 0 the pictures end exactly there.
        for (int p = 0; p < PicturesPerLog; ++p)
            log->Pictures.emplace_back(p * PictureMetres, (p + 1) * PictureMetres + f * 0.01);
        frames.push_back(frame);
    }
    // The plain loop: the same page ranges from the same depths.
    std::vector<std::vector<std::pair<double, double>>> depths;
    // The depths are copied before the clocks run, so the plain loop reads bare numbers. The cast
    // relies on the log being the first child of its frame.
    for (BenchObjectFrame* frame : frames)
        depths.push_back(static_cast<BenchFrameLog*>(frame->ChildAt(0))->Pictures);
    std::vector<TFlexPages> plainPages(Frames);
    TProductBaseline times;
    int32_t pages = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        {
            // A context without a painter: the group only calculates here, and nothing is drawn.
            TWO_DeviceContext information(nullptr);
            group->CalcDraw(information);
        }
        const Clock::time_point t1 = Clock::now();
        for (int f = 0; f < Frames; ++f) {
            TFlexPages& flex = plainPages[size_t(f)];
            flex.PageDepths.clear();
            const double perPage = LogHeight / 100.0;
            // The loop opens a page while its beginning lies above this depth. Frame 0 ends at
            // exactly 100 m and gets the pages from 0, 25, 50 and 75; frame 1 ends at 100.01 m and
            // gets a fifth page from 100.
            const double bottom = depths[size_t(f)].back().second;
            for (double begin = 0; begin < bottom; begin += std::floor(perPage)) {
                double end = std::min(bottom, begin + std::floor(perPage));
                // Every page looks through all pictures for one that lies across its end, so frame
                // 0 costs four pages times 200 pictures, or 800 tests.
                for (const auto& [top, base] : depths[size_t(f)])
                    if (top < end && base > end && base - top > 0)
                        end = std::max(end, begin + std::floor(perPage));
                flex.PageDepths.push_back({begin, end});
            }
            flex.PageCount = int32_t(flex.PageDepths.size());
            benchmark::DoNotOptimize(flex);
        }
        const Clock::time_point t2 = Clock::now();
        times.Add(state, t0, t1, t2);
        // Taken from the first frame after the last clock reading. The counter is shown beside the
        // plain page count of the same frame, so the two can be compared by eye.
        pages = frames.front()->CALC_GetFlexPages()->PageCount;
    }
    state.counters["frames"] = Frames;
    state.counters["pictures_per_log"] = PicturesPerLog;
    state.counters["pages_per_frame"] = pages;
    state.counters["plain_pages_per_frame"] = plainPages.front().PageCount;
    times.Report(state, "ms_per_group", "plain_loop");
}
BENCHMARK(BM_GroupOfFramesWithDepthPaging)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

namespace BenchGraphicsDetail {

constexpr int CurveRecords = 10000;
// A break record every so many records.
constexpr int CurveBreakEvery = 1000;
// The page area of the curve in world units. The table's values and depths are chosen to lie
// within it, so a change here needs a look at CurvePointTable.
const TWRect CurveClip{0, 0, 3000, 20000};
// The ratio between the two ends of the depth axis: log10(100) = 2, so the axis covers two
// decades.
constexpr double CurveLogSpan = 100;

// A measured curve of a log: values inside the range, depths growing, a break now and then, and
// the record with the span of the logarithmic axis at the end.
std::unique_ptr<TWClass_Table> CurvePointTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (int i = 0; i < CurveRecords; ++i) {
        TWClass_Record* record = table->AppendRecord();
        // The sine keeps the values between 100 and 2900, inside the clip width of 3000. The
        // depths run 1, 3, 5 up to 19,999, inside its height of 20,000 and above zero, which a
        // logarithm needs.
        record->SetValueInt(0, 1500 + int32_t(1400 * std::sin(i * 0.01)));
        record->SetValueInt(1, 1 + i * 2);
        // Records 999, 1999 and so on to 9999 are breaks: ten of them, with 999 measured points
        // before each.
        record->SetValueInt(4, i % CurveBreakEvery == CurveBreakEvery - 1 ? 1 : 0);
    }
    // The span sits in one more record behind the measured ones. A loop over the points has to
    // stop at CurveRecords, or it would take the span for a depth.
    table->AppendRecord()->SetValueReal(1, CurveLogSpan);
    return table;
}

// The same curve mapped once to device points, cut at the breaks, for the plain drawing.
std::vector<std::vector<QPoint>> CurveDevicePieces(const TWClass_Table& table, const TWO_System& world)
{
    // Starts with one empty piece so that back() is valid for the first point. Each break opens
    // another, and as the last record is a break, the result is eleven pieces of which the last is
    // empty.
    std::vector<std::vector<QPoint>> pieces(1);
    const double range = double(CurveClip.Bottom) - CurveClip.Top;
    for (int i = 0; i < CurveRecords; ++i) {
        const TWClass_Record* record = table.FindRecord(i);
        if (record->GetValueInt(4) == 1) {
            pieces.emplace_back();
            continue;
        }
        // Depth 2000 of 20,000 gives v = 100 * 2000 / 20000 = 10; log10(10) over log10(100) is
        // 0.5, so the point lies at 10,000, half way down the clip. The test for v > 0 in the next
        // statement keeps a zero depth away from the logarithm.
        const double v = CurveLogSpan * (record->GetValueInt(1) - CurveClip.Top) / range;
        const double y = CurveClip.Top + range * (v > 0 ? std::log10(v) : 0) / std::log10(CurveLogSpan);
        pieces.back().emplace_back(world.ConWX(record->GetValueInt(0)), world.ConWY(y));
    }
    return pieces;
}

} // namespace BenchGraphicsDetail

// A curve from a point table of 10,000 records on a logarithmic depth axis with breaks, outlined
// on a raster page, against QPainter::drawPolyline of the same points mapped beforehand.
static void BM_CurveFromPointTable(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    const auto table = CurvePointTable();
    auto outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    outline->OutLine()->SetStyle(1);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    // At 25.4 dots per inch one pixel is one millimetre, or ten units, so the 3000 x 20,000 area
    // fits this image exactly.
    QImage image(300, 2000, QImage::Format_RGB32);
    std::vector<std::vector<QPoint>> pieces;
    // The plain drawing strokes with the same pen: width, colour, round ends of a millimetre pen.
    QPen plainPen;
    {
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 25.4, 3000, 20000, image.rect());
        pieces = CurveDevicePieces(*table, world);
        const TWO_Pen pen = outline->OutLine()->CreatePen(world);
        // The colour number holds red in its lowest byte, then green, then blue, the reverse of a
        // QRgb, so the parts are taken out one by one: 0x0000FF is red.
        plainPen =
            QPen(QColor(int(pen.Color & 0xFF), int((pen.Color >> 8) & 0xFF), int((pen.Color >> 16) & 0xFF)));
        // A width of 0 or less stands for the thinnest line. It is raised to 0, since QPen takes
        // no negative width, and made cosmetic so that a painter's scaling does not widen it.
        plainPen.setWidth(std::max(pen.Width, 0));
        plainPen.setCosmetic(pen.Width <= 0);
        plainPen.setCapStyle(pen.Geometric ? Qt::RoundCap : Qt::FlatCap);
        plainPen.setJoinStyle(pen.Geometric ? Qt::RoundJoin : Qt::MiterJoin);
    }
    TProductBaseline times;
    for (auto _ : state) {
        image.fill(Qt::white);
        const Clock::time_point t0 = Clock::now();
        {
            // The product's time includes preparing the world, reading the records, and the
            // logarithms, while the baseline strokes points mapped beforehand. The ratio therefore
            // shows the whole cost above bare stroking.
            QPainter painter(&image);
            const TWO_System world =
                PrepareWorldDrawDestination(painter, wdd_Raster, 25.4, 3000, 20000, image.rect());
            TWO_DeviceContext dc(&painter);
            DrawCurveFromTable(world, &dc, nullptr, options, 0, CurveClip, table.get(), *outline, cdf_LogY);
        }
        const Clock::time_point t1 = Clock::now();
        {
            QPainter painter(&image);
            painter.setPen(plainPen);
            // One call per piece, so that no line joins the points on either side of a break. The
            // empty last piece draws nothing.
            for (const std::vector<QPoint>& piece : pieces)
                painter.drawPolyline(piece.data(), int(piece.size()));
        }
        const Clock::time_point t2 = Clock::now();
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "ms_per_curve", "drawpolyline");
}
BENCHMARK(BM_CurveFromPointTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// The graphic the labels are written in: it only lends its page.
class TBenchLabelGraphic : public TW_Borlex, public IBorlexGraphic
{
    BORLEX_CLASS(TBenchLabelGraphic)

    TWClass_GraphicPage* GraphicPage() override { return Page.get(); }
    // Owned here and null until the benchmark sets it, so GraphicPage returns null before that;
    // the page must be in place before the label is prepared with this graphic.
    std::unique_ptr<TWClass_GraphicPage> Page;
};
BORLEX_CLASS_IMPL(TBenchLabelGraphic, TW_Borlex)

static void BM_AlignedLabels(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    constexpr int Labels = 1000;
    auto graphic = TW_Borlex::CreateRoot<TBenchLabelGraphic>();
    graphic->Page = TW_Borlex::CreateRoot<TWClass_GraphicPage>();
    graphic->Page->SetParentBorlex(graphic.get());
    auto label = TW_Borlex::CreateRoot<TWClass_DrawText>();
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontSize(8);
    // One text element is prepared once and then writes all 1,000 labels, so its setup stays
    // outside the clocks.
    label->PrepareSimpleText(graphic.get(), 0, font.get());
    std::vector<QString> texts;
    std::vector<QPoint> points;
    for (int i = 0; i < Labels; ++i) {
        // Label 45 reads "11.25 m" and stands in column 5 of row 2, at 550 and 160. Fifty rows of
        // 20 end at 2745, inside the page height of 2970.
        texts.push_back(QString::number(i * 0.25, 'f', 2) + QStringLiteral(" m"));
        points.emplace_back(50 + (i % 20) * 100, 50 + (i / 20) * 55);
    }
    // A4 at 96 pixels per inch.
    QImage image(794, 1123, QImage::Format_RGB32);
    TWL_DrawOptions options;
    TProductBaseline times;
    for (auto _ : state) {
        image.fill(Qt::white);
        // Both sides draw with this one painter, so its creation and the preparation of the world
        // are in neither time.
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, 2100, 2970, image.rect());
        const QFont plainFont = font->BuildDeviceFont(&world, false).Face->Font;
        // drawText places the baseline of the text at its point, while the labels are given by
        // their upper edge. Adding the ascent puts both texts at the same height.
        const int ascent = QFontMetrics(plainFont, &image).ascent();
        const Clock::time_point t0 = Clock::now();
        {
            // The block ends the device context before the plain side takes over the painter. The
            // font and pen are set again after t1 because the context may have left its own
            // behind.
            TWO_DeviceContext dc(&painter);
            // The label call takes y before x, the other way round from QPoint.
            for (int i = 0; i < Labels; ++i)
                label->AlignedTextOut(&dc, nullptr, false, texts[size_t(i)], points[size_t(i)].y(),
                                      points[size_t(i)].x(), false, 0, options, world);
        }
        const Clock::time_point t1 = Clock::now();
        painter.setFont(plainFont);
        painter.setPen(Qt::black);
        for (int i = 0; i < Labels; ++i)
            painter.drawText(
                QPoint(world.ConWX(points[size_t(i)].x()), world.ConWY(points[size_t(i)].y()) + ascent),
                texts[size_t(i)]);
        const Clock::time_point t2 = Clock::now();
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "ms_per_1000", "drawText");
}
BENCHMARK(BM_AlignedLabels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

namespace BenchGraphicsDetail {

constexpr int PicturePages = 20;

// A 4000 x 3000 photograph-like JPEG: colour ramps with a grid, so that it does not compress away.
QString WriteLargeJpeg(const QTemporaryDir& dir)
{
    // The two ramps cover the width and the height, and the blue part changes between 200 and 40
    // in squares of 50 pixels: at 60, 10 the sum 1 + 0 is odd and gives 200.
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x * 255 / 4000, y * 255 / 3000, (x / 50 + y / 50) % 2 ? 200 : 40);
    }
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    image.save(file, "JPEG", 90);
    return file;
}

} // namespace BenchGraphicsDetail

// One picture element showing the same JPEG file on 20 consecutive pages (its document list names
// the file once per page): the file is loaded once and drawn 20 times. The simplest correct
// program reads the file once with QImageReader and draws it 20 times with QPainter::drawImage.
static void BM_PictureElementOnConsecutivePages(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    QTemporaryDir dir;
    const QString file = WriteLargeJpeg(dir);
    // A4 at 72 dpi.
    QImage page(595, 842, QImage::Format_RGB32);
    TProductBaseline times;
    for (auto _ : state) {
        // A new graphic and element for each iteration, so every product time contains one loading
        // of the file and not a picture left from the iteration before.
        auto graphic = TW_FakeGraphic::Create();
        auto* element = graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawPicture>());
        element->SetElementPosition(100, 100, 1900, 1425);
        element->SetExtention();
        element->PictureDataSource()->SetPictureType(gpt_mcm);
        // The list needs an entry for each page, although all of them name the same file.
        for (int i = 0; i < PicturePages; ++i)
            element->GraphicADCs().ADCList->AddDocumentName(file);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        const Clock::time_point t0 = Clock::now();
        for (int i = 1; i <= PicturePages; ++i) {
            // Pages count from 1. The number must be set before DrawToDevice, since the element
            // picks its document by the current page.
            graphic->GraphicPage()->PageInformation.CurrentPage = i;
            page.fill(Qt::white);
            QPainter painter(&page);
            const TWO_System world =
                PrepareWorldDrawDestination(painter, wdd_Raster, 72, 2100, 2970, page.rect());
            TWO_DeviceContext dc(&painter);
            element->DrawToDevice(&dc, nullptr, world, options);
        }
        const Clock::time_point t1 = Clock::now();
        {
            // The reading stands inside the clocks because the product's time contains the loading
            // too.
            QImageReader reader(file);
            const QImage image = reader.read();
            for (int i = 1; i <= PicturePages; ++i) {
                page.fill(Qt::white);
                QPainter painter(&page);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                // The element's rectangle in pixels at 72 dots per inch: 100 units are 10 mm or
                // 28.3 pixels, 1900 units are 538.6 and 1425 units are 403.9.
                painter.drawImage(QRect(28, 28, 539, 404), image);
            }
        }
        const Clock::time_point t2 = Clock::now();
        // Read after the clocks; it tells about the last page drawn, and a failure there marks the
        // benchmark as failed.
        if (!element->LastDrawOK)
            state.SkipWithError("the picture was not drawn");
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "ms_per_20_pages", "reader_and_drawImage");
}
BENCHMARK(BM_PictureElementOnConsecutivePages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Laying out a legend of 200 items against the same cells placed in a plain loop.
static void BM_LegendLayout(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    constexpr int ItemCount = 200;
    constexpr int Rounds = 200;
    auto legend = TW_Borlex::CreateRoot<TWClass_GraphicLegend>();
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    for (int i = 0; i < ItemCount; ++i) {
        TWClass_LegendItem* item = items->AddItem(QStringLiteral("Item %1").arg(i), legit_LayerMainSign);
        // Widths run from 100 to 199, all below the text width of 200 passed to
        // CalculatePositions, and the height equals the one the plain loop uses.
        item->TextSizeX = 100 + i % 100;
        item->TextSizeY = 40;
    }
    struct TCell
    {
        TWRect Symbol;
        TWRect Text;
    };
    std::vector<TCell> cells(ItemCount);
    std::vector<int32_t> widths(ItemCount);
    std::vector<int32_t> heights(ItemCount, 40);
    for (int i = 0; i < ItemCount; ++i)
        widths[size_t(i)] = 100 + i % 100;
    TProductBaseline times(Rounds);
    // The product adds its total height and the bottom of its last text in each round, and the
    // plain loop takes away its own. The sum returns to zero when both layouts agree on these.
    int64_t check = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        for (int round = 0; round < Rounds; ++round) {
            // Both sizes go into the call as variables and are read again after it, so they are
            // set anew in every round.
            int32_t sizeX = 2000;
            int32_t sizeY = 0;
            items->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
            check += sizeY + items->Item(ItemCount - 1)->TextRect.Bottom;
        }
        const Clock::time_point t1 = Clock::now();
        for (int round = 0; round < Rounds; ++round) {
            // Arrangement 1 with the default spacing, as the product lays it out.
            const int32_t cellW = 100 + 200 + 100;
            // A cell is 400 wide: symbol 100, gap 50, text 200, gap 50. The page holds 1990 / 400
            // = 4 columns, so 200 items need 50 rows. The last item has its row at 100 * 49 + 20 =
            // 4920, its text from 4925 to 4965, and the total height is 50 * 100 + 40 - 50 = 4990.
            const int32_t cellH = 50 + 50;
            const int32_t cols = std::max(1, (2000 - 60 + 50) / cellW);
            for (int k = 0; k < ItemCount; ++k) {
                const int32_t r = cellH * (k / cols) + 20;
                const int32_t c = cellW * (k % cols) + 30;
                TCell& cell = cells[size_t(k)];
                cell.Symbol = TWRect{c, r, c + 100, r + 50};
                cell.Text.Left = c + 150;
                cell.Text.Top = r + 25 - heights[size_t(k)] / 2;
                cell.Text.Right = cell.Text.Left + 200;
                cell.Text.Bottom = cell.Text.Top + 40;
            }
            // An incomplete last row counts as a full one: 201 items in 4 columns would take 51
            // rows.
            const int32_t rows = ItemCount / cols + (ItemCount % cols > 0 ? 1 : 0);
            check -= rows * cellH + 40 - 50 + cells.back().Text.Bottom;
        }
        const Clock::time_point t2 = Clock::now();
        times.Add(state, t0, t1, t2);
    }
    if (check != 0)
        state.SkipWithError("the layouts differ");
    times.Report(state, "us_per_layout", "plain_loop", 1e6);
}
BENCHMARK(BM_LegendLayout)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

static void BM_PortalLinkMap(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    constexpr int Areas = 10000;
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    // The plain lines below are not encoded, so the encoding must be off for the two texts to be
    // equal.
    items->EncodeURL = false;
    for (int i = 0; i < Areas; ++i) {
        TWClass_LinkMapItem* item = items->AddItem();
        // The areas form a grid of 100 by 100 squares of 10 units. Area 1234 lies at column 34,
        // row 12 and gets the coordinates 340, 120, 350, 130.
        item->SetRectangle(i % 100 * 10, i / 100 * 10, i % 100 * 10 + 10, i / 100 * 10 + 10);
        item->SetBorlexServiceAction(QStringLiteral("/getportalpage?"));
        item->SetURLParams(QStringLiteral("LAYOUT=Wells&ObjectID1=P") + QString::number(i));
    }
    TProductBaseline times;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const QString ours = items->GetHTML(nullptr, false);
        const Clock::time_point t1 = Clock::now();
        QString plain = QStringLiteral("<MAP NAME=\"LinkMap\">\r\n");
        for (int i = 0; i < Areas; ++i) {
            // The ampersands appear as entities here although the parameters above hold bare ones,
            // because the product escapes them inside the attribute.
            plain += QStringLiteral("  <AREA SHAPE=RECT COORDS=\"") + QString::number(i % 100 * 10) + u',' +
                     QString::number(i / 100 * 10) + u',' + QString::number(i % 100 * 10 + 10) + u',' +
                     QString::number(i / 100 * 10 + 10) +
                     QStringLiteral("\" HREF=\"/getportalpage?LAYOUT=Wells&amp;ObjectID1=P") +
                     QString::number(i) + QStringLiteral("&amp;PORTAL=0\">\r\n");
        }
        plain += QStringLiteral("</MAP>\r\n");
        const Clock::time_point t2 = Clock::now();
        // The texts are compared character for character after the clocks have stopped, so a
        // change to the product's HTML needs the same change in the plain lines.
        if (ours != plain)
            state.SkipWithError("the link map differs from the plain lines");
        benchmark::DoNotOptimize(ours);
        benchmark::DoNotOptimize(plain);
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "ms_per_map", "qstring_appends");
}
BENCHMARK(BM_PortalLinkMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_PortalReport(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    constexpr int Pages = 50;
    std::vector<TPortalReportLayout> layouts;
    // Even indexes give A4 and odd ones A3, in tenths of a millimetre. The callback ignores the
    // job and draws nothing, so the time is that of the printer and its pages.
    for (int i = 0; i < Pages; ++i)
        layouts.push_back({i % 2 ? 2970 : 2100, i % 2 ? 4200 : 2970,
                           [](TBorlexPdfJob&, int32_t page) { return page + 1; }});
    QTemporaryDir dir;
    TProductBaseline times;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        {
            auto printer = TW_Borlex::CreateRoot<TWClass_PortalReportPrinter>();
            QString fileName;
            QByteArray bytes;
            printer->PrintReport(layouts, false, fileName, bytes);
            benchmark::DoNotOptimize(bytes);
        }
        const Clock::time_point t1 = Clock::now();
        {
            TBorlexPdfJob job;
            job.SetFileName(dir.filePath(QStringLiteral("plain.pdf")));
            job.SetPageParams(2100, 2970);
            job.BeginDoc();
            // Starts at 1 because the first page, A4, comes with BeginDoc. Every further page
            // takes the size that the layout of the same index has.
            for (int i = 1; i < Pages; ++i)
                job.TrySetNewPageParams(i % 2 ? 2970 : 2100, i % 2 ? 4200 : 2970);
            job.EndDoc();
        }
        const Clock::time_point t2 = Clock::now();
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "ms_per_report", "empty_pages");
}
BENCHMARK(BM_PortalReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_SignPickerCells(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    QTemporaryDir dir;
    for (const char* name : {"BRLXDEF.SGN", "BRLXDEF.SYM"}) {
        QFile source(QStringLiteral(":/syslib/") + QLatin1String(name));
        QFile target(dir.filePath(QLatin1String(name)));
        // All three steps are tested for each file, and an empty resource fails too, since writing
        // nothing returns 0. This return comes before the settings file is changed, so nothing has
        // to be put back.
        if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
            target.write(source.readAll()) <= 0) {
            state.SkipWithError("the default libraries cannot be written");
            return;
        }
    }
    // The registries write the user's default sign table: into a settings file of the benchmark.
    const QString previousSettings = ExtReg_RegistryFileName();
    ExtReg_SetRegistryFileName(dir.filePath(QStringLiteral("registry.ini")));
    // Must follow the change of the settings file above, because creating the registries already
    // writes to it.
    TW_GraphicsStartup::InitRegistries(dir.path() + u'/');
    constexpr int Cells = 20;
    constexpr int CellW = 40;
    constexpr int CellH = 30;
    const TSignCellTables tables{QStringLiteral("BRLXDEF"), QString(), QString()};
    // Used as a divisor for the cells' signs, so the loaded library has to hold at least one sign.
    const int32_t signs = IBorlexSignCells::Current().EntryCount(sbsVector, tables);
    QStandardItemModel model(Cells, Cells);
    TSignCellDelegate delegate;
    delegate.Style = sbsVector;
    delegate.Tables = tables;
    delegate.OwnColors = true;
    // Cell 3, 5 is number 65; with 50 signs it shows sign 15. The baseline picks its tile by the
    // same formula, so both sides paint the same sign in each cell.
    delegate.EntryOf = [signs](const QModelIndex& index) {
        return (index.row() * Cells + index.column()) % signs;
    };
    // The baseline's tiles: each sign's cell drawn once.
    std::vector<QImage> tiles;
    for (int32_t i = 0; i < signs; ++i) {
        QImage tile(CellW, CellH, QImage::Format_RGB32);
        QPainter painter(&tile);
        IBorlexSignCells::Current().DrawCell(painter, sbsVector, tile.rect(), true, i, tables);
        tiles.push_back(tile);
    }
    QImage image(Cells * CellW, Cells * CellH, QImage::Format_RGB32);
    QStyleOptionViewItem option;
    TProductBaseline times(Cells * Cells);
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        {
            QPainter painter(&image);
            for (int row = 0; row < Cells; ++row)
                for (int column = 0; column < Cells; ++column) {
                    // The cell's rectangle is the one part of the option that changes; the rest
                    // keeps its defaults, so no cell is painted as selected.
                    option.rect = QRect(column * CellW, row * CellH, CellW, CellH);
                    delegate.paint(&painter, option, model.index(row, column));
                }
        }
        const Clock::time_point t1 = Clock::now();
        {
            QPainter painter(&image);
            for (int row = 0; row < Cells; ++row)
                for (int column = 0; column < Cells; ++column)
                    painter.fillRect(QRect(column * CellW, row * CellH, CellW, CellH),
                                     QBrush(tiles[size_t((row * Cells + column) % signs)]));
        }
        const Clock::time_point t2 = Clock::now();
        times.Add(state, t0, t1, t2);
    }
    times.Report(state, "us_per_cell", "texture_fill", 1e6);
    // Scrolling the box row by row, each frame painted at once.
    {
        // The box lives in this block so that it is gone before the registries it takes its signs
        // from are closed below.
        TSignBox box;
        box.resize(360, 150);
        box.SetColRowCnt(8, 3);
        box.SetSgnColor(true);
        box.SetSignTable(QStringLiteral("BRLXDEF"));
        box.SetSgnStyle(sbsVector);
        box.show();
        QScrollBar* bar = box.Grid()->verticalScrollBar();
        constexpr int Frames = 40;
        const Clock::time_point s0 = Clock::now();
        for (int frame = 0; frame < Frames; ++frame) {
            // With a maximum of 3 the bar runs 0, 1, 2, 3 and then jumps back to 0. Adding 1 also
            // keeps the remainder valid when there is nothing to scroll.
            bar->setValue(frame % (bar->maximum() + 1));
            // The frame as the screen gets it: the viewport painted into a picture.
            const QPixmap shown = box.Grid()->viewport()->grab();
            benchmark::DoNotOptimize(shown);
        }
        // The mean of the 40 frames. The box is set up and shown before s0, so its first layout is
        // not part of it.
        const double frameMs = Seconds(s0, Clock::now()) / Frames * 1e3;
        state.counters["scroll_frame_ms"] = frameMs;
        // Report has to run before this line, as it stores the value under this very name.
        // Counters are a map, and a name not yet in it would read as 0 and print as met.
        const double ratio = state.counters["ours/texture_fill"];
        std::printf("sign picker cells: %.1f times the texture fill (aim at most 25): %s; one scrolled frame "
                    "%.2f ms (aim below 16): %s\n",
                    ratio, ratio <= 25.0 ? "met" : "NOT MET", frameMs, frameMs < 16.0 ? "met" : "NOT MET");
    }
    // The registries go first, then the palettes that main made are set up again, because main
    // still releases them at its end. The settings file name comes back last, after everything
    // that might write to the temporary file.
    TW_GraphicsStartup::DoneRegistries();
    TW_GraphicsStartup::InitPalettes();
    ExtReg_SetRegistryFileName(previousSettings);
}
BENCHMARK(BM_SignPickerCells)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);

// The platform variable has to be set before QApplication is constructed, which reads it; a value
// given by the user is kept. The classes and palettes come next, since the benchmarks create
// objects and draw signs from their first line on.
int main(int argc, char** argv)
{
    BorlexBenchKeepFreedMemory();
    // Texts are measured in the shipped fonts: the application's font database, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The sign picker benchmark paints widgets.
    QApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    TW_GraphicsStartup::InitPalettes();
    // Takes the library's own flags out of argv. What remains is unknown, and the check below ends
    // the program with 1 instead of running with a mistyped option.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Released after the last benchmark and while the application object still exists.
    TW_GraphicsStartup::DonePalettes();
    return 0;
}
