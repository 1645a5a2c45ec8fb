/*
 * Exercises the general helpers of TW_Borlex on small trees built from the hook test classes:
 * option bits, validity checks, duplicates, searches downwards and upwards, moving and copying of
 * subtrees, and the list of data sources. Most tests hang items under the fixture's Root or under
 * an element or scene of their own, call one helper and compare the object pointers it returns.
 * Many of them pin down which object wins when several match, so the order in which items are
 * added is part of the test. One test reads a shared journal of hook calls and clears it first.
 */
#include "HookTestClasses.h"
#include "TextTestPrinters.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_Property.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BorlexHelpersTestDetail {

// Members are built in the order of their declaration and destroyed in reverse, so the registry
// exists before Root is created and outlives it. Each test gets a new pair.
class BorlexHelpersTest : public ::testing::Test
{
protected:
    THookRegistry Classes;
    std::unique_ptr<THookCollection> Root = TW_Borlex::CreateRoot<THookCollection>();
};

TEST_F(BorlexHelpersTest, OptionBitsAreReadAndWrittenOneByOne)
{
    THookItem* item = AddHookItem(Root.get(), u"A"_s);
    item->SetPVInt32(2, 1);

    // The word starts as 1, so bit 0 is already set; adding bit 3 gives 1 + 8 = 9, and clearing
    // bit 0 later leaves 8. Writing one bit must keep the others.
    item->SetItemOption(2, 3, true);
    EXPECT_EQ(item->GetPVInt32(2), 9);
    EXPECT_TRUE(item->GetItemOption(2, 3));
    EXPECT_TRUE(item->GetItemOption(2, 0));
    EXPECT_FALSE(item->GetItemOption(2, 1));

    item->SetItemOption(2, 0, false);
    EXPECT_EQ(item->GetPVInt32(2), 8);

    // Bit 31 of a signed word, and of an unsigned one.
    item->SetItemOption(2, 31, true);
    EXPECT_EQ(item->GetPVInt32(2), static_cast<int32_t>(0x80000008u));
    EXPECT_TRUE(item->GetItemOption(2, 31));
    item->SetItemOption(3, 31, true);
    EXPECT_EQ(item->GetPVWord32(3), 0x80000000u);

    // No bit outside 0..31.
    item->SetItemOption(3, 32, true);
    item->SetItemOption(3, -1, true);
    EXPECT_EQ(item->GetPVWord32(3), 0x80000000u);
    EXPECT_FALSE(item->GetItemOption(3, 32));
    EXPECT_FALSE(item->GetItemOption(3, -1));
}

// Ident 1 holds the item's name and ident 2 a number, so asking for ident 1 shows the name twice.
TEST_F(BorlexHelpersTest, UserClassNameWithDescAppendsTheValueInBrackets)
{
    THookItem* item = AddHookItem(Root.get(), u"Clay"_s);
    item->SetPVInt32(2, 12);
    EXPECT_EQ(item->UserClassNameWithDesc(2), u"Clay [12]"_s);
    EXPECT_EQ(item->UserClassNameWithDesc(1), u"Clay [Clay]"_s);
    // An unknown ident reads as the number 0.
    EXPECT_EQ(item->UserClassNameWithDesc(9), u"Clay [0]"_s);
}

TEST_F(BorlexHelpersTest, CheckClassValidWithoutRecursionChecksTheObjectOnly)
{
    THookItem* item = AddHookItem(Root.get(), u"A"_s);
    AddHookItem(item, u"bad child"_s);
    TTW_ValidInfo info;
    // The text left from an earlier check must be gone after a successful one, because callers can
    // reuse the same info object.
    info.ErrorMessage = u"left over"_s;

    EXPECT_TRUE(item->CheckClassValid(info, false));
    EXPECT_TRUE(info.ErrorMessage.isEmpty());
    EXPECT_EQ(info.InvalidClass, nullptr);
}

TEST_F(BorlexHelpersTest, CheckClassValidStopsAtTheFirstInvalidObjectDepthFirst)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* a1 = AddHookItem(a, u"A1"_s);
    THookItem* deep = AddHookItem(a1, u"bad deep"_s);
    AddHookItem(Root.get(), u"bad later"_s);
    TTW_ValidInfo info;

    // The invalid object reports its own name as the message. The search goes down through A and
    // A1 before it reaches the second child of Root, so "bad deep" is met first; once renamed it
    // passes, and the next run gets as far as "bad later".
    EXPECT_FALSE(Root->CheckClassValid(info, true));
    EXPECT_EQ(info.InvalidClass, deep);
    EXPECT_EQ(info.ErrorMessage, u"bad deep"_s);

    deep->SetPVString(1, u"fine"_s);
    EXPECT_FALSE(Root->CheckClassValid(info, true));
    EXPECT_EQ(info.ErrorMessage, u"bad later"_s);
    EXPECT_TRUE(a->CheckClassValid(info, true));
}

