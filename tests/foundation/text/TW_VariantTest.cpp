/*
 * Tests a variant value that remembers the type it was made from and converts to numbers and
 * Booleans on request. Every conversion either gives an exact expected value or raises
 * EBorlexError, so a text without a meaning never turns silently into 0 or false.
 */
#include "foundation/text/TW_Variant.h"
#include "foundation/errors/EBorlexError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Variant, FactoriesKeepTheirType)
{
    struct Case
    {
        TWVariant Value;
        TWVarType Type;
        const char* Name;
        double Number;
    };
    // Several values fit only their own type or a wider one: 4000000000 is above the Int32 maximum
    // of 2147483647, and -5000000000 needs 64 bits. A double holds all of them exactly, so they
    // can be compared with EXPECT_EQ.
    const Case cases[] = {
        {TWVariant::Null(), TWVarType::Null, "Null", 0.0},
        {TWVariant::FromBool(true), TWVarType::Boolean, "Boolean", 1.0},
        {TWVariant::FromByte(200), TWVarType::Byte, "Byte", 200.0},
        {TWVariant::FromInt16(-300), TWVarType::Int16, "SmallInt", -300.0},
        {TWVariant::FromWord16(65535), TWVarType::Word16, "Word", 65535.0},
        {TWVariant::FromInt32(-70000), TWVarType::Int32, "Integer", -70000.0},
        {TWVariant::FromWord32(4000000000u), TWVarType::Word32, "LongWord", 4000000000.0},
        {TWVariant::FromInt64(-5000000000), TWVarType::Int64, "Int64", -5000000000.0},
        {TWVariant::FromDouble(2.5), TWVarType::Double, "Double", 2.5},
        {TWVariant::FromDate(45000.25), TWVarType::Date, "Date", 45000.25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Value.Type(), c.Type) << c.Name;
        EXPECT_STREQ(c.Value.TypeName(), c.Name);
        if (c.Type != TWVarType::Null)
            EXPECT_EQ(c.Value.ToDouble(), c.Number) << c.Name;
    }
    // Null has a type name but no number, which is why the loop leaves it out.
    EXPECT_THROW(TWVariant::Null().ToDouble(), EBorlexError);
}

TEST(Variant, TextToIntegerAndBoolean)
{
    // Numbers first (half to even), then the Boolean words, trimmed and in any case.
    struct IntegerCase
    {
        QString Text;
        int64_t Expected;
    };
    // "2.5" and "3,5" show both decimal signs and the rounding to the even neighbour, 2 and 4.
    // "$10" is hexadecimal, hence 16.
    const IntegerCase integers[] = {
        {u"12"_s, 12},    {u"$10"_s, 16},  {u"2.5"_s, 2},  {u"3,5"_s, 4},
        {u" TRUE "_s, 1}, {u"False"_s, 0}, {u"tRuE"_s, 1},
    };
    for (const IntegerCase& c : integers)
        EXPECT_EQ(TWVariant(c.Text).ToInt64(), c.Expected) << c.Text.toStdString();

    struct BoolCase
    {
        QString Text;
        bool Expected;
    };
    const BoolCase booleans[] = {
        {u" True "_s, true}, {u"FALSE"_s, false}, {u"0"_s, false}, {u"0,5"_s, true}, {u"-2"_s, true},
    };
    // "0,5" is true although it would round to the integer 0, so the number is tested before any
    // rounding.
    for (const BoolCase& c : booleans)
        EXPECT_EQ(TWVariant(c.Text).ToBool(), c.Expected) << c.Text.toStdString();

    for (const QString& text : {u"yes"_s, u"truth"_s, u""_s}) {
        EXPECT_THROW(TWVariant(text).ToInt64(), EBorlexError) << text.toStdString();
        EXPECT_THROW(TWVariant(text).ToBool(), EBorlexError) << text.toStdString();
    }
    try {
        TWVariant(u"yes"_s).ToBool();
        FAIL() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.Message(), u"Could not convert variant of type (String) into type (Boolean)"_s);
    }
}

} // namespace
