// The well construction column: its horizontal layout (scale, axes, backfill and part rectangles,
// depth labels, text boxes), its pages as the calculation master, and what it needs and draws in
// the width a default log gives it.

#include "TW_FakeGraphicGroup.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/elements/TWellLayout.h"
#include "logs/params/TW_Piezometer.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellText.h"
#include "logs/params/TW_WellTextOptions.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TWL_OType.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WellColumnTestCases {

// A page of 0 to 10 m at 0.01 m per unit, the element at (100, 100), 1000 high.
TWellPage Page(int32_t xWide = 600)
{
    // A depth lies at YTop + (depth - TBeg) / OutScale, so 3.5 m is at 100 + 350 = 450. The
    // expected positions in the layout tests follow from this and from the line height of 30.
    TWellPage page;
    page.XPos = 100;
    page.YPos = 100;
    page.XWide = xWide;
    page.YWide = 1000;
    page.TBeg = 0;
    page.TEnd = 10;
    page.YTop = 100;
    page.OutScale = 0.01;
    page.TextBegin = 100;
    page.LineHigh = 30;
    return page;
}

// Returns a new object that the callers pass straight to a list's Insert; nothing here deletes it.
// Numbers from 1 up name a pipe string, and the tests use 0 for special parts. The draw order 1
// lies in the drawn range of 1 to 7, so a part shows unless a test changes it.
TSVO_WellPic* Part(int32_t folge, double top, double bottom, int32_t diameter, int32_t drawType = 1)
{
    auto* part = new TSVO_WellPic();
    part->Folge = folge;
    part->HG = top;
    part->LG = bottom;
    part->Dum = diameter;
    part->DrawType = drawType;
    part->DrawOrder = 1;
    return part;
}

// A diameter of 0 is a valid input: the layout then takes the width from the pipes beside the
// section.
TSVO_BackFillPic* Section(double top, double bottom, int32_t diameter)
{
    auto* section = new TSVO_BackFillPic();
    section->HG = top;
    section->LG = bottom;
    section->Dum = diameter;
    return section;
}

// The width is diameter * 10 / scale * (1 + percent / 100), and the axis lies at half of it. A
// diameter of 250 with 50 percent gives 375, whose half of 187.5 goes to 188; scale 20 gives 125,
// whose half of 62.5 goes to 62. A constant width ignores the percent: 140 stays 140 despite the
// 25.
TEST(WellLayout, TheScaleGivesTheColumnWidthWithoutDividingByZero)
{
    struct TCase
    {
        const char* Name;
        uint16_t Scale;
        bool Constant;
        uint16_t ConstantWide;
        int16_t Percent;
        int32_t MaxDum;
        int32_t Width;
        int32_t Axis;
    };
    // Halves go to the even neighbour.
    const TCase cases[] = {
        {"scale 10, diameter 250", 10, false, 100, 0, 250, 250, 125},
        {"scale 20", 20, false, 100, 0, 250, 125, 62},
        {"constant width with largest diameter 100", 10, true, 100, 0, 100, 100, 50},
        {"constant width 140, widened", 10, true, 140, 25, 600, 140, 70},
        {"scale 0: the 10-unit width", 0, false, 100, 0, 250, 10, 5},
        {"constant width 0: the 10-unit width", 10, true, 0, 0, 250, 10, 5},
        {"borehole widened by 50 percent", 10, false, 100, 50, 250, 375, 188},
        {"a percent of -500 is used as 0.01", 10, false, 100, -500, 250, 2, 1},
        {"largest diameter 0", 10, false, 100, 0, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWellGeometry geometry;
        geometry.Scale = c.Scale;
        geometry.UseConstantWide = c.Constant;
        geometry.ConstantWide = c.ConstantWide;
        geometry.BoreHolePercent = c.Percent;
        geometry.ASBMaxDum = c.MaxDum;
        const TWellLayout layout(geometry);
        EXPECT_GT(layout.S(), 0);
        // A division by a scale, a constant width or a diameter of 0 would show here as infinity
        // or as no number.
        EXPECT_TRUE(std::isfinite(layout.S()));
        EXPECT_GE(layout.F(), 0.01);
        EXPECT_EQ(layout.ColumnWidth(), c.Width);
        // The axis is counted from the element's left edge, so it includes the margin BasePX; the
        // table holds just the part beyond it.
        EXPECT_EQ(layout.Axis(), geometry.BasePX + c.Axis);
    }
}

TEST(WellLayout, AConstantWidthWithoutDiametersGetsOneHundredAndExactlyItsWidth)
{
    // The column takes 100 for the widest diameter before it lays out (as CalcDraw does).
    auto frame = TW_FakeGraphicGroup::Create();
    frame->WithScaleParams()->SetAutoScale(false);
    auto* well = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawWell>());
    well->SetElementPosition(100, 100, 800, 1000);
    well->WellParams()->WellHorScale()->SetUseConstantWide(true);
    well->WellParams()->WellHorScale()->SetConstantWide(180);
    // No picture lists and no diameter are given, only the fact that data exist and a depth of 10
    // m. That is enough for the master to count its pages.
    well->AnyASBExist = true;
    well->ASBMaxT = 10;
    well->IsMaster = true;
    frame->Master = well;
    TWO_DeviceContext information(nullptr);
    well->CalcDraw(information);
    ASSERT_TRUE(well->CalcOK) << int(well->CalcError);
    EXPECT_EQ(well->ASBMaxDum, 100);
    // InnerRight is the column's right edge measured from the element's left edge, so taking off
    // the margin leaves the drawn width.
    EXPECT_EQ(well->InnerRight - well->Basic()->BasePX(), 180);
    EXPECT_EQ(well->WellParams()->WellHorScale()->LastGraphicWidth(), 180);
}

