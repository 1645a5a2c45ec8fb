/*
 * Implements the edit-once rule through one flag, FLocked, which LockWhenFilled recomputes from
 * the text at each focus change and on Enter or Tab. Between those moments the flag stays as it
 * is, so a new value can be typed over several keys. keyPressEvent then decides by the flag which
 * keys reach QLineEdit.
 */
#include "gui/TBorlexCxTextEdit.h"

#include <QKeyEvent>

TBorlexCxTextEdit::TBorlexCxTextEdit(QWidget* parent) : QLineEdit(parent) {}

void TBorlexCxTextEdit::LockWhenFilled()
{
    // Blanks alone do not count as filled, so this call can also unlock.
    if (FProperties.EditOnce)
        FLocked = !text().trimmed().isEmpty();
}

bool TBorlexCxTextEdit::event(QEvent* event)
{
    // Tab never reaches keyPressEvent: the focus chain takes it first.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            LockWhenFilled();
    }
    return QLineEdit::event(event);
}

void TBorlexCxTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (FProperties.EditOnce) {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LockWhenFilled();
        } else if (FLocked) {
            if (key == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
                selectAll();
                // Unlocked before the key goes on to QLineEdit, whose own Delete then removes the
                // selection.
                FLocked = false;
            } else if (!event->text().isEmpty() || key == Qt::Key_Backspace ||
                       event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
                // Accepted although unused, so that the key does not travel on to the parent. Keys
                // without text, such as the arrows, still work.
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TBorlexCxTextEdit::focusInEvent(QFocusEvent* event)
{
    LockWhenFilled();
    QLineEdit::focusInEvent(event);
}

void TBorlexCxTextEdit::focusOutEvent(QFocusEvent* event)
{
    LockWhenFilled();
    QLineEdit::focusOutEvent(event);
}
