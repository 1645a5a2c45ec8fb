// Measuring and drawing the line-major content: line and heading heights, the grid lines and the
// design backgrounds as the device records them, and a small report drawn to a 300-dpi raster.
#include "ReportTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TextTestPrinters.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/definition/TW_ReportLayout.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumnDefault.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GReportLines.h"
#include "reports/element/TW_GraphicDrawReport.h"

#include <QImage>
#include <QPageLayout>
#include <QRegularExpression>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

namespace ReportDrawingTestDetail {

TWL_DrawOptions Screen()
{
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    return options;
}

// A solid grid of the colour: horizontal and vertical lines of the layout.
void SolidGrid(TWClass_ReportLayout& layout, int32_t colour)
{
    for (TWClass_Line* line : {layout.HorLines(), layout.VerLines()}) {
        line->SetStyle(1);
        line->SetColor(colour);
        line->SetWidth(1);
    }
}

// The recorded lines of one kind ("Line", "Rectangle", ...).
QStringList Recorded(const QStringList& recording, const QString& kind)
{
    QStringList lines;
    for (const QString& line : recording) {
        if (line.startsWith(kind + u' '))
            lines.append(line);
    }
    return lines;
}

// Measures every line and the headings on the metrics device of the page.
void Measure(TWClass_GraphicDrawReport& report, TWClass_DrawText& text, const TWClass_ReportLayout& layout)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    TWO_DeviceContext metrics(nullptr);
    for (qsizetype i = 0; i < report.LineCount(); ++i)
        report.CalculateSizeOfLine(i, text, layout, metrics, page);
    report.CalculateHeaderHeight(text, page, layout, metrics);
}

// The text element that writes the cells, on the page of a graphic as an element's own is.
struct TTextElement
{
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawText* Text = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawText>());
    TWClass_DrawText* get() const { return Text; }
    TWClass_DrawText& operator*() const { return *Text; }
};

// What drawing the lines from the left edge and the tops gives on a device of page units.
QStringList RecordedLines(TWClass_GraphicDrawReport& report, TWClass_DrawText& text, const TWClass_ReportLayout& layout,
                          const std::vector<std::pair<int32_t, bool>>& topsAndLast)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    TGReportDrawContext context;
    context.DC = &dc;
    context.World = &page;
    context.DrawOptions = Screen();
    context.Text = &text;
    context.Layout = &layout;
    for (size_t i = 0; i < topsAndLast.size(); ++i)
        report.DrawLine(context, qsizetype(i), 100, topsAndLast[i].first, topsAndLast[i].second);
    return recording;
}

} // namespace ReportDrawingTestDetail

using namespace ReportDrawingTestDetail;

TEST(ReportDrawing, LineAndHeadingHeights)
{
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {300, 300});
    auto report = DrawReportOf({{u"120"_s, u""_s}, {u"x"_s, u"y"_s}, {u"12 cm"_s, u""_s}}, *columns);
    report->GetCell(0, 0)->SetCellType(TGReportCellType::rpct_EmptyLine);
    report->GetCell(0, 2)->SetCellType(TGReportCellType::rpct_EmptyLine);
    auto layout = TW_Borlex::CreateRoot<TWClass_ReportLayout>();
    layout->SetTopMargin(15);
    layout->SetBottomMargin(25);
    const TTextElement text;
    report->Header()->SetRepeatHeader(false);
    Measure(*report, *text, *layout);
    EXPECT_EQ(report->Line(0)->GraphicLineHeight, 120);
    EXPECT_EQ(report->Line(2)->GraphicLineHeight, 0); // no integer
    EXPECT_GT(report->Line(1)->GraphicLineHeight, 40);
    EXPECT_EQ(report->Line(1)->GraphicLineWidth, 600);

    // No column has a title: the height of "T" and the two margins.
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    TWO_DeviceContext metrics(nullptr);
    auto probe = TW_Borlex::CreateRoot<TWClass_DrawText>();
    probe->Font()->AssignClass(report->Header()->Font());
    int32_t w = 1000;
    int32_t h = 0;
    probe->Font()->SelectFont(&page, metrics, false, true);
    probe->CalcTextExtentionNoWordBreak(metrics, page, u"T"_s, w, h);
    probe->Font()->ReleaseFont(metrics);
    ASSERT_GT(h, 0);
    EXPECT_EQ(report->HeaderHeight1, h + 40);
    EXPECT_EQ(report->HeaderHeight2, 0);
    // Repeated headings have the same height on later pages; switched off they have none.
    report->Header()->SetRepeatHeader(true);
    Measure(*report, *text, *layout);
    EXPECT_EQ(report->HeaderHeight2, report->HeaderHeight1);
    report->Header()->SetDrawHeader(false);
    Measure(*report, *text, *layout);
    EXPECT_EQ(report->HeaderHeight1, 0);
}

