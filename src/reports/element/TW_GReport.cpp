/*
 * Holds a calculated table column by column: a line is the cells with the same index in the
 * columns, so work on whole lines relies on equally long columns. Reports with matching column
 * counts can be appended to one another, with page-break lines between them. The clean-up then
 * works on the filled cells together with the column definitions: it drops blank and repeated
 * lines, blanks repeated entries within a column, and marks the columns that have nothing to show.
 */
#include "reports/element/TW_GReport.h"

#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumn.h"
#include "reports/element/TW_GReportColumns.h"

BORLEX_CLASS_IMPL(TWClass_GReport, TW_Borlex)

namespace TWGReportDetail {

// Blanks and control characters count as nothing.
bool IsBlankText(const QString& text)
{
    for (const QChar c : text) {
        // The limit is U+0020, so tabs and line breaks are blank too, while a no-break space
        // (U+00A0) counts as text. An empty string is blank.
        if (c.unicode() > u' ')
            return false;
    }
    return true;
}

// A column without a definition counts as hidden, so its text neither keeps a line from being
// deleted nor tells two lines apart.
bool ColumnVisible(const TWClass_ReportCols& reportCols, qsizetype col)
{
    const TWClass_ReportCol* column = reportCols.Column(col);
    return column && column->ColParams()->Visible();
}

} // namespace TWGReportDetail

void TWClass_GReport::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GReportColumns>(PropColumns);
}

TWClass_GReportColumns* TWClass_GReport::Columns() const
{
    return ChildAs<TWClass_GReportColumns>(PropColumns);
}

qsizetype TWClass_GReport::ColumnCount() const
{
    return Columns() ? Columns()->Count() : 0;
}

qsizetype TWClass_GReport::LineCount() const
{
    // The first column stands for the whole table. The figure holds for the other columns only
    // where IsSimpleGrid is true.
    const TWClass_GReportColumn* first = ColumnCount() > 0 ? Columns()->Column(0) : nullptr;
    return first && first->Cells() ? first->Cells()->Count() : 0;
}

TWClass_GReportCell* TWClass_GReport::GetCell(qsizetype col, qsizetype row) const
{
    const TWClass_GReportColumn* column = Columns() ? Columns()->Column(col) : nullptr;
    return column && column->Cells() ? column->Cells()->Cell(row) : nullptr;
}

QString TWClass_GReport::GetCellText(qsizetype col, qsizetype row) const
{
    const TWClass_GReportCell* cell = GetCell(col, row);
    return cell ? cell->CellText() : QString();
}

// True when the columns have as many cells as the first one, which is also the case for a table
// without columns. DeleteEmptyLines refuses to work otherwise, because one index would then not
// mean the same line everywhere.
bool TWClass_GReport::IsSimpleGrid() const
{
    const qsizetype lines = LineCount();
    for (qsizetype c = 0; c < ColumnCount(); ++c) {
        const TWClass_GReportColumn* column = Columns()->Column(c);
        if (!column || !column->Cells() || column->Cells()->Count() != lines)
            return false;
    }
    return true;
}

void TWClass_GReport::DeleteLine(qsizetype line)
{
    if (TWClass_GReportColumns* columns = Columns())
        columns->DeleteLine(line);
}

void TWClass_GReport::DeleteEmptyLines(const TWClass_ReportCols& reportCols, qsizetype first)
{
    using namespace TWGReportDetail;
    const qsizetype columns = ColumnCount();
    if (columns == 0 || LineCount() == 0 || first < 0 || first >= columns || !IsSimpleGrid())
        return;
    // Runs from the bottom up, so a deletion moves only lines that have already been checked.
    for (qsizetype line = LineCount() - 1; line >= 0; --line) {
        // The type of the first column's cell can protect a line whose texts are blank: page
        // breaks and lines of the wide bottom type stay. This cell is checked even when the text
        // check starts at a later column.
        const TWClass_GReportCell* lead = GetCell(0, line);
        if (lead && (lead->CellType() == TGReportCellType::rpct_SimpleBottomWide ||
                     lead->CellType() == TGReportCellType::rpct_NewPage))
            continue;
        bool empty = true;
        for (qsizetype c = first; c < columns && empty; ++c) {
            const TWClass_GReportCell* cell = GetCell(c, line);
            if (cell && cell->CellType() == TGReportCellType::rpct_NewPage)
                empty = false;
            else if (cell && ColumnVisible(reportCols, c) && !IsBlankText(cell->CellText()))
                empty = false;
        }
        if (empty)
            DeleteLine(line);
    }
}

