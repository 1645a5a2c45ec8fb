/*
 * Tests the object manager's database nodes by building a root from an ini-style configuration,
 * showing it in a fake tree view and comparing the object model, the tree and the recorded
 * messages after each operation. The parameterized tests start from FourDatabases(), where only
 * "One" points at the real backend, and look nodes up by name through TDatabasesTree. Expanding a
 * node is what opens a database or project and creates its child nodes; Close() takes them away
 * again. The hooks for progress and dialogs are global, so a test that replaces one puts the old
 * one back. The application and configuration are freed only after the root, which the tests that
 * free them by hand take care to do.
 */
#include "BorlexTestSupport.h"
#include "ObjectManagerTestSupport.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_DatabaseGroup.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DatabaseNodesTest {

// Registered: "One" on the backend (no group), "Two" in the known group "Field", "Three" in a
// group nobody lists, "Hidden" listed in [DBHiddenList]; the default database is "One".
QString FourDatabases(const QString& connection, const QString& extraLines = QString())
{
    // The connection text ends up in [One]. Because [One] stands directly before [Two], a caller
    // can add settings to "One" by replacing "[Two]" with the settings followed by "[Two]", as the
    // automatic opening test does. The extra lines come after [Hidden], so they need a section
    // header of their own or they would become settings of "Hidden". "Two" names its group as
    // "field" while the group list says "Field", which makes the fixture cover a match that
    // ignores case.
    return u"[SystemDataBasesGroups]\n1=Field\n2=Archive\n"
           u"[SystemDataBases]\n1=One\n2=Two\n3=Three\n4=Hidden\n"
           u"[DBHiddenList]\n1=Hidden\n"
           u"[Database]\nDefaultDB=One\n"
           u"[One]\nFireDACConnection="_s +
           connection +
           u"\n[Two]\nFireDACConnection=DriverID=SQLite;Database=two.db\nWOMGroup=field\n"
           u"[Three]\nFireDACConnection=DriverID=SQLite;Database=three.db\nWOMGroup=Nowhere\n"
           u"[Hidden]\nFireDACConnection=DriverID=SQLite;Database=hidden.db\n"_s +
           extraLines;
}

// The root shown in a fake tree and expanded.
struct TDatabasesTree
{
    // The root joins the fake tree before it is expanded, so the group and database nodes that the
    // expansion creates get tree nodes at once. Nothing below the database nodes exists at this
    // point.
    TDatabasesTree()
    {
        Root = TW_Borlex::CreateRoot<TWOMDB_Databases>();
        Root->TreeViewUI_AddRootClassNode(&Tree);
        Root->Expand();
    }
    // Goes from an object through its tree handle to the fake node, whose Parent, Selected,
    // Expanded and HasChildren the tests read directly.
    TW_FakeTreeNode* NodeOf(const TW_Borlex* object) const
    {
        return Tree.Node(object->TreeViewUI_TreeNode());
    }

    // Declared before Root on purpose: members are destroyed in reverse order, so the nodes go
    // first while the handler they were given by address still exists.
    TW_FakeTreeViewHandler Tree;
    std::unique_ptr<TWOMDB_Databases> Root;
};

using DatabaseNodes = ObjectManagerDatabaseTest;

