/*
 * Checks how a set of texts in several languages picks the one to show, and how writing, resource
 * loading and the parent object change what it holds or reports. Most tests are tables: each row
 * builds a fresh set with TextsOf, puts the user language in place, then compares the answer. The
 * user and data-input languages are state shared outside the sets, so tests that change them hold
 * a TLanguageStateScope, and each row sets the values it depends on before asking. The last test
 * covers a single item, whose name and compare key follow from its language.
 */
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "../texts/LanguageTestScopes.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/resources/TW_UserLanguage.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace LocalizeStringsTestDetail {

using TTexts = std::vector<std::pair<TResourceLanguage, QString>>;

// Adds the pairs in the order given. That order matters to callers, because the last fallback of
// GetUIString takes the first item of the set. The caller owns the returned root object.
std::unique_ptr<TWClass_LocalizeStrings> TextsOf(const TTexts& texts)
{
    auto strings = TW_Borlex::CreateRoot<TWClass_LocalizeStrings>();
    for (const auto& [language, text] : texts)
        strings->AddString(language, text);
    return strings;
}

const QString De = u"Bohrung"_s;
const QString En = u"Borehole"_s;
const QString Fr = u"Forage"_s;
const QString It = u"Sondaggio"_s;

} // namespace LocalizeStringsTestDetail

using namespace LocalizeStringsTestDetail;

