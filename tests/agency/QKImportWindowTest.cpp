// "Import SEP3" from the click in the real main window: the query node of the contaminated-site
// boreholes of a project, the exchange file chosen in the file dialog, the options set, Import;
// the rows are read back afterwards.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"

#include "agency/sep3/TQKImportStep.h"
#include "agency/ui/TImpSEP3Dlg.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_Objects.h"

#include <QTreeWidgetItem>

namespace QKImportWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;

// The same constant names the object type and finds the tree node. If the two texts differed,
// ChildContaining would come back empty and the test would end before the command is offered.
const QString QueryName = u"Altlastenaufschluss (2.Fassung)"_s;

// TRMALTL2 with master data and layers, named as the query the command is offered on.
std::unique_ptr<TWClass_ObjectTypeDefinitions> TargetDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"TRMALTL2"_s);
    type->SetDisplayNameCLDefault(QueryName);
    AddObjectTestTable(*definitions, u"TRMALTL2"_s, u"TRMSTAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"SHORTNAME"_s, u"LONGNAME"_s, u"BART"_s, u"STATUS"_s, u"REMARK"_s, u"DRILLER"_s});
    AddObjectTestTable(*definitions, u"TRMALTL2"_s, u"TRMSCHIC"_s, 2, u"LOCDEPTH"_s, QString(),
                       {u"PETRO"_s, u"GENESE"_s});
    // Runs after both tables have been added, so the structure check sees the master table and the
    // layer table together.
    definitions->CheckObjectTypeStructures();
    return definitions;
}

