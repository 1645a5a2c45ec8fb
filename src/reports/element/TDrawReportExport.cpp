/*
 * Turns a report element's calculated content into headings, sheet cells, separated lines, JSON
 * lines and a CSV file. The headings come from the report definition through
 * DrawReportColumnHeaders, the rows from GraphicDrawReport, which is missing until the element has
 * been calculated. The functions keep no state between calls. Without content the separated text
 * still gets its heading line, the sheet export hands back the start row and the CSV file is not
 * written.
 */
#include "reports/element/TDrawReportExport.h"

#include "foundation/formats/TBorlexRTF.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TSafeFileWriter.h"
#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "foundation/graphics/TW_Font.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumnDefault.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/fields/TW_FieldDef.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace TDrawReportExportDetail {

constexpr uint16_t TextNotWritten = 1709;
constexpr uint8_t FormatNumeric = 2;
constexpr uint8_t FormatDate = 4;
// Where the day numbers of stored dates count from.
const QDate DayZero(1899, 12, 30);

// The pair is replaced before the single character, so "a\r\nb" gets one blank; the other way
// round the line feed would be left behind the blank.
QString Blanked(QString text)
{
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    return text;
}

// A date of the configured day, month and year order; invalid when the text is none.
QDate LocalDate(const QString& text)
{
    try {
        const double days = Ext_StrToDateLocal(text.trimmed());
        // A result of 0 counts as no date, so day zero itself cannot be given. The cast drops a
        // time of day: 2.75 gives two days after day zero, 1 January 1900.
        return days == 0 ? QDate() : DayZero.addDays(qint64(days));
    } catch (const std::exception&) {
        return QDate();
    }
}

// "#0." and a "0" per decimal the text shows; empty for a text without decimals.
QString DecimalsFormat(const QString& text)
{
    // The comma is made a point first, so both notations count alike: "1,250" has three digits
    // behind the point and gives "#0.000". Counting stops at the first character that is no digit,
    // so "12.5 m" gives "#0.0" and "12." the empty string.
    const QString number = QString(text).replace(u',', u'.').trimmed();
    const qsizetype point = number.indexOf(u'.');
    if (point < 0)
        return QString();
    qsizetype digits = 0;
    for (qsizetype i = point + 1; i < number.size() && number[i].isDigit(); ++i)
        ++digits;
    return digits == 0 ? QString() : u"#0."_s + QString(digits, u'0');
}

// Serves the alignment of a cell's font as well as that of the column parameters. Numbers other
// than 1 and 2, 0 among them, align left.
TExcelAdapter::THorizontalAlign AlignOf(uint8_t value)
{
    switch (value) {
    case 1:
        return TExcelAdapter::AlignCenter;
    case 2:
        return TExcelAdapter::AlignRight;
    default:
        return TExcelAdapter::AlignLeft;
    }
}

// Inner double quotes are doubled before the outer pair is added: with ";" as separator a;b
// becomes "a;b", and 5" pipe becomes "5"" pipe". Fields without special characters go out as they
// are.
QString CSVField(const QString& text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

// The cells of the line with their line breaks removed, as the separated text gives them.
QStringList LineCells(const TWClass_GraphicDrawReport& content, qsizetype row)
{
    QStringList cells;
    const TWClass_GReportLine* line = content.Line(row);
    const TWClass_GReportCells* list = line ? line->Cells() : nullptr;
    for (qsizetype c = 0; list && c < list->Count(); ++c) {
        // The parts between carriage returns are trimmed and empty ones dropped, so "Sand\r\r
        // fine" becomes "Sand fine". An empty cell still adds an empty string, which keeps the
        // following cells in their columns.
        QStringList parts;
        for (const QString& part : content.GetCellText(c, row).split(u'\r'))
            if (const QString trimmed = part.trimmed(); !trimmed.isEmpty())
                parts.append(trimmed);
        cells.append(parts.join(u' '));
    }
    return cells;
}

} // namespace TDrawReportExportDetail

using namespace TDrawReportExportDetail;

