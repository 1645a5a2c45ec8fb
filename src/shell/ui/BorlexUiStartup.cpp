#include "shell/ui/BorlexUiStartup.h"

#include "commands/TW_MessageDialogs.h"
#include "database/ui/DatabaseUiHooks.h"
#include "dictionaries/ui/DictionariesUiHooks.h"
#include "editor/ui/EditorUiHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexMessageDialog.h"

namespace BorlexUiStartupDetail {

// The system helpers' message box (dialog type 0 warning, 1 error, 2 information): an OK box
// centred at the active control, silent during automation requests.
int ShowMessageBoxText(const QString& text, const QString& caption, int dialogType)
{
    const TMsgDlgType type = dialogType == 0 ? mtWarning : dialogType == 1 ? mtError : mtInformation;
    return ShowMessageDialog(text, caption, type, {mbOK}, 0, 0, -1, -1, ewpt_Center);
}

} // namespace BorlexUiStartupDetail

void BorlexUi_InstallHooks()
{
    SetMessageDialogHook(&TBorlexMessageDialog::Execute);
    SetMessageBoxTextHook(&BorlexUiStartupDetail::ShowMessageBoxText);
    DatabaseUi_InstallHooks();
    DictionariesUi_InstallHooks();
    EditorUi_InstallHooks();
}
