#pragma once

#include <QString>

#include <functional>

class TWOM_Elementar;
class TWClass_Database;
class TWClass_DocumentItem;

// What the map window reads of a node of the object tree. The node types live in the shell above
// the map: the shell installs the reader; without one a node tells nothing.
struct TMapNodeInfo
{
    // The database the node belongs to; none.
    TWClass_Database* Database = nullptr;
    QString DatabaseName;
    // A document node that holds a document (not a folder), with its item (not owned).
    bool IsDocument = false;
    TWClass_DocumentItem* Document = nullptr;
    // The node's object (project id and object number); empty for other nodes.
    QString InvID;
    // An object or measuring-point node.
    bool IsObject = false;
    bool IsMeasuringPoint = false;
};

class IBorlexMapNode
{
public:
    using TReader = std::function<TMapNodeInfo(TWOM_Elementar* node)>;
    // Nothing for no node or without a reader.
    static TMapNodeInfo Read(TWOM_Elementar* node);
    // Returns the reader installed before.
    static TReader InstallReader(TReader reader);
};
