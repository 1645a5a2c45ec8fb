/*
 * Keeps a list of real numbers as a property collection of TW_PropertyReal items. New values are
 * appended, and access by index goes through AsReal, which filters out items of another kind.
 */
#include "shell/frames/TW_FloatList.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_FloatList, TW_Borlex)

namespace TWFloatListDetail {

// Gives null for a null item, for one that is no property and for a property of another class, so
// callers need a single test.
TW_PropertyReal* AsReal(TW_Object* item)
{
    TW_Property* value = item ? item->AsProperty() : nullptr;
    return value && value->InheritsFrom(TW_PropertyReal::StaticClass()) ? static_cast<TW_PropertyReal*>(value)
                                                                        : nullptr;
}

} // namespace TWFloatListDetail

void TWClass_FloatList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitPropertyCollection(TW_PropertyReal::StaticClass());
}

void TWClass_FloatList::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // The class-XML writer writes the values as a property collection.
    options.PropertyClass = &TW_PropertyString::StaticClass();
}

void TWClass_FloatList::AddFloatValue(double value)
{
    static_cast<TW_PropertyReal*>(AddPropertyCollectionItem(TW_PropertyReal::StaticClass(), -1))
        ->SetValue(value);
}

double TWClass_FloatList::GetFloatValue(qsizetype index) const
{
    const TW_PropertyReal* value = TWFloatListDetail::AsReal(At(index));
    // An item that is not a real number reads as 0.0; SetFloatValue leaves such an item unchanged.
    return value ? value->Value() : 0.0;
}

void TWClass_FloatList::SetFloatValue(qsizetype index, double value)
{
    if (TW_PropertyReal* item = TWFloatListDetail::AsReal(At(index)))
        item->SetValue(value);
}
