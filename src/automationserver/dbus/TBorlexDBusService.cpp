#include "automationserver/dbus/TBorlexDBusService.h"

#include "automationserver/dbus/TBorlexDBusApplication.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QTextStream>

using namespace Qt::StringLiterals;

TBorlexDBusService::TBorlexDBusService() = default;

TBorlexDBusService::~TBorlexDBusService()
{
    if (!FRunning)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(TBorlexDBusApplication::ServiceName);
    bus.unregisterObject(TBorlexDBusApplication::ObjectPath);
}

bool TBorlexDBusService::SwitchedOn()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TExtIniFile* ini = config ? config->IniFile() : nullptr;
    return !ini || ini->ReadString(u"Automation"_s, u"DBus"_s, u"1"_s).trimmed() != u"0"_s;
}

bool TBorlexDBusService::Start()
{
    if (FRunning)
        return true;
    FFailure.clear();
    if (!SwitchedOn())
        return false;
    // The user's own session bus only: the system bus is never used.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        FFailure = u"The session bus cannot be reached: "_s + bus.lastError().message();
    } else {
        FApplication = std::make_unique<TBorlexDBusApplication>();
        if (!bus.registerVirtualObject(TBorlexDBusApplication::ObjectPath, FApplication.get())) {
            FFailure = u"The object "_s + TBorlexDBusApplication::ObjectPath + u" is served already."_s;
        } else if (!bus.registerService(TBorlexDBusApplication::ServiceName)) {
            bus.unregisterObject(TBorlexDBusApplication::ObjectPath);
            FFailure = u"The name "_s + TBorlexDBusApplication::ServiceName +
                       u" is owned by another program: "_s + bus.lastError().message();
        } else {
            FRunning = true;
        }
    }
    if (!FRunning) {
        FApplication.reset();
        QTextStream(stderr) << u"Automation over D-Bus is not offered. "_s << FFailure << Qt::endl;
    }
    return FRunning;
}
