/*
 * Turns an enhanced metafile into an SVG document, passing it to the converter library only after
 * a walk over the whole record chain has accepted it. The walk goes from record to record by their
 * declared sizes, wraps each in a short-lived view and asks that view whether its counts, offsets
 * and bitmaps stay in bounds. The view tests a minimum size for the record type first and then the
 * checks particular to that type. The converter gets a private copy of the bytes, and its C buffer
 * is copied into a byte array and freed. Rejected input and a failed conversion raise the same
 * error.
 */
#include "foundation/graphics/Ext_EmfToSvg.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Emf2SvgLibrary.h"
#include "foundation/graphics/Ext_Pictures.h"

#include <uemf.h>

#include <QByteArray>
#include <QtEndian>

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace ExtEmfToSvgDetail {

// The value the header record's dSignature field must hold, compared after reading it as a
// little-endian word like the other fields.
constexpr uint32_t EmfSignature = 0x464D4520;
// "EMF+" at the start of a comment's data.
constexpr uint32_t EmfPlusIdent = 0x2B464D45;
// The record header of EMF+ records inside a comment: type, flags, size, data size.
constexpr uint32_t EmfPlusRecordHeader = 12;
// Run-length encoded bitmaps are expanded to their full size whatever their data says.
constexpr uint64_t MaxRunLengthPixels = uint64_t(1) << 26;

// Checks no bounds: the caller makes sure that four bytes exist at offset. The address need not be
// aligned, as qFromLittleEndian reads from any byte position.
uint32_t Word32At(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<uint32_t>(data.constData() + offset);
}

// The converter hands out its text in a C buffer, so the owning pointer must release it with free
// and not with delete.
struct FreeDeleter
{
    void operator()(char* p) const { std::free(p); }
};

// One record of the metafile: its fields are read within the record, and every count and
// offset the converter follows is checked against the record in 64-bit arithmetic.
class TEmfRecord
{
public:
    // Reads the type and size words at once, so at least eight bytes must exist at offset. FSize
    // is the size the record declares, not yet compared with the data; the caller does that before
    // it calls Valid. The record keeps a reference to the array, which must outlive it.
    TEmfRecord(const QByteArray& data, qsizetype offset)
        : FData(data), FOffset(offset), FType(Word32At(data, offset)), FSize(Word32At(data, offset + 4))
    {
    }

    uint32_t Type() const { return FType; }
    // True when the record is large enough for its type and its variable parts stay in bounds.
    // Meaningful only once the declared size is known to lie within the data.
    bool Valid() const;

private:
    // A field of the record; 0 beyond its end (Fits is checked first where it matters).
    uint32_t U32(uint64_t at) const { return at + 4 <= FSize ? Word32At(FData, FOffset + qsizetype(at)) : 0; }
    // Like U32, gives 0 beyond the end of the record. The position is 64 bits wide because it may
    // come from a 32-bit field: 0xFFFFFFFF + 2 would wrap to 1 in 32 bits and pass the test.
    uint16_t U16(uint64_t at) const
    {
        return at + 2 <= FSize ? qFromLittleEndian<uint16_t>(FData.constData() + FOffset + qsizetype(at)) : 0;
    }
    // Subtracts instead of adding, so no sum can overflow. In a record of 100 bytes, 10 bytes at
    // 90 fit and 11 do not; 0 bytes at 100 fit, but at 101 even 0 bytes fail.
    bool Fits(uint64_t at, uint64_t bytes) const { return at <= FSize && bytes <= FSize - at; }
    // A 16-bit zero from at before the end of the data.
    bool TerminatedBefore(uint64_t at, uint64_t end) const;

    // The checks by kind of record. They read counts through U32 and U16 and widen them to 64 bits
    // before multiplying, so that a huge count gives a huge product and fails Fits instead of
    // wrapping to a small one.
    bool HeaderValid() const;
    bool PointsValid(uint64_t pointSize) const;
    bool PolyPointsValid(uint64_t pointSize) const;
    bool TextValid(bool wide) const;
    bool SmallTextValid() const;
    bool CommentValid() const;
    bool RegionValid(uint64_t countAt, uint64_t regionAt) const;
    bool BitmapValid(uint64_t offBmiAt, uint64_t cbBmiAt, uint64_t offBitsAt, uint64_t cbBitsAt) const;
    // The source bitmap, the mask bitmap and the bitmap of a brush or pen of a record structure.
    template <typename TRecord> bool SourceBitmapValid() const
    {
        return BitmapValid(offsetof(TRecord, offBmiSrc), offsetof(TRecord, cbBmiSrc),
                           offsetof(TRecord, offBitsSrc), offsetof(TRecord, cbBitsSrc));
    }
    template <typename TRecord> bool MaskBitmapValid() const
    {
        return BitmapValid(offsetof(TRecord, offBmiMask), offsetof(TRecord, cbBmiMask),
                           offsetof(TRecord, offBitsMask), offsetof(TRecord, cbBitsMask));
    }
    template <typename TRecord> bool ObjectBitmapValid() const
    {
        return BitmapValid(offsetof(TRecord, offBmi), offsetof(TRecord, cbBmi), offsetof(TRecord, offBits),
                           offsetof(TRecord, cbBits));
    }
    bool GradientValid() const;

    const QByteArray& FData;
    qsizetype FOffset;
    uint32_t FType;
    uint32_t FSize;
};

// Reads the data directly and not through U16, because the header check passes an end behind the
// record, where U16 would give 0 and look like a terminator. The caller keeps end within the data.
bool TEmfRecord::TerminatedBefore(uint64_t at, uint64_t end) const
{
    for (uint64_t i = at; i + 2 <= end; i += 2) {
        if (qFromLittleEndian<uint16_t>(FData.constData() + FOffset + qsizetype(i)) == 0)
            return true;
    }
    return false;
}

// The description: two texts, each ended by a zero. The converter reads nDescription characters
// at its offset, then as many again behind the first text's zero; that second read may reach into
// the following records, but never past the data.
bool TEmfRecord::HeaderValid() const
{
    const uint64_t count = U32(offsetof(U_EMRHEADER, nDescription));
    const uint64_t offset = U32(offsetof(U_EMRHEADER, offDescription));
    // An offset of 0 means that there is no description. Any other offset must point behind the
    // smallest fixed header, or the text would overlap the header's own fields.
    if (offset == 0)
        return true;
    if (offset < U_SIZE_EMRHEADER_MIN || !Fits(offset, 2 * count))
        return false;
    // Finds the zero of the first text, wherever it lies in the record; count does not limit this
    // search. With the text at 100 and three characters, the zero is at 106 and the second text
    // starts at 108.
    uint64_t first = offset;
    while (first + 2 <= FSize && U16(first) != 0)
        first += 2;
    if (first + 2 > FSize)
        return false;
    const uint64_t second = first + 2;
    // Counted from the start of the record, like the other positions here. With a count of 10 and
    // the second text at 108, the data must reach at least to 128.
    const uint64_t dataEnd = uint64_t(FData.size() - FOffset);
    if (second > dataEnd || 2 * count > dataEnd - second)
        return false;
    // A count of 0 gives the second text no length to check, so a zero must end it before the data
    // does.
    return count > 0 || TerminatedBefore(second, dataEnd);
}

// The structure with 32-bit points serves the 16-bit and the type-byte variants too, as their
// count and first point lie at the same places; only pointSize differs. Three points of 8 bytes
// need 24 bytes from aptl on.
bool TEmfRecord::PointsValid(uint64_t pointSize) const
{
    return Fits(offsetof(U_EMRPOLYLINE, aptl), uint64_t(U32(offsetof(U_EMRPOLYLINE, cptl))) * pointSize);
}

// The counts of all polygons, then their points; the converter walks the points by the counts.
bool TEmfRecord::PolyPointsValid(uint64_t pointSize) const
{
    const uint64_t polygons = U32(offsetof(U_EMRPOLYPOLYLINE, nPolys));
    const uint64_t points = U32(offsetof(U_EMRPOLYPOLYLINE, cptl));
    const uint64_t counts = offsetof(U_EMRPOLYPOLYLINE, aPolyCounts);
    // Must come before the loop: it limits the number of polygons to what the record can hold, so
    // the loop is bounded and reads real counts.
    if (!Fits(counts, 4 * polygons + points * pointSize))
        return false;
    uint64_t total = 0;
    for (uint64_t i = 0; i < polygons; ++i)
        total += U32(counts + 4 * i);
    // The counts may add up to less than the stored points, but not to more. Counts of 3 and 4
    // pass with 7 points; 3 and 5 would lead the converter one point too far.
    return total <= points;
}

bool TEmfRecord::TextValid(bool wide) const
{
    constexpr uint64_t text = offsetof(U_EMREXTTEXTOUTW, emrtext);
    const uint64_t chars = U32(text + offsetof(U_EMRTEXT, nChars));
    const uint64_t options = U32(text + offsetof(U_EMRTEXT, fOptions));
    // The offset of the character spacing is stored behind the fixed part, and behind the
    // rectangle too unless the options say that there is none. The field's place must therefore be
    // worked out before it can be read.
    const uint64_t offDxAt = sizeof(U_EMREXTTEXTOUTW) + ((options & U_ETO_NO_RECT) ? 0 : sizeof(U_RECTL));
    if (!Fits(offDxAt, 4))
        return false;
    // The string takes one or two bytes a character, the spacing four. Without characters the
    // spacing offset is not followed, so its value does not matter; the string offset must still
    // not point beyond the record.
    return Fits(U32(text + offsetof(U_EMRTEXT, offString)), chars * (wide ? 2 : 1)) &&
           (chars == 0 || Fits(U32(offDxAt), 4 * chars));
}

bool TEmfRecord::SmallTextValid() const
{
    const uint64_t chars = U32(offsetof(U_EMRSMALLTEXTOUT, cChars));
    const uint64_t options = U32(offsetof(U_EMRSMALLTEXTOUT, fuOptions));
    // This record stores no offset to its text: the characters follow the fixed part directly, or
    // the rectangle when there is one. Their width comes from the options and not from the record
    // type.
    const uint64_t text = sizeof(U_EMRSMALLTEXTOUT) + ((options & U_ETO_NO_RECT) ? 0 : sizeof(U_RECTL));
    return Fits(text, chars * ((options & U_ETO_SMALL_CHARS) ? 1 : 2));
}

// The data, and in an EMF+ comment the framing of the EMF+ records it holds.
bool TEmfRecord::CommentValid() const
{
    constexpr uint64_t data = offsetof(U_EMRCOMMENT, Data);
    const uint64_t bytes = U32(offsetof(U_EMRCOMMENT, cbData));
    if (!Fits(data, bytes))
        return false;
    // A comment too short for an identifier, or with another one, holds no EMF+ records, and its
    // bytes need no further check.
    if (bytes < 4 || U32(data) != EmfPlusIdent)
        return true;
    const uint64_t end = data + bytes;
    uint64_t at = data + 4;
    // The EMF+ records must fill the comment exactly. With 40 bytes of data, 36 remain behind the
    // identifier, and records of 12 and 24 bytes end right at its end; a rest of 1 to 11 bytes is
    // refused.
    while (at < end) {
        if (end - at < EmfPlusRecordHeader)
            return false;
        const uint64_t size = U32(at + 4);
        const uint64_t dataSize = U32(at + 8);
        // The size includes the 12-byte header, so the minimum also makes every pass move forward.
        // The data size counts only what follows the header and may be smaller than the room
        // there.
        if (size < EmfPlusRecordHeader || size % 4 != 0 || size > end - at ||
            dataSize > size - EmfPlusRecordHeader)
            return false;
        at += size;
    }
    return true;
}

// Region data: its header and as many rectangles as it counts.
bool TEmfRecord::RegionValid(uint64_t countAt, uint64_t regionAt) const
{
    const uint64_t bytes = U32(countAt);
    // Selecting a clip region in copy mode without region data removes the clipping, so this one
    // case needs no region. An empty region in another record or mode is refused below.
    if (bytes == 0 && FType == U_EMR_EXTSELECTCLIPRGN &&
        U32(offsetof(U_EMREXTSELECTCLIPRGN, iMode)) == U_RGN_COPY)
        return true;
    if (bytes < sizeof(U_RGNDATAHEADER) || !Fits(regionAt, bytes))
        return false;
    const uint64_t rectangles = U32(regionAt + offsetof(U_RGNDATAHEADER, nCount));
    // The subtraction cannot go below zero, as bytes was checked against the header size above.
    // With 64 bytes of region data, 32 remain behind the 32-byte header, enough for two rectangles
    // of 16 bytes.
    return rectangles * sizeof(U_RECTL) <= bytes - sizeof(U_RGNDATAHEADER);
}

// A device-independent bitmap: its header, colour table and pixels within the record, in a
// layout the converter decodes; none at all (no header size) is fine.
bool TEmfRecord::BitmapValid(uint64_t offBmiAt, uint64_t cbBmiAt, uint64_t offBitsAt, uint64_t cbBitsAt) const
{
    const uint64_t info = U32(offBmiAt);
    const uint64_t infoBytes = U32(cbBmiAt);
    const uint64_t bits = U32(offBitsAt);
    const uint64_t bitBytes = U32(cbBitsAt);
    // Without a bitmap header the other three fields are ignored, whatever they hold. This lets
    // raster records without a source or mask pass.
    if (infoBytes == 0)
        return true;
    if (infoBytes < sizeof(U_BITMAPINFOHEADER) || !Fits(info, infoBytes) || !Fits(bits, bitBytes))
        return false;
    const uint64_t headerSize = U32(info + offsetof(U_BITMAPINFOHEADER, biSize));
    const auto width = static_cast<int32_t>(U32(info + offsetof(U_BITMAPINFOHEADER, biWidth)));
    const auto height = static_cast<int32_t>(U32(info + offsetof(U_BITMAPINFOHEADER, biHeight)));
    const uint64_t bitCount = U16(info + offsetof(U_BITMAPINFOHEADER, biBitCount));
    const uint32_t compression = U32(info + offsetof(U_BITMAPINFOHEADER, biCompression));
    const uint64_t coloursUsed = U32(info + offsetof(U_BITMAPINFOHEADER, biClrUsed));
    // A header larger than its block would make the subtraction for the colour table wrap. A
    // negative height marks rows stored from the top down and is allowed, except INT32_MIN, which
    // has no positive counterpart in 32 bits.
    if (headerSize < sizeof(U_BITMAPINFOHEADER) || headerSize > infoBytes || width <= 0 || height == 0 ||
        height == INT32_MIN)
        return false;
    const uint64_t rows = uint64_t(height < 0 ? -int64_t(height) : int64_t(height));
    const uint64_t pixels = uint64_t(width) * rows;
    // A colour count of 0 stands for the full table of a palette bitmap: 256 entries at 8 bits,
    // none at 24. An 8-bit bitmap with a 40-byte header thus needs at least 40 + 1024 bytes of
    // header block.
    uint64_t colours = coloursUsed != 0 ? coloursUsed : (bitCount <= 8 ? uint64_t(1) << bitCount : 0);
    // With the basic header the three colour masks follow it and take as much room as three colour
    // entries; larger headers hold the masks themselves.
    if (compression == U_BI_BITFIELDS && headerSize == sizeof(U_BITMAPINFOHEADER))
        colours += 3;
    if (colours * 4 > infoBytes - headerSize)
        return false;
    switch (compression) {
    case U_BI_RGB:
    case U_BI_BITFIELDS: {
        if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
            bitCount != 32)
            return false;
        // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, and (120 + 31)
        // / 32 * 4 gives 16 bytes. Even the largest width and height keep stride * rows below
        // 2^64.
        const uint64_t stride = (uint64_t(width) * bitCount + 31) / 32 * 4;
        return stride * rows <= bitBytes;
    }
    // The size of run-length data says nothing about the size of the picture, so the pixels are
    // limited instead, to 2^26, as in a picture of 8192 by 8192. Each encoding goes with one bit
    // depth only.
    case U_BI_RLE8:
        return bitCount == 8 && pixels <= MaxRunLengthPixels;
    case U_BI_RLE4:
        return bitCount == 4 && pixels <= MaxRunLengthPixels;
    // Holds a complete compressed picture, so the stride rule does not apply and only its presence
    // is asked for.
    case U_BI_JPEG:
    case U_BI_PNG:
        return bitBytes > 0;
    default:
        return false;
    }
}

