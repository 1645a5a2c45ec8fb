// The layer column of borehole B1 as the user sees and prints it: on a raster at 96 dpi and through
// a PDF, whose page and texts the outside tools check; and what a paged log draws on each page.
#include "LayerColumnFixture.h"
#include "TW_FakeGraphic.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_MainLayers.h"

#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerColumnImageTestDetail {

using namespace LayerColumnFixture;

// 100 x 125 mm; the log shows 0 to 10 m at 1:100 from 10 mm below the top, its column 20 mm from the
// left edge.
constexpr int32_t PageWidth = 1000;
constexpr int32_t PageHeight = 1250;

// Each test starts from borehole B1 stored, loaded back and calculated. A test then only draws, or
// it changes parameters and has to calculate again before it draws.
class LayerColumnImage : public ::testing::Test
{
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs with Log still null
    // or without a valid calculation.
    void SetUp() override
    {
        QString whyNot;
        ASSERT_TRUE(Stored.Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
        // The log ends at x 950 and y 1200 and so stays inside the page of 1000 x 1250. Of its
        // height of 1100 the 10 m of depth take 1000.
        Log = Stored.BuildLog(200, 100, 750, 1100);
        TWClass_LogTextOptions* options = Log->LogParams()->LogText()->LogTextOptions();
        options->SetDrawDepth(true);
        options->SetDrawData(true);
        // Fixes the depth texts to two decimals, so 0.3 is written as 0.30, the form the PDF and
        // export tests compare with.
        options->SetSetDecimals(true);
        options->SetDecimals(2);
        Log->CreateElementPictures();
        Stored.Frame()->CALC_SetMasterElement();
        // The calculation gets a context without a painter, so it needs no output device.
        TWO_DeviceContext information(nullptr);
        Log->CalcDraw(information);
        ASSERT_TRUE(Log->CalcOK) << int(Log->CalcError);
    }

    // Shared by the raster, PDF and paging tests, with fresh options for each call so that nothing
    // carries over from one drawing to the next. The null argument is the place of the export
    // group, which the export test fills by calling DrawToDevice itself.
    void Draw(TWO_DeviceContext& dc, const TWO_System& world, TWL_DestType destination)
    {
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = destination;
        Log->DrawToDevice(&dc, nullptr, world, options);
    }

    TStoredBorehole Stored;
    TWClass_DrawLog* Log = nullptr;
};

TEST_F(LayerColumnImage, ThePageOfB1MatchesOnARaster)
{
    // As large as pdftoppm makes the page at 96 dpi.
    QImage image(qRound(PageWidth * 96 / 254.0), qRound(PageHeight * 96 / 254.0), QImage::Format_RGB32);
    // The page units are tenths of a millimetre, 254 to the inch, so the image has 378 x 472
    // pixels (1000 * 96 / 254 = 377.95). A new QImage holds undefined pixels, hence the white fill
    // before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageWidth, PageHeight, image.rect());
        TWO_DeviceContext dc(&painter);
        Draw(dc, world, WLDT_Screen);
    }
    // The block above has already ended the world and the device context, so neither still uses
    // the painter when it closes. The image is compared only after that.
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"layer-column-b1"_s));
}

TEST_F(LayerColumnImage, ThePageOfB1MatchesThroughPdfWithItsTextsInDepthOrder)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"layer-column-b1.pdf"_s);
    TBorlexPdfJob job;
    // File name and page size are set before BeginDoc, and the canvas is drawn on only between
    // BeginDoc and EndDoc.
    job.SetFileName(file);
    job.SetPageParams(PageWidth, PageHeight);
    job.BeginDoc();
    {
        const TWO_System world =
            PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), PageWidth, PageHeight, {});
        TWO_DeviceContext dc(job.Canvas());
        Draw(dc, world, WLDT_Printer);
    }
    // The outside tools read the file from disk, so the document has to be finished before the
    // first of them runs.
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    // Fatal, because comparing the image of a failed run would say nothing about the drawing.
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    // Poppler draws texts and hairlines a little differently from a raster of the program: the page
    // has a reviewed picture of its own.
    EXPECT_TRUE(ImageMatchesReference(page, u"layer-column-b1-pdf"_s));
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    const QString output = QString(text.Output);
    qsizetype at = -1;
    // Each search starts behind the last hit, so a soil counts only when it follows the one before
    // it. A missing soil gives -1, which is never greater than at, and the maximum below keeps the
    // last position for the next search. The word boundaries keep "Ton" from matching inside a
    // longer word.
    for (const QString& soil : {u"Mudde"_s, u"Feinsand"_s, u"Kies"_s, u"Schluff"_s, u"Ton"_s}) {
        const qsizetype found = output.indexOf(QRegularExpression(u"\\b"_s + soil + u"\\b"_s), at + 1);
        EXPECT_GT(found, at) << soil.toStdString() << "\n" << output.toStdString();
        at = std::max(at, found);
    }
    // The depths of the layer bottoms, beside the bottom-aligned texts of the DIN translation type.
    for (const QString& depth : {u"0.30"_s, u"2.10"_s, u"4.80"_s, u"7.50"_s, u"10.00"_s})
        EXPECT_TRUE(QString(output).replace(u',', u'.').contains(depth)) << depth.toStdString();
}

// The horizontal lines across the column recorded on a page: y of each.
QList<int32_t> ColumnLines(const QStringList& recording, int32_t left, int32_t right)
{
    QList<int32_t> ys;
    for (const QString& line : recording) {
        const QStringList parts = line.split(u' ');
        if (parts.size() == 5 && parts[0] == u"Line"_s && parts[2] == parts[4] && parts[1].toInt() == left &&
            parts[3].toInt() == right)
            ys.append(parts[2].toInt());
    }
    return ys;
}

