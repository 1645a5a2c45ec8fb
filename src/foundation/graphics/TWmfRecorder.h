#pragma once

#include "foundation/graphics/TMetafileRecorder.h"

#include <QSize>

#include <memory>

// The records of a placeable Windows metafile (WMF) written with libUEMF: the placeable header
// whose bounding box is the page in its units, the metafile header, the records and the end
// record. Coordinates are 16-bit units of the page; texts are 8-bit (code page 1252), as the
// format has them.
class TWmfRecorder final : public TMetafileRecorder
{
public:
    // A page of the size in its units, unitsPerInch of them in an inch.
    TWmfRecorder(const QSize& size, int unitsPerInch);
    ~TWmfRecorder() override;

    void Polygons(const QList<QPolygonF>& polygons, Qt::FillRule rule) override;
    void Polylines(const QList<QPolygonF>& lines) override;
    void Path(const QPainterPath& path, bool fill, bool outline) override;
    void Text(const QPointF& baseline, const QString& text, const std::vector<double>& advances,
              const TMetafileFont& font, QRgb color) override;
    void Image(const QRectF& target, const QImage& image) override;
    QByteArray Finish() override;

protected:
    TObjectHandle CreatePen(const TMetafilePen& pen) override;
    TObjectHandle CreateBrush(const TMetafileBrush& brush) override;
    TObjectHandle CreateFont(const TMetafileFont& font) override;
    void SelectObject(uint32_t handle) override;
    void DeleteObject(uint32_t handle) override;
    void SaveDC() override;
    void RestoreDC() override;
    void ClipTo(const QPainterPath& area) override;
    void SetTextColor(QRgb color) override;
    void SetFillRule(Qt::FillRule rule) override;
    void SetOpaqueBackground(bool opaque) override;

private:
    struct TState;
    // Appends the record the library built; a record it could not build raises.
    void Append(char* record);

    std::unique_ptr<TState> FState;
};
