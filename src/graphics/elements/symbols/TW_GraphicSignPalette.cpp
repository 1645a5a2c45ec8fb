#include "graphics/elements/symbols/TW_GraphicSignPalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"

BORLEX_CLASS_IMPL(TWClass_GraphicSignPalette, TW_Borlex)

void TWClass_GraphicSignPalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedGraphicSign::StaticClass());
}

void TWClass_GraphicSignPalette::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (Count() == 0)
        AddSign(LocalizedString(1042));
    SetSortIDsByOrder();
}

void TWClass_GraphicSignPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_NamedGraphicSign::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.HintRes = 3256;
    options.MinItemCount = 1;
}

QString TWClass_GraphicSignPalette::GetUserClassName() const
{
    return LocalizedString(1172);
}

TWClass_NamedGraphicSign* TWClass_GraphicSignPalette::AddSign(const QString& name)
{
    auto* entry = AddClassToCollection<TWClass_NamedGraphicSign>();
    entry->SetEntryName(name);
    return entry;
}

TWClass_NamedGraphicSign* TWClass_GraphicSignPalette::Sign(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_NamedGraphicSign::StaticClass())
               ? static_cast<TWClass_NamedGraphicSign*>(item)
               : nullptr;
}
