/*
 * Binds the functions of libUEMF at run time and adds what the EMF and WMF writers share on top of
 * them. The first call of UemfLibrary opens the library and fills one table of function pointers,
 * which later calls read. The two track functions fetch that table before they allocate, and the
 * deleters of the pointers they return fetch it again to free. The remaining functions need no
 * library: they turn Qt colours, pens and images into the values and bytes that metafile records
 * hold, and keep no state between calls.
 */
#include "foundation/graphics/UemfLibrary.h"

#include "foundation/graphics/TMetafileRecorder.h"
#include "foundation/util/Ext_SharedLibrary.h"

#include <QImage>

#include <cstring>
#include <new>

namespace UemfLibraryDetail {

// Each string has to be the exported symbol and has to match the member it fills. The table starts
// zeroed, so a function added to TUemfLibrary without a Take line here stays a null pointer.
TUemfLibrary Open()
{
    const TSharedLibrary library(BORLEX_UEMF_LIBRARY_NAME);
    TUemfLibrary functions{};
    library.Take("emf_append", functions.emf_append);
    library.Take("emf_free", functions.emf_free);
    library.Take("emf_htable_create", functions.emf_htable_create);
    library.Take("emf_htable_free", functions.emf_htable_free);
    library.Take("U_EMRHEADER_set", functions.U_EMRHEADER_set);
    library.Take("U_EMREOF_set", functions.U_EMREOF_set);
    library.Take("U_EMRSETMAPMODE_set", functions.U_EMRSETMAPMODE_set);
    library.Take("U_EMRSETBKMODE_set", functions.U_EMRSETBKMODE_set);
    library.Take("U_EMRSETTEXTCOLOR_set", functions.U_EMRSETTEXTCOLOR_set);
    library.Take("U_EMRSETTEXTALIGN_set", functions.U_EMRSETTEXTALIGN_set);
    library.Take("U_EMRSETPOLYFILLMODE_set", functions.U_EMRSETPOLYFILLMODE_set);
    library.Take("U_EMRSETMITERLIMIT_set", functions.U_EMRSETMITERLIMIT_set);
    library.Take("createpen_set", functions.createpen_set);
    library.Take("extcreatepen_set", functions.extcreatepen_set);
    library.Take("extlogpen_set", functions.extlogpen_set);
    library.Take("createbrushindirect_set", functions.createbrushindirect_set);
    library.Take("extcreatefontindirectw_set", functions.extcreatefontindirectw_set);
    library.Take("selectobject_set", functions.selectobject_set);
    library.Take("deleteobject_set", functions.deleteobject_set);
    library.Take("U_EMRBEGINPATH_set", functions.U_EMRBEGINPATH_set);
    library.Take("U_EMRENDPATH_set", functions.U_EMRENDPATH_set);
    library.Take("U_EMRCLOSEFIGURE_set", functions.U_EMRCLOSEFIGURE_set);
    library.Take("U_EMRMOVETOEX_set", functions.U_EMRMOVETOEX_set);
    library.Take("U_EMRPOLYLINETO_set", functions.U_EMRPOLYLINETO_set);
    library.Take("U_EMRPOLYBEZIERTO_set", functions.U_EMRPOLYBEZIERTO_set);
    library.Take("U_EMRFILLPATH_set", functions.U_EMRFILLPATH_set);
    library.Take("U_EMRSTROKEPATH_set", functions.U_EMRSTROKEPATH_set);
    library.Take("U_EMRSTROKEANDFILLPATH_set", functions.U_EMRSTROKEANDFILLPATH_set);
    library.Take("U_EMRSELECTCLIPPATH_set", functions.U_EMRSELECTCLIPPATH_set);
    library.Take("U_EMRINTERSECTCLIPRECT_set", functions.U_EMRINTERSECTCLIPRECT_set);
    library.Take("U_EMRSAVEDC_set", functions.U_EMRSAVEDC_set);
    library.Take("U_EMRRESTOREDC_set", functions.U_EMRRESTOREDC_set);
    library.Take("U_EMRPOLYGON_set", functions.U_EMRPOLYGON_set);
    library.Take("U_EMRPOLYPOLYGON_set", functions.U_EMRPOLYPOLYGON_set);
    library.Take("U_EMRPOLYLINE_set", functions.U_EMRPOLYLINE_set);
    library.Take("emrtext_set", functions.emrtext_set);
    library.Take("U_EMREXTTEXTOUTW_set", functions.U_EMREXTTEXTOUTW_set);
    library.Take("U_EMRSTRETCHDIBITS_set", functions.U_EMRSTRETCHDIBITS_set);
    library.Take("U_EMRALPHABLEND_set", functions.U_EMRALPHABLEND_set);
    library.Take("wmf_append", functions.wmf_append);
    library.Take("wmf_header_append", functions.wmf_header_append);
    library.Take("wmf_free", functions.wmf_free);
    library.Take("wmf_highwater", functions.wmf_highwater);
    library.Take("wmf_htable_create", functions.wmf_htable_create);
    library.Take("wmf_htable_free", functions.wmf_htable_free);
    library.Take("U_wmr_properties", functions.U_wmr_properties);
    library.Take("U_WMRHEADER_set", functions.U_WMRHEADER_set);
    library.Take("U_WMREOF_set", functions.U_WMREOF_set);
    library.Take("U_WMRSETMAPMODE_set", functions.U_WMRSETMAPMODE_set);
    library.Take("U_WMRSETWINDOWORG_set", functions.U_WMRSETWINDOWORG_set);
    library.Take("U_WMRSETWINDOWEXT_set", functions.U_WMRSETWINDOWEXT_set);
    library.Take("U_WMRSETBKMODE_set", functions.U_WMRSETBKMODE_set);
    library.Take("U_WMRSETTEXTCOLOR_set", functions.U_WMRSETTEXTCOLOR_set);
    library.Take("U_WMRSETTEXTALIGN_set", functions.U_WMRSETTEXTALIGN_set);
    library.Take("U_WMRSETPOLYFILLMODE_set", functions.U_WMRSETPOLYFILLMODE_set);
    library.Take("U_PEN_set", functions.U_PEN_set);
    library.Take("U_FONT_set", functions.U_FONT_set);
    library.Take("wcreatepenindirect_set", functions.wcreatepenindirect_set);
    library.Take("wcreatebrushindirect_set", functions.wcreatebrushindirect_set);
    library.Take("wcreatefontindirect_set", functions.wcreatefontindirect_set);
    library.Take("wselectobject_set", functions.wselectobject_set);
    library.Take("wdeleteobject_set", functions.wdeleteobject_set);
    library.Take("U_WMRPOLYGON_set", functions.U_WMRPOLYGON_set);
    library.Take("U_WMRPOLYPOLYGON_set", functions.U_WMRPOLYPOLYGON_set);
    library.Take("U_WMRPOLYLINE_set", functions.U_WMRPOLYLINE_set);
    library.Take("U_WMREXTTEXTOUT_set", functions.U_WMREXTTEXTOUT_set);
    library.Take("U_WMRSTRETCHDIB_set", functions.U_WMRSTRETCHDIB_set);
    library.Take("U_WMRSAVEDC_set", functions.U_WMRSAVEDC_set);
    library.Take("U_WMRRESTOREDC_set", functions.U_WMRRESTOREDC_set);
    library.Take("U_WMRINTERSECTCLIPRECT_set", functions.U_WMRINTERSECTCLIPRECT_set);
    return functions;
}

// Room for the header and the first records; the library grows the buffer by this much.
constexpr size_t InitialBytes = 64 * 1024;

// Sets up an empty track by hand. calloc leaves the fields not assigned below at zero, so nothing
// counts as written yet. The result is a raw pointer that the caller has to wrap at once in the
// matching unique_ptr.
template <class TTrack> TTrack* NewTrack()
{
    // The library frees both with free().
    auto* track = static_cast<TTrack*>(std::calloc(1, sizeof(TTrack)));
    if (!track)
        throw std::bad_alloc();
    // This has to be malloc memory, since the library grows this block as well as freeing it.
    track->buf = static_cast<char*>(std::malloc(InitialBytes));
    if (!track->buf) {
        // No smart pointer owns the track yet, so it is released here before raising.
        std::free(track);
        throw std::bad_alloc();
    }
    // Has to state the real size of buf, 65536 bytes: the library grows the buffer when a record
    // no longer fits in it.
    track->allocated = InitialBytes;
    track->chunk = InitialBytes;
    return track;
}

} // namespace UemfLibraryDetail

