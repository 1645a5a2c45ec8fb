/*
 * Decodes pictures of several formats into one QImage, rotates and draws it, and builds effect
 * images from it. The loads go through Decode, except LoadFromReader, which just keeps the bytes.
 * The Prepare methods leave the results in separate members: the shadow stands alone, while the
 * vignette builds on the colouring and the transparency on the latest of both, so they have to run
 * in the order colouring, vignette, transparency. DrawWithEffects then draws the shadow and the
 * last stage that exists. A new picture clears the prepared images, which must be prepared again.
 */
#include "foundation/graphics/TSJPGImage.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_PcxReader.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TSJPGImageDetail {

// Border of the shadow canvas on every side, in pixels of the picture.
constexpr int ShadowBorder = 15;
// Each pass spreads the shape by one pixel, so this must stay below ShadowBorder or the blur would
// be cut off at the canvas edge.
constexpr int ShadowBlurPasses = 10;

// i x j / 255 with integer division, the premultiplication of every effect image.
uint8_t Mul(int i, int j)
{
    // The table is filled once, on the first call. Both factors must lie in 0 to 255, as they
    // index it directly. The division truncates: 128 x 128 / 255 gives 64.
    static const auto table = [] {
        std::array<std::array<uint8_t, 256>, 256> t{};
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b)
                t[a][b] = uint8_t(a * b / 255);
        return t;
    }();
    return table[i][j];
}

// Uses the given alpha and ignores the one inside the colour; callers that want both combine them
// first, as PrepareVignette does. The result suits Format_ARGB32_Premultiplied, where no channel
// may exceed the alpha.
QRgb Premultiplied(QRgb color, int alpha)
{
    return qRgba(Mul(qRed(color), alpha), Mul(qGreen(color), alpha), Mul(qBlue(color), alpha), alpha);
}

bool Is32Bit(const QImage& image)
{
    return PixelFormatOf(image) == TBorlexPixelFormat::pf32bit;
}

// Decoded pictures keep 1-bit, 8-bit and grey layouts; colour becomes 24-bit, or 32-bit when it
// carries alpha.
QImage Normalized(const QImage& image)
{
    if (image.isNull())
        return image;
    // Tested before the format, so an indexed picture whose palette has transparent entries
    // becomes 32-bit instead of keeping its palette.
    if (image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_ARGB32);
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
        return image;
    default:
        return image.convertToFormat(QImage::Format_RGB888);
    }
}

// The name under which Qt's image plugins know the type; null where there is none here, as for
// PCX, which Decode handles before it asks.
const char* ReaderFormatOf(uint8_t type)
{
    switch (type) {
    case ptJPEG:
    case ptJPG:
        return "jpeg";
    case ptBMP:
        return "bmp";
    case ptPNG:
        return "png";
    case ptTIFF:
    case ptTIF:
        return "tiff";
    case ptICO:
        return "ico";
    default:
        return nullptr;
    }
}

// Pictures come from outside: more bytes or pixels than this are refused before decoding, so a
// lying header cannot make the decoder allocate without bound.
constexpr qint64 MaxPictureBytes = qint64(256) * 1024 * 1024;
// Compared with width times height in 64 bits: a header claiming 20000 x 10000 pixels makes 200
// million and is refused.
constexpr qint64 MaxPicturePixels = qint64(100) * 1000 * 1000;

// Decodes as the given type, or by the data when type is 0; detectedFormat gets what was found.
QImage Decode(const QByteArray& bytes, uint8_t type, QByteArray* detectedFormat = nullptr)
{
    if (bytes.size() > MaxPictureBytes)
        return QImage();
    // PCX has its own decoder and never reaches QImageReader, whether the type was given or
    // recognised from the data.
    if (type == ptPCX || (type == ptUnknown && Ext_LooksLikePCX(bytes))) {
        if (detectedFormat)
            *detectedFormat = "pcx";
        return Ext_DecodePCX(bytes);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, type == ptUnknown ? QByteArray() : QByteArray(ReaderFormatOf(type)));
    // A given type is binding: the content chooses the format only when the type is unknown.
    reader.setDecideFormatFromContent(type == ptUnknown);
    // The format is known once the reader has looked at the data, before it decodes.
    const QByteArray format = reader.format().toLower();
    // The size comes from the header without decoding the pixels. A format that cannot tell it
    // returns an invalid size, and the decoder then decides.
    const QSize claimed = reader.size();
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > MaxPicturePixels)
        return QImage();
    QImage image;
    // Failure is reported as a null image, not by an exception; the callers turn it into their own
    // error or stop.
    if (!reader.read(&image))
        return QImage();
    if (detectedFormat)
        *detectedFormat = format;
    return Normalized(image);
}

