#include "automationserver/dbus/TBorlexDBusApplication.h"

#include "foundation/util/TW_AutomationState.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "automationserver/bridge/TAutomationRequestScope.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_AutomationState.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMetaType>
#include <QVariantMap>

#include <unistd.h>

#include <vector>

using namespace Qt::StringLiterals;

const QString TBorlexDBusApplication::ServiceName = u"org.borlex.Borlex"_s;
const QString TBorlexDBusApplication::ObjectPath = u"/BorlexApplication"_s;
const QString TBorlexDBusApplication::InterfaceName = u"org.borlex.IBorlexApplication"_s;

namespace TBorlexDBusApplicationDetail {

struct TArgument
{
    const char16_t* Name;
    const char16_t* Type;
};

struct TMethod
{
    const char16_t* Name;
    int DispatchId;
    std::vector<TArgument> In;
    std::vector<TArgument> Out;
};

struct TProperty
{
    const char16_t* Name;
    int DispatchId;
    const char16_t* Type;
    bool Writable;
};

// What a picture and a print request begin with, and what they answer.
std::vector<TArgument> PictureArguments()
{
    return {{u"Database", u"s"},   {u"Username", u"s"},    {u"Password", u"s"},       {u"ProjectID", u"s"},
            {u"LocationID", u"i"}, {u"VersionName", u"s"}, {u"LayoutFileName", u"s"}, {u"OutFileName", u"s"}};
}

std::vector<TArgument> PictureResult()
{
    return {{u"PageCount", u"i"}, {u"IsNull", u"b"}, {u"Value", u"v"}};
}

std::vector<TArgument> Joined(std::vector<TArgument> head, const std::vector<TArgument>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The members in the order of their slots.
const std::vector<TMethod>& Methods()
{
    static const std::vector<TMethod> methods = {
        {u"SelectLocation",
         1,
         {{u"Database", u"s"},
          {u"Username", u"s"},
          {u"Password", u"s"},
          {u"ProjectID", u"s"},
          {u"LocationID", u"i"}},
         {{u"Result", u"i"}}},
        {u"ExecuteMethod", 4, {{u"MethodID", u"i"}}, {{u"Result", u"i"}}},
        {u"GetImage", 8,
         Joined(PictureArguments(), {{u"ImageType", u"i"},
                                     {u"MaxResolution", u"i"},
                                     {u"Compression", u"i"},
                                     {u"Scale", u"i"},
                                     {u"PageNumber", u"i"}}),
         PictureResult()},
        {u"GetPrintFile", 10,
         Joined(PictureArguments(), {{u"PrintDevice", u"s"},
                                     {u"PrintFileType", u"i"},
                                     {u"Scale", u"i"},
                                     {u"StartPageNumber", u"i"},
                                     {u"EndPageNumber", u"i"}}),
         PictureResult()},
        {u"CreateObjectSelection",
         11,
         {{u"Database", u"s"},
          {u"Username", u"s"},
          {u"Password", u"s"},
          {u"ObjectIDs", u"s"},
          {u"ObjectType", u"i"},
          {u"RefName", u"s"},
          {u"MethodID", u"i"},
          {u"MethodParams", u"s"}},
         {{u"Result", u"i"}}},
        {u"ExecuteMethodParams", 12, {{u"MethodID", u"i"}, {u"MethodParams", u"s"}}, {{u"Result", u"i"}}},
        {u"ExecuteZUBAXMethod", 18, {{u"MethodParams", u"s"}}, {{u"Result", u"s"}}},
        {u"WDORequest", 19, {{u"Request", u"v"}}, {{u"IsNull", u"b"}, {u"Value", u"v"}}},
        {u"DATARequest", 20, {{u"RequestParams", u"s"}}, {{u"IsNull", u"b"}, {u"Value", u"v"}}},
        {u"SelectObject", 21, {{u"Params", u"s"}}, {{u"Value", u"i"}}},
        {u"CloseApplication", 22, {}, {{u"Value", u"i"}}},
        {u"ReadObject",
         23,
         {{u"BorlexObjectPath", u"s"}},
         {{u"BorlexObjectPath", u"s"}, {u"IsNull", u"b"}, {u"Result", u"v"}}},
        {u"InsertObject",
         24,
         {{u"BorlexObjectPath", u"s"}, {u"ObjectData", u"v"}},
         {{u"BorlexObjectPath", u"s"}}},
        {u"ProduceData",
         25,
         {{u"Params", u"s"}},
         {{u"ResultType", u"i"}, {u"IsNull", u"b"}, {u"Result", u"v"}}},
    };
    return methods;
}

const std::vector<TProperty>& Properties()
{
    static const std::vector<TProperty> properties = {
        {u"ExceptionMsg", 2, u"s", false},        {u"MethodListAsString", 3, u"s", false},
        {u"ObjectManagerVisible", 7, u"b", true}, {u"ExceptionValue", 5, u"i", false},
        {u"ProgressBarVisible", 15, u"b", true},  {u"GraphicPageCount", 6, u"i", false},
        {u"GraphicWidth", 9, u"i", false},        {u"GraphicHeight", 14, u"i", false},
    };
    return properties;
}

QString Annotation(int dispatchId)
{
    return u"<annotation name=\"org.borlex.DispatchId\" value=\"%1\"/>"_s.arg(dispatchId);
}

// The signature of the arguments of a call as D-Bus writes it.
QString Signature(const std::vector<TArgument>& arguments)
{
    QString signature;
    for (const TArgument& argument : arguments)
        signature += QString::fromUtf16(argument.Type);
    return signature;
}

QVariant ToDBus(const TAutomationVariant& value)
{
    switch (value.Kind) {
    case TAutomationVariant::avk_Text:
        return QVariant::fromValue(QDBusVariant(value.Text));
    case TAutomationVariant::avk_Bytes:
        return QVariant::fromValue(QDBusVariant(value.Bytes));
    case TAutomationVariant::avk_Integer:
        return QVariant::fromValue(QDBusVariant(value.Integer));
    case TAutomationVariant::avk_Null:
        break;
    }
    return QVariant::fromValue(QDBusVariant(QString()));
}

// A variant argument: a text, bytes or an integer; anything else is Null.
TAutomationVariant FromDBus(const QVariant& argument)
{
    const QVariant inner = argument.value<QDBusVariant>().variant();
    switch (inner.metaType().id()) {
    case QMetaType::QString:
        return TAutomationVariant::FromText(inner.toString());
    case QMetaType::QByteArray:
        return TAutomationVariant::FromBytes(inner.toByteArray());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return TAutomationVariant::FromInteger(inner.toInt());
    default:
        break;
    }
    return TAutomationVariant();
}

QVariant PropertyValue(const QString& name)
{
    if (name == u"ExceptionMsg"_s)
        return Borlex_COM_Bridge::ExceptionMsg();
    if (name == u"ExceptionValue"_s)
        return Borlex_COM_Bridge::ExceptionValue();
    if (name == u"MethodListAsString"_s)
        return Borlex_COM_Bridge::MethodListAsString();
    if (name == u"GraphicPageCount"_s)
        return Borlex_COM_Bridge::GraphicPageCount();
    if (name == u"GraphicWidth"_s)
        return Borlex_COM_Bridge::GraphicWidth();
    if (name == u"GraphicHeight"_s)
        return Borlex_COM_Bridge::GraphicHeight();
    if (name == u"ObjectManagerVisible"_s)
        return Borlex_COM_Bridge::ObjectManagerVisible();
    if (name == u"ProgressBarVisible"_s)
        return Borlex_COM_Bridge::ProgressBarVisible();
    return QVariant();
}

// The whole introspection of the object: its interface and the standard ones it answers.
QString IntrospectionDocument(const QString& interfaces)
{
    return u"<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
           u"\"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n"_s +
           interfaces +
           u"<interface name=\"org.freedesktop.DBus.Introspectable\">\n"
           u"  <method name=\"Introspect\"><arg name=\"xml_data\" type=\"s\" direction=\"out\"/></method>\n"
           u"</interface>\n"
           u"<interface name=\"org.freedesktop.DBus.Properties\">\n"
           u"  <method name=\"Get\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
           u"<arg name=\"property_name\" type=\"s\" direction=\"in\"/><arg name=\"value\" type=\"v\" "
           u"direction=\"out\"/></method>\n"
           u"  <method name=\"Set\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
           u"<arg name=\"property_name\" type=\"s\" direction=\"in\"/><arg name=\"value\" type=\"v\" "
           u"direction=\"in\"/></method>\n"
           u"  <method name=\"GetAll\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
           u"<arg name=\"values\" type=\"a{sv}\" direction=\"out\"/></method>\n"
           u"</interface>\n</node>\n"_s;
}

bool SendError(const QDBusConnection& connection, const QDBusMessage& message, QDBusError::ErrorType type,
               const QString& text)
{
    connection.send(message.createErrorReply(type, text));
    return true;
}

} // namespace TBorlexDBusApplicationDetail

using namespace TBorlexDBusApplicationDetail;

TBorlexDBusApplication::TBorlexDBusApplication(TUidLookup uidLookup) : FUidLookup(std::move(uidLookup))
{
    if (!FUidLookup) {
        FUidLookup = [](const QDBusConnection& connection, const QString& sender) -> uint {
            const QDBusConnectionInterface* bus = connection.interface();
            if (!bus)
                return uint(-1);
            const QDBusReply<uint> uid = bus->serviceUid(sender);
            return uid.isValid() ? uid.value() : uint(-1);
        };
    }
}

QString TBorlexDBusApplication::introspect(const QString& /*path*/) const
{
    QString xml = u"<interface name=\""_s + InterfaceName + u"\">\n"_s;
    for (const TMethod& method : Methods()) {
        xml += u"  <method name=\""_s + QString::fromUtf16(method.Name) + u"\">\n    "_s +
               Annotation(method.DispatchId) + u'\n';
        for (const TArgument& argument : method.In)
            xml += u"    <arg name=\"%1\" type=\"%2\" direction=\"in\"/>\n"_s.arg(
                QString::fromUtf16(argument.Name), QString::fromUtf16(argument.Type));
        for (const TArgument& argument : method.Out)
            xml += u"    <arg name=\"%1\" type=\"%2\" direction=\"out\"/>\n"_s.arg(
                QString::fromUtf16(argument.Name), QString::fromUtf16(argument.Type));
        xml += u"  </method>\n"_s;
    }
    for (const TProperty& property : Properties())
        xml += u"  <property name=\"%1\" type=\"%2\" access=\"%3\">%4</property>\n"_s.arg(
            QString::fromUtf16(property.Name), QString::fromUtf16(property.Type),
            property.Writable ? u"readwrite"_s : u"read"_s, Annotation(property.DispatchId));
    return xml + u"</interface>\n"_s;
}

bool TBorlexDBusApplication::CallerAllowed(const QDBusMessage& message,
                                           const QDBusConnection& connection) const
{
    return FUidLookup(connection, message.service()) == uint(::getuid());
}

bool TBorlexDBusApplication::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    if (!CallerAllowed(message, connection))
        return SendError(connection, message, QDBusError::AccessDenied,
                         u"Only the user who runs the program may drive it."_s);
    bool handled = false;
    // A failure the bridge does not keep itself goes back to the caller; it never ends the program.
    try {
        if (message.interface() == u"org.freedesktop.DBus.Introspectable"_s &&
            message.member() == u"Introspect"_s) {
            connection.send(message.createReply(IntrospectionDocument(introspect(message.path()))));
            handled = true;
        } else if (message.interface() == u"org.freedesktop.DBus.Properties"_s) {
            handled = HandleProperties(message, connection);
        } else if (message.interface().isEmpty() || message.interface() == InterfaceName) {
            handled = HandleMethod(message, connection);
        }
    } catch (const std::exception& e) {
        return SendError(connection, message, QDBusError::Failed,
                         TAutomationRequestScope::MaskSecrets(GetErrorMessageText(e, true)));
    } catch (...) {
        return SendError(connection, message, QDBusError::Failed, u"Unknown failure."_s);
    }
    if (!handled && message.isReplyRequired())
        return SendError(connection, message, QDBusError::UnknownMethod,
                         u"No member %1 of %2."_s.arg(message.member(), message.interface()));
    return true;
}

