/*
 * Writes drawing calls as the records of an enhanced metafile, built with the libuemf library and
 * kept in memory until Finish returns the bytes. The constructor puts down the header and the
 * starting text state, and each drawing method then builds its records and passes them to Append,
 * the one place where they enter the track. Pens, brushes and fonts are numbered by a handle table
 * that lives beside the track. Colour, fill rule and selected objects are state within the
 * metafile, so they have to be recorded before the shape or text that uses them. Finish ends the
 * record stream and releases the track, after which nothing more can be appended.
 */
#include "foundation/graphics/TEmfRecorder.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/UemfLibrary.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace TEmfRecorderDetail {

// "The creation of the image failed. Please use a smaller resolution."
constexpr uint16_t TextImageFailed = 4201;

// Rounds to the nearest unit, halves away from zero (2.5 gives 3, -2.5 gives -3). The limit is
// half the 32-bit range, 1073741823, so that a position plus a size, as Image adds them, still
// fits in an int32_t.
int32_t Whole(double value)
{
    constexpr double limit = double(std::numeric_limits<int32_t>::max() / 2);
    return int32_t(std::lround(std::clamp(value, -limit, limit)));
}

U_POINTL Point(const QPointF& point)
{
    return U_POINTL{Whole(point.x()), Whole(point.y())};
}

// The inclusive bounds of the points.
U_RECTL Bounds(const std::vector<U_POINTL>& points)
{
    // With inclusive edges, a right edge below the left one means an empty rectangle. No points
    // give this value.
    U_RECTL bounds{0, 0, -1, -1};
    if (points.empty())
        return bounds;
    bounds = U_RECTL{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const U_POINTL& p : points) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::max(bounds.bottom, p.y);
    }
    return bounds;
}

U_RECTL Bounds(const QRectF& rectangle)
{
    return U_RECTL{Whole(rectangle.left()), Whole(rectangle.top()), Whole(rectangle.right()),
                   Whole(rectangle.bottom())};
}

std::vector<U_POINTL> Points(const QPolygonF& polygon)
{
    std::vector<U_POINTL> points;
    points.reserve(size_t(polygon.size()));
    for (const QPointF& p : polygon)
        points.push_back(Point(p));
    return points;
}

} // namespace TEmfRecorderDetail

// The track holds the records written so far, and the handle table gives out the object numbers
// they refer to. Track is null once Finish has run, and Append tests for that.
struct TEmfRecorder::TState
{
    const TUemfLibrary& Library = UemfLibrary();
    TEmfTrack Track = NewEmfTrack();
    TEmfHandles Handles;
};

TEmfRecorder::TEmfRecorder(const QSize& deviceSize, double unitsPerMm)
    : FState(std::make_unique<TState>()), FUnitsPerMm(unitsPerMm)
{
    using namespace TEmfRecorderDetail;
    EMFHANDLES* handles = nullptr;
    if (FState->Library.emf_htable_create(128, 128, &handles) != 0)
        throw std::bad_alloc();
    FState->Handles.reset(handles);
    // A device without extent counts as one unit, so the inclusive bounds below never end before
    // they start.
    const int32_t w = std::max(deviceSize.width(), 1);
    const int32_t h = std::max(deviceSize.height(), 1);
    // Bounds in device units, the frame in hundredths of a millimetre, both inclusive.
    const U_RECTL bounds{0, 0, w - 1, h - 1};
    // For example, 2100 units at 10 units per millimetre are 210 mm: the bounds run from 0 to 2099
    // and the frame from 0 to 20999.
    const U_RECTL frame{0, 0, Whole(w * 100.0 / unitsPerMm) - 1, Whole(h * 100.0 / unitsPerMm) - 1};
    const U_SIZEL device{w, h};
    const U_SIZEL millimetres{std::max(Whole(w / unitsPerMm), 1), std::max(Whole(h / unitsPerMm), 1)};
    // The header must be the first record of the file. Its size and counts are not known yet, and
    // Finish fills them in.
    Append(FState->Library.U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, device, millimetres, 0));
    // Text passes the baseline point of each string, so the alignment is set to match it once for
    // the whole metafile. The current position is neither used nor moved by text.
    Append(FState->Library.U_EMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT | U_TA_NOUPDATECP));
    UseOpaqueBackground(false);
}

