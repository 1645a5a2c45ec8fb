/*
 * Checks how rules of the form input§output§remarks are read, applied and passed on. The helper
 * Rules turns such lines into one dictionary, which the tests apply to a whole code, to a phrase
 * or piece by piece. A transformer holds several dictionaries and finds them by two field names
 * and a table name. Rules also travel as bytes, as CSV files and out of the file of a
 * TWClass_DictCodeTransformer. Their order matters, since an earlier rule can win or change the
 * text that a later one sees.
 */
#include "BorlexTestSupport.h"

#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "foundation/errors/EBorlexError.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItem.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CodeTransformRulesTest {

// Lines that make no rule are dropped without an error, so the dictionary can hold fewer items
// than there were lines. With false the input stays as written; true puts it in quotes.
std::unique_ptr<TWClass_SvzCodeTransformDictionary> Rules(const QStringList& lines)
{
    auto dictionary = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformDictionary>();
    dictionary->SvzCodeTransformItems()->AddFromCsv(lines, false);
    return dictionary;
}

TEST(CodeTransformRules, AlternativesOfOneInput)
{
    auto transformer = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();
    TWClass_SvzCodeTransformDictionary* dictionary =
        transformer->SvzCodeTransformDictionaries()->AddDictionary(u"CODE"_s, u"CODE"_s, u"S3PETRO"_s);
    dictionary->SvzCodeTransformItems()->AddFromCsv({u"G§K"_s, u"G§L"_s, u"X§Y"_s}, false);
    // The alternatives are made when the rule set is loaded.
    auto loaded = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();
    loaded->LoadFromBytes(transformer->SaveToBytes());
    const TWClass_SvzCodeTransformDictionary* rules = loaded->GetDictionary(u"code"_s, u"Code"_s, u"s3petro"_s);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->SvzCodeTransformItems()->Item(0)->AlternativTranslation(), u"L"_s);
    EXPECT_EQ(rules->SvzCodeTransformItems()->Item(1)->AlternativTranslation(), u"K"_s);
    EXPECT_EQ(rules->SvzCodeTransformItems()->Item(2)->AlternativTranslation(), QString());
    QString alternative = u"unchanged"_s;
    EXPECT_EQ(rules->ConvertCode(u"G"_s, alternative), u"K"_s);
    EXPECT_EQ(alternative, u"L"_s);
    alternative = u"unchanged"_s;
    // Codes are compared with case, unlike the names given to GetDictionary. Without a match the
    // result is empty and the caller's alternative is not touched.
    EXPECT_EQ(rules->ConvertCode(u"g"_s, alternative), QString());
    EXPECT_EQ(alternative, u"unchanged"_s);
    EXPECT_EQ(rules->GetUserClassName(), u"S3PETRO : CODE"_s);
    EXPECT_EQ(loaded->GetDictionary(u"CODE"_s, u"CODE"_s, u"S3PETRO "_s), nullptr);
}

struct PhraseCase
{
    const char16_t* Rule;
    const char16_t* Before;
    const char16_t* After;
    const char16_t* Line;
};

