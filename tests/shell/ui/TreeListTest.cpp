/*
 * Checks the tree list on its own, without a window around it: what counts as the selection,
 * filtering by text, expanding by text and filling from an object tree. Nodes are added through
 * the list's functions, and results are read back from the item states, such as hidden, expanded
 * or checked. The filter test needs nodes that carry objects of one class, so its fixture keeps
 * those objects alive beside the list.
 */
#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/model/TW_BorlexTree.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexListViewItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TreeListTestDetail {

// Members of the filtered class and the nodes that show them.
struct TFilterFixture
{
    TBorlexCxTreeList List;
    // Owns the objects whose raw pointers go to the nodes. As each is held by a unique_ptr, growth
    // of the vector does not move the objects.
    std::vector<std::unique_ptr<TWClass_DataseqCalculation>> Members;

    // Adds a node without an object: at the top if the parent is null, otherwise below the parent.
    QTreeWidgetItem* Group(QTreeWidgetItem* parent, const QString& text, bool marked)
    {
        QTreeWidgetItem* node = parent
                                    ? static_cast<QTreeWidgetItem*>(List.AddObjectNode(parent, nullptr, {}))
                                    : List.AddTopTextNode(text);
        // Needed for the child case, where the text was not passed on creation.
        node->setText(0, text);
        // ShowIndicator is the Qt policy that shows the expander even on a node without children;
        // the filter treats such a group differently.
        if (marked)
            node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        return node;
    }
    QTreeWidgetItem* Member(QTreeWidgetItem* parent, const QString& text)
    {
        Members.push_back(TW_Borlex::CreateRoot<TWClass_DataseqCalculation>());
        QTreeWidgetItem* node = List.AddObjectNode(parent, Members.back().get(), {});
        node->setText(0, text);
        return node;
    }
    // Needs at least one earlier Member call, since front() on an empty vector is undefined.
    uint16_t ClassNumber() const { return Members.front()->BorlexClassRegGUID(); }
};

} // namespace TreeListTestDetail

using namespace TreeListTestDetail;

TEST(TreeList, SingleSelectedNode)
{
    TBorlexCxTreeList list;
    list.SetupTwoColumns(0, 0);
    auto formula = TW_Borlex::CreateRoot<TWClass_DataseqCalculation>();
    TBorlexListViewItem* first = list.AddTextNode(formula.get());
    first->setText(1, u"second column"_s);
    TBorlexListViewItem* second = list.AddTopTextNode(u"other"_s);
    first->setSelected(true);
    EXPECT_EQ(list.GetSingleSelectedNode(), first);
    // The text comes from column 1 here, not from the caption in column 0.
    EXPECT_EQ(list.SelectedNodeText(), u"second column"_s);
    EXPECT_EQ(list.GetSelectedObjectOfClass(TWClass_DataseqCalculation::StaticClass()), formula.get());
    // The first node stays selected, and two selected nodes count as no single selection: node,
    // text and object all come back empty.
    second->setSelected(true);
    EXPECT_EQ(list.GetSingleSelectedNode(), nullptr);
    EXPECT_TRUE(list.SelectedNodeText().isEmpty());
    EXPECT_EQ(list.GetSelectedObjectOfClass(TWClass_DataseqCalculation::StaticClass()), nullptr);
}

