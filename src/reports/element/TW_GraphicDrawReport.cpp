/*
 * Turns column-major report content into lines of cells and reads them out again as text or table
 * records. GenerateFromGReport refreshes the column defaults and the header first, then copies the
 * cells row by row. Column widths and formats are read from the copied defaults, so later changes
 * to the report columns show only after RefreshColumnDefaults. Inserted captions and the row
 * number macro are handled on the finished lines.
 */
#include "reports/element/TW_GraphicDrawReport.h"

#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/element/TW_GReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumnDefault.h"
#include "reports/element/TW_GReportColumnDefaults.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GReportLines.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GraphicDrawReport, TW_Borlex)

namespace TWGraphicDrawReportDetail {

// Stores the width in the cell's own design, where GetCellWide finds it before the column's width.
// It is limited to 0 to 65535, and a stored 0 counts there as not set.
void GiveFullWidth(TWClass_GReportCell& cell, int32_t width)
{
    cell.CellDesignNeeded()->SetCellWide(uint16_t(std::clamp<int32_t>(width, 0, UINT16_MAX)));
}

} // namespace TWGraphicDrawReportDetail

void TWClass_GraphicDrawReport::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GReportColumnDefaults>(PropColumnDefaults);
    InitBorlexClass<TWClass_GReportLines>(PropLines);
    InitBorlexClass<TWClass_GReportHeader>(PropHeader);
}

void TWClass_GraphicDrawReport::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    HeaderHeight1 = 0;
    HeaderHeight2 = 0;
}

void TWClass_GraphicDrawReport::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* report = dynamic_cast<const TWClass_GraphicDrawReport*>(source)) {
        HeaderHeight1 = report->HeaderHeight1;
        HeaderHeight2 = report->HeaderHeight2;
    }
}

TWClass_GReportColumnDefaults* TWClass_GraphicDrawReport::ColumnDefaults() const
{
    return ChildAs<TWClass_GReportColumnDefaults>(PropColumnDefaults);
}

TWClass_GReportLines* TWClass_GraphicDrawReport::Lines() const
{
    return ChildAs<TWClass_GReportLines>(PropLines);
}

TWClass_GReportHeader* TWClass_GraphicDrawReport::Header() const
{
    return ChildAs<TWClass_GReportHeader>(PropHeader);
}

qsizetype TWClass_GraphicDrawReport::LineCount() const
{
    return Lines() ? Lines()->Count() : 0;
}

TWClass_GReportLine* TWClass_GraphicDrawReport::Line(qsizetype index) const
{
    return Lines() ? Lines()->Line(index) : nullptr;
}

TWClass_GReportColumnDefault* TWClass_GraphicDrawReport::GetColumnDefault(qsizetype col) const
{
    return ColumnDefaults() ? ColumnDefaults()->ColumnDefault(col) : nullptr;
}

// Here col counts the cells of the line, which can be fewer than the columns, since
// GenerateFromGReport leaves out rpct_Null cells. An index outside gives null.
TWClass_GReportCell* TWClass_GraphicDrawReport::GetCell(qsizetype col, qsizetype row) const
{
    const TWClass_GReportLine* line = Line(row);
    return line && line->Cells() ? line->Cells()->Cell(col) : nullptr;
}

QString TWClass_GraphicDrawReport::GetCellText(qsizetype col, qsizetype row) const
{
    const TWClass_GReportCell* cell = GetCell(col, row);
    return cell ? cell->CellText() : QString();
}

int32_t TWClass_GraphicDrawReport::GetCellWide(qsizetype col, const TWClass_GReportCell& cell) const
{
    // A design often exists only for its font or other settings, so its width counts only when it
    // is not 0: with a column width of 300, a design width of 250 gives 250 and one of 0 gives
    // 300.
    if (const TWClass_GraphicCellDesign* design = cell.CellDesign(); design && design->CellWide() != 0)
        return design->CellWide();
    const TWClass_GReportColumnDefault* column = GetColumnDefault(col);
    return column ? column->ColParams()->ColWideDynamic : 400;
}