// The format found in the data decides the type. The extension only chooses between the two types
// that JPEG and TIFF each have.
uint8_t TypeOfFormat(const QByteArray& format, const QString& extension)
{
    if (format == "jpeg" || format == "jpg")
        return extension == u"JPEG"_s ? ptJPEG : ptJPG;
    if (format == "tiff" || format == "tif")
        return extension == u"TIFF"_s ? ptTIFF : ptTIF;
    if (format == "png")
        return ptPNG;
    if (format == "ico")
        return ptICO;
    if (format == "bmp")
        return ptBMP;
    if (format == "pcx")
        return ptPCX;
    return ptUnknown;
}

// Gaussian blur with the 3 x 3 kernel 1-2-1, edges repeated.
void Blur(QImage& gray)
{
    const int w = gray.width();
    const int h = gray.height();
    // The neighbours must be read from an unchanged copy, since rows already written would
    // otherwise be blurred twice in one pass.
    QImage source = gray.copy();
    for (int y = 0; y < h; ++y) {
        const uchar* up = source.constScanLine(std::max(y - 1, 0));
        const uchar* mid = source.constScanLine(y);
        const uchar* down = source.constScanLine(std::min(y + 1, h - 1));
        uchar* out = gray.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const int l = std::max(x - 1, 0);
            const int r = std::min(x + 1, w - 1);
            const int sum = up[l] + 2 * up[x] + up[r] + 2 * (mid[l] + 2 * mid[x] + mid[r]) + down[l] +
                            2 * down[x] + down[r];
            // The weights add up to 16 and the 8 rounds to nearest. A black pixel amid white has
            // 12 x 255 = 3060 and becomes 191, while an even area keeps its value exactly.
            out[x] = uchar((sum + 8) / 16);
        }
    }
}

// Replaces the pixels within the band along the edges by the 3 x 3 average around them.
void SmoothBand(QImage& argb, int band)
{
    const int w = argb.width();
    const int h = argb.height();
    // The averages read this copy, so that smoothed pixels do not flow into their neighbours.
    const QImage source = argb.copy();
    for (int y = 0; y < h; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(argb.scanLine(y));
        const bool rowInBand = y < band || y >= h - band;
        for (int x = 0; x < w; ++x) {
            if (!rowInBand && x >= band && x < w - band)
                continue;
            // n counts the neighbours that exist: 4 in a corner, 6 along an edge and 9 elsewhere
            // in a picture of at least 2 x 2 pixels.
            int a = 0, r = 0, g = 0, b = 0, n = 0;
            for (int yy = std::max(y - 1, 0); yy <= std::min(y + 1, h - 1); ++yy) {
                const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(yy));
                for (int xx = std::max(x - 1, 0); xx <= std::min(x + 1, w - 1); ++xx) {
                    a += qAlpha(line[xx]);
                    r += qRed(line[xx]);
                    g += qGreen(line[xx]);
                    b += qBlue(line[xx]);
                    ++n;
                }
            }
            out[x] = qRgba(r / n, g / n, b / n, a / n);
        }
    }
}

