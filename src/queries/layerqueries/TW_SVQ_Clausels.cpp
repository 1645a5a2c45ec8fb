/*
 * Manages the collection of clauses in a layer query: it sets the item class, looks clauses up by
 * index or id, and prepares them. Lookup by id and Prepare both go through the index accessor,
 * which filters out bad indexes and items of another class. Deletion by the user is first checked
 * against the enclosing query, found by walking up to the parent of that class.
 */
#include "queries/layerqueries/TW_SVQ_Clausels.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Clausels, TW_Borlex)

void TWClass_SVQ_Clausels::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SVQ_Clausel::StaticClass());
}

void TWClass_SVQ_Clausels::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_SVQ_Clausel::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_SVQ_Clausels::GetUserClassName() const
{
    // "Single conditions".
    return LocalizedString(4085);
}

bool TWClass_SVQ_Clausels::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    const auto* clausel = dynamic_cast<const TWClass_SVQ_Clausel*>(item);
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    // Deletion goes ahead if the item is no clause or no query encloses the collection, since
    // there is then no reference to look up. Otherwise the clause's id decides.
    if (!clausel || !query || !query->ClassificationParamsHasThisID(clausel->ClauselID()))
        return true;
    // "This single condition is used in a layer classification abd cannot be deleted.", "Delete".
    MessageBoxText(LocalizedString(4120), LocalizedString(1086), 0);
    return false;
}

TWClass_SVQ_Clausel* TWClass_SVQ_Clausels::Clausel(qsizetype index) const
{
    // The range is tested before the item is fetched, so a negative index or one equal to Count()
    // gives null instead of reaching the collection.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_SVQ_Clausel::StaticClass()) ? static_cast<TWClass_SVQ_Clausel*>(item)
                                                                         : nullptr;
}

TWClass_SVQ_Clausel* TWClass_SVQ_Clausels::FindClausel(uint16_t id) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SVQ_Clausel* clausel = Clausel(i);
        // The first match in collection order wins, should two clauses share an id. The null test
        // covers items that Clausel() rejects.
        if (clausel && clausel->ClauselID() == id)
            return clausel;
    }
    return nullptr;
}

void TWClass_SVQ_Clausels::Prepare()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_SVQ_Clausel* clausel = Clausel(i))
            clausel->Prepare();
    }
}
