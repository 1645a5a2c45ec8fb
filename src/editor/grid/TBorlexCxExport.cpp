/*
 * Writes the rows, columns and footer of a table view to a file as XLSX, XLS, XML, HTML or
 * delimited text. Write picks the writer by FType; the visible field indexes give the column
 * order, and RowsOf turns the view's rows into either a group caption or a record. XLSX stores
 * typed cells through the workbook library, while XML, HTML and text are built completely in
 * memory from display texts and written in one go at the end. XLS has no writer of its own: the
 * XLSX writer fills a temporary folder and an external converter makes the final file from it. The
 * process runner and the file opener are static, so replacing one affects every later export in
 * the process.
 */
#include "editor/grid/TBorlexCxExport.h"

#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/grid/XlsxWriterHandles.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TSafeFileWriter.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_Record.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamWriter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TBorlexCxExportDetail {

// Marked noreturn, so the callers can go on after it as if the failed case were excluded, for
// example with a workbook that is not null.
[[noreturn]] void RaiseNotWritten(const QString& fileName)
{
    throw EBorlexError::CreateResFmt(1709, {TWVariant(QDir::toNativeSeparators(fileName))});
}

// Runs the program to its end and blocks meanwhile. The time-out applies to starting and to
// finishing separately, so a call can take up to twice timeoutMs. On failure errorText holds the
// process error, or what the program printed when it ran but ended badly; that text may be empty.
bool RunProcess(const QString& program, const QStringList& arguments, int timeoutMs, QString& errorText)
{
    QProcess process;
    // Standard error is merged into standard output so that the single readAll below also catches
    // the converter's error messages.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs) || !process.waitForFinished(timeoutMs)) {
        // The text is taken before kill, because ending the process by force can replace the
        // original error with that of a crash.
        errorText = process.errorString();
        process.kill();
        // Gives the killed process a moment to end, so that the QProcess object is not destroyed
        // while it still runs.
        process.waitForFinished(1000);
        return false;
    }
    // The exit code has a meaning only after a normal exit, so a crash is tested first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        errorText = QString::fromLocal8Bit(process.readAll()).trimmed();
        return false;
    }
    return true;
}

// The replacement for RunProcess; empty means that the default is used. Being a local static, it
// is created at the first call, whatever the order in which other statics are initialised.
TBorlexCxExport::TProcessRunner& ProcessRunner()
{
    static TBorlexCxExport::TProcessRunner runner;
    return runner;
}

// The replacement for the desktop service, kept in the same way as the process runner; empty means
// the default.
TBorlexCxExport::TFileOpener& FileOpener()
{
    static TBorlexCxExport::TFileOpener opener;
    return opener;
}

// What one exported row holds.
struct TExportRow
{
    bool IsGroup = false;
    int Level = 0;
    QString GroupText;
    TWClass_Record* Record = nullptr;
};

// Flattens the view's rows, in their order, into what the writers need, so that none of them has
// to look up group columns or record indexes. A row has either GroupText or Record set, told apart
// by IsGroup.
std::vector<TExportRow> RowsOf(TBorlexCxTableView& view, bool expand)
{
    std::vector<TExportRow> rows;
    for (const TBorlexCxRow& row : view.RowsForExport(expand)) {
        TExportRow exportRow;
        exportRow.IsGroup = row.IsGroup;
        exportRow.Level = row.Level;
        if (row.IsGroup) {
            // With the caption Country and the group value Norway the text becomes "Country:
            // Norway"; when the view has no column for the group field, the value stands alone.
            const TBorlexCxColumn* column = view.ColumnByField(row.GroupFieldIndex);
            exportRow.GroupText = (column ? column->Caption + u": "_s : QString()) + row.GroupText;
        } else {
            exportRow.Record = view.BorlexCxDataSource()->GetRecord(row.RecordIndex);
        }
        rows.push_back(exportRow);
    }
    return rows;
}

QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}

// A date-time number of the program (days since 30.12.1899) for the workbook.
lxw_datetime XlsxDateTime(double value)
{
    // The whole part counts days and the fraction is the time of day. For 2.53125 the date is
    // 30.12.1899 plus 2 days, that is 01.01.1900, and the fraction is 45900000 ms: 12 hours, then
    // 45 minutes, then 0 seconds.
    const double days = std::floor(value);
    const QDate date = QDate(1899, 12, 30).addDays(qint64(days));
    // Rounded to whole milliseconds first, since a fraction of a day is seldom exact in binary and
    // the casts to int below would otherwise cut a full hour or minute down by one.
    double milliseconds = std::round((value - days) * 86400000.0);
    lxw_datetime result{};
    result.year = date.year();
    result.month = date.month();
    result.day = date.day();
    result.hour = int(milliseconds / 3600000.0);
    milliseconds -= result.hour * 3600000.0;
    result.min = int(milliseconds / 60000.0);
    milliseconds -= result.min * 60000.0;
    // Seconds stay a floating-point number, so the milliseconds are kept.
    result.sec = milliseconds / 1000.0;
    return result;
}

