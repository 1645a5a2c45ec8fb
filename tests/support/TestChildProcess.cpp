/*
 * Runs a single function of the test executable in a second process. Static registrations fill a
 * table from name to function, StartTestChild launches the same executable with name and argument
 * in its environment, and RunTestChildIfAsked looks the name up in the child and calls the
 * function.
 */
#include "TestChildProcess.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace TestChildProcessDetail {

QHash<QString, TTestChildEntry>& Entries()
{
    // Built on first use, so registrations made by static objects of other source files work in
    // whatever order those are initialised.
    static QHash<QString, TTestChildEntry> entries;
    return entries;
}

} // namespace TestChildProcessDetail

TTestChildRegistration::TTestChildRegistration(const char* name, TTestChildEntry entry)
{
    TestChildProcessDetail::Entries().insert(QString::fromUtf8(name), entry);
}

bool RunTestChildIfAsked(int& exitCode)
{
    const QString name = qEnvironmentVariable("BORLEX_TEST_CHILD");
    if (name.isEmpty())
        return false;
    const TTestChildEntry entry = TestChildProcessDetail::Entries().value(name);
    // An unknown name yields a null entry and gives exit code 125; the answer is still true,
    // because a child was asked for.
    exitCode = entry ? entry(qEnvironmentVariable("BORLEX_TEST_CHILD_ARGUMENT")) : 125;
    return true;
}

std::unique_ptr<QProcess> StartTestChild(const char* name, const QString& argument,
                                         const std::vector<std::pair<QString, QString>>& changes)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [variable, value] : changes) {
        if (value.isEmpty())
            environment.remove(variable);
        else
            environment.insert(variable, value);
    }
    // Set after the caller's changes, so these two replace anything the changes or the inherited
    // environment say about them.
    environment.insert(u"BORLEX_TEST_CHILD"_s, QString::fromUtf8(name));
    environment.insert(u"BORLEX_TEST_CHILD_ARGUMENT"_s, argument);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(QCoreApplication::applicationFilePath(), {});
    if (!process->waitForStarted(30000))
        return nullptr;
    return process;
}
