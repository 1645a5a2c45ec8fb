#pragma once

#include "automationserver/portal/TW_HTTP_RequestWorker.h"
#include "foundation/model/TW_Borlex.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QTimer;
class TBorlexWebRequest;
class TBorlexWebResponse;
class TWClass_HTTP_Server;

struct TCacheItemBase
{
    virtual ~TCacheItemBase() = default;
    double TimeStamp = 0;
    TCacheOption CacheOption;
};

struct TCacheFile : TCacheItemBase
{
    QString FileName;
};

struct TCacheHTML : TCacheItemBase
{
    int32_t RequestHash = -1;
    // What the page answers, compared after the hash: the kind of request and its query fields
    // (two queries may share a hash, and another kind of request with the same fields wants
    // something else than the page).
    TBorlexHTTPRequestType RequestType = hrt_GetPortalPage;
    QString QueryText;
    // The page as sent (UTF-8), kept once so that serving it copies no text.
    QByteArray ResponseBytes;
};

// The entry through which a hosting web service hands over each portal request: it answers
// repeated pages from its cache, else runs a request worker; it keeps the temporary files and
// cached pages the workers announce and expires them on a timer (every 5 s, on the thread that
// owns the manager), and counts the requests into the server's statistics. ManageRequest may be
// called on several threads at once.
class TWClass_HTTP_RequestManager : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_RequestManager)

    static constexpr int TimerInterval = 5000;

    TWClass_HTTP_RequestManager();
    ~TWClass_HTTP_RequestManager() override;

    // The server whose settings, lock, error list and statistics serve (none: the service root's).
    TWClass_HTTP_Server* Server = nullptr;
    // The clock of the cache (tests set their own before the first request).
    std::function<double()> Clock;
    // Lets the host set a worker's cache option before it runs.
    std::function<void(TWClass_HTTP_RequestWorker& worker)> OnPrepareWorker;

    void ManageRequest(const TBorlexWebRequest& request, TBorlexWebResponse& response,
                       TBorlexHTTPRequestType requestType);
    // The timer's work: removes every cache item older (in whole minutes) than its expiration
    // time, deleting a temporary file.
    void ExpireCacheItems();

    int32_t RequestsInTimeSlot() const;
    bool StatisticNeedSave() const { return FStatisticNeedSave.load(); }
    qsizetype RunningRequests() const;
    qsizetype CacheItemCount() const;
    // Workers that ran (a page from the cache runs none).
    int64_t WorkersRun() const { return FWorkersRun.load(); }

private:
    TWClass_HTTP_Server* EffectiveServer() const;
    double Now() const;
    void CountRequest(TBorlexHTTPRequestType requestType);
    void ConnectEvents(TWClass_HTTP_RequestWorker& worker);
    static void DeleteCacheFile(const TCacheItemBase& item);

    mutable std::mutex FRequestListLock;
    std::vector<TWClass_HTTP_RequestWorker*> FRequestList;
    mutable std::mutex FCacheItemListLock;
    std::vector<std::unique_ptr<TCacheItemBase>> FCacheItemList;
    std::unique_ptr<QTimer> FManagerTimer;
    std::atomic<bool> FStatisticNeedSave{false};
    int32_t FRequestsInTimeSlot = 0; // under the server's lock
    qsizetype FRunningRequests = 0;
    std::atomic<int64_t> FWorkersRun{0};
    // The local time's offset from UTC, taken at the start and on every tick: the local clock
    // (asked on every request) then needs no time-zone look-up, which the C library serialises.
    std::atomic<int64_t> FLocalOffsetMs{0};
    void TakeLocalOffset();
};
