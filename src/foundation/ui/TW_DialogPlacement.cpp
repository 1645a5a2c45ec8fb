/*
 * Centres a dialog on the focused control, or failing that on the active window or the screen, and
 * then shifts it into the available area of the screen that holds the centre.
 */
#include "foundation/ui/TW_DialogPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace TWDialogPlacementDetail {

QPoint AnchorCentre(const QWidget* dialog)
{
    const QWidget* focus = QApplication::focusWidget();
    // Focus inside the dialog itself is no anchor, as the dialog would be placed relative to
    // itself.
    if (focus && focus->window() != dialog)
        return focus->mapToGlobal(focus->rect().center());
    const QWidget* active = QApplication::activeWindow();
    if (active && active != dialog)
        return active->frameGeometry().center();
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().center() : QPoint();
}

} // namespace TWDialogPlacementDetail

void PlaceDialogAtActiveControl(QWidget* dialog)
{
    if (!dialog)
        return;
    const QPoint centre = TWDialogPlacementDetail::AnchorCentre(dialog);
    QRect frame(QPoint(), dialog->size());
    frame.moveCenter(centre);
    const QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // Left and top are corrected last, so they win when the dialog is larger than the area.
        // With an area from 0 to 999 and a width of 1200, moveRight puts the left edge at -200 and
        // moveLeft brings it back to 0.
        if (frame.right() > area.right())
            frame.moveRight(area.right());
        if (frame.bottom() > area.bottom())
            frame.moveBottom(area.bottom());
        if (frame.left() < area.left())
            frame.moveLeft(area.left());
        if (frame.top() < area.top())
            frame.moveTop(area.top());
    }
    dialog->move(frame.topLeft());
}
