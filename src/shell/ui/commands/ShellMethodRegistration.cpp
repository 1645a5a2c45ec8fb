#include "shell/ui/commands/ShellMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "shell/ui/commands/TFunc_EditBorlexUsersConfiguration.h"
#include "shell/ui/commands/TFunc_EditDataSequenceTypes.h"
#include "shell/ui/commands/TFunc_EditPaperSizes.h"
#include "shell/ui/commands/TFunc_EditUnitSystems.h"
#include "shell/ui/commands/TFunc_EditUserConfig.h"
#include "shell/ui/commands/TFunc_System_Shutdown.h"
#include "shell/ui/commands/TLTManager.h"
#include "shell/ui/commands/TMethLocationCreate.h"
#include "shell/ui/commands/TMethSendSysData.h"
#include "shell/ui/commands/TSysPass.h"
#include "shell/ui/commands/TSysSync.h"

namespace ShellMethodRegistrationDetail {

template <class T> void Register(TMethodIdent ident)
{
    RegisterMethodForm(ident, [] { return CreateBorlexForm<T>(); });
}

constexpr TMethodIdent Registered[] = {CWT_SysPass,           CWT_SysSync,           CWT_SendSysData,
                                       CWT_UnitSystemsConfig, CWT_Shutdown,          CWT_CreateLoc,
                                       CWT_ManagLT,           CWT_BorlexUsersConfig, CWT_PaperSizes,
                                       CWT_User_Config,       CWT_DataSequenceTypes};

} // namespace ShellMethodRegistrationDetail

void ShellUi_RegisterMethodForms()
{
    using namespace ShellMethodRegistrationDetail;
    Register<TSysPass>(CWT_SysPass);
    Register<TSysSync>(CWT_SysSync);
    Register<TMethSendSysData>(CWT_SendSysData);
    Register<TFunc_EditUnitSystems>(CWT_UnitSystemsConfig);
    Register<TFunc_System_Shutdown>(CWT_Shutdown);
    Register<TMethLocationCreate>(CWT_CreateLoc);
    Register<TLTManager>(CWT_ManagLT);
    Register<TFunc_EditBorlexUsersConfiguration>(CWT_BorlexUsersConfig);
    Register<TFunc_EditPaperSizes>(CWT_PaperSizes);
    Register<TFunc_EditUserConfig>(CWT_User_Config);
    Register<TFunc_EditDataSequenceTypes>(CWT_DataSequenceTypes);
}

void ShellUi_UnregisterMethodForms()
{
    for (const TMethodIdent ident : ShellMethodRegistrationDetail::Registered)
        BorlexMethodHandler().UnregisterMethodForm(ident);
}
