#pragma once

#include <QMessageBox>

#include <memory>
#include <vector>

struct TMessageDialogRequest;

// The program's message dialog: the prepared text, caption, icon of the dialog type and the
// buttons of the request in their order with their captions, the default button focused, placed
// as the request says.
class TBorlexMessageDialog : public QMessageBox
{
public:
    explicit TBorlexMessageDialog(const TMessageDialogRequest& request, QWidget* parent = nullptr);

    // The modal result of the button that closed the dialog (0 when none did).
    int ModalResult() const;
    // The push buttons in the order of the request.
    const std::vector<QAbstractButton*>& OrderedButtons() const { return FButtons; }

    // Shows the dialog modally and returns the modal result: the window layer's message dialog.
    static int Execute(const TMessageDialogRequest& request);

private:
    void Place(const TMessageDialogRequest& request);

    std::vector<QAbstractButton*> FButtons;
    std::vector<int> FResults;
};
