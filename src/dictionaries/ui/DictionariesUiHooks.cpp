#include "dictionaries/ui/DictionariesUiHooks.h"

#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/ui/TDlgSearchCode.h"

namespace DictionariesUiHooksDetail {

// The windows of coded input that exist: the code search. The SEP3 input check and the code tree
// keep the quiet answers until their dialogs are built.
class TDictionaryInputUI : public IBorlexDictionaryInputUI
{
public:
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
    static DictionariesUiHooksDetail::TDictionaryInputUI hook;
    IBorlexDictionaryInputUI::Install(&hook);
}
