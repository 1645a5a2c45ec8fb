#include "shell/objectmanager/TWOMDB_Object.h"

#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectDetails.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TW_ProjectParams.h"
#include "documents/TADC_Types.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Documents.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOM_Hooks.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Registered below TWOM_Elementar: the shared result-object node base is no registered class.
BORLEX_CLASS_IMPL(TWOMDB_Object, TWOM_Elementar)

void TWOMDB_Object::InitRuntimeFields()
{
    TWOMDB_ResultObjectNodeBase::InitRuntimeFields();
    PrivPRJID.clear();
    PrivLOCID = 0;
    JustCreatedLoc = false;
    DefaultMethod = CWT_BASEditor;
}

int32_t TWOMDB_Object::ClassImageIndex() const
{
    const bool measurements = ObjectDetailsMeasurements();
    const bool documents = ObjectDetailsDocuments();
    if (measurements && documents)
        return I_LocHasINVADC;
    if (documents)
        return I_LocHasADC;
    return measurements ? I_LocHasINV : I_LocNoINVADC;
}

QString TWOMDB_Object::GetDetails() const
{
    const TWClass_ObjectTypeDefinitions* definitions = GetNodeDatabaseOTD();
    const QString objectType = ObjectTypeCode();
    const QString name = definitions && !objectType.isEmpty()
                             ? definitions->ObjectTypeDisplayNameUILocalized(objectType)
                             : QString();
    return name.isEmpty() ? TWOM_Elementar::GetDetails() : name;
}

void TWOMDB_Object::TreeViewUI_AddChildsOnExpand()
{
    AddNodeQueriesAndDocuments(wqqn_Location, ObjectTypeCode());
}

void TWOMDB_Object::GetMethodList()
{
    TWClass_Database* database = GetDatabase();
    TPJO_Database* physical = GetWDODatabase();
    if (!database || !physical)
        return;
    const QString objectType = ObjectTypeCode();
    if (objectType.compare(u"TAVROAG"_s, Qt::CaseInsensitive) == 0 ||
        objectType.compare(u"TAVROPV"_s, Qt::CaseInsensitive) == 0)
        DefaultMethod = CWT_GrfMain;
    TBorlexMethods& windows = BorlexMethods();
    if (windows.ObjectGroup_CanAddToGroup(this))
        AddIconMethod(CWT_AddToLocGroup, MI_AddLocToGroup, 2340);
    if (windows.AddToProject_CanAdd(this))
        AddIconMethod(CWT_ProjectAddObjF, MI_AddLocToPrj, 2393);
    if (physical->LocDataReadOnly()) {
        AddIconMethod(CWT_BASEditor, MI_BaseEdit, 2142);
        AddIconMethod(CWT_MESEditor, MI_MesEdit, 2441);
    } else {
        AddIconMethod(CWT_BASEditor, MI_BaseEdit, 2314);
        AddIconMethod(CWT_MESEditor, MI_MesEdit, 6210);
    }
    AddGraphicMethod();
    if (const TWOMDB_ObjectQuery* queryNode = QueryNode(); queryNode && queryNode->CanFormPrint())
        AddIconMethod(CWT_PrnSVZ, MI_PrnSVZ, 2391);
    AddIconMethod(CWT_WebMap, MI_OpenLayers, 10124);
    AddWebPortalMethods();
    const bool documents = database->DOCUMENTS_AllowOnNode(adcn_Location);
    if (documents)
        AddIconMethod(CWT_ADCManager, MI_Docs, 2843);
    AddArchiveExchangeMethods();
    if (CanDuplicateLoc() && physical->CanDupLoc() && database->PROJECT_CanAddObjects(PrivPRJID))
        AddIconMethod(CWT_DuplicateLocDlg, MI_DuplicateLoc, 2447);
    AddIconMethod(CWT_Publication, MI_Publication, 2277);
    if (!MethodIsActive(CWT_BuildLocGroup) && !MethodIsActive(CWT_ProjectAddObj) &&
        database->PROJECT_CanDeleteObjects(PrivPRJID))
        AddIconMethod(CWT_DeleteLoc, MI_DeleteLoc, 2331);
    if (documents)
        AddIconMethod(CWT_CheckImportValues, MI_MesImportCheck, 8566);
    AddPopupMethod(CWT_LocViewProp, LocalizedString(2417) + u"..."_s);
    AddPopupMethod(CWT_Refresh, 2378);
    AddPopupMethod(CWT_Func_CloseQueryNode, 5867);
}

