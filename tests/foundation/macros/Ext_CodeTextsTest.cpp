/*
 * Checks helpers that split and classify short codes, ids, numbers, colour notations and lines of
 * fields, mostly by running a table of inputs through one function. Where a helper writes to an
 * output argument, several tests first give that variable a value no case expects, which proves
 * that it is also written when the call fails. Many rows describe failures, and what is left in
 * the outputs then is part of the contract.
 */
#include "foundation/text/Ext_CodeTexts.h"

#include "foundation/text/TW_FormatSettings.h"

#include "TextTestPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExtCodeTexts, InvestigationIds)
{
    // The id is built from fixed widths: PRJ001, then 12 as 0012, then PRB, then 3 as 003. A
    // longer type is cut to three characters, so ASKX becomes ASK.
    EXPECT_EQ(Ext_MakeInvID(u"PRJ001"_s, 12, u"PRB"_s, 3), u"PRJ0010012PRB003"_s);
    EXPECT_EQ(Ext_MakeInvID(u"PRJ001"_s, 1234, u"ASKX"_s, 999), u"PRJ0011234ASK999"_s);

    // Reading back relies on the six characters of the project part: the number is taken from the
    // four places after it and the type from the three after that. A project code of another
    // length would shift both.
    const QString invId = Ext_MakeInvID(u"P00042"_s, 7, u"ASK"_s, 15);
    EXPECT_EQ(Ext_InvTypeFromInvID(invId), u"ASK"_s);
    EXPECT_EQ(Ext_LocIDFromInvID(invId), 7);
    // A cut-off id gives whatever is left of the type, here one letter, or an empty text when it
    // ends before that place.
    EXPECT_EQ(Ext_InvTypeFromInvID(u"PRJ0010012P"_s), u"P"_s);
    EXPECT_EQ(Ext_InvTypeFromInvID(u"PRJ"_s), QString());
    // Both a non-numeric and a zero location number give -1, so callers have one value to test
    // for.
    EXPECT_EQ(Ext_LocIDFromInvID(u"PRJ001XXXXPRB003"_s), -1);
    EXPECT_EQ(Ext_LocIDFromInvID(u"PRJ0010000PRB003"_s), -1);
}

TEST(ExtCodeTexts, SplitSVObjectID)
{
    struct Case
    {
        QString Id;
        bool Ok;
        QString Code;
        int Number;
    };
    // The first six characters are the code and up to four digits after them the number; in
    // BOHRUN0012XYZ the tail is ignored. A missing, unreadable or zero number makes the call fail
    // with number 0, but the code is still filled in, even if shorter than six characters.
    const Case cases[] = {
        {u"BOHRUN0012"_s, true, u"BOHRUN"_s, 12},
        {u"BOHRUN12"_s, true, u"BOHRUN"_s, 12},
        {u"BOHRUN0012XYZ"_s, true, u"BOHRUN"_s, 12},
        {u"BOHRUN0000"_s, false, u"BOHRUN"_s, 0},
        {u"BOHRUNabcd"_s, false, u"BOHRUN"_s, 0},
        {u"BOHRUN"_s, false, u"BOHRUN"_s, 0},
        {u"BOH"_s, false, u"BOH"_s, 0},
    };
    for (const Case& c : cases) {
        QString code;
        // No case expects -5, so a number left unwritten on failure would show up.
        int number = -5;
        EXPECT_EQ(SplitSVObjectID(c.Id, code, number), c.Ok) << c.Id.toStdString();
        EXPECT_EQ(code, c.Code) << c.Id.toStdString();
        EXPECT_EQ(number, c.Number) << c.Id.toStdString();
    }
}

