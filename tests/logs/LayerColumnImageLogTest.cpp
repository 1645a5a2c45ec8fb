// The image log: the archive pictures of the object along the depth axis of the frame's layer
// column. Without a document archive there are none, and the element says why.
#include "LayerColumnFixture.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeLogDocuments.h"
#include "TW_ImageCheck.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace LayerColumnImageLogTestDetail {

using namespace LayerColumnFixture;

class LayerColumnImageLog : public ::testing::Test
{
protected:
    // The image log beside B1's layer column; with master the column calculates first.
    TWClass_DrawLog* ImageLog(bool withColumn)
    {
        QString whyNot;
        EXPECT_TRUE(Stored.Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
        TWClass_DrawLog* column = Stored.BuildLog(200, 100, 750, 1100);
        if (!withColumn)
            column->LogParams()->LogDataSource()->SetDataSource(u"NOSUCHTABLE"_s);
        auto* images = Stored.Frame()->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
        images->SetElementPosition(1000, 100, 300, 1100);
        images->LogParams()->LogDataSource()->SetDataSource(u">DOC"_s);
        images->LogParams()->LogDataSource()->SetDocumentSource(u"\\Core photos\\"_s);
        TWO_DeviceContext information(nullptr);
        for (TWClass_DrawLog* log : {column, images})
            log->CreateElementPictures();
        Stored.Frame()->CALC_SetMasterElement();
        column->CalcDraw(information);
        images->CalcDraw(information);
        return images;
    }

    // The page as a 96 dpi raster of 140 x 125 mm.
    static QImage Raster(TWClass_DrawLog& images)
    {
        constexpr int32_t width = 1400;
        constexpr int32_t height = 1250;
        QImage image(qRound(width * 96 / 254.0), qRound(height * 96 / 254.0), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            const TWO_System world =
                PrepareWorldDrawDestination(painter, wdd_Raster, 96, width, height, image.rect());
            TWO_DeviceContext dc(&painter);
            TWL_DrawOptions options;
            InitDrawOptions(0, options);
            options.OutDest = WLDT_Screen;
            images.DrawToDevice(&dc, nullptr, world, options);
        }
        painter.end();
        return image;
    }
    static QPoint PixelOf(int32_t x, int32_t y) { return {qRound(x * 96 / 254.0), qRound(y * 96 / 254.0)}; }

    // Two scanned logs of 60 x 250 px (50 rows a metre): 0 to 5 m sand-coloured and 5 to 10 m
    // blue, each with a dark stripe every metre.
    static void TwoScans(TW_FakeLogDocuments& documents)
    {
        const auto scan = [](QColor base, QColor stripe) {
            QImage image(60, 250, QImage::Format_RGB32);
            image.fill(base);
            QPainter painter(&image);
            for (int metre = 0; metre < 5; ++metre)
                painter.fillRect(QRect(0, metre * 50, 60, 8), stripe);
            return image;
        };
        documents.Pictures.push_back({scan(QColor(240, 200, 120), QColor(120, 70, 20)), 0.0, 5.0});
        documents.Pictures.push_back({scan(QColor(150, 190, 230), QColor(30, 60, 140)), 5.0, 10.0});
    }

    TStoredBorehole Stored;
};

TEST_F(LayerColumnImageLog, WithoutDocumentsItFindsNoImages)
{
    TWClass_DrawLog* images = ImageLog(true);
    EXPECT_TRUE(images->IsImageLog());
    EXPECT_FALSE(images->HasPict());
    EXPECT_FALSE(images->IsMaster);
    EXPECT_FALSE(images->CalcOK);
    EXPECT_EQ(images->Basic()->MinXWide(), 10);
    TWL_ProblemInfo problem;
    images->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 2880);
    EXPECT_EQ(problem.TheLoesung, 2882);
    // Without pictures it shows as empty (magenta).
    EXPECT_EQ(images->ErrorFrameColor(), 0xFF00FFu);
}

TEST_F(LayerColumnImageLog, WithoutALayerColumnInTheFrameItCannotBeShown)
{
    const TW_FakeLogDocuments documents;
    TWClass_DrawLog* images = ImageLog(false);
    EXPECT_EQ(images->CALC_GetMaster(), nullptr);
    EXPECT_FALSE(images->CalcOK);
    TWL_ProblemInfo problem;
    images->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 2910);
}

