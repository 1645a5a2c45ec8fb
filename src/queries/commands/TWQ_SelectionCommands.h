#pragma once

#include <memory>

class TWClass_PreSelection;
class TWQ_CommandNode;

// The steps of the measurement selection commands of the databases tree: a selection is a named
// pre-selection of a measurement query, stored with the query's definition and shown as a node
// below the query node. The windows ask and show; these steps change the query, store its
// definition and tell the nodes.
//
// A failed update of the stored definition passes on its error (2345) with the change kept in
// the query in memory and the tree as it was: the next update that succeeds stores it and shows it.
class TWQ_SelectionCommands
{
public:
    // The node is a measurement-query node (a new selection) or a selection node (an edit) whose
    // definition can be reached; the query is read from its definition when needed.
    static bool CanCreateOrEdit(TWQ_CommandNode& node);
    // What the property dialog edits: a copy of the node's selection, or a new one named "new
    // selection". None when the node cannot take one.
    static std::unique_ptr<TWClass_PreSelection> WorkCopy(TWQ_CommandNode& node);
    // The edited copy goes into the node's selection (an edit) or into a new selection of the
    // query (a new one); the definition is stored; the edited node shows its name anew, a new
    // selection gets its node, selected. The selection now in the query.
    static TWClass_PreSelection* Commit(TWQ_CommandNode& node, const TWClass_PreSelection& workCopy);

    // The node is a selection node with its measurement-query node above, whose query and
    // definition can be reached.
    static bool CanDuplicateOrDelete(const TWQ_CommandNode& node);
    // A copy of the node's selection, with the same name, appended to the query's selections and
    // stored; its node is added and selected. The copy.
    static TWClass_PreSelection* Duplicate(TWQ_CommandNode& node);
    // Every open command window lets the selection's node go; the selection leaves the query and
    // the definition is stored; the query node is selected and the selection's node removed.
    // A failed update passes on its error; the selection is gone from the query in memory, and so
    // is its node, which must not point to a freed selection.
    static void Delete(TWQ_CommandNode& node);
};
