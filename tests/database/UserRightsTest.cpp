#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"
#include "TStreamTextForms.h"

#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUserRestriction.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_UserRight.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace UserRightsTest {

// SYS_RIGHTS as an administrator keeps it; the program only reads it.
void CreateRightsTable(TPJO_Database& database)
{
    database.ExecuteSQL(u"CREATE TABLE BORLEX_SYS_RIGHTS (RIGHT_ID INTEGER, DB_USER VARCHAR(30), "
                        u"RIGHT_TYPE INTEGER, RIGHT_OPT INTEGER, RIGHT_VAL VARCHAR(254), "
                        u"RIGHT_DES VARCHAR(254), RIGHT_SEL VARCHAR(254))"_s);
}

void AddRight(TPJO_Database& database, int id, const QString& user, int type, const QString& value,
              const QString& selector = QString())
{
    database.ExecuteSQL(u"INSERT INTO BORLEX_SYS_RIGHTS VALUES (%1, %2, %3, 0, %4, 'test', %5)"_s.arg(id)
                            .arg(database.QuotedValue(user))
                            .arg(type)
                            .arg(database.QuotedValue(value), database.QuotedValue(selector)));
}

// A project database whose object owner is the workstation login of the process.
#define OPEN_RIGHTS_DATABASE(var)                                                                            \
    BORLEX_OPEN_PROJECT_DATABASE(var);                                                                       \
    var->DatabaseDefs().FObjOwnerWSLogin = true;                                                             \
    var->TABLES_CheckSystemTables(true);                                                                     \
    if (var->WDO_GetObjOwner().isEmpty())                                                                    \
        GTEST_SKIP() << "the process user has no login name";

QList<int32_t> RightIds(const TWClass_UserRights& rights)
{
    QList<int32_t> ids;
    for (qsizetype i = 0; i < rights.RightCount(); ++i)
        ids.append(rights.Right(i)->Id());
    return ids;
}

using UserRights = ProjectDatabaseTest;

TEST_P(UserRights, TheRightsOfAllUsersFirstThenTheUsersOwn)
{
    OPEN_RIGHTS_DATABASE(database);
    // The login comes from the password database, not from the environment.
    const QByteArray user = qgetenv("USER");
    qputenv("USER", "INTRUDER");
    const QString owner = database->WDO_GetObjOwner();
    qputenv("USER", user);
    EXPECT_EQ(owner, GetUpperCaseUserName());
    EXPECT_NE(owner, u"INTRUDER"_s);

    CreateRightsTable(*database);
    AddRight(*database, 3, u"ALLUSERS"_s, 8, u"1234"_s);
    AddRight(*database, 1, u"ALLUSERS"_s, 5, u"1"_s);
    AddRight(*database, 2, owner, 5, u"0"_s);
    AddRight(*database, 4, owner, 7, u"ABC123=32"_s);
    AddRight(*database, 5, u"SOMEBODYELSE"_s, 8, u"999"_s);
    AddRight(*database, 6, owner, 9, u"77"_s);
    AddRight(*database, 7, owner, 10, u"LAB1"_s);
    AddRight(*database, 8, u"ALLUSERS"_s, 6, u"PRJVIEW"_s);
    AddRight(*database, 9, owner, 3, u"34"_s);
    AddRight(*database, 10, owner, 8, u"no number"_s);

    database->USERRIGHTS_LoadFromDatabase(false);
    const TWClass_UserRights& rights = *database->UserRights();
    EXPECT_EQ(RightIds(rights), (QList<int32_t>{1, 3, 8, 2, 4, 6, 7, 9, 10}));
    EXPECT_TRUE(rights.DatabaseHasUserConfigEntries);
    EXPECT_EQ(rights.Right(3)->User(), owner);
    EXPECT_EQ(rights.Right(4)->Value(), u"ABC123=32"_s);

    database->SetStatusFlag(0);
    database->USERRIGHTS_CheckDBConfig();
    // The user's own status row comes later and wins over the read-only one of all users.
    EXPECT_EQ(database->StatusFlag(), 0);
    EXPECT_FALSE(database->LocDataReadOnly());
    EXPECT_EQ(database->ProjectListDataSource(), u"PRJVIEW"_s);

    EXPECT_TRUE(database->USERRIGHTS_IsHiddenMethod(1234));
    EXPECT_FALSE(database->USERRIGHTS_IsHiddenMethod(999));
    EXPECT_FALSE(database->USERRIGHTS_IsHiddenMethod(-1));
    // A value that is no number counts as 0.
    EXPECT_TRUE(database->USERRIGHTS_IsHiddenMethod(0));
    EXPECT_TRUE(database->USERRIGHTS_IsUserMethod(77));
    EXPECT_FALSE(database->USERRIGHTS_IsUserMethod(1234));
    EXPECT_EQ(database->USERRIGHTS_GetLabParams(), u"LAB1"_s);
    EXPECT_TRUE(rights.HasRightVal(34));
    EXPECT_FALSE(rights.HasRightVal(35));

    TWClass_UserRights& projects = *database->UserRights();
    const int32_t options = projects.CheckProjectOptions(u"ABC123"_s, 0);
    EXPECT_EQ(options, 32);
    EXPECT_EQ(projects.CheckProjectOptions(u"ABC124"_s, 5), 5);
    EXPECT_TRUE(projects.CheckProjectHidden(u"ABC123"_s, options));
    EXPECT_FALSE(projects.CheckProjectHidden(u"ABC124"_s, 5));
    EXPECT_TRUE(projects.IsHiddenProject(u"abc123"_s));
    EXPECT_FALSE(projects.IsHiddenProject(u"ABC124"_s));

    // An empty database reads no rights.
    database->USERRIGHTS_LoadFromDatabase(true);
    EXPECT_EQ(database->UserRights()->RightCount(), 0);
}