bool TBorlexDBusApplication::HandleProperties(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QList<QVariant> arguments = message.arguments();
    const QString member = message.member();
    if (member == u"GetAll"_s && message.signature() == u"s"_s) {
        QVariantMap values;
        // Reading every property (a proxy does it when it is made) leaves the last failure as it
        // was: a property read as a request clears it.
        const int32_t keptValue = AutomationState().AutomationErrorValue;
        const QString keptText = AutomationState().AutomationErrorText;
        if (arguments.at(0).toString() == InterfaceName || arguments.at(0).toString().isEmpty())
            for (const TProperty& property : Properties())
                values.insert(QString::fromUtf16(property.Name),
                              PropertyValue(QString::fromUtf16(property.Name)));
        AutomationState().AutomationErrorValue = keptValue;
        AutomationState().AutomationErrorText = keptText;
        connection.send(message.createReply(QVariant::fromValue(values)));
        return true;
    }
    if (member == u"Get"_s && message.signature() == u"ss"_s) {
        const QVariant value = PropertyValue(arguments.at(1).toString());
        if (!value.isValid())
            return SendError(connection, message, QDBusError::UnknownProperty, arguments.at(1).toString());
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
        return true;
    }
    if (member == u"Set"_s && message.signature() == u"ssv"_s) {
        const QString name = arguments.at(1).toString();
        const QVariant value = arguments.at(2).value<QDBusVariant>().variant();
        if (name != u"ObjectManagerVisible"_s && name != u"ProgressBarVisible"_s)
            return SendError(connection, message,
                             PropertyValue(name).isValid() ? QDBusError::PropertyReadOnly
                                                           : QDBusError::UnknownProperty,
                             name);
        if (value.metaType().id() != QMetaType::Bool)
            return SendError(connection, message, QDBusError::InvalidArgs, name);
        // A failure goes to the caller through the message's own answer of failures.
        if (name == u"ObjectManagerVisible"_s) {
            Borlex_COM_Bridge::SetObjectManagerVisible(value.toBool());
        } else {
            Borlex_COM_Bridge::SetProgressBarVisible(value.toBool());
        }
        connection.send(message.createReply());
        return true;
    }
    return false;
}

