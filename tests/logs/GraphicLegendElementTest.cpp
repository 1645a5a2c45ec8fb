// The graphic legend element: its source, the grid its items are laid out in, the alignment of the
// grid, fixed text widths and the sub-elements it is drawn through.

#include "TW_FakeGraphic.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/legends/TW_LegendSymbols.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawSymbolLog.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// An element that keeps a legend of its own, as the measured-curve element does.
class TLegendTestSource : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TLegendTestSource)

public:
    void InitProperties() override
    {
        // The base runs first, so the ident set after it is the one that stays.
        TWClass_GraphicElementar::InitProperties();
        Basic()->SetIdent(WLOT_DrawDataSequence);
    }
    // Hands out a pointer into the source's own list. It is valid only while the source lives, and
    // a source without items returns an empty list, not null.
    TWClass_LegendItems* LEGEND_GetItems() override { return Items.get(); }
    std::unique_ptr<TWClass_LegendItems> Items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
};

BORLEX_CLASS_IMPL(TLegendTestSource, TWClass_GraphicElementar)

namespace GraphicLegendElementTestDetail {

// A source and a legend side by side in one object frame, linked by the source's element name
// alone. A test changes the items or options, runs Calculate and then reads the results from the
// legend.
struct TLegendFrame
{
    TLegendFrame()
    {
        // The member initializers have run by now, so Graphic exists although it is declared at
        // the end. Add takes the new element over and returns a plain pointer to it.
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Source = Frame->Add(TW_Borlex::CreateRoot<TLegendTestSource>());
        Source->SetElementPosition(100, 100, 200, 200);
        Source->Basic()->SetElementName(u"Curves"_s);
        Legend = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawGraphicLegend>());
        // The tests' expected page positions start from this corner, x 100 and y 400. The height
        // of 100 is only a start value: a successful calculation sets it from the rows.
        Legend->SetElementPosition(100, 400, 1000, 100);
        // Written in lower case while the element is named "Curves": the link has to be found
        // without regard to case.
        Options()->SetSourceElementName(u"curves"_s);
    }
    TWClass_LegendOptions* Options() const { return Legend->GraphicLegend()->LegendOptions(); }
    TWClass_LegendItemStructure* Structure() const { return Legend->GraphicLegend()->LegendItemStructure(); }
    // Items with a symbol filling its cell, texts "Item 1" ...
    void AddItems(int count, const QString& text = u"Item "_s)
    {
        for (int i = 1; i <= count; ++i) {
            // An empty text gives items without any text, not items showing a bare number.
            TWClass_LegendItem* item = Source->Items->AddItem(
                text.isEmpty() ? QString() : text + QString::number(i), legit_NotSpecified);
            auto* symbol = item->LegendSymbols()->AddClassToCollection<TWClass_DataSeqSymbol>();
            // A size of -1 stands for the size of the cell's symbol rectangle, in each direction
            // on its own.
            symbol->SetXWide(-1);
            symbol->SetYWide(-1);
        }
    }
    // Works without a painter, as calculating only measures. CalcOK, the runtime items, the
    // rectangles and the element's size come from this run, so it has to be repeated after a
    // change of source or options before they are read.
    void Calculate()
    {
        TWO_DeviceContext information(nullptr);
        Legend->CalcDraw(information);
    }
    TWL_ProblemInfo Problem() const
    {
        TWL_ProblemInfo problem;
        Legend->GetProblemInfo(problem);
        return problem;
    }
    // The sub-elements the legend draws through.
    std::unique_ptr<TWClass_GraphicObjects> Elements() const
    {
        auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
        // The list is not part of the layout tree, so it is given the graphic as its parent before
        // the legend fills it.
        elements->SetParentBorlex(Graphic.get());
        Legend->DRAW_GetElementList(elements.get(), TWO_System::CreatePage(2100, 2970), 0);
        return elements;
    }
    // Text heights depend on the font at hand, so the tests derive row heights from this value
    // instead of fixed numbers. It is 0 before a calculation or without items.
    int32_t MaxTextHeight() const
    {
        int32_t high = 0;
        const TWClass_LegendItems* items = Legend->RuntimeLegendItems();
        for (qsizetype i = 0; i < items->Count(); ++i)
            high = std::max(high, items->Item(i)->TextSizeY);
        return high;
    }

    // Owns the whole tree. The three pointers below only point into it, and one whose element is
    // freed must not be used again.
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    TLegendTestSource* Source = nullptr;
    TWClass_DrawGraphicLegend* Legend = nullptr;
};

