// Archive log pictures of an image log from synthetic pictures: the object's documents, the page
// image composed and cut by the document settings, the header band, the placement in the column
// and the problems of pictures that cannot be shown.

#include "TW_FakeLogDocuments.h"
#include "TW_ImageCheck.h"

#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "logs/elements/TLogArchivePictures.h"
#include "logs/hooks/IBorlexLogDocuments.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_LogBoreholeDocumentsHeader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace ArchivePicturesTestDetail {

// 40 x 220 px for 0 to 10 m: a green header band in rows 0..20, then red down to 5 m, blue below.
QImage LogPicture()
{
    QImage image(40, 220, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 40, 20), Qt::green);
    // The 10 m take the 200 rows below the header, 20 rows a metre, so these 100 rows are the
    // upper 5 m. The rows from 120 on keep the blue of the fill.
    painter.fillRect(QRect(0, 20, 40, 100), Qt::red);
    return image;
}

// pixTop is the row at which the depth range begins and headerBottom the row at which the header
// band ends. They are the same in the pictures with a header here, for example 20 and 20 for
// LogPicture().
std::unique_ptr<TWClass_DocumentItem> PictureDocument(const QImage& image, double top, double bottom,
                                                      int32_t pixTop, int32_t headerBottom)
{
    return TW_FakeLogDocuments::PictureDocument({image, top, bottom, pixTop, 0, headerBottom});
}

// Holds what a placement needs: the settings, the documents and the pictures made from them. It
// starts with one document showing LogPicture(); a test changes the settings or the documents and
// then calls Place().
struct TArchive
{
    std::unique_ptr<TWClass_LogBoreholeDocuments> Settings =
        TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    // The documents are owned here and Pictures gets plain pointers to them. After a change to
    // this list Take() has to run before the next placement.
    std::vector<std::unique_ptr<TWClass_DocumentItem>> Documents;
    TLogArchivePictures Pictures;

    // The allocator is passed on to Pictures, which asks it for its images. The test of failed
    // allocations uses this to return a null image at a chosen call.
    explicit TArchive(TLogImagePage::TAllocator allocator = {}) : Pictures(std::move(allocator))
    {
        Documents.push_back(PictureDocument(LogPicture(), 0.0, 10.0, 20, 20));
        Take();
    }
    void Take()
    {
        std::vector<TWClass_DocumentItem*> documents;
        for (const auto& document : Documents)
            documents.push_back(document.get());
        Pictures.SetDocuments(documents);
    }
    // A const method that still gives a changeable header, since the constness of the archive does
    // not extend to what the unique_ptr points to.
    TWClass_LogBoreholeDocumentsHeader& Header() const { return *Settings->LogBoreholeDocumentsHeader(); }
    // Page 1, 0 to 10 m, in a column 80 wide and 200 high starting 100 down.
    TLogArchivePage Place(double beg = 0.0, double end = 10.0, int32_t page = 1)
    {
        // The 100 pixels above the column leave room for the header, which is placed above the
        // picture and so outside this rectangle.
        return Pictures.PlacePage(*Settings, page, beg, end, QRect(0, 100, 80, 200));
    }
};

struct TPlacementCase
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* Name;
    // Changes the archive before the page is placed; left empty, the defaults apply.
    std::function<void(TArchive&)> Set;
    double Beg;
    double End;
    bool HasPicture;
    // The size of the composed image after margins are cut off but before it is scaled to Target.
    // With the whole image stretched it stays 40 x 200 while Target is 80 x 200.
    QSize PageImage;
    QRect Target;
    bool HasHeader;
};

class ArchivePicturesPlacement : public testing::TestWithParam<TPlacementCase>
{
};

TEST_P(ArchivePicturesPlacement, Table)
{
    const TPlacementCase& c = GetParam();
    TArchive archive;
    // Calling an empty std::function would throw, and several cases have none.
    if (c.Set)
        c.Set(archive);
    const TLogArchivePage page = archive.Place(c.Beg, c.End);
    // This holds for the empty and the reversed page too: a range that finds no picture is not
    // reported as a problem.
    EXPECT_TRUE(page.Problems.isEmpty()) << page.Problems.join(u'\n').toStdString();
    ASSERT_EQ(page.HasPicture(), c.HasPicture);
    EXPECT_EQ(page.HasHeader, c.HasHeader);
    // Without a picture the table holds no size or target to compare.
    if (!c.HasPicture)
        return;
    EXPECT_EQ(page.Picture.Image.size(), c.PageImage);
    EXPECT_EQ(page.Picture.Target, c.Target);
}

