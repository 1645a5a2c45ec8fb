#pragma once

#include "gui/TBorlexMethodForm.h"

// Opens a database by expanding its node (which opens it through the tree).
// A command without a window: the handler binds the node and runs it at once.
class TFunc_OpenDatabase : public TBorlexMethodForm
{
public:
    explicit TFunc_OpenDatabase(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