TEmfRecorder::~TEmfRecorder() = default;

// Takes over a record made by one of the library's setters, and the caller must not touch it
// afterwards. The last argument of emf_append tells the library to free the record once it is
// copied into the track. A null record means that the setter failed, so callers can pass its
// result on unchecked.
void TEmfRecorder::Append(char* record)
{
    if (!record || !FState->Track)
        throw EBorlexError::CreateRes(TEmfRecorderDetail::TextImageFailed);
    const int status =
        FState->Library.emf_append(reinterpret_cast<U_ENHMETARECORD*>(record), FState->Track.get(), 1);
    if (status != 0) {
        // The record stays with us when the library could not take it.
        std::free(record);
        throw std::bad_alloc();
    }
}

// Puts the points of all figures into one array, with counts telling where each figure ends: a
// triangle and a square give the counts 3 and 4 over 7 points. Together in one record the figures
// are filled as one shape, so an inner one can cut a hole by the fill rule. Figures of fewer than
// two points are left out, and if none remain nothing is recorded, not even the rule.
void TEmfRecorder::Polygons(const QList<QPolygonF>& polygons, Qt::FillRule rule)
{
    using namespace TEmfRecorderDetail;
    std::vector<U_POINTL> points;
    std::vector<uint32_t> counts;
    for (const QPolygonF& polygon : polygons) {
        if (polygon.size() < 2)
            continue;
        const std::vector<U_POINTL> figure = Points(polygon);
        points.insert(points.end(), figure.begin(), figure.end());
        counts.push_back(uint32_t(figure.size()));
    }
    if (counts.empty())
        return;
    UseFillRule(rule);
    const U_RECTL bounds = Bounds(points);
    if (counts.size() == 1)
        Append(FState->Library.U_EMRPOLYGON_set(bounds, counts[0], points.data()));
    else
        Append(FState->Library.U_EMRPOLYPOLYGON_set(bounds, uint32_t(counts.size()), counts.data(),
                                                    uint32_t(points.size()), points.data()));
}

// Each line gets a record of its own and stays open, with no edge drawn from its last point to its
// first.
void TEmfRecorder::Polylines(const QList<QPolygonF>& lines)
{
    using namespace TEmfRecorderDetail;
    for (const QPolygonF& line : lines) {
        if (line.size() < 2)
            continue;
        const std::vector<U_POINTL> points = Points(line);
        Append(FState->Library.U_EMRPOLYLINE_set(Bounds(points), uint32_t(points.size()), points.data()));
    }
}

// Records the path between a begin and an end record, without painting it; Path and ClipTo then
// say what it is used for. Runs of line points are gathered into one record. A move to (0,0) with
// lines to (10,0), (10,10) and (0,0) becomes a move, one polyline of three points and a close.
void TEmfRecorder::PathRecords(const QPainterPath& path)
{
    using namespace TEmfRecorderDetail;
    const TUemfLibrary& library = FState->Library;
    Append(library.U_EMRBEGINPATH_set());
    std::vector<U_POINTL> lines;
    U_POINTL start{0, 0};
    U_POINTL last{0, 0};
    // Tells whether anything was drawn since the last move. Without it a lone move, whose start
    // and last point are equal, would be closed as a figure.
    bool figure = false;
    const auto flushLines = [&] {
        if (lines.empty())
            return;
        Append(library.U_EMRPOLYLINETO_set(Bounds(lines), uint32_t(lines.size()), lines.data()));
        lines.clear();
    };
    const auto endFigure = [&] {
        flushLines();
        // The comparison is on rounded points, so a figure that starts at 10.2 and ends at 9.9
        // counts as closed. Closing makes the pen join the two ends instead of capping each.
        if (figure && last.x == start.x && last.y == start.y)
            Append(library.U_EMRCLOSEFIGURE_set());
        figure = false;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            endFigure();
            start = last = Point(e);
            Append(library.U_EMRMOVETOEX_set(start));
        } else if (e.isLineTo()) {
            last = Point(e);
            lines.push_back(last);
            figure = true;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // The lines gathered so far come before the curve, which starts at their last point.
            flushLines();
            const U_POINTL curve[3] = {Point(e), Point(path.elementAt(i + 1)), Point(path.elementAt(i + 2))};
            last = curve[2];
            Append(library.U_EMRPOLYBEZIERTO_set(Bounds(std::vector<U_POINTL>(curve, curve + 3)), 3, curve));
            figure = true;
            // A curve takes three path elements, its two control points and its end, so the two
            // that follow are already used.
            i += 2;
        }
    }
    // No move follows the last figure, so it is flushed and closed here, while the path is still
    // open.
    endFigure();
    Append(library.U_EMRENDPATH_set());
}

