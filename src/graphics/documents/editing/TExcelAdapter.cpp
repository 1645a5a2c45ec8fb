/*
 * Collects cells in memory, sheet by sheet, and writes them as an xlsx workbook through the
 * xlsxwriter library. The setters and WriteTable work on the active sheet, whose NextRow says
 * where the next table record goes. Nothing reaches the disk before SaveToFile, which turns each
 * stored value into a number, date or text cell by its QVariant type. AutoFitColumns measures the
 * cells present at the time of the call, so it belongs after filling and before saving. OpenFile
 * hands a finished file to the desktop or to an opener set for the whole process.
 */
#include "graphics/documents/editing/TExcelAdapter.h"

#include "editor/grid/XlsxWriterHandles.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TSafeFileWriter.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace TExcelAdapterDetail {

[[noreturn]] void RaiseNotWritten(const QString& fileName)
{
    throw EBorlexError::CreateResFmt(1709, {TWVariant(QDir::toNativeSeparators(fileName))});
}

// Decides by the stored type, not by the content: a string "12" is no number and is written as
// text. A bool is not in the list either.
bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

constexpr uint16_t TextSheetName = 8368;

QString DefaultSheetName(size_t index)
{
    // Sheet indexes start at 0 but the names count from 1, so index 0 puts "1" in place of "%d".
    return LocalizedString(TextSheetName).replace(u"%d"_s, QString::number(index + 1));
}

// The locale's short date as a spreadsheet number format ("dd.MM.yyyy" -> "dd.mm.yyyy").
QString ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    format.replace(u'M', u'm');
    return format;
}

// The width of the text in characters of the sheet's default font, as a spreadsheet measures a
// column: by the advance of the digit 0 of Liberation Sans at 11 points; by its characters
// without a font system.
// The measure of one fitting: the font's metrics when there is a font system.
class TTextMeasure
{
public:
    TTextMeasure()
    {
        // Font metrics need a running QGuiApplication. In a console program, or without an
        // application object, FMetrics stays empty and TextWidth counts characters instead.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QFont font(u"Liberation Sans"_s);
            font.setPointSizeF(11);
            FMetrics.emplace(font);
            FDigit = FMetrics->horizontalAdvance(u'0');
        }
    }
    double TextWidth(const QString& text) const
    {
        double widest = 0;
        // A cell with line breaks is as wide as its longest line, so the lines are measured one by
        // one. Dividing by the digit's advance turns font units into character widths; the test
        // for FDigit also keeps out a division by zero.
        for (const QStringView line : QStringView(text).split(u'\n')) {
            if (!FMetrics || FDigit <= 0)
                widest = std::max(widest, double(line.size()));
            else
                widest = std::max(widest, FMetrics->horizontalAdvance(line.toString()) / FDigit);
        }
        return widest;
    }

private:
    std::optional<QFontMetricsF> FMetrics;
    double FDigit = 0;
};

// A stored date or time stamp (days since 30 December 1899, the time as the day's fraction).
QDateTime StoredDateTime(double value)
{
    // Rounding down keeps the fraction from going negative, also for values below zero. For
    // example, 2.5 gives 2 days and 43200000 milliseconds, which is 1 January 1900, 12:00. A
    // fraction that rounds up to a full day carries over into the next date through addMSecs.
    const double days = std::floor(value);
    const auto milliseconds = qint64(std::llround((value - days) * 86400000.0));
    return QDateTime(QDate(1899, 12, 30).addDays(qint64(days)), QTime(0, 0)).addMSecs(milliseconds);
}

// The date followed by the time, as a spreadsheet number format.
QString DateTimeFormat()
{
    return ShortDateFormat() + u" hh:mm:ss"_s;
}

// One opener shared by the whole process, created on first use. It is returned by reference so
// that SetFileOpener can exchange it in place.
TExcelAdapter::TFileOpener& FileOpener()
{
    static TExcelAdapter::TFileOpener opener;
    return opener;
}

} // namespace TExcelAdapterDetail

