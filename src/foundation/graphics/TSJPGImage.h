#pragma once

#include "foundation/graphics/Ext_Pictures.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;
class TBorlexStream;
class TSReader;

// A raster picture of one of the eight picture types, drawn plain or with effects (drop shadow,
// colouring, vignette, transparency). Prepared effect images are kept until unprepared or cleared.
class TSJPGImage
{
public:
    TSJPGImage() = default;

    // Frees the decoded image, the effect images and the legacy bytes.
    void Clear();
    // Decodes the stream from its start as the given type; raises 2816 for a type outside 1..8
    // and for data that does not decode.
    void LoadFromStream(TBorlexStream& source, uint8_t sourceType);
    // Decodes the file whatever its extension says; the type follows the data found (and, for
    // JPEG and TIFF, the exact case of the extension). Raises 2816 with the file name.
    void LoadFromFile(const QString& fileName);
    // Legacy object stream: the type byte (streams of version 15 and later; older ones hold
    // JPEG), a 32-bit byte count and the bytes, kept undecoded for the converter of old layouts.
    void LoadFromReader(TSReader& reader, int streamVersion);

    void BitmapToImage(const QImage& bitmap);
    // Decodes PNG data, keeping its alpha channel; raises 2816.
    void PNGToImage(const QByteArray& png);
    // PNG data of the image; the fourth byte of 32-bit pixels is the alpha channel.
    static QByteArray ImageToPNG(const QImage& image);
    QImage CreateBitmap() const;

    // Rotates 8-bit grey, 24-bit and 32-bit images by a non-zero angle of -359..359 degrees,
    // counter-clockwise for positive angles; the result replaces the image, or that of the target.
    // With transparent the uncovered corners stay transparent, otherwise they are white.
    bool RotateImage(int degrees, TSJPGImage* target = nullptr, bool transparent = false);

    // "." + type name, and the file-dialog filter of that extension.
    QString GetSaveFileExt() const;
    QString GetSaveFileFilter() const;

    void DrawWithoutEffects(QPainter& painter, const QRect& destRect, bool fit);
    void DrawWithoutEffects(QPainter& painter, const QRect& destRect, bool fit, const QRect& sourceRect);

    // pictureData is the picture's stored file.
    void PreparePictureEffects(const QByteArray& pictureData, bool useEffects, bool reset);
    void PrepareShadow(const QByteArray& pictureData, bool drawShadow, const QColor& color);
    void PrepareColoring(const QByteArray& pictureData, bool coloring, int brightness, uint8_t saturation,
                         int hue);
    void PrepareVignette(const QByteArray& pictureData, bool vignette, int dimension);
    void PrepareTransparency(const QByteArray& pictureData, bool useTransparency, uint8_t transparency);
    void UnPrepareShadow() { FShadow = QImage(); }
    void UnPrepareColoring() { FColoring = QImage(); }
    void UnPrepareVignette() { FVignette = QImage(); }
    void UnPrepareTransparency();
    void DrawWithEffects(QPainter& painter, bool fit, const QRect& destRect);

    int Width() const { return FIntImage.isNull() ? -1 : FIntImage.width(); }
    int Height() const { return FIntImage.isNull() ? -1 : FIntImage.height(); }
    bool IsEmpty() const { return FIntImage.isNull(); }
    TBorlexPixelFormat PixelFormat() const;
    uint8_t Type() const { return FType; }
    const QImage& IntImage() const { return FIntImage; }
    const QByteArray& V4Stream() const { return FV4Stream; }
    const QImage& Shadow() const { return FShadow; }
    const QImage& Coloring() const { return FColoring; }
    const QImage& Vignette() const { return FVignette; }
    const QImage& Transparency() const { return FTransparency; }

    bool UseTransparentColor = false;
    QColor TransparentColor = QColor(0, 0, 0);
    TBorlexCopyMode CopyMode = TBorlexCopyMode::cmSrcCopy;
    bool UseEffects = false;
    uint8_t Alpha = 255;
    uint8_t ShadowAlpha = 255;
    int32_t ShadowX = 0;
    int32_t ShadowY = 0;

private:
    void DrawImage(QPainter& painter, const QImage& image, const QRect& sourceRect, QRect destRect, bool fit);
    void ClearEffects();

    QByteArray FV4Stream;
    QImage FIntImage;
    QImage FShadow;
    QImage FColoring;
    QImage FVignette;
    QImage FTransparency;
    uint8_t FType = ptUnknown;
    bool FPNGAlphaChecked = false;
};
