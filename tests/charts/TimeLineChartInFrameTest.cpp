// A time-line chart built in code and put into an object frame of the real main window, whose
// borehole holds four water analyses filled in memory: when the layout is calculated, its series
// reads their nitrate values, every point becomes a fraction of the time axis (a fixed year) and of
// the value axis (0 to 20 mg/l), as python's date arithmetic says; the fixed line of 10 mg/l lies
// at half height over the whole year; the chart draws as reviewed and prints from the File menu.
#include "ChartFrameSupport.h"
#include "ChartTestSupport.h"
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_TestObjectFrame.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/documents/hooks/IBorlexChartSeries.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphics/elements/text/TW_UserText.h"
#include "graphics/elements/text/TW_UserTexts.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "foundation/model/TBorlexMemoryClipboard.h"
#include "graphics/documents/output/TGraphicOutputFiles.h"
#include "graphics/documents/output/TGrfDxfWriter.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TimeLineChartInFrameDetail {

// The year of the time axis as day numbers (days since 30.12.1899, python's date arithmetic).
constexpr double YearStart = 45292; // 01.01.2024
constexpr double YearEnd = 45658;   // 01.01.2025

struct TNitrate
{
    const char16_t* Date;
    const char16_t* Value;
    double X; // ((date - 01.01.2024) / 366 days), python
    double Y; // value / 20
};

constexpr TNitrate Nitrate[] = {
    {u"01.02.2024", u"5", 0.0847, 0.25},
    {u"15.05.2024", u"12.5", 0.3689, 0.625},
    {u"20.08.2024", u"18", 0.6339, 0.9},
    {u"05.11.2024", u"9", 0.8443, 0.45},
};

class TimeLineChartInFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        Steps.Open();
        Driver.Settle();
        Steps.OpenInstalledLayout(u"BOREHOLE_LOG_CURVE.WLO"_s);
    }

    // An object frame of a borehole with four water analyses, and a nitrate time line in it: a blue
    // curve with square symbols over the year 2024, 0 to 20 mg/l, and a red fixed line at 10 mg/l.
    TWClass_DrawWDChart& NitrateTimeLine()
    {
        TWClass_Graphic& graphic = Steps.Graphic();
        const ChartFrameSupport::TBoreholeFrame borehole = ChartFrameSupport::AddBoreholeFrame(graphic);
        TW_TestObjectFrame* frame = borehole.Frame;
        const uint8_t layer = borehole.Layer;
        int number = 0;
        for (const TNitrate& sample : Nitrate)
            MesdataListTestSupport::AddLoaded(
                *frame->DATA_GetMesData(), *borehole.Water, borehole.Location, u"W"_s + QString::number(++number),
                QString::fromUtf16(sample.Date), {{u"NO3"_s, QString::fromUtf16(sample.Value)}});

        auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
        chart->Basic()->SetLayer(layer);
        chart->SetElementPosition(200, 200, 1600, 900);
        chart->WDChart()->SetChartType(wdtTimeLine);
        TWClass_WDTimeLineChart& timeLine = *chart->WDChart()->TimeLineChart();
        TWClass_WDTimeAxisRange& range = *timeLine.TimeAxis()->AxisRange();
        range.SetStartType(tiaxt_absolut);
        range.SetStartAbsolute(YearStart);
        range.SetEndType(tiaxt_absolut);
        range.SetEndAbsolute(YearEnd);
        timeLine.TimeAxis()->SetTitle(u"Date"_s);
        TWClass_ValueAxisParams& values = *timeLine.LeftYAxis()->AxisParams();
        values.SetUserRange(true);
        values.SetUserVon(0);
        values.SetUserBis(20);
        values.SetUseAnzahlHaupt(false);
        values.SetStep(5);
        values.SetAnzahlTeil(4);
        timeLine.LeftYAxis()->SetTitle(u"NO3 [mg/l]"_s);
        chart->WDChartParams()->ChartTemplate()->Parameters()->SetDoDraw(true);
        chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(true);

        TWClass_WDTimeLineSeries& series = *chart->WDChartParams()->TimeLineDrawSeries()->Series();
        TWClass_WDTimeLineSerie& nitrate = *series.AddSerie(wdtlsData, u"Nitrate"_s);
        nitrate.DataSource()->SetDataSourceType(1);
        nitrate.DataSource()->SetFormula(u"$WAN:NO3$"_s);
        TWClass_WDTimeLineGraphic& look = *nitrate.Graphic();
        look.SetDrawCurve(true);
        look.SetDrawSymbols(true);
        static_cast<TWClass_SignOutLine*>(look.CurveSignOutLine())->OutLine()->SetColor(0xFF0000);
        static_cast<TWClass_SignOutLine*>(look.CurveSignOutLine())->OutLine()->SetWidth(6);
        auto& symbol = static_cast<TWClass_DataSeqSymbol&>(*look.Symbol());
        symbol.SetXWide(40);
        symbol.SetYWide(40);
        TWClass_WDTimeLineSerie& limit = *series.AddSerie(wdtlsFixedLine, u"Limit"_s);
        auto& fixed = static_cast<TWClass_WDTimeLineFixedLine&>(*limit.FixedLine());
        fixed.SetFixedValue(10);
        fixed.SetShowLine(true);
        fixed.Line()->SetColor(0x0000FF);
        fixed.Line()->SetWidth(6);
        return ChartFrameSupport::AddChartAndCalculate(borehole, std::move(chart), Steps, Driver);
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace TimeLineChartInFrameDetail

using namespace TimeLineChartInFrameDetail;

// Each analysis is one point of the series at python's fractions of the year and of 0 to 20 mg/l.
TEST_F(TimeLineChartInFrame, TheSeriesHoldsTheNitrateOfTheBoreholeAsFractionsOfItsAxes)
{
    TWClass_DrawWDChart& chart = NitrateTimeLine();
    const TWClass_WDTimeLineSerie& nitrate = *chart.WDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
    const TWClass_Table& pictures = nitrate.Pictures();
    ASSERT_EQ(pictures.RecordCount(), int32_t(std::size(Nitrate)));
    for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pictures.GetRecord(i)->GetValueReal(qsizetype(0)), Nitrate[i].X, 1e-4);
        EXPECT_NEAR(pictures.GetRecord(i)->GetValueReal(qsizetype(1)), Nitrate[i].Y, 1e-6);
    }
}

// The fixed line spans the year at half height; the frame's bottom line and the left axis line
// are drawn; the drawing matches its reviewed picture and the page prints.
TEST_F(TimeLineChartInFrame, TheTimeLineDrawsItsAxesCurveAndFixedLine)
{
    TWClass_DrawWDChart& chart = NitrateTimeLine();
    const std::optional<TWO_System> world = chart.CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    QStringList recorded;
    {
        TWO_DeviceContext dc(nullptr, &recorded);
        const TWL_DrawOptions options = ChartTestSupport::PrintOptions();
        chart.DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    }
    const auto line = [&](double x1, double y1, double x2, double y2) {
        return u"Line %1 %2 %3 %4"_s.arg(world->ConWX(x1))
            .arg(world->ConWY(y1))
            .arg(world->ConWX(x2))
            .arg(world->ConWY(y2));
    };
    for (const QString& expected : {line(0, 0.5, 1, 0.5), line(0, 0, 1, 0), line(0, 0, 0, 1)})
        EXPECT_TRUE(recorded.contains(expected)) << expected.toStdString() << "\n"
                                                 << recorded.join(u'\n').toStdString();
    EXPECT_FALSE(recorded.filter(u"TextOut"_s).filter(u"NO3 [mg/l]"_s).isEmpty());
    EXPECT_FALSE(recorded.filter(u"TextOut"_s).filter(u"Date"_s).isEmpty());

    const int32_t side = 1700;
    QImage image(side * 96 / 254, 1000 * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System page =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, side, 1000, image.rect());
        TWO_DeviceContext dc(&painter);
        const TWL_DrawOptions options = ChartTestSupport::PrintOptions();
        // The chart stands at 200, 200 on the page; the picture shows it from 100, 100.
        chart.SetElementPosition(100, 50, 1600, 900);
        TWO_DeviceContext information(nullptr);
        chart.CalcDraw(information);
        chart.DrawToDevice(&dc, nullptr, page, options);
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"chart-time-line-no3"_s));

    const QString pdf = Files + u"timeline.pdf"_s;
    Steps.PrintToPdfFile(pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    EXPECT_TRUE(text.Output.contains(u"NO3 [mg/l]"_s)) << text.Output.toStdString();
}

