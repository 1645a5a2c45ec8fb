// The project conversion and the map-sheet move from the click, through the real main window:
// two databases of the main INI file, the command switched on in its special functions; the rows
// are read back with sqlite3.
#include "../AgencyWindowSupport.h"
#include "../mapsheets/MapSheetFixture.h"
#include "../sep3/ProjectConversionFixture.h"
#include "ButtonHintCheck.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"

#include "agency/ui/TImportQueriesDlg.h"
#include "agency/ui/TKRUV_ImpExt.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgShowProtokoll.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace AgencyProjectWindowsTest {

using namespace Qt::StringLiterals;

// A SQLite database file below the driver's folder, made with the program's tables.
QString MakeDatabase(TBorlexWindowDriver& driver, const QString& name,
                     const std::function<void(TPJO_Database&)>& prepare)
{
    // Every database file of these tests is called test.db, so each one gets a folder of its own;
    // Rows relies on that name.
    const QString folder = driver.Folder() + name;
    EXPECT_TRUE(QDir().mkpath(folder));
    TPJO_Database database(FDC_DataBase, name + u"Setup"_s);
    QString whyNot;
    // EXPECT is used as the function returns a value; after a failed connection prepare is still
    // called, and the test is already marked as failed.
    EXPECT_TRUE(OpenTestConnection(database, TTestBackend::SQLite, folder, whyNot)) << whyNot.toStdString();
    prepare(database);
    return folder;
}

// The main INI file registers the two databases (the first with extra lines) and switches the
// special function on; the program is started again on it.
void RestartWith(TBorlexWindowDriver& driver, const QStringList& names, const QStringList& folders,
                 const QStringList& firstExtra, const QString& specialFunction)
{
    // The program is stopped before its INI file is changed, so the next start reads the new
    // entries.
    driver.Stop();
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        QStringList list;
        // The entries are numbered from 1, each naming the section that is written for it below.
        for (qsizetype i = 0; i < names.size(); ++i)
            list.append(QString::number(i + 1) + u'=' + names[i]);
        ini.WriteSectionValues(u"SystemDataBases"_s, list);
        for (qsizetype i = 0; i < names.size(); ++i) {
            QStringList lines{u"FireDACConnection="_s +
                              TestConnectionString(TTestBackend::SQLite, folders[i])};
            // Only the first database gets the extra lines, so the order of names matters to the
            // caller.
            if (i == 0)
                lines += firstExtra;
            ini.WriteSectionValues(names[i], lines);
        }
        // The block around the INI object ends after this, before the program is started again.
        ini.WriteSectionValues(u"SpecialFunctions"_s, QStringList{specialFunction + u"=1"_s});
    }
    driver.KeepMainWindowActive(true);
    const TBorlexOM& window = driver.Start();
    EXPECT_EQ(window.StartupError(), QString());
}

TWClass_Database* RegisteredDatabase(const QString& name)
{
    // Gives null both when there is no application database list and when the name is not
    // registered; callers check for that.
    TWClass_Databases* databases = ApplicationDatabases();
    return databases ? databases->FindDataBaseItem(name) : nullptr;
}

QStringList Rows(const QString& folder, const QString& sql)
{
    return DatabaseClientRows(TTestBackend::SQLite, folder + u"/test.db"_s, sql);
}

QString ChildWith(TBorlexWindowDriver& driver, const QStringList& path, const QString& text)
{
    // The captions hold more than the id, so a node is found by a part of its text. The first
    // match is taken.
    for (const QString& caption : driver.ChildCaptions(path))
        if (caption.contains(text))
            return caption;
    ADD_FAILURE() << "no child with " << text.toStdString() << ": "
                  << driver.ChildCaptions(path).join(u", "_s).toStdString();
    // The empty caption lets the test continue after the recorded failure, which lists the
    // captions that were there.
    return QString();
}

