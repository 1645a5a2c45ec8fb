#pragma once

#include "gui/TBorlexMethodForm.h"

// "Add to group": the objects of the selected object, measuring-point, query or group node join
// the group of the open group window. A command without a window; the tree keeps the focus.
class TFunc_AddObjectsToGroup : public TBorlexMethodForm
{
public:
    explicit TFunc_AddObjectsToGroup(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
