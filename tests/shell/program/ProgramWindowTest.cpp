// The main window's own controls as a user meets them: the file and info menus, the help button
// and key, the graphics buttons, and where message boxes appear.
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TW_GuidePictures.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LanguageRegistryHook.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "gui/TBorlexCxDateEdit.h"
#include "gui/TBorlexCxLocalize.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgShowProtokoll.h"
#include "help/ui/TDlg_BorlexHelp.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "shell/ui/mainwindow/TSplashForm.h"
#include "sql/TW_DatabaseTrace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <utility>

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

// Opens the file menu from its button and chooses the entry of the submenu.
void ChooseSubmenuEntry(TBorlexWindowDriver& driver, TBorlexOM& window, const QString& submenu,
                        const QString& objectName)
{
    QMenu* menu = window.FilePopup();
    driver.Click(window.findChild<QToolButton*>(u"BT_Filemenu"_s));
    ASSERT_TRUE(driver.WaitFor([menu] { return menu->isVisible(); }, 3000)) << "the menu did not open";
    QAction* parent = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == submenu)
            parent = action;
    }
    ASSERT_NE(parent, nullptr) << "the file menu has no " << submenu.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(parent).center());
    QMenu* sub = parent->menu();
    ASSERT_TRUE(driver.WaitFor([sub] { return sub->isVisible(); }, 3000)) << "the submenu did not open";
    ChooseEntry(driver, *sub, objectName);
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

// The topic the help window shows now; -1 when no help window shows.
int32_t ShownHelpTopic()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* help = dynamic_cast<TDlg_BorlexHelp*>(widget); help && help->isVisible())
            return help->ShownHelpID();
    return -1;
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
    QStringList expected{u"1 -  New project"_s,
                         LocalizedString(4319) + u" ("_s + LocalizedString(4316) + u')'};
    if (menu->findChild<QMenu*>(u"CmdUnitSystemsMenu"_s))
        expected.append(LocalizedString(8385));
    expected << LocalizedString(3447) + u" Borlex..."_s << LocalizedString(1665).section(u'\t', 0, 0);
    EXPECT_EQ(Captions(*menu), expected);
    QTest::keyClick(menu, Qt::Key_Escape);

    driver.Click(window.findChild<QToolButton*>(u"BT_Filemenu"_s));
    ChooseEntry(driver, *menu, u"CmdFileHist1"_s);
    EXPECT_EQ(driver.SelectedPath(), (QStringList{u"Databases"_s, u"Borlex"_s, u"New project"_s}));
    EXPECT_EQ(driver.ChildCaptions({u"Databases"_s, u"Borlex"_s, u"New project"_s}),
              (QStringList{u"Objects"_s, u"Measurement points"_s}));

    driver.Click(window.findChild<QToolButton*>(u"BT_Filemenu"_s));
    ChooseEntry(driver, *menu, u"CmdFileHelp"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ShownHelpTopic(), 56);

    driver.Click(window.findChild<QToolButton*>(u"BT_Filemenu"_s));
    ChooseEntry(driver, *menu, u"CmdFileClose"_s);
    EXPECT_FALSE(window.isVisible()) << "Exit closes the main window";
}

// F1 and the help button open the help window at the general topic; without a local help folder
// they show the notice that the help is not installed, over the window.
TEST(ProgramWindow, HelpKeyAndButtonShowTheHelpOrTheNoticeOverTheWindow)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    driver.SelectNode({u"Databases"_s});
    QTest::keyClick(window.DB_TreeView(), Qt::Key_F1);
    driver.Settle();
    EXPECT_EQ(ShownHelpTopic(), 56);
    QTest::keyClick(window.DB_TreeView(), Qt::Key_F1, Qt::AltModifier);
    driver.Settle();
    EXPECT_EQ(ShownHelpTopic(), -1) << "Alt+F1 hides the help window";
    driver.Click(window.findChild<QToolButton*>(u"BT_Help"_s));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ShownHelpTopic(), 56);

    QTest::keyClick(window.DB_TreeView(), Qt::Key_F1, Qt::AltModifier);
    driver.Settle();
    driver.Activate(window.DB_TreeView());
    BorlexConfig()->SetLocalRTF(QString());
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
// Both start the graphics window, which this build has: enabled, with their hints and pictures.
TEST(ProgramWindow, GraphicsButtonsAreEnabledWithTheirHints)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    driver.SelectNode({u"Databases"_s, u"Borlex"_s});
    for (const auto& [name, hint] : {std::pair{u"TB_Graph"_s, 1001}, std::pair{u"TB_QV"_s, 3557}}) {
        const QToolButton* button = window.findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << name.toStdString();
        EXPECT_EQ(button->toolTip(), LocalizedString(static_cast<uint16_t>(hint))) << name.toStdString();
        EXPECT_FALSE(button->icon().isNull()) << name.toStdString();
    }
}

