/*
 * Strips a document of what lies on embedded-layout layers and later refills each list in its old
 * order. The constructor collects the numbers of those layers, then works through the groups, the
 * top-level elements and finally the layer list, noting what it did in FGroups and FLists;
 * PutAllBack works back from these notes. Groups use their own buffer methods, while items of
 * plain lists are owned by this object as long as they are out. Owners and groups are held as bare
 * pointers, so the document and its groups must outlive it.
 */
#include "graphics/documents/document/TW_EmbeddedPartsTakeOut.h"

#include "foundation/model/TW_Borlex.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"

#include <QSet>

#include <unordered_map>

namespace TWEmbeddedPartsTakeOutDetail {

constexpr uint8_t PropLayers = 1;

const TWClass_Layer* AsLayer(const TW_Object* item)
{
    return item && item->InheritsFrom(TWClass_Layer::StaticClass()) ? static_cast<const TWClass_Layer*>(item)
                                                                    : nullptr;
}

const TWClass_GraphicElementar* AsElement(const TW_Object* item)
{
    return item && item->InheritsFrom(TWClass_GraphicElementar::StaticClass())
               ? static_cast<const TWClass_GraphicElementar*>(item)
               : nullptr;
}

// False for null, for an item that is no element and for an element without a basic part; such
// items stay in the document.
bool OnLayer(const TW_Object* item, const QSet<uint8_t>& layers)
{
    const TWClass_GraphicElementar* element = AsElement(item);
    const TWClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
    return basic && layers.contains(basic->Layer());
}

} // namespace TWEmbeddedPartsTakeOutDetail

TWEmbeddedPartsTakeOut::TWEmbeddedPartsTakeOut(TWClass_Graphic& graphic, bool active)
{
    using namespace TWEmbeddedPartsTakeOutDetail;
    // Both records stay empty, so the destructor has nothing to do.
    if (!active)
        return;
    TW_Borlex* layerList =
        graphic.GraphicLayersObject() ? graphic.GraphicLayersObject()->GetChildObject(PropLayers) : nullptr;
    // The numbers are gathered first because the layers themselves are taken out too, and elements
    // refer to their layer by number only.
    QSet<uint8_t> embeddedLayers;
    if (layerList) {
        for (const auto& item : layerList->Items()) {
            if (const TWClass_Layer* layer = AsLayer(item.get()); layer && layer->EmbeddedLayoutLayer())
                embeddedLayers.insert(layer->Number());
        }
    }
    if (embeddedLayers.isEmpty())
        return;
    // The destructor does not run for an object whose constructor throws, so whatever is already
    // out has to be put back here.
    try {
        if (TWClass_GraphicObjects* objects = graphic.GraphicObjects()) {
            // A group takes its own members (and the frame queries of embedded layouts) out and
            // puts them back.
            for (qsizetype i = 0; i < objects->Count(); ++i) {
                TWClass_GraphicElementar* element = objects->ElementAt(i);
                auto* group = element && element->InheritsFrom(TWClass_GraphicGroup::StaticClass())
                                  ? static_cast<TWClass_GraphicGroup*>(element)
                                  : nullptr;
                // A group that lies on such a layer itself is taken out whole by TakeOut below,
                // members included.
                if (!group || OnLayer(group, embeddedLayers))
                    continue;
                const qsizetype before = group->ChildCount();
                group->EMDLAYOUTS_SaveToBuffer();
                // Noted after its buffer is filled and before the first removal, so a failure in
                // the loop below still restores this group, and no group is restored from a buffer
                // that was never saved.
                FGroups.push_back(group);
                for (uint8_t layer : embeddedLayers)
                    group->EMDLAYOUTS_TakeOutLayer(layer);
                // The group does not report what it removed, so the difference is used: 10 members
                // before and 7 after add 3.
                FGroupMembersTaken += before - group->ChildCount();
            }
            TakeOut(objects, [&](const TW_Object* item) { return OnLayer(item, embeddedLayers); });
        }
        TakeOut(layerList, [](const TW_Object* item) {
            const TWClass_Layer* layer = AsLayer(item);
            return layer && layer->EmbeddedLayoutLayer();
        });
    } catch (...) {
        PutAllBack();
        throw;
    }
}

TWEmbeddedPartsTakeOut::~TWEmbeddedPartsTakeOut()
{
    PutAllBack();
}

void TWEmbeddedPartsTakeOut::PutAllBack()
{
    // Undone in reverse: the layer list, then the elements, then the members of the groups.
    // Clearing both records makes a second call do nothing.
    for (auto it = FLists.rbegin(); it != FLists.rend(); ++it)
        PutBack(*it);
    FLists.clear();
    for (auto it = FGroups.rbegin(); it != FGroups.rend(); ++it)
        (*it)->EMDLAYOUTS_RestoreFromBuffer();
    FGroups.clear();
}

bool TWEmbeddedPartsTakeOut::EmbeddedLayoutsActive(const TWClass_Graphic& graphic)
{
    const auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    if (!config || !config->EnableEmbeddedLayouts() || !config->EmbeddedLayoutsConfig())
        return false;
    const TWClass_EmbeddedLayouts* layouts = config->EmbeddedLayoutsConfig()->EmbeddedLayouts();
    return layouts && layouts->HasActiveLayouts();
}

qsizetype TWEmbeddedPartsTakeOut::TakenCount() const
{
    // A group taken out whole counts as one item, whatever it contains.
    qsizetype n = FGroupMembersTaken;
    for (const TTakenList& list : FLists)
        n += qsizetype(list.Taken.size());
    return n;
}

template <class Predicate> void TWEmbeddedPartsTakeOut::TakeOut(TW_Borlex* owner, Predicate taken)
{
    if (!owner)
        return;
    TTakenList list;
    list.Owner = owner;
    // The full order is noted before anything is removed. The loop below runs over this copy,
    // because Delete changes the list behind Items().
    for (const auto& item : owner->Items())
        list.FormerOrder.push_back(item.get());
    for (const TW_Object* item : list.FormerOrder) {
        if (taken(item))
            list.Taken.push_back(owner->Delete(item));
    }
    // A list that lost nothing is not recorded, so PutBack never rebuilds it.
    if (!list.Taken.empty())
        FLists.push_back(std::move(list));
}

void TWEmbeddedPartsTakeOut::PutBack(TTakenList& list)
{
    // Everything the list holds now and what was out, in the former order; anything added in
    // between stays behind them, in its order.
    std::vector<std::unique_ptr<TW_Object>> current = list.Owner->DeleteAll();
    // Items are found again by address, which stays the same while ownership moves between the
    // list, Taken and this map.
    std::unordered_map<const TW_Object*, std::unique_ptr<TW_Object>> items;
    std::vector<const TW_Object*> currentOrder;
    for (auto& item : current) {
        currentOrder.push_back(item.get());
        items.emplace(item.get(), std::move(item));
    }
    for (auto& item : list.Taken) {
        const TW_Object* key = item.get();
        items.emplace(key, std::move(item));
    }
    list.Taken.clear();
    const auto insert = [&](const TW_Object* key) {
        auto found = items.find(key);
        // Passes over items deleted in the meantime and, in the second pass, those already
        // inserted; erasing each entry after use ensures that none goes in twice.
        if (found == items.end())
            return;
        list.Owner->Insert(std::move(found->second));
        items.erase(found);
    };
    // Example: from A, B, C the item B was taken and D was added later. This pass inserts A, B, C,
    // the next one only D.
    for (const TW_Object* item : list.FormerOrder)
        insert(item);
    for (const TW_Object* item : currentOrder)
        insert(item);
}
