/*
 * Checks which commands the nodes of the object tree offer, in which order and with which captions
 * and images. Each test writes a configuration for the database "One", builds the tree from it and
 * compares the result of BuildMethodList() with an expected list. Lists are built anew after each
 * change of state, such as an opened node, a bound window, a hidden command number or a user
 * right. Command records, configuration, solution design and user settings are process-wide, so
 * the fixture clears them after each test. The tests run per database backend, and some
 * expectations differ between SQLite and the others.
 */
#include "BorlexTestSupport.h"
#include "ObjectManagerTestSupport.h"

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionMethods.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CommandListsTest {

// The database lines land inside the section [One] and the other sections follow directly, so a
// non-empty databaseLines has to end with a line break. With "StatusFlag=8\n" the flag becomes a
// setting of "One", and a following "[DBCreateList]" starts on a line of its own.
QString OneDatabase(const QString& connection, const QString& databaseLines, const QString& otherSections)
{
    return u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s + connection + u"\n"_s + databaseLines +
           otherSections;
}

// The command lists of the nodes of the database "One" in one state of the tree.
class CommandLists : public ObjectManagerDatabaseTest
{
protected:
    void TearDown() override
    {
        // The tree goes first, while the command records, the configuration and the application
        // its nodes work with still exist. The base class clears up last.
        FRoot.reset();
        UnRegisterMethodClasses();
        DoneSolutionDesign();
        FreeBorlexUsersConfig();
        ObjectManagerDatabaseTest::TearDown();
    }

    // The tree over "One" (prepared with its project) with the commands registered as the
    // configuration's special functions say.
    TWOMDB_Database& Tree(const QString& databaseLines = QString(), const QString& otherSections = QString())
    {
        // The schema and the project are made with plain settings, then the test's settings apply.
        PrepareDatabaseOne(Start(OneDatabase(BackendConnection(), QString(), QString())));
        // The application and configuration from the preparation are dropped, so that the second
        // Start() takes the test's own settings.
        FreeBorlexApplication();
        FreeConfiguration();
        Start(OneDatabase(BackendConnection(), databaseLines, otherSections));
        // Registration reads the special functions from the configuration, so it has to follow the
        // second Start().
        RegisterMethodClasses(BorlexConfig()->ConfigSpecialFunctions());
        FRoot = TW_Borlex::CreateRoot<TWOMDB_Databases>();
        // The root is attached to the fake view before it is expanded, so the view is already
        // there when the child nodes appear.
        FRoot->TreeViewUI_AddRootClassNode(&FView);
        FRoot->Expand();
        // The node belongs to the tree under FRoot. The reference ends with the next reset of
        // FRoot, so a test that calls Tree() in a loop has to fetch it anew each round.
        return *FRoot->FindDatabaseByName(u"One"_s);
    }

    // Declared before FRoot and therefore destroyed after it, so the nodes do not outlive their
    // view.
    TW_FakeTreeViewHandler FView;
    std::unique_ptr<TWOMDB_Databases> FRoot;
};

// Writes each command as its number, with ":popup" added when it is also in popups. For commands 5
// and 7 with 7 as a pop-up the list is "5", "7:popup". The order of idents is kept, so a
// comparison checks the order of the commands as well.
QStringList Idents(std::initializer_list<TMethodIdent> idents,
                   std::initializer_list<TMethodIdent> popups = {})
{
    QStringList list;
    for (TMethodIdent ident : idents) {
        const bool popup = std::find(popups.begin(), popups.end(), ident) != popups.end();
        list.append(QString::number(ident) + (popup ? u":popup"_s : QString()));
    }
    return list;
}

TEST_P(CommandLists, AClosedDatabaseOffersOpeningAndPublishingADesktopFile)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    // Tree() expands only the root, so the database node itself is still closed.
    TWOMDB_Database& one = Tree();
    const TW3_Methods& methods = one.BuildMethodList();
    // Sending data needs a closed desktop database (the SQLite file), never a server.
    const QStringList expected =
        GetParam() == TTestBackend::SQLite
            ? Idents({CWT_DBPropertys, CWT_OpenDatabase, CWT_Publication}, {CWT_DBPropertys})
            : Idents({CWT_DBPropertys, CWT_OpenDatabase}, {CWT_DBPropertys});
    EXPECT_EQ(MethodIdents(methods), expected);
    // Stops the test before At(0) and At(1) are read from a list that is too short.
    ASSERT_GE(methods.Count(), 2);
    EXPECT_EQ(methods.At(0).MethodName, LocalizedString(2416) + u"..."_s);
    EXPECT_EQ(methods.At(1).MethodName, LocalizedString(2325));
    EXPECT_EQ(methods.At(1).MethodImage, MI_DatabaseOpen);
    // A built-in command carries -1 here, whereas a plug-in command carries the index of its
    // record.
    EXPECT_EQ(methods.At(1).GlobalMethodIndex, -1);
    EXPECT_TRUE(methods.At(1).MethodWOMVisible);
}