// The stored text is a date (dd.mm.yyyy, with or without a time).
bool HoldsDate(const QString& text)
{
    // Only the success of the parsing counts here; the parsed value is dropped.
    double value = 0.0;
    return !text.isEmpty() && Ext_TryStrToDateTimeDMY(text, value);
}

// Hands the bytes on without converting them, so WriteXls can use it for a binary workbook as
// well. Text must already be encoded as UTF-8 by the caller.
void WriteUtf8File(const QString& fileName, const QByteArray& bytes)
{
    TSafeFileWriter::WriteFile(fileName, bytes);
}

} // namespace TBorlexCxExportDetail

using namespace TBorlexCxExportDetail;

// Keeps a reference to the view, which must outlive the export. Nothing is read from it until
// Write, so the file shows the view as it is at that time.
TBorlexCxExport::TBorlexCxExport(TBorlexCxTableView& view, TBorlexCxExportType type, bool expand)
    : FView(view), FType(type), FExpand(expand)
{
}

// Returns the previous runner so that a caller can put it back afterwards; an empty one restores
// the default.
TBorlexCxExport::TProcessRunner TBorlexCxExport::SetProcessRunner(TProcessRunner runner)
{
    TProcessRunner old = std::move(ProcessRunner());
    ProcessRunner() = std::move(runner);
    return old;
}

TBorlexCxExport::TFileOpener TBorlexCxExport::SetFileOpener(TFileOpener opener)
{
    TFileOpener old = std::move(FileOpener());
    FileOpener() = std::move(opener);
    return old;
}

