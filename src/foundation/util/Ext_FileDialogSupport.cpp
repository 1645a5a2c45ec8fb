/*
 * Makes the decisions of the file dialogs: where to start, which filters to show and whether the
 * chosen names fit. The start folder comes from the proposed name or from a value that
 * RememberFileDialogValue stored under the same key. Both filter functions build on FilterEntries
 * and Patterns, so a filter index counts the same pairs the dialog lists. The extension from
 * FileDialogDefaultExtension is of the form FileDialogExtensionAccepted expects, without a dot.
 */
#include "foundation/util/Ext_FileDialogSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace ExtFileDialogSupportDetail {

struct FilterEntry
{
    QString Description;
    QString Pattern;
};

QList<FilterEntry> FilterEntries(const QStringList& filters)
{
    // Joining the lines first makes one pair per line and several pairs on one line look alike to
    // the loop.
    const QStringList parts = filters.join(u'|').split(u'|');
    QList<FilterEntry> entries;
    // Steps through description and pattern in twos. A description left over at the end without a
    // pattern is dropped: "Text|*.txt|Rest" yields one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.append({parts[i].trimmed(), parts[i + 1].trimmed()});
    return entries;
}

QStringList Patterns(const QString& pattern)
{
    QStringList list;
    Ext_SplitByChar(pattern, u';', list, true, true);
    return list;
}

// Cuts after the last delimiter of either kind and keeps it: "/plans/a.pdf" gives "/plans/", and
// "/plans/" gives itself. Without a delimiter the scan ends at -1 and the result is empty.
QString FolderOf(const QString& name)
{
    qsizetype last = name.size() - 1;
    while (last >= 0 && name[last] != u'/' && name[last] != u'\\')
        --last;
    return name.left(last + 1);
}

} // namespace ExtFileDialogSupportDetail

QString FileDialogRememberedValue(const QString& regKey)
{
    if (regKey.isEmpty())
        return QString();
    return ExtReg_ReadString(u"Folders"_s, u"Recent"_s, regKey, QString());
}

void RememberFileDialogValue(const QString& regKey, const QString& value)
{
    if (!regKey.isEmpty())
        ExtReg_WriteString(u"Folders"_s, u"Recent"_s, regKey, value);
}

QString FileDialogStartFolder(const QString& fileName, const QString& regKey)
{
    using namespace ExtFileDialogSupportDetail;
    // A bare proposed name ("Plan.pdf") names no folder; the remembered one counts then.
    for (const QString& folder : {FolderOf(fileName), FolderOf(FileDialogRememberedValue(regKey))}) {
        // A remembered folder may have been deleted or its drive removed since, so existence is
        // checked on every call.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return FileDialogDocumentsFolder();
}

QString FileDialogDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform may name a documents folder that does not exist; the home folder is used then
    // as well.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return Ext_IncludeTrailingChar(documents, u'/');
    return Ext_IncludeTrailingChar(QDir::homePath(), u'/');
}

QStringList FileDialogNameFilters(const QStringList& filters)
{
    QStringList result;
    for (const ExtFileDialogSupportDetail::FilterEntry& entry :
         ExtFileDialogSupportDetail::FilterEntries(filters)) {
        QString description = entry.Description;
        // Only parentheses at the very end are cut, so that the patterns do not appear twice:
        // "Text (*.txt)" becomes "Text", while "Text (old) files" stays whole.
        if (description.endsWith(u')')) {
            const qsizetype open = description.lastIndexOf(u'(');
            if (open >= 0)
                description = description.left(open).trimmed();
        }
        QStringList patterns = ExtFileDialogSupportDetail::Patterns(entry.Pattern);
        for (QString& pattern : patterns) {
            if (pattern == u"*.*"_s)
                pattern = u"*"_s;
        }
        // Semicolons become spaces here: "Text|*.txt;*.csv" is shown as "Text (*.txt *.csv)".
        result.append(description + u" ("_s + patterns.join(u' ') + u')');
    }
    return result;
}

QString FileDialogDefaultExtension(const QStringList& filters, int filterIndex)
{
    const QList<ExtFileDialogSupportDetail::FilterEntry> entries =
        ExtFileDialogSupportDetail::FilterEntries(filters);
    // The index is 1-based, so 0 and anything above the number of pairs is refused before
    // entries[filterIndex - 1] is read.
    if (filterIndex < 1 || filterIndex > entries.size())
        return QString();
    const QStringList patterns = ExtFileDialogSupportDetail::Patterns(entries[filterIndex - 1].Pattern);
    if (patterns.isEmpty() || !patterns.first().startsWith(u"*."_s))
        return QString();
    const QString ext = patterns.first().mid(2);
    // This also rules out "*.*", whose remainder after the first two characters is "*".
    if (ext.contains(u'*') || ext.contains(u'?'))
        return QString();
    return ext;
}

bool FileDialogExtensionAccepted(const QString& fileName, const QString& defaultExtension,
                                 bool extensionDifferent)
{
    // The name is looked at only if neither of the first two conditions already accepts it.
    return extensionDifferent || defaultExtension.isEmpty() ||
           ExtractFileExtNoDot(fileName).compare(defaultExtension, Qt::CaseInsensitive) == 0;
}

bool FileDialogSameExtensions(const QStringList& files, const QString& mainFile)
{
    const QString ext = ExtractFileExtNoDot(mainFile);
    // An empty list has no file that differs and gives true.
    for (const QString& file : files) {
        if (ExtractFileExtNoDot(file).compare(ext, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}