TEST(WellLayout, BoreholeAndSpecialsWidenPipesDoNot)
{
    TWellGeometry geometry;
    geometry.ASBMaxDum = 400;
    geometry.ASBRohrBeg = 200;
    geometry.BoreHolePercent = -50;
    const TWellLayout layout(geometry);
    TSVO_BackFillPics backfill;
    backfill.Insert(Section(0, 5, 400));
    TSVO_WellPics special;
    special.Insert(Part(0, 1, 2, 200));
    TSVO_WellPics pipes;
    pipes.Insert(Part(1, 0, 5, 100));
    TWellPage page = Page();
    TWellLayout computed = layout;
    // Compute takes backfill, special parts, pipes, depths and texts in this order. The tests pass
    // null for each of the five at some point, which means that there is nothing of that kind to
    // place.
    computed.Compute(&backfill, &special, &pipes, nullptr, nullptr, page);
    ASSERT_EQ(computed.Backfill.size(), 1u);
    // Half as wide: 400 mm at 0.5 are 200 units.
    EXPECT_EQ(computed.Backfill[0].Rect.Right - computed.Backfill[0].Rect.Left, 200);
    // Both parts have draw order 1, and at equal order the special part comes first.
    ASSERT_EQ(computed.Parts.size(), 2u);
    EXPECT_TRUE(computed.Parts[0].Special);
    EXPECT_EQ(computed.Parts[0].Rect.Right - computed.Parts[0].Rect.Left, 100);
    // The pipe keeps its 100 units, centred on its string's axis.
    const TWRect pipe = computed.Parts[1].Rect;
    EXPECT_EQ(pipe.Right - pipe.Left, 100);
    // The string's axis lies ASBRohrBeg = 200 units right of the margin. The -50 percent moves it
    // as little as it narrows the pipe.
    EXPECT_EQ((pipe.Left + pipe.Right) / 2, 100 + geometry.BasePX + 200);
    EXPECT_EQ(pipe.Top, 100);
    EXPECT_EQ(pipe.Bottom, 600);
}

TEST(WellLayout, ABackfillWithoutDiameterSpansTheOverlappingPipes)
{
    TWellGeometry geometry;
    geometry.ASBMaxDum = 500;
    geometry.ASBRohrBeg = 125;
    geometry.ASBRohrAbst = 250;
    TSVO_BackFillPics backfill;
    backfill.Insert(Section(2, 4, 0));
    backfill.Insert(Section(8, 9, 0));
    TSVO_WellPics pipes;
    pipes.Insert(Part(1, 0, 6, 100));
    pipes.Insert(Part(2, 1, 5, 60));
    // Not overlapping: it ends where the section starts.
    pipes.Insert(Part(3, 0, 2, 80));
    TWellLayout layout(geometry);
    layout.Compute(&backfill, nullptr, &pipes, nullptr, nullptr, Page());
    ASSERT_EQ(layout.Backfill.size(), 2u);
    // The strings lie ASBRohrAbst = 250 apart, so the second is at 125 + 250 = 375. The section
    // from 2 to 4 m meets strings 1 and 2 and reaches from the outer wall of one to the outer wall
    // of the other, plus 10 units on each side. Had string 3 counted, the right edge would be at
    // its axis at 625 + 40 + 10.
    const int32_t axis1 = 100 + geometry.BasePX + 125;
    const int32_t axis2 = 100 + geometry.BasePX + 375;
    EXPECT_EQ(layout.Backfill[0].Rect.Left, axis1 - 50 - 10);
    EXPECT_EQ(layout.Backfill[0].Rect.Right, axis2 + 30 + 10);
    // Below every pipe: no width at all.
    EXPECT_EQ(layout.Backfill[1].Rect.Left, layout.Backfill[1].Rect.Right);
}

TEST(WellLayout, AGroundwaterMarkIsOneUnitHighAndAZeroWidthPartOneWide)
{
    TSVO_WellPics pipes;
    pipes.Insert(TSVO_WellPic::CreateGW(1, 300, 3.5));
    pipes.Insert(Part(1, 4, 4.5, 0));
    pipes.At(1)->DrawOrder = 7;
    TWellGeometry geometry;
    geometry.ASBMaxDum = 300;
    TWellLayout layout(geometry);
    layout.Compute(nullptr, nullptr, &pipes, nullptr, nullptr, Page());
    ASSERT_EQ(layout.Parts.size(), 2u);
    for (const TWellPartPlace& place : layout.Parts)
        EXPECT_EQ(place.Rect.Right - place.Rect.Left, 1);
    // The second part has draw order 7, and the test leaves the order of the two places open, so
    // the mark is found by its draw type 4. Its depth of 3.5 m gives 100 + 350 = 450.
    const TWellPartPlace& mark = layout.Parts[0].Picture->DrawType == 4 ? layout.Parts[0] : layout.Parts[1];
    EXPECT_EQ(mark.Rect.Top, 450);
    EXPECT_EQ(mark.Rect.Bottom, 451);
}

