#pragma once

#include <functional>

class TW_Borlex;
class TWClass_Database;
class TWOM_Elementar;

// What the portal display asks of the object-manager tree beyond a node's objects and favoured
// layouts (IBorlexQVNode): the node selected in the databases tree, the databases root above a
// node and the database a node belongs to. The node types live in the shell above the panel: the
// shell installs the steps; without them no node is selected and none has a root or database.
class IBorlexPortalNode
{
public:
    struct TSteps
    {
        std::function<TWOM_Elementar*(TWOM_Elementar* databasesRoot)> SelectedNode;
        std::function<TW_Borlex*(TWOM_Elementar* node)> DatabasesRoot;
        std::function<TWClass_Database*(TWOM_Elementar* node)> Database;
    };

    // None without a root or the steps.
    static TWOM_Elementar* SelectedNode(TWOM_Elementar* databasesRoot);
    static TW_Borlex* DatabasesRoot(TWOM_Elementar* node);
    static TWClass_Database* Database(TWOM_Elementar* node);
    // Returns the steps installed before; steps without functions answer as the quiet default.
    static TSteps Install(TSteps steps);
};