// The program's chart hook lets a data-sequence XY chart of the frame write the class of each of
// its points into the sounding's data sequence named like the chart: a polyline without points
// takes every point.
TEST_F(TimeLineChartInFrame, ADataSequenceChartWritesTheClassOfItsPointsIntoTheObject)
{
    TWClass_Graphic& graphic = Steps.Graphic();
    const ChartFrameSupport::TBoreholeFrame borehole = ChartFrameSupport::AddObjectFrame(graphic, TestSounding());
    auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    chart->Basic()->SetLayer(borehole.Layer);
    chart->Basic()->SetElementName(u"Classes"_s);
    chart->SetElementPosition(200, 200, 1000, 800);
    chart->WDChart()->SetChartType(wdtXY);
    chart->WDChart()->XYChart()->XParameter()->SetFormula(u"$>DS:A$"_s);
    chart->WDChart()->XYChart()->YParameter()->SetFormula(u"$>DS:B$"_s);
    TWClass_UserPolyLine* rest = chart->WDChartParams()->ChartDesign()->UserPolyLines()->AddArea();
    rest->SetFormula(u"Rest = 7"_s);
    rest->SetDecimals(0);
    auto& added = static_cast<TWClass_DrawWDChart&>(*borehole.Frame->Add(std::move(chart)));
    ASSERT_TRUE(added.WDChart()->IsDataSeqXYChart());
    const IBorlexChartSeries& series = IBorlexChartSeries::Current();
    EXPECT_FALSE(series.CalculateSeries(added)) << "no points, no data sequence";
    TWClass_WDChartSerie& serie = *added.WDChartParams()->Series()->AddSerie();
    TWClass_Table& pictures = *serie.Pictures();
    while (pictures.ReadTableStructure()->FieldDefs()->Count() < 8)
        pictures.TableStructure()->FieldDefs()->AddTextFieldDef(
            u"C"_s + QString::number(pictures.ReadTableStructure()->FieldDefs()->Count()), 40, QString());
    for (const auto& [x, depth] : {std::pair{u"0.2"_s, u"1.5"_s}, std::pair{u"0.6"_s, u"0.5"_s}}) {
        TWClass_Record& point = *pictures.AppendRecord();
        point.SetValue(0, x);
        point.SetValue(1, u"0.5"_s);
        point.SetValue(3, depth);
    }
    ASSERT_TRUE(series.CalculateSeries(added));
    TWClass_BorlexObject& object = *borehole.Frame->DATA_NeedObject(0)->LoadedObject();
    const TWClass_Table* sequence = object.DATASEQ_FindTableByName(u"Classes"_s);
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->RecordCount(), 2);
    EXPECT_EQ(sequence->GetRecord(0)->GetValueReal(qsizetype(3)), 0.5) << "sorted by depth";
    EXPECT_EQ(sequence->GetRecord(0)->GetValue(4), u"7"_s);
    EXPECT_EQ(sequence->GetRecord(1)->GetValue(4), u"7"_s);
}

