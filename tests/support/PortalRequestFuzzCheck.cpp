/*
 * Sends one input through the portal code by several routes and reports a broken rule through
 * FuzzCheckFailed. Some checks take the whole text, others its lines up to a limit. They share a
 * fuzz site on disk, the process-wide automation state and a service that is kept for the whole
 * run. The site therefore has to be installed as the portal environment before the first check,
 * and the request-parameter check removes the layouts it caused to be added. A standard exception
 * that a check does not expect ends in the outer catch.
 */
#include "PortalRequestFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "automationserver/portal/TRequestParams.h"
#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_BorlexService.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/zubax/TSV_WLQServer.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Scramble.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"
#include "graphics/documents/portal/TPortalPaths.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_Coordinates.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsHorScale.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/base/TGO_PortalData.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace PortalRequestFuzzCheckDetail {

// Lines looked at per input, so that a large input stays quick.
constexpr qsizetype LinesLooked = 256;

// A site root with one layout "A.WLO", and temporary and output folders, for the whole run.
class TFuzzSite : public IBorlexPortalEnvironment
{
public:
    // The folders come first, because the layout is saved into one of them. A.WLO has to exist
    // before a request is prepared, as CheckPrepare compares the loaded file with it.
    TFuzzSite()
    {
        QDir(FFolder.path()).mkpath(u"site"_s);
        QDir(FFolder.path()).mkpath(u"tmp"_s);
        QDir(FFolder.path()).mkpath(u"out"_s);
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        layout->SetIsLayout(true);
        layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        layout->SaveToFile(FFolder.filePath(u"site/A.WLO"_s));
    }
    QString SiteRoot() const override { return FFolder.filePath(u"site"_s); }
    QString TempFolder() const override { return FFolder.filePath(u"tmp"_s); }
    QString OutputFolder() const override { return FFolder.filePath(u"out"_s); }

private:
    // Owns the whole tree; the folder is deleted when the static site is destroyed at the end of
    // the process.
    QTemporaryDir FFolder;
};

TFuzzSite& Site()
{
    // Built at the first call and then shared, so that the layout is written once and not for each
    // input.
    static TFuzzSite site;
    return site;
}

// Gives a new layout one coordinate and one scale selector, so that the lines have something to
// act on, then splits and applies each line. The selectors are not reset in between: a later line
// meets the values that earlier lines left.
void CheckSelectors(const QStringList& lines)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_QVConfigs* live = layout->QVLiveSelectors();
    auto* coordinates = live->AddClassToCollection<TWClass_QVC_Coordinates>();
    auto* scale = live->AddClassToCollection<TWClass_QVC_ScaleParamsHorScale>();
    for (qsizetype i = 0; i < std::min(lines.size(), LinesLooked); ++i) {
        QString selector;
        QStringList values;
        // Only a line that the splitter accepts has its selector tested; one that it rejects still
        // goes on to SetPortalParams.
        if (TWClass_GraphicQVClasses::SplitPortalParamLine(lines[i], selector, values)) {
            if (selector.isEmpty() || selector.contains(u'~'))
                FuzzCheckFailed("portal request",
                                u"a split selector part is empty or holds ~: "_s + lines[i]);
        }
        // Read again for each line, since an accepted line may change the scale. Only a line that
        // raises must leave it as it was.
        const uint32_t scaleBefore = scale->Scale();
        try {
            layout->QVClasses()->SetPortalParams({lines[i]});
        } catch (const EBorlexError&) {
            if (scale->Scale() != scaleBefore)
                FuzzCheckFailed("portal request", u"a refused scale changed the selector"_s);
        }
        // Tested after accepted and refused lines alike; infinity and NaN both fail.
        if (!std::isfinite(coordinates->X()) || !std::isfinite(coordinates->Y()))
            FuzzCheckFailed("portal request", u"a coordinate is no finite number"_s);
    }
}

