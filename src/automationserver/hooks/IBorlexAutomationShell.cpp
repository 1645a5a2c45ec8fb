#include "automationserver/hooks/IBorlexAutomationShell.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/util/TW_AutomationState.h"

namespace IBorlexAutomationShellDetail {

constinit TBorlexHook<IBorlexAutomationShell> Hook(u"IBorlexAutomationShell");
const TBorlexHookRegistration HookRegistered(Hook);

// "The current object in the Borlex Object Manager can not be deselected."
constexpr uint16_t TextNotDeselected = 2681;
constexpr int32_t CodeNotDeselected = 15;

[[noreturn]] void Refuse()
{
    AutomationState().AutomationErrorValue = CodeNotDeselected;
    throw EBorlexError::CreateRes(TextNotDeselected);
}

} // namespace IBorlexAutomationShellDetail

void IBorlexAutomationShell::SelectObject(const QString& /*params*/)
{
    IBorlexAutomationShellDetail::Refuse();
}

void IBorlexAutomationShell::ExecuteMethodParams(int32_t /*methodID*/, const QString& /*methodParams*/)
{
    IBorlexAutomationShellDetail::Refuse();
}

void IBorlexAutomationShell::CreateObjectSelection(const QString& /*database*/, const QString& /*userName*/,
                                                   const QString& /*password*/, const QString& /*objectIDs*/,
                                                   int32_t /*objectType*/, const QString& /*refName*/,
                                                   int32_t /*methodID*/, const QString& /*methodParams*/)
{
    IBorlexAutomationShellDetail::Refuse();
}

QString IBorlexAutomationShell::MethodListAsString()
{
    IBorlexAutomationShellDetail::Refuse();
}

void IBorlexAutomationShell::SetObjectManagerVisible(bool /*visible*/)
{
    IBorlexAutomationShellDetail::Refuse();
}

void IBorlexAutomationShell::CloseApplication()
{
    IBorlexAutomationShellDetail::Refuse();
}

IBorlexAutomationShell& IBorlexAutomationShell::Current()
{
    return IBorlexAutomationShellDetail::Hook.Current();
}

IBorlexAutomationShell* IBorlexAutomationShell::Install(IBorlexAutomationShell* hook)
{
    return IBorlexAutomationShellDetail::Hook.Install(hook);
}
