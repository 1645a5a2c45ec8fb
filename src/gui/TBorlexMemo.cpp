/*
 * Lets Tab move the focus or, with WantTab, swallows it in two steps: focusNextPrevChild declines
 * the key, then keyPressEvent consumes it.
 */
#include "gui/TBorlexMemo.h"

#include <QKeyEvent>

TBorlexMemo::TBorlexMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    // Without WantTab, Tab moves the focus as in the other edits.
    setTabChangesFocus(true);
}

bool TBorlexMemo::IsEmpty() const
{
    // Blanks and line breaks alone count as empty.
    return toPlainText().trimmed().isEmpty();
}

void TBorlexMemo::InsertText(const QString& text)
{
    // textCursor() returns a copy, so the caret moves only once it is set back; selected text is
    // replaced.
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

bool TBorlexMemo::focusNextPrevChild(bool next)
{
    if (FWantTab)
        return false;
    return QPlainTextEdit::focusNextPrevChild(next);
}

void TBorlexMemo::keyPressEvent(QKeyEvent* event)
{
    if (FWantTab && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
