/*
 * Builds the program's configuration and application over a temporary folder and checks how the
 * default database is created, registered in BORLEX.INI and opened again. StartProgram stands for
 * a start of the program, so a test puts the files it needs into the folder before calling it and
 * may call it again for the next start. PrepareDefaultDatabase then works on those global roots,
 * and FileDigest shows whether a file changed. TearDown frees the roots, so no test sees the
 * configuration of another.
 */
#include "BorlexTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/model/TW_DefaultDatabase.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/resources/LocalizedString.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DefaultDatabaseTest {

class DefaultDatabase : public ::testing::Test
{
protected:
    // Runs after a failed ASSERT too. The application goes before the configuration, and the
    // refresh comes last so that it no longer meets the folder of this test.
    void TearDown() override
    {
        FreeBorlexApplication();
        FreeConfiguration();
        RefreshConfigDatabase();
    }

    // Both roots over the test's program-data folder, as the program starts.
    void StartProgram()
    {
        // Frees what an earlier call left, which lets one test start the program twice.
        FreeBorlexApplication();
        FreeConfiguration();
        CreateConfiguration({QString(), FFolder.path(), false, QString()});
        RefreshConfigDatabase();
        CreateBorlexApplication();
    }

    // A file that cannot be opened gives an empty array. Two missing files would therefore compare
    // as equal, so the file has to exist for a comparison to mean anything.
    QByteArray FileDigest(const QString& name) const
    {
        QFile file(FFolder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    QTemporaryDir FFolder;
};

TEST_F(DefaultDatabase, FirstStartCreatesRegistersAndOpensWithOneProject)
{
    StartProgram();
    TWClass_Database* database = PrepareDefaultDatabase(u"anna"_s);
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(QFile::exists(FFolder.filePath(u"databases/borlex.sqlite"_s)));
    TExtIniFile ini(FFolder.filePath(u"BORLEX.INI"_s));
    EXPECT_EQ(ini.ReadString(u"SystemDataBases"_s, u"1"_s, QString()), u"Borlex"_s);
    // The registration holds the root placeholder and not the actual path of the temporary folder.
    EXPECT_EQ(ini.ReadString(u"Borlex"_s, u"FireDACConnection"_s, QString()),
              u"DriverID=SQLite;Database=$%BORLEXROOT$/databases/borlex.sqlite"_s);
    EXPECT_EQ(ini.ReadString(u"Database"_s, u"DefaultDB"_s, QString()), u"Borlex"_s);
    EXPECT_EQ(BorlexConfigDatabase().DefaultDatabase, u"Borlex"_s);

    TPJO_Database& physical = *database->WDODatabase();
    EXPECT_TRUE(physical.IsOpen());
    EXPECT_FALSE(physical.EmptyDatabase());
    ASSERT_EQ(database->ProjectList()->Count(), 1);
    const TWClass_ProjectParams* project = database->ProjectList()->Item(0);
    EXPECT_TRUE(TPJO_Database::PRJMAN_ValidPrjID(project->PrjID()));
    EXPECT_EQ(project->PrjName(), LocalizedString(2313));
    EXPECT_EQ(project->PrjAuthor(), u"anna"_s);
    EXPECT_EQ(project->PrjDatabaseName(), u"Borlex"_s);

    // The next start changes nothing: the same file, the same registration, the one project.
    const QByteArray iniBefore = FileDigest(u"BORLEX.INI"_s);
    // Copied now, because the project belongs to the database that is closed next.
    const QString projectID = project->PrjID();
    database->BorlexClose();
    // Taken only after the close, so that the digest covers the finished file; the one after the
    // second start is taken in the same way.
    const QByteArray databaseBefore = FileDigest(u"databases/borlex.sqlite"_s);
    StartProgram();
    // Another user name this time: it must not lead to a second project.
    TWClass_Database* again = PrepareDefaultDatabase(u"other"_s);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->WDODatabase()->IsOpen());
    ASSERT_EQ(again->ProjectList()->Count(), 1);
    EXPECT_EQ(again->ProjectList()->Item(0)->PrjID(), projectID);
    EXPECT_EQ(FileDigest(u"BORLEX.INI"_s), iniBefore);
    again->BorlexClose();
    EXPECT_EQ(FileDigest(u"databases/borlex.sqlite"_s), databaseBefore);
}

TEST_F(DefaultDatabase, NeedsTheConfigurationLoaded)
{
    // StartProgram is left out here, so there is no configuration and the call must raise error
    // 9820.
    EXPECT_EQ(ErrorNumberOf([] { PrepareDefaultDatabase(u"anna"_s); }), 9820);
}

TEST_F(DefaultDatabase, AnExistingRegistrationIsKept)
{
    // Another installation's own "Borlex" and another default database stay as they are.
    QFile file(FFolder.filePath(u"BORLEX.INI"_s));
    // Written before StartProgram, so that the registration is already there when the program
    // starts.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[SystemDataBases]\n1=Borlex\n[Borlex]\nFireDACConnection=DriverID=SQLite;Database="
               "$%BORLEXROOT$/mine.sqlite\n[Database]\nDefaultDB=Mine\n");
    file.close();
    QFile mine(FFolder.filePath(u"mine.sqlite"_s));
    // A file of zero bytes, which SQLite opens as a database without tables.
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    const QByteArray iniBefore = FileDigest(u"BORLEX.INI"_s);
    StartProgram();
    TWClass_Database* database = PrepareDefaultDatabase(u"anna"_s);
    EXPECT_EQ(FileDigest(u"BORLEX.INI"_s), iniBefore);
    EXPECT_FALSE(QFile::exists(FFolder.filePath(u"databases/borlex.sqlite"_s)));
    EXPECT_EQ(database->WDODatabase()->DesktopDBFileName().section(u'/', -1), u"mine.sqlite"_s);
    EXPECT_TRUE(database->WDODatabase()->IsOpen());
    // Opened as it is: no schema, no project.
    EXPECT_EQ(database->ProjectList()->Count(), 0);
    EXPECT_FALSE(database->WDODatabase()->TableInDBExists(u"LOCPRMGR"_s));
    database->BorlexClose();
}

