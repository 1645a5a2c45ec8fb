#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;
class TWClass_Database;
class TWClass_WQQuery;
class TWClass_WQResultObject;
class TWQ_CommandNode;

// What the group window does, without its widgets: it edits a deep copy of a group's member list
// (the work query), takes the objects of tree nodes dragged onto it, removes and reorders
// members, refreshes their names, and hands the copy to the node and the database on Apply.
// Members are looked up through the result's index of (project id, object number) and INVID, so
// that adding a large query stays linear.
class TWQ_ObjectGroupController
{
public:
    struct TSetup
    {
        TWClass_Database* Database = nullptr;
        TPJO_PrjDefObj* PrjDef = nullptr;
        TPJO_PrjDefs* PrjDefs = nullptr;
        // The project id, or "DBDEF" for a group of the database.
        QString PrjDefsPool;
        // The node's group (held by PrjDef).
        TWClass_WQQuery* NodeQuery = nullptr;
        // The group's node (not owned): its own node is never added, and it shows the members
        // again after Apply.
        TWQ_CommandNode* Node = nullptr;
    };

    // None when the node is no query node of the tree, its definition cannot be reached or its
    // query does not read.
    static std::unique_ptr<TWQ_ObjectGroupController> Create(TWQ_CommandNode& node);
    explicit TWQ_ObjectGroupController(const TSetup& setup);
    ~TWQ_ObjectGroupController();
    TWQ_ObjectGroupController(const TWQ_ObjectGroupController&) = delete;
    TWQ_ObjectGroupController& operator=(const TWQ_ObjectGroupController&) = delete;

    TWClass_WQQuery& WorkQuery() const { return *FWorkQuery; }
    TWClass_WQQuery& NodeQuery() const { return *FSetup.NodeQuery; }
    TPJO_Database* Physical() const;
    // A group of measuring points (else of objects).
    bool MesPointGroup() const;
    // The project of the group; empty for a group of the database.
    QString ProjectID() const;
    QString DatabaseName() const;

    // The members shown, in their order.
    qsizetype MemberCount() const;
    TWClass_WQResultObject* Member(qsizetype row) const;
    QStringList MemberTexts() const;

    // Whether the node's objects may join: objects and object queries for an object group,
    // measuring points and measurement queries for a measuring-point group; of the group's project
    // (of its database for a group of the database); an object only when it is no member yet, a
    // query unless it is the group's own node.
    bool CanAddToGroup(const TWQ_CommandNode& node) const;
    // The node's objects of the group's kind and project join (a query runs first when needed);
    // members are skipped. True when anything was added.
    bool AddWOMNode(TWQ_CommandNode& node);
    // Removes the members of the rows; true when anything was removed.
    bool Remove(std::vector<qsizetype> rows);
    // Moves the members of the rows one place up (down); the rows they now stand in.
    std::vector<qsizetype> MoveUp(std::vector<qsizetype> rows);
    std::vector<qsizetype> MoveDown(std::vector<qsizetype> rows);
    // Moves the members of the rows before the target row (at the end for -1 or past the end);
    // the rows they now stand in.
    std::vector<qsizetype> MoveTo(std::vector<qsizetype> rows, qsizetype target);
    // The names of the work query's members read again; true when one changed. Nothing is stored.
    bool RefreshNames();
    // The name (trimmed at the right; "Unnamed" when empty) and the members go to the node's group
    // and the definition row; projects no member belongs to any more leave the group. A failed
    // update passes on its error (2345) and keeps the work query as it is.
    void Apply(const QString& nameText);

private:
    TSetup FSetup;
    std::unique_ptr<TWClass_WQQuery> FWorkQuery;
};
