/*
 * Tests the comparison of two object trees and the step that makes one side equal to the other.
 * The fixture fills Left, copies it to Right, and a test then changes one side and calls Compare,
 * which puts a mirror of each tree into LeftResult and RightResult. The nodes of these mirrors
 * carry the state, a link to the node opposite and a link to the compared object of the other
 * side. Synchronising starts from such a node and changes both the compared objects and the
 * mirrors, so the tests check the two together.
 */
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/model/TW_BorlexCompareResult.h"
#include "foundation/model/TW_Property.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

// A small model to compare: a root with a title and three lists of items, each item with a
// name, a value and a detail object below it.
class TCmpTestDetail : public TW_Borlex
{
    BORLEX_CLASS(TCmpTestDetail)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyInt32>(1);
    }
};

// Pairs only with an equal item.
class TCmpTestItem : public TW_Borlex
{
    BORLEX_CLASS(TCmpTestItem)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyString>(1);
        InitProperty<TW_PropertyInt32>(2);
        // The detail is created unconditionally, so helpers may use GetChildObject(3) on an item
        // without a null check.
        InitBorlexClass<TCmpTestDetail>(3);
    }
};

// Pairs by name.
class TCmpTestKeyedItem : public TCmpTestItem
{
    BORLEX_CLASS(TCmpTestKeyedItem)
    bool CollectionCompareItemID(TWVariant& id) const override
    {
        // The name becomes the identity used for pairing, and returning true declares that there
        // is one. TCmpTestItem does not override this method, so it has no such key.
        id = GetPropertyValue(1);
        return true;
    }
};

// Shared layout of the three lists. The caption under ident 1 is an item of the list too: it sits
// at index 0 in front of the objects and is included in Count(), which explains the offsets in the
// tests below.
template <class Item, bool OrderImportant> class TCmpTestListBase : public TW_Borlex
{
public:
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyString>(1);
        LoadClassCollection(Item::StaticClass());
    }
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TW_Borlex::GetCollectionClassInfo(options);
        options.CollectionClass = &Item::StaticClass();
        options.OrderImportant = OrderImportant;
    }
};

// Differs from TCmpTestKeyedSet in the OrderImportant flag alone, so running one test on both
// shows the effect of that flag.
class TCmpTestKeyedList : public TCmpTestListBase<TCmpTestKeyedItem, true>
{
    BORLEX_CLASS(TCmpTestKeyedList)
};

class TCmpTestKeyedSet : public TCmpTestListBase<TCmpTestKeyedItem, false>
{
    BORLEX_CLASS(TCmpTestKeyedSet)
};

// Holds items without a key; a changed item finds no partner here.
class TCmpTestPlainList : public TCmpTestListBase<TCmpTestItem, true>
{
    BORLEX_CLASS(TCmpTestPlainList)
};

class TCmpTestRoot : public TW_Borlex
{
    BORLEX_CLASS(TCmpTestRoot)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyString>(1);
        InitBorlexClass<TCmpTestKeyedList>(2);
        InitBorlexClass<TCmpTestKeyedSet>(3);
        InitBorlexClass<TCmpTestPlainList>(4);
    }
};

// The lists name TW_Borlex as their base because the template between them has no class macro of
// its own. TCmpTestKeyedItem names TCmpTestItem, matching its C++ base.
BORLEX_CLASS_IMPL(TCmpTestDetail, TW_Borlex)
BORLEX_CLASS_IMPL(TCmpTestItem, TW_Borlex)
BORLEX_CLASS_IMPL(TCmpTestKeyedItem, TCmpTestItem)
BORLEX_CLASS_IMPL(TCmpTestKeyedList, TW_Borlex)
BORLEX_CLASS_IMPL(TCmpTestKeyedSet, TW_Borlex)
BORLEX_CLASS_IMPL(TCmpTestPlainList, TW_Borlex)
BORLEX_CLASS_IMPL(TCmpTestRoot, TW_Borlex)

