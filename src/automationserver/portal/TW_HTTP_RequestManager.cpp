/*
 * Answers a portal request either from a list of cached pages or by running one request worker on
 * the calling thread. ManageRequest looks for a page by hash, kind of request and query text; on a
 * miss it makes a worker, wires its callbacks to the manager, counts the request and executes it.
 * Through those callbacks temporary files and finished pages enter the cache list, which a timer
 * clears of expired items. The cache list and the list of running workers have a mutex each, while
 * the statistics use the server's lock.
 */
#include "automationserver/portal/TW_HTTP_RequestManager.h"

#include "automationserver/portal/web/TBorlexWebResponse.h"
#include "automationserver/service/TW_BorlexService.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerInfo.h"

#include <QDateTime>
#include <QFile>
#include <QTimer>

#include <cmath>
#include <mutex>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_RequestManager, TW_Borlex)

TWClass_HTTP_RequestManager::TWClass_HTTP_RequestManager()
    : FManagerTimer(std::make_unique<QTimer>())
{
    // Taken before anything can ask Now(), which would otherwise work with an offset of 0 until
    // the first tick.
    TakeLocalOffset();
    FManagerTimer->setInterval(TimerInterval);
    // The timer is also the context object, so the handler runs on the timer's thread and is
    // disconnected with it. It stops itself first, so the next interval counts from the end of the
    // clean-up, however long that took.
    QObject::connect(FManagerTimer.get(), &QTimer::timeout, FManagerTimer.get(), [this] {
        FManagerTimer->stop();
        TakeLocalOffset();
        ExpireCacheItems();
        FManagerTimer->start();
    });
    FManagerTimer->start();
}

TWClass_HTTP_RequestManager::~TWClass_HTTP_RequestManager()
{
    // Stopped first, so that no tick comes while the list is being emptied. Temporary files are
    // deleted here even if their time has not run out.
    FManagerTimer->stop();
    const std::lock_guard locker(FCacheItemListLock);
    for (const auto& item : FCacheItemList)
        DeleteCacheFile(*item);
    FCacheItemList.clear();
}

TWClass_HTTP_Server* TWClass_HTTP_RequestManager::EffectiveServer() const
{
    if (Server)
        return Server;
    TWClass_BorlexService* root = BorlexServiceRoot();
    return root ? root->HTTP_Server() : nullptr;
}

void TWClass_HTTP_RequestManager::TakeLocalOffset()
{
    // Seconds become milliseconds, widened before the multiplication: UTC+1 gives 3600 and so
    // 3600000. Relaxed order is enough, as no other data is published along with this value.
    FLocalOffsetMs.store(int64_t(QDateTime::currentDateTime().offsetFromUtc()) * 1000, std::memory_order_relaxed);
}

double TWClass_HTTP_RequestManager::Now() const
{
    if (Clock)
        return Clock();
    // Days since 30.12.1899 in local time, as Ext_NowDateTime counts them; 1.1.1970 is day 25569.
    constexpr double MsPerDay = 86400000.0;
    constexpr double UnixEpochDay = 25569.0;
    // Noon of 1.1.1970 local time is 43200000 ms, which gives 25569.5.
    const int64_t local = QDateTime::currentMSecsSinceEpoch() + FLocalOffsetMs.load(std::memory_order_relaxed);
    return UnixEpochDay + double(local) / MsPerDay;
}

void TWClass_HTTP_RequestManager::DeleteCacheFile(const TCacheItemBase& item)
{
    // A cached page fails the cast and has nothing on disk. The file may be gone already, for
    // instance when the worker's GetMap removed it after sending.
    if (const auto* file = dynamic_cast<const TCacheFile*>(&item); file && QFile::exists(file->FileName))
        QFile::remove(file->FileName);
}