// Returns a setter for the table. The value is captured by copy because the setter runs long after
// this call has ended. For the 40 wide image in the 80 wide column Center gives x = (80 - 40) / 2
// = 20 and RightUpper gives x = 80 - 40 = 40.
const auto Align = [](uint8_t align) { return [align](TArchive& a) { a.Settings->SetAlign(align); }; };
// The margins are set together with DisplayStatic. Of the 40 columns, margins of 5 and 5 leave 30.
// With 20 and 20 nothing is left, and 30 and 25 add up to 55, more than there is, so in both cases
// the full 40 columns stay.
const auto Margins = [](int32_t left, int32_t right) {
    return [left, right](TArchive& a) {
        a.Settings->SetDisplayStatic(true);
        a.Settings->SetPosLeft(left);
        a.Settings->SetPosRight(right);
    };
};
// Switches the header on together with its user selection, which takes rows off the top and bottom
// of the 20 row band: 5 and 5 leave 10 rows, 10 and 10 leave none, and 15 and 12 overlap. The
// picture below keeps its size in all three cases.
const auto HeaderCut = [](int32_t top, int32_t bottom) {
    return [top, bottom](TArchive& a) {
        a.Header().SetDrawHeader(true);
        a.Header().SetUserSelection(true);
        a.Header().SetPosTop(top);
        a.Header().SetPosBottom(bottom);
    };
};

// The page image of 0 to 10 m is 40 x 200 (20 rows a metre); the column is 80 x 200 at (0, 100).
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchivePicturesPlacement,
    testing::Values(TPlacementCase{"Left", {}, 0, 10, true, QSize(40, 200), QRect(0, 100, 40, 200), false},
                    TPlacementCase{"Centre", Align(TLogImagePageSettings::Center), 0, 10, true,
                                   QSize(40, 200), QRect(20, 100, 40, 200), false},
                    TPlacementCase{"Right", Align(TLogImagePageSettings::RightUpper), 0, 10, true,
                                   QSize(40, 200), QRect(40, 100, 40, 200), false},
                    TPlacementCase{"UnfitIsLeft", Align(TLogImagePageSettings::UnFit), 0, 10, true,
                                   QSize(40, 200), QRect(0, 100, 40, 200), false},
                    TPlacementCase{"WholeImageStretched", [](TArchive& a) { a.Settings->SetAlignFull(true); },
                                   0, 10, true, QSize(40, 200), QRect(0, 100, 80, 200), false},
                    // Margins are cut off; margins that leave nothing of the cut are ignored.
                    TPlacementCase{"Margins", Margins(5, 5), 0, 10, true, QSize(30, 200),
                                   QRect(0, 100, 30, 200), false},
                    TPlacementCase{"MarginsEqualToTheCut", Margins(20, 20), 0, 10, true, QSize(40, 200),
                                   QRect(0, 100, 40, 200), false},
                    TPlacementCase{"MarginsAboveTheCut", Margins(30, 25), 0, 10, true, QSize(40, 200),
                                   QRect(0, 100, 40, 200), false},
                    // A header selection with rows left gives a header; one with none gives none.
                    TPlacementCase{"HeaderRowsLeft", HeaderCut(5, 5), 0, 10, true, QSize(40, 200),
                                   QRect(0, 100, 40, 200), true},
                    TPlacementCase{"HeaderNoRowsLeft", HeaderCut(10, 10), 0, 10, true, QSize(40, 200),
                                   QRect(0, 100, 40, 200), false},
                    TPlacementCase{"HeaderCutBeyondItsRows", HeaderCut(15, 12), 0, 10, true, QSize(40, 200),
                                   QRect(0, 100, 40, 200), false},
                    // An empty or reversed page finds nothing.
                    TPlacementCase{"EmptyPage", {}, 5, 5, false, {}, {}, false},
                    TPlacementCase{"ReversedPage", {}, 8, 2, false, {}, {}, false}),
    [](const testing::TestParamInfo<TPlacementCase>& info) { return std::string(info.param.Name); });

