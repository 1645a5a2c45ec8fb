// Fixture boreholes B1 and B2 printed through the installed borehole-log layout: stored as objects
// of the default borehole type in a registered database (a SQLite file, or the PostgreSQL test
// server), given to the layout as a query result and written as a PDF and a PNG that the outside
// tools read; and the bad input that prints nothing or an empty column.

#include "BoreholeLogGolden.h"
#include "TW_GuidePictures.h"
#include "BoreholeLogProject.h"
#include "LayerColumnFixture.h"
#include "LogElementsLayout.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/errors/EBorlexError.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "logs/elements/TLogSignTables.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "querymodel/TW_WQResult.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace BoreholeLogDatabaseTestDetail {

using BoreholeLogGolden::MatchesGolden;
using BoreholeLogGolden::PdfFonts;
using LayerColumnFixture::ReadFixture;
using LayerColumnFixture::TFixtureBorehole;

// B1 and B2 in the registered database, printed through the installed layout.
class BoreholeLogDatabase : public BoreholeLogProjectTest
{
protected:
    // Prints the layout for the result into the test folder; the page count.
    int32_t Print(const QString& target, TLayoutPrintFormat format)
    {
        return PrintLayoutForObjects({Layout, Result.get(), target, format, 1000});
    }
    // The PDF's page at 72 dpi as pdftoppm renders it against its golden "<name>.png"; on SQLite
    // the page is also left in the test artefacts under that name for the guide.
    QImage PageMatchesGolden(const QString& pdf, const QString& name)
    {
        QTemporaryDir pages;
        const TOutsideToolRun raster = RunOutsideTool(
            u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-png"_s, u"-singlefile"_s, pdf, pages.filePath(u"page"_s)});
        if (!OutsideToolSucceeded(raster)) {
            ADD_FAILURE() << "pdftoppm failed on " << pdf.toStdString();
            return QImage();
        }
        const QImage page(pages.filePath(u"page.png"_s));
        EXPECT_EQ(page.size(), QSize(595, 842));
        EXPECT_TRUE(BoreholeLogGolden::MatchesGolden(page, name));
        if (GetParam() == TTestBackend::SQLite) {
            const QDir artefacts(WindowTestArtefactFolder());
            QFile::remove(artefacts.filePath(name + u".png"_s));
            page.save(artefacts.filePath(name + u".png"_s));
        }
        return page;
    }
};

#define OPEN_OR_END(boreholes) BORLEX_OPEN_BOREHOLES_OR_END(boreholes)

// Page units (tenths of a millimetre) of an A4 page in pixels of the 1000-pixel picture.
int Px(int32_t pageUnits)
{
    return int(std::lround(pageUnits * 1000.0 / 2100.0));
}

// The page y of a depth of B1's log: its zero line at 500, 1:100.
int32_t DepthY(double metres)
{
    return int32_t(std::lround(500 + metres * 100));
}

bool IsWhite(QRgb pixel)
{
    return qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230;
}

// The colours of the rectangle (page units) with how many pixels each has.
std::map<QRgb, int> Colours(const QImage& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    std::map<QRgb, int> colours;
    for (int y = Px(y1); y <= Px(y2); ++y)
        for (int x = Px(x1); x <= Px(x2); ++x)
            ++colours[image.pixel(x, y) & 0xFFFFFFu];
    return colours;
}

int NonWhite(const std::map<QRgb, int>& colours)
{
    int count = 0;
    for (const auto& [colour, pixels] : colours)
        if (!IsWhite(colour))
            count += pixels;
    return count;
}

// The colour most pixels of the rectangle have.
QRgb Dominant(const std::map<QRgb, int>& colours)
{
    return std::max_element(colours.begin(), colours.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Where each text first occurs in the text, in order; -1 where one is missing or out of order.
::testing::AssertionResult InOrder(const QString& text, const QStringList& patterns)
{
    qsizetype from = 0;
    for (const QString& pattern : patterns) {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(text, from);
        if (!match.hasMatch())
            return ::testing::AssertionFailure()
                   << "\"" << pattern.toStdString() << "\" not found after " << from << " in\n"
                   << text.toStdString();
        from = match.capturedEnd();
    }
    return ::testing::AssertionSuccess();
}

// The depth-scale labels ("  3.0" at the start of a line) of the page's text, in order.
std::vector<double> DepthLabels(const QString& pdf, int page)
{
    const TOutsideToolRun run = RunOutsideTool(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, QString::number(page),
                                                                u"-l"_s, QString::number(page), pdf, u"-"_s});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    std::vector<double> labels;
    const QRegularExpression label(u"^\\s*(\\d+\\.\\d)(\\s|$)"_s);
    for (const QString& line : run.Output.split(u'\n'))
        if (const QRegularExpressionMatch match = label.match(line); match.hasMatch())
            labels.push_back(match.captured(1).toDouble());
    return labels;
}

TEST_P(BoreholeLogDatabase, B1PrintsAsAPdfAndAPictureTheToolsRead)
{
    OPEN_OR_END({ReadFixture(u"B1.tsv"_s)});
    const QString pdf = FDir.filePath(u"B1.pdf"_s);
    const QString png = FDir.filePath(u"B1.png"_s);
    EXPECT_EQ(Print(pdf, TLayoutPrintFormat::Pdf), 1);
    EXPECT_EQ(Print(png, TLayoutPrintFormat::Png), 1);

    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun info = PdfInfo(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    for (const QString& line :
         {u"Pages: +1\n"_s, u"Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s,
          u"Title: +Borehole log\n"_s, u"Creator: +Borlex-System\n"_s})
        EXPECT_TRUE(info.Output.contains(QRegularExpression(line))) << line.toStdString() << "\n"
                                                                    << info.Output.toStdString();
    TOutsideToolRun fontRun;
    const auto fonts = PdfFonts(pdf, fontRun);
    EXPECT_TRUE(OutsideToolSucceeded(fontRun));
    EXPECT_FALSE(fonts.empty());
    for (const auto& [name, embedded] : fonts)
        EXPECT_TRUE(embedded) << name.toStdString();

    // The title as the text stream holds it (the layout mode closes the narrow gap of "B 1").
    const TOutsideToolRun raw = RunOutsideTool(u"pdftotext"_s, {u"-raw"_s, pdf, u"-"_s});
    ASSERT_TRUE(OutsideToolSucceeded(raw));
    EXPECT_TRUE(raw.Output.contains(u"\nB 1\n"_s)) << raw.Output.toStdString();
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // The soils of DIN 4022 in depth order, each with its bottom depth, then the legend.
    EXPECT_TRUE(InOrder(text.Output, {u"45\\.30"_s, u"0\\.30\\b"_s, u"\\bMutterboden\\b"_s, u"2\\.10\\b"_s,
                                      u"\\bFeinsand\\b"_s, u"4\\.80\\b"_s, u"\\bKies\\b"_s, u"7\\.50\\b"_s,
                                      u"\\bSchluff\\b"_s, u"10\\.00\\b"_s, u"\\bTon\\b"_s}));
    // The layer texts give their depths with the column's two decimals, as its depth labels do.
    EXPECT_TRUE(text.Output.contains(QRegularExpression(u"\\b0\\.30 +Mutterboden, braun"_s)))
        << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(QRegularExpression(u"\\b10\\.00 +Ton, grau, halbfest"_s)))
        << text.Output.toStdString();
    EXPECT_FALSE(text.Output.contains(u"0.3000"_s)) << text.Output.toStdString();
    for (const QString& word : {u"3.20"_s, u"BP1"_s, u"BP2"_s, u"BP3"_s, u"BP4"_s})
        EXPECT_TRUE(text.Output.contains(word)) << word.toStdString();
    // The samples in depth order.
    EXPECT_TRUE(InOrder(text.Output, {u"BP1"_s, u"BP2"_s, u"3\\.20"_s, u"BP3"_s, u"BP4"_s}));

    // The README shows the log as the test writes it.
    PageMatchesGolden(pdf, u"B1-72"_s);

    const QImage written(png);
    ASSERT_EQ(written.size(), QSize(1000, 1414));
    EXPECT_TRUE(MatchesGolden(written, u"B1-1000"_s));
    // The page's background is left transparent: the probes look at it on white paper.
    QImage picture(written.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter paper(&picture);
        paper.drawImage(0, 0, written);
    }

    // Probes that survive font changes. The sign column of the layer column: 410 to 560, its
    // depth texts left of it inside the element.
    const auto gravel = Colours(picture, 470, DepthY(3.0) - 20, 500, DepthY(3.0) + 20);
    const auto clay = Colours(picture, 470, DepthY(9.0) - 20, 500, DepthY(9.0) + 20);
    EXPECT_FALSE(IsWhite(Dominant(gravel)));
    EXPECT_FALSE(IsWhite(Dominant(clay)));
    EXPECT_NE(Dominant(gravel), Dominant(clay));
    // Signs drawn over the soils' colours: more than the background in each.
    EXPECT_GE(gravel.size(), 2u);
    EXPECT_GE(clay.size(), 2u);
    // The legend below the log: at least five cells of their own colours.
    int cells = 0;
    for (const auto& [colour, pixels] : Colours(picture, 150, 2140, 1950, 2440)) {
        const int spread = std::max({qRed(colour), qGreen(colour), qBlue(colour)}) -
                           std::min({qRed(colour), qGreen(colour), qBlue(colour)});
        if (!IsWhite(colour) && spread > 40 && pixels > 100)
            ++cells;
    }
    EXPECT_GE(cells, 5);
    // The well column (1690 to 1990) draws its pipe at 1855 to 1925, its depth texts left of it:
    // the screen from 6 to 9 m filled, the casing above it only its walls.
    const int screen = NonWhite(Colours(picture, 1875, DepthY(6.2), 1905, DepthY(8.8)));
    const int casing = NonWhite(Colours(picture, 1875, DepthY(3.2), 1905, DepthY(5.8)));
    EXPECT_GT(screen, 50);
    EXPECT_LE(casing, 5);
    EXPECT_GT(NonWhite(Colours(picture, 1690, DepthY(3.2), 1990, DepthY(5.8))), 100);
}

// B1 with its cone resistance "qc" stored in the default borehole type's data-sequence tables,
// printed through the installed curve log: the curve column draws the first data sequence, filled
// to its axis; its automatic value axis runs 0 to 30 MPa (main ticks 0, 10, 20, 30).
class BoreholeLogCurveDatabase : public BoreholeLogDatabase
{
};

TEST_P(BoreholeLogCurveDatabase, B1PrintsTheCurveLogWithItsConeResistance)
{
    const TFixtureBorehole b1 = ReadFixture(u"B1.tsv"_s);
    ASSERT_EQ(b1.DataSequences.size(), 1u);
    ASSERT_EQ(b1.DataSequences.front().second.size(), 20u);
    OPEN_OR_END({b1});
    Layout = QFileInfo(Layout).absoluteDir().filePath(u"BOREHOLE_LOG_CURVE.WLO"_s);
    ASSERT_TRUE(QFileInfo::exists(Layout));
    const QString pdf = FDir.filePath(u"B1-curve.pdf"_s);
    const QString png = FDir.filePath(u"B1-curve.png"_s);
    EXPECT_EQ(Print(pdf, TLayoutPrintFormat::Pdf), 1);
    EXPECT_EQ(Print(png, TLayoutPrintFormat::Png), 1);

    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun info = PdfInfo(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    for (const QString& line : {u"Pages: +1\n"_s, u"Title: +Borehole log with measured curve\n"_s})
        EXPECT_TRUE(info.Output.contains(QRegularExpression(line))) << line.toStdString() << "\n"
                                                                    << info.Output.toStdString();
    TOutsideToolRun fontRun;
    for (const auto& [name, embedded] : PdfFonts(pdf, fontRun))
        EXPECT_TRUE(embedded) << name.toStdString();
    EXPECT_TRUE(OutsideToolSucceeded(fontRun));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    for (const QString& word : {u"\\bqc\\b"_s, u"\\b10\\.0\\b"_s, u"\\b20\\.0\\b"_s, u"\\b30\\.0\\b"_s,
                                u"\\b0\\.30\\b"_s, u"\\b2\\.10\\b"_s, u"\\b4\\.80\\b"_s, u"\\b7\\.50\\b"_s,
                                u"\\b10\\.00\\b"_s})
        EXPECT_TRUE(text.Output.contains(QRegularExpression(word))) << word.toStdString() << "\n"
                                                                    << text.Output.toStdString();

    // The page as pdftoppm renders it, and the picture as written, against their reviewed goldens:
    // every database gives the same log.
    const QImage page = PageMatchesGolden(pdf, u"B1-CURVE-72"_s);
    if (GetParam() == TTestBackend::SQLite)
        SaveGuidePicture(u"borehole-log-curve-printed.png"_s, page);

    const QImage written(png);
    ASSERT_EQ(written.size(), QSize(1000, 1414));
    EXPECT_TRUE(MatchesGolden(written, u"B1-CURVE-1000"_s));
    QImage picture(written.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter paper(&picture);
        paper.drawImage(0, 0, written);
    }
    // The curve column from 980, 900 wide; between its grid lines (every 5 MPa and 0.5 m) at
    // 12.5 MPa the fill reaches past 3.25 m (between 21.3 and 24.8 MPa) and not 8.25 m (1.2, 1.3).
    const int32_t x = 980 + 900 * 125 / 300;
    EXPECT_GT(NonWhite(Colours(picture, x - 10, DepthY(3.25) - 5, x + 10, DepthY(3.25) + 5)), 20);
    EXPECT_EQ(NonWhite(Colours(picture, x - 10, DepthY(8.25) - 5, x + 10, DepthY(8.25) + 5)), 0);
    // Left of the axis's first main tick the fill reaches every depth of the sequence.
    EXPECT_GT(NonWhite(Colours(picture, 985, DepthY(8.25) - 5, 990, DepthY(8.25) + 5)), 2);
}

// 28 m at 1:100 on a 16 m column: two pages, the second going on where the first ends (its break
// at the bottom of the layer at 15 m, which both pages label).
TEST_P(BoreholeLogDatabase, B2RunsOverTwoPages)
{
    OPEN_OR_END({ReadFixture(u"B2.tsv"_s)});
    const QString pdf = FDir.filePath(u"B2.pdf"_s);
    EXPECT_EQ(Print(pdf, TLayoutPrintFormat::Pdf), 2);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun info = PdfInfo(pdf);
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages: +2\n"_s))) << info.Output.toStdString();
    const std::vector<double> first = DepthLabels(pdf, 1);
    const std::vector<double> second = DepthLabels(pdf, 2);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first.front(), 0.0);
    EXPECT_GE(second.front(), first.back());
    EXPECT_LE(second.front(), first.back() + 1.0);
    EXPECT_GE(second.back(), 28.0);
}

// A layout that does not load (cut in half, or written by a newer program) and a target that
// cannot be written raise their texts, naming the file, and write nothing for B1.
TEST_P(BoreholeLogDatabase, BadLayoutsAndTargetsWriteNothing)
{
    OPEN_OR_END({ReadFixture(u"B1.tsv"_s)});
    QFile whole(Layout);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const auto write = [this](const QString& name, const QByteArray& content) {
        const QString file = FDir.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return file;
    };
    QByteArray newer = bytes;
    // The stored version behind the 15-character identifier: far ahead of this program.
    newer[19] = char(0x7F);
    const QString truncated = write(u"TRUNCATED.WLO"_s, bytes.left(bytes.size() / 2));
    const QString future = write(u"NEWER.WLO"_s, newer);
    const QString blocker = write(u"file"_s, QByteArray());
    const QString out = FDir.filePath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    struct TCase
    {
        const char* Name;
        QString LayoutFile;
        QString Target;
        uint16_t Text;
    };
    const TCase cases[] = {
        {"truncated layout", truncated, out + u"/B1.pdf"_s, 1631},
        {"layout of a newer program", future, out + u"/B1.pdf"_s, 1627},
        // A folder that cannot be made: its parent is a file (the same for every user).
        {"folder not writable", Layout, blocker + u"/B1.pdf"_s, 1709},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const TLayoutPrintFormat format : {TLayoutPrintFormat::Pdf, TLayoutPrintFormat::Png}) {
            try {
                PrintLayoutForObjects({c.LayoutFile, Result.get(), c.Target, format, 1000});
                ADD_FAILURE() << "printed";
            } catch (const EBorlexError& e) {
                QStringList lines;
                GetErrorMessages(e, lines);
                EXPECT_EQ(e.WDError(), c.Text) << lines.join(u'\n').toStdString();
                if (c.Text == 1709)
                    EXPECT_TRUE(lines.join(u'\n').contains(c.Target)) << lines.join(u'\n').toStdString();
            }
        }
        EXPECT_TRUE(QDir(out).isEmpty());
        EXPECT_EQ(QFileInfo(blocker).size(), 0);
    }
}

// A layer column naming a table the borehole type does not have cannot show its column: the print
// raises the text naming the table and the object type, and writes no file (it printed the page
// without the column before).
TEST_P(BoreholeLogDatabase, ALayerColumnOfATableTheTypeLacksWritesNothing)
{
    OPEN_OR_END({ReadFixture(u"B1.tsv"_s)});
    const QString unknown = FDir.filePath(u"UNKNOWN.WLO"_s);
    {
        const std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(Layout, nullptr);
        int columns = 0;
        TWClass_GraphicObjects::ForEachDeep(
            layout->GraphicObjects(), [&columns](TWClass_GraphicElementar& element) {
                if (auto* column = dynamic_cast<TWClass_DrawLog*>(&element)) {
                    column->LogParams()->LogDataSource()->SetDataSource(u"BHNOSUCH"_s);
                    ++columns;
                }
            });
        ASSERT_EQ(columns, 1);
        layout->SaveToFile(unknown);
    }
    const QString out = FDir.filePath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    for (const TLayoutPrintFormat format : {TLayoutPrintFormat::Pdf, TLayoutPrintFormat::Png}) {
        try {
            PrintLayoutForObjects({unknown, Result.get(), out + u"/B1.out"_s, format, 1000});
            ADD_FAILURE() << "printed";
        } catch (const EBorlexError& e) {
            QStringList lines;
            GetErrorMessages(e, lines);
            const QString message = lines.join(u'\n');
            EXPECT_EQ(e.WDError(), 10893) << message.toStdString();
            EXPECT_TRUE(message.contains(u"BHNOSUCH"_s)) << message.toStdString();
            EXPECT_TRUE(message.contains(u"BOREHOLE"_s)) << message.toStdString();
        }
        EXPECT_TRUE(QDir(out).isEmpty());
    }
    // The installed layout names a table the type has and prints.
    EXPECT_EQ(
        PrintLayoutForObjects({Layout, Result.get(), out + u"/B1.pdf"_s, TLayoutPrintFormat::Pdf, 1000}), 1);
}

// A borehole without layers prints its log with the layer column left empty: no error frame.
TEST_P(BoreholeLogDatabase, ABoreholeWithoutLayersPrintsAnEmptyLayerColumn)
{
    TFixtureBorehole bare = ReadFixture(u"B1.tsv"_s);
    bare.Layers.clear();
    OPEN_OR_END({bare});
    const QString png = FDir.filePath(u"bare.png"_s);
    EXPECT_EQ(Print(png, TLayoutPrintFormat::Png), 1);
    const QImage written(png);
    ASSERT_FALSE(written.isNull());
    QImage picture(written.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter paper(&picture);
        paper.drawImage(0, 0, written);
    }
    // The layer column's area right of the depth scale, from its top to the frame's foot.
    EXPECT_EQ(NonWhite(Colours(picture, 270, 520, 1250, 2400)), 0);
    // The rest of the log is there: the well's screen.
    EXPECT_GT(NonWhite(Colours(picture, 1875, DepthY(6.2), 1905, DepthY(8.8))), 50);
}

// BW1 built out as a well (cap, casing, screen, sump in a clay seal over filter gravel) with its
// consistency marks in a symbol column and both legends, printed as a picture at 96 dpi and as a
// PDF the outside tools read and raster alike.
TEST_P(BoreholeLogDatabase, AWellSymbolsAndBothLegendsPrintAsReviewed)
{
    OPEN_OR_END({ReadFixture(u"BW1.tsv"_s)});
    const std::unique_ptr<TWClass_Graphic> layout = LogElementsLayout::ElementsLayout(Layout, Result.get());
    const QString pdf = FDir.filePath(u"BW1.pdf"_s);
    const QString png = FDir.filePath(u"BW1.png"_s);
    // A4 at 96 dpi: 210 mm are 794 pixels.
    EXPECT_EQ(WriteLayoutPages(*layout, png, TLayoutPrintFormat::Png, 794), 1);
    EXPECT_EQ(WriteLayoutPages(*layout, pdf, TLayoutPrintFormat::Pdf, 0), 1);

    const QImage written(png);
    ASSERT_EQ(written.size(), QSize(794, 1123));
    QImage picture(written.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter paper(&picture);
        paper.drawImage(0, 0, written);
    }
    EXPECT_TRUE(ImageMatchesReference(picture, u"log-elements-page"_s));
    // The symbol column (1170 to 1260) marks the firm and the stiff layer from 4.80 m down, and
    // nothing above them.
    const auto inked = [&picture](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        int count = 0;
        for (int y = y1 * 794 / 2100; y <= y2 * 794 / 2100; ++y)
            for (int x = x1 * 794 / 2100; x <= x2 * 794 / 2100; ++x)
                count += IsWhite(picture.pixel(x, y)) ? 0 : 1;
        return count;
    };
    EXPECT_GT(inked(1170, DepthY(5.0), 1260, DepthY(7.3)), 20);
    EXPECT_GT(inked(1170, DepthY(7.7), 1260, DepthY(9.8)), 20);
    EXPECT_EQ(inked(1170, DepthY(0.2), 1260, DepthY(4.6)), 0);

    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(pdf, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"log-elements-page-pdf"_s));

