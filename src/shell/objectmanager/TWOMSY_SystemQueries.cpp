#include "shell/objectmanager/TWOMSY_SystemQueries.h"

#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_SystemQueries, TWOM_Elementar)

QString TWOMSY_SystemQueries::GetUserClassName() const
{
    return LocalizedString(4601);
}

QString TWOMSY_SystemQueries::GetFolderName() const
{
    const TWClass_BorlexConfigSystem* system = SystemConfig();
    return system ? system->QueryDefFolder() : QString();
}

void TWOMSY_SystemQueries::TreeViewUI_AddChildsOnExpand()
{
    AddFolders();
}

void TWOMSY_SystemQueries::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
    if (!TWOMSY_System::EditMode())
        return;
    AddIconMethod(CWT_NewSystemQuery, MI_NewQuery, 2341);
    AddIconMethod(CWT_CompareSystemQueries, MI_CompareSystemQueries, 5512);
}
