/*
 * Checks how a field definition validates input, prepares its edit settings, formats numbers and
 * converts values between units. A field carries a basic unit, a format and a list of views, each
 * naming the unit systems it serves; the tests set these up and vary the unit system asked for.
 * Methods without a unit system argument use the user's current one, so tests that depend on it
 * first create a TUnitScope, which sets up process-wide state. Prepared validation options are a
 * stored result: they follow later changes to the views only after UnitSystemChanged or another
 * preparation.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeDictionaries.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FieldDefValidationTest {

// The active unit system of these tests, another one, and one that no view lists.
const QString ActiveGuid = u"{75B31B90-E720-4986-83C8-099AAD85F1A7}"_s;
const QString OtherGuid = u"{F412F2A9-8189-475C-A65E-4F7525829927}"_s;
const QString UnlistedGuid = u"{0D6C1F43-3A5B-4C1E-9C2B-6E1A2B3C4D5E}"_s;

// The name comes last and has a default because few tests depend on it. PrepareValidationOptions
// does: a text field called SMPTIME is edited as a time, one called NOTE as plain text.
std::unique_ptr<TWClass_FieldDef> NewField(const QString& type, uint8_t length, uint8_t decimals,
                                           const QString& name = u"FIELD"_s)
{
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    field->SetField_Name(name);
    field->SetField_Long(name);
    field->SetField_Type(type);
    field->SetField_Len(length);
    field->SetField_Dec(decimals);
    return field;
}

// Adds a display unit that applies to the unit systems listed. The returned view belongs to the
// field's collection, so it must not be deleted by the caller, nor used once the collection has
// been emptied.
TWClass_ParameterView* AddView(TWClass_FieldDef& field, const QString& symbol, const QString& format,
                               const QStringList& unitSystems)
{
    auto* view = field.Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>();
    view->SetUnitSymbol(symbol);
    view->SetFormat(format);
    for (const QString& guid : unitSystems)
        view->UnitSystems()->AddString(guid);
    return view;
}

// The user's current unit system is ActiveGuid and the default catalogue of the system library is
// the process-wide conversion system, for the lifetime of the object.
class TUnitScope
{
public:
    // Declare the scope before the fields in a test. Locals are destroyed in reverse order, so the
    // fields are then gone before the destructor frees the unit systems and the conversion system.
    TUnitScope()
    {
        ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, ActiveGuid);
        // The folder is newly created and empty, which keeps unit system files of the machine
        // running the tests out of the results.
        LoadUnitSystems(FFolder.path());
        // The loader expects a folder, so the path of the catalogue file is reduced to the
        // directory that contains it.
        LoadUnitConversionSystem(QFileInfo(QString::fromUtf8(BORLEX_UNITCONVERSION_FILE)).absolutePath());
    }
    ~TUnitScope()
    {
        // Undoes the constructor in reverse, with the conversion system released before the unit
        // systems.
        FreeUnitConversionSystem();
        FreeUnitSystems();
        ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, QString());
    }

private:
    // Members are destroyed after the destructor body has run, so the folder still exists while
    // the unit systems are being freed.
    QTemporaryDir FFolder;
};

// A depth in metres shown in centimetres (active unit system, format 10.1) and millimetres.
std::unique_ptr<TWClass_FieldDef> DepthField()
{
    // The numbers of decimals all differ, 4 in the field, 3 in its format, 1 for centimetres and 0
    // for millimetres, so a result shows which source was used.
    auto field = NewField(u"N"_s, 20, 4, u"DEPTH"_s);
    field->SetField_Unit(u"m"_s);
    field->SetField_Fmt(u"10.3"_s);
    AddView(*field, u"cm"_s, u"10.1"_s, {ActiveGuid});
    AddView(*field, u"mm"_s, u"12.0"_s, {OtherGuid});
    return field;
}

// --- CheckValue ----------------------------------------------------------------------------------

struct CheckCase
{
    const char16_t* Type;
    uint8_t Length;
    uint8_t Decimals;
    QChar Separator;
    const char16_t* Value;
    const char16_t* Message; // none: the value fits
};

// The length of a real number counts every character: "12345.67" uses all 8, and so does
// "-1234.56", where the sign takes the place of a digit. "123456.7" also has 8 characters but is
// refused, because 2 decimals and the point are reserved and leave 8 - 2 - 1 = 5 places before the
// point. Only the separator currently set is accepted, so "12.5" fails while it is a comma.
TEST(FieldDefValidation, CheckValue)
{
    const CheckCase cases[] = {
        {u"N", 8, 2, u'.', u"12345.67", nullptr},
        {u"N", 8, 2, u'.', u"-1234.56", nullptr},
        {u"N", 8, 2, u'.', u"123456.7",
         u"The number is invalid. Please enter a number with max. 8 integers and 2 decimal places!"},
        {u"N", 8, 2, u'.', u"1234.567",
         u"The number is invalid. Please enter a number with max. 8 integers and 2 decimal places!"},
        {u"N", 8, 2, u'.', u"12a",
         u"The number is invalid. Please enter a number with max. 8 integers and 2 decimal places!"},
        {u"N", 8, 2, u',', u"12345,67", nullptr},
        {u"N", 8, 2, u',', u"12.5",
         u"The number is invalid. Please enter a number with max. 8 integers and 2 decimal places!"},
        {u"N", 4, 0, u'.', u"1234", nullptr},
        {u"N", 4, 0, u'.', u"12.5", u"Only integers can be used!"},
        {u"N", 4, 0, u',', u"12,5", u"Only integers can be used!"},
        {u"N", 4, 0, u'.', u"12345", u"The number entered is too large. 4 digits are allowed!"},
        {u"C", 5, 0, u'.', u"abcde", nullptr},
        {u"C", 5, 0, u'.', u"abcdef", u"The string is too large. 5 characters are allowed!"},
        {u"D", 10, 0, u'.', u"29.02.2020", nullptr},
        {u"D", 10, 0, u'.', u"29.02.2021", u"The date is invalid!"},
        {u"D", 10, 0, u'.', u"", u"The date is invalid!"},
        {u"M", 0, 0, u'.', u"anything long", nullptr},
        {u"n", 4, 0, u'.', u"12.5", nullptr}, // the type letter is compared exactly
    };
    for (const CheckCase& c : cases) {
        TWFormatSettings settings;
        settings.DecimalSeparator = c.Separator;
        // Must stay alive until CheckValue has run, since the separator is taken from the settings
        // in force at that moment.
        TWFormatSettingsScope scope(settings);
        const auto field = NewField(QString::fromUtf16(c.Type), c.Length, c.Decimals);
        // A value that fits must not touch the caller's message, which a message that starts out
        // empty could not prove.
        QString message = u"untouched"_s;
        const bool fits = field->CheckValue(QString::fromUtf16(c.Value), message);
        const std::string where = QString::fromUtf16(c.Type).toStdString() + " " + std::to_string(c.Length) +
                                  "," + std::to_string(c.Decimals) + " " +
                                  QString::fromUtf16(c.Value).toStdString();
        EXPECT_EQ(fits, c.Message == nullptr) << where;
        EXPECT_EQ(message, c.Message ? QString::fromUtf16(c.Message) : u"untouched"_s) << where;
    }
}

// --- ValidateFloat and ValidateRange -------------------------------------------------------------

struct FloatCase
{
    uint8_t MinPre;
    uint8_t MaxPre;
    uint8_t MinDec;
    uint8_t MaxDec;
    bool Exponent;
    const char16_t* Content;
    const char16_t* Message; // none: valid
};

// The limit before the point counts characters including the sign, so "-12.5" has three and fits
// while "-123" has four and does not. Without the exponent option a number such as "1e3" is
// written out first and judged as 1000, four digits. With the option on, "1.5e12" passes. Point
// and comma are both accepted here, unlike in CheckValue.
TEST(FieldDefValidation, ValidateFloat)
{
    const char16_t* upTo3And2 =
        u"In this data field only numbers with up to 3 digits* before and 2 digits after the "
        u"decimal place are allowed (*including sign) .";
    const FloatCase cases[] = {
        {0, 3, 0, 2, false, u"8895", upTo3And2},
        {0, 3, 0, 2, false, u"-12.5", nullptr}, // three characters before the point, sign included
        {0, 3, 0, 2, false, u"-12,5", nullptr},
        {0, 3, 0, 2, false, u"-123", upTo3And2},
        {0, 3, 0, 2, false, u"1.234", upTo3And2},
        {0, 3, 0, 2, false, u"1e2", nullptr}, // written out: 100
        {0, 3, 0, 2, false, u"1e3", upTo3And2},
        {0, 3, 0, 2, false, u"abc", upTo3And2},
        {0, 3, 0, 2, true, u"1.5e12", nullptr},
        {0, 3, 0, 2, true, u"abc", upTo3And2},
        {1, 3, 1, 2, false, u"12",
         u"Please give a number with 1 to 3 figures before (and including ) the decimal "
         u"point and 1 to 2 after the decimal point."},
        {1, 3, 1, 2, false, u"12.5", nullptr},
    };
    for (const FloatCase& c : cases) {
        const auto field = NewField(u"N"_s, 20, 4);
        // Has to precede the setters, because preparing resets the limits. ValidateFloat then
        // finds options in place and uses the values of the case.
        field->PrepareValidationOptions();
        TWClass_FieldValidate& options = *field->ValidateOptions();
        options.SetValidateFloatMinPre(c.MinPre);
        options.SetValidateFloatMaxPre(c.MaxPre);
        options.SetValidateFloatMinDec(c.MinDec);
        options.SetValidateFloatMaxDec(c.MaxDec);
        options.SetValidateFloatExponent(c.Exponent);
        TTW_ValidInfo info;
        const bool valid = field->ValidateFloat(QString::fromUtf16(c.Content), info);
        const std::string where = QString::fromUtf16(c.Content).toStdString();
        EXPECT_EQ(valid, c.Message == nullptr) << where;
        EXPECT_EQ(info.IsValid, valid) << where;
        EXPECT_EQ(info.ErrorMessage, c.Message ? QString::fromUtf16(c.Message) : QString()) << where;
    }
}

TEST(FieldDefValidation, ValidateRange)
{
    // Both ends belong to the range, and equal ends switch it off, so 0 to 0 accepts any whole
    // number. The test for a whole number comes first: 2147483648 is one above the largest 32-bit
    // integer and gets the message about whole numbers, as does an empty input.
    struct RangeCase
    {
        int32_t Min;
        int32_t Max;
        const char16_t* Content;
        const char16_t* Message;
    };
    const char16_t* wholeNumbers =
        u"In this data field only whole numbers without decimal places are allowed.";
    const RangeCase cases[] = {
        {0, 0, u"123456", nullptr}, // min = max: no range
        {0, 0, u"-5", nullptr},
        {0, 0, u"1.5", wholeNumbers},
        {0, 0, u"2147483648", wholeNumbers},
        {0, 0, u"", wholeNumbers},
        {1, 10, u"10", nullptr},
        {1, 10, u"11", u"This value lies outside the range from 1  to 10."},
        {1, 10, u"0", u"This value lies outside the range from 1  to 10."},
    };
    for (const RangeCase& c : cases) {
        const auto field = NewField(u"N"_s, 4, 0);
        field->PrepareValidationOptions();
        field->ValidateOptions()->SetValidateRangeMin(c.Min);
        field->ValidateOptions()->SetValidateRangeMax(c.Max);
        TTW_ValidInfo info;
        const bool valid = field->ValidateRange(QString::fromUtf16(c.Content), info);
        const std::string where = QString::fromUtf16(c.Content).toStdString();
        EXPECT_EQ(valid, c.Message == nullptr) << where;
        EXPECT_EQ(info.ErrorMessage, c.Message ? QString::fromUtf16(c.Message) : QString()) << where;
    }
}

TEST(FieldDefValidation, MessagesAreAddedToEarlierOnes)
{
    const auto field = NewField(u"N"_s, 4, 0);
    TTW_ValidInfo info;
    // Stands for the result of an earlier check. The new message is added on a line of its own, so
    // several checks can report through the same object.
    info.ErrorMessage = u"Earlier"_s;
    // The options are prepared on first use.
    EXPECT_FALSE(field->ValidateRange(u"x"_s, info));
    ASSERT_NE(field->ValidateOptions(), nullptr);
    EXPECT_EQ(info.ErrorMessage,
              u"Earlier\nIn this data field only whole numbers without decimal places are allowed."_s);
}

// --- PrepareValidationOptions --------------------------------------------------------------------

struct PrepareCase
{
    const char16_t* Name;
    const char16_t* Type;
    uint8_t Length;
    uint8_t Decimals;
    const char16_t* Dictionary;
    TVAL_InpFldType InputType;
    bool ReadOnlyField;
    TVAL_VType ExpectedType;
    // The longest input the editor accepts. It equals the field length for plain, memo and
    // whole-number fields, but among dictionary fields it depends on the input type, and where the
    // length does not apply it is 0.
    int32_t MaxLength;
    bool ReadOnly;
    bool Missing;
    bool LookupEdit;
    bool NoWheel;
    int LongItems;
};

// The decision runs over several settings: the type, then for text the name, then the dictionary.
// A dictionary starting with "@" gives a button, one that is registered gives a dictionary editor
// or a drop-down list depending on the input type. If the dictionary cannot be found, as with
// GONE, the field turns read-only and is marked as missing it, although the field itself allows
// editing.
TEST(FieldDefValidation, PrepareValidationOptionsByType)
{
    TW_ThreeCodeDictionaries dictionaries; // SOIL, usable
    const PrepareCase cases[] = {
        {u"SMPTIME", u"C", 8, 0, u"", TV_NoDict, false, VPxTime, 8, false, false, false, false, 0},
        {u"smptime", u"C", 8, 0, u"", TV_NoDict, false, VPxTime, 8, false, false, false, false, 0},
        {u"NOTE", u"C", 30, 0, u"", TV_NoDict, false, VNoV, 30, false, false, false, false, 0},
        {u"NOTE", u"C", 30, 0, u"", TV_NoDict, true, VNoV, 30, true, false, false, false, 0},
        {u"USER", u"C", 12, 0, u"@PICK", TV_NoDict, false, VUserBtn, 12, false, false, false, false, 0},
        {u"SOIL", u"C", 20, 0, u"SOIL", TVQC_Single, false, VDictV, 20, false, false, false, false, 0},
        {u"SOIL", u"C", 20, 0, u"SOIL", TVQK_Single, false, VDictV, 0, false, false, false, false, 0},
        {u"SOIL", u"C", 20, 0, u"SOIL", TVQK_Multi, false, VDictV, 0, true, false, false, false, 0},
        {u"SOIL", u"C", 20, 0, u"GONE", TVQC_Multi, false, VDictV, 20, true, true, false, false, 0},
        {u"INVID", u"C", 20, 0, u"SOIL", TVKK_EditK, false, VDictComboV, 20, false, false, true, true, 4},
        {u"SOIL", u"C", 20, 0, u"SOIL", TVKK_NoEditK, false, VDictComboV, 0, false, false, false, false, 4},
        {u"SOIL", u"C", 20, 0, u"GONE", TVKK_NoEditC, false, VDictComboV, 0, true, true, false, false, 0},
        {u"DAY", u"D", 10, 0, u"", TV_NoDict, false, VPxDate, 0, false, false, false, false, 0},
        {u"STAMP", u"S", 20, 10, u"", TV_NoDict, false, VPxDateTime, 0, false, false, false, false, 0},
        {u"TEXT", u"M", 200, 0, u"", TV_NoDict, false, VMemoV, 200, false, false, false, false, 0},
        {u"COUNT", u"N", 4, 0, u"", TV_NoDict, false, VRangeV, 4, false, false, false, false, 0},
        {u"PIC", u"B", 0, 0, u"", TV_NoDict, true, VNoV, 0, true, false, false, false, 0},
    };
    for (const PrepareCase& c : cases) {
        auto field = NewField(QString::fromUtf16(c.Type), c.Length, c.Decimals, QString::fromUtf16(c.Name));
        field->SetField_Dic(QString::fromUtf16(c.Dictionary));
        field->SetDictionaryInputType(c.InputType);
        field->SetIsReadOnly(c.ReadOnlyField);
        // Whatever an earlier preparation left is reset.
        field->ValidateOptionsNeeded().SetValidateFloatMaxPre(9);
        // Rows expecting no list entries fail if this one stays, and those with a drop-down list
        // expect exactly 4, so it may not be mixed in there either.
        field->ValidateOptionsNeeded().DictionaryLongItems().Add(u"old"_s);
        field->PrepareValidationOptions();
        const TWClass_FieldValidate& options = *field->ValidateOptions();
        const std::string where = QString::fromUtf16(c.Name).toStdString() + " " +
                                  QString::fromUtf16(c.Dictionary).toStdString() + " " +
                                  std::to_string(int(c.InputType));
        EXPECT_EQ(options.ValidateType(), c.ExpectedType) << where;
        EXPECT_EQ(options.ValidateMaxLength(), c.MaxLength) << where;
        EXPECT_EQ(options.ValidateFieldIsReadOnly(), c.ReadOnly) << where;
        EXPECT_EQ(options.ValidateDictionaryMissing(), c.Missing) << where;
        EXPECT_EQ(options.ValidateAllowLookupEdit(), c.LookupEdit) << where;
        EXPECT_EQ(options.DisableMouseWheel(), c.NoWheel) << where;
        EXPECT_EQ(options.DictionaryLongItems().Count(), c.LongItems) << where;
        EXPECT_EQ(options.ValidateFloatMaxPre(), 0) << where;
    }
}

TEST(FieldDefValidation, DropDownListsStartWithAnEmptyEntry)
{
    TW_ThreeCodeDictionaries dictionaries;
    auto field = NewField(u"C"_s, 20, 0, u"SOIL"_s);
    field->SetField_Dic(u"SOIL"_s);
    field->SetDictionaryInputType(TVKK_NoEditK);
    field->PrepareValidationOptions();
    const TBorlexStringList& items = field->ValidateOptions()->DictionaryLongItems();
    // Three entries of the dictionary plus the empty one, which lets the user clear the field. The
    // test stops here on another count because the next line reads the first entry.
    ASSERT_EQ(items.Count(), 4);
    EXPECT_EQ(items[0], QString());
    // Greater than 0, not 0 or more: position 0 is taken by the empty entry, and a text that is
    // not found gives a negative index.
    EXPECT_TRUE(items.IndexOf(u"Fine sand"_s) > 0);
    // The list shows the long texts while the field stores codes, so the chosen text has to lead
    // back to its code.
    EXPECT_EQ(field->ValidateOptions()->GetDictionaryCodeString(u"Gravel"_s), u"G"_s);
}

TEST(FieldDefValidation, RealNumbersFollowTheDisplayOfTheActiveUnitSystem)
{
    TUnitScope units;
    struct RealCase
    {
        const char16_t* Format;
        const char16_t* ActiveViewFormat; // none: no view for the active unit system
        bool EditExponent;
        int MaxPre;
        int MaxDec;
    };
    // The digits before the point are the width less the decimals and the point itself. Without
    // any format the field's 8,2 gives 5; "10.3" gives 10 - 3 - 1 = 6; the active view's "12.1"
    // replaces it and gives 12 - 1 - 1 = 10; and the 20.4 used for an empty view format gives 15.
    const RealCase cases[] = {
        {u"", nullptr, false, 5, 2}, // 8 - 2 - 1
        {u"", nullptr, true, 5, 2},       {u"10.3", nullptr, false, 6, 3},
        {u"10.3", u"12.1", false, 10, 1}, {u"10.3", u"", false, 15, 4}, // an empty view format is 20.4
    };
    for (const RealCase& c : cases) {
        auto field = NewField(u"N"_s, 8, 2);
        field->SetField_Fmt(QString::fromUtf16(c.Format));
        field->SetEditExponent(c.EditExponent);
        // Belongs to another unit system and stands first in the list, so taking simply the first
        // view would give wrong limits in every row.
        AddView(*field, u"cm"_s, u"4.0"_s, {OtherGuid});
        // A null pointer means no view at all, whereas an empty string adds a view with an empty
        // format. The two cases lead to different limits.
        if (c.ActiveViewFormat)
            AddView(*field, u"mm"_s, QString::fromUtf16(c.ActiveViewFormat), {ActiveGuid});
        field->PrepareValidationOptions();
        const TWClass_FieldValidate& options = *field->ValidateOptions();
        const std::string where = QString::fromUtf16(c.Format).toStdString();
        EXPECT_EQ(options.ValidateType(), VRealV) << where;
        EXPECT_EQ(options.ValidateFloatMinPre(), 0) << where;
        EXPECT_EQ(options.ValidateFloatMaxPre(), c.MaxPre) << where;
        EXPECT_EQ(options.ValidateFloatMinDec(), 0) << where;
        EXPECT_EQ(options.ValidateFloatMaxDec(), c.MaxDec) << where;
        EXPECT_TRUE(options.ValidateFloatSigned()) << where;
        EXPECT_EQ(options.ValidateFloatExponent(), c.EditExponent) << where;
    }
}

TEST(FieldDefValidation, UnitSystemChangedRecomputesRealSettings)
{
    TUnitScope units;
    auto field = NewField(u"N"_s, 8, 2);
    field->UnitSystemChanged(); // nothing prepared: nothing happens
    EXPECT_EQ(field->ValidateOptions(), nullptr);
    field->PrepareValidationOptions();
    // Added after the preparation, so the stored limits still come from the field's own length and
    // decimals. Only the call below makes them follow the view, with 12 - 1 - 1 = 10 digits before
    // the point.
    AddView(*field, u"cm"_s, u"12.1"_s, {ActiveGuid});
    field->UnitSystemChanged();
    EXPECT_EQ(field->ValidateOptions()->ValidateFloatMaxPre(), 10);
    EXPECT_EQ(field->ValidateOptions()->ValidateFloatMaxDec(), 1);

    // Range settings are left alone.
    auto count = NewField(u"N"_s, 4, 0);
    count->PrepareValidationOptions();
    // An arbitrary mark: a whole-number field is checked by range, so a change of unit system must
    // not recompute this value.
    count->ValidateOptions()->SetValidateFloatMaxPre(7);
    count->UnitSystemChanged();
    EXPECT_EQ(count->ValidateOptions()->ValidateFloatMaxPre(), 7);
}

// --- Display settings ----------------------------------------------------------------------------

struct DisplayCase
{
    const char16_t* Type;
    uint8_t Length;
    uint8_t Decimals;
    const char16_t* Format;
    const char16_t* ActiveViewFormat; // none: no view for the active unit system
    int32_t ExpectedLength;
    int32_t ExpectedDecimals;
    TFormatNumberOptions ExpectedOptions;
};

// The format of the active unit system's view comes first, then the field's own format, then its
// length and decimals. A whole-number field takes just the width from a format: "10.3" on N 10,0
// gives 10 and 0, and "6.2" on N 4,0 gives 6 and 0. Text fields ignore formats altogether.
TEST(FieldDefValidation, DisplayUnits)
{
    TUnitScope units;
    const DisplayCase cases[] = {
        {u"N", 20, 4, u"10.3", nullptr, 10, 3, {}},
        {u"N", 20, 4, u"10.3", u"", 20, 4, {}},
        {u"N", 20, 4, u"10.3", u"8.1", 8, 1, {}},
        {u"N", 20, 4, u"", nullptr, 20, 4, {}},
        {u"N", 20, 4, u"12.2cutdec*1000", nullptr, 12, 2, fnop_cutdecimals},
        {u"N", 20, 4, u"10.3", u"8.x", 10, 3, {}}, // a damaged view format is passed over
        {u"N", 10, 0, u"10.3", nullptr, 10, 0, {}},
        {u"N", 4, 0, u"", u"6.2", 6, 0, {}},
        {u"C", 50, 0, u"10.3", u"8.1", 50, 0, {}},
        {u"S", 20, 10, u"", nullptr, 20, 10, {}},
    };
    for (const DisplayCase& c : cases) {
        auto field = NewField(QString::fromUtf16(c.Type), c.Length, c.Decimals);
        field->SetField_Fmt(QString::fromUtf16(c.Format));
        AddView(*field, u"cm"_s, u"4.0"_s, {OtherGuid});
        if (c.ActiveViewFormat)
            AddView(*field, u"mm"_s, QString::fromUtf16(c.ActiveViewFormat), {ActiveGuid});
        // The three variables start with values that no row expects, so an output the method fails
        // to set is noticed.
        int32_t length = -1;
        int32_t decimals = -1;
        TFormatNumberOptions options = fnop_plus;
        field->GetDisplayUnits(length, decimals, options);
        const std::string where =
            QString::fromUtf16(c.Type).toStdString() + " " + QString::fromUtf16(c.Format).toStdString() +
            " " + (c.ActiveViewFormat ? QString::fromUtf16(c.ActiveViewFormat).toStdString() : "-");
        EXPECT_EQ(length, c.ExpectedLength) << where;
        EXPECT_EQ(decimals, c.ExpectedDecimals) << where;
        EXPECT_EQ(options.toInt(), c.ExpectedOptions.toInt()) << where;
        EXPECT_EQ(field->GetDisplayDecimals(), c.ExpectedDecimals) << where;
    }

    // Another unit system's view.
    auto field = NewField(u"N"_s, 20, 4);
    field->SetField_Fmt(u"10.3"_s);
    AddView(*field, u"cm"_s, u"9.2"_s, {OtherGuid});
    // Here the unit system is given explicitly, so the view of an inactive one counts: "9.2" gives
    // 2 decimals. Without a matching view the field's own "10.3" gives 3.
    EXPECT_EQ(field->GetNumericDisplayDecimals(OtherGuid), 2);
    EXPECT_EQ(field->GetNumericDisplayDecimals(UnlistedGuid), 3);
}

TEST(FieldDefValidation, RealFormatStrings)
{
    struct RealFormatCase
    {
        const char16_t* Format;
        double Value;
        const char16_t* Expected;
    };
    // The first number of the format limits the significant digits, the second fixes the decimals
    // shown. With "4.2" the value 123.456 is first rounded to four digits, 123.5, and then padded
    // to "123.50".
    const RealFormatCase cases[] = {
        {u"10.3", 1234.5678, u"1234.568"}, {u"10.3", -0.5, u"-0.500"}, {u"10.0", 2.5, u"2"}, // halves to even
        {u"4.2", 123.456, u"123.50"},     // four significant digits
        {u"4.2", 123456.7, u"123457.00"}, // too long for the precision: whole digits stay
        {u"20.4", 0.0, u"0.0000"},
    };
    for (const RealFormatCase& c : cases) {
        auto field = NewField(u"N"_s, 20, 4);
        field->SetField_Fmt(QString::fromUtf16(c.Format));
        EXPECT_EQ(field->GetRealFormatIString(c.Value), QString::fromUtf16(c.Expected)) << c.Value;
        TWFormatSettings settings;
        // From here on the user's separator is a comma. GetRealFormatEString has to follow it,
        // while GetRealFormatIString must return the same text as before, so the second of them
        // suits text that is read back independently of user settings.
        settings.DecimalSeparator = u',';
        TWFormatSettingsScope scope(settings);
        EXPECT_EQ(field->GetRealFormatEString(c.Value), QString::fromUtf16(c.Expected).replace(u'.', u','))
            << c.Value;
        EXPECT_EQ(field->GetRealFormatIString(c.Value), QString::fromUtf16(c.Expected)) << c.Value;
    }
}

// --- Units ---------------------------------------------------------------------------------------

TEST(FieldDefValidation, UnitSymbolsPerUnitSystem)
{
    TUnitScope units;
    auto field = DepthField();
    // A view whose symbol cannot be resolved does not supply the unit: the symbol falls back to
    // the basic "m". Its format is still the one returned, which is why that row expects an empty
    // format and not the field's "10.3".
    AddView(*field, u"nonsense"_s, u""_s, {UnlistedGuid}); // unknown to the conversion system
    struct SymbolCase
    {
        // A reference, so each row depends on the string it names staying alive. The empty one is
        // therefore a named variable declared before the table.
        const QString& Guid;
        const char16_t* Symbol;
        const char16_t* Format;
    };
    const QString none;
    const SymbolCase cases[] = {
        {ActiveGuid, u"cm", u"10.1"},
        {OtherGuid, u"mm", u"12.0"},
        {UnlistedGuid, u"m", u""},
        {none, u"m", u"10.3"},
    };
    for (const SymbolCase& c : cases) {
        EXPECT_EQ(field->GetShortUnitSymbol(c.Guid, gstr_english), QString::fromUtf16(c.Symbol));
        EXPECT_EQ(field->GetUnitFmt(c.Guid), QString::fromUtf16(c.Format));
        QString basic;
        QString shown;
        // A conversion is needed exactly where the unit shown differs from the basic unit. The
        // basic unit is reported in both cases.
        EXPECT_EQ(field->NeedUnitConvert(c.Guid, basic, shown), QString::fromUtf16(c.Symbol) != u"m"_s);
        EXPECT_EQ(basic, u"m"_s);
        EXPECT_EQ(field->NeedUnitConvertPossible(c.Guid), QString::fromUtf16(c.Symbol) != u"m"_s);
    }
    // Takes no unit system and so answers for the active one, which is centimetres.
    EXPECT_EQ(field->GetUnitName(), u"cm"_s);
    EXPECT_EQ(field->CheckAddFieldUnit(u"Depth"_s, ActiveGuid), u"Depth [cm]"_s);
    // A text that already ends in a unit in brackets is returned as it is, even though its unit is
    // not the one shown in this unit system.
    EXPECT_EQ(field->CheckAddFieldUnit(u"Depth [m]"_s, ActiveGuid), u"Depth [m]"_s);
    TBorlexStringList symbols;
    // Proves that GetUnitSymbols appends to the list. It collects the basic unit and the symbol of
    // each view, whether or not the conversion system knows it.
    symbols.Add(u"first"_s);
    field->GetUnitSymbols(symbols);
    EXPECT_EQ(symbols.ToQStringList(), QStringList({u"first"_s, u"m"_s, u"cm"_s, u"mm"_s, u"nonsense"_s}));
    EXPECT_TRUE(field->HasUnit());

    // Without a unit, or on a type that converts nothing.
    auto plain = NewField(u"N"_s, 20, 4);
    // A view alone is not enough: without a basic unit there is nothing to convert from, so no
    // symbol is shown. The text field below is the opposite case, with a unit but a type that
    // cannot be converted.
    AddView(*plain, u"cm"_s, u""_s, {ActiveGuid});
    EXPECT_EQ(plain->GetShortUnitSymbol(ActiveGuid, gstr_english), QString());
    EXPECT_EQ(plain->CheckAddFieldUnit(u"Depth"_s, ActiveGuid), u"Depth"_s);
    EXPECT_FALSE(plain->HasUnit());
    auto text = NewField(u"C"_s, 10, 0);
    text->SetField_Unit(u"m"_s);
    AddView(*text, u"cm"_s, u""_s, {ActiveGuid});
    QString basic;
    QString shown;
    EXPECT_FALSE(text->HasUnit());
    EXPECT_FALSE(text->NeedUnitConvert(ActiveGuid, basic, shown));
}

TEST(FieldDefValidation, ConversionFactors)
{
    TUnitScope units;
    const auto field = DepthField();
    // Reused for all calls. A call that finds no conversion has to clear it, since a factor left
    // over from the previous call would otherwise be applied to the wrong values.
    std::unique_ptr<TAffineConstant> factor;
    ASSERT_TRUE(field->NeedFromBasicUnitConvert(ActiveGuid, factor));
    // One metre is 100 centimetres, so 1.5 becomes 150, and the opposite factor leads back to 1.5.
    EXPECT_DOUBLE_EQ(factor->Transform(1.5), 150.0);
    ASSERT_TRUE(field->NeedToBasicUnitConvert(ActiveGuid, factor));
    EXPECT_DOUBLE_EQ(factor->Transform(150.0), 1.5);
    EXPECT_FALSE(field->NeedFromBasicUnitConvert(UnlistedGuid, factor));
    EXPECT_EQ(factor, nullptr);

    // A unit that cannot be converted into the view's unit: no factor.
    auto mass = DepthField();
    mass->SetField_Unit(u"kg"_s);
    EXPECT_FALSE(mass->NeedUnitConvertPossible(ActiveGuid));
    EXPECT_FALSE(mass->NeedFromBasicUnitConvert(ActiveGuid, factor));
    EXPECT_EQ(factor, nullptr);
    // Without a usable factor the value is returned unchanged instead of failing, so the caller
    // has to ask NeedUnitConvertPossible to tell the two situations apart.
    EXPECT_EQ(mass->UnitConvertFromBasic(ActiveGuid, 2.0), 2.0);
}

TEST(FieldDefValidation, NoDataValuesAreNeverConvertedUnlessNegativesAreAllowed)
{
    TUnitScope units;
    struct ConvertCase
    {
        bool NegativeAllowed;
        const char16_t* Value;
        const char16_t* ToBasic;
        const char16_t* FromBasic;
    };
    // The values -99, -88, -77 and -66 mark missing data and pass through untouched. The
    // neighbouring -98 is an ordinary number and becomes -0.98 metres or -9800 centimetres. Once
    // the field allows negative values -99 is converted like any other. Text may use a comma, as
    // in "1,25", but the result has a point.
    const ConvertCase cases[] = {
        {false, u"-99", u"-99", u"-99"},
        {false, u"-88", u"-88", u"-88"},
        {false, u"-77", u"-77", u"-77"},
        {false, u"-66", u"-66", u"-66"},
        {false, u"-98", u"-0.98", u"-9800"},
        {true, u"-99", u"-0.99", u"-9900"},
        {false, u"", u"", u""},
        {false, u"1,25", u"0.0125", u"125"},
    };
    for (const ConvertCase& c : cases) {
        auto field = DepthField();
        field->SetMesParamNegativeAllowed(c.NegativeAllowed);
        const QString value = QString::fromUtf16(c.Value);
        const std::string where = value.toStdString() + (c.NegativeAllowed ? " negatives" : "");
        EXPECT_EQ(field->UnitConvertToBasic(value, ActiveGuid), QString::fromUtf16(c.ToBasic)) << where;
        EXPECT_EQ(field->UnitConvertFromBasic(value, ActiveGuid, false), QString::fromUtf16(c.FromBasic))
            << where;
        // An empty text has no counterpart as a number, so this row covers the text versions
        // alone.
        if (value.isEmpty())
            continue;
        const double number = Ext_StrToFloatOrZero(value);
        // The versions for numbers take the unit system first and the value second, the reverse of
        // those for text. Both have to agree on every row, missing data included.
        EXPECT_DOUBLE_EQ(field->UnitConvertToBasic(ActiveGuid, number),
                         Ext_StrToFloatOrZero(QString::fromUtf16(c.ToBasic)))
            << where;
        EXPECT_DOUBLE_EQ(field->UnitConvertFromBasic(ActiveGuid, number),
                         Ext_StrToFloatOrZero(QString::fromUtf16(c.FromBasic)))
            << where;
    }
    // No conversion needed: the values stay as they are.
    const auto field = DepthField();
    EXPECT_EQ(field->UnitConvertToBasic(u"-98"_s, UnlistedGuid), u"-98"_s);
    EXPECT_EQ(field->UnitConvertToBasic(UnlistedGuid, -98.0), -98.0);
}

TEST(FieldDefValidation, ConvertedTextsWithDisplayDecimals)
{
    TUnitScope units;
    const auto field = DepthField();
    struct DecimalsCase
    {
        const QString& Guid;
        const char16_t* Value;
        const char16_t* Expected;
    };
    // Converting comes before rounding: 1.23456 m is 123.456 cm and shows as "123.5", or 1234.56
    // mm and shows as "1235". A missing-data value gets no decimals added.
    const DecimalsCase cases[] = {
        {ActiveGuid, u"1.23456", u"123.5"},   // cm with 1 decimal
        {OtherGuid, u"1.23456", u"1235"},     // mm with 0 decimals
        {UnlistedGuid, u"1.23456", u"1.235"}, // metres, as the field's format says
        {ActiveGuid, u"-99", u"-99"},
    };
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    TWFormatSettingsScope scope(settings); // the result keeps "." whatever the user's separator
    for (const DecimalsCase& c : cases)
        EXPECT_EQ(field->UnitConvertFromBasic(QString::fromUtf16(c.Value), c.Guid, true),
                  QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Value).toStdString();
    // Without display decimals the converted value keeps all its digits.
    EXPECT_EQ(field->UnitConvertFromBasic(u"1.23456"_s, ActiveGuid, false), u"123.456"_s);
}

TEST(FieldDefValidation, PrepareGraphicTakesTheUnitSystemsUnit)
{
    TUnitScope units;
    auto field = DepthField();
    // Changes the field itself: unit and format are taken from the view and all views are dropped,
    // so the field can no longer be converted back. Values must be converted before this call,
    // because afterwards "150" stays "150" where it would have become 1.5 metres.
    field->UnitConvertPrepareGraphic(ActiveGuid);
    EXPECT_EQ(field->Field_Unit(), u"cm"_s);
    EXPECT_EQ(field->Field_Fmt(), u"10.1"_s);
    EXPECT_EQ(field->Field_ParameterViews()->ViewCount(), 0);
    // Prepared once, it converts nothing any more.
    EXPECT_EQ(field->UnitConvertToBasic(u"150"_s, ActiveGuid), u"150"_s);

    auto unlisted = DepthField();
    // The views go even when none of them matches, while the field's own unit and format remain.
    unlisted->UnitConvertPrepareGraphic(UnlistedGuid);
    EXPECT_EQ(unlisted->Field_Unit(), u"m"_s);
    EXPECT_EQ(unlisted->Field_Fmt(), u"10.3"_s);
    EXPECT_EQ(unlisted->Field_ParameterViews()->ViewCount(), 0);
}

TEST(FieldDefValidation, SystemParameterViewsAreTakenWhenTheUnitsConvert)
{
    TUnitScope units;
    const auto system = DepthField();
    struct AssignCase
    {
        const char16_t* Unit;
        qsizetype Views;
    };
    // The views are taken if the field's own unit can be converted into the system parameter's
    // metres. Feet need not be equal to metres for that, but kilograms and a missing unit leave
    // the field without views.
    const AssignCase cases[] = {
        {u"m", 2},
        {u"ft", 2}, // converts into metres
        {u"kg", 0},
        {u"", 0},
    };
    for (const AssignCase& c : cases) {
        auto field = NewField(u"N"_s, 20, 4, u"DEPTH"_s);
        field->SetField_Unit(QString::fromUtf16(c.Unit));
        field->AssignSystemParameterViews(system.get());
        EXPECT_EQ(field->Field_ParameterViews()->ViewCount(), c.Views)
            << QString::fromUtf16(c.Unit).toStdString();
    }
    auto field = NewField(u"N"_s, 20, 4, u"DEPTH"_s);
    field->SetField_Unit(u"m"_s);
    // A parameter without a system definition is allowed and simply brings no views.
    field->AssignSystemParameterViews(nullptr);
    EXPECT_EQ(field->Field_ParameterViews()->ViewCount(), 0);
}

TEST(FieldDefValidation, SystemUnitDefinitionsAreTakenWhole)
{
    TUnitScope units;
    const auto system = DepthField();
    auto field = NewField(u"N"_s, 20, 4, u"DEPTH"_s);
    // Deliberately a unit that does not convert. AssignSystemParameterViews would take nothing in
    // this case, whereas AssignSystemUnitDefs replaces unit, format and views together, so they
    // cannot contradict each other.
    field->SetField_Unit(u"kg"_s);
    field->AssignSystemUnitDefs(system.get());
    EXPECT_EQ(field->Field_Unit(), u"m"_s);
    EXPECT_EQ(field->Field_Fmt(), u"10.3"_s);
    EXPECT_EQ(field->Field_ParameterViews()->ViewCount(), 2);
    EXPECT_TRUE(field->NoInputValidation());
    // The field was never prepared by the test, so the options must come from the assignment
    // itself.
    ASSERT_NE(field->ValidateOptions(), nullptr);
    EXPECT_EQ(field->ValidateOptions()->ValidateType(), VRealV);
    EXPECT_EQ(field->ValidateOptions()->ValidateFloatMaxDec(), 1); // the active unit system's view
    EXPECT_EQ(field->GetUnitName(), u"cm"_s);
}

} // namespace FieldDefValidationTest