bool TBorlexDBusApplication::HandleMethod(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString member = message.member();
    const TMethod* method = nullptr;
    for (const TMethod& candidate : Methods())
        if (member == QString::fromUtf16(candidate.Name))
            method = &candidate;
    if (!method)
        return false;
    if (message.signature() != Signature(method->In))
        return SendError(
            connection, message, QDBusError::InvalidArgs,
            u"%1 takes (%2), not (%3)."_s.arg(member, Signature(method->In), message.signature()));
    const QList<QVariant> a = message.arguments();
    const auto s = [&](int i) { return a.at(i).toString(); };
    const auto n = [&](int i) { return a.at(i).toInt(); };
    QList<QVariant> reply;
    const auto variantReply = [&](const TAutomationVariant& value) {
        reply << value.IsNull() << ToDBus(value);
    };
    if (member == u"SelectLocation"_s) {
        reply << Borlex_COM_Bridge::SelectLocation(s(0), s(1), s(2), s(3), n(4));
    } else if (member == u"ExecuteMethod"_s) {
        reply << Borlex_COM_Bridge::ExecuteMethod(n(0));
    } else if (member == u"GetImage"_s) {
        int32_t pageCount = 0;
        const TAutomationVariant value = Borlex_COM_Bridge::GetImage(
            s(0), s(1), s(2), s(3), n(4), s(5), s(6), s(7), n(8), n(9), n(10), n(11), n(12), pageCount);
        reply << pageCount;
        variantReply(value);
    } else if (member == u"GetPrintFile"_s) {
        int32_t pageCount = 0;
        const TAutomationVariant value = Borlex_COM_Bridge::GetPrintFile(
            s(0), s(1), s(2), s(3), n(4), s(5), s(6), s(7), s(8), n(9), n(10), n(11), n(12), pageCount);
        reply << pageCount;
        variantReply(value);
    } else if (member == u"CreateObjectSelection"_s) {
        reply << Borlex_COM_Bridge::CreateObjectSelection(s(0), s(1), s(2), s(3), n(4), s(5), n(6), s(7));
    } else if (member == u"ExecuteMethodParams"_s) {
        reply << Borlex_COM_Bridge::ExecuteMethodParams(n(0), s(1));
    } else if (member == u"ExecuteZUBAXMethod"_s) {
        reply << Borlex_COM_Bridge::ExecuteZUBAXMethod(s(0));
    } else if (member == u"WDORequest"_s) {
        variantReply(Borlex_COM_Bridge::WDORequest(FromDBus(a.at(0))));
    } else if (member == u"DATARequest"_s) {
        variantReply(Borlex_COM_Bridge::DATARequest(s(0)));
    } else if (member == u"SelectObject"_s) {
        reply << Borlex_COM_Bridge::SelectObject(s(0));
    } else if (member == u"CloseApplication"_s) {
        reply << Borlex_COM_Bridge::CloseApplication();
    } else if (member == u"ReadObject"_s) {
        QString path = s(0);
        const TAutomationVariant value = Borlex_COM_Bridge::ReadObject(path);
        reply << path;
        variantReply(value);
    } else if (member == u"InsertObject"_s) {
        QString path = s(0);
        Borlex_COM_Bridge::InsertObject(path, FromDBus(a.at(1)));
        reply << path;
    } else if (member == u"ProduceData"_s) {
        int32_t resultType = 0;
        const TAutomationVariant value = Borlex_COM_Bridge::ProduceData(s(0), resultType);
        reply << resultType;
        variantReply(value);
    }
    connection.send(message.createReply(reply));
    return true;
}
