#include "automationserver/portal/TRequestParams.h"

#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "database/model/ObjectINVID.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Scramble.h"

#include <QFileInfo>

#include <mutex>

using namespace Qt::StringLiterals;

namespace TRequestParamsDetail {

// Layouts that requests add to a site are looked up and added by many request threads.
std::mutex& SiteLayoutsLock()
{
    static std::mutex lock;
    return lock;
}

// Decoded blocks are smaller than their scrambled text, so the walk ends; this bounds its work.
constexpr qsizetype MaxDecodedFields = 4096;

QString FieldName(const QString& field)
{
    const qsizetype eq = field.indexOf(u'=');
    return eq < 0 ? field : field.left(eq);
}

// The data-request text: a request value that would add a line or a section is refused.
class TRequestIni
{
public:
    void WriteString(const QString& section, const QString& key, const QString& value)
    {
        if (TExtMemIniFile::ChangesRequestText(value) || TExtMemIniFile::ChangesRequestText(key) ||
            key.contains(u'='))
            throw EBorlexError::CreateResFmt(11620, {key}, EC_WebService_URL_Error);
        FIni.WriteString(section, key, value);
    }
    void WriteInteger(const QString& section, const QString& key, int value)
    {
        FIni.WriteInteger(section, key, value);
    }
    QString GetText() const { return FIni.GetText(); }

private:
    TExtMemIniFile FIni;
};

[[noreturn]] void RaiseURLError(uint16_t number, const QString& value)
{
    throw EBorlexError::CreateResFmt(number, {value}, EC_WebService_URL_Error);
}

} // namespace TRequestParamsDetail

TRequestParams::TRequestParams(const TBorlexWebRequest& request, TWClass_HTTP_ServerConfig* config)
    : FRequest(request)
    , FConfig(config)
{
}

void TRequestParams::DecodeRequest()
{
    using namespace TRequestParamsDetail;
    FDecodedQueryFields = FRequest.QueryFields;
    for (qsizetype i = 0; i < FDecodedQueryFields.size();) {
        if (FDecodedQueryFields[i].contains(u'=')) {
            ++i;
            continue;
        }
        const QString field = FDecodedQueryFields[i];
        FDecodedQueryFields.removeAt(i);
        // A bare name that is no scrambled block carries no value and goes.
        const QString block = Ext_DecodeURLParams(field);
        if (block == field)
            continue;
        for (const QString& part : block.split(u'&')) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty() && FDecodedQueryFields.size() < MaxDecodedFields)
                FDecodedQueryFields.append(trimmed);
        }
    }
}

QString TRequestParams::Field(const QString& name) const
{
    return TBorlexWebRequest::FieldValue(FDecodedQueryFields, name);
}

void TRequestParams::PrepareWebSiteInfo(bool isPortalRequest)
{
    using namespace TRequestParamsDetail;
    FWebSiteInfo = nullptr;
    FIsPortalRequest = isPortalRequest;
    TWClass_BorlexConfigWebSites* sites = FConfig ? FConfig->ConfigWebSites() : nullptr;
    const qsizetype siteCount = sites ? sites->Count() : 0;
    const QString portal = Field(u"PORTAL"_s);
    bool isNumber = false;
    const int n = portal.trimmed().toInt(&isNumber);
    if (isNumber) {
        if (n < 1 || n > siteCount)
            RaiseURLError(8146, portal);
        FWebSiteInfo = sites->Item(n - 1);
        return;
    }
    QString name = Field(u"WEBSITE"_s);
    if (name.isEmpty() && siteCount == 1)
        name = sites->Item(0)->Name();
    if (name.isEmpty())
        return;
    FWebSiteInfo = sites ? sites->ByName(name) : nullptr;
    if (!FWebSiteInfo)
        RaiseURLError(8146, name);
}

