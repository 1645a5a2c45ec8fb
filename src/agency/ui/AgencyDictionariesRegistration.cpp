/*
 * Passes the caller's node test to TSEP3DictDlg, then registers a factory for each of two command
 * idents; a window is created only when its factory is called.
 */
#include "agency/ui/AgencyDictionariesRegistration.h"

#include "agency/ui/TKWEPDictDlg.h"
#include "agency/ui/TSEP3DictDlg.h"
#include "commands/TW_MethodHandler.h"
#include "gui/TBorlexMethodForm.h"

void AgencyDictionariesUi_RegisterMethodForms(
    std::function<bool(const TWOM_Elementar* node)> isDictionariesNode)
{
    TSEP3DictDlg::SetDictionariesNodeCheck(std::move(isDictionariesNode));
    RegisterMethodForm(CWT_SEP3Dict, [] { return CreateBorlexForm<TSEP3DictDlg>(); });
    RegisterMethodForm(CWT_KWEPDict, [] { return CreateBorlexForm<TKWEPDictDlg>(); });
}
