/*
 * Drives the database dialogs and the project list view the way a user would and compares what
 * comes out: connection strings, widget states, stored passwords and error numbers. Dialogs are
 * either built directly and read through their accessors, or reached through the hook-based entry
 * functions once the hooks are installed. A modal call blocks its caller, so such a test first
 * creates a timer-based driver that finds the window, acts on it and thereby lets the call return.
 * Hooks and drivers are tied to scopes, which makes the order and nesting of local variables part
 * of each test. Tests that need a database server skip or fail at the start when no settings for
 * it exist.
 */
#include "../ProjectDatabaseTestSupport.h"
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_FakeConnectionHooks.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseOpenHooks.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/ui/DatabaseUiHooks.h"
#include "database/ui/ProjectListView.h"
#include "database/ui/TDlgShowObjectTypeVersion.h"
#include "database/ui/TWDOConnectionDialog.h"
#include "database/ui/TWDOLoginDialog.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TWE_ComCtrlListViewHandler.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSets.h"
#include "sql/connection/TWDO_ConnectionHooks.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace DatabaseDialogsTestDetail {

// Acts once on the first modal window of the class that shows up while the scope lives.
template <class TDialog> class TModalDriver
{
public:
    // Polling starts in the constructor, so the driver has to exist before the call that opens the
    // dialog. That call runs its own event loop, and the timer fires inside it.
    explicit TModalDriver(std::function<void(TDialog&)> act) : FAct(std::move(act))
    {
        // The slot captures this without a context object. That holds because the sender is a
        // member: destroying the driver destroys the timer and with it the connection.
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            // The cast gives null both when no modal window is up and when one of another class is
            // on top. Either way the tick does nothing and the next one looks again.
            auto* dialog = dynamic_cast<TDialog*>(QApplication::activeModalWidget());
            if (!dialog || Seen)
                return;
            // Set before the action runs: if the action enters an event loop of its own, further
            // ticks arrive during it and must not act a second time on the same dialog.
            Seen = true;
            FAct(*dialog);
        });
        // The timer repeats, since the dialog may not be up at the first tick. It keeps running
        // after the action, and those later ticks return early.
        FTimer.start(10);
    }
    // Read by the tests after the blocking call. Without this check, a call that returned without
    // showing a dialog could pass unnoticed; one test also uses it to prove that no dialog came
    // up.
    bool Seen = false;

private:
    // Declared before the timer, so it is constructed earlier and destroyed later than the timer
    // that calls it.
    std::function<void(TDialog&)> FAct;
    QTimer FTimer;
};

// The dialogs of this layer installed for one test; the quiet defaults afterwards.
struct TInstalledDialogs
{
    // Installing in a constructor and resetting in the destructor means the hooks are also taken
    // out when an ASSERT returns early or an exception leaves the test.
    TInstalledDialogs() { DatabaseUi_InstallHooks(); }
    ~TInstalledDialogs()
    {
        // An empty function is passed to each setter. A hook that stayed installed would open a
        // real modal dialog in a later test that has no driver, and that test would wait on it.
        SetLoginDialogHook({});
        SetEditFireDACConnectionStringHook({});
        SetEditADOConnectionStringHook({});
        SetSelectUDLFileHook({});
        SetObjectTypeVersionDialogHook({});
    }
};

// Fills the settings and returns false when the backend is not configured; the macro below turns
// that answer into a skip or a failure.
bool ServerSettings(TTestBackend backend, TTestServerSettings& settings)
{
    return TestServerSettings(backend, settings);
}

// This has to be a macro: FAIL and GTEST_SKIP return from the function they stand in, so in a
// helper they would leave just the helper and the test would go on. It also declares the settings
// variable in the test's own scope, under the name given.
#define BORLEX_NEED_SERVER(settings, backend)                                                                \
    TTestServerSettings settings;                                                                            \
    if (!ServerSettings(backend, settings)) {                                                                \
        if (TestServersRequired())                                                                           \
            FAIL() << TestBackendName(backend) << " is required";                                            \
        GTEST_SKIP() << TestBackendName(backend) << " not configured (start scripts/dbservers)";             \
    }

} // namespace DatabaseDialogsTestDetail

using namespace DatabaseDialogsTestDetail;

// ---- Login dialog -------------------------------------------------------------------------------