namespace ObjectCompareTestDetail {

// The values have to match the idents that TCmpTestRoot gives its lists in InitProperties, since
// they are passed to GetChildObject.
enum ListIdent : uint8_t
{
    KeyedList = 2,
    KeyedSet = 3,
    PlainList = 4,
};

// The three lists come into being with the root, so the result is ready for AddItem.
std::unique_ptr<TCmpTestRoot> MakeRoot()
{
    auto root = TW_Borlex::CreateRoot<TCmpTestRoot>();
    root->SetPVString(1, u"title"_s);
    return root;
}

TW_Borlex* AddItem(TW_Borlex* root, uint8_t list, const QString& name, int32_t value)
{
    TW_Borlex* collection = root->GetChildObject(list);
    // The item class has to suit the list: the plain list takes unkeyed items, the other two keyed
    // ones.
    TW_Borlex* item = list == PlainList ? collection->AddClassToCollection(TCmpTestItem::StaticClass())
                                        : collection->AddClassToCollection(TCmpTestKeyedItem::StaticClass());
    item->SetPVString(1, name);
    item->SetPVInt32(2, value);
    // The detail value is derived from the item value, so an item with value 3 has 30 below it and
    // a test can tell whose detail it is looking at.
    item->GetChildObject(3)->SetPVInt32(1, value * 10);
    return item;
}

// The n-th object item (the lists start with a caption property).
TW_Borlex* ItemAt(const TW_Borlex* node, qsizetype n)
{
    for (const auto& item : node->Items()) {
        // The counter goes down for objects only, because the caption fails the test on child
        // first. In a list of caption, a and b with n = 1, the caption is skipped, a lowers n to 0
        // and b is returned. Past the end the result is null.
        if (TW_Borlex* child = item->AsBorlex(); child && n-- == 0)
            return child;
    }
    return nullptr;
}

// "name:State" of the object items of a result node, in order.
QStringList ItemStates(const TW_Borlex* node)
{
    // Indexed directly by the compare state, so the texts have to stay in the order of the
    // TClassCompareState values.
    static const char16_t* const names[] = {u"Unknown",        u"Same",         u"ChildsDifferent",
                                            u"PropsDifferent", u"New",          u"NewChild",
                                            u"Missing",        u"MissingChild", u"DifferentOrder"};
    QStringList states;
    for (const auto& item : node->Items()) {
        if (const TW_Borlex* child = item->AsBorlex())
            states.append(child->GetPVString(1) + u':' +
                          QString::fromUtf16(names[child->Compare_GetCompareState()]));
    }
    return states;
}

// Every object of a tree in depth-first order.
void ForEachObject(TW_Borlex* object, const std::function<void(TW_Borlex*)>& call)
{
    // The callback sees an object before its descendants do, and the starting object is included.
    call(object);
    for (const auto& item : object->Items()) {
        if (TW_Borlex* child = item->AsBorlex())
            ForEachObject(child, call);
    }
}

// Left and Right start out equal, so whatever a comparison reports stems from the change the test
// itself makes. Compare has to run before LeftNode, RightNode and the list accessors are used.
class ObjectCompare : public ::testing::Test
{
protected:
    ObjectCompare()
    {
        AddItem(Left.get(), KeyedList, u"a"_s, 1);
        AddItem(Left.get(), KeyedList, u"b"_s, 2);
        AddItem(Left.get(), KeyedSet, u"s"_s, 1);
        AddItem(Left.get(), KeyedSet, u"t"_s, 2);
        AddItem(Left.get(), PlainList, u"p"_s, 1);
        // The copy is taken after the items have been added, otherwise Right would lack them.
        // CreateCopy returns the base type; the cast holds because Left is a TCmpTestRoot.
        Right = std::unique_ptr<TCmpTestRoot>(static_cast<TCmpTestRoot*>(Left->CreateCopy().release()));
    }

