#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// A workbook that table reports write into: sheets of cells (texts and numbers), header cells
// (bold) and column widths, kept in memory and written as one ".xlsx" file through the system's
// libxlsxwriter when saved. Saving writes a temporary file in the target's folder and renames it
// over the target, so a failed save keeps what stood there.
class TExcelAdapter
{
public:
    // Makes the sheet of the 0-based index active, adding sheets up to it.
    void ActivateSheet(int32_t index);
    int32_t ActiveSheet() const { return FActive; }
    int32_t SheetCount() const { return int32_t(FSheets.size()); }

    // Cells of the active sheet, 0-based; a number (any numeric variant) is written as a number,
    // anything else as its text; an empty text leaves the cell empty.
    void SetCell(int32_t row, int32_t column, const QVariant& value);
    void SetHeaderCell(int32_t row, int32_t column, const QString& text);
    void SetColumnWidth(int32_t column, double width);
    // The value written at the cell of the sheet; invalid when none.
    QVariant Cell(int32_t sheet, int32_t row, int32_t column) const;

    // Writes the workbook (at least one sheet); 1709 naming the file when it cannot be written.
    void SaveToFile(const QString& fileName) const;
    // The file opened with the program registered for it.
    static void OpenFile(const QString& fileName);

private:
    struct TCell
    {
        QVariant Value;
        bool Header = false;
    };
    struct TSheet
    {
        std::map<std::pair<int32_t, int32_t>, TCell> Cells;
        std::map<int32_t, double> Widths;
    };
    TSheet& Active();

    std::vector<TSheet> FSheets;
    int32_t FActive = 0;
};
