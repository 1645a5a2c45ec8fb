// The program's start installs every hook a lower layer declares for a higher one, except those
// that wait for a subsystem not yet built; those are listed with the issue that installs them, and
// a listed one that the start installs after all is a row to remove.
#include "ProgramStartChild.h"
#include "TBorlexWindowDriver.h"
#include "TestChildProcess.h"

#include "foundation/hooks/TBorlexHook.h"
#include "shell/start/TW_SystemLibraryLoad.h"
#include "shell/start/TW_WaitingWork.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QProcess>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace HookInstallationTestDetail {

constexpr char ChildName[] = "HookInstallationStart";

// The child: the program's start as app/main.cpp runs it (its system-library steps, then its
// windows on a program-data folder of its own), then one line per hook: its state, a tab, its name.
int StartAndListHooks(const QString&)
{
    QTextStream out(stdout);
    TBorlexWindowDriver driver;
    if (!StartTheProgramInChild(driver, out))
        return 2;
    for (const TBorlexHookRegistry::TEntry& hook : TBorlexHookRegistry::Hooks()) {
        const char* state = hook.IsInstalled()           ? "installed"
                            : hook.Default == bhd_Serves ? "serves"
                                                         : "quiet";
        out << state << '\t' << hook.Name << Qt::endl;
    }
    driver.Stop();
    return 0;
}

const TTestChildRegistration Registered(ChildName, &StartAndListHooks);

struct THookStates
{
    QStringList Installed;
    QStringList Serving;
    QStringList Quiet;
    QStringList All;
};

// Runs the child and reads its lines; a failed test says why when the child did not finish.
THookStates StartedProgramHooks()
{
    THookStates states;
    std::unique_ptr<QProcess> child = StartTestChild(ChildName, QString());
    if (!child) {
        ADD_FAILURE() << "the start-up process did not start";
        return states;
    }
    constexpr int StartBoundMs = 240000;
    if (!child->waitForFinished(StartBoundMs)) {
        child->kill();
        child->waitForFinished();
        ADD_FAILURE() << "the program's start did not end within " << StartBoundMs / 1000 << " s";
        return states;
    }
    const QString output = QString::fromUtf8(child->readAllStandardOutput());
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0)
        << output.toStdString() << QString::fromUtf8(child->readAllStandardError()).right(4000).toStdString();
    for (const QString& line : output.split(u'\n')) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() != 2)
            continue;
        if (parts[0] == u"installed"_s)
            states.Installed.append(parts[1]);
        else if (parts[0] == u"serves"_s)
            states.Serving.append(parts[1]);
        else if (parts[0] == u"quiet"_s)
            states.Quiet.append(parts[1]);
        else
            continue;
        states.All.append(parts[1]);
    }
    return states;
}

} // namespace HookInstallationTestDetail

using namespace HookInstallationTestDetail;

TEST(HookInstallation, TheStartLeavesOnlyWaitingHooksQuiet)
{
    const THookStates states = StartedProgramHooks();
    ASSERT_FALSE(HasFailure());
    // Every hook is in the registry once, so that a name in the waiting table means one hook.
    const QSet<QString> distinct(states.All.begin(), states.All.end());
    EXPECT_EQ(distinct.size(), states.All.size()) << states.All.join(u", "_s).toStdString();
    // The registry holds the hooks of every layer, so a start that left it empty tests nothing.
    EXPECT_GT(states.Installed.size(), 80) << states.Installed.join(u", "_s).toStdString();

    QSet<QString> waiting;
    for (const TBorlexWaitingWork& row : BorlexWaitingHooks()) {
        const QString name = QString::fromUtf16(row.Name);
        waiting.insert(name);
        EXPECT_TRUE(QString::fromUtf16(row.IssueKey).startsWith(u'[')) << name.toStdString();
        // A row whose hook the start installs now (its issue landed) or that names no hook goes.
        EXPECT_TRUE(states.Quiet.contains(name))
            << name.toStdString() << " is listed as waiting for "
            << QString::fromUtf16(row.IssueKey).toStdString() << " but is "
            << (states.All.contains(name) ? "installed" : "no hook of the registry");
    }
    for (const QString& name : states.Quiet)
        EXPECT_TRUE(waiting.contains(name))
            << name.toStdString() << " stays quiet after the start and is not listed as waiting";
}
