/*
 * Puts the dialogs of coded input behind the hook interface: an adapter object passes its three
 * calls on to free functions of the same names, and the install function registers one shared
 * adapter.
 */
#include "dictionaries/ui/DictionariesUiHooks.h"

#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/ui/TDLG_Sep3Borlex.h"
#include "dictionaries/ui/TDlgSearchCode.h"

namespace DictionariesUiHooksDetail {

// The windows of coded input: the code search, the input check of a layer text and its code tree.
class TDictionaryInputUI : public IBorlexDictionaryInputUI
{
public:
    // The leading :: picks the free function; without it the name would find this member, which
    // would call itself without end.
    bool ShowSEP3InputCheck(TTW_ValidInfo& validInfo) override { return ::ShowSEP3InputCheck(validInfo); }
    bool ShowSEP3CodeTree(const QString& dictionaryDesc, const QString& inhalt) override
    {
        return ::ShowSEP3CodeTree(dictionaryDesc, inhalt);
    }
    bool RunCodeSearchDialog(TWClass_Dictionary* dictionary, const QString& codes, const QString& translation,
                             TWClass_DictionaryCode*& resultCode, QString& resultString,
                             TDictionaryQueryHelper& queryHelper) override
    {
        return ::RunCodeSearchDialog(dictionary, codes, translation, resultCode, resultString, queryHelper);
    }
};

} // namespace DictionariesUiHooksDetail

void DictionariesUi_InstallHooks()
{
    // Static, so the installed address stays valid after this function returns.
    static DictionariesUiHooksDetail::TDictionaryInputUI hook;
    IBorlexDictionaryInputUI::Install(&hook);
}
