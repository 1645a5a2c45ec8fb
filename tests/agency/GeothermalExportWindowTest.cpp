// The geothermal window's export from the click: a target that is not empty is refused and left
// as it was, a condition the database cannot read gives its error and writes nothing, and an empty
// condition exports every borehole with its layer version 1 only; the recalculation writes the
// calculated fields and keeps the typed data.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "GeothermalBoreholes.h"
#include "TBorlexWindowDriver.h"

#include "agency/ui/TMeth_PESK_Geothermie.h"
#include "database/ui/TDlg_Allg_SelectDB.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QPlainTextEdit>

namespace GeothermalExportWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;
using namespace GeothermalBoreholes;

void BuildDatabases(const QString& workFolder, const QString& archiveFolder)
{
    BuildFolderDatabases(workFolder, {u"W00001"_s}, archiveFolder, {u"TK5917"_s}, [](TPJO_Database& database, bool work) {
        if (!work)
            return;
        BuildGeothermalBoreholes(database);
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
        RegisterFolderDatabase(ini, u"Leer"_s, emptyFolder);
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
    // The recalculation wrote each layer's calculated temperature (python3: 10 + 5 * 0.03 = 10.15,
    // 10 + 37.4 * 0.03 = 11.122) and left the typed data as they were; the export brought both
    // boreholes over with version 1 only.
    EXPECT_EQ(Rows(workFolder, u"SELECT LONGNAME, GA_IDENT FROM BORLEX_LOC_KRU2STAM ORDER BY LOCID"_s),
              (QStringList{u"G1|7"_s, u"G2|0"_s}));
    EXPECT_EQ(Rows(workFolder, u"SELECT S.LONGNAME, V.INTV, V.TEMP FROM BORLEX_LOC_KRU2STAM S "
                               "JOIN BORLEX_LOC_KRU2SVVE V ON V.PRJ_ID = S.PRJ_ID AND V.LOCID = S.LOCID "
                               "ORDER BY S.LONGNAME, V.INTV"_s),
              (QStringList{u"G1|1|10.15"_s, u"G1|3|10.15"_s, u"G2|1|11.122"_s}));
    EXPECT_EQ(Rows(emptyFolder, u"SELECT S.LONGNAME, T.INTV, T.SVNAME, V.PETRO FROM BORLEX_LOC_KRU2STAM S "
                                "JOIN BORLEX_LOC_KRU2SVTI T ON T.PRJ_ID = S.PRJ_ID AND T.LOCID = S.LOCID "
                                "JOIN BORLEX_LOC_KRU2SVVE V ON V.PRJ_ID = S.PRJ_ID AND V.LOCID = S.LOCID "
                                "ORDER BY S.LONGNAME"_s),
              (QStringList{u"G1|1|first|G"_s, u"G2|1|only|S"_s}));
}

} // namespace GeothermalExportWindowTest