// The window as the guide shows it: a connection of the user's own beside the default database,
// a project open, the commands of the selected database.
TEST(ProgramWindow, PictureForTheGuide)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    CreateDatabaseWithProject(driver, u"Site survey"_s, driver.Folder() + u"site-survey.db"_s,
                              u"Harbour wall"_s, u"HW2026"_s);
    driver.ExpandNode({u"Databases"_s, u"Borlex"_s, u"New project"_s});
    driver.SelectNode({u"Databases"_s, u"Site survey"_s});
    driver.ExpectAllWindowsSeen();
    const QString file = SaveGuidePicture(u"databases-and-projects.png"_s, window);
    const QImage picture(file);
    EXPECT_EQ(picture.size(), window.size());
}

// With an empty history the file menu begins with the language; the language chosen is stored as
// its tag and the window, the trees and the controls' own texts follow each switch.
TEST(ProgramWindow, TheLanguageMenuSwitchesTheUserInterface)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    ASSERT_TRUE(BorlexConfig()->ProjectHistoryList().isEmpty());
    window.WOM_FileMenuPopup();
    QMenu* menu = window.FilePopup();
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().first()->objectName(), u"CmdFileLanguage"_s);
    EXPECT_EQ(menu->findChild<QAction*>(u"CmdFileHistBreak"_s), nullptr);
    QMenu* languages = menu->actions().first()->menu();
    ASSERT_NE(languages, nullptr);
    const QList<QAction*> items = languages->actions();
    ASSERT_EQ(items.size(), 8);
    const int tags[] = {7, 9, 12, 25, 16, 31, 10, 22};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(items[i]->data().toInt(), tags[i]) << i;

    // A line edit's own menu follows the texts of the table.
    const auto copyText = [&] {
        QLineEdit probe;
        std::unique_ptr<QMenu> own(probe.createStandardContextMenu());
        const QString key = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
        for (QAction* action : own->actions()) {
            if (!key.isEmpty() && action->text().endsWith(u'\t' + key))
                return action->text().section(u'\t', 0, 0);
        }
        return QString();
    };
    for (const auto& [item, tag] :
         {std::pair{u"CmdFileLanguage1"_s, 7}, std::pair{u"CmdFileLanguage2"_s, 9},
          std::pair{u"CmdFileLanguage1"_s, 7}, std::pair{u"CmdFileLanguage7"_s, 10}}) {
        SCOPED_TRACE(item.toStdString());
        ChooseSubmenuEntry(driver, window, u"CmdFileLanguage"_s, item);
        EXPECT_EQ(ReadLanguageRegistryInteger(QString::fromUtf16(UserLanguageValueName)),
                  std::optional<int32_t>(tag));
        EXPECT_EQ(UserLanguage(), UserLanguageFromPrimaryLanguageID(tag));
        EXPECT_EQ(window.MainPageControl()->tabText(0), LocalizedString(2424));
        EXPECT_EQ(copyText(), LocalizedString(1669).section(u' ', 0, 0));
        EXPECT_EQ(LocalizedCxText(u"&Copy"_s), LocalizedString(1669).section(u' ', 0, 0));
        EXPECT_EQ(LocalizedCxText(u"<No data to display>"_s), u'<' + LocalizedString(4717) + u'>');
        // The installed translator answers the controls.
        EXPECT_EQ(QCoreApplication::translate("QDateTimeEdit", "(Custom...)"),
                  u'(' + LocalizedString(4721) + u"...)"_s);
        window.WOM_FileMenuPopup();
        // The language entry names the chosen language in it (Spanish has no texts of its own yet).
        const QString named = tag == 7 ? u"(Deutsch)"_s : tag == 9 ? u"(English)"_s : u"(Spanish)"_s;
        EXPECT_TRUE(menu->actions().first()->text().endsWith(named))
            << menu->actions().first()->text().toStdString();
    }
    // The tests read English texts.
    ChooseSubmenuEntry(driver, window, u"CmdFileLanguage"_s, u"CmdFileLanguage2"_s);
    EXPECT_EQ(UserLanguage(), UserLanguageFromPrimaryLanguageID(9));
}

