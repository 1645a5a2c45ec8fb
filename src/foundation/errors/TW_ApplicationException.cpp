#include "foundation/errors/TW_ApplicationException.h"

#include "foundation/errors/EBorlexError.h"

#include <QtGlobal>

#include <utility>

namespace TWApplicationExceptionDetail {

TApplicationExceptionHook& InstalledHook()
{
    static TApplicationExceptionHook hook;
    return hook;
}

TErrorShownHook& ErrorShownHook()
{
    static TErrorShownHook hook;
    return hook;
}

} // namespace TWApplicationExceptionDetail

TErrorShownHook SetErrorShownHook(TErrorShownHook hook)
{
    return std::exchange(TWApplicationExceptionDetail::ErrorShownHook(), std::move(hook));
}

void NotifyErrorShown(const std::exception& e)
{
    if (const TErrorShownHook& hook = TWApplicationExceptionDetail::ErrorShownHook())
        hook(e);
}

TApplicationExceptionHook SetApplicationExceptionHook(TApplicationExceptionHook hook)
{
    return std::exchange(TWApplicationExceptionDetail::InstalledHook(), std::move(hook));
}

void ApplicationShowException(const std::exception& e)
{
    // A copy, so that a handler replacing itself while it runs does not destroy the running call.
    const TApplicationExceptionHook hook = TWApplicationExceptionDetail::InstalledHook();
    if (hook) {
        hook(e);
        return;
    }
    QStringList lines;
    GetErrorMessagesReversed(e, lines);
    for (const QString& line : std::as_const(lines))
        qWarning("%s", qUtf8Printable(line));
}

bool ApplicationRunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ApplicationShowException(error);
        return false;
    }
}
