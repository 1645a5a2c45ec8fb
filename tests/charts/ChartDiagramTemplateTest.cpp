// The templates of the hydrochemical diagrams drawn by the chart element: their division lines,
// contours, labels and names, on a recording device, into an export group, on a raster (against a
// reviewed picture) and into a PDF that qpdf and pdftotext read.

#include "ChartTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"

#include "charts/element/TW_ChartTemplates.h"
#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "graphics/documents/output/TGrfDxfWriter.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpOutLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "graphics/elements/text/TW_TextDrawOption.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartDiagramTemplateTestDetail {

constexpr int32_t PageSide = 2100;
constexpr int32_t MainColour = 0x0000FF;
constexpr int32_t HelpColour = 0xFF0000;

// Four diagrams of 1000 x 1000 in the corners of a square page, with red 50 % lines and blue help
// lines; each with or without its labels and names.
struct TDiagramPage
{
    TDiagramPage()
    {
        const TCTO_DiagrammTyp types[] = {wdtTri, wdtPiper, wdtDurov, wdtGeneseBbg};
        for (int i = 0; i < 4; ++i) {
            auto* chart = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawWDChart>());
            chart->SetElementPosition(50 + (i % 2) * 1000, 50 + (i / 2) * 1000, 1000, 1000);
            chart->WDChart()->SetChartType(types[i]);
            TWClass_WDChartTemplate* layout = chart->WDChartParams()->ChartTemplate();
            layout->MainDivisions()->SetColor(MainColour);
            layout->HelpDivisions()->SetColor(HelpColour);
            Charts.push_back(chart);
        }
        TWClass_WDChartTriangle* triangle = Charts[0]->WDChart()->Triangle();
        triangle->Edge(1)->SetTitle(u"Ca"_s);
        triangle->Edge(2)->SetTitle(u"Mg"_s);
        triangle->Edge(3)->SetTitle(u"Na+K"_s);
        SetTexts(true, true);
    }
    void SetTexts(bool labels, bool names) const
    {
        for (TWClass_DrawWDChart* chart : Charts) {
            TWClass_WDChartTemplate* layout = chart->WDChartParams()->ChartTemplate();
            layout->Labels()->SetDoDraw(labels);
            layout->Parameters()->SetDoDraw(names);
            TWO_DeviceContext information(nullptr);
            chart->CalcDraw(information);
        }
    }
    static TWL_DrawOptions Options()
    {
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Printer;
        return options;
    }
    QStringList Record(const TWClass_DrawWDChart& chart) const
    {
        QStringList recorded;
        TWO_DeviceContext dc(nullptr, &recorded);
        const_cast<TWClass_DrawWDChart&>(chart).DrawToDevice(&dc, nullptr, TWO_System::CreatePage(PageSide, PageSide),
                                                             Options());
        return recorded;
    }
    void Draw(TWO_DeviceContext& dc, const TWO_System& world) const
    {
        for (TWClass_DrawWDChart* chart : Charts)
            chart->DrawToDevice(&dc, nullptr, world, Options());
    }

    ChartTestSupport::TInstalledChartHooks Hooks;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    std::vector<TWClass_DrawWDChart*> Charts;
};

qsizetype CountStarting(const QStringList& lines, const QString& start)
{
    return std::count_if(lines.begin(), lines.end(), [&start](const QString& line) { return line.startsWith(start); });
}

} // namespace ChartDiagramTemplateTestDetail

using namespace ChartDiagramTemplateTestDetail;

// Without labels and names a template is lines only: nine per family and its contour.
TEST(ChartDiagramTemplate, WithoutTextsATemplateIsItsDivisionsAndContour)
{
    TDiagramPage page;
    page.SetTexts(false, false);
    struct TCase
    {
        int Chart;
        qsizetype Divisions;
        qsizetype Contour;
    };
    const TCase cases[] = {{0, 27, 3}, {1, 72, 11}, {2, 72, 8}, {3, 72, 9}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Chart);
        const TChartDiagramTemplate* diagram = ChartDiagramTemplate(page.Charts[c.Chart]->WDChart()->ChartType());
        ASSERT_NE(diagram, nullptr);
        EXPECT_EQ(qsizetype(diagram->Families.size()) * 9, c.Divisions);
        EXPECT_EQ(qsizetype(diagram->Contour.size()), c.Contour);
        const QStringList recorded = page.Record(*page.Charts[c.Chart]);
        EXPECT_EQ(CountStarting(recorded, u"Line"_s), c.Divisions + c.Contour) << recorded.join(u'\n').toStdString();
        EXPECT_EQ(CountStarting(recorded, u"TextOut"_s), 0);
    }
    EXPECT_EQ(ChartDiagramTemplate(wdtXY), nullptr);
}

