#include "graphics/elements/text/TW_FontPalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TW_NamedFont.h"

BORLEX_CLASS_IMPL(TWClass_FontPalette, TW_Borlex)

void TWClass_FontPalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedFont::StaticClass());
}

void TWClass_FontPalette::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (Count() == 0)
        AddFont(LocalizedString(1042));
    SetSortIDsByOrder();
}

void TWClass_FontPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_NamedFont::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.HintRes = 3256;
    options.MinItemCount = 1;
}

QString TWClass_FontPalette::GetUserClassName() const
{
    return LocalizedString(3261);
}

TWClass_NamedFont* TWClass_FontPalette::AddFont(const QString& name)
{
    auto* entry = AddClassToCollection<TWClass_NamedFont>();
    entry->SetEntryName(name);
    return entry;
}

TWClass_NamedFont* TWClass_FontPalette::NamedFont(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_NamedFont::StaticClass())
               ? static_cast<TWClass_NamedFont*>(item)
               : nullptr;
}
