/*
 * Exercises the common behaviour of tree nodes without a database: building children on expansion,
 * refreshing, reporting destruction, starting the default command and composing the command list.
 * TWOM_TestNode takes its children, commands and failures from public fields, while fakes for the
 * tree view, the windows and the message queue record what the base class does with them. A test
 * sets the fields, calls the node and compares the records. The root reports to the fakes even
 * while it is being freed, so it has to go before them.
 */
#include "BorlexTestSupport.h"
#include "ObjectManagerTestSupport.h"

#include "commands/TW_MethodClasses.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionMethods.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOM_Elementar.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A node whose children, commands and failures the test sets.
class TWOM_TestNode : public TWOM_Elementar
{
    BORLEX_CLASS(TWOM_TestNode)

    QString GetUserClassName() const override { return Name; }
    // True even for a node that will build nothing, so a leaf starts with the expansion mark and
    // the tests can watch it disappear.
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override
    {
        // Counted before the failure check, so attempts that throw are counted as well.
        ++Builds;
        // Thrown before the first child is added, so a failed build leaves no half-filled
        // collection behind.
        if (FailBuilding)
            throw EBorlexError::CreateStr(u"cannot build"_s);
        for (const QString& name : ChildNames) {
            auto* child = AddClassToCollection<TWOM_TestNode>();
            child->Name = name;
        }
        // Comes after the loop, when the children have the names that GetUserClassName returns for
        // them.
        TreeViewUI_AddChildNodes();
    }
    void GetMethodList() override
    {
        if (OfferDefault)
            AddIconMethod(DefaultMethod, MI_Empty, 2378);
        if (OfferGraphic)
            AddGraphicMethod();
        for (const auto& [url, name] : Portals)
            AddWebPortalMethod(url, name);
    }

    QString Name;
    QStringList ChildNames;
    bool FailBuilding = false;
    bool OfferDefault = false;
    bool OfferGraphic = false;
    std::vector<std::pair<QString, QString>> Portals;
    int Builds = 0;
};

BORLEX_CLASS_IMPL(TWOM_TestNode, TWOM_Elementar)

namespace NodeBaseTest {

class NodeBase : public ::testing::Test
{
protected:
    // Leaves the root in the view but unexpanded: the child names are set, yet no child exists
    // until Expand. Tests that loop over cases call this themselves to get a fresh root.
    void SetUp() override
    {
        RegisterMethodClasses(nullptr);
        FRoot = TW_Borlex::CreateRoot<TWOM_TestNode>();
        FRoot->Name = u"Root"_s;
        FRoot->ChildNames = {u"A"_s, u"B"_s};
        FRoot->TreeViewUI_AddRootClassNode(&FView);
    }
    // The framework runs this once more after a test that has already called it, and also when no
    // solution design was created, so the steps must cope with nothing being left to release.
    void TearDown() override
    {
        FRoot.reset();
        DoneSolutionDesign();
        UnRegisterMethodClasses();
    }
    TW_FakeTreeNode* RootNode() const { return FView.Node(FRoot->TreeViewUI_TreeNode()); }

