#include "commands/TW_BorlexMessages.h"

#include "foundation/errors/TW_ApplicationException.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <utility>

namespace TWBorlexMessagesDetail {

TBorlexMessageHook& InstalledHook()
{
    static TBorlexMessageHook hook;
    return hook;
}

} // namespace TWBorlexMessagesDetail

TBorlexMessageHook SetBorlexMessageHook(TBorlexMessageHook hook)
{
    return std::exchange(TWBorlexMessagesDetail::InstalledHook(), std::move(hook));
}

void PostBorlexMessage(const TBorlexMessage& message)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // The handler is looked up when the message is handled: a window installed meanwhile gets it.
    // Nobody waits for a posted message: its error goes to the application's exception handler.
    QMetaObject::invokeMethod(
        application,
        [message] {
            try {
                SendBorlexMessage(message);
            } catch (const std::exception& error) {
                ApplicationShowException(error);
            }
        },
        Qt::QueuedConnection);
}

void SendBorlexMessage(const TBorlexMessage& message)
{
    // A copy, so that a handler that replaces the hook finishes safely.
    const TBorlexMessageHook hook = TWBorlexMessagesDetail::InstalledHook();
    if (hook)
        hook(message);
}
