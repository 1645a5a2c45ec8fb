// A picture taken from a file path (variable pictures, archive log pictures) is read only from a
// regular file: a FIFO is refused without waiting on it, and the picture already held stays.

#include "BorlexTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PictureFileInput, AFifoIsRefusedAndThePictureHeldStays)
{
    QTemporaryDir folder;
    const QString good = folder.filePath(u"good.png"_s);
    {
        QImage image(5, 5, QImage::Format_RGB32);
        image.fill(Qt::green);
        ASSERT_TRUE(image.save(good, "PNG"));
    }
    const QString fifo = folder.filePath(u"pipe.png"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    auto source = TW_Borlex::CreateRoot<TWClass_PictureDataSource>();
    source->NewPictureFromFile(good);
    ASSERT_NE(source->PictureData(), nullptr);
    const QByteArray held = source->PictureData()->Data();
    const TGraphPictureType type = source->PictureType();
    EXPECT_FALSE(held.isEmpty());

    EXPECT_EQ(ErrorNumberOf([&] { source->NewPictureFromFile(fifo); }), 2816);
    EXPECT_EQ(ErrorNumberOf([&] { source->NewPictureFromFile(folder.path()); }), 2816);
    EXPECT_EQ(source->PictureData()->Data(), held);
    EXPECT_EQ(source->PictureType(), type);
}

} // namespace