// Tries each line as a name under the temporary folder and under the site root. An empty result
// counts as a refusal and passes.
void CheckPaths(const QStringList& lines)
{
    for (qsizetype i = 0; i < std::min(lines.size(), LinesLooked); ++i) {
        for (const QString& folder : {Site().TempFolder(), Site().SiteRoot()}) {
            // The comparison below is plain text, so the folder is resolved first; a temporary
            // folder reached through a symbolic link would otherwise not match a resolved path.
            const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
            const QString path = TPortalPaths::Confined(folder, lines[i], false);
            // The added slash matters: for the folder /t/site the path /t/site2/x starts with the
            // folder's text, but not with /t/site/.
            if (!path.isEmpty() && !path.startsWith(canonicalFolder + u'/'))
                FuzzCheckFailed("portal request", u"a name resolved outside its folder: "_s + lines[i]);
        }
    }
}

void CheckPrepare(const QString& text)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The state outlives the input, so a code from an earlier one is cleared; a code found in the
    // catch then belongs to this request.
    AutomationState().AutomationErrorValue = 0;
    try {
        graphic->PORTAL_PrepareLayout(text, true, true);
        const QString loaded = graphic->ClassFileName();
        // Both names are resolved, so that two spellings of the same file count as equal.
        if (QFileInfo(loaded).canonicalFilePath() !=
            QFileInfo(Site().SiteRoot() + u"/A.WLO"_s).canonicalFilePath())
            FuzzCheckFailed("portal request", u"a layout other than the site's was loaded: "_s + loaded);
    } catch (const EBorlexError&) {
        // Either code is a proper refusal, but they differ in what may remain: after 4 the graphic
        // must have no file name, after 6 it may have one.
        if (AutomationState().AutomationErrorValue != 4 && AutomationState().AutomationErrorValue != 6)
            FuzzCheckFailed("portal request", u"a refused request without code 4 or 6"_s);
        if (!graphic->ClassFileName().isEmpty() && AutomationState().AutomationErrorValue == 4)
            FuzzCheckFailed("portal request", u"a refused layout was loaded"_s);
    }
}

void CheckClientRequest(const QString& text)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Only the name is set and nothing is loaded. It places the graphic in the site root, the
    // folder that the link's layout is compared with below.
    graphic->SetClassFileName(Site().SiteRoot() + u"/Main.WLO"_s);
    TWClass_LinkMapItem* item = graphic->LinkMapItems()->AddItem();
    item->SetBorlexServiceAction(u"/getportalpage?"_s);
    item->SetURLParams(text.left(64 * 1024));
    TGO_LinkJumpItem jump;
    graphic->PORTAL_ClientPrepareRequest(*item, jump);
    for (const QString& line : jump.RequestParams) {
        if (line.contains(u'\r') || line.contains(u'\n'))
            FuzzCheckFailed("portal request", u"a request line holds a line break"_s);
        // Tested at the start of a line and in any case: "password=x" fails, while a line that has
        // the word further on passes.
        if (line.startsWith(u"Password"_s, Qt::CaseInsensitive) ||
            line.startsWith(u"Username"_s, Qt::CaseInsensitive))
            FuzzCheckFailed("portal request", u"a client request holds a credential"_s);
    }
    if (jump.LinkType == glinkt_GetPortalPage) {
        // The layout is expected as the fourth line. With fewer lines the text is empty, which
        // fails the test for "LAYOUT=".
        const QString layout = jump.RequestParams.size() > 3 ? jump.RequestParams[3] : QString();
        const QString expected = Site().SiteRoot() + u'/';
        // 7 is the length of "LAYOUT=", so mid gives what follows the folder. With the folder
        // "/s/site/", "LAYOUT=/s/site/B.WLO" leaves "B.WLO" and passes, while "sub/B.WLO" still
        // holds a slash and fails.
        if (!layout.startsWith(u"LAYOUT="_s + expected) || layout.mid(7 + expected.size()).contains(u'/'))
            FuzzCheckFailed("portal request", u"a link leads out of the layout's folder: "_s + layout);
    }
}

