/*
 * Collects trace lines in one process-wide state object and can write them to a text file when the
 * trace stops. Starting creates or empties the list and records the calling thread; the writing
 * functions first ask whether the trace is active and return without effect when it is not, so
 * callers need no check of their own. The start of an operation sets the timer that the end or
 * exception line reads, so those lines belong after it. Errors shown by the error dialog arrive
 * through a hook set during static initialisation.
 */
#include "sql/TW_DatabaseTrace.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/util/Ext_SystemInfo.h"

#include <QElapsedTimer>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace TWDatabaseTraceDetail {

struct TraceState
{
    // A null pointer means that the trace is off; an existing but empty list means that it runs
    // and has nothing to show yet.
    std::unique_ptr<QStringList> Lines;
    // The thread that started the trace; no other writes to the list, which has no lock.
    QThread* Owner = nullptr;
    // Independent of the list: neither start nor stop changes it, so a suspension set beforehand
    // still holds in a newly started trace.
    bool Suspended = false;
    int32_t SetCounter = 0;
    QElapsedTimer SinceTimeLine;
    QElapsedTimer SinceOperationStart;
    // The figure of the previous memory line or of the start, from which the next memory line
    // takes its difference.
    int64_t LastFreeMemory = 0;
};

TraceState& State()
{
    // A function-local static is built on first use, so the hook registered during static
    // initialisation can reach the state whatever the order in which other files are initialised.
    static TraceState state;
    return state;
}

// The trace's list while it is active, none otherwise.
QStringList* ActiveLines()
{
    TraceState& state = State();
    // Owner keeps its value after a stop, so the list has to be tested as well as the thread.
    const bool active = state.Lines && !state.Suspended && state.Owner == QThread::currentThread();
    return active ? state.Lines.get() : nullptr;
}

// Hours, minutes, seconds and milliseconds of an elapsed time, joined by ":".
QString ElapsedText(const QElapsedTimer& timer)
{
    // A timer that was never started counts as 0 ms. The formatter takes a fraction of a day, so
    // 43200000 ms, twelve hours, is passed as 0.5.
    const qint64 ms = timer.isValid() ? timer.elapsed() : 0;
    return Ext_TimeToStrMs(static_cast<double>(ms) / 86400000.0);
}

constexpr int TraceWidth = 80;

} // namespace TWDatabaseTraceDetail

void DatabaseTraceStart()
{
    auto& state = TWDatabaseTraceDetail::State();
    // A second start empties the existing list object instead of replacing it, so a pointer from
    // DatabaseTraceLines stays valid across a restart, though not across a stop.
    if (state.Lines)
        state.Lines->clear();
    else
        state.Lines = std::make_unique<QStringList>();
    state.Owner = QThread::currentThread();
    state.SetCounter = 0;
    state.SinceTimeLine.start();
    state.LastFreeMemory = FreeMemoryEstimate();
}

void DatabaseTraceStop(const QString& fileName)
{
    auto& state = TWDatabaseTraceDetail::State();
    if (!state.Lines)
        return;
    // The list goes even when the file cannot be written.
    std::unique_ptr<QStringList> lines = std::move(state.Lines);
    if (fileName.isEmpty())
        return;
    // Every line ends with a line break, so that a final empty line is kept.
    QString text;
    for (const QString& line : *lines)
        text += line + u'\n';
    Ext_SaveUTF8TextFile(fileName, text);
}

bool DatabaseTraceActive()
{
    return TWDatabaseTraceDetail::ActiveLines() != nullptr;
}

bool DatabaseTraceSuspended()
{
    return TWDatabaseTraceDetail::State().Suspended;
}

void SetDatabaseTraceSuspended(bool suspended)
{
    TWDatabaseTraceDetail::State().Suspended = suspended;
}

const QStringList* DatabaseTraceLines()
{
    // Unlike ActiveLines, this gives the list while the trace is suspended and on other threads
    // too.
    return TWDatabaseTraceDetail::State().Lines.get();
}

void DatabaseTraceError(const std::exception& error)
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    QStringList lines;
    GetErrorMessagesReversed(error, lines);
    trace->append(lines);
    trace->append(QString());
}

