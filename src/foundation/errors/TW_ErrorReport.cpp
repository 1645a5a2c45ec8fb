/*
 * Turns an exception into a text report, newest line first, which can be read as a string, saved
 * to a named file or mailed to support. All three ways take their lines from ReportLines, so they
 * carry the same content. For mailing, the report is written to a temporary file that is sent as
 * an attachment.
 */
#include "foundation/errors/TW_ErrorReport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/Ext_Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace TWErrorReportDetail {

constexpr uint16_t TextMailSubject = 5632;

// The message lines newest first, line feeds inside them written as CR LF.
QStringList ReportLines(const std::exception& e)
{
    QStringList lines;
    GetErrorMessagesReversed(e, lines);
    TPTO_Protokoll report;
    report.AddList(lines, QString());
    report.ChangeCRLF();
    return report.Lines();
}

} // namespace TWErrorReportDetail

QString BorlexSupportMailAddress()
{
    return u"support@borlex.example"_s;
}

QString ErrorReportText(const std::exception& e)
{
    QString text;
    for (const QString& line : TWErrorReportDetail::ReportLines(e))
        text += line + u"\r\n"_s;
    return text;
}

void SaveErrorReport(const QString& fileName, const std::exception& e)
{
    TPTO_Protokoll::SaveLinesToFile(fileName, TWErrorReportDetail::ReportLines(e));
}

QString ErrorReportMailSubject()
{
    // The program file's time stands for the build time: it is set when the program is linked.
    const double built = GetFileDate(QCoreApplication::applicationFilePath());
    // A file time of 0 counts as unknown and leaves the build time in the subject empty.
    const QString builtText = built != 0 ? Ext_DateTimeToStrLocal(built) : QString();
    return LocalizedStringFmt(
        TWErrorReportDetail::TextMailSubject,
        {QCoreApplication::applicationName(), QCoreApplication::applicationVersion(), builtText});
}

std::unique_ptr<QTemporaryFile> SendErrorReportToSupport(const std::exception& e)
{
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/BorlexErrorReport-XXXXXX.TXT"_s);
    const QByteArray bytes = Ext_TextToAnsi(ErrorReportText(e), 0);
    // Writing is buffered, so a full disk may show only at the flush; a short write counts as a
    // failure too. The throw destroys the file object, which removes the file.
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush())
        throw EBorlexError::CreateStr(
            u"Cannot write the file \"%1\": %2"_s.arg(file->fileTemplate(), file->errorString()));
    // Closing keeps the file on disk and its name valid, so that it can be opened by name for
    // sending.
    file->close();
    SendMailWithAttachment(ErrorReportMailSubject(), QString(), QString(), file->fileName(),
                           BorlexSupportMailAddress(), u"BorlexSupport"_s, QString());
    // The file is deleted together with this object, so the caller must keep it for as long as the
    // attachment may still be read.
    return file;
}
