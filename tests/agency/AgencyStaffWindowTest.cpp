// The staff editor from the click in the real main window: "Manage co-workers" on the dictionaries
// node, the working database clicked, OK, a co-worker typed into the grid key by key and written
// when the row is left, a change asked for and written on Yes, an emptied name refused at its
// field and a change answered No, both leaving the stored row as it was; the rows are read back
// afterwards.
#include "AgencyWindowSupport.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "agency/tables/TAgencyAddressTables.h"
#include "agency/ui/TMeth_KWEP_Mitarbeiter.h"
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
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QApplication>
#include <QTest>

namespace AgencyStaffWindowTest {

using namespace AgencyWindowSupport;

class AgencyStaffWindow : public ::testing::TestWithParam<TTestBackend>
{
};

// The fields of MITARBEITER in the grid's columns.
constexpr int FieldKurzname = 1;
constexpr int FieldName = 2;
constexpr int FieldVorname = 3;
constexpr int FieldKontakt = 4;

// The grid's cell clicked, its editor opened, its text removed key by key, then Tab.
void ClearCell(TBorlexCxGrid& grid, int recordIndex, int fieldIndex)
{
    QApplication::setActiveWindow(grid.window());
    const QModelIndex index = grid.model()->index(grid.MainView()->RowOfRecordIndex(recordIndex), fieldIndex);
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
}

TEST_P(AgencyStaffWindow, ACoWorkerTypedIntoTheGridIsWrittenWhenTheRowIsLeft)
{
    const TTestBackend backend = GetParam();
    QString whyNot;
    if (!BackendReachable(backend, whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
    TBorlexWindowDriver driver;
    const auto [workFolder, archiveFolder] = StartWithWorkAndArchive(
        driver,
        [backend](const QString& work, const QString& archive) {
            BuildTableEditorDatabases(backend, work, archive, TAgencyAddressEditor::Staff, {u"MITARBEITER"_s},
                                      [](TPJO_Database& setup) {
                                          setup.ExecuteSQL(u"INSERT INTO "_s +
                                                           setup.WDO_SQLTableName(u"MITARBEITER"_s) +
                                                           u" (PID, KURZNAME, NAME, VORNAME, KONTAKT)"
                                                           u" VALUES (4, 'EK', 'Kunze', 'Eva', '')"_s);
                                      });
        },
        {}, backend);
    ASSERT_FALSE(HasFatalFailure());
    // The program's second start in this process found the quiet code-list reader of the first
    // one's end: the program's reader reads the tables again.
    TDictionaryDatabaseReader::Install();
    TWClass_DictionaryRegistration& registration = *DictionaryRegistration();
    // The staff's code list over the edited table, as an installation registers it.
    TWClass_DictionaryRegistrationItem* staff = RegisterTableDictionary(
        registration, u"BL30005"_s, u"Mitarbeiter"_s, u"MITARBEITER"_s, u"PID"_s, u"NAME"_s);
    const QString staffRows = u"SELECT PID, KURZNAME, NAME, VORNAME, KONTAKT FROM MITARBEITER ORDER BY PID"_s;

    const QStringList node = DictionariesFolder(driver);
    ASSERT_FALSE(node.isEmpty());
    driver.SelectNode(node);
    ASSERT_TRUE(driver.Offers(LocalizedString(7577)));
    QString refused;
    QStringList afterInsert;
    QStringList questions;
    QStringList afterYes;
    QStringList afterRefusal;
    QStringList afterNo;
    QStringList refusals;
    driver.OnWindow<TMeth_KWEP_Mitarbeiter>([&](TMeth_KWEP_Mitarbeiter& form) {
        // A database without the table is refused with its name.
        TBorlexCxGrid* grid = ChooseWorkDatabase(driver, form, 7577, refused);
        ASSERT_NE(grid, nullptr);
        // The grid names its columns.
        for (const int field : {FieldKurzname, FieldName, FieldVorname, FieldKontakt})
            EXPECT_FALSE(grid->model()->headerData(field, Qt::Horizontal).toString().isEmpty()) << field;
        InsertRow(driver, form, *grid);
        // The new row's first cell has the focus: its cells are typed one after the other, and the
        // Tab after the last one leaves the row.
        TypeAndTab(u"JM"_s);
        TypeAndTab(u"Müller"_s);
        TypeAndTab(u"Jörg"_s);
        TypeAndTab(u"Tel. 0361 57-1"_s);
        driver.Settle();
        afterInsert = WorkRows(backend, workFolder, staffRows);
        const TWClass_Table& table = form.Tables()->Table(TAgencyAddressTable::Staff);
        int mueller = -1;
        for (int i = 0; i < table.RecordCount(); ++i)
            if (table.GetRecord(i)->GetValue(FieldName) == u"Müller"_s)
                mueller = i;
        ASSERT_GE(mueller, 0);
        // A change is asked for when the row is left; Yes writes it.
        driver.OnMessageBox([&](const QString& text) { questions.append(text); }, u"Yes"_s);
        TypeIntoCell(*grid, mueller, FieldKontakt, u"0361 57-2"_s);
        driver.Settle();
        afterYes = WorkRows(backend, workFolder, staffRows);
        // A name is required: emptied, it is refused at its field, and the stored row keeps it.
        driver.OnMessageBox([&](const QString& text) { refusals.append(text); });
        ClearCell(*grid, mueller, FieldName);
        EXPECT_EQ(table.GetRecord(mueller)->GetValue(FieldName), u"Müller"_s);
        afterRefusal = WorkRows(backend, workFolder, staffRows);
        // The refused cell's editor keeps the focus for the next try.
        driver.Activate(grid);
        TypeAndTab(u"Müller"_s);
        // No leaves the stored row as it was.
        driver.OnMessageBox([&](const QString& text) { questions.append(text); }, u"No"_s);
        TypeIntoCell(*grid, mueller, FieldKontakt, u"0361 57-3"_s);
        driver.Settle();
        afterNo = WorkRows(backend, workFolder, staffRows);
        // The grid goes on showing the edit.
        EXPECT_EQ(table.GetRecord(mueller)->GetValue(FieldKontakt), u"0361 57-3"_s);
        driver.Click(form, u"ButtonOK"_s);
    });
    driver.ClickCommand(LocalizedString(7577));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refused, LocalizedString(2958).replace(u"%s"_s, u"MITARBEITER"_s));
    // The new row takes the highest PID + 1.
    EXPECT_EQ(afterInsert, (QStringList{u"4|EK|Kunze|Eva|"_s, u"5|JM|Müller|Jörg|Tel. 0361 57-1"_s}));
    EXPECT_EQ(afterYes, (QStringList{u"4|EK|Kunze|Eva|"_s, u"5|JM|Müller|Jörg|0361 57-2"_s}));
    EXPECT_EQ(afterRefusal, afterYes);
    ASSERT_EQ(refusals.size(), 1) << refusals.join(u" / "_s).toStdString();
    EXPECT_TRUE(refusals[0].contains(LocalizedString(1637))) << refusals[0].toStdString();
    EXPECT_EQ(afterNo, afterYes);
    EXPECT_EQ(questions, (QStringList{LocalizedString(1685), LocalizedString(1685)}));
    // The staff's code list was read again from the database.
    TWClass_Dictionary* renewed = LoadedDictionary(registration, u"BL30005"_s);
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(staff->Dic_DatabaseLoadError.toStdString(), "");
    EXPECT_EQ(renewed->SEARCH_DefaultLong(u"5"_s, false), u"Müller"_s);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(AgencyStaffWindow);

} // namespace AgencyStaffWindowTest