// Paints with the pen and brush selected at that moment, which the caller must have set. The
// closing record uses up the recorded path, so fill and outline together need the one combined
// record.
void TEmfRecorder::Path(const QPainterPath& path, bool fill, bool outline)
{
    using namespace TEmfRecorderDetail;
    if (path.isEmpty() || (!fill && !outline))
        return;
    UseFillRule(path.fillRule());
    PathRecords(path);
    const U_RECTL bounds = Bounds(path.boundingRect());
    if (fill && outline)
        Append(FState->Library.U_EMRSTROKEANDFILLPATH_set(bounds));
    else if (fill)
        Append(FState->Library.U_EMRFILLPATH_set(bounds));
    else
        Append(FState->Library.U_EMRSTROKEPATH_set(bounds));
}

void TEmfRecorder::Text(const QPointF& baseline, const QString& text, const std::vector<double>& advances,
                        const TMetafileFont& font, QRgb color)
{
    using namespace TEmfRecorderDetail;
    if (text.isEmpty())
        return;
    UseFont(font);
    UseTextColor(color);
    UseOpaqueBackground(false);
    std::vector<double> given = advances;
    // One advance for each UTF-16 unit: missing ones become 0 and surplus ones are dropped. Three
    // units with the advances 5.5 and 6 give 5.5, 6 and 0.
    given.resize(size_t(text.size()), 0.0);
    std::vector<int32_t> whole = WholeAdvances(given);
    std::vector<uint32_t> dx(whole.begin(), whole.end());
    const U_RECTL none{0, 0, -1, -1};
    // The 2 is the size of a character in bytes, as the text is UTF-16. The block is only an
    // ingredient of the text record below, so it is held here and not passed to Append.
    const TUemfRecord emrText(FState->Library.emrtext_set(
        Point(baseline), uint32_t(text.size()), 2, const_cast<void*>(static_cast<const void*>(text.utf16())),
        U_ETO_NONE, none, dx.data()));
    if (!emrText)
        throw EBorlexError::CreateRes(TextImageFailed);
    // Page units to hundredths of a millimetre, for players that size the text by the frame.
    const float scale = float(100.0 / FUnitsPerMm);
    Append(FState->Library.U_EMREXTTEXTOUTW_set(none, U_GM_COMPATIBLE, scale, scale,
                                                reinterpret_cast<PU_EMRTEXT>(emrText.get())));
}

