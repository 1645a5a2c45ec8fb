#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The answer to a web request, for the hosting web service to send.
class TBorlexWebResponse
{
public:
    int StatusCode = 200;
    QString ContentType;
    QList<QPair<QString, QString>> CustomHeaders;
    QByteArray Content;

    void SetCustomHeader(const QString& name, const QString& value);
    QString CustomHeader(const QString& name) const;
    // The text as UTF-8.
    void SetContentText(const QString& text) { Content = text.toUtf8(); }
};
