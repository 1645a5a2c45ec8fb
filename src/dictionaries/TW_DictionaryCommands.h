#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_DictionaryRegistration;
class TWDOBASDatabase;

// The work of the commands on the dictionaries of the system library, apart from their windows.

// Removes the dictionary from the registration, writes "DICREG.SYS" into the registration's system
// library folder and deletes the dictionary's file there. A file that cannot be deleted (or whose
// descriptor is no plain file name) stays on disk; the result tells whether it went. A loaded copy
// stays loaded.
bool DictionaryCommands_Delete(TWClass_DictionaryRegistration& registration, const QString& descriptor);

// How an export of all dictionaries ended.
struct TDictionaryExportAllResult
{
    int32_t Exported = 0;
    bool Cancelled = false;
};

// Exports every file dictionary of the registration, in registration order, into the open
// database; database dictionaries are skipped, file dictionaries not yet loaded are loaded. The
// progress (caption 1883) offers a cancel; a cancel ends the loop and keeps what was exported. An
// error ends the loop and is raised.
TDictionaryExportAllResult DictionaryCommands_ExportAll(TWClass_DictionaryRegistration& registration,
                                                        TWDOBASDatabase& database);

// A new, empty SQLite file as the target of a dictionary export, opened on a connection of its own.
// An existing file is never overwritten: it is refused before anything is written.
std::unique_ptr<TWDOBASDatabase> DictionaryCommands_CreateExportFile(const QString& fileName);
