/*
 * Holds one process-wide program-data folder and translates stored paths between that folder and
 * its macro. The setter brings the folder into one form, with "/" throughout and a closing
 * delimiter, and both translations rely on that form. The scope object swaps the folder through
 * the same setter and puts the earlier one back.
 */
#include "foundation/util/TW_RootFolder.h"

using namespace Qt::StringLiterals;

namespace TWRootFolderDetail {
QString& Folder()
{
    static QString folder;
    return folder;
}
} // namespace TWRootFolderDetail

QString ProgramDataFolder()
{
    return TWRootFolderDetail::Folder();
}

void SetProgramDataFolder(const QString& folder)
{
    QString normalized = folder;
    normalized.replace(u'\\', u'/');
    if (!normalized.isEmpty() && !normalized.endsWith(u'/'))
        normalized += u'/';
    TWRootFolderDetail::Folder() = normalized;
}

QString ExpandRootFolderMacro(const QString& path)
{
    const QString macro = QString::fromUtf16(BorlexRootMacro);
    QString result = path;
    result.replace(u'\\', u'/');
    const QString folder = ProgramDataFolder();
    QString folderWithoutDelimiter = folder;
    if (folderWithoutDelimiter.endsWith(u'/'))
        folderWithoutDelimiter.chop(1);
    qsizetype at = 0;
    while ((at = result.indexOf(macro, at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype after = at + macro.size();
        // With the folder "D:/data/", the macro followed by "/a.wlo" and the macro followed
        // directly by "a.wlo" both give "D:/data/a.wlo".
        const bool delimiterFollows = after < result.size() && result[after] == u'/';
        const QString& insert = delimiterFollows ? folderWithoutDelimiter : folder;
        result.replace(at, macro.size(), insert);
        // The search goes on behind the inserted text, so a folder that itself contains the macro
        // cannot keep the loop running.
        at += insert.size();
    }
    return result;
}

QString CollapseRootFolderMacro(const QString& path)
{
    const QString folder = ProgramDataFolder();
    QString result = path;
    result.replace(u'\\', u'/');
    // An empty folder would match at every position, and the loop below would insert macros
    // without end.
    if (folder.isEmpty())
        return result;
    const QString replacement = QString::fromUtf16(BorlexRootMacro) + u'/';
    qsizetype at = 0;
    while ((at = result.indexOf(folder, at, Qt::CaseInsensitive)) >= 0) {
        result.replace(at, folder.size(), replacement);
        at += replacement.size();
    }
    return result;
}

TProgramDataFolderScope::TProgramDataFolderScope(const QString& folder) : FSaved(ProgramDataFolder())
{
    SetProgramDataFolder(folder);
}

TProgramDataFolderScope::~TProgramDataFolderScope()
{
    SetProgramDataFolder(FSaved);
}
