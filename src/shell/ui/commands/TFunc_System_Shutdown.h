#pragma once

#include "gui/TBorlexMethodForm.h"

// Tells that the program quits for the changes to take effect and closes the main window. A
// command without a window.
class TFunc_System_Shutdown : public TBorlexMethodForm
{
public:
    explicit TFunc_System_Shutdown(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override { return true; }
    void ExecuteModalOK(bool& treeFocus) override;
};
