/*
 * Collects the cells of a spreadsheet and turns them into an import table. The Set methods store
 * each cell through Put as a kind and a piece of one of two shared text buffers, UTF-16 or
 * Latin-1, and raise an error as soon as a limit is passed. Build runs after the last cell: it
 * settles one type per column, names the fields and writes the records. It leaves the collected
 * cells unchanged.
 */
#include "import/sources/TImportSheetBuilder.h"

#include "foundation/text/Ext_Numbers.h"
#include "import/sources/TImportSourceLimits.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_RowSource.h"

#include <QDate>
#include <QSet>
#include <QTime>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace ImportSheetBuilderDetail {

QString ColumnName(int64_t column)
{
    // The index counts from 0, the name from 1: column 0 is "Col 001", column 1233 is "Col 1234".
    return u"Col %1"_s.arg(column + 1, 3, 10, QChar(u'0'));
}

// A date as the record keeps it (dd.mm.yyyy, with hh:nn:ss when it has a time of day).
QString DateText(double dayNumber)
{
    // Rounded to the second first, so that a time a hair before midnight is the next day 00:00:00.
    const qint64 total = std::llround(dayNumber * 86400.0);
    qint64 days = total / 86400;
    qint64 seconds = total % 86400;
    // The remainder takes the sign of the total. Day -0.25 gives 0 days and -21600 seconds, which
    // becomes day -1 with 64800 seconds: 29.12.1899 18:00:00.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Day 0 is 30.12.1899, so 45000.5 gives "15.03.2023 12:00:00".
    const QDate date = QDate(1899, 12, 30).addDays(days);
    QString text = date.toString(u"dd.MM.yyyy"_s);
    if (seconds > 0)
        text += u' ' + QTime(0, 0).addSecs(seconds).toString(u"hh:mm:ss"_s);
    return text;
}

} // namespace ImportSheetBuilderDetail

// Workbooks of the 1904 date system count from 01.01.1904, which is day 1462 of the other system.
// The offset brings both to one count.
TImportSheetBuilder::TImportSheetBuilder(const QString& fileName, bool date1904)
    : FFileName(fileName), FDateOffset(date1904 ? 1462.0 : 0.0)
{
    const TImportSourceLimits limits = ImportSourceLimits();
    FMaxColumns = limits.MaxColumns;
    FMaxCells = limits.MaxCells;
    FMaxTextBytes = limits.MaxPartBytes;
}

// Called with the size about to be added, before the append, so the buffers do not grow past the
// limit. UTF-16 texts count two bytes per unit, Latin-1 texts one.
void TImportSheetBuilder::CheckTextBytes(qsizetype bytes) const
{
    // One shared string may stand in many cells: what the texts take is capped, not only the cells.
    const int64_t total = int64_t(FTexts.size()) * 2 + int64_t(FLatin1Texts.size()) + int64_t(bytes);
    if (total > FMaxTextBytes)
        RaiseTableFileTooLarge(FFileName, u"%1 bytes of text"_s.arg(total));
}

void TImportSheetBuilder::CheckDimension(int64_t rows, int64_t columns) const
{
    CheckImportTableSize(FFileName, rows, columns);
}

// Returns the emptied cell at this place, creating the row and the cells to its left as needed.
// The reference holds only until the next Put, which may move the cells of the row.
TImportSheetBuilder::TCell& TImportSheetBuilder::Put(int64_t row, int64_t column, TCellKind kind)
{
    if (row < 0 || column < 0 || column >= FMaxColumns)
        RaiseTableFileTooLarge(FFileName, u"column %1"_s.arg(column + 1));
    // Build makes a record for every row up to the last one, so a single cell far down would cost
    // as much as a full sheet. The row number is therefore limited too.
    if (row >= FMaxCells)
        RaiseTableFileTooLarge(FFileName, u"row %1"_s.arg(row + 1));
    // Readers go row by row: the row of the last cell is found without a search.
    if (!FLastCells || row != FLastRow) {
        // A new row takes the room the row before needed: the rows of a sheet are mostly alike,
        // and the room stays within twice the cells kept.
        const size_t before = FLastCells ? FLastCells->size() : 0;
        // The end is only a hint where to insert. A row that exists already is found again with
        // its cells, so rows may come out of order, just more slowly.
        FLastCells = &FRows.try_emplace(FRows.end(), row)->second;
        FLastRow = row;
        if (FLastCells->empty())
            FLastCells->reserve(before);
    }
    std::vector<TCell>& cells = *FLastCells;
    if (column >= qsizetype(cells.size())) {
        // Counts the cells a row takes up, the empty ones on the left included: a first cell in
        // column 4 adds 5, a next one in column 6 adds 2.
        FSlots += column + 1 - int64_t(cells.size());
        if (FSlots > FMaxCells)
            RaiseTableFileTooLarge(FFileName, u"%1 cells"_s.arg(FSlots));
        cells.resize(size_t(column + 1));
    }
    FColumns = std::max(FColumns, column + 1);
    TCell& cell = cells[size_t(column)];
    // A cell set twice keeps the last value only; its earlier text stays in the buffer and still
    // counts towards the limit.
    cell = TCell();
    cell.Kind = kind;
    // The offset is the present end of FTexts, so a caller must append the text before the next
    // cell is put.
    cell.Offset = FTexts.size();
    return cell;
}

