/*
 * Handles Enter itself: it emits returnPressed and ignores the event, so the key press travels on
 * to the parent widget.
 */
#include "gui/TBorlexEdit.h"

#include <QKeyEvent>

TBorlexEdit::TBorlexEdit(QWidget* parent) : TBorlexCustomEdit(parent) {}

void TBorlexEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT returnPressed();
        event->ignore();
        return;
    }
    TBorlexCustomEdit::keyPressEvent(event);
}
