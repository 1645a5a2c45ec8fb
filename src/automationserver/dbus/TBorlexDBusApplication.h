#pragma once

#include <QDBusVirtualObject>
#include <QString>

#include <functional>

class QDBusConnection;
class QDBusMessage;

// The automation object "/BorlexApplication" of the service "org.borlex.Borlex": the interface
// "org.borlex.IBorlexApplication" with the members of Borlex_COM_Bridge, their argument names,
// and each member's dispatch id as the annotation "org.borlex.DispatchId". A variant result is
// "b IsNull" followed by "v" (a text, bytes or an integer; Null sends an empty text).
// Only callers of the program's own user are served: every other one gets
// org.freedesktop.DBus.Error.AccessDenied.
class TBorlexDBusApplication : public QDBusVirtualObject
{
public:
    // The user id of a caller (its unique bus name); none: asked of the bus.
    using TUidLookup = std::function<uint(const QDBusConnection& connection, const QString& sender)>;

    explicit TBorlexDBusApplication(TUidLookup uidLookup = {});

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

    static const QString ServiceName;
    static const QString ObjectPath;
    static const QString InterfaceName;

private:
    bool CallerAllowed(const QDBusMessage& message, const QDBusConnection& connection) const;
    bool HandleProperties(const QDBusMessage& message, const QDBusConnection& connection);
    bool HandleMethod(const QDBusMessage& message, const QDBusConnection& connection);

    TUidLookup FUidLookup;
};