TEST(CodeTransformRules, WholeTextRules)
{
    // With "->" the match is deleted; if a comma follows, the character before goes too, so
    // "G(s,u)" gives "G,u)", while before ";" only the s goes. A plain input is replaced inside
    // longer words as well, and a quoted one also matches in parentheses. In the template with
    // \g<d>, the group gives 2, the double backslash one backslash, $$ one $ and \1 again 2. The
    // pattern x* matches empty at 0, 1 and 2 of "ab", and ^ holds only at the start of the text.
    const PhraseCase cases[] = {
        {u"s§->", u"G,s,u", u"G,u", u"s|->"},
        {u"s§->", u"G(s,u)", u"G,u)", u"s|->"},
        {u"s§->", u"G,s;u", u"G,;u", u"s|->"},
        {u"G§K", u"G,fG", u"K,fK", u"G|K"},
        {u"'abc'§X", u"a,'(abc)'", u"a,X", u"'(abc)'|X"},
        {u"RE:(\\d)x§$1y", u"a2xb", u"a2yb", u"2x|2y (RE:(\\d)x)"},
        {u"RE:(?<d>\\d)x§[\\g<d>\\\\$$\\1]", u"a2xb", u"a[2\\$2]b", u"2x|[2\\$2] (RE:(?<d>\\d)x)"},
        {u"RE:x*§-", u"ab", u"-a-b-", u"|- (RE:x*)"},
        {u"RE:^a§b", u"aaa", u"baa", u"a|b (RE:^a)"},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Rule).toStdString());
        auto rules = Rules({QString::fromUtf16(c.Rule)});
        ASSERT_EQ(rules->SvzCodeTransformItems()->Count(), 1);
        QStringList actions;
        EXPECT_EQ(rules->ReplacePhrase(QString::fromUtf16(c.Before), actions), QString::fromUtf16(c.After));
        ASSERT_FALSE(actions.isEmpty());
        EXPECT_EQ(actions.first(), QString::fromUtf16(c.Line));
    }
    // Every rule once, in order, on the result of the rules before it.
    auto rules = Rules({u"a§b"_s, u"b§c"_s});
    QStringList actions;
    // "ab" becomes "bb" and then "cc". The second rule replaces two letters but adds one line to
    // actions.
    EXPECT_EQ(rules->ReplacePhrase(u"ab"_s, actions), u"cc"_s);
    EXPECT_EQ(actions, (QStringList{u"a|b"_s, u"b|c"_s}));
}

TEST(CodeTransformRules, BrokenPatternsRaiseAndChangeNothing)
{
    auto rules = Rules({u"a§b"_s, u"RE:(x§y"_s});
    QStringList actions;
    QString result = u"untouched"_s;
    EXPECT_EQ(ErrorNumberOf([&] { result = rules->ReplacePhrase(u"ax"_s, actions); }), 10986);
    EXPECT_EQ(result, u"untouched"_s);
    try {
        rules->ReplacePhrase(u"ax"_s, actions);
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"RE:(x"_s)) << e.what();
    }
    // A backtracking pattern ends at the match limit.
    auto slow = Rules({u"RE:(a+)+$§b"_s});
    // The "!" keeps $ from matching, and 40 letters can be split among the groups in 2^39 ways.
    // The limit turns that search into error 10987.
    EXPECT_EQ(ErrorNumberOf([&] { slow->ReplacePhrase(QString(40, u'a') + u'!', actions); }), 10987);
}

TEST(CodeTransformRules, LinesOfARuleFile)
{
    // Three lines make no rule: output equal to input, empty output and no section sign. In the
    // fourth the input is trimmed to "b" and the part after the remarks is dropped. The blanks
    // around the output "e" are kept.
    auto rules = Rules({u"a§a§x"_s, u"a§"_s, u"no section sign"_s, u" b §c§note§more"_s, u"d§ e "_s});
    const TWClass_SvzCodeTransformItems* items = rules->SvzCodeTransformItems();
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(items->Item(0)->InputCode(), u"b"_s);
    EXPECT_EQ(items->Item(0)->OutputCode(), u"c"_s);
    EXPECT_EQ(items->Item(0)->Remarks(), u"note"_s);
    EXPECT_EQ(items->Item(1)->OutputCode(), u" e "_s);
    auto klar = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformItems>();
    klar->AddFromCsv({u"abc§E:"_s, u"'abc'§I:x"_s}, true);
    EXPECT_EQ(klar->Item(0)->InputCode(), u"'abc'"_s);
    EXPECT_EQ(klar->Item(1)->InputCode(), u"'abc'"_s);
    QStringList lines;
    // Both section signs are written even when the remarks are empty, as in "d§ e §".
    rules->SvzCodeTransformItems()->SetToCsv(lines);
    EXPECT_EQ(lines, (QStringList{u"b§c§note"_s, u"d§ e §"_s}));
    QStringList inputs;
    klar->GetListForDestinationClass(u"I:"_s, inputs);
    EXPECT_EQ(inputs, QStringList{u"'abc'"_s});
}

TEST(CodeTransformRules, PiecewiseConversionUsesTheFirstRuleThatOccurs)
{
    auto rules = Rules({u"x§y"_s, u"xx§z"_s});
    // The rule for "x" comes first and replaces both letters. Had "xx" gone first, the result
    // would be "azb". When no rule occurs the result is empty, not the input.
    EXPECT_EQ(rules->ConvertCodeParts(u"axxb"_s), u"ayyb"_s);
    EXPECT_EQ(rules->ConvertCodeParts(u"q"_s), QString());
    QStringList sources, destinations;
    rules->GetLists(sources, destinations);
    EXPECT_EQ(sources, (QStringList{u"x"_s, u"xx"_s}));
    EXPECT_EQ(destinations, (QStringList{u"y"_s, u"z"_s}));
}

