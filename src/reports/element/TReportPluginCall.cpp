/*
 * Resolves a plug-in's program, starts it, passes it the request and collects what it prints until
 * it ends. Run calls ResolveProgram first and then holds the process under a guard, so leaving by
 * an exception also ends the program. The time-out is one value shared by all calls and read anew
 * in each pass of the waiting loop.
 */
#include "reports/element/TReportPluginCall.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_RootFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace TReportPluginCallDetail {

constexpr int32_t DefaultTimeoutMs = 300 * 1000;
constexpr uint16_t TextNotFound = 11040;
constexpr uint16_t TextNotStarted = 11041;
constexpr uint16_t TextTimedOut = 11042;
constexpr uint16_t TextExitCode = 11043;
constexpr uint16_t TextTooLarge = 11044;

int32_t& Timeout()
{
    static int32_t timeout = DefaultTimeoutMs;
    return timeout;
}

// Ends the program when the call leaves early, so no plug-in outlives its report.
class TProcessGuard
{
public:
    explicit TProcessGuard(QProcess& process)
        : FProcess(process)
    {
    }
    ~TProcessGuard()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            // Killing only asks for the end; the wait of up to five seconds lets the process
            // finish before the QProcess object goes.
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }
    TProcessGuard(const TProcessGuard&) = delete;
    TProcessGuard& operator=(const TProcessGuard&) = delete;

private:
    QProcess& FProcess;
};

} // namespace TReportPluginCallDetail

int32_t TReportPluginCall::TimeoutMs()
{
    return TReportPluginCallDetail::Timeout();
}

int32_t TReportPluginCall::SetTimeoutMs(int32_t milliseconds)
{
    return std::exchange(TReportPluginCallDetail::Timeout(),
                         milliseconds > 0 ? milliseconds : TReportPluginCallDetail::DefaultTimeoutMs);
}

QString TReportPluginCall::ResolveProgram(const QString& server)
{
    const QString name = server.trimmed();
    if (name.isEmpty())
        return QString();
    QString path;
    if (QDir::isAbsolutePath(name)) {
        path = QDir::cleanPath(name);
    } else {
        // A plain file name only: no folder parts, no way out of the plug-in folder.
        if (name.contains(u'/') || name.contains(u'\\') || name == u"."_s || name == u".."_s)
            return QString();
        const QString folder = ProgramDataFolder();
        if (folder.isEmpty())
            return QString();
        path = QDir(folder).filePath(u"PLUGINS/"_s + name);
    }
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

QByteArray TReportPluginCall::Run(const QString& server, const QByteArray& request)
{
    using namespace TReportPluginCallDetail;
    const QString program = ResolveProgram(server);
    if (program.isEmpty())
        throw EBorlexError::CreateResFmt(TextNotFound, {server});
    QProcess process;
    // Declared after the process and therefore destroyed before it, while the reference still
    // holds.
    TProcessGuard guard(process);
    process.setProgram(program);
    process.setArguments({});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(TimeoutMs()))
        throw EBorlexError::CreateResFmt(TextNotStarted, {server, process.errorString()});
    process.write(request);
    // A program that reads its input to the end would wait for ever if the channel stayed open.
    process.closeWriteChannel();
    QByteArray answer;
    QElapsedTimer clock;
    // The clock starts after the start has succeeded, so the wait for the start has its own full
    // time-out.
    clock.start();
    while (true) {
        const qint64 left = TimeoutMs() - clock.elapsed();
        if (left <= 0)
            throw EBorlexError::CreateResFmt(TextTimedOut, {server});
        // Waits in slices of at most 200 ms; with 50 ms left it waits 50. Between slices the
        // output is taken over and its size tested, so a program that prints without end is
        // stopped at the cap.
        const bool finished = process.waitForFinished(int(std::min<qint64>(left, 200)));
        answer += process.readAllStandardOutput();
        if (answer.size() > MaxAnswerBytes)
            throw EBorlexError::CreateResFmt(TextTooLarge, {server, int32_t(MaxAnswerBytes / (1024 * 1024))});
        if (finished || process.state() == QProcess::NotRunning)
            break;
    }
    // Takes what arrived between the last read and the end of the program; the cap holds for this
    // rest too.
    answer += process.readAllStandardOutput();
    if (answer.size() > MaxAnswerBytes)
        throw EBorlexError::CreateResFmt(TextTooLarge, {server, int32_t(MaxAnswerBytes / (1024 * 1024))});
    // A crash has no exit code of its own and is reported as -1.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw EBorlexError::CreateResFmt(TextExitCode,
                                         {server, process.exitStatus() == QProcess::NormalExit ? process.exitCode()
                                                                                               : -1});
    return answer;
}
