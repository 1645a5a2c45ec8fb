#pragma once

#include "agency/exchange/TAgencyExchangeRun.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class TWClass_BorlexObject;
class TWClass_Database;
class TWOM_Elementar;

// What the exchange windows need of the tree node they start on (read by the shell through
// IAgencyProjectNodes): an object node or an object-query node of a database, and the other open
// databases beside it.
struct TAgencyExchangeNode
{
    TWClass_Database* Source = nullptr;
    bool IsObjectNode = false;
    // An object-query node at or above the start node.
    bool HasQueryNode = false;
    // The open databases other than the source, by name.
    QStringList DestinationNames;
    // The objects of the node: the results of the query node (run when it has not been), or the one
    // object of an object node.
    std::function<std::vector<TAgencyExchangeObject>()> Objects;
    // Expands the named database's node (its projects load) and gives its database; none.
    std::function<TWClass_Database*(const QString& name)> OpenDestination;
    // Deletes a moved object from the source through the query node; false when it has no node there.
    std::function<bool(const TAgencyExchangeObject& object)> DeleteObject;
    // The saved archive object may carry a new name in the destination's tree.
    std::function<void(const QString& databaseName, TWClass_BorlexObject& object)> ObjectSaved;
    // The project node of each (database name, project id) refreshes its open queries.
    std::function<void(const std::vector<std::pair<QString, QString>>& projects)> RefreshProjects;
    // After a move: the query node is selected and the tree gets the focus.
    std::function<void()> SelectQueryNode;
    // The project of the project node above the query node; empty without one.
    QString ProjectID;
    // Objects of the type may now be in that project: its node adds the type's queries when they
    // are new and runs its open queries again.
    std::function<void(const QString& objectType)> ObjectTypeEntered;
};
