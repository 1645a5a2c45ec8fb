/*
 * Carries the user's proxy settings between the object's properties, a section of the registry
 * layer and a password store reached through two hooks, and turns them into a QNetworkProxy.
 * REGRestore fills the object, REGSave writes it back, and NetworkProxy looks only at the object,
 * so restoring or setting values has to come first. The password travels in a plain member beside
 * the properties, which is why copying, restoring and saving handle it separately.
 */
#include "foundation/net/TW_HTTP_ProxyConfig.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Scramble.h"

#include <QNetworkProxy>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_ProxyConfig, TW_Borlex)

namespace TWHTTPProxyConfigDetail {

const QString Key = u"UserSettings\\"_s;
const QString Section = u"Proxy"_s;
constexpr uint16_t DefaultPort = 80;
constexpr int32_t HelpTopic = 6331;

// Constant initialisation makes the hook ready before dynamic initialisers run, so an early
// installation cannot be wiped by a later construction.
constinit TBorlexFunctionHook<TProxyPasswordRead> PasswordReadHook(u"SetProxyPasswordStore (read)");
const TBorlexHookRegistration PasswordReadHookRegistered(PasswordReadHook);

constinit TBorlexFunctionHook<TProxyPasswordWrite> PasswordWriteHook(u"SetProxyPasswordStore (write)");
const TBorlexHookRegistration PasswordWriteHookRegistered(PasswordWriteHook);

} // namespace TWHTTPProxyConfigDetail

void TWClass_HTTP_ProxyConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseProxy);
    InitProperty<TW_PropertyString>(PropProxyServer);
    // Port 80 is set only when InitProperty answers true; otherwise the port stays as it is.
    if (InitProperty<TW_PropertyWord16>(PropProxyPort))
        SetProxyPort(TWHTTPProxyConfigDetail::DefaultPort);
    InitProperty<TW_PropertyString>(PropProxyUserName);
    InitProperty<TW_PropertyString>(PropProxyPassword);
}

void TWClass_HTTP_ProxyConfig::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(TWHTTPProxyConfigDetail::HelpTopic);
}

// The password is no property value, so it is copied here by hand. A null source or one of another
// class leaves the present password alone; the class test also protects the cast.
void TWClass_HTTP_ProxyConfig::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (source && source->InheritsFrom(StaticClass()))
        FDecodedProxyPassword = static_cast<const TWClass_HTTP_ProxyConfig*>(source)->FDecodedProxyPassword;
}

QString TWClass_HTTP_ProxyConfig::GetUserClassName() const
{
    return LocalizedString(1701);
}

void TWClass_HTTP_ProxyConfig::REGRestore()
{
    using namespace TWHTTPProxyConfigDetail;
    // Only the stored value 1 switches the proxy on; 0, 2 or a missing value mean off.
    SetUseProxy(ExtReg_ReadInteger(Key, Section, u"ProxyUse"_s, 0) == 1);
    SetProxyServer(ExtReg_ReadString(Key, Section, u"Proxyserver"_s, QString()));
    SetProxyPort(static_cast<uint16_t>(ExtReg_ReadInteger(Key, Section, u"ProxyPort"_s, DefaultPort)));
    SetProxyUserName(ExtReg_ReadString(Key, Section, u"ProxyUserName"_s, QString()));
    SetPVString(PropProxyPassword, QString());
    // Cleared before the store is asked, so that without a read hook no password of an earlier
    // restore remains.
    FDecodedProxyPassword.clear();
    const QString scrambled = ExtReg_ReadString(Key, Section, u"ProxyPassword"_s, QString());
    if (!scrambled.isEmpty()) {
        // Settings of older versions held the password scrambled: it moves to the secret store
        // and leaves the settings.
        FDecodedProxyPassword = Ext_DecodePassword(scrambled);
        // Saving erases the whole section, so it must come after the other values have been read
        // into the properties, from which they are written back.
        REGSave();
        return;
    }
    // A read that answers false may have touched the string already, so it is emptied again.
    if (const TProxyPasswordRead& read = PasswordReadHook.Current(); read && !read(FDecodedProxyPassword))
        FDecodedProxyPassword.clear();
}

void TWClass_HTTP_ProxyConfig::REGSave() const
{
    using namespace TWHTTPProxyConfigDetail;
    // Rewritten as a whole, so that no password of an older version stays behind.
    Ext_RegEraseSection(Key, Section);
    ExtReg_WriteInteger(Key, Section, u"ProxyUse"_s, UseProxy() ? 1 : 0);
    ExtReg_WriteString(Key, Section, u"Proxyserver"_s, ProxyServer());
    ExtReg_WriteInteger(Key, Section, u"ProxyPort"_s, ProxyPort());
    ExtReg_WriteString(Key, Section, u"ProxyUserName"_s, ProxyUserName());
    // An empty password is handed over too, so the store learns that it was removed.
    if (const TProxyPasswordWrite& write = PasswordWriteHook.Current())
        write(FDecodedProxyPassword);
}

QNetworkProxy TWClass_HTTP_ProxyConfig::NetworkProxy() const
{
    // A server name of blanks counts as none, even with the proxy switched on.
    if (!UseProxy() || ProxyServer().trimmed().isEmpty())
        return QNetworkProxy(QNetworkProxy::DefaultProxy);
    return QNetworkProxy(QNetworkProxy::HttpProxy, ProxyServer().trimmed(), ProxyPort(), ProxyUserName(),
                         FDecodedProxyPassword);
}

void SetProxyPasswordStore(TProxyPasswordRead read, TProxyPasswordWrite write)
{
    TWHTTPProxyConfigDetail::PasswordReadHook.Install(std::move(read));
    TWHTTPProxyConfigDetail::PasswordWriteHook.Install(std::move(write));
}