// Into the "ChartTemplate" export group: the k = 0.5 line of each family in the main divisions'
// style, the others in the help divisions' style, then the contour.
TEST(ChartDiagramTemplate, TheFiftyPercentLinesTakeTheMainDivisions)
{
    TDiagramPage page;
    page.SetTexts(false, false);
    TWClass_DrawWDChart& piper = *page.Charts[1];
    auto root = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    piper.DrawToDevice(nullptr, root.get(), TWO_System::CreatePage(PageSide, PageSide), TDiagramPage::Options());
    ASSERT_EQ(root->Elements()->Count(), 1);
    const auto* group = dynamic_cast<const TWClass_GrfExpGroup*>(root->Elements()->At(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GrfExpBaseInfo()->Name(), u"ChartTemplate"_s);
    const TWClass_GrfExpElements& items = *group->Elements();
    ASSERT_EQ(items.Count(), 83);
    for (qsizetype i = 0; i < items.Count(); ++i) {
        SCOPED_TRACE(i);
        const auto* outline = dynamic_cast<const TWClass_GrfExpOutLine*>(items.At(i));
        ASSERT_NE(outline, nullptr);
        const int32_t colour = outline->Line()->Color();
        if (i >= 72)
            EXPECT_EQ(colour, piper.WDChartParams()->ChartTemplate()->Contour()->Color());
        else
            EXPECT_EQ(colour, i % 9 == 4 ? MainColour : HelpColour);
    }
}

// The Piper diamond's lower corner lies 0.02 above the base line of its triangles, which stand 0.04
// apart.
TEST(ChartDiagramTemplate, ThePiperDiamondStandsAboveTheGapBetweenItsTriangles)
{
    TDiagramPage page;
    page.SetTexts(false, false);
    TWClass_DrawWDChart& piper = *page.Charts[1];
    const std::optional<TWO_System> world = piper.CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    const QStringList recorded = page.Record(piper);
    const auto drawn = [&recorded](const QString& coordinates) {
        return std::any_of(recorded.begin(), recorded.end(), [&](const QString& line) {
            return line.startsWith(u"Line"_s) && line.contains(coordinates);
        });
    };
    const auto point = [&world](double x, double y) -> QString {
        return QString::number(world->ConWX(x)) + u' ' + QString::number(world->ConWY(y));
    };
    // The contour from the diamond's lower corner to its left corner, and the triangles' inner ends.
    EXPECT_TRUE(drawn(point(0, 0.02) + u" "_s + point(-0.5, 0.886))) << recorded.join(u'\n').toStdString();
    EXPECT_TRUE(drawn(point(-0.02, 0) + u" "_s + point(-1.02, 0)));
    EXPECT_TRUE(drawn(point(0.02, 0) + u" "_s + point(1.02, 0)));
}

// The triangle writes its nine labels and the titles of its edges; an edge without a title writes
// nothing. The Piper diagram writes its eight names and six labels.
TEST(ChartDiagramTemplate, LabelsAndNamesAreWrittenAndAnEmptyEdgeTitleIsNot)
{
    TDiagramPage page;
    QStringList recorded = page.Record(*page.Charts[0]);
    EXPECT_EQ(CountStarting(recorded, u"TextOut"_s), 12) << recorded.join(u'\n').toStdString();
    page.Charts[0]->WDChart()->Triangle()->Edge(2)->SetTitle(QString());
    recorded = page.Record(*page.Charts[0]);
    EXPECT_EQ(CountStarting(recorded, u"TextOut"_s), 11);
    EXPECT_FALSE(recorded.filter(u"TextOut"_s).filter(u" Mg"_s).size() > 0);
    EXPECT_EQ(recorded.filter(u"TextOut"_s).filter(u" 50%"_s).size(), 3);

    recorded = page.Record(*page.Charts[1]);
    const QStringList texts = recorded.filter(u"TextOut"_s);
    EXPECT_EQ(texts.size(), 14);
    for (const QString& name : {u"Na+K"_s, u"HCO3"_s, u"Ca+Fe"_s, u"Cl+SO4+NO3"_s, u"SO4+NO3"_s, u"Ca+Mg+Fe"_s})
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [&name](const QString& line) { return line.endsWith(u' ' + name); }),
                  1)
            << name.toStdString();
    EXPECT_EQ(texts.filter(u" 50%"_s).size(), 6);
}

