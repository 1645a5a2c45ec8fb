#include "dictionaries/TW_DictionaryInputHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWDictionaryInputHooksDetail {

constinit TBorlexHook<IBorlexDictionaryInputUI> Hook(u"IBorlexDictionaryInputUI");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWDictionaryInputHooksDetail

bool IBorlexDictionaryInputUI::ShowSEP3InputCheck(TTW_ValidInfo&)
{
    return false;
}

bool IBorlexDictionaryInputUI::ShowSEP3CodeTree(const QString&, const QString&)
{
    return false;
}

bool IBorlexDictionaryInputUI::RunCodeSearchDialog(TWClass_Dictionary*, const QString&, const QString&,
                                                   TWClass_DictionaryCode*& resultCode, QString& resultString,
                                                   TDictionaryQueryHelper&)
{
    resultCode = nullptr;
    resultString.clear();
    return false;
}

bool IBorlexDictionaryInputUI::SpellCheckerWord() const
{
    return false;
}

IBorlexDictionaryInputUI& IBorlexDictionaryInputUI::Current()
{
    return TWDictionaryInputHooksDetail::Hook.Current();
}

IBorlexDictionaryInputUI* IBorlexDictionaryInputUI::Install(IBorlexDictionaryInputUI* hook)
{
    return TWDictionaryInputHooksDetail::Hook.Install(hook);
}