TEST_F(BorlexHelpersTest, RemoveDuplicatesKeepsTheLastOfIdenticalItems)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* b = AddHookItem(Root.get(), u"B"_s);
    THookItem* a2 = AddHookItem(Root.get(), u"A"_s);
    // An item counts as a duplicate when an identical sibling follows it. The first A is therefore
    // one and the second is not, which is why the last survives and the order becomes B, A.
    EXPECT_TRUE(a->IsDuplicateCollectionItem());
    EXPECT_FALSE(b->IsDuplicateCollectionItem());

    Root->RemoveDuplicateCollectionItems();

    ASSERT_EQ(Root->Count(), 2);
    EXPECT_EQ(Root->At(0), b);
    EXPECT_EQ(Root->At(1), a2);
    EXPECT_FALSE(a2->IsDuplicateCollectionItem());
}

TEST_F(BorlexHelpersTest, FindClassTakesTheObjectItselfElseTheLastMatch)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    auto* special1 = a->AddClassToCollection<THookSpecialItem>();
    auto* special2 = Root->AddClassToCollection<THookSpecialItem>();
    special2->AddClassToCollection<THookSpecialItem>();

    // Among children a later match replaces an earlier one, so special2 beats special1 inside A. A
    // matching object is taken before its own subtree, so the item nested in special2 is not
    // returned.
    EXPECT_EQ(Root->FindClass(THookSpecialItem::StaticClass()), special2);
    EXPECT_EQ(a->FindClass(THookSpecialItem::StaticClass()), special1);
    EXPECT_EQ(a->FindClass(HookItemNumber), a);
    EXPECT_EQ(Root->FindClass(uint16_t{999}), nullptr);
    EXPECT_EQ(Root->FindChildClass(HookSpecialItemNumber), special2);
    // special2 comes later but does not count as a THookItem in this search.
    EXPECT_EQ(Root->FindChildClass(THookItem::StaticClass()), a);

    std::vector<QString> visited;
    // The class name of the parent tells the three visited objects apart. The walk follows tree
    // order and continues below an object that matched.
    Root->ProcessClass(THookSpecialItem::StaticClass(),
                       [&](TW_Borlex* object) { visited.push_back(object->ParentBorlex()->ClassName()); });
    EXPECT_EQ(visited, std::vector<QString>({u"THookItem"_s, u"THookCollection"_s, u"THookSpecialItem"_s}));
}

// Names are compared without regard to case. Without recursion just the direct children are looked
// at, so the nested targets stay unseen from Root. The class has to match as well, as the last
// check shows.
TEST_F(BorlexHelpersTest, FindByUserClassNameLetsALaterMatchWin)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* deep = AddHookItem(a, u"target"_s);
    THookItem* b = AddHookItem(Root.get(), u"B"_s);
    THookItem* deeper = AddHookItem(b, u"TARGET"_s);

    EXPECT_EQ(Root->FindChildClassByUserClassName(THookItem::StaticClass(), u"Target"_s, false), nullptr);
    EXPECT_EQ(Root->FindChildClassByUserClassName(THookItem::StaticClass(), u"Target"_s, true), deeper);
    THookItem* direct = AddHookItem(Root.get(), u"target"_s);
    EXPECT_EQ(Root->FindChildClassByUserClassName(THookItem::StaticClass(), u"Target"_s, true), direct);
    EXPECT_EQ(a->FindChildClassByUserClassName(THookItem::StaticClass(), u"target"_s, false), deep);
    EXPECT_EQ(Root->FindChildClassByUserClassName(THookSpecialItem::StaticClass(), u"target"_s, true),
              nullptr);
}

TEST_F(BorlexHelpersTest, ChildPathFollowsIdents)
{
    auto element = TW_Borlex::CreateRoot<THookElement>();
    // SetObject takes over the new root and returns the object in its place, whose pointer the
    // test uses from then on.
    TW_Borlex* scene = element->SetObject(4, TW_Borlex::CreateRoot<THookScene>());
    TW_Borlex* item = scene->SetObject(2, TW_Borlex::CreateRoot<THookItem>());

    EXPECT_EQ(element->FindChildClassPath({4, 2}), item);
    // An empty path ends where it starts, at the object itself.
    EXPECT_EQ(element->FindChildClassPath({}), element.get());
    EXPECT_EQ(element->FindChildClassPath({4, 3}), nullptr);
    // Ident 1 of the item is a value, not an object.
    EXPECT_EQ(element->FindChildClassPath({4, 2, 1}), nullptr);
}

