// Picture files from outside are read only when they are regular files of a bounded size: a FIFO,
// a device or a directory is refused without being waited on (these tests would hang otherwise),
// and damaged or oversized pictures raise their text.

#include "BorlexTestSupport.h"

#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/util/Ext_Files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// The file is closed, and its bytes flushed, when the QFile goes out of scope on return, so
// callers can read the path at once.
QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Tests compare file contents with a second call's result, so each call must encode the same
// bytes.
QByteArray SmallPng()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG whose header claims width x height pixels, with a correct header checksum and no data.
QByteArray PngClaiming(uint32_t width, uint32_t height)
{
    // The checksum of a PNG chunk covers its type and data but not its length, so those two are
    // put together first and the length goes in front later.
    QByteArray chunk("IHDR");
    char size[8];
    qToBigEndian<quint32>(width, size);
    qToBigEndian<quint32>(height, size + 4);
    chunk.append(size, 8);
    // The explicit length is needed because the bytes include zeros, which would end a plain C
    // string.
    chunk.append("\x08\x02\x00\x00\x00", 5);
    char crc[4];
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))), crc);
    char length[4];
    // The length counts the data alone: 8 bytes of size and 5 of format, without the 4 of the
    // type.
    qToBigEndian<quint32>(13, length);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.append(length, 4);
    png.append(chunk);
    png.append(crc, 4);
    return png;
}

TEST(PictureFileKinds, OnlyBoundedRegularFilesAreRead)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(u"pipe.png"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString empty = WriteFile(folder, u"empty.png"_s, {});
    const QString small = WriteFile(folder, u"small.png"_s, SmallPng());
    // 300 MB without writing them: a sparse file.
    const QString huge = folder.filePath(u"huge.png"_s);
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(300) * 1024 * 1024));
    }
    const qint64 limit = qint64(256) * 1024 * 1024;
    // Old content shows that a refused read empties the buffer instead of leaving earlier bytes in
    // it.
    QByteArray bytes("old");
    EXPECT_FALSE(Ext_ReadRegularFile(fifo, limit, bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(Ext_ReadRegularFile(folder.path(), limit, bytes));
    // A device like this reports no size to hold against the limit, so it has to be refused for
    // its kind.
    EXPECT_FALSE(Ext_ReadRegularFile(u"/dev/zero"_s, limit, bytes));
    EXPECT_FALSE(Ext_ReadRegularFile(huge, limit, bytes));
    EXPECT_FALSE(Ext_ReadRegularFile(folder.filePath(u"missing.png"_s), limit, bytes));
    EXPECT_FALSE(Ext_ReadRegularFile(QString(), limit, bytes));
    // An empty regular file is a successful read; only the return value tells it from a refusal,
    // as the buffer is empty both times.
    EXPECT_TRUE(Ext_ReadRegularFile(empty, limit, bytes));
    EXPECT_TRUE(bytes.isEmpty());
    ASSERT_TRUE(Ext_ReadRegularFile(small, limit, bytes));
    EXPECT_EQ(bytes, SmallPng());
    // The limit is inclusive.
    EXPECT_TRUE(Ext_ReadRegularFile(small, SmallPng().size(), bytes));
    EXPECT_FALSE(Ext_ReadRegularFile(small, SmallPng().size() - 1, bytes));
}

TEST(PictureFileKinds, BadPictureFilesRaise2816AndLeaveNoPicture)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(u"pipe.png"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QByteArray png = SmallPng();
    const QString truncated = WriteFile(folder, u"truncated.png"_s, png.left(png.size() / 2));
    const QString empty = WriteFile(folder, u"empty.png"_s, {});
    // At 4 bytes a pixel the claimed picture would take about 4 TB, so the size must be refused
    // before memory is allocated for it.
    const QString claiming = WriteFile(folder, u"claiming.png"_s, PngClaiming(1000000, 1000000));
    const QString huge = folder.filePath(u"huge.png"_s);
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file starts with a complete, valid picture, so a reader that decoded it without
        // looking at the file's size would succeed and fail this test.
        file.write(png);
        ASSERT_TRUE(file.resize(qint64(300) * 1024 * 1024));
    }
    for (const QString& path : {fifo, truncated, empty, claiming, huge, folder.path(), u"/dev/zero"_s}) {
        SCOPED_TRACE(path.toStdString());
        TSJPGImage picture;
        EXPECT_EQ(ErrorNumberOf([&] { picture.LoadFromFile(path); }), 2816);
        EXPECT_TRUE(picture.IsEmpty());
    }
    // The intact picture loads, which shows that the refusals above come from the files and not
    // from the format.
    TSJPGImage good;
    good.LoadFromFile(WriteFile(folder, u"good.png"_s, png));
    EXPECT_EQ(good.Width(), 4);

    TSMetafile metafile;
    // One metafile object takes all three paths in turn, so a failed load must leave it usable for
    // the next.
    for (const QString& path : {fifo, empty, u"/dev/zero"_s}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(metafile.LoadFromFile(path), EBorlexError);
    }
}

} // namespace
