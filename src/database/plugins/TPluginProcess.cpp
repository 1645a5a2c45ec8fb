#include "database/plugins/TPluginProcess.h"

#include "foundation/errors/EBorlexError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace TPluginProcessDetail {

QString Quoted(const QString& argument)
{
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'"'))
        return argument;
    QString escaped = argument;
    escaped.replace(u"\""_s, u"\"\"\""_s);
    return u'"' + escaped + u'"';
}

} // namespace TPluginProcessDetail

TPluginProcess::TPluginProcess(const QString& program, const QStringList& arguments, const QString& password,
                               bool waitFlag)
    : FProgram(program), FArguments(arguments), FPassword(password), FWaitFlag(waitFlag)
{
}

TPluginProcess::~TPluginProcess()
{
    // A program still running when the program ends is left to run on.
    if (FProcess && FProcess->state() != QProcess::NotRunning)
        FProcess->disconnect(this);
}

QString TPluginProcess::CommandLine() const
{
    QStringList parts{TPluginProcessDetail::Quoted(FProgram)};
    for (const QString& argument : FArguments)
        parts.append(TPluginProcessDetail::Quoted(argument));
    return parts.join(u' ');
}

bool TPluginProcess::Running() const
{
    return FProcess && FProcess->state() != QProcess::NotRunning;
}

void TPluginProcess::RaiseStartFailure(const QString& reason) const
{
    throw EBorlexError::CreateStr(CommandLine() + u'\n' + reason);
}

void TPluginProcess::Start()
{
    const QFileInfo info(FProgram);
    if (FProgram.isEmpty())
        RaiseStartFailure(QCoreApplication::translate("QProcess", "No program defined"));
    if (!info.exists())
        RaiseStartFailure(u"The program \""_s + FProgram + u"\" does not exist."_s);
    if (info.isDir())
        RaiseStartFailure(u"\""_s + FProgram + u"\" is a folder, not a program."_s);
    if (!info.isExecutable())
        RaiseStartFailure(u"The program \""_s + FProgram + u"\" may not be executed."_s);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Always set, so that a plug-in never sees a password the program itself was started with.
    environment.insert(QString::fromLatin1(PasswordVariable), FPassword);
    if (!FWaitFlag) {
        QProcess process;
        process.setProgram(FProgram);
        process.setArguments(FArguments);
        process.setProcessEnvironment(environment);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        if (!process.startDetached())
            RaiseStartFailure(process.errorString());
        deleteLater();
        return;
    }
    FProcess = new QProcess(this);
    FProcess->setProgram(FProgram);
    FProcess->setArguments(FArguments);
    FProcess->setProcessEnvironment(environment);
    FProcess->setStandardInputFile(QProcess::nullDevice());
    FProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    FProcess->start();
    if (!FProcess->waitForStarted(-1)) {
        const QString reason = FProcess->errorString();
        delete FProcess;
        FProcess = nullptr;
        RaiseStartFailure(reason);
    }
    connect(FProcess, &QProcess::finished, this, [this] {
        // Taken first: the handler may clear it or end the one who set it.
        const std::function<void()> handler = std::move(OnFinished);
        OnFinished = nullptr;
        deleteLater();
        if (handler)
            handler();
    });
}