    void Compare() { Left->Compare_CompareClasses(Right.get(), LeftResult.get(), RightResult.get()); }
    TW_Borlex* LeftNode() const { return LeftResult->ResultNode(); }
    TW_Borlex* RightNode() const { return RightResult->ResultNode(); }
    TW_Borlex* LeftList(uint8_t ident) const { return LeftNode()->GetChildObject(ident); }
    TW_Borlex* RightList(uint8_t ident) const { return RightNode()->GetChildObject(ident); }
    static TW_Borlex* Partner(const TW_Borlex* node)
    {
        // The node opposite in the other result tree, or null if there is none. The compare
        // information is used unchecked, so the node has to have some.
        return node->Compare_CompareInfo()->CompareResultClass;
    }
    // Unlike Partner, this leads out of the result trees to the compared object of the other side.
    // It is null when that side has no such object.
    static TW_Borlex* Linked(const TW_Borlex* node) { return node->Compare_CompareInfo()->CompareClass; }
    void Reverse(uint8_t list)
    {
        // Index 0 is the caption, so the first item at index 1 moves to the end: caption, a, b
        // becomes caption, b, a. This is a reversal for two items only. The SortIDs are then
        // renewed to follow the new order.
        TW_Borlex* collection = Right->GetChildObject(list);
        collection->MoveItem(1, collection->Count() - 1);
        collection->SetSortIDsByOrder();
    }
    void ExpectNoCompareInfoOnTheComparedObjects()
    {
        // The casts give both pointers the same type, which the braced list needs.
        for (TW_Borlex* root : {static_cast<TW_Borlex*>(Left.get()), static_cast<TW_Borlex*>(Right.get())})
            ForEachObject(root, [](TW_Borlex* object) { EXPECT_FALSE(object->Compare_HasCompareInfo()); });
    }

