/*
 * Checks conversions between two unit texts from parsing to the finished affine map. The outcomes
 * are kept apart: success with a map, a refusal because the units do not match, a refusal because
 * a text does not parse, and an exception when the catalogue's rules cannot be expanded. In the
 * first three the return value, the protocol and the map are checked together; after an exception
 * the protocol still has to tell what went wrong. Two tests build their own catalogues to reach
 * the limits on rule depth and on total work.
 */
#include "FuzzCheckSupport.h"
#include "UnitExpressionFuzzCheck.h"
#include "UnitTestCatalogue.h"

#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TNodeBase.h"
#include "foundation/units/TNodeMathEnv.h"
#include "foundation/units/TUnitConversionProtocol.h"
#include "foundation/units/UnitConversion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace UnitConversionTestDetail {

// Relative closeness, for factors that pass through several floating-point steps.
void ExpectClose(double actual, double expected, const std::string& what)
{
    // The tolerance grows with the expected value but does not shrink below 1e-12: 1e6 may be off
    // by 1e-6, while 0.001 and 0 get 1e-12. Without the lower bound an expected offset of 0 would
    // demand an exact result.
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

// Runs a conversion that must raise EBorlexError and returns the protocol it left.
TUnitConversionProtocol ProtocolOfRaisedConversion(const SymbolSource& symbols, const QString& from,
                                                   const QString& to)
{
    // The protocol is filled before the exception leaves the call, so it can be read here although
    // no result was returned.
    TUnitConversionProtocol protocol;
    std::unique_ptr<TAffineConstant> conversion;
    EXPECT_EQ(ErrorNumberOf([&] { GetUnitConversion(symbols, from, to, protocol, conversion); }), 0)
        << from.toStdString();
    EXPECT_EQ(conversion, nullptr);
    return protocol;
}

} // namespace UnitConversionTestDetail

using namespace UnitConversionTestDetail;

TEST(UnitConversion, KnownConversions)
{
    struct Case
    {
        const char16_t* from;
        const char16_t* to;
        double factor;
        double offset;
    };
    // A value converts as (x + offset) * factor, so the offset is counted in the source unit. From
    // degC to degF it is 160/9, not 32: (0 + 160/9) * 1.8 = 32. For the same reason a prefix on
    // the source unit scales the offset: mK to degC needs -273150, and kdegC to K needs 0.27315.
    const Case cases[] = {
        {u"1000*m", u"m", 1000, 0},
        {u"m", u"m", 1, 0},
        {u"km", u"m", 1000, 0},
        {u"m", u"km", 0.001, 0},
        {u"km^2", u"m^2", 1e6, 0},
        {u"m^2", u"cm^2", 1e4, 0},
        {u"m^3/m", u"m^2", 1, 0},
        {u"1/m", u"1/m", 1, 0},
        {u"1/km", u"1/m", 0.001, 0},
        {u"(km*m)^2/m^3", u"km", 1000, 0},
        {u"h", u"s", 3600, 0},
        {u"kN", u"N", 1000, 0},
        {u"kN", u"kg*m/s^2", 1000, 0},
        {u"N/m^2", u"Pa", 1, 0},
        {u"kPa", u"kN/m^2", 1, 0},
        {u"km/h", u"m/s", 1 / 3.6, 0},
        {u"mi/h", u"km/h", 1.609344, 0},
        {u"2^10*m", u"m", 1024, 0},
        {u"MakeAffine(1,2)", u"1", 2, 1},
        {u"degC", u"K", 1, 273.15},
        {u"K", u"degC", 1, -273.15},
        {u"degC", u"degC", 1, 0},
        {u"degF", u"degC", 5.0 / 9.0, -32},
        {u"degC", u"degF", 1.8, 160.0 / 9.0},
        // A multiple of the base unit on either side of an affine unit.
        {u"degC", u"mK", 1000, 273.15},
        {u"mK", u"degC", 0.001, -273150},
        // A multiple of an affine unit.
        {u"kdegC", u"K", 1000, 0.27315},
        {u"K", u"kdegC", 0.001, -273.15},
        {u"degC", u"kdegC", 0.001, 0},
        // An opaque unit still cancels against itself.
        {u"opaque/m", u"opaque/km", 1000, 0},
    };
    for (const Case& c : cases) {
        const std::string what =
            QString::fromUtf16(c.from).toStdString() + " -> " + QString::fromUtf16(c.to).toStdString();
        TUnitConversionProtocol protocol;
        std::unique_ptr<TAffineConstant> conversion;
        // Stops at the first failing row, because the lines below read the map.
        ASSERT_TRUE(GetUnitConversion(UnitTestCatalogue(), QString::fromUtf16(c.from),
                                      QString::fromUtf16(c.to), protocol, conversion))
            << what << ": " << protocol.Reason.toStdString();
        ASSERT_NE(conversion, nullptr);
        EXPECT_EQ(protocol.Code, TUnitConversionResult::Success);
        ExpectClose(conversion->Factor(), c.factor, what);
        ExpectClose(conversion->Offset(), c.offset, what);
        // The yes/no form has to agree with the full conversion on every row.
        EXPECT_TRUE(
            UnitsAreConvertible(UnitTestCatalogue(), QString::fromUtf16(c.from), QString::fromUtf16(c.to)));
    }
}

