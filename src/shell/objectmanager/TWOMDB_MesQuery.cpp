#include "shell/objectmanager/TWOMDB_MesQuery.h"

#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "documents/TADC_Types.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_PreSelections.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesSelection.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOM_Hooks.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

// Registered below TWOM_Elementar: the shared query-node base is no registered class.
BORLEX_CLASS_IMPL(TWOMDB_MesQuery, TWOM_Elementar)

namespace TWOMDBMesQueryDetail {

constexpr uint16_t TextAddMesPoints = 2409; // "Add measurement points"
constexpr uint16_t TextMesPoints = 2379;    // "Measurement points"

} // namespace TWOMDBMesQueryDetail

TWOMDB_MesQuery::~TWOMDB_MesQuery()
{
    // The measuring-point nodes point into the definition's query.
    FreeAll();
}

QString TWOMDB_MesQuery::GetHint() const
{
    return ExecutedCountHint(TWOMDBMesQueryDetail::TextMesPoints);
}

void TWOMDB_MesQuery::BeforeRefresh()
{
    if (TWClass_WQQuery* query = GetObjectQuery())
        query->Executed = false;
}

void TWOMDB_MesQuery::AfterRefresh()
{
    BorlexMethods().ReConnectNode(this);
}

bool TWOMDB_MesQuery::IsGroup() const
{
    return ThePrjDefObj && ThePrjDefObj->IsMesGroup();
}

void TWOMDB_MesQuery::TreeViewUI_AddChildsOnExpand()
{
    TWClass_Database* database = GetDatabase();
    if (!database)
        return;
    TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    if (!query)
        return;
    const TWClass_WQConfigWOM* configWOM = ConfigWOMOf(query);
    const bool allowOpenChildNodes = configWOM && configWOM->AllowOpenChildNodes();
    const bool hasNodeQueries = database->QUERY_HasNodeQueries(wqqn_Mespoint);
    bool documentsShown = false;
    bool detailsInTree = false;
    if (configWOM && configWOM->DetailsForChildsNodes()) {
        documentsShown = database->DOCUMENTS_ShowDocumentsOnNode(adcn_Measurementpoint);
        const TPJO_Database* physical = GetWDODatabase();
        detailsInTree = physical && physical->DetailsInObjectManager();
    }
    const qsizetype count = query->ObjectCount();
    // A group reports no record count of a run: its result is what it holds.
    const qsizetype records = std::max<qsizetype>(query->RecCnt, count);
    const bool slowMode = records >= SlowModeRecordCount || documentsShown || detailsInTree;
    std::optional<TProgressActionScope> progress;
    if (slowMode)
        progress.emplace(TWOMDBMesQueryDetail::TextAddMesPoints, static_cast<int32_t>(records) + 1, true);
    const bool shown = slowMode && ProgressAction_Shown();
    std::vector<TWOMDB_MesPoint*> added;
    for (qsizetype i = 0; i < count; ++i) {
        TWClass_WQResultObject* object = query->ObjectAt(i);
        if (slowMode) {
            if (shown)
                ProgressAction_SetActionTxtInc(object->VisName());
            // The nodes made so far stay; the next refresh builds all of them.
            if (UserAbortRequested())
                break;
        }
        auto* node = AddClassToCollection<TWOMDB_MesPoint>();
        node->PWQ_TWQuery = query;
        node->PWQ_TWObject = object;
        node->AllowChilds = allowOpenChildNodes;
        node->HasNodeQueries = hasNodeQueries;
        added.push_back(node);
    }
    for (TWOMDB_MesPoint* node : added)
        TreeViewUI_AddChildNode(node);
    if (TWClass_PreSelections* selections = query->QuerySelections()) {
        for (qsizetype i = 0; i < selections->Count(); ++i) {
            if (auto* selection = dynamic_cast<TWClass_PreSelection*>(selections->At(i)->AsBorlex()))
                AddValQueryNode(*selection);
        }
    }
}

TWOMDB_MesSelection* TWOMDB_MesQuery::AddValQueryNode(TWClass_PreSelection& selection)
{
    auto* node = AddClassToCollection<TWOMDB_MesSelection>();
    node->PSelection = &selection;
    TreeViewUI_AddChildNode(node);
    return node;
}

TWOMDB_MesPoints* TWOMDB_MesQuery::GetMesPointsNode() const
{
    return static_cast<TWOMDB_MesPoints*>(SelfOrAncestor(TWOMDB_MesPoints::StaticClass()));
}

TWOMDB_MesPoint* TWOMDB_MesQuery::GetMesPointNode(const QString& invid) const
{
    for (TWOMDB_MesPoint* node : ChildNodes<TWOMDB_MesPoint>()) {
        if (node->INV_ID() == invid)
            return node;
    }
    return nullptr;
}

bool TWOMDB_MesQuery::Publication_CanSHPExport()
{
    if (IsHiddenMethod(CWT_SHP_Export))
        return false;
    const TWClass_WQQuery* query = ObjectQueryNeeded();
    return query && query->QueryExecuteType() == wqqet_sqlselect;
}

