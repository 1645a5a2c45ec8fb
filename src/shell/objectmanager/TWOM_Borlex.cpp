#include "shell/objectmanager/TWOM_Borlex.h"

#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOM_Borlex, TWOM_Elementar)

void TWOM_Borlex::TreeViewUI_AddChildsOnExpand()
{
    AddClassToCollection<TWOMDB_Databases>();
    AddClassToCollection<TWOMSY_System>();
    TreeViewUI_AddChildNodes();
}