uint8_t TWClass_GraphicDrawReport::GetCellFormat(qsizetype col) const
{
    const TWClass_GReportColumnDefault* column = GetColumnDefault(col);
    return column ? column->ColParams()->CellTextFormat() : 0;
}

int32_t TWClass_GraphicDrawReport::FullWidth() const
{
    // Summed in 64 bits and limited afterwards, so that wide columns cannot overflow the 32-bit
    // result. Widths of 100, 200 and 300 with the second column marked IsEmptyColumn give 400.
    int64_t sum = 0;
    for (qsizetype c = 0; ColumnDefaults() && c < ColumnDefaults()->Count(); ++c) {
        const TWClass_GReportColumnDefault* column = GetColumnDefault(c);
        if (column && !column->ColParams()->IsEmptyColumn)
            sum += column->ColParams()->ColWideDynamic;
    }
    return int32_t(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

void TWClass_GraphicDrawReport::RefreshColumnDefaults(const TWClass_ReportCols& reportCols)
{
    TWClass_GReportColumnDefaults* defaults = ColumnDefaults();
    // Without clearing, a second refresh would append behind the old entries, and the indexes
    // would no longer match the columns.
    defaults->FreeAll();
    for (qsizetype c = 0; c < reportCols.Count(); ++c) {
        const TWClass_ReportCol* column = reportCols.Column(c);
        TWClass_GReportColumnDefault* entry = defaults->AddColumnDefault();
        // A missing column still has its entry, with the initial values, so entry c remains the
        // default of column c.
        if (!column)
            continue;
        entry->ColParams()->AssignClass(column->ColParams());
        entry->Font()->AssignClass(column->Font());
    }
    // Lines already present may carry a full width taken from earlier column widths, so it is set
    // again from the current ones.
    const int32_t width = reportCols.GetSumColWideDynamic(0);
    for (qsizetype row = 0; row < LineCount(); ++row) {
        TWClass_GReportCell* first = GetCell(0, row);
        if (first && first->CellType() == TGReportCellType::rpct_SimpleBottomWide)
            TWGraphicDrawReportDetail::GiveFullWidth(*first, width);
    }
}

void TWClass_GraphicDrawReport::RefreshHeader(const TWClass_GReportHeader& reportHeader)
{
    Header()->AssignClass(&reportHeader);
}

void TWClass_GraphicDrawReport::GenerateFromGReport(const TWClass_GReport& report, const TWClass_ReportCols& reportCols,
                                                    const TWClass_GReportHeader& reportHeader)
{
    RefreshColumnDefaults(reportCols);
    RefreshHeader(reportHeader);
    const int32_t width = reportCols.GetSumColWideDynamic(0);
    // Lines are appended to those already there. RefreshColumnDefaults ran before the new lines
    // existed, so their cells across the table get the full width in this loop.
    for (qsizetype row = 0; row < report.LineCount(); ++row) {
        TWClass_GReportCells* cells = Lines()->AddLine()->Cells();
        for (qsizetype col = 0; col < report.ColumnCount(); ++col) {
            const TWClass_GReportCell* cell = report.GetCell(col, row);
            // A page break over three columns, rpct_NewPage, rpct_Null and rpct_Null, thus becomes
            // a line with a single cell, the same form that AddNewPageCommand makes.
            if (!cell || cell->CellType() == TGReportCellType::rpct_Null)
                continue;
            auto* copy = static_cast<TWClass_GReportCell*>(cells->AddClassCopyToCollection(cell));
            if (copy->CellType() == TGReportCellType::rpct_SimpleBottomWide)
                TWGraphicDrawReportDetail::GiveFullWidth(*copy, width);
        }
    }
}

void TWClass_GraphicDrawReport::RemoveInsertedDynCaptions()
{
    TWClass_GReportLines* lines = Lines();
    // Runs backwards, so that freeing a line does not shift the ones still to be visited.
    for (qsizetype i = lines->Count() - 1; i >= 0; --i) {
        if (const TWClass_GReportLine* line = lines->Line(i); line && line->InsertedDynCaption)
            lines->AtFree(i);
    }
}

void TWClass_GraphicDrawReport::AddLines(const TWClass_GReportLines& lines)
{
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        if (const TWClass_GReportLine* line = lines.Line(i))
            Lines()->AddClassCopyToCollection(line);
    }
}

void TWClass_GraphicDrawReport::ParseRowCountMacro()
{
    int counter = 1;
    for (qsizetype row = 0; row < LineCount(); ++row) {
        const TWClass_GReportLine* line = Line(row);
        // Captions, page breaks and summary lines use up no number: in the order caption, data,
        // page break, data, the two data lines get 1 and 2.
        if (!line || !line->IsDataLine())
            continue;
        const QString number = QString::number(counter++);
        for (qsizetype c = 0; line->Cells() && c < line->Cells()->Count(); ++c) {
            TWClass_GReportCell* cell = line->Cells()->Cell(c);
            // QString::replace works in place, so it is applied to a copy of the text. Cells
            // without the macro are not written at all.
            if (cell && cell->CellText().contains(u"$%ROWNUMBER$"_s, Qt::CaseInsensitive))
                cell->SetCellText(QString(cell->CellText()).replace(u"$%ROWNUMBER$"_s, number, Qt::CaseInsensitive));
        }
    }
}

void TWClass_GraphicDrawReport::GetContentSeparated(QStringList& list, QChar delimiter, bool removeLineFeeds) const
{
    for (qsizetype row = 0; row < LineCount(); ++row) {
        const TWClass_GReportLine* line = Line(row);
        const TWClass_GReportCells* cells = line ? line->Cells() : nullptr;
        QString text;
        for (qsizetype c = 0; cells && c < cells->Count(); ++c) {
            if (c > 0 && delimiter != QChar(0))
                text += delimiter;
            if (const TWClass_GReportCell* cell = cells->Cell(c))
                text += cell->CellText();
        }
        // Cells "A\rB" and "C" with the delimiter ';' form "A\rB;C", which is split into "A" and
        // "B;C", or joined to "A B;C" with removeLineFeeds. The split comes after joining the
        // cells, so a part can span two of them.
        QStringList parts;
        for (const QString& part : text.split(u'\r')) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                parts.append(trimmed);
        }
        // A line of blank cells adds nothing when there is no delimiter. With ';' two empty cells
        // still form the text ";", and the line is kept.
        if (parts.isEmpty())
            continue;
        if (removeLineFeeds)
            list.append(parts.join(u' '));
        else
            list.append(parts);
    }
}

void TWClass_GraphicDrawReport::GetContentTable(TWClass_Table& table) const
{
    for (qsizetype row = 0; row < LineCount(); ++row) {
        const TWClass_GReportLine* line = Line(row);
        const TWClass_GReportCells* cells = line ? line->Cells() : nullptr;
        // Appended even for a line without cells, so that in a table that was empty before, record
        // and line numbers stay in step.
        TWClass_Record* record = table.AppendRecord();
        for (qsizetype c = 0; record && cells && c < cells->Count(); ++c) {
            if (const TWClass_GReportCell* cell = cells->Cell(c))
                record->SetValue(c, cell->CellText());
        }
    }
}

QString TWClass_GraphicDrawReport::ExpandSelectorMacros(const QString& text) const
{
    // The nearest graphic up the parent chain does the replacing and ends the search. The call
    // needs the found argument, but its result is not used here.
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (const auto* graphic = dynamic_cast<const IBorlexGraphic*>(parent)) {
            bool found = false;
            return graphic->ParseQVSelectors(text, false, found);
        }
    }
    return text;
}