// Picks the elements of one type, derived types included, in the order of the list; tests rely on
// that order when they take the first or second match. The pointers belong to the list, so it must
// outlive the result.
template <class T> std::vector<T*> ElementsOf(const TWClass_GraphicObjects& elements)
{
    std::vector<T*> found;
    for (qsizetype i = 0; i < elements.Count(); ++i)
        if (auto* element = dynamic_cast<T*>(elements.CollectionItemClass(i)))
            found.push_back(element);
    return found;
}

TEST(GraphicLegendElement, AMissingSourceOrOneWithoutItemsIsReported)
{
    TLegendFrame frame;
    // The items added next do not help: without a name no source is looked for, and this has a
    // problem number of its own.
    frame.Options()->SetSourceElementName(QString());
    frame.AddItems(2);
    frame.Calculate();
    EXPECT_FALSE(frame.Legend->CalcOK);
    EXPECT_EQ(frame.Problem().TheProblem, 3868);
    EXPECT_EQ(frame.Problem().TheLoesung, 3869);

    frame.Options()->SetSourceElementName(u"Nobody"_s);
    frame.Calculate();
    EXPECT_FALSE(frame.Legend->CalcOK);
    EXPECT_EQ(frame.Problem().TheProblem, 3870);
    EXPECT_EQ(frame.Problem().TheLoesung, 3871);

    // A source without items, and one with: only the latter is calculated.
    TLegendFrame empty;
    // The source is found here but has no items, which is reported with the same number as a name
    // that nobody bears.
    empty.Calculate();
    EXPECT_FALSE(empty.Legend->CalcOK);
    EXPECT_EQ(empty.Problem().TheProblem, 3870);
    empty.AddItems(1);
    empty.Calculate();
    EXPECT_TRUE(empty.Legend->CalcOK);
    EXPECT_NE(empty.Problem().TheProblem, 3870);
    EXPECT_NE(empty.Problem().TheProblem, 3868);
    EXPECT_TRUE(empty.Legend->Link_IsLinkedTo(u"CURVES"_s));
    EXPECT_FALSE(empty.Legend->Link_IsLinkedTo(QString()));
    EXPECT_EQ(empty.Legend->GetCalculationLevel(), 1);
}

TEST(GraphicLegendElement, ASourceThatWasDeletedLeavesTheLegendUncalculated)
{
    TLegendFrame frame;
    frame.AddItems(3);
    frame.Calculate();
    ASSERT_TRUE(frame.Legend->CalcOK);
    ASSERT_EQ(frame.Legend->RuntimeLegendItems()->Count(), 3);
    // The element is freed while the legend's options still name it, so the next calculation meets
    // a name without an element, the same case as "Nobody" above.
    frame.Frame->Children()->FreeCollectionItem(frame.Source);
    frame.Source = nullptr;
    frame.Calculate();
    EXPECT_FALSE(frame.Legend->CalcOK);
    // The three items of the first run must go as well, or the legend would go on showing a source
    // that no longer exists.
    EXPECT_EQ(frame.Legend->RuntimeLegendItems()->Count(), 0);
    EXPECT_EQ(frame.Problem().TheProblem, 3870);
    // Drawing shows only the error outline, no stale cells.
    QStringList recorded;
    // Without a painter the context writes what is drawn into the string list, where item texts
    // can be searched for.
    TWO_DeviceContext dc(nullptr, &recorded);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    frame.Legend->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    EXPECT_FALSE(recorded.isEmpty());
    EXPECT_FALSE(recorded.join(u'\n').contains(u"Item"_s));
    EXPECT_EQ(frame.Elements()->Count(), 1);
}

