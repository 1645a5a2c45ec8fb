/*
 * Creates a new object from a query node, using the node and object type that AcceptWOMClass
 * stored.
 */
#include "shell/ui/commands/TFunc_LocationCreate.h"

#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

bool TFunc_LocationCreate::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMDB_ObjectQuery*>(WOMClass());
    // The query is requested only for a node that lies under a project, since the new object needs
    // one.
    TWClass_WQQuery* query = node && node->GetProjektKnoten() ? node->ObjectQueryNeeded() : nullptr;
    if (!query || query->ObjectDescriptor.isEmpty())
        return false;
    FQueryNode = node;
    FObjectDescriptor = query->ObjectDescriptor;
    return true;
}

void TFunc_LocationCreate::ExecuteModalOK(bool& treeFocus)
{
    // The data editor of the new object takes the focus.
    treeFocus = !(FQueryNode && FQueryNode->CreateNewLocation(FObjectDescriptor));
}