TEST(ArchivePictures, PixRightZeroBecomesThePictureWidth)
{
    TArchive archive;
    ASSERT_EQ(archive.Documents[0]->ADC_PicLogInfo->PixRight, 0);
    // The returned page is not needed. What counts is the side effect: placing writes the width of
    // the picture into the document's own record, which the constructor had left at 0.
    archive.Place();
    EXPECT_EQ(archive.Documents[0]->ADC_PicLogInfo->PixRight, 40);
}

TEST(ArchivePictures, ThePageShowsEachDepthAndTheHeaderSitsAboveIt)
{
    TArchive archive;
    archive.Header().SetDrawHeader(true);
    const TLogArchivePage page = archive.Place();
    ASSERT_TRUE(page.HasPicture());
    ASSERT_TRUE(page.HasHeader);
    // Placing also writes the height of the header band in picture rows back to the settings.
    EXPECT_EQ(archive.Header().Pixel, 20);
    // 20 header rows at the page's scale, directly above the picture.
    EXPECT_EQ(page.Header.Target, QRect(0, 80, 40, 20));

    // 300 high is the 100 pixels above the column plus its 200, so the header has a place to be
    // drawn.
    QImage column(80, 300, QImage::Format_RGB32);
    column.fill(Qt::white);
    {
        QPainter painter(&column);
        TLogArchivePictures::Draw(painter, page);
    }
    // Row 90 lies in the header's rows 80 to 99. Row 150 is 50 rows into the picture, 2.5 m and so
    // red; row 250 is 7.5 m and blue. Column 60 is right of the 40 wide image and stays white.
    EXPECT_EQ(QColor(column.pixel(20, 90)), QColor(Qt::green));
    EXPECT_EQ(QColor(column.pixel(20, 150)), QColor(Qt::red));
    EXPECT_EQ(QColor(column.pixel(20, 250)), QColor(Qt::blue));
    EXPECT_EQ(QColor(column.pixel(60, 150)), QColor(Qt::white));

    // The header once: not repeated, it is drawn on the first page only.
    archive.Header().SetRepeatHeader(false);
    EXPECT_TRUE(archive.Place(0.0, 10.0, 1).HasHeader);
    EXPECT_FALSE(archive.Place(0.0, 10.0, 2).HasHeader);
    // A composed page is kept for its page and range.
    EXPECT_EQ(archive.Pictures.ComposedPageCount(), 2);
    // Page 1 was placed more than once and counts once, page 2 is the second entry, and this
    // repeat adds none. The page number is part of the key, as both pages cover the same 0 to 10
    // m.
    archive.Place(0.0, 10.0, 2);
    EXPECT_EQ(archive.Pictures.ComposedPageCount(), 2);
}

TEST(ArchivePictures, APageIsDrawnIntoTheColumnsFrameInLayoutUnits)
{
    TArchive archive;
    // A4 at one pixel per millimetre; the frame 10 to 50 mm across, 20 to 220 mm down.
    QImage sheet(210, 297, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    // Declared outside the block so that it can be checked after the painter has finished with the
    // sheet.
    TLogArchivePage page;
    {
        QPainter painter(&sheet);
        // 2100 x 2970 layout units are mapped to 210 x 297 pixels, ten units to a pixel. The frame
        // of 100 to 500 and 200 to 2200 units thus becomes 40 x 200 pixels at (10, 20).
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 25.4, 2100, 2970, sheet.rect());
        TWO_DeviceContext dc(&painter);
        page = archive.Pictures.DrawPage(dc, world, *archive.Settings, 1, 0.0, 10.0,
                                         TWRect{100, 200, 500, 2200});
    }
    ASSERT_TRUE(page.HasPicture());
    EXPECT_EQ(page.Picture.Target, QRect(10, 20, 40, 200));
    // With 20 rows a metre from row 20 on, row 60 is 2 m and row 180 is 8 m. Row 230 lies below
    // the frame, which ends at 220.
    EXPECT_EQ(QColor(sheet.pixel(30, 60)), QColor(Qt::red));
    EXPECT_EQ(QColor(sheet.pixel(30, 180)), QColor(Qt::blue));
    EXPECT_EQ(QColor(sheet.pixel(30, 230)), QColor(Qt::white));
}

