#pragma once

#include <QString>

// The path of a system library file in the folder, found whatever the case of its name on disk
// (stored definitions and installations name these files in either case); empty when the folder
// holds no such file.
QString Ext_FindSystemLibraryFile(const QString& folder, const QString& name);
// The file found so; when the folder holds none, the path it would have under the name as given
// (for writing it, or for a load that names the missing file).
QString Ext_SystemLibraryFilePath(const QString& folder, const QString& name);
// The system library folder with a trailing "/"; a missing folder raises 5032, which names it on
// a line of its own.
QString Ext_CheckedSystemLibraryFolder(const QString& folder);