    // Initialised before the constructor body runs, so the body can fill it at once; Right stays
    // null until the body assigns the copy.
    std::unique_ptr<TCmpTestRoot> Left = MakeRoot();
    std::unique_ptr<TCmpTestRoot> Right;
    std::unique_ptr<TWClass_BorlexCompareResult> LeftResult =
        TW_Borlex::CreateRoot<TWClass_BorlexCompareResult>();
    std::unique_ptr<TWClass_BorlexCompareResult> RightResult =
        TW_Borlex::CreateRoot<TWClass_BorlexCompareResult>();
};

TEST_F(ObjectCompare, AnIdenticalCopyIsTheSameClassThroughoutOnBothSides)
{
    Compare();
    ASSERT_EQ(LeftResult->Count(), 1);
    ASSERT_EQ(RightResult->Count(), 1);
    // A result node is a full mirror of its own side, not just a note about it, so it has to
    // compare equal to the original.
    EXPECT_TRUE(LeftNode()->Compare_ClassIdenticalWith(Left.get()));
    EXPECT_TRUE(RightNode()->Compare_ClassIdenticalWith(Right.get()));
    for (TW_Borlex* node : {LeftNode(), RightNode()})
        ForEachObject(
            node, [](TW_Borlex* object) { EXPECT_EQ(object->Compare_GetCompareState(), ccmpst_SameClass); });
    // Nodes pair with the node at the same place of the other tree and link the other side's object.
    EXPECT_EQ(Partner(LeftNode()), RightNode());
    EXPECT_EQ(Partner(RightNode()), LeftNode());
    EXPECT_EQ(Linked(LeftNode()), Right.get());
    EXPECT_EQ(Linked(RightNode()), Left.get());
    // Checks a pair deep in the tree, the detail of item b, since links at the roots alone would
    // not show that descendants are paired too.
    TW_Borlex* leftDetail = ItemAt(LeftList(KeyedList), 1)->GetChildObject(3);
    EXPECT_EQ(Partner(leftDetail), ItemAt(RightList(KeyedList), 1)->GetChildObject(3));
    // The information lives on only in the result trees, which take the compared objects' parents.
    ExpectNoCompareInfoOnTheComparedObjects();
    EXPECT_EQ(LeftResult->ParentBorlex(), Left->ParentBorlex());
}

TEST_F(ObjectCompare, ObjectsUnderDifferentIdentsStillPair)
{
    Right->SetIdent(7);
    Compare();
    EXPECT_EQ(LeftNode()->Compare_GetCompareState(), ccmpst_SameClass);
    // The mirror keeps the differing ident although it plays no part in the pairing.
    EXPECT_EQ(RightNode()->Ident(), 7);
}

TEST_F(ObjectCompare, ItemsOnOneSideOnlyAreNewThereAndMissingOnTheOtherSide)
{
    AddItem(Left.get(), KeyedList, u"c"_s, 3);
    AddItem(Right.get(), KeyedList, u"d"_s, 4);
    Compare();

    // The title is equal, so the root reports that the difference lies below it; the list does the
    // same one level further down.
    EXPECT_EQ(LeftNode()->Compare_GetCompareState(), ccmpst_SameClassChildsDifferent);
    EXPECT_EQ(LeftList(KeyedList)->Compare_GetCompareState(), ccmpst_SameClassChildsDifferent);
    // The other side's extra item follows this side's items.
    EXPECT_EQ(ItemStates(LeftList(KeyedList)),
              QStringList({u"a:Same"_s, u"b:Same"_s, u"c:New"_s, u"d:Missing"_s}));
    EXPECT_EQ(ItemStates(RightList(KeyedList)),
              QStringList({u"a:Same"_s, u"b:Same"_s, u"c:Missing"_s, u"d:New"_s}));

    TW_Borlex* newNode = ItemAt(LeftList(KeyedList), 2);
    TW_Borlex* missingNode = Partner(newNode);
    EXPECT_EQ(missingNode, ItemAt(RightList(KeyedList), 2));
    EXPECT_EQ(newNode->GetChildObject(3)->Compare_GetCompareState(), ccmpst_NewChildClass);
    EXPECT_EQ(missingNode->GetChildObject(3)->Compare_GetCompareState(), ccmpst_MissingChildClass);
    // The missing node is filled with a copy of what the other side has: item c has value 3, so
    // its detail holds 30.
    EXPECT_EQ(missingNode->GetChildObject(3)->GetPVInt32(1), 30);
    // The missing node links the real item c in Left, while the new node has nothing to link
    // because Right contains no c.
    EXPECT_EQ(Linked(missingNode), ItemAt(Left->GetChildObject(KeyedList), 2));
    EXPECT_EQ(Linked(newNode), nullptr);
    // Only what differs can be shown in detail.
    EXPECT_TRUE(newNode->Compare_CanShowDifferenceDetails());
    EXPECT_FALSE(LeftNode()->Compare_CanShowDifferenceDetails());
    EXPECT_FALSE(LeftList(KeyedList)->Compare_CanShowDifferenceDetails());
    // The search goes up through the parents and stops at the nearest match: both the list and the
    // root have changed children, and the list is found. Without a match the result is null.
    EXPECT_EQ(newNode->GetChildObject(3)->Compare_FindParentClass(ccmpst_NewClass), newNode);
    EXPECT_EQ(newNode->Compare_FindParentClass(ccmpst_SameClassChildsDifferent), LeftList(KeyedList));
    EXPECT_EQ(newNode->Compare_FindParentClass(ccmpst_MissingClass), nullptr);
    ExpectNoCompareInfoOnTheComparedObjects();
}

// The list to reverse and the states then expected of that list and of the root above it.
struct OrderCase
{
    uint8_t List;
    TClassCompareState ListState;
    TClassCompareState RootState;
};

class ObjectCompareOrder : public ObjectCompare, public ::testing::WithParamInterface<OrderCase>
{
};

TEST_P(ObjectCompareOrder, ReorderedItemsDifferOnlyWhereOrderMatters)
{
    Reverse(GetParam().List);
    Compare();
    for (TW_Borlex* node : {LeftNode(), RightNode()}) {
        EXPECT_EQ(node->GetChildObject(GetParam().List)->Compare_GetCompareState(), GetParam().ListState);
        EXPECT_EQ(node->Compare_GetCompareState(), GetParam().RootState);
    }
    // Keyed items pair across positions; paired nodes keep the order of the left side.
    TW_Borlex* first = ItemAt(LeftList(GetParam().List), 0);
    // Item a is first in Left and second in the reversed Right. The result trees show its two
    // nodes at index 0 all the same, while the link still leads to the real object at index 1.
    EXPECT_EQ(Partner(first), ItemAt(RightList(GetParam().List), 0));
    EXPECT_EQ(Linked(first), ItemAt(Right->GetChildObject(GetParam().List), 1));
}

// The ordered list reports the new order and the root passes it up as a difference below; for the
// set neither of them changes its state.
INSTANTIATE_TEST_SUITE_P(Lists, ObjectCompareOrder,
                         ::testing::Values(OrderCase{KeyedList, ccmpst_DifferentItemsOrder,
                                                     ccmpst_SameClassChildsDifferent},
                                           OrderCase{KeyedSet, ccmpst_SameClass, ccmpst_SameClass}));

TEST_F(ObjectCompare, AReorderedCollectionWithDifferentOwnPropertiesKeepsShowingThem)
{
    Reverse(KeyedList);
    Right->GetChildObject(KeyedList)->SetPVString(1, u"caption"_s);
    Compare();
    // The list has two reasons to differ but a single state, and the differing caption takes
    // precedence over the order.
    EXPECT_EQ(LeftList(KeyedList)->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);
    EXPECT_EQ(RightList(KeyedList)->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);
}

TEST_F(ObjectCompare, KeyedItemsPairDespiteChangesUnkeyedItemsDoNot)
{
    // One change of each kind: an own value of a keyed item, a value in the detail below a keyed
    // item, and an own value of an item without key.
    ItemAt(Right->GetChildObject(KeyedList), 0)->SetPVInt32(2, 99);
    ItemAt(Right->GetChildObject(KeyedSet), 0)->GetChildObject(3)->SetPVInt32(1, 99);
    ItemAt(Right->GetChildObject(PlainList), 0)->SetPVInt32(2, 99);
    Compare();
    EXPECT_EQ(ItemStates(LeftList(KeyedList)), QStringList({u"a:PropsDifferent"_s, u"b:Same"_s}));
    EXPECT_EQ(ItemStates(LeftList(KeyedSet)), QStringList({u"s:ChildsDifferent"_s, u"t:Same"_s}));
    // Without a key the changed item matches nothing and counts as two separate ones. The rows
    // stay aligned: where the left tree says New the right one says Missing, and the reverse.
    EXPECT_EQ(ItemStates(LeftList(PlainList)), QStringList({u"p:New"_s, u"p:Missing"_s}));
    EXPECT_EQ(ItemStates(RightList(PlainList)), QStringList({u"p:Missing"_s, u"p:New"_s}));
    // The changed detail below an item with equal properties.
    TW_Borlex* changed = ItemAt(LeftList(KeyedSet), 0);
    EXPECT_EQ(changed->GetChildObject(3)->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);
    EXPECT_FALSE(changed->Compare_CanShowDifferenceDetails());
    EXPECT_TRUE(changed->GetChildObject(3)->Compare_CanShowDifferenceDetails());
}

TEST_F(ObjectCompare, SynchronisingAPropertyDifferenceMakesBothObjectsEqual)
{
    ItemAt(Right->GetChildObject(KeyedList), 0)->SetPVInt32(2, 99);
    Compare();
    TW_Borlex* node = ItemAt(LeftList(KeyedList), 0);
    TW_Borlex* counterpart = Partner(node);
    ASSERT_EQ(node->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);

    // The side of the node it is called on is the one that changes: the value 1 in Left becomes 99
    // and Right stays as it was.
    node->Compare_SynchronizeRightClass(counterpart);
    TW_Borlex* leftItem = ItemAt(Left->GetChildObject(KeyedList), 0);
    TW_Borlex* rightItem = ItemAt(Right->GetChildObject(KeyedList), 0);
    EXPECT_TRUE(leftItem->Compare_ClassIdenticalWith(rightItem));
    EXPECT_EQ(leftItem->GetPVInt32(2), 99);
    EXPECT_TRUE(Left->Compare_ClassIdenticalWith(Right.get()));
    // The list and the root lose their state of changed children as well, so the update has to
    // reach the ancestors and not just the synchronised pair.
    for (TW_Borlex* tree : {LeftNode(), RightNode()})
        ForEachObject(
            tree, [](TW_Borlex* object) { EXPECT_EQ(object->Compare_GetCompareState(), ccmpst_SameClass); });
    // Each node still mirrors its own side and links the other one.
    EXPECT_TRUE(node->Compare_ClassIdenticalWith(leftItem));
    EXPECT_EQ(Linked(node), rightItem);
    EXPECT_EQ(Linked(counterpart), leftItem);
    EXPECT_EQ(Partner(node), counterpart);
    // Updating the item must not break the links below it: the details still have to point at each
    // other and at the right parent.
    EXPECT_EQ(Partner(node->GetChildObject(3)), counterpart->GetChildObject(3));
    EXPECT_EQ(node->GetChildObject(3)->ParentBorlex(), node);
    ExpectNoCompareInfoOnTheComparedObjects();
}

TEST_F(ObjectCompare, SynchronisingAnOrderDifferenceTakesTheOtherOrder)
{
    Reverse(KeyedList);
    Compare();
    TW_Borlex* node = LeftList(KeyedList);
    node->Compare_SynchronizeRightClass(Partner(node));
    EXPECT_TRUE(Left->Compare_ClassIdenticalWith(Right.get()));
    EXPECT_EQ(LeftNode()->Compare_GetCompareState(), ccmpst_SameClass);
    // The left result tree is rearranged along with Left, so the display follows the order taken
    // from the right side.
    EXPECT_EQ(ItemStates(node), QStringList({u"b:Same"_s, u"a:Same"_s}));
}

// The list to extend, the place of the extra item in it and the state that remains after
// synchronising.
struct MissingCase
{
    uint8_t List;
    qsizetype Position; // of the item only the right side has
    TClassCompareState ListState;
};

class ObjectCompareMissing : public ObjectCompare, public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(ObjectCompareMissing, SynchronisingAMissingItemAddsACopyAtTheEnd)
{
    const uint8_t list = GetParam().List;
    TW_Borlex* extra = AddItem(Right.get(), list, u"d"_s, 4);
    // AddItem puts d at index 3, behind caption, a and b. The 1 added to the position skips the
    // caption: position 0 gives d, a, b, and position 2 leaves d where it is.
    Right->GetChildObject(list)->MoveItem(3, GetParam().Position + 1);
    Compare();
    TW_Borlex* missing = ItemAt(LeftList(list), 2);
    ASSERT_EQ(missing->Compare_GetCompareState(), ccmpst_MissingClass);

