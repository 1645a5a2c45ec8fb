/*
 * Runs one portal request: Execute picks a handler by the request type, and the handler fills the
 * response or throws, which ends in the error page. Most handlers first check the site, then turn
 * the decoded parameters into a request text, pass it to the portal producer and convert the
 * result into text, bytes or a file. Templates and the error page go through ProduceTemplate,
 * whose tags TagText answers from the request, the server settings and the page count. Request,
 * Response and RequestType must be set before Execute; the callbacks are optional and tell the
 * owner about temporary files, finished pages and errors.
 */
#include "automationserver/portal/TW_HTTP_RequestWorker.h"

#include "automationserver/bridge/TAutomationVariant.h"
#include "automationserver/hooks/IBorlexPortalProducer.h"
#include "automationserver/portal/TPortalResources.h"
#include "automationserver/portal/TRequestParams.h"
#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/portal/web/TBorlexWebResponse.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_BorlexService.h"
#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"
#include "graphics/elements/portal/TBorlexPageProducer.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_RequestWorker, TW_Borlex)

namespace TWHTTPRequestWorkerDetail {

// A file name of the request as it may stand in a header line: control characters (a line break
// would end the header) and quotes are left out.
QString HeaderFileName(const QString& name)
{
    QString clean;
    // A name such as Q1, a quote, a line break and X comes out as Q1X. Letters outside ASCII stay.
    for (const QChar c : name)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f && c != u'"')
            clean.append(c);
    return clean;
}

// The folders of the request's site for the producer: site root, and the temporary folder for
// both temporary and output files.
class TSiteEnvironment : public IBorlexPortalEnvironment
{
public:
    // Without a site the folders are empty. The texts are taken here, so the site is not consulted
    // again during production.
    explicit TSiteEnvironment(const TWClass_BorlexConfigWebSite* site)
        : FRoot(site ? site->WebSiteRoot() : QString())
        , FTemp(site ? site->TmpFileFolder() : QString())
    {
    }
    QString SiteRoot() const override { return FRoot; }
    QString TempFolder() const override { return FTemp; }
    QString OutputFolder() const override { return FTemp; }

private:
    QString FRoot;
    QString FTemp;
};

// A field's value encoded again, so that a URL built from decoded fields keeps their meaning.
QString EncodedField(const QString& field)
{
    // Only the first equals sign separates name and value; a later one belongs to the value and is
    // encoded. The decoded field Filter=a&b=c becomes Filter=a%26b%3Dc, where a bare & would start
    // a new field. A field without an equals sign gets none added.
    const qsizetype eq = field.indexOf(u'=');
    if (eq < 0)
        return QString::fromLatin1(QUrl::toPercentEncoding(field, "~"));
    return QString::fromLatin1(QUrl::toPercentEncoding(field.left(eq), "~")) + u'=' +
           QString::fromLatin1(QUrl::toPercentEncoding(field.mid(eq + 1), "~,;:/"));
}

// "PNG" and "JPG" give "image/" + the extension as written; any other "text/" + the extension.
QString ContentTypeOfFile(const QString& fileName)
{
    // The suffix is what follows the last dot: Plan.png gives image/png and data.old.csv gives
    // text/csv.
    QString extension = QFileInfo(fileName).suffix();
    while (extension.startsWith(u'.'))
        extension.remove(0, 1);
    if (extension.compare(u"PNG"_s, Qt::CaseInsensitive) == 0 || extension.compare(u"JPG"_s, Qt::CaseInsensitive) == 0)
        return u"image/"_s + extension;
    return u"text/"_s + extension;
}

// The file of a plain name inside the folder (canonically), else empty.
QString ConfinedFile(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || !TRequestParams::IsPlainName(name))
        return QString();
    // The canonical path has links and dot parts resolved and is empty if the path does not exist,
    // so a missing folder or file ends in an empty result.
    const QString folderPath = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QFileInfo(folder).absoluteFilePath() + u'/' + name);
    const QString path = file.canonicalFilePath();
    // The slash after the folder matters: without it /tmp/site would also match /tmp/site2/a.png.
    // A link inside the folder that leads out of it resolves to an outside path and is refused.
    return !folderPath.isEmpty() && file.isFile() && path.startsWith(folderPath + u'/') ? path : QString();
}