// A history entry of a database that is gone names it.
TEST(ProgramWindow, AHistoryEntryOfAMissingDatabaseIsReported)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    BorlexConfig()->ProjectHistoryList() = QStringList{u"1,Gone database,1,Pit 7"_s};
    QString shown;
    driver.OnMessageBox([&](const QString& text) { shown = text; });
    driver.Click(window.findChild<QToolButton*>(u"BT_Filemenu"_s));
    ChooseEntry(driver, *window.FilePopup(), u"CmdFileHist1"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(shown.simplified(), LocalizedStringFmt(2354, {u"Gone database"_s}).simplified());
}

// The unit-system submenu lists the unit systems with the current one checked; without unit
// groups it is not offered.
TEST(ProgramWindow, TheUnitSystemMenuFollowsTheUnitConversion)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    window.WOM_FileMenuPopup();
    QMenu* menu = window.FilePopup();
    QAction* unitSystems = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"CmdUnitSystems"_s)
            unitSystems = action;
    }
    ASSERT_NE(unitSystems, nullptr) << "the default unit conversion has unit groups";
    const TWClass_UnitSystems* list = UnitSystemsHolder()->UnitSystems();
    ASSERT_EQ(unitSystems->menu()->actions().size(), list->UnitSystemCount());
    ChooseSubmenuEntry(driver, window, u"CmdUnitSystems"_s, u"CmdUnitSystem1"_s);
    EXPECT_EQ(CurrentUserUnitSystemGUID(), list->GetGUID(1));
    EXPECT_EQ(ExtReg_ReadString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, QString()),
              list->GetGUID(1));
    window.WOM_FileMenuPopup();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"CmdUnitSystems"_s) {
            EXPECT_TRUE(action->menu()->actions().at(1)->isChecked());
            EXPECT_FALSE(action->menu()->actions().at(0)->isChecked());
        }
    }
    SetCurrentUserUnitSystemGUID(QString());

    // Without a unit conversion there are no unit groups: no submenu and no separator.
    const QString library = BorlexConfig()->ConfigSystem()->SyslibFolder();
    FreeUnitConversionSystem();
    window.WOM_FileMenuPopup();
    QStringList names;
    for (const QAction* action : menu->actions())
        names.append(action->objectName());
    EXPECT_EQ(names, (QStringList{u"CmdFileLanguage"_s, u"CmdFileLanguageBreak"_s, u"CmdFileHelp"_s,
                                  u"CmdFileHelpBreak"_s, u"CmdFileClose"_s}));
    LoadUnitConversionSystem(library);
}

