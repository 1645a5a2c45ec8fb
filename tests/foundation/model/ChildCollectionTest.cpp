#include "BorlexTestSupport.h"
#include "TestClasses.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ChildCollection : public ::testing::Test
{
protected:
    TTestRegistry Classes;
    std::unique_ptr<TTestItems> Items = TW_Borlex::CreateRoot<TTestItems>();

    void Fill(std::initializer_list<const char16_t*> names)
    {
        int32_t id = 0;
        for (const char16_t* name : names) {
            TTestItem* item = Items->AddClassToCollection<TTestItem>();
            item->SetPVString(1, QString::fromUtf16(name));
            item->SetPVInt32(2, ++id);
        }
    }
    // "name:id:SortID" of every item in order.
    QStringList State() const
    {
        QStringList state;
        for (const auto& item : *Items) {
            const TW_Borlex* child = item->AsBorlex();
            state.append(child->GetPVString(1) + u':' + QString::number(child->GetPVInt32(2)) + u':' +
                         QString::number(child->SortID));
        }
        return state;
    }
};

TEST_F(ChildCollection, SortingKeepsTheDocumentedOrderOfEqualKeys)
{
    Fill({u"2", u"1", u"2"});
    Items->SortUp(false);
    EXPECT_EQ(State(), QStringList({u"1:2:1"_s, u"2:3:2"_s, u"2:1:3"_s}));

    Items->FreeAll();
    Fill({u"1", u"2", u"3"});
    Items->SortDown(false);
    EXPECT_EQ(State(), QStringList({u"3:3:3"_s, u"2:2:2"_s, u"1:1:1"_s}));

    Items->FreeAll();
    Fill({u"b", u"A", u"a"});
    Items->SortUp(true);
    EXPECT_EQ(State(), QStringList({u"a:3:1"_s, u"A:2:2"_s, u"b:1:3"_s}));
    qsizetype index = -1;
    EXPECT_TRUE(Items->Search(TWVariant(u"B"_s), index, true));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(Items->Search(TWVariant(u"0"_s), index, true));
    EXPECT_EQ(index, 0);

    Items->SortDownByValue(2, false);
    EXPECT_EQ(State(), QStringList({u"a:3:3"_s, u"A:2:2"_s, u"b:1:1"_s}));
}

TEST_F(ChildCollection, SortingKeepsValuesInFrontAndOrdersTheChildrenBehindThem)
{
    // An item's own values lie between its children: they move to the front in their order.
    auto owner = TW_Borlex::CreateRoot<TTestItem>();
    std::vector<TW_Object*> values;
    for (const auto& item : *owner)
        values.push_back(item.get());
    const auto addChild = [&](const char16_t* name, qsizetype at) {
        auto child = TW_Borlex::CreateChild<TTestItem>(owner.get());
        child->SetPVString(1, QString::fromUtf16(name));
        owner->AtInsert(at, std::move(child));
    };
    addChild(u"c", 0);
    addChild(u"a", 2);
    addChild(u"b", owner->Count());
    addChild(u"a", 1);
    for (const bool descending : {false, true}) {
        if (descending)
            owner->SortDown(false);
        else
            owner->SortUp(false);
        ASSERT_EQ(owner->Count(), qsizetype(values.size()) + 4);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(owner->At(qsizetype(i)), values[i]);
        QStringList children;
        for (qsizetype i = qsizetype(values.size()); i < owner->Count(); ++i) {
            const TW_Borlex* child = owner->At(i)->AsBorlex();
            children.append(child->GetPVString(1) + u':' + QString::number(child->SortID));
        }
        EXPECT_EQ(children, descending ? QStringList({u"c:4"_s, u"b:3"_s, u"a:2"_s, u"a:1"_s})
                                       : QStringList({u"a:1"_s, u"a:2"_s, u"b:3"_s, u"c:4"_s}));
    }
}

TEST_F(ChildCollection, SortingByAnUnsortableKindFailsWithoutLosingItems)
{
    Fill({u"a", u"b"});
    try {
        Items->SortUpByValue(3, false);
        ADD_FAILURE() << "sorted by a 16-bit value";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), u"TW_OBJ: Variant Sort VarType undefined"_s);
    }
    EXPECT_EQ(State(), QStringList({u"a:1:1"_s, u"b:2:2"_s}));
}

TEST_F(ChildCollection, ExchangeListMovesItemsBeforeTheDestination)
{
    struct Case
    {
        qsizetype Destination;
        std::vector<qsizetype> Moves;
        bool Result;
        const char* Order;
        qsizetype MovedIndex;
    } cases[] = {
        {1, {3, 4}, true, "ADEBC", 1}, {9, {0}, true, "BCDEA", 4},  {2, {2}, false, "ABCDE", -1},
        {-1, {1}, false, "ABCDE", -1}, {1, {}, false, "ABCDE", -1},
    };
    for (const Case& c : cases) {
        Items->FreeAll();
        Fill({u"A", u"B", u"C", u"D", u"E"});
        qsizetype moved = -1;
        EXPECT_EQ(Items->ExchangeList(c.Destination, c.Moves, moved), c.Result);
        QString order;
        for (const auto& item : *Items)
            order += item->AsBorlex()->GetPVString(1);
        EXPECT_EQ(order, QString::fromLatin1(c.Order));
        EXPECT_EQ(moved, c.MovedIndex);
    }
}

