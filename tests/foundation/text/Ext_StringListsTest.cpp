#include "foundation/text/Ext_StringLists.h"

#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/TBorlexStringList.h"

#include "TextTestPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExtStringLists, SplitToStrings)
{
    struct Case
    {
        QString t;
        QString separators;
        int highIndex;
        bool trim;
        bool skipEmpty;
        QStringList expected;
    };
    const Case cases[] = {
        {u"a;;b;"_s, u";"_s, 0, true, false, {u"a"_s, QString(), u"b"_s, QString()}},
        {u"a;;b;"_s, u";"_s, 0, true, true, {u"a"_s, u"b"_s}},
        {u" a ; b "_s, u";"_s, 0, true, false, {u"a"_s, u"b"_s}},
        {u" a ; b "_s, u";"_s, 0, false, false, {u" a "_s, u" b "_s}},
        {u" ; "_s, u";"_s, 0, true, true, {}},
        {QString(), u";"_s, 0, false, false, {}},
        {u";"_s, u";"_s, 0, false, false, {QString(), QString()}},
        {u"a,b;c"_s, u",;"_s, 1, false, false, {u"a"_s, u"b"_s, u"c"_s}},
        {u"a,b;c"_s, u",;"_s, 0, false, false, {u"a"_s, u"b;c"_s}},
    };
    for (const Case& c : cases) {
        QStringList list{u"old"_s};
        const int count = Ext_SplitToStrings(c.t, c.separators, c.highIndex, c.trim, c.skipEmpty, list);
        EXPECT_EQ(list, c.expected) << c.t.toStdString();
        EXPECT_EQ(count, list.size());
    }
    QStringList list;
    EXPECT_EQ(Ext_SplitByChar(u"a;;b;"_s, u';', list, true, false), 4);
}

TEST(ExtStringLists, SplittingVariants)
{
    QStringList list{u"x"_s};
    Ext_AddSplitStrings(list, u"a; b"_s, u';', true, false);
    Ext_AddSplitStrings(list, QString(), u';', false, false);
    EXPECT_EQ(list, (QStringList{u"x"_s, u"a"_s, u"b"_s}));

    const std::unique_ptr<TBorlexStringList> sorted = Ext_CreateSortedList();
    Ext_AddSplitStrings(*sorted, u"b;a;b"_s, u';', false, false);
    EXPECT_EQ(sorted->ToQStringList(), (QStringList{u"a"_s, u"b"_s}));

    EXPECT_TRUE(Ext_HasSplitParts(u"a\r\n\r\n b \n"_s, &list));
    EXPECT_EQ(list, (QStringList{u"a"_s, u"b"_s}));
    EXPECT_FALSE(Ext_HasSplitParts(u" \r\n "_s));
    EXPECT_TRUE(Ext_HasSplitParts(u"x"_s));

    Ext_SplitCumulative(u"a;b;c"_s, u';', list);
    EXPECT_EQ(list, (QStringList{u"a"_s, u"a;b"_s, u"a;b;c"_s}));
    Ext_SplitCumulative(u"a;;c"_s, u';', list);
    EXPECT_EQ(list, (QStringList{u"a"_s, u"a;"_s, u"a;;c"_s}));

    struct ItemCase
    {
        QString t;
        int index;
        QString expected;
    };
    const ItemCase items[] = {
        {u"a;b;c"_s, 1, u"b"_s},   {u"a; b"_s, 1, u" b"_s},   {u"a;b"_s, 2, QString()},
        {u"a;b"_s, -1, QString()}, {QString(), 0, QString()},
    };
    for (const ItemCase& c : items)
        EXPECT_EQ(Ext_SplitItem(c.t, u';', c.index), c.expected) << c.t.toStdString() << ' ' << c.index;
}

