#pragma once

#include "gui/TBorlexMethodForm.h"

// The general-data grid of a query or group: opens the object data editor on the query node with
// the grid of its objects at once, instead of the editor's start link. A command without a window.
class TFunc_BaseEditQuery : public TBorlexMethodForm
{
public:
    explicit TFunc_BaseEditQuery(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
