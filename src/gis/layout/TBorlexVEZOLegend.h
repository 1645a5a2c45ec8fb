#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TW_GisViewer;

// What a legend takes from the layers of a viewer.
enum TLegendOption : uint32_t
{
    lo_IgnoreInactiveLayers = 1u << 0,
    lo_VectorLayers = 1u << 1,
    lo_PixelLayers = 1u << 2,
    lo_IgnoreLayerWithoutItems = 1u << 3,
    lo_ImageBorders = 1u << 4,
};

struct TLegendItem
{
    QString DisplayName;
    int ImageIndex = -1;
};

struct TLegendLayer
{
    QString DisplayName;
    bool Active = true;
    std::vector<TLegendItem> LegendItems;
};

// The legend of a viewer's layers without a window: one legend layer per layer, one item per
// symbolisation that applies at the scale (markers, lines, areas of a vector layer; the altitude
// zones of a pixel layer), each with a picture drawn by the map renderer.
class TBorlexVEZOLegend
{
public:
    TBorlexVEZOLegend();

    int ImageWidth() const { return FImageWidth; }
    int ImageHeight() const { return FImageHeight; }
    // Sets both sizes and empties the pictures.
    void SetImageSize(int width, int height);
    // The resolution the pictures are drawn at; -1 for the screen's 96.
    double DPI = -1;
    uint32_t Options = 0;

    const std::vector<QImage>& ImageList() const { return FImages; }
    const std::vector<TLegendLayer>& Layers() const { return FLayers; }
    std::function<void()> OnUpdate;

    // Builds the legend anew from the viewer's layers at the scale number (the viewer's own when
    // not positive).
    void RebuildLegend(const TW_GisViewer& viewer, double scale = 0);
    void ClearLegend();
    // The item's picture as a Windows bitmap; empty without pictures.
    QByteArray GetLegendPicture(qsizetype layer, qsizetype item) const;
    // Code 1 (the viewer changed): rebuilds and tells OnUpdate.
    void HandleViewerNotification(const TW_GisViewer& viewer, int code);

private:
    int AddImage(QImage image);

    int FImageWidth = 30;
    int FImageHeight = 30;
    std::vector<QImage> FImages;
    std::vector<TLegendLayer> FLayers;
};
