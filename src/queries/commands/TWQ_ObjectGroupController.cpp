/*
 * Edits the member list of an object or measuring-point group on a working copy of its query.
 * Create checks that the node has what is needed, and the constructor copies the node's query.
 * Adding, removing, moving and renaming members then change only that copy, so dropping the
 * controller discards them. Apply is the one step that writes back: it replaces the node's query,
 * stores the definition and refreshes the tree. Row numbers passed in are cleaned by SortUnique
 * first, and the moving methods return the new rows so that a caller can keep its selection.
 */
#include "queries/commands/TWQ_ObjectGroupController.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "queries/commands/TW_QueryMethod_RefeshGroupObjectNames.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWQObjectGroupControllerDetail {

constexpr uint16_t TextUnnamed = 1955;

// Drops rows outside 0 to count - 1, then sorts and removes duplicates. With a count of 5, {3, -1,
// 3, 7, 0} becomes {0, 3}. The callers rely on ascending, unique rows.
void SortUnique(std::vector<qsizetype>& rows, qsizetype count)
{
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [count](qsizetype row) { return row < 0 || row >= count; }),
        rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

} // namespace TWQObjectGroupControllerDetail

using namespace TWQObjectGroupControllerDetail;

std::unique_ptr<TWQ_ObjectGroupController> TWQ_ObjectGroupController::Create(TWQ_CommandNode& node)
{
    // Only query nodes can be groups; a missing database, definition or query also gives null, so
    // the caller must check the result.
    if (node.Kind() != TWQ_CommandNode::TKind::ObjectQuery && node.Kind() != TWQ_CommandNode::TKind::MesQuery)
        return nullptr;
    TSetup setup;
    setup.Database = node.Database();
    setup.PrjDef = node.Definition();
    setup.PrjDefs = node.Definitions(setup.PrjDefsPool);
    if (!setup.Database || !setup.PrjDef || !setup.PrjDefs)
        return nullptr;
    setup.NodeQuery = node.Query();
    // A group whose stream did not read is never written over.
    if (!setup.NodeQuery || !setup.NodeQuery->IsLoaded())
        return nullptr;
    // The node is kept by address and used again in Apply, so it must outlive the controller.
    setup.Node = &node;
    return std::make_unique<TWQ_ObjectGroupController>(setup);
}

TWQ_ObjectGroupController::TWQ_ObjectGroupController(const TSetup& setup) : FSetup(setup)
{
    FWorkQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    if (FSetup.NodeQuery)
        FWorkQuery->AssignClass(FSetup.NodeQuery);
    // Marks the copied members as a finished result, so the copy counts as run.
    FWorkQuery->Executed = true;
}

TWQ_ObjectGroupController::~TWQ_ObjectGroupController() = default;

TPJO_Database* TWQ_ObjectGroupController::Physical() const
{
    return FSetup.Database ? FSetup.Database->WDODatabase() : nullptr;
}

bool TWQ_ObjectGroupController::MesPointGroup() const
{
    // The node's kind decides; without a node the result type of the working query takes its
    // place.
    return FSetup.Node ? FSetup.Node->Kind() == TWQ_CommandNode::TKind::MesQuery
                       : FWorkQuery->QueryResultType() == wqqrt_mes;
}

QString TWQ_ObjectGroupController::ProjectID() const
{
    return FSetup.Node ? FSetup.Node->ProjectID() : QString();
}

QString TWQ_ObjectGroupController::DatabaseName() const
{
    if (FSetup.Node)
        return FSetup.Node->DatabaseName();
    return FSetup.Database ? FSetup.Database->DatabaseName() : QString();
}

qsizetype TWQ_ObjectGroupController::MemberCount() const
{
    return FWorkQuery->QueryResult()->Objects()->Count();
}

TWClass_WQResultObject* TWQ_ObjectGroupController::Member(qsizetype row) const
{
    return FWorkQuery->QueryResult()->Objects()->Item(row);
}

QStringList TWQ_ObjectGroupController::MemberTexts() const
{
    QStringList texts;
    const qsizetype count = MemberCount();
    texts.reserve(count);
    for (qsizetype row = 0; row < count; ++row)
        texts.append(Member(row)->VisName());
    return texts;
}