// Vertices, then gradient objects whose corners index them.
bool TEmfRecord::GradientValid() const
{
    const uint64_t vertices = U32(offsetof(U_EMRGRADIENTFILL, nTriVert));
    const uint64_t objects = U32(offsetof(U_EMRGRADIENTFILL, nGradObj));
    const uint32_t mode = U32(offsetof(U_EMRGRADIENTFILL, ulMode));
    // A triangle has three corner indices, a rectangle two, each of four bytes. Four vertices of
    // 16 bytes and two triangles need 64 + 24 bytes behind the fixed part.
    const uint64_t corners = mode == U_GRADIENT_FILL_TRIANGLE ? 3 : 2;
    const uint64_t first = sizeof(U_EMRGRADIENTFILL) + vertices * sizeof(U_TRIVERTEX);
    if (!Fits(sizeof(U_EMRGRADIENTFILL), vertices * sizeof(U_TRIVERTEX) + objects * corners * 4))
        return false;
    // The size check above bounds this loop. An index equal to the number of vertices is already
    // outside: with four vertices, 0 to 3 are allowed.
    for (uint64_t i = 0; i < objects * corners; ++i) {
        if (U32(first + 4 * i) >= vertices)
            return false;
    }
    return true;
}

// The smallest size of a record the converter reads as a fixed structure; 8 for the others.
uint64_t MinimumSize(uint32_t type)
{
    switch (type) {
    case U_EMR_HEADER:
        return U_SIZE_EMRHEADER_MIN;
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
        return U_SIZE_EMRPOLYLINE;
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
        return U_SIZE_EMRPOLYPOLYLINE;
    case U_EMR_SETWINDOWEXTEX:
    case U_EMR_SETWINDOWORGEX:
    case U_EMR_SETVIEWPORTEXTEX:
    case U_EMR_SETVIEWPORTORGEX:
    case U_EMR_SETBRUSHORGEX:
        return U_SIZE_EMRSETWINDOWEXTEX;
    case U_EMR_EOF:
        return U_SIZE_EMREOF;
    case U_EMR_SETPIXELV:
        return U_SIZE_EMRSETPIXELV;
    case U_EMR_SETMAPPERFLAGS:
        return U_SIZE_EMRSETMAPPERFLAGS;
    // Records with a single 32-bit parameter share one size.
    case U_EMR_SETMAPMODE:
    case U_EMR_SETBKMODE:
    case U_EMR_SETPOLYFILLMODE:
    case U_EMR_SETROP2:
    case U_EMR_SETSTRETCHBLTMODE:
    case U_EMR_SETTEXTALIGN:
    case U_EMR_SELECTCLIPPATH:
    case U_EMR_SETICMMODE:
    case U_EMR_SETLAYOUT:
    case U_EMR_RESTOREDC:
    case U_EMR_SETARCDIRECTION:
    case U_EMR_SETMITERLIMIT:
    case U_EMR_SELECTPALETTE:
    case U_EMR_SETCOLORSPACE:
    case U_EMR_DELETECOLORSPACE:
        return U_SIZE_EMRSETMAPMODE;
    case U_EMR_SETCOLORADJUSTMENT:
        return U_SIZE_EMRSETCOLORADJUSTMENT;
    case U_EMR_SETTEXTCOLOR:
    case U_EMR_SETBKCOLOR:
        return U_SIZE_EMRSETTEXTCOLOR;
    case U_EMR_OFFSETCLIPRGN:
    case U_EMR_MOVETOEX:
    case U_EMR_LINETO:
        return U_SIZE_EMRMOVETOEX;
    case U_EMR_EXCLUDECLIPRECT:
    case U_EMR_INTERSECTCLIPRECT:
        return U_SIZE_EMREXCLUDECLIPRECT;
    case U_EMR_SCALEVIEWPORTEXTEX:
    case U_EMR_SCALEWINDOWEXTEX:
        return U_SIZE_EMRSCALEVIEWPORTEXTEX;
    case U_EMR_SETWORLDTRANSFORM:
        return U_SIZE_EMRSETWORLDTRANSFORM;
    case U_EMR_MODIFYWORLDTRANSFORM:
        return U_SIZE_EMRMODIFYWORLDTRANSFORM;
    case U_EMR_SELECTOBJECT:
    case U_EMR_DELETEOBJECT:
        return U_SIZE_EMRSELECTOBJECT;
    case U_EMR_CREATEPEN:
        return U_SIZE_EMRCREATEPEN;
    case U_EMR_CREATEBRUSHINDIRECT:
        return U_SIZE_EMRCREATEBRUSHINDIRECT;
    case U_EMR_ANGLEARC:
        return U_SIZE_EMRANGLEARC;
    // The path records carry only a bounding rectangle and so have the size of an ellipse record.
    case U_EMR_ELLIPSE:
    case U_EMR_RECTANGLE:
    case U_EMR_FILLPATH:
    case U_EMR_STROKEANDFILLPATH:
    case U_EMR_STROKEPATH:
        return U_SIZE_EMRELLIPSE;
    case U_EMR_ROUNDRECT:
        return U_SIZE_EMRROUNDRECT;
    case U_EMR_ARC:
    case U_EMR_CHORD:
    case U_EMR_PIE:
    case U_EMR_ARCTO:
        return U_SIZE_EMRARC;
    case U_EMR_CREATEPALETTE:
        return U_SIZE_EMRCREATEPALETTE;
    case U_EMR_SETPALETTEENTRIES:
        return U_SIZE_EMRSETPALETTEENTRIES;
    case U_EMR_RESIZEPALETTE:
        return U_SIZE_EMRRESIZEPALETTE;
    case U_EMR_EXTFLOODFILL:
        return U_SIZE_EMREXTFLOODFILL;
    case U_EMR_POLYDRAW:
        return U_SIZE_EMRPOLYDRAW;
    case U_EMR_COMMENT:
        return U_SIZE_EMRCOMMENT;
    case U_EMR_FILLRGN:
        return U_SIZE_EMRFILLRGN;
    case U_EMR_FRAMERGN:
        return U_SIZE_EMRFRAMERGN;
    case U_EMR_INVERTRGN:
    case U_EMR_PAINTRGN:
        return U_SIZE_EMRINVERTRGN;
    case U_EMR_EXTSELECTCLIPRGN:
        return U_SIZE_EMREXTSELECTCLIPRGN;
    case U_EMR_BITBLT:
        return U_SIZE_EMRBITBLT;
    case U_EMR_STRETCHBLT:
        return U_SIZE_EMRSTRETCHBLT;
    case U_EMR_MASKBLT:
        return U_SIZE_EMRMASKBLT;
    case U_EMR_PLGBLT:
        return U_SIZE_EMRPLGBLT;
    case U_EMR_SETDIBITSTODEVICE:
        return U_SIZE_EMRSETDIBITSTODEVICE;
    case U_EMR_STRETCHDIBITS:
        return U_SIZE_EMRSTRETCHDIBITS;
    case U_EMR_EXTCREATEFONTINDIRECTW:
        return U_SIZE_EMREXTCREATEFONTINDIRECTW_LOGFONT;
    case U_EMR_EXTTEXTOUTA:
    case U_EMR_EXTTEXTOUTW:
        return U_SIZE_EMREXTTEXTOUTW;
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
        return U_SIZE_EMRPOLYLINE16;
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16:
        return U_SIZE_EMRPOLYPOLYLINE16;
    case U_EMR_POLYDRAW16:
        return U_SIZE_EMRPOLYDRAW16;
    case U_EMR_CREATEMONOBRUSH:
        return U_SIZE_EMRCREATEMONOBRUSH;
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
        return U_SIZE_EMRCREATEDIBPATTERNBRUSHPT;
    case U_EMR_EXTCREATEPEN:
        return U_SIZE_EMREXTCREATEPEN;
    case U_EMR_CREATECOLORSPACE:
        return U_SIZE_EMRCREATECOLORSPACE;
    case U_EMR_PIXELFORMAT:
        return U_SIZE_EMRPIXELFORMAT;
    case U_EMR_SMALLTEXTOUT:
        return U_SIZE_EMRSMALLTEXTOUT;
    case U_EMR_ALPHABLEND:
        return U_SIZE_EMRALPHABLEND;
    case U_EMR_TRANSPARENTBLT:
        return U_SIZE_EMRTRANSPARENTBLT;
    case U_EMR_GRADIENTFILL:
        return U_SIZE_EMRGRADIENTFILL;
    case U_EMR_CREATECOLORSPACEW:
        return U_SIZE_EMRCREATECOLORSPACEW;
    default:
        // The type and size words alone. Valid has no case for these types either, so they pass on
        // their framing.
        return 8;
    }
}