TEST_F(ChildCollection, FreeIdsUniqueNamesAndIdChecks)
{
    struct IdCase
    {
        std::vector<int32_t> Ids;
        int32_t Unique, Next;
    } cases[] = {{{1, 2, 4}, 3, 5}, {{2, 3}, 1, 4}, {{}, 1, 1}};
    for (const IdCase& c : cases) {
        Items->FreeAll();
        for (int32_t id : c.Ids)
            Items->AddClassToCollection<TTestItem>()->SetPVInt32(2, id);
        EXPECT_EQ(Items->NeedUniqueCollectionItemID(2), c.Unique);
        EXPECT_EQ(Items->NeedNextFreeCollectionItemID(2), c.Next);
    }
    Items->FreeAll();
    for (int32_t id : {1, 2, 4})
        Items->AddClassToCollection<TTestItem>()->SetPVInt32(2, id);
    EXPECT_TRUE(Items->CheckCollectionItemIDs(2, u" 2, ,4"_s));
    EXPECT_FALSE(Items->CheckCollectionItemIDs(2, u"2,3"_s));
    EXPECT_FALSE(Items->CheckCollectionItemIDs(2, u"2,x"_s));

    Items->FreeAll();
    Fill({u"A", u"a", u"A"});
    QString duplicate;
    EXPECT_TRUE(Items->CollectionItemsHasDuplicateName(1, duplicate, false));
    EXPECT_EQ(duplicate, u"A"_s);
    EXPECT_EQ(Items->CheckUniqueStringProperty(1), u"a: a\r\nA: A\r\n"_s);
    Items->NeedUniqueCollectionItemNames();
    EXPECT_EQ(Items->GetCollectionPropertyNames(1), QStringList({u"A"_s, u"a (1)"_s, u"A (2)"_s}));
    EXPECT_FALSE(Items->CollectionItemsHasDuplicateName(1, duplicate, true));
    EXPECT_EQ(Items->GetCollectionItemIDList(2).first(), u"A [1]"_s);
}

TEST_F(ChildCollection, LookupsAndNavigation)
{
    Fill({u"Alpha", u"beta", u"Gamma"});
    EXPECT_EQ(Items->CollectionItemIndexByName(u"BETA"_s, true), 1);
    EXPECT_EQ(Items->CollectionItemIndexByName(u"BETA"_s, false), -1);
    EXPECT_EQ(Items->CollectionClassItemIndexByValue(2, TWVariant::FromByte(3)), 2);
    EXPECT_EQ(Items->CollectionClassItemUserClassnameByValue(2, TWVariant(2)), u"beta"_s);
    EXPECT_EQ(Items->CollectionClassItemBestMatch(u"amm"_s, false)->GetPVString(1), u"Gamma"_s);
    EXPECT_EQ(Items->CollectionClassItemBestMatch(u"Betta"_s, true)->GetPVString(1), u"beta"_s);
    EXPECT_EQ(Items->CountChildClasses(TW_Borlex::StaticClass()), 3);
    TW_Borlex* second = Items->CollectionItemClass(1);
    EXPECT_EQ(second->CollectionIndex(), 1);
    EXPECT_EQ(second->NextElement(), Items->At(2));
    EXPECT_TRUE(Items->CollectionItemClass(2)->IsLastCollectionItem());
    EXPECT_EQ(Items->CollectionItemClass(7), nullptr);

    TW_Borlex* inserted = Items->InsertClassToCollection(0, TTestItem::StaticClass());
    EXPECT_EQ(Items->At(0), inserted);
    EXPECT_EQ(inserted->SortID, 1);
    second->RemoveFromCollection();
    EXPECT_EQ(Items->Count(), 3);
    EXPECT_EQ(State().last(), u"Gamma:3:3"_s);
    Items->RemoveCollectionClassItemByValue(2, TWVariant(1));
    EXPECT_EQ(Items->Count(), 2);
}

TEST_F(ChildCollection, LoadedCollectionsNumberTheirItemsAndMoveBetweenParents)
{
    Fill({u"a", u"b", u"c"});
    auto loaded = TW_Borlex::CreateRoot<TTestItems>();
    loaded->LoadFromBytes(Items->SaveToBytes());
    EXPECT_EQ(loaded->Count(), 3);
    EXPECT_EQ(loaded->CollectionItemClass(2)->SortID, 3);
    EXPECT_EQ(loaded->CollectionItemClass(2)->ParentBorlex(), loaded.get());

    auto target = TW_Borlex::CreateRoot<TTestItems>();
    target->MoveCollectionItems(loaded.get());
    EXPECT_EQ(loaded->Count(), 0);
    EXPECT_EQ(target->Count(), 3);
    EXPECT_EQ(target->CollectionItemClass(0)->ParentBorlex(), target.get());
    target->MoveCollectionItemFrom(Items.get(), qsizetype(0));
    EXPECT_EQ(target->Count(), 4);
    EXPECT_EQ(Items->Count(), 2);
    target->AddCollectionClassItemsNoDuplicateByProperty(Items.get(), 1);
    EXPECT_EQ(target->Count(), 4) << "b and c are there already";
}

} // namespace
