#include "foundation/util/Ext_SystemLibraryFiles.h"

#include "foundation/text/Ext_Strings.h"

#include <QDir>
#include <QFileInfo>

QString Ext_FindSystemLibraryFile(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (Ext_SameTextAZ(entry, name))
            return dir.filePath(entry);
    }
    return QString();
}
