/*
 * Runs the list-view operations of the model against a fake view and checks that model, rows and
 * hook calls agree afterwards. A test usually calls Fill, which adds items, builds the list and
 * empties the logs, then selects rows and runs one operation. ExpectViewMatchesModel compares the
 * rows with the children, while the journal shows which hooks ran and in what order. Adding and
 * moving are covered by parameter tables that reuse the same fixture.
 */
#include "HookTestClasses.h"
#include "TW_FakeViewHandlers.h"
#include "TextTestPrinters.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexStringList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ListViewHooksTestDetail {

class ListViewHooksTest : public ::testing::Test
{
protected:
    // A built list of items named by names.
    void Fill(const QStringList& names)
    {
        for (const QString& name : names)
            AddHookItem(Root.get(), name);
        Root->ListViewUI_Build(&List);
        // Both logs are emptied after the build, so that a test sees only what its own operation
        // writes.
        HookJournal().clear();
        List.Log.clear();
    }

    // The view shows the model's items in model order, and every item points at its object.
    void ExpectViewMatchesModel()
    {
        // ChildNames also lists children with SortID 0, which a build leaves out, so this check
        // suits only models without hidden items.
        EXPECT_EQ(List.Captions(), ChildNames(Root.get()));
        for (const auto& item : Root->Items()) {
            TW_Borlex* child = item->AsBorlex();
            // A failed ASSERT leaves this helper only; the calling test runs on.
            ASSERT_TRUE(child->ListViewUI_HasConnection());
            EXPECT_EQ(List.Item(child->ListViewUI_ListItem())->Data, child);
        }
    }

    // The SortIDs of a freshly numbered list: OneTo(3) gives 1, 2, 3, and OneTo(0) an empty
    // vector.
    static std::vector<int32_t> OneTo(int32_t n)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 1; i <= n; ++i)
            ids.push_back(i);
        return ids;
    }

    // The order of these members matters: the registry is current before Root is created, and both
    // it and the view are still alive when Root is destroyed, since members go in reverse order.
    THookRegistry Classes;
    TW_FakeListViewHandler List;
    std::unique_ptr<THookCollection> Root = TW_Borlex::CreateRoot<THookCollection>();
};

TEST_F(ListViewHooksTest, BuildShowsTheCollectedItemsAndSkipsSortIdZero)
{
    AddHookItem(Root.get(), u"A"_s);
    THookItem* hidden = AddHookItem(Root.get(), u"H"_s);
    AddHookItem(Root.get(), u"B"_s);
    // The item had number 2. Zero hides it from the collected classes and the list, but it stays
    // in the model.
    hidden->SortID = 0;

    std::vector<TW_Object*> collected;
    Root->ListViewUI_AddClasses(collected);
    EXPECT_EQ(collected.size(), 2u);

    Root->ListViewUI_Build(&List);
    EXPECT_EQ(List.Captions(), QStringList({u"A"_s, u"B"_s}));
    EXPECT_FALSE(hidden->ListViewUI_HasConnection());
    EXPECT_EQ(List.Items[0]->ImageIndex, 7);
    EXPECT_EQ(List.Items[0]->Details, u"d:A"_s);
    // The build is wrapped in a single update bracket, and depth 0 shows that it was closed again.
    EXPECT_EQ(List.UpdateBrackets, 1);
    EXPECT_EQ(List.UpdateDepth, 0);
}

TEST_F(ListViewHooksTest, BuildShowsBareValuesByTheirText)
{
    auto values = TW_Borlex::CreateRoot<THookValues>();
    values->ListViewUI_Build(&List);
    ASSERT_EQ(List.Captions(), QStringList({u"first"_s, u"second"_s}));
    // A bare value is no TW_Borlex, so its row has no object to point at, no image and no details.
    EXPECT_EQ(List.Items[0]->Data, nullptr);
    EXPECT_EQ(List.Items[0]->ImageIndex, -1);
    EXPECT_TRUE(List.Items[0]->Details.isEmpty());
}

