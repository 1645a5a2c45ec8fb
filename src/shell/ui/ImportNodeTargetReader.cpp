/*
 * Describes where an import stores its objects, as plain data plus callbacks chosen by the node's
 * class. The callbacks hold raw node pointers and run later, so the node must outlive the result.
 */
#include "shell/ui/ImportNodeTargetReader.h"

#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"

namespace ImportNodeTargetReaderDetail {

// The project's nodes of the type appear, and the queries that were run show the new objects.
void ShowStoredObjects(TWOM_Elementar& node, const QString& objectType)
{
    // A node outside a project has nothing to refresh.
    TWOMDB_Project* project = node.GetProjektKnoten();
    if (!project)
        return;
    project->CheckForNewLTP(objectType);
    project->RefreshOpenQuerys();
}

} // namespace ImportNodeTargetReaderDetail

TImportNodeTarget ReadImportNodeTargetOfShell(TWOM_Elementar* node)
{
    using namespace ImportNodeTargetReaderDetail;
    TImportNodeTarget result;
    if (!node || !node->GetDatabase() || !node->GetWDODatabase())
        return result;
    if (auto* objects = dynamic_cast<TWOMDB_Objects*>(node)) {
        result.Database = objects->GetDatabase();
        result.ProjectID = objects->PRJ_ID();
        // An objects node without a project still accepts groups through AddGroup, but is not
        // marked as an objects node.
        result.ObjectsNode = !result.ProjectID.isEmpty();
        result.AddGroup = [objects](const TWClass_WQQuery& group) { objects->AddObjectsQuery(group); };
    } else if (auto* database = dynamic_cast<TWOMDB_Database*>(node)) {
        result.Database = database->GetDatabase();
        // The objects node is requested when a group is stored, not while the target is being
        // read.
        result.AddGroup = [database](const TWClass_WQQuery& group) {
            database->CheckPrepareWOMDB_Objects()->AddObjectsQuery(group);
        };
    } else if (auto* query = dynamic_cast<TWOMDB_ObjectQuery*>(node)) {
        result.Database = query->GetDatabase();
        result.ProjectID = query->PRJ_ID();
        result.ExecutedQuery = [query] { return query->ExecutedObjectQueryNeeded(); };
    } else {
        // Leaves before ObjectsStored is set, so an unsupported node gets no callback at all.
        return result;
    }
    result.ObjectsStored = [node](const QString& objectType) { ShowStoredObjects(*node, objectType); };
    return result;
}
