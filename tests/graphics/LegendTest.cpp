/*
 * Checks the legend without drawing it: default settings, the arithmetic of the cell layout, which
 * items the log data produce, and how items are sorted, merged and collected from the children of
 * a group. The layout tests set text sizes by hand and pass the largest ones to
 * CalculatePositions, so their expected numbers depend on no font. The merging tests tell symbols
 * apart by fill colour alone. Tests that make consistency or groundwater items open a
 * TW_SignRegistriesScope first.
 */
#include "TTestLegendChild.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/legends/TW_LegendSymbols.h"
#include "graphics/elements/legends/TW_SymbolText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "logdata/TSVO_GWaterPics.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace LegendTestDetail {

// A legend with the spacing of the cases: gaps 50, margins 30 and 20, symbol 100 x 50.
std::unique_ptr<TWClass_GraphicLegend> Legend(uint8_t arrangement)
{
    // Only the arrangement is set. The spacing comes from the class defaults, which
    // TheDefaultsHold pins down; a changed default shifts the expected rectangles of the layout
    // tests.
    auto legend = TW_Borlex::CreateRoot<TWClass_GraphicLegend>();
    legend->LegendItemStructure()->SetTextAlign(arrangement);
    return legend;
}

std::unique_ptr<TWClass_LegendItems> ItemsOfWidths(const std::vector<int32_t>& widths, int32_t height = 40)
{
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    for (const int32_t width : widths) {
        TWClass_LegendItem* item = items->AddItem(u"Item"_s, legit_LayerMainSign);
        item->TextSizeX = width;
        item->TextSizeY = height;
    }
    return items;
}

TEST(Legend, TheDefaultsHold)
{
    auto legend = TW_Borlex::CreateRoot<TWClass_GraphicLegend>();
    const TWClass_LegendOptions* options = legend->LegendOptions();
    EXPECT_EQ(options->ElementSpaceX(), 50);
    EXPECT_EQ(options->ElementSpaceY(), 50);
    EXPECT_EQ(options->Align(), 1);
    EXPECT_EQ(options->BorderSpaceX(), 30);
    EXPECT_EQ(options->BorderSpaceY(), 20);
    EXPECT_FALSE(options->UseFixedWidth());
    // The 500 is kept although the fixed width is switched off, and it has no influence on the
    // layouts below, which come out 1210, 460 or 60 wide.
    EXPECT_EQ(options->FixedWidth(), 500);
    EXPECT_EQ(legend->LegendItemStructure()->TextAlign(), 1);
    EXPECT_EQ(legend->LegendItemStructure()->SymbolWidth(), 100);
    EXPECT_EQ(legend->LegendItemStructure()->SymbolHeight(), 50);
    EXPECT_EQ(legend->LegendStartOffsetX(), -200);
    // In sixteen unsigned bits -200 wraps to 65536 - 200 = 65336.
    EXPECT_EQ(uint16_t(legend->LegendStartOffsetX()), 65336);
    EXPECT_EQ(legend->LegendEndOffsetX(), 200);
    EXPECT_EQ(legend->HelpClassID(), 2701);
    EXPECT_EQ(options->HelpClassID(), 2696);
}

TEST(Legend, SevenItemsInThreeColumns)
{
    auto legend = Legend(1);
    auto items = ItemsOfWidths({200, 120, 200, 80, 200, 200, 150});
    int32_t sizeX = 1300;
    int32_t sizeY = 0;
    // sizeX is the available width on entry and the used width on return. Of 1300, the margins
    // leave 1240, room for three cells of 400. Seven items then need three rows, and the gap after
    // the last column and row is dropped, giving 1210 x 290.
    items->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
    // CellW = 100 + 200 + 2 x 50 = 400, CellH = max(50, 40) + 50 = 100.
    EXPECT_EQ(sizeX, 3 * 400 + 60 - 50);
    EXPECT_EQ(sizeY, 3 * 100 + 40 - 50);
    // The fourth item opens the second row; the symbol is the taller part.
    const TWClass_LegendItem* fourth = items->Item(3);
    // The second row starts at 20 + 100 = 120. The text begins one gap after the symbol, at 130 +
    // 50 = 180, and is centred on it: 120 + 25 - 20 = 125. Its rectangle spans the widest text,
    // 200, although this item's own text is 80 wide.
    EXPECT_EQ(fourth->SymbolRect, (TWRect{30, 120, 130, 170}));
    EXPECT_EQ(fourth->TextRect, (TWRect{180, 120 + 25 - 20, 380, 125 + 40}));
    const TWClass_LegendItem* seventh = items->Item(6);
    EXPECT_EQ(seventh->SymbolRect.Left, 30);
    EXPECT_EQ(seventh->SymbolRect.Top, 220);
}

