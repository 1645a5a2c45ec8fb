#include "shell/ui/publications/PublicationsShellRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "export/ui/publish/PublishUiRegistration.h"
#include "shell/objectmanager/TWOM_PublicationNode.h"
#include "shell/ui/publications/TFunc_EditPublication.h"
#include "shell/ui/publications/TMeth_DeletePublication.h"
#include "shell/ui/publications/TMeth_NewPublication.h"

void PublicationsShellUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_NewPublication, [] { return CreateBorlexForm<TMeth_NewPublication>(); });
    RegisterMethodForm(CWT_EditPublication, [] { return CreateBorlexForm<TFunc_EditPublication>(); });
    RegisterMethodForm(CWT_DeletePublication, [] { return CreateBorlexForm<TMeth_DeletePublication>(); });
    ExportUi_RegisterPublicationForms([](TWOM_Elementar& node) -> std::unique_ptr<IBorlexPublicationNode> {
        return std::make_unique<TWOM_PublicationNode>(node);
    });
}
