#include "import/ui/ImportUiRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "gui/TBorlexMethodForm.h"
#include "import/ui/TFunc_MesAutoImport.h"
#include "import/ui/TMethCheckImportValues.h"
#include "import/ui/TMethImportSon2Loc.h"
#include "import/ui/TMethImport_SEP1.h"
#include "import/ui/TMeth_ImportObjectGroup.h"
#include "import/ui/TMeth_Import_GeneralData.h"
#include "import/ui/TMeth_Import_MeasurementData.h"

void ImportUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_MesAutoImport, [] { return CreateBorlexForm<TFunc_MesAutoImport>(); });
    RegisterMethodForm(CWT_ImportObjectGroup, [] { return CreateBorlexForm<TMeth_ImportObjectGroup>(); });
    RegisterMethodForm(CWT_CheckImportValues, [] { return CreateBorlexForm<TMethCheckImportValues>(); });
    RegisterMethodForm(CWT_ImportMeasurementData,
                       [] { return CreateBorlexForm<TMeth_Import_MeasurementData>(); });
    RegisterMethodForm(CWT_ImportSEP, [] { return CreateBorlexForm<TMethImport_SEP1>(); });
    RegisterMethodForm(CWT_ImportSondis, [] { return CreateBorlexForm<TMethImportSon2Loc>(); });
    RegisterMethodForm(CWT_ImportGeneralData, [] { return CreateBorlexForm<TMeth_Import_GeneralData>(); });
}
