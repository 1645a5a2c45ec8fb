/*
 * Checks number conversion in both directions: file forms with a dot, display forms that follow
 * the user's separators, and readers that turn text into floats, integers and ranges. The
 * parameterized suite repeats each test under Dot and Comma settings, so a fixed expectation
 * proves independence from the settings and a Pick expectation proves that they are followed.
 * Readers with output parameters start from values that differ from the expected ones, which shows
 * that the outputs are written. The picture formats are tested last, outside the suite, because
 * they round by another rule.
 */
#include "NumberSettingsScope.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_NumberPictures.h"
#include "foundation/text/Ext_Numbers.h"

#include <climits>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Adds nothing to the base; it names the suite for the instantiation below.
class NumberTextTest : public NumberSettingsTest
{
};

// ---- Number to text: file forms are the same under every setting

TEST_P(NumberTextTest, FileFormsOfOneValue)
{
    struct Case
    {
        // A function pointer lets one table cover three writers of the same signature.
        QString (*Write)(double);
        double Value;
        const char16_t* Expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Ext_FloatToStrDot keeps 15 significant digits, so 0.1 + 0.2 reads 0.3, and changes to an
    // exponent at 1e15 and for 1.5e-6. Ext_FloatToStrGeneralDot keeps 12 digits and writes no
    // exponent here: 5 + 1e-10 needs 11 digits and survives, 100 + 1e-10 needs 13 and becomes 100.
    // The exponent form keeps at least one decimal and signs its exponent. Negative zero loses its
    // sign.
    const Case cases[] = {
        {Ext_FloatToStrDot, 0.0, u"0"},
        {Ext_FloatToStrDot, -0.0, u"0"},
        {Ext_FloatToStrDot, -2.25, u"-2.25"},
        {Ext_FloatToStrDot, 0.1 + 0.2, u"0.3"},
        {Ext_FloatToStrDot, 2.0 / 3.0, u"0.666666666666667"},
        {Ext_FloatToStrDot, 0.00001, u"0.00001"},
        {Ext_FloatToStrDot, 1.5e-6, u"1.5E-6"},
        {Ext_FloatToStrDot, 123456789012345.0, u"123456789012345"},
        {Ext_FloatToStrDot, 1e15, u"1E15"},
        {Ext_FloatToStrDot, -1234567890123456.0, u"-1.23456789012346E15"},
        {Ext_FloatToStrDot, nan, u"NAN"},
        {Ext_FloatToStrDot, -inf, u"-INF"},
        {Ext_FloatToStrGeneralDot, 5.0 + 1e-10, u"5.0000000001"},
        {Ext_FloatToStrGeneralDot, 100.0 + 1e-10, u"100"},
        {Ext_FloatToStrGeneralDot, 1.0 / 3.0, u"0.333333333333"},
        {Ext_FloatToStrGeneralDot, 1.5e-6, u"0.0000015"},
        {Ext_FloatToStrGeneralDot, 1e20, u"100000000000000000000"},
        {Ext_FloatToExpStrDot, 1250.0, u"1.25E+3"},
        {Ext_FloatToExpStrDot, 1.0, u"1.0E+0"},
        {Ext_FloatToExpStrDot, 0.0, u"0.0E+0"},
        {Ext_FloatToExpStrDot, -0.00015, u"-1.5E-4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Write(c.Value), Q(c.Expected)) << c.Value;
}

TEST_P(NumberTextTest, FixedNotationRoundsHalvesToEven)
{
    struct Case
    {
        double Value;
        int Decimals;
        const char16_t* Expected;
    };
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The tie is judged on the
    // decimal text, so 1.005 goes to 1.00 (0 is even) and 9.995 carries to 10.00 (9 is odd). A
    // result of zero drops its minus sign, and -1 decimals acts like 0.
    const Case cases[] = {
        {2.5, 0, u"2"},
        {3.5, 0, u"4"},
        {-2.5, 0, u"-2"},
        {0.5, 0, u"0"},
        {0.125, 2, u"0.12"},
        {0.375, 2, u"0.38"},
        // Halves as the user reads them, although 0.15 and 2.675 lie just below in binary.
        {0.15, 1, u"0.2"},
        {2.675, 2, u"2.68"},
        {1.005, 2, u"1.00"},
        {9.995, 2, u"10.00"},
        {0.126, 2, u"0.13"},
        {-0.001, 2, u"0.00"},
        {1.0, 3, u"1.000"},
        {123.456, -1, u"123"},
        {1e20, 1, u"100000000000000000000.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ext_FloatToStrFixedDot(c.Value, c.Decimals), Q(c.Expected)) << c.Value << " " << c.Decimals;
        // The display form must be the file form with the separator exchanged, so both share one
        // expected text.
        EXPECT_EQ(Ext_FloatToStrFixed(c.Value, c.Decimals), Ext_DotToDecimalSeparator(Q(c.Expected)));
    }
}

TEST_P(NumberTextTest, TextRewrites)
{
    struct Case
    {
        QString (*Rewrite)(const QString&);
        const char16_t* Input;
        const char16_t* Expected;
    };
    // The exponent is written out as plain digits, and a comma is accepted in the input. Texts
    // without an exponent keep their trailing zeros. "1E400" is beyond the range of a double and
    // "Exit" merely contains an E, so both come back unchanged.
    const Case cases[] = {
        {Ext_ExpandExponent, u"1.5E-6", u"0.0000015"},
        {Ext_ExpandExponent, u"2e3", u"2000"},
        {Ext_ExpandExponent, u"1,5E2", u"150"},
        {Ext_ExpandExponent, u"-1E20", u"-100000000000000000000"},
        {Ext_ExpandExponent, u"12.50", u"12.50"},
        {Ext_ExpandExponent, u"1E400", u"1E400"},
        {Ext_ExpandExponent, u"Exit", u"Exit"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Rewrite(Q(c.Input)), Q(c.Expected)) << Q(c.Input).toStdString();
}

TEST_P(NumberTextTest, TrimFloatZeros)
{
    struct Case
    {
        const char16_t* Text;
        // A space accepts either separator; any other value limits trimming to that one, which is
        // why "12.50" with ',' keeps its zero.
        char16_t Separator;
        const char16_t* Expected;
    };
    // Zeros are removed only after a single separator: "100" has none and "1.2.0" has two, so both
    // stay. If no decimals remain the separator goes as well, and with an exponent the mantissa is
    // trimmed.
    const Case cases[] = {
        {u"12.500", u' ', u"12.5"}, {u"12.000", u' ', u"12"},       {u"12,50", u' ', u"12,5"},
        {u"1.2.0", u' ', u"1.2.0"}, {u"1.500E+3", u' ', u"1.5E+3"}, {u"100", u' ', u"100"},
        {u"12.50", u',', u"12.50"}, {u"12,50", u',', u"12,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_TrimFloatZeros(Q(c.Text), c.Separator), Q(c.Expected)) << Q(c.Text).toStdString();
}

// ---- Number to text: display forms follow the settings

TEST_P(NumberTextTest, DisplayFormsUseTheUserSeparators)
{
    EXPECT_EQ(Ext_FloatToStrLocal(1.5), Pick(u"1.5", u"1,5"));
    EXPECT_EQ(Ext_FloatToStrGeneral(0.25), Pick(u"0.25", u"0,25"));
    EXPECT_EQ(Ext_FloatToExpStr(1250.0), Pick(u"1.25E+3", u"1,25E+3"));
    // The exponent is expanded before the separator is applied: 1.5E-3 becomes 0.0015.
    EXPECT_EQ(Ext_TextToLocalFloatText(u"1.5E-3"_s), Pick(u"0.0015", u"0,0015"));
    // Each dot in the text is replaced, not just the first, so lists of numbers can be converted
    // in one call.
    EXPECT_EQ(Ext_DotToDecimalSeparator(u"1.5;2.5"_s), Pick(u"1.5;2.5", u"1,5;2,5"));
    EXPECT_EQ(Ext_DecimalSeparatorToDot(u"1,5"_s), Pick(u"1,5", u"1.5"));
    EXPECT_EQ(Ext_FormatCurrencyPlain(-1234567.891, 2), Pick(u"-1,234,567.89", u"-1.234.567,89"));
    // Rounding must come before grouping: 999.5 becomes 1000, which needs a thousand separator
    // that 999 does not.
    EXPECT_EQ(Ext_FormatCurrencyPlain(999.5, 0), Pick(u"1,000", u"1.000"));
    // As in fixed notation, an amount that rounds to zero loses its sign.
    EXPECT_EQ(Ext_FormatCurrencyPlain(-0.001, 2), Pick(u"0.00", u"0,00"));
    EXPECT_EQ(Ext_BoolToDigit(true), u"1"_s);
    EXPECT_EQ(Ext_BoolToDigit(false), u"0"_s);
}

TEST_P(NumberTextTest, FormatByteSize)
{
    // The first argument selects short unit names. Units step by 1024, so 1023 is still bytes and
    // 1536 / 1024 = 1.5. A whole result shows no decimals. The largest qint64 is just under 8 *
    // 2^60 and rounds up to 8.
    EXPECT_EQ(Ext_FormatByteSize(true, 0), u"0 B"_s);
    EXPECT_EQ(Ext_FormatByteSize(true, 1023), u"1023 B"_s);
    EXPECT_EQ(Ext_FormatByteSize(true, 1536), Pick(u"1.5 KB", u"1,5 KB"));
    EXPECT_EQ(Ext_FormatByteSize(false, 1536), Pick(u"1.5 KiloByte", u"1,5 KiloByte"));
    EXPECT_EQ(Ext_FormatByteSize(true, 1073741824), u"1 GB"_s);
    EXPECT_EQ(Ext_FormatByteSize(true, 1288490189), Pick(u"1.2 GB", u"1,2 GB"));
    EXPECT_EQ(Ext_FormatByteSize(false, std::numeric_limits<qint64>::max()), u"8 ExaByte"_s);
}

// ---- Text to number

TEST_P(NumberTextTest, TryStrToFloatAcceptsCommaOrDot)
{
    struct Case
    {
        const char16_t* Text;
        bool Ok;
        double Value;
    };
    // Either separator is accepted under both settings, and so are outer spaces. Refused are
    // thousand separators, inner spaces, names such as "inf", hexadecimal, values too large for a
    // double, and digits outside ASCII such as U+0661.
    const Case cases[] = {
        {u"1.5", true, 1.5},        {u"1,5", true, 1.5},      {u" 2 ", true, 2.0},  {u"1e3", true, 1000.0},
        {u"-1.5E-2", true, -0.015}, {u".5", true, 0.5},       {u"", false, 0.0},    {u"abc", false, 0.0},
        {u"1.2.3", false, 0.0},     {u"1,000.5", false, 0.0}, {u"inf", false, 0.0}, {u"nan", false, 0.0},
        {u"0x10", false, 0.0},      {u"1e999", false, 0.0},   {u"1 5", false, 0.0}, {u"\u0661", false, 0.0},
    };
    for (const Case& c : cases) {
        // Starting at 99 shows that a failed read sets the output to 0 instead of leaving it
        // alone.
        double value = 99.0;
        EXPECT_EQ(Ext_TryStrToFloat(Q(c.Text), value), c.Ok) << Q(c.Text).toStdString();
        EXPECT_EQ(value, c.Value) << Q(c.Text).toStdString();
        EXPECT_EQ(Ext_StrToFloatOrZero(Q(c.Text)), c.Value);
        EXPECT_EQ(Ext_IsFloat(Q(c.Text)), c.Ok);
    }
}

TEST_P(NumberTextTest, IsFloatTextFollowsTheUserSeparator)
{
    // Unlike Ext_TryStrToFloat, this check accepts the user's own separator alone, so exactly one
    // of "1,5" and "1.5" passes in each run.
    EXPECT_EQ(Ext_IsFloatText(u"1,5"_s), IsComma());
    EXPECT_EQ(Ext_IsFloatText(u"1.5"_s), !IsComma());
    EXPECT_TRUE(Ext_IsFloatText(u"-3e2"_s));
    EXPECT_FALSE(Ext_IsFloatText(u"1.000,5"_s));
    EXPECT_FALSE(Ext_IsFloatText(QString()));
}

TEST_P(NumberTextTest, StrToFloatStrictRaisesOnAnythingButADotNumber)
{
    EXPECT_EQ(Ext_StrToFloatStrict(u"1.5"_s), 1.5);
    EXPECT_EQ(Ext_StrToFloatStrict(u"-2E3"_s), -2000.0);
    for (const char16_t* text : {u"1,5", u"", u"abc", u"1.5x"}) {
        try {
            Ext_StrToFloatStrict(Q(text));
            // Reached only if the call did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << Q(text).toStdString();
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 0) << "a plain-text conversion error";
        }
    }
}

TEST_P(NumberTextTest, IntegerReaders)
{
    struct Case
    {
        const char16_t* Text;
        bool Valid;
        int Value;
    };
    // "$" and "0x" introduce hexadecimal, which may fill all 32 bits, so $FFFFFFFF reads as -1. A
    // decimal number must fit the signed range, so 2147483648 is refused. A refused text reads as
    // 0, and only Ext_IsInteger tells it from a real zero.
    const Case cases[] = {
        {u"42", true, 42},
        {u"-42", true, -42},
        {u" 7 ", true, 7},
        {u"$FF", true, 255},
        {u"0x1f", true, 31},
        {u"$FFFFFFFF", true, -1},
        {u"2147483647", true, INT_MAX},
        {u"-2147483648", true, INT_MIN},
        {u"2147483648", false, 0},
        {u"$100000000", false, 0},
        {u"12a", false, 0},
        {u"1.5", false, 0},
        {u"$", false, 0},
        {u"", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ext_StrToIntOrZero(Q(c.Text)), c.Value) << Q(c.Text).toStdString();
        EXPECT_EQ(Ext_IsInteger(Q(c.Text)), c.Valid) << Q(c.Text).toStdString();
    }
    qint64 value = 0;
    EXPECT_TRUE(Ext_TryStrToInt64(u"-9223372036854775808"_s, value));
    EXPECT_EQ(value, std::numeric_limits<qint64>::min());
    EXPECT_TRUE(Ext_TryStrToInt64(u"$7FFFFFFFFFFFFFFF"_s, value));
    EXPECT_EQ(value, std::numeric_limits<qint64>::max());
    EXPECT_FALSE(Ext_TryStrToInt64(u"9223372036854775808"_s, value));
    // A sign may not follow the hexadecimal prefix.
    EXPECT_FALSE(Ext_TryStrToInt64(u"$-5"_s, value));
}

TEST_P(NumberTextTest, HexToInt)
{
    struct Case
    {
        const char16_t* Text;
        int Value;
    };
    // The prefix is optional and leading zeros do not count towards the length, so "00000000FF" is
    // 255. "1FFFFFFFF" needs 33 bits and gives 0, the same result as for empty or unreadable text.
    const Case cases[] = {
        {u"FF", 255},      {u"$1A", 26},         {u"", 0},          {u"$", 0},  {u"7FFFFFFF", INT_MAX},
        {u"FFFFFFFF", -1}, {u"00000000FF", 255}, {u"1FFFFFFFF", 0}, {u"G1", 0}, {u"-1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_HexToInt(Q(c.Text)), c.Value) << Q(c.Text).toStdString();
}

TEST_P(NumberTextTest, NumberEqualityHasARelativeToleranceOf1e12)
{
    struct Case
    {
        const char16_t* A;
        const char16_t* B;
        bool Same;
    };
    // The tolerance grows with the values: near 1 a difference of 1e-13 is equal and 2e-12 is not,
    // and near 1000000 the limit lies between 5e-7 and 2e-6. Against 0 it stays near 1e-12, since
    // a purely relative limit would shrink to nothing. Unreadable text counts as 0, so "abc"
    // equals "0".
    const Case cases[] = {
        {u"1", u"1.0000000000001", true},
        {u"1", u"1.000000000002", false},
        {u"1000000", u"1000000.0000005", true},
        {u"1000000", u"1000000.000002", false},
        {u"0", u"0.0000000000005", true},
        {u"0", u"0.000000000002", false},
        {u"2,5", u"2.5", true},
        {u"abc", u"0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_SameFloatText(Q(c.A), Q(c.B)), c.Same)
            << Q(c.A).toStdString() << " " << Q(c.B).toStdString();
    EXPECT_TRUE(Ext_FloatTextEquals(u"2,5"_s, 2.5));
    // In binary 0.3 - 0.2 is slightly less than 0.1, so an exact comparison would fail here.
    EXPECT_TRUE(Ext_FloatTextEquals(u"0.1"_s, 0.3 - 0.2));
    EXPECT_FALSE(Ext_FloatTextEquals(u"2.5"_s, 2.6));
}

TEST_P(NumberTextTest, SameNumberText)
{
    // Two empty texts are the same, but empty is not zero. Otherwise both sides must be numbers
    // with a dot: a comma fails even under Comma settings, and "abc" does not even match itself.
    EXPECT_TRUE(Ext_SameNumberText(QString(), QString()));
    EXPECT_FALSE(Ext_SameNumberText(QString(), u"0"_s));
    EXPECT_FALSE(Ext_SameNumberText(u"0"_s, QString()));
    EXPECT_TRUE(Ext_SameNumberText(u"1.0"_s, u"1"_s));
    EXPECT_FALSE(Ext_SameNumberText(u"1,0"_s, u"1"_s));
    EXPECT_FALSE(Ext_SameNumberText(u"abc"_s, u"abc"_s));
}

TEST_P(NumberTextTest, CompareNumberTexts)
{
    struct Case
    {
        const char16_t* A;
        const char16_t* B;
        const char16_t* Op;
        bool Result;
    };
    // The tolerance applies to ordering as well: 1 and 1.0000000000001 are equal, so "<" is false.
    // An unreadable side makes the comparison false; were "x" taken as 0, "x" < "1" would hold.
    // Operators must match exactly, so "!=" and " <" give false.
    const Case cases[] = {
        {u"2", u"1", u">", true},
        {u"1", u"1", u">", false},
        {u"1", u"1", u">=", true},
        {u"1", u"2", u"<=", true},
        {u"1", u"2", u"<", true},
        {u"1", u"2", u"<>", true},
        {u"1", u"1.0000000000001", u"=", true},
        {u"1", u"1.0000000000001", u"<", false},
        {u"1,5", u"1.5", u"=", true},
        {u"x", u"1", u"<", false},
        {u"1", u"2", u"!=", false},
        {u"1", u"2", u" <", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_CompareNumberTexts(Q(c.A), Q(c.B), Q(c.Op)), c.Result)
            << Q(c.A).toStdString() << Q(c.Op).toStdString() << Q(c.B).toStdString();
}

TEST_P(NumberTextTest, NoDataValues)
{
    // The match is by value, not by spelling, so "-99.0" and "-88,0" count as well.
    for (const char16_t* text : {u"-99", u"-88", u"-77", u"-66", u"-99.0", u"-88,0"})
        EXPECT_TRUE(Ext_IsNoDataValue(Q(text))) << Q(text).toStdString();
    for (const char16_t* text : {u"-98", u"99", u"", u"x"})
        EXPECT_FALSE(Ext_IsNoDataValue(Q(text))) << Q(text).toStdString();
}

TEST_P(NumberTextTest, DigitCounts)
{
    // Trailing zeros are not counted, so 12.500 has one decimal.
    EXPECT_EQ(Ext_DecimalCount(u"12.500"_s), 1);
    EXPECT_EQ(Ext_DecimalCount(u"0.125"_s), 3);
    EXPECT_EQ(Ext_DecimalCount(u"12"_s), 0);
    EXPECT_EQ(Ext_DecimalCount(u"1."_s), 0);
    int integerDigits = -1;
    int decimals = -1;
    Ext_DigitCounts(u"123.45"_s, integerDigits, decimals);
    EXPECT_EQ(integerDigits, 3);
    EXPECT_EQ(decimals, 2);
    // The variables still hold 3 and 2 from the call before, so this also shows that decimals is
    // set back to 0 when there is no separator.
    Ext_DigitCounts(u"1234"_s, integerDigits, decimals);
    EXPECT_EQ(integerDigits, 4);
    EXPECT_EQ(decimals, 0);
}

TEST_P(NumberTextTest, ParseFloatRange)
{
    struct Case
    {
        const char16_t* Text;
        bool Ok;
        bool HasFrom;
        double From;
        bool HasTo;
        double To;
    };
    // The hyphen separates the bounds and is not a sign, so "-5" means up to 5. A single number
    // sets the lower bound alone, and empty text is a valid range without bounds. In "2-b" the
    // call fails, yet the lower bound already read stays set.
    const Case cases[] = {
        {u"2-5", true, true, 2.0, true, 5.0},    {u"2-", true, true, 2.0, false, 0.0},
        {u"-5", true, false, 0.0, true, 5.0},    {u"3", true, true, 3.0, false, 0.0},
        {u"", true, false, 0.0, false, 0.0},     {u"2,5-3,5", true, true, 2.5, true, 3.5},
        {u"a-5", false, false, 0.0, false, 0.0}, {u"2-b", false, true, 2.0, false, 0.0},
    };
    for (const Case& c : cases) {
        // Start values that no row expects, with both flags true, show that the parser resets
        // bounds it does not find, even when it fails.
        double from = -1.0;
        double to = -1.0;
        bool hasFrom = true;
        bool hasTo = true;
        const std::string label = Q(c.Text).toStdString();
        EXPECT_EQ(Ext_ParseFloatRange(Q(c.Text), from, to, hasFrom, hasTo), c.Ok) << label;
        EXPECT_EQ(hasFrom, c.HasFrom) << label;
        EXPECT_EQ(from, c.From) << label;
        EXPECT_EQ(hasTo, c.HasTo) << label;
        EXPECT_EQ(to, c.To) << label;
    }
}

BORLEX_INSTANTIATE_NUMBER_SETTINGS(NumberTextTest);

// Picture formats round halves away from zero on the shortest decimal form; expected texts from
// python3's Decimal quantize with ROUND_HALF_UP (a rounded zero is written without its sign).
TEST(NumberPictureTest, PicturesOfValues)
{
    struct Case
    {
        double Value;
        const char16_t* Picture;
        const char16_t* Expected;
    };
    // Here -1.265 gives -1.27, where half-to-even would give -1.26. "#" drops a digit that is not
    // needed, so 10 shows no decimals. 0.00099995 is 9.9995E-4; its mantissa rounds to 10 and the
    // exponent must move up to give 1.000E-03. "E-" shows a sign for negative exponents alone,
    // while "E+" shows the plus too.
    const Case cases[] = {
        {9.696969696969697, u"0.0000", u"9.6970"},
        {0.1875, u"0.00", u"0.19"},
        {2.675, u"0.00", u"2.68"},
        {-0.004, u"0.00", u"0.00"},
        {-2.675, u"0.00", u"-2.68"},
        {1.0283, u"0.##", u"1.03"},
        {-0.00305, u"0.##", u"0"},
        {10.0, u"0.##", u"10"},
        {-1.265, u"0.##", u"-1.27"},
        {0.000236328125, u"0.000E-00", u"2.363E-04"},
        {0.00357, u"0.000E-00", u"3.570E-03"},
        {0.00099995, u"0.000E-00", u"1.000E-03"},
        {1234.5, u"0.000E-00", u"1.235E03"},
        {0.0, u"0.000E-00", u"0.000E00"},
        {-0.000464, u"0.000E-00", u"-4.640E-04"},
        {1234.5, u"0.000E+00", u"1.235E+03"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_FormatFloatPictureDot(c.Value, QString::fromUtf16(c.Picture)), QString::fromUtf16(c.Expected))
            << c.Value;
    // NaN gives an empty text, not a name as in Ext_FloatToStrDot.
    EXPECT_EQ(Ext_FormatFloatPictureDot(std::numeric_limits<double>::quiet_NaN(), u"0.00"_s), QString());
    // Works on a copy of the current settings and changes the decimal separator alone; the scope
    // then applies it to the two display calls below.
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    TWFormatSettingsScope scope(german);
    EXPECT_EQ(Ext_FormatFloatPicture(9.696969696969697, u"0.0000"_s), u"9,6970"_s);
    EXPECT_EQ(Ext_FormatFloatPicture(0.000236328125, u"0.000E-00"_s), u"2,363E-04"_s);
}
