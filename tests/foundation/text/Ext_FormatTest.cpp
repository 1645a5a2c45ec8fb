/*
 * Formats argument lists by printf-like patterns and compares the text with known answers. The
 * decimal and thousand separators do not come in as arguments but from the format settings in
 * force, so each row installs its own through a scope before it calls Ext_Format. A last test
 * feeds a stored corpus of inputs through a separate check.
 */
#include "foundation/text/Ext_Format.h"
#include "FuzzCheckSupport.h"
#include "MessageFormatFuzzCheck.h"

#include "foundation/text/TW_FormatSettings.h"

#include "TextTestPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExtFormat, KnownAnswers)
{
    struct Case
    {
        QString format;
        TWVariants args;
        QChar decimal;
        QChar thousand;
        QString expected;
    };
    // "%1:s %s" gives "b c": an explicit index moves the position, and the next placeholder goes
    // on from there. "%*d" takes its width from the argument before the value, so 4 and 7 give "
    // 7". The precision of %e counts all digits, not decimals: "%.3e" of 1234.5 is "1.23E+003",
    // and without a precision there are 15. A precision on %d pads with zeros, on %s it cuts the
    // text. Negative numbers under %x and %u appear as 32-bit values, so -1 gives FFFFFFFF.
    const Case cases[] = {
        {u"%s"_s, {u"abc"_s}, u'.', u',', u"abc"_s},
        {u"%.2s"_s, {u"abcdef"_s}, u'.', u',', u"ab"_s},
        {u"%s"_s, {12}, u'.', u',', u"12"_s},
        {u"%5d"_s, {42}, u'.', u',', u"   42"_s},
        {u"%5d"_s, {-42}, u'.', u',', u"  -42"_s},
        {u"%-5d|"_s, {-3}, u'.', u',', u"-3   |"_s},
        {u"%.3d"_s, {5}, u'.', u',', u"005"_s},
        {u"%*d"_s, {4, 7}, u'.', u',', u"   7"_s},
        {u"%-4s|"_s, {u"ab"_s}, u'.', u',', u"ab  |"_s},
        {u"%1:s %0:s"_s, {u"a"_s, u"b"_s}, u'.', u',', u"b a"_s},
        {u"%1:s %s"_s, {u"a"_s, u"b"_s, u"c"_s}, u'.', u',', u"b c"_s},
        {u"%.2f"_s, {3.14159}, u'.', u',', u"3.14"_s},
        {u"%.2f"_s, {3.14159}, u',', u'.', u"3,14"_s},
        {u"%f"_s, {2.0}, u'.', u',', u"2.00"_s},
        {u"%x"_s, {255}, u'.', u',', u"FF"_s},
        {u"%x"_s, {-1}, u'.', u',', u"FFFFFFFF"_s},
        {u"%n"_s, {1234567.891}, u'.', u',', u"1,234,567.89"_s},
        {u"%n"_s, {1234567.891}, u',', u'.', u"1.234.567,89"_s},
        {u"%n"_s, {-1234.5}, u'.', u',', u"-1,234.50"_s},
        {u"%.0n"_s, {1234567.0}, u'.', u',', u"1,234,567"_s},
        {u"%e"_s, {1234.5}, u'.', u',', u"1.23450000000000E+003"_s},
        {u"%e"_s, {-0.00012}, u'.', u',', u"-1.20000000000000E-004"_s},
        {u"%e"_s, {1234.5}, u',', u'.', u"1,23450000000000E+003"_s},
        {u"%.3e"_s, {1234.5}, u'.', u',', u"1.23E+003"_s},
        {u"%g"_s, {1234.5}, u'.', u',', u"1234.5"_s},
        {u"%g"_s, {0.1}, u'.', u',', u"0.1"_s},
        {u"%g"_s, {1.5e-6}, u'.', u',', u"1.5E-6"_s},
        {u"%g"_s, {1e20}, u'.', u',', u"1E20"_s},
        {u"%g"_s, {1234.5}, u',', u'.', u"1234,5"_s},
        {u"%u"_s, {-1}, u'.', u',', u"4294967295"_s},
        {u"%%"_s, {}, u'.', u',', u"%"_s},
        {u"100%% of %d"_s, {3}, u'.', u',', u"100% of 3"_s},
        // A placeholder without its argument stays as written.
        {u"%s and %s"_s, {u"a"_s}, u'.', u',', u"a and %s"_s},
        {u"%d"_s, {}, u'.', u',', u"%d"_s},
        {u"%2:s"_s, {u"a"_s}, u'.', u',', u"%2:s"_s},
        {u"%z %"_s, {1}, u'.', u',', u"%z %"_s},
    };
    for (const Case& c : cases) {
        TWFormatSettings settings;
        settings.DecimalSeparator = c.decimal;
        settings.ThousandSeparator = c.thousand;
        // Has to exist before the call below and lasts for one pass, so the separators of one row
        // do not carry over to the next.
        const TWFormatSettingsScope scope(settings);
        EXPECT_EQ(Ext_Format(c.format, c.args), c.expected) << c.format.toStdString();
    }
}

// The general format stays in fixed notation down to a magnitude of 0.00001 (the C library's %g
// would switch below 0.0001).
TEST(ExtFormat, GeneralFormatIsFixedDownTo0_00001)
{
    struct Case
    {
        QString format;
        double value;
        QString expected;
    };
    // The second row sits exactly on the limit and is still fixed. One power of ten lower,
    // 0.000001, the exponent form takes over. "%.3g" keeps the three significant digits 123, so
    // leading zeros do not count towards the precision.
    const Case cases[] = {
        {u"%g"_s, 0.0000123, u"0.0000123"_s},
        {u"%g"_s, 0.00001, u"0.00001"_s},
        {u"%.3g"_s, 0.0000123, u"0.0000123"_s},
        {u"%g"_s, 0.000001, u"1E-6"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_Format(c.format, {c.value}), c.expected) << c.format.toStdString() << ' ' << c.value;
}

// The fuzzer's corpus: formatting never raises, whatever the format and the arguments.
TEST(Ext_Format, FuzzCorpusNeverRaises)
{
    // The result must be above zero, so a run that yields 0 fails instead of passing with nothing
    // checked.
    EXPECT_GT(RunFuzzCorpus(QStringLiteral("message_format_corpus"), CheckMessageFormatInput), 0);
}