TEST_F(LayerColumnImage, APagedLogDrawsTheBottomLineAndBottomTextsOnlyWhereTheLayerEnds)
{
    TWClass_ScaleParams* scale = Stored.Frame()->Scale();
    // A break every 5 m splits the range of 0 to 10 m into two pages, and the break falls inside
    // the layer from 4.80 to 7.50.
    scale->SetUserBreak(true);
    scale->SetUserBreakBy(5);
    TWClass_LogLayers* layers = Log->LogParams()->LogGraphic()->LogBorhole()->LogLayers();
    // Only the bottom line crosses the column.
    layers->MainLayers()->LayerBorders()->Boundaries()->SetStyle(0);
    layers->MainLayers()->LayerBorders()->Sides()->SetStyle(0);
    TWClass_LogLines* lines = Log->LogParams()->LogGraphic()->LogSpecialElements()->LogLines();
    lines->SetDrawLines(true);
    lines->CenterLine()->SetStyle(0);
    lines->BottomLine()->SetStyle(1);
    TWClass_LogTextOptions* options = Log->LogParams()->LogText()->LogTextOptions();
    options->SetTextOnLayerBottomOnly(true);
    options->SetTextAlignTRC(3);
    TWO_DeviceContext information(nullptr);
    // The parameters changed after the calculation in SetUp, so the log is calculated again before
    // its page count and drawing are checked.
    Log->CalcDraw(information);
    ASSERT_TRUE(Log->CalcOK);
    ASSERT_EQ(Log->CALC_GetPageCount(), 2);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // BeginPX is used as a page position as it stands, while InnerRight counts from the element's
    // left edge and needs XPos added.
    const int32_t left = Log->Basic()->BeginPX();
    const int32_t right = Log->Basic()->XPos() + Log->InnerRight;
    QStringList pages[2];
    for (int32_t page = 1; page <= 2; ++page) {
        // The log takes the part to draw from the graphic's current page, so this is set before
        // each drawing. Pages count from 1 and the recordings from 0.
        Stored.Graphic()->Page()->PageInformation.CurrentPage = page;
        TWO_DeviceContext dc(nullptr, &pages[page - 1]);
        Draw(dc, world, WLDT_Printer);
    }
    // Page 1 ends inside the layer from 4.80 to 7.50: no bottom line there.
    EXPECT_TRUE(ColumnLines(pages[0], left, right).isEmpty()) << pages[0].join(u'\n').toStdString();
    // Two layers end on page 2, at 7.50 and 10.00, yet one line is expected: the layer boundaries
    // are switched off, and the bottom line closes the column once.
    EXPECT_EQ(ColumnLines(pages[1], left, right).size(), 1) << pages[1].join(u'\n').toStdString();
    // The texts of bottom-aligned layers stand on the page of their bottom.
    const auto written = [](const QStringList& recording, const QString& text) {
        return recording.filter(QRegularExpression(u"^TextOut .*\\b"_s + text + u"\\b"_s)).size();
    };
    EXPECT_GT(written(pages[0], u"Kies"_s), 0);
    // "Schluff" begins at 4.80 on page 1 but ends at 7.50, so its text belongs to page 2 alone.
    // "Kies" ends at 4.80 and stays on page 1.
    EXPECT_EQ(written(pages[0], u"Schluff"_s), 0);
    EXPECT_GT(written(pages[1], u"Schluff"_s), 0);
    EXPECT_EQ(written(pages[1], u"Kies"_s), 0);
}

// The texts of every group of an export, by group name.
void CollectTexts(const TWClass_GrfExpGroup& group, QMap<QString, QStringList>& texts)
{
    // A group without base information is collected under the empty name.
    const QString name = group.GrfExpBaseInfo() ? group.GrfExpBaseInfo()->Name() : QString();
    // The bare access creates the entry, so a group that holds only other groups, or nothing,
    // still appears among the keys.
    texts[name];
    const TWClass_GrfExpElements* elements = group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        // Texts go to the name of the group that holds them directly, and subgroups are walked in
        // place. Groups of the same name share one list, in the order of the walk.
        if (const auto* text = dynamic_cast<const TWClass_GrfExpText*>(elements->At(i)))
            texts[name].append(text->Text());
        else if (const auto* sub = dynamic_cast<const TWClass_GrfExpGroup*>(elements->At(i)))
            CollectTexts(*sub, texts);
    }
}

TEST_F(LayerColumnImage, AnExportKeepsTheColumnAndItsTextsInGroupsOfTheirOwn)
{
    auto root = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    TWO_DeviceContext dc(nullptr);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = WLDT_DXF;
    // The group passed here receives the exported elements; the context has neither painter nor
    // recording.
    Log->DrawToDevice(&dc, root.get(), TWO_System::CreatePage(2100, 2970), options);
    QMap<QString, QStringList> texts;
    CollectTexts(*root, texts);
    EXPECT_TRUE(texts.contains(u"BoreholeLog"_s)) << texts.keys().join(u',').toStdString();
    EXPECT_EQ(texts.value(u"DepthText"_s),
              (QStringList{u"0.30"_s, u"2.10"_s, u"4.80"_s, u"7.50"_s, u"10.00"_s}));
    const QStringList data = texts.value(u"DataText"_s);
    // Fatal, because first() and last() below need a list that is not empty.
    ASSERT_EQ(data.size(), 5) << data.join(u'|').toStdString();
    EXPECT_EQ(data.first(), u"Mudde"_s);
    EXPECT_EQ(data.last(), u"Ton"_s);
}

} // namespace LayerColumnImageTestDetail