// The four templates with labels and names on a raster, as reviewed.
TEST(ChartDiagramTemplate, TheFourTemplatesMatchTheirReviewedPicture)
{
    TDiagramPage page;
    QImage image(PageSide * 96 / 254, PageSide * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageSide, PageSide, image.rect());
        TWO_DeviceContext dc(&painter);
        page.Draw(dc, world);
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"chart-diagram-templates"_s));
    SaveGuidePicture(u"chart-diagram-templates.png"_s, image);
}

// The same page as a PDF: qpdf finds no fault, pdftotext reads the corner names and labels.
TEST(ChartDiagramTemplate, ThePdfCarriesTheNamesAndLabels)
{
    TDiagramPage page;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"diagrams.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(file);
    job.SetPageParams(PageSide, PageSide);
    job.BeginDoc();
    {
        const TWO_System world =
            PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), PageSide, PageSide, {});
        TWO_DeviceContext dc(job.Canvas());
        page.Draw(dc, world);
    }
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    for (const QString& expected :
         {u"Na+K"_s, u"Ca+Fe"_s, u"SO4+NO3"_s, u"Cl+SO4+NO3"_s, u"50%"_s, u"NaHCO3"_s, u"MgSO4"_s, u"Mg"_s})
        EXPECT_TRUE(text.Output.contains(expected)) << expected.toStdString() << "\n" << text.Output.toStdString();
}

namespace ChartDiagramTemplateTestDetail {

// A Piper chart with one series holding W1's points as hydro.R computed them, labelled "W1", and
// records whose cation point has a y that is no finite number.
struct TPiperWithW1
{
    explicit TPiperWithW1(bool withBadPoints = true)
    {
        Chart = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawWDChart>());
        Chart->SetElementPosition(100, 100, 1000, 1000);
        Chart->WDChart()->SetChartType(wdtPiper);
        Chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(false);
        Chart->WDChartParams()->ChartTemplate()->Parameters()->SetDoDraw(false);
        TWClass_WDChartSerie* serie = Chart->WDChartParams()->Series()->AddSerie();
        serie->Symbol()->SetXWide(40);
        serie->Symbol()->SetYWide(40);
        serie->PointLabel()->SetDrawLabel(true);
        TWClass_Table& pictures = *serie->Pictures();
        while (pictures.ReadTableStructure()->FieldDefs()->Count() < 7)
            pictures.TableStructure()->FieldDefs()->AddTextFieldDef(
                u"C"_s + QString::number(pictures.ReadTableStructure()->FieldDefs()->Count()), 40, QString());
        TWClass_Record* w1 = pictures.AppendRecord();
        for (int column : {0, 1, 3, 4, 5, 6})
            w1->SetValue(column, QString::number(Value(column), 'f', 6));
        w1->SetValue(2, u"W1"_s);
        for (const QString& bad : {u"x"_s, u"nan"_s, u"inf"_s, QString()}) {
            if (!withBadPoints)
                break;
            TWClass_Record* broken = pictures.AppendRecord();
            for (int column : {0, 1, 3, 4, 5, 6})
                broken->SetValue(column, column == 1 ? bad : QString::number(Value(column), 'f', 6));
            broken->SetValue(2, u"broken"_s);
        }
        TWO_DeviceContext information(nullptr);
        Chart->CalcDraw(information);
    }
    // W1's coordinate in the column, from hydro.R.
    static double Value(int column)
    {
        const int number = column < 2 ? column + 1 : column;
        return ChartTestSupport::HydroRef(u"W1.piper"_s + QString::number(number));
    }