void DrawReportColumnHeaders(const TWClass_DrawReport& report, QStringList& list)
{
    const TWClass_Report* definition = report.Report();
    const TWClass_ReportCols* columns = definition ? definition->ReportCols() : nullptr;
    for (qsizetype c = 0; columns && c < columns->Count(); ++c) {
        const TWClass_ReportCol* column = columns->Column(c);
        const TWClass_ReportColParams* params = column ? column->ColParams() : nullptr;
        if (!params)
            continue;
        QString heading = params->ColumnName();
        if (heading.isEmpty()) {
            heading = params->FinalTitle();
            // The conversion applies to the title, not to the column name, and comes before the
            // emptiness test below: RTF that holds no visible text falls through to the column's
            // text macro.
            if (params->UseRTFColumnTitle() && !heading.isEmpty())
                heading = RTFToPlainText(heading, false);
        }
        if (heading.isEmpty())
            heading = column->Text().replace(u'$', u' ').trimmed();
        heading = Blanked(heading);
        if (!heading.isEmpty())
            list.append(heading);
    }
}

int32_t DrawReportWriteSheet(const TWClass_DrawReport& report, int32_t sheetIndex, int32_t startRow,
                             const QStringList& headings, TExcelAdapter& adapter)
{
    const TWClass_GraphicDrawReport* content = report.GraphicDrawReport.get();
    if (!content)
        return -1;
    adapter.ActivateSheet(sheetIndex);
    int32_t row = std::max(startRow, 0);
    if (row == 0) {
        for (qsizetype c = 0; c < headings.size(); ++c)
            adapter.SetHeaderCell(0, int32_t(c), headings[c]);
        // The first row stays reserved for headings even when the list is empty. A report of 10
        // lines started at row 0 fills rows 1 to 10 and answers 11, which the caller can pass as
        // the next start row to continue without new headings.
        row = 1;
    }
    // The row advances with the content line, also past a line that has no cells, so sheet rows
    // and content lines stay in step.
    for (qsizetype l = 0; l < content->LineCount(); ++l, ++row) {
        const TWClass_GReportLine* line = content->Line(l);
        const TWClass_GReportCells* cells = line ? line->Cells() : nullptr;
        for (qsizetype c = 0; cells && c < cells->Count(); ++c) {
            const TWClass_GReportCell* cell = cells->Cell(c);
            if (!cell)
                continue;
            const int32_t column = int32_t(c);
            const QString text = QString(cell->CellText()).replace(u'\r', u'\n');
            double number = 0;
            QDate date;
            const uint8_t format = content->GetCellFormat(c);
            // The format belongs to the column, but the text decides in the end: "<0.5" in a
            // numeric column is no number and falls through to the plain text. The decimals are
            // counted in the same text, so "2.50" goes out as 2.5 with the format "#0.00".
            if (format == FormatNumeric && Ext_TryStrToFloat(text, number))
                adapter.SetCell(row, column, number, DecimalsFormat(text));
            else if (format == FormatDate && (date = LocalDate(text)).isValid())
                adapter.SetCell(row, column, date);
            else
                adapter.SetCell(row, column, text);
            // A font in the cell's own design overrides the alignment of the column; the column
            // default is asked only when the cell brings no font.
            if (const TWClass_GraphicCellDesign* design = cell->CellDesign(); design && design->Font())
                adapter.SetCellAlign(row, column, AlignOf(design->Font()->SpecialHorAlign()));
            else if (const TWClass_GReportColumnDefault* columnDefault = content->GetColumnDefault(c))
                adapter.SetCellAlign(row, column, AlignOf(columnDefault->ColParams()->HorAlign()));
        }
    }
    adapter.AutoFitColumns();
    return row;
}

int32_t DrawReportExportToSheet(const TWClass_DrawReport& report, TExcelAdapter& adapter, int32_t sheetIndex,
                                int32_t startRow)
{
    // Tested here because DrawReportWriteSheet would answer -1, which a caller that chains start
    // rows could take for a row.
    if (!report.GraphicDrawReport)
        return startRow;
    QStringList headings;
    DrawReportColumnHeaders(report, headings);
    return DrawReportWriteSheet(report, sheetIndex, startRow, headings, adapter);
}

void DrawReportToLines(const TWClass_DrawReport& report, QStringList& list, QChar separator)
{
    QStringList headings;
    DrawReportColumnHeaders(report, headings);
    list.append(headings.join(separator));
    if (report.GraphicDrawReport)
        report.GraphicDrawReport->GetContentSeparated(list, separator, true);
}

