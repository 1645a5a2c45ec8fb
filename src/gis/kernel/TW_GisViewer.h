#pragma once

#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisShape.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TW_GisLayer;
class TW_GisLayerVector;

// The map of the kernel without any widget: its layers in drawing order (the first is drawn
// first), its coordinate system, the full and the visible extent, the size in pixels, the
// resolution and the rotation. Listeners hear of every change of layers and extent.
class QPainter;

class TW_GisViewer
{
public:
    TW_GisViewer();
    ~TW_GisViewer();
    TW_GisViewer(const TW_GisViewer&) = delete;
    TW_GisViewer& operator=(const TW_GisViewer&) = delete;

    // --- Layers
    // Adds the layer on top; a name already in use (ignoring case) gets " (1)", " (2)" ... appended.
    TW_GisLayer* Add(std::unique_ptr<TW_GisLayer> layer);
    std::unique_ptr<TW_GisLayer> Remove(TW_GisLayer* layer);
    void Clear();
    qsizetype LayerCount() const { return static_cast<qsizetype>(FLayers.size()); }
    TW_GisLayer* Layer(qsizetype index) const { return FLayers[static_cast<size_t>(index)].get(); }
    TW_GisLayer* FindLayer(const QString& name) const;
    // A name no layer carries: the name itself or the name with " (n)" appended.
    QString UniqueName(const QString& name) const;

    // --- System and extents
    const TW_GisCRS& CRS() const { return FCRS; }
    void SetCRS(const TW_GisCRS& crs);
    // The extent with its corners converted between the systems (unchanged when one is missing or
    // they are the same; corners that do not convert are left out).
    static TGisExtent ConvertExtent(const TGisExtent& extent, int32_t fromEPSG, int32_t toEPSG);
    // The union of the layers' extents, each converted into the viewer's system when both are set.
    TGisExtent FullExtent() const;
    const TGisExtent& VisibleExtent() const { return FVisible; }
    // The visible extent, widened to the viewer's aspect ratio about its centre.
    void SetVisibleExtent(const TGisExtent& extent);
    void FullExtentView() { SetVisibleExtent(FullExtent()); }
    void SetCenter(double x, double y);
    // The end of a drag by the offset in client pixels: the point under the mouse stays under it,
    // so the centre moves against the drag.
    void PanByPixels(const QPointF& offset);
    // Pixels per map unit; setting it keeps the centre.
    double Zoom() const;
    void SetZoom(double zoom);

    int PixelWidth() const { return FPixelWidth; }
    int PixelHeight() const { return FPixelHeight; }
    void SetPixelSize(int width, int height);
    double DPI() const { return FDPI; }
    void SetDPI(double dpi) { FDPI = dpi; }
    // A point of the client area (pixels from the top left) in map units, and back; without an
    // extent the point is taken as it is.
    void ClientToMap(double px, double py, double& x, double& y) const;
    void MapToClient(double x, double y, double& px, double& py) const;
    // The turn of the drawn map in degrees, counter-clockwise, about the rotation point (map units);
    // without a set point the visible extent's centre.
    double Rotation() const { return FRotation; }
    void SetRotation(double degrees) { FRotation = degrees; }
    void SetRotationPoint(double x, double y)
    {
        FRotationX = x;
        FRotationY = y;
        FRotationPointSet = true;
    }
    bool RotationPointSet() const { return FRotationPointSet; }
    double RotationPointX() const { return FRotationPointSet ? FRotationX : FVisible.CenterX(); }
    double RotationPointY() const { return FRotationPointSet ? FRotationY : FVisible.CenterY(); }

    // How selected shapes are drawn: in this colour, filled or (by the user's preference) as
    // outline only.
    QColor SelectionColor = QColor(255, 255, 0);
    bool SelectionOutlineOnly = false;

    // "1:N": N = visible width in metres / (pixel width / DPI x 0.0254); a geographic system takes
    // the metres of a degree of longitude at the centre latitude. Empty without an extent.
    QString ScaleText() const;
    double ScaleNumber() const;
    // Zooms about the centre so that ScaleNumber gives the number; nothing without an extent or
    // for a number that is not positive.
    void SetScaleNumber(double scale);

    // The topmost visible vector shape within the tolerance in pixels of the map position, and its
    // layer; none when none is.
    TW_GisShape* Locate(double x, double y, double tolerancePixels, TW_GisLayer** layer = nullptr) const;

    // --- Flashing
    // The window that shows the viewer makes the shape blink; without one nothing is shown.
    std::function<void(const TW_GisLayerVector& layer, const TW_GisShape& shape)> OnFlashShape;
    void FlashShape(const TW_GisLayerVector& layer, const TW_GisShape& shape)
    {
        if (OnFlashShape)
            OnFlashShape(layer, shape);
    }

    // --- Pictures over the map
    // The owner of the map paints pictures of its own over the drawn map (client pixels).
    std::function<void(QPainter& painter)> OnPaintOverlays;

    // --- Listeners
    using TListener = std::function<void(TW_GisViewer&)>;
    int AddListener(TListener listener);
    void RemoveListener(int id);
    void NotifyChanged();
    // False once the viewer is gone: for a listener that may outlive it.
    std::weak_ptr<const bool> Alive() const { return FAlive; }

private:
    std::vector<std::unique_ptr<TW_GisLayer>> FLayers;
    TW_GisCRS FCRS;
    TGisExtent FVisible;
    int FPixelWidth = 800;
    int FPixelHeight = 600;
    double FDPI = 96;
    double FRotation = 0;
    double FRotationX = 0;
    double FRotationY = 0;
    bool FRotationPointSet = false;
    std::vector<std::pair<int, TListener>> FListeners;
    int FNextListener = 1;
    std::shared_ptr<const bool> FAlive = std::make_shared<const bool>(true);
};
