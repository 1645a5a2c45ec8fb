#pragma once

#include "gui/TBorlexPointDlgForm.h"

class QLabel;
class TBorlexSpinEdit;

// A decimal number on a spin edit, with its name above and its unit beside it.
class TWRF_EditReal : public TBorlexPointDlgForm
{
public:
    TWRF_EditReal(double value, const QString& label, const QString& unitLabel, const QPoint& screenPoint,
                  double increment, int decimals, double maximum, double minimum, QWidget* parent = nullptr);

    TBorlexSpinEdit* EDReal() const { return FEDReal; }
    QLabel* LB2() const { return FLB2; }

protected:
    // A text that is no number, or a number outside the range, keeps the dialog open; the field
    // says why.
    void ConfirmInput() override;

private:
    TBorlexSpinEdit* FEDReal = nullptr;
    QLabel* FLB2 = nullptr;
    double FMinimum = 0;
    double FMaximum = 0;
    int FDecimals = 0;
};

// True whenever OK was chosen; the value is then the typed one, within minimum..maximum (any value
// when both are 0): a number outside is refused at the field and the dialog stays open.
bool EditRealDialog(double& value, const QString& label, const QString& unitLabel, const QPoint& screenPoint,
                    double increment, int decimals, double maximum, double minimum);
