#include "TW_FakeConnectionHooks.h"

#include <utility>

TW_FakePasswordStore::TW_FakePasswordStore()
{
    FOldRead = SetReadPasswordHook([this](const QString& name, QString& password) {
        if (!Available || !Passwords.contains(name))
            return false;
        password = Passwords.value(name);
        return true;
    });
    FOldStore = SetStorePasswordHook([this](const QString& name, const QString& password) {
        if (!Available)
            return false;
        Passwords.insert(name, password);
        return true;
    });
}

TW_FakePasswordStore::~TW_FakePasswordStore()
{
    SetReadPasswordHook(FOldRead);
    SetStorePasswordHook(FOldStore);
}

TW_FakeLoginDialog::TW_FakeLoginDialog(TWDOLoginDialogHook dialog)
    : FOld(SetLoginDialogHook(std::move(dialog)))
{
}

TW_FakeLoginDialog::~TW_FakeLoginDialog()
{
    SetLoginDialogHook(FOld);
}
