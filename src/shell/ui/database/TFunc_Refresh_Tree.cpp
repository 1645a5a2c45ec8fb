#include "shell/ui/database/TFunc_Refresh_Tree.h"

#include "shell/objectmanager/TWOM_Elementar.h"

bool TFunc_Refresh_Tree::AcceptWOMClass()
{
    return WOMClass() != nullptr;
}

void TFunc_Refresh_Tree::ExecuteModalOK(bool& treeFocus)
{
    WOMClass()->Refresh(false, false);
    treeFocus = true;
}
