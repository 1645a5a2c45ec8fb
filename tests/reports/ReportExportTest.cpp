// What leaves the program of a report element: AGS lines with their continuation lines, the
// workbook read back by openpyxl, the CSV file and the JSON lines read back by python3.
#include "ReportTestSupport.h"
#include "TW_OutsideTools.h"

#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/element/TDrawReportExport.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

namespace ReportExportTestDetail {

// A report element with columns of the titles and cell formats and the lines as its content.
struct TExportReport
{
    std::unique_ptr<TWClass_DrawReport> Element = TW_Borlex::CreateRoot<TWClass_DrawReport>();

    TExportReport(const QStringList& titles, const QList<uint8_t>& formats, const QList<QStringList>& lines)
    {
        TWClass_ReportCols& columns = *Element->Report()->ReportCols();
        SetColumns(columns, QList<uint16_t>(titles.size(), 300));
        for (qsizetype c = 0; c < titles.size(); ++c) {
            columns.Column(c)->ColParams()->SetColumnTitle(titles[c]);
            columns.Column(c)->ColParams()->SetCellTextFormat(formats.value(c));
        }
        Element->GraphicDrawReport = DrawReportOf(lines, columns);
    }
};

// The workbook as openpyxl reads it: per sheet its title, and per cell its value (a date as
// "date:yyyy-mm-dd") and its number format.
QJsonArray ReadWorkbook(const QString& fileName)
{
    const QString script =
        u"import json, sys, datetime, openpyxl\n"
        u"book = openpyxl.load_workbook(sys.argv[1])\n"
        u"def value(c):\n"
        u"    if isinstance(c.value, datetime.datetime): return 'date:' + c.value.date().isoformat()\n"
        u"    return c.value\n"
        u"print(json.dumps([{'title': s.title, 'rows': [[[value(c), c.number_format] for c in row]"
        u" for row in s.iter_rows()]} for s in book.worksheets]))\n"_s;
    const TOutsideToolRun run = RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, fileName});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return QJsonDocument::fromJson(run.Output.toUtf8()).array();
}

} // namespace ReportExportTestDetail

using namespace ReportExportTestDetail;

// An AGS 3 line of 300 characters whose last field holds 250 continues that field on a "<CONT>"
// line in the field of its group's column count; AGS 4 keeps it whole; a second report of the
// same export adds no headings.
TEST(ReportExport, AGSLinesOfMoreThan230CharactersContinue)
{
    const QString field = u'"' + QString(13, u'x') + u'"';
    const QString text(250, u't');
    TExportReport report({u"**GROUP\r\"H1\",\"H2\",\"H3\",\"H4\""_s, u"b"_s, u"c"_s, u"d"_s}, {},
                         {{field, field, field, u'"' + text + u'"'}});
    const QString line = report.Element->GraphicDrawReport->GetCellText(0, 0) + u',' + field + u',' + field +
                         u",\""_s + text + u'"';
    ASSERT_EQ(line.size(), 300);
    QStringList ags3;
    int32_t columns = 0;
    report.Element->IntExportToAGS(ags3, columns, false);
    EXPECT_EQ(columns, 4);
    ASSERT_EQ(ags3.size(), 4);
    EXPECT_EQ(ags3[0], u"**GROUP"_s);
    EXPECT_EQ(ags3[1], u"\"H1\",\"H2\",\"H3\",\"H4\""_s);
    const QString prefix = field + u',' + field + u',' + field + u",\""_s;
    EXPECT_EQ(ags3[2].size(), 231);
    EXPECT_EQ(ags3[2], prefix + text.left(231 - prefix.size() - 1) + u'"');
    EXPECT_EQ(ags3[3], u"\"<CONT>\",\"\",\"\",\""_s + text.mid(231 - prefix.size() - 1) + u'"');

    QStringList ags4;
    int32_t columns4 = 0;
    report.Element->IntExportToAGS(ags4, columns4, true);
    EXPECT_EQ(ags4, (QStringList{ags3[0], ags3[1], line}));

    QStringList second;
    report.Element->IntExportToAGS(second, columns, false);
    EXPECT_EQ(second, ags3.mid(2));
}

