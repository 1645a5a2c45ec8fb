// A call of an automation client starts the program when it does not run: the session bus (a bus
// of the test's own, whose services are the build's activation files) starts it hidden, the call is
// answered, and the program ends when the client closes it.
#include "TW_OutsideTools.h"
#include "ZubaxTestSite.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

using namespace Qt::StringLiterals;

namespace DBusActivationTestDetail {

// The start of the sanitizer build with its first installation of the system library is slow.
constexpr int StartMs = 240000;

class TActivatingBus
{
public:
    TActivatingBus()
    {
        for (const char* sub : {"home", "data", "config", "run"})
            QDir().mkpath(FRoot.filePath(QString::fromLatin1(sub)));
        QFile::setPermissions(FRoot.filePath(u"run"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(FRoot.filePath(u"session.conf"_s));
        EXPECT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(
            QStringLiteral(
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig>\n  <type>session</type>\n  <listen>unix:tmpdir=/tmp</listen>\n"
                "  <auth>EXTERNAL</auth>\n  <servicedir>%1</servicedir>\n"
                "  <limit name=\"service_start_timeout\">%2</limit>\n"
                "  <policy context=\"default\">\n    <allow send_destination=\"*\"/>\n"
                "    <allow receive_sender=\"*\"/>\n    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n")
                .arg(QStringLiteral(BORLEX_DBUS_SERVICE_DIR))
                .arg(StartMs)
                .toUtf8());
        config.close();
        // The started program takes the bus's environment: a user of its own in the folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, FRoot.filePath(u"home"_s));
        environment.insert(u"XDG_DATA_HOME"_s, FRoot.filePath(u"data"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, FRoot.filePath(u"config"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, FRoot.filePath(u"run"_s));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        FDaemon.setProcessEnvironment(environment);
        FDaemon.start(u"dbus-daemon"_s,
                      {u"--config-file="_s + config.fileName(), u"--nofork"_s, u"--print-address=1"_s});
        EXPECT_TRUE(FDaemon.waitForStarted(10000)) << "dbus-daemon: " << FDaemon.errorString().toStdString();
        EXPECT_TRUE(FDaemon.waitForReadyRead(10000));
        Address = QString::fromUtf8(FDaemon.readLine().trimmed());
    }
    ~TActivatingBus()
    {
        // A program that did not end when it was asked to is ended here.
        if (ProgramPid > 0 && ::kill(ProgramPid, 0) == 0) {
            ::kill(ProgramPid, SIGTERM);
            QThread::msleep(2000);
        }
        FDaemon.terminate();
        FDaemon.waitForFinished(10000);
    }
    TActivatingBus(const TActivatingBus&) = delete;
    TActivatingBus& operator=(const TActivatingBus&) = delete;

    // dbus-send's call to the destination (the program's service unless named).
    TOutsideToolRun Send(const QStringList& call, const QString& destination = u"org.borlex.Borlex"_s,
                         const QString& path = u"/BorlexApplication"_s) const
    {
        return RunOutsideTool(u"dbus-send"_s,
                              QStringList{u"--bus="_s + Address, u"--print-reply"_s,
                                          u"--reply-timeout="_s + QString::number(StartMs),
                                          u"--dest="_s + destination, path} +
                                  call,
                              StartMs + 10000);
    }
    QString Path(const QString& name) const { return FRoot.filePath(name); }
    // The process that serves the program's name; 0 when none does.
    pid_t ServingProcess() const
    {
        const QRegularExpressionMatch pid =
            QRegularExpression(u"uint32 (\\d+)"_s)
                .match(Send({u"org.freedesktop.DBus.GetConnectionUnixProcessID"_s,
                             u"string:org.borlex.Borlex"_s},
                            u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s)
                           .Output);
        return pid.hasMatch() ? static_cast<pid_t>(pid.captured(1).toLongLong()) : 0;
    }
    // Asks the program to close and waits until it has ended; true when it did.
    bool Close()
    {
        const TOutsideToolRun close = Send({u"org.borlex.IBorlexApplication.CloseApplication"_s});
        if (!close.Output.contains(u"int32 0"_s))
            return false;
        const QDeadlineTimer deadline(60000);
        while ((NameHasOwner() || ::kill(ProgramPid, 0) == 0) && !deadline.hasExpired())
            QThread::msleep(200);
        return !NameHasOwner() && ::kill(ProgramPid, 0) != 0;
    }
    bool NameHasOwner() const
    {
        return Send({u"org.freedesktop.DBus.NameHasOwner"_s, u"string:org.borlex.Borlex"_s},
                    u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s)
            .Output.contains(u"boolean true"_s);
    }

    QString Address;
    pid_t ProgramPid = 0;

private:
    QTemporaryDir FRoot;
    QProcess FDaemon;
};

} // namespace DBusActivationTestDetail

using namespace DBusActivationTestDetail;

TEST(DBusActivation, ACallStartsTheProgramHiddenAndClosingItEndsIt)
{
    // The build writes the activation file of the program it builds.
    QFile service(QDir(QStringLiteral(BORLEX_DBUS_SERVICE_DIR)).filePath(u"org.borlex.Borlex.service"_s));
    ASSERT_TRUE(service.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(service.readAll());
    EXPECT_TRUE(text.contains(u"Name=org.borlex.Borlex\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Exec="_s + QStringLiteral(BORLEX_PROGRAM_FILE) + u" -automation\n"_s))
        << text.toStdString();

    TActivatingBus bus;
    ASSERT_FALSE(bus.Address.isEmpty());
    EXPECT_FALSE(bus.NameHasOwner());

    const TOutsideToolRun first = bus.Send({u"org.borlex.IBorlexApplication.ExecuteMethod"_s, u"int32:-1"_s});
    ASSERT_TRUE(OutsideToolSucceeded(first));
    EXPECT_TRUE(first.Output.contains(u"int32 0"_s)) << first.Output.toStdString();
    ASSERT_TRUE(bus.NameHasOwner());
    bus.ProgramPid = bus.ServingProcess();
    ASSERT_GT(bus.ProgramPid, 0);

    // Started by the bus, the program shows no window; its progress display is on.
    for (const auto& [property, value] : {std::pair{u"ObjectManagerVisible"_s, u"boolean false"_s},
                                          std::pair{u"ProgressBarVisible"_s, u"boolean true"_s}}) {
        const TOutsideToolRun read =
            bus.Send({u"org.freedesktop.DBus.Properties.Get"_s, u"string:org.borlex.IBorlexApplication"_s,
                      u"string:"_s + property});
        EXPECT_TRUE(read.Output.contains(value))
            << property.toStdString() << ": " << read.Output.toStdString();
    }

    EXPECT_TRUE(bus.Close()) << "the program ended with its service";
}

// The outside measurement system's request reaches the program the bus starts: the borehole layers
// of its SQLite file are classified by the layer-query file into its destination table.
TEST(DBusActivation, TheStartedProgramClassifiesTheLayersOfAnOutsideDatabase)
{
    using ZubaxTestSiteDetail::TZubaxSite;
    TActivatingBus bus;
    ASSERT_FALSE(bus.Address.isEmpty());
    // The first start installs the system library into the user's program-data folder.
    ASSERT_TRUE(bus.Send({u"org.borlex.IBorlexApplication.ExecuteMethod"_s, u"int32:-1"_s})
                    .Output.contains(u"int32 0"_s));
    bus.ProgramPid = bus.ServingProcess();
    ASSERT_TRUE(bus.Close());

    // The user installs the SEP 3 object type and offers the service.
    const QDir data(bus.Path(u"data/borlex"_s));
    const QString library = data.filePath(u"SYSLIB"_s);
    LoadSystemObjectTypeDefinitions(library);
    TZubaxSite::AddSEP3ObjectType(*SystemObjectTypeDefinitions());
    SystemObjectTypeDefinitions()->SaveUpdates(library);
    FreeSystemObjectTypeDefinitions();
    const QStringList inis = data.entryList({u"BORLEX.INI"_s}, QDir::Files);
    ASSERT_EQ(inis.size(), 1);
    QFile ini(data.filePath(inis.first()));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("\r\n[Automation]\r\nLayerQueryServer=1\r\n");
    ini.close();

    const QString source = bus.Path(u"source.db"_s);
    const QString destination = bus.Path(u"destination.db"_s);
    TZubaxSite::SaveSEP3LayerQuery(bus.Path(u"SEP3.WLQ"_s));
    TZubaxSite::CreateTables(source, destination);
    TZubaxSite::Sql(source, u"INSERT INTO SCHICHTEN VALUES (4, 2, 3.5, 'G', 'P4'), (4, 2, 1.5, 'S', 'P4'),"
                            u" (9, 1, 2.0, 'G', 'P9');"_s);
    const TOutsideToolRun run =
        bus.Send({u"org.borlex.IBorlexApplication.ExecuteZUBAXMethod"_s,
                  u"string:"_s + TZubaxSite::RequestFor(bus.Path(u"SEP3.WLQ"_s), source, destination)});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    bus.ProgramPid = bus.ServingProcess();
    EXPECT_TRUE(run.Output.contains(
        QRegularExpression(u"string \"\\[ResultOK\\]\\s+InRecordCount=3\\s+OutRecordCount=3\\s+\""_s)))
        << run.Output.toStdString();
    // Borehole 4 sorted by depth: sand to 1.5 m, gravel from 1.5 to 3.5 m; borehole 9 gravel to 2 m.
    EXPECT_EQ(TZubaxSite::Sql(destination,
                              u"SELECT ERG_ID, DEPTHFROM, DEPTHTO, THICKNESS, RES_ID, RES_NAME, BOHRUNG"
                              u" FROM ERGEBNIS ORDER BY rowid"_s),
              u"Z-42|0.0|1.5|1.5|2|Sand|P4\nZ-42|1.5|3.5|2.0|1|Kies|P4\nZ-42|0.0|2.0|2.0|1|Kies|P9"_s);
    EXPECT_TRUE(bus.Close());
}
