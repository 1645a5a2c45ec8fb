// Copies and moves whose source and target lie in one object tree. The faults they guard against
// (reading freed items, copying without end) show under the address sanitizer of the test build.
#include "TestClasses.h"

#include "foundation/errors/EBorlexError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CopyWithinTreeTest {

class CopyWithinTree : public ::testing::Test
{
protected:
    TTestRegistry Classes;

    // A collection named by Word32 value 1, with items added below parent.
    static TTestAnyCollection* AddCollection(TW_Borlex* parent, uint32_t name)
    {
        auto* collection =
            static_cast<TTestAnyCollection*>(parent->AddClassToCollection(TTestAnyCollection::StaticClass()));
        collection->SetPVWord32(1, name);
        return collection;
    }

    static TTestItem* AddItem(TW_Borlex* parent, const QString& name)
    {
        auto* item = static_cast<TTestItem*>(parent->AddClassToCollection(TTestItem::StaticClass()));
        item->SetPVString(1, name);
        return item;
    }

    // The n-th collection item (ident 0) of an object; its properties and declared children are
    // items of its list as well.
    static TW_Borlex* Item(const TW_Borlex* object, int n)
    {
        for (const auto& entry : object->Items()) {
            TW_Borlex* child = entry->AsBorlex();
            if (child && child->Ident() == 0 && n-- == 0)
                return child;
        }
        ADD_FAILURE() << "no item " << n;
        return nullptr;
    }

    // The collection items of an object as nested text: "name(children)".
    static QString Shape(const TW_Borlex* object)
    {
        QStringList parts;
        for (const auto& entry : object->Items()) {
            const TW_Borlex* child = entry->AsBorlex();
            if (!child || child->Ident() != 0)
                continue;
            EXPECT_EQ(child->ParentBorlex(), object);
            QString part = child->InheritsFrom(TTestItem::StaticClass())
                               ? child->GetPVString(1)
                               : QString::number(child->GetPVWord32(1));
            const QString inner = Shape(child);
            if (!inner.isEmpty())
                part += u'(' + inner + u')';
            parts.append(part);
        }
        return parts.join(u',');
    }

    // root 1 ( 2 ( a, 3 ( b ) ), c )
    std::unique_ptr<TTestAnyCollection> MakeTree()
    {
        auto root = TW_Borlex::CreateRoot<TTestAnyCollection>();
        root->SetPVWord32(1, 1);
        TTestAnyCollection* two = AddCollection(root.get(), 2);
        AddItem(two, u"a"_s);
        AddItem(AddCollection(two, 3), u"b"_s);
        AddItem(root.get(), u"c"_s);
        return root;
    }
};

TEST_F(CopyWithinTree, AssigningFromOwnSubtreeCopiesTheSourceFirst)
{
    auto root = MakeTree();
    TW_Borlex* two = Item(root.get(), 0);
    TW_Borlex* three = Item(two, 1);
    root->AssignClass(three);
    EXPECT_EQ(root->GetPVWord32(1), 3u);
    EXPECT_EQ(Shape(root.get()), u"b"_s);

    // Deeper than one level, and a child object that is not a collection item (ident 4).
    root = MakeTree();
    two = Item(root.get(), 0);
    two->AssignClass(Item(Item(two, 1), 0));
    EXPECT_EQ(two->GetPVString(1), u"b"_s);

    root = MakeTree();
    root->GetChildObject(4)->SetPVByte(1, 9);
    Item(root.get(), 0)->AssignClass(root.get());
    EXPECT_EQ(Shape(root.get()), u"1(2(a,3(b)),c),c"_s);
    EXPECT_EQ(Item(root.get(), 0)->GetChildObject(4)->GetPVByte(1), 9);
}

TEST_F(CopyWithinTree, CopyingACollectionIntoItselfAddsItsFormerContent)
{
    auto root = MakeTree();
    root->AddClassCopyToCollection(root.get());
    EXPECT_EQ(Shape(root.get()), u"2(a,3(b)),c,1(2(a,3(b)),c)"_s);

    root = MakeTree();
    TW_Borlex* three = Item(Item(root.get(), 0), 1);
    three->InsertClassCopyToCollection(0, root.get());
    EXPECT_EQ(Shape(root.get()), u"2(a,3(1(2(a,3(b)),c),b)),c"_s);

    // An item of the collection as source needs no detour but must still come out whole.
    root = MakeTree();
    root->AddClassCopyToCollection(Item(root.get(), 0));
    EXPECT_EQ(Shape(root.get()), u"2(a,3(b)),c,2(a,3(b))"_s);
}

TEST_F(CopyWithinTree, CopyingMatchesIntoAnEnclosingTarget)
{
    auto root = MakeTree();
    TW_Borlex* two = Item(root.get(), 0);
    two->CollectionGetCollectionByValue(1, TWVariant(u"a"_s), root.get());
    EXPECT_EQ(Shape(root.get()), u"a"_s);
}

TEST_F(CopyWithinTree, MovingItemsOfOwnItemTakesThemBeforeFreeing)
{
    auto root = MakeTree();
    root->MoveCollectionItems(Item(root.get(), 0));
    EXPECT_EQ(Shape(root.get()), u"a,3(b)"_s);

    root = MakeTree();
    root->MoveCollectionItems(Item(Item(root.get(), 0), 1));
    EXPECT_EQ(Shape(root.get()), u"b"_s);
}

TEST_F(CopyWithinTree, MovingAnEnclosingObjectIsRefused)
{
    auto root = MakeTree();
    TW_Borlex* two = Item(root.get(), 0);
    TW_Borlex* three = Item(two, 1);
    const QString before = Shape(root.get());
    EXPECT_THROW(three->MoveCollectionItems(root.get()), EBorlexError);
    EXPECT_THROW(three->MoveCollectionClassItems(two), EBorlexError);
    EXPECT_THROW(three->MoveCollectionItemFrom(root.get(), two), EBorlexError);
    EXPECT_EQ(Shape(root.get()), before);
}

TEST_F(CopyWithinTree, RemovingByValueFreesAfterTheListIsConsistent)
{
    auto items = TW_Borlex::CreateRoot<TTestAnyCollection>();
    for (const char16_t* name : {u"x", u"keep", u"x", u"x", u"keep"}) {
        auto* item = static_cast<TTestItem*>(items->AddClassToCollection(TTestWatchedItem::StaticClass()));
        item->SetPVString(1, QString::fromUtf16(name));
    }
    TTestWatchedItem::FreedInConsistentList().clear();
    items->RemoveCollectionClassItemByValue(1, TWVariant(u"x"_s));
    EXPECT_EQ(Shape(items.get()), u"keep,keep"_s);
    EXPECT_EQ(TTestWatchedItem::FreedInConsistentList(), std::vector<bool>({true, true, true}));
    // Freed here, not while the collection itself is being destroyed.
    items->FreeAll();
    TTestWatchedItem::FreedInConsistentList().clear();
}

} // namespace CopyWithinTreeTest
