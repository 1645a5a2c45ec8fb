/*
 * Manages the collection of packet sequences in a layer query, with access by index and by id.
 * Both routes share one accessor that returns null for a bad index or an item of another class.
 * Before the user deletes a sequence, the enclosing query is asked whether its id is still in use.
 */
#include "queries/layerqueries/TW_SVQ_Folgen.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Folgen, TW_Borlex)

void TWClass_SVQ_Folgen::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SVQ_Folge::StaticClass());
}

void TWClass_SVQ_Folgen::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_SVQ_Folge::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    // An empty collection is allowed, so a query need not define any sequence.
    options.MinItemCount = 0;
}

QString TWClass_SVQ_Folgen::GetUserClassName() const
{
    return LocalizedString(4466);
}

bool TWClass_SVQ_Folgen::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    const auto* folge = dynamic_cast<const TWClass_SVQ_Folge*>(item);
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    // A result of 0 from CanDeleteThisFolgeID means that nothing stands in the way; any other
    // value blocks the deletion. An item of another class, or a collection outside a query, is let
    // through without asking.
    if (!folge || !query || query->CanDeleteThisFolgeID(folge->FolgeID()) == 0)
        return true;
    // "This layer packet sequence is used in a layer packet sequence query and cannot be deleted.",
    // "Delete".
    MessageBoxText(LocalizedString(4516), LocalizedString(1086), 0);
    // False keeps the item, and the message before it tells the user why.
    return false;
}

TWClass_SVQ_Folge* TWClass_SVQ_Folgen::Folge(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    // The class is checked before the static_cast, which does no check of its own.
    return item && item->InheritsFrom(TWClass_SVQ_Folge::StaticClass()) ? static_cast<TWClass_SVQ_Folge*>(item)
                                                                       : nullptr;
}

TWClass_SVQ_Folge* TWClass_SVQ_Folgen::FindFolge(uint16_t id) const
{
    // A linear search that returns the first sequence with the id, or null after the last. Callers
    // must handle null, as an id may refer to no sequence.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SVQ_Folge* folge = Folge(i);
        if (folge && folge->FolgeID() == id)
            return folge;
    }
    return nullptr;
}
