// The summary lines of the line-major content: groups of data lines, the statistics of their
// values, and the lines above or below each group.
#include "foundation/graphics/TW_Font.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GReportLines.h"
#include "reports/element/TW_GraphicDrawReport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWGraphicDrawReportFootersDetail {

// The tabulated probability levels of the soil-test quantities; another alpha has none.
std::optional<TAlphaTypes> AlphaLevel(double alpha)
{
    // Compared with a tolerance of 1e-9 because alpha is a floating-point value: 0.95 with a
    // rounding error still finds its level, while 0.951 finds none.
    constexpr struct
    {
        double Alpha;
        TAlphaTypes Level;
    } levels[] = {{0.85, talpha85}, {0.90, talpha90}, {0.95, talpha95},
                  {0.975, talpha975}, {0.98, talpha98}, {0.99, talpha99}};
    for (const auto& level : levels) {
        if (std::fabs(level.Alpha - alpha) <= 1e-9)
            return level.Level;
    }
    return std::nullopt;
}

// The statistic of the line's type from the results: of all values or of those the confidence
// interval keeps. Nothing for a text line or a type this program does not know.
std::optional<double> FooterValue(const TSummaryStatisticResults& r, const TWClass_ReportFooterLine& line)
{
    // One switch selects the result set for every type below: the ResConf_ members hold the
    // results after the confidence interval has dropped values, the Res_ members those of all
    // values.
    const bool conf = line.UseConfidenceInterval();
    // An alpha outside the table gives 0.0 and not an empty result, so the footer cell then shows
    // a zero instead of staying blank.
    const auto alpha = [&](const TAlphaResults& all, const TAlphaResults& kept) -> double {
        const std::optional<TAlphaTypes> level = AlphaLevel(line.Probability_Alpha());
        return level ? double((conf ? kept : all)[*level]) : 0.0;
    };
    switch (line.FooterLineType()) {
    case TRepFooterLineType::trfoolt_count:
        return conf ? r.ResConf_Count : r.Res_Count;
    case TRepFooterLineType::trfoolt_min:
        return conf ? r.ResConf_Min : r.Res_Min;
    case TRepFooterLineType::trfoolt_max:
        return conf ? r.ResConf_Max : r.Res_Max;
    case TRepFooterLineType::trfoolt_sum:
        return conf ? r.ResConf_Sum : r.Res_Sum;
    case TRepFooterLineType::trfoolt_mean:
        return conf ? r.ResConf_Mean : r.Res_Mean;
    case TRepFooterLineType::trfoolt_median:
        return conf ? r.ResConf_Median : r.Res_Median;
    case TRepFooterLineType::trfoolt_stddev:
        return conf ? r.ResConf_StdDev : r.Res_StdDev;
    case TRepFooterLineType::trfoolt_variance:
        return conf ? r.ResConf_Variance : r.Res_Variance;
    case TRepFooterLineType::trfoolt_varianceCoefficient:
        return conf ? r.ResConf_VarianceCoefficient : r.Res_VarianceCoefficient;
    case TRepFooterLineType::trfoolt_PAlpha:
        return alpha(r.Res_PAlpha, r.ResConf_PAlpha);
    case TRepFooterLineType::trfoolt_CoefficientYg:
        return alpha(r.Res_Yg, r.ResConf_Yg);
    case TRepFooterLineType::trfoolt_NumberX:
        return alpha(r.Res_GroundX, r.ResConf_GroundX);
    default:
        // The caller leaves the cell text blank on an empty result.
        return std::nullopt;
    }
}

// A count is printed as a whole number whatever decimals the line asks for. Zero decimals go
// through the number formatter; other settings give a fixed number of places.
QString FooterText(double value, const TWClass_ReportFooterLine& line)
{
    if (line.FooterLineType() == TRepFooterLineType::trfoolt_count)
        return QString::number(qint64(std::llround(value)));
    if (line.Decimals() == 0)
        return Ext_FormatNumberTextDefault(Ext_FloatToStrLocal(value), 0, fnop_cutdecimals);
    return Ext_FloatToStrFixed(value, line.Decimals());
}

// With no font given the cell keeps the design it was created with.
void UseFont(TWClass_GReportCell& cell, const TWClass_Font* font)
{
    if (font)
        cell.CellDesignNeeded()->Font()->AssignClass(font);
}

