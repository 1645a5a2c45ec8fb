// Databases as a user meets them in the program's window: connections made, renamed and deleted,
// new databases prepared, projects created, opened and closed, and databases that fail to open.
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"

#include "commands/TBorlexProgramFlags.h"
#include "database/ui/TMethDatabaseCreateConnection.h"
#include "database/ui/TMethDatabaseDeleteConnection.h"
#include "database/ui/TMethProjectCreate.h"
#include "database/ui/TWDOConnectionDialog.h"
#include "database/ui/TWDOLoginDialog.h"
#include "foundation/config/TW_Registry.h"
#include "gui/TWAction.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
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

std::vector<QString> CommandCaptions(const TBorlexWindowDriver& driver)
{
    std::vector<QString> captions;
    for (const TBorlexWindowDriver::TCommandEntry& entry : driver.CommandList()) {
        if (entry.Enabled)
            captions.push_back(entry.Caption);
    }
    return captions;
}

bool Offers(const TBorlexWindowDriver& driver, const QString& caption)
{
    const std::vector<QString> captions = CommandCaptions(driver);
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
}

// "Create database connection" on the databases root, on the file page: a new SQLite file or an
// existing database file.
void RegisterFileConnection(TBorlexWindowDriver& driver, const QString& name, const QString& file,
                            bool create)
{
    driver.SelectNode({Databases});
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Type(form, u"P1_EdtDBName"_s, name);
        driver.Click(form, create ? u"RdB_DBCreate"_s : u"RdB_DBSelect"_s);
        driver.OnFileDialog(file);
        driver.Click(form, create ? u"Btn_DBCreate"_s : u"Btn_DBSelect"_s);
        driver.OnMessageBox(
            [&](const QString& text) { EXPECT_TRUE(text.contains(name)) << text.toStdString(); });
        driver.Click(form, u"BtnOK"_s);
    });
    driver.ClickCommand(u"Create database connection"_s);
    driver.ExpectAllWindowsSeen();
}

// The same on the connection page, the connection entered in the connection editor.
void RegisterServerConnection(TBorlexWindowDriver& driver, const QString& name, const QString& driverName,
                              const TTestServerSettings& server)
{
    driver.SelectNode({Databases});
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Click(form, u"RdB_ADOConnection"_s);
        driver.Type(form, u"P2_EdtDBName"_s, name);
        driver.OnWindow<TWDOConnectionDialog>([&](TWDOConnectionDialog& dialog) {
            driver.Choose(driver.Child(dialog, u"cbx_Driver"_s), driverName);
            driver.Type(dialog, u"ed_Server"_s, server.Host);
            driver.Type(dialog, u"sp_Port"_s, QString::number(server.Port));
            driver.Type(dialog, u"ed_Database"_s, server.Database);
            driver.Type(dialog, u"ed_UserName"_s, server.User);
            driver.Type(dialog, u"ed_Password"_s, server.Password);
            driver.Click(dialog, u"BtnOK"_s);
        });
        driver.Click(form, u"P2_BtnConnectionString"_s);
        driver.OnMessageBox(
            [&](const QString& text) { EXPECT_TRUE(text.contains(name)) << text.toStdString(); });
        driver.Click(form, u"BtnOK"_s);
    });
    driver.ClickCommand(u"Create database connection"_s);
    driver.ExpectAllWindowsSeen();
}

// The login dialog that opening asks with: the password typed, OK.
void ExpectLogin(TBorlexWindowDriver& driver, const QString& password)
{
    driver.OnWindow<TWDOLoginDialog>([&driver, password](TWDOLoginDialog& dialog) {
        driver.Type(dialog, u"Password"_s, password);
        driver.Click(dialog, u"OKButton"_s);
    });
}

// The question whether a database without the program's tables is prepared: Yes.
void ExpectPrepareQuestion(TBorlexWindowDriver& driver, const QString& name)
{
    driver.OnMessageBox(
        [name](const QString& text) {
            EXPECT_TRUE(text.contains(name) && text.contains(u"Prepare"_s)) << text.toStdString();
        },
        u"Yes"_s);
}

void CreateProject(TBorlexWindowDriver& driver, const QStringList& database, const QString& name)
{
    driver.SelectNode(database);
    driver.OnWindow<TMethProjectCreate>([&](TMethProjectCreate& form) {
        driver.Type(form, u"EDD_Name"_s, name);
        driver.Type(form, u"EDD_Autor"_s, u"Ann Field"_s);
        driver.Click(form, u"ButtonOK"_s);
    });
    driver.ClickCommand(u"New project"_s);
    driver.ExpectAllWindowsSeen();
}

QByteArray FileDigest(const QString& fileName)
{
    return QCryptographicHash::hash(ReadFileBytes(fileName), QCryptographicHash::Md5);
}

} // namespace ProgramDatabasesTestDetail

using namespace ProgramDatabasesTestDetail;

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
    EXPECT_TRUE(Offers(driver, u"New project"_s));
    CreateProject(driver, {Databases, u"Site A"_s}, u"Pit 7"_s);
    const QStringList project{Databases, u"Site A"_s, u"Pit 7"_s};
    ASSERT_TRUE(driver.HasNode(project));

    // Closed from the pop-up menu, opened again with the keyboard.
    driver.SelectNode(project);
    driver.TriggerPopupEntry(u"Close project"_s);
    EXPECT_TRUE(Offers(driver, u"Open project"_s));
    driver.PressCommandKey(u"Open project"_s);
    EXPECT_EQ(driver.ChildCaptions(project), (QStringList{u"Objects"_s, u"Measurement points"_s}));
    EXPECT_TRUE(Offers(driver, u"Close project"_s));

    driver.SelectNode({Databases, u"Site A"_s});
    driver.ClickCommand(u"Close database"_s);
    EXPECT_TRUE(driver.ChildCaptions({Databases, u"Site A"_s}).isEmpty());
    EXPECT_TRUE(Offers(driver, u"Open database"_s));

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
    TTestServerSettings server;
    QString whyNot;
    if (!RecreateTestServerDatabase(backend, u"borlex_test_shell_window"_s, server, whyNot))
        BORLEX_END_UNREACHABLE(backend, whyNot);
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
