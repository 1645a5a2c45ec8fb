// The drawing frame work of the element base: the draw filter, the error frame of elements not
// calculated, regions, exports of fill and outline, the print factor and the screen buffer.
#include "BorlexTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_GraphicPalettesScope.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawCircle.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ElementDrawingTestDetail {

// An element drawn through sub-elements, which it has not calculated.
class TSubElementDrawer : public TWClass_DrawRectangle
{
    BORLEX_CLASS(TSubElementDrawer)
    bool DRAW_UseDrawElements() const override { return true; }
};
BORLEX_CLASS_IMPL(TSubElementDrawer, TWClass_DrawRectangle)

// An element that draws through the screen buffer, counting its real drawings.
class TBufferedElement : public TWClass_DrawRectangle
{
    BORLEX_CLASS(TBufferedElement)
    int Drawings = 0;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override
    {
        EMFDrawToDevice(drawDC, parentClass, world, drawOpt);
    }
    void IntDrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         const TWL_DrawOptions& drawOpt) override
    {
        ++Drawings;
        TWClass_DrawRectangle::DrawToDevice(drawDC, parentClass, world, drawOpt);
    }
};
BORLEX_CLASS_IMPL(TBufferedElement, TWClass_DrawRectangle)

template <class T> T* Placed(TW_FakeGraphic& graphic, int32_t x, int32_t y, int32_t w, int32_t h)
{
    T* element = graphic.Add(TW_Borlex::CreateRoot<T>());
    element->Basic()->SetXPos(x);
    element->Basic()->SetYPos(y);
    element->Basic()->SetXWide(w);
    element->Basic()->SetYWide(h);
    element->SetExtention();
    return element;
}

TWL_DrawOptions Options(TWL_DestType dest, const TWRect& clip = TWRect{0, 0, 10000, 10000})
{
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = dest;
    options.ClipRect = clip;
    return options;
}

// The program's sign registry with the default library, for the vector fills of elements.
class TSignRegistryScope
{
public:
    TSignRegistryScope()
    {
        QFile file(u":/syslib/BRLXDEF.SGN"_s);
        if (file.open(QIODevice::ReadOnly))
            WriteFileBytes(FFolder.filePath(u"BRLXDEF.SGN"_s), file.readAll());
        InitSignRegistry(FFolder.path() + u'/');
    }
    ~TSignRegistryScope() { DoneSignRegistry(); }

private:
    QTemporaryDir FFolder;
};

void SetVectorFill(TWClass_SignOutLine& outline)
{
    outline.Sign()->SetVectorSign(u"BRLXDEF"_s, 5, 0, 0x99FFFF, 0);
    outline.Sign()->SignDefs()->SetSignType(FTWL_Vector);
}

} // namespace ElementDrawingTestDetail

using namespace ElementDrawingTestDetail;

// An element outside the area being drawn, or a rectangle while only lines are drawn, is left out.
TEST(ElementDrawing, TheDrawFilterLeavesOutWhatTheOptionsExclude)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = TW_FakeGraphic::Create();
    auto* rectangle = Placed<TWClass_DrawRectangle>(*graphic, 100, 100, 200, 100);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    struct TCase
    {
        const char* What;
        TWL_DrawOptions Options;
        bool Drawn;
    };
    TWL_DrawOptions onlyPolys = Options(WLDT_Screen);
    onlyPolys.OnlyPolys = true;
    TWL_DrawOptions otherLayer = Options(WLDT_Screen);
    otherLayer.OnlyLayer = 3;
    const TCase cases[] = {
        {"inside", Options(WLDT_Screen), true},
        {"outside the clip", Options(WLDT_Screen, TWRect{500, 500, 900, 900}), false},
        {"an empty clip", Options(WLDT_Screen, TWRect{}), false},
        {"only lines", onlyPolys, false},
        {"another layer", otherLayer, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        EXPECT_EQ(rectangle->CheckDraw(&dc, nullptr, world, c.Options), c.Drawn);
        EXPECT_EQ(recording.filter(u"Rectangle"_s).size(), c.Drawn ? 1 : 0);
    }
    // A hidden layer is not drawn either.
    graphic->VisibleLayers.clear();
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    EXPECT_FALSE(rectangle->CheckDraw(&dc, nullptr, world, Options(WLDT_Screen)));
}

// Not calculated: a dotted frame in the error colour on the screen, nothing on the printer.
TEST(ElementDrawing, AnElementWithoutItsSubElementsShowsTheErrorFrameOnTheScreenOnly)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = TW_FakeGraphic::Create();
    auto* element = Placed<TSubElementDrawer>(*graphic, 10, 10, 80, 40);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    for (TWL_DestType dest : {WLDT_Screen, WLDT_Printer}) {
        QImage image(100, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TWO_DeviceContext dc(&painter);
            element->CheckDraw(&dc, nullptr, world, Options(dest));
        }
        int blue = 0;
        for (int x = 10; x < 90; ++x)
            blue += image.pixel(x, 10) == qRgb(0, 0, 255) ? 1 : 0;
        if (dest == WLDT_Screen) {
            EXPECT_GT(blue, 10);
            // Dotted: not every pixel.
            EXPECT_LT(blue, 70);
        } else {
            EXPECT_EQ(blue, 0);
        }
    }
}

