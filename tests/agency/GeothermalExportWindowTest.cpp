// The geothermal window's export from the click: a target that is not empty is refused and left
// as it was, a condition the database cannot read gives its error and writes nothing, and an empty
// condition exports every borehole with its layer version 1 only; the recalculation keeps the data.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "TBorlexWindowDriver.h"

#include "agency/ui/TMeth_PESK_Geothermie.h"
#include "database/ui/TDlg_Allg_SelectDB.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <QPlainTextEdit>

namespace GeothermalExportWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;

// The exchange's definitions with the geothermal borehole KRUVSTV2: master data KRU2STAM (the
// fields of the well KRU2, so that both may share the table), layer versions titled in KRU2SVTI.
std::unique_ptr<TWClass_ObjectTypeDefinitions> GeothermalDefinitions()
{
    std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions = ExchangeDefinitions();
    auto* borehole = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    borehole->SetDescriptor(u"KRUVSTV2"_s);
    borehole->SetDisplayNameCLDefault(u"Geothermal borehole"_s);
    TWClass_TableStructure* head = AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2STAM"_s, 1, u"LOCHEAD"_s,
                                                      u"BOH"_s, {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    for (const QString& name : {u"GA_IDENT"_s, u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"ZCOORDE"_s})
        head->FieldDefs()->AddDoubleFieldDef(name, name);
    head->FieldDefs()->SetFieldCnt();
    // The layer versions as the SEP3 borehole has them.
    AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2SVTI"_s, 18, u"LOCSVZN"_s, QString(),
                       {u"INTGRUPPE"_s, u"BEARB"_s, u"BEDAT"_s, u"T6"_s, u"T7"_s, u"T8"_s, u"T9"_s, u"T10"_s, u"SVNAME"_s,
                        u"SVSTAT"_s, u"SVTYP"_s, u"BEARBINF"_s, u"SVART"_s});
    AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2SVVE"_s, 19, u"LOCDEPNV"_s, QString(),
                       {u"PETRO"_s, u"INTGRUPPE"_s})
        ->Description()
        ->SetLayerHasComponents(true);
    return definitions;
}

void BuildDatabases(const QString& workFolder, const QString& archiveFolder)
{
    BuildFolderDatabases(workFolder, {u"W00001"_s}, archiveFolder, {u"TK5917"_s}, [](TPJO_Database& database, bool work) {
        if (!work)
            return;
        std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions = GeothermalDefinitions();
        database.LOCTYPE_AddToDatabase(u"KRUVSTV2"_s, *definitions);
        TObjectDatabaseAccess access(database);
        access.OBJECT_PrepareObjectType(u"KRUVSTV2"_s, definitions.get(), u"W00001"_s,
                                        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        const auto version = [](const QString& number, const QString& name) {
            return std::map<QString, QString>{{u"INTV"_s, number}, {u"SVNAME"_s, name}};
        };
        const auto layer = [](const QString& number, const QString& petro) {
            return std::map<QString, QString>{
                {u"INTV"_s, number}, {u"DEPTHFROM"_s, u"0"_s}, {u"DEPTHTO"_s, u"5"_s}, {u"PETRO"_s, petro}};
        };
        StoreObject(access, u"W00001"_s, 1, u"KRUVSTV2"_s, {{u"LONGNAME"_s, u"G1"_s}, {u"GA_IDENT"_s, u"7"_s}},
                    {{u"KRU2SVTI"_s, {version(u"1"_s, u"first"_s), version(u"3"_s, u"third"_s)}},
                     {u"KRU2SVVE"_s, {layer(u"1"_s, u"G"_s), layer(u"3"_s, u"U"_s)}}});
        StoreObject(access, u"W00001"_s, 2, u"KRUVSTV2"_s, {{u"LONGNAME"_s, u"G2"_s}, {u"GA_IDENT"_s, u"0"_s}},
                    {{u"KRU2SVTI"_s, {version(u"1"_s, u"only"_s)}}, {u"KRU2SVVE"_s, {layer(u"1"_s, u"S"_s)}}});
    });
}

// The memo emptied and the text typed into it key by key.
void TypeCondition(QPlainTextEdit* memo, const QString& text)
{
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, text);
}

// The export clicked with the database chosen in the database dialog.
void ExportInto(TBorlexWindowDriver& driver, TMeth_PESK_Geothermie& form, const QString& database)
{
    driver.OnWindow<TDlg_Allg_SelectDB>([&](TDlg_Allg_SelectDB& dialog) {
        ChooseDatabase(dialog.DBListView(), database);
        driver.Click(dialog.ButtonOk());
    });
    driver.Click(form.BTExport());
}