TEST(AgencyProjectWindows, TheMapSheetMoveRunsFromTheAgencyDatabaseNode)
{
    using namespace MapSheetFixture;
    TBorlexWindowDriver driver;
    driver.Start();
    const QString agency = MakeDatabase(driver, u"agency"_s, [](TPJO_Database& database) {
        database.TABLES_CheckSystemTables(true);
        AddAgencyTypes(database);
        AddTestProject(database, u"MB0345"_s);
    });
    const QString outside = MakeDatabase(driver, u"outside"_s, [](TPJO_Database& database) {
        database.TABLES_CheckSystemTables(true);
        AddAgencyTypes(database);
        AddTestProject(database, u"PRJ001"_s);
    });
    // Agency comes first and so receives LocCreateProc=KRUV; Outside has just its connection.
    RestartWith(driver, {u"Agency"_s, u"Outside"_s}, {agency, outside}, {u"LocCreateProc=KRUV"_s},
                u"NetworkPESKB"_s);
    // The agency's types are installed in the system library as at the agency.
    {
        auto types = AgencyTypes();
        ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
        for (const QString& type : {u"KRUVSTV1"_s, u"KRUVSTV2"_s, u"ANDERS01"_s})
            SystemObjectTypeDefinitions()->AddObjectTypeDef(*types, type);
    }
    const QStringList agencyPath{u"Databases"_s, u"Agency"_s};
    const QStringList outsidePath{u"Databases"_s, u"Outside"_s};
    driver.ExpandNode(agencyPath);
    // Expanding the project nodes opens the projects. PRJ001 has to be open to be offered, and
    // MB0345 is opened to show that the agency's own project is still left out.
    driver.ExpandNode(agencyPath + QStringList{ChildWith(driver, agencyPath, u"MB0345"_s)});
    driver.ExpandNode(outsidePath);
    driver.ExpandNode(outsidePath + QStringList{ChildWith(driver, outsidePath, u"PRJ001"_s)});
    TWClass_Database* source = RegisteredDatabase(u"Outside"_s);
    ASSERT_NE(source, nullptr);
    // The two boreholes differ in type and in the text of the sheet: "0345" is accepted, while
    // "345" is reported as not matching the coordinates. One is to move and one to stay.
    StoreBorehole(*source, u"PRJ001"_s,
                  {1, u"KRUVSTV1"_s, u"B1"_s, u"0345"_s, Sheet345H, Sheet345R, QString(), {}});
    StoreBorehole(*source, u"PRJ001"_s,
                  {7, u"KRUVSTV2"_s, u"B7"_s, u"345"_s, Sheet345H, Sheet345R, QString(), {}});

    driver.SelectNode(agencyPath);
    // Filled inside the window handlers and checked after the command, so both lists live outside
    // the handlers.
    QStringList offered;
    QStringList protocol;
    // The handlers are registered before the command is clicked, because the windows open during
    // that click. They are written in the order in which the windows are expected.
    driver.OnWindow<TKRUV_ImpExt>([&](TKRUV_ImpExt& window) {
        auto* list = window.findChild<QListWidget*>(u"PrjList"_s);
        // ASSERT leaves only this handler, not the test; the empty list of offers then fails the
        // comparison below.
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            offered.append(list->item(i)->text());
        EXPECT_EQ(ButtonsThatSayNothing(window), QStringList());
        auto* ok = window.findChild<QPushButton*>(u"ButtonOK"_s);
        // OK is disabled until a project is selected.
        EXPECT_FALSE(ok->isEnabled());
        if (list->count() > 0) {
            // The rectangle of an item is given in the coordinates of the viewport, so the click
            // goes there and not to the list widget itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            EXPECT_TRUE(ok->isEnabled());
            driver.Click(ok);
        }
        // Clicked after the move as well as when nothing was offered, so the handler does not
        // leave the window waiting.
        driver.Click(window, u"ButtonCancel"_s);
    });
    driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& dialog) {
        if (auto* memo = dialog.findChild<QPlainTextEdit*>())
            protocol = memo->toPlainText().split(u'\n');
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(9016));
    // A handler whose window did not appear would otherwise go unnoticed, as its checks would
    // simply not run.
    driver.ExpectAllWindowsSeen();
    // The agency's own open project is not offered.
    EXPECT_EQ(offered, QStringList{u"PRJ001  Site PRJ001"_s});
    EXPECT_TRUE(protocol.contains(u"B1 [0001][KRUVSTV1]: wurde importiert nach: MB0345"_s))
        << protocol.join(u'|').toStdString();
    EXPECT_TRUE(
        protocol.contains(u"B7 [0007][KRUVSTV2]: Koordinaten liegen nicht auf der eingegebenen TK25."_s));
    // The databases are read from their files: B1 is in the agency under its new type, and number
    // 7 alone is left outside.
    EXPECT_EQ(Rows(agency, u"SELECT PRJ_ID, LONGNAME, LOCTYPE FROM BORLEX_LOC_LOCREG"_s),
              QStringList{u"MB0345|B1|KRUVSTV2"_s});
    EXPECT_EQ(Rows(outside, u"SELECT LOCID FROM BORLEX_LOC_LOCREG"_s), QStringList{u"7"_s});
}

