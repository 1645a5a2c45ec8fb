#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// Files and folders with the program's error messages. Names are full paths; "\" in them is
// read as a folder delimiter (stored paths may come from Windows) and lists of found files use
// "/". Failures raise EBorlexError with the text named at the function; the functions that
// answer with a Boolean never raise. Main thread only.

// ---- Folders

// Creates the folder part of fileName with all missing parents; 2759 with the folder when that
// fails. A name without folder part needs nothing.
void ForceFileFolder(const QString& fileName);
// Deletes the folder with all its files and sub-folders; symbolic links are removed, never
// followed. An empty name does nothing. True when the folder is gone.
bool DeleteFolderTree(const QString& folder);
// Clears list and fills it with the files that match any of masks (";"-separated, "*" and "?")
// in any of folders (";"-separated; folders that do not exist are passed over), in their
// sub-folders too when subFolders is set. Masks ignore case, "*.*" matches every name, hidden
// files count. The list ends sorted ignoring case and without duplicates. Empty folders leave
// list untouched.
void FindFilesInFolders(const QString& folders, const QString& masks, QStringList& list, bool subFolders);
// Appends the sub-folders of folder (all levels when subFolders) as full paths without trailing
// delimiter, parents before their children. Hidden folders, with what lies below them, count
// only with includeHidden; folders reached through symbolic links are left out.
void Ext_ListSubFolders(const QString& folder, QStringList& list, bool subFolders, bool includeHidden);

// ---- File facts

// Size in bytes; -1 when there is no such file.
qint64 Ext_FileSize(const QString& fileName);
// Last-modification time in local time as a day number (days since 30.12.1899, the time as
// fraction); 0 when there is no such file.
double GetFileDate(const QString& fileName);
// Sets the last-modification time (local time, day number); false when that fails.
bool SetFileDate(const QString& fileName, double dateTime);
// True when the folder of fileName holds more than one file named base name + "." + anything
// (or the base name alone), ignoring case.
bool HasFileVariants(const QString& fileName);

// ---- Copying and moving

// Copies source over target. A missing or unreadable source raises 1044 with source; any other
// failure raises 1709 with target, the system's reason as the first line. The target is written
// beside its place and renamed over it, so a failed copy leaves an existing target as it was.
// The target gets the source's modification time and permissions, made writable for the owner.
void CopyFileOrFail(const QString& source, const QString& target);
// Moves source to target, replacing it, with the messages of CopyFileOrFail. Between file
// systems the file is copied first and the source removed only after the copy is complete.
void MoveFileOrFail(const QString& source, const QString& target);
// Copies (creating target's folder first) when source exists and target does not, or by mode:
// 0 when source is as new as target or newer, 1 when it is newer, 2 always; any other mode never
// replaces an existing target. True when it copied.
bool CopyFileIfNewer(const QString& source, const QString& target, int mode);
// Copies the files matching masks from source into target (created when missing); with
// withSubFolders the whole tree below source, hidden folders included, keeping the relative
// paths. Mode 2 copies every file, other modes as CopyFileIfNewer. With clearReadOnly a target
// file is made writable before it is replaced. With deleteSource a source file is deleted only
// when it was copied or the target already holds the same bytes, so a failed copy never loses
// it. A copy of a folder onto itself does nothing; a target inside source is not copied into
// itself. The first failure raises and stops.
void CopyFolderFiles(const QString& source, const QString& target, const QString& masks, bool withSubFolders,
                     int mode, bool clearReadOnly, bool deleteSource);

// ---- Creating, writing and deleting

// Appends text and CR LF in UTF-8 (no byte-order mark), creating the file when missing; 1709
// when that fails.
void AppendLineToUTF8File(const QString& fileName, const QString& text);
// Creates the file empty, or truncates it; 1709 when that fails.
void CreateEmptyFile(const QString& fileName);
// Raises 1709 unless the file can be written: a missing file is created exclusively and deleted
// again, an existing one is opened for appending and left unchanged.
void CheckFileCreatable(const QString& fileName);
// Deletes the file; false on any failure (a folder is never deleted).
bool TryDeleteFile(const QString& fileName);
// Renames the file to ChangeFileExtension(fileName, ext) and returns that name; a failure
// (an existing file of the new name included, which stays) is ignored.
QString RenameFileExtension(const QString& fileName, const QString& ext);

// ---- Files from outside

// Reads a regular file of at most maxBytes whole; false for anything else (missing, a directory, a
// FIFO, a device, too large, shorter than it claimed). A FIFO or device is never waited on: the
// type is checked on the opened handle, which is opened without blocking.
bool Ext_ReadRegularFile(const QString& fileName, qint64 maxBytes, QByteArray& bytes);

// ---- Files as byte arrays for automation

// The file's bytes; 1044 when it cannot be read.
void FileToByteArrayVariant(const QString& fileName, QByteArray& bytes);
// Writes the bytes as the whole file (atomically); 1709 when that fails.
void ByteArrayVariantToFile(const QString& fileName, const QByteArray& bytes);

// ---- Errors of files

// Raises the text (one "%s" for the file's name) with the system's reason (when given) as the
// first line of the message.
[[noreturn]] void Ext_RaiseFileError(uint16_t textNumber, const QString& name, const QString& reason);

// ---- Temporary files

// The system's temporary folder with a trailing "/".
QString GetTempFolder();
// Creates a new empty file "BLX….tmp" in the temporary folder, exclusively (never an existing
// file) and readable by the user only, and returns its name; 5642 when that fails. The caller
// owns the file; put it on TempFilesToDelete() to have it removed at program end.
QString CreateTempFileName();

// ---- The machine and the program

// The computer's host name without its domain.
QString GetComputerNameText();
// The program's description: the application name the program sets at start-up.
QString ProgramFileDescription();
