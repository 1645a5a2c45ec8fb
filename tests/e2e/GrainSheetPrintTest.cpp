// The sieve sheets of a borehole's samples, from the click, on each backend: the borehole "B1"
// with its samples "BP1" and "BP2" made and saved in the program, a sieve analysis stored for
// each as the measurement editor stores it ("GRZRESULT" of "G78"), the borehole selected, the
// quick view opened and a layout with a grain-size sieve sheet in its object frame double-clicked
// among the layout folder's thumbnails, taken into the editor and printed with File > Print into
// a PDF file. pdftotext reads each sample's sieve rows, as python3 works them out from the
// residues, on a page of its own.
#include "MeasurementWalk.h"

#include "DatabaseTestServers.h"
#include "GrainSampleDatabase.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicDataServicesScope.h"
#include "TGraphicsWindowSteps.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "database/schema/TPJO_Database.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/element/TW_DrawReport.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace MeasurementWalk;

namespace GrainSheetPrintTestDetail {

const QString SheetLayoutFile = u"GRAINSHEET.WLO"_s;
const QString SheetLayoutName = u"Sieve sheets"_s;

// The layout of the quick view: an object frame holding a sieve sheet of the frame's samples,
// with its heading line.
void InstallSieveSheetLayout(const QString& layoutFolder)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(SheetLayoutName);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    frame->SetElementPosition(100, 100, 1900, 2770);
    frame->Basic()->SetLayer(1);
    auto* sheet = frame->Children()->AddClassToCollection<TWClass_DrawReport>();
    sheet->SetElementPosition(200, 200, 1000, 2000);
    sheet->Basic()->SetLayer(1);
    TWClass_Report& report = *sheet->Report();
    report.SetReportType(TGrfReportType::grfrp_calculated);
    report.SetCalcReportType(TGrfCalcReportType::grfcrp_GrainF);
    report.ReportDataSource()->SetDataSource(u"->SMPREP"_s);
    report.ReportDataSource()->SetINVArtenExcl(true);
    report.ReportGrainConfigF()->SetDrawHeader(1);
    layout->SaveToFile(layoutFolder + SheetLayoutFile);
}

// The analyses stored for the samples, one "G78" record each, as the measurement editor stores
// an analysis of a sample.
void StoreAnalyses(TPJO_Database& physical, const QStringList& invids, const QStringList& analyses)
{
    const TWClass_MeasurementDataType* grain =
        physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"G78"_s);
    ASSERT_NE(grain, nullptr);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    grain->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
    for (qsizetype i = 0; i < invids.size(); ++i) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, invids.at(i));
        record->SetValue(1, invids.at(i).mid(10, 3));
        record->SetValue(3, u"BP"_s + QString::number(i + 1));
        record->SetValue(4, u"17.05.2024"_s);
        record->SetValue(u"GRZRESULT"_s, analyses.at(i));
    }
    ASSERT_TRUE(physical.MEASUREMENTS_InsertTable(*grain, *table, msop_NewSMPID, 6573));
}

// The words of the text, blanks and line breaks alike.
QStringList Words(const QString& text)
{
    return text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

class GrainSheetPrint : public ::testing::TestWithParam<TTestBackend>
{
    const TGraphicDataServicesScope FServices;
};

} // namespace GrainSheetPrintTestDetail

using namespace GrainSheetPrintTestDetail;

