/*
 * Checks the start-up of the main window in three situations: an empty folder, a folder without
 * its main INI file, and a tray start. Each test drives a window through the harness and reads the
 * outcome from the window, from the process-wide StartupComplete flag and from checksums of the
 * folder. The harness has to free the window before checksums are compared, so that whatever is
 * written while closing is counted as well.
 */
#include "MainWindowTestSupport.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectList.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexPageControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MainWindowStartTestDetail {

// A missing label gives the text "<missing>", so the comparison fails with a readable value
// instead of a null access.
QString LabelText(const TBorlexOM& window, const QString& name)
{
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : u"<missing>"_s;
}

} // namespace MainWindowStartTestDetail

using namespace MainWindowStartTestDetail;

// The first start on an empty folder installs what the program needs; a second start finds it all
// and changes no file.
TEST(MainWindowStart, FirstStartInstallsAndSecondStartChangesNothing)
{
    // The folder is new and empty here, which is what makes the next start a first start.
    TMainWindowHarness harness;
    {
        // The block ends the life of this reference before Free() destroys the window it names.
        TBorlexOM& window = harness.Start();
        EXPECT_TRUE(window.FirstStart());
        EXPECT_EQ(window.StartupError(), QString());
        EXPECT_TRUE(BorlexProgramFlags().StartupComplete);
        EXPECT_GT(window.StartResidentSize(), 0);

        // File names are appended directly below, so SyslibFolder() has to end with a separator.
        const QString syslib = BorlexConfig()->ConfigSystem()->SyslibFolder();
        EXPECT_TRUE(syslib.startsWith(harness.Folder())) << syslib.toStdString();
        EXPECT_TRUE(QFileInfo::exists(syslib + u"LTPDEF.SYS"_s));
        EXPECT_TRUE(QFileInfo::exists(harness.Folder() + u"BORLEX.INI"_s));
        EXPECT_TRUE(QFileInfo::exists(harness.Folder() + u"databases/borlex.sqlite"_s));
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Borlex"_s);
        ASSERT_NE(database, nullptr);
        EXPECT_EQ(database->ProjectList()->Count(), 1);

        // Captions as the text table gives them.
        EXPECT_EQ(window.windowTitle(), u"Borlex 8.3"_s);
        EXPECT_EQ(window.MainPageControl()->tabText(0), u"Databases"_s);
        EXPECT_EQ(window.MainPageControl()->tabText(1), u"System"_s);
        EXPECT_EQ(window.MainPageControl()->widget(0)->objectName(), u"PageDatabases"_s);
        EXPECT_EQ(window.MainPageControl()->widget(1)->objectName(), u"PageSystem"_s);
        const struct
        {
            const char16_t* Label;
            const char16_t* Text;
        } labels[] = {
            {u"HLbObj", u"Objects"},
            {u"HLbMeth", u"Methods"},
            {u"LBActMeth", u"Active methods:"},
            {u"HLbFile", u"File"},
        };
        // The label's object name is streamed as the failure text, which tells the rows of the
        // table apart.
        for (const auto& label : labels)
            EXPECT_EQ(LabelText(window, QString::fromUtf16(label.Label)), QString::fromUtf16(label.Text))
                << QString::fromUtf16(label.Label).toStdString();
    }
    harness.Free();
    // Taken with no window alive, this is the state the second start has to leave untouched. A
    // new, missing or altered file makes the maps differ.
    const QMap<QString, QByteArray> before = harness.Checksums();
    EXPECT_TRUE(before.contains(u"BORLEX.INI"_s));

    TBorlexOM& second = harness.Start();
    EXPECT_FALSE(second.FirstStart());
    EXPECT_EQ(second.StartupError(), QString());
    EXPECT_TRUE(BorlexProgramFlags().StartupComplete);
    harness.Free();
    EXPECT_EQ(harness.Checksums(), before);
}

// A folder that holds something but no main INI file: the start-up stops with 1044 naming the file,
// and nothing is written into the folder.
TEST(MainWindowStart, MissingMainIniStopsTheStartUp)
{
    TMainWindowHarness harness;
    // One foreign file is enough to make the folder non-empty, so the start is not treated as a
    // first start and no INI file is installed.
    QFile other(harness.Folder() + u"notes.txt"_s);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("kept");
    other.close();
    const QMap<QString, QByteArray> before = harness.Checksums();

    bool failedReported = false;
    // Create() is used instead of Start() because the callback must be in place before the first
    // activation runs and fails.
    TBorlexOM& window = harness.Create();
    window.OnStartupFailed = [&failedReported](const QString&) { failedReported = true; };
    window.Init_FirstActivate(false);
    EXPECT_FALSE(window.FirstStart());
    EXPECT_TRUE(failedReported);
    EXPECT_EQ(window.StartupError(),
              LocalizedStringFmt(1044, {TWVariant(harness.Folder() + u"BORLEX.INI"_s)}));
    EXPECT_FALSE(BorlexProgramFlags().StartupComplete);
    harness.Free();
    EXPECT_EQ(harness.Checksums(), before);
    // The checksums cover files only, so this listing also shows that no visible subfolder was
    // made.
    EXPECT_EQ(QDir(harness.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"notes.txt"_s});
}

// A tray start runs the first activation at once; behind the tray icon when the desktop has a
// tray, else as a minimised window.
TEST(MainWindowStart, TrayStartWithoutTrayStartsMinimised)
{
    TMainWindowHarness harness;
    // The plain start installs the folder first, so the tray start below finds a complete
    // installation.
    harness.Start();
    harness.Free();
    // The start record is changed before the window is constructed from it.
    TBorlexOM& window = harness.Create([](BORLEX_StartInfo& info) { info.StartAsTray = true; });
    EXPECT_TRUE(window.StartAsTray());
    window.ShowMainWindow();
    EXPECT_TRUE(BorlexProgramFlags().StartupComplete) << "no need to wait for the window to show";
    // Whether a tray exists depends on the desktop running the test, so each run checks one of the
    // two branches.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        EXPECT_TRUE(window.BorlexTrayIcon()->isVisible());
        EXPECT_FALSE(window.isVisible());
        // The double click swaps the two: the window appears and the icon goes.
        window.BorlexTrayIconDblClick();
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.BorlexTrayIcon()->isVisible());
    } else {
        EXPECT_FALSE(window.BorlexTrayIcon()->isVisible());
        EXPECT_TRUE(window.isMinimized());
        SendBorlexMessage({23, 0, {}});
        EXPECT_FALSE(window.isMinimized()) << "code 23 brings it to the front";
    }
}
