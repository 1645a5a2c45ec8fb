/*
 * Fills a temporary settings object with the stored proxy settings, shows it in the property
 * dialog and stores the proxy again on OK.
 */
#include "shell/ui/commands/TFunc_EditUserConfig.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "shell/TW_User_Config.h"
#include "shell/objectmanager/TWOMSY_System.h"

#include <memory>

bool TFunc_EditUserConfig::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_System*>(WOMClass()) != nullptr;
}

void TFunc_EditUserConfig::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    const std::unique_ptr<TWClass_User_Config> settings = TW_Borlex::CreateRoot<TWClass_User_Config>();
    TWClass_HTTP_ProxyConfig* proxy = settings->HTTP_ProxyConfig();
    if (!proxy)
        return;
    // The restore must come before the dialog, or OK would overwrite the stored settings with the
    // defaults of a new object.
    proxy->REGRestore();
    if (ExecuteClassPropertiesDialog(settings.get(), QString(), nullptr, mapToGlobal(QPoint(0, 0)),
                                     ewpt_TopLeft, trpop_EffectDesign, 700, 500, 220))
        proxy->REGSave();
}
