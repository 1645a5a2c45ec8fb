/*
 * Reads desktop entries and finds the default program of a MIME type. ReadGroup is the common
 * parser for entry files, association lists and caches; FirstEntryIn turns the ids found there
 * into entry files through FindDesktopEntryFile and accepts only those ReadDesktopEntry can read.
 * Folder and file order is priority throughout, the first hit ending the search. An Exec value is
 * decoded in two stages: string escapes while reading, then quotes in DesktopExecArguments.
 */
#include "foundation/util/Ext_DesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace ExtDesktopEntriesDetail {

// The key-value lines of one group of a desktop-style file, in file order.
QList<std::pair<QString, QString>> ReadGroup(const QString& fileName, const QString& group)
{
    // A list of pairs keeps repeated keys and their order, which a map would lose.
    QList<std::pair<QString, QString>> values;
    QFile file(fileName);
    // A file that cannot be opened gives the same empty result as one without the group.
    if (!file.open(QIODevice::ReadOnly))
        return values;
    const QString header = u'[' + group + u']';
    bool inGroup = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Any other header ends the group; if the same header comes again later, its lines are
            // added too.
            inGroup = line == header;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Only the first equals sign divides, so "Exec=app --x=1" gives the value "app --x=1". A
        // line without one, or with nothing before it, is ignored.
        if (inGroup && equals > 0)
            values.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return values;
}

// The ids of a list value ("a.desktop;b.desktop;").
QStringList ListValue(const QString& value)
{
    return value.split(u';', Qt::SkipEmptyParts);
}

// The first existing entry among the ids the files give for the MIME type in the group.
QString FirstEntryIn(const QStringList& files, const QString& group, const QString& mimeType)
{
    for (const QString& file : files) {
        for (const auto& [key, value] : ReadGroup(file, group)) {
            if (key != mimeType)
                continue;
            for (const QString& id : ListValue(value)) {
                const QString entry = FindDesktopEntryFile(id.trimmed());
                // An id may be listed though its program is gone or its entry is hidden; such ids
                // are passed over and the next one is tried.
                if (!entry.isEmpty() && ReadDesktopEntry(entry))
                    return entry;
            }
        }
    }
    return QString();
}

// The general escapes of a desktop string value.
QString Unescape(const QString& value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as a plain character.
        if (c != u'\\' || i + 1 >= value.size()) {
            result.append(c);
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case u's':
            result.append(u' ');
            break;
        case u'n':
            result.append(u'\n');
            break;
        case u't':
            result.append(u'\t');
            break;
        case u'r':
            result.append(u'\r');
            break;
        case u'\\':
            result.append(u'\\');
            break;
        default:
            // An unknown escape keeps its backslash, because DesktopExecArguments still needs it:
            // \" inside a quoted argument must reach that second stage unchanged.
            result.append(c);
            result.append(next);
            break;
        }
    }
    return result;
}

} // namespace ExtDesktopEntriesDetail

QStringList DesktopEntryFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::optional<TDesktopEntry> ReadDesktopEntry(const QString& fileName)
{
    const auto values = ExtDesktopEntriesDetail::ReadGroup(fileName, u"Desktop Entry"_s);
    if (values.isEmpty())
        return std::nullopt;
    TDesktopEntry entry;
    entry.FileName = fileName;
    QString type;
    for (const auto& [key, value] : values) {
        // When a key is repeated, its last value counts, except that a single Hidden=true rejects
        // the entry at once.
        if (key == u"Type"_s)
            type = value;
        else if (key == u"Hidden"_s && value == u"true"_s)
            return std::nullopt;
        else if (key == u"Exec"_s)
            entry.Exec = ExtDesktopEntriesDetail::Unescape(value);
        else if (key == u"TryExec"_s)
            entry.TryExec = ExtDesktopEntriesDetail::Unescape(value);
        else if (key == u"Icon"_s)
            entry.Icon = ExtDesktopEntriesDetail::Unescape(value);
    }
    // The type is judged after the loop because its line may stand anywhere in the group.
    if (type != u"Application"_s)
        return std::nullopt;
    return entry;
}

QString FindDesktopEntryFile(const QString& id)
{
    // An id is a bare file name; a slash would make it a path leading out of the folder being
    // searched.
    if (id.isEmpty() || id.contains(u'/'))
        return QString();
    for (const QString& folder : DesktopEntryFolders()) {
        const QString file = QDir(folder).filePath(id);
        // The first folder with the file wins even if that entry is hidden, so a hidden entry in
        // the user's folder masks a system entry of the same id.
        if (QFileInfo(file).isFile())
            return file;
    }
    return QString();
}

QString DefaultDesktopEntryFor(const QString& mimeType)
{
    if (mimeType.isEmpty())
        return QString();
    QStringList lists;
    // The lists in the configuration folders go in before those in the entry folders and therefore
    // take precedence.
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists.append(QDir(folder).filePath(u"mimeapps.list"_s));
    QStringList caches;
    for (const QString& folder : DesktopEntryFolders()) {
        lists.append(QDir(folder).filePath(u"mimeapps.list"_s));
        caches.append(QDir(folder).filePath(u"mimeinfo.cache"_s));
    }
    const QString entry = ExtDesktopEntriesDetail::FirstEntryIn(lists, u"Default Applications"_s, mimeType);
    if (!entry.isEmpty())
        return entry;
    // The caches are asked only when no list names a usable default.
    return ExtDesktopEntriesDetail::FirstEntryIn(caches, u"MIME Cache"_s, mimeType);
}

QStringList DesktopExecArguments(const QString& exec)
{
    QStringList arguments;
    QString current;
    // Tracks whether an argument has begun, which an empty text cannot tell: "" in quotes is a
    // real, empty argument, while a run of spaces is none.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // Inside quotes, spaces belong to the argument and a backslash makes the next character
        // literal. Outside them a backslash is an ordinary character.
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                current.append(exec.at(++i));
            else
                current.append(c);
        } else if (c == u'"') {
            // A quote does not end the argument in progress: a"b c"d gives the single argument ab
            // cd.
            quoted = true;
            inArgument = true;
        } else if (c.isSpace()) {
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
        } else {
            current.append(c);
            inArgument = true;
        }
    }
    // The last argument has no space after it to close it. With a quote left open, the text
    // collected so far is still delivered.
    if (inArgument)
        arguments.append(current);
    return arguments;
}