// Numbers of numeric columns become numbers with the decimals they show, dates of date columns
// dates; what is neither stays text; sheets are named and counted from 1.
TEST(ReportExport, TheWorkbookHoldsNumbersDatesAndTexts)
{
    TExportReport report({u"Depth"_s, u"Soil"_s, u"Date"_s}, {2, 0, 4},
                         {{u"12,50"_s, u"Üblicher Sand"_s, u"01.02.2020"_s}, {u"abc"_s, u"3"_s, u"no date"_s}});
    TExcelAdapter excel;
    EXPECT_EQ(DrawReportExportToSheet(*report.Element, excel, 2, 0), 3);
    const QString name = u"A:b/c[d]e"_s + QString(29, u'_') + u"40"_s;
    ASSERT_EQ(name.size(), 40);
    excel.SetSheetName(name);
    EXPECT_EQ(excel.SheetCount(), 3);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"report.xlsx"_s);
    excel.SaveToFile(fileName);
    const QJsonArray sheets = ReadWorkbook(fileName);
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets[0].toObject()[u"title"_s].toString(), u"Sheet1"_s);
    EXPECT_EQ(sheets[1].toObject()[u"title"_s].toString(), u"Sheet2"_s);
    EXPECT_EQ(sheets[2].toObject()[u"title"_s].toString(), u"A b c d e"_s + QString(22, u'_'));
    const QJsonArray rows = sheets[2].toObject()[u"rows"_s].toArray();
    ASSERT_EQ(rows.size(), 3);
    const auto cell = [&rows](int row, int column) { return rows[row].toArray()[column].toArray(); };
    EXPECT_EQ(cell(0, 0)[0].toString(), u"Depth"_s);
    EXPECT_EQ(cell(1, 0)[0].toDouble(), 12.5);
    EXPECT_EQ(cell(1, 0)[1].toString(), u"#0.00"_s);
    EXPECT_EQ(cell(1, 1)[0].toString(), u"Üblicher Sand"_s);
    EXPECT_EQ(cell(1, 2)[0].toString(), u"date:2020-02-01"_s);
    EXPECT_EQ(cell(2, 0)[0].toString(), u"abc"_s);
    EXPECT_EQ(cell(2, 2)[0].toString(), u"no date"_s);
    EXPECT_GT(excel.ColumnWidth(2, 1), excel.ColumnWidth(2, 0));
}

// A table goes into the sheet field by field from the sheet's next row: its long names with units
// as headings only into row 0, numbers as numbers, dates and time stamps as dates, empty values
// and blobs left out.
TEST(ReportExport, ATableGoesIntoTheSheetFieldByField)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    fields.AddTextFieldDef(u"NAME"_s, 20, u"Name"_s);
    fields.AddSmallFieldDef(u"COUNT"_s, u"Count"_s);
    fields.AddDoubleFieldDef(u"VALUE"_s, u"Value"_s)->SetField_Unit(u"m"_s);
    fields.AddDateFieldDef(u"DAY"_s, u"Day"_s);
    fields.AddTimeStampFieldDef(u"STAMP"_s, u"Stamp"_s);
    fields.AddField(u"PIC"_s, u"B"_s, 0, 0);
    fields.SetFieldCnt();
    TWClass_Record* first = table->AppendRecord();
    const QStringList values{u"Sand"_s, u"3"_s, u"1.25"_s, u"01.02.2020"_s, u"01.02.2020 13:45:30"_s, u"xyz"_s};
    for (qsizetype i = 0; i < values.size(); ++i)
        first->SetValue(i, values[i]);
    table->AppendRecord()->SetValue(0, u"Kies"_s);

    TExcelAdapter excel;
    excel.WriteTable(*table, 4, QString());
    EXPECT_EQ(excel.NextRow(), 3);
    // A second table below the first: no headings.
    excel.WriteTable(*table, 4, QString());
    EXPECT_EQ(excel.NextRow(), 5);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"table.xlsx"_s);
    excel.SaveToFile(fileName);
    const QJsonArray sheets = ReadWorkbook(fileName);
    ASSERT_EQ(sheets.size(), 1);
    const QJsonArray rows = sheets[0].toObject()[u"rows"_s].toArray();
    ASSERT_EQ(rows.size(), 5);
    const auto cell = [&rows](int row, int column) { return rows[row].toArray()[column].toArray(); };
    EXPECT_EQ(cell(0, 0)[0].toString(), u"Name"_s);
    EXPECT_EQ(cell(0, 2)[0].toString(), u"Value [m]"_s);
    EXPECT_EQ(cell(0, 5)[0].toString(), u"PIC"_s);
    for (int row : {1, 3}) {
        EXPECT_EQ(cell(row, 0)[0].toString(), u"Sand"_s);
        EXPECT_EQ(cell(row, 1)[0].toDouble(), 3);
        EXPECT_EQ(cell(row, 2)[0].toDouble(), 1.25);
        EXPECT_EQ(cell(row, 3)[0].toString(), u"date:2020-02-01"_s);
        EXPECT_EQ(cell(row, 4)[0].toString(), u"date:2020-02-01"_s);
        EXPECT_TRUE(cell(row, 4)[1].toString().endsWith(u"hh:mm:ss"_s));
        EXPECT_TRUE(cell(row, 5)[0].isNull());
    }
    EXPECT_EQ(cell(2, 0)[0].toString(), u"Kies"_s);
    EXPECT_TRUE(cell(2, 2)[0].isNull());
    // Without heading kind no heading row.
    TExcelAdapter plain;
    plain.WriteTable(*table, 0, QString());
    EXPECT_EQ(plain.Cell(0, 0, 0).toString(), u"Sand"_s);
}

