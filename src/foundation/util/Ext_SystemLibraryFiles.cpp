/*
 * Finds library files in a folder by trying the exact name first and then comparing every entry
 * without regard to case.
 */
#include "foundation/util/Ext_SystemLibraryFiles.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"

#include <QDir>
#include <QFileInfo>

QString Ext_FindSystemLibraryFile(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QDir dir(folder);
    // The exact spelling wins when the folder holds several names that differ only in case, and it
    // spares listing the folder.
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (Ext_SameTextAZ(entry, name))
            return dir.filePath(entry);
    }
    return QString();
}

QString Ext_SystemLibraryFilePath(const QString& folder, const QString& name)
{
    const QString found = Ext_FindSystemLibraryFile(folder, name);
    // The result may name a file that does not exist, so callers cannot take it as proof of one.
    return found.isEmpty() ? BuildFolderPath(folder, QString()) + name : found;
}

QString Ext_CheckedSystemLibraryFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        throw EBorlexError::CreateResFmt(5032, {QString(QStringLiteral("\n\n") + folder)});
    return BuildFolderPath(folder, QString());
}
