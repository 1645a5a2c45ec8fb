#pragma once

// libUEMF's functions, taken from the library when the first EMF or WMF file is written: the
// start-up never needs them. The records the library builds are malloc'ed C memory, handed on to
// its append functions (which free them) or held in a TUemfRecord; its growing files and handle
// tables are held with deleters that call the library's own free functions.
#include <uemf.h>
#include <uwmf.h>

#include <QByteArray>
#include <QRgb>

#include <cstdlib>
#include <memory>

class QImage;
struct TMetafilePen;

struct TUemfLibrary
{
    // Enhanced metafiles.
    decltype(&::emf_append) emf_append;
    decltype(&::emf_free) emf_free;
    decltype(&::emf_htable_create) emf_htable_create;
    decltype(&::emf_htable_free) emf_htable_free;
    decltype(&::U_EMRHEADER_set) U_EMRHEADER_set;
    decltype(&::U_EMREOF_set) U_EMREOF_set;
    decltype(&::U_EMRSETMAPMODE_set) U_EMRSETMAPMODE_set;
    decltype(&::U_EMRSETBKMODE_set) U_EMRSETBKMODE_set;
    decltype(&::U_EMRSETTEXTCOLOR_set) U_EMRSETTEXTCOLOR_set;
    decltype(&::U_EMRSETTEXTALIGN_set) U_EMRSETTEXTALIGN_set;
    decltype(&::U_EMRSETPOLYFILLMODE_set) U_EMRSETPOLYFILLMODE_set;
    decltype(&::U_EMRSETMITERLIMIT_set) U_EMRSETMITERLIMIT_set;
    decltype(&::createpen_set) createpen_set;
    decltype(&::extcreatepen_set) extcreatepen_set;
    decltype(&::extlogpen_set) extlogpen_set;
    decltype(&::createbrushindirect_set) createbrushindirect_set;
    decltype(&::extcreatefontindirectw_set) extcreatefontindirectw_set;
    decltype(&::selectobject_set) selectobject_set;
    decltype(&::deleteobject_set) deleteobject_set;
    decltype(&::U_EMRBEGINPATH_set) U_EMRBEGINPATH_set;
    decltype(&::U_EMRENDPATH_set) U_EMRENDPATH_set;
    decltype(&::U_EMRCLOSEFIGURE_set) U_EMRCLOSEFIGURE_set;
    decltype(&::U_EMRMOVETOEX_set) U_EMRMOVETOEX_set;
    decltype(&::U_EMRPOLYLINETO_set) U_EMRPOLYLINETO_set;
    decltype(&::U_EMRPOLYBEZIERTO_set) U_EMRPOLYBEZIERTO_set;
    decltype(&::U_EMRFILLPATH_set) U_EMRFILLPATH_set;
    decltype(&::U_EMRSTROKEPATH_set) U_EMRSTROKEPATH_set;
    decltype(&::U_EMRSTROKEANDFILLPATH_set) U_EMRSTROKEANDFILLPATH_set;
    decltype(&::U_EMRSELECTCLIPPATH_set) U_EMRSELECTCLIPPATH_set;
    decltype(&::U_EMRINTERSECTCLIPRECT_set) U_EMRINTERSECTCLIPRECT_set;
    decltype(&::U_EMRSAVEDC_set) U_EMRSAVEDC_set;
    decltype(&::U_EMRRESTOREDC_set) U_EMRRESTOREDC_set;
    decltype(&::U_EMRPOLYGON_set) U_EMRPOLYGON_set;
    decltype(&::U_EMRPOLYPOLYGON_set) U_EMRPOLYPOLYGON_set;
    decltype(&::U_EMRPOLYLINE_set) U_EMRPOLYLINE_set;
    decltype(&::emrtext_set) emrtext_set;
    decltype(&::U_EMREXTTEXTOUTW_set) U_EMREXTTEXTOUTW_set;
    decltype(&::U_EMRSTRETCHDIBITS_set) U_EMRSTRETCHDIBITS_set;
    decltype(&::U_EMRALPHABLEND_set) U_EMRALPHABLEND_set;

