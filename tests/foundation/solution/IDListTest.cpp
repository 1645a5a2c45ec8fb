/*
 * Checks a list of 32-bit ids stored as property items: how it is filled from text and turned back
 * into it, edited by value and by index, saved and loaded, and which layout object it takes its
 * list view from. Several cases begin with a throwaway id such as 99, so that a call which should
 * replace the contents is told apart from one that adds to them. The list-view case builds a small
 * tree of test classes under a registry of its own.
 */
#include "BorlexTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexIntegerCollection.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace IDListTestDetail {

std::unique_ptr<TWClass_IDList> ListOf(const std::vector<uint32_t>& ids)
{
    auto list = TW_Borlex::CreateRoot<TWClass_IDList>();
    list->AddIDs(ids);
    return list;
}

// Stand-ins for the layout classes an id list takes its list view from; each shows itself.
class TSolutionTestLayoutGroup : public TW_Borlex
{
    BORLEX_CLASS(TSolutionTestLayoutGroup)
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override { collector.push_back(this); }
};

class TSolutionTestLayoutReport : public TW_Borlex
{
    BORLEX_CLASS(TSolutionTestLayoutReport)
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override { collector.push_back(this); }
};

BORLEX_CLASS_IMPL(TSolutionTestLayoutGroup, TW_Borlex)
BORLEX_CLASS_IMPL(TSolutionTestLayoutReport, TW_Borlex)

// The real numbers of the layout group and report, with the id list itself.
class TLayoutTestRegistry
{
public:
    TLayoutTestRegistry() : Scope(Registry)
    {
        Registry.RegisterBorlexClass(TWClass_IDList::StaticClass(), 207);
        Registry.RegisterBorlexClass(TSolutionTestLayoutGroup::StaticClass(), 213);
        Registry.RegisterBorlexClass(TSolutionTestLayoutReport::StaticClass(), 214);
    }
    // Declared before Scope: members are built in this order and destroyed in reverse, so the
    // registry exists before Scope receives it and outlives it.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
};

template <class T> T* AddChild(TW_Borlex* parent)
{
    std::unique_ptr<T> child = TW_Borlex::CreateChild<T>(parent);
    // Taken before the move, since the parent owns the child afterwards; the pointer is valid only
    // while the child lives there.
    T* placed = child.get();
    parent->Insert(std::move(child));
    return placed;
}

} // namespace IDListTestDetail

using namespace IDListTestDetail;

TEST(IDList, SeparatedIDs)
{
    // Blanks around a part and empty parts are ignored. Ids are unsigned 32-bit values, so with
    // IgnoreExceptions -1 and 4294967296 drop out, while 4294967295 is the largest that fits; $10
    // is hexadecimal for 16. Sorting goes by number: 7 comes before 16, which text order would
    // turn round.
    struct Case
    {
        QString Text;
        bool Sort;
        bool IgnoreExceptions;
        QString Expected;
    } cases[] = {
        {u" 3; 1;;;2 "_s, true, false, u"1;2;3"_s},
        {u" 3; 1;;;2 "_s, false, false, u"3;1;2"_s},
        {u"1;x;2"_s, false, true, u"1;2"_s},
        {u"7;-1;4294967296;$10"_s, true, true, u"7;16"_s},
        {u"4294967295;0"_s, false, false, u"4294967295;0"_s},
        {QString(), true, false, QString()},
        {u" ; "_s, false, false, QString()},
    };
    for (const Case& c : cases) {
        auto list = ListOf({99});
        list->SetSeparatedIDs(c.Text, u';', c.Sort, c.IgnoreExceptions);
        EXPECT_EQ(list->GetSeparatedIDs(u';'), c.Expected) << c.Text.toStdString();
    }
}

TEST(IDList, BadPartRaisesAfterTheIDsBeforeIt)
{
    auto list = ListOf({99});
    EXPECT_EQ(ErrorNumberOf([&] { list->SetSeparatedIDs(u"1;x;2"_s, u';', true, false); }), 0);
    // The list is not put back: 99 is gone, 1 stays, and the 2 after the bad part is not taken in.
    EXPECT_EQ(list->GetSeparatedIDs(u','), u"1"_s);
}

