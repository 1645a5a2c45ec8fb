/*
 * Reads database and project from an objects node and wraps the storing of a group in a callback,
 * which holds the raw node pointer and therefore must not outlive the node.
 */
#include "shell/ui/ImportObjectGroupNodeReader.h"

#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"

TImportObjectGroupNode ReadImportObjectGroupNode(TWOM_Elementar* node)
{
    TImportObjectGroupNode result;
    auto* objects = dynamic_cast<TWOMDB_Objects*>(node);
    if (!objects || !objects->GetDatabase() || !objects->GetWDODatabase())
        return result;
    result.Database = objects->GetDatabase();
    result.ProjectID = objects->PRJ_ID();
    result.AddGroup = [objects](const TWClass_WQQuery& group) { objects->AddObjectsQuery(group); };
    return result;
}
