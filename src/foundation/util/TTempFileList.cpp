#include "foundation/util/TTempFileList.h"

#include "foundation/util/Ext_Files.h"

#include <QDir>

TTempFileList::~TTempFileList()
{
    DeleteFiles();
}

void TTempFileList::Add(const QString& fileName)
{
    if (!fileName.isEmpty())
        FFiles.append(fileName);
}

void TTempFileList::AddFolder(const QString& folder)
{
    if (!folder.isEmpty())
        FFolders.append(folder);
}

void TTempFileList::DeleteFiles()
{
    for (const QString& fileName : FFiles)
        TryDeleteFile(fileName);
    FFiles.clear();
    // Only an empty folder goes: whatever else was put there stays.
    for (const QString& folder : FFolders)
        QDir().rmdir(folder);
    FFolders.clear();
}

TTempFileList& TempFilesToDelete()
{
    static TTempFileList list;
    return list;
}

void DoneTempFilesToDelete()
{
    TempFilesToDelete().DeleteFiles();
}
