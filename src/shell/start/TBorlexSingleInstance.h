#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One running instance per user and instance name. The first start holds a lock file in the user's
// run-time folder ("borlex/" + instance name + ".lock"; the lock of a process that ended without
// releasing it is taken over) and listens on a local socket beside it that only the same user can
// reach. A second start hands its requests over to the first through that socket and ends.
//
// What is handed over (a file name, a command text with a user name and password) stays in
// memory: it is never written to settings, files or logs.
class TBorlexSingleInstance
{
public:
    enum THandOverKind : uint8_t
    {
        hok_Front,    // bring the running instance to the front
        hok_OpenFile, // open a graphic file
        hok_Execute,  // run a command text
    };
    struct THandOver
    {
        THandOverKind Kind = hok_Front;
        QString Text;
        bool operator==(const THandOver& other) const = default;
    };
    using TReceiver = std::function<void(const THandOver& handOver)>;

    // The folder defaults to the user's run-time folder + "/borlex".
    explicit TBorlexSingleInstance(const QString& instanceName, const QString& folder = QString());
    ~TBorlexSingleInstance();
    TBorlexSingleInstance(const TBorlexSingleInstance&) = delete;
    TBorlexSingleInstance& operator=(const TBorlexSingleInstance&) = delete;

    // Takes the lock and starts listening; false when another process holds the instance (or the
    // lock cannot be taken at all: the start then behaves as a second one). Raises an EBorlexError
    // when the folder cannot be made private to the user.
    bool TryBecomeFirst();
    bool IsFirst() const { return FServer != nullptr; }
    // The first instance calls the receiver for every hand-over, in the order sent, from the event
    // loop.
    void SetReceiver(TReceiver receiver) { FReceiver = std::move(receiver); }

    // A second instance sends the hand-overs, in this order, to the first; false when it cannot be
    // reached within the time (then nothing was handed over).
    bool HandOver(const std::vector<THandOver>& handOvers, int timeoutMs = 5000) const;

    const QString& LockFileName() const { return FLockFileName; }
    const QString& ServerName() const { return FServerName; }

private:
    void AcceptConnections();
    void ReadHandOvers(QLocalSocket* socket);

    QString FLockFileName;
    QString FServerName;
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<QLocalServer> FServer;
    TReceiver FReceiver;
};
