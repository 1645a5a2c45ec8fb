// The page images of an image log from synthetic archive pictures: log columns and margins,
// horizontal placement, the search down a page, the size rule for very large pages, the header
// band, pasting, and failed allocations.

#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/model/TW_Borlex.h"
#include "logs/elements/TADCSortedPictureLog.h"
#include "logs/elements/TLogImagePage.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct LeftRightCase
{
    int32_t PixLeft;
    int32_t PixRight;
    bool DisplayStatic;
    int32_t PosLeft;
    int32_t PosRight;
    int32_t Left;
    int32_t Right;
};

class ImageLogLeftRight : public testing::TestWithParam<LeftRightCase>
{
};

TEST_P(ImageLogLeftRight, LogColumnsAndMargins)
{
    const LeftRightCase c = GetParam();
    TADCPicLogInfo info;
    info.PixLeft = c.PixLeft;
    info.PixRight = c.PixRight;
    TLogImagePageSettings settings;
    settings.DisplayStatic = c.DisplayStatic;
    settings.PosLeft = c.PosLeft;
    settings.PosRight = c.PosRight;
    int32_t left = -1;
    int32_t right = -1;
    TLogImagePage::GetLeftRight(info, 400, settings, left, right);
    EXPECT_EQ(left, c.Left);
    EXPECT_EQ(right, c.Right);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImageLogLeftRight,
    testing::Values(
        // PixRight 0 is the full width.
        LeftRightCase{0, 0, false, 0, 0, 0, 400}, LeftRightCase{50, 300, false, 0, 0, 50, 300},
        // A log column outside the picture or empty: the whole picture.
        LeftRightCase{400, 500, false, 0, 0, 0, 400}, LeftRightCase{300, 300, false, 0, 0, 0, 400},
        // Margins are cut, unless they leave nothing.
        LeftRightCase{50, 300, true, 10, 20, 60, 280}, LeftRightCase{50, 300, true, 125, 125, 50, 300},
        LeftRightCase{50, 300, true, 200, 100, 50, 300}, LeftRightCase{50, 300, true, 124, 125, 174, 175}));

TEST(ImageLogPage, PixRightZeroIsStoredAsThePictureWidth)
{
    TADCPicLogInfo info;
    int32_t left = 0;
    int32_t right = 0;
    TLogImagePage::GetLeftRight(info, 640, {}, left, right);
    EXPECT_EQ(info.PixRight, 640);
}

struct FitCase
{
    uint8_t Align;
    bool MaxWidthScale;
    int32_t M;
    int32_t T;
    int32_t Left;
    int32_t Right;
};

class ImageLogFitHorizontal : public testing::TestWithParam<FitCase>
{
};

TEST_P(ImageLogFitHorizontal, Placement)
{
    const FitCase c = GetParam();
    TLogImagePageSettings settings;
    settings.Align = c.Align;
    settings.MaxWidthScale = c.MaxWidthScale;
    int32_t left = -1;
    int32_t right = -1;
    // 200 rows at a ratio of 2 (height / width): 100 columns wide.
    TLogImagePage::FitHorizontal(settings, c.M, c.T, 0, 200, 2.0, left, right);
    EXPECT_EQ(left, c.Left);
    EXPECT_EQ(right, c.Right);
}

INSTANTIATE_TEST_SUITE_P(Table, ImageLogFitHorizontal,
                         testing::Values(FitCase{TLogImagePageSettings::LeftLower, false, 300, 100, 0, 100},
                                         FitCase{TLogImagePageSettings::UnFit, false, 300, 100, 0, 100},
                                         FitCase{TLogImagePageSettings::Center, false, 300, 100, 100, 200},
                                         FitCase{TLogImagePageSettings::RightUpper, false, 300, 100, 200,
                                                 300},
                                         FitCase{TLogImagePageSettings::Center, true, 300, 100, 0, 300},
                                         // A picture wider than the page image fills it.
                                         FitCase{TLogImagePageSettings::RightUpper, false, 80, 100, 0, 80},
                                         FitCase{TLogImagePageSettings::LeftLower, false, 60, 50, 0, 60}));

