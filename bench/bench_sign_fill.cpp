// Pattern fills with a damaged sign library: a column of 40 layers (300 x 70 units each, every
// cell cut by the layer's lower edge) filled with the clay sign of the default "BRLXDEF.SGN" into a
// 300-dpi raster, once with the library as shipped and once with one coordinate of the sign's
// first line moved to -16,252,691 (a damaged file). Each fill is set beside the simplest correct
// program (the limit): the same lines of every cell drawn by QPainter with the layer as its clip
// region. Printed side by side: ours and the limit in milliseconds (processor time, medians of
// interleaved rounds), their ratio against the aim of 3x, and the damaged fill against the intact
// one (aim 1.5x); with the raster points the cutting stepped against the points the layers hold.
#include "BorlexBenchGraphicsApp.h"
#include "BorlexBenchTiming.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchSignFillDetail {

constexpr int Rounds = 9;
constexpr int Layers = 40;
constexpr int32_t LayerWide = 300;
constexpr int32_t LayerHigh = 70;
constexpr int32_t Clay = 10;
constexpr int32_t DamagedCoordinate = -16252691;
constexpr double Aim = 3.0;
constexpr double DamagedAim = 1.5;

QRegion LayerRegion(int layer)
{
    return QRegion(0, layer * LayerHigh, LayerWide, LayerHigh);
}

TDrawSign ClaySign()
{
    TDrawSign sign;
    sign.Reset();
    sign.MainSign[sign.MainSignC++] = TSignQ{Clay, 1};
    return sign;
}

struct TPage
{
    QImage Image{355, 3508, QImage::Format_RGB32};
    TWO_System World;
};

// Ours: every layer through the library's pattern fill; the stepped raster points are added up.
void FillOurs(const TWClass_SignLib& library, TPage& page, int64_t& stepped)
{
    page.Image.fill(Qt::white);
    QPainter painter(&page.Image);
    page.World = PrepareWorldDrawDestination(painter, wdd_Raster, 300, LayerWide, Layers * LayerHigh,
                                             page.Image.rect());
    TWO_DeviceContext dc(&painter);
    TWClass_SignLib::TFillReport report;
    for (int layer = 0; layer < Layers; ++layer)
        library.FillWithHatch(&dc, page.World, LayerRegion(layer), ClaySign(), false, false, 0, 1, 100,
                              nullptr, nullptr, &report);
    stepped = report.SteppedPoints;
}

// The limit: the sign's lines in every cell of 100 x 100 units, clipped by QPainter to the layer.
void FillLimit(const std::vector<QLine>& lines, TPage& page)
{
    page.Image.fill(Qt::white);
    QPainter painter(&page.Image);
    const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 300, LayerWide,
                                                         Layers * LayerHigh, page.Image.rect());
    const auto device = [&world](int64_t x, int64_t y) {
        return QPoint(world.ConWX(double(x)), world.ConWY(double(y)));
    };
    painter.setPen(QPen(Qt::black, 0));
    for (int layer = 0; layer < Layers; ++layer) {
        const QRect box = LayerRegion(layer).boundingRect();
        painter.setClipRect(QRect(device(box.left(), box.top()), device(box.right() + 1, box.bottom() + 1)));
        for (int x = box.left(); x <= box.right(); x += 100) {
            for (int y = box.top(); y <= box.bottom(); y += 100) {
                for (const QLine& line : lines)
                    painter.drawLine(device(int64_t(x) + line.x1(), int64_t(y) + line.y1()),
                                     device(int64_t(x) + line.x2(), int64_t(y) + line.y2()));
            }
        }
    }
}

std::vector<QLine> LinesOf(const TWClass_BasicSign& sign)
{
    std::vector<QLine> lines;
    const TWClass_BasicDrawCommands* commands = sign.GetCommands(0, false);
    for (qsizetype i = 0; commands && i < commands->Count(); ++i) {
        const TWClass_BasicDrawCommand* command = commands->Command(i);
        if (command && command->CommandType() == SymLine)
            lines.emplace_back(command->X1(), command->Y1(), command->X2(), command->Y2());
    }
    return lines;
}

struct TResult
{
    TBenchSide Ours;
    TBenchSide Limit;
    int64_t Stepped = 0;
};

TResult Measure(const TWClass_SignLib& library, const TWClass_BasicSign& clay)
{
    TResult result;
    TPage ours;
    TPage limit;
    const std::vector<QLine> lines = LinesOf(clay);
    BorlexBenchInterleave(
        Rounds,
        [&] { result.Ours.Add(BorlexBenchMeasure([&] { FillOurs(library, ours, result.Stepped); })); },
        [&] { result.Limit.Add(BorlexBenchMeasure([&] { FillLimit(lines, limit); })); });
    return result;
}

void PrintResult(const char* label, const TResult& result)
{
    const double ratio = result.Ours.MedianRatioTo(result.Limit);
    std::printf("%-26s ours %8.2f ms   limit %6.2f ms   ours / limit %8.2f   aim <= %.1f   %s\n", label,
                result.Ours.CPU() * 1000, result.Limit.CPU() * 1000, ratio, Aim,
                ratio <= Aim ? "met" : "NOT MET");
}

} // namespace BenchSignFillDetail

using namespace BenchSignFillDetail;

int main(int argc, char** argv)
{
    const TBorlexBenchGraphicsApp application(argc, argv);
    int exitCode = 0;
    {
        QTemporaryDir dir;
        QFile resource(u":/syslib/BRLXDEF.SGN"_s);
        QFile copy(dir.filePath(u"BRLXDEF.SGN"_s));
        if (!resource.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) ||
            copy.write(resource.readAll()) <= 0) {
            std::fprintf(stderr, "the default sign library cannot be written\n");
            return 1;
        }
        copy.close();
        TSGN_SgnReg registry(dir.path() + u'/');
        registry.LoadSignLib(u"BRLXDEF"_s, false);
        TWClass_SignLib* library = registry.FindSignLib(u"BRLXDEF"_s);
        TWClass_BasicSign* clay = library ? library->GetSignByNumber(Clay) : nullptr;
        TWClass_BasicDrawCommands* commands = clay ? clay->GetCommands(0, false) : nullptr;
        if (!commands || commands->Count() == 0 || commands->Command(0)->CommandType() != SymLine) {
            std::fprintf(stderr, "the default library has no clay sign of lines\n");
            exitCode = 1;
        } else {
            const TResult intact = Measure(*library, *clay);
            commands->Command(0)->Points()->SetX(0, DamagedCoordinate);
            const TResult damaged = Measure(*library, *clay);
            const int64_t points = int64_t(Layers) * LayerWide * LayerHigh;
            std::printf(
                "%d layers of %d x %d units with the clay sign at 300 dpi; the layers hold %lld raster "
                "points\n",
                Layers, LayerWide, LayerHigh, static_cast<long long>(points));
            PrintResult("library as shipped", intact);
            PrintResult("one line at -16,252,691", damaged);
            std::printf("%-26s stepped %lld raster points, damaged %lld\n", "cutting at the edge",
                        static_cast<long long>(intact.Stepped), static_cast<long long>(damaged.Stepped));
            const double damagedRatio = damaged.Ours.CPU() / intact.Ours.CPU();
            std::printf("%-26s damaged / as shipped %.2f   aim <= %.1f   %s\n", "ours", damagedRatio,
                        DamagedAim, damagedRatio <= DamagedAim ? "met" : "NOT MET");
        }
    }
    return exitCode;
}
