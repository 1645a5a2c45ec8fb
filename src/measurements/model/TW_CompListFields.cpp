/*
 * Keeps the limits of one list as a collection and finds them by position or by field name. The
 * search and the name list both walk the collection through ListField, which yields null for a bad
 * index or an item of another class, and they skip such entries.
 */
#include "measurements/model/TW_CompListFields.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_CompListField.h"
#include "schema/fields/TW_FieldDef.h"

BORLEX_CLASS_IMPL(TWClass_CompListFields, TW_Borlex)

void TWClass_CompListFields::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_CompListField::StaticClass());
}

void TWClass_CompListFields::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_CompListField::StaticClass();
    options.PropsMsg = 0;
    options.MinItemCount = 1;
}

TWClass_CompListField* TWClass_CompListFields::ListField(qsizetype index) const
{
    // The range test comes first, so the collection is asked only for 0 to Count() - 1; the class
    // test then guards the static_cast.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_CompListField::StaticClass())
               ? static_cast<TWClass_CompListField*>(item)
               : nullptr;
}

TWClass_CompListField* TWClass_CompListFields::FIELD_Get(const QString& fieldName) const
{
    // With limits named "Pb" and "PB" the one at the lower index is returned for either spelling.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_CompListField* item = ListField(i);
        if (item && item->Field()->Field_Name().compare(fieldName, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

void TWClass_CompListFields::FIELD_GetNameList(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_CompListField* item = ListField(i))
            list.AddObject(item->Field()->Field_Long(), static_cast<TW_Object*>(item));
    }
}