TEST_F(BorlexHelpersTest, ParentsAreFoundByClassNumberAndInterface)
{
    auto element = TW_Borlex::CreateRoot<THookElement>();
    THookItem* item = AddHookItem(element.get(), u"I"_s);
    THookItem* inner = AddHookItem(item, u"J"_s);

    EXPECT_TRUE(inner->IsClassType(HookItemNumber));
    EXPECT_FALSE(inner->IsClassType(HookSpecialItemNumber));
    EXPECT_FALSE(inner->IsClassType(999));
    // The chain is element, item, inner. GetParentClass starts above the object, so it finds item,
    // while the Self variant begins with inner. HasAsParent looks up the whole chain and accepts
    // 110 two levels up; HasAsDirectParent stops at item and rejects it.
    EXPECT_EQ(inner->GetParentClass(HookItemNumber), item);
    EXPECT_EQ(inner->GetParentClassSelf(THookItem::StaticClass()), inner);
    EXPECT_EQ(inner->GetParentClass(THookElement::StaticClass()), element.get());
    EXPECT_TRUE(inner->HasAsParent(uint16_t{110}));
    EXPECT_TRUE(inner->HasAsDirectParent(HookItemNumber));
    EXPECT_FALSE(inner->HasAsDirectParent(110));
    EXPECT_TRUE(inner->HasClassAsParent(element.get()));
    EXPECT_FALSE(item->HasClassAsParent(inner));
    EXPECT_FALSE(element->HasParent());
    EXPECT_EQ(element->GetParentClass(uint16_t{110}), nullptr);

    IHookMarker* marker = inner->ParentSupports<IHookMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Marker(), 110);
    // The search starts at the parent, so an element without one finds nothing.
    EXPECT_EQ(element->ParentSupports<IHookMarker>(), nullptr);

    // The first parent whose subtree holds the class: the item's own subtree does not count.
    auto* special = element->AddClassToCollection<THookSpecialItem>();
    EXPECT_EQ(inner->FindParentClassChild(THookSpecialItem::StaticClass()), special);
    EXPECT_EQ(inner->FindParentClassChild(HookItemNumber), item);
}

TEST_F(BorlexHelpersTest, GraphicElementIsTheElementAboveElseTheScenesHandler)
{
    auto element = TW_Borlex::CreateRoot<THookElement>();
    THookItem* underElement = AddHookItem(element.get(), u"E"_s);
    EXPECT_EQ(underElement->GetParentGraphicElementar(), element.get());

    auto scene = TW_Borlex::CreateRoot<THookScene>();
    THookItem* handler = AddHookItem(scene.get(), u"H"_s);
    THookItem* underScene = AddHookItem(handler, u"S"_s);
    // With no element above, the item H below the scene is returned and not the scene itself. A
    // tree with neither gives null.
    EXPECT_EQ(underScene->GetParentGraphicElementar(), handler);

    EXPECT_EQ(Root->GetParentGraphicElementar(), nullptr);
}

TEST_F(BorlexHelpersTest, MoveStructureHandsOverEveryItem)
{
    AddHookItem(Root.get(), u"A"_s);
    AddHookItem(Root.get(), u"B"_s);
    auto target = TW_Borlex::CreateRoot<THookCollection>();
    AddHookItem(target.get(), u"T"_s);

    // Items are appended behind those the target already has, in their old order, and their parent
    // link is changed to the target.
    Root->MoveStructureTo(target.get());

    EXPECT_EQ(Root->Count(), 0);
    EXPECT_EQ(ChildNames(target.get()), QStringList({u"T"_s, u"A"_s, u"B"_s}));
    EXPECT_EQ(target->At(2)->AsBorlex()->ParentBorlex(), target.get());

    // Never into the own subtree.
    TW_Borlex* t = target->At(0)->AsBorlex();
    // The target lies inside the tree to be moved, which would cut it off from its root. The call
    // leaves everything in place, so the count stays 3.
    target->MoveStructureTo(t);
    EXPECT_EQ(target->Count(), 3);
}

// One data source to look for and what the list should answer. Full is the complete line: a
// number, a tab, the name and the descriptor in brackets. Lines includes a line that the call may
// add.
struct TabListCase
{
    const char* Name;
    const char16_t* DataSource;
    bool ByName;
    int32_t Index;
    const char16_t* Full;
    qsizetype Lines;
};