TEST_F(ListViewHooksTest, RebuildLeavesNoObjectPointingAtAClearedItem)
{
    Fill({u"A"_s, u"B"_s});
    THookItem* b = static_cast<THookItem*>(Root->At(1));
    // Fill has connected b to a row. The rebuild clears that row and does not collect b again, so
    // b has to lose its connection or it would refer to a row that is gone.
    b->SortID = 0;
    Root->ListViewUI_Build(&List);
    EXPECT_EQ(List.Captions(), QStringList({u"A"_s}));
    EXPECT_FALSE(b->ListViewUI_HasConnection());
}

TEST_F(ListViewHooksTest, DeletingThreeOfWhichTheSecondIsRefusedDeletesTwo)
{
    Fill({u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    Root->Refused = QStringList({u"C"_s});
    // Rows 1 to 3 are B, C and D. C is refused, so A and C remain and are renumbered 1 and 2; the
    // refusal does not stop D from being deleted.
    List.SelectIndexes({1, 2, 3});

    EXPECT_TRUE(Root->ListViewUI_DeleteItems());

    EXPECT_EQ(ChildNames(Root.get()), QStringList({u"A"_s, u"C"_s}));
    EXPECT_EQ(ChildSortIDs(Root.get()), OneTo(2));
    // Runs once for the whole operation, not once per deleted item.
    EXPECT_EQ(Root->AfterDeleteCount, 1);
    EXPECT_EQ(HookJournal(),
              QStringList({u"BeforeUserDelete B"_s, u"BeforeUserDelete C"_s, u"BeforeUserDelete D"_s}));
    ExpectViewMatchesModel();
    EXPECT_EQ(List.SelectedCaptions(), QStringList({u"C"_s}));
}

TEST_F(ListViewHooksTest, DeletingOnlyRefusedItemsChangesNothing)
{
    Fill({u"A"_s, u"B"_s});
    Root->Refused = QStringList({u"A"_s, u"B"_s});
    // An odd number on purpose: renumbering would turn 5 back into 1, so finding 5, 2 afterwards
    // proves that nothing was renumbered.
    Root->At(0)->AsBorlex()->SortID = 5;
    List.SelectIndexes({0, 1});

    EXPECT_FALSE(Root->ListViewUI_DeleteItems());

    EXPECT_EQ(Root->AfterDeleteCount, 0);
    EXPECT_EQ(ChildSortIDs(Root.get()), std::vector<int32_t>({5, 2}));
    ExpectViewMatchesModel();
}

TEST_F(ListViewHooksTest, AnItemTheClassRemovesItselfIsNotFreedTwice)
{
    Fill({u"A"_s, u"B"_s, u"C"_s});
    Root->RemovesItself = true;
    List.SelectIndexes({0, 2});

    EXPECT_TRUE(Root->ListViewUI_DeleteItems());

    EXPECT_EQ(ChildNames(Root.get()), QStringList({u"B"_s}));
    // C was selected at row 2, but A is already gone when its turn comes, so the hook gets index
    // 1. An index has to be looked up at the moment of removal.
    EXPECT_EQ(HookJournal(), QStringList({u"BeforeUserDelete A"_s, u"UserDelete 0"_s, u"BeforeUserDelete C"_s,
                                          u"UserDelete 1"_s}));
    EXPECT_EQ(Root->AfterDeleteCount, 1);
    ExpectViewMatchesModel();
}

// A and C may both go; with "fixed" in the selection the answer for the whole selection is false.
TEST_F(ListViewHooksTest, CanDeleteItemsAsksForEverySelectedItem)
{
    Fill({u"A"_s, u"fixed"_s, u"C"_s});
    List.SelectIndexes({0, 2});
    EXPECT_TRUE(Root->ListViewUI_CanDeleteItems());
    List.SelectIndexes({0, 1});
    EXPECT_FALSE(Root->ListViewUI_CanDeleteItems());
}

struct AddCase
{
    // With -1 the AddFirst flag picks the end or the front. An index inside the list wins over the
    // flag, and one past the end, such as 99, appends.
    qsizetype InsertIndex;
    bool AddFirst;
    const char16_t* Order; // names after the addition; the new item is "Item"
};

class ListViewAddItemTest : public ListViewHooksTest, public ::testing::WithParamInterface<AddCase>
{
};

TEST_P(ListViewAddItemTest, NewItemTakesItsPlaceAndIsTheOnlySelection)
{
    const AddCase& c = GetParam();
    Fill({u"A"_s, u"B"_s, u"C"_s});
    Root->AddFirst = c.AddFirst;
    // A starts out selected, so the check below also proves that the old selection is dropped.
    List.SelectIndexes({0});

    // Without a source the name is "Item", the text THookItem::SetUserClassName puts in place of
    // an empty name.
    TW_Borlex* item = Root->ListViewUI_AddItem(THookItem::StaticClass(), c.InsertIndex, nullptr);

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ParentBorlex(), Root.get());
    EXPECT_EQ(ChildNames(Root.get()).join(u','), QString::fromUtf16(c.Order));
    EXPECT_EQ(ChildSortIDs(Root.get()), OneTo(4));
    ExpectViewMatchesModel();
    EXPECT_EQ(List.SelectedCaptions(), QStringList({u"Item"_s}));
    // The class named the item before the hooks ran.
    EXPECT_EQ(HookJournal(), QStringList({u"AfterAdd Item"_s, u"AfterUserAdd Item"_s}));
}

INSTANTIATE_TEST_SUITE_P(Positions, ListViewAddItemTest,
                         ::testing::Values(AddCase{-1, false, u"A,B,C,Item"},
                                           AddCase{-1, true, u"Item,A,B,C"}, AddCase{1, false, u"A,Item,B,C"},
                                           AddCase{1, true, u"A,Item,B,C"},
                                           AddCase{99, false, u"A,B,C,Item"}));

TEST_F(ListViewHooksTest, AddItemCopiesTheSourceAndTellsEveryNewDescendant)
{
    Fill({u"A"_s});
    auto source = TW_Borlex::CreateRoot<THookItem>();
    source->SetPVString(1, u"S"_s);
    THookItem* s1 = AddHookItem(source.get(), u"S1"_s);
    AddHookItem(s1, u"S11"_s);
    AddHookItem(source.get(), u"S2"_s);
    HookJournal().clear();

    TW_Borlex* item = Root->ListViewUI_AddItem(THookItem::StaticClass(), -1, source.get());

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ChildNames(item), QStringList({u"S1"_s, u"S2"_s}));
    // AfterAdd runs for the top item alone. AfterUserAdd goes through the whole copied tree,
    // parent before children: S, S1, S11, then S2.
    EXPECT_EQ(HookJournal(), QStringList({u"AfterAdd S"_s, u"AfterUserAdd S"_s, u"AfterUserAdd S1"_s,
                                          u"AfterUserAdd S11"_s, u"AfterUserAdd S2"_s}));
}

