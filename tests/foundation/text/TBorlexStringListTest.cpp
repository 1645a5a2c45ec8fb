/*
 * Pins down a string list that can be sorted, filter duplicates, carry an object per line and be
 * read as name=value pairs or as one text. Most checks compare the whole content through
 * ToQStringList, so a line at a wrong place is noticed as well as a missing one. The sort state,
 * the duplicate rule and the case setting work together: they decide where Add puts a line and
 * whether it is taken at all.
 */
#include "foundation/text/TBorlexStringList.h"

#include "foundation/errors/EBorlexError.h"

#include "TextTestPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Returns an empty list that is already sorted, so each later Add looks for its place and applies
// the duplicate rule instead of appending.
TBorlexStringList SortedList(TBorlexDuplicates duplicates, bool caseSensitive)
{
    TBorlexStringList list;
    list.SetDuplicates(duplicates);
    list.SetCaseSensitive(caseSensitive);
    list.SetSorted(true);
    return list;
}

} // namespace

TEST(BorlexStringList, UnsortedListKeepsOrderAndDuplicates)
{
    TBorlexStringList list;
    EXPECT_EQ(list.Add(u"b"_s), 0);
    EXPECT_EQ(list.Add(u"a"_s), 1);
    EXPECT_EQ(list.Add(u"b"_s), 2);
    list.Insert(0, u"c"_s);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"c"_s, u"b"_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(list.IndexOf(u"B"_s), 1); // ignores case by default
    EXPECT_EQ(list.IndexOf(u"x"_s), -1);
    list.Delete(1);
    EXPECT_EQ(list[1], u"a"_s);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(BorlexStringList, SortedListByDuplicateRule)
{
    struct Case
    {
        TBorlexDuplicates duplicates;
        bool caseSensitive;
        QStringList expected;
    };
    const Case cases[] = {
        {dupIgnore, false, {u"a"_s, u"b"_s, u"c"_s}},
        {dupIgnore, true, {u"A"_s, u"a"_s, u"b"_s, u"c"_s}},
        {dupAccept, false, {u"a"_s, u"A"_s, u"a"_s, u"b"_s, u"c"_s}},
    };
    // The lines arrive as b, a, c, A, a. Ignoring case, A and the last a repeat the first a and
    // are dropped. With case only the last a is dropped, and A (65) sorts before a (97). With
    // dupAccept all five stay.
    for (const Case& c : cases) {
        TBorlexStringList list = SortedList(c.duplicates, c.caseSensitive);
        for (const QString& text : {u"b"_s, u"a"_s, u"c"_s, u"A"_s, u"a"_s})
            list.Add(text);
        EXPECT_EQ(list.ToQStringList(), c.expected) << c.duplicates << c.caseSensitive;
    }

    TBorlexStringList ignore = SortedList(dupIgnore, false);
    ignore.Add(u"b"_s);
    ignore.Add(u"d"_s);
    EXPECT_EQ(ignore.Add(u"B"_s), 0); // the existing line, and the list did not grow
    EXPECT_EQ(ignore.Count(), 2);
    EXPECT_EQ(ignore.Add(u"c"_s), 1);

    // A refused line raises and leaves the list as it was.
    TBorlexStringList error = SortedList(dupError, false);
    error.Add(u"a"_s);
    EXPECT_THROW(error.Add(u"A"_s), EBorlexError);
    EXPECT_EQ(error.Count(), 1);
}

TEST(BorlexStringList, FindAndFolding)
{
    TBorlexStringList list = SortedList(dupIgnore, false);
    list.AddStrings(QStringList{u"c"_s, u"a"_s, u"_"_s, u"\u00e4"_s});
    // A-Z fold to upper case: "_" sorts after the letters, "ä" after everything ASCII.
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"a"_s, u"c"_s, u"_"_s, u"\u00e4"_s}));
    // On a miss Find returns the place where the line would go: B belongs between a and c, at 1.
    // On a hit it is the line's own index, here also 1, so only the result tells the two apart.
    int index = -1;
    EXPECT_FALSE(list.Find(u"B"_s, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(list.Find(u"C"_s, index));
    EXPECT_EQ(index, 1);
    // Ä is not folded to the stored ä, because letters outside ASCII are compared as they are.
    EXPECT_EQ(list.IndexOf(u"\u00c4"_s), -1);

    const std::unique_ptr<TBorlexStringList> sorted = Ext_CreateSortedList();
    EXPECT_TRUE(sorted->Sorted());
    EXPECT_TRUE(sorted->CaseSensitive());
    EXPECT_EQ(sorted->Duplicates(), dupIgnore);
    // The second b is dropped, while B counts as a line of its own and sorts before the small
    // letters.
    for (const QString& text : {u"b"_s, u"B"_s, u"a"_s, u"b"_s})
        sorted->Add(text);
    EXPECT_EQ(sorted->ToQStringList(), (QStringList{u"B"_s, u"a"_s, u"b"_s}));
}

TEST(BorlexStringList, ObjectsMoveWithTheirLines)
{
    int first = 1;
    int second = 2;
    // The objects are addresses of local variables, so the list must not delete them.
    TBorlexStringList list;
    list.AddObject(u"b"_s, &second);
    list.AddObject(u"a"_s, &first);
    list.Add(u"c"_s);
    list.SetSorted(true);
    EXPECT_EQ(list.Objects(0), &first);
    EXPECT_EQ(list.Objects(1), &second);
    EXPECT_EQ(list.Objects(2), nullptr);
    EXPECT_EQ(list.IndexOfObject(&second), 1);

    list.SetSorted(false);
    // Move takes a out of a, b, c and puts it back at index 2, which gives b, c, a. Sorting is
    // switched off first, as the order is now set by hand.
    list.Move(0, 2);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"b"_s, u"c"_s, u"a"_s}));
    list.Exchange(0, 1);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(list.Objects(2), &first);
}

