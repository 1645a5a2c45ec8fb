// What the printed borehole log shows of its data, through the installed layout on a registered
// database: the additional signs of a layer (humic, stony) in the column and in the legend, a
// legend of many cells inside the page frame, one decimal separator on the page, a DXF that keeps
// every text of the PDF and the fill of every legend box, and layers coded after SEP 3 with their
// translated texts and their fills.

#include "BoreholeLogProject.h"
#include "LayerColumnFixture.h"
#include "TBorlexWindowDriver.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawVarText.h"
#include "querymodel/TW_WQResult.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace BoreholeLogContentTestDetail {

using LayerColumnFixture::ReadFixture;

// The sheet of the installed layout, the frame every part of the page stays in.
const TWRect Sheet{100, 100, 2000, 2870};

class BoreholeLogContent : public BoreholeLogProjectTest
{
protected:
    // The first page printed as a 1000-pixel picture, on white paper.
    QImage FirstPage()
    {
        const QString png = FDir.filePath(u"log.png"_s);
        EXPECT_GE(PrintLayoutForObjects({Layout, Result.get(), png, TLayoutPrintFormat::Png, 1000}), 1);
        const QImage written(png);
        QImage page(written.size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter paper(&page);
        paper.drawImage(0, 0, written);
        return page;
    }
    void ExpectLegendInsideTheSheet(const QString& reference);
    // The pdftotext output of the first page of the layout printed as a PDF.
    QString PdfText(const QString& pdf)
    {
        EXPECT_GE(PrintLayoutForObjects({Layout, Result.get(), pdf, TLayoutPrintFormat::Pdf, 0}), 1);
        EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
        const TOutsideToolRun text =
            RunOutsideTool(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
        EXPECT_TRUE(OutsideToolSucceeded(text));
        return text.Output;
    }
};

#define OPEN_OR_END(boreholes) BORLEX_OPEN_BOREHOLES_OR_END(boreholes)

// A rectangle of page units (tenths of a millimetre) of the PDF's first page as pdftoppm rasters
// it at the resolution; a null picture when that fails.
QImage PdfRegion(const QString& pdf, int dpi, const TWRect& r)
{
    const auto px = [dpi](int32_t units) { return QString::number(std::lround(units * dpi / 254.0)); };
    QTemporaryDir folder;
    const TOutsideToolRun run = RunOutsideTool(
        u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-x"_s, px(r.Left),
                        u"-y"_s, px(r.Top), u"-W"_s, px(r.Right - r.Left), u"-H"_s, px(r.Bottom - r.Top),
                        u"-png"_s, u"-singlefile"_s, pdf, folder.filePath(u"region"_s)});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return QImage(folder.filePath(u"region.png"_s));
}

int Inked(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    return count;
}

// The calculated legend of the layout for the objects.
const TWClass_DrawGraphicLegend* OnlyLegend(const TWClass_Graphic& layout)
{
    std::vector<const TWClass_DrawGraphicLegend*> legends;
    TWClass_GraphicObjects::ForEachDeep(
        layout.GraphicObjects(), [&legends](TWClass_GraphicElementar& element) {
            if (const auto* legend = dynamic_cast<const TWClass_DrawGraphicLegend*>(&element))
                legends.push_back(legend);
        });
    return legends.size() == 1 ? legends.front() : nullptr;
}

// A rectangle of a legend's cell on the page: the cells are laid out relative to the frame's top
// left, which the alignment shifts.
TWRect Placed(const TWClass_DrawGraphicLegend& legend, const TWRect& cell)
{
    const int32_t left = legend.Basic()->XPos() + legend.m_XDiff1;
    const int32_t top = legend.Basic()->YPos();
    return {left + cell.Left, top + cell.Top, left + cell.Right, top + cell.Bottom};
}

bool Inside(const TWRect& inner, const TWRect& outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

std::string Text(const TWRect& r)
{
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ") - (" + std::to_string(r.Right) +
           ", " + std::to_string(r.Bottom) + ")";
}

// "fS,u,h" and "G,x": the humic and the stony sign stand in the column beside the soils' own signs,
// and the legend's "humos" and "steinig" cells show them (they were empty boxes).
TEST_P(BoreholeLogContent, TheAdditionalSignsOfALayerAreDrawnInTheColumnAndTheLegend)
{
    OPEN_OR_END({ReadFixture(u"BA1.tsv"_s)});
    const QString pdf = FDir.filePath(u"BA1.pdf"_s);
    const QString text = PdfText(pdf);
    for (const QString& word :
         {u"humos"_s, u"steinig"_s, u"Feinsand, schluffig, humos"_s, u"Kies, steinig"_s})
        EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
    // The sign column of the layer column (410 to 560) from 0 to 6 m (500 to 1100), and the legend.
    EXPECT_TRUE(
        ImageMatchesReference(PdfRegion(pdf, 300, {400, 490, 570, 1110}), u"log-additional-signs-column"_s));
    EXPECT_TRUE(ImageMatchesReference(PdfRegion(pdf, 150, {150, 2140, 1950, 2320}),
                                      u"log-additional-signs-legend"_s));
    // Inside the boxes of the two legend cells (their outline left out) the signs stand.
    const std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(Layout, Result.get());
    const TWClass_DrawGraphicLegend* legend = OnlyLegend(*layout);
    ASSERT_NE(legend, nullptr);
    for (const QString& name : {u"humos"_s, u"steinig"_s}) {
        SCOPED_TRACE(name.toStdString());
        const TWClass_LegendItems* items = legend->RuntimeLegendItems();
        const TWClass_LegendItem* item = nullptr;
        for (qsizetype i = 0; i < items->Count(); ++i)
            if (items->Item(i)->Text() == name)
                item = items->Item(i);
        ASSERT_NE(item, nullptr);
        const TWRect box = Placed(*legend, item->SymbolRect);
        EXPECT_GT(Inked(PdfRegion(pdf, 600, {box.Left + 5, box.Top + 5, box.Right - 5, box.Bottom - 5})), 20);
    }
}

// The legend grows downward from its place: every cell of it, and its frame, stay inside the sheet
// of the page, and the page matches its reviewed picture.
void BoreholeLogContent::ExpectLegendInsideTheSheet(const QString& reference)
{
    const std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(Layout, Result.get());
    const TWClass_DrawGraphicLegend* legend = OnlyLegend(*layout);
    ASSERT_NE(legend, nullptr);
    ASSERT_TRUE(legend->CalcOK);
    const TWClass_LegendItems* items = legend->RuntimeLegendItems();
    // The soils, the secondary components, the consistencies and the groundwater.
    ASSERT_GE(items->Count(), 12 + 8 + 1);
    // The frame as it is drawn: shifted by the alignment, as high as the cells need.
    const TWRect frame =
        Placed(*legend, {0, 0, legend->Basic()->XWide() + legend->m_XDiff2 - legend->m_XDiff1,
                         legend->Basic()->YWide()});
    EXPECT_TRUE(Inside(frame, Sheet)) << Text(frame);
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_LegendItem* item = items->Item(i);
        SCOPED_TRACE(item->Text().toStdString());
        for (const TWRect& cell : {item->SymbolRect, item->TextRect})
            EXPECT_TRUE(Inside(Placed(*legend, cell), Sheet)) << Text(Placed(*legend, cell));
    }
    EXPECT_TRUE(ImageMatchesReference(FirstPage().scaledToWidth(500, Qt::SmoothTransformation), reference));
}

// Twelve distinct soils and eight components beside them.
TEST_P(BoreholeLogContent, ALegendOfManyCellsStaysInsideThePageFrame)
{
    OPEN_OR_END({ReadFixture(u"B12.tsv"_s)});
    ExpectLegendInsideTheSheet(u"log-many-legend-cells"_s);
}

// Every soil, secondary component and consistency of the default code lists: the largest legend
// of a log of them.
TEST_P(BoreholeLogContent, ALegendOfEveryCodeOfTheDefaultListsStaysInsideThePageFrame)
{
    OPEN_OR_END({ReadFixture(u"BALL.tsv"_s)});
    ExpectLegendInsideTheSheet(u"log-every-code-legend"_s);
}

// With the user's decimal comma every number the log writes takes it: the depth scale, the layer
// and well depths, the head values and the groundwater depth (which was written "3.20").
TEST_P(BoreholeLogContent, EveryNumberOfThePageTakesTheUsersDecimalSeparator)
{
    OPEN_OR_END({ReadFixture(u"BW1.tsv"_s)});
    TWFormatSettings comma = UserFormatSettings();
    comma.DecimalSeparator = u',';
    comma.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(comma);
    const QString text = PdfText(FDir.filePath(u"BW1.pdf"_s));
    for (const QString& number : {u"3,20"_s, u"45,30"_s, u"10,00 m"_s, u"0,30"_s, u"9,50"_s, u"5,0"_s})
        EXPECT_TRUE(text.contains(number)) << number.toStdString() << "\n" << text.toStdString();
    const QRegularExpressionMatch dot = QRegularExpression(u"\\d\\.\\d"_s).match(text);
    EXPECT_FALSE(dot.hasMatch()) << dot.captured(0).toStdString() << " in\n" << text.toStdString();
}

// The log exported to DXF keeps what the page shows: every word of the PDF's text is in a TEXT or
// MTEXT entity of the DXF, the depth scale's labels, the groundwater depth, the sample names and
// the well's depths among them, and a title of two lines keeps both.
TEST_P(BoreholeLogContent, ADxfKeepsEveryTextThePdfShows)
{
    OPEN_OR_END({ReadFixture(u"BW1.tsv"_s)});
    {
        const std::unique_ptr<TWClass_Graphic> titled = LoadLayoutForObjects(Layout, nullptr);
        int titles = 0;
        TWClass_GraphicObjects::ForEachDeep(
            titled->GraphicObjects(), [&titles](TWClass_GraphicElementar& element) {
                auto* text = dynamic_cast<TWClass_DrawVarText*>(&element);
                if (text && text->TextParams()->Text() == u"Borehole log"_s) {
                    text->TextParams()->SetText(u"Borehole log\r\nSite North"_s);
                    ++titles;
                }
            });
        ASSERT_EQ(titles, 1);
        titled->SaveToFile(Layout);
    }
    const QString pdfText = PdfText(FDir.filePath(u"BW1.pdf"_s));
    const QString dxf = FDir.filePath(u"BW1.dxf"_s);
    LoadLayoutForObjects(Layout, Result.get())->WriteToDXF(dxf);
    ASSERT_TRUE(QFile::exists(dxf));
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(dxf)));
    const TOutsideToolRun texts = DxfTexts(dxf);
    ASSERT_TRUE(OutsideToolSucceeded(texts));
    const QStringList entities = texts.Output.split(u'\n', Qt::SkipEmptyParts);
    QSet<QString> words;
    for (const QString& entity : entities)
        for (const QString& word : entity.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
            words.insert(word);
    const QStringList pdfWords = pdfText.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    ASSERT_GT(pdfWords.size(), 40);
    for (const QString& word : pdfWords)
        EXPECT_TRUE(words.contains(word)) << word.toStdString() << " not in the DXF's texts:\n"
                                          << texts.Output.toStdString();
    // The two lines of the title are texts of their own.
    EXPECT_TRUE(entities.contains(u"Borehole log"_s)) << texts.Output.toStdString();
    EXPECT_TRUE(entities.contains(u"Site North"_s)) << texts.Output.toStdString();
}