TEST_P(DatabaseNodes, TheRootListsGroupsThenTheVisibleDatabasesBelowTheirGroups)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    Start(FourDatabases(BackendConnection()));
    TDatabasesTree view;
    // Four registered, the hidden one included.
    EXPECT_EQ(view.Root->GetDetails(), u"4 "_s + LocalizedString(2115));
    EXPECT_EQ(view.Root->GetUserClassName(), LocalizedString(2424));
    // The groups sorted, first; "Three" names an unknown group and stays below the root.
    EXPECT_EQ(view.Tree.Captions(view.Root->TreeViewUI_TreeNode()),
              (QStringList{u"Archive"_s, u"Field"_s, u"One"_s, u"Three"_s}));
    // The lookup ignores case, and it finds "Two" although its tree node hangs below a group and
    // not below the root.
    TWOMDB_Database* two = view.Root->FindDatabaseByName(u"TWO"_s);
    ASSERT_NE(two, nullptr);
    ASSERT_NE(two->DatabaseGroup(), nullptr);
    EXPECT_EQ(two->DatabaseGroup()->GroupName, u"Field"_s);
    EXPECT_EQ(view.NodeOf(two)->Parent, view.NodeOf(two->DatabaseGroup()));
    EXPECT_EQ(view.Root->FindDatabaseByName(u"Three"_s)->DatabaseGroup(), nullptr);
    EXPECT_EQ(view.Root->FindDatabaseByName(u"Hidden"_s), nullptr);
    // In the object model all database nodes are children of the root, after the groups.
    ASSERT_EQ(view.Root->Count(), 5);
    // Indexes 1 and 2 are the border between the two kinds of children: two groups at 0 and 1,
    // then the three visible databases at 2 to 4, which makes the five counted above.
    EXPECT_TRUE(view.Root->At(1)->AsBorlex()->InheritsFrom(TWOMDB_DatabaseGroup::StaticClass()));
    EXPECT_TRUE(view.Root->At(2)->AsBorlex()->InheritsFrom(TWOMDB_Database::StaticClass()));
    // The default database is selected; nothing is opened.
    TWOMDB_Database* one = view.Root->FindDatabaseByName(u"one"_s);
    EXPECT_TRUE(view.NodeOf(one)->Selected);
    EXPECT_FALSE(one->PPJO_Database()->IsOpen());
    EXPECT_EQ(one->ClassImageIndex(), one->PPJO_Database()->CloseImageIndex());
    // The expansion mark is set although no child node exists yet. Without it a user could not
    // expand the node, and expanding is what opens the database.
    EXPECT_TRUE(view.NodeOf(one)->HasChildren);
}

TEST_P(DatabaseNodes, ExpandingOpensTheDatabaseWithProgressAndListsProjectsFirst)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    // The backend has to hold the project P00001 before the node is expanded, because the children
    // are built from what the opened database contains.
    PrepareDatabaseOne(Start(FourDatabases(BackendConnection())));
    TW_FakeWOMOpenMethods windows;
    TDatabasesTree view;
    TWOMDB_Database* one = view.Root->FindDatabaseByName(u"One"_s);
    QList<uint16_t> captions;
    QStringList steps;
    // The lambdas capture local variables by reference, so the old hooks are put back right after
    // the expansion and before the first ASSERT. An ASSERT that fails returns from the test, and a
    // hook left in place would then refer to dead variables.
    const TProgressStartHook oldStart =
        SetProgressStartHook([&](uint16_t caption, int32_t, bool) { captions.append(caption); });
    const TProgressStepHook oldStep = SetProgressStepHook([&](const QString& text) { steps.append(text); });
    const bool expanded = one->Expand();
    SetProgressStartHook(oldStart);
    SetProgressStepHook(oldStep);
    ASSERT_TRUE(expanded);
    ASSERT_FALSE(captions.isEmpty());
    // Only the first caption is fixed; further progress started during the opening is allowed and
    // not checked.
    EXPECT_EQ(captions.first(), 2325);
    EXPECT_EQ(LocalizedString(2325), u"Open database"_s);
    EXPECT_TRUE(steps.contains(LocalizedString(1997)));
    EXPECT_TRUE(one->PPJO_Database()->IsOpen());
    EXPECT_EQ(view.NodeOf(one)->ImageIndex, one->PPJO_Database()->OpenImageIndex());
    EXPECT_TRUE(view.NodeOf(one)->Expanded);
    EXPECT_TRUE(windows.Log.contains(u"DatabaseOpenEvent One"_s));
    EXPECT_TRUE(windows.Log.contains(u"Expanded"_s));
    // The project, then the database-level objects and measuring-points nodes.
    ASSERT_EQ(one->Count(), 3);
    auto* project = dynamic_cast<TWOMDB_Project*>(one->At(0)->AsBorlex());
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(one->At(1)->AsBorlex(), one->GetLocationsNode());
    EXPECT_EQ(one->At(2)->AsBorlex(), one->GetMesPointsNode());
    EXPECT_EQ(view.Tree.Captions(one->TreeViewUI_TreeNode()),
              (QStringList{project->GetUserClassName(), LocalizedString(2330), LocalizedString(2379)}));
    EXPECT_TRUE(project->GetHint().startsWith(u"ID: P00001"_s));
    EXPECT_TRUE(project->GetHint().contains(u"anna"_s));
    EXPECT_EQ(project->PRJ_ID(), u"P00001"_s);
    EXPECT_FALSE(project->IsProjectOpen());
    EXPECT_EQ(project->ClassImageIndex(), PR_Project);
    EXPECT_EQ(project->GetDataBaseKnoten(), one);
    // The two kinds of children differ here: a project node answers false, while the objects node
    // directly below the database answers true.
    EXPECT_TRUE(project->IsChildInTableSetDB() == false);
    EXPECT_TRUE(one->GetLocationsNode()->IsChildInTableSetDB());
}

