#pragma once

#include "gui/TBorlexMethodForm.h"

// Edits the standard conversion configuration "ABDBSEP3.CNV" in the class editor; on OK it is
// saved back. A command without a window, on the object-types node of the system tree.
class TFunc_EditSep3ConvertConfig : public TBorlexMethodForm
{
public:
    explicit TFunc_EditSep3ConvertConfig(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
