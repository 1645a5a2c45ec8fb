#include "shell/ui/commands/TFunc_StartSection.h"

#include "commands/TW_BorlexMessages.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

bool TFunc_StartSection::AcceptWOMClass()
{
    return dynamic_cast<TWOMDB_ObjectQuery*>(WOMClass()) != nullptr;
}

void TFunc_StartSection::ExecuteModalOK(bool& treeFocus)
{
    // The graphics window takes the focus; the tree must not take it back.
    treeFocus = false;
    if (AcceptWOMClass())
        PostBorlexMessage({StartCode(), 0, {}});
}
