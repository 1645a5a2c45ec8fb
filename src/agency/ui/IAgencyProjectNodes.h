#pragma once

#include "agency/mapsheets/TMapSheetMove.h"
#include "agency/ui/TAgencyExchangeNode.h"
#include "commands/TW_MethodIdent.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class TWClass_Database;
class TWOM_Elementar;

// An agency project node of the databases tree (a query node of the agency's own project list).
struct TMIRDProjectNode
{
    TWOM_Elementar* DatabaseNode = nullptr;
    TWClass_Database* Database = nullptr;
    // 0 for any other node.
    int32_t Number = 0;
    QString Name;
};

// The open project of a project node.
struct TAgencyProjectNode
{
    TWClass_Database* Database = nullptr;
    QString ProjectID;
    // Objects of the type may now be in the project: its node adds the type's queries when new.
    std::function<void(const QString& objectType)> ObjectTypeEntered;
};

// A measuring point of a measuring-point node's query: its investigation id, name and the object
// type of its object.
struct TAgencyMesPoint
{
    QString INVID;
    QString Name;
    QString ObjectType;
};

// The measuring-point node of a measurement query: its database, the node's own point and the
// query's other points; Refresh runs the query again once the window has closed.
struct TAgencyMesPointNode
{
    TWClass_Database* Database = nullptr;
    TAgencyMesPoint Current;
    std::vector<TAgencyMesPoint> Others;
    std::function<void()> Refresh;
};

// What the agency's windows (project conversion, map-sheet move, archive exchange) need of the
// databases tree, whose node types live in the shell above: the shell installs the
// implementation; the quiet one knows no node.
class IAgencyProjectNodes
{
public:
    virtual ~IAgencyProjectNodes() = default;

    // The open database of a database node; none for any other node.
    virtual TWClass_Database* DatabaseOfNode(TWOM_Elementar* /*node*/) { return nullptr; }
    // Whether the node offers the command (a node dropped onto the conversion's source field).
    virtual bool NodeOffers(TWOM_Elementar* /*node*/, TMethodIdent /*ident*/) { return false; }
    // The node selected in the databases tree, which a drag from the tree carries.
    virtual TWOM_Elementar* SelectedNode(TWOM_Elementar* /*databasesRoot*/) { return nullptr; }
    // The ids of the project nodes below the database node, in the tree's order (the node is
    // expanded first).
    virtual QStringList ProjectNodeIDs(TWOM_Elementar* /*databaseNode*/) { return {}; }
    // The project node of the id below the database node, expanded (which opens its project), and
    // the open project of that node.
    virtual TMapSheetTarget OpenProjectNode(TWOM_Elementar* /*databaseNode*/, const QString& /*projectID*/)
    {
        return {};
    }
    // The open queries of the project's node run again, when the tree has such a node.
    virtual void RefreshProjectQueries(TWOM_Elementar* /*databasesRoot*/, const QString& /*databaseName*/,
                                       const QString& /*projectID*/)
    {
    }
    // What the exchange windows need of the node they start on; nothing for any other node.
    virtual TAgencyExchangeNode ExchangeNode(TWOM_Elementar* /*node*/) { return {}; }
    // The open project of a project node; nothing for any other node.
    virtual TAgencyProjectNode ProjectNode(TWOM_Elementar* /*node*/) { return {}; }
    // The measuring point of a measuring-point node below a measurement query; nothing else.
    virtual TAgencyMesPointNode MesPointNode(TWOM_Elementar* /*node*/) { return {}; }

    // The agency project the node shows; none for any other node.
    virtual TMIRDProjectNode MIRDProjectNode(TWOM_Elementar* /*node*/) { return {}; }
    // Adds the agency project's node below the database node and selects it.
    virtual void AddMIRDProjectNode(TWOM_Elementar* /*databaseNode*/, int32_t /*number*/, const QString& /*name*/) {}
    // Selects the database node above the agency project's node and removes the node.
    virtual void RemoveMIRDProjectNode(TWOM_Elementar* /*projectNode*/) {}

    static IAgencyProjectNodes& Current();
    // Returns the one it replaces; none restores the quiet one.
    static IAgencyProjectNodes* Install(IAgencyProjectNodes* nodes);
};
