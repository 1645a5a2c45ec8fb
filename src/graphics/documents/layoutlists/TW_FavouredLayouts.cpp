#include "graphics/documents/layoutlists/TW_FavouredLayouts.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "querymodel/TW_FavouredQueryLayouts.h"

BORLEX_CLASS_IMPL(TWClass_FavouredLayouts, TW_Borlex)

void TWClass_FavouredLayouts::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_FavouredLayout::StaticClass());
}

QString TWClass_FavouredLayouts::GetUserClassName() const
{
    const TW_Borlex* holder = ParentBorlex();
    if (holder && holder->InheritsFrom(TWClass_FavouredQueryLayouts::StaticClass()))
        return LocalizedString(
            static_cast<const TWClass_FavouredQueryLayouts*>(holder)->QueryLayouts() == this ? 1062 : 1091);
    return LocalizedString(1058);
}

void TWClass_FavouredLayouts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_FavouredLayout::StaticClass();
    options.HintRes = 3256;
}

TWClass_FavouredLayout* TWClass_FavouredLayouts::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_FavouredLayout::StaticClass())
               ? static_cast<TWClass_FavouredLayout*>(item)
               : nullptr;
}

QString TWClass_FavouredLayouts::GetFullIdent() const
{
    QString ident;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_FavouredLayout* item = Item(i))
            ident += item->FavLayoutFile().toUpper() + item->FavLayoutName().toUpper();
    return ident;
}

TWClass_FavouredLayout* TWClass_FavouredLayouts::FindStartLayout() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_FavouredLayout* item = Item(i); item && item->IsStartLayout())
            return item;
    return Count() > 0 ? Item(0) : nullptr;
}

TWClass_FavouredLayout* TWClass_FavouredLayouts::HasLayout(const QString& address) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_FavouredLayout* item = Item(i);
            item && item->GetCOMParameter().compare(address, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}
