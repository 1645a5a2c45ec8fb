// The outside program of a command-line plug-in, without any window: argument lists, the password
// in the environment only, waiting, and programs that cannot run.
#include "database/plugins/TPluginProcess.h"
#include "foundation/errors/EBorlexError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PluginProcessTestDetail {

// A plug-in program that writes its arguments (one per line, in brackets) and the password
// variable into "out.txt" beside it; with a file "hold" beside it, it waits until that is gone.
QString WriteRecorder(const QString& folder)
{
    const QString file = folder + u"/recorder.sh"_s;
    QFile script(file);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "dir=$(dirname \"$0\")\n"
                 "while [ -f \"$dir/hold\" ]; do sleep 0.05; done\n"
                 "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$dir/out.tmp\"\n"
                 "printf 'PW=%s\\n' \"$BORLEX_PLUGIN_PASSWORD\" >> \"$dir/out.tmp\"\n"
                 "mv \"$dir/out.tmp\" \"$dir/out.txt\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return file;
}

QString WaitForOutput(const QString& folder)
{
    QDeadlineTimer deadline(15000);
    QFile out(folder + u"/out.txt"_s);
    while (!out.exists() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()) : QString();
}

} // namespace PluginProcessTestDetail

using namespace PluginProcessTestDetail;

TEST(PluginProcess, ArgumentsGoAsTheyAreAndThePasswordOnlyIntoTheEnvironment)
{
    QTemporaryDir dir;
    const QString program = WriteRecorder(dir.path());
    // No shell reads the arguments: quotes, blanks and semicolons arrive unchanged.
    const QStringList arguments{u" "_s, u"10"_s, u"20"_s, u"2"_s, u"a \"b\"; rm -rf x"_s, u"$HOME"_s};
    auto* process = new TPluginProcess(program, arguments, u"s3cret pw"_s, false);
    process->Start();
    const QString out = WaitForOutput(dir.path());
    EXPECT_EQ(out, u"[ ]\n[10]\n[20]\n[2]\n[a \"b\"; rm -rf x]\n[$HOME]\nPW=s3cret pw\n"_s);
    EXPECT_FALSE(process->CommandLine().contains(u"s3cret"_s));
}

TEST(PluginProcess, AWaitedProgramReportsItsEndOnce)
{
    QTemporaryDir dir;
    const QString program = WriteRecorder(dir.path());
    QFile hold(dir.path() + u"/hold"_s);
    ASSERT_TRUE(hold.open(QIODevice::WriteOnly));
    hold.close();
    int ended = 0;
    QPointer<TPluginProcess> process = new TPluginProcess(program, {u"x"_s}, QString(), true);
    process->OnFinished = [&ended] { ++ended; };
    process->Start();
    EXPECT_TRUE(process->Running());
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 0) << "the program still runs";
    ASSERT_TRUE(QFile::remove(hold.fileName()));
    QDeadlineTimer deadline(15000);
    while (process && !deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(process.isNull()) << "the object frees itself after the end";
    EXPECT_EQ(WaitForOutput(dir.path()), u"[x]\nPW=\n"_s);
}

// A caller that stops waiting clears the handler: the program runs on and reports to nobody.
TEST(PluginProcess, ADetachedWaitReportsToNobody)
{
    QTemporaryDir dir;
    const QString program = WriteRecorder(dir.path());
    QFile hold(dir.path() + u"/hold"_s);
    ASSERT_TRUE(hold.open(QIODevice::WriteOnly));
    hold.close();
    bool ended = false;
    QPointer<TPluginProcess> process = new TPluginProcess(program, {}, QString(), true);
    process->OnFinished = [&ended] { ended = true; };
    process->Start();
    process->OnFinished = nullptr;
    ASSERT_TRUE(QFile::remove(hold.fileName()));
    EXPECT_EQ(WaitForOutput(dir.path()), u"PW=\n"_s);
    QDeadlineTimer deadline(15000);
    while (process && !deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_FALSE(ended);
    EXPECT_TRUE(process.isNull());
}

TEST(PluginProcess, ProgramsThatCannotRunAreRefusedWithTheCommandLineAndTheReason)
{
    QTemporaryDir dir;
    const QString notExecutable = dir.path() + u"/plain.txt"_s;
    QFile file(notExecutable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    struct TCase
    {
        const char* What;
        QString Program;
        bool Wait;
    };
    const std::vector<TCase> cases{
        {"folder", dir.path(), false},
        {"folder, waiting", dir.path(), true},
        {"not executable", notExecutable, false},
        {"missing", dir.path() + u"/none"_s, true},
        {"empty", QString(), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto process =
            std::make_unique<TPluginProcess>(c.Program, QStringList{u"a b"_s}, u"Zq9secret"_s, c.Wait);
        try {
            process->Start();
            ADD_FAILURE() << "started";
        } catch (const EBorlexError& error) {
            const QString text = error.Message();
            const QStringList lines = text.split(u'\n');
            ASSERT_GE(lines.size(), 2) << text.toStdString();
            EXPECT_EQ(lines.first(), process->CommandLine());
            EXPECT_TRUE(c.Program.isEmpty() || lines.first().contains(c.Program));
            EXPECT_FALSE(lines.last().isEmpty());
            EXPECT_FALSE(text.contains(u"Zq9secret"_s));
        }
    }
}