TEST(ArchivePictures, AWidePageImageShowsThePartFromTheLeftCut)
{
    TArchive archive;
    // A column of 10 x 200 shows 10 of the 40 columns.
    for (const auto& [cut, left, maxCut] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{
             {0, 0, 30}, {12, 12, 30}, {50, 30, 30}, {-5, 0, 30}}) {
        // The largest useful cut is 40 - 10 = 30, where the right edge of the image meets the edge
        // of the column. So 12 is used as it is, 50 becomes 30 and -5 becomes 0.
        archive.Settings->SetCutLeft(cut);
        const TLogArchivePage page =
            archive.Pictures.PlacePage(*archive.Settings, 1, 0.0, 10.0, QRect(0, 0, 10, 200));
        EXPECT_EQ(page.Picture.Source, QRect(left, 0, 10, 200)) << cut;
        EXPECT_EQ(page.MaxCutLeft, maxCut) << cut;
        // The limit is given back twice, in the page and in the run-time field of the settings.
        EXPECT_EQ(archive.Settings->MaxCutLeft, maxCut) << cut;
    }
}

TEST(ArchivePictures, APictureWithoutDepthRangeIsSkipped)
{
    TArchive archive;
    QImage black(40, 200, QImage::Format_RGB32);
    // LogPicture() has no black, so any trace of the skipped picture in the page image would stand
    // out.
    black.fill(Qt::black);
    archive.Documents.push_back(PictureDocument(black, 3.0, 3.0, 0, 0));
    archive.Take();
    // Two documents were handed over, but only the one with a depth range counts.
    EXPECT_EQ(archive.Pictures.Pictures().Count(), 1);
    const TLogArchivePage page = archive.Place();
    ASSERT_TRUE(page.HasPicture());
    // 3 m lies at row 60 of the page image: the red of the picture with a range.
    EXPECT_EQ(QColor(page.Picture.Image.pixel(20, 60)), QColor(Qt::red));
}

TEST(ArchivePictures, VeryLargePicturesKeepAbout150Megapixels)
{
    TADCPicLogInfo info;
    info.DepthTop = 0.0;
    info.DepthBottom = 10.0;
    // 20000 x 200000 are 4000 megapixels. Both sides shrink by the same factor, the square root of
    // 150 / 4000 or about 0.19365, which gives 3873 x 38730 after rounding. Only the size is
    // worked out, so the test needs no image of that size.
    const QSize size = TLogImagePage::PageImageSize(info, QSize(20000, 200000), 0, 20000, 0.0, 10.0);
    EXPECT_EQ(size, QSize(3873, 38730));
    EXPECT_NEAR(double(size.width()) * size.height(), 150e6, 0.1e6);
}

TEST(ArchivePictures, AFailedAllocationIsAProblemAndNothingIsShown)
{
    struct TCase
    {
        int FailingCall;
        uint16_t Text;
    };
    // 1: the page image, 2: the picture's strip, 3: the header's strip.
    for (const TCase& c : {TCase{1, 10710}, TCase{2, 10710}, TCase{3, 10732}}) {
        // Starts again for each case, as the failing call is counted within one archive.
        int calls = 0;
        TArchive archive([&calls, &c](const QSize& size, QImage::Format format) {
            // The count goes up before the comparison, so the first request is call 1. A null
            // QImage stands for an allocation that failed.
            return ++calls == c.FailingCall ? QImage() : QImage(size, format);
        });
        // Without the header there would be no third allocation to fail.
        archive.Header().SetDrawHeader(true);
        const TLogArchivePage page = archive.Place();
        ASSERT_EQ(page.Problems.size(), 1) << c.FailingCall;
        // The message names the depth range of the page with two decimals.
        EXPECT_EQ(page.Problems[0], LocalizedStringFmt(c.Text, {u"0.00"_s, u"10.00"_s})) << c.FailingCall;
        // If only the header's strip fails, the picture is still shown and just the header is left
        // out. A failure of the page image or of the picture's strip leaves neither.
        EXPECT_EQ(page.HasPicture(), c.FailingCall == 3) << c.FailingCall;
        EXPECT_FALSE(page.HasHeader) << c.FailingCall;
    }
}