TEST(ExtStringLists, ReplaceDelimitedField)
{
    struct Case
    {
        QString t;
        int index;
        QString expected;
    };
    const Case cases[] = {
        {u"a;b"_s, 3, u"a;b;;x"_s}, {u"a;b;c"_s, 1, u"a;x;c"_s}, {u"a;b;"_s, 2, u"a;b;x"_s},
        {u"a;;c"_s, 1, u"a;x;c"_s}, {QString(), 0, u"x"_s},      {QString(), 2, u";;x"_s},
        {u"a;b"_s, -1, u"a;b"_s},   {u"a;b"_s, 2, u"a;b;x"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_ReplaceDelimitedField(c.t, u"x"_s, u';', c.index), c.expected)
            << c.t.toStdString() << ' ' << c.index;
}

TEST(ExtStringLists, JoiningTrimmingReversing)
{
    EXPECT_EQ(Ext_JoinNonEmptyLines(QStringList{u"a"_s, QString(), u" "_s, u"b"_s}, u", "_s), u"a,  , b"_s);

    QStringList lines{QString(), u"a"_s, u" "_s, QString(), u"\t"_s};
    Ext_TrimEmptyTailLines(lines);
    EXPECT_EQ(lines, (QStringList{QString(), u"a"_s}));

    QStringList reversed{u"a"_s, u"b"_s, u"c"_s};
    Ext_ReverseList(reversed);
    EXPECT_EQ(reversed, (QStringList{u"c"_s, u"b"_s, u"a"_s}));

    TBorlexStringList list(QStringList{u"a"_s, u"b"_s, u"c"_s, QString()});
    Ext_TrimEmptyTailLines(list);
    Ext_ReverseList(list);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(Ext_JoinNonEmptyLines(list, u"|"_s), u"c|b|a"_s);
}

TEST(ExtStringLists, NameValueLines)
{
    QStringList list{u"x"_s, u"A=1"_s, u"b=2"_s};
    EXPECT_EQ(Ext_IndexOfName(list, u"a"_s), 1);
    EXPECT_EQ(Ext_IndexOfName(list, u"x"_s), -1); // a line without "=" has no name
    EXPECT_EQ(Ext_ValueOfName(list, u"B"_s), u"2"_s);

    Ext_SetListValue(list, u"a"_s, u"3"_s);
    Ext_SetListValue(list, u"c"_s, QString());
    Ext_AppendNameValue(list, u"b"_s, u"4"_s);
    EXPECT_EQ(list, (QStringList{u"x"_s, u"a=3"_s, u"b=2"_s, u"c="_s, u"b=4"_s}));

    Ext_DeleteNamedLines(list, u"B"_s);
    EXPECT_EQ(list, (QStringList{u"x"_s, u"a=3"_s, u"c="_s}));

    const QStringList pairs{u"a=b=c"_s, u"plain"_s};
    EXPECT_EQ(Ext_NameOfListLine(pairs, 0), u"a=b"_s);
    EXPECT_EQ(Ext_ValueOfListLine(pairs, 0), u"c"_s);
    EXPECT_EQ(Ext_NameOfListLine(pairs, 1), QString());
    EXPECT_EQ(Ext_ValueOfListLine(pairs, 1), QString());
    EXPECT_EQ(Ext_ValueOfListLine(pairs, 5), QString());

    QStringList reduce{u"a=1"_s, u"b"_s, u"c=x=y"_s};
    Ext_ReduceToValues(reduce);
    EXPECT_EQ(reduce, (QStringList{u"1"_s, QString(), u"x=y"_s}));

    // A sorted list takes a changed line at its sorted place.
    TBorlexStringList sorted;
    sorted.SetSorted(true);
    sorted.Add(u"a=9"_s);
    sorted.Add(u"b=1"_s);
    Ext_SetListValue(sorted, u"a"_s, u"x"_s);
    Ext_SetListValue(sorted, u"0"_s, u"y"_s);
    EXPECT_EQ(sorted.ToQStringList(), (QStringList{u"0=y"_s, u"a=x"_s, u"b=1"_s}));
}

TEST(ExtStringLists, BooleanValues)
{
    const QStringList list{u"t=TRUE"_s, u"one=1"_s, u"f=False"_s, u"zero=0"_s, u"yes=yes"_s, u"e="_s};
    struct Case
    {
        const char* name;
        bool defaultValue;
        bool valueBool;
        bool boolValue;
        bool isFalse;
    };
    const Case cases[] = {
        {"t", false, true, true, false},    {"one", false, true, true, false},
        {"f", true, false, false, true},    {"zero", true, false, false, true},
        {"yes", false, false, true, false}, {"e", true, true, true, false},
        {"e", false, false, false, false},  {"missing", true, true, true, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(Ext_StringsValueBool(list, name, c.defaultValue), c.valueBool) << c.name;
        EXPECT_EQ(Ext_GetBoolValue(list, name, c.defaultValue), c.boolValue) << c.name;
        EXPECT_EQ(Ext_IsFalseValue(list, name), c.isFalse) << c.name;
    }
    const TBorlexStringList borlexList(list);
    EXPECT_TRUE(Ext_StringsValueBool(borlexList, u"T"_s, false));
    EXPECT_FALSE(Ext_GetBoolValue(borlexList, u"ZERO"_s, true));
    EXPECT_TRUE(Ext_IsFalseValue(borlexList, u"f"_s));
}

TEST(ExtStringLists, DelimitedPairs)
{
    const QString connection = u"Server=a; Database=b;;"_s;
    EXPECT_EQ(Ext_GetDelimitedValue(connection, u"DATABASE"_s, u';'), u"b"_s);
    EXPECT_EQ(Ext_GetDelimitedValue(connection, u"User"_s, u';'), QString());
    EXPECT_EQ(Ext_ValueOfDelimitedPairs(connection, u"server"_s, u';'), u"a"_s);
    EXPECT_EQ(Ext_ValueOfDelimitedPairs(QString(), u"server"_s, u';'), QString());
    EXPECT_EQ(Ext_SetValueInDelimitedText(connection, u"Database"_s, u"c"_s, u';'), u"Server=a;Database=c"_s);
    EXPECT_EQ(Ext_SetValueInDelimitedText(u"a=1"_s, u"b"_s, QString(), u';'), u"a=1;b="_s);
}

TEST(ExtStringLists, ListHelpers)
{
    ASSERT_EQ(SystemCodePage(), u"windows-1252"_s);
    EXPECT_EQ(Ext_StringListToVariantBytes(QStringList{u"a"_s, u"\u00e4"_s}), QByteArray("a\r\n\xE4\r\n"));
    EXPECT_EQ(Ext_StringListToVariantBytes(TBorlexStringList(QStringList{u"b"_s})), QByteArray("b\r\n"));
    EXPECT_TRUE(Ext_StringListToVariantBytes(QStringList()).isEmpty());

    QStringList target{u"x"_s};
    Ext_AddUniqueDotted(QStringList{u"T:F"_s, u"t:f"_s, u"X"_s, u"a.b"_s}, target);
    EXPECT_EQ(target, (QStringList{u"x"_s, u"T.F"_s, u"a.b"_s}));

    TBorlexStringList caseSensitive;
    caseSensitive.SetCaseSensitive(true);
    caseSensitive.Add(u"x"_s);
    Ext_AddUniqueDotted(TBorlexStringList(QStringList{u"X"_s, u"x"_s}), caseSensitive);
    EXPECT_EQ(caseSensitive.ToQStringList(), (QStringList{u"x"_s, u"X"_s}));

    struct QuoteCase
    {
        QString t;
        QStringList expected;
    };
    const QuoteCase quotes[] = {
        {u"name = 'a, b'"_s, {u"a, b"_s}},
        {u"'a', 'b', x"_s, {u"a"_s, u"b"_s, QString()}},
        {u"IN ('it''s', 'b')"_s, {u"s"_s, u"b"_s}},
    };
    for (const QuoteCase& c : quotes) {
        QStringList list;
        Ext_AddQuotedItems(c.t, list);
        EXPECT_EQ(list, c.expected) << c.t.toStdString();
    }
}

TEST(ExtStringLists, LineLookUps)
{
    const QStringList list{u"Depth [m]"_s,  u"Name\tx"_s, u"Code [12]"_s,
                           u"Depth [cm]"_s, u"3\tSand"_s, u"x\tGravel"_s};
    const TBorlexStringList borlexList(list);
    struct Case
    {
        const char* what;
        int got;
        int expected;
    };
    const Case cases[] = {
        {"exact", Ext_IndexOfExact(list, u"Name\tx"_s), 1},
        {"exact is case-sensitive", Ext_IndexOfExact(list, u"depth [m]"_s), -1},
        {"line name", Ext_IndexOfLineName(list, u"Depth"_s, true), 0},
        {"line name ignoring case", Ext_IndexOfLineName(list, u"DEPTH"_s, false), 0},
        {"line name case-sensitive", Ext_IndexOfLineName(list, u"DEPTH"_s, true), -1},
        {"line name before tab", Ext_IndexOfLineName(list, u"Name"_s, true), 1},
        {"line name empty", Ext_IndexOfLineName(list, QString(), true), -1},
        {"line name empty list", Ext_IndexOfLineName(QStringList(), u"Depth"_s, true), -1},
        {"bracket name", Ext_IndexOfBracketName(list, u"cm"_s), 3},
        {"bracket name empty", Ext_IndexOfBracketName(list, QString()), -1},
        {"bracket number", Ext_IndexOfBracketNumber(list, 12), 2},
        {"bracket number -1 finds nothing", Ext_IndexOfBracketNumber(list, -1), -1},
        {"numbered text", Ext_IndexOfNumberedText(list, u"Sand"_s), 4},
        {"numbered text without number", Ext_IndexOfNumberedText(list, u"Gravel"_s), 5},
        {"numbered text empty", Ext_IndexOfNumberedText(list, QString()), -1},
        {"string list exact", Ext_IndexOfExact(borlexList, u"Code [12]"_s), 2},
        {"string list line name", Ext_IndexOfLineName(borlexList, u"code"_s, false), 2},
        {"string list bracket name", Ext_IndexOfBracketName(borlexList, u"m"_s), 0},
        {"string list bracket number", Ext_IndexOfBracketNumber(borlexList, 12), 2},
        {"string list numbered text", Ext_IndexOfNumberedText(borlexList, u"Sand"_s), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;

    struct SplitCase
    {
        QString line;
        int number;
        QString text;
    };
    const SplitCase splits[] = {
        {u"3\tSand"_s, 3, u"Sand"_s},
        {u"x\tGravel"_s, -1, u"Gravel"_s},
        {u"plain"_s, -1, u"plain"_s},
        {u"12\ta\tb"_s, 12, u"a\tb"_s},
    };
    for (const SplitCase& c : splits) {
        int number = 0;
        QString text;
        Ext_SplitNumberAndText(c.line, number, text);
        EXPECT_EQ(number, c.number) << c.line.toStdString();
        EXPECT_EQ(text, c.text) << c.line.toStdString();
    }
}
