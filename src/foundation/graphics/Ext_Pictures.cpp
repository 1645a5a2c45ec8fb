/*
 * Gathers the picture helpers: names, dialog filters and disk search for picture files, colour
 * depth and transparency of raster images, drawing and fitting, SVG output and the check of
 * placeable metafile headers. The functions keep no state between calls. Filters and search both
 * walk the type numbers through PictureTypeName, so its table decides which raster types are
 * offered and in which order they are tried. Failed writes are raised as EBorlexError, while a
 * search without result gives an empty string.
 */
#include "foundation/graphics/Ext_Pictures.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPicture>
#include <QSvgGenerator>
#include <QtEndian>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ExtPicturesDetail {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr qsizetype PlaceableHeaderSize = 22;

QString RasterPatterns()
{
    QStringList patterns;
    for (uint8_t type = 1; type <= PictureTypeCount; ++type)
        patterns.append(u"*."_s + PictureTypeName(type).toLower());
    return patterns.join(u';');
}

// Tries the exact name first and searches the folder only when that fails. If "pics/LOGO.WMF" is
// stored as "logo.wmf", the five characters "pics/" are kept and the result is "pics/logo.wmf".
QString ExistingVariant(const QString& fileName)
{
    if (QFileInfo(fileName).isFile())
        return fileName;
    const QFileInfo info(fileName);
    const QString found = Ext_FindSystemLibraryFile(info.path(), info.fileName());
    if (found.isEmpty())
        return QString();
    // Keep the caller's folder text; only the name takes the case found on disk.
    return fileName.left(fileName.size() - info.fileName().size()) + QFileInfo(found).fileName();
}

QPainter::CompositionMode CompositionOf(TBorlexCopyMode rop)
{
    switch (rop) {
    case TBorlexCopyMode::cmSrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case TBorlexCopyMode::cmSrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case TBorlexCopyMode::cmSrcInvert:
        return QPainter::RasterOp_SourceXorDestination;
    case TBorlexCopyMode::cmNotSrcCopy:
        return QPainter::RasterOp_NotSource;
    case TBorlexCopyMode::cmSrcXnor:
        return QPainter::RasterOp_NotSourceXorDestination;
    // cmMergeCopy is drawn like a plain copy. Values outside the enumeration also end at the
    // return below the switch.
    case TBorlexCopyMode::cmSrcCopy:
    case TBorlexCopyMode::cmMergeCopy:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

} // namespace ExtPicturesDetail

QString PictureTypeName(uint8_t type)
{
    // Indexed by type - 1, so the order must follow TBorlexPictureType and the length must be
    // PictureTypeCount.
    static const char16_t* const names[] = {u"JPEG", u"JPG", u"BMP", u"PNG", u"TIFF", u"ICO", u"PCX", u"TIF"};
    if (type < 1 || type > PictureTypeCount)
        return u"UNKNOWN"_s;
    return QString::fromUtf16(names[type - 1]);
}

QString Ext_ImageFileFilter(const QString& patterns)
{
    return LocalizedString(1200) + u" ("_s + patterns + u")|"_s + patterns;
}

QString Ext_PictureFileFilter(bool withGraphics)
{
    using namespace ExtPicturesDetail;
    QString patterns = u"*.wmf;*.emf"_s;
    if (withGraphics)
        patterns += u";*.wgf"_s;
    return Ext_ImageFileFilter(patterns + u';' + RasterPatterns());
}

QString Ext_RasterFileFilter()
{
    using namespace ExtPicturesDetail;
    return Ext_ImageFileFilter(RasterPatterns());
}

QString FindPictureFileVariant(const QString& fileName, bool allTypes)
{
    using namespace ExtPicturesDetail;
    if (fileName.isEmpty())
        return QString();
    // The order is the priority: when the file itself is absent, a vector picture of the same base
    // name wins over a raster one.
    QStringList extensions = {u".WMF"_s, u".EMF"_s, u".WGF"_s};
    if (allTypes) {
        for (uint8_t type = 1; type <= PictureTypeCount; ++type)
            extensions.append(u'.' + PictureTypeName(type));
    } else {
        extensions.append({u".JPG"_s, u".BMP"_s});
    }
    QString found = ExistingVariant(fileName);
    for (qsizetype i = 0; found.isEmpty() && i < extensions.size(); ++i)
        found = ExistingVariant(ChangeFileExtension(fileName, extensions.at(i)));
    return found;
}

// Goes by the stored bits of a pixel, so RGB32 and RGBX8888 count as pf32bit although they carry
// no alpha. pf4bit is never returned, and a null image gives pfDevice.
TBorlexPixelFormat PixelFormatOf(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return TBorlexPixelFormat::pf1bit;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
        return TBorlexPixelFormat::pf8bit;
    case QImage::Format_RGB555:
        return TBorlexPixelFormat::pf15bit;
    case QImage::Format_RGB16:
        return TBorlexPixelFormat::pf16bit;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        return TBorlexPixelFormat::pf24bit;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB32:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGBX8888:
        return TBorlexPixelFormat::pf32bit;
    default:
        return TBorlexPixelFormat::pfDevice;
    }
}

