/*
 * Holds the layer classifications of a layer query as a typed collection, finds them by position
 * or id, and stops the user from deleting one that other definitions still use. Both searches go
 * through Layer(), which gives null for an index out of range or an item of another class, so they
 * pass over such items. The deletion check asks the enclosing query, found through the parent
 * chain; outside a query it lets the deletion go ahead.
 */
#include "queries/layerqueries/TW_SVQ_Layers.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Layers, TW_Borlex)

void TWClass_SVQ_Layers::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SVQ_Layer::StaticClass());
}

void TWClass_SVQ_Layers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first, so the settings below have the last word.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_SVQ_Layer::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_SVQ_Layers::GetUserClassName() const
{
    return LocalizedString(4089);
}

bool TWClass_SVQ_Layers::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    const auto* layer = dynamic_cast<const TWClass_SVQ_Layer*>(item);
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    if (!layer || !query)
        return true;
    // Used to confine sub-layers, in a classification, in a packet, as a calculation's basis.
    static constexpr uint16_t Reasons[] = {4399, 4464, 4465, 4548};
    // The query answers with a number counted from 1, which picks the message: 3 leads to
    // Reasons[2], message 4465. Numbers outside 1 to 4 have no message and allow the deletion.
    const int32_t reason = query->CanDeleteThisLayerID(layer->LayerID());
    if (reason <= 0 || reason > 4)
        return true;
    // "Delete".
    MessageBoxText(LocalizedString(Reasons[reason - 1]), LocalizedString(1086), 0);
    return false;
}

TWClass_SVQ_Layer* TWClass_SVQ_Layers::Layer(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_SVQ_Layer::StaticClass()) ? static_cast<TWClass_SVQ_Layer*>(item)
                                                                       : nullptr;
}

TWClass_SVQ_Layer* TWClass_SVQ_Layers::FindLayer(uint16_t id) const
{
    // If two items carried the same id, the first in collection order would be found.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SVQ_Layer* layer = Layer(i);
        if (layer && layer->LayerID() == id)
            return layer;
    }
    return nullptr;
}

bool TWClass_SVQ_Layers::HasLinkToThisLayerID(uint32_t id) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SVQ_Layer* layer = Layer(i);
        if (layer && layer->HasLinkToThisLayerID(id))
            return true;
    }
    return false;
}
