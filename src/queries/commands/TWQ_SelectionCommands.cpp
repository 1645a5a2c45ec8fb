#include "queries/commands/TWQ_SelectionCommands.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_PreSelections.h"
#include "querymodel/TW_WQQuery.h"

namespace TWQSelectionCommandsDetail {

constexpr uint16_t TextNewSelection = 7252; // "new selection"

// The measurement-query node a selection command works with: the node itself, or the query
// node above a selection node.
TWQ_CommandNode* QueryNodeOf(const TWQ_CommandNode& node)
{
    if (node.Kind() != TWQ_CommandNode::TKind::MesSelection)
        return nullptr;
    TWQ_CommandNode* query = node.QueryNode();
    return query && query->Kind() == TWQ_CommandNode::TKind::MesQuery ? query : nullptr;
}

// The query whose selections change, read whole; none otherwise.
TWClass_WQQuery* SelectionsQuery(TWQ_CommandNode& queryNode)
{
    TWClass_WQQuery* query = queryNode.Query();
    return query && query->IsLoaded() && query->QuerySelections() ? query : nullptr;
}

bool HasDefinition(const TWQ_CommandNode& node)
{
    QString pool;
    return node.Physical() && node.Definition() && node.Definitions(pool);
}

void StoreDefinition(TWQ_CommandNode& queryNode)
{
    QString pool;
    TPJO_PrjDefs* definitions = queryNode.Definitions(pool);
    TPJO_PrjDefObj* definition = queryNode.Definition();
    queryNode.Physical()->PRJDEF_HandleData(2, pool, definitions, definition);
}

} // namespace TWQSelectionCommandsDetail

using namespace TWQSelectionCommandsDetail;

bool TWQ_SelectionCommands::CanCreateOrEdit(TWQ_CommandNode& node)
{
    if (node.Kind() == TWQ_CommandNode::TKind::MesQuery)
        return HasDefinition(node) && SelectionsQuery(node);
    TWQ_CommandNode* queryNode = QueryNodeOf(node);
    return queryNode && node.Selection() && HasDefinition(*queryNode) && SelectionsQuery(*queryNode);
}

std::unique_ptr<TWClass_PreSelection> TWQ_SelectionCommands::WorkCopy(TWQ_CommandNode& node)
{
    if (!CanCreateOrEdit(node))
        return nullptr;
    auto copy = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    if (TWClass_PreSelection* selection =
            node.Kind() == TWQ_CommandNode::TKind::MesSelection ? node.Selection() : nullptr)
        copy->AssignClass(selection);
    else
        copy->SetSelectionName(LocalizedString(TextNewSelection));
    return copy;
}

TWClass_PreSelection* TWQ_SelectionCommands::Commit(TWQ_CommandNode& node,
                                                    const TWClass_PreSelection& workCopy)
{
    if (!CanCreateOrEdit(node))
        return nullptr;
    const bool editing = node.Kind() == TWQ_CommandNode::TKind::MesSelection;
    TWQ_CommandNode* above = editing ? QueryNodeOf(node) : nullptr;
    TWQ_CommandNode& queryNode = editing ? *above : node;
    TWClass_WQQuery* query = SelectionsQuery(queryNode);
    TWClass_PreSelection* selection =
        editing ? node.Selection() : query->QuerySelections()->AddPreSelection();
    selection->AssignClass(&workCopy);
    StoreDefinition(queryNode);
    queryNode.ShowSelectionNodes(selection);
    return selection;
}

bool TWQ_SelectionCommands::CanDuplicateOrDelete(const TWQ_CommandNode& node)
{
    TWQ_CommandNode* queryNode = QueryNodeOf(node);
    return queryNode && node.Selection() && HasDefinition(*queryNode) && SelectionsQuery(*queryNode);
}

TWClass_PreSelection* TWQ_SelectionCommands::Duplicate(TWQ_CommandNode& node)
{
    if (!CanDuplicateOrDelete(node))
        return nullptr;
    TWQ_CommandNode* queryNode = QueryNodeOf(node);
    TWClass_WQQuery* query = SelectionsQuery(*queryNode);
    TWClass_PreSelection* copy = query->QuerySelections()->AddPreSelection();
    copy->AssignClass(node.Selection());
    StoreDefinition(*queryNode);
    queryNode->ShowSelectionNodes(copy);
    return copy;
}

void TWQ_SelectionCommands::Delete(TWQ_CommandNode& node)
{
    if (!CanDuplicateOrDelete(node))
        return;
    TWQ_CommandNode* queryNode = QueryNodeOf(node);
    TWClass_WQQuery* query = SelectionsQuery(*queryNode);
    TWClass_PreSelections& selections = *query->QuerySelections();
    TWClass_PreSelection* selection = node.Selection();
    // No window keeps working on the selection's node while it goes.
    node.Detach();
    std::unique_ptr<TW_Object> removed = selections.Delete(selection);
    try {
        StoreDefinition(*queryNode);
    } catch (...) {
        // The node shows a selection the query no longer has: it goes before the selection does.
        node.RemoveFromTree();
        throw;
    }
    node.RemoveFromTree();
}
