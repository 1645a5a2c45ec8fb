#pragma once

#include <QString>

#include <functional>

// Database passwords live in the desktop's secret store, keyed by the database name, never in a
// connection string on disk. Where no secret service runs nothing is stored: the login dialog
// asks for the password each time. Tests install a store of their own through the hooks.
// Main thread only (the store answers through the event loop).

// True with the password when the store holds one for the database.
bool WDO_ReadStoredPassword(const QString& databaseName, QString& password);
// True when the store took the password.
bool WDO_StorePassword(const QString& databaseName, const QString& password);

using TWDOReadPasswordHook = std::function<bool(const QString& databaseName, QString& password)>;
using TWDOStorePasswordHook = std::function<bool(const QString& databaseName, const QString& password)>;
// Defaults: the desktop secret store (through QtKeychain). Setting an empty hook restores them.
TWDOReadPasswordHook SetReadPasswordHook(TWDOReadPasswordHook hook);
TWDOStorePasswordHook SetStorePasswordHook(TWDOStorePasswordHook hook);

// Other secrets of the program in the same store, under a key of their own (for example
// "UserSettings\\Proxy"). Nothing is stored where no secret service runs.
bool WDO_ReadStoredSecret(const QString& key, QString& secret);
bool WDO_StoreSecret(const QString& key, const QString& secret);
TWDOReadPasswordHook SetReadSecretHook(TWDOReadPasswordHook hook);
TWDOStorePasswordHook SetStoreSecretHook(TWDOStorePasswordHook hook);