TEST_F(ListViewHooksTest, UserEditingNeedsAListView)
{
    // No build has run, so Root knows no view: the calls below return null or false and leave the
    // single child in place.
    AddHookItem(Root.get(), u"A"_s);
    EXPECT_EQ(Root->ListViewUI_AddItem(THookItem::StaticClass(), -1, nullptr), nullptr);
    EXPECT_EQ(Root->ListViewUI_DuplicateItem(Root->At(0)->AsBorlex(), true), nullptr);
    EXPECT_FALSE(Root->ListViewUI_DeleteItems());
    EXPECT_FALSE(Root->ListViewUI_MoveItems(0));
    EXPECT_EQ(Root->Count(), 1);
    // Without a row the result is 0, not the class's own image index 7.
    EXPECT_EQ(Root->At(0)->AsBorlex()->ListViewUI_GetImageIndex(), 0);
}

TEST_F(ListViewHooksTest, DuplicateAppendsACopyAndRunsTheHooksOnIt)
{
    Fill({u"A"_s, u"B"_s});
    TW_Borlex* a = Root->At(0)->AsBorlex();
    List.SelectIndexes({1});

    // False as second argument leaves the selection on B; the copy goes to the end with SortID 3.
    TW_Borlex* copy = Root->ListViewUI_DuplicateItem(a, false);

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    EXPECT_EQ(ChildNames(Root.get()), QStringList({u"A"_s, u"B"_s, u"A"_s}));
    EXPECT_EQ(copy->SortID, 3);
    ExpectViewMatchesModel();
    EXPECT_EQ(List.SelectedCaptions(), QStringList({u"B"_s}));
    EXPECT_EQ(HookJournal(), QStringList({u"AfterAdd A"_s, u"AfterUserAdd A"_s, u"AfterUserDuplicate A"_s}));

    copy = Root->ListViewUI_DuplicateItem(Root->At(1)->AsBorlex(), true);
    EXPECT_EQ(List.SelectedCaptions(), QStringList({u"B"_s}));
    // The copy and its source are both called B, so the captions cannot tell which is selected.
    // The objects themselves are asked instead.
    EXPECT_TRUE(copy->ListViewUI_ItemIsSelected());
    EXPECT_FALSE(Root->At(1)->AsBorlex()->ListViewUI_ItemIsSelected());
}

