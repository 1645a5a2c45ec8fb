#include "export/ui/TBasicScriptEdit.h"

#include <QRegularExpression>
#include <QSyntaxHighlighter>

using namespace Qt::StringLiterals;

class TBasicScriptEdit::THighlighter : public QSyntaxHighlighter
{
public:
    explicit THighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
    {
        static const char* const keywords[] = {
            "And",     "As",       "Boolean",  "ByRef",  "ByVal",  "Call",    "Case",    "Const",  "Dim",
            "Do",      "Double",   "Each",     "Else",   "ElseIf", "End",     "Error",   "Exit",   "Explicit",
            "False",   "For",      "Function", "GoTo",   "If",     "In",      "Integer", "Is",     "Long",
            "Loop",    "Mod",      "New",      "Next",   "Not",    "Nothing", "Object",  "On",     "Option",
            "Or",      "Preserve", "Private",  "Public", "ReDim",  "Resume",  "Return",  "Select", "Set",
            "Single",  "Static",   "Step",     "String", "Sub",    "Then",    "To",      "True",   "Until",
            "Variant", "Wend",     "While",    "With",   "Xor"};
        QStringList words;
        for (const char* keyword : keywords)
            words << QString::fromLatin1(keyword);
        FKeywords.setPattern(u"\\b("_s + words.join(u'|') + u")\\b"_s);
        FKeywords.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        FKeywordFormat.setForeground(QColor(0, 0, 160));
        FKeywordFormat.setFontWeight(QFont::Bold);
        FCommentFormat.setForeground(QColor(0, 128, 0));
        FCommentFormat.setFontItalic(true);
        FStringFormat.setForeground(QColor(160, 0, 0));
    }

protected:
    void highlightBlock(const QString& text) override
    {
        for (auto it = FKeywords.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()),
                      FKeywordFormat);
        }
        // Strings first, so that a quote inside a string does not start a comment.
        bool inString = false;
        qsizetype stringStart = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u'"') {
                if (inString)
                    setFormat(static_cast<int>(stringStart), static_cast<int>(i - stringStart + 1),
                              FStringFormat);
                else
                    stringStart = i;
                inString = !inString;
            } else if (!inString && (c == u'\'' || IsRem(text, i))) {
                setFormat(static_cast<int>(i), static_cast<int>(text.size() - i), FCommentFormat);
                return;
            }
        }
        if (inString)
            setFormat(static_cast<int>(stringStart), static_cast<int>(text.size() - stringStart),
                      FStringFormat);
    }

private:
    // "Rem" as a word of its own starts a comment as the quote does.
    static bool IsRem(const QString& text, qsizetype i)
    {
        if (text.mid(i, 3).compare(u"rem"_s, Qt::CaseInsensitive) != 0)
            return false;
        const bool startsWord = i == 0 || !text.at(i - 1).isLetterOrNumber();
        const bool endsWord = i + 3 >= text.size() || !text.at(i + 3).isLetterOrNumber();
        return startsWord && endsWord;
    }

    QRegularExpression FKeywords;
    QTextCharFormat FKeywordFormat;
    QTextCharFormat FCommentFormat;
    QTextCharFormat FStringFormat;
};

TBasicScriptEdit::TBasicScriptEdit(QWidget* parent) : TBorlexCodeEdit(parent)
{
    // The monospaced font the program ships; the scripts are written for a fixed pitch.
    QFont font(u"DejaVu Sans Mono"_s);
    font.setStyleHint(QFont::Monospace);
    font.setFamilies({u"DejaVu Sans Mono"_s, u"Liberation Mono"_s});
    font.setPixelSize(13);
    setFont(font);
    QFont gutterFont = font;
    gutterFont.setPixelSize(11);
    SetGutterFont(gutterFont);
    setTabStopDistance(4 * fontMetrics().horizontalAdvance(u' '));
    new THighlighter(document());
}

QString TBasicScriptEdit::ScriptText() const
{
    QString text = toPlainText();
    text.replace(u'\n', u"\r\n"_s);
    return text;
}

void TBasicScriptEdit::SetScriptText(const QString& text)
{
    QString lines = text;
    lines.replace(u"\r\n"_s, u"\n"_s);
    lines.replace(u'\r', u'\n');
    setPlainText(lines);
}
