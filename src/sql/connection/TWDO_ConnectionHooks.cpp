#include "sql/connection/TWDO_ConnectionHooks.h"

#include "foundation/text/Ext_Strings.h"

#include <utility>

namespace TWDOConnectionHooksDetail {

TWDOLoginDialogHook& LoginDialog()
{
    static TWDOLoginDialogHook hook;
    return hook;
}

TWDOEditConnectionStringHook& EditADO()
{
    static TWDOEditConnectionStringHook hook;
    return hook;
}

TWDOEditConnectionStringHook& SelectUDL()
{
    static TWDOEditConnectionStringHook hook;
    return hook;
}

TWDOEditConnectionStringHook& EditFireDAC()
{
    static TWDOEditConnectionStringHook hook;
    return hook;
}

QString RunEditHook(const TWDOEditConnectionStringHook& hook, const QString& text)
{
    return hook ? hook(text) : text;
}

} // namespace TWDOConnectionHooksDetail

TWDOLoginDialogHook SetLoginDialogHook(TWDOLoginDialogHook hook)
{
    return std::exchange(TWDOConnectionHooksDetail::LoginDialog(), std::move(hook));
}

TWDOEditConnectionStringHook SetEditADOConnectionStringHook(TWDOEditConnectionStringHook hook)
{
    return std::exchange(TWDOConnectionHooksDetail::EditADO(), std::move(hook));
}

TWDOEditConnectionStringHook SetSelectUDLFileHook(TWDOEditConnectionStringHook hook)
{
    return std::exchange(TWDOConnectionHooksDetail::SelectUDL(), std::move(hook));
}

TWDOEditConnectionStringHook SetEditFireDACConnectionStringHook(TWDOEditConnectionStringHook hook)
{
    return std::exchange(TWDOConnectionHooksDetail::EditFireDAC(), std::move(hook));
}

bool ExecuteLoginDialog(const QString& databaseName, QString& userName, QString& password,
                        bool userNameEditable)
{
    const TWDOLoginDialogHook& hook = TWDOConnectionHooksDetail::LoginDialog();
    if (!hook)
        return false;
    QString user = userName;
    QString secret = password;
    if (!hook(databaseName, user, secret, userNameEditable))
        return false;
    userName = Ext_TrimRightBlanks(user);
    password = Ext_TrimRightBlanks(secret);
    return true;
}

QString EditADOConnectionString(const QString& connectionString)
{
    return TWDOConnectionHooksDetail::RunEditHook(TWDOConnectionHooksDetail::EditADO(), connectionString);
}

QString SelectUDLFile(const QString& fileName)
{
    return TWDOConnectionHooksDetail::RunEditHook(TWDOConnectionHooksDetail::SelectUDL(), fileName);
}

QString EditFireDACConnectionString(const QString& connectionString)
{
    return TWDOConnectionHooksDetail::RunEditHook(TWDOConnectionHooksDetail::EditFireDAC(), connectionString);
}
