#pragma once

#include "gui/TBorlexMethodForm.h"

// Edits the settings of the user at this workstation (the proxy of the downloads); on OK the
// proxy settings are written to the user's settings and the password to the secret store. A
// command without a window.
class TFunc_EditUserConfig : public TBorlexMethodForm
{
public:
    explicit TFunc_EditUserConfig(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
