/*
 * Connects the command idents of the exchange windows with the form classes that serve them. Each
 * registration stores a factory, so no window is created here.
 */
#include "agency/ui/AgencyExchangeRegistration.h"

#include "agency/ui/TConnectUlvarDlg.h"
#include "agency/ui/TFrmMoveMP.h"
#include "agency/ui/TFunc_ShowZVkQPDF.h"
#include "agency/ui/TImpSEP3Dlg.h"
#include "agency/ui/TMeth_BEXOL_ImportExtData.h"
#include "agency/ui/TMeth_BEXOL_Sep3Convert.h"
#include "agency/ui/TMeth_JOPH_UpdateArchive.h"
#include "agency/ui/TMeth_KWEP_ImportExtData.h"
#include "agency/ui/TMeth_KWEP_MoveToArchive.h"
#include "agency/ui/TMeth_PlenkImportWst.h"
#include "agency/ui/TMeth_PESK_Geothermie.h"
#include "agency/ui/TMeth_SampleMixer.h"
#include "agency/ui/TMeth_QK_ImportToArchive.h"
#include "commands/TW_MethodHandler.h"

// The factories capture nothing and can therefore be called long after this function has returned.
// Ident and class names do not always match: CWT_UlvarConnect creates TConnectUlvarDlg, and
// CWT_ShowABVZVkQ creates TFunc_ShowZVkQPDF. Go by the pair in the line when looking for a
// command's window. A further window needs its header included above and a line of its own here.
void AgencyUi_RegisterExchangeForms()
{
    RegisterMethodForm(CWT_KWEP_ImportExtData, [] { return CreateBorlexForm<TMeth_KWEP_ImportExtData>(); });
    RegisterMethodForm(CWT_KWEP_MoveToArchiv, [] { return CreateBorlexForm<TMeth_KWEP_MoveToArchive>(); });
    RegisterMethodForm(CWT_JOPH_UpdateArchive, [] { return CreateBorlexForm<TMeth_JOPH_UpdateArchive>(); });
    RegisterMethodForm(CWT_BEXOL_Sep3Convert, [] { return CreateBorlexForm<TMeth_BEXOL_Sep3Convert>(); });
    RegisterMethodForm(CWT_SEP3Import, [] { return CreateBorlexForm<TImpSEP3Dlg>(); });
    RegisterMethodForm(CWT_QK_ImportToArchive, [] { return CreateBorlexForm<TMeth_QK_ImportToArchive>(); });
    RegisterMethodForm(CWT_BEXOL_ImportExtData, [] { return CreateBorlexForm<TMeth_BEXOL_ImportExtData>(); });
    RegisterMethodForm(CWT_UlvarConnect, [] { return CreateBorlexForm<TConnectUlvarDlg>(); });
    RegisterMethodForm(CWT_PlenkImportWst, [] { return CreateBorlexForm<TMeth_PlenkImportWst>(); });
    RegisterMethodForm(CWT_ShowABVZVkQ, [] { return CreateBorlexForm<TFunc_ShowZVkQPDF>(); });
    RegisterMethodForm(CWT_PESK_Geothermie, [] { return CreateBorlexForm<TMeth_PESK_Geothermie>(); });
    RegisterMethodForm(CWT_SampleMixer, [] { return CreateBorlexForm<TMeth_SampleMixer>(); });
    RegisterMethodForm(CWT_MoveMP, [] { return CreateBorlexForm<TFrmMoveMP>(); });
}
