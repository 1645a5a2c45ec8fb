// Elements whose positions or sizes lie at the ends of the 32-bit range, as a damaged or hand-made
// layout brings them. Each layout goes through the graphic loader's fuzz check (load, save, load
// again, calculate and draw) and is printed to PDF: it draws and prints (what lies off the page is
// not seen) or is refused with its text, and the sanitizers of the test build stop at any overflow
// on the way.
#include "BorlexTestSupport.h"
#include "GraphicLoadFuzzCheck.h"
#include "LayerColumnFixture.h"
#include "TW_FakeGraphic.h"
#include "TW_OutsideTools.h"
#include "TW_TestObjectFrame.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawCircle.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawVarPicture.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace ElementGeometryOverflowTestDetail {

std::unique_ptr<TWClass_Graphic> NewLayout()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    return graphic;
}

// An element on the first drawing layer with a black outline: it is drawn.
template <class TElement> TElement* Shown(TElement* element)
{
    element->Basic()->SetLayer(1);
    element->GetSignOutLine()->SetSolidSingleColor(0x000000);
    return element;
}

// The layout's bytes through the loader's fuzz check, then the layout printed to a PDF file that
// qpdf reads, or refused with a text number (the file then not written).
void ExpectLoadsDrawsAndPrints(TWClass_Graphic& layout)
{
    const QByteArray bytes = layout.SaveToBytes();
    CheckGraphicLoadInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));

    auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    loaded->LoadFromBytes(bytes);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"layout.pdf"_s);
    try {
        loaded->WriteToPDF(pdf);
    } catch (const EBorlexError& e) {
        EXPECT_NE(e.WDError(), 0) << e.Message().toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
        return;
    }
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
}

} // namespace ElementGeometryOverflowTestDetail

using namespace ElementGeometryOverflowTestDetail;

TEST(ElementGeometryOverflow, ARectangleReachingAcrossTheWholeRange)
{
    auto layout = NewLayout();
    auto* rectangle = Shown(layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>());
    rectangle->SetElementPosition(-2000000000, -2000000000, 2147483647, 2147483647);
    ExpectLoadsDrawsAndPrints(*layout);
}

TEST(ElementGeometryOverflow, ACircleOfANegativeSize)
{
    auto layout = NewLayout();
    auto* circle = Shown(layout->GraphicObjects()->AddClassToCollection<TWClass_DrawCircle>());
    circle->SetElementPosition(1000, 1000, -2147483647, -2147483647);
    // The extent keeps to the range.
    EXPECT_EQ(circle->ExtR.Left, INT32_MAX);
    EXPECT_EQ(circle->ExtR.Right, 1000 - 2147483647);
    ExpectLoadsDrawsAndPrints(*layout);
}

TEST(ElementGeometryOverflow, AnEllipseAtTheEndOfTheRange)
{
    auto layout = NewLayout();
    auto* ellipse = Shown(layout->GraphicObjects()->AddClassToCollection<TWClass_DrawEllipse>());
    ellipse->SetElementPosition(2000000000, 2000000000, 2147483647, 2147483647);
    EXPECT_EQ(ellipse->ExtR.Right, INT32_MAX);
    EXPECT_EQ(ellipse->ExtR.Left, 2000000000 - 1073741823);
    ExpectLoadsDrawsAndPrints(*layout);
}

// A group whose member lies 4,000,000,000 units away grows to its member as far as the range
// reaches.
TEST(ElementGeometryOverflow, AGroupGrowingToAMemberFarAway)
{
    auto layout = NewLayout();
    auto* group = layout->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
    group->SetElementPosition(2000000000, 2000000000, 100, 100);
    group->Basic()->SetLayer(1);
    auto* member = Shown(group->Add(TW_Borlex::CreateRoot<TWClass_DrawRectangle>()));
    member->SetElementPosition(-2000000000, -2000000000, 100, 100);
    EXPECT_TRUE(group->EDIT_FrameExplose(0));
    EXPECT_EQ(group->Basic()->XPos(), -2000000000);
    EXPECT_EQ(group->Basic()->XWide(), INT32_MAX);
    EXPECT_EQ(group->Basic()->YWide(), INT32_MAX);
    // Nothing more to grow: a second call changes nothing.
    EXPECT_FALSE(group->EDIT_FrameExplose(0));
    ExpectLoadsDrawsAndPrints(*layout);
}

// The refresh margin of a variable picture at the end of the range.
TEST(ElementGeometryOverflow, AVariablePictureAtTheEndOfTheRange)
{
    auto layout = NewLayout();
    auto* picture = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawVarPicture>();
    picture->Basic()->SetLayer(1);
    picture->SetElementPosition(INT32_MAX - 10, INT32_MAX - 10, 10, 10);
    EXPECT_EQ(picture->ScreenRefreshRectangle.Right, INT32_MAX);
    EXPECT_EQ(picture->ScreenRefreshRectangle.Bottom, INT32_MAX);
    ExpectLoadsDrawsAndPrints(*layout);
}

// A layer column whose stored base point is the smallest number: the column is calculated with
// its pictures and drawn.
TEST(ElementGeometryOverflow, ALogWhoseBasePointIsTheSmallestNumber)
{
    LayerColumnFixture::TStoredBorehole stored;
    QString whyNot;
    ASSERT_TRUE(stored.Store(LayerColumnFixture::ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    TWClass_DrawLog* log = stored.BuildLog(200, 100, 750, 1100);
    log->Basic()->SetBasePY(INT32_MIN);
    log->CreateElementPictures();
    stored.Frame()->CALC_SetMasterElement();
    TWO_DeviceContext information(nullptr);
    log->CalcDraw(information);
    EXPECT_GE(log->Basic()->BasePY(), 0);
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Printer;
        options.ClipRect = TWRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
        log->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    }
}

// The same base point in a layout of its own, the log in an object frame without its object: the
// log loads with it, is calculated (without data), drawn and printed.
TEST(ElementGeometryOverflow, ALogOfALayoutWhoseBasePointIsTheSmallestNumber)
{
    auto layout = NewLayout();
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    frame->Basic()->SetLayer(1);
    frame->SetElementPosition(100, 100, 1900, 2700);
    auto* log = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
    log->Basic()->SetLayer(1);
    log->SetElementPosition(200, 100, 750, 1100);
    log->Basic()->SetBasePY(INT32_MIN);
    ExpectLoadsDrawsAndPrints(*layout);
}

// A page of a large negative width has no picture size: the picture export refuses it with its
// text, the print writes a PDF or refuses it.
TEST(ElementGeometryOverflow, APageOfALargeNegativeWidth)
{
    auto layout = NewLayout();
    Shown(layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>())
        ->SetElementPosition(100, 100, 500, 500);
    TWClass_PageParams* page = layout->Page()->GetPageParams();
    page->SetPageSizeX(-2000000000);
    page->SetPageSizeY(2970);
    ASSERT_EQ(page->PageSizeX(), -2000000000);
    int32_t width = -1;
    int32_t height = -1;
    int32_t pixelsPerMetre = -1;
    layout->GetMaxExtendSize(800, width, height, pixelsPerMetre);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 800);
    EXPECT_EQ(pixelsPerMetre, 0);
    EXPECT_EQ(ErrorNumberOf([&] { (void)layout->CreateBitmap(800); }), 4201);
    ExpectLoadsDrawsAndPrints(*layout);
}
