#include "shell/ui/layerqueries/LayerQueryMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "shell/ui/layerqueries/TMeth_WLQ_Manager.h"

void LayerQueriesShellUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_WLQManager, [] { return CreateBorlexForm<TMeth_WLQ_Manager>(); });
}

void LayerQueriesShellUi_UnregisterMethodForms()
{
    BorlexMethodHandler().UnregisterMethodForm(CWT_WLQManager);
}
