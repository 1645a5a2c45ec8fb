#include "BorlexTestSupport.h"

#include "foundation/graphics/Ext_EmfToSvg.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/model/TBorlexStream.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MetafileTestDetail {

QByteArray MetafileFixture(const char* name)
{
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString InvalidMetafileMessage(const QByteArray& data)
{
    TSMetafile metafile;
    TBorlexStream stream(data);
    try {
        metafile.LoadFromStream(stream);
    } catch (const EBorlexError& e) {
        return e.Message();
    }
    return QString();
}

// A placeable header with its checksum put right after a change.
QByteArray WithChecksum(QByteArray data)
{
    qToLittleEndian<uint16_t>(Ext_PlaceableMetafileChecksum(data.left(20)), data.data() + 20);
    return data;
}

QImage Drawn(const TSMetafile& metafile, const QSize& size, bool fit, bool* ok)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    *ok = metafile.StrBlt(painter, image.rect(), fit);
    painter.end();
    return image;
}

} // namespace MetafileTestDetail

using namespace MetafileTestDetail;

TEST(Metafile, RefusesDataWithoutEitherHeader)
{
    const QByteArray emf = MetafileFixture("rect.emf");
    const QByteArray wmf = MetafileFixture("rect.wmf");
    ASSERT_FALSE(emf.isEmpty());
    ASSERT_FALSE(wmf.isEmpty());
    QByteArray badChecksum = wmf;
    badChecksum[20] = char(badChecksum[20] ^ 1);
    QByteArray badSignature = emf;
    badSignature[40] = 'X';
    const QByteArray cases[] = {QByteArray(),  QByteArray("GIF89a and more bytes than a header would need"),
                                badChecksum,   badSignature,
                                emf.left(108), wmf.left(21)};
    for (const QByteArray& data : cases) {
        SCOPED_TRACE(data.left(8).toHex().toStdString());
        EXPECT_EQ(InvalidMetafileMessage(data), u"Invalid Metafile"_s);
    }
    EXPECT_EQ(InvalidMetafileMessage(emf), QString());
    EXPECT_EQ(InvalidMetafileMessage(wmf), QString());
}

TEST(Metafile, TestEMFLooksFromThePositionAndKeepsIt)
{
    TBorlexStream stream(QByteArray(4, 'x') + MetafileFixture("rect.emf"));
    EXPECT_FALSE(TSMetafile::TestEMF(stream));
    stream.SetPosition(4);
    EXPECT_TRUE(TSMetafile::TestEMF(stream));
    EXPECT_EQ(stream.Position(), 4);
}

TEST(Metafile, ExtentsInHundredthsOfAMillimetre)
{
    QByteArray noUnits = MetafileFixture("rect.wmf");
    qToLittleEndian<uint16_t>(0, noUnits.data() + 14);
    struct Case
    {
        QByteArray data;
        int32_t width;
        int32_t height;
    };
    // The metafile's frame; a placeable box of 200 x 100 units at 96 per inch (also when the
    // header gives 0 units per inch).
    const Case cases[] = {
        {MetafileFixture("rect.emf"), 2000, 1000},
        {MetafileFixture("rect.wmf"), 5291, 2645},
        {WithChecksum(noUnits), 5291, 2645},
    };
    for (const Case& tc : cases) {
        TSMetafile metafile;
        TBorlexStream stream(tc.data);
        metafile.LoadFromStream(stream);
        int32_t width = 0;
        int32_t height = 0;
        const QPicture picture = metafile.GetEMFHandle(width, height);
        EXPECT_EQ(width, tc.width);
        EXPECT_EQ(height, tc.height);
        EXPECT_FALSE(picture.boundingRect().isEmpty());
    }
}

TEST(Metafile, EnhancedMetafileDraws)
{
    TSMetafile metafile;
    metafile.LoadFromFile(QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/rect.emf"));
    bool ok = false;
    const QImage stretched = Drawn(metafile, QSize(100, 50), false, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(stretched.pixel(50, 25), qRgb(255, 0, 0));
    // Fitted into a square, the 2 : 1 picture keeps its aspect, centred.
    const QImage fitted = Drawn(metafile, QSize(100, 100), true, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(fitted.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(fitted.pixel(50, 10)), 0);
    EXPECT_EQ(qAlpha(fitted.pixel(50, 90)), 0);
}

TEST(Metafile, PlaceableMetafileDrawsWithinItsBox)
{
    TSMetafile metafile;
    metafile.LoadFromFile(QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/rect.wmf"));
    bool ok = false;
    const QImage image = Drawn(metafile, QSize(200, 100), false, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(image.pixel(100, 50), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(image.pixel(195, 95)), 0);
}

TEST(Metafile, DamagedRecordsFailToDrawWithoutRaising)
{
    QByteArray emfCut = MetafileFixture("rect.emf");
    emfCut.chop(20); // no end record
    QByteArray emfLong = MetafileFixture("rect.emf");
    qToLittleEndian<uint32_t>(4000, emfLong.data() + 108 + 4); // a record beyond the data
    QByteArray wmfLong = MetafileFixture("rect.wmf");
    qToLittleEndian<uint32_t>(0x7FFFFFFF, wmfLong.data() + 40); // a record beyond the data
    for (const QByteArray& data : {emfCut, emfLong, wmfLong}) {
        TSMetafile metafile;
        TBorlexStream stream(data);
        metafile.LoadFromStream(stream);
        bool ok = true;
        Drawn(metafile, QSize(20, 10), false, &ok);
        EXPECT_FALSE(ok);
        int32_t width = 0;
        int32_t height = 0;
        EXPECT_THROW(metafile.GetEMFHandle(width, height), EBorlexError);
    }
    EXPECT_FALSE(Ext_IsWellFormedEmf(emfCut));
}

TEST(Metafile, ClipboardGivesTheSizeInTenthsOfAMillimetre)
{
    QMimeData data;
    data.setData(u"image/x-emf"_s, MetafileFixture("rect.emf"));
    TSMetafile metafile;
    int32_t maxX = 0;
    int32_t maxY = 0;
    metafile.LoadFromClipBoard(data, maxX, maxY);
    EXPECT_EQ(maxX, 200);
    EXPECT_EQ(maxY, 100);
    EXPECT_EQ(metafile.Size(), MetafileFixture("rect.emf").size());
    QMimeData empty;
    EXPECT_THROW(metafile.LoadFromClipBoard(empty, maxX, maxY), EBorlexError);
}

TEST(Metafile, ProgramMetafilesAreWrittenAsSvg)
{
    QPicture picture;
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, 40, 20), Qt::blue);
    painter.end();
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    MetafileToSVG(picture, buffer);
    buffer.close();
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter target(&image);
    renderer.render(&target);
    target.end();
    EXPECT_EQ(image.pixel(20, 10), qRgb(0, 0, 255));
}