void TWClass_HTTP_RequestManager::ManageRequest(const TBorlexWebRequest& request, TBorlexWebResponse& response,
                                                TBorlexHTTPRequestType requestType)
{
    // An inactive server answers 503 before the cache is asked, so it serves no cached pages
    // either. With no server at all the request goes on.
    if (const TWClass_HTTP_Server* server = EffectiveServer(); server && !server->HTTPActive()) {
        response.StatusCode = 503;
        return;
    }
    // The hash is the worker's; a page from the cache needs no worker made for it.
    const int32_t hash = TWClass_HTTP_RequestWorker::RequestHashOf(request);
    // The worker gives -1 for a request that is not a GET. A query whose real hash is -1 merely
    // misses the cache and runs a worker.
    if (hash != -1) {
        const QString queryText = TBorlexWebRequest::FieldsText(request.QueryFields);
        // Only the look-up and the shared bytes are taken under the lock; the clock is read before.
        const double now = Now();
        bool found = false;
        {
            const std::lock_guard locker(FCacheItemListLock);
            for (const auto& item : FCacheItemList) {
                auto* page = dynamic_cast<TCacheHTML*>(item.get());
                if (!page || page->RequestHash != hash || page->RequestType != requestType ||
                    page->QueryText != queryText)
                    continue;
                // Qt shares the buffer by reference count, so the bytes stay valid after the lock
                // is released, even if the item expires meanwhile.
                response.Content = page->ResponseBytes;
                if (page->CacheOption.RenewExpirationTime)
                    page->TimeStamp = now;
                found = true;
                break;
            }
        }
        if (found) {
            response.ContentType = u"text/html"_s;
            return;
        }
    }
    auto worker = TW_Borlex::CreateRoot<TWClass_HTTP_RequestWorker>();
    worker->Server = EffectiveServer();
    // The worker holds plain pointers to the caller's objects, which is enough because Execute
    // ends before this call returns.
    worker->Request = &request;
    worker->Response = &response;
    worker->RequestType = requestType;
    // Called on the requesting thread without a lock, so calls for several requests may overlap.
    if (OnPrepareWorker)
        OnPrepareWorker(*worker);
    {
        const std::lock_guard locker(FRequestListLock);
        FRequestList.push_back(worker.get());
        ConnectEvents(*worker);
        FRunningRequests = qsizetype(FRequestList.size());
    }
    // Counted before the worker runs, so a request that ends in an error page counts too.
    CountRequest(requestType);
    // Takes the worker off the list on every way out, an exception included. Being declared after
    // the worker it is destroyed before it, so the list never keeps a pointer to a dead worker.
    struct TUnregister
    {
        TWClass_HTTP_RequestManager& Manager;
        TWClass_HTTP_RequestWorker* Worker;
        ~TUnregister()
        {
            const std::lock_guard locker(Manager.FRequestListLock);
            std::erase(Manager.FRequestList, Worker);
        }
    } unregister{*this, worker.get()};
    ++FWorkersRun;
    worker->Execute();
}

void TWClass_HTTP_RequestManager::CountRequest(TBorlexHTTPRequestType requestType)
{
    // 0 means that the kind has no counter of its own, as with the info page or a map; such
    // requests count in the time slot only.
    uint8_t ident = 0;
    switch (requestType) {
    case hrt_GetImage: ident = TWClass_HTTP_ServerInfo::PropSTATISTIC_GetImage; break;
    case hrt_GetImageTools: ident = TWClass_HTTP_ServerInfo::PropSTATISTIC_GetImageTools; break;
    case hrt_GetPortalPage: ident = TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalPage; break;
    case hrt_GetPortalFile: ident = TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalFile; break;
    case hrt_GetPortalData: ident = TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalData; break;
    case hrt_GetPortalReport: ident = TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalReport; break;
    case hrt_ShowDocument: ident = TWClass_HTTP_ServerInfo::PropSTATISTIC_ShowDocument; break;
    default: break;
    }
    if (ident != 0)
        FStatisticNeedSave = true;
    TWClass_HTTP_Server* server = EffectiveServer();
    if (!server)
        return;
    // Held over both the read and the write of the counter; otherwise two threads could both read
    // 7 and both write 8.
    const std::lock_guard locker(server->HTTPServerLock());
    ++FRequestsInTimeSlot;
    if (ident != 0)
        server->ServerInfo()->SetCounter(ident, server->ServerInfo()->Counter(ident) + 1);
}

