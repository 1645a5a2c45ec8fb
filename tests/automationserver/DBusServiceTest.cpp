/*
 * Serves the automation object from the test process on a private session bus and calls it with
 * dbus-send as a separate program. Setup starts the daemon, reads its address and connects; a test
 * then creates the application object, registers it with Serve and makes its calls with Send.
 * Because server and test are one process, Send has to keep the event loop running while it waits.
 * The tests can also read the automation state directly and compare it with what came over the
 * bus.
 */
#include "PortalTestLayout.h"
#include "TW_OutsideTools.h"
#include "ZubaxTestSite.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "automationserver/dbus/TBorlexDBusApplication.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace DBusServiceTestDetail {

// A session bus of the test's own (tests/fixtures/automation/session.conf) with the automation
// object served on it from this process, and dbus-send as the other program that calls it.
class DBusService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // scripts/setup installs the daemon and dbus-send; a missing one fails the test.
        FDaemon.start(u"dbus-daemon"_s, {u"--config-file="_s + QStringLiteral(BORLEX_DBUS_SESSION_CONF),
                                         u"--nofork"_s, u"--print-address=1"_s});
        ASSERT_TRUE(FDaemon.waitForStarted(10000)) << "dbus-daemon: " << FDaemon.errorString().toStdString();
        // The daemon prints its address to standard output, descriptor 1, as a single line;
        // without it there is nothing to connect to.
        ASSERT_TRUE(FDaemon.waitForReadyRead(10000));
        Address = QString::fromUtf8(FDaemon.readLine().trimmed());
        ASSERT_FALSE(Address.isEmpty());
        // Qt keeps the connection under this name and returns the existing one if the name is used
        // again, which is why TearDown must disconnect it.
        FConnection =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(Address, ConnectionName()));
        ASSERT_TRUE(FConnection->isConnected()) << FConnection->lastError().message().toStdString();
        AutomationState() = TAutomationState();
    }

    void TearDown() override
    {
        // SetUp may have ended before there was a connection; the daemon is still stopped below.
        if (FConnection) {
            FConnection->unregisterObject(TBorlexDBusApplication::ObjectPath);
            // Qt closes a connection only when its last handle is gone, so this one is dropped
            // before the disconnect. Otherwise the next test could get the connection to a bus
            // that has ended.
            FConnection.reset();
            QDBusConnection::disconnectFromBus(ConnectionName());
        }
        FDaemon.terminate();
        FDaemon.waitForFinished(10000);
        AutomationState() = TAutomationState();
    }

    static QString ConnectionName() { return u"borlex-automation-test"_s; }

    // The application is only referred to, so it has to live as long as calls are made; the tests
    // keep it as a local variable.
    void Serve(TBorlexDBusApplication& application)
    {
        // The object comes before the name: a caller that finds the service also finds the object.
        ASSERT_TRUE(FConnection->registerVirtualObject(TBorlexDBusApplication::ObjectPath, &application));
        ASSERT_TRUE(FConnection->registerService(TBorlexDBusApplication::ServiceName));
    }

    // dbus-send's call of the member, while this process serves it.
    TOutsideToolRun Send(const QStringList& call)
    {
        TOutsideToolRun run;
        const QStringList arguments = QStringList{u"--bus="_s + Address, u"--print-reply"_s,
                                                  u"--dest="_s + TBorlexDBusApplication::ServiceName,
                                                  TBorlexDBusApplication::ObjectPath} +
                                      call;
        run.Command = u"dbus-send "_s + arguments.join(u' ');
        QProcess process;
        process.start(u"dbus-send"_s, arguments);
        run.Started = process.waitForStarted(10000);
        QElapsedTimer timer;
        timer.start();
        // The call is answered by this very process. Simply waiting for dbus-send would block the
        // answer it waits for, so events are handled in between, for 60 seconds at most.
        while (run.Started && process.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // processEvents returns at once when nothing is pending; this short wait keeps the
            // loop from spinning.
            process.waitForFinished(10);
        }
        // A call still running at the time limit gets -1, so it cannot be taken for a success.
        run.ExitCode = process.state() == QProcess::NotRunning ? process.exitCode() : -1;
        run.Output = QString::fromUtf8(process.readAllStandardOutput());
        // dbus-send writes the names of D-Bus errors here, and the tests of refused calls look for
        // them.
        run.Errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // dbus-send wants interface and member in one word, as in
    // org.borlex.IBorlexApplication.GetImage.
    QString Member(const QString& name) const { return TBorlexDBusApplication::InterfaceName + u'.' + name; }

    QString Address;
    QTemporaryDir Folder;

private:
    QProcess FDaemon;
    std::unique_ptr<QDBusConnection> FConnection;
};

