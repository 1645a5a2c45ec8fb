/*
 * Keeps the ordered layers and the visible extent of a map window and converts between map
 * coordinates and pixels. Zoom, in pixels per map unit, follows from the pixel width and the
 * visible width; the coordinate conversions, panning and Locate build on it. Changes to the
 * layers, the CRS or the visible extent end in NotifyChanged, which calls the listeners, while
 * SetPixelSize tells nobody. With an empty visible extent the methods that move or scale the view
 * do nothing.
 */
#include "gis/kernel/TW_GisViewer.h"

#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerVector.h"

#include "foundation/geo/TW_CoordinateSystems.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWGisViewerDetail {

// Metres of one degree on the sphere of the mean earth radius.
constexpr double MetresPerDegree = 6371008.8 * 3.14159265358979323846 / 180.0;

// Converts the four corners and takes the extent around them, since a projection can tilt the
// rectangle. The extent comes back unchanged when a code is not positive, both are equal or the
// conversion throws. Corners that come out not finite are dropped; if all are, the result is
// empty.
TGisExtent Converted(const TGisExtent& extent, int32_t from, int32_t to)
{
    if (extent.Empty || from <= 0 || to <= 0 || from == to)
        return extent;
    TGisExtent result;
    double xs[] = {extent.XMin, extent.XMax, extent.XMin, extent.XMax};
    double ys[] = {extent.YMin, extent.YMin, extent.YMax, extent.YMax};
    try {
        VEZOCoordConvertArray(from, to, xs, ys, nullptr, 4);
    } catch (const std::exception&) {
        return extent;
    }
    for (int i = 0; i < 4; ++i) {
        if (std::isfinite(xs[i]) && std::isfinite(ys[i]))
            result.Add(xs[i], ys[i]);
    }
    return result;
}

} // namespace TWGisViewerDetail

TW_GisViewer::TW_GisViewer() = default;

TGisExtent TW_GisViewer::ConvertExtent(const TGisExtent& extent, int32_t fromEPSG, int32_t toEPSG)
{
    return TWGisViewerDetail::Converted(extent, fromEPSG, toEPSG);
}

TW_GisViewer::~TW_GisViewer()
{
    // Clears the back pointers first, so no layer refers to the viewer while the list is being
    // destroyed.
    for (const auto& layer : FLayers)
        layer->FViewer = nullptr;
}

QString TW_GisViewer::UniqueName(const QString& name) const
{
    if (!FindLayer(name))
        return name;
    // When "Roads" is taken the next names tried are "Roads (1)" and "Roads (2)". FindLayer
    // ignores case, so "roads" gets a number too.
    for (int n = 1;; ++n) {
        const QString candidate = name + u" ("_s + QString::number(n) + u')';
        if (!FindLayer(candidate))
            return candidate;
    }
}

TW_GisLayer* TW_GisViewer::Add(std::unique_ptr<TW_GisLayer> layer)
{
    // The name is settled before the layer enters the list; otherwise it would find itself and
    // always be numbered. The layer must not be null.
    layer->SetName(UniqueName(layer->Name()));
    layer->FViewer = this;
    FLayers.push_back(std::move(layer));
    NotifyChanged();
    return FLayers.back().get();
}

std::unique_ptr<TW_GisLayer> TW_GisViewer::Remove(TW_GisLayer* layer)
{
    const auto found = std::find_if(FLayers.begin(), FLayers.end(),
                                    [layer](const std::unique_ptr<TW_GisLayer>& l) { return l.get() == layer; });
    if (found == FLayers.end())
        return nullptr;
    // Moved out before the erase, which would otherwise delete the layer. The caller becomes its
    // owner, and listeners see the list without it.
    std::unique_ptr<TW_GisLayer> removed = std::move(*found);
    FLayers.erase(found);
    removed->FViewer = nullptr;
    NotifyChanged();
    return removed;
}

void TW_GisViewer::Clear()
{
    for (const auto& layer : FLayers)
        layer->FViewer = nullptr;
    FLayers.clear();
    NotifyChanged();
}