void TEmfRecorder::Image(const QRectF& target, const QImage& image)
{
    using namespace TEmfRecorderDetail;
    if (image.isNull() || target.isEmpty())
        return;
    const bool alpha = UemfHasTransparentPixels(image);
    QByteArray rows = UemfDibRows(image, 32, alpha);
    U_BITMAPINFOHEADER header{};
    header.biSize = sizeof(U_BITMAPINFOHEADER);
    header.biWidth = image.width();
    // A positive height means a bottom-up bitmap, so the rows have to start with the lowest one of
    // the picture.
    header.biHeight = image.height();
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = U_BI_RGB;
    header.biSizeImage = uint32_t(rows.size());
    const U_POINTL dest = Point(target.topLeft());
    // A target narrower than half a unit would round to 0 and vanish, so each side gets at least
    // 1.
    const U_POINTL size{std::max(Whole(target.width()), 1), std::max(Whole(target.height()), 1)};
    // Inclusive edges: a picture at 100 with a width of 50 ends at 149.
    const U_RECTL bounds{dest.x, dest.y, dest.x + size.x - 1, dest.y + size.y - 1};
    const U_POINTL source{0, 0};
    const U_POINTL sourceSize{image.width(), image.height()};
    // The header has no colour table: 32-bit pixels carry their colours.
    auto* info = reinterpret_cast<PU_BITMAPINFO>(&header);
    if (alpha) {
        const U_XFORM identity{1, 0, 0, 1, 0, 0};
        // The constant alpha of 255 leaves the alpha of the single pixels as it is.
        const U_BLEND blend{0, 0, 255, U_AC_SRC_ALPHA};
        Append(FState->Library.U_EMRALPHABLEND_set(bounds, dest, size, source, sourceSize, identity,
                                                   UemfColor(qRgb(255, 255, 255)), U_DIB_RGB_COLORS, blend,
                                                   info, uint32_t(rows.size()), rows.data()));
    } else {
        Append(FState->Library.U_EMRSTRETCHDIBITS_set(bounds, dest, size, source, sourceSize,
                                                      U_DIB_RGB_COLORS, U_SRCCOPY, info,
                                                      uint32_t(rows.size()), rows.data()));
    }
}

QByteArray TEmfRecorder::Finish()
{
    // Comes before the end record, so that whatever the change of clip records still belongs to
    // the picture.
    Clip(QPainterPath());
    EMFTRACK* track = FState->Track.get();
    Append(FState->Library.U_EMREOF_set(0, nullptr, track));
    // The header's counts, known now (as the library's own finish sets them before it writes).
    auto* header = reinterpret_cast<U_EMRHEADER*>(track->buf);
    header->nBytes = uint32_t(track->used);
    header->nRecords = track->records;
    // Handle 0 is reserved for the metafile itself and counts too, hence the one added to the
    // highest number used.
    header->nHandles = uint16_t(FState->Handles->peak + 1);
    header->nPalEntries = track->PalEntries;
    // The array copies the bytes, so the track can be released right after.
    QByteArray bytes(track->buf, qsizetype(track->used));
    FState->Track.reset();
    return bytes;
}

// The flag beside the handle tells whether an object was created in the handle table. It is false
// for the stock null pen, which takes no entry and needs no deletion.
TMetafileRecorder::TObjectHandle TEmfRecorder::CreatePen(const TMetafilePen& pen)
{
    using namespace TEmfRecorderDetail;
    if (pen.Null)
        return {U_NULL_PEN, false};
    uint32_t handle = 0;
    if (pen.Cosmetic) {
        // The width of 0 gives a line one device pixel wide at any scale.
        const U_LOGPEN logPen{UemfPenStyle(pen), U_POINT{0, 0}, UemfColor(pen.Color)};
        Append(FState->Library.createpen_set(&handle, FState->Handles.get(), logPen));
        return {handle, true};
    }
    // A wide pen scales with the picture, and its width is at least one unit. The description is
    // copied into the creation record, so it is freed here.
    const TUemfRecord extPen(reinterpret_cast<char*>(
        FState->Library.extlogpen_set(UemfPenStyle(pen), uint32_t(std::max(pen.Width, 1)), U_BS_SOLID,
                                      UemfColor(pen.Color), 0, 0, nullptr)));
    if (!extPen)
        throw EBorlexError::CreateRes(TextImageFailed);
    Append(FState->Library.extcreatepen_set(&handle, FState->Handles.get(), nullptr, 0, nullptr,
                                            reinterpret_cast<PU_EXTLOGPEN>(extPen.get())));
    return {handle, true};
}