bool TEmfRecord::Valid() const
{
    // Must come first: a field beyond the end reads as 0, so in a record cut short a missing count
    // would pass for an empty list.
    if (FSize < MinimumSize(FType))
        return false;
    switch (FType) {
    case U_EMR_HEADER:
        return HeaderValid();
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
        return PointsValid(sizeof(U_POINTL));
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
        return PointsValid(sizeof(U_POINT16));
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
        return PolyPointsValid(sizeof(U_POINTL));
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16:
        return PolyPointsValid(sizeof(U_POINT16));
    // Points, then one type byte per point.
    case U_EMR_POLYDRAW:
        return PointsValid(sizeof(U_POINTL) + 1);
    case U_EMR_POLYDRAW16:
        return PointsValid(sizeof(U_POINT16) + 1);
    case U_EMR_EOF: {
        // The palette offset is followed only when there are entries; most files end without a
        // palette.
        const uint64_t entries = U32(offsetof(U_EMREOF, cbPalEntries));
        return entries == 0 || Fits(U32(offsetof(U_EMREOF, offPalEntries)), 4 * entries);
    }
    case U_EMR_CREATEPALETTE:
        return Fits(
            offsetof(U_EMRCREATEPALETTE, lgpl) + offsetof(U_LOGPALETTE, palPalEntry),
            4 * uint64_t(U16(offsetof(U_EMRCREATEPALETTE, lgpl) + offsetof(U_LOGPALETTE, palNumEntries))));
    case U_EMR_SETPALETTEENTRIES:
        return Fits(offsetof(U_EMRSETPALETTEENTRIES, aPalEntries),
                    4 * uint64_t(U32(offsetof(U_EMRSETPALETTEENTRIES, cEntries))));
    case U_EMR_COMMENT:
        return CommentValid();
    case U_EMR_FILLRGN:
        return RegionValid(offsetof(U_EMRFILLRGN, cbRgnData), offsetof(U_EMRFILLRGN, RgnData));
    case U_EMR_FRAMERGN:
        return RegionValid(offsetof(U_EMRFRAMERGN, cbRgnData), offsetof(U_EMRFRAMERGN, RgnData));
    case U_EMR_INVERTRGN:
    case U_EMR_PAINTRGN:
        return RegionValid(offsetof(U_EMRINVERTRGN, cbRgnData), offsetof(U_EMRINVERTRGN, RgnData));
    case U_EMR_EXTSELECTCLIPRGN:
        return RegionValid(offsetof(U_EMREXTSELECTCLIPRGN, cbRgnData),
                           offsetof(U_EMREXTSELECTCLIPRGN, RgnData));
    case U_EMR_BITBLT:
        return SourceBitmapValid<U_EMRBITBLT>();
    case U_EMR_STRETCHBLT:
        return SourceBitmapValid<U_EMRSTRETCHBLT>();
    // Source and mask are checked separately, and each may be absent.
    case U_EMR_MASKBLT:
        return SourceBitmapValid<U_EMRMASKBLT>() && MaskBitmapValid<U_EMRMASKBLT>();
    case U_EMR_PLGBLT:
        return SourceBitmapValid<U_EMRPLGBLT>() && MaskBitmapValid<U_EMRPLGBLT>();
    case U_EMR_SETDIBITSTODEVICE:
        return SourceBitmapValid<U_EMRSETDIBITSTODEVICE>();
    case U_EMR_STRETCHDIBITS:
        return SourceBitmapValid<U_EMRSTRETCHDIBITS>();
    case U_EMR_ALPHABLEND:
        return SourceBitmapValid<U_EMRALPHABLEND>();
    case U_EMR_TRANSPARENTBLT:
        return SourceBitmapValid<U_EMRTRANSPARENTBLT>();
    // Both brush records keep their bitmap fields at the same places, so one structure serves for
    // both.
    case U_EMR_CREATEMONOBRUSH:
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
        return ObjectBitmapValid<U_EMRCREATEMONOBRUSH>();
    // A pen may have a bitmap for its pattern and a list of dash lengths; the bitmap may be
    // absent, and a list of 0 entries needs no bytes.
    case U_EMR_EXTCREATEPEN:
        return ObjectBitmapValid<U_EMREXTCREATEPEN>() &&
               Fits(offsetof(U_EMREXTCREATEPEN, elp) + offsetof(U_EXTLOGPEN, elpStyleEntry),
                    4 * uint64_t(
                            U32(offsetof(U_EMREXTCREATEPEN, elp) + offsetof(U_EXTLOGPEN, elpNumEntries))));
    // The face name is read up to its zero.
    case U_EMR_EXTCREATEFONTINDIRECTW:
        return TerminatedBefore(offsetof(U_EMREXTCREATEFONTINDIRECTW, elfw) + offsetof(U_LOGFONT, lfFaceName),
                                FSize);
    case U_EMR_EXTTEXTOUTA:
        return TextValid(false);
    case U_EMR_EXTTEXTOUTW:
        return TextValid(true);
    case U_EMR_SMALLTEXTOUT:
        return SmallTextValid();
    case U_EMR_GRADIENTFILL:
        return GradientValid();
    default:
        return true;
    }
}

} // namespace ExtEmfToSvgDetail

