// The client window from the click in the real main window: the object editor opened on a KRUVSTV2
// object of the agency's database, edit mode, the mask's first button; the client window opens
// centred on the editor, a client is typed into the grid key by key and changed, and the rows are
// read back afterwards.
#include "AgencyWindowSupport.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "mapsheets/MapSheetFixture.h"

#include "agency/tables/TAgencyAddressTables.h"
#include "agency/ui/TMeth_KRUV_Adressen.h"
#include "commands/TW_MethodIdent.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TDictionaryDatabaseReader.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpeedButton.h"
#include <QScreen>

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace AgencyClientWindowTest {

using namespace AgencyWindowSupport;

// The general-data mask of KRUVSTV2: the name and the mask's two buttons.
class TKRUVMask
{
public:
    // Builds the mask in memory, writes it to folder + "KRU2MASK.WBM" and then makes that folder
    // the registration's system library. The path is put together by plain concatenation, so the
    // folder has to end with a slash, as "masks/" does below. The input mask registration must
    // already exist, because it is used here without a check.
    explicit TKRUVMask(const QString& folder)
    {
        TWClass_InputMaskRegistration* registration = InputMaskRegistration();
        // Has to be read before SetSyslibFolder below, otherwise the destructor would restore the
        // test's own folder.
        FPreviousFolder = registration->SyslibFolder();
        QDir().mkpath(folder);
        auto mask = TW_Borlex::CreateRoot<TWClass_Mask>();
        mask->SetDescriptor(Descriptor);
        mask->SetName(Descriptor);
        mask->SetWidth(500);
        mask->SetHeight(300);
        mask->MaskType = gmaskt_GeneralData;
        TWClass_MaskPage* page = mask->MaskPages()->AddPage();
        auto* edit = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Edit>();
        edit->SetFieldName(u"LONGNAME"_s);
        edit->Position()->SetBounds(20, 10, 150, 21);
        // The id also sets the height: button 1 sits at y = 30 and button 2 at y = 60. The test
        // relies on this when it sorts the buttons by y to find the first one.
        for (uint8_t id : {1, 2}) {
            auto* button = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Button>();
            button->SetButtonID(id);
            button->Position()->SetBounds(250, 30 * id, 80, 21);
        }
        mask->SaveBorlexClassToFile(folder + Descriptor + u".WBM"_s);
        // The destructor takes the mask off the KRUVSTV2 list but leaves this item in place, so a
        // later run may find it and must not add it twice.
        if (!registration->GetRegistrationItemByDescriptor(Descriptor))
            registration->AddRegistrationItem(Descriptor, Descriptor, gmaskt_GeneralData, false);
        registration->SetSyslibFolder(folder);
        registration->AddToMaskLists(u"KRUVSTV2"_s, Descriptor);
        registration->SaveRegistration();
    }
    // Undoes the folder and the list entry and saves the registration again. The mask is a local
    // declared after the driver, so it goes first; if the registration is gone all the same, there
    // is nothing to restore.
    ~TKRUVMask()
    {
        TWClass_InputMaskRegistration* registration = InputMaskRegistration();
        if (!registration)
            return;
        registration->SetSyslibFolder(FPreviousFolder);
        registration->DeleteFromMaskLists(u"KRUVSTV2"_s, Descriptor);
        registration->SaveRegistration();
    }
    // A copy would restore the folder and delete the list entry a second time when it is
    // destroyed.
    TKRUVMask(const TKRUVMask&) = delete;
    TKRUVMask& operator=(const TKRUVMask&) = delete;

    // Serves as the mask's name, its file name and its key in the registration, so all three stay
    // in step.
    static inline const QString Descriptor = QStringLiteral("KRU2MASK");

private:
    QString FPreviousFolder;
};

class AgencyClientWindow : public ::testing::TestWithParam<TTestBackend>
{
};

// Prepares the database and BORLEX.INI between two program starts, opens the editor on borehole B1
// and clicks the mask's first button twice: once to insert a client, once to change it. Window
// handlers are set before the click that opens the window, and what they record is compared after
// it has closed.
TEST_P(AgencyClientWindow, TheKRUVMaskButtonOpensTheClientWindowCentredOnTheEditor)
{
    const TTestBackend backend = GetParam();
    // The program registers the loading of the input masks in its main function.
    static const bool registered = [] {
        // Inside a static initializer this runs once per process, although the test body runs once
        // for each backend.
        RegisterInputMaskAndFilterLoaders();
        return true;
    }();
    (void)registered;
    TBorlexWindowDriver driver;
    // This first run is ended at once, so that the database and BORLEX.INI are prepared while the
    // program is not running. The second Start below is the one the test works with.
    driver.Start();
    driver.Stop();
    const QString folder = driver.Folder() + u"agency"_s;
    QDir().mkpath(folder);
    QString connection;
    {
        // The block ends the setup connection before the program is started again; just the
        // connection string is carried out of it.
        TPJO_Database setup(FDC_DataBase, u"Setup"_s);
        QString whyNot;
        if (!OpenTestConnection(setup, backend, folder, whyNot))
            BORLEX_END_UNREACHABLE(backend, whyNot);
        // A server database keeps the tables of the last run.
        DropTestTables(setup, setup.OneTableSetPrefix());
        DropTestTable(setup, u"LOCPRMGR"_s);
        DropTestTable(setup, u"LX_AUFGEB"_s);
        // Comes after the tables were dropped and before the object types and the project are
        // stored.
        setup.TABLES_CheckSystemTables(true);
        MapSheetFixture::AddAgencyTypes(setup);
        AddTestProject(setup, u"MB0345"_s);
        TAgencyAddressTables(setup, TAgencyAddressEditor::Clients).Open();
        connection = TestConnectionString(backend, folder);
    }
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        QStringList databases;
        ini.ReadSectionValues(u"SystemDataBases"_s, databases);
        // The entries are numbered from 1: with one database already listed, the new line reads
        // "2=Agency". The name after the equals sign is also the section that gets the connection
        // and LocCreateProc below.
        databases.append(QString::number(databases.size() + 1) + u"=Agency"_s);
        ini.WriteSectionValues(u"SystemDataBases"_s, databases);
        ini.WriteString(u"Agency"_s, u"FireDACConnection"_s, connection);
        ini.WriteString(u"Agency"_s, u"LocCreateProc"_s, u"KRUV"_s);
        // The agency's commands come with its special function.
        ini.WriteString(u"SpecialFunctions"_s, u"NetworkPESKB"_s, u"1"_s);
    }
    driver.KeepMainWindowActive(true);
    driver.Start();
    {
        auto types = MapSheetFixture::AgencyTypes();
        ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
        if (!SystemObjectTypeDefinitions()->HasObjectType(u"KRUVSTV2"_s))
            SystemObjectTypeDefinitions()->AddObjectTypeDef(*types, u"KRUVSTV2"_s);
    }
    // Created after the second Start, because the constructor needs the running program's mask
    // registration.
    const TKRUVMask mask(driver.Folder() + u"masks/"_s);
    // The clients' code list over the edited table, as the agency's installation registers it; the
    // program's reader reads it from the database.
    TDictionaryDatabaseReader::Install();
    ASSERT_NE(DictionaryRegistration(), nullptr);
    // AUFGEB supplies the code and FIRMA the long text, so the client typed later should read as
    // code 1 with the text Müller. The item is kept to look at its load error after the window has
    // closed.
    TWClass_DictionaryRegistrationItem* clients = DictionaryRegistration()->AddRegistrationItem(
        u"PKAUFGEB"_s, u"Auftraggeber"_s, QString(), 1, 0, u","_s);
    clients->SetIsDatabaseDictionary(true);
    clients->SetDatabaseSource(u"LX_AUFGEB"_s);
    clients->SetDatabaseFieldCode(u"AUFGEB"_s);
    clients->SetDatabaseFieldLong(u"FIRMA"_s);
    TWClass_Databases* databases = ApplicationDatabases();
    TWClass_Database* agency = databases ? databases->FindDataBaseItem(u"Agency"_s) : nullptr;
    ASSERT_NE(agency, nullptr);
    // Confirms that the KRUV entry written to BORLEX.INI has reached the opened database.
    ASSERT_TRUE(agency->WDODatabase()->LocCreateKRUV());
    const QStringList project = ChildContaining(driver, {u"Databases"_s, u"Agency"_s}, u"MB0345"_s);
    ASSERT_FALSE(project.isEmpty());
    driver.ExpandNode(project);
    // Stored before the objects node is looked up, since B1 has to be found below "All".
    MapSheetFixture::StoreBorehole(*agency, u"MB0345"_s,
                                   {1,
                                    u"KRUVSTV2"_s,
                                    u"B1"_s,
                                    u"0345"_s,
                                    MapSheetFixture::Sheet345H,
                                    MapSheetFixture::Sheet345R,
                                    QString(),
                                    {}});
    const QStringList objects = ObjectsNodeOf(driver, u"Agency"_s, u"MB0345"_s);
    ASSERT_FALSE(objects.isEmpty());
    const QStringList all = ChildContaining(driver, objects, u"All"_s);
    ASSERT_FALSE(all.isEmpty());
    const QStringList node = ChildContaining(driver, all, u"B1"_s);
    ASSERT_FALSE(node.isEmpty());
    driver.SelectNode(node);
    driver.ClickCommand(LocalizedString(2314));
    driver.Settle();
    TBAS_EDITOR* editor = nullptr;
    // The command hands back no window, so the editor is picked out of the live forms by its type.
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* found = dynamic_cast<TBAS_EDITOR*>(form))
            editor = found;
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : editor->MaskEditor()->findChildren<QPushButton*>())
        buttons.push_back(button);
    // The order of findChildren says nothing about the position on the screen. Sorted by y, the
    // button with id 1 comes first and is buttons[0] from here on.
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->y() < b->y(); });
    ASSERT_EQ(buttons.size(), 2u);
    // Viewing: the button is offered only while editing.
    EXPECT_FALSE(buttons[0]->isEnabled());
    driver.Click(editor->Button(TB_Edit));
    driver.Settle();
    ASSERT_TRUE(buttons[0]->isEnabled());

    // Filled in by the handler while the client window is open, as its geometry can't be asked for
    // once it has closed.
    QRect frame;
    QRect screen;
    QPoint editorCentre;
    driver.OnWindow<TMeth_KRUV_Adressen>([&](TMeth_KRUV_Adressen& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(9014));
        frame = form.frameGeometry();
        screen = form.screen()->availableGeometry();
        // The editor's rectangle is relative to itself; mapped to global coordinates it can be
        // compared with the frame and the screen.
        editorCentre = editor->mapToGlobal(editor->rect().center());
        TBorlexCxGrid* grid = form.EditGrid();
        ASSERT_NE(grid, nullptr);
        driver.Click(form, u"TB_Insert"_s);
        // The key is the program's; the name is typed and left by Tab; OK posts the row.
        TypeIntoCell(*grid, 0, 3, u"Müller"_s);
        // Typed without naming a cell: the Tab after the name has moved the focus on, and the row
        // read back shows DE in LAND.
        TypeAndTab(u"DE"_s);
        driver.Click(form, u"ButtonOK"_s);
    });
    EXPECT_NE(BorlexMethods().FindMethodForm(CWT_BASEditor), nullptr);
    // Opens the client window, and with it the handler above runs. The editor stays open behind
    // it, which is why the same button can be clicked again later.
    driver.Click(buttons[0]);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    // Centred on the editor as far as the screen allows (the window is wider than the test's
    // screen: it keeps to the screen's left edge).
    const auto placed = [](int centre, int size, int low, int high) {
        // With a screen from 0 to 799 and the centre at 400, a window 300 wide goes to min(250,
        // 500) = 250. One 1000 wide gives min(-100, -200) = -200, which max lifts to the left edge
        // 0. The + 1 is there because QRect's right and bottom are the last pixel inside.
        return std::max(low, std::min(centre - size / 2, high - size + 1));
    };
    EXPECT_NEAR(frame.left(), placed(editorCentre.x(), frame.width(), screen.left(), screen.right()), 2);
    EXPECT_NEAR(frame.top(), placed(editorCentre.y(), frame.height(), screen.top(), screen.bottom()), 2);
    // SQLite is read from its file; the other backends get an empty path.
    EXPECT_EQ(DatabaseClientRows(backend,
                                 backend == TTestBackend::SQLite ? folder + u"/test.db"_s : QString(),
                                 u"SELECT AUFGEB, FIRMA, LAND FROM LX_AUFGEB"_s),
              QStringList{u"1|Müller|DE"_s});
    // The clients' code list was read again from the database.
    EXPECT_EQ(clients->Dic_DatabaseLoadError.toStdString(), "");

    // Opened again: a change of the row is asked for when OK posts it; Yes writes it.
    QString question;
    driver.OnWindow<TMeth_KRUV_Adressen>([&](TMeth_KRUV_Adressen& form) {
        TBorlexCxGrid* grid = form.EditGrid();
        ASSERT_NE(grid, nullptr);
        TypeIntoCell(*grid, 0, 1, u"Herr"_s);
        // Set before OK is clicked, because the question comes up during that click. If it never
        // came, the text would stay empty and the comparison below would fail.
        driver.OnMessageBox([&](const QString& text) { question = text; });
        driver.Click(form, u"ButtonOK"_s);
    });
    driver.Click(buttons[0]);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question, LocalizedString(1685));
    // One row with the old key and the old name shows that the change updated the client and did
    // not add a second one.
    EXPECT_EQ(WorkRows(backend, folder, u"SELECT AUFGEB, ANREDE, FIRMA FROM LX_AUFGEB"_s),
              QStringList{u"1|Herr|Müller"_s});
}

// The TEST_P body has no backend of its own; it runs for the parameters given here.
BORLEX_INSTANTIATE_BACKEND_TESTS(AgencyClientWindow);

} // namespace AgencyClientWindowTest
