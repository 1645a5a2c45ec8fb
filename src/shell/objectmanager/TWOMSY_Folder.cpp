/*
 * Derives label and path from one stored folder name, so on Windows "C:\Q\Soil\" gives the label
 * "Soil" and the path "C:/Q/Soil/".
 */
#include "shell/objectmanager/TWOMSY_Folder.h"

#include <QDir>

BORLEX_CLASS_IMPL(TWOMSY_Folder, TWOM_Elementar)

QString TWOMSY_Folder::GetUserClassName() const
{
    QString name = QDir::fromNativeSeparators(FFolderName);
    while (name.endsWith(u'/'))
        name.chop(1);
    // Without a slash lastIndexOf returns -1, and mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(u'/') + 1);
}

QString TWOMSY_Folder::GetFolderName() const
{
    QString name = QDir::fromNativeSeparators(FFolderName);
    if (!name.isEmpty() && !name.endsWith(u'/'))
        name += u'/';
    return name;
}
