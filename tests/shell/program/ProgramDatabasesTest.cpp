// Databases as a user meets them in the program's window: connections made, renamed and deleted,
// new databases prepared, projects created, opened and closed, and databases that fail to open.
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "commands/TBorlexProgramFlags.h"
#include "database/ui/TWDOConnectionDialog.h"
#include "database/ui/TWDOLoginDialog.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TWAction.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"
#include "shell/ui/database/TMethDatabaseDeleteConnection.h"
#include "shell/ui/database/TMethProjectCreate.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProgramDatabasesTestDetail {

const QString Databases = u"Databases"_s;

// The window test's own SQL connection to a database, for checking what the program stored.
class TCheckConnection
{
public:
    TCheckConnection(const QString& driver, const TTestServerSettings& settings, const QString& file = {})
        : FName(u"check-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, FName);
        if (file.isEmpty()) {
            db.setHostName(settings.Host);
            db.setPort(settings.Port);
            db.setUserName(settings.User);
            db.setPassword(settings.Password);
            db.setDatabaseName(settings.Database);
        } else {
            db.setDatabaseName(file);
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        }
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~TCheckConnection() { QSqlDatabase::removeDatabase(FName); }
    TCheckConnection(const TCheckConnection&) = delete;
    TCheckConnection& operator=(const TCheckConnection&) = delete;

    // The first column of every row of the query.
    QStringList Values(const QString& sql) const
    {
        QStringList values;
        QSqlQuery query(QSqlDatabase::database(FName));
        if (!query.exec(sql))
            return {u"<error: "_s + query.lastError().text() + u'>'};
        while (query.next())
            values.append(query.value(0).toString().trimmed());
        return values;
    }

private:
    QString FName;
};

QString RegistryText(const TBorlexWindowDriver& driver)
{
    QFile file(driver.RegistryFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ConnectionOf(const QString& name)
{
    return ExtReg_ReadString(u"Database\\"_s, name, u"FireDACConnection"_s, QString());
}

QByteArray FileDigest(const QString& fileName)
{
    return QCryptographicHash::hash(ReadFileBytes(fileName), QCryptographicHash::Md5);
}

// The server database the window tests register: made new and empty for each test.
const QString WindowTestDatabase = u"borlex_test_shell_window"_s;

} // namespace ProgramDatabasesTestDetail

using namespace ProgramDatabasesTestDetail;

// A new, empty server database of the backend in `server`, or the test ends (skipped without the
// servers, failed where they are required).
#define PROGRAM_FRESH_SERVER_DATABASE(server, backend)                                                       \
    TTestServerSettings server;                                                                              \
    {                                                                                                        \
        QString whyNot;                                                                                      \
        if (!RecreateTestServerDatabase(backend, WindowTestDatabase, server, whyNot))                        \
            BORLEX_END_UNREACHABLE(backend, whyNot);                                                         \
    }

// A SQLite connection with a new file, through the window only: registered, prepared, a project
// created, closed and opened again, the database closed, the connection renamed and deleted.
TEST(ProgramDatabases, SQLiteConnectionFromCreationToDeletion)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QString file = driver.Folder() + u"site.db"_s;
    RegisterFileConnection(driver, u"Site A"_s, file, true);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(ConnectionOf(u"Site A"_s), u"DriverID=SQLite;Database="_s + file);
    EXPECT_TRUE(driver.HasNode({Databases, u"Site A"_s}));

    // The new file holds no table of the program: opening it offers to prepare it.
    ExpectPrepareQuestion(driver, u"Site A"_s);
    driver.ExpandNode({Databases, u"Site A"_s});
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.Offers(u"New project"_s));
    CreateProject(driver, {Databases, u"Site A"_s}, u"Pit 7"_s);
    const QStringList project{Databases, u"Site A"_s, u"Pit 7"_s};
    ASSERT_TRUE(driver.HasNode(project));

    // Closed from the pop-up menu, opened again with the keyboard.
    driver.SelectNode(project);
    driver.TriggerPopupEntry(u"Close project"_s);
    EXPECT_TRUE(driver.Offers(u"Open project"_s));
    driver.PressCommandKey(u"Open project"_s);
    EXPECT_EQ(driver.ChildCaptions(project), (QStringList{u"Objects"_s, u"Measurement points"_s}));
    EXPECT_TRUE(driver.Offers(u"Close project"_s));

    driver.SelectNode({Databases, u"Site A"_s});
    driver.ClickCommand(u"Close database"_s);
    EXPECT_TRUE(driver.ChildCaptions({Databases, u"Site A"_s}).isEmpty());
    EXPECT_TRUE(driver.Offers(u"Open database"_s));

