/*
 * Manages the definitions of one code, which are told apart by translation language. The lookups
 * pass this collection to TWDictionaryDefLists and cast the result back, which relies on the items
 * being TWClass_DictionaryCodeDef, the class named in InitProperties and in the calls to
 * DefNeeded.
 */
#include "dictionaries/model/TW_DictionaryCodeDefs.h"

#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryDefLists.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryCodeDefs, TW_Borlex)

void TWClass_DictionaryCodeDefs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DictionaryCodeDef::StaticClass());
}

void TWClass_DictionaryCodeDefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DictionaryCodeDef::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.HintRes = 3256;
    options.MinItemCount = 1;
}

QString TWClass_DictionaryCodeDefs::GetUserClassName() const
{
    return LocalizedString(1795);
}

TWClass_DictionaryCodeDef* TWClass_DictionaryCodeDefs::DefaultCodeDef() const
{
    return static_cast<TWClass_DictionaryCodeDef*>(TWDictionaryDefLists::DefaultDef(*this));
}

TWClass_DictionaryCodeDef* TWClass_DictionaryCodeDefs::FindCodeDef(int32_t translateLanguage) const
{
    return static_cast<TWClass_DictionaryCodeDef*>(TWDictionaryDefLists::FindDef(*this, translateLanguage));
}

void TWClass_DictionaryCodeDefs::CheckDefaultItem()
{
    const int32_t language = GetLanguageID();
    // A negative language must not reach DefNeeded: -1 would be stored as 65535, FindDef would not
    // match that with -1, and each call would append one more definition.
    if (language >= 0)
        TWDictionaryDefLists::DefNeeded(*this, TWClass_DictionaryCodeDef::StaticClass(), language);
}

// Call this only when a missing definition may be created; FindCodeDef looks without changing the
// list.
TWClass_DictionaryCodeDef* TWClass_DictionaryCodeDefs::LanguageCodeDefNeeded(int32_t translateLanguage)
{
    return static_cast<TWClass_DictionaryCodeDef*>(
        TWDictionaryDefLists::DefNeeded(*this, TWClass_DictionaryCodeDef::StaticClass(), translateLanguage));
}

void TWClass_DictionaryCodeDefs::RemoveCodeDef(int32_t translateLanguage)
{
    TWDictionaryDefLists::RemoveDef(*this, translateLanguage);
}
