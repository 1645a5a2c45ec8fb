/*
 * Reads and writes passwords and other secrets, either through an installed hook or, without one,
 * through the desktop's secret store. Database passwords and other secrets have separate hooks but
 * end in the same two keychain functions, which differ only in the key they are given. Those run a
 * QtKeychain job and wait for it in a local event loop, so a call blocks its caller while other
 * events are still handled.
 */
#include "sql/connection/TWDO_PasswordStore.h"

#include "foundation/hooks/TBorlexHook.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace TWDOPasswordStoreDetail {

constinit TBorlexFunctionHook<TWDOReadPasswordHook> ReadHook(u"SetReadPasswordHook");
const TBorlexHookRegistration ReadHookRegistered(ReadHook, bhd_Serves);

constinit TBorlexFunctionHook<TWDOStorePasswordHook> StoreHook(u"SetStorePasswordHook");
const TBorlexHookRegistration StoreHookRegistered(StoreHook, bhd_Serves);

// Hooks of their own for the other secrets: replacing the store for database passwords leaves
// these going to the keychain, so a test that touches both must install both pairs.
constinit TBorlexFunctionHook<TWDOReadPasswordHook> SecretReadHook(u"SetReadSecretHook");
const TBorlexHookRegistration SecretReadHookRegistered(SecretReadHook, bhd_Serves);

constinit TBorlexFunctionHook<TWDOStorePasswordHook> SecretStoreHook(u"SetStoreSecretHook");
const TBorlexHookRegistration SecretStoreHookRegistered(SecretStoreHook, bhd_Serves);

const QString ServiceName = u"Borlex"_s;

// The database "Sales" is stored under "Database\Sales". Changing the prefix would leave passwords
// already stored unfound. Other secrets use their key as given, so such a key must not begin with
// this prefix.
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
    // Callers create the job on the stack. By default a QtKeychain job deletes itself when
    // finished, which would free an object that was not allocated on the heap.
    job.setAutoDelete(false);
    // A password is never written to a file in the clear when no store runs.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // With the loop as its context object, the timer's call is dropped when the loop is destroyed,
    // so a job that ends early leaves nothing behind to fire later.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    // If the job finished inside start(), quit() came before exec() and had no effect; entering
    // the loop then would wait the full 5000 ms. Keyboard and mouse input is held back meanwhile,
    // so the user cannot begin another action in the middle of this call.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // After a timeout the job may not have set an error yet, so the error code alone would not
    // tell success from silence.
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
    // Assigned only after success; on failure the caller's password keeps its value.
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
    // A hook receives the plain database name. Only the keychain path adds the prefix of KeyOf.
    const TWDOReadPasswordHook& hook = TWDOPasswordStoreDetail::ReadHook.Current();
    return hook ? hook(databaseName, password)
                : TWDOPasswordStoreDetail::KeychainRead(TWDOPasswordStoreDetail::KeyOf(databaseName),
                                                        password);
}

bool WDO_StorePassword(const QString& databaseName, const QString& password)
{
    const TWDOStorePasswordHook& hook = TWDOPasswordStoreDetail::StoreHook.Current();
    return hook ? hook(databaseName, password)
                : TWDOPasswordStoreDetail::KeychainWrite(TWDOPasswordStoreDetail::KeyOf(databaseName),
                                                         password);
}

bool WDO_ReadStoredSecret(const QString& key, QString& secret)
{
    const TWDOReadPasswordHook& hook = TWDOPasswordStoreDetail::SecretReadHook.Current();
    return hook ? hook(key, secret) : TWDOPasswordStoreDetail::KeychainRead(key, secret);
}

bool WDO_StoreSecret(const QString& key, const QString& secret)
{
    const TWDOStorePasswordHook& hook = TWDOPasswordStoreDetail::SecretStoreHook.Current();
    return hook ? hook(key, secret) : TWDOPasswordStoreDetail::KeychainWrite(key, secret);
}

TWDOReadPasswordHook SetReadSecretHook(TWDOReadPasswordHook hook)
{
    return TWDOPasswordStoreDetail::SecretReadHook.Install(std::move(hook));
}

TWDOStorePasswordHook SetStoreSecretHook(TWDOStorePasswordHook hook)
{
    return TWDOPasswordStoreDetail::SecretStoreHook.Install(std::move(hook));
}

TWDOReadPasswordHook SetReadPasswordHook(TWDOReadPasswordHook hook)
{
    return TWDOPasswordStoreDetail::ReadHook.Install(std::move(hook));
}

TWDOStorePasswordHook SetStorePasswordHook(TWDOStorePasswordHook hook)
{
    return TWDOPasswordStoreDetail::StoreHook.Install(std::move(hook));
}