void DatabaseTraceSetBegin(const QString& tag, const QString& connectionTag, const QString& databaseName)
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    auto& state = TWDatabaseTraceDetail::State();
    // The counter moves only when the line is written, so sets that run during a suspension leave
    // no gap in the numbers.
    ++state.SetCounter;
    trace->append(Ext_RepeatChar(u'_', 10) + Ext_IntToStrZero(state.SetCounter, 5) + u"__BEGIN:"_s + tag +
                  connectionTag + u"____"_s + databaseName);
    trace->append(QString());
}

void DatabaseTraceSetEnd(const QString& tag)
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    trace->append(QString());
    trace->append(Ext_RepeatChar(u'_', 19) + u"END:"_s + tag);
    trace->append(QString());
}

void DatabaseTraceOperationStart(const QString& operation, const QString& text)
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    // One timer serves every operation: a start inside another operation restarts it, and the
    // outer end line then counts from the inner start.
    TWDatabaseTraceDetail::State().SinceOperationStart.start();
    trace->append(Ext_DateTimeToISOText(Ext_NowDateTime()) + u"    "_s + operation + u':');
    trace->append(QString());
    if (!text.isEmpty())
        trace->append(Ext_WrapLines(text, TWDatabaseTraceDetail::TraceWidth));
}

void DatabaseTraceStatement(const QString& text)
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    trace->append(Ext_WrapLines(text, TWDatabaseTraceDetail::TraceWidth));
    trace->append(QString());
}

void DatabaseTraceRecordCount(qsizetype count)
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    trace->append(QString());
    DatabaseTraceStatement(LocalizedStringColon(5210) + u' ' + QString::number(count));
}

void DatabaseTraceRecordParams(qsizetype n, const QString& parameterText)
{
    // The limit of 20 is the one DatabaseTraceFurtherRecords subtracts; the two must change
    // together.
    if (n < 1 || n > 20 || !DatabaseTraceActive())
        return;
    DatabaseTraceStatement(u"REC"_s + Ext_IntToStrZero(n, 2) + u":-----\r\n\r\n"_s + parameterText);
}

void DatabaseTraceFurtherRecords(qsizetype count)
{
    // For 25 records the text gets the number 5.
    if (count <= 20 || !DatabaseTraceActive())
        return;
    DatabaseTraceStatement(LocalizedStringFmt(2061, {static_cast<long long>(count - 20)}));
}

void DatabaseTraceOperationEnd(const QString& result)
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    QString line =
        u"OK:  "_s + TWDatabaseTraceDetail::ElapsedText(TWDatabaseTraceDetail::State().SinceOperationStart);
    if (!result.isEmpty())
        line += u"    -> "_s + result;
    trace->append(QString());
    trace->append(line);
    trace->append(Ext_RepeatChar(u'_', 35));
    trace->append(QString());
}

void DatabaseTraceException(const std::exception& error)
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    trace->append(QString());
    trace->append(u"EXCEPTION:  "_s +
                  TWDatabaseTraceDetail::ElapsedText(TWDatabaseTraceDetail::State().SinceOperationStart));
    trace->append(QString());
    DatabaseTraceError(error);
}

void DatabaseTraceLogTime()
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    auto& state = TWDatabaseTraceDetail::State();
    trace->append(u"TIME: "_s + TWDatabaseTraceDetail::ElapsedText(state.SinceTimeLine));
    state.SinceTimeLine.start();
}

void DatabaseTraceLogMemory()
{
    QStringList* trace = TWDatabaseTraceDetail::ActiveLines();
    if (!trace)
        return;
    auto& state = TWDatabaseTraceDetail::State();
    const int64_t freeMemory = FreeMemoryEstimate();
    trace->append(u"MEM: "_s + Ext_TimeToStrMs(Ext_NowDateTime()) + u"  -  "_s + QString::number(freeMemory) +
                  u"  -  "_s + QString::number(freeMemory - state.LastFreeMemory));
    trace->append(QString());
    // Stored after the line is built, because the difference needs the old figure: 900 before and
    // 700 now print as -200.
    state.LastFreeMemory = freeMemory;
}

namespace TWDatabaseTraceDetail {

// Every error the error dialog shows goes into the trace too.
const TErrorShownHook ReplacedErrorShownHook = SetErrorShownHook(&DatabaseTraceError);

} // namespace TWDatabaseTraceDetail