TExcelAdapter::TExcelAdapter()
{
    // The first sheet exists from the start, so an adapter that is never filled still saves a
    // named sheet.
    ActivateSheet(0);
}

TExcelAdapter::TSheet& TExcelAdapter::Active()
{
    ActivateSheet(FActive);
    return FSheets[size_t(FActive)];
}

void TExcelAdapter::ActivateSheet(int32_t index)
{
    // A negative index means the first sheet. Missing sheets up to the index are created too: with
    // one sheet present, index 3 adds three, numbered 2, 3 and 4 in their default names.
    FActive = std::max(index, 0);
    while (FSheets.size() <= size_t(FActive)) {
        FSheets.emplace_back();
        FSheets.back().Name = TExcelAdapterDetail::DefaultSheetName(FSheets.size() - 1);
    }
}

void TExcelAdapter::SetSheetName(const QString& name)
{
    // Spreadsheets limit a sheet name to 31 characters and forbid the characters replaced below,
    // so "a/b" becomes "a b".
    QString caption = name.left(31);
    for (QChar& c : caption)
        if (QStringView(u"/\\[]*?:").contains(c))
            c = u' ';
    if (!caption.trimmed().isEmpty())
        Active().Name = caption;
}

QString TExcelAdapter::SheetName(int32_t sheet) const
{
    return sheet >= 0 && size_t(sheet) < FSheets.size() ? FSheets[size_t(sheet)].Name : QString();
}

void TExcelAdapter::SetCell(int32_t row, int32_t column, const QVariant& value, const QString& numberFormat)
{
    if (row < 0 || column < 0)
        return;
    TSheet& sheet = Active();
    // The new cell replaces an old one at this place completely, including its alignment, so
    // SetCellAlign has to come after SetCell.
    sheet.Cells[{row, column}] = TCell{value, false, numberFormat};
    // NextRow only grows here: a cell in row 4 raises it to at least 5, while filling in an
    // earlier row leaves it alone.
    sheet.NextRow = std::max(sheet.NextRow, row + 1);
}

void TExcelAdapter::SetHeaderCell(int32_t row, int32_t column, const QString& text)
{
    if (row < 0 || column < 0)
        return;
    TSheet& sheet = Active();
    sheet.Cells[{row, column}] = TCell{text, true, QString()};
    sheet.NextRow = std::max(sheet.NextRow, row + 1);
}

void TExcelAdapter::SetCellAlign(int32_t row, int32_t column, THorizontalAlign align)
{
    auto& cells = Active().Cells;
    // Alignment is set on existing cells only. A call for an empty place has no effect and is not
    // remembered for a later cell.
    if (const auto it = cells.find({row, column}); it != cells.end())
        it->second.Align = align;
}

// Finds the widest text of each column as the sheet will roughly show it. Columns without cells
// keep the width they had; for the others a width set before is replaced.
void TExcelAdapter::AutoFitColumns()
{
    TSheet& sheet = Active();
    const TExcelAdapterDetail::TTextMeasure measure;
    std::map<int32_t, double> widths;
    for (const auto& [at, cell] : sheet.Cells) {
        QString text;
        // Dates and numbers are measured as formatted text, since their raw values have other
        // lengths. The short date-time text usually ends with the minutes, so ":00" makes room for
        // the seconds that DateTimeFormat shows. With the format "0.00", of size 4 and with the
        // point at index 1, 4 - 1 - 1 gives 2 decimals, so 3.14159 is measured as "3.14".
        if (cell.Value.typeId() == QMetaType::QDate)
            text = QLocale().toString(cell.Value.toDate(), QLocale::ShortFormat);
        else if (cell.Value.typeId() == QMetaType::QDateTime)
            text = QLocale().toString(cell.Value.toDateTime(), QLocale::ShortFormat) + u":00"_s;
        else if (TExcelAdapterDetail::IsNumber(cell.Value))
            // As the number format shows it: its decimals after the ".".
            text = cell.NumberFormat.contains(u'.')
                       ? QString::number(cell.Value.toDouble(), 'f',
                                         int(cell.NumberFormat.size() - cell.NumberFormat.indexOf(u'.') - 1))
                       : QString::number(cell.Value.toDouble(), 'g', 15);
        else
            text = cell.Value.toString();
        double& width = widths[at.second];
        // One character is added as a margin: the four characters of "3.14" give 5 when there is
        // no font system.
        width = std::max(width, measure.TextWidth(text) + 1.0);
    }
    // 255 characters is the widest column a spreadsheet accepts.
    for (const auto& [column, width] : widths)
        sheet.Widths[column] = std::min(width, 255.0);
}

