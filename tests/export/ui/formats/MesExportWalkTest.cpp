// The measurement-data export from the click in the real main window: a measurement group of a
// database with the groundwater data type, "Publish and export" pressed, "Export measurement data"
// chosen. "GMS format" switches the ID fields and the general data on; a run to an Excel workbook
// of a point without records reports "0" and writes a workbook without rows, read back with
// openpyxl.
#include "ButtonEditClick.h"
#include "MeasurementTestSupport.h"
#include "MeasuringPointGroup.h"
#include "../publish/PublishWalkSteps.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportMES.h"
#include "export/ui/publish/TMeth_Publication.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTreeView.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"

#include <QFileInfo>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PublishWalkSteps;

namespace MesExportWalkTestDetail {

const QString MesSiteName = u"Measurement site"_s;
const QString MesProjectName = u"Pit 10"_s;

} // namespace MesExportWalkTestDetail

using namespace MesExportWalkTestDetail;

TEST(MesExportWalk, GMSSwitchesTheFieldsOnAndARunWithoutRecordsReportsZero)
{
    TBorlexWindowDriver driver;
    driver.Start();
    QString whyNot;
    ASSERT_TRUE(OpenDatabaseWithProject(driver, TTestBackend::SQLite, MesSiteName, u"borlex_test_export_mes"_s,
                                        MesProjectName, u"MES010"_s, whyNot))
        << whyNot.toStdString();
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(MesSiteName);
    ASSERT_NE(database, nullptr);
    // The groundwater level of another point: the data type is there, the group's point has no
    // records.
    AddTestGroundwaterLevel(*database->WDODatabase(), u"MES0100002BOH000"_s);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList project{u"Databases"_s, MesSiteName, MesProjectName};
    const QStringList points = ChildOfKind(driver, project, [](const TW_Borlex* node) {
        return dynamic_cast<const TWOMDB_MesPoints*>(node) != nullptr;
    });
    driver.ExpandNode(points);
    auto* folder = dynamic_cast<TWOMDB_MesPoints*>(TBorlexTreeView::NodeData(driver.Node(points)));
    ASSERT_NE(folder, nullptr);
    TWOMDB_MesQuery* group = MeasuringPointGroup::AddGroup(*folder, u"MES010"_s, MesProjectName,
                                                           u"MES0100001BOH000"_s, u"Well 1"_s);
    ASSERT_NE(group, nullptr);
    driver.SelectNode(ChildOfKind(driver, points, [group](const TW_Borlex* node) { return node == group; }));

    const QString workbook = driver.Folder() + u"values.xlsx"_s;
    QString said;
    driver.OnWindow<TMeth_Publication>([&](TMeth_Publication& window) {
        ClickMethod(driver, *window.MethodList(), LocalizedString(7206));
        auto* page = ShownFrame<TWFRM_PublicationMethodExportMES>(window);
        ASSERT_NE(page, nullptr);
        auto* method = dynamic_cast<TWClass_PublicationMethodExportMES*>(page->GetPropertyClassObject());
        ASSERT_NE(method, nullptr);
        // The one data type of the group's point, chosen.
        ASSERT_EQ(page->CBDataTypes()->count(), 1);
        driver.Choose(page->CBDataTypes(), page->CBDataTypes()->itemText(0));
        driver.Settle();
        EXPECT_EQ(method->DataTypeDescriptor(), u"GWS"_s);
        EXPECT_TRUE(page->RBExcel()->isChecked());
        EXPECT_FALSE(page->IDFieldsBox(meff_Excel)->isChecked());

        // GMS switches the ID fields and the general data on; back on Excel they stay on.
        driver.Click(page->RBGMS());
        driver.Settle();
        EXPECT_EQ(method->OutputFormat(), meff_GMS);
        EXPECT_TRUE(method->ExportIdFields());
        EXPECT_TRUE(method->ExportObjectFields());
        EXPECT_TRUE(page->GBOptions(meff_GMS)->isVisible());
        driver.Click(page->RBExcel());
        driver.Settle();
        EXPECT_EQ(method->OutputFormat(), meff_Excel);
        EXPECT_TRUE(page->IDFieldsBox(meff_Excel)->isChecked());
        EXPECT_TRUE(page->ObjFieldsBox(meff_Excel)->isChecked());

        // Excel is not started afterwards: the page reports the run instead.
        if (page->CBExcelStart()->isChecked()) {
            driver.Click(page->CBExcelStart());
            driver.Settle();
        }
        EXPECT_FALSE(method->ExportOptions_Excel()->StartExcel());
        // The workbook chosen in the save dialog, then the run.
        driver.OnFileDialog(workbook);
        ClickEditButton(*page->DestFileEdit(meff_Excel));
        driver.Settle();
        EXPECT_EQ(method->ExportOptions_Excel()->OutFileName(), workbook);
        ASSERT_TRUE(window.ButtonExecute()->isEnabled());
        driver.OnMessageBox([&said](const QString& text) { said = text; });
        driver.Click(window.ButtonExecute());
        driver.Click(window.ButtonClose());
    });
    driver.ClickCommand(LocalizedString(2277));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(said.simplified(), QString(LocalizedString(7321) + u' ' + LocalizedStringFmt(6266, {u"0"_s})).simplified());

    // The workbook as openpyxl reads it: its sheets, and not one row of values in them.
    ASSERT_TRUE(QFileInfo::exists(workbook));
    const TOutsideToolRun read = RunOutsideTool(
        u"/usr/bin/python3"_s,
        {u"-c"_s,
         u"import sys, openpyxl\nwb = openpyxl.load_workbook(sys.argv[1])\nprint(len(wb.worksheets))\n"
         "for ws in wb.worksheets:\n    for row in ws.iter_rows(values_only=True):\n"
         "        print('|'.join('' if v is None else str(v) for v in row))"_s,
         workbook});
    ASSERT_TRUE(OutsideToolSucceeded(read));
    const QStringList lines = read.Output.trimmed().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << read.Output.toStdString();
    EXPECT_GE(lines.first().toInt(), 1) << "a workbook with its sheet";
    driver.ExpectAllWindowsSeen();
}
