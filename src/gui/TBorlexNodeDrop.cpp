/*
 * Routes drag and drop events to two callbacks: draggedNode looks up the node behind an event, and
 * dropped receives it once it has landed. The lookup runs afresh for enter, move and drop, so no
 * state is kept between events.
 */
#include "gui/TBorlexNodeDrop.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>

bool HandleNodeDragEvent(QEvent* event, const std::function<TWOM_Elementar*(const QDropEvent&)>& draggedNode,
                         const std::function<void(TWOM_Elementar* node)>& dropped)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, and that from QDropEvent, so one cast
        // serves both cases and the lookup.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (draggedNode(*drag)) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        TWOM_Elementar* node = draggedNode(*drop);
        if (!node) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        dropped(node);
        return true;
    }
    default:
        return false;
    }
}
