/*
 * Fetches heights from a web service for a grid of points over the map's visible extent and shows
 * them in a preview viewer of its own, as coloured points or as Delaunay triangles. SetupEdits
 * comes first: it makes both layers and the grid, whose density may then change until the heights
 * are loaded. LoadElevations builds the request addresses, reads the answers into the points in
 * grid order and makes the shapes of both layers from them. FWorkingStep and FLoading keep
 * SetDensity from replacing the points during and after the load.
 */
#include "gis/tools/TVEZOElevationTool.h"

#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisTopology.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/VEZOMiniMapLayers.h"
#include "gis/tools/VEZOServiceKeys.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/text/Ext_Numbers.h"
#include "sql/connection/TWDO_ConnectionString.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QUrl>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace TVEZOElevationToolDetail {

// Constant-initialised, so it is ready before the registration below and before the constructor of
// any static object that might install a hook.
constinit TBorlexFunctionHook<TVEZORepeatCountdownHook> CountdownHook(u"SetVEZORepeatCountdownHook");
const TBorlexHookRegistration CountdownHookRegistered(CountdownHook);

constexpr uint16_t TextNoCoordinateSystem = 8278;
constexpr uint16_t TextUnknownAnswer = 8404;
constexpr uint16_t TextServiceMessage = 8424;
constexpr uint16_t TextInterrupted = 7317;
constexpr uint16_t TextNoService = 11287;
constexpr uint16_t TextLoading = 2291; // "is loading..."

const QString PointLayerName = u"ElevationPoints"_s;
const QString DelaunayLayerName = u"ElevationTriangles"_s;
const QString ElevationField = u"Elevation"_s;
// Wide enough for heights of four digits with two decimals and a sign: a shapefile field of five
// characters would cut 103.25 to 103.2.
constexpr int ElevationFieldWidth = 10;

// The red circles of the sample points.
void SetPointMarker(TW_GisLayerVector& layer)
{
    TW_GisLayerParams& params = layer.Params();
    params.SetValue(u"Marker.Style"_s, u"CIRCLE"_s);
    params.SetValue(u"Marker.Color"_s, u"RED"_s);
    params.SetValue(u"Marker.Size"_s, u"-5"_s);
}

// The text after the first occurrence of the quoted key and its colon up to the stop character;
// false when the key is not there.
bool ValueAfterKey(const QString& answer, const QString& key, QChar stop, qsizetype& from, QString& value)
{
    // The key must be followed by its colon at once. The caller's position moves on to the stop
    // character, so repeated calls walk through the answer: {"height":12.5},{"height":13} with the
    // stop "}" gives 12.5, then 13, then false. Without a stop character the rest of the answer is
    // the value.
    const QString quoted = u"\""_s + key + u"\":"_s;
    const qsizetype at = answer.indexOf(quoted, from, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    const qsizetype start = at + quoted.size();
    qsizetype end = answer.indexOf(stop, start);
    if (end < 0)
        end = answer.size();
    value = answer.mid(start, end - start);
    from = end;
    return true;
}

// A height as the JSON number it is; anything else is an answer this tool cannot read.
double JsonNumber(const QString& text)
{
    QJsonParseError error;
    // The brackets make an array of the text, so that the JSON parser judges the number: 12.5
    // becomes [12.5]. An empty text gives no element and "1,2" gives two, and both are refused.
    const QJsonDocument document = QJsonDocument::fromJson(u"["_s.append(text.trimmed()).append(u']').toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1 ||
        !document.array().at(0).isDouble())
        throw EBorlexError::CreateRes(TextUnknownAnswer);
    return document.array().at(0).toDouble();
}

// A number in general format with 12 digits and ".", as the requests and styles write them.
QString Number(double value)
{
    return Ext_FloatToStrGeneralDot(value);
}

} // namespace TVEZOElevationToolDetail