TEST(WellLayout, PartsAreDrawnByOrderSpecialsFirst)
{
    TSVO_WellPics special;
    special.Insert(Part(0, 0, 1, 100));
    special.At(0)->DrawOrder = 2;
    TSVO_WellPics pipes;
    pipes.Insert(Part(1, 0, 1, 50));
    pipes.Insert(Part(2, 0, 1, 50));
    pipes.At(0)->DrawOrder = 2;
    pipes.At(1)->DrawOrder = 1;
    // Outside the orders 1 to 7 and not to be drawn: left out.
    pipes.Insert(Part(3, 0, 1, 50));
    pipes.At(2)->DrawOrder = 8;
    pipes.Insert(Part(4, 0, 1, 50));
    pipes.At(3)->DrawElType = svowpdt_nodraw;
    // The braces matter: with round brackets this line would declare a function instead of
    // creating a layout.
    TWellLayout layout{TWellGeometry()};
    layout.Compute(nullptr, &special, &pipes, nullptr, nullptr, Page());
    ASSERT_EQ(layout.Parts.size(), 3u);
    // String 2 has order 1 and leads. The special part and string 1 share order 2, where the
    // special part goes first.
    EXPECT_EQ(layout.Parts[0].Picture->Folge, 2);
    EXPECT_TRUE(layout.Parts[1].Special);
    EXPECT_EQ(layout.Parts[2].Picture->Folge, 1);
}

TEST(WellLayout, CloseDepthLabelsArePushedDownALineEach)
{
    TSVO_WellDepthPics depths;
    // Six entries give four labels: the NoDepth entry and 12.0, which lies below the page end of
    // 10 m, are left out.
    depths << 0.5 << 0.6 << 0.7 << 3.0 << TSVO_WellDepthPics::NoDepth << 12.0;
    TWellLayout layout{TWellGeometry()};
    layout.Compute(nullptr, nullptr, nullptr, &depths, nullptr, Page());
    ASSERT_EQ(layout.DepthLabels.size(), 4u);
    // 0.5 m lies at 150, one line below the top at 130: it stays.
    EXPECT_EQ(layout.DepthLabels[0].LabelY, 150);
    EXPECT_EQ(layout.DepthLabels[1].Y, 160);
    // Y keeps the true position of the depth and LabelY the place of its text. 0.6 m lies at 160
    // but needs 150 + 30 = 180; 0.7 m lies at 170 and moves on to 210. At 3 m there is room again,
    // so that label stays at its own 400.
    EXPECT_EQ(layout.DepthLabels[1].LabelY, 180);
    EXPECT_EQ(layout.DepthLabels[2].LabelY, 210);
    EXPECT_EQ(layout.DepthLabels[3].LabelY, 400);
    // Depth labels off: none.
    TWellPage page = Page();
    page.DrawDepth = false;
    // The same layout object is computed a second time, so the labels of the first call have to be
    // cleared.
    layout.Compute(nullptr, nullptr, nullptr, &depths, nullptr, page);
    EXPECT_TRUE(layout.DepthLabels.empty());
}

TEST(WellLayout, AHiddenPiezometerKeepsTheOtherAxes)
{
    TWellGeometry geometry;
    geometry.ASBMaxDum = 600;
    geometry.ASBRohrBeg = 100;
    geometry.ASBRohrAbst = 200;
    const TWellLayout layout(geometry);
    TSVO_WellPics pipes;
    for (int32_t string = 1; string <= 3; ++string)
        pipes.Insert(Part(string, 0, 5, 80));
    pipes.At(1)->DrawElType = svowpdt_nodraw;
    TWellLayout computed = layout;
    computed.Compute(nullptr, nullptr, &pipes, nullptr, nullptr, Page());
    ASSERT_EQ(computed.Parts.size(), 2u);
    EXPECT_EQ((computed.Parts[0].Rect.Left + computed.Parts[0].Rect.Right) / 2, 100 + layout.PipeAxis(1, 0));
    EXPECT_EQ((computed.Parts[1].Rect.Left + computed.Parts[1].Rect.Right) / 2, 100 + layout.PipeAxis(3, 0));
    // The hidden second string still takes its place: 100 + 2 * 200 = 500. Were it skipped, string
    // 3 would move to 300 and the drawing would shift when a piezometer is hidden.
    EXPECT_EQ(layout.PipeAxis(3, 0), geometry.BasePX + 500);
    // Given offsets: from the column axis.
    geometry.AutoOffsets = false;
    // The offsets are stored from index 0, so index 2 belongs to string 3. A new layout is built
    // from the changed geometry, and the second argument of PipeAxis is added on top: -40 + 20.
    // Number 12, outside the nine strings, falls back to the column's axis.
    geometry.PiezometerOffsets[2] = -40;
    const TWellLayout offsets(geometry);
    EXPECT_EQ(offsets.PipeAxis(3, 20), offsets.Axis() - 40 + 20);
    EXPECT_EQ(offsets.PipeAxis(12, 0), offsets.Axis());
}