void DrawReportAsJSONLines(const TWClass_DrawReport& report, QStringList& list)
{
    const TWClass_Report* definition = report.Report();
    const TWClass_GReportHeader* header = definition ? definition->ReportHeader() : nullptr;
    const TWClass_ReportCols* columns = definition ? definition->ReportCols() : nullptr;
    const TWClass_GraphicDrawReport* content = report.GraphicDrawReport.get();
    // Three shapes follow. Content with the header switch gives an object with "valuedef" and the
    // rows; content without it gives plain separated lines and no braces; the switch without
    // content gives an object whose value list is empty.
    const bool withHeader = header && header->DrawHeader();
    // Opens the value list under the element's name. It is built once because both the branch with
    // rows and the one without content append it; the closing bracket comes at the end of the
    // function.
    const QString valuesLine =
        u"   \""_s + Ext_JSONEscape(report.Basic() ? report.Basic()->ElementName() : QString()) + u"\":  ["_s;
    if (withHeader)
        list.append(u"{"_s);
    if (content && withHeader) {
        list.append(u"   \"valuedef\":  ["_s);
        QStringList definitions;
        for (qsizetype c = 0; columns && c < columns->Count(); ++c) {
            const TWClass_ReportCol* column = columns->Column(c);
            if (!column)
                continue;
            if (const TWClass_FieldDef* field = column->AutoColField.get())
                definitions.append(u"{\"param\":\""_s + Ext_JSONEscape(field->Field_Name()) + u"\", \"name\":\""_s +
                                   Ext_JSONEscape(field->Field_Long()) + u"\", \"unit\":\""_s +
                                   Ext_JSONEscape(field->Field_Unit()) + u"\"}"_s);
            else
                definitions.append(u'{' + column->ColParams()->ColumnTitle() + u'}');
        }
        list.append(definitions.join(u','));
        list.append(u"  ],"_s);
        list.append(valuesLine);
        for (qsizetype l = 0; l < content->LineCount(); ++l) {
            const TWClass_GReportLine* line = content->Line(l);
            const TWClass_GReportCells* cells = line ? line->Cells() : nullptr;
            QStringList values;
            for (qsizetype c = 0; cells && c < cells->Count(); ++c) {
                if (!columns || !columns->Column(c)) {
                    values.append(QString());
                    continue;
                }
                const QString text = content->GetCellText(c, l);
                double number = 0;
                // An empty numeric cell becomes null, not an empty text. A number goes out as the
                // characters of the cell with a point for the comma, so "1,50" is written 1.50 and
                // keeps the decimals it shows.
                if (content->GetCellFormat(c) != FormatNumeric)
                    values.append(u'"' + Ext_JSONEscape(text) + u'"');
                else if (text.trimmed().isEmpty())
                    values.append(u"null"_s);
                else if (Ext_TryStrToFloat(text, number))
                    values.append(Ext_JSONEscape(QString(text).replace(u',', u'.').trimmed()));
                else
                    // A value that is no number ("<0.50", "n.d.") stays a text, so the lines
                    // remain JSON.
                    values.append(u'"' + Ext_JSONEscape(text) + u'"');
            }
            list.append(u'[' + values.join(u',') + u']' + (l + 1 < content->LineCount() ? u","_s : QString()));
        }
    } else if (content) {
        content->GetContentSeparated(list, QChar(0), true);
    } else if (withHeader) {
        list.append(valuesLine);
    }
    if (withHeader) {
        list.append(u"  ]"_s);
        list.append(u"}"_s);
    }
}

void DrawReportWriteCSV(const TWClass_DrawReport& report, const QString& fileName, QChar separator)
{
    const TWClass_GraphicDrawReport* content = report.GraphicDrawReport.get();
    if (!content)
        return;
    QStringList headings;
    DrawReportColumnHeaders(report, headings);
    const auto line = [separator](const QStringList& cells) -> QString {
        QStringList fields;
        for (const QString& cell : cells)
            fields.append(CSVField(cell, separator));
        return fields.join(separator) + u"\r\n"_s;
    };
    QString text = line(headings);
    for (qsizetype l = 0; l < content->LineCount(); ++l) {
        const QStringList cells = LineCells(*content, l);
        // A line whose cells are all blank, or that has no cells, keeps this true and is left out.
        // The heading line above is written in any case.
        bool empty = true;
        for (const QString& cell : cells)
            empty = empty && cell.isEmpty();
        if (!empty)
            text += line(cells);
    }
    // The byte-order mark tells spreadsheet programs the text is UTF-8.
    TSafeFileWriter::WriteFile(fileName, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), TextNotWritten);
}
