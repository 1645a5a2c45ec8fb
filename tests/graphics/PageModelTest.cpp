/*
 * Tests the page model: unit texts, conversion between page and world coordinates, the zoom
 * history, the paper list and the stored page parameters. Page sizes count hundredths of a
 * centimetre, while paper sizes are given in centimetres, so 21 there is 2100 here. Each test
 * builds its own root objects, and the storage tests save to bytes and load them into a second
 * object to see what survives.
 */
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_PageView.h"
#include "graphics/elements/groups/TW_PageViews.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/groups/TW_ProjectionUnit.h"
#include "graphics/elements/groups/TW_ProjectionUnits.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TWClass_GraphicPage> NewPage()
{
    return TW_Borlex::CreateRoot<TWClass_GraphicPage>();
}

TEST(GraphicPage, ANewPageIsA4WithOneViewAndItsUnits)
{
    auto page = NewPage();
    const TWClass_PageParams* params = page->GetPageParams();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->PageSizeX(), 2100);
    EXPECT_EQ(params->PageSizeY(), 2970);
    EXPECT_EQ(params->DefaultPageFormat(), 9);
    ASSERT_EQ(page->PageViews()->Count(), 1);
    // The first view is centred on the sheet: 2100 / 2 = 1050 and 2970 / 2 = 1485.
    EXPECT_EQ(page->PageViews()->View(0)->CenterX(), 1050);
    EXPECT_EQ(page->PageViews()->View(0)->CenterY(), 1485);
    EXPECT_DOUBLE_EQ(page->PageViews()->View(0)->Zoom(), 1);
    EXPECT_EQ(page->ActivePageView(), 0);
    EXPECT_EQ(page->DefaultUnitName(), u"cm"_s);
    EXPECT_DOUBLE_EQ(page->DefaultUnitFactor(), 100);
    const TWClass_ProjectionUnits* sizes = page->GetSizeUnits();
    ASSERT_EQ(sizes->Count(), 3);
    EXPECT_EQ(sizes->Unit(0)->ProjectionUnitName(), u"km"_s);
    EXPECT_EQ(sizes->Unit(1)->ProjectionUnitName(), u"m"_s);
    EXPECT_EQ(sizes->Unit(2)->ProjectionUnitName(), u"cm"_s);
    ASSERT_EQ(page->GetPositionUnits()->Count(), 1);
    EXPECT_DOUBLE_EQ(page->GetPositionUnits()->Unit(0)->ProjectionUnitFactor(), 100);
    EXPECT_TRUE(page->GetPositionUnits()->Unit(0)->ProjectionUnitName().isEmpty());
}

TEST(GraphicPage, CoordinateTextsWithAndWithoutProjection)
{
    auto page = NewPage();
    // Without projection the text comes from the page position, 2100 / 100 = 21.00 cm, and the
    // world value in the last argument plays no part.
    EXPECT_EQ(page->GetKoordTxt(2100, page->GetSizeUnits(), 0), u": 21.00 cm"_s);
    EXPECT_EQ(page->GetPagePosXTxt(2100), u" Pos X: 21.00 cm"_s);
    page->GetProjectionParams()->SetUseProjection(true);
    // With projection on, the world value in centimetres decides and the page position stays 0.
    // The largest unit that reaches 1 is taken: 250000 cm is 2.50 km, 150 cm is 1.50 m, but 50 cm
    // is only half a metre and stays in cm. 0.5 reaches no unit and falls back to the last one,
    // cm.
    const struct
    {
        double World;
        const char16_t* Text;
    } cases[] = {{250000, u": 2.50 km"}, {150, u": 1.50 m"}, {50, u": 50.00 cm"}, {0.5, u": 0.50 cm"}};
    for (const auto& c : cases)
        EXPECT_EQ(page->GetKoordTxt(0, page->GetSizeUnits(), c.World), QString::fromUtf16(c.Text)) << c.World;
    // The point type selects which texts exist: the cursor has no width, a circle has a radius but
    // no second text, and a rectangle has a height.
    page->ObjPosPoint.ObjPointType = PPT_Curs;
    EXPECT_TRUE(page->GetPosXTxt().startsWith(u" Cur X: "_s));
    EXPECT_TRUE(page->GetWideXTxt().isEmpty());
    page->ObjPosPoint.ObjPointType = PPT_Circ;
    page->ObjPosPoint.ObjPointWX2 = 150;
    EXPECT_EQ(page->GetWideXTxt(), u" Radius: 1.50 m"_s);
    EXPECT_TRUE(page->GetWideYTxt().isEmpty());
    page->ObjPosPoint.ObjPointType = PPT_Rect;
    page->ObjPosPoint.ObjPointWY2 = 50;
    EXPECT_EQ(page->GetWideYTxt(), u" Height: 50.00 cm"_s);
}

