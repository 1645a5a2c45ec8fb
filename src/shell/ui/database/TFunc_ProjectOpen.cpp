#include "shell/ui/database/TFunc_ProjectOpen.h"

#include "shell/objectmanager/TWOMDB_Project.h"

bool TFunc_ProjectOpen::AcceptWOMClass()
{
    return dynamic_cast<TWOMDB_Project*>(WOMClass()) != nullptr;
}

void TFunc_ProjectOpen::ExecuteModalOK(bool& treeFocus)
{
    WOMClass()->Expand();
    treeFocus = true;
}