// The legend macros of the series are expanded against the borehole's analyses when the layout is
// calculated: the legend element linked to the chart lists the nitrate curve by its parameter and
// the fixed line, a design text placeholder takes the series' legend line, the legend draws as
// reviewed and the printed page carries both texts.
TEST_F(TimeLineChartInFrame, ALinkedLegendListsTheSeriesByTheirExpandedLegendTexts)
{
    TWClass_DrawWDChart& chart = NitrateTimeLine();
    chart.Basic()->SetElementName(u"Nitrate chart"_s);
    TWClass_WDTimeLineSeries& series = *chart.WDChartParams()->TimeLineDrawSeries()->Series();
    for (const auto& [index, macro] : {std::pair{0, u"Nitrate $%MESPARAMSHORT$"_s}, std::pair{1, u"Limit 10 mg/l"_s}}) {
        TWClass_LegendMacros& macros = *series.Serie(index)->LegendMacros();
        while (macros.Count() > 0)
            macros.AtFree(0);
        macros.AddMacro(macro);
    }
    series.Serie(0)->Graphic()->SetShowInLegend(true);
    static_cast<TWClass_WDTimeLineFixedLine&>(*series.Serie(1)->FixedLine())
        .SetPVBoolean(TWClass_WDTimeLineFixedLine::PropShowInLegend, true);
    auto* placeholder =
        chart.WDChartParams()->ChartDesign()->UserTexts()->AddClassToCollection<TWClass_UserText>();
    placeholder->SetName(u"%LEG:S=1,L=1"_s);
    placeholder->SetText(u"placeholder"_s);
    placeholder->SetRXPos(0.05);
    placeholder->SetRYPos(0.95);

    auto* frame = static_cast<TWClass_GraphicElementar*>(chart.GetParentGraphicElementar());
    ASSERT_NE(frame, nullptr);
    auto legendElement = TW_Borlex::CreateRoot<TWClass_DrawGraphicLegend>();
    legendElement->Basic()->SetLayer(chart.Basic()->Layer());
    legendElement->SetElementPosition(200, 1200, 1000, 300);
    legendElement->GraphicLegend()->LegendOptions()->SetSourceElementName(u"Nitrate chart"_s);
    auto* objectFrame = static_cast<TW_TestObjectFrame*>(frame);
    auto& legend = static_cast<TWClass_DrawGraphicLegend&>(*objectFrame->Add(std::move(legendElement)));
    // The frame calculates its elements again as when it gets its object.
    objectFrame->SetGroupElementParams();
    Steps.Graphic().CalcAllDraw();
    Steps.Surface().Model().FullScreenRedraw();
    Driver.Settle();

    const TWClass_LegendItems& items = *chart.LEGEND_GetItems();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(0)->Text(), u"Nitrate NO3"_s);
    EXPECT_EQ(items.Item(1)->Text(), u"Limit 10 mg/l"_s);
    EXPECT_EQ(placeholder->Text(), u"Nitrate NO3"_s);
    ASSERT_NE(legend.RuntimeLegendItems(), nullptr);
    EXPECT_EQ(legend.RuntimeLegendItems()->Count(), 2);

    QImage image(1200 * 96 / 254, 500 * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System page = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1200, 500, image.rect());
        TWO_DeviceContext dc(&painter);
        legend.SetElementPosition(100, 100, 1000, 300);
        TWO_DeviceContext information(nullptr);
        legend.CalcDraw(information);
        TWL_DrawOptions options = ChartTestSupport::PrintOptions();
        options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
        legend.DrawToDevice(&dc, nullptr, page, options);
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"chart-time-line-legend"_s));

    legend.SetElementPosition(200, 1200, 1000, 300);
    const QString pdf = Files + u"legend.pdf"_s;
    Steps.PrintToPdfFile(pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    EXPECT_GE(text.Output.count(u"Nitrate NO3"_s), 2) << "the legend and the design text\n" << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(u"Limit 10 mg/l"_s)) << text.Output.toStdString();
    EXPECT_FALSE(text.Output.contains(u"placeholder"_s));
}

