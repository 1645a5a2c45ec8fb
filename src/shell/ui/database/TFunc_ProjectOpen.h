#pragma once

#include "gui/TBorlexMethodForm.h"

// Opens a project by expanding its node.
// A command without a window: the handler binds the node and runs it at once.
class TFunc_ProjectOpen : public TBorlexMethodForm
{
public:
    explicit TFunc_ProjectOpen(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
