/*
 * Carries out the query commands of the tree: creating, deleting and duplicating queries, asking
 * for new parameters and refreshing object names. Each command takes its database, definitions and
 * query from the node, gives up quietly when one it needs is absent, changes the stored definition
 * through TPJO_Database and then brings the tree in line. The Can functions hold the conditions
 * for adding, deleting and duplicating beside the source, and those commands test them again
 * themselves.
 */
#include "queries/commands/TWQ_QueryTreeCommands.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "queries/commands/TW_QueryMethod_RefeshGroupObjectNames.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"

using namespace Qt::StringLiterals;

namespace TWQQueryTreeCommandsDetail {

constexpr uint16_t TextDuplicateQuery = 2537;
// "The query could not be duplicated into the project %s (%s)."
constexpr uint16_t TextDuplicateIntoProjectFailed = 10400;

// Folders and other nodes fail this test, so the commands on an existing query do nothing for
// them.
bool IsQueryNode(const TWQ_CommandNode& node)
{
    return node.Kind() == TWQ_CommandNode::TKind::ObjectQuery ||
           node.Kind() == TWQ_CommandNode::TKind::MesQuery;
}

// The node's query when it read whole; a query whose stream is damaged is never copied.
TWClass_WQQuery* LoadedNodeQuery(TWQ_CommandNode& node)
{
    TWClass_WQQuery* query = node.Query();
    return query && query->IsLoaded() ? query : nullptr;
}

} // namespace TWQQueryTreeCommandsDetail

using namespace TWQQueryTreeCommandsDetail;

// ---- New query, new group

bool TWQ_QueryTreeCommands::CanAddQuery(const TWQ_CommandNode& folder)
{
    const bool folderKind = folder.Kind() == TWQ_CommandNode::TKind::Objects ||
                            folder.Kind() == TWQ_CommandNode::TKind::MesPoints;
    return folderKind && folder.Physical();
}

TPJO_PrjDefObj* TWQ_QueryTreeCommands::AddQuery(TWQ_CommandNode& folder, bool group)
{
    if (!CanAddQuery(folder))
        return nullptr;
    TPJO_Database& physical = *folder.Physical();
    // The folder alone decides the result type: a query created under MesPoints yields wqqrt_mes,
    // one under Objects wqqrt_loc.
    const TWQ_QueryResultType resultType =
        folder.Kind() == TWQ_CommandNode::TKind::MesPoints ? wqqrt_mes : wqqrt_loc;
    const uint8_t executeType = WQOrdinal(group ? wqqet_group : wqqet_sqlselect);
    const QString projectID = folder.ProjectID();
    TPJO_PrjDefObj* definition = nullptr;
    // A folder with a project ID stores the query in that project's definitions; one without
    // stores it as a query of the database itself. Missing definitions end the command before
    // anything is created.
    if (!projectID.isEmpty()) {
        QString pool;
        TPJO_PrjDefs* definitions = folder.Definitions(pool);
        if (!definitions)
            return nullptr;
        definition =
            physical.PRJDEF_AddQuery(executeType, WQOrdinal(resultType), *definitions, projectID, QString());
    } else {
        definition = physical.PRJDEF_AddDatabaseQuery(executeType, WQOrdinal(resultType), QString());
    }
    // The new node is shown first, so that it is already in the tree when the build command
    // starts.
    folder.ShowNewQueryNode(*definition);
    folder.StartCommand(group ? CWT_BuildLocGroup : CWT_BuildLocQuery);
    return definition;
}

// ---- Delete query, delete group

bool TWQ_QueryTreeCommands::CanDeleteQuery(const TWQ_CommandNode& node)
{
    // The pool is only an output that Definitions requires; here just the returned pointer counts.
    QString pool;
    return IsQueryNode(node) && node.Database() && node.Definition() && node.Definitions(pool);
}

void TWQ_QueryTreeCommands::DeleteQuery(TWQ_CommandNode& node)
{
    if (!CanDeleteQuery(node))
        return;
    QString pool;
    // Everything the deletion needs is fetched while the node is still attached, and a missing
    // physical database ends the command before anything has changed.
    TPJO_PrjDefs* definitions = node.Definitions(pool);
    TPJO_PrjDefObj* definition = node.Definition();
    TPJO_Database* physical = node.Physical();
    if (!physical)
        return;
    // No window keeps working on the query while its row goes.
    node.Detach();
    // The stored row goes before the node does. If this call raises, the lines below are skipped
    // and the node stays in the tree with its definition.
    physical->PRJDEF_HandleData(3, pool, definitions, definition);
    node.ForgetDefinition();
    node.RemoveFromTree();
}

// ---- Duplicating

bool TWQ_QueryTreeCommands::CanDuplicate(TWQ_CommandNode& node)
{
    QString pool;
    return IsQueryNode(node) && node.Database() && node.Definition() && node.Definitions(pool) &&
           LoadedNodeQuery(node);
}