TEST_P(CommandLists, AnOpenDatabaseFollowsItsStatusFlagsAndSpecialFunctions)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    struct TCase
    {
        const char* Name;
        QString DatabaseLines;
        QString OtherSections;
        QStringList Expected;
    };
    // The open database also offers Refresh in its pop-up menu; the test database allows documents on
    // its nodes, so document management is offered.
    const std::initializer_list<TMethodIdent> popups = {CWT_DBPropertys, CWT_DatabaseConfig, CWT_Refresh};
    // The first case is the full list, and the others differ from it in one setting. Status flag 8
    // removes CWT_ProjectCopyAll, 16 removes CWT_MesDB_DTM and 32 removes CWT_ProjectCreate. A
    // creation list that names only another database removes CWT_ProjectCreate too, and the two
    // special functions add CWT_ImportQueries and CWT_SurferISOLine before CWT_VEZO_ChooseMap.
    const TCase cases[] = {
        {"default", QString(), QString(),
         Idents({CWT_DBPropertys, CWT_DatabaseConfig, CWT_Refresh, CWT_CloseDatabase, CWT_ProjectCreate,
                 CWT_MesDB_DTM, CWT_ProjectCopyAll, CWT_ADCManager, CWT_VEZO_ChooseMap, CWT_Publication},
                popups)},
        {"no project copies", u"StatusFlag=8\n"_s, QString(),
         Idents({CWT_DBPropertys, CWT_DatabaseConfig, CWT_Refresh, CWT_CloseDatabase, CWT_ProjectCreate,
                 CWT_MesDB_DTM, CWT_ADCManager, CWT_VEZO_ChooseMap, CWT_Publication},
                popups)},
        {"no data-type manager", u"StatusFlag=16\n"_s, QString(),
         Idents({CWT_DBPropertys, CWT_DatabaseConfig, CWT_Refresh, CWT_CloseDatabase, CWT_ProjectCreate,
                 CWT_ProjectCopyAll, CWT_ADCManager, CWT_VEZO_ChooseMap, CWT_Publication},
                popups)},
        {"no project creation", u"StatusFlag=32\n"_s, QString(),
         Idents({CWT_DBPropertys, CWT_DatabaseConfig, CWT_Refresh, CWT_CloseDatabase, CWT_MesDB_DTM,
                 CWT_ProjectCopyAll, CWT_ADCManager, CWT_VEZO_ChooseMap, CWT_Publication},
                popups)},
        {"not in the creation list", QString(), u"[DBCreateList]\n1=Other\n"_s,
         Idents({CWT_DBPropertys, CWT_DatabaseConfig, CWT_Refresh, CWT_CloseDatabase, CWT_MesDB_DTM,
                 CWT_ProjectCopyAll, CWT_ADCManager, CWT_VEZO_ChooseMap, CWT_Publication},
                popups)},
        {"special functions", QString(), u"[SpecialFunctions]\nNetworkPlenk=1\nDBSep3Convert=1\n"_s,
         Idents({CWT_DBPropertys, CWT_DatabaseConfig, CWT_Refresh, CWT_CloseDatabase, CWT_ProjectCreate,
                 CWT_MesDB_DTM, CWT_ProjectCopyAll, CWT_ADCManager, CWT_ImportQueries, CWT_SurferISOLine, CWT_VEZO_ChooseMap,
                 CWT_Publication},
                popups)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QString whyNot;
        // Tree() prepares the database and its project again in each round, so the backend has to
        // be emptied first.
        ASSERT_TRUE(CleanBackend(whyNot));
        TWOMDB_Database& one = Tree(c.DatabaseLines, c.OtherSections);
        // The status flags are checked on an open database; a closed one offers a much shorter
        // list.
        ASSERT_TRUE(one.Expand());
        EXPECT_EQ(MethodIdents(one.BuildMethodList()), c.Expected);
        // The list built last for a node can also be read through BorlexNodeMethodList(), so this
        // has to follow the BuildMethodList() call above.
        const TW3_Method* close = BorlexNodeMethodList().Find(CWT_CloseDatabase);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->MethodShortName, LocalizedString(3195));
        // Same order as in TearDown: the nodes go before the application and the configuration
        // they work with.
        FRoot.reset();
        FreeBorlexApplication();
        FreeConfiguration();
    }
}