// The focus starts in the user-name edit when the user name is empty, else in the password edit;
// the user name can be changed only where the caller allows it. Both edits take 31 characters.
TEST(LoginDialog, FocusRuleAndLimits)
{
    // Editable and FocusOnUser are separate because they differ in the second row: "miller" may be
    // changed there, yet the focus starts in the password edit since the name is already filled
    // in.
    struct TCase
    {
        QString User;
        bool Editable;
        bool FocusOnUser;
    };
    const TCase cases[] = {{QString(), true, true}, {u"miller"_s, true, false}, {u"miller"_s, false, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.User.toStdString() + (c.Editable ? " editable" : " fixed"));
        TWDOLoginDialog dialog;
        dialog.Prepare(u"Site data"_s, c.User, c.Editable);
        dialog.show();
        // Lets the pending show, layout and focus events run before the widgets are examined.
        QApplication::processEvents();
        EXPECT_EQ(dialog.InitialFocus(), c.FocusOnUser ? static_cast<QWidget*>(dialog.UserName())
                                                       : static_cast<QWidget*>(dialog.Password()));
        EXPECT_EQ(dialog.UserName()->isEnabled(), c.Editable);
        EXPECT_EQ(dialog.UserName()->text(), c.User);
        EXPECT_EQ(dialog.DatabaseNameShown(), u"Site data"_s);
        // setText cuts to the maximum length just as typing does, so 40 characters go in and 31
        // remain. It also works on the disabled name edit of the third case, because disabling
        // blocks user input and not the call.
        dialog.UserName()->setText(QString(40, u'u'));
        dialog.Password()->setText(QString(40, u'p'));
        EXPECT_EQ(dialog.UserName()->text().size(), 31);
        EXPECT_EQ(dialog.Password()->text().size(), 31);
        EXPECT_EQ(dialog.Password()->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(dialog.OKButton()->isDefault());
        EXPECT_EQ(dialog.OKButton()->text(), LocalizedString(1651));
        EXPECT_EQ(dialog.CancelButton()->text(), LocalizedString(1652));
        EXPECT_EQ(dialog.findChild<TBorlexLabel*>(u"LBPassword"_s)->text(), LocalizedStringColon(2503));
    }
    // A long name is cut to the panel.
    TWDOLoginDialog dialog;
    // Three hundred wide letters cannot fit the dialog at a usual font size, so the cut has to
    // take place.
    const QString longName = QString(300, u'W');
    dialog.Prepare(longName, QString(), true);
    dialog.show();
    QApplication::processEvents();
    EXPECT_LT(dialog.DatabaseNameShown().size(), longName.size());
    // Demands a pure prefix: an ellipsis added at the cut would make startsWith fail.
    EXPECT_TRUE(longName.startsWith(dialog.DatabaseNameShown()));
    // Measured with the label's own font, since the width of the text depends on it. The dialog
    // width serves as the upper bound.
    EXPECT_LE(dialog.DatabaseNameLabel()->fontMetrics().horizontalAdvance(dialog.DatabaseNameShown()),
              dialog.width());
}

// Installed as the connection layer's login: OK gives both entries right-trimmed, Cancel changes
// nothing.
TEST(LoginDialog, InstalledAsTheLoginOfTheConnections)
{
    TInstalledDialogs installed;
    // Both strings are passed by reference and serve as input and output. The Cancel block further
    // down starts from the values the OK block left here.
    QString user = u"miller"_s;
    QString password;
    {
        TModalDriver<TWDOLoginDialog> driver([](TWDOLoginDialog& dialog) {
            // One leading and two trailing blanks: the caller gets " s3cret", so the leading
            // blank, which may belong to a password, survives.
            dialog.Password()->setText(u" s3cret  "_s);
            dialog.OKButton()->click();
        });
        EXPECT_TRUE(ExecuteLoginDialog(u"Site"_s, user, password, false));
        EXPECT_TRUE(driver.Seen);
    }
    EXPECT_EQ(user, u"miller"_s);
    EXPECT_EQ(password, u" s3cret"_s);
    {
        TModalDriver<TWDOLoginDialog> driver([](TWDOLoginDialog& dialog) {
            dialog.UserName()->setText(u"other"_s);
            dialog.CancelButton()->click();
        });
        EXPECT_FALSE(ExecuteLoginDialog(u"Site"_s, user, password, true));
    }
    EXPECT_EQ(user, u"miller"_s);
}

// A server connection without a stored password asks through the dialog: the typed password
// opens it, Cancel refuses the open with 3000 under 2729.
TEST(LoginDialog, AsksForThePasswordOfAServerConnection)
{
    BORLEX_NEED_SERVER(server, TTestBackend::PostgreSQL);
    QTemporaryDir dir;
    TInstalledDialogs installed;
    TW_FakePasswordStore store;
    // With the store unavailable, the open cannot take a password from there and has to turn to
    // the login dialog.
    store.Available = false;
    const QString connection = TestConnectionString(TTestBackend::PostgreSQL, dir.path(), false);
    {
        // This block has its own scope so that the first database object and its driver are gone
        // before the same name is opened again with the cancelling driver.
        TPJO_Database database(FDC_DataBase, u"LoginPG"_s);
        TModalDriver<TWDOLoginDialog> driver([&](TWDOLoginDialog& dialog) {
            dialog.Password()->setText(server.Password);
            dialog.OKButton()->click();
        });
        database.WDO_OpenConnection(connection, QString(), false);
        EXPECT_TRUE(driver.Seen);
        EXPECT_TRUE(database.IsOpen());
    }
    TPJO_Database database(FDC_DataBase, u"LoginPG"_s);
    TModalDriver<TWDOLoginDialog> driver([](TWDOLoginDialog& dialog) { dialog.CancelButton()->click(); });
    // A try block in place of EXPECT_THROW, because the collected messages are examined: 3000 may
    // stand anywhere in the list, while 2729 has to be its last entry.
    try {
        database.WDO_OpenConnection(connection, QString(), false);
        FAIL() << "opened without a password";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(3000, {u"LoginPG"_s})));
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(2729, {u"LoginPG"_s}));
    }
    EXPECT_FALSE(database.IsOpen());
}

// ---- Object-type version dialog ---------------------------------------------------------------