TEST(ExtCodeTexts, CharacterClasses)
{
    struct Case
    {
        QString T;
        bool EightChar;
        bool AlphaNumeric;
        bool UpperAlnum;
    };
    // The eight-character test needs exactly eight capitals or digits. Letters outside A-Z such as
    // Ö fail all three tests, and an empty text passes the two alphanumeric ones but not the
    // first.
    const Case cases[] = {
        {u"KABHORIZ"_s, true, true, true},    {u"KAB1234Z"_s, true, true, true},
        {u"kabhoriz"_s, false, true, false},  {u"KABHORI"_s, false, true, true},
        {u"KABHORIZ1"_s, false, true, true},  {u"KAB-ORIZ"_s, false, false, false},
        {u"KABHÖRIZ"_s, false, false, false}, {u"A B"_s, false, false, false},
        {QString(), false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ext_IsEightCharCode(c.T), c.EightChar) << c.T.toStdString();
        EXPECT_EQ(Ext_IsAlphaNumericText(c.T), c.AlphaNumeric) << c.T.toStdString();
        EXPECT_EQ(Ext_IsUpperAlnum(c.T), c.UpperAlnum) << c.T.toStdString();
    }
    // Here an empty text is refused, unlike in the two alphanumeric tests above.
    EXPECT_FALSE(Ext_AllCharsInSet(QString(), u"abc"_s, 2));
    EXPECT_TRUE(Ext_AllCharsInSet(u"abca"_s, u"abc"_s, 2));
    EXPECT_FALSE(Ext_AllCharsInSet(u"abc"_s, u"abc"_s, 1));
}

TEST(ExtCodeTexts, SplitLeadingNumber)
{
    struct Case
    {
        QString T;
        bool Ok;
        int Number;
        QString Rest;
    };
    // A sign is not part of the number, so -5x fails and is returned whole. The eleven nines do
    // not fit an int: the call fails with 0, yet the digits are consumed and only x remains as the
    // rest.
    const Case cases[] = {
        {u"12abc"_s, true, 12, u"abc"_s},      {u"007"_s, true, 7, QString()},
        {u"abc"_s, false, 0, u"abc"_s},        {u"-5x"_s, false, 0, u"-5x"_s},
        {u"99999999999x"_s, false, 0, u"x"_s}, {QString(), false, 0, QString()},
    };
    for (const Case& c : cases) {
        int number = -1;
        QString rest;
        EXPECT_EQ(Ext_SplitLeadingNumber(c.T, number, rest), c.Ok) << c.T.toStdString();
        EXPECT_EQ(number, c.Number) << c.T.toStdString();
        EXPECT_EQ(rest, c.Rest) << c.T.toStdString();
    }
}

TEST(ExtCodeTexts, SplitTrailingDigit)
{
    struct Case
    {
        QString T;
        int Low;
        int High;
        QString Rest;
        int Digit;
    };
    // The digit is split off only if it lies within Low and High, both included, has text before
    // it, and does not follow another digit, a point or a colon. So ABC3 gives ABC and 3, while
    // ABC4, A12 and A.2 stay whole and give 0.
    const Case cases[] = {
        {u"ABC2"_s, 1, 3, u"ABC"_s, 2},  {u"ABC3"_s, 1, 3, u"ABC"_s, 3}, {u"A12"_s, 1, 3, u"A12"_s, 0},
        {u"ABC4"_s, 1, 3, u"ABC4"_s, 0}, {u"A.2"_s, 1, 3, u"A.2"_s, 0},  {u"A:2"_s, 1, 3, u"A:2"_s, 0},
        {u"2"_s, 0, 9, u"2"_s, 0},       {u"ABC"_s, 0, 9, u"ABC"_s, 0},  {u"X 9"_s, 0, 9, u"X "_s, 9},
    };
    for (const Case& c : cases) {
        // The helper shortens its argument in place, so it works on a copy and the table entry
        // stays usable for messages.
        QString t = c.T;
        EXPECT_EQ(Ext_SplitTrailingDigit(t, c.Low, c.High), c.Digit) << c.T.toStdString();
        EXPECT_EQ(t, c.Rest) << c.T.toStdString();
    }
}

