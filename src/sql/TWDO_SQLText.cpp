/*
 * Scans SQL text token by token to accept, refuse or classify it. TLexer passes over blanks and
 * quoted parts by the quoting rules of the dialect and reports separators, brackets, comment
 * starts and stars; each check loops over Next with its own state, such as the bracket depth or a
 * ";" already met. A comment start is merely reported, so a check that reads on must call
 * SkipComment before the next Next, or the words of the comment would count as SQL.
 * WDO_IsSQLIdentifier works without the lexer.
 */
#include "sql/TWDO_SQLText.h"

#include "foundation/errors/EBorlexError.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWDOSQLTextDetail {

constexpr uint16_t TextSecondStatement = 10270;
constexpr uint16_t TextFragmentSeparator = 10271;
constexpr uint16_t TextFragmentOpen = 10277;

// What the lexer met at a position outside quotes.
enum class TToken : uint8_t
{
    // A single character without a meaning here, or a whole quoted part; unquoted words arrive
    // letter by letter.
    Other,
    Semicolon,
    LineComment,
    BlockComment,
    OpenBracket,
    CloseBracket,
    Star,
};

class TLexer
{
public:
    TLexer(const QString& text, TSQLDialect dialect) : FText(text), FDialect(dialect) {}

    // The next token outside quotes (a quoted part counts as one Other token); blanks are passed
    // over. False at the end; a quote left open runs to the end and sets Unclosed.
    bool Next(TToken& token, qsizetype& at)
    {
        const qsizetype n = FText.size();
        while (FPos < n && FText[FPos].isSpace())
            ++FPos;
        if (FPos >= n)
            return false;
        const QChar c = FText[FPos];
        at = FPos;
        QChar close;
        // The backquote opens a quote on MySQL only, and the square bracket on MSAccess and
        // MSSQLServer only; elsewhere both are plain characters.
        if (c == u'\'' || c == u'"' || (c == u'`' && FDialect == TSQLDialect::MySQL))
            close = c;
        else if (c == u'[' && (FDialect == TSQLDialect::MSAccess || FDialect == TSQLDialect::MSSQLServer))
            close = u']';
        if (!close.isNull()) {
            // A doubled quote needs no case of its own: 'it''s' is read as two quoted parts in a
            // row.
            const qsizetype end = FText.indexOf(close, FPos + 1);
            if (end < 0) {
                Unclosed = true;
                FPos = n;
            } else {
                FPos = end + 1;
            }
            token = TToken::Other;
            return true;
        }
        ++FPos;
        const QChar next = FPos < n ? FText[FPos] : QChar();
        if (c == u';')
            token = TToken::Semicolon;
        else if (c == u'-' && next == u'-')
            token = TToken::LineComment;
        else if (c == u'/' && next == u'*')
            token = TToken::BlockComment;
        else if (c == u'#' && FDialect == TSQLDialect::MySQL)
            token = TToken::LineComment;
        else if (c == u'(')
            token = TToken::OpenBracket;
        else if (c == u')')
            token = TToken::CloseBracket;
        else if (c == u'*')
            token = TToken::Star;
        else
            token = TToken::Other;
        return true;
    }

    // Passes over the comment that begins at the token.
    void SkipComment(TToken token)
    {
        if (token == TToken::LineComment) {
            const qsizetype end = FText.indexOf(u'\n', FPos);
            FPos = end < 0 ? FText.size() : end + 1;
            return;
        }
        const qsizetype end = FText.indexOf(u"*/"_s, FPos + 1);
        FPos = end < 0 ? FText.size() : end + 2;
    }

    bool Unclosed = false;

private:
    // Held by reference, so the text must outlive the lexer.
    const QString& FText;
    TSQLDialect FDialect;
    qsizetype FPos = 0;
};

} // namespace TWDOSQLTextDetail

void WDO_CheckSQLFragment(const QString& fragment, TSQLDialect dialect)
{
    using namespace TWDOSQLTextDetail;
    TLexer lexer(fragment, dialect);
    TToken token = TToken::Other;
    qsizetype at = 0;
    int depth = 0;
    while (lexer.Next(token, at)) {
        switch (token) {
        case TToken::Semicolon:
        case TToken::LineComment:
        case TToken::BlockComment:
            throw EBorlexError::CreateResFmt(TextFragmentSeparator, {fragment});
        case TToken::OpenBracket:
            ++depth;
            break;
        case TToken::CloseBracket:
            // Testing at each closing bracket refuses ")(", whose depth is back at 0 by the end.
            if (--depth < 0)
                throw EBorlexError::CreateResFmt(TextFragmentOpen, {fragment});
            break;
        case TToken::Other:
        case TToken::Star:
            break;
        }
    }
    if (lexer.Unclosed || depth != 0)
        throw EBorlexError::CreateResFmt(TextFragmentOpen, {fragment});
}

void WDO_CheckSingleStatement(const QString& sql, TSQLDialect dialect)
{
    using namespace TWDOSQLTextDetail;
    TLexer lexer(sql, dialect);
    TToken token = TToken::Other;
    qsizetype at = 0;
    bool ended = false;
    while (lexer.Next(token, at)) {
        if (token == TToken::LineComment || token == TToken::BlockComment) {
            lexer.SkipComment(token);
            continue;
        }
        // Anything but blanks and comments after a ";" is a statement of its own.
        if (ended)
            throw EBorlexError::CreateResFmt(TextSecondStatement, {sql});
        // The test above comes first, so the first ";" passes while a second one, as in "SELECT
        // 1;;", is refused.
        if (token == TToken::Semicolon)
            ended = true;
    }
}

bool WDO_SelectsEveryColumn(const QString& sql, TSQLDialect dialect)
{
    using namespace TWDOSQLTextDetail;
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    TLexer lexer(sql, dialect);
    TToken token = TToken::Other;
    qsizetype at = 0;
    int depth = 0;
    while (lexer.Next(token, at)) {
        switch (token) {
        case TToken::LineComment:
        case TToken::BlockComment:
            lexer.SkipComment(token);
            break;
        case TToken::OpenBracket:
            ++depth;
            break;
        case TToken::CloseBracket:
            --depth;
            break;
        case TToken::Star:
            // "*" or "table.*" in the column list; COUNT(*) lies inside brackets.
            if (depth == 0)
                return true;
            break;
        case TToken::Semicolon:
            return false;
        case TToken::Other:
            // FROM is recognised at its first letter and must have no word character on either
            // side, so VALID_FROM and FROM_DATE do not end the column list. Inside brackets it is
            // ignored, as it belongs to a subselect or a function call there.
            if (depth == 0 && (at == 0 || !isWordChar(sql[at - 1])) &&
                QStringView(sql).sliced(at).startsWith(u"FROM", Qt::CaseInsensitive) &&
                (at + 4 >= sql.size() || !isWordChar(sql[at + 4])))
                return false;
            break;
        }
    }
    return false;
}

bool WDO_IsSQLIdentifier(const QString& name)
{
    // QChar::isDigit would also accept the digits of other scripts, so the range is compared
    // directly.
    const auto isAsciiDigit = [](QChar ch) { return ch >= u'0' && ch <= u'9'; };
    if (name.isEmpty() || isAsciiDigit(name.at(0)))
        return false;
    return std::all_of(name.begin(), name.end(), [&](QChar ch) {
        return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || isAsciiDigit(ch) || ch == u'_';
    });
}
