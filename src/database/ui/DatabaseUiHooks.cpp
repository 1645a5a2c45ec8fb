#include "database/ui/DatabaseUiHooks.h"

#include "database/model/TW_DatabaseOpenHooks.h"
#include "database/ui/TDlgShowObjectTypeVersion.h"
#include "database/ui/TWDOConnectionDialog.h"
#include "database/ui/TWDOLoginDialog.h"
#include "gui/Ext_FileDialogs.h"
#include "sql/connection/TWDO_ConnectionHooks.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace DatabaseUiHooksDetail {

QString EditConnectionString(const QString& connectionString, TWDO_DataBaseType kind)
{
    QString text = connectionString;
    TWDOConnectionDialog::Execute(QString(), kind, text);
    return text;
}

QString SelectUDL(const QString& fileName)
{
    QString chosen = fileName;
    return ExecuteOpenFileDialog(u"*.udl"_s, chosen) ? chosen : fileName;
}

// What DatabaseUi_InstallHooks replaced.
struct TReplacedHooks
{
    TWDOLoginDialogHook Login;
    TWDOEditConnectionStringHook FireDAC;
    TWDOEditConnectionStringHook ADO;
    TWDOEditConnectionStringHook UDL;
    TObjectTypeVersionDialogHook ObjectTypeVersion;
};

std::optional<TReplacedHooks>& Replaced()
{
    static std::optional<TReplacedHooks> replaced;
    return replaced;
}

} // namespace DatabaseUiHooksDetail

void DatabaseUi_InstallHooks()
{
    using namespace DatabaseUiHooksDetail;
    TReplacedHooks replaced;
    replaced.Login = SetLoginDialogHook(&TWDOLoginDialog::Execute);
    replaced.FireDAC = SetEditFireDACConnectionStringHook(
        [](const QString& text) { return EditConnectionString(text, FDC_DataBase); });
    replaced.ADO = SetEditADOConnectionStringHook(
        [](const QString& text) { return EditConnectionString(text, ADO_DataBase); });
    replaced.UDL = SetSelectUDLFileHook(&SelectUDL);
    replaced.ObjectTypeVersion = SetObjectTypeVersionDialogHook(&ShowObjectTypeVersionDialogModal);
    // A second installation keeps what the first one replaced.
    if (!Replaced())
        Replaced() = std::move(replaced);
}

void DatabaseUi_RemoveHooks()
{
    using namespace DatabaseUiHooksDetail;
    if (!Replaced())
        return;
    SetLoginDialogHook(Replaced()->Login);
    SetEditFireDACConnectionStringHook(Replaced()->FireDAC);
    SetEditADOConnectionStringHook(Replaced()->ADO);
    SetSelectUDLFileHook(Replaced()->UDL);
    SetObjectTypeVersionDialogHook(Replaced()->ObjectTypeVersion);
    Replaced().reset();
}