// The distance from cell to cell is 100 + 200 + 2 * 50 = 400. Two columns need 2 * 400 + 60 - 50 =
// 810 of the 1000 units, three would need 1210, so five items fill rows of 2, 2 and 1.
TEST(GraphicLegendElement, FiveItemsInTheRoomOfTwoCellsTakeThreeRows)
{
    TLegendFrame frame;
    frame.AddItems(5);
    // Every text 200 wide: a cell is symbol 100 + text 200 + two gaps of 50.
    frame.Options()->SetUseFixedWidth(true);
    frame.Options()->SetFixedWidth(200);
    frame.Calculate();
    ASSERT_TRUE(frame.Legend->CalcOK);
    // A row is as high as the symbol (50) or the highest text, whichever is more, plus the gap of
    // 50 to the next row.
    const int32_t cellH = std::max(50, frame.MaxTextHeight()) + 50;
    EXPECT_EQ(frame.Legend->Basic()->XWide(), 1000);
    // The grid's frame is narrower than the element, which keeps its 1000: 810, from two cells and
    // the side margins of 30 each, less the gap after the last column.
    EXPECT_EQ(frame.Legend->m_Rahmen.Right - frame.Legend->m_Rahmen.Left, 2 * 400 + 60 - 50);
    // Margins of 20 above and below, and no gap after the last row. With texts up to 50 high a row
    // takes 100, which makes 300 + 40 - 50 = 290.
    EXPECT_EQ(frame.Legend->Basic()->YWide(), 3 * cellH + 40 - 50);
    const TWClass_LegendItems* items = frame.Legend->RuntimeLegendItems();
    // Row by row: the third item starts the second row in the first column.
    EXPECT_EQ(items->Item(1)->SymbolRect.Left, 30 + 400);
    EXPECT_EQ(items->Item(2)->SymbolRect.Left, 30);
    EXPECT_EQ(items->Item(4)->SymbolRect.Top, 20 + 2 * cellH);
    EXPECT_EQ(items->Item(0)->TextRect.Left, 30 + 100 + 50);

    // Too narrow for one cell: the legend widens to one column.
    frame.Legend->Basic()->SetXWide(100);
    frame.Calculate();
    // The widened element keeps the gap after its one column: 460, not 410. The height below still
    // drops the gap after the last row.
    EXPECT_EQ(frame.Legend->Basic()->XWide(), 400 + 60);
    EXPECT_EQ(frame.Legend->Basic()->YWide(), 5 * cellH + 40 - 50);
}

// The spare width is 910 - 810 = 100. Alignment 0 leaves it on the right, 1 halves it, 2 puts it
// on the left, and the unknown value 7 acts like 0.
TEST(GraphicLegendElement, TheAlignmentShiftsTheGridInsideTheElement)
{
    const struct
    {
        uint8_t Align;
        // Shift of the grid's left edge against the element's, 0 or more; XDiff2 is that of the
        // right edge, 0 or less. Their difference is the spare width: 50 - (-50) = 100 when
        // centred.
        int32_t XDiff1;
        int32_t XDiff2;
    } cases[] = {{0, 0, -100}, {1, 50, -50}, {2, 100, 0}, {7, 0, -100}};
    for (const auto& c : cases) {
        TLegendFrame frame;
        frame.AddItems(2);
        frame.Options()->SetUseFixedWidth(true);
        frame.Options()->SetFixedWidth(200);
        frame.Options()->SetAlign(c.Align);
        // Two cells need 810: 100 to spare.
        frame.Legend->Basic()->SetXWide(910);
        frame.Calculate();
        ASSERT_TRUE(frame.Legend->CalcOK);
        // The cast makes a failure print the alignment as a number; a uint8_t would come out as a
        // character.
        EXPECT_EQ(frame.Legend->m_XDiff1, c.XDiff1) << int(c.Align);
        EXPECT_EQ(frame.Legend->m_XDiff2, c.XDiff2) << int(c.Align);
        const auto elements = frame.Elements();
        const std::vector<TWClass_DrawRectangle*> frames = ElementsOf<TWClass_DrawRectangle>(*elements);
        ASSERT_FALSE(frames.empty());
        // The first rectangle in the list is the frame around the grid. It moves with the
        // alignment but keeps its width of 810.
        EXPECT_EQ(frames.front()->Basic()->XPos(), 100 + c.XDiff1);
        EXPECT_EQ(frames.front()->Basic()->XWide(), 810);
        EXPECT_EQ(frames.front()->Basic()->YPos(), 400);
        EXPECT_EQ(frames.front()->Basic()->YWide(), frame.Legend->Basic()->YWide());
    }
}

// Symbol, text and gap are all 0 wide, so without a smallest width of 1 the cells would lie on top
// of each other.
TEST(GraphicLegendElement, ACellWithoutWidthCountsAsOneUnit)
{
    TLegendFrame frame;
    frame.AddItems(3, QString());
    frame.Structure()->SetSymbolWidth(0);
    frame.Options()->SetElementSpaceX(0);
    frame.Calculate();
    ASSERT_TRUE(frame.Legend->CalcOK);
    // Three cells of one unit side by side in one row.
    EXPECT_EQ(frame.Legend->m_Rahmen.Right - frame.Legend->m_Rahmen.Left, 3 + 60);
    // One row: symbol height 50 and gap 50, margins 40, less the last gap, makes 90. The vertical
    // gap is still 50, as only the horizontal one was set to 0.
    EXPECT_EQ(frame.Legend->Basic()->YWide(), 50 + 50 + 40 - 50);
    EXPECT_EQ(frame.Legend->RuntimeLegendItems()->Item(2)->SymbolRect.Left, 30 + 2);
}

