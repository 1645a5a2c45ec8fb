// The firm editor from the click in the real main window: "Manage addresses" on the dictionaries
// node, the working database clicked, OK, a firm typed into the grid key by key and changed; the
// rows are read back afterwards.
#include "AgencyWindowSupport.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "DictionaryFileSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "agency/tables/TAgencyAddressTables.h"
#include "agency/ui/TMeth_KWEP_Adressen.h"
#include "database/model/TDictionaryDatabaseReader.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexSpeedButton.h"
#include "schema/tables/TW_Table.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace AgencyAddressWindowTest {

using namespace AgencyWindowSupport;

class AgencyAddressWindow : public ::testing::TestWithParam<TTestBackend>
{
};

TEST_P(AgencyAddressWindow, AFirmTypedIntoTheGridIsWrittenAndItsChangeAskedFor)
{
    const TTestBackend backend = GetParam();
    QString whyNot;
    if (!BackendReachable(backend, whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    TBorlexWindowDriver driver;
    const auto [workFolder, archiveFolder] = StartWithWorkAndArchive(
        driver,
        [backend](const QString& work, const QString& archive) {
            BuildTableEditorDatabases(backend, work, archive, TAgencyAddressEditor::Firms,
                                      {u"FIRMEN"_s, u"ADRESSEN"_s});
        },
        {}, backend);
    ASSERT_FALSE(HasFatalFailure());
    // The program's second start in this process found the quiet code-list reader of the first
    // one's end: the program's reader reads the tables again.
    TDictionaryDatabaseReader::Install();
    TWClass_DictionaryRegistration& registration = *DictionaryRegistration();
    // The firms' code list over the edited table, as an installation registers it.
    TWClass_DictionaryRegistrationItem* firms = RegisterTableDictionary(
        registration, u"BL30004"_s, u"Firmen"_s, u"FIRMEN"_s, u"FID"_s, u"FIRMENNAME"_s);
    AddDictionaryFile(registration, u"BL55817"_s, 0, QString(), [](TWClass_Dictionary& dictionary) {
        AddTypedDictionaryCode(dictionary, u"BF"_s, u"Bohrfirma"_s, 0, {});
    });
    AddDictionaryFile(registration, u"BL55897"_s, 0, QString(), [](TWClass_Dictionary& dictionary) {
        AddTypedDictionaryCode(dictionary, u"POST"_s, u"Postanschrift"_s, 0, {});
    });

    const QStringList node = DictionariesFolder(driver);
    ASSERT_FALSE(node.isEmpty());
    driver.SelectNode(node);
    ASSERT_TRUE(driver.Offers(LocalizedString(7576)));
    QString refused;
    QString question;
    driver.OnWindow<TMeth_KWEP_Adressen>([&](TMeth_KWEP_Adressen& form) {
        // A database without the tables is refused with their names.
        TBorlexCxGrid* grid = ChooseWorkDatabase(driver, form, 7576, refused);
        ASSERT_NE(grid, nullptr);
        InsertRow(driver, form, *grid);
        // The new row's first cell has the focus: its cells are typed one after the other.
        TypeAndTab(u"MÜ"_s);
        TypeAndTab(u"Müller"_s);
        TypeAndTab(u"Bohrfirma"_s);
        driver.Click(form, u"TB_Save"_s);
        EXPECT_EQ(WorkRows(backend, workFolder, u"SELECT FID, KURZNAME, FIRMENNAME, KLASSIFI FROM FIRMEN"_s),
                  QStringList{u"1|MÜ|Müller|BF"_s});
        // The firm's address on the level below it.
        QTabBar* levels = grid->LevelTabs();
        ASSERT_NE(levels, nullptr);
        ASSERT_EQ(levels->count(), 2);
        QTest::mouseClick(levels, Qt::LeftButton, {}, levels->tabRect(1).center());
        InsertRow(driver, form, *grid);
        TypeAndTab(u"Postanschrift"_s);
        TypeAndTab(u"Jena"_s);
        driver.Click(form, u"TB_Save"_s);
        EXPECT_EQ(WorkRows(backend, workFolder, u"SELECT FID, ID, TYP, ORT FROM ADRESSEN"_s),
                  QStringList{u"1|1|POST|Jena"_s});
        QTest::mouseClick(levels, Qt::LeftButton, {}, levels->tabRect(0).center());
        // A change is asked for; Yes writes it.
        driver.OnMessageBox([&](const QString& text) { question = text; });
        TypeIntoCell(*grid, 0, 2, u"Müller GmbH"_s);
        driver.Click(form, u"TB_Save"_s);
        ASSERT_NE(form.QuellDB(), nullptr);
        EXPECT_TRUE(form.QuellDB()->WDODatabase()->IsOpen());
        driver.Click(form, u"ButtonOK"_s);
    });
    driver.ClickCommand(LocalizedString(7576));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refused, LocalizedString(2958).replace(u"%s"_s, u"FIRMEN,ADRESSEN"_s));
    EXPECT_EQ(question, LocalizedString(1685));
    EXPECT_EQ(WorkRows(backend, workFolder, u"SELECT FID, FIRMENNAME FROM FIRMEN"_s),
              QStringList{u"1|Müller GmbH"_s});
    // The firms' code list was read again from the database.
    TWClass_Dictionary* renewed = LoadedDictionary(registration, u"BL30004"_s);
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(firms->Dic_DatabaseLoadError.toStdString(), "");
    EXPECT_EQ(renewed->Codes()->Count(), 1);
    EXPECT_EQ(renewed->SEARCH_DefaultLong(u"1"_s, false), u"Müller GmbH"_s);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(AgencyAddressWindow);

} // namespace AgencyAddressWindowTest