TEST_P(DatabaseNodes, AProjectOpensOnExpansionEntersTheHistoryAndCloseFreesEverything)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    PrepareDatabaseOne(Start(FourDatabases(BackendConnection())));
    TW_FakeWOMOpenMethods windows;
    TW_MessageRecorder messages;
    TDatabasesTree view;
    TWOMDB_Database* one = view.Root->FindDatabaseByName(u"One"_s);
    one->Expand();
    // Projects can be searched only among nodes that exist, so the database node is expanded
    // first. The root's search, used next, reaches the same node through its databases.
    TWOMDB_Project* project = one->SearchProjektKnoten(u"P00001"_s);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(view.Root->SearchProjektKnoten(u"P00001"_s), project);
    ASSERT_TRUE(project->Expand());
    EXPECT_TRUE(project->IsProjectOpen());
    EXPECT_EQ(view.NodeOf(project)->ImageIndex, PR_ProjectOpen);
    EXPECT_EQ(view.Tree.Captions(project->TreeViewUI_TreeNode()),
              (QStringList{LocalizedString(2330), LocalizedString(2379)}));
    // The objects node below a project carries that project's id and leads back to the project
    // node, unlike the node of the same caption directly below the database.
    EXPECT_EQ(project->GetLocationsNode()->PRJ_ID(), u"P00001"_s);
    EXPECT_EQ(project->GetLocationsNode()->GetProjektKnoten(), project);
    // Opening the project put it at the front of the history. The entry contains the database
    // name, the project id and the project name, in that order, after a leading number.
    EXPECT_EQ(BorlexConfig()->ProjectHistoryList().value(0), u"1,One,P00001,Site"_s);

    // Close: every child node goes, the database closes, the node can open again.
    one->TreeViewUI_SelectNode();
    // The address is kept before closing because Close() frees the node. Afterwards it is only
    // compared with the recorded addresses and must not be dereferenced.
    const TWOM_Elementar* objectsNode = project->GetLocationsNode();
    one->Close();
    EXPECT_EQ(one->Count(), 0);
    EXPECT_FALSE(one->PPJO_Database()->IsOpen());
    EXPECT_EQ(view.Tree.ChildCount(one->TreeViewUI_TreeNode()), 0);
    // The mark comes back after the children are gone, so the closed node looks as it did before
    // its first expansion and the second Expand() below can work.
    EXPECT_TRUE(view.NodeOf(one)->HasChildren);
    EXPECT_EQ(view.NodeOf(one)->ImageIndex, one->PPJO_Database()->CloseImageIndex());
    EXPECT_EQ(one->Database()->DatabaseProjectsCache()->Count(), 0);
    // Each freed node told the windows, the objects node of the project among them.
    EXPECT_NE(std::find(windows.Destroyed.begin(), windows.Destroyed.end(), objectsNode),
              windows.Destroyed.end());
    // The recorder is flushed before its list is searched, so that messages still waiting are
    // counted too.
    messages.Flush();
    EXPECT_NE(
        std::find(messages.Messages.begin(), messages.Messages.end(), std::pair<uint16_t, int64_t>{6, 0}),
        messages.Messages.end());
    ASSERT_TRUE(one->Expand());
    EXPECT_EQ(one->Count(), 3);
}

TEST_P(DatabaseNodes, ClosingIsRefusedWhileDocumentWindowsKeepTheDatabase)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    PrepareDatabaseOne(Start(FourDatabases(BackendConnection())));
    TW_FakeWOMOpenMethods windows;
    TDatabasesTree view;
    TWOMDB_Database* one = view.Root->FindDatabaseByName(u"One"_s);
    one->Expand();
    // The fake window manager now refuses the request. Close() asks it before touching anything,
    // so a refusal leaves the database open with its three children, and it is reported neither by
    // an exception nor by a return value.
    windows.AllowDatabaseClose = false;
    one->Close();
    EXPECT_TRUE(one->PPJO_Database()->IsOpen());
    EXPECT_EQ(one->Count(), 3);
    EXPECT_TRUE(windows.Log.contains(u"ADCCanDatabaseClose One"_s));
}