// The CSV file is UTF-8 with its byte-order mark, lines ended by CR LF, a cell holding the
// separator quoted.
TEST(ReportExport, TheCSVFileKeepsEveryCharacterAndQuotesItsSeparator)
{
    TExportReport report({u"Depth"_s, u"Soil"_s}, {2, 0}, {{u"1,5"_s, u"Ü; sandig"_s}, {u"2"_s, u"\"Kies\""_s}});
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"report.csv"_s);
    DrawReportWriteCSV(*report.Element, fileName, u';');
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("\xEF\xBB\xBF") + u"Depth;Soil\r\n1,5;\"Ü; sandig\"\r\n2;\"\"\"Kies\"\"\"\r\n"_s.toUtf8());
}

// The JSON lines parse as JSON: an empty numeric cell is null, one that is no number a text, a
// column of the data source describes its field, a column kept by hand its stored title.
TEST(ReportExport, TheJSONLinesParseWithNullsAndTextsForNoNumbers)
{
    TExportReport report({u"\"param\":\"D\", \"name\":\"Depth\", \"unit\":\"m\""_s,
                          u"\"param\":\"S\", \"name\":\"Soil\", \"unit\":\"\""_s},
                         {2, 0},
                         {{QString(), u"Sand"_s}, {u"<0.50"_s, QString()}, {u"1,25"_s, u"Ton \"fett\""_s}});
    report.Element->Report()->ReportHeader()->SetDrawHeader(true);
    report.Element->Basic()->SetElementName(u"Layers"_s);
    QStringList lines;
    DrawReportAsJSONLines(*report.Element, lines);
    const TOutsideToolRun run = RunOutsideTool(
        u"/usr/bin/python3"_s,
        {u"-c"_s, u"import json, sys\nprint(json.dumps(json.loads(sys.argv[1])))"_s, lines.join(u'\n')});
    ASSERT_TRUE(OutsideToolSucceeded(run)) << lines.join(u'\n').toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.Output.toUtf8()).object();
    EXPECT_EQ(json[u"valuedef"_s].toArray()[0].toObject()[u"unit"_s].toString(), u"m"_s);
    const QJsonArray values = json[u"Layers"_s].toArray();
    ASSERT_EQ(values.size(), 3);
    EXPECT_TRUE(values[0].toArray()[0].isNull());
    EXPECT_EQ(values[0].toArray()[1].toString(), u"Sand"_s);
    EXPECT_EQ(values[1].toArray()[0].toString(), u"<0.50"_s);
    EXPECT_EQ(values[1].toArray()[1].toString(), QString());
    EXPECT_EQ(values[2].toArray()[0].toDouble(), 1.25);
    EXPECT_EQ(values[2].toArray()[1].toString(), u"Ton \"fett\""_s);
}

// The separated lines: the headings, then each line with the separator.
TEST(ReportExport, SeparatedLinesStartWithTheHeadings)
{
    TExportReport report({u"Depth"_s, QString()}, {2, 0}, {{u"1"_s, u"a\rb"_s}});
    report.Element->Report()->ReportCols()->Column(1)->TextParams()->SetText(u"$SOIL$"_s);
    QStringList lines;
    DrawReportToLines(*report.Element, lines, u';');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], u"Depth;SOIL"_s);
    EXPECT_EQ(lines[1], u"1;a b"_s);
}
