/*
 * Provides the helpers shared by the dictionary tests: one builds a ready-to-search dictionary in
 * memory, the others capture a raised EBorlexError and give its lines for comparison.
 */
#include "DictionaryTestSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"

#include <QFile>

#include <gtest/gtest.h>

namespace DictionaryTestSupport {

std::unique_ptr<TWClass_Dictionary> MakeDictionary(const QString& descriptor,
                                                   const std::vector<std::pair<QString, QString>>& codes,
                                                   uint32_t options, const QString& delimiters)
{
    auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    TWClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(descriptor);
    description->SetDisplayName(descriptor + QStringLiteral(" list"));
    description->SetClassLanguage(1);
    description->SetOptions(options);
    description->SetDelimiters(delimiters);
    // The codes are all added before PrepareRuntimes, which prepares the collection for searching.
    // A code added afterwards would not be covered by that step.
    for (const auto& [code, longText] : codes)
        dictionary->Codes()->AddCode(code)->SetDefaultLong(longText);
    dictionary->Codes()->PrepareRuntimes();
    // The external and internal code index is built only when the options ask for it, so
    // SetOptions has to come earlier.
    if (description->UseExtIntCodes())
        dictionary->Codes()->PrepareExtIntCodes();
    return dictionary;
}

EBorlexError ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EBorlexError& e) {
        return e;
    }
    // ADD_FAILURE marks the test as failed but doesn't leave the function, so an empty error is
    // still returned.
    ADD_FAILURE() << "no EBorlexError was raised";
    return EBorlexError::CreateStr(QString());
}

QStringList Lines(const EBorlexError& error)
{
    return error.Errors();
}

} // namespace DictionaryTestSupport
