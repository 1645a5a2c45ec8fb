#include "shell/objectmanager/TWOMDB_MesPoint.h"

#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectDetails.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Documents.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOM_Hooks.h"

using namespace Qt::StringLiterals;

// Registered below TWOM_Elementar: the shared result-object node base is no registered class.
BORLEX_CLASS_IMPL(TWOMDB_MesPoint, TWOM_Elementar)

void TWOMDB_MesPoint::InitRuntimeFields()
{
    TWOMDB_ResultObjectNodeBase::InitRuntimeFields();
    DefaultMethod = CWT_MESEditor;
}

int32_t TWOMDB_MesPoint::ClassImageIndex() const
{
    const bool measurements = ObjectDetailsMeasurements();
    const bool documents = ObjectDetailsDocuments();
    if (measurements && documents)
        return I_InvHasINVADC;
    if (documents)
        return I_InvHasADC;
    return measurements ? I_InvHasINV : I_InvNoINVADC;
}

void TWOMDB_MesPoint::TreeViewUI_AddChildsOnExpand()
{
    AddNodeQueriesAndDocuments(wqqn_Mespoint, ObjectTypeDecriptor());
}

void TWOMDB_MesPoint::GetMethodList()
{
    TWClass_Database* database = GetDatabase();
    TPJO_Database* physical = GetWDODatabase();
    if (database && physical) {
        if (BorlexMethods().ObjectGroup_CanAddToGroup(this))
            AddIconMethod(CWT_AddToLocGroup, MI_AddLocToGroup, 2340);
        AddIconMethod(CWT_MESEditor, MI_MesEdit, physical->LocDataReadOnly() ? 2441 : 6210);
        AddIconMethod(CWT_BASEditor, MI_BaseEdit, 2142);
        AddGraphicMethod();
        AddWebPortalMethods();
        const bool documents = database->DOCUMENTS_AllowOnNode(adcn_Measurementpoint);
        if (documents)
            AddIconMethod(CWT_ADCManager, MI_Docs, 2843);
        AddIconMethod(CWT_Publication, MI_Publication, 2277);
        const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
        if (special && special->NetworkPlenk())
            AddIconMethod(CWT_MoveMP, MI_MoveMP, 7633);
        if (!database->PROJECT_IsReadOnly(PRJ_ID())) {
            AddIconMethod(CWT_MesMultiAdd, MI_MesMultiAdd, 7120);
            AddIconMethod(CWT_ImportMeasurementData, MI_MesImport, 7125);
        }
        if (documents)
            AddIconMethod(CWT_CheckImportValues, MI_MesImportCheck, 8566);
    }
    AddPopupMethod(CWT_Refresh, 2378);
    AddPopupMethod(CWT_Func_CloseQueryNode, 5867);
}

TWClass_ProjectParams* TWOMDB_MesPoint::GetProjectParams() const
{
    const TWClass_WQResult* result = PWQ_TWQuery ? PWQ_TWQuery->QueryResult() : nullptr;
    return result ? dynamic_cast<TWClass_ProjectParams*>(result->FindProject(PRJ_ID())) : nullptr;
}

QString TWOMDB_MesPoint::PRJ_ID() const
{
    return PWQ_TWObject ? PWQ_TWObject->PRJID() : QString();
}

int32_t TWOMDB_MesPoint::LOC_ID() const
{
    if (!PWQ_TWObject)
        return 0;
    try {
        return PWQ_TWObject->LocationID();
    } catch (const std::exception&) {
        // An id without object number.
        return 0;
    }
}

QString TWOMDB_MesPoint::INV_ID() const
{
    return PWQ_TWObject ? PWQ_TWObject->INVID() : QString();
}

TPJO_PrjDefObj* TWOMDB_MesPoint::GetObjectPrjDef() const
{
    const TWOMDB_MesQuery* queryNode = QueryNode();
    return queryNode ? queryNode->ThePrjDefObj : nullptr;
}

QString TWOMDB_MesPoint::GetQueryTemplateObjectID() const
{
    return PWQ_TWObject ? PWQ_TWObject->ObjectIdent() : QString();
}

