/*
 * Represents one project in the tree and ties its node to the application's cache of open
 * projects. Expanding it has the cache open the project, records it in the history and adds the
 * object, measuring-point and, where enabled, document folders; Close undoes the opening and
 * removes the children. IsProjectOpen asks the cache each time instead of keeping a flag, and
 * image, menu, plugin and publication checks rely on it. The node's own FProjectParams identify
 * the project throughout, so caption and hint work while it is closed.
 */
#include "shell/objectmanager/TWOMDB_Project.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Identifiers.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOM_Hooks.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMDB_Project, TWOM_Elementar)

TWOMDB_Project::TWOMDB_Project() : FProjectParams(TW_Borlex::CreateRoot<TWClass_ProjectParams>()) {}

// Defaulted here because the header only declares TWClass_ProjectParams, and the unique_ptr member
// needs the complete type to delete it.
TWOMDB_Project::~TWOMDB_Project() = default;

QString TWOMDB_Project::GetUserClassName() const
{
    const TPJO_Database* physical = GetWDODatabase();
    return physical ? physical->GetWOMNodeText(*FProjectParams) : FProjectParams->PrjName();
}

int32_t TWOMDB_Project::ClassImageIndex() const
{
    return IsProjectOpen() ? PR_ProjectOpen : PR_Project;
}

QString TWOMDB_Project::GetHint() const
{
    QStringList parts;
    // Drops empty parts, so no blank lines appear. The id line is the exception: its prefix makes
    // it non-empty even without an id.
    auto add = [&parts](const QString& part) {
        if (!part.isEmpty())
            parts.append(part);
    };
    add(u"ID: "_s + FProjectParams->PrjID());
    add(FProjectParams->PrjAuthor());
    // A creation date of 0 means that none is set, so it gets no line.
    if (FProjectParams->PrjCreateDate() != 0)
        add(Ext_DateToLocalText(FProjectParams->PrjCreateDate()));
    add(FProjectParams->PrjAlias());
    if (const TWClass_StringList* enhanced = FProjectParams->EnhancedProjectParams()) {
        for (qsizetype i = 0; i < enhanced->Count(); ++i) {
            const QString entry = enhanced->GetString(i);
            if (!Ext_IsGUIDText(entry))
                add(entry);
        }
    }
    return parts.join(u'\r');
}

QString TWOMDB_Project::GetDetails() const
{
    const QString date = FProjectParams->PrjCreateDate() != 0
                             ? Ext_DateToLocalText(FProjectParams->PrjCreateDate())
                             : QString();
    return LocalizedStringUpperFirstColon(6048) + u' ' + date + u"  "_s + LocalizedStringColon(2048) + u' ' +
           FProjectParams->PrjAuthor();
}

QString TWOMDB_Project::PRJ_ID() const
{
    return FProjectParams->PrjID();
}

bool TWOMDB_Project::PrepareObjectQuery(TWClass_WQQuery& query)
{
    const TPJO_Database* physical = GetWDODatabase();
    const QString table = physical ? physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s) : u"LOC_LOCREG"_s;
    // Without a database the id is quoted by hand, with inner quotes doubled: A'1 becomes 'A''1',
    // which keeps the condition a single SQL literal.
    const QString projectID = physical ? physical->QuotedValue(PRJ_ID())
                                       : u'\'' + QString(PRJ_ID()).replace(u'\'', u"''"_s) + u'\'';
    query.InitSimpleLocQuery(table, table + u".PRJ_ID"_s, u'=' + projectID, true);
    return true;
}

bool TWOMDB_Project::IsProjectOpen() const
{
    const TWClass_Databases* databases = RegisteredDatabases();
    // Looks the project up by database name and id together, since the same id may occur in
    // another database.
    return databases && databases->FindProject(FProjectParams->PrjDatabaseName(), FProjectParams->PrjID());
}