TEST_F(DefaultDatabase, AnUnregisteredFileGetsTheSchemaWithoutAProject)
{
    StartProgram();
    // Whatever was there before is replaced.
    const QString fileName = FFolder.filePath(u"package.sqlite"_s);
    QFile old(fileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a database");
    old.close();
    // The caller owns this database, while PrepareDefaultDatabase gives a plain pointer.
    std::unique_ptr<TWClass_Database> database = CreateUnregisteredDatabase(fileName, u"PACKAGE"_s);
    TPJO_Database& physical = *database->WDODatabase();
    EXPECT_TRUE(physical.IsOpen());
    EXPECT_FALSE(physical.EmptyDatabase());
    EXPECT_TRUE(physical.TableInDBExists(u"LOCPRMGR"_s));
    // This table is looked up under its prefixed name, LOCPRMGR under its bare one.
    EXPECT_TRUE(physical.TableInDBExists(physical.WDO_GetPrefixTabName(u"SYS_LOCTYPES"_s)));
    EXPECT_EQ(database->ProjectList()->Count(), 0);
    EXPECT_EQ(database->DatabaseName(), u"PACKAGE"_s);
    database->BorlexClose();
    // Nothing was registered.
    EXPECT_FALSE(TExtIniFile(FFolder.filePath(u"BORLEX.INI"_s)).SectionExists(u"PACKAGE"_s));
    // A name that would end its item in the connection text is refused.
    EXPECT_EQ(ErrorNumberOf([this] { CreateUnregisteredDatabase(FFolder.filePath(u"a;b.sqlite"_s), u"X"_s); }),
              1709);
    // The refusal comes before a file is made.
    EXPECT_FALSE(QFile::exists(FFolder.filePath(u"a;b.sqlite"_s)));
}

} // namespace DefaultDatabaseTest
