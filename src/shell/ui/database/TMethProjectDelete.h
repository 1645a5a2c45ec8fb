#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexLabel;
class TWOMDB_Database;
class TWOMDB_Project;

// Deletes a project with all its data after a second question; warns first when the project's
// objects have documents in the archive.
class TMethProjectDelete : public TBorlexMethodForm
{
public:
    explicit TMethProjectDelete(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 87; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    void BtnDeleteClick();

    TBorlexLabel* LabProjectName() const { return FLabProjectName; }
    TBorlexLabel* LabDocumentWarning() const { return FLabDocumentWarning; }
    TBorlexButton* BtnDelete() const { return FBtnDelete; }

private:
    TWOMDB_Project* FWOMProject = nullptr;
    TWOMDB_Database* FWOMDatabase = nullptr;

    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLabProjectName = nullptr;
    TBorlexLabel* FLabDocumentWarning = nullptr;
    TBorlexButton* FBtnDelete = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
