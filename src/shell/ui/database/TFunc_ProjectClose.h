#pragma once

#include "gui/TBorlexMethodForm.h"

// Closes a project: it leaves the project cache and its node loses its children.
// A command without a window: the handler binds the node and runs it at once.
class TFunc_ProjectClose : public TBorlexMethodForm
{
public:
    explicit TFunc_ProjectClose(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