void ConvertBitmapPixelFormat(QImage& bitmap, TBorlexPixelFormat format)
{
    // An image that already has the depth keeps its exact layout: a Grayscale8 image asked for
    // pf8bit stays greyscale.
    if (bitmap.isNull() || PixelFormatOf(bitmap) == format)
        return;
    switch (format) {
    case TBorlexPixelFormat::pf1bit:
        bitmap = bitmap.convertToFormat(QImage::Format_Mono);
        break;
    case TBorlexPixelFormat::pf4bit: {
        // No 4-bit layout exists here: 8-bit indices limited to the 16 colours of a 4-bit palette.
        QList<QRgb> palette;
        for (int i = 0; i < 16; ++i) {
            // Bits 4, 2 and 1 of the index switch red, green and blue on, and bit 8 makes them
            // bright: 1 is (0, 0, 128), 12 is (255, 0, 0).
            const int level = (i & 8) ? 255 : 128;
            palette.append(qRgb((i & 4) ? level : 0, (i & 2) ? level : 0, (i & 1) ? level : 0));
        }
        // Index 8 has no colour bit, so the loop made it a second black; light grey takes its
        // place.
        palette[8] = qRgb(192, 192, 192);
        bitmap = bitmap.convertToFormat(QImage::Format_Indexed8, palette);
        break;
    }
    case TBorlexPixelFormat::pf8bit:
        bitmap = bitmap.convertToFormat(QImage::Format_Indexed8);
        break;
    case TBorlexPixelFormat::pf15bit:
        bitmap = bitmap.convertToFormat(QImage::Format_RGB555);
        break;
    case TBorlexPixelFormat::pf16bit:
        bitmap = bitmap.convertToFormat(QImage::Format_RGB16);
        break;
    case TBorlexPixelFormat::pf32bit:
        bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
        break;
    // pf24bit and pfDevice both end here, and any alpha is lost.
    default:
        bitmap = bitmap.convertToFormat(QImage::Format_RGB888);
        break;
    }
}

QImage Ext_WithTransparentColour(const QImage& image, QRgb colour)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // The comparison leaves out the alpha byte but is otherwise exact: with white as the key,
    // 0xFFFEFFFF stays. scanLine detaches the result, so the caller's image is not changed.
    const QRgb key = colour & 0x00FFFFFFu;
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) == key)
                line[x] = 0;
        }
    }
    return result;
}

