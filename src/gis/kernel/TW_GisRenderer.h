#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <functional>

class QPainter;
class QPaintDevice;
class TW_GisLayer;
class TW_GisLayerParams;
class TW_GisLayerPixel;
class TW_GisLayerVector;
class TW_GisViewer;

// Draws the layers of a viewer into any paint device (a screen image, a PDF page, a legend
// sample) from their parameter texts: markers, lines and areas with their colours, widths,
// patterns and transparency, colours by value ranges ("RENDER"), labels, pixel layers with their
// altitude zones, web-service pictures and tiles, and the selection in the viewer's colour. Hidden shapes are not drawn. The
// world extent is fitted centred into the target rectangle keeping its aspect; the viewer's
// rotation turns the map about its rotation point. Sizes of the parameters are twips (positive)
// or pixels of a 96-dpi screen (negative), both drawn at the given resolution.
class TW_GisRenderer
{
public:
    explicit TW_GisRenderer(const TW_GisViewer& viewer);

    // Draws the world extent into the target rectangle (device pixels) of the painter at dpi.
    void Render(QPainter& painter, const QRectF& target, const TGisExtent& world, double dpi) const;
    // Draws the world extent filling the device (at the device's own resolution); false when the
    // painter cannot begin on it.
    bool RenderTo(QPaintDevice& device, const TGisExtent& world) const;
    // The viewer's visible extent at its pixel size and resolution on white.
    QImage RenderVisible() const;

    // A sample of the shape type drawn with the section's marker, line or area style into the
    // rectangle (a point in its middle, a line from the lower left to the upper right, a triangle)
    // at dpi: the legend's item pictures.
    static void DrawSample(QPainter& painter, const QRectF& rect, const TW_GisLayerParams& params, qsizetype section,
                           TGisShapeType type, double dpi);

    // The map-to-device transformation the rendering uses for the target and world extent.
    QTransform WorldToDevice(const QRectF& target, const TGisExtent& world) const;

private:
    struct TStyle;
    void RenderVector(QPainter& painter, const TW_GisLayerVector& layer, const QTransform& transform,
                      const TGisExtent& worldShown, double dpi, double scale, bool labels) const;
    void RenderPixel(QPainter& painter, const TW_GisLayerPixel& layer, const QTransform& plain, const QTransform& turn,
                     const QRectF& target) const;
    // Draws the picture the function makes of the world extent at the pixel size, where covered
    // (none: everywhere) meets the drawn part.
    void RenderRaster(QPainter& painter, const QTransform& plain, const QTransform& turn, const QRectF& target,
                      const TGisExtent* covered,
                      const std::function<QImage(const TGisExtent&, int, int)>& picture) const;
    // The unturned map-to-device transformation and the turn about the rotation point after it.
    void Transforms(const QRectF& target, const TGisExtent& world, QTransform& plain, QTransform& turn) const;

    const TW_GisViewer& FViewer;
};