void TWOMDB_Project::TreeViewUI_AddChildsOnExpand()
{
    // Refreshes the image on every way out of the method, the early returns included. It runs
    // after ProjectNeeded, so the image shows whether the project is open by then.
    struct RefreshImageOnExit
    {
        TWOMDB_Project& Node;
        ~RefreshImageOnExit() { Node.TreeViewUI_RefreshImage(); }
    } refreshImage{*this};
    TWClass_Databases* databases = RegisteredDatabases();
    if (!GetDatabase() || !databases)
        return;
    // The project has to be open before its folders are added. If that fails, the node gets no
    // children and the history stays as it was.
    if (!databases->ProjectNeeded(*FProjectParams, 0))
        return;
    AddToHistory();
    AddChildNode<TWOMDB_Objects>();
    AddChildNode<TWOMDB_MesPoints>();
    if (GetDatabase()->DOCUMENTS_ShowDocumentsOnNode(adcn_Project))
        AddDocumentsNode();
}

bool TWOMDB_Project::GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                                    TADC_TreeEntryType& linkObjType)
{
    // The base class fills the values first; the project's own replace them below. Without a
    // database the base values remain and the result is false.
    TWOM_Elementar::GetADCLinkInfo(projectID, invid, readOnly, linkObjType);
    TWClass_Database* database = GetDatabase();
    if (!database)
        return false;
    projectID = PRJ_ID();
    invid = u"PROJECT"_s;
    linkObjType = AdcTet_Project;
    readOnly = !database->PROJECT_CanEditDocuments(projectID);
    return true;
}

void TWOMDB_Project::Close()
{
    // Leaves the cache before the image is refreshed, because ClassImageIndex asks IsProjectOpen
    // and would otherwise still give the open image.
    if (TWClass_Database* database = GetDatabase())
        database->PROJECT_Close(FProjectParams->PrjID());
    TreeViewUI_RemoveChildNodes();
    TreeViewUI_RefreshImage();
}

void TWOMDB_Project::AddToHistory()
{
    TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_DatabaseProject* project = GetProjekt();
    if (!config || !project)
        return;
    bool hasName = false;
    const QString entry = project->PROJECT_CreateString(hasName);
    if (!hasName)
        return;
    QStringList& history = config->ProjectHistoryList();
    const qsizetype index = history.indexOf(entry);
    // A known entry moves to the front instead of being added again, so reopening a project
    // creates no duplicate and pushes none out.
    if (index >= 0) {
        history.move(index, 0);
        return;
    }
    // Makes room before the insert: with five entries the one at index 4, the least recent, goes,
    // four remain and the new one makes five again.
    if (history.size() > 4)
        history.removeAt(4);
    history.insert(0, entry);
}

void TWOMDB_Project::DeleteFromHistory()
{
    TWClass_BorlexConfig* config = BorlexConfig();
    if (!config)
        return;
    QStringList& history = config->ProjectHistoryList();
    for (qsizetype i = 0; i < history.size(); ++i) {
        // The id is the third comma-separated field of an entry: "a,b,P1" gives "P1". value(2)
        // returns an empty string for a shorter entry instead of failing. The comparison respects
        // case.
        if (history.at(i).split(u',').value(2) == FProjectParams->PrjID()) {
            history.removeAt(i);
            return;
        }
    }
}

TWOMDB_Objects* TWOMDB_Project::GetLocationsNode() const
{
    return FirstChildNode<TWOMDB_Objects>();
}

// Passes the type on to both folders. A folder that does not exist yet, as before the first
// expansion, is skipped.
void TWOMDB_Project::CheckForNewLTP(const QString& objectType)
{
    if (TWOMDB_Objects* objects = GetLocationsNode())
        objects->CheckForNewLTP(objectType);
    if (TWOMDB_MesPoints* mesPoints = GetMesPointsNode())
        mesPoints->CheckForNewLTP(objectType);
}

TWOMDB_MesPoints* TWOMDB_Project::GetMesPointsNode() const
{
    return FirstChildNode<TWOMDB_MesPoints>();
}

void TWOMDB_Project::RefreshOpenQuerys()
{
    // The query nodes are collected first: a refresh rebuilds the children of its node.
    std::vector<TWOMDB_ObjectQuery*> queries;
    // An explicit stack replaces recursion: each node taken off adds its children, until no node
    // is left.
    std::vector<const TWOM_Elementar*> pending{this};
    while (!pending.empty()) {
        const TWOM_Elementar* node = pending.back();
        pending.pop_back();
        for (TWOM_Elementar* child : node->ChildNodes<TWOM_Elementar>()) {
            // The walk doesn't go below a query node. A nested query collected here could be freed
            // when the outer node rebuilds its children, leaving a dangling pointer in the list.
            if (auto* query = dynamic_cast<TWOMDB_ObjectQuery*>(child))
                queries.push_back(query);
            else
                pending.push_back(child);
        }
    }
    for (TWOMDB_ObjectQuery* query : queries)
        ProcessClass_RefreshExecutedQuery(query);
}

