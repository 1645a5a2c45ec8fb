/*
 * Colours JavaScript line by line as the document changes. For each line the highlighter first
 * marks keywords and numbers by regular expression, then walks the characters and lays the string
 * and comment formats over them. Whether a block comment is still open is the one thing carried
 * from line to line, as block state 1. The string colour comes from the editor's palette, so the
 * constructor passes it in; the other colours are fixed.
 */
#include "gui/TBorlexJavaScriptEdit.h"

#include <QRegularExpression>
#include <QSyntaxHighlighter>

#include <algorithm>

using namespace Qt::StringLiterals;

// Keywords and numbers by pattern, then strings and comments in one walk over the line, so that a
// quote in a comment or "//" in a string counts as text; a block comment may run over lines.
class TBorlexJavaScriptEdit::THighlighter : public QSyntaxHighlighter
{
public:
    THighlighter(QTextDocument* document, const QColor& stringColor) : QSyntaxHighlighter(document)
    {
        static const char* const keywords[] = {
            "break",     "case",  "catch",  "class",  "const",      "continue", "debugger", "default",
            "delete",    "do",    "else",   "export", "extends",    "false",    "finally",  "for",
            "function",  "if",    "import", "in",     "instanceof", "let",      "new",      "null",
            "return",    "super", "switch", "this",   "throw",      "true",     "try",      "typeof",
            "undefined", "var",   "void",   "while",  "with",       "yield"};
        QStringList words;
        for (const char* keyword : keywords)
            words << QString::fromLatin1(keyword);
        // The word boundaries keep "for" from matching inside "format".
        FKeywords.setPattern(u"\\b("_s + words.join(u'|') + u")\\b"_s);
        // One match covers 0x1F or 1.5e3 as a whole; the leading boundary leaves the digit of a
        // name such as x2 alone.
        FNumbers.setPattern(
            u"\\b(0[xX][0-9A-Fa-f]+|\\d+(\\.\\d*)?([eE][+-]?\\d+)?|\\.\\d+([eE][+-]?\\d+)?)\\b"_s);
        FKeyword.setFontWeight(QFont::Bold);
        FNumber.setForeground(NumberColor());
        FString.setForeground(stringColor);
        FComment.setForeground(CommentColor());
        FComment.setFontItalic(true);
    }

protected:
    void highlightBlock(const QString& text) override
    {
        // This pass has to run before the walk: a later setFormat replaces an earlier one, which
        // is how a keyword or number inside a string or comment loses its format again.
        for (const QRegularExpression* pattern : {&FKeywords, &FNumbers})
            for (auto it = pattern->globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()),
                          pattern == &FKeywords ? FKeyword : FNumber);
            }
        const qsizetype size = text.size();
        qsizetype i = 0;
        // The first line has the previous state -1, which counts as no open comment.
        bool inComment = previousBlockState() == 1;
        // Where the closing "*/" is looked for: after the opening "/*" of this line.
        qsizetype searchFrom = 0;
        while (i < size) {
            if (inComment) {
                const qsizetype end = text.indexOf(u"*/"_s, std::max(i, searchFrom));
                const qsizetype stop = end < 0 ? size : end + 2;
                Format(i, stop, FComment);
                i = stop;
                inComment = end < 0;
                continue;
            }
            const QChar c = text.at(i);
            if (c == u'/' && i + 1 < size && text.at(i + 1) == u'/') {
                // Nothing after "//" can open a block comment or a string, so the walk stops and
                // inComment stays false.
                Format(i, size, FComment);
                break;
            }
            if (c == u'/' && i + 1 < size && text.at(i + 1) == u'*') {
                inComment = true;
                // The index stays on the "/" so that the comment branch colours the opening mark
                // too.
                searchFrom = i + 2;
                continue;
            }
            if (c == u'"' || c == u'\'' || c == u'`') {
                qsizetype end = i + 1;
                // A backslash skips the character after it: in "a\"b" the index goes 1, 2, 4, 5
                // and passes over the escaped quote at 3.
                while (end < size && text.at(end) != c)
                    end += text.at(end) == u'\\' ? 2 : 1;
                // A backslash at the end of the line moves end to size + 1, so an unclosed string
                // is cut back to size.
                const qsizetype stop = end < size ? end + 1 : size;
                Format(i, stop, FString);
                i = stop;
                continue;
            }
            ++i;
        }
        // A state that differs from the stored one makes Qt highlight the next line too, so
        // opening or closing a comment carries on downwards.
        setCurrentBlockState(inComment ? 1 : 0);
    }

private:
    void Format(qsizetype from, qsizetype to, const QTextCharFormat& format)
    {
        setFormat(static_cast<int>(from), static_cast<int>(to - from), format);
    }

    QRegularExpression FKeywords;
    QRegularExpression FNumbers;
    QTextCharFormat FKeyword;
    QTextCharFormat FNumber;
    QTextCharFormat FString;
    QTextCharFormat FComment;
};

TBorlexJavaScriptEdit::TBorlexJavaScriptEdit(QWidget* parent) : TBorlexCodeEdit(parent)
{
    // The document owns the highlighter. The string colour is read from the palette here, once.
    new THighlighter(document(), StringColor());
}

QColor TBorlexJavaScriptEdit::NumberColor()
{
    return QColor(0xFF, 0x00, 0xFF);
}

QColor TBorlexJavaScriptEdit::StringColor() const
{
    return palette().color(QPalette::Link);
}

QColor TBorlexJavaScriptEdit::CommentColor()
{
    return QColor(128, 128, 128);
}