TEST(ExtCodeTexts, MunsellNotation)
{
    struct Case
    {
        QString T;
        bool IsMunsell;
        bool WellFormed;
    };
    // Two answers are tested: whether the text is recognised as a notation at all, and whether its
    // steps are allowed ones. N5.2 and 2.4Y6.4 are recognised but not well formed, while N5.5 and
    // 2.5Y6.4 are both. A text that is not recognised is never well formed in this table.
    const Case cases[] = {
        {u"N5"_s, true, true},        {u"N5.5"_s, true, true},      {u"N5.2"_s, true, false},
        {u"N10"_s, true, false},      {u"NX"_s, false, false},      {u"N"_s, false, false},
        {u"10YR5.4"_s, true, true},   {u"2.5Y6.4"_s, true, true},   {u"7.5YR4.5"_s, true, true},
        {u"5GY4.2.5"_s, true, true},  {u"5PB3.5.2"_s, true, true},  {u"5PB3.5.2.5"_s, true, true},
        {u"5RP3.5.5"_s, true, true},  {u"5GY4.2.4"_s, true, false}, {u"5PB3.5.2.4"_s, true, false},
        {u"5B3.10"_s, true, false},   {u"2.4Y6.4"_s, true, false},  {u"10YR 5.4"_s, true, false},
        {u"10YR54"_s, true, false},   {u"5R4.5"_s, true, true},     {u"YR5.4"_s, false, false},
        {u"10XX5.4"_s, false, false}, {u"10YR5."_s, false, false},  {QString(), false, false},
    };
    for (const Case& c : cases) {
        // Starting from the opposite of the expected value makes the check fail if the flag is not
        // written.
        bool wellFormed = !c.WellFormed;
        EXPECT_EQ(Ext_MunsellNotation(c.T, wellFormed), c.IsMunsell) << c.T.toStdString();
        EXPECT_EQ(wellFormed, c.WellFormed) << c.T.toStdString();
    }
}

TEST(ExtCodeTexts, SplitLineToNumericFields)
{
    struct Case
    {
        QString Line;
        QChar Sep;
        QStringList Fields;
    };
    // Without the list separator, fields are numbers picked out of the line. Letters after the
    // first number merely separate, so 1.5abc2 gives 1.5 and 2, but a line starting with a word
    // gives nothing. E and D both work as exponent signs, and a lone plus is no field.
    const Case cases[] = {
        {u"1.5 2.5;-3E-2"_s, u'.', {u"1.5"_s, u"2.5"_s, u"-3E-2"_s}},
        {u" \t+;1.5"_s, u'.', {u"1.5"_s}},
        {u"Depth 1.5"_s, u'.', {}},
        {u"1,5 2,5"_s, u',', {u"1,5"_s, u"2,5"_s}},
        {u"1.5abc2"_s, u'.', {u"1.5"_s, u"2"_s}},
        {u"1.5D+3x.5"_s, u'.', {u"1.5D+3"_s, u".5"_s}},
        {u"12"_s, u'.', {u"12"_s}},
        {QString(), u'.', {}},
    };
    for (const Case& c : cases) {
        const QStringList fields = Ext_SplitLineToFields(c.Line, c.Sep, false);
        ASSERT_EQ(fields.size(), Ext_LineFieldCount);
        EXPECT_EQ(fields.mid(0, c.Fields.size()), c.Fields) << c.Line.toStdString();
        // The list has a fixed length whatever the input; places beyond the found fields must hold
        // empty texts.
        EXPECT_EQ(fields.mid(c.Fields.size()), QStringList(Ext_LineFieldCount - c.Fields.size()))
            << c.Line.toStdString();
    }

    QStringList many;
    // The 200 numbers exceed the field limit, so this shows that the surplus is dropped without an
    // error.
    for (int i = 0; i < 200; ++i)
        many.append(QString::number(i));
    const QStringList fields = Ext_SplitLineToFields(many.join(u' '), u'.', false);
    EXPECT_EQ(fields, many.mid(0, Ext_LineFieldCount));
}

TEST(ExtCodeTexts, SplitLineAtListSeparator)
{
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many.append(QString::number(i));

    struct Case
    {
        QChar DecimalSeparator;
        QString Line;
        QStringList Fields;
    };
    // A decimal point goes with a comma as separator and a decimal comma with a semicolon, so 1,5
    // stays one field. Parts are trimmed, and empty parts between separators keep their place.
    const Case cases[] = {
        {u'.', u" a, b,,c "_s, {u"a"_s, u"b"_s, QString(), u"c"_s}},
        {u',', u"1,5; 2,5;"_s, {u"1,5"_s, u"2,5"_s, QString()}},
        // More than 160 parts: the rest is dropped.
        {u'.', many.join(u','), many.mid(0, Ext_LineFieldCount)},
    };
    for (const Case& c : cases) {
        TWFormatSettings settings;
        settings.DecimalSeparator = c.DecimalSeparator;
        // The two separators must differ, so the thousands sign takes whichever character the
        // decimal sign leaves free.
        settings.ThousandSeparator = c.DecimalSeparator == u',' ? u'.' : u',';
        // The settings hold for the life of this object, so it needs a name; an unnamed temporary
        // would be gone before the split below.
        const TWFormatSettingsScope scope(settings);
        const QStringList fields = Ext_SplitLineToFields(c.Line, c.DecimalSeparator, true);
        ASSERT_EQ(fields.size(), Ext_LineFieldCount);
        EXPECT_EQ(fields.mid(0, c.Fields.size()), c.Fields) << c.Line.toStdString();
        EXPECT_EQ(fields.mid(c.Fields.size()), QStringList(Ext_LineFieldCount - c.Fields.size()));
    }
}

