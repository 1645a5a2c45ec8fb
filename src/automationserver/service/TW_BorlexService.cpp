#include "automationserver/service/TW_BorlexService.h"

#include "automationserver/hooks/IBorlexServiceCore.h"
#include "automationserver/service/BorlexServiceConsts.h"
#include "automationserver/service/TW_HTTP_ServerErrorStack.h"
#include "automationserver/service/TW_HTTP_ServerInfo.h"
#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/service/TW_HTTP_Templates.h"
#include "database/model/TW_BorlexApplication.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/text/Ext_Dates.h"
#include "help/TW_BorlexHelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <mutex>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexService, TW_Borlex)

namespace TWBorlexServiceDetail {
std::atomic<TWClass_BorlexService*> Root{nullptr};
std::atomic<bool> CoreStarted{false};
// One start, stop or reload at a time: a reload asked by one request thread must not free what
// another thread's start is still making.
std::recursive_mutex CoreLock;
// What the core start made, so that a failure and the stop free exactly that.
bool ConfigMade = false;
bool ApplicationMade = false;
bool LibraryLoadStarted = false;

void FreeCoreParts()
{
    if (LibraryLoadStarted)
        IBorlexServiceCore::Current().FreeSystemLibrary();
    LibraryLoadStarted = false;
    if (ApplicationMade)
        FreeBorlexApplication();
    ApplicationMade = false;
    if (ConfigMade)
        FreeConfiguration();
    ConfigMade = false;
}
} // namespace TWBorlexServiceDetail

TWClass_BorlexService* BorlexServiceRoot()
{
    return TWBorlexServiceDetail::Root.load();
}

void SetBorlexServiceRoot(TWClass_BorlexService* root)
{
    TWBorlexServiceDetail::Root.store(root);
}

void TWClass_BorlexService::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyWord32>(PropAdminport))
        SetAdminport(DefaultAdminPort);
    InitProperty<TW_PropertyByte>(PropAutostartHTTP);
    InitBorlexClass<TWClass_HTTP_Server>(ChildHTTP_Server, 1);
}

void TWClass_BorlexService::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    SetAdminport(DefaultAdminPort);
}

QString TWClass_BorlexService::GetUserClassName() const
{
    return u"BorlexService"_s;
}

TSTMIdf TWClass_BorlexService::GetStmIdf(int16_t& oldStreamClassId) const
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"BorlexServiceConfiguration"_s);
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

TWClass_HTTP_Server* TWClass_BorlexService::HTTP_Server() const
{
    return ChildAs<TWClass_HTTP_Server>(ChildHTTP_Server);
}

QString TWClass_BorlexService::ServiceBaseName() const
{
    const QString folder =
        FMyExeName.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(FMyExeName).absolutePath();
    return folder + u"/BorlexService"_s;
}

QString TWClass_BorlexService::ConfigFileName_CFG() const
{
    return ServiceBaseName() + u".cfg"_s;
}

QString TWClass_BorlexService::ConfigFileName_INI() const
{
    return ServiceBaseName() + u".ini"_s;
}

QString TWClass_BorlexService::ConfigFileName_Templates() const
{
    return ServiceBaseName() + u".templates"_s;
}

void TWClass_BorlexService::ReadBorlexServiceConfig()
{
    if (QFile::exists(ConfigFileName_CFG()))
        LoadAllConfig();
    if (QFile::exists(ConfigFileName_INI())) {
        const TExtIniFile ini(ConfigFileName_INI());
        SetAdminport(uint32_t(ini.ReadInteger(u"BorlexService"_s, u"AdminPort"_s, int32_t(DefaultAdminPort))));
    }
}

void TWClass_BorlexService::LoadAllConfig()
{
    auto fresh = TW_Borlex::CreateRoot<TWClass_BorlexService>();
    fresh->LoadBorlexClassFromFile(ConfigFileName_CFG(), true);
    AssignClass(fresh.get());
    TWClass_HTTP_Server* server = HTTP_Server();
    if (!server || !server->ServerConfig())
        return;
    server->LoadServerStatistics();
    if (TWClass_HTTP_JScriptSettings* scripts = server->ServerConfig()->JScriptSettings())
        scripts->ReloadTemplates();
    // A password the file holds moves into the secret store once; the file keeps none.
    bool moved = false;
    TWClass_BorlexConfigWebSites* sites = server->ServerConfig()->ConfigWebSites();
    for (qsizetype i = 0; sites && i < sites->Count(); ++i) {
        if (TWClass_BorlexConfigWebSite* site = sites->Item(i)) {
            const bool held = !site->DBPassWD().isEmpty();
            site->TakePasswordIntoStore();
            moved = moved || (held && site->DBPassWD().isEmpty());
        }
    }
    if (moved)
        SaveBorlexClassToFile(ConfigFileName_CFG());
}

