/*
 * Builds small item trees under a root collection, shows them through a fake tree view and checks
 * both ends of the link: the nodes the view holds and the node each object remembers. Building the
 * tree reads names, SortID and StateIndex from the model, so the tests set these first; later
 * model changes reach the view only through a refresh, insert or add call. Results are read from
 * Tree.Dump, which nests captions in brackets, from the fields of single nodes, and from the log
 * of handler calls.
 */
#include "HookTestClasses.h"
#include "TW_FakeViewHandlers.h"
#include "TextTestPrinters.h"

#include "foundation/model/TW_Borlex.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TreeViewHooksTestDetail {

class TreeViewHooksTest : public ::testing::Test
{
protected:
    // Every connected object of the tree must point at a node the view still holds.
    void ExpectNoStaleNodes(TW_Borlex* object)
    {
        // An object without a node is passed over, but its children are still visited, so a
        // connection left behind below a hidden object is found too.
        if (object->TreeViewUI_TreeNode()) {
            EXPECT_EQ(object->TreeViewUI_Handler(), &Tree);
            EXPECT_TRUE(Tree.Contains(object->TreeViewUI_TreeNode()))
                << object->GetUserClassName().toStdString();
        }
        for (const auto& item : object->Items()) {
            // Items that are not objects themselves yield null here and end the descent.
            if (TW_Borlex* child = item->AsBorlex())
                ExpectNoStaleNodes(child);
        }
    }

    // Members are destroyed in reverse order, so Root and its objects go first, while the view and
    // the class registry still exist. Keep this order when adding members.
    THookRegistry Classes;
    TW_FakeTreeViewHandler Tree;
    std::unique_ptr<THookCollection> Root = TW_Borlex::CreateRoot<THookCollection>();
};

TEST_F(TreeViewHooksTest, ChildNodesSkipSortIdZeroAndFollowSortIdsEqualOnesReversed)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* b = AddHookItem(Root.get(), u"B"_s);
    THookItem* c = AddHookItem(Root.get(), u"C"_s);
    THookItem* d = AddHookItem(Root.get(), u"D"_s);
    AddHookItem(a, u"A1"_s);
    // C has the lowest SortID above zero and comes first. A and D share 2 and appear reversed, D
    // before A, and B with 0 gets no node at all. A1 keeps the SortID it was created with and is
    // shown under A.
    a->SortID = 2;
    b->SortID = 0;
    c->SortID = 1;
    d->SortID = 2;

    Root->TreeViewUI_AddRootClassTree(&Tree);

    EXPECT_EQ(Tree.Dump(), u"Items(C,D,A(A1))"_s);
    EXPECT_FALSE(b->TreeViewUI_HasConnection());
    ExpectNoStaleNodes(Root.get());
}

TEST_F(TreeViewHooksTest, RootTreeIsBuiltInOneBracketAndReturnsTheDefaultClass)
{
    // A is the only child of the root, so it is also the object the build call must return for
    // selection.
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    AddHookItem(a, u"A1"_s);
    a->StateIndex = 2;

    TW_Borlex* selected = Root->TreeViewUI_AddRootClassTree(&Tree);

    EXPECT_EQ(selected, a);
    // Three nodes are added, yet the view sees a single update bracket. The depth must be back at
    // zero afterwards, or the view would stay locked.
    EXPECT_EQ(Tree.UpdateBrackets, 1);
    EXPECT_EQ(Tree.UpdateDepth, 0);
    ASSERT_TRUE(a->TreeViewUI_HasConnection());
    const TW_FakeTreeNode* node = Tree.Node(a->TreeViewUI_TreeNode());
    EXPECT_EQ(node->Data, a);
    EXPECT_EQ(node->Caption, u"A"_s);
    EXPECT_EQ(node->Details, u"d:A"_s);
    EXPECT_EQ(node->ImageIndex, 7);
    EXPECT_EQ(node->StateIndex, 2);
    EXPECT_TRUE(node->HasChildren);
    // A1 sits at index 3 of A's items because the first three places are taken before any child is
    // added. It has no children of its own, so its node gets no expand button.
    EXPECT_FALSE(Tree.Node(a->At(3)->AsBorlex()->TreeViewUI_TreeNode())->HasChildren);
}

TEST_F(TreeViewHooksTest, RootNodeAloneHasNoChildNodes)
{
    AddHookItem(Root.get(), u"A"_s);
    Root->TreeViewUI_AddRootClassNode(&Tree);
    EXPECT_EQ(Tree.Dump(), u"Items"_s);
    // The count comes from the view and not from the model: A exists in Root but has no node yet.
    EXPECT_EQ(Root->TreeViewUI_ChildCount(), 0);
}

