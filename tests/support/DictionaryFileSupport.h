#pragma once

// Dictionaries of tests, fuzz checks and benchmarks: written as files of a system-library folder,
// registered and loaded as the program loads them.

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "foundation/model/TW_IDList.h"

#include <QDir>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>

// A dictionary of the descriptor with the options and delimiters (the registration's win, as in
// the program), filled by fill, written to the registration's system-library folder, registered
// and loaded; none when it does not load.
inline TWClass_Dictionary* AddDictionaryFile(TWClass_DictionaryRegistration& registration,
                                             const QString& descriptor, uint32_t options,
                                             const QString& delimiters,
                                             const std::function<void(TWClass_Dictionary&)>& fill)
{
    auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    TWClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(descriptor);
    description->SetDisplayName(descriptor);
    description->SetClassLanguage(1);
    description->SetOptions(options);
    description->SetDelimiters(delimiters);
    dictionary->TREE_Reset();
    if (fill)
        fill(*dictionary);
    dictionary->Codes()->PrepareRuntimes();
    dictionary->SaveBorlexClassToFile(
        QDir(registration.SyslibFolder()).filePath(descriptor + QStringLiteral(".WSD")));
    registration.AddRegistrationItem(descriptor, descriptor, QString(), 1, options, delimiters);
    return registration.LoadDictionary(descriptor, nullptr);
}

// A type parameter of the dictionary: the type's number, name and type option.
inline void AddDictionaryType(TWClass_Dictionary& dictionary, uint32_t id, const QString& name,
                              uint32_t option)
{
    auto* type = dictionary.TypeParams()->AddClassToCollection<TWClass_DictionaryTypeParam>();
    type->SetTypeID(id);
    type->SetTypeName(name);
    type->SetTypeOption(option);
}

// A code with its long text, its type (0: none) as type and transition type, and the types it
// takes as attributes.
inline TWClass_DictionaryCode* AddTypedDictionaryCode(TWClass_Dictionary& dictionary, const QString& code,
                                                      const QString& longText, uint32_t type,
                                                      std::initializer_list<uint32_t> attributes)
{
    TWClass_DictionaryCode* item = dictionary.Codes()->AddCode(code);
    item->SetDefaultLong(longText);
    if (type != 0) {
        item->CodeTypes()->Types()->AddID(type);
        item->CodeTypes()->Transitions()->AddID(type);
    }
    for (uint32_t attribute : attributes)
        item->CodeTypes()->Attributes()->AddID(attribute);
    return item;
}
