// The agency projects from the click in the real main window: the database whose project list is
// the agency's shows its projects, "New project" on the database node writes PROJEKTE and adds the
// node, objects dragged from the tree onto "Edit object list" become its PROJ_AUF rows on Apply,
// "Delete project" on that node removes them all. The rows are read back afterwards.
#include "AgencyWindowSupport.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"

#include "agency/projects/TMIRDProjects.h"
#include "agency/ui/TMethProjectBuildMIRD.h"
#include "agency/ui/TMethProjectCreateMIRD.h"
#include "agency/ui/TMethProjectDeleteMIRD.h"
#include "database/model/TDictionaryDatabaseReader.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexMethodForm.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <QAbstractButton>
#include <QTreeWidget>

namespace MIRDProjectWindowTest {

using namespace AgencyWindowSupport;

// The agency's boreholes: master data with the agency's investigation number AUF_ID.
std::unique_ptr<TWClass_ObjectTypeDefinitions> AgencyBoreholeDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"MIRDBOHR"_s);
    type->SetDisplayNameCLDefault(u"Agency borehole"_s);
    TWClass_TableStructure* head =
        AddObjectTestTable(*definitions, u"MIRDBOHR"_s, u"MIRDSTAM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    head->FieldDefs()->AddDoubleFieldDef(u"AUF_ID"_s, u"AUF_ID"_s);
    head->FieldDefs()->SetFieldCnt();
    definitions->CheckObjectTypeStructures();
    return definitions;
}

