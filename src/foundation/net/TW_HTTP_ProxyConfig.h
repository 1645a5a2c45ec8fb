#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <functional>

class QNetworkProxy;

// The user's proxy settings for the program's downloads, kept in the per-user settings
// ("UserSettings\" "Proxy"). The password never goes there: it lives in the desktop's secret
// store, and where none runs it is not kept beyond the run.
class TWClass_HTTP_ProxyConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_ProxyConfig)

    enum : uint8_t
    {
        PropUseProxy = 1,
        PropProxyServer = 2,
        PropProxyPort = 3,
        PropProxyUserName = 4,
        // Kept empty: the password is never written with the object.
        PropProxyPassword = 5,
    };

    void InitProperties() override;
    // The help topic of the proxy settings.
    void AfterComplete() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // "Proxy configuration".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 335; }

    bool UseProxy() const { return GetPVBoolean(PropUseProxy); }
    void SetUseProxy(bool use) { SetPVBoolean(PropUseProxy, use); }
    QString ProxyServer() const { return GetPVString(PropProxyServer); }
    void SetProxyServer(const QString& server) { SetPVString(PropProxyServer, server); }
    uint16_t ProxyPort() const { return GetPVWord16(PropProxyPort); }
    void SetProxyPort(uint16_t port) { SetPVWord16(PropProxyPort, port); }
    QString ProxyUserName() const { return GetPVString(PropProxyUserName); }
    void SetProxyUserName(const QString& name) { SetPVString(PropProxyUserName, name); }
    const QString& DecodedProxyPassword() const { return FDecodedProxyPassword; }
    void SetDecodedProxyPassword(const QString& password) { FDecodedProxyPassword = password; }

    // Reads the settings of the user (missing values: off, empty, 80, empty) and the password
    // from the secret store. An old scrambled password in the settings is moved into the store
    // and removed from the settings.
    void REGRestore();
    // Writes the settings and hands the password to the secret store.
    void REGSave() const;

    // The proxy the settings describe; the application default when they are off.
    QNetworkProxy NetworkProxy() const;

private:
    QString FDecodedProxyPassword;
};

// The secret store of the proxy password. Until the program installs one, nothing is stored.
using TProxyPasswordRead = std::function<bool(QString& password)>;
using TProxyPasswordWrite = std::function<bool(const QString& password)>;
void SetProxyPasswordStore(TProxyPasswordRead read, TProxyPasswordWrite write);
