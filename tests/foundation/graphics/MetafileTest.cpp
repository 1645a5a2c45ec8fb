/*
 * Tests TSMetafile and the EMF checks and converters below it with two small fixture pictures and
 * altered copies of them. Loading looks at the header, so data with damaged records loads and
 * fails later: drawing answers false, while asking for the picture raises. Helpers patch header
 * fields or add records at fixed byte offsets, and the results are judged by error, reported size
 * or sampled pixels. The last test goes the other way and writes a QPicture as SVG.
 */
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

#include <utility>

using namespace Qt::StringLiterals;

namespace MetafileTestDetail {

// Gives empty data when the fixture can't be opened, so a missing file shows up in the caller's
// checks and not here.
QByteArray MetafileFixture(const char* name)
{
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// An empty result means the data was accepted; otherwise it is the text of the error raised while
// loading.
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
    // The checksum is taken over the first 20 bytes and stored in the two after them, so any
    // change to those 20 bytes must come before this call.
    qToLittleEndian<uint16_t>(Ext_PlaceableMetafileChecksum(data.left(20)), data.data() + 20);
    return data;
}

// The image starts fully transparent, so a pixel with alpha 0 was not painted. What StrBlt answers
// goes to ok, which callers preset to the opposite of what they expect.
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
    // Flipping one bit of the stored checksum is enough to make it differ from the computed one.
    badChecksum[20] = char(badChecksum[20] ^ 1);
    QByteArray badSignature = emf;
    // Byte 40 is where the signature of an EMF header starts.
    badSignature[40] = 'X';
    // The two cut cases end right after the 108-byte EMF header, with no record following, and one
    // byte short of the 22-byte placeable header.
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
    // Four filler bytes put the EMF header at position 4: the look from position 0 must fail, the
    // one from 4 succeed without moving the stream.
    TBorlexStream stream(QByteArray(4, 'x') + MetafileFixture("rect.emf"));
    EXPECT_FALSE(TSMetafile::TestEMF(stream));
    stream.SetPosition(4);
    EXPECT_TRUE(TSMetafile::TestEMF(stream));
    EXPECT_EQ(stream.Position(), 4);
}

TEST(Metafile, ExtentsInHundredthsOfAMillimetre)
{
    QByteArray noUnits = MetafileFixture("rect.wmf");
    // Offset 14 holds the units per inch. It lies within the checksummed bytes, so the case below
    // renews the checksum; otherwise loading would refuse the data.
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
    // An inch is 2540 hundredths of a millimetre: 200 units at 96 per inch make 200 * 2540 / 96 =
    // 5291.67, expected as 5291, and 100 units make 2645.83, expected as 2645. The fraction is
    // dropped, not rounded.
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
    // At 2 : 1 the picture takes 100 x 50 of the square, rows 25 to 75, so rows 10 and 90 lie in
    // the empty bands above and below it.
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
    // The rectangle does not reach the edges of its box, so the corners stay unpainted. A picture
    // scaled to its drawn content instead of its box would cover them.
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(image.pixel(195, 95)), 0);
}

