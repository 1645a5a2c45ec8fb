#include "commands/TW_MethodClasses.h"

#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_Registry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWMethodClassesDetail {

// The built-in commands in registration order: identifier, window class, show type, tree, public
// number, command image, pop-up image, position saving, registry name, default width and height,
// and the special-function switch the command needs.
const std::vector<TW3_MethodRegistration>& Table()
{
    static const std::vector<TW3_MethodRegistration> table = {
        {CWT_Refresh, "TFunc_Refresh_Tree", CWS_Function, MTT_Act, 42, MI_Empty, PR_Refresh, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_OpenDatabase, "TFunc_OpenDatabase", CWS_Function, MTT_DB, -1, MI_DatabaseOpen, I_ADCDBOpen,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_CloseDatabase, "TFunc_CloseDataBase", CWS_Function, MTT_DB, -1, MI_DatabaseClose, PR_DataSource,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_DBPropertys, "TMethDatabaseProperties", CWS_Modal, MTT_DB, -1, MI_Empty, PR_Eye, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_DatabaseConfig, "TMethDatabaseConfig", CWS_Modal, MTT_DB, -1, MI_Empty, PR_Info, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_ProjectCopyAll, "TMethProjectCopyAll", CWS_Modal, MTT_DB, -1, MI_DBCopy, PR_ProjectCopyAll,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_WebPortalDisplay, "TMethWebPortalDisplay", CWS_NoModal, MTT_DB, -1, MI_EWebPortal,
         PR_PortalServer, MPS_All, u"", -1, -1, nullptr},
        {CWT_KRUVAdd, "TMeth_KRUV_Adressen", CWS_Modal, MTT_DB, -1, MI_KWEPAdressen, PR_Hammer, MPS_All,
         u"KRUVADRESSEN", 1000, 500, &TWClass_BorlexConfigSpecialFunctions::NetworkPESKB},
        {CWT_KRUVIMPEXT, "TKRUV_ImpExt", CWS_Modal, MTT_DB, -1, MI_AddLocToPrj, PR_ProjectAddObjects,
         MPS_None, u"", -1, -1, &TWClass_BorlexConfigSpecialFunctions::NetworkPESKB},
        {CWT_VEZO, "TMethVEzoWindow", CWS_NoModal, MTT_DB, -1, MI_Earth, PR_World, MPS_All, u"", -1, -1,
         nullptr},
        {CWT_DatabaseAddObjects, "TMethDatabaseAddObjects", CWS_NoModalObj, MTT_DB, 37, MI_AddLocToPrj,
         PR_ProjectAddObjects, MPS_None, u"", -1, -1, nullptr},
        {CWT_ProjectOpen, "TFunc_ProjectOpen", CWS_Function, MTT_DB, -1, MI_ProjektOpen, PR_ProjectOpen,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ProjectClose, "TFunc_ProjectClose", CWS_Function, MTT_DB, -1, MI_ProjektClose, PR_Project,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ProjectCreate, "TMethProjectCreate", CWS_Modal, MTT_DB, -1, MI_ProjektCreate, PR_Zauberstab,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ProjectCreateMIRD, "TMethProjectCreateMIRD", CWS_Modal, MTT_DB, -1, MI_ProjektCreate,
         PR_Zauberstab, MPS_None, u"", -1, -1, nullptr},
        {CWT_ProjectBuildMIRD, "TMethProjectBuildMIRD", CWS_NoModalObj, MTT_DB, -1, MI_ModifyGroup, PR_Hammer,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ProjectDeleteMIRD, "TMethProjectDeleteMIRD", CWS_Modal, MTT_DB, -1, MI_ProjektDelete,
         PR_Papierkorb, MPS_None, u"", -1, -1, nullptr},
        {CWT_ProjectDelete, "TMethProjectDelete", CWS_Modal, MTT_DB, -1, MI_ProjektDelete, PR_Papierkorb,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ProjectCopy, "TMethProjectCopy", CWS_Modal, MTT_DB, 58, MI_ProjektCopy, PR_ProjectCopy, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_ProjectAddObj, "TMethProjectAddObjects", CWS_NoModalObj, MTT_DB, 63, MI_AddLocToPrj,
         PR_ProjectAddObjects, MPS_None, u"", -1, -1, nullptr},
        {CWT_ProjectAddObjF, "TFunc_ProjectAddObjects", CWS_Function, MTT_DB, 59, MI_AddLocToPrj,
         PR_ProjectAddObjects, MPS_None, u"", -1, -1, nullptr},
        {CWT_ShowABVZVkQ, "TFunc_ShowZVkQPDF", CWS_Function, MTT_DB, -1, MI_ABVZVKQ, PR_EMail, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_PrjViewProp, "TMeth_ProjectProperties", CWS_Modal, MTT_DB, -1, MI_Empty, PR_Eye, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_AddLocQuery, "TFunc_AddObjectQuery", CWS_Function, MTT_DB, -1, MI_NewQuery, PR_Query, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_FuncAddObjectGroup, "TFunc_AddObjectGroup", CWS_Function, MTT_DB, -1, MI_NewGroup,
         PR_Objektgroup, MPS_None, u"", -1, -1, nullptr},
        {CWT_DelLocQuery, "TMethDeleteObjectQuery", CWS_Modal, MTT_DB, -1, MI_DeleteQuery, PR_Papierkorb,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_DelLocGroup, "TMethDeleteObjectGroup", CWS_Modal, MTT_DB, -1, MI_DeleteGroup, PR_Papierkorb,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_BuildLocQuery, "TMethBuildObjectQuery", CWS_Modal, MTT_DB, -1, MI_ModifyQuery, PR_Hammer,
         MPS_All, u"OBJECTQUERY", 600, 650, nullptr},
        {CWT_BuildLocGroup, "TMethBuildObjectGroup", CWS_NoModalObj, MTT_DB, -1, MI_ModifyGroup, PR_Hammer,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ImportObjectGroup, "TMeth_ImportObjectGroup", CWS_Modal, MTT_DB, 68, MI_ImportObjectGroup,
         PR_ImportExport, MPS_All, u"OBJECTGROUPIMPORT", 980, 700, nullptr},
        {CWT_AddToLocGroup, "TFunc_AddObjectsToGroup", CWS_Function, MTT_DB, -1, MI_AddLocToGroup,
         PR_Objektgroup, MPS_None, u"", -1, -1, nullptr},
        {CWT_NewQParams, "TFunc_NewQueryParams", CWS_Function, MTT_DB, 40, MI_ChangeQParam, PR_QueryMissing,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_DuplQG, "TFunc_DuplicateObjectQuery", CWS_Function, MTT_DB, -1, MI_DuplQuery, PR_DuplicateQuery,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_DuplQGProjekt, "TMethDuplicateObjectQuery", CWS_Modal, MTT_DB, -1, MI_DuplQuery,
         PR_DuplicateQuery, MPS_None, u"", -1, -1, nullptr},
        {CWT_RefreshGONames, "TFunc_RefreshGroupObjectNames", CWS_Function, MTT_DB, -1, MI_Empty, PR_Refresh,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_CalcSyn, "TMethClassAndCalc", CWS_Modal, MTT_DB, 19, MI_CheckAndCalc, PR_SignLevel, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_Func_CloseQueryNode, "TFunc_CloseQueryNode", CWS_Function, MTT_DB, -1, MI_Empty, PR_Minus,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_KWEP_ImportExtData, "TMeth_KWEP_ImportExtData", CWS_Modal, MTT_DB, 15, MI_ImportExtData,
         PR_ProjectAddObjects, MPS_None, u"", -1, -1, nullptr},
        {CWT_KWEP_MoveToArchiv, "TMeth_KWEP_MoveToArchive", CWS_Modal, MTT_DB, 16, MI_MoveToArchive,
         PR_LocationDuplicate, MPS_None, u"", -1, -1, nullptr},
        {CWT_CreateLoc, "TMethLocationCreate", CWS_Modal, MTT_DB, 39, MI_CreateLoc, PR_Zauberstab, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_CreateLocFunc, "TFunc_LocationCreate", CWS_Function, MTT_DB, 39, MI_CreateLoc, PR_Zauberstab,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_DeleteLoc, "TMethLocationDelete", CWS_Modal, MTT_DB, 35, MI_DeleteLoc, PR_Papierkorb, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_DeleteAllLocs, "TMethLocationDeleteAll", CWS_Modal, MTT_DB, 36, MI_DeleteLoc, PR_Papierkorb,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_DuplicateLocDlg, "TMethLocationDuplicate", CWS_Modal, MTT_DB, 17, MI_DuplicateLoc,
         PR_LocationDuplicate, MPS_None, u"", -1, -1, nullptr},
        {CWT_BASEditor, "TBAS_EDITOR", CWS_NoModal, MTT_DB, 1, MI_BaseEdit, PR_SingleLoc, MPS_All, u"", -1,
         -1, nullptr},
        {CWT_GeneralDataGrid, "TFunc_BaseEditQuery", CWS_Function, MTT_DB, 62, MI_BaseEdit, PR_SingleLoc,
         MPS_All, u"", -1, -1, nullptr},
        {CWT_LocViewProp, "TMeth_ObjectProperties", CWS_Modal, MTT_DB, -1, MI_Empty, PR_Eye, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_GrfMain, "TGRF_MAIN", CWS_NoModal, MTT_DB, 2, MI_GrfMain, PR_GraphicMain, MPS_All, u"", -1, -1,
         nullptr},
        {CWT_SwitchToWll, "TFunc_ShowLayoutlist", CWS_Function, MTT_DB, 2, MI_GrfMain, PR_GraphicMain,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_StartSchnitt, "TFunc_StartSection", CWS_Function, MTT_DB, 5, MI_Schnitt, PR_CrossSection,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_StartLageplan, "TFunc_StartLageplan", CWS_Function, MTT_DB, 6, MI_Lageplan, PR_SitePlanFrame,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_PrnSVZ, "TPrnSVZDlg", CWS_Modal, MTT_DB, -1, MI_PrnSVZ, PR_Report, MPS_None, u"", -1, -1,
         nullptr},
        {CWT_ImportSEP, "TMethImport_SEP1", CWS_Modal, MTT_DB, -1, MI_ImportSEP, PR_ImportExport, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_ImportSondis, "TMethImportSon2Loc", CWS_Modal, MTT_DB, 20, MI_ImportSondis, PR_DataSeq, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_ImportGeneralData, "TMeth_Import_GeneralData", CWS_Modal, MTT_DB, 45, MI_ImportGeneralData,
         PR_InputMask, MPS_All, u"OBJECTIMPORT", 935, 700, nullptr},
        {CWT_DocumentImport, "TMethImportDocuments", CWS_Modal, MTT_DB, 47, MI_DocumentImport,
         PR_AcrobatDocDB, MPS_None, u"", -1, -1, nullptr},
        {CWT_ExportDT, "TDTExport", CWS_Modal, MTT_SYS, -1, MI_DataTypeExport, PR_Mail, MPS_None, u"", -1, -1,
         nullptr},
        {CWT_ImportDT, "TDTImport", CWS_Modal, MTT_SYS, -1, MI_DataTypeImport, I_Floppy, MPS_None, u"", -1,
         -1, nullptr},
        {CWT_SysPass, "TSysPass", CWS_Modal, MTT_SYS, -1, MI_SysPassword, PR_PasswordEdit, MPS_None, u"", -1,
         -1, nullptr},
        {CWT_Shutdown, "TFunc_System_Shutdown", CWS_Function, MTT_SYS, -1, MI_Empty, PR_Empty, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_EditUGLConfig, "TMethSystemEditUGLConfig", CWS_Modal, MTT_SYS, -1, MI_EditUGLConfig, PR_Borehole,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_EditDic, "TMeth_EditDictionary", CWS_NoModal, MTT_SYS, -1, MI_DicEdit, PR_ActLayer, MPS_All, u"",
         -1, -1, nullptr},
        {CWT_ExportDic, "TFunc_ExportDictionary", CWS_Function, MTT_SYS, -1, MI_ExportDic, PR_ImportExport,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ExportAllDictionaries, "TMeth_ExportAllDictionaries", CWS_Modal, MTT_SYS, -1, MI_ExportDic,
         PR_ImportExport, MPS_None, u"", -1, -1, nullptr},
        {CWT_ExtDicProp, "TExtDicProp", CWS_Modal, MTT_SYS, -1, MI_DicEdit, PR_ActLayer, MPS_None, u"", -1,
         -1, nullptr},
        {CWT_KWEPDict, "TKWEPDictDlg", CWS_Modal, MTT_SYS, -1, MI_KWEPDict, PR_Dictionaries, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_KWEPMitarb, "TMeth_KWEP_Mitarbeiter", CWS_Modal, MTT_SYS, -1, MI_KWEPMitarbeiter, PR_Users,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_KWEPAdressen, "TMeth_KWEP_Adressen", CWS_Modal, MTT_SYS, -1, MI_KWEPAdressen, PR_EMail, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_DeleteDictionary, "TMeth_Dictionary_Delete", CWS_Modal, MTT_SYS, -1, MI_DeleteDictionary,
         PR_Papierkorb, MPS_None, u"", -1, -1, nullptr},
        {CWT_ManagLT, "TLTManager", CWS_Modal, MTT_SYS, -1, MI_InstallLocType, I_CDRom, MPS_None, u"", -1, -1,
         nullptr},
        {CWT_LTProp, "TMeth_ObjectTypeProperties", CWS_Modal, MTT_SYS, -1, MI_LocTypeProp, PR_Hammer,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_DeleteLT, "TLTDelete", CWS_Modal, MTT_SYS, -1, MI_DeleteLocType, PR_Papierkorb, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_ExportLT, "TLTExport", CWS_Modal, MTT_SYS, -1, MI_LoctypeExport, PR_Mail, MPS_None, u"", -1, -1,
         nullptr},
        {CWT_ObjectTypeUnits, "TFunc_EditObjectTypeUnits", CWS_Function, MTT_SYS, -1, MI_LocTypeProp,
         PR_Hammer, MPS_None, u"", -1, -1, nullptr},
        {CWT_DataSequenceTypes, "TFunc_EditDataSequenceTypes", CWS_Function, MTT_SYS, -1,
         MI_UnitSystemsConfig, PR_Borehole, MPS_None, u"", -1, -1, nullptr},
        {CWT_EditSgn, "TMethEditSignAndSymb", CWS_NoModal, MTT_SYS, -1, MI_EditSgn, PR_Zirkel, MPS_All, u"",
         -1, -1, nullptr},
        {CWT_ImportSig, "TImportPatterns", CWS_Modal, MTT_SYS, -1, MI_SigImport, PR_GrafikExportImport,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ExportCGMSymbols, "TMeth_ExportCGMSymbols", CWS_Modal, MTT_SYS, -1, MI_ExportCGMSymbols,
         PR_GrafikExportImport, MPS_None, u"", -1, -1, nullptr},
        {CWT_NewSystemQuery, "TMethNewSystemQuery", CWS_Modal, MTT_SYS, -1, MI_NewQuery, PR_Zauberstab,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_EditSystemQuery, "TFunc_EditSystemQuery", CWS_Function, MTT_SYS, -1, MI_ModifyQuery, PR_Hammer,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_CompareSystemQueries, "TFunc_CompareSystemQueries", CWS_Function, MTT_SYS, -1, MI_ModifyQuery,
         PR_Hammer, MPS_None, u"", -1, -1, nullptr},
        {CWT_NewPublication, "TMeth_NewPublication", CWS_Modal, MTT_SYS, -1, MI_PublicationNew, PR_Zauberstab,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_EditPublication, "TFunc_EditPublication", CWS_Function, MTT_SYS, -1, MI_PublicationEdit,
         PR_Hammer, MPS_None, u"", -1, -1, nullptr},
        {CWT_DeletePublication, "TMeth_DeletePublication", CWS_Modal, MTT_SYS, -1, MI_PublicationDelete,
         PR_Papierkorb, MPS_None, u"", -1, -1, nullptr},
        {CWT_Publication, "TMeth_Publication", CWS_Modal, MTT_DB, 60, MI_Publication, PR_Publication,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_WLQEdit, "TMeth_SVQEditor", CWS_NoModal, MTT_SYS, -1, MI_WLQManager, PR_Hammer, MPS_All, u"", -1,
         -1, nullptr},
        {CWT_WLQManager, "TMeth_WLQ_Manager", CWS_Modal, MTT_DB, -1, MI_WLQManager, PR_SVQuery, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_WLQPath, "TMeth_WLQ_Path", CWS_Modal, MTT_SYS, -1, MI_WLQManager, PR_Hammer, MPS_None, u"", -1,
         -1, nullptr},
        {CWT_WLQNew, "TWLQNewDlg", CWS_Modal, MTT_SYS, -1, MI_WLQNew, PR_Zauberstab, MPS_None, u"", -1, -1,
         nullptr},
        {CWT_WLQDelete, "TWLQDeleteDlg", CWS_Modal, MTT_SYS, -1, MI_WLQDelete, PR_Papierkorb, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_ADCManager, "TADCMan", CWS_Modal, MTT_DB, 41, MI_Docs, PR_DocManager, MPS_All, u"DOCMANAGER",
         860, 600, nullptr},
        {CWT_ADCPreview, "TADCPreview", CWS_NoModal, MTT_DB, 7, MI_Preview, PR_Preview, MPS_All, u"", -1, -1,
         nullptr},
        {CWT_ADCStartMethod, "TFunc_StartDocumentMethod", CWS_Function, MTT_DB, 8, MI_Docs, PR_DocManager,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ADCRTF, "TMETH_RTFEditor", CWS_NoModal, MTT_DB, -1, MI_EditRTF, PR_ActLayer, MPS_All, u"", -1,
         -1, nullptr},
        {CWT_FuncADCShowPDF, "TFunc_ADCShowPDF", CWS_Function, MTT_DB, -1, MI_AcrobatReader, PR_LayoutReport,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_FuncADCShowADCL, "TFunc_ADCShowADCL", CWS_Function, MTT_DB, -1, MI_Eye, PR_Eye, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_StartADCManager, "TFunc_StartAdcManager", CWS_Function, MTT_DB, 41, MI_Docs, PR_DocManager,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ADCPrintGraphics, "TMethADCPrintGraphics", CWS_Modal, MTT_DB, 46, MI_ADCPrintGraphics,
         PR_Printer, MPS_None, u"", -1, -1, nullptr},
        {CWT_SysSync, "TSysSync", CWS_Modal, MTT_SYS, -1, MI_SysSync, PR_BorlexLogoAndCD, MPS_None, u"", -1,
         -1, nullptr},
        {CWT_OnlineUpdate, "TMethOnlineUpdate", CWS_Modal, MTT_SYS, 44, MI_OnlineUpdate, PR_OnlineUpdate,
         MPS_All, u"OnlineUpdate", 518, 228, nullptr},
        {CWT_MESEditor, "TMES_Editor", CWS_NoModal, MTT_DB, 3, MI_MesEdit, PR_SingleInv, MPS_All, u"", -1, -1,
         nullptr},
        {CWT_MesDB_DTM, "TFunc_DBDataTypeManager", CWS_Function, MTT_DB, 38, MI_DatTypMan, PR_Datentyp,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_MesMultiAdd, "TDatList", CWS_Modal, MTT_DB, 28, MI_MesMultiAdd, PR_ZauberParameter, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_EditSelection, "TFuncDBCreateEditSelection", CWS_Function, MTT_DB, -1, MI_EditSelection,
         PR_Hammer, MPS_None, u"", -1, -1, nullptr},
        {CWT_AddSelection, "TFuncDBCreateEditSelection", CWS_Function, MTT_DB, -1, MI_AddSelection,
         PR_Zauberstab, MPS_None, u"", -1, -1, nullptr},
        {CWT_DelSelection, "TFrmDeleteSelection", CWS_Modal, MTT_DB, -1, MI_DelSelection, PR_Papierkorb,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_DuplSelection, "TDuplicateSelection", CWS_Function, MTT_DB, -1, MI_DuplSelection, PR_Selectors,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_MoveMP, "TFrmMoveMP", CWS_Modal, MTT_DB, -1, MI_MoveMP, PR_LayerProperties, MPS_None, u"", -1,
         -1, &TWClass_BorlexConfigSpecialFunctions::NetworkPlenk},
        {CWT_DBConnectionCreate, "TMethDatabaseCreateConnection", CWS_Modal, MTT_DB, 29,
         MI_DBConnectionCreate, PR_Zauberstab, MPS_None, u"", -1, -1, nullptr},
        {CWT_DBConnectionDelete, "TMethDatabaseDeleteConnection", CWS_Modal, MTT_DB, 30,
         MI_DBConnectionDelete, PR_Papierkorb, MPS_None, u"", -1, -1, nullptr},
        {CWT_SEP3Dict, "TSEP3DictDlg", CWS_Modal, MTT_SYS, -1, MI_KWEPDict, PR_Dictionaries, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_ImportQueries, "TImportQueriesDlg", CWS_NoModal, MTT_DB, -1, MI_ExportSEP, PR_ImportExport,
         MPS_None, u"", -1, -1, &TWClass_BorlexConfigSpecialFunctions::DBSep3Convert},
        {CWT_UlvarConnect, "TConnectUlvarDlg", CWS_Modal, MTT_DB, -1, MI_ConnectUlvar, PR_WDChartSerie,
         MPS_None, u"", -1, -1, &TWClass_BorlexConfigSpecialFunctions::NetworkQAVRE},
        {CWT_SEP3Import, "TImpSEP3Dlg", CWS_Modal, MTT_DB, -1, MI_SEP3Import, PR_ImportExport, MPS_None, u"",
         -1, -1, &TWClass_BorlexConfigSpecialFunctions::NetworkSorvanic},
        {CWT_ProjectConvert, "TFunc_CallBorlexProjectConvert", CWS_Function, MTT_DB, 31, MI_PrjConvert,
         PR_ProjectCopy, MPS_None, u"", -1, -1, nullptr},
        {CWT_MesDatTypDelete, "TDatTypDelete", CWS_Modal, MTT_SYS, -1, MI_DatTypDelete, PR_Papierkorb,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_MeasurementDataType, "TFunc_EditMeasurementDatatype", CWS_Function, MTT_SYS, -1, MI_DatTypMan,
         PR_Filter, MPS_None, u"", -1, -1, nullptr},
        {CWT_MesAutoImport, "TFunc_MesAutoImport", CWS_Function, MTT_DB, -1, MI_Empty, PR_Empty, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_MesvalExtension, "TFunc_EditMesvalExtension", CWS_Function, MTT_SYS, -1, MI_MesMethod,
         PR_LaborKolben, MPS_None, u"", -1, -1, nullptr},
        {CWT_XMLConfig, "TFunc_EditXMLConfiguration", CWS_Function, MTT_SYS, 43, MI_XML_Hammer, PR_XMLs,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_GrainConfiguration, "TFunc_EditGrainConfiguration", CWS_Function, MTT_SYS, -1, MI_GrainConfig,
         PR_GrainConfig, MPS_None, u"", -1, -1, nullptr},
        {CWT_GrainConfigurationImport, "TGrainConfigurationImport", CWS_Modal, MTT_SYS, -1, MI_InstallLocType,
         I_CDRom, MPS_None, u"", -1, -1, nullptr},
        {CWT_SampleMixer, "TSampleMixer", CWS_Modal, MTT_DB, -1, MI_SampleMixer, I_INVLink, MPS_None, u"", -1,
         -1, &TWClass_BorlexConfigSpecialFunctions::NetworkSorvanic},
        {CWT_BEXOL_ImportExtData, "TMeth_BEXOL_ImportExtData", CWS_Modal, MTT_DB, -1, MI_ImportExtData,
         PR_ProjectAddObjects, MPS_None, u"", -1, -1,
         &TWClass_BorlexConfigSpecialFunctions::ShowMethod_XUPHFUMTImportExtData},
        {CWT_QK_ImportToArchive, "TMeth_QK_ImportToArchive", CWS_Modal, MTT_DB, -1, MI_ImportExtData,
         PR_ProjectAddObjects, MPS_None, u"", -1, -1, &TWClass_BorlexConfigSpecialFunctions::NetworkQK},
        {CWT_RebuildVEZO, "TFunc_RebuildVEZO", CWS_Function, MTT_DB, 22, MI_Earth, PR_World, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_VEZO_ChooseMap, "TMethVEZOChooseMap", CWS_Modal, MTT_DB, 55, MI_MapInWindow, PR_Folder, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_User_Config, "TFunc_EditUserConfig", CWS_Function, MTT_SYS, -1, MI_User, PR_User, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_BorlexUsersConfig, "TFunc_EditBorlexUsersConfiguration", CWS_Function, MTT_SYS, -1,
         MI_KWEPMitarbeiter, PR_Users, MPS_None, u"", -1, -1, nullptr},
        {CWT_SendSysData, "TMethSendSysData", CWS_Modal, MTT_SYS, -1, MI_Mail, PR_Mail, MPS_None, u"", -1, -1,
         nullptr},
        {CWT_BEXOL_Sep3Convert, "TMeth_BEXOL_Sep3Convert", CWS_Modal, MTT_DB, -1, MI_ImportExtData,
         PR_ProjectAddObjects, MPS_None, u"", -1, -1, &TWClass_BorlexConfigSpecialFunctions::NetworkFUMT},
        {CWT_TorvidConfig, "TFunc_EditTorvidConfiguration", CWS_Function, MTT_SYS, -1, MI_TorvidConfig,
         PR_Hammer, MPS_None, u"", -1, -1, nullptr},
        {CWT_Sep3ConvertConfig, "TFunc_EditSep3ConvertConfig", CWS_Function, MTT_SYS, -1,
         MI_Sep3ConvertConfig, PR_Hammer, MPS_None, u"", -1, -1, nullptr},
        {CWT_SurferISOLine, "TSurferIso_Morlen", CWS_Modal, MTT_DB, -1, MI_Isolines, PR_CurveType, MPS_None,
         u"", -1, -1, &TWClass_BorlexConfigSpecialFunctions::NetworkPlenk},
        {CWT_PlenkImportWst, "TMeth_PlenkImportWst", CWS_Modal, MTT_DB, 27, MI_MesImport, PR_ImportExport,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_ObjConvertConfig, "TFunc_EditObjConvertConfig", CWS_Function, MTT_SYS, -1, MI_ObjConvertConfig,
         PR_Hammer, MPS_None, u"", -1, -1, nullptr},
        {CWT_SurferExport, "TMethSurferExport", CWS_NoModalObj, MTT_DB, 57, MI_Isolines, PR_CurveType,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_GTEditor, "TMES_Editor", CWS_NoModal, MTT_DB, 3, MI_MesEdit, PR_SingleInv, MPS_All, u"", -1, -1,
         nullptr},
        {CWT_PESK_Geothermie, "TMeth_PESK_Geothermie", CWS_Modal, MTT_DB, -1, MI_CheckAndCalc, PR_SignLevel,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_XMLExportAutomation, "TFunc_XMLExportAutomation", CWS_Function, MTT_DB, 49, MI_XMLExport, PR_XML,
         MPS_None, u"", -1, -1, nullptr},
        {CWT_CheckImportValues, "TMethCheckImportValues", CWS_Modal, MTT_DB, 53, MI_MesImportCheck,
         PR_ImportExport, MPS_None, u"", -1, -1, nullptr},
        {CWT_ImportMeasurementData, "TMeth_Import_MeasurementData", CWS_Modal, MTT_DB, 27, MI_MesImport,
         PR_ImportExport, MPS_All, u"MESIMPORT", 980, 700, nullptr},
        {CWT_PaperSizes, "TFunc_EditPaperSizes", CWS_Function, MTT_SYS, -1, MI_PaperSizes, PR_Pages, MPS_None,
         u"", -1, -1, nullptr},
        {CWT_CompareDataTypesSys, "TFunc_CompareDataTypesSys", CWS_Function, MTT_SYS, -1,
         MI_CompareDataTypesSys, PR_Hammer, MPS_None, u"", -1, -1, nullptr},
        {CWT_UnitSystemsConfig, "TFunc_EditUnitSystems", CWS_Function, MTT_SYS, -1, MI_EditUGLConfig,
         PR_Borehole, MPS_None, u"", -1, -1, nullptr},
        {CWT_WebMap, "TMethWebMap", CWS_NoModal, MTT_DB, 61, MI_OpenLayers, PR_Layer, MPS_All, u"", -1, -1,
         nullptr},
        {CWT_DeleteLTs, "TLTsDelete", CWS_Modal, MTT_SYS, -1, MI_DeleteLocType, PR_Papierkorb, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_DeleteDTs, "TDTsDelete", CWS_Modal, MTT_SYS, -1, MI_DatTypDelete, PR_Papierkorb, MPS_None, u"",
         -1, -1, nullptr},
        {CWT_JOPH_UpdateArchive, "TMeth_JOPH_UpdateArchive", CWS_Modal, MTT_DB, -1, MI_ImportExtData,
         PR_ProjectAddObjects, MPS_None, u"", -1, -1, &TWClass_BorlexConfigSpecialFunctions::NetworkYIRM},
    };
    return table;
}

int ParamInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QSize PrimaryScreenSize()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->size() : QSize();
}

} // namespace TWMethodClassesDetail

// ---- Plug-in node descriptions

QString TW3_PluginNodeDesc::GetNodeParam(int i) const
{
    return i >= 0 && i < NodeParams.size() ? NodeParams.at(i) : QString();
}

bool TW3_PluginNodeDesc::GetMustBeOpen() const
{
    return TWMethodClassesDetail::ParamInteger(GetNodeParam(1)) == 1;
}

bool TW3_PluginNodeDesc::GetMustBeClose() const
{
    return TWMethodClassesDetail::ParamInteger(GetNodeParam(1)) == 2;
}

int TW3_PluginNodeDesc::GetInsertIndex() const
{
    return TWMethodClassesDetail::ParamInteger(GetNodeParam(3));
}

// ---- Registration records

void TW3_MethodReferenz::ReadStoredPosition(int32_t defaultHeight, int32_t defaultWidth, const QSize& screen)
{
    if (MethodShowType != CWS_Modal || MPosSaveType == MPS_None)
        return;
    const QString key = u"ChildWindows\\"_s + RegName;
    DefaultTop = ExtReg_ReadInteger(key, QString(), u"Top"_s, -1);
    DefaultLeft = ExtReg_ReadInteger(key, QString(), u"Left"_s, -1);
    if (MPosSaveType != MPS_All)
        return;
    auto fit = [](int32_t stored, int32_t screenSize, int32_t fallback) {
        if (screenSize > 0 && stored > screenSize)
            return screenSize - 1;
        return stored < 40 ? fallback : stored;
    };
    DefaultHeight = fit(ExtReg_ReadInteger(key, QString(), u"Height"_s, -1), screen.height(), defaultHeight);
    DefaultWidth = fit(ExtReg_ReadInteger(key, QString(), u"Width"_s, -1), screen.width(), defaultWidth);
}

