#include "foundation/graphics/TWmfRecorder.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/UemfLibrary.h"
#include "foundation/text/Ext_CodePages.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

namespace TWmfRecorderDetail {

// "The creation of the image failed. Please use a smaller resolution."
constexpr uint16_t TextImageFailed = 4201;
// The most points of a figure and characters of a text a record counts (16 bits).
constexpr qsizetype MostCount = std::numeric_limits<int16_t>::max();

int16_t Whole(double value)
{
    return int16_t(std::lround(std::clamp(value, double(std::numeric_limits<int16_t>::min()),
                                          double(std::numeric_limits<int16_t>::max()))));
}

U_POINT16 Point(const QPointF& point)
{
    return U_POINT16{Whole(point.x()), Whole(point.y())};
}

U_RECT16 Rect(const QRectF& rectangle)
{
    return U_RECT16{Whole(rectangle.left()), Whole(rectangle.top()), Whole(rectangle.right()),
                    Whole(rectangle.bottom())};
}

// The figure's points; one that the 16-bit count cannot hold keeps every n-th point.
std::vector<U_POINT16> Points(const QPolygonF& polygon)
{
    const qsizetype step = polygon.size() / MostCount + 1;
    std::vector<U_POINT16> points;
    points.reserve(size_t(polygon.size() / step + 1));
    for (qsizetype i = 0; i < polygon.size(); i += step)
        points.push_back(Point(polygon[i]));
    if (step > 1 && (polygon.size() - 1) % step != 0)
        points.back() = Point(polygon.back());
    return points;
}

} // namespace TWmfRecorderDetail

struct TWmfRecorder::TState
{
    const TUemfLibrary& Library = UemfLibrary();
    TWmfTrack Track = NewWmfTrack();
    TWmfHandles Handles;
};

TWmfRecorder::TWmfRecorder(const QSize& size, int unitsPerInch) : FState(std::make_unique<TState>())
{
    using namespace TWmfRecorderDetail;
    const TUemfLibrary& library = FState->Library;
    WMFHANDLES* handles = nullptr;
    if (library.wmf_htable_create(128, 128, &handles) != 0)
        throw std::bad_alloc();
    FState->Handles.reset(handles);
    const int w = std::max(size.width(), 1);
    const int h = std::max(size.height(), 1);
    // The placeable header's box is the page in the file's units (the size in inches times the units).
    U_PAIRF inches{float(double(w) / unitsPerInch), float(double(h) / unitsPerInch)};
    char* header = library.U_WMRHEADER_set(&inches, unsigned(unitsPerInch));
    if (!header)
        throw EBorlexError::CreateRes(TextImageFailed);
    if (library.wmf_header_append(reinterpret_cast<U_METARECORD*>(header), FState->Track.get(), 1) != 0) {
        std::free(header);
        throw std::bad_alloc();
    }
    Append(library.U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    Append(library.U_WMRSETWINDOWORG_set(U_POINT16{0, 0}));
    Append(library.U_WMRSETWINDOWEXT_set(U_POINT16{int16_t(w), int16_t(h)}));
    Append(library.U_WMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT | U_TA_NOUPDATECP));
    UseOpaqueBackground(false);
    // An invisible page first: players that size the picture by what it draws (libwmf) take the
    // whole page, as the placeable header says.
    SelectPen(TMetafilePen{});
    SelectBrush(TMetafileBrush{});
    Polygons({QPolygonF(QRectF(0, 0, w, h))}, Qt::OddEvenFill);
}

TWmfRecorder::~TWmfRecorder() = default;

void TWmfRecorder::Append(char* record)
{
    if (!record || !FState->Track)
        throw EBorlexError::CreateRes(TWmfRecorderDetail::TextImageFailed);
    if (FState->Library.wmf_append(reinterpret_cast<U_METARECORD*>(record), FState->Track.get(), 1) != 0) {
        std::free(record);
        throw std::bad_alloc();
    }
}

void TWmfRecorder::Polygons(const QList<QPolygonF>& polygons, Qt::FillRule rule)
{
    using namespace TWmfRecorderDetail;
    std::vector<U_POINT16> points;
    std::vector<uint16_t> counts;
    for (const QPolygonF& polygon : polygons) {
        if (polygon.size() < 2 || qsizetype(counts.size()) == MostCount)
            continue;
        const std::vector<U_POINT16> figure = Points(polygon);
        points.insert(points.end(), figure.begin(), figure.end());
        counts.push_back(uint16_t(figure.size()));
    }
    if (counts.empty())
        return;
    UseFillRule(rule);
    // Players differ in what the background mode does to solid fills (libwmf draws them half
    // transparent under a transparent one); GDI ignores it for solid brushes and solid pens, so
    // fills are drawn with an opaque one unless a dashed pen outlines them.
    const TMetafilePen& pen = CurrentPen();
    UseOpaqueBackground(pen.Null || pen.DashStyle == TMetafilePen::Solid);
    if (counts.size() == 1)
        Append(FState->Library.U_WMRPOLYGON_set(counts[0], points.data()));
    else
        Append(FState->Library.U_WMRPOLYPOLYGON_set(uint16_t(counts.size()), counts.data(), points.data()));
}

