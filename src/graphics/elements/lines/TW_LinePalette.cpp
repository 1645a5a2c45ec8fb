#include "graphics/elements/lines/TW_LinePalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_NamedLine.h"

BORLEX_CLASS_IMPL(TWClass_LinePalette, TW_Borlex)

void TWClass_LinePalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedLine::StaticClass());
}

void TWClass_LinePalette::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    CheckMinOneLine();
    SetSortIDsByOrder();
}

void TWClass_LinePalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_NamedLine::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.HintRes = 3256;
    options.MinItemCount = 1;
}

QString TWClass_LinePalette::GetUserClassName() const
{
    return LocalizedString(1164);
}

TWClass_NamedLine* TWClass_LinePalette::AddLine(const QString& name)
{
    auto* entry = AddClassToCollection<TWClass_NamedLine>();
    entry->SetEntryName(name);
    return entry;
}

TWClass_NamedLine* TWClass_LinePalette::NamedLine(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_NamedLine::StaticClass())
               ? static_cast<TWClass_NamedLine*>(item)
               : nullptr;
}

void TWClass_LinePalette::CheckMinOneLine()
{
    if (Count() == 0)
        AddLine(LocalizedString(1042));
}
