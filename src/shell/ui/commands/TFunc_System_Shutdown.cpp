/*
 * Informs the user with a message box, then posts the message that closes the main window.
 */
#include "shell/ui/commands/TFunc_System_Shutdown.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"

namespace TFuncSystemShutdownDetail {

constexpr uint16_t TextQuitForChanges = 3093;
constexpr uint16_t TextInstallation = 3078;
// The main window's message that closes it.
constexpr uint16_t CodeCloseMainWindow = 19;

} // namespace TFuncSystemShutdownDetail

void TFunc_System_Shutdown::ExecuteModalOK(bool& treeFocus)
{
    using namespace TFuncSystemShutdownDetail;
    treeFocus = false;
    // The notice comes before the post, so the close is not requested until the box has returned.
    MessageBoxRes(TextQuitForChanges, TextInstallation, mtInformation);
    PostBorlexMessage({CodeCloseMainWindow, 0, QString()});
}
