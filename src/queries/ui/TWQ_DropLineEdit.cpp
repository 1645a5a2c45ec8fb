/*
 * Asks CanDrop at each stage of a drag and hands accepted data to OnDrop; the base edit's own drop
 * handling is not called.
 */
#include "queries/ui/TWQ_DropLineEdit.h"

#include <QDragEnterEvent>
#include <QDropEvent>

TWQ_DropLineEdit::TWQ_DropLineEdit(QWidget* parent) : TBorlexEdit(parent)
{
    setAcceptDrops(true);
}

void TWQ_DropLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (CanDrop && CanDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TWQ_DropLineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (CanDrop && CanDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TWQ_DropLineEdit::dropEvent(QDropEvent* event)
{
    // Without a CanDrop callback every drop is refused, even if OnDrop is set.
    if (!CanDrop || !CanDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    if (OnDrop)
        OnDrop(event->mimeData());
    event->acceptProposedAction();
}
