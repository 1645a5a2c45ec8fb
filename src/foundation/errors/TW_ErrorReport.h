#pragma once

#include <QString>

#include <exception>
#include <memory>

class QTemporaryFile;

// The error report that the error dialog saves and mails to support: the message lines of an
// error, newest first.

// The maker's support address, the recipient of error reports.
QString BorlexSupportMailAddress();

// The report as text: the lines newest first, a line break inside a line written as CR LF (a
// CR LF already there is kept), every line ended by CR LF.
QString ErrorReportText(const std::exception& e);
// Writes the report in the system code page. Raises EBorlexError when the file cannot be written.
void SaveErrorReport(const QString& fileName, const std::exception& e);
// "<program> <version> from: <date and time of the program file>", as text 5632 words it.
QString ErrorReportMailSubject();

// Writes the report into a new temporary ".TXT" file, created exclusively under a name of its
// own, and hands it to the mail program addressed to support. The file is removed when the
// returned object is destroyed; keep it as long as the mail program may still read it. Raises
// EBorlexError when the file cannot be written; mail failures are reported, not raised.
std::unique_ptr<QTemporaryFile> SendErrorReportToSupport(const std::exception& e);