TEST(ReportDrawing, GridLinesAndTheBackgroundOfADesign)
{
    const TW_GraphicPalettesScope palettes;
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {300, 200, 100});
    auto report = DrawReportOf({{u"a"_s, u"b"_s, u"c"_s}, {u"d"_s, u"e"_s, u"f"_s}}, *columns);
    TWClass_GraphicCellDesign* design = report->GetCell(1, 0)->CellDesignNeeded();
    design->BackGround()->SetSolidSingleColor(0xC0C0C0);
    auto layout = TW_Borlex::CreateRoot<TWClass_ReportLayout>();
    SolidGrid(*layout, 0x000000);
    const TTextElement text;
    Measure(*report, *text, *layout);
    const int32_t h = report->Line(0)->GraphicLineHeight;
    ASSERT_GT(h, 0);

    QStringList recording = RecordedLines(*report, *text, *layout, {{1000, false}, {1000 + h, true}});
    const auto line = [](int x1, int y1, int x2, int y2) {
        return u"Line %1,%2,%3,%4"_s.arg(x1).arg(y1).arg(x2).arg(y2);
    };
    const QStringList lines = Recorded(recording, u"Line"_s);
    const int32_t y = 1000;
    // A vertical line after every cell but the last; a horizontal line under each cell of the
    // first line, none under the page's last line.
    const QStringList expected{line(400, y, 400, y + h),     line(100, y + h, 400, y + h),
                               line(600, y, 600, y + h),     line(400, y + h, 600, y + h),
                               line(600, y + h, 700, y + h), line(400, y + h, 400, y + 2 * h),
                               line(600, y + h, 600, y + 2 * h)};
    EXPECT_EQ(lines.size(), expected.size()) << recording.join(u'\n').toStdString();
    for (const QString& l : expected)
        EXPECT_TRUE(lines.contains(l) || lines.contains(QString(l).replace(u',', u' ')))
            << l.toStdString() << " in\n" << recording.join(u'\n').toStdString();
    // The background of the designed cell: its left and bottom edges moved by one pixel (the
    // page's pixels are its units; the device rectangle ends one past its right and bottom).
    EXPECT_EQ(Recorded(recording, u"Rectangle"_s),
              QStringList{u"Rectangle %1 %2 %3 %4"_s.arg(401).arg(y).arg(601).arg(y + h + 2)});
    // A column found empty is not drawn: the next one follows at once.
    report->GetColumnDefault(1)->ColParams()->IsEmptyColumn = true;
    const QStringList without = Recorded(RecordedLines(*report, *text, *layout, {{1000, true}}), u"Line"_s);
    EXPECT_EQ(without, QStringList{line(400, y, 400, y + h).replace(u',', u' ')}) << without.join(u'\n').toStdString();
    report->GetColumnDefault(1)->ColParams()->IsEmptyColumn = false;

    // With an outline the right and top edges move one pixel back.
    design->BackGround()->OutLine()->SetStyle(1);
    recording = RecordedLines(*report, *text, *layout, {{1000, false}});
    EXPECT_EQ(Recorded(recording, u"Rectangle"_s),
              QStringList{u"Rectangle %1 %2 %3 %4"_s.arg(401).arg(y - 1).arg(600).arg(y + h + 2)});
}