TEST_P(DatabaseNodes, AnOldStructureWarnsAndShowsNoChildren)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    {
        // The setup object prepares the backend with a table that makes the database look like an
        // old structure. It is closed and destroyed at the end of this block, before the
        // configuration under test opens the same backend. PrepareDatabaseOne() is left out here,
        // since it would provide the structure that must be absent.
        TPJO_Database setup(FDC_DataBase, u"Setup"_s);
        QString whyNot;
        ASSERT_TRUE(OpenBackend(setup, whyNot));
        setup.TABLES_CheckSystemTable(u"LOC_"_s, u"LOCREG"_s, QString(), {}, tddl_Create);
        setup.WDO_CloseDataBase();
    }
    Start(FourDatabases(BackendConnection()));
    QStringList shown;
    // The hook answers the message in place of a dialog, so the test does not wait for a user, and
    // it records caption and text joined by a bar for the checks below.
    const TMessageDialogHook old = SetMessageDialogHook([&](const TMessageDialogRequest& request) {
        shown.append(request.Caption + u"|"_s + request.Text);
        return mrOk;
    });
    TDatabasesTree view;
    TWOMDB_Database* one = view.Root->FindDatabaseByName(u"One"_s);
    EXPECT_FALSE(one->Expand());
    SetMessageDialogHook(old);
    // A false result from Expand() does not mean that the database is closed: the connection stays
    // open and only the children are withheld.
    EXPECT_TRUE(one->PPJO_Database()->IsOpen());
    EXPECT_EQ(one->Count(), 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(LocalizedString(2325) + u"|"_s));
    EXPECT_TRUE(shown.first().contains(u"OneTableSet=0"_s));
}

TEST_P(DatabaseNodes, ADuplicateNameRefusesToOpen)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    TWClass_Databases& databases = Start(FourDatabases(BackendConnection()));
    TDatabasesTree view;
    // "one" differs from the registered "One" only in case. Adding the entry and creating its node
    // both succeed; the conflict is raised as error 3012 when the node is expanded. The node is
    // taken from AddNewDB(), because a lookup by name could not tell the two apart.
    const qsizetype index = databases.AddDatabase(FDC_DataBase, u"one"_s, QString(), true);
    TWOMDB_Database* duplicate = view.Root->AddNewDB(index);
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { duplicate->Expand(); }), 3012);
    EXPECT_EQ(duplicate->Count(), 0);
    EXPECT_TRUE(view.NodeOf(duplicate)->HasChildren);
}

TEST_P(DatabaseNodes, ANewDatabaseGoesBeforeTheFirstUngroupedNodeNotBelowItsName)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    struct TCase
    {
        // The name of the database to add.
        QString Name;
        QStringList RootCaptions; // the tree below the root afterwards
    };
    // Ungrouped database nodes: One, Three. "Two" (grouped) never serves as insertion point.
    const TCase cases[] = {
        {u"Alpha"_s, {u"Archive"_s, u"Field"_s, u"Alpha"_s, u"One"_s, u"Three"_s}},
        {u"Sigma"_s, {u"Archive"_s, u"Field"_s, u"One"_s, u"Sigma"_s, u"Three"_s}},
        {u"three b"_s, {u"Archive"_s, u"Field"_s, u"One"_s, u"Three"_s, u"three b"_s}},
        {u"Tz"_s, {u"Archive"_s, u"Field"_s, u"One"_s, u"Three"_s, u"Tz"_s}},
    };
    // Each case starts the application anew, so a database added by one case is not present in the
    // next.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        TWClass_Databases& databases = Start(FourDatabases(BackendConnection()));
        TDatabasesTree view;
        const qsizetype index = databases.AddDatabase(FDC_DataBase, c.Name, QString(), true);
        TWOMDB_Database* added = view.Root->AddNewDB(index);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(view.Tree.Captions(view.Root->TreeViewUI_TreeNode()), c.RootCaptions);
        EXPECT_TRUE(added->AllowPrjCreate);
        EXPECT_EQ(added->DatabaseGroup(), nullptr);
        // The object model has the same order as the tree below the root.
        QStringList databaseOrder;
        for (const auto& item : view.Root->Items()) {
            // Grouped databases are children of the root in the object model too, but the tree
            // shows them below their group. They are skipped so that both orders can be compared.
            if (auto* node = dynamic_cast<TWOMDB_Database*>(item->AsBorlex()); node && !node->DatabaseGroup())
                databaseOrder.append(node->GetUserClassName());
        }
        // The first two captions are the groups "Archive" and "Field"; mid(2) drops them. For
        // "Alpha" this leaves Alpha, One, Three.
        EXPECT_EQ(databaseOrder, c.RootCaptions.mid(2));
        // The root is freed by hand before the application and the configuration, because its
        // nodes work with databases owned by the application. Waiting for the end of the scope
        // would reverse that order.
        view.Root.reset();
        FreeBorlexApplication();
        FreeConfiguration();
    }
}

