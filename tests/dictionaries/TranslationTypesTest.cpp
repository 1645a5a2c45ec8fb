/*
 * Checks the table of translation types, whose numbers run from 1 to 40, through its lookups by
 * number, library name and resource language. Numbers outside the table are expected to yield
 * defaults instead of failing. Two tests touch state outside the table, the user language and the
 * installed table, and set it again before they end.
 */
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TBorlexStringList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TranslationTypesTest {

TEST(TranslationTypes, UnknownNumbersAnswerTheDefaults)
{
    const TWClass_TranslationTypes& types = TranslationTypes();
    ASSERT_EQ(types.Count(), 40);
    // 0 and 41 are the direct neighbours of the valid range 1 to 40, which is why the count is
    // asserted first.
    for (const uint16_t id : {uint16_t(0), uint16_t(41)}) {
        EXPECT_EQ(types.GetTypeName(id), QString());
        EXPECT_EQ(types.GetSignTable(id), QString());
        EXPECT_EQ(types.GetSymbTable(id), QString());
        EXPECT_EQ(types.GetTranslationTypeResourceLanguage(id), gstr_german);
        EXPECT_EQ(types.GetBoreholeOption(id), tdbopt_Din);
        EXPECT_EQ(types.GetBoreholeLogWide(id), 100);
        EXPECT_EQ(types.GetBoreholeTextAlign(id), 3);
        EXPECT_EQ(types.GetSignMergeType(id), 1);
        QString sign;
        QString symbol;
        // Unlike the single getters above, which answer an empty name, this call supplies the
        // default table for both.
        types.GetSignSymbTables(id, sign, symbol);
        EXPECT_EQ(sign, u"BRLXDEF"_s);
        EXPECT_EQ(symbol, u"BRLXDEF"_s);
    }
}

TEST(TranslationTypes, NenAndEnglishTypes)
{
    const TWClass_TranslationTypes& types = TranslationTypes();
    EXPECT_EQ(types.GetBoreholeLogWide(2), 200);
    EXPECT_EQ(types.GetBoreholeTextAlign(2), 1);
    EXPECT_EQ(types.GetSignMergeType(2), 2);
    QString sign;
    QString symbol;
    // Sign and symbol table are independent: type 5 has its own sign table but the default symbol
    // table.
    types.GetSignSymbTables(5, sign, symbol);
    EXPECT_EQ(sign, u"INTENG"_s);
    EXPECT_EQ(symbol, u"BRLXDEF"_s);
    EXPECT_EQ(types.GetTypeName(4), u"\u00D6NORM (\u00F6sterreichisch)"_s);
}

TEST(TranslationTypes, LibrariesLanguagesAndSearchIds)
{
    const TWClass_TranslationTypes& types = TranslationTypes();
    EXPECT_EQ(types.TryFindSignLibLanguage(u"sesigntb"_s), 36);
    EXPECT_EQ(types.TryFindSymbolLibLanguage(u"oenorm"_s), 4);
    EXPECT_EQ(types.TryFindSignLibLanguage(u"NOSUCH"_s), -1);
    // 0 means that the language has no type, so the sign table for Italian below is the default
    // one; English leads to type 5 and thus to INTENG.
    EXPECT_EQ(TWClass_TranslationTypes::GetResourceLanguageTranslationType(gstr_italian), 0);
    EXPECT_EQ(TWClass_TranslationTypes::GetResourceLanguageTranslationType(gstr_english), 5);
    EXPECT_EQ(TWClass_TranslationTypes::GetResourceLanguageTranslationType(gstr_swedish), 36);
    // The language is shared by the whole process. The checks in between are EXPECTs, so a failed
    // one still reaches the line that restores it.
    const TResourceLanguage previous = UserLanguage();
    SetUserLanguageValue(gstr_italian);
    EXPECT_EQ(types.GetCurrentUILanguageSignTable(), u"BRLXDEF"_s);
    SetUserLanguageValue(gstr_english);
    EXPECT_EQ(types.GetCurrentUILanguageSignTable(), u"INTENG"_s);
    SetUserLanguageValue(previous);
    EXPECT_EQ(types.SearchIDs(gstr_german),
              (std::vector<int32_t>{1, 3, 4, 12, 13, 14, 17, 18, 19, 20, 21, 24, 25, 26, 29}));

    TBorlexStringList names;
    types.GetTypeNamesAuto(names);
    // The automatic entry plus 40 types: it takes index 0 with a null object, so the index of a
    // type here equals its number.
    ASSERT_EQ(names.Count(), 41);
    EXPECT_EQ(names.Strings(0), u"(Automatic)"_s);
    EXPECT_EQ(names.Objects(0), nullptr);
    EXPECT_EQ(names.Strings(1), u"DIN (deutsch) [1]"_s);
    EXPECT_EQ(names.Objects(1), types.GetTranslationType(1));
}

TEST(TranslationTypes, InstalledTableAnswersTheResourceLanguageOfObjects)
{
    InstallTranslationTypes(true);
    EXPECT_EQ(TranslationTypeResourceLanguage(22), gstr_russian);
    EXPECT_EQ(TranslationTypeResourceLanguage(99), gstr_german);
    // Without the table the answer is the user language, whatever the number; with it, 22 has its
    // own language and the unknown 99 gets German.
    InstallTranslationTypes(false);
    EXPECT_EQ(TranslationTypeResourceLanguage(22), UserLanguage());
}

} // namespace TranslationTypesTest
