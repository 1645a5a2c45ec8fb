#include "shell/objectmanager/TWOM_WebPortalAddress.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "foundation/net/TBorlexHTTP.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <utility>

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

// An address as a server reads it: "%XX" runs decoded as UTF-8 (either case of hex), and once
// more with a literal "+" as the blank of a form's query. Each character keeps the span of the
// address it came from, so that a password found here can be masked where it stands.
struct TDecodedAddress
{
    QString Text;
    QString FormText;
    QList<qsizetype> Start;
    QList<qsizetype> End;

    void Append(QChar c, QChar formChar, qsizetype start, qsizetype end)
    {
        Text.append(c);
        FormText.append(formChar);
        Start.append(start);
        End.append(end);
    }
};

bool IsHexDigit(QChar c)
{
    return c.unicode() < 0x80 && std::isxdigit(c.unicode()) != 0;
}

bool IsEncodedByte(const QString& address, qsizetype i)
{
    return i + 2 < address.size() && address[i] == u'%' && IsHexDigit(address[i + 1]) &&
           IsHexDigit(address[i + 2]);
}

TDecodedAddress Decoded(const QString& address)
{
    TDecodedAddress decoded;
    qsizetype i = 0;
    while (i < address.size()) {
        if (!IsEncodedByte(address, i)) {
            const QChar c = address[i];
            decoded.Append(c, c == u'+' ? QChar(u' ') : c, i, i + 1);
            ++i;
            continue;
        }
        QByteArray bytes;
        QList<qsizetype> byteStart;
        for (; IsEncodedByte(address, i); i += 3) {
            bytes.append(QByteArray::fromHex(address.mid(i + 1, 2).toLatin1()));
            byteStart.append(i);
        }
        for (qsizetype b = 0; b < bytes.size();) {
            const auto lead = static_cast<uchar>(bytes[b]);
            qsizetype length = (lead & 0xE0) == 0xC0   ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 1;
            if (b + length > bytes.size())
                length = 1;
            for (qsizetype k = 1; k < length; ++k)
                if ((static_cast<uchar>(bytes[b + k]) & 0xC0) != 0x80)
                    length = 1;
            const qsizetype start = byteStart[b];
            const qsizetype end = byteStart[b + length - 1] + 3;
            for (const QChar c : QString::fromUtf8(bytes.mid(b, length)))
                decoded.Append(c, c, start, end);
            b += length;
        }
    }
    return decoded;
}

// The spans of the address that carry the password, as it stands or percent-encoded, merged and
// in order.
QList<std::pair<qsizetype, qsizetype>> PasswordSpans(const QString& address, const QString& password)
{
    const TDecodedAddress decoded = Decoded(address);
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (const QString* text : {&decoded.Text, &decoded.FormText})
        for (qsizetype at = text->indexOf(password); at >= 0; at = text->indexOf(password, at + 1))
            spans.append({decoded.Start[at], decoded.End[at + password.size() - 1]});
    std::sort(spans.begin(), spans.end());
    QList<std::pair<qsizetype, qsizetype>> merged;
    for (const auto& span : spans) {
        if (!merged.isEmpty() && span.first <= merged.last().second)
            merged.last().second = std::max(merged.last().second, span.second);
        else
            merged.append(span);
    }
    return merged;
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
    using namespace TWOMWebPortalAddressDetail;
    QString shown = address;
    for (const QString& password : Passwords()) {
        const auto spans = PasswordSpans(shown, password);
        for (auto span = spans.crbegin(); span != spans.crend(); ++span)
            shown.replace(span->first, span->second - span->first, PasswordShown);
    }
    return shown;
}

bool TWOM_WebPortalAddress::CarriesPassword(const QString& address)
{
    const QStringList passwords = TWOMWebPortalAddressDetail::Passwords();
    return std::any_of(passwords.cbegin(), passwords.cend(), [&address](const QString& password) {
        return !TWOMWebPortalAddressDetail::PasswordSpans(address, password).isEmpty();
    });
}