bool VEZO_RepeatCountdown(int seconds)
{
    // Without a hook the result is false, which LoadElevations takes as an interruption instead of
    // repeating the request.
    const TVEZORepeatCountdownHook& hook = TVEZOElevationToolDetail::CountdownHook.Current();
    return hook && hook(seconds);
}

TVEZORepeatCountdownHook SetVEZORepeatCountdownHook(TVEZORepeatCountdownHook hook)
{
    return TVEZOElevationToolDetail::CountdownHook.Install(std::move(hook));
}

TVEZOElevationTool::TVEZOElevationTool() : FPreviewGIS(std::make_unique<TW_GisViewer>()) {}

TVEZOElevationTool::~TVEZOElevationTool() = default;

QString TVEZOElevationTool::ServiceEndpoint()
{
    return VEZO_SystemIniValue(u"ElevationServiceURL"_s);
}

QString TVEZOElevationTool::ServiceKey()
{
    return VEZO_ServiceKey(u"System\\ElevationKey"_s, VEZO_SystemIniValue(u"ElevationKey"_s));
}

QString TVEZOElevationTool::MakerURL()
{
    return VEZO_SystemIniValue(u"ElevationMakerURL"_s);
}

void TVEZOElevationTool::SetupEdits(TWClass_VEZO_Map* map)
{
    using namespace TVEZOElevationToolDetail;
    // A missing map or missing settings count as code 0. The check comes before any member
    // changes, so a refused map leaves the tool as it was.
    const int32_t epsg = map && map->MapSettings() ? int32_t(map->MapSettings()->EPSGCode()) : 0;
    if (epsg == 0)
        throw EBorlexError::CreateRes(TextNoCoordinateSystem);
    FBorlexMap = map;
    FEPSG = epsg;
    // The order matters: ClearPoints still needs the old point layer, and both plain pointers are
    // dropped before the viewer holding their layers is emptied.
    ClearPoints();
    FPointRaster = nullptr;
    FDelaunay = nullptr;
    FPreviewGIS->Clear();
    const TW_GisCRS crs = TW_GisCRS::FromEPSG(epsg);
    FPreviewGIS->SetCRS(crs);
    // The shapefiles the map shows in its mini map give the preview its background.
    for (std::unique_ptr<TW_GisLayer>& copy : VEZO_MiniMapLayerCopies(*map))
        FPreviewGIS->Add(std::move(copy));
    auto points = std::make_unique<TW_GisLayerVector>(PointLayerName);
    points->SetCRS(crs);
    SetPointMarker(*points);
    auto triangles = std::make_unique<TW_GisLayerVector>(DelaunayLayerName);
    triangles->SetCRS(crs);
    // Hidden until SetView3D shows the triangles, for there are none before the heights are
    // loaded.
    triangles->Active = false;
    // The layers are moved into the viewer; the members just point at them and are valid only as
    // long as the viewer keeps them.
    FDelaunay = static_cast<TW_GisLayerVector*>(FPreviewGIS->Add(std::move(triangles)));
    FPointRaster = static_cast<TW_GisLayerVector*>(FPreviewGIS->Add(std::move(points)));
    FExtent = map->GISView() ? map->GISView()->VisibleExtent() : TGisExtent();
    FWorkingStep = step_Prepare;
    FView3D = false;
    // The density is not reset here, so the new grid takes the one chosen for the map before.
    BuildPointGrid();
    FPreviewGIS->SetVisibleExtent(FExtent);
}

void TVEZOElevationTool::ClearPoints()
{
    // The uids of the grid's shapes are kept in the point list, so the shapes have to go before
    // the list is emptied.
    if (FPointRaster)
        for (const auto& point : FPointColl)
            FPointRaster->DeleteShape(point->FUID);
    FPointColl.clear();
    FRequestColl.clear();
}

void TVEZOElevationTool::SetDensity(int density)
{
    // Once the heights are there the grid stays as it is; SetupEdits leads back to step_Prepare.
    if (FWorkingStep != step_Prepare || FLoading)
        return;
    FPtMultiplier = std::clamp(density, MinDensity, MaxDensity);
    BuildPointGrid();
}