TEST(AgencyProjectWindows, TheProjectConversionTakesItsSourceDraggedFromTheTree)
{
    using namespace ProjectConversionFixture;
    TBorlexWindowDriver driver;
    driver.Start();
    // The definitions are loaded here and passed to PrepareDatabase, so it does not have to fall
    // back on the system's.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
    const QString target = MakeDatabase(
        driver, u"target"_s, [&](TPJO_Database& database) { PrepareDatabase(database, definitions.get()); });
    const QString source = MakeDatabase(driver, u"source"_s, [&](TPJO_Database& database) {
        PrepareDatabase(database, definitions.get());
        AddTestProject(database, u"PRJ001"_s);
        AddTestProject(database, u"PRJ002"_s);
    });
    // Target is registered first and Source second, with no extra lines for either.
    RestartWith(driver, {u"Target"_s, u"Source"_s}, {target, source}, {}, u"DBSep3Convert"_s);
    const QStringList targetPath{u"Databases"_s, u"Target"_s};
    const QStringList sourcePath{u"Databases"_s, u"Source"_s};
    driver.ExpandNode(targetPath);
    driver.ExpandNode(sourcePath);
    TWClass_Database* sourceDatabase = RegisteredDatabase(u"Source"_s);
    ASSERT_NE(sourceDatabase, nullptr);
    StoreSep1Borehole(*sourceDatabase, u"PRJ001"_s, 1, u"Bohrung 1"_s);
    StoreSep1Borehole(*sourceDatabase, u"PRJ001"_s, 2, u"12a-b7"_s);
    StoreSep1Borehole(*sourceDatabase, u"PRJ002"_s, 1, u"Bohrung 21"_s);
    WriteStandardConfiguration();
    const QString lists = driver.Folder() + u"lists/"_s;
    ASSERT_TRUE(QDir().mkpath(lists));
    {
        // The block closes the file, so its content is on disk before the window reads it. The
        // lines end with LF alone.
        QFile file(lists + u"projects.txt"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PROJEKTE\nPRJ_ID\nPRJ001\nPRJ002\n");
    }

    // The command is called with the target selected; the source is named later by dragging its
    // node.
    driver.SelectNode(targetPath);
    driver.ClickCommand(LocalizedString(2450));
    TImportQueriesDlg* window = nullptr;
    // This window stays open after the command, so it is looked up among the live forms instead of
    // being handled by OnWindow. The pointer stays null if there is none.
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* found = dynamic_cast<TImportQueriesDlg*>(form))
            window = found;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ButtonsThatSayNothing(*window), QStringList());
    // The prefix of the copy by name prefix takes nothing the run would drop.
    auto* prefix = window->findChild<QLineEdit*>(u"Edt_Praefix"_s);
    EXPECT_FALSE(prefix->isEnabled());
    EXPECT_EQ(prefix->toolTip(), NotBuiltHint());
    auto* start = window->findChild<QPushButton*>(u"Btn_OK"_s);
    EXPECT_FALSE(start->isEnabled());
    // The answer to the file dialog is set up before the click that opens the dialog.
    driver.OnFileDialog(lists + u"projects.txt"_s);
    driver.Click(*window, u"BtDB"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window->findChild<QLabel*>(u"Lab_Selected"_s)->text(),
              u"PROJEKTE.PRJ_ID: 2 "_s + LocalizedString(2991));
    // The list is loaded, but a source database is still missing, so the run cannot be started
    // yet.
    EXPECT_FALSE(start->isEnabled());

    driver.SelectNode(sourcePath);
    auto* field = window->findChild<QLineEdit*>(u"Edt_SrcDatabase"_s);
    // The drag starts from the selected node, so the source node has to be selected just before.
    ASSERT_TRUE(AgencyWindowSupport::DragSelectedNodeOnto(driver, field));
    EXPECT_EQ(field->text(), u"Source"_s);
    EXPECT_TRUE(start->isEnabled());
    // The list names two projects and PRJ001 has two boreholes. The typed project drops PRJ002 and
    // the pattern drops "12a-b7", which leaves "Bohrung 1" as the single row expected below.
    driver.Type(*window, u"Edt_Projekt"_s, u"prj001"_s);
    driver.Type(*window, u"Mem_Excludes"_s, u"12?-B*"_s);
    driver.Click(start);
    driver.ExpectAllWindowsSeen();

    EXPECT_EQ(Rows(target, u"SELECT PRJ_ID, LOCID, LONGNAME, LOCTYPE FROM BORLEX_LOC_LOCREG"_s),
              QStringList{u"PRJ001|1|Bohrung 1|ABDBSEP3"_s});
    // The protocol is written next to the list file, not into a folder chosen separately.
    QFile protocol(lists + u"PRJ001.txt"_s);
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    // The file is opened without text translation and readLine keeps the line break, so CR LF can
    // be checked here.
    EXPECT_TRUE(protocol.readLine().startsWith("S3ConvProtokoll: 1.1\r\n"));
    EXPECT_FALSE(QFile::exists(lists + u"PRJ002.txt"_s));
}

} // namespace AgencyProjectWindowsTest
