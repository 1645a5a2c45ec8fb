/*
 * Answers report requests from two sources: the row methods copy out Rows, while the AGS and sheet
 * methods make up lines from the number in the element's name. Neither path reads the other's
 * source, so a test sets Rows or names the element according to the output it wants.
 */
#include "TW_FakeTableReports.h"

#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

TWClass_GraphicElementar* TW_FakeTableReports::AddReportElement(TWClass_GraphicGroup& frame,
                                                                const QString& dataSourceDescriptor,
                                                                const QStringList& columnMacros) const
{
    // Only the latest request is kept; both members are mutable because this method is const.
    DataSource = dataSourceDescriptor;
    Columns = columnMacros;
    return frame.Add(TW_Borlex::CreateRoot<TWClass_GraphicElementar>());
}

QList<QStringList> TW_FakeTableReports::ReportRows(const TWClass_GraphicElementar& /*report*/) const
{
    return Rows;
}

void TW_FakeTableReports::ReportTable(const TWClass_GraphicElementar& /*report*/, TWClass_Table& table) const
{
    for (const QStringList& row : Rows) {
        TWClass_Record* record = table.TableData()->AppendRecord();
        // Cell i goes to field i, so a short row sets only its first fields.
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(i, row.at(i));
    }
}

void TW_FakeTableReports::ReportLines(const TWClass_GraphicElementar& /*report*/, QStringList& lines,
                                      QChar separator) const
{
    for (const QStringList& row : Rows)
        lines.append(row.join(separator));
}

void TW_FakeTableReports::ReportJSONLines(const TWClass_GraphicElementar& /*report*/, QStringList& lines) const
{
    // No rows give no lines at all, not an empty pair of brackets.
    if (Rows.isEmpty())
        return;
    lines.append(u"["_s);
    // Each row but the last ends in a comma, so the joined lines form valid JSON: rows {a, b} and
    // {c} give [ then ["a","b"], then ["c"] and then ].
    for (qsizetype r = 0; r < Rows.size(); ++r)
        lines.append(QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(Rows[r])).toJson(QJsonDocument::Compact)) +
                     (r + 1 < Rows.size() ? u","_s : QString()));
    lines.append(u"]"_s);
}

namespace TW_FakeTableReportsDetail {

int LinesOf(const TWClass_GraphicElementar& report)
{
    // Drops the first character and reads the rest as a number: "R3" gives 3, and a name without a
    // number there gives 0.
    return report.Basic() ? report.Basic()->ElementName().mid(1).toInt() : 0;
}

} // namespace TW_FakeTableReportsDetail

void TW_FakeTableReports::AddAGSLines(const TWClass_GraphicElementar& report, QStringList& lines,
                                      bool isAGS40, int32_t& columnCounter) const
{
    const int count = TW_FakeTableReportsDetail::LinesOf(report);
    const QString name = report.Basic()->ElementName();
    lines << u"\"**"_s + name + u'"' << u"\"*NAME\",\"*DEPTH\""_s << u"\"<UNITS>\",\"m\""_s;
    if (isAGS40)
        lines << u"\"TYPE\",\"X\",\"2DP\""_s;
    for (int i = 1; i <= count; ++i)
        lines << u"\""_s + name + u" line "_s + QString::number(i) + u"\",\"1.50\""_s;
    // Matches the two columns, name and depth, written above.
    columnCounter = 2;
}

int32_t TW_FakeTableReports::WriteToExcel(const TWClass_GraphicElementar& report, TExcelAdapter& adapter,
                                          int32_t startRow) const
{
    const int count = TW_FakeTableReportsDetail::LinesOf(report);
    const QString name = report.Basic()->ElementName();
    int32_t row = startRow;
    // The header takes row 0 and pushes the data down. "R2" from row 0 fills rows 1 and 2 with
    // depths 1.5 and 3.0 and returns 3, the next free row; a second report started there gets no
    // header.
    if (row == 0) {
        adapter.SetHeaderCell(0, 0, u"Name"_s);
        adapter.SetHeaderCell(0, 1, u"Depth"_s);
        adapter.SetColumnWidth(0, 20);
        ++row;
    }
    for (int i = 1; i <= count; ++i, ++row) {
        adapter.SetCell(row, 0, QString(name + u" line "_s + QString::number(i)));
        adapter.SetCell(row, 1, 1.5 * i);
    }
    return row;
}
