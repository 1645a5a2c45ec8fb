#pragma once

#include "gui/TBorlexMethodForm.h"

// Switches the open map window to the map document selected in the tree: the open map may be
// saved first, then the user confirms the switch. An empty window that is never shown.
class TFunc_RebuildVEZO : public TBorlexMethodForm
{
public:
    explicit TFunc_RebuildVEZO(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}
    bool AcceptWOMClass() override { return true; }
    void ExecuteModalOK(bool& treeFocus) override;
};
