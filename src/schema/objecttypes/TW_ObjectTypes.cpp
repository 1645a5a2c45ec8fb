/*
 * Holds the object types and keeps their references in step when tables or dictionary entries are
 * renamed or removed. The changes walk the collection through ObjectType, skip null items and edit
 * the name lists that each object type hands out. Deleting an object type by hand is decided by
 * the definitions object above this collection, which is asked for a reason against it.
 */
#include "schema/objecttypes/TW_ObjectTypes.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

BORLEX_CLASS_IMPL(TWClass_ObjectTypes, TW_Borlex)

void TWClass_ObjectTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ObjectType::StaticClass());
}

void TWClass_ObjectTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_ObjectType::StaticClass();
}

QString TWClass_ObjectTypes::GetUserClassName() const
{
    return LocalizedString(1982);
}

void TWClass_ObjectTypes::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                           TTW_ClipboardInfo& info) const
{
    // Resets info to its default state whatever class is on the clipboard, so nothing the caller
    // had put there survives.
    info = TTW_ClipboardInfo();
}

bool TWClass_ObjectTypes::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    const TW_Borlex* parent = GetParentClass(TWClass_ObjectTypeDefinitions::StaticClass());
    const auto* objectType = dynamic_cast<const TWClass_ObjectType*>(item);
    // Without a definitions object to ask, or with an item that is no object type, the deletion is
    // refused and no message appears.
    if (!parent || !objectType)
        return false;
    const QString reason = static_cast<const TWClass_ObjectTypeDefinitions*>(parent)->CanDeleteObjectType(
        objectType->Descriptor());
    // An empty reason is the permission to delete; any text is both the refusal and the
    // explanation shown to the user.
    if (reason.isEmpty())
        return true;
    MessageBoxText(LocalizedString(8728) + u' ' + reason, LocalizedString(1983), 1);
    return false;
}

TWClass_ObjectType* TWClass_ObjectTypes::ObjectType(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_ObjectType::StaticClass())
               ? static_cast<TWClass_ObjectType*>(item)
               : nullptr;
}

TWClass_ObjectType* TWClass_ObjectTypes::ObjectTypeByDescriptor(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ObjectType* objectType = ObjectType(i);
        // Ignores the case of A to Z, and the first match in list order is returned.
        if (objectType && Ext_SameTextAZ(objectType->Descriptor(), descriptor))
            return objectType;
    }
    return nullptr;
}

void TWClass_ObjectTypes::SetTableDescs(const QString& oldDescriptor, const QString& newDescriptor,
                                        bool keepOldReference)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectType* objectType = ObjectType(i);
        TWClass_StringList* tables = objectType ? objectType->TableNames() : nullptr;
        // The test limits the change to object types that use the old table. It matters most for
        // the adding branch, which would otherwise give the new table to object types that never
        // referred to the old one.
        if (!tables || !tables->HasString(oldDescriptor, true))
            continue;
        // With tables A and B, old A and new C, keeping the old reference leaves A, B and C;
        // otherwise C takes the place of A, leaving C and B.
        if (keepOldReference)
            tables->AddString(newDescriptor);
        else
            tables->ReplaceString(oldDescriptor, newDescriptor, true);
    }
}

void TWClass_ObjectTypes::DeleteTable(const QString& tableDescriptor)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectType* objectType = ObjectType(i);
        // An object type without a table list is skipped, and the object type itself stays even if
        // this was its last table.
        if (TWClass_StringList* tables = objectType ? objectType->TableNames() : nullptr)
            tables->DeleteString(tableDescriptor, true);
    }
}

void TWClass_ObjectTypes::ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                                         const QString& newDescriptor)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ObjectType* objectType = ObjectType(i);
        // Changes only the references held by the object types; the dictionary item's own
        // descriptor is not touched here.
        if (TWClass_StringList* dictionaries = objectType ? objectType->ObjectTypeDictionaries() : nullptr)
            dictionaries->ReplaceString(oldDescriptor, newDescriptor, true);
    }
}

void TWClass_ObjectTypes::InitalizeInputCategories(
    const TWClass_BorlexConfigInputCategories* configInputCategories)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // The same configuration pointer goes to each object type in list order, and it is passed
        // on without a null test.
        if (TWClass_ObjectType* objectType = ObjectType(i))
            objectType->InitalizeInputCategory(configInputCategories);
    }
}
