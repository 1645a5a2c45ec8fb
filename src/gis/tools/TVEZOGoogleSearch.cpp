/*
 * Asks the geocoding service for the typed address and moves the viewer to the first result's
 * viewport. An edit sets the changed flag that lets Search run; a found text clears it, so a
 * second Search without an edit sends nothing. After zero results, another status or an error the
 * flag stays set and the same text can be asked again.
 */
#include "gis/tools/TVEZOGoogleSearch.h"

#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/tools/TGoogleResult.h"
#include "gis/tools/VEZOServiceKeys.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/net/TBorlexHTTP.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace TVEZOGoogleSearchDetail {

constexpr uint16_t TextNoResults = 10136;
constexpr uint16_t TextLoading = 2291; // "is loading..."
constexpr int32_t Geographic = 4326;

} // namespace TVEZOGoogleSearchDetail

void TVEZOGoogleSearch::SetViewer(TW_GisViewer* viewer)
{
    if (!FGIS)
        FGIS = viewer;
}

void TVEZOGoogleSearch::SetText(const QString& text)
{
    FText = text;
    FInputChanged = true;
    FState = gs_Edited;
}

QString TVEZOGoogleSearch::ServiceHost()
{
    const QString host = VEZO_SystemIniValue(u"GeocodingServiceURL"_s);
    return host.isEmpty() ? u"https://maps.googleapis.com"_s : host;
}

QString TVEZOGoogleSearch::ServiceKey()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    // Without a system configuration the fallback is empty, and Search still sends its request,
    // with nothing after "key=".
    return VEZO_ServiceKey(u"System\\GoogleAPIKey"_s, system ? system->GoogleAPIKey() : QString());
}

QString TVEZOGoogleSearch::RequestURL(const QString& text, const QString& key)
{
    // The percent-encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing. An "&"
    // in the address becomes "%26" and cannot start a parameter of its own.
    return ServiceHost() + u"/maps/api/geocode/json?address="_s +
           QString::fromLatin1(QUrl::toPercentEncoding(text)) + u"&key="_s +
           QString::fromLatin1(QUrl::toPercentEncoding(key));
}

bool TVEZOGoogleSearch::Search()
{
    using namespace TVEZOGoogleSearchDetail;
    if (!FInputChanged)
        return false;
    const QString key = ServiceKey();
    // The client's wait lets typing through: a text changed meanwhile is not the one searched.
    const QString searched = FText;
    QByteArray answer;
    try {
        // A Get that returns false ends the search quietly: state and flag stay as they are, and
        // the result is true because the service was asked.
        if (!GlobalHTTPClient().Get(TextLoading, RequestURL(searched, key), answer))
            return true;
    } catch (const std::exception& e) {
        // This call does not return, so the code below runs only with an answer from a completed
        // Get. The masking matters because the requested URL contains the key.
        VEZO_RaiseMasked(e, key);
    }
    if (answer.trimmed().isEmpty())
        throw EBorlexError::CreateRes(TextNoResults);
    const std::unique_ptr<TGoogleResult> result = TGoogleResult::FromJsonString(answer);
    const bool unchanged = FText == searched;
    if (result->status.compare(u"ok"_s, Qt::CaseInsensitive) == 0 && !result->results.empty()) {
        if (unchanged) {
            FState = gs_Found;
            FInputChanged = false;
        }
        // The view moves even when the text was edited during the wait; only the state is held
        // back then.
        if (FGIS) {
            const TGeometryClass& geometry = result->results.front()->geometry;
            const int32_t epsg = FGIS->CRS().EPSG();
            TEGISFormatConverter converter;
            const auto convert = [&](const TLocationClass& location, double& x, double& y) {
                converter.CoordConvert2D(Geographic, epsg, double(location.lng), double(location.lat), x, y);
            };
            double x1 = 0;
            double y1 = 0;
            double x2 = 0;
            double y2 = 0;
            convert(geometry.viewport.southwest, x1, y1);
            convert(geometry.viewport.northeast, x2, y2);
            // The converted corners are sorted again for each axis, because a conversion need not
            // keep their order: x values 12 and 10 give the extent 10 to 12.
            FGIS->SetVisibleExtent(
                TGisExtent::Of(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)));
            FGIS->NotifyChanged();
        }
    } else if (unchanged && result->status.compare(u"ZERO_RESULTS"_s, Qt::CaseInsensitive) == 0) {
        // Other statuses, and an "ok" without results, leave the state as it was.
        FState = gs_NoResults;
    }
    return true;
}