TEST(GraphicPage, PageAndWorldCoordinates)
{
    auto page = NewPage();
    EXPECT_DOUBLE_EQ(page->GetWX(2100), 21);
    EXPECT_EQ(page->GetPX(21), 2100);
    EXPECT_DOUBLE_EQ(page->GetWY(2970), 29.7);
    EXPECT_EQ(page->GetPY(29.7), 2970);
    // Turning the X direction only flips the sign, 2100 becoming -21, and the way back has to undo
    // it.
    page->GetProjectionParams()->SetXDirectionRight(false);
    EXPECT_DOUBLE_EQ(page->GetWX(2100), -21);
    EXPECT_EQ(page->GetPX(-21), 2100);
    EXPECT_TRUE(page->ProjectionValid());
}

TEST(GraphicPage, ProjectionScaleZeroAnswersTheReferencePoint)
{
    auto page = NewPage();
    TWClass_ProjectionParams* projection = page->GetProjectionParams();
    projection->SetPaperPosX(500);
    projection->SetPaperPosY(700);
    // A scale of 0 has no usable inverse. Instead of dividing by it, each world coordinate lands
    // on the paper position, 500 and 700, and the way back answers 0.
    projection->SetScaleX(0);
    projection->SetScaleY(0);
    EXPECT_FALSE(page->ProjectionValid());
    EXPECT_EQ(page->GetPX(12345.6), 500);
    EXPECT_EQ(page->GetPY(-3), 700);
    EXPECT_DOUBLE_EQ(page->GetWX(2100), 0);
}

TEST(GraphicPage, ZoomHistoryKeepsSixteenViewsAndDropsTheForwardOnes)
{
    auto page = NewPage();
    // These are the values of the view a new page already has, so repeating them adds no entry.
    page->AddView(1050, 1485, 1);
    EXPECT_EQ(page->PageViews()->Count(), 1);
    // The starting view and these 17 make 18. The limit of 16 drops the two oldest, the starting
    // view and i = 0, so the history runs from i = 1 to i = 16.
    for (int i = 0; i < 17; ++i)
        page->AddView(i, i, 2);
    ASSERT_EQ(page->PageViews()->Count(), 16);
    EXPECT_EQ(page->PageViews()->View(0)->CenterX(), 1);
    EXPECT_EQ(page->PageViews()->View(15)->CenterX(), 16);
    EXPECT_EQ(page->ActivePageView(), 15);
    int32_t x = 0;
    int32_t y = 0;
    double zoom = 0;
    // Two steps back lead from index 15 to index 13, which holds i = 14.
    ASSERT_TRUE(page->GetViewPrev(x, y, zoom));
    ASSERT_TRUE(page->GetViewPrev(x, y, zoom));
    EXPECT_EQ(x, 14);
    // Adding from index 13 cuts off indexes 14 and 15 before appending: 14 views remain, the new
    // one makes 15, and nothing lies ahead of it any more.
    page->AddView(100, 100, 3);
    EXPECT_EQ(page->PageViews()->Count(), 15);
    EXPECT_EQ(page->ActivePageView(), 14);
    EXPECT_FALSE(page->GetViewNext(x, y, zoom));
    ASSERT_TRUE(page->GetViewPrev(x, y, zoom));
    ASSERT_TRUE(page->GetViewNext(x, y, zoom));
    EXPECT_EQ(x, 100);
}

TEST(GraphicPage, AnActiveViewBeyondTheHistoryIsLowered)
{
    auto page = NewPage();
    // Writes the raw property, so the stored index 7 points past a history of one view. Loading
    // has to lower it to 0, the last valid index.
    page->SetPVByte(TWClass_GraphicPage::PropActivePageView, 7);
    const QByteArray bytes = page->SaveToBytes();
    auto loaded = NewPage();
    loaded->LoadFromBytes(bytes);
    EXPECT_EQ(loaded->ActivePageView(), 0);
}

TEST(PaperSizes, IdentsOrientationAndValidity)
{
    auto sizes = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    TWClass_PaperSize* upright = sizes->AddPaperSize(u"A4"_s, 21, 29.7);
    TWClass_PaperSize* turned = sizes->AddPaperSize(u"A4 turned"_s, 29.7, 21);
    // The ident is built from thousandths of a centimetre with the smaller side first, so both
    // orientations of a sheet share it and a lookup finds either one.
    EXPECT_EQ(upright->Ident(), u"21000+29700"_s);
    EXPECT_EQ(turned->Ident(), u"21000+29700"_s);
    // The result tells whether the sheet was turned: the first call swaps the sides, the second
    // finds it lying already.
    EXPECT_TRUE(upright->SetPageAlign(true));
    EXPECT_FALSE(upright->SetPageAlign(true));
    EXPECT_TRUE(upright->IsLandscape());
    for (const auto& [width, height] : {std::pair{0.0, 10.0}, std::pair{-5.0, 10.0}}) {
        // The list accepts such a size without complaint; only the validity check reports it.
        TWClass_PaperSize* bad = sizes->AddPaperSize(u"bad"_s, width, height);
        TTW_ValidInfo info;
        EXPECT_FALSE(bad->ClassIsValid(info)) << width;
        EXPECT_EQ(info.ErrorNumber, 8676);
    }
    EXPECT_EQ(sizes->GetIndexByIdent(u"1000+100"_s), -1);
}

