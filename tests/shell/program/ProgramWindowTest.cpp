// The main window's own controls as a user meets them: the file and info menus, the help button
// and key, the graphics buttons, and where message boxes appear.
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "database/TW_DatabaseTrace.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TDlgShowProtokoll.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "shell/ui/mainwindow/TSplashForm.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace ProgramWindowTestDetail {

// The captions of a menu's entries (separators left out).
QStringList Captions(const QMenu& menu)
{
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            captions.append(action->text());
    }
    return captions;
}

// Clicks the entry of the open menu.
void ChooseEntry(TBorlexWindowDriver& driver, QMenu& menu, const QString& objectName)
{
    ASSERT_TRUE(driver.WaitFor([&menu] { return menu.isVisible(); }, 3000)) << "the menu did not open";
    for (QAction* action : menu.actions()) {
        if (action->objectName() == objectName) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            driver.Settle();
            return;
        }
    }
    ADD_FAILURE() << "the menu has no " << objectName.toStdString();
}

// The notice that the help is not installed: over the window, not at its edge.
void ExpectHelpNoticeOverTheWindow(TBorlexWindowDriver& driver)
{
    driver.OnWindow(
        u"the help notice"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [&driver](QWidget& box) {
            EXPECT_TRUE(static_cast<QMessageBox&>(box).text().contains(LocalizedString(3658).left(20)));
            const QRect window = driver.Window().frameGeometry();
            EXPECT_TRUE(window.contains(box.frameGeometry().center()))
                << "box at " << box.x() << "," << box.y();
            EXPECT_GT(box.x(), window.x() + window.width() / 4) << "the box sits at the window's left edge";
            driver.Dismiss(box);
        });
}

} // namespace ProgramWindowTestDetail

using namespace ProgramWindowTestDetail;

// The file menu opens from its label and its button and offers what this version has: the
// project history, the help and the end of the program.
TEST(ProgramWindow, FileMenuOpensTheProjectsOfTheHistory)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    // An opened project goes into the history; its database is closed again.
    driver.ExpandNode({u"Databases"_s, u"Borlex"_s, u"New project"_s});
    driver.SelectNode({u"Databases"_s, u"Borlex"_s});
    driver.ClickCommand(u"Close database"_s);
    ASSERT_FALSE(BorlexConfig()->ProjectHistoryList().isEmpty());

    QMenu* menu = window.FilePopup();
    QTest::mouseClick(window.findChild<QLabel*>(u"HLbFile"_s), Qt::LeftButton);
    ASSERT_TRUE(driver.WaitFor([menu] { return menu->isVisible(); }, 3000));
    EXPECT_EQ(Captions(*menu), (QStringList{u"1 -  New project"_s, LocalizedString(3447) + u" Borlex..."_s,
                                            LocalizedString(1665).section(u'\t', 0, 0)}));
    QTest::keyClick(menu, Qt::Key_Escape);

    driver.Click(window.findChild<QToolButton*>(u"BT_Filemenu"_s));
    ChooseEntry(driver, *menu, u"CmdFileHist1"_s);
    EXPECT_EQ(driver.SelectedPath(), (QStringList{u"Databases"_s, u"Borlex"_s, u"New project"_s}));
    EXPECT_EQ(driver.ChildCaptions({u"Databases"_s, u"Borlex"_s, u"New project"_s}),
              (QStringList{u"Objects"_s, u"Measurement points"_s}));

    ExpectHelpNoticeOverTheWindow(driver);
    driver.Click(window.findChild<QToolButton*>(u"BT_Filemenu"_s));
    ChooseEntry(driver, *menu, u"CmdFileHelp"_s);
    driver.ExpectAllWindowsSeen();

    driver.Click(window.findChild<QToolButton*>(u"BT_Filemenu"_s));
    ChooseEntry(driver, *menu, u"CmdFileClose"_s);
    EXPECT_FALSE(window.isVisible()) << "Exit closes the main window";
}

// F1 and the help button: the notice that the help is not installed, over the window.
TEST(ProgramWindow, HelpKeyAndButtonShowTheNoticeOverTheWindow)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    driver.SelectNode({u"Databases"_s});
    ExpectHelpNoticeOverTheWindow(driver);
    QTest::keyClick(window.DB_TreeView(), Qt::Key_F1);
    driver.ExpectAllWindowsSeen();
    ExpectHelpNoticeOverTheWindow(driver);
    driver.Click(window.findChild<QToolButton*>(u"BT_Help"_s));
    driver.ExpectAllWindowsSeen();
}