void SaveBitmapAsPNG(const QImage& bitmap, int32_t pixelsPerUnit, QIODevice& stream, bool whiteTransparent)
{
    QImage image = whiteTransparent ? Ext_WithTransparentColour(bitmap, qRgb(255, 255, 255)) : bitmap;
    if (pixelsPerUnit != 0) {
        image.setDotsPerMeterX(pixelsPerUnit);
        image.setDotsPerMeterY(pixelsPerUnit);
    }
    // The format is named because a plain device has no file suffix to tell it.
    QImageWriter writer(&stream, "png");
    if (!writer.write(image))
        throw EBorlexError::CreateStr(writer.errorString());
}

void DrawBitmapROP(QPainter& painter, const QImage& bitmap, const QRect& rect, TBorlexCopyMode rop)
{
    using namespace ExtPicturesDetail;
    painter.save();
    painter.setCompositionMode(CompositionOf(rop));
    // The source part has the size of the rectangle, so a smaller rectangle crops the bitmap at
    // the right and bottom.
    painter.drawImage(rect.topLeft(), bitmap, QRect(QPoint(0, 0), rect.size()));
    painter.restore();
}

// The height comes before the width here. A picture 100 high and 200 wide in a 100 x 100 rectangle
// at (0, 0) has the scale min(0.5, 1) = 0.5 and becomes 100 x 50 at (0, 25).
void FitRectToAspect(double height, double width, QRect& rect)
{
    // Written as !(x > 0) so that NaN is turned away together with zero and negative sizes.
    if (!(height > 0) || !(width > 0) || rect.width() <= 0 || rect.height() <= 0)
        return;
    const double scale = std::min(rect.width() / width, rect.height() / height);
    const int fittedWidth = int(std::lround(width * scale));
    const int fittedHeight = int(std::lround(height * scale));
    const int left = rect.left() + (rect.width() - fittedWidth) / 2;
    const int top = rect.top() + (rect.height() - fittedHeight) / 2;
    rect = QRect(left, top, fittedWidth, fittedHeight);
}

void MetafileToSVG(const QPicture& metafile, QIODevice& stream)
{
    const QRect bounds = metafile.boundingRect();
    QSvgGenerator generator;
    generator.setOutputDevice(&stream);
    generator.setSize(bounds.size());
    // The view box starts at the picture's own origin, so drawings that begin at negative or
    // shifted coordinates are not cut off.
    generator.setViewBox(bounds);
    QPainter painter;
    if (!painter.begin(&generator))
        throw EBorlexError::CreateStr(stream.errorString());
    painter.drawPicture(0, 0, metafile);
    // The generator writes the document to the stream when painting ends, so this must come before
    // the caller commits the file.
    painter.end();
}

void SaveMetafileAsSVG(const QPicture& metafile, const QString& fileName)
{
    TSafeFileWriter file(fileName);
    MetafileToSVG(metafile, file.Device());
    // Not reached when the drawing throws, so an unfinished SVG is never committed.
    file.Commit();
}

uint16_t Ext_PlaceableMetafileChecksum(const QByteArray& header)
{
    uint16_t checksum = 0;
    // Ten words are the 20 bytes before the stored checksum. A shorter header counts only its
    // whole words: 5 bytes give two, an empty one leaves 0.
    for (qsizetype i = 0; i < 10 && 2 * i + 1 < header.size(); ++i)
        checksum ^= qFromLittleEndian<uint16_t>(header.constData() + 2 * i);
    return checksum;
}

bool Ext_IsPlaceableMetafileHeader(const QByteArray& data)
{
    using namespace ExtPicturesDetail;
    // The size is tested first; it covers the key at 0 and the checksum at bytes 20 and 21.
    if (data.size() < PlaceableHeaderSize || qFromLittleEndian<uint32_t>(data.constData()) != PlaceableKey)
        return false;
    return Ext_PlaceableMetafileChecksum(data) == qFromLittleEndian<uint16_t>(data.constData() + 20);
}

EBorlexError Ext_InvalidMetafileError()
{
    return EBorlexError::CreateStr(u"Invalid Metafile"_s);
}
