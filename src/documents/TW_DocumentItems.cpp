/*
 * Keeps document items as a typed collection and finds them by id. FindItemByID uses a hash index
 * that is built when first needed and rebuilt when a scan shows it to be stale; the list itself
 * stays the authority.
 */
#include "documents/TW_DocumentItems.h"

#include "documents/TW_DocumentItem.h"
#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_DocumentItems, TW_Borlex)

void TWClass_DocumentItems::InitProperties()
{
    TW_Borlex::InitProperties();
    WatchItemList();
    LoadClassCollection(TWClass_DocumentItem::StaticClass());
}

void TWClass_DocumentItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DocumentItem::StaticClass();
}

TWClass_DocumentItem* TWClass_DocumentItems::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_DocumentItem*>(CollectionItemClass(index));
}

QString TWClass_DocumentItems::GetDocumentName(qsizetype index) const
{
    const TWClass_DocumentItem* item = Item(index);
    return item ? item->ADC_NAME() : QString();
}

TWClass_DocumentItem* TWClass_DocumentItems::AddDocumentName(const QString& name)
{
    TWClass_DocumentItem* item = AddItem();
    item->SetADC_NAME(name);
    return item;
}

TWClass_DocumentItem* TWClass_DocumentItems::AddItem()
{
    return AddClassToCollection<TWClass_DocumentItem>();
}

// The first of several items with one id wins. The index holds bare pointers, so it must be
// invalid before an indexed item is freed.
void TWClass_DocumentItems::RebuildIndex() const
{
    FIndex.clear();
    FIndex.reserve(Count());
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DocumentItem* item = Item(i);
        if (item && !FIndex.contains(item->ADC_ID()))
            FIndex.insert(item->ADC_ID(), item);
    }
    FIndexValid = true;
}

TWClass_DocumentItem* TWClass_DocumentItems::FindItemByID(int32_t documentID) const
{
    if (!FIndexValid)
        RebuildIndex();
    // The id is compared again because it can change after indexing. If an item goes from 5 to 8,
    // a search for 5 meets the stale entry and the scan finds nothing; a search for 8 succeeds in
    // the scan.
    if (TWClass_DocumentItem* item = FIndex.value(documentID); item && item->ADC_ID() == documentID) {
        // The first of several items with the id is the one the index keeps, unless ids changed.
        return item;
    }
    // Not in the index, or its entry is stale: the list decides, and the index follows it.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DocumentItem* item = Item(i);
        if (item && item->ADC_ID() == documentID) {
            RebuildIndex();
            return item;
        }
    }
    return nullptr;
}