    TW_FakeTreeViewHandler FView;
    TW_FakeWOMOpenMethods FWindows;
    TW_MessageRecorder FMessages;
    // Declared last and thus destroyed first, while the fakes it reports to still exist.
    std::unique_ptr<TWOM_TestNode> FRoot;
};

TEST_F(NodeBase, ExpansionBuildsTheChildrenOnceAndClearsTheMarkWhenThereAreNone)
{
    EXPECT_EQ(FRoot->GetDetails(), u"..."_s);
    EXPECT_EQ(FRoot->DefaultMethod, CWT_Unknown);
    ASSERT_TRUE(FRoot->Expand());
    EXPECT_EQ(FView.Captions(FRoot->TreeViewUI_TreeNode()), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_TRUE(RootNode()->Expanded);
    EXPECT_EQ(FWindows.Log.count(u"Expanded"_s), 1);
    ASSERT_TRUE(FRoot->Expand());
    // The second Expand succeeds with the children already there and does not build again.
    EXPECT_EQ(FRoot->Builds, 1);
    // A child that builds nothing loses its mark and stays closed.
    auto* leaf = static_cast<TWOM_TestNode*>(FRoot->At(0)->AsBorlex());
    EXPECT_TRUE(FView.Node(leaf->TreeViewUI_TreeNode())->HasChildren);
    EXPECT_FALSE(leaf->Expand());
    EXPECT_FALSE(FView.Node(leaf->TreeViewUI_TreeNode())->HasChildren);
    EXPECT_FALSE(FView.Node(leaf->TreeViewUI_TreeNode())->Expanded);
    // Expand has been called three times by now, twice on the root and once on the leaf, but the
    // windows were told twice.
    EXPECT_EQ(FWindows.Log.count(u"Expanded"_s), 2);
    EXPECT_EQ(leaf->ParentKnoten(), FRoot.get());
    EXPECT_EQ(FRoot->ParentKnoten(), nullptr);
}

TEST_F(NodeBase, AFailedExpansionKeepsTheMarkAndPassesTheErrorOn)
{
    FRoot->FailBuilding = true;
    EXPECT_THROW(FRoot->Expand(), EBorlexError);
    EXPECT_TRUE(RootNode()->HasChildren);
    EXPECT_FALSE(RootNode()->Expanded);
    // An update of the view begun for the expansion must be ended even when the build throws.
    EXPECT_EQ(FView.UpdateDepth, 0);
    EXPECT_EQ(FWindows.Log.count(u"Expanded"_s), 0);
    // The user tries again.
    FRoot->FailBuilding = false;
    EXPECT_TRUE(FRoot->Expand());
    EXPECT_EQ(FRoot->Count(), 2);
}

TEST_F(NodeBase, RefreshRebuildsAsTheNodeWasUnlessAWindowRefuses)
{
    struct TCase
    {
        const char* Name;
        bool ExpandedBefore;
        bool ForceExpand;
        // Wins over ForceExpand, as the second and the last row show.
        bool NoExpand;
        bool ChildrenAfter; // rebuilt and shown expanded
    };
    const TCase cases[] = {
        {"expanded", true, false, false, true},
        {"expanded, never expand", true, true, true, false},
        {"collapsed", false, false, false, false},
        {"collapsed, forced", false, true, false, true},
        {"collapsed, forced but never", false, true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        if (c.ExpandedBefore)
            FRoot->Expand();
        // Taken after the optional Expand, which builds once itself. In the first row it is 1 and
        // Builds ends at 2, so the difference is what Refresh built.
        const int before = FRoot->Builds;
        FRoot->Refresh(c.ForceExpand, c.NoExpand);
        EXPECT_EQ(FRoot->Builds - before, c.ChildrenAfter ? 1 : 0);
        // When nothing is rebuilt the old children are gone too: "expanded, never expand" starts
        // with two and ends with none, in the node and in the view.
        EXPECT_EQ(FRoot->Count() > 0, c.ChildrenAfter);
        EXPECT_EQ(FView.ChildCount(FRoot->TreeViewUI_TreeNode()) > 0, c.ChildrenAfter);
        if (c.ChildrenAfter) {
            EXPECT_TRUE(RootNode()->Expanded);
        } else if (!c.ExpandedBefore) {
            // Asserted only for roots that were closed before; for the row that was open and then
            // emptied, the test leaves the state undecided.
            EXPECT_FALSE(RootNode()->Expanded);
        }
        // The mark stays, so that the next expansion builds the children again.
        EXPECT_TRUE(RootNode()->HasChildren);
        TearDown();
    }
    // An open window that refuses the change keeps everything as it is.
    SetUp();
    FRoot->Expand();
    // Kept to compare identity: a rebuild would create new nodes, even if their names were the
    // same.
    const TW_Borlex* firstChild = FRoot->At(0)->AsBorlex();
    FWindows.AllowNodeChange = false;
    FRoot->Refresh(true, false);
    EXPECT_EQ(FRoot->At(0)->AsBorlex(), firstChild);
    EXPECT_EQ(FRoot->Builds, 1);
    EXPECT_TRUE(FWindows.Log.contains(u"CanChangeNode"_s));
    FWindows.AllowNodeChange = true;
}

TEST_F(NodeBase, FreedNodesTellTheWindowsChildrenFirst)
{
    FRoot->Expand();
    // The addresses are taken while the nodes live and are only compared later, never
    // dereferenced.
    const TW_Borlex* a = FRoot->At(0)->AsBorlex();
    const TW_Borlex* b = FRoot->At(1)->AsBorlex();
    const TWOM_TestNode* root = FRoot.get();
    FRoot.reset();
    ASSERT_EQ(FWindows.Destroyed.size(), 3u);
    EXPECT_EQ(FWindows.Destroyed[0], a);
    EXPECT_EQ(FWindows.Destroyed[1], b);
    EXPECT_EQ(FWindows.Destroyed[2], root);
}

TEST_F(NodeBase, ADoubleClickStartsTheDefaultCommandOfALeafOnlyWhenOfferedAndNotOpen)
{
    // Clears the record first and then delivers the queue, so the result holds just what was still
    // waiting, here the messages of the double click.
    auto startsOf = [this] {
        FMessages.Messages.clear();
        FMessages.Flush();
        return FMessages.Messages;
    };
    struct TCase
    {
        const char* Name;
        bool HasChildren;
        bool Offered;
        bool WindowOpen;
        bool Hidden;
        bool Starts;
    };
    const TCase cases[] = {
        {"a leaf", false, true, false, false, true},
        {"with children", true, true, false, false, false},
        {"not in its list", false, false, false, false, false},
        {"window already open", false, true, true, false, false},
        {"hidden by the solution design", false, true, false, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        FRoot->DefaultMethod = CWT_XMLConfig;
        FRoot->OfferDefault = c.Offered;
        if (c.HasChildren)
            FRoot->Expand();
        if (c.Hidden) {
            // The design must exist before its hidden list can be filled. TearDown removes it
            // again, so the hiding does not reach another row.
            InitSolutionDesign();
            ActiveSolutionDesign()->SolutionMethods()->HiddenMethods()->AddID(43);
        }
        // The fake windows outlive the rows, so a form left open by an earlier row has to be
        // removed.
        FWindows.OpenForms.clear();
        if (c.WindowOpen)
            FWindows.OpenForms.insert(CWT_XMLConfig);
        FRoot->BuildMethodList();
        // Delivers whatever the preparation posted, so it cannot be mistaken for a result of the
        // double click.
        FMessages.Flush();
        FRoot->TreeViewUI_HandleOnDblClick();
        const auto posted = startsOf();
        const std::vector<std::pair<uint16_t, int64_t>> expected =
            c.Starts ? std::vector<std::pair<uint16_t, int64_t>>{{2, CWT_XMLConfig}}
                     : std::vector<std::pair<uint16_t, int64_t>>{};
        EXPECT_EQ(posted, expected);
        TearDown();
    }
}

TEST_F(NodeBase, GraphicsAndWebPortalCommands)
{
    FRoot->OfferGraphic = true;
    // The entry without an address is dropped although it has a name: one graphics command and two
    // portals make the three expected below. An address without a name gets the general text
    // instead.
    FRoot->Portals = {{QString(), u"Nothing"_s},
                      {u"https://portal.example/a"_s, QString()},
                      {u"https://portal.example/b"_s, u"Own name"_s}};
    const TW3_Methods& methods = FRoot->BuildMethodList();
    ASSERT_EQ(methods.Count(), 3);
    EXPECT_EQ(methods.At(0).MethodIdent, CWT_GrfMain);
    EXPECT_EQ(methods.At(0).MethodName, LocalizedString(3606));
    EXPECT_EQ(methods.At(0).MethodImage, MI_GrfMain);
    EXPECT_EQ(methods.At(1).MethodIdent, CWT_WebPortalDisplay);
    EXPECT_EQ(methods.At(1).MethodName, LocalizedString(4222));
    EXPECT_EQ(methods.At(1).MethodParams, u"https://portal.example/a"_s);
    EXPECT_EQ(methods.At(2).MethodName, u"Own name"_s);
    EXPECT_EQ(methods.At(2).MethodParams, u"https://portal.example/b"_s);
    // With the graphics window open the node switches to it instead.
    FWindows.OpenForms.insert(CWT_GrfMain);
    // The list is composed anew on each call, so the window opened a moment ago already counts,
    // and the replacement takes the same first place.
    EXPECT_EQ(FRoot->BuildMethodList().At(0).MethodIdent, CWT_SwitchToWll);
}

} // namespace NodeBaseTest
