/*
 * Checks how a depth element chooses its scale, divides its depth range into pages and places its
 * pictures and texts on them. Most tests build a TFrameWithLog, give the master element pictures
 * as pairs of top and bottom depth, set the scale parameters, run the calculation and then read
 * the page ranges from the frame's FlexPages or the element's own queries. The parameters, the
 * page list and the master pointer are shared through the frame, so an element that is not the
 * master depends on the master having been calculated first. Smaller tests cover the text
 * alignment, the page list and the scale parameters on their own. The last one compares each
 * placed picture with a plain division.
 */
#include "TTestDepthElement.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeGraphicGroup.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/layouts/TFlexPages.h"
#include "foundation/util/TW_Math.h"
#include "logdata/TW_ScaleParams.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A frame with scale parameters (1:100, nothing automatic) and a depth element as its master,
// whose inner height is `height` page units.
struct TFrameWithLog
{
    explicit TFrameWithLog(int32_t height)
    {
        Frame = TW_FakeGraphicGroup::Create();
        Scale = Frame->WithScaleParams();
        // Both automatics are on by default and would change the scale or the range, so they are
        // switched off to keep the numbers of the tests predictable.
        Scale->SetAutoScale(false);
        Scale->SetAutoRange(false);
        // The frame takes over the element and Log is a plain pointer to it, valid as long as
        // Frame lives.
        Log = Frame->Add(TW_Borlex::CreateRoot<TTestDepthElement>());
        Log->SetElementPosition(100, 100, 500, height);
        // The element's own flag and the frame's pointer both have to name the master; other
        // elements find it through the frame.
        Log->IsMaster = true;
        Frame->Master = Log;
    }
    void Calculate()
    {
        TWO_DeviceContext information(nullptr);
        Log->DoCalculation(information, false);
    }

    std::unique_ptr<TW_FakeGraphicGroup> Frame;
    TWClass_ScaleParams* Scale = nullptr;
    TTestDepthElement* Log = nullptr;
};

TEST(ElementCalculation, AutomaticScalesAreRoundedUpToTheirSteps)
{
    // A value already on a step stays, any other goes up to the next, and the steps widen with the
    // size: 21 gives 30, 201 gives 250 and 10001 gives 11000. A need beyond 32 bits ends at the
    // largest denominator and does not wrap round.
    const struct
    {
        int64_t Needed;
        uint32_t Scale;
    } cases[] = {{1, 5},       {5, 5},        {6, 10},        {19, 20},       {20, 20},
                 {21, 30},     {100, 100},    {123, 125},     {201, 250},     {999, 1000},
                 {1001, 1500}, {9999, 10000}, {10001, 11000}, {70000, 70000}, {5000000000, 4294967295u}};
    for (const auto& c : cases)
        EXPECT_EQ(TWClass_GraphicElementar::RoundAutoScale(c.Needed), c.Scale) << c.Needed;
}

TEST(ElementCalculation, CheckAutoScalingChoosesOrKeepsTheScale)
{
    // One metre is 10000 page units, so 12.25 m in a height of 1000 need 122500 / 1000 = 122.5,
    // hence 123, rounded up to 125. In the fourth row, 25.1 m would need only 94.7 in the full
    // 2650; the margins raise that to 101. Where no height is left, the call fails and the old
    // scale stays.
    const struct
    {
        bool AutoScale;
        bool FitToPage;
        int32_t Height;
        double Depth;
        uint32_t Before;
        uint32_t After;
        bool Fits;
    } cases[] = {
        {true, false, 1000, 12.25, 100, 125, true},   // needed 123
        {true, false, 1000, 12.25, 200, 200, true},   // larger scales stay
        {false, true, 2650, 25.1, 500, 125, true},    // needed 101, always replaced
        {false, false, 1000, 12.25, 100, 100, false}, // 1225 units do not fit 1000
        {false, true, 150, 25.1, 500, 500, false},    // no height beyond the margins
        {false, true, 100, 25.1, 500, 500, false},    {true, false, 0, 12.25, 100, 100, false},
    };
    for (const auto& c : cases) {
        TFrameWithLog frame(c.Height);
        frame.Log->Pictures = {{0, c.Depth}};
        frame.Scale->SetAutoScale(c.AutoScale);
        frame.Scale->SetFitToPage(c.FitToPage);
        frame.Scale->SetScale(c.Before);
        EXPECT_EQ(frame.Log->CheckAutoScaling(), c.Fits) << c.Height << " " << c.Before;
        EXPECT_EQ(frame.Scale->Scale(), c.After) << c.Height << " " << c.Before;
    }
    // A depth that needs a scale beyond 16 bits keeps its 32-bit denominator.
    TFrameWithLog deep(1000);
    // The plain division gives 9000 * 10000 / 1000 = 90000, itself a full step. The 91000 expected
    // shows that the needed value is taken just above the quotient. Both are beyond 65535.
    deep.Log->Pictures = {{0, 9000}};
    deep.Scale->SetAutoScale(true);
    EXPECT_TRUE(deep.Log->CheckAutoScaling());
    EXPECT_EQ(deep.Scale->Scale(), 91000u);
}

