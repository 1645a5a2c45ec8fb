#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>
#include <vector>

class TWClass_Table;

// The cells of one spreadsheet as a reader finds them, turned into a table: every column is typed
// by all its values (all numbers: a number field; all dates: a date field, a time stamp when any
// value has a time of day; anything else: text, so that no value is dropped), trailing empty rows
// are dropped, empty rows between kept, and the dates are written as texts (ConvertXLSDates).
class TImportSheetBuilder
{
public:
    enum TCellKind : uint8_t
    {
        ick_Number,
        ick_Date,
        ick_Text,
        ick_None,
    };

    // Dates are day numbers of the 1900 system (day 0 = 30.12.1899); date1904 adds the 1462 days
    // between the two systems.
    TImportSheetBuilder(const QString& fileName, bool date1904);
    // FLastCells points into FRows: a copy or a move would point into the other builder.
    TImportSheetBuilder(const TImportSheetBuilder&) = delete;
    TImportSheetBuilder& operator=(const TImportSheetBuilder&) = delete;
    TImportSheetBuilder(TImportSheetBuilder&&) = delete;
    TImportSheetBuilder& operator=(TImportSheetBuilder&&) = delete;

    // Rows and columns from 0. The limits of the import are checked before the cell is kept.
    void SetNumber(int64_t row, int64_t column, QStringView number);
    // A number as Latin-1 characters (what a number formatter writes).
    void SetNumber(int64_t row, int64_t column, QLatin1StringView number);
    void SetDate(int64_t row, int64_t column, double dayNumber);
    void SetText(int64_t row, int64_t column, QStringView text);
    // A text in UTF-8.
    void SetTextUtf8(int64_t row, int64_t column, const char* text);
    // Whether a day number of a date-styled cell is a date a field can hold (finite, from
    // 30.12.1899 up to 31.12.9999); anything else stays the number it is.
    bool IsDayNumber(double dayNumber) const;
    // Refuses before any row is kept when rows x columns exceed the limits.
    void CheckDimension(int64_t rows, int64_t columns) const;

    // Fills the empty table. With the header the first row names the fields (an empty name
    // becomes "Col 001" ...); without it every field is "Col 001", "Col 002", ...
    void Build(bool firstLineHeader, TWClass_Table& table) const;

private:
    // A cell's text lies in FTexts, or in FLatin1Texts when it has Latin-1 characters only (the
    // numbers, most texts), so that a sheet of many cells takes no allocation per cell.
    struct TCell
    {
        TCellKind Kind = ick_None;
        bool Latin1 = false;
        int32_t Length = 0;
        qsizetype Offset = 0;
        double Value = 0;
    };
    // The cell of the place, after the limits were checked; its text is to be appended to FTexts.
    TCell& Put(int64_t row, int64_t column, TCellKind kind);
    QString Text(const TCell& cell) const;
    void AppendLatin1(TCell& cell, QLatin1StringView text);
    // Refuses the file when the texts kept and bytes more would exceed the part limit.
    void CheckTextBytes(qsizetype bytes) const;

    QString FFileName;
    double FDateOffset = 0;
    int64_t FMaxColumns = 0;
    int64_t FMaxCells = 0;
    int64_t FMaxTextBytes = 0;
    int64_t FColumns = 0;
    // The cells kept, empty ones between included: what memory the rows take.
    int64_t FSlots = 0;
    // Each row's cells by column; rows without a cell are not kept.
    std::map<int64_t, std::vector<TCell>> FRows;
    // The row of the last cell kept (map nodes stay where they are).
    int64_t FLastRow = -1;
    std::vector<TCell>* FLastCells = nullptr;
    QString FTexts;
    QByteArray FLatin1Texts;
};