TEST(WellLayout, TextsWithoutRoomGetNoBoxAndLeadersStartAtTheirEdge)
{
    TSVO_WellTextPics texts;
    texts.Insert(new TSVO_WellTextPic(2.0, 0, -1, -1, u"Casing"_s, false));
    texts.Insert(new TSVO_WellTextPic(2.1, 1, 2, -1, u"Filter"_s, true));
    TWellGeometry geometry;
    geometry.ASBMaxDum = 200;
    geometry.ASBRohrBeg = 50;
    geometry.ASBRohrAbst = 100;
    TWellPage page = Page(800);
    // Set by hand because no column is calculated here: the margin plus the 200 units of the
    // largest diameter.
    page.InnerRight = geometry.BasePX + 200;
    // A fixed height of 30 replaces the measuring of text, so the layout needs no font or device.
    page.TextHeight = [](const QString&, int32_t) { return 30; };
    TWellLayout layout(geometry);
    layout.Compute(nullptr, nullptr, nullptr, nullptr, &texts, page);
    ASSERT_EQ(layout.Texts.size(), 2u);
    EXPECT_EQ(layout.Texts[0].Box.Left, 100 + page.InnerRight + 70);
    EXPECT_EQ(layout.Texts[0].Box.Right, 100 + 800 - 50);
    // Its bottom at its depth; the second below it.
    EXPECT_EQ(layout.Texts[0].Box.Bottom, 300);
    // At 2.1 m the second box would end at 310 and begin at 280, inside the first one, which
    // covers 270 to 300. It is moved down to begin at 300.
    EXPECT_EQ(layout.Texts[1].Box.Top, 300);
    EXPECT_EQ(layout.Texts[0].Leader[0].x(), 100 + page.InnerRight + 10);
    // The second text belongs to string 2, so its leader starts on that string's axis. The first
    // names no string and starts 10 units right of the column's edge.
    EXPECT_EQ(layout.Texts[1].Leader[0].x(), 100 + layout.PipeAxis(2, 0));
    EXPECT_TRUE(layout.Texts[1].Marker);
    // A 300-wide column of 100 with its depth labels leaves no room: no box of negative width.
    page.XWide = 300;
    // The box would run from 100 + 250 + 70 = 420 to 100 + 300 - 50 = 350, which is a width of
    // -70, so both texts are dropped.
    page.InnerRight = 150 + 100;
    layout.Compute(nullptr, nullptr, nullptr, nullptr, &texts, page);
    EXPECT_TRUE(layout.Texts.empty());
}

TEST(WellLayout, PageCountsAndTheirErrors)
{
    struct TCase
    {
        const char* Name;
        double Length;
        int32_t YWideForUse;
        bool Counted;
        int32_t Pages;
        uint8_t Error;
    };
    const TCase cases[] = {
        {"25 m on pages of 1000", 25, 1000, true, 3, 0},
        {"nothing", 0, 1000, true, 1, 0},
        {"a page of one unit", 25, 1, false, 0, 2},
        {"no page height", 25, -50, false, 0, 2},
        {"beyond 1000 pages", 20000, 1000, false, 0, 4},
        {"a length that is no number", std::nan(""), 1000, false, 0, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Start values that no case expects show that both results are written every time, on
        // failure too, where pages becomes 0. At 0.01 m per unit 25 m are 2500 units, so three
        // pages of 1000; 20000 m would need about 2000 pages, above the limit of 1000. An empty
        // length still gets one page.
        int32_t pages = -1;
        uint8_t error = 99;
        EXPECT_EQ(TWellLayout::PageCount(c.Length, 0.01, c.YWideForUse, pages, error), c.Counted);
        EXPECT_EQ(pages, c.Pages);
        EXPECT_EQ(error, c.Error);
    }
    int32_t pages = 0;
    uint8_t error = 0;
    // Here the page length is given in metres: 25 m in steps of 10 m make three pages, while 25000
    // m would make 2500 and fail on the same limit.
    EXPECT_TRUE(TWellLayout::PageCountUserBreak(25, 10, pages, error));
    EXPECT_EQ(pages, 3);
    EXPECT_FALSE(TWellLayout::PageCountUserBreak(25000, 10, pages, error));
    EXPECT_EQ(error, 4);
}

// A frame at 1:100 whose master is a well column with a borehole from 0 to the depth.
struct TFrameWithWell
{
    // Builds a column that is ready to calculate, without reading a well from a database: the
    // depth, diameters and picture lists are put into the element directly, and its unique
    // pointers own the lists. The automatic range makes the pages follow the borehole's depth. At
    // 1:100 one unit stands for 0.01 m.
    explicit TFrameWithWell(double depth = 25)
    {
        Frame = TW_FakeGraphicGroup::Create();
        Scale = Frame->WithScaleParams();
        Scale->SetAutoScale(false);
        Scale->SetScale(100);
        Scale->SetAutoRange(true);
        Well = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawWell>());
        Well->SetElementPosition(100, 100, 800, 1100);
        // Both sides have to agree: the element's own flag and the frame's Master pointer. Tests
        // that take the role away from the well change both.
        Well->IsMaster = true;
        Frame->Master = Well;
        Well->AnyASBExist = true;
        Well->ASBMaxT = depth;
        Well->ASBMaxDum = 300;
        Well->ASBRohrBeg = 150;
        Well->ASBRohrAbst = 150;
        Well->ASBAPics = std::make_unique<TSVO_BackFillPics>();
        Well->ASBAPics->Insert(Section(0, depth, 300));
        Well->ASBRPics = std::make_unique<TSVO_WellPics>();
        Well->ASBRPics->Insert(Part(1, 0, depth, 100));
        Well->ASBTeufen = std::make_unique<TSVO_WellDepthPics>();
        *Well->ASBTeufen << 0.0 << depth;
    }
    void Calculate()
    {
        // A context without a target is enough for calculating, since nothing is painted.
        TWO_DeviceContext information(nullptr);
        Well->CalcDraw(information);
    }
    // Draws into a context that records each call as a line of text, so the tests can look for
    // "Polygon" or "TextOut" without comparing pixels. The column should have been calculated
    // before; if that failed, the record holds no polygons.
    QString Draw()
    {
        QStringList recorded;
        TWO_DeviceContext dc(nullptr, &recorded);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        Well->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
        return recorded.join(u'\n');
    }

    // Declared first, so the registries are set up before the frame and its elements and are
    // released after them. Scale and Well are plain pointers to objects held by Frame.
    TW_SignRegistriesScope Registries;
    std::unique_ptr<TW_FakeGraphicGroup> Frame;
    TWClass_ScaleParams* Scale = nullptr;
    TWClass_DrawWell* Well = nullptr;
};