TEST(ElementCalculation, FitToPageOnALowElementFailsWithErrorTwo)
{
    // A height of 140 is below the 150 that already leaves nothing beyond the margins, so no scale
    // can be found and the whole calculation has to report it.
    TFrameWithLog frame(140);
    frame.Log->Pictures = {{0, 10}};
    frame.Scale->SetFitToPage(true);
    frame.Calculate();
    EXPECT_FALSE(frame.Log->CalcOK);
    EXPECT_EQ(frame.Log->CalcError, TWClass_GraphicElementar::CalcErrorRangeDoesNotFit);
}

TEST(ElementCalculation, UserBreaksMakeFixedPages)
{
    // The number of pages is the range divided by the 10 m break, rounded up: 25 and 30 need
    // three, 30.5 needs a fourth. An empty range still makes one page.
    const struct
    {
        double RangeTo;
        int32_t Pages;
    } cases[] = {{25, 3}, {30, 3}, {30.5, 4}, {0, 1}};
    for (const auto& c : cases) {
        TFrameWithLog frame(1000);
        frame.Log->Pictures = {{0, c.RangeTo}};
        frame.Scale->SetUserBreak(true);
        frame.Scale->SetUserBreakBy(10);
        frame.Scale->SetRangeTo(c.RangeTo);
        frame.Calculate();
        EXPECT_TRUE(frame.Log->CalcOK) << c.RangeTo;
        EXPECT_EQ(frame.Frame->FlexPages.PageCount, c.Pages) << c.RangeTo;
        // A page of 10 m at 1:100 takes 1000 units, whatever the length of the range.
        EXPECT_EQ(frame.Log->InnerBottom, 1000);
    }
}

TEST(ElementCalculation, UserBreakPagesStartAtTheRoundedRangeStart)
{
    TFrameWithLog frame(1000);
    frame.Log->Pictures = {{0, 40}};
    frame.Scale->SetUserBreak(true);
    frame.Scale->SetUserBreakBy(10);
    // Breaks lie on multiples of 10 m, so a range from 3.5 m starts its first page at 0. Counting
    // from 3.5 would put page 2 at 13.5 and not at 10.
    frame.Scale->SetRangeFrom(3.5);
    frame.Scale->SetRangeTo(40);
    frame.Calculate();
    ASSERT_TRUE(frame.Log->CalcOK);
    EXPECT_DOUBLE_EQ(frame.Log->GetPageBeg(2), 10);
    EXPECT_DOUBLE_EQ(frame.Log->GetPageEnd(2), 20);
    EXPECT_DOUBLE_EQ(frame.Log->GetDrawVonUserBreak(1), 0);
    EXPECT_DOUBLE_EQ(frame.Log->GetPageMeter(), 10);
}