bool TWQ_ObjectGroupController::CanAddToGroup(const TWQ_CommandNode& node) const
{
    using TKind = TWQ_CommandNode::TKind;
    const TKind kind = node.Kind();
    const bool mesPoints = MesPointGroup();
    // The group's kind selects which single and which query nodes fit, so objects and measuring
    // points are never mixed.
    const bool single = kind == (mesPoints ? TKind::MesPoint : TKind::Object);
    const bool query = kind == (mesPoints ? TKind::MesQuery : TKind::ObjectQuery);
    if (!single && !query)
        return false;
    // Of the same project; for a group of the database, of the same database.
    if (node.DatabaseName().compare(DatabaseName(), Qt::CaseInsensitive) != 0)
        return false;
    // An empty project id means the group belongs to the database itself and takes members from
    // any of its projects.
    const QString projectID = ProjectID();
    if (!projectID.isEmpty() && node.ProjectID() != projectID)
        return false;
    // A whole query is accepted without looking at its members, as AddObjectsToResult skips those
    // already present. Only the group's own node is refused.
    if (query)
        return !FSetup.Node || !node.IsSameNode(*FSetup.Node);
    const TWClass_WQResultObject* object = node.ResultObject();
    if (!object)
        return false;
    const TWClass_WQResultObjects& members = *FWorkQuery->QueryResult()->Objects();
    if (mesPoints)
        return members.FindMesPointObject(object->INVID()) == nullptr;
    // A lookup that throws counts as "cannot be added", so this question never passes such an
    // error on to the caller.
    try {
        return members.FindLocationObject(object->PRJID(), object->LocationID()) == nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

bool TWQ_ObjectGroupController::AddWOMNode(TWQ_CommandNode& node)
{
    if (!CanAddToGroup(node))
        return false;
    // The group's project id goes along as a filter, so a query node adds only objects of that
    // project; an empty id sets no limit.
    return node.AddObjectsToResult(*FWorkQuery->QueryResult(), WQ_GroupObjectTypes(MesPointGroup()),
                                   ProjectID());
}

bool TWQ_ObjectGroupController::Remove(std::vector<qsizetype> rows)
{
    TWClass_WQResultObjects& members = *FWorkQuery->QueryResult()->Objects();
    SortUnique(rows, members.Count());
    // Goes from the highest row down, so freeing a member does not shift the rows still to be
    // freed.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        members.FreeObjectAt(*row);
    // The rows were filtered above, so the answer is false when none of them was valid.
    return !rows.empty();
}

std::vector<qsizetype> TWQ_ObjectGroupController::MoveUp(std::vector<qsizetype> rows)
{
    TWClass_WQResultObjects& members = *FWorkQuery->QueryResult()->Objects();
    SortUnique(rows, members.Count());
    // From the first selected entry on; an entry at the top stays, and so do those above it.
    qsizetype floor = 0;
    // The floor is the lowest row the next entry may take. For rows {0, 1, 3}, 0 and 1 stay
    // because the floor rises to 1 and then 2, and 3 moves to 2, giving {0, 1, 2}. Without it, 1
    // would change places with the selected entry above it.
    for (qsizetype& row : rows) {
        if (row > floor) {
            members.MoveItem(row, row - 1);
            --row;
        }
        floor = row + 1;
    }
    // Moving changes the positions of members, so the list's index is dropped before the next
    // lookup.
    members.InvalidateIndex();
    return rows;
}

std::vector<qsizetype> TWQ_ObjectGroupController::MoveDown(std::vector<qsizetype> rows)
{
    TWClass_WQResultObjects& members = *FWorkQuery->QueryResult()->Objects();
    SortUnique(rows, members.Count());
    qsizetype ceiling = members.Count() - 1;
    // The mirror of MoveUp, from the last row back. With five members and rows {1, 3, 4}, 4 and 3
    // stay, the ceiling falls to 2 and 1 moves to 2, giving {2, 3, 4}.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (*row < ceiling) {
            members.MoveItem(*row, *row + 1);
            ++*row;
        }
        ceiling = *row - 1;
    }
    members.InvalidateIndex();
    return rows;
}

std::vector<qsizetype> TWQ_ObjectGroupController::MoveTo(std::vector<qsizetype> rows, qsizetype target)
{
    TWClass_WQResultObjects& members = *FWorkQuery->QueryResult()->Objects();
    SortUnique(rows, members.Count());
    if (rows.empty())
        return rows;
    // A target outside the list, such as -1, means the end; a target equal to the count is valid
    // and means the same.
    if (target < 0 || target > members.Count())
        target = members.Count();
    // The moved members in their order, taken out and put back before the target's member.
    std::vector<const TW_Object*> moved;
    // Members are remembered by address because their row numbers change as soon as the first one
    // is moved.
    for (qsizetype row : rows)
        moved.push_back(members.At(row));
    qsizetype insertAt = target;
    for (qsizetype row : rows) {
        if (row < target)
            --insertAt;
    }
    std::vector<qsizetype> result;
    for (size_t i = 0; i < moved.size(); ++i) {
        const qsizetype from = members.IndexOf(moved[i]);
        const qsizetype to = insertAt + static_cast<qsizetype>(i);
        members.MoveItem(from, to);
        result.push_back(to);
    }
    members.InvalidateIndex();
    return result;
}

bool TWQ_ObjectGroupController::RefreshNames()
{
    if (!FSetup.Database)
        return false;
    // Refreshes the names in the working copy only; the node's query gets them with Apply.
    return TWClass_QueryMethod_RefeshGroupObjectNames().Execute(*FSetup.Database, *FWorkQuery);
}

void TWQ_ObjectGroupController::Apply(const QString& nameText)
{
    QString name = Ext_TrimRightBlanks(nameText);
    // A name of nothing but blanks is empty after trimming and is replaced by the default text
    // that a new query also gets.
    if (name.isEmpty())
        name = LocalizedString(TextUnnamed);
    FWorkQuery->SetQueryName(name);
    // Removing members can leave projects without objects, so these are dropped before the result
    // is copied to the node.
    FWorkQuery->QueryResult()->DeleteUnUsedProjects();
    // The node's children point into the result that is replaced.
    if (FSetup.Node)
        FSetup.Node->ReleaseChildren();
    if (FSetup.NodeQuery) {
        // Must follow ReleaseChildren, since the assignment replaces the objects the children
        // point to.
        FSetup.NodeQuery->AssignClass(FWorkQuery.get());
        FSetup.NodeQuery->Executed = true;
    }
    try {
        if (FSetup.PrjDef) {
            // The definition's name is set together with the query's name, so both agree when the
            // definition is stored.
            FSetup.PrjDef->Obj_Name = name;
            if (TPJO_Database* physical = Physical())
                physical->PRJDEF_HandleData(2, FSetup.PrjDefsPool, FSetup.PrjDefs, FSetup.PrjDef);
        }
    } catch (...) {
        // The children were already released, so the node is refreshed even when storing fails;
        // the error then goes on to the caller.
        if (FSetup.Node)
            FSetup.Node->Refresh();
        throw;
    }
    if (FSetup.Node) {
        FSetup.Node->Select();
        FSetup.Node->Refresh();
    }
}
