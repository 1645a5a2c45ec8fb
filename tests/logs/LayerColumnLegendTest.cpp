// The legend of the layer column: one item per sign and text, texts of one sign joined and sorted,
// merged sub-signs after the main signs without the layer's background, the companion columns'
// items in their place, and in a section-object layer nothing but duplicates removed.

#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/TLayerSign.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendSymbols.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogFilters.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogSpecialElements.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// A column beside the layer column (groundwater, samples or symbols by its identifier) answering
// one item of every kind asked for, named by the kind.
class TLayerLegendTestColumn : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TLayerLegendTestColumn)

public:
    void LEGEND_AddItems(uint32_t itemTypes, TWClass_LegendItems& destinationItems) override
    {
        const std::pair<TLegendItemType, int32_t> kinds[] = {
            {legit_Consistency, 81}, {legit_Samples, 82}, {legit_Groundwater, 83}};
        // The requested kinds arrive as a bit mask, so one call can ask for several and each bit
        // is tested alone. The signs 81 to 83 keep the kinds apart, while two columns asked for
        // the same kind give equal items.
        for (const auto& [kind, sign] : kinds)
            if (itemTypes & LegendItemTypeBit(kind))
                destinationItems.AddSignOutLineItem(u"kind %1"_s.arg(int(kind)), kind, u"T"_s,
                                                    TLegendSign{sign, 0, 0xFFFFFF, 0, {}});
    }
};

BORLEX_CLASS_IMPL(TLayerLegendTestColumn, TWClass_GraphicElementar)

namespace LayerColumnLegendTestDetail {

struct TLayer
{
    std::vector<TLegendSign> Main;
    std::vector<TLegendSign> Sub;
};

// The background has a default, so signs differ by number and text unless a test gives a colour of
// its own.
TLegendSign Sign(int32_t index, const QString& text, uint32_t back = 0x00C0FF)
{
    return TLegendSign{index, 0, back, 0, text};
}

// Graphic is made by its member initialiser before the constructor body runs, so the frame can go
// into it at once. Frame and Log point to elements inside the graphic and are valid only as long
// as it lives.
struct TLegendColumn
{
    TLegendColumn()
    {
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Log = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
        Log->SetElementPosition(100, 100, 750, 1000);
    }
    // A column companion with the identifier, beside the log.
    void Companion(uint16_t ident)
    {
        auto* column = Frame->Add(TW_Borlex::CreateRoot<TLayerLegendTestColumn>());
        // All companions are of the same test class; the identifier alone tells the log which kind
        // of column it has beside it.
        column->Basic()->SetIdent(ident);
    }
    void Layers(const std::vector<TLayer>& layers, TLayerSignType merge = dlogst_auto)
    {
        // The layer pictures go straight into the log, so the legend needs neither a stored object
        // nor a calculated drawing. A second call replaces the layers of the first.
        Log->FLayerPics = std::make_unique<TSVO_LayerPics>();
        double top = 0.0;
        for (const TLayer& layer : layers) {
            TLayerSign sign;
            for (const TLegendSign& main : layer.Main)
                sign.MainLegendSigns[size_t(sign.MainLegendSignsC++)] = main;
            for (const TLegendSign& sub : layer.Sub)
                sign.SubLegendSigns[size_t(sign.SubLegendSignsC++)] = sub;
            TConsistencyRefs consistency{};
            // The layers are stacked without gaps, each 1 m thick: the third one reaches from 2.0
            // to 3.0.
            Log->FLayerPics->Insert(new TSVO_LayerPic(sign, consistency, top, top + 1.0));
            top += 1.0;
        }
        // The merge type decides whether sub-signs become items of their own, so it has to be set
        // before Texts calculates the legend.
        Log->FSignMergeTRC = merge;
    }
    // The texts of the legend, line breaks shown as " | ".
    QStringList Texts()
    {
        Log->LEGEND_FinalCalculation();
        QStringList texts;
        // A null list counts as an empty legend, which gives the case without layers its empty
        // result either way.
        const TWClass_LegendItems* items = Log->LEGEND_GetItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i)
            texts.append(items->Item(i)->Text().replace(u"\r\n"_s, u" | "_s));
        return texts;
    }
    // Reads the items that the last call of Texts calculated, so Texts has to run first. The index
    // counts from 0 in the order of the legend.
    const TWClass_LegendItem& Item(qsizetype index) const { return *Log->LEGEND_GetItems()->Item(index); }

    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawLog* Log = nullptr;
};

const TWClass_GraphicSign& FillOf(const TWClass_LegendItem& item)
{
    // The sign is reached through the outline, which is expected as the first symbol of the item,
    // so this suits only items drawn as a filled sign.
    const auto* outline = dynamic_cast<const TWClass_SignOutLine*>(item.LegendSymbols()->CollectionItemClass(0));
    EXPECT_NE(outline, nullptr);
    return *outline->Sign();
}

struct TLegendCase
{
    const char* Name;
    std::vector<TLayer> Layers;
    TLayerSignType Merge;
    QStringList Expected;
};

