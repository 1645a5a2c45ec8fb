/*
 * Turns a message request into a message box and translates the button that closed it into a modal
 * result. The constructor adds the buttons in request order and fills FButtons and FResults in
 * step, so one index finds a button and its result, then places the window. Execute asks for the
 * result after exec() returns, while the dialog and its buttons still exist.
 */
#include "gui/TBorlexMessageDialog.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/Ext_Forms.h"
#include "gui/TBorlexSubForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

namespace TBorlexMessageDialogDetail {

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

// The toolkit's own button of the kind (so that its role and keys are the usual ones); All has
// none.
QMessageBox::StandardButton StandardButtonOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes:
        return QMessageBox::Yes;
    case mbNo:
        return QMessageBox::No;
    case mbOK:
        return QMessageBox::Ok;
    case mbCancel:
        return QMessageBox::Cancel;
    case mbAbort:
        return QMessageBox::Abort;
    case mbRetry:
        return QMessageBox::Retry;
    case mbIgnore:
        return QMessageBox::Ignore;
    case mbNoToAll:
        return QMessageBox::NoToAll;
    case mbYesToAll:
        return QMessageBox::YesToAll;
    case mbHelp:
        return QMessageBox::Help;
    case mbClose:
        return QMessageBox::Close;
    case mbAll:
        break;
    }
    return QMessageBox::NoButton;
}

} // namespace TBorlexMessageDialogDetail

TBorlexMessageDialog::TBorlexMessageDialog(const TMessageDialogRequest& request, QWidget* parent)
    : QMessageBox(parent ? parent : QApplication::activeWindow())
{
    using namespace TBorlexMessageDialogDetail;
    setWindowTitle(request.Caption);
    setText(request.Text);
    setIcon(IconOf(request.DialogType));
    for (size_t i = 0; i < request.Buttons.size(); ++i) {
        const TMsgDlgBtn kind = request.Buttons[i];
        // There may be fewer captions than buttons; a missing one counts as empty, and a standard
        // button then keeps the toolkit's text.
        const QString caption = i < static_cast<size_t>(request.ButtonCaptions.size())
                                    ? request.ButtonCaptions[static_cast<qsizetype>(i)]
                                    : QString();
        const QMessageBox::StandardButton standard = StandardButtonOf(kind);
        QAbstractButton* button = standard == QMessageBox::NoButton
                                      ? addButton(caption, QMessageBox::AcceptRole)
                                      : addButton(standard);
        if (!caption.isEmpty())
            button->setText(caption);
        FButtons.push_back(button);
        FResults.push_back(ModalResultOf(kind));
        // DefaultButton counts from 1: 2 marks the button at index 1, and 0 marks none.
        if (request.DefaultButton == static_cast<int>(i) + 1) {
            if (auto* push = qobject_cast<QPushButton*>(button))
                setDefaultButton(push);
            button->setFocus();
        }
    }
    // Escape closes through the cancelling button when there is one.
    for (size_t i = 0; i < request.Buttons.size(); ++i) {
        // The last match wins: with Yes, No, Cancel the loop sets No first and then Cancel.
        // Without a match the message box follows its own rule for Escape.
        if (request.Buttons[i] == mbCancel || request.Buttons[i] == mbClose || request.Buttons[i] == mbNo)
            setEscapeButton(FButtons[i]);
    }
    Place(request);
}

void TBorlexMessageDialog::Place(const TMessageDialogRequest& request)
{
    // (-1, -1): over the window the user works in (the frame with the focus in a command window),
    // not at the focused control, which may sit at the window's edge.
    QPoint point = request.Point;
    if (point.x() == -1)
        point = ActiveControlCenter();
    // The size has to be settled first, because both the centring and the fit to the screen below
    // use it.
    adjustSize();
    if (point.x() == -1 || point.y() == -1) {
        // A main window centred at (500, 400) and a box of 200 by 100, whose own centre is (99,
        // 49), give the corner (401, 351). Without a main window the toolkit chooses the position.
        if (const QWidget* main = MainForm())
            move(main->frameGeometry().center() - rect().center());
        return;
    }
    QPoint pos;
    if (FitWindowToScreen(point, request.PosType, width(), height(), pos))
        move(pos);
}

int TBorlexMessageDialog::ModalResult() const
{
    // Null when no button closed the dialog; it then equals no entry and the result is 0.
    const QAbstractButton* pressed = clickedButton();
    for (size_t i = 0; i < FButtons.size(); ++i) {
        if (FButtons[i] == pressed)
            return FResults[i];
    }
    return 0;
}

int TBorlexMessageDialog::Execute(const TMessageDialogRequest& request)
{
    TBorlexMessageDialog dialog(request);
    dialog.exec();
    return dialog.ModalResult();
}
