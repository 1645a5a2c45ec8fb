#include "shell/ui/BorlexUiStartup.h"

#include "commands/TW_MessageDialogs.h"
#include "database/ui/DatabaseUiHooks.h"
#include "dictionaries/ui/DictionariesUiHooks.h"
#include "editor/ui/EditorUiHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexErrorDlg.h"
#include "gui/TBorlexMessageDialog.h"
#include "gui/TWAction.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <optional>

namespace BorlexUiStartupDetail {

// The system helpers' message box (dialog type 0 warning, 1 error, 2 information): an OK box
// centred at the active control, silent during automation requests.
int ShowMessageBoxText(const QString& text, const QString& caption, int dialogType)
{
    const TMsgDlgType type = dialogType == 0 ? mtWarning : dialogType == 1 ? mtError : mtInformation;
    return ShowMessageDialog(text, caption, type, {mbOK}, 0, 0, -1, -1, ewpt_Center);
}

// What BorlexUi_InstallHooks replaced, while it is installed.
struct TReplacedHooks
{
    TMessageDialogHook MessageDialog;
    TMessageBoxTextHook MessageBoxText;
};

std::optional<TReplacedHooks>& Replaced()
{
    static std::optional<TReplacedHooks> replaced;
    return replaced;
}

} // namespace BorlexUiStartupDetail

void BorlexUi_InstallHooks()
{
    using namespace BorlexUiStartupDetail;
    TReplacedHooks replaced{SetMessageDialogHook(&TBorlexMessageDialog::Execute),
                            SetMessageBoxTextHook(&ShowMessageBoxText)};
    if (!Replaced())
        Replaced() = std::move(replaced);
    DatabaseUi_InstallHooks();
    DictionariesUi_InstallHooks();
    EditorUi_InstallHooks();
}

void BorlexUi_RemoveHooks()
{
    using namespace BorlexUiStartupDetail;
    DatabaseUi_RemoveHooks();
    if (!Replaced())
        return;
    SetMessageDialogHook(Replaced()->MessageDialog);
    SetMessageBoxTextHook(Replaced()->MessageBoxText);
    Replaced().reset();
}

TBorlexProgramWindows::TBorlexProgramWindows(const BORLEX_StartInfo& startInfo)
{
    BorlexUi_InstallHooks();
    FProgressWindow = std::make_unique<TWAction>();
    FMainWindow = std::make_unique<TBorlexOM>(startInfo);
    InstallBorlexErrorDlg(FMainWindow.get());
    FErrorDialogHook = SetApplicationExceptionHook([this](const std::exception& error) {
        if (FErrorDialogHook)
            FErrorDialogHook(error);
        FMainWindow->WOM_CloseLostDatabases();
    });
}

TBorlexProgramWindows::~TBorlexProgramWindows()
{
    // The error dialog goes with the main window and puts back what it replaced.
    SetApplicationExceptionHook(std::move(FErrorDialogHook));
    FMainWindow.reset();
    FProgressWindow.reset();
    BorlexUi_RemoveHooks();
}