// Releases the columns' footer fields however the block ends.
struct TFooterFields
{
    // Held by reference, so the columns must outlive this object. Copying is disabled because a
    // second destructor would release the same fields twice.
    TWClass_ReportCols& Columns;
    explicit TFooterFields(TWClass_ReportCols& columns) : Columns(columns) { Columns.PrepareFootersCalculation(); }
    ~TFooterFields() { Columns.ReleaseFootersCalculation(); }
    TFooterFields(const TFooterFields&) = delete;
    TFooterFields& operator=(const TFooterFields&) = delete;
};

} // namespace TWGraphicDrawReportFootersDetail

// Adds the lines of one footer to the content. Each pass of the loop finds a group, collects the
// numbers of its columns, has the statistics calculated and inserts the footer lines above the
// group, or below it when asFooter is set. Content without lines gets no footer.
void TWClass_GraphicDrawReport::AddFooter(const TWClass_ReportFooter& footer, TWClass_ReportCols& reportCols,
                                          bool asFooter)
{
    using namespace TWGraphicDrawReportFootersDetail;
    const TWClass_ReportFooterLines* footerLines = footer.FooterLines();
    if (!footerLines || footerLines->Count() == 0)
        return;
    TWClass_GReportLines* lines = Lines();
    const qsizetype groupColumn = footer.GroupColumn();
    // A group column outside the report's columns switches grouping off, and the whole content is
    // treated as one group.
    const bool grouped = footer.GroupRecords() && groupColumn >= 0 && groupColumn < reportCols.Count();
    const bool statistics = footerLines->HasStatisticLines();
    qsizetype next = 0;
    while (next < lines->Count()) {
        // The group: the whole content, or a run of data lines sharing the group column's text.
        qsizetype first = next;
        qsizetype last = lines->Count() - 1;
        if (grouped) {
            // Lines that are not data, such as those inserted for an earlier group or footer,
            // can't start a group.
            while (first < lines->Count() && !lines->Line(first)->IsDataLine())
                ++first;
            if (first >= lines->Count())
                break;
            const QString groupText = GetCellText(groupColumn, first);
            last = first;
            // An empty text continues the group, since a repeated value may be left blank. The
            // texts "A", "", "A", "B" give the groups 0 to 2 and 3. A line that is not data ends
            // the run as well.
            while (last + 1 < lines->Count() && lines->Line(last + 1)->IsDataLine()) {
                const QString text = GetCellText(groupColumn, last + 1);
                if (!text.isEmpty() && text != groupText)
                    break;
                ++last;
            }
        }
        // Lives for one pass of the loop, so each group starts with fresh footer fields.
        // FillFooterLine reads these fields and must be called before the pass ends.
        const TFooterFields fields(reportCols);
        if (statistics) {
            // The columns that take part, by index (none for the others), looked up once.
            std::vector<TWClass_ReportCol*> counted(size_t(reportCols.Count()), nullptr);
            for (qsizetype k = 0; k < reportCols.Count(); ++k) {
                TWClass_ReportCol* column = reportCols.Column(k);
                if (!column || !column->ColParams()->UseInFooter())
                    continue;
                counted[size_t(k)] = column;
                // The number of lines in the group is the upper limit, as each line adds at most
                // one value per column.
                column->FooterValues.reserve(size_t(last - first + 1));
                column->FooterValueCells.reserve(size_t(last - first + 1));
            }
            for (qsizetype row = first; row <= last; ++row) {
                const TWClass_GReportLine* line = lines->Line(row);
                // Without grouping the range covers the whole content and may include lines that
                // are not data; their numbers must not enter the statistics.
                if (!line->IsDataLine())
                    continue;
                const TWClass_GReportCells* cells = line->Cells();
                // A line may have fewer or more cells than the report has columns, and the smaller
                // number keeps both lookups in range.
                const qsizetype count = std::min(cells->Count(), reportCols.Count());
                for (qsizetype k = 0; k < count; ++k) {
                    TWClass_ReportCol* column = counted[size_t(k)];
                    TWClass_GReportCell* cell = column ? cells->Cell(k) : nullptr;
                    double value = 0;
                    // Only cells that read as a number take part, so the count statistic is the
                    // number of numeric cells, not of lines.
                    if (!cell || !Ext_TryStrToFloat(cell->CellText(), value))
                        continue;
                    // Both lists grow together: entry i of the cells is the source of entry i of
                    // the values. FillFooterLine depends on this to find the cells of removed
                    // values.
                    column->FooterValues.push_back(value);
                    column->FooterValueCells.push_back(cell);
                }
            }
            for (TWClass_ReportCol* column : counted) {
                if (column && column->FooterStatistics)
                    CalcSummaryStatistics(column->FooterValues, *column->FooterStatistics);
            }
        }
        qsizetype insertAt = first;
        if (asFooter) {
            // The grid line below the group comes back.
            if (const TWClass_GReportLine* lastLine = lines->Line(last)) {
                // DrawLine puts a bottom line under Simple and SimpleBottom but not under
                // SimpleLeft or Line. Changing the kind therefore adds the line below and keeps
                // the vertical line only where there was one.
                for (qsizetype k = 0; k < lastLine->Cells()->Count(); ++k) {
                    TWClass_GReportCell* cell = lastLine->Cells()->Cell(k);
                    if (cell && cell->CellType() == TGReportCellType::rpct_SimpleLeft)
                        cell->SetCellType(TGReportCellType::rpct_Simple);
                    else if (cell && cell->CellType() == TGReportCellType::rpct_Line)
                        cell->SetCellType(TGReportCellType::rpct_SimpleBottom);
                }
            }
            insertAt = last + 1;
        }
        for (qsizetype i = 0; i < footerLines->Count(); ++i) {
            const TWClass_ReportFooterLine* footerLine = footerLines->FooterLine(i);
            if (!footerLine)
                continue;
            // The position moves on with each insertion, which keeps the footer lines in their
            // defined order.
            TWClass_GReportLine* inserted = lines->InsertLine(insertAt++);
            inserted->IsFooterLine = true;
            FillFooterLine(*inserted, *footerLine, reportCols);
        }
        next = asFooter ? insertAt : insertAt + (last - first + 1);
        if (!grouped)
            break;
    }
}

