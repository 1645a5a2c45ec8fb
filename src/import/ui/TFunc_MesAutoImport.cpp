#include "import/ui/TFunc_MesAutoImport.h"

#include "foundation/model/TW_String.h"
#include "import/commands/TMesAutoImport.h"

void TFunc_MesAutoImport::AssignStartParams(TW_Borlex* params)
{
    if (const auto* text = dynamic_cast<const TWClass_String*>(params))
        FParams = text->GetStringValue();
}

void TFunc_MesAutoImport::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    FProtocol = TMesAutoImport::Run(FParams);
    // The job text holds a password: it is not kept beyond the run.
    FParams.clear();
}