TEST_P(CommandLists, AProjectOffersWhatItsStateAndTheOpenWindowsAllow)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    TWOMDB_Database& one = Tree();
    // Stands in for the open command windows. OpenForms holds the kinds of window that are open,
    // and BoundForms ties a kind to the node it works on.
    TW_FakeWOMOpenMethods windows;
    // The project nodes are looked up below an opened database.
    ASSERT_TRUE(one.Expand());
    TWOMDB_Project* project = one.SearchProjektKnoten(u"P00001"_s);
    ASSERT_NE(project, nullptr);
    // The view properties are in the pop-up menu in every state.
    EXPECT_EQ(MethodIdents(project->BuildMethodList()),
              Idents({CWT_ProjectOpen, CWT_ProjectCreate, CWT_ProjectCopy, CWT_ProjectDelete, CWT_PrjViewProp,
                      CWT_Refresh},
                     {CWT_PrjViewProp, CWT_Refresh}));
    // Opening swaps CWT_ProjectOpen for CWT_ProjectClose and adds CWT_ProjectAddObj,
    // CWT_ADCManager and CWT_Publication.
    ASSERT_TRUE(project->Expand());
    EXPECT_EQ(MethodIdents(project->BuildMethodList()),
              Idents({CWT_ProjectClose, CWT_ProjectCreate, CWT_ProjectAddObj, CWT_ADCManager, CWT_ProjectCopy,
                      CWT_Publication, CWT_ProjectDelete, CWT_PrjViewProp, CWT_Refresh},
                     {CWT_PrjViewProp, CWT_Refresh}));
    // An add-objects window works on the project: it can be neither closed nor deleted, and no
    // second add-objects window is offered.
    windows.OpenForms.insert(CWT_ProjectAddObj);
    // The window is entered as open and as bound to this project. Against the open project's list
    // above, CWT_ProjectClose, CWT_ProjectAddObj and CWT_ProjectDelete drop out.
    windows.BoundForms.emplace_back(CWT_ProjectAddObj, project);
    EXPECT_EQ(MethodIdents(project->BuildMethodList()),
              Idents({CWT_ProjectCreate, CWT_ADCManager, CWT_ProjectCopy, CWT_Publication, CWT_PrjViewProp, CWT_Refresh},
                     {CWT_PrjViewProp, CWT_Refresh}));
    // A group being built on it keeps it from being deleted.
    windows.OpenForms.clear();
    // The assignment replaces the add-objects entry, so CWT_ProjectClose and CWT_ProjectAddObj
    // come back and only CWT_ProjectDelete stays away.
    windows.BoundForms = {{CWT_BuildLocGroup, project}};
    EXPECT_EQ(MethodIdents(project->BuildMethodList()),
              Idents({CWT_ProjectClose, CWT_ProjectCreate, CWT_ProjectAddObj, CWT_ADCManager, CWT_ProjectCopy,
                      CWT_Publication, CWT_PrjViewProp, CWT_Refresh},
                     {CWT_PrjViewProp, CWT_Refresh}));
    // A window on another node blocks nothing here.
    windows.BoundForms = {{CWT_BuildLocGroup, &one}};
    // The same kind of window is now bound to the parent database, which shows that the node
    // decides and not the kind alone.
    EXPECT_TRUE(project->BuildMethodList().Contains(CWT_ProjectDelete));
}