// Every box of the legend keeps its fill in the DXF: one solid hatch over the box, in the box's
// background colour, the boxes of the secondary signs (drawn without the layer's background)
// among them; over the hatch, inside its outline, a box of a soil has its sign's pattern and a box
// of a secondary sign that sign's pattern.
TEST_P(BoreholeLogContent, ADxfKeepsTheFillOfEveryLegendBox)
{
    OPEN_OR_END({ReadFixture(u"B12.tsv"_s)});
    const std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(Layout, Result.get());
    const TWClass_DrawGraphicLegend* legend = OnlyLegend(*layout);
    ASSERT_NE(legend, nullptr);
    const QString dxf = FDir.filePath(u"B12.dxf"_s);
    layout->WriteToDXF(dxf);
    ASSERT_TRUE(QFile::exists(dxf));
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(dxf)));
    // The boxes as DXF rectangles (y negated), each answered by its hatches' colours and the number
    // of other entities inside it.
    const TWClass_LegendItems* items = legend->RuntimeLegendItems();
    QStringList arguments{dxf};
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWRect box = Placed(*legend, items->Item(i)->SymbolRect);
        arguments << u"%1,%2,%3,%4"_s.arg(box.Left).arg(-box.Bottom).arg(box.Right).arg(-box.Top);
    }
    const TOutsideToolRun boxes = RunEzdxfPython(
        u"import sys, ezdxf\n"
        "from ezdxf import bbox\n"
        "from ezdxf.disassemble import recursive_decompose\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "entities = list(recursive_decompose(doc.modelspace()))\n"
        "extents = [(e, bbox.extents([e])) for e in entities]\n"
        "for box in sys.argv[2:]:\n"
        "    x1, y1, x2, y2 = map(float, box.split(','))\n"
        "    inside = [(e, b) for e, b in extents if b.has_data and b.extmin.x >= x1 - 1 and\n"
        "              b.extmax.x <= x2 + 1 and b.extmin.y >= y1 - 1 and b.extmax.y <= y2 + 1]\n"
        "    covers = lambda b: abs(b.extmin.x - x1) < 1 and abs(b.extmax.x - x2) < 1 and \\\n"
        "        abs(b.extmin.y - y1) < 1 and abs(b.extmax.y - y2) < 1\n"
        "    hatches = [e for e, b in inside if e.dxftype() == 'HATCH' and covers(b)]\n"
        "    others = [e for e, b in inside if e.dxftype() not in ('HATCH', 'MTEXT') and\n"
        "              not (e.dxftype() == 'LWPOLYLINE' and covers(b))]\n"
        "    print(' '.join(str(h.dxf.color) for h in hatches) or '-', len(others))\n"_s,
        arguments);
    ASSERT_TRUE(OutsideToolSucceeded(boxes));
    const QStringList answers = boxes.Output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(answers.size(), items->Count()) << boxes.Output.toStdString();
    int secondary = 0;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_LegendItem* item = items->Item(i);
        if (item->ItemType() != legit_LayerMainSign && item->ItemType() != legit_LayerSubSign)
            continue;
        SCOPED_TRACE(item->Text().toStdString());
        const QStringList answer = answers[i].split(u' ');
        ASSERT_EQ(answer.size(), 2) << "one hatch over the box: " << answers[i].toStdString();
        if (item->ItemType() == legit_LayerSubSign) {
            ++secondary;
            // The secondary sign's boxes have no background of a soil: white (colour 7 or 255);
            // the sign alone is their pattern, as the printed page draws it.
            EXPECT_TRUE(answer[0] == u"7"_s || answer[0] == u"255"_s) << answer[0].toStdString();
            EXPECT_GT(answer[1].toInt(), 0) << "the secondary sign's pattern";
        } else {
            EXPECT_GT(answer[1].toInt(), 0) << "the soil's pattern";
        }
    }
    // "g", "s", "u", "t", "h" and "x" of the fixture's layers.
    EXPECT_EQ(secondary, 6);
}

