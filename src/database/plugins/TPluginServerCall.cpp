#include "database/plugins/TPluginServerCall.h"

#include "foundation/errors/EBorlexError.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include <limits>

using namespace Qt::StringLiterals;

void CallPluginServer(const QString& serviceName, const QString& parameterText)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw EBorlexError::CreateStr(serviceName + u'\n' + bus.lastError().message());
    QDBusMessage message =
        QDBusMessage::createMethodCall(serviceName, u"/"_s, QString(), u"BorlexExecutePlugin"_s);
    message << parameterText;
    // A plug-in may take its time: the call waits as long as the server works.
    const QDBusMessage reply = bus.call(message, QDBus::Block, std::numeric_limits<int>::max());
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw EBorlexError::CreateStr(serviceName + u'\n' + reply.errorMessage());
}
