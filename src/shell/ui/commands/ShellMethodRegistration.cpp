/*
 * Connects command idents with the windows that carry them out, by entering one factory per ident
 * in the method handler, and takes the same idents out again. Registering goes through a template
 * that wraps the window class in a factory; unregistering needs no classes and runs over a plain
 * table of idents. The two lists are kept by hand and must name the same idents: one missing from
 * the table would stay registered after ShellUi_UnregisterMethodForms.
 */
#include "shell/ui/commands/ShellMethodRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "shell/ui/commands/TDataTypeCommands.h"
#include "shell/ui/commands/TDataTypeFunctions.h"
#include "shell/ui/commands/TFunc_BaseEditQuery.h"
#include "shell/ui/commands/TFunc_CompareSystemQueries.h"
#include "shell/ui/commands/TFunc_EditBorlexUsersConfiguration.h"
#include "shell/ui/commands/TFunc_EditDataSequenceTypes.h"
#include "shell/ui/commands/TFunc_EditObjectTypeUnits.h"
#include "shell/ui/commands/TFunc_EditObjConvertConfig.h"
#include "shell/ui/commands/TFunc_EditPaperSizes.h"
#include "shell/ui/commands/TFunc_EditSep3ConvertConfig.h"
#include "shell/ui/commands/TFunc_EditSystemQuery.h"
#include "shell/ui/commands/TFunc_EditUnitSystems.h"
#include "shell/ui/commands/TFunc_EditUserConfig.h"
#include "shell/ui/commands/TFunc_LocationCreate.h"
#include "shell/ui/commands/TFunc_DocumentStarters.h"
#include "shell/ui/commands/TFunc_StartDocumentMethod.h"
#include "shell/ui/commands/TFunc_StartSection.h"
#include "shell/ui/commands/TFunc_System_Shutdown.h"
#include "shell/ui/commands/TImportPatterns.h"
#include "shell/ui/commands/TLTDelete.h"
#include "shell/ui/commands/TLTExport.h"
#include "shell/ui/commands/TLTManager.h"
#include "shell/ui/commands/TLTsDelete.h"
#include "shell/ui/commands/TMethEditSignAndSymb.h"
#include "shell/ui/commands/TMethLocationCreate.h"
#include "shell/ui/commands/TMethLocationDelete.h"
#include "shell/ui/commands/TMethLocationDeleteAll.h"
#include "shell/ui/commands/TMethLocationDuplicate.h"
#include "shell/ui/commands/TMethNewSystemQuery.h"
#include "shell/ui/commands/TMethSendSysData.h"
#include "shell/ui/commands/TMethWebPortalDisplay.h"
#include "shell/ui/commands/TMeth_ExportCGMSymbols.h"
#include "shell/ui/commands/TMeth_ObjectProperties.h"
#include "shell/ui/commands/TMeth_ObjectTypeProperties.h"
#include "shell/ui/commands/TMeth_ProjectProperties.h"
#include "shell/ui/commands/TPrnSVZDlg.h"
#include "shell/ui/commands/TSysPass.h"
#include "shell/ui/commands/TSysSync.h"
#include "graphicswindow/ui/TFunc_ShowLayoutlist.h"
#include "graphicswindow/ui/TGRF_MAIN.h"

namespace ShellMethodRegistrationDetail {

// The class is fixed at compile time and the ident is an ordinary argument, so the compiler does
// not notice when a window is paired with the wrong ident.
template <class T> void Register(TMethodIdent ident)
{
    // The lambda captures nothing, because T is part of the template. It only describes how the
    // window is made: no window exists until the handler calls it.
    RegisterMethodForm(ident, [] { return CreateBorlexForm<T>(); });
}

// Every command window of this folder; new ones are added at the end.
// clang-format off
constexpr TMethodIdent Registered[] = {
    CWT_SysPass,
    CWT_SysSync,
    CWT_SendSysData,
    CWT_UnitSystemsConfig,
    CWT_Shutdown,
    CWT_CreateLoc,
    CWT_ManagLT,
    CWT_MeasurementDataType,
    CWT_MesDB_DTM,
    CWT_CompareDataTypesSys,
    CWT_ExportDT,
    CWT_ImportDT,
    CWT_MesDatTypDelete,
    CWT_DeleteDTs,
    CWT_EditSgn,
    CWT_ImportSig,
    CWT_ExportLT,
    CWT_DeleteLT,
    CWT_DeleteLTs,
    CWT_LTProp,
    CWT_ObjectTypeUnits,
    CWT_PrnSVZ,
    CWT_GeneralDataGrid,
    CWT_BorlexUsersConfig,
    CWT_PaperSizes,
    CWT_User_Config,
    CWT_DataSequenceTypes,
    CWT_NewSystemQuery,
    CWT_EditSystemQuery,
    CWT_CompareSystemQueries,
    CWT_CreateLocFunc,
    CWT_DeleteLoc,
    CWT_DeleteAllLocs,
    CWT_ExportCGMSymbols,
    CWT_DuplicateLocDlg,
    CWT_PrjViewProp,
    CWT_LocViewProp,
    CWT_GrfMain,
    CWT_SwitchToWll,
    CWT_ADCStartMethod,
    CWT_MesvalExtension,
    CWT_StartSchnitt,
    CWT_StartLageplan,
    CWT_FuncADCShowPDF,
    CWT_FuncADCShowADCL,
    CWT_StartADCManager,
    CWT_Sep3ConvertConfig,
    CWT_ObjConvertConfig,
    CWT_WebPortalDisplay,
};
// clang-format on

} // namespace ShellMethodRegistrationDetail

