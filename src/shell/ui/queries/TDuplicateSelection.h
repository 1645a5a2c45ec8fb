#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class TWOM_CommandNode;

// "Duplicate selection": a copy of the selection under the same name joins the measurement
// query's selections, the query's definition is stored and the copy's node selected. A command
// without a window.
class TDuplicateSelection : public TBorlexMethodForm
{
public:
    explicit TDuplicateSelection(QWidget* parent = nullptr);
    ~TDuplicateSelection() override;

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    std::unique_ptr<TWOM_CommandNode> FNode;
};