TEST_P(CommandLists, ASolutionDesignHidesTheCommandsOfItsNumbers)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    TWOMDB_Database& one = Tree();
    ASSERT_TRUE(one.Expand());
    TWOMDB_Project* project = one.SearchProjektKnoten(u"P00001"_s);
    ASSERT_TRUE(project->Expand());
    // The design is set up after the tree was built. It takes effect all the same, because the
    // hidden numbers are applied when a list is built.
    InitSolutionDesign();
    // 60: publishing, 58: copying a project; 2 (graphics) is not on this list anyway.
    ActiveSolutionDesign()->SolutionMethods()->HiddenMethods()->AddIDs({60, 58, 2});
    // This is the open project's usual list without CWT_ProjectCopy and CWT_Publication.
    EXPECT_EQ(MethodIdents(project->BuildMethodList()),
              Idents({CWT_ProjectClose, CWT_ProjectCreate, CWT_ProjectAddObj, CWT_ADCManager, CWT_ProjectDelete,
                      CWT_PrjViewProp, CWT_Refresh},
                     {CWT_PrjViewProp, CWT_Refresh}));
    EXPECT_TRUE(project->IsHiddenMethod(CWT_Publication));
    // IsHiddenMethod() also answers for commands that the project's list does not contain, so it
    // can be asked without building a list.
    EXPECT_TRUE(project->IsHiddenMethod(CWT_GrfMain));
    EXPECT_TRUE(project->IsHiddenMethod(CWT_SwitchToWll));
    EXPECT_FALSE(project->IsHiddenMethod(CWT_ProjectClose));
    // The database node loses its publishing command too.
    EXPECT_FALSE(one.BuildMethodList().Contains(CWT_Publication));
    // Without a design the next list of the same node is complete again; the tree need not be
    // rebuilt.
    DoneSolutionDesign();
    EXPECT_TRUE(project->BuildMethodList().Contains(CWT_Publication));
}

TEST_P(CommandLists, TheDatabasesHiddenCommandRightHidesTheCommand)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    TWOMDB_Database& one = Tree();
    ASSERT_TRUE(one.Expand());
    TWOMDB_Project* project = one.SearchProjektKnoten(u"P00001"_s);
    ASSERT_TRUE(project->Expand());
    // Makes sure the command is offered beforehand, so that its absence below comes from the added
    // right.
    ASSERT_TRUE(project->BuildMethodList().Contains(CWT_Publication));
    // A right of the kind "hidden command" (8) naming publishing (60) in this database's rights.
    one.PPJO_Database()->UserRights()->AddRight(8, QString(), u"60"_s);
    // The right belongs to the database, yet it reaches the project node below it as well as the
    // database node itself.
    EXPECT_FALSE(project->BuildMethodList().Contains(CWT_Publication));
    EXPECT_FALSE(one.BuildMethodList().Contains(CWT_Publication));
    EXPECT_TRUE(project->IsHiddenMethod(CWT_Publication));
    EXPECT_FALSE(project->IsHiddenMethod(CWT_ProjectClose));
    // The command framework refuses to start it from the node.
    EXPECT_TRUE(BorlexMethodHandler().IsHiddenForUser(CWT_Publication, project));
    // The counter-check: a command that the right does not name can still be started from the same
    // node.
    EXPECT_FALSE(BorlexMethodHandler().IsHiddenForUser(CWT_ProjectClose, project));
}