TEST_F(ListViewHooksTest, DuplicateGoesFirstWhenTheCollectionAddsFirst)
{
    Fill({u"A"_s, u"B"_s});
    Root->AddFirst = true;
    // The copy goes to the very front, not next to its source at index 1, and the numbers are
    // dealt out again from 1.
    Root->ListViewUI_DuplicateItem(Root->At(1)->AsBorlex(), true);
    EXPECT_EQ(ChildNames(Root.get()), QStringList({u"B"_s, u"A"_s, u"B"_s}));
    EXPECT_EQ(ChildSortIDs(Root.get()), OneTo(3));
    ExpectViewMatchesModel();
}

struct MoveCase
{
    const char* Name;
    std::vector<qsizetype> Selected;
    int Operation; // 0 up, 1 down, 2 drag
    // In the table, up gets the first selected row, down the unselected row to pass, and drag the
    // row to drop at, where 4, the item count, means the end. -1 stands for no such row.
    qsizetype Index;
    bool Moves;
    const char16_t* Order;
    const char16_t* SelectedAfter;
};

class ListViewMoveTest : public ListViewHooksTest, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(ListViewMoveTest, SelectedItemsMoveAsABlock)
{
    const MoveCase& c = GetParam();
    Fill({u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    List.SelectIndexes(c.Selected);

    bool moved = false;
    switch (c.Operation) {
    case 0:
        moved = Root->ListViewUI_UpItems(c.Index);
        break;
    case 1:
        moved = Root->ListViewUI_DownItems(c.Index);
        break;
    default:
        moved = Root->ListViewUI_DragItems(c.Index);
        break;
    }

    EXPECT_EQ(moved, c.Moves);
    EXPECT_EQ(ChildNames(Root.get()).join(u','), QString::fromUtf16(c.Order));
    EXPECT_EQ(ChildSortIDs(Root.get()), OneTo(4));
    ExpectViewMatchesModel();
    EXPECT_EQ(List.SelectedCaptions().join(u','), QString::fromUtf16(c.SelectedAfter));
    // A call that moves nothing must not rebuild the list. Fill emptied the log, so a Clear in it
    // could only come from this call.
    if (!c.Moves) {
        EXPECT_FALSE(List.Log.contains(u"Clear"_s));
    }
}

// UpOne lifts C and D over B, giving A,C,D,B; DownOne puts A and B below C at row 2, giving
// C,A,B,D. Dropping on row 2 while it is itself selected moves nothing. The case names become part
// of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Moves, ListViewMoveTest,
    ::testing::Values(MoveCase{"UpFromTheTop", {0}, 0, 0, false, u"A,B,C,D", u"A"},
                      MoveCase{"UpOne", {2, 3}, 0, 2, true, u"A,C,D,B", u"C,D"},
                      MoveCase{"DownWithoutUnselected", {3}, 1, -1, false, u"A,B,C,D", u"D"},
                      MoveCase{"DownOne", {0, 1}, 1, 2, true, u"C,A,B,D", u"A,B"},
                      MoveCase{"DragToTheEnd", {0}, 2, 4, true, u"B,C,D,A", u"A"},
                      MoveCase{"DragNowhere", {0}, 2, -1, false, u"A,B,C,D", u"A"},
                      MoveCase{"DragOntoTheSelection", {1, 2}, 2, 2, false, u"A,B,C,D", u"B,C"}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.Name); });

