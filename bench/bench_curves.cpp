// The measured-curve column drawn on a page: ten series of 5,000 values each (a data sequence
// every 0.05 m over 250 m, the depth of 13 pages at 1:100), the first page of 20 m drawn as curves
// into a 96-dpi picture. Against the limit, the same page recorded once as a picture of its
// drawing primitives and replayed into the same kind of picture: the ratio ours / limit is
// printed, aim 2x or less.
//
//   bench_curves
#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"
#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchCurvesDetail {

constexpr int Series = 10;
constexpr int Values = 5000;
constexpr int Rounds = 15;
// Page size in tenths of a millimetre: Blank() divides by 254 units per inch, so the page is 210
// by 240 mm.
constexpr int32_t PageWidth = 2100;
constexpr int32_t PageHeight = 2400;

// Builds one table per series, named s0 to s9. TCurvePage finds its curves through these names, so
// both places must use the same pattern.
std::unique_ptr<TWClass_BorlexObject> Sounding()
{
    std::unique_ptr<TWClass_BorlexObject> sounding = TestSounding();
    for (int s = 0; s < Series; ++s) {
        TWClass_Table* table = sounding->DATASEQ_CreateNew(u"s%1"_s.arg(s));
        for (int i = 1; i <= Values; ++i) {
            // Counting from 1 puts the first value at 0.05 m and the last at 250.00 m; two
            // decimals hold each step exactly.
            const double depth = 0.05 * i;
            // Each series swings between 2 + s and 18 + s, and a higher s oscillates faster: s = 0
            // repeats about every 17 m, s = 9 about every 1.7 m, so the curves differ in shape and
            // cross.
            const double value = 10 + 8 * std::sin(depth * (s + 1) * 0.37) + s;
            AddTestRecord(*table, {QString(), QString(), u"1"_s, QString::number(depth, 'f', 2),
                                   QString::number(value, 'f', 3)});
        }
    }
    return sounding;
}

// Holds the page ready to draw: the constructor does the loading and calculation once, so Draw can
// be timed repeatedly on the same calculated element. Graphic is the owning pointer; Frame and
// Element are plain pointers to what was added beneath it.
struct TCurvePage
{
    TCurvePage()
    {
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Frame->SetElementPosition(100, 100, 1900, 2200);
        TWClass_ScaleParams* scale = Frame->Scale();
        // Scale and range are fixed so that the page content stays the same: 20 m at 1:100 is 200
        // mm, exactly the element height of 2000 units set below.
        scale->SetAutoScale(false);
        scale->SetScale(100);
        scale->SetAutoRange(false);
        scale->SetRangeFrom(0);
        scale->SetRangeTo(20);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(Sounding().release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
        Frame->ObjectCount = 1;
        Element = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawDataSequence>());
        Element->SetElementPosition(300, 250, 1500, 2000);
        for (int s = 0; s < Series; ++s) {
            // A new element already has its first serie, so s = 0 reuses it and only the other
            // nine are added.
            TWClass_DataSeqSerie* serie =
                s == 0 ? Element->Series()->Serie(0) : Element->Series()->AddClassToCollection<TWClass_DataSeqSerie>();
            serie->ParamDef()->SetParamName(u"s%1"_s.arg(s));
            serie->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
        }
        Element->CreateElementPictures();
        TWO_DeviceContext information(nullptr);
        Element->CalcDrawByMaster(information);
        // Stops here rather than timing a column that has nothing calculated to draw.
        if (!Element->CalcOK)
            throw std::runtime_error("the curve column was not calculated");
    }

    // The painter and the world mapping are set up anew in each call, so their cost counts in the
    // measured time. The options must match those of the recording in main, or the ratio would
    // compare different drawings.
    void Draw(QPaintDevice& device, const QRect& rect) const
    {
        QPainter painter(&device);
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageWidth, PageHeight, rect);
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Printer;
        Element->DrawToDevice(&dc, nullptr, world, options);
    }

    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawDataSequence* Element = nullptr;
};

QImage Blank()
{
    // Integer division rounds down: 2100 * 96 / 254 gives 793 pixels and 2400 * 96 / 254 gives
    // 907.
    QImage image(PageWidth * 96 / 254, PageHeight * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace BenchCurvesDetail

using namespace BenchCurvesDetail;

int main(int argc, char** argv)
{
    BorlexBenchKeepFreedMemory();
    // Must come before the QGuiApplication, which picks its platform plugin on construction;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const TW_SignRegistriesScope signs;
    const TCurvePage page;
    const QRect rect = Blank().rect();
    QPicture recorded;
    {
        // The inner block ends the painter, which completes the recording before it is played.
        QPainter recorder(&recorded);
        const TWO_System world =
            PrepareWorldDrawDestination(recorder, wdd_Raster, 96, PageWidth, PageHeight, rect);
        TWO_DeviceContext dc(&recorder);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Printer;
        page.Element->DrawToDevice(&dc, nullptr, world, options);
    }
    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            // The image is created and filled outside the measured lambda, here and for the
            // replay, so only drawing is timed.
            QImage image = Blank();
            ours.Add(BorlexBenchMeasure([&] { page.Draw(image, rect); }));
        },
        [&] {
            QImage image = Blank();
            limit.Add(BorlexBenchMeasure([&] {
                QPainter painter(&image);
                recorded.play(&painter);
            }));
        });
    const double ratio = ours.MedianRatioTo(limit);
    std::printf("curve page, %d series x %d values      ours %9.1f ms  replay %9.1f ms  ratio %.2f  goal <= 2.00  %s\n",
                Series, Values, ours.CPU() * 1e3, limit.CPU() * 1e3, ratio, BorlexBenchVerdict(ratio <= 2.0));
    return 0;
}
