/*
 * Runs the property dialog on the shared analysis configuration and, after OK in edit mode, stores
 * the result. AcceptWOMClass decides whether the command may start, ExecuteModalOK shows the
 * dialog, and Save does the work that follows. EditMode is read once per run and settles the
 * title, the dialog options and whether anything is saved.
 */
#include "geotechnics/ui/analysis/TFunc_EditTorvidConfiguration.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "gui/commands/TBorlexOpenMethods.h"

namespace TFuncEditTorvidConfigurationDetail {

constexpr uint16_t TextCloseOtherCommands = 2570;
constexpr uint16_t TextConfigure = 4972;
constexpr uint16_t TextEdit = 4980;
constexpr uint16_t TextView = 4981;
constexpr int DialogWidth = 1200;
constexpr int DialogHeight = 900;
constexpr int TreePanelWidth = 400;

} // namespace TFuncEditTorvidConfigurationDetail

bool TFunc_EditTorvidConfiguration::EditMode()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system && system->SystemEdit() && system->EditTorvidConfig();
}

bool TFunc_EditTorvidConfiguration::AcceptWOMClass()
{
    using namespace TFuncEditTorvidConfigurationDetail;
    const TWClass_BorlexConfig* config = BorlexConfig();
    // A missing class or configuration refuses the command silently; only the check of open
    // commands below tells the user why.
    if (WOMClass() == nullptr || !config || !config->ConfigSystem())
        return false;
    // A count of 1 still passes; from 2 on the command is refused.
    if (BorlexMethods().ActiveMethodCount() >= 2) {
        MessageBoxRes(TextCloseOtherCommands, TextConfigure, mtInformation);
        return false;
    }
    return true;
}

void TFunc_EditTorvidConfiguration::Save(TWClass_Torvid_Config& configuration, const QString& fileName,
                                         TWClass_DictionaryRegistration* registration)
{
    // The folder has to exist before the file is written. The dictionaries come last, so an
    // exception while saving leaves their registration as it was.
    ForceFileFolder(fileName);
    configuration.SaveConfigFile(fileName);
    if (registration)
        configuration.PrepareDictionaries(*registration);
}

void TFunc_EditTorvidConfiguration::ExecuteModalOK(bool& treeFocus)
{
    using namespace TFuncEditTorvidConfigurationDetail;
    treeFocus = true;
    const bool edit = EditMode();
    // This is a reference, so the dialog works on the shared object itself and not on a local
    // copy.
    TWClass_Torvid_Config& configuration = AnalysisConfiguration();
    const TPropertyEditOptions options =
        edit ? TPropertyEditOptions(trpop_ConfirmAbort) : TPropertyEditOptions(tprop_ShowDisabled);
    // The dialog puts the configuration back from its copy when it ends without OK.
    if (!ExecuteClassPropertiesDialog(&configuration, LocalizedString(edit ? TextEdit : TextView), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options, DialogWidth,
                                      DialogHeight, TreePanelWidth) ||
        !edit)
        return;
    // The configuration pointers need no test here: edit is true only if EditMode found both of
    // them.
    Save(configuration, BorlexConfig()->ConfigSystem()->TorvidConfFile(), DictionaryRegistration());
}
