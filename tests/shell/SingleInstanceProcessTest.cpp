#include "TextTestPrinters.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SingleInstanceProcessTestDetail {

// A user of its own for the started programs: home, data, settings and run-time folders in a
// temporary folder, so that the test sees every file they write.
class TProgramUser
{
public:
    TProgramUser()
    {
        for (const char* sub : {"home", "data", "config", "run", "borlexdata"})
            QDir().mkpath(FRoot.filePath(QString::fromLatin1(sub)));
        QFile::setPermissions(FRoot.filePath(u"run"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FEnvironment = QProcessEnvironment::systemEnvironment();
        FEnvironment.insert(u"HOME"_s, FRoot.filePath(u"home"_s));
        FEnvironment.insert(u"XDG_DATA_HOME"_s, FRoot.filePath(u"data"_s));
        FEnvironment.insert(u"XDG_CONFIG_HOME"_s, FRoot.filePath(u"config"_s));
        FEnvironment.insert(u"XDG_RUNTIME_DIR"_s, FRoot.filePath(u"run"_s));
    }

    QString Path(const QString& name) const { return FRoot.filePath(name); }
    void SetEnvironment(const QString& name, const QString& value) { FEnvironment.insert(name, value); }
    QString DataArgument() const { return u"-af"_s + FRoot.filePath(u"borlexdata"_s); }

    std::unique_ptr<QProcess> Start(const QStringList& arguments) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(FEnvironment);
        process->setProgram(QStringLiteral(BORLEX_PROGRAM_FILE));
        process->setArguments(arguments);
        process->start();
        return process;
    }

    // Every file below the folder that contains the text.
    QStringList FilesContaining(const QByteArray& text) const
    {
        QStringList found;
        QDirIterator it(FRoot.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                found.append(file.fileName());
        }
        return found;
    }

private:
    QTemporaryDir FRoot;
    QProcessEnvironment FEnvironment;
};

// The program's output so far, read until it holds the text (the sanitizer build starts slowly).
bool WaitForOutput(QProcess& process, QByteArray& output, const QByteArray& text)
{
    const QDeadlineTimer deadline(120000);
    while (!output.contains(text) && !deadline.hasExpired()) {
        if (process.state() == QProcess::NotRunning) {
            output += process.readAllStandardOutput();
            break;
        }
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    return output.contains(text);
}

constexpr char Ready[] = "takes over what further starts hand over";

int Count(const QByteArray& text, const QByteArray& part)
{
    return static_cast<int>(text.count(part));
}

// Runs a further start to its end and returns its exit code; its output goes to output.
int RunFurtherStart(const TProgramUser& user, const QStringList& arguments, QByteArray& output)
{
    std::unique_ptr<QProcess> process = user.Start(arguments);
    if (!process->waitForFinished(120000))
        return -1;
    output = process->readAllStandardOutput() + process->readAllStandardError();
    return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
}

} // namespace SingleInstanceProcessTestDetail

using namespace SingleInstanceProcessTestDetail;

TEST(SingleInstanceProcess, FurtherStartsHandOverToTheRunningInstance)
{
    TProgramUser user;
    QFile graphic(user.Path(u"plan.wlo"_s));
    ASSERT_TRUE(graphic.open(QIODevice::WriteOnly));
    graphic.close();
    const QByteArray secret = "Password=s3cr3t-4711";

    std::unique_ptr<QProcess> first = user.Start({user.DataArgument()});
    QByteArray firstOutput;
    ASSERT_TRUE(WaitForOutput(*first, firstOutput, Ready)) << firstOutput.constData();

    // A file and a command: to the front, then open, then execute; the further start ends with 0.
    QByteArray output;
    EXPECT_EQ(RunFurtherStart(user, {graphic.fileName(), u"-emUsername=a&"_s + QString::fromLatin1(secret)},
                              output),
              0);
    EXPECT_FALSE(output.contains(secret));
    ASSERT_TRUE(WaitForOutput(*first, firstOutput, "Hand-over: run a command"));
    const qsizetype front = firstOutput.indexOf("Hand-over: to the front");
    const qsizetype open =
        firstOutput.indexOf(QByteArray(QByteArray("Hand-over: open ") + graphic.fileName().toUtf8()));
    const qsizetype execute = firstOutput.indexOf("Hand-over: run a command");
    EXPECT_TRUE(front >= 0 && open > front && execute > open) << firstOutput.constData();

    // Without arguments only to the front.
    EXPECT_EQ(RunFurtherStart(user, {}, output), 0);
    const QByteArray before = firstOutput;
    ASSERT_TRUE(WaitForOutput(*first, firstOutput, QByteArray(before + "Hand-over: to the front")));
    EXPECT_EQ(Count(firstOutput, "Hand-over: to the front"), 2);
    EXPECT_EQ(Count(firstOutput, "Hand-over: open"), 1);
    EXPECT_EQ(Count(firstOutput, "Hand-over: run a command"), 1);

    // A service instance runs beside the desktop one.
    std::unique_ptr<QProcess> service = user.Start({u"-service"_s, user.DataArgument()});
    QByteArray serviceOutput;
    EXPECT_TRUE(WaitForOutput(*service, serviceOutput, Ready)) << serviceOutput.constData();
    service->terminate();
    EXPECT_TRUE(service->waitForFinished(60000));

    // Killed without a chance to clean up: the next start becomes the first.
    first->kill();
    ASSERT_TRUE(first->waitForFinished(60000));
    std::unique_ptr<QProcess> next = user.Start({user.DataArgument()});
    QByteArray nextOutput;
    EXPECT_TRUE(WaitForOutput(*next, nextOutput, Ready)) << nextOutput.constData();
    next->terminate();
    EXPECT_TRUE(next->waitForFinished(60000));
    EXPECT_EQ(next->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next->exitCode(), 0);

    // The command text with its password went nowhere: not into output, settings or files.
    EXPECT_FALSE(firstOutput.contains(secret));
    EXPECT_EQ(user.FilesContaining(secret), QStringList());
}

// Once started, the program serves other programs of its user on their session bus (a bus of the
// test's own here), and the service goes with the program.
TEST(SingleInstanceProcess, TheStartedProgramServesAutomationOnTheSessionBus)
{
    QProcess daemon;
    daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
    // scripts/setup installs the daemon and dbus-send.
    ASSERT_TRUE(daemon.waitForStarted(10000)) << "dbus-daemon: " << daemon.errorString().toStdString();
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(daemon.readLine().trimmed());
    ASSERT_FALSE(address.isEmpty());
    const auto send = [&address](const QStringList& call) {
        QProcess process;
        process.start(u"dbus-send"_s, QStringList{u"--bus="_s + address, u"--print-reply"_s,
                                                  u"--dest=org.borlex.Borlex"_s, u"/BorlexApplication"_s} +
                                          call);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    };

    TProgramUser user;
    user.SetEnvironment(u"DBUS_SESSION_BUS_ADDRESS"_s, address);
    std::unique_ptr<QProcess> program = user.Start({user.DataArgument()});
    QByteArray output;
    ASSERT_TRUE(WaitForOutput(*program, output, Ready)) << output.constData();

    EXPECT_TRUE(
        send({u"org.borlex.IBorlexApplication.ExecuteMethod"_s, u"int32:-1"_s}).contains(u"int32 0"_s));
    const QString property =
        send({u"org.freedesktop.DBus.Properties.Get"_s, u"string:org.borlex.IBorlexApplication"_s,
              u"string:ProgressBarVisible"_s});
    EXPECT_TRUE(property.contains(u"boolean true"_s)) << property.toStdString();
    const QString failed = send({u"org.borlex.IBorlexApplication.DATARequest"_s, u"string:[Params]"_s});
    EXPECT_TRUE(failed.contains(u"boolean true"_s)) << failed.toStdString();
    const QString value = send({u"org.freedesktop.DBus.Properties.Get"_s,
                                u"string:org.borlex.IBorlexApplication"_s, u"string:ExceptionValue"_s});
    EXPECT_TRUE(value.contains(u"int32 1"_s)) << value.toStdString();

    program->terminate();
    ASSERT_TRUE(program->waitForFinished(60000));
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_TRUE(send({u"org.borlex.IBorlexApplication.ExecuteMethod"_s, u"int32:-1"_s})
                    .contains(u"org.freedesktop.DBus.Error.ServiceUnknown"_s))
        << "the name went with the program";
    daemon.terminate();
    daemon.waitForFinished(10000);
}
