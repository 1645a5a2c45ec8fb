#include "TestClasses.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// The order a sorter leaves (the children's ids), or the error it raised.
struct SortOutcome
{
    QList<int32_t> Order;
    QString Error;
    bool operator==(const SortOutcome& other) const { return Order == other.Order && Error == other.Error; }
};

std::ostream& operator<<(std::ostream& out, const SortOutcome& outcome)
{
    for (int32_t id : outcome.Order)
        out << id << ' ';
    return out << outcome.Error.toStdString();
}

template <class Fill>
SortOutcome Outcome(TW_BorlexSortByValue& sorter, const std::vector<TW_Borlex*>& children, Fill fill)
{
    SortOutcome outcome;
    try {
        fill();
    } catch (const EBorlexError& e) {
        outcome.Error = e.Message();
    }
    for (const TW_Borlex* child : sorter)
        outcome.Order.append(int32_t(std::find(children.begin(), children.end(), child) - children.begin()));
    return outcome;
}

// Children with a sort value under ident 1: texts, numbers or both mixed.
std::unique_ptr<TTestAnyCollection> Children(std::mt19937& random, int kinds, int count)
{
    auto collection = TW_Borlex::CreateRoot<TTestAnyCollection>();
    for (int i = 0; i < count; ++i) {
        const uint32_t n = random() % 12;
        const bool number = kinds == 1 || (kinds == 2 && random() % 2 == 0);
        // A byte object carries a number under ident 1, an item a text.
        TW_Borlex* child = number ? collection->AddClassToCollection(TTestByteObject::StaticClass())
                                  : collection->AddClassToCollection(TTestItem::StaticClass());
        if (number)
            child->SetPVByte(1, uint8_t(n));
        else
            child->SetPVString(1, (n % 2 ? u"k"_s : u"K"_s) + QString::number(n));
    }
    return collection;
}

TEST(SortedInsertion, InsertAllOrdersOrFailsExactlyAsInsertingOneAtATime)
{
    TTestRegistry classes;
    std::mt19937 random(1217);
    for (int round = 0; round < 120; ++round) {
        const int kinds = round % 3; // 0 texts, 1 numbers, 2 mixed
        const bool ignoreCase = round % 2 == 0;
        const auto collection = Children(random, kinds, int(random() % 40));
        std::vector<TW_Borlex*> children;
        for (const auto& item : *collection) {
            if (TW_Borlex* child = item->AsBorlex(); child && child->Ident() == 0)
                children.push_back(child);
        }
        TW_BorlexSortByValue one(1, ignoreCase);
        TW_BorlexSortByValue all(1, ignoreCase);
        const SortOutcome expected = Outcome(one, children, [&] {
            for (TW_Borlex* child : children)
                one.Insert(child);
        });
        const SortOutcome actual = Outcome(all, children, [&] { all.InsertAll(children); });
        EXPECT_EQ(actual, expected) << "round " << round;
    }
}

TEST(SortedInsertion, WithoutDuplicatesTheFirstOfEqualKeysStays)
{
    TTestRegistry classes;
    auto collection = TW_Borlex::CreateRoot<TTestItems>();
    std::vector<TW_Borlex*> children;
    const char16_t* names[] = {u"b", u"a", u"B", u"c", u"a"};
    for (size_t i = 0; i < std::size(names); ++i) {
        TW_Borlex* child = collection->AddClassToCollection<TTestItem>();
        child->SetPVString(1, QString::fromUtf16(names[i]));
        child->SetPVInt32(2, int32_t(i));
        children.push_back(child);
    }
    // A non-owning list without duplicates, keyed by the name folded to capitals.
    class TByName : public TBorlexSortedObjectCollection<TW_Borlex>
    {
    public:
        TByName() : TBorlexSortedObjectCollection<TW_Borlex>(false, false) {}
        TWVariant KeyOf(const TW_Borlex* item) const override { return item->GetPropertyValue(1); }
        int Compare(const TWVariant& a, const TWVariant& b) const override { return CompareSortValues(a, b, true); }
        int KeyFamily(const TWVariant& key) const override { return SortValueFamily(key); }
    } byName;
    byName.Insert(children[3]); // "c" is there before
    EXPECT_EQ(byName.InsertAll(children), 2);
    QList<int32_t> order;
    for (const TW_Borlex* child : byName)
        order.append(child->GetPVInt32(2));
    EXPECT_EQ(order, QList<int32_t>({1, 0, 3}));
}

} // namespace