struct TArrangementCase
{
    uint8_t Arrangement;
    TWRect Symbol;
    TWRect Text;
};

// Arrangement 0 puts the text left of the symbol and right-aligned: it starts at 30 + 200 - 120 =
// 110 and ends at 230, one gap before the symbol at 280. Arrangement 1 puts the symbol first, and
// its text rectangle keeps the largest size, 200 x 60, instead of the item's 120 x 30. In both,
// the symbol drops by (60 - 50) / 2 = 5 and the text by (60 - 30) / 2 = 15.
TEST(Legend, EachArrangementPlacesSymbolAndText)
{
    // One item of 120 x 30 in a legend whose texts are at most 200 x 60 (the text is taller than
    // the symbol, so the symbol is centred on it).
    const TArrangementCase cases[] = {
        {0, {30 + 200 + 50, 20 + 5, 30 + 250 + 100, 20 + 55}, {30 + 80, 20 + 15, 30 + 200, 20 + 45}},
        {1, {30, 20 + 5, 130, 20 + 55}, {180, 20 + 15, 380, 20 + 15 + 60}},
        {2,
         {30 + 40 + 60 - 50, 20 + 60 + 50, 30 + 40 + 60 + 50, 20 + 60 + 50 + 50},
         {30 + 40, 20, 30 + 160, 80}},
        {3, {30 + 40 + 60 - 50, 20, 30 + 40 + 60 + 50, 70}, {30 + 40, 70 + 50, 30 + 160, 70 + 50 + 60}},
    };
    // Arrangement 2 has the text above the symbol, arrangement 3 below it. Both are centred on x =
    // 30 + 100 = 130, so the text runs from 70 to 190 and the symbol from 80 to 180. The text
    // rectangle takes the full 60 in height.
    for (const TArrangementCase& c : cases) {
        auto legend = Legend(c.Arrangement);
        auto items = ItemsOfWidths({120}, 30);
        int32_t sizeX = 2000;
        int32_t sizeY = 0;
        items->CalculatePositions(*legend, sizeX, sizeY, 200, 60);
        // The cast makes a failure print the arrangement as a number; a uint8_t would be streamed
        // as a character.
        EXPECT_EQ(items->Item(0)->SymbolRect, c.Symbol) << int(c.Arrangement);
        EXPECT_EQ(items->Item(0)->TextRect, c.Text) << int(c.Arrangement);
    }
}

TEST(Legend, ATextSymbolOfAnyItemGivesEveryCellTheTextSymbolSize)
{
    auto legend = Legend(1);
    auto items = ItemsOfWidths({200, 200, 200});
    // These sizes have no effect until some item holds a text symbol, as the first layout shows.
    items->TextSymbolX = 300;
    items->TextSymbolY = 80;
    int32_t sizeX = 1300;
    int32_t sizeY = 0;
    items->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
    // Without a text symbol: cells of 400 x 100, three in a row.
    EXPECT_EQ(sizeX, 3 * 400 + 60 - 50);
    items->Item(2)->LegendSymbols()->AddClassToCollection<TWClass_SymbolText>()->SetText(u"A"_s);
    sizeX = 1300;
    items->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
    // CellW = 300 + 200 + 2 x 50 = 600, CellH = max(80, 40) + 50 = 130: two in a row, two rows.
    EXPECT_EQ(sizeX, 2 * 600 + 60 - 50);
    // The width is 1210 in both layouts, since 2 x 600 equals 3 x 400. The height tells them
    // apart: two rows of 130 give 250, where a single row of 100 would give 90.
    EXPECT_EQ(sizeY, 2 * 130 + 40 - 50);
    EXPECT_EQ(items->Item(2)->SymbolRect, (TWRect{30, 20 + 130, 330, 20 + 130 + 80}));
}

TEST(Legend, OneItemKeepsItsTrailingGapAndAnEmptyListOnlyItsMargins)
{
    auto legend = Legend(1);
    auto one = ItemsOfWidths({200});
    int32_t sizeX = 5000;
    int32_t sizeY = 0;
    one->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
    // With one column the gap of 50 stays in the width, 460 instead of 410, while the height still
    // drops it.
    EXPECT_EQ(sizeX, 400 + 60);
    EXPECT_EQ(sizeY, 100 + 40 - 50);
    auto empty = ItemsOfWidths({});
    sizeX = 5000;
    empty->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
    EXPECT_EQ(sizeX, 60);
    EXPECT_EQ(sizeY, 100 + 40 - 50);
    // Narrower than one cell: still one column.
    auto narrow = ItemsOfWidths({200, 200});
    // The result may exceed the width offered: one cell needs 460 where 100 was available, and the
    // two items stack in two rows.
    sizeX = 100;
    narrow->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
    EXPECT_EQ(sizeX, 400 + 60);
    EXPECT_EQ(sizeY, 2 * 100 + 40 - 50);
}

