#pragma once

#include <QString>
#include <QStringList>

// Temporary files to be deleted when the program ends: parts that hand a temporary file to
// another program (a viewer, the mail program) cannot delete it at once and put it here.
// Deleting ignores failures file by file. The list deletes what it still holds when it is
// destroyed, so files are removed even when the program ends without the regular shutdown.
class TTempFileList
{
public:
    TTempFileList() = default;
    ~TTempFileList();
    TTempFileList(const TTempFileList&) = delete;
    TTempFileList& operator=(const TTempFileList&) = delete;

    void Add(const QString& fileName);
    // A folder made for such files: removed after the files, when it is empty by then.
    void AddFolder(const QString& folder);
    const QStringList& Files() const { return FFiles; }
    qsizetype Count() const { return FFiles.size(); }
    // Deletes every listed file, then every listed folder left empty (failures ignored), and
    // empties the list.
    void DeleteFiles();

private:
    QStringList FFiles;
    QStringList FFolders;
};

// The program's list; it lives until the program ends.
TTempFileList& TempFilesToDelete();
// Called by the shell at shutdown: deletes the files of TempFilesToDelete().
void DoneTempFilesToDelete();
