// The borehole log's quick view and printing through the real main window on a database of fixture
// boreholes: the quick-view print of three boreholes into a folder, and the faults a user meets on
// the way (each shows its message, the program goes on and nothing stored changes).
#include "BoreholeLogFaults.h"

#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"

#include "graphicswindow/quickview/TQVLayout.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeLogFaults;

TEST(BoreholeLogQuickViewPrint, ThreeBoreholesGiveThreePdfFilesWithOneNameEach)
{
    TBorlexWindowDriver driver;
    TLogSite site = StartOnFixtureDatabase(driver, ThreeBoreholes());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    SelectAllBoreholes(driver, site);
    TGRF_MAIN* window = OpenBoreholeLogQuickView(driver);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->CurrentQVLayout(), nullptr);
    EXPECT_TRUE(window->CurrentQVLayout()->LayoutFileName().endsWith(PerObjectLog, Qt::CaseInsensitive));

    const QString folder = driver.Folder() + u"prints/"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    PrintQuickViewToFolder(driver, *window, folder, 3);
    driver.ExpectAllWindowsSeen();

    const QStringList files = QDir(folder).entryList({u"*.PDF"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3) << files.join(u", "_s).toStdString();
    QStringList names;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString path = folder + file;
        EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(path)));
        const TOutsideToolRun text = PdfToText(path);
        ASSERT_TRUE(OutsideToolSucceeded(text));
        QStringList held;
        for (const TFixtureBorehole& borehole : ThreeBoreholes())
            if (HoldsName(text.Output, borehole.Title))
                held.append(borehole.Title);
        EXPECT_EQ(held.size(), 1) << held.join(u", "_s).toStdString() << "\n" << text.Output.toStdString();
        names += held;
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{u"B 1"_s, u"B 3"_s, u"BW 1"_s}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file stays";
}
