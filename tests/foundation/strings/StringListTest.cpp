/*
 * Exercises a list of strings that also serves as a table of name=value pairs and as a set of
 * conditions. ListOf and ItemsOf carry plain string lists in and out, so that each test can
 * compare the whole content after a step. Several tests run a chain of changes on one list, which
 * makes the order of their steps part of the expected result. The registry test writes and reads
 * under a TRegistryFileScope, and its later steps build on what the earlier ones stored.
 */
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "../registry/RegistryTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace StringListTestDetail {

// The caller owns the list, which has no parent.
std::unique_ptr<TWClass_StringList> ListOf(const QStringList& items)
{
    auto list = TW_Borlex::CreateRoot<TWClass_StringList>();
    list->SetItems(TBorlexStringList(items));
    return list;
}

// Passing false keeps duplicates, so the result shows the items exactly as they stand in the list.
QStringList ItemsOf(const TWClass_StringList& list)
{
    TBorlexStringList items;
    list.GetItems(items, false);
    return items.ToQStringList();
}

} // namespace StringListTestDetail

using namespace StringListTestDetail;

// Text ends each item with CR LF, the last one included, and SetText must not turn that final
// break into an extra empty item. When reading, a lone LF or a lone CR separates items too. Empty
// text gives an empty list.
TEST(StringList, TextRoundTrip)
{
    auto list = ListOf({u"a"_s, u"b"_s});
    EXPECT_EQ(list->Text(), u"a\r\nb\r\n"_s);
    list->SetText(list->Text());
    EXPECT_EQ(ItemsOf(*list), (QStringList{u"a"_s, u"b"_s}));
    list->SetText(u"x\ny\rz"_s);
    EXPECT_EQ(ItemsOf(*list), (QStringList{u"x"_s, u"y"_s, u"z"_s}));
    list->SetText(QString());
    EXPECT_EQ(list->Count(), 0);
}

// An empty value and no value differ: QString() stores "K=", while std::nullopt removes the item.
// Names are matched without regard to case, so "K" finds the item stored as "k".
TEST(StringList, SetValueAndGetValue)
{
    auto list = TW_Borlex::CreateRoot<TWClass_StringList>();
    list->SetValue(u"k"_s, u"1"_s);
    EXPECT_EQ(ItemsOf(*list), QStringList{u"k=1"_s});
    EXPECT_EQ(list->GetValue(u"K"_s), u"1"_s);
    // The name given last is the one stored; an empty value is a value.
    list->SetValue(u"K"_s, QString());
    EXPECT_EQ(ItemsOf(*list), QStringList{u"K="_s});
    list->SetValue(u"k"_s, std::nullopt);
    EXPECT_EQ(list->Count(), 0);
    list->SetValue(u"k"_s, std::nullopt); // nothing to remove
    EXPECT_EQ(list->Count(), 0);
}