TEST(LayerColumnLegend, ItemsBySignAndText)
{
    // The sign number decides what is joined: "B" and "A" under sign 4 give the single item "A |
    // B". The text decides the order: "gravelly" with sign 31 comes before "sandy" with sign 30.
    // For the same pair of "Silt" and "sandy", dlogst_nen lists the sub-sign and dlogst_auto drops
    // it.
    const TLegendCase cases[] = {
        {"same sign and text", {{{Sign(4, u"Sand"_s)}, {}}, {{Sign(4, u"Sand"_s)}, {}}}, dlogst_auto, {u"Sand"_s}},
        {"same sign, two texts sorted",
         {{{Sign(4, u"B"_s)}, {}}, {{Sign(4, u"A"_s)}, {}}},
         dlogst_auto,
         {u"A | B"_s}},
        {"two signs sorted by text",
         {{{Sign(7, u"Silt"_s)}, {}}, {{Sign(4, u"Clay"_s)}, {}}},
         dlogst_auto,
         {u"Clay"_s, u"Silt"_s}},
        {"merged sub-signs after all main signs",
         {{{Sign(7, u"Silt"_s)}, {Sign(30, u"sandy"_s)}}, {{Sign(4, u"Clay"_s)}, {Sign(31, u"gravelly"_s)}}},
         dlogst_merge,
         {u"Clay"_s, u"Silt"_s, u"gravelly"_s, u"sandy"_s}},
        {"sub-signs as main signs",
         {{{Sign(7, u"Silt"_s)}, {Sign(30, u"sandy"_s)}}},
         dlogst_nen,
         {u"Silt"_s, u"sandy"_s}},
        {"no sub-signs otherwise", {{{Sign(7, u"Silt"_s)}, {Sign(30, u"sandy"_s)}}}, dlogst_auto, {u"Silt"_s}},
        {"no layers", {}, dlogst_auto, {}},
    };
    for (const TLegendCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a column of its own, so no layer or item of the case before can show up
        // in it.
        TLegendColumn column;
        column.Layers(c.Layers, c.Merge);
        EXPECT_EQ(column.Texts(), c.Expected);
    }
}

TEST(LayerColumnLegend, AMergedSubSignShowsWithoutTheLayersBackground)
{
    TLegendColumn column;
    column.Layers({{{Sign(7, u"Silt"_s)}, {Sign(30, u"sandy"_s, 0x80FF80)}}}, dlogst_merge);
    // Fatal, because the checks below read items 0 and 1.
    ASSERT_EQ(column.Texts(), (QStringList{u"Silt"_s, u"sandy"_s}));
    EXPECT_EQ(column.Item(0).ItemType(), legit_LayerMainSign);
    // Main signs are counted from 1, unlike the legend items, which start at 0.
    EXPECT_EQ(FillOf(column.Item(0)).SignDefs()->MainSign(1)->Index(), 7);
    const TWClass_LegendItem& sub = column.Item(1);
    EXPECT_EQ(sub.ItemType(), legit_LayerSubSign);
    const TWClass_MergedSign& defs = *FillOf(sub).SignDefs();
    // The sub-sign stands alone as the help sign 30, with no main sign behind it.
    EXPECT_EQ(defs.MainSignC(), 0);
    EXPECT_EQ(defs.HelpSign()->Index(), 30);
    EXPECT_EQ(defs.SignType(), FTWL_Vector);
}

TEST(LayerColumnLegend, CompanionColumnsFollowInTheirOrder)
{
    TLegendColumn column;
    column.Companion(WLOT_DrawSamples);
    // Groundwater is added after the samples but expected before them, so the legend's own order
    // counts and not that of the frame.
    column.Companion(WLOT_DrawGWater);
    // Not a companion: it is not asked.
    column.Companion(WLOT_DrawRectangle);
    column.Layers({{{Sign(7, u"Silt"_s)}, {}}});
    // The filter item needs both this option and a well picture with a legend text, which follows
    // below.
    column.Log->LogParams()->LogGraphic()->LogSpecialElements()->LogFilters()->SetDrawFilters(true);
    column.Log->FWellPics = std::make_unique<TSVO_WellPics>();
    auto* filter = new TSVO_WellPic();
    filter->LegendText = u"Filter"_s;
    column.Log->FWellPics->Insert(filter);
    // Layer signs, consistency, filters, groundwater, samples: each companion answers every kind,
    // the consistency items of both are one.
    EXPECT_EQ(column.Texts(), (QStringList{u"Silt"_s, u"kind 3"_s, u"Filter"_s, u"kind 5"_s, u"kind 4"_s}));
    // The numbers in the texts are the values of the item types: 3 is consistency, 4 samples and 5
    // groundwater. The types are checked as well, so a right text under a wrong type is noticed.
    EXPECT_EQ(column.Item(1).ItemType(), legit_Consistency);
    EXPECT_EQ(column.Item(2).ItemType(), legit_MeasurementPoint);
    EXPECT_EQ(column.Item(3).ItemType(), legit_Groundwater);
    EXPECT_EQ(column.Item(4).ItemType(), legit_Samples);
}

TEST(LayerColumnLegend, InASectionObjectLayerOnlyDuplicatesGo)
{
    TLegendColumn column;
    // The reduced legend depends on the layer number of the log being in this list, so both use 3.
    column.Graphic->SectionObjectLayers = {3};
    column.Log->Basic()->SetLayer(3);
    column.Companion(WLOT_DrawGWater);
    // "B" and "A" share sign 4 and would be joined to "A | B" in an ordinary layer; here they stay
    // two items in the order of the layers. The repeated "Silt" shows which duplicate is kept: the
    // last one, so it ends the list.
    column.Layers({{{Sign(7, u"Silt"_s)}, {}}, {{Sign(4, u"B"_s)}, {}}, {{Sign(4, u"A"_s)}, {}},
                   {{Sign(7, u"Silt"_s)}, {}}});
    // Unsorted, not merged, the companions not asked; the first "Silt" went as the duplicate.
    EXPECT_EQ(column.Texts(), (QStringList{u"B"_s, u"A"_s, u"Silt"_s}));
}

} // namespace LayerColumnLegendTestDetail
