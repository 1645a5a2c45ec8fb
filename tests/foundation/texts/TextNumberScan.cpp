/*
 * Finds the text numbers that C++ sources use, and notes for each one where it was found. Scan
 * strips comments and literals from the sources, then gathers from all of them the header
 * constants, the functions with text-number parameters and the structs with text fields. Only then
 * does it go through each source for calls, tables, assignments, constants and returns, because a
 * call may stand in another source than the declaration it needs. The matching is by regular
 * expressions and name lists, not by parsing, so the bracket helpers rely on the stripped text.
 * ValueNumbers turns most expressions found into numbers, and those in range are appended to FUses
 * under the number, as path and kind of use.
 */
#include "TextNumberScan.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace TextNumberScanDetail {

bool IsIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The position after the literal that opens with the quote at i (escapes skipped); a literal runs
// to the end of its line at most.
qsizetype AfterQuoted(const QString& source, qsizetype i)
{
    const QChar quote = source[i];
    ++i;
    // A backslash skips two characters, so in "a\"b" the escaped quote does not end the literal.
    while (i < source.size() && source[i] != quote && source[i] != u'\n')
        i += source[i] == u'\\' ? 2 : 1;
    // The result can lie past the end of the source when the literal is not closed, so callers
    // compare it with the size before they index again.
    return i + 1;
}