TEST(ReportDrawing, AReportWithHeadingsAFooterAndADesignOnARaster)
{
    const TW_GraphicPalettesScope palettes;
    auto report = TW_Borlex::CreateRoot<TWClass_Report>();
    TWClass_ReportCols* columns = report->ReportCols();
    SetColumns(*columns, {300, 250, 250});
    const QStringList titles{u"Depth"_s, u"Soil"_s, u"Water"_s};
    for (qsizetype i = 0; i < 3; ++i) {
        columns->Column(i)->ColParams()->SetColumnTitle(titles[i]);
        columns->Column(i)->Font()->SetFontSize(10);
    }
    columns->Column(1)->ColParams()->SetUseInFooter(false);
    report->ReportHeader()->Font()->SetFontSize(10);
    report->ReportHeader()->Design()->SetSolidSingleColor(0xE0E0E0);
    report->ReportHeader()->Design()->OutLine()->SetStyle(1);
    report->ReportHeader()->Lines()->SetStyle(1);
    SolidGrid(*report->ReportLayout(), 0x000000);
    TWClass_ReportFooterLine* mean = report->ReportBottomFooter()->FooterLines()->AddFooterLine();
    mean->SetFooterLineType(TRepFooterLineType::trfoolt_mean);
    mean->SetFooterLineName(u"Mean"_s);
    mean->Font()->SetFontSize(10);

    auto content = DrawReportOf({{u"1.5"_s, u"Sand"_s, u"12"_s}, {u"3.0"_s, u"Gravel"_s, u"14"_s},
                                 {u"4.5"_s, u"Clay"_s, u"19"_s}},
                                *columns);
    content->RefreshHeader(*report->ReportHeader());
    TWClass_GraphicCellDesign* design = content->GetCell(2, 1)->CellDesignNeeded();
    design->Font()->AssignClass(columns->Column(2)->Font());
    design->BackGround()->SetSolidSingleColor(0x80C0FF);
    content->AddFooter(*report->ReportBottomFooter(), *columns, true);
    ASSERT_EQ(content->LineCount(), 4);

    const TTextElement text;
    Measure(*content, *text, *report->ReportLayout());
    // The headings and the lines one below the other from (20, 20).
    const auto draw = [&](TWO_DeviceContext& dc, const TWO_System& world) {
        TGReportDrawContext context;
        context.DC = &dc;
        context.World = &world;
        context.DrawOptions = Screen();
        context.Text = text.get();
        context.Layout = report->ReportLayout();
        int32_t y = 20;
        content->DrawHeader(context, 1, 20, 820, y);
        y += content->HeaderHeight1;
        for (qsizetype i = 0; i < content->LineCount(); ++i) {
            content->DrawLine(context, i, 20, y, i == content->LineCount() - 1);
            y += content->Line(i)->GraphicLineHeight;
        }
    };
    // 90 x 50 mm at 300 dpi.
    QImage image(1063, 591, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 300, 900, 500, image.rect());
        TWO_DeviceContext dc(&painter);
        draw(dc, world);
    }
    EXPECT_TRUE(ImageMatchesReference(image, u"report-table"_s));

    // The same calls into a PDF: its text, read by pdftotext, holds every cell.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"report.pdf"_s);
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(90, 50), QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF()));
        QPainter painter(&writer);
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_PDF, writer.resolution(), 900, 500, {});
        TWO_DeviceContext dc(&painter);
        draw(dc, world);
    }
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun pdfText = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(pdfText));
    const QStringList words = pdfText.Output.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (const QString& word : {u"Depth"_s, u"Soil"_s, u"Water"_s, u"1.5"_s, u"Sand"_s, u"12"_s, u"3.0"_s,
                                u"Gravel"_s, u"14"_s, u"4.5"_s, u"Clay"_s, u"19"_s, u"Mean"_s, u"15.00"_s})
        EXPECT_TRUE(words.contains(word)) << word.toStdString() << " in " << pdfText.Output.toStdString();
}
