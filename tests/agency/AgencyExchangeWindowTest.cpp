// The exchange frame from the click in the real main window: "Archivbestand aktualisieren" on the
// query node of a working database, the archive chosen in the list, OK, the protocol window; and
// "In Archivbestand verschieben" on the same node. The rows are read back afterwards.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "DictionaryFileSupport.h"
#include "TBorlexWindowDriver.h"

#include "dictionaries/TW_DictionarySystemLoader.h"

#include "agency/ui/TMeth_JOPH_UpdateArchive.h"
#include "agency/ui/TMeth_KWEP_ImportExtData.h"
#include "agency/ui/TMeth_KWEP_MoveToArchive.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "gui/TBorlexListView.h"
#include "gui/TDlgShowProtokoll.h"
#include "gui/TBorlexTreeView.h"
#include "shell/objectmanager/TWOMDB_Objects.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidgetItem>

namespace AgencyExchangeWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;

// The working database (project TK5917, two boreholes, command rights 15 and 16 for every user)
// and the archive (project TK5917, the archive copy of the first borehole), as SQLite files.
void BuildDatabases(const QString& workFolder, const QString& archiveFolder)
{
    // SQLite creates a missing database file but no missing folder, so both folders are made
    // before the first connection opens.
    QDir().mkpath(workFolder);
    QDir().mkpath(archiveFolder);
    QString whyNot;
    {
        // The inner braces end the setup connection before the archive is opened and before the
        // program starts on the same files. The access object is declared after the database it
        // refers to and so is destroyed before it.
        TPJO_Database work(FDC_DataBase, u"WorkSetup"_s);
        ASSERT_TRUE(OpenTestConnection(work, TTestBackend::SQLite, workFolder, whyNot)) << whyNot.toStdString();
        BuildExchangeSchema(work, {u"WK5917"_s});
        TObjectDatabaseAccess access(work);
        PrepareTypes(access, u"WK5917"_s);
        // On sheet 5917 (cs2cs: 8.5833E 50.05N -> 3470159.1 5545923.6 in zone 3, Bessel).
        StoreObject(access, u"WK5917"_s, 1, u"ABDBKWEP"_s,
                    {{u"LONGNAME"_s, u"Edited B1"_s}, {u"DVIDNR"_s, u"4711"_s}, {u"ARNUM"_s, u"1"_s},
                     {u"XCOORD"_s, u"3470159.1"_s}, {u"YCOORD"_s, u"5545923.6"_s}},
                    {{u"KWEPST"_s, {{{u"STAND"_s, u"checked"_s}}}}});
        // The two boreholes take opposite paths. Number 4711 and archive number 1 exist in the
        // archive too, so B1 can be updated but not moved. Number 4712 and archive number 2 are
        // unknown there, so B2 cannot be updated but can be moved.
        StoreObject(access, u"WK5917"_s, 2, u"ABDBKWEP"_s,
                    {{u"LONGNAME"_s, u"New B2"_s}, {u"DVIDNR"_s, u"4712"_s}, {u"ARNUM"_s, u"2"_s},
                     {u"XCOORD"_s, u"3470159.1"_s}, {u"YCOORD"_s, u"5545923.6"_s}});
        work.ExecuteSQL(u"CREATE TABLE BORLEX_SYS_RIGHTS (RIGHT_ID INTEGER, DB_USER VARCHAR(30), "
                        "RIGHT_TYPE INTEGER, RIGHT_OPT INTEGER, RIGHT_VAL VARCHAR(254), "
                        "RIGHT_DES VARCHAR(254), RIGHT_SEL VARCHAR(254))"_s);
        work.ExecuteSQL(u"INSERT INTO BORLEX_SYS_RIGHTS VALUES (1, 'ALLUSERS', 9, 0, '15', 'archive', '')"_s);
        work.ExecuteSQL(u"INSERT INTO BORLEX_SYS_RIGHTS VALUES (2, 'ALLUSERS', 9, 0, '16', 'archive', '')"_s);
    }
    {
        TPJO_Database archive(FDC_DataBase, u"ArchiveSetup"_s);
        ASSERT_TRUE(OpenTestConnection(archive, TTestBackend::SQLite, archiveFolder, whyNot))
            << whyNot.toStdString();
        BuildExchangeSchema(archive, {u"TK5917"_s});
        TObjectDatabaseAccess access(archive);
        PrepareTypes(access, u"TK5917"_s);
        // The copy is object 5 here and object 1 in the working database; only DVIDNR 4711 and
        // ARNUM 1 agree. An update that matched by object number would miss it, which is why the
        // rows are read back with LOCID = 5.
        StoreObject(access, u"TK5917"_s, 5, u"ABDBKWEP"_s,
                    {{u"LONGNAME"_s, u"Archive B1"_s}, {u"DVIDNR"_s, u"4711"_s}, {u"ARNUM"_s, u"1"_s}},
                    {{u"KWEPST"_s, {{{u"STAND"_s, u"old"_s}}}}});
    }
}

