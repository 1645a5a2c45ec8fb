#pragma once

#include "gui/TBorlexPointDlgForm.h"

class QRadioButton;

// A yes-or-no answer as two radio buttons.
class TFRM_Dlg_YesNo : public TBorlexPointDlgForm
{
public:
    TFRM_Dlg_YesNo(bool value, const QString& label, const QPoint& screenPoint, QWidget* parent = nullptr);

    QRadioButton* ButtonYes() const { return FYes; }
    QRadioButton* ButtonNo() const { return FNo; }
    bool Value() const;

private:
    QRadioButton* FYes = nullptr;
    QRadioButton* FNo = nullptr;
};

// True on OK (also when the value stayed), the value then being "Yes" checked.
bool YesNoDialog(bool& value, const QString& label, const QPoint& screenPoint);
