#include "schema/objecttypes/TW_ObjectTypeDefinitionsCache.h"

#include "foundation/text/Ext_Strings.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

BORLEX_CLASS_IMPL(TWClass_ObjectTypeDefinitionsCache, TW_Borlex)

void TWClass_ObjectTypeDefinitionsCache::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ObjectTypeDefinitions::StaticClass());
}

void TWClass_ObjectTypeDefinitionsCache::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_ObjectTypeDefinitions::StaticClass();
}

TWClass_ObjectTypeDefinitions* TWClass_ObjectTypeDefinitionsCache::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_ObjectTypeDefinitions::StaticClass())
               ? static_cast<TWClass_ObjectTypeDefinitions*>(item)
               : nullptr;
}

TWClass_ObjectTypeDefinitions*
TWClass_ObjectTypeDefinitionsCache::FindObjectTypeDefinitions(const QString& objectTypeDescriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ObjectTypeDefinitions* definitions = Item(i);
        const TWClass_ObjectTypes* objectTypes = definitions ? definitions->ObjectTypes() : nullptr;
        const TWClass_ObjectType* first = objectTypes ? objectTypes->ObjectType(0) : nullptr;
        if (first && Ext_SameTextAZ(first->Descriptor(), objectTypeDescriptor))
            return definitions;
    }
    return nullptr;
}

TWClass_ObjectTypeDefinitions*
TWClass_ObjectTypeDefinitionsCache::AddObjectTypeDefinitions(const TWClass_ObjectTypeDefinitions& source,
                                                             const QString& objectTypeDescriptor)
{
    if (TWClass_ObjectTypeDefinitions* found = FindObjectTypeDefinitions(objectTypeDescriptor))
        return found;
    auto* definitions = AddClassToCollection<TWClass_ObjectTypeDefinitions>();
    definitions->AddObjectTypeDef(source, objectTypeDescriptor);
    return definitions;
}