    const TW_SignRegistriesScope Registries;
    ChartTestSupport::TInstalledChartHooks Hooks;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawWDChart* Chart = nullptr;
};

} // namespace ChartDiagramTemplateTestDetail

// A Piper analysis is shown three times, each with its label's tick rising from beside its symbol;
// a point that is no finite number is left out (the record's other points are drawn).
TEST(ChartDiagramSeries, APiperAnalysisIsShownInBothTrianglesAndTheDiamond)
{
    TPiperWithW1 piper;
    const std::optional<TWO_System> world = piper.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    QStringList recorded;
    {
        TWO_DeviceContext dc(nullptr, &recorded);
        piper.Chart->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(PageSide, PageSide), TDiagramPage::Options());
    }
    const QStringList texts = recorded.filter(u"TextOut"_s);
    EXPECT_EQ(texts.filter(u" W1"_s).size(), 3) << texts.join(u'\n').toStdString();
    EXPECT_EQ(texts.filter(u"broken"_s).size(), 4 * 2) << "the anion and diamond points of the bad records";
    const std::pair<int, int> points[] = {{0, 1}, {3, 4}, {5, 6}};
    for (const auto& [xColumn, yColumn] : points) {
        SCOPED_TRACE(xColumn);
        // Half the symbol and 5 to the right and up, then the tick of 10.
        const int32_t x0 = world->ConWX(TPiperWithW1::Value(xColumn)) + 20 + 5;
        const int32_t y0 = world->ConWY(TPiperWithW1::Value(yColumn)) - 20 - 5;
        const QString tick = u"Line %1 %2 %3 %4"_s.arg(x0).arg(y0).arg(x0 + 10).arg(y0 - 10);
        EXPECT_TRUE(recorded.contains(tick)) << tick.toStdString() << "\n" << recorded.join(u'\n').toStdString();
    }
}

// The same chart on a raster, as reviewed: the three symbols of W1 at their places.
TEST(ChartDiagramSeries, ThePiperPointsMatchTheirReviewedPicture)
{
    TPiperWithW1 piper(false);
    const int32_t side = 1200;
    QImage image(side * 96 / 254, side * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, side, side, image.rect());
        TWO_DeviceContext dc(&painter);
        piper.Chart->DrawToDevice(&dc, nullptr, world, TDiagramPage::Options());
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"chart-piper-w1"_s));
}

// The Piper chart with W1 as DXF: ezdxf's audit finds no error, the template and the series are
// blocks of their own, and ogrinfo lists the lines.
TEST(ChartDiagramSeries, TheDxfKeepsTheTemplateAndTheSeriesInBlocksOfTheirOwn)
{
    TPiperWithW1 piper;
    auto root = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    piper.Chart->DrawToDevice(nullptr, root.get(), TWO_System::CreatePage(PageSide, PageSide),
                              TDiagramPage::Options());
    TGrfDxfWriter writer;
    writer.BlockStructure = true;
    writer.Scale = 1;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"piper.dxf"_s);
    writer.ExportToDXF(*root, TWO_System::CreatePage(PageSide, PageSide), file);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(file)));
    const TOutsideToolRun blocks = RunEzdxfPython(
        u"import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "for block in doc.blocks:\n"
        "    print(block.name, len(block.query('LINE LWPOLYLINE')))\n"_s,
        {file});
    ASSERT_TRUE(OutsideToolSucceeded(blocks));
    const auto block = [&blocks](const QString& start) {
        return ChartTestSupport::FirstLineStartingWith(blocks.Output, start);
    };
    ASSERT_FALSE(block(u"ChartTemplate"_s).isEmpty()) << blocks.Output.toStdString();
    EXPECT_EQ(block(u"ChartTemplate"_s).section(u' ', 1).toInt(), 83) << "72 divisions and 11 contour lines";
    EXPECT_FALSE(block(u"ChartSeries"_s).isEmpty()) << blocks.Output.toStdString();
    const TOutsideToolRun info = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-q"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(info));
    // ogrinfo reads the template's block reference as one feature of all its lines.
    const QStringList features = info.Output.split(u'\n').filter(u"MULTILINESTRING"_s);
    ASSERT_FALSE(features.isEmpty()) << info.Output.left(2000).toStdString();
    EXPECT_EQ(features.front().count(u"),("_s) + 1, 83);
}
