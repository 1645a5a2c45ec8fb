#pragma once

#include <QPoint>

class QWidget;
class TBorlexFrame;

// The program's forms as the dialogs and the shell look for them.

// The main form; the shell sets it when it creates the main window. None until then and after
// it has been destroyed.
QWidget* MainForm();
void SetMainForm(QWidget* form);

// The nearest frame among the control's parents (not the control itself); none without one.
TBorlexFrame* ParentFrameOf(const QWidget* control);
// The modal window on top, unless it is the main form; none without one.
QWidget* ActiveModalForm();
// The active window, unless it is the main form; none without one.
QWidget* ActiveNonMainForm();
// ActiveModalForm, else ActiveNonMainForm, else the main form.
QWidget* CurrentDialogOrMainForm();

// FitWindowToScreen on the virtual desktop of the screens and within the main form's frame.
bool FitWindowToScreen(const QPoint& point, int mode, int width, int height, QPoint& pos);
