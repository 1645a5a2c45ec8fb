#pragma once

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LocalizeStrings;

// "[" + GUID + "]", the head of the tree names of standards, properties and ground types.
QString UGL_GUIDCaption(uint16_t guid);
// "UGL_" + standard GUID (4 digits) + "_" + property GUID (4 digits).
QString UGL_PropertyFieldName(uint16_t standardGUID, uint16_t propertyGUID);
// Writes the English name into the English slot, then answers the user language's text.
QString UGL_LocalizedName(TWClass_LocalizeStrings* strings, const QString& englishName);
// Every button, with the hint "Double-click on an entry to edit properties".
void UGL_AllButtonsCollection(TCollectionOptions& options, int16_t hint = 3256);
// The same for a collection whose Add makes items of the class.
void UGL_AllButtonsCollection(TCollectionOptions& options, const TW_MetaClass& itemClass, int16_t hint = 3256);

// The nearest enclosing object of the class, none without one.
template <class T> T* UGL_FindParent(const TW_Borlex* object)
{
    for (TW_Borlex* parent = object ? object->ParentBorlex() : nullptr; parent; parent = parent->ParentBorlex()) {
        if (parent->ClassType().InheritsFrom(T::StaticClass()))
            return static_cast<T*>(parent);
    }
    return nullptr;
}
