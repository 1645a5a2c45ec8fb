/*
 * Checks how a field definition derives its type, names, options and stored forms from a handful
 * of raw settings. Most tests build a field with NewField, change it through setters and compare
 * the derived answers, and the larger ones loop over a table of cases that name the failing row.
 * Data then leaves and re-enters the field by two routes: as text columns of a TWDO_DF_DataRecord,
 * which shortens long names, and as a byte stream, which must come back identical. No unit system
 * is loaded here, so nothing in these tests depends on display units beyond storing them. The
 * tests share no state; each owns its fields through unique pointers.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeDictionaries.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TBorlexFieldTypeDef.h"
#include "schema/fields/TWFrame_FieldDefUnits.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefReservedNames.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_ParameterViews.h"
#include "sql/TWDO_DF_DataRecord.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FieldDefTest {

// Uses the name as the long name too, so a test that cares about the long name sets it afterwards.
// The format is left unset, which matters to tests whose results fall back from the format to the
// length and decimals. The caller owns the returned field.
std::unique_ptr<TWClass_FieldDef> NewField(const QString& name, const QString& type, uint8_t length,
                                           uint8_t decimals)
{
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    field->SetField_Name(name);
    field->SetField_Long(name);
    field->SetField_Type(type);
    field->SetField_Len(length);
    field->SetField_Dec(decimals);
    return field;
}

// --- Field types ---------------------------------------------------------------------------------

struct TypeCase
{
    // A string rather than a single letter, so that a field without any type can be tested as
    // well. It is read with QString::fromUtf16 and therefore has to end with a zero.
    const char16_t* Type;
    uint8_t Length;
    uint8_t Decimals;
    TBorlexFieldType Expected;
};

// The letter N alone does not settle the type. Without decimals the length decides: up to 4 digits
// give Small, 5 to 10 give Long, and 11 already gives Double. Decimals make it Double whatever the
// length, so 4,0 is Small but 4,2 is Double. The letter is compared exactly, which is why "n" is
// unknown, while an empty type counts as text.
TEST(FieldDef, FieldTypeFollowsLetterLengthAndDecimals)
{
    const TypeCase cases[] = {
        {u"N", 4, 0, brlxft_Small},   {u"N", 1, 0, brlxft_Small},       {u"N", 5, 0, brlxft_Long},
        {u"N", 10, 0, brlxft_Long},   {u"N", 11, 0, brlxft_Double},     {u"N", 4, 2, brlxft_Double},
        {u"N", 10, 1, brlxft_Double}, {u"C", 50, 0, brlxft_Text},       {u"", 0, 0, brlxft_Text},
        {u"D", 10, 0, brlxft_Date},   {u"S", 20, 10, brlxft_TimeStamp}, {u"B", 0, 0, brlxft_Blob},
        {u"M", 0, 0, brlxft_Memo},    {u"X", 10, 0, brlxft_Unknown},    {u"n", 4, 0, brlxft_Unknown},
    };
    for (const TypeCase& c : cases) {
        const auto field = NewField(u"F"_s, QString::fromUtf16(c.Type), c.Length, c.Decimals);
        EXPECT_EQ(field->FieldTypeType(), c.Expected)
            << QString::fromUtf16(c.Type).toStdString() << " " << int(c.Length) << "," << int(c.Decimals);
    }
}

TEST(FieldDef, ACharacterZeroReadsAsText)
{
    // This string holds one character whose code is zero, so it is not empty and differs from the
    // u"" row in the type table above. Both have to end up as text.
    const auto field = NewField(u"F"_s, QString(QChar(0)), 10, 0);
    EXPECT_EQ(field->Field_TypeC(), u'C');
}

struct LengthCase
{
    TBorlexFieldType Type;
    int32_t Length;
    int32_t Decimals;
    bool Valid;
};

// The accepted lengths mirror the ranges from which the type is derived: Double refuses 10,0
// because such a field would read back as Long, and accepts 11,0. A Double also needs room beside
// its decimals, so 20,18 passes and 20,19 does not. For text this check does not look at the
// numbers, as 0,9 shows.
TEST(FieldDef, ValidLengthsPerType)
{
    const LengthCase cases[] = {
        {brlxft_Small, 4, 0, true},    {brlxft_Small, 5, 0, false},   {brlxft_Small, 0, 0, false},
        {brlxft_Small, 3, 1, false},   {brlxft_Long, 5, 0, true},     {brlxft_Long, 10, 0, true},
        {brlxft_Long, 11, 0, false},   {brlxft_Long, 4, 0, false},    {brlxft_Double, 20, 19, false},
        {brlxft_Double, 20, 18, true}, {brlxft_Double, 21, 2, false}, {brlxft_Double, 11, 0, true},
        {brlxft_Double, 10, 0, false}, {brlxft_Text, 0, 9, true},
    };
    for (const LengthCase& c : cases) {
        auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
        // Setting the type may bring its own default length, as Double does with 20,4. The lengths
        // under test are therefore passed as arguments instead of being stored in the field.
        field->SetFieldTypeType(c.Type);
        EXPECT_EQ(field->IsValidFieldLen(c.Length, c.Decimals), c.Valid)
            << int(c.Type) << " " << c.Length << "," << c.Decimals;
    }
}

// Compares two ways of changing the type. SetFieldTypeType fills in the letter, length and
// decimals and builds the format "20.4" from them, but leaves the dictionary. InitializeFieldType
// takes a whole type definition and does remove the dictionary, yet keeps the format.
TEST(FieldDef, DoubleOnATextFieldKeepsItsDictionaryAndGetsAFormat)
{
    auto field = NewField(u"SOIL"_s, u"C"_s, 30, 0);
    field->SetField_Dic(u"SOIL"_s);
    field->SetFieldTypeType(brlxft_Double);
    EXPECT_EQ(field->Field_Type(), u"N"_s);
    EXPECT_EQ(field->Field_Len(), 20);
    EXPECT_EQ(field->Field_Dec(), 4);
    EXPECT_EQ(field->Field_Fmt(), u"20.4"_s);
    EXPECT_EQ(field->Field_Dic(), u"SOIL"_s);

    // Replaces the generated "20.4" with a value of the test's own, so that the last check can
    // tell a format that was kept from one that was built again.
    field->SetField_Fmt(u"8.2"_s);
    field->InitializeFieldType(FieldTypeDef(brlxft_Date));
    EXPECT_EQ(field->Field_Type(), u"D"_s);
    EXPECT_EQ(field->Field_Len(), 10);
    EXPECT_TRUE(field->Field_Dic().isEmpty());
    EXPECT_EQ(field->Field_Fmt(), u"8.2"_s);
}

TEST(FieldDef, TypeNamesSetTheType)
{
    auto field = NewField(u"F"_s, u"C"_s, 30, 0);
    TBorlexStringList names;
    TWClass_FieldDef::BuildFieldTypesList(names);
    // Stops the test on a different count, since the loop below uses the same index for the names
    // and for the seven expected types.
    ASSERT_EQ(names.Count(), 7);
    // Matched to the names by position, so reordering the offered list breaks this test even when
    // no type is added. Blob is not offered.
    const TBorlexFieldType offered[] = {brlxft_Text, brlxft_Small,     brlxft_Long, brlxft_Double,
                                        brlxft_Date, brlxft_TimeStamp, brlxft_Memo};
    for (int i = 0; i < names.Count(); ++i) {
        // Passing the name in lower case shows that the lookup ignores case, while FieldTypeName
        // gives back the spelling of the list.
        field->SetFieldTypeName(names[i].toLower());
        EXPECT_EQ(field->FieldTypeType(), offered[i]) << names[i].toStdString();
        EXPECT_EQ(field->FieldTypeName(), names[i]);
    }
    // An unknown name leaves the type alone. Memo is simply what the last round of the loop had
    // set.
    field->SetFieldTypeName(u"no such type"_s);
    EXPECT_EQ(field->FieldTypeType(), brlxft_Memo);
}

TEST(FieldDef, FormatDecimals)
{
    auto field = NewField(u"F"_s, u"N"_s, 10, 3);
    EXPECT_EQ(field->GetFieldDecFromFmt(), 3); // no format yet
    // With a factor behind the decimals this method does not take the 2 from the format but
    // answers with the field's own 3. GetDisplayUnits behaves differently and does read width and
    // decimals from a format that carries a factor.
    field->SetField_Fmt(u"8.2*100"_s);
    EXPECT_EQ(field->GetFieldDecFromFmt(), 3);
    field->SetField_Fmt(u"8.258"_s);
    EXPECT_EQ(field->GetFieldDecFromFmt(), 2); // taken modulo 256
    EXPECT_EQ(field->FieldTypeDescription(), u"N (10:3)"_s);
}

// --- Names ---------------------------------------------------------------------------------------

struct NameCase
{
    const char16_t* Name;
    bool ValidFieldName;
    bool SQLIdentifier;
};

TEST(FieldDef, NameRules)
{
    const NameCase cases[] = {
        {u"A", true, true},          {u"DEPTH_2", true, true},
        {u"ABCDEFGHIJ", true, true}, {u"ABCDEFGHIJK", false, true},
        {u"Depth", false, true},     {u"1DEPTH", false, false},
        {u"DE-PTH", false, false},   {u"_X", false, true},
        {u"", false, false},         {u"A B", false, false},
        {u"X;DROP", false, false},   {u"TIEFE\u00c4", false, false},
        {u"T:DEPTH", false, false},  {u"A\"B", false, false},
    };
    for (const NameCase& c : cases) {
        const QString name = QString::fromUtf16(c.Name);
        const auto field = NewField(name, u"C"_s, 10, 0);
        EXPECT_EQ(field->IsValidFieldName(), c.ValidFieldName) << name.toStdString();
        EXPECT_EQ(TWClass_FieldDef::IsSQLIdentifier(name), c.SQLIdentifier) << name.toStdString();
    }
}

struct ReservedCase
{
    const char16_t* Name;
    bool Reserved;
    bool ReservedObject;
};

// HasReservedName looks in both lists, the SQL words and the system field names, while
// HasReservedNameObject considers the SQL words alone. That is why "smpid" is refused for a field
// but allowed for an object. Case is ignored and the whole name must match, so "selects" is free.
TEST(FieldDef, ReservedNames)
{
    // The sizes are fixed on purpose: an entry added to or dropped from either list changes which
    // existing names are accepted, and has to be confirmed here.
    EXPECT_EQ(ReservedSQLWords().size(), 186u);
    EXPECT_EQ(ReservedSystemFieldNames().size(), 12u);
    const ReservedCase cases[] = {
        {u"select", true, true}, {u"SeLeCt", true, true},  {u"smpid", true, false},
        {u"SMPID", true, false}, {u"DEPTH", false, false}, {u"selects", false, false},
    };
    for (const ReservedCase& c : cases) {
        const auto field = NewField(QString::fromUtf16(c.Name), u"C"_s, 10, 0);
        EXPECT_EQ(field->HasReservedName(), c.Reserved) << field->Field_Name().toStdString();
        EXPECT_EQ(field->HasReservedNameObject(), c.ReservedObject) << field->Field_Name().toStdString();
    }
}

TEST(FieldDef, LongNameDisplay)
{
    auto field = NewField(u"DEPTH"_s, u"N"_s, 10, 2);
    // The marker is cut out and nothing around it is tidied up, so the blanks on both sides remain
    // and the result has two in a row.
    field->SetField_Long(u"Depth [$%du$] below"_s);
    EXPECT_EQ(field->Field_LongDisplay(), u"Depth  below"_s);
    field->SetField_Long(u"Depth [m]"_s);
    // With this flag on, the display name also loses the unit in brackets. Field_LocalizedLong
    // keeps a real unit such as "[m]" but drops the marker together with the blank before it.
    field->SetNoInputValidation(true);
    EXPECT_EQ(field->Field_LongDisplay(), u"Depth"_s);
    EXPECT_EQ(field->Field_LocalizedLong(), u"Depth [m]"_s);
    field->SetField_Long(u"Depth [$%du$]"_s);
    EXPECT_EQ(field->Field_LocalizedLong(), u"Depth"_s);
}

// --- Options -------------------------------------------------------------------------------------

TEST(FieldDef, DictionaryInputTypeReadsBackWhatWasSet)
{
    auto field = NewField(u"SOIL"_s, u"C"_s, 30, 0);
    EXPECT_EQ(field->DictionaryInputType(), TV_NoDict);
    field->SetField_Dic(u"SOIL"_s);
    // Counts through the enumerators as integers, which relies on their values being consecutive.
    // Each type is set over the previous one, so option bits left behind by a setter would make a
    // later round read back wrongly.
    for (int type = TVQC_Single; type <= TVKK_EditK; ++type) {
        field->SetDictionaryInputType(static_cast<TVAL_InpFldType>(type));
        EXPECT_EQ(field->DictionaryInputType(), type);
    }
    field->SetDictionaryInputType(TVKK_NoEditC);
    field->SetDictionaryInputType(TVQC_Multi);
    // Looks at the stored bits themselves, because a leftover bit from the earlier choice need not
    // show in DictionaryInputType.
    EXPECT_EQ(field->Field_Opt() & ((1u << 6) | (1u << 7) | (1u << 17)), 0u);

    // Descriptions lead back to their type.
    TBorlexStringList descriptions;
    TWClass_FieldDef::BuildDictionaryInputTypeList(descriptions);
    ASSERT_EQ(descriptions.Count(), 8);
    // The list has no entry for a field without a dictionary, so a type's description stands at
    // its enumerator value minus one. Text that matches no description leaves the type as it was.
    field->SetDictionaryInputTypeFromDescription(descriptions[TVQK_SingleNorm - 1]);
    EXPECT_EQ(field->DictionaryInputType(), TVQK_SingleNorm);
    field->SetDictionaryInputTypeFromDescription(u"nothing like it"_s);
    EXPECT_EQ(field->DictionaryInputType(), TVQK_SingleNorm);
}

TEST(FieldDef, OptionsTheTypeCannotUseAreCleared)
{
    auto field = NewField(u"F"_s, u"N"_s, 4, 0);
    field->SetField_Opt(0xFFFFFFFFu);
    field->ResetOptions();
    // These are the options a Small field has no use for. All other bits must survive the reset,
    // including ones without a meaning here, so 0xFFFFFFFF becomes 0xFC3FFFFB.
    const uint32_t cleared = (1u << 2) | (1u << 22) | (1u << 23) | (1u << 24) | (1u << 25);
    EXPECT_EQ(field->Field_Opt(), 0xFFFFFFFFu & ~cleared);
    EXPECT_TRUE(field->UseForSign(2));
    EXPECT_FALSE(field->UseForSign(1));
}

TEST(FieldDef, SampleHeaderColumnsAreNeverLogged)
{
    // The lower-case name separates two comparisons: WithoutChangeProtocol ignores case and
    // recognises it, CheckFieldInHeader does not.
    const auto field = NewField(u"smpdate"_s, u"D"_s, 10, 0);
    EXPECT_TRUE(field->WithoutChangeProtocol());
    EXPECT_FALSE(field->CheckFieldInHeader()); // compared exactly
    EXPECT_FALSE(NewField(u"DEPTH"_s, u"N"_s, 10, 2)->WithoutChangeProtocol());
}

TEST(FieldDef, SpellCheckerSupport)
{
    auto field = NewField(u"DEPTH"_s, u"N"_s, 10, 2);
    EXPECT_FALSE(field->SupportSpellChecker());
    // The answer depends on the validation type set in the options, not on the field type: the
    // same N 10,2 field said no one line earlier, before it had options.
    field->ValidateOptionsNeeded().SetValidateType(VRealV);
    EXPECT_TRUE(field->SupportSpellChecker());
    field->SetNoInputValidation(true); // edited with all decimals
    EXPECT_FALSE(field->SupportSpellChecker());
}

// --- Dictionaries, free properties, laboratories --------------------------------------------------

TEST(FieldDef, TheBoundDictionaryComesFromTheRegistration)
{
    // Has to exist before the first lookup. The null result further down therefore comes from the
    // field naming no dictionary, not from a lack of registered ones.
    TW_ThreeCodeDictionaries dictionaries;
    auto field = NewField(u"SOIL"_s, u"C"_s, 30, 0);
    QString descriptor;
    EXPECT_EQ(field->DICT_GetDictionary(), nullptr);
    EXPECT_FALSE(field->DICT_GetDictDesc(descriptor));
    // The lookup ignores case and finds the dictionary registered as SOIL, but the descriptor
    // handed back keeps the spelling stored in the field.
    field->SetField_Dic(u"soil"_s);
    EXPECT_EQ(field->DICT_GetDictionary(), &dictionaries.Soil());
    EXPECT_TRUE(field->DICT_HasLoadedDictionary(descriptor));
    EXPECT_EQ(descriptor, u"soil"_s);
    field->SetField_Dic(u"ROCK"_s);
    EXPECT_FALSE(field->DICT_HasLoadedDictionary(descriptor));
}

TEST(FieldDef, FreePropertiesAndLaboratories)
{
    auto field = NewField(u"F"_s, u"C"_s, 10, 0);
    // One property per line, with either kind of line ending. Names are found regardless of case
    // and with or without a leading "%", and the first of two equal names wins, here red over
    // blue. A property with an empty value counts as absent, yet its name is listed; the line
    // without "=" contributes an empty name.
    field->SetField_Prp(u"Color=red\r\nempty=\nnoValue\ncolor=blue"_s);
    EXPECT_EQ(field->GetProperty(u"%COLOR"_s), u"red"_s);
    EXPECT_TRUE(field->HasProperty(u"color"_s));
    EXPECT_FALSE(field->HasProperty(u"empty"_s));
    EXPECT_TRUE(field->GetProperty(u"missing"_s).isEmpty());
    TBorlexStringList names;
    field->GetPropertyNames(names);
    // The list ignores case, so "color" is there already.
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"Color"_s, u"empty"_s, QString()}));

    EXPECT_FALSE(field->HasLabDefaults());
    // The laboratories are separated by commas, and blanks and case do not matter. The empty entry
    // between the two commas must not make a field match an empty laboratory name.
    field->SetField_Lab(u" LabA , ,labB"_s);
    EXPECT_TRUE(field->HasLabDefaults());
    EXPECT_TRUE(field->IsAssigned2Lab(u"laba"_s));
    EXPECT_TRUE(field->IsAssigned2Lab(u"LABB"_s));
    EXPECT_FALSE(field->IsAssigned2Lab(QString()));
    field->SetField_Lab(u"LabA"_s);
    EXPECT_TRUE(field->IsAssigned2Lab(u"LABA"_s));
}

// --- Comparisons ---------------------------------------------------------------------------------

struct AssignCase
{
    const char16_t* Type;
    uint8_t Length;
    uint8_t Decimals;
    const char16_t* SourceType;
    uint8_t SourceLength;
    uint8_t SourceDecimals;
    bool CanAssign;
};

// The first three columns describe the receiving field, the next three the source. Text needs at
// least the length of the source, types may not mix text and numbers, and a whole-number field
// refuses a source with decimals although the reverse works. For whole numbers one digit more is
// still accepted, 5 into 4, but not two, 6 into 4.
TEST(FieldDef, CanAssignData)
{
    const AssignCase cases[] = {
        {u"C", 10, 0, u"C", 10, 0, true},  {u"C", 9, 0, u"C", 10, 0, false},
        {u"C", 10, 0, u"N", 10, 0, false}, {u"N", 10, 0, u"N", 10, 2, false},
        {u"N", 10, 2, u"N", 10, 0, true},  {u"N", 4, 0, u"N", 6, 0, false},
        {u"N", 4, 0, u"N", 5, 0, true},    {u"D", 10, 0, u"D", 10, 0, true},
    };
    for (const AssignCase& c : cases) {
        const auto field = NewField(u"F"_s, QString::fromUtf16(c.Type), c.Length, c.Decimals);
        const auto source =
            NewField(u"F"_s, QString::fromUtf16(c.SourceType), c.SourceLength, c.SourceDecimals);
        // The label is the index of the row, obtained by subtracting pointers. It works only
        // because the loop variable is a reference into the array; a copy would have an unrelated
        // address.
        EXPECT_EQ(field->CanAssignData(source.get()), c.CanAssign) << &c - cases;
    }
}

TEST(FieldDef, DifferencesToTheSystemParameter)
{
    const auto system = NewField(u"PH"_s, u"N"_s, 10, 2);
    auto field = NewField(u"PH"_s, u"N"_s, 10, 2);
    EXPECT_FALSE(field->MES_DiffSysConfig(system.get()));
    field->SetField_Len(12); // the length counts for text fields only
    EXPECT_FALSE(field->MES_DiffSysConfig(system.get()));
    field->SetEditExponent(true);
    EXPECT_TRUE(field->MES_DiffSysConfig(system.get()));
    // Taken back first, so that the difference reported at the end can come from the long name
    // alone.
    field->SetEditExponent(false);
    field->SetField_Long(u"pH value"_s);
    EXPECT_TRUE(field->MES_DiffSysConfig(system.get()));
}

TEST(FieldDef, ParameterDescriptorAndDates)
{
    auto field = NewField(u"F"_s, u"D"_s, 10, 0);
    field->SetParam_ID(42);
    // The number is padded with zeros to five digits behind the given prefix.
    EXPECT_EQ(field->GetParamDesc(u"CHE"_s), u"CHE00042"_s);
    EXPECT_TRUE(field->GetDateTimeAsString(0).isEmpty());
    // Day 0 is 30 December 1899, so day 2 is 1 January 1900, and the fraction .5 is noon. A date
    // field prints the day alone, a time stamp adds the time down to milliseconds, and other types
    // give an empty text. The value 0 stands for no date and is empty too.
    EXPECT_EQ(field->GetDateTimeAsString(2.5), u"01.01.1900"_s);
    field->SetFieldTypeType(brlxft_TimeStamp);
    EXPECT_EQ(field->GetDateTimeAsString(2.5), u"01.01.1900 12:00:00:000"_s);
    field->SetFieldTypeType(brlxft_Long);
    EXPECT_TRUE(field->GetDateTimeAsString(2.5).isEmpty());
}

// --- Structure-table rows ------------------------------------------------------------------------

struct RowCase
{
    const char16_t* Name;
    const char16_t* Type;
    const char16_t* Length;
    const char16_t* Decimals;
    const char16_t* Long;
    uint16_t Error;       // 0: the row is accepted
    // A refused row reports its one problem plus the closing line, hence 2. Accepted rows throw
    // nothing, so their 0 is not compared.
    qsizetype ErrorLines; // with the summary line
};

// The error number tells which part of the row was refused: 1896 for the name or long name, 1897
// for the type, 1898 for the size of a number and 1899 for the length of a text. Every value is
// passed as text, as a structure table delivers it, which is how "x" can turn up as a length.
TEST(FieldDef, StructureRowsAreChecked)
{
    const RowCase cases[] = {
        {u"DEPTH", u"N", u"10", u"2", u"Depth", 0, 0},
        {u"DEPTH", u"", u"10", u"0", u"Depth", 0, 0},
        {u"DEPTH", u"N", u"0", u"0", u"Depth", 1898, 2},
        {u"DEPTH", u"N", u"21", u"0", u"Depth", 1898, 2},
        {u"DEPTH", u"N", u"10", u"11", u"Depth", 1898, 2},
        {u"DEPTH", u"N", u"x", u"0", u"Depth", 1898, 2},
        {u"NAME", u"C", u"0", u"0", u"Name", 1899, 2},
        {u"NAME", u"C", u"300", u"0", u"Name", 1899, 2}, // saturates to 255, never wraps to 44
        {u"NAME", u"C", u"255", u"0", u"Name", 1899, 2},
        {u"NAME", u"X", u"10", u"0", u"Name", 1897, 2},
        {u"", u"C", u"10", u"0", u"Name", 1896, 2},
        {u"NAME", u"C", u"10", u"0", u"", 1896, 2},
        {u"A;DROP", u"C", u"10", u"0", u"Name", 1896, 2},
        {u"1A", u"C", u"10", u"0", u"Name", 1896, 2},
    };
    for (const RowCase& c : cases) {
        TWDO_DF_DataRecord row;
        row.SetStringValue(1, QString::fromUtf16(c.Name));
        row.SetStringValue(2, QString::fromUtf16(c.Type));
        row.SetStringValue(3, QString::fromUtf16(c.Length));
        row.SetStringValue(4, QString::fromUtf16(c.Decimals));
        row.SetStringValue(5, u"0"_s);
        row.SetStringValue(7, QString::fromUtf16(c.Long));
        auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
        const std::string label = QString::fromUtf16(c.Name).toStdString() + "/" +
                                  QString::fromUtf16(c.Type).toStdString() + "/" +
                                  QString::fromUtf16(c.Length).toStdString();
        try {
            field->SetFromDFRecord(row);
            EXPECT_EQ(c.Error, 0) << label;
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Error) << label;
            EXPECT_EQ(e.Errors().size(), c.ErrorLines) << label;
            EXPECT_EQ(e.Errors().last(), LocalizedString(1900)) << label;
        }
        // Runs for accepted and refused rows alike: the check that does not throw has to reach the
        // same verdict as SetFromDFRecord.
        EXPECT_EQ(field->CheckBasicPropertiesSilent(), c.Error == 0) << label;
    }
}

TEST(FieldDef, AnEmptyTypeInARowReadsAsText)
{
    // The type, decimals and options columns are never filled here, so reading must cope with
    // columns that hold nothing, not just with empty texts written into them.
    TWDO_DF_DataRecord row;
    row.SetStringValue(1, u"NAME"_s);
    row.SetStringValue(3, u"10"_s);
    row.SetStringValue(7, u"Name"_s);
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    field->SetFromDFRecord(row);
    EXPECT_EQ(field->FieldTypeType(), brlxft_Text);
}

TEST(FieldDef, RowsWrittenAreReadBack)
{
    auto field = NewField(u"DEPTH_TO_WATER"_s, u"N"_s, 10, 2); // longer than a row holds
    field->SetField_Cnt(7);
    // The highest bit is set so that a signed conversion would show: the row has to carry
    // 2147483681, not a negative number.
    field->SetField_Opt(0x80000021u);
    field->SetField_Dic(u"SOILTYPES"_s);
    field->SetField_Grp(u"GRP4"_s);
    field->SetField_Unit(u" m "_s);
    field->SetField_Def(u"-99"_s);
    field->SetParam_ID(12);
    field->SetField_Met(u"DIN 4022"_s);
    field->SetField_Prp(u"a=1"_s);

    TWDO_DF_DataRecord row;
    field->GetDFRecord(u"MES"_s, row);
    EXPECT_EQ(row.GetStringValue(0), u"MES00012"_s);
    EXPECT_EQ(row.GetStringValue(6), u"2147483681"_s);
    EXPECT_EQ(row.GetStringValue(14), u"DIN 4022"_s);

    auto read = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    read->SetFromDFRecord(row);
    // A row has fixed widths: the name is cut to 10 characters, the dictionary to 8 and the group
    // to 3. A field with longer values therefore does not come back the same from a row, unlike
    // from the stream.
    EXPECT_EQ(read->Field_Name(), u"DEPTH_TO_W"_s);
    EXPECT_EQ(read->Field_Cnt(), 7);
    EXPECT_EQ(read->Field_Opt(), 0x80000021u);
    EXPECT_EQ(read->Field_Dic(), u"SOILTYPE"_s);
    EXPECT_EQ(read->Field_Grp(), u"GRP"_s);
    EXPECT_EQ(read->Field_Unit(), u"m"_s);
    // No format was ever set on the field; it is made from length 10 and decimals 2 on the way
    // through the row.
    EXPECT_EQ(read->Field_Fmt(), u"10.2"_s);
    EXPECT_EQ(read->Field_Met(), u"DIN 4022"_s);
    EXPECT_EQ(read->Field_Prp(), u"a=1"_s);
    EXPECT_EQ(read->Param_ID(), 0u); // the row carries it in its descriptor only

    // Writes into the row that still holds the first record. The last check fails if the "DIN
    // 4022" of that record is left standing in column 14.
    field->GetDFRecordLocStrs(u"LOC"_s, row);
    EXPECT_EQ(row.GetStringValue(0), u"LOC"_s);
    EXPECT_EQ(row.GetStringValue(5), u"8"_s);
    EXPECT_TRUE(row.GetStringValue(14).isEmpty());
}

// --- Object model --------------------------------------------------------------------------------

TEST(FieldDef, TheStreamRoundTripsByteForByte)
{
    auto field = NewField(u"DEPTH"_s, u"N"_s, 10, 2);
    field->SetField_Long(u"Depth [m]"_s);
    field->SetField_Fmt(); // as every loaded or created Double has it
    field->SetField_Cnt(3);
    field->SetIsRequired(true);
    field->SetField_Unit(u"m"_s);
    field->SetParam_ID(99999);
    field->SetField_Prp(u"a=1\r\nb=2"_s);
    // Has to come before the next line, which uses the list of translations that this call sets
    // up.
    field->PrepareLocalizeStrings(nullptr, gstr_german);
    field->Field_LongLocalizeStrings()->SetString(gstr_english, u"Depth"_s);
    field->ValidateOptionsNeeded().SetValidateType(VRealV);
    // Display units as a later version stores them survive unchanged.
    auto views = TW_Borlex::CreateRoot<TWClass_ParameterViews>();
    views->LoadFromBytes(StreamRecord(
        1277, 20, {StreamRecord(1276, 0, {StreamStringItem(1, u"cm"_s), StreamStringItem(2, u"8.2"_s)})}));
    // Hands the views over to the field; the local pointer is empty from here on.
    field->SetObject(TWClass_FieldDef::PropField_ParameterViews, std::move(views));

    const QByteArray saved = field->SaveToBytes();
    // The class number is stored with its low byte first: 47 01 is 0x0147, which is 327, the
    // number the registry gives for this class.
    EXPECT_EQ(saved.mid(2, 2), HexBytes("47 01")); // class number 327

    auto loaded = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    loaded->LoadFromBytes(saved);
    // Comparing the bytes covers every stored value at once, including ones that have no check of
    // their own below.
    EXPECT_EQ(loaded->SaveToBytes(), saved);
    EXPECT_EQ(loaded->Field_Long(), u"Depth [m]"_s);
    EXPECT_EQ(loaded->Field_LongLocalizeStrings()->GetString(gstr_english), u"Depth"_s);
    EXPECT_EQ(loaded->Field_ParameterViews()->ViewCount(), 1);
    EXPECT_TRUE(loaded->EditFullDecimals());
    EXPECT_EQ(loaded->ValidateOptions(), nullptr); // never stored
    EXPECT_EQ(loaded->CreateCopy()->SaveToBytes(), saved);
}

TEST(FieldDef, CopiesTakeTheRuntimeFields)
{
    auto field = NewField(u"DEPTH"_s, u"N"_s, 10, 2);
    field->PhysicalIndex = 4;
    field->ValueCount = -2;
    field->StateIndex = 1;
    field->ValidateOptionsNeeded().SetValidateRangeMax(17);

    auto copy = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    copy->AssignClass(field.get());
    EXPECT_EQ(copy->PhysicalIndex, 4);
    EXPECT_EQ(copy->ValueCount, -2);
    EXPECT_EQ(copy->StateIndex, 1);
    ASSERT_NE(copy->ValidateOptions(), nullptr);
    // The copy must own separate options. If both fields pointed to the same object, freeing it
    // through one would leave the other with a dangling pointer.
    EXPECT_NE(copy->ValidateOptions(), field->ValidateOptions());
    EXPECT_EQ(copy->ValidateOptions()->ValidateRangeMax(), 17);

    // Assigning from a field without options has to remove those the copy received earlier, not
    // keep them.
    field->FreeValidateOptions();
    copy->AssignClass(field.get());
    EXPECT_EQ(copy->ValidateOptions(), nullptr);
}

TEST(FieldDef, ObjectModelHooks)
{
    auto field = NewField(u"depth"_s, u"N"_s, 10, 2);
    field->SetField_Long(u"Depth"_s);
    EXPECT_EQ(field->GetUserClassName(), u"Depth"_s);
    EXPECT_EQ(field->ClassImageIndex(), 110);
    EXPECT_EQ(field->HelpClassID(), 8079);
    EXPECT_EQ(field->ObjectPathCollectionItemIdentifier(), u"depth"_s);
    // Filled by the call below. The identifier for comparing items is in capitals, so names that
    // differ only in case count as the same item, while the object path keeps the name as written.
    TWVariant id;
    EXPECT_TRUE(field->CollectionCompareItemID(id));
    EXPECT_EQ(id.ToString(), u"DEPTH"_s);
    EXPECT_EQ(&field->GetFrameClass(nullptr), &TWFrame_FieldDefUnits::StaticClass());
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClassGUID(TWClass_FieldDef::StaticClass()), 327);
}

} // namespace FieldDefTest
