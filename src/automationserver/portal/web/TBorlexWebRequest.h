#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// A web request as the hosting web service hands it over: the parts of the request line and the
// fields of its query and posted form. Query and form fields are "name=value" lines, decoded as
// the platform decodes them; the raw query fields keep their percent-encoding.
class TBorlexWebRequest
{
public:
    QString Method = QStringLiteral("GET");
    QString Host;
    uint16_t ServerPort = 80;
    QString ScriptName;
    QString PathInfo;
    QStringList QueryFields;
    QStringList RawQueryFields;
    QStringList ContentFields;

    // The request of a path with its query ("/getimage?WEBSITE=S&LAYOUT=log"): the query split at
    // "&", each field decoded ("+" a blank, then percent-encoding); a posted body the same way.
    static TBorlexWebRequest FromTarget(const QString& method, const QString& target, const QString& host,
                                        uint16_t port, const QByteArray& formBody = QByteArray());
    // Splits an encoded query or form text into raw and decoded fields (empty fields dropped).
    static void SplitFields(const QByteArray& encoded, QStringList& raw, QStringList& decoded);

    // The value of the first field of that name (ignoring case), else empty.
    static QString FieldValue(const QStringList& fields, const QString& name);
    // The fields as text, each followed by CR LF.
    static QString FieldsText(const QStringList& fields);
};
