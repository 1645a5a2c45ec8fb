// The summary lines of a table report: twelve lines (count, minimum, maximum, sum, mean, median,
// standard deviation, variance, coefficient of variation, P-alpha, safety factor Yg, soil index X)
// below one column of 100,000 values, as the rendered report computes them (the cell texts read
// as numbers, the statistics, the twelve lines filled and formatted). The simplest program doing
// the same work is the limit: the same texts read as numbers and the summary statistics computed
// once from them; the statistics alone over the values already read are the second limit.
// Printed: the ratios ours / limit (median of interleaved rounds, processor time), aim at 1.2x or
// less.
//
// Then 100,000 cells (10,000 rows of five numbers and five texts) through the program's
// spreadsheet adapter into an ".xlsx" file, against libxlsxwriter writing the same cells straight
// into its worksheet: aim at 1.5x or less.
//
// Last, a basic report of 10,000 layers (depth and soil) in an object frame of an A4 layout:
// filled from the object's layer table, paginated and printed into one PDF job. The limit is the
// same pages recorded once as pictures and replayed into a bare QPdfWriter: aim at 2x or less.
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/element/TW_GReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumn.h"
#include "reports/element/TW_GReportColumns.h"
#include "reports/element/TW_GReportLines.h"
#include "reports/element/TW_GraphicDrawReport.h"

#include "editor/grid/XlsxWriterHandles.h"
#include "graphics/documents/editing/TExcelAdapter.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TW_DrawReport.h"
#include "schema/tables/TW_Table.h"

#include "BorlexBenchGraphicsApp.h"
#include "BorlexBenchPdfReplay.h"
#include "BorlexBenchTiming.h"
#include "ObjectTestSupport.h"
#include "TW_TestObjectFrame.h"

#include <QBuffer>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchReportsDetail {

constexpr int Values = 100000;
constexpr int Rounds = 7;
constexpr int FooterLines = 12;

QString ValueText(int i)
{
    // Depths of a long series with two decimals, some of them with a decimal comma.
    const double value = 0.5 + (i * 7919 % 100000) / 1000.0;
    QString text = QString::number(value, 'f', 2);
    if (i % 3 == 0)
        text.replace(u'.', u',');
    return text;
}

constexpr int Rows = 10'000;
constexpr int Columns = 10;
constexpr double Cells = double(Rows) * Columns;
constexpr double XlsxAim = 1.5;

QString TextOf(int row, int column)
{
    return u"Cell "_s + QString::number(row) + u'/' + QString::number(column);
}

double NumberOf(int row, int column)
{
    return row * 0.25 + column;
}

void WriteThroughAdapter(const QString& fileName)
{
    TExcelAdapter adapter;
    for (int c = 0; c < Columns; ++c)
        adapter.SetHeaderCell(0, c, u"Column "_s + QString::number(c));
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            if (c % 2 == 0)
                adapter.SetCell(r + 1, c, NumberOf(r, c), u"#0.00"_s);
            else
                adapter.SetCell(r + 1, c, TextOf(r, c));
        }
    adapter.AutoFitColumns();
    adapter.SaveToFile(fileName);
}

void WriteDirectly(const QString& fileName)
{
    const TXlsxWriterLibrary& xlsx = XlsxWriter();
    const QByteArray path = QFile::encodeName(fileName);
    TXlsxWorkbookPtr workbook(xlsx.workbook_new(path.constData()));
    lxw_format* bold = xlsx.workbook_add_format(workbook.get());
    xlsx.format_set_bold(bold);
    lxw_format* decimals = xlsx.workbook_add_format(workbook.get());
    xlsx.format_set_num_format(decimals, "#0.00");
    lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook.get(), "Sheet1");
    for (int c = 0; c < Columns; ++c)
        xlsx.worksheet_write_string(sheet, 0, lxw_col_t(c), (u"Column "_s + QString::number(c)).toUtf8().constData(),
                                    bold);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            if (c % 2 == 0)
                xlsx.worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), NumberOf(r, c), decimals);
            else
                xlsx.worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), TextOf(r, c).toUtf8().constData(),
                                            nullptr);
        }
    xlsx.workbook_close(workbook.release());
}

constexpr int ReportRows = 10'000;
constexpr double PdfAim = 2.0;

// An A4 layout with an object frame of a borehole of 10,000 layers and a report of their depths
// and soils in it.
std::unique_ptr<TWClass_Graphic> LayerReportLayout(TWClass_DrawReport*& report)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    layout->Page()->GetPageParams()->SetPageSizeX(2100);
    layout->Page()->GetPageParams()->SetPageSizeY(2970);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
    frame->Basic()->SetIdent(WLOT_SObjectFrame);
    frame->SetElementPosition(100, 100, 1900, 2770);
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    TWClass_Table& layers = *borehole->TABLES_TableNeeded(u"BHLAYER"_s);
    static const QString soils[] = {u"Sand, kiesig"_s, u"Schluff, tonig"_s, u"Kies"_s, u"Ton, steif"_s};
    for (int i = 1; i <= ReportRows; ++i)
        AddTestRecord(layers, {QString(), QString(), QString::number(i * 0.1, 'f', 2), soils[i % 4]});
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    loaded->Initialize(borehole.release(), false, QString());
    frame->SetFirstObject(std::move(loaded));
    frame->ObjectCount = 1;
    report = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
    report->SetElementPosition(200, 200, 1000, 2600);
    report->Report()->ReportDataSource()->SetDataSource(u"BHLAYER"_s);
    report->DATA_DefineCols({u"$DEPTH$"_s, u"$PETRO$"_s});
    return layout;
}