TEST(ElementCalculation, MoreThanAThousandPagesFailWithErrorFourAndItsText)
{
    TFrameWithLog frame(1000);
    frame.Log->Pictures = {{0, 1001}};
    frame.Scale->SetUserBreak(true);
    // Breaks of 1 m make the number of pages equal to the range in metres, which puts the test one
    // page above the limit.
    frame.Scale->SetUserBreakBy(1);
    frame.Scale->SetRangeTo(1001);
    frame.Calculate();
    EXPECT_FALSE(frame.Log->CalcOK);
    EXPECT_EQ(frame.Log->CalcError, TWClass_GraphicElementar::CalcErrorTooManyPages);
    TWL_ProblemInfo problem;
    frame.Log->GetProblemInfoFrameObjects(problem);
    // The error of the calculation is turned into the numbers of two resource texts, one for the
    // problem and one for its solution.
    EXPECT_EQ(problem.TheProblem, 1191);
    EXPECT_EQ(problem.TheLoesung, 1188);
    EXPECT_TRUE(LocalizedString(1191).contains(u"1000 pages"_s));
    // Exactly 1000 pages are allowed. The same element is used again, so this also shows that an
    // earlier error does not stick.
    frame.Scale->SetRangeTo(1000);
    frame.Calculate();
    EXPECT_TRUE(frame.Log->CalcOK);
    EXPECT_EQ(frame.Frame->FlexPages.PageCount, 1000);
}

TEST(ElementCalculation, WholePicturesPerPage)
{
    // 1:100 gives 100 page units per metre; a page holds 12 m.
    TFrameWithLog frame(1200);
    // Two pictures fill 10 of the 12 m and a third would reach 15, so the page ends at 10 although
    // 2 m stay free. Pictures are not divided in this mode.
    frame.Log->Pictures = {{0, 5}, {5, 10}, {10, 15}, {15, 20}};
    frame.Calculate();
    ASSERT_TRUE(frame.Log->CalcOK) << int(frame.Log->CalcError);
    EXPECT_EQ(frame.Frame->FlexPages.PageCount, 2);
    EXPECT_EQ(frame.Log->CALC_GetPageCount(), 2);
    EXPECT_DOUBLE_EQ(frame.Log->GetPageBeg(1), 0);
    EXPECT_DOUBLE_EQ(frame.Log->GetPageEnd(1), 10);
    EXPECT_DOUBLE_EQ(frame.Log->GetPageBeg(2), 10);
    EXPECT_DOUBLE_EQ(frame.Log->GetPageEnd(2), 20);
    // A page that does not exist answers 0, so a caller cannot tell it from a real depth of 0 by
    // the value alone.
    EXPECT_DOUBLE_EQ(frame.Log->GetPageEnd(3), 0);
    // The base offset is corrected after the master's calculation, which leaves the inner
    // height of the element; the calculation alone ends with the depth of page 1.
    EXPECT_EQ(frame.Log->InnerBottom, 1200);
    TWO_DeviceContext information(nullptr);
    frame.Log->CalculateMaster(information, TWO_System::CreatePage(2100, 2970));
    // The first page shows 10 m, which is 1000 units at 100 per metre. The full route through
    // CalculateMaster ends with this value, where the calculation alone left 1200.
    EXPECT_EQ(frame.Log->InnerBottom, 1000);
    // A picture taller than a page does not fit at this scale.
    frame.Log->Pictures = {{0, 5}, {5, 20}};
    frame.Calculate();
    EXPECT_EQ(frame.Log->CalcError, TWClass_GraphicElementar::CalcErrorRangeDoesNotFit);
    // A text block taller than a page fits on none.
    frame.Log->Pictures = {{0, 5}, {5, 10}};
    frame.Log->TextHeight = 1300;
    frame.Calculate();
    EXPECT_EQ(frame.Log->CalcError, TWClass_GraphicElementar::CalcErrorNoPlace);
}

TEST(ElementCalculation, TextsThatRunPastTheBottomStartANewPage)
{
    TFrameWithLog frame(1200);
    // Each picture is only 200 units high, so by depth alone all three would fit on one page. It
    // is the texts that force the break, since the third would end at 1500.
    frame.Log->Pictures = {{0, 2}, {2, 4}, {4, 6}};
    frame.Log->TextHeight = 500;
    frame.Calculate();
    ASSERT_TRUE(frame.Log->CalcOK) << int(frame.Log->CalcError);
    // Each text block takes 500 of the page's 1200 units: two per page.
    EXPECT_EQ(frame.Frame->FlexPages.PageCount, 2);
    // Pages count from 1 but pictures from 0: page 1 ends with the second picture and page 2
    // begins with the third.
    EXPECT_EQ(frame.Frame->FlexPages.EndPic(1), 1);
    EXPECT_EQ(frame.Frame->FlexPages.BeginPic(2), 2);
}