TEST(PaperSizes, QuickConfigurationListMarksAndAddsTheGraphicsSizes)
{
    auto graphicList = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    graphicList->AddPaperSize(u"A4 mine"_s, 21, 29.7);
    graphicList->AddPaperSize(u"Poster"_s, 50, 70);
    auto paper = TW_Borlex::CreateRoot<TWClass_PaperSize>();
    paper->SetName(QString());
    paper->SetWidth(33);
    paper->SetHeight(44);
    auto list = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    // Merges by ident, not by name: "A4 mine" has the sides of the built-in A4, so that entry is
    // marked and keeps its own name. The poster matches nothing and is added, as is the unnamed 33
    // x 44 paper, which gets a localized name. These two leave 22 other entries of the 24.
    list->PrepareForQVC(graphicList.get(), paper.get());
    EXPECT_EQ(list->Count(), 24);
    const TWClass_PaperSize* a4 = list->PaperSize(list->GetIndexByIdent(u"21000+29700"_s));
    ASSERT_NE(a4, nullptr);
    EXPECT_EQ(a4->Name(), u"A4"_s);
    EXPECT_TRUE(a4->IsInGraphic());
    const TWClass_PaperSize* poster = list->PaperSize(list->GetIndexByIdent(u"50000+70000"_s));
    ASSERT_NE(poster, nullptr);
    EXPECT_TRUE(poster->IsGraphicOnly);
    EXPECT_TRUE(poster->IsInGraphic());
    const TWClass_PaperSize* own = list->PaperSize(list->GetIndexByIdent(u"33000+44000"_s));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Name(), LocalizedString(4721));
    EXPECT_TRUE(own->IsUserDefined());
    EXPECT_TRUE(list->HasGraphicOnlyPaperSize());
    // Sorted by name ignoring case.
    for (qsizetype i = 1; i < list->Count(); ++i)
        EXPECT_LE(list->PaperSize(i - 1)->Name().toUpper(), list->PaperSize(i)->Name().toUpper());
}

TEST(PageParams, BuiltInFormatsAndTheLegacyFieldsWrittenBeforeStoring)
{
    auto params = TW_Borlex::CreateRoot<TWClass_PageParams>();
    params->SetDefaultPageSizes(1, true);
    EXPECT_EQ(params->PageSizeX(), 2970);
    EXPECT_EQ(params->PageSizeY(), 2100);
    params->SetDefaultPageSizes(6, false);
    EXPECT_EQ(params->PageSizeX(), 2970);
    params->SetDefaultPageSizes(1, false);

    // A square sheet is not landscape, since its width does not exceed its height, and 25 x 25 is
    // stored with format 255.
    const struct
    {
        double Width;
        double Height;
        uint8_t Format;
        bool Landscape;
        int32_t SizeX;
        int32_t SizeY;
    } cases[] = {
        {21, 29.7, 9, false, 2100, 2970},
        {29.7, 21, 9, true, 2970, 2100},
        {25, 25, 255, false, 2500, 2500},
        {84.1, 118.9, 244, false, 8410, 11890},
    };
    for (const auto& c : cases) {
        params->PaperSize()->SetWidth(c.Width);
        params->PaperSize()->SetHeight(c.Height);
        auto reloaded = TW_Borlex::CreateRoot<TWClass_PageParams>();
        // Saving fills the legacy fields from the paper size, which is why they are read from the
        // reloaded object. Saving that one again has to give the same bytes.
        const QByteArray bytes = params->SaveToBytes();
        reloaded->LoadFromBytes(bytes);
        EXPECT_EQ(reloaded->OldPageFormat(), c.Format) << c.Width;
        EXPECT_EQ(reloaded->OldPageLandscape(), c.Landscape) << c.Width;
        EXPECT_EQ(reloaded->PrevPageSizeX(), c.SizeX) << c.Width;
        EXPECT_EQ(reloaded->PrevPageSizeY(), c.SizeY) << c.Width;
        EXPECT_EQ(reloaded->SaveToBytes(), bytes) << c.Width;
    }
}

TEST(PageParams, AStreamWithOnlyTheLegacyFieldsGetsItsPaperFromThem)
{
    auto params = TW_Borlex::CreateRoot<TWClass_PageParams>();
    params->SetPVInt32(TWClass_PageParams::PropPrevPageSizeX, 4200);
    params->SetPVInt32(TWClass_PageParams::PropPrevPageSizeY, 2970);
    // Without the paper object the stream carries only the two legacy sizes. Loading then builds
    // the paper from them, and 4200 over 2970 makes it landscape.
    params->FreeObject(TWClass_PageParams::PropPaperSize);
    const QByteArray bytes = params->SaveToBytes();
    auto reloaded = TW_Borlex::CreateRoot<TWClass_PageParams>();
    reloaded->LoadFromBytes(bytes);
    ASSERT_NE(reloaded->PaperSize(), nullptr);
    EXPECT_EQ(reloaded->PageSizeX(), 4200);
    EXPECT_EQ(reloaded->PageSizeY(), 2970);
    EXPECT_TRUE(reloaded->PaperSize()->IsLandscape());
}

} // namespace
