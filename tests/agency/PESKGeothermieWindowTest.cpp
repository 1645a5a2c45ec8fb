// The geothermal window from the click on a database node whose configuration holds
// "PESKGEOTHERMIE=1": the statistics of PETH1 chosen into a file in the save dialog, the file read
// back; a database without the parameter does not offer the command.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "TBorlexWindowDriver.h"

#include "agency/ui/TMeth_PESK_Geothermie.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "gui/TBorlexButton.h"

#include <QFile>
#include <QPlainTextEdit>

namespace PESKGeothermieWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;

// The callback runs for both databases, and the archive gets no objects. In the working database "
// gs" and "gs " trim to the same code, so the statistics must give gs = 2 and ms = 1, although ms
// is stored first.
void BuildDatabases(const QString& workFolder, const QString& archiveFolder)
{
    BuildFolderDatabases(workFolder, {u"W00001"_s}, archiveFolder, {u"TK5917"_s}, [](TPJO_Database& database, bool work) {
        if (!work)
            return;
        TObjectDatabaseAccess access(database);
        PrepareType(access, u"KRU2"_s, u"W00001"_s);
        TRows layers;
        for (const QString& code : {u"ms"_s, u" gs"_s, u"gs "_s})
            layers.append(std::map<QString, QString>{{u"PETH1"_s, code}});
        StoreObject(access, u"W00001"_s, 1, u"KRU2"_s, {{u"LONGNAME"_s, u"Well"_s}}, {{u"KRU2SVDA"_s, layers}});
    });
}

TEST(PESKGeothermieWindow, TheStatisticsOfPETH1GoIntoTheChosenFile)
{
    TBorlexWindowDriver driver;
    const auto [workFolder, archiveFolder] = StartWithWorkAndArchive(driver, BuildDatabases);
    ASSERT_FALSE(HasFatalFailure());
    // Only the archive's configuration asks for the portal.
    driver.Stop();
    // Written into the section of the working database while the program is stopped, so that the
    // next start reads it. The archive's section stays without the parameter, which is why the
    // command is missing on that node and offered on the other.
    TExtIniFile(driver.ProgramDataFolder() + u"BORLEX.INI"_s).WriteString(u"Work"_s, u"PESKGEOTHERMIE"_s, u"1"_s);
    driver.Start();
    driver.ExpandNode({u"Databases"_s, u"Archiv"_s});
    EXPECT_FALSE(driver.Offers(LocalizedString(9270)));
    driver.ExpandNode({u"Databases"_s, u"Work"_s});
    ASSERT_TRUE(driver.Offers(LocalizedString(9270)));

    const QString file = driver.Folder() + u"peth.csv"_s;
    // The handler is registered before the click that opens the window, and in the same way the
    // file dialog's answer is set before the click on the statistics button. Registered later,
    // they would find the dialogs already waiting for input.
    driver.OnWindow<TMeth_PESK_Geothermie>([&](TMeth_PESK_Geothermie& form) {
        EXPECT_EQ(form.windowTitle(), u"PESK Geothermie Portal"_s);
        EXPECT_TRUE(form.MemoWhere()->toPlainText().startsWith(u"(GEOLPOS<>0) AND (S1MAXDEPTH>=35)"_s));
        EXPECT_FALSE(form.BTStat()->toolTip().isEmpty());
        EXPECT_FALSE(form.BTExport()->toolTip().isEmpty());
        driver.OnFileDialog(file);
        driver.Click(form.BTStat());
        driver.Click(form, u"ButtonOK"_s);
    });
    driver.ClickCommand(LocalizedString(9270));
    // Without this check the test could pass over a window that never opened, since the
    // expectations in its handler would then not run.
    driver.ExpectAllWindowsSeen();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The window writes with the list separator of the environment, so the expected text asks for
    // the same one instead of assuming a semicolon.
    const QString separator = QString(Ext_ListSeparator());
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              u"gs"_s + separator + u"2"_s + separator + u"\r\nms"_s + separator + u"1"_s + separator + u"\r\n"_s);
}

} // namespace PESKGeothermieWindowTest