QString TExcelAdapter::CellNumberFormat(int32_t sheet, int32_t row, int32_t column) const
{
    if (sheet < 0 || size_t(sheet) >= FSheets.size())
        return {};
    const auto& cells = FSheets[size_t(sheet)].Cells;
    const auto it = cells.find({row, column});
    // Returns what SetCell was given. A QDate or QDateTime cell stored without a format reads as
    // empty here, because its format is chosen while saving.
    return it == cells.end() ? QString() : it->second.NumberFormat;
}

double TExcelAdapter::ColumnWidth(int32_t sheet, int32_t column) const
{
    if (sheet < 0 || size_t(sheet) >= FSheets.size())
        return 0;
    const auto& widths = FSheets[size_t(sheet)].Widths;
    const auto it = widths.find(column);
    // 0 stands for a column without a set width, as well as for an unknown sheet.
    return it == widths.end() ? 0 : it->second;
}

int32_t TExcelAdapter::NextRow() const
{
    return size_t(FActive) < FSheets.size() ? FSheets[size_t(FActive)].NextRow : 0;
}

void TExcelAdapter::SetNextRow(int32_t row)
{
    // Unlike the cell setters, this may move the row back, and the next records then replace cells
    // already there. At 0, WriteTable may write its header again.
    Active().NextRow = std::max(row, 0);
}

void TExcelAdapter::SetColumnWidth(int32_t column, double width)
{
    if (column >= 0)
        Active().Widths[column] = width;
}

QVariant TExcelAdapter::Cell(int32_t sheet, int32_t row, int32_t column) const
{
    if (sheet < 0 || size_t(sheet) >= FSheets.size())
        return {};
    const auto& cells = FSheets[size_t(sheet)].Cells;
    const auto it = cells.find({row, column});
    // An invalid QVariant means that there is no such cell or sheet.
    return it == cells.end() ? QVariant() : it->second.Value;
}