// The bytes of a reply's "array of bytes [ 89 50 ... ]".
QByteArray ReplyBytes(const QString& output)
{
    const qsizetype open = output.indexOf(u"array of bytes ["_s);
    const qsizetype close = output.indexOf(u']', open);
    // A reply without a byte array gives empty bytes, which do not match a picture.
    if (open < 0 || close < 0)
        return QByteArray();
    QByteArray bytes;
    // The opening text is 16 characters long, so the numbers start at open + 16. They are split at
    // any white space because the array runs over several lines; "89 50" becomes the two bytes
    // 0x89 and 0x50.
    for (const QString& hex :
         output.mid(open + 16, close - open - 16).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
        bytes.append(char(hex.toInt(nullptr, 16)));
    return bytes;
}

} // namespace DBusServiceTestDetail

using namespace DBusServiceTestDetail;

TEST_F(DBusService, TheInterfaceShowsItsMembersAndProperties)
{
    TBorlexDBusApplication application;
    Serve(application);
    const TOutsideToolRun run = Send({u"org.freedesktop.DBus.Introspectable.Introspect"_s});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    // The XML is printed as one quoted string and has quotes of its own, so it is cut at the first
    // and the last one. With these at 10 and 50 it is the 39 characters from 11 on.
    const qsizetype start = run.Output.indexOf(u'"');
    const qsizetype end = run.Output.lastIndexOf(u'"');
    ASSERT_GT(end, start);
    QFile xml(QDir(Folder.path()).filePath(u"introspection.xml"_s));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(run.Output.mid(start + 1, end - start - 1).toUtf8());
    xml.close();
    // Written out instead of taken from the class, so a changed interface name is noticed; clients
    // rely on it.
    const QString interface = u"//interface[@name='org.borlex.IBorlexApplication']"_s;
    // Each entry is an XPath expression and the text xmllint prints for it, so numbers are
    // compared as strings. The 13 inputs of GetImage are the arguments the picture test sends; the
    // page count is not one of them, as it comes back in the reply.
    const std::pair<QString, QString> counts[] = {
        {u"count(%1/method)"_s.arg(interface), u"14"_s},
        {u"count(%1/property)"_s.arg(interface), u"8"_s},
        {u"count(%1/property[@access='readwrite'])"_s.arg(interface), u"2"_s},
        {u"count(%1/method[@name='GetImage']/arg[@direction='in'])"_s.arg(interface), u"13"_s},
        {u"string(%1/method[@name='GetImage']/annotation[@name='org.borlex.DispatchId']/@value)"_s.arg(
             interface),
         u"8"_s},
        {u"string(%1/method[@name='ProduceData']/arg[@direction='out'][1]/@name)"_s.arg(interface),
         u"ResultType"_s},
    };
    for (const auto& [path, expected] : counts) {
        // With --nonet xmllint fetches nothing from the network, such as a DTD the XML may name.
        const TOutsideToolRun count =
            RunOutsideTool(u"xmllint"_s, {u"--nonet"_s, u"--xpath"_s, path, xml.fileName()});
        ASSERT_TRUE(OutsideToolSucceeded(count)) << path.toStdString();
        EXPECT_EQ(count.Output.trimmed(), expected) << path.toStdString();
    }
}