    missing->Compare_SynchronizeRightClass(Partner(missing));
    TW_Borlex* added = Left->GetChildObject(list)->GetLastCollectionItem();
    EXPECT_TRUE(added->Compare_ClassIdenticalWith(extra));
    // The caption counts as well, so with caption, a, b and the copy the expected SortID is 4.
    EXPECT_EQ(added->SortID, Left->GetChildObject(list)->Count());
    EXPECT_EQ(missing->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(Partner(missing)->Compare_GetCompareState(), ccmpst_SameClass);
    // The links are complete after the copy: the node leads to the original in Right, its partner
    // to the new item in Left.
    EXPECT_EQ(Linked(missing), extra);
    EXPECT_EQ(Linked(Partner(missing)), added);
    EXPECT_EQ(LeftList(list)->Compare_GetCompareState(), GetParam().ListState);
    EXPECT_EQ(RightList(list)->Compare_GetCompareState(), GetParam().ListState);
}

// With d first in Right, Left ends as a, b, d against d, a, b. The items are then equal but the
// order is not, so the ordered list goes from one difference to another.
INSTANTIATE_TEST_SUITE_P(Positions, ObjectCompareMissing,
                         ::testing::Values(MissingCase{KeyedList, 2, ccmpst_SameClass},
                                           MissingCase{KeyedList, 0, ccmpst_DifferentItemsOrder},
                                           // Where order does not matter the copy at the end is as good.
                                           MissingCase{KeyedSet, 0, ccmpst_SameClass}));

TEST_F(ObjectCompare, SynchronisingANewItemRemovesItFromItsSide)
{
    AddItem(Left.get(), KeyedList, u"c"_s, 3);
    Compare();
    TW_Borlex* node = ItemAt(LeftList(KeyedList), 2);
    ASSERT_EQ(node->Compare_GetCompareState(), ccmpst_NewClass);

    // Item c exists in Left alone, so becoming equal to Right means deleting it there.
    node->Compare_SynchronizeRightClass(Partner(node));
    EXPECT_TRUE(Left->Compare_ClassIdenticalWith(Right.get()));
    TW_Borlex* list = Left->GetChildObject(KeyedList);
    EXPECT_EQ(list->GetLastCollectionItem()->SortID, list->Count());
    EXPECT_EQ(RightList(KeyedList)->Count(), 3); // the caption and two items
    // The node for c remains in the left result as Same although its object has left Left. In the
    // right tree the counterpart is removed, which is why the count there falls to three.
    EXPECT_EQ(ItemStates(LeftList(KeyedList)), QStringList({u"a:Same"_s, u"b:Same"_s, u"c:Same"_s}));
    EXPECT_EQ(LeftNode()->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(RightNode()->Compare_GetCompareState(), ccmpst_SameClass);
    // Nothing points into the freed counterpart any more.
    ForEachObject(node, [](TW_Borlex* object) { EXPECT_EQ(Partner(object), nullptr); });
}

TEST_F(ObjectCompare, ObjectsOutsideCollectionsAreNeitherAddedNorRemoved)
{
    // A child of another class under the same ident: new on its side, missing on the other.
    Right->SetObject(PlainList, TW_Borlex::CreateRoot<TCmpTestKeyedSet>());
    Compare();
    // The missing child is appended behind the left node's own children, so it is the last item.
    TW_Borlex* missing = LeftNode()->GetLastCollectionItem();
    ASSERT_EQ(missing->Compare_GetCompareState(), ccmpst_MissingClass);
    missing->Compare_SynchronizeRightClass(Partner(missing));
    // The lists sit under fixed idents and are not collection items, so the call leaves the state
    // and the child of Left unchanged.
    EXPECT_EQ(missing->Compare_GetCompareState(), ccmpst_MissingClass);
    EXPECT_TRUE(Left->GetChildObject(PlainList)->InheritsFrom(TCmpTestPlainList::StaticClass()));

    // Two objects of different classes: the compared object itself has no parent to leave.
    auto item = TW_Borlex::CreateRoot<TCmpTestItem>();
    Left->Compare_CompareClasses(item.get(), LeftResult.get(), RightResult.get());
    // Results accumulate: the second comparison appends another node to each tree, which is why
    // the right one is read at index 1.
    ASSERT_EQ(LeftResult->Count(), 2);
    EXPECT_EQ(LeftNode()->Compare_GetCompareState(), ccmpst_NewClass);
    EXPECT_EQ(RightResult->CollectionItemClass(1)->Compare_GetCompareState(), ccmpst_NewClass);
    LeftNode()->Compare_SynchronizeRightClass(Partner(LeftNode()));
    EXPECT_EQ(LeftNode()->Compare_GetCompareState(), ccmpst_NewClass);
    // Neither object belongs to a collection it could be removed from, so both nodes stay, still
    // marked as new.
    EXPECT_EQ(RightResult->Count(), 2);
}

TEST_F(ObjectCompare, OtherStatesAndMissingLinksSynchroniseNothing)
{
    Compare();
    TW_Borlex* node = ItemAt(LeftList(KeyedList), 0);
    // A pair in the state Same offers nothing to transfer, and a null counterpart has to be
    // tolerated.
    node->Compare_SynchronizeRightClass(Partner(node));
    node->Compare_SynchronizeRightClass(nullptr);
    EXPECT_EQ(ItemAt(Left->GetChildObject(KeyedList), 0)->GetPVString(1), u"a"_s);
    EXPECT_TRUE(Left->Compare_ClassIdenticalWith(Right.get()));

    // A node without compare information.
    auto plain = TW_Borlex::CreateRoot<TCmpTestItem>();
    // A node without information answers Unknown and still allows details to be shown.
    EXPECT_EQ(plain->Compare_GetCompareState(), ccmpst_Unknown);
    EXPECT_TRUE(plain->Compare_CanShowDifferenceDetails());
    plain->Compare_SynchronizeRightClass(node);
    plain->Compare_AssignCompareRightClass(node);
    // The three items are the two properties and the detail from InitProperties; neither call has
    // added or removed one.
    EXPECT_EQ(plain->Count(), 3);
}

TEST_F(ObjectCompare, ClearingRemovesTheInformationOfAllDescendants)
{
    Compare();
    LeftNode()->Compare_BorlexCompareClear();
    ForEachObject(LeftNode(), [](TW_Borlex* object) { EXPECT_FALSE(object->Compare_HasCompareInfo()); });
    // Clearing covers the node and its descendants but does not follow the links into the other
    // result tree.
    EXPECT_TRUE(RightNode()->Compare_HasCompareInfo());
}

} // namespace ObjectCompareTestDetail
