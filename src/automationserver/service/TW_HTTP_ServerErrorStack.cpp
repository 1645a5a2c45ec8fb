/*
 * Keeps the server's errors and carries them to and from a text log. SaveToLogFile finds the
 * folder through the parent server's settings and appends the entries whose WasSaved is still
 * false; LoadFromLog reads the tail of such a file back into entries already marked as saved.
 * LogLine and the splitting in LoadFromLog have to agree on the order of the fields.
 */
#include "automationserver/service/TW_HTTP_ServerErrorStack.h"

#include "automationserver/service/TW_HTTPServerError.h"
#include "automationserver/service/TW_HTTPServerErrors.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/text/Ext_Dates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_ServerErrorStack, TW_Borlex)

namespace TWHTTPServerErrorStackDetail {

QString OneLine(QString text)
{
    // A line break inside a text would split one error over two log lines. With the line feed
    // removed and the carriage return replaced, "a\r\nb" becomes "a b".
    text.remove(u'\n');
    text.replace(u'\r', u' ');
    return text;
}

// Takes the file's modification time apart, down to the milliseconds, and packs it into the double
// form that LastChange uses.
double FileTimeAsDateTime(const QFileInfo& info)
{
    const QDateTime modified = info.lastModified();
    double value = 0;
    const QDate date = modified.date();
    const QTime time = modified.time();
    Ext_EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                       time.msec(), value);
    return value;
}

} // namespace TWHTTPServerErrorStackDetail

void TWClass_HTTP_ServerErrorStack::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyDateTime>(PropLastChange);
    InitBorlexClass<TWClass_HTTPServerErrors>(ChildHTTPServerErrors);
}

TSTMIdf TWClass_HTTP_ServerErrorStack::GetStmIdf(int16_t& oldStreamClassId) const
{
    // The row is looked up on the first call and kept for later ones. The name has to be present
    // in the identifier table, since the result is dereferenced at once.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-HTTP_ServerErrorStack"_s);
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

TWClass_HTTPServerErrors* TWClass_HTTP_ServerErrorStack::HTTPServerErrors() const
{
    return ChildAs<TWClass_HTTPServerErrors>(ChildHTTPServerErrors);
}

QString TWClass_HTTP_ServerErrorStack::LogFileName(const QString& logFolder)
{
    QString folder = logFolder;
    // A separator is added only where none is present: "logs" gives "logs/HTTP-Server.log", and
    // "logs/" gives the same. An empty folder gives the bare file name.
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder + u"HTTP-Server.log"_s;
}

QString TWClass_HTTP_ServerErrorStack::LogFolder() const
{
    // The nearest HTTP server above decides. A stack outside such a tree has no folder, and
    // SaveToLogFile then does nothing.
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (parent->InheritsFrom(TWClass_HTTP_Server::StaticClass())) {
            const TWClass_HTTP_ServerConfig* config = static_cast<TWClass_HTTP_Server*>(parent)->ServerConfig();
            return config ? config->LogFileFolder() : QString();
        }
    }
    return QString();
}

QString TWClass_HTTP_ServerErrorStack::LogLine(double timeStamp, TBorlexErrorCategorie category,
                                               const QString& message, const QString& source)
{
    using namespace TWHTTPServerErrorStackDetail;
    return Ext_DateTimeToStrMs(timeStamp) + u'|' + QString::number(int(category)) + u'|' + OneLine(message) +
           u'|' + OneLine(source);
}

void TWClass_HTTP_ServerErrorStack::SaveToLogFile()
{
    const QString folder = LogFolder();
    // Leaving here keeps WasSaved false, so the entries are still written by a later call once the
    // folder exists.
    if (folder.isEmpty() || !QDir(folder).exists())
        return;
    // The log is the one file that is appended to rather than replaced.
    QFile file(LogFileName(folder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QByteArray bytes;
    TWClass_HTTPServerErrors* errors = HTTPServerErrors();
    for (qsizetype i = 0; errors && i < errors->Count(); ++i) {
        TWClass_HTTPServerError* error = errors->Item(i);
        if (!error || error->WasSaved)
            continue;
        bytes += LogLine(error->TimeStamp(), error->ErrorType(), error->EMessage(), error->ESource()).toUtf8();
        bytes += '\n';
        error->WasSaved = true;
    }
    file.write(bytes);
}

bool TWClass_HTTP_ServerErrorStack::LoadFromLog(const QString& folder)
{
    using namespace TWHTTPServerErrorStackDetail;
    const QFileInfo info(LogFileName(folder));
    if (!info.exists())
        return false;
    // Recorded before the file is opened, so LastChange is updated even if reading then fails.
    SetPVTDateTime(PropLastChange, FileTimeAsDateTime(info));
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Each logged line ends in a line feed, so the split leaves an empty last element that would
    // otherwise become an entry without text.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // With 620 lines loading starts at index 120; with 30 the difference is negative and the
    // maximum brings it to 0.
    const qsizetype first = std::max<qsizetype>(0, lines.size() - LogLinesLoaded);
    TWClass_HTTPServerErrors* errors = HTTPServerErrors();
    for (qsizetype i = first; i < lines.size(); ++i) {
        QString line = lines[i];
        // A carriage return left from a CRLF line end would otherwise become part of the source
        // text.
        if (line.endsWith(u'\r'))
            line.chop(1);
        TWClass_HTTPServerError* error = errors->AddItem();
        // Marked before the line is examined, so that lines in an unknown form are not appended to
        // the log again either.
        error->WasSaved = true;
        // For "t|2|msg|src" the separators are at 1, 3 and 7, which gives category "2", message
        // "msg" and source "src". Once a separator is missing, the -1 carries through to p3.
        const qsizetype p1 = line.indexOf(u'|');
        const qsizetype p2 = p1 < 0 ? -1 : line.indexOf(u'|', p1 + 1);
        const qsizetype p3 = p2 < 0 ? -1 : line.indexOf(u'|', p2 + 1);
        // A line with fewer than three separators is kept whole as the message, and its other
        // fields are not set.
        if (p3 < 0) {
            error->SetEMessage(line);
            continue;
        }
        double stamp = 0;
        // If the time cannot be read, the entry keeps the time stamp it already has.
        if (Ext_TryStrToDateTimeDMY(line.left(p1), stamp))
            error->SetTimeStamp(stamp);
        bool ok = false;
        const int category = line.mid(p1 + 1, p2 - p1 - 1).trimmed().toInt(&ok);
        // Text that is not a number, or a number outside 0 to 3, becomes EC_Unknown, so a damaged
        // field does not lose the entry.
        error->SetErrorType(ok && category >= 0 && category <= 3 ? static_cast<TBorlexErrorCategorie>(category)
                                                                 : EC_Unknown);
        error->SetEMessage(line.mid(p2 + 1, p3 - p2 - 1));
        error->SetESource(line.mid(p3 + 1));
    }
    return false;
}
