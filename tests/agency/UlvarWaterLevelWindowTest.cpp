// The Ulvar exchange from an object-query node and the water-level import from a database node,
// from the click in the real main window; the rows and files are checked afterwards.
#include "AgencyWindowSupport.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"
#include "UlvarWaterLevelFixture.h"

#include "agency/ui/TConnectUlvarDlg.h"
#include "agency/ui/TMeth_PlenkImportWst.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgShowProtokoll.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "shell/objectmanager/TWOMDB_Database.h"

#include <QTabBar>
#include <QTest>

namespace UlvarWaterLevelWindowTest {

using namespace UlvarWaterLevelFixture;
using namespace AgencyWindowSupport;

// A SQLite database in the folder with the wells' type, the data types and the SEP3 filters; the
// wells of the map, each with a filter (INVID and transponder) and one casing pipe.
void BuildDatabase(const QString& folder, const std::map<int32_t, QString>& wells)
{
    // SQLite creates a missing database file but not its directory, so the folder has to exist
    // before the connection is opened.
    QDir().mkpath(folder);
    QString whyNot;
    TPJO_Database work(FDC_DataBase, u"WorkSetup"_s);
    // ASSERT_TRUE only leaves this void function, not the test. The caller has to ask
    // HasFatalFailure() before it goes on with a half-built database.
    ASSERT_TRUE(OpenTestConnection(work, TTestBackend::SQLite, folder, whyNot)) << whyNot.toStdString();
    work.TABLES_CheckSystemTables(true);
    // The definitions are needed twice, for the type's entry in the database and again for
    // OBJECT_PrepareObjectType, so they stay alive until the end of the function.
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> source = WellDefinitions();
    work.LOCTYPE_AddToDatabase(u"ULVBRUN"_s, *source);
    AddTestProject(work, u"P00001"_s);
    work.MEASUREMENTS_LoadSystemData();
    AddFilterDataType(work, u"WST"_s, {u"WASSPROK"_s, u"WASSPNHN"_s, u"TW"_s, u"GEPRUEFT:C"_s});
    AddFilterDataType(work, u"WAS"_s, {u"PH"_s, u"LF"_s});
    // The only filter of the water-level import here: number 4711, tolerance 0.05, reference
    // height 45.0. Any other number in an import file finds no measuring point.
    AddS3Filters(work, {{u"4711"_s, u"P000010001FIL001"_s, u"0.05"_s, u"45.0"_s}});
    TObjectDatabaseAccess access(work);
    access.OBJECT_PrepareObjectType(u"ULVBRUN"_s, source.get(), u"P00001"_s,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    for (const auto& [id, transponder] : wells) {
        // Project, well number padded to four digits, filter number: id 1 gives P000010001FIL001,
        // the same INVID that the filter 4711 above refers to. Both have to be built alike, or the
        // wells and the measuring points no longer match.
        const QString invid = u"P00001"_s + QString::number(id).rightJustified(4, u'0') + u"FIL001"_s;
        StoreObject(
            access, u"P00001"_s, id, u"ULVBRUN"_s,
            {{u"SHORTNAME"_s, u"100"_s + QString::number(id)},
             {u"LONGNAME"_s, u"Brunnen "_s + QString::number(id)},
             {u"ORT"_s, u"Mülheim"_s}},
            {{u"ASBFILTR"_s, {{{u"INVID"_s, invid}, {u"MKZ"_s, transponder}}}},
             {u"ASBROHRE"_s, {{{u"INVID"_s, invid}, {u"ELMAT"_s, u"PVC"_s}, {u"ELEND"_s, u"16"_s}}}}});
    }
}

// The program with the database registered under the name and the keys of SpecialFunctions.
QString StartWithDatabase(TBorlexWindowDriver& driver, const QString& name,
                          const std::map<int32_t, QString>& wells,
                          const std::map<QString, QString>& specialFunctions)
{
    // The program runs once and is stopped before its settings are edited; the start further down
    // is the one that works with the new database entry and keys.
    driver.Start();
    driver.Stop();
    const QString folder = driver.Folder() + u"work"_s;
    BuildDatabase(folder, wells);
    // Passes on a failed ASSERT of BuildDatabase. The empty folder is no result to work with, so
    // the tests check HasFatalFailure() themselves right after this call.
    if (::testing::Test::HasFatalFailure())
        return {};
    TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
    QStringList databases;
    ini.ReadSectionValues(u"SystemDataBases"_s, databases);
    // Entries have the form number=name, so an empty list gets "1=RUR" and a list of two gets
    // "3=RUR". The whole section is written back, which keeps the entries that were there before.
    databases.append(QString::number(databases.size() + 1) + u'=' + name);
    ini.WriteSectionValues(u"SystemDataBases"_s, databases);
    // The connection stands in a section called like the database, so this name and the one in the
    // list above have to be equal.
    ini.WriteString(name, u"FireDACConnection"_s, TestConnectionString(TTestBackend::SQLite, folder));
    for (const auto& [key, value] : specialFunctions)
        ini.WriteString(u"SpecialFunctions"_s, key, value);
    driver.Start();
    // The wells' type as an installation brings it.
    if (SystemObjectTypeDefinitions() && !SystemObjectTypeDefinitions()->HasObjectType(u"ULVBRUN"_s))
        SystemObjectTypeDefinitions()->AddObjectTypeDef(*WellDefinitions(), u"ULVBRUN"_s);
    // A failure here is not fatal: the folder is still returned and HasFatalFailure() of the
    // caller stays false.
    EXPECT_NE(SystemObjectTypeDefinitions(), nullptr);
    return folder;
}

// Changes the page by a mouse click on the middle of its tab, the way a user does, instead of
// setting the index of the page control.
void ClickPage(TBorlexPageControl* pages, int index)
{
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

TEST(UlvarWaterLevelWindow, WaterLevelsAreReadAndImportedFromTheDatabaseNode)
{
    TBorlexWindowDriver driver;
    // The map of wells is empty: this import finds its measuring points in the filter table alone,
    // so the row 4711 from BuildDatabase is enough.
    const QString folder = StartWithDatabase(driver, u"RUR"_s, {}, {{u"NetworkPlenk"_s, u"true"_s}});
    ASSERT_FALSE(HasFatalFailure());
    // Opened by expanding it; the user holds the command's right 27 in this database.
    auto* node = dynamic_cast<TWOMDB_Database*>(
        TBorlexTreeView::NodeData(driver.ExpandNode({u"Databases"_s, u"RUR"_s})));
    // The cast gives null for a node of another class, and the database behind the node is used in
    // the next line, so both are checked first.
    ASSERT_TRUE(node && node->PPJO_Database());
    node->PPJO_Database()->UserRights()->AddRight(9, QString(), u"27"_s);
    // Leaves the node and comes back, so that the node is selected anew with the right already
    // granted before the command is looked for.
    driver.SelectNode({u"Databases"_s});
    driver.SelectNode({u"Databases"_s, u"RUR"_s});
    ASSERT_TRUE(driver.Offers(LocalizedString(7125)));
    QStringList shown;
    QString question;
    // Set before ClickCommand below, because the form is operated while that call is still
    // running. The texts gathered in the handlers are compared after it has returned.
    driver.OnWindow<TMeth_PlenkImportWst>([&](TMeth_PlenkImportWst& form) {
        EXPECT_EQ(form.windowTitle(), u"Import von Wasserständen"_s);
        EXPECT_FALSE(form.BtImport()->isEnabled());
        EXPECT_TRUE(form.RBIgnore()->isChecked());
        EXPECT_FALSE(form.BtImport()->toolTip().isEmpty());
        EXPECT_FALSE(form.BtClose()->toolTip().isEmpty());
        // The answer to the file dialog has to be ready before F2 in the edit field opens the
        // dialog.
        driver.OnFileDialog(FixturePath(u"waterlevels_levels.dat"_s));
        form.EdSelectFile()->setFocus();
        QTest::keyClick(form.EdSelectFile(), Qt::Key_F2);
        // Two lines of the number 4711 and one of 9999; at this point they are only read, nothing
        // is assigned to a filter yet.
        EXPECT_EQ(form.LBRecCount()->text(), u"3 data records were loaded"_s);
        EXPECT_EQ(form.EdSelectFile()->text(), FixturePath(u"waterlevels_levels.dat"_s));
        EXPECT_TRUE(form.BtImport()->isEnabled());
        // One click on the import button brings up first a question and then the protocol, so both
        // handlers are set before it.
        driver.OnMessageBox([&](const QString& text) { question = text; });
        driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& protocol) {
            shown = ProtocolLines(protocol);
            driver.Click(protocol, u"ButtonOK"_s);
        });
        driver.Click(form.BtImport());
        driver.Click(form.BtClose());
    });
    driver.ClickCommand(LocalizedString(7125));
    // The expectations inside the handlers count only if their windows really opened; this call
    // covers the case that one never appeared.
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question, LocalizedString(5839));
    // Of the three records read, the two of 4711 are stored; 9999 has no filter and leaves only
    // its message in the protocol.
    EXPECT_TRUE(shown.contains(u"New data records: 2"_s)) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"The measurement point '9999' could not be found!: "_s));
    EXPECT_EQ(
        Rows(folder, u"SELECT INVID, SMPDATE, SMPTIME FROM BORLEX_MES_MESREG ORDER BY SMPDATE"_s).size(), 2);
    // DISTINCT folds the two samples into one row, which shows that both went to the same filter.
    EXPECT_EQ(Rows(folder, u"SELECT DISTINCT INVID, INV_TYPE FROM BORLEX_MES_MESREG"_s),
              QStringList{u"P000010001FIL001|FIL"_s});
}