// A set opener replaces the desktop service completely; the file name is then passed on as it is,
// without being made a URL.
void TBorlexCxExport::OpenFile(const QString& fileName)
{
    if (FileOpener())
        FileOpener()(fileName);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

// Searched again at each call, so a converter installed while the program runs is found by the
// next export.
QString TBorlexCxExport::XlsConverterProgram()
{
    return QStandardPaths::findExecutable(u"soffice"_s);
}

// A type outside the listed ones matches no case, and no file is written.
void TBorlexCxExport::Write(const QString& fileName)
{
    switch (FType) {
    case gcxet_XLSX:
        WriteXlsx(fileName);
        break;
    case gcxet_XLS:
        WriteXls(fileName);
        break;
    case gcxet_XML:
        WriteXml(fileName);
        break;
    case gcxet_HTML:
        WriteHtml(fileName);
        break;
    case gcxet_Text:
        WriteText(fileName);
        break;
    }
}

// Row 0 holds the captions, then comes one row for each group or record and last the footer. Sheet
// columns follow the position in the visible fields, not the field index, so hidden fields leave
// no gap.
void TBorlexCxExport::WriteXlsx(const QString& fileName)
{
    // The target is tested at the start because the library writes to the temporary name; a
    // missing folder or a read-only target is thus reported before any work is done.
    const QFileInfo info(fileName);
    if (!info.dir().exists() || (info.exists() && !info.isWritable()))
        RaiseNotWritten(fileName);
    TBorlexCxDataSource* source = FView.BorlexCxDataSource();
    const std::vector<int> fields = FView.VisibleFieldIndexes();
    // The workbook is written beside the target and takes its place only when complete.
    const std::unique_ptr<TSafeFileWriter> file = TSafeFileWriter::ForPath(fileName);
    // The library takes a plain char path, so the name is converted to the encoding of the file
    // system.
    const QByteArray path = QFile::encodeName(file->TemporaryName());
    TXlsxWorkbookPtr workbook(XlsxWriter().workbook_new(path.constData()));
    if (!workbook)
        RaiseNotWritten(fileName);
    lxw_worksheet* sheet = XlsxWriter().workbook_add_worksheet(workbook.get(), nullptr);
    // Formats belong to the workbook and are released with it; they are made once here and shared
    // by the cells.
    lxw_format* bold = XlsxWriter().workbook_add_format(workbook.get());
    XlsxWriter().format_set_bold(bold);
    lxw_format* dateFormat = XlsxWriter().workbook_add_format(workbook.get());
    XlsxWriter().format_set_num_format(dateFormat, "dd.mm.yyyy");
    lxw_format* dateTimeFormat = XlsxWriter().workbook_add_format(workbook.get());
    XlsxWriter().format_set_num_format(dateTimeFormat, "dd.mm.yyyy hh:mm:ss");
    lxw_format* timeFormat = XlsxWriter().workbook_add_format(workbook.get());
    XlsxWriter().format_set_num_format(timeFormat, "hh:mm");
    lxw_row_t row = 0;
    for (size_t c = 0; c < fields.size(); ++c) {
        const TBorlexCxColumn* column = FView.ColumnByField(fields[c]);
        XlsxWriter().worksheet_write_string(sheet, row, lxw_col_t(c),
                                            Utf8(column ? column->Caption : QString()).constData(), bold);
        // Sheet columns are measured in characters, so the grid width is scaled down: 140 becomes
        // 20. A width of 0 or less leaves the sheet's default.
        if (column && column->Width > 0)
            XlsxWriter().worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), column->Width / 7.0,
                                              nullptr);
    }
    for (const TExportRow& exportRow : RowsOf(FView, FExpand)) {
        ++row;
        if (exportRow.IsGroup) {
            XlsxWriter().worksheet_write_string(sheet, row, 0, Utf8(exportRow.GroupText).constData(), bold);
            continue;
        }
        for (size_t c = 0; c < fields.size(); ++c) {
            const int field = fields[c];
            const TWClass_Record* record = exportRow.Record;
            // Nothing is written for an empty value, so the cell stays truly blank instead of
            // holding a 0 or an empty text.
            if (!record || record->GetValueEmpty(field))
                continue;
            const QString display = source->DisplayText(record, field);
            const TVAL_VType type = source->ValidationType(field);
            const lxw_col_t col = lxw_col_t(c);
            if (type == VRangeV || type == VRealV) {
                bool ok = false;
                // Called only to learn whether the stored text is a number. The number written
                // comes from GetValue, which gives reals in the unit system shown; a text that is
                // no number falls through to the text cell at the end.
                record->GetValueReal(field, ok);
                if (ok) {
                    XlsxWriter().worksheet_write_number(sheet, row, col,
                                                        source->GetValue(record, field).toDouble(), nullptr);
                    continue;
                }
            } else if (type == VPxDate || type == VPxDateTime || type == VPxTime) {
                const double value = source->GetValue(record, field).toDouble();
                // Dates before the zero date cannot be workbook dates: they go as the text shown.
                // The zero date is one (its value is also that of a text that holds no date).
                const bool zeroDate =
                    value >= 0.0 && value < 1.0 && type != VPxTime && HoldsDate(record->GetValue(field));
                // Decides whether the value can be a workbook date or time. A date of 2 passes by
                // the first test, a date of 0 only if its stored text really parses as a date, and
                // a time of 0 (midnight) if something is displayed. A date of -3 fails all three
                // and is written as text.
                if (value >= 1.0 || zeroDate || (type == VPxTime && value >= 0.0 && !display.isEmpty())) {
                    lxw_datetime dateTime = XlsxDateTime(value);
                    if (type == VPxTime) {
                        // A time goes in as the bare fraction of a day, so 0.75 shows as 18:00 and
                        // no calendar date is involved.
                        XlsxWriter().worksheet_write_number(sheet, row, col, value, timeFormat);
                    } else if (zeroDate) {
                        // The workbook's day 0, which the calendar conversion cannot reach.
                        XlsxWriter().worksheet_write_number(sheet, row, col, value,
                                                            type == VPxDate ? dateFormat : dateTimeFormat);
                    } else {
                        // Passing calendar parts instead of the raw number keeps early dates
                        // right: 01.01.1900 is 2 in the program's count but 1 in the workbook's.
                        XlsxWriter().worksheet_write_datetime(sheet, row, col, &dateTime,
                                                              type == VPxDate ? dateFormat : dateTimeFormat);
                    }
                    continue;
                }
            }
            // Reached by the other validation kinds and by numbers and dates that the branches
            // above could not write as typed cells.
            XlsxWriter().worksheet_write_string(sheet, row, col, Utf8(display).constData(), nullptr);
        }
    }
    if (FView.FooterVisible) {
        ++row;
        for (const TBorlexCxSummaryItem& item : FView.SummaryItems()) {
            // The summary goes under its field's sheet column; an item of a field that is not
            // visible is left out. If a field has several items, the later one replaces the
            // earlier in the cell.
            const auto at = std::find(fields.begin(), fields.end(), item.FieldIndex);
            if (at != fields.end())
                XlsxWriter().worksheet_write_string(sheet, row, lxw_col_t(at - fields.begin()),
                                                    Utf8(FView.FooterSummaryText(item)).constData(), bold);
        }
    }
    // Closing is what writes the file, so errors such as a full disk show up here. It also frees
    // the workbook, hence release: the smart pointer must not close it a second time.
    if (XlsxWriter().workbook_close(workbook.release()) != LXW_NO_ERROR)
        RaiseNotWritten(fileName);
    // Must come after the close, when the temporary file is complete. An error raised earlier
    // skips it.
    file->Commit();
}

