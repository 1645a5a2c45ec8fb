/*
 * Checks which databases TWClass_Databases lists from the INI text and the registry, how it finds,
 * opens or refuses a name, and how it replaces an unknown project database name. Every test passes
 * its INI text to Start and works on the reference it returns; registry entries are written before
 * that call. The tests build on DatabaseList, an alias of the shared fixture, and take their
 * backend from the test parameter.
 */
#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace RegisteredDatabasesTest {

// Asks for both database types at once and keeps the order of the list, so comparing the result
// checks the sorting as well as the content.
QStringList Names(TWClass_Databases& databases, bool visibleOnly)
{
    TBorlexStringList names;
    databases.GetDBNames(WDO_DataBaseTypeBit(ADO_DataBase) | WDO_DataBaseTypeBit(FDC_DataBase), visibleOnly,
                         names);
    return names.ToQStringList();
}

using DatabaseList = RegisteredDatabaseTest;

TEST_P(DatabaseList, IniDatabasesAreSortedAndDuplicatesMarked)
{
    const QString connection = BackendConnection();
    // Entries 3 and 4 differ only in case, which is enough to make them duplicates.
    TWClass_Databases& databases =
        Start(u"[SystemDataBases]\n1=Beta\n2=Alpha\n3=A\n4=a\n[Beta]\nFireDACConnection="_s + connection +
              u"\n[Alpha]\nFireDACConnection="_s + connection + u"\n[A]\nFireDACConnection="_s + connection +
              u"\n[a]\nFireDACConnection="_s + connection + u"\n[Database]\nUserADODatabases=0\n"_s);
    // The place is taken by the given name, before an equal one.
    EXPECT_EQ(Names(databases, false), (QStringList{u"a [1]"_s, u"A"_s, u"Alpha"_s, u"Beta"_s}));
    EXPECT_FALSE(databases.FindDataBaseItem(u"A"_s)->DuplicateName);
    EXPECT_TRUE(databases.FindDataBaseItem(u"a [1]"_s)->DuplicateName);
    EXPECT_EQ(databases.GetUniqueDatabaseName(u"Gamma"_s), u"Gamma"_s);
    // "A" is taken and "a [1]" already holds the first suffix, so the next free one is 2; the
    // unused "Gamma" above comes back unchanged.
    EXPECT_EQ(databases.GetUniqueDatabaseName(u"A"_s), u"A [2]"_s);
}

TEST_P(DatabaseList, HiddenDatabasesOpenByNameAndUnknownNamesFail)
{
    BORLEX_CLEAN_BACKEND(setup);
    // The name is registered as "Hidden", hidden as "hidden" and opened as "HIDDEN", so each
    // lookup has to ignore case.
    TWClass_Databases& databases = Start(IniOf(
        u"Hidden"_s, BackendConnection(), u"[DBHiddenList]\n1=hidden\n[Database]\nUserADODatabases=0\n"_s));
    EXPECT_EQ(Names(databases, false), QStringList{u"Hidden"_s});
    EXPECT_TRUE(Names(databases, true).isEmpty());
    TWClass_Database* database = databases.OpenDB(u"HIDDEN"_s, QString(), QString(), true);
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(database->WDODatabase()->IsOpen());
    try {
        databases.OpenDB(u"Nowhere"_s, QString(), QString(), true);
        // FAIL returns from the test without throwing, so neither handler sees it. The
        // EBorlexError handler must stay first: behind the other one, it would no longer catch an
        // exception that is both types.
        FAIL() << "no error";
    } catch (const EBorlexError&) {
        FAIL() << "a plain exception is expected";
    } catch (const EDatabaseNotFound& e) {
        EXPECT_EQ(e.Message(), LocalizedStringFmt(2465, {u"Nowhere"_s}));
    }
    // The same unknown name gives a numbered error here, while OpenDB throws EDatabaseNotFound.
    EXPECT_EQ(ErrorNumberOf([&] { databases.DataBaseNeed(u"Nowhere"_s); }), 2354);
    EXPECT_EQ(databases.DataBaseNeed(u"hidden"_s), database);
}

TEST_P(DatabaseList, RegistryDatabasesFollowTheirSwitches)
{
    const QString connection = BackendConnection();
    ExtReg_WriteString(u"Database\\"_s, u"Personal"_s, u"FireDACConnection"_s, connection);
    ExtReg_WriteString(u"Database\\"_s, u"Served"_s, u"ADOConnection"_s, u"Provider=x"_s);
    ExtReg_WriteString(u"Database\\"_s, u"Served"_s, u"BorlexDBServer"_s, u"host"_s);
    TWClass_Databases& databases = Start(IniOf(u"Main"_s, connection));
    // "Served", which has an ADO connection and a BorlexDBServer value, is left out; "Personal" is
    // listed although the INI text has no UserADODatabases line.
    EXPECT_EQ(Names(databases, false), (QStringList{u"Main"_s, u"Personal"_s}));
    EXPECT_TRUE(databases.FindDataBaseItem(u"Personal"_s)->WDODatabase()->UserRegistry());
    FreeBorlexApplication();
    TWClass_Databases& without =
        Start(IniOf(u"Main"_s, connection, u"[Database]\nUserADODatabases=false\n"_s));
    EXPECT_EQ(Names(without, false), QStringList{u"Main"_s});
    // Erased only now, because the second list must be read while both sections still exist;
    // otherwise its result would not prove the switch.
    Ext_RegEraseSection(u"Database\\"_s, u"Personal"_s);
    Ext_RegEraseSection(u"Database\\"_s, u"Served"_s);
}

TEST_P(DatabaseList, AnUnknownDatabaseNameIsAskedForOncePerRun)
{
    TWClass_Databases& databases = Start(IniOf(u"Main"_s, BackendConnection()));
    QStringList asked;
    QString answer;
    // The handler captures answer by reference, so later assignments change its reply; an empty
    // answer means refusal.
    BorlexApplication()->OnUIChooseGraphicLinkDatabase = [&](const QString& name, QString& newName) {
        asked.append(name);
        newName = answer;
        return !answer.isEmpty();
    };
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    const auto choose = [&](const QString& name) {
        params->SetPrjDatabaseName(name);
        // Cleared after the name is set, so a true flag later comes from CheckChooseDatabaseName.
        params->DatabaseNameChanged = false;
        return databases.CheckChooseDatabaseName(*params);
    };
    EXPECT_FALSE(choose(u"main"_s));
    EXPECT_FALSE(choose(u"Old"_s));
    // A refusal is remembered too: the second "Old" asks nothing, and "main" matched "Main"
    // without a question.
    EXPECT_FALSE(choose(u"Old"_s));
    EXPECT_EQ(asked, QStringList{u"Old"_s});
    answer = u"Main"_s;
    EXPECT_TRUE(choose(u"Older"_s));
    EXPECT_TRUE(params->DatabaseNameChanged);
    EXPECT_EQ(params->PrjDatabaseName(), u"Main"_s);
    EXPECT_TRUE(choose(u"Older"_s));
    EXPECT_EQ(asked, (QStringList{u"Old"_s, u"Older"_s}));
    databases.ResetChooseRenameDatabases();
    // After the reset the refusal of "Old" is forgotten, so it is asked again, as the third
    // question, and now becomes "Main".
    EXPECT_TRUE(choose(u"Old"_s));
    EXPECT_EQ(asked.size(), 3);
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(DatabaseList);

} // namespace RegisteredDatabasesTest