TEST_P(DatabaseNodes, AutoOpenOpensSelectsAndQueuesTheStartupCommand)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    struct TCase
    {
        QString Settings;
        bool Opens;
        std::vector<std::pair<uint16_t, int32_t>> Queued;
        bool Posted;
    };
    // The queue and the posted message are separate results. Method 7 queues nothing but the
    // message is still posted, while a missing method id gives neither. With AutoOpen=0 the method
    // id has no effect, because nothing is opened.
    const TCase cases[] = {
        {u"AutoOpen=1\n"_s, true, {}, false},
        {u"AutoOpen=1\nAutoOpenMethodID=32\n"_s, true, {{2, CWT_VEZO_ChooseMap}}, true},
        {u"AutoOpen=1\nAutoOpenMethodID=49\n"_s, true, {{2, CWT_XMLExportAutomation}}, true},
        {u"AutoOpen=1\nAutoOpenMethodID=7\n"_s, true, {}, true},
        {u"AutoOpen=0\nAutoOpenMethodID=32\n"_s, false, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Settings.toStdString());
        QString whyNot;
        // The backend outlives an iteration, so it is emptied before PrepareDatabaseOne() fills it
        // again.
        ASSERT_TRUE(CleanBackend(whyNot));
        // The settings go in just before "[Two]", which is the end of section [One], so they apply
        // to "One" alone.
        TWClass_Databases& databases =
            Start(FourDatabases(BackendConnection()).replace(u"[Two]"_s, c.Settings + u"[Two]"_s));
        PrepareDatabaseOne(databases);
        TW_FakeWOMOpenMethods windows;
        TW_MessageRecorder messages;
        TDatabasesTree view;
        // "One" is the default database and would be selected from the start. Moving the selection
        // to "Three" first makes the later check prove that the automatic opening selected "One",
        // or left the selection alone.
        view.Root->FindDatabaseByName(u"Three"_s)->TreeViewUI_SelectNode();
        view.Root->CheckAutoOpenDatabases();
        messages.Flush();
        TWOMDB_Database* one = view.Root->FindDatabaseByName(u"One"_s);
        EXPECT_EQ(one->PPJO_Database()->IsOpen(), c.Opens);
        EXPECT_EQ(view.NodeOf(one)->Selected, c.Opens);
        EXPECT_EQ(one->Count() > 0, c.Opens);
        EXPECT_EQ(windows.StartupQueue, c.Queued);
        // The startup command is announced by message 33 with a zero parameter. It is searched for
        // among the recorded messages, so others may be there as well.
        const bool posted = std::find(messages.Messages.begin(), messages.Messages.end(),
                                      std::pair<uint16_t, int64_t>{33, 0}) != messages.Messages.end();
        EXPECT_EQ(posted, c.Posted);
        // The unreachable SQLite files of the other databases were skipped without an error.
        EXPECT_FALSE(view.Root->FindDatabaseByName(u"Three"_s)->PPJO_Database()->IsOpen());
        view.Root.reset();
        FreeBorlexApplication();
        FreeConfiguration();
    }
}