// The rows fix the search order: asked language, then English, then German, then the first item,
// and an empty string when the set has none. gstr_automatic as the asked language stands for the
// current user language.
TEST(LocalizeStrings, GetUIStringFallbacks)
{
    // Declared before the loop so that it spans each change of the user language below.
    TLanguageStateScope languageState;
    struct Case
    {
        const char* Name;
        TTexts Texts;
        TResourceLanguage UserLanguage;
        TResourceLanguage Asked;
        QString Expected;
    };
    // Rows place the expected text so that a wrong order would show. In "German" the Italian item
    // comes first, yet De is expected, so German beats position. In "first item" neither French
    // nor Italian is asked for and there is no English or German, so Fr wins by position. In the
    // empty-text row the French item exists but is skipped, and the search goes on to En.
    const Case cases[] = {
        {"asked language", {{gstr_german, De}, {gstr_france, Fr}}, gstr_english, gstr_france, Fr},
        {"automatic is the user language",
         {{gstr_german, De}, {gstr_italian, It}},
         gstr_italian,
         gstr_automatic,
         It},
        {"English before German", {{gstr_german, De}, {gstr_english, En}}, gstr_france, gstr_automatic, En},
        {"German", {{gstr_italian, It}, {gstr_german, De}}, gstr_france, gstr_automatic, De},
        {"first item", {{gstr_france, Fr}, {gstr_italian, It}}, gstr_german, gstr_automatic, Fr},
        {"an empty text counts as missing",
         {{gstr_france, QString()}, {gstr_english, En}},
         gstr_france,
         gstr_automatic,
         En},
        {"no items", {}, gstr_german, gstr_automatic, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUserLanguageValue(c.UserLanguage);
        EXPECT_EQ(TextsOf(c.Texts)->GetUIString(c.Asked), c.Expected);
    }
}

// Both builders take a default language and its text. When the wanted language is the default
// language they return the default text, even if the set has an item for it. Otherwise they return
// what the set finds, and the default text when it finds nothing.
TEST(LocalizeStrings, BuildUIAndIPStrings)
{
    TLanguageStateScope languageState;
    struct Case
    {
        const char* Name;
        TTexts Texts;
        TResourceLanguage UserLanguage;
        int32_t DataInputLanguage;
        QString UI;
        QString IP;
    };
    const QString Default = u"default"_s;
    // In the first row De is stored, but German is the default language, so the result is
    // "default". gstr_automatic as data-input language makes input follow the user language. With
    // English for the user and French for input, UI gives En and IP gives Fr. With Italian wanted
    // and just French stored, the fallback text Fr still comes before the default.
    const Case cases[] = {
        {"user language is the default language",
         {{gstr_german, De}},
         gstr_german,
         gstr_automatic,
         Default,
         Default},
        {"user language text", {{gstr_english, En}}, gstr_english, gstr_automatic, En, En},
        {"data-input language decides input",
         {{gstr_english, En}, {gstr_france, Fr}},
         gstr_english,
         gstr_france,
         En,
         Fr},
        {"data-input language is the default language",
         {{gstr_english, En}},
         gstr_english,
         gstr_german,
         En,
         Default},
        {"fallback text counts", {{gstr_france, Fr}}, gstr_italian, gstr_automatic, Fr, Fr},
        {"no text", {}, gstr_english, gstr_france, Default, Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both languages are set on each pass, since a value left from the previous row would
        // change the result of BuildIPString.
        SetUserLanguageValue(c.UserLanguage);
        SetUserDataInputLanguage(c.DataInputLanguage);
        auto strings = TextsOf(c.Texts);
        EXPECT_EQ(strings->BuildUIString(gstr_german, Default), c.UI);
        EXPECT_EQ(strings->BuildIPString(gstr_german, Default), c.IP);
    }
}

TEST(LocalizeStrings, SetStringKeepsOneItemPerLanguage)
{
    auto strings = TextsOf({{gstr_german, De}});
    strings->SetString(gstr_english, En);
    // German is present already, so its text is replaced in place and the count stays at 2.
    strings->SetString(gstr_german, u"Schurf"_s);
    EXPECT_EQ(strings->Count(), 2);
    EXPECT_EQ(strings->GetString(gstr_german), u"Schurf"_s);
    // An empty text removes the item instead of storing an empty one: the count drops from 2 to 1
    // and LanguageItem returns null, while GetString still answers with an empty string.
    strings->SetString(gstr_german, QString());
    EXPECT_EQ(strings->Count(), 1);
    EXPECT_EQ(strings->LanguageItem(gstr_german), nullptr);
    EXPECT_TRUE(strings->GetString(gstr_german).isEmpty());
    EXPECT_EQ(strings->GetString(gstr_english), En);
    strings->SetString(gstr_france, QString()); // nothing to free
    EXPECT_EQ(strings->Count(), 1);
}

TEST(LocalizeStrings, SetupFromResourceFillsLanguagesWithText)
{
    TTextTableScope texts({{60001, u"Probe"_s}});
    // One language outside the filled group and one inside it: the Dutch text must survive, the
    // old German text must be overwritten.
    auto strings = TextsOf({{gstr_dutch, u"Monster"_s}, {gstr_german, u"alt"_s}});
    strings->SetupFromResource(60001);
    const TResourceLanguage withText[] = {gstr_german,  gstr_english, gstr_france,  gstr_russian,
                                          gstr_italian, gstr_turkish, gstr_spanish, gstr_portugese};
    for (TResourceLanguage language : withText)
        EXPECT_EQ(strings->GetString(language), u"Probe"_s) << int(language);
    EXPECT_EQ(strings->GetString(gstr_dutch), u"Monster"_s);
    EXPECT_EQ(strings->LanguageItem(gstr_polish), nullptr);
    // Eight languages filled from the resource plus the Dutch item kept from before make 9. A
    // second German item would make it 10.
    EXPECT_EQ(strings->Count(), 9);
}

// The name and the memo flag depend on the class of the parent and on the ident together. Ident 14
// is named by text 1880 when alone but 2237 below class 637, and below 637 ident 15 changes both
// the name and the memo flag.
TEST(LocalizeStrings, NamesByPlace)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    struct Case
    {
        const char* Name;
        uint16_t ParentClass; // 0: none
        uint8_t Ident;
        uint16_t NameText;
        bool Memo;
    };
    const Case cases[] = {
        {"alone", 0, 14, 1880, false},
        {"mask edit item, ident 14", 637, 14, 2237, false},
        {"mask edit item, ident 15", 637, 15, 3005, true},
        {"object type", 818, 15, 5519, false},
        {"publication, ident 3", 1184, 3, 1880, true},
        {"publication, ident 4", 1184, 4, 1880, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Declared before the child, so it is destroyed after it and the child's parent pointer
        // stays valid for the whole pass.
        std::unique_ptr<TW_Borlex> parent =
            c.ParentClass ? registry.CreateClassByNumber(c.ParentClass) : nullptr;
        auto strings = TW_Borlex::CreateChild<TWClass_LocalizeStrings>(parent.get());
        strings->SetIdent(c.Ident);
        EXPECT_EQ(strings->GetUserClassName(), LocalizedString(c.NameText));
        EXPECT_EQ(strings->MemoContent(), c.Memo);
    }

    // Below a mask edit item that lies in an object type, the object type is the nearer rule.
    auto mask = registry.CreateClassByNumber(637);
    auto objectType = TW_Borlex::CreateChild(*registry.GetBorlexClass(818), mask.get());
    auto strings = TW_Borlex::CreateChild<TWClass_LocalizeStrings>(objectType.get());
    // Directly below class 637 this ident gives text 2237. With class 818 in between, 5519 is
    // expected, so the search upwards has to stop at the nearest parent that has a rule.
    strings->SetIdent(14);
    EXPECT_EQ(strings->GetUserClassName(), LocalizedString(5519));

    EXPECT_EQ(strings->ClassImageIndex(), 369);
    EXPECT_EQ(strings->ClassChangeMsg(), 201);
    EXPECT_FALSE(strings->CollectionOrderImportant());
    EXPECT_EQ(strings->CollectionClassType(), &TWClass_LocalizeString::StaticClass());
}

TEST(LocalizeString, NameAndCompareKey)
{
    auto item = TW_Borlex::CreateRoot<TWClass_LocalizeString>();
    item->SetLanguage(gstr_france);
    EXPECT_EQ(item->GetUserClassName(),
              LocalizedString(TWClass_StringResources::GetLanguageNameResourceID(gstr_france)));
    // Guards the comparison above, which would also hold if both sides were empty.
    EXPECT_FALSE(item->GetUserClassName().isEmpty());
    // Starts empty and is filled by the call. For an item set to gstr_france the key reads "4", so
    // items are compared by language and not by their text, which is not set here.
    TWVariant key;
    EXPECT_TRUE(item->CollectionCompareItemID(key));
    EXPECT_EQ(key.ToString(), u"4"_s);
}
