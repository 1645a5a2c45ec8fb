#include "dictionaries/TW_DictionaryInputHooks.h"

#include <utility>

namespace TWDictionaryInputHooksDetail {

IBorlexDictionaryInputUI*& Installed()
{
    static IBorlexDictionaryInputUI* hook = nullptr;
    return hook;
}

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
    static IBorlexDictionaryInputUI quiet;
    IBorlexDictionaryInputUI* installed = TWDictionaryInputHooksDetail::Installed();
    return installed ? *installed : quiet;
}

IBorlexDictionaryInputUI* IBorlexDictionaryInputUI::Install(IBorlexDictionaryInputUI* hook)
{
    return std::exchange(TWDictionaryInputHooksDetail::Installed(), hook);
}
