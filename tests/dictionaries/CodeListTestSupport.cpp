#include "CodeListTestSupport.h"
#include "DictionaryFileSupport.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDef.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace CodeListTestSupport {

void DefaultCodeLists::SetUp()
{
    const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath();
    LoadSystemObjectTypeDefinitions(folder);
    LoadDictionaryRegistration(folder);
    Registration = DictionaryRegistration();
    ASSERT_NE(Registration, nullptr);
    for (const QString& descriptor :
         {u"DINBODEN"_s, u"DINFARBE"_s, u"DINKONS"_s, u"S3PETRO"_s, u"S3SART"_s, u"EPSGCODE"_s, u"PRBART"_s})
        ASSERT_NE(Registration->LoadDictionary(descriptor, nullptr), nullptr) << descriptor.toStdString();
}

void DefaultCodeLists::TearDown()
{
    FreeDictionaryRegistration();
    FreeSystemObjectTypeDefinitions();
}

TWClass_Dictionary* DefaultCodeLists::Dic(const QString& descriptor) const
{
    TWClass_Dictionary* dictionary =
        Registration ? Registration->GetDictionaryByDescriptor(descriptor) : nullptr;
    EXPECT_NE(dictionary, nullptr) << descriptor.toStdString();
    return dictionary;
}

TTestDictionaries::TTestDictionaries()
    : FRegistration(TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>())
{
    FRegistration->SetSyslibFolder(FFolder.path());
    FScope = std::make_unique<TBorlexDictionaryRegistrationScope>(*FRegistration);
}

TTestDictionaries::~TTestDictionaries() = default;

TWClass_Dictionary* TTestDictionaries::Add(const QString& descriptor, uint32_t options,
                                           const QString& delimiters,
                                           const std::function<void(TWClass_Dictionary&)>& fill)
{
    return AddDictionaryFile(*FRegistration, descriptor, options, delimiters, fill);
}

TWClass_DictionaryCode* TTestDictionaries::AddCode(TWClass_Dictionary& dictionary, const QString& code,
                                                   const QString& germanLong, const QString& englishLong)
{
    TWClass_DictionaryCode* item = dictionary.Codes()->AddCode(code);
    item->SetDefaultLong(germanLong);
    if (!englishLong.isEmpty())
        item->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(englishLong);
    return item;
}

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

} // namespace CodeListTestSupport