// For the printer the region is in world units divided by the factor that keeps it in range.
TEST(ElementDrawing, APrinterRegionIsDividedIntoRange)
{
    auto rectangle = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    rectangle->Basic()->SetXWide(64001);
    rectangle->Basic()->SetYWide(10);
    rectangle->SetExtention();
    int32_t shadeFactor = 0;
    const QRegion region =
        rectangle->GetObjectContureRegion(WLDT_Printer, TWO_System::CreatePage(2100, 2970), shadeFactor);
    EXPECT_EQ(shadeFactor, 3);
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 21333, 3));
    EXPECT_TRUE(TWClass_GraphicElementar::CanUseAutoScaleSign(WLDT_Screen));
    EXPECT_FALSE(TWClass_GraphicElementar::CanUseAutoScaleSign(WLDT_DXF));
}

// Vector fill and outline of one element form one export group; without an outline the fill
// goes straight into the parent.
TEST(ElementDrawing, FillAndOutlineExportAsOneGroup)
{
    const TW_GraphicPalettesScope palettes;
    const TSignRegistryScope signs;
    auto graphic = TW_FakeGraphic::Create();
    auto* rectangle = Placed<TWClass_DrawRectangle>(*graphic, 0, 0, 200, 100);
    SetVectorFill(*rectangle->GetSignOutLine());
    rectangle->GetSignOutLine()->Sign()->Colors()->SetTransparent(true);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);

    auto parent = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    EXPECT_TRUE(rectangle->CheckDraw(nullptr, parent.get(), world, Options(WLDT_DXF)));
    ASSERT_EQ(parent->Elements()->Count(), 1);
    const auto* block = dynamic_cast<TWClass_GrfExpGroup*>(parent->Elements()->At(0));
    ASSERT_NE(block, nullptr);
    // The vector fill's group "BORLEXSIGN" and the rectangle's outline.
    EXPECT_EQ(block->Elements()->Count(), 2);

    rectangle->GetSignOutLine()->OutLine()->SetStyle(0);
    auto bare = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    rectangle->CheckDraw(nullptr, bare.get(), world, Options(WLDT_DXF));
    ASSERT_EQ(bare->Elements()->Count(), 1);
    const auto* fill = dynamic_cast<TWClass_GrfExpGroup*>(bare->Elements()->At(0));
    ASSERT_NE(fill, nullptr);
    EXPECT_GT(fill->Elements()->Count(), 0);
}

// While printing the hatch pens thicken with the print factor; an unset width counts as one.
TEST(ElementDrawing, ThePrintFactorThickensTheHatchPens)
{
    TGraphicEditorOptions& options = GraphicEditorOptions();
    const int32_t saved = options.ActiveLinePrintFaktor;
    options.ActiveLinePrintFaktor = 3;
    EXPECT_EQ(TWClass_GraphicElementar::HatchPenWidth(0), 3);
    EXPECT_EQ(TWClass_GraphicElementar::HatchPenWidth(2), 6);
    options.ActiveLinePrintFaktor = 1;
    EXPECT_EQ(TWClass_GraphicElementar::HatchPenWidth(0), 0);
    EXPECT_EQ(TWClass_GraphicElementar::HatchPenWidth(2), 2);
    options.ActiveLinePrintFaktor = saved;
}

// The screen drawing is recorded once and replayed until the element is calculated again.
TEST(ElementDrawing, TheScreenBufferIsRecordedOnceAndReplayed)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = TW_FakeGraphic::Create();
    auto* element = Placed<TBufferedElement>(*graphic, 100, 100, 400, 200);
    element->GetSignOutLine()->SetSolidSingleColor(0x0000FF);
    QImage image(240, 160, QImage::Format_RGB32);
    const TWO_System world(0, 0, 600, 400, 0, 0, 240, 160, false, UnFit);
    for (int round = 0; round < 3; ++round) {
        image.fill(Qt::white);
        QPainter painter(&image);
        TWO_DeviceContext dc(&painter);
        element->CheckDraw(&dc, nullptr, world, Options(WLDT_Screen));
    }
    EXPECT_EQ(element->ScreenBufferRecordings(), 1);
    EXPECT_EQ(element->Drawings, 1);
    // The replayed picture fills the element's place in red.
    EXPECT_EQ(image.pixel(120, 60), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));
    TWO_DeviceContext calc(nullptr);
    element->CalcDraw(calc);
    {
        QPainter painter(&image);
        TWO_DeviceContext dc(&painter);
        element->CheckDraw(&dc, nullptr, world, Options(WLDT_Screen));
    }
    EXPECT_EQ(element->ScreenBufferRecordings(), 2);
}