TWClass_LegendItem* AddFillItem(TWClass_LegendItems& items, const QString& text, uint32_t colour,
                                TLegendItemType type = legit_LayerMainSign)
{
    TWClass_LegendItem* item = items.AddItem(text, type);
    auto outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    outline->SetSolidSingleColor(colour);
    item->AddSignOutLineFromSignOutLine(*outline);
    return item;
}

TEST(Legend, EqualSymbolsMergeAfterSortingAndIdenticalItemsGo)
{
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    AddFillItem(*items, u"Sand"_s, 0x00FFFF);
    AddFillItem(*items, u"Silt"_s, 0x808000);
    AddFillItem(*items, u"Gravel"_s, 0x00FFFF);
    AddFillItem(*items, u"Silt"_s, 0x808000);
    // Sorted by text, the list reads Gravel, Sand, Silt, Silt. Gravel and Sand share a colour, so
    // their texts are joined with the separator; the second Silt equals the first in text too and
    // vanishes without repeating it.
    items->Compact(u"\r\n"_s);
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(items->Item(0)->Text(), u"Gravel\r\nSand"_s);
    EXPECT_EQ(items->Item(1)->Text(), u"Silt"_s);
    // Sorting is case-sensitive: capitals first.
    auto cases = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    // Different colours keep these two from merging, so the order alone is tested.
    AddFillItem(*cases, u"clay"_s, 1);
    AddFillItem(*cases, u"Peat"_s, 2);
    cases->Compact(u"\r\n"_s);
    EXPECT_EQ(cases->Item(0)->Text(), u"Peat"_s);
}

TEST(Legend, ConsistenciesWithoutDrawTypeAddNothing)
{
    const TW_SignRegistriesScope registries;
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    TConsistencyRefs refs;
    InitConsistencyRefs(refs);
    refs[1].DrType = '*';
    refs[1].LegendText = u"any"_s;
    items->AddConsistencyLegendSymbol(refs, u"BRLXDEF"_s, *line);
    EXPECT_EQ(items->Count(), 0);
    // The first entry decides: with a draw type there, one item appears and carries that entry's
    // text. The second entry, still filled, adds nothing.
    refs[0].DrType = 2;
    refs[0].SymbolNr = 3;
    refs[0].LegendText = u"stiff"_s;
    items->AddConsistencyLegendSymbol(refs, u"BRLXDEF"_s, *line);
    ASSERT_EQ(items->Count(), 1);
    EXPECT_EQ(items->Item(0)->Text(), u"stiff"_s);
    EXPECT_EQ(items->Item(0)->ItemType(), legit_Consistency);
}

TEST(Legend, GroundwaterTypesEightAndNineAddNothingAndFiveIsADash)
{
    const TW_SignRegistriesScope registries;
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    for (const uint8_t type : {8, 9})
        items->AddGroundwaterLegendSymbol(TSVO_GWaterPic(1.5, type, QString(), QString(), QString(), -1, -1),
                                          0, *line, false);
    EXPECT_EQ(items->Count(), 0);
    items->AddGroundwaterLegendSymbol(TSVO_GWaterPic(1.5, 5, QString(), QString(), QString(), -1, -1), 0,
                                      *line, false);
    items->AddGroundwaterLegendSymbol(TSVO_GWaterPic(2.5, 16, QString(), QString(), QString(), -1, -1), 0,
                                      *line, false);
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(items->Item(0)->Text(), u"-"_s);
    // Translation 0 is no known translation, whose texts are German.
    EXPECT_EQ(items->Item(1)->Text(), u"Grundwasserstand"_s);
    EXPECT_EQ(items->Item(1)->ItemType(), legit_Groundwater);
    // A type number without a text yields an empty string, even for a known translation.
    EXPECT_TRUE(TWClass_LegendItems::GroundwaterText(99, gstr_english).isEmpty());
}

