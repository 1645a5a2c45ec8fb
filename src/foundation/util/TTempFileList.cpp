#include "foundation/util/TTempFileList.h"

#include "foundation/util/Ext_Files.h"

TTempFileList::~TTempFileList()
{
    DeleteFiles();
}

void TTempFileList::Add(const QString& fileName)
{
    if (!fileName.isEmpty())
        FFiles.append(fileName);
}

void TTempFileList::DeleteFiles()
{
    for (const QString& fileName : FFiles)
        TryDeleteFile(fileName);
    FFiles.clear();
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