// A borehole whose layers are coded after SEP 3 ("Borehole layers (SEP 3)") prints its layer column
// as one of DIN 4022 does: the codes translated through the SEP 3 code tree ("G,s2" is "Kies,
// schwach sandig") and each layer filled with its soil's sign and colour.
TEST_P(BoreholeLogContent, ABoreholeCodedAfterSep3PrintsItsTranslatedTextsAndFills)
{
    OPEN_OR_END({ReadFixture(u"BS1.tsv"_s)});
    const QString pdf = FDir.filePath(u"BS1.pdf"_s);
    const QString text = PdfText(pdf);
    qsizetype at = -1;
    for (const QString& layer : {u"2.50 Sand, schluffig"_s, u"5.00 Kies, schwach sandig"_s,
                                 u"7.50 Schluff, tonig"_s, u"10.00 Ton"_s}) {
        const qsizetype found = text.indexOf(layer, at + 1);
        EXPECT_GT(found, at) << layer.toStdString() << "\n" << text.toStdString();
        at = std::max(at, found);
    }
    for (const QString& legend : {u"Kies"_s, u"Sand"_s, u"sandig"_s, u"schluffig"_s, u"tonig"_s})
        EXPECT_TRUE(text.contains(QRegularExpression(u"(^|\\s)"_s + legend + u"(\\s|$)"_s)))
            << legend.toStdString() << "\n"
            << text.toStdString();
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(pdf, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    // The column and the legend at 96 dpi: 1 page unit is 96 / 254 pixels.
    const auto px = [](int32_t units) { return int(std::lround(units * 96.0 / 254.0)); };
    EXPECT_TRUE(ImageMatchesReference(page.copy(QRect(QPoint(px(150), px(480)), QPoint(px(1950), px(2330)))),
                                      u"log-sep3-layers-pdf"_s));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(BoreholeLogContent);

} // namespace BoreholeLogContentTestDetail