TEST_F(DBusService, MembersAndPropertiesAnswerOverTheBus)
{
    TBorlexDBusApplication application;
    Serve(application);
    TOutsideToolRun run = Send({Member(u"ExecuteMethod"_s), u"int32:-1"_s});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    EXPECT_TRUE(run.Output.contains(u"int32 0"_s)) << run.Output.toStdString();
    run = Send({u"org.freedesktop.DBus.Properties.Get"_s,
                u"string:"_s + TBorlexDBusApplication::InterfaceName, u"string:ExceptionValue"_s});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    // Properties.Get wraps its value in a variant, so the number is looked for behind that word.
    EXPECT_TRUE(run.Output.contains(QRegularExpression(u"variant\\s+int32 0"_s))) << run.Output.toStdString();

    // A bad request answers Null, and its value is read afterwards.
    run = Send({Member(u"DATARequest"_s), u"string:[Params]"_s});
    // For D-Bus the call has succeeded: a bad request is no bus error but a normal reply with its
    // Null flag set.
    ASSERT_TRUE(OutsideToolSucceeded(run));
    EXPECT_TRUE(run.Output.contains(u"boolean true"_s)) << run.Output.toStdString();
    run = Send({u"org.freedesktop.DBus.Properties.Get"_s,
                u"string:"_s + TBorlexDBusApplication::InterfaceName, u"string:ExceptionValue"_s});
    // Each dbus-send is a client of its own, so the value has to be kept on the server's side from
    // one call to the next.
    EXPECT_TRUE(run.Output.contains(QRegularExpression(u"variant\\s+int32 1"_s))) << run.Output.toStdString();
    run = Send({u"org.freedesktop.DBus.Properties.Get"_s,
                u"string:"_s + TBorlexDBusApplication::InterfaceName, u"string:ExceptionMsg"_s});
    EXPECT_TRUE(run.Output.contains(u"ProduceData"_s)) << run.Output.toStdString();

    // The writable switch reads what was written; a read-only property is refused.
    run =
        Send({u"org.freedesktop.DBus.Properties.Set"_s, u"string:"_s + TBorlexDBusApplication::InterfaceName,
              u"string:ProgressBarVisible"_s, u"variant:boolean:false"_s});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    // The server runs in this process, so the effect of the write can be read without another
    // call.
    EXPECT_FALSE(AutomationState().ProgressBarEnabled);
    run =
        Send({u"org.freedesktop.DBus.Properties.Set"_s, u"string:"_s + TBorlexDBusApplication::InterfaceName,
              u"string:ExceptionValue"_s, u"variant:int32:5"_s});
    EXPECT_NE(run.ExitCode, 0);
    // The 1 comes from the bad request above; a write that got through would have left 5.
    EXPECT_EQ(AutomationState().AutomationErrorValue, 1);

    // Arguments of the wrong kind are refused before the member runs.
    run = Send({Member(u"ExecuteMethod"_s), u"string:-1"_s});
    // The text "-1" is not turned into a number, although it would read as one.
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_TRUE(run.Errors.contains(u"InvalidArgs"_s)) << run.Errors.toStdString();
}

TEST_F(DBusService, APictureOverTheBusHasTheBytesOfTheCallInTheProgram)
{
    auto layout = PortalBoxLayout();
    const QString file = QDir(Folder.path()).filePath(u"B.WLO"_s);
    // The layout is named to GetImage by its path, so both calls below draw from the same file.
    layout->SaveToFile(file);

    int32_t pageCount = 0;
    // The direct call gives the bytes to compare with. It is made first, so a failure of the
    // drawing itself ends the test before the bus is involved.
    const TAutomationVariant local =
        Borlex_COM_Bridge::GetImage(QString(), QString(), QString(), QString(), -1, QString(), file,
                                    QString(), 11, 300, 70, 0, 1, pageCount);
    ASSERT_EQ(local.Kind, TAutomationVariant::avk_Bytes) << Borlex_COM_Bridge::ExceptionMsg().toStdString();

    TBorlexDBusApplication application;
    Serve(application);
    // The same values in the same order as in the direct call, with only the page count variable
    // left out.
    const TOutsideToolRun run =
        Send({Member(u"GetImage"_s), u"string:"_s, u"string:"_s, u"string:"_s, u"string:"_s, u"int32:-1"_s,
              u"string:"_s, u"string:"_s + file, u"string:"_s, u"int32:11"_s, u"int32:300"_s, u"int32:70"_s,
              u"int32:0"_s, u"int32:1"_s});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    EXPECT_TRUE(run.Output.contains(u"int32 1"_s)) << "the page count";
    // This is the Null flag of the result: false means that it holds a picture.
    EXPECT_TRUE(run.Output.contains(u"boolean false"_s));
    // The comparison needs two drawings of one layout to be equal byte for byte, so nothing that
    // changes from run to run may get into the picture.
    EXPECT_EQ(ReplyBytes(run.Output), local.Bytes);
}

