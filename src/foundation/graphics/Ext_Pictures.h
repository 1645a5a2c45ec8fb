#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <cstdint>

class EBorlexError;
class QIODevice;
class QImage;
class QPainter;
class QPicture;
class QRect;

// Picture file types, in the order of the file filters and of the file search.
enum TBorlexPictureType : uint8_t
{
    ptUnknown = 0,
    ptJPEG = 1,
    ptJPG = 2,
    ptBMP = 3,
    ptPNG = 4,
    ptTIFF = 5,
    ptICO = 6,
    ptPCX = 7,
    ptTIF = 8,
};
constexpr uint8_t PictureTypeCount = 8;

// Colour depth of a raster picture.
enum class TBorlexPixelFormat : uint8_t
{
    pfDevice,
    pf1bit,
    pf4bit,
    pf8bit,
    pf15bit,
    pf16bit,
    pf24bit,
    pf32bit,
};

// Raster operations of picture copies, with their stored Windows codes. Devices that cannot
// combine pixels (PDF, SVG, printers) draw every mode as a plain copy.
enum class TBorlexCopyMode : uint32_t
{
    cmSrcCopy = 0x00CC0020,
    cmSrcPaint = 0x00EE0086,
    cmSrcAnd = 0x008800C6,
    cmSrcInvert = 0x00660046,
    cmMergeCopy = 0x00C000CA,
    cmNotSrcCopy = 0x00330008,
    // Destination XNOR source: drawn twice, the destination is back.
    cmSrcXnor = 0x00990066,
};

// "JPEG", "JPG", ... by type; "UNKNOWN" for any other value.
QString PictureTypeName(uint8_t type);

// The file-dialog filter "Image (patterns)|patterns" of the ";"-separated patterns.
QString Ext_ImageFileFilter(const QString& patterns);
// File-dialog filters: vector and raster pictures (with the graphic-document type when asked),
// and raster pictures only.
QString Ext_PictureFileFilter(bool withGraphics);
QString Ext_RasterFileFilter();
// The first existing of the file itself and the file with the picture extensions; the case of
// a name on disk does not matter (stored names come from case-blind file systems). Empty when none.
QString FindPictureFileVariant(const QString& fileName, bool allTypes);

// The depth of an image (pf24bit for colour images without alpha, pf32bit with alpha).
TBorlexPixelFormat PixelFormatOf(const QImage& image);
void ConvertBitmapPixelFormat(QImage& bitmap, TBorlexPixelFormat format);
// The image as 32-bit ARGB with every pixel of the colour (alpha aside) fully transparent.
QImage Ext_WithTransparentColour(const QImage& image, QRgb colour);
// PNG of the picture as it is, or with white as transparent colour when whiteTransparent is set;
// a non-zero density (pixels per metre) is stored for both directions.
void SaveBitmapAsPNG(const QImage& bitmap, int32_t pixelsPerUnit, QIODevice& stream, bool whiteTransparent);
// Copies the bitmap from its origin into the rectangle, unscaled, with the raster operation.
void DrawBitmapROP(QPainter& painter, const QImage& bitmap, const QRect& rect, TBorlexCopyMode rop);
// Shrinks the rectangle to the aspect of a picture of that size, centred in the original; a
// picture without extent leaves the rectangle unchanged.
void FitRectToAspect(double height, double width, QRect& rect);

// Metafiles made by the program are written as SVG.
void MetafileToSVG(const QPicture& metafile, QIODevice& stream);
void SaveMetafileAsSVG(const QPicture& metafile, const QString& fileName);

// The first 22 bytes are an Aldus placeable metafile header with a correct checksum.
bool Ext_IsPlaceableMetafileHeader(const QByteArray& data);
// The exclusive-or of the first ten 16-bit words of a placeable header.
uint16_t Ext_PlaceableMetafileChecksum(const QByteArray& header);
EBorlexError Ext_InvalidMetafileError();