TEST(ElementCalculation, DepthPagesBreakAtRoundedDepthsAndATallPictureContinues)
{
    // 18.5 m per page: the step is 1 m, so pages end at 18 and 36 m.
    TFrameWithLog frame(1850);
    // A single picture of 50 m is taller than the page. Automatic breaks may cut through it, where
    // paging by whole pictures would fail.
    frame.Log->Pictures = {{0, 50}};
    frame.Scale->SetAutoBreak(true);
    frame.Calculate();
    ASSERT_TRUE(frame.Log->CalcOK) << int(frame.Log->CalcError);
    const TFlexPages& pages = frame.Frame->FlexPages;
    // This stops the test before pages that do not exist are read.
    ASSERT_EQ(pages.PageCount, 3);
    EXPECT_DOUBLE_EQ(pages.BeginDepth(1), 0);
    EXPECT_DOUBLE_EQ(pages.EndDepth(1), 18);
    EXPECT_DOUBLE_EQ(pages.BeginDepth(2), 18);
    EXPECT_DOUBLE_EQ(pages.EndDepth(2), 36);
    EXPECT_DOUBLE_EQ(pages.BeginDepth(3), 36);
    // The last page ends with the range at 50 and not at the next full page end of 54.
    EXPECT_DOUBLE_EQ(pages.EndDepth(3), 50);
    EXPECT_DOUBLE_EQ(frame.Log->GetPageBeg(2), 18);
    EXPECT_DOUBLE_EQ(frame.Log->GetPageEnd(3), 50);
    // 18 m per page: the step is still 1 m.
    TFrameWithLog exact(1800);
    exact.Log->Pictures = {{0, 40}};
    exact.Scale->SetAutoBreak(true);
    exact.Calculate();
    ASSERT_TRUE(exact.Log->CalcOK);
    // The pages end at 18, 36 and 40. A page length that is itself a multiple of the step is used
    // in full.
    EXPECT_EQ(exact.Frame->FlexPages.PageCount, 3);
    EXPECT_DOUBLE_EQ(exact.Frame->FlexPages.EndDepth(2), 36);
    // A page of 1.9 m breaks at tenths (the step is the first above 1.9 / 20).
    TFrameWithLog small(190);
    small.Log->Pictures = {{0, 5}};
    small.Scale->SetAutoBreak(true);
    small.Calculate();
    ASSERT_TRUE(small.Log->CalcOK);
    // 1.9 / 20 is 0.095, so the step is 0.1, and 1.9 is a multiple of it. With a step of 1 m the
    // page would end at 1.
    EXPECT_DOUBLE_EQ(small.Frame->FlexPages.EndDepth(1), 1.9);
}

TEST(ElementCalculation, APageEndsAtTheLastLayerWhenItFillsTheLastTenth)
{
    TFrameWithLog frame(1000);
    // The page could hold 10 m, but a layer ends at 9.5, within its last tenth from 9 to 10.
    // Ending there keeps a short strip of the next layer off the page.
    frame.Log->Pictures = {{0, 9.5}, {9.5, 14}};
    frame.Scale->SetAutoBreak(true);
    frame.Calculate();
    ASSERT_TRUE(frame.Log->CalcOK);
    EXPECT_DOUBLE_EQ(frame.Frame->FlexPages.EndDepth(1), 9.5);
    EXPECT_DOUBLE_EQ(frame.Frame->FlexPages.BeginDepth(2), 9.5);
}