TEST_P(UserRights, ADatabaseThatRequiresRightsRefusesAUserWithoutOwnRows)
{
    OPEN_RIGHTS_DATABASE(database);
    // Without the table there are no rights and nothing is required.
    database->USERRIGHTS_LoadFromDatabase(false);
    EXPECT_EQ(database->UserRights()->RightCount(), 0);
    EXPECT_NO_THROW(database->USERRIGHTS_CheckDBConfig());

    CreateRightsTable(*database);
    AddRight(*database, 1, u"ALLUSERS"_s, 5, u"64"_s);
    AddRight(*database, 2, u"SOMEBODYELSE"_s, 5, u"0"_s);
    database->USERRIGHTS_LoadFromDatabase(false);
    EXPECT_EQ(database->UserRights()->RightCount(), 1);
    EXPECT_FALSE(database->UserRights()->DatabaseHasUserConfigEntries);
    try {
        database->USERRIGHTS_CheckDBConfig();
        ADD_FAILURE() << "opened";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3612);
        EXPECT_TRUE(e.Message().contains(u"requires configured user rights"_s)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(database->WDO_GetObjOwner()));
        EXPECT_TRUE(e.Message().contains(u"Please contact your system administrator."_s));
    }

    // A row of the user's own lets the user in.
    AddRight(*database, 3, database->WDO_GetObjOwner(), 10, u"LAB"_s);
    database->SetStatusFlag(0);
    database->USERRIGHTS_LoadFromDatabase(false);
    EXPECT_NO_THROW(database->USERRIGHTS_CheckDBConfig());
    EXPECT_TRUE(database->NeedUserRights());
}