void TExcelAdapter::SaveToFile(const QString& fileName) const
{
    using namespace TExcelAdapterDetail;
    const TXlsxWriterLibrary& xlsx = XlsxWriter();
    // The workbook is written beside the target and takes its place only when complete.
    const std::unique_ptr<TSafeFileWriter> file = TSafeFileWriter::ForPath(fileName);
    const QByteArray path = QFile::encodeName(file->TemporaryName());
    // Declared after the file writer, so when an exception leaves this method the workbook handle
    // is destroyed before the writer of its temporary file.
    TXlsxWorkbookPtr workbook(xlsx.workbook_new(path.constData()));
    if (!workbook)
        RaiseNotWritten(fileName);
    // One format per kind of cell: bold, number format and alignment.
    std::map<std::tuple<bool, QString, int>, lxw_format*> formats;
    // Neighbouring cells mostly share their kind: the last format found is tried first.
    bool lastHeader = false;
    QString lastNumberFormat;
    THorizontalAlign lastAlign = AlignNone;
    lxw_format* lastFormat = nullptr;
    const auto formatOf = [&](bool header, const QString& numberFormat, THorizontalAlign align) -> lxw_format* {
        // A plain cell needs no format object; the library takes null as its default format.
        if (!header && numberFormat.isEmpty() && align == AlignNone)
            return nullptr;
        if (lastFormat && header == lastHeader && align == lastAlign && numberFormat == lastNumberFormat)
            return lastFormat;
        // The reference points into the map, where a new key starts as null. The format is
        // therefore created once per kind and stored for the following cells. The workbook owns
        // the formats, so they are not freed here.
        lxw_format*& format = formats[{header, numberFormat, int(align)}];
        if (!format) {
            format = xlsx.workbook_add_format(workbook.get());
            if (header)
                xlsx.format_set_bold(format);
            if (!numberFormat.isEmpty())
                xlsx.format_set_num_format(format, numberFormat.toUtf8().constData());
            if (align != AlignNone)
                xlsx.format_set_align(format, align == AlignCenter  ? uint8_t(LXW_ALIGN_CENTER)
                                              : align == AlignRight ? uint8_t(LXW_ALIGN_RIGHT)
                                                                    : uint8_t(LXW_ALIGN_LEFT));
        }
        lastHeader = header;
        lastNumberFormat = numberFormat;
        lastAlign = align;
        lastFormat = format;
        return format;
    };
    const QString dateFormat = ShortDateFormat();
    // A workbook needs at least one sheet, so without stored sheets one is added under the
    // library's default name, which a null name selects.
    const size_t sheetCount = std::max<size_t>(FSheets.size(), 1);
    for (size_t s = 0; s < sheetCount; ++s) {
        const QByteArray name = s < FSheets.size() ? FSheets[s].Name.toUtf8() : QByteArray();
        lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook.get(), name.isEmpty() ? nullptr : name.constData());
        if (!sheet)
            RaiseNotWritten(fileName);
        if (s >= FSheets.size())
            continue;
        for (const auto& [column, width] : FSheets[s].Widths)
            xlsx.worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
        // The type decides the kind of cell: numbers first, then valid dates and date-times, and
        // text for the rest. An invalid date gives an empty text and so leaves no cell.
        for (const auto& [at, cell] : FSheets[s].Cells) {
            const auto row = lxw_row_t(at.first);
            const auto column = lxw_col_t(at.second);
            if (IsNumber(cell.Value)) {
                xlsx.worksheet_write_number(sheet, row, column, cell.Value.toDouble(),
                                            formatOf(cell.Header, cell.NumberFormat, cell.Align));
            } else if (cell.Value.typeId() == QMetaType::QDate && cell.Value.toDate().isValid()) {
                const QDate date = cell.Value.toDate();
                lxw_datetime value{date.year(), date.month(), date.day(), 0, 0, 0};
                xlsx.worksheet_write_datetime(sheet, row, column, &value,
                                              formatOf(cell.Header, dateFormat, cell.Align));
            } else if (cell.Value.typeId() == QMetaType::QDateTime && cell.Value.toDateTime().isValid()) {
                const QDateTime stamp = cell.Value.toDateTime();
                const QDate date = stamp.date();
                const QTime time = stamp.time();
                // The seconds carry the milliseconds as a fraction: 5 seconds and 250 milliseconds
                // become 5.25.
                lxw_datetime value{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                                   time.second() + time.msec() / 1000.0};
                xlsx.worksheet_write_datetime(sheet, row, column, &value,
                                              formatOf(cell.Header, DateTimeFormat(), cell.Align));
            } else {
                const QByteArray text = cell.Value.toString().toUtf8();
                // Empty texts are skipped, also in header cells. A text cell takes its boldness
                // and alignment along but not its number format, so the format stored with a date
                // kept as text does not reach the file.
                if (!text.isEmpty())
                    xlsx.worksheet_write_string(sheet, row, column, text.constData(),
                                                formatOf(cell.Header, QString(), cell.Align));
            }
        }
    }
    // workbook_close writes the file and frees the workbook even when it fails, so the pointer
    // gives up ownership first; otherwise it would be freed twice.
    if (xlsx.workbook_close(workbook.release()) != LXW_NO_ERROR)
        RaiseNotWritten(fileName);
    // The commit has to follow the close, because the temporary file is complete only then.
    file->Commit();
}

