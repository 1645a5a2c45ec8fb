/*
 * Gives portal tests a service root over a temporary folder, an in-memory store for secrets, and a
 * way to read a raised error as a number. The accessors walk one chain, from the service to its
 * server, configuration and sites, and AddSite puts a new site at the end of it. The secret store
 * works through two global hooks, which it replaces while it lives.
 */
#include "PortalTestSite.h"

#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "graphics/documents/document/TW_Graphic.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

TPortalTestService::TPortalTestService()
    : FService(TW_Borlex::CreateRoot<TWClass_BorlexService>())
{
    FService->SetMyExeName(FFolder.filePath(u"borlexservice"_s));
    QDir(FFolder.path()).mkpath(u"log"_s);
    Config().SetLogFileFolder(FFolder.filePath(u"log/"_s));
}

// The service is declared after the folder, so it is destroyed first and its files are still there
// while it shuts down.
TPortalTestService::~TPortalTestService() = default;

TWClass_HTTP_Server& TPortalTestService::Server() const
{
    return *FService->HTTP_Server();
}

TWClass_HTTP_ServerConfig& TPortalTestService::Config() const
{
    return *Server().ServerConfig();
}

TWClass_BorlexConfigWebSites& TPortalTestService::Sites() const
{
    return *Config().ConfigWebSites();
}

TWClass_BorlexConfigWebSite* TPortalTestService::AddSite(const QString& name)
{
    TWClass_BorlexConfigWebSite* site = Sites().AddItem();
    site->SetName(name);
    QDir(FFolder.path()).mkpath(name + u"-root"_s);
    QDir(FFolder.path()).mkpath(name + u"-tmp"_s);
    site->SetWebSiteRoot(FFolder.filePath(name + u"-root"_s));
    site->SetTmpFileFolder(FFolder.filePath(name + u"-tmp"_s));
    site->SetDBAlias(u"db_"_s + name);
    return site;
}

void TPortalTestService::AddLayoutFile(const TWClass_BorlexConfigWebSite* site, const QString& name) const
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    // The name is joined on without a separator, so the root read back from the site must end in
    // one.
    layout->SaveToFile(site->WebSiteRoot() + name + u".wlo"_s);
}

void TPortalTestService::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

TPortalSecretStore::TPortalSecretStore()
{
    // The hooks set before are kept for the destructor. The lambdas hold this, so the store must
    // stay at its address while they are set.
    FRead = SetReadSecretHook([this](const QString& key, QString& secret) {
        if (!Secrets.contains(key))
            return false;
        secret = Secrets.value(key);
        return true;
    });
    FStore = SetStoreSecretHook([this](const QString& key, const QString& secret) {
        Secrets.insert(key, secret);
        return true;
    });
}

TPortalSecretStore::~TPortalSecretStore()
{
    SetReadSecretHook(std::move(FRead));
    SetStoreSecretHook(std::move(FStore));
}

// Other exceptions pass through to the caller. Without an error the category is left untouched.
uint16_t PortalErrorOf(const std::function<void()>& work, TBorlexErrorCategorie* category)
{
    try {
        work();
    } catch (const EBorlexError& e) {
        if (category)
            *category = e.ErrorCategorie();
        return e.WDError();
    }
    return 0;
}
