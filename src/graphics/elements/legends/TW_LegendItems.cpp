/*
 * Builds legend entries from the drawing data of the logs, reduces them and lays them out in a
 * grid. The builders append an item and put one symbol into its list; Compact then drops identical
 * items, sorts by text and merges items with equal symbols. CalculatePositions comes last, since
 * it needs the final list, the measured text size of each item and, if an item has a symbol text,
 * TextSymbolX and TextSymbolY. It writes the rectangles back into the items, while the size used
 * goes to the caller.
 */
#include "graphics/elements/legends/TW_LegendItems.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/legends/TW_LegendSymbols.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TSVO_WellPics.h"

#include <QVarLengthArray>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_LegendItems, TW_Borlex)

namespace TWLegendItemsDetail {

// Draw types for which AddConsistencyLegendSymbol makes no item.
constexpr uint8_t DrawTypeNone = 0;
constexpr uint8_t DrawTypeAny = '*';

} // namespace TWLegendItemsDetail

void TWClass_LegendItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_LegendItem::StaticClass());
}

// Gives null for an entry that is missing or of another class, so callers test the result before
// they use it.
TWClass_LegendItem* TWClass_LegendItems::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_LegendItem::StaticClass())
               ? static_cast<TWClass_LegendItem*>(item)
               : nullptr;
}

TWClass_LegendItem* TWClass_LegendItems::AddItem(const QString& text, TLegendItemType type)
{
    auto* item = AddClassToCollection<TWClass_LegendItem>();
    item->SetText(text);
    item->SetItemType(type);
    return item;
}

// The item's symbol list does the comparison, by symbol index and table name; the first hit ends
// the search.
bool TWClass_LegendItems::HasSymbol(const TWClass_SingleSymbol& searchSymbol) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_LegendItem* item = Item(i); item && item->LegendSymbols()->HasSymbol(searchSymbol))
            return true;
    return false;
}

bool TWClass_LegendItems::HasTextSymbol() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_LegendItem* item = Item(i); item && item->HasTextSymbol())
            return true;
    return false;
}

void TWClass_LegendItems::MergeItems(const QString& textSeparation)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_LegendItem* item = Item(i);
        if (!item)
            continue;
        // j moves on only when nothing was removed: freeing the item at j brings the next one to
        // that index. With A, B, C and equal symbols in A and B, B goes at j = 1 and C is then
        // tested at j = 1 as well. Count() is read anew each time because the list shrinks.
        for (qsizetype j = i + 1; j < Count();) {
            TWClass_LegendItem* later = Item(j);
            // Only the symbols are compared, so items of different item types can merge; the
            // earlier item keeps its own type.
            if (later && item->LegendSymbols()->Compare_ClassIdenticalWith(later->LegendSymbols())) {
                // The text grows with each merge in list order: "Clay", "Loam" and "Sand" with the
                // separator ", " become "Clay, Loam, Sand".
                item->SetText(item->Text() + textSeparation + later->Text());
                FreeCollectionItem(later);
                continue;
            }
            ++j;
        }
    }
}

void TWClass_LegendItems::RemoveIdenticalItems()
{
    // An item goes when an identical one follows it: the last of each kind stays. The decisions
    // are made first and the items taken out in one pass, so that a legend of many layers of few
    // kinds is not renumbered after every removal.
    const qsizetype count = Count();
    // One flag per list index, true for an item that has an identical one behind it. For A, B, A
    // only index 0 is marked, which leaves B, A.
    std::vector<bool> duplicate(size_t(count), false);
    bool any = false;
    for (qsizetype i = 0; i < count; ++i) {
        TWClass_LegendItem* item = Item(i);
        // The search ends at the first identical later item. An entry that is not a legend item is
        // never marked and so stays in the list.
        for (qsizetype j = i + 1; item && j < count && !duplicate[size_t(i)]; ++j)
            duplicate[size_t(i)] = item->Compare_ClassIdenticalWith(Item(j));
        any = any || duplicate[size_t(i)];
    }
    // Without duplicates the list and its sort IDs are left alone.
    if (!any)
        return;
    // The flags are read with the same index as the items taken out, which relies on DeleteAll
    // keeping the list order. Marked items are not put back.
    ItemList items = DeleteAll();
    for (size_t i = 0; i < items.size(); ++i)
        if (!duplicate[i])
            Insert(std::move(items[i]));
    SetSortIDsByOrder();
}