    // Renamed: the node and the registry key follow.
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Type(form, u"P1_EdtDBName"_s, u"Site B"_s);
        driver.OnMessageBox({});
        driver.Click(form, u"BtnOK"_s);
    });
    driver.ClickCommand(u"Edit database connection"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.HasNode({Databases, u"Site B"_s}));
    EXPECT_FALSE(driver.HasNode({Databases, u"Site A"_s}));
    EXPECT_EQ(ConnectionOf(u"Site A"_s), QString());
    EXPECT_EQ(ConnectionOf(u"Site B"_s), u"DriverID=SQLite;Database="_s + file);

    // Deleted: the entry goes, the file stays.
    driver.SelectNode({Databases, u"Site B"_s});
    driver.OnWindow<TMethDatabaseDeleteConnection>(
        [&](TMethDatabaseDeleteConnection& form) { driver.Click(form, u"BtnOK"_s); });
    driver.ClickCommand(u"Delete database connection"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(driver.HasNode({Databases, u"Site B"_s}));
    EXPECT_FALSE(RegistryText(driver).contains(u"Site B"_s));
    EXPECT_TRUE(QFileInfo::exists(file));
    driver.Stop();

    const TCheckConnection check(u"QSQLITE"_s, {}, file);
    EXPECT_EQ(check.Values(u"SELECT PRJ_NAME FROM LOCPRMGR"_s), QStringList{u"Pit 7"_s});
    EXPECT_EQ(check.Values(u"SELECT PRJ_USER FROM LOCPRMGR"_s), QStringList{u"Ann Field"_s});
}

// Server databases registered through the connection editor: the login comes over the progress
// window and takes the input while its clock stands still; the empty database is prepared and
// takes a project. The password is asked for, never stored.
class ProgramServerDatabases : public ::testing::TestWithParam<TTestBackend>
{
};

TEST_P(ProgramServerDatabases, RegisteredLoggedInPreparedAndGivenAProject)
{
    const TTestBackend backend = GetParam();
    PROGRAM_FRESH_SERVER_DATABASE(server, backend);
    const QString driverName = backend == TTestBackend::PostgreSQL ? u"PostgreSQL"_s : u"MySQL Server"_s;

    TBorlexWindowDriver driver;
    driver.Start();
    RegisterServerConnection(driver, u"Site server"_s, driverName, server);
    const QString connection = ConnectionOf(u"Site server"_s);
    EXPECT_TRUE(connection.contains(u"Database="_s + server.Database)) << connection.toStdString();
    EXPECT_TRUE(connection.contains(u"User_Name="_s + server.User)) << connection.toStdString();
    EXPECT_FALSE(RegistryText(driver).contains(server.Password));

    bool loginWasFirst = false;
    qint64 clockDuringLogin = -1;
    driver.OnWindow<TWDOLoginDialog>([&](TWDOLoginDialog& dialog) {
        // Longer than the progress window waits before it shows.
        QTest::qWait(1200);
        const TWAction* progress = TWAction::Current();
        loginWasFirst = QApplication::activeModalWidget() == &dialog && dialog.isEnabled() &&
                        progress->WaitingForDialog() && !progress->isVisible();
        clockDuringLogin = progress->ElapsedMs();
        driver.Type(dialog, u"Password"_s, server.Password);
        driver.Click(dialog, u"OKButton"_s);
    });
    ExpectPrepareQuestion(driver, u"Site server"_s);
    driver.ExpandNode({Databases, u"Site server"_s});
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(loginWasFirst) << "the login dialog must be over the progress window and take the input";
    EXPECT_GE(clockDuringLogin, 0);
    EXPECT_LT(clockDuringLogin, 1000) << "the remaining time must not count while the login waits";

    CreateProject(driver, {Databases, u"Site server"_s}, u"Pit 7"_s);
    EXPECT_TRUE(driver.HasNode({Databases, u"Site server"_s, u"Pit 7"_s}));
    driver.Stop();
    EXPECT_FALSE(RegistryText(driver).contains(server.Password));

    const TCheckConnection check(backend == TTestBackend::PostgreSQL ? u"QPSQL"_s : u"QMYSQL"_s, server);
    EXPECT_EQ(check.Values(u"SELECT PRJ_NAME FROM LOCPRMGR"_s), QStringList{u"Pit 7"_s});
}

