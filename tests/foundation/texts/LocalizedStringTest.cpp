/*
 * Looks up user-visible texts by number and checks which source supplies them: the active solution
 * design's table comes before the global one, and within an entry the user language comes before
 * English and then German. The helpers that add colons, brackets or arguments build on the same
 * lookup. Language, active design and help key are process-wide state, so a test that changes one
 * has to put it back, mostly through a scope object.
 */
#include "BorlexTestSupport.h"
#include "LanguageTestScopes.h"
#include "TextTestPrinters.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/text/TBorlexStringList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LocalizedStringTestDetail {

// These eight languages have a text of their own in an entry; the others read as empty.
constexpr TResourceLanguage TextLanguages[] = {gstr_german,  gstr_english, gstr_france,  gstr_russian,
                                               gstr_italian, gstr_turkish, gstr_spanish, gstr_portugese};

// Makes a table the active solution design's for the lifetime of the object.
class TSolutionDesignTextsScope
{
public:
    explicit TSolutionDesignTextsScope(const TWClass_StringResources* table)
    {
        SetSolutionDesignStringResources(table);
    }
    // Sets null and not an earlier table, so two of these scopes cannot be nested.
    ~TSolutionDesignTextsScope() { SetSolutionDesignStringResources(nullptr); }
};

} // namespace LocalizedStringTestDetail

using namespace LocalizedStringTestDetail;

TEST(LocalizedString, BuiltInTextsInEnglish)
{
    EXPECT_TRUE(LocalizedString(0).isEmpty());
    EXPECT_EQ(LocalizedString(1631), u"The file has an internal error (bad block)."_s);
    EXPECT_EQ(
        LocalizedString(4417),
        u"%d object(s) could not or incompletely be queried.\r\nThe objects have been put in the group:\r\n'%s'\r\n."_s);
    // A number without an entry gives an empty text and no error. The formatting variant below
    // behaves alike and does not return the bare argument.
    EXPECT_TRUE(LocalizedString(65535).isEmpty());
    EXPECT_EQ(LocalizedStringFmt(3208, {u"TWClass_X"_s}), u"Class TWClass_X not found."_s);
    EXPECT_TRUE(LocalizedStringFmt(0, {u"x"_s}).isEmpty());
    EXPECT_TRUE(LocalizedStringFmt(65535, {u"x"_s}).isEmpty());
}

TEST(LocalizedString, TurkishFallsBackToEnglishThenGerman)
{
    TLanguageStateScope language;
    SetUserLanguageValue(gstr_turkish);
    // The built-in table carries English texts and, for the German-only numbers, German texts.
    EXPECT_EQ(LocalizedString(1631), u"The file has an internal error (bad block)."_s);
    EXPECT_EQ(LocalizedString(9019), u"Benennung der Bodenart"_s);
    // This lookup does not fall back, so it proves that the Turkish text is really missing and
    // that the English one above came from the fallback.
    EXPECT_TRUE(ResourceStringInLanguage(1631, gstr_turkish).isEmpty());
    EXPECT_EQ(ResourceStringInLanguage(1631, gstr_english), u"The file has an internal error (bad block)."_s);
}

TEST(LocalizedString, GermanOnlyTextsInEveryLanguage)
{
    TLanguageStateScope language;
    // Number 9019 has a German text only. With fallback every language ends there, while the
    // direct lookup is empty for all but German.
    for (TResourceLanguage l : TextLanguages) {
        SetUserLanguageValue(l);
        EXPECT_EQ(LocalizedString(9019), u"Benennung der Bodenart"_s) << int(l);
        EXPECT_EQ(ResourceStringInLanguage(9019, l).isEmpty(), l != gstr_german) << int(l);
    }
}