TEST_F(TreeViewHooksTest, UnconnectedObjectLeavesTheViewAlone)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    a->SortID = 0;
    Root->TreeViewUI_AddRootClassTree(&Tree);
    // The build has already written to the log, so it is emptied here; otherwise the check for an
    // untouched view would fail on those entries.
    Tree.Log.clear();

    a->TreeViewUI_SelectNode();
    a->TreeViewUI_ExpandNode(true);
    a->TreeViewUI_RefreshNodeName();
    a->TreeViewUI_AddChildNodes();
    a->AfterInitEditor();

    EXPECT_TRUE(Tree.Log.isEmpty());
    // Queries on an object without a node give neutral answers instead of failing: zero children,
    // the origin as position, no selected object and not selected.
    EXPECT_EQ(a->TreeViewUI_ChildCount(), 0);
    EXPECT_EQ(a->TreeViewUI_ScreenPosition(), QPoint(0, 0));
    EXPECT_EQ(a->TreeViewUI_SelectedObjectClass(THookCollection::StaticClass()), nullptr);
    EXPECT_FALSE(a->TreeViewUI_NodeIsSelected());
    // The nearest shown object stands in for it.
    EXPECT_EQ(a->TreeViewUI_FindVisibleClass(), Root.get());
}

TEST_F(TreeViewHooksTest, SelectionExpansionAndPositionGoThroughTheHandler)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);

    a->AfterInitEditor();
    EXPECT_TRUE(a->TreeViewUI_NodeIsExpanded());
    a->TreeViewUI_ReSelectNode();
    EXPECT_TRUE(a->TreeViewUI_NodeIsSelected());
    // Only the tail of the log is compared, since earlier entries may come from the build. The
    // order counts: the node is expanded, then deselected with 0 and selected with 1, so it ends
    // up selected.
    EXPECT_EQ(Tree.Log.mid(Tree.Log.size() - 3),
              QStringList({u"Expand A"_s, u"Select A 0"_s, u"Select A 1"_s}));
    // The question is put to Root, but the answer is the object behind the selected node, and only
    // if it is of the class asked for. A is a THookItem, so asking for THookCollection gives null.
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(THookItem::StaticClass()), a);
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(THookCollection::StaticClass()), nullptr);
    EXPECT_EQ(a->TreeViewUI_ScreenPosition(), Tree.Node(a->TreeViewUI_TreeNode())->Position);
    a->TreeViewUI_CollapseNode(false);
    EXPECT_FALSE(a->TreeViewUI_NodeIsExpanded());
}

TEST_F(TreeViewHooksTest, RemoveChildNodeFreesTheChildShownOrNot)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* b = AddHookItem(Root.get(), u"B"_s);
    THookItem* hidden = AddHookItem(Root.get(), u"H"_s);
    hidden->SortID = 0;
    Root->TreeViewUI_AddRootClassTree(&Tree);

    // This call frees A, and the next one frees the hidden item although it has no node to remove.
    // Neither pointer may be used afterwards; only B is still valid.
    Root->TreeViewUI_RemoveChildNode(a);
    Root->TreeViewUI_RemoveChildNode(hidden);

    EXPECT_EQ(ChildNames(Root.get()), QStringList({u"B"_s}));
    EXPECT_EQ(Tree.Dump(), u"Items(B)"_s);
    EXPECT_TRUE(b->TreeViewUI_HasConnection());
}

TEST_F(TreeViewHooksTest, RemoveChildNodesKeepsTheExpandButtonAndFreesAllItems)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    AddHookItem(a, u"A1"_s);
    AddHookItem(Root.get(), u"B"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);

    Root->TreeViewUI_RemoveChildNodes();

    EXPECT_EQ(Root->Count(), 0);
    EXPECT_EQ(Tree.Dump(), u"Items"_s);
    // The node still claims to have children although none are left in the model or the view, so
    // its expand button stays.
    EXPECT_TRUE(Tree.Node(Root->TreeViewUI_TreeNode())->HasChildren);

    // Without a connection the items are freed all the same.
    auto loose = TW_Borlex::CreateRoot<THookCollection>();
    AddHookItem(loose.get(), u"X"_s);
    loose->TreeViewUI_RemoveChildNodes();
    EXPECT_EQ(loose->Count(), 0);
}