// Stopping the SQL protocol with the exception log on shows the database lines, then the marked
// lines of the exception log.
TEST(ProgramWindow, TheSqlProtocolShowsTheExceptionLogAfterTheStatements)
{
    TBorlexWindowDriver driver;
    driver.Start();
    BorlexConfig()->WriteString(u"SpecialFunctions"_s, u"ExceptionLog"_s, u"1"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    ASSERT_TRUE(BorlexConfig()->ConfigSpecialFunctions()->ExceptionLog());
    QToolButton* info = window.findChild<QToolButton*>(u"BT_Info"_s);
    driver.OnMessageBox({}, u"Yes"_s);
    driver.Click(info);
    ChooseEntry(driver, *window.InfoPopup(), u"CmdInfoSQL"_s);
    driver.ExpectAllWindowsSeen();
    ASSERT_NE(ErrorModuleList(), nullptr) << "the exception log runs with the protocol";
    driver.SelectNode({u"Databases"_s, u"Borlex"_s});
    if (driver.Offers(u"Close database"_s))
        driver.ClickCommand(u"Close database"_s);
    driver.ClickCommand(u"Open database"_s);
    ErrorModuleList()->append(u"the error shown meanwhile"_s);

    QString shown;
    driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& dialog) {
        for (const QWidget* child : dialog.findChildren<QWidget*>()) {
            const QVariant text = child->property("plainText");
            if (text.isValid())
                shown += text.toString();
        }
        driver.Dismiss(dialog);
    });
    driver.Click(info);
    ChooseEntry(driver, *window.InfoPopup(), u"CmdInfoSQL"_s);
    driver.ExpectAllWindowsSeen();
    const qsizetype statement = shown.indexOf(u"LOCPRMGR"_s, 0, Qt::CaseInsensitive);
    const qsizetype marker = shown.indexOf(QString(30, u'_') + u"ExceptionLog"_s + QString(30, u'_'));
    const qsizetype error = shown.indexOf(u"the error shown meanwhile"_s);
    EXPECT_GE(statement, 0);
    EXPECT_GT(marker, statement);
    EXPECT_GT(error, marker);
    EXPECT_EQ(ErrorModuleList(), nullptr);
}

// The date words: Easter Sunday of this year whatever the case, and the "jd" date by the clock.
TEST(ProgramWindow, DateFieldsTakeTheDateWords)
{
    TBorlexCxDateEdit edit;
    edit.show();
    const auto type = [&](const QString& text) {
        edit.SetValue(0);
        edit.setFocus();
        QTest::keyClicks(&edit, text);
        return edit.date();
    };
    const int year = QDate::currentDate().year();
    QDate easter;
    ASSERT_TRUE(SpecialDateWordToDate(u"OSTERN"_s, easter));
    EXPECT_EQ(easter.year(), year);
    EXPECT_EQ(easter.dayOfWeek(), Qt::Sunday);
    EXPECT_EQ(type(u"ostern"_s), easter);
    const struct
    {
        QDate Today;
        QDate Expected;
    } cases[] = {{QDate(2026, 1, 3), QDate(2026, 1, 3)},
                 {QDate(2026, 1, 1), QDate(2026, 1, 3)},
                 {QDate(2026, 1, 4), QDate(2027, 1, 3)},
                 {QDate(2026, 12, 31), QDate(2027, 1, 3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Today.toString(Qt::ISODate).toStdString());
        const TDateWordClock previous = SetDateWordClock([&c] { return c.Today; });
        EXPECT_EQ(type(u"jd"_s), c.Expected);
        QDate date;
        ASSERT_TRUE(SpecialDateWordToDate(u"Pfingsten"_s, date));
        EXPECT_EQ(date, SpecialDateWordToDate(u"ostern"_s, easter) ? easter.addDays(49) : QDate());
        SetDateWordClock(previous);
    }
    // Known Easter Sundays.
    for (const auto& [today, sunday] :
         {std::pair{QDate(2024, 6, 1), QDate(2024, 3, 31)}, std::pair{QDate(2025, 6, 1), QDate(2025, 4, 20)},
          std::pair{QDate(2038, 6, 1), QDate(2038, 4, 25)}}) {
        const TDateWordClock previous = SetDateWordClock([today = today] { return today; });
        QDate date;
        EXPECT_TRUE(SpecialDateWordToDate(u"Ostern"_s, date));
        EXPECT_EQ(date, sunday);
        SetDateWordClock(previous);
    }
    QDate untouched(2000, 1, 1);
    EXPECT_FALSE(SpecialDateWordToDate(u"Weihnachten"_s, untouched));
    EXPECT_EQ(untouched, QDate(2000, 1, 1));
}
