#include "shell/ui/database/TFunc_CloseDataBase.h"

#include "commands/TW_BorlexMessages.h"
#include "shell/objectmanager/TWOMDB_Database.h"

bool TFunc_CloseDataBase::AcceptWOMClass()
{
    return dynamic_cast<TWOMDB_Database*>(WOMClass()) != nullptr;
}

void TFunc_CloseDataBase::ExecuteModalOK(bool& treeFocus)
{
    static_cast<TWOMDB_Database*>(WOMClass())->Close();
    // Code 61: an open, visible measurement editor releases its objects.
    SendBorlexMessage({61, 0, QString()});
    treeFocus = true;
}
