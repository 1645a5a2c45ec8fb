/*
 * Pins down how unit text becomes a tree: precedence and grouping, symbols that contain operator
 * characters, parent links, and the code, position and reason left in the protocol when parsing
 * fails. Most tests go through one helper that reduces the result to text, with the caller's
 * protocol carrying the error details. The last two tests feed in extreme nesting and random text,
 * where the parser must still stop with a position.
 */
#include "UnitTestCatalogue.h"

#include "TextTestPrinters.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/units/TAffineFunction.h"
#include "foundation/units/TNodeBase.h"
#include "foundation/units/TNodeMathEnv.h"
#include "foundation/units/TNodeParser.h"
#include "foundation/units/TUnit.h"
#include "foundation/units/TUnitConversionProtocol.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace TNodeParserTestDetail {

// The tree's text, or "nil" with the protocol's position.
QString ParsedText(const QString& text, TUnitConversionProtocol& protocol)
{
    // The tree ends with this call and just its text survives; the protocol belongs to the caller,
    // who reads code and position from it afterwards.
    TNodeMathEnv env(UnitTestCatalogue());
    const std::unique_ptr<TNodeBase> node = TNodeBase::Parse(text, env, protocol);
    return node ? node->ToString() : u"nil"_s;
}

} // namespace TNodeParserTestDetail

using namespace TNodeParserTestDetail;

TEST(TNodeParser, TreeShapes)
{
    const TWFormatSettingsScope dotSettings{TWFormatSettings()};
    struct Case
    {
        const char16_t* text;
        const char16_t* tree;
    };
    // In "a+b*c^2^a*b+c" the powers bind first as (c^2)^a, then the products as (b*...)*b, and the
    // two sums group from the left. Brackets leave no node of their own, and blanks are skipped
    // even between a function name and its arguments.
    const Case cases[] = {
        // Equal precedence groups from the left; higher precedence binds first.
        {u"a*b/c", u"TDivision(TProduct(a, b), c)"},
        {u"a/b*c", u"TProduct(TDivision(a, b), c)"},
        {u"1+2*3*4", u"TSum(1, TProduct(TProduct(2, 3), 4))"},
        {u"2^3^2", u"TPower(TPower(2, 3), 2)"},
        {u"a+b^2*c", u"TSum(a, TProduct(TPower(b, 2), c))"},
        {u"a^2*b+c", u"TSum(TProduct(TPower(a, 2), b), c)"},
        {u"a*b^2+c*a", u"TSum(TProduct(a, TPower(b, 2)), TProduct(c, a))"},
        {u"a+b*c^2^a*b+c", u"TSum(TSum(a, TProduct(TProduct(b, TPower(TPower(c, 2), a)), b)), c)"},
        {u"a*(b+c)", u"TProduct(a, TSum(b, c))"},
        {u"(a*b)^2", u"TPower(TProduct(a, b), 2)"},
        {u"((a))", u"a"},
        {u"  a *\tb  ", u"TProduct(a, b)"},
        {u"1E3*m", u"TProduct(1000, m)"},
        {u".5*m", u"TProduct(0.5, m)"},
        {u"MakeAffine(273.15, 1)*K", u"TProduct(TAffineFunction(273.15, 1), K)"},
        {u"MakeAffine (1,2)", u"TAffineFunction(1, 2)"},
        {u"MakeAffine((1),2*a)", u"TAffineFunction(1, TProduct(2, a))"},
        {u"MakeAffine(1,2,3)", u"TAffineFunction(1, 2, 3)"},
        // A symbol with operator characters is taken whole when it is the whole text.
        {u"km/h", u"km/h"},
        {u"2*km/h", u"TDivision(TProduct(2, km), h)"},
        // ... unless its rule is that text itself.
        {u"mi/h", u"TDivision(mi, h)"},
    };
    for (const Case& c : cases) {
        // A new protocol for each row keeps the outcome of one text from passing as that of the
        // next.
        TUnitConversionProtocol protocol;
        EXPECT_EQ(ParsedText(QString::fromUtf16(c.text), protocol), QString::fromUtf16(c.tree))
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(protocol.Code, TUnitConversionResult::Success);
    }
}

// Parsing stores the rule as plain text and does not expand it. The cast would give null if "km/h"
// had been split into a division.
TEST(TNodeParser, UnitsCarryTheirRules)
{
    TNodeMathEnv env(UnitTestCatalogue());
    TUnitConversionProtocol protocol;
    const std::unique_ptr<TNodeBase> node = TNodeBase::Parse(u"km/h"_s, env, protocol);
    const auto* unit = dynamic_cast<const TUnit*>(node.get());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->UnitName(), u"km/h"_s);
    EXPECT_EQ(unit->Expression(), u"1000*m/(3600*s)"_s);
}

TEST(TNodeParser, ParentsAreSet)
{
    TNodeMathEnv env(UnitTestCatalogue());
    TUnitConversionProtocol protocol;
    const std::unique_ptr<TNodeBase> root = TNodeBase::Parse(u"a*b/MakeAffine(1,c^2)"_s, env, protocol);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), nullptr);
    // Every node below the root is its parent's child.
    std::vector<const TNodeBase*> pending{root.get()};
    int visited = 0;
    while (!pending.empty()) {
        const TNodeBase* node = pending.back();
        pending.pop_back();
        ++visited;
        for (const auto& child : node->Children()) {
            EXPECT_EQ(child->Parent(), node);
            pending.push_back(child.get());
        }
    }
    // Division, product, a, b, the function, 1, the power, c and 2 make nine nodes. The count
    // catches a tree with lost children, which the parent checks alone would accept.
    EXPECT_EQ(visited, 9);
}

