#include "gui/TW_DialogPlacement.h"

#include "gui/Ext_Forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace TWDialogPlacementDetail {

// Mode of FitWindowToScreen: the window centred on the point.
constexpr int CentreOnPoint = 2;

QPoint AnchorCentre(const QWidget* dialog)
{
    const QWidget* focus = QApplication::focusWidget();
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
    using namespace TWDialogPlacementDetail;
    QPoint pos;
    // A point off the desktop leaves the dialog where the window system put it.
    if (FitWindowToScreen(AnchorCentre(dialog), CentreOnPoint, dialog->width(), dialog->height(), pos))
        dialog->move(pos);
}