namespace DatabaseDialogsTestDetail {

// Builds the sample data for both version dialog tests, one set for each of the error types 0 and
// 1. The caller owns the returned root and has to keep it alive as long as a dialog refers to it.
std::unique_ptr<TWClass_ObjectTypeVersionOptionSets> OutdatedSets()
{
    auto sets = TW_Borlex::CreateRoot<TWClass_ObjectTypeVersionOptionSets>();
    struct TRow
    {
        const char16_t* LongName;
        uint8_t ErrorType;
        const char16_t* DBVersion;
        const char16_t* SysVersion;
        const char16_t* Message;
    };
    const TRow rows[] = {{u"Borehole", 0, u"1.2", u"2.0", u"Update the borehole type."},
                         {u"Well", 1, u"3.1", u"3.4", u"The well type is old."}};
    for (const TRow& row : rows) {
        // The collection creates the set and hands back a plain pointer to fill in; nothing here
        // deletes it.
        auto* set = sets->AddClassToCollection<TWClass_ObjectTypeVersionOptionSet>();
        set->SetOTLongName(QString::fromUtf16(row.LongName));
        set->SetErrorType(row.ErrorType);
        set->SetDBVersionStr(QString::fromUtf16(row.DBVersion));
        set->SetSysVersionStr(QString::fromUtf16(row.SysVersion));
        // The two languages get different texts on purpose. The tests expect the English one in
        // the message column, so "Deutsch" showing up there would reveal a wrong choice of
        // language.
        set->VersionMessage()->SetString(gstr_english, QString::fromUtf16(row.Message));
        set->VersionMessage()->SetString(gstr_german, u"Deutsch"_s);
    }
    return sets;
}

} // namespace DatabaseDialogsTestDetail

TEST(ObjectTypeVersionDialog, FiveColumnsOneRowPerSet)
{
    auto sets = OutdatedSets();
    TDlgShowObjectTypeVersion dialog;
    // A plain pointer to data the test owns. It is assigned before FillTV, which takes its rows
    // from it; the dialog is never shown here.
    dialog.ObjectTypeVersionOptionSets = sets.get();
    dialog.FillTV();
    EXPECT_EQ(dialog.windowTitle(), LocalizedString(8766));
    EXPECT_EQ(dialog.lbl_Hint()->text(), LocalizedString(8765));
    TBorlexCxTreeList* list = dialog.OTList();
    // String numbers of the captions in column order, so a swapped column shows up as a mismatch
    // at its index.
    const uint16_t captions[] = {2516, 8764, 8768, 8769, 5293};
    ASSERT_EQ(list->columnCount(), 5);
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(list->headerItem()->text(column), LocalizedString(captions[column])) << column;
    // ASSERT and not EXPECT, because the loop below indexes the rows and a missing one would give
    // a null item.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    struct TExpected
    {
        QStringList Texts;
        int32_t Image;
    };
    // The second text and the image follow from the error type: type 0 ("Borehole") gives string
    // 2787 with image 93, type 1 ("Well") gives string 6291 with image 420. The other columns
    // repeat the values of the set.
    const TExpected expected[] = {
        {{u"Borehole"_s, LocalizedString(2787), u"1.2"_s, u"2.0"_s, u"Update the borehole type."_s}, 93},
        {{u"Well"_s, LocalizedString(6291), u"3.1"_s, u"3.4"_s, u"The well type is old."_s}, 420},
    };
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        // Converts the tree's item to the project's own item class, which carries the image index.
        // The check after it guards the uses in this iteration.
        auto* node = TBorlexListViewItem::Of(list->topLevelItem(row));
        ASSERT_NE(node, nullptr);
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(node->text(column), expected[row].Texts[column]) << column;
        EXPECT_EQ(node->ImageIndex(), expected[row].Image);
    }
    EXPECT_EQ(dialog.ButtonOK()->text(), LocalizedString(1651));
}

TEST(ObjectTypeVersionDialog, InstalledAsTheVersionDialogOfOpening)
{
    auto sets = OutdatedSets();
    TInstalledDialogs installed;
    // Starts at a value no row count can have, so a driver that did not run is told apart from an
    // empty list.
    int rows = -1;
    TModalDriver<TDlgShowObjectTypeVersion> driver([&](TDlgShowObjectTypeVersion& dialog) {
        rows = dialog.OTList()->topLevelItemCount();
        dialog.ButtonOK()->click();
    });
    // Nothing here calls FillTV: the two rows the driver counts show that the installed hook
    // passes the sets on and fills the list itself.
    ShowObjectTypeVersionDialog(*sets);
    EXPECT_TRUE(driver.Seen);
    EXPECT_EQ(rows, 2);
}

// ---- Connection dialog ------------------------------------------------------------------------