TPJO_PrjDefObj* TWQ_QueryTreeCommands::DuplicateBeside(TWQ_CommandNode& node)
{
    if (!CanDuplicate(node))
        return nullptr;
    QString pool;
    TPJO_PrjDefs* definitions = node.Definitions(pool);
    TPJO_Database* physical = node.Physical();
    TWClass_WQQuery* query = LoadedNodeQuery(node);
    if (!physical || !definitions || !query)
        return nullptr;
    // The copy keeps the query type and the project references of its source.
    TPJO_PrjDefObj* copy = physical->PRJDEF_AddQuery(*query, pool, *definitions);
    // The copy is already stored at this point; without a folder it just gets no node, and the
    // caller still receives the definition.
    if (TWQ_CommandNode* folder = node.Folder())
        folder->AppendQueryNode(*copy, true);
    return copy;
}

void TWQ_QueryTreeCommands::DuplicateIntoProjects(TWQ_CommandNode& node, const QList<TTargetProject>& targets)
{
    TPJO_Database* physical = node.Physical();
    TWClass_WQQuery* source = LoadedNodeQuery(node);
    if (!IsQueryNode(node) || !physical || !source)
        return;
    const QString sourceProjectID = node.ProjectID();
    const TWQ_QueryResultType resultType = source->QueryResultType();
    // One step more than there are targets, so the bar is not yet full while the last target is
    // being worked on.
    TProgressActionScope progress(TextDuplicateQuery, static_cast<int32_t>(targets.size()) + 1, false);
    for (const TTargetProject& target : targets) {
        TPJO_PrjDefs* definitions = node.ProjectDefinitions(target.ProjectID);
        // A target without definitions is passed over without a message, and the remaining targets
        // still get their copy.
        if (!definitions)
            continue;
        ProgressAction_SetActionTxtInc(target.Name);
        TPJO_PrjDefObj* definition = nullptr;
        try {
            // Each target gets a fresh copy, because the project ID is rewritten in it; the source
            // must stay unchanged for the next pass.
            auto copy = TW_Borlex::CreateRoot<TWClass_WQQuery>();
            copy->AssignClass(source);
            // A copy is the user's own, also of a prepared system query.
            copy->SetQueryType(wqwqt_User);
            copy->ChangeQueryPrjID(sourceProjectID, target.ProjectID);
            // Its result is the source's only in the source's project.
            if (target.ProjectID == sourceProjectID) {
                copy->Executed = source->Executed;
                copy->RecCnt = source->RecCnt;
            } else {
                copy->Executed = false;
            }
            definition = physical->PRJDEF_AddQuery(*copy, target.ProjectID, *definitions);
            // The local copy ends with this pass, so the result marks are also written to the
            // query that the stored definition hands out.
            if (TWClass_WQQuery* stored = definition->Query()) {
                stored->Executed = copy->Executed;
                stored->RecCnt = copy->RecCnt;
            }
        } catch (const std::exception& e) {
            // The error names the target project and ends the whole command. Copies stored for
            // earlier targets remain, since nothing here takes them back.
            RaiseChainedErrorRes(e, 2, TextDuplicateIntoProjectFailed, -1, {target.Name, target.ProjectID});
        }
        TWQ_CommandNode* folder = node.ProjectFolder(target.ProjectID, resultType);
        // A folder without child nodes gets none added here. The second argument is true only for
        // a single copy into the source's own project; with two targets it is false for both.
        if (folder && folder->HasChildren())
            folder->AppendQueryNode(*definition, targets.size() == 1 && target.ProjectID == sourceProjectID);
    }
}

// ---- Change parameters

bool TWQ_QueryTreeCommands::NewQueryParams(TWQ_CommandNode& node)
{
    TWClass_WQQuery* query = IsQueryNode(node) ? LoadedNodeQuery(node) : nullptr;
    if (!query)
        return false;
    // The mark has to be set before the command starts, so that the refresh finds it.
    query->GetNewParams = true;
    node.StartCommand(CWT_Refresh);
    return true;
}

// ---- Refresh object names

bool TWQ_QueryTreeCommands::RefreshGroupNames(TWQ_CommandNode& node)
{
    QString pool;
    TPJO_PrjDefs* definitions = node.Definitions(pool);
    TPJO_PrjDefObj* definition = node.Definition();
    TWClass_Database* database = node.Database();
    TWClass_WQQuery* query = IsQueryNode(node) ? LoadedNodeQuery(node) : nullptr;
    if (!database || !definition || !definitions || !query)
        return false;
    bool changed = false;
    try {
        changed = TWClass_QueryMethod_RefeshGroupObjectNames().Execute(*database, *query);
        // The definition is written back only when a name really changed and a physical database
        // is there.
        if (changed && database->WDODatabase())
            database->WDODatabase()->PRJDEF_HandleData(2, pool, definitions, definition);
    } catch (...) {
        // The names may have been changed in part before the error, so the node is refreshed on
        // this path too; the exception then goes on unchanged.
        node.Refresh();
        throw;
    }
    node.Refresh();
    return changed;
}