TEST_F(DBusService, CallersOfAnotherUserAreRefused)
{
    int asked = 0;
    // The constructor takes the function that finds a caller's user. This one answers with a
    // number one above the process's own, so the caller counts as somebody else.
    TBorlexDBusApplication application([&asked](const QDBusConnection&, const QString& sender) {
        ++asked;
        EXPECT_TRUE(sender.startsWith(u':')) << "the caller's unique name";
        return uint(::getuid()) + 1;
    });
    Serve(application);
    // A mark that has to survive: a call that ran and set the error value would replace it.
    AutomationState().AutomationErrorValue = 4;
    for (const QStringList& call :
         {QStringList{Member(u"ExecuteMethod"_s), u"int32:-1"_s},
          QStringList{u"org.freedesktop.DBus.Properties.Get"_s,
                      u"string:"_s + TBorlexDBusApplication::InterfaceName, u"string:ExceptionValue"_s}}) {
        const TOutsideToolRun run = Send(call);
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_TRUE(run.Errors.contains(u"org.freedesktop.DBus.Error.AccessDenied"_s))
            << run.Errors.toStdString();
    }
    // The user is looked up once for each call, for reading a property just as for a method.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(AutomationState().AutomationErrorValue, 4) << "nothing ran";
}

// The outside measurement system sends its request over the bus and finds the classified layers in
// its destination table.
TEST_F(DBusService, TheLayerQueryServiceAnswersOverTheBus)
{
    ZubaxTestSiteDetail::TZubaxSite site;
    // A layer is stored with its lower depth only: sand down to 0.8 m and gravel down to 2.0 m in
    // borehole K1.
    ZubaxTestSiteDetail::TZubaxSite::Sql(
        site.Source(), u"INSERT INTO SCHICHTEN VALUES (12, 3, 0.8, 'S', 'K1'), (12, 3, 2.0, 'G', 'K1');"_s);
    TBorlexDBusApplication application;
    Serve(application);
    const TOutsideToolRun run = Send({Member(u"ExecuteZUBAXMethod"_s), u"string:"_s + site.Request()});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    EXPECT_TRUE(run.Output.contains(
        QRegularExpression(u"string \"\\[ResultOK\\]\\s+InRecordCount=2\\s+OutRecordCount=2\\s+\""_s)))
        << run.Output.toStdString();
    // The upper depth is taken from the layer above: 0.0 to 0.8 m is sand and 0.8 to 2.0 m gravel.
    // Ordering by rowid shows the rows as they were written.
    EXPECT_EQ(ZubaxTestSiteDetail::TZubaxSite::Sql(
                  site.Destination(),
                  u"SELECT DEPTHFROM, DEPTHTO, RES_NAME, BOHRUNG FROM ERGEBNIS ORDER BY rowid"_s),
              u"0.0|0.8|Sand|K1\n0.8|2.0|Kies|K1"_s);

    // A request the service refuses comes back as its text.
    const TOutsideToolRun refused =
        Send({Member(u"ExecuteZUBAXMethod"_s),
              u"string:"_s + site.Request({{u"ZUBAXExecute/LocTypeDesc"_s, u"abdbsep3"_s}})});
    // Only one entry of an otherwise accepted request was replaced, so the refusal is due to that
    // entry. It arrives as an ordinary reply and not as a bus error, so dbus-send still succeeds.
    ASSERT_TRUE(OutsideToolSucceeded(refused));
    EXPECT_TRUE(refused.Output.contains(u"LocTypeDesc \"abdbsep3\" ung"_s)) << refused.Output.toStdString();
}