TWClass_ProjectParams* TWOMDB_Object::GetProjectParams() const
{
    const TWClass_WQResult* result = PWQ_TWQuery ? PWQ_TWQuery->QueryResult() : nullptr;
    return result ? dynamic_cast<TWClass_ProjectParams*>(result->FindProject(PrivPRJID)) : nullptr;
}

TPJO_PrjDefObj* TWOMDB_Object::GetObjectPrjDef() const
{
    const TWOMDB_ObjectQuery* queryNode = QueryNode();
    return queryNode ? queryNode->ThePrjDefObj : nullptr;
}

QString TWOMDB_Object::GetQueryTemplateObjectID() const
{
    return PWQ_TWObject ? PWQ_TWObject->ObjectIdent() : QString();
}

bool TWOMDB_Object::PrepareObjectQuery(TWClass_WQQuery& query)
{
    const TPJO_Database* physical = GetWDODatabase();
    const QString table = physical ? physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s) : u"LOC_LOCREG"_s;
    const QString projectID = physical ? physical->QuotedValue(PrivPRJID)
                                       : u'\'' + QString(PrivPRJID).replace(u'\'', u"''"_s) + u'\'';
    query.InitSimpleLocQuery(table, table + u".PRJ_ID"_s, u'=' + projectID, true);
    query.AddCondition(table + u".LOCID"_s, u'=' + QString::number(PrivLOCID));
    return true;
}

void TWOMDB_Object::ObjectNameChanged(TW_Borlex* borlexObject)
{
    TWOMDB_Database* databaseNode = GetDataBaseKnoten();
    if (!databaseNode)
        return;
    TreeViewUI_BeginUpdate();
    try {
        databaseNode->ObjectNameHasChanged(PrivPRJID, PrivLOCID, borlexObject);
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
}

bool TWOMDB_Object::ObjectDetailsMeasurements() const
{
    const TPJO_Database* physical = GetWDODatabase();
    const TWClass_ObjectDetails* details = physical ? physical->ObjectDetailsMeasurements() : nullptr;
    return details && details->HasObject(PrivPRJID, PrivLOCID);
}

bool TWOMDB_Object::ObjectDetailsDocuments() const
{
    const TPJO_Database* physical = GetWDODatabase();
    const TWClass_ObjectDetails* details = physical ? physical->ObjectDetailsDocuments() : nullptr;
    return details && details->HasObjectINVID(PrivPRJID, PrivLOCID);
}

// ---- Measurement editor

void TWOMDB_Object::DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& info,
                                         TNodeInvTypeCollection /*collection*/)
{
    TPJO_Database* physical = GetWDODatabase();
    TWClass_Database* database = GetDatabase();
    const TObjectLOCRegistryItem* item = physical && database ? ObjectRegistryItem() : nullptr;
    if (!item)
        return;
    if (TWClass_MESEditInvTypes* types = info.NodeInvTypes())
        physical->MEASUREMENTS_GetInvTypes(item->ObjectType, *types);
    info.SetPVString(TWClass_DataEditNodeInfo::PropObjectTypeDesc, item->ObjectType);
    info.SetPVBoolean(TWClass_DataEditNodeInfo::PropNodeReadOnly,
                      !database->PROJECT_CanEditMesData(PrivPRJID));
    const TUnitType loadUnitType = TObjectDatabaseAccess::OBJECT_GetLoadUnitType(PrivPRJID, tuc_locreg);
    info.SetNodeUnitConversionType(TWClass_ObjectRegistry::OldFlag_GetConversionType(*item, loadUnitType));
    info.SetNodeUnitDestination(TWClass_ObjectRegistry::OldFlag_GetDstUnitType(*item, loadUnitType));
}

