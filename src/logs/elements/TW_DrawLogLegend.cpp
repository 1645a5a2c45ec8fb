// The legend of the layer column: its layer signs, sub-signs, components, consistency marks and
// filters, and the items of the groundwater, sample and symbol columns beside it.
#include "logs/elements/TW_DrawLog.h"

#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogFilters.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogPlasticity.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_SubLayers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace DrawLogL {

// Pointers into the log's parameters that the legend reads; nothing here is owned. A null member
// means that this part of the parameters does not exist, so the matching legend items are left
// out.
struct TLegendParts
{
    TWClass_SubLayers* Sub = nullptr;
    const TWClass_LogPlasticity* Plasticity = nullptr;
    const TWClass_LogFilters* Filters = nullptr;
};

// Walks down the parameter tree and stops at the first missing level. The result is usable even
// for null parameters: its members then stay null.
TLegendParts LegendPartsOf(const TWClass_Log* parameters)
{
    TLegendParts parts;
    const TWClass_LogGraphic* graphic = parameters ? parameters->LogGraphic() : nullptr;
    if (!graphic)
        return parts;
    const TWClass_LogBorhole* borhole = graphic->LogBorhole();
    const TWClass_LogLayers* layers = borhole ? borhole->LogLayers() : nullptr;
    parts.Sub = layers ? layers->SubLayers() : nullptr;
    if (const TWClass_LogSpecialElements* special = graphic->LogSpecialElements()) {
        parts.Plasticity = special->LogPlasticity();
        parts.Filters = special->LogFilters();
    }
    return parts;
}

// A count read from a sign record, kept within its array.
template <size_t N> int32_t Used(int32_t count, const std::array<TLegendSign, N>&)
{
    // A negative count becomes 0 and a count above the array size becomes N, so loops up to this
    // value stay within the array. The array argument is there for its size N.
    return std::clamp<int32_t>(count, 0, static_cast<int32_t>(N));
}

// The layer signs of the legend in the order the layers give them. Signs alike (text, sign numbers
// and colours) give identical items, of which the legend keeps the last: only that one is built,
// instead of building one item per layer and comparing the items afterwards.
class TPendingSigns
{
public:
    // Keeps the address of the sign, not a copy. The pictures that hold the signs must stay
    // unchanged until AddTo has run.
    void Add(const TLegendSign& sign) { FSigns.push_back(&sign); }
    // Works in two passes: the first runs backwards to mark the last of each group of equal signs,
    // the second runs forwards so that the marked ones keep their order. For the signs A, B, A the
    // marks are false, true, true, and the items come out as B, A.
    void AddTo(TWClass_LegendItems& items, const QString& signTable) const
    {
        using TKey = std::tuple<QString, int32_t, int32_t, uint32_t, uint32_t>;
        std::vector<bool> last(FSigns.size(), false);
        std::set<TKey> later;
        // Counts down with an unsigned index: the test comes before the decrement takes effect in
        // the body, so the loop ends after index 0 and does not run at all for an empty list.
        for (size_t i = FSigns.size(); i-- > 0;) {
            const TLegendSign& sign = *FSigns[i];
            const TKey key{sign.LegendText, sign.SignIndex1, sign.SignIndex2, sign.BackColor, sign.SignColor};
            // The insertion succeeds for the first key met from the end, which is the last sign of
            // its kind in layer order. Signs before it find their key taken and stay unmarked.
            last[i] = later.insert(key).second;
        }
        for (size_t i = 0; i < FSigns.size(); ++i)
            if (last[i])
                items.AddSignOutLineItem(FSigns[i]->LegendText, legit_LayerMainSign, signTable, *FSigns[i]);
    }

private:
    std::vector<const TLegendSign*> FSigns;
};

// The columns beside the layer column that answer for one kind of legend item each.
bool IsCompanionColumn(uint16_t ident)
{
    return ident == WLOT_DrawGWater || ident == WLOT_DrawSamples || ident == WLOT_DrawSymbolLog;
}

} // namespace DrawLogL