TEST(GraphicLegendElement, FixedWidthTextsWrapAtThatWidth)
{
    TLegendFrame frame;
    frame.Source->Items->AddItem(u"Sand"_s, legit_NotSpecified);
    frame.Source->Items->AddItem(
        u"Sand, slightly silty, with gravel and some stones, dense, moist, grey-brown"_s, legit_NotSpecified);
    frame.Options()->SetUseFixedWidth(true);
    frame.Options()->SetFixedWidth(500);
    // Room for one column: a cell takes 100 + 500 + 2 * 50 = 700, so the two texts stand one above
    // the other.
    frame.Legend->Basic()->SetXWide(800);
    frame.Calculate();
    ASSERT_TRUE(frame.Legend->CalcOK);
    const TWClass_LegendItems* items = frame.Legend->RuntimeLegendItems();
    // The fixed width is not just an upper limit: the short text is given the full 500 too.
    EXPECT_EQ(items->Item(0)->TextSizeX, 500);
    EXPECT_EQ(items->Item(1)->TextSizeX, 500);
    EXPECT_GE(items->Item(1)->TextSizeY, 2 * items->Item(0)->TextSizeY);
    const auto elements = frame.Elements();
    const std::vector<TWClass_DrawText*> texts = ElementsOf<TWClass_DrawText>(*elements);
    ASSERT_EQ(texts.size(), 2u);
    for (const TWClass_DrawText* text : texts) {
        // The drawn text has to break as the measured one did, or it would run out of the height
        // reserved for it.
        EXPECT_TRUE(text->TextParams()->WordBreak());
        EXPECT_LE(text->Basic()->XWide(), 500);
    }
    EXPECT_GE(texts[1]->Basic()->YWide(), 2 * texts[0]->Basic()->YWide());

    // Without fixed width the long text stays on one line.
    frame.Options()->SetUseFixedWidth(false);
    // Wide enough for the long text on a single line.
    frame.Legend->Basic()->SetXWide(3000);
    frame.Calculate();
    EXPECT_GT(frame.Legend->RuntimeLegendItems()->Item(1)->TextSizeX, 500);
    EXPECT_LT(frame.Legend->RuntimeLegendItems()->Item(1)->TextSizeY,
              2 * frame.Legend->RuntimeLegendItems()->Item(0)->TextSizeY);
}

TEST(GraphicLegendElement, SymbolsFillTheirCellWhereAskedAndLinesRunAcrossIt)
{
    TLegendFrame frame;
    TWClass_LegendItem* item = frame.Source->Items->AddItem(u"Filled"_s, legit_NotSpecified);
    auto* filling = item->LegendSymbols()->AddClassToCollection<TWClass_DataSeqSymbol>();
    filling->SetXWide(-1);
    filling->SetYWide(-1);
    auto* small = item->LegendSymbols()->AddClassToCollection<TWClass_DataSeqSymbol>();
    small->SetXWide(30);
    small->SetYWide(20);
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    // The line is passed by reference and stays with the test.
    item->AddLineLegendSymbol(*line);
    frame.Calculate();
    ASSERT_TRUE(frame.Legend->CalcOK);
    // Cell rectangles count from the element's corner; the checks below add 100 and 400 to reach
    // page positions.
    const TWRect cell = frame.Legend->RuntimeLegendItems()->Item(0)->SymbolRect;
    const auto elements = frame.Elements();
    const std::vector<TWClass_DrawSymbol*> symbols = ElementsOf<TWClass_DrawSymbol>(*elements);
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[0]->Basic()->XWide(), cell.Right - cell.Left);
    EXPECT_EQ(symbols[0]->Basic()->YWide(), cell.Bottom - cell.Top);
    // A symbol's position is its middle, hence half of the cell's 100 by 50 units on top of its
    // left and upper edge. The shift of the alignment counts in x only.
    EXPECT_EQ(symbols[0]->Basic()->XPos(), 100 + frame.Legend->m_XDiff1 + cell.Left + 50);
    EXPECT_EQ(symbols[0]->Basic()->YPos(), 400 + cell.Top + 25);
    EXPECT_EQ(symbols[1]->Basic()->XWide(), 30);
    EXPECT_EQ(symbols[1]->Basic()->YWide(), 20);
    const std::vector<TWClass_DrawLine*> lines = ElementsOf<TWClass_DrawLine>(*elements);
    ASSERT_EQ(lines.size(), 1u);
    // The line runs level through the middle of the cell, from its left to its right edge.
    EXPECT_EQ(lines[0]->P1().y(), 400 + cell.Top + (cell.Bottom - cell.Top) / 2);
    EXPECT_EQ(lines[0]->P2().x() - lines[0]->P1().x(), cell.Right - cell.Left);
}