TEST(WellPages, TheMasterCountsItsPagesFromItsDepth)
{
    TFrameWithWell frame;
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK) << int(frame.Well->CalcError);
    // Of the height of 1100, 100 units are not available for depths.
    EXPECT_EQ(frame.Well->YWideForUse, 1000);
    // 2500 units over pages of 999: 3 pages.
    EXPECT_EQ(frame.Frame->FlexPages.PageCount, 3);
    EXPECT_DOUBLE_EQ(frame.Well->GetPageBeg(1), 0);
    EXPECT_DOUBLE_EQ(frame.Well->GetPageEnd(1), 10);
    EXPECT_DOUBLE_EQ(frame.Well->GetPageBeg(3), 20);
    // The last page ends at the borehole's depth of 25 m and not at the full 30 m. Page 4 does not
    // exist and answers with 0.
    EXPECT_DOUBLE_EQ(frame.Well->GetPageEnd(3), 25);
    EXPECT_DOUBLE_EQ(frame.Well->GetPageEnd(4), 0);

    frame.Scale->SetUserBreak(true);
    frame.Scale->SetUserBreakBy(10);
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK);
    EXPECT_EQ(frame.Frame->FlexPages.PageCount, 3);
}

TEST(WellPages, PageErrorsLeaveTheColumnUncalculated)
{
    {
        SCOPED_TRACE("beyond 1000 pages");
        TFrameWithWell frame(20000);
        frame.Calculate();
        EXPECT_FALSE(frame.Well->CalcOK);
        EXPECT_EQ(frame.Well->CalcError, TWClass_GraphicElementar::CalcErrorTooManyPages);
    }
    {
        SCOPED_TRACE("no master");
        TFrameWithWell frame;
        frame.Well->IsMaster = false;
        frame.Frame->Master = nullptr;
        frame.Calculate();
        EXPECT_FALSE(frame.Well->CalcOK);
        EXPECT_EQ(frame.Well->CalcError, TWClass_GraphicElementar::CalcErrorNoMaster);
    }
    // Taking off the 100 units not available for depths, a height of 101 leaves a single unit, and
    // 50 and 0 leave less than nothing. None of them can hold a depth range.
    for (const int32_t yWide : {101, 50, 0}) {
        SCOPED_TRACE(yWide);
        TFrameWithWell frame;
        frame.Well->Basic()->SetYWide(yWide);
        frame.Calculate();
        EXPECT_FALSE(frame.Well->CalcOK);
        EXPECT_EQ(frame.Well->CalcError, TWClass_GraphicElementar::CalcErrorRangeDoesNotFit);
        // Not calculated: nothing but nothing-to-draw; no crash.
        EXPECT_FALSE(frame.Draw().contains(u"Polygon"_s));
        TWL_ProblemInfo problem;
        // The content of the answer is not checked; the call just has to get through on an element
        // without a calculated page.
        frame.Well->GetProblemInfo(problem);
    }
}

