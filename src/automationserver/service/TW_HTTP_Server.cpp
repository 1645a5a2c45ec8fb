/*
 * Ties together the server's settings, its error stack and its request counters. Settings and
 * error stack are children in the object tree, while the counters sit in a root object of their
 * own that the constructor creates. LoadServerStatistics fills the counters from a file in the log
 * folder; AddHTTPError records an error and has the stack write it to the log. Both hold
 * FHTTPServerLock while they change the shared data.
 */
#include "automationserver/service/TW_HTTP_Server.h"

#include "automationserver/service/TW_HTTPServerError.h"
#include "automationserver/service/TW_HTTPServerErrors.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/service/TW_HTTP_ServerErrorStack.h"
#include "automationserver/service/TW_HTTP_ServerInfo.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"

#include <QDir>
#include <QFile>

#include <mutex>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_Server, TW_Borlex)

namespace TWHTTPServerDetail {

struct TStatisticKey
{
    const char16_t* Key;
    uint8_t Ident;
};

// Pairs a key in the statistics file with the counter it fills. A counter without a row here would
// be left untouched by loading.
constexpr TStatisticKey StatisticKeys[] = {
    {u"GetImage", TWClass_HTTP_ServerInfo::PropSTATISTIC_GetImage},
    {u"GetImageTools", TWClass_HTTP_ServerInfo::PropSTATISTIC_GetImageTools},
    {u"GetPortalPage", TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalPage},
    {u"GetPortalFile", TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalFile},
    {u"GetPortalReport", TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalReport},
    {u"GetPortalData", TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalData},
    {u"ShowDocument", TWClass_HTTP_ServerInfo::PropSTATISTIC_ShowDocument},
};

} // namespace TWHTTPServerDetail

TWClass_HTTP_Server::TWClass_HTTP_Server()
    : FServerInfo(TW_Borlex::CreateRoot<TWClass_HTTP_ServerInfo>())
{
}

TWClass_HTTP_Server::~TWClass_HTTP_Server() = default;

void TWClass_HTTP_Server::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_HTTP_ServerConfig>(ChildServerConfig, 1);
    InitBorlexClass<TWClass_HTTP_ServerErrorStack>(ChildServerErrorStack);
}

QString TWClass_HTTP_Server::GetUserClassName() const
{
    return LocalizedString(10033);
}

TWClass_HTTP_ServerConfig* TWClass_HTTP_Server::ServerConfig() const
{
    return ChildAs<TWClass_HTTP_ServerConfig>(ChildServerConfig);
}

TWClass_HTTP_ServerErrorStack* TWClass_HTTP_Server::ServerErrorStack() const
{
    return ChildAs<TWClass_HTTP_ServerErrorStack>(ChildServerErrorStack);
}

bool TWClass_HTTP_Server::LogFileFolderOK() const
{
    const QString folder = ServerConfig() ? ServerConfig()->LogFileFolder() : QString();
    // The empty text is ruled out first because QDir takes an empty path as the current directory,
    // which would pass the test.
    return !folder.isEmpty() && QDir(folder).exists();
}

QString TWClass_HTTP_Server::StatisticsFileName() const
{
    return (ServerConfig() ? ServerConfig()->LogFileFolder() : QString()) + u"HTTP-Server.stats"_s;
}

void TWClass_HTTP_Server::LoadServerStatistics()
{
    using namespace TWHTTPServerDetail;
    if (!LogFileFolderOK() || !QFile::exists(StatisticsFileName()))
        return;
    TExtIniFile ini(StatisticsFileName());
    const std::lock_guard locker(FHTTPServerLock);
    // A key missing from the Request section reads as 0, so its counter is set to 0 and does not
    // keep its old value.
    for (const TStatisticKey& row : StatisticKeys)
        FServerInfo->SetCounter(row.Ident, uint32_t(ini.ReadInteger(u"Request"_s, QString::fromUtf16(row.Key), 0)));
}

void TWClass_HTTP_Server::AddHTTPError(TBorlexErrorCategorie category, const QString& message,
                                       const QString& sourceURL)
{
    // The lock spans adding, filling and writing, so another call cannot log this entry half
    // filled. The mutex is not recursive, so the caller must not hold it already.
    const std::lock_guard locker(FHTTPServerLock);
    TWClass_HTTP_ServerErrorStack* stack = ServerErrorStack();
    if (!stack)
        return;
    TWClass_HTTPServerError* error = stack->HTTPServerErrors()->AddItem();
    error->SetErrorType(category);
    error->SetEMessage(message);
    error->SetESource(sourceURL);
    // Writes all entries not yet marked as saved, so errors recorded while the log folder was
    // missing are caught up here.
    stack->SaveToLogFile();
}
