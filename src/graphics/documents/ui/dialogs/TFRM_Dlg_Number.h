#pragma once

#include "gui/TBorlexPointDlgForm.h"

class QLineEdit;
class TBorlexSpinEdit;

// A number typed freely, with the user's decimal separator.
class TFRM_Dlg_Number : public TBorlexPointDlgForm
{
public:
    TFRM_Dlg_Number(double value, const QString& label, const QPoint& screenPoint, QWidget* parent = nullptr);

    QLineEdit* EDNumber() const { return FEDNumber; }
    // The typed number; false when the text is none.
    bool TypedValue(double& value) const;

protected:
    // A text that is no number: "Invalid Number!", and the dialog stays open.
    void ConfirmInput() override;

private:
    QLineEdit* FEDNumber = nullptr;
};

// True whenever OK was chosen; the value is then the typed number.
bool InputNumberDialog(double& value, const QString& label, const QPoint& screenPoint);
// The same, placed at the spin edit's point (1, 1).
bool InputNumberAtEdit(double& value, const QString& label, const TBorlexSpinEdit* spinEdit);