TEST(UnitConversion, TemperatureRoundTrip)
{
    struct Case
    {
        const char16_t* unit;
        double value;
        double kelvin;
    };
    // Both directions are requested separately, so this also checks that the two maps are inverse
    // to each other. Example: 0.1 kdegC gives (0.1 + 0.27315) * 1000 = 373.15 K, and back (373.15
    // - 273.15) * 0.001 = 0.1.
    const Case cases[] = {
        {u"degC", 0, 273.15},   {u"degC", 100, 373.15}, {u"degC", -273.15, 0},   {u"degF", 32, 273.15},
        {u"degF", 212, 373.15}, {u"mK", 1000, 1},       {u"kdegC", 0.1, 373.15},
    };
    for (const Case& c : cases) {
        const QString unit = QString::fromUtf16(c.unit);
        TUnitConversionProtocol protocol;
        std::unique_ptr<TAffineConstant> there;
        std::unique_ptr<TAffineConstant> back;
        ASSERT_TRUE(GetUnitConversion(UnitTestCatalogue(), unit, u"K"_s, protocol, there));
        ASSERT_TRUE(GetUnitConversion(UnitTestCatalogue(), u"K"_s, unit, protocol, back));
        ExpectClose(there->Transform(c.value), c.kelvin, unit.toStdString());
        ExpectClose(back->Transform(c.kelvin), c.value, unit.toStdString());
    }
}

TEST(UnitConversion, PairsThatDoNotConvert)
{
    struct Case
    {
        const char16_t* from;
        const char16_t* to;
    };
    // Both texts of each row parse, but no affine map leads from one to the other. N to kg*m, for
    // instance, leaves a power of s over. That is an ordinary refusal: the call returns false with
    // FailedConverting, leaves the map null and raises nothing.
    const Case cases[] = {
        {u"m", u"K"},
        {u"m", u"m^2"},
        {u"N", u"kg*m"},
        {u"MakeAffine(1,2,3)", u"1"}, // stays a function
        {u"degC^2", u"K^2"},          // the square of an affine map is none
        {u"degC*m", u"K"},
        {u"m+m", u"m"},    // sums of units do not simplify
        {u"opaque", u"m"}, // its rule does not parse
        {u"m", u"0*m"},    // the conversion would divide by zero
        {u"MakeAffine(1,0)", u"MakeAffine(2,0)"},
    };
    for (const Case& c : cases) {
        const QString from = QString::fromUtf16(c.from);
        TUnitConversionProtocol protocol;
        std::unique_ptr<TAffineConstant> conversion;
        EXPECT_FALSE(
            GetUnitConversion(UnitTestCatalogue(), from, QString::fromUtf16(c.to), protocol, conversion))
            << from.toStdString();
        EXPECT_EQ(conversion, nullptr);
        EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedConverting) << from.toStdString();
        EXPECT_FALSE(UnitsAreConvertible(UnitTestCatalogue(), from, QString::fromUtf16(c.to)));
    }
}

