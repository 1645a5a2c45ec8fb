#pragma once

#include "gui/TBorlexMethodForm.h"

// Edits a copy of the installation's own paper formats; on OK the copy is saved as
// "PAPERSIZES.SYS" into the system library and taken over. Close-only while the system objects
// are locked for editing. A command without a window.
class TFunc_EditPaperSizes : public TBorlexMethodForm
{
public:
    explicit TFunc_EditPaperSizes(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