// Combining the fixture with the parameter interface gives each case a new Root.
class TabListTest : public BorlexHelpersTest, public ::testing::WithParamInterface<TabListCase>
{
};

TEST_P(TabListTest, BuildListFindsTheDataSourceLine)
{
    const TabListCase& c = GetParam();
    QStringList lines;
    // Starts with text so that a search without result, which expects an empty string, proves that
    // the old content was removed.
    QString full = u"stale"_s;
    const TSelectTableOptions options =
        c.ByName ? TSelectTableOptions(TSelectTableOption::tselt_ByName) : TSelectTableOptions();

    // The last argument is the number given to an added line. Descriptor "XX" is unknown, so
    // "9<tab>[XX]" becomes the fourth line with index 3. A search by name adds nothing and returns
    // -1 when it fails.
    const int32_t index =
        Root->TabList_BuildList(nullptr, 1, full, QString::fromUtf16(c.DataSource), &lines, options, 9);

    EXPECT_EQ(index, c.Index);
    EXPECT_EQ(full, QString::fromUtf16(c.Full));
    EXPECT_EQ(lines.size(), c.Lines);
    // The same without a list of the caller's.
    QString fullAgain;
    EXPECT_EQ(
        Root->TabList_BuildList(nullptr, 1, fullAgain, QString::fromUtf16(c.DataSource), nullptr, options, 9),
        c.Index);
    EXPECT_EQ(fullAgain, full);
}

// The lambda turns Name into part of the test name, so each Name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    DataSources, TabListTest,
    ::testing::Values(TabListCase{"Empty", u"", false, 0, u"1\tBoreholes [BH]", 3},
                      TabListCase{"ByDescriptor", u"SMP", false, 1, u"2\tSamples [SMP]", 3},
                      TabListCase{"ByName", u"Layers", true, 2, u"3\tLayers", 3},
                      TabListCase{"ByNameNeedsTheWholeCaption", u"Samples", true, -1, u"", 3},
                      TabListCase{"MissingDescriptorIsAdded", u"XX", false, 3, u"9\t[XX]", 4},
                      TabListCase{"DescriptorIsCaseSensitive", u"smp", false, 3, u"9\t[smp]", 4}),
    [](const ::testing::TestParamInfo<TabListCase>& info) { return std::string(info.param.Name); });

TEST_F(BorlexHelpersTest, BaseHooksAnswerWithoutEffect)
{
    THookItem* item = AddHookItem(Root.get(), u"A"_s);
    EXPECT_EQ(&item->GetFrameClass(nullptr), &THookItem::StaticClass());
    EXPECT_EQ(Root->GetFrameInfoHandler(), Root.get());
    QString hint = u"old"_s;
    // The answer is false, yet the hint is still emptied, so a caller does not show an old text.
    EXPECT_FALSE(Root->BuildParameterTree(item, 1, hint, nullptr));
    EXPECT_TRUE(hint.isEmpty());
    bool allow = true;
    Root->TreeViewUI_HandleExpandingEvent(allow);
    EXPECT_TRUE(allow);
    EXPECT_EQ(TW_Borlex::TextOrLocalized(u"own"_s, 1084), u"own"_s);
}

TEST_F(BorlexHelpersTest, AfterNewUserCollectionItemRunsDepthFirst)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    THookItem* a1 = AddHookItem(a, u"A1"_s);
    AddHookItem(a1, u"A11"_s);
    AddHookItem(a, u"A2"_s);
    // Adding items may already have written to the journal; after clearing, it holds just what the
    // next call records. A parent is noted before its children, and A1 with its subtree before A2.
    HookJournal().clear();

    a->AfterNewUserCollectionItem();

    EXPECT_EQ(HookJournal(), QStringList({u"AfterUserAdd A"_s, u"AfterUserAdd A1"_s, u"AfterUserAdd A11"_s,
                                          u"AfterUserAdd A2"_s}));
}

TEST_F(BorlexHelpersTest, RootCopyHasNoParent)
{
    THookItem* a = AddHookItem(Root.get(), u"A"_s);
    AddHookItem(a, u"A1"_s);
    // The caller owns the copy. It includes the child A1, since it compares as identical to its
    // source, but not the link to Root.
    std::unique_ptr<TW_Borlex> copy = a->CreateRootClassCopy();
    EXPECT_EQ(copy->ParentBorlex(), nullptr);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(a));
}

} // namespace BorlexHelpersTestDetail
