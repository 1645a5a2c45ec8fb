/*
 * Holds a GDAL raster and answers two questions about it: the value at a map position and a
 * picture of an extent. The constructor takes size, bands and geotransform from the dataset. Cell
 * values come later, a whole band at a time, when BandValues is first asked for them, and stay
 * cached as doubles with NaN for a missing cell. ValueAt and Image both turn positions into cells
 * through CellOf and then look into that cache. Const methods fill the cache, so calls on one
 * layer from several threads need a lock outside.
 */
#include "gis/kernel/TW_GisLayerPixel.h"

#include "foundation/geo/GdalHandles.h"
#include "foundation/geo/TW_CoordinateSystems.h"

#include <algorithm>
#include <cmath>

TW_GisLayerPixel::TW_GisLayerPixel(const QString& name, void* dataset) : TW_GisLayer(name), FDataset(dataset)
{
    const TGdalLibrary& gdal = GdalLibrary();
    GDALDatasetH handle = static_cast<GDALDatasetH>(FDataset);
    FWidth = gdal.RasterXSize(handle);
    FHeight = gdal.RasterYSize(handle);
    FBands = gdal.RasterCount(handle);
    // Without a geotransform a cell is one unit square and the first row lies on top: 200 by 100
    // cells cover x 0 to 200 and y 0 to 100.
    if (gdal.GetGeoTransform(handle, FTransform) != CE_None) {
        FTransform[0] = 0;
        FTransform[1] = 1;
        FTransform[2] = 0;
        FTransform[3] = FHeight;
        FTransform[4] = 0;
        FTransform[5] = -1;
    }
    const QByteArray driver(gdal.GetDriverShortName(gdal.GetDatasetDriver(handle)));
    // The band is asked for its colour meaning after the count is known to be 1. A GeoTIFF with
    // three bands is therefore a picture, while the other listed formats are grids whatever their
    // band count.
    FGrid = driver == "AAIGrid" || driver == "GSAG" || driver == "GSBG" || driver == "GS7BG" || driver == "HFA" ||
            (FBands == 1 && gdal.GetRasterColorInterpretation(gdal.GetRasterBand(handle, 1)) == GCI_GrayIndex &&
             driver == "GTiff");
    // One empty vector per band; empty means not read yet.
    FValues.resize(static_cast<size_t>(std::max(FBands, 0)));
}

TW_GisLayerPixel::~TW_GisLayerPixel()
{
    // The layer owns the dataset handed to the constructor and closes it here.
    if (FDataset)
        GdalLibrary().Close(static_cast<GDALDatasetH>(FDataset));
}

TGisExtent TW_GisLayerPixel::Extent() const
{
    TGisExtent extent;
    // All four corners are transformed, because under a rotated geotransform the extremes can lie
    // at any of them.
    const double xs[] = {0, static_cast<double>(FWidth)};
    const double ys[] = {0, static_cast<double>(FHeight)};
    for (double px : xs) {
        for (double py : ys)
            extent.Add(FTransform[0] + px * FTransform[1] + py * FTransform[2],
                       FTransform[3] + px * FTransform[4] + py * FTransform[5]);
    }
    return extent;
}

void TW_GisLayerPixel::SetExtent(const TGisExtent& extent)
{
    if (extent.Empty || FWidth <= 0 || FHeight <= 0)
        return;
    // Drops any rotation. 200 by 100 cells over x 0 to 100 and y 0 to 50 get steps of 0.5 and
    // -0.5. Cached values stay valid, as they are stored by cell and not by position.
    FTransform[0] = extent.XMin;
    FTransform[1] = (extent.XMax - extent.XMin) / FWidth;
    FTransform[2] = 0;
    FTransform[3] = extent.YMax;
    FTransform[4] = 0;
    FTransform[5] = -(extent.YMax - extent.YMin) / FHeight;
}

bool TW_GisLayerPixel::CellOf(double x, double y, int& column, int& row) const
{
    // The inverse of the geotransform.
    const double det = FTransform[1] * FTransform[5] - FTransform[2] * FTransform[4];
    // A zero determinant means cells without area, which cannot be inverted. Otherwise, with
    // origin (1000, 500) and steps 10 and -10, the point (1025, 485) gives px 2.5 and py 1.5, so
    // column 2, row 1.
    if (det == 0)
        return false;
    const double dx = x - FTransform[0];
    const double dy = y - FTransform[3];
    const double px = (FTransform[5] * dx - FTransform[2] * dy) / det;
    const double py = (-FTransform[4] * dx + FTransform[1] * dy) / det;
    // The far edges are outside: px equal to FWidth would index one cell too far. NaN passes every
    // comparison here, hence the separate finite test before the casts.
    if (!std::isfinite(px) || !std::isfinite(py) || px < 0 || py < 0 || px >= FWidth || py >= FHeight)
        return false;
    column = static_cast<int>(std::floor(px));
    row = static_cast<int>(std::floor(py));
    return true;
}

const std::vector<double>& TW_GisLayerPixel::BandValues(int band) const
{
    // The band must lie in 1 to FBands; callers check it. The returned reference stays good
    // because FValues keeps its size after construction.
    std::vector<double>& values = FValues[static_cast<size_t>(band - 1)];
    if (values.empty() && FWidth > 0 && FHeight > 0) {
        values.assign(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight), NAN);
        const TGdalQuietScope quiet;
        GDALRasterBandH handle = GdalLibrary().GetRasterBand(static_cast<GDALDatasetH>(FDataset), band);
        if (!handle || GdalLibrary().RasterIO(handle, GF_Read, 0, 0, FWidth, FHeight, values.data(), FWidth, FHeight,
                                              GDT_Float64, 0, 0) != CE_None) {
            // A partly read band is discarded whole. The vector is no longer empty, so the read is
            // not tried again.
            std::fill(values.begin(), values.end(), NAN);
            FReadFailed = true;
        }
        int hasNoData = 0;
        const double noData = handle ? GdalLibrary().GetRasterNoDataValue(handle, &hasNoData) : 0;
        if (hasNoData) {
            for (double& v : values) {
                if (v == noData)
                    v = NAN;
            }
        }
    }
    return values;
}

