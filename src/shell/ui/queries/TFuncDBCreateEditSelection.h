#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class TWOM_CommandNode;

// "New selection" on a measurement query and "Edit selection" on one of its selections: a copy
// of the selection (a new one named "new selection") is edited in the property dialog; OK puts it
// into the query, stores the query's definition and shows it in the tree. Cancel changes nothing.
class TFuncDBCreateEditSelection : public TBorlexMethodForm
{
public:
    explicit TFuncDBCreateEditSelection(QWidget* parent = nullptr);
    ~TFuncDBCreateEditSelection() override;

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    std::unique_ptr<TWOM_CommandNode> FNode;
};
