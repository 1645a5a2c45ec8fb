#include "shell/ui/layerqueries/LayerQueryMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "shell/ui/layerqueries/TMeth_WLQ_Manager.h"
#include "shell/ui/layerqueries/TMeth_WLQ_Path.h"
#include "shell/ui/layerqueries/TWLQDeleteDlg.h"

void LayerQueriesShellUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_WLQManager, [] { return CreateBorlexForm<TMeth_WLQ_Manager>(); });
    RegisterMethodForm(CWT_WLQPath, [] { return CreateBorlexForm<TMeth_WLQ_Path>(); });
    RegisterMethodForm(CWT_WLQDelete, [] { return CreateBorlexForm<TWLQDeleteDlg>(); });
}

void LayerQueriesShellUi_UnregisterMethodForms()
{
    for (const TMethodIdent ident : {CWT_WLQManager, CWT_WLQPath, CWT_WLQDelete})
        BorlexMethodHandler().UnregisterMethodForm(ident);
}