TEST(TNodeParser, SyntaxErrorsGiveThePosition)
{
    struct Case
    {
        const char16_t* text;
        int position; // 1-based
    };
    // The position names the character where a usable operand or operator was expected. "m*" fails
    // at 3, one past its end. An operand that is no symbol or number is reported at its start, so
    // "m m" gives 1. An unclosed bracket is reported where it opens: in "MakeAffine(1,2" that is
    // 11, after the ten letters of the name.
    const Case cases[] = {
        {u"m*", 3},              // operator at the end
        {u"m m", 1},             // "m m" is no operand
        {u"m-1", 2},             // no minus operator
        {u"-1", 1},              // no sign either
        {u"m^-1", 3},            //
        {u"", 1},                //
        {u"   ", 4},             //
        {u"*m", 1},              //
        {u"m)", 2},              // an operator is missing
        {u"(m", 1},              // the bracket is not closed
        {u"2*(m+)", 6},          // operator at the end of the bracketed range
        {u"xyz*m", 1},           // unknown symbol
        {u"m*xyz", 3},           //
        {u"1e", 1},              // not a complete number
        {u"1.2.3", 1},           //
        {u"makeaffine(1,2)", 1}, // function names are case-sensitive
        {u"MakeAffine*2", 1},    // a function needs its arguments
        {u"MakeAffine(1,2", 11}, // unclosed argument list
        {u"MakeAffine(1,)", 14}, // empty argument
        {u"MakeAffine((1,2),3)", 12},
        {u"m,s", 2},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        TUnitConversionProtocol protocol;
        EXPECT_EQ(ParsedText(text, protocol), u"nil"_s) << text.toStdString();
        EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedParsing) << text.toStdString();
        EXPECT_EQ(protocol.PositionHint, c.position) << text.toStdString();
        // Term holds the complete text, not the failing piece, so that the position can be applied
        // to it.
        EXPECT_EQ(protocol.Term, text);
    }
}

TEST(TNodeParser, SyntaxErrorReasonQuotesTheRest)
{
    TUnitConversionProtocol protocol;
    // The reason quotes the text from the failing position on: "km*m-1" stops at 5, which leaves
    // "-1". After "m*" nothing is left, hence the empty quotes. The second parse replaces the
    // reason of the first.
    ParsedText(u"km*m-1"_s, protocol);
    EXPECT_EQ(protocol.Reason, u"Literal oder Literal und Operator erwartet, '-1' erhalten."_s);
    ParsedText(u"m*"_s, protocol);
    EXPECT_EQ(protocol.Reason, u"Literal oder Literal und Operator erwartet, '' erhalten."_s);
}

TEST(TNodeParser, NestingIsLimited)
{
    const int limit = TNodeParser::MaxNodeDepth;
    const auto nested = [](int levels) -> QString {
        return QString(levels, u'(') + u"m"_s + QString(levels, u')');
    };
    // Products group from the left, so each further operator puts the tree one level deeper even
    // without brackets.
    const auto chain = [](int operators) -> QString {
        QString text = u"m"_s;
        for (int i = 0; i < operators; ++i)
            text += u"*m"_s;
        return text;
    };
    struct Case
    {
        QString text;
        int position; // 0: parses
    };
    // Brackets, operators and function calls all use up depth. In nested text the bracket one too
    // many is at limit + 1. In a chain operator number k sits at 2*k, so the first refused one is
    // at 2*limit. The argument of MakeAffine starts at 12 and has one level less, so its bracket
    // number limit fails at 12 + limit - 1. Much longer texts give the same positions, which shows
    // that parsing stops at the limit.
    const Case cases[] = {
        {nested(limit), 0},
        {nested(limit + 1), limit + 1},
        {nested(20000), limit + 1},
        {QString(200000, u'('), 1},
        {chain(limit - 1), 0},
        {chain(limit), 2 * limit},
        {chain(100000), 2 * limit},
        {u"MakeAffine("_s + nested(limit - 1) + u",1)"_s, 0},
        {u"MakeAffine("_s + nested(limit) + u",1)"_s, 12 + limit - 1},
    };
    for (const Case& c : cases) {
        TUnitConversionProtocol protocol;
        const QString tree = ParsedText(c.text, protocol);
        // The texts reach 200000 characters, so messages quote just their beginning.
        EXPECT_EQ(tree == u"nil"_s, c.position != 0) << c.text.left(40).toStdString();
        EXPECT_EQ(protocol.PositionHint, c.position) << c.text.left(40).toStdString();
    }
}

TEST(TNodeParser, ArbitraryTextNeverCrashes)
{
    // Fragments of valid and broken expressions, glued at random: every text either parses or
    // fails at a position inside it (or just after its end).
    const QString fragments[] = {u"m"_s, u"km"_s,   u"("_s,           u")"_s,    u"*"_s, u"/"_s, u"+"_s,
                                 u"^"_s, u","_s,    u"-"_s,           u" "_s,    u"2"_s, u"."_s, u"E"_s,
                                 u"1"_s, u"km/h"_s, u"MakeAffine("_s, u"degC"_s, u"x"_s};
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(1140);
    std::uniform_int_distribution<int> pick(0, int(std::size(fragments)) - 1);
    // Length 0 is included: the empty text has to fail at position 1, which is its size plus one.
    std::uniform_int_distribution<int> length(0, 24);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += fragments[pick(random)];
        TUnitConversionProtocol protocol;
        // Text that parses needs no further check, as getting this far without a crash is already
        // part of the test.
        if (ParsedText(text, protocol) == u"nil"_s) {
            EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedParsing);
            EXPECT_GE(protocol.PositionHint, 1);
            EXPECT_LE(protocol.PositionHint, text.size() + 1) << text.toStdString();
        }
    }
}
