// Server databases as the user meets them when the password is not stored: testing a registered
// connection asks for it, and a connection the server ended is named as lost at the next query.
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "foundation/resources/LocalizedString.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProgramServerConnectionTestDetail {

const QString ServerDatabases = u"Databases"_s;
const QString ServerTestDatabase = u"borlex_test_shell_window"_s;

QStringList ServerChildWith(TBorlexWindowDriver& driver, const QStringList& path, const QString& text)
{
    for (const QString& caption : driver.ChildCaptions(path)) {
        if (caption.contains(text))
            return path + QStringList{caption};
    }
    ADD_FAILURE() << "no child with " << text.toStdString() << " below " << path.join(u" / "_s).toStdString();
    return path;
}

} // namespace ProgramServerConnectionTestDetail

using namespace ProgramServerConnectionTestDetail;

#define SERVER_CONNECTION_DATABASE(server)                                                                   \
    TTestServerSettings server;                                                                              \
    {                                                                                                        \
        QString whyNot;                                                                                      \
        if (!RecreateTestServerDatabase(TTestBackend::PostgreSQL, ServerTestDatabase, server, whyNot))       \
            BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, whyNot);                                        \
    }

// "Test database connection" of a registered server connection whose password nobody stored: the
// login dialog asks for it, and the test succeeds with it.
TEST(ProgramServerConnection, TestingTheConnectionAsksForThePassword)
{
    SERVER_CONNECTION_DATABASE(server);
    TBorlexWindowDriver driver;
    driver.Start();
    RegisterServerConnection(driver, u"Site server"_s, u"PostgreSQL"_s, server);

    driver.SelectNode({ServerDatabases, u"Site server"_s});
    QString result;
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        ExpectLogin(driver, server.Password);
        driver.OnMessageBox([&](const QString& text) { result = text; });
        driver.Click(form, u"P2_BtnTest"_s);
        driver.Dismiss(form);
    });
    driver.ClickCommand(u"Edit database connection"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(result, LocalizedString(3074));
}

// The server ends the program's connection: the next query says that the connection to the
// database was lost, with the driver's message below it, not that a sub-query failed.
TEST(ProgramServerConnection, LostConnectionIsNamedAtTheNextQuery)
{
    SERVER_CONNECTION_DATABASE(server);
    TBorlexWindowDriver driver;
    driver.Start();
    RegisterServerConnection(driver, u"Site server"_s, u"PostgreSQL"_s, server);
    ExpectLogin(driver, server.Password);
    ExpectPrepareQuestion(driver, u"Site server"_s);
    const QStringList database{ServerDatabases, u"Site server"_s};
    driver.ExpandNode(database);
    CreateProject(driver, database, u"Pit 7"_s);
    driver.ExpectAllWindowsSeen();
    const QStringList project = ServerChildWith(driver, database, u"Pit 7"_s);
    driver.ExpandNode(project);
    const QStringList objects = project + QStringList{driver.ChildCaptions(project).value(0)};
    driver.ExpandNode(objects);
    const QStringList all = ServerChildWith(driver, objects, u"All"_s);
    ASSERT_FALSE(HasFatalFailure());

    TerminateServerConnections(server);
    QStringList lines;
    driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
    driver.ExpandNode(all);
    driver.ExpectAllWindowsSeen();
    ASSERT_GE(lines.size(), 2) << lines.join(u" | "_s).toStdString();
    EXPECT_EQ(lines.first(), LocalizedStringFmt(10285, {u"Site server"_s}));
    EXPECT_FALSE(lines.join(u' ').contains(u"sub-query"_s)) << lines.join(u" | "_s).toStdString();
    EXPECT_FALSE(lines.at(1).isEmpty());
}
