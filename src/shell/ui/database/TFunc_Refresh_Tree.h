#pragma once

#include "gui/TBorlexMethodForm.h"

// Rebuilds the children of the selected node, whatever its kind.
// A command without a window: the handler binds the node and runs it at once.
class TFunc_Refresh_Tree : public TBorlexMethodForm
{
public:
    explicit TFunc_Refresh_Tree(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
