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
    // The Help button (text 2684, its picture and hint) after Cancel in the row of AddOKCancelButtons,
    // the last row of the layout; it opens the dialog's help topic.
    TBorlexButton* AddHelpButton(QBoxLayout* layout);
};