// The opacity of the vignette at a pixel: only distances inside the band count.
int VignetteAlpha(int x, int y, int w, int h, int band)
{
    // Distances to the nearer edge, 0 on the outermost pixels. The band must be positive, as it is
    // a divisor below; PrepareVignette returns early otherwise.
    const int dx = std::min(x, w - 1 - x);
    const int dy = std::min(y, h - 1 - y);
    const bool hasX = dx < band;
    const bool hasY = dy < band;
    if (!hasX && !hasY)
        return 255;
    // Near one edge only, the opacity rises linearly: with a band of 10 and a distance of 3 it is
    // 3 x 255 / 10 = 76.
    if (hasX != hasY)
        return (hasX ? dx : dy) * 255 / band;
    // In a corner the fade is round, measured from the band's inner corner. With a band of 10 and
    // distances 3 and 4 the length is hypot(7, 6), rounded to 9, and the opacity 255 - 229 = 26.
    // At the outermost corner the length is 14 and the result is clamped to 0.
    const int length = int(std::lround(std::hypot(double(band - dx), double(band - dy))));
    return std::clamp(255 - length * 255 / band, 0, 254);
}

// Ties the busy cursor to a scope, so that it ends on each way out, an exception included. Copying
// is barred because a copy would end it twice.
struct BusyCursor
{
    BusyCursor() { BeginBusyCursor(); }
    ~BusyCursor() { EndBusyCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace TSJPGImageDetail

void TSJPGImage::Clear()
{
    FIntImage = QImage();
    FV4Stream.clear();
    ClearEffects();
}

// The prepared images have the size and content of the picture they were made from, so they go
// whenever it is replaced.
void TSJPGImage::ClearEffects()
{
    FShadow = QImage();
    FColoring = QImage();
    FVignette = QImage();
    FTransparency = QImage();
}

// The old picture is dropped before the checks: after an exception the object holds no picture,
// but FType already has the requested type.
void TSJPGImage::LoadFromStream(TBorlexStream& source, uint8_t sourceType)
{
    using namespace TSJPGImageDetail;
    Clear();
    FType = sourceType;
    if (sourceType < 1 || sourceType > PictureTypeCount)
        throw EBorlexError::CreateResFmt(2816, {PictureTypeName(sourceType)});
    // Rewinds the stream, whatever was read from it before.
    source.SetPosition(0);
    FIntImage = Decode(source.Data(), sourceType);
    if (FIntImage.isNull())
        throw EBorlexError::CreateResFmt(2816, {PictureTypeName(sourceType)});
}

void TSJPGImage::LoadFromFile(const QString& fileName)
{
    using namespace TSJPGImageDetail;
    Clear();
    // Only a regular file is read; a FIFO or device is refused without waiting on it.
    QByteArray bytes;
    if (!Ext_ReadRegularFile(fileName, MaxPictureBytes, bytes))
        throw EBorlexError::CreateResFmt(2816, {fileName});
    QByteArray format;
    FIntImage = Decode(bytes, ptUnknown, &format);
    if (FIntImage.isNull() || FIntImage.width() == 0 || FIntImage.height() == 0) {
        Clear();
        throw EBorlexError::CreateResFmt(2816, {fileName});
    }
    // Set last, so a failed load leaves the former type in place.
    FType = TypeOfFormat(format, QFileInfo(fileName).suffix());
}

// Keeps the encoded bytes in FV4Stream and decodes nothing, so FIntImage is null afterwards.
// Streams up to version 14 hold no type byte and are taken as JPEG; reading one there would shift
// the count that follows.
void TSJPGImage::LoadFromReader(TSReader& reader, int streamVersion)
{
    Clear();
    FType = streamVersion > 14 ? reader.ReadByte() : uint8_t(ptJPEG);
    const uint32_t count = reader.ReadWord32();
    FV4Stream = reader.ReadBytes(qint64(count));
}

// A null bitmap gives an empty picture without an error, and FType keeps its value.
void TSJPGImage::BitmapToImage(const QImage& bitmap)
{
    using namespace TSJPGImageDetail;
    Clear();
    FIntImage = Normalized(bitmap);
}

void TSJPGImage::PNGToImage(const QByteArray& png)
{
    using namespace TSJPGImageDetail;
    Clear();
    FIntImage = Decode(png, ptPNG);
    if (FIntImage.isNull())
        throw EBorlexError::CreateResFmt(2816, {PictureTypeName(ptPNG)});
}

QByteArray TSJPGImage::ImageToPNG(const QImage& image)
{
    // Shares the pixels until the format is reinterpreted; that detaches the copy, so the caller's
    // image stays as it was.
    QImage source = image;
    // The fourth byte of a 32-bit pixel is alpha, whatever the layout says.
    if (source.format() == QImage::Format_RGB32)
        source.reinterpretAsFormat(QImage::Format_ARGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, "PNG");
    return png;
}

QImage TSJPGImage::CreateBitmap() const
{
    // A deep copy: painting on the result cannot touch the picture held here.
    return FIntImage.copy();
}

TBorlexPixelFormat TSJPGImage::PixelFormat() const
{
    return PixelFormatOf(FIntImage);
}

// Turns counter-clockwise for positive degrees; the result grows to hold the turned corners, so
// 200 x 100 at 90 degrees becomes 100 x 200. Returns false and changes nothing for 0, for angles
// beyond 359 either way, for an empty picture and for layouts other than grey, 24-bit and 32-bit.
bool TSJPGImage::RotateImage(int degrees, TSJPGImage* target, bool transparent)
{
    if (degrees == 0 || degrees < -359 || degrees > 359 || FIntImage.isNull())
        return false;
    const QImage::Format format = FIntImage.format();
    const bool grey = format == QImage::Format_Grayscale8 ||
                      (format == QImage::Format_Indexed8 && FIntImage.allGray() && FIntImage.isGrayscale());
    const bool supported = grey || format == QImage::Format_RGB888 || format == QImage::Format_ARGB32;
    if (!supported)
        return false;
    // Screen y grows downward: a negative angle of the transform turns counter-clockwise.
    QImage rotated = FIntImage.convertToFormat(QImage::Format_ARGB32)
                         .transformed(QTransform().rotate(-degrees), Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32);
    // Rotation leaves transparent corners. Unless they are wanted, the picture is laid on white
    // and returned to its grey or 24-bit layout; with transparent set the result stays 32-bit,
    // whatever it was before.
    if (!transparent) {
        QImage opaque(rotated.size(), QImage::Format_ARGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, rotated);
        painter.end();
        if (grey)
            rotated = opaque.convertToFormat(QImage::Format_Grayscale8);
        else if (format == QImage::Format_RGB888)
            rotated = opaque.convertToFormat(QImage::Format_RGB888);
        else
            rotated = opaque;
    }
    TSJPGImage& receiver = target ? *target : *this;
    // Only the image passes to the receiver, not the type or the drawing settings. Its effects
    // belong to the former picture and must be prepared again.
    receiver.ClearEffects();
    receiver.FIntImage = rotated;
    return true;
}

QString TSJPGImage::GetSaveFileExt() const
{
    return u'.' + PictureTypeName(FType).toUpper();
}

QString TSJPGImage::GetSaveFileFilter() const
{
    return Ext_ImageFileFilter(u'*' + GetSaveFileExt().toLower());
}

void TSJPGImage::DrawWithoutEffects(QPainter& painter, const QRect& destRect, bool fit)
{
    DrawImage(painter, FIntImage, FIntImage.rect(), destRect, fit);
}

void TSJPGImage::DrawWithoutEffects(QPainter& painter, const QRect& destRect, bool fit,
                                    const QRect& sourceRect)
{
    DrawImage(painter, FIntImage, sourceRect, destRect, fit);
}

// destRect is taken by value because the aspect fit changes it.
void TSJPGImage::DrawImage(QPainter& painter, const QImage& image, const QRect& sourceRect, QRect destRect,
                           bool fit)
{
    if (image.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (UseTransparentColor) {
        const QImage masked = Ext_WithTransparentColour(image, TransparentColor.rgb());
        // CopyMode is a member, so the merge mode stays set after this call; painter.restore()
        // does not bring the former one back.
        CopyMode = TBorlexCopyMode::cmMergeCopy;
        if (fit)
            FitRectToAspect(masked.height(), masked.width(), destRect);
        painter.drawImage(destRect, masked);
    } else {
        if (fit)
            FitRectToAspect(sourceRect.height(), sourceRect.width(), destRect);
        if (CopyMode != TBorlexCopyMode::cmSrcCopy && CopyMode != TBorlexCopyMode::cmMergeCopy) {
            // Raster operations combine pixels one to one: the picture is scaled first.
            const QImage scaled =
                image.copy(sourceRect)
                    .scaled(destRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            DrawBitmapROP(painter, scaled, destRect, CopyMode);
        } else {
            painter.drawImage(destRect, image, sourceRect);
        }
    }
    painter.restore();
}

// Decodes a PNG again from its data, once until reset is passed; other types are left alone. Pass
// reset when pictureData has changed, or the earlier decoded picture stays in use.
void TSJPGImage::PreparePictureEffects(const QByteArray& pictureData, bool useEffects, bool reset)
{
    using namespace TSJPGImageDetail;
    // Decoding keeps the alpha channel either way, so that both drawing paths show it.
    Q_UNUSED(useEffects);
    if (reset)
        FPNGAlphaChecked = false;
    if (FType != ptPNG || FPNGAlphaChecked)
        return;
    // Set before decoding, so damaged data is not tried again on each call. FIntImage is null
    // then, which the Prepare methods check.
    FPNGAlphaChecked = true;
    FIntImage = Decode(pictureData, ptPNG);
}

// Builds the shadow as a blurred grey mask turned into alpha. The canvas is larger than the
// picture by the border on each side: 100 x 80 pixels give 130 x 110.
void TSJPGImage::PrepareShadow(const QByteArray& pictureData, bool drawShadow, const QColor& color)
{
    using namespace TSJPGImageDetail;
    FShadow = QImage();
    if (!drawShadow)
        return;
    PreparePictureEffects(pictureData, UseEffects, false);
    if (FIntImage.isNull())
        return;
    BusyCursor busy;
    const int w = FIntImage.width();
    const int h = FIntImage.height();
    // The canvas: white, with the picture's shape (its opaque parts) in black.
    QImage canvas(w + 2 * ShadowBorder, h + 2 * ShadowBorder, QImage::Format_Grayscale8);
    canvas.fill(255);
    const bool withAlpha = Is32Bit(FIntImage);
    const QImage argb = withAlpha ? FIntImage.convertToFormat(QImage::Format_ARGB32) : QImage();
    for (int y = 0; y < h; ++y) {
        // Skips the border rows and columns, which stay white so that the blur has room to spread.
        uchar* out = canvas.scanLine(y + ShadowBorder) + ShadowBorder;
        const QRgb* line = withAlpha ? reinterpret_cast<const QRgb*>(argb.constScanLine(y)) : nullptr;
        for (int x = 0; x < w; ++x)
            out[x] = withAlpha ? uchar(255 - qAlpha(line[x])) : 0;
    }
    for (int pass = 0; pass < ShadowBlurPasses; ++pass)
        Blur(canvas);
    const QRgb shadowColor = color.rgb();
    // The darker the mask, the denser the shadow: 0 gives alpha 255, 249 gives 6, and from 250 on
    // the pixel is clear. ShadowAlpha is applied later, when drawing.
    FShadow = QImage(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < canvas.height(); ++y) {
        const uchar* in = canvas.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(FShadow.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Light pixels are white and, being the key colour, fully transparent.
            out[x] = in[x] < 250 ? Premultiplied(shadowColor, 255 - in[x]) : 0;
        }
    }
}

// Gives the picture a single hue and saturation and keeps only its light and dark. It reads
// FIntImage and writes FColoring, so repeated calls do not add up.
void TSJPGImage::PrepareColoring(const QByteArray& pictureData, bool coloring, int brightness,
                                 uint8_t saturation, int hue)
{
    using namespace TSJPGImageDetail;
    FColoring = QImage();
    if (!coloring)
        return;
    PreparePictureEffects(pictureData, UseEffects, false);
    if (FIntImage.isNull())
        return;
    // Hue and saturation are the same everywhere: one colour per intensity.
    std::array<QRgb, 256> byValue{};
    // Maps a hue of 0 to 255 onto degrees: 128 gives 180 and 255 gives 358, below the 360 that
    // fromHsv does not accept. The mask wraps values outside the byte.
    const int hueDegrees = (hue & 0xFF) * 360 / 256;
    for (int v = 0; v < 256; ++v)
        byValue[v] = QColor::fromHsv(hueDegrees, saturation, v).rgb();
    const bool withAlpha = Is32Bit(FIntImage);
    const QImage argb = FIntImage.convertToFormat(QImage::Format_ARGB32);
    FColoring = QImage(argb.size(), withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = FColoring.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            // The largest channel is the value of the HSV model. A pixel of 200, 100, 50 with
            // brightness 80 reaches 280 and is clamped to 255, which keeps the table index in
            // range.
            const int value =
                std::clamp(std::max({qRed(in[x]), qGreen(in[x]), qBlue(in[x])}) + brightness, 0, 255);
            const QRgb color = byValue[value];
            if (withAlpha) {
                reinterpret_cast<QRgb*>(out)[x] = Premultiplied(color, qAlpha(in[x]));
            } else {
                out[3 * x] = uchar(qRed(color));
                out[3 * x + 1] = uchar(qGreen(color));
                out[3 * x + 2] = uchar(qBlue(color));
            }
        }
    }
}

void TSJPGImage::PrepareVignette(const QByteArray& pictureData, bool vignette, int dimension)
{
    using namespace TSJPGImageDetail;
    FVignette = QImage();
    if (!vignette || dimension <= 0)
        return;
    PreparePictureEffects(pictureData, UseEffects, false);
    // Chosen after PreparePictureEffects, which may replace FIntImage. A colouring prepared later
    // does not reach this vignette.
    const QImage& base = FColoring.isNull() ? FIntImage : FColoring;
    if (base.isNull())
        return;
    QImage argb = base.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    // Smooths while the colours are still unmultiplied; the fade is applied to the smoothed pixels
    // afterwards.
    SmoothBand(argb, dimension);
    FVignette = QImage(argb.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(FVignette.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The picture's own transparency stays: the vignette only fades it further.
            const int alpha = Mul(VignetteAlpha(x, y, w, h, dimension), qAlpha(in[x]));
            out[x] = Premultiplied(in[x], alpha);
        }
    }
}

// Only copies the latest stage here; the fading itself is the painter opacity that DrawWithEffects
// derives from Alpha. Switching it off resets Alpha to 255, fully opaque.
void TSJPGImage::PrepareTransparency(const QByteArray& pictureData, bool useTransparency,
                                     uint8_t transparency)
{
    FTransparency = QImage();
    if (!useTransparency) {
        Alpha = 255;
        return;
    }
    PreparePictureEffects(pictureData, UseEffects, false);
    const QImage& base = !FVignette.isNull() ? FVignette : !FColoring.isNull() ? FColoring : FIntImage;
    // Converted to 32 bits because DrawWithEffects applies Alpha only on its 32-bit path.
    if (!base.isNull())
        FTransparency = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Alpha = transparency;
}

void TSJPGImage::UnPrepareTransparency()
{
    FTransparency = QImage();
    Alpha = 255;
}

void TSJPGImage::DrawWithEffects(QPainter& painter, bool fit, const QRect& destRect)
{
    using namespace TSJPGImageDetail;
    if (FIntImage.isNull())
        return;
    QRect dest = destRect;
    if (fit)
        FitRectToAspect(FIntImage.height(), FIntImage.width(), dest);
    if (UseEffects && !FShadow.isNull()) {
        // Scales the shadow's border from picture pixels to the destination: a picture 100 wide
        // drawn 200 wide gets 200 x 15 / 100 = 30. The width cannot be zero, as a null picture has
        // returned above.
        const int border = dest.width() * ShadowBorder / FIntImage.width();
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(ShadowAlpha / 255.0);
        painter.drawImage(dest.translated(ShadowX, ShadowY).adjusted(-border, -border, border, border),
                          FShadow);
        painter.restore();
    }
    const QImage* image = &FIntImage;
    if (UseEffects) {
        // Latest stage first: each one already contains those before it, so only the first found
        // is drawn.
        for (const QImage* prepared : {&FTransparency, &FVignette, &FColoring}) {
            if (!prepared->isNull()) {
                image = prepared;
                break;
            }
        }
    }
    if (UseEffects && Is32Bit(*image)) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(Alpha / 255.0);
        painter.drawImage(dest, *image);
        painter.restore();
    } else {
        // dest is already fitted, so fit is false. This path honours the transparent colour and
        // the copy mode, but not Alpha.
        DrawImage(painter, *image, image->rect(), dest, false);
    }
}
