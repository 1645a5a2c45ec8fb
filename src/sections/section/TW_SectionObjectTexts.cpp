/*
 * Holds the ruler labels as a typed collection that is filled through AddText and read by index
 * through Text.
 */
#include "sections/section/TW_SectionObjectTexts.h"

#include "foundation/model/TCollectionOptions.h"
#include "sections/section/TW_SectionObjectText.h"

BORLEX_CLASS_IMPL(TWClass_SectionObjectTexts, TW_Borlex)

void TWClass_SectionObjectTexts::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SectionObjectText::StaticClass());
}

void TWClass_SectionObjectTexts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Has to name the class that InitProperties loads, since Text returns null for items of
    // another class.
    options.CollectionClass = &TWClass_SectionObjectText::StaticClass();
}

TWClass_SectionObjectText* TWClass_SectionObjectTexts::Text(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_SectionObjectText::StaticClass())
               ? static_cast<TWClass_SectionObjectText*>(item)
               : nullptr;
}

TWClass_SectionObjectText* TWClass_SectionObjectTexts::AddText(int32_t position, const QString& text)
{
    // No search for an equal position or text comes first, so a repeated call adds a second label.
    // The returned item stays in the collection.
    auto* item = AddClassToCollection<TWClass_SectionObjectText>();
    item->SetObjectPosition(position);
    item->SetObjectText(text);
    return item;
}
