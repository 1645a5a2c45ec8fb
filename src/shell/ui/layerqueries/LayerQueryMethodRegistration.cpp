/*
 * Ties five command idents to functions that create their forms, and removes the same five again.
 */
#include "shell/ui/layerqueries/LayerQueryMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "shell/ui/layerqueries/TMeth_WLQ_Manager.h"
#include "shell/ui/layerqueries/TMeth_SVQEditor.h"
#include "shell/ui/layerqueries/TMeth_WLQ_Path.h"
#include "shell/ui/layerqueries/TWLQDeleteDlg.h"
#include "shell/ui/layerqueries/TWLQNewDlg.h"

void LayerQueriesShellUi_RegisterMethodForms()
{
    // The lambda creates a new form each time it is called, so no window is shared between calls.
    RegisterMethodForm(CWT_WLQManager, [] { return CreateBorlexForm<TMeth_WLQ_Manager>(); });
    RegisterMethodForm(CWT_WLQPath, [] { return CreateBorlexForm<TMeth_WLQ_Path>(); });
    RegisterMethodForm(CWT_WLQDelete, [] { return CreateBorlexForm<TWLQDeleteDlg>(); });
    RegisterMethodForm(CWT_WLQNew, [] { return CreateBorlexForm<TWLQNewDlg>(); });
    RegisterMethodForm(CWT_WLQEdit, [] { return CreateBorlexForm<TMeth_SVQEditor>(); });
}

void LayerQueriesShellUi_UnregisterMethodForms()
{
    // This list must match the registrations above: an ident added there but not here would stay
    // registered after this call.
    for (const TMethodIdent ident : {CWT_WLQManager, CWT_WLQPath, CWT_WLQDelete, CWT_WLQNew, CWT_WLQEdit})
        BorlexMethodHandler().UnregisterMethodForm(ident);
}