void TWOMDB_Project::GetMethodList()
{
    TWClass_Database* database = GetDatabase();
    TPJO_Database* physical = GetWDODatabase();
    if (!database || !physical)
        return;
    const bool open = IsProjectOpen();
    const QString projectID = FProjectParams->PrjID();
    // While an open method for adding objects works on this node, neither closing nor deleting the
    // project is offered.
    const bool blocked = WOMOpenMethods().MethodHandleWOMClass(CWT_ProjectAddObj, this);
    if (open) {
        if (!blocked)
            AddIconMethod(CWT_ProjectClose, MI_ProjektClose, 2320);
    } else {
        AddIconMethod(CWT_ProjectOpen, MI_ProjektOpen, 2319);
    }
    // Editing the project information writes its row.
    if (!database->PROJECT_IsReadOnly(projectID))
        AddIconMethod(CWT_ProjectCreate, MI_ProjektEdit, 3295);
    if (open && database->PROJECT_CanImportObjects(projectID) && !MethodIsActive(CWT_ProjectAddObj))
        AddIconMethod(CWT_ProjectAddObj, MI_AddLocToPrj, 2393);
    if (open && database->DOCUMENTS_AllowOnNode(adcn_Project))
        AddIconMethod(CWT_ADCManager, MI_Docs, 2843);
    if (physical->CanCopyProject())
        AddIconMethod(CWT_ProjectCopy, MI_ProjektCopy, 2358);
    if (open)
        AddIconMethod(CWT_Publication, MI_Publication, 2277);
    if (const TWClass_BorlexConfigSystem* systemConfig = SystemConfig()) {
        const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
        // The entry needs both the object type in the system library and the PDF in its folder.
        const bool installed = system && system->FindObjectType(u"ABDBSEP3"_s);
        if (installed && QFileInfo::exists(QDir(systemConfig->SyslibFolder()).filePath(u"ABVZVKQ.PDF"_s)))
            AddIconMethod(CWT_ShowABVZVkQ, MI_ABVZVKQ, 9001);
    }
    if (!blocked && !WOMOpenMethods().MethodHandleWOMClass(CWT_BuildLocGroup, this) &&
        physical->AllowPrjDelete() && FProjectParams->CanDelete())
        AddIconMethod(CWT_ProjectDelete, MI_ProjektDelete, 2321);
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    if (special && special->NetworkSorvanic() && open)
        AddIconMethod(CWT_SampleMixer, MI_SampleMixer, 7942);
    AddPopupMethod(CWT_PrjViewProp, LocalizedString(2417) + u"..."_s);
    AddPopupMethod(CWT_Refresh, 2378);
}

bool TWOMDB_Project::PluginEnable(const TW3_PluginReferenz& /*plugin*/,
                                  const TW3_PluginNodeDesc& nodeDesc) const
{
    // Matches PluginNodeID of this class, so plugins meant for other node kinds are turned down
    // first.
    if (nodeDesc.NodeID != 3)
        return false;
    const TWOMDB_Database* databaseNode = GetDataBaseKnoten();
    if (!databaseNode || !databaseNode->PluginDB(nodeDesc))
        return false;
    const bool open = IsProjectOpen();
    // A plugin may demand an open or a closed project; one that demands neither passes in both
    // states.
    if ((nodeDesc.GetMustBeOpen() && !open) || (nodeDesc.GetMustBeClose() && open))
        return false;
    const QString projectID = nodeDesc.GetPRJID();
    // A plugin without a project id fits any project; otherwise the ids must agree, ignoring case.
    return projectID.isEmpty() || projectID.compare(FProjectParams->PrjID(), Qt::CaseInsensitive) == 0;
}

bool TWOMDB_Project::Publication_CanSendData() const
{
    const TPJO_Database* physical = GetWDODatabase();
    return !IsHiddenMethod(CWT_SendData) && physical && physical->CanCopyProject() && IsProjectOpen();
}