void TRequestParams::PrepareBorlexAdditionalSettings()
{
    FBorlexObjectIDs.clear();
    FBorlexQueryParams.clear();
    FBorlexQuickSettings.clear();
    for (const QString& field : FDecodedQueryFields) {
        if (field.startsWith(u"ObjectID"_s, Qt::CaseInsensitive))
            FBorlexObjectIDs.append(field);
        else if (field.startsWith(u"Query"_s, Qt::CaseInsensitive))
            FBorlexQueryParams.append(field);
        else if (field.startsWith(u"QLConfig"_s, Qt::CaseInsensitive))
            FBorlexQuickSettings.append(field);
    }
    if (FRequest.Method.compare(u"POST"_s, Qt::CaseInsensitive) != 0)
        return;
    bool hasSubmit = false;
    for (const QString& field : FRequest.ContentFields)
        hasSubmit = hasSubmit || TRequestParamsDetail::FieldName(field).compare(u"Submit"_s, Qt::CaseInsensitive) == 0;
    if (!hasSubmit)
        return;
    const QStringList classes = TBorlexWebRequest::FieldValue(FRequest.ContentFields, u"Submit"_s).split(u',');
    const bool dates = classes.contains(u"476"_s);
    const bool german = UserLanguage() == gstr_german;
    QString params;
    for (const QString& field : FRequest.ContentFields) {
        const QString name = TRequestParamsDetail::FieldName(field);
        if (!name.startsWith(u"Param"_s, Qt::CaseInsensitive))
            continue;
        QString value = field.mid(name.size() + 1);
        if (dates) {
            // The time-line axis range takes day numbers.
            const double day = german ? Ext_StrToDateDMY(value) : Ext_StrToDateMDY(value);
            value = Ext_FloatToStrDot(day);
        }
        params += u'~' + name + u'=' + value;
    }
    for (qsizetype p = 0; p < classes.size(); ++p)
        FBorlexQuickSettings.append(u"QLConfig"_s + QString::number(p + 1) + u'=' + classes[p] + params);
}

int TRequestParams::PortalNb() const
{
    TWClass_BorlexConfigWebSites* sites = FConfig ? FConfig->ConfigWebSites() : nullptr;
    if (!sites || !FWebSiteInfo)
        return 0;
    for (qsizetype i = 0; i < sites->Count(); ++i) {
        if (sites->Item(i) == FWebSiteInfo)
            return int(i + 1);
    }
    return 0;
}

QString TRequestParams::DatabaseName() const
{
    return FWebSiteInfo ? FWebSiteInfo->DBAlias() : QString();
}

QString TRequestParams::UserName() const
{
    return FWebSiteInfo ? FWebSiteInfo->DBUser() : QString();
}

QString TRequestParams::Password() const
{
    if (!FWebSiteInfo)
        return QString();
    // A site whose password has not been taken into the store yet logs in with the file's.
    const QString taken = FWebSiteInfo->Password();
    return taken.isEmpty() ? TWClass_BorlexConfigWebSite::UnprotectPassword(FWebSiteInfo->DBPassWD()) : taken;
}

QString TRequestParams::ServiceQuery() const
{
    QStringList parts;
    for (const QString& field : FRequest.RawQueryFields) {
        if (!field.isEmpty())
            parts.append(field);
    }
    return parts.join(u'&');
}

int TRequestParams::IntegerField(const QString& name, bool& ok) const
{
    return Field(name).trimmed().toInt(&ok);
}

bool TRequestParams::FlagField(const QString& name) const
{
    const QString value = Field(name);
    return value == u"1"_s || value.compare(u"True"_s, Qt::CaseInsensitive) == 0;
}

int TRequestParams::PageNumber() const
{
    bool ok = false;
    const int value = IntegerField(u"PageNumber"_s, ok);
    return ok && value >= 1 ? value : 1;
}

int TRequestParams::Resolution() const
{
    bool ok = false;
    const int value = IntegerField(u"Resolution"_s, ok);
    return ok && value >= 200 && value <= 5000 ? value : 1000;
}

int TRequestParams::Scale() const
{
    bool ok = false;
    const int value = IntegerField(u"Scale"_s, ok);
    return ok && value >= 1 ? value : 100;
}

int TRequestParams::LOCID() const
{
    bool ok = false;
    const int value = IntegerField(u"LOCID"_s, ok);
    return ok ? value : -1;
}

bool TRequestParams::ImageOnly() const
{
    return FlagField(u"IMAGEONLY"_s);
}

bool TRequestParams::PageCountOnly() const
{
    return FlagField(u"PageCountOnly"_s);
}

