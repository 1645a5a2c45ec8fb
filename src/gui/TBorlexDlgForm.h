#pragma once

#include "gui/TBorlexSubForm.h"

class QBoxLayout;
class TBorlexButton;

// The base of the program's modal dialogs.
class TBorlexDlgForm : public TBorlexSubForm
{
public:
    explicit TBorlexDlgForm(QWidget* parent = nullptr);

protected:
    // Adds the row of OK and Cancel (right-aligned) to the layout; OK accepts, Cancel rejects.
    void AddOKCancelButtons(QBoxLayout* layout, TBorlexButton*& btOK, TBorlexButton*& btCancel);
};
