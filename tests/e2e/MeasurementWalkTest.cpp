// A measuring point's values entered the way a user enters them, end to end: the borehole made
// and saved, its measurement data opened from the tree, two water samples typed into the grid
// (decimal comma, local dates, a pH the rule refuses), the calcium changed in the record mask,
// the borehole sample's water content with its single test values on the grid's second level,
// a quick-entry record added and deleted; the editor and the database closed and opened again
// after a new start; the rows read with the backend's own client.
#include "MeasurementWalk.h"

#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TW_GuidePictures.h"

#include "editor/measurementeditor/ui/TMES_Editor.h"

#include <QDate>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace MeasurementWalk;

class MeasurementWalkTest : public ::testing::TestWithParam<TTestBackend>
{
};

// Expected values: the typed numbers; the sums by python3 (12.5+3.2+8.1+1.4 = 25.2, with the
// changed calcium 13+3.2+8.1+1.4 = 25.7); the groundwater level 100 - 1.5 = 98.5). The sample's
// water content has no date of its own: it is dated the day it was entered; its single test has
// neither name nor date, it belongs to the water content record.
TEST_P(MeasurementWalkTest, WaterSamplesAreEnteredChangedAndReadBack)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    const std::vector<TSample> samples{{u"1"_s, u"1.5"_s, u"BP1"_s, u"17.05.2024"_s}};
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, true, false, GetParam(), {},
                                         habits.Number(u"100.00"_s), samples, habits);
    ASSERT_NE(editor, nullptr);
    // The ground level typed in the borehole's mask is stored as typed.
    EXPECT_EQ(PlainRows(site, u"SELECT ZCOORDB FROM BORLEX_LOC_BHHEAD"_s).value(0).toDouble(), 100.0);
    EnterWaterSamples(driver, *editor, habits);
    ASSERT_FALSE(HasFatalFailure());
    EnterGroundwaterLevel(driver, *editor, habits);
    ASSERT_FALSE(HasFatalFailure());
    EnterSampleTests(driver, *editor);
    ASSERT_FALSE(HasFatalFailure());
    ChangeCalciumInMask(driver, *editor);
    ASSERT_FALSE(HasFatalFailure());
    AddQuickRecordAndDelete(driver, *editor, habits);
    ASSERT_FALSE(HasFatalFailure());
    // The editor as the walk leaves it, for the user's guide.
    if (site.Backend == TTestBackend::SQLite)
        EXPECT_FALSE(SaveGuidePicture(u"measurement-editor-walk.png"_s, driver.Window()).isEmpty());
    const QStringList shown = GridSamples(*editor);
    EXPECT_EQ(shown, (QStringList{u"W1|13,00|25,70|7,20"_s, u"W2|||6,90"_s}));
    const QStringList levels = GridGroundwaterLevels(driver, *editor);
    EXPECT_EQ(levels, QStringList{habits.Shown(u"17.05.2024"_s) + u"|1,50|98,50"_s});
    CloseMeasurementEditor(driver);
    CloseDatabaseAndQuit(driver, site);

    driver.Start();
    if (site.Backend != TTestBackend::SQLite)
        ExpectLoginOnOpen(driver, site);
    editor = ReopenOnBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GridSamples(*editor), shown) << "the same values after the new start";
    EXPECT_EQ(GridGroundwaterLevels(driver, *editor), levels);
    EXPECT_EQ(GridSampleTests(driver, *editor), (QStringList{u"BP1|18,50"_s, u"17,90|1,852"_s}));
    CloseMeasurementEditor(driver);
    CloseDatabaseAndQuit(driver, site);

    EXPECT_EQ(ClientSamples(site, invid),
              (QStringList{u"W1|2024-05-17|13|3.2|8.1|1.4|7.2|25.7"_s, u"W2|2024-05-18|||||6.9|"_s}))
        << "no third record";
    EXPECT_EQ(ClientGroundwaterLevels(site, invid), QStringList{u"2024-05-17|2024-05-17|1.5|98.5"_s});
    const QString sample = invid.left(10) + u"PRB001"_s;
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    EXPECT_EQ(ClientRegister(site, invid),
              (QStringList{u"GWS|"_s + invid + u"|W1|2024-05-17"_s, u"L01|"_s + sample + u"|BP1|"_s + today,
                           u"L02|"_s + sample + u"||"_s, u"WAN|"_s + invid + u"|W1|2024-05-17"_s,
                           u"WAN|"_s + invid + u"|W2|2024-05-18"_s}));
    EXPECT_EQ(ClientSampleTests(site, invid), (QStringList{u"L01|BP1|18.5"_s, u"L02||17.9|1.852|L01"_s}))
        << "the single test belongs to the water content record";
}

namespace {

// The value rows of the sample tests' tables and the register's rows of the sample tests as the
// backend's own client counts them: "L01|values|register" and "L02|values|register".
QStringList ClientSampleTestCounts(const TWalkSite& site)
{
    QStringList counts;
    for (const QString& type : {u"L01"_s, u"L02"_s}) {
        const QString values = DatabaseClientRows(site.Backend, site.DatabaseFile,
                                                  u"SELECT COUNT(*) FROM BORLEX_MES_"_s + type + u"TAB01"_s,
                                                  site.Server.Database)
                                   .value(0);
        const QString registered =
            DatabaseClientRows(site.Backend, site.DatabaseFile,
                               u"SELECT COUNT(*) FROM BORLEX_MES_MESREG WHERE DAT_TYPE = '"_s + type + u"'"_s,
                               site.Server.Database)
                .value(0);
        counts.append(type + u'|' + values + u'|' + registered);
    }
    return counts;
}

// A water content record with its single test typed as the walk types them on the backend's
// database, then the record of the grid's level (0 the water content, 1 its single test values)
// deleted from there, the editor and the database closed; the counts of the sample tests' rows
// and the sample tests as the backend's own client prints them then.
void EnterSampleTestsAndDelete(TTestBackend backend, int level, QStringList& counts, QStringList& tests)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    const std::vector<TSample> samples{{u"1"_s, u"1.5"_s, u"BP1"_s, u"17.05.2024"_s}};
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, false, false, backend, {}, {}, samples, habits);
    ASSERT_NE(editor, nullptr);
    EnterSampleTests(driver, *editor);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(ClientSampleTestCounts(site), (QStringList{u"L01|1|1"_s, u"L02|1|1"_s}));
    DeleteSampleTest(driver, *editor, level);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CloseMeasurementEditor(driver);
    CloseDatabaseAndQuit(driver, site);
    counts = ClientSampleTestCounts(site);
    tests = ClientSampleTests(site, invid);
}

} // namespace

// A record deleted from its level takes its own value rows and register row: the single test
// from the second level leaves the water content record as it was; the water content record from
// the first takes its single test with it, no row is left behind naming a master that went.
TEST_P(MeasurementWalkTest, ASampleTestDeletedFromItsLevelTakesItsRowsAndItsDetails)
{
    const struct
    {
        int Level;
        QStringList Counts;
        QStringList Tests;
    } cases[] = {
        {1, {u"L01|1|1"_s, u"L02|0|0"_s}, {u"L01|BP1|18.5"_s}},
        {0, {u"L01|0|0"_s, u"L02|0|0"_s}, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Level);
        QStringList counts;
        QStringList tests;
        EnterSampleTestsAndDelete(GetParam(), each.Level, counts, tests);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(counts, each.Counts);
        EXPECT_EQ(tests, each.Tests);
    }
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementWalkTest);