void TVEZOElevationTool::MorePoints()
{
    if (CanMorePoints())
        SetDensity(FPtMultiplier + 1);
}

void TVEZOElevationTool::LessPoints()
{
    if (CanLessPoints())
        SetDensity(FPtMultiplier - 1);
}

void TVEZOElevationTool::BuildPointGrid()
{
    if (FLoading)
        return;
    ClearPoints();
    if (!FPointRaster)
        return;
    // The number of intervals per side, so a side has one point more: n = 20 gives 21 * 21 = 441
    // points.
    const int n = PointsPerRequest * FPtMultiplier;
    // Whole map units, a half to the even neighbour.
    FStepX = std::nearbyint(FExtent.Width() / n);
    FStepY = std::nearbyint(FExtent.Height() / n);
    FPointColl.reserve(size_t((n + 1) * (n + 1)));
    // Row by row from the south-west corner. The requests are written in this order and ReadAnswer
    // assigns the heights by position alone, so the list must not be reordered between the two.
    for (int row = 0; row <= n; ++row) {
        for (int column = 0; column <= n; ++column) {
            // The rounded step need not end at the extent's far edge: a width of 105 with n = 10
            // gives 10.5, rounded to 10, and the last column lies at XMin + 100.
            const double x = FExtent.XMin + column * FStepX;
            const double y = FExtent.YMin + row * FStepY;
            TW_GisShape* shape = FPointRaster->CreateShape(TGisShapeType::Point);
            shape->AddPoint(x, y, 0);
            FPointColl.push_back(std::make_unique<TPointInfoObject>(shape->Uid(), x, y));
        }
    }
    FPointRaster->ShapesChanged();
    FPreviewGIS->NotifyChanged();
}

void TVEZOElevationTool::BuildRequests(const QString& key)
{
    FRequestColl.clear();
    if (!FPointRaster)
        return;
    const QString head = ServiceEndpoint();
    if (head.isEmpty())
        throw EBorlexError::CreateRes(TVEZOElevationToolDetail::TextNoService);
    // The key goes percent-encoded: "&", "#", "+" or "%" in it would end or change the query.
    const QString start = head + u"/elevation/v1/profile?key="_s +
                          QString::fromLatin1(QUrl::toPercentEncoding(key)) +
                          u"&callback=ElevationRequest&shapeFormat=raw&latLngCollection="_s;
    TEGISFormatConverter converter;
    QStringList pairs;
    for (const auto& point : FPointColl) {
        double longitude = point->X;
        double latitude = point->Y;
        // Converts the two copies in place from the map's system to geographic coordinates; the
        // point keeps its map units, which the layers need later.
        converter.Coord2SystemCoord(DCS_GeoCS, FEPSG, longitude, latitude);
        // Five decimals of a degree are about a metre on the ground: 47.1234567 is scaled to
        // 4712345.67, rounded to 4712346 and written as 47.12346.
        latitude = std::round(latitude * 1e5) / 1e5;
        longitude = std::round(longitude * 1e5) / 1e5;
        // Latitude comes first, although x comes first everywhere else. Numbers and pairs are
        // joined by the same comma, as in 47.1,8.5,47.2,8.6.
        pairs << TVEZOElevationToolDetail::Number(latitude) + u',' + TVEZOElevationToolDetail::Number(longitude);
        if (pairs.size() == PointsPerRequest) {
            FRequestColl << start + pairs.join(u',');
            pairs.clear();
        }
    }
    // The rest that fills no whole request. As n is a multiple of PointsPerRequest, (n + 1) * (n +
    // 1) points leave one over: with 10 to a request and n = 20, the 441 points would make 44 full
    // requests and one with a single point.
    if (!pairs.isEmpty())
        FRequestColl << start + pairs.join(u',');
}

