#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>

// The SQL trace: a process-wide list of lines about the statements the database layer runs and
// the errors that occur, collected between DatabaseTraceStart and DatabaseTraceStop. Only the
// thread that started it writes to it (the main thread); on any other thread, as on a suspended
// trace, it is not active. Nothing is written while the trace is not active. The connection never
// hands a password to it.

// Creates the list, or empties it when it exists; the set counter starts at 0 and the time and
// the free memory are noted.
void DatabaseTraceStart();
// Saves the lines to the file (UTF-8, atomic) when a name is given, then drops the list.
void DatabaseTraceStop(const QString& fileName = QString());
// The list exists, the trace is not suspended and this is the thread that started it.
bool DatabaseTraceActive();
bool DatabaseTraceSuspended();
void SetDatabaseTraceSuspended(bool suspended);
// The collected lines; none while the trace is off.
const QStringList* DatabaseTraceLines();
// While the trace is active: the message lines of the error, newest first (the message of any
// other exception), then one empty line. Nothing otherwise.
void DatabaseTraceError(const std::exception& error);

// ---- Lines of the command sets

// "__________" + the next set number in 5 digits + "__BEGIN:" + tag + connection tag + "____" +
// database name, then an empty line. The tags end with ":" ("EXECCMDSET:", "FDC:").
void DatabaseTraceSetBegin(const QString& tag, const QString& connectionTag, const QString& databaseName);
// An empty line, 19 underscores + "END:" + tag, an empty line.
void DatabaseTraceSetEnd(const QString& tag);
// Notes the start time; the date-time, 4 blanks, the operation and ":", an empty line, then the
// text wrapped at 80 columns as one entry when there is one.
void DatabaseTraceOperationStart(const QString& operation, const QString& text = QString());
// The text wrapped at 80 columns, then an empty line.
void DatabaseTraceStatement(const QString& text);
// An empty line and "Records: " + count as a statement.
void DatabaseTraceRecordCount(qsizetype count);
// "REC" + n in 2 digits + ":-----", an empty line and the parameter text, as a statement; only
// for the records 1 to 20.
void DatabaseTraceRecordParams(qsizetype n, const QString& parameterText);
// Text 2061 with count - 20 as a statement, when more than 20 records were processed.
void DatabaseTraceFurtherRecords(qsizetype count);
// An empty line, "OK:  " + the time since the operation start (with "    -> " + result when
// given), 35 underscores, an empty line.
void DatabaseTraceOperationEnd(const QString& result = QString());
// An empty line, "EXCEPTION:  " + the time since the operation start, an empty line, then the
// error as DatabaseTraceError writes it.
void DatabaseTraceException(const std::exception& error);
// "TIME: " + the time since the trace start or the last time line.
void DatabaseTraceLogTime();
// "MEM: " + the time of day, the free memory and its change since the last memory line, then an
// empty line.
void DatabaseTraceLogMemory();
