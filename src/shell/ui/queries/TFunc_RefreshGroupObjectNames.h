#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class TWOM_CommandNode;

// "Refresh object names" on a group node: the names the group keeps are read again from the
// objects; a changed one is stored, and the node shows its members anew. A command without a
// window.
class TFunc_RefreshGroupObjectNames : public TBorlexMethodForm
{
public:
    explicit TFunc_RefreshGroupObjectNames(QWidget* parent = nullptr);
    ~TFunc_RefreshGroupObjectNames() override;

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    std::unique_ptr<TWOM_CommandNode> FNode;
};
