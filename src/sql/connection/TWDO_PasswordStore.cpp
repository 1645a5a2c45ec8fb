#include "sql/connection/TWDO_PasswordStore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace TWDOPasswordStoreDetail {

TWDOReadPasswordHook& ReadHook()
{
    static TWDOReadPasswordHook hook;
    return hook;
}

TWDOStorePasswordHook& StoreHook()
{
    static TWDOStorePasswordHook hook;
    return hook;
}

TWDOReadPasswordHook& SecretReadHook()
{
    static TWDOReadPasswordHook hook;
    return hook;
}

TWDOStorePasswordHook& SecretStoreHook()
{
    static TWDOStorePasswordHook hook;
    return hook;
}

const QString ServiceName = u"Borlex"_s;

QString KeyOf(const QString& databaseName)
{
    return u"Database\\"_s + databaseName;
}

// The secret services answer over the session bus; without one there is no store to ask.
bool SecretServiceReachable()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

// Runs the job to its end, at most a few seconds: a store that does not answer counts as absent.
bool RunJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    // A password is never written to a file in the clear when no store runs.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished && job.error() == QKeychain::NoError;
}

bool KeychainRead(const QString& key, QString& password)
{
    if (!SecretServiceReachable())
        return false;
    QKeychain::ReadPasswordJob job(ServiceName);
    job.setKey(key);
    if (!RunJob(job))
        return false;
    password = job.textData();
    return true;
}

bool KeychainWrite(const QString& key, const QString& password)
{
    if (!SecretServiceReachable())
        return false;
    QKeychain::WritePasswordJob job(ServiceName);
    job.setKey(key);
    job.setTextData(password);
    return RunJob(job);
}

} // namespace TWDOPasswordStoreDetail

bool WDO_ReadStoredPassword(const QString& databaseName, QString& password)
{
    const TWDOReadPasswordHook& hook = TWDOPasswordStoreDetail::ReadHook();
    return hook ? hook(databaseName, password)
                : TWDOPasswordStoreDetail::KeychainRead(TWDOPasswordStoreDetail::KeyOf(databaseName),
                                                        password);
}

bool WDO_StorePassword(const QString& databaseName, const QString& password)
{
    const TWDOStorePasswordHook& hook = TWDOPasswordStoreDetail::StoreHook();
    return hook ? hook(databaseName, password)
                : TWDOPasswordStoreDetail::KeychainWrite(TWDOPasswordStoreDetail::KeyOf(databaseName),
                                                         password);
}

bool WDO_ReadStoredSecret(const QString& key, QString& secret)
{
    const TWDOReadPasswordHook& hook = TWDOPasswordStoreDetail::SecretReadHook();
    return hook ? hook(key, secret) : TWDOPasswordStoreDetail::KeychainRead(key, secret);
}

bool WDO_StoreSecret(const QString& key, const QString& secret)
{
    const TWDOStorePasswordHook& hook = TWDOPasswordStoreDetail::SecretStoreHook();
    return hook ? hook(key, secret) : TWDOPasswordStoreDetail::KeychainWrite(key, secret);
}

TWDOReadPasswordHook SetReadSecretHook(TWDOReadPasswordHook hook)
{
    return std::exchange(TWDOPasswordStoreDetail::SecretReadHook(), std::move(hook));
}

TWDOStorePasswordHook SetStoreSecretHook(TWDOStorePasswordHook hook)
{
    return std::exchange(TWDOPasswordStoreDetail::SecretStoreHook(), std::move(hook));
}

TWDOReadPasswordHook SetReadPasswordHook(TWDOReadPasswordHook hook)
{
    return std::exchange(TWDOPasswordStoreDetail::ReadHook(), std::move(hook));
}

TWDOStorePasswordHook SetStorePasswordHook(TWDOStorePasswordHook hook)
{
    return std::exchange(TWDOPasswordStoreDetail::StoreHook(), std::move(hook));
}
