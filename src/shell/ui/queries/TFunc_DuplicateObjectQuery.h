#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class TWOM_CommandNode;

// "Duplicate query" ("Duplicate group") beside the source: a copy of the node's query under the
// same name in the same definitions, its node appended to the folder and selected. A command
// without a window.
class TFunc_DuplicateObjectQuery : public TBorlexMethodForm
{
public:
    explicit TFunc_DuplicateObjectQuery(QWidget* parent = nullptr);
    ~TFunc_DuplicateObjectQuery() override;

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    std::unique_ptr<TWOM_CommandNode> FNode;
};