TEST_P(CommandLists, TheRootOffersNewConnectionsUnlessSwitchedOffOrHiddenForTheUser)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    struct TCase
    {
        const char* Name;
        QString OtherSections;
        bool RestrictedUsers;
        QStringList Expected;
    };
    // Only the first case leaves the root with a command. The second switches it off in the
    // configuration, and the third leaves the configuration alone and restricts the user instead.
    const TCase cases[] = {
        {"user databases allowed", QString(), false, Idents({CWT_DBConnectionCreate})},
        {"switched off", u"[Database]\nUserADODatabases=0\n"_s, false, {}},
        {"the user may not create connections", QString(), true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QString whyNot;
        ASSERT_TRUE(CleanBackend(whyNot));
        // The returned database node is not needed, as this test asks the root in FRoot.
        Tree(QString(), c.OtherSections);
        if (c.RestrictedUsers) {
            // Restrictions in use and no user for this workstation login.
            LoadBorlexUsersConfig(FDir.filePath(u"none.set"_s));
            BorlexUsersConfig()->SetUseAdditionalUserRights(true);
        }
        // The user restrictions are set before this call, since the list is put together here.
        const TW3_Methods& methods = FRoot->BuildMethodList();
        EXPECT_EQ(MethodIdents(methods), c.Expected);
        // The captions can be checked only in the case that offers the command; the other two
        // lists are empty.
        if (methods.Count() == 1) {
            EXPECT_EQ(methods.At(0).MethodName, LocalizedString(7672));
            EXPECT_EQ(methods.At(0).MethodShortName, LocalizedString(1084));
            EXPECT_EQ(methods.At(0).MethodImage, MI_DBConnectionCreate);
        }
        // Without this, the restriction of one round would carry over into a case added after it.
        FreeBorlexUsersConfig();
        FRoot.reset();
        FreeBorlexApplication();
        FreeConfiguration();
    }
}

