#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QImage;
class TW_GisLayerVector;
class TW_GisViewer;
class TW_MapCanvas;

// A small world map in geographic coordinates (EPSG 4326) that marks where an extent lies: the
// world outline half transparent, and over it the extent as a red rectangle with a cross-hair
// through its centre. It only shows; the user cannot move it.
class TEGISWorldLocator : public QWidget
{
public:
    explicit TEGISWorldLocator(QWidget* parent = nullptr);
    ~TEGISWorldLocator() override;

    // Loads the world outline and the marking layer; the view shows the whole world.
    void Prepare();
    // Marks the extent, given in the system of the EPSG code (0: longitude and latitude). The
    // cross-hair spans the view as it was; then the view shows the world, or, with a zoom factor,
    // is centred on the extent and zoomed in by that factor.
    void LocateExtent(const TGisExtent& extent, double zoomFactor, int32_t epsg);
    // The visible map printed into the image at the resolution, inside a blue frame of one pixel.
    void SnapShot(QImage& image, double pixelsPerInch) const;

    TW_GisViewer& Viewer() const { return *FViewer; }
    TW_MapCanvas* Canvas() const { return FCanvas; }
    TW_GisLayerVector* WorldLayer() const { return FWorld; }
    // The marks: shape 0 the extent's rectangle, 1 the vertical and 2 the horizontal line.
    TW_GisLayerVector* PaintLayer() const { return FPaint; }

    // The world outline's extent.
    TGisExtent WorldExtent() const;
    // The world outline's resource.
    static QString WorldOutlineFileName();

private:
    std::unique_ptr<TW_GisViewer> FViewer;
    TW_MapCanvas* FCanvas = nullptr;
    TW_GisLayerVector* FWorld = nullptr;
    TW_GisLayerVector* FPaint = nullptr;
};
