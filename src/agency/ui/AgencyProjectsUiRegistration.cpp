#include "agency/ui/AgencyProjectsUiRegistration.h"

#include "agency/ui/TImportQueriesDlg.h"
#include "agency/ui/TKRUV_ImpExt.h"
#include "commands/TW_MethodHandler.h"
#include "gui/TBorlexMethodForm.h"

void AgencyProjectsUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_ImportQueries, [] { return CreateBorlexForm<TImportQueriesDlg>(); });
    RegisterMethodForm(CWT_KRUVIMPEXT, [] { return CreateBorlexForm<TKRUV_ImpExt>(); });
}