TW_GisLayer* TW_GisViewer::FindLayer(const QString& name) const
{
    for (const auto& layer : FLayers) {
        if (layer->Name().compare(name, Qt::CaseInsensitive) == 0)
            return layer.get();
    }
    return nullptr;
}

void TW_GisViewer::SetCRS(const TW_GisCRS& crs)
{
    FCRS = crs;
    NotifyChanged();
}

TGisExtent TW_GisViewer::FullExtent() const
{
    TGisExtent extent;
    // Each layer's extent is brought into the viewer's CRS first; an empty one adds nothing.
    for (const auto& layer : FLayers)
        extent.Add(TWGisViewerDetail::Converted(layer->Extent(), layer->CRS().EPSG(), FCRS.EPSG()));
    return extent;
}

void TW_GisViewer::SetVisibleExtent(const TGisExtent& extent)
{
    if (extent.Empty) {
        FVisible = extent;
        NotifyChanged();
        return;
    }
    // An extent of a single point gets a tiny size, so that the divisions below stay defined.
    double width = std::max(extent.Width(), 1e-12);
    double height = std::max(extent.Height(), 1e-12);
    const double aspect = static_cast<double>(FPixelWidth) / std::max(FPixelHeight, 1);
    // Only the side that is too short grows, so the requested extent stays fully visible: 100 by
    // 100 in a window of 800 by 400 has ratio 1 against aspect 2 and becomes 200 by 100 around the
    // same centre.
    if (width / height < aspect)
        width = height * aspect;
    else
        height = width / aspect;
    FVisible = TGisExtent::Of(extent.CenterX() - width / 2, extent.CenterY() - height / 2,
                              extent.CenterX() + width / 2, extent.CenterY() + height / 2);
    NotifyChanged();
}

