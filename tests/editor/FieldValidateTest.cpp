/*
 * Checks how TWClass_FieldValidate stores, resets and copies its settings, and how it translates
 * between the long texts and codes of its pick list. The settings are numbered properties behind
 * typed getters and setters, while the pick list is held beside them and is not among the stored
 * items. Picture checks go through an evaluator installed from outside, and the required entry
 * switch is global too; scope objects change both and put the former state back.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeDictionaries.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/IBorlexPictureMask.h"
#include "schema/fields/TRequiredEntrySuspendedScope.h"
#include "schema/fields/TW_FieldValidate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FieldValidateTest {

TEST(FieldValidate, StoresEighteenSettingsUnderItsClassNumber)
{
    auto source = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
    EXPECT_EQ(source->ValidateType(), VNoV);
    EXPECT_EQ(source->InputCharCase(), miechc_Normal);
    source->SetValidateType(VRealV);
    source->SetValidateRangeMin(-5);
    // 70000 is above 65535 and the lower limit is negative, so the two limits only survive in a
    // signed type wider than 16 bits.
    source->SetValidateRangeMax(70000);
    source->SetValidateFloatMinPre(1);
    source->SetValidateFloatMaxPre(5);
    source->SetValidateFloatMinDec(0);
    source->SetValidateFloatMaxDec(2);
    source->SetValidateFloatSigned(true);
    source->SetValidateFloatExponent(true);
    source->SetValidateMaxLength(254);
    source->SetValidateFieldIsReadOnly(true);
    source->SetValidateAllowLookupEdit(true);
    source->SetValidateJoinedMemoInput(true);
    source->SetValidatePicture(u"!99;1; "_s);
    source->SetValidateImmediateChangeEvent(true);
    source->SetValidateDictionaryMissing(true);
    source->SetDisableMouseWheel(true);
    source->SetInputCharCase(miechc_Uppercase);

    // The header numbers are little-endian: 32 04 reads as 0x0432 = 1074, and 12 00 00 00 as 0x12
    // = 18.
    const QByteArray bytes = source->SaveToBytes();
    // Class number 1074, then 18 items.
    EXPECT_TRUE(bytes.startsWith(HexBytes("01 00 32 04 12 00 00 00")));
    auto loaded = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
    loaded->LoadFromBytes(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(source.get()));
    // Some values are also read one by one, so the result does not rest on the comparison method
    // alone.
    EXPECT_EQ(loaded->ValidateType(), VRealV);
    EXPECT_EQ(loaded->ValidateRangeMax(), 70000);
    EXPECT_EQ(loaded->ValidatePicture(), u"!99;1; "_s);
    EXPECT_EQ(loaded->InputCharCase(), miechc_Uppercase);

    // The property type belongs to the stored format. The three groups cover idents 1 to 18 once
    // each: fourteen bytes, three 32-bit integers and one string.
    const uint8_t byteIdents[] = {1, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 18};
    for (uint8_t ident : byteIdents)
        EXPECT_EQ(loaded->GetProperty(ident)->Tag(), TW_PropertyByte::StreamTag) << int(ident);
    for (uint8_t ident : {2, 3, 10})
        EXPECT_EQ(loaded->GetProperty(ident)->Tag(), TW_PropertyInt32::StreamTag) << int(ident);
    EXPECT_EQ(loaded->GetProperty(14)->Tag(), TW_PropertyString::StreamTag);
}

TEST(FieldValidate, UnknownStoredKindsReadAsTheFirstMember)
{
    auto validate = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
    // Writes the raw bytes past the typed setters, as loading a file with unknown values would.
    // Ident 1 holds the validation kind and ident 18 the character case; the getters have to map
    // 13 and 3 to the first member.
    validate->SetPVByte(1, 13);
    validate->SetPVByte(18, 3);
    EXPECT_EQ(validate->ValidateType(), VNoV);
    EXPECT_EQ(validate->InputCharCase(), miechc_Normal);
}

TEST(FieldValidate, ResetSettingsRestoresTheDefaultsAndEmptiesThePickList)
{
    auto validate = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
    // Taken before any change, so the comparison after the reset covers all stored settings at
    // once. The pick list is not in these bytes and is checked separately.
    const QByteArray defaults = validate->SaveToBytes();
    validate->SetValidateType(VStrLV);
    validate->SetValidateMaxLength(10);
    validate->SetValidatePicture(u"000;1; "_s);
    validate->DictionaryLongItems().Add(u"Sand"_s);
    validate->ResetSettings();
    EXPECT_EQ(validate->SaveToBytes(), defaults);
    EXPECT_EQ(validate->DictionaryLongItems().Count(), 0);
}

TEST(FieldValidate, DateControlsServeTheThreeDateKinds)
{
    auto validate = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
    // Relies on the kinds being numbered without gaps from VNoV to VUserBtn. A new date kind in
    // that range also has to be added to the expected condition.
    for (int type = VNoV; type <= VUserBtn; ++type) {
        validate->SetValidateType(static_cast<TVAL_VType>(type));
        const bool expected = type == VPxDate || type == VPxDateTime || type == VPxTime;
        EXPECT_EQ(validate->IsCxDateValidation(), expected) << type;
    }
}

TEST(FieldValidate, ValidateMaskIsThePictureBeforeItsFirstSemicolon)
{
    // Covers a semicolon after the mask, none at all, one in first place and an empty picture. In
    // the first case the text before index 11 is the mask and ";1; " is dropped.
    const std::pair<QString, QString> cases[] = {
        {u"!99/99/0000;1; "_s, u"!99/99/0000"_s},
        {u"LL-999"_s, u"LL-999"_s},
        {u";1; "_s, QString()},
        {QString(), QString()},
    };
    auto validate = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
    for (const auto& [picture, mask] : cases) {
        validate->SetValidatePicture(picture);
        EXPECT_EQ(validate->ValidateMask(), mask) << picture.toStdString();
    }
}

// Fills the pick list with five lines: an empty one, the three dictionary codes and Clay, whose
// attached object is not a code.
class FieldValidatePickList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TBorlexStringList longs;
        Dictionaries.Soil().GetDefaultLongs(longs, TDictionaryBuildListOption::dicblo_AddEmptyEntry,
                                            gstr_automatic, nullptr);
        // A line whose object is no code.
        longs.AddObject(u"Clay"_s, static_cast<TW_Borlex*>(NotACode.get()));
        // The local list ends with SetUp, so Validate has to take the lines over, together with
        // their object pointers.
        Validate->SetDictionaryLongItems(longs);
    }

    // Members are destroyed in reverse order, so Validate goes before the objects its pick list
    // lines point to. Keep it declared last.
    TW_ThreeCodeDictionaries Dictionaries;
    std::unique_ptr<TWClass_BorlexTree> NotACode = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    std::unique_ptr<TWClass_FieldValidate> Validate = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
};

TEST_F(FieldValidatePickList, LongTextsAndCodesTranslateBothWays)
{
    const TBorlexStringList& items = Validate->DictionaryLongItems();
    // Clay was added last but stands second, so the lines are kept in sorted order.
    ASSERT_EQ(items.ToQStringList(),
              (QStringList{QString(), u"Clay"_s, u"Fine sand"_s, u"Gravel"_s, u"Sand"_s}));

    // A text that yields no code comes back unchanged: Silt is not in the list, Clay has no code
    // behind it, and "fine sand" fails because long texts are compared with their case.
    const std::pair<QString, QString> longToCode[] = {
        {u"Fine sand"_s, u"fS"_s}, {u"Sand"_s, u"S"_s},    {u"fine sand"_s, u"fine sand"_s},
        {u"Clay"_s, u"Clay"_s},    {QString(), QString()}, {u"Silt"_s, u"Silt"_s},
    };
    for (const auto& [longText, code] : longToCode)
        EXPECT_EQ(Validate->GetDictionaryCodeString(longText), code) << longText.toStdString();

    // Codes compare with A to Z folded.
    const std::pair<QString, QString> codeToLong[] = {
        {u"fS"_s, u"Fine sand"_s},
        {u"FS"_s, u"Fine sand"_s},
        {u"g"_s, u"Gravel"_s},
        {u"X"_s, u"X"_s},
    };
    for (const auto& [code, longText] : codeToLong)
        EXPECT_EQ(Validate->GetDictionaryLongString(code), longText) << code.toStdString();
}

TEST_F(FieldValidatePickList, ACopyTakesThePickListAlong)
{
    std::unique_ptr<TW_Borlex> copy = Validate->CreateCopy();
    auto* copied = dynamic_cast<TWClass_FieldValidate*>(copy.get());
    ASSERT_NE(copied, nullptr);
    // The empty line and the line without a code are copied as well. Translating Gravel to G then
    // shows that the attached objects came along, not just the texts.
    EXPECT_EQ(copied->DictionaryLongItems().Count(), 5);
    EXPECT_EQ(copied->GetDictionaryCodeString(u"Gravel"_s), u"G"_s);
}

class DigitsOnlyMask : public IBorlexPictureMask
{
public:
    QString EmptyMaskText(const QString& picture) const override
    {
        // One underscore for each character before the first semicolon: "000;1; " has it at index
        // 3 and gives "___".
        return QString(picture.indexOf(u';') < 0 ? picture.size() : picture.indexOf(u';'), u'_');
    }
    bool TextMatchesMask(const QString&, const QString& text) const override
    {
        for (QChar c : text)
            if (!c.isDigit())
                return false;
        return true;
    }
};

TEST(FieldValidate, PictureMasksGoThroughTheEditorsEvaluator)
{
    auto validate = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
    validate->SetValidatePicture(u"000;1; "_s);
    // Until the editor installs its evaluator every text passes.
    EXPECT_TRUE(validate->ValidatePictureAccepts(u"abc"_s));
    EXPECT_EQ(validate->ValidatePictureEmptyText(), QString());
    {
        DigitsOnlyMask digits;
        // Declared after the evaluator, so it is destroyed first and the evaluator is never
        // installed beyond its own lifetime.
        TBorlexPictureMaskScope scope(digits);
        EXPECT_FALSE(validate->ValidatePictureAccepts(u"abc"_s));
        EXPECT_TRUE(validate->ValidatePictureAccepts(u"123"_s));
        EXPECT_EQ(validate->ValidatePictureEmptyText(), u"___"_s);
    }
    EXPECT_TRUE(validate->ValidatePictureAccepts(u"abc"_s));
}

TEST(RequiredEntrySuspended, TheScopeSetsTheSwitchAndRestoresIt)
{
    EXPECT_FALSE(RequiredEntrySuspended());
    {
        TRequiredEntrySuspendedScope outer;
        EXPECT_TRUE(RequiredEntrySuspended());
        {
            // The inner scope finds the switch on and must leave it on; simply switching it off at
            // the end would cancel the outer scope early.
            TRequiredEntrySuspendedScope inner;
        }
        EXPECT_TRUE(RequiredEntrySuspended());
        // The setter returns the previous value, so true here is the state set by the outer scope.
        EXPECT_TRUE(SetRequiredEntrySuspended(false));
        EXPECT_FALSE(RequiredEntrySuspended());
    }
    // The scope restores what it found, not what was set inside it.
    EXPECT_FALSE(RequiredEntrySuspended());
    EXPECT_FALSE(SetRequiredEntrySuspended(true));
    {
        TRequiredEntrySuspendedScope scope;
    }
    EXPECT_TRUE(RequiredEntrySuspended());
    // The switch is global, so leaving it on would carry over into tests that run later in the
    // same process.
    SetRequiredEntrySuspended(false);
}

} // namespace FieldValidateTest
