#pragma once

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TBorlexWebRequest;
class TBorlexWebResponse;
class TRequestParams;
class TWClass_HTTP_Server;
struct TAutomationVariant;

// The request paths a portal service maps to each request type.
enum TBorlexHTTPRequestType : uint8_t
{
    hrt_GetImage = 0,
    hrt_GetImageTools = 1,
    hrt_GetInfoPage = 2,
    hrt_GetPortalPage = 3,
    hrt_GetPortalFile = 4,
    hrt_GetPortalData = 5,
    hrt_GetPortalReport = 6,
    hrt_ShowDocument = 7,
    hrt_GetDefaultPage = 8,
    hrt_GetPrintFile = 9,
    hrt_GetMap = 10,
};

struct TCacheOption
{
    bool DoCaching = false;
    int32_t ExpirationTime = 0; // minutes
    bool RenewExpirationTime = false;
};

// Answers one portal request: reads its parameters, hands the data-request text to the producer
// step (IBorlexPortalProducer) and fills the response with a picture, a page from a template, a
// report, a data file, a document or a script file; a failure becomes the error page and an entry
// for the server's error list (OnError).
class TWClass_HTTP_RequestWorker : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_RequestWorker)

    TWClass_HTTP_RequestWorker();
    ~TWClass_HTTP_RequestWorker() override;

    // The server whose settings answer (none: the service root's).
    TWClass_HTTP_Server* Server = nullptr;
    TBorlexHTTPRequestType RequestType = hrt_GetInfoPage;
    const TBorlexWebRequest* Request = nullptr;
    TBorlexWebResponse* Response = nullptr;
    TCacheOption CacheOption;
    double StartTime = 0;

    std::function<void(TBorlexErrorCategorie category, const QString& message, const QString& sourceURL)> OnError;
    std::function<void(const QString& message)> OnSQLLog;
    std::function<void(const QString& fileName)> OnRegisterTempFile;
    std::function<void(const QString& fileName)> OnUnRegisterTempFile;
    std::function<void(const QString& fileName, const TCacheOption& option)> OnTempFileCacheOptions;
    std::function<void(TWClass_HTTP_RequestWorker& worker, const QString& text)> OnRegisterStringResponse;

    void Execute();

    bool IsPortalRequest() const { return RequestType >= hrt_GetPortalPage && RequestType <= hrt_GetPortalReport; }
    bool DoCaching() const { return CacheOption.DoCaching; }
    // The text hash of a GET request's query fields; -1 for any other method.
    int32_t RequestHash() const { return Request ? RequestHashOf(*Request) : -1; }
    static int32_t RequestHashOf(const TBorlexWebRequest& request);
    // Created on first use.
    TRequestParams& RequestParams();

    // "http://" + host + port + script name, unless the settings name a base URL.
    QString BaseURL() const;
    // The image-tools page of the request's fields with another page number (and scale).
    QString ImageToolsURL(int pageNumber, int scale = 0) const;
    // The text of a tag of the worker's templates (HTML-escaped where it carries request or
    // configuration text).
    QString TagText(const QString& tagName, const QStringList& tagParams);
    QString ProduceTemplate(const QString& templateText);

private:
    TWClass_HTTP_Server* EffectiveServer() const;
    void NeedSite();
    TAutomationVariant Produce(const QString& requestText);
    void SendFile(const QString& fileName);
    void ErrorPage();

    void GetImage();
    void GetImageTools();
    void GetInfoPage();
    void GetPortalPage();
    void GetPortalFile();
    void GetPortalReport();
    void GetPortalData();
    void ShowDocument();
    void GetDefaultPage();
    void GetMap();

    std::unique_ptr<TRequestParams> FRequestParams;
    int FPageCount = 1;
};

// The value of a tag parameter "name=value" (name ignoring case), else empty.
QString PortalTagParam(const QStringList& params, const QString& name);
// "&" < > " ' as character references.
QString PortalHTMLEscaped(const QString& text);
