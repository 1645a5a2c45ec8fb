#pragma once

#include "gui/TBorlexMethodForm.h"

// Closes a database: its projects, document windows, connection and child nodes; then the
// main window lets an open measurement editor release the objects of the database.
// A command without a window: the handler binds the node and runs it at once.
class TFunc_CloseDataBase : public TBorlexMethodForm
{
public:
    explicit TFunc_CloseDataBase(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
