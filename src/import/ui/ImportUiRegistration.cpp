#include "import/ui/ImportUiRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "gui/TBorlexMethodForm.h"
#include "import/ui/TFunc_MesAutoImport.h"
#include "import/ui/TMethCheckImportValues.h"
#include "import/ui/TMeth_ImportObjectGroup.h"

void ImportUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_MesAutoImport, [] { return CreateBorlexForm<TFunc_MesAutoImport>(); });
    RegisterMethodForm(CWT_ImportObjectGroup, [] { return CreateBorlexForm<TMeth_ImportObjectGroup>(); });
    RegisterMethodForm(CWT_CheckImportValues, [] { return CreateBorlexForm<TMethCheckImportValues>(); });
}