TEST(TreeList, FilterAndHideEmptyBranches)
{
    TFilterFixture f;
    f.List.AddColumn(u"Name"_s, -1);
    QTreeWidgetItem* soils = f.Group(nullptr, u"Soils"_s, false);
    QTreeWidgetItem* sand = f.Member(soils, u"Fine sand"_s);
    f.Member(soils, u"Clay"_s);
    QTreeWidgetItem* marked = f.Group(nullptr, u"Rocks"_s, true);
    QTreeWidgetItem* granite = f.Member(marked, u"Granite"_s);
    QTreeWidgetItem* outer = f.Group(nullptr, u"Outer"_s, true);
    QTreeWidgetItem* inner = f.Group(outer, u"Inner"_s, true);
    f.Member(inner, u"Silt"_s);

    // Case is ignored, so "SAND" finds "Fine sand". "Soils" stays for that match, while "Clay" is
    // hidden.
    f.List.FilterByText(u"SAND"_s, f.ClassNumber(), {0});
    EXPECT_FALSE(soils->isHidden());
    EXPECT_FALSE(sand->isHidden());
    EXPECT_TRUE(soils->child(1)->isHidden());
    EXPECT_FALSE(marked->isHidden()) << "a group marked as having children stays";
    EXPECT_TRUE(granite->isHidden());
    // "Silt" does not match either; both groups stay only because they are marked.
    EXPECT_FALSE(inner->isHidden());
    EXPECT_FALSE(outer->isHidden());

    // Now the mark no longer helps: "Inner" has no visible child and goes, which in turn empties
    // "Outer".
    f.List.HideEmptyBranches();
    EXPECT_TRUE(marked->isHidden());
    EXPECT_TRUE(inner->isHidden());
    EXPECT_TRUE(outer->isHidden()) << "the parent emptied by hiding its group goes too";
    EXPECT_FALSE(soils->isHidden());

    // An empty filter text shows everything again, including the groups hidden by
    // HideEmptyBranches.
    f.List.FilterByText(QString(), f.ClassNumber(), {0});
    for (QTreeWidgetItem* node : f.List.AllNodes())
        EXPECT_FALSE(node->isHidden()) << node->text(0).toStdString();
}

TEST(TreeList, ExpandedNodesSurviveARebuild)
{
    TBorlexCxTreeList list;
    list.AddColumn(u"Name"_s, -1);
    QTreeWidgetItem* first = list.AddTopTextNode(u"Group A"_s);
    list.AddChildNodeText(first, 0, false, -1);
    QTreeWidgetItem* second = list.AddTopTextNode(u"Group B"_s);
    // The third argument sets the check box of the new child, as the last expectation of this test
    // shows.
    list.AddChildNodeText(second, 0, true, -1);
    list.AddTopTextNode(u"Leaf"_s);
    // "Group" fits the start of two nodes, but each text expands just its first match.
    list.ExpandNodesByTexts({u"Group"_s, u"Leaf"_s});
    EXPECT_TRUE(first->isExpanded());
    EXPECT_FALSE(second->isExpanded()) << "only the first match";
    second->setExpanded(true);
    QStringList texts;
    list.ExpandedNodeTexts(texts);
    EXPECT_EQ(texts, (QStringList{u"Group A"_s, u"Group B"_s}));
    // The last argument turns case sensitivity on: "group b" finds "Group B" only without it.
    EXPECT_EQ(list.FindNodeByText(u"group b"_s, 0, false), second);
    EXPECT_EQ(list.FindNodeByText(u"group b"_s, 0, true), nullptr);
    EXPECT_EQ(second->child(0)->checkState(0), Qt::Checked);
}

TEST(TreeList, FillFromTreeSplitsTexts)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    TWClass_BorlexTreeNode* group = tree->AddNameNode(nullptr, u"Plain name"_s, nullptr, -1);
    // With splitting on, this gives three columns: "Depth" without its trailing blanks, "m" and
    // "DEP". A name without brackets leaves columns 1 and 2 empty.
    tree->AddNameNode(group, u"Depth  [m|DEP]"_s, nullptr, -1);
    TBorlexCxTreeList list;
    for (int i = 0; i < 3; ++i)
        list.AddColumn(QString(), -1);
    list.FillFromTree(tree.get(), 2 | 4);
    ASSERT_EQ(list.topLevelItemCount(), 1);
    QTreeWidgetItem* top = list.topLevelItem(0);
    EXPECT_EQ(top->text(0), u"Plain name"_s);
    EXPECT_TRUE(top->text(1).isEmpty());
    EXPECT_TRUE(top->text(2).isEmpty());
    ASSERT_EQ(top->childCount(), 1);
    EXPECT_EQ(top->child(0)->text(0), u"Depth"_s);
    EXPECT_EQ(top->child(0)->text(1), u"m"_s);
    EXPECT_EQ(top->child(0)->text(2), u"DEP"_s);
    // Filling again replaces the old nodes, and without flags the whole text stays in column 0.
    list.FillFromTree(tree.get(), 0);
    EXPECT_EQ(list.topLevelItem(0)->child(0)->text(0), u"Depth  [m|DEP]"_s);
    // Only columns 0 to 2 exist; an index beyond them must not disturb the caption set next.
    list.SetColumnCaption(7, u"none"_s);
    list.SetColumnCaption(1, u"Unit"_s);
    EXPECT_EQ(list.headerItem()->text(1), u"Unit"_s);
}
