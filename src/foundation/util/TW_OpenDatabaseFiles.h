#pragma once

#include <QString>

#include <functional>

// The SQLite database files this process has open. SQLite's locks are POSIX record locks, which
// belong to the process and the file: closing any descriptor of a database file or of its side
// files ("-wal", "-shm", "-journal") drops every lock the process holds on it, even a descriptor
// that other code opened for an ordinary read. Another program then takes itself for the
// database's last user, folds the write-ahead log into the file and deletes it, and what this
// process writes afterwards is lost. Code that opens files it did not make itself asks here first.

// Writes a consistent copy of the open database to the target (which must not exist), read
// through SQLite so that the locks stay.
using TOpenDatabaseCopier = std::function<void(const QString& targetFileName)>;

// Called by the connection that opened the file; the owner unregisters it when it closes.
void RegisterOpenDatabaseFile(const void* owner, const QString& fileName, TOpenDatabaseCopier copier);
void UnregisterOpenDatabaseFile(const void* owner);

// The open database file the file is, or whose side file it is (compared by canonical paths);
// empty when it is neither.
QString OpenDatabaseFileOf(const QString& fileName);
bool IsOpenDatabaseSideFile(const QString& fileName);
// The message that the file is an open database file or one of its side files.
QString OpenDatabaseFileMessage(const QString& fileName);
// Raises the error naming the file where it is an open database file or one of its side files:
// for an input the user picked, which must not be read as a file.
void CheckNotOpenDatabaseFile(const QString& fileName);
// Copies the open database file through SQLite (see TOpenDatabaseCopier).
void CopyOpenDatabaseFile(const QString& databaseFile, const QString& targetFileName);