// Writes an XLSX file into a temporary folder, lets the converter put the XLS file beside it, and
// copies the result to the target. The target is not touched before the conversion has succeeded.
void TBorlexCxExport::WriteXls(const QString& fileName)
{
    const QString program = XlsConverterProgram();
    // A replaced runner may do without the program, so a missing one is an error only for the
    // default runner.
    if (program.isEmpty() && !ProcessRunner()) {
        const EBorlexError cause = EBorlexError::CreateStr(
            u"The program \"soffice\" (LibreOffice), which writes the XLS format, is not installed."_s);
        throw EBorlexError::CreateEResFmt(cause, {TWVariant(QDir::toNativeSeparators(fileName))}, 1709);
    }
    // The folder and both workbooks in it are removed when this object goes out of scope, also
    // when an error is raised.
    QTemporaryDir folder;
    if (!folder.isValid())
        RaiseNotWritten(fileName);
    // The converter names its output after the input, so the base name must not be empty:
    // "sales.2020.xls" gives "sales.2020", while ".xls" gives nothing and becomes "export".
    const QString baseName = QFileInfo(fileName).completeBaseName().isEmpty()
                                 ? u"export"_s
                                 : QFileInfo(fileName).completeBaseName();
    const QString workbook = folder.filePath(baseName + u".xlsx"_s);
    // A second export on the same view, with the same expansion, gives the workbook the same rows.
    TBorlexCxExport xlsx(FView, gcxet_XLSX, FExpand);
    xlsx.WriteXlsx(workbook);
    const QStringList arguments{u"--headless"_s, u"--convert-to"_s, u"xls"_s,
                                u"--outdir"_s,   folder.path(),     workbook};
    QString errorText;
    const bool converted = ProcessRunner() ? ProcessRunner()(program, arguments, 120000, errorText)
                                           : RunProcess(program, arguments, 120000, errorText);
    const QString result = folder.filePath(baseName + u".xls"_s);
    // A successful exit is not taken as proof: the converted file must also exist. What the
    // converter reported, if anything, is added to the error as a further line.
    if (!converted || !QFileInfo::exists(result)) {
        EBorlexError error =
            EBorlexError::CreateResFmt(1709, {TWVariant(QDir::toNativeSeparators(fileName))});
        if (!errorText.isEmpty())
            error.AddLine(errorText);
        throw error;
    }
    QFile converted_file(result);
    if (!converted_file.open(QIODevice::ReadOnly))
        RaiseNotWritten(fileName);
    WriteUtf8File(fileName, converted_file.readAll());
}