TEST(WellPages, WithoutTheAutomaticRangePageTwoHoldsTheSecondPageHeight)
{
    TFrameWithWell frame;
    frame.Scale->SetAutoRange(false);
    // The fixed range replaces the borehole's depth of 25 m. From 5 to 30 m the pages hold 5 to
    // 15, 15 to 25 and 25 to 30, so the last one is short.
    frame.Scale->SetRangeFrom(5);
    frame.Scale->SetRangeTo(30);
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK) << int(frame.Well->CalcError);
    // 20 m from 5 m on: 2000 units, 3 pages of 1000.
    EXPECT_EQ(frame.Frame->FlexPages.PageCount, 3);
    EXPECT_DOUBLE_EQ(frame.Well->GetPageBeg(1), 5);
    EXPECT_DOUBLE_EQ(frame.Well->GetPageEnd(1), 15);
    EXPECT_DOUBLE_EQ(frame.Well->GetPageBeg(2), 15);
    EXPECT_DOUBLE_EQ(frame.Well->GetPageEnd(2), 25);
    EXPECT_DOUBLE_EQ(frame.Well->GetPageEnd(3), 30);
}

TEST(WellPages, AFollowerTakesThePagesAndHeightOfItsMaster)
{
    TFrameWithWell frame(8);
    // The samples column becomes the master, in the flag and in the frame's pointer, and the well
    // turns into a follower.
    frame.Well->IsMaster = false;
    auto* samples = frame.Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSamples>());
    samples->SetElementPosition(1000, 100, 300, 1500);
    samples->IsMaster = true;
    frame.Frame->Master = samples;
    samples->PRBPics = std::make_unique<TSVO_SamplePics>();
    TDrawSign sign;
    sign.Reset();
    samples->PRBPics->Insert(new TSVO_SamplePic(sign, 0, u"Core"_s, u"BP1"_s, 1, 2, 1.0, 1.5));
    // A follower copies its pages from the master, so calculating it first has to fail. This fixes
    // the order: master first, then the others.
    frame.Calculate();
    EXPECT_FALSE(frame.Well->CalcOK);
    EXPECT_EQ(frame.Well->CalcError, TWClass_GraphicElementar::CalcErrorMasterNotCalculated);
    TWO_DeviceContext information(nullptr);
    samples->CalcDraw(information);
    ASSERT_TRUE(samples->CalcOK);
    // A height that differs from the master's on purpose; the calculation has to overwrite it.
    frame.Well->Basic()->SetYWide(900);
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK) << int(frame.Well->CalcError);
    // As high as the master below the zero line.
    EXPECT_EQ(frame.Well->Basic()->YWide() - frame.Well->Basic()->BasePY(),
              samples->Basic()->YWide() - samples->Basic()->BasePY());
    EXPECT_EQ(frame.Well->GetPageBeg(1), samples->GetPageBeg(1));
    EXPECT_EQ(frame.Well->GetPageEnd(1), samples->GetPageEnd(1));
    EXPECT_TRUE(frame.Draw().contains(u"Polygon"_s));
}

TEST(WellColumn, NamesPictureAndHelpOfTheElement)
{
    TFrameWithWell frame(10);
    TWClass_DrawWell& well = *frame.Well;
    EXPECT_EQ(well.Basic()->Ident(), WLOT_DrawWell);
    EXPECT_EQ(well.ClassImageIndex(), 83);
    EXPECT_EQ(well.GetUserClassName(), LocalizedString(1065));
    // The master carries an addition to its name, which disappears when the flag is cleared. A
    // name given by the user then replaces the class name.
    EXPECT_EQ(well.GetObjName(), LocalizedString(1065) + u' ' + LocalizedString(1082));
    well.IsMaster = false;
    EXPECT_EQ(well.GetObjName(), LocalizedString(1065));
    well.Basic()->SetElementName(u"Well P1"_s);
    EXPECT_EQ(well.GetUserClassName(), u"Well P1"_s);
    auto created = TW_Borlex::CreateRoot<TWClass_DrawWell>();
    EXPECT_EQ(created->HelpClassID(), 1327);
    EXPECT_EQ(created->Basic()->HelpClassID(), 1328);
    EXPECT_FALSE(created->HasPict());
    // Without a frame the element offers itself as the default entry of the tree; inside a frame
    // it hands over to the frame's scale settings.
    EXPECT_EQ(created->TreeViewUI_DefaultClass(), created.get());
    EXPECT_EQ(well.TreeViewUI_DefaultClass(), frame.Scale);
}

TEST(WellColumn, TableTextsNeedTheColumnAnd650AndA300WideWellDrawsWithoutThem)
{
    TFrameWithWell frame(10);
    TWClass_Well& parameters = *frame.Well->WellParams();
    parameters.WellHorScale()->SetUseConstantWide(true);
    parameters.WellHorScale()->SetConstantWide(100);
    int32_t wide = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    ASSERT_TRUE(frame.Well->GetMinElWide(-1, wide, top, bottom));
    // With -1 the element works out its own need: the constant column of 100 and 650 for the table
    // texts. Without those texts the need drops to 400.
    EXPECT_EQ(wide, 100 + 650);
    EXPECT_EQ(bottom, 10);
    parameters.WellText()->WellTextOptions()->SetDrawData(false);
    ASSERT_TRUE(frame.Well->GetMinElWide(-1, wide, top, bottom));
    EXPECT_EQ(wide, 400);

    // The default log's well: 300 wide, constant width 100, depths on, data texts off.
    frame.Well->Basic()->SetXWide(300);
    frame.Well->ASBElemente = std::make_unique<TSVO_WellTextPics>();
    frame.Well->ASBElemente->Insert(new TSVO_WellTextPic(2.0, 0, -1, -1, u"Casing PVC"_s, false));
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK) << int(frame.Well->CalcError);
    EXPECT_EQ(frame.Well->InnerRight - frame.Well->Basic()->BasePX(), 100);
    const QString drawn = frame.Draw();
    EXPECT_FALSE(drawn.contains(u"Casing PVC"_s)) << drawn.toStdString();
    // The depth labels are written.
    EXPECT_TRUE(drawn.contains(QRegularExpression(u"TextOut .* 10[.,]00"_s))) << drawn.toStdString();
    TWellPage window;
    // The data texts are switched off, so their absence from the drawing alone would not prove a
    // lack of room. The page window is therefore laid out again with the text list passed in
    // directly, and the 300 units still leave no place for a box.
    ASSERT_TRUE(frame.Well->PreparePage(1, false, window));
    TWellLayout layout(frame.Well->Geometry());
    layout.Compute(nullptr, nullptr, nullptr, nullptr, frame.Well->ASBElemente.get(), window);
    EXPECT_TRUE(layout.Texts.empty());
}

