/*
 * Checks how number format specs are parsed, how number texts are formatted by them, and how field
 * values become SQL literals and normalized texts. Each TEST_P body runs once under Dot and once
 * under Comma settings, which the base fixture installs before the body and removes after it.
 * Where a result follows the user's separator the expectation goes through Pick; a single literal
 * instead asserts that the setting must not matter. Most tests loop over a local table and stream
 * the input text into the failure message, so a failing row can be found. The last test stands
 * outside the suite and installs its own settings.
 */
#include "NumberSettingsScope.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"

using namespace Qt::StringLiterals;

// Empty on purpose: a type of its own gives these tests their own suite name, which the
// instantiation near the end needs.
class NumberFormatTest : public NumberSettingsTest
{
};

TEST_P(NumberFormatTest, ParseNumberFormat)
{
    struct Case
    {
        const char16_t* Spec;
        int IntegerDigits;
        int Decimals;
        TFormatNumberOptions Options;
        QChar DecimalChar;
        // Multiplier for the value; 1.0 means the spec names none.
        double Factor;
    };
    // Flag words match in either case, as "cutdec" and "CUTDEC" show, and single letters combine,
    // so "a+p" sets three flags. The character after "DS" becomes the decimal character, and a
    // null QChar means that the spec gave none.
    const Case cases[] = {
        {u"10.3", 10, 3, {}, QChar(), 1.0},
        {u"0.2cutdec", 0, 2, fnop_cutdecimals, QChar(), 1.0},
        {u"0.1grdDS,", 0, 1, fnop_grad, u',', 1.0},
        {u"0.2*1000", 0, 2, {}, QChar(), 1000.0},
        {u"0.2a+p", 0, 2, fnop_elevation | fnop_plus | fnop_absolute, QChar(), 1.0},
        {u"0.0d", 0, 0, fnop_keepdecimals, QChar(), 1.0},
        {u"0.3E", 0, 3, fnop_exponent, QChar(), 1.0},
        // No "." leaves the caller's digits.
        {u"CUTDEC", -1, -1, fnop_cutdecimals, QChar(), 1.0},
    };
    for (const Case& c : cases) {
        // The -1 start values show whether the parser wrote the digits: "CUTDEC" must leave both
        // at -1, while "0.0d" must set both to 0.
        int integerDigits = -1;
        int decimals = -1;
        TFormatNumberOptions options;
        QChar decimalChar;
        double factor = 1.0;
        Ext_ParseNumberFormat(Q(c.Spec), integerDigits, decimals, options, decimalChar, factor);
        const std::string label = Q(c.Spec).toStdString();
        EXPECT_EQ(integerDigits, c.IntegerDigits) << label;
        EXPECT_EQ(decimals, c.Decimals) << label;
        EXPECT_EQ(options, c.Options) << label;
        EXPECT_EQ(decimalChar, c.DecimalChar) << label;
        EXPECT_EQ(factor, c.Factor) << label;
    }
}

