#pragma once

#include "gui/TBorlexMethodForm.h"

// Edits the grain-size catalogue in the property dialog; on OK (with the right to edit the system)
// it is written back to "GrainConf.wxc" of the configuration folder. Without the right the
// catalogue is only shown. A command without a window.
class TFunc_EditGrainConfiguration : public TBorlexMethodForm
{
public:
    explicit TFunc_EditGrainConfiguration(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