TEST_P(DatabaseNodes, ANewProjectGoesBeforeTheObjectsNodeOpenAndSelected)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    PrepareDatabaseOne(Start(FourDatabases(BackendConnection())));
    TDatabasesTree view;
    TWOMDB_Database* one = view.Root->FindDatabaseByName(u"One"_s);
    ASSERT_TRUE(one->Expand());
    QString message;
    // The project name is empty, which is refused with a message and a false result instead of an
    // exception. The child count stays at three, so no half-made node is left behind.
    EXPECT_FALSE(one->CreateProject(QString(), QString(), u"bob"_s, QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString(), QString(), false, message));
    EXPECT_EQ(message, LocalizedString(2007));
    EXPECT_EQ(one->Count(), 3);
    ASSERT_TRUE(one->CreateProject(u"Second site"_s, u"bob"_s));
    ASSERT_EQ(one->Count(), 4);
    // Index 1 is the place after the existing project and before the objects node, which moves
    // from 1 to 2. Projects therefore stay together at the front of the children.
    auto* added = dynamic_cast<TWOMDB_Project*>(one->At(1)->AsBorlex());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ProjectParams()->PrjName(), u"Second site"_s);
    EXPECT_EQ(added->ProjectParams()->PrjDatabaseName(), u"One"_s);
    EXPECT_EQ(one->At(2)->AsBorlex(), one->GetLocationsNode());
    EXPECT_EQ(view.Tree.Captions(one->TreeViewUI_TreeNode()).at(1), added->GetUserClassName());
    EXPECT_TRUE(view.NodeOf(added)->Selected);
    EXPECT_TRUE(added->IsProjectOpen());
    // The new project is open and already has its own objects and measuring-points nodes, without
    // a call to Expand().
    EXPECT_EQ(added->Count(), 2);
}

TEST_P(DatabaseNodes, TheHistoryKeepsFiveProjectsMostRecentFirst)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    PrepareDatabaseOne(Start(FourDatabases(BackendConnection())));
    TDatabasesTree view;
    TWOMDB_Database* one = view.Root->FindDatabaseByName(u"One"_s);
    ASSERT_TRUE(one->Expand());
    TWOMDB_Project* project = one->SearchProjektKnoten(u"P00001"_s);
    const QString entry = u"1,One,P00001,Site"_s;
    struct TCase
    {
        const char* Name;
        QStringList Before;
        QStringList After;
    };
    const QStringList five = {u"1,A,X1,a"_s, u"1,A,X2,b"_s, u"1,A,X3,c"_s, u"1,A,X4,d"_s, u"1,A,X5,e"_s};
    // The list is cut to five after the new entry is put in front: with X1 to X5 before, the
    // result is the entry followed by X1 to X4, and X5 is dropped. An entry already listed is
    // moved and not doubled, so a list of three stays at three.
    const TCase cases[] = {
        {"empty", {}, {entry}},
        {"a sixth drops the oldest", five, QStringList{entry} + five.mid(0, 4)},
        {"a listed one moves to the front",
         {u"1,A,X1,a"_s, entry, u"1,A,X2,b"_s},
         {entry, u"1,A,X1,a"_s, u"1,A,X2,b"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The list is set first and the project is then closed and expanded again, because the
        // history is written when a project opens. Expanding a project that is still open would
        // not show the effect. In the first round Close() runs on a project that has not been
        // opened yet.
        BorlexConfig()->ProjectHistoryList() = c.Before;
        project->Close();
        ASSERT_TRUE(project->Expand());
        EXPECT_EQ(BorlexConfig()->ProjectHistoryList(), c.After);
    }
    // Deleting goes by the project id alone, whatever the database.
    BorlexConfig()->ProjectHistoryList() = {u"1,Other,P00001,Elsewhere"_s, entry};
    // Both entries carry P00001. The first one goes, although it names another database, and the
    // second one stays.
    project->DeleteFromHistory();
    EXPECT_EQ(BorlexConfig()->ProjectHistoryList(), QStringList{entry});
}

TEST_P(DatabaseNodes, WithoutTheProjectListAProjectIsAddedWhenNeeded)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    PrepareDatabaseOne(Start(FourDatabases(BackendConnection())));
    // Must be written before the database node is expanded, since the expansion decides whether
    // project nodes are created.
    ExtReg_WriteBool(u"Database\\"_s, u"One"_s, u"ShowProjectList"_s, false);
    struct TRestore
    {
        // Sets the value to true on every way out of the test, including a failed ASSERT, so that
        // later tests see the project list again.
        ~TRestore() { ExtReg_WriteBool(u"Database\\"_s, u"One"_s, u"ShowProjectList"_s, true); }
    } restore;
    TDatabasesTree view;
    TWOMDB_Database* one = view.Root->FindDatabaseByName(u"One"_s);
    ASSERT_TRUE(one->Expand());
    EXPECT_EQ(one->SearchProjektKnoten(u"P00001"_s), nullptr);
    // Only the objects and measuring-points nodes remain when the project nodes are left out.
    EXPECT_EQ(one->Count(), 2);
    // ProjektNeeded() adds the missing node at the front and opens the project. A second call
    // finds that node and returns it, so asking repeatedly does not create duplicates.
    TWOMDB_Project* project = one->ProjektNeeded(u"P00001"_s);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(one->At(0)->AsBorlex(), project);
    EXPECT_TRUE(project->IsProjectOpen());
    EXPECT_EQ(one->ProjektNeeded(u"P00001"_s), project);
    // An unknown project and an unknown database are told apart by their error numbers, 2466 and
    // 2465. Both are raised as exceptions, not returned as a null pointer.
    EXPECT_EQ(ErrorNumberOf([&] { one->ProjektNeeded(u"NOSUCH"_s); }), 2466);
    EXPECT_EQ(ErrorNumberOf([&] { view.Root->OpenPrjStringParams(u"Gone"_s, u"P00001"_s); }), 2465);
    EXPECT_NE(view.Root->OpenPrjStringParams(u"one"_s, u"P00001"_s), nullptr);
}

