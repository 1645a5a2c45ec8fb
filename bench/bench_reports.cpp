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

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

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

} // namespace BenchReportsDetail

int main()
{
    using namespace BenchReportsDetail;
    BorlexBenchKeepFreedMemory();
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());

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
    return 0;
}
