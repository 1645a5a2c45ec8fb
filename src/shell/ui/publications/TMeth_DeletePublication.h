#pragma once

#include "gui/TBorlexMethodForm.h"

class TBorlexButton;
class TBorlexLabel;
class TWOMSY_Publication;

// "Delete publication": names the file of the node; Yes deletes the file and the publication, No
// keeps both. A file that cannot be deleted keeps the publication and its node.
class TMeth_DeletePublication : public TBorlexMethodForm
{
public:
    explicit TMeth_DeletePublication(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    TBorlexLabel* LabFileName() const { return FFileName; }
    TBorlexButton* ButtonYes() const { return FButtonYes; }
    TBorlexButton* ButtonNo() const { return FButtonNo; }

private:
    TWOMSY_Publication* FNode = nullptr;
    TBorlexLabel* FFileName = nullptr;
    TBorlexButton* FButtonYes = nullptr;
    TBorlexButton* FButtonNo = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