// True means the heights were taken, false that the same request must be sent again, and any other
// outcome is thrown. The position in next belongs to the caller and runs on over all answers, as
// an answer is matched to its points only by order.
bool TVEZOElevationTool::ReadAnswer(const QByteArray& bytes, const QString& key, qsizetype& next)
{
    using namespace TVEZOElevationToolDetail;
    const QString answer = QString::fromUtf8(bytes);
    const qsizetype bracket = answer.indexOf(u'(');
    // The answer is a script call, and the name before the bracket has to be the callback that
    // BuildRequests asked for.
    if (bracket < 0 || answer.left(bracket).trimmed().compare(u"ElevationRequest"_s, Qt::CaseInsensitive) != 0)
        throw EBorlexError::CreateRes(TextUnknownAnswer);
    qsizetype from = 0;
    QString statusText;
    if (!ValueAfterKey(answer, u"statuscode"_s, u',', from, statusText))
        throw EBorlexError::CreateRes(TextUnknownAnswer);
    qint64 status = 0;
    // The value was cut at the next comma, so it may carry the brace of its object when it is the
    // last entry: "0}" is read as 0.
    if (!Ext_TryStrToInt64(statusText.trimmed().remove(u'}'), status))
        Ext_RaiseNotAnInteger(statusText.trimmed());
    if (status == 0 || status == 602) {
        QString heightText;
        // Starts at the beginning again, since the heights may stand before the status code.
        qsizetype at = 0;
        while (ValueAfterKey(answer, u"height"_s, u'}', at, heightText)) {
            const double height = JsonNumber(heightText);
            // Heights beyond the last point are counted but not stored.
            if (next < qsizetype(FPointColl.size())) {
                TPointInfoObject& point = *FPointColl[size_t(next)];
                point.Z = height;
                // The service's mark for a place without a height; UpdatePointLayer gives such a
                // point no shape, so it takes no part in the triangles or the colour range.
                point.ValidZ = height != NoHeight;
            }
            ++next;
        }
        return true;
    }
    // Nothing was stored and next has not moved, so the repeated request fills the same points.
    if (status == 603)
        return false;
    QString messages;
    from = 0;
    QString message;
    if (ValueAfterKey(answer, u"messages"_s, u'}', from, messages)) {
        // The text between the square brackets, quotes included: ["Bad request"] gives "Bad
        // request" in its quotes. Without a pair of brackets the message stays empty.
        const qsizetype open = messages.indexOf(u'[');
        const qsizetype close = messages.indexOf(u']', open + 1);
        if (open >= 0 && close > open)
            message = messages.mid(open + 1, close - open - 1);
    }
    // The service may repeat the key in its message, so it is masked before the text can reach the
    // user.
    throw EBorlexError::CreateResFmt(TextServiceMessage, {WDO_MaskSecret(message, key, VEZO_KeyMask)});
}

void TVEZOElevationTool::LoadElevations()
{
    using namespace TVEZOElevationToolDetail;
    if (FWorkingStep != step_Prepare || !FPointRaster || FLoading)
        return;
    // Read once, so that the key masked in an error is the very one the requests were built with.
    const QString key = ServiceKey();
    BuildRequests(key);
    // The highest request number, not their count: 45 requests report 0 to 44 of 44.
    const int maximum = int(FRequestColl.size()) - 1;
    FLoading = true;
    // Runs on every way out, thrown errors included; otherwise FLoading would stay set and block
    // any further load or change of density. After an error the step is still step_Prepare, so the
    // load can be started anew.
    const auto hideProgress = qScopeGuard([this] {
        FLoading = false;
        if (OnProgressEnd)
            OnProgressEnd();
    });
    // Declared outside the loop because each answer goes on where the one before it ended.
    qsizetype next = 0;
    for (qsizetype i = 0; i < FRequestColl.size(); ++i) {
        if (OnProgress)
            OnProgress(int(i), maximum);
        for (;;) {
            QByteArray answer;
            bool completed = false;
            try {
                completed = GlobalHTTPClient().Get(TextLoading, FRequestColl[i], answer);
            } catch (const std::exception& e) {
                // The request address contains the key and an error text may quote the address, so
                // the error goes on with the key masked.
                VEZO_RaiseMasked(e, key);
            }
            if (!completed)
                throw EBorlexError::CreateRes(TextInterrupted);
            if (ReadAnswer(answer, key, next))
                break;
            // The service asks to wait: the same request again once the countdown ran out.
            if (!VEZO_RepeatCountdown(CountdownSeconds))
                throw EBorlexError::CreateRes(TextInterrupted);
        }
    }
    // The point layer comes first, as the triangles are made from its shapes. The step changes
    // only when both are done.
    UpdatePointLayer();
    BuildTriangles();
    FWorkingStep = step_ResultAvail;
    SetView3D(true);
}

