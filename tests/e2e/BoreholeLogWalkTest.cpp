// A borehole's log through the windows, end to end: the borehole entered as the first walk enters
// it, its log shown in the quick view of the graphics window, printed to a PDF file and exported
// as pictures and a drawing through the window's commands; on the embedded SQLite database and on
// a PostgreSQL server. What the program wrote is then read by the tools of the trade.
#include "BoreholeLogWalk.h"
#include "BoreholeWalk.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TW_ImageCheck.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/TGRF_MAIN.h"

#include <QDir>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace BoreholeLogWalk;

TEST(BoreholeLogWalk, OnTheEmbeddedDatabase)
{
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    ExpectDefaultLayoutsInstalled(driver);
    EnterBorehole(driver, site, false, true, THabits(), BoreholeName, LogLayers());
    ASSERT_FALSE(HasFatalFailure());
    EnterGroundwaterAndWell(driver, site, BoreholeName);
    ASSERT_FALSE(HasFatalFailure());
    ExpectStoredLogData(site);

    TGRF_MAIN* window = ShowLogInQuickView(driver, site);
    ASSERT_NE(window, nullptr);
    SaveWindowPicture(driver, *window, u"borlex-borehole-log-quick-view.png"_s);
    EXPECT_TRUE(ImageMatchesReference(SurfacePicture(*window), u"e2e_borehole_log_quick_view"_s));
    driver.ExpectAllWindowsSeen();
    TakeIntoEditor(driver, *window);
    ASSERT_FALSE(HasFatalFailure());

    const QString files = driver.Folder() + u"output/"_s;
    QDir().mkpath(files);
    const QString pdf = files + u"BH-LOG-1.pdf"_s;
    PrintToPdfFile(driver, *window, pdf);
    ExpectPrintedLog(pdf);

    const QString png = files + u"BH-LOG-1.png"_s;
    ExportPage(driver, *window, LocalizedString(1546), png);
    ExpectExportedPng(png);
    const QString svg = files + u"BH-LOG-1.emf"_s;
    ExportPage(driver, *window, LocalizedString(2903), svg);
    ExpectExportedSvg(svg);
    const QString dxf = files + u"BH-LOG-1.dxf"_s;
    ExportPage(driver, *window, LocalizedString(2614), dxf);
    ExpectExportedDxf(dxf);
}

// Steps 1, 2 and 4 with the project on a PostgreSQL server registered through the connection
// dialog.
TEST(BoreholeLogWalk, OnPostgreSQL)
{
    TTestServerSettings server;
    QString whyNot;
    if (!RecreateTestServerDatabase(TTestBackend::PostgreSQL, u"borlex_test_e2e_log_walk"_s, server, whyNot))
        BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, whyNot);
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnServerDatabase(driver, server);
    ASSERT_FALSE(HasFatalFailure());
    ExpectDefaultLayoutsInstalled(driver);
    EnterBorehole(driver, site, false, true, THabits(), BoreholeName, LogLayers());
    ASSERT_FALSE(HasFatalFailure());
    EnterGroundwaterAndWell(driver, site, BoreholeName);
    ASSERT_FALSE(HasFatalFailure());
    ExpectStoredLogData(site);

    TGRF_MAIN* window = ShowLogInQuickView(driver, site);
    ASSERT_NE(window, nullptr);
    // The same log as from the embedded database.
    EXPECT_TRUE(ImageMatchesReference(SurfacePicture(*window), u"e2e_borehole_log_quick_view"_s));
    TakeIntoEditor(driver, *window);
    ASSERT_FALSE(HasFatalFailure());
    const QString pdf = driver.Folder() + u"BH-LOG-1.pdf"_s;
    PrintToPdfFile(driver, *window, pdf);
    ExpectPrintedLog(pdf);
    driver.ExpectAllWindowsSeen();
}