TEST(ImageLogPage, VeryLargePagesKeepAbout150Megapixels)
{
    TADCPicLogInfo info;
    info.DepthTop = 0.0;
    info.DepthBottom = 10.0;
    const QSize size = TLogImagePage::PageImageSize(info, QSize(20000, 200000), 0, 20000, 0.0, 10.0);
    EXPECT_EQ(size, QSize(3873, 38730));
    // Below the limit the page keeps the picture's columns and its rows for the page's range.
    EXPECT_EQ(TLogImagePage::PageImageSize(info, QSize(400, 2000), 50, 350, 0.0, 5.0), QSize(300, 1000));
    // No depth range, no rows: no page image, no division.
    TADCPicLogInfo flat;
    flat.DepthTop = flat.DepthBottom = 3.0;
    EXPECT_TRUE(TLogImagePage::PageImageSize(flat, QSize(400, 2000), 0, 400, 0.0, 5.0).isEmpty());
    EXPECT_TRUE(TLogImagePage::PageImageSize(info, QSize(400, 0), 0, 400, 0.0, 5.0).isEmpty());
    EXPECT_TRUE(TLogImagePage::PageImageSize(info, QSize(400, 2000), 0, 400, 5.0, 5.0).isEmpty());
}

TEST(ImageLogPage, VisiblePartOfAWidePageImage)
{
    // 1000 x 500 image in a column of 100 x 100: 500 columns visible.
    TLogImageView view = TLogImagePage::VisiblePart(QSize(1000, 500), 100, 100, 800);
    EXPECT_EQ(view.DisplayWidth, 500);
    EXPECT_EQ(view.MaxCutLeft, 500);
    // A cut past the right edge shows the rightmost part.
    EXPECT_EQ(view.NewLeft, 500);
    EXPECT_EQ(TLogImagePage::VisiblePart(QSize(1000, 500), 100, 100, -20).NewLeft, 0);
    EXPECT_EQ(TLogImagePage::VisiblePart(QSize(1000, 500), 100, 100, 120).NewLeft, 120);
    // Not wider than the column: all of it.
    view = TLogImagePage::VisiblePart(QSize(100, 500), 100, 100, 30);
    EXPECT_EQ(view.DisplayWidth, 100);
    EXPECT_EQ(view.MaxCutLeft, 0);
    EXPECT_EQ(view.NewLeft, 0);
}

// A picture of 40 x 200 px for 0 to 10 m: red above 5 m, blue below; the header rows 0..20 green
// when the log starts at row 20.
QImage TwoColourPicture(bool withHeader)
{
    QImage image(40, withHeader ? 220 : 200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    const int top = withHeader ? 20 : 0;
    painter.fillRect(QRect(0, top, 40, 100), Qt::red);
    if (withHeader)
        painter.fillRect(QRect(0, 0, 40, 20), Qt::green);
    return image;
}

class PictureDocuments
{
public:
    TWClass_DocumentItem* Add(const QImage& image, double top, double bottom, int32_t pixTop = 0)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        auto picture = std::make_unique<TSJPGImage>();
        picture->BitmapToImage(image);
        item->ADC_PRDATA = std::move(picture);
        item->ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
        item->ADC_PicLogInfo->DepthTop = top;
        item->ADC_PicLogInfo->DepthBottom = bottom;
        item->ADC_PicLogInfo->PixTop = pixTop;
        Items.push_back(std::move(item));
        return Items.back().get();
    }

    std::vector<std::unique_ptr<TWClass_DocumentItem>> Items;
};