const TUemfLibrary& UemfLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TUemfLibrary functions = UemfLibraryDetail::Open();
    return functions;
}

// When the library cannot be opened, this raises before anything is allocated. The track comes
// back without a header; the caller appends that and the records.
TEmfTrack NewEmfTrack()
{
    // The library first: the track's deleter needs it.
    UemfLibrary();
    return TEmfTrack(UemfLibraryDetail::NewTrack<EMFTRACK>());
}

// The counter is cleared before the caller can build a record, so objects of an earlier file do
// not add to this one's count. Because the counter is shared, finish one WMF before starting the
// next.
TWmfTrack NewWmfTrack()
{
    const TUemfLibrary& library = UemfLibrary();
    TWmfTrack track(UemfLibraryDetail::NewTrack<WMFTRACK>());
    // The count of objects of the file is kept by the library for the one file written at a time.
    library.wmf_highwater(U_HIGHWATER_CLEAR);
    return track;
}

// The alpha of the colour is dropped and the fourth byte stays 0: 0xFF336699 becomes 0x33, 0x66,
// 0x99, 0.
U_COLORREF UemfColor(QRgb color)
{
    return U_COLORREF{uint8_t(qRed(color)), uint8_t(qGreen(color)), uint8_t(qBlue(color)), 0};
}