// A new window needs a line here and its ident in Registered above. The order of the lines differs
// slightly from that table (CWT_MesvalExtension stands further down there), which does no harm,
// since removal goes by ident and not by position.
void ShellUi_RegisterMethodForms()
{
    using namespace ShellMethodRegistrationDetail;
    Register<TSysPass>(CWT_SysPass);
    Register<TSysSync>(CWT_SysSync);
    Register<TMethSendSysData>(CWT_SendSysData);
    Register<TFunc_EditUnitSystems>(CWT_UnitSystemsConfig);
    Register<TFunc_System_Shutdown>(CWT_Shutdown);
    // Not to be confused with TFunc_LocationCreate further down, which belongs to
    // CWT_CreateLocFunc. Both pairs would compile if they were swapped.
    Register<TMethLocationCreate>(CWT_CreateLoc);
    Register<TLTManager>(CWT_ManagLT);
    Register<TFunc_EditMeasurementDatatype>(CWT_MeasurementDataType);
    Register<TFunc_DBDataTypeManager>(CWT_MesDB_DTM);
    Register<TFunc_CompareDataTypesSys>(CWT_CompareDataTypesSys);
    Register<TFunc_EditMesvalExtension>(CWT_MesvalExtension);
    // The next four windows share one source file and differ in the node they accept: export takes
    // a data type or the data-types folder, import and the removal of several take the folder, and
    // the removal of one takes a single data type.
    Register<TDTExport>(CWT_ExportDT);
    Register<TDTImport>(CWT_ImportDT);
    Register<TDatTypDelete>(CWT_MesDatTypDelete);
    Register<TDTsDelete>(CWT_DeleteDTs);
    Register<TMethEditSignAndSymb>(CWT_EditSgn);
    Register<TImportPatterns>(CWT_ImportSig);
    Register<TLTExport>(CWT_ExportLT);
    // One letter separates this pair from the next, in the class as well as in the ident:
    // TLTDelete goes with CWT_DeleteLT, TLTsDelete with CWT_DeleteLTs.
    Register<TLTDelete>(CWT_DeleteLT);
    Register<TLTsDelete>(CWT_DeleteLTs);
    Register<TMeth_ObjectTypeProperties>(CWT_LTProp);
    Register<TFunc_EditObjectTypeUnits>(CWT_ObjectTypeUnits);
    Register<TPrnSVZDlg>(CWT_PrnSVZ);
    // Class and ident share no part of their names here, so a search for one does not lead to the
    // other except through this line.
    Register<TFunc_BaseEditQuery>(CWT_GeneralDataGrid);
    Register<TFunc_EditBorlexUsersConfiguration>(CWT_BorlexUsersConfig);
    Register<TFunc_EditPaperSizes>(CWT_PaperSizes);
    Register<TFunc_EditUserConfig>(CWT_User_Config);
    Register<TFunc_EditDataSequenceTypes>(CWT_DataSequenceTypes);
    Register<TMethNewSystemQuery>(CWT_NewSystemQuery);
    Register<TFunc_EditSystemQuery>(CWT_EditSystemQuery);
    Register<TFunc_CompareSystemQueries>(CWT_CompareSystemQueries);
    Register<TFunc_LocationCreate>(CWT_CreateLocFunc);
    Register<TMethLocationDelete>(CWT_DeleteLoc);
    Register<TMethLocationDeleteAll>(CWT_DeleteAllLocs);
    Register<TMeth_ExportCGMSymbols>(CWT_ExportCGMSymbols);
    Register<TMethLocationDuplicate>(CWT_DuplicateLocDlg);
    Register<TMeth_ProjectProperties>(CWT_PrjViewProp);
    Register<TMeth_ObjectProperties>(CWT_LocViewProp);
    // This window and the next come from the graphics window's folder and not from the shell's
    // commands, but they are registered and removed together with the shell's own.
    Register<TGRF_MAIN>(CWT_GrfMain);
    Register<TFunc_ShowLayoutlist>(CWT_SwitchToWll);
    Register<TFunc_StartDocumentMethod>(CWT_ADCStartMethod);
    Register<TFunc_StartSection>(CWT_StartSchnitt);
    Register<TFunc_StartLageplan>(CWT_StartLageplan);
    Register<TFunc_ADCShowPDF>(CWT_FuncADCShowPDF);
    Register<TFunc_ADCShowADCL>(CWT_FuncADCShowADCL);
    Register<TFunc_StartAdcManager>(CWT_StartADCManager);
    Register<TFunc_EditSep3ConvertConfig>(CWT_Sep3ConvertConfig);
    Register<TFunc_EditObjConvertConfig>(CWT_ObjConvertConfig);
    Register<TMethWebPortalDisplay>(CWT_WebPortalDisplay);
}

void ShellUi_UnregisterMethodForms()
{
    // Works from the idents alone, so it can take out only what the table lists. The handler is
    // fetched anew for each ident and no reference to it is kept.
    for (const TMethodIdent ident : ShellMethodRegistrationDetail::Registered)
        BorlexMethodHandler().UnregisterMethodForm(ident);
}