// The source with comments removed and every string or character literal replaced by "", so that
// numbers and brackets in them are not read as code. Line breaks stay.
QString StripCommentsAndLiterals(const QString& source)
{
    QString out;
    out.reserve(source.size());
    const qsizetype n = source.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = source[i];
        if (c == u'/' && i + 1 < n && source[i + 1] == u'/') {
            // Stops on the line break without consuming it, so the next round copies it to the
            // output.
            while (i < n && source[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && source[i + 1] == u'*') {
            const qsizetype end = source.indexOf(u"*/"_s, i + 2);
            // A block comment that is never closed takes the rest of the source.
            i = end < 0 ? n : end + 2;
            out += u' ';
            continue;
        }
        if (c == u'"') {
            // A raw string ends only at its own delimiter and knows no escapes. For R"x(a"b)x" the
            // text between the quote and the bracket is x, so the search is for )x" and the inner
            // quote is passed over. Without a bracket or an end the rest of the source is dropped.
            if (i > 0 && source[i - 1] == u'R') {
                const qsizetype open = source.indexOf(u'(', i);
                const QString close = u')' + source.mid(i + 1, open - i - 1) + u'"';
                const qsizetype end = open < 0 ? -1 : source.indexOf(close, open);
                i = end < 0 ? n : end + close.size();
            } else {
                i = AfterQuoted(source, i);
            }
            out += u"\"\""_s;
            continue;
        }
        if (c == u'\'') {
            // A quote after a digit separates digits; after an identifier it ends a prefix (u'x').
            qsizetype start = i;
            // Walks back over the word directly before the quote. In 1'000 that word is 1, which
            // is no prefix, so the quote is copied as an ordinary character; in u'x' it is u, so a
            // literal is skipped. Reading a digit separator as a literal would swallow the code
            // after it.
            while (start > 0 && IsIdentifierChar(source[start - 1]))
                --start;
            const QStringView before = QStringView(source).mid(start, i - start);
            if (before.isEmpty() || before == u"u" || before == u"U" || before == u"L" || before == u"u8") {
                i = AfterQuoted(source, i);
                out += u"\"\""_s;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// The position of the bracket closing the one at open, -1 when there is none.
qsizetype Matching(const QString& text, qsizetype open)
{
    // One depth serves all three kinds of bracket, so the code relies on them being properly
    // nested. The character at open must itself be an opening bracket: it raises the depth to 1,
    // and the bracket that brings it back to 0 is the answer.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}') {
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

// What the bracket a match ends with encloses; none when it is not closed (or is longer than
// limit characters).
std::optional<QString> Enclosed(const QString& text, const QRegularExpressionMatch& match,
                                qsizetype limit = std::numeric_limits<qsizetype>::max())
{
    // Takes the last character matched as the opening bracket, so a pattern whose matches are
    // passed here must end with that bracket and nothing after it.
    const qsizetype open = match.capturedEnd() - 1;
    const qsizetype close = Matching(text, open);
    if (close < 0 || close - open > limit)
        return std::nullopt;
    return text.mid(open + 1, close - open - 1);
}

// The parts of a list separated at its own level.
QStringList SplitTop(QStringView text, QChar separator = u',')
{
    // The parts are not trimmed, and an empty text gives one empty part, not none. For example
    // f(a, b), {1, 2}, 3 gives three parts, because the inner commas lie at depth 1.
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}')
            --depth;
        else if (c == separator && depth == 0) {
            parts << text.mid(start, i - start).toString();
            start = i + 1;
        }
    }
    // The last part has no separator after it, so it is added here; a trailing comma therefore
    // leaves an empty part at the end.
    parts << text.mid(start).toString();
    return parts;
}

using TConstants = QHash<QString, uint32_t>;

// Named integer constants: constexpr/const integers initialised with a plain number.
TConstants ReadConstants(const QString& text)
{
    // Takes both the form with = 1200; and the form with {1200};. A value that is an expression, a
    // hexadecimal number or a number with a suffix does not match and stays unknown.
    static const QRegularExpression constant(
        uR"(\b(?:constexpr|const)\s+(?:static\s+)?(?:inline\s+)?(?:std::)?(?:uint16_t|int|int32_t|uint32_t)\s+(\w+)\s*(?:=\s*|\{\s*)(\d+)\s*\}?\s*;)"_s);
    TConstants constants;
    for (auto it = constant.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // The first definition of a name wins; later ones in the same text are ignored, whatever
        // their scope.
        if (!constants.contains(match.captured(1)))
            constants.insert(match.captured(1), match.captured(2).toUInt());
    }
    return constants;
}

// The constants an expression may refer to. Both tables are borrowed from Scan and must outlive
// the context; ValueNumbers dereferences both pointers without a check, so both must be set.
struct TScanContext
{
    const TConstants* FileConstants = nullptr;
    const TConstants* HeaderConstants = nullptr;
};

// The numbers an expression gives when it is a plain text number: a number, a constant, a cast or
// parentheses around one, or a conditional whose results are; none for anything else.
std::optional<std::vector<uint32_t>> ValueNumbers(QString expression, const TScanContext& context)
{
    static const QRegularExpression cast(uR"(^(?:static_cast<[^<>]*>|(?:std::)?u?int\d+_t)\s*\((.*)\)$)"_s,
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression number(uR"(^\d+$)"_s);
    static const QRegularExpression name(uR"(^(?:\w+::)*(\w+)$)"_s);
    expression = expression.trimmed();
    // Peels one layer per round until neither form fits: static_cast<uint16_t>((1234)) becomes
    // (1234) and then 1234.
    for (;;) {
        if (const auto match = cast.match(expression); match.hasMatch()) {
            expression = match.captured(1).trimmed();
            continue;
        }
        // The bracket that closes the first one must be the last character. In (a) + (b) it is
        // not, so the expression is left whole and is not cut to a) + (b.
        if (expression.startsWith(u'(') && Matching(expression, 0) == expression.size() - 1) {
            expression = expression.mid(1, expression.size() - 2).trimmed();
            continue;
        }
        break;
    }
    // A conditional at this level: the results after "?" and ":" count, the condition does not.
    int depth = 0;
    // Looks for the first question mark outside brackets; one inside an argument list belongs to
    // an inner expression and does not make this one a conditional.
    qsizetype question = -1;
    for (qsizetype i = 0; i < expression.size() && question < 0; ++i) {
        const QChar c = expression[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}')
            --depth;
        else if (c == u'?' && depth == 0)
            question = i;
    }
    if (question >= 0) {
        const QString rest = expression.mid(question + 1);
        // Counts the conditionals opened inside the first result, so that their colons are not
        // taken for the one searched. In a ? b ? 1200 : 1201 : 1202 the rest after the first
        // question mark holds one more; its colon brings the count back to 0, and the next colon
        // splits the rest into b ? 1200 : 1201 and 1202.
        int nested = 0;
        depth = 0;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QChar c = rest[i];
            if (c == u'(' || c == u'[' || c == u'{')
                ++depth;
            else if (c == u')' || c == u']' || c == u'}')
                --depth;
            else if (c == u'?' && depth == 0)
                ++nested;
            else if (c == u':' && depth == 0 && !(i + 1 < rest.size() && rest[i + 1] == u':') &&
                     !(i > 0 && rest[i - 1] == u':')) {
                if (nested-- > 0)
                    continue;
                // Each side is read by the same rules, so chained conditionals are resolved by
                // recursion. A side that gives no number adds nothing but does not discard the
                // other: ok ? 1200 : Other() gives just 1200.
                std::vector<uint32_t> numbers =
                    ValueNumbers(rest.left(i), context).value_or(std::vector<uint32_t>{});
                const auto other = ValueNumbers(rest.mid(i + 1), context).value_or(std::vector<uint32_t>{});
                numbers.insert(numbers.end(), other.begin(), other.end());
                return numbers;
            }
        }
        // A question mark without its colon is no complete conditional, so nothing is read from
        // it.
        return std::nullopt;
    }
    if (number.match(expression).hasMatch())
        return std::vector<uint32_t>{expression.toUInt()};
    // Only the last part of a qualified name is looked up, as the tables are keyed by plain names:
    // Names::Saved is found as Saved.
    if (const auto match = name.match(expression); match.hasMatch()) {
        const QString constant = match.captured(1);
        // The file's own constants come before those of the headers, so a local constant hides a
        // header constant of the same name.
        if (const auto it = context.FileConstants->constFind(constant);
            it != context.FileConstants->constEnd())
            return std::vector<uint32_t>{*it};
        if (const auto it = context.HeaderConstants->constFind(constant);
            it != context.HeaderConstants->constEnd())
            return std::vector<uint32_t>{*it};
    }
    return std::nullopt;
}

// Every number literal within braces, at any depth (the nested lists of a table field).
std::vector<uint32_t> NumbersWithin(const QString& braces)
{
    // The digits must not touch a word character or a point, which leaves out 0x10, 12u and both
    // halves of 1.5. Unlike ValueNumbers, this does not resolve named constants.
    static const QRegularExpression literal(uR"((?<![\w.])(\d+)(?![\w.]))"_s);
    std::vector<uint32_t> numbers;
    for (auto it = literal.globalMatch(braces); it.hasNext();)
        numbers.push_back(it.next().captured(1).toUInt());
    return numbers;
}

// Parameter names that stand for a text number.
const QRegularExpression& TextParameterName()
{
    // Anchored at both ends and case-sensitive: text fits, while textWidth and Text do not. As a
    // local static it is compiled once, on the first call.
    static const QRegularExpression name(
        uR"(^(text|textNumber|textId|resourceId|captionId\d?|captionTextId|caption|captionText|captionNumber|captionTextNumber|secondText|firstText|resCaption|formCaption|actionCaption|progressTextNumber|ownHint|hint|hintText|labelTextId|labelText|labelId|idA|idB|unitText|title|singular|nameTextNumber|longNameTextNumber|header|commandText|nameId|shortNameId)$)"_s);
    return name;
}

// Functions whose text-number parameter has a name of another meaning: the validation helpers
// that take the number of their message.
constexpr std::pair<const char16_t*, int> OtherTextParameters[] = {
    {u"Fail", 1}, {u"Invalid", 1}, {u"second", 0}, {u"fail", 1}, {u"fail", 2}, {u"setErr", 0}, {u"stop", 0},
};

// Field names of text tables.
const QRegularExpression& TextFieldName()
{
    // Compared with the field names of structs and with the names in designated initialisers, so a
    // name added here takes effect in both.
    static const QRegularExpression name(
        uR"(^(Text|Texts|TextNumber|TextNumbers|TextID|Caption|Captions|CaptionEnd|Hint|HintNumber|HintRes|Title|Label|LongText|NameText|LongNameText|NameResourceID|LongnameRes|RESID|FIELD_ResID|ResourceID|Explanation|CaptionText)$)"_s);
    return name;
}

// Fields of text tables with a name of another meaning.
constexpr std::pair<const char16_t*, const char16_t*> OtherTextFields[] = {{u"TCxText", u"Number"}};

// Variables that hold the text number of a message.
const QRegularExpression& TextVariableName()
{
    static const QRegularExpression name(
        uR"(^(ErrorNumber|ErrorNumber2|text|textNumber|TextNumber|caption|hint|problem|remedy|deleteHint|failureText|FStatusNumber|codeText)$)"_s);
    return name;
}

// The function (or lambda) whose parameter list holds the position at, and the parameter's index
// in it; none when at is no parameter of a declaration.
std::optional<std::pair<QString, int>> ParameterOf(const QString& text, qsizetype at)
{
    static const QRegularExpression lambdaName(uR"((\w+)\s*=\s*\[[^\[\]]*\]$)"_s);
    static const QRegularExpression functionName(uR"((~?[A-Za-z_]\w*)$)"_s);
    static const QSet<QString> keywords{u"if"_s, u"while"_s, u"for"_s, u"switch"_s, u"return"_s, u"sizeof"_s};
    int depth = 0;
    int position = 0;
    qsizetype open = -1;
    // Bounds the walk back: a parameter that starts more than 400 characters after its opening
    // bracket is not attributed to a function.
    const qsizetype lowest = std::max<qsizetype>(0, at - 400);
    // Walks back from the parameter to the bracket around it and counts the commas at its own
    // level. For void Show(int id, uint16_t caption) and the position of uint16_t it passes one
    // comma, so the result is Show with index 1. A semicolon ends the search, since a parameter
    // list does not contain one.
    for (qsizetype i = at - 1; i >= lowest && open < 0; --i) {
        const QChar c = text[i];
        if (c == u')' || c == u']' || c == u'}')
            ++depth;
        else if (c == u'(' || c == u'[' || c == u'{') {
            // Going backwards, closing brackets raise the depth and opening ones lower it; an
            // opening bracket at depth 0 is thus the one that encloses the position.
            if (depth == 0)
                open = i;
            else
                --depth;
        } else if (c == u',' && depth == 0)
            ++position;
        else if (c == u';')
            break;
    }
    // If the enclosing bracket is a brace or a square bracket, the position lies in an
    // initialiser, a body or an index, not in a parameter list.
    if (open < 0 || text[open] != u'(')
        return std::nullopt;
    // Up to 120 characters before the bracket. The length is capped at open as well, so that near
    // the start of the text the piece still ends right before the bracket, where both patterns are
    // anchored.
    const QString before =
        text.mid(std::max<qsizetype>(0, open - 120), std::min<qsizetype>(open, 120)).trimmed();
    // A closing square bracket before the parameter list means a lambda, whose name is the
    // variable it is assigned to: auto show = [&](int text) gives show. Otherwise the last word
    // counts, so TBox::TBox( gives TBox. Keywords are refused because if ( looks just like a
    // function name with its list.
    const auto name = before.endsWith(u']') ? lambdaName.match(before) : functionName.match(before);
    if (!name.hasMatch() || keywords.contains(name.captured(1)))
        return std::nullopt;
    return std::pair{name.captured(1), position};
}

// What Scan needs to read the rows of one struct: the text fields by their zero-based position
// among the data fields.
struct TStructTable
{
    // Text fields by position.
    QHash<int, QString> TextFields;
};

} // namespace TextNumberScanDetail

// The declarations must be gathered completely before the second loop over the sources, and the
// struct patterns can be built only once all struct names are known. FUses is not cleared here, so
// a further call adds to what is already there.
void TTextNumberScan::Scan(const std::vector<TSource>& sources)
{
    using namespace TextNumberScanDetail;
    // Runs parallel to sources: texts[f] is the stripped text of sources[f], so both must keep the
    // same order and length.
    std::vector<QString> texts;
    texts.reserve(sources.size());
    for (const TSource& source : sources)
        texts.push_back(StripCommentsAndLiterals(source.Text));

    TConstants headerConstants;
    for (size_t f = 0; f < sources.size(); ++f) {
        if (!sources[f].Path.endsWith(u".h"_s))
            continue;
        const TConstants constants = ReadConstants(texts[f]);
        // Among headers too the first definition of a name wins, in the order of the sources.
        for (auto it = constants.cbegin(); it != constants.cend(); ++it)
            if (!headerConstants.contains(it.key()))
                headerConstants.insert(it.key(), it.value());
    }

    // The functions with a text-number parameter, by name: the positions of those parameters.
    QHash<QString, QSet<int>> functions;
    static const QRegularExpression parameter(
        uR"((?:const\s+)?(?:std::)?(?:uint16_t|int32_t|uint32_t|int)\s*&?\s*(\w+)\s*(?:=\s*[\w-]+\s*)?(?=[,)]))"_s);
    for (const QString& text : texts) {
        for (auto it = parameter.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            if (!TextParameterName().match(match.captured(1)).hasMatch())
                continue;
            // Functions are known by bare name, so overloads and methods of the same name in
            // different classes share one set of positions. The set also merges a declaration with
            // its definition.
            if (const auto function = ParameterOf(text, match.capturedStart()))
                functions[function->first].insert(function->second);
        }
    }
    // Adds to the positions found above and does not replace them; a name listed twice, such as
    // fail with 1 and 2, has both arguments read.
    for (const auto& [name, position] : OtherTextParameters)
        functions[QString::fromUtf16(name)].insert(position);

    // The tables of texts: structs with text fields.
    QHash<QString, TStructTable> structs;
    static const QRegularExpression structHead(uR"(\bstruct\s+(\w+)\s*(?::[^{;]*)?\{)"_s);
    static const QRegularExpression fieldDeclaration(uR"(^(.*?)(\w+)\s*(\[[^\]]*\])?\s*$)"_s,
                                                     QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression textFieldType(
        uR"(u?int(16|32)_t|\bint\b|array<\s*(std::)?uint16_t|initializer_list<\s*(std::)?uint16_t|vector<\s*(std::)?uint16_t|pair<[^<>]*uint16_t\s*>)"_s);
    static const QRegularExpression access(uR"(^(public|private|protected)\s*:\s*)"_s);
    for (const QString& text : texts) {
        for (auto it = structHead.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const auto body = Enclosed(text, match);
            // The first struct of a name that has text fields is kept. One without text fields is
            // not stored, so a later struct of the same name can still be taken.
            if (!body || structs.contains(match.captured(1)))
                continue;
            TStructTable table;
            int position = 0;
            for (QString declaration : SplitTop(*body, u';')) {
                declaration = declaration.trimmed().remove(access);
                // Cuts off the default value, so uint16_t Text = 0 and uint16_t Text{0} both leave
                // uint16_t Text.
                const QString head = declaration.section(u'=', 0, 0).section(u'{', 0, 0).trimmed();
                // Functions, aliases, statics, friends and nested types take no value in a braced
                // row, so they must not advance the position.
                if (head.isEmpty() || head.contains(u'(') || head.startsWith(u"using"_s) ||
                    head.startsWith(u"static"_s) || head.startsWith(u"friend"_s) ||
                    head.startsWith(u"enum"_s) || head.startsWith(u"struct"_s))
                    continue;
                const auto field = fieldDeclaration.match(head);
                if (!field.hasMatch())
                    continue;
                const QString fieldName = field.captured(2);
                bool textField = TextFieldName().match(fieldName).hasMatch();
                for (const auto& [structName, otherField] : OtherTextFields)
                    textField = textField || (match.captured(1) == QString::fromUtf16(structName) &&
                                              fieldName == QString::fromUtf16(otherField));
                // The name alone is not enough: the type must hold integers as well, so a QString
                // field named Title is not stored as a text field.
                if (textField && textFieldType.match(field.captured(1)).hasMatch())
                    table.TextFields.insert(position, fieldName);
                // Fields without text count too, because rows are read by position. In struct TRow
                // { int Width; uint16_t Caption; } the caption has position 1, so the row {20,
                // 1234} gives 1234.
                ++position;
            }
            if (!table.TextFields.isEmpty())
                structs.insert(match.captured(1), table);
        }
    }
    // Joined with | to form an alternative in the two patterns below. The names consist of word
    // characters, so they need no escaping.
    QString structNames;
    for (auto it = structs.cbegin(); it != structs.cend(); ++it)
        structNames += (structNames.isEmpty() ? u""_s : u"|"_s) + it.key();
    // "S name[] = {", "S name{", "S{", "container<S> name{", "std::array<S, N> name{{".
    const QRegularExpression structTable(
        u"\\b("_s + structNames +
        uR"()\b(?:\s*(>)\s*(\w+)?|\s*,\s*\w+\s*>\s*(\w+)|\s*(\w+)?\s*((?:\[[^\]]*\])+)?)\s*(?:=\s*)?\{)"_s);
    // Functions that take one row of a text table ("add({...})"): the position and the struct.
    QHash<QString, std::vector<std::pair<int, QString>>> rowFunctions;
    const QRegularExpression rowParameter(u"\\b("_s + structNames + uR"()\b\s*&?\s*\w+\s*(?=[,)]))"_s);
    for (const QString& text : texts) {
        // Without struct names the pattern has an empty alternative and would match nearly any
        // word before a comma or a closing bracket.
        if (structs.isEmpty())
            break;
        for (auto it = rowParameter.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            if (const auto function = ParameterOf(text, match.capturedStart()))
                rowFunctions[function->first].push_back({function->second, match.captured(1)});
        }
    }

    static const QRegularExpression call(uR"(\b([A-Za-z_]\w*)\s*(?:<[^<>;()]*>)?\s*\()"_s);
    static const QRegularExpression typeBefore(uR"(\b([A-Za-z_]\w*)\s+$)"_s);
    static const QRegularExpression designated(uR"(\.(\w+)\s*=\s*([^,}\n]+))"_s);
    static const QRegularExpression textArray(
        uR"((?:uint16_t|std::array<\s*(?:std::)?uint16_t\s*,\s*\w+\s*>|std::initializer_list<\s*(?:std::)?uint16_t\s*>)\s+(\w+)\s*(?:\[[^\]]*\])*\s*=?\s*\{)"_s);
    static const QRegularExpression textArrayName(uR"(text|label|caption|items|pages|hint|title)"_s,
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression textConstant(
        uR"(\b(?:constexpr|const)\s+(?:static\s+)?(?:inline\s+)?(?:std::)?(?:uint16_t|int32_t|int)\s+(\w*(?:Text|Caption)[A-Z]\w*)\s*(?:=\s*|\{\s*)(\d+))"_s);
    static const QRegularExpression notTextConstant(
        uR"((Length|Limit|Height|Width|Size|Count|Margin|Offset|Milliseconds|Color|Colour|Out)$)"_s);
    // The first character of the value must not be an equals sign, which keeps comparisons with ==
    // out.
    static const QRegularExpression assignment(uR"(\b(\w+)\s*=\s*([^;=][^;]*);)"_s);
    static const QRegularExpression textFunction(
        uR"(\buint16_t\s+(?:\w+::)?(\w*(?:Text|Caption|Hint|Title|Label)\w*)\s*\([^()]*\)\s*(?:const\s*)?(?:override\s*)?\{)"_s);
    static const QRegularExpression returned(uR"(\breturn\s+([^;]+);)"_s);

    for (size_t f = 0; f < sources.size(); ++f) {
        const QString& text = texts[f];
        const TConstants fileConstants = ReadConstants(text);
        const TScanContext context{&fileConstants, &headerConstants};
        // Records the numbers of one place. Only 1000 to 65535 count, which drops small values
        // such as 12 and makes the cast to uint16_t lossless. Uses are not merged, so one number
        // can have several entries, even from the same place when two of the passes below read it.
        const auto add = [&](const std::optional<std::vector<uint32_t>>& numbers, const QString& how) {
            if (!numbers)
                return;
            for (const uint32_t number : *numbers)
                if (number >= 1000 && number <= 0xFFFF)
                    FUses[static_cast<uint16_t>(number)].push_back(sources[f].Path + u": "_s + how);
        };
        // One row of a text table: its text fields by position; designated ones are read apart.
        const auto addRow = [&](const QString& row, const QString& structName) {
            // The name comes from a match of structNames, so it is a key of structs and operator[]
            // inserts nothing.
            const TStructTable& table = structs[structName];
            const QStringList values = SplitTop(row);
            for (auto field = table.TextFields.cbegin(); field != table.TextFields.cend(); ++field) {
                // A row may leave out its last fields; value() then gives an empty string, which
                // yields no number.
                const QString value = values.value(field.key()).trimmed();
                // A designated value is skipped because the order of the values does not have to
                // be that of the positions; the pass over designated fields looks for it by name.
                if (value.startsWith(u'.'))
                    continue;
                const QString how = u"table of "_s + structName + u'.' + field.value();
                if (value.startsWith(u'{'))
                    add(NumbersWithin(value), how);
                else
                    add(ValueNumbers(value, context), how);
            }
        };

        // Matches end at the opening bracket, so calls within the arguments are found as matches
        // of their own. Declarations match as well but add nothing: uint16_t text is neither a
        // number nor a single name.
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            QString name = match.captured(1);
            auto function = functions.constFind(name);
            if (function == functions.constEnd()) {
                // "TType variable(...)": a constructor of a class with a text-number parameter.
                const auto type =
                    typeBefore.match(text.mid(std::max<qsizetype>(0, match.capturedStart() - 80),
                                              std::min<qsizetype>(match.capturedStart(), 80)));
                if (!type.hasMatch() || !type.captured(1).startsWith(u'T'))
                    continue;
                name = type.captured(1);
                function = functions.constFind(name);
                if (function == functions.constEnd())
                    continue;
            }
            // A list longer than 5000 characters is skipped, which bounds the text that is split
            // for each match.
            const auto argumentList = Enclosed(text, match, 5000);
            if (!argumentList)
                continue;
            const QStringList arguments = SplitTop(*argumentList);
            for (const int position : *function)
                if (position < arguments.size())
                    add(ValueNumbers(arguments[position], context), u"call of "_s + name);
        }
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const auto function = rowFunctions.constFind(match.captured(1));
            if (function == rowFunctions.constEnd())
                continue;
            const auto argumentList = Enclosed(text, match);
            if (!argumentList)
                continue;
            const QStringList arguments = SplitTop(*argumentList);
            for (const auto& [position, structName] : *function) {
                const QString row = arguments.value(position).trimmed();
                // Only a row written out in braces can be read; a variable passed as the row is
                // ignored. The outer braces are removed because addRow expects the bare list of
                // values.
                if (row.startsWith(u'{') && row.endsWith(u'}'))
                    addRow(row.mid(1, row.size() - 2), structName);
            }
        }
        for (auto it = designated.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            if (TextFieldName().match(match.captured(1)).hasMatch())
                add(ValueNumbers(match.captured(2), context), u"field ."_s + match.captured(1));
        }
        for (auto it = textArray.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            if (!textArrayName.match(match.captured(1)).hasMatch())
                continue;
            const auto elements = Enclosed(text, match);
            if (!elements)
                continue;
            // A trailing comma leaves an empty element, which gives no number.
            for (const QString& element : SplitTop(*elements))
                add(ValueNumbers(element, context), u"table "_s + match.captured(1));
        }
        for (auto it = textConstant.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            // The name ending decides: TextSavedWidth has a text-like name but is a measure, so it
            // is left out, while TextSaved is recorded where it is defined, whether or not it is
            // used.
            if (!notTextConstant.match(match.captured(1)).hasMatch())
                add(std::vector<uint32_t>{match.captured(2).toUInt()}, u"constant "_s + match.captured(1));
        }
        for (auto it = assignment.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            // Declarations with a value match as well, so uint16_t caption = ok ? 1200 : 1201;
            // records both numbers.
            if (TextVariableName().match(match.captured(1)).hasMatch())
                add(ValueNumbers(match.captured(2), context), u"assignment to "_s + match.captured(1));
        }
        for (auto it = textFunction.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const auto body = Enclosed(text, match);
            if (!body)
                continue;
            for (auto result = returned.globalMatch(*body); result.hasNext();)
                add(ValueNumbers(result.next().captured(1), context), u"result of "_s + match.captured(1));
        }
        // As above, an empty list of names would make the pattern match braces that have nothing
        // to do with a table.
        if (structs.isEmpty())
            continue;
        for (auto it = structTable.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            // The struct's own definition is no table of it.
            const qsizetype start = match.capturedStart();
            // Looks at up to 12 characters before the name, enough for the word struct and some
            // space. Without this test the body in struct TRow { ... } would be read as a row.
            if (QStringView(text)
                    .mid(std::max<qsizetype>(0, start - 12), std::min<qsizetype>(start, 12))
                    .trimmed()
                    .endsWith(u"struct"))
                continue;
            const auto enclosed = Enclosed(text, match);
            if (!enclosed)
                continue;
            const QString content = enclosed->trimmed();
            const bool isArray =
                match.capturedLength(2) > 0 || match.capturedLength(4) > 0 || match.capturedLength(6) > 0;
            QStringList elements;
            if (isArray) {
                QStringList parts;
                // Empty parts are dropped, so that a trailing comma does not hide the single outer
                // element tested next.
                for (const QString& part : SplitTop(content))
                    if (!part.trimmed().isEmpty())
                        parts << part.trimmed();
                // std::array's own braces around the element list.
                if (parts.size() == 1 && parts[0].startsWith(u'{') &&
                    parts[0].mid(1).trimmed().startsWith(u'{'))
                    parts = SplitTop(QStringView(parts[0]).mid(1, parts[0].size() - 2));
                for (const QString& part : parts) {
                    const QString element = part.trimmed();
                    // Rows that are not written in braces, such as a named variable or a
                    // constructor call, cannot be split into fields and are left out.
                    if (element.startsWith(u'{') && element.endsWith(u'}'))
                        elements << element.mid(1, element.size() - 2);
                }
            } else {
                // For a single object, S name{20, 1234}, the enclosed text is already the row.
                elements << content;
            }
            for (const QString& element : elements)
                addRow(element, match.captured(1));
        }
    }
}
