// The annual statistics of water analyses over a measuring point stored in a project database, from
// the click: the borehole "B 1" made in the program on SQLite, PostgreSQL or MariaDB, its nitrate
// analyses of two years stored as the measurement editor stores them, its node selected, the quick
// view opened, the installed "WAN_STATS.WLO" double-clicked among the layout folder's thumbnails,
// taken into the editor and printed with File > Print into a PDF file; pdftotext reads the year
// rows and the list comparison's percentages.
#include "AnnualStatisticsPdf.h"
#include "BoreholeWalk.h"
#include "DatabaseTestServers.h"
#include "QtMessageCapture.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_OutsideTools.h"

#include "database/schema/TPJO_Database.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TGraphicDataServices.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "gui/TBorlexTreeView.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_Object.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace StoredPointReportPrintTestDetail {

const QString StatisticsName = u"Annual statistics of water analyses"_s;
const QString StatisticsFile = u"WAN_STATS.WLO"_s;

// The database of the node at the path.
TPJO_Database* ProgramDatabaseOf(TBorlexWindowDriver& driver, const QStringList& path)
{
    auto* node = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(driver.Node(path)));
    return node ? node->GetWDODatabase() : nullptr;
}

// The system library's water analysis added to the database for boreholes, and the nitrate of two
// years stored for the measuring point (the statistic test's data: 2019 4.0, -0.5 below the
// detection limit and 6.0; 2020 -99 not detectable and 5.0), one sample each.
void StoreNitrate(TPJO_Database& physical, const QString& point)
{
    physical.MEASUREMENTS_LoadSystemData();
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* source =
        system ? system->DATATYPE_ROOT_FindDataType(u"WAN"_s) : nullptr;
    ASSERT_NE(source, nullptr) << "the system library has the water analysis";
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, {u"BOH"_s}));
    const TWClass_MeasurementDataType* stored =
        physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WAN"_s);
    ASSERT_NE(stored, nullptr);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    stored->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                   dtfltp_CompleteTable);
    int sample = 0;
    for (const auto& [date, value] :
         {std::pair{u"05.03.2019"_s, u"4.0"_s}, std::pair{u"01.06.2019"_s, u"-0.5"_s},
          std::pair{u"10.09.2019"_s, u"6.0"_s}, std::pair{u"15.02.2020"_s, u"-99"_s},
          std::pair{u"20.05.2020"_s, u"5.0"_s}}) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, point);
        record->SetValue(1, point.mid(10, 3));
        record->SetValue(3, u"S"_s + QString::number(++sample));
        record->SetValue(4, date);
        record->SetValue(u"NO3"_s, value);
    }
    ASSERT_TRUE(physical.MEASUREMENTS_InsertTable(*stored, *table, msop_NewSMPID, 6573));
}

// The program's loading of objects and measurement data for graphics, which its start installs
// (the test executable's start does not), for the test's lifetime.
class StoredPointReportPrint : public ::testing::TestWithParam<TTestBackend>
{
protected:
    void SetUp() override
    {
        FPrevious = IBorlexGraphicDataServices::Install(nullptr);
        InstallGraphicDataServices();
    }
    void TearDown() override { IBorlexGraphicDataServices::Install(FPrevious); }

private:
    IBorlexGraphicDataServices* FPrevious = nullptr;
};

} // namespace StoredPointReportPrintTestDetail

using namespace StoredPointReportPrintTestDetail;

TEST_P(StoredPointReportPrint, TheAnnualStatisticAndTheListComparisonPrintTheStoredValues)
{
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString whyNot;
    if (!StartOnBackend(driver, GetParam(), u"borlex_test_e2e_wan_stats"_s, site, whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QFileInfo::exists(driver.ProgramDataFolder() + u"LAYOUTS/"_s + StatisticsFile))
        << "the first start installs the annual statistics";
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    const QStringList borehole = BoreholePath(driver, site, Name);
    ASSERT_FALSE(borehole.isEmpty());
    auto* node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(borehole)));
    ASSERT_NE(node, nullptr);
    // The borehole is its own measuring point of boreholes.
    const QString point =
        node->PRJ_ID() + QString::number(node->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s;
    TPJO_Database* physical = ProgramDatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    StoreNitrate(*physical, point);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_MES_WANTAB01"_s), QStringList{u"5"_s});

    // The quick view of the selected borehole; the layout chosen in the panel's tree of the
    // layout folder. Its loaders read the folder's layouts beside the main thread, which alone
    // calculates them and shows progress: no object is used from a thread it does not belong to.
    TQtMessageCapture log;
    driver.SelectNode(borehole);
    TGraphicsWindowSteps steps(driver);
    TGRF_MAIN* window = &steps.Open(u"TB_QV"_s);
    ASSERT_TRUE(window->QuickView_Visible());
    // The folder's thumbnails; the layout's one double-clicked (until its loader has read it, a
    // thumbnail shows the file's name).
    ASSERT_NE(steps.PickPage(u"LAYOUTS"_s), nullptr);
    TQV_ThumbView& thumbs = *window->QVThumbView();
    ASSERT_TRUE(thumbs.isVisible());
    QListWidgetItem* thumb = nullptr;
    for (int row = 0; row < thumbs.count() && !thumb; ++row) {
        const TQVThumbObject object = thumbs.ObjectOf(thumbs.item(row));
        if (object.Layout && QFileInfo(object.Layout->LayoutFileName()).fileName() == StatisticsFile)
            thumb = thumbs.item(row);
    }
    ASSERT_NE(thumb, nullptr) << "the folder shows the annual statistics";
    thumbs.scrollToItem(thumb);
    const QPoint centre = thumbs.visualItemRect(thumb).center();
    QTest::mouseClick(thumbs.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(thumbs.viewport(), Qt::LeftButton, {}, centre);
    driver.Settle();
    EXPECT_TRUE(driver.WaitFor([window] {
        return window->CurrentQVLayout() && window->ActSurface() && window->ActSurface()->Model().Graphic();
    })) << "the layout came";
    ASSERT_NE(window->CurrentQVLayout(), nullptr);
    EXPECT_EQ(window->CurrentQVLayout()->GetUserClassName(), StatisticsName);
    ASSERT_TRUE(TQVLoader::WaitForAll(QDeadlineTimer(60000))) << "the folder's loaders end";
    driver.Settle();
    const QStringList threadWarnings = TQtMessageCapture::ThreadWarnings();
    EXPECT_TRUE(threadWarnings.isEmpty()) << threadWarnings.join(u'\n').toStdString();
    driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(*window, u"SBQV_Work"_s)));
    driver.Settle();
    ASSERT_FALSE(window->IsQuickViewMode()) << "the layout went into the editor";
    ASSERT_NE(window->ActSurface(), nullptr);
    ASSERT_NE(window->ActSurface()->Model().Graphic(), nullptr);
    EXPECT_EQ(window->ActSurface()->Model().Graphic()->Description(), StatisticsName);
    EXPECT_EQ(window->ActSurface()->Model().Graphic()->ExceptionStack.join(u'\n'), QString())
        << "the reports loaded the stored analyses";

    const QString files = driver.Folder() + u"output/"_s;
    QDir().mkpath(files);
    const QString pdf = files + u"wan_stats.pdf"_s;
    steps.PrintToPdfFile(pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    ExpectAnnualStatisticsText(text.Output);
    driver.ExpectAllWindowsSeen();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(StoredPointReportPrint);