TEST(AgencyExchangeWindow, TheArchiveUpdateAndTheMoveRunFromTheQueryNodeAndShowTheirProtocol)
{
    TBorlexWindowDriver driver;
    const auto [workFolder, archiveFolder] = StartWithWorkAndArchive(driver, BuildDatabases);
    // An ASSERT that fails inside a called function leaves only that function, so the test has to
    // ask for the failure itself before it goes on.
    ASSERT_FALSE(HasFatalFailure());
    InstallExchangeTypes({u"BL55817"_s, u"BL55897"_s});
    ASSERT_FALSE(HasFatalFailure());
    // The archive is offered once it is open.
    driver.ExpandNode({u"Databases"_s, u"Archiv"_s});
    const QStringList all = AllObjectsOf(driver, u"WK5917"_s);
    ASSERT_FALSE(all.isEmpty());

    driver.SelectNode(all);
    QStringList shown;
    // The handler is registered before the command is clicked, because the form opens during that
    // click. The same holds for the protocol handler inside it, which has to wait before OK is
    // clicked.
    driver.OnWindow<TMeth_KWEP_ImportExtData>([&](TMeth_KWEP_ImportExtData& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(9114));
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        ChooseDatabase(form.DBListView(), u"Archiv"_s);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& protocol) {
            // The memo is split into lines so that the checks below compare whole lines. If the
            // memo is not found, the list stays empty and those checks fail.
            if (auto* memo = protocol.findChild<QPlainTextEdit*>(u"Memo1"_s))
                shown = memo->toPlainText().split(u'\n');
            driver.Click(protocol, u"ButtonOK"_s);
        });
        driver.Click(form.ButtonOK());
        // The update form is still open after its run and is closed with Cancel. The move form
        // further down gets no such click after its OK.
        driver.Click(form, u"ButtonCancel"_s);
    });
    driver.ClickCommand(LocalizedString(9114));
    driver.ExpectAllWindowsSeen();
    // The protocol names the borehole as the working database does, "Edited B1", not with the
    // archive's former "Archive B1".
    EXPECT_TRUE(shown.contains(u"DVIDNR: 4711  (Edited B1)"_s)) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"DVIDNR: 4712  (New B2)"_s)) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"Übernahme erfolgreich."_s));
    EXPECT_TRUE(shown.contains(u"Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"_s));
    EXPECT_EQ(Rows(archiveFolder, u"SELECT LONGNAME FROM BORLEX_LOC_KWEPSTM WHERE LOCID = 5"_s),
              QStringList{u"Edited B1"_s});
    // One expected row means that the detail rows were replaced: had "checked" been added beside
    // "old", two rows would come back.
    EXPECT_EQ(Rows(archiveFolder, u"SELECT STAND FROM BORLEX_LOC_KWEPST WHERE LOCID = 5"_s),
              QStringList{u"checked"_s});

    // The move: the first borehole's number is in the archive's project already, the second moves
    // and leaves the working database. The archive's query of the sheet's project is open: it runs
    // again afterwards and shows the moved borehole.
    const QStringList archiveObjects = ObjectsNodeOf(driver, u"Archiv"_s, u"TK5917"_s);
    ASSERT_FALSE(archiveObjects.isEmpty());
    const QStringList archiveAll = ChildContaining(driver, archiveObjects, u"All"_s);
    ASSERT_FALSE(archiveAll.isEmpty());
    driver.ExpandNode(archiveAll);
    // The state before the move is the baseline. "Edited B1" shows that the archive already has
    // the update, and the missing "New B2" makes sure that its later appearance comes from the
    // move.
    const QString before = driver.ChildCaptions(archiveAll).join(u'|');
    EXPECT_TRUE(before.contains(u"Edited B1"_s)) << before.toStdString();
    EXPECT_FALSE(before.contains(u"New B2"_s)) << before.toStdString();
    driver.SelectNode(all);
    // Emptied so that lines left from the update's protocol cannot satisfy the checks on the
    // move's protocol.
    shown.clear();
    driver.OnWindow<TMeth_KWEP_MoveToArchive>([&](TMeth_KWEP_MoveToArchive& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(9119));
        ChooseDatabase(form.DBListView(), u"Archiv"_s);
        driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& protocol) {
            if (auto* memo = protocol.findChild<QPlainTextEdit*>(u"Memo1"_s))
                shown = memo->toPlainText().split(u'\n');
            driver.Click(protocol, u"ButtonOK"_s);
        });
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(9119));
    driver.ExpectAllWindowsSeen();
    // Archive number 1 is the ARNUM of B1, already held by object 5 in TK5917. The refusal
    // concerns that borehole alone: the same run still reports a success for B2.
    EXPECT_TRUE(shown.contains(u"Die Archivnummer 1 ist im Zielprojekt mit der Kennung TK5917 bereits vorhanden!"_s))
        << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"Übertragung erfolgreich."_s)) << shown.join(u" | "_s).toStdString();
    // Sorted by LOCID, the moved borehole comes after object 5, so it got a higher number in the
    // archive than the 2 it had in the working database.
    EXPECT_EQ(Rows(archiveFolder, u"SELECT LONGNAME FROM BORLEX_LOC_KWEPSTM ORDER BY LOCID"_s),
              (QStringList{u"Edited B1"_s, u"New B2"_s}));
    // B1 was refused and therefore has to remain; only a borehole that arrived in the archive is
    // deleted here.
    EXPECT_EQ(Rows(workFolder, u"SELECT LONGNAME FROM BORLEX_LOC_KWEPSTM ORDER BY LOCID"_s),
              QStringList{u"Edited B1"_s});
    // The captions are read without expanding the node again, so the working query must have been
    // refreshed by the move itself.
    EXPECT_FALSE(driver.ChildCaptions(all).join(u'|').contains(u"New B2"_s));
    const QString after = driver.ChildCaptions(archiveAll).join(u'|');
    EXPECT_TRUE(after.contains(u"New B2"_s)) << after.toStdString();
}


