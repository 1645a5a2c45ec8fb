#pragma once

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QRgb>
#include <QString>
#include <QtCore/qnamespace.h>

#include <cstdint>
#include <vector>

class QImage;
class QPainterPath;
class QPointF;
class QRectF;

// A pen as a metafile keeps it. Width is in device units; a cosmetic pen is the thinnest line of
// the device that plays the file (GDI's width 0), and only cosmetic pens carry a dash style: the
// dashes of wide lines are drawn as segments by the paint engine.
struct TMetafilePen
{
    enum TDash : uint8_t
    {
        Solid,
        Dash,
        Dot,
        DashDot,
        DashDotDot,
    };
    bool Null = true;
    QRgb Color = 0;
    bool Cosmetic = true;
    int Width = 0;
    TDash DashStyle = Solid;
    Qt::PenCapStyle Cap = Qt::FlatCap;
    Qt::PenJoinStyle Join = Qt::MiterJoin;

    bool operator==(const TMetafilePen&) const = default;
};

// Brushes are solid: hatches and patterns are drawn as filled areas by the paint engine.
struct TMetafileBrush
{
    bool Null = true;
    QRgb Color = 0;

    bool operator==(const TMetafileBrush&) const = default;
};

// A font of a text record: Height is the em height in device units, Escapement the angle of the
// base line in tenths of a degree counter-clockwise, Weight as in a LOGFONT (400 normal, 700 bold).
struct TMetafileFont
{
    QString Family;
    int Height = 0;
    int Escapement = 0;
    int Weight = 400;
    bool Italic = false;

    bool operator==(const TMetafileFont&) const = default;
};

// The records of one metafile, in device units (y downwards): the paint engine turns what a
// painter draws into these calls, and the EMF and WMF recorders write them as their records.
//
// This base keeps the state both formats share: the pen, brush and font selected, the text
// colour, fill rule and background mode set, and the clip. A clip lives between a save and a
// restore of the device context, which also brings back the objects selected at the save; the
// base never deletes such an object while the save holds it.
class TMetafileRecorder
{
public:
    virtual ~TMetafileRecorder() = default;
    TMetafileRecorder(const TMetafileRecorder&) = delete;
    TMetafileRecorder& operator=(const TMetafileRecorder&) = delete;

    void SelectPen(const TMetafilePen& pen);
    void SelectBrush(const TMetafileBrush& brush);
    // Drawing is clipped to the area from now on; an empty area removes the clip.
    void Clip(const QPainterPath& area);

    // Whether the area is one axis-parallel rectangle, and which.
    static bool IsRectangle(const QPainterPath& area, QRectF& rectangle);

    // Closed polygons filled by the brush with the rule and outlined by the pen.
    virtual void Polygons(const QList<QPolygonF>& polygons, Qt::FillRule rule) = 0;
    // Open lines drawn by the pen.
    virtual void Polylines(const QList<QPolygonF>& lines) = 0;
    // A shape with curves, filled and outlined as asked (its open figures are only outlined).
    virtual void Path(const QPainterPath& path, bool fill, bool outline) = 0;
    // A text on its base line from the point, each UTF-16 unit's advance in device units.
    virtual void Text(const QPointF& baseline, const QString& text, const std::vector<double>& advances,
                      const TMetafileFont& font, QRgb color) = 0;
    // The picture stretched onto the rectangle; transparent pixels show what lies below where
    // the format can say so.
    virtual void Image(const QRectF& target, const QImage& image) = 0;
    // The file's bytes; nothing can be recorded afterwards.
    virtual QByteArray Finish() = 0;

protected:
    TMetafileRecorder() = default;

    // An object the recorder made (deleted when replaced) or one of the device's own (never).
    struct TObjectHandle
    {
        uint32_t Handle = 0;
        bool Owned = true;
    };
    virtual TObjectHandle CreatePen(const TMetafilePen& pen) = 0;
    virtual TObjectHandle CreateBrush(const TMetafileBrush& brush) = 0;
    virtual TObjectHandle CreateFont(const TMetafileFont& font) = 0;
    virtual void SelectObject(uint32_t handle) = 0;
    virtual void DeleteObject(uint32_t handle) = 0;
    virtual void SaveDC() = 0;
    virtual void RestoreDC() = 0;
    virtual void ClipTo(const QPainterPath& area) = 0;
    virtual void SetTextColor(QRgb color) = 0;
    virtual void SetFillRule(Qt::FillRule rule) = 0;
    virtual void SetOpaqueBackground(bool opaque) = 0;

    // For the recorders' drawing: the state a record needs, set only when it changes.
    void UseFont(const TMetafileFont& font);
    void UseTextColor(QRgb color);
    void UseFillRule(Qt::FillRule rule);
    void UseOpaqueBackground(bool opaque);
    // The pen selected now (a null pen before the first).
    const TMetafilePen& CurrentPen() const { return FPen.Value; }

    // An advance per character as whole device units whose running sums stay on the exact ones.
    static std::vector<int32_t> WholeAdvances(const std::vector<double>& advances);

private:
    template <class TValue> struct TSelected
    {
        TValue Value{};
        TObjectHandle Object;
        bool Valid = false;
        // Selected when the device context was saved: the restore selects it again.
        bool Saved = false;
    };
    template <class TValue> struct TSetting
    {
        TValue Value{};
        bool Valid = false;
    };
    template <class TValue, class TCreate>
    void Select(TSelected<TValue>& slot, const TValue& value, TCreate create);
    template <class TValue> void Release(const TSelected<TValue>& slot);
    template <class TValue> void Restore(TSelected<TValue>& slot, const TSelected<TValue>& saved);

    TSelected<TMetafilePen> FPen;
    TSelected<TMetafileBrush> FBrush;
    TSelected<TMetafileFont> FFont;
    TSetting<QRgb> FTextColor;
    TSetting<Qt::FillRule> FFillRule;
    TSetting<bool> FOpaque;
    // What the save of the clip keeps.
    bool FClipped = false;
    TSelected<TMetafilePen> FSavedPen;
    TSelected<TMetafileBrush> FSavedBrush;
    TSelected<TMetafileFont> FSavedFont;
    TSetting<QRgb> FSavedTextColor;
    TSetting<Qt::FillRule> FSavedFillRule;
    TSetting<bool> FSavedOpaque;
};