TEST(ElementCalculation, LayersAreClippedToThePage)
{
    TFrameWithLog frame(1000);
    frame.Log->Pictures = {{0, 10}};
    frame.Calculate();
    ASSERT_TRUE(frame.Log->CalcOK);
    // The page shows 0 to 3 m. A layer reaching beyond it is cut at both ends, so -1 to 5 becomes
    // 0 to 3. A layer that starts where the page ends is not on it.
    const struct
    {
        double Start;
        double End;
        bool OnPage;
        double NewStart;
        double NewEnd;
    } cases[] = {{2, 4, true, 2, 3}, {3, 5, false, 0, 0}, {1, 3, true, 1, 3}, {-1, 5, true, 0, 3}};
    for (const auto& c : cases) {
        double newStart = 0;
        double newEnd = 0;
        TWRect rect;
        EXPECT_EQ(frame.Log->CalculateLayerY(0, 3, c.Start, c.End, 0.01, newStart, newEnd, rect), c.OnPage)
            << c.Start;
        // For a layer that is not on the page only the answer counts; its depths and rectangle are
        // not compared.
        if (!c.OnPage)
            continue;
        EXPECT_DOUBLE_EQ(newStart, c.NewStart);
        EXPECT_DOUBLE_EQ(newEnd, c.NewEnd);
        // From the inner origin (YPos 100), 100 units per metre.
        EXPECT_EQ(rect.Top, 100 + int32_t(c.NewStart * 100));
        EXPECT_EQ(rect.Bottom, 100 + int32_t(c.NewEnd * 100));
    }
    double newStart = 0;
    double newEnd = 0;
    TWRect rect;
    // A page without any extent shows nothing, even when the layer reaches across it.
    EXPECT_FALSE(frame.Log->CalculateLayerY(3, 3, 0, 10, 0.01, newStart, newEnd, rect));
}

TEST(ElementCalculation, OtherElementsOfTheFrameFollowTheMaster)
{
    TFrameWithLog frame(1200);
    frame.Log->Pictures = {{0, 5}, {5, 10}, {10, 15}, {15, 20}};
    auto* follower = frame.Frame->Add(TW_Borlex::CreateRoot<TTestDepthElement>());
    follower->SetElementPosition(700, 100, 200, 500);
    // The picture runs from 2 to 12 m and so crosses the master's page break at 10 m.
    follower->Pictures = {{2, 12}};
    TWO_DeviceContext information(nullptr);
    // The master is not calculated yet.
    follower->DoCalculation(information, false);
    // The follower takes its pages from the master, so calculating it too early has to fail with
    // an error of its own and not use an empty page list.
    EXPECT_EQ(follower->CalcError, TWClass_GraphicElementar::CalcErrorMasterNotCalculated);
    frame.Calculate();
    ASSERT_TRUE(frame.Log->CalcOK);
    follower->DoCalculation(information, false);
    EXPECT_TRUE(follower->CalcOK);
    // Its own height was 500. The follower takes over the master's 1200 so that equal depths stand
    // on equal lines.
    EXPECT_EQ(follower->Basic()->YWide(), 1200);
    // On both pages of the master a part of the picture: 2 to 10 and 10 to 12 m.
    EXPECT_EQ(follower->PlacedCount, 2);
    // The page count is the master's, and a page beyond it is not drawn, whatever the follower
    // itself contains.
    EXPECT_EQ(follower->CALC_GetMasterPageCount(), 2);
    EXPECT_TRUE(follower->DRAW_IsOnPage(2));
    EXPECT_FALSE(follower->DRAW_IsOnPage(3));
    EXPECT_DOUBLE_EQ(follower->GetPageBeg(2), 10);
    // Without master the frame has nothing to follow.
    frame.Frame->Master = nullptr;
    follower->DoCalculation(information, false);
    EXPECT_EQ(follower->CalcError, TWClass_GraphicElementar::CalcErrorNoMaster);
    TWL_ProblemInfo problem;
    follower->GetProblemInfoFrameObjects(problem);
    EXPECT_EQ(problem.TheProblem, 1235);
}