// The request as an automation client's data request: it answers or keeps its failure, and the
// program leaves quiet mode. Requests that name an output file are not run (they would write it).
void CheckDispatch(const QString& text)
{
    // Looks for the word anywhere in the text and in any case, so a request that merely mentions
    // it is skipped too.
    if (text.contains(u"FileName"_s, Qt::CaseInsensitive))
        return;
    // Starts at a value that is neither accepted result, so that a call which never sets it fails
    // the last test on the type.
    int32_t resultType = -1;
    const TAutomationVariant result = Borlex_COM_Bridge::ProduceData(text.left(64 * 1024), resultType);
    if (AutomationState().AutomationQuietMode)
        FuzzCheckFailed("portal request", u"quiet mode stayed on after a data request"_s);
    // Type 1 is the failure: its text has to be the kept message, and the kept value must not be
    // 0.
    if (resultType == 1 &&
        (result.Text != Borlex_COM_Bridge::ExceptionMsg() || Borlex_COM_Bridge::ExceptionValue() == 0))
        FuzzCheckFailed("portal request", u"a failed data request kept no failure"_s);
    if (resultType != 0 && resultType != 1)
        FuzzCheckFailed("portal request", u"a data request answered no result type"_s);
    if (Borlex_COM_Bridge::ExceptionMsg().contains(u"Password="_s, Qt::CaseInsensitive) &&
        !Borlex_COM_Bridge::ExceptionMsg().contains(u"Password=***"_s, Qt::CaseInsensitive))
        FuzzCheckFailed("portal request", u"a kept failure shows a password"_s);
}

// The layer-query service reads its request and refuses what is wrong with its own error, never
// with another failure.
void CheckZubaxRequest(const QString& text)
{
    TSV_WLQServer server;
    try {
        server.ZUBAX_Initialize(text.left(64 * 1024));
    } catch (const EBorlexError&) {
    }
    // Read after success and refusal alike. Only the initialization was called, so both counts
    // must still be 0.
    if (server.InRecordCount() != 0 || server.OutRecordCount() != 0)
        FuzzCheckFailed("portal request", u"the layer-query service counted records without running"_s);
}

// The portal service of the request-parameter checks: one site over the fuzz site's root.
TWClass_HTTP_ServerConfig& PortalConfig()
{
    // Kept to the end of the process, so that nothing is freed after the class registry.
    static TWClass_BorlexService* const service = [] {
        // Runs once, at the first request. Later calls get the same configuration, so whatever a
        // request adds to it stays until it is removed.
        auto root = TW_Borlex::CreateRoot<TWClass_BorlexService>();
        TWClass_BorlexConfigWebSite* site = root->HTTP_Server()->ServerConfig()->ConfigWebSites()->AddItem();
        site->SetName(u"S"_s);
        site->SetWebSiteRoot(Site().SiteRoot());
        site->SetTmpFileFolder(Site().TempFolder());
        return root.release();
    }();
    return *service->HTTP_Server()->ServerConfig();
}