TEST(UnitConversion, FailureNamesTheRemainder)
{
    const TWFormatSettingsScope dotSettings{TWFormatSettings()};
    TUnitConversionProtocol protocol;
    std::unique_ptr<TAffineConstant> conversion;
    ASSERT_FALSE(GetUnitConversion(UnitTestCatalogue(), u"m"_s, u"K"_s, protocol, conversion));
    // The rest is the source divided by the target in normal form. For km to s the rule of km
    // contributes 1000 and m, and the target remains as a power of -1. The format settings are
    // fixed because the message contains tree text.
    EXPECT_EQ(protocol.Reason, u"Es konnte keine Konvertierung von 'm' nach 'K' gefunden werden. "
                               u"Rest: 'TProduct(m, TPower(K, -1))'"_s);
    ASSERT_FALSE(GetUnitConversion(UnitTestCatalogue(), u"km"_s, u"s"_s, protocol, conversion));
    EXPECT_EQ(protocol.Reason, u"Es konnte keine Konvertierung von 'km' nach 's' gefunden werden. "
                               u"Rest: 'TProduct(1000, m, TPower(s, -1))'"_s);
}

TEST(UnitConversion, ParseErrorsReportTheFailingText)
{
    struct Case
    {
        const char16_t* from;
        const char16_t* to;
        const char16_t* term;
        int position;
    };
    // Term tells which of the two texts failed, and the position counts within that text. In the
    // second row the source parses, so the target is reported.
    const Case cases[] = {
        {u"m*", u"m", u"m*", 3},
        {u"m", u"m m", u"m m", 1},
        {u"m-1", u"m", u"m-1", 2},
        {u"km", u"inch", u"inch", 1},
    };
    for (const Case& c : cases) {
        TUnitConversionProtocol protocol;
        protocol.Reason = u"left over"_s;
        // Starts with a map already in place, so that the check for null proves a failed call
        // clears it and no caller goes on with an old result.
        std::unique_ptr<TAffineConstant> conversion = std::make_unique<TAffineConstant>();
        EXPECT_FALSE(GetUnitConversion(UnitTestCatalogue(), QString::fromUtf16(c.from),
                                       QString::fromUtf16(c.to), protocol, conversion));
        EXPECT_EQ(conversion, nullptr);
        EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedParsing);
        EXPECT_EQ(protocol.Term, QString::fromUtf16(c.term));
        EXPECT_EQ(protocol.PositionHint, c.position);
    }
}

TEST(UnitConversion, EmptyTextsAreNotConvertible)
{
    // An empty text does not parse, but the yes/no form answers false instead of raising.
    EXPECT_FALSE(UnitsAreConvertible(UnitTestCatalogue(), QString(), u"m"_s));
    EXPECT_FALSE(UnitsAreConvertible(UnitTestCatalogue(), u"m"_s, QString()));
}

TEST(UnitConversion, ConvertUnitNodesLeavesTheTreesUnchanged)
{
    TNodeMathEnv env(UnitTestCatalogue());
    TUnitConversionProtocol protocol;
    // Both trees come from one environment and are used again after the conversion.
    const std::unique_ptr<TNodeBase> from = TNodeBase::Parse(u"kN/m^2"_s, env, protocol);
    const std::unique_ptr<TNodeBase> to = TNodeBase::Parse(u"Pa"_s, env, protocol);
    ASSERT_TRUE(from && to);
    // Normalising takes over and rewrites the tree it gets, so the conversion must work on copies.
    // Text taken before and after shows whether a tree was touched; "Pa" in particular must not
    // appear expanded.
    const QString fromText = from->ToString();
    std::unique_ptr<TAffineConstant> conversion;
    ASSERT_TRUE(ConvertUnitNodes(UnitTestCatalogue(), *from, *to, protocol, conversion));
    ExpectClose(conversion->Factor(), 1000, "kN/m^2 -> Pa");
    EXPECT_EQ(from->ToString(), fromText);
    EXPECT_EQ(to->ToString(), u"Pa"_s);
}