TEST_F(ListViewHooksTest, BuildDescShowsMatchingTextsIgnoringCase)
{
    AddHookItem(Root.get(), u"Clay"_s);
    AddHookItem(Root.get(), u"Sand"_s);
    AddHookItem(Root.get(), u"silty CLAY"_s);

    // The text may stand anywhere in string value 1, so "silty CLAY" matches and "Sand" does not.
    Root->ListViewUI_BuildDesc(&List, 1, u"clay"_s);

    ASSERT_EQ(List.Captions(), QStringList({u"Clay"_s, u"silty CLAY"_s}));
    EXPECT_EQ(List.Items[1]->SubItems, QStringList({u"silty CLAY"_s}));
    // An empty text filters nothing. Three rows rather than five show that the earlier result was
    // replaced.
    Root->ListViewUI_BuildDesc(&List, 1, QString());
    EXPECT_EQ(List.Captions().size(), 3);
}

TEST_F(ListViewHooksTest, ExportRunsOnEverySelectedItemBetweenTheCollectionHooks)
{
    Fill({u"A"_s, u"B"_s, u"C"_s});
    // B is not selected and so is not exported; the collection's own two hooks run once each
    // around the others.
    List.SelectIndexes({0, 2});
    Root->ListViewUI_ExportItems();
    EXPECT_EQ(HookJournal(),
              QStringList({u"BeforeExport Items"_s, u"Export A"_s, u"Export C"_s, u"AfterExport Items"_s}));
}

TEST_F(ListViewHooksTest, ItemOperationsReachTheirListItem)
{
    Fill({u"A"_s, u"B"_s});
    TW_Borlex* b = Root->At(1)->AsBorlex();
    // 12 differs from the class's image index 7, so the value read back must be the one set here.
    b->ListViewUI_SetImageIndex(12);
    EXPECT_EQ(b->ListViewUI_GetImageIndex(), 12);
    b->ListViewUI_SelectItem();
    EXPECT_TRUE(b->ListViewUI_ItemIsSelected());
    b->ListViewUI_AsTopItem();
    EXPECT_EQ(List.TopItem, List.Item(b->ListViewUI_ListItem()));
}

TEST_F(ListViewHooksTest, DescribedLinesSplitIntoNameAndLastBracketPair)
{
    TBorlexStringList lines;
    lines.AddObject(u"Boreholes [BH]"_s, Root.get());
    lines.Add(u"a [b [c] d]"_s);
    lines.Add(u"plain  "_s);
    lines.Add(u"left\tright"_s);

    List.AddDescItems(lines);

    // The split goes by the bracket pair that closes last, with nesting counted: "a [b [c] d]"
    // gives "a" and "b [c] d", not "c". Trailing blanks are dropped, and a tab ends the name.
    EXPECT_EQ(List.Captions(), QStringList({u"Boreholes"_s, u"a"_s, u"plain"_s, u"left"_s}));
    EXPECT_EQ(List.Items[0]->SubItems, QStringList({u"BH"_s}));
    EXPECT_EQ(List.Items[0]->Data, Root.get());
    EXPECT_EQ(List.Items[1]->SubItems, QStringList({u"b [c] d"_s}));
    // A line without brackets still gets one sub-item, an empty one.
    EXPECT_EQ(List.Items[2]->SubItems, QStringList({QString()}));
    EXPECT_EQ(List.UpdateBrackets, 1);
}

TEST_F(ListViewHooksTest, SelectNewClassOffersNothingInTheBase)
{
    std::vector<std::unique_ptr<TW_Borlex>> classes;
    // THookCollection does not override this, so the inherited method runs and leaves the vector
    // empty. Entries would belong to the caller through their unique_ptr.
    Root->ListViewUI_SelectNewClass(classes);
    EXPECT_TRUE(classes.empty());
}

} // namespace ListViewHooksTestDetail