TEST(BorlexStringList, BadIndexesAndSortedEditsRaise)
{
    TBorlexStringList list(QStringList{u"a"_s});
    // With one line, index 1 is already past the end for reading, and an Insert at 2 would leave a
    // gap.
    EXPECT_THROW(list.Strings(1), EBorlexError);
    EXPECT_THROW(list.Delete(-1), EBorlexError);
    EXPECT_THROW(list.Insert(2, u"x"_s), EBorlexError);
    EXPECT_THROW(list.Objects(5), EBorlexError);
    // In a sorted list the text decides the place, so writing at a chosen index is refused. The
    // last check shows that none of the failed calls changed the list.
    list.SetSorted(true);
    EXPECT_THROW(list.Insert(0, u"x"_s), EBorlexError);
    EXPECT_THROW(list.SetString(0, u"x"_s), EBorlexError);
    EXPECT_EQ(list.ToQStringList(), QStringList{u"a"_s});
}

TEST(BorlexStringList, NameValueView)
{
    // The first "=" ends the name, so "Other=a=b" has the value "a=b". A line without "=" has an
    // empty name and is not found by name.
    TBorlexStringList list(QStringList{u"plain"_s, u"Key=1"_s, u"Other=a=b"_s});
    EXPECT_EQ(list.IndexOfName(u"KEY"_s), 1);
    EXPECT_EQ(list.IndexOfName(u"plain"_s), -1);
    EXPECT_EQ(list.Names(0), QString());
    EXPECT_EQ(list.Names(2), u"Other"_s);
    EXPECT_EQ(list.ValueFromIndex(2), u"a=b"_s);
    EXPECT_EQ(list.Values(u"other"_s), u"a=b"_s);
    EXPECT_EQ(list.Values(u"missing"_s), QString());

    // A known name gets its whole line replaced, so "Key=1" becomes "key=3" in the caller's
    // spelling. An unknown name is appended, and an empty value removes the line.
    list.SetValue(u"key"_s, u"3"_s);
    list.SetValue(u"New"_s, u"x"_s);
    list.SetValue(u"OTHER"_s, QString());
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"plain"_s, u"key=3"_s, u"New=x"_s}));
}

TEST(BorlexStringList, TextWithCrLfLines)
{
    TBorlexStringList list(QStringList{u"a"_s, u"b"_s});
    EXPECT_EQ(list.Text(), u"a\r\nb\r\n"_s);

    struct Case
    {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {u"a\r\nb\r\n"_s, {u"a"_s, u"b"_s}},
        {u"a\nb\rc\r\n\r\nd"_s, {u"a"_s, u"b"_s, u"c"_s, QString(), u"d"_s}},
        {QString(), {}},
        {u"\r\n"_s, {QString()}},
    };
    // The same list is filled again and again, so SetText has to replace the old lines. A line end
    // closes a line and does not open another: "\r\n" is one empty line, while an empty text has
    // none.
    for (const Case& c : cases) {
        list.SetText(c.text);
        EXPECT_EQ(list.ToQStringList(), c.lines) << c.text.toStdString();
    }

    // SetText obeys the sort order and the duplicate rule too: B is dropped as a repeat of b.
    TBorlexStringList sorted = SortedList(dupIgnore, false);
    sorted.SetText(u"b\r\na\r\nB\r\n"_s);
    EXPECT_EQ(sorted.Text(), u"a\r\nb\r\n"_s);
}

TEST(BorlexStringList, UpdateCounterNests)
{
    TBorlexStringList list;
    list.BeginUpdate();
    list.BeginUpdate();
    EXPECT_EQ(list.UpdateCount(), 2);
    list.EndUpdate();
    list.EndUpdate();
    // One call more than there were BeginUpdate calls: the counter stays at 0 and does not become
    // -1.
    list.EndUpdate();
    EXPECT_EQ(list.UpdateCount(), 0);
}