TEST_F(LayerColumnImageLog, DocumentsWithoutLogPicturesNameTheSource)
{
    TW_FakeLogDocuments documents;
    documents.Documents = QStringList{u"core-1.jpg"_s, u"core-2.jpg"_s};
    TWClass_DrawLog* images = ImageLog(true);
    EXPECT_EQ(documents.Requested, QStringList{u"\\Core photos\\"_s});
    EXPECT_FALSE(images->HasPict());
    EXPECT_FALSE(images->CalcOK);
    TWL_ProblemInfo problem;
    images->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 2880);
    EXPECT_EQ(problem.TheProblemStr, LocalizedStringFmt(2956, {u"\\Core photos\\"_s}));
    EXPECT_EQ(images->ErrorFrameColor(), 0xFF00FFu);
}

TEST_F(LayerColumnImageLog, ArchivePicturesFollowTheColumnsPages)
{
    TW_FakeLogDocuments documents;
    TwoScans(documents);
    TWClass_DrawLog* images = ImageLog(true);
    EXPECT_TRUE(images->HasPict());
    ASSERT_TRUE(images->CalcOK);
    // The frame of page 1 spans the element from depth 0 to the page end (10 m at 1:100); the device
    // rectangle takes in its right and bottom edge.
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = WLDT_Printer;
    images->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    EXPECT_TRUE(recording.contains(u"Rectangle 1000 100 1301 1101"_s)) << recording.join(u'\n').toStdString();
    EXPECT_TRUE(images->ImageLogProblem.isEmpty());

    // The page image (60 x 500 px for 0 to 10 m) keeps its aspect in the 300 x 1000 frame: 120 wide
    // from the left edge, each metre 100 units down.
    const QImage page = Raster(*images);
    struct TProbe
    {
        int32_t X;
        int32_t Y;
        QColor Colour;
    };
    const TProbe probes[] = {
        {1060, 150, QColor(240, 200, 120)}, // 0.5 m: sand between the stripes
        {1060, 104, QColor(120, 70, 20)},   // the stripe at 0 m
        {1060, 450, QColor(240, 200, 120)}, // 3.5 m
        {1060, 650, QColor(150, 190, 230)}, // 5.5 m: the second picture
        {1060, 704, QColor(30, 60, 140)},   // its stripe at 6 m
        {1060, 1050, QColor(150, 190, 230)},
        {1200, 600, QColor(Qt::white)}, // right of the picture
    };
    for (const TProbe& probe : probes) {
        const QColor found = page.pixelColor(PixelOf(probe.X, probe.Y));
        EXPECT_LE(std::abs(found.red() - probe.Colour.red()) + std::abs(found.green() - probe.Colour.green()) +
                      std::abs(found.blue() - probe.Colour.blue()),
                  30)
            << probe.X << ' ' << probe.Y << ' ' << found.name().toStdString();
    }
    EXPECT_TRUE(ImageMatchesReference(page, u"layer-column-image-log"_s));
}

TEST_F(LayerColumnImageLog, AFailedAllocationNamesTheProblemInTheRedFrame)
{
    TW_FakeLogDocuments documents;
    TwoScans(documents);
    TWClass_DrawLog* images = ImageLog(true);
    ASSERT_TRUE(images->CalcOK);
    images->SetImageLogAllocator([](const QSize&, QImage::Format) { return QImage(); });
    const QImage page = Raster(*images);
    EXPECT_EQ(images->ImageLogProblem, LocalizedStringFmt(10710, {u"0.00"_s, u"10.00"_s}));
    // The dotted red frame on the element's top edge, and nothing inside.
    int red = 0;
    const QPoint left = PixelOf(images->ExtR.Left, images->ExtR.Top);
    const QPoint right = PixelOf(images->ExtR.Right, images->ExtR.Top);
    for (int x = left.x(); x <= right.x(); ++x)
        for (int dy = -1; dy <= 1; ++dy)
            red += page.pixelColor(x, left.y() + dy) == QColor(Qt::red) ? 1 : 0;
    EXPECT_GT(red, (right.x() - left.x()) / 4);
    EXPECT_EQ(page.pixelColor(PixelOf(1060, 650)), QColor(Qt::white));
}

} // namespace LayerColumnImageLogTestDetail