bool TImportSheetBuilder::IsDayNumber(double dayNumber) const
{
    // 2958466 is 01.01.10000, the first day past what a date field holds.
    return std::isfinite(dayNumber) && dayNumber >= 0 && dayNumber + FDateOffset < 2958466.0;
}

// The digits are kept as they came, not converted, so no precision is lost if the column ends up
// as text.
void TImportSheetBuilder::SetNumber(int64_t row, int64_t column, QStringView number)
{
    CheckTextBytes(number.size() * 2);
    TCell& cell = Put(row, column, ick_Number);
    FTexts.append(number);
    cell.Length = int32_t(number.size());
}

QString TImportSheetBuilder::Text(const TCell& cell) const
{
    if (cell.Latin1)
        return QString::fromLatin1(FLatin1Texts.constData() + cell.Offset, cell.Length);
    return QStringView(FTexts).mid(cell.Offset, cell.Length).toString();
}

void TImportSheetBuilder::AppendLatin1(TCell& cell, QLatin1StringView text)
{
    CheckTextBytes(text.size());
    cell.Latin1 = true;
    // Replaces the offset from Put, which points into the other buffer.
    cell.Offset = FLatin1Texts.size();
    cell.Length = int32_t(text.size());
    FLatin1Texts.append(text.data(), text.size());
}

void TImportSheetBuilder::SetNumber(int64_t row, int64_t column, QLatin1StringView number)
{
    AppendLatin1(Put(row, column, ick_Number), number);
}

void TImportSheetBuilder::SetDate(int64_t row, int64_t column, double dayNumber)
{
    TCell& cell = Put(row, column, ick_Date);
    // Both forms are kept: the number for a column of dates, the text for a column that turns out
    // mixed.
    cell.Value = dayNumber + FDateOffset;
    const QString text = ImportSheetBuilderDetail::DateText(cell.Value);
    CheckTextBytes(text.size() * 2);
    FTexts.append(text);
    cell.Length = int32_t(text.size());
}

void TImportSheetBuilder::SetText(int64_t row, int64_t column, QStringView text)
{
    // An empty text makes no cell, so it neither widens the table nor affects the type of its
    // column.
    if (text.isEmpty())
        return;
    CheckTextBytes(text.size() * 2);
    TCell& cell = Put(row, column, ick_Text);
    FTexts.append(text);
    cell.Length = int32_t(text.size());
}