TEST_P(NumberFormatTest, FormatNumberFollowsTheUserSeparator)
{
    struct Case
    {
        const char16_t* Text;
        int Decimals;
        TFormatNumberOptions Options;
        // Expected text under Dot settings, with Comma holding its counterpart; both are needed
        // because the output follows the user while the input may use either separator.
        const char16_t* Dot;
        const char16_t* Comma;
    };
    // A leading "<" or ">" is kept and the rest formatted. Halves go to the even digit, so 0.125
    // gives 0.12 and 0.375 gives 0.38. In degree form 12.5 is 12 degrees and 0.5 * 60 = 30
    // minutes, and -0.5 keeps its sign although its degree part is 0. Texts that are not one
    // number, such as "1-2" or "1 000", come back unchanged.
    const Case cases[] = {
        {u"12,5", 2, {}, u"12.50", u"12,50"},
        {u"0", 2, fnop_plus, u"+0.00", u"+0,00"},
        {u"-1", 1, fnop_plus, u"-1.0", u"-1,0"},
        {u">5", 1, {}, u">5.0", u">5,0"},
        {u"<0.25", 1, {}, u"<0.2", u"<0,2"},
        {u"12.5", 1, fnop_grad, u"12\u00B030'0.0\"", u"12\u00B030'0,0\""},
        {u"-12.5", 0, fnop_grad, u"-12\u00B030'0\"", u"-12\u00B030'0\""},
        {u"-0.5", 0, fnop_grad, u"-0\u00B030'0\"", u"-0\u00B030'0\""},
        // 3599.964 seconds round to a whole degree rather than showing 59'60".
        {u"0.99999", 0, fnop_grad, u"1\u00B00'0\"", u"1\u00B00'0\""},
        {u"-0.5", 0, fnop_grad | fnop_absolute, u"0\u00B030'0\"", u"0\u00B030'0\""},
        {u"1.2345", 2, fnop_keepdecimals, u"1.2345", u"1,2345"},
        {u"1,50", 0, fnop_keepdecimals, u"1.50", u"1,50"},
        {u"2.50000", 4, fnop_cutdecimals, u"2.5", u"2,5"},
        {u"1.5E3", 2, {}, u"1.5E+3", u"1,5E+3"},
        {u"1500", 2, fnop_exponent, u"1.5E+3", u"1,5E+3"},
        {u"-2", 1, fnop_absolute, u"2.0", u"2,0"},
        {u"0.125", 2, {}, u"0.12", u"0,12"},
        {u"0.375", 2, {}, u"0.38", u"0,38"},
        {u"abc", 2, {}, u"abc", u"abc"},
        {u"1-2", 2, {}, u"1-2", u"1-2"},
        {u"", 2, {}, u"", u""},
        {u"1 000", 2, {}, u"1 000", u"1 000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_FormatNumberTextDefault(Q(c.Text), c.Decimals, c.Options), Pick(c.Dot, c.Comma))
            << Q(c.Text).toStdString();
    EXPECT_EQ(Ext_FormatNumberText(u"12,5"_s, 2), Pick(u"12.50", u"12,50"));
}

TEST_P(NumberFormatTest, FormatNumberWithDecimalCharFactorAndReference)
{
    // A decimal character passed in wins over the user's separator, so these calls expect one text
    // under both settings.
    EXPECT_EQ(Ext_FormatNumber(u"12,5"_s, 2, {}, u'.', 1.0, 0.0), u"12.50"_s);
    EXPECT_EQ(Ext_FormatNumber(u"12.5"_s, 1, fnop_grad, u'.', 1.0, 0.0), u"12\u00B030'0.0\""_s);
    // With fnop_elevation the result is the reference minus the value: 10 - 3 = 7. In the next
    // call 1 - 3 = -2, which fnop_absolute turns into 2.
    EXPECT_EQ(Ext_FormatNumber(u"3"_s, 2, fnop_elevation, u'.', 1.0, 10.0), u"7.00"_s);
    EXPECT_EQ(Ext_FormatNumber(u"3"_s, 2, fnop_elevation | fnop_absolute, u'.', 1.0, 1.0), u"2.00"_s);
    // The factor is applied before rounding to the spec's decimals: 0.5 * 1000 gives 500 with one
    // decimal.
    EXPECT_EQ(Ext_FormatNumberBySpec(u"0.5"_s, u"0.1*1000"_s, 0.0), Pick(u"500.0", u"500,0"));
    EXPECT_EQ(Ext_FormatNumberBySpec(u"1,5"_s, u"0.1DS."_s, 0.0), u"1.5"_s);
    EXPECT_EQ(Ext_FormatNumberBySpec(u"1.5"_s, u"0.1DS;"_s, 0.0), u"1;5"_s);
    // Two decimals unless the format says otherwise.
    EXPECT_EQ(Ext_FormatNumberBySpec(u"3.14159"_s, QString(), 0.0), Pick(u"3.14", u"3,14"));
    // A spec without a dot sets no digits, so the default of two decimals holds here too.
    EXPECT_EQ(Ext_FormatNumberBySpec(u"3.14159"_s, u"+"_s, 0.0), Pick(u"+3.14", u"+3,14"));
    // Unlike Ext_FormatNumberBySpec, an empty spec here returns the text untouched, with its dot
    // kept even under Comma settings.
    EXPECT_EQ(Ext_FormatNumberTextOpt(u"3.14159"_s, QString(), 0.0), u"3.14159"_s);
    EXPECT_EQ(Ext_FormatNumberTextOpt(u"3.14159"_s, u"0.3"_s, 0.0), Pick(u"3.142", u"3,142"));
}

// ---- Values by field type

TEST_P(NumberFormatTest, ValueToSQLLiteralIsTheSameUnderEverySetting)
{
    struct Case
    {
        const char16_t* Text;
        TBorlexFieldType Type;
        bool EmptyAsEmpty;
        const char16_t* Expected;
    };
    // A ">" bound becomes the value plus 1e-10. For 5 that fits, but 100.0000000001 would need 13
    // significant digits, so ">100" yields plain 100. An empty number becomes 0 unless
    // EmptyAsEmpty is set, while empty text becomes a quoted empty string. Quotes inside text are
    // doubled. Dates are read as day.month.year under both settings, and an impossible day yields
    // '' instead of an error.
    const Case cases[] = {
        {u">5", brlxft_Double, false, u"5.0000000001"},
        {u">>5", brlxft_Double, false, u"5.0000000001"},
        {u">100", brlxft_Double, false, u"100"},
        {u"2,5", brlxft_Double, false, u"2.5"},
        {u" 7 ", brlxft_Long, false, u"7"},
        {u"-1e3", brlxft_Small, false, u"-1e3"},
        {u"", brlxft_Double, false, u"0"},
        {u"", brlxft_Long, true, u""},
        {u"", brlxft_Text, false, u"''"},
        {u"O'Brien", brlxft_Text, false, u"'O''Brien'"},
        {u"1;2", brlxft_Memo, false, u"'1;2'"},
        {u"01.02.2019", brlxft_Date, false, u"'20190201'"},
        {u"31.02.2019", brlxft_Date, false, u"''"},
        {u"01.02.2019 13:45:10", brlxft_TimeStamp, false, u"'20190201134510'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_ValueToSQLLiteral(Q(c.Text), c.Type, c.EmptyAsEmpty), Q(c.Expected))
            << Q(c.Text).toStdString();
}

TEST_P(NumberFormatTest, ValueToSQLLiteralRefusesNonNumbersForNumericFields)
{
    // Numeric literals go into the statement without quotes, so a text that is not one whole
    // number must raise an error rather than come back in part. "<5" is refused too, since a bound
    // is accepted for ">" alone. A timestamp with an unreadable time also raises, unlike the
    // impossible date above.
    const struct
    {
        const char16_t* Text;
        TBorlexFieldType Type;
    } cases[] = {
        {u"1; DROP TABLE x", brlxft_Double},
        {u"1 OR 1=1", brlxft_Small},
        {u"5)", brlxft_Long},
        {u">abc", brlxft_Double},
        {u"<5", brlxft_Double},
        {u"1.000,5", brlxft_Double},
        {u"01.02.2019 xx:00", brlxft_TimeStamp},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Ext_ValueToSQLLiteral(Q(c.Text), c.Type, false), EBorlexError)
            << Q(c.Text).toStdString();
}

TEST_P(NumberFormatTest, NormalizeValueText)
{
    EXPECT_EQ(Ext_NormalizeValueText(u"2,5"_s, brlxft_Double), u"2.5"_s);
    EXPECT_EQ(Ext_NormalizeValueText(u"a,b"_s, brlxft_Text), u"a,b"_s);
    // Both spellings mean 1 February 2019. The normalized form is day.month.year, so the Dot run
    // must swap day and month while the Comma run keeps the text.
    const QString localDate = Pick(u"02/01/2019", u"01.02.2019");
    EXPECT_EQ(Ext_NormalizeValueText(localDate, brlxft_Date), u"01.02.2019"_s);
    EXPECT_EQ(Ext_NormalizeValueText(localDate + u" 10:30"_s, brlxft_TimeStamp), u"01.02.2019 10:30"_s);
    // A text that cannot be read as a date is returned as it is, without an error.
    EXPECT_EQ(Ext_NormalizeValueText(u"no date"_s, brlxft_Date), u"no date"_s);
    EXPECT_EQ(Ext_CellTypeToFieldType(2), brlxft_Double);
    EXPECT_EQ(Ext_CellTypeToFieldType(4), brlxft_Date);
    EXPECT_EQ(Ext_CellTypeToFieldType(8), brlxft_TimeStamp);
    EXPECT_EQ(Ext_CellTypeToFieldType(3), brlxft_Text);
}

// TEST_P only registers the test bodies; this line supplies the two parameters they run with.
BORLEX_INSTANTIATE_NUMBER_SETTINGS(NumberFormatTest);

// The bound of a "greater than" value is read in the file form, whatever the user's separator.
TEST(NumberFormatCommaTest, GreaterThanBoundWithCommaIsStillABound)
{
    // A plain TEST has no parameter, so the Comma settings are installed by hand and must stay in
    // scope during the call. The bound 5,5 plus 1e-10 gives 5.5000000001.
    TWFormatSettingsScope scope(NumberTestSupport::MakeNumberSettings(NumberSettingsKind::Comma));
    EXPECT_EQ(Ext_ValueToSQLLiteral(u">5,5"_s, brlxft_Double, false), u"5.5000000001"_s);
}