TEST(IDList, EditingByValueAndIndex)
{
    auto list = ListOf({5, 7, 5});
    EXPECT_TRUE(list->DeleteID(5));
    EXPECT_EQ(list->GetSeparatedIDs(u','), u"7,5"_s) << "only the first occurrence goes";
    EXPECT_FALSE(list->DeleteID(9));

    EXPECT_FALSE(list->AddNotExistingID(7));
    EXPECT_TRUE(list->AddNotExistingID(8));
    list->AtInsertID(0, 1);
    // Index -1 appends, so 9 goes behind 8. The indexes -2 and 6 below raise and leave the five
    // ids as they are.
    list->AtInsertID(-1, 9);
    EXPECT_EQ(list->GetSeparatedIDs(u','), u"1,7,5,8,9"_s);
    EXPECT_THROW(list->AtInsertID(6, 2), EBorlexError);
    EXPECT_THROW(list->AtInsertID(-2, 2), EBorlexError);
    EXPECT_EQ(list->Count(), 5);

    EXPECT_EQ(list->IndexOfID(5), 2);
    EXPECT_EQ(list->IndexOfID(6), -1);
    EXPECT_TRUE(list->HasID(9));
    EXPECT_FALSE(list->HasID(6));
    EXPECT_EQ(list->GetID(3), 8u);
    EXPECT_THROW(list->GetID(5), EBorlexError);

    // The new value is above the signed 32-bit range and must stay positive. Unlike GetID, a bad
    // index raises nothing here and returns false.
    EXPECT_TRUE(list->SetIDValueAt(4, 4000000000u));
    EXPECT_FALSE(list->SetIDValueAt(5, 3));
    EXPECT_FALSE(list->SetIDValueAt(-1, 3));
    EXPECT_EQ(list->GetSeparatedIDs(u','), u"1,7,5,8,4000000000"_s);
}

TEST(IDList, StringAndIntegerLists)
{
    auto list = ListOf({99});
    TBorlexStringList lines(QStringList{u"12"_s, u"abc"_s, u" 3 "_s, QString(), u"1.5"_s, u"0"_s});
    // Lines that are no whole number are skipped without an error, blanks are trimmed, and 0
    // counts as an id.
    list->SetIDsFromList(lines);
    EXPECT_EQ(list->GetSeparatedIDs(u','), u"12,3,0"_s);

    TBorlexStringList out(QStringList{u"old"_s});
    // Replaces the old line, whereas CopyIds below adds behind the -4 already there.
    list->GetIDsToList(out);
    EXPECT_EQ(out.ToQStringList(), (QStringList{u"12"_s, u"3"_s, u"0"_s}));

    TBorlexIntegerCollection numbers;
    numbers.Add(-4);
    list->CopyIds(numbers);
    EXPECT_EQ(numbers.GetAsString(u','), u"-4,12,3,0"_s);

    EXPECT_TRUE(ListOf({})->GetSeparatedIDs(u';').isEmpty());
}

TEST(IDList, StoredAsWord32ValuesInListOrder)
{
    auto list = ListOf({3, 4000000000u, 1});
    EXPECT_EQ(list->CollectionPropertyClass(), &TW_PropertyWord32::StaticClass());
    for (const auto& item : list->Items()) {
        ASSERT_NE(item->AsProperty(), nullptr);
        EXPECT_TRUE(item->InheritsFrom(TW_PropertyWord32::StaticClass()));
        EXPECT_EQ(item->Ident(), 0);
    }
    auto loaded = ListOf({77});
    loaded->LoadFromBytes(list->SaveToBytes());
    EXPECT_EQ(loaded->GetSeparatedIDs(u','), u"3,4000000000,1"_s);

    TTW_ClipboardInfo info;
    // Set to other values first, so the checks show that the call clears them.
    info.ClipboardInfo = TClipInsertOption::tclpo_AddItems;
    info.ItemsChangeMsg = 5;
    list->GetClipboardInfo(&TWClass_IDList::StaticClass(), info);
    EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions());
    EXPECT_EQ(info.ItemsChangeMsg, 0);
    EXPECT_TRUE(info.ItemClassName.isEmpty());
}

TEST(IDList, ListViewShowsTheNearestLayoutGroupElseReport)
{
    // Declared first, so the classes are registered before the objects are created and the
    // registry is destroyed after them.
    TLayoutTestRegistry classes;
    auto report = TW_Borlex::CreateRoot<TSolutionTestLayoutReport>();
    auto* group = AddChild<TSolutionTestLayoutGroup>(report.get());
    auto* plain = AddChild<TW_Borlex>(group);
    auto* inGroup = AddChild<TWClass_IDList>(plain);
    auto* inReport = AddChild<TWClass_IDList>(report.get());
    auto loose = TW_Borlex::CreateRoot<TWClass_IDList>();
    loose->AddID(1);

    std::vector<TW_Object*> shown;
    // The search goes up through the parents: plain is passed over, and group, being nearer, wins
    // over report.
    inGroup->ListViewUI_AddClasses(shown);
    EXPECT_EQ(shown, std::vector<TW_Object*>{group});
    shown.clear();
    // Here group is a sibling and not a parent, so the report answers.
    inReport->ListViewUI_AddClasses(shown);
    EXPECT_EQ(shown, std::vector<TW_Object*>{report.get()});
    shown.clear();
    // Without such a parent nothing is added, even though the list holds an id.
    loose->ListViewUI_AddClasses(shown);
    EXPECT_TRUE(shown.empty());
}
