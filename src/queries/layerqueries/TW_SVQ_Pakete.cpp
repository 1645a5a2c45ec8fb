/*
 * Holds the layer packets of a layer query as a typed collection, finds them by position or id,
 * and keeps the user from deleting a packet that is still in use. Paket() is the common way to an
 * item: it gives null for an index out of range or an item of another class, and the searches skip
 * those. Whether a packet is in use is decided by the enclosing query, so a collection without one
 * does not object to a deletion.
 */
#include "queries/layerqueries/TW_SVQ_Pakete.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Pakete, TW_Borlex)

void TWClass_SVQ_Pakete::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SVQ_Paket::StaticClass());
}

void TWClass_SVQ_Pakete::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_SVQ_Paket::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_SVQ_Pakete::GetUserClassName() const
{
    return LocalizedString(4458);
}

bool TWClass_SVQ_Pakete::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    const auto* paket = dynamic_cast<const TWClass_SVQ_Paket*>(item);
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    if (!paket || !query)
        return true;
    // Used in a generalisation, in a sequence, as a calculation's basis.
    static constexpr uint16_t Reasons[] = {4494, 4512, 4543};
    // The answer counts from 1: 2 picks Reasons[1], message 4512. Numbers outside 1 to 3 allow the
    // deletion, so a further reason needs both a new entry in the table and a higher limit here.
    const int32_t reason = query->CanDeleteThisPaketID(paket->PaketID());
    if (reason <= 0 || reason > 3)
        return true;
    // "Delete".
    MessageBoxText(LocalizedString(Reasons[reason - 1]), LocalizedString(1086), 0);
    return false;
}

TWClass_SVQ_Paket* TWClass_SVQ_Pakete::Paket(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_SVQ_Paket::StaticClass()) ? static_cast<TWClass_SVQ_Paket*>(item)
                                                                       : nullptr;
}

TWClass_SVQ_Paket* TWClass_SVQ_Pakete::FindPaket(uint16_t id) const
{
    // The first packet with the id is returned, null if there is none.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SVQ_Paket* paket = Paket(i);
        if (paket && paket->PaketID() == id)
            return paket;
    }
    return nullptr;
}

bool TWClass_SVQ_Pakete::HasLinkToThisLayerID(uint32_t id) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SVQ_Paket* paket = Paket(i);
        // Here the id is that of a layer classification and not of a packet; it is looked up in
        // the packet's own list.
        if (paket && paket->LayerList()->HasID(id))
            return true;
    }
    return false;
}
