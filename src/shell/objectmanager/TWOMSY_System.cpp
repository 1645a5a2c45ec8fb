#include "shell/objectmanager/TWOMSY_System.h"

#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMSY_DataTypes.h"
#include "shell/objectmanager/TWOMSY_Dictionaries.h"
#include "shell/objectmanager/TWOMSY_GrainConfiguration.h"
#include "shell/objectmanager/TWOMSY_LayerQueries.h"
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"
#include "shell/objectmanager/TWOMSY_PaperSizes.h"
#include "shell/objectmanager/TWOMSY_Publications.h"
#include "shell/objectmanager/TWOMSY_Signs.h"
#include "shell/objectmanager/TWOMSY_Symbols.h"
#include "shell/objectmanager/TWOMSY_SystemQueries.h"
#include "shell/objectmanager/TWOMSY_XMLConfiguration.h"

#include <QFileInfo>

BORLEX_CLASS_IMPL(TWOMSY_System, TWOM_Elementar)

QString TWOMSY_System::GetUserClassName() const
{
    return LocalizedString(2425);
}

bool TWOMSY_System::EditMode()
{
    const TWClass_BorlexConfigSystem* system = SystemConfig();
    return system && system->SystemEdit();
}

int32_t TWOMSY_System::EditOrViewText(bool editable)
{
    return editable ? 2427 : 2430;
}

void TWOMSY_System::TreeViewUI_AddChildsOnExpand()
{
    AddClassToCollection<TWOMSY_ObjectTypes>();
    AddClassToCollection<TWOMSY_DataTypes>();
    AddClassToCollection<TWOMSY_Dictionaries>();
    AddClassToCollection<TWOMSY_Signs>();
    AddClassToCollection<TWOMSY_Symbols>();
    AddClassToCollection<TWOMSY_SystemQueries>();
    const TWClass_ObjectTypeDefinitions* objectTypes = SystemObjectTypeDefinitions();
    if (objectTypes && objectTypes->HasLayerQueryObjectTypes())
        AddClassToCollection<TWOMSY_LayerQueries>();
    AddClassToCollection<TWOMSY_Publications>();
    AddClassToCollection<TWOMSY_XMLConfiguration>();
    AddClassToCollection<TWOMSY_GrainConfiguration>();
    AddClassToCollection<TWOMSY_PaperSizes>();
    TreeViewUI_AddChildNodes();
}

void TWOMSY_System::GetMethodList()
{
    const TWClass_BorlexConfigSystem* system = SystemConfig();
    if (!system)
        return;
    const bool edit = system->SystemEdit();
    if (system->SystemPasswordOK())
        AddIconMethod(CWT_SysPass, MI_SysPassword, 2507);
    if (!edit) {
        AddIconMethod(CWT_SysPass, MI_SysPassword, 2501);
        AddIconMethod(CWT_User_Config, MI_User, 5451);
        AddIconMethod(CWT_BorlexUsersConfig, MI_KWEPMitarbeiter, 4207);
    }
    bool torvidOffered = false;
    if (edit) {
        AddIconMethod(CWT_OnlineUpdate, MI_OnlineUpdate, 5643);
        AddIconMethod(CWT_SysSync, MI_SysSync, 2567);
        if (system->EditUGLConfig())
            AddIconMethod(CWT_EditUGLConfig, MI_EditUGLConfig, 5853);
        if (system->EditTorvidConfig()) {
            AddIconMethod(CWT_TorvidConfig, MI_TorvidConfig, 4972);
            torvidOffered = true;
        }
        AddIconMethod(CWT_User_Config, MI_User, 5451);
        AddIconMethod(CWT_BorlexUsersConfig, MI_KWEPMitarbeiter, 4207);
        AddIconMethod(CWT_SendSysData, MI_Mail, 5472);
        AddIconMethod(CWT_UnitSystemsConfig, MI_UnitSystemsConfig, 8385);
    }
    if (!torvidOffered && QFileInfo::exists(system->TorvidConfFile()))
        AddIconMethod(CWT_TorvidConfig, MI_TorvidConfig, 4981);
}

TWOM_Elementar* TWOMSY_System::GetSystemClass(const TW_MetaClass& cls) const
{
    if (ClassType().InheritsFrom(cls))
        return const_cast<TWOMSY_System*>(this);
    for (const auto& item : Items()) {
        TW_Borlex* child = item->AsBorlex();
        if (child && child->ClassType().InheritsFrom(cls))
            return static_cast<TWOM_Elementar*>(child);
    }
    return nullptr;
}