// The driver list holds what the Qt drivers of this machine serve, never the server kind; ADO
// strings have no provider for MySQL.
TEST(ConnectionDialog, DriversFromTheQtSqlDrivers)
{
    // The expectations come from the drivers Qt reports at run time, so the test holds on machines
    // with different sets of plugins.
    const QStringList drivers = QSqlDatabase::drivers();
    for (const TWDO_DataBaseType kind : {FDC_DataBase, ADO_DataBase}) {
        SCOPED_TRACE(int(kind));
        const QList<TSQLDialect> offered = TWDOConnectionDialog::OfferedDialects(kind);
        EXPECT_EQ(offered.contains(TSQLDialect::SQLite), drivers.contains(u"QSQLITE"_s));
        EXPECT_EQ(offered.contains(TSQLDialect::PostgreSQL), drivers.contains(u"QPSQL"_s));
        EXPECT_EQ(offered.contains(TSQLDialect::MSAccess), drivers.contains(u"QODBC"_s));
        // Either of two plugin names is enough for MySQL, and only for the FireDAC kind. With ADO
        // the expected answer is false even where a plugin is installed.
        EXPECT_EQ(offered.contains(TSQLDialect::MySQL),
                  kind == FDC_DataBase && (drivers.contains(u"QMYSQL"_s) || drivers.contains(u"QMARIADB"_s)));
        EXPECT_FALSE(offered.contains(TSQLDialect::Unknown));
        TWDOConnectionDialog dialog;
        dialog.SetConnectionKind(kind);
        // The combo box has to follow the order of the offered list too, as entry i is compared
        // with dialect i.
        EXPECT_EQ(dialog.cbx_Driver()->count(), offered.size());
        for (int i = 0; i < dialog.cbx_Driver()->count(); ++i)
            EXPECT_EQ(dialog.cbx_Driver()->itemText(i), ProviderTypeDisplayName(offered[i]));
    }
    // The database-server kind, which is never connected, is written as a FireDAC connection.
    TWDOConnectionDialog dialog;
    // Setting one kind and reading back another is intended here: the dialog maps the server kind
    // at once, and later calls see FDC_DataBase.
    dialog.SetConnectionKind(REM_DataBase);
    EXPECT_EQ(dialog.ConnectionKind(), FDC_DataBase);
}

// The strings of both kinds as the connection layer reads them; the password never goes in, and
// reading a string gives the settings back.
TEST(ConnectionDialog, StringsOfBothKinds)
{
    // One set of entries with the string expected for each kind. An empty ADO text marks a dialect
    // that has no string of that kind.
    struct TCase
    {
        const char* Name;
        TWDOConnectionSettings Settings;
        QString FireDAC;
        QString ADO;
    };
    // Every case gets a password, so the later check that the string does not contain it has
    // something to find.
    const auto settings = [](TSQLDialect dialect, const QString& server, int port, const QString& database,
                             const QString& user, bool readOnly) {
        TWDOConnectionSettings s;
        s.Dialect = dialect;
        s.Server = server;
        s.Port = port;
        s.Database = database;
        s.UserName = user;
        s.Password = u"pw;1"_s;
        s.ReadOnly = readOnly;
        return s;
    };
    // The rows differ where the formats do. Port 0 writes no port at all (MySQL). In ADO strings
    // the port joins the server, by a colon for PostgreSQL ("db.example:5433") and by a comma for
    // SQL Server ("sql1,1433"). Oracle's database name goes into Data Source, without an Initial
    // Catalog. Access is given as writable and still comes out read-only.
    const TCase cases[] = {
        {"SQLite", settings(TSQLDialect::SQLite, QString(), 0, u"/data/site.sqlite"_s, QString(), false),
         u"DriverID=SQLite;Database=/data/site.sqlite"_s,
         u"Provider=OLESQLite.SQLiteSource.1;Data Source=/data/site.sqlite"_s},
        {"SQLite read-only", settings(TSQLDialect::SQLite, QString(), 0, u"/data/a.db"_s, QString(), true),
         u"DriverID=SQLite;Database=/data/a.db;ReadOnly=True"_s,
         u"Provider=OLESQLite.SQLiteSource.1;Data Source=/data/a.db;Mode=Share Deny Write"_s},
        {"PostgreSQL", settings(TSQLDialect::PostgreSQL, u"db.example"_s, 5433, u"site"_s, u"anna"_s, false),
         u"DriverID=PG;Server=db.example;Port=5433;Database=site;User_Name=anna"_s,
         u"Provider=PGNP.1;Data Source=db.example:5433;Initial Catalog=site;User ID=anna"_s},
        {"MySQL", settings(TSQLDialect::MySQL, u"maria"_s, 0, u"site"_s, u"ben"_s, false),
         u"DriverID=MySQL;Server=maria;Database=site;User_Name=ben"_s, QString()},
        {"SQL Server", settings(TSQLDialect::MSSQLServer, u"sql1"_s, 1433, u"site"_s, u"sa"_s, false),
         u"DriverID=MSSQL;Server=sql1;Port=1433;Database=site;User_Name=sa"_s,
         u"Provider=SQLOLEDB.1;Data Source=sql1,1433;Initial Catalog=site;User ID=sa"_s},
        {"Oracle", settings(TSQLDialect::Oracle, QString(), 0, u"ORCL"_s, u"scott"_s, false),
         u"DriverID=Ora;Database=ORCL;User_Name=scott"_s,
         u"Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User ID=scott"_s},
        {"Access", settings(TSQLDialect::MSAccess, QString(), 0, u"/data/old.mdb"_s, QString(), false),
         u"DriverID=MSAcc;Database=/data/old.mdb;ReadOnly=True"_s,
         u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/old.mdb;Mode=Share Deny Write"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const TWDO_DataBaseType kind : {FDC_DataBase, ADO_DataBase}) {
            const QString expected = kind == FDC_DataBase ? c.FireDAC : c.ADO;
            const QString text = TWDOConnectionDialog::ConnectionStringOf(c.Settings, kind);
            EXPECT_EQ(text, expected) << int(kind);
            // For MySQL with ADO, the comparison above has already shown that the text is empty,
            // and there is no string to read back.
            if (expected.isEmpty())
                continue;
            EXPECT_FALSE(text.contains(u"pw;1"_s));
            // The way back: the string is parsed with the same kind that wrote it, so a port
            // joined to the server has to be split off again.
            const TWDOConnectionSettings back = TWDOConnectionDialog::SettingsOf(text, kind);
            EXPECT_EQ(back.Dialect, c.Settings.Dialect);
            EXPECT_EQ(back.Server, c.Settings.Server);
            EXPECT_EQ(back.Port, c.Settings.Port);
            EXPECT_EQ(back.Database, c.Settings.Database);
            EXPECT_EQ(back.UserName, c.Settings.UserName);
            // Access is the one dialect whose flag does not come back as given: false goes in and
            // true comes out, because the string was written read-only.
            EXPECT_EQ(back.ReadOnly, c.Settings.ReadOnly || c.Settings.Dialect == TSQLDialect::MSAccess);
            EXPECT_TRUE(back.Password.isEmpty());
        }
    }
}