TEST(ArchivePictures, TheObjectsDocumentsComeFromTheArchiveAndNoneIsAProblem)
{
    TLogArchivePictures pictures;
    auto settings = TW_Borlex::CreateRoot<TWClass_LogBoreholeDocuments>();
    auto element = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
    // By default the archive gives no documents: text 2956 with the document source.
    EXPECT_FALSE(pictures.LoadDocuments(*element, u">DOC Logs"_s));
    EXPECT_EQ(pictures.Problem(), LocalizedStringFmt(2956, {u">DOC Logs"_s}));
    // The failed load is remembered: placing a page afterwards gives no picture and repeats the
    // same problem, so it reaches whoever draws the page.
    const TLogArchivePage none = pictures.PlacePage(*settings, 1, 0.0, 10.0, QRect(0, 0, 80, 200));
    EXPECT_FALSE(none.HasPicture());
    EXPECT_EQ(none.Problems, QStringList{pictures.Problem()});

    // Created only now, because the checks above need the default archive; from here on the
    // requests go to this one.
    TW_FakeLogDocuments archive;
    archive.Pictures.push_back({LogPicture(), 0.0, 10.0, 20, 0, 20});
    // A picture without depth range is not taken.
    archive.Pictures.push_back({LogPicture(), 4.0, 4.0, 20, 0, 20});
    // The same object is loaded again, and the success has to clear the problem left by the first
    // attempt.
    ASSERT_TRUE(pictures.LoadDocuments(*element, u">DOC Logs"_s));
    EXPECT_EQ(archive.Requested, QStringList{u">DOC Logs"_s});
    EXPECT_EQ(pictures.Pictures().Count(), 1);
    EXPECT_TRUE(pictures.Problem().isEmpty());
    // 2.5 to 7.5 m are 5 m at 20 rows a metre, so the page image is 100 rows high and keeps the
    // full 40 columns.
    const TLogArchivePage page = pictures.PlacePage(*settings, 1, 2.5, 7.5, QRect(0, 0, 80, 200));
    ASSERT_TRUE(page.HasPicture());
    EXPECT_TRUE(page.Problems.isEmpty());
    EXPECT_EQ(page.Picture.Image.size(), QSize(40, 100));
}

// Two scanned logs, 0 to 6 m and 6 to 12 m, each with a grey header band and depth stripes; a page
// from 2 to 10 m in a column of 120 x 300 with the header above, centred.
TEST(ArchivePictures, ACentredPageWithItsHeaderMatchesItsReference)
{
    const auto scan = [](QColor base, QColor stripe) {
        // 330 rows are 30 for the header and 6 x 50 for the six metres.
        QImage image(60, 330, QImage::Format_RGB32);
        image.fill(base);
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, 60, 30), QColor(90, 90, 90));
        painter.fillRect(QRect(5, 5, 50, 20), QColor(230, 230, 230));
        // One stripe a metre (50 rows a metre below the header).
        for (int metre = 0; metre < 6; ++metre)
            painter.fillRect(QRect(0, 30 + metre * 50, 60, 10), stripe);
        // Painted last, so this dark band runs through the stripes in the middle of the scan and
        // makes a sideways shift visible.
        painter.fillRect(QRect(25, 30, 10, 300), QColor(20, 20, 20));
        return image;
    };
    TArchive archive;
    // Removes the default document that Pictures was built from, so Take() has to follow before
    // anything is placed.
    archive.Documents.clear();
    archive.Documents.push_back(
        PictureDocument(scan(QColor(240, 200, 120), QColor(160, 90, 30)), 0.0, 6.0, 30, 30));
    archive.Documents.push_back(
        PictureDocument(scan(QColor(150, 190, 230), QColor(40, 80, 160)), 6.0, 12.0, 30, 30));
    archive.Take();
    archive.Settings->SetAlign(TLogImagePageSettings::Center);
    archive.Header().SetDrawHeader(true);
    // The page crosses the join at 6 m and takes 4 m from each scan. Its 8 m are 400 rows of the
    // scans, more than the column's 300, so the picture is also scaled down.
    const TLogArchivePage page =
        archive.Pictures.PlacePage(*archive.Settings, 1, 2.0, 10.0, QRect(10, 60, 120, 300));
    ASSERT_TRUE(page.HasPicture());
    ASSERT_TRUE(page.HasHeader);
    QImage column(140, 370, QImage::Format_RGB32);
    column.fill(Qt::white);
    {
        QPainter painter(&column);
        painter.setPen(Qt::black);
        // drawRect with a one pixel pen covers one pixel more than the given width and height, so
        // 119 x 299 outlines exactly the 120 x 300 column. The frame comes first and the page is
        // painted over it.
        painter.drawRect(QRect(10, 60, 119, 299));
        TLogArchivePictures::Draw(painter, page);
    }
    EXPECT_TRUE(ImageMatchesReference(column, u"logs_archive_pictures_centred_page"_s));
}

} // namespace ArchivePicturesTestDetail
