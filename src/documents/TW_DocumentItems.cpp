#include "documents/TW_DocumentItems.h"

#include "documents/TW_DocumentItem.h"
#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_DocumentItems, TW_Borlex)

void TWClass_DocumentItems::InitProperties()
{
    TW_Borlex::InitProperties();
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
