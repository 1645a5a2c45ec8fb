// "Send data by email" with the graphics window's layout, from the click in the real main window:
// with a layout open in the graphics window the page's "Send current layout." box is enabled, and
// ticked it puts the layout into an archive of its own beside the data, which the mail program
// gets; without the window the box stays disabled. The archives are read back with python3's
// zipfile.
#include "PublishWalkSteps.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_OutsideTools.h"

#include "export/ui/publish/TMeth_Publication.h"
#include "export/ui/publish/TWFRM_PublicationMethodSendData.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"

#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PublishWalkSteps;

namespace SendDataLayoutWalkTestDetail {

const QString MailSiteName = u"Mail site"_s;
const QString MailProjectName = u"Pit 9"_s;

QString Python(const QString& script, const QStringList& arguments)
{
    const TOutsideToolRun run = RunOutsideTool(u"python3"_s, QStringList{u"-c"_s, script} + arguments);
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return run.Output.trimmed();
}

// The files the mail program was handed ("--attach" and the file), in their order.
QStringList Attached(const QStringList& arguments)
{
    QStringList files;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == u"--attach"_s)
            files.append(arguments[i + 1]);
    return files;
}

// The method "Send data by email" chosen on the project's node; the page shown for it.
TWFRM_PublicationMethodSendData* ChooseSendData(TBorlexWindowDriver& driver, TMeth_Publication& window)
{
    QListWidget& list = *window.MethodList();
    ClickMethod(driver, list, LocalizedString(5359));
    return ShownFrame<TWFRM_PublicationMethodSendData>(window);
}

} // namespace SendDataLayoutWalkTestDetail

using namespace SendDataLayoutWalkTestDetail;

TEST(SendDataLayoutWalk, TheOpenLayoutGoesAlongInAnArchiveOfItsOwn)
{
    TBorlexWindowDriver driver;
    driver.Start();
    QString whyNot;
    ASSERT_TRUE(OpenDatabaseWithProject(driver, TTestBackend::SQLite, MailSiteName, u"borlex_test_export_mail"_s,
                                        MailProjectName, u"MAIL09"_s, whyNot))
        << whyNot.toStdString();
    const QStringList project{u"Databases"_s, MailSiteName, MailProjectName};

    // Without the graphics window there is no layout to send.
    driver.SelectNode(project);
    driver.OnWindow<TMeth_Publication>([&](TMeth_Publication& window) {
        TWFRM_PublicationMethodSendData* page = ChooseSendData(driver, window);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->CBLayout()->isEnabled());
        driver.Click(window.ButtonClose());
    });
    driver.ClickCommand(LocalizedString(2277));
    driver.ExpectAllWindowsSeen();

    TGraphicsWindowSteps steps(driver);
    steps.Open();
    steps.OpenInstalledLayout(u"BOREHOLE_LOG_CURVE.WLO"_s);
    const QString layoutDescription = steps.Graphic().Description();

    // The mail program as the desktop starts it, recorded.
    QStringList handed;
    const TMailProgramLauncher previous =
        SetMailProgramLauncher([&handed](const QString& program, const QStringList& arguments) {
            EXPECT_EQ(program, u"xdg-email"_s);
            handed = arguments;
            return TMailProgramRun{true, 0};
        });
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    QStringList received;
    driver.SelectNode(project);
    driver.OnWindow<TMeth_Publication>([&](TMeth_Publication& window) {
        TWFRM_PublicationMethodSendData* page = ChooseSendData(driver, window);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->CBLayout()->isEnabled()) << "the graphics window hands over its layout";
        EXPECT_FALSE(page->CBLayout()->isChecked());
        driver.Click(page->CBLayout());
        driver.Settle();
        EXPECT_TRUE(page->CBLayout()->isChecked());
        ASSERT_TRUE(window.ButtonExecute()->isEnabled());
        driver.OnMessageBox([](const QString&) {});
        driver.Click(window.ButtonExecute());
        // The archives stay until the program ends; copied here as the mail program reads them.
        for (const QString& file : Attached(handed)) {
            const QString copy = copies.filePath(QFileInfo(file).fileName());
            EXPECT_TRUE(QFile::copy(file, copy)) << file.toStdString();
            received.append(copy);
        }
        driver.Click(window.ButtonClose());
    });
    driver.ClickCommand(LocalizedString(2277));
    driver.ExpectAllWindowsSeen();
    SetMailProgramLauncher(previous);

    // The project's data first, then the layout: one entry, the layout stored as a document.
    ASSERT_EQ(received.size(), 2) << handed.join(u' ').toStdString();
    EXPECT_EQ(QFileInfo(received[0]).fileName(), MailProjectName + u".ZIP"_s);
    const QString entries = Python(u"import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
                                   "assert z.testzip() is None\nprint(';'.join(z.namelist()))"_s,
                                   {received[1]});
    ASSERT_FALSE(entries.contains(u';'));
    EXPECT_TRUE(entries.endsWith(u".WLO"_s)) << entries.toStdString();
    EXPECT_EQ(QFileInfo(received[1]).completeBaseName(), QFileInfo(entries).completeBaseName());
    Python(u"import sys, zipfile\nzipfile.ZipFile(sys.argv[1]).extract(sys.argv[2], sys.argv[3])"_s,
           {received[1], entries, copies.path()});
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->ReadFromFile(copies.filePath(entries));
    EXPECT_TRUE(reread->IsLayout());
    EXPECT_EQ(reread->Description(), layoutDescription);
    steps.CloseWindow();
    driver.ExpectAllWindowsSeen();
}
