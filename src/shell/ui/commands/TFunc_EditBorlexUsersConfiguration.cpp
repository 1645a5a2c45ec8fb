/*
 * Lets the user edit the running users object in the property dialog and then writes it to the
 * configuration folder. AcceptWOMClass keeps the command from starting beside other command
 * windows, and ExecuteModalOK saves only if the dialog was confirmed and system editing is on.
 */
#include "shell/ui/commands/TFunc_EditBorlexUsersConfiguration.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"

#include <QDir>

namespace TFuncEditBorlexUsersConfigurationDetail {

constexpr uint16_t TextCloseOtherCommands = 2570;
constexpr uint16_t TextConfigureUsers = 4207;

} // namespace TFuncEditBorlexUsersConfigurationDetail

bool TFunc_EditBorlexUsersConfiguration::AcceptWOMClass()
{
    using namespace TFuncEditBorlexUsersConfigurationDetail;
    // The command window itself counts as one.
    if (TBorlexMethodForm::LiveForms().size() > 1) {
        MessageBoxRes(TextCloseOtherCommands, TextConfigureUsers, mtInformation);
        return false;
    }
    return true;
}

void TFunc_EditBorlexUsersConfiguration::ExecuteModalOK(bool& treeFocus)
{
    using namespace TFuncEditBorlexUsersConfigurationDetail;
    treeFocus = false;
    TWClass_BorlexUsersConfig* users = BorlexUsersConfig();
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (!users || !config || !config->ConfigSystem())
        return;
    const TWClass_BorlexConfigSystem& system = *config->ConfigSystem();
    TPropertyEditOptions options = trpop_EffectDesign;
    if (!system.SystemEdit())
        options |= tprop_ShowDisabled;
    const QPoint centre = mapToGlobal(rect().center());
    // The dialog comes first in the condition, so it is shown in the locked state too; the second
    // test then skips the save whatever the dialog returned.
    if (!ExecuteClassPropertiesDialog(users, LocalizedString(TextConfigureUsers), nullptr, centre,
                                      ewpt_Center, options, 800, 500, 300) ||
        !system.SystemEdit())
        return;
    const QString folder = system.ConfigFolder();
    // Creates the folder with any missing parents, and changes nothing if it is already there.
    QDir().mkpath(folder);
    users->SaveBorlexClassToFile(folder + QString::fromUtf16(BorlexUsersConfFileName));
}
