#pragma once

#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/service/TW_BorlexService.h"
#include "foundation/errors/EBorlexError.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QHash>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class TWClass_HTTP_Server;
class TWClass_HTTP_ServerConfig;
class TWClass_BorlexConfigWebSites;

// A portal service root whose files lie in a temporary folder (as beside its executable), with a
// log folder, and sites added by the tests.
class TPortalTestService
{
public:
    TPortalTestService();
    ~TPortalTestService();

    QString Path(const QString& name) const { return FFolder.filePath(name); }
    TWClass_BorlexService& Service() const { return *FService; }
    TWClass_HTTP_Server& Server() const;
    TWClass_HTTP_ServerConfig& Config() const;
    TWClass_BorlexConfigWebSites& Sites() const;
    // A site with root, temporary folder ("<name>-root/", "<name>-tmp/") and its database alias.
    TWClass_BorlexConfigWebSite* AddSite(const QString& name);
    // A layout file "<name>.wlo" of an empty layout in the site's root.
    void AddLayoutFile(const TWClass_BorlexConfigWebSite* site, const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir FFolder;
    std::unique_ptr<TWClass_BorlexService> FService;
};

// A secret store of the test's own while it lives.
class TPortalSecretStore
{
public:
    TPortalSecretStore();
    ~TPortalSecretStore();

    QHash<QString, QString> Secrets;

private:
    TWDOReadPasswordHook FRead;
    TWDOStorePasswordHook FStore;
};

// The text number of the EBorlexError the work raises (0 for none), with its category.
uint16_t PortalErrorOf(const std::function<void()>& work, TBorlexErrorCategorie* category = nullptr);
