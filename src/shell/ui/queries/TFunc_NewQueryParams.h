#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class TWOM_CommandNode;

// "Change parameters": the node's query asks for its parameter values (or, for a sequence query,
// the order of its sub-queries) at its next run, also when all of them are given, and the node is
// refreshed, which runs it. A command without a window.
class TFunc_NewQueryParams : public TBorlexMethodForm
{
public:
    explicit TFunc_NewQueryParams(QWidget* parent = nullptr);
    ~TFunc_NewQueryParams() override;

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    std::unique_ptr<TWOM_CommandNode> FNode;
};
