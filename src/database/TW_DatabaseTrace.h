#pragma once

#include <QString>
#include <QStringList>

#include <exception>

// The SQL trace: a process-wide list of lines about the statements the database layer runs and
// the errors that occur, collected between DatabaseTraceStart and DatabaseTraceStop. Main thread
// only; a background user of the connection suspends the trace instead of writing to it.

// Creates the list, or empties it when it exists.
void DatabaseTraceStart();
// Saves the lines to the file (UTF-8, atomic) when a name is given, then drops the list.
void DatabaseTraceStop(const QString& fileName = QString());
// The list exists and the trace is not suspended.
bool DatabaseTraceActive();
bool DatabaseTraceSuspended();
void SetDatabaseTraceSuspended(bool suspended);
// The collected lines; none while the trace is off.
const QStringList* DatabaseTraceLines();
// While the trace is active: the message lines of the error, newest first (the message of any
// other exception), then one empty line. Nothing otherwise.
void DatabaseTraceError(const std::exception& error);
