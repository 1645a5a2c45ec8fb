#pragma once

#include "gis/kernel/TW_GisLayer.h"

#include <QImage>

#include <memory>
#include <vector>

// A raster layer of the map kernel over a GDAL dataset (an image or a grid): its size, bands,
// geotransform and system; cell values at a position and pictures of an extent, warped into
// another system when the systems differ.
class TW_GisLayerPixel : public TW_GisLayer
{
public:
    TW_GisLayerPixel(const QString& name, void* dataset);
    ~TW_GisLayerPixel() override;

    TW_GisLayerPixel* AsPixel() override { return this; }
    const TW_GisLayerPixel* AsPixel() const override { return this; }
    TGisExtent Extent() const override;
    // Places the raster over the extent (north up); an empty extent or a raster without cells
    // changes nothing.
    void SetExtent(const TGisExtent& extent);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int BandCount() const { return FBands; }
    // Whether the layer is a grid of values rather than a picture.
    bool IsGrid() const { return FGrid; }
    void* Dataset() const { return FDataset; }
    // Reads every band now; false when some part of the raster cannot be read (a damaged or cut
    // file opens by its header alone).
    bool ReadAllBands() const;

    // The value of the band (from 1) at the position in the layer's system; false outside the
    // raster, for a band it lacks and for a no-data cell.
    bool ValueAt(double x, double y, int band, double& value) const;
    // The picture of the extent (in the system crs, or the layer's own when it is not set) at the
    // size: each pixel the nearest cell; outside the raster transparent.
    QImage Image(const TGisExtent& extent, int width, int height, const TW_GisCRS& crs) const;

private:
    bool CellOf(double x, double y, int& column, int& row) const;
    const std::vector<double>& BandValues(int band) const;

    void* FDataset;
    int FWidth = 0;
    int FHeight = 0;
    int FBands = 0;
    bool FGrid = false;
    double FTransform[6] = {0, 1, 0, 0, 0, -1};
    mutable std::vector<std::vector<double>> FValues;
    mutable bool FReadFailed = false;
};
