#include "shell/ui/commands/ShellMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "shell/ui/commands/TFunc_EditObjectTypeUnits.h"
#include "shell/ui/commands/TFunc_EditUnitSystems.h"
#include "shell/ui/commands/TFunc_System_Shutdown.h"
#include "shell/ui/commands/TLTDelete.h"
#include "shell/ui/commands/TLTExport.h"
#include "shell/ui/commands/TLTManager.h"
#include "shell/ui/commands/TLTsDelete.h"
#include "shell/ui/commands/TMethLocationCreate.h"
#include "shell/ui/commands/TMethSendSysData.h"
#include "shell/ui/commands/TMeth_ObjectTypeProperties.h"
#include "shell/ui/commands/TSysPass.h"
#include "shell/ui/commands/TSysSync.h"

namespace ShellMethodRegistrationDetail {

template <class T> void Register(TMethodIdent ident)
{
    RegisterMethodForm(ident, [] { return CreateBorlexForm<T>(); });
}

constexpr TMethodIdent Registered[] = {CWT_SysPass,  CWT_SysSync,   CWT_SendSysData, CWT_UnitSystemsConfig,
                                       CWT_Shutdown, CWT_CreateLoc, CWT_ManagLT,     CWT_ExportLT,
                                       CWT_DeleteLT, CWT_DeleteLTs, CWT_LTProp,      CWT_ObjectTypeUnits};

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
    Register<TLTExport>(CWT_ExportLT);
    Register<TLTDelete>(CWT_DeleteLT);
    Register<TLTsDelete>(CWT_DeleteLTs);
    Register<TMeth_ObjectTypeProperties>(CWT_LTProp);
    Register<TFunc_EditObjectTypeUnits>(CWT_ObjectTypeUnits);
}

void ShellUi_UnregisterMethodForms()
{
    for (const TMethodIdent ident : ShellMethodRegistrationDetail::Registered)
        BorlexMethodHandler().UnregisterMethodForm(ident);
}
