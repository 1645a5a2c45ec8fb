#include "database/connection/TWDO_PasswordStore.h"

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

bool KeychainRead(const QString& databaseName, QString& password)
{
    if (!SecretServiceReachable())
        return false;
    QKeychain::ReadPasswordJob job(ServiceName);
    job.setKey(KeyOf(databaseName));
    if (!RunJob(job))
        return false;
    password = job.textData();
    return true;
}

bool KeychainWrite(const QString& databaseName, const QString& password)
{
    if (!SecretServiceReachable())
        return false;
    QKeychain::WritePasswordJob job(ServiceName);
    job.setKey(KeyOf(databaseName));
    job.setTextData(password);
    return RunJob(job);
}

} // namespace TWDOPasswordStoreDetail

bool WDO_ReadStoredPassword(const QString& databaseName, QString& password)
{
    const TWDOReadPasswordHook& hook = TWDOPasswordStoreDetail::ReadHook();
    return hook ? hook(databaseName, password)
                : TWDOPasswordStoreDetail::KeychainRead(databaseName, password);
}

bool WDO_StorePassword(const QString& databaseName, const QString& password)
{
    const TWDOStorePasswordHook& hook = TWDOPasswordStoreDetail::StoreHook();
    return hook ? hook(databaseName, password)
                : TWDOPasswordStoreDetail::KeychainWrite(databaseName, password);
}

TWDOReadPasswordHook SetReadPasswordHook(TWDOReadPasswordHook hook)
{
    return std::exchange(TWDOPasswordStoreDetail::ReadHook(), std::move(hook));
}

TWDOStorePasswordHook SetStorePasswordHook(TWDOStorePasswordHook hook)
{
    return std::exchange(TWDOPasswordStoreDetail::StoreHook(), std::move(hook));
}