void TWOMDB_MesPoint::ObjectNameChanged(TW_Borlex* borlexObject)
{
    TWOMDB_Database* databaseNode = GetDataBaseKnoten();
    if (!databaseNode)
        return;
    TreeViewUI_BeginUpdate();
    try {
        databaseNode->ObjectNameHasChanged(PRJ_ID(), LOC_ID(), borlexObject);
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
}

TWOMDB_MesQuery* TWOMDB_MesPoint::QueryNode() const
{
    return static_cast<TWOMDB_MesQuery*>(SelfOrAncestor(TWOMDB_MesQuery::StaticClass()));
}

// ---- Details

bool TWOMDB_MesPoint::ObjectDetailsMeasurements() const
{
    const TPJO_Database* physical = GetWDODatabase();
    const TWClass_ObjectDetails* details = physical ? physical->ObjectDetailsMeasurements() : nullptr;
    return details && details->HasINVID(INV_ID());
}

bool TWOMDB_MesPoint::ObjectDetailsDocuments() const
{
    const TPJO_Database* physical = GetWDODatabase();
    const TWClass_ObjectDetails* details = physical ? physical->ObjectDetailsDocuments() : nullptr;
    return details && details->HasINVID(INV_ID());
}

void TWOMDB_MesPoint::CheckDetailsMeasurements()
{
    TPJO_Database* physical = GetWDODatabase();
    TWClass_ObjectDetails* details = physical ? physical->ObjectDetailsMeasurements() : nullptr;
    if (!details)
        return;
    const QString invid = INV_ID();
    if (physical->INFO_MesPointHasINV(invid))
        details->CheckAddINVID(invid);
    else
        details->DeleteINVID(invid);
}

void TWOMDB_MesPoint::CheckDetailsDocuments()
{
    TPJO_Database* physical = GetWDODatabase();
    TWClass_ObjectDetails* details = physical ? physical->ObjectDetailsDocuments() : nullptr;
    if (!details)
        return;
    const QString invid = INV_ID();
    if (HasDocuments())
        details->CheckAddINVID(invid);
    else
        details->DeleteINVID(invid);
}

// ---- Documents

bool TWOMDB_MesPoint::GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                                     TADC_TreeEntryType& linkObjType)
{
    TWOM_Elementar::GetADCLinkInfo(projectID, invid, readOnly, linkObjType);
    TWClass_Database* database = GetDatabase();
    const TObjectLOCRegistryItem* item = database ? ObjectRegistryItem() : nullptr;
    if (!item)
        return false;
    projectID = PRJ_ID();
    invid = INV_ID();
    linkObjType = AdcTet_InvId;
    readOnly = !database->PROJECT_CanEditDocuments(projectID) || item->ObjectReadOnly();
    return true;
}

TADCObjectNode TWOMDB_MesPoint::GetADCLinkObjType() const
{
    return adcn_Measurementpoint;
}

void TWOMDB_MesPoint::RefreshDocuments()
{
    TWClass_Database* database = GetDatabase();
    if (!database || !database->DOCUMENTS_ShowDocumentsOnNode(adcn_Measurementpoint))
        return;
    RefreshDocumentsNode();
    CheckDetailsDocuments();
    TreeViewUI_RefreshImage();
    TreeViewUI_SetHasChildren(TreeViewUI_NodeHasChildren());
}

// ---- Measurement editor

void TWOMDB_MesPoint::DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& info,
                                           TNodeInvTypeCollection /*collection*/)
{
    if (PWQ_TWQuery && PWQ_TWObject)
        DataEdit_GetResultObjectNodeInfo(*PWQ_TWQuery, *PWQ_TWObject, info);
}

void TWOMDB_MesPoint::MESEdit_GetInvIDList(const TWClass_MESEditInvType& /*invType*/, QStringList& invIDs,
                                           QStringList& invIDNames, TWClass_Selectors*& selectors)
{
    selectors = nullptr;
    invIDs.append(INV_ID());
    invIDNames.append(INV_ID() + u'\t' + GetUserClassName());
}

void TWOMDB_MesPoint::MESImport_GetInvIDList(QStringList& invIDNames)
{
    invIDNames.append(INV_ID() + u'\t' + GetUserClassName());
}

void TWOMDB_MesPoint::MESExport_GetDataTypesList(QStringList& dataTypes)
{
    const TPJO_Database* physical = GetWDODatabase();
    const TWClass_MeasurementDescription* description =
        physical ? physical->MEASUREMENTS_Description() : nullptr;
    if (!description)
        return;
    TBorlexStringList list;
    description->INVTYPES_AddPossibleDataTypes(INV_TYPE(), list);
    for (int i = 0; i < list.Count(); ++i)
        dataTypes.append(list.Strings(i));
}

// ---- Plug-ins

bool TWOMDB_MesPoint::PluginEnable(const TW3_PluginReferenz& /*plugin*/,
                                   const TW3_PluginNodeDesc& nodeDesc) const
{
    if (!PluginEnableDefault(nodeDesc))
        return false;
    const QString type = nodeDesc.GetINVTYPEParam();
    return type.isEmpty() ||
           (PWQ_TWObject && type.compare(PWQ_TWObject->INVTYPE(), Qt::CaseInsensitive) == 0);
}

QString TWOMDB_MesPoint::GetPluginObjects()
{
    return INV_ID() + u"\r\n"_s;
}

void TWOMDB_MesPoint::AddPluginExecuteArgs(TWOMPluginArgs& args)
{
    AddPluginDBArgs(args);
    args.push_back({PRJ_ID(), true});
    args.push_back({INV_ID(), true});
}