TEST(ImageLogPage, FindPictureWalksDownThePage)
{
    PictureDocuments documents;
    TADCSortedPictureLog log;
    TWClass_DocumentItem* lower = documents.Add(TwoColourPicture(false), 10.0, 20.0);
    TWClass_DocumentItem* upper = documents.Add(TwoColourPicture(false), 0.0, 10.0);
    ASSERT_TRUE(log.Insert(lower));
    ASSERT_TRUE(log.Insert(upper));
    // Without picture-log information or picture a document is not taken.
    auto bare = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    EXPECT_FALSE(log.Insert(bare.get()));
    EXPECT_EQ(log.Count(), 2);
    EXPECT_EQ(log.At(0), upper);
    // Taken in bulk without the check, it is passed over by the search.
    TADCSortedPictureLog bulk;
    bulk.InsertAll({bare.get(), upper});
    double from = 0.0;
    EXPECT_EQ(bulk.FindPicture(from, 5.0), upper);
    EXPECT_EQ(bulk.GetMaxWidthImage({}), upper);

    double beg = 5.0;
    EXPECT_EQ(log.FindPicture(beg, 15.0), upper);
    EXPECT_DOUBLE_EQ(upper->ADC_PicLogInfo->OverFrom, 5.0);
    EXPECT_DOUBLE_EQ(upper->ADC_PicLogInfo->OverTo, 10.0);
    EXPECT_DOUBLE_EQ(beg, 10.0);
    // The picture that only touches the new begin is not found again.
    EXPECT_EQ(log.FindPicture(beg, 15.0), lower);
    EXPECT_DOUBLE_EQ(lower->ADC_PicLogInfo->OverTo, 15.0);
    EXPECT_EQ(log.FindPicture(beg, 15.0), nullptr);

    // An empty or reversed page finds nothing.
    double same = 5.0;
    EXPECT_EQ(log.FindPicture(same, 5.0), nullptr);
    double reversed = 8.0;
    EXPECT_EQ(log.FindPicture(reversed, 2.0), nullptr);
    EXPECT_DOUBLE_EQ(reversed, 8.0);
    // GetFirstPicture does not move the begin.
    EXPECT_EQ(log.GetFirstPicture(12.0, 30.0), lower);
}

TEST(ImageLogPage, APictureWithoutDepthRangeNeverSetsThePageSize)
{
    PictureDocuments documents;
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::black);
    TWClass_DocumentItem* logged = documents.Add(TwoColourPicture(false), 0.0, 10.0);
    struct TCase
    {
        double Top;
        double Bottom;
        int32_t PixTop;
    };
    // No depth range, a reversed one, and log rows starting below the picture.
    for (const TCase& c : {TCase{3.0, 3.0, 0}, TCase{6.0, 2.0, 0}, TCase{0.0, 10.0, 200}}) {
        TWClass_DocumentItem* flat = documents.Add(wide, c.Top, c.Bottom, c.PixTop);
        TADCSortedPictureLog log;
        EXPECT_FALSE(log.Insert(flat)) << c.Top << ' ' << c.PixTop;
        // Taken in bulk, the ten times wider picture is still not the widest.
        TADCSortedPictureLog bulk;
        bulk.InsertAll({flat, logged});
        EXPECT_EQ(bulk.GetMaxWidthImage({}), logged) << c.Top << ' ' << c.PixTop;
        QString problem;
        const QImage page = bulk.ComposePage({}, 2.5, 7.5, problem);
        EXPECT_TRUE(problem.isEmpty());
        ASSERT_EQ(page.size(), QSize(40, 100)) << c.Top << ' ' << c.PixTop;
        EXPECT_EQ(QColor(page.pixel(20, 10)), QColor(Qt::red));
        EXPECT_EQ(QColor(page.pixel(20, 95)), QColor(Qt::blue));
    }
    // Alone it gives no page and no problem.
    TADCSortedPictureLog alone;
    alone.InsertAll({documents.Items[1].get()});
    EXPECT_EQ(alone.GetMaxWidthImage({}), nullptr);
    QString problem;
    EXPECT_TRUE(alone.ComposePage({}, 2.5, 7.5, problem).isNull());
    EXPECT_TRUE(problem.isEmpty());
}

