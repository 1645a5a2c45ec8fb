/*
 * Passes errors that reach the application level to one replaceable handler, and errors already
 * shown to a second one. ApplicationRunGuarded catches what an event handler throws and gives it
 * to ApplicationShowException, which calls the installed hook or, without one, writes the lines as
 * warnings. Both hooks are shared by the whole process.
 */
#include "foundation/errors/TW_ApplicationException.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"

#include <QtGlobal>

namespace TWApplicationExceptionDetail {

constinit TBorlexFunctionHook<TApplicationExceptionHook> Hook(u"ApplicationShowException");
const TBorlexHookRegistration HookRegistered(Hook);

constinit TBorlexFunctionHook<TErrorShownHook> ErrorShownHook(u"NotifyErrorShown");
const TBorlexHookRegistration ErrorShownHookRegistered(ErrorShownHook);

} // namespace TWApplicationExceptionDetail

TErrorShownHook SetErrorShownHook(TErrorShownHook hook)
{
    return TWApplicationExceptionDetail::ErrorShownHook.Install(std::move(hook));
}

void NotifyErrorShown(const std::exception& e)
{
    if (const TErrorShownHook& hook = TWApplicationExceptionDetail::ErrorShownHook.Current())
        hook(e);
}

TApplicationExceptionHook SetApplicationExceptionHook(TApplicationExceptionHook hook)
{
    return TWApplicationExceptionDetail::Hook.Install(std::move(hook));
}

void ApplicationShowException(const std::exception& e)
{
    // A copy, so that a handler replacing itself while it runs does not destroy the running call.
    const TApplicationExceptionHook hook = TWApplicationExceptionDetail::Hook.Current();
    if (hook) {
        hook(e);
        return;
    }
    QStringList lines;
    GetErrorMessagesReversed(e, lines);
    // One warning for each line; the text is an argument of "%s", so percent signs in it are
    // printed as they are.
    for (const QString& line : std::as_const(lines))
        qWarning("%s", qUtf8Printable(line));
}

bool ApplicationRunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception are caught, and an error thrown by the hook
        // itself leaves this function.
        ApplicationShowException(error);
        return false;
    }
}