TEST_F(TreeViewHooksTest, RefreshChildNodesRebuildsFromTheModelAndOpensTheNode)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* b = AddHookItem(Root.get(), u"B"_s);
    AddHookItem(a, u"A1"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);
    // The build has used a bracket already, so the refresh is measured against this count and must
    // add exactly one.
    const int bracketsBefore = Tree.UpdateBrackets;

    // The model now differs from the view in two ways: B is to be hidden and C is new. The refresh
    // must drop the first and show the second, giving A(A1),C.
    b->SortID = 0;
    AddHookItem(Root.get(), u"C"_s);
    Root->TreeViewUI_RefreshChildNodes(true);

    EXPECT_EQ(Tree.Dump(), u"Items(A(A1),C)"_s);
    EXPECT_TRUE(Root->TreeViewUI_NodeIsExpanded());
    EXPECT_EQ(Tree.UpdateBrackets, bracketsBefore + 1);
    EXPECT_EQ(Tree.UpdateDepth, 0);
    // B's old node is gone; B must not keep pointing at it.
    EXPECT_FALSE(b->TreeViewUI_HasConnection());
    ExpectNoStaleNodes(Root.get());
}

TEST_F(TreeViewHooksTest, DeleteChildNodesKeepsTheObjectsUnconnected)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* a1 = AddHookItem(a, u"A1"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);

    Root->TreeViewUI_DeleteChildNodes();

    EXPECT_EQ(Tree.Dump(), u"Items"_s);
    // Unlike TreeViewUI_RemoveChildNodes, this call deletes nodes only. A stays in the model, and
    // both A and its child A1 lose their connection, so A1 is not left pointing at a node that
    // went with its parent.
    EXPECT_EQ(Root->Count(), 1);
    EXPECT_FALSE(a->TreeViewUI_HasConnection());
    EXPECT_FALSE(a1->TreeViewUI_HasConnection());
    EXPECT_TRUE(Root->TreeViewUI_HasConnection());
}

TEST_F(TreeViewHooksTest, RebuildParentClassRefreshesTheNearestParentOfTheClass)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* a1 = AddHookItem(a, u"A1"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);
    // B is added after the build and has no node. It can only appear if the search from A1 passes
    // A and refreshes Root.
    AddHookItem(Root.get(), u"B"_s);

    a1->TreeViewUI_RebuildParentClass(HookCollectionNumber);

    EXPECT_EQ(Tree.Dump(), u"Items(A(A1),B)"_s);
    EXPECT_TRUE(Root->TreeViewUI_NodeIsExpanded());
}

TEST_F(TreeViewHooksTest, InsertChildNodeGoesBeforeAShownSiblingElseLast)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* b = AddHookItem(Root.get(), u"B"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);
    THookItem* c = AddHookItem(Root.get(), u"C"_s);
    THookItem* d = AddHookItem(Root.get(), u"D"_s);
    // This item is added after the build, so it has no node although its SortID was never set to
    // 0.
    THookItem* hidden = AddHookItem(Root.get(), u"H"_s);

    // B is shown, so C goes in front of it. The second call names a sibling without a node, so D
    // is put at the end: A,C,B,D.
    Root->TreeViewUI_InsertChildNode(b, c);
    Root->TreeViewUI_InsertChildNode(hidden, d);

    EXPECT_EQ(Tree.Captions(Root->TreeViewUI_TreeNode()), QStringList({u"A"_s, u"C"_s, u"B"_s, u"D"_s}));
    EXPECT_TRUE(a->TreeViewUI_HasConnection());
}

TEST_F(TreeViewHooksTest, AddChildNodeAddsOnlyTheChildUnderTheViewParent)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);
    // The object has no parent in the model. Its place in the view comes only from the second
    // argument of the add call, which puts X under A while X1 stays unshown.
    auto extra = TW_Borlex::CreateRoot<THookItem>();
    extra->SetPVString(1, u"X"_s);
    AddHookItem(extra.get(), u"X1"_s);

    Root->TreeViewUI_AddChildNode(extra.get(), a);

    EXPECT_EQ(Tree.Dump(), u"Items(A(X))"_s);
    extra->TreeViewUI_RemoveClass();
    EXPECT_EQ(Tree.Dump(), u"Items(A)"_s);
}

TEST_F(TreeViewHooksTest, AddChildNodesShowsEveryChildInListOrder)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    AddHookItem(Root.get(), u"B"_s)->SortID = 0;
    AddHookItem(a, u"A1"_s);
    // Only the root node is made here, so all other nodes in the dump come from
    // TreeViewUI_AddChildNodes.
    Root->TreeViewUI_AddRootClassNode(&Tree);

    Root->TreeViewUI_AddChildNodes();

    // Every child, SortID 0 included, and no grandchildren.
    EXPECT_EQ(Tree.Dump(), u"Items(A,B)"_s);
}

