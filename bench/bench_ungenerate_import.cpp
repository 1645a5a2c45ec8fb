// Ungenerate import: what a user waits for when a polyline file of 100,000 points (100 polylines
// of 1,000 points) is read into a layout. The time is reported as a ratio of a minimal loop doing
// the same work ("ours/loop time"): reading the file, splitting each line and converting its
// numbers. The aim is at most 2.
#include "BorlexBenchMain.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphicswindow/surface/TWG_UngeneratePlacement.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchUngenerateImportDetail {

constexpr int Polylines = 100;
constexpr int PointsEach = 1000;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Fixture
{
    Fixture()
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        FileName = Folder.filePath(u"lines.lin"_s);
        QFile file(FileName);
        file.open(QIODevice::WriteOnly);
        QByteArray text;
        for (int p = 0; p < Polylines; ++p) {
            text += QByteArray::number(p + 1) + "\r\n";
            for (int i = 0; i < PointsEach; ++i)
                text += QByteArray::number(3500000.0 + i * 0.5, 'f', 5) + ' ' +
                        QByteArray::number(5600000.0 + (i * 37) % 1000 * 0.25, 'f', 5) + "\r\n";
            text += "END\r\n";
        }
        text += "END\r\n";
        file.write(text);
    }
    QTemporaryDir Folder;
    QString FileName;
};

Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

// The minimal loop: read the file, split each line and convert its numbers.
double SplitAndConvert(const QString& fileName)
{
    const auto start = std::chrono::steady_clock::now();
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    double sum = 0.0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        for (const QByteArray& field : line.trimmed().split(' '))
            sum += field.toDouble();
    }
    benchmark::DoNotOptimize(sum);
    return Seconds(start);
}

} // namespace BenchUngenerateImportDetail

using namespace BenchUngenerateImportDetail;

static void BM_UngenerateImportOf100000Points(benchmark::State& state)
{
    Fixture& fixture = SharedFixture();
    double ours = 0.0;
    double loop = 0.0;
    for (auto _ : state) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        TWLU_UngResult result;
        const auto start = std::chrono::steady_clock::now();
        graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), fixture.FileName, result, 1);
        ours += Seconds(start);
        loop += SplitAndConvert(fixture.FileName);
        benchmark::DoNotOptimize(result.PntC);
    }
    state.counters["ours/loop time"] = ours / loop;
}
BENCHMARK(BM_UngenerateImportOf100000Points)->Iterations(3)->Unit(benchmark::kMillisecond);

// The import dialog's coordinate calculation after the read: every point placed on the page
// through its projection (file values in kilometres, unit factor 1000), against the read alone.
// The aim is at most 1.5 times the read.
static void BM_UngenerateImportAndPlacementOf100000Points(benchmark::State& state)
{
    Fixture& fixture = SharedFixture();
    double readAndPlace = 0.0;
    double read = 0.0;
    for (auto _ : state) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        TWClass_ProjectionParams* p = graphic->Page()->GetProjectionParams();
        p->SetWorldPosX(3500000);
        p->SetWorldPosY(5600000);
        p->SetScaleX(0.1);
        p->SetScaleY(0.1);
        p->SetUseProjection(true);
        TWLU_UngResult result;
        auto start = std::chrono::steady_clock::now();
        graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), fixture.FileName, result, 1);
        read += Seconds(start);
        auto again = TW_Borlex::CreateRoot<TWClass_Graphic>();
        again->Page()->AssignClass(graphic->Page());
        start = std::chrono::steady_clock::now();
        again->OBJECTS_LoadUngenerateLin(again->GraphicObjects(), fixture.FileName, result, 1);
        const bool placed = TWG_UngeneratePlacement::PlacePolylines(*again->Page(), *again->GraphicObjects(), 1.0);
        readAndPlace += Seconds(start);
        benchmark::DoNotOptimize(placed);
    }
    const double ratio = readAndPlace / read;
    state.counters["read+placement/read time"] = ratio;
    std::printf("read and placement / read alone: %.2f (aim <= 1.5)%s\n", ratio, ratio <= 1.5 ? "" : " NOT MET");
}
BENCHMARK(BM_UngenerateImportAndPlacementOf100000Points)->Iterations(3)->Unit(benchmark::kMillisecond);

BORLEX_BENCHMARK_MAIN();