void TWmfRecorder::Polylines(const QList<QPolygonF>& lines)
{
    using namespace TWmfRecorderDetail;
    // The gaps of a dashed line show what lies below.
    if (CurrentPen().DashStyle != TMetafilePen::Solid)
        UseOpaqueBackground(false);
    for (const QPolygonF& line : lines) {
        if (line.size() < 2)
            continue;
        const std::vector<U_POINT16> points = Points(line);
        Append(FState->Library.U_WMRPOLYLINE_set(uint16_t(points.size()), points.data()));
    }
}

void TWmfRecorder::Path(const QPainterPath& path, bool fill, bool outline)
{
    // The format has no curves: the figures flattened.
    const QList<QPolygonF> figures = path.toSubpathPolygons();
    if (fill)
        Polygons(figures, path.fillRule());
    else if (outline)
        Polylines(figures);
}

void TWmfRecorder::Text(const QPointF& baseline, const QString& text, const std::vector<double>& advances,
                        const TMetafileFont& font, QRgb color)
{
    using namespace TWmfRecorderDetail;
    if (text.isEmpty())
        return;
    // One byte a character: its code page 1252 byte ("?" for a character it lacks), advanced by
    // all of the character's UTF-16 units.
    QByteArray bytes;
    std::vector<double> byteAdvances;
    for (qsizetype i = 0; i < text.size() && bytes.size() < MostCount;) {
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray encoded = Ext_TextToAnsi(text.mid(i, units), 1252);
        bytes.append(encoded.isEmpty() ? '?' : encoded[0]);
        double advance = 0;
        for (qsizetype u = i; u < i + units; ++u)
            advance += size_t(u) < advances.size() ? advances[size_t(u)] : 0.0;
        byteAdvances.push_back(advance);
        i += units;
    }
    UseFont(font);
    UseTextColor(color);
    UseOpaqueBackground(false);
    const std::vector<int32_t> whole = WholeAdvances(byteAdvances);
    std::vector<int16_t> dx;
    dx.reserve(whole.size());
    for (int32_t advance : whole)
        dx.push_back(int16_t(std::min<int32_t>(advance, std::numeric_limits<int16_t>::max())));
    Append(FState->Library.U_WMREXTTEXTOUT_set(Point(baseline), int16_t(bytes.size()), 0, bytes.constData(),
                                               dx.data(), U_RECT16{0, 0, 0, 0}));
}

void TWmfRecorder::Image(const QRectF& target, const QImage& image)
{
    using namespace TWmfRecorderDetail;
    if (image.isNull() || target.isEmpty())
        return;
    // The format's bitmaps have no alpha: transparent pixels show the white of the page.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    const QByteArray rows = UemfDibRows(opaque, 24, false);
    U_BITMAPINFOHEADER header{};
    header.biSize = sizeof(U_BITMAPINFOHEADER);
    header.biWidth = opaque.width();
    header.biHeight = opaque.height();
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = U_BI_RGB;
    header.biSizeImage = uint32_t(rows.size());
    const U_POINT16 dest = Point(target.topLeft());
    const U_POINT16 size{std::max<int16_t>(Whole(target.width()), 1),
                         std::max<int16_t>(Whole(target.height()), 1)};
    const U_POINT16 source{0, 0};
    const U_POINT16 sourceSize{int16_t(std::min(opaque.width(), int(MostCount))),
                               int16_t(std::min(opaque.height(), int(MostCount)))};
    Append(FState->Library.U_WMRSTRETCHDIB_set(dest, size, source, sourceSize, U_DIB_RGB_COLORS, U_SRCCOPY,
                                               reinterpret_cast<const U_BITMAPINFO*>(&header),
                                               uint32_t(rows.size()), rows.constData()));
}

