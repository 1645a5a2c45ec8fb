#include "shell/ui/database/TFunc_ProjectAddObjects.h"

#include "commands/TW_OpenMethods.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/ui/database/TMethProjectAddObjects.h"

bool TFunc_ProjectAddObjects::AcceptWOMClass()
{
    const TWOM_Elementar* node = WOMClass();
    return dynamic_cast<const TWOMDB_Object*>(node) || dynamic_cast<const TWOMDB_ObjectQuery*>(node);
}

void TFunc_ProjectAddObjects::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    TBorlexMethodForm* form = BorlexMethods().FindMethodForm(CWT_ProjectAddObj);
    if (!form)
        form = BorlexMethods().FindMethodForm(CWT_DatabaseAddObjects);
    if (auto* window = dynamic_cast<TMethProjectAddObjects*>(form))
        window->AddWOMClass(WOMClass());
}