TEST(ElementCalculation, AFailedCalculationGivesUpTheBaseOffset)
{
    TFrameWithLog frame(1000);
    frame.Log->Pictures = {{0, 10}};
    frame.Log->Basic()->SetBasePY(50);
    // A scale of 0 can place nothing and serves here to make the calculation fail.
    frame.Scale->SetScale(0);
    frame.Calculate();
    EXPECT_FALSE(frame.Log->CalcOK);
    EXPECT_EQ(frame.Log->CalcError, TWClass_GraphicElementar::CalcErrorRangeDoesNotFit);
    // The offset of 50 becomes part of the element: the top moves from 100 to 150 and the height
    // shrinks from 1000 to 950, so the bottom stays at 1100. The offset itself is then 0.
    EXPECT_EQ(frame.Log->Basic()->YPos(), 150);
    EXPECT_EQ(frame.Log->Basic()->YWide(), 950);
    EXPECT_EQ(frame.Log->Basic()->BasePY(), 0);
    EXPECT_EQ(frame.Log->InnerBottom, 950);
}

TEST(ElementCalculation, WithoutScaleParametersNothingIsCalculated)
{
    // The element stands alone, without a frame that could provide scale parameters.
    auto element = TW_Borlex::CreateRoot<TTestDepthElement>();
    element->Pictures = {{0, 10}};
    TWO_DeviceContext information(nullptr);
    element->DoCalculation(information, false);
    EXPECT_FALSE(element->CalcOK);
    // CalcOK is false without an error number, so CalcError alone does not tell whether an element
    // was calculated.
    EXPECT_EQ(element->CalcError, 0);
    EXPECT_DOUBLE_EQ(element->GetPageBeg(1), 0);
    // Without a frame the output scale is 1, not 0 like the page values, so multiplying or
    // dividing by it changes nothing.
    EXPECT_DOUBLE_EQ(element->GetOutScaleFromFrame(), 1);
    EXPECT_DOUBLE_EQ(element->GetPageMeter(), 0);
}

TEST(ElementCalculation, TextAlignment)
{
    auto element = TW_Borlex::CreateRoot<TTestDepthElement>();
    // 1 aligns at the top, 2 in the middle and 3 at the bottom. In the second row a block of 20 in
    // a picture of 100 starts at 100 + (100 - 20) / 2 = 140. In the third the netto height of 30
    // exceeds the picture's 10, so the space ends at 130 and the block starts at 105. The next
    // text begins at the picture's end or at begin + netto, whichever is lower on the page.
    const struct
    {
        uint8_t Align;
        int32_t PictureBegin;
        int32_t PictureEnd;
        int32_t Netto;
        int32_t Block;
        int32_t Top;
        int32_t NextBegin;
    } cases[] = {
        {1, 100, 200, 30, 30, 100, 200}, {2, 100, 200, 30, 20, 140, 200}, {2, 100, 110, 30, 20, 105, 130},
        {3, 100, 200, 30, 30, 170, 200}, {3, 100, 110, 50, 50, 100, 150}, // taller than the picture: its
                                                                          // bottom at begin + netto
    };
    for (const auto& c : cases) {
        // The three positions are input as well as working state, and the call moves
        // ScreenActTextBegin on, so they are set again for each row.
        element->ScreenActTextBegin = 0;
        element->ScreenRealPictureBegin = c.PictureBegin;
        element->ScreenActTextEnd = c.PictureEnd;
        int32_t top = 0;
        element->CheckTextAlign(c.Align, false, c.Netto, c.Block, top);
        EXPECT_EQ(top, c.Top) << int(c.Align);
        EXPECT_EQ(element->ScreenActTextBegin, c.NextBegin) << int(c.Align);
    }
}

TEST(ElementCalculation, DepthTextsAndRecalculationThroughTheMaster)
{
    TFrameWithLog frame(1000);
    frame.Log->Pictures = {{0, 10}};
    // The third argument is taken off the depth, 12.5 - 0.25, and the last gives the number of
    // decimals.
    EXPECT_EQ(frame.Log->GetAngleTiefenText(12.5, 100, 0.25, 2), u"12.25"_s);
    frame.Scale->AngleFactor = 0.5;
    // Angle-corrected texts need an element that asks for them.
    EXPECT_EQ(frame.Log->GetAngleTiefenText(12.5, 100, 0.25, 2), u"12.25"_s);
    auto* follower = frame.Frame->Add(TW_Borlex::CreateRoot<TTestDepthElement>());
    follower->SetElementPosition(700, 100, 200, 500);
    follower->Pictures = {{2, 8}};
    TWO_DeviceContext information(nullptr);
    // The base class recalculates its extent only; the master is asked to recalculate.
    follower->Basic()->SetXWide(300);
    follower->CalcDrawByMaster(information);
    EXPECT_EQ(follower->ExtR.Right, 900);
    // The master's change becomes visible through a call on the follower: its right edge is now
    // 100 + 600 = 700.
    frame.Log->Basic()->SetXWide(600);
    follower->CalcDrawByMaster(information);
    EXPECT_EQ(frame.Log->ExtR.Right, 700);
    EXPECT_EQ(follower->ExtR.Right, 900);
}