TEST(GraphicLegendElement, TheObjectFrameLegendComputesItsOwnHeight)
{
    TLegendFrame frame;
    // Seven marks of a symbol column beside, collected into the frame's legend.
    auto* column = frame.Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSymbolLog>());
    column->SetElementPosition(600, 100, 30, 200);
    column->GrfPics = std::make_unique<TSVO_SpecialPics>();
    for (int i = 0; i < 7; ++i) {
        auto* picture = new TSVO_SpecialPic(i, i + 1);
        // The slots are initialised first; the mark then goes into slot 0, with a type and a text
        // of its own, so that seven different entries reach the legend.
        InitConsistencyRefs(picture->Konsistenz);
        picture->Konsistenz[0].DrType = uint8_t(1 + i);
        picture->Konsistenz[0].LegendText = u"Mark "_s + QChar(u'A' + i);
        column->GrfPics->Insert(picture);
    }
    // Has to run before the legend is calculated: it fills the frame's own legend, which the
    // special source name below refers to in place of an element.
    frame.Frame->LEGEND_FinalCalculation();
    frame.Options()->SetSourceElementName(u"%ObjectFrameLegend"_s);
    frame.Options()->SetElementSpaceY(20);
    frame.Structure()->Font()->SetFontSize(8);
    // Narrower than one cell on purpose: the legend widens to a single column, from which the cell
    // width is read, as it depends on the font.
    frame.Legend->Basic()->SetXWide(100);
    frame.Calculate();
    ASSERT_TRUE(frame.Legend->CalcOK);
    ASSERT_EQ(frame.Legend->RuntimeLegendItems()->Count(), 7);
    // One column: the width of one cell; room for three columns then.
    const int32_t cellW = frame.Legend->Basic()->XWide() - 60;
    // The width of a three-column grid without its last gap; seven items then take rows of 3, 3
    // and 1.
    frame.Legend->Basic()->SetXWide(3 * cellW + 60 - 50);
    // A height far too small, to show that the result comes from the rows and not from the stored
    // value.
    frame.Legend->Basic()->SetYWide(10);
    frame.Calculate();
    ASSERT_TRUE(frame.Legend->CalcOK);
    // A condition for the next check: with a higher text the row would be more than 50 + 20 = 70.
    EXPECT_LE(frame.MaxTextHeight(), 50);
    // Three rows of max(50, text) + 20, with the margins 2 x 20, less one gap.
    EXPECT_EQ(frame.Legend->Basic()->YWide(), 3 * 70 + 40 - 20);
    EXPECT_NEAR(frame.Legend->Basic()->YWide(), 230, 10);
}

TEST(GraphicLegendElement, NamesStyleAndStorage)
{
    TLegendFrame frame;
    EXPECT_EQ(frame.Legend->GetUserClassName(), u"Legend"_s);
    EXPECT_EQ(frame.Legend->TreeViewUI_DefaultClass(), frame.Options());
    frame.Options()->SetFixedWidth(640);
    frame.Options()->SetAlign(2);
    // Creates the element by its class number, as a stored layout names it. The pointer got by the
    // cast belongs to this object and is null if the number stands for another class.
    const std::unique_ptr<TW_Borlex> loaded = TW_ClassRegistry::Current().CreateClassByNumber(485);
    auto* copy = dynamic_cast<TWClass_DrawGraphicLegend*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    copy->LoadFromBytes(frame.Legend->SaveToBytes());
    EXPECT_EQ(copy->GraphicLegend()->LegendOptions()->SourceElementName(), u"curves"_s);
    EXPECT_EQ(copy->GraphicLegend()->LegendOptions()->FixedWidth(), 640);
    EXPECT_EQ(copy->GraphicLegend()->LegendOptions()->Align(), 2);
    EXPECT_EQ(copy->Basic()->Ident(), WLOT_DrawGraphicLegend);
    // The copy has its options but was never calculated, so it has no runtime items.
    EXPECT_EQ(copy->RuntimeLegendItems()->Count(), 0);
}

} // namespace GraphicLegendElementTestDetail
