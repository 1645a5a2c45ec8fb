/*
 * Checks loading, recognising, rotating and decorating raster pictures, decoding PCX data, writing
 * PNG and finding picture files by name. Inputs are either small images filled in memory or
 * fixture files, so that expected pixels can be worked out by hand. A picture object receives its
 * image from a file, a stream or a bitmap; the Prepare calls then derive separate images from it
 * for vignette, colouring, shadow and transparency, which the tests read pixel by pixel. Load
 * failures are expected as error 2816, while the bare PCX decoder reports damage by returning a
 * null image.
 */
#include "BorlexTestSupport.h"

#include "foundation/graphics/Ext_PcxReader.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/model/TBorlexStream.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace RasterPictureTestDetail {

// The directory macro is a string literal joined to the path at compile time. A file that cannot
// be opened gives an empty array, which then fails in the size checks of the tests.
QByteArray RasterFixture(const char* name)
{
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// An empty file is enough where just the name matters. The function has to return void because
// ASSERT_TRUE leaves it with a plain return; the calling test carries on.
void Touch(const QString& fileName)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

QImage Filled(int width, int height, QImage::Format format, QRgb color)
{
    QImage image(width, height, format);
    // A new QImage has undefined pixels, so it must be filled. The number is taken as a raw pixel
    // value: a colour for RGB888, but for Format_Mono just its lowest bit.
    image.fill(color);
    return image;
}

} // namespace RasterPictureTestDetail

using namespace RasterPictureTestDetail;

TEST(RasterPicture, EmptyPicture)
{
    TSJPGImage picture;
    EXPECT_TRUE(picture.IsEmpty());
    EXPECT_EQ(picture.Width(), -1);
    EXPECT_EQ(picture.Height(), -1);
    EXPECT_EQ(picture.PixelFormat(), TBorlexPixelFormat::pfDevice);
}

// The data decides the format: PNG data named i.jpg is ptPNG, and BMP data is recognised under the
// unknown ending .xyz. The name merely picks between two variants of one format: .JPEG in capitals
// gives ptJPEG, while .jpeg and .JPG give ptJPG; .TIFF and .tiff differ in the same way.
TEST(RasterPicture, TypeFollowsTheDataAndTheCaseOfTheExtension)
{
    QTemporaryDir folder;
    struct Case
    {
        const char16_t* name;
        const char* format;
        uint8_t type;
    };
    const Case cases[] = {
        {u"a.JPEG", "JPEG", ptJPEG}, {u"b.jpeg", "JPEG", ptJPG}, {u"c.JPG", "JPEG", ptJPG},
        {u"d.TIFF", "TIFF", ptTIFF}, {u"e.tiff", "TIFF", ptTIF}, {u"f.PNG", "PNG", ptPNG},
        {u"g.ico", "ICO", ptICO},    {u"h.xyz", "BMP", ptBMP},   {u"i.jpg", "PNG", ptPNG},
    };
    for (const Case& tc : cases) {
        const QString fileName = folder.filePath(QString::fromUtf16(tc.name));
        SCOPED_TRACE(fileName.toStdString());
        // The format is passed explicitly because Qt would otherwise derive it from the ending,
        // which is deliberately wrong or unknown in two of the cases.
        ASSERT_TRUE(Filled(6, 4, QImage::Format_RGB888, qRgb(20, 40, 60)).save(fileName, tc.format));
        TSJPGImage picture;
        picture.LoadFromFile(fileName);
        EXPECT_EQ(picture.Type(), tc.type);
        EXPECT_EQ(picture.Width(), 6);
        EXPECT_EQ(picture.Height(), 4);
    }
    TSJPGImage picture;
    picture.LoadFromFile(QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/rgb24.pcx"));
    EXPECT_EQ(picture.Type(), ptPCX);
    EXPECT_EQ(picture.GetSaveFileExt(), u".PCX"_s);
    EXPECT_EQ(picture.GetSaveFileFilter(), u"Image (*.pcx)|*.pcx"_s);
}

TEST(RasterPicture, LoadFailuresRaise2816)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath(u"broken.png"_s);
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The signature is a valid PNG one, so the failure comes from the content behind it and
        // not from an unrecognised format.
        file.write("\x89PNG\r\n\x1a\n and then nothing useful");
    }
    TSJPGImage picture;
    EXPECT_EQ(ErrorNumberOf([&] { picture.LoadFromFile(broken); }), 2816);
    EXPECT_TRUE(picture.IsEmpty());
    EXPECT_EQ(ErrorNumberOf([&] { picture.LoadFromFile(folder.filePath(u"missing.png"_s)); }), 2816);
    TBorlexStream pcx(RasterFixture("rgb24.pcx"));
    // A stream is loaded as the type the caller names, so PCX data under ptPNG fails. The same
    // stream is loaded with ptPCX afterwards, which shows that the failed attempts do not spoil
    // it.
    for (uint8_t type : {uint8_t(0), uint8_t(9), uint8_t(ptPNG)}) {
        SCOPED_TRACE(int(type));
        EXPECT_EQ(ErrorNumberOf([&] { picture.LoadFromStream(pcx, type); }), 2816);
    }
    picture.LoadFromStream(pcx, ptPCX);
    EXPECT_EQ(picture.Width(), 3);
}

