/*
 * Checks expression trees at the level of single nodes: the arithmetic and text of affine maps,
 * structural comparison, pattern nodes that remember what they matched, and the two rewriting
 * steps, flattening and normalising. Trees come from text through helpers that set up an
 * environment on the shared test catalogue, and most results are compared as ToString text. That
 * text follows the current format settings, so tests that print fractions install a settings scope
 * first.
 */
#include "UnitTestCatalogue.h"

#include "TextTestPrinters.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TAlias.h"
#include "foundation/units/TConstant.h"
#include "foundation/units/TNodeBase.h"
#include "foundation/units/TNodeMathEnv.h"
#include "foundation/units/TPower.h"
#include "foundation/units/TProduct.h"
#include "foundation/units/TSum.h"
#include "foundation/units/TUnit.h"
#include "foundation/units/TUnitConversionProtocol.h"
#include "foundation/units/TWildcard.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TNodeBaseTestDetail {

// Environment and protocol end with this call, so callers use the tree after both are gone and get
// no error position; text that does not parse gives null.
std::unique_ptr<TNodeBase> ParseOf(const QString& text)
{
    TNodeMathEnv env(UnitTestCatalogue());
    TUnitConversionProtocol protocol;
    return TNodeBase::Parse(text, env, protocol);
}

// Parses and normalises in one environment. Normalize takes the tree over, so only its result may
// be used afterwards; a row that fails to parse shows up as a mismatch with "nil".
QString NormalizedText(const QString& text)
{
    TNodeMathEnv env(UnitTestCatalogue());
    TUnitConversionProtocol protocol;
    std::unique_ptr<TNodeBase> node = TNodeBase::Parse(text, env, protocol);
    if (!node)
        return u"nil"_s;
    return TNodeBase::Normalize(std::move(node), env, protocol)->ToString();
}

} // namespace TNodeBaseTestDetail

using namespace TNodeBaseTestDetail;

TEST(TAffineConstant, MapsComposeAndInvert)
{
    struct Case
    {
        double offset, factor;           // first map
        double otherOffset, otherFactor; // second map
        double x;
    };
    // The offset is added before the factor applies. Third row: -5 becomes (-5+1)*2 = -8, then
    // (-8+3)*4 = -20.
    const Case cases[] = {
        {273.15, 1, 0, 1000, 20},
        {459.67, 5.0 / 9.0, -273.15, 1, 98.6},
        {1, 2, 3, 4, -5},
        {0, 0.001, 10, 1, 7},
    };
    for (const Case& c : cases) {
        const TAffineConstant first(c.offset, c.factor);
        const TAffineConstant second(c.otherOffset, c.otherFactor);
        EXPECT_DOUBLE_EQ(first.Transform(c.x), (c.x + c.offset) * c.factor);

        // Multiply appends the second map to the first. For the third row the single equivalent
        // map is x->(x+2.5)*8, which also takes -5 to -20.
        TAffineConstant composed(c.offset, c.factor);
        composed.Multiply(second);
        EXPECT_NEAR(composed.Transform(c.x), second.Transform(first.Transform(c.x)), 1e-9);

        // Inverting has to change the offset too: (x+1)*2 becomes (x-2)*0.5, which takes -8 back
        // to -5. A factor of 0 would have no inverse, so the table holds none.
        TAffineConstant inverse(c.offset, c.factor);
        inverse.Invert();
        EXPECT_NEAR(inverse.Transform(first.Transform(c.x)), c.x, 1e-9);
    }
}

