#include "database/TW_DatabaseTrace.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_TextFiles.h"

#include <memory>

namespace TWDatabaseTraceDetail {

struct TraceState
{
    std::unique_ptr<QStringList> Lines;
    bool Suspended = false;
};

TraceState& State()
{
    static TraceState state;
    return state;
}

} // namespace TWDatabaseTraceDetail

void DatabaseTraceStart()
{
    auto& state = TWDatabaseTraceDetail::State();
    if (state.Lines)
        state.Lines->clear();
    else
        state.Lines = std::make_unique<QStringList>();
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
    const auto& state = TWDatabaseTraceDetail::State();
    return state.Lines && !state.Suspended;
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
    return TWDatabaseTraceDetail::State().Lines.get();
}

void DatabaseTraceError(const std::exception& error)
{
    if (!DatabaseTraceActive())
        return;
    QStringList lines;
    GetErrorMessagesReversed(error, lines);
    QStringList& trace = *TWDatabaseTraceDetail::State().Lines;
    trace.append(lines);
    trace.append(QString());
}
