/*
 * Connects the command idents for the project, address and staff windows with factories for their
 * forms; the forms themselves are created later, when a factory is called.
 */
#include "agency/ui/AgencyProjectsUiRegistration.h"

#include "agency/ui/TImportQueriesDlg.h"
#include "agency/ui/TKRUV_ImpExt.h"
#include "agency/ui/TMeth_KRUV_Adressen.h"
#include "agency/ui/TMeth_KWEP_Adressen.h"
#include "agency/ui/TMeth_KWEP_Mitarbeiter.h"
#include "agency/ui/TMethProjectBuildMIRD.h"
#include "agency/ui/TMethProjectCreateMIRD.h"
#include "agency/ui/TMethProjectDeleteMIRD.h"
#include "commands/TW_MethodHandler.h"
#include "gui/TBorlexMethodForm.h"

// The lambdas have no captures, so they depend on nothing that ends with this call. Look up
// windows by the pairs, as names differ: CWT_KRUVAdd creates TMeth_KRUV_Adressen and
// CWT_KWEPMitarb creates TMeth_KWEP_Mitarbeiter.
void AgencyProjectsUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_ImportQueries, [] { return CreateBorlexForm<TImportQueriesDlg>(); });
    RegisterMethodForm(CWT_KRUVIMPEXT, [] { return CreateBorlexForm<TKRUV_ImpExt>(); });
    RegisterMethodForm(CWT_KRUVAdd, [] { return CreateBorlexForm<TMeth_KRUV_Adressen>(); });
    RegisterMethodForm(CWT_KWEPAdressen, [] { return CreateBorlexForm<TMeth_KWEP_Adressen>(); });
    RegisterMethodForm(CWT_ProjectCreateMIRD, [] { return CreateBorlexForm<TMethProjectCreateMIRD>(); });
    RegisterMethodForm(CWT_ProjectBuildMIRD, [] { return CreateBorlexForm<TMethProjectBuildMIRD>(); });
    RegisterMethodForm(CWT_ProjectDeleteMIRD, [] { return CreateBorlexForm<TMethProjectDeleteMIRD>(); });
    RegisterMethodForm(CWT_KWEPMitarb, [] { return CreateBorlexForm<TMeth_KWEP_Mitarbeiter>(); });
}