// The request parameters of a query, a posted form or a scrambled block: the site is found or
// refused with 8146; every field left holds "="; typed values keep their limits; a layout is the
// site root's or refused with 8510/8511; the data-request text has one line per key and one
// database section, or is refused.
void CheckRequestParams(const QString& line)
{
    TWClass_HTTP_ServerConfig& config = PortalConfig();
    const QString scrambled = Ext_EncodeURLParams(line);
    // The limit counts UTF-16 units before the conversion, so the body may have more bytes: 4096
    // times "é" becomes 8192 bytes.
    const QByteArray encoded = line.left(4096).toUtf8();
    // The same line goes in three ways: readable in the query, as the body of a post whose target
    // names layout A, and scrambled behind a plain field. A scrambled text of more than 8192
    // characters is cut, so the decoder can also meet a block that breaks off.
    const TBorlexWebRequest requests[] = {
        TBorlexWebRequest::FromTarget(u"GET"_s, u"/getportalpage?"_s + line.left(4096), u"h"_s, 80),
        TBorlexWebRequest::FromTarget(u"POST"_s, u"/getportalpage?LAYOUT=A"_s, u"h"_s, 80, encoded),
        TBorlexWebRequest::FromTarget(u"GET"_s, u"/getportalpage?PORTAL=1&"_s + scrambled.left(8192), u"h"_s, 80),
    };
    for (const TBorlexWebRequest& request : requests) {
        TRequestParams params(request, &config);
        try {
            params.DecodeRequest();
            params.PrepareWebSiteInfo(true);
            params.PrepareBorlexAdditionalSettings();
        } catch (const EBorlexError& e) {
            // This one number is accepted from all three steps above. The request is then
            // finished, but the remaining ones still run.
            if (e.WDError() != 8146)
                FuzzCheckFailed("portal request", u"the site was refused with another error"_s);
            continue;
        }
        for (const QString& field : params.DecodedQueryFields()) {
            if (!field.contains(u'='))
                FuzzCheckFailed("portal request", u"a scrambled block was left undecoded: "_s + field);
        }
        // The bounds belong to the range: a resolution of 200 or 5000 passes, 199 or 5001 fails.
        if (params.PageNumber() < 1 || params.Scale() < 1 || params.Resolution() < 200 || params.Resolution() > 5000)
            FuzzCheckFailed("portal request", u"a typed value left its limits"_s);
        try {
            // No layout at all is allowed and skips only the folder test; the request text is made
            // in either case.
            if (const TWClass_BorlexConfigWebLayout* layout = params.Layout()) {
                const QString root = QFileInfo(Site().SiteRoot()).canonicalFilePath();
                // canonicalFilePath is empty for a file that does not exist, so a layout without a
                // file on disk fails here too.
                if (!QFileInfo(layout->FileName()).canonicalFilePath().startsWith(root + u'/'))
                    FuzzCheckFailed("portal request", u"a layout outside the site root: "_s + layout->FileName());
            }
            const QString text = params.ToCOMIniParameterString(u"ProducePortalImage"_s, u"http://h"_s);
            // A value that brought a section heading of its own into the text would raise the
            // count to 2.
            if (text.count(u"[Database]"_s) != 1)
                FuzzCheckFailed("portal request", u"a request text with another database section"_s);
            for (const QString& requestLine : text.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
                // "[Database]" passes by its bracket and "A=1" by its equals sign; a line "abc"
                // has neither and fails.
                if (!requestLine.startsWith(u'[') && !requestLine.contains(u'='))
                    FuzzCheckFailed("portal request", u"a request text line without a key: "_s + requestLine);
            }
        } catch (const EBorlexError& e) {
            // Besides the two layout errors, 11620 and 11500 count as refusals, whether Layout or
            // the request text raised them.
            if (e.WDError() != 8510 && e.WDError() != 8511 && e.WDError() != 11620 && e.WDError() != 11500)
                FuzzCheckFailed("portal request", u"a layout or request text refused with another error"_s);
        }
    }
    // Layouts a request added live in memory only; the next input starts without them.
    TWClass_BorlexConfigWebLayouts* layouts = config.ConfigWebSites()->Item(0)->Layouts();
    // Frees the first item until none is left, so no index shifts under the loop. It is reached
    // after refused requests as well, because their catches stay inside the request loop.
    while (layouts->Count() > 0)
        layouts->FreeCollectionItem(layouts->CollectionItemClass(0));
}

} // namespace PortalRequestFuzzCheckDetail

void CheckPortalRequestInput(const uint8_t* data, size_t size)
{
    using namespace PortalRequestFuzzCheckDetail;
    // A static initializer runs once, so the site is installed at the first input and stays for
    // the later ones.
    static const IBorlexPortalEnvironment* installed = IBorlexPortalEnvironment::Install(&Site());
    (void)installed;
    const QByteArray bytes = FuzzInputBytes(data, size);
    // Bytes that are not valid UTF-8 become replacement characters, so every input gives a text.
    const QString text = QString::fromUtf8(bytes);
    const QStringList lines = text.split(u'\n');
    try {
        TGO_PortalData portalData;
        portalData.InitFromRequestString(text);
        // The selector lines parsed from the request go behind the raw lines and share their limit
        // of 256: after 250 raw lines six of them are looked at.
        CheckSelectors(lines + portalData.QLConfigs);
        CheckPaths(lines);
        CheckPrepare(text);
        CheckClientRequest(text);
        CheckDispatch(text);
        CheckZubaxRequest(text);
        // Fewer lines than in the other checks, because each one makes three requests: 16 lines
        // give up to 48.
        for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 16); ++i)
            CheckRequestParams(lines[i]);
    } catch (const std::exception& e) {
        FuzzCheckFailed("portal request", QString::fromLocal8Bit(e.what()));
    }
}
