/*
 * Checks whether a name needs URL encoding and builds tags in the syntax that TBorlexPageProducer
 * reads.
 */
#include "graphics/elements/portal/TBorlexNetUtils.h"

#include "foundation/resources/LocalizedString.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void TBorlexNetUtils::CheckURLEncodingText(const QString& text, int32_t& imageIndex, QString& message)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(text));
    if (!text.isEmpty() && encoded.compare(text, Qt::CaseInsensitive) == 0) {
        imageIndex = 364;
        return;
    }
    // An empty text lands here too. For "a b" the message ends in "a%20b"; on success the message
    // is left untouched.
    imageIndex = 420;
    message = LocalizedStringColon(8430) + u' ' + encoded;
}

QString TBorlexNetUtils::GISParamToken(const QString& name, const QStringList& args)
{
    QString token = u"<#"_s + name;
    for (const QString& arg : args)
        token += u' ' + arg;
    return token + u'>';
}
