#pragma once

#include "foundation/graphics/TMetafileRecorder.h"

#include <QSize>

#include <memory>

// The records of an enhanced metafile (EMF) written with libUEMF: a header whose bounds are the
// page in device units and whose frame is the page in hundredths of a millimetre, the records,
// and the end record. Coordinates are the device units of the page.
class TEmfRecorder final : public TMetafileRecorder
{
public:
    // A page of the size in device units, unitsPerMm of them in a millimetre.
    TEmfRecorder(const QSize& deviceSize, double unitsPerMm);
    ~TEmfRecorder() override;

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
    // The path's figures as path records (begin, figures, end).
    void PathRecords(const QPainterPath& path);

    std::unique_ptr<TState> FState;
    double FUnitsPerMm;
};