void TWClass_GReport::CheckRemoveLines(const TWClass_ReportCols& reportCols, bool removeDuplicateLines,
                                       qsizetype emptyCheckCol, bool removeEmptyLines)
{
    using namespace TWGReportDetail;
    if (removeEmptyLines)
        DeleteEmptyLines(reportCols, emptyCheckCol);
    const qsizetype columns = ColumnCount();
    if (removeDuplicateLines && columns > 0 && LineCount() >= 2) {
        const auto key = [&](qsizetype line) {
            QString text;
            for (qsizetype c = 0; c < columns; ++c) {
                if (ColumnVisible(reportCols, c))
                    text += GetCellText(c, line);
            }
            return text;
        };
        QString kept = key(0);
        // Each line is compared with the last one kept, so only neighbouring repeats go: A, A, B,
        // A becomes A, B, A. After a deletion the index stays put, because the next line has moved
        // up into its place.
        for (qsizetype line = 1; line < LineCount();) {
            const QString current = key(line);
            if (current == kept) {
                DeleteLine(line);
                continue;
            }
            kept = current;
            ++line;
        }
    }
    if (LineCount() > 1) {
        for (qsizetype c = 0; c < columns && c < reportCols.Count(); ++c) {
            const TWClass_ReportCol* reportCol = reportCols.Column(c);
            if (!reportCol || !reportCol->ColParams()->RemoveDuplicateEntrys())
                continue;
            const bool mergeLines = reportCol->ColParams()->RemoveDuplicateHorLines();
            const TWClass_GReportColumn* column = Columns()->Column(c);
            TWClass_GReportCells* cells = column ? column->Cells() : nullptr;
            if (!cells || cells->Count() == 0)
                continue;
            QString kept = cells->Cell(0) ? cells->Cell(0)->CellText() : QString();
            for (qsizetype row = 1; row < cells->Count(); ++row) {
                TWClass_GReportCell* cell = cells->Cell(row);
                if (!cell)
                    continue;
                // The comparison uses the last text shown, not the cell above, which may just have
                // been blanked. Thus 5, 5, 5, 7 becomes 5, blank, blank, 7. A cell that was empty
                // from the start ends the run, and a 5 after it is shown again.
                if (cell->CellText() != kept) {
                    kept = cell->CellText();
                    continue;
                }
                cell->SetCellText(QString());
                TWClass_GReportCell* above = cells->Cell(row - 1);
                if (!mergeLines || !above)
                    continue;
                // The change goes to the cell above the repeat, so the last cell of a run keeps
                // its own type and with it the end of the group. Cells of other types are left as
                // they are.
                if (above->CellType() == TGReportCellType::rpct_Simple)
                    above->SetCellType(TGReportCellType::rpct_SimpleLeft);
                else if (above->CellType() == TGReportCellType::rpct_SimpleBottom)
                    above->SetCellType(TGReportCellType::rpct_Line);
            }
        }
    }
    // Blanking repeated entries can leave whole lines without text, so this pass runs even when
    // removeEmptyLines is off. The check from emptyCheckCol is repeated after it for the same
    // reason.
    DeleteEmptyLines(reportCols, 0);
    if (removeEmptyLines)
        DeleteEmptyLines(reportCols, emptyCheckCol);
}

void TWClass_GReport::CheckRemoveColumns(TWClass_ReportCols& reportCols) const
{
    using namespace TWGReportDetail;
    for (qsizetype c = 0; c < reportCols.Count(); ++c) {
        TWClass_ReportCol* reportCol = reportCols.Column(c);
        if (!reportCol)
            continue;
        TWClass_ReportColParams* params = reportCol->ColParams();
        // The result is stored in the column definition, not in this report. Hidden columns are
        // marked empty at once; visible ones that don't ask for removal are marked as not empty.
        params->IsEmptyColumn = !params->Visible();
        if (!params->Visible() || !params->RemoveEmptyColumn())
            continue;
        const QString nothing = params->RemoveEmptyColumnString().trimmed();
        const TWClass_GReportColumn* column = c < ColumnCount() ? Columns()->Column(c) : nullptr;
        const TWClass_GReportCells* cells = column ? column->Cells() : nullptr;
        bool empty = true;
        for (qsizetype row = 0; cells && row < cells->Count() && empty; ++row) {
            const TWClass_GReportCell* cell = cells->Cell(row);
            const QString text = cell ? cell->CellText().trimmed() : QString();
            // The configured text counts as nothing, whatever its case or outer blanks: with
            // "none" set, a column holding "None", " NONE " and an empty cell is marked empty. A
            // column without cells is marked empty as well.
            if (!text.isEmpty() && text.compare(nothing, Qt::CaseInsensitive) != 0)
                empty = false;
        }
        params->IsEmptyColumn = empty;
    }
}

void TWClass_GReport::AddReport(const TWClass_GReport& other)
{
    // With a different number of columns nothing is appended, as the texts could not be matched to
    // columns by index.
    if (other.ColumnCount() != ColumnCount())
        return;
    for (qsizetype c = 0; c < ColumnCount(); ++c) {
        TWClass_GReportColumn* column = Columns()->Column(c);
        const TWClass_GReportColumn* source = other.Columns()->Column(c);
        TWClass_GReportCells* cells = column ? column->Cells() : nullptr;
        const TWClass_GReportCells* sourceCells = source ? source->Cells() : nullptr;
        for (qsizetype row = 0; cells && sourceCells && row < sourceCells->Count(); ++row) {
            if (const TWClass_GReportCell* cell = sourceCells->Cell(row))
                cells->AddClassCopyToCollection(cell);
        }
    }
}

void TWClass_GReport::AddNewPage()
{
    for (qsizetype c = 0; c < ColumnCount(); ++c) {
        TWClass_GReportColumn* column = Columns()->Column(c);
        // Every column that has cells gets one, which keeps the columns equally long. The marker
        // sits in the first column, where DeleteEmptyLines looks for it before judging the texts.
        if (TWClass_GReportCells* cells = column ? column->Cells() : nullptr)
            cells->AddCell()->SetCellType(c == 0 ? TGReportCellType::rpct_NewPage : TGReportCellType::rpct_Null);
    }
}
