/*
 * Sends Esc through the virtual EscapePressed, hides the window on Ctrl+F4, passes other keys on,
 * and calls OnHidden once the base class has handled the hide event.
 */
#include "gis/ui/tools/TVEZOMapToolDlg.h"

#include <QKeyEvent>

TVEZOMapToolDlg::TVEZOMapToolDlg(QWidget* parent) : TBorlexToolDlg(parent) {}

void TVEZOMapToolDlg::hideEvent(QHideEvent* event)
{
    TBorlexToolDlg::hideEvent(event);
    if (OnHidden)
        OnHidden();
}

void TVEZOMapToolDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        EscapePressed();
        return;
    }
    if (event->key() == Qt::Key_F4 && event->modifiers() & Qt::ControlModifier) {
        hide();
        return;
    }
    TBorlexToolDlg::keyPressEvent(event);
}
