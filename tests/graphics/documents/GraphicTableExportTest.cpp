#include "TW_FakeTableReports.h"
#include "TW_OutsideTools.h"

#include "foundation/errors/EBorlexError.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicTableExportTestDetail {

std::unique_ptr<TWClass_Graphic> NewLayout()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    return graphic;
}

// A top-level group of the kind (single-object frame, multi-object frame or a plain group).
TWClass_GraphicGroup* AddGroup(TWClass_Graphic& graphic, uint16_t kind)
{
    auto* group = graphic.GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
    group->Basic()->SetIdent(kind);
    return group;
}

// A report of the fake: its name says how many data lines it gives.
void AddReport(TWClass_GraphicGroup& group, int lines)
{
    auto report = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    report->Basic()->SetIdent(WLOT_DrawReport);
    report->Basic()->SetElementName(u"R"_s + QString::number(lines));
    group.AddElement(std::move(report));
}

// The workbook as openpyxl reads it: per sheet its rows of cell texts ("" for an empty cell).
QJsonArray ReadWorkbook(const QString& fileName)
{
    const QString script = u"import json, sys, openpyxl\n"
                           u"book = openpyxl.load_workbook(sys.argv[1])\n"
                           u"print(json.dumps([[['' if c.value is None else str(c.value) for c in row]"
                           u" for row in sheet.iter_rows()] for sheet in book.worksheets]))\n"_s;
    const TOutsideToolRun run = RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, fileName});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return QJsonDocument::fromJson(run.Output.toUtf8()).array();
}

struct TReportsScope
{
    TW_FakeTableReports Fake;
    const IBorlexTableReports* Previous;
    TReportsScope() : Previous(IBorlexTableReports::Install(&Fake)) {}
    ~TReportsScope() { IBorlexTableReports::Install(Previous); }
};

} // namespace GraphicTableExportTestDetail

using namespace GraphicTableExportTestDetail;

TEST(GraphicTableExport, HeadingsOnlyAreNotAppendedAndDocumentsArePartedByOneEmptyLine)
{
    const TReportsScope reports;
    auto headingsOnly = NewLayout();
    AddReport(*AddGroup(*headingsOnly, WLOT_GraphicGroup), 0);
    QStringList list;
    headingsOnly->ExportAGS(list, false);
    EXPECT_TRUE(list.isEmpty());
    // Kept on request: the headings of a group whose rows the caller adds.
    QStringList headings;
    headingsOnly->ExportAGS(headings, false, true);
    EXPECT_EQ(headings.size(), 3);
    EXPECT_TRUE(headings[0].startsWith(u"\"**"_s)) << headings[0].toStdString();
    // In AGS 4.0 the headings take four lines.
    auto oneLine = NewLayout();
    AddReport(*AddGroup(*oneLine, WLOT_GraphicGroup), 1);
    oneLine->ExportAGS(list, false);
    const qsizetype first = list.size();
    EXPECT_EQ(first, 4);
    oneLine->ExportAGS(list, false);
    ASSERT_EQ(list.size(), 2 * first + 1);
    EXPECT_EQ(list[first], QString());
    EXPECT_NE(list[first - 1], QString());
    QStringList ags4;
    oneLine->ExportAGS(ags4, true);
    EXPECT_EQ(ags4.size(), 5);
    // Without the report subsystem there are no lines.
    QStringList quiet;
    IBorlexTableReports::Install(nullptr);
    oneLine->ExportAGS(quiet, false);
    EXPECT_TRUE(quiet.isEmpty());
}

