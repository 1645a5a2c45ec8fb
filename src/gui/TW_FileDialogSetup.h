#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

// What the program's file dialogs have in common. They are Qt's own dialog widgets rather than
// the desktop's, so that they behave the same on every desktop and run without one. Their owner
// is CurrentDialogOrMainForm, so that a file dialog stays above a modal dialog that opens it.

// The filter entries "description|pattern"; a line without "|" is a pattern list alone and is
// its own description.
QStringList FileDialogFilterEntries(const QStringList& filters);

// Lets the dialog tell the files' icons and types from their names alone, never reading a file:
// reading and closing an SQLite database this program has open drops its connection's locks.
void UseNameOnlyFileIcons(QFileDialog& dialog);

// Sets up a new dialog, before anything else, with the filter entries (see FileDialogFilterEntries), the
// filter at the 1-based index selected, and the start folder when it is not empty.
void SetupFileDialog(QFileDialog& dialog, const QStringList& entries, int filterIndex,
                     const QString& startFolder);

// The 1-based index of the filter the dialog shows; 1 when it has none of its own.
int FileDialogFilterIndex(const QFileDialog& dialog);
// The 1-based index of a filter as the dialog shows it; 0 when it is none of the dialog's.
int FileDialogFilterIndexOf(const QFileDialog& dialog, const QString& nameFilter);