// Ours: the report filled from the layer table and paginated, the pages printed into one job.
size_t FillAndPrint(TWClass_Graphic& layout, TWClass_DrawReport& report)
{
    report.PropertyChangeCalcDrawPictDC();
    layout.SetGRLPagesC();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBorlexPdfJob job;
    job.SetOutputDevice(&buffer);
    job.SetPageParams(layout.GetPageSizeX(), layout.GetPageSizeY());
    job.BeginDoc();
    layout.PrintGraph(job);
    job.EndDoc();
    return size_t(buffer.size());
}

} // namespace BenchReportsDetail

int main(int argc, char** argv)
{
    using namespace BenchReportsDetail;
    const TBorlexBenchGraphicsApp application(argc, argv);

    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    columns->Column(0)->ColParams()->SetColWide(300);
    columns->Column(0)->ColParams()->ColWideDynamic = 300;
    auto footer = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    for (int type = 1; type <= FooterLines; ++type) {
        TWClass_ReportFooterLine* line = footer->FooterLines()->AddFooterLine();
        line->SetFooterLineType(TRepFooterLineType(type));
        line->SetCellJoin(0);
    }
    auto source = TW_Borlex::CreateRoot<TWClass_GReport>();
    TWClass_GReportCells* cells = source->Columns()->AddColumn()->Cells();
    std::vector<QString> texts;
    texts.reserve(Values);
    for (int i = 0; i < Values; ++i) {
        texts.push_back(ValueText(i));
        cells->AddCell(texts.back());
    }
    auto content = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    content->GenerateFromGReport(*source, *columns, *TW_Borlex::CreateRoot<TWClass_GReportHeader>());
    source.reset();

    TWD_ValueArray numbers;
    for (const QString& text : texts) {
        double value = 0;
        if (Ext_TryStrToFloat(text, value))
            numbers.push_back(value);
    }
    const auto statistics = [](const TWD_ValueArray& values) {
        TSummaryStatisticResults results;
        results.StatisticOptions =
            TSummaryStatisticOption::tsumsto_alphastatistic | TSummaryStatisticOption::tsumsto_confidence_gost;
        CalcSummaryStatistics(values, results);
        return results.Res_Mean;
    };

    TBenchSide ours;
    TBenchSide limit;
    TBenchSide alone;
    QString mean;
    double limitMean = 0;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            BorlexBenchSettleFreedMemory();
            ours.Add(BorlexBenchMeasure([&] { content->AddFooter(*footer, *columns, true); }));
            mean = content->GetCellText(0, Values + 4);
            // The summary lines go again for the next round.
            for (int i = 0; i < FooterLines; ++i)
                content->Lines()->AtFree(content->Lines()->Count() - 1);
        },
        [&] {
            BorlexBenchSettleFreedMemory();
            limit.Add(BorlexBenchMeasure([&] {
                TWD_ValueArray values;
                values.reserve(Values);
                for (const QString& text : texts) {
                    double value = 0;
                    if (Ext_TryStrToFloat(text, value))
                        values.push_back(value);
                }
                limitMean = statistics(values);
            }));
            BorlexBenchSettleFreedMemory();
            alone.Add(BorlexBenchMeasure([&] { limitMean = statistics(numbers); }));
        });
    std::printf("%d values, %d summary lines; mean shown %s, computed alone %.4f\n", Values, FooterLines,
                qPrintable(mean), limitMean);
    BorlexBenchPrintCost("12 summary lines, texts read and statistics", ours, limit, "run", 1.2);
    BorlexBenchPrintCost("12 summary lines, statistics alone", ours, alone, "run", 1.2);

    QTemporaryDir folder;
    const QString oursFile = folder.filePath(u"ours.xlsx"_s);
    const QString limitFile = folder.filePath(u"limit.xlsx"_s);
    // Warm-up: the library loaded, the first file written by both.
    WriteThroughAdapter(oursFile);
    WriteDirectly(limitFile);
    TBenchSide oursXlsx;
    TBenchSide limitXlsx;
    BorlexBenchInterleave(
        5, [&] { oursXlsx.Add(BorlexBenchMeasure([&] { WriteThroughAdapter(oursFile); }), Cells); },
        [&] { limitXlsx.Add(BorlexBenchMeasure([&] { WriteDirectly(limitFile); }), Cells); });
    BorlexBenchPrintCost("100,000 cells into an xlsx workbook", oursXlsx, limitXlsx, "cell", XlsxAim);

    TWClass_DrawReport* report = nullptr;
    const std::unique_ptr<TWClass_Graphic> layout = LayerReportLayout(report);
    size_t oursBytes = FillAndPrint(*layout, *report);
    const int32_t pages = std::max(layout->Page()->PageInformation.PageCount, 1);
    std::vector<std::unique_ptr<QPicture>> pictures;
    const uint8_t options = TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_DrawAll) |
                            TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_CreateWMF);
    for (int32_t page = 1; page <= pages; ++page) {
        layout->SetActiveGraphPage(page);
        pictures.push_back(layout->GetMetaFile(options, 0));
    }
    layout->SetActiveGraphPage(1);
    size_t limitBytes = 0;
    TBenchSide oursPdf;
    TBenchSide limitPdf;
    BorlexBenchInterleave(
        3, [&] { oursPdf.Add(BorlexBenchMeasure([&] { oursBytes = FillAndPrint(*layout, *report); }), ReportRows); },
        [&] { limitPdf.Add(BorlexBenchMeasure([&] { limitBytes = BorlexBenchReplayPdf(pictures); }), ReportRows); });
    std::printf("%d report rows on %d pages; PDF of %zu bytes (limit %zu bytes)\n", ReportRows, int(pages), oursBytes,
                limitBytes);
    BorlexBenchPrintCost("10,000-row report filled, paged, into PDF", oursPdf, limitPdf, "row", PdfAim);
    return pages > 1 && oursBytes > 0 ? 0 : 1;
}
