#pragma once

#include <QString>

// The user's own folders, where the program keeps its data, settings and run-time files. Nothing
// is ever written outside them: when the home folder cannot be found, these raise instead of
// falling back to the root of the file system.

// The home folder from the environment value and the password database's entry: the environment
// value when it is an absolute path, else the entry when it names an existing folder other than
// the root; raises 10223 when neither does.
QString Ext_HomeFolderFrom(const QString& environmentHome, const QString& passwordDatabaseHome);
// The password database's entry of the user the process runs as (never the environment's
// USER); empty texts when there is none.
struct TPasswordDatabaseEntry
{
    QString UserName;
    QString HomeFolder;
};
TPasswordDatabaseEntry Ext_PasswordDatabaseEntry();
// Ext_HomeFolderFrom($HOME, the password database's entry).
QString Ext_UserHomeFolder();
// Sets HOME to Ext_UserHomeFolder when it is not set, so that the libraries the program uses and
// the programs it starts find the same folder; raises 10223 when there is none.
void Ext_SetUpUserHomeFolder();

// $XDG_DATA_HOME when it is an absolute path, else the home folder + "/.local/share".
QString Ext_UserDataFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else the home folder + "/.config".
QString Ext_UserConfigFolder();
// $XDG_RUNTIME_DIR when it is an absolute path, else the runtime folder Qt makes for the user
// (below the temporary folder, user-only access).
QString Ext_UserRuntimeFolder();
