/*
 * Holds four replaceable callbacks, one for the login dialog and three that edit a text, and
 * routes the public calls through whichever is installed. Each setter passes its callback to the
 * matching hook object and returns what Install gives back. The public calls ask for the current
 * hook when they run, so a replacement counts from the next call on.
 */
#include "sql/connection/TWDO_ConnectionHooks.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/text/Ext_Strings.h"

namespace TWDOConnectionHooksDetail {

// Constant initialization makes the hook object ready before any dynamic initializer runs, so the
// registration below, or an initializer elsewhere that installs a hook, cannot meet it
// unconstructed.
constinit TBorlexFunctionHook<TWDOLoginDialogHook> LoginDialogHook(u"SetLoginDialogHook");
const TBorlexHookRegistration LoginDialogHookRegistered(LoginDialogHook);

constinit TBorlexFunctionHook<TWDOEditConnectionStringHook> EditADOHook(u"SetEditADOConnectionStringHook");
const TBorlexHookRegistration EditADOHookRegistered(EditADOHook);

constinit TBorlexFunctionHook<TWDOEditConnectionStringHook> SelectUDLHook(u"SetSelectUDLFileHook");
const TBorlexHookRegistration SelectUDLHookRegistered(SelectUDLHook);

constinit TBorlexFunctionHook<TWDOEditConnectionStringHook>
    EditFireDACHook(u"SetEditFireDACConnectionStringHook");
const TBorlexHookRegistration EditFireDACHookRegistered(EditFireDACHook);

// Shared by the three editors. Calling an empty std::function would throw, so the test must come
// before the call.
QString RunEditHook(const TWDOEditConnectionStringHook& hook, const QString& text)
{
    return hook ? hook(text) : text;
}

} // namespace TWDOConnectionHooksDetail

TWDOLoginDialogHook SetLoginDialogHook(TWDOLoginDialogHook hook)
{
    return TWDOConnectionHooksDetail::LoginDialogHook.Install(std::move(hook));
}

TWDOEditConnectionStringHook SetEditADOConnectionStringHook(TWDOEditConnectionStringHook hook)
{
    return TWDOConnectionHooksDetail::EditADOHook.Install(std::move(hook));
}

TWDOEditConnectionStringHook SetSelectUDLFileHook(TWDOEditConnectionStringHook hook)
{
    return TWDOConnectionHooksDetail::SelectUDLHook.Install(std::move(hook));
}

TWDOEditConnectionStringHook SetEditFireDACConnectionStringHook(TWDOEditConnectionStringHook hook)
{
    return TWDOConnectionHooksDetail::EditFireDACHook.Install(std::move(hook));
}

bool ExecuteLoginDialog(const QString& databaseName, QString& userName, QString& password,
                        bool userNameEditable)
{
    const TWDOLoginDialogHook& hook = TWDOConnectionHooksDetail::LoginDialogHook.Current();
    if (!hook)
        return false;
    // The hook writes into copies. A dialog that changes its fields and then returns false leaves
    // the caller's user name and password as they were.
    QString user = userName;
    QString secret = password;
    if (!hook(databaseName, user, secret, userNameEditable))
        return false;
    // Trimming happens here, after the hook has accepted, so an installed dialog need not do it
    // itself.
    userName = Ext_TrimRightBlanks(user);
    password = Ext_TrimRightBlanks(secret);
    return true;
}

QString EditADOConnectionString(const QString& connectionString)
{
    return TWDOConnectionHooksDetail::RunEditHook(TWDOConnectionHooksDetail::EditADOHook.Current(),
                                                  connectionString);
}

QString SelectUDLFile(const QString& fileName)
{
    return TWDOConnectionHooksDetail::RunEditHook(TWDOConnectionHooksDetail::SelectUDLHook.Current(),
                                                  fileName);
}

QString EditFireDACConnectionString(const QString& connectionString)
{
    return TWDOConnectionHooksDetail::RunEditHook(TWDOConnectionHooksDetail::EditFireDACHook.Current(),
                                                  connectionString);
}
