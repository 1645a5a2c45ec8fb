#include "shell/ui/queries/QueryMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "shell/ui/queries/TDuplicateSelection.h"
#include "shell/ui/queries/TFrmDeleteSelection.h"
#include "shell/ui/queries/TFuncDBCreateEditSelection.h"
#include "shell/ui/queries/TFunc_AddObjectGroup.h"
#include "shell/ui/queries/TFunc_AddObjectQuery.h"
#include "shell/ui/queries/TFunc_AddObjectsToGroup.h"
#include "shell/ui/queries/TFunc_CloseQueryNode.h"
#include "shell/ui/queries/TFunc_DuplicateObjectQuery.h"
#include "shell/ui/queries/TFunc_NewQueryParams.h"
#include "shell/ui/queries/TFunc_RefreshGroupObjectNames.h"
#include "shell/ui/queries/TMethBuildObjectGroup.h"
#include "shell/ui/queries/TMethClassAndCalc.h"
#include "shell/ui/queries/TMethBuildObjectQuery.h"
#include "shell/ui/queries/TMethDeleteObjectGroup.h"
#include "shell/ui/queries/TMethDeleteObjectQuery.h"
#include "shell/ui/queries/TMethDuplicateObjectQuery.h"

namespace QueryMethodRegistrationDetail {

template <class T> void Register(TMethodIdent ident)
{
    RegisterMethodForm(ident, [] { return CreateBorlexForm<T>(); });
}

// Every command window of this folder.
// clang-format off
constexpr TMethodIdent Registered[] = {
    CWT_BuildLocQuery,
    CWT_AddLocQuery,
    CWT_FuncAddObjectGroup,
    CWT_DelLocQuery,
    CWT_DelLocGroup,
    CWT_BuildLocGroup,
    CWT_AddToLocGroup,
    CWT_RefreshGONames,
    CWT_DuplQG,
    CWT_DuplQGProjekt,
    CWT_NewQParams,
    CWT_Func_CloseQueryNode,
    CWT_AddSelection,
    CWT_EditSelection,
    CWT_DuplSelection,
    CWT_DelSelection,
    CWT_CalcSyn,
};
// clang-format on

} // namespace QueryMethodRegistrationDetail

void QueriesShellUi_RegisterMethodForms()
{
    using namespace QueryMethodRegistrationDetail;
    Register<TMethBuildObjectQuery>(CWT_BuildLocQuery);
    Register<TFunc_AddObjectQuery>(CWT_AddLocQuery);
    Register<TFunc_AddObjectGroup>(CWT_FuncAddObjectGroup);
    Register<TMethDeleteObjectQuery>(CWT_DelLocQuery);
    Register<TMethDeleteObjectGroup>(CWT_DelLocGroup);
    Register<TMethBuildObjectGroup>(CWT_BuildLocGroup);
    Register<TFunc_AddObjectsToGroup>(CWT_AddToLocGroup);
    Register<TFunc_RefreshGroupObjectNames>(CWT_RefreshGONames);
    Register<TFunc_DuplicateObjectQuery>(CWT_DuplQG);
    Register<TMethDuplicateObjectQuery>(CWT_DuplQGProjekt);
    Register<TFunc_NewQueryParams>(CWT_NewQParams);
    Register<TFunc_CloseQueryNode>(CWT_Func_CloseQueryNode);
    Register<TFuncDBCreateEditSelection>(CWT_AddSelection);
    Register<TFuncDBCreateEditSelection>(CWT_EditSelection);
    Register<TDuplicateSelection>(CWT_DuplSelection);
    Register<TFrmDeleteSelection>(CWT_DelSelection);
    Register<TMethClassAndCalc>(CWT_CalcSyn);
}

void QueriesShellUi_UnregisterMethodForms()
{
    for (const TMethodIdent ident : QueryMethodRegistrationDetail::Registered)
        BorlexMethodHandler().UnregisterMethodForm(ident);
}