int TRequestParams::ImageType() const
{
    const QString value = Field(u"ImageType"_s).trimmed();
    if (value.compare(u"JPG"_s, Qt::CaseInsensitive) == 0)
        return 2;
    if (value.compare(u"EMF"_s, Qt::CaseInsensitive) == 0)
        return 22;
    if (value.compare(u"WMF"_s, Qt::CaseInsensitive) == 0)
        return 32;
    if (value.compare(u"PDF"_s, Qt::CaseInsensitive) == 0)
        return 41;
    bool ok = false;
    const int number = value.toInt(&ok);
    if (ok && (number == 1 || number == 2 || number == 11 || number == 12 || number == 21 || number == 22 ||
               number == 31 || number == 32 || number == 41))
        return number;
    return 12;
}

QString TRequestParams::ImageContentType() const
{
    switch (ImageType()) {
    case 1:
    case 2: return u"image/jpg"_s;
    // The vector pictures are drawn as SVG here; a metafile label would name bytes they are not.
    case 21:
    case 22:
    case 31:
    case 32: return u"image/svg+xml"_s;
    case 41: return u"application/pdf"_s;
    default: return u"image/png"_s;
    }
}

bool TRequestParams::IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == u"."_s || name.contains(u".."_s) || name.contains(u'/') ||
        name.contains(u'\\') || name.contains(u':'))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString TRequestParams::SiteFile(const QString& name, const QString& extension) const
{
    if (!FWebSiteInfo || !IsPlainName(name))
        return QString();
    const QString root = FWebSiteInfo->WebSiteRoot();
    const QString rootPath = QFileInfo(root).canonicalFilePath();
    if (root.isEmpty() || rootPath.isEmpty())
        return QString();
    for (const QString& ext : {extension.toLower(), extension.toUpper()}) {
        const QFileInfo file(root + name + ext);
        const QString path = file.canonicalFilePath();
        if (file.isFile() && path.startsWith(rootPath + u'/'))
            return path;
    }
    return QString();
}

TWClass_BorlexConfigWebLayout* TRequestParams::AddSiteLayout(const QString& fileName) const
{
    TWClass_BorlexConfigWebLayout* layout = FWebSiteInfo->Layouts()->AddItem();
    layout->SetURLName(QFileInfo(fileName).completeBaseName());
    layout->SetFileName(fileName);
    return layout;
}

TWClass_BorlexConfigWebLayout* TRequestParams::Layout() const
{
    using namespace TRequestParamsDetail;
    const QString value = Field(u"LAYOUT"_s);
    const std::lock_guard locker(SiteLayoutsLock());
    TWClass_BorlexConfigWebLayouts* layouts = FWebSiteInfo ? FWebSiteInfo->Layouts() : nullptr;
    if (value.isEmpty()) {
        TWClass_BorlexConfigWebLayout* start = layouts ? layouts->StartLayout() : nullptr;
        if (!start)
            throw EBorlexError::CreateRes(8510, EC_WebService_URL_Error);
        return start;
    }
    if (TWClass_BorlexConfigWebLayout* layout = layouts ? layouts->ByURLName(value, Qt::CaseInsensitive) : nullptr)
        return layout;
    if (FIsPortalRequest) {
        const QString file = SiteFile(value, u".wlo"_s);
        if (!file.isEmpty())
            return AddSiteLayout(file);
    }
    RaiseURLError(8511, value);
}

QString TRequestParams::LayoutListName() const
{
    using namespace TRequestParamsDetail;
    const QString value = Field(u"LAYOUTLIST"_s);
    const std::lock_guard locker(SiteLayoutsLock());
    TWClass_BorlexConfigWebLayouts* layouts = FWebSiteInfo ? FWebSiteInfo->Layouts() : nullptr;
    QString result;
    if (!value.isEmpty()) {
        if (TWClass_BorlexConfigWebLayout* layout = layouts ? layouts->ByURLName(value, Qt::CaseSensitive) : nullptr)
            result = layout->FileName();
        else if (FIsPortalRequest) {
            const QString file = SiteFile(value, u".WLC"_s);
            if (!file.isEmpty())
                result = AddSiteLayout(file)->FileName();
        }
    }
    if (result.isEmpty())
        RaiseURLError(8511, value);
    return result;
}

QString TRequestParams::ToCOMIniParameterString(const QString& executeMethod, const QString& baseURL) const
{
    return ToCOMIniParameterString(executeMethod, baseURL, QString(), false);
}