TEST(WellColumn, DepthLabelsCanShowElevations)
{
    TFrameWithWell frame(10);
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK);
    const QString depths = QString(frame.Draw()).replace(u',', u'.');
    // The depth has to follow straight after the blank, so a label of "-10.00" would not match.
    // Commas were replaced by points before, which makes the check independent of the locale.
    EXPECT_TRUE(depths.contains(QRegularExpression(u"TextOut [-\\d]+ [-\\d]+ 0 10\\.00"_s)))
        << depths.toStdString();
    // Without an object the elevation is 0: the labels go below it.
    frame.Well->WellParams()->WellText()->WellTextOptions()->SetAbsoluteDepth(true);
    EXPECT_TRUE(frame.Well->UseAbsoluteTiefenText());
    const QString elevations = QString(frame.Draw()).replace(u',', u'.');
    EXPECT_TRUE(elevations.contains(u" -10.00"_s)) << elevations.toStdString();
    frame.Well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(false);
    frame.Well->WellParams()->WellText()->WellTextOptions()->SetDrawData(false);
    frame.Calculate();
    EXPECT_FALSE(frame.Draw().contains(u"TextOut"_s));
    // Without labels the column keeps a margin of 150.
    EXPECT_EQ(frame.Well->Basic()->BasePX(), 150);
}

TEST(WellColumn, UseCenterAxisKeepsTheAxisWhenTheScaleChanges)
{
    TFrameWithWell frame(10);
    TWClass_WellHorScale& scale = *frame.Well->WellParams()->WellHorScale();
    scale.SetUseCenterAxis(true);
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK);
    // The axis on the page, made up of the element's position and the axis inside it. Changing the
    // scale from 10 to 20 narrows the column from 300 to 150 and moves its inner axis from 150 to
    // 75, so the element has to shift right by 75 to keep this sum.
    const auto axisX = [&frame] {
        return frame.Well->Basic()->XPos() + TWellLayout(frame.Well->Geometry()).Axis();
    };
    // The first calculation is needed because it stores the width of 300; a new scale object holds
    // -1 and gives no former width to compare with.
    const int32_t before = axisX();
    EXPECT_EQ(scale.LastGraphicWidth(), 300);
    scale.SetScale(20);
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK);
    EXPECT_EQ(scale.LastGraphicWidth(), 150);
    EXPECT_EQ(axisX(), before);
}

TEST(WellColumn, TheScaleAndThePipeLengthsAreMacroValues)
{
    TFrameWithWell frame(10);
    // String 3 runs from 1.5 to 4 m, which gives the 2.50 in value 26. Values 24 to 32 hold the
    // lengths of strings 1 to 9, so 24 is the 10 m of string 1 and 32, a string without pipes, is
    // 0. Value 6 is the factor that follows from the percent: 1 - 20 / 100 = 0.80.
    frame.Well->ASBRPics->Insert(Part(3, 1.5, 4, 100));
    frame.Well->WellParams()->WellHorScale()->SetScale(25);
    frame.Well->WellParams()->WellHorScale()->SetBoreHolePercent(-20);
    TLTO_CalculatedLocTypeVars values;
    frame.Well->INFO_AddMacroParameters(values);
    EXPECT_EQ(values.GetValue(4), u"1:25"_s);
    EXPECT_EQ(values.GetValue(5), u"-20"_s);
    EXPECT_EQ(QString(values.GetValue(6)).replace(u',', u'.'), u"0.80"_s);
    EXPECT_EQ(QString(values.GetValue(24)).replace(u',', u'.'), u"10.00"_s);
    EXPECT_EQ(QString(values.GetValue(26)).replace(u',', u'.'), u"2.50"_s);
    EXPECT_EQ(QString(values.GetValue(32)).replace(u',', u'.'), u"0.00"_s);
    // A value already given stays.
    TLTO_CalculatedLocTypeVars given;
    auto* scale = new TLTO_CalculatedLocTypeVar(4);
    scale->Value = u"1:50"_s;
    given.Insert(scale);
    frame.Well->INFO_AddMacroParameters(given);
    EXPECT_EQ(given.GetValue(4), u"1:50"_s);
}