void TWClass_LegendItems::Compact(const QString& textSeparation)
{
    // The order of the steps matters. Identical items have equal symbols too, so merging them
    // first would repeat their text, as in "Clay, Clay". Sorting before the merge makes the joined
    // texts follow the sorted order.
    RemoveIdenticalItems();
    ItemList items = DeleteAll();
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        // The text is read as a property through the base class, so no cast to the item class is
        // needed. Upper case sorts before lower case: "Zone" comes before "clay".
        return a->AsBorlex()->GetPVString(TWClass_LegendItem::PropText) <
               b->AsBorlex()->GetPVString(TWClass_LegendItem::PropText);
    });
    for (auto& item : items)
        Insert(std::move(item));
    SetSortIDsByOrder();
    MergeItems(textSeparation);
}

// The text sizes of the items must be measured before the call. The width returned in aSizeX leads
// to the same columns when it is passed in again, provided more than one column was used.
void TWClass_LegendItems::CalculatePositions(const TWClass_GraphicLegend& legendStructure, int32_t& aSizeX,
                                             int32_t& aSizeY, int32_t aMaxSizeX, int32_t aMaxSizeY)
{
    const TWClass_LegendItemStructure& structure = *legendStructure.LegendItemStructure();
    const TWClass_LegendOptions& options = *legendStructure.LegendOptions();
    // One walk over the list finds the items and whether any has a text symbol; the layout below
    // then works on the pointers (looking every item up twice cost more than the layout).
    QVarLengthArray<TWClass_LegendItem*, 256> items;
    items.reserve(Count());
    bool textSymbols = false;
    for (const auto& object : Items()) {
        TW_Borlex* borlex = object->AsBorlex();
        auto* item = borlex && borlex->InheritsFrom(TWClass_LegendItem::StaticClass())
                         ? static_cast<TWClass_LegendItem*>(borlex)
                         : nullptr;
        // An entry of another class is kept as null: it still takes a cell in the grid but gets no
        // rectangles.
        items.append(item);
        if (item && !textSymbols)
            textSymbols = item->HasTextSymbol();
    }
    int32_t symX = structure.SymbolWidth();
    int32_t symY = structure.SymbolHeight();
    // One symbol text is enough to switch all items to the text symbol size, since the cells of
    // the grid are equal.
    if (textSymbols) {
        symX = TextSymbolX;
        symY = TextSymbolY;
    }
    const int32_t gapX = options.ElementSpaceX();
    const int32_t gapY = options.ElementSpaceY();
    const int32_t marginX = options.BorderSpaceX();
    const int32_t marginY = options.BorderSpaceY();
    const uint8_t align = structure.TextAlign();
    const bool stacked = align == 2 || align == 3;
    // Side by side, the taller part sets the height, plus the gap to the next row. Stacked, both
    // heights count, plus the gap between them and the one to the next row. With a symbol height
    // of 50, a text height of 20 and gapY 10 this gives 60 side by side and 90 stacked.
    const int32_t cellH = stacked ? symY + aMaxSizeY + 2 * gapY : std::max(symY, aMaxSizeY) + gapY;
    // A cell without width (no symbol, no text, no spacing) counts as one unit wide.
    int32_t cellW = stacked ? std::max(symX, aMaxSizeX) + gapX : symX + aMaxSizeX + 2 * gapX;
    if (cellW == 0)
        cellW = 1;
    // The last column needs no gap behind it, so one gapX is added to the width before dividing.
    // With symX 100, text width 80 and gapX 50 a side by side cell is 280 wide; a width of 600
    // with margins of 30 gives (600 - 60 + 50) / 280 = 2 columns. A width too small for one cell
    // still gives one column.
    const int32_t cols = std::max<int32_t>(1, cellW > 0 ? (aSizeX - 2 * marginX + gapX) / cellW : 1);
    const auto count = int32_t(items.size());
    const int32_t used = count > cols ? cols : count;
    // From two columns on the trailing gap is taken off: 2 * 280 + 60 - 50 = 570 in the example
    // above. A single column keeps its gap, and an empty list is as wide as the two margins.
    aSizeX = used > 1 ? used * cellW + 2 * marginX - gapX : used * cellW + 2 * marginX;
    // Rounds up, so 5 items in 2 columns take 3 rows. An empty list still counts as one row.
    const int32_t rows = std::max<int32_t>(1, count / cols + (count % cols > 0 ? 1 : 0));
    aSizeY = rows * cellH + 2 * marginY - gapY;
    const int32_t maxH = std::max(symY, aMaxSizeY);
    for (int32_t k = 0; k < count; ++k) {
        TWClass_LegendItem* item = items[k];
        if (!item)
            continue;
        // Items fill the grid row by row: with 2 columns, item 3 goes to row 1, column 1, both
        // counted from 0.
        const int32_t r = cellH * (k / cols) + marginY;
        const int32_t c = cellW * (k % cols) + marginX;
        const int32_t tw = item->TextSizeX;
        const int32_t th = item->TextSizeY;
        TWRect text = item->TextRect;
        TWRect symbol = item->SymbolRect;
        // Side by side, the lower part is centred on the taller one. maxH equals at least one of
        // the two heights, so both tops are always set; if the heights are equal, both blocks run
        // and agree. In a row 50 high, a text 20 high starts 15 below r.
        if (align == 0 || align == 1) {
            if (maxH == symY) {
                text.Top = r + maxH / 2 - th / 2;
                symbol.Top = r;
            }
            if (maxH == aMaxSizeY) {
                text.Top = r + maxH / 2 - th / 2;
                symbol.Top = r + maxH / 2 - symY / 2;
            }
        }
        switch (align) {
        // The text is right-aligned, so each text ends at c + aMaxSizeX and the symbols of a
        // column line up behind it.
        case 0:
            text.Left = c + aMaxSizeX - tw;
            text.Right = text.Left + tw;
            text.Bottom = text.Top + th;
            symbol.Left = text.Right + gapX;
            symbol.Right = symbol.Left + symX;
            symbol.Bottom = symbol.Top + symY;
            break;
        // The symbols start at the cell edge, so the texts of a column line up on the left. The
        // text rectangle takes the largest text size, not the item's own.
        case 1:
            symbol.Left = c;
            symbol.Right = c + symX;
            symbol.Bottom = symbol.Top + symY;
            text.Left = symbol.Right + gapX;
            text.Right = text.Left + aMaxSizeX;
            text.Bottom = text.Top + aMaxSizeY;
            break;
        // The text is centred in the width aMaxSizeX and the symbol on the text. With aMaxSizeX
        // 100, a text 60 wide and a symbol 40 wide, the text starts at c + 20 and the symbol at c
        // + 30; both have their middle at c + 50.
        case 2:
            text.Left = c + (aMaxSizeX - tw) / 2;
            text.Right = text.Left + tw;
            text.Top = r;
            text.Bottom = r + aMaxSizeY;
            symbol.Left = text.Left + tw / 2 - symX / 2;
            symbol.Right = symbol.Left + symX;
            symbol.Top = text.Bottom + gapY;
            symbol.Bottom = symbol.Top + symY;
            break;
        // Horizontally as in case 2. The symbol is placed first, because the top of the text hangs
        // from its bottom edge.
        case 3:
            text.Left = c + (aMaxSizeX - tw) / 2;
            text.Right = text.Left + tw;
            symbol.Left = text.Left + tw / 2 - symX / 2;
            symbol.Right = symbol.Left + symX;
            symbol.Top = r;
            symbol.Bottom = r + symY;
            text.Top = symbol.Bottom + gapY;
            text.Bottom = text.Top + aMaxSizeY;
            break;
        // For other values the item keeps its old rectangles, as the write-back below is skipped;
        // the total size was still worked out as for side by side cells.
        default:
            continue;
        }
        item->TextRect = text;
        item->SymbolRect = symbol;
    }
}