// The agency's project list with one project for everyone, whose object view holds the boreholes
// B1 and B2 (with their AUF_ID) and B3 (without), the institutions and the profile parameters;
// the working database on the backend, the archive a SQLite file.
void BuildAgencyDatabase(TTestBackend backend, const QString& work, const QString& archive)
{
    QDir().mkpath(work);
    QDir().mkpath(archive);
    QString whyNot;
    TPJO_Database setup(FDC_DataBase, u"Setup"_s);
    if (!OpenTestConnection(setup, backend, work, whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    // A server database keeps the tables of the last run.
    DropTestTables(setup, setup.OneTableSetPrefix());
    const QStringList tables{
        u"BORLEX_MIRD_PRJ"_s, u"BORLEX_MIRD_PRJLOC"_s, u"INSTITUTIONEN"_s, u"BORLEX_PROFILPARAM_SHORT"_s,
        u"PROJEKTE"_s,        u"PROJ_AUF"_s,           u"LOCPRMGR"_s};
    for (const QString& table : tables)
        DropTestTable(setup, table);
    setup.TABLES_CheckSystemTables(true);
    const auto name = [&setup](const QString& table) { return setup.WDO_SQLTableName(table); };
    const QStringList statements{
        u"CREATE TABLE "_s + name(u"BORLEX_MIRD_PRJ"_s) +
            u" (PNR INTEGER, PBEZ VARCHAR(78), DB_USER VARCHAR(20), EDITABLE INTEGER)"_s,
        u"INSERT INTO "_s + name(u"BORLEX_MIRD_PRJ"_s) + u" VALUES (10500, 'Bestand', 'ALLUSERS', 0)"_s,
        u"CREATE TABLE "_s + name(u"BORLEX_MIRD_PRJLOC"_s) +
            u" (PNR INTEGER, PRJ_ID VARCHAR(6), LOCID INTEGER, LONGNAME VARCHAR(40), AUF_ID_NR INTEGER)"_s,
        u"INSERT INTO "_s + name(u"BORLEX_MIRD_PRJLOC"_s) +
            u" VALUES (10500, 'P00001', 1, 'B1', 501), (10500, 'P00001', 2, 'B2', 502),"
            u" (10500, 'P00001', 3, 'B3', NULL)"_s,
        u"CREATE TABLE "_s + name(u"INSTITUTIONEN"_s) + u" (INST VARCHAR(4), TEXT VARCHAR(60))"_s,
        u"INSERT INTO "_s + name(u"INSTITUTIONEN"_s) + u" VALUES ('LBG', 'Landesamt')"_s,
        u"CREATE TABLE "_s + name(u"BORLEX_PROFILPARAM_SHORT"_s) +
            u" (PARAM_ID INTEGER, PARAM_TEXT VARCHAR(60))"_s};
    for (const QString& sql : statements)
        setup.ExecuteSQL(sql);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions = AgencyBoreholeDefinitions();
    setup.LOCTYPE_AddToDatabase(u"MIRDBOHR"_s, *definitions);
    AddTestProject(setup, u"P00001"_s);
    TObjectDatabaseAccess access(setup);
    access.OBJECT_PrepareObjectType(u"MIRDBOHR"_s, definitions.get(), u"P00001"_s,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    StoreObject(access, u"P00001"_s, 1, u"MIRDBOHR"_s, {{u"LONGNAME"_s, u"B1"_s}, {u"AUF_ID"_s, u"501"_s}});
    StoreObject(access, u"P00001"_s, 2, u"MIRDBOHR"_s, {{u"LONGNAME"_s, u"B2"_s}, {u"AUF_ID"_s, u"502"_s}});
    StoreObject(access, u"P00001"_s, 3, u"MIRDBOHR"_s, {{u"LONGNAME"_s, u"B3"_s}});
    TPJO_Database other(FDC_DataBase, u"Other"_s);
    ASSERT_TRUE(OpenTestConnection(other, TTestBackend::SQLite, archive, whyNot)) << whyNot.toStdString();
    other.TABLES_CheckSystemTables(true);
}

// The open "Edit object list" window (not modal); none.
TMethProjectBuildMIRD* LiveEditWindow()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* found = dynamic_cast<TMethProjectBuildMIRD*>(form))
            return found;
    return nullptr;
}

class MIRDProjectWindow : public ::testing::TestWithParam<TTestBackend>
{
};

TEST_P(MIRDProjectWindow, AProjectIsCreatedOnTheDatabaseNodeAndDeletedOnItsOwnNode)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    const QString work = driver.Folder() + u"work"_s;
    const QString archive = driver.Folder() + u"archive"_s;
    BuildAgencyDatabase(backend, work, archive);
    if (HasFatalFailure() || IsSkipped())
        return;
    RegisterDatabases(driver, work, archive, backend);
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ini.WriteString(u"Work"_s, u"ProjectListDataSource"_s, u"BORLEX_MIRD_PRJ"_s);
    }
    driver.Start();
    // The program's second start in this process found the quiet code-list reader of the first
    // one's end: the program's reader reads the code tables again.
    TDictionaryDatabaseReader::Install();
    // The boreholes' type is installed, so that their nodes ask nothing.
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> installed = AgencyBoreholeDefinitions();
    if (!SystemObjectTypeDefinitions()->HasObjectType(u"MIRDBOHR"_s))
        SystemObjectTypeDefinitions()->AddObjectTypeDef(*installed, u"MIRDBOHR"_s);

    driver.ExpandNode({u"Databases"_s, u"Work"_s});
    EXPECT_TRUE(driver.ChildCaptions({u"Databases"_s, u"Work"_s}).contains(u"Bestand"_s))
        << driver.ChildCaptions({u"Databases"_s, u"Work"_s}).join(u", "_s).toStdString();
    driver.SelectNode({u"Databases"_s, u"Work"_s});
    ASSERT_TRUE(driver.Offers(LocalizedString(2313)));
    QString refusal;
    driver.OnWindow<TMethProjectCreateMIRD>([&](TMethProjectCreateMIRD& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(2313));
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        // An institution that is none of the list is refused at its field.
        driver.Type(form, u"EDF_PBEZ"_s, u"Grube Nord"_s);
        driver.Type(form, u"EDF_Inst"_s, u"Landesam"_s);
        driver.OnMessageBox([&](const QString& text) { refusal = text; });
        driver.Click(form, u"ButtonOK"_s);
        driver.Type(form, u"EDF_Inst"_s, u"Landesamt"_s);
        driver.Click(form, u"ButtonOK"_s);
    });
    driver.ClickCommand(LocalizedString(2313));
    driver.ExpectAllWindowsSeen();
    // (The message box lays the lines out anew: compared without the line breaks.)
    EXPECT_EQ(refusal.simplified(), QString(LocalizedString(1636) + u'.').simplified());
    EXPECT_EQ(WorkRows(backend, work, u"SELECT PNR, PBEZ, FB_FIS, INST_IP FROM PROJEKTE"_s),
              QStringList{u"10000|Grube Nord|GE|LBG"_s});
    ASSERT_TRUE(driver.ChildCaptions({u"Databases"_s, u"Work"_s}).contains(u"Grube Nord"_s));

    // The object list: the project's rows of PROJ_AUF are the list's; Apply with an empty list
    // leaves none of this project and keeps another project's.
    {
        QString whyNot;
        TPJO_Database setup(FDC_DataBase, u"Rows"_s);
        ASSERT_TRUE(OpenTestConnection(setup, backend, work, whyNot)) << whyNot.toStdString();
        TMIRDProjects(setup).CheckObjectTable();
        setup.ExecuteSQL(u"INSERT INTO "_s + setup.WDO_SQLTableName(u"PROJ_AUF"_s) +
                         u" (PROJ_PNR, AUF_ID_NR) VALUES (10000, 501), (10500, 502)"_s);
    }
    driver.SelectNode({u"Databases"_s, u"Work"_s, u"Grube Nord"_s});
    ASSERT_TRUE(driver.Offers(LocalizedString(3483)));
    // The window stays beside the tree (not modal) until OK closes it.
    driver.ClickCommand(LocalizedString(3483));
    TMethProjectBuildMIRD* edit = LiveEditWindow();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->windowTitle(), LocalizedString(3483));
    EXPECT_EQ(edit->ObjectListView()->topLevelItemCount(), 0);
    EXPECT_FALSE(driver.Offers(LocalizedString(3483)));
    driver.Click(*edit, u"ButtonOK"_s);
    EXPECT_TRUE(driver.WaitFor([] { return LiveEditWindow() == nullptr; }));
    EXPECT_EQ(WorkRows(backend, work, u"SELECT PROJ_PNR, AUF_ID_NR FROM PROJ_AUF"_s),
              QStringList{u"10500|502"_s});

    // Two objects dropped: the object node B1, then the query of the project "Bestand" (B1 is
    // listed already, B3 has no AUF_ID); Apply writes their rows.
    driver.SelectNode({u"Databases"_s, u"Work"_s, u"Grube Nord"_s});
    ASSERT_TRUE(driver.Offers(LocalizedString(3483)));
    driver.ClickCommand(LocalizedString(3483));
    edit = LiveEditWindow();
    ASSERT_NE(edit, nullptr);
    const QStringList bestand{u"Databases"_s, u"Work"_s, u"Bestand"_s};
    driver.ExpandNode(bestand);
    ASSERT_TRUE(driver.ChildCaptions(bestand).contains(u"B1"_s))
        << driver.ChildCaptions(bestand).join(u", "_s).toStdString();
    driver.SelectNode(bestand + QStringList{u"B1"_s});
    EXPECT_TRUE(DragSelectedNodeOnto(driver, edit->ObjectListView()->viewport()));
    driver.SelectNode(bestand);
    EXPECT_TRUE(DragSelectedNodeOnto(driver, edit->ObjectListView()->viewport()));
    // The database node carries no objects: the list refuses it.
    driver.SelectNode({u"Databases"_s, u"Work"_s});
    EXPECT_FALSE(DragSelectedNodeOnto(driver, edit->ObjectListView()->viewport()));
    QStringList listed;
    for (int i = 0; i < edit->ObjectListView()->topLevelItemCount(); ++i)
        listed.append(edit->ObjectListView()->topLevelItem(i)->text(0));
    EXPECT_EQ(listed, (QStringList{u"B1"_s, u"B2"_s}));
    driver.Click(*edit, u"BtnAssign"_s);
    EXPECT_EQ(
        WorkRows(backend, work, u"SELECT PROJ_PNR, AUF_ID_NR FROM PROJ_AUF ORDER BY PROJ_PNR, AUF_ID_NR"_s),
        (QStringList{u"10000|501"_s, u"10000|502"_s, u"10500|502"_s}));
    driver.Click(*edit, u"ButtonCancel"_s);
    EXPECT_TRUE(driver.WaitFor([] { return LiveEditWindow() == nullptr; }));

    driver.SelectNode({u"Databases"_s, u"Work"_s, u"Grube Nord"_s});
    ASSERT_TRUE(driver.Offers(LocalizedString(2321)));
    driver.OnWindow<TMethProjectDeleteMIRD>([&](TMethProjectDeleteMIRD& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(2321));
        driver.Click(form, u"BtnDelete"_s);
    });
    driver.ClickCommand(LocalizedString(2321));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(WorkRows(backend, work, u"SELECT PNR FROM PROJEKTE"_s), QStringList());
    EXPECT_EQ(WorkRows(backend, work, u"SELECT PROJ_PNR, AUF_ID_NR FROM PROJ_AUF"_s),
              QStringList{u"10500|502"_s});
    EXPECT_FALSE(driver.ChildCaptions({u"Databases"_s, u"Work"_s}).contains(u"Grube Nord"_s));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(MIRDProjectWindow);

} // namespace MIRDProjectWindowTest
