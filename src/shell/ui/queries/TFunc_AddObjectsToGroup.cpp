/*
 * Hands the selected node to the open group window, which does the adding.
 */
#include "shell/ui/queries/TFunc_AddObjectsToGroup.h"

#include "commands/TW_OpenMethods.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/ui/queries/TMethBuildObjectGroup.h"

// Tests the node's type alone; whether the group takes its objects is decided later by the
// controller behind AddWOMNode.
bool TFunc_AddObjectsToGroup::AcceptWOMClass()
{
    const TWOM_Elementar* node = WOMClass();
    return dynamic_cast<const TWOMDB_Object*>(node) || dynamic_cast<const TWOMDB_ObjectQuery*>(node) ||
           dynamic_cast<const TWOMDB_MesPoint*>(node) || dynamic_cast<const TWOMDB_MesQuery*>(node);
}

void TFunc_AddObjectsToGroup::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    // With no group window found the cast gives null, and the command does nothing.
    auto* window = dynamic_cast<TMethBuildObjectGroup*>(BorlexMethods().FindMethodForm(CWT_BuildLocGroup));
    if (window && WOMClass())
        window->AddWOMNode(*WOMClass());
}