TWClass_SignOutLine* TWClass_LegendItems::AddSignOutLineItem(const QString& itemText,
                                                             TLegendItemType itemType,
                                                             const QString& sgnTabDesc,
                                                             const TLegendSign& legendSign)
{
    // The outline stays in the symbol list of the new item; through the returned pointer the
    // caller can go on setting it.
    TWClass_LegendItem* item = AddItem(itemText, itemType);
    auto* outline = item->LegendSymbols()->AddClassToCollection<TWClass_SignOutLine>();
    outline->Sign()->BuildFromLegendSign(sgnTabDesc, legendSign);
    return outline;
}

void TWClass_LegendItems::AddComponentLegendSymbol(const QString& symTabDesc, const QString& itemText,
                                                   uint16_t index, int16_t xWide, int16_t yWide,
                                                   const TWClass_SignOutLine& signOutLine)
{
    TWClass_LegendItem* item = AddItem(itemText, legit_LayerComponent);
    auto* symbol = item->LegendSymbols()->AddClassToCollection<TWClass_DataSeqSymbol>();
    symbol->SetXWide(xWide);
    symbol->SetYWide(yWide);
    // The shape is chosen by table and index, while line and fill come from the given sign
    // outline.
    symbol->Symbol()->SymbolDefs()->SetSymbTab(symTabDesc);
    symbol->Symbol()->SymbolDefs()->SetIndex(index);
    symbol->Symbol()->SignOutLine()->AssignClass(&signOutLine);
}

