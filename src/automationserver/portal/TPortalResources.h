#pragma once

#include <QByteArray>
#include <QString>

// The portal's built-in pages and pictures: "INFOHTML" (the information page), "ERRORPAGE" (the
// error page without a configured one) and the information page's pictures "GRADIENT",
// "MASTHEAD" and "BORLEX" (PNG). Unknown names give nothing.
class TPortalResources
{
public:
    static QString Text(const QString& name);
    static QByteArray Picture(const QString& name);
};