void TVEZOElevationTool::UpdatePointLayer()
{
    using namespace TVEZOElevationToolDetail;
    // Added only when missing, so that a repeated load does not add a second field.
    qsizetype field = FPointRaster->FindField(ElevationField);
    if (field < 0)
        field = FPointRaster->AddField(ElevationField, TGisFieldType::Float, ElevationFieldWidth, 2);
    // The limits start the wrong way round, so the first height sets both. If they are still
    // reversed after the loop, no point had a height and the range becomes 0 to 0.
    double smallest = std::numeric_limits<double>::max();
    double largest = std::numeric_limits<double>::lowest();
    for (const auto& point : FPointColl) {
        // The grid's shapes were made with the height 0, so each is replaced by a new one carrying
        // the loaded height.
        if (FPointRaster->ShapeByUid(point->FUID))
            FPointRaster->DeleteShape(point->FUID);
        // Stays 0 for a point without a height, which has no shape from here on.
        point->FUID = 0;
        if (!point->ValidZ)
            continue;
        TW_GisShape* shape = FPointRaster->CreateShape(TGisShapeType::Point);
        shape->AddPoint(point->X, point->Y, point->Z);
        shape->SetAttribute(field, point->Z);
        point->FUID = shape->Uid();
        smallest = std::min(smallest, point->Z);
        largest = std::max(largest, point->Z);
    }
    FPointRaster->ShapesChanged();
    if (smallest > largest)
        smallest = largest = 0;
    ApplyLayerStyle(*FPointRaster, u"Marker."_s, smallest, largest);
}

void TVEZOElevationTool::BuildTriangles()
{
    using namespace TVEZOElevationToolDetail;
    FDelaunay->Clear();
    qsizetype field = FDelaunay->FindField(ElevationField);
    if (field < 0)
        field = FDelaunay->AddField(ElevationField, TGisFieldType::Float, ElevationFieldWidth, 2);
    FDelaunay->Transparency = 70;
    std::vector<const TW_GisShape*> shapes;
    // Heights by exact position. A corner is found only if the triangulation hands its coordinates
    // on unchanged to the last bit; any other corner uses its own Z.
    std::map<std::pair<double, double>, double> heights;
    for (qsizetype i = 0; i < FPointRaster->ShapeCount(); ++i) {
        const TW_GisShape* shape = FPointRaster->Shape(i);
        // These pointers belong to the point layer, which must not change before the triangulation
        // is done.
        shapes.push_back(shape);
        for (const auto& part : shape->Parts())
            for (const TGisPoint3D& p : part)
                heights[{p.X, p.Y}] = p.Z;
    }
    double smallest = std::numeric_limits<double>::max();
    double largest = std::numeric_limits<double>::lowest();
    for (std::unique_ptr<TW_GisShape>& triangle : TW_GisTopology::Delaunay(shapes)) {
        // The heights of the corners: the closing point of a ring is its first once more.
        double sum = 0;
        int count = 0;
        for (const auto& part : triangle->Parts()) {
            // A ring A, B, C, A has four points but counts three corners. With heights 100, 103
            // and 106 the mean is 103; counting A twice would pull it to 102.25.
            const size_t corners = part.size() > 1 && part.front().X == part.back().X &&
                                           part.front().Y == part.back().Y
                                       ? part.size() - 1
                                       : part.size();
            for (size_t i = 0; i < corners; ++i) {
                const auto found = heights.find({part[i].X, part[i].Y});
                sum += found != heights.end() ? found->second : part[i].Z;
                ++count;
            }
        }
        const double mean = count > 0 ? sum / count : 0;
        // The triangle has been moved into the layer, so from here on only the returned pointer
        // may be used.
        TW_GisShape* added = FDelaunay->AddShape(std::move(triangle));
        added->SetAttribute(field, mean);
        smallest = std::min(smallest, mean);
        largest = std::max(largest, mean);
    }
    FDelaunay->ShapesChanged();
    // No triangles came out, for instance from fewer than three points, so the range is 0 to 0 as
    // for the points.
    if (smallest > largest)
        smallest = largest = 0;
    ApplyLayerStyle(*FDelaunay, u"Area."_s, smallest, largest);
}

