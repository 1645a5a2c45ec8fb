/*
 * Gives the program's dialogs their help key, placement, panel search and fade-in. A filter that
 * the form installs on itself turns F1 into CallHelp, which asks the descendant for its topic
 * through GetHelpID. Placement works in screen points: ActiveControlCenter picks the point from
 * the active form and its focused control, and MoveToPosition fits the window to the screen and
 * converts the result for a form inside a parent. The free functions at the end fall back step by
 * step, so a point is found even without a main window.
 */
#include "gui/TBorlexSubForm.h"

#include "commands/TW_BorlexMessages.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/Ext_Forms.h"
#include "gui/TBorlexFrame.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexPanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWindow>

namespace TBorlexSubFormDetail {

constexpr int ModalTransitionMilliseconds = 150;

TBorlexPanel* FindPanelIn(const QObject* owner, const QString& panelName)
{
    // A child is tested before its own children, and its whole subtree before the next sibling.
    // When two panels share a name, the one met first in this order wins; the owner itself is not
    // tested.
    for (QObject* child : owner->children()) {
        if (auto* panel = dynamic_cast<TBorlexPanel*>(child); panel && panel->objectName() == panelName)
            return panel;
        if (TBorlexPanel* found = FindPanelIn(child, panelName))
            return found;
    }
    return nullptr;
}

QPoint ScreenPointOfCentre(const QWidget* widget)
{
    // The centre is in the coordinates of the widget's position: a child at (10, 20) of size 100 x
    // 50 gives (60, 45) in its parent. A window's position is already on the screen, so just the
    // child needs mapping.
    const QPoint centre(widget->x() + widget->width() / 2, widget->y() + widget->height() / 2);
    if (widget->isWindow() || !widget->parentWidget())
        return centre;
    return widget->parentWidget()->mapToGlobal(centre);
}

} // namespace TBorlexSubFormDetail

TBorlexSubForm::TBorlexSubForm(QWidget* parent) : QDialog(parent)
{
    installEventFilter(this);
}

TBorlexSubForm::~TBorlexSubForm() = default;

void TBorlexSubForm::CallHelp()
{
    const int32_t helpId = GetHelpID();
    ShowHelpTopic(helpId == -1 ? BorlexGeneralHelpTopic : helpId);
}

void TBorlexSubForm::LanguageChanged()
{
    // A descendant that overrides this must call it or run both hooks itself, otherwise its texts
    // stay in the old language.
    CreateHintsAndTags();
    SetControlText();
}

QPoint TBorlexSubForm::GetCenterPos() const
{
    return TBorlexSubFormDetail::ScreenPointOfCentre(this);
}

void TBorlexSubForm::MoveToPosition(const QPoint& point, TEW_PosType posType)
{
    if (posType == ewpt_Ignore)
        return;
    QPoint target;
    // The placement modes of FitWindowToScreen are the values of the position type.
    if (!FitWindowToScreen(point, posType, width(), height(), target))
        return;
    // The target is a screen point, but move takes parent coordinates for a form that is not a
    // window.
    if (!isWindow() && parentWidget())
        target = parentWidget()->mapFromGlobal(target);
    move(target);
}

void TBorlexSubForm::MoveToParentCenter()
{
    MoveToPosition(ActiveControlCenter(), ewpt_Center);
}

void TBorlexSubForm::ShowNearFullScreen()
{
    // Without any screen the bounds stay unchanged. This method sets the geometry and does not
    // show the form.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect outer = NearFullScreenRect(screen->geometry());
    if (!isWindow()) {
        setGeometry(outer);
        return;
    }
    // The rectangle is the window's outer bounds: move places the frame, the size given to resize
    // is the client area inside it.
    create();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    move(outer.topLeft());
    resize(outer.size().shrunkBy(frame));
}

QRect TBorlexSubForm::NearFullScreenRect(const QRect& screen)
{
    constexpr int Border = 30;
    // The border comes off both sides: a 1920 x 1080 screen at (0, 0) gives 1860 x 1020 at (30,
    // 30).
    return QRect(screen.left() + Border, screen.top() + Border, screen.width() - 2 * Border,
                 screen.height() - 2 * Border);
}

TBorlexPanel* TBorlexSubForm::FindPanel(const QString& panelName) const
{
    return TBorlexSubFormDetail::FindPanelIn(this, panelName);
}

void TBorlexSubForm::AddModalTransition()
{
    // Just the flag is set here; showEvent reads it, so the call must come before the form is
    // shown.
    FModalTransition = true;
}

bool TBorlexSubForm::eventFilter(QObject* watched, QEvent* event)
{
    // Key events the focused control does not use travel up to the form; F1 is taken here
    // whichever control has the focus. Ctrl+F1 is left to the window.
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && !(key->modifiers() & Qt::ControlModifier)) {
            // Alt+F1 toggles the help window through a posted message, and plain F1 opens the
            // topic. Returning true ends the event, so QDialog does not handle the key as well.
            if (key->modifiers() & Qt::AltModifier)
                PostBorlexMessage({bmc_ToggleHelpWindow, 0, {}});
            else
                CallHelp();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TBorlexSubForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Opacity belongs to top-level windows, so an embedded form is left out. The animation runs
    // again at each modal showing and deletes itself when it ends; as a child of the form it also
    // goes if the form is destroyed first.
    if (FModalTransition && isWindow() && isModal()) {
        auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
        fade->setDuration(TBorlexSubFormDetail::ModalTransitionMilliseconds);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

QWidget* ActiveProgramForm()
{
    // The order is the rule here: a modal form blocks the others, so it comes first, and the main
    // window is the last resort. The result is null when there is none of them.
    if (QWidget* form = ActiveModalForm())
        return form;
    if (QWidget* form = ActiveNonMainForm())
        return form;
    if (QWidget* form = ContainerMethodForm())
        return form;
    return MainForm();
}

QPoint ActiveControlCenter()
{
    QWidget* active = ActiveProgramForm();
    if (auto* form = dynamic_cast<TBorlexSubForm*>(active)) {
        // A form without a focused control borrows the main window's, so a dialog can still be
        // centred on the frame the user was working in.
        const QWidget* focused = form->focusWidget();
        if (!focused && MainForm())
            focused = MainForm()->focusWidget();
        if (const TBorlexFrame* frame = ParentFrameOf(focused))
            return frame->mapToGlobal(frame->rect().center());
        return form->GetCenterPos();
    }
    if (const QWidget* mainForm = MainForm())
        return mainForm->frameGeometry().center();
    return ScreenCenter();
}

QPoint ScreenCenter()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the point is (0, 0).
    return screen ? screen->geometry().center() : QPoint();
}