void TWOMDB_Object::MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                                         QStringList& invIDNames, TWClass_Selectors*& selectors)
{
    selectors = nullptr;
    TPJO_Database* physical = GetWDODatabase();
    if (!physical)
        return;
    TObjectDatabaseAccess(*physical, GetDatabase())
        .OBJECT_ReadMesPointNames(PrivPRJID, PrivLOCID, invType.InvTypeRegType(), invType.SampleTypeNumber(),
                                  invIDs, invIDNames, mponlt_dictionary);
}

void TWOMDB_Object::CheckDetailsDocuments()
{
    TPJO_Database* physical = GetWDODatabase();
    TWClass_ObjectDetails* details = physical ? physical->ObjectDetailsDocuments() : nullptr;
    const QString invid = INV_ID();
    if (!details || invid.isEmpty())
        return;
    if (HasDocuments())
        details->CheckAddINVID(invid);
    else
        details->DeleteINVID(invid);
}

bool TWOMDB_Object::GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                                   TADC_TreeEntryType& linkObjType)
{
    TWOM_Elementar::GetADCLinkInfo(projectID, invid, readOnly, linkObjType);
    TWClass_Database* database = GetDatabase();
    const TObjectLOCRegistryItem* item = database ? ObjectRegistryItem() : nullptr;
    if (!item)
        return false;
    projectID = PrivPRJID;
    invid = item->INVID;
    linkObjType = AdcTet_Location;
    readOnly = !database->PROJECT_CanEditDocuments(PrivPRJID) || item->ObjectReadOnly();
    return true;
}

void TWOMDB_Object::RefreshDocuments()
{
    TWClass_Database* database = GetDatabase();
    if (!database || !database->DOCUMENTS_ShowDocumentsOnNode(adcn_Location))
        return;
    RefreshDocumentsNode();
    CheckDetailsDocuments();
    TreeViewUI_RefreshImage();
    TreeViewUI_SetHasChildren(TreeViewUI_NodeHasChildren());
}

void TWOMDB_Object::CheckDetailsMeasurements()
{
    if (TPJO_Database* physical = GetWDODatabase())
        physical->INFO_RefreshObjectMeasurementDetails(PrivPRJID, PrivLOCID);
}

bool TWOMDB_Object::IsADCINVID(const QString& invid) const
{
    // A part that is no number reads as 0.
    return invid.left(6) == PrivPRJID && Ext_StrToIntOrZero(invid.mid(6, 4)) == PrivLOCID &&
           Ext_StrToIntOrZero(invid.mid(13, 3)) == 0;
}

bool TWOMDB_Object::CanDuplicateLoc() const
{
    return PWQ_TWQuery && PWQ_TWQuery->CanDuplicateLoc();
}

TWOMDB_ObjectQuery* TWOMDB_Object::QueryNode() const
{
    return static_cast<TWOMDB_ObjectQuery*>(SelfOrAncestor(TWOMDB_ObjectQuery::StaticClass()));
}

bool TWOMDB_Object::TrySelectQueryNode()
{
    TWOMDB_ObjectQuery* queryNode = QueryNode();
    if (!queryNode)
        return false;
    queryNode->TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    return queryNode->TreeViewUI_NodeIsSelected();
}

// ---- Plug-ins

bool TWOMDB_Object::PluginEnable(const TW3_PluginReferenz& /*plugin*/,
                                 const TW3_PluginNodeDesc& nodeDesc) const
{
    return PluginEnableDefault(nodeDesc);
}

QString TWOMDB_Object::GetPluginObjects()
{
    return PrivPRJID + u',' + QString::number(PrivLOCID) + u"\r\n"_s;
}

void TWOMDB_Object::AddPluginExecuteArgs(TWOMPluginArgs& args)
{
    AddPluginDBArgs(args);
    args.push_back({PrivPRJID, true});
    args.push_back({QString::number(PrivLOCID), false});
}

void TWOMDB_Object::AddBorlexObjectPath(TWClass_BorlexObjectPath& path)
{
    const TPJO_Database* physical = GetWDODatabase();
    if (!physical || !physical->UniqueLocationID()) {
        path.AddPathItem(u"DatabaseProjects"_s);
        path.AddPathItem(u"DatabaseProject"_s, PrivPRJID, false);
    }
    path.AddPathItem(u"DatabaseObject"_s, ObjectINVID(), false);
}
