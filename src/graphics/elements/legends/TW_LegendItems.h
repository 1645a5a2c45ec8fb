#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/util/TConsistencyRef.h"
#include "foundation/util/W3_TC.h"
#include "graphics/elements/legends/TW_LegendItem.h"

#include <QString>

#include <cstdint>

class TSVO_GWaterPic;
class TSVO_SamplePic;
class TSVO_WellPic;
class TWClass_GraphicLegend;
class TWClass_Line;
class TWClass_SignOutLine;
class TWClass_SingleSymbol;

// The legend items of an element or group: built from the pictures of the logs, freed of
// duplicates, sorted and merged, then laid out in a grid of cells.
class TWClass_LegendItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LegendItems)

    void InitProperties() override;

    // The largest text-symbol size of the items (set by the legend element before the layout).
    int32_t TextSymbolX = 0;
    int32_t TextSymbolY = 0;

    TWClass_LegendItem* Item(qsizetype index) const;
    TWClass_LegendItem* AddItem(const QString& text, TLegendItemType type);
    bool HasSymbol(const TWClass_SingleSymbol& searchSymbol) const;
    bool HasTextSymbol() const;

    // Every later item whose symbols equal an item's is merged into it: its text joins with the
    // separator, the later item goes.
    void MergeItems(const QString& textSeparation);
    // Of identical items only the last one stays; the order is kept.
    void RemoveIdenticalItems();
    // Identical items go (the last of them stays), the rest is sorted by text (case-sensitive,
    // equal texts in their order) and merged.
    void Compact(const QString& textSeparation);
    // Lays the items out in columns of equal cells within the width aSizeX (on entry), with the
    // cell look and spacing of the legend; aSizeX and aSizeY become the size used. aMaxSizeX and
    // aMaxSizeY are the largest text width and height.
    void CalculatePositions(const TWClass_GraphicLegend& legendStructure, int32_t& aSizeX, int32_t& aSizeY,
                            int32_t aMaxSizeX, int32_t aMaxSizeY);

    // --- Builders: each appends items with one legend symbol --------------------------------------
    // An item with a sign outline built from the legend sign; the new outline is returned.
    TWClass_SignOutLine* AddSignOutLineItem(const QString& itemText, TLegendItemType itemType,
                                            const QString& sgnTabDesc, const TLegendSign& legendSign);
    void AddComponentLegendSymbol(const QString& symTabDesc, const QString& itemText, uint16_t index,
                                  int16_t xWide, int16_t yWide, const TWClass_SignOutLine& signOutLine);
    // One item per reference whose draw type is neither 0 nor "*".
    void AddConsistencyLegendSymbol(const TConsistencyRefs& consistency, const QString& sgnTabDesc,
                                    const TWClass_Line& lineType);
    void AddFilterLegendSymbol(const TSVO_WellPic& wellPic, const QString& sgnTabDesc);
    // A sample without a text (no kind of sample) gives no item: a sign without words explains nothing.
    void AddSampleLegendSymbol(const TSVO_SamplePic& samplePic, const QString& sgnTabDesc,
                               const QString& symTabDesc, const TWClass_Line& lineType);
    // Nothing for the groundwater types 8 and 9; the text in the resource language of the
    // translation type.
    void AddGroundwaterLegendSymbol(const TSVO_GWaterPic& gWaterPic, uint16_t language,
                                    const TWClass_Line& lineType, bool symbolColorFromDictionary);
    // The text of a groundwater type in the language, "-" for type 5, empty for unknown types.
    static QString GroundwaterText(uint8_t gwType, TResourceLanguage language);
};