TEST(RasterPicture, PcxPalettePicture)
{
    const QImage image = Ext_DecodePCX(RasterFixture("palette8.pcx"));
    // The size is asserted first because the loop below would otherwise read pixels outside the
    // image.
    ASSERT_EQ(image.size(), QSize(4, 3));
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0);
    const QRgb expected[3][4] = {
        {red, red, red, green},
        {blue, qRgb(10, 20, 30), qRgb(200, 100, 50), black},
        {black, black, black, black},
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixel(x, y), expected[y][x]) << x << "," << y;
}

TEST(RasterPicture, PcxPlanePicture)
{
    const QImage image = Ext_DecodePCX(RasterFixture("rgb24.pcx"));
    // Three RGB888 pixels take 9 bytes, but QImage pads each line to 12. A decoder that ignored
    // this would shift the second line, which the expected table would reveal.
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    const QRgb expected[2][3] = {
        {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
        {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(255, 255, 255)},
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.pixel(x, y), expected[y][x]) << x << "," << y;
}

TEST(RasterPicture, DamagedPcxGivesNoPicture)
{
    const QByteArray planes = RasterFixture("rgb24.pcx");
    const QByteArray palette = RasterFixture("palette8.pcx");
    // The array is taken by value and detaches when written to, so each case damages its own copy.
    // The 16-bit value is stored little-endian on every host, as PCX headers require.
    auto patched = [](QByteArray data, int offset, uint16_t value) {
        qToLittleEndian<uint16_t>(value, data.data() + offset);
        return data;
    };
    QByteArray fourPlanes = planes;
    fourPlanes[65] = 4;
    QByteArray noMarker = palette;
    // A 256-colour palette takes 256 x 3 = 768 bytes at the end of the file, and its marker byte
    // stands just before it, hence 769 from the end.
    noMarker[noMarker.size() - 769] = 0;
    const QByteArray cases[] = {
        planes.left(127),                 // header cut
        planes.left(140),                 // pixel data cut
        patched(planes, 8, 60000),        // far more pixels than the data can hold
        patched(planes, 10, 65535),       // the same downward
        patched(planes, 66, 2),           // lines shorter than the picture
        fourPlanes,                       // a layout without support
        noMarker,                         // palette missing
        palette.left(palette.size() - 1), // palette cut
    };
    for (const QByteArray& data : cases)
        EXPECT_TRUE(Ext_DecodePCX(data).isNull()) << data.size();
    TSJPGImage picture;
    TBorlexStream stream(cases[0]);
    // Through the picture class the decoder's null image becomes an error, here for a header of
    // 127 bytes where PCX needs 128.
    EXPECT_EQ(ErrorNumberOf([&] { picture.LoadFromStream(stream, ptPCX); }), 2816);
}

TEST(RasterPicture, RotationNeedsAnAngleAndASupportedFormat)
{
    TSJPGImage picture;
    QImage source = Filled(2, 1, QImage::Format_RGB888, qRgb(255, 0, 0));
    source.setPixel(1, 0, qRgb(0, 0, 255));
    picture.BitmapToImage(source);
    // No turn, a full turn either way and an angle above 360 are refused, and the picture stays as
    // it was.
    for (int degrees : {0, 360, -360, 400}) {
        EXPECT_FALSE(picture.RotateImage(degrees));
        EXPECT_EQ(picture.IntImage(), source);
    }
    // Counter-clockwise: the right end goes to the top.
    TSJPGImage target;
    // With a target the result goes there and the source is untouched; without one, as in the -90
    // call below, the picture itself is replaced. That turn is clockwise, so the red left end
    // comes out on top.
    ASSERT_TRUE(picture.RotateImage(90, &target));
    EXPECT_EQ(picture.IntImage(), source);
    ASSERT_EQ(target.IntImage().size(), QSize(1, 2));
    EXPECT_EQ(target.IntImage().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(target.IntImage().pixel(0, 1), qRgb(255, 0, 0));
    ASSERT_TRUE(picture.RotateImage(-90));
    EXPECT_EQ(picture.IntImage().pixel(0, 0), qRgb(255, 0, 0));
    // A turn of 45 degrees leaves the corners open: white, or transparent when asked.
    picture.BitmapToImage(Filled(20, 20, QImage::Format_RGB888, qRgb(0, 0, 0)));
    ASSERT_TRUE(picture.RotateImage(45, &target, true));
    EXPECT_EQ(qAlpha(target.IntImage().pixel(0, 0)), 0);
    ASSERT_TRUE(picture.RotateImage(45, &target, false));
    EXPECT_EQ(target.IntImage().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.PixelFormat(), TBorlexPixelFormat::pf24bit);

    // A one-bit picture is refused even for a right angle.
    picture.BitmapToImage(Filled(4, 4, QImage::Format_Mono, 0));
    EXPECT_FALSE(picture.RotateImage(90));
}

TEST(RasterPicture, VignetteFadesTheBandAlongTheEdges)
{
    TSJPGImage picture;
    picture.BitmapToImage(Filled(40, 40, QImage::Format_RGB888, qRgb(255, 255, 255)));
    picture.PrepareVignette(QByteArray(), true, 10);
    const QImage& vignette = picture.Vignette();
    ASSERT_EQ(vignette.size(), QSize(40, 40));
    struct Case
    {
        int x;
        int y;
        int alpha;
    };
    // Inside: opaque; in one band: distance x 255 / 10; in a corner: 255 - round(length) x 255 / 10.
    const Case cases[] = {{20, 20, 255}, {0, 20, 0},  {5, 20, 127}, {20, 39, 0},
                          {20, 34, 127}, {9, 9, 230}, {0, 0, 0},    {7, 8, 153}};
    // At (5, 20) the distance 5 gives 5 x 255 / 10 = 127 in whole numbers. At (7, 8) the pixel
    // lies 3 and 2 short of the inner corner: length 3.6 rounds to 4, and 255 - 102 = 153. At (0,
    // 0) the length 14 would give a negative value, which is held at 0.
    for (const Case& tc : cases) {
        const QRgb pixel = vignette.pixel(tc.x, tc.y);
        EXPECT_EQ(qAlpha(pixel), tc.alpha) << tc.x << "," << tc.y;
    }
    // A band of width 0 drops the vignette prepared before, so the reference taken above is not
    // used after this call.
    picture.PrepareVignette(QByteArray(), true, 0);
    EXPECT_TRUE(picture.Vignette().isNull());
}

TEST(RasterPicture, ColouringKeepsTheIntensity)
{
    TSJPGImage picture;
    picture.BitmapToImage(Filled(2, 2, QImage::Format_RGB888, qRgb(100, 60, 20)));
    struct Case
    {
        int brightness;
        uint8_t saturation;
        int hue;
        QRgb color;
    };
    const Case cases[] =
        {
            {0, 255, 0, qRgb(100, 0, 0)},       {20, 255, 0, qRgb(120, 0, 0)},
            {-150, 255, 0, qRgb(0, 0, 0)},      {0, 0, 85, qRgb(100, 100, 100)},
            {200, 255, 0x1AB, qRgb(0, 0, 255)}, // hue 0xAB of 256 is blue; the intensity stops at 255
        };
    // The intensity is the largest channel, 100 here, plus the brightness, held within 0 to 255:
    // +20 gives 120, -150 gives 0, +200 gives 255. Saturation 0 turns it into grey. Each round
    // starts from the loaded picture again, since the fourth case expects 100 after the third gave
    // black.
    for (const Case& tc : cases) {
        picture.PrepareColoring(QByteArray(), true, tc.brightness, tc.saturation, tc.hue);
        EXPECT_EQ(picture.Coloring().pixel(1, 1), tc.color) << tc.brightness << " " << tc.hue;
    }
    picture.PrepareColoring(QByteArray(), false, 0, 0, 0);
    EXPECT_TRUE(picture.Coloring().isNull());
}

TEST(RasterPicture, ShadowSurroundsThePicture)
{
    TSJPGImage picture;
    picture.BitmapToImage(Filled(40, 20, QImage::Format_RGB888, qRgb(255, 255, 255)));
    picture.PrepareShadow(QByteArray(), true, QColor(0, 0, 255));
    const QImage& shadow = picture.Shadow();
    // The picture of 40 x 20 gains 15 pixels on each side, which makes 70 x 50. Pixel (35, 25) is
    // thus its middle, and (12, 25) lies 3 pixels outside its left edge, where the shadow is
    // fading.
    ASSERT_EQ(shadow.size(), QSize(70, 50));
    EXPECT_EQ(shadow.pixel(0, 0), 0u);
    const QRgb centre = shadow.pixel(35, 25);
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_EQ(centre, qRgb(0, 0, 255));
    // Premultiplied: colour never above alpha.
    const QRgb edge = shadow.pixel(12, 25);
    EXPECT_GT(qAlpha(edge), 0);
    EXPECT_LT(qAlpha(edge), 255);
    picture.PrepareTransparency(QByteArray(), true, 128);
    EXPECT_EQ(picture.Alpha, 128);
    // Undoing the transparency drops the derived image and also sets Alpha back to fully opaque.
    picture.UnPrepareTransparency();
    EXPECT_EQ(picture.Alpha, 255);
    EXPECT_TRUE(picture.Transparency().isNull());
}

TEST(RasterPicture, PngWithWhiteAsTransparentColour)
{
    QImage bitmap = Filled(2, 1, QImage::Format_RGB888, qRgb(255, 255, 255));
    bitmap.setPixel(1, 0, qRgb(1, 2, 3));
    // White stays white unless the transparent background is asked for.
    for (const bool transparent : {true, false}) {
        SCOPED_TRACE(transparent ? "white transparent" : "white kept");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        SaveBitmapAsPNG(bitmap, 3780, buffer, transparent);
        const QImage back = QImage::fromData(png, "PNG");
        ASSERT_FALSE(back.isNull());
        // The white pixel loses its colour along with its opacity and becomes all zero, while the
        // other pixel is kept exactly. The image has an alpha channel just in the transparent
        // case.
        EXPECT_EQ(back.pixel(0, 0), transparent ? qRgba(0, 0, 0, 0) : qRgba(255, 255, 255, 255));
        EXPECT_EQ(back.hasAlphaChannel(), transparent);
        EXPECT_EQ(back.pixel(1, 0), qRgb(1, 2, 3));
        EXPECT_EQ(back.dotsPerMeterX(), 3780);
        EXPECT_EQ(back.dotsPerMeterY(), 3780);
    }
}

TEST(RasterPicture, FileFilters)
{
    // The order counts, because the filter is compared as one string with the same list in the
    // label and in the pattern.
    const QString raster = u"*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif"_s;
    EXPECT_EQ(Ext_RasterFileFilter(), u"Image ("_s + raster + u")|"_s + raster);
    const QString all = u"*.wmf;*.emf;*.wgf;"_s + raster;
    EXPECT_EQ(Ext_PictureFileFilter(true), u"Image ("_s + all + u")|"_s + all);
    const QString plain = u"*.wmf;*.emf;"_s + raster;
    EXPECT_EQ(Ext_PictureFileFilter(false), u"Image ("_s + plain + u")|"_s + plain);
}

TEST(RasterPicture, FindPictureFileVariant)
{
    struct Case
    {
        QStringList existing;
        bool allTypes;
        const char16_t* found;
    };
    const Case cases[] = {
        {{u"plan.EMF"_s}, true, u"plan.EMF"},
        {{u"plan.xyz"_s, u"plan.EMF"_s}, true, u"plan.xyz"},
        {{u"plan.BMP"_s, u"plan.WGF"_s}, false, u"plan.WGF"},
        {{u"plan.PNG"_s}, false, u""},
        {{u"plan.PNG"_s, u"plan.JPEG"_s}, true, u"plan.JPEG"},
        {{u"plan.emf"_s}, true, u"plan.emf"},
        {{}, true, u""},
    };
    // The exact name wins if it exists. Otherwise the endings are tried in either case, and .JPEG
    // is found before .PNG. Without allTypes a lone .PNG is not found, while .WGF is. Each round
    // has its own folder, so files of one case cannot answer another.
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.existing.join(u' ').toStdString());
        QTemporaryDir folder;
        for (const QString& name : tc.existing)
            Touch(folder.filePath(name));
        const QString expected = *tc.found ? folder.filePath(QString::fromUtf16(tc.found)) : QString();
        EXPECT_EQ(FindPictureFileVariant(folder.filePath(u"plan.xyz"_s), tc.allTypes), expected);
    }
}