// An Access file is registered read-only whatever the box said: the box is checked and locked.
TEST(ConnectionDialog, AccessFilesAreOnlyRead)
{
    // scripts/setup installs the ODBC driver of Qt and the MDB tools driver.
    ASSERT_TRUE(TWDOConnectionDialog::OfferedDialects(FDC_DataBase).contains(TSQLDialect::MSAccess))
        << "Access files are not offered: the ODBC driver is missing";
    TWDOConnectionDialog dialog;
    // Selecting the dialect is what locks the controls checked below. The assertion above comes
    // first because the driver list holds just the offered dialects.
    dialog.SelectDialect(TSQLDialect::MSAccess);
    dialog.SelectDatabaseFile(u"/data/old.accdb"_s);
    EXPECT_TRUE(dialog.cb_ReadOnly()->isChecked());
    EXPECT_FALSE(dialog.cb_ReadOnly()->isEnabled());
    EXPECT_FALSE(dialog.ed_Server()->isEnabled());
    EXPECT_FALSE(dialog.ed_Password()->isEnabled());
    EXPECT_FALSE(dialog.btn_NewSQLiteFile()->isEnabled());
    EXPECT_EQ(dialog.ConnectionString(), u"DriverID=MSAcc;Database=/data/old.accdb;ReadOnly=True"_s);
    // The entries stay and are written anew in the other form. The provider follows the file
    // extension: ".accdb" gives the ACE provider here, while ".mdb" gives Jet in the cases of the
    // previous test.
    dialog.SetConnectionKind(ADO_DataBase);
    EXPECT_EQ(dialog.ConnectionString(),
              u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/data/old.accdb;Mode=Share Deny Write"_s);
}

// "New SQLite database file" makes an empty file that opens as a database; an existing file is
// never overwritten.
TEST(ConnectionDialog, NewSQLiteFileOpens)
{
    QTemporaryDir dir;
    // The folder "new" does not exist yet, so creating the file includes creating its directory.
    const QString fileName = dir.filePath(u"new/site.sqlite"_s);
    TWDOConnectionDialog dialog;
    // Starts from another dialect so that the switch to SQLite made by CreateNewSQLiteFile can be
    // seen.
    dialog.SelectDialect(TSQLDialect::PostgreSQL);
    dialog.CreateNewSQLiteFile(fileName);
    ASSERT_TRUE(QFileInfo::exists(fileName));
    // SQLite accepts a file of zero bytes as an empty database, which is why the open below
    // succeeds without any schema having been written.
    EXPECT_EQ(QFileInfo(fileName).size(), 0);
    EXPECT_EQ(dialog.SelectedDialect(), TSQLDialect::SQLite);
    const QString text = dialog.ConnectionString();
    EXPECT_EQ(text, u"DriverID=SQLite;Database="_s + fileName);
    TPJO_Database database(FDC_DataBase, u"NewFile"_s);
    database.WDO_OpenConnection(text, QString(), false);
    EXPECT_TRUE(database.IsOpen());
    EXPECT_EQ(database.ProviderType(), TSQLDialect::SQLite);
    // Closed before the file is overwritten below, so that no open connection still refers to it.
    database.WDO_CloseDataBase();

    // Known content makes a loss visible: the refusal has to leave these bytes as they are, and
    // not truncate the file before reporting 10105.
    WriteFileBytes(fileName, "keep");
    EXPECT_EQ(ErrorNumberOf([&] { dialog.CreateNewSQLiteFile(fileName); }), 10105);
    EXPECT_EQ(ReadFileBytes(fileName), QByteArray("keep"));
}

// The dialogs that choose a database file or a data link file tell the listed files' types from
// their names: reading and closing an SQLite database the program has open would drop its locks.
TEST(ConnectionDialog, FileDialogsNeverReadTheListedFiles)
{
    TInstalledDialogs installed;
    QTemporaryDir dir;
    // The name has no extension while the content is that of an SQLite file, so a type taken from
    // the content can differ from one taken from the name.
    const QString database = dir.filePath(u"site"_s);
    const QString byName = WriteFileOfSQLiteContent(database);
    // Each case opens its file dialog by a different route. The third ignores the connection
    // dialog and goes through the free function, which is why the hooks are installed above.
    struct Case
    {
        const char* name;
        std::function<void(TWDOConnectionDialog& dialog)> open;
    };
    const Case cases[] = {
        {"database file", [](TWDOConnectionDialog& dialog) { dialog.btn_SelectFile()->click(); }},
        {"new SQLite file", [](TWDOConnectionDialog& dialog) { dialog.btn_NewSQLiteFile()->click(); }},
        {"data link file", [](TWDOConnectionDialog&) { SelectUDLFile(QString()); }},
    };
    for (const Case& tc : cases) {
        TWDOConnectionDialog dialog;
        dialog.SelectDialect(TSQLDialect::SQLite);
        // A value set beforehand, so that the cancelled file dialog can be shown to have left the
        // edit alone.
        dialog.ed_Database()->setText(dir.filePath(u"other.db"_s));
        QString shownType;
        TModalDriver<QFileDialog> user([&](QFileDialog& fileDialog) {
            // If the dialog had no icon provider, shownType would stay empty and the comparison
            // after the call would report it.
            if (const QAbstractFileIconProvider* provider = fileDialog.iconProvider())
                shownType = provider->type(QFileInfo(database));
            fileDialog.reject();
        });
        tc.open(dialog);
        EXPECT_TRUE(user.Seen) << tc.name;
        EXPECT_EQ(shownType, byName) << tc.name;
        EXPECT_EQ(dialog.ed_Database()->text(), dir.filePath(u"other.db"_s)) << tc.name << ": cancelled";
    }
}

namespace DatabaseDialogsTestDetail {

// Fills the dialog's controls from the server settings, as a user types them.
void TypeServer(TWDOConnectionDialog& dialog, const TTestServerSettings& server)
{
    // The driver is chosen first because it decides which other controls can be used; Access, for
    // example, locks the server and password edits.
    dialog.cbx_Driver()->setCurrentText(ProviderTypeDisplayName(TSQLDialect::PostgreSQL));
    dialog.ed_Server()->setText(server.Host);
    dialog.sp_Port()->SetIntValue(server.Port);
    dialog.ed_Database()->setText(server.Database);
    dialog.ed_UserName()->setText(server.User);
    dialog.ed_Password()->setText(server.Password);
}

} // namespace DatabaseDialogsTestDetail

// The dialog builds a server connection that opens: the password goes to the secret store, never
// into the string or the settings file; without a store it is asked for at the open.
TEST(ConnectionDialog, ServerConnectionOpensWithoutThePasswordInTheSettings)
{
    BORLEX_NEED_SERVER(server, TTestBackend::PostgreSQL);
    // An empty password counts as contained in any string, so the checks below that it is absent
    // mean something only with a real one.
    ASSERT_FALSE(server.Password.isEmpty());
    TInstalledDialogs installed;
    // The first pass opens with the password from the store, the second has to ask for it.
    for (const bool storeRuns : {true, false}) {
        SCOPED_TRACE(storeRuns);
        TW_FakePasswordStore store;
        store.Available = storeRuns;
        // Each pass registers under its own name, so nothing the first one stored or registered
        // can help the second.
        const QString name = storeRuns ? u"DialogPG"_s : u"DialogPGAsked"_s;
        TWDOConnectionDialog dialog;
        TypeServer(dialog, server);
        EXPECT_EQ(dialog.SelectedDialect(), TSQLDialect::PostgreSQL);
        const QString text = dialog.ConnectionString();
        EXPECT_FALSE(text.contains(server.Password));
        dialog.StorePassword(name);
        // value() returns an empty string for a missing key, so the second pass expects that
        // nothing was stored.
        EXPECT_EQ(store.Passwords.value(name), storeRuns ? server.Password : QString());
        // Registered as the create command registers it.
        ExtReg_WriteString(u"Database\\"_s, name, u"FireDACConnection"_s, text);
        ExtReg_WriteString(u"Database\\"_s, name, u"ADOConnection"_s, QString());
        // Looks at the raw bytes of the settings file instead of reading entries, so the password
        // would be found under any key. The same check is repeated after the open, which might
        // write to the file as well.
        EXPECT_FALSE(ReadFileBytes(ExtReg_RegistryFileName()).contains(server.Password.toUtf8()));

        TPJO_Database database(FDC_DataBase, name);
        // Created in both passes. If the dialog came up although the store had the password, the
        // driver would still answer it, and the check of Seen would report that instead of the
        // test hanging.
        TModalDriver<TWDOLoginDialog> login([&](TWDOLoginDialog& loginDialog) {
            loginDialog.Password()->setText(server.Password);
            loginDialog.OKButton()->click();
        });
        // Opens with the string read back from the settings, not with the local text, so the
        // stored form is what gets tested.
        database.WDO_OpenConnection(
            ExtReg_ReadString(u"Database\\"_s, name, u"FireDACConnection"_s, QString()), QString(), false);
        EXPECT_TRUE(database.IsOpen());
        EXPECT_EQ(login.Seen, !storeRuns);
        QStringList shown;
        database.WDO_GetConfigParams(shown);
        EXPECT_FALSE(shown.join(u'\n').contains(server.Password));
        EXPECT_FALSE(ReadFileBytes(ExtReg_RegistryFileName()).contains(server.Password.toUtf8()));
        // Removes the registration so that it does not stay in the settings for later tests.
        Ext_RegEraseSection(u"Database\\"_s, name);
    }
}

// Installed as the editor of connection strings: the dialog starts from the given string, and the
// password typed without a database name waits for the caller that registers the connection.
TEST(ConnectionDialog, InstalledAsTheConnectionStringEditor)
{
    TInstalledDialogs installed;
    // The given string still carries a password. It fills the password edit, but the edited string
    // comes back without it.
    const QString given =
        u"DriverID=PG;Server=db.example;Port=5433;Database=site;User_Name=anna;Password=old"_s;
    QString seenServer;
    QString seenPassword;
    {
        TModalDriver<TWDOConnectionDialog> driver([&](TWDOConnectionDialog& dialog) {
            // Copied into locals, so they can be compared once the call below has returned and the
            // dialog is closed.
            seenServer = dialog.ed_Server()->text();
            seenPassword = dialog.ed_Password()->text();
            dialog.ed_UserName()->setText(u"ben"_s);
            dialog.ed_Password()->setText(u"n3w"_s);
            dialog.BtnOK()->click();
        });
        const QString edited = EditFireDACConnectionString(given);
        EXPECT_TRUE(driver.Seen);
        EXPECT_EQ(edited, u"DriverID=PG;Server=db.example;Port=5433;Database=site;User_Name=ben"_s);
        EXPECT_EQ(seenServer, u"db.example"_s);
        EXPECT_EQ(seenPassword, u"old"_s);
        // The pending password belongs to one exact string, and any request uses it up. Asking
        // with "other" gives nothing and discards it, so the request with the right string right
        // after it gets nothing either.
        EXPECT_EQ(TWDOConnectionDialog::TakePendingPassword(u"other"_s), QString());
        EXPECT_EQ(TWDOConnectionDialog::TakePendingPassword(edited), QString()) << "handed out once";
    }
    {
        // A second edit, needed because the requests above used up the first password. This time
        // the first request carries the matching string and gets "n3w".
        TModalDriver<TWDOConnectionDialog> driver([&](TWDOConnectionDialog& dialog) {
            dialog.ed_Password()->setText(u"n3w"_s);
            dialog.BtnOK()->click();
        });
        const QString edited = EditFireDACConnectionString(given);
        EXPECT_EQ(TWDOConnectionDialog::TakePendingPassword(edited), u"n3w"_s);
    }
    {
        TModalDriver<TWDOConnectionDialog> driver([](TWDOConnectionDialog& dialog) {
            dialog.ed_Server()->setText(u"elsewhere"_s);
            dialog.BtnCancel()->click();
        });
        // The string comes back unchanged, including its Password item, which an accepted edit
        // would have dropped.
        EXPECT_EQ(EditFireDACConnectionString(given), given) << "Cancel keeps the string";
    }
    {
        // OK without any change: the ADO string is taken apart into the controls and put together
        // again, and has to come out identical.
        TModalDriver<TWDOConnectionDialog> driver(
            [](TWDOConnectionDialog& dialog) { dialog.BtnOK()->click(); });
        EXPECT_EQ(EditADOConnectionString(u"Provider=PGNP.1;Data Source=db:5432;Initial Catalog=x"_s),
                  u"Provider=PGNP.1;Data Source=db:5432;Initial Catalog=x"_s);
    }
}

// ---- Project list view -----------------------------------------------------------------------

using ProjectListView = RegisteredDatabaseTest;

// A parameterized test: it runs once for each backend the fixture is instantiated with.
TEST_P(ProjectListView, FillsNameAndIdOfEveryProject)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
    TWClass_Database& database = *databases.OpenDB(u"One"_s, QString(), QString(), true);
    for (const auto& [id, name] :
         {std::pair{u"P00001"_s, u"Harbour"_s}, std::pair{u"P00002"_s, u"Bridge"_s}}) {
        auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
        QString message;
        // Fills the parameters under the given project number, with the name as the last argument.
        // The creation below takes the same object, so this call has to come first.
        database.WDODatabase()->PRJMAN_PrepareProjectParams(*params, id, message, false, QString(), QString(),
                                                            QString(), QString(), QString(), QString(),
                                                            QString(), QString(), u"anna"_s, name);
        database.PROJECT_Create(*params);
    }
    TBorlexListView view;
    view.setColumnCount(2);
    // Filled twice on purpose: the second run has to replace the rows. If it appended them, the
    // count would be 4 instead of 2.
    for (int fill = 0; fill < 2; ++fill) {
        SCOPED_TRACE(fill);
        PROJMAN_FillProjectListView(database, *view.ListViewHandler());
        ASSERT_EQ(view.ItemsCount(), 2);
        QStringList rows;
        for (int i = 0; i < view.ItemsCount(); ++i) {
            TBorlexListViewItem* item = view.Item(i);
            ASSERT_NE(item->Data(), nullptr);
            rows.append(item->text(0) + u'|' + item->SubItem(0));
            // The item's data is an untyped pointer, so the cast is right only as long as the fill
            // function stores project parameters there. SubItem(0) is the second column, which
            // holds the project number.
            EXPECT_EQ(static_cast<TWClass_ProjectParams*>(item->Data())->PrjID(), item->SubItem(0));
        }
        // Sorted before comparing, so the test does not depend on the order in which projects are
        // listed.
        rows.sort();
        EXPECT_EQ(rows, (QStringList{u"Bridge|P00002"_s, u"Harbour|P00001"_s}));
        // The search text is a project number, which stands in the second column; the row found is
        // then checked by its name.
        EXPECT_EQ(view.FindItemByDesc(u"P00002"_s)->text(0), u"Bridge"_s);
    }
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(ProjectListView);

// A data-link file is INI text (UTF-16 as the platform writes it): the first line of "[oledb]"
// fills the controls; its password goes to the password edit, never into the string.
TEST(ConnectionDialog, DataLinkFilesAreReadAsIniText)
{
    QTemporaryDir dir;
    // Writes the mark FF FE followed by the text's UTF-16 units, two bytes each: 10 characters
    // give 22 bytes. The units are copied in the machine's byte order, which fits that mark on
    // little-endian machines.
    const auto write = [&](const QString& name, const QString& text) {
        const QString fileName = dir.filePath(name);
        WriteFileBytes(fileName,
                       QByteArray("\xFF\xFE") +
                           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        return fileName;
    };
    // The items stand in another order than the dialog writes them, and "Persist Security Info"
    // has no control. The string expected below therefore shows that the entries were parsed and
    // written anew, not copied.
    const QString good =
        write(u"site.udl"_s, u"[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                             u"Provider=PGNP.1;Password=pw7;Persist Security Info=True;"
                             u"User ID=anna;Initial Catalog=site;Data Source=db.example:5433\r\n"_s);
    TWDOConnectionDialog dialog;
    dialog.SetConnectionKind(ADO_DataBase);
    EXPECT_TRUE(dialog.btn_UDLFile()->isEnabled());
    dialog.ReadUDLFile(good);
    EXPECT_EQ(dialog.SelectedDialect(), TSQLDialect::PostgreSQL);
    EXPECT_EQ(dialog.ed_Server()->text(), u"db.example"_s);
    EXPECT_EQ(dialog.sp_Port()->GetIntValue(), 5433);
    EXPECT_EQ(dialog.ed_Password()->text(), u"pw7"_s);
    EXPECT_EQ(dialog.ConnectionString(),
              u"Provider=PGNP.1;Data Source=db.example:5433;Initial Catalog=site;User ID=anna"_s);

    // A provider line outside "[oledb]" does not count, so the file is refused with 9834.
    const QString empty = write(u"empty.udl"_s, u"[other]\r\nProvider=PGNP.1\r\n"_s);
    EXPECT_EQ(ErrorNumberOf([&] { dialog.ReadUDLFile(empty); }), 9834);
    // Here the section is right but the provider is not one the dialog can use, which gives a
    // different error, 8193.
    const QString odbc = write(u"odbc.udl"_s, u"[oledb]\r\nProvider=MSDASQL.1;Data Source=dsn\r\n"_s);
    EXPECT_EQ(ErrorNumberOf([&] { dialog.ReadUDLFile(odbc); }), 8193);
    // The server is still the one from the first file after two refusals, so a file has to be
    // judged before any control is changed.
    EXPECT_EQ(dialog.ed_Server()->text(), u"db.example"_s) << "a refused file changes nothing";
    dialog.SetConnectionKind(FDC_DataBase);
    EXPECT_FALSE(dialog.btn_UDLFile()->isEnabled());
}

// OK keeps the dialog open, with the finding shown, while a file database has no file or an entry
// holds ";" (it would become an item of its own in the string).
TEST(ConnectionDialog, EntriesThatWouldBreakTheStringAreRefused)
{
    // An empty Finding marks entries that OK accepts; otherwise it is the exact message expected.
    struct TCase
    {
        const char* Name;
        TSQLDialect Dialect;
        QString Server;
        QString Database;
        QString User;
        QString Finding;
    };
    const TCase cases[] = {
        {"fine server", TSQLDialect::PostgreSQL, u"db"_s, u"site"_s, u"anna"_s, QString()},
        {"no file", TSQLDialect::SQLite, QString(), QString(), QString(), LocalizedString(7659)},
        {"database with ;", TSQLDialect::PostgreSQL, u"db"_s, u"site;ReadOnly=False"_s, u"anna"_s,
         LocalizedStringFmt(9835, {u"site;ReadOnly=False"_s})},
        {"user with ;", TSQLDialect::PostgreSQL, u"db"_s, u"site"_s, u"x;Server=other"_s,
         LocalizedStringFmt(9835, {u"x;Server=other"_s})},
        {"file with ;", TSQLDialect::SQLite, QString(), u"/data/a;b.db"_s, QString(),
         LocalizedStringFmt(9835, {u"/data/a;b.db"_s})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList shown;
        // Collects the messages in place of showing them, so no modal box blocks the click. The
        // lambda refers to the local list, so the previous hook has to be put back before this
        // iteration ends.
        const TMessageDialogHook old = SetMessageDialogHook([&](const TMessageDialogRequest& request) {
            shown.append(request.Text);
            return mrOk;
        });
        TWDOConnectionDialog dialog;
        TWDOConnectionSettings settings;
        settings.Dialect = c.Dialect;
        settings.Server = c.Server;
        settings.Database = c.Database;
        settings.UserName = c.User;
        dialog.SetSettings(settings);
        // Shown without exec(), so the click on OK returns straight to the test and no driver is
        // needed. Being visible first also gives the later isVisible check its meaning.
        dialog.show();
        dialog.BtnOK()->click();
        SetMessageDialogHook(old);
        // Asked again directly, after the hook was restored: the check returns the same text the
        // click displayed, or an empty one for acceptable entries.
        EXPECT_EQ(dialog.CheckEntries(), c.Finding);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.Finding.isEmpty());
        EXPECT_EQ(dialog.isVisible(), !c.Finding.isEmpty());
        // Compares the whole list, so a refused entry has to be reported exactly once and accepted
        // entries without any message.
        EXPECT_EQ(shown, c.Finding.isEmpty() ? QStringList() : QStringList{c.Finding});
    }
}
