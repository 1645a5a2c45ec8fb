/*
 * Builds a legend as two linked lists: the layers with their items, and the pictures the items
 * point to by index. A rebuild empties both, walks the viewer's layers in drawing order and each
 * layer's parameter sections, and draws one picture per item before storing the item with its
 * index. Callers then read the lists or fetch a picture as bitmap bytes. The indexes hold only as
 * long as both lists come from the same rebuild.
 */
#include "gis/layout/TBorlexVEZOLegend.h"

#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerParams.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisRenderer.h"
#include "gis/kernel/TW_GisViewer.h"

#include <QBuffer>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace TBorlexVEZOLegendDetail {

// Only NO, FALSE and 0 hide an entry, whatever their case; an empty or any other value shows it.
bool Shown(const TW_GisLayerParams& params, const QString& key, qsizetype section)
{
    const QString value = params.Value(key, section).trimmed().toUpper();
    return value != u"NO"_s && value != u"FALSE"_s && value != u"0"_s;
}

} // namespace TBorlexVEZOLegendDetail

TBorlexVEZOLegend::TBorlexVEZOLegend() = default;

void TBorlexVEZOLegend::SetImageSize(int width, int height)
{
    FImageWidth = std::max(width, 1);
    FImageHeight = std::max(height, 1);
    // The old pictures have the wrong size. The items stay but point nowhere until the next
    // RebuildLegend, and GetLegendPicture returns empty bytes in the meantime.
    FImages.clear();
}

void TBorlexVEZOLegend::ClearLegend()
{
    FImages.clear();
    FLayers.clear();
}

int TBorlexVEZOLegend::AddImage(QImage image)
{
    FImages.push_back(std::move(image));
    return static_cast<int>(FImages.size()) - 1;
}

void TBorlexVEZOLegend::RebuildLegend(const TW_GisViewer& viewer, double scale)
{
    using namespace TBorlexVEZOLegendDetail;
    ClearLegend();
    // Written as a negation so that NaN falls back to the viewer's scale too, not just zero and
    // negative numbers.
    if (!(scale > 0))
        scale = viewer.ScaleNumber();
    const double dpi = DPI > 0 ? DPI : 96;
    const auto picture = [&](const std::function<void(QPainter&, const QRectF&)>& draw) {
        QImage image(FImageWidth, FImageHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QRectF rect(0, 0, FImageWidth, FImageHeight);
        draw(painter, rect);
        // Drawn after the content so that the content cannot cover it. At 30 pixels the frame runs
        // from 0.5 to 29.5, through the centres of the outermost pixels.
        if (Options & lo_ImageBorders) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(0.5, 0.5, FImageWidth - 1, FImageHeight - 1));
        }
        // The painter must let go of the image before it is moved into the list.
        painter.end();
        return AddImage(std::move(image));
    };
    for (qsizetype i = 0; i < viewer.LayerCount(); ++i) {
        const TW_GisLayer* layer = viewer.Layer(i);
        if ((Options & lo_IgnoreInactiveLayers) && !layer->Active)
            continue;
        TLegendLayer legendLayer;
        legendLayer.DisplayName = layer->Caption().isEmpty() ? layer->Name() : layer->Caption();
        legendLayer.Active = layer->Active;
        const TW_GisLayerParams& params = layer->Params();
        // A layer without sections still gets one pass, with section 0 and no scale test, so it
        // can have items as well.
        const qsizetype sections = std::max<qsizetype>(params.SectionCount(), 1);
        for (qsizetype s = 0; s < sections; ++s) {
            if (s < params.SectionCount()) {
                const double low = params.MinScale(s);
                const double high = params.MaxScale(s);
                // A limit of 0 means none, and the limits themselves are included: with 1000 and
                // 5000, the scales 1000 and 5000 pass while 999 and 5001 skip the section.
                if ((low != 0 && scale < low) || (high != 0 && scale > high))
                    continue;
            }
            QString text = params.Value(u"Legend"_s, s);
            // Only the first section borrows the layer's name; a later one without a Legend text
            // gives items with an empty caption.
            if (text.isEmpty() && s == 0)
                text = legendLayer.DisplayName;
            if (const TW_GisLayerVector* vector = layer->AsVector()) {
                if (!(Options & lo_VectorLayers))
                    continue;
                // One section can give up to three items, in the order points, lines, areas, and
                // all carry the same text.
                const std::pair<bool, TGisShapeType> kinds[] = {
                    {vector->HasPoints() && Shown(params, u"Marker.ShowLegend"_s, s), TGisShapeType::Point},
                    {vector->HasLines() && Shown(params, u"Line.ShowLegend"_s, s), TGisShapeType::Arc},
                    {vector->HasPolygons() && Shown(params, u"Area.ShowLegend"_s, s), TGisShapeType::Polygon},
                };
                for (const auto& [shown, type] : kinds) {
                    if (!shown)
                        continue;
                    const int index = picture([&](QPainter& painter, const QRectF& rect) {
                        TW_GisRenderer::DrawSample(painter, rect, params, s, type, dpi);
                    });
                    legendLayer.LegendItems.push_back(TLegendItem{text, index});
                }
            } else if (layer->AsPixel() && (Options & lo_PixelLayers)) {
                for (const QString& line : params.AltitudeZoneLines(s)) {
                    const QStringList fields = line.split(u',');
                    // The third field is the colour and the fourth the caption. A caption with a
                    // comma in it makes five fields, and the line is skipped.
                    if (fields.size() != 4)
                        continue;
                    QColor colour;
                    if (!TW_GisLayerParams::ParseColor(fields[2], colour))
                        continue;
                    const int index = picture([&](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, colour); });
                    legendLayer.LegendItems.push_back(TLegendItem{fields[3].trimmed(), index});
                }
            }
        }
        FLayers.push_back(std::move(legendLayer));
    }
    if (Options & lo_IgnoreLayerWithoutItems) {
        // Runs last, when the items are known. The layers dropped here own no pictures, so the
        // indexes of the others stay right.
        std::erase_if(FLayers, [](const TLegendLayer& layer) { return layer.LegendItems.empty(); });
    }
}

// The layer number counts the entries of Layers(), which differs from the viewer's numbering once
// layers have been left out.
QByteArray TBorlexVEZOLegend::GetLegendPicture(qsizetype layer, qsizetype item) const
{
    if (FImages.empty() || layer < 0 || layer >= static_cast<qsizetype>(FLayers.size()))
        return QByteArray();
    const std::vector<TLegendItem>& items = FLayers[static_cast<size_t>(layer)].LegendItems;
    if (item < 0 || item >= static_cast<qsizetype>(items.size()))
        return QByteArray();
    const int index = items[static_cast<size_t>(item)].ImageIndex;
    if (index < 0 || index >= static_cast<int>(FImages.size()))
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FImages[static_cast<size_t>(index)].convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

void TBorlexVEZOLegend::HandleViewerNotification(const TW_GisViewer& viewer, int code)
{
    if (code != 1)
        return;
    // Rebuilt before OnUpdate is called, so the receiver already finds the new lists.
    RebuildLegend(viewer);
    if (OnUpdate)
        OnUpdate();
}