TW3_MethodReferenz* TW3_MethodReferenzes::At(qsizetype index) const
{
    return index >= 0 && index < Count() ? FItems[static_cast<size_t>(index)].get() : nullptr;
}

qsizetype TW3_MethodReferenzes::IndexOf(const TW3_MethodReferenz* record) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (FItems[static_cast<size_t>(i)].get() == record)
            return i;
    }
    return -1;
}

TW3_MethodReferenz* TW3_MethodReferenzes::FindMethodReferenz(TMethodIdent ident) const
{
    for (const auto& record : FItems) {
        if (record->MethodIdent == ident)
            return record.get();
    }
    return nullptr;
}

TW3_MethodReferenz* TW3_MethodReferenzes::FindMethodReferenzByVUID(int32_t methodVUID) const
{
    if (methodVUID == -1)
        return nullptr;
    for (const auto& record : FItems) {
        if (record->MethodVUID == methodVUID)
            return record.get();
    }
    return nullptr;
}

TW3_MethodReferenz* TW3_MethodReferenzes::Add(std::unique_ptr<TW3_MethodReferenz> record)
{
    FItems.push_back(std::move(record));
    return FItems.back().get();
}

TW3_MethodReferenz* TW3_MethodReferenzes::AddPlugin(std::unique_ptr<TW3_PluginReferenz> plugin)
{
    auto record = std::make_unique<TW3_MethodReferenz>();
    record->MethodIdent = CWT_ExecutePIFunc;
    record->MethodShowType = CWS_Function;
    record->MethodTree = MTT_Act;
    record->MethodVUID = -1;
    record->MethodImage = MI_Empty;
    record->PopupImage = PR_Empty;
    record->WindowClassName = u"TFunc_ExecutePlugin"_s;
    record->MethodPlugin = std::move(plugin);
    return Add(std::move(record));
}

