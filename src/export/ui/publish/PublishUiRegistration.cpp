/*
 * Binds CWT_Publication to a creator that keeps its own copy of the node factory.
 */
#include "export/ui/publish/PublishUiRegistration.h"

#include "commands/TW_MethodHandler.h"

void ExportUi_RegisterPublicationForms(const TPublicationNodeFactory& nodeFactory)
{
    RegisterMethodForm(CWT_Publication,
                       [nodeFactory] { return CreateBorlexForm<TMeth_Publication>(nodeFactory); });
}
