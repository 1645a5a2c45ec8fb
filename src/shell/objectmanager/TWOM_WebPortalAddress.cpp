#include "shell/objectmanager/TWOM_WebPortalAddress.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "foundation/net/TBorlexHTTP.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWOMWebPortalAddressDetail {

const QString PasswordToken = u"$%WebPortalPassword$"_s;
const QString PasswordShown = u"****"_s;

// The users' web-portal passwords, longest first (a password inside another one is masked with it).
QStringList Passwords()
{
    const TWClass_BorlexUsersConfig* config = BorlexUsersConfig();
    const TWClass_BorlexUsers* users = config ? config->BorlexUsers() : nullptr;
    QStringList passwords;
    for (qsizetype i = 0; users && i < users->UserCount(); ++i) {
        const TWClass_BorlexUser* user = users->User(i);
        const TWClass_BorlexUserZIROConfig* settings = user ? user->ZIROConfig() : nullptr;
        const QString password = settings ? settings->DecodedZIROPassword() : QString();
        if (!password.isEmpty() && !passwords.contains(password))
            passwords.append(password);
    }
    std::sort(passwords.begin(), passwords.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return passwords;
}

} // namespace TWOMWebPortalAddressDetail

const TWClass_BorlexUserZIROConfig* TWOM_WebPortalAddress::OwnerSettings(const TPJO_Database* physical)
{
    const TWClass_BorlexUsersConfig* usersConfig = physical ? BorlexUsersConfig() : nullptr;
    const TWClass_BorlexUsers* users = usersConfig ? usersConfig->BorlexUsers() : nullptr;
    const TWClass_BorlexUser* user = users ? users->FindUser(physical->WDO_GetObjOwner()) : nullptr;
    return user ? user->ZIROConfig() : nullptr;
}

bool TWOM_WebPortalAddress::AllowsPassword(const QString& address)
{
    const QUrl url(address.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"https"_s || (scheme == u"http"_s && IsLoopbackHostName(url.host()));
}

QString TWOM_WebPortalAddress::AssignUserParams(const QString& address,
                                                const TWClass_BorlexUserZIROConfig* settings)
{
    using namespace TWOMWebPortalAddressDetail;
    QString withoutPassword = address;
    withoutPassword.replace(PasswordToken, QString(), Qt::CaseInsensitive);
    if (!settings)
        return withoutPassword;
    withoutPassword = settings->AssignZIROParams(withoutPassword);
    if (!address.contains(PasswordToken, Qt::CaseInsensitive) || settings->DecodedZIROPassword().isEmpty())
        return withoutPassword;
    // Both forms are checked: a parameter may give the scheme or host, and a password holding
    // "@" or "/" may move the host.
    const QString withPassword = settings->AssignZIROParams(address);
    return AllowsPassword(withoutPassword) && AllowsPassword(withPassword) ? withPassword : withoutPassword;
}

QString TWOM_WebPortalAddress::DisplayForm(const QString& address)
{
    QString shown = address;
    for (const QString& password : TWOMWebPortalAddressDetail::Passwords())
        shown.replace(password, TWOMWebPortalAddressDetail::PasswordShown);
    return shown;
}

bool TWOM_WebPortalAddress::CarriesPassword(const QString& address)
{
    const QStringList passwords = TWOMWebPortalAddressDetail::Passwords();
    return std::any_of(passwords.cbegin(), passwords.cend(),
                       [&address](const QString& password) { return address.contains(password); });
}