// The handlers capture this manager, so it must outlive the worker.
void TWClass_HTTP_RequestManager::ConnectEvents(TWClass_HTTP_RequestWorker& worker)
{
    worker.OnError = [this](TBorlexErrorCategorie category, const QString& message, const QString& url) {
        if (TWClass_HTTP_Server* server = EffectiveServer())
            server->AddHTTPError(category, message, url);
    };
    worker.OnSQLLog = [this](const QString& message) {
        if (TWClass_HTTP_Server* server = EffectiveServer()) {
            const std::lock_guard locker(server->HTTPServerLock());
            server->ServerInfo()->SetLastSQLLog(message);
        }
    };
    worker.OnRegisterTempFile = [this](const QString& fileName) {
        // The file need not exist yet. Until OnTempFileCacheOptions sets another, the item has the
        // default cache option.
        auto item = std::make_unique<TCacheFile>();
        item->TimeStamp = Now();
        item->FileName = fileName;
        const std::lock_guard locker(FCacheItemListLock);
        FCacheItemList.push_back(std::move(item));
    };
    worker.OnUnRegisterTempFile = [this](const QString& fileName) {
        const std::lock_guard locker(FCacheItemListLock);
        for (auto it = FCacheItemList.begin(); it != FCacheItemList.end(); ++it) {
            auto* file = dynamic_cast<TCacheFile*>(it->get());
            if (!file || file->FileName.compare(fileName, Qt::CaseInsensitive) != 0)
                continue;
            // Without caching the file is deleted as soon as it has been sent; with caching it
            // stays until it expires. The erase invalidates the iterator, so the loop must end
            // here.
            if (!file->CacheOption.DoCaching) {
                DeleteCacheFile(*file);
                FCacheItemList.erase(it);
            } else if (file->CacheOption.RenewExpirationTime)
                file->TimeStamp = Now();
            return;
        }
    };
    worker.OnTempFileCacheOptions = [this](const QString& fileName, const TCacheOption& option) {
        const std::lock_guard locker(FCacheItemListLock);
        for (const auto& item : FCacheItemList) {
            if (auto* file = dynamic_cast<TCacheFile*>(item.get()); file && file->FileName == fileName) {
                file->CacheOption = option;
                return;
            }
        }
    };
    worker.OnRegisterStringResponse = [this](TWClass_HTTP_RequestWorker& from, const QString& text) {
        if (from.DoCaching()) {
            auto page = std::make_unique<TCacheHTML>();
            page->TimeStamp = Now();
            page->CacheOption = from.CacheOption;
            // These three values are what ManageRequest compares, so both places must form them
            // alike.
            page->RequestHash = from.RequestHash();
            page->RequestType = from.RequestType;
            page->QueryText = TBorlexWebRequest::FieldsText(from.Request->QueryFields);
            page->ResponseBytes = text.toUtf8();
            // Copied before the move below, after which page is null.
            from.Response->Content = page->ResponseBytes;
            const std::lock_guard locker(FCacheItemListLock);
            FCacheItemList.push_back(std::move(page));
            return;
        }
        from.Response->SetContentText(text);
    };
}

void TWClass_HTTP_RequestManager::ExpireCacheItems()
{
    const double now = Now();
    const std::lock_guard locker(FCacheItemListLock);
    std::erase_if(FCacheItemList, [now](const std::unique_ptr<TCacheItemBase>& item) {
        // Whole minutes, rounded down: with an expiration time of 10, an item aged 10 min 59 s
        // counts as 10 and stays, and at 11 min it goes. The small addend keeps a difference of
        // 10.99999999, caused by rounding in the day fractions, from counting as 10.
        const double minutes = std::floor((now - item->TimeStamp) * 24.0 * 60.0 + 1e-6);
        if (minutes <= item->CacheOption.ExpirationTime)
            return false;
        DeleteCacheFile(*item);
        return true;
    });
}

int32_t TWClass_HTTP_RequestManager::RequestsInTimeSlot() const
{
    TWClass_HTTP_Server* server = EffectiveServer();
    // Without a server CountRequest returns before it adds, so there is no writer to lock out.
    if (!server)
        return FRequestsInTimeSlot;
    const std::lock_guard locker(server->HTTPServerLock());
    return FRequestsInTimeSlot;
}

qsizetype TWClass_HTTP_RequestManager::RunningRequests() const
{
    const std::lock_guard locker(FRequestListLock);
    return qsizetype(FRequestList.size());
}

qsizetype TWClass_HTTP_RequestManager::CacheItemCount() const
{
    const std::lock_guard locker(FCacheItemListLock);
    return qsizetype(FCacheItemList.size());
}