bool Ext_IsWellFormedEmf(const QByteArray& emf)
{
    using namespace ExtEmfToSvgDetail;
    const qsizetype length = emf.size();
    // The length is tested first, because the word reads check no bounds themselves.
    if (length < qsizetype(U_SIZE_EMRHEADER_MIN) || Word32At(emf, 0) != U_EMR_HEADER ||
        Word32At(emf, offsetof(U_EMRHEADER, dSignature)) != EmfSignature)
        return false;
    qsizetype offset = 0;
    // Eight bytes are needed for the type and size words. The offset never passes the length,
    // since each size is compared with the remaining bytes before it is added.
    while (length - offset >= 8) {
        const TEmfRecord record(emf, offset);
        const uint32_t size = Word32At(emf, offset + 4);
        // A size of 0 would keep the walk on the same record for ever. This test must also precede
        // Valid, whose checks take the declared size as lying within the data.
        if (size < 8 || size % 4 != 0 || size > uint64_t(length - offset))
            return false;
        // One header, at the start.
        if ((record.Type() == U_EMR_HEADER) != (offset == 0) || !record.Valid())
            return false;
        // Ends the walk with success; bytes behind the end-of-file record are not looked at.
        if (record.Type() == U_EMR_EOF)
            return true;
        offset += size;
    }
    // The data ran out before an end-of-file record was found.
    return false;
}

QByteArray Ext_EmfToSvg(const QByteArray& emf)
{
    using namespace ExtEmfToSvgDetail;
    if (!Ext_IsWellFormedEmf(emf))
        throw Ext_InvalidMetafileError();
    // Shares the bytes at first; the non-const data() below makes the copy its own, so the
    // converter cannot change the caller's array.
    QByteArray input = emf;
    generatorOptions options{};
    // No name-space prefix: the converter leaks its prefixed copy of it on every call.
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = true;
    // Asks for a complete document with its svg element, not a fragment to be placed in another
    // one.
    options.svgDelimiter = true;
    char* out = nullptr;
    size_t outLength = 0;
    const int ok = Emf2SvgLibrary().emf2svg(input.data(), size_t(input.size()), &out, &outLength, &options);
    // Takes the buffer before the result is tested, so that it is freed on the error path too. The
    // returned array copies the text before the buffer goes.
    std::unique_ptr<char, FreeDeleter> owned(out);
    if (ok == 0 || !out || outLength == 0)
        throw Ext_InvalidMetafileError();
    return QByteArray(out, qsizetype(outLength));
}
