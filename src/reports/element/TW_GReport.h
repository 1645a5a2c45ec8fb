#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_GReportCell;
class TWClass_GReportColumns;
class TWClass_ReportCols;

// The column-major content of a table report: one column of cells per report column, cell i of
// every column belonging to line i. The measurement data and the laboratory report compute it;
// the rules that remove empty and duplicate lines and empty columns work on it.
class TWClass_GReport : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReport)

    enum : uint8_t
    {
        PropColumns = 1,
    };

    void InitProperties() override;

    TWClass_GReportColumns* Columns() const;
    // The cell count of the first column; 0 without columns.
    qsizetype LineCount() const;
    qsizetype ColumnCount() const;
    // None when either index is outside.
    TWClass_GReportCell* GetCell(qsizetype col, qsizetype row) const;
    QString GetCellText(qsizetype col, qsizetype row) const;
    // No columns, or every column as long as the first.
    bool IsSimpleGrid() const;

    // Deletes the lines whose cells from column first on (visible columns) are blank; a line
    // starting a new page or made of a cell across the table stays. Nothing unless the grid is
    // simple and first names a column.
    void DeleteEmptyLines(const TWClass_ReportCols& reportCols, qsizetype first);
    // The line rules of the data source: empty lines, lines equal to the one before, and entries
    // equal to the one above in the columns that ask for it.
    void CheckRemoveLines(const TWClass_ReportCols& reportCols, bool removeDuplicateLines, qsizetype emptyCheckCol,
                          bool removeEmptyLines);
    // Marks the report columns that are not drawn: hidden ones, and those that ask to be left
    // out when they have no content.
    void CheckRemoveColumns(TWClass_ReportCols& reportCols) const;
    // With the same number of columns: copies of the other's cells appended column by column.
    void AddReport(const TWClass_GReport& other);
    // One cell more in every column: rpct_NewPage in the first, rpct_Null in the others.
    void AddNewPage();

private:
    void DeleteLine(qsizetype line);
};
