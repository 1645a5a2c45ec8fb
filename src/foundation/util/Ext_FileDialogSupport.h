#pragma once

#include <QString>
#include <QStringList>

// What the file and folder dialogs decide without showing anything: the folder remembered per
// purpose, the filters and their default extension, and the checks of the chosen names.
//
// Filters are entries "description|pattern", one per line; a line may hold several such pairs
// one after the other, as in a whole filter text. Filter indexes count the pairs from 1.

// ---- Remembered folders

// The value remembered for the purpose key (per-user registry, key "Folders", section
// "Recent"): a full file name or a folder with a trailing delimiter. Empty for an empty key.
QString FileDialogRememberedValue(const QString& regKey);
// Remembers the chosen file name or folder; nothing for an empty key.
void RememberFileDialogValue(const QString& regKey, const QString& value);
// The folder a file dialog starts in, never the program's working folder: the folder of fileName
// when it names one that exists, else the existing folder of the value remembered for regKey (the
// last one used for that kind of file), else the user's documents folder.
QString FileDialogStartFolder(const QString& fileName, const QString& regKey);
// The user's documents folder (QStandardPaths::DocumentsLocation), the home folder where there is
// none; with a trailing "/".
QString FileDialogDocumentsFolder();

// ---- Filters

// The filters as the dialog shows them: "description (pattern pattern ...)", a parenthesised
// pattern list at the end of the description replaced, "*.*" written "*" so that it also
// matches names without a dot.
QStringList FileDialogNameFilters(const QStringList& filters);
// The extension of the filter at the 1-based index: the first pattern's extension when it is
// "*." and a name without wildcards ("Text|*.txt;*.csv" gives "txt"); empty for "*", "*.*",
// other patterns and an index outside the filters.
QString FileDialogDefaultExtension(const QStringList& filters, int filterIndex);

// ---- Checks of the chosen names

// True when extensionDifferent is set, there is no default extension, or the name's extension
// is the default extension (ignoring case).
bool FileDialogExtensionAccepted(const QString& fileName, const QString& defaultExtension,
                                 bool extensionDifferent);
// True when every file has the extension of mainFile (ignoring case); several files added in one
// step must be of one type.
bool FileDialogSameExtensions(const QStringList& files, const QString& mainFile);
