#pragma once

#include "commands/TW_MethodIdent.h"
#include "querymodel/TW_WQTypes.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;
class TWClass_Database;
class TWClass_PreSelection;
class TWClass_WQQuery;
class TWClass_WQResult;
class TWClass_WQResultObject;

// What the query, group, selection and object commands need of a node of the databases tree. The
// shell's nodes answer through an adapter of their own; the tests of the commands give nodes of
// theirs. Every answer has a quiet default, so that a node says "none" or does nothing where it
// has nothing to offer. Main thread only.
class TWQ_CommandNode
{
public:
    enum class TKind : uint8_t
    {
        Other,
        Objects,      // the objects folder of a project or database
        MesPoints,    // the measuring-points folder
        ObjectQuery,  // a query or group of objects
        MesQuery,     // a query or group of measuring points
        Object,       // one object of a query's result
        MesPoint,     // one measuring point of a query's result
        MesSelection, // a value selection below a measurement query
    };

    virtual ~TWQ_CommandNode() = default;

    virtual TKind Kind() const { return TKind::Other; }
    // Adapters of one tree node are the same node.
    virtual bool IsSameNode(const TWQ_CommandNode& other) const { return this == &other; }
    virtual QString Caption() const { return QString(); }
    // The id of the project the node lies in; empty below the database's own objects.
    virtual QString ProjectID() const { return QString(); }
    virtual QString DatabaseName() const { return QString(); }
    virtual TWClass_Database* Database() const { return nullptr; }
    TPJO_Database* Physical() const;
    // The definitions the node's queries belong to, with their pool (the project id or "DBDEF").
    virtual TPJO_PrjDefs* Definitions(QString& pool) const
    {
        pool.clear();
        return nullptr;
    }

    // ---- Query nodes (selection and object nodes answer for the query node above them)
    // The stored definition behind the node; none.
    virtual TPJO_PrjDefObj* Definition() const { return nullptr; }
    // The node's query, read from its definition when needed; none.
    virtual TWClass_WQQuery* Query() { return nullptr; }
    // The same, run when needed (a group counts as run).
    virtual TWClass_WQQuery* ExecutedQuery() { return Query(); }
    // The nodes these give belong to this node and live until it goes or is asked again.
    // The query node above a selection, object or measuring-point node; none.
    virtual TWQ_CommandNode* QueryNode() const { return nullptr; }
    // The objects folder (object query) or measuring-points folder (measurement query) above.
    virtual TWQ_CommandNode* Folder() const { return nullptr; }
    // The folder of the result kind of the project of the node's database; none when the project
    // has no node or is not open.
    virtual TWQ_CommandNode* ProjectFolder(const QString& /*projectID*/,
                                           TWQ_QueryResultType /*resultType*/) const
    {
        return nullptr;
    }
    // The definitions of a project of the node's database, its node found (and the project
    // opened) first; none when the project has no node or cannot be opened.
    virtual TPJO_PrjDefs* ProjectDefinitions(const QString& /*projectID*/) const { return nullptr; }

    // ---- Object, measuring-point and selection nodes
    virtual const TWClass_WQResultObject* ResultObject() const { return nullptr; }
    virtual TWClass_PreSelection* Selection() const { return nullptr; }
    // Appends the node's objects of the kinds to the result (only those of the project when one
    // is given): its own result object, or the result objects of its query, run first when
    // needed. Members already there are skipped; true when anything was added.
    virtual bool AddObjectsToResult(TWClass_WQResult& /*result*/, TWQResultObjectTypes /*types*/,
                                    const QString& /*onlyFromProject*/)
    {
        return false;
    }

    // ---- Tree
    // Every open command window lets the node go, at once (not queued).
    virtual void Detach() {}
    // The node's definition was deleted: the node keeps no reference to it.
    virtual void ForgetDefinition() {}
    // Selects the node's parent and removes the node from the tree.
    virtual void RemoveFromTree() {}
    virtual void Select() {}
    // Shows the node's children anew (built again at the next expansion when it is collapsed).
    virtual void Refresh() {}
    // The node shows children now.
    virtual bool HasChildren() const { return false; }
    // Before the node's query result is replaced: the children pointing into it go.
    virtual void ReleaseChildren() {}
    // Folders: shows the node of a new definition and selects it (appended when the folder shows
    // children; else the folder is refreshed and expanded).
    virtual void ShowNewQueryNode(TPJO_PrjDefObj& /*definition*/) {}
    // Folders: appends a node of the definition, selected when asked.
    virtual void AppendQueryNode(TPJO_PrjDefObj& /*definition*/, bool /*select*/) {}
    // Measurement-query nodes: every selection of the query without a node gets one (the
    // captions of the others are shown anew); the node of the selection given is selected.
    virtual void ShowSelectionNodes(const TWClass_PreSelection* /*selected*/) {}

    // ---- Objects shown below an object-query node
    struct TShownObject
    {
        QString ProjectID;
        int32_t ObjectID = 0;
        QString Name;
    };
    // The object nodes below the query node, in their order.
    virtual std::vector<TShownObject> ShownObjects() const { return {}; }
    // Deletes the object in the database (and from the groups holding it) and removes its nodes
    // from the tree.
    virtual void DeleteShownObject(const QString& /*projectID*/, int32_t /*objectID*/) {}
    // Asks the main window to start the command on the selected node (queued).
    virtual void StartCommand(TMethodIdent /*ident*/) {}
};

// The object kinds a group of the node kind takes: objects, or measuring points.
TWQResultObjectTypes WQ_GroupObjectTypes(bool measuringPoints);
