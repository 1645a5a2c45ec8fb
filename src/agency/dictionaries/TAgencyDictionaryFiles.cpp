/*
 * Finds which dictionaries and input categories an object type has, and carries one dictionary
 * from its file in the system library into memory and back. The refreshes load an own copy, change
 * it and save it; the save then unloads the descriptor from the registration. Load and save build
 * the path from the same folder and descriptor, so the copy goes back to the file it was read
 * from.
 */
#include "agency/dictionaries/TAgencyDictionaryFiles.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategories.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

QStringList AgencyObjectTypeDictionaries(const QString& objectTypeDescriptor, bool fieldsOnly)
{
    QStringList result;
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // Without installed definitions, or with an unknown object type, the result is empty and no
    // error is raised, so a caller has to treat an empty list as a possible answer.
    if (!definitions || !definitions->FindObjectType(objectTypeDescriptor))
        return result;
    TBorlexStringList list;
    if (fieldsOnly) {
        for (const TWClass_TableStructure* structure : definitions->TablesOf(objectTypeDescriptor)) {
            // All tables add to the same list, so a dictionary named by fields of two tables can
            // arrive twice; the loop below drops the repeats.
            if (const TWClass_FieldDefs* fields = structure->FieldDefs())
                fields->GetDictionaryList(&list);
        }
    } else {
        definitions->BuildDictionaryList(objectTypeDescriptor, false, nullptr, list, {}, {});
    }
    for (int i = 0; i < list.Count(); ++i) {
        const QString descriptor = list[i];
        // The first spelling met is kept: of "BL1" and later "bl1" only "BL1" stays.
        if (!descriptor.isEmpty() && !result.contains(descriptor, Qt::CaseInsensitive))
            result.append(descriptor);
    }
    result.sort(Qt::CaseInsensitive);
    return result;
}

QString AgencyObjectTypeInputCategories(const QString& objectTypeDescriptor)
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    const TWClass_ObjectType* objectType =
        definitions ? definitions->FindObjectType(objectTypeDescriptor) : nullptr;
    return objectType && objectType->InputCategories() ? objectType->InputCategories()->InputCategoriesCodes()
                                                       : QString();
}

std::unique_ptr<TWClass_Dictionary> AgencyLoadDictionaryFile(TWClass_DictionaryRegistration& registration,
                                                             const QString& descriptor)
{
    const QString fileName =
        TWClass_DictionaryRegistration::DictionaryFileName(registration.SyslibFolder(), descriptor);
    // An empty file name means that no path could be formed for the descriptor; stopping here
    // keeps the load from running on an empty path.
    if (fileName.isEmpty())
        throw EBorlexError::CreateResFmt(3692, {descriptor});
    std::unique_ptr<TWClass_Dictionary> dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    dictionary->LoadBorlexClassFromFile(fileName, true);
    TWClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(descriptor);
    // For an unregistered descriptor the delimiters that came with the loaded file stay as they
    // are.
    if (const TWClass_DictionaryRegistrationItem* item =
            registration.GetRegistrationItemByDescriptor(descriptor))
        description->SetDelimiters(item->Delimiters());
    return dictionary;
}

void AgencySaveDictionaryFile(TWClass_DictionaryRegistration& registration, TWClass_Dictionary& dictionary,
                              const QString& descriptor)
{
    // The write comes before the unload: if it throws, the unload is skipped and the registration
    // keeps what it had.
    dictionary.SaveBorlexClassToFile(
        TWClass_DictionaryRegistration::DictionaryFileName(registration.SyslibFolder(), descriptor));
    registration.UnLoadDictionary(descriptor);
}

void AgencyRaiseMissingTreeParent(const QString& parent, const QString& child)
{
    throw EBorlexError::CreateResFmt(11418, {parent, child});
}
