/*
 * Stores the rule dictionaries of a rule set as a typed collection and adds new ones ready to be
 * addressed. The item class named in InitProperties and GetCollectionClassInfo has to stay the
 * same, because Dictionary casts its items to that class without a check.
 */
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"

BORLEX_CLASS_IMPL(TWClass_SvzCodeTransformDictionaries, TW_Borlex)

void TWClass_SvzCodeTransformDictionaries::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SvzCodeTransformDictionary::StaticClass());
}

void TWClass_SvzCodeTransformDictionaries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_SvzCodeTransformDictionary::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_SvzCodeTransformDictionaries::GetUserClassName() const
{
    return LocalizedString(1119);
}

TWClass_SvzCodeTransformDictionary* TWClass_SvzCodeTransformDictionaries::Dictionary(qsizetype index) const
{
    return static_cast<TWClass_SvzCodeTransformDictionary*>(CollectionItemClass(index));
}

// Makes a new dictionary on every call and does not look for one with the same three names, so
// repeated calls give duplicates. Its rule list is not filled here; the returned pointer lets the
// caller do that.
TWClass_SvzCodeTransformDictionary* TWClass_SvzCodeTransformDictionaries::AddDictionary(
    const QString& inputFieldName, const QString& outputFieldName, const QString& dictionaryName)
{
    auto* dictionary = AddClassToCollection<TWClass_SvzCodeTransformDictionary>();
    dictionary->SetInputFieldName(inputFieldName);
    dictionary->SetOutputFieldName(outputFieldName);
    dictionary->SetDictionaryName(dictionaryName);
    return dictionary;
}
