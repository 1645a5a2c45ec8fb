#include "commands/TW_OpenMethods.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/util/TW_AutomationState.h"
#include "foundation/util/TW_SystemUtils.h"

#include <exception>

namespace TWOpenMethodsDetail {

// "The method with the ID:%d is not available."
constexpr uint16_t MethodNotAvailableText = 2469;
// "There is no plugin with the name: %s."
constexpr uint16_t PluginNotAvailableText = 5874;
// The automation error of a command or plug-in that is not available.
constexpr int32_t MethodNotAvailableError = 14;

TMethodIdent& RememberedFront()
{
    static TMethodIdent ident = CWT_Unknown;
    return ident;
}

constinit TBorlexHook<TBorlexMethods> Hook(u"BorlexMethods");
const TBorlexHookRegistration HookRegistered(Hook);

TBorlexMethods& CoreMethods()
{
    static TBorlexMethods methods;
    return methods;
}

} // namespace TWOpenMethodsDetail

TBorlexMethods::TBorlexMethods() = default;

TBorlexMethods::~TBorlexMethods()
{
    if (TWOpenMethodsDetail::Hook.Installed() == this)
        TWOpenMethodsDetail::Hook.Install(nullptr);
}

bool TBorlexMethods::CheckAllowChange(bool withFreeObj, bool showMessage)
{
    if (WOMInNodeChange || BorlexProgramFlags().ActionInProgress)
        return false;
    try {
        TMethodIdent refusing = CWT_Unknown;
        if (!CanChangeNode(showMessage, refusing)) {
            // Starting the refusing command brings its window to the front.
            PostBorlexMessage({bmc_StartMethod, refusing, {}});
            return false;
        }
        TreeViewUpdateBeforeChange();
        TreeViewSaveBeforeChange();
        if (withFreeObj)
            TreeViewFreeBeforeChange();
        return true;
    } catch (const std::exception& error) {
        if (showMessage)
            ApplicationShowException(error);
        return false;
    }
}

void TBorlexMethods::ReConnectNode(TWOM_Elementar* node)
{
    if (CheckAllowChange(true, true))
        TreeViewChange(node);
}

bool TBorlexMethods::CanLeaveNode()
{
    return CheckAllowChange(false, true) && !HasModalMethods();
}

void TBorlexMethods::CallHelp()
{
    ShowHelpTopic(BorlexGeneralHelpTopic);
}

const TW3_MethodReferenz* TBorlexMethods::COM_CheckCalledMethodReferenz(int32_t methodId) const
{
    const TW3_MethodReferenzes& records = BorlexMethodReferenzes();
    for (const TW3_Method& method : BorlexNodeMethodList()) {
        // A command the user has no right to is not offered to requests either.
        if (!method.MethodGranted)
            continue;
        // Plug-in entries share one identifier: their own record is the one at their index.
        const TW3_MethodReferenz* record = method.GlobalMethodIndex >= 0
                                               ? records.At(method.GlobalMethodIndex)
                                               : records.FindMethodReferenz(method.MethodIdent);
        if (record && methodId != -1 && record->MethodVUID == methodId)
            return record;
    }
    AutomationState().AutomationErrorValue = TWOpenMethodsDetail::MethodNotAvailableError;
    throw EBorlexError::CreateResFmt(TWOpenMethodsDetail::MethodNotAvailableText, {TWVariant(methodId)});
}

const TW3_MethodReferenz* TBorlexMethods::COM_CheckCalledPluginReferenz(const QString& pluginName) const
{
    const TW3_MethodReferenzes& records = BorlexMethodReferenzes();
    for (const TW3_Method& method : BorlexNodeMethodList()) {
        const TW3_MethodReferenz* record = records.At(method.GlobalMethodIndex);
        if (record && record->MethodPlugin &&
            record->MethodPlugin->SectionName.compare(pluginName, Qt::CaseInsensitive) == 0)
            return record;
    }
    AutomationState().AutomationErrorValue = TWOpenMethodsDetail::MethodNotAvailableError;
    throw EBorlexError::CreateResFmt(TWOpenMethodsDetail::PluginNotAvailableText, {TWVariant(pluginName)});
}

void TBorlexMethods::GetAutoStartPlugins(std::vector<int32_t>& plugins) const
{
    const TW3_MethodReferenzes& records = BorlexMethodReferenzes();
    for (const TW3_Method& method : BorlexNodeMethodList()) {
        const TW3_MethodReferenz* record = records.At(method.GlobalMethodIndex);
        if (record && record->MethodPlugin && record->MethodPlugin->ExecuteAfterExpanding)
            plugins.push_back(method.GlobalMethodIndex);
    }
}

void TBorlexMethods::AfterCloseBorlexMethod()
{
    if (!BorlexMethodHandler().StartupMethods().empty())
        PostBorlexMessage({bmc_NextStartupMethod, 0, {}});
}

TBorlexMethods& BorlexMethods()
{
    TBorlexMethods* installed = TWOpenMethodsDetail::Hook.Installed();
    return installed ? *installed : TWOpenMethodsDetail::CoreMethods();
}

TBorlexMethods* InstallBorlexMethods(TBorlexMethods* methods)
{
    return TWOpenMethodsDetail::Hook.Install(methods);
}

TMethodIdent RememberedFrontMethod()
{
    return TWOpenMethodsDetail::RememberedFront();
}

void SetRememberedFrontMethod(TMethodIdent ident)
{
    TWOpenMethodsDetail::RememberedFront() = ident;
}
