/*
 * Splits a request target into its path and query fields, treats a posted form body the same way,
 * and looks values up by name. A target without "?" is all path and leaves both query lists empty.
 */
#include "automationserver/portal/web/TBorlexWebRequest.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void TBorlexWebRequest::SplitFields(const QByteArray& encoded, QStringList& raw, QStringList& decoded)
{
    for (const QByteArray& part : encoded.split('&')) {
        if (part.isEmpty())
            continue;
        raw.append(QString::fromLatin1(part));
        // Blanks are restored before percent-decoding, so an encoded plus survives: "a=x+y%2B"
        // becomes "a=x y+".
        QByteArray plus = part;
        plus.replace('+', ' ');
        decoded.append(QUrl::fromPercentEncoding(plus));
    }
}

TBorlexWebRequest TBorlexWebRequest::FromTarget(const QString& method, const QString& target, const QString& host,
                                                uint16_t port, const QByteArray& formBody)
{
    TBorlexWebRequest request;
    request.Method = method;
    request.Host = host;
    request.ServerPort = port;
    const qsizetype mark = target.indexOf(u'?');
    request.PathInfo = mark < 0 ? target : target.left(mark);
    if (mark >= 0)
        SplitFields(target.mid(mark + 1).toLatin1(), request.RawQueryFields, request.QueryFields);
    QStringList rawForm;
    SplitFields(formBody, rawForm, request.ContentFields);
    return request;
}

QString TBorlexWebRequest::FieldValue(const QStringList& fields, const QString& name)
{
    for (const QString& field : fields) {
        const qsizetype eq = field.indexOf(u'=');
        // A field without "=" is passed over, and the cut is at the first "=", so "f=a=b" yields
        // "a=b" for "f".
        if (eq >= 0 && field.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return field.mid(eq + 1);
    }
    return QString();
}

QString TBorlexWebRequest::FieldsText(const QStringList& fields)
{
    QString text;
    for (const QString& field : fields)
        text += field + u"\r\n"_s;
    return text;
}
