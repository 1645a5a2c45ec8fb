#pragma once

#include <QString>

#include <functional>

// What the connection layer asks of the user interface: the login dialog and the editors of
// connection strings. The UI installs its dialogs at start-up; headless runs keep the quiet
// defaults. Setting an empty hook restores the default; each setter returns the hook it replaces.
// Main thread only.

// The login dialog with the database name and the user name filled in; the user name may be
// changed only when userNameEditable. True with both entries right-trimmed when closed with OK.
using TWDOLoginDialogHook = std::function<bool(const QString& databaseName, QString& userName,
                                               QString& password, bool userNameEditable)>;
// An editor of a connection string (or the prompt for a ".udl" file): the edited text, or the
// given one when cancelled.
using TWDOEditConnectionStringHook = std::function<QString(const QString& connectionString)>;

// Default: cancelled, nothing changed.
TWDOLoginDialogHook SetLoginDialogHook(TWDOLoginDialogHook hook);
// Defaults: the given text back.
TWDOEditConnectionStringHook SetEditADOConnectionStringHook(TWDOEditConnectionStringHook hook);
TWDOEditConnectionStringHook SetSelectUDLFileHook(TWDOEditConnectionStringHook hook);
TWDOEditConnectionStringHook SetEditFireDACConnectionStringHook(TWDOEditConnectionStringHook hook);

bool ExecuteLoginDialog(const QString& databaseName, QString& userName, QString& password,
                        bool userNameEditable);
QString EditADOConnectionString(const QString& connectionString);
QString SelectUDLFile(const QString& fileName);
QString EditFireDACConnectionString(const QString& connectionString);
