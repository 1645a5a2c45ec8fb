/*
 * Draws document items into in-memory images and judges the result by single pixels or a count of
 * dark ones. DrawPreview paints straight into an image, while StrBlt paints through a
 * TWO_DeviceContext laid over a QPainter. The object held in ADC_PRDATA decides the outcome: a
 * picture, a note, or nothing at all.
 */
#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DocumentDrawingTest {

// An item whose prepared content is a red picture of 200 x 100 pixels.
std::unique_ptr<TWClass_DocumentItem> PictureItem()
{
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_TYPE(u"JPG"_s);
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 20));
    auto picture = std::make_unique<TSJPGImage>();
    picture->BitmapToImage(red);
    item->ADC_PRDATA = std::move(picture);
    return item;
}

bool IsRed(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() > 180 && c.green() < 60 && c.blue() < 60;
}

bool IsWhite(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::white);
}

TEST(DocumentDrawing, APictureFitsWithItsAspectOrFillsTheRectangle)
{
    auto item = PictureItem();
    QImage preview(400, 400, QImage::Format_RGB32);
    // Black at the start makes the white samples below prove that DrawPreview paints the margins
    // itself.
    preview.fill(Qt::black);
    EXPECT_TRUE(item->DrawPreview(preview));
    // 400 x 200 centred: white above and below.
    EXPECT_TRUE(IsWhite(preview, 200, 50));
    // Scale 2 gives 200 rows from row 100 to 299, so 105 and 295 lie just inside both edges.
    EXPECT_TRUE(IsRed(preview, 200, 105));
    EXPECT_TRUE(IsRed(preview, 200, 295));
    EXPECT_TRUE(IsWhite(preview, 200, 350));

    QImage stretched(400, 400, QImage::Format_RGB32);
    stretched.fill(Qt::white);
    {
        // The scope ends the painting before the pixels are read.
        QPainter painter(&stretched);
        TWO_DeviceContext dc(&painter);
        EXPECT_TRUE(item->StrBlt(dc, QRect(0, 0, 400, 400), 96, false, false, QRect()));
    }
    // With the aspect kept, rows 20 and 380 would be margin.
    EXPECT_TRUE(IsRed(stretched, 200, 20));
    EXPECT_TRUE(IsRed(stretched, 200, 380));
}

TEST(DocumentDrawing, ANoteIsWrittenOutsideAGraphAndNothingPreparedDrawsNothing)
{
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    // QImage leaves new pixels uninitialised, so white must come from DrawPreview, even though it
    // returns false.
    QImage empty(300, 200, QImage::Format_RGB32);
    EXPECT_FALSE(item->DrawPreview(empty));
    EXPECT_EQ(empty.pixelColor(150, 100), QColor(Qt::white));

    auto info = std::make_unique<TADCInfo>();
    info->ADC_Info = u"The picture could not be read: not a PNG file"_s;
    item->ADC_PRDATA = std::move(info);
    const auto darkPixels = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        return dark;
    };
    QImage note(300, 200, QImage::Format_RGB32);
    EXPECT_FALSE(item->DrawPreview(note));
    // A lower bound suffices, because the exact count depends on the font.
    EXPECT_GT(darkPixels(note), 50);

    QImage inGraph(300, 200, QImage::Format_RGB32);
    inGraph.fill(Qt::white);
    {
        QPainter painter(&inGraph);
        TWO_DeviceContext dc(&painter);
        EXPECT_FALSE(item->StrBlt(dc, QRect(0, 0, 300, 200), 96, true, true, QRect()));
    }
    EXPECT_EQ(darkPixels(inGraph), 0);
}

} // namespace DocumentDrawingTest