TEST(UnitConversion, RuleCyclesRaise)
{
    struct Case
    {
        const char16_t* from;
        QStringList cycle; // the units of the cycle, one of which is reported
    };
    // A base unit such as m, whose rule is its own name, ends the expansion and is no cycle. These
    // units lead back to themselves without reaching such an end, directly or through one another.
    const Case cases[] = {
        {u"loop", {u"loop"_s}},
        {u"m*loop", {u"loop"_s}},
        {u"ping", {u"ping"_s, u"pong"_s}},
        {u"km/pong", {u"ping"_s, u"pong"_s}},
    };
    for (const Case& c : cases) {
        const QString from = QString::fromUtf16(c.from);
        const TUnitConversionProtocol protocol =
            ProtocolOfRaisedConversion(UnitTestCatalogue(), from, u"m"_s);
        EXPECT_EQ(protocol.Code, TUnitConversionResult::InternalError) << from.toStdString();
        // With ping and pong the unit at which the cycle is noticed depends on where expansion
        // starts and how it proceeds, so either name is accepted.
        EXPECT_TRUE(c.cycle.contains(protocol.Term)) << protocol.Term.toStdString();
        // A cycle is an error in the rules rather than an answer about the pair, so the yes/no
        // form must raise as well instead of returning false.
        EXPECT_EQ(ErrorNumberOf([&] { UnitsAreConvertible(UnitTestCatalogue(), from, u"m"_s); }), 0);
    }
}

TEST(UnitConversion, ExpansionDepthIsLimited)
{
    // u0 = m, u1 = 2*u0, ...: no cycle, but only MaxRuleDepth rules may nest.
    TUnitTestCatalogue catalogue{{u"m"_s, u"m"_s}, {u"u0"_s, u"m"_s}};
    // Expanding u(n) nests n + 1 rules, as u0 has one too. This unit therefore needs MaxRuleDepth
    // + 3 and is clearly beyond the limit.
    const int deepest = TNodeMathEnv::MaxRuleDepth + 2;
    for (int i = 1; i <= deepest; ++i)
        catalogue.Define(u"u%1"_s.arg(i), u"2*u%1"_s.arg(i - 1));

    TUnitConversionProtocol protocol;
    std::unique_ptr<TAffineConstant> conversion;
    // Nests exactly MaxRuleDepth rules, u0 included, and must still convert. Each rule above u0
    // doubles, which gives the factor 2^(MaxRuleDepth - 1); ldexp computes that power without
    // rounding.
    const QString allowed = u"u%1"_s.arg(TNodeMathEnv::MaxRuleDepth - 1);
    ASSERT_TRUE(GetUnitConversion(catalogue, allowed, u"m"_s, protocol, conversion));
    ExpectClose(conversion->Factor(), std::ldexp(1.0, TNodeMathEnv::MaxRuleDepth - 1), "allowed depth");

    protocol = ProtocolOfRaisedConversion(catalogue, u"u%1"_s.arg(deepest), u"m"_s);
    EXPECT_EQ(protocol.Code, TUnitConversionResult::InternalError);
    // A rule chain that is too deep is reported with the name of one of its units.
    EXPECT_TRUE(protocol.Term.startsWith(u'u'));
}

TEST(UnitConversion, ExpansionWorkIsLimited)
{
    // Each rule doubles the one before: 2^30 terms if nothing stopped it.
    TUnitTestCatalogue catalogue{{u"m"_s, u"m"_s}, {u"w0"_s, u"m"_s}};
    // w1 stands for two terms, w2 for four, w10 for 1024. The rules nest just 31 deep, so it is
    // the amount of work that has to be bounded here.
    for (int i = 1; i <= 30; ++i)
        catalogue.Define(u"w%1"_s.arg(i), u"w%1+w%1"_s.arg(i - 1));
    const TUnitConversionProtocol protocol = ProtocolOfRaisedConversion(catalogue, u"w30"_s, u"m"_s);
    EXPECT_EQ(protocol.Code, TUnitConversionResult::InternalError);
    // No single unit is to blame for too much work, so Term stays empty, unlike after a cycle or a
    // chain that is too deep.
    EXPECT_TRUE(protocol.Term.isEmpty());
}

// The fuzzer's corpus: expressions and unit rules convert, are refused, or raise for a rule that
// leads back to its own unit.
TEST(UnitConversion, FuzzCorpusConvertsOrRefuses)
{
    EXPECT_GT(RunFuzzCorpus(QStringLiteral("unit_expression_corpus"), CheckUnitExpressionInput), 0);
}