void TImportSheetBuilder::SetTextUtf8(int64_t row, int64_t column, const char* text)
{
    const qsizetype size = text ? qsizetype(std::strlen(text)) : 0;
    if (size == 0)
        return;
    // Mostly ASCII: taken as it is, without a decoder.
    bool ascii = true;
    for (qsizetype i = 0; i < size && ascii; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    // ASCII bytes mean the same in UTF-8 and Latin-1 and can be stored one byte per character. One
    // byte from 0x80 on sends the whole text through the decoder.
    if (!ascii) {
        SetText(row, column, QString::fromUtf8(text, size));
        return;
    }
    AppendLatin1(Put(row, column, ick_Text), QLatin1StringView(text, size));
}

void TImportSheetBuilder::Build(bool firstLineHeader, TWClass_Table& table) const
{
    using namespace ImportSheetBuilderDetail;
    TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    TWClass_TableData* data = table.TableData();
    if (!fields || !data)
        return;
    // Without cells this is -1, so the loops below make no field and no record.
    const int64_t lastRow = FRows.empty() ? -1 : FRows.rbegin()->first;
    const int64_t firstDataRow = firstLineHeader ? 1 : 0;
    CheckImportTableSize(FFileName, lastRow + 1, FColumns);

    // The kind of each column over its data rows.
    std::vector<int> kinds(static_cast<size_t>(FColumns), -1);
    std::vector<bool> withTime(static_cast<size_t>(FColumns), false);
    for (const auto& [row, cells] : FRows) {
        if (row < firstDataRow)
            continue;
        for (size_t column = 0; column < cells.size(); ++column) {
            const TCell& cell = cells[column];
            if (cell.Kind == ick_None)
                continue;
            // -1 means no cell seen yet. The first cell sets the kind and a different one makes
            // the column text for good: 1, 2, "n/a" gives text. The header row is left out, or its
            // captions would turn number columns into text.
            int& kind = kinds[column];
            if (kind == -1)
                kind = cell.Kind;
            else if (kind != cell.Kind)
                kind = ick_Text;
            // One value with a fraction is enough: 45000 alone leaves a plain date, 45000.5 makes
            // it a date with time.
            if (cell.Kind == ick_Date && cell.Value != std::floor(cell.Value))
                withTime[column] = true;
        }
    }

    QStringList names;
    QSet<QString> taken;
    // Without a row 0 there are no captions, and the columns get their numbered names.
    const auto* header = firstLineHeader && FRows.count(0) ? &FRows.at(0) : nullptr;
    for (int64_t column = 0; column < FColumns; ++column) {
        QString name;
        if (header && column < int64_t(header->size()))
            name = Text((*header)[size_t(column)]).trimmed();
        if (name.isEmpty())
            name = ColumnName(column);
        // Two columns of one name would read as one: the later ones are numbered.
        const QString base = name;
        // Names are compared without regard to case: "Name", "name", "NAME" become "Name",
        // "name_2", "NAME_3".
        for (int n = 2; taken.contains(name.toUpper()); ++n)
            name = base + u'_' + QString::number(n);
        taken.insert(name.toUpper());
        const int kind = kinds[static_cast<size_t>(column)];
        QString type = u"C"_s;
        // Mixed columns and columns without data cells keep the type "C".
        if (kind == ick_Number)
            type = u"N"_s;
        else if (kind == ick_Date)
            type = withTime[static_cast<size_t>(column)] ? u"S"_s : u"D"_s;
        fields->AddField(name, type, name, uint8_t(kind == ick_Number ? 10 : 0), 255);
    }

    std::vector<TWDO_ReadValue> texts;
    auto it = FRows.lower_bound(firstDataRow);
    // Rows the sheet leaves out still get an empty record, so with cells in rows 1 and 4 only, the
    // records keep the distance of the sheet.
    for (int64_t row = firstDataRow; row <= lastRow; ++row) {
        TWClass_Record* record = data->AppendRecord();
        if (it == FRows.end() || it->first != row)
            continue;
        const std::vector<TCell>& cells = it->second;
        ++it;
        // A row without dates of a date column takes its texts in one step.
        texts.assign(cells.size(), TWDO_ReadValue());
        bool stamps = false;
        // Stops at the first date, because the texts gathered so far are then not used and the row
        // is written cell by cell below.
        for (size_t column = 0; column < cells.size() && !stamps; ++column) {
            const TCell& cell = cells[column];
            stamps = kinds[column] == ick_Date && cell.Kind == ick_Date;
            if (cell.Kind == ick_None)
                continue;
            // The entries point into the builder's buffers without copying; nothing is appended
            // during Build, so they stay valid.
            if (cell.Latin1)
                texts[column] = {FLatin1Texts.constData() + cell.Offset, nullptr, cell.Length};
            else
                texts[column] = {nullptr, reinterpret_cast<const char16_t*>(FTexts.utf16()) + cell.Offset,
                                 cell.Length};
        }
        if (!stamps) {
            record->SetReadValues(texts.data(), 0, qsizetype(texts.size()), 0);
            continue;
        }
        for (size_t column = 0; column < cells.size(); ++column) {
            const TCell& cell = cells[column];
            if (cell.Kind == ick_None)
                continue;
            if (kinds[column] == ick_Date && cell.Kind == ick_Date)
                record->SetValueTimeStamp(qsizetype(column), cell.Value);
            else
                record->SetValue(qsizetype(column), Text(cell));
        }
    }
    table.DeleteLastEmptyRecords();
    table.ConvertXLSDates();
}
