#pragma once

#include <QString>

// File-name rules that only look at the text. Stored names may come from Windows, so "/" and
// "\" both count as folder delimiters; these functions keep the delimiters a name is written
// with, except where a result is built for a file operation (relative and expanded names,
// checked joins), which uses "/".

// The name without folder and extension ("C:\x\plan.abc" gives "plan").
QString ExtractFileBaseName(const QString& name);
// Folder and base name, the extension removed.
QString RemoveFileExt(const QString& name);
// The extension without its leading "."; empty when the name has none.
QString ExtractFileExtNoDot(const QString& name);
// The name with ext as its extension; a missing leading "." is added, an empty ext removes the
// extension.
QString ChangeFileExtension(const QString& name, const QString& ext);
// The last component of a folder path, a trailing delimiter ignored ("C:\data\" gives "data");
// the whole text when it holds no delimiter.
QString ExtractLastFolderName(const QString& folder);
// A long name shortened to first folder, "...", last folder and file name
// ("C:\a\b\c\file.txt" gives "C:\...\c\file.txt") when it is at least minLength long and its
// folder has more than two parts; otherwise unchanged. The name's own delimiter is used.
QString ShortenFileNameForDisplay(const QString& name, int minLength);
// folder + delimiter + subFolder + delimiter, each delimiter added only when missing; an empty
// folder gives the sub-folder alone, never a path from the root.
QString BuildFolderPath(const QString& folder, const QString& subFolder);
// Folder + base name + "_" + number + extension ("C:\x\plan.abc", 3 gives "C:\x\plan_3.abc").
QString Ext_NumberedFileName(const QString& name, int number);
// Every one of ? < > | " ' * . , / \ : ; replaced by "_".
QString MakeValidFileName(const QString& text);
// folder + delimiter + "BORLEX_" + a new GUID as 32 upper-case hexadecimal digits + ext (with a
// leading "." added when missing). The file is not created.
QString MakeUniqueFileName(const QString& folder, const QString& ext);
// True for a path from a root: one that begins with a delimiter ("/x", "\\server\x") or with a
// drive letter and ":" ("C:\x", stored on Windows).
bool Ext_IsAbsolutePath(const QString& path);
// The path of fileName relative to the folder of baseFile ("../c/d.txt").
QString ExtractRelativeFileName(const QString& baseFile, const QString& fileName);
// A relative fileName joined to the folder of baseFile; "." and ".." steps are resolved, also
// in an absolute fileName.
QString ExpandRelativeFileName(const QString& baseFile, const QString& fileName);

// ---- Names read from files

// Names that come from definitions or other files must not lead out of the folder they are
// meant for.

// True for a name of one component: not empty, not "." or "..", no delimiter, no NUL, no drive
// letter in front ("C:x").
bool Ext_IsPlainFileName(const QString& name);
// folder + "/" + name; raises an EBorlexError unless name is a plain file name.
QString Ext_SafeJoinFileName(const QString& folder, const QString& name);
// folder + "/" + relativePath (with "/" delimiters, "." steps and repeated delimiters dropped);
// raises an EBorlexError for an empty or absolute path (also "C:..." and "\\server"), a ".."
// step or a NUL.
QString Ext_SafeJoinRelativePath(const QString& folder, const QString& relativePath);