TEST(ImageLogPage, ComposedPageShowsEachPictureAtItsDepth)
{
    PictureDocuments documents;
    TADCSortedPictureLog log;
    log.Insert(documents.Add(TwoColourPicture(false), 0.0, 10.0));
    QString problem;
    // 2.5 to 7.5 m: 100 rows, red above 5 m, blue below.
    const QImage page = log.ComposePage({}, 2.5, 7.5, problem);
    EXPECT_TRUE(problem.isEmpty());
    ASSERT_EQ(page.size(), QSize(40, 100));
    EXPECT_EQ(QColor(page.pixel(20, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(20, 45)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(20, 55)), QColor(Qt::blue));
    EXPECT_EQ(QColor(page.pixel(20, 95)), QColor(Qt::blue));
    // A page beside the picture stays white.
    const QImage below = log.ComposePage({}, 20.0, 25.0, problem);
    ASSERT_FALSE(below.isNull());
    EXPECT_EQ(QColor(below.pixel(20, 50)), QColor(Qt::white));
}

TEST(ImageLogPage, DegeneratePicturesAreSkipped)
{
    const QImage picture = TwoColourPicture(false);
    QImage page(40, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    TADCPicLogInfo info;
    info.DepthTop = 0.0;
    info.DepthBottom = 10.0;
    // A zero overlap pastes nothing.
    info.OverFrom = info.OverTo = 4.0;
    EXPECT_FALSE(TLogImagePage::FillImage(page, picture, info, {}, 0.0, 10.0));
    // A zero page, a zero depth range: nothing either.
    info.OverTo = 6.0;
    EXPECT_FALSE(TLogImagePage::FillImage(page, picture, info, {}, 3.0, 3.0));
    TADCPicLogInfo flat = info;
    flat.DepthBottom = flat.DepthTop;
    EXPECT_FALSE(TLogImagePage::FillImage(page, picture, flat, {}, 0.0, 10.0));
    EXPECT_EQ(QColor(page.pixel(20, 50)), QColor(Qt::white));
    // 4 to 6 m: 40 picture rows onto page rows 40..60, 20 columns wide at the strip's aspect.
    EXPECT_TRUE(TLogImagePage::FillImage(page, picture, info, {}, 0.0, 10.0));
    EXPECT_EQ(QColor(page.pixel(10, 45)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(10, 55)), QColor(Qt::blue));
    EXPECT_EQ(QColor(page.pixel(30, 50)), QColor(Qt::white));
}

TEST(ImageLogPage, HeaderBandKeepsThePicturesScale)
{
    const QImage picture = TwoColourPicture(true);
    TADCPicLogInfo info;
    info.DepthTop = 0.0;
    info.DepthBottom = 10.0;
    info.PixTop = 20;
    info.PixHeaderTop = 0;
    info.PixHeaderBottom = 20;
    info.OverFrom = 0.0;
    info.OverTo = 10.0;
    int32_t pixel = 0;
    // The picture's 200 log rows become 100 page rows: the 20 header rows become 10, placed at their
    // own aspect from the left (20 columns of 40).
    const QImage header = TLogImagePage::HeaderImage(picture, info, {}, QSize(40, 100), 0.0, 10.0, pixel);
    EXPECT_EQ(pixel, 20);
    ASSERT_EQ(header.size(), QSize(40, 10));
    EXPECT_EQ(QColor(header.pixel(10, 5)), QColor(Qt::green));
    EXPECT_EQ(qAlpha(header.pixel(30, 5)), 0);

    // Margins that leave no header rows: no header.
    TLogImagePageSettings settings;
    settings.UserSelection = true;
    settings.PosTop = 10;
    settings.PosBottom = 10;
    EXPECT_TRUE(
        TLogImagePage::HeaderImage(picture, info, settings, QSize(40, 100), 0.0, 10.0, pixel).isNull());
    settings.PosBottom = 8;
    EXPECT_EQ(TLogImagePage::HeaderImage(picture, info, settings, QSize(40, 100), 0.0, 10.0, pixel).height(),
              1);
    // No header rows at all.
    info.PixHeaderBottom = 0;
    EXPECT_TRUE(TLogImagePage::HeaderImage(picture, info, {}, QSize(40, 100), 0.0, 10.0, pixel).isNull());
}

TEST(ImageLogPage, AFailedAllocationGivesAProblemTextAndNoImage)
{
    PictureDocuments documents;
    TADCSortedPictureLog log;
    log.Insert(documents.Add(TwoColourPicture(false), 0.0, 10.0));
    const TLogImagePage::TAllocator refuse = [](const QSize&, QImage::Format) { return QImage(); };
    QString problem;
    EXPECT_TRUE(log.ComposePage({}, 0.0, 10.0, problem, refuse).isNull());
    EXPECT_TRUE(problem.contains(u"0.00"_s)) << problem.toStdString();
    EXPECT_TRUE(problem.contains(u"10.00"_s)) << problem.toStdString();

    // The page image is made, the strip of the picture is not.
    int calls = 0;
    const TLogImagePage::TAllocator second = [&calls](const QSize& size, QImage::Format format) {
        return ++calls == 1 ? QImage(size, format) : QImage();
    };
    EXPECT_TRUE(log.ComposePage({}, 0.0, 10.0, problem, second).isNull());
    EXPECT_FALSE(problem.isEmpty());
    // An image far beyond the page rule is never requested.
    EXPECT_TRUE(TLogImagePage::Allocate(QSize(100000, 100000), QImage::Format_RGB32).isNull());
}

} // namespace