// The children are filled out of order on purpose of the check: the result follows the item types,
// not the order of adding. Clay and Loam share colour 3 and merge across the two children, and the
// item of type legit_NotSpecified is left out.
TEST(Legend, AGroupCollectsItsChildrensItemsTypeByType)
{
    auto group = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    auto* first = group->Add(TW_Borlex::CreateRoot<TTestLegendChild>());
    auto* second = group->Add(TW_Borlex::CreateRoot<TTestLegendChild>());
    AddFillItem(first->Items(), u"Water"_s, 1, legit_Groundwater);
    AddFillItem(first->Items(), u"Sample"_s, 2, legit_Samples);
    AddFillItem(first->Items(), u"Clay"_s, 3, legit_LayerMainSign);
    AddFillItem(first->Items(), u"Untyped"_s, 4, legit_NotSpecified);
    AddFillItem(second->Items(), u"Point"_s, 5, legit_MeasurementPoint);
    AddFillItem(second->Items(), u"stiff"_s, 6, legit_Consistency);
    AddFillItem(second->Items(), u"Stone"_s, 7, legit_LayerComponent);
    AddFillItem(second->Items(), u"sandy"_s, 8, legit_LayerSubSign);
    AddFillItem(second->Items(), u"Sand"_s, 9, legit_LayerMainSign);
    // The same as the first child's clay: merged into one.
    AddFillItem(second->Items(), u"Loam"_s, 3, legit_LayerMainSign);
    // The combined list is read only after this call, which gathers the children's items.
    group->LEGEND_FinalCalculation();
    const TWClass_LegendItems* items = group->LEGEND_GetItems();
    ASSERT_NE(items, nullptr);
    QStringList texts;
    for (qsizetype i = 0; i < items->Count(); ++i)
        texts.append(items->Item(i)->Text());
    EXPECT_EQ(texts, (QStringList{u"Clay\r\nLoam"_s, u"Sand"_s, u"sandy"_s, u"Stone"_s, u"stiff"_s,
                                  u"Point"_s, u"Sample"_s, u"Water"_s}));
    // An enclosing group takes the group's combined list.
    auto outer = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    // The type bit acts as a filter: of the group's eight items, just the sample reaches the outer
    // list.
    group->LEGEND_CollectItems(LegendItemTypeBit(legit_Samples), *outer);
    ASSERT_EQ(outer->Count(), 1);
    EXPECT_EQ(outer->Item(0)->Text(), u"Sample"_s);
}

// The localized name is matched regardless of case and stored as a fixed token that does not
// depend on the language; reading it for display gives the localized spelling back. Any other
// name, such as Log 1, is stored as typed.
TEST(Legend, TheObjectFrameIsReadAndWrittenByItsName)
{
    auto options = TW_Borlex::CreateRoot<TWClass_LegendOptions>();
    for (const QString& typed :
         {LocalizedString(1032), LocalizedString(1032).toUpper(), LocalizedString(1032).toLower()}) {
        options->SetDisplaySourceElementName(typed);
        EXPECT_EQ(options->SourceElementName(), u"%ObjectFrameLegend"_s) << typed.toStdString();
        EXPECT_EQ(options->DisplaySourceElementName(), LocalizedString(1032));
    }
    options->SetDisplaySourceElementName(u"Log 1"_s);
    EXPECT_EQ(options->SourceElementName(), u"Log 1"_s);
    EXPECT_EQ(options->DisplaySourceElementName(), u"Log 1"_s);
}

TEST(Legend, SymbolsAreFoundByLibraryAndNumberAndTextSymbolsAreKnown)
{
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    TWClass_LegendItem* item = items->AddItem(u"Spring"_s, legit_NotSpecified);
    auto symbol = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(u"Wells"_s);
    symbol->SymbolDefs()->SetIndex(4);
    item->AddLegendSymbol(*symbol, 30, -1);
    auto search = TW_Borlex::CreateRoot<TWClass_SingleSymbol>();
    // The library name is compared without regard to case, Wells against WELLS, whereas the number
    // has to be equal: 4 is found, 5 is not.
    search->SetSymbTab(u"WELLS"_s);
    search->SetIndex(4);
    EXPECT_TRUE(items->HasSymbol(*search));
    search->SetIndex(5);
    EXPECT_FALSE(items->HasSymbol(*search));
    EXPECT_FALSE(items->HasTextSymbol());
    TWClass_LegendItem* text = items->AddItem(u"Note"_s, legit_NotSpecified);
    text->LegendSymbols()->AddClassToCollection<TWClass_SymbolText>()->SetText(u"A"_s);
    EXPECT_TRUE(text->HasTextSymbol());
    // One item with a text symbol is enough for the whole list to report it; the graphic symbol of
    // the first item did not count.
    EXPECT_TRUE(items->HasTextSymbol());
}

} // namespace LegendTestDetail