TEST_P(DatabaseNodes, ModifyingAProjectChangesTheDatabaseTheListAndTheNode)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    TWClass_Databases& databases = Start(FourDatabases(BackendConnection()));
    PrepareDatabaseOne(databases);
    TDatabasesTree view;
    TWOMDB_Database* one = view.Root->FindDatabaseByName(u"One"_s);
    ASSERT_TRUE(one->Expand());
    TWOMDB_Project* node = one->SearchProjektKnoten(u"P00001"_s);
    ASSERT_TRUE(node->Expand());
    // The project object is fetched after the node has been expanded, because ModifyProject()
    // takes it by reference and needs a valid one.
    TWClass_DatabaseProject* project = node->GetProjekt();
    ASSERT_NE(project, nullptr);
    QString message;
    // A refused change changes nothing.
    EXPECT_FALSE(one->ModifyProject(*project, QString(), u"carl"_s, QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString(), QString(), message));
    EXPECT_EQ(message, LocalizedString(2007));
    EXPECT_EQ(node->ProjectParams()->PrjName(), u"Site"_s);
    ASSERT_TRUE(one->ModifyProject(*project, u"Renamed site"_s, u"carl"_s, u"RS"_s, QString(), QString(),
                                   QString(), QString(), QString(), QString(), QString(), message));
    EXPECT_EQ(node->ProjectParams()->PrjName(), u"Renamed site"_s);
    EXPECT_EQ(node->ProjectParams()->PrjAuthor(), u"carl"_s);
    // The third text given to ModifyProject() is the alias, and the node can be found by it at
    // once, without reading the database again.
    EXPECT_EQ(one->SearchProjektKnotenByAlias(u"RS"_s), node);
    EXPECT_EQ(one->Database()->ProjectList()->FindProjectParams(u"P00001"_s)->PrjName(), u"Renamed site"_s);
    EXPECT_EQ(view.NodeOf(node)->Caption, node->GetUserClassName());
    // The stored row: the database read again lists the new name.
    one->Close();
    // Close() freed the old project node, so neither "node" nor "project" may be used from here
    // on; the node is searched for again after the expansion.
    ASSERT_TRUE(one->Expand());
    TWOMDB_Project* again = one->SearchProjektKnoten(u"P00001"_s);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ProjectParams()->PrjName(), u"Renamed site"_s);
    EXPECT_EQ(again->ProjectParams()->PrjAlias(), u"RS"_s);
}