    // Windows metafiles.
    decltype(&::wmf_append) wmf_append;
    decltype(&::wmf_header_append) wmf_header_append;
    decltype(&::wmf_free) wmf_free;
    decltype(&::wmf_highwater) wmf_highwater;
    decltype(&::wmf_htable_create) wmf_htable_create;
    decltype(&::wmf_htable_free) wmf_htable_free;
    decltype(&::U_wmr_properties) U_wmr_properties;
    decltype(&::U_WMRHEADER_set) U_WMRHEADER_set;
    decltype(&::U_WMREOF_set) U_WMREOF_set;
    decltype(&::U_WMRSETMAPMODE_set) U_WMRSETMAPMODE_set;
    decltype(&::U_WMRSETWINDOWORG_set) U_WMRSETWINDOWORG_set;
    decltype(&::U_WMRSETWINDOWEXT_set) U_WMRSETWINDOWEXT_set;
    decltype(&::U_WMRSETBKMODE_set) U_WMRSETBKMODE_set;
    decltype(&::U_WMRSETTEXTCOLOR_set) U_WMRSETTEXTCOLOR_set;
    decltype(&::U_WMRSETTEXTALIGN_set) U_WMRSETTEXTALIGN_set;
    decltype(&::U_WMRSETPOLYFILLMODE_set) U_WMRSETPOLYFILLMODE_set;
    decltype(&::U_PEN_set) U_PEN_set;
    decltype(&::U_FONT_set) U_FONT_set;
    decltype(&::wcreatepenindirect_set) wcreatepenindirect_set;
    decltype(&::wcreatebrushindirect_set) wcreatebrushindirect_set;
    decltype(&::wcreatefontindirect_set) wcreatefontindirect_set;
    decltype(&::wselectobject_set) wselectobject_set;
    decltype(&::wdeleteobject_set) wdeleteobject_set;
    decltype(&::U_WMRPOLYGON_set) U_WMRPOLYGON_set;
    decltype(&::U_WMRPOLYPOLYGON_set) U_WMRPOLYPOLYGON_set;
    decltype(&::U_WMRPOLYLINE_set) U_WMRPOLYLINE_set;
    decltype(&::U_WMREXTTEXTOUT_set) U_WMREXTTEXTOUT_set;
    decltype(&::U_WMRSTRETCHDIB_set) U_WMRSTRETCHDIB_set;
    decltype(&::U_WMRSAVEDC_set) U_WMRSAVEDC_set;
    decltype(&::U_WMRRESTOREDC_set) U_WMRRESTOREDC_set;
    decltype(&::U_WMRINTERSECTCLIPRECT_set) U_WMRINTERSECTCLIPRECT_set;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TUemfLibrary& UemfLibrary();

// C memory of the library (records, structures it builds).
struct TUemfFree
{
    void operator()(void* memory) const { std::free(memory); }
};
using TUemfRecord = std::unique_ptr<char, TUemfFree>;

struct TEmfTrackFree
{
    void operator()(EMFTRACK* track) const { UemfLibrary().emf_free(&track); }
};
struct TEmfHandlesFree
{
    void operator()(EMFHANDLES* handles) const { UemfLibrary().emf_htable_free(&handles); }
};
struct TWmfTrackFree
{
    void operator()(WMFTRACK* track) const { UemfLibrary().wmf_free(&track); }
};
struct TWmfHandlesFree
{
    void operator()(WMFHANDLES* handles) const { UemfLibrary().wmf_htable_free(&handles); }
};
using TEmfTrack = std::unique_ptr<EMFTRACK, TEmfTrackFree>;
using TEmfHandles = std::unique_ptr<EMFHANDLES, TEmfHandlesFree>;
using TWmfTrack = std::unique_ptr<WMFTRACK, TWmfTrackFree>;
using TWmfHandles = std::unique_ptr<WMFHANDLES, TWmfHandlesFree>;

// A growing file in memory. The library's start functions open a file by its name; the program
// writes every file through its safe writer, so the bytes stay in memory and are taken whole.
TEmfTrack NewEmfTrack();
TWmfTrack NewWmfTrack();

// What the EMF and WMF recorders write alike.
U_COLORREF UemfColor(QRgb color);
// The pen style bits of a LOGPEN (cosmetic pens: their dash style) or an EXTLOGPEN (geometric
// pens: solid, with their ends and joins); a WMF pen takes the low 16 bits.
uint32_t UemfPenStyle(const TMetafilePen& pen);
// The picture as the rows of a device-independent bitmap of 24 or 32 bits a pixel, each row
// padded to 4 bytes, the last row first; 32 bits premultiplied with the alpha when asked.
QByteArray UemfDibRows(const QImage& image, int bitsPerPixel, bool premultiplied);
bool UemfHasTransparentPixels(const QImage& image);
