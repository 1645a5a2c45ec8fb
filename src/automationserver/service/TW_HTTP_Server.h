#pragma once

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class TWClass_HTTP_ServerConfig;
class TWClass_HTTP_ServerErrorStack;
class TWClass_HTTP_ServerInfo;

// The portal's HTTP server module: its settings, its error stack, and its statistics (run-time,
// guarded with the error stack by HTTPServerLock).
class TWClass_HTTP_Server : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_Server)

    enum : uint8_t
    {
        ChildServerConfig = 1,
        ChildServerErrorStack = 2,
    };

    TWClass_HTTP_Server();
    ~TWClass_HTTP_Server() override;

    void InitProperties() override;
    // "HTTP server module".
    QString GetUserClassName() const override;

    TWClass_HTTP_ServerConfig* ServerConfig() const;
    TWClass_HTTP_ServerErrorStack* ServerErrorStack() const;
    TWClass_HTTP_ServerInfo* ServerInfo() const { return FServerInfo.get(); }
    std::mutex& HTTPServerLock() const { return FHTTPServerLock; }
    // Whether the server answers requests (run-time; the administration commands "STOP_HTTP" and
    // "START_HTTP" switch it). A stopped server answers every request with 503.
    bool HTTPActive() const { return FHTTPActive.load(); }
    void SetHTTPActive(bool active) { FHTTPActive.store(active); }

    bool LogFileFolderOK() const;
    // The log folder's text followed directly by "HTTP-Server.stats" (the folder carries its
    // trailing delimiter).
    QString StatisticsFileName() const;
    // The seven counters from the statistics file, when the log folder exists.
    void LoadServerStatistics();
    // One error more in the stack and the log file, under HTTPServerLock.
    void AddHTTPError(TBorlexErrorCategorie category, const QString& message, const QString& sourceURL);

private:
    std::unique_ptr<TWClass_HTTP_ServerInfo> FServerInfo;
    mutable std::mutex FHTTPServerLock;
    std::atomic<bool> FHTTPActive{true};
};