INSTANTIATE_TEST_SUITE_P(Servers, ProgramServerDatabases,
                         ::testing::Values(TTestBackend::PostgreSQL, TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

namespace ProgramDatabasesTestDetail {

// The window after a failure: the start-up stays complete, the database node shows its database
// closed and offers to open it again.
void ExpectGoesOnWithDatabaseClosed(TBorlexWindowDriver& driver, const QStringList& database)
{
    EXPECT_TRUE(BorlexProgramFlags().StartupComplete);
    EXPECT_TRUE(driver.Window().isVisible());
    driver.SelectNode(database);
    EXPECT_TRUE(driver.ChildCaptions(database).isEmpty());
    EXPECT_TRUE(driver.Offers(u"Open database"_s));
}

// Opening the database by its node fails: the error dialog names it, and the program goes on.
void ExpectOpeningFails(TBorlexWindowDriver& driver, const QString& name)
{
    QStringList lines;
    driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
    driver.ExpandNode({Databases, name});
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(lines.join(u' ').contains(name)) << lines.join(u" | "_s).toStdString();
    ExpectGoesOnWithDatabaseClosed(driver, {Databases, name});
}

} // namespace ProgramDatabasesTestDetail

// A registered file of random bytes: opening it shows the error and changes nothing.
TEST(ProgramDatabases, GarbageFileShowsItsErrorAndStaysUntouched)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QString file = driver.Folder() + u"garbage.db"_s;
    QByteArray bytes(64 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    WriteFileBytes(file, bytes);
    RegisterFileConnection(driver, u"Garbage"_s, file, false);

    ExpectOpeningFails(driver, u"Garbage"_s);
    EXPECT_EQ(ReadFileBytes(file), bytes);
}

// A database of the program in a folder the user may only read: it opens read-only with a line
// that says so, shows its projects, and neither file nor folder changes.
TEST(ProgramDatabases, ReadOnlyDatabaseInReadOnlyFolderOpensReadOnly)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString folder = driver.Folder() + u"readonly"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + u"/site.db"_s;
    RegisterFileConnection(driver, u"Locked"_s, file, true);
    ExpectPrepareQuestion(driver, u"Locked"_s);
    driver.ExpandNode({Databases, u"Locked"_s});
    CreateProject(driver, {Databases, u"Locked"_s}, u"Pit 7"_s);
    driver.SelectNode({Databases, u"Locked"_s});
    driver.ClickCommand(u"Close database"_s);
    driver.ExpectAllWindowsSeen();
    const QByteArray digest = FileDigest(file);
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    TPermissionsScope lockedFile(file, QFileDevice::ReadOwner);
    TPermissionsScope lockedFolder(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString notice;
    driver.OnMessageBox([&](const QString& text) { notice = QString(text).replace(u'\n', u' '); });
    driver.ExpandNode({Databases, u"Locked"_s});
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(notice.contains(u"read-only"_s) && notice.contains(u"Locked"_s)) << notice.toStdString();
    EXPECT_TRUE(driver.HasNode({Databases, u"Locked"_s, u"Pit 7"_s}));
    EXPECT_FALSE(driver.Offers(u"New project"_s));
    driver.ExpandNode({Databases, u"Locked"_s, u"Pit 7"_s});
    EXPECT_FALSE(driver.Offers(u"Edit project information"_s));
    EXPECT_FALSE(driver.Offers(u"Delete project"_s));
    driver.SelectNode({Databases, u"Locked"_s});
    driver.ClickCommand(u"Close database"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(FileDigest(file), digest);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

// A login that the user cancels: the error says so, the database stays closed.
TEST(ProgramDatabases, CancelledLoginShowsItsErrorAndLeavesTheDatabaseClosed)
{
    PROGRAM_FRESH_SERVER_DATABASE(server, TTestBackend::PostgreSQL);
    TBorlexWindowDriver driver;
    driver.Start();
    RegisterServerConnection(driver, u"Site server"_s, u"PostgreSQL"_s, server);

    // Cancelled with the button and with the Escape key.
    const std::function<void(TWDOLoginDialog&)> cancels[] = {
        [&driver](TWDOLoginDialog& dialog) { driver.Click(dialog, u"CancelButton"_s); },
        [](TWDOLoginDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
    };
    for (const auto& cancel : cancels) {
        driver.OnWindow<TWDOLoginDialog>(cancel);
        ExpectOpeningFails(driver, u"Site server"_s);
    }
    const TCheckConnection check(u"QPSQL"_s, server);
    EXPECT_EQ(check.Values(u"SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'"_s),
              QStringList{u"0"_s});
}

// The server ends the connection of an open database: the next use shows the driver's message
// once, the node shows the database closed, and opening it again connects anew.
TEST(ProgramDatabases, LostServerConnectionIsNoticedAtTheNextUse)
{
    PROGRAM_FRESH_SERVER_DATABASE(server, TTestBackend::PostgreSQL);
    TBorlexWindowDriver driver;
    driver.Start();
    RegisterServerConnection(driver, u"Site server"_s, u"PostgreSQL"_s, server);
    ExpectLogin(driver, server.Password);
    ExpectPrepareQuestion(driver, u"Site server"_s);
    driver.ExpandNode({Databases, u"Site server"_s});
    CreateProject(driver, {Databases, u"Site server"_s}, u"Pit 7"_s);
    driver.ExpectAllWindowsSeen();

    {
        const TCheckConnection admin(u"QPSQL"_s, server);
        EXPECT_FALSE(
            admin
                .Values(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '"_s +
                        server.Database + u"' AND pid <> pg_backend_pid()"_s)
                .isEmpty());
    }
    int errors = 0;
    QStringList lines;
    driver.OnErrorDialog([&](const QStringList& shown) {
        ++errors;
        lines = shown;
    });
    driver.SelectNode({Databases, u"Site server"_s});
    driver.TriggerPopupEntry(u"Refresh"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(lines.isEmpty());
    ExpectGoesOnWithDatabaseClosed(driver, {Databases, u"Site server"_s});

    // Opened again: a new connection (with a new login, as nothing stores the password), the
    // project is there.
    ExpectLogin(driver, server.Password);
    driver.ClickCommand(u"Open database"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.HasNode({Databases, u"Site server"_s, u"Pit 7"_s}));
}

// The port of the connection editor takes a whole number, whatever the user's decimal separator:
// "54,32" is refused with its message when the field is left and the blank it held (the driver's
// own port) comes back, never 5432; "70000", beyond the highest port, is refused the same way
// (never turned into 65535); "5433" goes into the connection string.
TEST(ProgramDatabases, TheConnectionPortTakesAWholeNumberOrRefusesIt)
{
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    const TWFormatSettingsScope scope(german);
    TBorlexWindowDriver driver;
    driver.Start();
    driver.SelectNode({u"Databases"_s});
    QString blankAtFirst = u"?"_s;
    QString refusal;
    QString shownAfterRefusal = u"?"_s;
    QString outOfRange;
    QString shownAfterOutOfRange = u"?"_s;
    QString connection;
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Click(form, u"RdB_ADOConnection"_s);
        driver.OnWindow<TWDOConnectionDialog>([&](TWDOConnectionDialog& dialog) {
            // The dialog is the active window, so that its fields see their focus come and go.
            dialog.activateWindow();
            ASSERT_TRUE(driver.WaitFor([&] { return QApplication::activeWindow() == &dialog; }));
            driver.Choose(driver.Child(dialog, u"cbx_Driver"_s), u"PostgreSQL"_s);
            driver.Type(dialog, u"ed_Server"_s, u"db.example.invalid"_s);
            blankAtFirst = dialog.sp_Port()->text();
            driver.Type(dialog, u"sp_Port"_s, u"54,32"_s);
            EXPECT_EQ(dialog.sp_Port()->text(), u"54,32"_s) << "the comma stays for the check";
            driver.OnMessageBox([&](const QString& text) { refusal = text; });
            QTest::keyClick(dialog.sp_Port(), Qt::Key_Tab);
            driver.Settle();
            shownAfterRefusal = dialog.sp_Port()->text();
            // The message box had the focus; the dialog gets it back as on a desktop.
            dialog.activateWindow();
            ASSERT_TRUE(driver.WaitFor([&] { return QApplication::activeWindow() == &dialog; }));
            driver.Type(dialog, u"sp_Port"_s, u"70000"_s);
            driver.OnMessageBox([&](const QString& text) { outOfRange = text; });
            QTest::keyClick(dialog.sp_Port(), Qt::Key_Tab);
            driver.Settle();
            shownAfterOutOfRange = dialog.sp_Port()->text();
            driver.Type(dialog, u"sp_Port"_s, u"5433"_s);
            driver.Type(dialog, u"ed_Database"_s, u"site"_s);
            driver.Click(dialog, u"BtnOK"_s);
        });
        driver.Click(form, u"P2_BtnConnectionString"_s);
        if (auto* edit = qobject_cast<QLineEdit*>(driver.Child(form, u"P2_EdtConnectionString"_s)))
            connection = edit->text();
        driver.Dismiss(form);
    });
    driver.ClickCommand(u"Create database connection"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(blankAtFirst, QString()) << "no port shows as a blank field";
    EXPECT_EQ(refusal, LocalizedString(6067));
    EXPECT_EQ(shownAfterRefusal, QString());
    EXPECT_EQ(outOfRange, LocalizedStringFmt(1639, {u"0"_s, u"65535"_s}));
    EXPECT_EQ(shownAfterOutOfRange, QString());
    EXPECT_TRUE(connection.contains(u"5433"_s)) << connection.toStdString();
    EXPECT_FALSE(connection.contains(u"5432"_s)) << connection.toStdString();
}
