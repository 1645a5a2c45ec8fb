/*
 * Converts codes and descriptive texts by an ordered list of rules. Whole codes are handed to the
 * item collection, ConvertCodeParts stops at the first rule that occurs, and ReplacePhrase passes
 * the text through the rules one after another, so their order shapes the result. There a rule
 * goes either to the regular-expression helper or to the plain-text helper, and both report what
 * they replaced as action lines. Compiled patterns are cached even by const methods, so two
 * threads must not convert with the same dictionary at once.
 */
#include "import/conversion/TW_SvzCodeTransformDictionary.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/util/Ext_Regex.h"
#include "import/conversion/TW_SvzCodeTransformItem.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SvzCodeTransformDictionary, TW_Borlex)

namespace SvzCodeTransformDictionaryDetail {

// The replacement of one match: $n and \n insert group n, \g<name> (or \g<n>) a named group,
// $$ and \\ a dollar sign and a backslash; anything else stands as written.
QString ExpandTemplate(const QString& text, const TExtRegex& regex, const TExtRegexMatch& match)
{
    QString result;
    const qsizetype size = text.size();
    // Moves the caller's index past the digits it reads. The cap keeps a long run of digits from
    // overflowing int, and the test against 128 shuts out digits of other scripts, for which
    // subtracting '0' would give a wrong value.
    auto readNumber = [&](qsizetype& i) {
        int number = 0;
        while (i < size && text[i].isDigit() && text[i].unicode() < 128) {
            number = qMin(number * 10 + (text[i].unicode() - u'0'), 100000);
            ++i;
        }
        return number;
    };
    for (qsizetype i = 0; i < size;) {
        const QChar c = text[i];
        // At the end of the text this is a null character, so a final dollar sign or backslash
        // matches no special form and is copied as written.
        const QChar next = i + 1 < size ? text[i + 1] : QChar();
        const bool nextIsDigit = next.unicode() >= u'0' && next.unicode() <= u'9';
        if ((c == u'$' && next == u'$') || (c == u'\\' && next == u'\\')) {
            result += c;
            i += 2;
        } else if ((c == u'$' || c == u'\\') && nextIsDigit) {
            // The whole run of digits counts: "$12" means group 12. To put a 2 behind group 1, the
            // template has to say "\g<1>2".
            ++i;
            result += match.Group(readNumber(i));
        } else if (c == u'\\' && next == u'g' && i + 2 < size && text[i + 2] == u'<') {
            const qsizetype close = text.indexOf(u'>', i + 3);
            // Without a closing bracket the backslash is copied and the scan goes on with the "g",
            // so the rest comes out as plain text.
            if (close < 0) {
                result += c;
                ++i;
                continue;
            }
            const QString name = text.mid(i + 3, close - i - 3);
            bool isNumber = false;
            const int number = name.toInt(&isNumber);
            result += isNumber ? match.Group(number) : match.Group(regex.GroupNumber(name));
            i = close + 1;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

// Matches are sought in the unchanged subject, so a replacement is never searched again by the
// same rule. With the input "RE:a" and the output "b", "cac" matches at 1: the result becomes
// "cb", copied becomes 2, and the tail makes it "cbc". The action line is "a|b (RE:a)".
QString ApplyRegexRule(const TWClass_SvzCodeTransformItem& rule, const TExtRegex& regex, const QString& subject,
                       QStringList& lines)
{
    QString result;
    qsizetype copied = 0;
    qsizetype offset = 0;
    TExtRegexMatch match;
    while (offset <= subject.size() && regex.MatchFrom(subject, offset, subject, match)) {
        const qsizetype start = match.Start(0);
        const qsizetype length = match.Length(0);
        const QString replacement = ExpandTemplate(rule.OutputCode(), regex, match);
        lines.append(match.Group(0) + u'|' + replacement + u" ("_s + rule.InputCode() + u')');
        result += subject.mid(copied, start - copied) + replacement;
        // copied marks what is already in the result, offset where the next search starts. They
        // part only after an empty match; the character skipped then is still behind copied and
        // gets into the result with the next piece or the tail.
        copied = start + length;
        offset = copied;
        // After an empty match the search moves on by one character (a whole surrogate pair).
        if (length == 0) {
            if (offset >= subject.size())
                break;
            offset += (subject[offset].isHighSurrogate() && offset + 1 < subject.size()) ? 2 : 1;
        }
    }
    return result + subject.mid(copied);
}

// Removes every occurrence and then tidies the punctuation left behind: deleting "B" from "A,B,C"
// leaves "A,,C", which becomes "A,C". The tidying covers the whole text, so such pairs are also
// changed where nothing was deleted. The text found must not be empty.
QString DeleteWithCleanUp(QString text, const QString& found)
{
    text.remove(found);
    text.replace(u"()"_s, QString());
    text.replace(u",,"_s, u","_s);
    text.replace(u";,"_s, u","_s);
    text.replace(u"(,"_s, u","_s);
    return text;
}

// Looks for the input as written and then for its form inside '( and )'. The second step works on
// the text the first one left, so it can also meet what that step inserted. Either step replaces
// all occurrences but adds a single action line.
QString ApplyTextRule(const TWClass_SvzCodeTransformItem& rule, QString text, QStringList& lines)
{
    const QString input = rule.InputCode();
    const QString output = rule.OutputCode();
    // Qt finds an empty string in every text, so without this exit the output would be inserted
    // between the characters.
    if (input.isEmpty())
        return text;
    const bool deletion = rule.IsDeletionRule();
    if (text.contains(input)) {
        if (deletion)
            text = DeleteWithCleanUp(text, input);
        else
            text.replace(input, output);
        lines.append(input + u'|' + output);
    }
    const QString quoted = u"'("_s + Ext_RemoveQuotes(input) + u")'"_s;
    if (text.contains(quoted)) {
        if (deletion)
            text = DeleteWithCleanUp(text, quoted);
        else
            text.replace(quoted, output);
        lines.append(quoted + u'|' + output);
    }
    return text;
}

} // namespace SvzCodeTransformDictionaryDetail

void TWClass_SvzCodeTransformDictionary::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropInputFieldName);
    InitProperty<TW_PropertyString>(PropOutputFieldName);
    InitBorlexClass<TWClass_SvzCodeTransformItems>(PropSvzCodeTransformItems, 3);
    InitProperty<TW_PropertyString>(PropDictionaryName);
    InitProperty<TW_PropertyString>(PropRemarks);
}

// Compares each rule with all the others. For the rules A to 1, A to 2 and A to 2, the first gets
// "2,2" and the other two get "1", as repeated outputs are not merged. A rule without alternatives
// gets an empty text, which clears an outdated entry.
void TWClass_SvzCodeTransformDictionary::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    TWClass_SvzCodeTransformItems* items = SvzCodeTransformItems();
    if (!items)
        return;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_SvzCodeTransformItem* item = items->Item(i);
        QStringList others;
        for (qsizetype j = 0; j < items->Count(); ++j) {
            const TWClass_SvzCodeTransformItem* other = items->Item(j);
            if (other->InputCode() == item->InputCode() && other->OutputCode() != item->OutputCode())
                others.append(other->OutputCode());
        }
        item->SetAlternativTranslation(others.join(u','));
    }
}