TEST_F(TreeViewHooksTest, GetStateIndexesReadsBackConnectedNodesWithAStateOnly)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* b = AddHookItem(Root.get(), u"B"_s);
    THookItem* hidden = AddHookItem(Root.get(), u"H"_s);
    a->StateIndex = 0;
    hidden->StateIndex = 0;
    hidden->SortID = 0;
    Root->TreeViewUI_AddRootClassTree(&Tree);
    // The nodes are changed behind the model's back. A had state 0 and takes over 1; B has -1,
    // which means no state, and keeps it; the hidden item has no node to read and keeps 0.
    Tree.Node(a->TreeViewUI_TreeNode())->StateIndex = 1;
    Tree.Node(b->TreeViewUI_TreeNode())->StateIndex = 1;

    Root->TreeViewUI_GetStateIndexes();

    EXPECT_EQ(a->StateIndex, 1);
    EXPECT_EQ(b->StateIndex, -1);
    EXPECT_EQ(hidden->StateIndex, 0);
    EXPECT_EQ(Root->StateIndex, -1);
}

TEST_F(TreeViewHooksTest, RemoveClassForgetsTheWholeSubtree)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* a1 = AddHookItem(a, u"A1"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);

    a->TreeViewUI_RemoveClass();

    EXPECT_EQ(Tree.Dump(), u"Items"_s);
    EXPECT_FALSE(a->TreeViewUI_HasConnection());
    EXPECT_FALSE(a1->TreeViewUI_HasConnection());
    // A lost its node as well, so the search upwards from A1 passes it and ends at Root. Once Root
    // is disconnected too, no shown object is left and the result is null.
    EXPECT_EQ(a1->TreeViewUI_FindVisibleClass(), Root.get());

    Root->TreeViewUI_ClearConnection();
    EXPECT_EQ(a1->TreeViewUI_FindVisibleClass(), nullptr);
}

TEST_F(TreeViewHooksTest, RefreshOperationsReadTheModelAgain)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* b = AddHookItem(Root.get(), u"B"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);
    a->SetPVString(1, u"A2"_s);
    b->SetPVString(1, u"B2"_s);

    // Both names have changed in the model, but only A's node is refreshed, so B keeps its old
    // caption until all names are refreshed below.
    a->TreeViewUI_RefreshNodeName();
    EXPECT_EQ(Tree.Dump(), u"Items(A2,B)"_s);
    a->TreeViewUI_RefreshDetailText();
    EXPECT_EQ(Tree.Node(a->TreeViewUI_TreeNode())->Details, u"d:A2"_s);
    Root->TreeViewUI_RefreshNodeNames();
    EXPECT_EQ(Tree.Dump(), u"Items(A2,B2)"_s);

    a->TreeViewUI_SetStateIndex(3);
    // A has no children; the flag is stored on the node as given and not derived from the model.
    a->TreeViewUI_SetHasChildren(true);
    // The image is spoiled on purpose, so the 7 checked below must have come from the refresh.
    Tree.Node(a->TreeViewUI_TreeNode())->ImageIndex = 0;
    a->TreeViewUI_RefreshImage();
    const TW_FakeTreeNode* node = Tree.Node(a->TreeViewUI_TreeNode());
    EXPECT_EQ(node->StateIndex, 3);
    EXPECT_TRUE(node->HasChildren);
    EXPECT_EQ(node->ImageIndex, 7);
}

TEST_F(TreeViewHooksTest, MoveToPlacesTheNodeRelativeToTheDestination)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* b = AddHookItem(Root.get(), u"B"_s);
    THookItem* c = AddHookItem(Root.get(), u"C"_s);
    Root->TreeViewUI_AddRootClassTree(&Tree);

    // Inserting puts C in front of A as a sibling, while adding as a child moves it below B. A
    // node is moved and not copied, so C leaves its former place each time.
    c->TreeViewUI_MoveTo(a, TBorlexNodeAttachMode::wnaInsert);
    EXPECT_EQ(Tree.Dump(), u"Items(C,A,B)"_s);
    c->TreeViewUI_MoveTo(b, TBorlexNodeAttachMode::wnaAddChild);
    EXPECT_EQ(Tree.Dump(), u"Items(A,B(C))"_s);
    // An unshown destination moves nothing.
    auto loose = TW_Borlex::CreateRoot<THookItem>();
    c->TreeViewUI_MoveTo(loose.get(), TBorlexNodeAttachMode::wnaAdd);
    EXPECT_EQ(Tree.Dump(), u"Items(A,B(C))"_s);
}

} // namespace TreeViewHooksTestDetail
