#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The program's file and folder dialogs, modal over the current dialog or the main form. Filters
// are entries "description|pattern" (patterns separated by ";"), filter indexes count from 1.
// A non-empty regKey names the purpose whose folder is remembered in the per-user registry
// and offered the next time. On Cancel the result is false and the in/out names stay as they were.

// The save dialog (TEIO_SaveName) with the first filter selected; true and the chosen name on OK.
bool ExecuteSaveDialog(const QStringList& filters, QString& fileName, const QString& regKey = QString(),
                       bool extensionDifferent = false);
// The same starting at and returning the filter index.
bool ExecuteSaveDialogEx(const QStringList& filters, int& filterIndex, QString& fileName,
                         const QString& regKey = QString(), bool extensionDifferent = false);
// The save dialog for one filter text; names with another extension are accepted when
// anyExtension is set or the filter is "*.*".
bool ExecuteSaveFileDialog(const QString& filter, QString& fileName, const QString& regKey = QString(),
                           bool anyExtension = false);

// The open dialog (TEIO_OpenName), starting in the folder of fileName or else the remembered one;
// true with the chosen file and filter index on OK.
bool ExecuteOpenDialogEx(const QStringList& filters, QString& fileName, int& filterIndex,
                         const QString& regKey = QString());
bool ExecuteOpenDialog(const QStringList& filters, QString& fileName, const QString& regKey = QString());
// The same for one filter text.
bool ExecuteOpenFileDialogEx(const QString& filter, QString& fileName, int& filterIndex,
                             const QString& regKey = QString());
bool ExecuteOpenFileDialog(const QString& filter, QString& fileName, const QString& regKey = QString());

// An open dialog for one or (with multiSelect) several existing files, starting in the remembered
// folder; an empty filter offers all files. On OK files receives the chosen files; they must all
// be of the type of the main file, else a message tells so and the result is false. Otherwise
// fileName becomes the main file (the first chosen), its folder is remembered, and the result is true.
bool OpenFilesDialog(const QString& filter, QStringList& files, QString& fileName, bool multiSelect,
                     const QString& regKey = QString());

// A folder dialog with the caption, starting in folder or, when that is empty, in the folder
// remembered under regKey; allowNewFolder lets the user make new folders in it. On OK folder is
// the chosen folder with a trailing delimiter, and it is remembered.
bool SelectFolderDialog(const QString& caption, QString& folder, const QString& regKey, bool allowNewFolder);
// SelectFolderDialog without making new folders.
bool SelectFolderDialogSimple(const QString& caption, QString& folder, const QString& regKey = QString());

// How a dialog asks for the name of a file to save its content in: the filter in the form above,
// the chosen name or empty when the user cancelled. Dialogs take it as a function, so that a test
// can answer in place of the user.
using TSaveFileNamePrompt = std::function<QString(const QString& filter)>;