// A value axis whose range follows the nitrate series takes its upper end from its macro as the
// series' load evaluates it; a macro that gives no number leaves its end unset.
TEST_F(TimeLineChartInFrame, AnAxisRangeFollowingASeriesTakesItsMacroValues)
{
    TWClass_DrawWDChart& chart = NitrateTimeLine();
    TWClass_ExtValueAxisRange& range =
        *chart.WDChart()->TimeLineChart()->LeftYAxis()->AxisParams()->ExtValueAxisRange();
    range.SetRangeData(true);
    range.SetRangeDataSerie(1);
    range.SetUpperRangeDataType(TRangeDataType::trdt_MacroAbsolut);
    range.SetUpperRangeMacro(u"12.5"_s);
    range.SetLowerRangeDataType(TRangeDataType::trdt_MacroAbsolut);
    range.SetLowerRangeMacro(u"no number"_s);
    static_cast<TW_TestObjectFrame*>(chart.GetParentGraphicElementar())->SetGroupElementParams();
    Steps.Graphic().CalcAllDraw();
    Driver.Settle();
    const TWClass_WDTimeLineSerie& nitrate = *chart.WDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
    ASSERT_EQ(nitrate.SpecialMacros().Count(), 2);
    EXPECT_EQ(nitrate.SpecialMacros().GetLegendText(0), u"12.5"_s);
    EXPECT_TRUE(range.UpperRangeOK);
    EXPECT_DOUBLE_EQ(range.UpperRange, 12.5);
    EXPECT_FALSE(range.LowerRangeOK);
}

// As DXF the time line keeps its axes, the time axis' ticks and date labels in the template block
// and its curve in the series block: ezdxf's audit finds no error and reads the labels; copied as
// a picture, the page's SVG is drawn by rsvg-convert with the axis texts.
TEST_F(TimeLineChartInFrame, TheTimeLineGoesToDxfWithItsTimeAxisAndToTheClipboardAsSvg)
{
    TWClass_DrawWDChart& chart = NitrateTimeLine();
    auto root = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    chart.DrawToDevice(nullptr, root.get(), page, ChartTestSupport::PrintOptions());
    TGrfDxfWriter writer;
    writer.BlockStructure = true;
    writer.Scale = 1;
    const QString dxf = Files + u"timeline.dxf"_s;
    writer.ExportToDXF(*root, page, dxf);
    ASSERT_TRUE(QFileInfo::exists(dxf));
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(dxf)));
    const TOutsideToolRun blocks = RunEzdxfPython(
        u"import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "def texts(space):\n"
        "    return '|'.join(sorted(t.plain_text() if t.dxftype() == 'MTEXT' else t.dxf.text\n"
        "                           for t in space.query('TEXT MTEXT')))\n"
        "for block in doc.blocks:\n"
        "    print(block.name, len(block.query('LINE LWPOLYLINE')), texts(block))\n"
        "print('MODEL', len(doc.modelspace().query('LINE LWPOLYLINE')), texts(doc.modelspace()),\n"
        "      sorted(set(e.dxftype() for e in doc.modelspace())))\n"_s,
        {dxf});
    ASSERT_TRUE(OutsideToolSucceeded(blocks));
    const auto block = [&blocks](const QString& start) {
        return ChartTestSupport::FirstLineStartingWith(blocks.Output, start);
    };
    const QString chartTemplate = block(u"ChartTemplate"_s);
    ASSERT_FALSE(chartTemplate.isEmpty()) << blocks.Output.toStdString();
    for (const QString& label : {u"01.01.2024"_s, u"01.01.2025"_s, u"NO3 [mg/l]"_s, u"Date"_s})
        EXPECT_TRUE(chartTemplate.contains(label)) << label.toStdString() << "\n" << blocks.Output.toStdString();
    // The 13 month ticks and their grid lines at least.
    EXPECT_GE(chartTemplate.section(u' ', 1, 1).toInt(), 26) << chartTemplate.toStdString();
    const QString series = block(u"ChartSeries"_s);
    ASSERT_FALSE(series.isEmpty()) << blocks.Output.toStdString();
    EXPECT_GE(series.section(u' ', 1, 1).toInt(), 2) << "the curve and the fixed line";

    TBorlexMemoryClipboard clipboard;
    const TBorlexClipboardScope scope(clipboard);
    Steps.Graphic().IntCopyToClipboard(false, true, true);
    ASSERT_TRUE(clipboard.HasFormat(u"image/svg+xml"_s));
    const QString svg = Files + u"timeline.svg"_s;
    TGraphicOutputFiles::SaveBytes(svg, clipboard.GetData(u"image/svg+xml"_s));
    TOutsideToolRun raster;
    const QImage drawn = SvgToImage(svg, &raster);
    EXPECT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_FALSE(drawn.isNull());
    const QString texts = SvgTexts(svg);
    for (const QString& label : {u"NO3 [mg/l]"_s, u"01.01.2024"_s})
        EXPECT_TRUE(texts.contains(label)) << label.toStdString() << "\n" << texts.left(2000).toStdString();
}

