/*
 * Manages the language definitions of one parameter as a collection. Finding, adding and removing
 * is left to the shared TWDictionaryDefLists functions, which work on the general base class, so
 * results are cast back to the definition type. The text look-ups choose between the default
 * definition and that of a given language.
 */
#include "dictionaries/model/TW_DictionaryParamDefs.h"

#include "dictionaries/model/TW_DictionaryDefLists.h"
#include "dictionaries/model/TW_DictionaryParamDef.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryParamDefs, TW_Borlex)

void TWClass_DictionaryParamDefs::InitProperties()
{
    TW_Borlex::InitProperties();
    // Tells the collection which class its items have; the static casts below rely on the items
    // being of this class.
    LoadClassCollection(TWClass_DictionaryParamDef::StaticClass());
}

void TWClass_DictionaryParamDefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DictionaryParamDef::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.HintRes = 3256;
    // The collection is declared with at least one item, which fits CheckDefaultItem creating a
    // first definition.
    options.MinItemCount = 1;
}

QString TWClass_DictionaryParamDefs::GetUserClassName() const
{
    return LocalizedString(1795);
}

TWClass_DictionaryParamDef* TWClass_DictionaryParamDefs::DefaultParamDef() const
{
    return static_cast<TWClass_DictionaryParamDef*>(TWDictionaryDefLists::DefaultDef(*this));
}

TWClass_DictionaryParamDef* TWClass_DictionaryParamDefs::FindParamDef(int32_t translateLanguage) const
{
    return static_cast<TWClass_DictionaryParamDef*>(TWDictionaryDefLists::FindDef(*this, translateLanguage));
}

void TWClass_DictionaryParamDefs::CheckDefaultItem()
{
    const int32_t language = GetLanguageID();
    // A negative language number means that no definition is created, so the list can stay empty
    // and DefaultParamDef must be checked for null.
    if (language >= 0)
        TWDictionaryDefLists::DefNeeded(*this, TWClass_DictionaryParamDef::StaticClass(), language);
}

TWClass_DictionaryParamDef* TWClass_DictionaryParamDefs::LanguageParamDefNeeded(int32_t translateLanguage)
{
    // Unlike FindParamDef, this can change the list, as it is meant for writing a text in a
    // language that may have no definition yet.
    return static_cast<TWClass_DictionaryParamDef*>(
        TWDictionaryDefLists::DefNeeded(*this, TWClass_DictionaryParamDef::StaticClass(), translateLanguage));
}

void TWClass_DictionaryParamDefs::RemoveParamDef(int32_t translateLanguage)
{
    TWDictionaryDefLists::RemoveDef(*this, translateLanguage);
}

QString TWClass_DictionaryParamDefs::ParamContent(int32_t translateLanguage) const
{
    // Language 0 asks for the default definition. Another language without a definition gives an
    // empty text and does not fall back to the default.
    const TWClass_DictionaryParamDef* def =
        translateLanguage == 0 ? DefaultParamDef() : FindParamDef(translateLanguage);
    return def ? def->Content() : QString();
}

QString TWClass_DictionaryParamDefs::ParamNorm(int32_t translateLanguage) const
{
    const TWClass_DictionaryParamDef* def =
        translateLanguage == 0 ? DefaultParamDef() : FindParamDef(translateLanguage);
    return def ? def->Norm() : QString();
}
