#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The call of a report plug-in: a program started without arguments and without a shell, its
// request on standard input (closed after it), its answer the standard output. The program is an
// absolute path or a plain file name in the program-data folder's "PLUGINS/"; nothing else is
// looked up. A program that cannot be found or started, that runs longer than the time-out, ends
// with an exit code other than 0 or writes more than the cap raises EBorlexError with the reason.
class TReportPluginCall
{
public:
    // The program the server names; empty when there is none.
    static QString ResolveProgram(const QString& server);
    // The standard output of the program for the request (empty: no answer).
    static QByteArray Run(const QString& server, const QByteArray& request);

    // 300 s by default; tests wait less.
    static int32_t TimeoutMs();
    // Returns the one it replaces; 0 or less restores the default.
    static int32_t SetTimeoutMs(int32_t milliseconds);
    static constexpr qint64 MaxAnswerBytes = qint64(64) * 1024 * 1024;
};