QString ReadText(const QString& fileName)
{
    // An unreadable file gives the same empty text as an empty one, so a caller that must tell
    // them apart has to test for the file first, as GetImageTools does.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ResultText(const TAutomationVariant& result)
{
    // A number is accepted as text because a page count may arrive either way: the integer 12
    // gives "12". Other kinds count as empty.
    switch (result.Kind) {
    case TAutomationVariant::avk_Text: return result.Text;
    case TAutomationVariant::avk_Bytes: return QString::fromUtf8(result.Bytes);
    case TAutomationVariant::avk_Integer: return QString::number(result.Integer);
    default: return QString();
    }
}

QByteArray ResultBytes(const TAutomationVariant& result)
{
    // Text is not converted; a producer that answers with text where bytes are wanted gives an
    // empty body.
    return result.Kind == TAutomationVariant::avk_Bytes ? result.Bytes : QByteArray();
}

// Decoded by the byte-order mark (none: the legacy code page), sent as UTF-8 with its mark.
QByteArray DataBytesAsUTF8(const QByteArray& bytes)
{
    QString text;
    // The mark is cut off before decoding, since one is put in front again at the end and would
    // otherwise appear twice. The bytes FF FE 41 00 are UTF-16LE for "A" and leave as EF BB BF 41.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE"))
        text = QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    else if (bytes.startsWith("\xFE\xFF"))
        text = QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    else
        text = Ext_AnsiToText(bytes, false);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

[[noreturn]] void RaiseConfig(uint16_t number, const QString& value)
{
    // The value fills the placeholder of the numbered message. The function never returns, so
    // callers may go on as if the checked condition held.
    throw EBorlexError::CreateResFmt(number, {value}, EC_WebService_Config_Error);
}

} // namespace TWHTTPRequestWorkerDetail

// The first parameter of that name wins, and its value may itself contain equals signs. A missing
// parameter and an empty value look the same to the caller; entries without a name, such as "=5",
// are passed over.
QString PortalTagParam(const QStringList& params, const QString& name)
{
    for (const QString& param : params) {
        const qsizetype eq = param.indexOf(u'=');
        if (eq > 0 && param.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return param.mid(eq + 1);
    }
    return QString();
}

QString PortalHTMLEscaped(const QString& text)
{
    // Qt's function leaves the apostrophe alone, which would end an attribute in single quotes. It
    // is replaced afterwards, because the & of &#39; would otherwise be escaped too and show up as
    // text.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u'\'', u"&#39;"_s);
    return escaped;
}

TWClass_HTTP_RequestWorker::TWClass_HTTP_RequestWorker()
    : StartTime(Ext_NowDateTime())
{
}

// Defined here, where TRequestParams is a complete type, as destroying the owned parameters
// requires.
TWClass_HTTP_RequestWorker::~TWClass_HTTP_RequestWorker() = default;

TWClass_HTTP_Server* TWClass_HTTP_RequestWorker::EffectiveServer() const
{
    // May give null when neither a server nor a service root is there, so every caller tests the
    // result.
    if (Server)
        return Server;
    TWClass_BorlexService* root = BorlexServiceRoot();
    return root ? root->HTTP_Server() : nullptr;
}

int32_t TWClass_HTTP_RequestWorker::RequestHashOf(const TBorlexWebRequest& request)
{
    // -1 marks a request the cache must not answer. The hash covers the query fields only, not the
    // kind of request, which is why the manager compares the kind as well.
    if (request.Method.compare(u"GET"_s, Qt::CaseInsensitive) != 0)
        return -1;
    return static_cast<int32_t>(Ext_StringHash(TBorlexWebRequest::FieldsText(request.QueryFields)));
}

// Decodes the request on first use and keeps the result for the whole run, so a bad request raises
// its error inside the handler and is caught by Execute.
TRequestParams& TWClass_HTTP_RequestWorker::RequestParams()
{
    if (!FRequestParams) {
        TWClass_HTTP_Server* server = EffectiveServer();
        auto params = std::make_unique<TRequestParams>(*Request, server ? server->ServerConfig() : nullptr);
        params->DecodeRequest();
        // Stored only once decoding has succeeded, yet before the site is prepared. If the
        // preparation throws, Execute can still report the decoded fields; if the decoding throws,
        // the member stays empty and the next call tries again.
        FRequestParams = std::move(params);
        FRequestParams->PrepareWebSiteInfo(IsPortalRequest());
        FRequestParams->PrepareBorlexAdditionalSettings();
    }
    return *FRequestParams;
}

QString TWClass_HTTP_RequestWorker::BaseURL() const
{
    TWClass_HTTP_Server* server = EffectiveServer();
    const QString configured = server && server->ServerConfig() ? server->ServerConfig()->BaseURL() : QString();
    if (!configured.isEmpty())
        return configured;
    QString url = u"http://"_s + Request->Host;
    if (Request->ServerPort != 80)
        url += u':' + QString::number(Request->ServerPort);
    return url + Request->ScriptName;
}

// Repeats the current query with another page and, if scale is above 0, another scale. The query
// WEBSITE=A&PageNumber=3&Scale=100 with page 4 gives WEBSITE=A&PageNumber=4&Scale=100. The result
// is a URL, not HTML: callers escape it before it goes into a page.
QString TWClass_HTTP_RequestWorker::ImageToolsURL(int pageNumber, int scale) const
{
    using namespace TWHTTPRequestWorkerDetail;
    QStringList fields;
    bool pageSet = false;
    // With no new scale the flag starts as done, so that a Scale field of the request is passed on
    // as it is and none is appended.
    bool scaleSet = scale <= 0;
    for (const QString& field : Request->QueryFields) {
        const QString name = field.section(u'=', 0, 0);
        if (name.compare(u"PageNumber"_s, Qt::CaseInsensitive) == 0) {
            fields.append(name + u'=' + QString::number(pageNumber));
            pageSet = true;
        } else if (scale > 0 && name.compare(u"Scale"_s, Qt::CaseInsensitive) == 0) {
            fields.append(name + u'=' + QString::number(scale));
            scaleSet = true;
        } else
            fields.append(EncodedField(field));
    }
    if (!pageSet)
        fields.append(u"PageNumber="_s + QString::number(pageNumber));
    if (!scaleSet)
        fields.append(u"Scale="_s + QString::number(scale));
    return BaseURL() + u"/getimagetools?"_s + fields.join(u'&');
}

// Handlers call this before they use the site or the layout, whose pointers they follow without a
// further test. It is also what first decodes the request for them.
void TWClass_HTTP_RequestWorker::NeedSite()
{
    if (!RequestParams().WebSiteInfoOK())
        throw EBorlexError::CreateRes(8159, EC_WebService_URL_Error);
}

TAutomationVariant TWClass_HTTP_RequestWorker::Produce(const QString& requestText)
{
    // Lives on the stack for this one call, so a producer must not keep a reference to it.
    const TWHTTPRequestWorkerDetail::TSiteEnvironment site(RequestParams().WebSiteInfo());
    return IBorlexPortalProducer::Current().Produce(requestText, site);
}

// Gives the replacement for one template tag, with names compared without regard to case. Text
// from the request or the configuration is escaped here, since it lands in HTML. A tag that is
// unknown, or whose parameter does not fit, gives an empty text.
QString TWClass_HTTP_RequestWorker::TagText(const QString& tagName, const QStringList& tagParams)
{
    using namespace TWHTTPRequestWorkerDetail;
    const auto is = [&tagName](const char16_t* name) {
        return tagName.compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0;
    };
    TWClass_HTTP_Server* server = EffectiveServer();
    TWClass_HTTP_ServerConfig* config = server ? server->ServerConfig() : nullptr;
    if (is(u"BaseUrl"))
        return PortalHTMLEscaped(BaseURL());
    if (is(u"TIME"))
        return Ext_DateTimeToStrLocal(Ext_NowDateTime());
    if (is(u"YEAR"))
        return QString::number(QDate::currentDate().year());
    if (is(u"CURRENTPAGE"))
        return QString::number(RequestParams().PageNumber());
    if (is(u"CurrentScale"))
        return QString::number(RequestParams().Scale());
    if (is(u"CurrentResolution"))
        return QString::number(RequestParams().Resolution());
    if (is(u"FIRSTPAGE"))
        return PortalHTMLEscaped(ImageToolsURL(1));
    // Stops at the first page: from page 1 the link leads to page 1 again.
    if (is(u"PREVPAGE"))
        return PortalHTMLEscaped(ImageToolsURL(std::max(1, RequestParams().PageNumber() - 1)));
    if (is(u"NEXTPAGE")) {
        // Stops at the last page: with 5 pages, page 4 leads to 5, and page 5 gives 6, which is
        // cut back to 5. The count is set by GetImageTools before it produces the template.
        const int next = RequestParams().PageNumber() + 1;
        return PortalHTMLEscaped(ImageToolsURL(next < FPageCount ? next : FPageCount));
    }
    if (is(u"LASTPAGE"))
        return PortalHTMLEscaped(ImageToolsURL(FPageCount));
    if (is(u"Image")) {
        // The picture gets the same query as the page around it, so it comes out with the same
        // page, scale and filters.
        QStringList fields;
        for (const QString& field : Request->QueryFields)
            fields.append(EncodedField(field));
        return PortalHTMLEscaped(BaseURL() + u"/getimage?"_s + fields.join(u'&'));
    }
    if (is(u"Resource")) {
        bool ok = false;
        const int id = PortalTagParam(tagParams, u"ID"_s).toInt(&ok);
        // The range is tested before the narrowing to 16 bits; 70000 would otherwise turn into
        // 4464 and fetch an unrelated text.
        return ok && id > 0 && id <= 0xFFFF ? PortalHTMLEscaped(LocalizedString(uint16_t(id))) : QString();
    }
    if (is(u"Scale")) {
        bool ok = false;
        // The link starts at page 1 of the new scale, whatever page is open now.
        const int scale = PortalTagParam(tagParams, u"ScaleValue"_s).toInt(&ok);
        return ok && scale > 0 ? PortalHTMLEscaped(ImageToolsURL(1, scale)) : QString();
    }
    if (is(u"PageCount"))
        return QString::number(FPageCount);
    if (is(u"ListWebSites")) {
        QString html = u"<p>"_s + PortalHTMLEscaped(LocalizedString(10041)) + u":</p><br>"_s;
        TWClass_BorlexConfigWebSites* sites = config ? config->ConfigWebSites() : nullptr;
        // A missing server or configuration leaves the list empty but keeps the heading.
        for (qsizetype i = 0; sites && i < sites->Count(); ++i) {
            TWClass_BorlexConfigWebSite* site = sites->Item(i);
            // A site without a start layout gets no link.
            if (!site || !site->StartLayout())
                continue;
            // Two layers of encoding: the name is percent-encoded for the URL first, then the
            // whole URL is escaped for the attribute. A site A&B has A%26B in the link and A&amp;B
            // as its label.
            const QString url = BaseURL() + u"/getportalpage?WEBSITE="_s +
                                QString::fromLatin1(QUrl::toPercentEncoding(site->Name()));
            html += u"<p><a href=\""_s + PortalHTMLEscaped(url) + u"\">"_s + PortalHTMLEscaped(site->Name()) +
                    u"</a></p>"_s;
        }
        return html;
    }
    if (is(u"QueryFields"))
        return PortalHTMLEscaped(RequestParams().ServiceQuery());
    if (is(u"MainPageTitle"))
        return config ? PortalHTMLEscaped(config->MainPageTitle()) : QString();
    if (is(u"SQLLogEnabledWarning")) {
        const TWClass_BorlexConfigWebSite* site = RequestParams().WebSiteInfo();
        if (!site || !site->EnableSQLLog())
            return QString();
        return u"<div data-role=\"footer\" data-position=\"fixed\"><h4 style=\"color:#ff3333\">SQL log is a debug "
               "option for single user mode. Please disable this option for regular use!</h4></div>"_s;
    }
    return QString();
}

QString TWClass_HTTP_RequestWorker::ProduceTemplate(const QString& templateText)
{
    // The callback captures this worker, which is fine because the producer lives only inside this
    // call.
    TBorlexPageProducer producer;
    producer.HTMLDoc = templateText;
    producer.OnHTMLTag = [this](const QString& tagName, const QStringList& tagParams, QString& replaceText) {
        replaceText = TagText(tagName, tagParams);
    };
    return producer.Content();
}

// Sends a file as the whole response; an empty name or an unreadable file raises the configuration
// error instead.
void TWClass_HTTP_RequestWorker::SendFile(const QString& fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        TWHTTPRequestWorkerDetail::RaiseConfig(3692, fileName);
    Response->Content = file.readAll();
    // Closed before the owner is told, because its handler may delete the file and some platforms
    // refuse that while it is open.
    file.close();
    if (OnUnRegisterTempFile)
        OnUnRegisterTempFile(fileName);
    Response->ContentType = TWHTTPRequestWorkerDetail::ContentTypeOfFile(fileName);
}

// Every request ends here with a filled response or the error page. Each handler below makes the
// error page first and reports second, so the reply is ready when OnError runs.
void TWClass_HTTP_RequestWorker::Execute()
{
    try {
        switch (RequestType) {
        case hrt_GetImage: GetImage(); break;
        case hrt_GetImageTools: GetImageTools(); break;
        case hrt_GetInfoPage: GetInfoPage(); break;
        case hrt_GetPortalPage: GetPortalPage(); break;
        case hrt_GetPortalFile: GetPortalFile(); break;
        case hrt_GetPortalData: GetPortalData(); break;
        case hrt_GetPortalReport: GetPortalReport(); break;
        case hrt_ShowDocument: ShowDocument(); break;
        case hrt_GetDefaultPage: GetDefaultPage(); break;
        // This kind is always refused; the throw leads to the error page like any other failure.
        case hrt_GetPrintFile: throw EBorlexError::CreateRes(10170, EC_WebService_Config_Error);
        case hrt_GetMap: GetMap(); break;
        }
    } catch (const EBorlexError& e) {
        ErrorPage();
        if (OnError) {
            // Without decoded parameters there is no field list to show, so the source of the
            // error stays empty.
            const QString source = FRequestParams ? Request->PathInfo + u'?' +
                                                        TBorlexWebRequest::FieldsText(FRequestParams->DecodedQueryFields())
                                                  : QString();
            OnError(e.ErrorCategorie(), GetErrorMessageText(e, false), source);
        }
    } catch (const std::exception& e) {
        // Such an exception has no category of its own and is reported as EC_Unknown. The raw
        // fields serve here, as they do not depend on the decoding.
        ErrorPage();
        if (OnError)
            OnError(EC_Unknown, QString::fromLocal8Bit(e.what()),
                    Request->PathInfo + u'?' + TBorlexWebRequest::FieldsText(Request->RawQueryFields));
    } catch (...) {
        // Whatever else a producer raises ends this request, never the thread serving it.
        ErrorPage();
    }
}

// Replaces whatever a handler had already put into the body. A configured page is used only if its
// file exists, else the built-in one. Tags of the error page may need the request parameters and
// so raise the very error being reported, which is why production has its own try block.
void TWClass_HTTP_RequestWorker::ErrorPage()
{
    Response->ContentType = u"text/html"_s;
    Response->Content.clear();
    try {
        TWClass_HTTP_Server* server = EffectiveServer();
        const QString configured = server && server->ServerConfig() ? server->ServerConfig()->ErrorPageHTML() : QString();
        const QString page = !configured.isEmpty() && QFile::exists(configured)
                                 ? TWHTTPRequestWorkerDetail::ReadText(configured)
                                 : TPortalResources::Text(u"ERRORPAGE"_s);
        Response->SetContentText(ProduceTemplate(page));
    } catch (const std::exception&) {
        // A tag that fails on the error page leaves the page without it.
        Response->SetContentText(TPortalResources::Text(u"ERRORPAGE"_s));
    }
}

void TWClass_HTTP_RequestWorker::GetImage()
{
    NeedSite();
    TRequestParams& params = RequestParams();
    // The same producer request serves two ends: with countOnly the answer is the number of pages
    // as plain text, otherwise the picture's bytes.
    const bool countOnly = params.PageCountOnly();
    const TAutomationVariant result =
        Produce(params.ToCOMIniParameterString(u"ProducePortalImage"_s, BaseURL(), countOnly));
    if (countOnly) {
        Response->SetContentText(TWHTTPRequestWorkerDetail::ResultText(result));
        return;
    }
    Response->ContentType = params.ImageContentType();
    Response->Content = TWHTTPRequestWorkerDetail::ResultBytes(result);
}

void TWClass_HTTP_RequestWorker::GetImageTools()
{
    using namespace TWHTTPRequestWorkerDetail;
    NeedSite();
    TRequestParams& params = RequestParams();
    TWClass_BorlexConfigWebLayout* layout = params.Layout();
    const QString wrapper = layout->WrapperTemplate();
    // Two separate errors: no template is set for the layout, or the set file does not exist. The
    // first names the layout, the second the file.
    if (wrapper.isEmpty())
        RaiseConfig(8466, layout->URLName());
    if (!QFile::exists(wrapper))
        RaiseConfig(3692, wrapper);
    // The count must be known before the template is produced, since NEXTPAGE, LASTPAGE and
    // PageCount read it.
    const TAutomationVariant count = Produce(params.ToCOMIniParameterString(u"ProducePortalImage"_s, BaseURL(), true));
    bool ok = false;
    const int pages = ResultText(count).trimmed().toInt(&ok);
    // An answer that is no number counts as one page, so the paging links still point to an
    // existing page number.
    FPageCount = ok ? pages : 1;
    Response->SetContentText(ProduceTemplate(ReadText(wrapper)));
    Response->ContentType = u"text/html"_s;
}

void TWClass_HTTP_RequestWorker::GetInfoPage()
{
    // The built-in pictures are served through this page's own address: Image=masthead matches
    // MastHead and loads MASTHEAD. An unknown picture name leaves the response as it was, because
    // the page itself is sent only for an empty query.
    const QString image = TBorlexWebRequest::FieldValue(Request->QueryFields, u"Image"_s);
    for (const QString& name : {u"Gradient"_s, u"MastHead"_s, u"Borlex"_s}) {
        if (image.compare(name, Qt::CaseInsensitive) == 0) {
            Response->ContentType = u"image/png"_s;
            Response->Content = TPortalResources::Picture(name.toUpper());
            return;
        }
    }
    if (Request->QueryFields.isEmpty()) {
        Response->SetContentText(ProduceTemplate(TPortalResources::Text(u"INFOHTML"_s)));
        Response->ContentType = u"text/html"_s;
    }
}

void TWClass_HTTP_RequestWorker::GetPortalPage()
{
    NeedSite();
    TRequestParams& params = RequestParams();
    QString folder = params.WebSiteInfo()->TmpFileFolder();
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    // A new identifier for each request (32 hex digits) keeps parallel requests from writing to
    // the same picture.
    const QString tempFile =
        folder + u"BORLEX_"_s + QUuid::createUuid().toString(QUuid::Id128).toUpper() + u".png"_s;
    // Announced before production, so that a picture left behind by a failed request still
    // expires.
    if (OnRegisterTempFile)
        OnRegisterTempFile(tempFile);
    const QString result = TWHTTPRequestWorkerDetail::ResultText(
        Produce(params.ToCOMIniParameterString(u"ProducePortalPage"_s, BaseURL(), tempFile, false)));
    // The picture alone was asked for, so the page text is dropped. SendFile also reports the file
    // as done, after which the owner may delete it.
    if (params.ImageOnly()) {
        SendFile(tempFile);
        return;
    }
    Response->ContentType = u"text/html"_s;
    // The picture takes over the page's cache option, as a cached page may still ask for it on a
    // later request.
    if (DoCaching() && OnTempFileCacheOptions)
        OnTempFileCacheOptions(tempFile, CacheOption);
    // The producer's page can still hold tags; they are resolved before the page reaches the
    // cache, so a cached page repeats the values of its first run.
    const QString page = ProduceTemplate(result);
    if (OnRegisterStringResponse)
        OnRegisterStringResponse(*this, page);
    else
        Response->SetContentText(page);
}

void TWClass_HTTP_RequestWorker::GetPortalFile()
{
    NeedSite();
    const QString name = RequestParams().PortalFile();
    // Without a file name the response stays as it was and no error is raised.
    if (name.isEmpty())
        return;
    const QString file = TWHTTPRequestWorkerDetail::ConfinedFile(RequestParams().WebSiteInfo()->TmpFileFolder(), name);
    // A name with a folder part answers as a file that is not there.
    if (file.isEmpty())
        TWHTTPRequestWorkerDetail::RaiseConfig(3692, name);
    SendFile(file);
}

void TWClass_HTTP_RequestWorker::GetPortalReport()
{
    NeedSite();
    TRequestParams& params = RequestParams();
    const TAutomationVariant result = Produce(params.ToCOMIniParameterString(u"ProducePortalReport"_s, BaseURL()));
    Response->ContentType = u"application/pdf"_s;
    Response->Content = TWHTTPRequestWorkerDetail::ResultBytes(result);
    // Old headers go only after production has succeeded. A report named Q1 is offered for
    // download as Q1.PDF.
    Response->CustomHeaders.clear();
    Response->SetCustomHeader(u"Content-Disposition"_s, u"attachment;filename="_s + TWHTTPRequestWorkerDetail::HeaderFileName(params.ReportName()) + u".PDF"_s);
}

void TWClass_HTTP_RequestWorker::GetPortalData()
{
    NeedSite();
    TRequestParams& params = RequestParams();
    const TAutomationVariant result = Produce(params.ToCOMIniParameterString(u"ProducePortalData"_s, BaseURL()));
    const QString dataFormat = params.DataFormat();
    const QString format =
        dataFormat == u"2"_s || dataFormat.compare(u"json"_s, Qt::CaseInsensitive) == 0 ? u"json"_s : u"csv"_s;
    Response->ContentType = u"application/"_s + format + u"; charset=UTF-8"_s;
    Response->CustomHeaders.clear();
    Response->SetCustomHeader(u"Content-Disposition"_s,
                              u"attachment;filename="_s + params.Layout()->URLName() + u'.' + format);
    // The bytes may arrive in another encoding, while the content type above promises UTF-8.
    Response->Content = TWHTTPRequestWorkerDetail::DataBytesAsUTF8(TWHTTPRequestWorkerDetail::ResultBytes(result));
}

void TWClass_HTTP_RequestWorker::ShowDocument()
{
    NeedSite();
    const QString result = TWHTTPRequestWorkerDetail::ResultText(
        Produce(RequestParams().ToCOMIniParameterString(u"ProducePortalDocument"_s, BaseURL())));
    // The producer answers with lines of name=value, and both kinds of line end are accepted.
    // FileName=/tmp/x.pdf, DocumentType=pdf and Name=Plan send that file as application/pdf under
    // the name Plan.pdf.
    const QStringList lines = result.split(QRegularExpression(u"\r?\n"_s));
    const QString fileName = TBorlexWebRequest::FieldValue(lines, u"FileName"_s);
    const QString documentType = TBorlexWebRequest::FieldValue(lines, u"DocumentType"_s);
    QString name = TBorlexWebRequest::FieldValue(lines, u"Name"_s);
    if (name.isEmpty())
        name = u"DOCUMENT"_s;
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        TWHTTPRequestWorkerDetail::RaiseConfig(3692, fileName);
    Response->Content = file.readAll();
    file.close();
    // Deleted only on an explicit 1, and only after the content has been read and the file closed;
    // otherwise the document stays where it is.
    if (TBorlexWebRequest::FieldValue(lines, u"DeleteTempFile"_s) == u"1"_s)
        QFile::remove(fileName);
    Response->ContentType = u"application/"_s + documentType;
    Response->CustomHeaders.clear();
    Response->SetCustomHeader(u"Content-Disposition"_s, u"attachment;filename="_s + TWHTTPRequestWorkerDetail::HeaderFileName(name) + u'.' + documentType);
}

void TWClass_HTTP_RequestWorker::GetDefaultPage()
{
    using namespace TWHTTPRequestWorkerDetail;
    // Without a query this is the info page. With one, the query itself is taken as the path of a
    // script file below the configured folder.
    if (Request->QueryFields.isEmpty()) {
        GetInfoPage();
        return;
    }
    TWClass_HTTP_Server* server = EffectiveServer();
    TWClass_HTTP_ServerConfig* config = server ? server->ServerConfig() : nullptr;
    if (!config || !config->UseJScript())
        return;
    // The parts are joined again because an & in the file name would have split it. The query
    // lib\app.js becomes lib/app.js.
    QString relative = Request->QueryFields.join(u'&').trimmed();
    relative.replace(u'\\', u'/');
    const QString folder = config->JScriptSettings()->JSPath();
    const QString folderPath = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QFileInfo(folder).absoluteFilePath() + u'/' + relative);
    const QString path = file.canonicalFilePath();
    // Unlike ConfinedFile this allows subfolders, so it rests on comparing the resolved path with
    // the resolved folder. Any mismatch or missing file answers 501 with an empty body.
    if (folder.isEmpty() || folderPath.isEmpty() || !file.isFile() || !path.startsWith(folderPath + u'/')) {
        Response->StatusCode = 501;
        Response->Content.clear();
        return;
    }
    QString text = ReadText(path);
    // Only this one tag is replaced, by plain text search, so anything in the script that merely
    // looks like a template tag stays untouched.
    text.replace(u"<#BaseUrl>"_s, BaseURL(), Qt::CaseInsensitive);
    Response->ContentType = ContentTypeOfFile(path);
    Response->SetContentText(text);
}

void TWClass_HTTP_RequestWorker::GetMap()
{
    NeedSite();
    const QString result = TWHTTPRequestWorkerDetail::ResultText(
        Produce(RequestParams().ToCOMIniParameterString(u"GetMap"_s, BaseURL())));
    // The answer names one file per line, and the order counts: the first is the page to send, the
    // others stay on disk until they expire. Blank lines, such as the one after a final line
    // break, are skipped.
    QStringList files;
    for (const QString& line : result.split(QRegularExpression(u"\r?\n"_s))) {
        if (!line.trimmed().isEmpty())
            files.append(line.trimmed());
    }
    for (const QString& file : files) {
        if (OnRegisterTempFile)
            OnRegisterTempFile(file);
        if (file.endsWith(u".JSON"_s, Qt::CaseInsensitive)) {
            // Five characters are the length of ".JSON", so /tmp/map.json leads to /tmp/map.~json,
            // which is removed if present.
            const QString side = file.left(file.size() - 5) + u".~json"_s;
            if (QFile::exists(side))
                QFile::remove(side);
        }
    }
    Response->ContentType = u"text/html"_s;
    if (files.isEmpty())
        return;
    Response->SetContentText(ProduceTemplate(TWHTTPRequestWorkerDetail::ReadText(files.first())));
    // The page has been read into the response, so its file can go now. Its cache entry may
    // remain, which does no harm because the expiry checks that a file exists before deleting it.
    QFile::remove(files.first());
}