TEST_P(UserRights, TheSavePathsRefuseWhatTheRightsForbid)
{
    OPEN_RIGHTS_DATABASE(database);
    TWClass_ObjectTypeDefinitions& definitions = *database->DatabaseOTD();
    AddTestObjectType(definitions, u"TESTOT"_s);
    AddTestTable(definitions, u"TESTOT"_s, u"TSTHEAD"_s, 1);
    AddTestTable(definitions, u"TESTOT"_s, u"TSTLAY"_s, 2);

    CreateRightsTable(*database);
    const QString owner = database->WDO_GetObjOwner();
    // No inserts into TSTHEAD (bit 7), no deletes from TSTLAY (bit 6) under the object types of the
    // database; a right with another selector applies elsewhere.
    AddRight(*database, 1, owner, 1, u"TSTHEAD=128"_s);
    AddRight(*database, 2, owner, 1, u"TSTLAY=64"_s);
    AddRight(*database, 3, owner, 1, u"TSTLAY=16"_s, u"Query=Mine"_s);
    database->USERRIGHTS_LoadFromDatabase(false);
    database->USERRIGHTS_CheckDBConfig();
    definitions.SetUserRightTableOptions(database->UserRights(), QString(), false, QString());

    const auto refused = [&](const QString& table, TExeCmdAction action) {
        try {
            database->USERRIGHTS_CheckRecordWrite(table, action);
            return false;
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 9430);
            return true;
        }
    };
    EXPECT_TRUE(refused(u"TSTHEAD"_s, tecmd_insert));
    EXPECT_FALSE(refused(u"TSTHEAD"_s, tecmd_update));
    EXPECT_FALSE(refused(u"TSTHEAD"_s, tecmd_delete));
    EXPECT_FALSE(refused(u"TSTLAY"_s, tecmd_insert));
    EXPECT_FALSE(refused(u"TSTLAY"_s, tecmd_update));
    EXPECT_TRUE(refused(u"TSTLAY"_s, tecmd_delete));

    // A read-only status row of the user: every write of object data and definitions is refused,
    // and the refused write leaves the database as it was.
    AddRight(*database, 4, owner, 5, u"1"_s);
    database->USERRIGHTS_LoadFromDatabase(false);
    database->USERRIGHTS_CheckDBConfig();
    EXPECT_TRUE(database->IsReadOnly());
    EXPECT_TRUE(refused(u"TSTLAY"_s, tecmd_update));
    for (TDatabaseWriteKind kind :
         {dbw_ObjectData, dbw_AddObject, dbw_DeleteObject, dbw_CreateProject, dbw_DeleteProject,
          dbw_CopyProject, dbw_DataTypes, dbw_Documents, dbw_Definitions})
        EXPECT_THROW(database->USERRIGHTS_CheckWrite(kind), EBorlexError) << int(kind);
    EXPECT_THROW(database->LOCTYPE_AddToDatabase(u"TESTOT"_s, definitions), EBorlexError);
    EXPECT_FALSE(database->LOCTYPE_IsInDatabase(u"TESTOT"_s));
    EXPECT_THROW(database->LAYERQUERIES_DeleteExecutedQuery(1), EBorlexError);

    // Queries only: objects stay as they are, definitions may still be written.
    database->SetStatusFlag(2);
    EXPECT_THROW(database->USERRIGHTS_CheckWrite(dbw_ObjectData), EBorlexError);
    EXPECT_NO_THROW(database->USERRIGHTS_CheckWrite(dbw_Definitions));
    database->LOCTYPE_AddToDatabase(u"TESTOT"_s, definitions);
    EXPECT_TRUE(database->LOCTYPE_IsInDatabase(u"TESTOT"_s));
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(UserRights);

// ---- Program users ------------------------------------------------------------------------------

std::unique_ptr<TWClass_BorlexUsersConfig> SampleUsersConfig()
{
    auto config = TW_Borlex::CreateRoot<TWClass_BorlexUsersConfig>();
    config->SetUseAdditionalUserRights(true);
    auto* user = config->BorlexUsers()->AddClassToCollection<TWClass_BorlexUser>();
    user->SetUserDisplayName(u"J\u00FCrgen M\u00FCller"_s);
    user->SetDBLoginName(u"MUELLER"_s);
    user->SetSYSLoginName(u"jmueller"_s);
    user->ZIROConfig()->SetDecodedZIROPassword(u"s3cret"_s);
    user->ZIROConfig()->ZIROParams()->AddString(u"Layer=Wells"_s);
    user->LayoutConfig()->SetEnableGRFMain(true);
    return config;
}

void ExpectSampleUsers(const TWClass_BorlexUsersConfig& config)
{
    EXPECT_TRUE(config.UseAdditionalUserRights());
    ASSERT_EQ(config.BorlexUsers()->UserCount(), 1);
    const TWClass_BorlexUser& user = *config.BorlexUsers()->User(0);
    EXPECT_EQ(user.UserDisplayName(), u"J\u00FCrgen M\u00FCller"_s);
    EXPECT_EQ(user.DBLoginName(), u"MUELLER"_s);
    EXPECT_EQ(user.SYSLoginName(), u"jmueller"_s);
    EXPECT_EQ(user.ZIROConfig()->DecodedZIROPassword(), u"s3cret"_s);
    EXPECT_NE(user.ZIROConfig()->ZIROPassword(), u"s3cret"_s);
    EXPECT_EQ(user.ZIROConfig()->ZIROParams()->GetValue(u"Layer"_s), u"Wells"_s);
    EXPECT_TRUE(user.LayoutConfig()->EnableGRFMain());
}

// The file as version 1 wrote it: the same records with every text in 8 bits (a 16-bit length and
// one byte per character) instead of UTF-16 (a 32-bit byte count).
QByteArray AsVersionOne(QByteArray file, const QStringList& texts)
{
    const QByteArray id = "BORLEX-USERS";
    const qsizetype versionAt = file.indexOf(id) + id.size();
    EXPECT_EQ(file.at(versionAt), 2);
    file[versionAt] = 1;
    for (const QString& text : texts) {
        EXPECT_TRUE(NarrowStreamText(file, text)) << text.toStdString();
    }
    return file;
}

