#include "gis/tools/VEZOServiceKeys.h"

#include "foundation/errors/EBorlexError.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString VEZO_ServiceKey(const QString& secretName, const QString& iniValue)
{
    QString secret;
    if (WDO_ReadStoredSecret(secretName, secret) && !secret.isEmpty())
        return secret;
    return iniValue.trimmed();
}

QString VEZO_MaskedKey(const QString& text, const QString& key)
{
    if (key.isEmpty())
        return text;
    QString masked = text;
    masked.replace(key, u"***"_s);
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(key));
    if (encoded != key)
        masked.replace(encoded, u"***"_s, Qt::CaseInsensitive);
    return masked;
}

void VEZO_RaiseMasked(const std::exception& e, const QString& key)
{
    const auto* borlex = dynamic_cast<const EBorlexError*>(&e);
    if (!borlex) {
        QStringList lines;
        GetErrorMessages(e, lines);
        for (QString& line : lines)
            line = VEZO_MaskedKey(line, key);
        throw EBorlexError::CreateList(lines);
    }
    EBorlexError masked = EBorlexError::CreateE(*borlex);
    masked.SetMessage(VEZO_MaskedKey(borlex->Message(), key));
    QStringList lines = borlex->Errors();
    for (QString& line : lines)
        line = VEZO_MaskedKey(line, key);
    masked.SetErrors(lines);
    masked.SetErrorCategorie(borlex->ErrorCategorie());
    masked.SetErrorHelpClassID(borlex->ErrorHelpClassID());
    throw masked;
}