// The info menu: the information window and the SQL protocol, started after a question and shown
// with the statements of what ran meanwhile.
TEST(ProgramWindow, InfoMenuShowsTheInformationAndTheSqlProtocol)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    QToolButton* info = window.findChild<QToolButton*>(u"BT_Info"_s);
    QMenu* menu = window.InfoPopup();

    driver.OnWindow<TSplashForm>([&driver](TSplashForm& form) {
        EXPECT_TRUE(form.AsInfo());
        driver.Dismiss(form);
    });
    driver.Click(info);
    ChooseEntry(driver, *menu, u"CmdInfoToBorlex"_s);
    driver.ExpectAllWindowsSeen();

    driver.OnMessageBox({}, u"Yes"_s);
    driver.Click(info);
    ChooseEntry(driver, *menu, u"CmdInfoSQL"_s);
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(DatabaseTraceActive());
    driver.SelectNode({u"Databases"_s, u"Borlex"_s});
    driver.ClickCommand(u"Close database"_s);
    driver.ClickCommand(u"Open database"_s);

    QStringList shown;
    driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& dialog) {
        for (const QWidget* child : dialog.findChildren<QWidget*>()) {
            const QVariant text = child->property("plainText");
            if (text.isValid())
                shown.append(text.toString());
        }
        driver.Dismiss(dialog);
    });
    driver.Click(info);
    EXPECT_EQ(Captions(*menu).value(1), LocalizedString(3077) + u"..."_s);
    ChooseEntry(driver, *menu, u"CmdInfoSQL"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(DatabaseTraceActive());
    EXPECT_TRUE(shown.join(u' ').contains(u"LOCPRMGR"_s, Qt::CaseInsensitive))
        << "the protocol lists the statements";
}

// Alt+I and Alt+S do what the info menu's entries do, with the menu closed.
TEST(ProgramWindow, InfoKeysDoWhatTheirEntriesDo)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    driver.SelectNode({u"Databases"_s});
    ASSERT_FALSE(window.InfoPopup()->isVisible());

    driver.OnWindow<TSplashForm>([&driver](TSplashForm& form) {
        EXPECT_TRUE(form.AsInfo());
        driver.Dismiss(form);
    });
    // The keys go to the active main window, as a user's do.
    const auto press = [&](Qt::Key key) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.DB_TreeView(), key, Qt::AltModifier);
    };
    press(Qt::Key_I);
    driver.Settle();
    driver.ExpectAllWindowsSeen();

    driver.OnMessageBox({}, u"Yes"_s);
    press(Qt::Key_S);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(DatabaseTraceActive());

    bool shown = false;
    driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& dialog) {
        shown = true;
        driver.Dismiss(dialog);
    });
    press(Qt::Key_S);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(DatabaseTraceActive());
}

// An error that leaves an event handler (of any kind) is shown in the error dialog, and the program
// goes on.
TEST(ProgramWindow, ErrorsThatLeaveAnEventHandlerAreShownAndTheProgramGoesOn)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const std::function<void()> failures[] = {
        [] { throw EBorlexError::CreateStr(u"A failure of the program's own"_s); },
        [] { throw std::runtime_error("A failure of a library"); },
        [] { throw 42; },
    };
    const QString expected[] = {u"A failure of the program's own"_s, u"A failure of a library"_s,
                                LocalizedString(10251)};
    for (size_t i = 0; i < std::size(failures); ++i) {
        QStringList lines;
        driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
        QTimer::singleShot(0, &window, failures[i]);
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(lines.value(0), expected[i]);
    }
    EXPECT_TRUE(window.isVisible());
    driver.SelectNode({u"Databases"_s, u"Borlex"_s});
    EXPECT_TRUE(driver.Offers(u"Close database"_s)) << "the window still works";
}

// The graphics buttons start a window this version does not have: disabled, with the reason.
TEST(ProgramWindow, GraphicsButtonsAreDisabledWithTheReason)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    driver.SelectNode({u"Databases"_s, u"Borlex"_s});
    for (const QString& name : {u"TB_Graph"_s, u"TB_QV"_s}) {
        const QToolButton* button = window.findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled()) << name.toStdString();
        EXPECT_TRUE(button->toolTip().contains(LocalizedString(10250))) << name.toStdString();
    }
}

// The window as the README shows it: a connection of the user's own beside the default database,
// a project open, the commands of the selected database. Written to the test artefacts.
TEST(ProgramWindow, PictureForTheReadme)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    CreateDatabaseWithProject(driver, u"Site survey"_s, driver.Folder() + u"site-survey.db"_s,
                              u"Harbour wall"_s, u"HW2026"_s);
    driver.ExpandNode({u"Databases"_s, u"Borlex"_s, u"New project"_s});
    driver.SelectNode({u"Databases"_s, u"Site survey"_s});
    driver.ExpectAllWindowsSeen();
    const QString file = driver.SaveScreenshot(u"borlex-main-window.png"_s);
    const QImage picture(file);
    EXPECT_EQ(picture.size(), window.size());
}
