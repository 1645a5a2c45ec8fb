// The first thing a user does with the program, end to end through its windows: start on an empty
// program-data folder, create a borehole, enter its general data, layers and samples, save, quit,
// start again and reopen it; on the embedded SQLite database and on a PostgreSQL server. What the
// windows stored is then read back with plain SQL through the Qt driver, apart from the program.
#include "BoreholeWalk.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"

#include "foundation/resources/LocalizedString.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace BoreholeWalkTestDetail {

// The files of the folder (relative names) with their contents.
QMap<QString, QByteArray> FolderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile read(file);
        if (read.open(QIODevice::ReadOnly))
            contents.insert(QDir(folder).relativeFilePath(file), read.readAll());
    }
    return contents;
}

QStringList ChangedFiles(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            changed.append(it.key());
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            changed.append(it.key() + u" (gone)"_s);
    return changed;
}

} // namespace BoreholeWalkTestDetail

using namespace BoreholeWalkTestDetail;

TEST(BoreholeWalk, OnTheEmbeddedDatabase)
{
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    const TEnteredBorehole entered = EnterBorehole(driver, site, true);
    ASSERT_FALSE(HasFatalFailure());
    CloseDatabaseAndQuit(driver, site);

    // The second start reads; it writes nothing into the program-data folder.
    const QMap<QString, QByteArray> before = FolderContents(driver.ProgramDataFolder());
    driver.Start();
    ExpectReopened(driver, site, entered);
    CloseDatabaseAndQuit(driver, site);
    EXPECT_EQ(ChangedFiles(before, FolderContents(driver.ProgramDataFolder())), QStringList());

    ExpectStoredRows(site, entered);
}

TEST(BoreholeWalk, OnPostgreSQL)
{
    TTestServerSettings server;
    QString whyNot;
    if (!RecreateTestServerDatabase(TTestBackend::PostgreSQL, u"borlex_test_e2e_walk"_s, server, whyNot))
        BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, whyNot);
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnServerDatabase(driver, server);
    ASSERT_FALSE(HasFatalFailure());
    const TEnteredBorehole entered = EnterBorehole(driver, site, false);
    ASSERT_FALSE(HasFatalFailure());
    CloseDatabaseAndQuit(driver, site);

    driver.Start();
    ExpectLoginOnOpen(driver, site);
    ExpectReopened(driver, site, entered);
    CloseDatabaseAndQuit(driver, site);
    ExpectStoredRows(site, entered);

    // The password went into no file of the program or the user's settings.
    const QMap<QString, QByteArray> files = FolderContents(driver.Folder());
    for (auto it = files.begin(); it != files.end(); ++it)
        EXPECT_FALSE(it.value().contains(server.Password.toUtf8())) << it.key().toStdString();
}

// The walk with the habits of two kinds of users: what each typed is stored exactly and shown
// back in the user's forms.
TEST(BoreholeWalk, WithGermanAndEnglishHabitsOnTheEmbeddedDatabase)
{
    for (const THabits& habits : {GermanHabits(), EnglishHabits()}) {
        SCOPED_TRACE(habits.Name);
        THabitsScope scope(habits);
        TBorlexWindowDriver driver;
        TWalkSite site = StartOnEmbeddedDatabase(driver);
        ASSERT_FALSE(HasFatalFailure());
        const TEnteredBorehole entered = EnterBorehole(driver, site, false, true, habits);
        ASSERT_FALSE(HasFatalFailure());
        CloseDatabaseAndQuit(driver, site);
        driver.Start();
        ExpectReopened(driver, site, entered, habits);
        CloseDatabaseAndQuit(driver, site);
        ExpectStoredRows(site, entered);
    }
}

TEST(BoreholeWalk, WithGermanAndEnglishHabitsOnPostgreSQL)
{
    for (const THabits& habits : {GermanHabits(), EnglishHabits()}) {
        SCOPED_TRACE(habits.Name);
        TTestServerSettings server;
        QString whyNot;
        if (!RecreateTestServerDatabase(TTestBackend::PostgreSQL, u"borlex_test_e2e_walk"_s, server, whyNot))
            BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, whyNot);
        THabitsScope scope(habits);
        TBorlexWindowDriver driver;
        TWalkSite site = StartOnServerDatabase(driver, server);
        ASSERT_FALSE(HasFatalFailure());
        const TEnteredBorehole entered = EnterBorehole(driver, site, false, true, habits);
        ASSERT_FALSE(HasFatalFailure());
        CloseDatabaseAndQuit(driver, site);
        driver.Start();
        ExpectLoginOnOpen(driver, site);
        ExpectReopened(driver, site, entered, habits);
        CloseDatabaseAndQuit(driver, site);
        ExpectStoredRows(site, entered);
    }
}