TEST(Metafile, DamagedRecordsFailToDrawWithoutRaising)
{
    QByteArray emfCut = MetafileFixture("rect.emf");
    emfCut.chop(20); // no end record
    QByteArray emfLong = MetafileFixture("rect.emf");
    // The first record starts at 108, after the header, and its size field follows the four bytes
    // of its type.
    qToLittleEndian<uint32_t>(4000, emfLong.data() + 108 + 4); // a record beyond the data
    QByteArray wmfLong = MetafileFixture("rect.wmf");
    // Offset 40 is the first record's size: 22 bytes of placeable header and 18 of standard header
    // come before it. WMF sizes count 16-bit words, so this one doubled to bytes no longer fits a
    // signed 32-bit number.
    qToLittleEndian<uint32_t>(0x7FFFFFFF, wmfLong.data() + 40); // a record beyond the data
    for (const QByteArray& data : {emfCut, emfLong, wmfLong}) {
        TSMetafile metafile;
        TBorlexStream stream(data);
        // Loading must succeed here, as an error would end the test; the damage may show only when
        // the records are used.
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

// A record of 32-bit words after its type and size.
QByteArray EmfRecord(uint32_t type, std::initializer_list<uint32_t> words)
{
    // The size field counts the whole record, its own 8 bytes included: two words give 16.
    QByteArray record(8 + 4 * qsizetype(words.size()), '\0');
    qToLittleEndian<uint32_t>(type, record.data());
    qToLittleEndian<uint32_t>(uint32_t(record.size()), record.data() + 4);
    qsizetype at = 8;
    for (const uint32_t word : words) {
        qToLittleEndian<uint32_t>(word, record.data() + at);
        at += 4;
    }
    return record;
}

// The fixture's header and records with more records before its end record; the header's byte and
// record counts put right.
QByteArray EmfWith(const QList<QByteArray>& records,
                   QByteArray header = MetafileFixture("rect.emf").left(108))
{
    const QByteArray fixture = MetafileFixture("rect.emf");
    // Takes the fixture's records between its 108-byte header and its 20-byte end record, which is
    // added again last.
    QByteArray emf = header + fixture.mid(108, fixture.size() - 108 - 20);
    for (const QByteArray& record : records)
        emf += record;
    emf += fixture.right(20);
    // Offsets 48 and 52 hold the byte and record counts; the 5 covers the records already in the
    // fixture, header and end record included.
    qToLittleEndian<uint32_t>(uint32_t(emf.size()), emf.data() + 48);
    qToLittleEndian<uint32_t>(uint32_t(5 + records.size()), emf.data() + 52);
    return emf;
}

// The count is in 16-bit characters, the offset in bytes from the start of the header. The
// micrometre fields at 100 to 107 double as room for the text: with count 2 and offset 100,
// 0x00000041 reads as "A" and its closing zero, 0x41410041 as two characters without one.
QByteArray HeaderWithDescription(uint32_t count, uint32_t offset, uint32_t micrometres = 0)
{
    QByteArray header = MetafileFixture("rect.emf").left(108);
    qToLittleEndian<uint32_t>(count, header.data() + 60);
    qToLittleEndian<uint32_t>(offset, header.data() + 64);
    qToLittleEndian<uint32_t>(micrometres, header.data() + 100);
    qToLittleEndian<uint32_t>(micrometres, header.data() + 104);
    return header;
}

// Every count, offset and size the converter follows must lie within its record (the data for the
// description's second text), or the data is no metafile; a record that is right converts.
TEST(Metafile, FieldsPointingOutsideTheirRecordAreRefusedBeforeConverting)
{
    constexpr uint32_t NoRect = 0x100;
    const uint32_t bounds[] = {0, 0, 100, 100};
    // ExtTextOutW of four characters without a rectangle: spacing at 60, text at 76.
    const auto text = [&](uint32_t offString) {
        // The four spacings take 16 bytes from 60, and the four characters 8 bytes from 76, ending
        // exactly at the record's 84 bytes. Any larger text offset points outside.
        return EmfRecord(84, {bounds[0], bounds[1], bounds[2], bounds[3], 1, 0, 0, 10, 10, 4, offString,
                              NoRect, 60, 8, 8, 8, 8, 0x00420041, 0x00440043});
    };
    // StretchDIBits of a 24-bit picture of the given size whose pixels take 4 bytes.
    const auto bitmap = [&](uint32_t width, uint32_t height) {
        // The bitmap header takes 40 bytes from 80 and the pixels 4 from 120, which fills the
        // 124-byte record. A 1 x 1 picture needs 3 bytes, padded to 4; 100000 x 100000 would need
        // about 30 GB.
        return EmfRecord(81,
                         {bounds[0], bounds[1],  bounds[2], bounds[3], 0, 0,          0, 0, 1,         1,
                          80,        40,         120,       4,         0, 0x00CC0020, 1, 1, 40,        width,
                          height,    0x00180001, 0,         4,         0, 0,          0, 0, 0x00FFFFFF});
    };
    const QByteArray valid[] = {
        EmfWith({EmfRecord(4, {bounds[0], bounds[1], bounds[2], bounds[3], 2, 10, 10, 90, 50})}),
        EmfWith({text(76)}),
        EmfWith({bitmap(1, 1)}),
        EmfWith({}, HeaderWithDescription(2, 100, 0x00000041)),
        // An EMF+ header record in a comment.
        EmfWith({EmfRecord(70, {32, 0x2B464D45, 0x00014001, 28, 16, 0xDBC01002, 0, 96, 96})}),
    };
    // These records fill their space exactly, so a bounds check that is off by one towards
    // strictness fails here.
    for (const QByteArray& emf : valid) {
        EXPECT_TRUE(Ext_IsWellFormedEmf(emf)) << emf.toHex().constData();
        EXPECT_TRUE(Ext_EmfToSvg(emf).contains("<svg")) << emf.toHex().constData();
    }

    // Some counts look harmless once cut to 32 bits: 0x20000001 points of 8 bytes come to 8, just
    // the one point present, and 0x80000000 characters of 2 bytes come to 0. The sizes must be
    // worked out without wrapping.
    const QByteArray refused[] = {
        // The description beyond the record, longer than the record, or without its zero.
        EmfWith({}, HeaderWithDescription(4, 200)),
        EmfWith({}, HeaderWithDescription(1000, 100)),
        EmfWith({}, HeaderWithDescription(2, 100, 0x41410041u)),
        EmfWith({}, HeaderWithDescription(0x80000000u, 100)),
        // A point count whose bytes overflow 32 bits.
        EmfWith({EmfRecord(4, {bounds[0], bounds[1], bounds[2], bounds[3], 0x20000001, 10, 10})}),
        // Polygon counts adding up to more points than there are.
        EmfWith({EmfRecord(
            90, {bounds[0], bounds[1], bounds[2], bounds[3], 1, 2, 1000, 0x000A000A, 0x00140014})}),
        EmfWith({text(4000)}),
        EmfWith({text(0xFFFFFFF0u)}),
        EmfWith({bitmap(100000, 100000)}),
        EmfWith({bitmap(0, 1)}),
        EmfWith({EmfRecord(70, {1000, 0})}),
        EmfWith({EmfRecord(70, {16, 0x2B464D45, 0x00014001, 4096, 0})}),
        // A region counting more rectangles than it holds.
        EmfWith({EmfRecord(
            71, {bounds[0], bounds[1], bounds[2], bounds[3], 32, 1, 32, 1, 1000, 16, 0, 0, 1, 1})}),
        // A second header.
        EmfWith({MetafileFixture("rect.emf").left(108)}),
    };
    for (const QByteArray& emf : refused) {
        SCOPED_TRACE(emf.mid(108).toHex().toStdString());
        EXPECT_FALSE(Ext_IsWellFormedEmf(emf));
        EXPECT_EQ(ErrorNumberOf([&] { Ext_EmfToSvg(emf); }), Ext_InvalidMetafileError().WDError());
        TSMetafile metafile;
        // Taking over the bytes raises nothing even for refused data; the refusal appears as a
        // failed drawing.
        metafile.AssignFromEMFHandle(emf);
        bool ok = true;
        Drawn(metafile, QSize(20, 10), false, &ok);
        EXPECT_FALSE(ok);
    }
}

// The converter allocates the largest record size the header gives; a header claiming gigabytes
// costs no more than the records it holds.
TEST(Metafile, PlaceableMetafileWithAnAbsurdLargestRecordConverts)
{
    QByteArray wmf = MetafileFixture("rect.wmf");
    // The largest record size is at offset 12 of the standard header, behind the 22-byte placeable
    // one. The checksum does not cover it, so it needs no renewal.
    qToLittleEndian<uint32_t>(0x7FFFFFF0u, wmf.data() + 22 + 12);
    TSMetafile metafile;
    TBorlexStream stream(wmf);
    metafile.LoadFromStream(stream);
    bool ok = false;
    const QImage image = Drawn(metafile, QSize(200, 100), false, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(image.pixel(100, 50), qRgb(0, 255, 0));
}

TEST(Metafile, ExtremeFramesAreRefusedInsteadOfOverflowing)
{
    // The frame's left edge is at offset 24 and its right edge at 32. In 32 bits the first pair's
    // width would wrap to -1 and the second's to 1, which would pass for a real width, so the
    // difference needs a wider type.
    for (const auto& [left, right] : {std::pair{INT32_MIN, INT32_MAX}, std::pair{INT32_MAX, INT32_MIN}}) {
        QByteArray emf = MetafileFixture("rect.emf");
        qToLittleEndian<int32_t>(left, emf.data() + 24);
        qToLittleEndian<int32_t>(right, emf.data() + 32);
        TSMetafile metafile;
        metafile.AssignFromEMFHandle(emf);
        int32_t width = 0;
        int32_t height = 0;
        EXPECT_THROW(metafile.GetEMFHandle(width, height), EBorlexError);
        bool ok = true;
        Drawn(metafile, QSize(20, 10), false, &ok);
        EXPECT_FALSE(ok);
        QMimeData data;
        data.setData(u"image/x-emf"_s, emf);
        int32_t maxX = 0;
        int32_t maxY = 0;
        EXPECT_THROW(metafile.LoadFromClipBoard(data, maxX, maxY), EBorlexError);
    }
}

TEST(Metafile, ClipboardGivesTheSizeInTenthsOfAMillimetre)
{
    QMimeData data;
    data.setData(u"image/x-emf"_s, MetafileFixture("rect.emf"));
    TSMetafile metafile;
    int32_t maxX = 0;
    int32_t maxY = 0;
    metafile.LoadFromClipBoard(data, maxX, maxY);
    // The frame of 2000 x 1000 hundredths of a millimetre is 200 x 100 in tenths.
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
    // The painter must end before the picture is used, since QPicture completes its recording
    // then.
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
