#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

class TBorlexSpinEdit;
class TBorlexButton;

// The base line of a ROST import: one value from 0 to 100 with one decimal.
class TDlgRostBL : public TBorlexDlgForm
{
public:
    explicit TDlgRostBL(double value, QWidget* parent = nullptr);

    double Value() const;
    TBorlexSpinEdit* SEBaseLine() const { return FSEBaseLine; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

private:
    TBorlexSpinEdit* FSEBaseLine = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// The dialog centred on the screen point (kept on the desktop); true on OK with the edited value.
bool ExecuteRostBaseLineDialog(double& value, const QPoint& position);