void TWClass_BorlexService::SaveAllConfig()
{
    SaveBorlexClassToFile(ConfigFileName_CFG());
    TWClass_HTTP_Server* server = HTTP_Server();
    if (server && server->ServerConfig() && server->ServerConfig()->JScriptSettings())
        server->ServerConfig()->JScriptSettings()->Templates()->SaveBorlexClassToFile(ConfigFileName_Templates());
}

void TWClass_BorlexService::Start_BorlexCore()
{
    using namespace TWBorlexServiceDetail;
    const std::lock_guard locker(CoreLock);
    if (CoreStarted.load())
        return;
    try {
        TBorlexConfigFolders folders;
        folders.ProgramFileFolder = QFileInfo(ServiceBaseName()).absolutePath() + u'/';
        CreateConfiguration(folders);
        ConfigMade = true;
        CreateBorlexApplication();
        ApplicationMade = true;
        LibraryLoadStarted = true;
        IBorlexServiceCore::Current().LoadSystemLibrary(BorlexConfig()->ConfigSystem()->SyslibFolder());
    } catch (...) {
        FreeCoreParts();
        throw;
    }
    CoreStarted.store(true);
    InitHelpHelper();
}

void TWClass_BorlexService::Stop_BorlexCore()
{
    using namespace TWBorlexServiceDetail;
    const std::lock_guard locker(CoreLock);
    if (!CoreStarted.load())
        return;
    DoneHelpHelper();
    CoreStarted.store(false);
    FreeCoreParts();
}

void TWClass_BorlexService::Reload_BorlexCore()
{
    const std::lock_guard locker(TWBorlexServiceDetail::CoreLock);
    Stop_BorlexCore();
    Start_BorlexCore();
}

bool TWClass_BorlexService::WasInitialize()
{
    return TWBorlexServiceDetail::CoreStarted.load();
}

QByteArray TWClass_BorlexService::ExecuteAdminCommand(const QString& command)
{
    // "Unknown administration command: %s"
    constexpr uint16_t TextUnknownCommand = 12350;
    const auto known = std::find_if(std::begin(ServerAdminCommands), std::end(ServerAdminCommands),
                                    [&](const TServerAdminCommand& row) {
                                        return command.compare(QString::fromUtf16(row.Cmd), Qt::CaseInsensitive) == 0;
                                    });
    if (known == std::end(ServerAdminCommands))
        throw EBorlexError::CreateResFmt(TextUnknownCommand, {command});
    const QString cmd = QString::fromUtf16(known->Cmd);
    TWClass_HTTP_Server* server = HTTP_Server();
    const QByteArray ok = QByteArrayLiteral("OK");
    if (cmd == u"STARTUPTIME")
        return Ext_DateTimeToStrMs(FStartupTime).toUtf8();
    if (cmd == u"STOP_HTTP" || cmd == u"START_HTTP") {
        if (server)
            server->SetHTTPActive(cmd == u"START_HTTP");
        return ok;
    }
    if (cmd == u"RELOADCONFIG") {
        ReadBorlexServiceConfig();
        return ok;
    }
    if (cmd == u"GET_HTTPSTATE")
        return server && server->HTTPActive() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    if (cmd == u"GET_BORLEX_INI")
        return WasInitialize() && BorlexConfig() ? BorlexConfig()->BorlexIniFileName().toUtf8() : QByteArray();
    if (cmd == u"GET_BORLEXSERVICE_EXE")
        return (FMyExeName.isEmpty() ? QCoreApplication::applicationFilePath() : FMyExeName).toUtf8();
    if (cmd == u"GET_HTTPSERVERINFOOBJECT" || cmd == u"GET_ServiceMessages") {
        if (!server)
            return QByteArray();
        // The statistics and the error stack change under the server's lock.
        const std::lock_guard locker(server->HTTPServerLock());
        TW_Borlex* object = cmd == u"GET_ServiceMessages" ? static_cast<TW_Borlex*>(server->ServerErrorStack())
                                                          : static_cast<TW_Borlex*>(server->ServerInfo());
        return object ? object->SaveToBytes() : QByteArray();
    }
    // GET_DatabaseList
    QStringList aliases;
    TWClass_BorlexConfigWebSites* sites =
        server && server->ServerConfig() ? server->ServerConfig()->ConfigWebSites() : nullptr;
    for (qsizetype i = 0; sites && i < sites->Count(); ++i) {
        const TWClass_BorlexConfigWebSite* site = sites->Item(i);
        if (site && !site->DBAlias().isEmpty() && !aliases.contains(site->DBAlias(), Qt::CaseInsensitive))
            aliases.append(site->DBAlias());
    }
    return aliases.join(u';').toUtf8();
}