// Rebuilds FLegendItems from the calculated pictures. Layer signs go into it directly, the other
// kinds are gathered in lists of their own and appended at the end, so the order of the legend
// does not depend on the order in which the items are found.
void TWClass_DrawLog::LEGEND_FinalCalculation()
{
    using namespace DrawLogL;
    if (!FLegendItems)
        return;
    // A new calculation starts without the old items.
    FLegendItems->FreeAll();
    // Checked after the old items are freed, so a column without layers ends with an empty legend
    // and not with the previous one.
    if (!FLayerPics || FLayerPics->Count() == 0)
        return;
    const TLegendParts parts = LegendPartsOf(LogParams());
    QString signTable;
    QString symbolTable;
    GetSignSymbolTables(signTable, symbolTable);
    auto subSigns = CreateRoot<TWClass_LegendItems>();
    auto components = CreateRoot<TWClass_LegendItems>();
    auto consistency = CreateRoot<TWClass_LegendItems>();
    auto samples = CreateRoot<TWClass_LegendItems>();
    auto groundwater = CreateRoot<TWClass_LegendItems>();
    auto filters = CreateRoot<TWClass_LegendItems>();
    const bool drawSubLayers = parts.Sub && parts.Sub->DrawSubLayers();
    TPendingSigns mainSigns;

    // Within one layer the main signs come first, then its components, then its sub-signs;
    // mainSigns keeps this order across the layers.
    for (const TSVO_LayerPic* picture : *FLayerPics) {
        const TLayerSign& sign = picture->FillSign;
        for (int32_t i = 0; i < Used(sign.MainLegendSignsC, sign.MainLegendSigns); ++i) {
            const TLegendSign& legend = sign.MainLegendSigns[size_t(i)];
            mainSigns.Add(legend);
        }
        if (drawSubLayers && picture->SubPics()) {
            for (const TSVO_ComponentPic* component : *picture->SubPics()) {
                // The first sign stands for the whole component, so a component without one has
                // nothing to show.
                if (component->FillSign.MainLegendSignsC <= 0)
                    continue;
                const TLegendSign& legend = component->FillSign.MainLegendSigns[0];
                mainSigns.Add(legend);
            }
        }
        for (int32_t i = 0; i < Used(sign.SubLegendSignsC, sign.SubLegendSigns); ++i) {
            const TLegendSign& legend = sign.SubLegendSigns[size_t(i)];
            // The merge setting decides where sub-signs appear: with dlogst_nen they are listed
            // among the layer signs, with dlogst_merge they get items of their own, and with
            // another setting they are left out.
            if (FSignMergeTRC == dlogst_nen) {
                mainSigns.Add(legend);
            } else if (FSignMergeTRC == dlogst_merge) {
                // The sub-sign alone, as the help sign of a vector fill: no background of the layer.
                TWClass_SignOutLine* outline =
                    subSigns->AddSignOutLineItem(legend.LegendText, legit_LayerSubSign, signTable, legend);
                if (TWClass_MergedSign* defs = outline && outline->Sign() ? outline->Sign()->SignDefs() : nullptr) {
                    // The definitions are cleared before table, type and index are set, so that
                    // these settings are the ones that remain.
                    defs->Clear();
                    defs->SetSignTab(signTable);
                    defs->SetSignType(FTWL_Vector);
                    // Limited before the narrowing cast: an index of 70000 becomes 65535, where a
                    // bare cast would wrap it to 4464, and -1 becomes 0.
                    defs->HelpSign()->SetIndex(static_cast<uint16_t>(std::clamp(legend.SignIndex1, 0, 65535)));
                }
            }
        }
        // LineType is tested last because it is dereferenced in the call below.
        if (parts.Plasticity && parts.Plasticity->DrawPlasticity() && parts.Plasticity->ShowInLegend() &&
            parts.Plasticity->LineType())
            consistency->AddConsistencyLegendSymbol(picture->Konsistenz, signTable, *parts.Plasticity->LineType());
    }
    // The component pictures are calculated for the whole column by its sub-layer variant.
    if (drawSubLayers && FComponentPics && DATA_GetObject()) {
        // drawSubLayers can be true only when parts.Sub is set, so Sub is used here without
        // another test.
        const TWClass_SignOutLine* outline = parts.Sub->SymbolSignOutLine();
        for (const TSVO_ComponentPic* component : *FComponentPics) {
            // A symbol component is settled in this branch even when symbols are switched off or
            // the outline is missing; it never falls through to the area signs.
            if (component->DrawType == svocdt_symbol) {
                if (parts.Sub->DrawSymbolComponents() && outline)
                    components->AddComponentLegendSymbol(
                        symbolTable, component->LegendText,
                        static_cast<uint16_t>(std::clamp(component->SymbolNr, 0, 65535)),
                        static_cast<int16_t>(std::clamp(parts.Sub->SymbolXWide(), -32768, 32767)),
                        static_cast<int16_t>(std::clamp(parts.Sub->SymbolYWide(), -32768, 32767)), *outline);
            } else if (parts.Sub->DrawAreaComponents() && component->FillSign.MainLegendSignsC > 0) {
                const TLegendSign& legend = component->FillSign.MainLegendSigns[0];
                // The same sign may already have come in through a layer's SubPics. That does no
                // harm, as AddTo reduces equal signs to one.
                mainSigns.Add(legend);
            }
        }
    }
    // Has to follow both loops, since each of them still adds signs and the choice of the last
    // equal one needs the complete list.
    mainSigns.AddTo(*FLegendItems, signTable);
    if (parts.Filters && parts.Filters->DrawFilters() && FWellPics)
        for (const TSVO_WellPic* filter : *FWellPics)
            filters->AddFilterLegendSymbol(*filter, signTable);

    const bool sectionLayer = ElementInSectionObjectLayer();
    if (!sectionLayer) {
        const IBorlexGraphicGroup* group = GetGraphicGroupInterface();
        // The cast gives null when the group holds its objects in another type; the loop condition
        // then ends the loop before its first step.
        const auto* siblings = group ? dynamic_cast<const TWClass_GraphicObjects*>(group->GroupObjects()) : nullptr;
        for (qsizetype i = 0; siblings && i < siblings->Count(); ++i) {
            TWClass_GraphicElementar* element = siblings->ElementAt(i);
            if (!element || element == this || !element->Basic() || !IsCompanionColumn(element->Basic()->Ident()))
                continue;
            // Each companion column is asked for all three kinds, and the answers are sorted by
            // kind. The consistency items join those already made from the layers above.
            element->LEGEND_AddItems(LegendItemTypeBit(legit_Consistency), *consistency);
            element->LEGEND_AddItems(LegendItemTypeBit(legit_Samples), *samples);
            element->LEGEND_AddItems(LegendItemTypeBit(legit_Groundwater), *groundwater);
        }
    }

    const QString lineBreak = u"\r\n"_s;
    const auto finish = [&](TWClass_LegendItems& items) {
        if (sectionLayer)
            items.RemoveIdenticalItems();
        else
            items.Compact(lineBreak);
    };
    // Runs before the other lists are appended, so items are compared within their own kind and
    // not across kinds.
    finish(*FLegendItems);
    // The order of this list is the order in which the kinds follow the layer signs in the legend.
    for (TWClass_LegendItems* list :
         {subSigns.get(), components.get(), consistency.get(), filters.get(), groundwater.get(), samples.get()}) {
        finish(*list);
        for (qsizetype i = 0; i < list->Count(); ++i)
            FLegendItems->AddClassCopyToCollection(list->Item(i));
    }
}
