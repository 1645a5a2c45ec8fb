/*
 * Loads the object types and seven code dictionaries of the default library before a test and
 * frees both afterwards. SetUp keeps the registration in a member, and Dic looks up the loaded
 * dictionaries there by descriptor.
 */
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

// A failed ASSERT ends SetUp early; GoogleTest then skips the test body but still calls TearDown.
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

// Frees in the reverse order of loading. Pointers obtained from Dic must not be used after this.
void DefaultCodeLists::TearDown()
{
    FreeDictionaryRegistration();
    FreeSystemObjectTypeDefinitions();
}

// EXPECT is used because ASSERT cannot return from a function with a result. The test goes on
// after a failure, so a caller may receive null.
TWClass_Dictionary* DefaultCodeLists::Dic(const QString& descriptor) const
{
    TWClass_Dictionary* dictionary =
        Registration ? Registration->GetDictionaryByDescriptor(descriptor) : nullptr;
    EXPECT_NE(dictionary, nullptr) << descriptor.toStdString();
    return dictionary;
}

} // namespace CodeListTestSupport
