#include "gui/TW_FieldEntry.h"

#include <QEvent>
#include <QFocusEvent>

bool FieldEnteredByUser(const QEvent* event, bool mousePress)
{
    if (!event)
        return false;
    if (event->type() == QEvent::MouseButtonPress)
        return mousePress;
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::ShortcutFocusReason;
}