TEST(FlexPages, RangesOutsideThePagesAnswerZero)
{
    TFlexPages pages;
    EXPECT_EQ(pages.PageCount, 1);
    // PageCount is still 1 here, yet page 2 answers: the ranges are looked up in the lists and not
    // checked against PageCount.
    pages.PagePictures = {{0, 3}, {4, 7}};
    pages.PageDepths = {{0, 10}};
    EXPECT_EQ(pages.BeginPic(2), 4);
    EXPECT_EQ(pages.EndPic(2), 7);
    // Pages count from 1, so 0 and -1 lie before the list and 3 is the first page behind it.
    for (int32_t page : {0, -1, 3, 1000})
        EXPECT_EQ(pages.BeginPic(page), 0) << page;
    EXPECT_DOUBLE_EQ(pages.EndDepth(1), 10);
    // There are two picture ranges but one depth range. Each list is checked against its own
    // length.
    EXPECT_DOUBLE_EQ(pages.BeginDepth(2), 0);
    EXPECT_DOUBLE_EQ(pages.EndDepth(0), 0);
    pages.PageCount = 5;
    pages.Clear();
    // An empty list still stands for one page, so Clear goes back to 1 and not to 0.
    EXPECT_EQ(pages.PageCount, 1);
    EXPECT_TRUE(pages.PagePictures.empty());
}

TEST(ScaleParams, DefaultsOutputScaleAndOldUnitPairs)
{
    auto scale = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    EXPECT_EQ(scale->Scale(), 100u);
    EXPECT_TRUE(scale->AutoScale());
    EXPECT_TRUE(scale->AutoRange());
    EXPECT_DOUBLE_EQ(scale->ScaleFactor(), 1);
    // The output scale is the number of metres per page unit: 100 / 10000 = 0.01. A factor of 2
    // doubles it to 0.02 and halves the final range from 50 to 25.
    EXPECT_DOUBLE_EQ(scale->GraphicOutScale(), 0.01);
    EXPECT_FALSE(scale->UseFactor());
    scale->SetRangeTo(50);
    scale->SetScaleFactor(2);
    EXPECT_DOUBLE_EQ(scale->RangeFinalTo(), 25);
    EXPECT_DOUBLE_EQ(scale->GraphicOutScale(), 0.02);
    // A factor that is not positive is treated as not in use.
    scale->SetScaleFactor(-2);
    EXPECT_FALSE(scale->UseFactor());
    scale->SetScaleFactor(1);
    // A separate unit is the older way to describe the scale. Loading turns it into metres with a
    // factor of 30.48 and marks the unit as ignored.
    scale->SetScaleUnitFactor(scuf_mft);
    const QByteArray old = scale->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    loaded->LoadFromBytes(old);
    EXPECT_EQ(loaded->ScaleBaseFactor(), scbf_m);
    EXPECT_DOUBLE_EQ(loaded->ScaleFactor(), 30.48);
    EXPECT_EQ(loaded->ScaleUnitFactor(), scuf_ignore);
    const QByteArray converted = loaded->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    again->LoadFromBytes(converted);
    // Converted data has to load and save unchanged; otherwise the factor would be applied again
    // each time the data is saved and loaded.
    EXPECT_EQ(again->SaveToBytes(), converted);
}

// A depth element that keeps where the paging placed each of its pictures, with the element's top
// line and the page system at that moment.
class TPlacementRecorder : public TTestDepthElement
{
    BORLEX_CLASS(TPlacementRecorder)

public:
    // Holds one call of CalculatePlace. The page system and the top line are stored by value
    // because the expected line has to be computed later from the state of that moment.
    struct TPlaced
    {
        int32_t Picture;
        int32_t Top;
        int32_t Bottom;
        int32_t BeginPY;
        TWO_System World;
    };
    std::vector<TPlaced> Placed;