void TWClass_LegendItems::AddConsistencyLegendSymbol(const TConsistencyRefs& consistency,
                                                     const QString& sgnTabDesc, const TWClass_Line& lineType)
{
    using namespace TWLegendItemsDetail;
    // A list can give several items or none, as each reference is judged by its own draw type.
    for (const TConsistencyRef& reference : consistency) {
        if (reference.DrType == DrawTypeNone || reference.DrType == DrawTypeAny)
            continue;
        TWClass_LegendItem* item = AddItem(reference.LegendText, legit_Consistency);
        auto* symbol = item->LegendSymbols()->AddClassToCollection<TWClass_DataSeqSymbol>();
        symbol->SetXWide(-1);
        symbol->SetYWide(-1);
        symbol->Symbol()->PrepareFromConsistency(reference, sgnTabDesc, lineType);
    }
}

void TWClass_LegendItems::AddFilterLegendSymbol(const TSVO_WellPic& wellPic, const QString& sgnTabDesc)
{
    TWClass_LegendItem* item = AddItem(wellPic.LegendText, legit_MeasurementPoint);
    auto* symbol = item->LegendSymbols()->AddClassToCollection<TWClass_DataSeqSymbol>();
    symbol->SetXWide(35);
    symbol->SetYWide(-1);
    // The shape is fixed to entry 0 of this table; the log picture supplies only the legend text
    // and the fill sign.
    symbol->Symbol()->SymbolDefs()->SetSymbTab(u"$Sampletypes"_s);
    symbol->Symbol()->SymbolDefs()->SetIndex(0);
    TWClass_GraphicSign* sign = symbol->Symbol()->SignOutLine()->Sign();
    sign->SignDefs()->SetSignTab(sgnTabDesc);
    sign->BuildFromDrawSign(wellPic.FillSign);
}

void TWClass_LegendItems::AddSampleLegendSymbol(const TSVO_SamplePic& samplePic, const QString& sgnTabDesc,
                                                const QString& symTabDesc, const TWClass_Line& lineType)
{
    // Trimming serves the test only: a text of nothing but blanks gives no item, while other texts
    // go into the item with their blanks.
    if (samplePic.LongText.trimmed().isEmpty())
        return;
    TWClass_LegendItem* item = AddItem(samplePic.LongText, legit_Samples);
    auto* symbol = item->LegendSymbols()->AddClassToCollection<TWClass_DataSeqSymbol>();
    symbol->SetXWide(30);
    symbol->SetYWide(-1);
    symbol->Symbol()->PrepareFromSample(samplePic, sgnTabDesc, symTabDesc, lineType);
}

QString TWClass_LegendItems::GroundwaterText(uint8_t gwType, TResourceLanguage language)
{
    uint16_t text = 0;
    // Several types share one text, for example 0, 1 and 16. Types 8 and 9 and those above 18 have
    // no case and give an empty string.
    switch (gwType) {
    case 0:
    case 1:
    case 16:
        text = 1812;
        break;
    case 2:
    case 18:
        text = 2701;
        break;
    case 3:
    case 17:
        text = 2702;
        break;
    case 4:
    case 15:
        text = 2703;
        break;
    case 5:
        // Returns before the lookup, so the dash is the same in each language.
        return u"-"_s;
    case 6:
        text = 2704;
        break;
    case 7:
        text = 2705;
        break;
    case 10:
        text = 2707;
        break;
    case 11:
        text = 2716;
        break;
    case 12:
        text = 2711;
        break;
    case 13:
        text = 2717;
        break;
    case 14:
        text = 2734;
        break;
    default:
        return QString();
    }
    // A text not translated into the language reads as the program shows it.
    const QString translated = ResourceStringInLanguage(text, language);
    return translated.isEmpty() ? LocalizedString(text) : translated;
}

void TWClass_LegendItems::AddGroundwaterLegendSymbol(const TSVO_GWaterPic& gWaterPic, uint16_t language,
                                                     const TWClass_Line& lineType,
                                                     bool symbolColorFromDictionary)
{
    // Left before AddItem, so that no item without a symbol remains in the list. Type 5 does pass
    // and gives an item with the text "-".
    if (gWaterPic.GWType == 8 || gWaterPic.GWType == 9)
        return;
    // Read in the language of the translation type, without switching the program's language.
    const QString text =
        GroundwaterText(gWaterPic.GWType, TranslationTypes().GetTranslationTypeResourceLanguage(language));
    TWClass_LegendItem* item = AddItem(text, legit_Groundwater);
    auto* symbol = item->LegendSymbols()->AddClassToCollection<TWClass_DataSeqSymbol>();
    symbol->SetXWide(-1);
    symbol->SetYWide(-1);
    // The symbol gets the number of the translation type itself, whereas the text above needed the
    // resource language derived from it.
    symbol->Symbol()->PrepareFromGroundwater(gWaterPic, language, lineType, symbolColorFromDictionary);
}