// Appends the table's records below what the active sheet already holds. Header kinds 1 and 2 take
// the field's name, 3 and 4 its long name; 2 and 4 pass it through CheckAddFieldUnit for the unit
// system. Other values write no header.
void TExcelAdapter::WriteTable(const TWClass_Table& table, int32_t headerKind, const QString& unitSystem)
{
    using namespace TExcelAdapterDetail;
    const TWClass_TableStructure* structure = table.TableStructure();
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    if (!fields)
        return;
    TSheet& sheet = Active();
    // The header goes only onto a sheet still at row 0, so a second table written to the same
    // sheet continues without one.
    if (headerKind >= 1 && headerKind <= 4 && sheet.NextRow == 0) {
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            if (!field)
                continue;
            QString caption = headerKind <= 2 ? field->Field_Name() : field->Field_Long();
            if (headerKind == 2 || headerKind == 4)
                caption = field->CheckAddFieldUnit(caption, unitSystem);
            SetHeaderCell(0, int32_t(i), caption);
        }
        // Set explicitly, so that the records start in row 1 even when no header cell was written.
        sheet.NextRow = 1;
    }
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const TWClass_Record* record = table.GetRecord(r);
        if (!record)
            continue;
        // The row is fixed before the cells are set, since SetCell itself raises NextRow. A
        // missing record takes no row, but a record whose values are all empty still does.
        const int32_t row = sheet.NextRow;
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            if (!field || record->GetValueEmpty(i))
                continue;
            // The column is the field's index, so a skipped field or empty value leaves a gap and
            // the later values stay under their captions.
            const auto column = int32_t(i);
            switch (field->FieldTypeType()) {
            case brlxft_Small:
            case brlxft_Long:
                SetCell(row, column, record->GetValueInt(i));
                break;
            case brlxft_Double:
                SetCell(row, column, record->GetValueReal(i));
                break;
            case brlxft_Date: {
                const double value = record->GetValueDate(i);
                const QDate date = StoredDateTime(value).date();
                // A negative value lies before 30 December 1899, where a spreadsheet has no date
                // numbers, so the date is stored as text: -1 becomes the local short form of 29
                // December 1899.
                if (value < 0)
                    SetCell(row, column, QString(QLocale().toString(date, QLocale::ShortFormat)), ShortDateFormat());
                else
                    SetCell(row, column, date);
                break;
            }
            case brlxft_TimeStamp: {
                const double value = record->GetValueTimeStamp(i);
                const QDateTime stamp = StoredDateTime(value);
                // As with dates, a stamp before the spreadsheet's first day is kept as text, here
                // with the time added.
                if (value < 0)
                    SetCell(row, column,
                            QString(QLocale().toString(stamp.date(), QLocale::ShortFormat) + u' ' +
                                    QLocale().toString(stamp.time(), u"HH:mm:ss"_s)),
                            DateTimeFormat());
                else
                    SetCell(row, column, stamp);
                break;
            }
            // Binary data has no cell form; its column stays empty.
            case brlxft_Blob:
                break;
            default:
                // Other types are passed on as they are, and the type of the QVariant decides in
                // SaveToFile how they are written.
                SetCell(row, column, record->GetValue(i));
                break;
            }
        }
        sheet.NextRow = row + 1;
    }
}

TExcelAdapter::TFileOpener TExcelAdapter::SetFileOpener(TFileOpener opener)
{
    // Returns the opener set before, so that a caller can put it back afterwards.
    return std::exchange(TExcelAdapterDetail::FileOpener(), std::move(opener));
}

bool TExcelAdapter::OpenFile(const QString& fileName)
{
    // An empty opener tests as false, so setting one brings back opening through the desktop.
    if (const TFileOpener& opener = TExcelAdapterDetail::FileOpener())
        return opener(fileName);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}