const std::vector<TW3_MethodRegistration>& BorlexMethodRegistrationTable()
{
    return TWMethodClassesDetail::Table();
}

TW3_MethodReferenzes& BorlexMethodReferenzes()
{
    static TW3_MethodReferenzes referenzes;
    return referenzes;
}

void RegisterMethodClasses(const TWClass_BorlexConfigSpecialFunctions* specialFunctions)
{
    TW3_MethodReferenzes& referenzes = BorlexMethodReferenzes();
    referenzes.Clear();
    const QSize screen = TWMethodClassesDetail::PrimaryScreenSize();
    for (const TW3_MethodRegistration& row : BorlexMethodRegistrationTable()) {
        if (row.Switch && !(specialFunctions && (specialFunctions->*row.Switch)()))
            continue;
        auto record = std::make_unique<TW3_MethodReferenz>();
        record->MethodIdent = row.MethodIdent;
        record->MethodShowType = row.MethodShowType;
        record->MethodTree = row.MethodTree;
        record->MethodVUID = row.MethodVUID;
        record->MethodImage = row.MethodImage;
        record->PopupImage = row.PopupImage;
        record->RegName = QString::fromUtf16(row.RegName);
        record->MPosSaveType = row.MPosSaveType;
        record->WindowClassName = QString::fromLatin1(row.WindowClassName);
        record->ReadStoredPosition(row.DefaultHeight, row.DefaultWidth, screen);
        referenzes.Add(std::move(record));
    }
}

