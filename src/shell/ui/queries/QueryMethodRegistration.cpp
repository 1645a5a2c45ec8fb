#include "shell/ui/queries/QueryMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "shell/ui/queries/TMethBuildObjectQuery.h"

void QueriesShellUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_BuildLocQuery, [] { return CreateBorlexForm<TMethBuildObjectQuery>(); });
}

void QueriesShellUi_UnregisterMethodForms()
{
    BorlexMethodHandler().UnregisterMethodForm(CWT_BuildLocQuery);
}