QString TWClass_SvzCodeTransformDictionary::GetUserClassName() const
{
    return InputFieldName().isEmpty() ? LocalizedString(5832) : DictionaryName() + u" : "_s + InputFieldName();
}

TWClass_SvzCodeTransformItems* TWClass_SvzCodeTransformDictionary::SvzCodeTransformItems() const
{
    return ChildAs<TWClass_SvzCodeTransformItems>(PropSvzCodeTransformItems);
}

QString TWClass_SvzCodeTransformDictionary::ConvertCode(const QString& code, QString& alternative) const
{
    return SvzCodeTransformItems()->ConvertCode(code, alternative);
}

TWClass_SvzCodeTransformItem* TWClass_SvzCodeTransformDictionary::FindTransformItem(const QString& code) const
{
    return SvzCodeTransformItems()->FindTransformItem(code);
}

void TWClass_SvzCodeTransformDictionary::GetListForDestinationClass(const QString& destClass,
                                                                    QStringList& list) const
{
    SvzCodeTransformItems()->GetListForDestinationClass(destClass, list);
}

// The order of the rules decides: with AB to X before A to Y, "ABA" becomes "XA" and the second
// rule is not tried. An empty result can also come from a rule with an empty output that matched
// the whole code.
QString TWClass_SvzCodeTransformDictionary::ConvertCodeParts(const QString& code) const
{
    const TWClass_SvzCodeTransformItems* items = SvzCodeTransformItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_SvzCodeTransformItem* item = items->Item(i);
        // An empty input occurs nowhere.
        if (!item->InputCode().isEmpty() && code.contains(item->InputCode()))
            return QString(code).replace(item->InputCode(), item->OutputCode());
    }
    return QString();
}

