/*
 * Keeps the main form and finds the window a new dialog should belong to. SetMainForm stores the
 * form in one shared slot, and the lookups compare Qt's modal and active windows with it, so that
 * the main form is used only as the last choice.
 */
#include "gui/Ext_Forms.h"

#include "foundation/util/Ext_WindowHelpers.h"
#include "gui/TBorlexFrame.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace ExtFormsDetail {

// The QPointer does not own the form and becomes null by itself when the form is destroyed.
QPointer<QWidget>& MainFormSlot()
{
    static QPointer<QWidget> form;
    return form;
}

QWidget* UnlessMainForm(QWidget* form)
{
    return form && form != MainForm() ? form : nullptr;
}

} // namespace ExtFormsDetail

QWidget* MainForm()
{
    return ExtFormsDetail::MainFormSlot().data();
}

void SetMainForm(QWidget* form)
{
    ExtFormsDetail::MainFormSlot() = form;
}

TBorlexFrame* ParentFrameOf(const QWidget* control)
{
    for (QWidget* parent = control ? control->parentWidget() : nullptr; parent;
         parent = parent->parentWidget()) {
        if (auto* frame = dynamic_cast<TBorlexFrame*>(parent))
            return frame;
    }
    return nullptr;
}

QWidget* ActiveModalForm()
{
    return ExtFormsDetail::UnlessMainForm(QApplication::activeModalWidget());
}

QWidget* ActiveNonMainForm()
{
    return ExtFormsDetail::UnlessMainForm(QApplication::activeWindow());
}

QWidget* CurrentDialogOrMainForm()
{
    // The modal window comes first because it blocks input to the windows beneath it.
    if (QWidget* form = ActiveModalForm())
        return form;
    if (QWidget* form = ActiveNonMainForm())
        return form;
    return MainForm();
}

bool FitWindowToScreen(const QPoint& point, int mode, int width, int height, QPoint& pos)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size is QSize(), which is invalid (-1 by -1), not empty.
    const QSize desktop = screen ? screen->virtualSize() : QSize();
    std::optional<QRect> mainForm;
    if (const QWidget* form = MainForm())
        mainForm = form->frameGeometry();
    return FitWindowToScreen(point, mode, width, height, pos, desktop, mainForm);
}