// A text that already ends in a colon gets no second one, as with "ID:". Only a colon counts, so
// "Class X not found." becomes "Class X not found.:". Number 0 stays empty when decorated.
TEST(LocalizedString, DecoratedForms)
{
    // 1038 "Automatic", 2045 "ID:", 1020 "top", 4315 "German", 4316 "English".
    const std::pair<QString, QString> cases[] = {
        {LocalizedStringColon(1038), u"Automatic:"_s},
        {LocalizedStringColon(2045), u"ID:"_s},
        {LocalizedStringColonBlank(1038), u"Automatic: "_s},
        {LocalizedStringColonBlank(2045), u"ID: "_s},
        {LocalizedStringUpperFirst(1020), u"Top"_s},
        {LocalizedStringUpperFirstColon(1020), u"Top:"_s},
        {LocalizedStringEllipsis(1038), u"Automatic..."_s},
        {LocalizedStringEquals(1038), u"Automatic="_s},
        {LocalizedTextInParens(1038), u"(Automatic)"_s},
        {LocalizedStringAngled(1038), u"<Automatic>"_s},
        {AutomaticInParens(), u"(Automatic)"_s},
        {LocalizedStringJoin(4315, u" / "_s, 4316), u"German / English"_s},
        {LocalizedStringFmtColon(3208, {u"X"_s}), u"Class X not found.:"_s},
        {LocalizedStringUpperFirst(0), QString()},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(LocalizedString, SolutionDesignTextsWinUnlessEmpty)
{
    auto design = TW_Borlex::CreateRoot<TWClass_StringResources>();
    auto* own = design->AddClassToCollection<TWClass_StringResourceEntry>();
    own->SetResourceID(1038);
    own->SetResourceString(gstr_english, u"By itself"_s);
    // This entry has a number but no text, so the lookup must pass over it and take the built-in
    // text.
    auto* empty = design->AddClassToCollection<TWClass_StringResourceEntry>();
    empty->SetResourceID(1631);
    design->SortUp(false);

    // Declared after the design, so it is destroyed first and the table is inactive before it is
    // deleted.
    TSolutionDesignTextsScope active(design.get());
    EXPECT_EQ(LocalizedString(1038), u"By itself"_s);
    EXPECT_EQ(LocalizedTextInParens(1038), u"(By itself)"_s);
    EXPECT_EQ(LocalizedString(1631), u"The file has an internal error (bad block)."_s);
    EXPECT_EQ(ResourceStringInLanguage(1038, gstr_english), u"Automatic"_s) << "global table only";
}

TEST(LocalizedString, TextTableScopeOverridesAndRestores)
{
    {
        // One number replaces a built-in text and the other, 65000, has no built-in entry, so both
        // ways of restoring are covered.
        TTextTableScope texts({{1631, u"changed"_s}, {65000, u"added"_s}});
        EXPECT_EQ(LocalizedString(1631), u"changed"_s);
        EXPECT_EQ(LocalizedString(65000), u"added"_s);
    }
    EXPECT_EQ(LocalizedString(1631), u"The file has an internal error (bad block)."_s);
    EXPECT_TRUE(LocalizedString(65000).isEmpty());
    // An empty text alone could also come from an entry left behind without text, so the entry
    // itself is looked for.
    EXPECT_EQ(GlobalStringResources()->FindResourceEntry(65000), nullptr);
}

TEST(LocalizedString, LanguageFolderNames)
{
    TLanguageStateScope language;
    const std::pair<TResourceLanguage, QString> cases[] = {
        {gstr_german, u"GERMAN"_s},   {gstr_france, u"FRENCH"_s},   {gstr_russian, u"RUSSIAN"_s},
        {gstr_english, u"ENGLISH"_s}, {gstr_turkish, u"ENGLISH"_s}, {gstr_spanish, u"ENGLISH"_s},
    };
    // Only German, French and Russian lead to a folder of their own here; Turkish and Spanish have
    // texts in an entry but still share the English folder.
    for (const auto& [l, folder] : cases) {
        SetUserLanguageValue(l);
        EXPECT_EQ(LanguageFolderName(), folder) << int(l);
    }
}

TEST(LocalizedString, DurationTexts)
{
    // Parts that are zero are left out and each remaining part starts with a blank. 90061 is 86400
    // + 3600 + 60 + 1, one of each unit. Zero and negative durations give an empty text.
    const std::pair<int32_t, QString> cases[] = {
        {0, QString()},
        {-5, QString()},
        {59, u" 59sec"_s},
        {3600, u" 1h"_s},
        {90061, u" 1d 1h 1min 1sec"_s},
        {86400 * 3 + 120, u" 3d 2min"_s},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Ext_DurationText(seconds), text) << seconds;
    // One day and one second between two time stamps, in either order.
    EXPECT_EQ(FormatDurationBetween(45000.0, 45001.0 + 1.0 / 86400.0), u" 1d 1sec"_s);
    // The earlier stamp comes second here. The sign has to be dropped before formatting, as a
    // negative duration would give an empty text.
    EXPECT_EQ(FormatDurationBetween(45001.0 + 1.0 / 86400.0, 45000.0), u" 1d 1sec"_s);
}

TEST(LocalizedString, ListEntryMessageNamesTheHelpKey)
{
    const QString entry =
        u"Entry could not be found in the pre-defined list. Please choose an entry from the list"_s;
    EXPECT_EQ(ListEntryNotAllowedMessage(false), entry + u"."_s);
    EXPECT_EQ(ListEntryNotAllowedMessage(true),
              entry + u" or use the shortcut Ctrl+F1 for more information on this data field."_s);
    // The key name in the message follows the code: 113 gives F2, while the first check expects
    // F1.
    SetContextHelpKeyCode(113);
    EXPECT_EQ(ListEntryNotAllowedMessage(true),
              entry + u" or use the shortcut Ctrl+F2 for more information on this data field."_s);
    // No scope object restores this setting, so the test puts the F1 code back itself for those
    // that follow.
    SetContextHelpKeyCode(112);
}

TEST(LocalizedString, ValueTextListKeepsValuesAndFindsTheLastMatch)
{
    // Value 3 occurs at index 0 and 2, and the fill returns the later one.
    constexpr TValueTextEntry entries[] = {{3, 4315}, {5, 4316}, {3, 4317}};
    TBorlexStringList list;
    list.Add(u"old"_s);
    EXPECT_EQ(FillValueTextList(list, entries, 3), 2);
    // Three lines and not four: the fill removes "old" first.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], u"German"_s);
    EXPECT_EQ(list[2], u"French"_s);
    // The object slot holds the value itself, cast to a pointer, so it must never be dereferenced.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(list.Objects(1)), 5u);
    EXPECT_EQ(FillValueTextList(list, entries, 5), 1);
    EXPECT_EQ(FillValueTextList(list, entries, 9), -1);
}
