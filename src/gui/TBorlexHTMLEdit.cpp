/*
 * Colours HTML line by line as the document changes. The constructor attaches a highlighter to the
 * editor's document, and Qt calls highlightBlock for a line that needs colouring. A small state
 * machine (text, comment, tag) moves an index through the line and stores its last state with the
 * block, where the next line picks it up. The colours come from the static colour methods, read
 * once when the highlighter is built.
 */
#include "gui/TBorlexHTMLEdit.h"

#include <QSyntaxHighlighter>

using namespace Qt::StringLiterals;

// Walks each line once; a comment ("<!--" to "-->") and a tag may run over several lines, which
// the block state carries on.
class TBorlexHTMLEdit::THighlighter : public QSyntaxHighlighter
{
public:
    explicit THighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
    {
        FTag.setForeground(TagColor());
        FTag.setFontWeight(QFont::Bold);
        FAttribute.setForeground(AttributeColor());
        FValue.setForeground(ValueColor());
        FComment.setForeground(CommentColor());
        FComment.setFontItalic(true);
    }

protected:
    enum TState : int
    {
        hs_Text = 0,
        hs_Comment = 1,
        hs_Tag = 2,
    };

    // For <a href="x"> the ranges are 0 to 2 tag, 3 to 7 attribute, 8 to 11 value and 11 to 12
    // tag, each end exclusive; the space and "=" keep the default format.
    void highlightBlock(const QString& text) override
    {
        // Qt gives -1 for the first line and after a line that has no state yet; both start as
        // text.
        int state = previousBlockState() < 0 ? hs_Text : previousBlockState();
        const qsizetype size = text.size();
        qsizetype i = 0;
        while (i < size) {
            if (state == hs_Comment) {
                const qsizetype end = text.indexOf(u"-->"_s, i);
                const qsizetype stop = end < 0 ? size : end + 3;
                Format(i, stop, FComment);
                i = stop;
                if (end >= 0)
                    state = hs_Text;
                continue;
            }
            if (state == hs_Tag) {
                const QChar c = text.at(i);
                if (c == u'>') {
                    Format(i, i + 1, FTag);
                    state = hs_Text;
                    ++i;
                } else if (c == u'"' || c == u'\'') {
                    // Only the same quote character closes the value, so an apostrophe or ">"
                    // inside double quotes does not end it.
                    const qsizetype end = text.indexOf(c, i + 1);
                    const qsizetype stop = end < 0 ? size : end + 1;
                    Format(i, stop, FValue);
                    i = stop;
                } else if (c.isLetter()) {
                    const qsizetype start = i;
                    while (i < size &&
                           (text.at(i).isLetterOrNumber() || text.at(i) == u'-' || text.at(i) == u':'))
                        ++i;
                    Format(start, i, FAttribute);
                } else {
                    ++i;
                }
                continue;
            }
            const qsizetype open = text.indexOf(u'<', i);
            if (open < 0)
                break;
            if (text.mid(open, 4) == u"<!--"_s) {
                state = hs_Comment;
                // The index stays on "<" so that the comment branch colours the opening mark too.
                i = open;
                continue;
            }
            // The tag's name (with "/" or "!") in the tag's colour, its attributes after it.
            qsizetype end = open + 1;
            while (end < size &&
                   (text.at(end).isLetterOrNumber() || text.at(end) == u'/' || text.at(end) == u'!'))
                ++end;
            Format(open, end, FTag);
            state = hs_Tag;
            i = end;
        }
        // A changed state makes Qt highlight the following line as well, so opening a comment also
        // recolours the lines below.
        setCurrentBlockState(state);
    }

private:
    void Format(qsizetype from, qsizetype to, const QTextCharFormat& format)
    {
        setFormat(static_cast<int>(from), static_cast<int>(to - from), format);
    }

    QTextCharFormat FTag;
    QTextCharFormat FAttribute;
    QTextCharFormat FValue;
    QTextCharFormat FComment;
};

TBorlexHTMLEdit::TBorlexHTMLEdit(QWidget* parent) : TBorlexCodeEdit(parent)
{
    // The document is the highlighter's parent and deletes it.
    new THighlighter(document());
}

QColor TBorlexHTMLEdit::TagColor()
{
    return QColor(0, 0, 128);
}

QColor TBorlexHTMLEdit::AttributeColor()
{
    return QColor(128, 0, 0);
}

QColor TBorlexHTMLEdit::ValueColor()
{
    return QColor(0, 0, 255);
}

QColor TBorlexHTMLEdit::CommentColor()
{
    return QColor(128, 128, 128);
}
