#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TWOM_Elementar;
class TWQ_CommandNode;
class TWClass_Database;
class TWClass_DocumentItem;

// What the map window reads of a node of the object tree. The node types live in the shell above
// the map: the shell installs the steps; without them a node tells nothing.
struct TMapNodeInfo
{
    // The database the node belongs to; none.
    TWClass_Database* Database = nullptr;
    QString DatabaseName;
    // The node of a database itself.
    bool IsDatabase = false;
    // A document node that holds a document (not a folder), with its item (not owned).
    bool IsDocument = false;
    TWClass_DocumentItem* Document = nullptr;
    // A folder of documents, with the ids of the documents of its subtree.
    bool IsDocumentFolder = false;
    QStringList FolderDocumentIDs;
    // A query (or group) of objects or of measuring points.
    bool IsQuery = false;
    // The node's object (project id and object number); empty for other nodes.
    QString InvID;
    // An object or measuring-point node.
    bool IsObject = false;
    bool IsMeasuringPoint = false;
    // A document of a documents-selection node.
    bool IsObjectsSelectionDocument = false;
};

struct TMapNodeSteps
{
    std::function<TMapNodeInfo(TWOM_Elementar* node)> Read;
    // The document nodes of maps in the node's subtree as the tree holds it now, depth first,
    // each node before its children.
    std::function<std::vector<TWOM_Elementar*>(TWOM_Elementar* node)> MapDocumentNodes;
    // Selects the node in the tree.
    std::function<void(TWOM_Elementar* node)> SelectNode;
    // The node of the object (project id and object number) after the node is expanded: below a
    // query node the object's node, an object node itself; none.
    std::function<TWOM_Elementar*(TWOM_Elementar* node, const QString& projectID, int32_t objectID)>
        ObjectNode;
    // The node selected in the tree of the databases' root; none.
    std::function<TWOM_Elementar*(TWOM_Elementar* databases)> SelectedNode;
    // The node as the query commands see it (its query read when asked for).
    std::function<std::unique_ptr<TWQ_CommandNode>(TWOM_Elementar* node)> CommandNode;
    // The map's selection as selection nodes of the database of the name below the databases'
    // root: "GIS selection (objects)", "(measurement points)" and "(documents)", with the node to
    // look at selected; true when any id was given.
    std::function<bool(TWOM_Elementar* databases, const QString& databaseName, const QStringList& objectIDs,
                       const QStringList& measuringPointIDs, const QStringList& documentIDs)>
        SelectionToTree;
    // The node of the database of the name below the databases' root; none.
    std::function<TWOM_Elementar*(TWOM_Elementar* databases, const QString& databaseName)> DatabaseNode;
};

class IBorlexMapNode
{
public:
    // Nothing for no node or without steps.
    static TMapNodeInfo Read(TWOM_Elementar* node);
    static std::vector<TWOM_Elementar*> MapDocumentNodes(TWOM_Elementar* node);
    static void SelectNode(TWOM_Elementar* node);
    static TWOM_Elementar* ObjectNode(TWOM_Elementar* node, const QString& projectID, int32_t objectID);
    static TWOM_Elementar* SelectedNode(TWOM_Elementar* databases);
    static std::unique_ptr<TWQ_CommandNode> CommandNode(TWOM_Elementar* node);
    static bool SelectionToTree(TWOM_Elementar* databases, const QString& databaseName, const QStringList& objectIDs,
                                const QStringList& measuringPointIDs, const QStringList& documentIDs);
    static TWOM_Elementar* DatabaseNode(TWOM_Elementar* databases, const QString& databaseName);
    // Returns the steps installed before.
    static TMapNodeSteps Install(TMapNodeSteps steps);
};