TEST(TAffineConstant, Text)
{
    const TWFormatSettingsScope dotSettings{TWFormatSettings()};
    struct Case
    {
        double offset, factor;
        const char16_t* text;
    };
    // A zero offset and a factor of 1 are left out of the text, and a negative offset supplies its
    // own sign instead of "+-".
    const Case cases[] = {
        {273.15, 1, u"x->(x+273.15)"},
        {-273.15, 1, u"x->(x-273.15)"},
        {0, 1000, u"x->x*1000"},
        {-32, 0.5, u"x->(x-32)*0.5"},
        {0, 1, u"x->x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TAffineConstant(c.offset, c.factor).ToString(), QString::fromUtf16(c.text));

    TWFormatSettings comma;
    comma.DecimalSeparator = u',';
    const TWFormatSettingsScope commaSettings(comma);
    EXPECT_EQ(TAffineConstant(0.5, 2.5).ToString(), u"x->(x+0,5)*2,5"_s);
    EXPECT_EQ(TConstant(1.5).ToString(), u"1,5"_s);
}

TEST(TNodeBase, StructuralEquality)
{
    struct Case
    {
        const char16_t* a;
        const char16_t* b;
        bool equal;
    };
    // Order is ignored in sums and products but counts in powers and divisions. "a+a+b" and
    // "a+b+b" have equally many terms, and each term occurs on the other side, so a comparison has
    // to use up every term it has matched.
    const Case cases[] = {
        {u"a+b", u"b+a", true},
        {u"a*b*c", u"c*a*b", true},
        {u"a+b", u"a+b+b", false}, // different numbers of terms
        {u"a+b+b", u"a+b", false},
        {u"a+a+b", u"a+b+b", false},
        {u"a*b", u"a*b*b", false},
        {u"a^2", u"a^2", true},
        {u"a^2", u"2^a", false},
        {u"a/b", u"b/a", false},
        {u"2", u"2.0", true},
        {u"m", u"km", false},
        {u"MakeAffine(1,2)", u"MakeAffine(1,2)", true},
        {u"MakeAffine(1,2)", u"MakeAffine(2,1)", false},
    };
    // Sums and products are built flat here, as normalisation leaves them.
    const auto flat = [](const QString& text) {
        std::unique_ptr<TNodeBase> node = ParseOf(text);
        node->Flatten();
        return node;
    };
    for (const Case& c : cases) {
        const auto a = flat(QString::fromUtf16(c.a));
        const auto b = flat(QString::fromUtf16(c.b));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->Compare(*b), c.equal)
            << a->ToString().toStdString() << " vs " << b->ToString().toStdString();
        EXPECT_TRUE(a->Clone()->Compare(*a));
    }
    // The name alone identifies a unit: a different rule does not matter, while the case of the
    // name does.
    EXPECT_TRUE(TUnit(u"m"_s, u"m"_s).Compare(TUnit(u"m"_s, u"other rule"_s)));
    EXPECT_FALSE(TUnit(u"m"_s, u"m"_s).Compare(TUnit(u"M"_s, u"M"_s)));
    EXPECT_TRUE(TAffineConstant(1, 2).Compare(TAffineConstant(1, 2)));
    EXPECT_FALSE(TAffineConstant(1, 2).Compare(TAffineConstant(1, 3)));
}

TEST(TNodeBase, PatternNodes)
{
    const TUnit m(u"m"_s, u"m"_s);
    const TConstant two(2);

    // A wildcard matches just the node classes added to it. Match returns the address of the
    // matched node itself, so that node must outlive any use of the result.
    TWildcard numbers;
    numbers.AddSupport<TConstant>();
    EXPECT_FALSE(numbers.Compare(m));
    EXPECT_EQ(numbers.Match(), nullptr);
    EXPECT_TRUE(numbers.Compare(two));
    EXPECT_EQ(numbers.Match(), &two);

    TWildcard anything;
    // Support for the base class covers the derived node classes as well.
    anything.AddSupport<TNodeBase>();
    EXPECT_TRUE(anything.Compare(m));

    // The alias refers to a node on the stack, so m has to outlive it.
    const TAlias alias(&m);
    EXPECT_TRUE(alias.Compare(TUnit(u"m"_s, u"m"_s)));
    EXPECT_FALSE(alias.Compare(two));
    EXPECT_EQ(alias.Clone()->ToString(), u"m"_s);

    // m^anything matches m^2 and gives the exponent.
    auto exponent = std::make_unique<TWildcard>();
    exponent->AddSupport<TNodeBase>();
    // The pointer is taken before the wildcard moves into the pattern, which owns it from then on
    // and keeps it valid.
    const TWildcard* match = exponent.get();
    const TPower pattern(std::make_unique<TAlias>(&m), std::move(exponent));
    const auto squared = ParseOf(u"m^2"_s);
    EXPECT_TRUE(pattern.Compare(*squared));
    EXPECT_EQ(match->Match(), squared->Child(1));
    EXPECT_FALSE(pattern.Compare(*ParseOf(u"km^2"_s)));
}

TEST(TNodeBase, FlattenMergesNestedOperators)
{
    // The nested product is merged in place with order and repeats kept, while the sum stays one
    // factor. Merged children must point to their new parent, which the loop checks.
    std::unique_ptr<TNodeBase> node = ParseOf(u"a*b*(c*a)*(a+b)"_s);
    node->Flatten();
    EXPECT_EQ(node->ToString(), u"TProduct(a, b, c, a, TSum(a, b))"_s);
    for (const auto& child : node->Children())
        EXPECT_EQ(child->Parent(), node.get());

    // Powers group from the left and are not associative, so they stay nested.
    std::unique_ptr<TNodeBase> power = ParseOf(u"a^b^c"_s);
    power->Flatten();
    EXPECT_EQ(power->ToString(), u"TPower(TPower(a, b), c)"_s);
}

TEST(TNodeBase, Normalization)
{
    const TWFormatSettingsScope dotSettings{TWFormatSettings()};
    struct Case
    {
        const char16_t* text;
        const char16_t* normalized;
    };
    // Equal bases collect their exponents: in a^2*a^(1/2)*b/a they add up to 2+0.5-1 = 1.5.
    // Constants merge and move to the front, divisions become powers of -1, and units expand until
    // their rules lead to base units. MakeAffine turns into a map only with exactly two constant
    // arguments, and a map divided by itself leaves the identity map, not the number 1.
    const Case cases[] = {
        {u"MakeAffine(1,2)", u"x->(x+1)*2"},
        {u"MakeAffine(1,2,3)", u"TAffineFunction(1, 2, 3)"},
        {u"MakeAffine(a,2)", u"TAffineFunction(a, 2)"},
        {u"MakeAffine(273.15,1)^2", u"TPower(x->(x+273.15), 2)"},
        {u"MakeAffine(273.15,1)/MakeAffine(273.15,1)", u"x->x"},
        {u"2^3^2", u"64"},
        {u"1+2*3*4", u"25"},
        {u"a*a", u"TPower(a, 2)"},
        {u"a^2*a^(1/2)*b/a", u"TProduct(TPower(a, 1.5), b)"},
        {u"a/a", u"1"},
        {u"(a^2)^(1/2)", u"a"},
        {u"(2*a*b)^2", u"TProduct(4, TPower(a, 2), TPower(b, 2))"},
        {u"a^0", u"1"},
        {u"a^1", u"a"},
        {u"a+1+b+2", u"TSum(3, a, b)"},
        {u"km", u"TProduct(1000, m)"},
        {u"degC", u"TProduct(x->(x+273.15), K)"},
        {u"kN", u"TProduct(1000, kg, m, TPower(s, -2))"},
        {u"opaque", u"opaque"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizedText(QString::fromUtf16(c.text)), QString::fromUtf16(c.normalized))
            << QString::fromUtf16(c.text).toStdString();
}