TEST_P(DatabaseNodes, ListsOfDatabasesAndOpeningForAutomation)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    PrepareDatabaseOne(Start(FourDatabases(BackendConnection(), u"[DBCreateList]\n1=Three\n"_s)));
    TDatabasesTree view;
    struct TCase
    {
        const char* Name;
        TWOMDB_DatabasesAddOptions Options;
        QString Exclude;
        QStringList Expected;
    };
    // The list is sorted by name whatever the groups, so "Two" appears beside the others, and
    // "Hidden" is absent. The excluded name is compared without regard to case. "Three" is the one
    // database in [DBCreateList], which is why it alone is left when only databases taking
    // projects are wanted. Nothing has been opened yet, so the last case is empty.
    const TCase cases[] = {
        {"all", 0, QString(), {u"One"_s, u"Three"_s, u"Two"_s}},
        {"without one", 0, u"ONE"_s, {u"Three"_s, u"Two"_s}},
        {"taking projects", tdbt_AllowPrjCreate, QString(), {u"Three"_s}},
        {"open ones", tdbt_OpenDB, QString(), {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TW_FakeListViewHandler list;
        view.Root->ListViewUI_AddDatabases(list, c.Options, c.Exclude);
        EXPECT_EQ(list.Captions(), c.Expected);
        // The fake list lives for one iteration only. Clearing the item of each node keeps the
        // nodes from holding on to an item of a list that is gone.
        for (const auto& item : view.Root->Items())
            item->AsBorlex()->SetListViewUI_ListItem(nullptr);
    }
    EXPECT_EQ(ErrorNumberOf([&] { view.Root->OpenDataBaseCOMEditMesData(u"Gone"_s, QString(), QString()); }),
              2354);
    // Opens the database by name, ignoring case, without expanding its node. The same option that
    // gave an empty list above now lists "One".
    TPJO_Database* physical = view.Root->OpenDataBaseCOMEditMesData(u"one"_s, QString(), QString());
    ASSERT_NE(physical, nullptr);
    EXPECT_TRUE(physical->IsOpen());
    TW_FakeListViewHandler open;
    view.Root->ListViewUI_AddDatabases(open, tdbt_OpenDB, QString());
    EXPECT_EQ(open.Captions(), QStringList{u"One"_s});
}

// Tests written with TEST_P run only when their suite is instantiated with parameters, which
// happens here.
BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(DatabaseNodes);

} // namespace DatabaseNodesTest

namespace DatabaseNodesTest {

// A database that cannot be reached: the expansion fails, the node stays closed and can be tried
// again; the progress window has stopped.
TEST(DatabaseNodesUnreachable, AFailedOpenLeavesTheNodeClosedWithItsMark)
{
    // The directory holds the main ini file of this test and is removed by its destructor, so it
    // has to live until the end of the test.
    QTemporaryDir dir;
    ASSERT_TRUE(ConfigureFromMainIni(
        dir.path(), u"[SystemDataBases]\n1=Far\n[Far]\nFireDACConnection=DriverID=PG;"
                    "Server=127.0.0.1;Port=1;Database=none;User_Name=nobody;Password=none\n"_s));
    RefreshConfigDatabase();
    CreateBorlexApplication();
    // Counts starts minus stops. Zero after the failed opening means that each start had its stop
    // even though an exception passed through.
    int depth = 0;
    const TProgressStartHook oldStart = SetProgressStartHook([&](uint16_t, int32_t, bool) { ++depth; });
    const TProgressStopHook oldStop = SetProgressStopHook([&] { --depth; });
    {
        // The block ends the life of the tree and its nodes before the application and the
        // configuration are freed below.
        TDatabasesTree view;
        TWOMDB_Database* far = view.Root->FindDatabaseByName(u"Far"_s);
        ASSERT_NE(far, nullptr);
        // A failed connection leaves Expand() as an exception, unlike an old structure, which
        // gives false after a message.
        EXPECT_THROW(far->Expand(), std::exception);
        EXPECT_EQ(depth, 0);
        EXPECT_FALSE(far->PPJO_Database()->IsOpen());
        EXPECT_EQ(far->Count(), 0);
        EXPECT_TRUE(view.NodeOf(far)->HasChildren);
        EXPECT_FALSE(view.NodeOf(far)->Expanded);
        // The second entry of the node's method list is the command for opening, so it is still
        // offered after the failure.
        EXPECT_EQ(MethodIdents(far->BuildMethodList()).mid(1, 1),
                  QStringList{QString::number(CWT_OpenDatabase)});
    }
    // Both hooks refer to the local counter and have to be replaced before it goes out of scope.
    SetProgressStartHook(oldStart);
    SetProgressStopHook(oldStop);
    FreeBorlexApplication();
    FreeConfiguration();
    RefreshConfigDatabase();
}

} // namespace DatabaseNodesTest
