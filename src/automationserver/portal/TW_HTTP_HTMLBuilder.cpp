#include "automationserver/portal/TW_HTTP_HTMLBuilder.h"

#include "automationserver/portal/TW_HTTP_RequestWorker.h"
#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "automationserver/service/TW_HTTP_QVCs.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/service/TW_HTTP_Templates.h"
#include "automationserver/service/TW_HTTP_UserSnippet.h"
#include "automationserver/service/TW_HTTP_UserSnippets.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphics/elements/portal/TBorlexPageProducer.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_HTMLBuilder, TW_Borlex)

namespace TWHTTPHTMLBuilderDetail {

QLocale ServerLocale()
{
    return UserLanguage() == gstr_german ? QLocale(u"de"_s) : QLocale(u"en_US"_s);
}

void ReplaceFirst(QString& text, const QString& tag, const QString& value)
{
    const qsizetype at = text.indexOf(tag, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, tag.size(), value);
}

constexpr const char16_t* BuiltInTemplate =
    u"<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>Borlex-Portal</title></head>\r\n"
    u"<body style=\"background-color:#EEEEEE\">\r\n<#LinkMap>\r\n"
    u"<div style=\"position:relative;margin:0 auto;width:<#PortalImageWidth>px;height:<#PortalImageHeight>px\">"
    u"<img src=\"<#PortalImageRef>\" width=\"<#PortalImageWidth>\" height=\"<#PortalImageHeight>\" border=\"0\" "
    u"usemap=\"#LinkMap\"><br>\r\n<#SQLLogEnabledWarning></div>\r\n</body></html>\r\n";

} // namespace TWHTTPHTMLBuilderDetail

TWClass_HTTP_HTMLBuilder::TWClass_HTTP_HTMLBuilder()
{
    using namespace TWHTTPHTMLBuilderDetail;
    FRuntimeSnippets.insert(u"NOW"_s, [](const QStringList&) {
        return ServerLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    });
    FRuntimeSnippets.insert(u"SERVERLANGUAGE"_s, [](const QStringList&) {
        return UserLanguage() == gstr_german ? u"de"_s : u"en-US"_s;
    });
}

TWClass_HTTP_HTMLBuilder::~TWClass_HTTP_HTMLBuilder() = default;

TWClass_HTTP_Server* TWClass_HTTP_HTMLBuilder::EffectiveServer() const
{
    if (Server)
        return Server;
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (parent->InheritsFrom(TWClass_HTTP_Server::StaticClass()))
            return static_cast<TWClass_HTTP_Server*>(parent);
    }
    return nullptr;
}

QString TWClass_HTTP_HTMLBuilder::GeneratePortalPageHTML(const QString& pageName, const QString& linkMap,
                                                         const QString& imageRef, int w, int h,
                                                         const TWClass_GraphicQVClasses* qvClassCollection)
{
    using namespace TWHTTPHTMLBuilderDetail;
    TWClass_HTTP_Server* server = EffectiveServer();
    TWClass_HTTP_ServerConfig* config = server ? server->ServerConfig() : nullptr;
    const bool useScript = config && config->UseJScript();
    QString page;
    if (useScript) {
        const QString master = config->JScriptSettings()->HTMLMasterTemplate();
        QFile file(master);
        if (!file.open(QIODevice::ReadOnly)) {
            server->AddHTTPError(EC_WebService_Config_Error, LocalizedStringFmt(3692, {master}), QString());
            return QString();
        }
        page = QString::fromUtf8(file.readAll());
    } else
        page = QString::fromUtf16(BuiltInTemplate);
    ReplaceFirst(page, u"<#PageName>"_s, pageName);
    ReplaceFirst(page, u"<#LinkMap>"_s, linkMap);
    ReplaceFirst(page, u"<#PortalImageRef>"_s, imageRef);
    page.replace(u"<#PortalImageWidth>"_s, QString::number(w), Qt::CaseInsensitive);
    page.replace(u"<#PortalImageHeight>"_s, QString::number(h), Qt::CaseInsensitive);
    const bool hasQVClasses = qvClassCollection && qvClassCollection->Count() > 0;
    ReplaceFirst(page, u"<#QVCSettings>"_s, useScript && hasQVClasses ? QuickSettingsHTML(*qvClassCollection) : QString());
    return Produce(page, hasQVClasses);
}