TEST(CodeTransformRules, RuleFilesGoOutAndComeBack)
{
    QTemporaryDir dir;
    auto rules = Rules({u"f§fS§Grün"_s, u"fS§mS§"_s});
    const QString file = dir.filePath(u"rules.csv"_s);
    rules->ExportRules(file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("\xC2\xA7"));
    EXPECT_TRUE(bytes.contains("\r\n"));

    // The lines are sorted in the user's collation (symbols before letters).
    const QLocale savedLocale;
    // The default locale holds for the whole process, so it is put back right after the import.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto again = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformDictionary>();
    again->ImportRules(file);
    QLocale::setDefault(savedLocale);
    QStringList lines;
    // The order matters to ReplacePhrase: with "fS" first, the text "fS" becomes "mS". With "f"
    // first it would become "fSS" and then "mSS".
    again->SvzCodeTransformItems()->SetToCsv(lines);
    // Descending by the whole line: the longer input first.
    EXPECT_EQ(lines, (QStringList{u"fS§mS§"_s, u"f§fS§Grün"_s}));

    // Of two lines that differ only in case the first read stays; a KLAR dictionary quotes.
    const QString mixed = dir.filePath(u"mixed.csv"_s);
    QFile out(mixed);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The literal is split after the byte order mark because A, b and c are hex digits and would
    // be read as part of the last escape.
    out.write("\xEF\xBB\xBF" "Abc\xC2\xA7X\r\nabc\xC2\xA7X\r\n'q'\xC2\xA7Y\r\n");
    out.close();
    // The field name must be set before the import, which adds the quotes. The import replaces the
    // two older rules instead of adding to them.
    again->SetInputFieldName(u"KLAR"_s);
    again->ImportRules(mixed);
    again->SvzCodeTransformItems()->SetToCsv(lines);
    EXPECT_EQ(lines, (QStringList{u"'Abc'§X§"_s, u"'q'§Y§"_s}));

    // A file that cannot be read leaves the rules.
    EXPECT_NE(ErrorNumberOf([&] { again->ImportRules(dir.filePath(u"missing.csv"_s)); }), 0);
    EXPECT_EQ(again->SvzCodeTransformItems()->Count(), 2);
}

TEST(CodeTransformRules, ImportFromACodeTransformerFile)
{
    QTemporaryDir dir;
    auto source = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    TWClass_DictCodeTransformDictionary* pair =
        source->DictCodeTransformDictionaries()->AddPair(u"CODE"_s, u"CODE"_s);
    pair->SetInputTableName(u"S3PETRO"_s);
    pair->SetRemarks(u"petrography"_s);
    pair->AddSimpleTransformItem(u"Ton"_s, u"T"_s);
    const QString file = dir.filePath(u"rules.trl"_s);
    source->SaveBorlexClassToFile(file);

    auto transformer = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();
    // This dictionary has other names than the one in the file, so the import must leave it and
    // add a second beside it.
    transformer->SvzCodeTransformDictionaries()->AddDictionary(u"EXACT"_s, u"CODE"_s, u"S3STRAT"_s);
    transformer->ImportDictCodeTransformer(file);
    ASSERT_EQ(transformer->SvzCodeTransformDictionaries()->Count(), 2);
    const TWClass_SvzCodeTransformDictionary* rules = transformer->GetDictionary(u"CODE"_s, u"CODE"_s, u"S3PETRO"_s);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->Remarks(), u"petrography"_s);
    QString alternative;
    EXPECT_EQ(rules->ConvertCode(u"Ton"_s, alternative), u"T"_s);
    EXPECT_NE(ErrorNumberOf([&] { transformer->ImportDictCodeTransformer(dir.filePath(u"none.trl"_s)); }), 0);
    EXPECT_EQ(transformer->SvzCodeTransformDictionaries()->Count(), 2);
}

} // namespace CodeTransformRulesTest