void TVEZOElevationTool::ApplyLayerStyle(TW_GisLayerVector& layer, const QString& prefix, double smallest,
                                         double largest) const
{
    using TVEZOElevationToolDetail::Number;
    // The prefix, "Marker." or "Area.", directs the same colour ramp to points or to surfaces. The
    // name in Render.Expression has to match ElevationField, the field both layers store their
    // heights in.
    const QStringList lines = {
        u"[TatukGIS Layer]"_s,
        u"Label.Color=WHITE"_s,
        u"Label.Font.Size=7"_s,
        u"Label.OutlineWidth=2"_s,
        u"Label.Position=UPCENTER"_s,
        prefix + u"Color=RENDER"_s,
        prefix + u"OutlineWidth=0"_s,
        prefix + u"ShowLegend=YES"_s,
        u"Render.ColorDefault=WHITE"_s,
        u"Render.StartColor=$FF8000"_s,
        u"Render.EndColor=YELLOW"_s,
        u"Render.Expression=Elevation"_s,
        u"Render.MaxVal="_s + Number(largest),
        u"Render.MinVal="_s + Number(smallest),
        u"Render.Zones=5"_s,
        u"Visible=YES"_s,
    };
    layer.SetParamsText(lines.join(u"\r\n"_s));
    // Set after the common text and for the points alone: their size, their shape and the height
    // as a label. Triangles get no label field.
    if (&layer == FPointRaster) {
        layer.Params().SetValue(u"Marker.Size"_s, u"-5"_s);
        layer.Params().SetValue(u"Marker.Style"_s, u"CIRCLE"_s);
        layer.Params().SetValue(u"Label.Field"_s, TVEZOElevationToolDetail::ElevationField);
    }
    // Brings the preview back to the extent the grid was built over, whatever part was shown
    // before.
    FPreviewGIS->SetVisibleExtent(FExtent);
    FPreviewGIS->NotifyChanged();
}

void TVEZOElevationTool::SetView3D(bool threeD)
{
    FView3D = threeD;
    // The two layers are switched against each other, so one is shown at a time. The checks allow
    // a call before SetupEdits has made them.
    if (FDelaunay)
        FDelaunay->Active = threeD;
    if (FPointRaster)
        FPointRaster->Active = !threeD;
    FPreviewGIS->NotifyChanged();
}

TW_GisLayerVector* TVEZOElevationTool::ShownLayer() const
{
    return FView3D ? FDelaunay : FPointRaster;
}

bool TVEZOElevationTool::SaveShownLayer(int32_t formatId, QString& fileName) const
{
    const TW_GisLayerVector* layer = ShownLayer();
    // The file gets the layer now on view, triangles or points, with the map's coordinate system
    // code; without a layer the result is false and nothing is converted.
    return layer && ConvertGISLayer(*layer, formatId, fileName, FEPSG);
}