// An XY chart of calcium against magnesium of the borehole's analyses (the points of fits.R: x 1..5,
// y 2, 4, 5, 4, 5), calculated with the layout: its linear trend is R's lm() of the points, as
// fractions of the axes (0 to 10), and the legend lists it after its series.
TEST_F(TimeLineChartInFrame, AnXYChartOfTheAnalysesCalculatesItsTrendLine)
{
    using ChartTestSupport::FitRef;
    TWClass_Graphic& graphic = Steps.Graphic();
    const ChartFrameSupport::TBoreholeFrame borehole = ChartFrameSupport::AddBoreholeFrame(graphic);
    const std::pair<const char16_t*, const char16_t*> analyses[] = {
        {u"4", u"4"}, {u"1", u"2"}, {u"5", u"5"}, {u"2", u"4"}, {u"3", u"5"}};
    int number = 0;
    for (const auto& [calcium, magnesium] : analyses) {
        ++number;
        MesdataListTestSupport::AddLoaded(*borehole.Frame->DATA_GetMesData(), *borehole.Water, borehole.Location,
                                          u"W"_s + QString::number(number), u"0%1.03.2024"_s.arg(number),
                                          {{u"CA"_s, QString::fromUtf16(calcium)},
                                           {u"MG"_s, QString::fromUtf16(magnesium)}});
    }
    auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    chart->Basic()->SetLayer(borehole.Layer);
    chart->SetElementPosition(200, 200, 1000, 800);
    chart->WDChart()->SetChartType(wdtXY);
    TWClass_WDChartXY& xy = *chart->WDChart()->XYChart();
    xy.XParameter()->SetFormula(u"$WAN:CA$"_s);
    xy.YParameter()->SetFormula(u"$WAN:MG$"_s);
    for (TWClass_WDChartAxis* axis : {xy.XAxis(), xy.YAxis()}) {
        axis->AxisParams()->SetUserRange(true);
        axis->AxisParams()->SetUserVon(0);
        axis->AxisParams()->SetUserBis(10);
    }
    TWClass_WDChartSerie& serie = *chart->WDChartParams()->Series()->AddSerie();
    serie.DataSource()->SetDataSourceType(1);
    auto& trend = *serie.CalculatedLines()->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    trend.SetSLineType(tlsl_TrendLinear);
    trend.SetCalcTimeRange(tlslo_full);
    TWClass_DrawWDChart& added = ChartFrameSupport::AddChartAndCalculate(borehole, std::move(chart), Steps, Driver);

    ASSERT_EQ(added.WDChartParams()->Series()->Serie(0)->Pictures()->RecordCount(), 5);
    EXPECT_EQ(trend.TrendLineInfo.Formula, u"y = 0.6x + 2.2"_s);
    const TWClass_Table& curve = trend.CalcResultPictures();
    ASSERT_EQ(curve.RecordCount(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const double x = i + 1;
        EXPECT_NEAR(curve.GetRecord(i)->GetValueReal(qsizetype(0)), x / 10, 1e-9);
        EXPECT_NEAR(curve.GetRecord(i)->GetValueReal(qsizetype(1)),
                    (FitRef(u"lin_c0"_s) + FitRef(u"lin_c1"_s) * x) / 10, 1e-9);
    }
    const TWClass_LegendItems* items = added.LEGEND_GetItems();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->Count(), 2);
    EXPECT_TRUE(items->Item(1)->Text().endsWith(LocalizedString(1425))) << items->Item(1)->Text().toStdString();
}
