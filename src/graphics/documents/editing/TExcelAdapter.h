#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// A workbook that table reports write into: named sheets of cells (texts, numbers with their
// number format, dates), header cells (bold), alignments and column widths, kept in memory and written as one ".xlsx" file through the system's
// libxlsxwriter when saved. Saving writes a temporary file in the target's folder and renames it
// over the target, so a failed save keeps what stood there.
class TWClass_Table;

class TExcelAdapter
{
public:
    enum THorizontalAlign : uint8_t
    {
        AlignNone,
        AlignLeft,
        AlignCenter,
        AlignRight,
    };

    // One sheet, "Sheet1".
    TExcelAdapter();

    // Makes the sheet of the 0-based index active, adding sheets up to it, each named "Sheet"
    // with its 1-based number.
    void ActivateSheet(int32_t index);
    int32_t ActiveSheet() const { return FActive; }
    int32_t SheetCount() const { return int32_t(FSheets.size()); }
    // The active sheet's name: the first 31 characters, each of / \ [ ] * ? : as a blank.
    void SetSheetName(const QString& name);
    QString SheetName(int32_t sheet) const;

    // Cells of the active sheet, 0-based; a number (any numeric variant) is written as a number
    // (in the number format when one is given), a date as a date in the locale's short date
    // format, anything else as its text; an empty text leaves the cell empty.
    void SetCell(int32_t row, int32_t column, const QVariant& value, const QString& numberFormat = QString());
    void SetHeaderCell(int32_t row, int32_t column, const QString& text);
    void SetCellAlign(int32_t row, int32_t column, THorizontalAlign align);
    void SetColumnWidth(int32_t column, double width);
    // Every used column of the active sheet as wide as its widest text.
    void AutoFitColumns();
    // The value written at the cell of the sheet; invalid when none.
    QVariant Cell(int32_t sheet, int32_t row, int32_t column) const;
    QString CellNumberFormat(int32_t sheet, int32_t row, int32_t column) const;
    double ColumnWidth(int32_t sheet, int32_t column) const;

    // The records of the table into the active sheet from its next row, one cell per field at the
    // field's index: texts as texts, integers and doubles as numbers, dates and time stamps as
    // dates (a date before the spreadsheet's first day as its text), empty values and blobs left
    // out. Header kind 0 writes no heading; 1 and 2 the field names, 3 and 4 the long names, 2
    // and 4 with the field's unit in the unit system; a heading only into row 0.
    void WriteTable(const TWClass_Table& table, int32_t headerKind, const QString& unitSystem);

    // The row the next table goes into on the active sheet (0 for a new sheet).
    int32_t NextRow() const;
    void SetNextRow(int32_t row);

    // Writes the workbook (at least one sheet); 1709 naming the file when it cannot be written.
    void SaveToFile(const QString& fileName) const;
    // The file opened with the program registered for it; true when one is registered for
    // spreadsheets.
    static bool OpenFile(const QString& fileName);
    // How a written workbook is opened; tests replace it. Returns the one it replaces; an empty
    // one restores the desktop's.
    using TFileOpener = std::function<bool(const QString& fileName)>;
    static TFileOpener SetFileOpener(TFileOpener opener);

private:
    struct TCell
    {
        QVariant Value;
        bool Header = false;
        QString NumberFormat;
        THorizontalAlign Align = AlignNone;
    };
    struct TSheet
    {
        QString Name;
        std::map<std::pair<int32_t, int32_t>, TCell> Cells;
        std::map<int32_t, double> Widths;
        int32_t NextRow = 0;
    };
    TSheet& Active();

    std::vector<TSheet> FSheets;
    int32_t FActive = 0;
};