QByteArray TWmfRecorder::Finish()
{
    Clip(QPainterPath());
    const TUemfLibrary& library = FState->Library;
    Append(library.U_WMREOF_set());
    // The header's counts, known now (as the library's own finish sets them before it writes).
    WMFTRACK* track = FState->Track.get();
    char* header = track->buf + U_SIZE_WMRPLACEABLE;
    const uint32_t words = uint32_t(track->used / 2);
    std::memcpy(header + offsetof(U_WMRHEADER, Sizew), &words, 4);
    const uint32_t largest = track->largest / 2;
    std::memcpy(header + offsetof(U_WMRHEADER, maxSize), &largest, 4);
    const uint32_t objects = uint32_t(library.wmf_highwater(U_HIGHWATER_READ));
    if (objects > std::numeric_limits<uint16_t>::max())
        throw EBorlexError::CreateRes(TWmfRecorderDetail::TextImageFailed);
    const uint16_t objects16 = uint16_t(objects);
    std::memcpy(header + offsetof(U_WMRHEADER, nObjects), &objects16, 2);
    QByteArray bytes(track->buf, qsizetype(track->used));
    FState->Track.reset();
    // The library's table of record properties is made on its first use and kept until asked back.
    library.U_wmr_properties(U_WMR_INVALID);
    return bytes;
}

TMetafileRecorder::TObjectHandle TWmfRecorder::CreatePen(const TMetafilePen& pen)
{
    // The format has no stock objects: a null pen is one of the file's own.
    const uint16_t width = pen.Null || pen.Cosmetic ? 0 : uint16_t(std::clamp(pen.Width, 1, 32767));
    uint32_t handle = 0;
    Append(FState->Library.wcreatepenindirect_set(
        &handle, FState->Handles.get(),
        FState->Library.U_PEN_set(uint16_t(UemfPenStyle(pen) & 0xFFFF), width, UemfColor(pen.Color))));
    return {handle, true};
}

TMetafileRecorder::TObjectHandle TWmfRecorder::CreateBrush(const TMetafileBrush& brush)
{
    uint32_t handle = 0;
    const U_WLOGBRUSH logBrush{uint16_t(brush.Null ? U_BS_NULL : U_BS_SOLID), UemfColor(brush.Color), 0};
    Append(FState->Library.wcreatebrushindirect_set(&handle, FState->Handles.get(), logBrush));
    return {handle, true};
}

TMetafileRecorder::TObjectHandle TWmfRecorder::CreateFont(const TMetafileFont& font)
{
    using namespace TWmfRecorderDetail;
    QByteArray face = Ext_TextToAnsi(font.Family.left(U_LF_FACESIZE - 1), 1252);
    const TUemfRecord record(reinterpret_cast<char*>(FState->Library.U_FONT_set(
        int16_t(-std::clamp(font.Height, 1, 32767)), 0, int16_t(font.Escapement), int16_t(font.Escapement),
        int16_t(font.Weight), font.Italic ? 1 : 0, 0, 0, U_ANSI_CHARSET, U_OUT_TT_PRECIS,
        U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH, face.data())));
    if (!record)
        throw EBorlexError::CreateRes(TextImageFailed);
    uint32_t handle = 0;
    Append(FState->Library.wcreatefontindirect_set(&handle, FState->Handles.get(),
                                                   reinterpret_cast<U_FONT*>(record.get())));
    return {handle, true};
}

void TWmfRecorder::SelectObject(uint32_t handle)
{
    Append(FState->Library.wselectobject_set(handle, FState->Handles.get()));
}

void TWmfRecorder::DeleteObject(uint32_t handle)
{
    uint32_t deleted = handle;
    Append(FState->Library.wdeleteobject_set(&deleted, FState->Handles.get()));
}

void TWmfRecorder::SaveDC()
{
    Append(FState->Library.U_WMRSAVEDC_set());
}

void TWmfRecorder::RestoreDC()
{
    Append(FState->Library.U_WMRRESTOREDC_set(-1));
}

void TWmfRecorder::ClipTo(const QPainterPath& area)
{
    // The format clips to rectangles here; the paint engine has cut what it draws to the area.
    QRectF rectangle;
    if (!IsRectangle(area, rectangle))
        rectangle = area.boundingRect();
    Append(FState->Library.U_WMRINTERSECTCLIPRECT_set(TWmfRecorderDetail::Rect(rectangle)));
}

void TWmfRecorder::SetTextColor(QRgb color)
{
    Append(FState->Library.U_WMRSETTEXTCOLOR_set(UemfColor(color)));
}

void TWmfRecorder::SetFillRule(Qt::FillRule rule)
{
    Append(FState->Library.U_WMRSETPOLYFILLMODE_set(rule == Qt::OddEvenFill ? U_ALTERNATE : U_WINDING));
}

void TWmfRecorder::SetOpaqueBackground(bool opaque)
{
    Append(FState->Library.U_WMRSETBKMODE_set(opaque ? U_OPAQUE : U_TRANSPARENT));
}
