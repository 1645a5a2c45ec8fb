#pragma once

#include "gui/TBorlexMethodForm.h"

class TBorlexButton;
class TBorlexEdit;
class TBorlexLabel;

// The edit lock of the system objects: asks for the system password to unlock editing, lets the
// user define a first one, or change it once given. The password is kept as a salted hash in the
// main INI file ("SysPassword" of the section "System"), never readable.
class TSysPass : public TBorlexMethodForm
{
public:
    explicit TSysPass(QWidget* parent = nullptr);

    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 2178; }

    void BtnOKClick();

    // The dialog defines a new password instead of checking the stored one.
    bool NewPassword = false;
    TBorlexEdit* EdPassword() const { return FEdPassword; }
    TBorlexEdit* EdConfirmation() const { return FEdConfirmation; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    void ClearFields();
    void Unlock();

    uint16_t FCaptionText = 2501;
    TBorlexLabel* FLabPrompt = nullptr;
    TBorlexLabel* FLabConfirmation = nullptr;
    TBorlexEdit* FEdPassword = nullptr;
    TBorlexEdit* FEdConfirmation = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