// Null wins over the other fields; after that Cosmetic chooses between the two encodings, and a
// cosmetic pen ignores Cap and Join.
uint32_t UemfPenStyle(const TMetafilePen& pen)
{
    if (pen.Null)
        return U_PS_NULL;
    if (pen.Cosmetic) {
        switch (pen.DashStyle) {
        case TMetafilePen::Dash:
            return U_PS_DASH;
        case TMetafilePen::Dot:
            return U_PS_DOT;
        case TMetafilePen::DashDot:
            return U_PS_DASHDOT;
        case TMetafilePen::DashDotDot:
            return U_PS_DASHDOTDOT;
        case TMetafilePen::Solid:
            break;
        }
        return U_PS_SOLID;
    }
    // DashStyle is not read from here on, so a dashed geometric pen gets the solid bits too. A
    // round cap with a bevel join gives U_PS_GEOMETRIC | U_PS_SOLID | U_PS_ENDCAP_ROUND |
    // U_PS_JOIN_BEVEL.
    uint32_t style = U_PS_GEOMETRIC | U_PS_SOLID;
    switch (pen.Cap) {
    case Qt::SquareCap:
        style |= U_PS_ENDCAP_SQUARE;
        break;
    case Qt::RoundCap:
        style |= U_PS_ENDCAP_ROUND;
        break;
    default:
        style |= U_PS_ENDCAP_FLAT;
        break;
    }
    // Joins other than bevel and round, Qt::SvgMiterJoin among them, become miter joins.
    switch (pen.Join) {
    case Qt::BevelJoin:
        style |= U_PS_JOIN_BEVEL;
        break;
    case Qt::RoundJoin:
        style |= U_PS_JOIN_ROUND;
        break;
    default:
        style |= U_PS_JOIN_MITER;
        break;
    }
    return style;
}

// bitsPerPixel has to be 24 or 32, because the row size is computed from it while the pixel format
// only distinguishes 24 from the rest. premultiplied has no effect at 24 bits.
QByteArray UemfDibRows(const QImage& image, int bitsPerPixel, bool premultiplied)
{
    const QImage pixels = image.convertToFormat(bitsPerPixel == 24 ? QImage::Format_BGR888
                                                : premultiplied    ? QImage::Format_ARGB32_Premultiplied
                                                                   : QImage::Format_RGB32);
    const qsizetype used = qsizetype(pixels.width()) * (bitsPerPixel / 8);
    // Rounds up to a multiple of 4: 5 pixels of 24 bits use 15 bytes and take a row of 16, while
    // 32-bit rows need no padding.
    const qsizetype row = (used + 3) / 4 * 4;
    QByteArray rows(row * pixels.height(), '\0');
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(rows.data() + row * (pixels.height() - 1 - y), pixels.constScanLine(y), size_t(used));
    return rows;
}

// Stops at the first pixel that is not fully opaque. An image that has an alpha channel but holds
// 255 everywhere counts as opaque.
bool UemfHasTransparentPixels(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    // Brings every alpha format, indexed ones included, to one QRgb a pixel, which the cast below
    // relies on.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}
