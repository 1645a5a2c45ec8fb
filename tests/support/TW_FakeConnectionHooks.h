#pragma once

#include "sql/connection/TWDO_ConnectionHooks.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QHash>
#include <QString>

// A secret store in memory, installed for the lifetime of the object; with Available false it
// stands for a desktop where no secret service runs (nothing read, nothing stored).
class TW_FakePasswordStore
{
public:
    TW_FakePasswordStore();
    ~TW_FakePasswordStore();
    TW_FakePasswordStore(const TW_FakePasswordStore&) = delete;
    TW_FakePasswordStore& operator=(const TW_FakePasswordStore&) = delete;

    // Database name to password.
    QHash<QString, QString> Passwords;
    bool Available = true;

private:
    TWDOReadPasswordHook FOldRead;
    TWDOStorePasswordHook FOldStore;
};

// A login dialog, installed for the lifetime of the object.
class TW_FakeLoginDialog
{
public:
    explicit TW_FakeLoginDialog(TWDOLoginDialogHook dialog);
    ~TW_FakeLoginDialog();
    TW_FakeLoginDialog(const TW_FakeLoginDialog&) = delete;
    TW_FakeLoginDialog& operator=(const TW_FakeLoginDialog&) = delete;

private:
    TWDOLoginDialogHook FOld;
};