// The ASSERT inside returns only from this function, so the caller has to ask HasFatalFailure()
// before it relies on the database. The steps build on each other: system tables, object type,
// project, preparation of the type for that project, then the stored borehole.
void BuildDatabase(const QString& folder)
{
    QDir().mkpath(folder);
    QString whyNot;
    TPJO_Database work(FDC_DataBase, u"WorkSetup"_s);
    ASSERT_TRUE(OpenTestConnection(work, TTestBackend::SQLite, folder, whyNot)) << whyNot.toStdString();
    work.TABLES_CheckSystemTables(true);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> source = TargetDefinitions();
    work.LOCTYPE_AddToDatabase(u"TRMALTL2"_s, *source);
    AddTestProject(work, u"PRJ001"_s);
    // Declared after work and source, so it is destroyed before them. It uses the connection, and
    // the next call hands it a plain pointer into source.
    TObjectDatabaseAccess access(work);
    access.OBJECT_PrepareObjectType(u"TRMALTL2"_s, source.get(), u"PRJ001"_s,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    // The stored values are picked to tell the import rules apart. LONGNAME, STATUS and DRILLER
    // are filled and must survive, REMARK is left out so that the delivery can fill it, and the
    // one layer (depth 9, PETRO S) must give way to the delivered one.
    StoreObject(access, u"PRJ001"_s, 1, u"TRMALTL2"_s,
                {{u"SHORTNAME"_s, u"B1"_s}, {u"LONGNAME"_s, u"Stored B1"_s}, {u"STATUS"_s, u"ALT"_s},
                 {u"DRILLER"_s, u"Own drill"_s}},
                {{u"TRMSCHIC"_s, {{{u"DEPTH"_s, u"9"_s}, {u"PETRO"_s, u"S"_s}}}}});
}

void RegisterDatabase(const TBorlexWindowDriver& driver, const QString& folder)
{
    TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
    QStringList databases;
    ini.ReadSectionValues(u"SystemDataBases"_s, databases);
    // The entries already there are read first and written back together with the new one. The key
    // is the count plus one, so one existing entry gives "2=Work"; this relies on the entries
    // being numbered from 1 without gaps.
    databases.append(QString::number(databases.size() + 1) + u"=Work"_s);
    ini.WriteSectionValues(u"SystemDataBases"_s, databases);
    // The section name must equal the name listed in SystemDataBases, because it holds the
    // connection of that entry.
    ini.WriteString(u"Work"_s, u"FireDACConnection"_s, TestConnectionString(TTestBackend::SQLite, folder));
    ini.WriteString(u"SpecialFunctions"_s, u"NetworkSorvanic"_s, u"1"_s);
}

TEST(QKImportWindow, TheExchangeFileChosenInTheFileDialogIsImportedFromTheQueryNode)
{
    TBorlexWindowDriver driver;
    // The program runs twice. It is stopped while the database is built and BORLEX.INI is changed,
    // and the second start has to show the new "Work" entry in the tree.
    driver.Start();
    driver.Stop();
    const QString folder = driver.Folder() + u"work"_s;
    BuildDatabase(folder);
    ASSERT_FALSE(HasFatalFailure());
    RegisterDatabase(driver, folder);
    const QString exchange = driver.Folder() + u"exchange.sqlite"_s;
    // The exchange file is made by the sqlite3 command line tool from an SQL script, so the
    // program reads a file it did not write itself. The test needs that tool on the machine.
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(
        u"sqlite3"_s, {exchange, u".read "_s + QStringLiteral(BORLEX_FIXTURES_DIR "/agency/sep3/exchange.sql")})));
    const QString noMaster = driver.Folder() + u"no_master.sqlite"_s;
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(
        u"sqlite3"_s, {noMaster, u".read "_s + QStringLiteral(BORLEX_FIXTURES_DIR "/agency/sep3/no_master.sql")})));
    driver.Start();
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    // The definition comes from the same function that filled the database, so program and
    // database agree on tables and fields. It is added only when the running program does not know
    // the type yet.
    if (!SystemObjectTypeDefinitions()->HasObjectType(u"TRMALTL2"_s))
        SystemObjectTypeDefinitions()->AddObjectTypeDef(*TargetDefinitions(), u"TRMALTL2"_s);
    const QStringList objects = ObjectsNodeOf(driver, u"Work"_s, u"PRJ001"_s);
    ASSERT_FALSE(objects.isEmpty());
    const QStringList query = ChildContaining(driver, objects, QueryName);
    ASSERT_FALSE(query.isEmpty());
    // The search before this accepts a node by part of its caption; here the whole caption has to
    // match.
    ASSERT_EQ(query.last(), QueryName);

    // The user works with the German number format: the delivered depth "1,5" has its decimal comma.
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // The scope must be a named object that lives to the end of the test. The import runs later,
    // inside ClickCommand, and would otherwise read "1,5" with other separators than the ones set
    // here.
    const TWFormatSettingsScope scope(german);
    driver.SelectNode(query);
    // The handler is registered before ClickCommand opens the window, and its body runs while the
    // window is open. Inside it the same order holds: each file dialog or message box gets its
    // answer before the click that brings it up.
    driver.OnWindow<TImpSEP3Dlg>([&](TImpSEP3Dlg& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(7776));
        // Without a chosen file the label shows a placeholder in angle brackets and Import stays
        // disabled.
        EXPECT_EQ(form.LabDBSelect()->text(), u'<' + LocalizedString(2454) + u'>');
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        EXPECT_TRUE(form.RdBOverwrite()->isChecked());
        EXPECT_FALSE(form.BtDB()->toolTip().isEmpty());
        EXPECT_FALSE(form.ButtonOK()->toolTip().isEmpty());
        // A file without S3STAMM is refused with its message, and the window stays.
        driver.OnFileDialog(noMaster);
        driver.Click(form.BtDB());
        QString refused;
        // The text is only stored here and compared after the click, when the message has been
        // closed.
        driver.OnMessageBox([&](const QString& text) { refused = text; });
        driver.Click(form.ButtonOK());
        EXPECT_EQ(refused, LocalizedString(7779));
        EXPECT_TRUE(form.isVisible());
        driver.OnFileDialog(exchange);
        // The second choice replaces the refused file in the same window, so a failed attempt does
        // not force the user to start again.
        driver.Click(form.BtDB());
        EXPECT_EQ(form.LabDBSelect()->text(), exchange);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        // The window opens with overwriting selected, as checked above. Switching to this mode is
        // what lets B1 keep its filled fields.
        driver.Click(form.RdBActualize());
        // A click toggles the box, so the outcome depends on the state in which the window opens.
        driver.Click(form.CBxOverwrite());
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(7776));
    // Without this check a window that never opened would go unnoticed, since none of the
    // expectations in its handler would have run.
    driver.ExpectAllWindowsSeen();

    // B1 is complemented (its driller kept, its empty remark filled) and its layers swapped; the
    // other three arrive new.
    EXPECT_EQ(Rows(folder, u"SELECT LONGNAME, DRILLER, REMARK FROM BORLEX_LOC_TRMSTAMM WHERE LOCID = 1"_s),
              QStringList{u"Stored B1|Own drill|delivered remark"_s});
    // Exactly one row with U means that the stored layer S was replaced and not merely joined by
    // the new one.
    EXPECT_EQ(Rows(folder, u"SELECT PETRO FROM BORLEX_LOC_TRMSCHIC WHERE LOCID = 1"_s), QStringList{u"U"_s});
    // The new borehole is found by its short name because its LOCID is given during the import.
    // The delivered "1,5" has become 1.5, and sorting by RECID checks that the layers keep their
    // sequence.
    EXPECT_EQ(Rows(folder, u"SELECT s.DEPTH, s.PETRO FROM BORLEX_LOC_TRMSCHIC s JOIN BORLEX_LOC_TRMSTAMM m "
                           "ON m.LOCID = s.LOCID WHERE m.SHORTNAME = 'B2' ORDER BY s.RECID"_s),
              (QStringList{u"1.5|G,s,u-mS"_s, u"3|fS"_s}));
    // Four rows prove that B1 was matched and not stored a second time; its status ALT is the old
    // one.
    EXPECT_EQ(Rows(folder, u"SELECT SHORTNAME, STATUS FROM BORLEX_LOC_TRMSTAMM WHERE PRJ_ID = 'PRJ001' "
                           "ORDER BY SHORTNAME"_s),
              (QStringList{u"B1|ALT"_s, u"B2|UNB"_s, u"B3|FERT"_s, u"B4|FERT"_s}));
    // The query runs again and shows the new boreholes.
    const QString shown = driver.ChildCaptions(query).join(u'|');
    // Either name will do, as the caption may be built from the short or the long name.
    EXPECT_TRUE(shown.contains(u"B2"_s) || shown.contains(u"Delivered B2"_s)) << shown.toStdString();
}

} // namespace QKImportWindowTest
