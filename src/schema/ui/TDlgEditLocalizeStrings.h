#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

class TBorlexButton;
class TBorlexPanel;
class TWClass_LocalizeStrings;
class TWFRM_LocalizeStrings;

// The translations dialog: the translations frame of a text with OK and Cancel. The frame edits
// the texts themselves; Execute restores them unless the user confirms (Cancel, Escape and closing
// the window all restore).
class TDlgEditLocalizeStrings : public TBorlexDlgForm
{
public:
    explicit TDlgEditLocalizeStrings(QWidget* parent = nullptr);

    TWFRM_LocalizeStrings* LocalizeFrame() const { return FLocalizeFrame; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

    // Edits the texts in the dialog, centred on the active control's form when the point's x is
    // -1, else with its top-left corner at the point; true when confirmed with OK.
    static bool Execute(TWClass_LocalizeStrings* strings, const QString& caption, const QPoint& at);

    // A text still being typed is stored first.
    void accept() override;

private:
    TBorlexPanel* FPanLocalize = nullptr;
    TWFRM_LocalizeStrings* FLocalizeFrame = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
