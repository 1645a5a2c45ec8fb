/*
 * Holds several document sets and searches them one after the other, by the owner's two keys or by
 * a document id. New sets come in through AddDistinctADCObjects, which keeps the keys distinct.
 * Loaded content is shared between items of the same id by copying: CacheADCData copies into the
 * sets, FindCachedADCDATA out of them.
 */
#include "documents/TW_DocumentsOfObjects.h"

#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/model/TCollectionOptions.h"

#include <memory>

BORLEX_CLASS_IMPL(TWClass_DocumentsOfObjects, TW_Borlex)

void TWClass_DocumentsOfObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DocumentsOfObject::StaticClass());
}

void TWClass_DocumentsOfObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DocumentsOfObject::StaticClass();
}

TWClass_DocumentsOfObject* TWClass_DocumentsOfObjects::Set(qsizetype index) const
{
    return dynamic_cast<TWClass_DocumentsOfObject*>(CollectionItemClass(index));
}

TWClass_DocumentsOfObject* TWClass_DocumentsOfObjects::FindADCObjects(const QString& projectID,
                                                                      const QString& ownerID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DocumentsOfObject* set = Set(i);
        if (set && set->PRJID == projectID && set->INVID == ownerID)
            return set;
    }
    return nullptr;
}

// The sets are asked in their order, so an id found in two of them gives the item of the earlier
// set.
TWClass_DocumentItem* TWClass_DocumentsOfObjects::FindADCObject(int32_t documentID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DocumentsOfObject* set = Set(i);
        if (TWClass_DocumentItem* item = set ? set->FindADCObjectByID(documentID) : nullptr)
            return item;
    }
    return nullptr;
}

// None means that the owner already has a set, which FindADCObjects then gives; it does not mean a
// failure.
TWClass_DocumentsOfObject* TWClass_DocumentsOfObjects::AddDistinctADCObjects(const QString& projectID,
                                                                             const QString& ownerID)
{
    if (FindADCObjects(projectID, ownerID))
        return nullptr;
    auto* set = AddClassToCollection<TWClass_DocumentsOfObject>();
    set->PRJID = projectID;
    set->INVID = ownerID;
    return set;
}

void TWClass_DocumentsOfObjects::CacheADCData(const TWClass_DocumentItem& item)
{
    if (!item.ADC_DATA)
        return;
    TWClass_DocumentItem* cached = FindADCObject(item.ADC_ID());
    // Content already held is kept and not replaced, and the address test leaves out the case
    // where the item found is the given one itself.
    if (cached && cached != &item && !cached->ADC_DATA)
        cached->CopyADC_DATA(item);
}

void TWClass_DocumentsOfObjects::FindCachedADCDATA(TWClass_DocumentItem& item) const
{
    if (item.ADC_DATA)
        return;
    // Only the first item of the id is asked: when it has no content, later sets are not tried and
    // the given item stays as it was.
    const TWClass_DocumentItem* cached = FindADCObject(item.ADC_ID());
    if (cached && cached != &item && cached->ADC_DATA)
        item.CopyADC_DATA(*cached);
}

TWClass_DocumentsOfObject* TWClass_DocumentsOfObjects::FindDestinationADCObjects(
    const QString& sourceProjectID, const QString& sourceOwnerID, int32_t destinationLocationNumber,
    const QString& destinationProjectID) const
{
    // A temporary set outside the collection takes the source keys and is moved by ChangeADCLink,
    // so the search uses the same rule as a real move. It is freed on return, while the set
    // answered still belongs to this collection.
    const std::unique_ptr<TWClass_DocumentsOfObject> moved =
        TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    moved->PRJID = sourceProjectID;
    moved->INVID = sourceOwnerID;
    moved->ChangeADCLink(destinationProjectID, destinationLocationNumber);
    return FindADCObjects(moved->PRJID, moved->INVID);
}