TEST(WellColumn, ANewHorizontalScaleKeepsTheAxisInPlace)
{
    TFrameWithWell frame(10);
    TWClass_WellHorScale& scale = *frame.Well->WellParams()->WellHorScale();
    // Saving makes the current settings the reference, so the call below finds no change and
    // returns false.
    scale.SaveParams();
    EXPECT_FALSE(frame.Well->SetNewHorScale());
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK);
    const int32_t x = frame.Well->Basic()->XPos();
    const int32_t wide = frame.Well->Basic()->XWide();
    scale.SetScale(20);
    TWRect update;
    ASSERT_TRUE(frame.Well->SetNewHorScale(update));
    // From 300 to 150 wide: 75 to the right.
    EXPECT_EQ(frame.Well->Basic()->XPos(), x + 75);
    // Moving right by 75 and giving up 75 of width leaves the element's right edge where it was.
    EXPECT_EQ(frame.Well->Basic()->XWide(), wide - 75);
    EXPECT_EQ(scale.LastGraphicWidth(), 150);
    EXPECT_FALSE(scale.ParamsChanged());
    // The area to repaint has to include the old left edge, or parts of the wider column would
    // remain on the screen.
    EXPECT_LE(update.Left, x);
}

TEST(WellColumn, MovingTheColumnShowsItsCornersAndTheColumnItself)
{
    TFrameWithWell frame(10);
    frame.Calculate();
    ASSERT_TRUE(frame.Well->CalcOK);
    QStringList recorded;
    TWO_DeviceContext dc(nullptr, &recorded);
    // The last two arguments shift the outline by 10 across and 20 down while the element itself
    // stays in place, which is why the expected rectangle adds them.
    frame.Well->DrawFaks(dc, fm_draw, TWO_System::CreatePage(2100, 2970), 0, 10, 20);
    const TWClass_GraphicBasic& basic = *frame.Well->Basic();
    // Four corners of two arms each, and the column from its left margin to its inner right (the
    // device rectangle holds its right and bottom edges).
    EXPECT_EQ(recorded.filter(u"Line"_s).size(), 8) << recorded.join(u'\n').toStdString();
    const QString band = u"Rectangle %1 %2 %3 %4"_s.arg(basic.BeginPX() + 10)
                             .arg(basic.YPos() + 20)
                             .arg(basic.XPos() + frame.Well->InnerRight + 10 + 1)
                             .arg(basic.YBottom() + 20 + 1);
    EXPECT_TRUE(recorded.contains(band)) << band.toStdString() << "\n" << recorded.join(u'\n').toStdString();
    // Emptied first, so that the check below sees just what the erase mode records, which is
    // nothing.
    recorded.clear();
    frame.Well->DrawFaks(dc, fm_erase, TWO_System::CreatePage(2100, 2970), 0, 10, 20);
    EXPECT_TRUE(recorded.isEmpty());
}

TEST(WellColumn, BadWellTablesGiveAPictureOrAnErrorNeverACrash)
{
    struct TCase
    {
        const char* Name;
        int32_t Diameter;
        double Top;
        double Bottom;
        int16_t Percent;
    };
    const TCase cases[] = {
        {"diameter 0", 0, 1, 5, 0},
        {"diameter -1", -1, 1, 5, 0},
        {"diameter 10^9", 1000000000, 1, 5, 0},
        {"top below bottom", 200, 6, 2, 0},
        {"percent -500", 200, 1, 5, -500},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFrameWithWell frame(10);
        frame.Well->WellParams()->WellHorScale()->SetBoreHolePercent(c.Percent);
        // The largest diameter is kept at 0 or above, while the section and the parts below still
        // carry the raw value, such as -1.
        frame.Well->ASBMaxDum = std::max(c.Diameter, 0);
        frame.Well->ASBAPics->Insert(Section(c.Top, c.Bottom, c.Diameter));
        // Each draw type from 1 to 20 gets the bad values once, spread over strings 1 to 3, so
        // that every one of these drawing branches meets them. The regular section and pipe of the
        // frame stay in the lists beside them.
        for (int32_t type = 1; type <= 20; ++type) {
            TSVO_WellPic* part = Part(1 + type % 3, c.Top, c.Bottom, c.Diameter, type);
            part->HGBLDum = c.Diameter;
            part->Ws = c.Diameter / 10;
            frame.Well->ASBRPics->Insert(part);
        }
        frame.Calculate();
        ASSERT_TRUE(frame.Well->CalcOK) << int(frame.Well->CalcError);
        // A width that ran past the integer range, as a diameter of 10^9 might cause, would show
        // up as a negative number.
        EXPECT_GE(frame.Well->WellParams()->WellHorScale()->LastGraphicWidth(), 0);
        // The calculation uses a factor of 0.01 in place of -500 percent, but the setting itself
        // keeps the value that was entered.
        EXPECT_EQ(frame.Well->WellParams()->WellHorScale()->BoreHolePercent(), c.Percent);
        const QString drawn = frame.Draw();
        EXPECT_FALSE(drawn.isEmpty());
    }
}

} // namespace WellColumnTestCases