void TWOMDB_MesQuery::GetMethodList()
{
    TWClass_Database* database = GetDatabase();
    TPJO_Database* physical = GetWDODatabase();
    if (database && physical && ThePrjDefObj) {
        TBorlexMethods& windows = BorlexMethods();
        if (windows.ObjectGroup_CanAddToGroup(this))
            AddIconMethod(CWT_AddToLocGroup, MI_AddLocToGroup, 2340);
        TWClass_WQQuery* query = nullptr;
        // A query that does not load can still be deleted, and nothing else is offered on it.
        const auto onlyDelete = [this] {
            BorlexNodeMethodList().Clear();
            if (CanModifyDefinition()) {
                if (IsGroup())
                    AddIconMethod(CWT_DelLocGroup, MI_DeleteGroup, 2351);
                else
                    AddIconMethod(CWT_DelLocQuery, MI_DeleteQuery, 2342);
            }
        };
        try {
            query = ObjectQueryNeeded();
        } catch (const std::exception& error) {
            onlyDelete();
            ApplicationShowException(error);
            return;
        }
        if (query && !query->IsLoaded()) {
            onlyDelete();
            return;
        }
        if (query) {
            const TWClass_WQQueries* queries = query->Queries();
            const bool changeParams = query->HasParams() || (queries && queries->ExecuteSequence());
            if (ThePrjDefObj->Obj_Ident != -1) {
                if (IsGroup()) {
                    if (!MethodIsActive(CWT_BuildLocGroup) && CanModifyQuery())
                        AddIconMethod(CWT_BuildLocGroup, MI_ModifyGroup, 2337);
                    if (!WOMOpenMethods().MethodHandleWOMClass(CWT_BuildLocGroup, this)) {
                        if (CanDuplicateQuery())
                            AddIconMethod(CWT_DuplQG, MI_DuplGroup, 2538);
                        if (CanModifyQuery())
                            AddIconMethod(CWT_DelLocGroup, MI_DeleteGroup, 2351);
                    }
                } else {
                    if (CanModifyQuery())
                        AddIconMethod(CWT_BuildLocQuery, MI_ModifyQuery, 2317);
                    if (changeParams)
                        AddIconMethod(CWT_NewQParams, MI_ChangeQParam, 2514);
                    if (CanDuplicateQuery())
                        AddIconMethod(PRJ_ID().isEmpty() ? CWT_DuplQG : CWT_DuplQGProjekt, MI_DuplQuery,
                                      2537);
                    if (CanModifyQuery())
                        AddIconMethod(CWT_DelLocQuery, MI_DeleteQuery, 2342);
                }
            } else if (ThePrjDefObj->Obj_Config) {
                if (changeParams)
                    AddIconMethod(CWT_NewQParams, MI_ChangeQParam, 2514);
                const TWClass_BorlexConfigSystem* system = SystemConfig();
                if (system && system->SystemEdit())
                    AddIconMethod(CWT_BuildLocQuery, MI_ModifyQuery, 2317);
                if (CanDuplicateQuery())
                    AddIconMethod(CWT_DuplQGProjekt, MI_DuplQuery, 2537);
            }
            if (query->QueryType() == wqwqt_User && CanModifyQuery())
                AddIconMethod(CWT_AddSelection, MI_AddSelection, 7229);
            AddIconMethod(CWT_MESEditor, MI_MesEdit, physical->LocDataReadOnly() ? 2441 : 6210);
            AddGraphicMethod();
            AddWebPortalMethods();
            AddIconMethod(CWT_Publication, MI_Publication, 2277);
            if (!database->PROJECT_IsReadOnly(PRJ_ID())) {
                AddIconMethod(CWT_MesMultiAdd, MI_MesMultiAdd, 7120);
                AddIconMethod(CWT_ImportMeasurementData, MI_MesImport, 7125);
            }
            if (QueryImageIndex == I_ConfigMesQuery)
                AddIconMethod(CWT_SurferExport, MI_Isolines, 3757);
            AddIconMethod(CWT_DocumentImport, MI_DocumentImportMES, 8324);
        }
    }
    AddPopupMethod(CWT_Refresh, 2378);
    if (IsGroup())
        AddPopupMethod(CWT_RefreshGONames, 4626);
}

// ---- Measurement editor

void TWOMDB_MesQuery::DataEdit_Prepare()
{
    ExecutedObjectQueryNeeded();
}

void TWOMDB_MesQuery::MESEdit_GetInvIDList(const TWClass_MESEditInvType& /*invType*/, QStringList& invIDs,
                                           QStringList& invIDNames, TWClass_Selectors*& selectors)
{
    selectors = nullptr;
    const TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted())
        return;
    for (qsizetype i = 0; i < query->ObjectCount(); ++i) {
        const TWClass_WQResultObject* object = query->ObjectAt(i);
        invIDs.append(object->INVID());
        invIDNames.append(object->INVID() + u'\t' + object->VisName());
    }
}

void TWOMDB_MesQuery::MESImport_GetInvIDList(QStringList& invIDNames)
{
    const TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted())
        return;
    for (qsizetype i = 0; i < query->ObjectCount(); ++i) {
        const TWClass_WQResultObject* object = query->ObjectAt(i);
        invIDNames.append(object->INVID() + u'\t' + object->VisName());
    }
}

void TWOMDB_MesQuery::MESExport_GetDataTypesList(QStringList& dataTypes)
{
    const TPJO_Database* physical = GetWDODatabase();
    const TWClass_MeasurementDescription* description =
        physical ? physical->MEASUREMENTS_Description() : nullptr;
    const TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    if (!description || !query || !query->IsExecuted())
        return;
    QStringList invTypes;
    for (qsizetype i = 0; i < query->ObjectCount(); ++i) {
        const QString type = query->ObjectAt(i)->INVTYPE();
        if (!invTypes.contains(type))
            invTypes.append(type);
    }
    TBorlexStringList list;
    for (const QString& type : invTypes)
        description->INVTYPES_AddPossibleDataTypes(type, list);
    for (int i = 0; i < list.Count(); ++i) {
        if (!dataTypes.contains(list.Strings(i)))
            dataTypes.append(list.Strings(i));
    }
}

// ---- Plug-ins
