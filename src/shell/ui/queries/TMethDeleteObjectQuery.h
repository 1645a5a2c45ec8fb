#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class TBorlexButton;
class TBorlexImage;
class TBorlexLabel;
class TWOM_CommandNode;

// "Delete query": asks whether the stored query of the node is to be deleted and, on Yes, lets
// every open command window drop the node, deletes its definition row (the objects stay) and
// removes the node from the tree. "Delete group" is the same window with the group's texts.
class TMethDeleteObjectQuery : public TBorlexMethodForm
{
public:
    explicit TMethDeleteObjectQuery(QWidget* parent = nullptr);
    ~TMethDeleteObjectQuery() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
    int32_t GetHelpID() const override;
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    TBorlexLabel* LabQueryName() const { return FLabQueryName; }
    TBorlexButton* BtnYes() const { return FBtnYes; }
    TBorlexButton* BtnNo() const { return FBtnNo; }

protected:
    // The texts and pictures of the query's or the group's window.
    virtual bool ForGroup() const { return false; }

private:
    std::unique_ptr<TWOM_CommandNode> FNode;
    TBorlexImage* FImage = nullptr;
    TBorlexLabel* FLabQuestion = nullptr;
    TBorlexLabel* FLabQueryName = nullptr;
    TBorlexButton* FBtnYes = nullptr;
    TBorlexButton* FBtnNo = nullptr;
};
