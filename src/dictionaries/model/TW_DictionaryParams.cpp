/*
 * Keeps the free parameters of a dictionary and finds them by name. The text look-ups run in two
 * steps: the name leads to a parameter, and that parameter's definition list picks the language.
 */
#include "dictionaries/model/TW_DictionaryParams.h"

#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryParams, TW_Borlex)

void TWClass_DictionaryParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DictionaryParam::StaticClass());
}

void TWClass_DictionaryParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Must name the same class as InitProperties, since Param casts the items to it.
    options.CollectionClass = &TWClass_DictionaryParam::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.HintRes = 3256;
    options.MinItemCount = 1;
}

QString TWClass_DictionaryParams::GetUserClassName() const
{
    return LocalizedString(4071);
}

TWClass_DictionaryParam* TWClass_DictionaryParams::Param(qsizetype index) const
{
    // The checked cast gives null for an item of another class, which is why FindParam tests the
    // pointer before using it.
    return dynamic_cast<TWClass_DictionaryParam*>(CollectionItemClass(index));
}

TWClass_DictionaryParam* TWClass_DictionaryParams::FindParam(const QString& paramName) const
{
    // Searches in list order, so with two names that differ just in case the first one wins.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DictionaryParam* param = Param(i);
        if (param && Ext_SameTextAZ(param->ParamName(), paramName))
            return param;
    }
    return nullptr;
}

QString TWClass_DictionaryParams::GetParamContent(const QString& paramName, int32_t translateLanguage) const
{
    const TWClass_DictionaryParam* param = FindParam(paramName);
    // An unknown name and a missing language definition both give an empty text, so the caller
    // cannot tell them apart.
    return param ? param->ParamDefs()->ParamContent(translateLanguage) : QString();
}

QString TWClass_DictionaryParams::GetParamNorm(const QString& paramName, int32_t translateLanguage) const
{
    const TWClass_DictionaryParam* param = FindParam(paramName);
    return param ? param->ParamDefs()->ParamNorm(translateLanguage) : QString();
}