// The rules chain: a to b followed by b to c turns "a" into "c" and reports "a|b" and "b|c". The
// action list is not cleared, so entries the caller already had stay in front.
QString TWClass_SvzCodeTransformDictionary::ReplacePhrase(const QString& inpString, QStringList& actionList) const
{
    using namespace SvzCodeTransformDictionaryDetail;
    QString result = inpString;
    const TWClass_SvzCodeTransformItems* items = SvzCodeTransformItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_SvzCodeTransformItem& rule = *items->Item(i);
        // Collected apart and appended once the rule is through, so a regular expression that
        // raises midway leaves none of its lines in the caller's list.
        QStringList lines;
        result = rule.IsRegexRule() ? ApplyRegexRule(rule, CompiledPattern(rule.InputCode()), result, lines)
                                    : ApplyTextRule(rule, result, lines);
        actionList.append(lines);
    }
    return result;
}

// Expects an input that starts with "RE:", as mid(3) cuts that prefix off unseen. The key is the
// rule text itself, so a changed rule gets a new entry and cannot meet an outdated pattern. The
// returned reference survives a regrowth of the hash, because the hash holds pointers to the
// patterns.
const TExtRegex& TWClass_SvzCodeTransformDictionary::CompiledPattern(const QString& input) const
{
    auto found = FPatterns.constFind(input);
    if (found != FPatterns.constEnd())
        return **found;
    // A pattern that does not compile raises here and is not kept.
    auto regex = std::make_shared<const TExtRegex>(input.mid(3), TExtRegex::rxo_None, input);
    return **FPatterns.insert(input, std::move(regex));
}

void TWClass_SvzCodeTransformDictionary::GetLists(QStringList& srcList, QStringList& dstList) const
{
    srcList.clear();
    dstList.clear();
    const TWClass_SvzCodeTransformItems* items = SvzCodeTransformItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        srcList.append(items->Item(i)->InputCode());
        dstList.append(items->Item(i)->OutputCode());
    }
}

void TWClass_SvzCodeTransformDictionary::ExportRules(const QString& fileName) const
{
    QStringList lines;
    SvzCodeTransformItems()->SetToCsv(lines);
    Ext_SaveUTF8TextFile(fileName, lines.join(u"\r\n"_s));
}

// Reading, sorting and removing duplicates are finished before the old rules are freed. The lines
// "b", "A", "a" are sorted to "A", "a", "b", reduced to "A", "b" and handed over as "b", "A".
void TWClass_SvzCodeTransformDictionary::ImportRules(const QString& fileName)
{
    // A file that cannot be opened says so; LoadTextFromFile alone would give an empty text.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(1044, {fileName});
    file.close();
    // The CR LF pair stands first in the pattern; otherwise each such line end would count as two
    // breaks and add an empty line.
    QStringList lines = LoadTextFromFile(fileName).split(QRegularExpression(u"\r\n|\r|\n"_s));
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort must be stable so that, of lines differing only in case, the one written first in
    // the file stays in front and is kept. It also puts equal lines side by side, which is why
    // comparing with the last kept line is enough.
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    QStringList kept;
    for (const QString& line : lines) {
        if (kept.isEmpty() || collator.compare(kept.last(), line) != 0)
            kept.append(line);
    }
    // Of the lines "A" and "AB" the longer one now comes first. Order matters to ReplacePhrase and
    // ConvertCodeParts, where an earlier short input could break up a longer one.
    std::reverse(kept.begin(), kept.end());
    TWClass_SvzCodeTransformItems* items = SvzCodeTransformItems();
    items->FreeAll();
    items->AddFromCsv(kept, InputFieldName() == u"KLAR"_s);
}
