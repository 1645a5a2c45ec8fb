#pragma once

#include "gui/TBorlexMethodForm.h"

// "Collapse query node": the query node above the selected node (an object query first, else a
// measurement query) is selected and collapsed with every node below it. A command without a
// window.
class TFunc_CloseQueryNode : public TBorlexMethodForm
{
public:
    explicit TFunc_CloseQueryNode(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    TWOM_Elementar* FQueryNode = nullptr;
};