QString TRequestParams::ToCOMIniParameterString(const QString& executeMethod, const QString& baseURL,
                                                bool pageCountOnly) const
{
    return ToCOMIniParameterString(executeMethod, baseURL, QString(), pageCountOnly);
}

QString TRequestParams::ToCOMIniParameterString(const QString& executeMethod, const QString& baseURL,
                                                const QString& tempFile, bool pageCountOnly) const
{
    if (!FWebSiteInfo)
        throw EBorlexError::CreateRes(8159, EC_WebService_URL_Error);
    const QString params = u"Params"_s;
    const QString objects = u"Objects"_s;
    TRequestParamsDetail::TRequestIni ini;
    ini.WriteString(params, u"EXECUTE"_s, executeMethod);
    ini.WriteString(params, u"Service"_s, baseURL);
    ini.WriteString(params, u"ServiceQuery"_s, ServiceQuery());
    ini.WriteInteger(params, u"PORTAL"_s, PortalNb());
    ini.WriteInteger(params, u"PageNumber"_s, PageNumber());
    if (executeMethod != u"GetMap"_s && executeMethod != u"ProducePortalDocument"_s) {
        const QString fileName = Layout()->FileName();
        if (!fileName.isEmpty())
            ini.WriteString(params, u"LAYOUT"_s, fileName);
    }
    if (executeMethod == u"ProducePortalImage"_s) {
        ini.WriteInteger(params, u"Scale"_s, Scale());
        ini.WriteString(params, u"VersionName"_s, Version());
        if (pageCountOnly)
            ini.WriteString(params, u"RESULTTYPE"_s, u"PageCount"_s);
        if (!ProjectID().isEmpty()) {
            ini.WriteString(objects, u"Name"_s, DatabaseName());
            // A location number beyond the id's four places is refused.
            ini.WriteString(objects, u"ObjectID1"_s, INVID_LocationID(ProjectID(), LOCID(), u"???000"_s));
        }
        ini.WriteInteger(u"Image"_s, u"ImageType"_s, ImageType());
        ini.WriteInteger(u"Image"_s, u"Resolution"_s, Resolution());
    }
    if (!tempFile.isEmpty())
        ini.WriteString(params, u"TmpImageFileName"_s, tempFile);
    if (executeMethod == u"ProducePortalReport"_s) {
        ini.WriteString(params, u"LAYOUTLIST"_s, LayoutListName());
        ini.WriteString(params, u"REPORTNAME"_s, ReportName());
    }
    if (!DataFormat().isEmpty())
        ini.WriteString(params, u"Dataformat"_s, DataFormat());
    if (!DocumentName().isEmpty())
        ini.WriteString(u"DOCUMENT"_s, u"Name"_s, DocumentName());
    if (!MapName().isEmpty()) {
        ini.WriteString(params, u"MapName"_s, MapName());
        ini.WriteString(params, u"WEBSITE"_s, FWebSiteInfo->Name());
    }
    if (!FWebSiteInfo->TmpFileFolder().isEmpty())
        ini.WriteString(params, u"TempFileFolder"_s, FWebSiteInfo->TmpFileFolder());
    if (ImageOnly())
        ini.WriteString(params, u"IMAGEONLY"_s, u"1"_s);
    if (FWebSiteInfo->EnableSQLLog())
        ini.WriteString(params, u"SQLLog"_s, u"1"_s);
    if (!FWebSiteInfo->EncodeURL())
        ini.WriteString(params, u"EncodeURL"_s, u"0"_s);
    ini.WriteString(u"Database"_s, u"Name"_s, DatabaseName());
    ini.WriteString(u"Database"_s, u"Username"_s, UserName());
    ini.WriteString(u"Database"_s, u"Password"_s, Password());
    const auto writeLines = [&ini](const QString& section, const QStringList& lines) {
        for (const QString& line : lines) {
            const qsizetype eq = line.indexOf(u'=');
            ini.WriteString(section, eq < 0 ? line : line.left(eq), eq < 0 ? QString() : line.mid(eq + 1));
        }
    };
    writeLines(objects, FBorlexObjectIDs);
    writeLines(u"QueryParams"_s, FBorlexQueryParams);
    writeLines(u"QLConfigs"_s, FBorlexQuickSettings);
    return ini.GetText();
}
