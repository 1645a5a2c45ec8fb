#pragma once

#include <QBrush>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

class TMetafileRecorder;
struct TMetafilePen;

// The paint engine of the metafile device: what a painter draws, in device units, as the calls
// of a metafile recorder. Shapes keep their curves where the format has them, texts are text
// records with their font, size, angle and colour, pictures are bitmaps. What the formats lack is
// drawn with what they have: hatches and pattern brushes as filled areas, dashes of wide lines as
// segments, colours with alpha mixed with the white of the page. The clip is written for the
// players that honour it, and shapes, lines and pictures are also cut to it here, for those that
// do not.
class TBorlexMetafileEngine final : public QPaintEngine
{
public:
    explicit TBorlexMetafileEngine(TMetafileRecorder& recorder);
    ~TBorlexMetafileEngine() override;

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawTextItem(const QPointF& point, const QTextItem& textItem) override;
    void drawPixmap(const QRectF& rectangle, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& rectangle, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags = Qt::AutoColor) override;
    Type type() const override;

private:
    // The pen as it is drawn: the metafile's pen, and the dashes (device units) that the engine
    // draws as segments.
    struct TStroke
    {
        bool Null = true;
        double Width = 0;
        QList<qreal> Dashes;
        qreal DashOffset = 0;
    };

    void UpdateClip();
    bool ClippedAway() const;
    bool InsideClip(const QRectF& bounds) const;
    bool OutsideClip(const QRectF& bounds) const;
    void DrawShape(const QPainterPath& path, bool fill);
    void Fill(const QPainterPath& area);
    void FillSolid(const QPainterPath& area, QRgb color);
    void FillHatched(const QPainterPath& area);
    void FillTextured(const QPainterPath& area);
    void Stroke(const QPainterPath& line);
    void StrokeWith(const QPainterPath& line, const TStroke& stroke, const TMetafilePen& pen);
    TStroke StrokeOf(const QPen& pen) const;
    TMetafilePen MetafilePen(const QPen& pen, const TStroke& stroke) const;
    // The size of a pattern pixel in device units.
    double PatternPixel() const;

    TMetafileRecorder& FRecorder;
    QTransform FTransform;
    QPen FPen;
    QBrush FBrush;
    QBrush FBackground;
    Qt::BGMode FBackgroundMode = Qt::TransparentMode;
    qreal FOpacity = 1;
    // The clip in device units; an empty one with the clip on hides everything.
    bool FClipOn = false;
    QPainterPath FClip;
    QRectF FClipBounds;
    bool FClipIsRectangle = false;
    QPainterPath FRecordedClip;
};