// Builds a grid element with columns, rows and, when visible, a footer. Group rows stand between
// the records as siblings with a level attribute, not as parents of their records. The stream
// writer escapes special characters in texts and attributes.
void TBorlexCxExport::WriteXml(const QString& fileName)
{
    TBorlexCxDataSource* source = FView.BorlexCxDataSource();
    const std::vector<int> fields = FView.VisibleFieldIndexes();
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(u"grid"_s);
    xml.writeStartElement(u"columns"_s);
    for (int field : fields) {
        const TBorlexCxColumn* column = FView.ColumnByField(field);
        xml.writeStartElement(u"column"_s);
        // Ties the cells and summaries to their column by field name; it is empty when the column
        // or its definition is missing.
        xml.writeAttribute(u"field"_s,
                           column && column->FieldDef ? column->FieldDef->Field_Name() : QString());
        xml.writeCharacters(column ? column->Caption : QString());
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(u"rows"_s);
    for (const TExportRow& row : RowsOf(FView, FExpand)) {
        if (row.IsGroup) {
            xml.writeStartElement(u"group"_s);
            xml.writeAttribute(u"level"_s, QString::number(row.Level));
            xml.writeCharacters(row.GroupText);
            xml.writeEndElement();
            continue;
        }
        xml.writeStartElement(u"row"_s);
        for (int field : fields) {
            const TBorlexCxColumn* column = FView.ColumnByField(field);
            xml.writeStartElement(u"cell"_s);
            xml.writeAttribute(u"field"_s,
                               column && column->FieldDef ? column->FieldDef->Field_Name() : QString());
            xml.writeCharacters(source->DisplayText(row.Record, field));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    if (FView.FooterVisible) {
        xml.writeStartElement(u"footer"_s);
        // Unlike the table formats, this writes every summary item, including several for one
        // field and those of fields that are not visible.
        for (const TBorlexCxSummaryItem& item : FView.SummaryItems()) {
            xml.writeStartElement(u"summary"_s);
            const TBorlexCxColumn* column = FView.ColumnByField(item.FieldIndex);
            xml.writeAttribute(u"field"_s,
                               column && column->FieldDef ? column->FieldDef->Field_Name() : QString());
            xml.writeCharacters(FView.FooterSummaryText(item));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    WriteUtf8File(fileName, bytes);
}

// Builds one table with a header row. Captions, group texts, cells and summaries are escaped, so a
// value such as "a<b" appears as text and does not become markup.
void TBorlexCxExport::WriteHtml(const QString& fileName)
{
    TBorlexCxDataSource* source = FView.BorlexCxDataSource();
    const std::vector<int> fields = FView.VisibleFieldIndexes();
    QString html =
        u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title></title>\n</head>\n<body>\n"
        u"<table border=\"1\">\n<tr>"_s;
    for (int field : fields) {
        const TBorlexCxColumn* column = FView.ColumnByField(field);
        html += u"<th>"_s + (column ? column->Caption : QString()).toHtmlEscaped() + u"</th>"_s;
    }
    html += u"</tr>\n"_s;
    for (const TExportRow& row : RowsOf(FView, FExpand)) {
        if (row.IsGroup) {
            // A group row spans the whole table; the minimum of 1 keeps the attribute valid when
            // no field is visible.
            html += u"<tr><td colspan=\""_s + QString::number(std::max<size_t>(fields.size(), 1)) +
                    u"\"><b>"_s + row.GroupText.toHtmlEscaped() + u"</b></td></tr>\n"_s;
            continue;
        }
        html += u"<tr>"_s;
        for (int field : fields)
            html += u"<td>"_s + source->DisplayText(row.Record, field).toHtmlEscaped() + u"</td>"_s;
        html += u"</tr>\n"_s;
    }
    if (FView.FooterVisible) {
        html += u"<tr>"_s;
        // Goes by field rather than by item, so that a column without a summary still gets its
        // empty cell and the others stay aligned. With several items for a field the last one is
        // shown.
        for (int field : fields) {
            QString text;
            for (const TBorlexCxSummaryItem& item : FView.SummaryItems())
                if (item.FieldIndex == field)
                    text = FView.FooterSummaryText(item);
            html += u"<td><b>"_s + text.toHtmlEscaped() + u"</b></td>"_s;
        }
        html += u"</tr>\n"_s;
    }
    html += u"</table>\n</body>\n</html>\n"_s;
    WriteUtf8File(fileName, html.toUtf8());
}

// Writes one line for each row, with the cells joined by the list separator. A group row is a line
// with its text alone, without separators for the other columns.
void TBorlexCxExport::WriteText(const QString& fileName)
{
    TBorlexCxDataSource* source = FView.BorlexCxDataSource();
    const std::vector<int> fields = FView.VisibleFieldIndexes();
    const QString separator(Ext_ListSeparator());
    QStringList lines;
    QStringList header;
    for (int field : fields) {
        const TBorlexCxColumn* column = FView.ColumnByField(field);
        header.append(column ? column->Caption : QString());
    }
    lines.append(header.join(separator));
    for (const TExportRow& row : RowsOf(FView, FExpand)) {
        if (row.IsGroup) {
            lines.append(row.GroupText);
            continue;
        }
        QStringList cells;
        for (int field : fields)
            cells.append(source->DisplayText(row.Record, field));
        lines.append(cells.join(separator));
    }
    if (FView.FooterVisible) {
        QStringList cells;
        // One entry for each visible field, empty where there is no summary, so the footer has as
        // many cells as the header.
        for (int field : fields) {
            QString text;
            for (const TBorlexCxSummaryItem& item : FView.SummaryItems())
                if (item.FieldIndex == field)
                    text = FView.FooterSummaryText(item);
            cells.append(text);
        }
        lines.append(cells.join(separator));
    }
    // The last line is ended too: a header and one record, with ";" as separator, give "A;B", CR
    // LF, "1;2", CR LF.
    WriteUtf8File(fileName, (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
}