    bool CalculatePlace(TWO_DeviceContext& calcDC, const TWO_System& world, int32_t pictNr, double pictHigh,
                        QString& theText) override
    {
        // Recorded before the inherited method runs, so the values are those of the paging and not
        // what the placement makes of them.
        Placed.push_back({pictNr, ScreenRealPictureBegin, ScreenActTextEnd, Basic()->BeginPY(), world});
        return TTestDepthElement::CalculatePlace(calcDC, world, pictNr, pictHigh, theText);
    }
};
BORLEX_CLASS_IMPL(TPlacementRecorder, TTestDepthElement)

// Depth paging puts every picture on the device line that the plain division gives:
// world.ConWY(top line + RoundEven32(depth / output scale)), also for depths on and next to a half
// world unit, where a product with the reciprocal could round the other way.
TEST(ElementCalculation, DepthPagingPlacesPicturesWhereThePlainDivisionDoes)
{
    // The output scale differs with each of these, and 33 gives an especially awkward fraction, so
    // rounding errors do not fall in the same places each time.
    for (const uint32_t scale : {100u, 250u, 33u, 1000u}) {
        auto frame = TW_FakeGraphicGroup::Create();
        TWClass_ScaleParams* params = frame->WithScaleParams();
        params->SetAutoScale(false);
        params->SetAutoRange(false);
        params->SetAutoBreak(true);
        params->SetScale(scale);
        auto* log = frame->Add(TW_Borlex::CreateRoot<TPlacementRecorder>());
        // The depths are multiples of the output scale, so at any scale the last bottom lies near
        // 600 * 37 = 22200 units. The height of 400000 keeps everything on one page.
        log->SetElementPosition(100, 100, 500, 400000);
        log->IsMaster = true;
        frame->Master = log;
        const double unit = params->GraphicOutScale();
        double top = 0;
        for (int i = 1; i <= 600; ++i) {
            // Bottoms on a half world unit, one unit in the last place either side of it, and
            // between; tops overlap the picture before every third time.
            const double half = (std::floor(i * 37.0) + 0.5) * unit;
            // Rounding goes to the even neighbour: 111.5 gives 112 and 222.5 gives 222. A quotient
            // that is off in the last place can therefore land on another line, and these depths
            // provoke that.
            const double bottom = i % 3 == 0   ? half
                                  : i % 3 == 1 ? std::nextafter(half, 1e9)
                                               : std::nextafter(half, -1e9);
            log->Pictures.emplace_back(i % 3 == 2 ? top - unit : top, bottom);
            top = bottom;
        }
        TWO_DeviceContext information(nullptr);
        log->DoCalculation(information, false);
        ASSERT_TRUE(log->CalcOK) << scale << " " << int(log->CalcError);
        // A single page means that all pictures are measured from the same depth p0, which the
        // expected value below relies on.
        ASSERT_EQ(frame->FlexPages.PageCount, 1) << scale;
        ASSERT_EQ(log->Placed.size(), log->Pictures.size()) << scale;
        const double p0 = log->Pictures.front().first;
        for (const auto& placed : log->Placed) {
            const auto& [pictureTop, pictureBottom] = log->Pictures[size_t(placed.Picture)];
            // Repeats the rule with a real division: the distance from the page's first depth in
            // world units, rounded, added to the top line without overflow and then converted to
            // the device.
            const auto device = [&](double depth) {
                return placed.World.ConWY(
                    Ext_AddSaturated32(placed.BeginPY, Ext_RoundEven32((depth - p0) / unit)));
            };
            // Both edges are compared exactly, without a tolerance, because a difference of one
            // line is the error looked for.
            EXPECT_EQ(placed.Bottom, device(pictureBottom)) << scale << " " << placed.Picture;
            EXPECT_EQ(placed.Top, device(std::max(pictureTop, p0))) << scale << " " << placed.Picture;
        }
    }
}

} // namespace
