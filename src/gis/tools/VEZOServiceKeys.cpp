/*
 * Looks up service settings and keys, and raises caught errors again without the key in their
 * text. The caller passes VEZO_RaiseMasked the same key it used in the request, since the masking
 * searches for that text.
 */
#include "gis/tools/VEZOServiceKeys.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "sql/connection/TWDO_ConnectionString.h"
#include "sql/connection/TWDO_PasswordStore.h"

using namespace Qt::StringLiterals;

QString VEZO_SystemIniValue(const QString& key)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TExtIniFile* ini = config ? config->IniFile() : nullptr;
    // A missing configuration, a missing INI file and a blank value all read as empty.
    return ini ? ini->ReadString(u"System"_s, key, QString()).trimmed() : QString();
}

QString VEZO_ServiceKey(const QString& secretName, const QString& iniValue)
{
    QString secret;
    // An empty stored secret counts as none, so the INI value still applies.
    if (WDO_ReadStoredSecret(secretName, secret) && !secret.isEmpty())
        return secret;
    return iniValue.trimmed();
}

const QString VEZO_KeyMask = u"***"_s;

void VEZO_RaiseMasked(const std::exception& e, const QString& key)
{
    const auto* borlex = dynamic_cast<const EBorlexError*>(&e);
    // Foreign exceptions lose their type here: their message lines, masked, become an
    // EBorlexError.
    if (!borlex) {
        QStringList lines;
        GetErrorMessages(e, lines);
        for (QString& line : lines)
            line = WDO_MaskSecret(line, key, VEZO_KeyMask);
        throw EBorlexError::CreateList(lines);
    }
    EBorlexError masked = EBorlexError::CreateE(*borlex);
    masked.SetMessage(WDO_MaskSecret(borlex->Message(), key, VEZO_KeyMask));
    // The key can stand in the error list as well as in the message, so both are masked.
    QStringList lines = borlex->Errors();
    for (QString& line : lines)
        line = WDO_MaskSecret(line, key, VEZO_KeyMask);
    masked.SetErrors(lines);
    masked.SetErrorCategorie(borlex->ErrorCategorie());
    masked.SetErrorHelpClassID(borlex->ErrorHelpClassID());
    throw masked;
}