TEST(GeothermalExportWindow, OnlyAnEmptyTargetTakesTheBoreholesWithTheirFirstVersion)
{
    TBorlexWindowDriver driver;
    const auto [workFolder, archiveFolder] = StartWithWorkAndArchive(driver, BuildDatabases);
    ASSERT_FALSE(HasFatalFailure());
    // The working database asks for the portal, and an empty database is registered beside it.
    driver.Stop();
    const QString emptyFolder = driver.Folder() + u"empty"_s;
    QDir().mkpath(emptyFolder);
    {
        // The database file exists, without any table.
        TPJO_Database empty(FDC_DataBase, u"Empty"_s);
        QString whyNot;
        ASSERT_TRUE(OpenTestConnection(empty, TTestBackend::SQLite, emptyFolder, whyNot)) << whyNot.toStdString();
    }
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ini.WriteString(u"Work"_s, u"PESKGEOTHERMIE"_s, u"1"_s);
        QStringList databases;
        ini.ReadSectionValues(u"SystemDataBases"_s, databases);
        databases.append(QString::number(databases.size() + 1) + u"=Leer"_s);
        ini.WriteSectionValues(u"SystemDataBases"_s, databases);
        ini.WriteString(u"Leer"_s, u"FireDACConnection"_s, TestConnectionString(TTestBackend::SQLite, emptyFolder));
    }
    driver.Start();
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> installed = GeothermalDefinitions();
    if (!SystemObjectTypeDefinitions()->HasObjectType(u"KRUVSTV2"_s))
        SystemObjectTypeDefinitions()->AddObjectTypeDef(*installed, u"KRUVSTV2"_s);
    driver.ExpandNode({u"Databases"_s, u"Work"_s});
    ASSERT_TRUE(driver.Offers(LocalizedString(9270)));
    const QStringList archiveBefore = Rows(archiveFolder, u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s);

    QStringList refusal;
    QStringList badCondition;
    QStringList afterBadCondition;
    driver.OnWindow<TMeth_PESK_Geothermie>([&](TMeth_PESK_Geothermie& form) {
        EXPECT_TRUE(form.BTExport()->isEnabled());
        EXPECT_TRUE(form.BTLocVars()->isEnabled());
        EXPECT_FALSE(form.BTLocVars()->toolTip().isEmpty());
        driver.Click(form.BTLocVars());
        driver.OnMessageBox([&](const QString& text) { refusal.append(text); }, u"OK"_s);
        ExportInto(driver, form, u"Archiv"_s);
        TypeCondition(form.MemoWhere(), u"NOSUCHFIELD > 0"_s);
        driver.OnErrorDialog([&](const QStringList& lines) { badCondition = lines; });
        ExportInto(driver, form, u"Leer"_s);
        afterBadCondition = Rows(emptyFolder, u"SELECT COUNT(*) FROM sqlite_master"_s);
        TypeCondition(form.MemoWhere(), QString());
        ExportInto(driver, form, u"Leer"_s);
        driver.Click(form, u"ButtonOK"_s);
    });
    driver.ClickCommand(LocalizedString(9270));
    driver.ExpectAllWindowsSeen();

    ASSERT_EQ(refusal.size(), 1);
    EXPECT_EQ(refusal[0].simplified(), u"Die gewählte Datenbank ist nicht leer!"_s);
    EXPECT_EQ(Rows(archiveFolder, u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), archiveBefore);
    EXPECT_TRUE(badCondition.join(u' ').contains(u"NOSUCHFIELD"_s, Qt::CaseInsensitive))
        << badCondition.join(u" / "_s).toStdString();
    EXPECT_EQ(afterBadCondition, QStringList{u"0"_s});
    // The recalculation left the data as they were, and the export brought both boreholes over
    // with version 1 only.
    EXPECT_EQ(Rows(workFolder, u"SELECT LONGNAME, GA_IDENT FROM BORLEX_LOC_KRU2STAM ORDER BY LOCID"_s),
              (QStringList{u"G1|7"_s, u"G2|0"_s}));
    EXPECT_EQ(Rows(emptyFolder, u"SELECT S.LONGNAME, T.INTV, T.SVNAME, V.PETRO FROM BORLEX_LOC_KRU2STAM S "
                                "JOIN BORLEX_LOC_KRU2SVTI T ON T.PRJ_ID = S.PRJ_ID AND T.LOCID = S.LOCID "
                                "JOIN BORLEX_LOC_KRU2SVVE V ON V.PRJ_ID = S.PRJ_ID AND V.LOCID = S.LOCID "
                                "ORDER BY S.LONGNAME"_s),
              (QStringList{u"G1|1|first|G"_s, u"G2|1|only|S"_s}));
}

} // namespace GeothermalExportWindowTest
