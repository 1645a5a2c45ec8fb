#pragma once

#include "gui/TBorlexPointDlgForm.h"

class TBorlexSpinEdit;

// A whole number on a spin edit.
class TFRM_Dlg_IntegerSpin : public TBorlexPointDlgForm
{
public:
    TFRM_Dlg_IntegerSpin(int value, const QString& label, int minimum, int maximum, const QPoint& screenPoint,
                         QWidget* parent = nullptr);

    TBorlexSpinEdit* SpInteger() const { return FSpInteger; }

protected:
    // A text that is no whole number (also an empty one), or one outside the range, keeps the
    // dialog open; the field says why.
    void ConfirmInput() override;

private:
    TBorlexSpinEdit* FSpInteger = nullptr;
};

// True only on OK with a number (within minimum..maximum) other than the one given.
bool SelectIntegerValue(int& value, const QString& label, int minimum, const QPoint& screenPoint, int maximum);