TEST(StringList, NameLookups)
{
    // Index 4 repeats the name of index 1 in upper case, so a lookup of "A" shows that the first
    // match wins. It returns index 1 and "b=c", not "second".
    auto list = ListOf({u"plain"_s, u"a=b=c"_s, u"=x"_s, u"\u00e4=1"_s, u"A=second"_s});
    struct Case
    {
        QString Name;
        qsizetype Index;
        QString Value;
    };
    const Case cases[] = {
        {u"A"_s, 1, u"b=c"_s},        // the first "=" splits; the first match wins
        {u"plain"_s, -1, QString()},  // an item without "=" has no name
        {QString(), 2, u"x"_s},       // an empty name
        {u"\u00c4"_s, -1, QString()}, // only A-Z fold
        {u"\u00e4"_s, 3, u"1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        EXPECT_EQ(list->IndexOfName(c.Name), c.Index);
        EXPECT_EQ(list->GetValue(c.Name), c.Value);
    }
    // Collects the names in list order. "plain" has no name and "=x" has an empty one, so both are
    // left out, while "a" and "A" are both kept.
    TBorlexStringList params;
    list->GetParamList(params);
    EXPECT_EQ(params.ToQStringList(), (QStringList{u"a"_s, u"\u00e4"_s, u"A"_s}));
    // A count of zero shows that updates begun on the target were also ended.
    EXPECT_EQ(params.UpdateCount(), 0);
}

// ConditionContains holds when each value of the type occurs within the tested text; ConditionOR
// needs one value that matches the whole text. Both ignore case, and both are true when the list
// has no item of that type. For "abc", the values "a" and "c" satisfy the first but not the
// second. "ABC" with "q" does the reverse, since "q" is not contained.
TEST(StringList, Conditions)
{
    struct Case
    {
        QStringList Items;
        QString Value;
        bool Contains;
        bool Or;
    };
    const Case cases[] = {
        {{u"T=a"_s, u"T=c"_s}, u"abc"_s, true, false},
        {{u"T=a"_s, u"T=d"_s}, u"abc"_s, false, false},
        {{u"U=x"_s}, u"abc"_s, true, true}, // no item of the type
        {{}, u"abc"_s, true, true},
        {{u"t=ABC"_s, u"T=q"_s}, u"abc"_s, false, true},
        {{u"T=B"_s}, u"abc"_s, true, false},
        // An item without "=" has the empty value, which is contained nowhere.
        {{u"T"_s}, u"abc"_s, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Items.join(u',').toStdString());
        auto list = ListOf(c.Items);
        EXPECT_EQ(list->ConditionContains(u"T"_s, c.Value), c.Contains);
        EXPECT_EQ(list->ConditionOR(u"T"_s, c.Value), c.Or);
    }
    auto list = ListOf({u"T=a"_s, u"X=b"_s, u"t"_s});
    TBorlexStringList conditions(QStringList{u"kept"_s});
    // The values are appended to what the target holds already. The result 3 is the target's new
    // size, not the 2 values added.
    EXPECT_EQ(list->GetConditionList(u"T"_s, conditions), 3);
    EXPECT_EQ(conditions.ToQStringList(), (QStringList{u"kept"_s, u"a"_s, QString()}));
}

TEST(StringList, ItemOperations)
{
    auto list = ListOf({u"a"_s, u"B"_s, u"b"_s});
    // The flag means ignore case: an exact search for "b" passes over "B" and gives 2, the other
    // stops at "B" and gives 1.
    EXPECT_EQ(list->IndexOfString(u"b"_s, false), 2);
    EXPECT_EQ(list->IndexOfString(u"b"_s, true), 1);
    EXPECT_FALSE(list->HasString(u"c"_s, true));
    // Replaces the first match only, which is "B" at index 1 when case is ignored. The "b" behind
    // it stays.
    list->ReplaceString(u"b"_s, u"c"_s, true);
    EXPECT_EQ(ItemsOf(*list), (QStringList{u"a"_s, u"c"_s, u"b"_s}));
    list->DeleteString(u"A"_s, false);
    EXPECT_EQ(list->Count(), 3);
    list->DeleteString(u"A"_s, true);
    list->AtInsertString(0, u"first"_s);
    // Index -1 appends. The list is now first, c, b, last.
    list->AtInsertString(-1, u"last"_s);
    list->SetString(1, u"C"_s);
    EXPECT_EQ(ItemsOf(*list), (QStringList{u"first"_s, u"C"_s, u"b"_s, u"last"_s}));
    // Four items have indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(list->GetString(4), EBorlexError);

    // With true, items already present are skipped, and here case counts: "b" is skipped, "B" is
    // added and "n" goes in once.
    list->AddItems(TBorlexStringList(QStringList{u"b"_s, u"B"_s, u"n"_s, u"n"_s}), true);
    EXPECT_EQ(ItemsOf(*list), (QStringList{u"first"_s, u"C"_s, u"b"_s, u"last"_s, u"B"_s, u"n"_s}));
    TBorlexStringList collected(QStringList{u"c"_s});
    list->GetItems(collected, true); // the target's own case setting: "C" is already there
    EXPECT_EQ(collected.ToQStringList(), (QStringList{u"c"_s, u"first"_s, u"b"_s, u"last"_s, u"n"_s}));
}

TEST(StringList, NamesAndListViewItems)
{
    auto list = ListOf({u"a"_s, u"b"_s});
    EXPECT_TRUE(list->GetUserClassName().isEmpty());
    EXPECT_EQ(list->ClassImageIndex(), 0);
    std::vector<TW_Object*> collected;
    list->ListViewUI_AddClasses(collected);
    // Ends the test on a wrong size, before index 1 is used.
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[1]->AsProperty()->GetVariantValue().ToString(), u"b"_s);

    // Below an object type the list holds the type's tables.
    auto objectType = TW_ClassRegistry::Current().CreateClassByNumber(818);
    list->SetParentBorlex(objectType.get());
    EXPECT_EQ(list->ClassImageIndex(), 476);
    EXPECT_EQ(list->GetUserClassName(), LocalizedString(1946));
    // The object type is declared later and so destroyed before the list. Without this step the
    // list would be left with a pointer to a destroyed parent.
    list->SetParentBorlex(nullptr);
}

TEST(StringList, RegistryRoundTrip)
{
    TRegistryFileScope registry;
    auto list = ListOf({u"one"_s, u"k=v"_s, u"three"_s});
    list->REGWriteStrings(u"Test"_s, u"Lists\\Recent"_s);
    // Starts with an item of its own to show that reading replaces the content instead of adding
    // to it.
    auto read = ListOf({u"old"_s});
    read->REGReadStrings(u"Test"_s, u"Lists\\Recent"_s);
    EXPECT_EQ(ItemsOf(*read), ItemsOf(*list));

    // Writing erases what a longer list left behind.
    ListOf({u"only"_s})->REGWriteStrings(u"Test"_s, u"Lists\\Recent"_s);
    read->REGReadStrings(u"Test"_s, u"Lists\\Recent"_s);
    EXPECT_EQ(ItemsOf(*read), QStringList{u"only"_s});

    // At most 100 items come back.
    QStringList many;
    for (int i = 0; i < 120; ++i)
        many.append(QString::number(i));
    ListOf(many)->REGWriteStrings(u"Test"_s, u"Lists\\Many"_s);
    read->REGReadStrings(u"Test"_s, u"Lists\\Many"_s);
    // Of the 120 items written, "0" to "99" come back, so the limit keeps the start of the list.
    EXPECT_EQ(ItemsOf(*read), many.mid(0, 100));

    // The list still holds 100 items here, so a count of 0 shows that a missing key empties it.
    read->REGReadStrings(u"Test"_s, u"Lists\\Missing"_s);
    EXPECT_EQ(read->Count(), 0);
}