    // Both legends with their texts: the soils, the secondary parts, the consistencies and the
    // groundwater, which only the legends name, all in the German of the log's translation.
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    for (const QString& row :
         {u"Feinsand +Kies +Mutterboden +Schluff\n"_s, u"Ton +sandig +schluffig +tonig\n"_s,
          u"halbfest +steif +Grundwasserstand\n"_s})
        EXPECT_EQ(text.Output.count(QRegularExpression(row)), 2) << row.toStdString() << "\n"
                                                                 << text.Output.toStdString();
    EXPECT_EQ(text.Output.count(u"Grundwasserstand"_s), 2);
}

// The DIN standard's libraries "DIN4023" and "SLAYSYMB" are no part of the default system
// library: a log column of a DIN table draws with the default library, whose numbers the
// default code lists carry, and with the standard's own where the system library has it.
TEST(BoreholeLogSigns, AMissingStandardLibraryGivesWayToTheDefaultOne)
{
    TW_SignRegistriesScope signs;
    QString signTable;
    QString symbolTable;
    LogSignSymbolTables(1, signTable, symbolTable);
    EXPECT_EQ(signTable, u"BRLXDEF"_s);
    EXPECT_EQ(symbolTable, u"BRLXDEF"_s);
    ASSERT_TRUE(QFile::copy(signs.Folder() + u"BRLXDEF.SGN"_s, signs.Folder() + u"DIN4023.SGN"_s));
    LogSignSymbolTables(1, signTable, symbolTable);
    EXPECT_EQ(signTable, u"DIN4023"_s);
    EXPECT_EQ(symbolTable, u"BRLXDEF"_s);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(BoreholeLogDatabase);
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(BoreholeLogCurveDatabase);

} // namespace BoreholeLogDatabaseTestDetail