TEST_P(GrainSheetPrint, TheSieveSheetsOfTheBoreholesSamplesPrintPageByPage)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    ASSERT_TRUE(SaveNamedBorehole(driver, site, {},
                                  {{u"1"_s, u"1.5"_s, u"BP1"_s, u"17.05.2024"_s},
                                   {u"2"_s, u"2.5"_s, u"BP2"_s, u"17.05.2024"_s}},
                                  habits, u"B1"_s));
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(AddWaterAnalysis(*physical, u"G78"_s, {}, {u"PRB"_s}));
    const QStringList invids = PlainRows(site, u"SELECT INVID FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s);
    ASSERT_EQ(invids.size(), 2);
    StoreAnalyses(*physical, invids, {GrainAnalysisG1Text(), GrainAnalysisG2Text()});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_MES_G78TAB01"_s), QStringList{u"2"_s});

    // The quick view of the borehole with the sheet's layout, chosen among the folder's thumbnails.
    InstallSieveSheetLayout(driver.ProgramDataFolder() + u"LAYOUTS/"_s);
    const QStringList borehole = BoreholePath(driver, site, u"B1"_s);
    ASSERT_FALSE(borehole.isEmpty());
    driver.SelectNode(borehole);
    TGraphicsWindowSteps steps(driver);
    TGRF_MAIN* window = &steps.Open(u"TB_QV"_s);
    ASSERT_TRUE(window->QuickView_Visible());
    ASSERT_NE(steps.PickPage(u"LAYOUTS"_s), nullptr);
    steps.DoubleClickThumbnail(SheetLayoutFile);
    driver.Settle();
    EXPECT_TRUE(driver.WaitFor([window] {
        return window->CurrentQVLayout() && window->ActSurface() && window->ActSurface()->Model().Graphic();
    })) << "the layout came";
    ASSERT_NE(window->CurrentQVLayout(), nullptr);
    EXPECT_EQ(window->CurrentQVLayout()->GetUserClassName(), SheetLayoutName);
    ASSERT_TRUE(TQVLoader::WaitForAll(QDeadlineTimer(60000))) << "the folder's loaders end";
    driver.Settle();
    EXPECT_EQ(window->ActSurface()->Model().Graphic()->ExceptionStack.join(u'\n'), QString());
    if (site.Backend == TTestBackend::SQLite)
        EXPECT_TRUE(ImageMatchesReference(steps.GrabSurface(), u"e2e_grain_sieve_sheet_quick_view"_s));

    driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(*window, u"SBQV_Work"_s)));
    driver.Settle();
    ASSERT_FALSE(window->IsQuickViewMode()) << "the layout went into the editor";
    const QString files = driver.Folder() + u"output/"_s;
    QDir().mkpath(files);
    const QString pdf = files + u"grain_sheets.pdf"_s;
    steps.PrintToPdfFile(pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // BP1's sheet on page 1 and BP2's on page 2, each under the heading line, with the decimal
    // comma of the German habits.
    const QStringList pages = text.Output.split(u'\f');
    // The first word of the residue column's caption, as a new sheet has it in the user's language.
    const QString residueCaption = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigF>()->Row(2).section(u' ', 0, 0);
    ASSERT_FALSE(residueCaption.isEmpty());
    ASSERT_GE(pages.size(), 2) << text.Output.toStdString();
    const QList<QList<double>> residues{G1Residues, G2Residues};
    const double totals[] = {1000, 500};
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page + 1);
        const QStringList words = Words(pages.at(page));
        EXPECT_TRUE(words.contains(residueCaption)) << pages.at(page).toStdString();
        const QStringList rows = SieveSheetRowsByPython(residues.at(page), totals[page], u',');
        ASSERT_EQ(rows.size(), 12);
        // Every row's cells stand in the page's text in their order.
        qsizetype at = 0;
        for (const QString& row : rows)
            for (const QString& cell : Words(QString(row).replace(u'|', u' '))) {
                const qsizetype found = words.indexOf(cell, at);
                EXPECT_GE(found, 0) << cell.toStdString() << " of " << row.toStdString() << " in\n"
                                    << pages.at(page).toStdString();
                if (found >= 0)
                    at = found + 1;
            }
    }
    // The numbers of BP2 alone are not on page 1: 96,00 % pass its 8 mm sieve.
    EXPECT_FALSE(Words(pages.at(0)).contains(u"96,00"_s)) << pages.at(0).toStdString();
    driver.ExpectAllWindowsSeen();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GrainSheetPrint);