QString TWClass_HTTP_HTMLBuilder::QuickSettingsHTML(const TWClass_GraphicQVClasses& qvClassCollection)
{
    TWClass_HTTP_Server* server = EffectiveServer();
    TWClass_HTTP_ServerConfig* config = server ? server->ServerConfig() : nullptr;
    if (!config)
        return QString();
    TWClass_HTTP_QVCs* templates = config->JScriptSettings()->Templates()->HTTP_QVCs();
    QString html = templates->BeforeQVC();
    QStringList numbers;
    for (qsizetype i = 0; i < qvClassCollection.Count(); ++i) {
        const TWClass_GraphicQVClass* qvClass = qvClassCollection.QVClass(i);
        if (!qvClass)
            continue;
        numbers.append(QString::number(qvClass->QVClassID()));
        TWClass_QVC_Elementar* frame = templates->TemplateOfClass(qvClass->QVClassID());
        if (!frame)
            continue;
        const QString frameHTML = frame->GetPortalFrameHTML();
        if (frameHTML.isEmpty()) {
            server->AddHTTPError(EC_WebService_Config_Error,
                                 LocalizedStringFmt(10117, {frame->ClassType().Name()}), QString());
            return html;
        }
        html += frameHTML;
    }
    QString after = templates->AfterQVC();
    after.replace(u"%s"_s, numbers.join(u','));
    return html + after;
}

QString TWClass_HTTP_HTMLBuilder::SnippetText(const QStringList& tagParams, bool qvcSection)
{
    using namespace TWHTTPHTMLBuilderDetail;
    QString name = PortalTagParam(tagParams, u"Name"_s);
    if (name.isEmpty())
        name = PortalTagParam(tagParams, u"ID"_s);
    if (name.isEmpty())
        return QString();
    TWClass_HTTP_Server* server = EffectiveServer();
    if (server && server->ServerConfig()) {
        TWClass_HTTP_UserSnippets* snippets =
            server->ServerConfig()->JScriptSettings()->Templates()->HTTP_UserSnippets();
        if (const TWClass_HTTP_UserSnippet* snippet = snippets->ById(name)) {
            if (snippet->EffectiveSection() == TEffectiveSection::es_All || qvcSection)
                return snippet->Content();
            return QString();
        }
    }
    const auto runtime = FRuntimeSnippets.constFind(name.toUpper());
    return runtime != FRuntimeSnippets.constEnd() ? PortalHTMLEscaped(runtime.value()(tagParams)) : QString();
}

QString TWClass_HTTP_HTMLBuilder::Produce(const QString& templateText, bool qvcSection)
{
    TBorlexPageProducer producer;
    producer.HTMLDoc = templateText;
    if (qvcSection)
        producer.Settings.append(u"QVCSection=True"_s);
    producer.OnHTMLTag = [this, qvcSection](const QString& tagName, const QStringList& tagParams, QString& replaceText) {
        if (tagName.compare(u"Snippet"_s, Qt::CaseInsensitive) == 0) {
            replaceText = SnippetText(tagParams, qvcSection);
            return;
        }
        // Left for the request worker's producer.
        replaceText = u"<#"_s + tagName + (tagParams.isEmpty() ? QString() : u' ' + tagParams.join(u' ')) + u'>';
    };
    return producer.Content();
}

QString TWClass_HTTP_HTMLBuilder::GenerateWEBMAP(const QString& webMapString)
{
    return Produce(webMapString, false);
}
