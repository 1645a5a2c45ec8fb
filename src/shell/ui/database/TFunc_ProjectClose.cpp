#include "shell/ui/database/TFunc_ProjectClose.h"

#include "shell/objectmanager/TWOMDB_Project.h"

bool TFunc_ProjectClose::AcceptWOMClass()
{
    return dynamic_cast<TWOMDB_Project*>(WOMClass()) != nullptr;
}

void TFunc_ProjectClose::ExecuteModalOK(bool& treeFocus)
{
    static_cast<TWOMDB_Project*>(WOMClass())->Close();
    treeFocus = true;
}