bool TW_GisLayerPixel::ReadAllBands() const
{
    // A failed band does not stop the others. The flag also keeps failures of earlier reads, since
    // nothing resets it.
    for (int band = 1; band <= FBands; ++band)
        BandValues(band);
    return !FReadFailed;
}

bool TW_GisLayerPixel::ValueAt(double x, double y, int band, double& value) const
{
    int column = 0;
    int row = 0;
    if (band < 1 || band > FBands || !CellOf(x, y, column, row))
        return false;
    const std::vector<double>& values = BandValues(band);
    if (values.empty())
        return false;
    value = values[static_cast<size_t>(row) * static_cast<size_t>(FWidth) + static_cast<size_t>(column)];
    // A no-data cell has already put NaN into value here, while the earlier returns leave value
    // untouched.
    return std::isfinite(value);
}

QImage TW_GisLayerPixel::Image(const TGisExtent& extent, int width, int height, const TW_GisCRS& crs) const
{
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (extent.Empty || FBands < 1 || width < 1 || height < 1)
        return image;
    // If either system is unset, the extent is taken as being in the layer's own.
    const bool warp = crs.IsSet() && CRS().IsSet() && crs != CRS();
    const int red = 1;
    // With fewer than three bands the first one feeds all channels, which gives grey.
    const int green = FBands >= 3 ? 2 : 1;
    const int blue = FBands >= 3 ? 3 : 1;
    // A grid is shown in grey from its smallest to its largest value.
    double low = 0;
    double high = 255;
    // A grid with altitude zones ("low,high,colour,caption") shows each value in its zone's
    // colour and values outside every zone not at all.
    struct TZone
    {
        double Low;
        double High;
        QRgb Colour;
    };
    std::vector<TZone> zones;
    if (FGrid) {
        for (const QString& line : Params().AltitudeZoneLines(0)) {
            const QStringList fields = line.split(u',');
            if (fields.size() != 4)
                continue;
            bool lowOk = false;
            bool highOk = false;
            const double zoneLow = fields[0].trimmed().toDouble(&lowOk);
            const double zoneHigh = fields[1].trimmed().toDouble(&highOk);
            QColor colour;
            // Limits may come in either order. Lines that do not parse are skipped, and if none is
            // left the grid falls back to grey.
            if (lowOk && highOk && TW_GisLayerParams::ParseColor(fields[2], colour))
                zones.push_back(TZone{std::min(zoneLow, zoneHigh), std::max(zoneLow, zoneHigh), colour.rgb()});
        }
    }
    // The range comes from the whole raster, not the extent, so a cell keeps its grey when the
    // view moves.
    if (FGrid) {
        const std::vector<double>& values = BandValues(1);
        low = HUGE_VAL;
        high = -HUGE_VAL;
        for (double v : values) {
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
        // A flat grid of 7s gets the range 7 to 8 and is drawn black.
        if (!(high > low))
            high = low + 1;
    }
    std::vector<double> xs(static_cast<size_t>(width));
    std::vector<double> ys(static_cast<size_t>(width));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Samples at pixel centres: 10 pixels over 0 to 100 start at 5.
            xs[static_cast<size_t>(column)] = extent.XMin + (column + 0.5) * extent.Width() / width;
            ys[static_cast<size_t>(column)] = extent.YMax - (row + 0.5) * extent.Height() / height;
        }
        if (warp) {
            try {
                // Converts one picture row in place, from the picture's system to the layer's, so
                // each pixel looks up its own cell and no gaps appear. On failure the rows done so
                // far are returned and the rest stays transparent.
                VEZOCoordConvertArray(crs.EPSG(), CRS().EPSG(), xs.data(), ys.data(), nullptr, width);
            } catch (const std::exception&) {
                return image;
            }
        }
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < width; ++column) {
            int cellColumn = 0;
            int cellRow = 0;
            if (!CellOf(xs[static_cast<size_t>(column)], ys[static_cast<size_t>(column)], cellColumn, cellRow))
                continue;
            const size_t at = static_cast<size_t>(cellRow) * static_cast<size_t>(FWidth) + static_cast<size_t>(cellColumn);
            const double r = BandValues(red)[at];
            if (!std::isfinite(r))
                continue;
            if (!zones.empty()) {
                for (const TZone& zone : zones) {
                    // Both limits belong to the zone and the first match wins: with zones 0 to 10
                    // and 10 to 20, the value 10 takes the first colour.
                    if (r >= zone.Low && r <= zone.High) {
                        line[column] = zone.Colour;
                        break;
                    }
                }
            } else if (FGrid) {
                // With a range of 100 to 300 the value 150 gives 63.75, cut to 63.
                const int grey = static_cast<int>(std::clamp((r - low) / (high - low) * 255.0, 0.0, 255.0));
                line[column] = qRgb(grey, grey, grey);
            } else {
                // Picture values are clipped, not scaled: 300 becomes 255.
                const auto channel = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); };
                line[column] = qRgb(channel(r), channel(BandValues(green)[at]), channel(BandValues(blue)[at]));
            }
        }
    }
    return image;
}