TMetafileRecorder::TObjectHandle TEmfRecorder::CreateBrush(const TMetafileBrush& brush)
{
    using namespace TEmfRecorderDetail;
    if (brush.Null)
        return {U_NULL_BRUSH, false};
    uint32_t handle = 0;
    // The last field is the hatch, which a solid brush ignores.
    const U_LOGBRUSH logBrush{U_BS_SOLID, UemfColor(brush.Color), 0};
    Append(FState->Library.createbrushindirect_set(&handle, FState->Handles.get(), logBrush));
    return {handle, true};
}

TMetafileRecorder::TObjectHandle TEmfRecorder::CreateFont(const TMetafileFont& font)
{
    U_LOGFONT logFont{};
    // A negative height is the em height, as a font's pixel size is.
    logFont.lfHeight = -std::max(font.Height, 1);
    logFont.lfEscapement = font.Escapement;
    // In the compatible graphics mode the angle of the glyphs has to equal that of the line.
    logFont.lfOrientation = font.Escapement;
    logFont.lfWeight = font.Weight;
    logFont.lfItalic = font.Italic ? 1 : 0;
    logFont.lfCharSet = U_DEFAULT_CHARSET;
    logFont.lfOutPrecision = U_OUT_TT_PRECIS;
    // The name field holds 32 units including the closing zero, so a longer name is cut to 31. The
    // zero is there already, as the structure starts out cleared.
    const QString face = font.Family.left(U_LF_FACESIZE - 1);
    std::copy(face.utf16(), face.utf16() + face.size(), logFont.lfFaceName);
    uint32_t handle = 0;
    Append(FState->Library.extcreatefontindirectw_set(&handle, FState->Handles.get(),
                                                      reinterpret_cast<const char*>(&logFont), nullptr));
    return {handle, true};
}

void TEmfRecorder::SelectObject(uint32_t handle)
{
    Append(FState->Library.selectobject_set(handle, FState->Handles.get()));
}

void TEmfRecorder::DeleteObject(uint32_t handle)
{
    // The library takes the handle by pointer and clears it, so it works on a copy. The freed
    // number may be given to a later object.
    uint32_t deleted = handle;
    Append(FState->Library.deleteobject_set(&deleted, FState->Handles.get()));
}

void TEmfRecorder::SaveDC()
{
    Append(FState->Library.U_EMRSAVEDC_set());
}

void TEmfRecorder::RestoreDC()
{
    // -1 means the state saved last. Not only the clip returns to it but also the selected pen,
    // brush and font, the text colour and the fill rule.
    Append(FState->Library.U_EMRRESTOREDC_set(-1));
}

// A rectangle is intersected with the clip in force, while any other area replaces it. The two
// agree only if no narrower clip is active when this is called.
void TEmfRecorder::ClipTo(const QPainterPath& area)
{
    using namespace TEmfRecorderDetail;
    QRectF rectangle;
    if (IsRectangle(area, rectangle)) {
        // The right and bottom edges are outside the clip: a rectangle from 10 to 20 lets the
        // units 10 to 19 through.
        Append(FState->Library.U_EMRINTERSECTCLIPRECT_set(Bounds(rectangle)));
        return;
    }
    // The fill rule decides which parts of the path belong to the clip region, so it must be in
    // force before the path is selected.
    UseFillRule(area.fillRule());
    PathRecords(area);
    Append(FState->Library.U_EMRSELECTCLIPPATH_set(U_RGN_COPY));
}

void TEmfRecorder::SetTextColor(QRgb color)
{
    Append(FState->Library.U_EMRSETTEXTCOLOR_set(UemfColor(color)));
}

// Holds for the polygons, filled paths and clip paths recorded after it, until the next change.
void TEmfRecorder::SetFillRule(Qt::FillRule rule)
{
    Append(FState->Library.U_EMRSETPOLYFILLMODE_set(rule == Qt::OddEvenFill ? U_ALTERNATE : U_WINDING));
}

void TEmfRecorder::SetOpaqueBackground(bool opaque)
{
    Append(FState->Library.U_EMRSETBKMODE_set(opaque ? U_OPAQUE : U_TRANSPARENT));
}