// One workbook for several objects: every call goes on from the row the last one returned, and
// only the report that starts at row 0 writes the column header.
TEST(GraphicTableExport, OneFileGoesOnFromTheGivenRow)
{
    const TReportsScope reports;
    QTemporaryDir dir;
    auto layout = NewLayout();
    TWClass_GraphicGroup* frame = AddGroup(*layout, WLOT_SObjectFrame);
    AddReport(*frame, 10);
    AddReport(*frame, 5);
    // Reports outside object frames go to AGS only.
    AddReport(*AddGroup(*layout, WLOT_GraphicGroup), 3);
    TExcelAdapter excel;
    EXPECT_EQ(layout->ExportExcel(ExcelTarget_SFrameOneFile, &excel, false, QString(), 20), 35);
    const QString fileName = dir.filePath(u"one.xlsx"_s);
    excel.SaveToFile(fileName);
    const QJsonArray sheets = ReadWorkbook(fileName);
    ASSERT_EQ(sheets.size(), 1);
    const QJsonArray rows = sheets[0].toArray();
    // Rows 20 to 34 (0-based), no header above them.
    ASSERT_EQ(rows.size(), 35);
    EXPECT_EQ(rows[0].toArray()[0].toString(), QString());
    EXPECT_EQ(rows[19].toArray()[0].toString(), QString());
    EXPECT_EQ(rows[20].toArray()[0].toString(), u"R10 line 1"_s);
    EXPECT_EQ(rows[29].toArray()[0].toString(), u"R10 line 10"_s);
    EXPECT_EQ(rows[30].toArray()[0].toString(), u"R5 line 1"_s);
    EXPECT_EQ(rows[34].toArray()[0].toString(), u"R5 line 5"_s);
}

TEST(GraphicTableExport, TabsGiveOneSheetPerReportWithItsHeader)
{
    const TReportsScope reports;
    QTemporaryDir dir;
    auto layout = NewLayout();
    AddReport(*AddGroup(*layout, WLOT_SObjectFrame), 2);
    TWClass_GraphicGroup* multi = AddGroup(*layout, WLOT_MObjectFrame);
    AddReport(*multi, 1);
    AddReport(*multi, 3);
    const QString fileName = dir.filePath(u"tabs.xlsx"_s);
    layout->ExportExcel(ExcelTarget_OneLayoutReportTabs, nullptr, false, fileName, 0);
    const QJsonArray sheets = ReadWorkbook(fileName);
    ASSERT_EQ(sheets.size(), 3);
    const int lines[] = {2, 1, 3};
    for (int s = 0; s < 3; ++s) {
        const QJsonArray rows = sheets[s].toArray();
        ASSERT_EQ(rows.size(), lines[s] + 1) << s;
        EXPECT_EQ(rows[0].toArray()[0].toString(), u"Name"_s) << s;
        EXPECT_EQ(rows[0].toArray()[1].toString(), u"Depth"_s) << s;
        EXPECT_EQ(rows[1].toArray()[1].toString(), u"1.5"_s) << s;
    }
}

// Many files: each object's workbook starts at row 0 with the header of its first report.
TEST(GraphicTableExport, ManyFilesStartEachWorkbookWithTheHeader)
{
    const TReportsScope reports;
    QTemporaryDir dir;
    auto layout = NewLayout();
    TWClass_GraphicGroup* frame = AddGroup(*layout, WLOT_SObjectFrame);
    AddReport(*frame, 2);
    AddReport(*frame, 2);
    const QString fileName = dir.filePath(u"object 1.XLSX"_s);
    EXPECT_EQ(layout->ExportExcel(ExcelTarget_SFrameManyFiles, nullptr, false, fileName, 17), 5);
    const QJsonArray rows = ReadWorkbook(fileName)[0].toArray();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].toArray()[0].toString(), u"Name"_s);
    EXPECT_EQ(rows[3].toArray()[0].toString(), u"R2 line 1"_s);
}

TEST(GraphicTableExport, AnEmptyLayoutSavesAnEmptyWorkbookAndAFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    auto layout = NewLayout();
    const QString fileName = dir.filePath(u"empty.xlsx"_s);
    EXPECT_EQ(layout->ExportExcel(ExcelTarget_OneLayoutReportTabs, nullptr, false, fileName, 0), 0);
    const QJsonArray sheets = ReadWorkbook(fileName);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].toArray().isEmpty());
    const QString missing = dir.filePath(u"no/such/folder.xlsx"_s);
    try {
        layout->ExportExcel(ExcelTarget_OneLayoutReportTabs, nullptr, false, missing, 0);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1709);
    }
    // A target that is a folder cannot be replaced: the folder stays and no temporary is left.
    const QString folder = dir.filePath(u"folder.xlsx"_s);
    ASSERT_TRUE(QDir().mkpath(folder + u"/inner"_s));
    EXPECT_THROW(layout->ExportExcel(ExcelTarget_OneLayoutReportTabs, nullptr, false, folder, 0),
                 EBorlexError);
    EXPECT_TRUE(QFileInfo(folder + u"/inner"_s).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
