/*
 * Keeps TWClass_VEZO_DigitizeField items in the collection of the base class and adds typed access
 * to them.
 */
#include "gis/map/TW_VEZO_DigitizeFields.h"

#include "gis/map/TW_VEZO_DigitizeField.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_DigitizeFields, TW_Borlex)

void TWClass_VEZO_DigitizeFields::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_DigitizeField::StaticClass());
}

void TWClass_VEZO_DigitizeFields::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10554;
}

void TWClass_VEZO_DigitizeFields::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_DigitizeField::StaticClass();
    // An empty collection is allowed, so even Field(0) can be null.
    options.MinItemCount = 0;
}

QString TWClass_VEZO_DigitizeFields::GetUserClassName() const
{
    return LocalizedString(1119);
}

// The range is tested before the item is fetched and the class before the cast, so a negative
// index, an index equal to Count() or an item of another class gives null.
TWClass_VEZO_DigitizeField* TWClass_VEZO_DigitizeFields::Field(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_VEZO_DigitizeField::StaticClass())
               ? static_cast<TWClass_VEZO_DigitizeField*>(item)
               : nullptr;
}

TWClass_VEZO_DigitizeField* TWClass_VEZO_DigitizeFields::AddField()
{
    return AddClassToCollection<TWClass_VEZO_DigitizeField>();
}
