#pragma once

#include <QList>
#include <QString>

class TPJO_PrjDefObj;
class TWQ_CommandNode;

// The steps of the commands of the databases tree that create, delete, duplicate and
// re-parameterise stored queries and groups, and refresh the names a group keeps. The windows
// ask and show; these steps work on the node they are given and the database behind it.
class TWQ_QueryTreeCommands
{
public:
    // ---- New query, new group
    // The node is an objects or measuring-points folder of an open database.
    static bool CanAddQuery(const TWQ_CommandNode& folder);
    // A new definition row (query or group of the folder's kind, default name, first free id) in
    // the folder's project or, without one, in the database's own definitions; its node is shown
    // and selected, and the builder or the group window is asked to start on it.
    static TPJO_PrjDefObj* AddQuery(TWQ_CommandNode& folder, bool group);

    // ---- Delete query, delete group
    // The node is a query node whose definition can be reached.
    static bool CanDeleteQuery(const TWQ_CommandNode& node);
    // The node is let go by every open command window, its row is deleted (the objects are not
    // touched) and the node leaves the tree. A failed deletion (2349) changes nothing of the tree.
    static void DeleteQuery(TWQ_CommandNode& node);

    // ---- Duplicate beside the source, duplicate into projects
    static bool CanDuplicate(TWQ_CommandNode& node);
    // A copy of the node's query, under the same name, as a new row of the node's definitions; its
    // node is appended to the folder above and selected.
    static TPJO_PrjDefObj* DuplicateBeside(TWQ_CommandNode& node);
    struct TTargetProject
    {
        QString ProjectID;
        QString Name;
    };
    // A copy of the node's query in each project, in the order given: a user query, its project
    // references in user SQL rewritten to the target's id, not run in a project other than the
    // source's. A project without node is skipped. The copy's node is added where the project's
    // folder shows children (selected when the one project is the source's). A failing project
    // stops the run (the error names it); the copies made before it stay.
    static void DuplicateIntoProjects(TWQ_CommandNode& node, const QList<TTargetProject>& targets);

    // ---- Change parameters
    // The query asks for its parameter values (or its order of sub-queries) at its next run, also
    // when all of them are given, and the node is asked to refresh.
    static bool NewQueryParams(TWQ_CommandNode& node);

    // ---- Refresh object names
    // The names the node's group keeps are read again; when one changed the row is updated. The
    // node is refreshed in any case. True when a name changed.
    static bool RefreshGroupNames(TWQ_CommandNode& node);
};
