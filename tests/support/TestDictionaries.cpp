/*
 * Sets up a temporary library folder with a dictionary registration that works on it, and offers
 * short helpers to fill dictionaries. A test calls Add with a fill function, and that function
 * uses AddCode, AddParam and AddType on the dictionary it is given. The dictionaries belong to the
 * test object's registration and should not be used after it.
 */
#include "TestDictionaries.h"
#include "DictionaryFileSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDef.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"

// The folder is declared before the registration and the scope, so its path exists when the
// registration needs it. The scope comes last, once the registration knows its folder.
TTestDictionaries::TTestDictionaries()
    : FRegistration(TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>())
{
    FRegistration->SetSyslibFolder(FFolder.path());
    FScope = std::make_unique<TBorlexDictionaryRegistrationScope>(*FRegistration);
}

// Members go in reverse order: first the scope, which refers to the registration, then the
// registration, then the folder with its files. Changing their order in the class would change
// this.
TTestDictionaries::~TTestDictionaries() = default;

TWClass_Dictionary* TTestDictionaries::Add(const QString& descriptor, uint32_t options,
                                           const QString& delimiters,
                                           const std::function<void(TWClass_Dictionary&)>& fill)
{
    return AddDictionaryFile(*FRegistration, descriptor, options, delimiters, fill);
}

// With an empty English text no definition for language 5 is requested, which lets a test have a
// code with a German text only.
TWClass_DictionaryCode* TTestDictionaries::AddCode(TWClass_Dictionary& dictionary, const QString& code,
                                                   const QString& germanLong, const QString& englishLong)
{
    TWClass_DictionaryCode* item = dictionary.Codes()->AddCode(code);
    item->SetDefaultLong(germanLong);
    if (!englishLong.isEmpty())
        item->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(englishLong);
    return item;
}

// The parameter gets a definition for language 1 only. The norm is set even when it is empty, as
// it is by default.
void TTestDictionaries::AddParam(TWClass_Dictionary& dictionary, const QString& name, const QString& content,
                                 const QString& norm)
{
    auto* param = dictionary.Params()->AddClassToCollection<TWClass_DictionaryParam>();
    param->SetParamName(name);
    TWClass_DictionaryParamDef* definition = param->ParamDefs()->LanguageParamDefNeeded(1);
    definition->SetContent(content);
    definition->SetNorm(norm);
}

void TTestDictionaries::AddType(TWClass_Dictionary& dictionary, uint32_t id, const QString& name,
                                uint32_t option)
{
    AddDictionaryType(dictionary, id, name, option);
}