// Fills one inserted line from left to right. Statistic lines read the columns' footer fields, so
// AddFooter has to calculate them first.
void TWClass_GraphicDrawReport::FillFooterLine(TWClass_GReportLine& line, const TWClass_ReportFooterLine& footerLine,
                                               TWClass_ReportCols& reportCols)
{
    using namespace TWGraphicDrawReportFootersDetail;
    TWClass_GReportCells* cells = line.Cells();
    const TWClass_Font* font = footerLine.Font();
    // A text line is a single cell, and only here are macros in the name expanded.
    if (footerLine.FooterLineType() == TRepFooterLineType::trfoolt_text) {
        UseFont(*cells->AddDesignCell(reportCols.GetSumColWideDynamic(0),
                                      ExpandSelectorMacros(footerLine.FooterLineName())),
                font);
        return;
    }
    // The first join columns share one cell that carries the line's name; the statistics begin at
    // the column after them. With 5 columns and a join of 2 the line has one name cell and three
    // value cells. With a join of 0 the name isn't shown.
    const qsizetype join = footerLine.CellJoin();
    if (join > 0)
        UseFont(*cells->AddDesignCell(reportCols.GetSumColWideDynamic(join), footerLine.FooterLineName()), font);
    for (qsizetype k = join; k < reportCols.Count(); ++k) {
        TWClass_ReportCol* column = reportCols.Column(k);
        if (!column)
            continue;
        // The cell is added before the checks below, so a column without a result still takes up
        // its width and the following cells stay in place.
        TWClass_GReportCell* cell = cells->AddDesignCell(column->ColParams()->ColWideDynamic);
        UseFont(*cell, font);
        const TSummaryStatisticResults* results = column->FooterStatistics.get();
        if (!column->ColParams()->UseInFooter() || !results || results->HasException)
            continue;
        if (const std::optional<double> value = FooterValue(*results, footerLine))
            cell->SetCellText(FooterText(*value, footerLine));
        if (!footerLine.UseConfidenceInterval())
            continue;
        // The removed values are known by their index in the column's value list. The cell list
        // translates the index back to the data cell, and an index outside it is ignored.
        for (const int32_t index : results->RemovedConfidenceValues) {
            if (index >= 0 && size_t(index) < column->FooterValueCells.size())
                column->CalculateCellConfidence(*column->FooterValueCells[size_t(index)]);
        }
    }
}