TEST(BorlexUsers, TheUsersFileLoadsInBothVersions)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QString::fromUtf16(BorlexUsersConfFileName));
    auto saved = SampleUsersConfig();
    saved->SaveBorlexClassToFile(fileName);

    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexUsersConfig>();
    loaded->LoadConfigFile(fileName);
    ExpectSampleUsers(*loaded);

    // Version 1 with its texts in the legacy code page, whatever the locale of the process.
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const TWClass_BorlexUser& user = *saved->BorlexUsers()->User(0);
    const QByteArray old =
        AsVersionOne(file.readAll(), {user.UserDisplayName(), user.DBLoginName(), user.SYSLoginName(),
                                      user.ZIROConfig()->ZIROPassword(), u"Layer=Wells"_s});
    file.close();
    const QString oldName = dir.filePath(u"old.set"_s);
    QFile oldFile(oldName);
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(old);
    oldFile.close();
    auto fromOld = TW_Borlex::CreateRoot<TWClass_BorlexUsersConfig>();
    fromOld->LoadConfigFile(oldName);
    ExpectSampleUsers(*fromOld);

    // A damaged file raises and leaves the configuration as it was; a missing one changes nothing.
    QFile damaged(oldName);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(old.left(old.size() / 2));
    damaged.close();
    EXPECT_THROW(fromOld->LoadConfigFile(oldName), EBorlexError);
    ExpectSampleUsers(*fromOld);
    fromOld->LoadConfigFile(dir.filePath(u"missing.set"_s));
    ExpectSampleUsers(*fromOld);
}

TEST(BorlexUsers, RestrictionsHideLayoutAndConnectionCommands)
{
    const int32_t commands[] = {BorlexUsersMethod_GrfMain, BorlexUsersMethod_SwitchToWll,
                                BorlexUsersMethod_Schnitt, BorlexUsersMethod_StartLageplan,
                                BorlexUsersMethod_DBConnectionCreate};
    auto config = SampleUsersConfig();
    TWClass_BorlexUsers& users = *config->BorlexUsers();
    // The workstation user is not listed: everything is hidden.
    ASSERT_NE(users.User(0)->SYSLoginName(), GetWindowsUserName());
    for (int32_t command : commands)
        EXPECT_TRUE(users.IsHiddenMethod(command)) << command;
    EXPECT_FALSE(users.IsHiddenMethod(1));

    // Without the restrictions in use nothing is hidden.
    config->SetUseAdditionalUserRights(false);
    for (int32_t command : commands)
        EXPECT_FALSE(users.IsHiddenMethod(command)) << command;
    config->SetUseAdditionalUserRights(true);

    // The listed workstation user may edit layouts, which includes the overview, but may not
    // create connections.
    if (GetWindowsUserName().isEmpty())
        GTEST_SKIP() << "the process user has no login name";
    users.User(0)->SetSYSLoginName(GetWindowsUserName().toUpper());
    users.User(0)->LayoutConfig()->SetEnableGRFWLL(false);
    EXPECT_TRUE(users.CanUseLayoutMain());
    EXPECT_TRUE(users.CanUseLayoutWLL());
    EXPECT_FALSE(users.CanUseDBConnectionCreate());
    EXPECT_TRUE(users.IsHiddenMethod(BorlexUsersMethod_DBConnectionCreate));
    EXPECT_FALSE(users.IsHiddenMethod(BorlexUsersMethod_SwitchToWll));

    // Found by the database login first, then by the workstation login.
    auto* other = users.AddClassToCollection<TWClass_BorlexUser>();
    other->SetDBLoginName(u"SCOTT"_s);
    EXPECT_EQ(users.FindUser(u"scott"_s), other);
    EXPECT_EQ(users.FindUser(u"nobody"_s), users.User(0));
}

TEST(BorlexUsers, WebPortalParameters)
{
    auto config = SampleUsersConfig();
    const TWClass_BorlexUserZIROConfig& portal = *config->BorlexUsers()->User(0)->ZIROConfig();
    EXPECT_EQ(portal.AssignZIROParams(u"https://portal/?pw=$%webportalpassword$&l=$%Layer$"_s),
              u"https://portal/?pw=s3cret&l=Wells"_s);
    QStringList names;
    config->BorlexUsers()->AddGISParamNames(names);
    EXPECT_EQ(names, QStringList{u"Layer"_s});
}

} // namespace UserRightsTest
