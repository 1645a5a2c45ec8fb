#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexWebRequest;
class TWClass_BorlexConfigWebLayout;
class TWClass_BorlexConfigWebSite;
class TWClass_HTTP_ServerConfig;

// The parameters of one portal request: its decoded query fields, its web site, typed values with
// their defaults and limits, and the data-request text a producer takes.
class TRequestParams
{
public:
    // Neither is owned; config is the portal's server settings (none: no site is ever found).
    TRequestParams(const TBorlexWebRequest& request, TWClass_HTTP_ServerConfig* config);

    // Called in this order, once, right after creation.
    void DecodeRequest();
    void PrepareWebSiteInfo(bool isPortalRequest);
    void PrepareBorlexAdditionalSettings();

    const QStringList& DecodedQueryFields() const { return FDecodedQueryFields; }
    const QStringList& BorlexQueryParams() const { return FBorlexQueryParams; }
    const QStringList& BorlexQuickSettings() const { return FBorlexQuickSettings; }
    const QStringList& BorlexObjectIDs() const { return FBorlexObjectIDs; }
    bool HasBorlexQueryParams() const { return !FBorlexQueryParams.isEmpty(); }
    bool HasBorlexQuickSettings() const { return !FBorlexQuickSettings.isEmpty(); }
    bool HasBorlexObjectIDs() const { return !FBorlexObjectIDs.isEmpty(); }

    // The value of the decoded field (name ignoring case), else empty.
    QString Field(const QString& name) const;

    TWClass_BorlexConfigWebSite* WebSiteInfo() const { return FWebSiteInfo; }
    bool WebSiteInfoOK() const { return FWebSiteInfo != nullptr; }
    int PortalNb() const;
    QString DatabaseName() const;
    QString UserName() const;
    QString Password() const;
    QString ServiceQuery() const;

    int PageNumber() const;
    int Resolution() const;
    int Scale() const;
    int ImageType() const;
    QString ImageContentType() const;
    QString ProjectID() const { return Field(QStringLiteral("PRJID")); }
    int LOCID() const;
    QString Version() const { return Field(QStringLiteral("VERSION")); }
    QString ReportName() const { return Field(QStringLiteral("REPORTNAME")); }
    QString DataFormat() const { return Field(QStringLiteral("Dataformat")); }
    QString DocumentName() const { return Field(QStringLiteral("DOCUMENT")); }
    QString MapName() const { return Field(QStringLiteral("MapName")); }
    QString PortalFile() const { return Field(QStringLiteral("FILE")); }
    bool ImageOnly() const;
    bool PageCountOnly() const;

    // The configured layout of the request; raises 8510 or 8511 (URL error). A portal request may
    // add a layout file of the site root to the site, in memory only, for a plain name.
    TWClass_BorlexConfigWebLayout* Layout() const;
    // The file of the LAYOUTLIST value; raises 8511.
    QString LayoutListName() const;

    QString ToCOMIniParameterString(const QString& executeMethod, const QString& baseURL) const;
    QString ToCOMIniParameterString(const QString& executeMethod, const QString& baseURL,
                                    bool pageCountOnly) const;
    QString ToCOMIniParameterString(const QString& executeMethod, const QString& baseURL,
                                    const QString& tempFile, bool pageCountOnly) const;

    // A value that may name a file of a folder: no folder part, drive, "..", or control character.
    static bool IsPlainName(const QString& name);

private:
    int IntegerField(const QString& name, bool& ok) const;
    bool FlagField(const QString& name) const;
    // The site root's file of a plain name with the extension, inside the root; else empty.
    QString SiteFile(const QString& name, const QString& extension) const;
    TWClass_BorlexConfigWebLayout* AddSiteLayout(const QString& fileName) const;

    const TBorlexWebRequest& FRequest;
    TWClass_HTTP_ServerConfig* FConfig = nullptr;
    TWClass_BorlexConfigWebSite* FWebSiteInfo = nullptr;
    bool FIsPortalRequest = false;
    QStringList FDecodedQueryFields;
    QStringList FBorlexQueryParams;
    QStringList FBorlexQuickSettings;
    QStringList FBorlexObjectIDs;
};
