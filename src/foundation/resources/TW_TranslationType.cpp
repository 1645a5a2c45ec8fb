/*
 * Declares the stored values of a translation type and answers which language its texts use,
 * through a replaceable hook that lets this code do without the registry itself.
 */
#include "foundation/resources/TW_TranslationType.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/TW_UserLanguage.h"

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

// Constant initialisation makes the hook usable before dynamic initialisation starts, so other
// static objects may already install or query it.
constinit TBorlexFunctionHook<TTranslationTypeLanguageHook> Hook(u"TranslationTypeResourceLanguage");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWTranslationTypeDetail

TTranslationTypeLanguageHook SetTranslationTypeLanguageHook(TTranslationTypeLanguageHook hook)
{
    return TWTranslationTypeDetail::Hook.Install(std::move(hook));
}

TResourceLanguage TranslationTypeResourceLanguage(int32_t translationId)
{
    const TTranslationTypeLanguageHook& hook = TWTranslationTypeDetail::Hook.Current();
    // With no hook installed the identifier is ignored.
    return hook ? hook(translationId) : UserLanguage();
}