void UnRegisterMethodClasses()
{
    BorlexMethodReferenzes().Clear();
}

int32_t MethodVUIDOf(TMethodIdent ident)
{
    const TW3_MethodReferenz* record = BorlexMethodReferenzes().FindMethodReferenz(ident);
    return record ? record->MethodVUID : -1;
}

TMethodIdent MethodIdentOfVUID(int32_t methodVUID)
{
    const TW3_MethodReferenz* record = BorlexMethodReferenzes().FindMethodReferenzByVUID(methodVUID);
    return record ? record->MethodIdent : CWT_Unknown;
}

// ---- The command list of the selected node

TW3_Method& TW3_Methods::Append(TW3_Method method)
{
    FItems.push_back(std::move(method));
    return FItems.back();
}

TW3_Method& TW3_Methods::Insert(qsizetype index, TW3_Method method)
{
    if (index < 0 || index >= Count())
        return Append(std::move(method));
    return *FItems.insert(FItems.begin() + index, std::move(method));
}

const TW3_Method* TW3_Methods::Find(TMethodIdent ident) const
{
    auto it = std::find_if(FItems.begin(), FItems.end(),
                           [ident](const TW3_Method& method) { return method.MethodIdent == ident; });
    return it == FItems.end() ? nullptr : &*it;
}

TW3_Methods& BorlexNodeMethodList()
{
    static TW3_Methods methods;
    return methods;
}