void TW_GisViewer::SetCenter(double x, double y)
{
    if (FVisible.Empty)
        return;
    const double w = FVisible.Width();
    const double h = FVisible.Height();
    FVisible = TGisExtent::Of(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
    NotifyChanged();
}

void TW_GisViewer::PanByPixels(const QPointF& offset)
{
    if (FVisible.Empty || offset.isNull())
        return;
    double x = 0;
    double y = 0;
    // The map follows the offset, so the new centre is the point now lying the offset before the
    // middle. In a window 800 wide, an offset of 100 to the right centres what is at pixel 300.
    ClientToMap(FPixelWidth / 2.0 - offset.x(), FPixelHeight / 2.0 - offset.y(), x, y);
    SetCenter(x, y);
}

double TW_GisViewer::Zoom() const
{
    // 0 stands for no usable view, and callers test for it before dividing.
    return FVisible.Empty || FVisible.Width() <= 0 ? 0 : FPixelWidth / FVisible.Width();
}

void TW_GisViewer::ClientToMap(double px, double py, double& x, double& y) const
{
    const double zoom = Zoom();
    // Without a view the coordinates pass through unchanged.
    if (zoom <= 0) {
        x = px;
        y = py;
        return;
    }
    // Pixel rows run down while y runs up, hence the subtraction from YMax. With XMin 1000, YMax
    // 500 and zoom 2, pixel (100, 50) is the map point (1050, 475).
    x = FVisible.XMin + px / zoom;
    y = FVisible.YMax - py / zoom;
}

void TW_GisViewer::MapToClient(double x, double y, double& px, double& py) const
{
    const double zoom = Zoom();
    if (zoom <= 0) {
        px = x;
        py = y;
        return;
    }
    px = (x - FVisible.XMin) * zoom;
    py = (FVisible.YMax - y) * zoom;
}

void TW_GisViewer::SetZoom(double zoom)
{
    if (zoom <= 0 || FVisible.Empty)
        return;
    // The centre stays and both sides follow from the one zoom: 800 pixels at zoom 2 show 400
    // units.
    const double w = FPixelWidth / zoom;
    const double h = FPixelHeight / zoom;
    FVisible = TGisExtent::Of(FVisible.CenterX() - w / 2, FVisible.CenterY() - h / 2, FVisible.CenterX() + w / 2,
                              FVisible.CenterY() + h / 2);
    NotifyChanged();
}

void TW_GisViewer::SetPixelSize(int width, int height)
{
    // At least one pixel, so the zoom and the aspect stay defined. The visible extent is not
    // refitted here and keeps its shape until it is set again.
    FPixelWidth = std::max(width, 1);
    FPixelHeight = std::max(height, 1);
}

void TW_GisViewer::SetScaleNumber(double scale)
{
    // Written as a negation so that NaN is refused as well.
    if (!(scale > 0) || FVisible.Empty || FPixelWidth <= 0 || FDPI <= 0)
        return;
    double metresPerUnit = 1;
    // A degree of longitude shrinks with the cosine of the latitude: about 111195 m at the
    // equator, half of that at 60 degrees. The latitude of the view's centre stands for the whole
    // view.
    if (FCRS.Geographic())
        metresPerUnit = TWGisViewerDetail::MetresPerDegree * std::cos(FVisible.CenterY() * 3.14159265358979323846 / 180.0);
    // Pixels over dpi give inches, and 0.0254 turns them into metres. 960 pixels at 96 dpi are
    // 0.254 m, which at 1:10000 covers 2540 m of ground.
    const double widthUnits = scale * (FPixelWidth / FDPI * 0.0254) / metresPerUnit;
    // A centre beyond 90 degrees of latitude makes the cosine negative; the zoom is then left
    // alone.
    if (widthUnits > 0)
        SetZoom(FPixelWidth / widthUnits);
}

double TW_GisViewer::ScaleNumber() const
{
    if (FVisible.Empty || FPixelWidth <= 0 || FDPI <= 0)
        return 0;
    // The reverse of SetScaleNumber: ground width over window width. Units of a CRS that is not
    // geographic are taken as metres.
    double metres = FVisible.Width();
    if (FCRS.Geographic())
        metres *= TWGisViewerDetail::MetresPerDegree * std::cos(FVisible.CenterY() * 3.14159265358979323846 / 180.0);
    return metres / (FPixelWidth / FDPI * 0.0254);
}

QString TW_GisViewer::ScaleText() const
{
    const double scale = ScaleNumber();
    return scale > 0 ? u"1:"_s + QString::number(std::llround(scale)) : QString();
}

TW_GisShape* TW_GisViewer::Locate(double x, double y, double tolerancePixels, TW_GisLayer** layer) const
{
    const double zoom = Zoom();
    // A tolerance of 5 pixels at zoom 2 is 2.5 map units.
    const double tolerance = zoom > 0 ? tolerancePixels / zoom : tolerancePixels;
    // Searched from the end of the list, so the layer added last wins where shapes overlap. When
    // nothing is found, the layer argument is left untouched.
    for (auto it = FLayers.rbegin(); it != FLayers.rend(); ++it) {
        TW_GisLayerVector* vector = (*it)->AsVector();
        if (!vector || !vector->IsVisible())
            continue;
        if (TW_GisShape* shape = vector->Locate(x, y, tolerance)) {
            if (layer)
                *layer = it->get();
            return shape;
        }
    }
    return nullptr;
}

int TW_GisViewer::AddListener(TListener listener)
{
    FListeners.emplace_back(FNextListener, std::move(listener));
    // Returns the number just stored and moves on, so a removed listener's id is not given out
    // again.
    return FNextListener++;
}

void TW_GisViewer::RemoveListener(int id)
{
    FListeners.erase(std::remove_if(FListeners.begin(), FListeners.end(),
                                    [id](const std::pair<int, TListener>& l) { return l.first == id; }),
                     FListeners.end());
}

void TW_GisViewer::NotifyChanged()
{
    // Works on a copy, so a listener may add or remove listeners while being called. One removed
    // during the round is still called in it, so what it captures must live until the round ends.
    const auto listeners = FListeners;
    for (const auto& [id, listener] : listeners)
        listener(*this);
}
