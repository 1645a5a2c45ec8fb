#pragma once

#include "gui/TBorlexMethodForm.h"

// "Add objects" on an object or object-query node while an "Add objects" window is open: the
// node's objects join that window's list. A command without a window; the tree keeps the focus.
class TFunc_ProjectAddObjects : public TBorlexMethodForm
{
public:
    explicit TFunc_ProjectAddObjects(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
