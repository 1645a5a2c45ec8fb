#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

class QBoxLayout;
class QLabel;

// The base of the small dialogs that ask for one value right where the user works: placed with
// the top-left corner at a screen point, a label above the input, OK and Cancel as picture buttons,
// Enter confirming and Escape cancelling from anywhere in the dialog.
class TBorlexPointDlgForm : public TBorlexDlgForm
{
public:
    TBorlexPointDlgForm(const QString& label, const QPoint& screenPoint, QWidget* parent = nullptr);

    QLabel* Label() const { return FLabel; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

protected:
    // Adds the input control below the label and the buttons below it.
    void SetInput(QWidget* input);
    // What OK does: accepts by default.
    virtual void ConfirmInput() { accept(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QBoxLayout* FLayout = nullptr;
    QLabel* FLabel = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    QPoint FScreenPoint;
};
