#pragma once

#include "gui/TBorlexMethodForm.h"

// Edits a copy of the unit systems in the property dialog; on OK the copy is taken over and saved
// as "BORLEXUNITSSYSTEMS.SYS" into the system library. A command without a window.
class TFunc_EditUnitSystems : public TBorlexMethodForm
{
public:
    explicit TFunc_EditUnitSystems(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