TEST_P(CommandLists, PluginCommandsGoToTheirInsertPositions)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    TWOMDB_Database& one = Tree();
    struct TPlugin
    {
        QString Name;
        int32_t Image;
        bool Hide;
        QStringList Desc; // node id, then the parameters
    };
    // Node id 2 stands for database nodes and 3 for project nodes. The parameters after it are the
    // database name, the state (1 open, 2 closed), one left blank here, and the insert position.
    // Trailing parameters may be missing, as in "ProjectKind", which has none. "ThisDatabase"
    // names the database as "one", so the name matches without regard to case.
    const TPlugin plugins[] = {
        {u"Last"_s, 7, false, {u"2"_s, QString(), QString(), QString(), u"0"_s}},
        {u"First"_s, -1, false, {u"2"_s, QString(), QString(), QString(), u"1"_s}},
        {u"Beyond"_s, 8, true, {u"2"_s, QString(), QString(), QString(), u"99"_s}},
        {u"Negative"_s, 9, false, {u"2"_s, QString(), QString(), QString(), u"-3"_s}},
        {u"OpenOnly"_s, 9, false, {u"2"_s, QString(), u"1"_s}},
        {u"OtherDatabase"_s, 9, false, {u"2"_s, u"Elsewhere"_s}},
        {u"ProjectKind"_s, 9, false, {u"3"_s}},
        {u"ThisDatabase"_s, 9, false, {u"2"_s, u"one"_s, u"2"_s, QString(), u"2"_s}},
    };
    qsizetype firstIndex = -1;
    for (const TPlugin& p : plugins) {
        auto plugin = std::make_unique<TW3_PluginReferenz>();
        plugin->VisibleName = p.Name;
        plugin->ImIndex = p.Image;
        plugin->WOMHide = p.Hide;
        TW3_PluginNodeDesc desc;
        desc.NodeID = p.Desc.first().toInt();
        // Takes everything after the node id. For "ThisDatabase" NodeID is 2 and the parameters
        // are "one", "2", an empty string and "2".
        desc.NodeParams = p.Desc.mid(1);
        plugin->DBNodes.push_back(desc);
        TW3_MethodReferenz* record = BorlexMethodReferenzes().AddPlugin(std::move(plugin));
        // Keeps the index of the first record added, which is "Last". "First" is added next and so
        // has the index after it.
        if (firstIndex < 0)
            firstIndex = BorlexMethodReferenzes().IndexOf(record);
    }
    // Closed database: popup, open, (publish on SQLite), then the plug-ins in their places.
    const TW3_Methods& methods = one.BuildMethodList();
    QStringList names;
    // Plug-in commands share the number CWT_ExecutePIFunc, so they are listed by name and the
    // built-in ones by number.
    for (const TW3_Method& method : methods)
        names.append(method.MethodIdent == CWT_ExecutePIFunc ? method.MethodName
                                                             : QString::number(method.MethodIdent));
    QStringList builtIn = {QString::number(CWT_DBPropertys), QString::number(CWT_OpenDatabase)};
    if (GetParam() == TTestBackend::SQLite)
        builtIn.append(QString::number(CWT_Publication));
    // "ThisDatabase" (must be closed, position 2) goes in after "First" is first.
    QStringList expected = QStringList{u"First"_s} + builtIn;
    // Positions count from 1 and apply in the order of registration. "Last" (0) goes to the end,
    // "First" (1) to the front, "Beyond" (99) and "Negative" (-3) to the end, and "ThisDatabase"
    // (2) directly behind "First". On SQLite this gives First, ThisDatabase, the three built-in
    // commands, Last, Beyond, Negative.
    expected.insert(1, u"ThisDatabase"_s);
    expected += QStringList{u"Last"_s, u"Beyond"_s, u"Negative"_s};
    EXPECT_EQ(names, expected);
    const TW3_Method& first = methods.At(0);
    EXPECT_EQ(first.MethodCallType, MCT_Popup);
    // "First" has image index -1. Such a plug-in becomes a pop-up command with the general plug-in
    // picture, and its MethodImage is 0 instead of -1.
    EXPECT_EQ(first.MethodImage, 0);
    EXPECT_EQ(first.PopupImage, PR_COMPlugin);
    // The command holds the index of its own record: if "Last" were record 40, "First" would be 41
    // and the command would carry 41.
    EXPECT_EQ(first.GlobalMethodIndex, firstIndex + 1);
    const TW3_Method* beyond = nullptr;
    for (const TW3_Method& method : methods)
        if (method.MethodName == u"Beyond"_s)
            beyond = &method;
    ASSERT_NE(beyond, nullptr);
    // An image index of its own, here 8, makes the plug-in an icon command with that image.
    EXPECT_EQ(beyond->MethodCallType, MCT_Icon);
    EXPECT_EQ(beyond->MethodImage, 8);
    // WOMHide keeps the command in the list and only marks it as not visible.
    EXPECT_FALSE(beyond->MethodWOMVisible);
    // Once open, "OpenOnly" is offered and "ThisDatabase" (must be closed) is not.
    ASSERT_TRUE(one.Expand());
    QStringList openNames;
    for (const TW3_Method& method : one.BuildMethodList())
        if (method.MethodIdent == CWT_ExecutePIFunc)
            openNames.append(method.MethodName);
    // "OpenOnly" gives no position and goes to the end. "OtherDatabase" is missing in both states
    // because it names the database "Elsewhere".
    EXPECT_EQ(openNames, (QStringList{u"First"_s, u"Last"_s, u"Beyond"_s, u"Negative"_s, u"OpenOnly"_s}));
    // The project kind goes to project nodes only.
    QStringList projectNames;
    // The project is still closed here; "ProjectKind" asks for no state, so it is offered all the
    // same.
    for (const TW3_Method& method : one.SearchProjektKnoten(u"P00001"_s)->BuildMethodList())
        if (method.MethodIdent == CWT_ExecutePIFunc)
            projectNames.append(method.MethodName);
    EXPECT_EQ(projectNames, QStringList{u"ProjectKind"_s});
}

// The TEST_P bodies run only through an instantiation, which supplies the backend that GetParam()
// returns.
BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(CommandLists);

} // namespace CommandListsTest
