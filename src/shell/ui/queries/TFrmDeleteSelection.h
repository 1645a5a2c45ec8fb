#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class TBorlexButton;
class TBorlexLabel;
class TWOM_CommandNode;

// "Delete selection": asks whether the selection is to be deleted and, on Yes, removes it from
// its measurement query, stores the query's definition and removes its node.
class TFrmDeleteSelection : public TBorlexMethodForm
{
public:
    explicit TFrmDeleteSelection(QWidget* parent = nullptr);
    ~TFrmDeleteSelection() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    TBorlexLabel* LabSelectionName() const { return FLabSelectionName; }
    TBorlexButton* BtnYes() const { return FBtnYes; }
    TBorlexButton* BtnNo() const { return FBtnNo; }

private:
    std::unique_ptr<TWOM_CommandNode> FNode;
    TBorlexLabel* FLabSelectionName = nullptr;
    TBorlexButton* FBtnYes = nullptr;
    TBorlexButton* FBtnNo = nullptr;
};
