#include "commands/TW_BorlexMessages.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace TWBorlexMessagesDetail {

constinit TBorlexFunctionHook<TBorlexMessageHook> Hook(u"SendBorlexMessage");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWBorlexMessagesDetail

TBorlexMessageHook SetBorlexMessageHook(TBorlexMessageHook hook)
{
    return TWBorlexMessagesDetail::Hook.Install(std::move(hook));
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
    const TBorlexMessageHook hook = TWBorlexMessagesDetail::Hook.Current();
    if (hook)
        hook(message);
}

void RunMesAutoImportRequest(const QString& jobText)
{
    SendBorlexMessage({bmc_MesAutoImport, 0, jobText});
}