// A message box's text without the line breaks and blanks its wrapping moves.
QString Flat(const QString& text)
{
    // Blanks go as well as line breaks, because wrapping may put a break where a blank was: "a b"
    // and "a\nb" both become "ab". Both sides of a comparison have to pass through here.
    return QString(text).remove(u'\r').remove(u'\n').remove(u' ');
}

// The function returns void because ASSERT_NE needs that. A missing row ends only this function,
// not the calling test.
void ToggleRow(TBorlexCxTreeList* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    ASSERT_NE(item, nullptr);
    // The action cell becomes current (clicked beside its check box), and the space key ticks it.
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    // A click on the check box itself would already change the tick, and the space key would then
    // change it back. The point three pixels from the right edge avoids the box.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 3, cell.center().y()));
    QTest::keyClick(list->viewport(), Qt::Key_Space);
}

TEST(AgencyExchangeWindow, LayerVersionsAreChosenRunAndTheProtocolIsSavedAsShown)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    const QString workFolder = driver.Folder() + u"work"_s;
    const QString archiveFolder = driver.Folder() + u"archive"_s;
    QDir().mkpath(workFolder);
    QDir().mkpath(archiveFolder);
    QString whyNot;
    // "Leer": an archive of the same types without any of the boreholes.
    const QString emptyFolder = driver.Folder() + u"empty"_s;
    QDir().mkpath(emptyFolder);
    for (const QString& folder : {workFolder, archiveFolder, emptyFolder}) {
        TPJO_Database database(FDC_DataBase, u"Setup"_s);
        ASSERT_TRUE(OpenTestConnection(database, TTestBackend::SQLite, folder, whyNot)) << whyNot.toStdString();
        BuildExchangeSchema(database, {u"W00001"_s});
        TObjectDatabaseAccess access(database);
        PrepareTypes(access, u"W00001"_s);
        // Three cases come from two versions on each side: ERST is in both with different layers
        // (S and X), SV02 only in the working database, SV03 only in the archive. The third
        // database gets schema and types but no borehole.
        if (folder == workFolder)
            StoreSep3Borehole(access, u"W00001"_s, 1, u"G1"_s, {{u"ERST"_s, {u"S"_s}}, {u"SV02"_s, {u"T"_s}}});
        else if (folder == archiveFolder)
            StoreSep3Borehole(access, u"W00001"_s, 7, u"G1"_s, {{u"ERST"_s, {u"X"_s}}, {u"SV03"_s, {u"Y"_s}}});
    }
    // The databases are registered while the program is stopped, so that its next start finds the
    // entries.
    RegisterDatabases(driver, workFolder, archiveFolder);
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        // The command with text 9114 opens TMeth_KWEP_ImportExtData in the test above, but
        // TMeth_JOPH_UpdateArchive here, where these two entries are set.
        ini.WriteString(u"SpecialFunctions"_s, u"NetworkKWEP"_s, u"0"_s);
        ini.WriteString(u"SpecialFunctions"_s, u"NetworkYIRM"_s, u"1"_s);
        RegisterFolderDatabase(ini, u"Leer"_s, emptyFolder);
    }
    driver.Start();
    InstallExchangeTypes({u"SHDGK5"_s, u"SHDGK5R"_s});
    ASSERT_FALSE(HasFatalFailure());
    driver.ExpandNode({u"Databases"_s, u"Archiv"_s});
    driver.ExpandNode({u"Databases"_s, u"Leer"_s});
    const QStringList all = AllObjectsOf(driver, u"W00001"_s);
    ASSERT_FALSE(all.isEmpty());

    driver.SelectNode(all);
    const QString saved = driver.Folder() + u"versions.txt"_s;
    QString memo;
    driver.OnWindow<TMeth_JOPH_UpdateArchive>([&](TMeth_JOPH_UpdateArchive& form) {
        EXPECT_TRUE(form.PanSelectArchive()->isVisible());
        EXPECT_FALSE(form.BtnDBOk()->isEnabled());
        // An archive without matching boreholes: the message, and back to the choice.
        ChooseDatabase(form.DBListView(), u"Leer"_s);
        QString none;
        driver.OnMessageBox([&](const QString& text) { none = text; });
        driver.Click(form.BtnDBOk());
        EXPECT_EQ(Flat(none), Flat(LocalizedString(9347)));
        EXPECT_TRUE(form.PanSelectArchive()->isVisible());
        EXPECT_FALSE(form.PanUpdateOptions()->isVisible());
        ChooseDatabase(form.DBListView(), u"Archiv"_s);
        driver.Click(form.BtnDBOk());
        ASSERT_TRUE(form.PanUpdateOptions()->isVisible());
        TBorlexCxTreeList* list = form.CompareVersionList();
        ASSERT_EQ(list->topLevelItemCount(), 3);
        QStringList rows;
        // Each row becomes "action|archive version|working version|tick". The tick is 2 for
        // Qt::Checked, and "-" where the cell has no check state at all; checkState alone would
        // return 0 there, the same as for an empty box. "|SV03||-" is thus a version only the
        // archive has, with no action and nothing to tick.
        for (int i = 0; i < 3; ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            rows.append(row->text(0) + u'|' + row->text(1) + u'|' + row->text(2) + u'|' +
                        (row->data(0, Qt::CheckStateRole).isValid() ? QString::number(row->checkState(0)) : u"-"_s));
        }
        EXPECT_EQ(rows, (QStringList{LocalizedString(1735) + u"|ERST|ERST|2"_s, LocalizedString(1436) + u"||SV02|2"_s,
                                     u"|SV03||-"_s}));
        // Nothing ticked: the message, and the choice stays.
        ToggleRow(list, 0);
        ToggleRow(list, 1);
        QString message;
        driver.OnMessageBox([&](const QString& text) { message = text; });
        driver.Click(form.BtnOptOk());
        EXPECT_EQ(Flat(message), Flat(LocalizedString(9346)));
        EXPECT_TRUE(list->isVisible());
        // Rows 0 and 1 came up ticked, so the first toggles took the ticks away and these bring
        // them back (2, 0, 2). Row 2 has no box and is left alone.
        ToggleRow(list, 0);
        ToggleRow(list, 1);
        driver.Click(form.BtnOptOk());
        ASSERT_TRUE(form.MemoProtokoll()->isVisible());
        memo = form.MemoProtokoll()->toPlainText();
        EXPECT_EQ(form.BtnOptOk()->text(), LocalizedString(1374));
        // After the run the same button carries text 1374 and saves the protocol. Its next click
        // opens the file dialog, so the answer has to be registered first.
        driver.OnFileDialog(saved);
        driver.Click(form.BtnOptOk());
        driver.Click(form, u"BtnOptCancel"_s);
    });
    driver.ClickCommand(LocalizedString(9114));
    driver.ExpectAllWindowsSeen();
    // Both lines are searched as one string, which also checks that they follow each other in this
    // order.
    EXPECT_TRUE(memo.contains(u"ERST: In Archivdatenbank ausgetauscht\nSV02: Der Archivdatenbank hinzugefügt"_s))
        << memo.toStdString();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so its bytes are compared as they are: CR LF for each
    // line break, one more at the end, and Latin-1, where the "ü" takes a single byte.
    EXPECT_EQ(file.readAll(), (QString(memo).replace(u"\n"_s, u"\r\n"_s) + u"\r\n"_s).toLatin1());
    // ERST now holds the working layer S instead of X and keeps its place before SV03. SV03 is
    // untouched, and SV02 was added behind both with the highest INTV.
    EXPECT_EQ(Rows(archiveFolder, u"SELECT S.INTGRUPPE, D.PETRO FROM BORLEX_LOC_S3SCHTIT S JOIN BORLEX_LOC_S3SCHDAT D "
                                  "ON D.LOCID = S.LOCID AND D.INTV = S.INTV ORDER BY S.INTV"_s),
              (QStringList{u"ERST|S"_s, u"SV03|Y"_s, u"SV02|T"_s}));
}

} // namespace AgencyExchangeWindowTest
