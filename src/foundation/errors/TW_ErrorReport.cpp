#include "foundation/errors/TW_ErrorReport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/LocalizedString.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace TWErrorReportDetail {

constexpr uint16_t TextMailSubject = 5632;

QByteArray ReportBytes(const std::exception& e)
{
    return Ext_TextToAnsi(ErrorReportText(e), 0);
}

[[noreturn]] void RaiseWriteError(const QString& fileName, const QString& reason)
{
    throw EBorlexError::CreateStr(u"Cannot write the file \"%1\": %2"_s.arg(fileName, reason));
}

// The day count of the date-time helpers.
double DateTimeValue(const QDateTime& stamp)
{
    const double days = double(QDate(1899, 12, 30).daysTo(stamp.date()));
    return days + double(stamp.time().msecsSinceStartOfDay()) / 86400000.0;
}

} // namespace TWErrorReportDetail

QString BorlexSupportMailAddress()
{
    return u"support@borlex.example"_s;
}

QString ErrorReportText(const std::exception& e)
{
    static const QRegularExpression bareLineFeed(u"(?<!\\r)\\n"_s);
    QStringList lines;
    GetErrorMessagesReversed(e, lines);
    QString text;
    for (QString& line : lines)
        text += line.replace(bareLineFeed, u"\r\n"_s) + u"\r\n"_s;
    return text;
}

void SaveErrorReport(const QString& fileName, const std::exception& e)
{
    const QByteArray bytes = TWErrorReportDetail::ReportBytes(e);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        TWErrorReportDetail::RaiseWriteError(fileName, file.errorString());
}

QString ErrorReportMailSubject()
{
    // The program file's time stands for the build time: it is set when the program is linked.
    const QString programFile = QCoreApplication::applicationFilePath();
    const QDateTime built = QFileInfo(programFile).lastModified();
    const QString builtText =
        built.isValid() ? Ext_DateTimeToStrLocal(TWErrorReportDetail::DateTimeValue(built)) : QString();
    return LocalizedStringFmt(
        TWErrorReportDetail::TextMailSubject,
        {QCoreApplication::applicationName(), QCoreApplication::applicationVersion(), builtText});
}

std::unique_ptr<QTemporaryFile> SendErrorReportToSupport(const std::exception& e)
{
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/BorlexErrorReport-XXXXXX.TXT"_s);
    const QByteArray bytes = TWErrorReportDetail::ReportBytes(e);
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush())
        TWErrorReportDetail::RaiseWriteError(file->fileTemplate(), file->errorString());
    file->close();
    SendMailWithAttachment(ErrorReportMailSubject(), QString(), QString(), file->fileName(),
                           BorlexSupportMailAddress(), u"BorlexSupport"_s, QString());
    return file;
}
