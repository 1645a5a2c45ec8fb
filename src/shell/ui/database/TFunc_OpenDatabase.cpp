#include "shell/ui/database/TFunc_OpenDatabase.h"

#include "shell/objectmanager/TWOMDB_Database.h"

bool TFunc_OpenDatabase::AcceptWOMClass()
{
    return dynamic_cast<TWOMDB_Database*>(WOMClass()) != nullptr;
}

void TFunc_OpenDatabase::ExecuteModalOK(bool& treeFocus)
{
    WOMClass()->Expand();
    static_cast<TWOMDB_Database*>(WOMClass())->OfferToPrepareNewDatabase();
    treeFocus = true;
}