TEST(UlvarWaterLevelWindow, TheUlvarExportAndBothImportsRunFromTheQueryNode)
{
    TBorlexWindowDriver driver;
    // Well 1 starts without a transponder and well 3 with T3, so the later steps can show a number
    // being filled in and another one staying as it is.
    const QString folder = StartWithDatabase(driver, u"Work"_s, {{1, QString()}, {3, u"T3"_s}},
                                             {{u"NetworkOrlenhain"_s, u"1"_s}});
    ASSERT_FALSE(HasFatalFailure());
    const QStringList all = AllObjectsOf(driver, u"P00001"_s);
    ASSERT_FALSE(all.isEmpty());
    driver.SelectNode(all);
    const QString exported = driver.Folder() + u"stamm.txt"_s;
    QString message;
    QStringList shown;
    QStringList fieldProtocol;
    // The installation's import definition of the field measurements.
    QDir().mkpath(driver.ProgramDataFolder() + u"CONFIG"_s);
    // QFile::copy neither creates the target folder nor overwrites an existing file, hence the
    // mkpath before it and the check of its result.
    ASSERT_TRUE(QFile::copy(FixturePath(u"ulvar_definition_WAS.xml"_s),
                            driver.ProgramDataFolder() + u"CONFIG/Ulvar_FeldMessung_ImportWAS.xml"_s));
    driver.OnWindow<TConnectUlvarDlg>([&](TConnectUlvarDlg& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(7753));
        EXPECT_EQ(form.PageControl()->currentIndex(), 0);
        // Before a file is chosen, each action has its button disabled and a placeholder in angle
        // brackets as its file name.
        for (int a = 0; a < TConnectUlvarDlg::uaActionCount; ++a) {
            const auto action = static_cast<TConnectUlvarDlg::TUlvarAction>(a);
            EXPECT_FALSE(form.OKButton(action)->isEnabled());
            EXPECT_EQ(form.FileLabel(action)->text(), u'<' + LocalizedString(2454) + u'>');
            EXPECT_FALSE(form.ChooseButton(action)->toolTip().isEmpty());
        }
        driver.OnFileDialog(exported);
        driver.Click(form.ChooseButton(TConnectUlvarDlg::uaExportGenerals));
        EXPECT_TRUE(form.OKButton(TConnectUlvarDlg::uaExportGenerals)->isEnabled());
        driver.OnMessageBox([&](const QString& text) { message = text; });
        driver.Click(form.OKButton(TConnectUlvarDlg::uaExportGenerals));

        // The export is finished before the imports on this page run, so the exported file still
        // shows the wells as BuildDatabase stored them.
        ClickPage(form.PageControl(), 1);
        driver.OnFileDialog(FixturePath(u"ulvar_field_values.txt"_s));
        driver.Click(form.ChooseButton(TConnectUlvarDlg::uaImportFieldValues));
        // Both imports end in the same kind of protocol window. Each handler is set just before
        // its own click, so that the lines land in the right list.
        driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& protocol) {
            fieldProtocol = ProtocolLines(protocol);
            driver.Click(protocol, u"ButtonOK"_s);
        });
        driver.Click(form.OKButton(TConnectUlvarDlg::uaImportFieldValues));
        driver.OnFileDialog(FixturePath(u"ulvar_transponders.txt"_s));
        driver.Click(form.ChooseButton(TConnectUlvarDlg::uaImportTransponders));
        driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& protocol) {
            shown = ProtocolLines(protocol);
            driver.Click(protocol, u"ButtonOK"_s);
        });
        driver.Click(form.OKButton(TConnectUlvarDlg::uaImportTransponders));
        driver.Click(form, u"ButtonCancel"_s);
    });
    driver.ClickCommand(LocalizedString(7753));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, u"Es wurden Daten für 2 Messstellen exportiert!"_s);
    // The exported file is in windows-1252; it is converted to UTF-8 so that the umlaut in
    // "Mülheim" can be compared.
    const TOutsideToolRun iconv =
        RunOutsideTool(u"iconv"_s, {u"-f"_s, u"windows-1252"_s, u"-t"_s, u"utf-8"_s, exported});
    ASSERT_TRUE(OutsideToolSucceeded(iconv));
    // Each line holds short name, transponder, long name, place and, after two empty columns,
    // material and ELEND of the casing. Lines end with CR LF, and SkipEmptyParts drops the empty
    // rest after the last one.
    EXPECT_EQ(iconv.Output.split(u"\r\n"_s, Qt::SkipEmptyParts),
              (QStringList{u"1001;;Brunnen 1;Mülheim;;;PVC;16;;;;;"_s,
                           u"1003;T3;Brunnen 3;Mülheim;;;PVC;16;;;;;"_s}));
    EXPECT_TRUE(shown.contains(u"The object Brunnen 1 was updated."_s)) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(fieldProtocol.contains(u"New data records: 2"_s))
        << fieldProtocol.join(u" | "_s).toStdString();
    // The query reads the stored form of the date, year first, and finds one sample at the filter
    // of each well.
    EXPECT_EQ(Rows(folder, u"SELECT INVID, SMPDATE FROM BORLEX_MES_MESREG ORDER BY INVID"_s),
              (QStringList{u"P000010001FIL001|2010-03-12"_s, u"P000010003FIL001|2010-03-13"_s}));
    // The transponder import has given well 1 the number T100, while T3 of well 3 is unchanged.
    EXPECT_EQ(Rows(folder, u"SELECT LOCID, MKZ FROM BORLEX_LOC_ASBFILTR ORDER BY LOCID"_s),
              (QStringList{u"1|T100"_s, u"3|T3"_s}));
}

} // namespace UlvarWaterLevelWindowTest
