#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class QTreeWidget;
class TBorlexButton;
class TWOM_CommandNode;

// "Duplicate query" of a query of a project: the user chooses projects of the database (the
// source project first); OK puts a copy of the query into each of them, as the user's own query
// with its project references rewritten.
class TMethDuplicateObjectQuery : public TBorlexMethodForm
{
public:
    explicit TMethDuplicateObjectQuery(QWidget* parent = nullptr);
    ~TMethDuplicateObjectQuery() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
    int32_t GetHelpID() const override { return 2984; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // The projects: name and id, sorted by name.
    QTreeWidget* ProjectList() const { return FProjectList; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }
    TBorlexButton* BtnAll() const { return FBtnAll; }

private:
    std::unique_ptr<TWOM_CommandNode> FNode;
    QTreeWidget* FProjectList = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FBtnAll = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
