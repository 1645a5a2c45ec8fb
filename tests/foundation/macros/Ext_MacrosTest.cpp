#include "foundation/text/Ext_Macros.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TBorlexStringList.h"

#include "TextTestPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExtMacros, ParseMacroToken)
{
    struct Case
    {
        QString Token;
        bool Ok;
        QString Name;
        QString Prefix;
        bool IsPercent;
        QString Condition;
        QString Unit;
        QString Format;
    };
    const Case cases[] = {
        {u"$%COND[#A#>0][m]DEPTH~cm[0.2]$"_s, true, u"DEPTH"_s, u"m"_s, false, u"$A$>0"_s, u"~cm"_s,
         u"0.2"_s},
        {u"$%NAME$"_s, true, u"NAME"_s, {}, true, {}, {}, {}},
        // A "~" in front does not start a unit, nor one right after "(".
        {u"$~X$"_s, true, u"~X"_s, {}, false, {}, {}, {}},
        {u"$VAL(~5)$"_s, true, u"VAL(~5)"_s, {}, false, {}, {}, {}},
        {u"$X~a~b$"_s, true, u"X~a"_s, {}, false, {}, u"~b"_s, {}},
        {u"$ DEPTH @MAX~x$"_s, true, u"DEPTH"_s, {}, false, {}, u"MAX~x"_s, {}},
        {u"$%cond[#A#=1]%V[x]$"_s, true, u"V"_s, {}, true, u"$A$=1"_s, {}, u"x"_s},
        {u"$%COND[[#X#]>0]DEPTH$"_s, true, u"DEPTH"_s, {}, false, u"[$X$]>0"_s, {}, {}},
        // An unbalanced condition stays in the name.
        {u"$%COND[A>0$"_s, true, u"COND[A>0"_s, {}, true, {}, {}, {}},
        {u"$VAL[>DS:1]$"_s, true, u"VAL[>DS:1]"_s, {}, false, {}, {}, {}},
        {u"$[a][b]N[c][d]$"_s, true, u"[b]N[c]"_s, u"a"_s, false, {}, {}, u"d"_s},
        {u"$NAME[0.2$"_s, true, u"NAME[0.2"_s, {}, false, {}, {}, {}},
        {u"$%COND[#A#>0]$"_s, false, {}, {}, false, u"$A$>0"_s, {}, {}},
        {u"$[m]$"_s, false, {}, u"m"_s, false, {}, {}, {}},
        {u"$ $"_s, false, {}, {}, false, {}, {}, {}},
        {u"$%$"_s, false, {}, {}, true, {}, {}, {}},
        {u"$$"_s, false, {}, {}, false, {}, {}, {}},
        {QString(), false, {}, {}, false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        TMacroTokenParts parts;
        parts.Name = u"old"_s;
        EXPECT_EQ(Ext_ParseMacroToken(c.Token, parts), c.Ok) << c.Token.toStdString();
        EXPECT_EQ(parts.Name, c.Name) << c.Token.toStdString();
        EXPECT_EQ(parts.Prefix, c.Prefix) << c.Token.toStdString();
        EXPECT_EQ(parts.IsPercent, c.IsPercent) << c.Token.toStdString();
        EXPECT_EQ(parts.Condition, c.Condition) << c.Token.toStdString();
        EXPECT_EQ(parts.Unit, c.Unit) << c.Token.toStdString();
        EXPECT_EQ(parts.Format, c.Format) << c.Token.toStdString();
    }
}

TEST(ExtMacros, SplitAtSign)
{
    struct Case
    {
        QString T;
        QString Name;
        QString Unit;
    };
    const Case cases[] = {
        {u"DEPTH @ m@x"_s, u"DEPTH"_s, u" m@x"_s},
        {u"DEPTH~cm"_s, u"DEPTH"_s, u"~cm"_s},
        {u"~cm"_s, u"~cm"_s, {}},
        {u"F(~2)"_s, u"F(~2)"_s, {}},
        {u"F(-~)"_s, u"F(-~)"_s, {}},
        {u"F(+~)"_s, u"F(+~)"_s, {}},
        {u"F-~cm"_s, u"F-"_s, u"~cm"_s},
        {u"A@"_s, u"A"_s, {}},
        {u"PLAIN"_s, u"PLAIN"_s, {}},
    };
    for (const Case& c : cases) {
        QString t = c.T;
        QString unit = u"old"_s;
        Ext_SplitAtSign(t, unit);
        EXPECT_EQ(t, c.Name) << c.T.toStdString();
        EXPECT_EQ(unit, c.Unit) << c.T.toStdString();
    }
}

TEST(ExtMacros, ParseMacrosOptions)
{
    const QString text = u"a $LOC.DEPTH$ b $%V$ $T(1).X$ $%LCVALUE.1$ $$ $%COND[#A#>0]%P.Q[0.2]$ $open"_s;
    struct Case
    {
        bool Parse;
        bool WithDollars;
        bool WholeNames;
        QStringList Expected;
        QStringList Tables;
    };
    const Case cases[] = {
        {false,
         true,
         false,
         {u"$DEPTH$"_s, u"$%V$"_s, u"$X$"_s, u"$%LCVALUE.1$"_s, u"$Q[0.2]$"_s},
         {u"LOC"_s, u"T"_s, u"%COND[#A#>0]%P"_s}},
        {false,
         false,
         true,
         {u"LOC.DEPTH"_s, u"%V"_s, u"T(1).X"_s, u"%LCVALUE.1"_s, u"%COND[#A#>0]%P.Q[0.2]"_s},
         {}},
        // Parsed percent names keep their "%" and are never split.
        {true, false, false, {u"DEPTH"_s, u"%V"_s, u"X"_s, u"%LCVALUE.1"_s, u"%P.Q"_s}, {u"LOC"_s, u"T"_s}},
    };
    for (const Case& c : cases) {
        QStringList list{u"old"_s};
        QStringList tables{u"kept"_s};
        Ext_ParseMacros(text, list, &tables, c.Parse, c.WithDollars, c.WholeNames);
        EXPECT_EQ(list, c.Expected) << c.Parse << c.WithDollars << c.WholeNames;
        EXPECT_EQ(tables, QStringList{u"kept"_s} + c.Tables) << c.Parse << c.WithDollars << c.WholeNames;
    }

    QStringList list{u"old"_s};
    Ext_ParseMacros(QString(), list, nullptr, true, true, true);
    EXPECT_TRUE(list.isEmpty());
}

TEST(ExtMacros, ParseMacrosIntoStringList)
{
    TBorlexStringList list;
    list.SetSorted(true);
    list.Add(u"old"_s);
    TBorlexStringList tables;
    tables.SetSorted(true);
    Ext_ParseMacros(u"$B.Y$ $A.X$ $B.Y$"_s, list, &tables, false, false, false);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"X"_s, u"Y"_s}));
    EXPECT_EQ(tables.ToQStringList(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(list.UpdateCount(), 0);

    // A list that refuses duplicates raises, and its update bracket is closed all the same.
    list.SetDuplicates(dupError);
    EXPECT_THROW(Ext_ListMacros(u"$A$ $A$"_s, list), EBorlexError);
    EXPECT_EQ(list.UpdateCount(), 0);
}

TEST(ExtMacros, MacroNameLists)
{
    QStringList names{u"old"_s};
    Ext_AddMacroNames(u"$LOC.DEPTH$ $X$"_s, names, false);
    Ext_AddMacroNames(u"$LOC.DEPTH$"_s, names, true);
    EXPECT_EQ(names, (QStringList{u"old"_s, u"DEPTH"_s, u"X"_s, u"LOC.DEPTH"_s}));

    QStringList fields{u"X"_s};
    Ext_MacroFieldNames(u"$loc:depth$ $LOC:DEPTH$ $x$ $Smp.ä$"_s, fields);
    EXPECT_EQ(fields, (QStringList{u"X"_s, u"LOC.DEPTH"_s, u"SMP.ä"_s}));

    TBorlexStringList fieldList;
    Ext_MacroFieldNames(u"$loc:depth$ $LOC.DEPTH$"_s, fieldList);
    EXPECT_EQ(fieldList.ToQStringList(), (QStringList{u"LOC.DEPTH"_s}));

    const QString text = u"$LOC:DEPTH$ $loc:x$ $LA:Y$ $ABCD:Z$ $SMP:A$ $SMPX$"_s;
    QStringList prefixes;
    Ext_MacroTablePrefixes(text, prefixes);
    EXPECT_EQ(prefixes, (QStringList{u"LOC"_s, u"SMP"_s}));
    TBorlexStringList caseSensitive;
    caseSensitive.SetCaseSensitive(true);
    Ext_MacroTablePrefixes(text, caseSensitive);
    EXPECT_EQ(caseSensitive.ToQStringList(), (QStringList{u"LOC"_s, u"loc"_s, u"SMP"_s}));
}

TEST(ExtMacros, ReplaceMacrosFromList)
{
    const QStringList values{u"%FIXEDLINEVALUE=12.5"_s, u"DEPTH=3.25"_s, u"EMPTY="_s, u"LOC.X=7"_s};
    struct Case
    {
        QString Text;
        QString Expected;
    };
    const Case cases[] = {
        {u"Value: $%FIXEDLINEVALUE$ m\nat $%fixedlinevalue$"_s, u"Value: 12.5 mat 12.5"_s},
        // Formats and units belong to the token; a dotted name is looked up whole.
        {u"$DEPTH[0.2]$ / $depth~cm$ / $LOC.X$"_s, u"3.25 / 3.25 / 7"_s},
        {u"$EMPTY$ $UNKNOWN$ $%DEPTH$"_s, u"$EMPTY$ $UNKNOWN$ $%DEPTH$"_s},
        {u"no macros\r\n"_s, u"no macros\r"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ext_ReplaceMacrosFromList(c.Text, values), c.Expected) << c.Text.toStdString();
        EXPECT_EQ(Ext_ReplaceMacrosFromList(c.Text, TBorlexStringList(values)), c.Expected)
            << c.Text.toStdString();
    }
}

TEST(ExtMacros, IsDollarMacro)
{
    const std::pair<QString, bool> cases[] = {
        {u"$A$"_s, true}, {u"$$"_s, true}, {u"$A$B$"_s, false}, {u"A$B$"_s, false},
        {u"$A"_s, false}, {u"$"_s, false}, {QString(), false},
    };
    for (const auto& [t, expected] : cases)
        EXPECT_EQ(Ext_IsDollarMacro(t), expected) << t.toStdString();
}

TEST(ExtMacros, ReplaceDUMacro)
{
    struct Case
    {
        QString Text;
        QString Metric;
        QString Imperial;
    };
    const Case cases[] = {
        {u"Depth [$%du:m_ft$]"_s, u"Depth [m]"_s, u"Depth [ft]"_s},
        {u"$%DU:kN/m2$"_s, u"kN/m2"_s, u"kN/m2"_s},
        {u"$%du:m_ft$$"_s, u"m"_s, u"ft"_s},
        {u"$%du:a_b_c$"_s, u"a"_s, u"b_c"_s},
        // The match runs to the last "$" of the line.
        {u"x $%du:m_ft$ y $z$"_s, u"x m"_s, u"x ft$ y $z"_s},
        // One macro per call.
        {u"$%du:m_ft$\n$%du:cm_in$"_s, u"m\n$%du:cm_in$"_s, u"ft\n$%du:cm_in$"_s},
        {u"plain $%U$"_s, u"plain $%U$"_s, u"plain $%U$"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ext_ReplaceDUMacro(c.Text, true), c.Metric) << c.Text.toStdString();
        EXPECT_EQ(Ext_ReplaceDUMacro(c.Text, false), c.Imperial) << c.Text.toStdString();
    }
}

TEST(ExtMacros, MatchedBracketContent)
{
    struct Case
    {
        QString Text;
        QChar Open;
        QChar Close;
        int Position;
        QString Content;
    };
    const Case cases[] = {
        {u"a[b[c]d]e[f]"_s, u'[', u']', 2, u"b[c]d"_s},
        {u"[]"_s, u'[', u']', 1, {}},
        {u"(a)(b)"_s, u'(', u')', 1, u"a"_s},
        {u"a]b[c"_s, u'[', u']', -1, {}},
        {u"a[b[c]"_s, u'[', u']', -1, {}},
        {QString(), u'[', u']', -1, {}},
    };
    for (const Case& c : cases) {
        QString content = u"old"_s;
        EXPECT_EQ(Ext_MatchedBracketContent(c.Text, c.Open, c.Close, content), c.Position)
            << c.Text.toStdString();
        EXPECT_EQ(content, c.Content) << c.Text.toStdString();
    }
}
