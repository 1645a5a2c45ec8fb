#include "foundation/resources/TW_TranslationType.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/TW_UserLanguage.h"

#include <utility>

BORLEX_CLASS_IMPL(TWClass_TranslationType, TW_Borlex)

void TWClass_TranslationType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(TranslationID);
    InitProperty<TW_PropertyString>(TranslationName);
    InitProperty<TW_PropertyString>(TranslationSignTable);
    InitProperty<TW_PropertyString>(TranslationSymbTable);
    InitProperty<TW_PropertyByte>(DrawBoreholeOption);
    InitProperty<TW_PropertyByte>(Language);
}

namespace TWTranslationTypeDetail {

TTranslationTypeLanguageHook& InstalledHook()
{
    static TTranslationTypeLanguageHook hook;
    return hook;
}

} // namespace TWTranslationTypeDetail

TTranslationTypeLanguageHook SetTranslationTypeLanguageHook(TTranslationTypeLanguageHook hook)
{
    return std::exchange(TWTranslationTypeDetail::InstalledHook(), std::move(hook));
}

TResourceLanguage TranslationTypeResourceLanguage(int32_t translationId)
{
    const TTranslationTypeLanguageHook& hook = TWTranslationTypeDetail::InstalledHook();
    return hook ? hook(translationId) : UserLanguage();
}