TEST(ExtCodeTexts, GroundwaterSignSize)
{
    // Only 2 gives the wide 30 by 20 sign; the values around it, 0 and 3 included, give 15 by 30.
    const int cases[][3] = {{2, 30, 20}, {1, 15, 30}, {0, 15, 30}, {3, 15, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(Ext_GWaterSignWidth(c[0]), c[1]) << c[0];
        EXPECT_EQ(Ext_GWaterSignHeight(c[0]), c[2]) << c[0];
    }
}

TEST(ExtCodeTexts, ObjectTypeCodes)
{
    struct Case
    {
        bool (*Test)(const QString&);
        QString Code;
        bool Expected;
    };
    // Each row names the function it tests, so one loop serves all of them. Codes match in any
    // case but only as a whole: KABHORIZ1 fails for its extra character and RUPE for being too
    // short. KLENHA is a standard layer type but no SEP3 layer table type, so the groups must not
    // be swapped.
    const Case cases[] = {
        {Ext_IsHorizonObjectType, u"kabhoriz"_s, true},
        {Ext_IsHorizonObjectType, u"ASFKERN"_s, true},
        {Ext_IsHorizonObjectType, u"KABHORIZ1"_s, false},
        {IsSEP3LayerTableType, u"s3schdat"_s, true},
        {IsSEP3LayerTableType, u"KLENHA"_s, false},
        {IsLayerStandardObjectType, u"W1BorLog"_s, true},
        {IsLayerStandardObjectType, u"KLENHA"_s, true},
        {IsLayerStandardObjectType, u"DELMOGEO"_s, false},
        {IsObjectTypeFamilyRUPE, u"RUPEINGI"_s, true},
        {IsObjectTypeFamilyRUPE, u"RUPE"_s, false},
        {Ext_IsTRMLayerTableCode, u"abdbsep3"_s, true},
        {Ext_IsTRMLayerTableCode, u"WWKBRUNN"_s, true},
        {Ext_IsTRMLayerTableCode, u"KRUVSTV2"_s, false},
        {Ext_IsW1BorlogObjectType, u"w1borlog"_s, true},
        {Ext_IsW1BorlogObjectType, u"W1SRCLAS"_s, false},
        {Ext_IsSRCLASObjectType, u"R1SRCLAS"_s, true},
        {Ext_IsSRCLASObjectType, u"W2SRCLAS"_s, false},
        {Ext_IsSpecialGeologyObjectType, u"Klenha"_s, true},
        {Ext_IsSpecialGeologyObjectType, u"KABHORIZ"_s, false},
        {Ext_IsSEP3BaseObjectType, u"KRUVSTV2"_s, true},
        {Ext_IsSEP3BaseObjectType, u"KABLOKAT"_s, false},
        // Only A-Z fold: the dotless "ı" upper-cases to "I" by the Unicode rules, not here.
        {Ext_IsHorizonObjectType, u"kabhorız"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Test(c.Code), c.Expected) << c.Code.toStdString();

    struct LayerCase
    {
        QString Code;
        QString TableCode;
        bool Expected;
    };
    // ABDBSEP3 and KRUVSTV2 pass with an empty or unrelated table code. KLENHA depends on it and
    // passes with KLESCHS3 only, a table code that does not help W1BORLOG.
    const LayerCase layers[] = {
        {u"ABDBSEP3"_s, QString(), true},      {u"kruvstv2"_s, u"X"_s, true},
        {u"KLENHA"_s, u"kleschs3"_s, true},    {u"KLENHA"_s, u"S3SCHDAT"_s, false},
        {u"W1BORLOG"_s, u"KLESCHS3"_s, false},
    };
    for (const LayerCase& c : layers)
        EXPECT_EQ(Ext_IsSEP3LayerObjectType(c.Code, c.TableCode), c.Expected)
            << c.Code.toStdString() << ' ' << c.TableCode.toStdString();
}
